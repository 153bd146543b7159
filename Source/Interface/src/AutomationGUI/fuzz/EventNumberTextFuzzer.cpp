// Typed text of the editors' number boxes: any bytes read as a whole number and as a decimal stay
// within their saturated ranges and are never NaN or infinite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "EventNumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char const* const text = reinterpret_cast<char const*>(data);
    (void)EventNumberText::ParseInteger(text, size);
    double const value = EventNumberText::ParseDecimal(text, size);
    if (!std::isfinite(value) || value > 1e15 || value < -1e15)
        std::abort();
    return 0;
}
