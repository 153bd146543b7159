// A stream server in a process of its own, for the end-to-end tests and the benchmark: it answers
// every message it receives by sending it back to its sender. Messages carry their own length in
// their first four bytes (big-endian), as the messaging layer's do.
//
//   MulticastStreamPeer <transmit port> <receive port> <virtual IP>
//
// It prints "READY" once it serves and ends when its standard input closes.
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CMulticastStreamServer.h"

using namespace MulticastStream;

namespace
{
    class CEchoServer : public CMulticastStreamServer
    {
    public:
        CEchoServer(unsigned short usTxPort, unsigned short usRxPort, char const* pszVIP)
            : CMulticastStreamServer("127.0.0.1", usTxPort, "127.0.0.1", usRxPort, pszVIP, false)
        {
            Start();
        }
        ~CEchoServer() override
        {
            Close();
            Stop();
        }

        void OnPayloadReceived(CIPString const& roSource) override
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oSources.push_back(roSource);
            m_oCondition.notify_one();
        }

        bool NextSource(CIPString& roSource, std::atomic<bool> const& rbRunning)
        {
            std::unique_lock<std::mutex> oLock(m_oMutex);
            m_oCondition.wait_for(oLock, std::chrono::milliseconds(100), [&] { return !m_oSources.empty(); });
            if (m_oSources.empty() || !rbRunning)
                return false;
            roSource = m_oSources.front();
            m_oSources.pop_front();
            return true;
        }

    private:
        std::mutex m_oMutex;
        std::condition_variable m_oCondition;
        std::deque<CIPString> m_oSources;
    };

    uint32_t ReadLength(unsigned char const* pucData)
    {
        return (static_cast<uint32_t>(pucData[0]) << 24) | (static_cast<uint32_t>(pucData[1]) << 16) | (static_cast<uint32_t>(pucData[2]) << 8) | pucData[3];
    }
}

int main(int iArgc, char** ppszArgv)
{
    if (iArgc != 4)
    {
        std::fprintf(stderr, "usage: %s <transmit port> <receive port> <virtual IP>\n", ppszArgv[0]);
        return 2;
    }
    unsigned short const usTx = static_cast<unsigned short>(std::atoi(ppszArgv[1]));
    unsigned short const usRx = static_cast<unsigned short>(std::atoi(ppszArgv[2]));
    CEchoServer oServer(usTx, usRx, ppszArgv[3]);
    std::printf("READY\n");
    std::fflush(stdout);

    std::atomic<bool> bRunning(true);
    std::thread oStdin([&] {
        char acBuffer[64];
        while (read(STDIN_FILENO, acBuffer, sizeof(acBuffer)) > 0)
        {
        }
        bRunning = false;
    });
    std::vector<char> oBuffer(CMulticastStreamBase::g_ulMaxMessageSize);
    while (bRunning)
    {
        CIPString oSource;
        if (!oServer.NextSource(oSource, bRunning))
            continue;
        int const iRead = oServer.RecvFrom(oSource, oBuffer.data(), static_cast<unsigned int>(oBuffer.size()));
        for (int iOffset = 0; iOffset + 4 <= iRead;)
        {
            uint32_t const ulLength = ReadLength(reinterpret_cast<unsigned char*>(oBuffer.data()) + iOffset);
            if (ulLength < 4 || iOffset + static_cast<int>(ulLength) > iRead)
                break;
            oServer.Send(oSource, oBuffer.data() + iOffset, ulLength, false);
            iOffset += static_cast<int>(ulLength);
        }
    }
    oStdin.join();
    return 0;
}
