#pragma once
// The scene MIDI event editor: the floating editor of one row of the show automation page's scene
// list. In mode 0 it edits the scene itself (name, notes, skip and read-only flags: each change
// goes to the automation client at once as a request); in modes 1, 2 and 3 one MIDI, GPIO or
// internal event of the scene and its time, in the editor's own working copy of the scene's event
// lists, telling its parent (code 11) after every change. Scene "0.0" and the global entry are
// the safe scene: their name and notes cannot be changed here.
//
// Controls come from the layout records of parent 360 (the dialog layout table's and its own four
// time spinners). Every operation runs on the GUI thread; the automation client is read only
// through its database copies.
#include "Array.h"
#include "AutoListEvents.h"
#include "AutomationDataBase.h"
#include "Dialog.h"
#include "StdStr.h"

class CAutomationManager;

class CAutomationFieldEditDialog : public CDialog
{
public:
    typedef CArray<CAutomationDataBase, CAutomationDataBase> TDataBase;

    enum EMode
    {
        EMODE_SCENE = 0,
        EMODE_MIDI = 1,
        EMODE_GPIO = 2,
        EMODE_INTERNAL = 3
    };

    static constexpr int g_nLayoutID = 360;
    static constexpr unsigned g_nParentNotifyChanged = 11;
    // Controls.
    static constexpr long g_lCommandList = 7936;
    static constexpr long g_lChannelList = 7937;
    static constexpr long g_lLineList = 7938;
    static constexpr long g_lVelocityList = 7941;
    static constexpr long g_lNoteList = 7942;
    static constexpr long g_lProgramList = 7943;
    static constexpr long g_lPitchList = 7944;
    static constexpr long g_lControllerList = 7945;
    static constexpr long g_lZeroList = 7946;
    static constexpr long g_lPressureList = 7947;
    static constexpr long g_lGPIOLineList = 7948;
    static constexpr long g_lGPIOClosureList = 7949;
    static constexpr long g_lGPIOTypeList = 7950;
    static constexpr long g_lGPIOTimeList = 7951;
    static constexpr long g_lSceneEventTypeList = 7952;
    static constexpr long g_lJumpSceneList = 7953;
    static constexpr long g_lInternalNotesBox = 7954;
    static constexpr long g_lSceneNameBox = 7955;
    static constexpr long g_lNotesBox = 7956;
    static constexpr long g_lSkipButton = 5551;
    static constexpr long g_lReadOnlyButton = 5573;
    static constexpr long g_lOKButton = 105;
    static constexpr long g_lHoursSpinner = 105335;
    static constexpr long g_lMinutesSpinner = 105336;
    static constexpr long g_lSecondsSpinner = 105337;
    static constexpr long g_lMillisecondsSpinner = 105338;
    // A day in milliseconds: a stepped time beyond it becomes 0.
    static constexpr unsigned g_uDayMilliseconds = 86400000u;

    CAutomationFieldEditDialog();
    ~CAutomationFieldEditDialog() override;

    // Loads the scene with that id (its packed number) in the mode, and in modes 1-3 its event at
    // that index, from a fresh database copy of the client.
    void SetEventToEdit(unsigned long ulSceneID, int nMode, int nEventIndex, CAutomationManager* poClient);
    // The same load from a given copy (global entry first), the client pointer left as it is:
    // records whose GPIO and internal events the client does not fill.
    void SetEventToEditFromCopy(unsigned long ulSceneID, int nMode, int nEventIndex, TDataBase const& roCopy);
    void FocusSceneName();
    void SetVisible(bool bVisible) override;
    bool IsSafeScene() const;
    unsigned GetEventTime(int nIndex) const;
    void UpdateEventTime(unsigned uTime);

    // Spinner steps: a first value above 0 adds one step, any other subtracts one.
    void OnNMDeltaPosHours(int nUp, int);
    void OnNMDeltaPosMinutes(int nUp, int);
    void OnNMDeltaPosSeconds(int nUp, int);
    void OnNMDeltaPosFrames(int nUp, int);

    void UpdateArrayWithDataAndFireUpdate();
    void OnClickedOk(CPoint const&);
    void OnClickedOkUp(int);
    void OnSelClickedSkip(int);
    void OnSelClickedReadOnly(int);
    void OnSelChangeSceneName(int);
    void OnSelChangeNotes(int);
    void OnSelChangeInternalNotes(int);

    // What the editor holds.
    int GetMode() const { return m_nMode; }
    int GetEventIndex() const { return m_nEventIndex; }
    unsigned GetTime() const { return m_uEventTime; }
    unsigned long GetSceneID() const { return m_ulSceneID; }
    CStdStr<char> const& GetSceneNumberText() const { return m_strSceneNumber; }
    CStdStr<char> const& GetSceneName() const { return m_strSceneName; }
    CArray<CMidiEvent, CMidiEvent> const& GetMidiEvents() const { return m_aMidiEvents; }
    CArray<CGPIOEvent, CGPIOEvent> const& GetGPIOEvents() const { return m_aGPIOEvents; }
    CArray<CInternalEvent, CInternalEvent> const& GetInternalEvents() const { return m_aInternalEvents; }
    // The background picture of the mode (1622 for the scene and any unknown mode).
    static int BackgroundImage(int nMode);

    // Window operations.
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* poDC) override;
    bool OnLButtonDown(CPoint const& roPoint) override;
    bool OnMouseMove(CPoint const& roPoint) override;
    bool OnLButtonUp(CPoint const& roPoint) override;
    bool OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override;
    bool OnUpdateControlWithGlobalData() override;

private:
    // The first loading steps: what is edited, and the controls shown and hidden.
    void BeginLoad(unsigned long ulSceneID, int nMode, int nEventIndex);
    // The loading steps from a copy with the global entry first.
    void Load(TDataBase const& roCopy);
    void StepTime(int nUp, unsigned uStep);
    // Toggles the skip (bSkip) or read-only flag of the loaded scene.
    void ToggleFlag(bool bSkip);
    void ShowControl(long lID, bool bShow);
    void SetListBoxSel(long lID, int nIndex);
    int GetListBoxData(long lID, int nDefault) const;
    void SetControlReadOnly(long lID, bool bReadOnly);
    void SetButtonState(long lID, int nValue);
    void SetBoxText(long lID, CStdStr<char> const& roText);
    CStdStr<char> BoxText(long lID) const;
    void NotifyParentChanged();

    CAutomationManager* m_poClient;
    int m_nEventIndex;
    unsigned m_uEventTime;
    unsigned long m_ulSceneID;
    int m_nMode;
    int m_nRequestedEventIndex;
    CArray<CMidiEvent, CMidiEvent> m_aMidiEvents;
    CArray<CInternalEvent, CInternalEvent> m_aInternalEvents;
    CArray<CGPIOEvent, CGPIOEvent> m_aGPIOEvents;
    CStdStr<char> m_strSceneNumber;
    CStdStr<char> m_strSceneName;
};
