// The MIDI event list dialog (parent 130): ten drop-downs for the fields of one MIDI event, the
// event list, add, DELETE and CLEAR, OK, close and Cancel. No window asks for it.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kField = DropDownList(183);
// Text buttons whose binding stays inactive (path -1); their glow images go unread.
constexpr SLayoutRow kTextButton = Control(kUpDownBitmapButtonControlPathForced)
                                       .Flags(0x23000000)
                                       .Bind(17, -1, 44)
                                       .Colours(0xFFFFFFFFu, 0xFF000000u)
                                       .Offset(8, 0)
                                       .Glow(6045, 6046);

constexpr SLayoutRow kRows[] = {
    kField.Id(7942).Rect(23, 232, 206, 249),
    kField.Id(7941).Rect(23, 261, 206, 278),
    kField.Id(7943).Rect(23, 232, 206, 249),
    kField.Id(7944).Rect(23, 232, 206, 249),
    kField.Id(7945).Rect(23, 232, 206, 249),
    kField.Id(7946).Rect(23, 261, 206, 278),
    kField.Id(7947).Rect(23, 261, 206, 278),
    kField.Id(7938).Rect(23, 99, 206, 116),
    kField.Id(7936).Rect(23, 203, 206, 220),
    kField.Id(7937).Rect(23, 141, 206, 158),
    Row(15401, kRegularListControl).Rect(241, 53, 691, 424),
    kPlainButton.Id(15400).At(172, 298).Flags(0x2).Images(6189, 6190),
    kTextButton.Id(15404).At(705, 370).Images(6337, 6336).Label(1139),
    kTextButton.Id(15405).At(705, 402).Images(6538, 6571).Label(2040),
    kOkButton.Id(105).At(433, 437),
    kRoundCloseButton.Id(106).At(899, 0),
    kCancelButton.Id(106).At(271, 625),
};

}  // namespace

void AppendMidiEventListLayout(CLayoutTableBuilder& table)
{
    table.Parent(kMidiEventListLayout).Add(kRows);
}

}  // namespace DialogLayouts
