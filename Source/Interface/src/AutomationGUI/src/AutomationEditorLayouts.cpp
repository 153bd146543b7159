#include "AutomationEditorLayouts.h"

using namespace Layout;

namespace
{

// Time and fade spinners: the creator fixes their images; the rows give only place and id.
constexpr SLayoutRow kSpinner = Control(kSpinnerControl).Flags(0x0);

constexpr SLayoutRow kTriggerEditorRows[] = {
    kSpinner.Id(105335).At(52, 310),   // hours
    kSpinner.Id(105336).At(109, 310),  // minutes
    kSpinner.Id(105337).At(166, 310),  // seconds
    kSpinner.Id(105338).At(231, 310),  // milliseconds
    kSpinner.Id(105339).At(15, 500),   // up fade time
    kSpinner.Id(105340).At(231, 500),  // down fade time
};

constexpr SLayoutRow kSceneMidiEditorRows[] = {
    kSpinner.Id(105335).At(52, 95),
    kSpinner.Id(105336).At(109, 95),
    kSpinner.Id(105337).At(166, 95),
    kSpinner.Id(105338).At(231, 95),
};

// The store dialog's fields; its OK and Cancel buttons are rows of the dialog layout table. The
// tick box (bound to global parameter 230) lies over the picture of its label.
constexpr SLayoutRow kStoreSceneRows[] = {
    Row(201, kEditBoxControl).Rect(30, 31, 81, 55).Flags(0x60).Text(""),    // scene number
    Row(153, kEditBoxControl).Rect(82, 31, 358, 55).Flags(0x0).Text(""),    // scene name
    Row(154, kMultiLineEditBoxControl).Rect(7, 187, 382, 312).Flags(0x0),   // notes
    Row(164, kRegularListControl).Rect(8, 72, 381, 163).Flags(0x0),         // store options
    Row(0, kBitmapDisplayControl).At(5, 319).Flags(0x2).Up(1523),
    Row(-1, kUpDownBitmapButtonControlPathForced)
        .At(5, 319)
        .Flags(0x3000002)
        .Bind(0, 0, 230)
        .Images(1516, 1515)
        .Colours(0xFF000000u, 0xFF000000u)
        .Text("")
        .Label(1000),
};

constexpr SLayoutRow kGroupButton =
    Control(kGenericSuperBitmapButton).Flags(0x23000002).Colours(0xFFFFFFFFu, 0xFF000000u).SizeToText(true);
constexpr SLayoutRow kMemberButton = Control(kUpDownBitmapButtonControl).Flags(0x2);
constexpr SLayoutRow kSectionButton =
    Control(kGenericSuperBitmapButton).Flags(0x0).Colours(0xFFFFFFFFu, 0xFF000000u).Label(1000).ToolTip(1000).SizeToText(false);

constexpr SLayoutRow kControlGroupsRows[] = {
    Row(15561, kRegularListControl).Rect(18, 29, 154, 338).Flags(0x0),     // mic inputs
    Row(15562, kRegularListControl).Rect(18, 369, 154, 678).Flags(0x0),    // aux returns
    Row(15563, kRegularListControl).Rect(170, 29, 306, 338).Flags(0x0),    // sub-mixes
    Row(15564, kRegularListControl).Rect(169, 369, 305, 678).Flags(0x0),   // main outs
    Row(15565, kRegularListControl).Rect(321, 624, 457, 678).Flags(0x0),   // masters
    Row(15568, kRegularListControl).Rect(321, 369, 457, 593).Flags(0x0),   // VCAs
    Row(15569, kRegularListControl).Rect(479, 290, 635, 540).Flags(0x0),   // hidden
    Row(15560, kRegularListControl).Rect(477, 250, 703, 648).Flags(0x0),   // groups
    Row(15570, kRegularListControl).Rect(738, 47, 1004, 645).Flags(0x0),   // members
    kGroupButton.Id(102300).At(479, 201).Images(6378, 6377).Label(8310).ToolTip(8313),  // New
    kGroupButton.Id(102302).At(539, 201).Images(6345, 6344).Label(8311).ToolTip(8314),  // Rename
    kGroupButton.Id(102301).At(615, 201).Images(6337, 6336).Label(8312).ToolTip(8315),  // Delete
    Row(7955, kEditBoxControl).Rect(479, 171, 637, 188).Flags(0x60).Text("yu"),          // group name
    kMemberButton.Id(102303).At(611, 32).Images(6189, 6190),   // add members
    kMemberButton.Id(102304).At(611, 59).Images(6191, 6192),   // remove members
    kMemberButton.Id(102305).At(820, 661).Images(1644, 1643),  // select all members
    kMemberButton.Id(102306).At(872, 661).Images(1646, 1645),  // select no members
};

// The "all", "invert" and "none" buttons above a section list: ids first, first+1, first+2 at x,
// x+15, x+30.
struct SSection
{
    int32_t firstID, x, y;
};
constexpr SSection kSections[] = {
    {18001, 109, 14},   // mic inputs
    {18004, 261, 14},   // sub-mixes
    {18010, 109, 354},  // aux returns
    {18016, 261, 354},  // main outs
    {18019, 412, 354},  // VCAs
    {18022, 412, 609},  // masters
};
constexpr int32_t kSectionImages[3][2] = {{1456, 1457}, {1458, 1459}, {1460, 1461}};

}  // namespace

void BuildTriggerEventEditorLayout(CLayoutTableBuilder& table)
{
    table.Parent(kTriggerEventEditorLayout).Add(kTriggerEditorRows);
}

void BuildSceneMidiEditorLayout(CLayoutTableBuilder& table)
{
    table.Parent(kSceneMidiEditorLayout).Add(kSceneMidiEditorRows);
}

void BuildStoreSceneDialogLayout(CLayoutTableBuilder& table)
{
    table.Parent(kStoreSceneDialogLayout).Add(kStoreSceneRows);
}

void BuildControlGroupsPageLayout(CLayoutTableBuilder& table)
{
    table.Parent(kControlGroupsPageLayout).Add(kControlGroupsRows);
    for (const SSection& section : kSections)
        for (int32_t k = 0; k < 3; ++k)
            table.Add(kSectionButton.Id(section.firstID + k)
                          .At(section.x + 15 * k, section.y)
                          .Images(kSectionImages[k][0], kSectionImages[k][1]));
}

void BuildAutomationEditorLayouts(CLayoutTableBuilder& table)
{
    BuildTriggerEventEditorLayout(table);
    BuildSceneMidiEditorLayout(table);
    BuildStoreSceneDialogLayout(table);
    BuildControlGroupsPageLayout(table);
}

bool AppendAutomationEditorLayout(CGlobalResourceList& list, int layoutId)
{
    LayoutTableFunction build = nullptr;
    switch (layoutId)
    {
    case kTriggerEventEditorLayout: build = &BuildTriggerEventEditorLayout; break;
    case kSceneMidiEditorLayout: build = &BuildSceneMidiEditorLayout; break;
    case kStoreSceneDialogLayout: build = &BuildStoreSceneDialogLayout; break;
    case kControlGroupsPageLayout: build = &BuildControlGroupsPageLayout; break;
    default: return false;
    }
    CGlobalResourceList rows;
    CLayoutTableBuilder rowTable(rows, [](const char*, int) {});
    build(rowTable);
    if (rows.GetSize() == 0)
        return false;
    // The window's first row marks its rows: none of the dialog layout table's records of these
    // parents has its id, type and place.
    const CGlobalResourceDescriptor& first = rows[0];
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const CGlobalResourceDescriptor& record = list[i];
        if (record.GetParentID() == first.GetParentID() && record.GetResourceID() == first.GetResourceID() &&
            record.GetResourceType() == first.GetResourceType() && record.GetTopLeft() == first.GetTopLeft())
            return false;
    }
    for (int i = 0; i < rows.GetSize(); ++i)
        list.Add(rows[i]);
    return true;
}
