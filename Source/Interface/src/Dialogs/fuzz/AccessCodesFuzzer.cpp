// The access codes settings file: any bytes as a file, read over the defaults, then one check.

#include "AccessCodes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/peltoset-accesscodes-fuzz-" + std::to_string(getpid());
    if (FILE* f = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    CAccessCodes codes;
    codes.Load(path);
    std::remove(path.c_str());
    SAccessCodeHash entry;
    CAccessCodes::ParseEntry(std::string(reinterpret_cast<const char*>(data), size), entry);
    return 0;
}
