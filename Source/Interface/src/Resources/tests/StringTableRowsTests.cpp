// A spread of rows of every language, typed in by hand (not taken from the tables under test), with
// the characters that are easy to lose written as escapes: look-alike letters, half-width katakana,
// Persian letters in Arabic text, Arabic-Indic digits, blanks at either end.

#include "StringTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct SRowCase
{
    int nLanguage;
    int nStringID;
    const char* pszText;
};

const SRowCase kRows[] = {
    // English
    {0, 1001, "Channels"},
    {0, 1007, "Mix & Outputs"},
    {0, 1148, "Crossfade"},
    {0, 1204, "DSP roles"},
    {0, 1274, "AFL Direct Input Source R"},
    {0, 1298, "Aux Returns 1-24"},
    {0, 1424, "Import Preset Library"},
    {0, 2097, "SB81 Modular I/O"},
    {0, 2132, "COL"},
    {0, 3009, "st. linking"},
    {0, 3027, u8"-\u221e"},
    {0, 3999, "List global triggers complete "},
    {0, 4070, "Requested jog adjustment"},
    {0, 4137, "00"},
    {0, 4141, "00"},
    {0, 4153, "Add Crossfade event"},
    {0, 5800, "English - UK"},
    {0, 5801, u8"\u0420\u043e\u0441\u0441\u0438\u0439\u0441\u043a\u0438\u0435"},
    {0, 5805, u8"\ud55c\uad6d\uc5b4"},
    {0, 7000, "Create new Show"},
    {0, 7008, "Copy selected"},
    {0, 7025, "Copy selected"},
    {0, 7164, "Reset Meter Peaks"},
    {0, 8178, "General"},
    {0, 8400, "List Control Groups Request"},
    {0, 8536, "In Edit Mode a selected control can be manipulated dynamically etc etc"},
    {0, 8560, "(overrides Fader, Mute & Solo)"},
    {0, 8606, "Debug"},
    {0, 8616, "     Remove All IO       "},
    {0, 8617, "Remove IO and Routing, this scene only !"},
    // Russian: 2007, 2023 and 2028 are Cyrillic letters that look Latin; 1148 starts with a Latin X.
    {1, 1001, u8"Каналы"},
    {1, 1022, u8"Матричные Продукции 1-16"},
    {1, 1148, u8"X-\u0418\u0441\u0447\u0435\u0437\u043d\u0443\u0442\u044c"},
    {1, 1204, u8"DSP функций"},
    {1, 1207, u8"Использовать B Материалы"},
    {1, 1274, u8"\u0412\u0421\u041b \u041f\u0440\u044f\u043c\u0430\u044f Input "
              u8"\u0418\u0441\u0442\u043e\u0447\u043d\u0438\u043a \u0420"},
    {1, 1405, u8"автобус"},
    {1, 2001, "48V"},
    {1, 2007, u8"\u0420\u0421"},
    {1, 2023, u8"\u0412"},
    {1, 2028, u8"\u0412\u0412\u0415\u0420\u0425"},
    {1, 2060, ""},
    {1, 2070, u8"COPY \u041a \u0414\u0420\u0423\u0413\u0418\u041c"},
    {1, 3009, u8"ул. Связи "},
    {1, 3019, u8"копию \u0441"},
    {1, 5807, u8"\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
    // Japanese: 1138 in half-width katakana.
    {2, 1001, u8"チャンネル"},
    {2, 1013, u8"トリガー"},
    {2, 1032, u8"デジタル入力ルーティング"},
    {2, 1138, u8"\uff7a\uff8b\uff9f\uff70"},
    {2, 1140, u8"シーン 100"},
    {2, 1146, u8"トリガー"},
    {2, 1148, u8"Xフェード"},
    {2, 1204, "Redeploy DSP roles"},
    {2, 1206, "Console Mode: FOH"},
    {2, 5802, u8"日本語"},
    // Simplified Chinese
    {3, 1001, u8"频道"},
    {3, 1008, u8"POP 团体"},
    {3, 1026, u8"集团的IgA/VCA"},
    {3, 1148, "Xfade"},
    {3, 1206, u8"控制台模式:foh"},
    {3, 1207, u8"控制台模式:监视"},
    {3, 5803, u8"漢語"},
    // German
    {4, 1001, u8"Kan\u00e4le"},
    {4, 1007, u8"Mix & Ausg\u00e4nge"},
    {4, 1032, "Wegewahl /Routing "},
    {4, 1146, u8"\u00dcberspringen"},
    {4, 1148, "X-Blende"},
    {4, 1204, "DSP Umgruppierung"},
    // Spanish: 1006 ends in a blank, 5800 holds an en dash.
    {5, 1006, "Canales de Entrada "},
    {5, 1010, u8"Automatizaci\u00f3n"},
    {5, 1148, "Xfade"},
    {5, 1150, "ENSAYO"},
    {5, 5800, u8"Ingl\u00e9s \u2013 Reino Unido"},
    {5, 5804, u8"Espa\u00f1ol"},
    {5, 5807, u8"العربية"},
    // Korean
    {6, 1001, "Channels"},
    {6, 1002, ""},
    {6, 1013, u8"자물쇠 "},
    {6, 1130, u8"마지막 "},
    {6, 1133, u8"새로운 "},
    {6, 1134, u8"새로운 "},
    {6, 1150, "REHEARSAL"},
    {6, 1207, u8"장치 형태: Monitor"},
    // Arabic: 1007 holds the Persian letters yeh and keheh; 1019 and 1022 Extended Arabic-Indic digits.
    {7, 1001, u8"قنوات"},
    {7, 1007, u8"\u0645\u06cc\u06a9\u0633 والنواتج"},
    {7, 1019, u8"إرسال Aux \u06f1-\u06f1\u06f6"},
    {7, 1022, u8"مصفوفه النتائج \u06f1-\u06f1\u06f6"},
    {7, 1024, ""},
    {7, 1029, u8"لوح التأثيرات "},
    {7, 1140, u8"اضافة 100 مشاهد"},
    {7, 1146, u8"قفزة "},
    {7, 1204, "Redeploy DSP roles"},
    {7, 1207, u8"طريقة لوحة المفاتيح: Monitor"},
};

TEST(StringTableRows, TypedRowsMatchByteForByte)
{
    const auto pTable = MakeFilledStringTable();
    for (const SRowCase& row : kRows)
    {
        const auto& mapTexts = pTable->m_aTextMaps[row.nLanguage];
        const auto it = mapTexts.find(row.nStringID);
        ASSERT_NE(it, mapTexts.end()) << "language " << row.nLanguage << " id " << row.nStringID;
        EXPECT_EQ(std::string(it->second), row.pszText) << "language " << row.nLanguage << " id " << row.nStringID;
    }
}

TEST(StringTableRows, ByteLengthsOfTheTrickyTexts)
{
    const auto pTable = MakeFilledStringTable();
    struct SLength
    {
        int nLanguage;
        int nStringID;
        size_t nBytes;
    };
    const SLength aLengths[] = {
        {0, 3999, 30}, {0, 8616, 25}, {0, 3027, 4},  {0, 5801, 20}, {1, 3009, 17}, {2, 1138, 12},
        {4, 1032, 18}, {4, 1001, 7},  {6, 1130, 10}, {7, 1146, 9},  {7, 1019, 22},
    };
    for (const SLength& l : aLengths)
    {
        EXPECT_EQ(std::string(pTable->LookupMapping(l.nLanguage, l.nStringID)).size(), l.nBytes)
            << l.nLanguage << "/" << l.nStringID;
    }
}

TEST(StringTableRows, LanguageNamesAreWrittenInTheirOwnScripts)
{
    const auto pTable = MakeFilledStringTable();
    const char* const apszNames[] = {"English - UK", u8"Российские", u8"日本語", u8"漢語",
                                     u8"Español",     u8"한국어",     "Deutsch", u8"العربية"};
    for (int nLanguage : {kLanguageEnglish, kLanguageJapanese, kLanguageKorean, kLanguageGerman})
    {
        for (int n = 0; n < 8; ++n)
        {
            EXPECT_EQ(std::string(pTable->LookupMapping(nLanguage, 5800 + n)), apszNames[n])
                << nLanguage << "/" << 5800 + n;
        }
    }
}

}  // namespace
