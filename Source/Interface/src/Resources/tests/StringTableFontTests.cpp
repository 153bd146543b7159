#include "UTF8StringTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{

const char kCyberbit[] = ".//Fonts//Cyberbit.ttf";
const char kVera[] = ".//Fonts//ttf-bitstream-vera-1.10//Vera.ttf";
const char kVeraBd[] = ".//Fonts//ttf-bitstream-vera-1.10//VeraBd.ttf";
const char kVeraIt[] = ".//Fonts//ttf-bitstream-vera-1.10//VeraIt.ttf";
const char kVeraBI[] = ".//Fonts//ttf-bitstream-vera-1.10//VeraBI.ttf";

TEST(StringTableFonts, FontFileByLanguageAndWeight)
{
    struct SCase
    {
        int nLanguage;
        bool bBold;
        bool bItalic;
        const char* pszPath;
    };
    const SCase aCases[] = {
        {2, true, true, kCyberbit},   {1, false, false, kCyberbit}, {3, true, false, kCyberbit},
        {6, false, true, kCyberbit},  {7, true, true, kCyberbit},   {5, false, true, kVeraIt},
        {-1, true, false, kVeraBd},   {8, false, false, kVera},     {0, true, true, kVeraBI},
        {4, false, false, kVera},     {0, true, false, kVeraBd},    {INT_MIN, false, true, kVeraIt},
        {INT_MAX, true, true, kVeraBI},
    };
    const CUTF8StringTable table;
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(std::string(table.CreateFontName(c.nLanguage, c.bBold, c.bItalic)), c.pszPath)
            << c.nLanguage << " " << c.bBold << c.bItalic;
    }
}

// The font cache of these tests: records each request and hands out one object per (language, size,
// bold, italic), as the resource pool's cache does.
struct SFontRequest
{
    int nLanguage;
    std::string strPath;
    int nSize;
    bool bBold;
    bool bItalic;
};
std::vector<SFontRequest> g_vecRequests;
std::map<std::tuple<int, int, bool, bool>, int> g_mapFonts;
int g_aFontObjects[64];

IDirectFBFont* RecordingFontCache(int nLanguage, const CStdStr<char>& strPath, int nSize, bool bBold, bool bItalic)
{
    g_vecRequests.push_back({nLanguage, strPath, nSize, bBold, bItalic});
    const auto key = std::make_tuple(nLanguage, nSize, bBold, bItalic);
    auto it = g_mapFonts.find(key);
    if (it == g_mapFonts.end())
    {
        it = g_mapFonts.emplace(key, static_cast<int>(g_mapFonts.size())).first;
    }
    return reinterpret_cast<IDirectFBFont*>(&g_aFontObjects[it->second]);
}

class StringTableFontLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vecRequests.clear();
        g_mapFonts.clear();
        CUTF8StringTable::SetFontCacheLookup(&RecordingFontCache);
    }
    void TearDown() override { CUTF8StringTable::SetFontCacheLookup(nullptr); }

    const CUTF8StringTable m_table;
};

TEST_F(StringTableFontLookup, RoleTableBySizeIndexAndLanguage)
{
    // Rows: size index -1..7; columns: language 0..7 and two numbers outside the table.
    // Each entry: size, then 'B' for bold, 'I' for italic.
    struct SRow
    {
        int nSizeIndex;
        const char* apszRole[10];
    };
    const int aLanguages[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -3};
    const SRow aRows[] = {
        {0, {"14B", "12", "14", "12", "14B", "14B", "13", "14", "14B", "14B"}},
        {1, {"10B", "10", "12", "10", "10B", "10B", "10", "12", "10B", "10B"}},
        {2, {"8B", "10", "12", "10", "8B", "8B", "10", "12", "8B", "8B"}},
        {3, {"12BI", "12", "14", "12", "12BI", "12BI", "13", "14", "12BI", "12BI"}},
        {4, {"12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B"}},
        {5, {"25B", "25", "25", "25", "25B", "25B", "25", "25", "25B", "25B"}},
        {6, {"11B", "11B", "11B", "11B", "11B", "11B", "11B", "11B", "11B", "11B"}},
        {7, {"12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B"}},
        {-1, {"12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B"}},
        {INT_MAX, {"12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B", "12B"}},
    };
    for (const SRow& row : aRows)
    {
        for (int nColumn = 0; nColumn < 10; ++nColumn)
        {
            const int nLanguage = aLanguages[nColumn];
            g_vecRequests.clear();
            ASSERT_NE(m_table.LookupFont(nLanguage, row.nSizeIndex), nullptr);
            ASSERT_EQ(g_vecRequests.size(), 1u);
            const SFontRequest& request = g_vecRequests.front();
            std::string strRole = std::to_string(request.nSize);
            strRole += request.bBold ? "B" : "";
            strRole += request.bItalic ? "I" : "";
            EXPECT_EQ(strRole, row.apszRole[nColumn]) << "size index " << row.nSizeIndex << " language " << nLanguage;
            EXPECT_EQ(request.nLanguage, nLanguage);
            EXPECT_EQ(request.strPath,
                      std::string(m_table.CreateFontName(nLanguage, request.bBold, request.bItalic)));
        }
    }
}

TEST_F(StringTableFontLookup, ExplicitSizeAsksThePoolWithPathAndFlags)
{
    EXPECT_NE(m_table.LookupFont(0, 3), nullptr);
    EXPECT_NE(m_table.LookupFont(2, 3), nullptr);
    EXPECT_NE(m_table.LookupFont(6, 0), nullptr);
    EXPECT_NE(m_table.LookupFont(4, 16, false, true), nullptr);
    ASSERT_EQ(g_vecRequests.size(), 4u);
    EXPECT_EQ(g_vecRequests[0].strPath, kVeraBI);
    EXPECT_EQ(g_vecRequests[0].nSize, 12);
    EXPECT_EQ(g_vecRequests[1].strPath, kCyberbit);
    EXPECT_EQ(g_vecRequests[1].nSize, 14);
    EXPECT_FALSE(g_vecRequests[1].bBold);
    EXPECT_EQ(g_vecRequests[2].strPath, kCyberbit);
    EXPECT_EQ(g_vecRequests[2].nSize, 13);
    EXPECT_EQ(g_vecRequests[3].strPath, kVeraIt);
    EXPECT_EQ(g_vecRequests[3].nSize, 16);
    EXPECT_EQ(g_vecRequests[3].nLanguage, 4);
}

TEST_F(StringTableFontLookup, BoldFlagSelectsItsOwnCyberbitFont)
{
    // Both load Cyberbit at 12, but the first is flagged bold and so is a font of its own.
    IDirectFBFont* pBold = m_table.LookupFont(1, 4);
    IDirectFBFont* pPlain = m_table.LookupFont(1, 0);
    ASSERT_EQ(g_vecRequests.size(), 2u);
    EXPECT_EQ(g_vecRequests[0].strPath, g_vecRequests[1].strPath);
    EXPECT_EQ(g_vecRequests[0].nSize, g_vecRequests[1].nSize);
    EXPECT_NE(pBold, pPlain);
    EXPECT_EQ(m_table.LookupFont(1, 4), pBold);
    // English and German ask for the same file under their own language numbers.
    EXPECT_NE(m_table.LookupFont(0, 1), m_table.LookupFont(4, 1));
}

TEST(StringTableFontLookupWithoutPool, GivesNoFontBeforeThePoolExists)
{
    CUTF8StringTable::SetFontCacheLookup(nullptr);
    const CUTF8StringTable table;
    EXPECT_EQ(table.LookupFont(0, 1), nullptr);
    EXPECT_EQ(table.LookupFont(2, 12, true, false), nullptr);
}

}  // namespace
