// A console service of the project's own for the messaging end-to-end tests: a multicast stream
// server on the ports of its virtual IP address that answers every request of the test interface
// (its payload is a 32-bit value whose top byte is a script: 0 respond with value + 1, 1 NAK, 2 no
// answer) and, after each response, sends the requesting client a notification (message ID 255,
// the response's value) on the same interface.
//
//   MessagingTestService [server virtual IP, default 0.0.0.1]
//
// It prints "READY" once it serves and ends when its standard input closes.
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CMCStreamCommon.h"
#include "CMulticastStreamServer.h"

using namespace MulticastStream;

namespace
{
    class CService : public CMulticastStreamServer
    {
    public:
        explicit CService(CIPString const& roVIP)
            : CMulticastStreamServer(Messaging::CMCStreamCommon::GetServerTxGroupIP(), Messaging::CMCStreamCommon::GetServerTxGroupPort(roVIP),
                                     Messaging::CMCStreamCommon::GetServerRxGroupIP(), Messaging::CMCStreamCommon::GetServerRxGroupPort(roVIP),
                                     roVIP, false)
        {
            // The stream calls OnPayloadReceived, so it serves only once the queue below exists.
            Start();
        }
        ~CService() override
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

        bool NextSource(CIPString& roSource)
        {
            std::unique_lock<std::mutex> oLock(m_oMutex);
            m_oCondition.wait_for(oLock, std::chrono::milliseconds(100), [&] { return !m_oSources.empty(); });
            if (m_oSources.empty())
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

    // Larger than a stored preset's retrieve response (524,288 bytes and its 34-byte header).
    constexpr uint32_t LARGE_RESPONSE_SIZE = 600000;

    uint32_t Read32(unsigned char const* p)
    {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }

    void Write32(std::string& roOut, uint32_t ulValue)
    {
        for (int iShift = 24; iShift >= 0; iShift -= 8)
            roOut.push_back(static_cast<char>((ulValue >> iShift) & 0xFFu));
    }

    std::string Message(uint8_t ucVersionAndType, uint8_t ucNumber, uint8_t ucInterface, uint8_t ucID, uint32_t ulPayload)
    {
        std::string strOut;
        Write32(strOut, 12);
        strOut.push_back(static_cast<char>(ucVersionAndType));
        strOut.push_back(static_cast<char>(ucNumber));
        strOut.push_back(static_cast<char>(ucInterface));
        strOut.push_back(static_cast<char>(ucID));
        Write32(strOut, ulPayload);
        return strOut;
    }

    bool Send(CService& roService, CIPString const& roTo, std::string strBytes)
    {
        return roService.Send(roTo, &strBytes[0], static_cast<unsigned int>(strBytes.size()), false);
    }

    // Answers every whole message of one receive.
    void Serve(CService& roService, CIPString const& roSource, unsigned char const* pucBytes, unsigned long ulSize)
    {
        unsigned long ulOffset = 0;
        while (ulSize - ulOffset >= 8)
        {
            uint32_t const ulMessageSize = Read32(pucBytes + ulOffset);
            if (ulMessageSize < 8 || ulMessageSize > ulSize - ulOffset)
                return;
            unsigned char const* p = pucBytes + ulOffset;
            ulOffset += ulMessageSize;
            if ((p[4] & 0x07) != 1 || ulMessageSize < 12)
                continue;
            uint8_t const ucNumber = p[5], ucInterface = p[6], ucID = p[7];
            uint32_t const ulValue = Read32(p + 8);
            switch (ulValue >> 24)
            {
            case 0:
                Send(roService, roSource, Message(0x02, ucNumber, ucInterface, ucID, (ulValue & 0xFFFFFFu) + 1));
                Send(roService, roSource, Message(0x03, 0, ucInterface, 255, (ulValue & 0xFFFFFFu) + 1));
                break;
            case 1: Send(roService, roSource, Message(0x0A, ucNumber, ucInterface, ucID, 0x04020008)); break;
            case 3:
            {
                std::string strLarge = Message(0x02, ucNumber, ucInterface, ucID, (ulValue & 0xFFFFFFu) + 1);
                strLarge.resize(LARGE_RESPONSE_SIZE, '\0');
                for (int i = 0; i < 4; ++i)
                    strLarge[static_cast<size_t>(i)] = static_cast<char>((LARGE_RESPONSE_SIZE >> (24 - 8 * i)) & 0xFFu);
                Send(roService, roSource, strLarge);
                break;
            }
            default: break;
            }
        }
    }
}

int main(int argc, char** argv)
{
    CIPString const oVIP(argc > 1 ? argv[1] : "0.0.0.1");
    CService oService(oVIP);
    std::printf("READY\n");
    std::fflush(stdout);

    std::atomic<bool> bRunning{true};
    std::thread oWatcher([&] {
        char c;
        while (read(STDIN_FILENO, &c, 1) > 0)
        {
        }
        bRunning = false;
    });
    std::vector<char> oBuffer(0x80000);
    while (bRunning)
    {
        CIPString oSource;
        if (!oService.NextSource(oSource))
            continue;
        int const iReceived = oService.RecvFrom(oSource, oBuffer.data(), static_cast<unsigned int>(oBuffer.size()));
        if (iReceived > 0)
            Serve(oService, oSource, reinterpret_cast<unsigned char const*>(oBuffer.data()), static_cast<unsigned long>(iReceived));
    }
    oWatcher.join();
    return 0;
}
