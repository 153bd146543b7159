// Network address value types: CIPString, IPv4::IPAddress and CMacAddress.
#include "IPv4/IPAddress.h"
#include "ZevSocketIO/IPString.h"
#include "ZevSocketIO/MacAddress.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>

using ZevSocketIO::CIPString;
using ZevSocketIO::CMacAddress;
using ZevSocketIO::_RAW_IP;

namespace {

TEST(CIPString, ParsesPrintsAndConvertsADottedAddress)
{
    CIPString ip("192.168.1.20");
    _RAW_IP raw;
    ip.GetRawIP(raw);
    EXPECT_EQ(raw.m_aucOctets[0], 192);
    EXPECT_EQ(raw.m_aucOctets[1], 168);
    EXPECT_EQ(raw.m_aucOctets[2], 1);
    EXPECT_EQ(raw.m_aucOctets[3], 20);
    EXPECT_STREQ(ip.c_str(), "192.168.1.20");
    EXPECT_STREQ(static_cast<const char*>(ip), "192.168.1.20");
    EXPECT_EQ(static_cast<uint32_t>(static_cast<int>(ip)), 0xC0A80114u);
    EXPECT_FALSE(ip.IsNull());
}

TEST(CIPString, NullUntilSetAndThenTheAssignedAddress)
{
    CIPString ip;
    EXPECT_TRUE(ip.IsNull());
    EXPECT_STREQ(ip.c_str(), "");
    ip = CIPString("10.0.0.7");
    EXPECT_STREQ(ip.c_str(), "10.0.0.7");

    EXPECT_TRUE(CIPString(std::string("1.2.3.")).IsNull());  // 6 characters
    EXPECT_FALSE(CIPString(std::string("1.2.3.4")).IsNull());
    EXPECT_TRUE(CIPString(static_cast<const char*>(nullptr)).IsNull());
}

struct ParseCase {
    const char* text;
    const char* printed;
};

TEST(CIPString, ParseTakesFieldsOfAtMostThreeCharacters)
{
    const ParseCase cases[] = {
        {"300.1.2.3", "44.1.2.3"},     // low 8 bits of the field
        {"1.2", "1.2.0.0"},            // missing fields of a new address are 0
        {"", "0.0.0.0"},               // nothing to read, but no longer null
        {"1234.5.6.7", "123.0.5.6"},   // the character after three taken ones is skipped
        {"abc.1.2.3", "0.1.2.3"},      // atoi of a non-number
        {"127.0.0.1xyz", "127.0.0.1"}, // the last field stops after three characters
        {"1.2.3.4.5.6", "1.2.3.4"},
    };
    for (const ParseCase& c : cases) {
        CIPString ip;
        ip.Parse(c.text);
        EXPECT_STREQ(ip.c_str(), c.printed) << c.text;
        EXPECT_FALSE(ip.IsNull());
    }
    // Fields missing from the text keep the previous octets.
    CIPString ip("9.8.7.6");
    ip.Parse("1.2");
    EXPECT_STREQ(ip.c_str(), "1.2.7.6");
}

TEST(CIPString, CopiesAndConvertsToAndFromIPAddress)
{
    CIPString a("172.16.5.4");
    CIPString b(a);
    EXPECT_TRUE(a == b);
    b = b;  // self-assignment changes nothing
    EXPECT_STREQ(b.c_str(), "172.16.5.4");
    IPv4::IPAddress address = a;
    EXPECT_EQ(address.HostNumericForm(), 0xAC100504u);
    CIPString c(IPv4::IPAddress(127, 0, 0, 1));
    EXPECT_STREQ(c.c_str(), "127.0.0.1");
    EXPECT_TRUE(c != a);
    EXPECT_FALSE(CIPString() == CIPString("0.0.0.0"));
}

TEST(IPAddress, ParsesStrictlyWithBaseDetection)
{
    EXPECT_EQ(IPv4::IPAddress("0").HostNumericForm(), 0u);
    EXPECT_EQ(IPv4::IPAddress("0x7f.0.0.01").HostNumericForm(), 0x7F000001u);
    EXPECT_EQ(IPv4::IPAddress(std::string("10.020.0x10.255")).HostNumericForm(), 0x0A1010FFu);

    struct Bad {
        const char* text;
        const char* message;
        bool range;
    };
    const Bad bad[] = {
        {"1.2.3", "bad ip address string length", false},
        {"1.2.3.4.5", "bad ip address string", false},
        {"1.2.3.256", "bad ip address string field", true},
        {"1.2.3.4x", "bad ip address string", false},
        {"1..2.3.4", "bad ip address string", false},
        {"1.2.3.08", "bad ip address string", false},
        {"1.2.3.-1", "bad ip address string", false},
        {"11111111111111.2.3.4", "bad ip address string length", false},
        {"1234567", "bad ip address string", false},
    };
    for (const Bad& b : bad) {
        try {
            IPv4::IPAddress a(b.text);
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const std::range_error& e) {
            EXPECT_TRUE(b.range) << b.text;
            EXPECT_STREQ(e.what(), b.message) << b.text;
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(b.range) << b.text;
            EXPECT_STREQ(e.what(), b.message) << b.text;
        }
    }
}

TEST(IPAddress, ByteOrderAndPresentation)
{
    const unsigned char bytes[4] = {10, 1, 2, 3};
    IPv4::IPAddress network(bytes, IPv4::NetworkOrder);
    IPv4::IPAddress reversed(bytes, IPv4::ReverseOrder);
    EXPECT_EQ(network.HostNumericForm(), 0x0A010203u);
    EXPECT_EQ(reversed.HostNumericForm(), 0x0302010Au);
    reversed.SwapByteOrder();
    EXPECT_TRUE(reversed == network);
    EXPECT_EQ(IPv4::IPAddress(htonl(0x0A010203u), IPv4::NetworkOrder), network);

    std::string text;
    IPv4::IPAddress(255, 8, 16, 1).GetPresentation(text, std::hex);
    EXPECT_EQ(text, "ff.8.10.1");
    text.clear();
    IPv4::IPAddress(255, 8, 16, 1).GetPresentation(text, std::oct);
    EXPECT_EQ(text, "377.10.20.1");
    std::ostringstream out;
    out << IPv4::IPAddress(192, 168, 0, 1);
    EXPECT_EQ(out.str(), "192.168.0.1");

    char small[11];
    EXPECT_THROW(network.GetPresentation(small, sizeof small, std::hex), std::length_error);
    char hexBuffer[12];
    network.GetPresentation(hexBuffer, sizeof hexBuffer, std::hex);
    EXPECT_STREQ(hexBuffer, "a.1.2.3");
    char decimal[15];
    EXPECT_THROW(network.GetPresentation(decimal, sizeof decimal, std::dec), std::length_error);
}

TEST(IPAddress, SocketAddressForms)
{
    sockaddr_in in = IPv4::IPAddress(127, 0, 0, 1);
    EXPECT_EQ(in.sin_family, AF_INET);
    EXPECT_EQ(in.sin_port, 0);
    EXPECT_EQ(ntohl(in.sin_addr.s_addr), 0x7F000001u);
    EXPECT_EQ(IPv4::IPAddress(in).HostNumericForm(), 0x7F000001u);

    sockaddr generic{};
    std::memcpy(&generic, &in, sizeof in);
    EXPECT_EQ(IPv4::IPAddress(generic).HostNumericForm(), 0x7F000001u);
    generic.sa_family = AF_INET6;
    try {
        IPv4::IPAddress a(generic);
        ADD_FAILURE() << "an IPv6 address was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "IPAddress(const struct sockaddr& addr) addr is not IPv4\n");
    }
}

TEST(IPAddressDeathTest, NonIPv4SocketAddressEndsTheProgram)
{
    sockaddr_in in{};
    in.sin_family = AF_UNIX;
    EXPECT_DEATH(IPv4::IPAddress a(in), "Assertion Failed.*addr.sin_family == AF_INET");
}

TEST(CMacAddress, PrintsLowerCaseHexadecimal)
{
    const uint8_t octets[6] = {0, 1, 2, 171, 205, 239};
    CMacAddress mac(octets);
    EXPECT_STREQ(mac.GetString(), "00:01:02:ab:cd:ef");
    CMacAddress copy;
    EXPECT_STREQ(copy.GetString(), "00:00:00:00:00:00");
    copy = mac;
    EXPECT_STREQ(static_cast<const char*>(copy), "00:01:02:ab:cd:ef");
}

}  // namespace
