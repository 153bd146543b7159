// The server tests send PPC packets to the console's multicast group, so they run only inside a
// private network namespace whose one interface is its own loopback (with a multicast route on it).
// This entry starts the binary again inside such a namespace and runs the tests there.
#include <gtest/gtest.h>

#include "PrivateNetwork.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kInsideMarker = "REMOTECONTROLSERVER_PRIVATE_NETNS";

}  // namespace

int main(int argc, char** argv)
{
    if (!testsupport::InsidePrivateNetwork(kInsideMarker)) {
        if (testsupport::CheckPrivateNetwork(true) != testsupport::PrivateNetworkCheck::Available) {
            std::printf("no private network namespace is available to this user: server tests not run\n");
            return 0;
        }
        const std::string self = testsupport::SelfPath();
        if (self.empty())
            return 1;
        const int status =
            testsupport::RunSelfInPrivateNetwork(self, std::vector<std::string>(argv + 1, argv + argc), kInsideMarker, true);
        return status < 0 ? 1 : status;
    }
    if (!testsupport::OnlyLoopbackInterfaces()) {
        std::fprintf(stderr, "refusing to run: interfaces other than the private loopback are present\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
