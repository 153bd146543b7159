// The main console screen's menu tree, its menu choices with the navigation history, the console's
// channel key pad, and the routing of child notifications.
#include "MainDigitalConsoleScreen.h"

#include "AutoStoreSceneDialog.h"
#include "AutomationManager.h"
#include "AutomationPresetManager.h"
#include "BMAContainer.h"
#include "BitmapButton.h"
#include "ConsoleDialogs.h"
#include "ConsoleServiceDialogs.h"
#include "DeferredLogger.h"
#include "DiagnosticDialogs.h"
#include "EditStringDialog.h"
#include "GlobalData.h"
#include "Menu.h"
#include "PathPrefix.h"
#include "PPCPreset.h"
#include "PerformancesView.h"
#include "PresetManagerView.h"
#include "PresetDialogs.h"
#include "QrtEQConfigDialog.h"
#include "QueryDialogs.h"
#include "RenderLoopGlobals.h"
#include "UpgradeMonitors.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
CBMAContainer* Store() { return m_cbaConsoleData; }

void Attach(CMenu* sub, CMenu* parent)
{
    sub->SetVisible(false);
    sub->SetParentMenu(parent);
}
}  // namespace

void CMainDigitalConsoleScreen::CreateMenuStructure()
{
    CMenu* top = m_pmenuTopLevel;
    top->AddItem("Default", 0, nullptr, 6501, false, "", 1004);
    top->AddItem("Files", 1, nullptr, 6499, true, "", 1005);
    AddMenuInputItems();
    AddOutputItemsLNZ();
    Attach(m_pVCATopLevel, m_pMenuGroups);

    m_pMenuGroups->AddItem("Group Sheet", 87, nullptr, 6508, false, "", 1025);
    m_pMenuGroups->AddItem("VCA Groups", 5, nullptr, 6494, false, "", 1026);
    m_pMenuGroups->AddItem("Mute Groups", 6, nullptr, 6507, false, "", 1027);
    m_pMenuGroups->AddItem("Talk Groups", 7, nullptr, 6512, false, "", 1028);
    Attach(m_pMenuGroups, top);
    top->AddItem("Population Groups", 87, m_pMenuGroups, 6494, false, "", 1008);

    m_pMenuOutboard->AddItem("Effects Sheet", 89, nullptr, 6508, true, "", 1029);
    m_pMenuOutboard->AddItem("Graphic EQs", 54, nullptr, 6510, true, "", 1030);
    m_pMenuOutboard->AddItem("Effects", 58, nullptr, 6498, false, "", 1031);
    Attach(m_pMenuOutboard, top);
    top->AddItem("Rack Units", 89, m_pMenuOutboard, 6510, true, "", 1009);

    m_pMenuAutomation->AddItem("Automation", 11, nullptr, 6493, true, "", 1036);
    m_pMenuAutomation->AddItem("Show Editor", 105, nullptr, 6515, false, "", 1035);
    m_pMenuAutomation->AddItem("CrossFade Groups", 88, nullptr, 6494, false, "", 1041);
    m_pMenuAutomation->AddItem("Hardware Safe", 120, nullptr, 6517, true, "", 1067);
    m_pMenuAutomation->AddItem("Store", 13, nullptr, 6517, true, "", 1034);
    m_pMenuAutomation->AddItem("Recall", 12, nullptr, 6516, true, "", 1033);
    Attach(m_pMenuAutomation, top);
    top->AddItem("Automation", 11, m_pMenuAutomation, 6493, true, "", 1036);

    top->AddItem("Preset Manager", 101, nullptr, 6493, true, "", 1037);
    top->AddItem("Monitors", 64, nullptr, 6506, true, "", 1011);
    top->AddItem("Assignable Controls", 97, nullptr, 6509, true, "", -1);
    top->AddItem("Patching", 104, nullptr, 6502, true, "", 1032);
    top->AddItem("Overview", 125, nullptr, 6496, true, "", 1038);
    top->AddItem("Console Overview", 124, nullptr, 6496, true, "", 1042);

    m_pMenuExit->AddItem("Exit", 122, nullptr, 6511, true, "", 1015);
    Attach(m_pMenuExit, top);
    Attach(m_pMenuDebug, top);
    Attach(m_pMenuPreferences, top);

    m_pMenuPreferences->AddItem("General", 14, nullptr, 6508, false, "", -1);
    m_pMenuPreferences->AddItem("Admin", 107, nullptr, 6504, true, "", 1003);
    Attach(m_pMenuUpgrades, m_pMenuPreferences);
    m_pMenuPreferences->AddItem("Upgrade", 108, m_pMenuUpgrades, 6504, true, "", 1040);

    top->AddItem("Preferences", 14, m_pMenuPreferences, 6509, true, "", 1012);
    top->AddItem("Lock", 106, nullptr, 6505, false, "", 1013);

    struct tDebugItem
    {
        char const* pszText;
        int nID, nIcon;
        bool bLine;
    };
    static const tDebugItem kDebug[] = {
        {"ProfileTools", 99, 6508, false},      {"Console Interface", 112, 6508, false},
        {"Logging", 113, 6508, false},          {"Optimisation", 114, 6508, false},
        {"Input Routing", 98, 6508, false},     {"GUI Diagnostics", 15, 6497, true},
        {"Paging Controls", 86, 6509, true},    {"VCA Controls", 91, 6509, true},
        {"Mute Select Controls", 92, 6509, true}, {"Output Paging Controls", 95, 6509, true},
        {"Output Channel Controls", 96, 6509, true}, {"Assignable Controls", 97, 6509, true},
        {"Frame Rate Testing", 90, 6509, true}, {"GUI-In-A-Box", 62, 6511, true},
        {"System Monitor", 63, 6511, true},     {"PPC Test Harness", 61, 6511, true},
        {"Console Overview", 126, 6511, true},
    };
    for (tDebugItem const& item : kDebug)
        m_pMenuDebug->AddItem(item.pszText, item.nID, nullptr, item.nIcon, item.bLine, "", -1);
    m_pMenuDebug->AddItem("Exit", 111, nullptr, 6511, true, "", 1015);
    top->AddItem("Debug", 110, m_pMenuDebug, 6509, true, "", -1);
    top->AddItem("Safe Exit", 122, m_pMenuExit, 6509, true, "", -1);
    top->SetVisible(false);
}

namespace
{
// The eighteen group items of the input menu; `all` ignores the runtime input count.
void AddInputGroups(CMenu* input, CMenu* const (&subs)[18], bool all)
{
    const int runtime = CGlobalDataSingleton::Instance().GetSystemRuntimeInputs();
    for (int k = 0; k < 18; ++k)
    {
        const bool conditional = k >= 1 && k <= 6;
        if (!all && conditional && runtime < 8 * k + 1)
            continue;
        CStdStr<char> text;
        text.Format("%d-%d", 8 * k + 1, 8 * k + 8);
        const bool line = k == 0 || k == 3 || k == 6 || k == 9 || k == 14;
        input->AddItem(text, 17 + k, subs[k], 6501, line, "", -1);
    }
}
}  // namespace

void CMainDigitalConsoleScreen::AddMenuInputItems()
{
    m_pmenuInput->AddItem("Input Sheet", 16, nullptr, 6508, false, "", -1);
    for (int k = 0; k < 18; ++k)
    {
        for (int j = 0; j < 8; ++j)
        {
            const int n = 8 * k + j + 1;
            CStdStr<char> text, prefix;
            text.Format("Input Channel %d", n);
            prefix.Format("%d: ", n);
            m_pmenuSubChannelLevel[k]->AddItem(text, n, nullptr, 6501, false, prefix, -1);
        }
        Attach(m_pmenuSubChannelLevel[k], m_pmenuInput);
    }
    AddInputGroups(m_pmenuInput, m_pmenuSubChannelLevel, false);
    Attach(m_pmenuInput, m_pmenuTopLevel);
    m_pmenuTopLevel->AddItem("Input Channels", 16, m_pmenuInput, 6501, true, "", 1006);
}

void CMainDigitalConsoleScreen::AddOutputItemsLNZ()
{
    auto bank = [](CMenu* top, CMenu* const* subs, int count, char const* groupFormat, int firstID, char const* itemFormat) {
        for (int k = 0; k < count; ++k)
        {
            CStdStr<char> text;
            text.Format(groupFormat, 8 * k + 1, 8 * k + 8);
            top->AddItem(text, firstID + k, subs[k], 6495, false, "", -1);
        }
        for (int k = 0; k < count; ++k)
        {
            for (int n = 8 * k + 1; n <= 8 * k + 8; ++n)
            {
                CStdStr<char> text;
                text.Format(itemFormat, n);
                subs[k]->AddItem(text, n, nullptr, 6514, false, "", -1);
            }
            Attach(subs[k], top);
        }
    };
    m_pmenuOutput->AddItem("Output Sheet", 50, nullptr, 6508, true, "", 1017);
    Attach(m_pmenuLNZAuxReturnsTop, m_pmenuOutput);
    bank(m_pmenuLNZAuxReturnsTop, m_pmenuLNZAuxReturnsSub, 3, "Aux Returns %d-%d", 1, "Aux Return %d");
    m_pmenuOutput->AddItem("Aux Returns", 52, m_pmenuLNZAuxReturnsTop, 6495, false, "", 1018);
    Attach(m_pmenuLNZAuxSendsTop, m_pmenuOutput);
    bank(m_pmenuLNZAuxSendsTop, m_pmenuLNZAuxSendsSub, 9, "Aux Sends %d-%d", 38, "Aux Sends %d");
    m_pmenuOutput->AddItem("Aux Sends", 51, m_pmenuLNZAuxSendsTop, 6495, false, "", 1018);
    Attach(m_pmenuLNZMatrixTop, m_pmenuOutput);
    bank(m_pmenuLNZMatrixTop, m_pmenuLNZMatrixSub, 3, "Matrix %d-%d", 47, "Matrix %d");
    m_pmenuOutput->AddItem("Matrix", 47, m_pmenuLNZMatrixTop, 6495, false, "", 1018);
    m_pmenuMasters->AddItem("Mono", 1, nullptr, 6511, false, "", -1);
    m_pmenuMasters->AddItem("Stereo L", 2, nullptr, 6511, false, "", -1);
    m_pmenuMasters->AddItem("Stereo R", 3, nullptr, 6511, false, "", -1);
    Attach(m_pmenuMasters, m_pmenuOutput);
    m_pmenuOutput->AddItem("Master Outputs", 60, m_pmenuMasters, 6511, false, "", 1023);
    Attach(m_pmenuOutput, m_pmenuTopLevel);
    m_pmenuTopLevel->AddItem("Mix & Outputs", 50, m_pmenuOutput, 6511, false, "", 1007);
}

void CMainDigitalConsoleScreen::ShowPage(CWnd* page, bool detail)
{
    SetAllViewsNotVisible();
    if (page)
        page->SetVisible(true);
    if (detail)
        AddDetailView(page);
}

void CMainDigitalConsoleScreen::ShowDialog(CWnd* dialog)
{
    if (!dialog)
        return;
    dialog->SetVisible(true);
    dialog->SetFocus(true);
}

void CMainDigitalConsoleScreen::OnSelectedMenuOption(int option)
{
    m_llLastMenuChoice = st_pfnNowMicros();
    m_bCacheCleared = false;
    CWnd::FlushFocusBuffer();

    if (option == 106)
    {
        Store()->SetPPC(enPPCIntegerMessage, enVX4InputBayDetailArea, 0, 20, 1, false, false);
        return;
    }
    if (m_anHistory.empty())
        m_anHistory.push_back(option);
    else if (m_nSkipNextRecord)
        m_nSkipNextRecord = 0;
    else
    {
        m_anHistory.resize(static_cast<size_t>(m_nHistoryPosition) + 1);
        m_anHistory.push_back(option);
        m_nHistoryPosition = static_cast<int>(m_anHistory.size()) - 1;
    }

    auto dial = [this](char kind, int number) { DialOnKeyPad(kind, number, 0); };
    auto toggle = [](CDialog* dialog) {
        if (!dialog)
            return;
        if (dialog->IsVisible())
        {
            dialog->SetVisible(false);
            dialog->SetFocus(false);
        }
        else
        {
            dialog->CentreDialog();
            dialog->SetVisible(true);
            dialog->SetFocus(true);
        }
    };
    if (option >= 17 && option <= 34)
    {
        dial('i', 8 * (option - 17) + 1);
        return;
    }
    if (option >= 39 && option <= 46)
    {
        dial('s', 8 * (option - 38) + 1);
        return;
    }
    switch (option)
    {
    case 0:
    case 124:
    case 126:
        // The home page: the console editor beside the channel detail panel.
        ShowPage(m_pConsoleEditorView, true);
        break;
    case 1: ShowPage(m_pPerformancesView, false); break;
    case 2:
    case 55:
    case 57: SetAllViewsNotVisible(); break;
    case 3:
        GetLogger()->LogMessage(1, 0, "enIDMENUInputs \n");
        ShowPage(m_pChannelNameView, true);
        GetLogger()->LogMessage(1, 0, "enIDMENUInputs \n");
        break;
    case 4:
    case 50: ShowPage(m_pOutputNamingView, true); break;
    case 5: ShowPage(m_pFaderControlGroupsView, true); break;
    case 6: ShowPage(m_pAutoMuteGroupsView, true); break;
    case 7: ShowPage(m_pTalkGroupsView, true); break;
    case 9: ShowPage(m_pMixPositionIOView, false); break;
    case 11: ShowPage(m_pGeneralEventView, false); break;
    case 12: ShowPage(m_pScopeSettingsRecallView, false); break;
    case 13: ShowPage(m_pScopeSettingsStoreView, false); break;
    case 14:
    {
        SetAllViewsNotVisible();
        if (!m_anHistory.empty())
            m_anHistory.pop_back();
        m_nHistoryPosition = m_anHistory.empty() ? 0 : static_cast<int>(m_anHistory.size()) - 1;
        OnSelectedMenuOption(m_nLastPreferencesPage >= 115 ? m_nLastPreferencesPage : 115);
        break;
    }
    case 15: ShowDialog(m_pdlgSettingsDialog); break;
    case 16: ShowPage(m_pChannelNameView, true); break;
    case 35:
    case 52: dial('r', 1); break;
    case 36: dial('r', 9); break;
    case 37: dial('r', 17); break;
    case 38:
    case 51:
    case 53: dial('s', 1); break;
    case 47:
    case 59: dial('x', 1); break;
    case 48: dial('x', 9); break;
    case 49: dial('x', 17); break;
    case 54: ShowPage(m_pSubmixEQRackView, true); break;
    case 56:
        SetAllViewsNotVisible();
        AddDetailView(nullptr);
        break;
    case 58: ShowPage(m_pDigitalEffectsView, true); break;
    case 60: dial('m', 1); break;
    case 61: ShowPage(m_pAnotherTestHarness, false); break;
    case 62: ShowPage(m_pGUIInABox, false); break;
    case 63:
        if (m_psysMonDlg)
        {
            m_psysMonDlg->CentreDialog();
            ShowDialog(m_psysMonDlg);
        }
        break;
    case 64: ShowPage(m_pMonitorsView, true); break;
    case 65:
        ShowPage(m_poptimsedInputView, false);
        if (m_poptimsedInputView)
            m_poptimsedInputView->SetFocus(true);
        break;
    case 86: ShowDialog(m_pdlgPagingControlsDialog); break;
    case 87: ShowPage(m_pGroupsNamingView, true); break;
    case 88: ShowPage(m_pAutomationControlGroupsView, false); break;
    case 89: ShowPage(m_pFXNamingView, true); break;
    case 90: ShowPage(m_pFrameRateView, false); break;
    case 91: ShowDialog(m_pdlgVCAControlsDialog); break;
    case 92: ShowDialog(m_pdlgMuteSelectDialog); break;
    case 95: ShowDialog(m_pdlgOutputPagingControlsDialog); break;
    case 96: ShowDialog(m_pdlgOutputChannelControlsDialog); break;
    case 97: Store()->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 21, 1, false, false); break;
    case 98: ShowPage(m_pInputRoutingPageView, false); break;
    case 100: ShowPage(m_pOutputRoutingPageView, false); break;
    case 101: ShowPage(m_pPresetManagerView, false); break;
    case 104:
        if (!CGlobalDataSingleton::Instance().m_bPatchingLocked)
            ShowPage(m_pPatchingView, false);
        break;
    case 105: ShowPage(m_pShowEditorView, false); break;
    case 107:
        if (m_pdlgAdminPasswordDialog)
        {
            m_pdlgAdminPasswordDialog->CentreDialog();
            m_pdlgAdminPasswordDialog->DoModal();
            m_pdlgAdminPasswordDialog->SetFocus(true);
            m_pdlgAdminPasswordDialog->SetAsPasswordDialog();
        }
        break;
    case 112: toggle(m_pdlgConsoleInterface); break;
    case 113: toggle(m_pdlgConsoleLogging); break;
    case 114: toggle(m_pdlgOptimisation); break;
    case 115:
        m_nLastPreferencesPage = 115;
        ShowPage(m_pPreferencesConfigurationView, false);
        break;
    case 116:
        m_nLastPreferencesPage = 116;
        ShowPage(m_pPreferencesUserView, false);
        break;
    case 117:
        m_nLastPreferencesPage = 117;
        ShowPage(m_pPreferencesDelayCompensationView, false);
        break;
    case 118:
        m_nLastPreferencesPage = 118;
        ShowPage(m_pPreferencesLinkView, false);
        break;
    case 119:
        m_nLastPreferencesPage = 119;
        ShowPage(m_pPreferencesShowView, false);
        break;
    case 120: ShowPage(m_pHardwareSafe, false); break;
    case 123:
        if (m_pmsgQueryMessageBox)
        {
            m_pmsgQueryMessageBox->PrintDebug();
            for (int line = 0; line < 4; ++line)
                m_pmsgQueryMessageBox->SetMessageBoxText("", line);
            m_pmsgQueryMessageBox->RemoveCancelButton(false);
            const bool unsaved = (m_pAutomationManager && m_pAutomationManager->GetIsDirty()) ||
                                 (m_pPresetManager && m_pPresetManager->GetIsDirty());
            if (unsaved)
            {
                m_pmsgQueryMessageBox->SetMessageBoxText("One or more files are unsaved.", 0);
                m_pmsgQueryMessageBox->SetMessageBoxText("Really Shutdown the ENTIRE system?", 1);
            }
            else
                m_pmsgQueryMessageBox->SetMessageBoxText("Shutdown ENTIRE system ?", 0);
            m_pmsgQueryMessageBox->SetDialogFunction(0);
            m_pmsgQueryMessageBox->CentreDialog();
            m_pmsgQueryMessageBox->DoModal();
            m_pmsgQueryMessageBox->SetFocus(true);
        }
        break;
    case 125: ShowPage(m_pVX4OutputOverview, true); break;
    default: break;
    }
}

void CMainDigitalConsoleScreen::PressKey(int parameter, int bay)
{
    Store()->SetPPC(enPPCSwitchMessage, enVX4InputBayDetailArea, bay, parameter, 1, false, false);
    Store()->SetPPC(enPPCSwitchMessage, enVX4InputBayDetailArea, bay, parameter, 0, false, false);
}

void CMainDigitalConsoleScreen::DialOnKeyPad(char kind, int number, int bay)
{
    std::printf("DialOnKeyPad\n");
    // The key pad's row is a bay of the console: only rows 0 and 1 exist.
    bay = bay == 1 ? 1 : 0;
    int kindKey = -1;
    switch (kind)
    {
    case 'i': kindKey = 82; break;
    case 'r': kindKey = 83; break;
    case 's': kindKey = 84; break;
    case 'x': kindKey = 85; break;
    case 'm': kindKey = 86; break;
    default: break;
    }
    if (number < 0)
        number = 0;
    number %= 1000;
    PressKey(101, bay);
    PressKey(kindKey, bay);
    PressKey(91 + number / 100, bay);
    PressKey(91 + number / 10 % 10, bay);
    PressKey(91 + number % 10, bay);
    PressKey(101, bay);
    if (!m_pChannelDetailView || !m_pChannelDetailView->IsVisible())
        OnSelectedMenuOption(0);
}

void CMainDigitalConsoleScreen::HandleMenuUpdatesLNZ()
{
    for (CMenu* menu : {m_pmenuTopLevel, m_pMenuGroups, m_pMenuOutboard, m_pMenuAutomation})
        menu->AutoLocalise();
    m_pmenuInput->RemoveAllItems();
    m_pmenuInput->AddItem("Input Sheet", 16, nullptr, 6508, false, "", -1);
    AddInputGroups(m_pmenuInput, m_pmenuSubChannelLevel, true);

    auto refresh = [](CMenu* const* subs, int subCount, tagenVirtualPathType pathType, int colourParameter, int paths) {
        for (int k = 0; k < subCount; ++k)
            for (int j = 0; j < 8; ++j)
            {
                const int path = 8 * k + j;
                if (path >= paths)
                    return;
                ZevGConsoleString name{}, prefix{};
                int colour = 0;
                m_cbaConsoleData->GetPPC(enPPCStringMessage, pathType, path, 1, name);
                m_cbaConsoleData->GetPPC(enPPCStringMessage, pathType, path, 0, prefix);
                m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pathType, path, colourParameter, colour);
                subs[k]->ChangeMenuName(j, CStdStr<char>(std::string(name.m_szString, strnlen(name.m_szString, 13)).c_str()));
                subs[k]->ChangePrefixMenuName(j, CStdStr<char>(std::string(prefix.m_szString, strnlen(prefix.m_szString, 13)).c_str()));
                ColourStruct c;
                c.r = static_cast<unsigned char>(colour);
                c.g = static_cast<unsigned char>(colour >> 8);
                c.b = static_cast<unsigned char>(colour >> 16);
                c.a = static_cast<unsigned char>(colour >> 24);
                subs[k]->SetMenuItemBackGroundColour(j, c);
            }
    };
    const int runtime = CGlobalDataSingleton::Instance().GetSystemRuntimeInputs();
    if (runtime >= 8)
        refresh(m_pmenuSubChannelLevel, runtime / 8 > 18 ? 18 : runtime / 8, enVirtualMicInputs, 15, 144);
    refresh(m_pmenuLNZAuxReturnsSub, 3, enVirtualAuxReturns, 12, 24);
    refresh(m_pmenuLNZAuxSendsSub, 9, enVirtualSubMixes, 11, 72);
    refresh(m_pmenuLNZMatrixSub, 3, enVirtualMainOuts, 11, 24);
    CMenu* const masters[1] = {m_pmenuMasters};
    refresh(masters, 1, enVirtualMasters, 11, 3);

    auto hidden = [this](int id, bool on, char const* text, CMenu* sub) {
        int found = -1;
        for (int i = m_pmenuTopLevel->GetNumberOfMenuItems() - 1; i >= 1; --i)
            if (m_pmenuTopLevel->GetItemID(i) == id)
            {
                found = i;
                break;
            }
        if (found >= 0 && !on)
            m_pmenuTopLevel->RemoveItem(found);
        else if (found < 0 && on)
            m_pmenuTopLevel->AddItem(text, id, sub, 6509, true, "", -1);
    };
    CGlobalData& d = CGlobalDataSingleton::Instance();
    hidden(110, d.m_bDebugMenuEnabled, "Debug", m_pMenuDebug);
    hidden(122, d.m_bSafeExitEnabled, "Safe Exit", m_pMenuExit);
}

void CMainDigitalConsoleScreen::HandleTheMenuButton()
{
    const bool patching = m_pPatchingView && m_pPatchingView->IsVisible();
    int value = 0;
    Store()->GetPPC(enPPCSwitchMessage, enVX4InputBayDetailArea, GUIAddressingBay(), 74, value);
    if (value != 0 && m_nMenuButtonState == 0)
        OnSelectedMenuOption(patching ? 0 : 104);
    m_nMenuButtonState = value;
}

void CMainDigitalConsoleScreen::OnClickedHomeButton(CPoint const& point)
{
    if (m_pmenuTopLevel->IsVisible())
        m_pmenuTopLevel->SetVisible(false);
    else
    {
        const CRect home = m_pbbHomeButton->GetWindowRect();
        m_pmenuTopLevel->SetVisible(true);
        m_pmenuTopLevel->InitMenu(CPoint(home.left, home.bottom), point);
    }
}

void CMainDigitalConsoleScreen::OnClickedReverse()
{
    m_nHistoryPosition = m_nHistoryPosition > 0 ? m_nHistoryPosition - 1 : 0;
    if (m_anHistory.empty())
        return;
    m_nSkipNextRecord = 1;
    OnSelectedMenuOption(m_anHistory[static_cast<size_t>(m_nHistoryPosition)]);
}

void CMainDigitalConsoleScreen::OnClickedForward()
{
    if (m_anHistory.empty())
        return;
    const int last = static_cast<int>(m_anHistory.size()) - 1;
    m_nHistoryPosition = m_nHistoryPosition < last ? m_nHistoryPosition + 1 : last;
    m_nSkipNextRecord = 1;
    OnSelectedMenuOption(m_anHistory[static_cast<size_t>(m_nHistoryPosition)]);
}

void CMainDigitalConsoleScreen::OnClickedTapTempo()
{
    if (!m_pdlgTapTempo)
        return;
    m_pdlgTapTempo->CentreDialog();
    m_pdlgTapTempo->DoModal();
    m_pdlgTapTempo->SetFocus(true);
}

bool CMainDigitalConsoleScreen::OnNotifyParent(CWnd* child, unsigned code, long wParam, long lParam, long, long)
{
    const int bay = g_nGlobalGUIBayNumber;
    if (code == enNotifyChosen)
    {
        for (CMenu* menu : {m_pmenuTopLevel, m_pmenuInput, m_pmenuOutput, m_pMenuGroups, m_pMenuPreferences,
                            m_pMenuAutomation, m_pMenuExit, m_pMenuDebug, m_pMenuOutboard, m_pVCATopLevel})
            if (child == menu)
            {
                OnSelectedMenuOption(static_cast<int>(wParam));
                return true;
            }
        const int n = static_cast<int>(wParam);
        if (child == m_pMenuUpgrades)
            OnSelectedUpgrade(n);
        else if (child == m_pmenuCopyCutPaste)
            OnSelectedCopyPasteMenuOption(n);
        else if (child == m_pmenuCopyCutPaste2)
            OnSelectedCopyPasteMenuOption2(n);
        else if (child == m_pmenuPresetCopy)
            OnSelectedPresetCopy(n);
        else if (child == m_pmenuPresetPaste)
            OnSelectedPresetPaste(n);
        else if (child == m_pmenuLNZAuxSendsTop)
            DialOnKeyPad('s', 8 * n - 303, bay);
        else if (child == m_pmenuLNZMatrixTop)
            DialOnKeyPad('x', 8 * n - 375, bay);
        else if (child == m_pmenuLNZAuxReturnsTop)
            DialOnKeyPad('r', 8 * n - 7, bay);
        else if (child == m_pmenuMasters)
            DialOnKeyPad('m', n, bay);
        for (CMenu* menu : m_pmenuSubChannelLevel)
            if (child == menu)
                DialOnKeyPad('i', n, bay);
        for (CMenu* menu : m_pmenuLNZAuxSendsSub)
            if (child == menu)
                DialOnKeyPad('s', n, bay);
        for (CMenu* menu : m_pmenuLNZMatrixSub)
            if (child == menu)
                DialOnKeyPad('x', n, bay);
        for (CMenu* menu : m_pmenuLNZAuxReturnsSub)
            if (child == menu)
                DialOnKeyPad('r', n, bay);
        return true;
    }
    // Answers of the dialogs and boxes.
    if (code == CQueryMessageBoxDialog::kAnsweredOk || code == CEditStringDialog::kAccepted)
    {
        if (child == m_pmsgAutomationSafeSceneErrorBox)
            OnPositiveResponseFromSafeSceneErrorBox(0);
        else if (m_pdlgPresetLoadDialog && child == m_pdlgPresetLoadDialog)
            *m_pPresetLibrary = m_pdlgPresetLoadDialog->m_PresetLibrary;
        else if (m_pdlgPresetSaveDialog && child == m_pdlgPresetSaveDialog)
            *m_pPresetLibrary = m_pdlgPresetSaveDialog->m_PresetLibrary;
        else if (m_pdlgQrtEQConfigDialog && child == m_pdlgQrtEQConfigDialog)
            OnPositiveResponseFromQrtEQDialog(0);
        else if (child == m_pdlgAdminPasswordDialog)
            OnPositiveResponseFromAdminDialog(0);
        else if (child == m_pmsgQueryMessageBox)
            OnPositiveResponseFromDialog(0);
    }
    if (code == CQueryMessageBoxDialog::kAnsweredCancel && child == m_pmsgAutomationSafeSceneErrorBox)
        OnNegativeResponseFromSafeSceneErrorBox(0);
    if (code == static_cast<unsigned>(CAutoStoreSceneDialog::g_nParentNotifyClosed) && child == m_pdlgStoreScene)
        OnPositiveResponseFromStoreSceneDialog(static_cast<int>(wParam));
    if (code == enNotifyValueChanged && child == m_pVScrollBar)
        OnVScrollabar(static_cast<int>(wParam));
    if (code == enNotifyValueChanged && child == m_pHScrollBar)
        OnHScrollabar(static_cast<int>(wParam));
    if (code == enNotifyPress && child == m_pbbHomeButton)
        OnClickedHomeButton(CPoint(static_cast<int>(wParam), static_cast<int>(lParam)));
    if (code == enNotifyRelease && child)
    {
        switch (child->GetResourceID())
        {
        case 7805: OnClickedReverse(); break;
        case 7804: OnClickedForward(); break;
        case 7806: OnClickedTapTempo(); break;
        case 7800: OnClickedCopy(0); break;
        case 7801: OnClickedPaste(0); break;
        case 7802: OnClickedSave(0); break;
        case 7803: OnClickedLoad(0); break;
        case 15845: OnClickedQrtEQ(0); break;
        default: break;
        }
    }
    return true;
}

std::string CMainDigitalConsoleScreen::st_strUpgradeFolder;
std::string CMainDigitalConsoleScreen::st_strUpdaterMarker;

void CMainDigitalConsoleScreen::HandleUpgrades()
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    CMutexLocker lock(g_mutCurrentUpdateSync);
    const int count = g_astrUpgradeFileList.GetSize();
    if (d.m_bUpgradeDirectoryPresent && count > 0)
    {
        m_pMenuPreferences->SetMenuItemDisabled(2, false);
        m_pMenuUpgrades->RemoveAllItems();
        for (int i = 0; i < count; ++i)
            m_pMenuUpgrades->AddItem(g_astrUpgradeFileList[i], i, nullptr, -1, false, "", -1);
        if (d.m_bUpgradePromptPending && m_pmsgQueryMessageBox)
        {
            d.m_bUpgradePromptPending = false;
            for (int line = 0; line < 4; ++line)
                m_pmsgQueryMessageBox->SetMessageBoxText("", line);
            if (count == 1)
            {
                m_pmsgQueryMessageBox->RemoveCancelButton(false);
                m_pmsgQueryMessageBox->SetMessageBoxText("Run upgrade Utility?", 0);
            }
            else
            {
                m_pmsgQueryMessageBox->RemoveCancelButton(true);
                m_pmsgQueryMessageBox->SetMessageBoxText("Multiple upgrade files found.", 0);
                m_pmsgQueryMessageBox->SetMessageBoxText("Select the required upgrade file", 1);
                m_pmsgQueryMessageBox->SetMessageBoxText("from the Preferences>Upgrade menu.", 2);
            }
            m_pmsgQueryMessageBox->SetDialogFunction(1);
            m_pmsgQueryMessageBox->CentreDialog();
            m_pmsgQueryMessageBox->DoModal();
            m_pmsgQueryMessageBox->SetFocus(true);
        }
    }
    else
    {
        m_pMenuPreferences->SetMenuItemDisabled(2, true);
        m_pMenuUpgrades->RemoveAllItems();
    }
}

void CMainDigitalConsoleScreen::OnSelectedUpgrade(int index)
{
    std::printf("Select upgrade");
    bool handedOver = false;
    std::string package, copy;
    {
        CMutexLocker lock(g_mutCurrentUpdateSync);
        if (index < 0 || index >= g_astrUpgradeFileList.GetSize())
            std::printf("Invalid option");
        else
        {
            std::printf("valid option");
            package = g_astrUpgradeFileList[index].c_str();
            const std::string folder =
                st_strUpgradeFolder.empty() ? MapConsolePath("//var//upgrades") : st_strUpgradeFolder;
            const std::string marker =
                st_strUpdaterMarker.empty() ? MapConsolePath("//var//runupdater") : st_strUpdaterMarker;
            switch (CheckAndHandOverUpgrade(package, marker, folder, &copy))
            {
            case EUpgradeOutcome::HandedOver: handedOver = true; break;
            case EUpgradeOutcome::ChecksumFailed:
                if (m_pmsgQueryMessageBox)
                {
                    for (int line = 0; line < 4; ++line)
                        m_pmsgQueryMessageBox->SetMessageBoxText("", line);
                    m_pmsgQueryMessageBox->RemoveCancelButton(true);
                    m_pmsgQueryMessageBox->SetMessageBoxText("MD5 Checksum Error on Upgrade file", 0);
                    m_pmsgQueryMessageBox->SetMessageBoxText("Check the downloaded file is not corrupt", 1);
                    m_pmsgQueryMessageBox->SetDialogFunction(99);
                    m_pmsgQueryMessageBox->CentreDialog();
                    m_pmsgQueryMessageBox->DoModal();
                    m_pmsgQueryMessageBox->SetFocus(true);
                }
                break;
            default: break;
            }
        }
    }
    if (handedOver)
        std::printf(" menu = %d, item is %s", index, package.c_str());
    else
        std::printf("not performing command");
    std::fflush(stdout);
}
