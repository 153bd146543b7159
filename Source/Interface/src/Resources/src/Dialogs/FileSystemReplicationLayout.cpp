// The file system replication dialog (parent 279): the file grids of the two controllers, copy,
// delete and make-active buttons, the state lines and close.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kFileButton = kSuperButton.Flags(0x23000002).SizeToText(true);
constexpr SLayoutRow kStateLine = Control(kEditBoxControl).Flags(0x2).Text("yu");

constexpr SLayoutRow kRows[] = {
    Row(5319, kGridControl).Rect(14, 82, 458, 406),
    Row(5320, kGridControl).Rect(469, 82, 913, 406),
    kGreenCloseButton.Id(105).At(440, 448),
    kFileButton.Id(5321).At(12, 411).Images(6382, 6382).Label(2087).ToolTip(7150),
    kFileButton.Id(5322).At(112, 411).Images(6337, 6337).Label(1139).ToolTip(7151),
    kFileButton.Id(5330).At(198, 411).Images(6382, 6382).Label(2089).ToolTip(7152),
    kFileButton.Id(5328).At(468, 411).Images(6383, 6383).Label(2088).ToolTip(7153),
    kFileButton.Id(5329).At(568, 411).Images(6337, 6337).Label(1139).ToolTip(7154),
    kFileButton.Id(5331).At(654, 411).Images(6383, 6383).Label(2090).ToolTip(7155),
    kStateLine.Id(5325).Rect(14, 55, 374, 77),
    kStateLine.Id(5326).Rect(470, 55, 830, 77),
    kStateLine.Id(5327).Rect(690, 5, 870, 19),
    kFileButton.Id(5323).At(366, 54).Images(6383, 6383).Label(2091).ToolTip(7156),
    kFileButton.Id(5324).At(822, 54).Images(6383, 6383).Label(2091).ToolTip(7157),
};

}  // namespace

void AppendFileSystemReplicationLayout(CLayoutTableBuilder& table)
{
    table.Parent(kFileSystemReplicationLayout).Add(kRows);
}

}  // namespace DialogLayouts
