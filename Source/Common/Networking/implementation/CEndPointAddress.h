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
    // Unix-domain address: a file-system path of at most 103 characters.
    class CUnixEndPointAddress : public IEndPointAddress
    {
    public:
        static unsigned int const m_uiMaximumPathLength = 103;

        explicit CUnixEndPointAddress(std::string const& roPath);
        explicit CUnixEndPointAddress(sockaddr_un const& roAddress);
        CUnixEndPointAddress(CUnixEndPointAddress const& roRHS);
        CUnixEndPointAddress& operator=(CUnixEndPointAddress const& roRHS);
        ~CUnixEndPointAddress() override;

        operator sockaddr*() override;
        operator sockaddr&() override;
        operator sockaddr const&() const override;
        unsigned int GetAddressSize() const override;
        std::string GetStringRepresentation() const override;

        std::string GetPath() const;

    private:
        sockaddr_un m_oAddress;
    };

    // IPv4 address and port. The port is passed as a signed 16-bit number whose bit pattern is the
    // port, so 65535 travels as -1 and GetPort gives it back the same way.
    class CIPv4EndPointAddress : public IEndPointAddress
    {
    public:
        CIPv4EndPointAddress(std::string const& roAddress, short sPort);
        explicit CIPv4EndPointAddress(sockaddr_in const& roAddress);
        CIPv4EndPointAddress(CIPv4EndPointAddress const& roRHS);
        CIPv4EndPointAddress& operator=(CIPv4EndPointAddress const& roRHS);
        ~CIPv4EndPointAddress() override;

        operator sockaddr*() override;
        operator sockaddr&() override;
        operator sockaddr const&() const override;
        unsigned int GetAddressSize() const override;
        std::string GetStringRepresentation() const override;

        std::string GetAddress() const;
        short GetPort() const;

    private:
        sockaddr_in m_oAddress;
    };

    // IPv6 address, port, flow information and scope id.
    class CIPv6EndPointAddress : public IEndPointAddress
    {
    public:
        CIPv6EndPointAddress(std::string const& roAddress, short sPort, unsigned long ulFlowInformation,
                             unsigned long ulScopeID);
        explicit CIPv6EndPointAddress(sockaddr_in6 const& roAddress);
        CIPv6EndPointAddress(CIPv6EndPointAddress const& roRHS);
        CIPv6EndPointAddress& operator=(CIPv6EndPointAddress const& roRHS);
        ~CIPv6EndPointAddress() override;

        operator sockaddr*() override;
        operator sockaddr&() override;
        operator sockaddr const&() const override;
        unsigned int GetAddressSize() const override;
        std::string GetStringRepresentation() const override;

        std::string GetAddress() const;
        short GetPort() const;
        unsigned long GetFlowInformation() const;
        unsigned long GetScopeID() const;

    private:
        sockaddr_in6 m_oAddress;
    };

    // Netlink address: pad, process id and multicast groups mask, stored unchanged.
    class CNetLinkEndPointAddress : public IEndPointAddress
    {
    public:
        CNetLinkEndPointAddress(unsigned short usPad, int iProcessID, unsigned long ulMulticastGroupsMask);
        explicit CNetLinkEndPointAddress(sockaddr_nl const& roAddress);
        CNetLinkEndPointAddress(CNetLinkEndPointAddress const& roRHS);
        CNetLinkEndPointAddress& operator=(CNetLinkEndPointAddress const& roRHS);
        ~CNetLinkEndPointAddress() override;

        operator sockaddr*() override;
        operator sockaddr&() override;
        operator sockaddr const&() const override;
        unsigned int GetAddressSize() const override;
        std::string GetStringRepresentation() const override;

        unsigned short GetPad() const;
        int GetProcessID() const;
        unsigned long GetMulticastGroupsMask() const;

    private:
        sockaddr_nl m_oAddress;
    };

    // Link-layer packet address; all eight address bytes are kept whatever the address length says.
    class CPacketEndPointAddress : public IEndPointAddress
    {
    public:
        CPacketEndPointAddress(unsigned short usPhysicalLayerProtocol, int iInterfaceNumber, unsigned short usHeaderType,
                               unsigned char ucPacketType, unsigned char ucAddressLength, char const (&racAddress)[8]);
        explicit CPacketEndPointAddress(sockaddr_ll const& roAddress);
        CPacketEndPointAddress(CPacketEndPointAddress const& roRHS);
        CPacketEndPointAddress& operator=(CPacketEndPointAddress const& roRHS);
        ~CPacketEndPointAddress() override;

        operator sockaddr*() override;
        operator sockaddr&() override;
        operator sockaddr const&() const override;
        unsigned int GetAddressSize() const override;
        std::string GetStringRepresentation() const override;

        unsigned short GetPhysicalLayerProtocol() const;
        int GetInterfaceNumber() const;
        unsigned short GetHeaderType() const;
        unsigned char GetPacketType() const;
        unsigned char GetAddressLength() const;
        void GetAddress(char (&racAddress)[8]) const;

    private:
        sockaddr_ll m_oAddress;
    };
}

#endif
