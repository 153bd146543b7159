// consolesim: the console simulator's command line.
//
//   consolesim [--address A] [--port N] [--group G] [--shm-prefix P] [--set T PT PATH PARAM VALUE]...
//              [--print T PT PATH PARAM]... [--no-console]
//
// A (default 127.0.0.1) must be a loopback address; N defaults to 7050. --group receives on a
// multicast group instead, joined on A only: for runs inside a private network namespace.
//
// T is a message type and PT a path type, each as a number or a name (enPPCRotaryMessage,
// enVirtualMicInputs). --port 0 takes a free port. After start-up the program prints
// "READY port N" and reads commands from standard input, one a line:
//   set T PT PATH PARAM VALUE   apply a change and publish it
//   print T PT PATH PARAM       print "VALUE <value>"
//   publish-generations FIRST COUNT
//   stats                       print "STATS datagrams D records R rejected X publishes P"
//   quit
//
// --services also serves the system interfaces (file system, automation, preset library, console
// commands, control manager) over the multicast stream at the virtual address 0.0.0.1, with the
// internal storage in --files DIR (default $XDG_STATE_HOME/consolesim/files) and, with
// --removable DIR, a removable device; the command "services" then prints a summary of their
// state, and "removable in" / "removable out" plugs that device in or pulls it out; "removable
// stray NAME" lists a show name on it that no file carries; "automation" prints the show's scenes
// and control area groups.
#include "Commands.h"
#include "ConsoleSimulator.h"
#ifdef CONSOLESIM_SERVICES
#include "SystemInterfaceServices.h"
static CSystemInterfaceServices* g_poServices = nullptr;
#endif

#include "SharedMemoryComms.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// Runs one command; returns false for quit.
bool RunCommand(CConsoleSimulator& sim, const std::vector<std::string>& a)
{
    if (a.empty())
        return true;
    if (a[0] == "quit" || a[0] == "exit")
        return false;
    if (RunSimulatorCommand(sim, a))
        return true;
#ifdef CONSOLESIM_SERVICES
    if (a[0] == "removable" && a.size() == 2 && (a[1] == "in" || a[1] == "out")) {
        if (g_poServices != nullptr && g_poServices->SetRemovablePresent(a[1] == "in"))
            std::printf("OK\n");
        else
            std::printf("ERROR no removable device\n");
    } else if (a[0] == "removable" && a.size() == 3 && a[1] == "stray") {
        if (g_poServices != nullptr && g_poServices->AddStrayRemovableShow(a[2]))
            std::printf("OK\n");
        else
            std::printf("ERROR no removable device\n");
    } else if (a[0] == "services") {
        std::printf("SERVICES %s\n", g_poServices != nullptr ? g_poServices->Describe().c_str() : "off");
        std::fflush(stdout);
    } else if (a[0] == "automation") {
        std::printf("AUTOMATION %s\n", g_poServices != nullptr ? g_poServices->DescribeShow().c_str() : "off");
    } else if (a[0] == "transform") {
        std::printf("TRANSFORM %s\n", g_poServices != nullptr ? g_poServices->DescribeTransform().c_str() : "off");
    } else if (a[0] == "redirect" && a.size() == 3) {
        if (g_poServices != nullptr)
            g_poServices->Redirect(std::atoi(a[1].c_str()), std::atoi(a[2].c_str()));
        std::printf(g_poServices != nullptr ? "OK\n" : "ERROR services are off\n");
    } else {
        std::printf("ERROR unknown command %s\n", a[0].c_str());
    }
#else
    std::printf("ERROR unknown command %s\n", a[0].c_str());
#endif
    std::fflush(stdout);
    return true;
}

void Usage()
{
    std::fprintf(stderr,
                 "usage: consolesim [--address A] [--port N] [--group G] [--shm-prefix P] [--set T PT PATH PARAM VALUE]...\n"
                 "                  [--print T PT PATH PARAM]... [--no-console] [--services [--files DIR] [--removable DIR]]\n");
}

}  // namespace

int main(int argc, char** argv)
{
    CConsoleSimulator::Options options;
    std::vector<std::vector<std::string>> startup;
    bool console = true;
#ifdef CONSOLESIM_SERVICES
    bool services = false;
    CSystemInterfaceServices::Options servicesOptions;
#endif
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto need = [&](int n) {
            if (i + n >= argc) {
                Usage();
                std::exit(2);
            }
        };
        if (arg == "--address") {
            need(1);
            options.address = argv[++i];
        } else if (arg == "--group") {
            need(1);
            options.group = argv[++i];
        } else if (arg == "--port") {
            need(1);
            char* end = nullptr;
            long port = std::strtol(argv[++i], &end, 10);
            if (*end || port < 0 || port > 65535) {
                std::fprintf(stderr, "consolesim: bad port %s\n", argv[i]);
                return 2;
            }
            options.port = static_cast<unsigned int>(port);
        } else if (arg == "--shm-prefix") {
            need(1);
            SharedMemoryComms::SetObjectNamePrefix(argv[++i]);
        } else if (arg == "--set") {
            need(5);
            startup.push_back({"set", argv[i + 1], argv[i + 2], argv[i + 3], argv[i + 4], argv[i + 5]});
            i += 5;
        } else if (arg == "--print") {
            need(4);
            startup.push_back({"print", argv[i + 1], argv[i + 2], argv[i + 3], argv[i + 4]});
            i += 4;
        } else if (arg == "--no-console") {
            console = false;
#ifdef CONSOLESIM_SERVICES
        } else if (arg == "--services") {
            services = true;
        } else if (arg == "--files") {
            need(1);
            servicesOptions.filesFolder = argv[++i];
        } else if (arg == "--removable") {
            need(1);
            servicesOptions.removableFolder = argv[++i];
#endif
        } else {
            Usage();
            return 2;
        }
    }

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    CConsoleSimulator sim;
    if (!sim.Start(options))
        return 1;
    for (const auto& c : startup)
        RunCommand(sim, c);
#ifdef CONSOLESIM_SERVICES
    CSystemInterfaceServices oServices;
    if (services) {
        if (servicesOptions.filesFolder.empty()) {
            const char* state = std::getenv("XDG_STATE_HOME");
            const char* home = std::getenv("HOME");
            std::string base = state != nullptr && *state ? state : std::string(home != nullptr ? home : ".") + "/.local/state";
            servicesOptions.filesFolder = base + "/consolesim/files";
        }
        servicesOptions.applyParameter = [&sim](int type, int pt, int path, int param, const std::string& value) {
            std::string error;
            return sim.Set(type, pt, path, param, value, error);
        };
        servicesOptions.readParameter = [&sim](int type, int pt, int path, int param, std::string& value) {
            std::string error;
            return sim.Get(type, pt, path, param, value, error);
        };
        if (!oServices.Start(servicesOptions)) {
            sim.Stop();
            return 1;
        }
        g_poServices = &oServices;
        std::printf("SERVICES 0.0.0.1 files %s\n", servicesOptions.filesFolder.c_str());
    }
#endif
    std::printf("READY port %u\n", sim.BoundPort());
    std::fflush(stdout);

    std::string pending;
    bool running = true;
    while (!g_stop && running) {
        if (!console) {
            pause();
            continue;
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int ready = ::poll(&p, 1, 200);
        if (ready <= 0)
            continue;
        char chunk[4096];
        ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0)
            break;
        pending.append(chunk, static_cast<size_t>(n));
        size_t eol;
        while (running && (eol = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            running = RunCommand(sim, SplitCommand(line));
        }
        if (pending.size() > 65536)
            pending.clear();  // an endless line is not a command
    }
#ifdef CONSOLESIM_SERVICES
    g_poServices = nullptr;
    oServices.Stop();
#endif
    sim.Stop();
    return 0;
}
