// wrapper_dump [--summary]: builds the patching page's wrappers with the console's default
// capacities, places them as the page does (control ids from 30001) and lists every wrapper: key,
// slot, kind, tab group, side, place and its control ids. --summary prints only the totals.
#include <cstdio>
#include <cstring>
#include <string>
#include <typeinfo>

#include "ResourceIDGenerator.h"
#include "VisualWrapperCollection.h"
#include "Wnd.h"

namespace {

// The wrapper's class, readable: the console's own blocks by their path type and parameters.
std::string KindOf(const CVisualWrapperBase& w)
{
    const char* name = typeid(w).name();
    std::string kind = name;
    if (kind.find("CEffectsWrapper") != std::string::npos)
        return "effects";
    if (kind.find("CNB5Wrapper") != std::string::npos)
        return "option-module";
    if (kind.find("CMonitorOutWrapper") != std::string::npos)
        return "monitor-out";
    if (kind.find("CTemplWrapper") != std::string::npos)
        return "internal";
    return "device";
}

}  // namespace

int main(int argc, char** argv)
{
    const bool summary = argc > 1 && std::strcmp(argv[1], "--summary") == 0;
    CWnd page;
    CResourceIDGenerator generator;
    CVisualWrapperCollection wrappers(&page);
    wrappers.Initialise(&generator);
    wrappers.CreateWrappers();
    generator.Initialise(30000);
    wrappers.CreateResources();

    int total = 0, device = 0, console = 0, first = -1, last = -1;
    int slot = 0, previousKey = -1;
    for (const auto& entry : wrappers.GetWrappers()) {
        const CVisualWrapperBase& w = *entry.second;
        slot = entry.first == previousKey ? slot + 1 : 0;
        previousKey = entry.first;
        const std::string kind = KindOf(w);
        ++total;
        (kind == "device" ? device : console) += 1;
        const int lo = w.GetResourceCount() > 0 ? w.GetID(0) : -1;
        const int hi = w.GetResourceCount() > 0 ? w.GetID(w.GetResourceCount() - 1) : -1;
        if (lo != -1 && (first == -1 || lo < first))
            first = lo;
        if (hi > last)
            last = hi;
        if (!summary)
            std::printf("key %2d slot %2d %-13s tab %3d %s at (%d, %d) ids %d-%d (%d)\n", entry.first, slot, kind.c_str(),
                        w.GetParentID(), w.IsSourceSide() ? "from" : "to  ", w.GetPosition().x, w.GetPosition().y, lo,
                        hi, w.GetResourceCount());
    }
    std::printf("wrappers %d console %d device %d ids %d-%d\n", total, console, device, first, last);
    return 0;
}
