// The one server object: the OSC address tree of every console parameter and service, the shared
// parameter memory reader, the identity answers, and the start and stop with the admin thread.
#pragma once

#include "OscServer.h"
#include "PPCSubscriptionManager.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PPCOscServer : public OscServer {
public:
    static const WOscString syncPreference;

    explicit PPCOscServer(const Ports& ports = Ports());
    ~PPCOscServer() override;

    SubscriptionManager& GetSubscriptionManager() override { return m_oReader; }
    PPCSubscriptionManager& GetReader() { return m_oReader; }
    void GetInfo(WOscMessage& reply) override;
    void GetStatus(WOscMessage& reply) override;
    bool GetPreference(const WOscString& name, WOscMessage& reply) override;
    bool SetPreference(const WOscString& name, int value) override;
    using OscServer::SetPreference;
    void GetServerName(WOscString& name);

    virtual void Stop();
    virtual int Init(OscServer::NetworkMode::en mode, const WOscString& address);
    virtual int RunAdmin();

    bool IsRunning() const { return m_bRunning.load(); }
    WOscString GetAddressReport();
    double GetTreeBuildSeconds() const { return m_dTreeBuildSeconds; }

    // The console's scripts, under the OS layer's bin prefix.
    static std::string SetModeScriptPath();
    static std::string ReportScriptPath();
    // Most bytes read of an address report, and the longest it may take.
    static constexpr size_t kMaxReportBytes = 256;
    static constexpr int kReportTimeoutMs = 2000;

private:
    void BuildParameterTree();
    void AdminLoop();
    void ReapChildren(bool wait);
    bool ReadReport(std::string& out);

    PPCSubscriptionManager m_oReader;
    OscServer::NetworkMode::en m_enMode = OscServer::NetworkMode::Static;
    WOscString m_strAddress;
    WOscString m_strAddressReport;
    bool m_bModeApplied = false;
    std::atomic<bool> m_bRunning{false};
    std::thread m_oAdminThread;
    std::mutex m_oAddressLock;
    std::mutex m_oWakeLock;
    std::condition_variable m_oWake;
    std::vector<pid_t> m_aChildren;
    bool m_bBadAddressLogged = false;
    double m_dTreeBuildSeconds = 0;
};

extern bool g_bDebugMode;
