// One option-module slot on the patching page: the picture of the fitted module, the slot's name and
// 64 routing buttons, of which as many are available as the module has outputs (From tab) or inputs
// (To tab).
#pragma once

#include "VisualWrapperBase.h"

class CNB5Wrapper : public CVisualWrapperBase
{
public:
    CNB5Wrapper(CWnd* owner, CResourceIDGenerator* generator);

    void ShowAll(bool) override {}
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;
    void CreateResources(int x, int y, int parentId, bool sourceSide) override;
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;

    // The picture of a module kind (1 USB, 2 Dante, 3 AES50, 4 MADI); the empty slot otherwise.
    static int ImageOfModule(int kind);
};
