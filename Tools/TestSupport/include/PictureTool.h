// What every headless picture program (controls_showcase, dialog_shots, ...) does the same way: its
// command line (the positional arguments with the output path, --help, nothing else), and its shared
// parameter memory, which lives under a name of its own and is removed when the program ends, so
// that a run leaves nothing in /dev/shm.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SharedMemoryComms.h"

namespace testsupport {

// Reads the command line: "--help" or "-h" prints the usage on standard output and answers 0; an
// option it does not know, or fewer or more positional arguments than allowed, prints the usage
// on standard error and answers 2. Otherwise it fills `positional` and answers -1 (go on).
inline int PictureToolArguments(int argc, char** argv, const char* usage, size_t minPositional, size_t maxPositional,
                                std::vector<std::string>& positional)
{
    positional.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::printf("%s\n", usage);
            return 0;
        }
        if (argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n%s\n", argument.c_str(), usage);
            return 2;
        }
        positional.push_back(argument);
    }
    if (positional.size() < minPositional || positional.size() > maxPositional) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    return -1;
}

// Before any static object of the program runs (the parameter store names its shared memory objects
// when it is made, before main), a program that includes this header gets a prefix of its own in
// PELTOSET_SHM_PREFIX when none is given: its name and process id.
__attribute__((constructor(101))) static void PictureToolSharedMemoryPrefix()
{
    const char* given = std::getenv("PELTOSET_SHM_PREFIX");
    if (given != nullptr && *given != '\0')
        return;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string name = "peltoset_tool";
    if (n > 0) {
        self[n] = '\0';
        const char* slash = std::strrchr(self, '/');
        name = slash != nullptr ? slash + 1 : self;
    }
    setenv("PELTOSET_SHM_PREFIX", (name + "_" + std::to_string(getpid()) + "_").c_str(), 1);
}

// For the life of main: every shared memory object under the program's prefix is removed at the end.
class CPrivateSharedMemory {
public:
    CPrivateSharedMemory()
    {
        const char* given = std::getenv("PELTOSET_SHM_PREFIX");
        m_prefix = given != nullptr ? given : "";
    }
    ~CPrivateSharedMemory()
    {
        if (!m_prefix.empty())
            SharedMemoryComms::RemoveAllObjects(m_prefix);
    }
    CPrivateSharedMemory(const CPrivateSharedMemory&) = delete;
    CPrivateSharedMemory& operator=(const CPrivateSharedMemory&) = delete;

private:
    std::string m_prefix;
};

}  // namespace testsupport
