#include "DirectFBFont.h"

#include "RenderGlobals.h"

#include <FTGL/ftgl.h>

void IDirectFBFont::Create(char* path, int size)
{
    FTFont* font = nullptr;
    if (g_DebugFlags.bUseFontPixMap)
        font = new FTGLPixmapFont(path);
    else if (g_DebugFlags.bUseFontTextMap || !g_DebugFlags.bUseFontBitMap)
        font = new FTGLTextureFont(path);
    else
        font = new FTGLBitmapFont(path);
    // A face that did not open has no glyphs to size; it is dropped, and text drawn with this
    // font draws nothing, instead of the font library failing on the missing face.
    if (font->Error() != 0) {
        delete font;
        font = nullptr;
        delete m_pFont;
        m_pFont = nullptr;
        return;
    }
    font->FaceSize(unsigned(size), 72);
    font->UseDisplayList(g_DebugFlags.bCallLists != 0);
    delete m_pFont;
    m_pFont = font;
}

int IDirectFBFont::GetStringWidth(const char* text, int) const
{
    if (!m_pFont || !text)
        return 0;
    FTBBox box = m_pFont->BBox(text);
    return int(box.Upper().Xf() - box.Lower().Xf());
}

CFont::CFont() : m_pFont(new IDirectFBFont) {}

CFont::~CFont() { DestroyFont(); }

void CFont::DestroyFont()
{
    if (!m_pFont)
        return;
    delete m_pFont->m_pFont;
    m_pFont->m_pFont = nullptr;
    delete m_pFont;
    m_pFont = nullptr;
}
