// The renderer options dialog (parent 527): close and one check box per renderer switch.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kSwitch =
    kSuperButton.Flags(0x23000001).Images(1516, 1515).Offset(-100, 0).SizeToText(false);

constexpr SLayoutRow kRows[] = {
    kRoundCloseButton.Id(106).At(622, 3),
    kSwitch.Id(102200).At(250, 10).Label(8500).ToolTip(8515),
    kSwitch.Id(102201).At(250, 30).Label(8501).ToolTip(8516),
    kSwitch.Id(102202).At(250, 70).Label(8502).ToolTip(8517),
    kSwitch.Id(102203).At(250, 90).Label(8503).ToolTip(8518),
    kSwitch.Id(102204).At(250, 110).Labels(8504),
    kSwitch.Id(102205).At(250, 130).Labels(8505),
    kSwitch.Id(102214).At(250, 150).Labels(8529),
    kSwitch.Id(102215).At(250, 180).Labels(8530),
    kSwitch.Id(102216).At(250, 210).Labels(8531),
    kSwitch.Id(102217).At(250, 240).Labels(8532),
    kSwitch.Id(102218).At(250, 270).Labels(8533),
    kSwitch.Id(102219).At(250, 300).Labels(8534),
    kSwitch.Id(102206).At(400, 10).Labels(8506),
    kSwitch.Id(102207).At(400, 30).Labels(8507),
    kSwitch.Id(102208).At(400, 50).Labels(8508),
    kSwitch.Id(102209).At(400, 70).Labels(8509),
    kSwitch.Id(102210).At(400, 90).Labels(8510),
    kSwitch.Id(102211).At(400, 110).Labels(8511),
    kSwitch.Id(102212).At(400, 130).Labels(8512),
    kSwitch.Id(102213).At(400, 150).Label(8513).ToolTip(8528),
};

}  // namespace

void AppendRendererOptionsLayout(CLayoutTableBuilder& table)
{
    table.Parent(kRendererOptionsLayout).Add(kRows);
}

}  // namespace DialogLayouts
