// The simulator's own behaviour: it receives PPC packets, applies well-formed records, rejects
// malformed ones without losing the rest, and answers its command line.
#include <limits>
#include "ConsoleSimulator.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>
#include "WaitFor.h"

using namespace PPCWire;

namespace {

void SendDatagram(unsigned port, const std::vector<unsigned char>& d)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    ::close(fd);
}

std::vector<unsigned char> Record(int type, int pt, int path, int param, const void* value, int n)
{
    std::vector<unsigned char> r(25 + static_cast<size_t>(n));
    PutU32(r.data(), 1);
    PutI32(r.data() + 5, type);
    PutI32(r.data() + 9, pt);
    PutI32(r.data() + 13, path);
    PutI32(r.data() + 17, param);
    PutI32(r.data() + 21, n);
    std::memcpy(r.data() + 25, value, static_cast<size_t>(n));
    return r;
}

std::vector<unsigned char> Packet(const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> p(20 + payload.size());
    PPCPacketHeader h;
    h.type = 1;
    h.number = 1;
    h.count = 1;
    h.dataLength = static_cast<uint32_t>(payload.size());
    h.Write(p.data());
    if (!payload.empty())
        std::memcpy(p.data() + 20, payload.data(), payload.size());
    return p;
}

using testsupport::WaitFor;

}  // namespace

TEST(ConsoleSimulator, AppliesWellFormedRecordsAndRejectsTheRest)
{
    testsupport::ShmScope shm;
    CConsoleSimulator sim;
    CConsoleSimulator::Options options;
    options.port = 0;
    ASSERT_TRUE(sim.Start(options));
    int32_t value = 1234;
    float f = 0.5f;
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    unsigned char le[4];
    PutU32(le, bits);
    std::vector<unsigned char> payload = Record(enPPCIntegerMessage, enGlobals, 0, 3, &value, 4);
    auto rot = Record(enPPCRotaryMessage, enVirtualMicInputs, 5, 6, le, 4);
    payload.insert(payload.end(), rot.begin(), rot.end());
    auto badAddress = Record(enPPCRotaryMessage, enVirtualMicInputs, 144, 0, le, 4);
    payload.insert(payload.end(), badAddress.begin(), badAddress.end());
    auto badLength = Record(enPPCRotaryMessage, enVirtualMicInputs, 1, 0, le, 2);
    payload.insert(payload.end(), badLength.begin(), badLength.end());
    testing::internal::CaptureStderr();
    SendDatagram(sim.BoundPort(), Packet(payload));
    // A record whose value runs past the packet: the packet's earlier records still count.
    auto cut = Record(enPPCIntegerMessage, enGlobals, 0, 4, &value, 4);
    auto truncated = Packet(std::vector<unsigned char>(cut.begin(), cut.end() - 2));
    SendDatagram(sim.BoundPort(), truncated);
    ASSERT_TRUE(WaitFor([&] { return sim.Datagrams() == 2 && sim.Records() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sim.Records(), 2u);
    EXPECT_GE(sim.Rejected(), 2u);
    std::string text, error;
    ASSERT_TRUE(sim.Get(enPPCIntegerMessage, enGlobals, 0, 3, text, error));
    EXPECT_EQ(text, "1234");
    ASSERT_TRUE(sim.Get(enPPCRotaryMessage, enVirtualMicInputs, 5, 6, text, error));
    EXPECT_EQ(text, "0.5");
    EXPECT_FALSE(sim.Get(enPPCRotaryMessage, enVirtualMicInputs, 144, 0, text, error));
    sim.Stop();
}

TEST(ConsoleSimulator, LinesAboutBadDatagramsAreBounded)
{
    testsupport::ShmScope shm;
    CConsoleSimulator sim;
    CConsoleSimulator::Options options;
    options.port = 0;
    ASSERT_TRUE(sim.Start(options));
    float f = 0.5f;
    auto const bad = Packet(Record(enPPCRotaryMessage, enVirtualMicInputs, 144, 0, &f, 4));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 300; ++i)
        SendDatagram(sim.BoundPort(), bad);
    const bool allRead = WaitFor([&] { return sim.Datagrams() == 300; });
    // The next line after the period says how many were left out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    SendDatagram(sim.BoundPort(), bad);
    const bool lastRead = WaitFor([&] { return sim.Datagrams() == 301; });
    const std::string text = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(allRead && lastRead);
    EXPECT_EQ(sim.Rejected(), 301u);
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    EXPECT_GE(lines, 2u);
    EXPECT_LE(lines, 21u) << "at most ten lines a second";
    EXPECT_NE(text.find("similar lines about bad input left out)"), std::string::npos) << text.substr(0, 2000);
    sim.Stop();
}

TEST(ConsoleSimulator, CopyMaskSwitchPressesToggle)
{
    testsupport::ShmScope shm;
    CConsoleSimulator sim;
    CConsoleSimulator::Options options;
    options.port = 0;
    ASSERT_TRUE(sim.Start(options));
    int32_t const one = 1, zero = 0;
    auto press = [&](int param) {
        auto payload = Record(enPPCSwitchMessage, enGlobals, 0, param, &one, 4);
        auto release = Record(enPPCSwitchMessage, enGlobals, 0, param, &zero, 4);
        payload.insert(payload.end(), release.begin(), release.end());
        SendDatagram(sim.BoundPort(), Packet(payload));
    };
    std::string text, error;
    struct Case
    {
        int param;
        int presses;
        const char* value;
    } const cases[] = {{109, 1, "1"}, {246, 2, "0"}, {190, 3, "1"}, {9, 1, "0"}};  // 9: no copy mask, stores the 0
    uint64_t records = 0;
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) {
            press(c.param);
            records += 2;
            ASSERT_TRUE(WaitFor([&] { return sim.Records() == records; }));
        }
        ASSERT_TRUE(sim.Get(enPPCSwitchMessage, enGlobals, 0, c.param, text, error));
        EXPECT_EQ(text, c.value) << c.param;
    }
    sim.Stop();
}

TEST(ConsoleSimulator, GenerationsEndAtTheLargestInt)
{
    testsupport::ShmScope shm;
    CConsoleSimulator sim;
    CConsoleSimulator::Options options;
    options.port = 0;
    ASSERT_TRUE(sim.Start(options));
    const int max = std::numeric_limits<int>::max();
    EXPECT_EQ(sim.PublishGenerations(max - 1, 5), 2);
    std::string text, error;
    ASSERT_TRUE(sim.Get(enPPCIntegerMessage, enGlobals, 0, 3, text, error));
    EXPECT_EQ(text, std::to_string(max));
    EXPECT_EQ(sim.PublishGenerations(7, 3), 3);
    ASSERT_TRUE(sim.Get(enPPCIntegerMessage, enGlobals, 0, 3, text, error));
    EXPECT_EQ(text, "9");
    sim.Stop();
}

TEST(ConsoleSimulator, CommandLineSetsAndPrints)
{
    testsupport::ShmScope shm(false);
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, shm.prefix));
    EXPECT_EQ(sim.Ask("set enPPCSwitchMessage enGlobals 0 9 7"), "OK");
    EXPECT_EQ(sim.Ask("print enPPCSwitchMessage enGlobals 0 9"), "VALUE 1");
    EXPECT_EQ(sim.Ask("set 0 0 0 74 Thirteen-chars"), "ERROR strings hold at most 12 characters");
    EXPECT_EQ(sim.Ask("set 1 1 144 0 1.0"), "ERROR invalid address");
    EXPECT_EQ(sim.Ask("print 6 21 2 441"), "VALUE 0");
    EXPECT_EQ(sim.Ask("bogus"), "ERROR unknown command bogus");

    // The device table, one entry a line.
    EXPECT_EQ(sim.Ask("device 3"), "DEVICE 3 word 0x00000000 port 0 name \"\"");
    EXPECT_EQ(sim.Ask("set 3 25 3 0 138543113"), "OK");
    EXPECT_EQ(sim.Ask("set 3 25 3 1 -1"), "OK");
    EXPECT_EQ(sim.Ask("set 0 25 3 1 SB81B\"1"), "OK");
    EXPECT_EQ(sim.Ask("device 3"), "DEVICE 3 word 0x08420009 port -1 name \"SB81B?1\"");
    EXPECT_EQ(sim.Ask("device 28"), "ERROR no device entry 28");
    EXPECT_EQ(sim.Ask("device -1"), "ERROR no device entry -1");
    EXPECT_EQ(sim.Ask("device x"), "ERROR not an entry: x");
}
