// Assertion actions.
#include "Assertions.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

void AssertFailStdErrBase::ReportWhat(const char* kind, const char* function, const char* file, unsigned line,
                                      const char* expression, const char* message, int)
{
    std::cerr << (kind ? kind : "") << ": " << (expression ? expression : "") << " at: \n\t"
              << (function ? function : "") << ",\n\t" << (file ? file : "") << ":" << line;
    if (message && *message)
        std::cerr << "\n user msg: " << message;
}

void AssertFailStdErrBase::ReportBackTraceLineInfo(const char* object, const char* symbol)
{
    std::cerr << "\n  " << (object ? object : "unexpected null ptr") << ", "
              << (symbol ? symbol : "no information (try -rdynamic)");
    std::cerr.flush();
}

void AssertFailStdErrAbort::DoAction()
{
    std::cerr << "\n stack frame:";
    GetBackTrace(*this, 3);
    std::cerr << "\n";
    std::cerr.flush();
    abort();
}

void AssertDoNothing::DoAction()
{
    std::cerr << "\n stack frame:";
    GetBackTrace(*this, 3);
    std::cerr << "\n";
    std::cerr.flush();
}

void InfoOnFail::DoAction()
{
    std::cerr << "\n";
    std::cerr.flush();
}

void AssertFailStdErrHalt::DoAction()
{
    pid_t pid = getpid();
    if (pid <= 0)
    {
        perror("unable to get pid, aborting");
        abort();
    }
    std::cerr << "Halting process: " << pid << "\n";
    std::cerr.flush();
    kill(pid, SIGSTOP);
}
