// The automation client's locks under load: the messaging thread fills the caches, the worker
// completes requests and ticks, and the GUI thread reads copies, moves the scene slots, queues
// requests and drains the hand-over queue, all at once. Meant for the thread sanitizer build; in
// an ordinary build it checks that nothing is lost or stuck.
#include <thread>

#include "AutomationTestSupport.h"

using namespace AutomationTest;
using M = CAutomationManager;

namespace
{
    unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }

    void FillList(std::list<AS::CPointSceneIndexNode>& roList, int nScenes)
    {
        PortableTypes::CData const oMidi = MidiBlob({{0, 0x90, 60, 100, 0}});
        for (int n = 1; n <= nScenes; ++n)
        {
            AS::CPointSceneIndexNode oNode(Scene(static_cast<unsigned>(n), 0), "Scene " + std::to_string(n), true, "notes", oMidi, 0xFFFFFFFF);
            StorageUtilities::CInternalEvent oEvent;
            StorageUtilities::CInternalAutomationNextAction oAction;
            auto* poTrigger = new StorageUtilities::CSceneTrigger("t", true, oEvent, oAction);
            poTrigger->SetID(static_cast<unsigned long>(100 + n));
            oNode.GetSceneTriggers().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(poTrigger));
            roList.push_back(oNode);
        }
    }

    struct Concurrency : public AutomationFixture
    {
    };
}

TEST_F(Concurrency, CachesStayConsistentWhileEveryThreadWorks)
{
    Answer(68, [] { return std::unique_ptr<Messaging::CMessage>(new AS::CListGlobalTriggersResponse()); });
    Answer(40, [] {
        auto* poList = new AS::CListPointSceneIndexResponse(true, true, true, true, true, 0);
        FillList(poList->GetSceneList(), 20);
        return std::unique_ptr<Messaging::CMessage>(poList);
    });
    Answer(55, [] { return std::unique_ptr<Messaging::CMessage>(new AS::CGetSceneNotesResponse(Scene(3, 0), "notes")); });
    Answer(64, [] { return std::unique_ptr<Messaging::CMessage>(new AS::CListControlAreaGroupsResponse()); });
    StartConnected();

    std::atomic<bool> bStop{false};
    std::thread oConsole([&] {
        int n = 0;
        while (!bStop)
        {
            AS::CPointSceneIndexUpdateNotification oIndex;
            FillList(oIndex.GetSceneList(), 1 + n % 15);
            Deliver(oIndex);
            AS::CFiredTriggersNotification oFired;
            oFired.GetFiredTriggers().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(101 + n % 5));
            oFired.SetEventType(static_cast<unsigned short>(n % 2 == 0 ? 0 : 5));
            Deliver(oFired);
            AS::CSceneNotesUpdateNotification oNotes(Scene(static_cast<unsigned>(n % 4), 0), "n" + std::to_string(n));
            Deliver(oNotes);
            AS::CControlAreaGroupsUpdateNotification oGroups;
            auto* poGroup = new StorageUtilities::CControlAreaGroup("g");
            poGroup->SetID(static_cast<unsigned long>(n % 3));
            poGroup->SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, static_cast<unsigned short>(1 + n % 100), true);
            oGroups.GetControlAreaGroupList().push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(poGroup));
            Deliver(oGroups);
            AS::CStoreInitiatedNotification oOther("0.0.0.9");
            Deliver(oOther);
            ++n;
        }
    });

    auto const oEnd = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int nRound = 0;
    while (std::chrono::steady_clock::now() < oEnd)
    {
        CArray<CAutomationDataBase, CAutomationDataBase> aoCopy;
        m_spoClient->GetAutomationDataBaseCopy(aoCopy, true);
        for (int i = 1; i < aoCopy.GetSize(); ++i)
            EXPECT_EQ(aoCopy[i].m_bHasGlobalEvents, !aoCopy[i].m_aGlobalEvents.empty());
        m_spoClient->GetScenes();
        m_spoClient->HadUpdate();
        TControlGroupInclusions oInclusions;
        TControlGroupNames oNames;
        m_spoClient->GetControlGroups(oInclusions, oNames);
        m_spoClient->CheckGroupOverlaps(0, 1);
        m_spoClient->TestStoreNotification();
        m_spoClient->SetNowSceneNumber(std::to_string(nRound % 4).c_str());
        m_spoClient->GetNowSceneNotes();
        if (nRound % 10 == 0)
        {
            m_spoClient->AddRequest(M::RT_LIST_POINT_SCENE_INDEX);
            m_spoClient->AddRequest(M::RT_LIST_CONTROL_GROUPS_REQUEST);
        }
        CArray<CMidiEvent, CMidiEvent> aoMidi;
        m_spoClient->GetMidiForScene("3", aoMidi);
        GetMainScreenHandOver().Drain();
        (void)Status();
        ++nRound;
    }
    bStop = true;
    oConsole.join();
    // Everything queued is answered in the end: the worker did not get stuck behind a lock.
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetConnectionState() == M::ECONNECTION_STATE_CONNECTED && Status().m_strProgressText == "Done"; },
                        20000));
}

namespace
{
    // The main screen's share of a store: a request to open the store dialog opens it (the queue
    // that carried the request is being run, so what was posted before it is in place).
    class COpeningMainWindow : public CRecordingWindow
    {
    public:
        explicit COpeningMainWindow(CAutoStoreSceneDialog& roDialog) : m_roDialog(roDialog) {}
        bool OnNotify(unsigned uiType, long const* plRecord, long*) override
        {
            if (uiType == g_lMainScreenNotifyOpenDialog && plRecord[1] == g_lOpenDialogStoreScene)
            {
                m_roDialog.Open();
                ++m_nOpens;
            }
            return true;
        }
        int m_nOpens = 0;

    private:
        CAutoStoreSceneDialog& m_roDialog;
    };
}

// Store notices and console keys arrive on the messaging thread while the worker reports the
// dialog's state in its keep-alives and another thread asks it too: the dialog is only ever
// touched on the GUI thread, and the other threads read its snapshot.
TEST_F(Concurrency, TheStoreDialogIsTouchedOnlyOnTheGuiThread)
{
    COpeningMainWindow oMain(m_oDialog);
    AfxSetMainWindow(&oMain);
    Answer(44, [] {
        auto* poResponse = new AS::CInitiateStorePointSceneResponse();
        poResponse->GetStoreToEmptyOperation().SetPointSceneNumber(Scene(4, 0));
        poResponse->GetStoreToEmptyOperation().SetIsValidOperation(true);
        poResponse->SetDefaultOption(AS::g_ucStoreOptionStoreToEmpty);
        return std::unique_ptr<Messaging::CMessage>(poResponse);
    });
    StartConnected();
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_INITIATE_STORE_REQUEST));

    std::atomic<bool> bStop{false};
    std::thread oConsole([&] {
        int n = 0;
        while (!bStop)
        {
            AS::CStoreInitiatedNotification oInitiated(k_ipLocal.c_str());
            oInitiated.SetDefaultOption(n % 2 == 0 ? AS::g_ucStoreOptionOverstore : AS::g_ucStoreOptionStoreToEmpty);
            oInitiated.GetStoreToEmptyOperation().SetPointSceneNumber(Scene(4, 0));
            oInitiated.GetStoreToEmptyOperation().SetIsValidOperation(n % 3 != 0);
            oInitiated.GetOverstoreOperation().SetPointSceneNumber(Scene(2, 0));
            oInitiated.GetOverstoreOperation().SetIsValidOperation(true);
            oInitiated.GetOverstoreOperation().SetExistingSceneNotes("notes " + std::to_string(n));
            Deliver(oInitiated);
            int const anKeys[][2] = {{9, 1}, {9, -2}, {4, 0}, {5, 0}};
            AS::CPPCRedirectionNotification oKey(enPPCIntegerMessage, enGlobals, 0, anKeys[n % 4][0], anKeys[n % 4][1]);
            Deliver(oKey);
            ++n;
        }
    });
    std::atomic<int> nValidSeen{0};
    std::thread oReader([&] {
        while (!bStop)
            nValidSeen += m_oDialog.IsValidStoreOptionSelected() && m_oDialog.IsVisible() ? 1 : 0;
    });

    auto const oEnd = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < oEnd)
    {
        GetMainScreenHandOver().Drain();
        m_oDialog.OnUpdateControlWithGlobalData();
        // What the GUI thread sees is whole: none yet, or the options of one configuration.
        int const nOptions = m_oDialog.GetOptionCount();
        EXPECT_TRUE(nOptions == 0 || nOptions == 4) << nOptions;
        EXPECT_EQ(m_oDialog.IsValidOptionSelected(), m_oDialog.IsOptionEnabled(m_oDialog.GetCurrentSelection()));
    }
    bStop = true;
    oConsole.join();
    oReader.join();
    GetMainScreenHandOver().Drain();
    EXPECT_GT(oMain.m_nOpens, 0);
    EXPECT_EQ("Overwrite scene", m_oDialog.GetOptionLabel(3));
    AfxSetMainWindow(nullptr);
}
