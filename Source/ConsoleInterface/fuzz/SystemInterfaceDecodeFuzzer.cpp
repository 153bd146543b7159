// Feeds arbitrary bytes to the decode paths of the five interface proxies (what the editor receives)
// and of the five request handlers (what the console simulator receives). The first byte chooses the
// interface and the side; the rest is the received buffer, decoded message after message as the
// messaging layer does. Every read must stay inside the buffer, and every failure must be one of
// the portable types' exceptions.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <vector>

#include "AutomationSystemInterfaceTestSupport.h"
#include "AutomationSystemInterfaceTypeList.h"
#include "ConsoleInterfaceTestSupport.h"
#include "ConsoleInterfaceTypeList.h"
#include "ControlManagerInterfaceTestSupport.h"
#include "ControlManagerInterfaceTypeList.h"
#include "FileSystemInterfaceTestSupport.h"
#include "FileSystemInterfaceTypeList.h"
#include "PresetLibrarySystemInterfaceTestSupport.h"
#include "PresetLibrarySystemInterfaceTypeList.h"
#include "CAutomationSystemInterfaceRequestHandler.h"
#include "CClientMessagingManager.h"
#include "CConsoleInterfaceRequestHandler.h"
#include "CControlManagerInterfaceRequestHandler.h"
#include "CFileSystemInterfaceRequestHandler.h"
#include "CPresetLibrarySystemInterfaceRequestHandler.h"
#include "CRecordingAutomationSystemInterfaceProxy.h"
#include "CRecordingConsoleInterfaceProxy.h"
#include "CRecordingControlManagerInterfaceProxy.h"
#include "CRecordingFileSystemInterfaceProxy.h"
#include "CRecordingPresetLibrarySystemInterfaceProxy.h"
#include "PortableTypes.h"
#include "SilentLog.h"

namespace
{
    struct SHarness
    {
        testsupport::CSilentLog oLog;
        Messaging::CClientMessagingManager oManager{nullptr, oLog};
        FileSystemInterface::CRecordingFileSystemInterfaceProxy oFileSystem{oManager, oLog};
        AutomationSystemInterface::CRecordingAutomationSystemInterfaceProxy oAutomation{oManager, oLog};
        PresetLibrarySystemInterface::CRecordingPresetLibrarySystemInterfaceProxy oPresets{oManager, oLog};
        ConsoleInterface::CRecordingConsoleInterfaceProxy oConsole{oManager, oLog};
        ControlManagerInterface::CRecordingControlManagerInterfaceProxy oControlManager{oManager, oLog};
        FileSystemInterface::CFileSystemInterfaceRequestHandler oFileSystemService;
        AutomationSystemInterface::CAutomationSystemInterfaceRequestHandler oAutomationService;
        PresetLibrarySystemInterface::CPresetLibrarySystemInterfaceRequestHandler oPresetService;
        ConsoleInterface::CConsoleInterfaceRequestHandler oConsoleService;
        ControlManagerInterface::CControlManagerInterfaceRequestHandler oControlManagerService;
    };

    SHarness& Harness()
    {
        static SHarness* s_poHarness = new SHarness();
        return *s_poHarness;
    }

    struct SSample
    {
        unsigned uiChoice;  // interface index, plus 8 for what a service receives
        std::string oBytes;
    };

    template <typename TMessage>
    void AddSample(std::vector<SSample>& roSamples, unsigned uiInterface, int iType)
    {
        TMessage oMessage;
        FillSample(oMessage);
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << oMessage;
        roSamples.push_back(SSample{uiInterface + (iType == 0 || iType == 1 ? 8u : 0u), oStream.str()});
    }

    // Well-formed messages of every class with non-default values: the mutation mode starts from them
    // so that short runs reach the field decoders, not only the header checks.
    std::vector<SSample> const& Samples()
    {
        static std::vector<SSample>* s_poSamples = []() {
            auto* poSamples = new std::vector<SSample>();
#define X(C, T, N, I) AddSample<C>(*poSamples, 0, T);
            FILESYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
#define X(C, T, N, I) AddSample<C>(*poSamples, 1, T);
            AUTOMATIONSYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
#define X(C, T, N, I) AddSample<C>(*poSamples, 2, T);
            PRESETLIBRARYSYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
#define X(C, T, N, I) AddSample<C>(*poSamples, 3, T);
            CONSOLEINTERFACE_MESSAGE_TYPES(X)
#undef X
#define X(C, T, N, I) AddSample<C>(*poSamples, 4, T);
            CONTROLMANAGERINTERFACE_MESSAGE_TYPES(X)
#undef X
            return poSamples;
        }();
        return *s_poSamples;
    }

    void DecodeOne(unsigned uiChoice, std::istream& roStream, uint8_t ucVersionAndType, uint8_t ucInterface, uint8_t ucID)
    {
        SHarness& roHarness = Harness();
        bool const bService = (uiChoice & 8) != 0;
        switch (uiChoice % 5)
        {
        case 0:
            if (bService)
                roHarness.oFileSystemService.DispatchRequest(ucID, roStream);
            else
                roHarness.oFileSystem.ServiceMessage(ucVersionAndType, ucInterface, ucID, roStream);
            break;
        case 1:
            if (bService)
            {
                if (Messaging::CMessage::ExtractMessageType(ucVersionAndType) == 0)
                    roHarness.oAutomationService.DispatchIndication(ucID, roStream);
                else
                    roHarness.oAutomationService.DispatchRequest(ucID, roStream);
            }
            else
                roHarness.oAutomation.ServiceMessage(ucVersionAndType, ucInterface, ucID, roStream);
            break;
        case 2:
            if (bService)
                roHarness.oPresetService.DispatchRequest(ucID, roStream);
            else
                roHarness.oPresets.ServiceMessage(ucVersionAndType, ucInterface, ucID, roStream);
            break;
        case 3:
            if (bService)
                roHarness.oConsoleService.DispatchRequest(ucID, roStream);
            else
                roHarness.oConsole.ServiceMessage(ucVersionAndType, ucInterface, ucID, roStream);
            break;
        default:
            if (bService)
                roHarness.oControlManagerService.DispatchRequest(ucID, roStream);
            else
                roHarness.oControlManager.ServiceMessage(ucVersionAndType, ucInterface, ucID, roStream);
            break;
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t uiSize)
{
    if (uiSize < 1)
        return 0;
    unsigned uiChoice = pucData[0];
    std::string oBuffer(reinterpret_cast<char const*>(pucData + 1), uiSize - 1);
    if ((uiChoice & 0x80) != 0 && uiSize >= 3)
    {
        // Mutation mode: a sample message chosen by the second and third bytes, with the rest of
        // the input applied as (offset, value) pairs and a final length cut.
        std::vector<SSample> const& roSamples = Samples();
        SSample const& roSample = roSamples[((static_cast<size_t>(pucData[1]) << 8) | pucData[2]) % roSamples.size()];
        uiChoice = roSample.uiChoice;
        oBuffer = roSample.oBytes;
        size_t uiIndex = 3;
        for (; uiIndex + 1 < uiSize; uiIndex += 2)
            oBuffer[pucData[uiIndex] % oBuffer.size()] = static_cast<char>(pucData[uiIndex + 1]);
        if (uiIndex < uiSize)
            oBuffer.resize(oBuffer.size() - pucData[uiIndex] % oBuffer.size());
    }
    // Split the buffer into messages by their size words, as the messaging layer does.
    size_t uiOffset = 0;
    for (int iMessage = 0; iMessage < 16 && oBuffer.size() - uiOffset >= 8; ++iMessage)
    {
        unsigned char const* pucHeader = reinterpret_cast<unsigned char const*>(oBuffer.data() + uiOffset);
        uint32_t const ulSize = (static_cast<uint32_t>(pucHeader[0]) << 24) | (static_cast<uint32_t>(pucHeader[1]) << 16) |
                                (static_cast<uint32_t>(pucHeader[2]) << 8) | pucHeader[3];
        std::istringstream oStream(oBuffer, std::ios::in | std::ios::binary);
        oStream.seekg(static_cast<std::streamoff>(uiOffset));
        try
        {
            DecodeOne(uiChoice, oStream, pucHeader[4], pucHeader[6], pucHeader[7]);
        }
        catch (PortableTypes::CPortableTypeException const&)
        {
            // Refused input: the messaging layer logs it and drops the rest of the buffer.
            return 0;
        }
        if (ulSize < 8 || ulSize > oBuffer.size() - uiOffset)
            return 0;
        uiOffset += ulSize;
    }
    return 0;
}
