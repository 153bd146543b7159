// One slot of the effects rack on the patching page: the row picture of the loaded effect, the slot's
// name and eight routing buttons, of which as many are available as the effect has inputs (To tab)
// or outputs (From tab). Slots 1-16 show on page 1, the rest on page 2.
#pragma once

#include "VisualWrapperBase.h"

class CEffectsWrapper : public CVisualWrapperBase
{
public:
    CEffectsWrapper(CWnd* owner, CResourceIDGenerator* generator);

    void ShowAll(bool) override {}
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;
    void CreateResources(int x, int y, int parentId, bool sourceSide) override;
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;

    // The row picture of an effect type; the blank row for a type without one.
    static int RowImageOfEffect(int effectType);
};
