// The Google Test run of a test program whose main is PrivateNetworkTestMain:
//   int main(int argc, char** argv)
//   { return testsupport::PrivateNetworkTestMain(argc, argv, marker, false, &testsupport::RunGoogleTests); }
#pragma once

#include <gtest/gtest.h>

#include "PrivateNetwork.h"

namespace testsupport {

inline int RunGoogleTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
