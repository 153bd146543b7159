// The automation field edit dialog (parent 360): the MIDI, GPIO and internal event fields as
// drop-downs that share their places by mode, the notes boxes, the scene check boxes, the scene
// name and close. The dialog adds its four time spinners itself.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kField = DropDownList(141);
constexpr SLayoutRow kSceneCheckBox =
    kSuperButton.Flags(0x23000001).Images(1520, 1519).Label(1000).SizeToText(false);

constexpr SLayoutRow kRows[] = {
    kField.Id(7942).At(88, 224).Size(141, 17),
    kField.Id(7941).At(88, 244).Size(141, 17),
    kField.Id(7943).At(88, 224).Size(141, 17),
    kField.Id(7944).At(88, 224).Size(141, 17),
    kField.Id(7945).At(88, 224).Size(141, 17),
    kField.Id(7946).At(88, 244).Size(141, 17),
    kField.Id(7947).At(88, 244).Size(141, 17),
    kField.Id(7938).At(88, 135).Size(141, 17),
    kField.Id(7936).At(88, 204).Size(141, 17),
    kField.Id(7937).At(88, 155).Size(141, 17),
    kRoundCloseButton.Id(105).At(237, 0),
    kField.Id(7948).At(88, 135).Size(141, 17),
    kField.Id(7949).At(88, 155).Size(141, 17),
    kField.Id(7950).At(88, 204).Size(141, 17),
    kField.Id(7951).At(88, 224).Size(141, 17),
    kField.Id(7952).At(88, 150).Size(141, 17),
    kField.Id(7953).At(88, 170).Size(141, 17),
    Row(7954, kMultiLineEditBoxControl).Rect(13, 186, 245, 300).Flags(0x0),
    kSceneCheckBox.Id(5551).At(190, 42).ToolTip(1174),
    kSceneCheckBox.Id(5573).At(230, 42).ToolTip(1178),
    Row(7955, kEditBoxControl).Rect(11, 40, 169, 57).Flags(0x60).Text("yu"),
    Row(7956, kMultiLineEditBoxControl).Rect(13, 88, 245, 202).Flags(0x0),
};

}  // namespace

void AppendAutomationFieldEditLayout(CLayoutTableBuilder& table)
{
    table.Parent(kAutomationFieldEditLayout).Add(kRows);
}

}  // namespace DialogLayouts
