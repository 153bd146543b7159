#ifndef STORAGEUTILITIES_CCONTROLAREAGROUP_H
#define STORAGEUTILITIES_CCONTROLAREAGROUP_H

#include <map>
#include <string>

#include "PortableTypes.h"

namespace StorageUtilities
{
    // A named, numbered set of console strips, as a portable record of id, name and an inclusion
    // map from control area to the area's bit field: member n (from 1) is bit (n - 1) mod 8 of
    // byte (n - 1) / 8. A field is as long as its highest member set so far needs and never
    // shrinks; an area stays in the map only while one of its bits is set. The group owns the
    // fields. An area received without a field counts as an empty field everywhere.
    class CControlAreaGroup : public PortableTypes::CAggregate
    {
    public:
        enum EControlArea : unsigned short
        {
            ECONTROL_AREA_INPUT_CHANNEL = 0,
            ECONTROL_AREA_AUX_RETURNS = 1,
            ECONTROL_AREA_SUB_MIXES = 2,
            ECONTROL_AREA_MASTERS = 3,
            ECONTROL_AREA_MAIN_OUTS = 4,
            ECONTROL_AREA_VCA_GROUPS = 5
        };

        // What a crossfade action fades on the strips of a group.
        enum EControlType : unsigned long
        {
            ECONTROL_TYPE_FADER = 0,
            ECONTROL_TYPE_FADER_PAN = 1,
            ECONTROL_TYPE_FADER_IMAGE = 2,
            ECONTROL_TYPE_FRONT_DIVERGENCE = 3,
            ECONTROL_TYPE_REAR_DIVERGENCE = 4,
            ECONTROL_TYPE_FRONT_REAR_DIVERGENCE = 5,
            ECONTROL_TYPE_CENTRE_LEVEL = 6,
            ECONTROL_TYPE_SUB_LEVEL = 7,
            ECONTROL_TYPE_MUTE = 8
        };

        typedef PortableTypes::CSTLMap<std::map, PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short>,
                                       PortableTypes::CPointer<PortableTypes::CData>>
            TInclusionMap;

        CControlAreaGroup();
        explicit CControlAreaGroup(std::string const& roName);
        CControlAreaGroup(CControlAreaGroup const& roRHS);
        CControlAreaGroup& operator=(CControlAreaGroup const& roRHS);
        ~CControlAreaGroup() override;

        void SetID(unsigned long ulID) { m_ulID = ulID; }
        unsigned long GetID() const { return m_ulID.GetValue(); }
        void SetName(std::string const& roName) { m_oName = PortableTypes::CString(roName); }
        std::string GetName() const { return m_oName; }

        // False for an area above 5 or member 0; grows the area's field as needed and removes the
        // area when its last bit is cleared.
        bool SetInclusion(EControlArea eArea, unsigned short usMember, bool bInclude);
        bool GetInclusion(EControlArea eArea, unsigned short usMember) const;
        void ClearAreaInclusion(EControlArea eArea);
        void ClearAllInclusions();
        bool IsEmpty() const { return m_oInclusionMap.empty(); }
        bool IsAreaIncluded(EControlArea eArea) const;
        // Whether a member of an area is in both groups.
        bool Overlaps(CControlAreaGroup const& roOther) const;
        // Clears here every member that the other group holds; true when one was cleared. Fields
        // left all clear stay in the map.
        bool ResolveOverlap(CControlAreaGroup const& roOther);
        TInclusionMap const& GetInternalRepresentation() const { return m_oInclusionMap; }
        // Deep-copies the entries of the given map into this group's (empty) map.
        void CopyControlAreaGroups(TInclusionMap const& roInclusions);

        static std::string ConvertControlAreaToString(unsigned long ulArea);
        static std::string ConvertControlTypeToString(unsigned long ulType);
        static bool BitfieldEmpty(PortableTypes::CData const& roField);

        void RegisterAttributes();

    private:
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_ulID;
        PortableTypes::CString m_oName;
        TInclusionMap m_oInclusionMap;
    };
}

#endif
