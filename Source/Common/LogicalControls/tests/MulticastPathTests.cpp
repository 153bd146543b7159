// The store's default destination, the multicast group 225.0.0.20 port 7050, against the console
// simulator. Multicast is exercised only inside a private network namespace that the outer test
// creates, whose only interface is its own loopback: nothing can leave the machine.
#include "BMAContainer.h"
#include "TestSupport.h"

#include <ifaddrs.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kInsideMarker = "LOGICALCONTROLS_PRIVATE_NETNS";

bool OnlyLoopbackInterfaces()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool onlyLoopback = true;
    for (ifaddrs* p = list; p != nullptr; p = p->ifa_next)
        onlyLoopback = onlyLoopback && std::strcmp(p->ifa_name, "lo") == 0;
    freeifaddrs(list);
    return onlyLoopback;
}

int Spawn(std::vector<std::string> args, bool markInside)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        env.emplace_back(*e);
    if (markInside)
        env.emplace_back(std::string(kInsideMarker) + "=1");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

// Runs only inside the namespace (started by the test below).
TEST(MulticastPath, DefaultDestinationReachesTheSimulator)
{
    if (std::getenv(kInsideMarker) == nullptr)
        GTEST_SKIP() << "runs inside the private network namespace of MulticastPath.RunInPrivateNamespace";
    ASSERT_TRUE(OnlyLoopbackInterfaces()) << "refusing to send multicast outside a private namespace";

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
    if (std::getenv(kInsideMarker) != nullptr)
        GTEST_SKIP() << "already inside";
    if (access("/usr/bin/unshare", X_OK) != 0 || (access("/usr/sbin/ip", X_OK) != 0 && access("/sbin/ip", X_OK) != 0))
        GTEST_SKIP() << "unshare or ip is not installed";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    const std::string flags = geteuid() == 0 ? "-n" : "-rn";
    const std::string setup = "ip link set lo up && ip route add 224.0.0.0/4 dev lo";
    if (Spawn({"unshare", flags, "sh", "-c", setup}, false) != 0)
        GTEST_SKIP() << "no private network namespace is available to this user";
    int status = Spawn({"unshare", flags, "sh", "-c",
                        setup + " && exec \"$0\" --gtest_filter=MulticastPath.DefaultDestinationReachesTheSimulator",
                        self},
                       true);
    EXPECT_EQ(status, 0) << "the test inside the private network namespace failed";
}
