// The main console screen's own questions and dialogs: the safe-scene warning, the preset save and
// load dialogs, the administrator codes, the store-scene dialog, the query and error boxes, and the
// scene numbers in their text form.
#include "MainDigitalConsoleScreen.h"

#include "AutoStoreSceneDialog.h"
#include "AutomationManager.h"
#include "AutomationPresetManager.h"
#include "BMAContainer.h"
#include "DeferredLogger.h"
#include "EditStringDialog.h"
#include "GlobalData.h"
#include "PathPrefix.h"
#include "PPCPreset.h"
#include "PresetDialogs.h"
#include "QrtEQConfigDialog.h"
#include "QueryDialogs.h"
#include "RenderLoopGlobals.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace
{
constexpr int kOK = 4, kCancel = 5, kLastScene = 10, kNowScene = 11;

void PressMasterSwitch(int parameter)
{
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, parameter, 1, false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, parameter, 0, false, false);
}

void ClearLines(CQueryMessageBoxDialog* box)
{
    for (int line = 0; line < 4; ++line)
        box->SetMessageBoxText("", line);
}

void ShowModal(CDialog* dialog)
{
    dialog->CentreDialog();
    dialog->DoModal();
    dialog->SetFocus(true);
}

bool NoPresetFile(const CStdStr<char>& name) { return name.IsEmpty() || name == "<<none>>"; }

// Runs the console's shutdown script: a fixed program without arguments, started directly (no
// shell) and waited for on a thread of its own, so the frame goes on.
void RunShutdownScript(const std::string& program)
{
    pid_t pid = 0;
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
    {
        GetLogger()->LogMessage(2, 0, "[CMainDigitalConsoleScreen] the shutdown script could not be started\n");
        return;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}
}  // namespace

std::string CMainDigitalConsoleScreen::st_strShutdownScript;

void CMainDigitalConsoleScreen::RaiseSafeSceneAutomationMessageBox(bool raise)
{
    CQueryMessageBoxDialog* box = m_pmsgAutomationSafeSceneErrorBox;
    if (!box)
        return;
    if (!raise)
    {
        box->SetFocus(false);
        box->SetVisible(false);
        return;
    }
    ClearLines(box);
    box->RemoveCancelButton(false);
    box->SetMessageBoxText("STOP - Recalling the SAFE SCENE may result in the total loss", 0);
    box->SetMessageBoxText("of settings, audio and employment opportunities in the near ", 1);
    box->SetMessageBoxText("future. Are you sure? Press OK to continue, CANCEL to abort,", 2);
    box->SetMessageBoxText("or use the  JOG  WHEEL  and  'NEXT' to select another scene.", 3);
    box->SetDialogFunction(0);
    ShowModal(box);
}

void CMainDigitalConsoleScreen::OnPositiveResponseFromSafeSceneErrorBox(int)
{
    std::printf(" enPPCSwitchMessage::enOK \n");
    PressMasterSwitch(kOK);
}

void CMainDigitalConsoleScreen::OnNegativeResponseFromSafeSceneErrorBox(int)
{
    std::printf(" enPPCSwitchMessage::enCancel \n");
    PressMasterSwitch(kCancel);
}

void CMainDigitalConsoleScreen::RaisePresetSaveDialog(int presetType, int pathType, int path)
{
    if (!m_pPresetManager)
        return;
    if (NoPresetFile(m_pPresetManager->GetCurrentLoadedFiled()))
    {
        OnSelectedMenuOption(101);
        return;
    }
    if (presetType == 0 || !m_pdlgPresetSaveDialog)
        return;
    m_pdlgPresetSaveDialog->Raise(presetType, pathType, path, *m_pPresetLibrary);
}

void CMainDigitalConsoleScreen::RaisePresetLoadDialog(int presetType, int pathType, int path)
{
    if (!m_pPresetManager)
        return;
    if (NoPresetFile(m_pPresetManager->GetCurrentLoadedFiled()))
    {
        if (m_pmsgQueryMessageBox)
        {
            ClearLines(m_pmsgQueryMessageBox);
            m_pmsgQueryMessageBox->RemoveCancelButton(true);
            m_pmsgQueryMessageBox->SetMessageBoxText("There is no preset file loaded", 0);
            m_pmsgQueryMessageBox->SetDialogFunction(2);
            ShowModal(m_pmsgQueryMessageBox);
        }
        return;
    }
    if (presetType == 0 || !m_pdlgPresetLoadDialog)
        return;
    m_pdlgPresetLoadDialog->Raise(presetType, pathType, path, *m_pPresetLibrary);
}

void CMainDigitalConsoleScreen::OnPositiveResponseFromDialog(int)
{
    if (!m_pmsgQueryMessageBox)
        return;
    switch (m_pmsgQueryMessageBox->GetDialogFunction())
    {
    case 0:
        RunShutdownScript(st_strShutdownScript.empty() ? MapConsolePath("//opt//tavik//bin//signal-mc-shutdown")
                                                       : st_strShutdownScript);
        break;
    case 1:
    {
        int count = 0;
        {
            CMutexLocker lock(g_mutCurrentUpdateSync);
            count = g_astrUpgradeFileList.GetSize();
        }
        if (count == 1)
            OnSelectedUpgrade(0);
        break;
    }
    case 4: OnClickedPasteAll(0); break;
    default: break;
    }
}

void CMainDigitalConsoleScreen::OnPositiveResponseFromAdminDialog(int)
{
    CEditStringDialog* dialog = m_pdlgAdminPasswordDialog;
    if (!dialog)
        return;
    CGlobalData& d = CGlobalDataSingleton::Instance();
    if (dialog->IsFunction3Correct())
        d.m_bSpecialEffects = !d.m_bSpecialEffects;
    else if (dialog->IsFunction5Correct())
        d.m_bDebugMenuEnabled = !d.m_bDebugMenuEnabled;
    else if (dialog->IsFunction6Correct())
        d.m_bSafeExitEnabled = !d.m_bSafeExitEnabled;
    else if (dialog->IsFunction7Correct())
        d.m_bPatchingLocked = !d.m_bPatchingLocked;
}

void CMainDigitalConsoleScreen::OpenStoreDialog()
{
    if (!m_pAutomationManager || !m_pdlgStoreScene)
        return;
    // A store that the show automation page began itself opens no store dialog.
    if (!m_pAutomationManager->m_bSuppressStoreDialog.exchange(false))
    {
        for (CWnd* page : {m_pDigitalEffectsView, m_pSubmixEQRackView})
            if (page && page->IsVisible())
            {
                long hide[1] = {0};
                page->OnNotify(6, hide, nullptr);
            }
        if (!m_pdlgStoreScene->IsVisible())
            m_pdlgStoreScene->Open();
    }
}

void CMainDigitalConsoleScreen::OnPositiveResponseFromStoreSceneDialog(int answer)
{
    if (!m_pAutomationManager || !m_pdlgStoreScene)
        return;
    if (answer != 1)
    {
        PressMasterSwitch(kCancel);
        return;
    }
    const CStdStr<char> name = m_pdlgStoreScene->GetName();
    if (!name.IsEmpty())
    {
        const CStdStr<char> option = m_pdlgStoreScene->GetSelectedOption();
        int kind = -1;
        if (option == "Store to empty scene")
            kind = CAutomationManager::RT_STORE_POINT_SCENE;
        else if (option == "Overwrite scene")
            kind = CAutomationManager::RT_STORE_POINT_SCENE_OVER;
        else if (option == "Store to next scene")
            kind = CAutomationManager::RT_STORE_POINT_SCENE_TO_NEXT;
        else if (option == "Insert before scene")
            kind = CAutomationManager::RT_INSERT_POINT_SCENE;
        if (kind >= 0)
            m_pAutomationManager->AddRequest(static_cast<CAutomationManager::REQUEST_TYPE>(kind), 0, 0, name.c_str(), "",
                                             0, 0, m_pdlgStoreScene->GetNotes().c_str(), -1);
    }
    m_pdlgStoreScene->ClearNotes();
}

int CMainDigitalConsoleScreen::GetNowSceneNumber()
{
    int value = -1;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVX4MasterBayDetailArea, 0, kNowScene, value);
    return value;
}

int CMainDigitalConsoleScreen::GetLastSceneNumber()
{
    int value = -1;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVX4MasterBayDetailArea, 0, kLastScene, value);
    return value;
}

CStdStr<char> CMainDigitalConsoleScreen::SceneNumberToText(unsigned long scene)
{
    return CAutomationManager::GetStringPosition(static_cast<unsigned short>(scene >> 16),
                                                 static_cast<unsigned short>(scene & 0xFFFF));
}

CStdStr<char> CMainDigitalConsoleScreen::GetNowSceneNumberText()
{
    return SceneNumberToText(static_cast<unsigned long>(static_cast<unsigned int>(GetNowSceneNumber())));
}

CStdStr<char> CMainDigitalConsoleScreen::GetLastSceneNumberText()
{
    return SceneNumberToText(static_cast<unsigned long>(static_cast<unsigned int>(GetLastSceneNumber())));
}

int CMainDigitalConsoleScreen::SceneNumberTextToSceneNumber(const CStdStr<char>& text)
{
    if (text.IsEmpty())
        return 0;
    const unsigned major = static_cast<unsigned>(CAutomationManager::ExtractMajorFromFloatString(text));
    const unsigned minor = static_cast<unsigned>(CAutomationManager::ExtractMinorFromFloatString(text)) & 0xFFFFu;
    return static_cast<int>((major << 16) | minor);
}

void CMainDigitalConsoleScreen::CheckForAutomationError()
{
    CStdStr<char> text;
    {
        std::lock_guard<std::mutex> lock(m_oPendingErrorLock);
        if (!m_bErrorPending)
            return;
        m_bErrorPending = false;
        text = m_strPendingError;
    }
    DisplayErrorMsg(text);
}

void CMainDigitalConsoleScreen::DisplayErrorMsg(const CStdStr<char>& text)
{
    CQueryMessageBoxDialog* box = m_pmsgErrorBox;
    if (!box)
        return;
    ClearLines(box);
    const std::string all = text.c_str();
    size_t start = 0;
    for (int line = 0; line < 4 && start < all.size(); ++line)
    {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        std::string piece = all.substr(start, end - start);
        if (piece.empty())
            break;
        const bool cut = piece.size() > 99;
        if (cut)
            piece.resize(99);
        box->SetMessageBoxText(piece.c_str(), line);
        if (cut)
            break;
        start = end + 1;
    }
    ShowModal(box);
}

void CMainDigitalConsoleScreen::OnClickedQrtEQ(int)
{
    if (!HasDetail() || !m_pdlgQrtEQConfigDialog)
        return;
    m_pdlgQrtEQConfigDialog->m_enPresetType = SectionPresetType();
    m_pdlgQrtEQConfigDialog->m_enPathType = m_nDetailPathType;
    m_pdlgQrtEQConfigDialog->m_nPath = m_nDetailChannel;
    m_pdlgQrtEQConfigDialog->SetLoadedPresetFile(*m_pPresetLibrary);
}

void CMainDigitalConsoleScreen::OnPositiveResponseFromQrtEQDialog(int)
{
    if (!m_pdlgQrtEQConfigDialog)
        return;
    *m_pQrtPresetLibrary = m_pdlgQrtEQConfigDialog->m_PresetLibrary;
    GetLogger()->LogMessage(1, 0, "m_QrtEQLib size % d\n", m_pQrtPresetLibrary->GetSize());
}
