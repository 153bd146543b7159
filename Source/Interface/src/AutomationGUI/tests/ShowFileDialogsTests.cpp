// The show load and save-as dialogs without a filing client: the cleaning of a typed name, the
// names that may reach the owner, picking from the list, OK and Cancel.

#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "ListBox.h"
#include "ShowFileDialogs.h"

#include <gtest/gtest.h>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class ShowFileDialogs : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dlgtest::PrepareDialogs(); }
    void Build(CWnd& dialog, bool addRows)
    {
        dialog.CreateWindow(&screen, CRect(20, 30, 500, 430), CStdStr<char>(), -1);
        screen.AddToMap(&dialog);
        dialog.InitialiseFonts();
        dialog.OnInitDynamicResources();
        if (addRows)
            dialog.AddWndDynamicResources(131);
        else
            dialog.OnPostCreate();
        dialog.OnInit();
    }
    static void Release(CWnd& dialog, long id)
    {
        CWnd* button = dialog.GetDynamicResource(id);
        ASSERT_NE(button, nullptr);
        dialog.OnNotifyParent(button, 4, 0, 0, 0, 0);
    }
    RecordingWnd screen{nullptr, "screen", false};
};

TEST_F(ShowFileDialogs, SaveAsNameCleaningTable)
{
    struct Case
    {
        const char* typed;
        const char* cleaned;
    } cases[] = {
        {"Gig.show", "Gig.show"},   {"Gig", "Gig"},           {"My-Show (late).show", "MyShow late.show"},
        {".show", "show"},          {"a.show.show", "ashow.show"}, {"Gig.SHOW", "GigSHOW"},
        {"../../etc/passwd", "etcpasswd"}, {"a\\b:c", "abc"}, {"_#;'{}`", "_#;'{}`"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAutoSaveAsDialog::CleanName(c.typed), c.cleaned) << c.typed;
}

TEST_F(ShowFileDialogs, SaveAsClosesOnlyWithAPlainNameAndCancelTellsNothing)
{
    CAutoSaveAsDialog dialog;
    Build(dialog, false);
    EXPECT_EQ(dialog.GetChildCount(), 7);  // six layout rows and the notice box
    CWnd* name = dialog.GetDynamicResource(5528);
    ASSERT_NE(name, nullptr);
    struct Case
    {
        const char* typed;
        bool closes;
        const char* reported;
    } cases[] = {{"Gig", true, "Gig"},          {"My-Show.show", true, "MyShow.show"}, {"...", false, ""},
                 {"", false, ""},               {"a\tb", false, "a\tb"},             {"x\x7f", false, "x\x7f"}};
    for (const Case& c : cases)
    {
        screen.notes.clear();
        dialog.DoModal();
        name->SetWindowText(c.typed);
        Release(dialog, 105);
        EXPECT_EQ(screen.notes.size(), c.closes ? 1u : 0u) << c.typed;
        EXPECT_EQ(dialog.IsVisible(), !c.closes) << c.typed;
        EXPECT_EQ(dialog.GetSelectedFilename(), c.reported) << c.typed;
        if (c.closes)
        {
            EXPECT_EQ(screen.notes[0].code, 11u);
        }
    }
    EXPECT_FALSE(dialog.GetIsOverwriteEnabled());
    EXPECT_FALSE(dialog.IsFilenameSameAsExisting());
    screen.notes.clear();
    dialog.DoModal();
    Release(dialog, 106);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(screen.notes.empty());

    // A name picked from the list goes on as it was listed; the first row is copied only after
    // another row was chosen first.
    auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(5529));
    ASSERT_NE(list, nullptr);
    list->AddItem("Old-Gig.show", 0, 0x96000000ul);
    list->AddItem("Encore.show", 0, 0x96000000ul);
    name->SetWindowText("typed");
    list->SetSel(0);
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_EQ(name->GetWindowText(), "typed");
    list->SetSel(1);
    dialog.OnUpdateControlWithGlobalData();
    list->SetSel(0);
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_EQ(name->GetWindowText(), "Old-Gig.show");
    EXPECT_EQ(dialog.GetSelectedFilename(), "Old-Gig.show");
}

TEST_F(ShowFileDialogs, LoadPassesPickedNamesAndOnlyPlainTypedOnes)
{
    CAutoLoadFileDialog dialog;
    Build(dialog, true);  // the owner adds the load dialog's rows itself
    EXPECT_EQ(dialog.GetChildCount(), 5);
    CWnd* name = dialog.GetDynamicResource(5526);
    auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(5527));
    ASSERT_TRUE(name && list);
    dialog.DoModal();
    EXPECT_FALSE(dialog.IsShowListRequested());  // no filing client: nothing requested

    struct Case
    {
        const char* typed;
        bool closes;
    } cases[] = {{"Demo.show", true}, {"../Demo.show", false}, {"a/b.show", false}, {"a\\b", false},
                 {"", false},          {"line\nbreak", false},  {"Gig..show", false}};
    for (const Case& c : cases)
    {
        screen.notes.clear();
        dialog.DoModal();
        name->SetWindowText(c.typed);
        Release(dialog, 105);
        EXPECT_EQ(screen.notes.size(), c.closes ? 1u : 0u) << c.typed;
        EXPECT_EQ(dialog.GetSelectedFilename(), c.closes ? c.typed : "") << c.typed;
    }
    // A click on a list row copies it, and it is passed on as listed.
    list->AddItem("First.show", 0, 0x96000000ul);
    list->AddItem("Odd..name.show", 0, 0x96000000ul);
    dialog.DoModal();
    const CRect row = list->GetListSelRect(1);
    EXPECT_FALSE(dialog.OnLButtonDown(CPoint(row.left + 5, row.top + 3)));
    EXPECT_EQ(name->GetWindowText(), "Odd..name.show");
    EXPECT_EQ(dialog.GetSelectedFilename(), "Odd..name.show");
    screen.notes.clear();
    Release(dialog, 105);
    EXPECT_EQ(screen.notes.size(), 1u);
}
}  // namespace
