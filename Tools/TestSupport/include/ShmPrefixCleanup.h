// For test programs that run in one process with the global parameter store: the shared-memory
// objects under the prefix named in PELTOSET_SHM_PREFIX are removed when the program's tests end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "SharedMemoryComms.h"

namespace testsupport {

class CShmPrefixCleanup : public testing::Environment {
public:
    void TearDown() override
    {
        const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
        if (prefix != nullptr && *prefix != '\0')
            SharedMemoryComms::RemoveAllObjects(prefix);
    }
};

// Registers the clean-up once for the program (use at namespace scope in one file of it).
inline const testing::Environment* RegisterShmPrefixCleanup()
{
    return testing::AddGlobalTestEnvironment(new CShmPrefixCleanup);
}

}  // namespace testsupport
