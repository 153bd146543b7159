// The layout tables that start-up runs into the global list of control layout records, in their
// fixed order: the order fixes the order of the records in the list, and so the order in which
// each window creates its controls. A table's subsystem puts its builder in its slot.

#include "AuxReturnDetailLayout.h"
#include "DialogLayoutTable.h"
#include "GlobalResourcePool.h"
#include "InputChannelDetailLayout.h"
#include "MastersDetailLayout.h"
#include "MatrixDetailLayout.h"
#include "OutputOverviewLayout.h"
#include "SubMixDetailLayout.h"

namespace {

// The pool's generic table, which adds nothing.
void InitialiseDynamicResources(CGlobalResourceList&)
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool()) {
        pool->InitialiseDynamicResources();
    }
}

}  // namespace

const SLayoutTable g_aStartupLayoutTables[] = {
    {"InitialiseDynamicResourcesLNZSubMixDetail", &AppendSubMixDetailLayoutTable},
    {"InitialiseDynamicResourcesLNZAuxReturnDetail", &AppendAuxReturnDetailLayoutTable},
    {"InitialiseDynamicResourcesLNZMatrixDetail", &AppendMatrixDetailLayoutTable},
    {"InitialiseDynamicResourcesLNZMastersDetail", &AppendMastersDetailLayoutTable},
    {"InitialiseDynamicResourcesLNZInputChannelDetail", &AppendInputChannelDetailLayoutTable},
    {"InitialiseDynamicResourcesLNZOutputOverview", &AppendOutputOverviewLayoutTable},
    {"InitialiseDynamicResources", &InitialiseDynamicResources},
    {"InitialiseDynamicResourcesDialogs", &AppendDialogLayoutTable},
};

const int g_nStartupLayoutTableCount = static_cast<int>(sizeof g_aStartupLayoutTables / sizeof g_aStartupLayoutTables[0]);
