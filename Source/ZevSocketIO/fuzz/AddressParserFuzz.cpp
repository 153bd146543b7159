// Address texts reach the socket library from the command line and settings: both parsers must
// take any bytes without reading or writing past them.
#include "IPv4/IPAddress.h"
#include "ZevSocketIO/IPString.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* cText = text.c_str();  // stops at the first zero byte, as callers' texts do

    ZevSocketIO::CIPString ip(cText);
    const char* printed = ip.c_str();
    if (std::strlen(printed) > 15)
        __builtin_trap();
    // What CIPString prints always parses back to the same address.
    ZevSocketIO::CIPString again(printed);
    if (!(again == ip))
        __builtin_trap();

    try {
        IPv4::IPAddress address(cText);
        std::string presentation;
        address.GetPresentation(presentation, std::dec);
        if (IPv4::IPAddress(presentation) != address)
            __builtin_trap();
        char buffer[16];
        address.GetPresentation(buffer, sizeof buffer, std::oct);
    } catch (const std::exception&) {
    }
    return 0;
}
