#ifndef STORAGEUTILITIES_CCONTROLAREAGROUP_H
#define STORAGEUTILITIES_CCONTROLAREAGROUP_H

#include <map>
#include <string>

#include "PortableTypes.h"

namespace StorageUtilities
{
    // A named selection of console channels per control area. Each area holds a bit field: channel
    // n (from 1) is bit (n - 1) mod 8 of byte (n - 1) / 8. The group owns the bit fields.
    class CControlAreaGroup : public PortableTypes::CAggregate
    {
    public:
        enum EControlArea : unsigned short
        {
            ECONTROL_AREA_INPUT_CHANNELS = 0,
            ECONTROL_AREA_AUX_RETURNS = 1,
            ECONTROL_AREA_SUB_MIXES = 2,
            ECONTROL_AREA_MASTERS = 3,
            ECONTROL_AREA_MAIN_OUTS = 4,
            ECONTROL_AREA_VCA_GROUPS = 5
        };

        typedef PortableTypes::CSTLMap<std::map, PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short>,
                                       PortableTypes::CPointer<PortableTypes::CData>>
            TInclusionMap;

        CControlAreaGroup();
        CControlAreaGroup(CControlAreaGroup const& roRHS);
        CControlAreaGroup& operator=(CControlAreaGroup const& roRHS);
        ~CControlAreaGroup() override;

        void SetID(unsigned long ulID) { m_ulID = ulID; }
        unsigned long GetID() const { return m_ulID.GetValue(); }
        void SetName(std::string const& roName) { m_oName = PortableTypes::CString(roName); }
        std::string const& GetName() const { return m_oName; }

        // Refuses an area above 5 and channel 0; grows the area's block as needed.
        bool SetInclusion(EControlArea eArea, unsigned short usChannel, bool bIncluded);
        bool GetInclusion(EControlArea eArea, unsigned short usChannel) const;
        TInclusionMap const& GetInclusionMap() const { return m_oInclusionMap; }

        void RegisterAttributes();

    private:
        void ClearInclusions();
        void CopyInclusions(CControlAreaGroup const& roRHS);

        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_ulID;
        PortableTypes::CString m_oName;
        TInclusionMap m_oInclusionMap;
    };

    // The stored data of one point scene, as far as the messages name it.
    class CSceneData
    {
    public:
        static constexpr unsigned long g_ulSceneMutabilityMaskFullyReadOnly = 0x00000000UL;
        static constexpr unsigned long g_ulSceneMutabilityMaskFullyWritable = 0xFFFFFFFFUL;
    };
}

#endif
