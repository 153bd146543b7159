#include "StringTableFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace
{

class StringTableTest : public ::testing::Test
{
protected:
    std::unique_ptr<CUTF8StringTable> m_pTable = MakeFilledStringTable();

    std::string Lookup(int nLanguage, int nStringID) const
    {
        return m_pTable->LookupMapping(nLanguage, nStringID);
    }
};

TEST_F(StringTableTest, EachLanguageHoldsItsCountOfRows)
{
    const size_t aExpected[kLanguageCount] = {770, 256, 68, 67, 68, 67, 68, 68};
    for (int nLanguage = 0; nLanguage < kLanguageCount; ++nLanguage)
    {
        EXPECT_EQ(m_pTable->m_aTextMaps[nLanguage].size(), aExpected[nLanguage]) << "language " << nLanguage;
    }
}

TEST_F(StringTableTest, EnglishHoldsEveryIdOfEveryLanguageWithinItsBlocks)
{
    const auto& mapEnglish = m_pTable->m_aTextMaps[kLanguageEnglish];
    for (int nLanguage = 1; nLanguage < kLanguageCount; ++nLanguage)
    {
        for (const auto& row : m_pTable->m_aTextMaps[nLanguage])
        {
            EXPECT_EQ(mapEnglish.count(row.first), 1u) << "language " << nLanguage << " id " << row.first;
        }
    }
    const int aBlocks[][2] = {{1000, 1067}, {1130, 1178}, {1200, 1298}, {1377, 1424}, {2001, 2132}, {3000, 3051},
                              {3999, 3999}, {4001, 4153}, {5800, 5807}, {7000, 7164}, {8178, 8617}};
    for (const auto& row : mapEnglish)
    {
        bool bInBlock = false;
        for (const auto& block : aBlocks)
        {
            bInBlock = bInBlock || (row.first >= block[0] && row.first <= block[1]);
        }
        EXPECT_TRUE(bInBlock) << row.first;
    }
    EXPECT_EQ(mapEnglish.begin()->first, 1000);
    EXPECT_EQ(mapEnglish.rbegin()->first, 8617);
}

TEST_F(StringTableTest, SmallLanguagesHoldTheSameBlocks)
{
    // Japanese, German, Korean and Arabic: 1001-1032 without 1020, 1130-1150, 1200-1207, 5800-5807.
    std::vector<int> vecIds;
    for (int n = 1001; n <= 1032; ++n)
    {
        if (n != 1020)
        {
            vecIds.push_back(n);
        }
    }
    for (int n = 1130; n <= 1150; ++n)
    {
        vecIds.push_back(n);
    }
    for (int n = 1200; n <= 1207; ++n)
    {
        vecIds.push_back(n);
    }
    for (int n = 5800; n <= 5807; ++n)
    {
        vecIds.push_back(n);
    }
    for (int nLanguage : {kLanguageJapanese, kLanguageGerman, kLanguageKorean, kLanguageArabic})
    {
        std::vector<int> vecHeld;
        for (const auto& row : m_pTable->m_aTextMaps[nLanguage])
        {
            vecHeld.push_back(row.first);
        }
        EXPECT_EQ(vecHeld, vecIds) << "language " << nLanguage;
    }
    // Chinese lacks 5807, Spanish 5803.
    for (int nLanguage : {kLanguageSimplifiedChinese, kLanguageSpanish})
    {
        std::vector<int> vecExpected;
        for (int n : vecIds)
        {
            if (n != (nLanguage == kLanguageSpanish ? 5803 : 5807))
            {
                vecExpected.push_back(n);
            }
        }
        std::vector<int> vecHeld;
        for (const auto& row : m_pTable->m_aTextMaps[nLanguage])
        {
            vecHeld.push_back(row.first);
        }
        EXPECT_EQ(vecHeld, vecExpected) << "language " << nLanguage;
    }
}

TEST_F(StringTableTest, RussianHoldsItsNineBlocks)
{
    const int aBlocks[][2] = {{1001, 1037}, {1130, 1155}, {1200, 1221}, {1250, 1281}, {1377, 1380},
                              {1400, 1405}, {2001, 2074}, {3000, 3048}, {5800, 5807}};
    size_t nExpected = 0;
    for (const auto& block : aBlocks)
    {
        for (int n = block[0]; n <= block[1]; ++n)
        {
            if (n == 1020 || n == 3036)
            {
                continue;
            }
            ++nExpected;
            EXPECT_EQ(m_pTable->m_aTextMaps[kLanguageRussian].count(n), 1u) << n;
        }
    }
    EXPECT_EQ(nExpected, 256u);
}

struct SLookupCase
{
    int nLanguage;
    int nStringID;
    const char* pszExpected;
};

TEST_F(StringTableTest, LookupFallsBackToEnglishThenToNoEntry)
{
    const SLookupCase aCases[] = {
        // Held in the language itself.
        {kLanguageEnglish, 1148, "Crossfade"},
        {kLanguageGerman, 1001, u8"Kan\u00e4le"},
        {kLanguageKorean, 1148, "Crossfade"},
        {kLanguageJapanese, 1204, "Redeploy DSP roles"},
        {kLanguageArabic, 1204, "Redeploy DSP roles"},
        // Only English holds the ID.
        {kLanguageRussian, 1038, "Overview"},
        {kLanguageRussian, 3999, "List global triggers complete "},
        {kLanguageJapanese, 1033, "Recall Scope"},
        {kLanguageSimplifiedChinese, 1151, "Add Midi Event"},
        {kLanguageSpanish, 5803, u8"\u6f22\u8a9e"},
        {kLanguageSimplifiedChinese, 5807, u8"\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
        {kLanguageGerman, 1250, "Aux Sends 1-16"},
        {kLanguageKorean, 8617, "Remove IO and Routing, this scene only !"},
        // Nobody holds the ID.
        {kLanguageEnglish, 1020, "no entry"},
        {kLanguageEnglish, 9000, "no entry"},
        {kLanguageEnglish, -1, "no entry"},
        {kLanguageRussian, 1068, "no entry"},
        {kLanguageRussian, 3036, "no entry"},
        {kLanguageArabic, 1169, "no entry"},
        {kLanguageSpanish, 1043, "no entry"},
        {kLanguageKorean, INT_MIN, "no entry"},
        {kLanguageJapanese, INT_MAX, "no entry"},
    };
    for (const SLookupCase& c : aCases)
    {
        EXPECT_EQ(Lookup(c.nLanguage, c.nStringID), c.pszExpected) << c.nLanguage << "/" << c.nStringID;
    }
}

TEST_F(StringTableTest, HeldEmptyTextsStayEmptyAndFallBackOnlyWhereNotHeld)
{
    const SLookupCase aCases[] = {
        {kLanguageEnglish, 1000, ""},   {kLanguageEnglish, 1002, ""},  {kLanguageEnglish, 2022, ""},
        {kLanguageRussian, 2060, ""},   {kLanguageKorean, 1002, ""},   {kLanguageArabic, 1002, ""},
        {kLanguageArabic, 1024, ""},    {kLanguageJapanese, 1000, ""}, {kLanguageSpanish, 2022, ""},
        {kLanguageRussian, 1002, u8"\u0420\u043e\u0441\u0441\u0438\u0439\u0441\u043a\u0438\u0435 "
                                 u8"\u041f\u0440\u0438\u043c\u0435\u0447\u0430\u043d\u0438\u044f "
                                 u8"\u0421\u0446\u0435\u043d\u044b"},
    };
    for (const SLookupCase& c : aCases)
    {
        EXPECT_EQ(Lookup(c.nLanguage, c.nStringID), c.pszExpected) << c.nLanguage << "/" << c.nStringID;
    }
    for (int nLanguage = 0; nLanguage < kLanguageCount; ++nLanguage)
    {
        EXPECT_EQ(Lookup(nLanguage, 1000), "") << nLanguage;
    }
    EXPECT_EQ(Lookup(kLanguageEnglish, 1024), "Dashboard");
}

TEST_F(StringTableTest, LanguageOutsideTheTableIsAnsweredAsEnglish)
{
    for (int nLanguage : {8, 9, 100, -1, -8, INT_MAX, INT_MIN})
    {
        EXPECT_EQ(Lookup(nLanguage, 1001), "Channels") << nLanguage;
        EXPECT_EQ(Lookup(nLanguage, 1148), "Crossfade") << nLanguage;
        EXPECT_EQ(Lookup(nLanguage, 1000), "") << nLanguage;
        EXPECT_EQ(Lookup(nLanguage, 1020), "no entry") << nLanguage;
    }
}

TEST_F(StringTableTest, LookupsNeverInsert)
{
    size_t aSizes[kLanguageCount];
    for (int n = 0; n < kLanguageCount; ++n)
    {
        aSizes[n] = m_pTable->m_aTextMaps[n].size();
    }
    for (int nLanguage = -2; nLanguage < kLanguageCount + 2; ++nLanguage)
    {
        for (int nStringID : {-1, 0, 999, 1020, 1043, 1999, 4000, 9000})
        {
            (void)Lookup(nLanguage, nStringID);
        }
    }
    for (int n = 0; n < kLanguageCount; ++n)
    {
        EXPECT_EQ(m_pTable->m_aTextMaps[n].size(), aSizes[n]) << n;
    }
}

TEST_F(StringTableTest, FillersNeverReplaceAHeldText)
{
    // Running every filler again changes nothing.
    m_pTable->CreateEnglishMap();
    m_pTable->CreateSimplifiedChineseMap();
    m_pTable->CreateSpanishMap();
    EXPECT_EQ(m_pTable->m_aTextMaps[kLanguageEnglish].size(), 770u);
    EXPECT_EQ(m_pTable->m_aTextMaps[kLanguageSimplifiedChinese].size(), 67u);
    EXPECT_EQ(Lookup(kLanguageSimplifiedChinese, 1148), "Xfade");
    EXPECT_EQ(Lookup(kLanguageSpanish, 1148), "Xfade");

    // A text already held before a filler runs stays.
    CUTF8StringTable table;
    table.m_aTextMaps[kLanguageGerman].emplace(1001, CStdStr<char>("held"));
    table.CreateGermanMap();
    EXPECT_EQ(std::string(table.LookupMapping(kLanguageGerman, 1001)), "held");
    EXPECT_EQ(table.m_aTextMaps[kLanguageGerman].size(), 68u);
}

TEST_F(StringTableTest, FillersTouchOnlyTheirOwnMap)
{
    using Filler = void (CUTF8StringTable::*)();
    const Filler aFillers[kLanguageCount] = {
        &CUTF8StringTable::CreateEnglishMap, &CUTF8StringTable::CreateRussianMap,
        &CUTF8StringTable::CreateJapaneseMap, &CUTF8StringTable::CreateSimplifiedChineseMap,
        &CUTF8StringTable::CreateGermanMap, &CUTF8StringTable::CreateSpanishMap,
        &CUTF8StringTable::CreateKoreanMap, &CUTF8StringTable::CreateArabicMap};
    for (int nFiller = 0; nFiller < kLanguageCount; ++nFiller)
    {
        CUTF8StringTable table;
        (table.*aFillers[nFiller])();
        for (int n = 0; n < kLanguageCount; ++n)
        {
            EXPECT_EQ(table.m_aTextMaps[n].empty(), n != nFiller) << "filler " << nFiller << " map " << n;
        }
    }
}

TEST_F(StringTableTest, WorkerThreadsReadWhileTheGuiThreadReads)
{
    // Lookups from several threads at once must see the same texts and leave the maps as they were.
    std::vector<std::thread> vecThreads;
    std::vector<int> vecMismatches(4, 0);
    for (int nThread = 0; nThread < 4; ++nThread)
    {
        vecThreads.emplace_back([this, nThread, &vecMismatches] {
            for (int nPass = 0; nPass < 200; ++nPass)
            {
                const int nLanguage = (nThread + nPass) % 10 - 1;
                if (Lookup(nLanguage, 1038) != "Overview" || Lookup(nLanguage, 1020) != "no entry")
                {
                    ++vecMismatches[nThread];
                }
            }
        });
    }
    for (auto& thread : vecThreads)
    {
        thread.join();
    }
    for (int nMismatches : vecMismatches)
    {
        EXPECT_EQ(nMismatches, 0);
    }
    EXPECT_EQ(m_pTable->m_aTextMaps[kLanguageEnglish].size(), 770u);
}

TEST(StringTableGlobal, StartsEmptyInEnglish)
{
    CUTF8StringTable* pTable = GetUTFTable();
    ASSERT_EQ(pTable, &g_utf8StringTable);
    EXPECT_EQ(pTable, GetUTFTable());
    EXPECT_EQ(pTable->m_nLanguage, 0);
    EXPECT_EQ(pTable->m_nTextEntryLanguage, 0);
    EXPECT_EQ(pTable->m_nKeyboardLanguage, 0);
    for (const auto& mapTexts : pTable->m_aTextMaps)
    {
        EXPECT_TRUE(mapTexts.empty());
    }
    EXPECT_EQ(std::string(pTable->LookupMapping(0, 1001)), "no entry");
}

}  // namespace
