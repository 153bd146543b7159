#include <gtest/gtest.h>

#include <cstring>

#include "NetworkingTestSupport.h"

using namespace Networking;

TEST(EndPointAddresses, IPv4ParsingAndPrinting)
{
    struct SCase
    {
        char const* pszAddress;
        short sPort;
        char const* pszText;
    };
    for (SCase const& roCase : {SCase{"225.0.0.60", 7007, "[IPv4] (ip: 225.0.0.60) (port: 7007)"},
                                SCase{"127.0.0.1", -1, "[IPv4] (ip: 127.0.0.1) (port: 65535)"},
                                SCase{"0.0.0.0", 0, "[IPv4] (ip: 0.0.0.0) (port: 0)"},
                                SCase{"255.255.255.255", -32768, "[IPv4] (ip: 255.255.255.255) (port: 32768)"}})
    {
        CIPv4EndPointAddress const oAddress(roCase.pszAddress, roCase.sPort);
        EXPECT_EQ(oAddress.GetStringRepresentation(), roCase.pszText);
        EXPECT_EQ(oAddress.GetAddress(), roCase.pszAddress);
        EXPECT_EQ(oAddress.GetPort(), roCase.sPort);
        EXPECT_EQ(oAddress.GetAddressSize(), 16U);
    }

    for (char const* pszBad : {"1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2. 3.4", "", "::1"})
    {
        try
        {
            CIPv4EndPointAddress oAddress(pszBad, 1);
            ADD_FAILURE() << pszBad << " was accepted";
        }
        catch (CNCLibErrorException const& roException)
        {
            EXPECT_EQ(roException.GetFailedFunction(), "inet_pton(AF_INET)");
            EXPECT_TRUE(roException.GetContextList().empty());
            EXPECT_EQ(roException.GetSource(), "Source/Common/Networking/implementation/CEndPointAddress");
        }
    }
}

TEST(EndPointAddresses, IPv6ParsingAndPrinting)
{
    CIPv6EndPointAddress const oAddress("::1", 7005, 0, 2);
    EXPECT_EQ(oAddress.GetStringRepresentation(), "[IPv6] (ip: ::1) (port: 7005) (flow info: 0x00000000) (scope id: 0x00000002)");
    EXPECT_EQ(oAddress.GetAddressSize(), 28U);
    EXPECT_EQ(oAddress.GetScopeID(), 2UL);
    // The system reads the scope id (an interface index) in host order.
    sockaddr const& roRecord = oAddress;
    EXPECT_EQ(reinterpret_cast<sockaddr_in6 const&>(roRecord).sin6_scope_id, 2U);

    CIPv6EndPointAddress const oFlow("fe80::1:2", -2, 0x12345, 0);
    EXPECT_EQ(oFlow.GetStringRepresentation(), "[IPv6] (ip: fe80::1:2) (port: 65534) (flow info: 0x00012345) (scope id: 0x00000000)");
    EXPECT_EQ(oFlow.GetFlowInformation(), 0x12345UL);

    EXPECT_THROW(CIPv6EndPointAddress("::g", 1, 0, 0), CNCLibErrorException);
}

TEST(EndPointAddresses, UnixPathsUpToTheFieldLimit)
{
    std::string const strLongest(103, 'a');
    CUnixEndPointAddress const oLongest(strLongest);
    EXPECT_EQ(oLongest.GetPath(), strLongest);
    EXPECT_EQ(oLongest.GetAddressSize(), sizeof(sockaddr_un));

    try
    {
        CUnixEndPointAddress oTooLong(std::string(104, 'a'));
        FAIL();
    }
    catch (CNUnixPathTooLongException const& roException)
    {
        EXPECT_EQ(roException.GetPath(), std::string(104, 'a'));
    }

    CUnixEndPointAddress const oEmpty("");
    EXPECT_EQ(oEmpty.GetPath(), "");
    EXPECT_EQ(oEmpty.GetAddressSize(), sizeof(sockaddr_un));
    EXPECT_EQ(CUnixEndPointAddress("/tmp/sock").GetStringRepresentation(), "[unix] (path: /tmp/sock)");
}

TEST(EndPointAddresses, NetlinkAndPacketTextForms)
{
    EXPECT_EQ(CNetLinkEndPointAddress(0, 1234, 1).GetStringRepresentation(),
              "[netlink] (pad: 0x00000000) (pid: 0x000004d2) (groups: 0x00000001)");
    EXPECT_EQ(CNetLinkEndPointAddress(0, 1, 1).GetAddressSize(), 12U);

    char const acAddress[8] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x00, 0x00};
    CPacketEndPointAddress const oPacket(3, 2, 1, 0, 6, acAddress);
    EXPECT_EQ(oPacket.GetStringRepresentation(),
              "[packet] (protocol: 0x00000003) (interface no.: 0x00000002) (header type: 0x00000001) (packet type: 0x00) "
              "(address len: 6) (addr: 0x00.0x11.0x22.0x33.0x44.0x55.0x00.0x00)");
    EXPECT_EQ(oPacket.GetAddressSize(), 20U);
    char acOut[8];
    oPacket.GetAddress(acOut);
    EXPECT_EQ(std::memcmp(acOut, acAddress, 8), 0);
}

TEST(EndPointAddresses, CopiesKeepEveryByteOfTheRecord)
{
    CIPv4EndPointAddress const oSource("10.1.2.3", 4242);
    sockaddr const& roRecord = oSource;
    CIPv4EndPointAddress const oFromRecord(reinterpret_cast<sockaddr_in const&>(roRecord));
    CIPv4EndPointAddress oAssigned("1.1.1.1", 1);
    oAssigned = oSource;
    CIPv4EndPointAddress const oCopy(oSource);
    for (CIPv4EndPointAddress const* poAddress : {&oFromRecord, &oCopy, &static_cast<CIPv4EndPointAddress const&>(oAssigned)})
    {
        sockaddr const& roOther = *poAddress;
        EXPECT_EQ(std::memcmp(&roOther, &roRecord, sizeof(sockaddr_in)), 0);
        EXPECT_EQ(poAddress->GetStringRepresentation(), oSource.GetStringRepresentation());
    }

    CUnixEndPointAddress const oUnix("/run/x");
    CUnixEndPointAddress oUnixCopy("");
    oUnixCopy = oUnix;
    EXPECT_EQ(oUnixCopy.GetPath(), "/run/x");
}
