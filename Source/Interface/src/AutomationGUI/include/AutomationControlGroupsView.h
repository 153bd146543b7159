#pragma once
// The control area groups page (layout 526): the named sets of console channels that the show
// automation uses as crossfade scopes. The groups live in the console's show; the page reads the
// automation client's copy on every update pass, rebuilds its lists from it, and turns every edit
// (new, rename, delete, add or remove members) into one request to the client. What it shows
// changes when the console has answered and the client's cache follows.
//
// A channel is named by its member key, (path << 16) | path type, the path being the zero-based
// channel index in its section; the section lists and the member list carry it as item data.
//
// GUI thread only. The main screen creates the page, runs InitialiseFonts, OnInitDynamicResources,
// OnPostCreate and OnInit, and hands it its automation client (SetAutomationManager).
#include "Array.h"
#include "AutomationManager.h"
#include "EditStringDialog.h"
#include "QueryDialogs.h"
#include "StdStr.h"
#include "Wnd.h"

class CListBox;

class CAutomationControlGroupsView : public CWnd
{
public:
    static constexpr int g_nLayoutID = 526;
    static constexpr long g_lGroupList = 15560;
    static constexpr long g_lMicInputList = 15561;
    static constexpr long g_lAuxReturnList = 15562;
    static constexpr long g_lSubMixList = 15563;
    static constexpr long g_lMainOutList = 15564;
    static constexpr long g_lMastersList = 15565;
    static constexpr long g_lGEQList = 15566;
    static constexpr long g_lFXList = 15567;
    static constexpr long g_lVCAList = 15568;
    static constexpr long g_lHiddenList = 15569;
    static constexpr long g_lMemberList = 15570;
    static constexpr long g_lNameBox = 7955;
    static constexpr long g_lNewButton = 102300;
    static constexpr long g_lDeleteButton = 102301;
    static constexpr long g_lRenameButton = 102302;
    static constexpr long g_lAddMembersButton = 102303;
    static constexpr long g_lRemoveMembersButton = 102304;
    static constexpr long g_lSelectAllMembersButton = 102305;
    static constexpr long g_lSelectNoMembersButton = 102306;
    static constexpr unsigned long g_ulItemColour = 0x96000000ul;
    static constexpr unsigned long g_ulNameColour = 0xFFA47C62ul;
    // The id every new group is proposed with; the console gives it its own.
    static constexpr unsigned long g_ulNewGroupID = 99;
    static constexpr int g_nBackgroundImage = 1441;
    static constexpr int g_nNoShowImage = 1442;
    static constexpr int g_nTitleString = 1041;

    static int MemberKey(int nPathType, int nPath) { return static_cast<int>((static_cast<unsigned>(nPath) << 16) | (static_cast<unsigned>(nPathType) & 0xFFFFu)); }

    CAutomationControlGroupsView();
    ~CAutomationControlGroupsView() override;

    // The main screen's automation client; null until the service clients exist.
    void SetAutomationManager(CAutomationManager* poClient) { m_pAutomationManager = poClient; }
    CAutomationManager* m_pAutomationManager;

    // Selection buttons; each returns the list's row count (0 without the list).
    int ClickedSelectAll(int nList);
    int OnClickedSelectNone(int nList);
    void OnClickedSelectInvert(int nList);
    void RemoveSelections(int nList);
    bool IsInList(int, int nKey);
    void GenKeyList(int nList, CArray<int, int>& raKeys, int);
    void HandleBulkListByKeyList(int nMode, CArray<int, int> aKeys);
    void HandleListChangesInclusion(TControlGroupInclusions& rhmMembers, TControlGroupNames& rmNames, int nPathType, int nPath, bool bInclude);

    // Section fillers: a null list does nothing; with bKeepMarks the marked rows stay marked.
    void AddMicInputs(CListBox* poList, bool bKeepMarks);
    void AddAuxReturns(CListBox* poList, bool bKeepMarks);
    void AddSubMixes(CListBox* poList, bool bKeepMarks);
    void AddMainOuts(CListBox* poList, bool bKeepMarks);
    void AddMasters(CListBox* poList, bool bKeepMarks);
    void AddGEQs(CListBox* poList, bool bKeepMarks);
    void AddFX(CListBox* poList, bool bKeepMarks);
    void AddVCAs(CListBox* poList, bool bKeepMarks);

    void OnClickedAddGroupMembers(CPoint const&);
    void OnClickedRemoveGroupMembers(CPoint const&);
    void OnClickedCreateNewControlGroup(int);
    void OnClickedRenameControlGroup(int);
    void OnClickedDeleteControlGroup(int);
    void OnPositiveResponseFromFilingNewDialog(int);

    // The text of a channel's list item: its name prefix and name (each a 13-byte console string,
    // read up to its first zero byte), joined by one blank.
    static CStdStr<char> ChannelText(int nPathType, int nPath);
    bool IsShowLoaded();
    CEditStringDialog& GetEditStringDialog() { return m_dlgEditString; }
    CQueryMessageBoxDialog& GetQueryBox() { return m_dlgQuery; }

    // Window operations.
    void SetVisible(bool bVisible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* poDC) override;
    bool OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override;
    bool OnUpdateControlWithGlobalData() override;

private:
    CListBox* List(long lID) const;
    void CopyTables(TControlGroupInclusions& rhmMembers, TControlGroupNames& rmNames);
    // Rebuilds the group list keeping the selection by row (none becomes row 0); the selected
    // group's id, 0 when there is no such row.
    unsigned long RefillGroupList(TControlGroupNames const& roNames);
    unsigned long SelectedGroupID(bool bNoneIsFirst);
    void FillSection(CListBox* poList, bool bKeepMarks, int nPathType, int nCount);
    void SetMarks(CListBox* poList, int nHow);
    void ShowMessage(char const* pszText);
    void OpenNameDialog(int nFunction, CStdStr<char> const& roLabel, CStdStr<char> const& roText);
    void SendRequest(CAutomationManager::REQUEST_TYPE eType, TControlGroupInclusions* phmMembers, TControlGroupNames* pmNames);
    void SetNameBoxText(CStdStr<char> const& roText);

    CQueryMessageBoxDialog m_dlgQuery;
    CEditStringDialog m_dlgEditString;
};
