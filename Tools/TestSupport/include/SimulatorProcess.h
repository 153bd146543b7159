// The console simulator (consolesim) run as a separate process on a free loopback port, with the
// shared-memory prefix of the test, and a parameter store made live against it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "WaitFor.h"

extern char** environ;

namespace testsupport {

class SimulatorProcess {
public:
    bool Start(const std::string& path, const std::string& prefix, std::vector<std::string> extra = {})
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {path, "--address", "127.0.0.1", "--shm-prefix", prefix};
        if (extra.empty())
            extra = {"--port", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int rc = posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
        if (rc != 0) {
            m_pid = -1;
            return false;
        }
        std::string line;
        while (ReadLine(line, 10000)) {
            if (line.rfind("READY port ", 0) == 0) {
                m_port = static_cast<unsigned>(std::atoi(line.c_str() + 11));
                return true;
            }
        }
        return false;
    }

    ~SimulatorProcess() { Stop(); }

    void Stop()
    {
        if (m_pid > 0) {
            Command("quit");
            int status = 0;
            for (int i = 0; i < 100; ++i) {
                if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                    m_pid = -1;
                    break;
                }
                ::usleep(20000);
            }
            if (m_pid > 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                m_pid = -1;
            }
        }
        if (m_in >= 0)
            ::close(m_in);
        if (m_out >= 0)
            ::close(m_out);
        m_in = m_out = -1;
    }

    // Sends one command and returns its answer line ("" on time-out). Lines the simulator prints on
    // its own (reader registrations) are skipped.
    std::string Ask(const std::string& command, int timeoutMs = 10000)
    {
        Command(command);
        std::string line;
        while (ReadLine(line, timeoutMs)) {
            if (line.rfind("consolesim:", 0) == 0)
                continue;
            return line;
        }
        return "";
    }

    void Command(const std::string& command)
    {
        std::string text = command + "\n";
        if (m_in >= 0)
            (void)!::write(m_in, text.data(), text.size());
    }

    bool ReadLine(std::string& line, int timeoutMs)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            size_t eol = m_buffer.find('\n');
            if (eol != std::string::npos) {
                line = m_buffer.substr(0, eol);
                m_buffer.erase(0, eol + 1);
                return true;
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count());
            if (left <= 0 || m_out < 0)
                return false;
            pollfd p{m_out, POLLIN, 0};
            int ready = ::poll(&p, 1, left);
            if (ready < 0 && errno == EINTR)
                continue;  // the test process may take SIGUSR2 from the simulator
            if (ready <= 0)
                return false;
            char chunk[4096];
            ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    unsigned port() const { return m_port; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    unsigned m_port = 0;
    std::string m_buffer;
};



// Makes a console parameter store (CBMAContainer) live against a running simulator: it sends to the
// simulator's loopback port and reads the memory the simulator publishes. Answers the store's
// first update.
template <typename Store>
int ConnectToSimulator(Store& store, const SimulatorProcess& sim)
{
    store.SetInterfaceSelected(true);  // loopback destination
    char address[] = "127.0.0.1";
    store.StartComms(false, address);
    store.ResetRemoteAddresses();
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(sim.port()));
    store.SetWriteLocally(false);
    return store.UpdateZAR();
}

}  // namespace testsupport
