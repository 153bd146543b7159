#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

extern char** environ;

namespace
{
int SystemKill(pid_t pid, int signal) { return ::kill(pid, signal); }
CChildProcess::SignalFn g_pfnSignal = &SystemKill;

struct SpawnSetup
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};
}  // namespace

void CChildProcess::SetSignalFunction(SignalFn fn) { g_pfnSignal = fn ? fn : &SystemKill; }

bool CChildProcess::Launch(const SLaunch& launch, std::string* why)
{
    m_pid = -1;
    m_bReaped = false;
    m_nWaitStatus = 0;

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, 1, launch.outputFile.empty() ? "/dev/null" : launch.outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&setup.actions, 1, 2);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
#endif
    // The child starts with no blocked signal and the default action for the signals the shell
    // handles or ignores itself.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGCHLD, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(launch.program.c_str()));
    for (const std::string& argument : launch.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int result = launch.searchPath
                           ? posix_spawnp(&pid, launch.program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ)
                           : posix_spawn(&pid, launch.program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (result != 0)
    {
        if (why)
            *why = std::strerror(result);
        return false;
    }
    m_pid = pid;
    return true;
}

void CChildProcess::Reap()
{
    if (m_pid <= 0 || m_bReaped)
        return;
    int status = 0;
    const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
    if (done == m_pid)
    {
        m_bReaped = true;
        m_nWaitStatus = status;
    }
    else if (done < 0 && errno == ECHILD)
    {
        // Someone else reaped it: the id is no longer ours to signal.
        m_bReaped = true;
        m_nWaitStatus = -1;
    }
}

bool CChildProcess::IsRunning()
{
    Reap();
    return m_pid > 0 && !m_bReaped;
}

void CChildProcess::Signal(int signal)
{
    // A child that has ended but is not reaped keeps its id, so the check and the signal cannot
    // reach another process.
    Reap();
    if (m_pid > 0 && !m_bReaped)
        g_pfnSignal(m_pid, signal);
}

void CChildProcess::Terminate() { Signal(SIGTERM); }

void CChildProcess::Kill() { Signal(SIGKILL); }

bool CChildProcess::WaitForExit(int milliseconds)
{
    timespec step{0, 5000000};
    for (int waited = 0;; waited += 5)
    {
        Reap();
        if (m_pid <= 0 || m_bReaped)
            return true;
        if (waited >= milliseconds)
            return false;
        nanosleep(&step, nullptr);
    }
}
