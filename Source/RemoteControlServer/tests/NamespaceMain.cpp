// The server tests send PPC packets to the console's multicast group, so they run only inside a
// private network namespace whose one interface is its own loopback (with a multicast route on it).
// This entry starts the binary again inside such a namespace and runs the tests there.
#include <gtest/gtest.h>

#include "PrivateNetworkGTest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kInsideMarker = "REMOTECONTROLSERVER_PRIVATE_NETNS";

}  // namespace

// Reported skipped where no private network namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, kInsideMarker, true, &testsupport::RunGoogleTests);
}
