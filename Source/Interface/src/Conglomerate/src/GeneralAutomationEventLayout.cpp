// The layout of the show automation page: 36 records of parent 358, appended in this order.
#include "GeneralAutomationEventView.h"
#include "LayoutTableBuilder.h"

using namespace Layout;

namespace
{
// A button row: caption white with a black shadow, no bound parameter, the generic style flag.
constexpr SLayoutRow kButton =
    Control(kGenericSuperBitmapButton).Flags(0x23000002).Unbound().Path(-1).Colour1(0xFFFFFFFFu).Colour2(0xFF000000u);
constexpr SLayoutRow Button(int32_t id, int32_t x, int32_t y, int32_t label, int32_t toolTip, int32_t up, int32_t down, bool style)
{
    return kButton.Id(id).At(x, y).Images(up, down).Label(label).ToolTip(toolTip).SizeToText(style);
}
constexpr SLayoutRow kSceneBox = Control(kEditBoxControl).Text("").Flags(0x162);
constexpr SLayoutRow kNotesBox = Control(kMultiLineEditBoxControl).Flags(0);

constexpr SLayoutRow kRows[] = {
    Button(5530, 374, 128, 1130, 7017, 1473, 1472, false),
    Button(5531, 431, 128, 1131, 7018, 1477, 1476, false),
    Button(5532, 488, 128, 1132, 7019, 1475, 1474, false),
    Button(5555, 6, 5, 1133, 7000, 6378, 1661, true),
    Button(5516, 62, 5, 1134, 7001, 6349, 6348, true),
    Button(5559, 996, 6, 1156, 7002, 1446, 1445, false),
    Button(5514, 122, 5, 1135, 7003, 6351, 6350, false).Flags(0x23000003),
    Button(5515, 179, 5, 1136, 7004, 6354, 6353, true),
    Control(kEditBoxControl).Id(5525).At(380, 7).Text("").To(645, 25).Flags(0x140),
    Button(5503, 659, 5, 1141, 7005, 6372, 6371, true),
    Button(5502, 750, 5, 1142, 7006, 6376, 6375, true),
    Button(5534, 910, 5, 1000, 1000, 6374, 6373, false),
    kNotesBox.Id(5512).Rect(13, 74, 353, 158),
    kNotesBox.Id(5513).Rect(667, 74, 1007, 158),
    kSceneBox.Id(5520).At(15, 38).To(66, 62),
    kSceneBox.Id(5521).At(669, 38).To(720, 62),
    kSceneBox.Id(5523).At(88, 38).To(375, 62),
    kSceneBox.Id(5524).At(742, 38).To(1029, 62),
    Button(5568, 6, 165, 2078, 7010, 1677, 1678, true),
    Button(5563, 61, 165, 2085, 7027, 1452, 6340, true),
    Button(5545, 113, 165, 1138, 7008, 6341, 6340, true),
    Button(5560, 171, 165, 1157, 7016, 1454, 6340, true),
    Button(5533, 232, 165, 1139, 7009, 6337, 6336, true),
    Button(5561, 5, 666, 1158, 7021, 1451, 6340, true),
    Button(5562, 75, 666, 1159, 7022, 1453, 6340, true),
    Button(7957, 907, 666, 1407, 1171, 1607, 1607, true),
    Button(7959, 807, 666, 1406, 7135, 1606, 1606, true),
    Button(5599, 363, 165, 1137, 7012, 1675, 1676, true),
    Button(15412, 759, 165, 2081, 7013, 1669, 1670, true),
    Button(15413, 839, 165, 2082, 7014, 1671, 1672, true),
    Button(15414, 941, 165, 2083, 7015, 1673, 1674, true),
    Button(15415, 648, 165, 4152, 4153, 1455, 1455, true),
    Button(16001, 515, 165, 2121, 2121, 1677, 1678, true),
    Control(kGridControl).Id(5317).Rect(4, 198, 1020, 661),
    Button(7958, 978, 199, 1000, 1000, 1641, 1642, false),
    Control(kSpinnerControl).Id(105344).At(180, 666).Flags(0).PathType(-1).Parameter(-1),
};
}  // namespace

void AppendGeneralAutomationEventLayoutRows(CLayoutTableBuilder& table) { table.Parent(CGeneralAutomationEventView::cnLayout).Add(kRows); }

void AppendGeneralAutomationEventLayout(CGlobalResourceList& list)
{
    CLayoutTableBuilder table(list);
    AppendGeneralAutomationEventLayoutRows(table);
}
