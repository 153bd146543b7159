// The input bay paging panel (parent 88): numeric pad and bay scroll buttons of the input bay
// detail area (path type 17, path 0), its area status shown and set, and OK. No window asks for it.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kPadButton = Row(-1, kUpDownBitmapButtonControlPathForced).Flags(0x2);
constexpr int32_t kStatusImages[] = {6279, 6280};

constexpr SLayoutRow kRows[] = {
    kPadButton.At(9, 9).Flags(0x10a).Bind(17, 0, 71).Images(6249, 6250),
    kPadButton.At(46, 9).Flags(0x10a).Bind(17, 0, 72).Images(6251, 6252),
    kPadButton.At(88, 9).Bind(17, 0, 73).Images(6253, 6254),
    kPadButton.At(125, 9).Bind(17, 0, 74).Images(6255, 6256),
    kPadButton.At(9, 41).Bind(17, 0, 75).Images(6257, 6258),
    kPadButton.At(46, 41).Bind(17, 0, 76).Images(6259, 6260),
    kPadButton.At(88, 41).Bind(17, 0, 77).Images(6261, 6262),
    kPadButton.At(125, 41).Bind(17, 0, 78).Images(6263, 6264),
    kPadButton.At(46, 73).Bind(17, 0, 79).Images(6267, 6268),
    kPadButton.At(88, 73).Bind(17, 0, 70).Images(6269, 6270),
    kPadButton.At(125, 73).Bind(17, 0, 80).Images(6271, 6272),
    kPadButton.At(9, 108).Bind(17, 0, 17).Images(6277, 6278),
    kPadButton.At(46, 108).Bind(17, 0, 18).Images(6279, 6280),
    Row(-1, kIntegerButtonControl).At(66, 143).Flags(0x28002).Bind(17, 0, 4).Images(6279, 6280).Range(1, 1),
    kOkButton.Id(105).At(66, 163),
    Row(-1, kIntegerDisplayControl).At(66, 143).Flags(0x2).Bind(17, 0, 4).ImageList(kStatusImages),
};

}  // namespace

void AppendInputBayPagingLayout(CLayoutTableBuilder& table)
{
    table.Parent(kInputBayPagingLayout).Add(kRows);
}

}  // namespace DialogLayouts
