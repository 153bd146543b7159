// The automation client's pure rules: scene number texts, request defaults, expand levels and the
// connection state machine's transitions.
#include "AutomationTestSupport.h"

using namespace AutomationTest;

TEST(AutomationHelpers, SceneNumberTexts)
{
    struct SParse
    {
        char const* pszText;
        int nMajor;
        int nMinor;
    };
    for (SParse const& roCase : std::vector<SParse>{{"12", 12, 0}, {"3.5", 3, 50}, {"3.05", 3, 5}, {"3.15", 3, 15}, {".5", 0, 0}, {"", 0, 0},
                                                    {"00.00", 0, 0}, {"02.00", 2, 0}, {"7.", 7, 0}, {"x", 0, 0}})
    {
        EXPECT_EQ(roCase.nMajor, CAutomationManager::ExtractMajorFromFloatString(roCase.pszText)) << roCase.pszText;
        EXPECT_EQ(roCase.nMinor, CAutomationManager::ExtractMinorFromFloatString(roCase.pszText)) << roCase.pszText;
    }
    struct SFormat
    {
        unsigned short usMajor;
        unsigned short usMinor;
        char const* pszText;
    };
    for (SFormat const& roCase : std::vector<SFormat>{{3, 0, "3"}, {3, 5, "3.05"}, {3, 10, "3.1"}, {3, 15, "3.15"}, {3, 50, "3.5"}, {0, 0, "0"},
                                                      {3, 100, "3.10"}, {12, 105, "12.105"}, {65535, 99, "65535.99"}})
        EXPECT_EQ(roCase.pszText, CAutomationManager::GetStringPosition(roCase.usMajor, roCase.usMinor)) << roCase.usMajor << "." << roCase.usMinor;
    // The two are inverse for minors 0 to 99.
    for (unsigned short usMinor = 0; usMinor < 100; ++usMinor)
        EXPECT_EQ((7UL << 16) | usMinor, CAutomationManager::PackSceneNumber(CAutomationManager::GetStringPosition(7, usMinor)));
}

TEST(AutomationHelpers, RequestDefaults)
{
    using M = CAutomationManager;
    EXPECT_EQ(300UL, M::GetDefaultResponseTimeout(M::RT_LOAD_SHOW));
    EXPECT_EQ(2UL, M::GetDefaultResponseTimeout(M::RT_RECALL_NOW_SCENE));
    EXPECT_EQ(60UL, M::GetDefaultResponseTimeout(M::RT_APPLY_SCENE_TRANSFORMATION_REQUEST));
    EXPECT_EQ(20UL, M::GetDefaultResponseTimeout(M::RT_SAVE_SHOW_AS_OVERWRITE));
    EXPECT_EQ(5UL, M::GetDefaultResponseTimeout(M::RT_ASSIGN_READ_ONLY_MODE));
    EXPECT_EQ(0UL, M::GetDefaultRequestRetries(M::RT_NONE));
    EXPECT_EQ(5UL, M::GetDefaultRequestRetries(M::RT_ASSIGN_READ_ONLY_MODE));
    EXPECT_EQ(0UL, M::GetDefaultResponseTimeout(static_cast<M::REQUEST_TYPE>(63)));
    EXPECT_EQ(0UL, M::GetDefaultRequestRetries(static_cast<M::REQUEST_TYPE>(63)));
}

TEST(AutomationHelpers, ExpandLevels)
{
    auto Levels = [](std::vector<char const*> const& roTexts) {
        std::vector<CAutomationDataBase> aoScenes;
        for (char const* pszText : roTexts)
        {
            CAutomationDataBase oScene;
            oScene.m_strScenePosition = pszText;
            oScene.m_nExpandLevel = 9;
            aoScenes.push_back(oScene);
        }
        CAutomationManager::CalculateExpandLevels(aoScenes);
        std::vector<int> anLevels;
        for (CAutomationDataBase const& roScene : aoScenes)
            anLevels.push_back(roScene.m_nExpandLevel);
        return anLevels;
    };
    EXPECT_EQ((std::vector<int>{2, 2, 3, 0, 2, 3, 1, 0}), Levels({"1", "1.1", "1.15", "1.2", "2", "2.05", "3", "3.5"}));
    EXPECT_EQ((std::vector<int>{0}), Levels({"4"}));
    EXPECT_EQ((std::vector<int>{2, 0, 3}), Levels({"3", "3.1", "4.25"}));
    EXPECT_EQ((std::vector<int>{1, 0, 0}), Levels({"3", "3.1", "4"}));
    EXPECT_EQ((std::vector<int>{0, 0}), Levels({"5", "5."}));
    EXPECT_EQ((std::vector<int>{}), Levels({}));
}

namespace
{
    // A client whose state machine the test moves by hand; nothing runs its worker.
    struct ConnectionMachine : public AutomationFixture
    {
        uint32_t After(std::vector<uint32_t> const& roEvents)
        {
            m_spoClient.reset(new CTestableAutomationManager(&m_oParent, m_oManager, m_oLog, &m_oDialog));
            for (uint32_t ulEvent : roEvents)
                m_spoClient->ServiceConnectionEvent(ulEvent);
            return m_spoClient->GetConnectionState();
        }
    };
}

TEST_F(ConnectionMachine, TransitionTable)
{
    std::vector<uint32_t> const oToWaitingForState = {3, 4, 6, 10, 12, 14, 16, 18, 20, 22, 26};
    auto Then = [&](std::vector<uint32_t> oTail) {
        std::vector<uint32_t> oAll = oToWaitingForState;
        oAll.insert(oAll.end(), oTail.begin(), oTail.end());
        return oAll;
    };
    struct SCase
    {
        char const* pszName;
        std::vector<uint32_t> oEvents;
        uint32_t ulState;
    };
    std::vector<SCase> const aoCases = {
        {"new", {}, 0},
        {"start", {3}, 1},
        {"subscription failure changes nothing", {3, 5}, 1},
        {"automation state subscribed skips the fast scene index", {3, 4, 6}, 4},
        {"nine subscriptions lead to the state request", {3, 4, 6, 10, 12, 14, 16, 18, 20, 22}, 13},
        {"only the state's own success moves it", {3, 4, 6, 10, 14}, 5},
        {"state requested", oToWaitingForState, 14},
        {"a show is loaded", Then({27}), 17},
        {"no show", Then({28}), 19},
        {"state refused", Then({29}), 11},
        {"state timed out", Then({2}), 13},
        {"cache timer", Then({29, 24, 25}), 13},
        {"list requested", Then({27, 33}), 18},
        {"list received", Then({27, 33, 34}), 19},
        {"list refused", Then({27, 33, 35}), 11},
        {"list timed out", Then({27, 33, 2}), 17},
        {"a timeout when connected changes nothing", Then({28, 2}), 19},
        {"connection lost", Then({28, 1}), 0},
        {"close from 0", {36}, 30},
        {"close from 1", {3, 36}, 30},
        {"close from connected", Then({28, 36}), 20},
        {"unsubscribing ignores a lost connection and close", Then({28, 36, 1, 36}), 20},
        {"unsubscription success and failure both move on", Then({28, 36, 37, 40, 41}), 23},
        {"unsubscribing to closed", Then({28, 36, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55}), 30},
        {"closed ignores everything", Then({28, 36, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 1, 3, 36}), 30},
    };
    for (SCase const& roCase : aoCases)
        EXPECT_EQ(roCase.ulState, After(roCase.oEvents)) << roCase.pszName;
}

namespace
{
    // The writing direction and then the reading direction, as the service would list the trigger.
    struct TriggerConversion : public AutomationFixture
    {
        CGlobalEvent RoundTrip(CGlobalEvent oEvent, bool bSceneTrigger)
        {
            StorageUtilities::CTriggerEvent* poEvent = nullptr;
            StorageUtilities::CTriggeredAction* poAction = nullptr;
            m_spoClient->ConvertGlobalEventToTrigger(oEvent, &poEvent, &poAction);
            std::unique_ptr<StorageUtilities::CTriggerEvent> spoEvent(poEvent);
            std::unique_ptr<StorageUtilities::CTriggeredAction> spoAction(poAction);
            spoAction->SetDelay(oEvent.m_unDelay);
            StorageUtilities::CSceneTrigger oTrigger(oEvent.m_strEventName, oEvent.m_bEnabled, *spoEvent, *spoAction);
            oTrigger.SetID(static_cast<uint32_t>(oEvent.m_nGlobalEventID));
            return m_spoClient->ConvertTriggerToGlobalEvent(oTrigger, bSceneTrigger ? "4.5" : "", bSceneTrigger);
        }
    };

    CGlobalEvent Trigger(uint32_t ulTrigger, uint32_t ulAction)
    {
        CGlobalEvent oEvent;
        oEvent.m_ulTriggerEventType = ulTrigger;
        oEvent.m_ulTriggeredEventType = ulAction;
        oEvent.m_strEventName = "T";
        oEvent.m_bEnabled = true;
        oEvent.m_nGlobalEventID = 31;
        oEvent.m_unDelay = 250;
        return oEvent;
    }
}

TEST_F(TriggerConversion, RoundTripsOfEveryKind)
{
    CGlobalEvent oMidi = Trigger(1, 1);
    oMidi.m_midiTriggerEventParams.m_ulLineIOBox = 0x5;
    oMidi.m_midiTriggerEventParams.m_ulLineIOPort = 0x2;
    oMidi.m_midiTriggerEventParams.m_ulMidiChannel = 0x8;
    oMidi.m_midiTriggerEventParams.m_ulMidiStatusByte = 0x93;
    char const acIn[2] = {60, 100};
    oMidi.m_midiTriggerEventParams.SetMidiData(acIn, 2);
    oMidi.m_midiTriggeredEventParams.m_ulLineIOBox = 0;
    oMidi.m_midiTriggeredEventParams.m_ulMidiChannel = 0;
    oMidi.m_midiTriggeredEventParams.m_ulMidiStatusByte = 0xC0;
    char const acOut[1] = {7};
    oMidi.m_midiTriggeredEventParams.SetMidiData(acOut, 1);
    CGlobalEvent const oMidiBack = RoundTrip(oMidi, true);
    EXPECT_EQ(31, oMidiBack.m_nGlobalEventID);
    EXPECT_EQ("T", oMidiBack.m_strEventName);
    EXPECT_TRUE(oMidiBack.m_bEnabled);
    EXPECT_EQ(250u, oMidiBack.m_unDelay);
    EXPECT_EQ("4.5", oMidiBack.m_strSceneNumber);
    EXPECT_EQ(0x5u, oMidiBack.m_midiTriggerEventParams.m_ulLineIOBox);
    EXPECT_EQ(0xFFFFFFFFu, oMidiBack.m_midiTriggerEventParams.m_ulLineIOPort);  // every port
    EXPECT_EQ(0x90u, oMidiBack.m_midiTriggerEventParams.m_ulMidiStatusByte);  // the channel of the status is not sent
    ASSERT_EQ(2u, oMidiBack.m_midiTriggerEventParams.m_ulMidiDataLength);
    EXPECT_EQ(100, oMidiBack.m_midiTriggerEventParams.m_pMidiData[1]);
    EXPECT_EQ(0x8u, oMidiBack.m_midiTriggerEventParams.m_ulMidiChannel);
    EXPECT_EQ(0u, oMidiBack.m_midiTriggeredEventParams.m_ulLineIOBox);
    EXPECT_EQ(0u, oMidiBack.m_midiTriggeredEventParams.m_ulMidiChannel);
    EXPECT_EQ(0xC0u, oMidiBack.m_midiTriggeredEventParams.m_ulMidiStatusByte);
    ASSERT_EQ(1u, oMidiBack.m_midiTriggeredEventParams.m_ulMidiDataLength);
    EXPECT_EQ(7, oMidiBack.m_midiTriggeredEventParams.m_pMidiData[0]);

    CGlobalEvent oGpio = Trigger(2, 2);
    oGpio.m_GPIOTriggerEventParams = {0x3, 0x1, 0x80, 2};
    oGpio.m_GPIOTriggeredEventParams = {4, 1, 6, 3};
    CGlobalEvent const oGpioBack = RoundTrip(oGpio, true);
    EXPECT_TRUE(oGpioBack.m_GPIOTriggerEventParams == oGpio.m_GPIOTriggerEventParams);
    EXPECT_EQ(4u, oGpioBack.m_GPIOTriggeredEventParams.m_ulLineIOBox);
    EXPECT_EQ(6u, oGpioBack.m_GPIOTriggeredEventParams.m_ulGpioContact);
    EXPECT_EQ(0u, oGpioBack.m_GPIOTriggeredEventParams.m_ulGpioEventType);  // only high and low travel

    CGlobalEvent oRecall = Trigger(3, 6);
    oRecall.m_ulInternalEventType = 5;
    oRecall.m_strSceneJump = "300.5";
    CGlobalEvent const oRecallBack = RoundTrip(oRecall, false);
    EXPECT_EQ(5u, oRecallBack.m_ulInternalEventType);
    EXPECT_EQ("44.5", oRecallBack.m_strSceneJump);  // one byte of the major travels
    EXPECT_EQ("", oRecallBack.m_strSceneNumber);

    CGlobalEvent oFade = Trigger(3, 8);
    oFade.m_ulControlAreaGroup = 12;
    oFade.m_ulControlType = 8;
    oFade.m_ulDownFadeTime = 70000;
    oFade.m_ulUpFadeTime = 1;
    oFade.m_dDownFadeCurveTimePercent = 99.9;
    oFade.m_dUpFadeCurveTravelPercent = 50.0;
    CGlobalEvent const oFadeBack = RoundTrip(oFade, false);
    EXPECT_EQ(12u, oFadeBack.m_ulControlAreaGroup);
    EXPECT_EQ(8u, oFadeBack.m_ulControlType);
    EXPECT_EQ(70000u, oFadeBack.m_ulDownFadeTime);
    EXPECT_EQ(1u, oFadeBack.m_ulUpFadeTime);
    EXPECT_EQ(99.0, oFadeBack.m_dDownFadeCurveTimePercent);
    EXPECT_EQ(50.0, oFadeBack.m_dUpFadeCurveTravelPercent);

    CGlobalEvent oNote = Trigger(0, 7);
    oNote.m_ulInternalEventType = 4;
    oNote.m_strNotesEventNotes = "Curtain";
    CGlobalEvent const oNoteBack = RoundTrip(oNote, false);
    EXPECT_EQ(3u, oNoteBack.m_ulTriggerEventType);  // a kind never set is written as a scene event
    EXPECT_EQ("Curtain", oNoteBack.m_strNotesEventNotes);
    for (uint32_t ulAction : {3u, 4u, 5u, 9u})
        EXPECT_EQ(ulAction == 9u ? 7u : ulAction, RoundTrip(Trigger(3, ulAction), false).m_ulTriggeredEventType);
}

TEST_F(TriggerConversion, AStoredSendMidiActionWithoutDataBytesReadsAsNone)
{
    StorageUtilities::CInternalEvent oEvent;
    StorageUtilities::CTxMIDIAction oAction;
    oAction.SetLineIOBox(2);
    StorageUtilities::CGlobalTrigger oTrigger("Bare", true, oEvent, oAction);
    CGlobalEvent const oRead = m_spoClient->ConvertTriggerToGlobalEvent(oTrigger, "", false);
    EXPECT_EQ(1u, oRead.m_ulTriggeredEventType);
    EXPECT_EQ(1u, oRead.m_midiTriggeredEventParams.m_ulLineIOBox);
    EXPECT_EQ(0u, oRead.m_midiTriggeredEventParams.m_ulMidiDataLength);
    EXPECT_EQ(0xFFFFFFFFu, oRead.m_midiTriggeredEventParams.m_ulMidiChannel);
}
