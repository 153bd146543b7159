// Running a test program again inside a private network namespace of its own, so that multicast
// (and fixed ports) can be exercised without any packet leaving the machine: the namespace's only
// interface is its own loopback.
//
// The usual shape:
//   outside:  check that a namespace can be made, then RunSelfInPrivateNetwork(SelfPath(), ...)
//             with a marker variable of the test's own;
//   inside:   InsidePrivateNetwork(marker) is true; refuse to send unless OnlyLoopbackInterfaces().
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// True when every network interface this process can see is the loopback "lo", as inside a
// private network namespace. False when the interfaces cannot be listed.
bool OnlyLoopbackInterfaces();

// True in the copy of the program that RunSelfInPrivateNetwork started with this marker.
bool InsidePrivateNetwork(const char* marker);

// The path of the running program; empty when it cannot be read.
std::string SelfPath();

enum class PrivateNetworkCheck {
    Available,     // a namespace set up as RunSelfInPrivateNetwork does was made and thrown away
    ToolsMissing,  // unshare or ip is not installed
    NotPermitted,  // the tools are there, but this user cannot make such a namespace
};

// Tries whether a private network namespace can be made here: unshare and ip are installed and a
// throw-away namespace gets its loopback up (and, with multicastRoute, the multicast route on it).
PrivateNetworkCheck CheckPrivateNetwork(bool multicastRoute);

// What RunSelfInPrivateNetwork returns when it has no exit status to give.
constexpr int kPrivateNetworkAbnormalEnd = -1;   // the child was killed or could not be waited for
constexpr int kPrivateNetworkUnavailable = -2;  // unshare could not be started at all

// Runs a program found on PATH with its arguments (args[0] is the program) and waits for it: its
// exit status (0..255), or one of the negative results above.
int RunProgram(const std::vector<std::string>& args);

// Starts `self` again as
//   unshare -n (-rn for an ordinary user) sh -c
//     'ip link set lo up [&& ip route add 224.0.0.0/4 dev lo] && exec "$0" "$@"' self args...
// with "<marker>=1" added to its environment, waits for it and returns its exit status (0..255),
// or one of the negative results above.
int RunSelfInPrivateNetwork(const std::string& self, const std::vector<std::string>& args, const char* marker,
                            bool multicastRoute);

// The exit status that CTest reads as "skipped" for the programs whose tests declare it.
constexpr int kSkipExitCode = 77;

// The whole main of a test program that must run inside a private network namespace. Outside one,
// it starts the program again inside a namespace (with the multicast route when asked) and returns
// that run's status, or kSkipExitCode with a line saying why when no namespace can be made. Inside,
// it refuses to run (status 1) unless the private loopback is the only interface, and otherwise
// returns runTests(argc, argv).
int PrivateNetworkTestMain(int argc, char** argv, const char* marker, bool multicastRoute, int (*runTests)(int, char**));

}  // namespace testsupport
