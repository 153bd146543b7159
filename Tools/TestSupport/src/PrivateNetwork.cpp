#include "PrivateNetwork.h"

#include <ifaddrs.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

extern char** environ;

namespace testsupport {

namespace {

// The namespace's setup, run by sh inside it before anything else.
std::string SetupScript(bool multicastRoute)
{
    std::string script = "ip link set lo up";
    if (multicastRoute)
        script += " && ip route add 224.0.0.0/4 dev lo";
    return script;
}

// An ordinary user gets the network namespace inside a user namespace of its own.
std::string UnshareFlags()
{
    return geteuid() == 0 ? "-n" : "-rn";
}

// Runs args (found on PATH) with this process's environment, plus "<marker>=1" when a marker is
// given, and waits for it.
int Spawn(std::vector<std::string> args, const char* marker)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        env.emplace_back(*e);
    if (marker != nullptr)
        env.emplace_back(std::string(marker) + "=1");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);

    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return kPrivateNetworkUnavailable;
    int status = 0;
    pid_t waited;
    do
        waited = waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status))
        return kPrivateNetworkAbnormalEnd;
    return WEXITSTATUS(status);
}

}  // namespace

int RunProgram(const std::vector<std::string>& args)
{
    return args.empty() ? kPrivateNetworkUnavailable : Spawn(args, nullptr);
}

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

bool InsidePrivateNetwork(const char* marker)
{
    return std::getenv(marker) != nullptr;
}

std::string SelfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string();
    path[n] = '\0';
    return path;
}

PrivateNetworkCheck CheckPrivateNetwork(bool multicastRoute)
{
    if (access("/usr/bin/unshare", X_OK) != 0 || (access("/usr/sbin/ip", X_OK) != 0 && access("/sbin/ip", X_OK) != 0))
        return PrivateNetworkCheck::ToolsMissing;
    if (Spawn({"unshare", UnshareFlags(), "sh", "-c", SetupScript(multicastRoute)}, nullptr) != 0)
        return PrivateNetworkCheck::NotPermitted;
    return PrivateNetworkCheck::Available;
}

int RunSelfInPrivateNetwork(const std::string& self, const std::vector<std::string>& args, const char* marker,
                            bool multicastRoute)
{
    std::vector<std::string> command = {"unshare", UnshareFlags(), "sh", "-c",
                                        SetupScript(multicastRoute) + " && exec \"$0\" \"$@\"", self};
    command.insert(command.end(), args.begin(), args.end());
    return Spawn(std::move(command), marker);
}

int PrivateNetworkTestMain(int argc, char** argv, const char* marker, bool multicastRoute, int (*runTests)(int, char**))
{
    if (!InsidePrivateNetwork(marker)) {
        const std::string self = SelfPath();
        if (self.empty())
            return 1;
        const int status = RunSelfInPrivateNetwork(self, std::vector<std::string>(argv + 1, argv + argc), marker, multicastRoute);
        if (status == kPrivateNetworkUnavailable) {
            std::printf("no private network namespace is available: the tests were not run\n");
            return kSkipExitCode;
        }
        return status < 0 ? 1 : status;
    }
    // Nothing may reach a real interface.
    if (!OnlyLoopbackInterfaces()) {
        std::fprintf(stderr, "refusing to run: interfaces other than the private loopback are present\n");
        return 1;
    }
    return runTests(argc, argv);
}

}  // namespace testsupport
