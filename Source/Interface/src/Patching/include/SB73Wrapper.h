// Unit N (0, 1 or 2) of an SB73-family stage box (SB73, SB74, SB72): one system device entry per
// unit, the box's sockets addressed as path type 42 with unit N's parameters 24N to 24N + 23 on the
// From side. Plain rows follow input cards (From) or output cards (To); the paired rows are made and
// linked but never shown.
#pragma once

#include "DeviceWrappers.h"
#include "TextAndPictureControls.h"

template <int N>
class CSB73Wrapper : public CDeviceWrapper
{
public:
    CSB73Wrapper(CWnd* owner, CResourceIDGenerator* generator) : CDeviceWrapper(owner, generator) {}

    void CreateResources(int x, int y, int parentId, bool sourceSide) override
    {
        StorePlacement(x, y, parentId, sourceSide);
        AddDeviceHeader(parentId, x, y, N == 1 ? 6630 : sourceSide ? 6629 : 6631);
        AddPlainThenPaired(parentId, x, y);
    }

    void CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate) override
    {
        m_nDeviceID = nDeviceID;
        m_nDestinationPath = nEntry;
        for (int a = 0; a < m_anControlIDs.GetSize(); ++a) {
            if (a == 0)
                if (auto* picture = dynamic_cast<CBitmapDisplayControl*>(ControlWindow(m_anControlIDs[a]))) {
                    const int entry = CTextHelpFn::VirtualToPhysicalRoute(enVirtualSB73CPU, nDeviceID, 24 * N + 1);
                    const int image = ModelPicture(CTextHelpFn::GetExpectedDeviceType(entry));
                    if (image != -1)
                        picture->m_nImageID = image;
                }
            if (a < 4) {
                LinkDeviceHeader(a, bCreate, enVirtualSB73CPU, N);
                continue;
            }
            const int k = a - 4;
            const int channel = k < 24 ? k : k - 24;
            // The To side's words carry the unit's channel without the unit's offset.
            const int p = m_bSourceSide ? 24 * N + channel : channel;
            LinkDeviceButton(m_anControlIDs[a], bCreate, enVirtualSB73CPU, p, m_bSourceSide ? -1 : 2 + channel,
                             1 + k / 8);
        }
    }

    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int) override
    {
        const bool on = IsOnShownTab(nToParentID, nFromParentID);
        ShowByCardType(0, on && device.nDeviceType() != 0, -1);
        for (int s = 1; s <= 3; ++s) {
            const int t = CardOf(device, s);
            ShowByCardType(s, on && (m_bSourceSide ? IsOneOf(t, {2, 7, 8}) : IsOneOf(t, {3, 7})), -1);
        }
    }

    void SpecialOnPaint(CDC* dc) override { PaintUnitNumber(dc); }

    // The model picture of a unit's device kind; -1 keeps the picture.
    static int ModelPicture(int kind)
    {
        switch (kind) {
        case 19: case 21: return 6629;
        case 20: return 6630;
        case 23: case 24: case 25: return 6632;
        case 26: case 27: case 28: return 6635;
        default: return -1;
        }
    }

    int m_nUnit = N;
};
