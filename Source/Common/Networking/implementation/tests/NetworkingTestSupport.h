#ifndef NETWORKING_TESTS_NETWORKINGTESTSUPPORT_H
#define NETWORKING_TESTS_NETWORKINGTESTSUPPORT_H

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "CConnectedEndPoint.h"
#include "CConnectionlessEndPoint.h"
#include "CNetworkingLog.h"
#include "ILog.h"
#include "NExceptionUtilities.h"
#include "RecordingLog.h"
#include "WaitFor.h"

namespace NetworkingTest
{

    using CRecordingLog = testsupport::CRecordingLog;

    // Registers a recording log for the life of a test.
    class CScopedLog
    {
    public:
        CScopedLog() { Networking::CNetworkingLog::Register(m_oLog); }
        ~CScopedLog() { Networking::CNetworkingLog::Deregister(); }
        CRecordingLog m_oLog;
    };

    using testsupport::WaitFor;

    inline unsigned short BoundPort(int iSocket)
    {
        sockaddr_storage oAddress;
        socklen_t uiLength = sizeof(oAddress);
        getsockname(iSocket, reinterpret_cast<sockaddr*>(&oAddress), &uiLength);
        if (oAddress.ss_family == AF_INET6)
            return ntohs(reinterpret_cast<sockaddr_in6*>(&oAddress)->sin6_port);
        return ntohs(reinterpret_cast<sockaddr_in*>(&oAddress)->sin_port);
    }

    // A temporary folder under TMPDIR, removed with what it holds.
    class CTemporaryFolder
    {
    public:
        CTemporaryFolder()
        {
            char const* pszBase = std::getenv("TMPDIR");
            std::string strTemplate = std::string(pszBase != nullptr ? pszBase : "/tmp") + "/nettest.XXXXXX";
            std::vector<char> oBuffer(strTemplate.begin(), strTemplate.end());
            oBuffer.push_back('\0');
            m_strPath = mkdtemp(oBuffer.data());
        }
        ~CTemporaryFolder()
        {
            std::string const strCommand = "rm -rf '" + m_strPath + "'";
            if (std::system(strCommand.c_str()) != 0)
                std::fprintf(stderr, "could not remove %s\n", m_strPath.c_str());
        }
        std::string const& Path() const { return m_strPath; }

    private:
        std::string m_strPath;
    };

    // Records the events of a stream end point; the data events read what is there and keep it.
    template <typename TBase, typename TAddress>
    class CRecordingStreamEndPoint : public TBase
    {
    public:
        // Client side.
        CRecordingStreamEndPoint(TAddress const& roLocal, TAddress const& roRemote, bool bReuse) : TBase(roLocal, roRemote, bReuse) {}
        // Server side; the flag is set when the monitor deletes the end point. The events of the
        // accepted connection start once the recorder is whole.
        CRecordingStreamEndPoint(int iSocket, TAddress const& roLocal, TAddress const& roRemote, std::atomic<bool>* pbDeleted)
            : TBase(iSocket, roLocal, roRemote, Networking::EPOLLING_START_DEFERRED), m_pbDeleted(pbDeleted)
        {
            this->Initialise(false);
        }
        ~CRecordingStreamEndPoint() override
        {
            this->Deinitialise();
            if (m_pbDeleted != nullptr)
                *m_pbDeleted = true;
        }

        std::vector<std::string> Events() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oEvents;
        }
        std::string Received() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_strReceived;
        }
        bool HasEvent(std::string const& roEvent) const
        {
            for (std::string const& roSeen : Events())
                if (roSeen == roEvent)
                    return true;
            return false;
        }
        int SocketDescriptor() const { return this->m_iSocket; }

        // When set, a data event answers with this text through the unlocked send.
        std::string m_strReply;

        void OnServerError(int iError) override { Record("ServerError " + std::to_string(iError)); }
        void OnClientError(int iError) override { Record("ClientError " + std::to_string(iError)); }
        void OnServerConnecting() override { Record("ServerConnecting"); }
        void OnClientConnecting() override { Record("ClientConnecting"); }
        void OnServerConnected() override { Record("ServerConnected"); }
        void OnClientConnected() override { Record("ClientConnected"); }
        void OnServerConnectFailed(int iError) override { Record("ServerConnectFailed " + std::to_string(iError)); }
        void OnClientConnectFailed(int iError) override { Record("ClientConnectFailed " + std::to_string(iError)); }
        void OnServerReceivedData() override { ReadAll("ServerReceivedData"); }
        void OnClientReceivedData() override { ReadAll("ClientReceivedData"); }
        void OnServerReceivedUrgentData() override { Record("ServerReceivedUrgentData"); }
        void OnClientReceivedUrgentData() override { Record("ClientReceivedUrgentData"); }
        void OnServerDisconnected() override { Record("ServerDisconnected"); }
        void OnClientDisconnected() override { Record("ClientDisconnected"); }
        void OnSocketReinitialised() override { Record("SocketReinitialised"); }

    private:
        void Record(std::string const& roEvent)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oEvents.push_back(roEvent);
        }

        void ReadAll(char const* pszEvent)
        {
            Record(pszEvent);
            char acBuffer[4096];
            long lRead;
            while ((lRead = this->iReceive(acBuffer, sizeof(acBuffer), 0)) > 0)
            {
                std::lock_guard<std::mutex> oLock(m_oMutex);
                m_strReceived.append(acBuffer, static_cast<size_t>(lRead));
            }
            if (!m_strReply.empty())
            {
                this->iSend(m_strReply.data(), m_strReply.size(), 0);
                m_strReply.clear();
            }
        }

        std::atomic<bool>* m_pbDeleted = nullptr;
        mutable std::mutex m_oMutex;
        std::vector<std::string> m_oEvents;
        std::string m_strReceived;
    };
}

#endif
