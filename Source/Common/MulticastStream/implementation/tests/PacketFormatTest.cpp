// Virtual IP addresses, the wire images of the stream's packets, the header acceptance rules and
// the port table.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CIPString.h"
#include "CMulticastCommon.h"
#include "CMulticastStreamPacket.h"

using namespace MulticastStream;

TEST(VirtualIPAddress, ParsesExactlyWhatInetPtonAccepts)
{
    struct SCase
    {
        char const* pszText;
        bool bValid;
        char const* pszCanonical;
    } const aoCases[] = {
        {"0.0.0.0", true, "0.0.0.0"},     {"10.1.2.3", true, "10.1.2.3"}, {"255.255.255.255", true, "255.255.255.255"},
        {"256.1.1.1", false, ""},         {"1.2.3", false, ""},           {"1.2.3.4.5", false, ""},
        {" 1.2.3.4", false, ""},          {"", false, ""},                {"1.2.3.4x", false, ""},
    };
    for (SCase const& roCase : aoCases)
    {
        CIPString const oString(roCase.pszText);
        EXPECT_EQ(roCase.bValid, oString.IsValid()) << roCase.pszText;
        EXPECT_STREQ(roCase.pszCanonical, oString.c_str()) << roCase.pszText;
    }
    CIPAddressOctets const oNull(static_cast<char const*>(nullptr));
    EXPECT_FALSE(oNull.IsValid());
    EXPECT_TRUE(CIPAddressOctets("0.0.0.0") == CIPAddressOctets());
}

TEST(VirtualIPAddress, InvalidValuesAreNeitherEqualNorUnequal)
{
    CIPAddressOctets const oInvalid("nonsense");
    CIPAddressOctets const oOther("also nonsense");
    CIPAddressOctets const oValid("1.2.3.4");
    EXPECT_FALSE(oInvalid == oInvalid);
    EXPECT_FALSE(oInvalid != oInvalid);
    EXPECT_FALSE(oInvalid == oOther);
    EXPECT_FALSE(oInvalid != oOther);
    EXPECT_FALSE(oInvalid == oValid);
    EXPECT_FALSE(oValid != oInvalid);
    EXPECT_TRUE(oValid != CIPAddressOctets("1.2.3.5"));

    // A failed assignment keeps the octets but clears the flag; a later good one restores it.
    CIPAddressOctets oValue("10.1.2.3");
    oValue = "300.0.0.1";
    EXPECT_FALSE(oValue.IsValid());
    EXPECT_EQ("", oValue.GenerateStringRepresentation());
    EXPECT_FALSE(oValue == "10.1.2.3");
    unsigned char aucImage[8];
    oValue.WriteImage(aucImage);
    EXPECT_EQ(0, std::memcmp(aucImage, "\x0a\x01\x02\x03\x00\x00\x00\x00", 8));
    oValue = "10.9.9.9";
    EXPECT_TRUE(oValue == "10.9.9.9");

    CIPString oString("1.2.3.4");
    oString.Reset();
    EXPECT_STREQ("0.0.0.0", oString.c_str());
}

TEST(PacketFormat, SubscribeRequestBytes)
{
    CMulticastStreamHeader const oHeader(44, EPACKET_TYPE_SUBSCRIBE_REQUEST, 0, 0, 1, 1, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"));
    unsigned char const aucExpected[44] = {0, 0, 0, 0x2C, 0, 0, 0, 1, 0, 0, 0, 0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 1, 0, 1,    0, 0, 0, 2, 1, 0, 0, 0,    0, 0, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(aucExpected, oHeader.GetBytes(), 44));

    CMulticastStreamHeader const oRead = CMulticastStreamHeader::FromBytes(aucExpected);
    EXPECT_EQ(44u, oRead.GetPacketSize());
    EXPECT_EQ(1u, oRead.GetFragmentMax());
    EXPECT_TRUE(oRead.GetSourceVirtualIPAddress() == "0.0.0.2");
    EXPECT_TRUE(oRead.GetDestinationVirtualIPAddress() == "0.0.0.1");
}

TEST(PacketFormat, NAKAndKeepAlivePayloads)
{
    CNAKPayload oNAK;
    oNAK.SetErrorCode(ENAK_CODE_VIRTUAL_IP_REGISTERED_ELSEWHERE);
    EXPECT_EQ(0, std::memcmp(oNAK.GetBytes(), "\x00\x00\x00\x03", 4));
    EXPECT_EQ(ENAK_CODE_VIRTUAL_IP_REGISTERED_ELSEWHERE, CNAKPayload::FromBytes(oNAK.GetBytes()).GetErrorCode());

    CKeepAlivePayload oKeepAlive;
    EXPECT_EQ(1, oKeepAlive.PushSubscriber(CIPAddressOctets("0.0.0.2")));
    EXPECT_EQ(2, oKeepAlive.PushSubscriber(CIPAddressOctets("0.0.0.3")));
    EXPECT_EQ(0, std::memcmp(oKeepAlive.GetBytes(), "\x00\x00\x00\x02\x00\x00\x00\x02\x01\x00\x00\x00\x00\x00\x00\x03\x01\x00\x00\x00", 20));
    EXPECT_TRUE(oKeepAlive.GetSubscriberAddress(5) == "255.255.255.255");
    for (int i = 2; i < 200; ++i)
        oKeepAlive.PushSubscriber(CIPAddressOctets("0.0.1.1"));
    EXPECT_EQ(-1, oKeepAlive.PushSubscriber(CIPAddressOctets("0.0.0.9")));
    EXPECT_EQ(200u, oKeepAlive.GetNumberOfSubscribers());
    EXPECT_EQ(1648u, CKeepAlivePayload::g_ulPacketSize);
}

TEST(PacketFormat, HeaderAcceptanceTable)
{
    auto Build = [](uint32_t ulPacketSize, uint32_t ulOffset, size_t uDatagram, unsigned char ucSourceValid = 1, unsigned char ucDestValid = 1) {
        std::vector<unsigned char> oData(uDatagram, 0);
        if (uDatagram >= 44)
        {
            CMulticastStreamHeader oHeader(ulPacketSize, EPACKET_TYPE_MESSAGE_FRAGMENT, 7, 1, 1, 1, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"));
            oHeader.SetOffsetToPayload(ulOffset);
            oHeader.WriteTo(oData.data());
            oData[32] = ucSourceValid;
            oData[40] = ucDestValid;
        }
        return oData;
    };
    struct SCase
    {
        char const* pszName;
        std::vector<unsigned char> oDatagram;
        EHeaderCheck eExpected;
    } const aoCases[] = {
        {"30 bytes", Build(44, 44, 30), EHEADER_CHECK_SHORT_DATAGRAM},
        {"header only", Build(44, 44, 44), EHEADER_CHECK_OK},
        {"size 43", Build(43, 43, 44), EHEADER_CHECK_BAD_PACKET_SIZE},
        {"size 65001", Build(65001, 44, 65001), EHEADER_CHECK_BAD_PACKET_SIZE},
        {"size 65000", Build(65000, 44, 65000), EHEADER_CHECK_OK},
        {"offset 40", Build(100, 40, 100), EHEADER_CHECK_BAD_PAYLOAD_OFFSET},
        {"offset beyond size", Build(100, 101, 101), EHEADER_CHECK_BAD_PAYLOAD_OFFSET},
        {"44 bytes saying 100", Build(100, 44, 44), EHEADER_CHECK_INCOMPLETE},
        {"bytes beyond size", Build(45, 44, 60), EHEADER_CHECK_OK},
        {"source validity 0", Build(44, 44, 44, 0, 1), EHEADER_CHECK_BAD_VALIDITY},
        {"destination validity 2", Build(44, 44, 44, 1, 2), EHEADER_CHECK_BAD_VALIDITY},
    };
    for (SCase const& roCase : aoCases)
        EXPECT_EQ(roCase.eExpected, CheckPacketHeader(roCase.oDatagram.data(), roCase.oDatagram.size())) << roCase.pszName;
    EXPECT_EQ(EHEADER_CHECK_SHORT_DATAGRAM, CheckPacketHeader(nullptr, 100));
}

TEST(PacketFormat, PortsOfServerVirtualAddresses)
{
    struct SCase
    {
        char const* pszVIP;
        unsigned short usTx;
        unsigned short usRx;
    } const aoCases[] = {{"0.0.0.1", 7005, 7006}, {"0.0.0.5", 7013, 7014}, {"0.0.0.9", 7015, 7016}, {"0.0.0.0", 7015, 7016}, {"bad", 7005, 7006}};
    for (SCase const& roCase : aoCases)
    {
        EXPECT_EQ(roCase.usTx, GetServerTxGroupPort(CIPString(roCase.pszVIP))) << roCase.pszVIP;
        EXPECT_EQ(roCase.usRx, GetServerRxGroupPort(CIPString(roCase.pszVIP))) << roCase.pszVIP;
    }
    // Tests move the whole table to a base of their own.
    EXPECT_EQ(25102, GetServerTxGroupPort(CIPString("0.0.0.2"), 25100));
    EXPECT_EQ(25103, GetServerRxGroupPort(CIPString("0.0.0.2"), 25100));
}
