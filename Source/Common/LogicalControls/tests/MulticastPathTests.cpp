// The store's default destination, the multicast group 225.0.0.20 port 7050, against the console
// simulator. Multicast is exercised only inside a private network namespace that the outer test
// creates, whose only interface is its own loopback: nothing can leave the machine.
#include "BMAContainer.h"
#include "PrivateNetwork.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr const char* kInsideMarker = "LOGICALCONTROLS_PRIVATE_NETNS";

}  // namespace

// Runs only inside the namespace (started by the test below).
TEST(MulticastPath, DefaultDestinationReachesTheSimulator)
{
    if (!testsupport::InsidePrivateNetwork(kInsideMarker))
        GTEST_SKIP() << "runs inside the private network namespace of MulticastPath.RunInPrivateNamespace";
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

// Starts this program again inside a new network namespace with only its loopback up and a
// multicast route on it, and runs the test above there.
TEST(MulticastPath, RunInPrivateNamespace)
{
    if (testsupport::InsidePrivateNetwork(kInsideMarker))
        GTEST_SKIP() << "already inside";
    switch (testsupport::CheckPrivateNetwork(true)) {
    case testsupport::PrivateNetworkCheck::ToolsMissing:
        GTEST_SKIP() << "unshare or ip is not installed";
    case testsupport::PrivateNetworkCheck::NotPermitted:
        GTEST_SKIP() << "no private network namespace is available to this user";
    case testsupport::PrivateNetworkCheck::Available:
        break;
    }
    const std::string self = testsupport::SelfPath();
    ASSERT_FALSE(self.empty());
    const int status = testsupport::RunSelfInPrivateNetwork(
        self, {"--gtest_filter=MulticastPath.DefaultDestinationReachesTheSimulator"}, kInsideMarker, true);
    EXPECT_EQ(status, 0) << "the test inside the private network namespace failed";
}
