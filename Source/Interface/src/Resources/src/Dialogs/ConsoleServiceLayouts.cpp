// The console service dialogs: console command (parent 524: command line, command list, history,
// output, Send and Clear) and console logging (525: the GUI log, module and output check boxes,
// Clear and the log levels).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kSendButton =
    kSuperButton.Flags(0x23000002).Images(6382, 6382).Label(7158).ToolTip(7161).SizeToText(true);

constexpr SLayoutRow kCommandRows[] = {
    Row(102001, kEditBoxControl).Rect(88, 15, 388, 32).Flags(0x0).Text(""),
    Row(102002, kEditBoxControl).Rect(88, 460, 315, 477).Flags(0x0).Text(""),
    kSendButton.Id(102008).At(12, 400),
    kSendButton.Id(102009).At(12, 440),
    kSendButton.Id(102007).At(12, 42),
    DropDownList(280).Id(102003).Rect(88, 45, 368, 62),
    Row(102005, kRegularListControl).Rect(390, 5, 610, 95),
    Row(102006, kRegularListControl).Rect(10, 100, 610, 423),
    kOkButton.Id(105).At(255, 440),
    kCancelButton.Id(106).At(319, 440),
    kRoundCloseButton.Id(106).At(622, 3),
    kSuperButton.Id(102120).At(510, 440).Flags(0x23000000).Images(6382, 6382).Label(8198).ToolTip(8220).SizeToText(true).Offset(-50, 0),
};

// Check boxes and push buttons with their captions 100 pixels left of their normal place.
constexpr SLayoutRow kLogCheckBox =
    kSuperButton.Flags(0x23000001).Images(1516, 1515).Offset(-100, 0).SizeToText(false);
constexpr SLayoutRow kLogButton =
    kSuperButton.Flags(0x23000000).Images(6382, 6382).Offset(-100, 0).SizeToText(true);

constexpr SLayoutRow kLogButtons[] = {
    kLogButton.Id(102120).At(600, 10).Label(8198).ToolTip(8220),
    kLogButton.Id(102121).At(600, 30).Label(8199).ToolTip(8221),
    kLogButton.Id(102130).At(600, 50).Label(8231).ToolTip(8235),
    kLogButton.Id(102131).At(600, 70).Label(8232).ToolTip(8236),
    kLogButton.Id(102132).At(600, 90).Label(8234).ToolTip(8238),
    kLogButton.Id(102133).At(600, 110).Label(8233).ToolTip(8237),
};

}  // namespace

void AppendConsoleCommandLayout(CLayoutTableBuilder& table)
{
    table.Parent(kConsoleCommandLayout).Add(kCommandRows);
}

void AppendConsoleLoggingLayout(CLayoutTableBuilder& table)
{
    table.Parent(kConsoleLoggingLayout)
        .Add(Row(102006, kRegularListControl).Rect(10, 160, 735, 563))
        .Add(kRoundCloseButton.Id(106).At(622, 3));
    // The fourteen logging modules, in two columns of seven.
    for (int i = 0; i < 14; ++i)
        table.Add(kLogCheckBox.Id(102100 + i).At(110 + 140 * (i / 7), 10 + 20 * (i % 7)).Label(8178 + i).ToolTip(8200 + i));
    // The six output switches.
    for (int j = 0; j < 6; ++j)
        table.Add(kLogCheckBox.Id(102114 + j).At(400, 10 + 20 * j).Label(8192 + j).ToolTip(8214 + j));
    table.Add(kLogButtons);
}

}  // namespace DialogLayouts
