// Serves the drawing layer's images and fonts by id from the resource pool.
#pragma once

#include "RenderGlobals.h"

class CPoolRenderResources : public IRenderResourceProvider
{
public:
    DFBImage* GetImageFromID(int id) override;
    CRect GetImageBounds(int id) override;
    IDirectFBFont* GetEQScaleFont() override;
    IDirectFBFont* GetMediumPointFont() override;
};

// Makes the global resource pool the drawing layer's source of images and
// fonts; start-up calls it once the pool exists. Safe to call more than once.
void InstallPoolRenderResources();
