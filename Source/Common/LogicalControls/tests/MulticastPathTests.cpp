// The store's default destination, the multicast group 225.0.0.20 port 7050, against the console
// simulator. Multicast is exercised only inside a private network namespace that the program
// starts itself in, whose only interface is its own loopback: nothing can leave the machine.
#include "BMAContainer.h"
#include "PrivateNetworkGTest.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr const char* kInsideMarker = "LOGICALCONTROLS_PRIVATE_NETNS";

// The multicast groups each interface has joined, as the kernel lists them (the group address in
// hex as it lies in memory: 227.0.0.32 is "200000E3").
std::map<std::string, std::set<std::string>> GroupsByInterface()
{
    std::map<std::string, std::set<std::string>> groups;
    std::ifstream igmp("/proc/self/net/igmp");
    std::string line, device;
    std::getline(igmp, line);  // heading
    while (std::getline(igmp, line)) {
        std::istringstream words(line);
        if (line.empty())
            continue;
        if (line[0] != '\t') {
            std::string index;
            words >> index >> device;
        } else {
            std::string group;
            words >> group;
            groups[device].insert(group);
        }
    }
    return groups;
}

}  // namespace

TEST(MulticastPath, DefaultDestinationReachesTheSimulator)
{
    ASSERT_TRUE(testsupport::OnlyLoopbackInterfaces()) << "refusing to send multicast outside a private namespace";

    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, shm.prefix, {"--group", "225.0.0.20", "--port", "7050"}));
    CBMAContainer store;
    store.StartComms(false, nullptr);  // no "--localmc": the console's group
    ASSERT_EQ(store.GetRemoteCount(), 1);
    EXPECT_STREQ(store.GetRemote(0).szAddress, "225.0.0.20");
    store.SetWriteLocally(false);
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 4, 0, 0.8f, false, false);
    ASSERT_TRUE(store.SendAll());
    float value = 0;
    for (int i = 0; i < 400 && value != 0.8f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        store.UpdateZAR();
        store.GetPPC(enPPCFaderMessage, enVirtualMicInputs, 4, 0, value);
    }
    EXPECT_EQ(value, 0.8f);
}

// With the local console the transport's receiving side joins its groups on the loopback interface
// only. A second interface (a veth pair whose ends both stay in the namespace) takes the multicast
// route here, so that a join on the default interface would show on it.
TEST(MulticastPath, LocalClientJoinsItsReceiveGroupsOnLoopbackOnly)
{
    ASSERT_TRUE(testsupport::OnlyLoopbackInterfaces()) << "refusing to join groups outside a private namespace";
    if (testsupport::RunProgram({"ip", "link", "add", "peltov0", "type", "veth", "peer", "name", "peltov1"}) != 0)
        GTEST_SKIP() << "no veth interface can be made here";
    ASSERT_EQ(testsupport::RunProgram({"ip", "link", "set", "peltov0", "up"}), 0);
    ASSERT_EQ(testsupport::RunProgram({"ip", "link", "set", "peltov1", "up"}), 0);
    ASSERT_EQ(testsupport::RunProgram({"ip", "addr", "add", "10.250.0.1/24", "dev", "peltov0"}), 0);
    ASSERT_EQ(testsupport::RunProgram({"ip", "route", "replace", "224.0.0.0/4", "dev", "peltov0"}), 0);
    {
        CClientMsgHandler local(false);
        local.SetInterfaceSelected(true);
        local.InitialiseClient(CClientMsgHandler::kEditorLocalPort, "227.0.0.32", "225.0.0.34", "127.0.0.1");
        CClientMsgHandler anyInterface(false);
        anyInterface.InitialiseClient(CClientMsgHandler::kEditorLocalPort + 1, "227.0.0.33", "225.0.0.35", nullptr);

        auto groups = GroupsByInterface();
        EXPECT_EQ(groups["lo"].count("200000E3"), 1u) << "227.0.0.32 on loopback";
        EXPECT_EQ(groups["lo"].count("220000E1"), 1u) << "225.0.0.34 on loopback";
        EXPECT_EQ(groups["peltov0"].count("200000E3"), 0u);
        EXPECT_EQ(groups["peltov0"].count("220000E1"), 0u);
        // Without the local console's address the groups go where the route points.
        EXPECT_EQ(groups["peltov0"].count("210000E3"), 1u) << "the test tells the interfaces apart";
        local.TerminateAll();
        anyInterface.TerminateAll();
    }
    testsupport::RunProgram({"ip", "link", "del", "peltov0"});
    testsupport::RunProgram({"ip", "route", "replace", "224.0.0.0/4", "dev", "lo"});
}

// The whole program runs inside a new network namespace with only its loopback up and a multicast
// route on it; it is reported skipped where no such namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, kInsideMarker, true, &testsupport::RunGoogleTests);
}
