#ifndef NETWORKING_CENDPOINTADDRESS_H
#define NETWORKING_CENDPOINTADDRESS_H

#include <linux/if_packet.h>
#include <linux/netlink.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <string>

#include "IEndPointAddress.h"

namespace Networking
{
    // What every address class shares: the family's system record, handed to the socket calls as
    // a sockaddr with the record's size. The derived class fills the record in.
    template <typename TRecord>
    class CEndPointAddressRecord : public IEndPointAddress
    {
    public:
        operator sockaddr*() override { return reinterpret_cast<sockaddr*>(&m_oAddress); }
        operator sockaddr&() override { return *reinterpret_cast<sockaddr*>(&m_oAddress); }
        operator sockaddr const&() const override { return *reinterpret_cast<sockaddr const*>(&m_oAddress); }
        unsigned int GetAddressSize() const override { return sizeof(m_oAddress); }

    protected:
        CEndPointAddressRecord() = default;
        explicit CEndPointAddressRecord(TRecord const& roAddress) : m_oAddress(roAddress) {}

        TRecord m_oAddress;
    };

    // Unix-domain address: a file-system path of at most 103 characters.
    class CUnixEndPointAddress : public CEndPointAddressRecord<sockaddr_un>
    {
    public:
        static unsigned int const m_uiMaximumPathLength = 103;

        explicit CUnixEndPointAddress(std::string const& roPath);
        explicit CUnixEndPointAddress(sockaddr_un const& roAddress);
        CUnixEndPointAddress(CUnixEndPointAddress const& roRHS) = default;
        CUnixEndPointAddress& operator=(CUnixEndPointAddress const& roRHS) = default;
        ~CUnixEndPointAddress() override = default;

        std::string GetStringRepresentation() const override;

        std::string GetPath() const;
    };

    // IPv4 address and port. The port is passed as a signed 16-bit number whose bit pattern is the
    // port, so 65535 travels as -1 and GetPort gives it back the same way.
    class CIPv4EndPointAddress : public CEndPointAddressRecord<sockaddr_in>
    {
    public:
        CIPv4EndPointAddress(std::string const& roAddress, short sPort);
        explicit CIPv4EndPointAddress(sockaddr_in const& roAddress);
        CIPv4EndPointAddress(CIPv4EndPointAddress const& roRHS) = default;
        CIPv4EndPointAddress& operator=(CIPv4EndPointAddress const& roRHS) = default;
        ~CIPv4EndPointAddress() override = default;

        std::string GetStringRepresentation() const override;

        std::string GetAddress() const;
        short GetPort() const;
    };

    // IPv6 address, port, flow information and scope id.
    class CIPv6EndPointAddress : public CEndPointAddressRecord<sockaddr_in6>
    {
    public:
        CIPv6EndPointAddress(std::string const& roAddress, short sPort, unsigned long ulFlowInformation,
                             unsigned long ulScopeID);
        explicit CIPv6EndPointAddress(sockaddr_in6 const& roAddress);
        CIPv6EndPointAddress(CIPv6EndPointAddress const& roRHS) = default;
        CIPv6EndPointAddress& operator=(CIPv6EndPointAddress const& roRHS) = default;
        ~CIPv6EndPointAddress() override = default;

        std::string GetStringRepresentation() const override;

        std::string GetAddress() const;
        short GetPort() const;
        unsigned long GetFlowInformation() const;
        unsigned long GetScopeID() const;
    };

    // Netlink address: pad, process id and multicast groups mask, stored unchanged.
    class CNetLinkEndPointAddress : public CEndPointAddressRecord<sockaddr_nl>
    {
    public:
        CNetLinkEndPointAddress(unsigned short usPad, int iProcessID, unsigned long ulMulticastGroupsMask);
        explicit CNetLinkEndPointAddress(sockaddr_nl const& roAddress);
        CNetLinkEndPointAddress(CNetLinkEndPointAddress const& roRHS) = default;
        CNetLinkEndPointAddress& operator=(CNetLinkEndPointAddress const& roRHS) = default;
        ~CNetLinkEndPointAddress() override = default;

        std::string GetStringRepresentation() const override;

        unsigned short GetPad() const;
        int GetProcessID() const;
        unsigned long GetMulticastGroupsMask() const;
    };

    // Link-layer packet address; all eight address bytes are kept whatever the address length says.
    class CPacketEndPointAddress : public CEndPointAddressRecord<sockaddr_ll>
    {
    public:
        CPacketEndPointAddress(unsigned short usPhysicalLayerProtocol, int iInterfaceNumber, unsigned short usHeaderType,
                               unsigned char ucPacketType, unsigned char ucAddressLength, char const (&racAddress)[8]);
        explicit CPacketEndPointAddress(sockaddr_ll const& roAddress);
        CPacketEndPointAddress(CPacketEndPointAddress const& roRHS) = default;
        CPacketEndPointAddress& operator=(CPacketEndPointAddress const& roRHS) = default;
        ~CPacketEndPointAddress() override = default;

        std::string GetStringRepresentation() const override;

        unsigned short GetPhysicalLayerProtocol() const;
        int GetInterfaceNumber() const;
        unsigned short GetHeaderType() const;
        unsigned char GetPacketType() const;
        unsigned char GetAddressLength() const;
        void GetAddress(char (&racAddress)[8]) const;
    };
}

#endif
