#include "FileSystemReplicationDlg.h"

#include <time.h>

#include "DeferredLogger.h"
#include "GridControl.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
constexpr int kQueryLayout = 98;
constexpr long kClose = 105;
constexpr long kCopyLeft = 5321;
constexpr long kDeleteLeft = 5322;
constexpr long kActivateMC1 = 5323;
constexpr long kActivateMC2 = 5324;
constexpr long kCopyRight = 5328;
constexpr long kDeleteRight = 5329;
constexpr long kCopyAllLeft = 5330;
constexpr long kCopyAllRight = 5331;
constexpr unsigned kAnswered = 11;
constexpr unsigned long kRowColour = 0x96f9f9f9ul;
constexpr unsigned long kRed = 0xff0000fful;
constexpr unsigned long kGreen = 0xff00ff00ul;
constexpr unsigned long kGrey = 0xff7f7f7ful;
// Notification codes of the main screen's diagnostics object.
constexpr unsigned kDiagnosticsState = 27;
constexpr unsigned kDiagnosticsMode = 28;
constexpr unsigned kDiagnosticsActivate = 29;

CStdStr<char> Text(int stringID)
{
    CUTF8StringTable* table = GetUTFTable();
    return table != nullptr ? table->LookupMapping(table->m_nLanguage, stringID) : CStdStr<char>();
}

void Log(int module, const char* format, const char* text = "")
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, module, format, text);
}

void CreateQueryBox(CWnd& owner, CQueryMessageBoxDialog& box)
{
    box.CreateWindow(&owner, CRect(10, 10, 400, 150), CStdStr<char>("O.k"), 0);
    owner.AddToMap(&box);
    box.InitialiseFonts();
    box.OnInitDynamicResources();
    box.AddWndDynamicResources(kQueryLayout);
    box.OnInit();
}

void SetLine(CWnd& dialog, long id, const CStdStr<char>& text, unsigned long colour)
{
    auto* box = dynamic_cast<CTextEntryBox*>(dialog.GetDynamicResource(id));
    if (box == nullptr)
        return;
    box->SetWindowText(text);
    box->m_ulTextColour = colour;
    box->m_bUseTextColour = true;
    box->SetTransparent(true);
}
}  // namespace

CWnd* CFileSystemReplicationDlg::s_pDiagnostics = nullptr;

CFileSystemReplicationDlg::CFileSystemReplicationDlg() { SetObjectName("CFileSystemReplicationDlg"); }

// ---- comparison ---------------------------------------------------------------------------------

bool CFileSystemReplicationDlg::CompareFileLists(const std::vector<CFileInfo>& first, const std::vector<CFileInfo>& second,
                                                 TSyncMap& firstMap, TSyncMap& secondMap, TFileList& firstPairs,
                                                 TFileList& secondPairs, bool includeSame)
{
    firstMap.clear();
    secondMap.clear();
    // A name listed twice keeps its later record.
    TSyncMap indexA, indexB;
    for (const CFileInfo& file : first)
        indexA[file.m_strName] = file;
    for (const CFileInfo& file : second)
        indexB[file.m_strName] = file;
    for (auto& entry : indexA)
    {
        CFileInfo& a = entry.second;
        auto other = indexB.find(entry.first);
        if (other == indexB.end())
        {
            a.m_ulStatus = ERS_MISSING;
            firstMap[entry.first] = a;
            continue;
        }
        CFileInfo& b = other->second;
        if (a == b)
        {
            if (includeSame)
            {
                firstMap[entry.first] = a;
                secondMap[entry.first] = b;
            }
            continue;
        }
        const uint32_t state = a.m_ulSize == b.m_ulSize ? ERS_DIFF : ERS_SIZE;
        a.m_ulStatus = state;
        b.m_ulStatus = state;
        firstMap[entry.first] = a;
        secondMap[entry.first] = b;
        firstPairs.Add(a);
        secondPairs.Add(b);
    }
    for (auto& entry : indexB)
        if (indexA.find(entry.first) == indexA.end())
        {
            entry.second.m_ulStatus = ERS_MISSING;
            secondMap[entry.first] = entry.second;
        }
    return firstMap.empty() && secondMap.empty();
}

bool CFileSystemReplicationDlg::GenerateReplicationState(CFilingSystemManager* first, CFilingSystemManager* second,
                                                         TSyncMap& firstMap, TSyncMap& secondMap, TFileList& firstPairs,
                                                         TFileList& secondPairs, bool includeSame)
{
    const std::vector<CFileInfo> a = first != nullptr ? first->GetFiles(0, true) : std::vector<CFileInfo>();
    const std::vector<CFileInfo> b = second != nullptr ? second->GetFiles(0, true) : std::vector<CFileInfo>();
    return CompareFileLists(a, b, firstMap, secondMap, firstPairs, secondPairs, includeSame);
}

const char* CFileSystemReplicationDlg::StateText(int state)
{
    static const char* const texts[] = {"O.k", "Time", "Size", "Diff", "O.k", "Missing"};
    return state >= 0 && state <= 5 ? texts[state] : "";
}

unsigned long CFileSystemReplicationDlg::StateColour(int state)
{
    static const unsigned long colours[] = {0xff525252ul, 0xffff0000ul, 0xffff0000ul, 0xff00ff00ul, 0xff8e8e8eul, 0xff0000fful};
    return state >= 0 && state <= 5 ? colours[state] : 0ul;
}

CStdStr<char> CFileSystemReplicationDlg::SizeText(uint32_t bytes)
{
    CStdStr<char> text;
    text.Format("%.2f", static_cast<double>(static_cast<float>(bytes) / 1024000.0f));
    return text;
}

CStdStr<char> CFileSystemReplicationDlg::DateText(uint32_t seconds)
{
    const time_t when = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&when, &local);
    CStdStr<char> text;
    text.Format("%02d/%02d/%02d %02d:%02d ", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900 - 2000, local.tm_hour,
                local.tm_min);
    text.resize(text.size() - 1);
    return text;
}

CStdStr<char> CFileSystemReplicationDlg::ControllerLabel(int state, const CStdStr<char>& name, unsigned long& colour)
{
    int word = -1;
    colour = kRed;
    switch (state)
    {
    case 1:
        word = 7100;
        colour = kGreen;
        break;
    case 0:
        word = 7101;
        colour = kGrey;
        break;
    case -1:
        word = 7104;
        break;
    default:
        return CStdStr<char>();
    }
    return Text(word) + " (" + name + ")";
}

// ---- controllers --------------------------------------------------------------------------------

int CFileSystemReplicationDlg::IsMCActive(int controller, CStdStr<char>& mode)
{
    long result = -1;
    if (AfxGetMainWindow() == nullptr || s_pDiagnostics == nullptr)
        return -1;
    const long argument = controller;
    s_pDiagnostics->OnNotify(kDiagnosticsState, &argument, &result);
    long temporary = -1;
    s_pDiagnostics->OnNotify(kDiagnosticsMode, nullptr, &temporary);
    if (temporary == 1)
        mode = " (Temporary)";
    else if (temporary == 0)
        mode = " (Permanent)";
    else if (temporary == -1)
        mode = "";
    return static_cast<int>(result);
}

void CFileSystemReplicationDlg::SetMCActive(int controller)
{
    if (AfxGetMainWindow() == nullptr || s_pDiagnostics == nullptr)
        return;
    const long argument = controller;
    s_pDiagnostics->OnNotify(kDiagnosticsActivate, &argument, nullptr);
}

// ---- window -------------------------------------------------------------------------------------

void CFileSystemReplicationDlg::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    CreateQueryBox(*this, m_dlgQuery);
    CreateQueryBox(*this, m_dlgMessage);
}

void CFileSystemReplicationDlg::OnInit()
{
    InitialiseGrid(kLeftList);
    InitialiseGrid(kRightList);
}

void CFileSystemReplicationDlg::InitialiseGrid(int listID)
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(listID));
    if (grid == nullptr)
        return;
    grid->SetMultiSel(true);
    grid->m_nColumns = 8;
    static const struct
    {
        const char* heading;
        int width;
        int align;
    } columns[8] = {{"Name", 140, 0}, {"Status", 55, 1}, {"Size(MB)", 75, 1}, {"Date", 120, 0},
                    {"Type", 40, 2},  {" ", 165, 0},     {" ", 165, 0},        {" ", 165, 0}};
    for (int c = 0; c < 8; ++c)
    {
        grid->SetColumnNameAndWidth(columns[c].heading, columns[c].width, c);
        grid->m_aColumnAlign[c] = columns[c].align;
    }
}

void CFileSystemReplicationDlg::SetVisible(bool visible)
{
    if (visible)
        for (CFilingSystemManager* client : {m_pFilingSystemManager, m_pSecondFilingSystemManager})
            if (client != nullptr)
                client->AddRequest(CFilingSystemManager::RT_ANALYSE_DEVICES, 0, 0, 0, "", "", true, -1, 0, nullptr, nullptr,
                                   nullptr);
    CWnd::SetVisible(visible);
}

bool CFileSystemReplicationDlg::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackgroundImage);
    return CWnd::OnPaint(dc);
}

void CFileSystemReplicationDlg::FillGridWithSyncList(int listID, TSyncMap& files)
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(listID));
    if (grid == nullptr)
        return;
    grid->SaveGridControlState();
    grid->Clear();
    grid->RestoreControlState(false);
    int row = 0;
    for (int state : {ERS_TIME, ERS_SIZE, ERS_DIFF, ERS_MISSING})
        for (auto& entry : files)
        {
            const CFileInfo& file = entry.second;
            if (static_cast<int>(file.m_ulStatus) != state)
                continue;
            grid->AddItem(file.m_strName, 0, kRowColour, 0, 0, -1, -1, 1.0f, -1, false, false, 0xff000000ul, -1);
            grid->SetColumnString(file.m_strName, 0, row);
            grid->SetColumnString(DateText(file.m_ulTime), 3, row);
            grid->SetColumnString(SizeText(file.m_ulSize), 2, row);
            grid->SetColumnString(file.m_ucFileType == CFilingSystemManager::cucFileTypePresets ? "Preset" : "Show", 4, row);
            grid->SetColumnString(file.m_strExtra, 5, row);
            grid->SetItemData2UL(row, file.m_ucFileType);
            grid->SetItemOverrideRowTextColour(row, StateColour(state));
            grid->SetItemLineTextColourOverride(row, true);
            grid->SetColumnString(StateText(state), 1, row);
            ++row;
        }
    grid->InitViewableItems();
    grid->CopySelFromArrayToList();
}

bool CFileSystemReplicationDlg::OnUpdateControlWithGlobalData()
{
    CStdStr<char> mode(" (Temporary)");
    const int state1 = IsMCActive(0, mode);
    const int state2 = IsMCActive(1, mode);
    TSyncMap first, second;
    TFileList firstPairs, secondPairs;
    const bool same = GenerateReplicationState(m_pFilingSystemManager, m_pSecondFilingSystemManager, first, second, firstPairs,
                                               secondPairs, false);
    if (state1 == 1)
    {
        FillGridWithSyncList(kLeftList, first);
        FillGridWithSyncList(kRightList, second);
    }
    else
    {
        FillGridWithSyncList(kRightList, first);
        FillGridWithSyncList(kLeftList, second);
    }
    if (state1 == -1 || state2 == -1)
        SetLine(*this, kStatus, Text(7104) + mode, kRed);
    else if (same)
        SetLine(*this, kStatus, Text(7102) + mode, kGreen);
    else
        SetLine(*this, kStatus, Text(7103) + mode, kRed);
    if (GetDynamicResource(kLeftLabel) != nullptr && GetDynamicResource(kRightLabel) != nullptr)
    {
        unsigned long colour = 0;
        const CStdStr<char> left = ControllerLabel(state1, Text(7105), colour);
        SetLine(*this, kLeftLabel, left, colour);
        const CStdStr<char> right = ControllerLabel(state2, Text(7106), colour);
        SetLine(*this, kRightLabel, right, colour);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

// ---- actions ------------------------------------------------------------------------------------

void CFileSystemReplicationDlg::Ask(int function, const char* line1, const char* line2)
{
    m_dlgQuery.ClearText();
    m_dlgQuery.SetDialogFunction(function);
    m_dlgQuery.SetMessageBoxText(line1, 0);
    m_dlgQuery.SetMessageBoxText(line2, 1);
    m_dlgQuery.CentreDialog();
    m_dlgQuery.DoModal();
    m_dlgQuery.SetFocus(true);
}

void CFileSystemReplicationDlg::OnClickedFileSyncCopyLeft(int)
{
    Ask(0, "Are you sure you want to replicate the selected files?", "");
}

void CFileSystemReplicationDlg::OnClickedFileSyncCopyRight(int)
{
    Ask(1, "Are you sure you want to replicate the selected files?", "");
}

void CFileSystemReplicationDlg::OnClickedFileSyncDeleteLeft(int)
{
    Ask(2, "Are you sure you want to delete the selected files?", "This will be deleted from BOTH MCs");
}

void CFileSystemReplicationDlg::OnClickedFileSyncDeleteRight(int)
{
    Ask(3, "Are you sure you want to delete the files?", "This will be deleted from BOTH MCs");
}

void CFileSystemReplicationDlg::OnClickedFileSyncCopyAllLeft(int) { Ask(4, "Are you sure you want to replicate ALL Files?", ""); }

void CFileSystemReplicationDlg::OnClickedFileSyncCopyAllRight(int) { Ask(5, "Are you sure you want to replicate ALL files?", ""); }

bool CFileSystemReplicationDlg::OnNotifyParent(CWnd* sender, unsigned code, long a, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr)
    {
        switch (sender->GetResourceID())
        {
        case kClose:
            SetVisible(false);
            SetFocus(false);
            break;
        case kCopyLeft: OnClickedFileSyncCopyLeft(0); break;
        case kDeleteLeft: OnClickedFileSyncDeleteLeft(0); break;
        case kCopyRight: OnClickedFileSyncCopyRight(0); break;
        case kDeleteRight: OnClickedFileSyncDeleteRight(0); break;
        case kCopyAllLeft: OnClickedFileSyncCopyAllLeft(0); break;
        case kCopyAllRight: OnClickedFileSyncCopyAllRight(0); break;
        case kActivateMC1: SetMCActive(0); break;
        case kActivateMC2: SetMCActive(1); break;
        default: break;
        }
    }
    else if (code == kAnswered && sender == &m_dlgQuery)
        OnPositiveResponseFromQueryDialog(static_cast<int>(a));
    return true;
}

void CFileSystemReplicationDlg::OnPositiveResponseFromQueryDialog(int function)
{
    CWnd* main = AfxGetMainWindow();
    CStdStr<char> scratch;
    const int state1 = IsMCActive(0, scratch);
    IsMCActive(1, scratch);
    if (main == nullptr || function < 0 || function > 5)
        return;
    CFilingSystemManager* left = state1 == 1 ? m_pFilingSystemManager : m_pSecondFilingSystemManager;
    CFilingSystemManager* right = state1 == 1 ? m_pSecondFilingSystemManager : m_pFilingSystemManager;
    const bool isLeft = function == 0 || function == 2 || function == 4;
    CFilingSystemManager* client = isLeft ? left : right;
    Log(0, client == m_pFilingSystemManager ? "primary Request ****\n" : "secondary Request ****\n");
    const bool replicate = function != 2 && function != 3;
    const bool all = function >= 4;
    RequestFileOperation(isLeft ? kLeftList : kRightList, client, replicate, all);
}

void CFileSystemReplicationDlg::RequestFileOperation(int listID, CFilingSystemManager* client, bool replicate, bool all)
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(listID));
    CArray<CStdStr<char>, CStdStr<char>> names, shows, presets, preferences;
    CArray<unsigned char, unsigned char> types;
    if (grid != nullptr)
        for (int i = 0; i < grid->GetMultiSelSize(); ++i)
        {
            if (!all && !grid->GetMultiSelAt(i))
                continue;
            const CStdStr<char> name = grid->GetColumnString(0, i);
            const unsigned char type = static_cast<unsigned char>(grid->GetItemData2UL(i) & 0xff);
            names.Add(name);
            types.Add(type);
            if (type == CFilingSystemManager::cucFileTypeShow)
                shows.Add(name);
            else if (type == CFilingSystemManager::cucFileTypePresets)
            {
                Log(0, "adding preset for replication");
                presets.Add(name);
            }
            else if (type == CFilingSystemManager::cucFileTypePreferences)
                preferences.Add(name);
        }
    if (client != nullptr)
    {
        if (names.GetSize() == 0)
        {
            m_dlgMessage.RemoveCancelButton(true);
            m_dlgMessage.ClearText();
            m_dlgMessage.SetMessageBoxText("There is nothing selected.", 0);
            m_dlgMessage.CentreDialog();
            m_dlgMessage.DoModal();
            m_dlgMessage.SetFocus(true);
            return;
        }
        if (replicate)
        {
            for (int i = 0; i < names.GetSize(); ++i)
                Log(0, "replicate file %s \n", names[i].c_str());
            client->AddRequest(CFilingSystemManager::RT_REPLICATE, 0, 0, 0, "", "", true, -1, 0, &shows, &presets, &preferences);
        }
        else
            for (int i = 0; i < names.GetSize(); ++i)
                client->AddRequest(CFilingSystemManager::RT_DELETE_FILE, types[i], 0, 0, names[i], "", true, -1, 0, nullptr,
                                   nullptr, nullptr);
    }
    if (grid != nullptr)
        for (int i = 0; i < grid->GetMultiSelSize(); ++i)
            grid->SetMultiSelAt(i, false);
}
