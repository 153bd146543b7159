// Five small automation dialog layouts that no window asks for: the five-option dialog (126), the
// wide and narrow OK-Cancel frames (127, 129), the masked two-entry dialog (124) and the
// skip-and-notes dialog (267).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// The radio buttons' up image is the file named radio_buttondown.png, the down image radio_buttonup.png.
constexpr SLayoutRow kRadioButton = kPlainButton.Id(3521).Flags(0x2).Images(1635, 1636);
constexpr SLayoutRow kWhiteBox = Control(kEditBoxControl).Flags(0x60).Text("");

constexpr SLayoutRow kFiveOptionRows[] = {
    kRadioButton.At(37, 49),
    kRadioButton.At(37, 70),
    kRadioButton.At(37, 92),
    kRadioButton.At(37, 113),
    kRadioButton.At(37, 135),
    kPlainButton.Id(5517).At(101, 89).Flags(0x2).Images(5986, 5985),
    Row(43, kEditBoxControl).Rect(84, 68, 110, 82).Flags(0x0).Text(""),
    kOkButton.Id(105).At(84, 359),
    kRoundCloseButton.Id(105).At(242, 0),
    kCancelButton.Id(106).At(135, 359),
};

constexpr SLayoutRow kWideOkCancelRows[] = {
    kOkButton.Id(105).At(303, 359),
    kRoundCloseButton.Id(105).At(681, 0),
    kCancelButton.Id(106).At(354, 359),
};

constexpr SLayoutRow kMaskedTwoEntryRows[] = {
    kOkButton.Id(105).At(160, 120),
    kRoundCloseButton.Id(106).At(369, 0),
    kCancelButton.Id(112).At(220, 120),
    Row(43, kEditBoxControl).Rect(46, 69, 238, 86).Flags(0x10).Text(""),
    Row(45, kEditBoxControl).Rect(46, 29, 238, 46).Flags(0x10).Text(""),
};

constexpr SLayoutRow kNarrowOkCancelRows[] = {
    kOkButton.Id(105).At(84, 359),
    kRoundCloseButton.Id(106).At(242, 0),
    kCancelButton.Id(106).At(135, 359),
};

constexpr SLayoutRow kSkipAndNotesRows[] = {
    kWhiteBox.Id(5549).Rect(30, 35, 81, 59),
    kPlainButton.Id(5551).At(83, 37).Flags(0x808003).Images(1511, 1511),
    kWhiteBox.Id(5550).Rect(125, 35, 401, 59),
    kWhiteBox.Id(5553).Rect(44, 254, 97, 284),
    Row(5554, kMultiLineEditBoxControl).Rect(28, 318, 501, 584).Flags(0x0),
    kOkButton.Id(105).At(220, 625),
    kRoundCloseButton.Id(106).At(513, 0),
    kCancelButton.Id(106).At(271, 625),
};

}  // namespace

void AppendFiveOptionLayout(CLayoutTableBuilder& table)
{
    table.Parent(kFiveOptionLayout).Add(kFiveOptionRows);
}

void AppendWideOkCancelLayout(CLayoutTableBuilder& table)
{
    table.Parent(kWideOkCancelLayout).Add(kWideOkCancelRows);
}

void AppendMaskedTwoEntryLayout(CLayoutTableBuilder& table)
{
    table.Parent(kMaskedTwoEntryLayout).Add(kMaskedTwoEntryRows);
}

void AppendNarrowOkCancelLayout(CLayoutTableBuilder& table)
{
    table.Parent(kNarrowOkCancelLayout).Add(kNarrowOkCancelRows);
}

void AppendSkipAndNotesLayout(CLayoutTableBuilder& table)
{
    table.Parent(kSkipAndNotesLayout).Add(kSkipAndNotesRows);
}

}  // namespace DialogLayouts
