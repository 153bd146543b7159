// The show automation page against the console simulator in another process, inside a private
// network namespace of the test's own: it lists the demo show with its scene markers, a NEXT release
// recalls the next scene on the console and the markers follow, and NEW creates a show that the
// console's file store then holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "DC.h"
#include "Button.h"
#include "ListBox.h"
#include "PPCArray.h"
#include "PrivateNetworkGTest.h"
#include "ShowAutomationEditor.h"
#include "ShowEditorView.h"

namespace
{
const char* const g_pszInsideMarker = "SHOW_AUTOMATION_PAGE_PRIVATE_NETNS";
using View = CGeneralAutomationEventView;
constexpr int kLast = 6553, kJog = 6554, kNext = 6555;

class ShowAutomationEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string why;
        ASSERT_TRUE(m_oEditor.Start(CONSOLESIM_PATH, why)) << why;
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : m_oEditor.LogLines())
                std::printf("log %s\n", line.c_str());
        m_oEditor.Stop();
    }
    showauto::CSimulatedEditor m_oEditor;
};
}  // namespace

bool showauto::CScreen::OnPaint(CDC* dc) { return CWnd::OnPaint(dc); }

TEST_F(ShowAutomationEndToEnd, NextRecallsTheNextSceneAndNewCreatesAShow)
{
    ASSERT_TRUE(m_oEditor.WaitForDemoShow());
    CGridControl& grid = *m_oEditor.Grid();
    EXPECT_EQ("N/A", grid.GetColumnString(0, 0));
    EXPECT_EQ("GLOBAL", grid.GetColumnString(5, 0));
    EXPECT_EQ("    Go", grid.GetColumnString(5, 1));
    EXPECT_EQ(kLast, m_oEditor.Marker("1"));
    EXPECT_EQ(kJog, m_oEditor.Marker("2"));
    EXPECT_EQ(kNext, m_oEditor.Marker("3"));
    EXPECT_EQ("<empty scene>", grid.GetColumnString(5, m_oEditor.SceneRow("4")));
    EXPECT_EQ("2", m_oEditor.m_oPage.GetDynamicResource(View::kNowNumber)->GetWindowText());
    EXPECT_EQ("Verse", m_oEditor.m_oPage.GetDynamicResource(View::kNowName)->GetWindowText());
    EXPECT_EQ("Chorus", m_oEditor.m_oPage.GetDynamicResource(View::kNextName)->GetWindowText());
    EXPECT_EQ("Demo.show", m_oEditor.m_oPage.GetDynamicResource(View::kShowName)->GetWindowText());

    // NEXT: the console recalls scene 3; the markers move on.
    m_oEditor.Release(View::kNext);
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.Marker("3") == kJog; }));
    EXPECT_EQ("VALUE " + std::to_string(3 << 16), m_oEditor.m_oSimulator.Ask("print 3 33 0 11"));
    EXPECT_EQ(kLast, m_oEditor.Marker("2"));
    EXPECT_EQ(kNext, m_oEditor.Marker("3.5"));
    EXPECT_EQ(-1, m_oEditor.Marker("1"));
    EXPECT_EQ("Bridge", m_oEditor.m_oPage.GetDynamicResource(View::kNextName)->GetWindowText());

    // A click on scene 5 jogs there without a recall.
    const int five = m_oEditor.SceneRow("5");
    ASSERT_GE(five, 0);
    m_oEditor.m_oPage.OnNotifyParent(&grid, 8, five, 5, 0, 0);
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.Marker("5") == kJog; }));
    EXPECT_EQ("VALUE " + std::to_string(3 << 16), m_oEditor.m_oSimulator.Ask("print 3 33 0 11"));

    // NEW: the show is saved, so the name is asked for at once.
    m_oEditor.Release(View::kNew);
    ASSERT_EQ("Enter new show name:", m_oEditor.m_oPage.m_NameDialog.GetLabel());
    m_oEditor.m_oPage.m_NameDialog.SetMessageBoxText(CStdStr<char>("Encore"));
    m_oEditor.m_oPage.OnNotifyParent(&m_oEditor.m_oPage.m_NameDialog, 11, 0, 0, 0, 0);
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.m_spoClient->GetCurrentShowFile() == "Encore.show"; }));
    EXPECT_TRUE(std::filesystem::exists(m_oEditor.m_oFolder.Path() + "/files/Shows/Encore.show"));
    EXPECT_NE(std::string::npos, m_oEditor.m_oSimulator.Ask("services").find("Encore.show"));
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.Grid()->GetCount() == 1; }));
    EXPECT_EQ("GLOBAL", m_oEditor.Grid()->GetColumnString(5, 0));
}

TEST_F(ShowAutomationEndToEnd, AddedGlobalTriggerAndPastedSceneReachTheConsole)
{
    ASSERT_TRUE(m_oEditor.WaitForDemoShow());
    CGridControl& grid = *m_oEditor.Grid();
    // ADD MIDI with the global row selected: the console lists a new global trigger "MIDI".
    grid.SetSel(0);
    m_oEditor.Release(View::kAddMidi);
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.m_oSimulator.Ask("automation").find("triggers [1 Go, 2 MIDI]") != std::string::npos; }))
        << m_oEditor.m_oSimulator.Ask("automation");
    ASSERT_TRUE(m_oEditor.FramesUntil([&] {
        for (int r = 0; r < m_oEditor.Grid()->GetCount(); ++r)
            if (m_oEditor.Grid()->GetColumnString(5, r) == "    MIDI")
                return true;
        return false;
    }));

    // Copy scene 2, jog to 5, paste: scene 5 becomes "Verse(Copy)".
    const int two = m_oEditor.SceneRow("2");
    ASSERT_GE(two, 0);
    m_oEditor.m_oPage.OnNotifyParent(&grid, 8, two, 5, 0, 0);
    m_oEditor.Release(View::kCopy);
    const int five = m_oEditor.SceneRow("5");
    ASSERT_GE(five, 0);
    m_oEditor.m_oPage.OnNotifyParent(&grid, 8, five, 5, 0, 0);
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.Marker("5") == kJog; }));
    m_oEditor.Release(View::kPaste);
    ASSERT_EQ(View::enAskPaste, m_oEditor.m_oPage.m_QueryDialog.GetDialogFunction());
    EXPECT_EQ("Do you  want to copy the selected scene?", m_oEditor.m_oPage.m_QueryDialog.m_strMessage[0]);
    m_oEditor.m_oPage.OnNotifyParent(&m_oEditor.m_oPage.m_QueryDialog, 11, View::enAskPaste, 0, 0, 0);
    ASSERT_TRUE(m_oEditor.FramesUntil([&] { return m_oEditor.m_oSimulator.Ask("automation").find("5.0 Verse(Copy)") != std::string::npos; }))
        << m_oEditor.m_oSimulator.Ask("automation");
}

TEST_F(ShowAutomationEndToEnd, PasteThroughTimeReachesTheConsoleAfterItsSwitchWrites)
{
    ASSERT_TRUE(m_oEditor.WaitForDemoShow());
    CShowEditorView editor(m_GlobalPPCHelper);
    dlgtest::CreateDialog(m_oEditor.m_oScreen, editor, CRect(0, 38, 1024, 768), "", 0);
    editor.SetAutomationManager(m_oEditor.m_spoClient.get());
    auto frame = [&] {
        m_oEditor.Frame();
        editor.OnUpdateControlWithGlobalData();
        m_cbaConsoleData->FlushPPCs();  // the frame loop's parameter send
    };
    auto consoleSwitch = [&](int parameter) { return m_oEditor.m_oSimulator.Ask("print 2 0 0 " + std::to_string(parameter)); };
    CArray<CStdStr<char>, CStdStr<char>> chosen;
    chosen.Add(CStdStr<char>("2"));
    editor.InstantiateWithSceneList(chosen);
    frame();
    CListBox* geqs = editor.List(CShowEditorView::kGEQs);
    CListBox* groups = editor.List(CShowEditorView::kGroups);
    ASSERT_TRUE(geqs != nullptr && groups != nullptr);
    geqs->SetMultiSelAt(0, true);
    groups->SetMultiSelAt(20, true);  // mute group 2
    // All options: every copy-mask press toggles its switch on the console.
    editor.OnClickedSelectAllOptions(CPoint(0, 0));
    m_cbaConsoleData->FlushPPCs();
    ASSERT_TRUE(MessagingTest::WaitFor([&] {
        frame();
        int local = 0;
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enGlobals, 0, 190, local);
        return consoleSwitch(109) == "VALUE 1" && consoleSwitch(190) == "VALUE 1" && local == 1;
    }, 10000)) << consoleSwitch(109);
    EXPECT_EQ("VALUE 1", consoleSwitch(246));
    EXPECT_EQ("VALUE 0", consoleSwitch(114));  // the paste sets it
    for (long id : {CShowEditorView::kRecallScope, CShowEditorView::kStoreScope})
        dynamic_cast<CButton*>(editor.GetDynamicResource(id))->SetButtonState(CButton::enButtonUp);
    // The paste: the switch writes leave before the transformation request. They travel by
    // datagram and the request by the stream, which the simulator reads on other threads, so a
    // slow build may see the request first: the masks are checked once both have arrived.
    editor.OnClickedPasteThroughTime(CPoint(0, 0));
    std::string transform;
    ASSERT_TRUE(MessagingTest::WaitFor([&] {
        frame();
        transform = m_oEditor.m_oSimulator.Ask("transform");
        return transform != "TRANSFORM none";
    }, 10000));
    EXPECT_EQ(0u, transform.rfind("TRANSFORM type 1 scenes [00020000] data [00000010 00000002 00000008 0002000c] masks ", 0))
        << transform;
    EXPECT_TRUE(MessagingTest::WaitFor([&] { return consoleSwitch(114) == "VALUE 1" && consoleSwitch(215) == "VALUE 1"; }, 10000))
        << consoleSwitch(114) << " " << consoleSwitch(215);
    editor.SetAutomationManager(nullptr);
}

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
