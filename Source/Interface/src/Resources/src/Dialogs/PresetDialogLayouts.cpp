// The preset load (parent 286) and preset save (287) dialogs of the main screen.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kWhiteBox = Control(kEditBoxControl).Flags(0x60).Text("");

constexpr SLayoutRow kLoadRows[] = {
    kPlainButton.Id(5526).At(5, 272).Flags(0x3).Images(6386, 6387),
    kWhiteBox.Id(15825).Rect(88, 25, 315, 42),
    Row(15820, kGridControl).Rect(10, 45, 702, 257),
    kOkButton.Id(105).At(305, 269),
    kCancelButton.Id(106).At(357, 269),
    kRoundCloseButton.Id(106).At(691, 0),
};

constexpr SLayoutRow kSaveRows[] = {
    kWhiteBox.Id(15821).Rect(10, 68, 179, 85),
    kWhiteBox.Id(15825).Rect(97, 25, 324, 42).Flags(0x62),
    kWhiteBox.Id(15822).Rect(367, 68, 506, 85),
    Row(15833, kGridControl).Rect(10, 261, 702, 473),
    Row(15826, kMultiLineEditBoxControl).Rect(7, 108, 324, 233).Flags(0x0),
    kOkButton.Id(105).At(305, 501),
    kCancelButton.Id(106).At(357, 501),
    kRoundCloseButton.Id(106).At(691, 0),
};

}  // namespace

void AppendPresetLoadLayout(CLayoutTableBuilder& table)
{
    table.Parent(kPresetLoadLayout).Add(kLoadRows);
}

void AppendPresetSaveLayout(CLayoutTableBuilder& table)
{
    table.Parent(kPresetSaveLayout).Add(kSaveRows);
}

}  // namespace DialogLayouts
