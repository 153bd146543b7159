#include "DC.h"

#include "GLHeaders.h"
#include "GLStateGuard.h"
#include "RenderGlobals.h"

#include <FTGL/ftgl.h>

namespace
{
FTFont* FaceOf(IDirectFBFont* font) { return font ? font->m_pFont : nullptr; }
}  // namespace

void CDC::GetStringBoundingBoxes(const std::string& text, _tFRECT& box, _tFRECT& advanceBox)
{
    FTFont* face = FaceOf(m_pFont);
    if (!face)
        return;
    FTBBox b = face->BBox(text.c_str());
    _tFRECT r;
    r.left = b.Lower().Xf();
    r.top = b.Upper().Yf();
    r.right = b.Upper().Xf();
    r.bottom = b.Lower().Yf();
    box = r;
    advanceBox = r;
}

int CDC::GetTextWidth(const std::string& text)
{
    FTFont* face = FaceOf(m_pFont);
    return face ? int(face->Advance(text.c_str())) : 100;
}

int CDC::GetLogicalTextWidth(const std::string& text) { return GetTextWidth(text); }

float CDC::GetLineHeight()
{
    FTFont* face = FaceOf(m_pFont);
    return face ? face->LineHeight() : 20.f;
}

int CDC::GetCurrentFontHeight()
{
    FTFont* face = FaceOf(m_pFont);
    if (!face)
        return 20;
    FTBBox b = face->BBox("gh");
    return int(2.f * (b.Upper().Yf() - b.Lower().Yf()));
}

float CDC::InkWidth(const std::string& text, float* inkHeight)
{
    _tFRECT box{0.f, 0.f, 0.f, 0.f};
    _tFRECT advance{0.f, 0.f, 0.f, 0.f};
    GetStringBoundingBoxes(text, box, advance);
    if (inkHeight)
        *inkHeight = box.top - box.bottom;
    return box.right - box.left;
}

void CDC::TextColour(bool withAlpha) const
{
    const GLubyte r = GLubyte(m_nTextColour), g = GLubyte(m_nTextColour >> 8), b = GLubyte(m_nTextColour >> 16);
    if (withAlpha)
        glColor4ub(r, g, b, GLubyte(m_nTextColour >> 24));
    else
        glColor4ub(r, g, b, 255);
}

void CDC::DrawTextAt(const std::string& text, int x, int y, bool withAlpha)
{
    TextColour(withAlpha);
    RenderOGLString(FaceOf(m_pFont), text, x, y, false, false);
}

void CDC::RenderOGLString(FTFont* font, const std::string& text, int x, int y, bool, bool)
{
    if (text.empty())
        return;
    const tRenderScreenState& screen = RenderScreenState();
    const int W = screen.nVisibleWidth > 0 ? screen.nVisibleWidth : 1;
    const int H = screen.nVisibleHeight;
    const double m = W > H ? W : H;
    const double aspect = double(H) / double(W);
    GLCapability depth(GL_DEPTH_TEST, false);
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-m / 2, m / 2, -aspect * m / 2, aspect * m / 2, -100000, 100000);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const int xr = x - W / 2;
    const int yr = H / 2 - y;
    if (g_DebugFlags.bUseFontTextMap)
        glTranslatef(float(xr), float(yr), 0.f);
    else
        glRasterPos2i(xr, yr);
    if (font)
        font->Render(text.c_str());
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GLenum(mode));
}

void CDC::DrawStringAtPoint(const std::string& text, const CPoint& p)
{
    if (!m_pFont)
        return;
    DrawTextAt(text, p.x, p.y, true);
}

void CDC::DrawString(const std::string& text, const CPoint& p, int align)
{
    if (!m_pFont)
        return;
    const float w = InkWidth(text, nullptr);
    int x = p.x;
    if (align == 2)
        x = int(float(p.x) - w / 2);
    else if (align == 3)
        x = int(float(p.x) - w);
    const int half = FaceOf(m_pFont) ? int(GetLineHeight()) / 2 - 1 : 9;
    DrawTextAt(text, x, p.y + half, false);
}

void CDC::DrawStringCentredAtPoint(const std::string& text, const CPoint& p, bool)
{
    StringDirectRender(text, p);
}

void CDC::StringDirectRender(const std::string& text, const CPoint& p)
{
    if (!m_pFont)
        return;
    float ink = 0.f;
    const float w = InkWidth(text, &ink);
    DrawTextAt(text, int(float(p.x) - w / 2), p.y + int(ink) / 4, false);
}

void CDC::DrawTextInRectCentre(const CRect& rect, const std::string& text, bool alpha)
{
    if (!m_pFont)
        return;
    float ink = 0.f;
    const float w = InkWidth(text, &ink);
    const CPoint c = rect.CenterPoint();
    DrawTextAt(text, int(float(c.x) - w / 2), c.y + int(ink) / 4, alpha);
}

void CDC::DrawTextInRectTopVCentre(const CRect& rect, const std::string& text)
{
    if (!m_pFont)
        return;
    float ink = 0.f;
    InkWidth(text, &ink);
    const CPoint c = rect.CenterPoint();
    DrawTextAt(text, c.x, int(float(rect.top) + ink / 2 + 2), false);
}

void CDC::DrawTextInRectLeft(const CRect& rect, const std::string& text, bool alpha)
{
    if (!m_pFont)
        return;
    const CPoint c = rect.CenterPoint();
    const float half = FaceOf(m_pFont) ? GetLineHeight() / 2 : 10.f;
    DrawTextAt(text, rect.left, int(float(c.y) + half), alpha);
}

void CDC::DrawTextInRectRight(const CRect& rect, const std::string& text, bool alpha)
{
    if (!m_pFont)
        return;
    const float w = InkWidth(text, nullptr);
    DrawTextAt(text, int(float(rect.right) - w), rect.top + int(GetLineHeight()), alpha);
}

namespace
{
int DescenderBaseline(FTFont* face, const CRect& rect)
{
    const int A = int(face->Ascender());
    const int D = int(face->Descender());
    const int G = A - D;
    const int h = rect.Height();
    if (G == 0)
        return rect.bottom;
    return int(double(rect.bottom) - ((double(h - G) * 0.5) - double(h) * double(D) / double(G)) + 0.5);
}
}  // namespace

void CDC::DrawTextInRectLeftDescender(const CRect& rect, const std::string& text, bool alpha)
{
    FTFont* face = FaceOf(m_pFont);
    if (!face)
        return;
    DrawTextAt(text, rect.left, DescenderBaseline(face, rect), alpha);
}

void CDC::DrawTextInRectCentreDescender(const CRect& rect, const std::string& text, bool alpha)
{
    FTFont* face = FaceOf(m_pFont);
    if (!face)
        return;
    const float w = InkWidth(text, nullptr);
    const CPoint c = rect.CenterPoint();
    DrawTextAt(text, int(float(c.x) - w / 2), DescenderBaseline(face, rect), alpha);
}

void CDC::DrawTextInRectRightDescender(const CRect& rect, const std::string& text)
{
    if (!m_pFont)
        return;
    float ink = 0.f;
    const float w = InkWidth(text, &ink);
    const CPoint c = rect.CenterPoint();
    DrawTextAt(text, int(float(rect.left) - w), int(float(c.y) + ink / 2), false);
}

void CDC::DrawTextInRectRightDescenderJusify(const CRect& rect, const std::string& text)
{
    if (!m_pFont)
        return;
    float ink = 0.f;
    const float w = InkWidth(text, &ink);
    const CPoint c = rect.CenterPoint();
    DrawTextAt(text, int(float(rect.right) - w), int(float(c.y) + ink / 2), false);
}
