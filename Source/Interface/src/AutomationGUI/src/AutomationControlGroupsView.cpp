#include "AutomationControlGroupsView.h"

#include <cstring>
#include <string>
#include <vector>

#include "AutomationEditorLayouts.h"
#include "BMAContainer.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "ParameterAddressing.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
    void Log(char const* pszFormat, char const* pszFirst = "", char const* pszSecond = "")
    {
        if (CDeferredLogger* poLogger = GetLogger())
            poLogger->LogMessage(1, CDeferredLogger::enGeneral, pszFormat, pszFirst, pszSecond);
    }

    char const* const g_pszDuplicateName = "This Control Group Name Already Exists";
    char const* const g_pszNeedsCharacter = "The Control Group Name needs one character or number.";
    char const* const g_pszNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

    // The eight section lists with their select buttons (all, invert, none).
    struct SSection
    {
        long lList;
        long lAll, lInvert, lNone;
    };
    constexpr SSection g_aoSections[] = {
        {CAutomationControlGroupsView::g_lMicInputList, 18001, 18002, 18003},
        {CAutomationControlGroupsView::g_lAuxReturnList, 18010, 18011, 18012},
        {CAutomationControlGroupsView::g_lSubMixList, 18004, 18005, 18006},
        {CAutomationControlGroupsView::g_lMainOutList, 18016, 18017, 18018},
        {CAutomationControlGroupsView::g_lMastersList, 18022, 18023, 18024},
        {CAutomationControlGroupsView::g_lGEQList, 18007, 18008, 18009},
        {CAutomationControlGroupsView::g_lFXList, 18013, 18014, 18015},
        {CAutomationControlGroupsView::g_lVCAList, 18019, 18020, 18021},
    };
    // The order in which marked section rows become keys.
    constexpr long g_alKeyOrder[] = {CAutomationControlGroupsView::g_lMicInputList, CAutomationControlGroupsView::g_lAuxReturnList,
                                     CAutomationControlGroupsView::g_lMainOutList,  CAutomationControlGroupsView::g_lSubMixList,
                                     CAutomationControlGroupsView::g_lMastersList,  CAutomationControlGroupsView::g_lGEQList,
                                     CAutomationControlGroupsView::g_lFXList,       CAutomationControlGroupsView::g_lVCAList};

    constexpr int g_nMasters = 3;
    constexpr int g_nGEQs = 36;

    enum EMarks
    {
        EMARKS_ALL,
        EMARKS_NONE,
        EMARKS_INVERT
    };

    bool HasNameCharacter(CStdStr<char> const& roName)
    {
        return roName.find_first_of(g_pszNameCharacters) != std::string::npos;
    }

    // The rows of a list that are marked.
    std::vector<int> Marked(CListBox& roList)
    {
        std::vector<int> oRows;
        for (int i = 0; i < roList.GetMultiSelSize(); ++i)
            if (roList.GetMultiSelAt(i))
                oRows.push_back(i);
        return oRows;
    }

    void Remark(CListBox& roList, std::vector<int> const& roRows)
    {
        for (int nRow : roRows)
            if (nRow < roList.GetCount())
                roList.SetMultiSelAt(nRow, true);
    }

    // A 13-byte console string up to its first zero byte, never past its 13 bytes.
    std::string ConsoleText(ZevGConsoleString const& roString)
    {
        return std::string(roString.m_szString, strnlen(roString.m_szString, sizeof roString.m_szString));
    }

    IDirectFBFont* ListFont()
    {
        CUTF8StringTable* poTable = GetUTFTable();
        return poTable == nullptr ? nullptr : poTable->LookupFont(poTable->m_nLanguage, 1);
    }
}

CAutomationControlGroupsView::CAutomationControlGroupsView() : m_pAutomationManager(nullptr)
{
    SetObjectName("CAutomationControlGroupsView");
}

CAutomationControlGroupsView::~CAutomationControlGroupsView() = default;

CListBox* CAutomationControlGroupsView::List(long lID) const
{
    return dynamic_cast<CListBox*>(GetDynamicResource(lID));
}

bool CAutomationControlGroupsView::IsShowLoaded()
{
    if (m_pAutomationManager == nullptr)
        return false;
    CStdStr<char> const strShow = m_pAutomationManager->GetCurrentShowFile();
    return !strShow.empty() && strShow != g_strDefaultNoShowLoaded;
}

void CAutomationControlGroupsView::CopyTables(TControlGroupInclusions& rhmMembers, TControlGroupNames& rmNames)
{
    rhmMembers = TControlGroupInclusions(100);
    rmNames.clear();
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->GetControlGroups(rhmMembers, rmNames);
}

CStdStr<char> CAutomationControlGroupsView::ChannelText(int nPathType, int nPath)
{
    ZevGConsoleString oPrefix{};
    ZevGConsoleString oName{};
    if (m_cbaConsoleData != nullptr)
    {
        m_cbaConsoleData->GetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(nPathType), nPath, 0, oPrefix);
        m_cbaConsoleData->GetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(nPathType), nPath, 1, oName);
    }
    return CStdStr<char>(ConsoleText(oPrefix) + " " + ConsoleText(oName));
}

void CAutomationControlGroupsView::SendRequest(CAutomationManager::REQUEST_TYPE eType, TControlGroupInclusions* phmMembers, TControlGroupNames* pmNames)
{
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->AddRequest(eType, 0, 0, "", "", 0, 0, "", 0, -1, true, nullptr, 0, nullptr, nullptr, nullptr, phmMembers, pmNames);
}

// ---- window --------------------------------------------------------------------------------------

void CAutomationControlGroupsView::OnInitDynamicResources()
{
    AppendAutomationEditorLayout(*GetGlobalResourceList(), g_nLayoutID);
}

void CAutomationControlGroupsView::OnPostCreate()
{
    AddWndDynamicResources(g_nLayoutID);
    for (CDialog* poDialog : {static_cast<CDialog*>(&m_dlgQuery), static_cast<CDialog*>(&m_dlgEditString)})
    {
        poDialog->CreateWindow(this, CRect(10, 10, 400, 150), "O.k", 0);
        AddToMap(poDialog);
        poDialog->InitialiseFonts();
        poDialog->OnInitDynamicResources();
        // Each adds the controls of its own layout (98, 99).
        poDialog->OnPostCreate();
        poDialog->OnInit();
    }
}

void CAutomationControlGroupsView::OnInit()
{
    if (auto* poName = dynamic_cast<CTextBox*>(GetDynamicResource(g_lNameBox)))
    {
        poName->SetReadOnly(true);
        poName->m_nMaxChars = 255;
        poName->SetWindowText("");
        poName->m_ulTextColour = g_ulNameColour;
        poName->m_bUseTextColour = true;
        if (CUTF8StringTable* poTable = GetUTFTable())
            poName->SetFont(poTable->LookupFont(poTable->m_nLanguage, 12, true, false));
        poName->m_bDrawBackGround = false;
    }
    CListBox* const poGroups = List(g_lGroupList);
    CListBox* const poMembers = List(g_lMemberList);
    CListBox* const poHidden = List(g_lHiddenList);
    long const alSections[] = {g_lMicInputList, g_lAuxReturnList, g_lSubMixList, g_lMainOutList, g_lMastersList, g_lVCAList};
    bool bAll = poGroups != nullptr && poMembers != nullptr && poHidden != nullptr;
    for (long lID : alSections)
        bAll = bAll && List(lID) != nullptr;
    if (!bAll)
        return;
    poMembers->SetMultiSel(true);
    poMembers->SetFont(ListFont());
    poMembers->SetVisible(true);
    poGroups->SetMultiSel(false);
    poGroups->SetFont(ListFont());
    poHidden->SetVisible(false);
    for (long lID : alSections)
    {
        List(lID)->SetMultiSel(true);
        List(lID)->SetFont(ListFont());
    }
    poHidden->SetMultiSel(true);
    poHidden->SetFont(ListFont());
}

void CAutomationControlGroupsView::SetVisible(bool bVisible)
{
    // Each showing asks the console for its current groups.
    if (bVisible && m_pAutomationManager != nullptr)
        SendRequest(CAutomationManager::RT_LIST_CONTROL_GROUPS_REQUEST, nullptr, nullptr);
    CWnd::SetVisible(bVisible);
}

void CAutomationControlGroupsView::SetNameBoxText(CStdStr<char> const& roText)
{
    if (CWnd* poName = GetDynamicResource(g_lNameBox))
        poName->SetWindowText(roText);
}

unsigned long CAutomationControlGroupsView::RefillGroupList(TControlGroupNames const& roNames)
{
    CListBox* const poGroups = List(g_lGroupList);
    if (poGroups == nullptr)
        return 0;
    int nIndex = poGroups->GetCurrentSel();
    poGroups->Clear();
    for (auto const& roGroup : roNames)
        poGroups->AddItem(roGroup.second, static_cast<int>(roGroup.first), g_ulItemColour);
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex < poGroups->GetCount())
    {
        poGroups->SetSel(nIndex);
        return static_cast<unsigned long>(poGroups->GetItemData(nIndex));
    }
    poGroups->SetSel(-1);
    return 0;
}

unsigned long CAutomationControlGroupsView::SelectedGroupID(bool bNoneIsFirst)
{
    CListBox* const poGroups = List(g_lGroupList);
    if (poGroups == nullptr)
        return 0;
    int nIndex = poGroups->GetCurrentSel();
    if (nIndex < 0 && bNoneIsFirst)
        nIndex = 0;
    if (nIndex < 0 || nIndex >= poGroups->GetCount())
        return 0;
    return static_cast<unsigned long>(poGroups->GetItemData(nIndex));
}

bool CAutomationControlGroupsView::OnUpdateControlWithGlobalData()
{
    TControlGroupInclusions hmMembers;
    TControlGroupNames mNames;
    CopyTables(hmMembers, mNames);

    unsigned long const ulGroup = RefillGroupList(mNames);
    CListBox* const poGroups = List(g_lGroupList);
    CWnd* const poName = GetDynamicResource(g_lNameBox);
    if (poName != nullptr && poGroups != nullptr)
    {
        if (mNames.empty())
            poName->SetWindowText("");
        else if (!poName->GotFocus())
            poName->SetWindowText(poGroups->GetListSelString(poGroups->GetCurrentSel()));
    }
    if (m_pAutomationManager == nullptr)
        return CWnd::OnUpdateControlWithGlobalData();

    if (CListBox* poMembers = List(g_lMemberList))
    {
        std::vector<int> const oMarked = Marked(*poMembers);
        if (CListBox* poHidden = List(g_lHiddenList))
            poHidden->Clear();
        poMembers->Clear();
        auto const oRange = hmMembers.equal_range(ulGroup);
        if (oRange.first != oRange.second)
        {
            CGlobalData const& roData = CGlobalDataSingleton::Instance();
            struct
            {
                int nPathType, nCount;
            } const aoOrder[] = {{enVirtualMicInputs, roData.GetSystemRuntimeInputs()}, {enVirtualAuxReturns, roData.GetSystemRuntimeAuxReturns()},
                                 {enVirtualMainOuts, roData.GetSystemRuntimeMatrix()},  {enVirtualMasters, g_nMasters},
                                 {enVirtualSubMixes, roData.GetSystemRuntimeAuxSends()}, {enVirtualVCAGroups, roData.GetSystemRuntimeVCA()}};
            for (auto const& roSection : aoOrder)
                for (int nPath = 0; nPath < roSection.nCount; ++nPath)
                {
                    int const nKey = MemberKey(roSection.nPathType, nPath);
                    for (auto it = oRange.first; it != oRange.second; ++it)
                        if (it->second == nKey)
                        {
                            poMembers->AddItem(ChannelText(roSection.nPathType, nPath), nKey, g_ulItemColour);
                            break;
                        }
                }
        }
        Remark(*poMembers, oMarked);
    }

    if (!IsShowLoaded())
    {
        if (poGroups != nullptr)
            poGroups->Clear();
        if (CListBox* poMembers = List(g_lMemberList))
            poMembers->Clear();
        SetNameBoxText("");
    }

    AddMicInputs(List(g_lMicInputList), true);
    AddAuxReturns(List(g_lAuxReturnList), true);
    AddMainOuts(List(g_lMainOutList), true);
    AddSubMixes(List(g_lSubMixList), true);
    AddMasters(List(g_lMastersList), true);
    AddGEQs(List(g_lGEQList), true);
    AddFX(List(g_lFXList), true);
    AddVCAs(List(g_lVCAList), true);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAutomationControlGroupsView::OnPaint(CDC* poDC)
{
    DrawBackGround(poDC, g_nBackgroundImage);
    DrawPageString(poDC, g_nTitleString);
    bool const bResult = CWnd::OnPaint(poDC);
    if (!IsShowLoaded())
    {
        CWnd* const poName = GetDynamicResource(g_lNameBox);
        if (poName != nullptr && !poName->GotFocus())
            poName->SetWindowText("");
        DrawBackGround(poDC, g_nNoShowImage);
    }
    return bResult;
}

bool CAutomationControlGroupsView::OnNotifyParent(CWnd* poChild, unsigned uiCode, long, long, long, long)
{
    if (poChild == nullptr)
        return true;
    if (uiCode == 11)
    {
        if (poChild == &m_dlgEditString)
            OnPositiveResponseFromFilingNewDialog(0);
        return true;
    }
    long const lID = poChild->GetResourceID();
    if (uiCode == enNotifyRelease)
    {
        if (lID == g_lNewButton)
            OnClickedCreateNewControlGroup(0);
        else if (lID == g_lDeleteButton)
            OnClickedDeleteControlGroup(0);
        else if (lID == g_lRenameButton)
            OnClickedRenameControlGroup(0);
        return true;
    }
    if (uiCode != enNotifyPress)
        return true;
    if (lID == g_lAddMembersButton)
        OnClickedAddGroupMembers(CPoint(0, 0));
    else if (lID == g_lRemoveMembersButton)
        OnClickedRemoveGroupMembers(CPoint(0, 0));
    else if (lID == g_lSelectAllMembersButton)
        ClickedSelectAll(static_cast<int>(g_lMemberList));
    else if (lID == g_lSelectNoMembersButton)
        OnClickedSelectNone(static_cast<int>(g_lMemberList));
    else
        for (SSection const& roSection : g_aoSections)
        {
            if (lID == roSection.lAll)
                ClickedSelectAll(static_cast<int>(roSection.lList));
            else if (lID == roSection.lInvert)
                OnClickedSelectInvert(static_cast<int>(roSection.lList));
            else if (lID == roSection.lNone)
                OnClickedSelectNone(static_cast<int>(roSection.lList));
        }
    return true;
}

// ---- marks ---------------------------------------------------------------------------------------

void CAutomationControlGroupsView::SetMarks(CListBox* poList, int nHow)
{
    if (poList == nullptr)
        return;
    for (int i = 0; i < poList->GetCount(); ++i)
        poList->SetMultiSelAt(i, nHow == EMARKS_ALL ? true : nHow == EMARKS_NONE ? false : !poList->GetMultiSelAt(i));
}

int CAutomationControlGroupsView::ClickedSelectAll(int nList)
{
    CListBox* const poList = List(nList);
    SetMarks(poList, EMARKS_ALL);
    return poList == nullptr ? 0 : poList->GetCount();
}

int CAutomationControlGroupsView::OnClickedSelectNone(int nList)
{
    CListBox* const poList = List(nList);
    SetMarks(poList, EMARKS_NONE);
    return poList == nullptr ? 0 : poList->GetCount();
}

void CAutomationControlGroupsView::OnClickedSelectInvert(int nList)
{
    SetMarks(List(nList), EMARKS_INVERT);
}

void CAutomationControlGroupsView::RemoveSelections(int nList)
{
    SetMarks(List(nList), EMARKS_NONE);
}

bool CAutomationControlGroupsView::IsInList(int, int nKey)
{
    CListBox* const poMembers = List(g_lMemberList);
    if (poMembers == nullptr)
        return false;
    for (int i = 0; i < poMembers->GetCount(); ++i)
        if (poMembers->GetItemData(i) == nKey)
            return true;
    return false;
}

void CAutomationControlGroupsView::GenKeyList(int nList, CArray<int, int>& raKeys, int)
{
    CListBox* const poList = List(nList);
    if (poList == nullptr)
        return;
    for (int i = 0; i < poList->GetCount(); ++i)
        if (poList->GetMultiSelAt(i))
            raKeys.Add(poList->GetItemData(i));
}

// ---- sections ------------------------------------------------------------------------------------

void CAutomationControlGroupsView::FillSection(CListBox* poList, bool bKeepMarks, int nPathType, int nCount)
{
    if (poList == nullptr)
        return;
    std::vector<int> const oMarked = Marked(*poList);
    poList->Clear();
    for (int nPath = 0; nPath < nCount; ++nPath)
    {
        int const nKey = MemberKey(nPathType, nPath);
        // A member of the selected group is listed among the members only.
        if (IsInList(0, nKey))
            continue;
        poList->AddItem(ChannelText(nPathType, nPath), nKey, g_ulItemColour);
    }
    if (bKeepMarks)
        Remark(*poList, oMarked);
}

void CAutomationControlGroupsView::AddMicInputs(CListBox* poList, bool bKeepMarks)
{
    FillSection(poList, bKeepMarks, enVirtualMicInputs, CGlobalDataSingleton::Instance().GetSystemRuntimeInputs());
}
void CAutomationControlGroupsView::AddAuxReturns(CListBox* poList, bool bKeepMarks)
{
    FillSection(poList, bKeepMarks, enVirtualAuxReturns, CGlobalDataSingleton::Instance().GetSystemRuntimeAuxReturns());
}
void CAutomationControlGroupsView::AddSubMixes(CListBox* poList, bool bKeepMarks)
{
    FillSection(poList, bKeepMarks, enVirtualSubMixes, CGlobalDataSingleton::Instance().GetSystemRuntimeAuxSends());
}
void CAutomationControlGroupsView::AddMainOuts(CListBox* poList, bool bKeepMarks)
{
    FillSection(poList, bKeepMarks, enVirtualMainOuts, CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix());
}
void CAutomationControlGroupsView::AddMasters(CListBox* poList, bool bKeepMarks) { FillSection(poList, bKeepMarks, enVirtualMasters, g_nMasters); }
void CAutomationControlGroupsView::AddGEQs(CListBox* poList, bool bKeepMarks) { FillSection(poList, bKeepMarks, enVirtualGEQPool, g_nGEQs); }
void CAutomationControlGroupsView::AddFX(CListBox* poList, bool bKeepMarks)
{
    FillSection(poList, bKeepMarks, enVirtualInternalFX, CGlobalDataSingleton::Instance().GetSystemRuntimeFX());
}
void CAutomationControlGroupsView::AddVCAs(CListBox* poList, bool bKeepMarks)
{
    FillSection(poList, bKeepMarks, enVirtualVCAGroups, CGlobalDataSingleton::Instance().GetSystemRuntimeVCA());
}

// ---- membership ----------------------------------------------------------------------------------

void CAutomationControlGroupsView::HandleListChangesInclusion(TControlGroupInclusions& rhmMembers, TControlGroupNames&, int nPathType, int nPath,
                                                              bool bInclude)
{
    if (List(g_lGroupList) == nullptr)
        return;
    unsigned long const ulGroup = SelectedGroupID(true);
    int const nKey = MemberKey(nPathType, nPath);
    auto oRange = rhmMembers.equal_range(ulGroup);
    auto itFound = oRange.second;
    for (auto it = oRange.first; it != oRange.second; ++it)
        if ((it->second & 0xFFFF) == (nPathType & 0xFFFF) && (static_cast<unsigned>(it->second) >> 16) == static_cast<unsigned>(nPath))
        {
            itFound = it;
            break;
        }
    if (itFound != oRange.second && !bInclude)
        rhmMembers.erase(itFound);
    else if (itFound == oRange.second && bInclude)
        rhmMembers.insert({ulGroup, nKey});
    // Only the group's own entries stay.
    for (auto it = rhmMembers.begin(); it != rhmMembers.end();)
        it = it->first == ulGroup ? std::next(it) : rhmMembers.erase(it);
}

void CAutomationControlGroupsView::HandleBulkListByKeyList(int nMode, CArray<int, int> aKeys)
{
    TControlGroupInclusions hmCopied;
    TControlGroupNames mCopiedNames;
    CopyTables(hmCopied, mCopiedNames);
    CListBox* const poGroups = List(g_lGroupList);
    if (poGroups == nullptr || poGroups->GetCurrentSel() == -1)
        return;
    unsigned long const ulGroup = SelectedGroupID(false);
    TControlGroupNames mNames;
    if (CWnd* poName = GetDynamicResource(g_lNameBox))
        mNames[ulGroup] = poName->GetWindowText();
    TControlGroupInclusions hmMembers(100);
    auto const oRange = hmCopied.equal_range(ulGroup);
    for (auto it = oRange.first; it != oRange.second; ++it)
        hmMembers.insert(*it);
    for (int i = 0; i < aKeys.GetSize(); ++i)
    {
        int const nPathType = aKeys[i] & 0xFFFF;
        int const nPath = static_cast<int>(static_cast<unsigned>(aKeys[i]) >> 16);
        if (nMode == 1)
        {
            if (CDeferredLogger* poLogger = GetLogger())
                poLogger->LogMessage(1, CDeferredLogger::enGeneral, " adding pt  %d and path %d ", nPathType, nPath);
            HandleListChangesInclusion(hmMembers, mNames, nPathType, nPath, true);
        }
        else if (nMode == 2)
            HandleListChangesInclusion(hmMembers, mNames, nPathType, nPath, false);
    }
    SendRequest(CAutomationManager::RT_UPDATE_CONTROL_GROUPS_REQUEST, &hmMembers, &mNames);
}

void CAutomationControlGroupsView::OnClickedAddGroupMembers(CPoint const&)
{
    if (!IsShowLoaded())
        return;
    CArray<int, int> aKeys;
    for (long lID : g_alKeyOrder)
        GenKeyList(static_cast<int>(lID), aKeys, 0);
    HandleBulkListByKeyList(1, aKeys);
    RemoveSelections(static_cast<int>(g_lMemberList));
    for (long lID : g_alKeyOrder)
        RemoveSelections(static_cast<int>(lID));
}

void CAutomationControlGroupsView::OnClickedRemoveGroupMembers(CPoint const&)
{
    if (!IsShowLoaded())
        return;
    CArray<int, int> aKeys;
    GenKeyList(static_cast<int>(g_lMemberList), aKeys, 0);
    HandleBulkListByKeyList(2, aKeys);
    RemoveSelections(static_cast<int>(g_lMemberList));
    for (long lID : g_alKeyOrder)
        RemoveSelections(static_cast<int>(lID));
}

// ---- groups --------------------------------------------------------------------------------------

void CAutomationControlGroupsView::OpenNameDialog(int nFunction, CStdStr<char> const& roLabel, CStdStr<char> const& roText)
{
    m_dlgEditString.SetDialogFunction(nFunction);
    m_dlgEditString.SetLabel(roLabel);
    m_dlgEditString.CentreDialog();
    m_dlgEditString.DoModal();
    m_dlgEditString.SetFocus(true);
    // The entry box gets the input focus with this text. The dialog's show-name proposal is not
    // asked for: it would overwrite the group name.
    m_dlgEditString.SetMessageBoxText(roText);
    m_dlgEditString.m_bTwoBoxes = false;
    m_dlgEditString.SetHasOverwrite(false);
    m_dlgEditString.m_bValidate = true;
}

void CAutomationControlGroupsView::OnClickedCreateNewControlGroup(int)
{
    OpenNameDialog(0, "Enter new control group name:", "New Control Group Name");
}

void CAutomationControlGroupsView::OnClickedRenameControlGroup(int)
{
    TControlGroupInclusions hmMembers;
    TControlGroupNames mNames;
    CopyTables(hmMembers, mNames);
    CStdStr<char> strText = m_dlgEditString.GetMessageBoxText(false);
    if (CListBox* poGroups = List(g_lGroupList))
    {
        int nIndex = poGroups->GetCurrentSel();
        poGroups->Clear();
        for (auto const& roGroup : mNames)
            poGroups->AddItem(roGroup.second, static_cast<int>(roGroup.first), g_ulItemColour);
        if (nIndex < 0)
            nIndex = 0;
        if (nIndex < poGroups->GetCount())
        {
            poGroups->SetSel(nIndex);
            strText = poGroups->GetListSelString(nIndex);
        }
    }
    OpenNameDialog(1, "Rename control group as:", strText);
}

void CAutomationControlGroupsView::OnClickedDeleteControlGroup(int)
{
    CListBox* const poGroups = List(g_lGroupList);
    if (!IsShowLoaded() || poGroups == nullptr || poGroups->GetCurrentSel() == -1)
        return;
    // Deleting asks nothing.
    TControlGroupInclusions hmMembers(100);
    TControlGroupNames mNames;
    mNames[SelectedGroupID(false)] = poGroups->GetListSelString(poGroups->GetCurrentSel());
    SendRequest(CAutomationManager::RT_REMOVE_CONTROL_GROUPS_REQUEST, &hmMembers, &mNames);
}

void CAutomationControlGroupsView::ShowMessage(char const* pszText)
{
    m_dlgQuery.SetDialogFunction(0);
    m_dlgQuery.ClearText();
    m_dlgQuery.SetMessageBoxText(pszText, 0);
    m_dlgQuery.RemoveCancelButton(true);
    m_dlgQuery.CentreDialog();
    m_dlgQuery.DoModal();
    m_dlgQuery.SetFocus(true);
}

void CAutomationControlGroupsView::OnPositiveResponseFromFilingNewDialog(int)
{
    int const nFunction = m_dlgEditString.GetDialogFunction();
    CStdStr<char> const strName = m_dlgEditString.GetMessageBoxText(false);
    if (nFunction == 0)
    {
        if (!IsShowLoaded() || m_pAutomationManager == nullptr)
            return;
        TControlGroupInclusions hmMembers(100);
        TControlGroupNames mNames;
        mNames[g_ulNewGroupID] = strName;
        TControlGroupInclusions hmCopied;
        TControlGroupNames mCopied;
        CopyTables(hmCopied, mCopied);
        for (auto const& roGroup : mCopied)
        {
            Log("new %s cf %s", strName.c_str(), roGroup.second.c_str());
            if (strName == roGroup.second)
                return ShowMessage(g_pszDuplicateName);
            if (!HasNameCharacter(strName))
                return ShowMessage(g_pszNeedsCharacter);
        }
        // Without any group to compare with, the name still needs a letter or digit.
        if (!HasNameCharacter(strName))
            return ShowMessage(g_pszNeedsCharacter);
        SendRequest(CAutomationManager::RT_ADD_CONTROL_GROUPS_REQUEST, &hmMembers, &mNames);
    }
    else if (nFunction == 1)
    {
        CListBox* const poGroups = List(g_lGroupList);
        if (poGroups == nullptr)
            return;
        int nIndex = poGroups->GetCurrentSel();
        if (nIndex < 0)
            nIndex = 0;
        if (nIndex >= poGroups->GetCount())
            return;
        poGroups->SetSel(nIndex);
        if (GetDynamicResource(g_lNameBox) == nullptr || poGroups->GetCurrentSel() == -1)
            return;
        unsigned long const ulGroup = SelectedGroupID(false);
        TControlGroupInclusions hmCopied;
        TControlGroupNames mCopied;
        CopyTables(hmCopied, mCopied);
        TControlGroupInclusions hmMembers(100);
        auto const oRange = hmCopied.equal_range(ulGroup);
        for (auto it = oRange.first; it != oRange.second; ++it)
            hmMembers.insert(*it);
        TControlGroupNames mNames;
        mNames[ulGroup] = strName;
        CopyTables(hmCopied, mCopied);
        for (auto const& roGroup : mCopied)
        {
            Log("new %s cf %s", strName.c_str(), roGroup.second.c_str());
            if (roGroup.first != ulGroup && strName == roGroup.second)
                return ShowMessage(g_pszDuplicateName);
        }
        Log("Clicked group rename");
        SendRequest(CAutomationManager::RT_UPDATE_CONTROL_GROUPS_REQUEST, &hmMembers, &mNames);
    }
}
