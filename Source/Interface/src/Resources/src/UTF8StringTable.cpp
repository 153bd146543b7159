#include "UTF8StringTable.h"

#include <atomic>

CUTF8StringTable g_utf8StringTable;

CUTF8StringTable* GetUTFTable()
{
    return &g_utf8StringTable;
}

namespace
{

std::atomic<CUTF8StringTable::FontCacheLookup> g_pfnFontCacheLookup{nullptr};

const char kNoEntry[] = "no entry";
const char kCyberbitFont[] = ".//Fonts//Cyberbit.ttf";
const char kVeraFont[] = ".//Fonts//ttf-bitstream-vera-1.10//Vera.ttf";
const char kVeraBoldFont[] = ".//Fonts//ttf-bitstream-vera-1.10//VeraBd.ttf";
const char kVeraItalicFont[] = ".//Fonts//ttf-bitstream-vera-1.10//VeraIt.ttf";
const char kVeraBoldItalicFont[] = ".//Fonts//ttf-bitstream-vera-1.10//VeraBI.ttf";

// A damaged settings file is the only source of a language outside 0-7: such a number is read as
// English rather than used to index a map that does not exist.
int CheckedLanguage(int nLanguage)
{
    return (nLanguage >= 0 && nLanguage < kLanguageCount) ? nLanguage : kLanguageEnglish;
}

bool UsesCyberbit(int nLanguage)
{
    switch (nLanguage)
    {
    case kLanguageRussian:
    case kLanguageJapanese:
    case kLanguageSimplifiedChinese:
    case kLanguageKorean:
    case kLanguageArabic:
        return true;
    default:
        return false;
    }
}

// Font roles by size index (rows) for the four groups of languages (columns); see FontRoleFor.
enum EFontColumn
{
    kColumnVera,              // English, German, Spanish and any number outside 1-7
    kColumnRussianChinese,
    kColumnJapaneseArabic,
    kColumnKorean,
    kColumnCount
};

constexpr int kRoleCount = 7;
constexpr SUTF8FontRole kFontRoles[kRoleCount][kColumnCount] = {
    /* 0 */ {{14, true, false}, {12, false, false}, {14, false, false}, {13, false, false}},
    /* 1 */ {{10, true, false}, {10, false, false}, {12, false, false}, {10, false, false}},
    /* 2 */ {{8, true, false}, {10, false, false}, {12, false, false}, {10, false, false}},
    /* 3 */ {{12, true, true}, {12, false, false}, {14, false, false}, {13, false, false}},
    /* 4 */ {{12, true, false}, {12, true, false}, {12, true, false}, {12, true, false}},
    /* 5 */ {{25, true, false}, {25, false, false}, {25, false, false}, {25, false, false}},
    /* 6 */ {{11, true, false}, {11, true, false}, {11, true, false}, {11, true, false}},
};
constexpr SUTF8FontRole kOtherRole = {12, true, false};

EFontColumn FontColumn(int nLanguage)
{
    switch (nLanguage)
    {
    case kLanguageRussian:
    case kLanguageSimplifiedChinese:
        return kColumnRussianChinese;
    case kLanguageJapanese:
    case kLanguageArabic:
        return kColumnJapaneseArabic;
    case kLanguageKorean:
        return kColumnKorean;
    default:
        return kColumnVera;
    }
}

}  // namespace

CStdStr<char> CUTF8StringTable::LookupMapping(int nLanguage, int nStringID) const
{
    // Only finds: worker threads read the table at the same time as the GUI thread.
    const int nChecked = CheckedLanguage(nLanguage);
    const std::map<int, CStdStr<char>>& mapTexts = m_aTextMaps[nChecked];
    const auto itText = mapTexts.find(nStringID);
    if (itText != mapTexts.end())
    {
        return itText->second;
    }
    if (nChecked == kLanguageEnglish)
    {
        return CStdStr<char>(kNoEntry);
    }
    const std::map<int, CStdStr<char>>& mapEnglish = m_aTextMaps[kLanguageEnglish];
    const auto itEnglish = mapEnglish.find(nStringID);
    if (itEnglish != mapEnglish.end())
    {
        return itEnglish->second;
    }
    return CStdStr<char>(kNoEntry);
}

CStdStr<char> CUTF8StringTable::CreateFontName(int nLanguage, bool bBold, bool bItalic) const
{
    if (UsesCyberbit(nLanguage))
    {
        return CStdStr<char>(kCyberbitFont);
    }
    if (bBold && bItalic)
    {
        return CStdStr<char>(kVeraBoldItalicFont);
    }
    if (bBold)
    {
        return CStdStr<char>(kVeraBoldFont);
    }
    if (bItalic)
    {
        return CStdStr<char>(kVeraItalicFont);
    }
    return CStdStr<char>(kVeraFont);
}

SUTF8FontRole CUTF8StringTable::FontRoleFor(int nLanguage, int nSizeIndex)
{
    if (nSizeIndex < 0 || nSizeIndex >= kRoleCount)
    {
        return kOtherRole;
    }
    return kFontRoles[nSizeIndex][FontColumn(nLanguage)];
}

IDirectFBFont* CUTF8StringTable::LookupFont(int nLanguage, int nSizeIndex) const
{
    const SUTF8FontRole role = FontRoleFor(nLanguage, nSizeIndex);
    return LookupFont(nLanguage, role.nSize, role.bBold, role.bItalic);
}

IDirectFBFont* CUTF8StringTable::LookupFont(int nLanguage, int nSize, bool bBold, bool bItalic) const
{
    const CStdStr<char> strPath = CreateFontName(nLanguage, bBold, bItalic);
    const FontCacheLookup pfnLookup = g_pfnFontCacheLookup.load(std::memory_order_acquire);
    if (pfnLookup == nullptr)
    {
        return nullptr;
    }
    return pfnLookup(nLanguage, strPath, nSize, bBold, bItalic);
}

void CUTF8StringTable::SetFontCacheLookup(FontCacheLookup pfnLookup)
{
    g_pfnFontCacheLookup.store(pfnLookup, std::memory_order_release);
}
