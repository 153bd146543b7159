#pragma once
// The application delegate: the quit question, the dock menu (on the desktop its one item is a
// keyboard shortcut the shell handles itself) and the remote-control server that the menu starts
// and stops.

#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

class IAlertPanel;

// The saved state of the show and of the preset library, copied after every frame; the quit
// question reads them.
extern bool g_bIsShowFileSaved;
extern bool g_bIsPresetFileSaved;

class cocoa_guiAppDelegate
{
public:
    enum enTerminateReply
    {
        NSTerminateCancel = 0,
        NSTerminateNow = 1
    };

    struct tMenuItem
    {
        std::string title;
        std::string keyEquivalent;
        void (cocoa_guiAppDelegate::*action)();
    };
    struct tMenu
    {
        std::string title;
        std::vector<tMenuItem> items;
    };

    // serverPath: the server program; empty for the one beside the editor's executable.
    explicit cocoa_guiAppDelegate(IAlertPanel& alerts, std::string serverPath = std::string());
    cocoa_guiAppDelegate(const cocoa_guiAppDelegate&) = delete;
    cocoa_guiAppDelegate& operator=(const cocoa_guiAppDelegate&) = delete;

    void applicationDidFinishLaunching() {}
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    enTerminateReply applicationShouldTerminate();
    void applicationWillTerminate();
    // Built anew on every request.
    tMenu applicationDockMenu();
    // Performs the dock menu item with this key equivalent; false when there is none.
    bool PerformDockMenuKeyEquivalent(const std::string& key);

    std::string peltoserverPath() const;
    void startPeltoserver();
    void stopPeltoserver();

    // Each turn of the main loop: reaps servers that have ended, without waiting.
    void PollServer();
    // At exit, after the stop: gives the servers two seconds to end, then kills them.
    void FinishServer();

    CChildProcess& peltoserver() { return *m_pPeltoserver; }
    // Servers told to stop that have not been reaped yet.
    size_t EndingServers() const { return m_apEnding.size(); }
    // Where the server's standard output and error go: a file in its log folder.
    static std::string ServerOutputPath();

    static const char* const kQuitTitle;
    static const char* const kQuitMessage;
    static const char* const kDoNotQuit;
    static const char* const kQuitWithoutSaving;
    static const char* const kDockMenuTitle;
    static const char* const kStartServer;
    static const char* const kStopServer;

private:
    IAlertPanel& m_rAlerts;
    std::string m_strServerPath;
    std::unique_ptr<CChildProcess> m_pPeltoserver;
    std::vector<std::unique_ptr<CChildProcess>> m_apEnding;
    bool m_bStopRequested = false;
};
