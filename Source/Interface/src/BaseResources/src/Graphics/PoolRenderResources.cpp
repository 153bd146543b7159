#include "PoolRenderResources.h"

#include "GlobalResourcePool.h"

DFBImage* CPoolRenderResources::GetImageFromID(int id)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageFromID(id) : nullptr;
}

CRect CPoolRenderResources::GetImageBounds(int id)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageBounds(id) : CRect(0, 0, 0, 0);
}

IDirectFBFont* CPoolRenderResources::GetEQScaleFont()
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetEQScaleFont() : nullptr;
}

IDirectFBFont* CPoolRenderResources::GetMediumPointFont()
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetMediumPointFont() : nullptr;
}

void InstallPoolRenderResources()
{
    static CPoolRenderResources resources;
    SetRenderResourceProvider(&resources);
}
