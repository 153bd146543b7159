// Korean texts of the user interface. Eleven texts end in a blank that belongs to the text.
// Each row is a string ID and its UTF-8 text; blanks at either end belong to the text.

#include "UTF8StringTable.h"
#include "UTF8TextRows.h"

namespace
{

const SUTF8TextRow kKoreanRows[] = {
    {1001, "Channels"},
    {1002, ""},
    {1003, "Admin"},
    {1004, "과태"},
    {1005, "파일"},
    {1006, "입력 채널"},
    {1007, "혼합 & 산출"},
    {1008, "인구 그룹"},
    {1009, "선반 단위"},
    {1010, "자동화"},
    {1011, "감시자"},
    {1012, "특혜 "},
    {1013, "자물쇠 "},
    {1014, "진단"},
    {1015, "폐쇄 체계"},
    {1016, "입력 장"},
    {1017, "산출 장 "},
    {1018, "보조 반환 1-16"},
    {1019, "보조 보낸다 1-16"},
    {1021, "보조 보낸다 17-32"},
    {1022, "모체 산출 1-16"},
    {1023, "주된 산출"},
    {1024, "대쉬보드"},
    {1025, "그룹 장"},
    {1026, "VCA 그룹"},
    {1027, "무언 그룹"},
    {1028, "대화 그룹"},
    {1029, "효력은 시트를 깐다"},
    {1030, "도표 EQs"},
    {1031, "효력"},
    {1032, "여정"},
    {1130, "마지막 "},
    {1131, "지금"},
    {1132, "다음 "},
    {1133, "새로운 "},
    {1134, "새로운 "},
    {1135, "저장하십시오 "},
    {1136, "것과 같이 저장하십시오"},
    {1137, "상점 "},
    {1138, "사본 "},
    {1139, "감소 "},
    {1140, "Add 100 Scenes"},
    {1141, "Recall Scope"},
    {1142, "Store Scope"},
    {1143, "Global MIDI"},
    {1144, "MIDI Disable"},
    {1145, "Number"},
    {1146, "Skip"},
    {1147, "Scene"},
    {1148, "Crossfade"},
    {1149, "Edit"},
    {1150, "REHEARSAL"},
    {1200, "X Network Active"},
    {1201, "Y Network Active"},
    {1202, "MC 1 Active"},
    {1203, "MC 2 Active"},
    {1204, "Redeploy DSP roles"},
    {1205, "장치 형태"},
    {1206, "장치 형태: FOH"},
    {1207, "장치 형태: Monitor"},
    {5800, "English - UK"},
    {5801, "Российские"},
    {5802, "日本語"},
    {5803, "漢語"},
    {5804, "Español"},
    {5805, "한국어"},
    {5806, "Deutsch"},
    {5807, "العربية"},
};

}  // namespace

void CUTF8StringTable::CreateKoreanMap()
{
    InsertUTF8TextRows(m_aTextMaps[kLanguageKorean], kKoreanRows);
}
