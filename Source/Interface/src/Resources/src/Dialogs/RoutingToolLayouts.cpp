// The patching page's tool dialogs: routing history (parent 258), routing buffer (259) and
// profile (265).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// Unbound text buttons with a black caption.
constexpr SLayoutRow kToolButton = Control(kUpDownBitmapButtonControlPathForced)
                                       .Flags(0x3000002)
                                       .Images(6436, 6437)
                                       .Bind(-1, -1, -1)
                                       .Colours(0xFF000000u, 0xFF000000u)
                                       .Label(-1);

constexpr SLayoutRow kHistoryRows[] = {
    kOkButton.Id(105).At(100, 314),
    kToolButton.Id(15020).At(5, 5).Text("Undo"),
    kToolButton.Id(15021).At(45, 5).Text("Redo"),
    kToolButton.Id(15022).At(5, 45).Text("ClearU"),
    kToolButton.Id(15023).At(45, 45).Text("ClearR"),
    kToolButton.Id(15024).At(5, 85).Text("UndoA"),
    kToolButton.Id(15025).At(45, 85).Text("RedoA"),
    kToolButton.Id(15026).At(5, 125).Text("UndoS"),
    kToolButton.Id(15027).At(45, 125).Text("RedoS"),
    Row(15032, kRegularListControl).Rect(100, 10, 600, 314),
};

constexpr SLayoutRow kBufferRows[] = {
    kOkButton.Id(105).At(100, 214),
    kToolButton.Id(15012).At(5, 5).Text("Clear"),
    Row(15032, kRegularListControl).Rect(100, 10, 300, 214),
};

constexpr SLayoutRow kProfileRows[] = {
    kOkButton.Id(105).At(100, 214),
    Row(15043, kRegularListControl).Rect(20, 10, 300, 314),
};

}  // namespace

void AppendRoutingHistoryLayout(CLayoutTableBuilder& table)
{
    table.Parent(kRoutingHistoryLayout).Add(kHistoryRows);
}

void AppendRoutingBufferLayout(CLayoutTableBuilder& table)
{
    table.Parent(kRoutingBufferLayout).Add(kBufferRows);
}

void AppendProfileLayout(CLayoutTableBuilder& table)
{
    table.Parent(kProfileLayout).Add(kProfileRows);
}

}  // namespace DialogLayouts
