// Paint probes of the controls through the headless harness, with the pool's own pictures.

#include "BitmapButton.h"
#include "Button.h"
#include "ControlsTestSupport.h"
#include "DC.h"
#include "Fader.h"
#include "HeadlessPool.h"
#include "RotaryPot.h"
#include "PostRenderParameters.h"
#include "ScrollBar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

using RenderTest::Rgba;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class ControlPaint : public ctltest::HeadlessPaintTest
{
protected:
    int CountNot(const CRect& r, Rgba colour)
    {
        return RenderTest::CountPixels(r.left, r.top, r.right, r.bottom,
                                       [&](const Rgba& p) { return !RenderTest::Near(p, colour, 2); });
    }

    // Pixels that differ between two frames, inside the rectangle and outside it.
    static std::pair<int, int> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const CRect& r)
    {
        std::pair<int, int> inOut{0, 0};
        for (int y = 0; y < RenderTest::kScreenHeight; ++y)
            for (int x = 0; x < RenderTest::kScreenWidth; ++x)
            {
                const size_t at = (size_t(y) * RenderTest::kScreenWidth + size_t(x)) * 4;
                if (std::memcmp(&a[at], &b[at], 4) == 0)
                    continue;
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                ++(inside ? inOut.first : inOut.second);
            }
        return inOut;
    }
};

TEST_F(ControlPaint, PlainButtonFillsBevelsAndShowsTheHighlightFrame)
{
    CButton button;
    CRect rect(100, 100, 180, 130);
    CStdStr<char> text("");
    page.AddObjectMapRelative(&button, rect, text, 0);
    page.CWnd::OnPaint(&dc);
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(140, 115), Rgba{212, 208, 200, 255}, 2));
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(140, 100), Rgba{255, 255, 255, 255}, 2));  // lit top edge
    // No highlight frame yet: where it would be drawn is still the page's black.
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(97, 115), Rgba{0, 0, 0, 255}, 2)) << RenderTest::ReadPixel(97, 115);

    button.SetHighLight(true);
    page.CWnd::OnPaint(&dc);
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(97, 115), Rgba{0, 255, 0, 255}, 2)) << RenderTest::ReadPixel(97, 115);
    // The frame goes round the button; its face stays as it was.
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(140, 115), Rgba{212, 208, 200, 255}, 2)) << RenderTest::ReadPixel(140, 115);
}

TEST_F(ControlPaint, BitmapButtonDrawsTheImageOfItsState)
{
    CBitmapButton button;
    button.AddButtonWithImages(&page, 200, 200, 40, 39, 40, 40, 0);  // save button up / down
    const CRect r = button.GetWindowRect();
    ASSERT_GT(r.Width(), 0);
    page.CWnd::OnPaint(&dc);
    const std::vector<uint8_t> up = RenderTest::ReadFrame();
    EXPECT_GT(CountNot(r, Rgba{0, 0, 0, 255}), r.Width() * r.Height() / 4);
    button.SetButtonState(CButton::enButtonDown);
    page.CWnd::OnPaint(&dc);
    const std::vector<uint8_t> down = RenderTest::ReadFrame();
    // The down image differs from the up image, over much of the button and nowhere else.
    const std::pair<int, int> changed = Differences(up, down, r);
    EXPECT_GT(changed.first, r.Width() * r.Height() / 10);
    EXPECT_EQ(changed.second, 0);
    // Up again: exactly the up image.
    button.SetButtonState(CButton::enButtonUp);
    RenderTest::ClearFrame(0, 0, 0);
    page.CWnd::OnPaint(&dc);
    EXPECT_EQ(Differences(up, RenderTest::ReadFrame(), r), std::make_pair(0, 0));
}

TEST_F(ControlPaint, FaderCapAndScrollBarTrackAreWhereTheyBelong)
{
    CFader fader;
    fader.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 0, 1);
    fader.SetFaderBitmapIDs(982, 982, 982, 982);
    fader.AddFaderMap(&page, 300, 100, 200);
    m_cbaConsoleData->SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 1, 1.0f, false, false);
    page.CWnd::OnUpdateControlWithGlobalData();
    page.CWnd::OnPaint(&dc);
    const CRect cap = fader.GetCap().GetWindowRect();
    EXPECT_EQ(cap.top, 100);
    EXPECT_GT(CountNot(cap, Rgba{0, 0, 0, 255}), 0);
    CRect below(cap.left, cap.bottom + 2, cap.right, 300);
    EXPECT_EQ(CountNot(below, Rgba{0, 0, 0, 255}), 0);

    CScrollBar bar;
    CRect rect(600, 100, 620, 400);
    CStdStr<char> text;
    bar.SetRange(0, 10);
    page.AddObjectMapRelative(&bar, rect, text, 0);
    page.CWnd::OnPaint(&dc);
    // The free track below the thumb is the bar's grey.
    EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(610, 300), Rgba{127, 127, 127, 255}, 2));
}

TEST_F(ControlPaint, RotaryShowsTheFrameOfItsAngle)
{
    CRotaryPot knob;
    knob.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 17, 2);
    knob.AddObjectMapRotary(&page, 400, 400, 0);
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, 0.0f, false, false);
    page.CWnd::OnUpdateControlWithGlobalData();
    page.CWnd::OnPaint(&dc);
    const std::vector<uint8_t> atZero = RenderTest::ReadFrame();
    const CRect r = knob.GetWindowRect();
    EXPECT_GT(CountNot(r, Rgba{0, 0, 0, 255}), 0);
    auto PaintAt = [&](float value) {
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, value, false, false);
        page.CWnd::OnUpdateControlWithGlobalData();
        RenderTest::ClearFrame(0, 0, 0);
        page.CWnd::OnPaint(&dc);
        return RenderTest::ReadFrame();
    };
    const std::vector<uint8_t> atHalf = PaintAt(0.5f);
    const std::vector<uint8_t> atOne = PaintAt(1.0f);
    EXPECT_EQ(knob.GetAngle(), 269);
    // Each angle has a frame of its own, drawn inside the knob only, and the same angle gives the
    // same frame again.
    for (const auto* other : {&atHalf, &atOne})
    {
        const std::pair<int, int> changed = Differences(atZero, *other, r);
        EXPECT_GT(changed.first, 0);
        EXPECT_EQ(changed.second, 0);
    }
    EXPECT_GT(Differences(atHalf, atOne, r).first, 0);
    EXPECT_EQ(Differences(atZero, PaintAt(0.0f), r), std::make_pair(0, 0));
}
TEST_F(ControlPaint, ButtonsAndKnobsQueueTheirPostRenderEffects)
{
    CBitmapButton button;
    button.AddButtonWithImages(&page, 100, 600, 40, 39, 40, 40, 0x8 | 0x400000);  // glow colour, bubble
    button.SetUTF8StringIDToolTip(1000);
    g_ptMousePosition = CPoint(110, 610);
    g_prpRenderEffects.clear();
    button.SetButtonState(CButton::enButtonDown);
    button.m_tvLastSwitchOn = WndNow();
    button.OnPaint(&dc);
    // Just switched on: the distortion over the grown area, then the reticle; no tool-tip (1000).
    ASSERT_EQ(g_prpRenderEffects.GetSize(), 2);
    EXPECT_EQ(g_prpRenderEffects[0].m_eEffect, CPostRenderParameters::enDistortion);
    EXPECT_EQ(g_prpRenderEffects[0].m_rcArea.left, button.GetWindowRect().left - 50);
    EXPECT_EQ(g_prpRenderEffects[1].m_eEffect, CPostRenderParameters::enReticle);

    g_prpRenderEffects.clear();
    button.SetUTF8StringIDToolTip(5);
    button.m_tvLastSwitchOn.tv_sec -= 3;
    button.OnPaint(&dc);
    ASSERT_EQ(g_prpRenderEffects.GetSize(), 2);
    EXPECT_EQ(g_prpRenderEffects[0].m_eEffect, CPostRenderParameters::enReticle);
    EXPECT_EQ(g_prpRenderEffects[1].m_eEffect, CPostRenderParameters::enToolTip);

    // A dragged knob queues its reticle with the value text while the pop-up toggle is on.
    CRotaryPot knob;
    knob.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 17, 2);
    knob.AddObjectMapRotary(&page, 400, 400, 0);
    g_prpRenderEffects.clear();
    g_bValuePopUp = true;
    const CRect r = knob.GetWindowRect();
    knob.OnLButtonDown(r.CenterPoint());
    knob.OnPaint(&dc);
    knob.OnLButtonUp(r.CenterPoint());
    g_bValuePopUp = false;
    ASSERT_EQ(g_prpRenderEffects.GetSize(), 1);
    EXPECT_EQ(g_prpRenderEffects[0].m_eEffect, CPostRenderParameters::enReticle);
    EXPECT_EQ(g_prpRenderEffects[0].m_rcArea.left, r.left - 10);
    EXPECT_FALSE(g_prpRenderEffects[0].m_strText.empty());
    g_prpRenderEffects.clear();
    GetGlobalResourcePool()->SetCursorHidden(false);
}
}  // namespace
