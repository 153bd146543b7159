// The automation client against the console simulator's services in another process: it connects
// and subscribes, mirrors the demo show, recalls a scene (whose triggers fire), and stores one
// through the store dialog driven by the console's keys. The stream's ports follow from the
// virtual addresses, so the program runs itself again in a private network namespace whose only
// interface is its loopback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "AutomationTestSupport.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "PrivateNetworkGTest.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

using namespace AutomationTest;
using M = CAutomationManager;

namespace
{
    char const* const g_pszInsideMarker = "AUTOMATION_CLIENT_PRIVATE_NETNS";

    unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }

    // The main screen's share of a store: it opens the dialog when asked (on the GUI thread, as
    // the hand-over queue runs), and after OK sends the store that the chosen option names, with
    // the name and notes, then empties the notes.
    class CMainScreenStandIn : public CRecordingWindow
    {
    public:
        bool OnNotify(unsigned uiType, long const* plRecord, long* plResult) override
        {
            CRecordingWindow::OnNotify(uiType, plRecord, plResult);
            if (uiType == g_lMainScreenNotifyOpenDialog && plRecord[1] == g_lOpenDialogStoreScene && m_poDialog != nullptr)
                m_poDialog->Open();
            return true;
        }
        bool OnNotifyParent(CWnd* poSender, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override
        {
            CRecordingWindow::OnNotifyParent(poSender, uiCode, lFirst, lSecond, lThird, lFourth);
            if (poSender != m_poDialog || uiCode != 11 || lFirst != 1 || m_poClient == nullptr)
                return true;
            CStdStr<char> const strName = m_poDialog->GetName();
            CStdStr<char> const strNotes = m_poDialog->GetNotes();
            if (!strName.empty())
            {
                struct SStore
                {
                    char const* pszLabel;
                    CAutomationManager::REQUEST_TYPE eType;
                } const aoStores[] = {{"Store to empty scene", CAutomationManager::RT_STORE_POINT_SCENE},
                                      {"Overwrite scene", CAutomationManager::RT_STORE_POINT_SCENE_OVER},
                                      {"Store to next scene", CAutomationManager::RT_STORE_POINT_SCENE_TO_NEXT},
                                      {"Insert before scene", CAutomationManager::RT_INSERT_POINT_SCENE}};
                for (SStore const& roStore : aoStores)
                    if (m_poDialog->GetSelectedOption() == roStore.pszLabel)
                        m_poClient->AddRequest(roStore.eType, 0, 0, strName, "", 0, 0, strNotes);
            }
            m_poDialog->ClearNotes();
            return true;
        }
        CAutoStoreSceneDialog* m_poDialog = nullptr;
        CAutomationManager* m_poClient = nullptr;
    };

    struct AutomationEndToEnd : public ::testing::Test
    {
        void SetUp() override
        {
            char acFolder[] = "/tmp/automation-e2e-XXXXXX";
            ASSERT_NE(nullptr, ::mkdtemp(acFolder));
            m_strFolder = acFolder;
            ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, m_oShm.prefix, {"--port", "0", "--services", "--files", m_strFolder + "/files"}));
            if (GetUTFTable()->m_aTextMaps[0].empty())
                GetUTFTable()->CreateEnglishMap();
            BuildStoreDialog(m_oDialog);
            MulticastStream::CMulticastStreamLog::Register(m_oLog);
            m_poSocket = new Messaging::CClientSocketMCStream(k_ipLocal.c_str(), "0.0.0.1", m_oLog);
            m_spoManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
            ASSERT_TRUE(WaitFor([&] { return m_spoManager->ConnectionEstablished(); }, 10000));
            AfxSetMainWindow(&m_oMain);
            {
                // The console's notifications reach every connected client: none before it is built.
                Messaging::CClientMessagingManager::CRegistrationHold oHold(*m_spoManager);
                m_spoClient.reset(new CTestableAutomationManager(&m_oParent, *m_spoManager, m_oLog, &m_oDialog));
            }
            m_spoClient->SetGeneralView(&m_oPage);
            m_oMain.m_poDialog = &m_oDialog;
            m_oMain.m_poClient = m_spoClient.get();
            ASSERT_TRUE(m_spoClient->StartWorker());
        }

        void TearDown() override
        {
            m_oMain.m_poClient = nullptr;
            EndClient(HasFailure(), m_oLog, m_spoClient);
            m_spoManager.reset();
            MulticastStream::CMulticastStreamLog::Deregister();
            m_oSimulator.Stop();
            std::string const strCommand = "rm -rf '" + m_strFolder + "'";
            EXPECT_EQ(0, std::system(strCommand.c_str()));
        }

        CArray<CAutomationDataBase, CAutomationDataBase> Database()
        {
            CArray<CAutomationDataBase, CAutomationDataBase> aoRecords;
            m_spoClient->GetAutomationDataBaseCopy(aoRecords, true);
            return aoRecords;
        }

        CAutomationDataBase const* FindScene(CArray<CAutomationDataBase, CAutomationDataBase> const& roRecords, char const* pszPosition)
        {
            for (CAutomationDataBase const& roRecord : roRecords)
                if (roRecord.m_strScenePosition == pszPosition)
                    return &roRecord;
            return nullptr;
        }

        // Runs the GUI thread's share: the hand-over queue, as the main screen does each frame.
        bool WaitWithGui(std::function<bool()> const& rfCondition, int nMilliseconds = 10000)
        {
            return WaitFor(
                [&] {
                    GetMainScreenHandOver().Drain();
                    return rfCondition();
                },
                nMilliseconds);
        }

        std::string Services() { return m_oSimulator.Ask("services"); }

        testsupport::ShmScope m_oShm{false};
        testsupport::SimulatorProcess m_oSimulator;
        std::string m_strFolder;
        MessagingTest::CRecordingLog m_oLog{false};
        Messaging::CClientSocketMCStream* m_poSocket = nullptr;
        std::unique_ptr<Messaging::CClientMessagingManager> m_spoManager;
        CMainScreenStandIn m_oMain;
        CRecordingWindow m_oParent;
        CAutoStoreSceneDialog m_oDialog{CRect(0, 0, 640, 480), &m_oMain};
        CRecordingPage m_oPage;
        std::unique_ptr<CTestableAutomationManager> m_spoClient;
    };
}

TEST_F(AutomationEndToEnd, MirrorsTheDemoShowRecallsAndStoresAScene)
{
    // Connection: nine subscriptions, the automation state and, with a show loaded, the scene list.
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetConnectionState() == M::ECONNECTION_STATE_CONNECTED; }, 30000));
    EXPECT_EQ("Demo.show", m_spoClient->GetCurrentShowFile());
    EXPECT_FALSE(m_spoClient->GetIsDirty());
    CStatusInfo const oStatus = m_spoClient->GetStatusInfo();
    std::printf("status bar after connecting: \"%s\" \"%s\" %.0f%%\n", oStatus.m_strStatusRequestText.c_str(), oStatus.m_strProgressText.c_str(),
                oStatus.m_fProgressPercentDone);
    EXPECT_EQ("Requested scene list", oStatus.m_strStatusRequestText);
    EXPECT_EQ("Done", oStatus.m_strProgressText);

    CArray<CAutomationDataBase, CAutomationDataBase> aoRecords = Database();
    ASSERT_EQ(7, aoRecords.GetSize());
    ASSERT_EQ(1, aoRecords[0].m_aGlobalEvents.GetSize());
    EXPECT_EQ("Go", aoRecords[0].m_aGlobalEvents[0].m_strEventName);
    EXPECT_EQ("On Scene Entry,  Notes - Go", aoRecords[0].m_aGlobalEvents[0].GetEventDescription());
    ASSERT_NE(nullptr, FindScene(aoRecords, "1"));
    EXPECT_EQ("Opening", FindScene(aoRecords, "1")->m_strPointSceneName);
    EXPECT_EQ("House lights down", FindScene(aoRecords, "1")->m_strPointSceneNotes);
    ASSERT_EQ(2, FindScene(aoRecords, "1")->m_aMidiEvents.GetSize());
    EXPECT_EQ("Note On C3 Vel = 100 Ch 1  IO ID 1 ", FindScene(aoRecords, "1")->m_aMidiEvents[0].GetEventDescription());
    ASSERT_NE(nullptr, FindScene(aoRecords, "3"));
    ASSERT_EQ(1, FindScene(aoRecords, "3")->m_aGlobalEvents.GetSize());
    EXPECT_EQ("On Scene Entry,  Send Midi, Program Change  Prog = 5 Ch 1  IO ID 1 ",
              FindScene(aoRecords, "3")->m_aGlobalEvents[0].GetEventDescription());
    EXPECT_EQ(250u, FindScene(aoRecords, "3")->m_aGlobalEvents[0].m_unDelay);
    ASSERT_NE(nullptr, FindScene(aoRecords, "3.5"));
    EXPECT_EQ("Bridge", FindScene(aoRecords, "3.5")->m_strPointSceneName);
    EXPECT_TRUE(FindScene(aoRecords, "5")->m_bReadOnly);
    EXPECT_EQ("", FindScene(aoRecords, "4")->m_strPointSceneName);
    // The console pushes its control area groups to a new subscriber.
    TControlGroupNames oGroups;
    ASSERT_TRUE(WaitFor([&] {
        m_spoClient->GetControlGroupNames(oGroups);
        return oGroups.size() == 1;
    }));
    EXPECT_EQ("Drums", oGroups.begin()->second);

    // Recall the next scene (3): its triggers and the global one fire, and the note is shown.
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_RECALL_NEXT_SCENE));
    CStdStr<char> strNotes;
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetCurrentFiredNotes(strNotes, false); }));
    EXPECT_EQ("Go", strNotes);
    ASSERT_TRUE(WaitFor([&] {
        CArray<CAutomationDataBase, CAutomationDataBase> const aoNow = Database();
        return aoNow[0].m_aGlobalEvents[0].m_bFired && FindScene(aoNow, "3")->m_aGlobalEvents[0].m_bFired;
    }));
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetStatusInfo().m_strStatusRequestText == "Requested next scene"; }));

    // Store: the console offers its options; the main screen opens the dialog with its four options.
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_INITIATE_STORE_REQUEST));
    // Both the answer and the console's store-initiated notice (for this editor) configure the
    // dialog and ask for it to open.
    ASSERT_TRUE(WaitWithGui([&] { return m_oMain.Lines().size() == 2 && m_oDialog.GetOptionCount() == 4; }));
    EXPECT_EQ((std::vector<std::string>{"notify 4 0 3", "notify 4 0 3"}), m_oMain.Lines());
    EXPECT_TRUE(m_oDialog.IsVisible());
    EXPECT_TRUE(m_oDialog.IsModal());
    char const* const apszOptions[] = {"Insert before scene", "Store to empty scene", "Store to next scene", "Overwrite scene"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(apszOptions[i], m_oDialog.GetOptionLabel(i));
    EXPECT_TRUE(m_oDialog.IsOptionEnabled(3));
    EXPECT_EQ(-1, m_oDialog.GetCurrentSelection());
    // Keep-alives go out once a second while the dialog is open; none is selected yet.
    ASSERT_TRUE(WaitFor([&] { return Services().find("(last not valid)") != std::string::npos && Services().find(" 0 store keep-alives") == std::string::npos; },
                        5000))
        << Services();
    // The console's jog wheel moves to the second option, the empty scene, and its OK key stores.
    EXPECT_EQ("OK", m_oSimulator.Ask("redirect 9 2"));
    ASSERT_TRUE(WaitWithGui([&] { return m_oDialog.GetSelectedOption() == "Store to empty scene"; })) << m_oDialog.GetSelectedOption();
    EXPECT_EQ("Scene4", m_oDialog.GetName());
    ASSERT_TRUE(WaitFor([&] { return Services().find("(last valid)") != std::string::npos; }, 5000)) << Services();
    EXPECT_EQ("OK", m_oSimulator.Ask("redirect 4 0"));
    ASSERT_TRUE(WaitWithGui([&] { return !m_oDialog.IsVisible(); }));
    EXPECT_EQ("closed 11 1", m_oMain.Lines().back());
    EXPECT_EQ("", m_oDialog.GetNotes());
    // The main screen sent the store the dialog chose; the console lists the stored scene.
    ASSERT_TRUE(WaitFor([&] {
        CArray<CAutomationDataBase, CAutomationDataBase> const aoNow = Database();
        CAutomationDataBase const* poStored = FindScene(aoNow, "4");
        return poStored != nullptr && poStored->m_strPointSceneName == "Scene4";
    }));
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetStatusInfo().m_strStatusRequestText == "Requested scene store"; }));
    EXPECT_TRUE(m_spoClient->GetIsDirty());
    EXPECT_TRUE(m_spoClient->HadUpdate());
    CArray<CAutomationDataBase, CAutomationDataBase> const aoAfter = Database();
    EXPECT_EQ(Scene(4, 0), FindScene(aoAfter, "4")->m_ulPointSceneNumber);
}

// Reported skipped where no private network namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
