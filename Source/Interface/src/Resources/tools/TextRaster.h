#pragma once

// Plain FreeType text rasterising for the language sample and the glyph-coverage checks: draws UTF-8
// text with one font file into an RGBA picture and writes it as PNG, without the GL drawing layer.

#include <cstdint>
#include <string>
#include <vector>

// Decodes UTF-8; returns false (and the code points so far) at the first malformed sequence.
bool DecodeUTF8(const std::string& strText, std::vector<char32_t>& vecCodePoints);

// The file of a font path as the string table gives it, which is relative to the data folder.
std::string ResolveFontFile(const std::string& strDataDir, const std::string& strRelativePath);

// The code points of the text that the font file has no glyph for. Throws std::runtime_error when the
// file cannot be opened as a font or the text is not UTF-8.
std::vector<char32_t> MissingGlyphs(const std::string& strFontFile, const std::string& strText);

class CTextRaster
{
public:
    CTextRaster(int nWidth, int nHeight, uint32_t uBackground);

    // Draws the text with its baseline at nBaseline, starting at nLeft; returns the pen position after
    // the text. Glyphs are placed in stored order at 72 dots per inch. Throws std::runtime_error when
    // the font cannot be loaded.
    int DrawText(const std::string& strFontFile, int nSize, const std::string& strText, int nLeft, int nBaseline,
                 uint32_t uColour);

    // Writes the picture as an 8-bit RGBA PNG with every pixel opaque; false on failure.
    bool WritePNG(const std::string& strPath) const;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Colour word of a pixel: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
    uint32_t Pixel(int nX, int nY) const;

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<uint8_t> m_vecRGBA;
};
