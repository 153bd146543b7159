// Module n (0 A, 1 B, 2 C, 3 D) of an SB81 modular stage box: one system device entry per module,
// the box's sockets addressed as path type 35 with module n's parameters 24n + 8s + c on the From
// side. Plain rows follow input cards (From) or output cards (To), paired rows the in/out cards;
// module C has two card slots.
#pragma once

#include "DeviceWrappers.h"

template <int n>
class CSB81Wrapper : public CDeviceWrapper
{
public:
    CSB81Wrapper(CWnd* owner, CResourceIDGenerator* generator) : CDeviceWrapper(owner, generator) {}

    void CreateResources(int x, int y, int parentId, bool sourceSide) override
    {
        StorePlacement(x, y, parentId, sourceSide);
        AddDeviceHeader(parentId, x, y, n == 1 ? 6643 : n == 2 ? 6644 : 6642);
        if (sourceSide)
            AddInterleaved(parentId, x, y);
        else
            AddPlainThenPaired(parentId, x, y);
    }

    // Card slot s (0-2), column c and group of button b.
    static void SlotOf(bool sourceSide, int b, int& s, int& c, int& group)
    {
        if (sourceSide) {
            s = b / 16;
            const int j = b % 16;
            c = j < 8 ? j : j - 8;
            group = j < 8 ? s + 1 : s + 4;
        } else if (b < 24) {
            s = b / 8;
            c = b % 8;
            group = s + 1;
        } else {
            s = (b - 24) / 8;
            c = (b - 24) % 8;
            group = s + 4;
        }
    }

    void CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate) override
    {
        m_nDeviceID = nDeviceID;
        m_nDestinationPath = nEntry;
        for (int a = 0; a < m_anControlIDs.GetSize(); ++a) {
            if (a < 4) {
                LinkDeviceHeader(a, bCreate, enVirtualSB81CPU, n);
                continue;
            }
            int s, c, group;
            SlotOf(m_bSourceSide, a - 4, s, c, group);
            const int channel = 8 * s + c;
            // The To side's words carry the module's channel without the module's offset.
            CRoutingElementBase* element =
                LinkDeviceButton(m_anControlIDs[a], bCreate, enVirtualSB81CPU,
                                 m_bSourceSide ? 24 * n + channel : channel, m_bSourceSide ? -1 : 2 + channel, group);
            SetSocketImages(element, enVirtualSB81CPU, 24 * n + channel, channel);
        }
    }

    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int) override
    {
        const bool on = IsOnShownTab(nToParentID, nFromParentID);
        ShowByCardType(0, on && device.nDeviceType() != 0, -1);
        for (int s = 1; s <= 3; ++s)
            ShowByCardType(s, on && CardOf(device, s) == (m_bSourceSide ? 2 : 3), -1);
        for (int s = 1; s <= 3; ++s)
            ShowByCardType(s + 3, on && IsOneOf(CardOf(device, s), {4, 5, 6}), -1);
        if (n == 2) {
            ShowByCardType(3, false, -1);
            ShowByCardType(6, false, -1);
        }
    }

    void SpecialOnPaint(CDC* dc) override { PaintUnitNumber(dc); }

    int m_nModule = n;
};
