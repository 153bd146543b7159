// The groups page and the scene MIDI event editor over the automation client against the console
// simulator's services in another process: the page lists the demo show's group with its members,
// a new group appears after the console's answer, and a scene renamed in the editor is renamed on
// the console. The program runs itself again in a private network namespace whose only interface
// is its loopback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AutomationControlGroupsView.h"
#include "AutomationFieldEditDialog.h"
#include "AutomationTestSupport.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "ControlsTestSupport.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "PrivateNetwork.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

using namespace AutomationTest;
using G = CAutomationControlGroupsView;
using E = CAutomationFieldEditDialog;

namespace
{
    char const* const g_pszInsideMarker = "SCENE_EDITORS_PRIVATE_NETNS";
    int const g_nSkipped = 77;

    struct SceneEditorsEndToEnd : public ::testing::Test
    {
        void SetUp() override
        {
            char acFolder[] = "/tmp/scene-editors-e2e-XXXXXX";
            ASSERT_NE(nullptr, ::mkdtemp(acFolder));
            m_strFolder = acFolder;
            ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, m_oShm.prefix, {"--port", "0", "--services", "--files", m_strFolder + "/files"}));
            if (GetUTFTable()->m_aTextMaps[0].empty())
                GetUTFTable()->CreateEnglishMap();
            BuildStoreDialog(m_oDialog);
            dlgtest::CreateDialog(m_oOwner, m_oPage, CRect(0, 38, 816, 768), "");
            dlgtest::CreateDialog(m_oOwner, m_oEditor, CRect(20, 30, 280, 340), "");
            MulticastStream::CMulticastStreamLog::Register(m_oLog);
            m_poSocket = new Messaging::CClientSocketMCStream(k_ipLocal.c_str(), "0.0.0.1", m_oLog);
            m_spoManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
            ASSERT_TRUE(m_spoManager->ConnectionEstablished() || WaitFor([&] { return m_spoManager->ConnectionEstablished(); }, 10000));
            AfxSetMainWindow(&m_oParent);
            {
                Messaging::CClientMessagingManager::CRegistrationHold oHold(*m_spoManager);
                m_spoClient.reset(new CTestableAutomationManager(&m_oParent, *m_spoManager, m_oLog, &m_oDialog));
            }
            ASSERT_TRUE(m_spoClient->StartWorker());
        }

        void TearDown() override
        {
            m_oPage.m_pAutomationManager = nullptr;
            EndClient(HasFailure(), m_oLog, m_spoClient);
            m_spoManager.reset();
            MulticastStream::CMulticastStreamLog::Deregister();
            m_oSimulator.Stop();
            std::string const strCommand = "rm -rf '" + m_strFolder + "'";
            EXPECT_EQ(0, std::system(strCommand.c_str()));
        }

        // The main screen's frame: the hand-over queue, then the visible page's update pass.
        bool WaitWithFrames(std::function<bool()> const& rfCondition, int nMilliseconds = 10000)
        {
            return WaitFor(
                [&] {
                    GetMainScreenHandOver().Drain();
                    if (m_oPage.IsVisible())
                        m_oPage.OnUpdateControlWithGlobalData();
                    return rfCondition();
                },
                nMilliseconds);
        }

        CListBox& List(long lID) { return *dynamic_cast<CListBox*>(m_oPage.GetDynamicResource(lID)); }
        std::string Show() { return m_oSimulator.Ask("automation"); }

        testsupport::ShmScope m_oShm{false};
        testsupport::SimulatorProcess m_oSimulator;
        std::string m_strFolder;
        MessagingTest::CRecordingLog m_oLog{false};
        Messaging::CClientSocketMCStream* m_poSocket = nullptr;
        std::unique_ptr<Messaging::CClientMessagingManager> m_spoManager;
        CRecordingWindow m_oParent;
        ctltest::RecordingWnd m_oOwner{nullptr, "owner", false};
        CAutoStoreSceneDialog m_oDialog{CRect(0, 0, 640, 480), &m_oParent};
        CAutomationControlGroupsView m_oPage;
        CAutomationFieldEditDialog m_oEditor;
        std::unique_ptr<CTestableAutomationManager> m_spoClient;
    };
}

TEST_F(SceneEditorsEndToEnd, GroupsPageAndSceneRenameReachTheConsole)
{
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetConnectionState() == CAutomationManager::ECONNECTION_STATE_CONNECTED; }, 30000));

    // The main screen hands the page its client and shows it: the demo show's group and members.
    m_oPage.m_pAutomationManager = m_spoClient.get();
    m_oPage.SetVisible(true);
    ASSERT_TRUE(WaitWithFrames([&] { return List(G::g_lGroupList).GetCount() == 1 && List(G::g_lMemberList).GetCount() == 8; }));
    EXPECT_EQ("Drums", List(G::g_lGroupList).GetListSelString(0));
    EXPECT_EQ("Drums", m_oPage.GetDynamicResource(G::g_lNameBox)->GetWindowText());
    for (int nPath = 0; nPath < 8; ++nPath)
        EXPECT_EQ(G::MemberKey(1, nPath), List(G::g_lMemberList).GetItemData(nPath)) << nPath;
    EXPECT_EQ(CGlobalDataSingleton::Instance().GetSystemRuntimeInputs() - 8, List(G::g_lMicInputList).GetCount());

    // A new group: the name is confirmed, the console answers, the page lists it.
    m_oPage.OnNotifyParent(m_oPage.GetDynamicResource(G::g_lNewButton), 4, 0, 0, 0, 0);
    m_oPage.GetEditStringDialog().SetMessageBoxText("Horns");
    m_oPage.OnNotifyParent(&m_oPage.GetEditStringDialog(), 11, 0, 0, 0, 0);
    ASSERT_TRUE(WaitWithFrames([&] { return List(G::g_lGroupList).GetCount() == 2; }));
    EXPECT_EQ("Horns", List(G::g_lGroupList).GetListSelString(1));
    EXPECT_NE(std::string::npos, Show().find("Horns (0)")) << Show();

    // Add input 9 to Drums through the page; the console holds nine members.
    List(G::g_lMicInputList).SetMultiSelAt(0, true);
    m_oPage.OnNotifyParent(m_oPage.GetDynamicResource(G::g_lAddMembersButton), 1, 0, 0, 0, 0);
    ASSERT_TRUE(WaitWithFrames([&] { return List(G::g_lMemberList).GetCount() == 9; }));
    EXPECT_NE(std::string::npos, Show().find("1 Drums (9)")) << Show();

    // The scene editor renames scene 2 with each keystroke; the console follows.
    m_oEditor.SetEventToEdit(2ul << 16, 0, 0, m_spoClient.get());
    EXPECT_EQ("Verse", m_oEditor.GetSceneName());
    CWnd* const poName = m_oEditor.GetDynamicResource(E::g_lSceneNameBox);
    ASSERT_NE(nullptr, poName);
    for (char const* pszText : {"Verse ", "Verse 2"})
    {
        poName->SetWindowText(pszText);
        m_oEditor.OnNotifyParent(poName, 7, 0, 0, 0, 0);
    }
    ASSERT_TRUE(WaitFor([&] { return Show().find("2.0 Verse 2,") != std::string::npos; })) << Show();
    ASSERT_TRUE(WaitFor([&] {
        CArray<CAutomationDataBase, CAutomationDataBase> aoCopy;
        m_spoClient->GetAutomationDataBaseCopy(aoCopy, false);
        for (CAutomationDataBase const& roRecord : aoCopy)
            if (roRecord.m_strScenePosition == "2")
                return roRecord.m_strPointSceneName == "Verse 2";
        return false;
    }));
}

int main(int argc, char** argv)
{
    if (!testsupport::InsidePrivateNetwork(g_pszInsideMarker))
    {
        std::string const strSelf = testsupport::SelfPath();
        if (strSelf.empty())
            return 1;
        int const iStatus = testsupport::RunSelfInPrivateNetwork(strSelf, std::vector<std::string>(argv + 1, argv + argc), g_pszInsideMarker, false);
        if (iStatus == testsupport::kPrivateNetworkUnavailable)
        {
            std::printf("no private network namespace is available: the scene editors' end-to-end test is skipped\n");
            return g_nSkipped;
        }
        return iStatus < 0 ? 1 : iStatus;
    }
    if (!testsupport::OnlyLoopbackInterfaces())
    {
        std::fprintf(stderr, "refusing to run: interfaces other than the private loopback are present\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
