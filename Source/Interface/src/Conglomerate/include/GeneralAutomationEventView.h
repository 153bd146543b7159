#pragma once
// The show automation page (main menu option 11): the loaded show's scenes and their events in one
// grid, the jog ("now") and next scenes with numbers, names and notes, a clock with date and an
// elapsed-time counter, and the buttons and menus that recall, jog, expand, store, and create, load,
// save and close shows. The page keeps no show data: every action is a request queued on the
// automation client, and every frame refreshes the page from the client's caches and from the
// console parameters.
//
// The main screen builds it once, writes the client pointers (SetAutomationManager,
// SetFilingSystemManager, SetStoreSceneDialog), registers it with the client
// (CAutomationManager::SetGeneralView), creates its window on (0,38)-(816,768) and runs
// InitialiseFonts, OnInitDynamicResources, OnPostCreate and OnInit. All pointers may stay null: the
// page then skips every step that needs them.
//
// Threads: everything runs on the GUI thread except OnSaveComplete (the client's threads), which
// touches only the save-in-progress flag under the save lock, and SetErrorState, which hands the
// error report over under the error lock.

#include <initializer_list>
#include <mutex>
#include <vector>

#include "Array.h"
#include "AutoListEvents.h"
#include "AutomationDataBase.h"
#include "AutoCopyDialog.h"
#include "AutomationFieldEditDialog.h"
#include "AutomationResponseNotify.h"
#include "EditStringDialog.h"
#include "GlobalResourceDescriptor.h"
#include "Menu.h"
#include "Mutex.h"
#include "QueryDialogs.h"
#include "ShowFileDialogs.h"
#include "StdStr.h"
#include "TriggerEventEditDialog.h"
#include "View.h"

class CAutomationManager;
class CAutoStoreSceneDialog;
class CFilingSystemManager;
class CGridControl;

// The page's appended layout: 36 records of parent 358.
void AppendGeneralAutomationEventLayout(CGlobalResourceList& list);
namespace Layout
{
class CLayoutTableBuilder;
}
void AppendGeneralAutomationEventLayoutRows(Layout::CLayoutTableBuilder& table);

class CGeneralAutomationEventView : public CView, public MAutomationResponseNotify
{
public:
    static constexpr int cnLayout = 358;

    // Resource ids of the page's controls.
    enum : long
    {
        kLast = 5530, kNow = 5531, kNext = 5532, kNew = 5555, kLoad = 5516, kClose = 5559, kSave = 5514, kSaveAs = 5515,
        kShowName = 5525, kRecallScope = 5503, kStoreScope = 5502, kRehearsal = 5534, kNowNotes = 5512,
        kNextNotes = 5513, kNowNumber = 5520, kNextNumber = 5521, kNowName = 5523, kNextName = 5524, kEdit = 5568,
        kImport = 5563, kCopy = 5545, kPaste = 5560, kDelete = 5533, kExpand = 5561, kUnExpand = 5562,
        kReorder = 7957, kShowEditor = 7959, kStoreScene = 5599, kAddGpio = 15412, kAddInternal = 15413,
        kAddMidi = 15414, kAddCrossfade = 15415, kGroupEdit = 16001, kGrid = 5317, kFilters = 7958, kZoom = 105344
    };
    // Dialog functions of the question box.
    enum
    {
        enAskDelete = 0, enAskUnload = 1, enAskSetList = 2, enAskOverwriteScene = 3, enAskPaste = 4,
        enAskNewShow = 6, enAskLoad = 7, enAskSaveAsEmpty = 8, enAskSaveEmpty = 9
    };
    // A row of the grid as the page's handlers name it: packed scene, row kind, data index.
    struct SItem
    {
        int nScene = 0;
        int nKind = 0;
        int nIndex = 0;
    };

    CGeneralAutomationEventView();
    ~CGeneralAutomationEventView() override;

    // Wiring by the main screen (null: no client).
    void SetAutomationManager(CAutomationManager* client) { m_pAutomationManager = client; }
    void SetFilingSystemManager(CFilingSystemManager* filing);
    void SetStoreSceneDialog(CAutoStoreSceneDialog* dialog) { m_pStoreSceneDialog = dialog; }
    // While the main screen shows its crossfade graph the clock texts move up.
    void SetCrossfadeGraphShown(bool shown) { m_bCrossfadeGraphShown = shown; }

    // The display filters, by name (the options dialog writes them; every change applies in the
    // next refill).
    bool GetFilterScenes() const { return m_bFilterScenes; }
    bool GetFilterSceneMidi() const { return m_bFilterSceneMidi; }
    bool GetFilterSceneGpio() const { return m_bFilterSceneGpio; }
    bool GetFilterSceneInternal() const { return m_bFilterSceneInternal; }
    bool GetFilterGlobals() const { return m_bFilterGlobals; }
    void SetFilterScenes(bool on) { m_bFilterScenes = on; }
    void SetFilterSceneMidi(bool on) { m_bFilterSceneMidi = on; }
    void SetFilterSceneGpio(bool on) { m_bFilterSceneGpio = on; }
    void SetFilterSceneInternal(bool on) { m_bFilterSceneInternal = on; }
    void SetFilterGlobals(bool on) { m_bFilterGlobals = on; }

    // Window operations.
    bool OnNotify(unsigned type, long const* data, long* result) override;
    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* from, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void OnSaveComplete(int) override;

    void ShowAutomationControls(bool show);
    void OnNMDeltaZoom(int delta, int);

    // Console scene positions (static: other pages read them).
    static int GetLastSwitchOn();
    static int GetNowSwitchOn();
    static int GetNextSwitchOn();
    static int GetStoreSwitchOn();
    static int GetOKSwitchOn();
    static int GetCancelSwitchOn();
    static int GetNextSceneNumber();
    static int GetLastSceneNumber();
    static int GetNowSceneNumber();
    static int GetJogSceneNumber();
    static CStdStr<char> GetLastSceneNumberText();
    static CStdStr<char> GetNowSceneNumberText();
    static CStdStr<char> GetNextSceneNumberText();
    static CStdStr<char> GetJogSceneNumberText();
    static CStdStr<char> SceneNumberToText(unsigned long value);
    static int SceneNumberTextToSceneNumber(CStdStr<char> const& text);
    // The clock texts of the page: time (12- or 24-hour), date and elapsed time.
    static CStdStr<char> TimeText(long seconds, bool twelveHour);
    static CStdStr<char> DateText(long seconds);
    static CStdStr<char> ElapsedText(int milliseconds);
    // A delay as the grid's Time column shows it: "+ hh:mm:ss:ms".
    static CStdStr<char> DelayText(unsigned delay);
    // The progress of a fired event: within 0 to 1.
    static float Progress(bool fired, int elapsed, int firedStamp, unsigned delay);

    // Scene names and neighbours.
    CStdStr<char> GetNowSceneName();
    CStdStr<char> GetNextSceneName();
    CStdStr<char> GetActualNextConsecutiveSceneNumber(CStdStr<char> const& text);
    CStdStr<char> GetActualLastConsecutiveSceneNumber(CStdStr<char> const& text);
    void OnSelChangeNowNotes(int);
    void OnSelChangeNextNotes(int);

    // Lists.
    void AddEvents(CGridControl* grid, CAutomationDataBase const& record,
                   CArray<CGenericAutoListEvent const*, CGenericAutoListEvent const*> events, int elapsed, int& row);

    // Grid clicks, marks and edit lists.
    void OnClickedCell(int row, int column);
    void OnClickedCellR(int row, int = 0);
    void InvertSelection(CGridControl* grid, bool withEvents, int);
    void ClearSelection(CGridControl* grid);
    void GetEditList(CArray<CStdStr<char>, CStdStr<char>>& scenes, CArray<CStdStr<char>, CStdStr<char>>& notInSetList,
                     CArray<CStdStr<char>, CStdStr<char>>& eventScenes, CArray<CGlobalEvent, CGlobalEvent>& events,
                     bool fallBack, bool fromCopySource, bool clearMarks, CArray<int, int>* markNumbers);
    void OnClickedFiltersButton(int);
    void OnClickedComplexView(int);
    void OnClickedSimpleView(int);

    // Scene recall navigation.
    void OnClickedLastButton(int);
    void OnClickedNowButton(int);
    void OnClickedNextButton(int);
    void JogToScene(CStdStr<char> const& text);
    void OnClickedExpand(int);
    void OnClickedUnExpand(int);
    void OnClickedCompress(int);
    void OnClickedRehearsalIndicator(int);
    static bool IsSafeScene(CStdStr<char> const& text);
    CStdStr<char> GetSceneNameFromNumber(CStdStr<char> const& text);
    bool GetSceneName(CStdStr<char> const& text, CStdStr<char>& name);
    bool GetGlobalEvent(int id, CGlobalEvent& event);

    // Show filing.
    void OnClickedFilingNew(int);
    void OnClickedOpenFilingLoad(int);
    void OnPositiveResponseFromFilingLoadDialog(int);
    void OnClickedFilingSave(int);
    void OnClickedOpenFilingSaveAs(int);
    void SaveAs();
    void OnPositiveResponseFromFilingSaveDialog(int);
    void OnPositiveResponseFromFilingNewDialog(int);
    void OnClickedUnloadShowButton(int);
    void OnClickedSetListButton(int);
    void OnClickedShowEditorButton(int);
    void InitialiseADefaultState();
    // A typed show name with ".show" appended unless it holds ".show" after its first character.
    static CStdStr<char> ShowFileName(CStdStr<char> const& typed);

    // Questions, menu, store, scope and errors.
    void OnPositiveResponseFromQueryDialog(int function);
    void OnNegativeResponseFromQueryDialog(int function);
    void OnSelectedMenuOption(int option);
    long SetErrorState(long const* report, long* result);
    // An error text as the error box shows it: lines split at line feeds up to the first empty one,
    // each cut to 99 characters; lines 1 to 4 in the box's lines, every later line in its first.
    static void SplitErrorText(std::string const& text, CStdStr<char> (&lines)[4]);
    void CheckForAutomationError();
    void OnClickedOpenStoreDialog(int);
    void OnClickedStoreScopeSettings(int);
    void OnClickedRecallScopeSettings(int);

    // Event and trigger editing.
    void OnClickedEditEvent(int position);
    void OnPositiveResponseFromGPIOTriggerDialog(int);
    void OnAddMidiEventUp(int);
    void OnAddInternalEventUp(int);
    void OnAddGPIOEventUp(int);
    void OnAddCrossfadeEventUp(int);
    void AddDefaultGlobalTrigger(CStdStr<char> const& scene, int kind);
    // The default trigger of an ADD kind (0-2 and 6 global, 3-5 and 7 of a scene); a crossfade
    // takes its fade times and curves from lastShown.
    static CGlobalEvent DefaultTrigger(int kind, CGlobalEvent const& lastShown);
    void ValidateCrossfadeSelectOptions(CGlobalEvent& event, CStdStr<char> const& scene);
    void OnSelClickedGotoGroupEdit(int);

    // Copy, paste, delete and MIDI import.
    void OnClickedCopy(int);
    void OnClickedPaste(int);
    void OnClickedDeleteButton(int);
    void DoEventDelete();
    void DoPaste();
    void OnClickedCut(int);
    void OnPositiveResponseFromCopyDialog(int);
    // The first line of the delete question for these counts of scenes and events.
    static char const* DeleteQuestion(int scenes, int events);

    bool GetSaveInProgress();
    CGridControl* Grid();

    // Grid zoom.
    int m_nGridRowHeight = 19;
    int m_nGridBarFontSize = 10;
    int m_nGridCellFontSize = 11;
    bool m_bCopyDone = false;
    CMenu m_ContextMenu;
    CMenu m_AddMenu;
    CMenu m_MultiEditMenu;
    CAutoLoadFileDialog m_LoadDialog;
    CAutoSaveAsDialog m_SaveAsDialog;
    CQueryMessageBoxDialog m_ErrorDialog;
    CQueryMessageBoxDialog m_QueryDialog;
    CEditStringDialog m_NameDialog;
    CGPIOTriggerEventEditDialog m_TriggerDialog;
    CAutomationFieldEditDialog m_FieldDialog;
    CAutoCopyDialog m_CopyDialog;
    CAutoStoreSceneDialog* m_pStoreSceneDialog = nullptr;
    CStdStr<char> m_strStoreOverName;
    CAutomationManager* m_pAutomationManager = nullptr;
    SItem m_CopySource;
    SItem m_CurrentItem;
    bool m_bEventEdited = false;
    bool m_bSetListMode = false;
    CPoint m_ptLastRightPress{0, 0};
    bool m_bFilterScenes = true;
    bool m_bFilterSceneMidi = true;
    bool m_bFilterSceneGpio = true;
    bool m_bFilterSceneInternal = true;
    bool m_bFilterGlobals = true;
    CStdStr<char> m_strLastJogText;
    bool m_bJogFromClick = false;
    bool m_bCrossfadeGraphShown = false;
    // The trigger that the trigger editor changed last; with the event-edited flag set, the next
    // refill selects its row.
    int m_nEditedTriggerID = 0;

private:
    void Ask(int function, std::initializer_list<char const*> lines);
    void Open(CDialog& dialog);
    void RefillGrid(CGridControl& grid, CArray<CAutomationDataBase, CAutomationDataBase> const& copy);
    void FollowJog(CGridControl& grid, CArray<CAutomationDataBase, CAutomationDataBase> const& copy);
    void StoreWithSuppression(int type, CStdStr<char> const& name);
    void MainMenuOption(long option);
    bool ShowLoaded();

    void ReselectEditedTrigger(CGridControl& grid);
    void HideEditDialogs();
    // While an edit dialog is shown, a click moves the current item into the matching one.
    void FollowEditing();
    // The rows a paste or delete question was asked about ("scene" or "scene#trigger id"); the
    // answer acts only when the same rows are still collected.
    std::vector<std::string> CollectedRows(bool fromCopySource);
    std::vector<std::string> m_aQuestionRows;

    // The scene list handed to the main screen for the show editor page.
    CArray<CStdStr<char>, CStdStr<char>> m_aShowEditorScenes;
    // The marked scenes and their marks when the set-list question was asked.
    std::vector<CStdStr<char>> m_aSetListQuestion;
    std::vector<int> m_aSetListQuestionMarks;
    // The last jog row of the refill.
    int m_nJogRow = -1;
    std::mutex m_oErrorLock;
    bool m_bError = false;
    CStdStr<char> m_strError;
    CMutex m_oSaveLock;
    bool m_bSaveInProgress = false;
};
