#pragma once
// The editor of one trigger event of the show automation (a global event or one carried by a
// scene): what starts it (incoming MIDI, an incoming GPIO contact, or the scene's entry, exit or
// recall), what it does (sends MIDI or GPIO, recalls Last, Next or Now, jumps to a scene, shows a
// note or crossfades a control area group), its delay, name and skip flag.
//
// The show automation page loads an event (SetEventToEdit), shows the dialog and, after every
// notification 11 from it, reads the working event and sends it to the automation client. The
// dialog never sends the event itself: each control change is committed at once into the working
// event and reported to the parent. It also fires the action's MIDI or GPIO output on the test
// button, and its group button opens the control area groups page.
//
// Controls come from the layout records of parent 371; an accessor whose control is missing does
// nothing and answers its fallback. Every operation runs on the GUI thread; the scene list and
// the group names are copies taken through the automation client's locked accessors.
#include <map>

#include "Array.h"
#include "AutoListEvents.h"
#include "AutomationDataBase.h"
#include "Dialog.h"
#include "StdStr.h"

class CAutomationManager;
class CAutomationControlManager;
class CListBox;

class CGPIOTriggerEventEditDialog : public CDialog
{
public:
    static constexpr int g_nLayoutID = 371;
    static constexpr unsigned g_nParentNotifyChanged = 11;
    static constexpr unsigned g_nNotifyCrossfadeKnees = 17;
    static constexpr unsigned g_nNotifyReturn = 13;
    static constexpr unsigned g_nNotifyTab = 16;
    static constexpr unsigned long g_ulMaxDelay = 86400000ul;  // 24 h in ms
    static constexpr unsigned long g_ulMinFadeTime = 100ul;
    static constexpr unsigned long g_ulMaxFadeTime = 60000ul;
    static constexpr int g_nAnyItem = 0x5A5A5A;
    static constexpr long g_lGroupsPageMenuOption = 88;

    // Control ids.
    enum EControl : long
    {
        ID_CLOSE = 105,
        ID_OK = 106,
        ID_SKIP = 5551,
        ID_INCOMING = 15870,
        ID_OUTGOING = 15871,
        ID_TEST = 16000,
        ID_GROUP_EDIT = 16001,
        ID_BYTE1 = 7980,
        ID_BYTE2 = 7981,
        ID_NAME = 7955,
        ID_NOTES = 7954,
        ID_MIDI_COMMAND = 7936,
        ID_MIDI_CHANNEL = 7937,
        ID_MIDI_LINE = 7938,
        ID_VELOCITY = 7941,
        ID_NOTE = 7942,
        ID_PROGRAM = 7943,
        ID_PITCH = 7944,
        ID_CONTROLLER = 7945,
        ID_ZERO = 7946,
        ID_PRESSURE = 7947,
        ID_GPIO_LINE = 7948,
        ID_GPIO_CLOSURE = 7949,
        ID_GPIO_TYPE = 7950,
        ID_GPIO_TIME = 7951,
        ID_SCENE_TRIGGER = 7952,
        ID_TRIGGERED_EVENT = 7960,
        ID_TX_NOTE = 7961,
        ID_TX_VELOCITY = 7962,
        ID_TX_PROGRAM = 7963,
        ID_TX_PITCH = 7964,
        ID_TX_CONTROLLER = 7965,
        ID_TX_ZERO = 7966,
        ID_TX_PRESSURE = 7967,
        ID_TX_MIDI_LINE = 7968,
        ID_TX_MIDI_COMMAND = 7969,
        ID_TX_MIDI_CHANNEL = 7970,
        ID_TX_GPIO_LINE = 7971,
        ID_TX_GPIO_CLOSURE = 7972,
        ID_TX_GPIO_TYPE = 7973,
        ID_TX_GPIO_TIME = 7974,
        ID_JUMP_SCENE = 7975,
        ID_GRAPH = 18100,
        ID_XFADE_GROUP = 18101,
        ID_XFADE_TYPE = 18102,
        ID_DOWN_FADE_TIME = 18103,
        ID_UP_FADE_TIME = 18104,
        ID_DOWN_CURVE_TIME = 18105,
        ID_DOWN_CURVE_TRAVEL = 18106,
        ID_UP_CURVE_TIME = 18107,
        ID_UP_CURVE_TRAVEL = 18108,
        ID_HOURS = 105335,
        ID_MINUTES = 105336,
        ID_SECONDS = 105337,
        ID_MILLISECONDS = 105338,
        ID_UP_FADE_SPINNER = 105339,
        ID_DOWN_FADE_SPINNER = 105340
    };

    // Images of the panels and icons.
    enum EImage : int
    {
        IMG_BACKGROUND = 1629,
        IMG_CROSSFADE_PANEL = 1634,
        IMG_NOTES_PANEL = 1633,
        IMG_OUTGOING = 1437,
        IMG_MIDI = 1434,
        IMG_GPIO = 1435,
        IMG_SCENE = 1436,
        IMG_READ_ONLY = 1626
    };

    CGPIOTriggerEventEditDialog();
    ~CGPIOTriggerEventEditDialog() override;

    // --- The owner's calls ----------------------------------------------------------------------
    void SetVisible(bool bVisible) override;
    // Loads an event: the scene number (major << 16 | minor), the owner's row kind (4: the delay is
    // edited in place; 0: no time shown) and row index, and the automation client (may be null).
    void SetEventToEdit(unsigned long ulSceneNumber, int nRowKind, int nRowIndex, CAutomationManager* poManager,
                        CGlobalEvent& roEvent);
    void SetEventToEdit(unsigned long, int, int, CAutomationManager*) {}
    // Commits the controls into the working event and notifies the parent (code 11).
    void UpdateArrayWithDataAndFireUpdate(bool bListChange);

    CGlobalEvent const& GetWorkingEvent() const { return m_WorkingEvent; }
    CGlobalEvent const& GetLoadedEvent() const { return m_LoadedEvent; }

    // Written by the owner before SetEventToEdit: 1 MIDI trigger, 2 GPIO trigger, 3 scene trigger.
    int m_nTriggerKind;
    // Written by the main console screen when it makes its service clients; sends the test MIDI.
    CAutomationControlManager* m_poControlManager;
    // The scene number text that IsSafeScene reads.
    CStdStr<char> m_strSceneNumberText;

    // --- Handlers -------------------------------------------------------------------------------
    bool OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override;
    void OnSelClickedTestEvent(int);
    void OnSelClickedIncoming(int);
    void OnSelClickedOutgoing(int);
    void OnSelClickedGotoGroupEdit(int);
    void OnNMDeltaPosHours(int, int nUp);
    void OnNMDeltaPosMinutes(int, int nUp);
    void OnNMDeltaPosSeconds(int, int nUp);
    void OnNMDeltaPosFrames(int, int nUp);
    void OnNMDeltaPosUpTime(int, int nUp);
    void OnNMDeltaPosDownTime(int, int nUp);
    void OnEnterClosedCrossFadeTextBox(int);
    void OnTrackChange(int nDownTime, int nDownTravel, int nUpTime, int nUpTravel);
    void OnSelChangeActualMidiEvent(int);
    void OnSelChangeActualMidiEventTrigger(int);
    void OnSelClickedMidiByte1Disable(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnSelClickedMidiByte2Disable(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnSelChangeMidiEvent(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnSelChangeInternalNotes(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnSelChangeNotes(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnSelClickedSkip(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnClickedUpGraph(int) { UpdateArrayWithDataAndFireUpdate(false); }
    void OnSelChangeXFadeGroup(int) { UpdateArrayWithDataAndFireUpdate(true); }
    void OnSelChangeXFadeType(int) { UpdateArrayWithDataAndFireUpdate(true); }
    void OnSelChangeTriggeredEvent(int);
    bool OnSelChangeSceneName(int);
    void OnClickedOkUp(int);
    void OnClickedOk(CPoint const&) {}
    void ValidateCrossfadeSelectOptions(bool) {}

    void UpdateEventTime(unsigned unTime);
    unsigned GetEventTime(int) const;
    unsigned GetDisplayedEventTime() const { return m_unEventTime; }
    bool IsSafeScene() const;
    bool IsIncoming() const { return m_bIncoming; }
    int GetRowKind() const { return m_nRowKind; }
    static unsigned long IntToMask(int, unsigned long n);
    static int MaskToInt(int nCount, unsigned long ulMask);

    // --- Window ---------------------------------------------------------------------------------
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* poDC) override;
    bool OnLButtonDown(CPoint const& roPoint) override;
    bool OnMouseMove(CPoint const& roPoint) override;
    bool OnLButtonUp(CPoint const& roPoint) override;
    // Places the controls that move with the event kind (every frame, from the update).
    void MoveItems();

    // True when the scene being edited is marked fully read-only in the automation client's list.
    bool IsSceneReadOnly() const;

    // --- Control accessors ----------------------------------------------------------------------
    int GetListBoxData(long lID, int nFallback) const;
    int GetListBoxSel(long lID) const;
    void SetListBoxSel(long lID, int nPos);
    void ClearListBox(long lID);
    void AddListBoxItem(long lID, CStdStr<char> const& roText, int nData);
    long GetTextBoxTextAsInt(long lID) const;
    double GetTextBoxTextAsDouble(long lID) const;
    void SetTextBoxWindowText(long lID, unsigned long ulValue);
    void SetTextBoxWindowText(long lID, int nValue);
    void SetTextBoxWindowText(long lID, double dValue);
    bool GetButtonState(long lID) const;
    void SetButtonState(long lID, bool bOn);

private:
    CListBox* List(long lID) const;
    void ShowControl(long lID, bool bShow);
    void MoveItemPoint(long lID, CPoint const& roOffset);
    void StepEventTime(long lStep, int nUp);
    void StepFadeTime(bool bUpFade, int nUp);
    void PresetCommandLists(bool bTriggered);
    void WriteCrossfadeBoxes();
    void UpdateCrossfadeGraph();
    void FillJumpScenes(CArray<CAutomationDataBase, CAutomationDataBase> const& roScenes, bool bSelectStored);
    void LoadMidiLists(unsigned long ulStatus, unsigned char ucByte1, unsigned char ucByte2, bool bTriggered);
    // Status and data bytes of the command chosen in the incoming or the outgoing lists; the
    // count of data bytes the command has (0 without a command, for Pitch Wheel or an unknown one).
    unsigned long CommandBytes(bool bTriggered, unsigned char (&aucBytes)[2], unsigned& ruCount) const;
    void TakeSceneList(CArray<CAutomationDataBase, CAutomationDataBase>& roScenes) const;

    CAutomationManager* m_poAutomationManager;
    unsigned m_unEventTime;
    unsigned long m_ulSceneNumber;
    int m_nRowKind;
    int m_nRowIndex;
    bool m_bIncoming;
    CGlobalEvent m_WorkingEvent;
    CGlobalEvent m_LoadedEvent;
};
