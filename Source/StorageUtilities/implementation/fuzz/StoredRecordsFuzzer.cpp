// Reads outside bytes as each stored automation record: the first byte picks the record, the rest
// is its blob or wire form. Whatever is accepted must export again to bytes that import to the same
// record, every typed read must either answer or throw a portable-type exception, and a refused
// input must leave nothing allocated behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "CControlAreaGroup.h"
#include "CSceneData.h"
#include "CTriggerRecords.h"
#include "StoredBytes.h"

using namespace StorageUtilities;
using namespace StoredBytes;

namespace
{
    void CheckRoundTrip(CIndexedData const& roRecord)
    {
        std::string const oFirst = Blob(roRecord);
        CIndexedData oAgain(oFirst.data(), static_cast<unsigned long>(oFirst.size()));
        if (Blob(oAgain) != oFirst)
            std::abort();
    }

    template <typename TCall>
    void Tolerate(TCall const& roCall)
    {
        try
        {
            roCall();
        }
        catch (PortableTypes::CPortableTypeException const&)
        {
        }
    }

    void ReadEvent(CTriggerEvent& roEvent)
    {
        unsigned long ulValue = 0;
        unsigned char ucValue = 0;
        unsigned char* pucBytes = nullptr;
        CRxMIDIEventReference oMidi(roEvent);
        Tolerate([&] { oMidi.GetLineIOBoxMask(ulValue); });
        Tolerate([&] { oMidi.GetMidiStatusByte(ucValue); });
        Tolerate([&] {
            if (oMidi.GetMidiDataBytes(&pucBytes, ulValue))
                delete[] pucBytes;
        });
        CRxGPIOEventReference oGpio(roEvent);
        Tolerate([&] { oGpio.GetGpioEventMask(ulValue); });
        CInternalEventReference oInternal(roEvent);
        Tolerate([&] { oInternal.GetEventMask(ulValue); });
        Tolerate([&] { roEvent.GetEventType(); });
    }

    void ReadAction(CTriggeredAction& roAction)
    {
        unsigned long ulValue = 0;
        std::string oText;
        C8BitActionParameter oParameter;
        T8BitActionParameterList oList;
        Tolerate([&] { roAction.GetDelay(ulValue); });
        Tolerate([&] { roAction.GetActionType(); });
        CTxMIDIActionReference oMidi(roAction);
        Tolerate([&] { oMidi.GetMidiChannel(oParameter); });
        Tolerate([&] { oMidi.GetMidiDataBytes(oList); });
        CInternalAutomationNoteActionReference oNote(roAction);
        Tolerate([&] { oNote.GetNoteText(oText); });
        CInternalAutomationCrossfadeActionReference oCrossfade(roAction);
        Tolerate([&] { oCrossfade.GetUpFadeTimeByte3(oParameter); });
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pucData, size_t uiSize)
{
    if (uiSize == 0)
        return 0;
    char const* pcBytes = reinterpret_cast<char const*>(pucData + 1);
    unsigned long const ulLength = static_cast<unsigned long>(uiSize - 1);
    switch (pucData[0] % 4)
    {
    case 0:
    {
        CMixedValueTypeMap oMap;
        Tolerate([&] { oMap.ImportData(pcBytes, ulLength); });
        CheckRoundTrip(oMap);
        CTriggerEvent oEvent;
        Tolerate([&] { oEvent.ImportData(pcBytes, ulLength); });
        ReadEvent(oEvent);
        CTriggeredAction oAction;
        Tolerate([&] { oAction.ImportData(pcBytes, ulLength); });
        ReadAction(oAction);
        CMixedValueTypeMap oNested;
        for (auto const& roEntry : oMap)
            oMap.Recall(roEntry.first.GetValue() & CMixedValueTypeMap::g_ulMaximumField, oNested);
        break;
    }
    case 1:
    {
        CSceneData oScene;
        Tolerate([&] { oScene.ImportData(pcBytes, ulLength); });
        CheckRoundTrip(oScene);
        CSceneData::TExclusionList oExclusions;
        Tolerate([&] { oScene.GetGlobalTriggerExclusionList(oExclusions); });
        CSceneData::TSceneTriggerList oTriggers;
        Tolerate([&] { oScene.GetSceneTriggers(oTriggers); });
        for (auto& roTrigger : oTriggers)
            delete roTrigger.Get();
        Tolerate([&] { oScene.GetMutability(); });
        break;
    }
    case 2:
    {
        CGlobalTrigger oTrigger;
        bool bRead = false;
        Tolerate([&] {
            std::istringstream oStream(std::string(pcBytes, ulLength), std::ios::in | std::ios::binary);
            oStream >> oTrigger;
            bRead = true;
        });
        if (bRead)
        {
            CGlobalTrigger oCopy(oTrigger);
            if (Write(oCopy) != Write(oTrigger))
                std::abort();
            ReadEvent(oTrigger.GetTriggerEvent());
            ReadAction(oTrigger.GetTriggeredAction());
        }
        break;
    }
    default:
    {
        CControlAreaGroup oGroup;
        bool bRead = false;
        Tolerate([&] {
            std::istringstream oStream(std::string(pcBytes, ulLength), std::ios::in | std::ios::binary);
            oStream >> oGroup;
            bRead = true;
        });
        if (bRead)
        {
            CControlAreaGroup oCopy(oGroup);
            oCopy.Overlaps(oGroup);
            for (unsigned short usArea = 0; usArea <= 5; ++usArea)
                for (unsigned short usMember = 0; usMember <= 150; usMember = static_cast<unsigned short>(usMember + 7))
                    oGroup.GetInclusion(static_cast<CControlAreaGroup::EControlArea>(usArea), usMember);
            oCopy.ResolveOverlap(oGroup);
            oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_MASTERS, 300, true);
        }
        break;
    }
    }
    return 0;
}
