#pragma once
// The editor's one top-level window: the 1024x768 console screen. It fixes the console capacities,
// builds the preset libraries, controls, menus, dialogs and pages, creates the service clients and
// their worker threads, places everything as its children, dispatches menu choices and main-window
// notifications, and runs the per-frame duties. The render loop creates it through the view factory
// (kMainConsoleScreenViewID) once InstallMainConsoleScreen() has registered it.
//
// Pages whose class is not part of the program (or whose view id the factory does not know) stay
// null; every use tests them.

#include "CopyTemplates.h"
#include "MainScreenInterface.h"
#include "StatusBarInterface.h"
#include "StatusInfo.h"
#include "StdStr.h"
#include "Wnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CAssignableControlDialog;
class CAutoStoreSceneDialog;
class CAutomationConsoleManager;
class CAutomationControlManager;
class CAutomationManager;
class CAutomationPresetManager;
class CBitmapButton;
class CBitmapScrollBar;
class CIOConfigBoxDialog;
class CConsoleInterfaceLoadDialog;
class CConsoleLoggingDialog;
class CCrossFadeGraphControl;
class CEditStringDialog;
class CFilingSystemManager;
class CGEQUnitDialog;
class CGUIOptimisationDialog;
class CGUISettingsDialog;
class CMenu;
class CMessageBox;
class CMuteSelectDialog;
class COutputChannelControlDialog;
class COutputPagingControlDialog;
class CPPCPresetLibrary;
class CPerformancesView;
class CPresetLoadDialog;
class CPresetManagerView;
class CPresetSaveDialog;
class CQrtEQConfigDialog;
class CQueryMessageBoxDialog;
class CSystemSetupDlg;
class CSystemMonitorDialog;
class CTapTempoDialog;
class CUSBStorageMonitor;
class CVCAControlDialog;
class CVX4PagingTestDialog;

namespace Logging
{
class CLog;
}
namespace Messaging
{
class CClientMessagingManager;
}

// Registers the main screen, the dialogs and the pages this program has with the view factory.
void InstallMainConsoleScreen();





class CMainDigitalConsoleScreen : public CWnd, public CStatusBarInterface, public IMainConsoleScreen
{
public:
    // The console's layout block id of the main screen's own controls.
    static constexpr int kParentID = 256;

    CMainDigitalConsoleScreen(CRect const& rect, CWnd* parent);
    ~CMainDigitalConsoleScreen() override;

    // Window operations.
    bool OnNotify(unsigned type, long const* args, long* out) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long wParam, long lParam, long, long) override;
    bool OnUpdateControlWithGlobalData() override;

    // IMainConsoleScreen.
    bool getIsShowSaved() override;
    bool getIsPresetSaved() override;
    void RenderEffects(CDC* dc, CArray<CPostRenderParameters, CPostRenderParameters>& effects) override;

    // Start-up.
    void InitialiseConsoleType();
    void InitialiseLogging(bool enable);
    void InitialiseNRT(bool enable);
    void InitialiseDiagnostics(bool) {}
    void ReCreateFonts() {}

    // Child windows.
    void SetAllViewsNotVisible();
    void AddDetailView(CWnd* page);
    void FireUpGEQDialog(int outputPathType, int outputPath, int unitPathType, int unit);
    void OnVScrollabar(int position);
    void OnHScrollabar(int position);
    void SelectConfigureGroup(CWnd* page, int group, int option);

    // Menus.
    void CreateMenuStructure();
    void AddMenuInputItems();
    void AddOutputItemsLNZ();
    void OnSelectedMenuOption(int option);
    void HandleMenuUpdatesLNZ();
    void HandleTheMenuButton();
    void DialOnKeyPad(char kind, int number, int bay);
    void OnClickedHomeButton(CPoint const& point);
    void OnClickedReverse();
    void OnClickedForward();
    void OnClickedTapTempo();
    void OpenStoreDialog();

    // Section copy and paste (the clipboard is the section templates of the registry).
    void OnClickedCopy(int);
    void OnClickedPaste(int);
    void OnClickedCopyAllSections(int);
    void OnClickedPasteAllSections(int);
    void OnClickedPasteAll(int);
    void CopyInputContributions(int sourceType, int sourceBus, int destinationType, int destinationBus);
    void CopyAuxReturnContributions(int sourceType, int sourceBus, int destinationType, int destinationBus);
    void CopyAuxSendContributions(int sourceType, int sourceBus, int destinationType, int destinationBus);
    void CopyMasterContributions(int sourceType, int sourceBus, int destinationType, int destinationBus);
    void OnSelectedCopyPasteMenuOption(int itemID);
    void OnSelectedCopyPasteMenuOption2(int itemID);
    void OnClickedSave(int);
    void OnClickedLoad(int);
    void OnSelectedPresetCopy(int itemID);
    void OnSelectedPresetPaste(int itemID);
    void OnClickedQrtEQ(int);
    void OnPositiveResponseFromQrtEQDialog(int);

    // Upgrades: the menu and prompt from the upgrade list (no frame duty runs it), and the check
    // and hand-over of the package at an index of the list.
    void HandleUpgrades();
    void OnSelectedUpgrade(int index);
    // Where a chosen package is copied before its check, and the updater's marker file.
    static std::string st_strUpgradeFolder;
    static std::string st_strUpdaterMarker;

    // The main screen's questions and dialogs.
    virtual void RaiseSafeSceneAutomationMessageBox(bool raise);
    void OnPositiveResponseFromSafeSceneErrorBox(int);
    void OnNegativeResponseFromSafeSceneErrorBox(int);
    void RaisePresetSaveDialog(int presetType, int pathType, int path);
    void RaisePresetLoadDialog(int presetType, int pathType, int path);
    void OnPositiveResponseFromDialog(int);
    void OnPositiveResponseFromAdminDialog(int);
    void OnPositiveResponseFromStoreSceneDialog(int answer);
    int GetNowSceneNumber();
    int GetLastSceneNumber();
    CStdStr<char> GetNowSceneNumberText();
    CStdStr<char> GetLastSceneNumberText();
    static CStdStr<char> SceneNumberToText(unsigned long scene);
    static int SceneNumberTextToSceneNumber(const CStdStr<char>& text);
    void DisplayErrorMsg(const CStdStr<char>& text);
    // The console's shutdown script (empty: the console's own path under the desktop prefix).
    static std::string st_strShutdownScript;

    // Per-frame duties.
    void CheckForAutomationError();
    void HandleSceneEventTiming();
    void HandleImageCache();
    bool HandleHomeButton();
    void HandleFastScreenButtons();
    void HandleDropCaches();
    void HandleKVMDVI();
    void SetBrightness(int level);
    void SetContrast(int level);
    void HandleFXUnitVisibility();
    // The capacities of a smaller console of the family; not part of the frame.
    void HandleConsoleConfig();
    void HandleAutoTests() {}
    void HandleScrollBar() {}
    void HandleSendXMLDiagnostics() {}
    // The display controller's single-character commands: a setting (200-209, anything else counts
    // as 205) as its level 1-10, and a level as its brightness or contrast character.
    static int FrontPanelLevel(int setting);
    static char BrightnessCharacter(int level);
    static char ContrastCharacter(int level);
    // The adjuster controller's values of a level 1-10.
    static int BrightnessAdjusterValue(int level);
    static int ContrastAdjusterValue(int level);
    // Selects the front panel's display input over the adjuster controller.
    void SetInput(int input, int channel);
    // The front panel's serial port (the console's "/dev/ttyS0").
    static std::string st_strFrontPanelPort;
    void HandleStatusBar();

    // Test seams: the monotonic clock of the periods (microseconds), the trace of the frame's duties
    // by name, and the command that drops the system's file caches (run without a shell).
    static int64_t (*st_pfnNowMicros)();
    static std::function<void(char const*)> st_fnDutyTrace;
    static std::function<void()> st_fnDropCaches;
    // The forced-exit marker file (empty: the console's "/var/peltogeddon" under the desktop prefix).
    static std::string st_strForcedExitMarker;

    // Painting helpers: the tap tempo readout, and the two lines of the scene-notes box.
    std::string TempoText(float tempo) const;
    static void SplitNotes(const std::string& notes, std::string& first, std::string& second);

    // Navigation history (read by tests and the back and forward buttons).
    std::vector<int> const& GetHistory() const { return m_anHistory; }
    int GetHistoryPosition() const { return m_nHistoryPosition; }

    // Members: the service infrastructure.
    CUSBStorageMonitor* m_pUSBStorageMonitor = nullptr;
    Logging::CLog* m_pLog = nullptr;
    Messaging::CClientMessagingManager* m_pMessagingManager = nullptr;
    Messaging::CClientMessagingManager* m_pSecondaryMessagingManager = nullptr;
    CFilingSystemManager* m_pFilingManager = nullptr;
    CFilingSystemManager* m_pSecondaryFilingManager = nullptr;
    CPerformancesView* m_pPerformancesView = nullptr;
    CAutoStoreSceneDialog* m_pdlgStoreScene = nullptr;
    CAutomationManager* m_pAutomationManager = nullptr;
    CAutomationPresetManager* m_pPresetManager = nullptr;
    CAutomationControlManager* m_pControlManager = nullptr;
    CAutomationConsoleManager* m_pConsoleManager = nullptr;

    // Presets.
    CPPCPresetLibrary* m_pPresetLibrary = nullptr;
    CPPCPresetLibrary* m_pQrtPresetLibrary = nullptr;

    // Controls, menus and dialogs created directly.
    CBitmapScrollBar* m_pVScrollBar = nullptr;
    CBitmapScrollBar* m_pHScrollBar = nullptr;
    CBitmapButton* m_pbbHomeButton = nullptr;
    CBitmapButton* m_pbbDiagnosticsButton = nullptr;
    CMenu* m_pmenuTopLevel = nullptr;
    CMenu* m_pmenuInput = nullptr;
    CMenu* m_pmenuOutput = nullptr;
    CMenu* m_pmenuSubChannelLevel[18] = {};
    CMenu* m_pmenuLNZAuxSendsTop = nullptr;
    CMenu* m_pmenuLNZMatrixTop = nullptr;
    CMenu* m_pmenuLNZAuxReturnsTop = nullptr;
    CMenu* m_pmenuLNZAuxSendsSub[9] = {};
    CMenu* m_pmenuLNZMatrixSub[3] = {};
    CMenu* m_pmenuLNZAuxReturnsSub[3] = {};
    CMenu* m_pmenuMasters = nullptr;
    CMenu* m_pVCATopLevel = nullptr;
    CMenu* m_pMenuGroups = nullptr;
    CMenu* m_pMenuPreferences = nullptr;
    CMenu* m_pMenuExit = nullptr;
    CMenu* m_pMenuDebug = nullptr;
    CMenu* m_pMenuOutboard = nullptr;
    CMenu* m_pMenuAutomation = nullptr;
    CMenu* m_pmenuCopyCutPaste = nullptr;
    CMenu* m_pmenuCopyCutPaste2 = nullptr;
    CMenu* m_pmenuPresetCopy = nullptr;
    CMenu* m_pmenuPresetPaste = nullptr;
    CMenu* m_pMenuUpgrades = nullptr;
    CGUISettingsDialog* m_pdlgSettingsDialog = nullptr;
    COutputChannelControlDialog* m_pdlgOutputChannelControlsDialog = nullptr;
    COutputPagingControlDialog* m_pdlgOutputPagingControlsDialog = nullptr;
    CAssignableControlDialog* m_pdlgAssignableControlDialog = nullptr;
    CVCAControlDialog* m_pdlgVCAControlsDialog = nullptr;
    CMuteSelectDialog* m_pdlgMuteSelectDialog = nullptr;
    CSystemMonitorDialog* m_psysMonDlg = nullptr;
    CEditStringDialog* m_pdlgAdminPasswordDialog = nullptr;
    CGEQUnitDialog* m_pdlgEQView = nullptr;
    CWnd* m_pdlgEffectsPool = nullptr;
    CCrossFadeGraphControl* m_pXfadeControl = nullptr;
    CConsoleInterfaceLoadDialog* m_pdlgConsoleInterface = nullptr;
    CConsoleLoggingDialog* m_pdlgConsoleLogging = nullptr;
    CGUIOptimisationDialog* m_pdlgOptimisation = nullptr;
    CMessageBox* m_pmsgBox = nullptr;
    CQueryMessageBoxDialog* m_pmsgQueryMessageBox = nullptr;
    CQueryMessageBoxDialog* m_pmsgErrorBox = nullptr;
    CQueryMessageBoxDialog* m_pmsgAutomationSafeSceneErrorBox = nullptr;
    CPresetLoadDialog* m_pdlgPresetLoadDialog = nullptr;
    CPresetSaveDialog* m_pdlgPresetSaveDialog = nullptr;
    CQrtEQConfigDialog* m_pdlgQrtEQConfigDialog = nullptr;
    CTapTempoDialog* m_pdlgTapTempo = nullptr;
    CWnd* m_pVX4OutputOverview = nullptr;
    CWnd* m_pVX4InputOverview = nullptr;
    CVX4PagingTestDialog* m_pdlgPagingControlsDialog = nullptr;
    CWnd* m_pGeneralEventView = nullptr;
    CWnd* m_pAutomationControlGroupsView = nullptr;
    CWnd* m_pShowEditorView = nullptr;
    CPresetManagerView* m_pPresetManagerView = nullptr;

    // Pages created through the view factory.
    CWnd* m_pChannelDetailView = nullptr;
    CWnd* m_pConsoleEditorView = nullptr;
    CWnd* m_pChannelNameView = nullptr;
    CWnd* m_pGraphicEQView = nullptr;
    CWnd* m_pAutoMuteGroupsView = nullptr;
    CWnd* m_pOutputNamingView = nullptr;
    CWnd* m_pGroupsNamingView = nullptr;
    CWnd* m_pFaderControlGroupsView = nullptr;
    CWnd* m_pDigitalEffectsView = nullptr;
    CWnd* m_pSubmixEQRackView = nullptr;
    CWnd* m_pMonitorsView = nullptr;
    CWnd* m_pFXNamingView = nullptr;
    CWnd* m_pTalkGroupsView = nullptr;
    CWnd* m_pScopeSettingsRecallView = nullptr;
    CWnd* m_pScopeSettingsStoreView = nullptr;
    CWnd* m_pChannelView = nullptr;
    CWnd* m_pMixPositionIOView = nullptr;
    CWnd* m_pAnotherTestHarness = nullptr;
    CWnd* m_pGUIInABox = nullptr;
    CWnd* m_pFrameRateView = nullptr;
    CWnd* m_pLockView = nullptr;
    CWnd* m_pTaddoView = nullptr;
    CWnd* m_poptimsedInputView = nullptr;
    CWnd* m_pOutputRoutingPageView = nullptr;
    CWnd* m_pInputRoutingPageView = nullptr;
    CWnd* m_pPreferencesConfigurationView = nullptr;
    CWnd* m_pPreferencesDelayCompensationView = nullptr;
    CWnd* m_pPreferencesLinkView = nullptr;
    CWnd* m_pPreferencesShowView = nullptr;
    CWnd* m_pPreferencesUserView = nullptr;
    CWnd* m_pHardwareSafe = nullptr;
    CWnd* m_pPatchingView = nullptr;
    // The patching page's system setup and I/O box dialogs: the page makes them its children and
    // opens them; they go after the page does.
    std::unique_ptr<CSystemSetupDlg> m_pdlgSystemSetup;
    std::unique_ptr<CIOConfigBoxDialog> m_pdlgIOConfigBox;
    CWnd* m_pDiagnosticsView = nullptr;

    // Scalar state.
    int m_nOverallDiagnosticState = 0;
    bool m_bCommsFailed = false;
    // The pending automation error: written by notification 1, shown by the next frame.
    std::mutex m_oPendingErrorLock;
    bool m_bErrorPending = false;
    CStdStr<char> m_strPendingError;
    bool m_bCacheCleared = false;
    // The selected detail area: path type, channel and section (-1 while none is read).
    int m_nDetailPathType = -1;
    int m_nDetailChannel = -1;
    int m_nDetailSection = -1;
    // The bus whose contributions were copied, and its path type (-1: none).
    int m_nCopiedContributionBus = -1;
    int m_nCopiedContributionBusType = -1;
    int64_t m_llNotesFired = -100000000;
    bool m_bToolTipPending = false;
    int64_t m_llToolTipHover = 0;
    std::vector<unsigned char> m_aucEffectBuffer;
    CStdStr<char> m_strFiredNotes;
    // The copy and preset templates (the clipboard of section copy and paste).
    CCopyTemplates m_oTemplates;
    void InitialiseCopyTemplates() { m_oTemplates.Fill(); }
    void InitialisePresetHelperArrays() { m_oTemplates.Register(m_GlobalPPCHelper); }
    // The status record shown by the status bar.
    CStatusInfo m_oStatusInfo;

private:
    void CreatePages();
    void ShowPage(CWnd* page, bool detail);
    void ShowDialog(CWnd* dialog);
    void PressKey(int parameter, int bay);
    void Trace(char const* duty) const;
    void DeleteWindows();
    bool HasDetail() const;
    int SectionPresetType() const;
    void SendCollected(CArray<tPPCPacket, tPPCPacket>& records);
    void CopyContributions(int sourceType, int sourceCount, int busType, int sourceBus, int destinationBus);
    void PasteContributions();

    // Parameter arrays applied in bulk reach the control manager client through the main screen.
    class CPPCLink : public CPPCMainWindowLink
    {
    public:
        explicit CPPCLink(CMainDigitalConsoleScreen& screen) : m_rScreen(screen) {}
        int OnNotify(int type, void* lParam, void* out) override
        {
            return m_rScreen.OnNotify(static_cast<unsigned>(type), static_cast<long const*>(lParam), static_cast<long*>(out))
                       ? 1
                       : 0;
        }

    private:
        CMainDigitalConsoleScreen& m_rScreen;
    };
    CPPCLink m_oPPCLink{*this};

    std::vector<int> m_anHistory;
    int m_nHistoryPosition = 0;
    int m_nSkipNextRecord = 0;
    int m_nLastPreferencesPage = -1;
    int m_nMenuButtonState = 0;
    int m_nHomeButtonState = 0;
    int m_anFastScreenState[8] = {};
    // Front panel: the KVM/DVI input flag, the last brightness and contrast settings and whether
    // each was sent.
    bool m_bKVMInput = false;
    // The kind of display controller: 1 takes single characters, 0 adjuster frames. This editor's
    // front panel is always the single-character kind.
    int m_nDisplayController = 1;
    // The console clock (ms) seen by the previous scene event pass.
    int m_nLastConsoleClock = 0;
    int m_nLastBrightness = -1;
    int m_nLastContrast = 8;
    bool m_bBrightnessSent = false;
    bool m_bContrastSent = false;
    int64_t m_llLastMenuChoice = 0;
    int64_t m_llDiagnosticCheck = 0;
    int64_t m_llForcedExitCheck = 0;
    int64_t m_llDropCaches = 0;
    // The diagnostic pair's debounce.
    bool m_bDebounceFilled = false;
    bool m_bCachedFault = false;
    int m_nCachedValue = 0;
    int m_nDeltaCount = 0;
};
