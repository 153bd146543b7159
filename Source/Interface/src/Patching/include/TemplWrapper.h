// Blocks of the console's own signal points: a row of 1, 3 or 8 routing buttons for consecutive
// channels of one path type at one signal point (direct outs, bus outs, insert sends and returns,
// direct ins, tape returns, side-chain and key inputs, monitor section inputs), optionally with a
// colour chip above each button. Only the channels that the console's current capacities provide
// are shown.
#pragma once

#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "ResourceIDGenerator.h"
#include "VisualWrapperBase.h"
#include "Wnd.h"

class CGenericInternalWrapper : public CVisualWrapperBase
{
public:
    CGenericInternalWrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
    {
        ResetLayoutState();
    }

    // Hiding every device wrapper at the start of a frame leaves these blocks as they are.
    void ShowAll(bool) override {}

    // nFourth non-zero hides the block; zero shows each control whose channel is below the current
    // capacity of its path type (masters and the monitor section compare with the inputs).
    void ConfigureWrapper(uAES50Device, int, int, int nFourth) override
    {
        const CGlobalData& data = CGlobalDataSingleton::Instance();
        for (CElementMap& group : m_aGroups)
            for (auto& entry : group) {
                CRoutingElementBase* element = entry.second;
                if (element == nullptr || element->GetElementPointer() == nullptr)
                    continue;
                int limit;
                switch (element->GetInternalSignalPathType()) {
                case 5: limit = data.GetSystemRuntimeMatrix(); break;
                case 3: limit = data.GetSystemRuntimeAuxSends(); break;
                case 2: limit = data.GetSystemRuntimeAuxReturns(); break;
                default: limit = data.GetSystemRuntimeInputs(); break;
                }
                element->GetElementPointer()->SetVisible(nFourth == 0 && element->GetInternalSignalPath() < limit);
            }
    }

    // One plain row of eight direct-in buttons on the destination side.
    void CreateResources(int x, int y, int parentId, bool sourceSide) override
    {
        StorePlacement(x, y, parentId, sourceSide);
        if (!sourceSide)
            AddButtonArray(parentId, x, y, 19, 19, 1, 8, 0, 6591, 6590, 6592, false);
    }

    void CreateRoutingLink(uAES50Device const&, int nDeviceID, int, bool bCreate) override
    {
        if (!bCreate)
            return;
        m_nDeviceID = nDeviceID;
        m_nDestinationPath = nDeviceID;
        for (int i = 0; i < m_anControlIDs.GetSize(); ++i) {
            const int id = m_anControlIDs[i];
            const int channel = nDeviceID * 8 + i;
            CRoutingElementBase* element = NewElement(id);
            element->AddSource(uGeneralRoutingStruct::Source(m_nDestinationPathType, channel, 0, m_bTap));
            if (!m_bSourceSide)
                element->AddDestination(m_nDestinationPathType, channel, m_nFirstDestinationParameter);
            FileElement(id, element, 0);
        }
    }

protected:
    // Links one button: the channel's source word and, on the destination side, its destination.
    void LinkButton(CRoutingElementBase* element, int channel)
    {
        const uGeneralRoutingStruct word = uGeneralRoutingStruct::Source(m_nDestinationPathType, channel, 0, m_bTap);
        element->SetInternalSignalPath(channel);
        element->SetInternalSignalPathType(m_nDestinationPathType);
        element->AddSource(word);
        if (!m_bSourceSide)
            element->AddDestination(m_nDestinationPathType, channel, m_nFirstDestinationParameter);
    }
};

template <int PathType, int DestParameter, int SpareA, int SpareB, int ColourParameter, bool InsertTap,
          int ButtonCount, int UpImage, int DownImage, int HighlightImage, bool ColourChips>
class CTemplWrapper : public CGenericInternalWrapper
{
public:
    CTemplWrapper(CWnd* owner, CResourceIDGenerator* generator) : CGenericInternalWrapper(owner, generator)
    {
        m_nDestinationPathType = PathType;
        m_nFirstDestinationParameter = DestParameter;
        m_nSpare1 = SpareA;
        m_nSpare2 = SpareB;
        m_nSpare3 = -1;
        m_nColourParameter = ColourParameter;
        m_bTap = InsertTap;
    }

    // Chip shape: one colour chip 13 points above each button (all chips first), then the buttons.
    void CreateResources(int x, int y, int parentId, bool sourceSide) override
    {
        StorePlacement(x, y, parentId, sourceSide);
        if (ColourChips)
            for (int d = 0; d < ButtonCount; ++d) {
                CGlobalResourceDescriptor record;
                record.SetParentID(parentId);
                record.SetResourceID(m_pGenerator->GetNextID());
                record.SetResourceType(kColourChipType);
                record.SetTopLeft(CPoint(x + 19 * d, y - 13));
                record.SetFlags(0);
                record.SetPath(m_nDestinationPath);
                record.SetPathType(PathType);
                record.SetParameter(ColourParameter);
                for (int image = 6721; image <= 6736; ++image)
                    record.AddImageToList(image);
                GetGlobalResourceList()->push_back(record);
                AddAutoUpdate(m_pGenerator->GetLastID());
                m_anControlIDs.Add(m_pGenerator->GetLastID());
            }
        AddButtonArray(parentId, x, y, 19, 19, 1, ButtonCount, 0, UpImage, DownImage, HighlightImage, false);
    }

    void CreateRoutingLink(uAES50Device const&, int nDeviceID, int, bool bCreate) override
    {
        m_nDeviceID = nDeviceID;
        m_nDestinationPath = nDeviceID;
        const int chips = ColourChips ? ButtonCount : 0;
        for (int n = 0; n < m_anControlIDs.GetSize(); ++n) {
            const int id = m_anControlIDs[n];
            if (n < chips) {
                if (!bCreate)
                    continue;
                CRoutingElementBase* chip = new CRoutingElementBase;
                CWnd* window = ControlWindow(id);
                if (window != nullptr)
                    window->forwardshimSetPath(nDeviceID * 8 + n);
                chip->SetElementPointer(window);
                chip->SetInternalSignalPath(nDeviceID * 8);
                chip->SetInternalSignalPathType(PathType);
                chip->SetGUIID(id);
                FileElement(id, chip, 0);
                continue;
            }
            CRoutingElementBase* element = bCreate ? NewElement(id) : SearchID(id);
            if (element == nullptr)
                continue;
            if (!bCreate)
                element->RemoveAllRouting();
            LinkButton(element, nDeviceID * 8 + (n - chips));
            if (bCreate)
                FileElement(id, element, 0);
        }
    }
};
