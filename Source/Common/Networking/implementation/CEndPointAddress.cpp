#include "CEndPointAddress.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "CNCLibErrorException.h"
#include "CNUnixPathTooLongException.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CEndPointAddress");

        struct SHex
        {
            unsigned long ulValue;
            int iWidth;
        };

        std::ostream& operator<<(std::ostream& roStream, SHex const& roHex)
        {
            std::ios_base::fmtflags const eFlags = roStream.flags();
            char const cFill = roStream.fill();
            roStream << "0x" << std::hex << std::nouppercase << std::setw(roHex.iWidth) << std::setfill('0') << roHex.ulValue;
            roStream.flags(eFlags);
            roStream.fill(cFill);
            return roStream;
        }

        // The text of an IP address in the family the record holds; empty when it cannot convert.
        std::string IPText(int iFamily, void const* pvAddress, socklen_t uiBufferSize)
        {
            char acBuffer[64] = {0};
            if (inet_ntop(iFamily, pvAddress, acBuffer, uiBufferSize) == nullptr)
                return std::string();
            return std::string(acBuffer);
        }
    }

    // ---- Unix ----

    CUnixEndPointAddress::CUnixEndPointAddress(std::string const& roPath)
    {
        if (roPath.size() > m_uiMaximumPathLength)
            throw CNUnixPathTooLongException(g_strSource, __LINE__, roPath);
        std::memset(&m_oAddress, 0, sizeof(m_oAddress));
        m_oAddress.sun_family = AF_UNIX;
        std::memcpy(m_oAddress.sun_path, roPath.c_str(), roPath.size() + 1);
    }

    CUnixEndPointAddress::CUnixEndPointAddress(sockaddr_un const& roAddress) : CEndPointAddressRecord<sockaddr_un>(roAddress) {}

    std::string CUnixEndPointAddress::GetPath() const
    {
        // Bounded by the field: a record copied in from outside need not hold a terminating zero.
        return std::string(m_oAddress.sun_path, strnlen(m_oAddress.sun_path, sizeof(m_oAddress.sun_path)));
    }

    std::string CUnixEndPointAddress::GetStringRepresentation() const
    {
        std::ostringstream oText;
        oText << "[unix] (path: " << GetPath() << ")";
        return oText.str();
    }

    // ---- IPv4 ----

    CIPv4EndPointAddress::CIPv4EndPointAddress(std::string const& roAddress, short sPort)
    {
        std::memset(&m_oAddress, 0, sizeof(m_oAddress));
        m_oAddress.sin_family = AF_INET;
        m_oAddress.sin_port = htons(static_cast<uint16_t>(sPort));
        if (inet_pton(AF_INET, roAddress.c_str(), &m_oAddress.sin_addr) <= 0)
            throw CNCLibErrorException(g_strSource, __LINE__, "inet_pton(AF_INET)", errno);
    }

    CIPv4EndPointAddress::CIPv4EndPointAddress(sockaddr_in const& roAddress) : CEndPointAddressRecord<sockaddr_in>(roAddress) {}

    std::string CIPv4EndPointAddress::GetAddress() const
    {
        char acBuffer[50] = {0};
        if (inet_ntop(AF_INET, &m_oAddress.sin_addr, acBuffer, sizeof(acBuffer)) == nullptr)
            throw CNCLibErrorException(g_strSource, __LINE__, "inet_ntop(AF_INET)", errno);
        return std::string(acBuffer);
    }

    short CIPv4EndPointAddress::GetPort() const
    {
        return static_cast<short>(ntohs(m_oAddress.sin_port));
    }

    std::string CIPv4EndPointAddress::GetStringRepresentation() const
    {
        std::ostringstream oText;
        oText << "[IPv4] (ip: " << IPText(m_oAddress.sin_family, &m_oAddress.sin_addr, INET_ADDRSTRLEN)
              << ") (port: " << ntohs(m_oAddress.sin_port) << ")";
        return oText.str();
    }

    // ---- IPv6 ----

    CIPv6EndPointAddress::CIPv6EndPointAddress(std::string const& roAddress, short sPort, unsigned long ulFlowInformation,
                                               unsigned long ulScopeID)
    {
        std::memset(&m_oAddress, 0, sizeof(m_oAddress));
        m_oAddress.sin6_family = AF_INET6;
        m_oAddress.sin6_port = htons(static_cast<uint16_t>(sPort));
        m_oAddress.sin6_flowinfo = htonl(static_cast<uint32_t>(ulFlowInformation));
        // The scope id is an interface index, which the system reads in host byte order.
        m_oAddress.sin6_scope_id = static_cast<uint32_t>(ulScopeID);
        if (inet_pton(AF_INET6, roAddress.c_str(), &m_oAddress.sin6_addr) <= 0)
            throw CNCLibErrorException(g_strSource, __LINE__, "inet_pton(AF_INET6)", errno);
    }

    CIPv6EndPointAddress::CIPv6EndPointAddress(sockaddr_in6 const& roAddress) : CEndPointAddressRecord<sockaddr_in6>(roAddress) {}

    std::string CIPv6EndPointAddress::GetAddress() const
    {
        char acBuffer[50] = {0};
        if (inet_ntop(AF_INET6, &m_oAddress.sin6_addr, acBuffer, sizeof(acBuffer)) == nullptr)
            throw CNCLibErrorException(g_strSource, __LINE__, "inet_ntop(AF_INET6)", errno);
        return std::string(acBuffer);
    }

    short CIPv6EndPointAddress::GetPort() const { return static_cast<short>(ntohs(m_oAddress.sin6_port)); }
    unsigned long CIPv6EndPointAddress::GetFlowInformation() const { return ntohl(m_oAddress.sin6_flowinfo); }
    unsigned long CIPv6EndPointAddress::GetScopeID() const { return m_oAddress.sin6_scope_id; }

    std::string CIPv6EndPointAddress::GetStringRepresentation() const
    {
        std::ostringstream oText;
        oText << "[IPv6] (ip: " << IPText(m_oAddress.sin6_family, &m_oAddress.sin6_addr, INET6_ADDRSTRLEN)
              << ") (port: " << ntohs(m_oAddress.sin6_port) << ") (flow info: " << SHex{GetFlowInformation(), 8}
              << ") (scope id: " << SHex{GetScopeID(), 8} << ")";
        return oText.str();
    }

    // ---- netlink ----

    CNetLinkEndPointAddress::CNetLinkEndPointAddress(unsigned short usPad, int iProcessID, unsigned long ulMulticastGroupsMask)
    {
        std::memset(&m_oAddress, 0, sizeof(m_oAddress));
        m_oAddress.nl_family = AF_NETLINK;
        m_oAddress.nl_pad = usPad;
        m_oAddress.nl_pid = static_cast<uint32_t>(iProcessID);
        m_oAddress.nl_groups = static_cast<uint32_t>(ulMulticastGroupsMask);
    }

    CNetLinkEndPointAddress::CNetLinkEndPointAddress(sockaddr_nl const& roAddress) : CEndPointAddressRecord<sockaddr_nl>(roAddress) {}
    unsigned short CNetLinkEndPointAddress::GetPad() const { return m_oAddress.nl_pad; }
    int CNetLinkEndPointAddress::GetProcessID() const { return static_cast<int>(m_oAddress.nl_pid); }
    unsigned long CNetLinkEndPointAddress::GetMulticastGroupsMask() const { return m_oAddress.nl_groups; }

    std::string CNetLinkEndPointAddress::GetStringRepresentation() const
    {
        std::ostringstream oText;
        oText << "[netlink] (pad: " << SHex{m_oAddress.nl_pad, 8} << ") (pid: " << SHex{m_oAddress.nl_pid, 8}
              << ") (groups: " << SHex{m_oAddress.nl_groups, 8} << ")";
        return oText.str();
    }

    // ---- packet ----

    CPacketEndPointAddress::CPacketEndPointAddress(unsigned short usPhysicalLayerProtocol, int iInterfaceNumber,
                                                   unsigned short usHeaderType, unsigned char ucPacketType,
                                                   unsigned char ucAddressLength, char const (&racAddress)[8])
    {
        std::memset(&m_oAddress, 0, sizeof(m_oAddress));
        m_oAddress.sll_family = AF_PACKET;
        m_oAddress.sll_protocol = usPhysicalLayerProtocol;
        m_oAddress.sll_ifindex = iInterfaceNumber;
        m_oAddress.sll_hatype = usHeaderType;
        m_oAddress.sll_pkttype = ucPacketType;
        m_oAddress.sll_halen = ucAddressLength;
        std::memcpy(m_oAddress.sll_addr, racAddress, sizeof(racAddress));
    }

    CPacketEndPointAddress::CPacketEndPointAddress(sockaddr_ll const& roAddress) : CEndPointAddressRecord<sockaddr_ll>(roAddress) {}
    unsigned short CPacketEndPointAddress::GetPhysicalLayerProtocol() const { return m_oAddress.sll_protocol; }
    int CPacketEndPointAddress::GetInterfaceNumber() const { return m_oAddress.sll_ifindex; }
    unsigned short CPacketEndPointAddress::GetHeaderType() const { return m_oAddress.sll_hatype; }
    unsigned char CPacketEndPointAddress::GetPacketType() const { return m_oAddress.sll_pkttype; }
    unsigned char CPacketEndPointAddress::GetAddressLength() const { return m_oAddress.sll_halen; }
    void CPacketEndPointAddress::GetAddress(char (&racAddress)[8]) const
    {
        std::memcpy(racAddress, m_oAddress.sll_addr, sizeof(racAddress));
    }

    std::string CPacketEndPointAddress::GetStringRepresentation() const
    {
        std::ostringstream oText;
        oText << "[packet] (protocol: " << SHex{m_oAddress.sll_protocol, 8}
              << ") (interface no.: " << SHex{static_cast<uint32_t>(m_oAddress.sll_ifindex), 8}
              << ") (header type: " << SHex{m_oAddress.sll_hatype, 8} << ") (packet type: " << SHex{m_oAddress.sll_pkttype, 2}
              << ") (address len: " << static_cast<unsigned>(m_oAddress.sll_halen) << ") (addr: " << SHex{m_oAddress.sll_addr[0], 2};
        for (unsigned i = 1; i < 8; ++i)
            oText << "." << SHex{m_oAddress.sll_addr[i], 2};
        oText << ")";
        return oText.str();
    }
}
