// The main console screen: construction, start-up, placing of the children and release.
#include "MainDigitalConsoleScreen.h"

#include "AssignableControlDialog.h"
#include "AutoStoreSceneDialog.h"
#include "AutomationControlGroupsView.h"
#include "GeneralAutomationEventView.h"
#include "AutomationConsoleManager.h"
#include "AutomationControlManager.h"
#include "AutomationManager.h"
#include "AutomationPresetManager.h"
#include "BMAContainer.h"
#include "BitmapButton.h"
#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "CNetworkingLog.h"
#include "ConsoleDialogs.h"
#include "ConsoleServiceDialogs.h"
#include "ControlFactory.h"
#include "DeferredLogger.h"
#include "DiagnosticDialogs.h"
#include "DialogViews.h"
#include "EditStringDialog.h"
#include "FilingSystemManager.h"
#include "GEQUnitDialog.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "GraphControls.h"
#include "IOConfigBoxDialog.h"
#include "InputRoutingPageView.h"
#include "Log.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "Menu.h"
#include "MessageBox.h"
#include "NetworkIdentity.h"
#include "PPCPreset.h"
#include "PerformancesView.h"
#include "PlaceholderViews.h"
#include "PresetDialogs.h"
#include "PresetManagerView.h"
#include "QrtEQConfigDialog.h"
#include "PathPrefix.h"
#include "PatchingPageView.h"
#include "QueryDialogs.h"
#include "ScrollBar.h"
#include "SerialPort.h"
#include "SystemSetupDlg.h"
#include "LNZConsoleEditorView.h"
#include "ShowEditorView.h"
#include "VX4OverviewPages.h"
#include "USBStorageMonitor.h"
#include "UpgradeMonitors.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace
{

std::string LogDirectory() { return GUILogDirectory().empty() ? std::string("/tmp/gui") : GUILogDirectory(); }

CWnd* CreateMainScreen() { return new CMainDigitalConsoleScreen(CRect(0, 0, 1024, 768), nullptr); }

template <typename T>
void Delete(T*& member, char const* line = nullptr)
{
    if (line)
        std::fprintf(stderr, "%s\n", line);
    delete member;
    member = nullptr;
}

}  // namespace

void InstallMainConsoleScreen()
{
    ControlFactoryCreator::Register();
    ControlFactoryCreator::RegisterView(kMainConsoleScreenViewID, &CreateMainScreen);
    InstallDialogViews();
    RegisterInputRoutingPageView();
    RegisterConsoleEditorView();
    RegisterViewsPages();
    RegisterPatchingPageView();
}

CMainDigitalConsoleScreen::CMainDigitalConsoleScreen(CRect const& rect, CWnd*) : CWnd(rect, nullptr)
{
    const int64_t now = st_pfnNowMicros();
    m_llLastMenuChoice = m_llDiagnosticCheck = m_llForcedExitCheck = m_llDropCaches = now;

    InitialiseConsoleType();

    m_pPresetLibrary = new CPPCPresetLibrary;
    m_pQrtPresetLibrary = new CPPCPresetLibrary;

    m_pVScrollBar = new CBitmapScrollBar;
    m_pHScrollBar = new CBitmapScrollBar;
    m_pbbHomeButton = new CBitmapButton;
    m_pbbDiagnosticsButton = new CBitmapButton;
    m_pmenuTopLevel = new CMenu;
    m_pmenuInput = new CMenu;
    m_pmenuOutput = new CMenu;
    for (CMenu*& menu : m_pmenuSubChannelLevel)
        menu = new CMenu;
    m_pmenuLNZAuxSendsTop = new CMenu;
    m_pmenuLNZMatrixTop = new CMenu;
    m_pmenuLNZAuxReturnsTop = new CMenu;
    for (CMenu*& menu : m_pmenuLNZAuxSendsSub)
        menu = new CMenu;
    for (CMenu*& menu : m_pmenuLNZMatrixSub)
        menu = new CMenu;
    for (CMenu*& menu : m_pmenuLNZAuxReturnsSub)
        menu = new CMenu;
    m_pmenuMasters = new CMenu;
    m_pVCATopLevel = new CMenu;
    m_pMenuGroups = new CMenu;
    m_pMenuPreferences = new CMenu;
    m_pMenuExit = new CMenu;
    m_pMenuDebug = new CMenu;
    m_pMenuOutboard = new CMenu;
    m_pMenuAutomation = new CMenu;
    m_pmenuCopyCutPaste = new CMenu;
    m_pmenuCopyCutPaste2 = new CMenu;
    m_pmenuPresetCopy = new CMenu;
    m_pmenuPresetPaste = new CMenu;
    m_pMenuUpgrades = new CMenu;

    m_pdlgSettingsDialog = new CGUISettingsDialog;
    m_pdlgOutputChannelControlsDialog = new COutputChannelControlDialog;
    m_pdlgOutputPagingControlsDialog = new COutputPagingControlDialog;
    m_pdlgAssignableControlDialog = new CAssignableControlDialog;
    m_pdlgVCAControlsDialog = new CVCAControlDialog;
    m_pdlgMuteSelectDialog = new CMuteSelectDialog;
    m_psysMonDlg = new CSystemMonitorDialog;
    m_pdlgAdminPasswordDialog = new CEditStringDialog;
    m_pdlgEQView = new CGEQUnitDialog;
    // The effects pool and the output overview page are created here once their classes are part
    // of the program; until then they stay null.
    m_pXfadeControl = new CCrossFadeGraphControl;
    m_pdlgConsoleInterface = new CConsoleInterfaceLoadDialog;
    m_pdlgConsoleLogging = new CConsoleLoggingDialog;
    m_pdlgOptimisation = new CGUIOptimisationDialog;
    m_pmsgBox = new CMessageBox;
    m_pmsgQueryMessageBox = new CQueryMessageBoxDialog;
    m_pmsgErrorBox = new CQueryMessageBoxDialog;
    m_pmsgAutomationSafeSceneErrorBox = new CQueryMessageBoxDialog;
    m_pdlgPresetLoadDialog = new CPresetLoadDialog;
    m_pdlgPresetSaveDialog = new CPresetSaveDialog(m_GlobalPPCHelper);
    m_pdlgQrtEQConfigDialog = new CQrtEQConfigDialog(m_GlobalPPCHelper);
    m_pdlgTapTempo = new CTapTempoDialog;
    m_pVX4InputOverview = new CVX4InputOverview;
    m_pVX4OutputOverview = new CLNZOutputOverview;
    m_pdlgPagingControlsDialog = new CVX4PagingTestDialog;

    CreatePages();

    std::fprintf(stderr, "Ending create MDC Gui classes\n");

    m_pPresetLibrary->CreateLibrary("Default Library", "Default User", false);
    m_pQrtPresetLibrary->CreateLibrary("Default QRT Library", "Default QRT User", false);

    InitialiseLogging(true);
    InitialiseNRT(true);
    InitialiseDiagnostics(true);

    m_pUSBStorageMonitor = CUSBStorageMonitor::GetInstance();
    if (m_pUSBStorageMonitor)
        m_pUSBStorageMonitor->AddEntity(GetUpgradeDirectoryMonitor());
    else
        std::fprintf(stderr, "Failed to create USB storage monitor\n");

    m_pHScrollBar->m_bHorizontal = true;
    SetObjectName("CMainDigitalConsoleScreen");
    g_pPPCMainWindow = &m_oPPCLink;
}

void CMainDigitalConsoleScreen::CreatePages()
{
    // Each group is one guard: a view id the factory does not know leaves the rest of the group null.
    struct tPage
    {
        int nViewID;
        CWnd** ppMember;
    };
    auto group = [](std::initializer_list<tPage> pages, char const* text) {
        try
        {
            for (tPage const& page : pages)
                *page.ppMember = ControlFactoryCreator::CreateView(page.nViewID);
        }
        catch (std::exception const& e)
        {
            std::printf("%s\n%s\n", text, e.what());
        }
    };
    group({{133, &m_pChannelDetailView}, {132, &m_pConsoleEditorView}, {88, &m_pChannelNameView},
           {92, &m_pGraphicEQView}, {87, &m_pAutoMuteGroupsView}, {95, &m_pOutputNamingView},
           {93, &m_pGroupsNamingView}, {90, &m_pFaderControlGroupsView}, {89, &m_pDigitalEffectsView},
           {99, &m_pSubmixEQRackView}, {94, &m_pMonitorsView}},
          " bLOCK 1");
    group({{91, &m_pFXNamingView}, {100, &m_pTalkGroupsView}, {97, &m_pScopeSettingsRecallView},
           {98, &m_pScopeSettingsStoreView}},
          " bLOCK 20");
    m_pGeneralEventView = new CGeneralAutomationEventView;
    m_pAutomationControlGroupsView = new CAutomationControlGroupsView;
    group({{105, &m_pChannelView}, {103, &m_pMixPositionIOView}}, " bLOCK 27");
    group({{106, &m_pAnotherTestHarness}, {107, &m_pGUIInABox}, {108, &m_pFrameRateView}, {109, &m_pLockView},
           {110, &m_pTaddoView}, {111, &m_poptimsedInputView}, {112, &m_pOutputRoutingPageView},
           {113, &m_pInputRoutingPageView}},
          " bLOCK4");
    group({{126, &m_pPreferencesConfigurationView}}, " bLOCK 5");
    group({{127, &m_pPreferencesDelayCompensationView}, {128, &m_pPreferencesLinkView}, {129, &m_pPreferencesShowView},
           {130, &m_pPreferencesUserView}, {131, &m_pHardwareSafe}},
          " bLOCK 3");
    // The patching page is guarded as well: a program built without it must still start.
    group({{116, &m_pPatchingView}}, " patching page");
    m_pShowEditorView = new CShowEditorView(m_GlobalPPCHelper);
    m_pPresetManagerView = new CPresetManagerView(*m_pPresetLibrary, m_GlobalPPCHelper);
    try
    {
        m_pDiagnosticsView = ControlFactoryCreator::CreateView(134);
    }
    catch (std::exception const& e)
    {
        m_pDiagnosticsView = nullptr;
        std::printf(" diagnostics object exception \n%s\n", e.what());
    }
    std::fflush(stdout);
}

void CMainDigitalConsoleScreen::InitialiseConsoleType()
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    d.SetSystemMaxVCA(10);
    d.SetSystemRuntimeVCA(10);
    d.SetSystemMaxPOP(6);
    d.SetSystemRuntimePOP(6);
    d.SetSystemMaxMuteGroup(8);
    d.SetSystemRuntimeMuteGroup(8);
    d.SetSystemMaxTalkGroup(4);
    d.SetSystemRuntimeTalkGroup(4);
    d.SetSystemRuntimeInputs(144);
    d.SetSystemRuntimeMatrix(24);
    d.SetSystemRuntimeFX(24);
    d.SetSystemRuntimeGEQ(8);
    d.SetSystemMaxInputs(144);
    d.SetSystemMaxMatrix(24);
    d.SetSystemMaxFX(24);
    d.SetSystemMaxGEQ(8);
    d.SetSystemRuntimeAuxSends(72);
    d.SetSystemMaxAuxSends(72);
    d.SetSystemMaxAuxReturns(24);
    d.SetSystemRuntimeAuxReturns(24);
}

void CMainDigitalConsoleScreen::InitialiseLogging(bool enable)
{
    // The log writes into its folder but does not make it: a first start has none yet.
    if (enable)
        CreateFolderPath(LogDirectory().c_str());
    m_pLog = enable ? new Logging::CLog(LogDirectory(), "GUIMessaging", 1048576ul, 10485760ul, 2048,
                                        Logging::CLog::g_usBlockSize, Logging::CLog::g_ucInitialBlocks,
                                        Logging::CLog::g_ucMaxBlocks)
                    : nullptr;
    std::fprintf(stderr, "starting comms Register \n");
    if (m_pLog)
    {
        m_pLog->SetLogLevel(Logging::CLog::ELOG_LEVEL_INFORMATION);
        Networking::CNetworkingLog::Register(*m_pLog);
        MulticastStream::CMulticastStreamLog::Register(*m_pLog);
    }
    std::fprintf(stderr, "Ending comms Register\n");
    GetLogger()->SetLogClasses(m_pLog, m_pdlgConsoleLogging);
    GetLogger()->SetLogLevel(0);
    if (m_pLog)
        m_pLog->SetLogLevel(Logging::CLog::ELOG_LEVEL_INFORMATION);
}

void CMainDigitalConsoleScreen::InitialiseNRT(bool enable)
{
    // The clients' messages reach the hand-over queue and the main window from their threads: both
    // exist before any thread starts (the queue is a function-local static made here at the latest).
    GetMainScreenHandOver();
    m_pSecondaryMessagingManager = nullptr;
    m_pSecondaryFilingManager = nullptr;
    if (enable && m_pLog)
    {
        auto* socket = new Messaging::CClientSocketMCStream(k_ipLocal.c_str(), k_ipServer.c_str(), *m_pLog);
        m_pMessagingManager = new Messaging::CClientMessagingManager(socket, *m_pLog);
        // No message reaches a client before all of its constructors have run.
        Messaging::CClientMessagingManager::CRegistrationHold hold(*m_pMessagingManager);
        m_pFilingManager = new CFilingSystemManager(*m_pMessagingManager, *m_pLog);
    }

    // The file manager page writes to the GUI's log; without a log there is no page.
    if (m_pLog)
        m_pPerformancesView = new CPerformancesView(m_pFilingManager, m_pSecondaryFilingManager, *m_pLog);
    m_pdlgStoreScene = new CAutoStoreSceneDialog(CRect(0, 0, 0, 0), nullptr);

    if (m_pMessagingManager)
    {
        Messaging::CClientMessagingManager::CRegistrationHold hold(*m_pMessagingManager);
        m_pAutomationManager = new CAutomationManager(m_pGeneralEventView, *m_pMessagingManager, *m_pLog, m_pdlgStoreScene);
        m_pPresetManager = new CAutomationPresetManager(*m_pPresetLibrary, *m_pMessagingManager, *m_pLog);
        m_pControlManager = new CAutomationControlManager(*m_pMessagingManager, *m_pLog);
        m_pConsoleManager = new CAutomationConsoleManager(*m_pMessagingManager, *m_pLog);
    }

    if (m_pdlgConsoleInterface)
        m_pdlgConsoleInterface->SetConsoleInterface(m_pConsoleManager);
    if (m_pPresetManagerView)
    {
        m_pPresetManagerView->SetPresetManager(m_pPresetManager);
        m_pPresetManagerView->SetFilingSystemManager(m_pFilingManager);
    }
    if (m_pdlgPresetSaveDialog)
        m_pdlgPresetSaveDialog->m_pPresetManager = m_pPresetManager;
    if (m_pPerformancesView)
    {
        m_pPerformancesView->m_pAutomationManager = m_pAutomationManager;
        m_pPerformancesView->m_pAutomationPresetManager = m_pPresetManager;
    }
    if (auto* groups = dynamic_cast<CAutomationControlGroupsView*>(m_pAutomationControlGroupsView))
        groups->SetAutomationManager(m_pAutomationManager);
    if (auto* editor = dynamic_cast<CShowEditorView*>(m_pShowEditorView))
        editor->SetAutomationManager(m_pAutomationManager);
    auto* events = dynamic_cast<CGeneralAutomationEventView*>(m_pGeneralEventView);
    if (events)
    {
        events->SetAutomationManager(m_pAutomationManager);
        events->SetFilingSystemManager(m_pFilingManager);
        events->SetStoreSceneDialog(m_pdlgStoreScene);
        // The trigger editor's MIDI and GPIO tests go through the control manager; the copy
        // dialog lists the client's scenes.
        events->m_TriggerDialog.m_poControlManager = m_pControlManager;
        events->m_CopyDialog.SetAutomationManager(m_pAutomationManager);
    }

    if (m_pAutomationManager)
        m_pAutomationManager->StartWorker();
    if (m_pConsoleManager)
        m_pConsoleManager->StartWorker();
    if (m_pFilingManager)
        m_pFilingManager->StartWorker();

    if (auto* overview = dynamic_cast<CVX4InputOverview*>(m_pVX4InputOverview))
        overview->SetAutomationManager(m_pAutomationManager);
    if (m_pConsoleEditorView)
    {
        long args[2] = {reinterpret_cast<long>(m_pAutomationManager), 0};
        m_pConsoleEditorView->OnNotify(5, args, nullptr);
    }
    if (m_pAutomationManager)
        m_pAutomationManager->SetGeneralView(events);
    if (m_pFilingManager)
        m_pFilingManager->SetView(m_pPerformancesView);
}

CMainDigitalConsoleScreen::~CMainDigitalConsoleScreen()
{
    if (g_pPPCMainWindow == &m_oPPCLink)
        g_pPPCMainWindow = nullptr;
    if (m_pUSBStorageMonitor)
    {
        m_pUSBStorageMonitor->RemoveEntity(GetUpgradeDirectoryMonitor());
        CUSBStorageMonitor::FreeInstance(m_pUSBStorageMonitor);
        m_pUSBStorageMonitor = nullptr;
    }
    Networking::CNetworkingLog::Deregister();
    MulticastStream::CMulticastStreamLog::Deregister();
    if (m_pFilingManager)
        m_pFilingManager->SetView(nullptr);
    if (m_pAutomationManager)
        m_pAutomationManager->SetGeneralView(nullptr);
    if (auto* editor = dynamic_cast<CShowEditorView*>(m_pShowEditorView))
        editor->SetAutomationManager(nullptr);
    if (m_pPerformancesView)
    {
        m_pPerformancesView->m_pAutomationManager = nullptr;
        m_pPerformancesView->m_pAutomationPresetManager = nullptr;
    }
    // The console command dialog outlives its client: it lets go of it before the client goes.
    if (m_pConsoleManager && m_pdlgConsoleInterface)
    {
        m_pConsoleManager->DeregisterView();
        m_pdlgConsoleInterface->SetConsoleInterface(nullptr);
    }
    if (m_pPresetManagerView)
    {
        m_pPresetManagerView->SetPresetManager(nullptr);
        m_pPresetManagerView->SetFilingSystemManager(nullptr);
    }
    if (m_pdlgPresetSaveDialog)
        m_pdlgPresetSaveDialog->m_pPresetManager = nullptr;
    if (auto* events = dynamic_cast<CGeneralAutomationEventView*>(m_pGeneralEventView))
    {
        events->SetAutomationManager(nullptr);
        events->SetFilingSystemManager(nullptr);
        events->m_TriggerDialog.m_poControlManager = nullptr;
        events->m_CopyDialog.SetAutomationManager(nullptr);
    }

    Delete(m_pDiagnosticsView, "Deleting Diagnostics view");
    std::fprintf(stderr, "Deleting Automation view\n");
    Delete(m_pControlManager, "Deleting Automation control manager");
    Delete(m_pConsoleManager, "Deleting Automation console manager");
    Delete(m_pPresetManager, "Deleting Automation preset manager");
    Delete(m_pAutomationManager, "Deleting Comms (Automation) manager");
    Delete(m_pPerformancesView, "Deleting Performances view");
    // The deferred logger writes into the logging dialog and the log: it lets go of both first.
    GetLogger()->SetLogClasses(nullptr, nullptr);
    Delete(m_pdlgConsoleLogging, "Deleting Console Logging dialog");
    Delete(m_pFilingManager, "Deleting primary Filing manager");
    Delete(m_pSecondaryFilingManager, "Deleting secondary Filing manager");
    Delete(m_pMessagingManager, "Deleting primary Message manager");
    Delete(m_pSecondaryMessagingManager, "Deleting secondary Message manager");
    Delete(m_pLog, "Deleting Log");
    Delete(m_pdlgStoreScene, "Deleting Store Scene view");
    DeleteWindows();
    Delete(m_pPresetLibrary);
    Delete(m_pQrtPresetLibrary);
    if (AfxGetMainWindow() == this)
        AfxSetMainWindow(nullptr);
}

void CMainDigitalConsoleScreen::DeleteWindows()
{
    Delete(m_pVScrollBar);
    Delete(m_pHScrollBar);
    Delete(m_pXfadeControl);
    Delete(m_pdlgConsoleInterface);
    Delete(m_pdlgOptimisation);
    Delete(m_pdlgPresetLoadDialog);
    Delete(m_pdlgPresetSaveDialog);
    Delete(m_pdlgQrtEQConfigDialog);
    Delete(m_pmsgBox);
    Delete(m_pmsgQueryMessageBox);
    Delete(m_pmsgErrorBox);
    Delete(m_pmsgAutomationSafeSceneErrorBox);
    Delete(m_pbbHomeButton);
    Delete(m_pbbDiagnosticsButton);
    for (CMenu** menu : {&m_pmenuTopLevel, &m_pmenuInput, &m_pmenuOutput, &m_pmenuLNZAuxSendsTop, &m_pmenuLNZMatrixTop,
                         &m_pmenuLNZAuxReturnsTop, &m_pmenuMasters, &m_pVCATopLevel, &m_pMenuGroups,
                         &m_pMenuPreferences, &m_pMenuExit, &m_pMenuDebug, &m_pMenuOutboard, &m_pMenuAutomation,
                         &m_pmenuCopyCutPaste, &m_pmenuCopyCutPaste2, &m_pmenuPresetCopy, &m_pmenuPresetPaste,
                         &m_pMenuUpgrades})
        Delete(*menu);
    for (CMenu*& menu : m_pmenuSubChannelLevel)
        Delete(menu);
    for (CMenu*& menu : m_pmenuLNZAuxSendsSub)
        Delete(menu);
    for (CMenu*& menu : m_pmenuLNZMatrixSub)
        Delete(menu);
    for (CMenu*& menu : m_pmenuLNZAuxReturnsSub)
        Delete(menu);
    Delete(m_pdlgSettingsDialog);
    Delete(m_pdlgOutputChannelControlsDialog);
    Delete(m_pdlgOutputPagingControlsDialog);
    Delete(m_pdlgAssignableControlDialog);
    Delete(m_pdlgVCAControlsDialog);
    Delete(m_pdlgMuteSelectDialog);
    Delete(m_psysMonDlg);
    Delete(m_pdlgAdminPasswordDialog);
    Delete(m_pdlgEQView);
    Delete(m_pdlgEffectsPool);
    Delete(m_pdlgTapTempo);
    Delete(m_pdlgPagingControlsDialog);
    Delete(m_pPresetManagerView);
    for (CWnd** page :
         {&m_pVX4OutputOverview, &m_pVX4InputOverview, &m_pGeneralEventView, &m_pAutomationControlGroupsView,
          &m_pShowEditorView, &m_pChannelDetailView, &m_pConsoleEditorView, &m_pChannelNameView,
          &m_pGraphicEQView, &m_pAutoMuteGroupsView, &m_pOutputNamingView, &m_pGroupsNamingView,
          &m_pFaderControlGroupsView, &m_pDigitalEffectsView, &m_pSubmixEQRackView, &m_pMonitorsView, &m_pFXNamingView,
          &m_pTalkGroupsView, &m_pScopeSettingsRecallView, &m_pScopeSettingsStoreView, &m_pChannelView,
          &m_pMixPositionIOView, &m_pAnotherTestHarness, &m_pGUIInABox, &m_pFrameRateView, &m_pLockView, &m_pTaddoView,
          &m_poptimsedInputView, &m_pOutputRoutingPageView, &m_pInputRoutingPageView,
          &m_pPreferencesConfigurationView, &m_pPreferencesDelayCompensationView, &m_pPreferencesLinkView,
          &m_pPreferencesShowView, &m_pPreferencesUserView, &m_pHardwareSafe, &m_pPatchingView})
        Delete(*page);
}

void CMainDigitalConsoleScreen::OnInitDynamicResources()
{
    struct tRecord
    {
        int nID, nType, nX, nY;
        unsigned long ulFlags;
        int nUp, nDown;
    };
    static const tRecord kRecords[] = {
        {7800, 12, 819, 5, 0x03000002ul, 34, 33}, {7801, 12, 870, 5, 0x03000002ul, 38, 37},
        {7802, 12, 921, 5, 0x03000002ul, 40, 39}, {7803, 12, 972, 5, 0x03000002ul, 36, 35},
        {7804, 49, 99, 6, 0x23000002ul, 21, 22},  {7805, 48, 76, 4, 0x23000002ul, 18, 19},
        {7806, 12, 738, 5, 0x03028002ul, 36, 35},
    };
    for (tRecord const& r : kRecords)
    {
        CGlobalResourceDescriptor record;
        record.SetParentID(kParentID);
        record.SetResourceID(r.nID);
        record.SetResourceType(r.nType);
        record.SetTopLeft(CPoint(r.nX, r.nY));
        record.SetFlags(static_cast<long>(r.ulFlags));
        record.SetPathType(-1);
        record.SetPath(-1);
        record.SetParameter(-1);
        record.SetUpBitmapID(r.nUp);
        record.SetDownBitmapID(r.nDown);
        record.SetColourParameter1(0xFF000000ul);
        record.SetColourParameter2(0xFF000000ul);
        GetGlobalResourceList()->Add(record);
    }
    AddNRTResources(kParentID);
    CGlobalDataSingleton::Instance().m_bSceneCrossfadeActive = false;
    if (m_pXfadeControl)
    {
        // A display of the running crossfade, never an editor: drags are ignored.
        m_pXfadeControl->SetVisible(false);
        m_pXfadeControl->m_dOutKneeX = m_pXfadeControl->m_dOutKneeY = 0.5;
        m_pXfadeControl->m_dInKneeX = m_pXfadeControl->m_dInKneeY = 0.5;
        m_pXfadeControl->m_bRunning = true;
        m_pXfadeControl->m_strLabel = "";
    }
}

void CMainDigitalConsoleScreen::OnPostCreate()
{
    const CRect narrow(0, 38, 816, 768), wide(0, 38, 1024, 768), detail(816, 38, 1024, 768);
    auto place = [this](CWnd* child, CRect rect, char const* text, char const* name, int style = 0) {
        CStdStr<char> strText(text), strName(name);
        AddObjectMapRelativeP(child, rect, strText, style, strName);
    };
    auto floating = [&](CWnd* child, int image, char const* text, char const* name, int style) {
        const CRect bounds = WndImageBounds(image);
        place(child, CRect(20, 30, 20 + bounds.Width(), 30 + bounds.Height()), text, name, style);
    };
    place(m_pChannelView, narrow, "chanview", "m_pChannelView");
    place(m_pChannelNameView, narrow, "chanview", "m_pChannelNameView");
    place(m_pPerformancesView, wide, "", "m_pPerformancesView");
    place(m_pGraphicEQView, narrow, "", "m_pGraphicEQView");
    place(m_pAutoMuteGroupsView, wide, "", "m_pAutoMuteGroupsView");
    place(m_pFaderControlGroupsView, wide, "", "m_pFaderControlGroupsView");
    place(m_pTalkGroupsView, narrow, "", "m_pTalkGroupsView");
    place(m_pMixPositionIOView, wide, "", "m_pMixPositionIOView");
    place(m_pGeneralEventView, narrow, "", "m_pGeneralEventView");
    place(m_pOutputNamingView, narrow, "", "m_pOutputNamingView");
    place(m_pGroupsNamingView, narrow, "", "m_pGroupsNamingView");
    place(m_pAutomationControlGroupsView, narrow, "", "m_pAutomationControlGroupsView");
    place(m_pOutputRoutingPageView, wide, "", "m_pOutputRoutingPageView");
    place(m_pInputRoutingPageView, wide, "", "m_pInputRoutingPageView");
    place(m_pFXNamingView, narrow, "", "m_pFXNamingView");
    place(m_pAnotherTestHarness, wide, "", "m_pAnotherTestHarness");
    place(m_pGUIInABox, wide, "Home", "m_pGUIInABox");
    place(m_pMonitorsView, narrow, "Home", "m_pMonitorsView");
    place(m_pFrameRateView, wide, "Home", "m_pFrameRateView");
    place(m_psysMonDlg, CRect(10, 10, 370, 150), "Home", "m_psysMonDlg");
    place(m_pScopeSettingsRecallView, wide, "Home", "m_pScopeSettingsRecallView");
    place(m_pScopeSettingsStoreView, wide, "Home", "m_pScopeSettingsStoreView");
    place(m_poptimsedInputView, wide, "Home", "m_poptimsedInputView");
    if (auto* patching = dynamic_cast<CPatchingPageView*>(m_pPatchingView))
    {
        m_pdlgSystemSetup = std::make_unique<CSystemSetupDlg>();
        m_pdlgIOConfigBox = std::make_unique<CIOConfigBoxDialog>();
        PatchingSetupDialogs dialogs;
        dialogs.pSystemSetup = m_pdlgSystemSetup.get();
        dialogs.fnHideAutoConfigure = [setup = m_pdlgSystemSetup.get()] { setup->HideAutoConfigure(); };
        dialogs.pIOConfigBox = m_pdlgIOConfigBox.get();
        dialogs.fnSetTarget = [box = m_pdlgIOConfigBox.get()](int kind, int deviceID) {
            box->SetTargetDevice(kind);
            box->SetAttemptedDeviceSelection(deviceID);
        };
        patching->AttachSetupDialogs(dialogs);
    }
    place(m_pPatchingView, wide, "Home", "m_pPatchingView");
    place(m_pShowEditorView, wide, "Home", "m_pShowEditorView");
    place(m_pPresetManagerView, wide, "Home", "m_pPresetManagerView");
    place(m_pDiagnosticsView, wide, "Home", "m_pDiagnosticsView");
    place(m_pPreferencesConfigurationView, wide, "Home", "m_pPreferencesConfigurationView");
    place(m_pPreferencesDelayCompensationView, wide, "Home", "m_pPreferencesDelayCompensationView");
    place(m_pPreferencesLinkView, wide, "Home", "m_pPreferencesLinkView");
    place(m_pPreferencesShowView, wide, "Home", "m_pPreferencesShowView");
    place(m_pPreferencesUserView, wide, "Home", "m_pPreferencesUserView");
    place(m_pHardwareSafe, wide, "Home", "m_pHardwareSafe");
    place(m_pConsoleEditorView, narrow, "Home", "m_pConsoleEditorView");
    place(m_pChannelDetailView, detail, "", "m_pChannelDetailView");
    place(m_pVX4InputOverview, narrow, "Home", "m_pVX4InputOverview");
    place(m_pVX4OutputOverview, narrow, "Home", "m_pVX4OutputOverview");
    place(m_pSubmixEQRackView, narrow, "", "m_pSubmixEQRackView");
    place(m_pDigitalEffectsView, narrow, "", "m_pDigitalEffectsView");
    place(m_pbbHomeButton, CRect(0, 0, 10, 10), "Home", "m_pbbHomeButton");

    AddWndDynamicResources(kParentID);

    place(m_pbbDiagnosticsButton, CRect(679, 5, 729, 33), "Home", "m_pbbDiagnosticsButton");
    place(m_pdlgSettingsDialog, CRect(100, 100, 710, 610), "Home", "m_pdlgSettingsDialog");
    place(m_pdlgPagingControlsDialog, CRect(100, 100, 400, 650), "Home", "m_pdlgPagingControlsDialog");
    place(m_pdlgVCAControlsDialog, CRect(400, 100, 566, 266), "Home", "m_pdlgVCAControlsDialog");
    place(m_pdlgMuteSelectDialog, CRect(400, 100, 566, 266), "Home", "m_pdlgMuteSelectDialog");
    place(m_pdlgOutputChannelControlsDialog, CRect(50, 500, 750, 666), "Home", "m_pdlgOutputChannelControlsDialog");
    place(m_pdlgOutputPagingControlsDialog, CRect(50, 500, 170, 710), "Home", "m_pdlgOutputPagingControlsDialog");
    place(m_pdlgAssignableControlDialog, CRect(50, 500, 653, 653), "Home", "m_pdlgAssignableControlDialog");
    floating(m_pdlgEQView, 981, "FloatyEQ", "m_pdlgEQView", 0);
    // The effects pool is always created where it exists; until then it is tested like the rest.
    floating(m_pdlgEffectsPool, 1695, "FloatyEffect", "m_pdlgEffectsPool", 0);
    floating(m_pdlgPresetLoadDialog, 1424, "", "m_pdlgPresetLoadDialog", -1);
    floating(m_pdlgPresetSaveDialog, 1423, "", "m_pdlgPresetSaveDialog", -1);
    floating(m_pdlgQrtEQConfigDialog, 5943, "", "m_pdlgQrtEQConfigDialog", -1);
    floating(m_pdlgStoreScene, 1616, "", "m_pdlgStoreScene", -1);

    const CRect menu(20, 200, 210, 210);
    place(m_pmenuTopLevel, menu, "menu", "m_pmenuTopLevel");
    place(m_pmenuInput, menu, "Inputs", "m_pmenuInput");
    place(m_pmenuOutput, menu, "Outputs", "m_pmenuOutput");
    for (CMenu* sub : m_pmenuSubChannelLevel)
        place(sub, menu, "submen", "m_pmenuSubChannelLevel");
    place(m_pmenuLNZAuxSendsTop, menu, "menuchan", "m_pmenuLNZAuxSendsTop");
    place(m_pmenuLNZMatrixTop, menu, "menuchan", "m_pmenuLNZMatrixTop");
    place(m_pmenuLNZAuxReturnsTop, menu, "menuchan", "m_pmenuLNZAuxReturnsTop");
    for (CMenu* sub : m_pmenuLNZAuxSendsSub)
        place(sub, menu, "submen", "m_pmenuLNZAuxSendsSub");
    for (CMenu* sub : m_pmenuLNZMatrixSub)
        place(sub, menu, "submen", "m_pmenuLNZMatrixSub");
    for (CMenu* sub : m_pmenuLNZAuxReturnsSub)
        place(sub, menu, "submen", "m_pmenuLNZAuxReturnsSub");
    place(m_pmenuMasters, menu, "menuchan", "m_pmenuMasters");
    place(m_pMenuGroups, menu, "menuchan", "m_pMenuGroups");
    place(m_pMenuPreferences, menu, "menuchan", "m_pMenuPreferences");
    place(m_pMenuUpgrades, menu, "menuchan", "m_pMenuUpgrades");
    place(m_pMenuAutomation, menu, "menuchan", "m_pMenuAutomation");
    place(m_pMenuExit, menu, "menuchan", "m_pMenuExit");
    place(m_pMenuDebug, menu, "menuchan", "m_pMenuDebug");
    place(m_pMenuOutboard, menu, "menuchan", "m_pMenuOutboard");
    place(m_pmenuCopyCutPaste, menu, "menu", "m_pmenuCopyCutPaste");
    place(m_pmenuCopyCutPaste2, menu, "menu", "m_pmenuCopyCutPaste2");
    place(m_pmenuPresetCopy, menu, "menu", "m_pmenuPresetCopy");
    place(m_pmenuPresetPaste, menu, "menu", "m_pmenuPresetPaste");
    place(m_pVCATopLevel, menu, "menuchan", "m_pVCATopLevel");

    const CRect scroll = WndImageBounds(131);
    const CRect& r = GetWindowRect();
    place(m_pVScrollBar, CRect(r.right, r.top, r.right + scroll.Width(), r.bottom), "notherview", "m_pVScrollBar");
    place(m_pHScrollBar, CRect(r.left, r.bottom, r.right, r.bottom + scroll.Height()), "notherview", "m_pHScrollBar");
    {
        CStdStr<char> name("m_pmsgBox");
        AddStdMessageBoxP(m_pmsgBox, name);
    }
    place(m_pmsgQueryMessageBox, CRect(10, 10, 400, 150), "O.k", "m_pmsgQueryMessageBox");
    place(m_pmsgErrorBox, CRect(10, 10, 400, 150), "O.k", "m_pmsgErrorBox");
    place(m_pmsgAutomationSafeSceneErrorBox, CRect(10, 10, 400, 150), "O.k", "m_pmsgAutomationSafeSceneErrorBox");
    place(m_pdlgAdminPasswordDialog, CRect(10, 10, 400, 150), "O.k", "m_pdlgAdminPasswordDialog");
    place(m_pdlgConsoleInterface, CRect(0, 0, 640, 480), "Home", "m_pdlgConsoleInterface");
    place(m_pdlgConsoleLogging, CRect(0, 0, 740, 580), "Home", "m_pdlgConsoleLogging");
    place(m_pdlgOptimisation, CRect(0, 0, 740, 580), "Home", "m_pdlgOptimisation");
    place(m_pXfadeControl, CRect(552, 96, 649, 193), "Home", "m_pXfadeControl");
    place(m_pdlgTapTempo, CRect(0, 0, 260, 213), "Home", "m_pdlgTapTempo");
    place(m_pLockView, wide, "Home", "m_pLockView");
    place(m_pTaddoView, CRect(0, 0, 1024, 768), "Home", "m_pTaddoView");
}

void CMainDigitalConsoleScreen::OnInit()
{
    CBMAContainer* store = m_cbaConsoleData;
    // Still in the store's start-up mode: these writes fill its cells and send nothing.
    for (int fx = 0; fx < 24; ++fx)
        store->SetPPC(enPPCIntegerMessage, enVirtualInternalFX, fx, 0, -1, false, false);
    for (int input = 0; input < 56; ++input)
        store->SetPPC(enPPCFaderMessage, enVirtualMicInputs, input, 0, 0.5f, false, false);

    {
        CSerialPort port;
        if (port.InitialisePort("/dev/ttyS0", false))
        {
            port.PutChar('u');
            port.PutChar('h');
            port.ClosePort();
        }
    }

    CreateMenuStructure();
    m_pbbHomeButton->LoadButtonImages(24, 25, 26, 27);
    m_pbbDiagnosticsButton->LoadButtonImages(30, 29, 29, 29);

    SetAllViewsNotVisible();
    OnSelectedMenuOption(0);

    store->SetWriteLocally(false);

    InitialiseCopyTemplates();
    InitialisePresetHelperArrays();

    m_pmenuCopyCutPaste->AddItem("Paste", 1);
    m_pmenuCopyCutPaste->AddItem("Paste To All", 2);
    m_pmenuCopyCutPaste->AddItem("Paste All Sections", 4);
    m_pmenuCopyCutPaste->AddItem("Paste Contributions", 6);
    m_pmenuCopyCutPaste->SetMenuItemDisabled(3, true);
    m_pmenuCopyCutPaste->SetVisible(false);
    m_pmenuCopyCutPaste->m_bCompact = true;
    m_pmenuCopyCutPaste2->AddItem("Copy", 0);
    m_pmenuCopyCutPaste2->AddItem("Copy All", 3);
    m_pmenuCopyCutPaste2->AddItem("Copy Contributions", 5);
    m_pmenuCopyCutPaste2->SetMenuItemDisabled(2, true);
    m_pmenuCopyCutPaste2->SetVisible(false);
    m_pmenuCopyCutPaste2->m_bCompact = true;
    m_pMenuPreferences->SetMenuItemDisabled(2, true);
    m_pmenuPresetCopy->AddItem("Save Section", 0);
    m_pmenuPresetCopy->AddItem("Save Channel", 1);
    m_pmenuPresetCopy->m_bCompact = true;
    m_pmenuPresetPaste->AddItem("Load Section", 0);
    m_pmenuPresetPaste->AddItem("Load Channel", 1);
    m_pmenuPresetPaste->m_bCompact = true;
}

void CMainDigitalConsoleScreen::SetAllViewsNotVisible()
{
    for (CWnd* page : std::initializer_list<CWnd*>{m_pChannelView, m_pChannelNameView, m_pPerformancesView, m_pGraphicEQView, m_pAutoMuteGroupsView,
          m_pFaderControlGroupsView, m_pMixPositionIOView, m_pGeneralEventView, m_pOutputNamingView,
          m_pDigitalEffectsView, m_pSubmixEQRackView, m_pAnotherTestHarness, m_pGUIInABox, m_pMonitorsView,
          m_pGroupsNamingView, m_pAutomationControlGroupsView, m_pFrameRateView, m_pTalkGroupsView,
          m_pScopeSettingsRecallView, m_pScopeSettingsStoreView, m_pDiagnosticsView, m_pLockView, m_pTaddoView,
          m_poptimsedInputView, m_pOutputRoutingPageView, m_pInputRoutingPageView, m_pFXNamingView,
          m_pPreferencesConfigurationView, m_pPreferencesDelayCompensationView, m_pPreferencesLinkView,
          m_pPreferencesShowView, m_pPreferencesUserView, m_pHardwareSafe, m_pPatchingView, m_pShowEditorView,
          m_pPresetManagerView, m_pConsoleEditorView, m_pVX4InputOverview, m_pVX4OutputOverview, m_pChannelDetailView})
        if (page)
            page->SetVisible(false);
}

void CMainDigitalConsoleScreen::AddDetailView(CWnd* page)
{
    const int bay = g_nGlobalGUIBayNumber;
    long leftEdge[1] = {0};
    if (bay == 0)
    {
        if (page && page->GetWindowRect().left != 208)
        {
            page->SetWindowPos(208, 38);
            page->OffsetWindowAndChildren(CPoint(208, 0));
        }
        leftEdge[0] = 1;
    }
    else if (bay == 1)
    {
        if (page && page->GetWindowRect().left != 0)
        {
            page->SetWindowPos(0, 38);
            page->OffsetWindowAndChildren(CPoint(-208, 0));
        }
    }
    if (m_pChannelDetailView)
    {
        if (bay == 0 || bay == 1)
            m_pChannelDetailView->OnNotify(7, leftEdge, nullptr);
        m_pChannelDetailView->SetVisible(true);
    }
}

void CMainDigitalConsoleScreen::FireUpGEQDialog(int outputPathType, int outputPath, int unitPathType, int unit)
{
    if (!m_pdlgEQView)
        return;
    m_pdlgEQView->InitialiseWithPathTypeAndPath(outputPathType, outputPath, unitPathType, unit, false);
    m_pdlgEQView->CentreDialog();
    m_pdlgEQView->DoModal();
    m_pdlgEQView->SetFocus(true);
}

bool CMainDigitalConsoleScreen::getIsShowSaved() { return !m_pAutomationManager || !m_pAutomationManager->GetIsDirty(); }

bool CMainDigitalConsoleScreen::getIsPresetSaved() { return !m_pPresetManager || !m_pPresetManager->GetIsDirty(); }


