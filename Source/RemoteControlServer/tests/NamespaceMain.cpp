// The server tests send PPC packets to the console's multicast group, so they run only inside a
// private network namespace whose one interface is its own loopback (with a multicast route on it).
// This entry starts the binary again inside such a namespace and runs the tests there.
#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kInsideMarker = "REMOTECONTROLSERVER_PRIVATE_NETNS";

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

int main(int argc, char** argv)
{
    if (std::getenv(kInsideMarker) == nullptr) {
        const std::string flags = geteuid() == 0 ? "-n" : "-rn";
        const std::string setup = "ip link set lo up && ip route add 224.0.0.0/4 dev lo";
        if (Spawn({"unshare", flags, "sh", "-c", setup}, false) != 0) {
            std::printf("no private network namespace is available to this user: server tests not run\n");
            return 0;
        }
        char self[4096];
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0)
            return 1;
        self[n] = 0;
        std::vector<std::string> args = {"unshare", flags, "sh", "-c", setup + " && exec \"$0\" \"$@\"", self};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        return Spawn(args, true);
    }
    if (!OnlyLoopbackInterfaces()) {
        std::fprintf(stderr, "refusing to run: interfaces other than the private loopback are present\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
