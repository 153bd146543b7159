// The simulator's system interface services fed directly (no stream): how a buffer from a client is
// split and answered, and the fuzz target's seed corpus, built here from the message classes. Run
// with CONSOLESIM_WRITE_SEEDS=1 to write the corpus again after a message class changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CAutomationSystemInterfaceRequestHandler.h"
#include "CConsoleInterfaceRequestHandler.h"
#include "CControlManagerInterfaceRequestHandler.h"
#include "CFileSystemInterfaceRequestHandler.h"
#include "CPresetLibrarySystemInterfaceRequestHandler.h"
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
#include "ServiceSetSupport.h"
#include "TemporaryFolder.h"

namespace
{
    namespace AS = AutomationSystemInterface;
    namespace CI = ConsoleInterface;
    namespace CM = ControlManagerInterface;
    namespace FS = FileSystemInterface;
    namespace PL = PresetLibrarySystemInterface;
    using consolesim_testing::CFreshServices;
    using consolesim_testing::HeaderOf;
    using consolesim_testing::SHeader;

    char const* const g_pszClient = "0.0.0.2";

    std::string Encode(Messaging::CMessage& roMessage, unsigned uiNumber)
    {
        roMessage.SetMessageNumber(static_cast<uint8_t>(uiNumber));
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << roMessage;
        return oStream.str();
    }

    PortableTypes::CData Bytes(std::string const& roBytes)
    {
        auto* pucBytes = new unsigned char[roBytes.size() + 1];
        std::memcpy(pucBytes, roBytes.data(), roBytes.size());
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(roBytes.size()), true);
        return PortableTypes::CData(oPointer);
    }

    // One parameter record of an apply request: message type, path type, path, parameter, value.
    std::string Record(int32_t iType, int32_t iPathType, int32_t iPath, int32_t iParameter, std::string const& roValue)
    {
        std::string oRecord(36, '\0');
        int32_t const aiFields[4] = {iType, iPathType, iPath, iParameter};
        std::memcpy(&oRecord[0], aiFields, sizeof(aiFields));
        oRecord.replace(16, roValue.size(), roValue);
        return oRecord;
    }

    std::string FloatBytes(float fValue)
    {
        std::string oBytes(sizeof(fValue), '\0');
        std::memcpy(&oBytes[0], &fValue, sizeof(fValue));
        return oBytes;
    }

    // Every request class of a service, each with all its fields set, numbered from 1.
    template <typename TMessage>
    void AddIfRequest(std::string& roBuffer, unsigned& ruiNumber, int iType)
    {
        if (iType != Messaging::CMessage::EMESSAGE_TYPE_REQUEST && iType != Messaging::CMessage::EMESSAGE_TYPE_INDICATION)
            return;
        TMessage oMessage;
        FillSample(oMessage);
        roBuffer += Encode(oMessage, ++ruiNumber);
    }

    typedef std::vector<std::pair<std::string, std::string>> TSeeds;

    // The seed corpus: single requests of each service that it serves (not refuses), and buffers of
    // several messages.
    TSeeds Seeds()
    {
        TSeeds oSeeds;
        auto Add = [&](std::string const& roName, Messaging::CMessage& roMessage) { oSeeds.emplace_back(roName, Encode(roMessage, 7)); };

        FS::CListDevicesRequest oDevices;
        Add("fs-list-devices", oDevices);
        FS::CListFilesRequest oFiles(FS::g_ucFileTypePreset, 0, false);
        Add("fs-list-presets", oFiles);
        FS::CRenameFileRequest oRename(FS::g_ucFileTypeShow, 0, "Demo.show", "Gig.show", false);
        Add("fs-rename-show", oRename);
        FS::CCopyFileRequest oCopy(FS::g_ucFileTypePreset, 0, "Default.prs", 1, "Copy.prs", false);
        Add("fs-copy-to-removable", oCopy);

        AS::CLoadShowRequest oLoad("Demo.show");
        Add("as-load-demo", oLoad);
        AS::CStorePointSceneRequest oStore;
        FillSample(oStore);
        oStore.SetSceneName("Verse");
        Add("as-store-scene", oStore);
        AS::CRecallNextSceneRequest oNext;
        Add("as-recall-next", oNext);
        // Scene 1.0 of the demonstration show gets a trigger; scene 3.0 loses its horns cue.
        AS::CAddSceneTriggerRequest oAddTrigger;
        FillSample(oAddTrigger);
        oAddTrigger.SetSceneNumber(0x00010000UL);
        Add("as-add-scene-trigger", oAddTrigger);
        AS::CRemoveSceneTriggerRequest oRemoveTrigger;
        oRemoveTrigger.SetSceneNumber(0x00030000UL);
        oRemoveTrigger.SetSceneTriggerID(1000);
        Add("as-remove-scene-trigger", oRemoveTrigger);
        AS::CSetSceneNotesRequest oNotes;
        oNotes.SetSceneNumber(0x00010000UL);
        oNotes.SetSceneNotes("Spot on the singer");
        Add("as-set-scene-notes", oNotes);
        AS::CSetSceneMidiRequest oSceneMidi;
        oSceneMidi.SetSceneNumber(0x00020000UL);
        oSceneMidi.SetSceneMidi(Bytes("\xC0\x05"));
        Add("as-set-scene-midi", oSceneMidi);
        AS::CCopyPointToPointRequest oCopyScene;
        oCopyScene.SetSourceSceneNumber(0x00010000UL);
        oCopyScene.SetTargetSceneNumber(0x00060000UL);
        oCopyScene.SetTargetSceneName("Encore");
        Add("as-copy-scene", oCopyScene);
        AS::CRemapPointSceneIndexRequest oRemap;
        AS::CSceneRelocationSpecification oRelocation;
        oRelocation.SetSourceSceneNumber(0x00020000UL);
        oRelocation.SetTargetSceneNumber(0x00020032UL);
        oRemap.GetSceneRemappingList().push_back(oRelocation);
        Add("as-remap-scenes", oRemap);
        AS::CStoreKeepAliveIndication oKeepAlive(true);
        Add("as-keep-alive", oKeepAlive);

        PL::CCreatePresetLibraryRequest oCreate("Gig.prs", false);
        Add("pl-create-library", oCreate);
        PL::CStorePresetRequest oPreset(3, "Vocal", Bytes("\x01\x02\x03"), false, false);
        Add("pl-store-preset", oPreset);
        PL::CListPresetTypesRequest oTypes;
        Add("pl-list-types", oTypes);

        CI::CCommandRequest oHelp("help");
        Add("ci-help", oHelp);
        CI::CCommandRequest oDump("dump-sys-info");
        Add("ci-dump-sys-info", oDump);

        CM::CApplyPPCsRequest oApply("two records", Bytes(Record(1, 0, 1, 5, FloatBytes(0.5f)) + Record(2, 0, 3, 9, "\x07")), 2, true);
        Add("cm-apply-two", oApply);
        CM::CTransmitMIDIRequest oMidi(1, Bytes("\x90\x40\x7F"));
        Add("cm-transmit-midi", oMidi);

        std::string oBuffer;
        unsigned uiNumber = 0;
#define X(C, T, N, I) AddIfRequest<C>(oBuffer, uiNumber, T);
        FILESYSTEMINTERFACE_MESSAGE_TYPES(X)
        oSeeds.emplace_back("all-fs", oBuffer);
        oBuffer.clear();
        AUTOMATIONSYSTEMINTERFACE_MESSAGE_TYPES(X)
        oSeeds.emplace_back("all-as", oBuffer);
        oBuffer.clear();
        PRESETLIBRARYSYSTEMINTERFACE_MESSAGE_TYPES(X)
        oSeeds.emplace_back("all-pl", oBuffer);
        oBuffer.clear();
        CONSOLEINTERFACE_MESSAGE_TYPES(X)
        CONTROLMANAGERINTERFACE_MESSAGE_TYPES(X)
        oSeeds.emplace_back("all-ci-cm", oBuffer);
#undef X

        // A preset stored and its library saved under a new name, then both libraries loaded from
        // their files.
        PL::CSavePresetLibraryAsRequest oSaveAs("Gig.prs", false);
        PL::CLoadPresetLibraryRequest oLoadDefault("Default.prs");
        PL::CLoadPresetLibraryRequest oLoadGig("Gig.prs");
        oSeeds.emplace_back("pl-save-and-load",
                            Encode(oPreset, 1) + Encode(oSaveAs, 2) + Encode(oLoadDefault, 3) + Encode(oLoadGig, 4));

        // A session: load the show, store a scene, store a preset, list the presets, apply records.
        std::string oSession;
        for (auto const& roName : {"as-load-demo", "as-store-scene", "pl-store-preset", "fs-list-presets", "cm-apply-two"})
            for (auto const& roSeed : oSeeds)
                if (roSeed.first == roName)
                    oSession += roSeed.second;
        oSeeds.emplace_back("session", oSession);
        return oSeeds;
    }

    // The messages of a buffer of whole messages, in order; splitting stops at a bad size word.
    std::vector<std::string> Messages(std::string const& roBuffer)
    {
        std::vector<std::string> oMessages;
        for (size_t uiOffset = 0; uiOffset + 8 <= roBuffer.size();)
        {
            uint32_t const ulSize = HeaderOf(roBuffer.substr(uiOffset, 8)).ulSize;
            if (ulSize < 8 || ulSize > roBuffer.size() - uiOffset)
                break;
            oMessages.push_back(roBuffer.substr(uiOffset, ulSize));
            uiOffset += ulSize;
        }
        return oMessages;
    }

    // Whether a request or indication decodes as a message its interface defines, read by the
    // interfaces' own generated decoders.
    bool Decodes(std::string const& roMessage)
    {
        SHeader const oHeader = HeaderOf(roMessage);
        auto const ucID = static_cast<unsigned char>(oHeader.uiID);
        std::istringstream oStream(roMessage, std::ios::in | std::ios::binary);
        try
        {
            if (oHeader.uiType == Messaging::CMessage::EMESSAGE_TYPE_INDICATION)
                return oHeader.uiInterface == AS::CAutomationSystemInterfaceRequestHandler::g_ucInterface &&
                       AS::CAutomationSystemInterfaceRequestHandler().DispatchIndication(ucID, oStream);
            switch (oHeader.uiInterface)
            {
            case FS::CFileSystemInterfaceRequestHandler::g_ucInterface:
                return FS::CFileSystemInterfaceRequestHandler().DispatchRequest(ucID, oStream) != nullptr;
            case AS::CAutomationSystemInterfaceRequestHandler::g_ucInterface:
                return AS::CAutomationSystemInterfaceRequestHandler().DispatchRequest(ucID, oStream) != nullptr;
            case PL::CPresetLibrarySystemInterfaceRequestHandler::g_ucInterface:
                return PL::CPresetLibrarySystemInterfaceRequestHandler().DispatchRequest(ucID, oStream) != nullptr;
            case CI::CConsoleInterfaceRequestHandler::g_ucInterface:
                return CI::CConsoleInterfaceRequestHandler().DispatchRequest(ucID, oStream) != nullptr;
            case CM::CControlManagerInterfaceRequestHandler::g_ucInterface:
                return CM::CControlManagerInterfaceRequestHandler().DispatchRequest(ucID, oStream) != nullptr;
            default:
                return false;
            }
        }
        catch (PortableTypes::CPortableTypeException const&)
        {
            return false;
        }
    }

    struct SAnswer
    {
        SHeader oHeader;
        bool bNAK = false;
        uint32_t ulErrorCode = 0;
    };

    // What went to the client as answers, in order.
    std::vector<SAnswer> Answers(consolesim_testing::CKeepingSink const& roSink)
    {
        std::vector<SAnswer> oAnswers;
        for (auto const& roSent : roSink.m_oSent)
        {
            SAnswer oAnswer;
            oAnswer.oHeader = HeaderOf(roSent.oBytes);
            if (roSent.oClient != g_pszClient || oAnswer.oHeader.uiType != Messaging::CMessage::EMESSAGE_TYPE_RESPONSE)
                continue;
            auto const* pucBytes = reinterpret_cast<unsigned char const*>(roSent.oBytes.data());
            oAnswer.bNAK = (pucBytes[4] & 0x08u) != 0;
            if (oAnswer.bNAK && roSent.oBytes.size() >= 12)
                oAnswer.ulErrorCode = (static_cast<uint32_t>(pucBytes[8]) << 24) | (static_cast<uint32_t>(pucBytes[9]) << 16) |
                                      (static_cast<uint32_t>(pucBytes[10]) << 8) | pucBytes[11];
            oAnswers.push_back(oAnswer);
        }
        return oAnswers;
    }

    // The refusals of a whole service: an id it does not define, a request it cannot decode.
    uint32_t UnknownID(unsigned uiInterface) { return (static_cast<uint32_t>(uiInterface) << 24) | 0x00020001UL; }
    uint32_t Undecodable(unsigned uiInterface) { return (static_cast<uint32_t>(uiInterface) << 24) | 0x00020002UL; }

    struct ServiceSet : public ::testing::Test
    {
        testsupport::CTemporaryFolder m_oFolder{"consolesim-service-set"};
    };

    TEST_F(ServiceSet, EverySeedIsDecodedAndEachRequestAnsweredInOrder)
    {
        for (auto const& roSeed : Seeds())
        {
            SCOPED_TRACE(roSeed.first);
            CFreshServices oFresh(m_oFolder.Path());
            ASSERT_TRUE(oFresh.Prepared());
            oFresh.Services().ServeBuffer(g_pszClient, roSeed.second);
            std::vector<SHeader> oRequests;
            for (std::string const& roMessage : Messages(roSeed.second))
            {
                EXPECT_TRUE(Decodes(roMessage)) << "message " << HeaderOf(roMessage).uiInterface << "/" << HeaderOf(roMessage).uiID;
                if (HeaderOf(roMessage).uiType == Messaging::CMessage::EMESSAGE_TYPE_REQUEST)
                    oRequests.push_back(HeaderOf(roMessage));
            }
            std::vector<SAnswer> const oAnswers = Answers(oFresh.Sink());
            ASSERT_EQ(oRequests.size(), oAnswers.size());
            for (size_t uiIndex = 0; uiIndex < oRequests.size(); ++uiIndex)
            {
                EXPECT_EQ(oRequests[uiIndex].uiNumber, oAnswers[uiIndex].oHeader.uiNumber);
                EXPECT_EQ(oRequests[uiIndex].uiInterface, oAnswers[uiIndex].oHeader.uiInterface);
                EXPECT_EQ(oRequests[uiIndex].uiID, oAnswers[uiIndex].oHeader.uiID);
                // The single-request seeds are requests the services carry out.
                if (roSeed.first.rfind("all-", 0) != 0)
                {
                    EXPECT_FALSE(oAnswers[uiIndex].bNAK) << std::hex << oAnswers[uiIndex].ulErrorCode;
                }
            }
        }
    }

    TEST_F(ServiceSet, BufferIsSplitByTheSizeWordsAndBadSizesDropTheRest)
    {
        CI::CCommandRequest oHelp("help");
        std::string const oOne = Encode(oHelp, 1);
        std::string const oTwo = Encode(oHelp, 2);
        CM::CClearMIDIMappingRequest oClear;
        std::string const oThree = Encode(oClear, 3);
        auto WithSize = [](std::string oBytes, uint32_t ulSize) {
            for (int iByte = 0; iByte < 4; ++iByte)
                oBytes[static_cast<size_t>(iByte)] = static_cast<char>(ulSize >> (24 - 8 * iByte));
            return oBytes;
        };
        std::string oUnknownID = oOne;
        oUnknownID[7] = static_cast<char>(0x7E);
        std::string oOtherInterface = oOne;
        oOtherInterface[6] = static_cast<char>(99);
        std::string oIndication = oOne;
        oIndication[4] = static_cast<char>(Messaging::CMessage::EMESSAGE_TYPE_INDICATION);
        struct SCase
        {
            char const* pszName;
            std::string oBuffer;
            std::vector<unsigned> oNumbers;  // the answers' message numbers
            std::vector<uint32_t> oCodes;    // their error codes (0: not refused)
        };
        std::vector<SCase> const oCases = {
            {"three messages", oOne + oTwo + oThree, {1, 2, 3}, {0, 0, 0}},
            {"a size beyond the buffer", oOne + WithSize(oTwo, static_cast<uint32_t>(oTwo.size() + oThree.size() + 1)) + oThree, {1}, {0}},
            {"a size beyond every buffer", WithSize(oOne, 0xFFFFFFFFUL), {}, {}},
            {"a size under a header", oOne + WithSize(oTwo, 7) + oThree, {1}, {0}},
            {"a header cut short", oOne + oTwo.substr(0, 7), {1}, {0}},
            {"a body cut short", WithSize(oOne.substr(0, 9), 9) + oThree, {1, 3}, {Undecodable(16), 0}},
            {"an id the service lacks", oUnknownID + oThree, {1, 3}, {UnknownID(16), 0}},
            {"an interface not served", oOtherInterface + oThree, {3}, {0}},
            {"an indication of the console interface", oIndication + oThree, {3}, {0}},
        };
        for (SCase const& roCase : oCases)
        {
            SCOPED_TRACE(roCase.pszName);
            CFreshServices oFresh(m_oFolder.Path());
            ASSERT_TRUE(oFresh.Prepared());
            oFresh.Services().ServeBuffer(g_pszClient, roCase.oBuffer);
            std::vector<SAnswer> const oAnswers = Answers(oFresh.Sink());
            std::vector<unsigned> oNumbers;
            std::vector<uint32_t> oCodes;
            for (SAnswer const& roAnswer : oAnswers)
            {
                oNumbers.push_back(roAnswer.oHeader.uiNumber);
                oCodes.push_back(roAnswer.bNAK ? roAnswer.ulErrorCode : 0);
            }
            EXPECT_EQ(roCase.oNumbers, oNumbers);
            EXPECT_EQ(roCase.oCodes, oCodes);
        }
    }

    // The fuzz target's seeds are the encodings above (CONSOLESIM_WRITE_SEEDS=1 writes them anew):
    // each file of the corpus is whole messages that their interfaces decode.
    TEST(ServiceSetSeeds, CorpusFilesAreWholeDecodableMessages)
    {
        std::string const oCorpus = CONSOLESIM_SERVICES_CORPUS;
        if (std::getenv("CONSOLESIM_WRITE_SEEDS") != nullptr)
            for (auto const& roSeed : Seeds())
            {
                std::ofstream oOut(oCorpus + "/" + roSeed.first, std::ios::binary | std::ios::trunc);
                oOut << roSeed.second;
                ASSERT_TRUE(oOut.good()) << roSeed.first;
            }
        size_t uiFiles = 0;
        for (auto const& roEntry : std::filesystem::directory_iterator(oCorpus))
        {
            SCOPED_TRACE(roEntry.path().string());
            std::ifstream oIn(roEntry.path(), std::ios::binary);
            std::string const oContent((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
            size_t uiBytes = 0;
            for (std::string const& roMessage : Messages(oContent))
            {
                EXPECT_TRUE(Decodes(roMessage)) << "message " << HeaderOf(roMessage).uiInterface << "/" << HeaderOf(roMessage).uiID;
                uiBytes += roMessage.size();
            }
            EXPECT_EQ(oContent.size(), uiBytes);
            ++uiFiles;
        }
        EXPECT_EQ(Seeds().size(), uiFiles);
    }
}
