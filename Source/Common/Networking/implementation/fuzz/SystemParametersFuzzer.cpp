// Fuzz target of the reader of the host parameter files under /proc/sys. The first byte gives the
// most values the caller takes (0 to 16); the rest is the file's text, of which never more values
// come back. Then the input's bytes taken as values are written as the parameters are written and
// must be read back exactly.
#include "CSystemParameters.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Networking::CSystemParameters;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned long maxValues = data[0] % 17u;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (CSystemParameters::ParseValues(text, maxValues).size() > maxValues)
        __builtin_trap();

    std::vector<int> values((size - 1) / sizeof(int) < 16 ? (size - 1) / sizeof(int) : 16);
    if (!values.empty())
        std::memcpy(values.data(), data + 1, values.size() * sizeof(int));
    const std::string written = CSystemParameters::FormatValues(values.data(), values.size());
    if (CSystemParameters::ParseValues(written, 16) != values)
        __builtin_trap();
    return 0;
}
