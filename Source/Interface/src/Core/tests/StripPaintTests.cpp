// Paint probes of the channel strips through the headless harness, with the pool's own pictures:
// the yellow highlight frame of a section (closed, or open towards the stereo partner), the
// dimming of a blank strip whose row is not selected.

#include "DC.h"
#include "GenericSection.h"
#include "GlobalData.h"
#include "HeadlessPool.h"
#include "InputStripVisual.h"

#include <gtest/gtest.h>

#include <cstring>

using RenderTest::Rgba;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

const Rgba kYellow{255, 255, 0, 255};

class StripPaint : public ctltest::HeadlessPaintTest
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
        g_nGlobalGUIBayNumber = 0;
        g_vptGlobalGUIPathType = enVX4InputBayDetailArea;
    }
    bool Yellow(int x, int y) { return RenderTest::Near(RenderTest::ReadPixel(x, y), kYellow, 2); }
    // How many pixels of the column x (rows y0..y1) are yellow.
    int YellowInColumn(int x, int y0, int y1)
    {
        return RenderTest::CountPixels(x, y0, x + 1, y1, [](const Rgba& p) { return RenderTest::Near(p, kYellow, 2); });
    }
};

TEST_F(StripPaint, TheHighlightFrameIsOpenTowardsTheStereoPartner)
{
    // A section 102 x 70 at (100, 100); a frame side left open has no yellow between the top and
    // bottom edges.
    const CRect rect(100, 100, 202, 170);
    const struct
    {
        const char* what;
        int type;
        bool highlighted, linked, first;
        bool leftSide, rightSide, edges;
    } cases[] = {
        {"unlinked: closed", 1, true, false, false, true, true, true},
        {"first half: open on the right", 1, true, true, true, true, false, true},
        {"second half: open on the left", 1, true, true, false, false, true, true},
        {"not highlighted: none", 1, false, false, false, false, false, false},
        {"blank section: none", -1, true, false, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        RenderTest::ClearFrame(0, 0, 0);
        CGenericSection section;
        section.CreateWindow(&page, rect, CStdStr<char>(""), 0);
        section.SetSectionType(c.type);
        section.SetHighLight(c.highlighted);
        section.m_bStereoLinked = c.linked;
        section.m_bStereoFirst = c.first;
        section.OnPaint(&dc);
        // Each side of the frame is two full columns (or rows) near its edge of the rectangle, or
        // none; the line convention of the drawing context may put them a pixel outside.
        auto fullColumns = [&](int x0, int x1) {
            int n = 0;
            for (int x = x0; x < x1; ++x)
                n += YellowInColumn(x, rect.top + 3, rect.bottom - 3) == rect.Height() - 6;
            return n;
        };
        auto edgeRows = [&](int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                n += Yellow(rect.left + 10, y) && Yellow(rect.right - 10, y);
            return n;
        };
        EXPECT_EQ(fullColumns(rect.left - 2, rect.left + 3), c.leftSide ? 2 : 0) << c.what;
        EXPECT_EQ(fullColumns(rect.right - 3, rect.right + 2), c.rightSide ? 2 : 0) << c.what;
        EXPECT_EQ(edgeRows(rect.top - 2, rect.top + 3), c.edges ? 2 : 0) << c.what;
        EXPECT_EQ(edgeRows(rect.bottom - 3, rect.bottom + 2), c.edges ? 2 : 0) << c.what;
        EXPECT_EQ(YellowInColumn(rect.left + 3, rect.top + 3, rect.bottom - 3), 0) << c.what;
        EXPECT_EQ(YellowInColumn(rect.right - 4, rect.top + 3, rect.bottom - 3), 0) << c.what;
    }
}

TEST_F(StripPaint, ABlankStripIsDimmedUnlessItsRowIsSelected)
{
    CBlankStrip strip;
    strip.SetSlotNumber(0);
    strip.CreateWindow(&page, CRect(100, 38, 202, 768), CStdStr<char>(""), 0);
    strip.InitialiseFonts();
    strip.OnInitDynamicResources();
    strip.OnPostCreate();
    strip.OnInit();
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enInputBayStripArea, 0, 0, 1, false, false);  // enChannelSelect
    strip.OnPaint(&dc);
    const std::vector<uint8_t> plain = RenderTest::ReadFrame();
    const int lit = RenderTest::CountPixels(100, 38, 202, 768, [](const Rgba& p) { return p.r + p.g + p.b > 0; });
    ASSERT_GT(lit, 102 * 730 / 2);  // the strip picture is drawn

    RenderTest::ClearFrame(0, 0, 0);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enInputBayStripArea, 0, 0, 0, false, false);
    strip.OnPaint(&dc);
    const std::vector<uint8_t> dimmed = RenderTest::ReadFrame();
    // Every lit pixel loses a quarter of its brightness (a black overlay of alpha 64).
    long before = 0, after = 0;
    for (size_t i = 0; i < plain.size(); i += 4)
        for (int k = 0; k < 3; ++k)
        {
            before += plain[i + k];
            after += dimmed[i + k];
        }
    ASSERT_GT(before, 0);
    EXPECT_NEAR(double(after) / double(before), 1.0 - 64.0 / 255.0, 0.02);
}

}  // namespace
