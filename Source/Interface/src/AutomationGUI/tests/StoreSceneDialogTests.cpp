// The store scene dialog built from its layout records: the four store options as the automation
// client adds them, the automatic selection, the refusal of disabled options (list and jog), OK and
// Cancel from the buttons and the console keys, the button visibility from the console switches,
// opening it for the main screen, and a dialog without controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoStoreSceneDialog.h"
#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "ListBox.h"
#include "ParameterAddressing.h"
#include "TextBox.h"

namespace
{
using D = CAutoStoreSceneDialog;

// The options in the order the automation client adds them, by type.
const int kTypes[] = {D::ESTORE_OPTION_INSERT_BEFORE, D::ESTORE_OPTION_EMPTY, D::ESTORE_OPTION_NEXT, D::ESTORE_OPTION_OVERWRITE};
const char* const kLabels[] = {"Insert before scene", "Store to empty scene", "Store to next scene", "Overwrite scene"};
const char* const kNames[] = {"Scene2", "Scene4", "Scene6", "Existing"};

class StoreSceneDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dlgtest::PrepareDialogs(); }
    void SetUp() override { dlgtest::CreateDialog(screen, dialog, CRect(100, 100, 490, 460), ""); }
    void TearDown() override
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 4, 0, false, false);
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 5, 0, false, false);
    }

    // Clears and adds the four options as the automation client does: valid ones enabled with
    // their proposed names, the console's previous and default options flagged, the last one
    // selecting automatically; the overwrite notes follow a valid overwrite.
    void Configure(const bool (&valid)[4], int previous, int preferred)
    {
        dialog.ClearStoreOptions();
        for (int i = 0; i < 4; ++i)
        {
            int flags = valid[i] ? D::EOPTION_ENABLED : D::EOPTION_DISABLED;
            flags |= kTypes[i] == preferred ? D::EOPTION_DEFAULT : 0;
            flags |= kTypes[i] == previous ? D::EOPTION_PREVIOUS : 0;
            flags |= i == 3 ? D::EOPTION_SELECT : 0;
            dialog.UpdateStoreOptions(kTypes[i], valid[i] ? kNames[i] : "", flags);
            if (valid[i])
                dialog.SetOverwriteData(kNames[i], i == 3 ? "Old notes" : "");
        }
    }
    CListBox& List() { return *dynamic_cast<CListBox*>(dialog.GetDynamicResource(164)); }
    std::vector<unsigned> Closes()
    {
        std::vector<unsigned> results;
        for (const ctltest::Notification& note : screen.notes)
            if (note.sender == &dialog && note.code == 11)
                results.push_back(static_cast<unsigned>(note.a));
        return results;
    }

    ctltest::RecordingWnd screen{nullptr, "screen", false};
    CAutoStoreSceneDialog dialog;
};

TEST_F(StoreSceneDialog, FourOptionsInOrderTheDefaultSelectedAndOkOrCancelClose)
{
    ASSERT_NE(dialog.GetDynamicResource(164), nullptr);
    Configure({true, false, true, true}, 0, D::ESTORE_OPTION_OVERWRITE);
    ASSERT_EQ(dialog.GetOptionCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(dialog.GetOptionLabel(i), kLabels[i]);
        unsigned long colour = 0;
        ASSERT_TRUE(List().GetItemColour(i, colour));
        EXPECT_EQ(colour, i == 1 ? 0x967F7F7Ful : 0x96000000ul) << i;
        EXPECT_EQ(List().GetItemData(i), 0);
    }
    EXPECT_EQ(dialog.GetSelectedOption(), "Overwrite scene");
    EXPECT_EQ(dialog.GetName(), "Existing");
    EXPECT_EQ(dialog.GetNotes(), "Old notes");

    // OK on release closes with 1, Cancel (either button with its id) with 0; OK's press does nothing.
    dialog.DoModal();
    dialog.OnNotifyParent(dialog.GetDynamicResource(105), 1, 0, 0, 0, 0);
    EXPECT_TRUE(dialog.IsVisible());
    dialog.OnNotifyParent(dialog.GetDynamicResource(105), 4, 0, 0, 0, 0);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_FALSE(dialog.GotFocus());
    dialog.DoModal();
    dialog.OnNotifyParent(dialog.GetChild(2), 4, 0, 0, 0, 0);  // the Cancel button below the notes
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(Closes(), (std::vector<unsigned>{1, 0}));
    // The main screen empties the notes after an OK; the options stay.
    dialog.ClearNotes();
    EXPECT_EQ(dialog.GetNotes(), "");
    EXPECT_EQ(dialog.GetOptionCount(), 4);
}

TEST_F(StoreSceneDialog, ADisabledPreviousOptionSelectsNothingAndOkWaitsForAnEnabledOne)
{
    Configure({true, true, true, false}, D::ESTORE_OPTION_OVERWRITE, D::ESTORE_OPTION_EMPTY);
    EXPECT_EQ(dialog.GetCurrentSelection(), -1);
    EXPECT_EQ(dialog.GetSelectedOption(), "");
    EXPECT_EQ(dialog.GetName(), "");
    dialog.DoModal();
    EXPECT_FALSE(dialog.IsValidStoreOptionSelected());
    dialog.OKStoreDialog();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(Closes().empty());
    dialog.SelectOption(1);
    EXPECT_EQ(dialog.GetName(), "Scene4");
    EXPECT_TRUE(dialog.IsValidStoreOptionSelected());
    dialog.OKStoreDialog();
    EXPECT_EQ(Closes(), (std::vector<unsigned>{1}));
    EXPECT_FALSE(dialog.IsValidStoreOptionSelected());  // hidden
}

TEST_F(StoreSceneDialog, JogSkipsDisabledOptionsAndWraps)
{
    struct Case
    {
        bool valid[4];
        int start, clicks, expected;
    } cases[] = {
        {{true, false, true, true}, 3, 1, 0},    // from the last to the first
        {{true, false, true, true}, 0, -1, 3},   // from the first to the last
        {{true, false, true, true}, 0, 1, 2},    // over a disabled option
        {{true, false, true, true}, 2, -1, 0},
        {{true, false, true, true}, 0, 2, 3},
        {{true, true, true, true}, -1, 1, 0},    // none selected: forward from index 0
        {{true, true, true, true}, -1, -1, 3},   // backward from the last
        {{false, false, false, true}, -1, 1, -1},  // forward tries 0 to 2 only
        {{true, false, false, false}, -1, -1, -1}, // backward tries 3 down to 1 only
        {{false, false, true, false}, 2, 1, 2},  // no other enabled option
        {{false, false, true, false}, 2, -3, 2},
        {{true, true, false, false}, 1, 0, 1},
    };
    dialog.DoModal();
    for (const Case& c : cases)
    {
        Configure(c.valid, 0, 0);
        dialog.SelectOption(c.start);
        dialog.JogStoreDialog(c.clicks);
        EXPECT_EQ(dialog.GetCurrentSelection(), c.expected) << c.start << " " << c.clicks;
        EXPECT_EQ(dialog.GetName(), c.expected >= 0 ? kNames[c.expected] : "") << c.start << " " << c.clicks;
    }
}

TEST_F(StoreSceneDialog, ChoosingADisabledItemReturnsToTheLastAcceptedOne)
{
    Configure({true, false, true, true}, D::ESTORE_OPTION_INSERT_BEFORE, 0);
    dialog.DoModal();
    ASSERT_EQ(dialog.GetSelectedOption(), "Insert before scene");
    // The user types a name; a click on the disabled row puts the selection back and the name
    // box shows that option's proposed name again.
    dialog.GetDynamicResource(153)->SetWindowText("Typed");
    const CRect row = List().GetListSelRect(1);
    EXPECT_FALSE(dialog.OnLButtonDown(CPoint(row.left + 5, row.top + 3)));
    EXPECT_EQ(dialog.GetCurrentSelection(), 0);
    EXPECT_EQ(dialog.GetName(), "Scene2");
    const CRect next = List().GetListSelRect(2);
    dialog.OnLButtonDown(CPoint(next.left + 5, next.top + 3));
    EXPECT_EQ(dialog.GetCurrentSelection(), 2);
    EXPECT_EQ(dialog.GetName(), "Scene6");

    // The last accepted row from a longer list of options is gone: a disabled choice selects none.
    dialog.ClearStoreOptions();
    for (int i = 0; i < 6; ++i)
        dialog.AddStoreOption("Name", "Option " + std::to_string(i), D::EOPTION_ENABLED);
    dialog.SelectOption(5);
    dialog.ClearStoreOptions();
    dialog.AddStoreOption("", "Option 0", D::EOPTION_DISABLED);
    dialog.AddStoreOption("Name", "Option 1", D::EOPTION_ENABLED);
    dialog.SelectOption(0);
    EXPECT_EQ(dialog.GetCurrentSelection(), -1);
    EXPECT_FALSE(dialog.IsValidOptionSelected());
    EXPECT_EQ(dialog.GetName(), "");
}

TEST_F(StoreSceneDialog, ConsoleKeysWhileHiddenChangeNothing)
{
    Configure({true, true, true, true}, D::ESTORE_OPTION_NEXT, 0);
    ASSERT_FALSE(dialog.IsVisible());
    ASSERT_EQ(dialog.GetCurrentSelection(), 2);
    EXPECT_FALSE(dialog.IsValidStoreOptionSelected());
    dialog.JogStoreDialog(1);
    dialog.OKStoreDialog();
    dialog.CancelStoreDialog();
    EXPECT_EQ(dialog.GetCurrentSelection(), 2);
    EXPECT_TRUE(Closes().empty());
    EXPECT_FALSE(dialog.IsVisible());
    dialog.DoModal();
    EXPECT_TRUE(dialog.IsValidStoreOptionSelected());
    dialog.JogStoreDialog(1);
    EXPECT_EQ(dialog.GetSelectedOption(), "Overwrite scene");
    dialog.CancelStoreDialog();
    EXPECT_EQ(Closes(), (std::vector<unsigned>{0}));
}

TEST_F(StoreSceneDialog, OkAndCancelFollowTheConsoleSwitches)
{
    struct Case
    {
        int ok, cancel;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}};
    CWnd* bigCancel = dialog.GetChild(2);
    for (const Case& c : cases)
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 4, c.ok, false, false);
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 5, c.cancel, false, false);
        dialog.OnUpdateControlWithGlobalData();
        EXPECT_EQ(dialog.GetOKSwitchOn(), c.ok == 1);
        EXPECT_EQ(dialog.GetCancelSwitchOn(), c.cancel == 1);
        EXPECT_EQ(dialog.GetDynamicResource(105)->IsVisible(), c.ok == 1);
        // The id finds the first button with it: the small one at the top edge.
        EXPECT_EQ(dialog.GetDynamicResource(106)->IsVisible(), c.cancel == 1);
        EXPECT_TRUE(bigCancel->IsVisible());
    }
}

TEST_F(StoreSceneDialog, OptionsPastTheTenthAreListedWithoutAName)
{
    dialog.ClearStoreOptions();
    for (int i = 0; i < 12; ++i)
        dialog.AddStoreOption("Name" + std::to_string(i), "Option " + std::to_string(i), D::EOPTION_ENABLED);
    ASSERT_EQ(dialog.GetOptionCount(), 12);
    dialog.SelectOption(9);
    EXPECT_EQ(dialog.GetName(), "Name9");
    dialog.SelectOption(11);
    EXPECT_EQ(dialog.GetSelectedOption(), "Option 11");
    EXPECT_EQ(dialog.GetName(), "");
    dialog.ClearStoreOptions();
    EXPECT_EQ(dialog.GetOptionCount(), 0);
    EXPECT_EQ(dialog.GetCurrentSelection(), -1);
    EXPECT_FALSE(dialog.IsValidOptionSelected());
}

TEST_F(StoreSceneDialog, OpenCentresShowsModalAndSelectsTheWholeName)
{
    Configure({true, true, true, true}, 0, D::ESTORE_OPTION_OVERWRITE);
    dialog.Open();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(dialog.IsModal());
    const CRect rect = dialog.GetWindowRect();
    EXPECT_EQ(rect.left + rect.Width() / 2, 512);
    auto* name = dynamic_cast<CTextBox*>(dialog.GetDynamicResource(153));
    ASSERT_NE(name, nullptr);
    // The dialog had the focus first; the name box took it over.
    EXPECT_TRUE(name->GotFocus());
    EXPECT_EQ(name->m_nAnchorPos, 0);
    EXPECT_EQ(name->m_nCaretPos, 8);  // "Existing"
    EXPECT_EQ(name->m_nMaxChars, 255);
    // The children moved with the dialog.
    EXPECT_EQ(name->GetWindowRect().TopLeft(), rect.TopLeft() + CPoint(82, 31));
}

TEST(StoreSceneDialogWithoutControls, DoesNothingAndAnswersEmpty)
{
    CAutoStoreSceneDialog dialog;
    dialog.UpdateStoreOptions(D::ESTORE_OPTION_EMPTY, "Scene4", D::EOPTION_ENABLED | D::EOPTION_DEFAULT | D::EOPTION_SELECT);
    dialog.SetOverwriteData("Scene4", "notes");
    dialog.SetVisible(true);
    dialog.JogStoreDialog(1);
    dialog.OKStoreDialog();
    EXPECT_EQ(dialog.GetOptionCount(), 0);
    EXPECT_EQ(dialog.GetSelectedOption(), "unknown!");
    EXPECT_EQ(dialog.GetName(), "");
    EXPECT_EQ(dialog.GetNotes(), "");
    EXPECT_FALSE(dialog.IsValidStoreOptionSelected());
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetDialogFunction(), 0);
}
}  // namespace
