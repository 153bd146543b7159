#pragma once
// A program the shell starts and stops: spawned with an argument vector (never through a shell),
// its standard input from /dev/null and its standard output and error into a file, none of the
// shell's other descriptors inherited. It is reaped without waiting whenever its state is asked
// for, and once reaped it is never signalled again (its process id may belong to another
// process by then).

#include <sys/types.h>

#include <string>
#include <vector>

class CChildProcess
{
public:
    struct SLaunch
    {
        std::string program;                // a path, or a name looked up on PATH with searchPath
        std::vector<std::string> arguments;  // after the program's own name
        std::string outputFile;             // created or emptied; standard output and error
        bool searchPath = false;
    };

    CChildProcess() = default;
    // Leaves a running child alone.
    ~CChildProcess() = default;
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Starts the program; false (with the reason) when it could not be started.
    bool Launch(const SLaunch& launch, std::string* why = nullptr);
    // Started and not yet reaped. Reaps an ended child without waiting.
    bool IsRunning();
    // Sends SIGTERM / SIGKILL unless the child has been reaped.
    void Terminate();
    void Kill();
    // Waits at most this long for the child to end (and reaps it); true when it has ended.
    bool WaitForExit(int milliseconds);

    pid_t Pid() const { return m_pid; }
    bool Started() const { return m_pid > 0; }
    bool Reaped() const { return m_bReaped; }
    // The wait status of a reaped child (-1 when another part of the process reaped it).
    int WaitStatus() const { return m_nWaitStatus; }

    // Test seam: how signals are sent (null restores kill).
    typedef int (*SignalFn)(pid_t pid, int signal);
    static void SetSignalFunction(SignalFn fn);

private:
    void Reap();
    void Signal(int signal);

    pid_t m_pid = -1;
    bool m_bReaped = false;
    int m_nWaitStatus = 0;
};
