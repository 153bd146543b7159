// Renders one text of each of the eight languages, each with the font file and size that the string
// table chooses for it, into a PNG: a quick look at whether every language's font draws its script.
//
//   peltoset_language_sample <output.png> [data folder (default: the build's data folder)]

#include "TextRaster.h"
#include "UTF8StringTable.h"

#include <cstdio>
#include <exception>
#include <string>

namespace
{

// The text shown per language: "Input Channels", which every language holds in its own words.
constexpr int kSampleStringID = 1006;
// Page-title role: the largest size the editor asks for.
constexpr int kSampleSizeIndex = 5;

const char* const kLanguageLabels[kLanguageCount] = {"0 English",  "1 Russian", "2 Japanese", "3 Simplified Chinese",
                                                     "4 German",   "5 Spanish", "6 Korean",   "7 Arabic"};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: %s <output.png> [data folder]\n", argv[0]);
        return 2;
    }
    const std::string strOutput = argv[1];
    const std::string strDataDir = argc == 3 ? argv[2] : PELTOSET_DATA_DIR;

    CUTF8StringTable* pTable = GetUTFTable();
    pTable->CreateEnglishMap();
    pTable->CreateRussianMap();
    pTable->CreateJapaneseMap();
    pTable->CreateSimplifiedChineseMap();
    pTable->CreateKoreanMap();
    pTable->CreateGermanMap();
    pTable->CreateSpanishMap();
    pTable->CreateArabicMap();

    constexpr int kLineHeight = 44;
    CTextRaster raster(760, kLineHeight * kLanguageCount + 16, 0xFFFFFFFFu);
    const std::string strLabelFont = ResolveFontFile(strDataDir, pTable->CreateFontName(kLanguageEnglish, false, false));
    try
    {
        for (int nLanguage = 0; nLanguage < kLanguageCount; ++nLanguage)
        {
            const int nBaseline = 12 + kLineHeight * nLanguage + 30;
            raster.DrawText(strLabelFont, 14, kLanguageLabels[nLanguage], 10, nBaseline, 0xFF808080u);
            const SUTF8FontRole role = CUTF8StringTable::FontRoleFor(nLanguage, kSampleSizeIndex);
            const std::string strFont =
                ResolveFontFile(strDataDir, pTable->CreateFontName(nLanguage, role.bBold, role.bItalic));
            const std::string strText = pTable->LookupMapping(nLanguage, kSampleStringID);
            raster.DrawText(strFont, role.nSize, strText, 200, nBaseline, 0xFF000000u);
            std::printf("%d %s: %s (%s, %d%s%s)\n", nLanguage, kLanguageLabels[nLanguage] + 2, strText.c_str(),
                        strFont.c_str(), role.nSize, role.bBold ? " bold" : "", role.bItalic ? " italic" : "");
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (!raster.WritePNG(strOutput))
    {
        std::fprintf(stderr, "cannot write %s\n", strOutput.c_str());
        return 1;
    }
    return 0;
}
