// The generic layout table of the resource pool. Start-up runs it after the detail-screen and
// overview tables and before the dialog table; it adds no record.

#include "GlobalResourcePool.h"

void CGlobalResourcePool::InitialiseDynamicResources()
{
    CGlobalResourceList* list = GetGlobalResourceList();
    (void)list;
}
