// Test support: a unique shared-memory name prefix per test process (objects removed at exit). The
// console simulator run as a separate process is SimulatorProcess.h of Tools/TestSupport.
#pragma once

#include "SharedMemoryComms.h"

#include <unistd.h>

#include <string>

namespace testsupport {

inline std::string UniquePrefix()
{
    static int counter = 0;
    return "peltotest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_";
}

// Every object of the prefix is removed when the scope ends.
struct ShmScope {
    std::string prefix;
    explicit ShmScope(bool install = true) : prefix(UniquePrefix())
    {
        SharedMemoryComms::RemoveAllObjects(prefix);
        if (install)
            SharedMemoryComms::SetObjectNamePrefix(prefix);
    }
    ~ShmScope() { SharedMemoryComms::RemoveAllObjects(prefix); }
};

}  // namespace testsupport
