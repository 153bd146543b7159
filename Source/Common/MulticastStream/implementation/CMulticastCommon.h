#ifndef MULTICASTSTREAM_CMULTICASTCOMMON_H
#define MULTICASTSTREAM_CMULTICASTCOMMON_H

#include <sys/time.h>
#include <time.h>

#include <cstdint>
#include <string>

#include "CIPString.h"

namespace MulticastStream
{
    extern std::string const g_strIPAddressAny;
    // Both ends of the stream live on this machine: its end points bind to loopback only.
    extern std::string const g_strIPAddressLoopback;
    extern CIPString const g_oUnassignedServerVirtualIPAddress;
    extern CIPString const g_oBroadcastVirtualIPAddress;

    constexpr uint32_t g_ulPacketTimeoutNanoseconds = 500000000UL;
    constexpr uint16_t g_usMaxPacketRetries = 5;
    constexpr uint16_t g_usMaxOutstandingKeepAliveACKs = 3;
    constexpr timeval g_oKeepAlivePacketPeriodSeconds = {1, 0};
    // A connected client that has had no keep-alive for longer than three periods counts its server as gone.
    constexpr timeval g_oMissingKeepAliveDisconnectTimeout = {3 * g_oKeepAlivePacketPeriodSeconds.tv_sec, 0};

    // A synchronous send gives up waiting this long after queueing: longer than any message can
    // stay queued (about 22 s), so it only fires when the stream thread is not serving the queue.
    constexpr uint32_t g_ulSendCompletionTimeoutSeconds = 30;

    // The clock every timing rule of the stream reads (calendar time). Tests replace it.
    class CMulticastStreamClock
    {
    public:
        typedef int (*ClockSource)(struct timespec*);

        // Time of day; false when the clock cannot be read.
        static bool GetTimeOfDay(timeval& roNow);
        // Whole seconds; 0 when the clock cannot be read.
        static long GetSeconds();
        // Test seam: null restores the real clock.
        static void SetClockSource(ClockSource pfSource);
    };

    // Ports of the stream of a server virtual IP address: the server transmits on base + 2i and
    // receives on base + 2i + 1, i being the address's place in the table of the five known servers
    // ("0.0.0.1" to "0.0.0.5"; any other address takes i = 5). The console's base is 7005; tests
    // give their own base.
    constexpr uint16_t g_usStreamPortBase = 7005;
    uint16_t GenerateServerPortOffset(CIPString const& roServerVirtualIP);
    uint16_t GetServerTxGroupPort(CIPString const& roServerVirtualIP, uint16_t usBase = g_usStreamPortBase);
    uint16_t GetServerRxGroupPort(CIPString const& roServerVirtualIP, uint16_t usBase = g_usStreamPortBase);
}

#endif
