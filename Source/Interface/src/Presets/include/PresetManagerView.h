#pragma once
// The preset library page (menu option 101): the name and author of the library that the console's
// preset library service has loaded, every preset of the editor's library grouped by type, and New,
// Load, Import, Save, Save As, Close and Delete. Every library operation is a request of the preset
// library client; the answers reach the page through the client's cached state and the editor's
// library object, which the page reads again every frame while it is visible.
//
// The main screen builds the page over its preset library and the template-array registry, creates
// it as the window "Home" (id 0) on (0,38)-(1024,768), and once its service clients exist writes
// calls SetPresetManager (the page and its store dialog) and SetFilingSystemManager (the load and
// save-as dialogs).

#include "EditStringDialog.h"
#include "PresetDialogs.h"
#include "PresetFileDialogs.h"
#include "QueryDialogs.h"
#include "Wnd.h"

class CAutomationPresetManager;
class CFilingSystemManager;

class CPresetManagerView : public CWnd
{
public:
    static constexpr int cnLayout = 288;
    // Dialog functions of the page's questions.
    enum
    {
        enAskDelete = 0,
        enAskLoad = 3,
        enAskNew = 4,
        enNoticeTooLarge = 5,
        enAskClose = 6
    };

    CPresetManagerView(CPPCPresetLibrary& library, CPPCArrayHelper& arrayHelper);
    ~CPresetManagerView() override = default;

    // The main screen's wiring after its service clients exist (null without them).
    void SetPresetManager(CAutomationPresetManager* client);
    void SetFilingSystemManager(CFilingSystemManager* filing);

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    void OnClickedFilingNew(int);
    void OnClickedOpenFilingLoad(int);
    void OnClickedImport(int);
    void OnClickedFilingSave(int);
    void OnClickedOpenFilingSaveAs(int);
    void OnClickedUnloadPresetLibraryButton(int);
    void OnClickedDeleteButton(int);
    void OnPositiveResponseFromFilingNewDialog(int);
    void OnPositiveResponseFromFilingLoadDialog(int);
    void OnPositiveResponseFromFilingSaveDialog(int);
    void OnPositiveResponseFromQueryDialog(int function);

    void NewPresetLibrary(CStdStr<char> const& name, CStdStr<char> const& author, bool keepPresets);
    void LoadPresetLibrary(CStdStr<char> const& fileName, bool import);
    void SavePresetLibrary(CStdStr<char> const& fileName, bool saveAs, bool overwrite);
    void ShowPresetControls(bool show);
    void UpdateGrid();

    CPPCPresetLibrary& m_rPresetLibrary;
    CPresetLoadFileDialog m_PresetLoadFileDialog;
    CPresetSaveAsDialog m_PresetSaveAsDialog;
    CQueryMessageBoxDialog m_QueryDialog;
    CEditStringDialog m_EditStringDialog;
    CPresetSaveDialog m_PresetSaveDialog;
    CAutomationPresetManager* m_pPresetManager = nullptr;
    bool m_bUpdateGrid = true;

private:
    void Ask(int function);
    void Open(CDialog& dialog);

    // The preset that a Delete question is about: its library index and name when asked.
    int m_nDeleteIndex = -1;
    CStdStr<char> m_strDeleteName;
};
