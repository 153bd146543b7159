#include "InputRoutingPageLayout.h"

#include "ParameterAddressing.h"

using namespace Layout;

namespace {

constexpr int kColumns = 8;
constexpr int kColumnPitch = 91;
constexpr int kRowPitch = 106;

constexpr SLayoutRow kXLRButton = Control(kUpDownBitmapButtonControl).Flags(0x1).Unbound().Images(6742, 6740);
constexpr SLayoutRow kRouteButton = Control(kUpDownBitmapButtonControl).Flags(0x2).Unbound().Images(6748, 6741);
constexpr SLayoutRow kChannelBox = Control(kEditBoxPathForcedControl);

constexpr SLayoutRow kLists[] = {
    Row(kInputRoutingSourcesListID, kRegularListControl).Rect(600, 553, 801, 721),
    Row(kInputRoutingDestinationsListID, kRegularListControl).Rect(800, 553, 1001, 721),
};

}  // namespace

void BuildInputRoutingPageLayout(CLayoutTableBuilder& table)
{
    table.Parent(kInputRoutingPageParentID);
    // Cell k sits in column k mod 8, row k div 8.
    auto x = [](int k) { return kColumnPitch * (k % kColumns); };
    auto y = [](int k) { return kRowPitch * (k / kColumns); };
    for (int k = 0; k < kInputRoutingCells; ++k)
        table.Add(kXLRButton.Id(kInputRoutingXLRButtonID + k).At(230 + x(k), 116 + y(k)));
    for (int k = 0; k < kInputRoutingCells; ++k)
        table.Add(kRouteButton.Id(kInputRoutingRouteButtonID + k).At(267 + x(k), 166 + y(k)));
    // Input channel k + 1: its editable name (string parameter 1), then the read-only string
    // parameter 0 in the box to its left.
    for (int k = 0; k < kInputRoutingCells; ++k) {
        table.Add(kChannelBox.Id(kInputRoutingNameBoxID + k)
                      .Rect(269 + x(k), 122 + y(k), 319 + x(k), 139 + y(k))
                      .Flags(0x0)
                      .Bind(enVirtualMicInputs, k, 1));
        table.Add(kChannelBox.Id(kInputRoutingLabelBoxID + k)
                      .Rect(234 + x(k), 122 + y(k), 269 + x(k), 139 + y(k))
                      .Flags(0x2)
                      .Bind(enVirtualMicInputs, k, 0));
    }
    table.Add(kLists);
}
