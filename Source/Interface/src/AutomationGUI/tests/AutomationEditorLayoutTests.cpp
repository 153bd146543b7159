// The automation editors' own layout rows: how many each window adds beside the dialog layout
// table's, telling rows field by field, the rows going in once, and the controls a window makes
// of both tables. The reviewed golden dump (AutomationEditorLayoutDumpGolden) pins every field.
#include <gtest/gtest.h>

#include <string>

#include "AutomationEditorLayouts.h"
#include "BuiltLayoutTable.h"
#include "DialogLayoutTable.h"
#include "DialogTestSupport.h"
#include "GraphControls.h"
#include "LayoutRecordFields.h"
#include "ListBox.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"
#include "ValueControls.h"

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

int CountParent(const CGlobalResourceList& list, long parent)
{
    int n = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        n += list[i].GetParentID() == parent ? 1 : 0;
    return n;
}

struct SWindowCounts
{
    int parent;
    int own;
    int fromDialogTable;
};
const SWindowCounts kCounts[] = {{371, 6, 51}, {360, 4, 22}, {266, 6, 3}, {526, 35, 0}};

TEST(AutomationEditorLayouts, RowsPerWindowBesideTheDialogTable)
{
    const testsupport::CBuiltLayoutTable own(&BuildAutomationEditorLayouts);
    const testsupport::CBuiltLayoutTable dialogs(&BuildDialogLayoutTable);
    EXPECT_EQ(own.list.GetSize(), 51);
    EXPECT_TRUE(own.consoleLines.empty());
    for (const SWindowCounts& c : kCounts)
    {
        EXPECT_EQ(CountParent(own.list, c.parent), c.own) << c.parent;
        EXPECT_EQ(CountParent(dialogs.list, c.parent), c.fromDialogTable) << c.parent;
    }
    // Every row of the page is unbound; rows that leave a field out set nothing beyond their own.
    for (const auto& row : own.rows)
    {
        if (row.first == 526)
        {
            EXPECT_FALSE(row.second.Sets(Layout::kSetPath));
        }
    }
}

TEST(AutomationEditorLayouts, TellingRowsFieldByField)
{
    const testsupport::CBuiltLayoutTable own(&BuildAutomationEditorLayouts);
    struct SRow
    {
        int parent, row;
        const char* fields;
    } rows[] = {
        {371, 1, "ResourceID=105335 ResourceType=32 TopLeft=(52,310)"},
        {371, 6, "ResourceID=105340 ResourceType=32 TopLeft=(231,500)"},
        {360, 4, "ResourceID=105338 ResourceType=32 TopLeft=(231,95)"},
        {266, 1, "ResourceID=201 ResourceType=5 TopLeft=(30,31) RightBottom=(81,55) Flags=0x00000060 Text=\"\""},
        {266, 2, "ResourceID=153 ResourceType=5 TopLeft=(82,31) RightBottom=(358,55) Text=\"\""},
        {266, 3, "ResourceID=154 ResourceType=31 TopLeft=(7,187) RightBottom=(382,312)"},
        {266, 4, "ResourceID=164 ResourceType=13 TopLeft=(8,72) RightBottom=(381,163)"},
        {266, 5, "ResourceID=0 ResourceType=19 TopLeft=(5,319) Flags=0x00000002 UpBitmapID=1523"},
        {266, 6, "ResourceID=-1 ResourceType=12 TopLeft=(5,319) Flags=0x03000002 UpBitmapID=1516 DownBitmapID=1515 "
                 "PathType=0 Path=0 Parameter=230 ColourParameter1=0xff000000 ColourParameter2=0xff000000 "
                 "UTF8StringID=1000 Text=\"\""},
        {526, 1, "ResourceID=15561 ResourceType=13 TopLeft=(18,29) RightBottom=(154,338)"},
        {526, 9, "ResourceID=15570 ResourceType=13 TopLeft=(738,47) RightBottom=(1004,645)"},
        {526, 11, "ResourceID=102302 ResourceType=43 TopLeft=(539,201) Flags=0x23000002 UpBitmapID=6345 "
                  "DownBitmapID=6344 UTF8StringID=8311 UTF8StringIDToolTip=8314 SizeToText=1"},
        {526, 13, "ResourceID=7955 ResourceType=5 TopLeft=(479,171) RightBottom=(637,188) Flags=0x00000060 Text=\"yu\""},
        {526, 17, "ResourceID=102306 ResourceType=2 TopLeft=(872,661) Flags=0x00000002 UpBitmapID=1646 DownBitmapID=1645"},
        {526, 18, "ResourceID=18001 ResourceType=43 TopLeft=(109,14) UpBitmapID=1456 DownBitmapID=1457 "
                  "UTF8StringID=1000 UTF8StringIDToolTip=1000"},
        {526, 25, "ResourceID=18011 ResourceType=43 TopLeft=(124,354) UpBitmapID=1458 DownBitmapID=1459 "
                  "UTF8StringID=1000 UTF8StringIDToolTip=1000"},
        {526, 35, "ResourceID=18024 ResourceType=43 TopLeft=(442,609) UpBitmapID=1460 DownBitmapID=1461 "
                  "UTF8StringID=1000 UTF8StringIDToolTip=1000"},
    };
    for (const SRow& r : rows)
    {
        const CGlobalResourceDescriptor* record = own.Find(r.parent, r.row);
        ASSERT_NE(record, nullptr) << r.parent << " row " << r.row;
        EXPECT_EQ(testsupport::LayoutRecordDifferences(*record, r.fields), "") << r.parent << " row " << r.row;
    }
}

TEST(AutomationEditorLayouts, AWindowsRowsGoInOnce)
{
    CGlobalResourceList list;
    AppendDialogLayoutTable(list);
    const int start = list.GetSize();
    int added = 0;
    for (const SWindowCounts& c : kCounts)
    {
        EXPECT_TRUE(AppendAutomationEditorLayout(list, c.parent)) << c.parent;
        added += c.own;
        EXPECT_EQ(list.GetSize(), start + added);
        EXPECT_EQ(CountParent(list, c.parent), c.own + c.fromDialogTable) << c.parent;
    }
    for (const SWindowCounts& c : kCounts)
        EXPECT_FALSE(AppendAutomationEditorLayout(list, c.parent)) << c.parent;
    EXPECT_FALSE(AppendAutomationEditorLayout(list, 131));
    EXPECT_EQ(list.GetSize(), start + added);
}

// The store dialog's and the trigger editor's controls, made from both tables in list order.
TEST(AutomationEditorLayouts, WindowsMakeTheirControlsFromBothTables)
{
    dlgtest::PrepareDialogs();
    for (const SWindowCounts& c : kCounts)
    {
        AppendAutomationEditorLayout(*GetGlobalResourceList(), c.parent);
        AppendAutomationEditorLayout(*GetGlobalResourceList(), c.parent);
    }
    ctltest::RecordingWnd screen{nullptr, "screen", false};
    CWnd store;
    store.CreateWindow(&screen, CRect(100, 100, 490, 460), CStdStr<char>(), 0);
    store.AddWndDynamicResources(266);
    ASSERT_EQ(store.GetChildCount(), 9);
    const long ids[] = {105, 106, 106, 201, 153, 154, 164, 0, -1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(store.GetChild(i)->GetResourceID(), ids[i]) << i;
    EXPECT_NE(dynamic_cast<CListBox*>(store.GetDynamicResource(164)), nullptr);
    EXPECT_NE(dynamic_cast<CTextBox*>(store.GetDynamicResource(153)), nullptr);
    EXPECT_NE(dynamic_cast<CMultiLineTextBox*>(store.GetDynamicResource(154)), nullptr);
    // The first Cancel id found is the small button at the top edge; the tick box lies over its label.
    EXPECT_EQ(store.GetDynamicResource(106)->GetWindowRect().TopLeft(), CPoint(468, 100));
    EXPECT_EQ(store.GetChild(8)->GetWindowRect().TopLeft(), store.GetChild(7)->GetWindowRect().TopLeft());

    CWnd trigger;
    trigger.CreateWindow(&screen, CRect(0, 0, 300, 600), CStdStr<char>(), 0);
    trigger.AddWndDynamicResources(371);
    EXPECT_EQ(trigger.GetChildCount(), 57);
    for (long id = 105335; id <= 105340; ++id)
        EXPECT_NE(dynamic_cast<CSpinner*>(trigger.GetDynamicResource(id)), nullptr) << id;
    EXPECT_NE(dynamic_cast<CCrossFadeGraphControl*>(trigger.GetDynamicResource(18100)), nullptr);

    CWnd scene;
    scene.CreateWindow(&screen, CRect(0, 0, 300, 600), CStdStr<char>(), 0);
    scene.AddWndDynamicResources(360);
    EXPECT_EQ(scene.GetChildCount(), 26);

    CWnd groups;
    groups.CreateWindow(&screen, CRect(0, 38, 816, 768), CStdStr<char>(), 0);
    groups.AddWndDynamicResources(526);
    EXPECT_EQ(groups.GetChildCount(), 35);
    ASSERT_NE(groups.GetDynamicResource(7955), nullptr);
    EXPECT_EQ(groups.GetDynamicResource(7955)->GetWindowText(), "yu");
    for (long missing : {15566L, 15567L, 18007L, 18013L})
        EXPECT_EQ(groups.GetDynamicResource(missing), nullptr) << missing;
}
}  // namespace
