// The trigger event editor: loading an event into the controls, committing the controls into the
// working event, the control notifications, the time and fade steps and the MIDI and GPIO test.
// What is shown, where, dragging and painting are in TriggerEventEditDisplay.cpp.
#include "TriggerEventEditDialog.h"

#include <climits>
#include <cstdarg>
#include <cstdio>

#include "AutomationControlManager.h"
#include "AutomationEditorLayouts.h"
#include "AutomationManager.h"
#include "BMAContainer.h"
#include "Button.h"
#include "CData.h"
#include "CDataPointer.h"
#include "DeferredLogger.h"
#include "EventEditorLists.h"
#include "EventNumberText.h"
#include "GlobalResourceDescriptor.h"
#include "GraphControls.h"
#include "ListBox.h"
#include "ParameterAddressing.h"

namespace
{
void Log(char const* pszFormat, ...) PELTOSET_LOG_FORMAT(1, 2);
void Log(char const* pszFormat, ...)
{
    CDeferredLogger* poLogger = GetLogger();
    if (poLogger == nullptr)
        return;
    char acLine[512];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(acLine, sizeof(acLine), pszFormat, args);
    va_end(args);
    poLogger->LogMessage(1, CDeferredLogger::enGeneral, "%s", acLine);
}

constexpr uint32_t g_ulAllBits = 0xFFFFFFFFu;

// The crossfade the editor starts with: both fades 1 s, both knees at half the time, the down
// curve at 20 % and the up curve at 80 % of the travel.
constexpr uint32_t g_ulDefaultFadeTime = 1000;
constexpr double g_dDefaultCurveTime = 50.0;
constexpr double g_dDefaultDownTravel = 20.0;
constexpr double g_dDefaultUpTravel = 80.0;

// The lists of one side (incoming or outgoing) that carry a MIDI command and its data bytes.
struct SMidiLists
{
    long lCommand, lNote, lVelocity, lPressure, lController, lZero, lProgram;
};
constexpr SMidiLists g_oIncomingLists = {7936, 7942, 7941, 7947, 7945, 7946, 7943};
constexpr SMidiLists g_oOutgoingLists = {7969, 7961, 7962, 7967, 7965, 7966, 7963};

SMidiLists const& SideLists(bool bTriggered) { return bTriggered ? g_oOutgoingLists : g_oIncomingLists; }

// A stored word as a list position: words beyond int are no position.
int Position(unsigned long ulWord) { return ulWord > static_cast<unsigned long>(INT_MAX) ? -1 : static_cast<int>(ulWord); }

int CommandPosition(unsigned long ulStatus)
{
    switch (ulStatus & 0xF0u)
    {
    case 0x80: return 0;
    case 0x90: return 1;
    case 0xA0: return 2;
    case 0xD0: return 3;
    case 0xB0: return 4;
    case 0xC0: return 5;
    case 0xE0: return 6;
    default: return -1;
    }
}

// Position of a mask in a line, channel or contact list: the "any" item (0) for all bits or none,
// else 1 + the lowest set bit below nBits.
int MaskPosition(unsigned long ulMask, int nBits)
{
    if (ulMask == g_ulAllBits)
        return 0;
    int const nBit = CGPIOTriggerEventEditDialog::MaskToInt(nBits, ulMask);
    return nBit < 0 ? 0 : nBit + 1;
}

uint32_t ListMask(int nData)
{
    return nData == CGPIOTriggerEventEditDialog::g_nAnyItem ? g_ulAllBits
                                                           : static_cast<uint32_t>(CGPIOTriggerEventEditDialog::IntToMask(0, static_cast<unsigned long>(nData)));
}

template <typename T>
T Clamp(T value, T low, T high)
{
    return value < low ? low : (value > high ? high : value);
}
}  // namespace

CGPIOTriggerEventEditDialog::CGPIOTriggerEventEditDialog()
    : m_nTriggerKind(3), m_poControlManager(nullptr), m_poAutomationManager(nullptr), m_unEventTime(0), m_ulSceneNumber(0),
      m_nRowKind(0), m_nRowIndex(0), m_bIncoming(false)
{
    SetObjectName("CGPIOTriggerEventEditDialog");
    CWnd::SetVisible(false);
    for (CGlobalEvent* poEvent : {&m_WorkingEvent, &m_LoadedEvent})
    {
        poEvent->m_ulDownFadeTime = g_ulDefaultFadeTime;
        poEvent->m_ulUpFadeTime = g_ulDefaultFadeTime;
        poEvent->m_dDownFadeCurveTimePercent = g_dDefaultCurveTime;
        poEvent->m_dDownFadeCurveTravelPercent = g_dDefaultDownTravel;
        poEvent->m_dUpFadeCurveTimePercent = g_dDefaultCurveTime;
        poEvent->m_dUpFadeCurveTravelPercent = g_dDefaultUpTravel;
    }
}

CGPIOTriggerEventEditDialog::~CGPIOTriggerEventEditDialog() = default;

void CGPIOTriggerEventEditDialog::SetVisible(bool bVisible)
{
    CWnd::SetVisible(bVisible);
}

void CGPIOTriggerEventEditDialog::OnInitDynamicResources()
{
    AppendAutomationEditorLayout(*GetGlobalResourceList(), g_nLayoutID);
}

void CGPIOTriggerEventEditDialog::OnPostCreate()
{
    AddWndDynamicResources(g_nLayoutID);
}

void CGPIOTriggerEventEditDialog::OnInit()
{
    EventEditorLists::InitTriggerEventEditorLists(*this);
}

// ---- control accessors ---------------------------------------------------------------------------

CListBox* CGPIOTriggerEventEditDialog::List(long lID) const
{
    return dynamic_cast<CListBox*>(GetDynamicResource(lID));
}

// The list keeps its row when it is emptied: a row outside the items counts as no selection.
int CGPIOTriggerEventEditDialog::GetListBoxSel(long lID) const
{
    CListBox const* const poList = List(lID);
    if (poList == nullptr)
        return -1;
    int const nRow = poList->GetCurrentSel();
    return nRow >= 0 && nRow < poList->GetCount() ? nRow : -1;
}

int CGPIOTriggerEventEditDialog::GetListBoxData(long lID, int nFallback) const
{
    int const nRow = GetListBoxSel(lID);
    return nRow < 0 ? nFallback : List(lID)->GetItemData(nRow);
}

void CGPIOTriggerEventEditDialog::SetListBoxSel(long lID, int nPos)
{
    CListBox* const poList = List(lID);
    if (poList != nullptr && nPos >= 0 && nPos < poList->GetCount())
        poList->SetSel(nPos);
}

void CGPIOTriggerEventEditDialog::ClearListBox(long lID)
{
    if (CListBox* poList = List(lID))
    {
        poList->Clear();
        poList->SetSel(-1);
    }
}

void CGPIOTriggerEventEditDialog::AddListBoxItem(long lID, CStdStr<char> const& roText, int nData)
{
    EventEditorLists::AddListBoxItem(*this, static_cast<int>(lID), roText, nData);
}

long CGPIOTriggerEventEditDialog::GetTextBoxTextAsInt(long lID) const
{
    CWnd const* const poBox = GetDynamicResource(lID);
    if (poBox == nullptr)
        return 0;
    CStdStr<char> const& roText = poBox->GetWindowText();
    return EventNumberText::ParseInteger(roText.c_str(), roText.size());
}

double CGPIOTriggerEventEditDialog::GetTextBoxTextAsDouble(long lID) const
{
    CWnd const* const poBox = GetDynamicResource(lID);
    if (poBox == nullptr)
        return 0.0;
    CStdStr<char> const& roText = poBox->GetWindowText();
    return EventNumberText::ParseDecimal(roText.c_str(), roText.size());
}

void CGPIOTriggerEventEditDialog::SetTextBoxWindowText(long lID, unsigned long ulValue)
{
    SetTextBoxWindowText(lID, static_cast<int>(ulValue));
}

void CGPIOTriggerEventEditDialog::SetTextBoxWindowText(long lID, int nValue)
{
    if (CWnd* poBox = GetDynamicResource(lID))
    {
        CStdStr<char> strText;
        strText.Format("%d", nValue);
        poBox->SetWindowText(strText);
    }
}

void CGPIOTriggerEventEditDialog::SetTextBoxWindowText(long lID, double dValue)
{
    if (CWnd* poBox = GetDynamicResource(lID))
    {
        CStdStr<char> strText;
        strText.Format("%f", dValue);
        poBox->SetWindowText(strText);
    }
}

bool CGPIOTriggerEventEditDialog::GetButtonState(long lID) const
{
    auto const* poButton = dynamic_cast<CButton const*>(GetDynamicResource(lID));
    return poButton != nullptr && poButton->GetButtonState() == CButton::enButtonDown;
}

void CGPIOTriggerEventEditDialog::SetButtonState(long lID, bool bOn)
{
    if (auto* poButton = dynamic_cast<CButton*>(GetDynamicResource(lID)))
        poButton->SetButtonState(bOn ? CButton::enButtonDown : CButton::enButtonUp);
}

unsigned long CGPIOTriggerEventEditDialog::IntToMask(int, unsigned long n)
{
    return 1ul << (n % 32u);
}

int CGPIOTriggerEventEditDialog::MaskToInt(int nCount, unsigned long ulMask)
{
    for (int nBit = 0; nBit < nCount && nBit < 32; ++nBit)
        if (ulMask & (1ul << nBit))
            return nBit;
    return -1;
}

// ---- the automation client's data ----------------------------------------------------------------

void CGPIOTriggerEventEditDialog::TakeSceneList(CArray<CAutomationDataBase, CAutomationDataBase>& roScenes) const
{
    roScenes.clear();
    if (m_poAutomationManager != nullptr)
        m_poAutomationManager->GetAutomationDataBaseCopy(roScenes, true);
}

bool CGPIOTriggerEventEditDialog::IsSceneReadOnly() const
{
    if (m_poAutomationManager == nullptr)
        return false;
    CArray<CAutomationDataBase, CAutomationDataBase> aoScenes;
    TakeSceneList(aoScenes);
    for (CAutomationDataBase const& roScene : aoScenes)
        if (roScene.m_ulPointSceneNumber == m_ulSceneNumber)
            return roScene.m_bReadOnly;
    return false;
}

void CGPIOTriggerEventEditDialog::FillJumpScenes(CArray<CAutomationDataBase, CAutomationDataBase> const& roScenes, bool bSelectStored)
{
    int const nRemembered = GetListBoxSel(ID_JUMP_SCENE);
    ClearListBox(ID_JUMP_SCENE);
    int nAdded = 0;
    int nStored = -1;
    for (CAutomationDataBase const& roScene : roScenes)
    {
        if (bSelectStored && nStored < 0 && roScene.m_strScenePosition == m_WorkingEvent.m_strSceneJump)
            nStored = nAdded;
        if (roScene.m_strPointSceneName.empty() || roScene.m_strPointSceneName == "GLOBAL")
            continue;
        AddListBoxItem(ID_JUMP_SCENE, roScene.m_strPointSceneName, static_cast<int>(roScene.m_ulPointSceneNumber));
        ++nAdded;
    }
    SetListBoxSel(ID_JUMP_SCENE, nStored >= 0 ? nStored : nRemembered);
}

// ---- loading -------------------------------------------------------------------------------------

void CGPIOTriggerEventEditDialog::LoadMidiLists(unsigned long ulStatus, unsigned char ucByte1, unsigned char ucByte2, bool bTriggered)
{
    SMidiLists const& roLists = SideLists(bTriggered);
    int const nCommand = CommandPosition(ulStatus);
    if (nCommand < 0)
        return;
    SetListBoxSel(roLists.lCommand, nCommand);
    switch (ulStatus & 0xF0u)
    {
    case 0x80:
    case 0x90:
    case 0xA0:
        if (ucByte1 >= 21)
            SetListBoxSel(roLists.lNote, ucByte1 - 21);
        SetListBoxSel((ulStatus & 0xF0u) == 0xA0 ? roLists.lPressure : roLists.lVelocity, ucByte2);
        break;
    case 0xB0:
        if (CListBox const* poControllers = List(roLists.lController))
            for (int nRow = 0; nRow < poControllers->GetCount(); ++nRow)
                if (poControllers->GetItemData(nRow) == ucByte1)
                {
                    SetListBoxSel(roLists.lController, nRow);
                    break;
                }
        SetListBoxSel(roLists.lZero, ucByte2);
        break;
    case 0xC0: SetListBoxSel(roLists.lProgram, ucByte1); break;
    case 0xD0: SetListBoxSel(roLists.lPressure, ucByte1); break;
    default: break;
    }
}

void CGPIOTriggerEventEditDialog::SetEventToEdit(unsigned long ulSceneNumber, int nRowKind, int nRowIndex, CAutomationManager* poManager,
                                                 CGlobalEvent& roEvent)
{
    m_ulSceneNumber = ulSceneNumber;
    m_nRowKind = nRowKind;
    m_nRowIndex = nRowIndex;
    m_poAutomationManager = poManager;
    CArray<CAutomationDataBase, CAutomationDataBase> aoScenes;
    TakeSceneList(aoScenes);

    CGlobalEvent const oPrevious(m_WorkingEvent);
    m_WorkingEvent = roEvent;
    m_LoadedEvent = roEvent;
    if (!(m_WorkingEvent == m_LoadedEvent))
        Log("FAILED event CHECK !!!!!!!!!!!!!!!!!1");

    SetButtonState(ID_SKIP, !m_WorkingEvent.m_bEnabled);
    m_bIncoming = m_nTriggerKind == 1 || m_nTriggerKind == 2;

    uint32_t const ulTriggered = m_WorkingEvent.m_ulTriggeredEventType;
    if (m_nTriggerKind >= 1 && m_nTriggerKind <= 3)
    {
        ClearListBox(ID_TRIGGERED_EVENT);
        static char const* const s_apszTriggered[] = {"Midi TX ", "GPIO TX", "Last", "Next", "Now", "Jump", "Notes Event", "X-Fade Event"};
        for (int n = 0; n < 8; ++n)
            AddListBoxItem(ID_TRIGGERED_EVENT, s_apszTriggered[n], n + 1);
        if (ulTriggered >= 1 && ulTriggered <= 8)
            SetListBoxSel(ID_TRIGGERED_EVENT, static_cast<int>(ulTriggered) - 1);
    }

    m_unEventTime = m_WorkingEvent.m_unDelay;
    if (CWnd* poName = GetDynamicResource(ID_NAME))
        poName->SetWindowText(m_WorkingEvent.m_strEventName);

    // Incoming MIDI.
    CMidiEventStorage const& roTrigger = m_WorkingEvent.m_midiTriggerEventParams;
    Log("Box Is %x ulBox \n", static_cast<unsigned>(roTrigger.m_ulLineIOBox));
    SetListBoxSel(ID_MIDI_LINE, MaskPosition(roTrigger.m_ulLineIOBox, 18));
    SetListBoxSel(ID_MIDI_CHANNEL, MaskPosition(roTrigger.m_ulMidiChannel, 18));
    unsigned const uTriggerBytes = roTrigger.m_pMidiData != nullptr ? roTrigger.m_ulMidiDataLength : 0u;
    SetButtonState(ID_BYTE1, uTriggerBytes >= 1);
    SetButtonState(ID_BYTE2, uTriggerBytes >= 2);
    LoadMidiLists(roTrigger.m_ulMidiStatusByte, uTriggerBytes >= 1 ? roTrigger.m_pMidiData[0] : 0,
                  uTriggerBytes >= 2 ? roTrigger.m_pMidiData[1] : 0, false);

    // Incoming GPIO.
    CGPIOEventStorage const& roGPIOTrigger = m_WorkingEvent.m_GPIOTriggerEventParams;
    SetListBoxSel(ID_GPIO_LINE, MaskPosition(roGPIOTrigger.m_ulLineIOBox, 18));
    SetListBoxSel(ID_GPIO_CLOSURE, MaskPosition(roGPIOTrigger.m_ulGpioContact, 8));
    SetListBoxSel(ID_GPIO_TYPE, static_cast<int>(roGPIOTrigger.m_ulGpioEventType) - 1);

    // Scene trigger. A value the list cannot show leaves it without a selection, so that the
    // next commit keeps the stored value instead of writing the list's earlier choice over it.
    int nSceneTrigger = -1;
    switch (m_WorkingEvent.m_ulInternalEventType)
    {
    case 1: nSceneTrigger = 0; break;
    case 2: nSceneTrigger = 1; break;
    case 4: nSceneTrigger = 2; break;
    case 5: nSceneTrigger = 3; break;
    case 3: nSceneTrigger = 4; break;
    case 7: nSceneTrigger = 5; break;
    default: break;
    }
    if (nSceneTrigger >= 0)
        SetListBoxSel(ID_SCENE_TRIGGER, nSceneTrigger);
    else if (CListBox* poSceneTrigger = List(ID_SCENE_TRIGGER))
        poSceneTrigger->SetSel(-1);

    // Outgoing MIDI.
    CMidiEventStorage const& roAction = m_WorkingEvent.m_midiTriggeredEventParams;
    unsigned const uActionBytes = roAction.m_pMidiData != nullptr ? roAction.m_ulMidiDataLength : 0u;
    SetListBoxSel(ID_TX_MIDI_LINE, Position(roAction.m_ulLineIOBox));
    SetListBoxSel(ID_TX_MIDI_CHANNEL, Position(roAction.m_ulMidiChannel));
    LoadMidiLists(roAction.m_ulMidiStatusByte, uActionBytes >= 1 ? roAction.m_pMidiData[0] : 0,
                  uActionBytes >= 2 ? roAction.m_pMidiData[1] : 0, true);

    // Outgoing GPIO.
    CGPIOEventStorage const& roGPIOAction = m_WorkingEvent.m_GPIOTriggeredEventParams;
    SetListBoxSel(ID_TX_GPIO_LINE, Position(roGPIOAction.m_ulLineIOBox));
    SetListBoxSel(ID_TX_GPIO_CLOSURE, Position(roGPIOAction.m_ulGpioContact));
    SetListBoxSel(ID_TX_GPIO_TYPE, roGPIOAction.m_ulGpioEventType == 1 ? 0 : 1);

    FillJumpScenes(aoScenes, true);

    if (CWnd* poNotes = GetDynamicResource(ID_NOTES))
        poNotes->SetWindowText(m_WorkingEvent.m_strNotesEventNotes);

    // The crossfade group is chosen by its number: numbers may have gaps, so a position would
    // name another group.
    ClearListBox(ID_XFADE_GROUP);
    if (m_poAutomationManager != nullptr)
    {
        TControlGroupNames oNames;
        m_poAutomationManager->GetControlGroupNames(oNames);
        for (auto const& roGroup : oNames)
            AddListBoxItem(ID_XFADE_GROUP, roGroup.second, static_cast<int>(roGroup.first));
    }
    if (CListBox* poGroups = List(ID_XFADE_GROUP))
    {
        for (int nRow = 0; nRow < poGroups->GetCount(); ++nRow)
            if (static_cast<uint32_t>(poGroups->GetItemData(nRow)) == m_WorkingEvent.m_ulControlAreaGroup)
            {
                poGroups->SetSel(nRow);
                break;
            }
        if (GetListBoxSel(ID_XFADE_GROUP) < 0 && poGroups->GetCount() > 0)
            poGroups->SetSel(0);
    }

    if (ulTriggered == 8)
    {
        SetListBoxSel(ID_XFADE_TYPE, Position(m_WorkingEvent.m_ulControlType));
        WriteCrossfadeBoxes();
        UpdateCrossfadeGraph();
    }
    else
    {
        // The last crossfade's settings stay for the next crossfade edited.
        m_WorkingEvent.m_ulDownFadeTime = oPrevious.m_ulDownFadeTime;
        m_WorkingEvent.m_ulUpFadeTime = oPrevious.m_ulUpFadeTime;
        m_WorkingEvent.m_dDownFadeCurveTimePercent = oPrevious.m_dDownFadeCurveTimePercent;
        m_WorkingEvent.m_dDownFadeCurveTravelPercent = oPrevious.m_dDownFadeCurveTravelPercent;
        m_WorkingEvent.m_dUpFadeCurveTimePercent = oPrevious.m_dUpFadeCurveTimePercent;
        m_WorkingEvent.m_dUpFadeCurveTravelPercent = oPrevious.m_dUpFadeCurveTravelPercent;
    }
}

// ---- committing ----------------------------------------------------------------------------------

unsigned long CGPIOTriggerEventEditDialog::CommandBytes(bool bTriggered, unsigned char (&aucBytes)[2], unsigned& ruCount) const
{
    SMidiLists const& roLists = SideLists(bTriggered);
    aucBytes[0] = aucBytes[1] = 0;
    ruCount = 0;
    if (GetListBoxSel(roLists.lCommand) < 0)
        return 0x90;
    unsigned long const ulStatus = static_cast<unsigned long>(GetListBoxData(roLists.lCommand, 0x90)) & 0xFFu;
    auto byte = [this](long lID, int nDefault) { return static_cast<unsigned char>(GetListBoxData(lID, nDefault) & 0x7F); };
    switch (ulStatus)
    {
    case 0x80:
        aucBytes[0] = byte(roLists.lNote, 60);
        aucBytes[1] = byte(roLists.lVelocity, 0);
        ruCount = 2;
        break;
    case 0x90:
        aucBytes[0] = byte(roLists.lNote, 60);
        aucBytes[1] = byte(roLists.lVelocity, 127);
        ruCount = 2;
        break;
    case 0xA0:
        aucBytes[0] = byte(roLists.lNote, 60);
        aucBytes[1] = byte(roLists.lPressure, 60);
        ruCount = 2;
        break;
    case 0xD0:
        aucBytes[0] = byte(roLists.lPressure, 60);
        ruCount = 1;
        break;
    case 0xB0:
        aucBytes[0] = byte(roLists.lController, 123);
        aucBytes[1] = byte(roLists.lZero, 0);
        ruCount = 2;
        break;
    case 0xC0:
        aucBytes[0] = byte(roLists.lProgram, 0);
        ruCount = 1;
        break;
    default: break;
    }
    return ulStatus;
}

void CGPIOTriggerEventEditDialog::WriteCrossfadeBoxes()
{
    SetTextBoxWindowText(ID_DOWN_FADE_TIME, static_cast<int>(m_WorkingEvent.m_ulDownFadeTime));
    SetTextBoxWindowText(ID_UP_FADE_TIME, static_cast<int>(m_WorkingEvent.m_ulUpFadeTime));
    SetTextBoxWindowText(ID_DOWN_CURVE_TIME, static_cast<int>(m_WorkingEvent.m_dDownFadeCurveTimePercent));
    SetTextBoxWindowText(ID_DOWN_CURVE_TRAVEL, static_cast<int>(m_WorkingEvent.m_dDownFadeCurveTravelPercent));
    SetTextBoxWindowText(ID_UP_CURVE_TIME, static_cast<int>(m_WorkingEvent.m_dUpFadeCurveTimePercent));
    SetTextBoxWindowText(ID_UP_CURVE_TRAVEL, static_cast<int>(m_WorkingEvent.m_dUpFadeCurveTravelPercent));
}

void CGPIOTriggerEventEditDialog::UpdateCrossfadeGraph()
{
    auto* poGraph = dynamic_cast<CCrossFadeGraphControl*>(GetDynamicResource(ID_GRAPH));
    if (poGraph == nullptr)
        return;
    // The down curve is the graph's out knee, the up curve its in knee.
    poGraph->m_dOutKneeX = m_WorkingEvent.m_dDownFadeCurveTimePercent / 100.0;
    poGraph->m_dOutKneeY = m_WorkingEvent.m_dDownFadeCurveTravelPercent / 100.0;
    poGraph->m_dInKneeX = m_WorkingEvent.m_dUpFadeCurveTimePercent / 100.0;
    poGraph->m_dInKneeY = m_WorkingEvent.m_dUpFadeCurveTravelPercent / 100.0;
    poGraph->m_uOutTime = m_WorkingEvent.m_ulDownFadeTime;
    poGraph->m_uInTime = m_WorkingEvent.m_ulUpFadeTime;
}

void CGPIOTriggerEventEditDialog::UpdateArrayWithDataAndFireUpdate(bool bListChange)
{
    if (IsSceneReadOnly())
        return;

    m_WorkingEvent.m_unDelay = m_unEventTime;
    m_WorkingEvent.m_bEnabled = !GetButtonState(ID_SKIP);
    if (CWnd const* poName = GetDynamicResource(ID_NAME))
        m_WorkingEvent.m_strEventName = poName->GetWindowText();

    switch (m_nTriggerKind)
    {
    case 3:
    {
        static uint32_t const s_aulSceneTriggers[] = {1, 2, 4, 5, 3, 7};
        int const nRow = GetListBoxSel(ID_SCENE_TRIGGER);
        if (nRow >= 0 && nRow < 6)
            m_WorkingEvent.m_ulInternalEventType = s_aulSceneTriggers[nRow];
        break;
    }
    case 2:
    {
        CGPIOEventStorage& roGPIO = m_WorkingEvent.m_GPIOTriggerEventParams;
        roGPIO.m_ulLineIOBox = ListMask(GetListBoxData(ID_GPIO_LINE, 0));
        roGPIO.m_ulLineIOPort = static_cast<uint32_t>(-1);
        roGPIO.m_ulGpioContact = ListMask(GetListBoxData(ID_GPIO_CLOSURE, 0));
        roGPIO.m_ulGpioEventType = static_cast<uint32_t>(GetListBoxData(ID_GPIO_TYPE, 0) + 1);
        break;
    }
    case 1:
    {
        CMidiEventStorage& roMidi = m_WorkingEvent.m_midiTriggerEventParams;
        unsigned char aucBytes[2];
        unsigned uCommandBytes = 0;
        roMidi.m_ulMidiStatusByte = static_cast<uint32_t>(CommandBytes(false, aucBytes, uCommandBytes));
        roMidi.m_ulLineIOBox = ListMask(GetListBoxData(ID_MIDI_LINE, 0));
        roMidi.m_ulLineIOPort = static_cast<uint32_t>(-1);
        roMidi.m_ulMidiChannel = ListMask(GetListBoxData(ID_MIDI_CHANNEL, 2));
        // The switches choose how many of the command's bytes must match; never more than the
        // command has (Pitch Wheel has none).
        unsigned uStored = 0;
        if (GetButtonState(ID_BYTE1))
            uStored = GetButtonState(ID_BYTE2) ? uCommandBytes : (uCommandBytes < 1 ? uCommandBytes : 1u);
        roMidi.SetMidiData(reinterpret_cast<char const*>(aucBytes), uStored);
        Log("ulDataBytes (Trigger )data bytes is %d \n", static_cast<int>(uStored));
        break;
    }
    default: break;
    }

    if (GetListBoxSel(ID_TRIGGERED_EVENT) >= 0)
    {
        m_WorkingEvent.m_ulTriggeredEventType = static_cast<uint32_t>(GetListBoxData(ID_TRIGGERED_EVENT, 0));
        switch (m_WorkingEvent.m_ulTriggeredEventType)
        {
        case 1:
        {
            CMidiEventStorage& roMidi = m_WorkingEvent.m_midiTriggeredEventParams;
            unsigned char aucBytes[2];
            unsigned uCount = 0;
            roMidi.m_ulMidiStatusByte = static_cast<uint32_t>(CommandBytes(true, aucBytes, uCount));
            roMidi.m_ulLineIOBox = static_cast<uint32_t>(GetListBoxData(ID_TX_MIDI_LINE, 0));
            roMidi.m_ulLineIOPort = 1;
            // A MIDI channel is 0-15.
            roMidi.m_ulMidiChannel = static_cast<uint32_t>(GetListBoxData(ID_TX_MIDI_CHANNEL, 2)) & 0x0Fu;
            roMidi.SetMidiData(reinterpret_cast<char const*>(aucBytes), uCount);
            Log("ulDataBytes (Trigger3ed )data bytes is %d \n", static_cast<int>(uCount));
            break;
        }
        case 2:
        {
            CGPIOEventStorage& roGPIO = m_WorkingEvent.m_GPIOTriggeredEventParams;
            roGPIO.m_ulLineIOBox = static_cast<uint32_t>(GetListBoxData(ID_TX_GPIO_LINE, 0));
            roGPIO.m_ulLineIOPort = 1;
            roGPIO.m_ulGpioContact = static_cast<uint32_t>(GetListBoxData(ID_TX_GPIO_CLOSURE, 0));
            int const nType = GetListBoxData(ID_TX_GPIO_TYPE, -1);
            roGPIO.m_ulGpioEventType = nType == 0 ? 1u : (nType == 1 ? 2u : 0u);
            break;
        }
        case 6:
        {
            unsigned long const ulScene = static_cast<unsigned long>(static_cast<unsigned>(GetListBoxData(ID_JUMP_SCENE, 0)));
            m_WorkingEvent.m_strSceneJump =
                CAutomationManager::GetStringPosition(static_cast<unsigned short>(ulScene >> 16), static_cast<unsigned short>(ulScene & 0xFFFF));
            break;
        }
        case 7:
            if (CWnd const* poNotes = GetDynamicResource(ID_NOTES))
                m_WorkingEvent.m_strNotesEventNotes = poNotes->GetWindowText();
            break;
        case 8:
            m_WorkingEvent.m_ulControlAreaGroup = static_cast<uint32_t>(GetListBoxData(ID_XFADE_GROUP, 0));
            m_WorkingEvent.m_ulControlType = static_cast<uint32_t>(GetListBoxData(ID_XFADE_TYPE, 0));
            if (!bListChange)
            {
                auto fade = [this](long lID) {
                    double const dValue = GetTextBoxTextAsDouble(lID);
                    if (dValue < static_cast<double>(g_ulMinFadeTime))
                        return static_cast<uint32_t>(g_ulMinFadeTime);
                    if (dValue > static_cast<double>(g_ulMaxFadeTime))
                        return static_cast<uint32_t>(g_ulMaxFadeTime);
                    return static_cast<uint32_t>(dValue);
                };
                auto percent = [this](long lID) { return static_cast<double>(Clamp(GetTextBoxTextAsInt(lID), 0L, 100L)); };
                m_WorkingEvent.m_ulDownFadeTime = fade(ID_DOWN_FADE_TIME);
                m_WorkingEvent.m_ulUpFadeTime = fade(ID_UP_FADE_TIME);
                m_WorkingEvent.m_dDownFadeCurveTimePercent = percent(ID_DOWN_CURVE_TIME);
                m_WorkingEvent.m_dDownFadeCurveTravelPercent = percent(ID_DOWN_CURVE_TRAVEL);
                m_WorkingEvent.m_dUpFadeCurveTimePercent = percent(ID_UP_CURVE_TIME);
                m_WorkingEvent.m_dUpFadeCurveTravelPercent = percent(ID_UP_CURVE_TRAVEL);
            }
            WriteCrossfadeBoxes();
            UpdateCrossfadeGraph();
            break;
        default: break;
        }
    }

    if (CWnd* poParent = GetUnsafeParentWnd())
        poParent->OnNotifyParent(this, g_nParentNotifyChanged, 0, 0, 0, 0);
}

// ---- notifications -------------------------------------------------------------------------------

bool CGPIOTriggerEventEditDialog::OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth)
{
    if (poChild == nullptr)
        return true;
    long const lID = poChild->GetResourceID();
    switch (uiCode)
    {
    case enNotifyRelease:
        switch (lID)
        {
        case ID_SKIP:
        case ID_BYTE1:
        case ID_BYTE2:
        case ID_GRAPH: UpdateArrayWithDataAndFireUpdate(false); break;
        case ID_INCOMING: OnSelClickedIncoming(0); break;
        case ID_OUTGOING: OnSelClickedOutgoing(0); break;
        case ID_TEST: OnSelClickedTestEvent(0); break;
        case ID_GROUP_EDIT: OnSelClickedGotoGroupEdit(0); break;
        case ID_OK:
        case ID_CLOSE: OnClickedOkUp(0); break;
        default: break;
        }
        break;
    case enNotifyValueChanged:
        // The spinner's first value is its direction: 1 up, 0 down.
        switch (lID)
        {
        case ID_HOURS: OnNMDeltaPosHours(0, static_cast<int>(lFirst)); break;
        case ID_MINUTES: OnNMDeltaPosMinutes(0, static_cast<int>(lFirst)); break;
        case ID_SECONDS: OnNMDeltaPosSeconds(0, static_cast<int>(lFirst)); break;
        case ID_MILLISECONDS: OnNMDeltaPosFrames(0, static_cast<int>(lFirst)); break;
        case ID_UP_FADE_SPINNER: OnNMDeltaPosUpTime(0, static_cast<int>(lFirst)); break;
        case ID_DOWN_FADE_SPINNER: OnNMDeltaPosDownTime(0, static_cast<int>(lFirst)); break;
        default: break;
        }
        break;
    case enNotifyTextChanged:
        if (lID == ID_NOTES)
            UpdateArrayWithDataAndFireUpdate(false);
        else if (lID == ID_NAME)
            OnSelChangeSceneName(0);
        break;
    case enNotifyItemChosen:
        if (dynamic_cast<CListBox*>(poChild) == nullptr)
            break;
        if (lID == ID_MIDI_COMMAND)
            OnSelChangeActualMidiEvent(0);
        else if (lID == ID_TX_MIDI_COMMAND)
        {
            OnSelChangeActualMidiEventTrigger(0);
            UpdateArrayWithDataAndFireUpdate(false);
        }
        else if (lID == ID_TRIGGERED_EVENT)
            OnSelChangeTriggeredEvent(0);
        else if (lID == ID_XFADE_GROUP || lID == ID_XFADE_TYPE)
            UpdateArrayWithDataAndFireUpdate(true);
        else
            UpdateArrayWithDataAndFireUpdate(false);
        break;
    case g_nNotifyReturn:
    case g_nNotifyTab:
        if (lID >= ID_DOWN_FADE_TIME && lID <= ID_UP_CURVE_TRAVEL)
            OnEnterClosedCrossFadeTextBox(0);
        break;
    case g_nNotifyCrossfadeKnees:
        if (lID == ID_GRAPH)
            OnTrackChange(static_cast<int>(lFirst), static_cast<int>(lSecond), static_cast<int>(lThird), static_cast<int>(lFourth));
        break;
    default: break;
    }
    return true;
}

void CGPIOTriggerEventEditDialog::OnSelChangeTriggeredEvent(int)
{
    Log("OnSelChangeTriggeredEvent");
    UpdateArrayWithDataAndFireUpdate(true);
}

bool CGPIOTriggerEventEditDialog::OnSelChangeSceneName(int)
{
    UpdateArrayWithDataAndFireUpdate(false);
    return IsSafeScene();
}

void CGPIOTriggerEventEditDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
}

bool CGPIOTriggerEventEditDialog::IsSafeScene() const
{
    if (m_strSceneNumberText.empty())
        return true;
    return CAutomationManager::ExtractMajorFromFloatString(m_strSceneNumberText) == 0 &&
           CAutomationManager::ExtractMinorFromFloatString(m_strSceneNumberText) == 0;
}

// ---- time ----------------------------------------------------------------------------------------

void CGPIOTriggerEventEditDialog::UpdateEventTime(unsigned unTime)
{
    m_unEventTime = unTime;
    if (m_nRowKind == 4)
        m_WorkingEvent.m_unDelay = unTime;
}

unsigned CGPIOTriggerEventEditDialog::GetEventTime(int) const
{
    return m_nRowKind == 4 ? m_WorkingEvent.m_unDelay : 0u;
}

void CGPIOTriggerEventEditDialog::StepEventTime(long lStep, int nUp)
{
    // A read-only scene's event keeps its time: the step would change the working event that the
    // commit then refuses, and the time shown would no longer be the event's.
    if (IsSceneReadOnly())
        return;
    long long llTime = static_cast<long long>(GetEventTime(0)) + (nUp > 0 ? lStep : -lStep);
    // Past 24 h, or below 0, the time starts again at 0.
    if (llTime < 0 || llTime > static_cast<long long>(g_ulMaxDelay))
        llTime = 0;
    UpdateEventTime(static_cast<unsigned>(llTime));
    UpdateArrayWithDataAndFireUpdate(false);
}

void CGPIOTriggerEventEditDialog::OnNMDeltaPosHours(int, int nUp) { StepEventTime(3600000L, nUp); }
void CGPIOTriggerEventEditDialog::OnNMDeltaPosMinutes(int, int nUp) { StepEventTime(60000L, nUp); }
void CGPIOTriggerEventEditDialog::OnNMDeltaPosSeconds(int, int nUp) { StepEventTime(1000L, nUp); }
void CGPIOTriggerEventEditDialog::OnNMDeltaPosFrames(int, int nUp) { StepEventTime(1L, nUp); }

void CGPIOTriggerEventEditDialog::StepFadeTime(bool bUpFade, int nUp)
{
    if (IsSceneReadOnly())
        return;
    uint32_t& rulTime = bUpFade ? m_WorkingEvent.m_ulUpFadeTime : m_WorkingEvent.m_ulDownFadeTime;
    long long const llTime = static_cast<long long>(rulTime) + (nUp > 0 ? 1 : -1);
    rulTime = static_cast<uint32_t>(Clamp<long long>(llTime, g_ulMinFadeTime, g_ulMaxFadeTime));
    SetTextBoxWindowText(ID_DOWN_FADE_TIME, static_cast<int>(m_WorkingEvent.m_ulDownFadeTime));
    SetTextBoxWindowText(ID_UP_FADE_TIME, static_cast<int>(m_WorkingEvent.m_ulUpFadeTime));
    UpdateArrayWithDataAndFireUpdate(false);
}

void CGPIOTriggerEventEditDialog::OnNMDeltaPosUpTime(int, int nUp) { StepFadeTime(true, nUp); }
void CGPIOTriggerEventEditDialog::OnNMDeltaPosDownTime(int, int nUp) { StepFadeTime(false, nUp); }

// ---- crossfade -----------------------------------------------------------------------------------

void CGPIOTriggerEventEditDialog::OnTrackChange(int nDownTime, int nDownTravel, int nUpTime, int nUpTravel)
{
    SetTextBoxWindowText(ID_DOWN_CURVE_TIME, nDownTime);
    SetTextBoxWindowText(ID_DOWN_CURVE_TRAVEL, nDownTravel);
    SetTextBoxWindowText(ID_UP_CURVE_TIME, nUpTime);
    SetTextBoxWindowText(ID_UP_CURVE_TRAVEL, nUpTravel);
}

void CGPIOTriggerEventEditDialog::OnEnterClosedCrossFadeTextBox(int)
{
    UpdateArrayWithDataAndFireUpdate(false);
    UpdateCrossfadeGraph();
}

// ---- MIDI command presets ------------------------------------------------------------------------

void CGPIOTriggerEventEditDialog::PresetCommandLists(bool bTriggered)
{
    SMidiLists const& roLists = SideLists(bTriggered);
    auto preset = [this](long lID, int nPos) {
        if (GetListBoxSel(lID) < 0)
            SetListBoxSel(lID, nPos);
    };
    switch (GetListBoxData(roLists.lCommand, -1))
    {
    case 0x80:
        preset(roLists.lNote, 60);
        preset(roLists.lVelocity, 0);
        break;
    case 0x90:
        preset(roLists.lNote, 60);
        preset(roLists.lVelocity, 126);
        break;
    case 0xA0:
        preset(roLists.lNote, 60);
        preset(roLists.lPressure, 60);
        break;
    case 0xB0:
        preset(roLists.lController, 0);
        preset(roLists.lZero, 0);
        break;
    case 0xC0: preset(roLists.lProgram, 0); break;
    case 0xD0: preset(roLists.lPressure, 60); break;
    default: break;
    }
    UpdateArrayWithDataAndFireUpdate(false);
}

void CGPIOTriggerEventEditDialog::OnSelChangeActualMidiEvent(int) { PresetCommandLists(false); }
void CGPIOTriggerEventEditDialog::OnSelChangeActualMidiEventTrigger(int) { PresetCommandLists(true); }

// ---- incoming and outgoing -----------------------------------------------------------------------

void CGPIOTriggerEventEditDialog::OnSelClickedIncoming(int)
{
    if (m_bIncoming)
        return;
    uint32_t const ulTriggered = m_WorkingEvent.m_ulTriggeredEventType;
    if (ulTriggered >= 3 && ulTriggered <= 8)
        m_nTriggerKind = 3;
    else if (ulTriggered == 1)
        m_nTriggerKind = 1;
    else if (ulTriggered == 2)
        m_nTriggerKind = 2;
    else
        m_nTriggerKind = static_cast<int>(m_WorkingEvent.m_ulTriggerEventType);
    m_WorkingEvent.m_ulTriggerEventType = static_cast<uint32_t>(m_nTriggerKind);
    m_bIncoming = true;
    UpdateArrayWithDataAndFireUpdate(false);
}

void CGPIOTriggerEventEditDialog::OnSelClickedOutgoing(int)
{
    if (!m_bIncoming)
        return;
    m_WorkingEvent.m_ulTriggeredEventType = m_nTriggerKind == 2 ? 2u : (m_nTriggerKind == 1 ? 1u : 7u);
    m_WorkingEvent.m_ulTriggerEventType = 3;
    m_bIncoming = false;
    m_nTriggerKind = 3;
    UpdateArrayWithDataAndFireUpdate(false);
}

// ---- test and group page -------------------------------------------------------------------------

void CGPIOTriggerEventEditDialog::OnSelClickedTestEvent(int)
{
    switch (m_WorkingEvent.m_ulTriggeredEventType)
    {
    case 2:
    {
        int const nLine = GetListBoxData(ID_TX_GPIO_LINE, 0);
        int const nClosure = GetListBoxData(ID_TX_GPIO_CLOSURE, 0);
        int const nLevel = GetListBoxData(ID_TX_GPIO_TYPE, 0);
        Log("GPIO Test nLineIO %d nClosure%d nEventType%d", nLine, nClosure, nLevel);
        // Static High (0) sets the contact's bit, Static Low (1) clears it, on lines 0-17.
        if ((nLevel != 0 && nLevel != 1) || nLine < 0 || nLine > 17 || nClosure < 0 || nClosure > 31 || m_cbaConsoleData == nullptr)
            return;
        int const nBit = 1 << nClosure;
        auto apply = [nLevel, nBit](tagenVirtualPathType ePathType, int nPath, int nParameter) {
            int nValue = 0;
            m_cbaConsoleData->GetPPC(enPPCIntegerMessage, ePathType, nPath, nParameter, nValue);
            nValue = nLevel == 0 ? (nValue | nBit) : (nValue & ~nBit);
            m_cbaConsoleData->SetPPC(enPPCIntegerMessage, ePathType, nPath, nParameter, nValue, false, false);
        };
        apply(enVirtualLineIOCPU, nLine, 7);
        if (nLine <= 3)
            apply(enVirtualSB81CPU, nLine, 5);
        break;
    }
    case 1:
    {
        if (GetListBoxSel(ID_TX_MIDI_COMMAND) < 0)
            return;
        unsigned char aucBytes[2];
        unsigned uCount = 0;
        unsigned long const ulStatus = CommandBytes(true, aucBytes, uCount);
        if (uCount == 0)
            return;
        unsigned long const ulChannel = static_cast<unsigned long>(GetListBoxData(ID_TX_MIDI_CHANNEL, 2)) & 0x0Fu;
        int const nLine = GetListBoxData(ID_TX_MIDI_LINE, 0);
        if (m_poControlManager == nullptr)
            return;
        auto* pucMessage = new unsigned char[1 + uCount];
        pucMessage[0] = static_cast<unsigned char>((ulStatus & 0xF0u) | ulChannel);
        for (unsigned n = 0; n < uCount; ++n)
            pucMessage[1 + n] = aucBytes[n];
        PortableTypes::CDataPointer oPointer(pucMessage, 1 + uCount, true);
        PortableTypes::CData const oBlock(oPointer);
        m_poControlManager->SendMidi(static_cast<unsigned long>(nLine) + 1, oBlock);
        break;
    }
    default: break;
    }
}

void CGPIOTriggerEventEditDialog::OnSelClickedGotoGroupEdit(int)
{
    UpdateArrayWithDataAndFireUpdate(false);
    SetVisible(false);
    SetFocus(false);
    if (CWnd* poMain = AfxGetMainWindow())
    {
        long const alRecord[2] = {g_lGroupsPageMenuOption, 0};
        poMain->OnNotify(2, alRecord, nullptr);
    }
}
