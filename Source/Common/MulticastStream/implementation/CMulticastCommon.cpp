#include "CMulticastCommon.h"

#include <atomic>

namespace MulticastStream
{
    std::string const g_strIPAddressAny("0.0.0.0");
    std::string const g_strIPAddressLoopback("127.0.0.1");
    CIPString const g_oUnassignedServerVirtualIPAddress("0.0.0.0");
    CIPString const g_oBroadcastVirtualIPAddress("255.255.255.255");

    namespace
    {
        int RealClock(timespec* poNow) { return clock_gettime(CLOCK_REALTIME, poNow); }

        std::atomic<CMulticastStreamClock::ClockSource> g_pfClockSource{&RealClock};
    }

    bool CMulticastStreamClock::GetTimeOfDay(timeval& roNow)
    {
        timespec oNow{0, 0};
        if (g_pfClockSource.load()(&oNow) != 0)
            return false;
        roNow.tv_sec = oNow.tv_sec;
        roNow.tv_usec = oNow.tv_nsec / 1000;
        return true;
    }

    long CMulticastStreamClock::GetSeconds()
    {
        timespec oNow{0, 0};
        if (g_pfClockSource.load()(&oNow) != 0)
            return 0;
        return static_cast<long>(oNow.tv_sec);
    }

    void CMulticastStreamClock::SetClockSource(ClockSource pfSource) { g_pfClockSource.store(pfSource ? pfSource : &RealClock); }

    uint16_t GenerateServerPortOffset(CIPString const& roServerVirtualIP)
    {
        static char const* const s_apszTable[] = {"0.0.0.1", "0.0.0.2", "0.0.0.3", "0.0.0.4", "0.0.0.5"};
        CIPAddressOctets const oAddress = roServerVirtualIP;
        uint16_t usIndex = 0;
        for (char const* pszEntry : s_apszTable)
        {
            if (oAddress == pszEntry)
                return static_cast<uint16_t>(usIndex * 2);
            ++usIndex;
        }
        // An invalid address compares unequal to nothing, so the original table walk stops at its
        // first entry for it; an unknown valid address runs to the terminator.
        return oAddress.IsValid() ? static_cast<uint16_t>(usIndex * 2) : 0;
    }

    uint16_t GetServerTxGroupPort(CIPString const& roServerVirtualIP, uint16_t usBase)
    {
        return static_cast<uint16_t>(usBase + GenerateServerPortOffset(roServerVirtualIP));
    }

    uint16_t GetServerRxGroupPort(CIPString const& roServerVirtualIP, uint16_t usBase)
    {
        return static_cast<uint16_t>(usBase + 1 + GenerateServerPortOffset(roServerVirtualIP));
    }
}
