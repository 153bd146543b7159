#include "TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace
{

// One FreeType library and face, released together.
class CFace
{
public:
    explicit CFace(const std::string& strFontFile)
    {
        if (FT_Init_FreeType(&m_library) != 0)
        {
            throw std::runtime_error("FreeType cannot start");
        }
        if (FT_New_Face(m_library, strFontFile.c_str(), 0, &m_face) != 0)
        {
            FT_Done_FreeType(m_library);
            throw std::runtime_error("cannot load font " + strFontFile);
        }
    }
    ~CFace()
    {
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    CFace(const CFace&) = delete;
    CFace& operator=(const CFace&) = delete;

    FT_Face Get() const { return m_face; }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

}  // namespace

bool DecodeUTF8(const std::string& strText, std::vector<char32_t>& vecCodePoints)
{
    vecCodePoints.clear();
    size_t n = 0;
    while (n < strText.size())
    {
        const auto uLead = static_cast<unsigned char>(strText[n]);
        int nTrail = 0;
        char32_t cp = 0;
        char32_t cpMin = 0;
        if (uLead < 0x80)
        {
            cp = uLead;
        }
        else if ((uLead & 0xE0) == 0xC0)
        {
            cp = uLead & 0x1F;
            nTrail = 1;
            cpMin = 0x80;
        }
        else if ((uLead & 0xF0) == 0xE0)
        {
            cp = uLead & 0x0F;
            nTrail = 2;
            cpMin = 0x800;
        }
        else if ((uLead & 0xF8) == 0xF0)
        {
            cp = uLead & 0x07;
            nTrail = 3;
            cpMin = 0x10000;
        }
        else
        {
            return false;
        }
        if (n + static_cast<size_t>(nTrail) >= strText.size())
        {
            return false;
        }
        for (int i = 1; i <= nTrail; ++i)
        {
            const auto uTrail = static_cast<unsigned char>(strText[n + i]);
            if ((uTrail & 0xC0) != 0x80)
            {
                return false;
            }
            cp = (cp << 6) | (uTrail & 0x3F);
        }
        if (cp < cpMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        {
            return false;
        }
        vecCodePoints.push_back(cp);
        n += 1 + nTrail;
    }
    return true;
}

std::string ResolveFontFile(const std::string& strDataDir, const std::string& strRelativePath)
{
    return strDataDir + "/" + strRelativePath;
}

std::vector<char32_t> MissingGlyphs(const std::string& strFontFile, const std::string& strText)
{
    CFace face(strFontFile);
    std::vector<char32_t> vecCodePoints;
    if (!DecodeUTF8(strText, vecCodePoints))
    {
        throw std::runtime_error("text is not UTF-8");
    }
    std::vector<char32_t> vecMissing;
    for (char32_t cp : vecCodePoints)
    {
        if (FT_Get_Char_Index(face.Get(), cp) == 0)
        {
            vecMissing.push_back(cp);
        }
    }
    return vecMissing;
}

CTextRaster::CTextRaster(int nWidth, int nHeight, uint32_t uBackground)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_vecRGBA(static_cast<size_t>(nWidth) * nHeight * 4)
{
    for (size_t n = 0; n < m_vecRGBA.size(); n += 4)
    {
        m_vecRGBA[n] = uBackground & 0xFF;
        m_vecRGBA[n + 1] = (uBackground >> 8) & 0xFF;
        m_vecRGBA[n + 2] = (uBackground >> 16) & 0xFF;
        m_vecRGBA[n + 3] = 0xFF;
    }
}

uint32_t CTextRaster::Pixel(int nX, int nY) const
{
    const size_t n = (static_cast<size_t>(nY) * m_nWidth + nX) * 4;
    return m_vecRGBA[n] | (m_vecRGBA[n + 1] << 8) | (m_vecRGBA[n + 2] << 16) | (static_cast<uint32_t>(m_vecRGBA[n + 3]) << 24);
}

int CTextRaster::DrawText(const std::string& strFontFile, int nSize, const std::string& strText, int nLeft,
                          int nBaseline, uint32_t uColour)
{
    CFace face(strFontFile);
    if (FT_Set_Char_Size(face.Get(), 0, static_cast<FT_F26Dot6>(nSize) * 64, 72, 72) != 0)
    {
        throw std::runtime_error("cannot size font " + strFontFile);
    }
    std::vector<char32_t> vecCodePoints;
    if (!DecodeUTF8(strText, vecCodePoints))
    {
        throw std::runtime_error("text is not UTF-8");
    }
    int nPen = nLeft;
    for (char32_t cp : vecCodePoints)
    {
        if (FT_Load_Char(face.Get(), cp, FT_LOAD_RENDER) != 0)
        {
            continue;
        }
        const FT_GlyphSlot slot = face.Get()->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned nRow = 0; nRow < bitmap.rows; ++nRow)
        {
            for (unsigned nCol = 0; nCol < bitmap.width; ++nCol)
            {
                const int nX = nPen + slot->bitmap_left + static_cast<int>(nCol);
                const int nY = nBaseline - slot->bitmap_top + static_cast<int>(nRow);
                if (nX < 0 || nY < 0 || nX >= m_nWidth || nY >= m_nHeight)
                {
                    continue;
                }
                unsigned uCoverage = 0;
                const unsigned char* pRow = bitmap.buffer + static_cast<ptrdiff_t>(nRow) * bitmap.pitch;
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                {
                    uCoverage = (pRow[nCol / 8] & (0x80 >> (nCol % 8))) ? 255 : 0;
                }
                else
                {
                    uCoverage = pRow[nCol];
                }
                uint8_t* pPixel = &m_vecRGBA[(static_cast<size_t>(nY) * m_nWidth + nX) * 4];
                for (int nChannel = 0; nChannel < 3; ++nChannel)
                {
                    const unsigned uFore = (uColour >> (8 * nChannel)) & 0xFF;
                    pPixel[nChannel] = static_cast<uint8_t>((uFore * uCoverage + pPixel[nChannel] * (255 - uCoverage)) / 255);
                }
            }
        }
        nPen += static_cast<int>(slot->advance.x >> 6);
    }
    return nPen;
}

bool CTextRaster::WritePNG(const std::string& strPath) const
{
    std::unique_ptr<FILE, int (*)(FILE*)> pFile(std::fopen(strPath.c_str(), "wb"), &std::fclose);
    if (!pFile)
    {
        return false;
    }
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (pPng == nullptr)
    {
        return false;
    }
    png_infop pInfo = png_create_info_struct(pPng);
    if (pInfo == nullptr || setjmp(png_jmpbuf(pPng)))
    {
        png_destroy_write_struct(&pPng, pInfo ? &pInfo : nullptr);
        return false;
    }
    png_init_io(pPng, pFile.get());
    png_set_IHDR(pPng, pInfo, static_cast<png_uint_32>(m_nWidth), static_cast<png_uint_32>(m_nHeight), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    for (int nY = 0; nY < m_nHeight; ++nY)
    {
        png_write_row(pPng, &m_vecRGBA[static_cast<size_t>(nY) * m_nWidth * 4]);
    }
    png_write_end(pPng, pInfo);
    png_destroy_write_struct(&pPng, &pInfo);
    return std::fflush(pFile.get()) == 0;
}
