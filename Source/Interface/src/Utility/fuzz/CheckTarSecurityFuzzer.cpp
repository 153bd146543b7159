// Fuzz target of the upgrade package check: any bytes as a package on disk are walked and checked
// within the file, and the walk ends.
#include "CheckTarSecurity.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        char name[] = "/tmp/tar-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0)
            ::close(fd);
        return std::string(name);
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CCheckTarSecurity check;
    check.GetTarOffsets(path.c_str());
    check.ProcessHash(path.c_str());
    return 0;
}
