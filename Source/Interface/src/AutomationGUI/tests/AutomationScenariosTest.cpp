// The automation client's answers, refusals and notifications as scenarios: what reaches the
// caches, the status record, the store dialog and the windows.
#include "AutomationTestSupport.h"
#include "BMAContainer.h"

using namespace AutomationTest;
using M = CAutomationManager;

namespace
{
    unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }

    StorageUtilities::CGlobalTrigger* GlobalTrigger(unsigned long ulID, std::string const& roName)
    {
        StorageUtilities::CInternalEvent oEvent;
        oEvent.SetEventMask(1);
        StorageUtilities::CInternalAutomationNoteAction oAction;
        oAction.SetNoteText("Go " + roName);
        auto* poTrigger = new StorageUtilities::CGlobalTrigger(roName, true, oEvent, oAction);
        poTrigger->SetID(ulID);
        return poTrigger;
    }

    StorageUtilities::CSceneTrigger* SceneTrigger(unsigned long ulID)
    {
        StorageUtilities::CRxMIDIEvent oEvent;
        oEvent.SetLineIOBoxMask(0x1);
        oEvent.SetMidiChannelMask(0xFFFFFFFF);
        oEvent.SetMidiStatusByte(9);
        StorageUtilities::CTxMIDIAction oAction;
        oAction.SetLineIOBox(3);
        StorageUtilities::T8BitActionParameterList oBytes;
        oBytes.push_back(StorageUtilities::C8BitActionParameter(static_cast<unsigned char>(60)));
        oAction.SetMidiDataBytes(oBytes);
        auto* poTrigger = new StorageUtilities::CSceneTrigger("Cue", true, oEvent, oAction);
        poTrigger->SetID(ulID);
        return poTrigger;
    }

    // The demo list: 1 "Opening" (MIDI in boxes 17 and 0, read-only), 2 without a name (its MIDI
    // and trigger are ignored), 3.5 "Bridge" with scene trigger 7.
    std::unique_ptr<Messaging::CMessage> SceneList(unsigned char ucMode)
    {
        auto* poList = new AS::CListPointSceneIndexResponse(true, true, true, true, true, ucMode);
        PortableTypes::CData const oMidi = MidiBlob({{17, 0xB2, 7, 100, 0}, {0, 0x90, 60, 100, 0}, {0, 0xC0, 5, 0, 500}});
        poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(1, 0), "Opening", false, "Doors", oMidi, 0));
        AS::CPointSceneIndexNode oEmpty(Scene(2, 0), "", true, "", oMidi, 0xFFFFFFFF);
        oEmpty.GetSceneTriggers().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(SceneTrigger(8)));
        poList->GetSceneList().push_back(oEmpty);
        AS::CPointSceneIndexNode oBridge(Scene(3, 50), "Bridge", true, "", PortableTypes::CData(), 0xFFFFFFFF);
        oBridge.GetSceneTriggers().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(SceneTrigger(7)));
        poList->GetSceneList().push_back(oBridge);
        return std::unique_ptr<Messaging::CMessage>(poList);
    }

    std::unique_ptr<Messaging::CMessage> GlobalTriggers()
    {
        auto* poList = new AS::CListGlobalTriggersResponse();
        poList->GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(GlobalTrigger(1, "Go")));
        return std::unique_ptr<Messaging::CMessage>(poList);
    }

    struct Scenarios : public AutomationFixture
    {
        void SetUp() override { StartConnected(); }

        CArray<CAutomationDataBase, CAutomationDataBase> Database(bool bGlobal = true)
        {
            CArray<CAutomationDataBase, CAutomationDataBase> aoRecords;
            m_spoClient->GetAutomationDataBaseCopy(aoRecords, bGlobal);
            return aoRecords;
        }

        void LoadList(unsigned char ucMode = 0)
        {
            Answer(68, [] { return GlobalTriggers(); });
            Answer(40, [ucMode] { return SceneList(ucMode); });
            size_t const uiDone = ListsCompleted();
            ASSERT_TRUE(m_spoClient->AddRequest(M::RT_LIST_POINT_SCENE_INDEX));
            ASSERT_TRUE(WaitFor([&] { return ListsCompleted() > uiDone; }));
            EXPECT_EQ("Requested scene list", Status().m_strStatusRequestText);
            EXPECT_EQ("Done", Status().m_strProgressText);
        }

        size_t ListsCompleted() { return CountHandled(40); }
        size_t CountHandled(int nID)
        {
            size_t n = 0;
            std::string const oNeedle = "message ID (" + std::to_string(nID) + ") and message number";
            for (std::string const& roLine : m_oLog.Lines())
                if (roLine.find("ProcessResponse]") != std::string::npos && roLine.find(oNeedle) != std::string::npos &&
                    roLine.find("handled in") != std::string::npos)
                    ++n;
            return n;
        }

        void Fire(std::vector<unsigned long> const& roIDs, unsigned short usType)
        {
            AS::CFiredTriggersNotification oFired;
            for (unsigned long ulID : roIDs)
                oFired.GetFiredTriggers().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(ulID));
            oFired.SetEventType(usType);
            Deliver(oFired);
        }

        std::vector<std::string> ParentAfterDrain()
        {
            GetMainScreenHandOver().Drain();
            return m_oParent.Lines();
        }
    };
}

TEST_F(Scenarios, ASceneListFillsTheRecordsWithMidiAndTriggers)
{
    LoadList();
    EXPECT_TRUE(m_spoClient->HadUpdate());
    EXPECT_FALSE(m_spoClient->HadUpdate());
    CArray<CAutomationDataBase, CAutomationDataBase> const aoRecords = Database();
    ASSERT_EQ(4, aoRecords.GetSize());
    CAutomationDataBase const& roGlobal = aoRecords[0];
    EXPECT_EQ("N/A", roGlobal.m_strScenePosition);
    EXPECT_EQ("GLOBAL", roGlobal.m_strPointSceneName);
    EXPECT_EQ("GLOBAL CROSSFADE AND EVENTS", roGlobal.m_strPointSceneNotes);
    ASSERT_EQ(1, roGlobal.m_aGlobalEvents.GetSize());
    EXPECT_EQ("On Scene Entry,  Notes - Go Go", roGlobal.m_aGlobalEvents[0].GetEventDescription());

    CAutomationDataBase const& roOpening = aoRecords[1];
    EXPECT_EQ("1", roOpening.m_strScenePosition);
    EXPECT_TRUE(roOpening.m_bReadOnly);
    EXPECT_TRUE(roOpening.m_bRehearsalExcluded);
    ASSERT_EQ(3, roOpening.m_aMidiEvents.GetSize());
    // Box 0's messages come first, then box 17's, each with its index in the box.
    EXPECT_EQ("Note On C3 Vel = 100 Ch 1  IO ID 1 ", roOpening.m_aMidiEvents[0].GetEventDescription());
    EXPECT_EQ(500u, roOpening.m_aMidiEvents[1].m_unDelay);
    EXPECT_EQ(1, roOpening.m_aMidiEvents[1].m_nMessageID);
    EXPECT_EQ("Control Change  Ch 3 FOH MIDI PORT", roOpening.m_aMidiEvents[2].GetEventDescription());

    CAutomationDataBase const& roEmpty = aoRecords[2];
    EXPECT_TRUE(roEmpty.m_aMidiEvents.empty());
    EXPECT_TRUE(roEmpty.m_aGlobalEvents.empty());
    CAutomationDataBase const& roBridge = aoRecords[3];
    EXPECT_EQ("3.5", roBridge.m_strScenePosition);
    ASSERT_EQ(1, roBridge.m_aGlobalEvents.GetSize());
    CGlobalEvent const& roCue = roBridge.m_aGlobalEvents[0];
    EXPECT_EQ(7, roCue.m_nGlobalEventID);
    EXPECT_EQ("3.5", roCue.m_strSceneNumber);
    EXPECT_EQ(0x90u, roCue.m_midiTriggerEventParams.m_ulMidiStatusByte);
    EXPECT_EQ(2u, roCue.m_midiTriggeredEventParams.m_ulLineIOBox);
    EXPECT_EQ(0xFFFFFFFFu, roCue.m_midiTriggeredEventParams.m_ulMidiChannel);
    EXPECT_EQ(1u, roCue.m_midiTriggeredEventParams.m_ulMidiDataLength);

    std::vector<CAutomationDataBase> const aoScenes = m_spoClient->GetScenes();
    ASSERT_EQ(3u, aoScenes.size());
    EXPECT_EQ(3, aoScenes[0].m_aMidiEvents.GetSize());
    EXPECT_FALSE(m_spoClient->GetListCompressed());
    EXPECT_TRUE(m_spoClient->GetHasNonEmptyScenes());

    // The compressed mode hides the nameless scene from the scene list.
    LoadList(1);
    EXPECT_TRUE(m_spoClient->GetListCompressed());
    EXPECT_TRUE(m_spoClient->GetHideEmptyScenes());
    EXPECT_EQ(2u, m_spoClient->GetScenes().size());
}

TEST_F(Scenarios, FiredTriggersMarkTheirRowsWithThePublishedClock)
{
    LoadList();
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualLineIOCPU, 0, 32, 4321, false, false);
    M::PublishConsoleClock();
    ASSERT_EQ(4321, M::GetPublishedConsoleClock());
    Fire({1, 7, 99}, 0);
    ASSERT_TRUE(WaitFor([&] { return Database()[0].m_aGlobalEvents[0].m_bFired; }));
    CArray<CAutomationDataBase, CAutomationDataBase> aoRecords = Database();
    EXPECT_EQ(4321, aoRecords[0].m_aGlobalEvents[0].m_nSceneClockStamp);
    EXPECT_TRUE(aoRecords[3].m_aGlobalEvents[0].m_bFired);
    // Cancelled: the mark goes, also for a row that never fired.
    Fire({1, 3}, 5);
    ASSERT_TRUE(WaitFor([&] { return !Database()[0].m_aGlobalEvents[0].m_bFired; }));
    EXPECT_EQ(0, Database()[0].m_aGlobalEvents[0].m_nSceneClockStamp);
    // A new global trigger list builds the rows anew, unfired; the scene's row keeps its mark.
    AS::CGlobalTriggersUpdateNotification oTriggers;
    oTriggers.GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(GlobalTrigger(2, "Two")));
    Deliver(oTriggers);
    ASSERT_TRUE(WaitFor([&] { return Database()[0].m_aGlobalEvents[0].m_nGlobalEventID == 2; }));
    EXPECT_TRUE(Database()[3].m_aGlobalEvents[0].m_bFired);
}

TEST_F(Scenarios, SceneTriggerUpdatesReplaceOneScenesRows)
{
    LoadList();
    AS::CSceneTriggersUpdateNotification oUpdate;
    oUpdate.SetSceneNumber(Scene(3, 50));
    oUpdate.GetSceneTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(SceneTrigger(11)));
    oUpdate.GetSceneTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(SceneTrigger(12)));
    Deliver(oUpdate);
    ASSERT_TRUE(WaitFor([&] { return Database()[3].m_aGlobalEvents.GetSize() == 2; }));
    EXPECT_EQ(11, Database()[3].m_aGlobalEvents[0].m_nGlobalEventID);
    // The new rows are indexed: a fire of 12 marks them.
    Fire({12}, 2);
    ASSERT_TRUE(WaitFor([&] { return Database()[3].m_aGlobalEvents[1].m_bFired; }));
    EXPECT_EQ(0, Database()[3].m_aGlobalEvents[1].m_nSceneClockStamp);
}

TEST_F(Scenarios, AStoreInitiatedForThisEditorOpensTheDialogAndForAnotherIsOnlyNoted)
{
    AfxSetMainWindow(&m_oParent);
    auto Initiated = [&](std::string const& roTarget) {
        AS::CStoreInitiatedNotification oInitiated(roTarget);
        oInitiated.SetPreviousOption(AS::g_ucStoreOptionNone);
        oInitiated.SetDefaultOption(AS::g_ucStoreOptionOverstore);
        oInitiated.GetInsertBeforeOperation().SetPointSceneNumber(Scene(2, 0));
        oInitiated.GetInsertBeforeOperation().SetIsValidOperation(true);
        oInitiated.GetStoreToEmptyOperation().SetIsValidOperation(false);
        oInitiated.GetStoreToNextOperation().SetPointSceneNumber(Scene(6, 0));
        oInitiated.GetStoreToNextOperation().SetIsValidOperation(true);
        oInitiated.GetOverstoreOperation().SetPointSceneNumber(Scene(2, 0));
        oInitiated.GetOverstoreOperation().SetIsValidOperation(true);
        oInitiated.GetOverstoreOperation().SetExistingSceneNotes("Old notes");
        Deliver(oInitiated);
    };
    FakeSeconds() += 10;
    EXPECT_FALSE(m_spoClient->TestStoreNotification());
    Initiated(k_ipLocal.c_str());
    ASSERT_TRUE(WaitFor([] { return GetMainScreenHandOver().GetPendingCount() == 1; }));
    EXPECT_EQ((std::vector<std::string>{"notify 4 0 3"}), ParentAfterDrain());
    ASSERT_EQ(4, m_oDialog.GetOptionCount());
    EXPECT_EQ("Insert before scene", m_oDialog.GetOptionLabel(0));
    EXPECT_FALSE(m_oDialog.IsOptionEnabled(1));
    EXPECT_EQ("Store to next scene", m_oDialog.GetOptionLabel(2));
    EXPECT_EQ("Overwrite scene", m_oDialog.GetOptionLabel(3));
    // The default option is selected; an overwrite of a nameless scene proposes "Scene" and its number.
    EXPECT_EQ("Overwrite scene", m_oDialog.GetSelectedOption());
    EXPECT_EQ("Scene2", m_oDialog.GetName());
    EXPECT_EQ("Old notes", m_oDialog.GetNotes());
    EXPECT_FALSE(m_spoClient->TestStoreNotification());

    Initiated("0.0.0.9");
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->TestStoreNotification(); }));
    EXPECT_EQ(1u, ParentAfterDrain().size());
    FakeSeconds() += 4;
    EXPECT_TRUE(m_spoClient->TestStoreNotification());
    FakeSeconds() += 1;
    EXPECT_FALSE(m_spoClient->TestStoreNotification());
}

TEST_F(Scenarios, TheConsoleKeysDriveTheOpenDialogOnTheGuiThread)
{
    AS::CInitiateStorePointSceneResponse* poOptions = nullptr;
    Answer(44, [&poOptions] {
        auto* poResponse = new AS::CInitiateStorePointSceneResponse();
        poResponse->GetInsertBeforeOperation().SetPointSceneNumber(Scene(2, 0));
        poResponse->GetInsertBeforeOperation().SetIsValidOperation(true);
        poResponse->GetStoreToEmptyOperation().SetPointSceneNumber(Scene(4, 0));
        poResponse->GetStoreToEmptyOperation().SetIsValidOperation(true);
        poResponse->GetStoreToNextOperation().SetIsValidOperation(false);
        poResponse->GetOverstoreOperation().SetIsValidOperation(false);
        poResponse->SetPreviousOption(AS::g_ucStoreOptionStoreToEmpty);
        poOptions = poResponse;
        return std::unique_ptr<Messaging::CMessage>(poResponse);
    });
    AfxSetMainWindow(&m_oParent);
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_INITIATE_STORE_REQUEST));
    ASSERT_TRUE(WaitFor([&] { return Status().m_strStatusRequestText == "Requested store lock"; }));
    EXPECT_EQ((std::vector<std::string>{"notify 4 0 3"}), ParentAfterDrain());
    EXPECT_EQ("Store to empty scene", m_oDialog.GetSelectedOption());
    m_oDialog.SetVisible(true);

    auto Key = [&](int nParameter, int nValue) {
        AS::CPPCRedirectionNotification oKey(enPPCIntegerMessage, enGlobals, 0, nParameter, nValue);
        Deliver(oKey);
        ASSERT_TRUE(WaitFor([] { return GetMainScreenHandOver().GetPendingCount() > 0; }));
        GetMainScreenHandOver().Drain();
    };
    Key(9, -1);
    EXPECT_EQ("Insert before scene", m_oDialog.GetSelectedOption());
    EXPECT_EQ("Scene2", m_oDialog.GetName());
    Key(9, 3);  // wraps past the disabled options back round to the store to empty scene
    EXPECT_EQ("Store to empty scene", m_oDialog.GetSelectedOption());
    Key(4, 0);
    EXPECT_FALSE(m_oDialog.IsVisible());
    EXPECT_EQ("closed 11 1", m_oParent.Lines().back());
    m_oDialog.SetVisible(true);
    Key(5, 0);
    EXPECT_EQ("closed 11 0", m_oParent.Lines().back());
}

TEST_F(Scenarios, KeepAlivesGoOncePerSecondWhileTheStoreDialogIsOpen)
{
    auto KeepAlives = [&] { return Sent(1).size(); };
    m_oDialog.SetVisible(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(0u, KeepAlives());
    FakeSeconds() += 1;
    ASSERT_TRUE(WaitFor([&] { return KeepAlives() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(1u, KeepAlives());
    AS::CStoreKeepAliveIndication oFirst;
    Read(Sent(1)[0], oFirst);
    EXPECT_FALSE(oFirst.GetValidStoreOptionSelected());

    // The initiate-store completion sends the next one at once, in the same second.
    m_oDialog.UpdateStoreOptions(1, "Scene4", 2);
    m_oDialog.SelectOption(0);
    Answer(44, Reply<AS::CInitiateStorePointSceneResponse>());
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_INITIATE_STORE_REQUEST));
    ASSERT_TRUE(WaitFor([&] { return KeepAlives() == 2; }));
    AS::CStoreKeepAliveIndication oSecond;
    Read(Sent(1)[1], oSecond);
    // The dialog answers from its own state; the response's new options wait for the GUI thread.
    EXPECT_TRUE(oSecond.GetValidStoreOptionSelected());
    m_oDialog.SetVisible(false);
    FakeSeconds() += 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(2u, KeepAlives());
}

TEST_F(Scenarios, RefusalsReachTheWindowAndTheStatusRecord)
{
    struct SCase
    {
        M::REQUEST_TYPE eType;
        unsigned long ulCode;
        char const* pszWindow;  // null: nothing shown
        char const* pszStatus;
        char const* pszProgress;
    };
    std::vector<SCase> const aoCases = {
        {M::RT_DELETE_POINT_SCENE, 0x04020008UL, "notify 1 error=1 Failed: No show currently loaded ('safe' or 'current')", "Requested scene delete",
         "Failed: No show currently loaded"},
        {M::RT_CREATE_SHOW, 0x07000001UL, "notify 1 error=1 Failed: Critical error - code (07000001)", "Requested show creation",
         "Failed: Critical error - code (07000001)"},
        {M::RT_SET_SCENE_LIST_MODE, 0x04020008UL, nullptr, "Assigned scene list mode", "Failed: No show currently loaded"},
        {M::RT_RECALL_NOW_SCENE, 0x0402000DUL, "notify 1 error=1 Failed: Specified scene location is empty", "Requesting current scene",
         "Failed: Specified scene location is empty"},
    };
    for (SCase const& roCase : aoCases)
    {
        RefuseEverything(roCase.ulCode);
        size_t const uiShown = ParentAfterDrain().size();
        ASSERT_TRUE(m_spoClient->AddRequest(roCase.eType, 0, 0, "Name"));
        ASSERT_TRUE(WaitFor([&] { return Status().m_strStatusRequestText == roCase.pszStatus && Status().m_strProgressText == roCase.pszProgress; }))
            << roCase.pszStatus << " / " << Status().m_strProgressText;
        EXPECT_EQ(100.0f, Status().m_fProgressPercentDone);
        std::vector<std::string> const oShown = ParentAfterDrain();
        if (roCase.pszWindow != nullptr)
        {
            ASSERT_EQ(uiShown + 1, oShown.size()) << roCase.pszStatus;
            EXPECT_EQ(roCase.pszWindow, oShown.back());
        }
        else
            EXPECT_EQ(uiShown, oShown.size()) << roCase.pszStatus;
    }

    // A refused notes fetch leaves the status record as it was.
    RefuseEverything(0x04020008UL);
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_GET_SCENE_NOTES, Scene(2, 0)));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("I", "message ID (55)"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ("Requesting scene notes", Status().m_strStatusRequestText);

    // A refused save tells the page first.
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_SAVE_SHOW));
    ASSERT_TRUE(WaitFor([&] { return m_oPage.m_nSaveCompletions == 1 && Status().m_strStatusRequestText == "Requested show save"; }));
}

TEST_F(Scenarios, ARefusedSceneListEmptiesTheScenesButKeepsTheGlobalTriggers)
{
    LoadList();
    RefuseEverything(0x04020008UL);
    ClearAnswers(40);
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_LIST_POINT_SCENE_INDEX));
    ASSERT_TRUE(WaitFor([&] { return Database().GetSize() == 1; }));
    EXPECT_EQ(1, Database()[0].m_aGlobalEvents.GetSize());
    EXPECT_TRUE(m_spoClient->GetScenes().empty());
}

TEST_F(Scenarios, NotesFollowTheScenesAndTheShow)
{
    Answer(55, [] { return std::unique_ptr<Messaging::CMessage>(new AS::CGetSceneNotesResponse(Scene(3, 0), "Lights up")); });
    m_spoClient->SetNowSceneNumber("3");
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetNowSceneNotes() == "Lights up"; }));
    EXPECT_TRUE(m_spoClient->GetNowSceneNotesChanged());
    EXPECT_FALSE(m_spoClient->GetNowSceneNotesChanged());
    EXPECT_EQ("Lights up", m_spoClient->GetNotesForScene("3"));
    // A cached scene takes its notes at once, without asking.
    m_spoClient->SetNextSceneNumber("3");
    EXPECT_EQ("Lights up", m_spoClient->GetNextSceneNotes());
    EXPECT_EQ(Scene(3, 0), m_spoClient->GetNextSceneNumber());

    // A notes update for a scene two slots show sets both.
    AS::CSceneNotesUpdateNotification oNotes(Scene(3, 0), "House lights");
    Deliver(oNotes);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetNextSceneNotes() == "House lights"; }));
    EXPECT_EQ("House lights", m_spoClient->GetNowSceneNotes());

    // The same show keeps the notes cache; another show empties it.
    AS::CAutomationStateUpdateNotification oSame("", true, 0, 0);
    Deliver(oSame);
    ASSERT_TRUE(WaitFor([&] { return !m_spoClient->GetIsDirty() && m_spoClient->GetCurrentShowFile().empty(); }));
    EXPECT_EQ("House lights", m_spoClient->GetNotesForScene("3"));
    AS::CAutomationStateUpdateNotification oOther("Tour.show", false, 1, 0);
    Deliver(oOther);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetCurrentShowFile() == "Tour.show"; }));
    EXPECT_TRUE(m_spoClient->GetIsDirty());
    EXPECT_EQ(1, m_spoClient->GetNavigationMode());
    EXPECT_EQ("", m_spoClient->GetNotesForScene("3"));
}

TEST_F(Scenarios, FiredNotesSafeSceneBoxAndAccessAttempts)
{
    AfxSetMainWindow(&m_oParent);
    AS::CNoteActionExecuteNotification oNote("Start the video");
    Deliver(oNote);
    CStdStr<char> strNotes;
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetCurrentFiredNotes(strNotes, false); }));
    EXPECT_EQ("Start the video", strNotes);
    EXPECT_TRUE(m_spoClient->GetCurrentFiredNotes(strNotes, true));
    EXPECT_FALSE(m_spoClient->GetCurrentFiredNotes(strNotes, true));

    // Confirm and deny act only for this editor.
    AS::CUserConfirmDenyStatusNotification oOther("0.0.0.9", 1, 0);
    Deliver(oOther);
    AS::CUserConfirmDenyStatusNotification oMine(k_ipLocal.c_str(), 1, 0);
    Deliver(oMine);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetIsAutomationSafeSceneErrorBoxRaised(); }));
    AS::CUserConfirmDenyStatusNotification oResolvedElsewhere("0.0.0.9", 1, 1);
    Deliver(oResolvedElsewhere);
    AS::CAccessAttemptedNoShowLoadedNotification oAccess(k_ipLocal.c_str(), AS::EUSER_ACCESS_PRESSED_STORE);
    Deliver(oAccess);
    ASSERT_TRUE(WaitFor([] { return GetMainScreenHandOver().GetPendingCount() == 1; }));
    EXPECT_TRUE(m_spoClient->GetIsAutomationSafeSceneErrorBoxRaised());
    EXPECT_EQ((std::vector<std::string>{"notify 2 11 0"}), ParentAfterDrain());
}

TEST_F(Scenarios, ALostLinkEmptiesTheCachesAndRestartsTheSequence)
{
    LoadList();
    m_spoClient->SetNowSceneNumber("3.5");
    m_poSocket->m_bCanConnect = false;
    m_poSocket->m_bConnected = false;
    m_poSocket->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return Status().m_strStatusRequestText == "Server link state"; }));
    EXPECT_EQ("Not connected", Status().m_strProgressText);
    EXPECT_GE(m_oPage.m_nSaveCompletions.load(), 1);
    EXPECT_TRUE(m_spoClient->HadUpdate());
    EXPECT_TRUE(m_spoClient->GetScenes().empty());
    EXPECT_EQ(1, Database().GetSize());
    EXPECT_TRUE(Database()[0].m_aGlobalEvents.empty());
    EXPECT_EQ(0UL, m_spoClient->GetLastSceneNumber());
    EXPECT_EQ(Scene(1, 0), m_spoClient->GetNowSceneNumber());
    EXPECT_EQ("1", m_spoClient->GetCurrentStringPos());
    EXPECT_LE(m_spoClient->GetConnectionState(), M::ECONNECTION_STATE_SUBSCRIBING_TO_CONVERSION_UPDATES);
}

TEST_F(Scenarios, ConversionProgressAndAZeroTotal)
{
    m_spoClient->HandleRequestTransmitted(40, 10);
    AS::CShowConversionUpdateNotification oConversion("Demo.show", "1", "2", 120, 30);
    Deliver(oConversion);
    ASSERT_TRUE(WaitFor([&] { return Status().m_strStatusRequestText2 == "converted 30 of 120 scenes"; }));
    EXPECT_EQ(25.0f, Status().m_fProgressPercentDone);
    AS::CSceneTransformationUpdateNotification oNothing("Demo.show", 1, 0, 0);
    Deliver(oNothing);
    AS::CSceneTransformationUpdateNotification oSome("Demo.show", 1, 4, 1);
    Deliver(oSome);
    ASSERT_TRUE(WaitFor([&] { return Status().m_strStatusRequestText2 == "modified 1 of 4 scenes"; }));
    EXPECT_EQ(25.0f, Status().m_fProgressPercentDone);
}

namespace
{
    // The worker's slots called on the test thread; no worker runs.
    struct Slots : public AutomationFixture
    {
    };
}

TEST_F(Slots, ProgressIsTimedAgainstTheRequestsTimeOut)
{
    m_spoClient->HandleRequestTransmitted(45, 10);
    EXPECT_EQ("Requesting scene store", Status().m_strStatusRequestText);
    EXPECT_EQ("Waiting for response...", Status().m_strProgressText);
    m_spoClient->StatusBarUpdatePeriodicTick();
    EXPECT_EQ(0.0f, Status().m_fProgressPercentDone);
    FakeSeconds() += 3;
    m_spoClient->StatusBarUpdatePeriodicTick();
    EXPECT_EQ(30.0f, Status().m_fProgressPercentDone);
    FakeSeconds() += 2;
    m_spoClient->StatusBarUpdatePeriodicTick();
    EXPECT_EQ(50.0f, Status().m_fProgressPercentDone);
    m_spoClient->StatusBarUpdateProgress(40.0f, "second text");
    EXPECT_EQ(50.0f, Status().m_fProgressPercentDone);
    EXPECT_EQ("second text", Status().m_strStatusRequestText2);
    // A request of no time-out shows no percent.
    m_spoClient->HandleRequestTransmitted(45, 0);
    FakeSeconds() += 3;
    m_spoClient->StatusBarUpdatePeriodicTick();
    EXPECT_EQ(0.0f, Status().m_fProgressPercentDone);
    // Ids without texts change nothing.
    m_spoClient->HandleRequestTransmitted(59, 5);
    EXPECT_EQ("Requesting scene store", Status().m_strStatusRequestText);
}

TEST_F(Slots, FailedSendsAreReportedAndMoveTheSequence)
{
    // No link: "Not connected", the connection lost, and the failure message in the window.
    m_spoClient->HandleFailedToSend(17, Messaging::ECLIENT_ERR_NO_CONNECTION);
    EXPECT_EQ("Requested show creation", Status().m_strStatusRequestText);
    EXPECT_EQ("Not connected", Status().m_strProgressText);
    EXPECT_EQ(M::ECONNECTION_STATE_NO_CONNECTION, m_spoClient->GetConnectionState());
    GetMainScreenHandOver().Drain();
    ASSERT_EQ(1u, m_oParent.Lines().size());
    EXPECT_EQ(0u, m_oParent.Lines()[0].rfind("notify 1 error=1 Failed to request new show\nerror: ", 0)) << m_oParent.Lines()[0];

    // A failed send of the automation state while it is awaited restarts the cache wait.
    for (uint32_t ulEvent : {3u, 4u, 6u, 10u, 12u, 14u, 16u, 18u, 20u, 22u, 26u})
        m_spoClient->ServiceConnectionEvent(ulEvent);
    m_spoClient->HandleFailedToSend(22, Messaging::ECLIENT_ERR_SOCKET_WRITE);
    EXPECT_EQ("Requested automation state", Status().m_strStatusRequestText);
    EXPECT_EQ("Failed to send", Status().m_strProgressText);
    EXPECT_EQ(M::ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER, m_spoClient->GetConnectionState());
    m_spoClient->HandleFailedToSend(22, Messaging::ECLIENT_ERR_NO_SOCKET);
    EXPECT_EQ("Requesting automation state", Status().m_strStatusRequestText);
    // An id without texts is only a lost link; a save tells the page.
    m_spoClient->HandleFailedToSend(58, Messaging::ECLIENT_ERR_NO_CONNECTION);
    EXPECT_EQ("Requesting automation state", Status().m_strStatusRequestText);
    m_spoClient->HandleFailedToSend(19, Messaging::ECLIENT_ERR_SOCKET_WRITE);
    EXPECT_EQ(1, m_oPage.m_nSaveCompletions.load());
    EXPECT_EQ("Recall fast scene requesedt", (m_spoClient->HandleFailedToSend(34, Messaging::ECLIENT_ERR_SOCKET_WRITE), Status().m_strStatusRequestText));
    GetMainScreenHandOver().Drain();
    EXPECT_EQ(3u, m_oParent.Lines().size());
}

TEST_F(Slots, ATimeOutIsReportedAndRepeatsOnlyTheSequencesRequest)
{
    for (uint32_t ulEvent : {3u, 4u, 6u, 10u, 12u, 14u, 16u, 18u, 20u, 22u, 26u, 27u, 33u})
        m_spoClient->ServiceConnectionEvent(ulEvent);
    ASSERT_EQ(M::ECONNECTION_STATE_WAITING_FOR_POINT_SCENE_LIST, m_spoClient->GetConnectionState());
    m_spoClient->HandleRequestTimeout(40);
    EXPECT_EQ("Requested scene list", Status().m_strStatusRequestText);
    EXPECT_EQ("Request timed out", Status().m_strProgressText);
    EXPECT_EQ(M::ECONNECTION_STATE_REQUESTING_POINT_SCENE_LIST, m_spoClient->GetConnectionState());
    m_spoClient->HandleRequestTimeout(19);
    EXPECT_EQ(1, m_oPage.m_nSaveCompletions.load());
    EXPECT_EQ("Requested show save", Status().m_strStatusRequestText);
    m_spoClient->HandleRequestTimeout(58);
    EXPECT_EQ("Requested show save", Status().m_strStatusRequestText);
    m_spoClient->HandleRequestTimeout(26);
    EXPECT_EQ("Assign rehearsal mode all requested", Status().m_strStatusRequestText);
}

TEST_F(Scenarios, TheFrameCopiesFiredTriggersAndResetsThemByID)
{
    LoadList();
    // Scene 3.5 gets an on-exit note (11), an on-entry crossfade (12) and an on-entry note (13).
    auto Trigger = [](unsigned long ulID, unsigned long ulMask, StorageUtilities::CTriggeredAction const& roAction) {
        StorageUtilities::CInternalEvent oEvent;
        oEvent.SetEventMask(ulMask);
        auto* poTrigger = new StorageUtilities::CSceneTrigger("T" + std::to_string(ulID), true, oEvent, roAction);
        poTrigger->SetID(ulID);
        return PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(poTrigger);
    };
    StorageUtilities::CInternalAutomationNoteAction oNote;
    oNote.SetNoteText("Note");
    StorageUtilities::CInternalAutomationCrossfadeAction oFade;
    AS::CSceneTriggersUpdateNotification oUpdate;
    oUpdate.SetSceneNumber(Scene(3, 50));
    oUpdate.GetSceneTriggerList().push_back(Trigger(11, 2, oNote));
    oUpdate.GetSceneTriggerList().push_back(Trigger(12, 1, oFade));
    oUpdate.GetSceneTriggerList().push_back(Trigger(13, 1, oNote));
    Deliver(oUpdate);
    ASSERT_TRUE(WaitFor([&] { return Database()[3].m_aGlobalEvents.GetSize() == 3; }));

    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualLineIOCPU, 0, 32, 800, false, false);
    M::PublishConsoleClock();
    auto FireAll = [&] {
        Fire({1, 11, 12, 13}, 0);
        return WaitFor([&] { return m_spoClient->GetFiredTriggersCopy().size() == 4; });
    };
    ASSERT_TRUE(FireAll());
    std::map<unsigned long, CGlobalEvent> const mFired = m_spoClient->GetFiredTriggersCopy();
    EXPECT_EQ(800, mFired.at(12).m_nSceneClockStamp);
    EXPECT_EQ(8u, mFired.at(12).m_ulTriggeredEventType);
    EXPECT_EQ("3.5", mFired.at(13).GetSceneNumber());
    EXPECT_EQ("", mFired.at(1).GetSceneNumber());

    // After a restart of the console clock: the global trigger (no scene), crossfades and the last
    // scene's on-exit triggers stay fired; the other triggers of scenes other than now are reset.
    struct Case
    {
        char const* pszLast;
        char const* pszNow;
        std::vector<unsigned long> aulStillFired;
    };
    for (Case const& roCase : {Case{"3.5", "1", {1, 11, 12}}, Case{"2", "1", {1, 12}}, Case{"1", "3.5", {1, 11, 12, 13}}})
    {
        ASSERT_TRUE(FireAll());
        m_spoClient->ResetFiredTriggersAfterClockRestart(roCase.pszLast, roCase.pszNow);
        std::vector<unsigned long> aulStill;
        for (auto const& roEntry : m_spoClient->GetFiredTriggersCopy())
            aulStill.push_back(roEntry.first);
        EXPECT_EQ(roCase.aulStillFired, aulStill) << "last " << roCase.pszLast << ", now " << roCase.pszNow;
    }

    // One trigger reset by id; an unknown id changes nothing.
    ASSERT_TRUE(FireAll());
    m_spoClient->ResetFiredTrigger(12);
    m_spoClient->ResetFiredTrigger(99);
    EXPECT_FALSE(m_spoClient->GetTriggerFired(12));
    EXPECT_TRUE(m_spoClient->GetTriggerFired(11));
    EXPECT_EQ(3u, m_spoClient->GetFiredTriggersCopy().size());
}
