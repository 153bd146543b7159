// Routing words come from the console: any 32-bit value can stand in a routing parameter, and any
// word in a system device entry. The input fills the 28 device entries (4 bytes each, as far as it
// goes), then every further 4 bytes are a routing word, named as a source and as a destination in
// every form, and taken apart by the device and socket functions.
#include <cstdint>
#include <cstring>

#include "BMAContainer.h"
#include "RoutingTextHelper.h"
#include "TextHelpFn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    m_cbaConsoleData->SetWriteLocally(true);
    size_t at = 0;
    for (int entry = 0; entry < CTextHelpFn::kSystemDeviceEntries; ++entry) {
        int32_t word = 0;
        if (at + 4 <= size) {
            std::memcpy(&word, data + at, 4);
            at += 4;
        }
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 0, static_cast<int>(word),
                                 false, false);
    }
    CRoutingTextHelper helper;
    for (int words = 0; at + 4 <= size && words < 16; at += 4, ++words) {
        int32_t value;
        std::memcpy(&value, data + at, 4);
        const uGeneralRoutingStruct word = uGeneralRoutingStruct::FromValue(value);
        for (int form = 0; form < 5; ++form) {
            helper.CreateText(true, word, static_cast<CRoutingTextHelper::enRoutingNameType>(form));
            helper.CreateText(false, word, static_cast<CRoutingTextHelper::enRoutingNameType>(form));
        }
        const int entry = static_cast<int8_t>(value & 0xFF);
        CTextHelpFn::VirtualToPhysicalRoute(word.PathType(), word.Channel(), word.Parameter());
        CTextHelpFn::GetCardOfChannel(entry, word.Parameter() - 32);
        CTextHelpFn::GetDeviceHoleType(entry, word.Parameter() - 32);
        CTextHelpFn::GetUserHoleName(entry, word.Parameter() - 32, (value & 0x100) != 0);
        CTextHelpFn::GetUserDeviceName(entry);
        CTextHelpFn::SysdevToDeviceString(static_cast<enAttachedDeviceType>(word.Channel()), word.Parameter());
    }
    return 0;
}
