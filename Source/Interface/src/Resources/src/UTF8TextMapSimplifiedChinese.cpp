// Simplified Chinese texts of the user interface. 1148 is entered twice, "Xfade" first: the
// first insertion stays, so the second row below never changes the map.
// Each row is a string ID and its UTF-8 text; blanks at either end belong to the text.

#include "UTF8StringTable.h"
#include "UTF8TextRows.h"

namespace
{

const SUTF8TextRow kSimplifiedChineseRows[] = {
    {1001, "频道"},
    {1002, "现场文字说明"},
    {1003, "总局"},
    {1004, "违约"},
    {1005, "档案"},
    {1006, "投入渠道"},
    {1007, "结构和产出"},
    {1008, "POP 团体"},
    {1009, "齿条单位"},
    {1010, "自动化"},
    {1011, "显示器"},
    {1012, "喜好"},
    {1013, "锁"},
    {1014, "诊断"},
    {1015, "停车系统"},
    {1016, "投入表"},
    {1017, "输出表"},
    {1018, "奥克斯回报 1-16"},
    {1019, "奥克斯派 1-16"},
    {1021, "奥克斯派 17-32"},
    {1022, "产出矩阵 1-16"},
    {1023, "大师产出"},
    {1024, "仪表"},
    {1025, "集团名称"},
    {1026, "集团的IgA/VCA"},
    {1027, "哑吧集团"},
    {1028, "谈团体"},
    {1029, "效果表"},
    {1030, "图形低聚"},
    {1031, "效果"},
    {1032, "路由"},
    {1130, "上次"},
    {1131, "现在"},
    {1132, "Next"},
    {1133, "New"},
    {1134, "Load"},
    {1135, "Save"},
    {1136, "Save As"},
    {1137, "Store"},
    {1138, "副本"},
    {1139, "删除"},
    {1140, "加上100场景"},
    {1141, "想起范围"},
    {1142, "储存范围"},
    {1143, "全球午"},
    {1144, "午失灵"},
    {1145, "数"},
    {1146, "箕斗"},
    {1147, "现场"},
    {1148, "Xfade"},
    {1148, "MIDI"},
    {1149, "编辑"},
    {1150, "排演"},
    {1200, "X 网络活跃"},
    {1201, "Y 网络活跃"},
    {1202, "MC 1 活跃"},
    {1203, "MC 2 活跃"},
    {1204, "DSP的角色调配"},
    {1205, "控制台模式"},
    {1206, "控制台模式:foh"},
    {1207, "控制台模式:监视"},
    {5800, "English - UK"},
    {5801, "Российские"},
    {5802, "日本語"},
    {5803, "漢語"},
    {5804, "Español"},
    {5805, "한국어"},
    {5806, "Deutsch"},
};

}  // namespace

void CUTF8StringTable::CreateSimplifiedChineseMap()
{
    InsertUTF8TextRows(m_aTextMaps[kLanguageSimplifiedChinese], kSimplifiedChineseRows);
}
