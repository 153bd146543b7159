// The trigger event edit dialog (parent 371): the trigger side (MIDI, GPIO and internal fields),
// the action side (MIDI and GPIO output fields, jump target, notes, crossfade group, quantity,
// times, curve and graph), the side tabs, TEST EVENT, the name and the close buttons. The dialog
// adds its delay and crossfade spinners itself and moves the action rows on every update.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// Drop-downs 141 pixels wide unless given another width.
constexpr SLayoutRow kField = DropDownList(141);
constexpr SLayoutRow kCheckBox = kSuperButton.Flags(0x23000001).Label(1000).SizeToText(false);
// The tabs are hit areas over the background: the OK images give them their size only.
constexpr SLayoutRow kTab = kPlainButton.Flags(0x28002).Images(6101, 6102);
// Crossfade times and curve points: opaque boxes whose texts the dialog fills.
constexpr SLayoutRow kCrossfadeBox = Control(kEditBoxControl).Flags(0x40).Text("");

constexpr SLayoutRow kRows[] = {
    kSuperButton.Id(16000).At(178, 85).Flags(0x23000000).Images(951, 951).Labels(2114).SizeToText(true),
    kCheckBox.Id(5551).At(212, 42).Images(1520, 1519).ToolTip(1175),
    kTab.Id(15870).At(14, 75),
    kTab.Id(15871).At(14, 95),
    kCheckBox.Id(7980).At(212, 220).Images(1516, 1515).ToolTip(1176),
    kCheckBox.Id(7981).At(212, 240).Images(1516, 1515).ToolTip(1177),
    kField.Id(7942).Rect(15, 220, 156, 237),
    kField.Id(7941).Rect(15, 240, 156, 257),
    kField.Id(7943).Rect(15, 220, 156, 237),
    kField.Id(7944).Rect(15, 220, 156, 237),
    kField.Id(7945).Rect(15, 220, 156, 237),
    kField.Id(7946).Rect(15, 240, 156, 257),
    kField.Id(7947).Rect(15, 240, 156, 257),
    kField.Id(7938).Rect(15, 140, 156, 157),
    kField.Id(7936).Rect(15, 200, 156, 217),
    kField.Id(7937).Rect(15, 160, 156, 177),
    kRoundCloseButton.Id(105).At(237, 0),
    kGreenCloseButton.Id(106).At(100, 300),
    kField.Id(7948).Rect(15, 140, 156, 157),
    kField.Id(7949).Rect(15, 180, 156, 197),
    kField.Id(7950).Rect(15, 200, 156, 217),
    kField.Id(7951).Rect(15, 220, 156, 237),
    DropDownList(216).Id(7952).Rect(13, 137, 229, 154),
    DropDownList(216).Id(18101).Rect(15, 425, 231, 442),
    DropDownList(216).Id(18102).Rect(15, 470, 231, 487),
    kCrossfadeBox.Id(18103).Rect(15, 186, 65, 209),
    kCrossfadeBox.Id(18104).Rect(15, 211, 65, 234),
    kCrossfadeBox.Id(18105).Rect(15, 236, 45, 253),
    kCrossfadeBox.Id(18106).Rect(15, 261, 45, 278),
    kCrossfadeBox.Id(18107).Rect(15, 286, 45, 303),
    kCrossfadeBox.Id(18108).Rect(15, 311, 45, 328),
    Row(18100, kCrossFadeGraphControl).At(228, 154).Flags(0x0).Up(1629).Bind(-1, -1, 0),
    kSuperButton.Id(16001).At(228, 284).Flags(0x23000002).Images(1455, 1455).Labels(2121).SizeToText(true),
    Row(7954, kMultiLineEditBoxControl).Rect(13, 186, 245, 300).Flags(0x0),
    kField.Id(7975).Rect(15, 420, 156, 437),
    DropDownList(110).Id(7960).Rect(88, 383, 198, 400),
    Row(7955, kEditBoxControl).Rect(52, 42, 210, 59).Flags(0x60).Text("yu"),
    kField.Id(7961).Rect(15, 460, 156, 477),
    kField.Id(7962).Rect(15, 480, 156, 497),
    kField.Id(7963).Rect(15, 460, 156, 477),
    kField.Id(7964).Rect(15, 460, 156, 477),
    kField.Id(7965).Rect(15, 460, 156, 477),
    kField.Id(7966).Rect(15, 480, 156, 497),
    kField.Id(7967).Rect(15, 344, 156, 361),
    kField.Id(7968).Rect(15, 380, 156, 397),
    kField.Id(7969).Rect(15, 420, 156, 437),
    kField.Id(7970).Rect(15, 440, 156, 457),
    kField.Id(7971).Rect(15, 400, 156, 417),
    kField.Id(7972).Rect(15, 480, 156, 497),
    kField.Id(7973).Rect(15, 460, 156, 477),
    kField.Id(7974).Rect(15, 460, 156, 477),
};

}  // namespace

void AppendTriggerEventEditLayout(CLayoutTableBuilder& table)
{
    table.Parent(kTriggerEventEditLayout).Add(kRows);
}

}  // namespace DialogLayouts
