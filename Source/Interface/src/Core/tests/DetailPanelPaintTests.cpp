// Paint probes of the channel detail panel and the dynamics graphs its areas draw, through the
// headless harness with the data folder's pictures: the blank background while no area matches,
// and the compressor graph's background, grid and level stroke coloured by the gain reduction.

#include "ControlFactory.h"
#include "GraphClassInterface.h"
#include "HeadlessPool.h"
#include "LNZChannelDetailView.h"
#include "LNZOverviewAreas.h"
#include "LNZSendLabels.h"
#include "LNZSendsAreas.h"
#include "VX4AuxReturnEQ.h"
#include "VX4AuxReturnVisualConfig.h"
#include "VX4ChannelVisualEQ.h"
#include "VX4SubMixVisual.h"
#include "RotaryPot.h"
#include "StoreQueueProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

// The send areas as the panel shows them, with the layouts of the data folder's tables.
class SendAreaPaint : public DetailPanelPaint
{
protected:
    std::unique_ptr<CWnd> panelWindow;
    CLNZChannelDetailView* panel = nullptr;
    int savedAux = 0, savedMatrix = 0;

    void SetUp() override
    {
        DetailPanelPaint::SetUp();
        if (IsSkipped())
            return;
        savedAux = CGlobalDataSingleton::Instance().m_nSystemRuntimeAuxSends;
        savedMatrix = CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix;
        panelWindow.reset(ControlFactoryCreator::CreateView(CLNZChannelDetailView::kViewID));
        panel = dynamic_cast<CLNZChannelDetailView*>(panelWindow.get());
        ASSERT_NE(panel, nullptr);
        panel->CreateWindow(nullptr, CRect(816, 38, 1024, 768), CStdStr<char>(""), 0);
        panel->InitialiseFonts();
        panel->OnInitDynamicResources();
        panel->OnPostCreate();
        panel->OnInit();
    }
    void TearDown() override
    {
        CGlobalDataSingleton::Instance().m_nSystemRuntimeAuxSends = savedAux;
        CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = savedMatrix;
        panelWindow.reset();
        DetailPanelPaint::TearDown();
    }
    void SetSwitch(int pt, int path, int parameter, int value)
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value,
                                 false, false);
    }
    // Selects the sends context of a path and paints a frame; the shown area.
    CGenericDetailArea* Show(int pathType, int channel, int bank, int surround = 0)
    {
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailPathType, pathType);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailPath, channel);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kGUIContext, 7);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailSendBusType, bank);
        SetInt(enGlobals, 0, DetailState::kGlobalSurroundMode, surround);
        RenderTest::ClearFrame(0, 0, 0);
        panel->OnUpdateControlWithGlobalData();
        panel->OnPaint(&dc);
        return panel->ShownArea();
    }
    static CRotaryPot& Pot(CWnd* area, long id)
    {
        auto* pot = dynamic_cast<CRotaryPot*>(area->GetDynamicResource(id));
        EXPECT_NE(pot, nullptr) << id;
        static CRotaryPot none;
        return pot ? *pot : none;
    }
    // Yellow pixels of row y from x - 2 to x + 2: two for the two-pixel frame edge at x.
    static int YellowAround(int x, int y)
    {
        return RenderTest::CountPixels(x - 2, y, x + 3, y + 1,
                                       [](const Rgba& p) { return RenderTest::Near(p, Rgba{255, 255, 0, 255}, 2); });
    }
};

TEST(SendLabels, SurroundPicturesOnlyForSurroundModes)
{
    const int cases[][3] = {{-1, -1, -1}, {0, -1, -1}, {1, 7142, 7145}, {2, 7143, 7146}, {3, 7141, 7144}, {4, -1, -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(LNZMatrixImageForSurround::OverviewImageIdForType(c[0]), c[1]) << c[0];
        EXPECT_EQ(LNZMatrixImageForSurround::SendsImageIdForType(c[0]), c[2]) << c[0];
    }
    const int frames[][3] = {{0, 6, 62}, {3, 6, 350}, {5, 6, 542}, {6, 108, 62}, {8, 108, 254},
                             {9, 108, 422}, {10, 108, 518}, {11, 108, 614}};
    for (const auto& f : frames)
    {
        CPoint at;
        ASSERT_TRUE(LNZSends::BankFramePosition(f[0], at));
        EXPECT_EQ(at, CPoint(f[1], f[2])) << f[0];
    }
    CPoint untouched(7, 7);
    EXPECT_FALSE(LNZSends::BankFramePosition(12, untouched));
    EXPECT_FALSE(LNZSends::BankFramePosition(-1, untouched));
}

TEST_F(SendAreaPaint, InputBankFrameAndNamesFollowTheSelectedBank)
{
    CGenericDetailArea* area = Show(enVirtualMicInputs, 4, 3);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(std::string(area->GetObjectName().c_str()), "CLNZChannelVisualSendsDetailArea");
    EXPECT_EQ(YellowAround(816 + 6, 38 + 350 + 40), 2);
    EXPECT_EQ(YellowAround(816 + 6 + 93, 38 + 350 + 40), 2);
    EXPECT_EQ(YellowAround(816 + 6, 38 + 62 + 40), 0);  // bank 0's place
    for (int k = 0; k < 72; ++k)
        EXPECT_EQ(Pot(area, 4020400 + k).m_bShowBusName, k >= 24 && k < 32) << k;
    for (int m = 0; m < 24; ++m)
        EXPECT_FALSE(Pot(area, 4021000 + m).m_bShowBusName) << m;
    // The touch indicators follow the frame, one send row each, and can be hit.
    CWnd* touch = area->GetDynamicResource(4145 + 2);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->GetWindowRect(), CRect(816 + 6, 38 + 350 + 7 + 24, 816 + 6 + 93, 38 + 350 + 7 + 24 + 10));
    EXPECT_TRUE(touch->GetWindowRect().PtInRect(CPoint(816 + 50, 38 + 350 + 7 + 24 + 5)));
    EXPECT_TRUE(touch->IsVisible());

    Show(enVirtualMicInputs, 4, 10);
    EXPECT_EQ(YellowAround(816 + 108, 38 + 518 + 40), 2);
    for (int m = 0; m < 24; ++m)
        EXPECT_EQ(Pot(area, 4021000 + m).m_bShowBusName, m >= 8 && m < 16) << m;
    for (int k = 0; k < 72; ++k)
        EXPECT_FALSE(Pot(area, 4020400 + k).m_bShowBusName) << k;

    // A bank beyond 11 names nothing and has no frame and no indicators.
    Show(enVirtualMicInputs, 4, 12);
    EXPECT_FALSE(touch->IsVisible());
    EXPECT_EQ(YellowAround(2, 40), 0);
    for (int x : {816 + 6, 816 + 108})
        for (int y : {38 + 62 + 40, 38 + 422 + 40})
            EXPECT_EQ(YellowAround(x, y), 0) << x << " " << y;
}

// The bindings of a row: pan of a pair's even member, level otherwise; strips by pre/post and place;
// dimmed when off; on/off buttons for a destination that is no mix bus.
TEST_F(SendAreaPaint, InputRowsBindLevelPanAndButtonsByTheDestination)
{
    SetSwitch(enVirtualSubMixes, 4, 0, 1);           // sub-mixes 5 and 6 paired
    SetSwitch(enVirtualMicInputs, 4, 244 + 4, 1);    // send 5 on
    SetSwitch(enVirtualMicInputs, 4, 244 + 5, 1);    // send 6 on, post-fade
    SetSwitch(enVirtualMicInputs, 4, 244 + 1, 1);    // send 2 on, pre-fade
    SetSwitch(enVirtualMicInputs, 4, 148 + 1, 1);
    SetInt(enVirtualSubMixes, 8, 13, 1);             // sub-mix 9: mode 1
    SetInt(enVirtualSubMixes, 10, 13, 2);            // sub-mix 11: mode 2
    CGenericDetailArea* area = Show(enVirtualMicInputs, 4, 1);
    ASSERT_NE(area, nullptr);
    const struct
    {
        int k, parameter, strip;
        bool dimmed;
    } rows[] = {
        {4, 138, 7261, false},  // the pair's pan, yellow
        {5, 45, 7262, false},   // the second member: its level, post-fade ramp
        {1, 41, 7256, false},   // pre-fade bar, red
        {0, 40, 7258, true},    // off: dimmed
        {8, 48, 160, false},    // mode 1: the filler, undimmed
        {10, 50, 160, false},   // mode 2
    };
    for (const auto& r : rows)
    {
        CRotaryPot& pot = Pot(area, 4020400 + r.k);
        if (r.strip != 160)
        {
            EXPECT_EQ(pot.m_nParameter, r.parameter) << r.k;
        }
        EXPECT_EQ(pot.m_nBarImageID, r.strip) << r.k;
        EXPECT_EQ(pot.m_bDimmed, r.dimmed) << r.k;
    }
    auto* on9 = dynamic_cast<CButton*>(area->GetDynamicResource(4020600 + 8));
    auto* dash9 = dynamic_cast<CButton*>(area->GetDynamicResource(4020800 + 8));
    auto* on11 = dynamic_cast<CButton*>(area->GetDynamicResource(4020600 + 10));
    auto* dash11 = dynamic_cast<CButton*>(area->GetDynamicResource(4020800 + 10));
    ASSERT_TRUE(on9 && dash9 && on11 && dash11);
    EXPECT_TRUE(on9->IsVisible());
    EXPECT_FALSE(dash9->IsVisible());
    EXPECT_EQ(on9->m_nParameter, 244 + 8);
    EXPECT_FALSE(on11->IsVisible());
    EXPECT_TRUE(dash11->IsVisible());
    EXPECT_EQ(dash11->m_nParameter, 244 + 10);
    EXPECT_FALSE(Pot(area, 4020400 + 8).m_bShowBusName);  // named beside the button instead
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7})
        EXPECT_FALSE(dynamic_cast<CButton*>(area->GetDynamicResource(4020600 + k))->IsVisible()) << k;
}

// The name of a send's bus beside an anchor: grey, or white when active, in the box one pixel
// right of the anchor and two pixels wider.
TEST_F(DetailPanelPaint, NonMixLabelNamesTheSendsBusBesideTheAnchor)
{
    ZevGConsoleString name{};
    std::snprintf(name.m_szString, sizeof name.m_szString, "%s", "B3");
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualSubMixes, 2, 1, name, false, false);
    CRotaryPot pot;
    pot.m_nPathType = enVirtualMicInputs;
    pot.m_nParameter = 40 + 2;  // the send to sub-mix 3
    CWnd anchor;
    anchor.CreateWindow(nullptr, CRect(300, 300, 330, 312), CStdStr<char>(""), 0);
    auto count = [](int lo, int hi) {
        return RenderTest::CountPixels(331, 300, 331 + 32, 312, [lo, hi](const Rgba& p) {
            return p.r >= lo && p.r <= hi && std::abs(p.r - p.g) < 4 && std::abs(p.r - p.b) < 4;
        });
    };
    const auto outside = [] {
        return RenderTest::CountPixels(200, 290, 331, 320, [](const Rgba& p) { return p.r > 0 || p.g > 0 || p.b > 0; }) +
               RenderTest::CountPixels(331 + 33, 290, 420, 320, [](const Rgba& p) { return p.r > 0 || p.g > 0 || p.b > 0; });
    };
    LNZSendDetailLabelDrawer::DrawNonMixLabel(pot, anchor, dc, false, *GetGlobalResourcePool());
    EXPECT_GT(count(100, 127), 3);
    EXPECT_EQ(count(200, 255), 0);
    EXPECT_EQ(outside(), 0);
    RenderTest::ClearFrame(0, 0, 0);
    LNZSendDetailLabelDrawer::DrawNonMixLabel(pot, anchor, dc, true, *GetGlobalResourcePool());
    EXPECT_GT(count(230, 255), 3);
}

TEST_F(SendAreaPaint, SurroundModesHideTheFirstSixMatrixSends)
{
    for (int surround : {0, 1, 2, 3})
    {
        CGenericDetailArea* area = Show(enVirtualMicInputs, 0, 0, surround);
        for (int m = 0; m < 24; ++m)
            EXPECT_EQ(Pot(area, 4021000 + m).IsVisible(), surround == 0 || m > 5) << surround << " " << m;
    }
    CGenericDetailArea* subMix = Show(enVirtualSubMixes, 0, 0, 2);
    ASSERT_EQ(std::string(subMix->GetObjectName().c_str()), "CLNZSubMixVisualMatrixDetailArea");
    for (int m = 0; m < 24; ++m)
        EXPECT_EQ(Pot(subMix, 4021000 + m).IsVisible(), m > 5) << m;
}

TEST_F(SendAreaPaint, BusAreasBindTheirOwnNumbers)
{
    SetSwitch(enVirtualMainOuts, 2, 0, 1);  // matrix outputs 3 and 4 paired
    CGenericDetailArea* subMix = Show(enVirtualSubMixes, 1, 0);
    EXPECT_EQ(Pot(subMix, 4021000 + 2).m_nParameter, 60 + 1);
    EXPECT_EQ(Pot(subMix, 4021000 + 3).m_nParameter, 36 + 3);
    EXPECT_EQ(Pot(subMix, 4021000 + 3).m_nPathType, enVirtualSubMixes);

    CGenericDetailArea* masters = Show(enVirtualMasters, 1, 9);
    ASSERT_EQ(std::string(masters->GetObjectName().c_str()), "CLNZMastersVisualMatrixDetailArea");
    for (int m = 0; m < 24; ++m)
    {
        EXPECT_EQ(Pot(masters, 4021000 + m).m_bShowBusName, m < 8) << m;
        if (m < 8)
        {
            EXPECT_EQ(Pot(masters, 4021000 + m).m_pFont, GetGlobalResourcePool()->GetTinyPointFont()) << m;
        }
    }
    EXPECT_EQ(Pot(masters, 4021000 + 3).m_nParameter, 41 + 3);
    // An aux bank names nothing on a bus area; the frame is still drawn at the bank's place.
    Show(enVirtualMasters, 1, 2);
    EXPECT_EQ(YellowAround(816 + 6, 38 + 254 + 40), 2);
    for (int m = 0; m < 24; ++m)
        EXPECT_FALSE(Pot(masters, 4021000 + m).m_bShowBusName) << m;
}

// More sends than the layout has rows: the missing rows are passed over.
TEST_F(SendAreaPaint, RuntimeCountsBeyondTheLayoutSkipMissingRows)
{
    CGlobalDataSingleton::Instance().m_nSystemRuntimeAuxSends = 80;
    CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = 30;
    EXPECT_NE(Show(enVirtualMicInputs, 0, 11), nullptr);
    EXPECT_NE(Show(enVirtualSubMixes, 0, 11), nullptr);
    // Fewer: the rows beyond keep what they had.
    CGlobalDataSingleton::Instance().m_nSystemRuntimeAuxSends = 32;
    SetSwitch(enVirtualMicInputs, 0, 244 + 40, 1);
    CGenericDetailArea* area = Show(enVirtualMicInputs, 0, 0);
    EXPECT_TRUE(Pot(area, 4020400 + 40).m_bDimmed);
    SetSwitch(enVirtualMicInputs, 0, 244 + 20, 1);
    Show(enVirtualMicInputs, 0, 0);
    EXPECT_FALSE(Pot(area, 4020400 + 20).m_bDimmed);
}

// The EQ graphs keep their picture in the area's own canvas and render it again only when a model
// or the selected band changed.
class EQGraphPaint : public DetailPanelPaint
{
protected:
    struct SOwner
    {
        CRect rect{100, 60, 308, 790};
        int channel = 1;
        tagenVirtualPathType pathType = enVirtualMasters;
        int GetChannelNumber() const { return channel; }
        tagenVirtualPathType GetPathType() const { return pathType; }
        const CRect& GetWindowRect() const { return rect; }
    } owner;
    CGraphClassInterface graph;
    static constexpr int kW = 198, kH = 91;

    void SetUp() override
    {
        DetailPanelPaint::SetUp();
        if (IsSkipped())
            return;
        graph.AllocateRenderBuffer(CGraphClassInterface::kRenderDataBytes);
        graph.m_rcGraph = CRect(5, 53, 5 + kW, 53 + kH);
    }
    void SetRotary(int pt, int path, int parameter, float value)
    {
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value,
                                 false, false);
    }
    void SetSwitch(int pt, int path, int parameter, int value)
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value,
                                 false, false);
    }
    unsigned char* Pixel(int x, int y) { return &graph.Canvas()[(size_t(y) * kW + size_t(x)) * 4]; }
    // Draws once; true when the canvas was rendered again (a marker pixel did not survive).
    bool Rendered(bool output)
    {
        unsigned char* marker = Pixel(kW - 1, kH - 1);
        const unsigned char mark[4] = {1, 2, 3, 4};
        std::memcpy(marker, mark, 4);
        RenderTest::ClearFrame(0, 0, 0);
        if (output)
            graph.OnDrawOutputEQGraph(&owner, &dc);
        else
            graph.OnDrawEQGraph(&owner, &dc);
        return std::memcmp(marker, mark, 4) != 0;
    }
    // White pixels of the graph on the screen ("OFF").
    int WhiteOnScreen()
    {
        const CRect s(owner.rect.left + 5, owner.rect.top + 53, owner.rect.left + 5 + kW, owner.rect.top + 53 + kH);
        return RenderTest::CountPixels(s.left, s.top, s.right, s.bottom,
                                       [](const Rgba& p) { return p.r > 245 && p.g > 245 && p.b > 245; });
    }
};

TEST_F(EQGraphPaint, OutputEQCurveIsRenderedAgainOnlyOnAModelOrBandChange)
{
    SetSwitch(enVirtualMasters, 1, 27, 1);  // EQ in
    for (int b = 0; b < 6; ++b)
        SetRotary(enVirtualMasters, 1, 10 + b, 0.5f);
    EXPECT_TRUE(Rendered(true));   // the first frame
    EXPECT_FALSE(Rendered(true));  // nothing changed: the kept picture is copied
    EXPECT_FALSE(Rendered(true));
    SetRotary(enVirtualMasters, 1, 10 + 1, 0.9f);  // band 2's gain
    EXPECT_TRUE(Rendered(true));
    EXPECT_FALSE(Rendered(true));
    SetInt(enVX4InputBayDetailArea, 0, 7, 2);  // enPEQContext: band 2 selected
    EXPECT_TRUE(Rendered(true));
    EXPECT_FALSE(Rendered(true));
    // The bay above 1 reads the context of bay 0.
    g_nGlobalGUIBayNumber = 3;
    EXPECT_FALSE(Rendered(true));
    SetInt(enVX4InputBayDetailArea, 0, 7, 3);
    EXPECT_TRUE(Rendered(true));
    g_nGlobalGUIBayNumber = 0;
    // The shape integers of bands 1, 2 and 6 reach the model.
    SetInt(enVirtualMasters, 1, 2, 1);
    EXPECT_TRUE(Rendered(true));
}

TEST_F(EQGraphPaint, OutputEQOffShowsOffAndSelectedBandIsBright)
{
    for (int b = 0; b < 6; ++b)
        SetRotary(enVirtualMasters, 1, 10 + b, 0.5f);
    SetRotary(enVirtualMasters, 1, 10 + 1, 1.0f);  // band 2 boosted, mid-way up the frequencies
    SetRotary(enVirtualMasters, 1, 16 + 1, 0.5f);
    SetSwitch(enVirtualMasters, 1, 27, 0);
    Rendered(true);
    EXPECT_GT(WhiteOnScreen(), 20);
    SetSwitch(enVirtualMasters, 1, 27, 1);
    Rendered(true);
    EXPECT_EQ(WhiteOnScreen(), 0);
    // A path type without an output EQ counts as out.
    owner.pathType = enVirtualMicInputs;
    Rendered(true);
    EXPECT_GT(WhiteOnScreen(), 20);
    owner.pathType = enVirtualMasters;

    // Band 2 dim (context 0) and bright (context 2): the fill above 0 dB at its centre is denser.
    SetInt(enVX4InputBayDetailArea, 0, 7, 0);
    Rendered(true);
    const int xc = static_cast<int>(std::log(graph.m_OutputEQ.GetFilterFrequency(1) / 20.0) / (std::log(2400.0) / kW));
    ASSERT_GT(xc, 2);
    ASSERT_LT(xc, kW - 2);
    const int dim = Pixel(xc, kH / 2 + 2)[3];
    SetInt(enVX4InputBayDetailArea, 0, 7, 2);
    ASSERT_TRUE(Rendered(true));
    const int bright = Pixel(xc, kH / 2 + 2)[3];
    EXPECT_GT(bright, dim + 15) << dim << " " << bright;
}

TEST_F(EQGraphPaint, FourBandCurveIsRenderedAgainOnlyOnAModelOrBandChange)
{
    owner.pathType = enVirtualMicInputs;
    SetSwitch(enVirtualMicInputs, 1, 126, 1);
    EXPECT_TRUE(Rendered(false));
    EXPECT_FALSE(Rendered(false));
    SetRotary(enVirtualMicInputs, 1, 16, 0.8f);
    EXPECT_TRUE(Rendered(false));
    EXPECT_FALSE(Rendered(false));
    SetInt(enVX4InputBayDetailArea, 0, 7, 2);
    EXPECT_TRUE(Rendered(false));
    EXPECT_FALSE(Rendered(false));
    EXPECT_EQ(WhiteOnScreen(), 0);
    SetSwitch(enVirtualMicInputs, 1, 126, 0);
    EXPECT_FALSE(Rendered(false));  // the EQ's switch changes no curve
    EXPECT_GT(WhiteOnScreen(), 20);
}

// The overview areas' output-send block, as the panel shows them at context 0.
class OverviewPaint : public SendAreaPaint
{
protected:
    CGenericDetailArea* Overview(int pathType, int channel, int bank, int surround = 0)
    {
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailPathType, pathType);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailPath, channel);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kGUIContext, 0);
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailSendBusType, bank);
        SetInt(enGlobals, 0, DetailState::kGlobalSurroundMode, surround);
        RenderTest::ClearFrame(0, 0, 0);
        panel->OnUpdateControlWithGlobalData();
        panel->OnPaint(&dc);
        return panel->ShownArea();
    }
    static bool Shown(CWnd* area, long id)
    {
        CWnd* control = area->GetDynamicResource(id);
        EXPECT_NE(control, nullptr) << id;
        return control && control->IsVisible();
    }
};

TEST_F(OverviewPaint, SurroundPictureStandsInForTheFirstSixMatrixSlots)
{
    CGenericDetailArea* input = Overview(enVirtualMicInputs, 2, 9, 3);
    ASSERT_EQ(std::string(input->GetObjectName().c_str()), "CLNZChannelVisualOverviewDetailArea");
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(Shown(input, 100037 + i), i > 5) << i;
        EXPECT_EQ(Shown(input, 100069 + i), i > 5) << i;
        EXPECT_EQ(Shown(input, 100085 + i), i > 5) << i;
    }
    Overview(enVirtualMicInputs, 2, 10, 3);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Shown(input, 100037 + i)) << i;
    Overview(enVirtualMicInputs, 2, 9, 3);
    Overview(enVirtualMicInputs, 2, 0, 3);  // an aux bank shows all eight pots again
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Shown(input, 100037 + i)) << i;
}

TEST_F(OverviewPaint, SlotsBindByTheBusModeAndPairing)
{
    SetSwitch(enVirtualSubMixes, 2, 0, 1);  // sub-mixes 3 and 4 paired
    SetInt(enVirtualSubMixes, 5, 13, 2);    // sub-mix 6: mode 2
    SetSwitch(enVirtualMicInputs, 2, 244 + 2, 1);
    CGenericDetailArea* input = Overview(enVirtualMicInputs, 2, 0);
    EXPECT_EQ(Pot(input, 100037 + 2).m_nParameter, 136 + 1);
    EXPECT_EQ(Pot(input, 100037 + 2).m_nBarImageID, 7129);
    EXPECT_FALSE(Pot(input, 100037 + 2).m_bDimmed);
    EXPECT_EQ(Pot(input, 100037 + 3).m_nParameter, 40 + 3);
    EXPECT_TRUE(Pot(input, 100037 + 3).m_bDimmed);
    EXPECT_EQ(Pot(input, 100037 + 5).m_nBarImageID, 160);
    auto* on = dynamic_cast<CButton*>(input->GetDynamicResource(100069 + 5));
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->IsVisible());
    EXPECT_EQ(std::string(on->GetWindowText().c_str()), "-");
    EXPECT_EQ(on->m_nParameter, 244 + 5);
    EXPECT_FALSE(Shown(input, 100085 + 5));
    // Bank 2 (sends 17-24): slot 0 is bus 17.
    Overview(enVirtualMicInputs, 2, 2);
    EXPECT_EQ(Pot(input, 100037).m_nParameter, 40 + 16);

    // The sub-mix overview sends to the matrices only: an aux bank hides the block.
    CGenericDetailArea* subMix = Overview(enVirtualSubMixes, 1, 0);
    ASSERT_EQ(std::string(subMix->GetObjectName().c_str()), "CLNZSubMixVisualOverviewDetailArea");
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(Shown(subMix, 100037 + i)) << i;
    Overview(enVirtualSubMixes, 1, 10);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Shown(subMix, 100037 + i)) << i;
    EXPECT_EQ(Pot(subMix, 100037 + 1).m_nParameter, 36 + 9);
}

TEST_F(OverviewPaint, DynamicsThumbnailsPressTheSectionButtons)
{
    auto* input = dynamic_cast<CLNZOverviewAreaBase*>(Overview(enVirtualMicInputs, 0, 0));
    ASSERT_NE(input, nullptr);
    CWnd* gate = input->GetDynamicResource(100016);
    CWnd* compressor = input->GetDynamicResource(100015);
    ASSERT_TRUE(gate && compressor);
    m_cbaConsoleData->SetWriteLocally(false);
    testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    input->OnNotifyParent(gate, enNotifyRelease, 1, 1, 0, 0);
    input->OnNotifyParent(compressor, enNotifyRelease, 1, 1, 0, 0);
    const auto writes = testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    m_cbaConsoleData->SetWriteLocally(true);
    const int expected[][2] = {{2, 1}, {2, 0}, {6, 1}, {6, 0}, {2, 1}, {2, 0}, {5, 1}, {5, 0}};
    ASSERT_EQ(writes.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(writes[i].pathType, enVX4InputBayDetailArea);
        EXPECT_EQ(writes[i].parameter, expected[i][0]) << i;
        EXPECT_EQ(writes[i].value, expected[i][1]) << i;
    }
}

// The input overview's gain section: the tape return's gain and phantom power while the sound
// check plays this channel from tape; gain trim without a phantom button for a source without a
// head amplifier.
TEST_F(OverviewPaint, GainSectionFollowsSoundCheckAndGainSwapState)
{
    SetSwitch(enGlobals, 0, 4, 1);                   // sound check running
    SetSwitch(enVirtualMicInputs, 3, 572, 1);        // this channel from tape
    SetInt(enVX4InputBayDetailArea, 0, 23, 0);       // stepped gain
    CGenericDetailArea* input = Overview(enVirtualMicInputs, 3, 0);
    for (long id : {5547L, 5548L, 7926L})
    {
        auto* binding = dynamic_cast<CGenericPPCInterface<float>*>(input->GetDynamicResource(id));
        ASSERT_NE(binding, nullptr) << id;
        EXPECT_EQ(binding->m_nParameter, 1) << id;
    }
    auto* phantom = dynamic_cast<CButton*>(input->GetDynamicResource(7925));
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(phantom->m_nParameter, 105);
    auto* touch = dynamic_cast<CButton*>(input->GetDynamicResource(4120));
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 1);
    EXPECT_EQ(touch->m_RotaryPartner.m_nPath, 3);
    // No routed source (type 2): no stepped gain is shown.
    for (long id : {4120L, 5547L, 5548L, 7926L, 7935L, 7925L})
        EXPECT_FALSE(Shown(input, id)) << id;

    SetInt(enVX4InputBayDetailArea, 0, 23, 1);  // gain trim
    Overview(enVirtualMicInputs, 3, 0);
    for (long id : {4120L, 7924L, 5546L})
        EXPECT_TRUE(Shown(input, id)) << id;
    EXPECT_FALSE(Shown(input, 7925));
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 2);

    SetSwitch(enGlobals, 0, 4, 0);
    SetInt(enVX4InputBayDetailArea, 0, 23, 0);
    Overview(enVirtualMicInputs, 3, 0);
    EXPECT_EQ(phantom->m_nParameter, 102);
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 0);
}

// The aux-return overview darkens its matrix send block while the system has 8 matrices or fewer.
TEST_F(OverviewPaint, AuxReturnOverviewDarkensTheMatrixBlockOfSmallSystems)
{
    auto brightness = [] {
        long sum = 0;
        RenderTest::CountPixels(816 + 110, 38 + 505, 816 + 200, 38 + 648, [&sum](const Rgba& p) {
            sum += p.r + p.g + p.b;
            return true;
        });
        return sum;
    };
    CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = 24;
    ASSERT_EQ(std::string(Overview(enVirtualAuxReturns, 1, 0)->GetObjectName().c_str()),
              "CLNZAuxReturnVisualOverviewDetailArea");
    const long full = brightness();
    CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = 8;
    Overview(enVirtualAuxReturns, 1, 0);
    const long small = brightness();
    EXPECT_LT(small * 10, full * 6) << small << " " << full;  // black at alpha 150 keeps about 41%
}

// The console family's areas painted alone on the pool's layouts: what each paint shows and binds.
class VX4AreaPaint : public DetailPanelPaint
{
protected:
    template <class Area>
    std::unique_ptr<Area> Make(int channel)
    {
        auto area = std::make_unique<Area>();
        area->CreateWindow(nullptr, CRect(816, 38, 1024, 768), CStdStr<char>(""), 0);
        area->InitialiseFonts();
        area->OnInitDynamicResources();
        area->OnPostCreate();
        area->OnInit();
        area->SetVisible(true);
        area->SetChannelNumber(channel);
        return area;
    }
    void SetSwitch(int pt, int path, int parameter, int value)
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value,
                                 false, false);
    }
    static std::vector<long> Visible(CWnd& area, long first, long last)
    {
        std::vector<long> shown;
        for (long id = first; id <= last; ++id)
            if (CWnd* c = area.GetDynamicResource(id); c && c->IsVisible())
                shown.push_back(id);
        return shown;
    }
};

// The four-band EQ areas show the selected band's touch buttons, bass and treble width by shape,
// and a click selects the band under it and pulses the EQ section's pseudo touch.
TEST_F(VX4AreaPaint, FourBandEQShowsTheSelectedBandAndAClickSelectsTheBandUnderIt)
{
    auto input = Make<CVX4ChannelVisualEQDetailArea>(2);
    auto aux = Make<CVX4AuxReturnEQDetailArea>(3);
    struct
    {
        CGenericDetailArea* area;
        int pathType, trebleShape;
    } const areas[] = {{input.get(), 1, 3}, {aux.get(), 2, 1}};
    for (const auto& a : areas)
    {
        SCOPED_TRACE(a.area->GetObjectName().c_str());
        SetInt(enVX4InputBayDetailArea, 0, 7, 2);  // high mid
        a.area->OnUpdateControlWithGlobalData();
        a.area->OnPaint(&dc);
        EXPECT_EQ(Visible(*a.area, 4170, 4181), (std::vector<long>{4173, 4174, 4175}));
        EXPECT_EQ(Visible(*a.area, 5434, 5434).size(), 1u);  // treble shape 0: its width knob
        SetInt(enVX4InputBayDetailArea, 0, 7, 3);  // treble, shape 1
        SetInt(a.pathType, a.area->GetChannelNumber(), a.trebleShape, 1);
        a.area->OnUpdateControlWithGlobalData();
        a.area->OnPaint(&dc);
        EXPECT_EQ(Visible(*a.area, 4170, 4181), (std::vector<long>{4170, 4172}));
        EXPECT_TRUE(Visible(*a.area, 5434, 5434).empty());

        m_cbaConsoleData->SetWriteLocally(false);
        testsupport::DrainQueuedChanges(*m_cbaConsoleData);
        a.area->OnLButtonDown(CPoint(816 + 20, 38 + 429 + 10));  // the low-mid picture
        const auto writes = testsupport::DrainQueuedChanges(*m_cbaConsoleData);
        m_cbaConsoleData->SetWriteLocally(true);
        ASSERT_EQ(writes.size(), 3u);
        EXPECT_EQ(writes[0], (testsupport::QueuedChange{enPPCIntegerMessage, enVX4InputBayDetailArea, 0, 7, 1}));
        EXPECT_EQ(writes[1], (testsupport::QueuedChange{enPPCSwitchMessage, enVX4InputBayDetailArea, 0, 70, 1}));
        EXPECT_EQ(writes[2], (testsupport::QueuedChange{enPPCSwitchMessage, enVX4InputBayDetailArea, 0, 70, 0}));
    }
}

// A bus EQ with a GEQ of the pool shows the GEQ face: the miniature and the remove button, no band
// knobs, and no analyser over where the graph was.
TEST_F(VX4AreaPaint, GEQFaceShowsTheMiniatureAndClearsTheAnalyserFlag)
{
    auto subMix = Make<CVX4SubMixVisualEQDetailArea>(4);
    SetInt(enVirtualSubMixes, 4, 10, 5);
    subMix->m_bSpectrumGraphShown = true;
    subMix->SetChannelNumber(4);
    subMix->OnUpdateControlWithGlobalData();
    subMix->OnPaint(&dc);
    EXPECT_FALSE(subMix->m_bSpectrumGraphShown);
    EXPECT_TRUE(subMix->GetDynamicResource(5595)->IsVisible());
    EXPECT_TRUE(subMix->GetDynamicResource(3041)->IsVisible());
    EXPECT_FALSE(subMix->GetDynamicResource(5579)->IsVisible());
    SetInt(enVirtualSubMixes, 4, 10, -1);
    SetInt(enVX4InputBayDetailArea, 0, 7, 4);
    subMix->OnUpdateControlWithGlobalData();
    subMix->OnPaint(&dc);
    EXPECT_FALSE(subMix->GetDynamicResource(3041)->IsVisible());
    EXPECT_EQ(Visible(*subMix, 4372, 4383), (std::vector<long>{4375, 4376, 4377}));
}

// The aux return's configuration: the tape set while virtual sound check plays this return, and
// the gain-swap view choosing between the step-gain and the trim touch buttons.
TEST_F(VX4AreaPaint, AuxReturnConfigFollowsTheSoundCheckSetAndTheGainSwapView)
{
    auto config = Make<CVX4AuxReturnVisualConfigDetailArea>(5);
    auto parameterOf = [&](long id) { return dynamic_cast<CButton*>(config->GetDynamicResource(id))->m_nParameter; };
    auto partner = [&](long id) { return dynamic_cast<CButton*>(config->GetDynamicResource(id))->m_RotaryPartner.m_nParameter; };
    EXPECT_EQ(dynamic_cast<CButton*>(config->GetDynamicResource(4204))->m_nPath, 4);  // the pair's even return
    SetInt(enVX4InputBayDetailArea, 0, 23, 0);
    config->OnPaint(&dc);
    EXPECT_EQ(parameterOf(7933), 535);
    EXPECT_EQ(partner(4363), 151);
    EXPECT_TRUE(config->GetDynamicResource(4363)->IsVisible());
    SetSwitch(enGlobals, 0, 4, 1);
    SetSwitch(enVirtualAuxReturns, 5, 545, 1);
    config->OnPaint(&dc);
    EXPECT_EQ(parameterOf(7933), 542);
    EXPECT_EQ(parameterOf(7934), 543);
    EXPECT_EQ(partner(4363), 152);
    SetInt(enVX4InputBayDetailArea, 0, 23, 1);
    config->OnPaint(&dc);
    EXPECT_FALSE(config->GetDynamicResource(4363)->IsVisible());
    EXPECT_TRUE(config->GetDynamicResource(4120)->IsVisible());
    EXPECT_EQ(partner(4363), 153);
    // 75 ms is limited to 50 ms, shown back as 50.00 ms and 17.19 m.
    config->m_DelayTextBox.SetWindowText(CStdStr<char>("75"));
    config->OnNotifyParent(&config->m_DelayTextBox, 13, 0, 0, 0, 0);
    config->OnPaint(&dc);
    EXPECT_EQ(std::string(config->m_DelayTextBox.GetWindowText().c_str()), "50.00");
    EXPECT_EQ(std::string(config->m_DistanceTextBox.GetWindowText().c_str()), "17.19");
    config->m_DistanceTextBox.SetWindowText(CStdStr<char>("3.439"));
    config->OnNotifyParent(&config->m_DistanceTextBox, 16, 0, 0, 0, 0);
    config->OnPaint(&dc);
    EXPECT_EQ(std::string(config->m_DelayTextBox.GetWindowText().c_str()), "10.00");
    EXPECT_EQ(std::string(config->m_DistanceTextBox.GetWindowText().c_str()), "3.44");
}

// The stereo sub-mix fader area marks a sub-mix whose ZOZ is off with picture 7116 at (3, 335).
TEST_F(VX4AreaPaint, StereoSubMixFaderMarksZOZOff)
{
    auto fader = Make<CVX4SubMixVisualFaderDetailArea>(6);
    auto paintedMark = [&]() {
        RenderTest::ClearFrame(0, 0, 0);
        fader->OnPaint(&dc);
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        std::vector<uint8_t> mark;
        for (int y = 38 + 335; y < 38 + 335 + 40; ++y)
            mark.insert(mark.end(), frame.begin() + (y * 1024 + 816 + 3) * 4, frame.begin() + (y * 1024 + 816 + 3 + 20) * 4);
        return mark;
    };
    SetSwitch(enVirtualSubMixes, 6, 18, 1);
    const std::vector<uint8_t> zozOn = paintedMark();
    SetSwitch(enVirtualSubMixes, 6, 18, 0);
    const std::vector<uint8_t> zozOff = paintedMark();
    EXPECT_NE(zozOn, zozOff);
    RenderTest::ClearFrame(0, 0, 0);
    dc.Blit(GetGlobalResourcePool()->GetImageFromID(6916), 816, 38);
    dc.Blit(GetGlobalResourcePool()->GetImageFromID(7116), 816 + 3, 38 + 335);
    const std::vector<uint8_t> frame = RenderTest::ReadFrame();
    // The mark's own pixels where no control lies over it (its top-left corner).
    for (int y = 38 + 335; y < 38 + 335 + 3; ++y)
        for (int x = 816 + 3; x < 816 + 3 + 3; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(zozOff[((y - 38 - 335) * 20 + (x - 816 - 3)) * 4 + c], frame[(y * 1024 + x) * 4 + c]) << x << " " << y;
}
}  // namespace
