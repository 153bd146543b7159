#include "PPCOscServer.h"

#include "LogicalControls/ParameterNames.h"
#include "PPCMethods.h"
#include "PathPrefix.h"
#include "ServerGlobals.h"
#include "ServiceMethods.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#ifndef PELTOSERVER_VERSION
#define PELTOSERVER_VERSION "0.1"
#endif

extern char** environ;

const WOscString PPCOscServer::syncPreference = "sync";

namespace {

std::string HostName()
{
    char name[128] = {0};
    if (::gethostname(name, sizeof name - 1) != 0)
        name[0] = 0;
    name[sizeof name - 1] = 0;
    return name;
}

}  // namespace

PPCOscServer::PPCOscServer(const Ports& ports) : OscServer(ports), m_oReader(*this)
{
    auto start = std::chrono::steady_clock::now();
    WOscContainer* root = m_pRoot;
    new InfoMethod(root, this);
    new StatusMethod(root, this);
    new PreferenceMethod(root, this);
    new SubscribeMethod(root, this);
    new BatchSubscribeMethod(root, this);
    new QuickSubscribeMethod(root, this);
    new RenewMethod(root, this);
    new UnsubscribeMethod(root, this);
    new DebugMethod(root, this);
    new AdminMethods(root, this);
    BuildParameterTree();
    m_dTreeBuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PPCOscServer::BuildParameterTree()
{
    CMaxPathParameterArray maxima;
    std::vector<std::string> numbers;
    for (int n = 0; n < 1024; ++n)
        numbers.push_back(std::to_string(n));
    for (int m = 0; m < canNumMessageTypes; ++m) {
        WOscContainer* typeContainer = new WOscContainer(m_pRoot, pchMessageTypeNames[m]);
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            WOscContainer* pathContainer = new WOscContainer(typeContainer, pachPathTypeNames[pt]);
            const int paths = maxima.m_anMaxPaths[pt];
            for (int k = 0; k < maxima.m_anMaxParams[m][pt]; ++k) {
                const char* name = pachControlNames[pt][m][k];
                const auto type = static_cast<tagenPPCMessageType>(m);
                const auto pathType = static_cast<tagenVirtualPathType>(pt);
                new PPCLegacyMethod(pathContainer, this, name, "", type, pathType, k);
                WOscContainer* parameter = new WOscContainer(pathContainer, name);
                if (paths > 1) {
                    for (int n = 0; n < paths; ++n)
                        new PPCMethod(parameter, this, numbers[static_cast<size_t>(n)].c_str(), "", type, pathType, k, n);
                } else {
                    new PPCMethod(pathContainer, this, name, "", type, pathType, k, 0);
                }
            }
        }
    }
}

PPCOscServer::~PPCOscServer()
{
    Stop();
    ReapChildren(true);
}

void PPCOscServer::GetServerName(WOscString& name)
{
    PPCSubscriptionManager::PPCHashKey key;
    if (!m_oReader.LookupPPC("enPPCStringMessage", "enGlobals", "enRemoteServerName", key))
        return;
    unsigned char value[13] = {0};
    if (m_oReader.GetPPCSize(key) == 13)
        m_oReader.GetPPC(key, 0, 13, value);
    name.append(reinterpret_cast<const char*>(value), strnlen(reinterpret_cast<const char*>(value), 13));
}

void PPCOscServer::GetInfo(WOscMessage& reply)
{
    WOscString name;
    GetServerName(name);
    reply.Add(std::string("server_version=2.0"));
    reply.Add("server_name=" + name);
    reply.Add(std::string("console_model=LNZ Offline Editor"));
    reply.Add(std::string("console_version=") + PELTOSERVER_VERSION);
    reply.Add("host_name=" + HostName());
}

WOscString PPCOscServer::GetAddressReport()
{
    std::lock_guard<std::mutex> lock(m_oAddressLock);
    return m_strAddressReport;
}

void PPCOscServer::GetStatus(WOscMessage& reply)
{
    OscServer::GetStatus(reply);
    reply.Add(GetAddressReport());
    WOscString name;
    GetServerName(name);
    reply.Add(name);
    reply.Add(HostName());
}

bool PPCOscServer::GetPreference(const WOscString& name, WOscMessage& reply)
{
    if (name != syncPreference)
        return false;
    reply.Add(static_cast<int32_t>(m_oReader.IsSyncModeEnabled() ? 1 : 0));
    return true;
}

bool PPCOscServer::SetPreference(const WOscString& name, int value)
{
    if (name != syncPreference)
        return false;
    m_oReader.SetSyncModeEnabled(value != 0);
    return true;
}

int PPCOscServer::Init(OscServer::NetworkMode::en mode, const WOscString& address)
{
    if (m_bRunning.load())
        Stop();
    m_enMode = mode;
    m_strAddress = address;
    int rc = NetworkInit();
    m_bRunning.store(true);
    PPCSubscriptionManager::SetSignalTarget(&m_oReader);
    try {
        m_oAdminThread = std::thread(&PPCOscServer::AdminLoop, this);
    } catch (...) {
        // Runs without network-mode and address reporting.
    }
    return rc;
}

void PPCOscServer::Stop()
{
    if (!m_bRunning.load())
        return;
    NetworkHalt();
    PPCSubscriptionManager::SetSignalTarget(nullptr);
    {
        std::lock_guard<std::mutex> lock(m_oWakeLock);
        m_bRunning.store(false);
    }
    m_oWake.notify_all();
    if (m_oAdminThread.joinable())
        m_oAdminThread.join();
}

void PPCOscServer::AdminLoop()
{
    while (m_bRunning.load()) {
        RunAdmin();
        std::unique_lock<std::mutex> lock(m_oWakeLock);
        m_oWake.wait_for(lock, std::chrono::seconds(1), [this] { return !m_bRunning.load(); });
    }
}

std::string PPCOscServer::SetModeScriptPath() { return std::string(GetBinPrefix()) + "/set-peltoserver-mode"; }
std::string PPCOscServer::ReportScriptPath() { return std::string(GetBinPrefix()) + "/report-address"; }

void PPCOscServer::ReapChildren(bool wait)
{
    // When waiting, a script that does not end holds up the exit for at most two seconds.
    for (int turn = 0; turn < (wait ? 200 : 1) && !m_aChildren.empty(); ++turn) {
        if (turn > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (auto it = m_aChildren.begin(); it != m_aChildren.end();) {
            int status = 0;
            pid_t rc = ::waitpid(*it, &status, WNOHANG);
            if (rc == *it || (rc < 0 && errno == ECHILD))
                it = m_aChildren.erase(it);
            else
                ++it;
        }
    }
}

int PPCOscServer::RunAdmin()
{
    ReapChildren(false);
    const bool running = m_oReader.IsRunning();
    if (running && !m_bModeApplied) {
        std::vector<std::string> args = {SetModeScriptPath()};
        bool ok = true;
        if (m_enMode == OscServer::NetworkMode::DHCP) {
            args.push_back("dhcp");
        } else {
            args.push_back("static");
            if (!m_strAddress.empty()) {
                in_addr parsed;
                if (inet_pton(AF_INET, m_strAddress.c_str(), &parsed) == 1) {
                    args.push_back(m_strAddress);
                } else {
                    ok = false;
                    if (!m_bBadAddressLogged) {
                        m_bBadAddressLogged = true;
                        SERVER_LOG(LogWarning, "static address %s is not an IPv4 address; network mode not applied",
                                   m_strAddress.c_str());
                    }
                }
            }
        }
        if (ok) {
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(&a[0]);
            argv.push_back(nullptr);
            pid_t child = -1;
            if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
                m_aChildren.push_back(child);
        }
        m_bModeApplied = true;
    }
    if (!running)
        m_bModeApplied = false;

    if (::access(ReportScriptPath().c_str(), X_OK) != 0)
        return 0;
    std::string report;
    bool read = ReadReport(report);
    // The report is text: it ends at its first NUL byte, and the character before that (the newline
    // of the report line) is dropped.
    report.resize(strnlen(report.c_str(), report.size()));
    std::lock_guard<std::mutex> lock(m_oAddressLock);
    if (read && !report.empty() && report[0] != '\0')
        m_strAddressReport = report.substr(0, report.size() - 1);
    else
        m_strAddressReport.clear();
    return 0;
}

bool PPCOscServer::ReadReport(std::string& out)
{
    out.clear();
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::string path = ReportScriptPath();
    char* argv[] = {&path[0], nullptr};
    pid_t child = -1;
    int rc = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReportTimeoutMs);
    bool timedOut = false;
    char chunk[256];
    for (;;) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        int ready = ::poll(&p, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size_t room = kMaxReportBytes - std::min(out.size(), kMaxReportBytes);
        out.append(chunk, std::min(static_cast<size_t>(n), room));
    }
    ::close(pipeFds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        SERVER_LOG(LogWarning, "address report took longer than %d ms; ignored", kReportTimeoutMs);
        out.clear();
        return false;
    }
    return true;
}
