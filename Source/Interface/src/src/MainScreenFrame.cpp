// The main console screen's per-frame duties, its main-window notifications, its mouse handling and
// the painting of the top bar.
#include "MainDigitalConsoleScreen.h"

#include "AssignableControlDialog.h"
#include "AutomationControlManager.h"
#include "AutomationManager.h"
#include "AutomationPresetManager.h"
#include "FilingSystemManager.h"
#include "BMAContainer.h"
#include "BitmapButton.h"
#include "ConsoleDialogs.h"
#include "DC.h"
#include "PostRenderParameters.h"
#include "UTF8StringTable.h"
#include "DeferredLogger.h"
#include "GEQUnitDialog.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "InternalRoutingTable.h"
#include "Log.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "Menu.h"
#include "PathPrefix.h"
#include "PerformancesView.h"
#include "PresetManagerView.h"
#include "QueryDialogs.h"
#include "RenderLoop.h"
#include "RenderLoopGlobals.h"
#include "GeneralAutomationEventView.h"
#include "GraphControls.h"
#include "MainWindowNotifications.h"
#include "LNZConsoleEditorView.h"
#include "ShowEditorView.h"
#include "VX4OverviewPages.h"
#include "SerialPort.h"
#include "Shaders.h"
#include "USBStorageMonitor.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>
#include <thread>

namespace
{
int64_t MonotonicMicros()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Drops the system's file caches on a thread of its own: a direct write of "3" to the kernel's
// switch, no shell; the frame never waits for it, and a system without the switch ignores it.
void DropSystemCaches()
{
    std::thread([] {
        const int fd = ::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
        if (fd >= 0)
        {
            if (::write(fd, "3", 1) < 0)
            {
            }
            ::close(fd);
        }
    }).detach();
}

CBMAContainer* Store() { return m_cbaConsoleData; }

// Switches and integers alike (a switch reads 0 or 1).
int ReadInt(tagenPPCMessageType type, tagenVirtualPathType pathType, int path, int parameter)
{
    int value = 0;
    Store()->GetPPC(type, pathType, path, parameter, value);
    return value;
}
}  // namespace

int64_t (*CMainDigitalConsoleScreen::st_pfnNowMicros)() = &MonotonicMicros;
std::function<void(char const*)> CMainDigitalConsoleScreen::st_fnDutyTrace;
std::function<void()> CMainDigitalConsoleScreen::st_fnDropCaches = &DropSystemCaches;
std::string CMainDigitalConsoleScreen::st_strForcedExitMarker;

void CMainDigitalConsoleScreen::Trace(char const* duty) const
{
    if (st_fnDutyTrace)
        st_fnDutyTrace(duty);
}

bool CMainDigitalConsoleScreen::OnUpdateControlWithGlobalData()
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    const int64_t now = st_pfnNowMicros();

    // 1. Work that the service threads handed over, in the order it arrived.
    Trace("hand-over");
    GetMainScreenHandOver().Drain();
    // Removable storage: mount changes seen since the last frame reach their watchers here.
    Trace("disk events");
    CUSBStorageMonitor::DispatchDiskEvents();

    Trace("pending error");
    CheckForAutomationError();

    if (now - m_llDiagnosticCheck > 300000 || now < m_llDiagnosticCheck)
    {
        Trace("diagnostics");
        long value = 0;
        if (m_pDiagnosticsView)
            m_pDiagnosticsView->OnNotify(26, nullptr, &value);
        const bool fault = d.m_bCommsFault;
        if (!m_bDebounceFilled)
        {
            m_bDebounceFilled = true;
            m_bCachedFault = fault;
            m_nCachedValue = static_cast<int>(value);
        }
        if (fault == m_bCachedFault && value == m_nCachedValue)
            m_nDeltaCount = 0;
        else if (m_nDeltaCount++ >= 3)
        {
            m_nDeltaCount = 0;
            m_bCachedFault = fault;
            m_nCachedValue = static_cast<int>(value);
        }
        m_bCommsFailed = m_bCachedFault;
        m_nOverallDiagnosticState = m_nCachedValue;
        GetInternalRoutingTable()->UpdateTableWithGlobalData();
        m_llDiagnosticCheck = now;
    }

    if (now - m_llForcedExitCheck > 5000000)
    {
        Trace("forced exit");
        const std::string marker =
            st_strForcedExitMarker.empty() ? MapConsolePath("//var//peltogeddon") : st_strForcedExitMarker;
        const int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
        {
            ::close(fd);
            GetLogger()->LogMessage(1, 0, "GUI exit forced, throwing exception.% d\n", 2);
            // The frame loop ends the program with status 2 once this frame is over; the editor
            // then deletes the main screen, whose log writes out every line it still holds.
            RequestProgramExit(2);
        }
        m_llForcedExitCheck = now;
    }

    Trace("scene events");
    HandleSceneEventTiming();
    Trace("image cache");
    HandleImageCache();

    if (m_pPresetManager)
    {
        Trace("preset client");
        m_pPresetManager->HandleInitialConnection();
        m_pPresetManager->UpdatePresetLib(*m_pPresetLibrary);
        m_pPresetManager->CheckForceReloadPresets();
    }
    if (m_pAutomationManager)
    {
        Trace("fired notes");
        if (m_pAutomationManager->GetCurrentFiredNotes(m_strFiredNotes, true))
            m_llNotesFired = now;
    }

    Trace("status bar");
    HandleStatusBar();

    if (g_vptGlobalGUIPathType == 1 && g_nGlobalGUIBayNumber >= 3)
        m_nOverallDiagnosticState = 0;

    Trace("lock page");
    if (m_pLockView)
    {
        const bool locked = ReadInt(enPPCIntegerMessage, enVX4InputBayDetailArea, 0, 20) != 0;
        m_pLockView->SetVisible(locked);
        m_pLockView->SetFocus(locked);
    }
    if (m_pTaddoView)
    {
        m_pTaddoView->SetVisible(d.m_bShowTaddoView);
        m_pTaddoView->SetFocus(d.m_bShowTaddoView);
    }

    if (m_pPerformancesView)
        m_pPerformancesView->DoInitialisation();
    Trace("menu updates");
    HandleMenuUpdatesLNZ();

    if (now - m_llDropCaches > 600000000)
    {
        Trace("drop caches");
        HandleDropCaches();
        m_llDropCaches = now;
    }

    Trace("fast-screen buttons");
    HandleFastScreenButtons();
    Trace("front panel");
    HandleKVMDVI();

    d.m_bPostRenderEffects = ReadInt(enPPCSwitchMessage, enGlobals, 0, 90) != 0;

    Trace("menu button");
    HandleTheMenuButton();
    HandleFXUnitVisibility();

    if (m_pAutomationManager)
    {
        Trace("safe scene");
        RaiseSafeSceneAutomationMessageBox(m_pAutomationManager->GetIsAutomationSafeSceneErrorBoxRaised());
    }

    Trace("children");
    return CWnd::OnUpdateControlWithGlobalData();
}

void CMainDigitalConsoleScreen::HandleSceneEventTiming()
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    // The automation client stamps fired triggers with the console's scene clock of this frame.
    CAutomationManager::PublishConsoleClock();
    const int clock = ReadInt(enPPCIntegerMessage, enVirtualLineIOCPU, 0, 32);
    const CStdStr<char> last = GetLastSceneNumberText();
    const CStdStr<char> nowScene = GetNowSceneNumberText();
    // The console clock restarted: what fired in other scenes is over, except the last scene's
    // on-exit triggers and crossfades, which still run their course.
    if (clock < m_nLastConsoleClock && m_pAutomationManager)
        m_pAutomationManager->ResetFiredTriggersAfterClockRestart(last, nowScene);
    m_nLastConsoleClock = clock;
    if (!m_pAutomationManager)
        return;

    const std::map<unsigned long, CGlobalEvent> fired = m_pAutomationManager->GetFiredTriggersCopy();
    // Times are console milliseconds; a stamp after the clock (it restarted) reads as long past.
    auto elapsedOf = [clock](const CGlobalEvent& e) { return static_cast<uint32_t>(clock - e.m_nSceneClockStamp); };
    auto longerFade = [](const CGlobalEvent& e) { return std::max(e.m_ulDownFadeTime, e.m_ulUpFadeTime); };

    // The crossfade shown is the longest one under way; the lowest id wins a tie.
    const CGlobalEvent* leading = nullptr;
    for (const auto& entry : fired)
    {
        const CGlobalEvent& e = entry.second;
        if (e.m_ulTriggeredEventType == 8 && elapsedOf(e) > e.GetDelay() && longerFade(e) > 0 &&
            (!leading || longerFade(e) > longerFade(*leading)))
            leading = &e;
    }

    const bool pageVisible = m_pGeneralEventView && m_pGeneralEventView->IsVisible();
    auto showCrossfade = [&](bool show) {
        d.m_bSceneCrossfadeActive = show;
        if (m_pXfadeControl)
            m_pXfadeControl->SetVisible(show);
    };
    for (const auto& entry : fired)
    {
        const CGlobalEvent& e = entry.second;
        const uint32_t elapsed = elapsedOf(e);
        const unsigned delay = e.GetDelay();
        if (e.m_ulTriggeredEventType == 8)
        {
            if (&e == leading && elapsed > delay)
            {
                showCrossfade(pageVisible);
                if (m_pXfadeControl)
                {
                    m_pXfadeControl->m_uOutTime = e.m_ulDownFadeTime;
                    m_pXfadeControl->m_uInTime = e.m_ulUpFadeTime;
                    m_pXfadeControl->m_dOutKneeX = e.m_dDownFadeCurveTimePercent / 100.0;
                    m_pXfadeControl->m_dOutKneeY = e.m_dDownFadeCurveTravelPercent / 100.0;
                    m_pXfadeControl->m_dInKneeX = e.m_dUpFadeCurveTimePercent / 100.0;
                    m_pXfadeControl->m_dInKneeY = e.m_dUpFadeCurveTravelPercent / 100.0;
                    m_pXfadeControl->m_dPlayhead = static_cast<double>(elapsed - delay) / static_cast<double>(longerFade(e));
                    m_pXfadeControl->m_strLabel = e.m_strEventName;
                }
            }
            if (elapsed > delay && elapsed - delay > longerFade(e))
            {
                GetLogger()->LogMessage(1, 0, "crossfade reset time ID %d delay %d ms  ", e.m_nGlobalEventID, static_cast<int>(delay));
                m_pAutomationManager->ResetFiredTrigger(entry.first);
                if (&e == leading)
                    showCrossfade(false);
            }
        }
        else if (elapsed > delay)
        {
            GetLogger()->LogMessage(1, 0,
                                    " *************************** event reset time ID %d eventtime %d delay %d ms  clock %d TS =%d ",
                                    e.m_nGlobalEventID, static_cast<int>(elapsed), static_cast<int>(delay), clock,
                                    e.m_nSceneClockStamp);
            m_pAutomationManager->ResetFiredTrigger(entry.first);
        }
    }
    if (fired.empty() || !pageVisible)
        showCrossfade(false);
}

void CMainDigitalConsoleScreen::HandleStatusBar()
{
    auto visible = [](CWnd* page) { return page && page->IsVisible(); };
    CSafeStatusBarInfoInterface* client = m_pPresetManager;
    if (visible(m_pGeneralEventView) || visible(m_pShowEditorView) || visible(m_pAutomationControlGroupsView))
        client = m_pAutomationManager;
    else if (m_pPresetManager && visible(m_pPresetManagerView))
        client = m_pPresetManager;
    else if (visible(m_pPerformancesView))
        client = m_pFilingManager;
    if (client)
        m_oStatusInfo = client->GetStatusInfo();
    const bool show = visible(m_pGeneralEventView) || visible(m_pShowEditorView) || visible(m_pPerformancesView) ||
                      visible(m_pPresetManagerView) || visible(m_pAutomationControlGroupsView);
    UpdateNRTStatusBar(this, show, m_oStatusInfo);
}

std::string CMainDigitalConsoleScreen::st_strFrontPanelPort = "/dev/ttyS0";

int CMainDigitalConsoleScreen::FrontPanelLevel(int setting)
{
    if (setting < 200 || setting > 209)
        setting = 205;
    return setting - 199;
}

char CMainDigitalConsoleScreen::BrightnessCharacter(int level)
{
    static const char kTable[11] = {'.', '.', '.', ',', 'm', 'n', 'b', 'v', 'c', 'x', 'z'};
    return static_cast<unsigned>(level) > 10u ? 'a' : kTable[level];
}

char CMainDigitalConsoleScreen::ContrastCharacter(int level)
{
    static const char kTable[11] = {'f', 's', 'p', 'o', 'i', 'y', 't', 'r', 'e', 'w', 'q'};
    return static_cast<unsigned>(level) > 10u ? 'a' : kTable[level];
}

int CMainDigitalConsoleScreen::BrightnessAdjusterValue(int level)
{
    static const int kTable[10] = {45, 65, 85, 105, 130, 155, 180, 205, 230, 255};
    return kTable[std::clamp(level, 1, 10) - 1];
}

int CMainDigitalConsoleScreen::ContrastAdjusterValue(int level)
{
    static const int kTable[10] = {28, 50, 75, 100, 125, 150, 170, 185, 205, 228};
    return kTable[std::clamp(level, 1, 10) - 1];
}

namespace
{
void SendFrontPanelCharacter(const std::string& port, char c)
{
    CSerialPort serial;
    if (serial.InitialisePort(port.c_str(), false))
    {
        serial.PutChar(static_cast<uint8_t>(c));
        serial.ClosePort();
    }
}

// Adjuster frames over one opening of the port, in order; a frame not written whole prints
// `failure` (when given) on standard error. Nothing happens when the port does not open.
void SendFrontPanelAdjusters(const std::string& port, std::initializer_list<std::pair<uint8_t, int>> frames,
                             const char* failure = nullptr)
{
    CSerialPort serial;
    if (!serial.InitialisePort(port.c_str(), true))
        return;
    for (const auto& frame : frames)
        if (!serial.SetAdjuster(frame.first, static_cast<uint32_t>(frame.second)) && failure)
            std::fprintf(stderr, "%s", failure);
    serial.ClosePort();
}
}  // namespace

void CMainDigitalConsoleScreen::SetBrightness(int level)
{
    if (m_nDisplayController == 1)
        SendFrontPanelCharacter(st_strFrontPanelPort, BrightnessCharacter(level));
    else
        SendFrontPanelAdjusters(st_strFrontPanelPort, {{5, level}});
}

void CMainDigitalConsoleScreen::SetContrast(int level)
{
    if (m_nDisplayController == 1)
        SendFrontPanelCharacter(st_strFrontPanelPort, ContrastCharacter(level));
    else
        SendFrontPanelAdjusters(st_strFrontPanelPort, {{6, level}}, "Setting contrast failed");
}

void CMainDigitalConsoleScreen::SetInput(int input, int channel)
{
    SendFrontPanelAdjusters(st_strFrontPanelPort, {{178, channel}, {28, input}});
}

void CMainDigitalConsoleScreen::HandleKVMDVI()
{
    const int bay = GUIAddressingBay();
    const int b = ReadInt(enPPCIntegerMessage, enVX4InputBayDetailArea, bay, 21);
    const int c = ReadInt(enPPCIntegerMessage, enVX4InputBayDetailArea, bay, 22);
    if (g_nGlobalGUIBayNumber == 1)
    {
        const int k = ReadInt(enPPCIntegerMessage, enVX4MasterBayDetailArea, 0, 20);
        if ((k == 0) != m_bKVMInput)
        {
            if (m_nDisplayController == 1)
                SendFrontPanelCharacter(st_strFrontPanelPort, k != 0 ? 'g' : 'h');
            else
                SetInput(k != 0 ? 0 : 1, 0);
            m_bKVMInput = k == 0;
        }
    }
    // A setting is sent the first time and then whenever it changes; one outside 200-209 is
    // recorded as the 205 it is sent as, so it is not sent again every frame.
    if ((!m_bBrightnessSent && b != 0) || FrontPanelLevel(b) + 199 != m_nLastBrightness)
    {
        const int level = FrontPanelLevel(b);
        SetBrightness(m_nDisplayController == 1 ? level : BrightnessAdjusterValue(level));
        m_nLastBrightness = level + 199;
        m_bBrightnessSent = true;
    }
    if ((!m_bContrastSent && c != 0) || FrontPanelLevel(c) + 199 != m_nLastContrast)
    {
        const int level = FrontPanelLevel(c);
        SetContrast(m_nDisplayController == 1 ? level : ContrastAdjusterValue(level));
        m_nLastContrast = level + 199;
        m_bContrastSent = true;
    }
}

void CMainDigitalConsoleScreen::HandleFXUnitVisibility()
{
    const int slot = ReadInt(enPPCIntegerMessage, enVX4OutputBayDetailArea, 0, 18);
    const int mode = ReadInt(enPPCSwitchMessage, enVX4OutputBayDetailArea, 0, 35);
    const bool fxMode =
        mode == 1 && slot != -1 && !(m_pPatchingView && m_pPatchingView->IsVisible()) && g_nGlobalGUIBayNumber == 1;
    if (fxMode)
    {
        if (m_pdlgAssignableControlDialog && m_pdlgAssignableControlDialog->IsVisible())
        {
            std::printf("Set dialog closed\n");
            m_pdlgAssignableControlDialog->SetVisible(false);
            m_pdlgAssignableControlDialog->SetFocus(false);
        }
        // The effects pool shows the slot's effect page here once it is part of the program.
        return;
    }
    if (m_pdlgEffectsPool)
    {
        m_pdlgEffectsPool->SetVisible(false);
        m_pdlgEffectsPool->SetFocus(false);
    }
}

void CMainDigitalConsoleScreen::HandleConsoleConfig()
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    d.SetSystemRuntimeInputs(48);
    d.SetSystemRuntimeMatrix(8);
    d.SetSystemRuntimeFX(6);
    d.SetSystemRuntimeGEQ(8);
    d.SetSystemMaxInputs(80);
    d.SetSystemMaxMatrix(16);
    d.SetSystemMaxFX(8);
    d.SetSystemMaxGEQ(8);
}

void CMainDigitalConsoleScreen::HandleDropCaches()
{
    GetLogger()->LogMessage(1, CDeferredLogger::enDFB, "Dropping caches");
    if (st_fnDropCaches)
        st_fnDropCaches();
}

void CMainDigitalConsoleScreen::HandleImageCache()
{
    if (!m_bCacheCleared && st_pfnNowMicros() - m_llLastMenuChoice > 5000000)
    {
        m_bCacheCleared = true;
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        {
            GetLogger()->LogMessage(1, 0, " CacheSize() is %d Images totalling %f \n", pool->ReportCacheImageNumber(),
                                    pool->ReportCacheSize() / 1024000.0);
            GetLogger()->LogMessage(1, 0, "clearing cache\n ");
            pool->ClearCache(false);
            ClearFBOCache();
        }
    }
}

bool CMainDigitalConsoleScreen::HandleHomeButton()
{
    const int value = ReadInt(enPPCSwitchMessage, enVX4OutputBayDetailArea, 0, 38);
    const bool acted = value != 0 && m_nHomeButtonState == 0;
    m_nHomeButtonState = value;
    if (acted)
        OnSelectedMenuOption(0);
    return acted;
}

void CMainDigitalConsoleScreen::HandleFastScreenButtons()
{
    if (g_nGlobalGUIBayNumber != 1)
    {
        if (HandleHomeButton())
            return;
        if (g_nGlobalGUIBayNumber == 0)
        {
            const int value = ReadInt(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 11);
            const bool press = value != 0 && m_anFastScreenState[5] == 0;
            m_anFastScreenState[5] = value;
            if (press)
                OnSelectedMenuOption(0);
        }
        return;
    }
    int values[8];
    for (int i = 0; i < 8; ++i)
        values[i] = ReadInt(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 6 + i);
    const int assignable = ReadInt(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 21);
    const int mode = ReadInt(enPPCIntegerMessage, enVirtualMonitors, 0, 46);
    if (m_pdlgAssignableControlDialog)
    {
        if (assignable != 0 && (mode == 1 || mode == -1))
        {
            if (!m_pdlgAssignableControlDialog->IsVisible())
            {
                m_pdlgAssignableControlDialog->SetVisible(true);
                m_pdlgAssignableControlDialog->SetFocus(true);
            }
        }
        else if (assignable == 0 && m_pdlgAssignableControlDialog->IsVisible())
        {
            m_pdlgAssignableControlDialog->SetVisible(false);
            m_pdlgAssignableControlDialog->SetFocus(false);
        }
    }
    if (!HandleHomeButton())
    {
        auto visible = [](CWnd* page) { return page && page->IsVisible(); };
        for (int i = 0; i < 8; ++i)
        {
            if (values[i] == 0 || m_anFastScreenState[i] != 0)
                continue;
            int choice = -1;
            switch (i + 6)
            {
            case 6: choice = visible(m_pGeneralEventView) ? 1 : 11; break;
            case 7: choice = visible(m_pDigitalEffectsView) ? 54 : 58; break;
            case 8:
                choice = visible(m_pPatchingView) ? 124 : (CGlobalDataSingleton::Instance().m_bPatchingLocked ? -1 : 104);
                break;
            case 9: choice = visible(m_pChannelNameView) ? 4 : 3; break;
            case 10: choice = visible(m_pMonitorsView) ? 14 : 64; break;
            case 11: choice = visible(m_pGroupsNamingView) ? 0 : 87; break;
            case 12: choice = 64; break;
            case 13: choice = 1; break;
            default: break;
            }
            if (choice >= 0)
                OnSelectedMenuOption(choice);
            break;
        }
    }
    for (int i = 0; i < 8; ++i)
        m_anFastScreenState[i] = values[i];
}

bool CMainDigitalConsoleScreen::OnNotify(unsigned type, long const* args, long* out)
{
    (void)out;
    switch (type)
    {
    case g_lMainScreenNotifyAutomationError:
    {
        auto const* record = reinterpret_cast<tAutomationErrorRecord const*>(args);
        if (!record)
            return false;
        std::lock_guard<std::mutex> lock(m_oPendingErrorLock);
        m_bErrorPending = record->bError;
        if (record->bError)
            m_strPendingError = record->strText;
        return false;
    }
    case g_lMainScreenNotifyMenuOption:
        if (args)
            OnSelectedMenuOption(static_cast<int>(args[0]));
        return false;
    case g_lMainScreenNotifyOpenDialog:
        if (args && args[1] == 0)
            RaisePresetSaveDialog(static_cast<int>(args[2]), static_cast<int>(args[3]), static_cast<int>(args[4]));
        else if (args && args[1] == 1)
            RaisePresetLoadDialog(static_cast<int>(args[2]), static_cast<int>(args[3]), static_cast<int>(args[4]));
        else if (args && args[1] == 2)
            FireUpGEQDialog(static_cast<int>(args[2]), static_cast<int>(args[3]), static_cast<int>(args[4]),
                            static_cast<int>(args[5]));
        else if (args && args[1] == g_lOpenDialogStoreScene)
            OpenStoreDialog();
        return false;
    case 9:
        if (m_pControlManager && args)
            m_pControlManager->ApplyPPCs(*reinterpret_cast<CArray<tPPCPacket, tPPCPacket> const*>(args));
        return false;
    case 8:
        if (auto* editor = dynamic_cast<CShowEditorView*>(m_pShowEditorView))
            if (args)
                editor->InstantiateWithSceneList(*reinterpret_cast<CArray<CStdStr<char>, CStdStr<char>> const*>(args));
        OnSelectedMenuOption(105);
        return false;
    case 13:
        if (auto* events = dynamic_cast<CGeneralAutomationEventView*>(m_pGeneralEventView))
        {
            OnSelectedMenuOption(11);
            events->OnClickedFilingNew(0);
        }
        return false;
    case 10:
    {
        if (!args)
            return false;
        const long n = args[2];
        const int bay = g_nGlobalGUIBayNumber;
        switch (args[1])
        {
        case 0: DialOnKeyPad('m', static_cast<int>(n), bay); break;
        case 1: DialOnKeyPad('x', static_cast<int>(8 * n - 375), bay); break;
        case 2:
        case 3: DialOnKeyPad('s', static_cast<int>(n), bay); break;
        case 4: DialOnKeyPad('r', static_cast<int>(n), bay); break;
        case 5: DialOnKeyPad('r', static_cast<int>(8 * n - 7), bay); break;
        case 6: DialOnKeyPad('s', static_cast<int>(8 * n - 303), bay); break;
        case 7: DialOnKeyPad('i', static_cast<int>(n), bay); break;
        default: break;
        }
        return false;
    }
    case enMainNotifyKeyPadDial:
        if (args)
        {
            const SKeyPadDialRequest dial = SKeyPadDialRequest::FromBlock(args);
            DialOnKeyPad(dial.Letter(), dial.Number(), dial.Bay());
        }
        return false;
    case g_lMainScreenNotifyShowError:
    {
        if (auto const* record = reinterpret_cast<tMainScreenErrorBoxRecord const*>(args))
            DisplayErrorMsg(record->strText);
        return false;
    }
    case 12:
        if (m_pPatchingView)
            m_pPatchingView->OnNotify(12, args, nullptr);
        return false;
    case 14:
    case 15:
    case 19:
    {
        if (!args)
            return false;
        long n[1] = {args[0]};
        CWnd* page = type == 14 ? m_pSubmixEQRackView : type == 15 ? m_pDigitalEffectsView : m_pTalkGroupsView;
        if (type != 19)
            OnSelectedMenuOption(type == 14 ? 54 : 58);
        if (page)
            page->OnNotify(21, n, nullptr);
        if (type == 19)
            OnSelectedMenuOption(7);
        return false;
    }
    case 16: if (args) SelectConfigureGroup(m_pFaderControlGroupsView, static_cast<int>(args[0]), 5); return false;
    case 17: if (args) SelectConfigureGroup(m_pTalkGroupsView, static_cast<int>(args[0]), 7); return false;
    case 18: if (args) SelectConfigureGroup(m_pAutoMuteGroupsView, static_cast<int>(args[0]), 6); return false;
    case 32:
        if (m_pGraphicEQView && m_pGraphicEQView->IsVisible())
            OnSelectedMenuOption(58);
        return false;
    case 33:
        if (m_pDigitalEffectsView && m_pDigitalEffectsView->IsVisible())
            OnSelectedMenuOption(54);
        return false;
    case 35:
        if (m_pdlgEffectsPool && m_pdlgEffectsPool->IsVisible())
        {
            m_pdlgEffectsPool->SetVisible(false);
            m_pdlgEffectsPool->SetFocus(false);
        }
        return false;
    case 37:
        if (m_pPresetManagerView)
            m_pPresetManagerView->m_bUpdateGrid = true;
        return false;
    case 38:
        if (m_pDiagnosticsView)
            m_pDiagnosticsView->OnNotify(38, args, out);
        return false;
    case 34:
        if (m_pdlgEQView && m_pdlgEQView->IsVisible())
        {
            m_pdlgEQView->SetVisible(false);
            m_pdlgEQView->SetFocus(false);
        }
        return false;
    case 36:
        m_bCacheCleared = true;
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            pool->ClearCache(args && (args[0] & 0xFF) != 0);
        ClearFBOCache();
        return false;
    default: break;
    }
    return CWnd::OnNotify(type, args, out);
}

void CMainDigitalConsoleScreen::SelectConfigureGroup(CWnd* page, int group, int option)
{
    SetAllViewsNotVisible();
    long n[1] = {group};
    if (page)
        page->OnNotify(20, n, nullptr);
    OnSelectedMenuOption(option);
}

void CMainDigitalConsoleScreen::OnVScrollabar(int position)
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    d.m_nVerticalScrollOffset = std::clamp(d.m_nVerticalScrollRange - position, 0, d.m_nVerticalScrollRange);
    ReSizeGLScene(d.m_nViewWidth, d.m_nViewHeight);
}

void CMainDigitalConsoleScreen::OnHScrollabar(int position)
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    d.m_nHorizontalScrollOffset = std::clamp(position, 0, d.m_nHorizontalScrollRange);
    ReSizeGLScene(d.m_nViewWidth, d.m_nViewHeight);
}

bool CMainDigitalConsoleScreen::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (static_cast<int>(key) != 0xF005)
        return CWnd::OnKeyDown(key, modifiers);
    if (m_pmenuTopLevel->IsVisible())
        m_pmenuTopLevel->SetVisible(false);
    else
    {
        const CRect home = m_pbbHomeButton->GetWindowRect();
        m_pmenuTopLevel->SetVisible(true);
        m_pmenuTopLevel->InitMenu(CPoint(home.left + 10, home.bottom), CPoint(home.left, home.bottom));
    }
    return false;
}

bool CMainDigitalConsoleScreen::OnLButtonDown(CPoint const& point)
{
    for (CMenu* menu : {m_pmenuTopLevel, m_pmenuCopyCutPaste, m_pmenuCopyCutPaste2, m_pmenuPresetCopy, m_pmenuPresetPaste})
        if (menu && menu->IsVisible() && !menu->IsAnyPtInAnyMenuRect(point))
            menu->SetVisible(false);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        pool->SetCursorHidden(false);
    CWnd::OnLButtonDown(point);
    return true;
}

bool CMainDigitalConsoleScreen::OnPaint(CDC* dc)
{
    CWnd* copy = GetDynamicResource(7800);
    CWnd* paste = GetDynamicResource(7801);
    CWnd* save = GetDynamicResource(7802);
    CWnd* load = GetDynamicResource(7803);
    auto show = [](std::initializer_list<CWnd*> buttons, bool visible) {
        for (CWnd* button : buttons)
            if (button)
                button->SetVisible(visible);
    };
    show({copy, paste, save, load}, true);
    if (m_pChannelDetailView && m_pChannelDetailView->IsVisible())
    {
        const int bay = GUIAddressingBay();
        m_nDetailPathType = ReadInt(enPPCIntegerMessage, enVX4InputBayDetailArea, bay, 1);
        m_nDetailChannel = ReadInt(enPPCIntegerMessage, enVX4InputBayDetailArea, bay, 0);
        m_nDetailSection = ReadInt(enPPCIntegerMessage, enVX4InputBayDetailArea, bay, 8);
        const int context = CPPCArrayHelper::VX4ContextToPresetContext(
            m_nDetailSection, static_cast<tagenVirtualPathType>(m_nDetailPathType));
        if (m_nDetailPathType == -1)
            show({copy, paste}, false);
        else if (context == 0)
            show({copy, paste, save, load}, false);
        else if ((m_nDetailPathType == 2 && context == 4) || (m_nDetailPathType != 1 && context == 5))
            show({copy, paste}, false);
    }
    if (DFBImage* bar = WndImage(28))
        dc->Blit(bar, 0, 0);

    const bool result = CWnd::OnPaint(dc);

    if ((m_pAutomationManager && m_pAutomationManager->GetIsDirty()) || (m_pPresetManager && m_pPresetManager->GetIsDirty()))
        if (DFBImage* unsaved = WndImage(49))
            dc->Blit(unsaved, 418, 3);

    CGlobalData& d = CGlobalDataSingleton::Instance();
    GetLogger()->LogMessage(1, CDeferredLogger::enDiags1, "[MDC] m_nOverallDiagnosticState = %i, g_bCommsHasFailed = %s",
                            m_nOverallDiagnosticState, m_bCommsFailed ? "true" : "false");
    const CPoint led(704, 14);
    if (m_bCommsFailed || (m_nOverallDiagnosticState != 0 && m_nOverallDiagnosticState != 2))
    {
        dc->AlphaBleedButtonColourCentre(255, 0, 0, d.m_byPulse, led, 6041, 6042, static_cast<unsigned long>(-1));
        GetLogger()->LogMessage(1, CDeferredLogger::enDiags1, "[MDC] Bleeding red LED");
    }
    else if (m_nOverallDiagnosticState == 2)
    {
        dc->AlphaBleedButtonColourCentre(128, 128, 0, d.m_byPulse, led, 6041, 6042, static_cast<unsigned long>(-1));
        GetLogger()->LogMessage(1, CDeferredLogger::enDiags1, "[MDC] Bleeding yellow LED");
    }
    else
    {
        dc->AlphaBleedButtonColourCentre(0, 255, 0, d.m_byPulse, led, 6041, 6042, static_cast<unsigned long>(-1));
        GetLogger()->LogMessage(1, CDeferredLogger::enDiags1, "[MDC] Bleeding green LED");
    }

    const CUTF8StringTable* table = GetUTFTable();
    const int language = table->m_nLanguage;
    float tempo = 0.1f;
    m_cbaConsoleData->GetPPC(enPPCRotaryMessage, enGlobals, 0, 6, tempo);
    dc->SetFont(table->LookupFont(language, 12, true, false));
    dc->SetTextColour(255, 255, 255, 255);
    dc->DrawStringCentredAtPoint(TempoText(tempo), CPoint(772, 28), false);

    const double elapsed = double(st_pfnNowMicros() - m_llNotesFired) / 1000000.0;
    if (!m_strFiredNotes.IsEmpty() && elapsed < 10.0 && elapsed > -1.0)
    {
        std::string first, second;
        SplitNotes(m_strFiredNotes.c_str(), first, second);
        dc->SetFont(table->LookupFont(language, 25, true, false));
        const CRect box(112, 334, 912, 434);
        dc->DrawAlphaLitSolidRect(box, 0, 0, 0, 128);
        dc->DrawRect(box, 255, 255, 255, 255);
        if (!second.empty())
        {
            dc->DrawStringCentredAtPoint(first, CPoint(512, 369), false);
            dc->DrawStringCentredAtPoint(second, CPoint(512, 404), false);
        }
        else
            dc->DrawStringCentredAtPoint(first, CPoint(512, 384), false);
        dc->SetFont(table->LookupFont(language, 12, true, false));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.0f", 10.0 - elapsed);
        dc->DrawStringCentredAtPoint(seconds, CPoint(132, 354), false);
    }

    if (m_nDetailPathType == -1)
        show({copy, paste}, false);
    const bool contributions = m_nDetailPathType == 3 || m_nDetailPathType == 5;
    m_pmenuCopyCutPaste->SetMenuItemDisabled(3, !contributions);
    m_pmenuCopyCutPaste2->SetMenuItemDisabled(2, !contributions);
    return result;
}

std::string CMainDigitalConsoleScreen::TempoText(float tempo) const
{
    if (!(tempo > 0.0f) || !m_pdlgTapTempo)
        return std::string();
    char text[64];
    if (m_pdlgTapTempo->IsBPMButtonUp())
        std::snprintf(text, sizeof text, "%.2f BPM", double(tempo));
    else
        std::snprintf(text, sizeof text, "%.0f mS", 60000.0 / double(tempo));
    return text;
}

void CMainDigitalConsoleScreen::SplitNotes(const std::string& notes, std::string& first, std::string& second)
{
    const size_t cr = notes.find('\r');
    first = notes.substr(0, cr);
    second.clear();
    if (cr == std::string::npos)
        return;
    const std::string rest = cr + 2 <= notes.size() ? notes.substr(cr + 2) : std::string();
    const size_t next = rest.find('\r');
    second = next == std::string::npos ? rest : rest.substr(0, next) + "...";
}

void CMainDigitalConsoleScreen::RenderEffects(CDC* dc, CArray<CPostRenderParameters, CPostRenderParameters>& effects)
{
    const int count = effects.GetSize();
    int distorted = 0;
    for (int i = 1; i < count; ++i)
        if (effects[i].m_dTime < effects[distorted].m_dTime)
            distorted = i;
    CGlobalData& d = CGlobalDataSingleton::Instance();
    const CUTF8StringTable* table = GetUTFTable();
    for (int i = 0; i < count; ++i)
    {
        const CPostRenderParameters& e = effects[i];
        CRect r = e.m_rcArea;
        r.right = std::min(r.right, 1024);
        r.bottom = std::min(r.bottom, 768);
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const double t = e.m_dTime;
        const double spread = t < 150000.0 ? t / 150000.0 : 1.0;
        switch (e.m_eEffect)
        {
        case CPostRenderParameters::enDistortion:
            if (i == distorted && d.m_bSpecialEffects && r.Width() > 0 && r.Height() > 0)
            {
                const int bytes = e.m_nValue > 0 ? e.m_nValue : 4;
                m_aucEffectBuffer.resize(size_t(r.Width()) * size_t(r.Height()) * size_t(bytes));
                dc->BlitSurfaceToMemory(m_aucEffectBuffer.data(), bytes, r);
                dc->RenderSpecialDistortion(t / 1000000.0, m_aucEffectBuffer.data(), r.Width(), r.Height(), bytes);
                dc->BlitMemoryToSurface(m_aucEffectBuffer.data(), bytes, r);
            }
            break;
        case CPostRenderParameters::enReticle:
        {
            const int hx = static_cast<int>(r.Width() / 2 * spread), hy = static_cast<int>(r.Height() / 2 * spread);
            const CRect corner = WndImageBounds(53);
            const int w = corner.Width(), h = corner.Height();
            const int ids[4] = {53, 50, 51, 52};
            const CPoint at[4] = {CPoint(cx + hx, cy + hy), CPoint(cx - w - hx, cy - h - hy), CPoint(cx + hx, cy - h - hy),
                                  CPoint(cx - w - hx, cy + hy)};
            for (int k = 0; k < 4; ++k)
                if (DFBImage* image = WndImage(ids[k]))
                    dc->AlphaBlend(image, at[k].x, at[k].y);
            if (d.m_bPostRenderEffects && !e.m_strText.IsEmpty())
            {
                if (DFBImage* back = WndImage(48))
                    dc->AlphaBlend(back, cx - 35, r.top - 15);
                dc->SetTextColour(0, 0, 0, 255);
                dc->SetFont(table->LookupFont(table->m_nLanguage, 3));
                dc->DrawString(e.m_strText.c_str(), CPoint(cx, r.top), 2);
            }
            break;
        }
        case CPostRenderParameters::enEdgeBrackets:
        {
            const int hx = static_cast<int>(r.Width() / 2 * spread);
            dc->AlphaBleedButtonColourCentre(255, 255, 255, 90, CPoint(cx - hx, cy), 735, 736, 0);
            dc->AlphaBleedButtonColourCentre(255, 255, 255, 90, CPoint(cx + hx, cy), 735, 736, 0);
            break;
        }
        case CPostRenderParameters::enAlphaBleed:
            dc->AlphaBleedButtonColourCentre(255, 255, 255, 90, CPoint(r.left, cy), 734, 736, 0);
            dc->AlphaBleedButtonColourCentre(255, 255, 255, 90, CPoint(r.right, cy), 735, 736, 0);
            break;
        case CPostRenderParameters::enToolTip:
        {
            const int64_t now = st_pfnNowMicros();
            if (!m_bToolTipPending)
            {
                m_bToolTipPending = true;
                m_llToolTipHover = now;
                break;
            }
            if (now - m_llToolTipHover <= 500000)
                break;
            dc->SetFont(table->LookupFont(table->m_nLanguage, 11, true, false));
            _tFRECT box{}, advance{};
            dc->GetStringBoundingBoxes(e.m_strText.c_str(), box, advance);
            const int w = static_cast<int>(box.right - box.left) + 6, h = static_cast<int>(box.bottom - box.top) + 6;
            CRect tip(g_ptMousePosition.x + 10, g_ptMousePosition.y + 10, g_ptMousePosition.x + 10 + w,
                      g_ptMousePosition.y + 10 + h);
            if (tip.right > 1024)
            {
                tip.left = 1024 - w;
                tip.right = 1024;
            }
            if (tip.bottom > 768)
            {
                tip.bottom = g_ptMousePosition.y - 10;
                tip.top = tip.bottom - h;
            }
            dc->FillSolidRect(tip, 255, 255, 225, 255);
            dc->DrawRect(tip, 0, 0, 0, 255);
            dc->SetTextColour(0, 0, 0, 0);
            dc->DrawTextInRectCentreDescender(tip, e.m_strText.c_str(), false);
            break;
        }
        default: break;
        }
    }
}
