// Every character of every language's texts must have a glyph in the font file that the table
// chooses for that language, so nothing is drawn as an empty box.

#include "StringTableFixture.h"
#include "TextRaster.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> FontFilesOf(const CUTF8StringTable& table, int nLanguage)
{
    std::set<std::string> setFiles;
    for (bool bBold : {false, true})
    {
        for (bool bItalic : {false, true})
        {
            setFiles.insert(ResolveFontFile(PELTOSET_DATA_DIR, table.CreateFontName(nLanguage, bBold, bItalic)));
        }
    }
    return {setFiles.begin(), setFiles.end()};
}

TEST(StringTableGlyphs, EveryTextHasGlyphsInItsLanguagesFont)
{
    const auto pTable = MakeFilledStringTable();
    for (int nLanguage = 0; nLanguage < kLanguageCount; ++nLanguage)
    {
        const bool bVera = std::string(pTable->CreateFontName(nLanguage, false, false)).find("Vera") != std::string::npos;
        for (const std::string& strFont : FontFilesOf(*pTable, nLanguage))
        {
            for (const auto& row : pTable->m_aTextMaps[nLanguage])
            {
                // The language menu names each language in its own script; Vera has Latin letters
                // only, so in the Vera languages those names cannot be drawn by the language's font.
                const bool bForeignScriptName = row.first >= 5801 && row.first <= 5807 && row.first != 5806;
                const std::vector<char32_t> vecMissing = MissingGlyphs(strFont, row.second);
                if (bVera && bForeignScriptName)
                {
                    continue;
                }
                std::string strMissing;
                for (char32_t cp : vecMissing)
                {
                    char szCode[16];
                    std::snprintf(szCode, sizeof szCode, " U+%04X", static_cast<unsigned>(cp));
                    strMissing += szCode;
                }
                EXPECT_TRUE(vecMissing.empty()) << "language " << nLanguage << " id " << row.first << " font "
                                                << strFont << ":" << strMissing;
            }
        }
    }
}

TEST(StringTableGlyphs, CyberbitCoversTheLanguageNamesThatVeraCannotDraw)
{
    const auto pTable = MakeFilledStringTable();
    const std::string strCyberbit = ResolveFontFile(PELTOSET_DATA_DIR, pTable->CreateFontName(kLanguageRussian, false, false));
    const std::string strVera = ResolveFontFile(PELTOSET_DATA_DIR, pTable->CreateFontName(kLanguageEnglish, false, false));
    for (int nStringID = 5800; nStringID <= 5807; ++nStringID)
    {
        const std::string strName = pTable->LookupMapping(kLanguageEnglish, nStringID);
        EXPECT_TRUE(MissingGlyphs(strCyberbit, strName).empty()) << nStringID;
        // Only the Latin-script names are drawable with Vera (Español included).
        const bool bLatin = nStringID == 5800 || nStringID == 5804 || nStringID == 5806;
        EXPECT_EQ(MissingGlyphs(strVera, strName).empty(), bLatin) << nStringID;
    }
}

TEST(StringTableGlyphs, DecodeUTF8RejectsMalformedText)
{
    std::vector<char32_t> vec;
    EXPECT_TRUE(DecodeUTF8(u8"a\u00e4\u2013\U0001F600", vec));
    EXPECT_EQ(vec, (std::vector<char32_t>{U'a', 0xE4, 0x2013, 0x1F600}));
    for (const char* pszBad : {"\xC3", "\xE2\x80", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "a\x80"})
    {
        EXPECT_FALSE(DecodeUTF8(pszBad, vec)) << pszBad;
    }
}

}  // namespace
