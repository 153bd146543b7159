#include "AutomationFieldEditDialog.h"

#include <cstdlib>

#include "AutomationEditorLayouts.h"
#include "AutomationManager.h"
#include "BitmapButton.h"
#include "DC.h"
#include "DFBImage.h"
#include "EventEditorLists.h"
#include "GlobalResourcePool.h"
#include "ListBox.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
    // The lists that only mode 1 shows, and of them those the chosen command picks.
    constexpr long g_alMidiLists[] = {CAutomationFieldEditDialog::g_lCommandList,    CAutomationFieldEditDialog::g_lChannelList,
                                      CAutomationFieldEditDialog::g_lLineList,       CAutomationFieldEditDialog::g_lVelocityList,
                                      CAutomationFieldEditDialog::g_lNoteList,       CAutomationFieldEditDialog::g_lProgramList,
                                      CAutomationFieldEditDialog::g_lPitchList,      CAutomationFieldEditDialog::g_lControllerList,
                                      CAutomationFieldEditDialog::g_lZeroList,       CAutomationFieldEditDialog::g_lPressureList};
    constexpr long g_alMidiDataLists[] = {CAutomationFieldEditDialog::g_lVelocityList, CAutomationFieldEditDialog::g_lNoteList,
                                          CAutomationFieldEditDialog::g_lProgramList,  CAutomationFieldEditDialog::g_lPitchList,
                                          CAutomationFieldEditDialog::g_lZeroList,     CAutomationFieldEditDialog::g_lControllerList,
                                          CAutomationFieldEditDialog::g_lPressureList};
    constexpr long g_alSpinners[] = {CAutomationFieldEditDialog::g_lHoursSpinner, CAutomationFieldEditDialog::g_lMinutesSpinner,
                                     CAutomationFieldEditDialog::g_lSecondsSpinner, CAutomationFieldEditDialog::g_lMillisecondsSpinner};
    constexpr long g_lFirstList = 7936;
    constexpr long g_lLastList = 7953;

    // MIDI status bytes of the command list, in its item order.
    constexpr int g_nNoteOff = 128;
    constexpr int g_nNoteOn = 144;
    constexpr int g_nAftertouch = 160;
    constexpr int g_nControlChange = 176;
    constexpr int g_nProgramChange = 192;
    constexpr int g_nPressure = 208;
    constexpr int g_nPitch = 224;
    // The note list starts at A0.
    constexpr int g_nFirstNote = 21;

    constexpr int g_nSafeMinTop = 38;
    constexpr int g_nMaxLeft = 743;

    bool IsGlobalEntry(CAutomationDataBase const& roRecord)
    {
        return roRecord.m_strScenePosition == "N/A" && roRecord.m_strPointSceneName == "GLOBAL";
    }

    int FindScene(CAutomationFieldEditDialog::TDataBase const& roCopy, unsigned long ulSceneID)
    {
        for (int i = 0; i < roCopy.GetSize(); ++i)
            if (roCopy[i].m_ulPointSceneNumber == ulSceneID)
                return i;
        return -1;
    }
}

CAutomationFieldEditDialog::CAutomationFieldEditDialog()
    : m_poClient(nullptr), m_nEventIndex(-1), m_uEventTime(0), m_ulSceneID(0), m_nMode(EMODE_SCENE), m_nRequestedEventIndex(0)
{
    SetObjectName("CAutomationFieldEditDialog");
}

CAutomationFieldEditDialog::~CAutomationFieldEditDialog() = default;

int CAutomationFieldEditDialog::BackgroundImage(int nMode)
{
    switch (nMode)
    {
    case EMODE_MIDI: return 1620;
    case EMODE_GPIO: return 1619;
    case EMODE_INTERNAL: return 1621;
    default: return 1622;
    }
}

// ---- window --------------------------------------------------------------------------------------

void CAutomationFieldEditDialog::OnInitDynamicResources()
{
    AppendAutomationEditorLayout(*GetGlobalResourceList(), g_nLayoutID);
}

void CAutomationFieldEditDialog::OnPostCreate()
{
    AddWndDynamicResources(g_nLayoutID);
}

void CAutomationFieldEditDialog::OnInit()
{
    EventEditorLists::InitSceneMidiEditorLists(*this);
}

void CAutomationFieldEditDialog::SetVisible(bool bVisible)
{
    CDialog::SetVisible(bVisible);
}

void CAutomationFieldEditDialog::FocusSceneName()
{
    if (CWnd* poBox = GetDynamicResource(g_lSceneNameBox))
        poBox->SetFocus(true);
}

bool CAutomationFieldEditDialog::OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long, long)
{
    if (poChild == nullptr)
        return true;
    long const lID = poChild->GetResourceID();
    int const nFirst = static_cast<int>(lFirst);
    int const nSecond = static_cast<int>(lSecond);
    switch (uiCode)
    {
    case enNotifyItemChosen:
        if (lID >= g_lFirstList && lID <= g_lLastList)
            UpdateArrayWithDataAndFireUpdate();
        break;
    case enNotifyTextChanged:
        if (lID == g_lInternalNotesBox)
            OnSelChangeInternalNotes(0);
        else if (lID == g_lSceneNameBox)
            OnSelChangeSceneName(0);
        else if (lID == g_lNotesBox)
            OnSelChangeNotes(0);
        break;
    case enNotifyRelease:
        if (lID == g_lSkipButton)
            OnSelClickedSkip(0);
        else if (lID == g_lReadOnlyButton)
            OnSelClickedReadOnly(0);
        else if (lID == g_lOKButton)
            OnClickedOkUp(0);
        break;
    case enNotifyPress:
        if (lID == g_lOKButton)
            OnClickedOk(CPoint(nFirst, nSecond));
        break;
    case enNotifyValueChanged:
        if (lID == g_lHoursSpinner)
            OnNMDeltaPosHours(nFirst, nSecond);
        else if (lID == g_lMinutesSpinner)
            OnNMDeltaPosMinutes(nFirst, nSecond);
        else if (lID == g_lSecondsSpinner)
            OnNMDeltaPosSeconds(nFirst, nSecond);
        else if (lID == g_lMillisecondsSpinner)
            OnNMDeltaPosFrames(nFirst, nSecond);
        break;
    default: break;
    }
    return true;
}

// ---- loading -------------------------------------------------------------------------------------

void CAutomationFieldEditDialog::BeginLoad(unsigned long ulSceneID, int nMode, int nEventIndex)
{
    m_ulSceneID = ulSceneID;
    m_nMode = nMode;
    m_nRequestedEventIndex = nEventIndex;
    for (long lID = g_lFirstList; lID <= g_lLastList; ++lID)
        ShowControl(lID, false);
    for (long lID : {g_lInternalNotesBox, g_lNotesBox, g_lSkipButton, g_lReadOnlyButton})
        ShowControl(lID, false);
    ShowControl(g_lSceneNameBox, true);
    for (long lID : g_alSpinners)
        ShowControl(lID, true);
}

void CAutomationFieldEditDialog::SetEventToEdit(unsigned long ulSceneID, int nMode, int nEventIndex, CAutomationManager* poClient)
{
    m_poClient = poClient;
    BeginLoad(ulSceneID, nMode, nEventIndex);
    if (m_poClient == nullptr)
        return;
    TDataBase aoCopy;
    m_poClient->GetAutomationDataBaseCopy(aoCopy, true);
    Load(aoCopy);
}

void CAutomationFieldEditDialog::SetEventToEditFromCopy(unsigned long ulSceneID, int nMode, int nEventIndex, TDataBase const& roCopy)
{
    BeginLoad(ulSceneID, nMode, nEventIndex);
    Load(roCopy);
}

void CAutomationFieldEditDialog::Load(TDataBase const& roCopy)
{
    int const nRecord = FindScene(roCopy, m_ulSceneID);
    if (nRecord < 0)
        return;
    CAutomationDataBase const& roRecord = roCopy[nRecord];
    m_strSceneName = roRecord.m_strPointSceneName;
    m_strSceneNumber = roRecord.m_strScenePosition;
    SetBoxText(g_lSceneNameBox, m_strSceneName);
    SetBoxText(g_lNotesBox, roRecord.m_strPointSceneNotes);

    // The global entry shows the flags of the first scene.
    CAutomationDataBase const* poFlags = &roRecord;
    if (m_strSceneName == "GLOBAL")
        poFlags = nRecord + 1 < roCopy.GetSize() ? &roCopy[nRecord + 1] : nullptr;
    if (poFlags != nullptr)
    {
        SetButtonState(g_lSkipButton, poFlags->m_bRehearsalExcluded ? 1 : 0);
        SetButtonState(g_lReadOnlyButton, poFlags->m_bReadOnly ? 1 : 0);
    }

    switch (m_nMode)
    {
    case EMODE_SCENE:
        for (long lID : {g_lSceneNameBox, g_lNotesBox, g_lSkipButton, g_lReadOnlyButton})
            ShowControl(lID, true);
        for (long lID : g_alSpinners)
            ShowControl(lID, false);
        break;
    case EMODE_MIDI:
        m_nEventIndex = m_nRequestedEventIndex;
        m_aMidiEvents = roRecord.m_aMidiEvents;
        UpdateEventTime(GetEventTime(m_nEventIndex));
        if (m_nEventIndex >= 0 && m_nEventIndex < m_aMidiEvents.GetSize())
        {
            CMidiEvent const& roEvent = m_aMidiEvents[m_nEventIndex];
            SetListBoxSel(g_lLineList, roEvent.GetBoxID());
            SetListBoxSel(g_lChannelList, roEvent.GetMidiChannel());
            int const nData1 = roEvent.GetData1();
            int const nData2 = roEvent.GetData2();
            auto const selectNote = [&] {
                if (nData1 >= g_nFirstNote)
                    SetListBoxSel(g_lNoteList, nData1 - g_nFirstNote);
            };
            switch (roEvent.GetCommand())
            {
            case g_nNoteOff:
            case g_nNoteOn:
                SetListBoxSel(g_lCommandList, roEvent.GetCommand() == g_nNoteOff ? 0 : 1);
                selectNote();
                SetListBoxSel(g_lVelocityList, nData2);
                break;
            case g_nAftertouch:
                SetListBoxSel(g_lCommandList, 2);
                selectNote();
                SetListBoxSel(g_lPressureList, nData2);
                break;
            case g_nControlChange:
                SetListBoxSel(g_lCommandList, 4);
                SetListBoxSel(g_lControllerList, nData1);
                SetListBoxSel(g_lZeroList, nData2);
                break;
            case g_nProgramChange:
                SetListBoxSel(g_lCommandList, 5);
                SetListBoxSel(g_lProgramList, nData1);
                break;
            case g_nPressure:
                SetListBoxSel(g_lCommandList, 3);
                SetListBoxSel(g_lPressureList, nData1);
                break;
            case g_nPitch:
                // The six-item command list has no item 6: its selection stays.
                SetListBoxSel(g_lCommandList, 6);
                break;
            default: break;
            }
            for (long lID : g_alMidiLists)
                ShowControl(lID, true);
        }
        break;
    case EMODE_GPIO:
        m_nEventIndex = m_nRequestedEventIndex;
        m_aGPIOEvents = roRecord.m_aGPIOEvents;
        UpdateEventTime(GetEventTime(m_nEventIndex));
        if (m_nEventIndex >= 0 && m_nEventIndex < m_aGPIOEvents.GetSize())
        {
            CGPIOEvent const& roEvent = m_aGPIOEvents[m_nEventIndex];
            for (long lID : {g_lGPIOLineList, g_lGPIOClosureList, g_lGPIOTypeList})
                ShowControl(lID, true);
            ShowControl(g_lGPIOTimeList, false);
            SetListBoxSel(g_lGPIOLineList, roEvent.m_nLineIO);
            SetListBoxSel(g_lGPIOClosureList, roEvent.m_nClosure);
            SetListBoxSel(g_lGPIOTypeList, roEvent.m_nOutputMode);
            SetListBoxSel(g_lGPIOTimeList, roEvent.m_nPulseLength);
        }
        break;
    case EMODE_INTERNAL:
        m_nEventIndex = m_nRequestedEventIndex;
        m_aInternalEvents = roRecord.m_aInternalEvents;
        UpdateEventTime(GetEventTime(m_nEventIndex));
        if (m_nEventIndex >= 0 && m_nEventIndex < m_aInternalEvents.GetSize())
        {
            CInternalEvent const& roEvent = m_aInternalEvents[m_nEventIndex];
            SetListBoxSel(g_lSceneEventTypeList, roEvent.m_nInternalKind);
            SetListBoxSel(g_lJumpSceneList, std::atoi(roEvent.m_strJumpScene.c_str()));
            SetBoxText(g_lInternalNotesBox, roEvent.m_strNotes);
            for (long lID : {g_lSceneEventTypeList, g_lJumpSceneList, g_lInternalNotesBox})
                ShowControl(lID, true);
        }
        break;
    default: break;
    }
}

// ---- time ----------------------------------------------------------------------------------------

unsigned CAutomationFieldEditDialog::GetEventTime(int nIndex) const
{
    switch (m_nMode)
    {
    case EMODE_MIDI: return nIndex >= 0 && nIndex < m_aMidiEvents.GetSize() ? m_aMidiEvents[nIndex].GetDelay() : 0;
    case EMODE_GPIO: return nIndex >= 0 && nIndex < m_aGPIOEvents.GetSize() ? m_aGPIOEvents[nIndex].GetDelay() : 0;
    case EMODE_INTERNAL: return nIndex >= 0 && nIndex < m_aInternalEvents.GetSize() ? m_aInternalEvents[nIndex].GetDelay() : 0;
    default: return 0;
    }
}

void CAutomationFieldEditDialog::UpdateEventTime(unsigned uTime)
{
    m_uEventTime = uTime;
    int const nIndex = m_nEventIndex;
    switch (m_nMode)
    {
    case EMODE_MIDI:
        if (nIndex >= 0 && nIndex < m_aMidiEvents.GetSize())
            m_aMidiEvents[nIndex].SetDelay(uTime);
        break;
    case EMODE_GPIO:
        if (nIndex >= 0 && nIndex < m_aGPIOEvents.GetSize())
            m_aGPIOEvents[nIndex].SetDelay(uTime);
        break;
    case EMODE_INTERNAL:
        if (nIndex >= 0 && nIndex < m_aInternalEvents.GetSize())
            m_aInternalEvents[nIndex].SetDelay(uTime);
        break;
    default: break;
    }
}

void CAutomationFieldEditDialog::StepTime(int nUp, unsigned uStep)
{
    // Unsigned arithmetic: below zero wraps far above a day, which then becomes 0 as well.
    unsigned uTime = GetEventTime(m_nEventIndex);
    uTime = nUp > 0 ? uTime + uStep : uTime - uStep;
    if (uTime > g_uDayMilliseconds)
        uTime = 0;
    UpdateEventTime(uTime);
    UpdateArrayWithDataAndFireUpdate();
}

void CAutomationFieldEditDialog::OnNMDeltaPosHours(int nUp, int) { StepTime(nUp, 3600000u); }
void CAutomationFieldEditDialog::OnNMDeltaPosMinutes(int nUp, int) { StepTime(nUp, 60000u); }
void CAutomationFieldEditDialog::OnNMDeltaPosSeconds(int nUp, int) { StepTime(nUp, 1000u); }
void CAutomationFieldEditDialog::OnNMDeltaPosFrames(int nUp, int) { StepTime(nUp, 1u); }

// ---- writing the working copy --------------------------------------------------------------------

void CAutomationFieldEditDialog::UpdateArrayWithDataAndFireUpdate()
{
    int const nIndex = m_nEventIndex;
    switch (m_nMode)
    {
    case EMODE_MIDI:
    {
        int const nCommand = GetListBoxData(g_lCommandList, g_nNoteOn);
        int nData1 = 60;
        int nData2 = 123;
        switch (nCommand)
        {
        case g_nNoteOff:
        case g_nNoteOn:
            nData1 = GetListBoxData(g_lNoteList, 60);
            nData2 = GetListBoxData(g_lVelocityList, 127);
            break;
        case g_nAftertouch:
            nData1 = GetListBoxData(g_lNoteList, 60);
            nData2 = GetListBoxData(g_lPressureList, 60);
            break;
        case g_nControlChange:
            nData1 = GetListBoxData(g_lControllerList, 123);
            nData2 = GetListBoxData(g_lZeroList, 0);
            break;
        case g_nProgramChange:
            nData1 = GetListBoxData(g_lProgramList, 0);
            nData2 = 0;
            break;
        case g_nPressure:
            nData1 = GetListBoxData(g_lPressureList, 60);
            nData2 = 0;
            break;
        case g_nPitch:
            nData1 = 0;
            nData2 = 0;
            break;
        default: break;
        }
        int const nChannel = GetListBoxData(g_lChannelList, 2);
        int const nLine = GetListBoxData(g_lLineList, 0);
        if (nIndex >= 0 && nIndex < m_aMidiEvents.GetSize())
        {
            CMidiEvent& roEvent = m_aMidiEvents[nIndex];
            roEvent.SetMessageID(nIndex);
            roEvent.SetBoxID(nLine);
            roEvent.SetCommand(static_cast<unsigned char>(nCommand));
            roEvent.SetData1(static_cast<unsigned char>(nData1));
            roEvent.SetData2(static_cast<unsigned char>(nData2));
            roEvent.SetMidiChannel(static_cast<unsigned char>(nChannel));
            roEvent.SetDelay(m_uEventTime);
        }
        break;
    }
    case EMODE_GPIO:
        if (nIndex >= 0 && nIndex < m_aGPIOEvents.GetSize())
        {
            CGPIOEvent& roEvent = m_aGPIOEvents[nIndex];
            roEvent.m_nClosure = GetListBoxData(g_lGPIOClosureList, 0);
            roEvent.m_nLineIO = GetListBoxData(g_lGPIOLineList, 0);
            roEvent.m_nPulseLength = GetListBoxData(g_lGPIOTimeList, 0);
            roEvent.m_nOutputMode = GetListBoxData(g_lGPIOTypeList, 0);
        }
        break;
    case EMODE_INTERNAL:
        if (nIndex >= 0 && nIndex < m_aInternalEvents.GetSize())
        {
            CInternalEvent& roEvent = m_aInternalEvents[nIndex];
            roEvent.m_nInternalKind = GetListBoxData(g_lSceneEventTypeList, 0);
            roEvent.m_strJumpScene.Format("%d", GetListBoxData(g_lJumpSceneList, 0));
            roEvent.m_strNotes = BoxText(g_lInternalNotesBox);
        }
        break;
    default: break;
    }
    NotifyParentChanged();
}

void CAutomationFieldEditDialog::NotifyParentChanged()
{
    if (CWnd* poParent = GetUnsafeParentWnd())
        poParent->OnNotifyParent(this, g_nParentNotifyChanged, 0, 0, 0, 0);
}

void CAutomationFieldEditDialog::OnClickedOk(CPoint const&)
{
    UpdateArrayWithDataAndFireUpdate();
}

void CAutomationFieldEditDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
    NotifyParentChanged();
}

// ---- scene requests ------------------------------------------------------------------------------

bool CAutomationFieldEditDialog::IsSafeScene() const
{
    unsigned long const ulNumber = (static_cast<unsigned long>(CAutomationManager::ExtractMajorFromFloatString(m_strSceneNumber)) << 16) |
                                   static_cast<unsigned long>(CAutomationManager::ExtractMinorFromFloatString(m_strSceneNumber));
    return ulNumber == 0;
}

void CAutomationFieldEditDialog::OnSelChangeSceneName(int)
{
    if (m_poClient == nullptr || IsSafeScene() || m_strSceneName.empty())
        return;
    m_poClient->AddRenameMsg(m_strSceneNumber, BoxText(g_lSceneNameBox));
}

void CAutomationFieldEditDialog::OnSelChangeNotes(int)
{
    if (m_poClient == nullptr || IsSafeScene())
        return;
    m_poClient->AddUpdateNotesMsg(m_strSceneNumber, BoxText(g_lNotesBox));
}

void CAutomationFieldEditDialog::OnSelChangeInternalNotes(int)
{
    if (IsSafeScene() || m_strSceneName.empty())
        return;
    UpdateArrayWithDataAndFireUpdate();
}

void CAutomationFieldEditDialog::ToggleFlag(bool bSkip)
{
    if (m_poClient == nullptr)
        return;
    TDataBase aoCopy;
    m_poClient->GetAutomationDataBaseCopy(aoCopy, true);
    // The scene is found by the id it was loaded with: two scenes may carry one name.
    int const nRecord = FindScene(aoCopy, m_ulSceneID);
    if (nRecord < 0)
        return;
    CStdStr<char> strScene = m_strSceneNumber;
    CAutomationDataBase const* poFlags = &aoCopy[nRecord];
    if (IsGlobalEntry(aoCopy[nRecord]))
    {
        // The global entry stands for the first scene, "0.0".
        if (aoCopy.GetSize() < 2)
            return;
        strScene = "0.0";
        poFlags = &aoCopy[1];
    }
    if (bSkip)
        m_poClient->AddSkipRequest(strScene, !poFlags->m_bRehearsalExcluded);
    else
        m_poClient->AddSceneReadOnlyRequest(strScene, !poFlags->m_bReadOnly);
}

void CAutomationFieldEditDialog::OnSelClickedSkip(int) { ToggleFlag(true); }
void CAutomationFieldEditDialog::OnSelClickedReadOnly(int) { ToggleFlag(false); }

// ---- per frame, painting and the mouse -------------------------------------------------------------

bool CAutomationFieldEditDialog::OnUpdateControlWithGlobalData()
{
    bool const bSafe = IsSafeScene();
    SetControlReadOnly(g_lSceneNameBox, bSafe);
    SetControlReadOnly(g_lNotesBox, bSafe);
    if (m_nMode == EMODE_MIDI)
    {
        for (long lID : g_alMidiDataLists)
            ShowControl(lID, false);
        switch (GetListBoxData(g_lCommandList, -1))
        {
        case g_nNoteOff:
        case g_nNoteOn:
            ShowControl(g_lNoteList, true);
            ShowControl(g_lVelocityList, true);
            break;
        case g_nAftertouch:
            ShowControl(g_lNoteList, true);
            ShowControl(g_lPressureList, true);
            break;
        case g_nControlChange: ShowControl(g_lControllerList, true); break;
        case g_nProgramChange: ShowControl(g_lProgramList, true); break;
        case g_nPressure: ShowControl(g_lPressureList, true); break;
        case g_nPitch: ShowControl(g_lPitchList, true); break;
        default: break;
        }
    }
    else if (m_nMode == EMODE_INTERNAL)
    {
        int const nType = GetListBoxData(g_lSceneEventTypeList, -1);
        ShowControl(g_lJumpSceneList, nType == 1);
        ShowControl(g_lInternalNotesBox, nType == 2);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAutomationFieldEditDialog::OnPaint(CDC* poDC)
{
    int const nImage = BackgroundImage(m_nMode);
    DrawBackGround(poDC, nImage);
    CRect oRect = GetWindowRect();
    if (CGlobalResourcePool* poPool = GetGlobalResourcePool())
        if (DFBImage* poImage = poPool->GetImageFromID(nImage))
        {
            int const nLeft = oRect.left > g_nMaxLeft ? g_nMaxLeft : oRect.left;
            int const nTop = oRect.top < g_nSafeMinTop ? g_nSafeMinTop : oRect.top;
            CRect const oSized(nLeft, nTop, nLeft + poImage->GetWidth(), nTop + poImage->GetHeight());
            if (!(oSized == oRect))
                SetWindowPos(oSized);
            oRect = GetWindowRect();
        }
    if (poDC == nullptr)
        return CWnd::OnPaint(poDC);
    poDC->DrawGenericExternalBitmapRect(oRect);
    poDC->SetTextColour(255, 255, 255, 255);
    if (CUTF8StringTable* poTable = GetUTFTable())
        poDC->SetFont(poTable->LookupFont(poTable->m_nLanguage, 14, false, false));
    bool const bResult = CWnd::OnPaint(poDC);
    if (m_nMode >= EMODE_MIDI && m_nMode <= EMODE_INTERNAL)
    {
        unsigned const uSeconds = m_uEventTime / 1000u;
        unsigned const uHours = uSeconds / 3600u;
        CStdStr<char> astrParts[4];
        astrParts[0].Format("%.2d", static_cast<int>(uHours));
        astrParts[1].Format("%.2d", static_cast<int>(uSeconds / 60u - uHours * 60u));
        astrParts[2].Format("%.2d", static_cast<int>(uSeconds % 60u));
        astrParts[3].Format("%.3d", static_cast<int>(m_uEventTime % 1000u));
        poDC->SetTextColour(255, 255, 255, 255);
        for (int i = 0; i < 4; ++i)
            poDC->DrawStringAtPoint(astrParts[i], CPoint(oRect.left + 27 + 57 * i, oRect.top + 111));
    }
    return bResult;
}

bool CAutomationFieldEditDialog::OnLButtonDown(CPoint const& roPoint)
{
    return CDialog::OnLButtonDown(roPoint);
}

bool CAutomationFieldEditDialog::OnLButtonUp(CPoint const& roPoint)
{
    return CDialog::OnLButtonUp(roPoint);
}

bool CAutomationFieldEditDialog::OnMouseMove(CPoint const& roPoint)
{
    if (!m_bDragging)
        return DialogInput::Move(*this, roPoint, m_bModal, false, false, m_ptDragOffset, m_ptLastMouse);
    CRect oMoved = GetWindowRect();
    oMoved.OffsetRect(roPoint.x - m_ptDragOffset.x - oMoved.left, roPoint.y - m_ptDragOffset.y - oMoved.top);
    // The editor stays whole on the screen, below the status bar.
    if (oMoved.left > 0 && oMoved.top >= 39 && oMoved.right <= 1023 && oMoved.bottom <= 742)
        SetWindowPos(oMoved);
    m_ptLastMouse = roPoint;
    return false;
}

// ---- controls ------------------------------------------------------------------------------------

void CAutomationFieldEditDialog::ShowControl(long lID, bool bShow)
{
    if (CWnd* poControl = GetDynamicResource(lID))
        poControl->SetVisible(bShow);
}

void CAutomationFieldEditDialog::SetListBoxSel(long lID, int nIndex)
{
    if (auto* poList = dynamic_cast<CListBox*>(GetDynamicResource(lID)))
        if (nIndex >= 0 && nIndex < poList->GetCount())
            poList->SetSel(nIndex);
}

int CAutomationFieldEditDialog::GetListBoxData(long lID, int nDefault) const
{
    auto* poList = dynamic_cast<CListBox*>(GetDynamicResource(lID));
    if (poList == nullptr)
        return nDefault;
    int const nSel = poList->GetCurrentSel();
    // A selection the list no longer holds counts as none.
    if (nSel < 0 || nSel >= poList->GetCount())
        return nDefault;
    return poList->GetItemData(nSel);
}

void CAutomationFieldEditDialog::SetControlReadOnly(long lID, bool bReadOnly)
{
    if (auto* poBox = dynamic_cast<CTextBox*>(GetDynamicResource(lID)))
        poBox->SetReadOnly(bReadOnly);
    else if (auto* poMulti = dynamic_cast<CMultiLineTextBox*>(GetDynamicResource(lID)))
        poMulti->SetReadOnly(bReadOnly);
}

void CAutomationFieldEditDialog::SetButtonState(long lID, int nValue)
{
    if (auto* poButton = dynamic_cast<CBitmapButton*>(GetDynamicResource(lID)))
        poButton->SetButtonState(nValue != 0 ? CButton::enButtonDown : CButton::enButtonUp);
}

void CAutomationFieldEditDialog::SetBoxText(long lID, CStdStr<char> const& roText)
{
    if (CWnd* poBox = GetDynamicResource(lID))
        poBox->SetWindowText(roText);
}

CStdStr<char> CAutomationFieldEditDialog::BoxText(long lID) const
{
    CWnd* poBox = GetDynamicResource(lID);
    return poBox == nullptr ? CStdStr<char>() : poBox->GetWindowText();
}
