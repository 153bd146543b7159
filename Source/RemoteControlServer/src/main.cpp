// peltoserver: the remote-control server. Opens its log, builds the server, reads its command line,
// starts the server in the chosen network mode and runs poll turns until SIGINT or SIGTERM stops it.
// Between turns it waits for a datagram on either socket, at most 5 ms, so a request is served when
// it arrives and the shared memory is still looked at every 5 ms.
#include "Log.h"
#include "PPCOscServer.h"
#include "PathPrefix.h"
#include "ServerGlobals.h"

#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

Logging::ILog* g_pLogger = nullptr;
PPCOscServer* g_pOscServer = nullptr;

namespace {

volatile sig_atomic_t g_nStopSignal = 0;

void OnShutdownSignal(int signal) { g_nStopSignal = signal; }

constexpr int kLongestWaitMs = 5;

const char* const kUsage = "Usage: peltoserver [--mode={static|dhcp}] [--ip-address=<string>]";

// Reads the arguments; false at the first bad one (logged and printed).
bool ReadCommandLine(int argc, char** argv, OscServer::NetworkMode::en& mode, WOscString& address)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        size_t equals = arg.find('=');
        bool wellFormed = arg.compare(0, 2, "--") == 0 && equals != std::string::npos && equals >= 3;
        bool good = wellFormed;
        if (wellFormed) {
            std::string key = arg.substr(0, equals);
            std::string value = arg.substr(equals + 1);
            if (key == "--mode") {
                if (value == "static")
                    mode = OscServer::NetworkMode::Static;
                else if (value == "dhcp")
                    mode = OscServer::NetworkMode::DHCP;
                else
                    good = false;
            } else if (key == "--ip-address") {
                address = value;
            }
        }
        if (!good) {
            g_pLogger->LogWarning("Bad arg: %s, exiting", argv[i]);
            std::printf("Bad arg: %s\n%s\n", argv[i], kUsage);
            std::fflush(stdout);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    char* folder = AddLogPathPrefix("/peltoserver");
    CreateFolderPath(folder);
    Logging::CLog* log = new Logging::CLog(folder, "peltoserver", 1048576ul, 10485760ul, 2048,
                                           Logging::CLog::g_usBlockSize, Logging::CLog::g_ucInitialBlocks,
                                           Logging::CLog::g_ucMaxBlocks);
    delete[] folder;
    g_pLogger = log;
    log->SetLogLevel(Logging::CLog::ELOG_LEVEL_INFORMATION);
    log->LogInformation("launching peltoserver");

    PPCOscServer* server = new PPCOscServer();
    g_pOscServer = server;

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnShutdownSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    OscServer::NetworkMode::en mode = OscServer::NetworkMode::Static;
    WOscString address;
    int status = 0;
    if (!ReadCommandLine(argc, argv, mode, address)) {
        status = 1;
    } else {
        if (server->Init(mode, address) != 0)
            log->LogCritical("PPCOscServer init error");
        for (;;) {
            int signal = g_nStopSignal;
            if (signal != 0) {
                g_nStopSignal = 0;
                server->Stop();
                log->LogInformation(signal == SIGINT ? "Peltoserver received SIGINT, shutting down"
                                                     : "Peltoserver received SIGTERM, shutting down");
            }
            if (!server->IsRunning())
                break;
            server->Run();
            server->WaitForWork(kLongestWaitMs);
        }
    }
    server->Stop();
    g_pOscServer = nullptr;
    delete server;
    if (status == 0)
        log->LogInformation("exiting peltoserver");
    g_pLogger = nullptr;
    delete log;
    return status;
}
