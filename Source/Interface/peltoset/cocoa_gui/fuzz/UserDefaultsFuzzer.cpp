// The user defaults file from any bytes: parsed with bounds, every kept key answerable.
#include "UserDefaults.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CUserDefaults defaults;
    defaults.Parse(reinterpret_cast<const char*>(data), size);
    defaults.BoolForKey("DualInstance");
    if (const std::string* value = defaults.StringForKey("DualInstance"))
        if (value->size() > CUserDefaults::kMaxValueLength)
            __builtin_trap();
    return 0;
}
