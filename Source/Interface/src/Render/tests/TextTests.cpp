// Font creation in the three glyph kinds, measurement fallbacks, and where
// each text operation puts the ink, checked on screen within a pixel.
#include "DC.h"
#include "DirectFBFont.h"
#include "GLHeaders.h"
#include "RenderGlobals.h"
#include "TestSupport.h"

#include <FTGL/ftgl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace RenderTest;

namespace
{
struct InkBox
{
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

// Bounding box of the pixels brighter than the threshold (console coordinates, inclusive).
InkBox FindInk(int threshold = 96)
{
    const std::vector<uint8_t> frame = ReadFrame();
    InkBox box;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
        {
            const uint8_t* p = &frame[(size_t(y) * kScreenWidth + size_t(x)) * 4];
            if (std::max({p[0], p[1], p[2]}) > threshold)
            {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    return box;
}

class TextTest : public HeadlessRenderTest
{
protected:
    void SetUp() override
    {
        HeadlessRenderTest::SetUp();
        ResetRendererDebugFlags();
    }
    void TearDown() override
    {
        ResetRendererDebugFlags();
        HeadlessRenderTest::TearDown();
    }
    static std::unique_ptr<CFont> MakeFont(int size)
    {
        auto font = std::make_unique<CFont>();
        font->GetFont()->Create(const_cast<char*>(kVeraPath), size);
        return font;
    }
};

// Where the ink of `text` drawn with its pen at (x, baseline) should land.
struct ExpectedInk
{
    float left, top, right, bottom;
};
ExpectedInk InkAt(CDC& dc, const std::string& text, int x, int baseline)
{
    _tFRECT box{}, advance{};
    dc.GetStringBoundingBoxes(text, box, advance);
    return ExpectedInk{x + box.left, baseline - box.top, x + box.right, baseline - box.bottom};
}

void ExpectInkWithinAPixel(const ExpectedInk& e, const InkBox& seen)
{
    ASSERT_FALSE(seen.Empty());
    EXPECT_NEAR(seen.left, e.left, 1.0) << "left";
    EXPECT_NEAR(seen.right + 1, e.right, 1.0) << "right";
    EXPECT_NEAR(seen.top, e.top, 1.0) << "top";
    EXPECT_NEAR(seen.bottom + 1, e.bottom, 1.0) << "bottom";
}
}  // namespace

TEST_F(TextTest, HolderWithoutFaceFallsBackToFixedMeasures)
{
    CFont holder;
    CDC dc(nullptr);
    dc.SetFont(&holder);
    EXPECT_EQ(dc.GetFont(), holder.GetFont());
    EXPECT_EQ(dc.GetTextWidth("anything"), 100);
    EXPECT_EQ(dc.GetLogicalTextWidth("anything"), 100);
    EXPECT_EQ(dc.GetCurrentFontHeight(), 20);
    EXPECT_FLOAT_EQ(dc.GetLineHeight(), 20.f);
    EXPECT_EQ(holder.GetFont()->GetStringWidth("abc", 0), 0);
    _tFRECT box{1, 2, 3, 4}, advance{5, 6, 7, 8};
    dc.GetStringBoundingBoxes("abc", box, advance);
    EXPECT_FLOAT_EQ(box.left, 1);
    EXPECT_FLOAT_EQ(advance.bottom, 8);

    // Nothing draws without a face or without a font, and nothing breaks.
    dc.DrawTextInRectCentre(CRect(0, 0, 100, 40), "abc", true);
    dc.SetFont(static_cast<IDirectFBFont*>(nullptr));
    dc.DrawString("abc", CPoint(10, 10), 1);
    EXPECT_TRUE(FindInk().Empty());
    holder.DestroyFont();
    EXPECT_EQ(holder.GetFont(), nullptr);
    holder.DestroyFont();
}

// A font file that cannot be opened leaves the holder without a face, in every glyph kind, and
// text drawn with it draws nothing.
TEST_F(TextTest, MissingFontFileLeavesNoFace)
{
    const uint8_t saved[3] = {g_DebugFlags.bUseFontPixMap, g_DebugFlags.bUseFontTextMap, g_DebugFlags.bUseFontBitMap};
    const uint8_t kinds[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& kind : kinds)
    {
        g_DebugFlags.bUseFontPixMap = kind[0];
        g_DebugFlags.bUseFontTextMap = kind[1];
        g_DebugFlags.bUseFontBitMap = kind[2];
        CFont font;
        font.GetFont()->Create(const_cast<char*>("/nonexistent/NoSuchFont.ttf"), 12);
        EXPECT_EQ(font.GetFont()->m_pFont, nullptr);
        CDC dc(nullptr);
        dc.SetFont(&font);
        dc.DrawTextInRectCentre(CRect(0, 0, 100, 40), "abc", true);
        EXPECT_TRUE(FindInk().Empty());
    }
    g_DebugFlags.bUseFontPixMap = saved[0];
    g_DebugFlags.bUseFontTextMap = saved[1];
    g_DebugFlags.bUseFontBitMap = saved[2];
}

TEST_F(TextTest, MeasuresComeFromTheFace)
{
    auto font = MakeFont(24);
    ASSERT_NE(font->GetFont()->m_pFont, nullptr);
    CDC dc(nullptr);
    dc.SetFont(font.get());
    FTFont* face = font->GetFont()->m_pFont;
    FTBBox b = face->BBox("Ab");
    EXPECT_EQ(font->GetFont()->GetStringWidth("Ab", 0), int(b.Upper().Xf() - b.Lower().Xf()));
    EXPECT_EQ(dc.GetTextWidth("Ab"), int(face->Advance("Ab")));
    EXPECT_FLOAT_EQ(dc.GetLineHeight(), face->LineHeight());
    FTBBox gh = face->BBox("gh");
    EXPECT_EQ(dc.GetCurrentFontHeight(), int(2 * (gh.Upper().Yf() - gh.Lower().Yf())));
    EXPECT_GT(dc.GetCurrentFontHeight(), 24);
}

TEST_F(TextTest, EachPlacementPutsTheInkWhereItsFormulaSays)
{
    auto font = MakeFont(24);
    CDC dc(nullptr);
    dc.SetFont(font.get());
    dc.SetTextColour(255, 255, 255, 255);
    FTFont* face = font->GetFont()->m_pFont;
    const std::string text = "Ab";
    _tFRECT box{}, advance{};
    dc.GetStringBoundingBoxes(text, box, advance);
    const float w = box.right - box.left;
    const float ink = box.top - box.bottom;
    const float lineHeight = face->LineHeight();

    struct Case
    {
        const char* name;
        std::function<void()> draw;
        int x, y;
    };
    const CRect rect(300, 200, 420, 240);
    const CPoint c = rect.CenterPoint();
    const int A = int(face->Ascender()), D = int(face->Descender()), G = A - D, h = rect.Height();
    const int descY = int(double(rect.bottom) - ((double(h - G) * 0.5) - double(h) * D / G) + 0.5);
    const std::vector<Case> cases = {
        {"DrawStringAtPoint", [&] { dc.DrawStringAtPoint(text, CPoint(100, 100)); }, 100, 100},
        {"DrawString left", [&] { dc.DrawString(text, CPoint(100, 100), 1); }, 100, 100 + int(lineHeight) / 2 - 1},
        {"DrawString centre", [&] { dc.DrawString(text, CPoint(200, 50), 2); }, int(200 - w / 2),
         50 + int(lineHeight) / 2 - 1},
        {"DrawString right", [&] { dc.DrawString(text, CPoint(200, 50), 3); }, int(200 - w),
         50 + int(lineHeight) / 2 - 1},
        {"DrawStringCentredAtPoint", [&] { dc.DrawStringCentredAtPoint(text, CPoint(500, 400), false); },
         int(500 - w / 2), 400 + int(ink) / 4},
        {"DrawTextInRectCentre", [&] { dc.DrawTextInRectCentre(rect, text, false); }, int(c.x - w / 2),
         c.y + int(ink) / 4},
        {"DrawTextInRectTopVCentre", [&] { dc.DrawTextInRectTopVCentre(rect, text); }, c.x,
         int(rect.top + ink / 2 + 2)},
        {"DrawTextInRectLeft", [&] { dc.DrawTextInRectLeft(rect, text, false); }, rect.left,
         int(c.y + lineHeight / 2)},
        {"DrawTextInRectRight", [&] { dc.DrawTextInRectRight(rect, text, true); }, int(rect.right - w),
         rect.top + int(lineHeight)},
        {"DrawTextInRectLeftDescender", [&] { dc.DrawTextInRectLeftDescender(rect, text, false); }, rect.left, descY},
        {"DrawTextInRectCentreDescender", [&] { dc.DrawTextInRectCentreDescender(rect, text, false); },
         int(c.x - w / 2), descY},
        {"DrawTextInRectRightDescender", [&] { dc.DrawTextInRectRightDescender(rect, text); }, int(rect.left - w),
         int(c.y + ink / 2)},
        {"DrawTextInRectRightDescenderJusify", [&] { dc.DrawTextInRectRightDescenderJusify(rect, text); },
         int(rect.right - w), int(c.y + ink / 2)},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        ClearFrame(0, 0, 0);
        k.draw();
        ExpectInkWithinAPixel(InkAt(dc, text, k.x, k.y), FindInk());
    }

    // Right-aligned text ends at its point; the right-descender text ends at the rectangle's left edge.
    ClearFrame(0, 0, 0);
    dc.DrawString(text, CPoint(200, 50), 3);
    EXPECT_NEAR(FindInk().right + 1, 200 + box.left, 1.5);
    ClearFrame(0, 0, 0);
    dc.DrawTextInRectRightDescender(CRect(100, 0, 160, 20), text);
    EXPECT_NEAR(FindInk().right + 1, 100 + box.left, 1.5);
}

TEST_F(TextTest, TextTakesTheContextColourAndAlphaOnlyWhenAsked)
{
    auto font = MakeFont(32);
    CDC dc(nullptr);
    dc.SetFont(font.get());
    dc.SetFontColour(255, 0, 0, 255);
    EXPECT_EQ(dc.GetFontColour(), 0xFF0000FFul);
    dc.SetFontColour(0x80FF0000ul);  // blue at half alpha
    ClearFrame(0, 0, 0);
    dc.DrawTextInRectLeft(CRect(100, 100, 300, 140), "H", false);
    EXPECT_GT(CountPixels(90, 80, 200, 160, [](const Rgba& c) { return c.b > 250 && c.r == 0; }), 20);
    ClearFrame(0, 0, 0);
    dc.DrawTextInRectLeft(CRect(100, 100, 300, 140), "H", true);
    EXPECT_EQ(CountPixels(90, 80, 200, 160, [](const Rgba& c) { return c.b > 140; }), 0);
    EXPECT_GT(CountPixels(90, 80, 200, 160, [](const Rgba& c) { return c.b > 100 && c.b < 140; }), 20);
}

TEST_F(TextTest, EmptyTextDrawsNothingAndTouchesNoState)
{
    auto font = MakeFont(16);
    CDC dc(nullptr);
    dc.SetFont(font.get());
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    dc.DrawTextInRectCentre(CRect(0, 0, 100, 40), "", true);
    dc.DrawString("", CPoint(5, 5), 3);
    EXPECT_TRUE(FindInk(0).Empty());
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), depth);
    GLint after = 0;
    glGetIntegerv(GL_MATRIX_MODE, &after);
    EXPECT_EQ(after, mode);

    // Drawing text leaves the depth test and matrices as they were, too.
    float before[16], now[16];
    glGetFloatv(GL_PROJECTION_MATRIX, before);
    dc.DrawString("Text", CPoint(50, 50), 1);
    glGetFloatv(GL_PROJECTION_MATRIX, now);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), depth);
    EXPECT_EQ(std::vector<float>(before, before + 16), std::vector<float>(now, now + 16));
    EXPECT_FALSE(FindInk().Empty());
}

TEST_F(TextTest, AllThreeGlyphKindsDrawAtTheSamePlace)
{
    struct Kind
    {
        const char* name;
        uint8_t pixmap, texture, bitmap;
    };
    const Kind kinds[] = {{"texture", 0, 1, 0}, {"pixmap", 1, 0, 0}, {"bitmap", 0, 0, 1}};
    std::vector<InkBox> boxes;
    for (const Kind& k : kinds)
    {
        SCOPED_TRACE(k.name);
        g_DebugFlags.bUseFontPixMap = k.pixmap;
        g_DebugFlags.bUseFontTextMap = k.texture;
        g_DebugFlags.bUseFontBitMap = k.bitmap;
        auto font = MakeFont(20);
        ASSERT_NE(font->GetFont()->m_pFont, nullptr);
        CDC dc(nullptr);
        dc.SetFont(font.get());
        ClearFrame(0, 0, 0);
        dc.DrawStringAtPoint("Peltoset", CPoint(400, 300));
        boxes.push_back(FindInk());
        ASSERT_FALSE(boxes.back().Empty());
    }
    for (size_t i = 1; i < boxes.size(); ++i)
    {
        EXPECT_NEAR(boxes[i].left, boxes[0].left, 2) << kinds[i].name;
        EXPECT_NEAR(boxes[i].right, boxes[0].right, 2) << kinds[i].name;
        EXPECT_NEAR(boxes[i].top, boxes[0].top, 2) << kinds[i].name;
        EXPECT_NEAR(boxes[i].bottom, boxes[0].bottom, 2) << kinds[i].name;
    }
}
