#include "CControlAreaGroup.h"

#include <cstring>

namespace StorageUtilities
{
    using PortableTypes::CData;
    using PortableTypes::CPointer;
    typedef PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> TAreaKey;

    CControlAreaGroup::CControlAreaGroup() : m_ulID(0UL), m_oName(), m_oInclusionMap()
    {
        RegisterAttributes();
    }

    CControlAreaGroup::CControlAreaGroup(CControlAreaGroup const& roRHS)
        : PortableTypes::CAggregate(roRHS), m_ulID(roRHS.m_ulID), m_oName(roRHS.m_oName), m_oInclusionMap()
    {
        RegisterAttributes();
        CopyInclusions(roRHS);
    }

    CControlAreaGroup& CControlAreaGroup::operator=(CControlAreaGroup const& roRHS)
    {
        if (this != &roRHS)
        {
            m_ulID = roRHS.m_ulID;
            m_oName = roRHS.m_oName;
            ClearInclusions();
            CopyInclusions(roRHS);
        }
        return *this;
    }

    CControlAreaGroup::~CControlAreaGroup()
    {
        ClearInclusions();
    }

    void CControlAreaGroup::RegisterAttributes()
    {
        RegisterAttribute(m_ulID);
        RegisterAttribute(m_oName);
        RegisterAttribute(m_oInclusionMap);
    }

    void CControlAreaGroup::ClearInclusions()
    {
        for (auto& roEntry : m_oInclusionMap)
        {
            delete roEntry.second.Get();
            roEntry.second.Set(nullptr);
        }
        m_oInclusionMap.clear();
    }

    void CControlAreaGroup::CopyInclusions(CControlAreaGroup const& roRHS)
    {
        for (auto const& roEntry : roRHS.m_oInclusionMap)
        {
            CData* poCopy = roEntry.second.IsNull() ? nullptr : new CData(*roEntry.second);
            m_oInclusionMap[roEntry.first] = CPointer<CData>(poCopy);
        }
    }

    bool CControlAreaGroup::SetInclusion(EControlArea eArea, unsigned short usChannel, bool bIncluded)
    {
        if (static_cast<unsigned short>(eArea) > ECONTROL_AREA_VCA_GROUPS || usChannel == 0)
            return false;
        unsigned long const ulByte = (usChannel - 1U) / 8U;
        unsigned char const ucBit = static_cast<unsigned char>(1U << ((usChannel - 1U) % 8U));
        CPointer<CData>& roSlot = m_oInclusionMap[TAreaKey(static_cast<unsigned short>(eArea))];
        CData const* poOld = roSlot.Get();
        unsigned long const ulOldBytes = poOld == nullptr ? 0UL : poOld->GetNumberOfBytes();
        if (ulByte >= ulOldBytes)
        {
            // Grow the block, keeping the bits already set.
            unsigned long const ulNewBytes = ulByte + 1UL;
            unsigned char* pucBytes = new unsigned char[ulNewBytes];
            std::memset(pucBytes, 0, ulNewBytes);
            if (poOld != nullptr && ulOldBytes > 0)
                std::memcpy(pucBytes, poOld->GetData(), ulOldBytes);
            PortableTypes::CDataPointer oPointer(pucBytes, ulNewBytes, true);
            CData* poNew = new CData(oPointer);
            delete poOld;
            roSlot = CPointer<CData>(poNew);
        }
        unsigned char* pucBytes = roSlot->GetData();
        if (bIncluded)
            pucBytes[ulByte] = static_cast<unsigned char>(pucBytes[ulByte] | ucBit);
        else
            pucBytes[ulByte] = static_cast<unsigned char>(pucBytes[ulByte] & ~ucBit);
        return true;
    }

    bool CControlAreaGroup::GetInclusion(EControlArea eArea, unsigned short usChannel) const
    {
        if (usChannel == 0)
            return false;
        auto oFound = m_oInclusionMap.find(TAreaKey(static_cast<unsigned short>(eArea)));
        if (oFound == m_oInclusionMap.end() || oFound->second.IsNull())
            return false;
        unsigned long const ulByte = (usChannel - 1U) / 8U;
        if (ulByte >= oFound->second->GetNumberOfBytes())
            return false;
        return (oFound->second->GetData()[ulByte] & (1U << ((usChannel - 1U) % 8U))) != 0;
    }
}
