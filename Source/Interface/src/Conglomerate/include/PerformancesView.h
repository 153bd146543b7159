#pragma once
// The file manager page (menu option 1): the show, preferences and preset files of the console's
// own storage (left list) and of a removable medium (right list, shown while the medium is
// listed), each with a use meter; the names of the loaded show and preset library, red while
// unsaved; and the operations on them (save, load, copy, rename, delete, unload, import, export)
// and the file system replication dialog.
//
// The page keeps no file data: it reads copies of the filing client's device and file lists and
// the automation and preset library clients' loaded names and dirty flags, and every operation is
// a question whose positive answer queues one request. An answer acts only on the row it was
// asked about: the name and type seen at question time must still be in that row.
//
// Threads: all on the GUI thread except OnNotify, which the filing client calls from its
// messaging thread while holding its cache lock; what it brings (the removable-medium state and a
// filing error) is handed over under the page's own lock, which is never held while a client is
// called. The destructor takes the page off the filing client (under the client's lock), so the
// client may outlive the page.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Array.h"
#include "EditStringDialog.h"
#include "FileSystemReplicationDlg.h"
#include "QueryDialogs.h"
#include "StdStr.h"
#include "View.h"

class CAutomationManager;
class CAutomationPresetManager;
class CFilingSystemManager;
class CGridControl;
namespace Logging
{
class ILog;
}
namespace Layout
{
class CLayoutTableBuilder;
}

class CPerformancesView : public CView
{
public:
    enum EFileTypes
    {
        EFILETYPE_SHOW = 0,
        EFILETYPE_PREFS = 1,
        EFILETYPE_PRESET = 2,
        EFILETYPE_UNKNOWN = 3
    };
    // Numbers of the questions (the dialog function of the query box or the rename dialog).
    enum EDialogFunction
    {
        enConsoleSave = 1,
        enConsoleLoad = 2,
        enConsoleClone = 3,
        enConsoleRename = 4,
        enConsoleRemove = 5,
        enRemoveableCopy = 8,
        enRemoveableMove = 9,
        enRemoveableDelete = 10,
        enConsoleImport = 11,
        enConsoleExport = 12,
        enConsoleUnload = 13,
        enConsoleNewShow = 16,
        enConsoleSaveNoScenes = 20
    };
    struct tFileTypeEntry
    {
        CStdStr<char> m_strExtension;
        CStdStr<char> m_strDescription;
        unsigned char m_ucFileType;
    };

    static constexpr int kLayoutParent = 97;
    static constexpr long kConsoleList = 5312;
    static constexpr long kRemovableList = 5313;
    static constexpr long kConsoleMeter = 7820;
    static constexpr long kRemovableMeter = 7821;
    static constexpr long kShowName = 5525;
    static constexpr long kPresetName = 15823;
    static constexpr long kSaveButton = 5300;
    static constexpr long kFileSyncButton = 5318;
    static constexpr int kRowItems = 1000;

    CPerformancesView(CFilingSystemManager* filing, CFilingSystemManager* secondFiling, Logging::ILog& log);
    ~CPerformancesView() override;

    // The page's 18 control layout records (parent 97), appended by OnInitDynamicResources.
    static void BuildLayout(Layout::CLayoutTableBuilder& table);

    // Written by the main screen after construction; null without the clients.
    CAutomationManager* m_pAutomationManager = nullptr;
    CAutomationPresetManager* m_pAutomationPresetManager = nullptr;

    // Filing client notifications (messaging thread): 3 the removable-medium state, 1 an error.
    bool OnNotify(unsigned type, long const* data, long* reply) override;
    long SetDisplayState(long const* data, long* reply);
    long SetErrorState(long const* data, long* reply);
    void DoInitialisation() {}

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    // File types.
    CStdStr<char> GetFileTypeDescription(EFileTypes type) const;
    CStdStr<char> GetFileTypeExtension(EFileTypes type) const;
    unsigned char GetFileTypeID(EFileTypes type) const;
    EFileTypes GetFileType(unsigned char code) const;
    unsigned char GetFileTypeIDFromDescription(CStdStr<char> const& description) const;
    const CStdStr<char>& GetFileTypeExtension(CStdStr<char> const& description) const;

    // Lists and meters.
    void UpdateLists();
    unsigned long DeviceIDFromName(std::string name);
    void CopySelFromListToArray(CArray<int, int>& rows, CGridControl* grid);
    void CopySelFromArrayToList(CArray<int, int>& rows, CGridControl* grid);
    // Texts of the lists and meters.
    static CStdStr<char> SizeText(uint32_t bytes);
    static CStdStr<char> DateText(uint32_t seconds);
    static CStdStr<char> GenerateCapacityText(const char* prefix, unsigned long kilobytes);
    static float UsePercentage(uint32_t total, uint32_t used);

    // The name of a copy of `name` among `files` (the files of its device).
    static CStdStr<char> CopyName(const std::vector<CFileInfo>& files, const CStdStr<char>& name,
                                  const CStdStr<char>& extension);
    CStdStr<char> AddCopyFileAppend(unsigned long device, const CStdStr<char>& name, const CStdStr<char>& extension);

    // Operations.
    void OnClickedConsoleSave(int);
    void ConsoleSave();
    void OnClickedConsoleLoad(int);
    void OnClickedConsoleClone(int);
    void OnClickedConsoleRename(int);
    void OnClickedConsoleRemove(int);
    void OnClickedConsoleUnload(int);
    void OnClickedRemoveableSave(int) {}
    void OnClickedRemoveableLoad(int) {}
    void OnClickedRemoveableCopy(int);
    void OnClickedRemoveableMove(int);
    void OnClickedRemoveableDelete(int);
    void OnClickedConsoleImport(int);
    void OnClickedConsoleExport(int);
    void OnClickedListShows(int);
    void OnClickedListPresets(int);
    void OnClickedListPrefs(int);
    void OnClickedFileSync(int);
    void OnPositiveResponseFromDialog(int function);
    void OnPositiveResponseFromRenameDialog(int function);
    void OnLoseFocus() {}

    CFileSystemReplicationDlg& GetReplicationDialog() { return m_dlgReplication; }
    CQueryMessageBoxDialog& GetQueryBox() { return m_dlgQuery; }
    CQueryMessageBoxDialog& GetMessageBox() { return m_dlgMessage; }
    CEditStringDialog& GetRenameDialog() { return m_dlgRename; }
    int GetDisplayState();
    // The lines of a filing error as the message box shows them (the box starts empty): split at
    // line feeds up to the first empty line; a line over 99 characters is cut and ends the text; a
    // fifth or later line replaces the first.
    static void SplitErrorText(const CStdStr<char>& text, CStdStr<char> (&lines)[4]);

private:
    CGridControl* Grid(long id) const;
    // Reads the list's current row into m_nSelectedRow (kept when the list is missing) and
    // remembers that row's name and type for the answer; false without a row.
    bool Select(long listID);
    // The row m_nSelectedRow of the list when it still holds the name and type asked about.
    bool StillSelected(long listID, CStdStr<char>& name, unsigned char& type, CStdStr<char>* description = nullptr);
    void Ask(int function, std::initializer_list<const char*> lines);
    void Notice(const char* text, const char* second = nullptr);
    // A name read from the removable medium, checked before it is sent anywhere.
    bool AcceptRemovableName(const CStdStr<char>& name);
    bool Send(int type, unsigned char fileType, unsigned long device, unsigned long device2, const CStdStr<char>& name,
              const CStdStr<char>& name2, bool flag);
    void OpenRename(long listID, int function);
    void FillList(CGridControl* grid, const std::vector<CFileInfo>& files, unsigned long device, int& row);
    template <typename T>
    void SetControlTextAttributes(int id, int size, bool bold, bool italic, unsigned long const& colour, bool fill,
                                  int length, bool clip);

    CFileSystemReplicationDlg m_dlgReplication;
    CQueryMessageBoxDialog m_dlgQuery;
    CQueryMessageBoxDialog m_dlgMessage;
    CEditStringDialog m_dlgRename;
    CArray<CStdStr<char>, CStdStr<char>> m_arrRowItems;
    CArray<CStdStr<char>, CStdStr<char>> m_arrRenameItems;
    int m_nSelectedRow = -1;
    // The name and type of the row asked about, kept until the answer.
    CStdStr<char> m_strPendingName;
    unsigned char m_ucPendingType = 255;
    std::map<std::string, uint32_t> m_mapFileDevice;
    CFilingSystemManager* m_pFilingSystemManager;
    CFilingSystemManager* m_pSecondFilingSystemManager;
    tFileTypeEntry m_aFileTypes[3];
    CStdStr<char> m_strPendingExtension;
    bool m_bListShows = true;
    bool m_bListPrefs = true;
    bool m_bListPresets = true;
    bool m_bRefreshLists = false;
    // Handed over from the messaging thread.
    std::mutex m_notifyMutex;
    int m_nDisplayState = 0;
    bool m_bDisplayStateChanged = false;
    bool m_bErrorPending = false;
    CStdStr<char> m_strErrorText;
};
