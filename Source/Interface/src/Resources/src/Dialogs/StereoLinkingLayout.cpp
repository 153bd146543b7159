// The stereo linking window (parent 207): a link check box and label per section of a stereo pair,
// grey labels for collapsed pairs, the pan link mode group and close. The window binds the check
// boxes when it is opened.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kLinkBox = kPlainButton.Flags(0x42).Images(1516, 1515);
constexpr SLayoutRow kPanBox = kPlainButton.Flags(0x43).Images(1518, 1517);
constexpr SLayoutRow kGreyLabel = kDialogLabel.Colour1(0xffc0c0c0u);

constexpr SLayoutRow kRows[] = {
    kLinkBox.Id(6070).At(9, 39),
    kDialogLabel.Id(6089).Rect(32, 53, 42, 63).Label(8540),
    kLinkBox.Id(6076).At(9, 62),
    kDialogLabel.Id(6095).Rect(32, 76, 42, 86).Label(8541),
    kLinkBox.Id(6075).At(9, 85),
    kDialogLabel.Id(6094).Rect(32, 99, 42, 109).Label(8553),
    kLinkBox.Id(6071).At(9, 130),
    kDialogLabel.Id(6090).Rect(32, 144, 42, 154).Label(8542),
    kLinkBox.Id(6074).At(9, 153),
    kDialogLabel.Id(6093).Rect(32, 167, 42, 177).Label(8543),
    kLinkBox.Id(6073).At(9, 176),
    kDialogLabel.Id(6092).Rect(32, 190, 42, 200).Label(8544),
    kLinkBox.Id(6072).At(9, 199),
    kDialogLabel.Id(6091).Rect(32, 213, 42, 223).Label(8545),
    kLinkBox.Id(6077).At(9, 221),
    kDialogLabel.Id(6096).Rect(32, 236, 42, 246).Label(8546),
    kLinkBox.Id(6080).At(9, 244),
    kDialogLabel.Id(6099).Rect(32, 259, 42, 269).Label(8547),
    kLinkBox.Id(6079).At(9, 267),
    kDialogLabel.Id(6098).Rect(32, 282, 42, 292).Label(8548),
    kGreyLabel.Id(6109).Rect(32, 282, 42, 292).Label(8548),
    kLinkBox.Id(6082).At(9, 289),
    kDialogLabel.Id(6101).Rect(32, 304, 42, 314).Label(8549),
    kLinkBox.Id(6083).At(9, 311),
    kDialogLabel.Id(6102).Rect(32, 327, 42, 337).Label(8550),
    kGreyLabel.Id(6110).Rect(32, 327, 42, 337).Label(8550),
    kLinkBox.Id(6084).At(9, 333),
    kDialogLabel.Id(6103).Rect(32, 349, 42, 359).Label(8551),
    kGreyLabel.Id(6111).Rect(32, 349, 42, 359).Label(8551),
    kDialogLabel.Id(6104).Rect(147, 255, 157, 265).Label(8554),
    kPanBox.Id(6085).At(143, 266),
    kPanBox.Id(6086).At(143, 289),
    kPanBox.Id(6087).At(143, 312),
    kPanBox.Id(6088).At(143, 335),
    kDialogLabel.Id(6105).Rect(166, 278, 176, 288).Label(8555),
    kDialogLabel.Id(6106).Rect(166, 301, 176, 311).Label(8556),
    kDialogLabel.Id(6107).Rect(166, 324, 176, 334).Label(8557),
    kDialogLabel.Id(6108).Rect(166, 347, 176, 357).Label(8558),
    kLinkBox.Id(6078).At(0, 0),
    kGreenCloseButton.Id(105).At(106, 371),
};

}  // namespace

void AppendStereoLinkingLayout(CLayoutTableBuilder& table)
{
    table.Parent(kStereoLinkingLayout).Add(kRows);
}

}  // namespace DialogLayouts
