// Paint probes of the channel detail panel and the dynamics graphs its areas draw, through the
// headless harness with the data folder's pictures: the blank background while no area matches,
// and the compressor graph's background, grid and level stroke coloured by the gain reduction.

#include "ControlFactory.h"
#include "GraphClassInterface.h"
#include "HeadlessPool.h"
#include "LNZChannelDetailView.h"
#include "LNZOverviewAreas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using RenderTest::Rgba;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class DetailPanelPaint : public ctltest::HeadlessPaintTest
{
protected:
    void SetUp() override
    {
        ctltest::HeadlessPaintTest::SetUp();
        if (IsSkipped())
            return;
        auto clear = [](auto& array) { std::memset(array.Memory(), 0, static_cast<size_t>(array.MemoryBytes())); };
        clear(m_cbaConsoleData->m_SwitchArray);
        clear(m_cbaConsoleData->m_IntegerArray);
        clear(m_cbaConsoleData->m_RotaryArray);
        clear(m_cbaConsoleData->m_MeterArray);
        g_nGlobalGUIBayNumber = 0;
        g_vptGlobalGUIPathType = enVX4InputBayDetailArea;
        ControlFactoryCreator::Register();
    }
    void SetInt(int pt, int path, int parameter, int value)
    {
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value,
                                 false, false);
    }
    // The panel's rectangle of the frame.
    static std::vector<uint8_t> PanelPixels()
    {
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        std::vector<uint8_t> panel;
        for (int y = 38; y < 768; ++y)
            panel.insert(panel.end(), frame.begin() + (y * 1024 + 816) * 4, frame.begin() + (y * 1024 + 1024) * 4);
        return panel;
    }
};

TEST_F(DetailPanelPaint, BlankBackgroundWhileNoAreaMatchesAndTheShownAreaOtherwise)
{
    std::unique_ptr<CWnd> panel(ControlFactoryCreator::CreateView(CLNZChannelDetailView::kViewID));
    ASSERT_NE(panel, nullptr);
    panel->CreateWindow(nullptr, CRect(816, 38, 1024, 768), CStdStr<char>(""), 0);
    panel->InitialiseFonts();
    panel->OnInitDynamicResources();
    panel->OnPostCreate();
    panel->OnInit();
    auto paint = [&](int pathType, int context) {
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailPathType, pathType);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kGUIContext, context);
        RenderTest::ClearFrame(0, 0, 0);
        panel->OnUpdateControlWithGlobalData();
        panel->OnPaint(&dc);
        return PanelPixels();
    };
    const std::vector<uint8_t> blank = paint(enVirtualMicInputs, 6);
    RenderTest::ClearFrame(0, 0, 0);
    dc.Blit(GetGlobalResourcePool()->GetImageFromID(CLNZChannelDetailView::kBlankBackground), 816, 38);
    EXPECT_EQ(blank, PanelPixels());
    EXPECT_EQ(paint(0, 0), blank);  // a failed path type read: no area
    EXPECT_NE(paint(enVirtualMicInputs, 0), blank);  // the input overview
    EXPECT_NE(paint(enVirtualMainOuts, 7), blank);   // the matrix sends
}

// The graph drawn for an input channel's compressor, read back from the shared canvas (y up).
class CompressorGraphPaint : public DetailPanelPaint
{
protected:
    struct SOwner
    {
        CRect rect{100, 60, 308, 790};
        int GetChannelNumber() const { return 2; }
        tagenVirtualPathType GetPathType() const { return enVirtualMicInputs; }
        const CRect& GetWindowRect() const { return rect; }
    } owner;
    CGraphClassInterface graph;
    static constexpr int kSide = 196;

    Rgba Canvas(int x, int y) const
    {
        const unsigned char* p = &CGraphClassInterface::m_pRenderdata[(size_t(y) * kSide + size_t(x)) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
    void Draw(int detector, int gainReduction, bool detail = true)
    {
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 2, 27, 0.8f, false, false);  // threshold
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 2, 28, 0.5f, false, false);  // ratio
        unsigned char d = static_cast<unsigned char>(detector), g = static_cast<unsigned char>(gainReduction);
        m_cbaConsoleData->SetPPC(enPPCMeterMessage, enVirtualMicInputs, 2, 5, d, false, false);
        m_cbaConsoleData->SetPPC(enPPCMeterMessage, enVirtualMicInputs, 2, 1, g, false, false);
        graph.m_rcGraph = CRect(6, 40, 6 + kSide, 40 + kSide);
        graph.m_nGraphSelected = detail ? 1 : 0;
        ASSERT_TRUE(graph.OnDrawCompressorGraph(&owner, &dc));
    }
};

TEST_F(CompressorGraphPaint, BackgroundAndGridOfTheDetailGraphAndTheThumbnail)
{
    Draw(0, 0, true);
    EXPECT_TRUE(RenderTest::Near(Canvas(3, kSide - 3), Rgba{26, 26, 77, 255}, 2)) << Canvas(3, kSide - 3);
    // The -40 dB grid row (10 dB above the bottom), above the transfer area.
    EXPECT_TRUE(RenderTest::Near(Canvas(3, 26), Rgba{26, 26, 102, 255}, 12)) << Canvas(3, 26);
    // Below the unity line the transfer area is filled.
    const Rgba filled = Canvas(60, 20);
    EXPECT_GT(filled.g, 60) << filled;
    Draw(0, 0, false);
    EXPECT_TRUE(RenderTest::Near(Canvas(3, kSide - 3), Rgba{13, 13, 38, 255}, 2)) << Canvas(3, kSide - 3);
    // The canvas reached the screen, its bottom row at the rectangle's bottom edge.
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(100 + 6 + 3, 60 + 40 + 2), Rgba{13, 13, 38, 255}, 2));
}

// The lit curve: green below 15 dB of gain reduction (red rising), from 15 dB yellow-red with the
// green falling from 0.25 to 0 at 20 dB, pure red beyond; drawn at alpha 0.8 over the graph.
TEST_F(CompressorGraphPaint, LevelStrokeColourFollowsTheGainReduction)
{
    const int x = 49, y = 49;  // on the unity line below the threshold
    Draw(0, 0);
    const Rgba under = Canvas(x, y);
    const struct
    {
        int gainReduction;
        double red, green;
    } cases[] = {
        {0, 0.0, 1.0}, {30, 7.5 / 15, 1.0}, {59, 14.75 / 15, 1.0}, {60, 1.0, 0.25}, {70, 1.0, 1.0 - 17.5 / 20},
        {80, 1.0, 0.0}, {200, 1.0, 0.0},
    };
    for (const auto& c : cases)
    {
        Draw(255, c.gainReduction);
        const Rgba lit = Canvas(x, y);
        const double r = 0.8 * c.red * 255 + 0.2 * under.r, g = 0.8 * c.green * 255 + 0.2 * under.g;
        EXPECT_NEAR(lit.r, r, 6) << "gain reduction byte " << c.gainReduction;
        EXPECT_NEAR(lit.g, g, 6) << "gain reduction byte " << c.gainReduction;
        EXPECT_NEAR(lit.b, 0.2 * under.b, 6) << "gain reduction byte " << c.gainReduction;
    }
    // A detector byte of 85 (25 dB above -50 dB) lights the curve only up to 65 pixels.
    Draw(0, 0);
    const Rgba unlitHigh = Canvas(x + 40, y + 40);
    Draw(85, 0);
    EXPECT_EQ(Canvas(x + 40, y + 40), unlitHigh);
    EXPECT_NEAR(Canvas(x, y).g, 0.8 * 255 + 0.2 * under.g, 6);
}
}  // namespace
