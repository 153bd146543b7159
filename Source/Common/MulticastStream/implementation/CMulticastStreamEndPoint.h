#ifndef MULTICASTSTREAM_CMULTICASTSTREAMENDPOINT_H
#define MULTICASTSTREAM_CMULTICASTSTREAMENDPOINT_H

#include <atomic>
#include <cstdint>
#include <sstream>

#include "CEndPointAddress.h"
#include "CIPString.h"

namespace MulticastStream
{
    // One subscriber of a server: where it subscribed from, its virtual IP address and how many
    // keep-alives it has left unanswered.
    class CMulticastStreamEndPoint
    {
    public:
        CMulticastStreamEndPoint(Networking::CIPv4EndPointAddress const& roAddress, CIPString const& roVirtualIP)
            : m_oIPAddress(roAddress), m_oVirtualIPAddress(roVirtualIP), m_usOutstandingKeepAliveACKs(0)
        {
        }

        Networking::CIPv4EndPointAddress GetIPAddress() const { return m_oIPAddress; }
        CIPString GetVirtualIPAddress() const { return m_oVirtualIPAddress; }
        // The count changes under the read lock on two threads, so it is atomic.
        void ResetOutstandingKeepAliveACKs() { m_usOutstandingKeepAliveACKs.store(0); }
        void IncOutstandingKeepAliveACKs() { ++m_usOutstandingKeepAliveACKs; }
        uint16_t GetOutstandingKeepAliveACKs() const { return m_usOutstandingKeepAliveACKs.load(); }
        void AppendDumpState(std::ostringstream& roStream) const
        {
            roStream << "IP (" << m_oIPAddress.GetStringRepresentation() << "), "
                     << "VIP (" << m_oVirtualIPAddress.c_str() << "), "
                     << "outstanding KA ACKs (" << GetOutstandingKeepAliveACKs() << ")";
        }

    private:
        Networking::CIPv4EndPointAddress m_oIPAddress;
        CIPString m_oVirtualIPAddress;
        std::atomic<uint16_t> m_usOutstandingKeepAliveACKs;
    };
}

#endif
