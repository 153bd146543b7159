// The system device table comes from the console: any word and any port can stand in an entry,
// and any effect type or channel count in an effects slot or option-module slot. The input fills
// the 28 entries (word and port, 8 bytes each, as far as it goes), then two bytes choose the shown
// To and From tabs and one the page's eight settings; the rest fills effects slot and option-module
// slot values. Each input runs one frame of the page's wrappers (the page's wrappers live on, so
// every frame re-links what an earlier input linked).
#include <cstdint>
#include <cstring>

#include "BMAContainer.h"
#include "WrapperTestSupport.h"

namespace {

int32_t Take(const uint8_t* data, size_t size, size_t& at)
{
    int32_t value = 0;
    if (at + 4 <= size) {
        std::memcpy(&value, data + at, 4);
        at += 4;
    }
    return value;
}

void SetInt(tagenVirtualPathType pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pathType, path, parameter, value, false, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    m_cbaConsoleData->SetWriteLocally(true);
    static wrappertest::Page* page = new wrappertest::Page;
    size_t at = 0;
    for (int entry = 0; entry < CTextHelpFn::kSystemDeviceEntries; ++entry) {
        SetInt(enVirtualSystemDevicesPathType, entry, 0, Take(data, size, at));
        SetInt(enVirtualSystemDevicesPathType, entry, 1, Take(data, size, at));
    }
    const int to = at < size ? PatchingTabs::ToTabParentID(data[at++] % 10) : -1;
    const int from = at < size ? PatchingTabs::FromTabParentID(data[at++] % 9) : -1;
    const int flags = at < size ? data[at++] : 0xCF;
    for (int slot = 0; slot < 3; ++slot)
        for (int parameter : {0, 2, 3})
            SetInt(enVirtualInternalFX, slot, parameter, Take(data, size, at));
    for (int slot = 0; slot < 2; ++slot)
        for (int parameter = 0; parameter < 3; ++parameter)
            SetInt(enVirtualNB5PathType, slot, parameter, Take(data, size, at));
    page->Frame(to, from, flags & 1, flags & 2, flags & 4, flags & 8, flags & 16, flags & 32, flags & 64, flags & 128);
    CArray<CRoutingElementBase*, CRoutingElementBase*> visible;
    page->wrappers->GetVisibleIDs(to, visible);
    page->wrappers->GetVisibleIDs(from, visible);
    for (int i = 0; i < visible.GetSize(); ++i)
        if (visible[i]->GetSourceCount() > 1 || visible[i]->GetDestinationCount() > 1)
            __builtin_trap();  // a refresh must leave one routing per button
    return 0;
}
