#include "DC.h"

#include "GLHeaders.h"
#include "GLStateGuard.h"
#include "RenderGlobals.h"
#include "Shaders.h"

#include <cmath>

namespace
{
DFBImage* ImageFromID(int id)
{
    IRenderResourceProvider* provider = GetRenderResourceProvider();
    return provider ? provider->GetImageFromID(id) : nullptr;
}

CRect ImageBounds(int id)
{
    IRenderResourceProvider* provider = GetRenderResourceProvider();
    return provider ? provider->GetImageBounds(id) : CRect(0, 0, 0, 0);
}

// The immediate-mode blits may run through one of the pipeline programs.
// Returns true when a program was selected.
bool SelectPipelineProgram()
{
    if (g_DebugFlags.bReplacePipeline)
    {
        glUseProgram(g_ProgramPipeline);
        return true;
    }
    if (g_DebugFlags.bHash)
    {
        glUseProgram(g_ProgramPipelineAlpha);
        return true;
    }
    return false;
}

bool UseVertexBuffers(const DFBImage* image)
{
    return g_bVBOSupported && g_DebugFlags.bUseVBO && image->GetVertexBuffer() && image->GetIndexBuffer();
}

// Draws the image's centred quad from its vertex and index buffers.
void DrawImageBuffers(const DFBImage* image)
{
    GLint oldArray = 0;
    GLint oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    glBindBuffer(GL_ARRAY_BUFFER, image->GetVertexBuffer());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, image->GetIndexBuffer());
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 20, reinterpret_cast<const void*>(0));
    glVertexPointer(3, GL_FLOAT, 20, reinterpret_cast<const void*>(8));
    glDrawElements(GL_QUADS, 4, GL_UNSIGNED_INT, reinterpret_cast<const void*>(0));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(oldElements));
}

void TexturedQuad(float s0, float s1, float t0, float t1, float w, float h)
{
    // Local origin at the lower-left screen corner of the quad (y down, so the
    // upper edge is at -h).
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(0.f, 0.f);
    glTexCoord2f(s0, t1);
    glVertex2f(0.f, -h);
    glTexCoord2f(s1, t1);
    glVertex2f(w, -h);
    glTexCoord2f(s1, t0);
    glVertex2f(w, 0.f);
    glEnd();
}

// The whole texture on a quad centred on the local origin, half-width hw and half-height hh.
void CentredTexturedQuad(float hw, float hh)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0.f, 0.f);
    glVertex2f(-hw, hh);
    glTexCoord2f(0.f, 1.f);
    glVertex2f(-hw, -hh);
    glTexCoord2f(1.f, 1.f);
    glVertex2f(hw, -hh);
    glTexCoord2f(1.f, 0.f);
    glVertex2f(hw, hh);
    glEnd();
}

// Blink state of the button glow: the step runs 2, 4, 8, 0, 2, ... each time
// the pulse rises through 0.3.
unsigned char g_nGlowBlinkStep = 0;
float g_fGlowPreviousLevel = 0.f;
}  // namespace

void ResetGlowBlinkStateForTests()
{
    g_nGlowBlinkStep = 0;
    g_fGlowPreviousLevel = 0.f;
}

CDC::CDC(DFBImage* surface) : m_pSurface(surface), m_pixf(m_rbuf), m_rb(m_pixf), m_ren(m_rb)
{
    m_rb.clip_box(1, 1, 0, 0);
}

void CDC::SetFontColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    m_nTextColour = uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}

void CDC::SetTextColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    SetFontColour(r, g, b, a);
}

int CDC::Blit(DFBImage* image, int x, int y)
{
    if (g_DebugFlags.bBlits)
    {
        GLCapability blend(GL_BLEND, false);
        VBOBlit(image, x, y);
    }
    return 1;
}

int CDC::VBOBlit(DFBImage* image, int x, int y)
{
    if (!image)
        return 1;
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, true);
    GLModelViewGuard matrix;
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    if (UseVertexBuffers(image))
    {
        glTranslatef(float(x + w / 2), float(y + h / 2), 0.f);
        glColor4f(1, 1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, image->GetTexture());
        DrawImageBuffers(image);
        return 1;
    }
    GLProgramGuard program;
    SelectPipelineProgram();
    glTranslatef(float(x), float(y + h), 0.f);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, image->GetTexture());
    TexturedQuad(0.f, 1.f, 0.f, 1.f, float(w), float(h));
    return 1;
}

int CDC::AlphaBlend(DFBImage* image, int x, int y)
{
    if (g_DebugFlags.bAlphaBlit)
    {
        GLCapability blend(GL_BLEND, true);
        GLBlendFuncGuard func;
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        VBOBlit(image, x, y);
    }
    return 1;
}

int CDC::SubRectBlit(DFBImage* image, const CRect& src, int x, int y, bool blend, float opacity)
{
    if (!image || image->GetWidth() <= 0 || image->GetHeight() <= 0)
        return 1;
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, true);
    GLCapability blending(GL_BLEND, blend);
    GLBlendFuncGuard func;
    if (blend)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLModelViewGuard matrix;
    const float W = float(image->GetWidth());
    const float H = float(image->GetHeight());
    const float sw = float(src.Width());
    const float sh = float(src.Height());
    glTranslatef(float(x), float(y) + sh, 0.f);
    glColor4f(1, 1, 1, opacity);
    glBindTexture(GL_TEXTURE_2D, image->GetTexture());
    TexturedQuad(float(src.left) / W, float(src.right) / W, 1.f - float(src.bottom) / H, 1.f - float(src.top) / H,
                 sw, sh);
    return 1;
}

int CDC::Blit(DFBImage* image, const CRect& src, int x, int y) { return SubRectBlit(image, src, x, y, false, 1.f); }

int CDC::AlphaBlend(DFBImage* image, const CRect& src, int x, int y)
{
    return SubRectBlit(image, src, x, y, true, 1.f);
}

int CDC::BlitWithOpacity(DFBImage* image, const CRect& src, int x, int y, float opacity)
{
    return SubRectBlit(image, src, x, y, false, opacity);
}

int CDC::AlphaBlendWithOpacity(DFBImage* image, const CRect& src, int x, int y, float opacity)
{
    return SubRectBlit(image, src, x, y, true, opacity);
}

int CDC::VBOBlitWithRotation(DFBImage* image, int x, int y, float degrees)
{
    if (!image)
        return 1;
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, true);
    GLModelViewGuard matrix;
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    glTranslatef(float(x + w / 2), float(y + h / 2), 0.f);
    glRotatef(degrees, 0.f, 0.f, 1.f);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, image->GetTexture());
    if (UseVertexBuffers(image))
    {
        DrawImageBuffers(image);
        return 1;
    }
    GLProgramGuard program;
    SelectPipelineProgram();
    const float hw = std::ceil(float(w) * 0.5f);
    const float hh = std::ceil(float(h) * 0.5f);
    CentredTexturedQuad(hw, hh);
    return 1;
}

int CDC::VBOBlitFilmStrip(DFBImage* image, int frame, int frames, bool horizontal, int x, int y)
{
    if (!image || frames <= 0)
        return 0;
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, true);
    GLModelViewGuard matrix;
    GLProgramGuard program;
    SelectPipelineProgram();
    const float f0 = float(frame) / float(frames);
    const float f1 = float(frame + 1) / float(frames);
    glTranslatef(float(x), float(y + image->GetHeight()), 0.f);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, image->GetTexture());
    if (horizontal)
        TexturedQuad(f0, f1, 0.f, 1.f, float(image->GetWidth()), float(image->GetHeight()));
    else
        TexturedQuad(0.f, 1.f, f0, f1, float(image->GetWidth()), float(image->GetHeight()));
    return 0;
}

int CDC::AlphaBlendTest(DFBImage* image, int x, int y)
{
    if (!image)
        return 1;
    GLAlphaBlendState state(true);
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    const float hw = std::ceil(float(w) * 0.5f);
    const float hh = std::ceil(float(h) * 0.5f);
    glTranslatef(float(x + w / 2), float(y + h / 2), 0.f);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, image->GetTexture());
    CentredTexturedQuad(hw, hh);
    return 1;
}

// ---- frames, rectangles and lines -------------------------------------------

int CDC::DrawInternalFrame(const CRect& rect, bool fill, const int ids[9])
{
    // ids: top-left, top-right, bottom-left, bottom-right, top, left, bottom, right, fill
    DFBImage* tl = ImageFromID(ids[0]);
    DFBImage* tr = ImageFromID(ids[1]);
    DFBImage* bl = ImageFromID(ids[2]);
    DFBImage* br = ImageFromID(ids[3]);
    DFBImage* top = ImageFromID(ids[4]);
    DFBImage* left = ImageFromID(ids[5]);
    DFBImage* bottom = ImageFromID(ids[6]);
    DFBImage* right = ImageFromID(ids[7]);
    DFBImage* fillImage = ImageFromID(ids[8]);
    if (!tl || !tr || !bl || !br || !top || !left || !bottom || !right || !fillImage)
        return 1;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int w = rect.Width();
    const int h = rect.Height();

    AlphaBlend(tl, l, t);
    AlphaBlend(tr, r - tr->GetWidth(), t);
    AlphaBlend(bl, l, b - bl->GetHeight());
    AlphaBlend(br, r - br->GetWidth(), b - br->GetHeight());

    CRect inner(l + tl->GetWidth(), t + tl->GetHeight(), r - tr->GetWidth(), b - br->GetHeight());
    if (fill && !inner.IsRectEmpty())
    {
        const int ox = int(std::ceil(double(fillImage->GetWidth() / 2 - inner.Width() / 2)));
        const int oy = int(std::ceil(double(fillImage->GetHeight() / 2 - inner.Height() / 2)));
        Blit(fillImage, CRect(ox, oy, ox + inner.Width(), oy + inner.Height()), inner.left, inner.top);
    }
    if (w < top->GetWidth())
        AlphaBlend(top, CRect(0, 0, w - tl->GetWidth() - br->GetWidth(), top->GetHeight()), l + tl->GetWidth(), t);
    if (h < left->GetHeight())
    {
        const int oy = int(std::ceil(double(left->GetHeight() / 2 - inner.Height() / 2)));
        AlphaBlend(left, CRect(0, oy, left->GetWidth(), oy + inner.Height()), l, t + tl->GetHeight());
    }
    if (h < right->GetHeight())
    {
        const int oy = int(std::ceil(double(right->GetHeight() / 2 - inner.Height() / 2)));
        AlphaBlend(right, CRect(0, oy, right->GetWidth(), oy + inner.Height()), r - right->GetWidth(),
                   t + tr->GetHeight());
    }
    if (w < bottom->GetWidth())
        AlphaBlend(bottom, CRect(0, 0, w - bl->GetWidth() - br->GetWidth(), bottom->GetHeight()),
                   l + bl->GetWidth(), b - bottom->GetHeight());
    return 1;
}

int CDC::DrawGenericInternalBitmapRect(const CRect& rect, bool fill, unsigned char, unsigned char, unsigned char,
                                       unsigned char)
{
    static const int ids[9] = {5950, 5948, 5949, 5947, 5951, 5952, 5953, 5954, 5963};
    return DrawInternalFrame(rect, fill, ids);
}

int CDC::DrawGenericInternalBitmapRectDOWN(const CRect& rect, bool fill, unsigned char, unsigned char,
                                           unsigned char, unsigned char)
{
    static const int ids[9] = {5958, 5956, 5957, 5955, 5959, 5960, 5961, 5962, 5964};
    return DrawInternalFrame(rect, fill, ids);
}

int CDC::DrawGenericExternalBitmapRect(const CRect& rect)
{
    DFBImage* br = ImageFromID(4);
    DFBImage* tr = ImageFromID(5);
    DFBImage* bl = ImageFromID(6);
    DFBImage* tl = ImageFromID(7);
    DFBImage* top = ImageFromID(8);
    DFBImage* left = ImageFromID(9);
    DFBImage* bottom = ImageFromID(10);
    DFBImage* right = ImageFromID(11);
    if (!br || !tr || !bl || !tl || !top || !left || !bottom || !right)
        return 1;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int w = rect.Width();
    const int h = rect.Height();
    AlphaBlend(br, r, b);
    AlphaBlend(tr, r, t - tr->GetHeight());
    AlphaBlend(bl, l - tr->GetWidth(), b);
    AlphaBlend(tl, l - tr->GetWidth(), t - tr->GetHeight());
    if (w < top->GetWidth())
        AlphaBlend(top, CRect(0, 0, w, top->GetHeight()), l, t - top->GetHeight());
    if (h < left->GetHeight())
        AlphaBlend(left, CRect(0, 0, left->GetWidth(), h), l - left->GetWidth(), t);
    if (h < right->GetHeight())
        AlphaBlend(right, CRect(0, 0, right->GetWidth(), h), r, t);
    if (w < bottom->GetWidth())
        AlphaBlend(bottom, CRect(0, 0, w, bottom->GetHeight()), l, b);
    return 1;
}

void CDC::DrawOutline(const CRect& rect)
{
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, false);
    glBegin(GL_LINES);
    glVertex2i(rect.left, rect.top);
    glVertex2i(rect.left, rect.bottom);
    glVertex2i(rect.left, rect.bottom);
    glVertex2i(rect.right, rect.bottom);
    glVertex2i(rect.right, rect.bottom);
    glVertex2i(rect.right, rect.top);
    glVertex2i(rect.right, rect.top);
    glVertex2i(rect.left, rect.top);
    glEnd();
}

int CDC::DrawRect(const CRect& rect)
{
    glColor3ub(GLubyte(m_nTextColour), GLubyte(m_nTextColour >> 8), GLubyte(m_nTextColour >> 16));
    DrawOutline(rect);
    return 1;
}

int CDC::DrawRectAlpha(const CRect& rect)
{
    glColor4ub(GLubyte(m_nTextColour), GLubyte(m_nTextColour >> 8), GLubyte(m_nTextColour >> 16),
               GLubyte(m_nTextColour >> 24));
    DrawOutline(rect);
    return 1;
}

int CDC::DrawRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    glColor4ub(r, g, b, a);
    DrawOutline(rect);
    return 0;
}

int CDC::XORSolidRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    GLCapability logic(GL_COLOR_LOGIC_OP, true);
    GLint oldOp = GL_COPY;
    glGetIntegerv(GL_LOGIC_OP_MODE, &oldOp);
    glLogicOp(GL_XOR);
    glColor4ub(r, g, b, a);
    DrawOutline(rect);
    glLogicOp(GLenum(oldOp));
    return 1;
}

namespace
{
void CentredQuad(const CRect& rect)
{
    const float hw = std::ceil(float(rect.Width()) * 0.5f);
    const float hh = std::ceil(float(rect.Height()) * 0.5f);
    glTranslatef(float(rect.left) + hw, float(rect.top) + hh, 0.f);
    glBegin(GL_QUADS);
    glVertex2f(-hw, -hh);
    glVertex2f(-hw, hh);
    glVertex2f(hw, hh);
    glVertex2f(hw, -hh);
    glEnd();
}
}  // namespace

int CDC::FillSolidRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char)
{
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, false);
    GLModelViewGuard matrix;
    glColor4ub(r, g, b, 255);
    CentredQuad(rect);
    return 1;
}

int CDC::DrawAlphaLitSolidRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b,
                               unsigned char a)
{
    GLAlphaBlendState state(false);
    glColor4ub(r, g, b, a);
    CentredQuad(rect);
    return 1;
}

int CDC::Drawline(const CPoint& p1, const CPoint& p2)
{
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, false);
    glBegin(GL_LINES);
    glVertex2i(p1.x, p1.y);
    glVertex2i(p2.x, p2.y);
    glEnd();
    return 1;
}

int CDC::Drawline(const CPoint& p1, const CPoint& p2, unsigned char r, unsigned char g, unsigned char b,
                  unsigned char a)
{
    glColor4ub(r, g, b, a);
    return Drawline(p1, p2);
}

// ---- clipping and memory transfer --------------------------------------------

void CDC::SetClippingRegion(const CRect& rect)
{
    if (rect.IsRectEmpty())
        return;
    const tRenderScreenState& screen = RenderScreenState();
    glScissor(rect.left - screen.nHorizontalScroll, screen.nVisibleHeight - rect.bottom - screen.nVerticalScroll,
              rect.Width(), rect.Height());
    glEnable(GL_SCISSOR_TEST);
}

void CDC::RestoreClippingRegion() { glDisable(GL_SCISSOR_TEST); }

// Both transfers address the same window area: the rectangle's rows from its
// bottom edge upward, so that a read followed by a write-back changes nothing.
void CDC::BlitMemoryToSurface(unsigned char* pixels, int, const CRect& rect)
{
    if (!pixels || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    GLCapability blend(GL_BLEND, false);
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, false);
    GLint oldAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const tRenderScreenState& screen = RenderScreenState();
    glWindowPos2i(rect.left - screen.nHorizontalScroll, screen.nVisibleHeight - rect.bottom - screen.nVerticalScroll);
    glDrawPixels(rect.Width(), rect.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
}

void CDC::BlitSurfaceToMemory(unsigned char* pixels, int, const CRect& rect)
{
    if (!pixels || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    GLCapability blend(GL_BLEND, false);
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, false);
    GLint oldAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const tRenderScreenState& screen = RenderScreenState();
    glReadPixels(rect.left - screen.nHorizontalScroll, screen.nVisibleHeight - rect.bottom - screen.nVerticalScroll,
                 rect.Width(), rect.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_PACK_ALIGNMENT, oldAlignment);
}

// ---- resource images -----------------------------------------------------------

int CDC::RenderPointer(CDC*, const CPoint& point, bool alternate, int baseId, int index)
{
    int id = baseId + index;
    if (alternate && baseId >= 129 && baseId <= 141)
        id = 135 + index;
    AlphaBlend(ImageFromID(id), point.x, point.y);
    return 1;
}

int CDC::RenderPointerWithRotation(CDC*, const CPoint& point, bool, float degrees, int imageId)
{
    if (g_DebugFlags.bAlphaBlit)
    {
        GLCapability blend(GL_BLEND, true);
        GLBlendFuncGuard func;
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        VBOBlitWithRotation(ImageFromID(imageId), point.x, point.y, degrees);
    }
    return 1;
}

int CDC::RenderPointerWithStrip(CDC*, const CPoint& point, int frame, int frames, bool horizontal, int imageId)
{
    GLCapability blend(GL_BLEND, true);
    GLBlendFuncGuard func;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    VBOBlitFilmStrip(ImageFromID(imageId), frame, frames, horizontal, point.x, point.y);
    return 1;
}

int CDC::RenderVUBitmap(CDC*, const CPoint& point, int baseId, int index, bool blend)
{
    const int id = baseId + index;
    const CRect src = ImageBounds(id);
    if (blend)
        AlphaBlend(ImageFromID(id), src, point.x, point.y);
    else
        Blit(ImageFromID(id), src, point.x, point.y);
    return 1;
}

int CDC::RenderZevMeterBitmap(CDC*, const CPoint& point, int index, bool second)
{
    const int id = second ? index + 11275 : index + 11263;
    Blit(ImageFromID(id), ImageBounds(id), point.x, point.y);
    return 1;
}

int CDC::AlphaBleedButtonColourCentre(unsigned char r, unsigned char g, unsigned char b, unsigned char,
                                      const CPoint& centre, int imageId, int, unsigned long pattern)
{
    const float cr = r / 255.f, cg = g / 255.f, cb = b / 255.f;
    GLProgramGuard program;
    if (g_DebugFlags.bEnableGlow && pattern != 0)
    {
        glUseProgram(g_ProgramGlow);
        glUniform4f(loc_Glow, cr, cg, cb, 1.f);
        const float l = float(std::sin(RenderElapsedMilliseconds() / 1000.0) + 0.5);
        float time = l;
        if ((pattern & 0xFFFFFFFFul) != 0xFFFFFFFFul)
        {
            if (g_fGlowPreviousLevel < 0.3f && l > 0.3f)
            {
                if (g_nGlowBlinkStep == 0)
                    g_nGlowBlinkStep = 1;
                g_nGlowBlinkStep = static_cast<unsigned char>(g_nGlowBlinkStep * 2);
                if (g_nGlowBlinkStep > 15)
                    g_nGlowBlinkStep = 0;
            }
            time = ((pattern >> 4) & g_nGlowBlinkStep) ? l : 0.3f;
            g_fGlowPreviousLevel = l;
        }
        glUniform1f(location_time_Glow, time);
    }
    DFBImage* image = ImageFromID(imageId);
    if (!image)
        return 1;
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, true);
    GLCapability blend(GL_BLEND, true);
    GLBlendFuncGuard func;
    GLModelViewGuard matrix;
    glBindTexture(GL_TEXTURE_2D, image->GetTexture());
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(cr, cg, cb, 1.f);
    glTranslatef(float(centre.x), float(centre.y), 0.f);
    const float hw = float(int(image->GetWidth() * 0.5));
    const float hh = float(int(image->GetHeight() * 0.5));
    CentredTexturedQuad(hw, hh);
    return 1;
}
