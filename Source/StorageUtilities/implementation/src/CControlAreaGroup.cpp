#include "CControlAreaGroup.h"

#include <algorithm>
#include <cstring>

namespace StorageUtilities
{
    using PortableTypes::CData;
    using PortableTypes::CPointer;
    typedef PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> TAreaKey;

    namespace
    {
        unsigned long FieldBytes(CPointer<CData> const& roField)
        {
            return roField.IsNull() ? 0UL : roField->GetNumberOfBytes();
        }

        unsigned char FieldByte(CPointer<CData> const& roField, unsigned long ulByte)
        {
            return roField.IsNull() || ulByte >= roField->GetNumberOfBytes() ? 0 : roField->GetData()[ulByte];
        }

        CData* NewField(unsigned long ulBytes)
        {
            unsigned char* pucBytes = new unsigned char[ulBytes]();
            PortableTypes::CDataPointer oPointer(pucBytes, ulBytes, true);
            return new CData(oPointer);
        }
    }

    CControlAreaGroup::CControlAreaGroup() : m_ulID(0UL), m_oName(), m_oInclusionMap()
    {
        RegisterAttributes();
    }

    CControlAreaGroup::CControlAreaGroup(std::string const& roName) : m_ulID(0UL), m_oName(roName), m_oInclusionMap()
    {
        RegisterAttributes();
    }

    CControlAreaGroup::CControlAreaGroup(CControlAreaGroup const& roRHS)
        : PortableTypes::CAggregate(roRHS), m_ulID(roRHS.m_ulID), m_oName(roRHS.m_oName), m_oInclusionMap()
    {
        RegisterAttributes();
        CopyControlAreaGroups(roRHS.m_oInclusionMap);
    }

    CControlAreaGroup& CControlAreaGroup::operator=(CControlAreaGroup const& roRHS)
    {
        if (this != &roRHS)
        {
            m_ulID = roRHS.m_ulID;
            m_oName = roRHS.m_oName;
            ClearAllInclusions();
            CopyControlAreaGroups(roRHS.m_oInclusionMap);
        }
        return *this;
    }

    CControlAreaGroup::~CControlAreaGroup()
    {
        ClearAllInclusions();
    }

    void CControlAreaGroup::RegisterAttributes()
    {
        RegisterAttribute(m_ulID);
        RegisterAttribute(m_oName);
        RegisterAttribute(m_oInclusionMap);
    }

    void CControlAreaGroup::CopyControlAreaGroups(TInclusionMap const& roInclusions)
    {
        for (auto const& roEntry : roInclusions)
        {
            CData* poCopy = roEntry.second.IsNull() ? nullptr : new CData(*roEntry.second);
            if (!m_oInclusionMap.insert(std::make_pair(roEntry.first, CPointer<CData>(poCopy))).second)
                delete poCopy;
        }
    }

    void CControlAreaGroup::ClearAreaInclusion(EControlArea eArea)
    {
        auto itFound = m_oInclusionMap.find(TAreaKey(static_cast<unsigned short>(eArea)));
        if (itFound == m_oInclusionMap.end())
            return;
        delete itFound->second.Get();
        m_oInclusionMap.erase(itFound);
    }

    void CControlAreaGroup::ClearAllInclusions()
    {
        for (auto& roEntry : m_oInclusionMap)
        {
            delete roEntry.second.Get();
            roEntry.second.Set(nullptr);
        }
        m_oInclusionMap.clear();
    }

    bool CControlAreaGroup::SetInclusion(EControlArea eArea, unsigned short usMember, bool bInclude)
    {
        if (static_cast<unsigned short>(eArea) > ECONTROL_AREA_VCA_GROUPS || usMember == 0)
            return false;
        unsigned long const ulByte = (usMember - 1U) / 8U;
        unsigned char const ucMask = static_cast<unsigned char>(1U << ((usMember - 1U) % 8U));
        TAreaKey const oKey(static_cast<unsigned short>(eArea));
        auto itArea = m_oInclusionMap.find(oKey);
        if (itArea == m_oInclusionMap.end())
            itArea = m_oInclusionMap.insert(std::make_pair(oKey, CPointer<CData>(NewField(ulByte + 1)))).first;
        else if (FieldBytes(itArea->second) <= ulByte)
        {
            // Grow the field, keeping the bits already set.
            CData* poGrown = NewField(ulByte + 1);
            if (FieldBytes(itArea->second) > 0)
                std::memcpy(poGrown->GetData(), itArea->second->GetData(), FieldBytes(itArea->second));
            delete itArea->second.Get();
            itArea->second = CPointer<CData>(poGrown);
        }
        unsigned char* pucBytes = itArea->second->GetData();
        pucBytes[ulByte] = static_cast<unsigned char>((pucBytes[ulByte] & ~ucMask) | (bInclude ? ucMask : 0));
        if (BitfieldEmpty(*itArea->second))
        {
            delete itArea->second.Get();
            m_oInclusionMap.erase(itArea);
        }
        return true;
    }

    bool CControlAreaGroup::GetInclusion(EControlArea eArea, unsigned short usMember) const
    {
        if (usMember == 0)
            return false;
        auto itArea = m_oInclusionMap.find(TAreaKey(static_cast<unsigned short>(eArea)));
        if (itArea == m_oInclusionMap.end())
            return false;
        unsigned long const ulByte = (usMember - 1U) / 8U;
        return (FieldByte(itArea->second, ulByte) & (1U << ((usMember - 1U) % 8U))) != 0;
    }

    bool CControlAreaGroup::IsAreaIncluded(EControlArea eArea) const
    {
        return m_oInclusionMap.find(TAreaKey(static_cast<unsigned short>(eArea))) != m_oInclusionMap.end();
    }

    bool CControlAreaGroup::Overlaps(CControlAreaGroup const& roOther) const
    {
        for (auto const& roEntry : m_oInclusionMap)
        {
            auto itOther = roOther.m_oInclusionMap.find(roEntry.first);
            if (itOther == roOther.m_oInclusionMap.end())
                continue;
            unsigned long const ulBytes = std::min(FieldBytes(roEntry.second), FieldBytes(itOther->second));
            for (unsigned long ulByte = 0; ulByte < ulBytes; ++ulByte)
                if ((FieldByte(roEntry.second, ulByte) & FieldByte(itOther->second, ulByte)) != 0)
                    return true;
        }
        return false;
    }

    bool CControlAreaGroup::ResolveOverlap(CControlAreaGroup const& roOther)
    {
        bool bCleared = false;
        for (auto& roEntry : m_oInclusionMap)
        {
            auto itOther = roOther.m_oInclusionMap.find(roEntry.first);
            if (itOther == roOther.m_oInclusionMap.end())
                continue;
            unsigned long const ulBytes = std::min(FieldBytes(roEntry.second), FieldBytes(itOther->second));
            for (unsigned long ulByte = 0; ulByte < ulBytes; ++ulByte)
            {
                unsigned char& rucByte = roEntry.second->GetData()[ulByte];
                unsigned char const ucCommon = static_cast<unsigned char>(rucByte & FieldByte(itOther->second, ulByte));
                if (ucCommon != 0)
                {
                    rucByte = static_cast<unsigned char>(rucByte & ~ucCommon);
                    bCleared = true;
                }
            }
        }
        return bCleared;
    }

    std::string CControlAreaGroup::ConvertControlAreaToString(unsigned long ulArea)
    {
        static char const* const s_apszAreas[] = {"ECONTROL_AREA_INPUT_CHANNEL", "ECONTROL_AREA_AUX_RETURNS", "ECONTROL_AREA_SUB_MIXES",
                                                  "ECONTROL_AREA_MASTERS", "ECONTROL_AREA_MAIN_OUTS", "ECONTROL_AREA_VCA_GROUPS"};
        return ulArea <= ECONTROL_AREA_VCA_GROUPS ? s_apszAreas[ulArea] : "<UNKNOWN>";
    }

    std::string CControlAreaGroup::ConvertControlTypeToString(unsigned long ulType)
    {
        static char const* const s_apszTypes[] = {"ECONTROL_TYPE_FADER",
                                                  "ECONTROL_TYPE_FADER_PAN",
                                                  "ECONTROL_TYPE_FADER_IMAGE",
                                                  "ECONTROL_TYPE_FRONT_DIVERGENCE",
                                                  "ECONTROL_TYPE_REAR_DIVERGENCE",
                                                  "ECONTROL_TYPE_FRONT_REAR_DIVERGENCE",
                                                  "ECONTROL_TYPE_CENTRE_LEVEL",
                                                  "ECONTROL_TYPE_SUB_LEVEL",
                                                  "ECONTROL_TYPE_MUTE"};
        return ulType <= ECONTROL_TYPE_MUTE ? s_apszTypes[ulType] : "<UNKNOWN>";
    }

    bool CControlAreaGroup::BitfieldEmpty(CData const& roField)
    {
        unsigned char const* pucBytes = roField.GetData();
        for (unsigned long ulByte = 0; ulByte < roField.GetNumberOfBytes(); ++ulByte)
            if (pucBytes[ulByte] != 0)
                return false;
        return true;
    }
}
