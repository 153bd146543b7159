#pragma once
// The file system replication dialog: the show, preferences and preset files of the two
// controllers' own storage (MC1 left, MC2 right) that are not the same on both, each marked with
// why ("Missing", "Size", "Diff"); which controller is active and whether the two are in step; and
// buttons that replicate the selected (or all) files of one side to the other, or delete them,
// after a question.
//
// Each controller is reached through its own filing client. The first client is taken as the
// active controller's; while MC1 is known to be active its files fill the left list, otherwise the
// right one. The editor has one client only: the other side is empty and every action aimed at it
// only clears its selection. Everything runs on the GUI thread; the clients are read through their
// copying getters and their requests are queued.

#include <map>

#include "Array.h"
#include "Dialog.h"
#include "FilingSystemManager.h"
#include "QueryDialogs.h"
#include "StdStr.h"

class CFileSystemReplicationDlg : public CDialog
{
public:
    // Why a file is listed (CFileInfo::m_ulStatus of the comparison's copies).
    enum EReplicationState
    {
        ERS_SAME = 0,
        ERS_TIME = 1,
        ERS_SIZE = 2,
        ERS_DIFF = 3,
        ERS_OK = 4,
        ERS_MISSING = 5
    };
    typedef std::map<CStdStr<char>, CFileInfo> TSyncMap;
    typedef CArray<CFileInfo, CFileInfo> TFileList;

    static constexpr int kLayoutParent = 279;
    static constexpr long kLeftList = 5319;
    static constexpr long kRightList = 5320;
    static constexpr long kLeftLabel = 5325;
    static constexpr long kRightLabel = 5326;
    static constexpr long kStatus = 5327;
    static constexpr int kBackgroundImage = 5943;

    CFileSystemReplicationDlg();
    ~CFileSystemReplicationDlg() override = default;

    // Compares the detailed device-0 lists of the two clients (a null client lists nothing). Both
    // maps are emptied and filled with the files that differ, by name (byte-wise); the records of
    // files on both sides that differ are appended to the pair lists, in the same order. With
    // includeSame the equal files are mapped too. True when both maps end up empty.
    static bool GenerateReplicationState(CFilingSystemManager* first, CFilingSystemManager* second, TSyncMap& firstMap,
                                         TSyncMap& secondMap, TFileList& firstPairs, TFileList& secondPairs,
                                         bool includeSame);
    // The same comparison over two lists of records.
    static bool CompareFileLists(const std::vector<CFileInfo>& first, const std::vector<CFileInfo>& second,
                                 TSyncMap& firstMap, TSyncMap& secondMap, TFileList& firstPairs, TFileList& secondPairs,
                                 bool includeSame);
    // The status text and row colour of a state; empty and 0 outside 0-5.
    static const char* StateText(int state);
    static unsigned long StateColour(int state);
    // Cell texts: the size in MB ("%.2f" of bytes / 1,024,000) and the local date "dd/mm/yy hh:mm".
    static CStdStr<char> SizeText(uint32_t bytes);
    static CStdStr<char> DateText(uint32_t seconds);
    // The text and colour of a controller label for a state (1 active, 0 standby, -1 unknown).
    static CStdStr<char> ControllerLabel(int state, const CStdStr<char>& name, unsigned long& colour);

    // 1 active, 0 standby, -1 unknown (no diagnostics object); may rewrite the mode text.
    static int IsMCActive(int controller, CStdStr<char>& mode);
    static void SetMCActive(int controller);
    // The main screen's diagnostics object, when it has one (the editor has none).
    static void SetDiagnosticsObject(CWnd* diagnostics) { s_pDiagnostics = diagnostics; }

    void FillGridWithSyncList(int listID, TSyncMap& files);
    void InitialiseGrid(int listID);
    void RequestFileOperation(int listID, CFilingSystemManager* client, bool replicate, bool all);
    void OnPositiveResponseFromQueryDialog(int function);
    void OnClickedFileSyncCopyLeft(int);
    void OnClickedFileSyncDeleteLeft(int);
    void OnClickedFileSyncCopyRight(int);
    void OnClickedFileSyncDeleteRight(int);
    void OnClickedFileSyncCopyAllLeft(int);
    void OnClickedFileSyncCopyAllRight(int);

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CDialog::OnLButtonDown(point); }
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnLButtonUp(CPoint const& point) override { return CDialog::OnLButtonUp(point); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    CQueryMessageBoxDialog& GetQueryBox() { return m_dlgQuery; }
    CQueryMessageBoxDialog& GetMessageBox() { return m_dlgMessage; }

    CFilingSystemManager* m_pFilingSystemManager = nullptr;
    CFilingSystemManager* m_pSecondFilingSystemManager = nullptr;

private:
    void Ask(int function, const char* line1, const char* line2);

    CQueryMessageBoxDialog m_dlgQuery;
    CQueryMessageBoxDialog m_dlgMessage;
    static CWnd* s_pDiagnostics;
};
