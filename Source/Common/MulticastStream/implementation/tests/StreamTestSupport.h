#ifndef MULTICASTSTREAM_TESTS_STREAMTESTSUPPORT_H
#define MULTICASTSTREAM_TESTS_STREAMTESTSUPPORT_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"
#include "CMulticastStreamPacket.h"
#include "ILog.h"
#include "RecordingLog.h"
#include "WaitFor.h"

namespace StreamTest
{
    // Every test has its own block of ports inside this engineer's range (25000-25999): two sockets
    // on one port would steal each other's datagrams.
    inline unsigned short PortBlock(unsigned uBlock) { return static_cast<unsigned short>(25000 + 10 * uBlock); }


    using CRecordingLog = testsupport::CRecordingLog;

    class CScopedLog
    {
    public:
        CScopedLog() { MulticastStream::CMulticastStreamLog::Register(m_oLog); }
        ~CScopedLog() { MulticastStream::CMulticastStreamLog::Deregister(); }
        CRecordingLog m_oLog;
    };

    // The stream's clock under a test's control while it lives.
    class CFakeClock
    {
    public:
        explicit CFakeClock(long lSeconds = 1000000, long lMicroseconds = 0)
        {
            Set(lSeconds, lMicroseconds);
            MulticastStream::CMulticastStreamClock::SetClockSource(&Read);
        }
        ~CFakeClock() { MulticastStream::CMulticastStreamClock::SetClockSource(nullptr); }
        static void Set(long lSeconds, long lMicroseconds) { s_llMicroseconds.store(static_cast<long long>(lSeconds) * 1000000LL + lMicroseconds); }
        static void Advance(long long llMicroseconds) { s_llMicroseconds.fetch_add(llMicroseconds); }
        static timeval Now()
        {
            long long const ll = s_llMicroseconds.load();
            return timeval{static_cast<time_t>(ll / 1000000LL), static_cast<suseconds_t>(ll % 1000000LL)};
        }

    private:
        static int Read(timespec* poNow)
        {
            long long const ll = s_llMicroseconds.load();
            poNow->tv_sec = static_cast<time_t>(ll / 1000000LL);
            poNow->tv_nsec = static_cast<long>(ll % 1000000LL) * 1000L;
            return 0;
        }
        static inline std::atomic<long long> s_llMicroseconds{0};
    };

    // A plain UDP socket on 127.0.0.1 that plays a peer by hand.
    class CRawSocket
    {
    public:
        explicit CRawSocket(unsigned short usPort) : m_iSocket(socket(AF_INET, SOCK_DGRAM, 0))
        {
            int iOn = 1;
            setsockopt(m_iSocket, SOL_SOCKET, SO_REUSEADDR, &iOn, sizeof(iOn));
            sockaddr_in oAddress = Address(usPort);
            m_bBound = bind(m_iSocket, reinterpret_cast<sockaddr*>(&oAddress), sizeof(oAddress)) == 0;
        }
        ~CRawSocket() { close(m_iSocket); }
        bool IsBound() const { return m_bBound; }

        static sockaddr_in Address(unsigned short usPort)
        {
            sockaddr_in oAddress{};
            oAddress.sin_family = AF_INET;
            oAddress.sin_port = htons(usPort);
            oAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            return oAddress;
        }

        bool SendTo(unsigned short usPort, void const* pvData, size_t uSize)
        {
            sockaddr_in oAddress = Address(usPort);
            return sendto(m_iSocket, pvData, uSize, 0, reinterpret_cast<sockaddr*>(&oAddress), sizeof(oAddress)) == static_cast<ssize_t>(uSize);
        }

        // One datagram within the time limit; empty when none came. The sender's port is returned.
        std::vector<unsigned char> Receive(int iMilliseconds, unsigned short* pusFromPort = nullptr)
        {
            pollfd oPoll{m_iSocket, POLLIN, 0};
            if (poll(&oPoll, 1, iMilliseconds) <= 0)
                return {};
            std::vector<unsigned char> oData(70000);
            sockaddr_in oFrom{};
            socklen_t uFromSize = sizeof(oFrom);
            ssize_t const lRead = recvfrom(m_iSocket, oData.data(), oData.size(), 0, reinterpret_cast<sockaddr*>(&oFrom), &uFromSize);
            oData.resize(lRead > 0 ? static_cast<size_t>(lRead) : 0);
            if (pusFromPort != nullptr)
                *pusFromPort = ntohs(oFrom.sin_port);
            return oData;
        }

        // The next datagram of a packet type, skipping others, within the time limit.
        std::vector<unsigned char> ReceiveType(uint32_t ulType, int iMilliseconds, unsigned short* pusFromPort = nullptr)
        {
            auto const oEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMilliseconds);
            while (std::chrono::steady_clock::now() < oEnd)
            {
                int const iLeft = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(oEnd - std::chrono::steady_clock::now()).count());
                std::vector<unsigned char> oData = Receive(iLeft > 0 ? iLeft : 0, pusFromPort);
                if (oData.size() >= 44 && MulticastStream::CMulticastStreamHeader::FromBytes(oData.data()).GetPacketType() == ulType)
                    return oData;
            }
            return {};
        }

        int Handle() const { return m_iSocket; }

    private:
        int m_iSocket;
        bool m_bBound = false;
    };

    using testsupport::WaitFor;

    inline std::vector<unsigned char> HeaderBytes(MulticastStream::CMulticastStreamHeader const& roHeader)
    {
        return std::vector<unsigned char>(roHeader.GetBytes(), roHeader.GetBytes() + 44);
    }
}

#endif
