// DirectFB-style font objects over FTGL: one TrueType face at one pixel size,
// in the glyph technique chosen by the renderer switches.
#pragma once

#include <string>

class FTFont;
struct IDirectFB;
struct DFBFontDescription
{
};

// A text box in font units with y up: left = lower-left x, top = upper-right y,
// right = upper-right x, bottom = lower-left y.
struct _tFRECT
{
    float left;
    float top;
    float right;
    float bottom;
};

class IDirectFBFont
{
public:
    IDirectFBFont() = default;
    IDirectFBFont(const IDirectFBFont&) = delete;
    IDirectFBFont& operator=(const IDirectFBFont&) = delete;

    // Loads the face as a pixmap, texture or bitmap font (by the switches),
    // at `size` pixels (72 dpi), with display lists as the switches say.
    void Create(char* path, int size);
    int GetStringWidth(const char* text, int) const;

    FTFont* m_pFont = nullptr;  // owned through CFont
};

class CFont
{
public:
    CFont();
    virtual ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    void CreateFont(IDirectFB*, const std::string&, DFBFontDescription&) {}
    void DestroyFont();
    IDirectFBFont* GetFont() { return m_pFont; }

private:
    IDirectFBFont* m_pFont;
};
