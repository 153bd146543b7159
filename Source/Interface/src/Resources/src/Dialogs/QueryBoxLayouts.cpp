// The query box (parent 98: OK, close and Cancel) and the text entry box (parent 99: the same three
// buttons, two entry fields and the overwrite check box), held by many windows.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kQueryBoxButtons[] = {
    kOkButton.Id(105).At(150, 110),
    kRoundCloseButton.Id(106).At(369, 0),
    kCancelButton.Id(112).At(210, 110),
};

constexpr SLayoutRow kEntryField = Control(kEditBoxControl).Flags(0x0).Text("");

}  // namespace

void AppendQueryBoxLayout(CLayoutTableBuilder& table)
{
    table.Parent(kQueryBoxLayout).Add(kQueryBoxButtons);
}

void AppendTextEntryBoxLayout(CLayoutTableBuilder& table)
{
    table.Parent(kTextEntryBoxLayout)
        .Add(kQueryBoxButtons)
        .Add(kEntryField.Id(43).Rect(106, 62, 298, 79))
        // The start-up line has always come here, between the two entry fields.
        .ConsoleLine("init DIALOGs")
        .Add(kEntryField.Id(45).Rect(106, 82, 298, 99))
        .Add(kPlainButton.Id(5557).At(5, 112).Flags(0x3).Images(1521, 1522));
}

}  // namespace DialogLayouts
