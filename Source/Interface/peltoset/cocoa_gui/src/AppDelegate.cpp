#include "AppDelegate.h"

#include "AlertPanel.h"
#include "DataFolder.h"
#include "GlobalData.h"
#include "PathPrefix.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

bool g_bIsShowFileSaved = true;
bool g_bIsPresetFileSaved = true;

const char* const cocoa_guiAppDelegate::kQuitTitle = "The current show file is not saved";
const char* const cocoa_guiAppDelegate::kQuitMessage =
    "If you choose to quit without saving, all changes since the last save to the current show will be lost. "
    "Choose 'Do not quit' to return to the Offline Editor and save your changes.";
const char* const cocoa_guiAppDelegate::kDoNotQuit = "Do not quit";
const char* const cocoa_guiAppDelegate::kQuitWithoutSaving = "Quit without saving";
const char* const cocoa_guiAppDelegate::kDockMenuTitle = "Tavik Offline Editor";
const char* const cocoa_guiAppDelegate::kStartServer = "Start Remote Control Server";
const char* const cocoa_guiAppDelegate::kStopServer = "Stop Remote Control Server";

namespace
{
std::string DescribeWaitStatus(int status)
{
    if (status == -1)
        return "ended";
    if (WIFEXITED(status))
        return "ended with exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}
}  // namespace

cocoa_guiAppDelegate::cocoa_guiAppDelegate(IAlertPanel& alerts, std::string serverPath)
    : m_rAlerts(alerts), m_strServerPath(std::move(serverPath)), m_pPeltoserver(new CChildProcess)
{
}

cocoa_guiAppDelegate::enTerminateReply cocoa_guiAppDelegate::applicationShouldTerminate()
{
    if (g_bIsShowFileSaved && g_bIsPresetFileSaved)
        return NSTerminateNow;
    tAlert alert;
    alert.style = tAlert::enCritical;
    alert.title = kQuitTitle;
    alert.message = kQuitMessage;
    alert.buttons = {kDoNotQuit, kQuitWithoutSaving};
    alert.cancelButton = 0;
    // Only the explicit choice loses the unsaved work: a panel closed without a choice, or one
    // that could not be shown, keeps the editor running.
    return m_rAlerts.Run(alert) == 1 ? NSTerminateNow : NSTerminateCancel;
}

void cocoa_guiAppDelegate::applicationWillTerminate() { stopPeltoserver(); }

cocoa_guiAppDelegate::tMenu cocoa_guiAppDelegate::applicationDockMenu()
{
    tMenu menu;
    menu.title = kDockMenuTitle;
    if (m_pPeltoserver->IsRunning())
        menu.items.push_back({kStopServer, "m", &cocoa_guiAppDelegate::stopPeltoserver});
    else
        menu.items.push_back({kStartServer, "m", &cocoa_guiAppDelegate::startPeltoserver});
    return menu;
}

bool cocoa_guiAppDelegate::PerformDockMenuKeyEquivalent(const std::string& key)
{
    const tMenu menu = applicationDockMenu();
    for (const tMenuItem& item : menu.items)
        if (item.keyEquivalent == key)
        {
            std::printf("[cocoa_guiAppDelegate] %s\n", item.title.c_str());
            std::fflush(stdout);
            (this->*item.action)();
            return true;
        }
    return false;
}

std::string cocoa_guiAppDelegate::peltoserverPath() const
{
    return m_strServerPath.empty() ? ExecutableFolder() + "/peltoserver" : m_strServerPath;
}

std::string cocoa_guiAppDelegate::ServerOutputPath()
{
    char* folder = AddLogPathPrefix("/peltoserver");
    std::string path = std::string(folder) + "/peltoserver.output.txt";
    delete[] folder;
    return path;
}

void cocoa_guiAppDelegate::startPeltoserver()
{
    stopPeltoserver();
    // The stopped server is reaped when it has ended; the new one takes its place.
    if (m_pPeltoserver->Started())
    {
        if (m_pPeltoserver->IsRunning())
            m_apEnding.push_back(std::move(m_pPeltoserver));
        m_pPeltoserver.reset(new CChildProcess);
    }

    CChildProcess::SLaunch launch;
    const std::vector<std::string> serverArguments = {"--mode=static", "--ip-address=0.0.0.0"};
    if (CGlobalDataSingleton::Instance().m_bLocalMulticast)
    {
        // The server sends its packets to the console's multicast group. With the local console
        // nothing may leave this machine, so it runs in a private network namespace of its own.
        launch.program = "unshare";
        launch.searchPath = true;
        launch.arguments = {"--net", "--map-root-user", "--", peltoserverPath()};
    }
    else
    {
        launch.program = peltoserverPath();
    }
    launch.arguments.insert(launch.arguments.end(), serverArguments.begin(), serverArguments.end());
    char* folder = AddLogPathPrefix("/peltoserver");
    CreateFolderPath(folder);
    delete[] folder;
    launch.outputFile = ServerOutputPath();

    std::string why;
    m_bStopRequested = false;
    if (!m_pPeltoserver->Launch(launch, &why))
    {
        std::printf("[cocoa_guiAppDelegate::startPeltoserver] %s could not be started: %s\n", launch.program.c_str(),
                    why.c_str());
        std::fflush(stdout);
    }
}

void cocoa_guiAppDelegate::stopPeltoserver()
{
    if (!m_pPeltoserver->Started())
        return;
    m_bStopRequested = true;
    m_pPeltoserver->Terminate();
    usleep(50);
    m_pPeltoserver->Terminate();
}

void cocoa_guiAppDelegate::PollServer()
{
    const bool wasRunning = m_pPeltoserver->Started() && !m_pPeltoserver->Reaped();
    if (wasRunning && !m_pPeltoserver->IsRunning() && !m_bStopRequested)
    {
        std::printf("[cocoa_guiAppDelegate] the Remote Control Server %s; its output is in %s\n",
                    DescribeWaitStatus(m_pPeltoserver->WaitStatus()).c_str(), ServerOutputPath().c_str());
        std::fflush(stdout);
    }
    for (size_t i = 0; i < m_apEnding.size();)
    {
        if (m_apEnding[i]->IsRunning())
            ++i;
        else
            m_apEnding.erase(m_apEnding.begin() + long(i));
    }
}

void cocoa_guiAppDelegate::FinishServer()
{
    m_apEnding.push_back(std::move(m_pPeltoserver));
    m_pPeltoserver.reset(new CChildProcess);
    for (auto& server : m_apEnding)
        if (server->Started() && !server->WaitForExit(2000))
        {
            server->Kill();
            server->WaitForExit(1000);
        }
    m_apEnding.clear();
}
