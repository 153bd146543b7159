// The shared dialogs: every dialog built from its layout rows, answers of the query and string
// entry boxes, the new show name, access codes, and the dialogs' reads and writes of the store.

#include "AccessCodes.h"
#include "AssignableControlDialog.h"
#include "Button.h"
#include "ConsoleDialogs.h"
#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "DeferredLogCapture.h"
#include "DialogTestSupport.h"
#include "DiagnosticDialogs.h"
#include "EditStringDialog.h"
#include "GEQUnitDialog.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "PathPrefix.h"
#include "QueryDialogs.h"
#include "RenderGlobals.h"
#include "TemporaryFolder.h"
#include "TextBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class SharedDialogs : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dlgtest::PrepareDialogs(); }
    void SetUp() override
    {
        store.SetWriteLocally(true);
        g_nGlobalGUIBayNumber = 1;
    }
    void TearDown() override
    {
        CWnd::FlushFocusBuffer();
        g_apLastWndMouseDown.clear();
    }
    void Build(CWnd& dialog, CRect rect) { dlgtest::CreateDialog(screen, dialog, rect); }
    // Presses and releases a child of the dialog (its notifications go to the dialog).
    static void Click(CWnd& dialog, long id)
    {
        CWnd* child = dialog.GetDynamicResource(id);
        ASSERT_NE(child, nullptr) << id;
        const CPoint p = child->GetWindowRect().TopLeft() + CPoint(1, 1);
        child->OnLButtonDown(p);
        child->OnLButtonUp(p);
    }
    int Int(tagenVirtualPathType pt, int path, int param)
    {
        int v = -12345;
        store.GetPPC(enPPCIntegerMessage, pt, path, param, v);
        return v;
    }
    CBMAContainer& store = *m_cbaConsoleData;
    RecordingWnd screen{nullptr, "screen", false};
};

TEST_F(SharedDialogs, EveryDialogBuildsOneControlPerLayoutRow)
{
    struct Case
    {
        const char* name;
        std::function<CWnd*()> make;
        int controls;
    } cases[] = {
        {"query", [] { return new CQueryMessageBoxDialog; }, 3},
        {"information", [] { return new CGenericInformationDialog; }, 4},
        {"string entry", [] { return new CEditStringDialog; }, 6},
        {"assignable", [] { return new CAssignableControlDialog; }, 109},
        {"GEQ unit", [] { return new CGEQUnitDialog; }, 118},
        {"stereo linking", [] { return new CStereoLinkingDialog; }, 40},
        {"tap tempo", [] { return new CTapTempoDialog; }, 7},
        {"VCA", [] { return new CVCAControlDialog; }, 17},
        {"mute select", [] { return new CMuteSelectDialog; }, 13},
        {"output channels", [] { return new COutputChannelControlDialog; }, 17},
        {"output paging", [] { return new COutputPagingControlDialog; }, 5},
        {"paging test", [] { return new CVX4PagingTestDialog; }, 64},
        {"renderer options", [] { return new CGUIOptimisationDialog; }, 21},
        {"system monitor", [] { return new CSystemMonitorDialog; }, 4},
        {"GUI settings", [] { return new CGUISettingsDialog; }, 2},
    };
    for (const Case& c : cases)
    {
        testing::internal::CaptureStdout();
        std::unique_ptr<CWnd> dialog(c.make());
        Build(*dialog, CRect(0, 0, 400, 300));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(dialog->GetChildCount(), c.controls) << c.name;
        EXPECT_EQ(out.find("Unknown Type"), std::string::npos) << c.name << ": " << out;
        EXPECT_FALSE(dialog->IsVisible()) << c.name;
    }
}

TEST_F(SharedDialogs, QueryBoxAnswersWithItsFunctionAndPlacesOkByTheCancelFlag)
{
    CQueryMessageBoxDialog query;
    Build(query, CRect(10, 10, 400, 150));
    query.SetMessageBoxText("seven", 7);
    query.SetMessageBoxText("minus", -1);
    EXPECT_EQ(query.m_strMessage[0], "minus");
    CWnd* ok = query.GetDynamicResource(105);
    CWnd* cancel = query.GetDynamicResource(112);
    query.CentreDialog();
    const CPoint origin = query.GetWindowRect().TopLeft();
    query.RemoveCancelButton(true);
    query.PlaceCancelButton();
    EXPECT_FALSE(cancel->IsVisible());
    EXPECT_EQ(ok->GetWindowRect().TopLeft() - origin, CPoint(180, 110));
    query.RemoveCancelButton(false);
    query.PlaceCancelButton();
    EXPECT_TRUE(cancel->IsVisible());
    EXPECT_EQ(ok->GetWindowRect().TopLeft() - origin, CPoint(140, 110));

    struct Case
    {
        long button;
        bool cancelShown;
        unsigned code;
    } cases[] = {{105, true, 11}, {112, true, 15}, {106, true, 15}, {106, false, 15}, {105, false, 11}};
    for (const Case& c : cases)
    {
        screen.notes.clear();
        query.SetDialogFunction(int(c.button));
        query.RemoveCancelButton(!c.cancelShown);
        query.PlaceCancelButton();
        query.DoModal();
        query.SetFocus(true);
        Click(query, c.button);
        ASSERT_EQ(screen.notes.size(), 1u) << c.button;
        EXPECT_EQ(screen.notes[0].code, c.code);
        EXPECT_EQ(screen.notes[0].a, c.button);
        EXPECT_FALSE(query.IsVisible());
        EXPECT_FALSE(query.GotFocus());
    }
}

TEST_F(SharedDialogs, StringEntryValidatesStripsAndTabs)
{
    CEditStringDialog entry;
    Build(entry, CRect(10, 10, 400, 150));
    auto* first = dynamic_cast<CTextBox*>(entry.GetDynamicResource(43));
    auto* second = dynamic_cast<CTextBox*>(entry.GetDynamicResource(45));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_nMaxChars, 255);
    entry.SetDialogFunction(4);
    entry.SetLabel("Enter a new filename:");
    entry.SetLabel2("second");

    struct Case
    {
        bool twoBoxes;
        const char* text;
        bool accepted;
        const char* stripped;
    } cases[] = {{false, "...", false, ""}, {false, "a...", true, "a"}, {true, "", false, ""},
                 {false, "Set: A.1 (live)", true, "Set A1 live"}, {false, "x/\\:][,~?@><\"%.!$^&*()|+=-y", true, "xy"},
                 {false, "_#';{}", false, "_#';{}"}};
    for (const Case& c : cases)
    {
        screen.notes.clear();
        entry.SetLabel("label");
        entry.SetLabel2("label2");
        entry.m_bTwoBoxes = c.twoBoxes;
        entry.m_bValidate = true;
        entry.DoModal();
        first->SetWindowText(c.text);
        entry.OnNotifyParent(first, 13, 0, 0, 0, 0);  // Return in the first box
        EXPECT_EQ(screen.notes.size(), c.accepted ? 1u : 0u) << c.text;
        EXPECT_EQ(entry.IsVisible(), !c.accepted);
        const char* message = "Please enter at least one character or number.";
        EXPECT_EQ(entry.GetLabel(), !c.accepted && !c.twoBoxes ? message : "label") << c.text;
        EXPECT_EQ(entry.GetLabel2(), !c.accepted && c.twoBoxes ? message : "label2") << c.text;
        if (c.accepted)
        {
            EXPECT_EQ(screen.notes[0].code, 11u);
            EXPECT_EQ(screen.notes[0].a, 4);
        }
        EXPECT_EQ(entry.GetMessageBoxText(true), c.stripped);
        EXPECT_EQ(first->GetWindowText(), c.stripped);
    }
    // Return in the second box does nothing; Tab moves with the whole text selected only with two boxes.
    screen.notes.clear();
    entry.DoModal();
    first->SetWindowText("abc");
    entry.OnNotifyParent(second, 13, 0, 0, 0, 0);
    EXPECT_TRUE(screen.notes.empty());
    entry.m_bTwoBoxes = false;
    first->SetFocus(true);
    entry.OnNotifyParent(first, 16, 0, 0, 0, 0);
    EXPECT_FALSE(second->GotFocus());
    entry.m_bTwoBoxes = true;
    second->SetWindowText("Author");
    entry.OnNotifyParent(first, 16, 0, 0, 0, 0);
    EXPECT_TRUE(second->GotFocus());
    EXPECT_EQ(second->m_nAnchorPos, 6);
    EXPECT_EQ(second->m_nCaretPos, 0);
    entry.OnNotifyParent(second, 16, 0, 0, 0, 0);
    EXPECT_TRUE(first->GotFocus());
    // Cancel and the close button hide silently.
    for (long id : {112L, 106L})
    {
        entry.DoModal();
        screen.notes.clear();
        Click(entry, id);
        EXPECT_FALSE(entry.IsVisible());
        EXPECT_TRUE(screen.notes.empty());
    }
}

TEST_F(SharedDialogs, NewShowProposalIsTheSmallestFreeNumberOfTheFolder)
{
    struct Case
    {
        std::vector<const char*> files;
        int expected;
    } cases[] = {
        {{}, 1},
        {{"NewShow1.show"}, 2},
        {{"NewShow1.show", "NewShow2.show", "NewShow3.show"}, 4},
        {{"NewShow1.show", "NewShow10.show"}, 2},
        {{"newshow1.SHOW", "NEWSHOW2.show"}, 3},                                 // any case
        {{"NewShow2.show", "NewShow3.show"}, 1},                                 // a gap at the start
        {{"NewShow1.show.bak", "NewShow01.show", "NewShow1a.show", "xNewShow1.show", "NewShow-1.show"}, 1},
        {{"NewShow1.show", "NewShow3.show", "NewShow2.show", "Other.show"}, 4},  // listing order does not matter
    };
    for (const Case& c : cases)
    {
        testsupport::CTemporaryFolder folder("newshow");
        for (const char* name : c.files)
            std::ofstream(folder.Path() + "/" + name) << "x";
        EXPECT_EQ(CEditStringDialog::FreeNewShowNumber(folder.Path()), c.expected) << c.files.size();
    }
    EXPECT_EQ(CEditStringDialog::FreeNewShowNumber("/nonexistent/folder"), 1);

    // The dialog proposes it in its first box, from the editor's shows folder.
    testsupport::CTemporaryFolder home("newshow-home");
    setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    ResetPathPrefixes();
    const std::string shows = CEditStringDialog::ShowsFolder();
    ASSERT_EQ(shows.rfind(home.Path(), 0), 0u) << shows;
    ASSERT_TRUE(CreateFolderPath(shows.c_str()));
    std::ofstream(shows + "/NewShow1.show") << "x";
    CEditStringDialog entry;
    Build(entry, CRect(10, 10, 400, 150));
    entry.SetTextFocus();
    EXPECT_EQ(entry.GetDynamicResource(43)->GetWindowText(), "NewShow2");
    EXPECT_TRUE(entry.GetDynamicResource(43)->GotFocus());
}

TEST_F(SharedDialogs, AccessCodeChecksEmptyTheBoxOnlyOnAMatchAndNeverLogThePassword)
{
    CAccessCodes codes;
    testsupport::CTemporaryFolder folder("dialog-codes");
    const std::string path = folder.Path() + "/codes";
    {
        std::ofstream out(path);
        out << "AccessCode3 = " << CAccessCodes::FormatEntry(CAccessCodes::MakeEntry("third", 1000)) << "\n"
            << "AdministratorPassword = " << CAccessCodes::FormatEntry(CAccessCodes::MakeEntry("sesame", 1000))
            << "\n";
    }
    ASSERT_TRUE(codes.Load(path));
    CEditStringDialog entry;
    entry.SetAccessCodes(&codes);
    EXPECT_FALSE(entry.IsFunction3Correct());  // no box yet
    Build(entry, CRect(10, 10, 400, 150));
    CWnd* box = entry.GetDynamicResource(43);
    entry.SetAsPasswordDialog();
    testsupport::CDeferredLogCapture log;
    entry.SetMessageBoxText("third");
    EXPECT_EQ(log.Count("third"), 0u);
    EXPECT_EQ(log.Count("SetMessageBoxText - called"), 1u);
    // The main screen's order: a failing check leaves the text for the next one.
    EXPECT_FALSE(entry.IsFunctionCorrect());
    EXPECT_EQ(box->GetWindowText(), "third");
    EXPECT_TRUE(entry.IsFunction3Correct());
    EXPECT_EQ(box->GetWindowText(), "");
    EXPECT_FALSE(entry.IsFunction4Correct());
    box->SetWindowText("wrong");
    EXPECT_FALSE(entry.IsPasswordCorrect());
    EXPECT_EQ(box->GetWindowText(), "");
    box->SetWindowText("sesame");
    EXPECT_TRUE(entry.IsPasswordCorrect());
    EXPECT_EQ(box->GetWindowText(), "");
}

TEST_F(SharedDialogs, AssignButtonsWriteTheAssignmentWord)
{
    CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = 8;
    CAssignableControlDialog dialog;
    EXPECT_TRUE(dialog.IsOnBlackList(3, 16));
    EXPECT_TRUE(dialog.IsOnBlackList(1, 120));  // 8 matrices: sends 9-16 are never offered
    EXPECT_FALSE(dialog.IsOnBlackList(1, 6));
    EXPECT_TRUE(dialog.IsOnFXBlackList(2, 22));
    Build(dialog, CRect(50, 500, 653, 653));
    EXPECT_EQ(dialog.GetWindowRect().Height(), 300);
    auto* categories = dynamic_cast<CListBox*>(dialog.GetDynamicResource(100));
    auto* parameters = dynamic_cast<CListBox*>(dialog.GetDynamicResource(101));
    auto* channels = dynamic_cast<CListBox*>(dialog.GetDynamicResource(102));
    ASSERT_TRUE(categories && parameters && channels);
    ASSERT_EQ(categories->GetCount(), 7);
    store.SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 46, 1, false, false);

    // Unassigned on control 3.
    dialog.OnUpdateControlWithGlobalData();
    dialog.OnClickedAssignButton(CPoint(0, 0), 3);
    EXPECT_EQ(Int(enVirtualMonitors, 0, 50), 255);
    // Inputs, channel row 5, the parameter row of data 0.
    categories->SetSel(1);
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_EQ(channels->GetCount(), CGlobalDataSingleton::Instance().GetSystemRuntimeInputs());
    for (int r = 0; r < parameters->GetCount(); ++r)
        EXPECT_NE(parameters->GetItemData(r), 120);
    channels->SetSel(5);
    parameters->SetSel(0);
    ASSERT_EQ(parameters->GetItemData(0), 0);
    dialog.OnClickedAssignButton(CPoint(0, 0), 2);
    EXPECT_EQ(Int(enVirtualMonitors, 0, 49), 0x10501);
    // No channel row: -1.
    channels->SetSel(-1);
    dialog.OnClickedAssignButton(CPoint(0, 0), 4);
    EXPECT_EQ(Int(enVirtualMonitors, 0, 51), -1);

    // The column follows the word that comes back: control 3 unassigned, control 2 on input 6.
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(dialog.GetDynamicResource(99001 + 12 * 3 + 11)->IsVisible());
    EXPECT_EQ(dialog.GetRingImageID(3), -1);
    EXPECT_TRUE(dialog.GetDynamicResource(99001 + 12 * 2 + 11)->IsVisible());
    EXPECT_NE(dialog.GetRingImageID(2), -1);

    // Setup twice: the bottom edge returns.
    const int bottom = dialog.GetWindowRect().bottom;
    dialog.OnClickedSetupUp(0);
    EXPECT_EQ(dialog.GetWindowRect().bottom, bottom - 147);
    EXPECT_FALSE(parameters->IsVisible());
    dialog.OnClickedSetupUp(0);
    EXPECT_EQ(dialog.GetWindowRect().bottom, bottom);
}

TEST_F(SharedDialogs, GEQAssignmentListFlatCopyAndPaste)
{
    CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = 8;
    CGEQUnitDialog geq;
    Build(geq, CRect(20, 30, 1000, 550));
    auto* list = dynamic_cast<CListBox*>(geq.GetDynamicResource(2706));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 84);
    EXPECT_EQ(list->GetListSelString(81), "Master Left");
    store.SetPPC(enPPCIntegerMessage, enVX4MasterBayDetailArea, 0, 19, 4, false, false);
    geq.InitialiseWithPathTypeAndPath(-1, -1, enVirtualGEQPool, 4, false);
    struct Case
    {
        int row, kind, path;
    } cases[] = {{81, 1, 0}, {80, 2, 7}, {72, 0, 71}, {1, 0, 0}, {0, -1, -1}};
    for (const Case& c : cases)
    {
        list->SetSel(c.row);
        geq.OnNotifyParent(list, 8, c.row, 0, 0, 0);
        EXPECT_EQ(Int(enVirtualGEQPool, 4, 1), c.kind) << c.row;
        EXPECT_EQ(Int(enVirtualGEQPool, 4, 2), c.path) << c.row;
        list->SetSel(5);
        geq.OnUpdateControlWithGlobalData();
        EXPECT_EQ(list->GetCurrentSel(), c.row);  // the row that writes the same parameters
    }
    // Unassigned: the name boxes show the unit.
    auto* name = dynamic_cast<CTextBox*>(geq.GetDynamicResource(109));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetWindowText(), "GEQ 5");
    EXPECT_EQ(name->m_nParameter, -1);

    // Flat: bands to 0.5, the filter in switches off, frequencies kept.
    store.SetPPC(enPPCRotaryMessage, enVirtualGEQPool, 4, 7, 0.9f, false, false);
    store.SetPPC(enPPCRotaryMessage, enVirtualGEQPool, 4, 32, 0.3f, false, false);
    store.SetPPC(enPPCSwitchMessage, enVirtualGEQPool, 4, 3, 1, false, false);
    geq.OnFlatGEQSettings(0);
    float band = 0, frequency = 0;
    int in = -1;
    store.GetPPC(enPPCRotaryMessage, enVirtualGEQPool, 4, 7, band);
    store.GetPPC(enPPCRotaryMessage, enVirtualGEQPool, 4, 32, frequency);
    store.GetPPC(enPPCSwitchMessage, enVirtualGEQPool, 4, 3, in);
    EXPECT_FLOAT_EQ(band, 0.5f);
    EXPECT_FLOAT_EQ(frequency, 0.3f);
    EXPECT_EQ(in, 0);

    // Copy on unit 4, paste on unit 7; the insert assignment of 7 stays.
    store.SetPPC(enPPCRotaryMessage, enVirtualGEQPool, 4, 12, 0.25f, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualGEQPool, 7, 1, 2, false, false);
    geq.OnClickedCopyGEQSettings(0);
    store.SetPPC(enPPCIntegerMessage, enVX4MasterBayDetailArea, 0, 19, 7, false, false);
    geq.InitialiseWithPathTypeAndPath(-1, -1, enVirtualGEQPool, 7, false);
    geq.OnPasteGEQSettings(0);
    float pasted = 0;
    store.GetPPC(enPPCRotaryMessage, enVirtualGEQPool, 7, 12, pasted);
    EXPECT_FLOAT_EQ(pasted, 0.25f);
    EXPECT_EQ(Int(enVirtualGEQPool, 7, 1), 2);

    // Global mode on bay 1: unit form 3, monitor form 6, hidden 1.
    geq.SetVisible(true);
    EXPECT_EQ(Int(enVirtualMonitors, 0, 46), 3);
    geq.InitialiseWithPathTypeAndPath(6, 0, 6, 1, true);
    geq.SetVisible(true);
    EXPECT_EQ(Int(enVirtualMonitors, 0, 46), 6);
    geq.SetVisible(false);
    EXPECT_EQ(Int(enVirtualMonitors, 0, 46), 1);
}

TEST_F(SharedDialogs, StereoLinkingRowsAndPanMode)
{
    CStereoLinkingDialog stereo;
    Build(stereo, CRect(20, 30, 282, 446));
    stereo.SetPathAndPathType(enVirtualMicInputs, 3);
    int shown = 0;
    for (int r = 0; r < 15; ++r)
        if (auto* b = dynamic_cast<CButton*>(stereo.GetDynamicResource(6070 + r)))
        {
            shown += b->IsVisible();
            EXPECT_EQ(b->m_nParameter, 340 + r);
            EXPECT_EQ(b->m_nPath, 3);
        }
    EXPECT_EQ(shown, 12);
    stereo.OnNotifyParent(stereo.GetDynamicResource(6087), 1, 0, 0, 0, 0);
    EXPECT_EQ(Int(enVirtualMicInputs, 3, 21), 2);

    struct Case
    {
        int value;
        long down;
    } cases[] = {{3, 6088}, {7, 6085}, {-1, 6085}, {1, 6086}};
    stereo.SetPathAndPathType(enVirtualMasters, 1);
    for (const Case& c : cases)
    {
        store.SetPPC(enPPCIntegerMessage, enVirtualMasters, 1, 14, c.value, false, false);
        stereo.OnUpdateControlWithGlobalData();
        for (long id = 6085; id <= 6088; ++id)
            EXPECT_EQ(dynamic_cast<CButton*>(stereo.GetDynamicResource(id))->GetButtonState() == CButton::enButtonDown,
                      id == c.down)
                << c.value << " " << id;
    }
    // Main outs: grey markers when collapsed and paired, no pan section.
    store.SetPPC(enPPCSwitchMessage, enVirtualMainOuts, 2, 91, 1, false, false);
    store.SetPPC(enPPCSwitchMessage, enVirtualMainOuts, 2, 0, 1, false, false);
    stereo.SetPathAndPathType(enVirtualMainOuts, 2);
    EXPECT_TRUE(stereo.GetDynamicResource(6109)->IsVisible());
    EXPECT_FALSE(stereo.GetDynamicResource(6098)->IsVisible());
    EXPECT_FALSE(stereo.GetDynamicResource(6085)->IsVisible());
    stereo.SetPathAndPathType(6, 0);
    EXPECT_EQ(stereo.GetPathType(), -1);
    EXPECT_FALSE(stereo.GetDynamicResource(6070)->IsVisible());
    stereo.OnNotifyParent(stereo.GetDynamicResource(6087), 1, 0, 0, 0, 0);  // writes nothing
}

TEST_F(SharedDialogs, TapTempoNeverSendsANonFiniteTempo)
{
    CTapTempoDialog tempo;
    Build(tempo, CRect(0, 0, 260, 213));
    CWnd* bpm = tempo.GetDynamicResource(7955);
    CWnd* ms = tempo.GetDynamicResource(7956);
    ASSERT_TRUE(bpm && ms);
    EXPECT_EQ(bpm->GetWindowText(), "120");
    EXPECT_FLOAT_EQ(CTapTempoDialog::PositionFromBPM(120), 0.49790794f);
    EXPECT_EQ(CTapTempoDialog::PositionFromMilliseconds(500), CTapTempoDialog::PositionFromBPM(120));

    struct Case
    {
        long box;
        const char* text;
        bool writes;
        float position;
    } cases[] = {{7955, "120", true, 0.49790794f}, {7956, "500", true, 0.49790794f},
                 {7955, "abc", true, -1.0f / 239.0f}, {7955, "inf", false, 0}, {7955, "nan", false, 0},
                 {7956, "0", false, 0}, {7956, "", false, 0}, {7956, "inf", false, 0},
                 {7956, "nan", false, 0}, {7956, "1e-320", false, 0}};
    for (const Case& c : cases)
    {
        store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 6, 0.75f, false, false);
        tempo.GetDynamicResource(c.box)->SetWindowText(c.text);
        tempo.OnNotifyParent(tempo.GetDynamicResource(c.box), 9, 3, 0, 0, 0);
        float written = 0;
        store.GetPPC(enPPCRotaryMessage, enGlobals, 0, 6, written);
        EXPECT_TRUE(std::isfinite(written)) << c.text;
        if (c.writes)
            EXPECT_NEAR(written, c.position, 1e-6) << c.text;
        else
            EXPECT_EQ(written, 0.75f) << c.text;
    }
    // A stored tempo of 0 shows no beat length; 123.45 BPM shows 486 ms.
    store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 6, 0.0f, false, false);
    tempo.OnUpdateControlWithGlobalData();
    EXPECT_EQ(ms->GetWindowText(), "");
    EXPECT_EQ(bpm->GetWindowText(), "0.00");
    store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 6, 123.45f, false, false);
    tempo.OnUpdateControlWithGlobalData();
    EXPECT_EQ(ms->GetWindowText(), "486");
    // The toggle button flips itself only.
    EXPECT_TRUE(tempo.IsBPMButtonUp());
    Click(tempo, 6075);
    EXPECT_FALSE(tempo.IsBPMButtonUp());
}

TEST_F(SharedDialogs, PanelsStepTheCompositingOperationAndDragFreely)
{
    CMuteSelectDialog mute;
    Build(mute, CRect(400, 100, 566, 266));
    CGlobalData& data = CGlobalDataSingleton::Instance();
    data.m_nSVGCompOp = 12;
    for (int i = 0; i < 14; ++i)
        mute.OnNotifyParent(mute.GetDynamicResource(2), 1, 0, 0, 0, 0);
    EXPECT_EQ(data.m_nSVGCompOp, 25);
    mute.OnNotifyParent(mute.GetDynamicResource(2), 4, 0, 0, 0, 0);  // the release does nothing
    EXPECT_EQ(data.m_nSVGCompOp, 25);
    for (int i = 0; i < 30; ++i)
        mute.OnNotifyParent(mute.GetDynamicResource(3), 1, 0, 0, 0, 0);
    EXPECT_EQ(data.m_nSVGCompOp, 0);
    mute.SetVisible(true);
    EXPECT_TRUE(mute.OnLButtonDown(CPoint(10, 700)));  // not modal: passes on
    EXPECT_FALSE(mute.OnLButtonDown(CPoint(560, 260)));
    EXPECT_FALSE(mute.OnMouseMove(CPoint(500, 260)));
    EXPECT_EQ(mute.GetWindowRect(), CRect(340, 100, 506, 266));
    mute.OnLButtonUp(CPoint(500, 260));
    Click(mute, 105);
    EXPECT_FALSE(mute.IsVisible());
}

TEST_F(SharedDialogs, RendererOptionsShowAndFlipTheSwitches)
{
    CGUIOptimisationDialog options;
    Build(options, CRect(0, 0, 740, 580));
    const tRendererDebugFlags saved = g_DebugFlags;
    options.OnUpdateControlWithGlobalData();
    for (long id = 102200; id <= 102219; ++id)
    {
        auto* b = dynamic_cast<CButton*>(options.GetDynamicResource(id));
        ASSERT_NE(b, nullptr) << id;
        const bool down = id == 102201 || id == 102203 || id == 102208 || id == 102209 || id == 102210 ||
                          id == 102211 || id == 102213 || id == 102215;
        EXPECT_EQ(b->GetButtonState() == CButton::enButtonDown, down) << id;
    }
    EXPECT_TRUE(CGUIOptimisationDialog::RunSwitch(102200));
    EXPECT_EQ(g_DebugFlags.bUseVBO, 1);
    g_bFBOSupported = false;
    CGUIOptimisationDialog::RunSwitch(102205);
    EXPECT_EQ(g_DebugFlags.bFBODoubleCache, 0);
    EXPECT_FALSE(CGUIOptimisationDialog::RunSwitch(105));
    g_DebugFlags = saved;
}

TEST_F(SharedDialogs, SystemMonitorChartsMemoryInUseAndNothingWithoutATotal)
{
    struct Case
    {
        uint32_t total, free;
        int value;
    } cases[] = {{4000000, 1000000, 53}, {4000000, 4000000, 0}, {4000000, 0, 71}, {0, 0, 0}, {0, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CSystemMonitorDialog::MemoryChartValue(71, c.total, c.free), c.value) << c.total << " " << c.free;
    CSystemMonitorDialog dialog;
    Build(dialog, CRect(10, 10, 370, 150));
    EXPECT_EQ(dialog.GetObjectName(), "CSystemMonitorDialog");
    EXPECT_NE(dialog.GetDynamicResource(6270), nullptr);
}

TEST_F(SharedDialogs, GUISettingsTurnsRenderDebugOnWhileShown)
{
    CGUISettingsDialog settings;
    Build(settings, CRect(100, 100, 710, 610));
    EXPECT_EQ(settings.OkButton().GetWindowRect(), CRect(385, 570, 425, 605));
    EXPECT_EQ(settings.DebugList().GetWindowRect(), CRect(110, 110, 700, 500));
    settings.SetVisible(true);
    EXPECT_EQ(g_RenderDebug, 1);
    g_strDebugStrings.clear();
    g_strDebugStrings.Add(CStdStr<char>("CDialog Home -t 12"));
    settings.OnUpdateControlWithGlobalData();
    EXPECT_EQ(settings.DebugList().GetCount(), 1);
    const CPoint ok = settings.OkButton().GetWindowRect().TopLeft() + CPoint(1, 1);
    settings.OkButton().OnLButtonDown(ok);
    settings.OkButton().OnLButtonUp(ok);
    EXPECT_FALSE(settings.IsVisible());
    EXPECT_EQ(g_RenderDebug, 0);
    g_strDebugStrings.clear();
}
}  // namespace
