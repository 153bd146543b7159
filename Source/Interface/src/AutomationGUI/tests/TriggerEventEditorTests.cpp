// The trigger event editor on a window made from layout 371, with the automation client holding a
// scene list (scene 1 read-only) and three control area groups whose numbers have gaps: loading
// and committing, time steps, clamps, the test outputs, visibility, dragging and switching
// between incoming and outgoing.
#include <climits>
#include <functional>
#include <set>

#include "AutomationControlManager.h"
#include "AutomationTestSupport.h"
#include "BMAContainer.h"
#include "Button.h"
#include "ControlManagerInterfaceMessages.h"
#include "EventNumberText.h"
#include "ListBox.h"
#include "ParameterAddressing.h"
#include "TriggerEventEditDialog.h"

using namespace AutomationTest;
using D = CGPIOTriggerEventEditDialog;

namespace
{
unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }
constexpr uint32_t kAll = 0xFFFFFFFFu;

std::unique_ptr<Messaging::CMessage> SceneList()
{
    auto* poList = new AS::CListPointSceneIndexResponse(true, true, true, true, true, 0);
    // A mutability of 0 is fully read-only.
    poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(1, 0), "Opening", false, "", PortableTypes::CData(), 0));
    poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(2, 0), "Verse", false, "", PortableTypes::CData(), 0xFFFFFFFF));
    poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(3, 50), "Bridge", false, "", PortableTypes::CData(), 0xFFFFFFFF));
    return std::unique_ptr<Messaging::CMessage>(poList);
}

void SetBytes(CMidiEventStorage& roMidi, std::vector<unsigned char> const& roBytes)
{
    roMidi.SetMidiData(reinterpret_cast<char const*>(roBytes.data()), roBytes.size());
}

// An event as the client hands it over: every crossfade field at the editor's defaults, so that a
// round trip may compare every field.
CGlobalEvent Event(uint32_t ulTrigger, uint32_t ulTriggered)
{
    CGlobalEvent oEvent;
    oEvent.m_strEventName = "Cue";
    oEvent.m_bEnabled = true;
    oEvent.m_unDelay = 1500;
    oEvent.m_ulTriggerEventType = ulTrigger;
    oEvent.m_ulTriggeredEventType = ulTriggered;
    oEvent.m_ulInternalEventType = 1;
    oEvent.m_ulDownFadeTime = oEvent.m_ulUpFadeTime = 1000;
    oEvent.m_dDownFadeCurveTimePercent = oEvent.m_dUpFadeCurveTimePercent = 50.0;
    oEvent.m_dDownFadeCurveTravelPercent = 20.0;
    oEvent.m_dUpFadeCurveTravelPercent = 80.0;
    oEvent.m_ulControlAreaGroup = 1;
    return oEvent;
}

CGlobalEvent MidiTrigger(uint32_t ulLine, uint32_t ulChannel, uint32_t ulStatus, std::vector<unsigned char> const& roBytes)
{
    CGlobalEvent oEvent = Event(1, 3);
    oEvent.m_midiTriggerEventParams.m_ulLineIOBox = ulLine;
    oEvent.m_midiTriggerEventParams.m_ulLineIOPort = kAll;
    oEvent.m_midiTriggerEventParams.m_ulMidiChannel = ulChannel;
    oEvent.m_midiTriggerEventParams.m_ulMidiStatusByte = ulStatus;
    SetBytes(oEvent.m_midiTriggerEventParams, roBytes);
    return oEvent;
}

CGlobalEvent SceneTrigger(uint32_t ulInternal, uint32_t ulTriggered)
{
    CGlobalEvent oEvent = Event(3, ulTriggered);
    oEvent.m_ulInternalEventType = ulInternal;
    return oEvent;
}

int KindOf(CGlobalEvent const& roEvent)
{
    return roEvent.m_ulTriggerEventType == 1 || roEvent.m_ulTriggerEventType == 2 ? static_cast<int>(roEvent.m_ulTriggerEventType) : 3;
}

struct TriggerEditor : public AutomationFixture
{
    void SetUp() override
    {
        Answer(68, [] { return std::unique_ptr<Messaging::CMessage>(new AS::CListGlobalTriggersResponse()); });
        Answer(40, [] { return SceneList(); });
        StartConnected();
        ASSERT_TRUE(m_spoClient->AddRequest(CAutomationManager::RT_LIST_POINT_SCENE_INDEX));
        ASSERT_TRUE(WaitFor([&] {
            CArray<CAutomationDataBase, CAutomationDataBase> aoScenes;
            m_spoClient->GetAutomationDataBaseCopy(aoScenes, true);
            return aoScenes.GetSize() == 4;
        }));
        AS::CControlAreaGroupsUpdateNotification oGroups;
        for (auto const& roGroup : std::vector<std::pair<unsigned long, char const*>>{{1, "Drums"}, {3, "Vocals"}, {7, "Keys"}})
        {
            auto* poGroup = new StorageUtilities::CControlAreaGroup(roGroup.second);
            poGroup->SetID(roGroup.first);
            oGroups.GetControlAreaGroupList().push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(poGroup));
        }
        Deliver(oGroups);
        ASSERT_TRUE(WaitFor([&] {
            TControlGroupNames oNames;
            m_spoClient->GetControlGroupNames(oNames);
            return oNames.size() == 3;
        }));
        m_spoEditor = MakeEditor();
    }

    void TearDown() override
    {
        m_spoEditor.reset();
        CWnd::FlushFocusBuffer();
    }

    std::unique_ptr<D> MakeEditor()
    {
        std::unique_ptr<D> spoEditor(new D());
        dlgtest::CreateDialog(m_oParent, *spoEditor, CRect(100, 100, 400, 700));
        return spoEditor;
    }

    void Load(CGlobalEvent oEvent, unsigned long ulScene = Scene(2, 0), int nRowKind = 4, D* poEditor = nullptr)
    {
        D& roEditor = poEditor != nullptr ? *poEditor : *m_spoEditor;
        roEditor.m_nTriggerKind = KindOf(oEvent);
        roEditor.SetEventToEdit(ulScene, nRowKind, 0, m_spoClient.get(), oEvent);
        m_uParentMark = m_oParent.Lines().size();
    }

    CListBox* List(long lID) { return dynamic_cast<CListBox*>(m_spoEditor->GetDynamicResource(lID)); }
    CStdStr<char> SelText(long lID) { return List(lID)->GetListSelString(List(lID)->GetCurrentSel()); }
    // A list choice as the user makes it: the list selects and tells the editor.
    void Choose(long lID, int nRow)
    {
        List(lID)->SetSel(nRow);
        m_spoEditor->OnNotifyParent(List(lID), enNotifyItemChosen, nRow, 0, 0, 0);
    }
    // A switch released: it toggles, then tells the editor.
    void Toggle(long lID)
    {
        auto* poButton = dynamic_cast<CButton*>(m_spoEditor->GetDynamicResource(lID));
        ASSERT_NE(nullptr, poButton) << lID;
        poButton->ToggleButtonState();
        m_spoEditor->OnNotifyParent(poButton, enNotifyRelease, 0, 0, 0, 0);
    }
    void Type(long lID, char const* pszText, unsigned uiCode = 13)
    {
        CWnd* poBox = m_spoEditor->GetDynamicResource(lID);
        ASSERT_NE(nullptr, poBox) << lID;
        poBox->SetWindowText(pszText);
        m_spoEditor->OnNotifyParent(poBox, uiCode, 0, 0, 0, 0);
    }
    void Spin(long lID, long lFirst) { m_spoEditor->OnNotifyParent(m_spoEditor->GetDynamicResource(lID), enNotifyValueChanged, lFirst, 1, 0, 0); }
    CGlobalEvent const& Working() { return m_spoEditor->GetWorkingEvent(); }
    std::vector<unsigned char> Bytes(CMidiEventStorage const& roMidi)
    {
        return roMidi.m_pMidiData == nullptr ? std::vector<unsigned char>() : std::vector<unsigned char>(roMidi.m_pMidiData, roMidi.m_pMidiData + roMidi.m_ulMidiDataLength);
    }

    // What the parent heard since the last load.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> const oAll = m_oParent.Lines();
        return std::vector<std::string>(oAll.begin() + static_cast<std::ptrdiff_t>(m_uParentMark), oAll.end());
    }

    std::unique_ptr<D> m_spoEditor;
    size_t m_uParentMark = 0;
};
}  // namespace

TEST_F(TriggerEditor, LoadThenCommitGivesTheEventBack)
{
    struct SCase
    {
        char const* pszName;
        std::function<CGlobalEvent()> fMake;
        std::vector<std::pair<long, char const*>> oShown;  // lists and the text they show after loading
    };
    std::vector<SCase> const oCases = {
        {"MIDI any line, any channel", [] { return MidiTrigger(kAll, kAll, 0x90, {}); },
         {{D::ID_MIDI_LINE, "Any IO Box"}, {D::ID_MIDI_CHANNEL, "Any Midi Channel"}, {D::ID_MIDI_COMMAND, "Note On"}}},
        {"Note On, byte 1 only", [] { return MidiTrigger(1u << 2, 1u << 4, 0x90, {60}); },
         {{D::ID_MIDI_LINE, "IO ID 3"}, {D::ID_MIDI_CHANNEL, "Channel 5"}, {D::ID_NOTE, "C3"}}},
        {"Note On, both bytes", [] { return MidiTrigger(1u << 17, 1u, 0x90, {64, 100}); },
         {{D::ID_MIDI_LINE, "FOH MIDI PORT"}, {D::ID_NOTE, "E3"}, {D::ID_VELOCITY, "Velocity 100"}}},
        {"Pitch Wheel", [] { return MidiTrigger(1u, 1u, 0xE0, {}); }, {{D::ID_MIDI_COMMAND, "Pitch Wheel"}}},
        {"Control Change 121", [] { return MidiTrigger(1u, 1u, 0xB0, {121, 0}); },
         {{D::ID_MIDI_COMMAND, "Control Change"}, {D::ID_CONTROLLER, "Reset All"}}},
        {"GPIO", [] {
             CGlobalEvent oEvent = Event(2, 4);
             oEvent.m_GPIOTriggerEventParams = CGPIOEventStorage{1u << 3, kAll, 1u << 5, 2};
             return oEvent;
         },
         {{D::ID_GPIO_LINE, "IO ID 4"}, {D::ID_GPIO_CLOSURE, "Closure 6"}, {D::ID_GPIO_TYPE, "Static Low"}}},
        {"GPIO any", [] {
             CGlobalEvent oEvent = Event(2, 4);
             oEvent.m_GPIOTriggerEventParams = CGPIOEventStorage{kAll, kAll, kAll, 1};
             return oEvent;
         },
         {{D::ID_GPIO_LINE, "Any IO Box"}, {D::ID_GPIO_CLOSURE, "Any Contact"}}},
        {"scene 1", [] { return SceneTrigger(1, 5); }, {{D::ID_SCENE_TRIGGER, "Scene Entry"}}},
        {"scene 2", [] { return SceneTrigger(2, 5); }, {{D::ID_SCENE_TRIGGER, "Scene Exit"}}},
        {"scene 4", [] { return SceneTrigger(4, 5); }, {{D::ID_SCENE_TRIGGER, "Scene Recall"}}},
        {"scene 5", [] { return SceneTrigger(5, 5); }, {{D::ID_SCENE_TRIGGER, "Scene Entry And Recall"}}},
        {"scene 3", [] { return SceneTrigger(3, 5); }, {{D::ID_SCENE_TRIGGER, "Scene Entry And Exit"}}},
        {"scene 7", [] { return SceneTrigger(7, 5); }, {{D::ID_SCENE_TRIGGER, "Scene Entry,Exit And Recall"}}},
        {"scene 6", [] { return SceneTrigger(6, 5); }, {}},
        {"MIDI TX", [] {
             CGlobalEvent oEvent = SceneTrigger(1, 1);
             CMidiEventStorage& roMidi = oEvent.m_midiTriggeredEventParams;
             roMidi.m_ulLineIOBox = 4;
             roMidi.m_ulLineIOPort = 1;
             roMidi.m_ulMidiChannel = 9;
             roMidi.m_ulMidiStatusByte = 0xA0;
             SetBytes(roMidi, {62, 33});
             return oEvent;
         },
         {{D::ID_TX_MIDI_LINE, "IO ID 5"}, {D::ID_TX_MIDI_CHANNEL, "Channel 10"}, {D::ID_TX_NOTE, "D3"}, {D::ID_TX_PRESSURE, "Pressure 33"}}},
        {"MIDI TX program", [] {
             CGlobalEvent oEvent = SceneTrigger(2, 1);
             CMidiEventStorage& roMidi = oEvent.m_midiTriggeredEventParams;
             roMidi.m_ulLineIOPort = 1;
             roMidi.m_ulMidiStatusByte = 0xC0;
             SetBytes(roMidi, {5});
             return oEvent;
         },
         {{D::ID_TX_MIDI_COMMAND, "Program Change"}, {D::ID_TX_PROGRAM, "Program 6"}}},
        {"GPIO TX", [] {
             CGlobalEvent oEvent = SceneTrigger(1, 2);
             oEvent.m_GPIOTriggeredEventParams = CGPIOEventStorage{5, 1, 3, 2};
             return oEvent;
         },
         {{D::ID_TX_GPIO_LINE, "IO ID 6"}, {D::ID_TX_GPIO_CLOSURE, "Closure 4"}, {D::ID_TX_GPIO_TYPE, "Static Low"}}},
        {"jump", [] {
             CGlobalEvent oEvent = SceneTrigger(1, 6);
             oEvent.m_strSceneJump = "3.5";
             return oEvent;
         },
         {{D::ID_JUMP_SCENE, "Bridge"}, {D::ID_TRIGGERED_EVENT, "Jump"}}},
        {"notes", [] {
             CGlobalEvent oEvent = SceneTrigger(4, 7);
             oEvent.m_strNotesEventNotes = "Band on stage";
             return oEvent;
         },
         {{D::ID_TRIGGERED_EVENT, "Notes Event"}}},
        {"crossfade of the group numbered 7", [] {
             CGlobalEvent oEvent = SceneTrigger(1, 8);
             oEvent.m_ulControlAreaGroup = 7;
             oEvent.m_ulControlType = 3;
             oEvent.m_ulDownFadeTime = 2500;
             oEvent.m_ulUpFadeTime = 800;
             oEvent.m_dDownFadeCurveTimePercent = 30;
             oEvent.m_dDownFadeCurveTravelPercent = 10;
             oEvent.m_dUpFadeCurveTimePercent = 70;
             oEvent.m_dUpFadeCurveTravelPercent = 90;
             return oEvent;
         },
         {{D::ID_XFADE_GROUP, "Keys"}, {D::ID_XFADE_TYPE, "Front Div"}, {D::ID_TRIGGERED_EVENT, "X-Fade Event"}}},
    };
    for (SCase const& roCase : oCases)
    {
        SCOPED_TRACE(roCase.pszName);
        m_spoEditor = MakeEditor();
        CGlobalEvent const oEvent = roCase.fMake();
        Load(oEvent);
        for (auto const& roShown : roCase.oShown)
            EXPECT_EQ(roShown.second, SelText(roShown.first)) << roShown.first;
        m_spoEditor->UpdateArrayWithDataAndFireUpdate(false);
        EXPECT_TRUE(Working() == oEvent);
        EXPECT_EQ(std::vector<std::string>{"closed 11 0"}, Heard());
        // The crossfade lists' own commits keep it too.
        m_spoEditor->UpdateArrayWithDataAndFireUpdate(true);
        EXPECT_TRUE(Working() == oEvent);
    }
}

TEST_F(TriggerEditor, AMidiTriggerKeepsOnlyTheBytesItsSwitchesAndCommandAllow)
{
    struct SCase
    {
        uint32_t ulStatus;
        bool bByte1, bByte2;
        std::vector<unsigned char> oExpected;
    };
    // The lists hold C3 and velocity 100 for Note On; Pitch Wheel has no data byte at all.
    for (SCase const& roCase : std::vector<SCase>{{0x90, true, false, {60}},
                                                  {0x90, true, true, {60, 100}},
                                                  {0x90, false, false, {}},
                                                  {0x90, false, true, {}},
                                                  {0xE0, true, false, {}},
                                                  {0xE0, true, true, {}},
                                                  {0xC0, true, false, {7}},
                                                  {0xC0, true, true, {7}}})
    {
        SCOPED_TRACE(std::to_string(roCase.ulStatus) + " " + std::to_string(roCase.bByte1) + std::to_string(roCase.bByte2));
        Load(MidiTrigger(1, 1, 0x90, {60, 100}));
        Choose(D::ID_PROGRAM, 7);
        Choose(D::ID_MIDI_COMMAND, roCase.ulStatus == 0x90 ? 1 : (roCase.ulStatus == 0xE0 ? 6 : 5));
        m_spoEditor->SetButtonState(D::ID_BYTE1, !roCase.bByte1);
        m_spoEditor->SetButtonState(D::ID_BYTE2, roCase.bByte2);
        Toggle(D::ID_BYTE1);
        EXPECT_EQ(roCase.ulStatus, Working().m_midiTriggerEventParams.m_ulMidiStatusByte);
        EXPECT_EQ(roCase.oExpected, Bytes(Working().m_midiTriggerEventParams));
    }
}

TEST_F(TriggerEditor, TheCrossfadeGroupStaysTheOneOfItsNumber)
{
    CGlobalEvent oEvent = SceneTrigger(1, 8);
    oEvent.m_ulControlAreaGroup = 3;
    Load(oEvent);
    EXPECT_EQ("Vocals", SelText(D::ID_XFADE_GROUP));
    Choose(D::ID_XFADE_TYPE, 8);
    EXPECT_EQ(3u, Working().m_ulControlAreaGroup);
    EXPECT_EQ(8u, Working().m_ulControlType);
    Choose(D::ID_XFADE_GROUP, 2);
    EXPECT_EQ(7u, Working().m_ulControlAreaGroup);
}

TEST_F(TriggerEditor, TimeStepsWrapPastADayAndFollowTheSpinnersFirstValue)
{
    struct SCase
    {
        uint32_t ulStart;
        long lSpinner;
        long lFirst;
        uint32_t ulExpected;
    };
    for (SCase const& roCase : std::vector<SCase>{{86399999, D::ID_SECONDS, 1, 0},
                                                  {86399999, D::ID_MILLISECONDS, 1, 86400000},
                                                  {86400000, D::ID_MILLISECONDS, 1, 0},
                                                  {0, D::ID_MILLISECONDS, 0, 0},
                                                  {3599999, D::ID_HOURS, 0, 0},
                                                  {3723456, D::ID_HOURS, 0, 123456},
                                                  {3723456, D::ID_MINUTES, 1, 3783456},
                                                  {3723456, D::ID_SECONDS, 0, 3722456},
                                                  {1000, D::ID_MILLISECONDS, 0, 999},
                                                  {82800000, D::ID_HOURS, 1, 86400000}})
    {
        SCOPED_TRACE(std::to_string(roCase.ulStart) + " " + std::to_string(roCase.lSpinner) + " " + std::to_string(roCase.lFirst));
        CGlobalEvent oEvent = SceneTrigger(1, 3);
        oEvent.m_unDelay = roCase.ulStart;
        Load(oEvent);
        Spin(roCase.lSpinner, roCase.lFirst);
        EXPECT_EQ(roCase.ulExpected, Working().m_unDelay);
        EXPECT_EQ(roCase.ulExpected, m_spoEditor->GetDisplayedEventTime());
        EXPECT_EQ(std::vector<std::string>{"closed 11 0"}, Heard());
    }
    // A row without the delay in place starts from 0.
    CGlobalEvent oEvent = SceneTrigger(1, 3);
    oEvent.m_unDelay = 5000;
    Load(oEvent, Scene(2, 0), 1);
    Spin(D::ID_SECONDS, 1);
    EXPECT_EQ(1000u, Working().m_unDelay);
}

TEST_F(TriggerEditor, TypedFadeTimesAndCurvesAreReadAsPlainNumbersAndClamped)
{
    struct SCase
    {
        long lBox;
        char const* pszText;
        unsigned uiCode;
        double dExpected;
    };
    for (SCase const& roCase : std::vector<SCase>{{D::ID_DOWN_FADE_TIME, "50", 13, 100},
                                                  {D::ID_DOWN_FADE_TIME, "70000", 16, 60000},
                                                  {D::ID_UP_FADE_TIME, "2500.9", 13, 2500},
                                                  {D::ID_UP_FADE_TIME, "99999999999999999999999", 13, 60000},
                                                  {D::ID_UP_FADE_TIME, "nan", 13, 100},
                                                  {D::ID_UP_FADE_TIME, "inf", 13, 100},
                                                  {D::ID_DOWN_FADE_TIME, "0x7D0", 13, 100},
                                                  {D::ID_DOWN_FADE_TIME, "4e3", 13, 100},
                                                  {D::ID_DOWN_CURVE_TIME, "150", 13, 100},
                                                  {D::ID_DOWN_CURVE_TRAVEL, "-5", 13, 0},
                                                  {D::ID_UP_CURVE_TIME, "99999999999999999999", 16, 100},
                                                  {D::ID_UP_CURVE_TRAVEL, " 42%", 13, 42}})
    {
        SCOPED_TRACE(roCase.pszText);
        CGlobalEvent oEvent = SceneTrigger(1, 8);
        Load(oEvent);
        Type(roCase.lBox, roCase.pszText, roCase.uiCode);
        CGlobalEvent const& roWorking = Working();
        double const dValue = roCase.lBox == D::ID_DOWN_FADE_TIME ? roWorking.m_ulDownFadeTime
                              : roCase.lBox == D::ID_UP_FADE_TIME ? roWorking.m_ulUpFadeTime
                              : roCase.lBox == D::ID_DOWN_CURVE_TIME ? roWorking.m_dDownFadeCurveTimePercent
                              : roCase.lBox == D::ID_DOWN_CURVE_TRAVEL ? roWorking.m_dDownFadeCurveTravelPercent
                              : roCase.lBox == D::ID_UP_CURVE_TIME ? roWorking.m_dUpFadeCurveTimePercent
                                                                    : roWorking.m_dUpFadeCurveTravelPercent;
        EXPECT_EQ(roCase.dExpected, dValue);
        // The box shows the stored value again.
        EXPECT_EQ(std::to_string(static_cast<int>(roCase.dExpected)), m_spoEditor->GetDynamicResource(roCase.lBox)->GetWindowText());
    }
    // The fade spinners step by 1 ms within the same range.
    CGlobalEvent oEvent = SceneTrigger(1, 8);
    oEvent.m_ulUpFadeTime = 60000;
    oEvent.m_ulDownFadeTime = 100;
    Load(oEvent);
    Spin(D::ID_UP_FADE_SPINNER, 1);
    Spin(D::ID_DOWN_FADE_SPINNER, 0);
    EXPECT_EQ(60000u, Working().m_ulUpFadeTime);
    EXPECT_EQ(100u, Working().m_ulDownFadeTime);
    Spin(D::ID_UP_FADE_SPINNER, 0);
    Spin(D::ID_DOWN_FADE_SPINNER, 1);
    EXPECT_EQ(59999u, Working().m_ulUpFadeTime);
    EXPECT_EQ(101u, Working().m_ulDownFadeTime);
}

TEST(EventNumberText, ReadsPlainDecimalsAndSaturates)
{
    struct SCase
    {
        char const* pszText;
        long lInteger;
        double dDecimal;
    };
    for (SCase const& roCase : std::vector<SCase>{{"", 0, 0},
                                                  {"12", 12, 12},
                                                  {"  -7.5x", -7, -7.5},
                                                  {"+3", 3, 3},
                                                  {".5", 0, 0.5},
                                                  {"12.", 12, 12},
                                                  {"nan", 0, 0},
                                                  {"-inf", 0, 0},
                                                  {"0x10", 0, 0},
                                                  {"1e5", 1, 1},
                                                  {"9223372036854775807", LONG_MAX, 1e15},
                                                  {"99999999999999999999", LONG_MAX, 1e15},
                                                  {"-99999999999999999999", LONG_MIN, -1e15}})
    {
        CStdStr<char> const strText(roCase.pszText);
        EXPECT_EQ(roCase.lInteger, EventNumberText::ParseInteger(strText.c_str(), strText.size())) << roCase.pszText;
        EXPECT_DOUBLE_EQ(roCase.dDecimal, EventNumberText::ParseDecimal(strText.c_str(), strText.size())) << roCase.pszText;
    }
}

TEST_F(TriggerEditor, AReadOnlySceneTakesNoChange)
{
    CGlobalEvent const oEvent = SceneTrigger(1, 7);
    Load(oEvent, Scene(1, 0));
    Choose(D::ID_SCENE_TRIGGER, 2);
    Spin(D::ID_SECONDS, 1);
    Toggle(D::ID_SKIP);
    EXPECT_TRUE(Working() == oEvent);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(m_spoEditor->IsSceneReadOnly());
}

TEST_F(TriggerEditor, TheSkipSwitchCommitsTheEnabledFlag)
{
    CGlobalEvent oEvent = SceneTrigger(1, 3);
    oEvent.m_bEnabled = false;
    Load(oEvent);
    EXPECT_TRUE(m_spoEditor->GetButtonState(D::ID_SKIP));
    Toggle(D::ID_SKIP);
    EXPECT_TRUE(Working().m_bEnabled);
    Toggle(D::ID_SKIP);
    EXPECT_FALSE(Working().m_bEnabled);
}

TEST_F(TriggerEditor, TheMidiTestSendsTheChosenMessage)
{
    std::unique_ptr<CAutomationControlManager> spoControl;
    {
        Messaging::CClientMessagingManager::CRegistrationHold oHold(m_oManager);
        spoControl.reset(new CAutomationControlManager(m_oManager, m_oLog));
    }
    m_spoEditor->m_poControlManager = spoControl.get();
    CGlobalEvent oEvent = SceneTrigger(1, 1);
    oEvent.m_midiTriggeredEventParams.m_ulMidiStatusByte = 0x90;
    SetBytes(oEvent.m_midiTriggeredEventParams, {60, 100});
    Load(oEvent);
    EXPECT_EQ("IO ID 1", SelText(D::ID_TX_MIDI_LINE));
    EXPECT_EQ("Channel 1", SelText(D::ID_TX_MIDI_CHANNEL));
    EXPECT_EQ("C3", SelText(D::ID_TX_NOTE));
    m_spoEditor->OnNotifyParent(m_spoEditor->GetDynamicResource(D::ID_TEST), enNotifyRelease, 0, 0, 0, 0);
    auto fSent = [&] {
        std::vector<std::string> oSent;
        for (std::string const& roBytes : m_poSocket->Sent())
            if (ReadHeader(roBytes).ucInterface == 17 && ReadHeader(roBytes).ucMessageID == 18)
                oSent.push_back(roBytes);
        return oSent;
    };
    ASSERT_TRUE(WaitFor([&] { return fSent().size() == 1; }));
    ControlManagerInterface::CTransmitMIDIRequest oMidi;
    Read(fSent()[0], oMidi);
    EXPECT_EQ(1UL, oMidi.GetLineIOBox());
    PortableTypes::CData const& roStream = oMidi.GetMIDIStream();
    EXPECT_EQ((std::vector<unsigned char>{0x90, 0x3C, 0x64}), std::vector<unsigned char>(roStream.GetData(), roStream.GetData() + roStream.GetNumberOfBytes()));
    // Channel 16 on the front-of-house port.
    Choose(D::ID_TX_MIDI_CHANNEL, 15);
    Choose(D::ID_TX_MIDI_LINE, 17);
    ControlManagerInterface::CTransmitMIDIResponse oDone;
    oDone.SetMessageNumber(ReadHeader(fSent()[0]).ucMessageNumber);
    m_poSocket->Deliver(Serialise(oDone));
    ASSERT_TRUE(WaitFor([&] { return spoControl->GetOutstandingCount() == 0; }));
    m_spoEditor->OnSelClickedTestEvent(0);
    ASSERT_TRUE(WaitFor([&] { return fSent().size() == 2; }));
    Read(fSent()[1], oMidi);
    EXPECT_EQ(18UL, oMidi.GetLineIOBox());
    EXPECT_EQ(0x9F, oMidi.GetMIDIStream().GetData()[0]);
    // Program Change has one data byte; nothing is sent without a control manager.
    Choose(D::ID_TX_MIDI_COMMAND, 5);
    EXPECT_EQ(1u, Working().m_midiTriggeredEventParams.m_ulMidiDataLength);
    m_spoEditor->m_poControlManager = nullptr;
    m_spoEditor->OnSelClickedTestEvent(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(2u, fSent().size());
    spoControl.reset();
}

TEST_F(TriggerEditor, TheGpioTestSetsAndClearsTheContactBit)
{
    m_cbaConsoleData->SetWriteLocally(true);
    auto fRead = [](tagenVirtualPathType ePathType, int nPath, int nParameter) {
        int nValue = 0;
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, ePathType, nPath, nParameter, nValue);
        return nValue;
    };
    for (int nLine : {2, 10})
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualLineIOCPU, nLine, 7, 1, false, false);
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSB81CPU, 2, 5, 1, false, false);
    CGlobalEvent oEvent = SceneTrigger(1, 2);
    oEvent.m_GPIOTriggeredEventParams = CGPIOEventStorage{2, 1, 3, 1};
    Load(oEvent);
    EXPECT_EQ("Static High", SelText(D::ID_TX_GPIO_TYPE));
    m_spoEditor->OnSelClickedTestEvent(0);
    EXPECT_EQ(9, fRead(enVirtualLineIOCPU, 2, 7));
    EXPECT_EQ(9, fRead(enVirtualSB81CPU, 2, 5));
    Choose(D::ID_TX_GPIO_TYPE, 1);
    m_spoEditor->OnSelClickedTestEvent(0);
    EXPECT_EQ(1, fRead(enVirtualLineIOCPU, 2, 7));
    EXPECT_EQ(1, fRead(enVirtualSB81CPU, 2, 5));
    // Line 11 has no SB81 output: only its line I/O parameter changes.
    Choose(D::ID_TX_GPIO_LINE, 10);
    Choose(D::ID_TX_GPIO_TYPE, 0);
    m_spoEditor->OnSelClickedTestEvent(0);
    EXPECT_EQ(9, fRead(enVirtualLineIOCPU, 10, 7));
    EXPECT_EQ(1, fRead(enVirtualSB81CPU, 2, 5));
    // A line below 0 changes nothing.
    List(D::ID_TX_GPIO_LINE)->SetItemData(10, -1);
    m_spoEditor->OnSelClickedTestEvent(0);
    EXPECT_EQ(9, fRead(enVirtualLineIOCPU, 10, 7));
}

TEST_F(TriggerEditor, OnlyTheControlsOfTheEventAreShown)
{
    struct SCase
    {
        char const* pszName;
        int nKind;
        int nCommandRow;  // incoming command list row, -1 none
        bool bByte1, bByte2;
        int nTriggeredRow;
        int nTxCommandRow;
        std::set<long> oShown;
    };
    std::set<long> const oWatched = {D::ID_MIDI_COMMAND, D::ID_MIDI_LINE, D::ID_MIDI_CHANNEL, D::ID_NOTE, D::ID_VELOCITY, D::ID_PRESSURE,
                                     D::ID_CONTROLLER, D::ID_ZERO, D::ID_PROGRAM, D::ID_PITCH, D::ID_BYTE1, D::ID_BYTE2, D::ID_GPIO_LINE,
                                     D::ID_GPIO_CLOSURE, D::ID_GPIO_TYPE, D::ID_GPIO_TIME, D::ID_SCENE_TRIGGER, D::ID_TX_MIDI_COMMAND,
                                     D::ID_TX_MIDI_LINE, D::ID_TX_MIDI_CHANNEL, D::ID_TX_NOTE, D::ID_TX_VELOCITY, D::ID_TX_PRESSURE,
                                     D::ID_TX_CONTROLLER, D::ID_TX_PROGRAM, D::ID_TX_ZERO, D::ID_TX_GPIO_LINE, D::ID_TX_GPIO_CLOSURE,
                                     D::ID_TX_GPIO_TYPE, D::ID_TX_GPIO_TIME, D::ID_JUMP_SCENE, D::ID_NOTES, D::ID_XFADE_GROUP,
                                     D::ID_XFADE_TYPE, D::ID_GRAPH, D::ID_GROUP_EDIT, D::ID_DOWN_FADE_TIME, D::ID_UP_CURVE_TRAVEL,
                                     D::ID_UP_FADE_SPINNER, D::ID_DOWN_FADE_SPINNER, D::ID_TEST, D::ID_NAME, D::ID_TRIGGERED_EVENT};
    std::set<long> const oAlways = {D::ID_NAME, D::ID_TRIGGERED_EVENT};
    auto with = [](std::set<long> oSet, std::initializer_list<long> oMore) {
        oSet.insert(oMore);
        return oSet;
    };
    std::set<long> const oMidiInLast = with(with(oAlways, {}), {D::ID_MIDI_COMMAND, D::ID_MIDI_LINE, D::ID_MIDI_CHANNEL});
    std::vector<SCase> const oCases = {
        {"Note On S1 S2", 1, 1, true, true, 2, -1, with(oMidiInLast, {D::ID_NOTE, D::ID_VELOCITY, D::ID_BYTE1, D::ID_BYTE2})},
        {"Note On S1", 1, 1, true, false, 2, -1, with(oMidiInLast, {D::ID_NOTE, D::ID_BYTE1, D::ID_BYTE2})},
        {"Note Off not S1", 1, 0, false, true, 2, -1, with(oMidiInLast, {D::ID_BYTE1})},
        {"Aftertouch S1 S2", 1, 2, true, true, 2, -1, with(oMidiInLast, {D::ID_NOTE, D::ID_PRESSURE, D::ID_BYTE1, D::ID_BYTE2})},
        {"Pressure S1", 1, 3, true, false, 2, -1, with(oMidiInLast, {D::ID_PRESSURE, D::ID_BYTE1})},
        {"Pressure not S1", 1, 3, false, false, 2, -1, with(oMidiInLast, {D::ID_BYTE1})},
        {"Control Change S1 S2", 1, 4, true, true, 2, -1, with(oMidiInLast, {D::ID_CONTROLLER, D::ID_BYTE1})},
        {"Program S1", 1, 5, true, true, 2, -1, with(oMidiInLast, {D::ID_PROGRAM, D::ID_BYTE1})},
        {"Pitch Wheel S1", 1, 6, true, false, 2, -1, with(oMidiInLast, {D::ID_PITCH})},
        {"Pitch Wheel not S1", 1, 6, false, false, 2, -1, oMidiInLast},
        {"GPIO in", 2, -1, false, false, 2, -1, with(oAlways, {D::ID_GPIO_LINE, D::ID_GPIO_CLOSURE, D::ID_GPIO_TYPE})},
        {"scene, MIDI TX Note On", 3, -1, false, false, 0, 1,
         with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_TX_MIDI_COMMAND, D::ID_TX_MIDI_LINE, D::ID_TX_MIDI_CHANNEL, D::ID_TX_NOTE, D::ID_TX_VELOCITY})},
        {"scene, MIDI TX Control Change", 3, -1, false, false, 0, 4,
         with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_TX_MIDI_COMMAND, D::ID_TX_MIDI_LINE, D::ID_TX_MIDI_CHANNEL, D::ID_TX_CONTROLLER})},
        {"scene, MIDI TX Pressure", 3, -1, false, false, 0, 3,
         with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_TX_MIDI_COMMAND, D::ID_TX_MIDI_LINE, D::ID_TX_MIDI_CHANNEL, D::ID_TX_PRESSURE})},
        {"scene, GPIO TX", 3, -1, false, false, 1, -1,
         with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_TX_GPIO_LINE, D::ID_TX_GPIO_CLOSURE, D::ID_TX_GPIO_TYPE})},
        {"scene, jump", 3, -1, false, false, 5, -1, with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_JUMP_SCENE})},
        {"scene, notes", 3, -1, false, false, 6, -1, with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_NOTES})},
        {"scene, crossfade", 3, -1, false, false, 7, -1,
         with(oAlways, {D::ID_SCENE_TRIGGER, D::ID_TEST, D::ID_XFADE_GROUP, D::ID_XFADE_TYPE, D::ID_GRAPH, D::ID_GROUP_EDIT, D::ID_DOWN_FADE_TIME,
                        D::ID_UP_CURVE_TRAVEL, D::ID_UP_FADE_SPINNER, D::ID_DOWN_FADE_SPINNER})},
    };
    for (SCase const& roCase : oCases)
    {
        SCOPED_TRACE(roCase.pszName);
        CGlobalEvent oEvent = roCase.nKind == 1 ? MidiTrigger(1, 1, 0x90, {}) : roCase.nKind == 2 ? Event(2, 3) : SceneTrigger(1, 3);
        Load(oEvent);
        if (roCase.nCommandRow >= 0)
            List(D::ID_MIDI_COMMAND)->SetSel(roCase.nCommandRow);
        m_spoEditor->SetButtonState(D::ID_BYTE1, roCase.bByte1);
        m_spoEditor->SetButtonState(D::ID_BYTE2, roCase.bByte2);
        List(D::ID_TRIGGERED_EVENT)->SetSel(roCase.nTriggeredRow);
        if (roCase.nTxCommandRow >= 0)
            List(D::ID_TX_MIDI_COMMAND)->SetSel(roCase.nTxCommandRow);
        m_spoEditor->OnUpdateControlWithGlobalData();
        std::set<long> oShown;
        for (long lID : oWatched)
            if (CWnd* poControl = m_spoEditor->GetDynamicResource(lID))
            {
                if (poControl->IsVisible())
                    oShown.insert(lID);
            }
            else
                ADD_FAILURE() << "no control " << lID;
        EXPECT_EQ(roCase.oShown, oShown);
    }
    // The moving lists sit where the event's kind puts them, from the dialog's corner.
    CRect const oDialog = m_spoEditor->GetWindowRect();
    EXPECT_EQ(oDialog.left + 15, List(D::ID_XFADE_TYPE)->GetWindowRect().left);
    EXPECT_EQ(oDialog.top + 425, List(D::ID_XFADE_TYPE)->GetWindowRect().top);
    EXPECT_EQ(oDialog.top + 304, m_spoEditor->GetDynamicResource(D::ID_HOURS)->GetWindowRect().top);
}

TEST_F(TriggerEditor, AJumpListFollowsTheScenesEveryFrame)
{
    CGlobalEvent oEvent = SceneTrigger(1, 6);
    oEvent.m_strSceneJump = "3.5";
    Load(oEvent);
    ASSERT_EQ(3, List(D::ID_JUMP_SCENE)->GetCount());
    Choose(D::ID_JUMP_SCENE, 1);
    EXPECT_EQ("2", Working().m_strSceneJump);
    Answer(40, [] {
        std::unique_ptr<Messaging::CMessage> spoList = SceneList();
        static_cast<AS::CListPointSceneIndexResponse&>(*spoList).GetSceneList().push_back(
            AS::CPointSceneIndexNode(Scene(4, 5), "Coda", false, "", PortableTypes::CData(), 0xFFFFFFFF));
        return spoList;
    });
    ASSERT_TRUE(m_spoClient->AddRequest(CAutomationManager::RT_LIST_POINT_SCENE_INDEX));
    ASSERT_TRUE(WaitFor([&] {
        m_spoEditor->OnUpdateControlWithGlobalData();
        return List(D::ID_JUMP_SCENE)->GetCount() == 4;
    }));
    EXPECT_EQ("Verse", SelText(D::ID_JUMP_SCENE));
    Choose(D::ID_JUMP_SCENE, 3);
    EXPECT_EQ("4.05", Working().m_strSceneJump);
}

TEST_F(TriggerEditor, IncomingAndOutgoingSwitchTheTriggerKind)
{
    CGlobalEvent oEvent = SceneTrigger(1, 2);
    Load(oEvent);
    EXPECT_FALSE(m_spoEditor->IsIncoming());
    m_spoEditor->OnNotifyParent(m_spoEditor->GetDynamicResource(D::ID_INCOMING), enNotifyRelease, 0, 0, 0, 0);
    EXPECT_TRUE(m_spoEditor->IsIncoming());
    EXPECT_EQ(2, m_spoEditor->m_nTriggerKind);
    EXPECT_EQ(2u, Working().m_ulTriggerEventType);
    m_spoEditor->OnNotifyParent(m_spoEditor->GetDynamicResource(D::ID_OUTGOING), enNotifyRelease, 0, 0, 0, 0);
    EXPECT_FALSE(m_spoEditor->IsIncoming());
    EXPECT_EQ(3, m_spoEditor->m_nTriggerKind);
    EXPECT_EQ(3u, Working().m_ulTriggerEventType);
}

TEST_F(TriggerEditor, EditingAnotherEventKeepsTheLastCrossfade)
{
    CGlobalEvent oFade = SceneTrigger(1, 8);
    oFade.m_ulDownFadeTime = 4000;
    oFade.m_dUpFadeCurveTravelPercent = 65;
    Load(oFade);
    CGlobalEvent oNotes = SceneTrigger(1, 7);
    oNotes.m_ulDownFadeTime = 1234;
    Load(oNotes);
    EXPECT_EQ(4000u, Working().m_ulDownFadeTime);
    EXPECT_EQ(65.0, Working().m_dUpFadeCurveTravelPercent);
}

TEST_F(TriggerEditor, TheGraphRewritesTheCurveBoxesAndCommitsOnRelease)
{
    Load(SceneTrigger(1, 8));
    CWnd* poGraph = m_spoEditor->GetDynamicResource(D::ID_GRAPH);
    ASSERT_NE(nullptr, poGraph);
    m_spoEditor->OnNotifyParent(poGraph, 17, 25, 35, 60, 75);
    EXPECT_EQ("35", m_spoEditor->GetDynamicResource(D::ID_DOWN_CURVE_TRAVEL)->GetWindowText());
    EXPECT_TRUE(Heard().empty());
    m_spoEditor->OnNotifyParent(poGraph, enNotifyRelease, 0, 0, 0, 0);
    EXPECT_EQ(25.0, Working().m_dDownFadeCurveTimePercent);
    EXPECT_EQ(35.0, Working().m_dDownFadeCurveTravelPercent);
    EXPECT_EQ(60.0, Working().m_dUpFadeCurveTimePercent);
    EXPECT_EQ(75.0, Working().m_dUpFadeCurveTravelPercent);
    EXPECT_EQ(std::vector<std::string>{"closed 11 0"}, Heard());
}

TEST_F(TriggerEditor, TheGroupButtonOpensTheGroupsPage)
{
    CRecordingWindow oMain;
    AfxSetMainWindow(&oMain);
    Load(SceneTrigger(1, 8));
    m_spoEditor->SetVisible(true);
    m_spoEditor->OnNotifyParent(m_spoEditor->GetDynamicResource(D::ID_GROUP_EDIT), enNotifyRelease, 0, 0, 0, 0);
    EXPECT_FALSE(m_spoEditor->IsVisible());
    EXPECT_EQ(std::vector<std::string>{"notify 2 88 0"}, oMain.Lines());
    EXPECT_EQ(std::vector<std::string>{"closed 11 0"}, Heard());
    AfxSetMainWindow(nullptr);
}

TEST_F(TriggerEditor, DraggingKeepsTheDialogOnTheConsoleScreen)
{
    Load(SceneTrigger(1, 3));
    m_spoEditor->SetVisible(true);
    m_spoEditor->OnUpdateControlWithGlobalData();
    // A point of the dialog that no shown control covers.
    CRect const oStart = m_spoEditor->GetWindowRect();
    CPoint oGrab(-1, -1);
    for (int y = oStart.top + 2; y < oStart.bottom && oGrab.x < 0; y += 3)
        for (int x = oStart.left + 2; x < oStart.right && oGrab.x < 0; x += 3)
        {
            bool bCovered = false;
            for (int i = 0; i < m_spoEditor->GetChildCount() && !bCovered; ++i)
                bCovered = m_spoEditor->GetChild(i)->IsVisible() && m_spoEditor->GetChild(i)->GetWindowRect().PtInRect(CPoint(x, y));
            if (!bCovered)
                oGrab = CPoint(x, y);
        }
    ASSERT_GE(oGrab.x, 0);
    EXPECT_FALSE(m_spoEditor->OnLButtonDown(oGrab));
    ASSERT_TRUE(m_spoEditor->IsDragging());
    int const nWidth = oStart.Width(), nHeight = oStart.Height();
    struct SCase
    {
        int nLeft, nTop;
        bool bTaken;
    };
    for (SCase const& roCase : std::vector<SCase>{{0, 100, false},
                                                  {1, 100, true},
                                                  {50, 38, false},
                                                  {50, 39, true},
                                                  {1024 - nWidth, 100, false},
                                                  {1023 - nWidth, 100, true},
                                                  {50, 743 - nHeight, false},
                                                  {50, 742 - nHeight, true}})
    {
        SCOPED_TRACE(std::to_string(roCase.nLeft) + "," + std::to_string(roCase.nTop));
        CRect const oBefore = m_spoEditor->GetWindowRect();
        CPoint const oPointer(roCase.nLeft + (oGrab.x - oStart.left), roCase.nTop + (oGrab.y - oStart.top));
        EXPECT_FALSE(m_spoEditor->OnMouseMove(oPointer));
        CRect const oAfter = m_spoEditor->GetWindowRect();
        if (roCase.bTaken)
        {
            EXPECT_EQ(roCase.nLeft, oAfter.left);
            EXPECT_EQ(roCase.nTop, oAfter.top);
            EXPECT_EQ(nWidth, oAfter.Width());
        }
        else
        {
            EXPECT_EQ(oBefore.left, oAfter.left);
            EXPECT_EQ(oBefore.top, oAfter.top);
        }
    }
    m_spoEditor->OnLButtonUp(oGrab);
    EXPECT_FALSE(m_spoEditor->IsDragging());
}

TEST_F(TriggerEditor, ChoosingACommandPresetsItsEmptyDataLists)
{
    // An action without a command: no data list has a selection yet.
    Load(SceneTrigger(1, 1));
    Choose(D::ID_TX_MIDI_COMMAND, 4);
    EXPECT_EQ(0xB0u, Working().m_midiTriggeredEventParams.m_ulMidiStatusByte);
    EXPECT_EQ((std::vector<unsigned char>{123, 0}), Bytes(Working().m_midiTriggeredEventParams));
    // Note On: the note list's row 60 (A5) and the velocity list's row 126.
    Choose(D::ID_TX_MIDI_COMMAND, 1);
    EXPECT_EQ((std::vector<unsigned char>{81, 126}), Bytes(Working().m_midiTriggeredEventParams));
    // A list that has a selection keeps it.
    Choose(D::ID_TX_NOTE, 39);
    Choose(D::ID_TX_MIDI_COMMAND, 0);
    EXPECT_EQ(0x80u, Working().m_midiTriggeredEventParams.m_ulMidiStatusByte);
    EXPECT_EQ((std::vector<unsigned char>{60, 126}), Bytes(Working().m_midiTriggeredEventParams));
}
