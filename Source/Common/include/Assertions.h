#pragma once
// Assertion actions: a failed check reports itself with a back trace and then aborts, stops the
// process for a debugger, or carries on, as the chosen action says.
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

class AssertFailStdErrBase
{
public:
    static void ReportWhat(const char* kind, const char* function, const char* file, unsigned line,
                           const char* expression, const char* message, int unused = 0);
    static void ReportBackTraceLineInfo(const char* object, const char* symbol);
};

// Captures up to 20 return addresses and reports, from index skip on, each that the dynamic
// loader can describe: its object file and its symbol, demangled when possible.
template <class Action>
void GetBackTrace(Action& action, int skip)
{
    void* frames[20];
    int count = backtrace(frames, 20);
    for (int i = skip; i < count; ++i)
    {
        Dl_info info;
        if (dladdr(frames[i], &info) == 0)
            continue;
        const char* symbol = info.dli_sname;
        int status = -1;
        char* demangled = symbol ? abi::__cxa_demangle(symbol, nullptr, nullptr, &status) : nullptr;
        action.ReportBackTraceLineInfo(info.dli_fname, (status == 0 && demangled) ? demangled : symbol);
        std::free(demangled);
    }
}

class AssertFailStdErrAbort : public AssertFailStdErrBase
{
public:
    virtual void DoAction();
    virtual ~AssertFailStdErrAbort() = default;
};

class AssertFailStdErrHalt : public AssertFailStdErrBase
{
public:
    virtual void DoAction();
    virtual ~AssertFailStdErrHalt() = default;
};

class InfoOnFail : public AssertFailStdErrBase
{
public:
    virtual void DoAction();
    virtual ~InfoOnFail() = default;
};

class AssertDoNothing : public AssertFailStdErrBase
{
public:
    virtual void DoAction();
    virtual ~AssertDoNothing() = default;
};

// A check: when the expression is false, report it with the chosen action and run the action.
#define OS_ASSERT(Action, expression, message)                                                      \
    do                                                                                              \
    {                                                                                               \
        if (!(expression))                                                                          \
        {                                                                                           \
            Action osAssertAction_;                                                                 \
            osAssertAction_.ReportWhat("Assertion Failed", __PRETTY_FUNCTION__, __FILE__, __LINE__, \
                                       #expression, message);                                       \
            osAssertAction_.DoAction();                                                             \
        }                                                                                           \
    } while (0)
