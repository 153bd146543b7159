// The layout tables that start-up runs into the global list of control layout records, in their
// fixed order: the order fixes the order of the records in the list, and so the order in which
// each window creates its controls. A table's subsystem puts its builder in its slot.

#include "GlobalResourcePool.h"

namespace {

// Adds nothing: it only fetches the global list.
void InitialiseDynamicResources(CGlobalResourceList& list)
{
    (void)list;
}

}  // namespace

const SLayoutTable g_aStartupLayoutTables[] = {
    {"InitialiseDynamicResourcesLNZSubMixDetail", nullptr},
    {"InitialiseDynamicResourcesLNZAuxReturnDetail", nullptr},
    {"InitialiseDynamicResourcesLNZMatrixDetail", nullptr},
    {"InitialiseDynamicResourcesLNZMastersDetail", nullptr},
    {"InitialiseDynamicResourcesLNZInputChannelDetail", nullptr},
    {"InitialiseDynamicResourcesLNZOutputOverview", nullptr},
    {"InitialiseDynamicResources", &InitialiseDynamicResources},
    {"InitialiseDynamicResourcesDialogs", nullptr},
};

const int g_nStartupLayoutTableCount = static_cast<int>(sizeof g_aStartupLayoutTables / sizeof g_aStartupLayoutTables[0]);
