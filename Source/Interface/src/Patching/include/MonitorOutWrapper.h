// One output of the console's monitor section as a routing source: a single routing button whose
// source word carries the output number N (0 A left, 1 A right, 2 B left, 3 B right, 4 external
// talk, 5 centre, 6 LFE) as its parameter. Shown and hidden only with its tab group.
#pragma once

#include "VisualWrapperBase.h"

template <int N>
class CMonitorOutWrapper : public CVisualWrapperBase
{
public:
    CMonitorOutWrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
    {
        ResetLayoutState();
        m_nDestinationPathType = 6;
        m_nSpare3 = -1;
    }

    void ShowAll(bool) override {}
    void ConfigureWrapper(uAES50Device, int, int, int) override {}

    void CreateResources(int x, int y, int parentId, bool sourceSide) override
    {
        StorePlacement(x, y, parentId, sourceSide);
        if (sourceSide)
            AddButtonArray(parentId, x, y, 21, 21, 1, 1, 0, 6604, 6603, 6605, false);
        else
            AddButtonArray(parentId, x, y, 21, 21, 1, 1, 0, 6660, 6659, 6661, false);
    }

    // Elements are made once; a later link changes nothing. A button on the destination side gets
    // no element (nothing looks one up there).
    void CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate) override
    {
        if (!bCreate)
            return;
        m_nDeviceID = nDeviceID;
        m_nDestinationPath = nEntry;
        for (int b = 0; b < m_anControlIDs.GetSize(); ++b) {
            const int id = m_anControlIDs[b];
            CRoutingElementBase* element = NewElement(id);
            if (!m_bSourceSide) {
                delete element;
                continue;
            }
            element->AddSource(uGeneralRoutingStruct::Source(m_nDestinationPathType, 8 * nDeviceID + b, N, m_bTap));
            FileElement(id, element, 0);
        }
    }
};
