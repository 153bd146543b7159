#pragma once

// The one localised string table of the editor: every user-interface text by string ID in eight
// languages, the fall-back to English, and the choice of font file, size and weight per language.
//
// The maps are filled once at start-up, before any worker thread exists; afterwards the table is only
// read, from the GUI thread and from the automation and filing clients' worker threads at the same
// time, without a lock. That is safe because no lookup ever inserts into or changes a map.

#include "StdStr.h"

#include <map>

class IDirectFBFont;

// Language numbers: the index of a text map.
constexpr int kLanguageEnglish = 0;
constexpr int kLanguageRussian = 1;
constexpr int kLanguageJapanese = 2;
constexpr int kLanguageSimplifiedChinese = 3;
constexpr int kLanguageGerman = 4;
constexpr int kLanguageSpanish = 5;
constexpr int kLanguageKorean = 6;
constexpr int kLanguageArabic = 7;
constexpr int kLanguageCount = 8;

// Size, bold and italic of one font role (size index) in one language.
struct SUTF8FontRole
{
    int nSize;
    bool bBold;
    bool bItalic;
};

class CUTF8StringTable
{
public:
    // The font cache that font requests are handed to: the resource pool installs its own lookup
    // when it is created (the pool fills this table at start-up, so the table cannot depend on it).
    using FontCacheLookup = IDirectFBFont* (*)(int nLanguage, const CStdStr<char>& strPath, int nSize, bool bBold,
                                               bool bItalic);

    // Display, text-entry and keyboard language (0-7); 0 until the settings are read.
    int m_nLanguage = kLanguageEnglish;
    int m_nTextEntryLanguage = kLanguageEnglish;
    int m_nKeyboardLanguage = kLanguageEnglish;
    std::map<int, CStdStr<char>> m_aTextMaps[kLanguageCount];

    CUTF8StringTable() = default;
    ~CUTF8StringTable() = default;
    CUTF8StringTable(const CUTF8StringTable&) = delete;
    CUTF8StringTable& operator=(const CUTF8StringTable&) = delete;

    // The text of the ID in the language, else in English, else "no entry". A held empty text is
    // returned empty. A language number outside 0-7 is answered as English.
    CStdStr<char> LookupMapping(int nLanguage, int nStringID) const;

    // The font of a role (size index 0-6; any other index is 12 bold) in the language.
    IDirectFBFont* LookupFont(int nLanguage, int nSizeIndex) const;
    // The font of the language at an explicit size and weight, from the resource pool's cache; null
    // only while no font cache is installed.
    IDirectFBFont* LookupFont(int nLanguage, int nSize, bool bBold, bool bItalic) const;

    // Relative path of the font file for the language and weight (doubled slashes kept).
    CStdStr<char> CreateFontName(int nLanguage, bool bBold, bool bItalic) const;

    // Size, bold and italic of a font role in a language, as LookupFont(int, int) asks for them.
    static SUTF8FontRole FontRoleFor(int nLanguage, int nSizeIndex);

    static void SetFontCacheLookup(FontCacheLookup pfnLookup);

    // The fillers: each enters its language's rows into its own map, never replacing a held text.
    void CreateEnglishMap();
    void CreateRussianMap();
    void CreateJapaneseMap();
    void CreateSimplifiedChineseMap();
    void CreateGermanMap();
    void CreateSpanishMap();
    void CreateKoreanMap();
    void CreateArabicMap();
};

extern CUTF8StringTable g_utf8StringTable;

// The program's string table.
CUTF8StringTable* GetUTFTable();

// The text of a string ID in the program's current language (with the table's fall-backs).
inline CStdStr<char> LookupInCurrentLanguage(int nStringID)
{
    const CUTF8StringTable* table = GetUTFTable();
    return table->LookupMapping(table->m_nLanguage, nStringID);
}
