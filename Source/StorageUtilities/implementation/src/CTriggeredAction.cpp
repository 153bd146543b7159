#include "CTriggeredAction.h"

#include <sstream>

namespace StorageUtilities
{
    CTriggeredAction const CTriggeredAction::g_oBadTriggeredAction(ETRIGGERED_ACTION_TYPE_NONE);

    CTriggeredAction::CTriggeredAction(ETriggeredActionType eType)
    {
        Store(1UL, static_cast<unsigned long>(eType));
    }

    CTriggeredAction::CTriggeredAction(CTriggeredAction const& roRHS) : CMixedValueTypeMap()
    {
        try
        {
            ImportCopyOf(roRHS);
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("[CTriggeredAction::CTriggeredAction]");
            throw;
        }
    }

    ETriggeredActionType CTriggeredAction::GetActionType() const
    {
        unsigned long ulKind = 0;
        if (!Recall(1UL, ulKind) || ulKind < ETRIGGERED_ACTION_TYPE_TX_MIDI || ulKind > ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_CROSSFADE)
            return ETRIGGERED_ACTION_TYPE_NONE;
        return static_cast<ETriggeredActionType>(ulKind);
    }

    bool CTxMIDIActionReference::SetMidiDataBytes(T8BitActionParameterList const& roBytes)
    {
        if (!m_bValid)
            return false;
        try
        {
            T8BitActionParameterList oList(roBytes);
            std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
            oStream << oList;
            std::string const oBytes = oStream.str();
            return m_poRecord->Store(Field(5), static_cast<void const*>(oBytes.data()), static_cast<unsigned long>(oBytes.size()));
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("[CTxMIDIActionReference::SetMidiDataBytes]");
            throw;
        }
    }

    bool CTxMIDIActionReference::GetMidiDataBytes(T8BitActionParameterList& roBytes) const
    {
        if (!m_bValid)
            return false;
        roBytes.clear();
        void* pvBlock = nullptr;
        unsigned long ulLength = 0;
        if (!m_poRecord->Recall(Field(5), &pvBlock, ulLength))
            return false;
        std::string const oBytes(static_cast<char const*>(pvBlock), ulLength);
        delete[] static_cast<char*>(pvBlock);
        try
        {
            std::istringstream oStream(oBytes, std::ios::in | std::ios::binary);
            oStream >> roBytes;
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("[CTxMIDIActionReference::GetMidiDataBytes]");
            throw;
        }
        return true;
    }
}
