// The editor's messaging client against the console simulator in another process, on every system
// interface: connection and subscription, one request of each kind with its response, a NAK, and a
// notification. The stream's ports follow from the server's virtual address, so the test runs in a
// private network namespace of its own (only its loopback exists there), apart from every other test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "CRecordingAutomationSystemInterfaceProxy.h"
#include "CRecordingConsoleInterfaceProxy.h"
#include "CRecordingControlManagerInterfaceProxy.h"
#include "CRecordingFileSystemInterfaceProxy.h"
#include "CRecordingPresetLibrarySystemInterfaceProxy.h"
#include "PrivateNetworkGTest.h"
#include "SystemInterfaceTesting.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "WaitFor.h"

namespace
{
    char const* const g_pszInsideMarker = "CONSOLESIM_SERVICES_PRIVATE_NETNS";

    using testsupport::WaitFor;

    bool Has(std::vector<std::string> const& roList, std::string const& roName)
    {
        return std::find(roList.begin(), roList.end(), roName) != roList.end();
    }

    // Sends one request on the proxy and waits until the answer's class has been handled.
    template <typename TProxy>
    bool Exchange(TProxy& roProxy, Messaging::CRequest const& roRequest, std::string const& roAnswer)
    {
        size_t const uiBefore = roProxy.Received().size();
        // The proxy takes one request at a time: the answer to the previous one can be recorded
        // just before the proxy is free again, so a send it finds busy is tried again for a while.
        Messaging::EClientMessagingError eSent = Messaging::ECLIENT_ERR_BUSY_TRY_LATER;
        WaitFor([&] { return (eSent = roProxy.Send(roRequest, 5)) != Messaging::ECLIENT_ERR_BUSY_TRY_LATER; }, 5000);
        if (eSent != Messaging::ECLIENT_ERR_NO_ERROR)
            return false;
        return WaitFor([&] {
            std::vector<std::string> const oReceived = roProxy.Received();
            return std::find(oReceived.begin() + static_cast<long>(std::min(uiBefore, oReceived.size())), oReceived.end(), roAnswer) !=
                   oReceived.end();
        });
    }

    struct ServicesEndToEnd : public ::testing::Test
    {
        void SetUp() override
        {
            char acFolder[] = "/tmp/consolesim-services-XXXXXX";
            ASSERT_NE(nullptr, ::mkdtemp(acFolder));
            m_oFolder = acFolder;
            ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, m_oShm.prefix, {"--port", "0", "--services", "--files", m_oFolder + "/files"}));
            MulticastStream::CMulticastStreamLog::Register(m_oLog);
            m_poSocket = new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", m_oLog);
            m_spoManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
            ASSERT_TRUE(WaitFor([&] { return m_spoManager->ConnectionEstablished(); }));
            m_spoFiles.reset(new FileSystemInterface::CRecordingFileSystemInterfaceProxy(*m_spoManager, m_oLog));
            m_spoAutomation.reset(new AutomationSystemInterface::CRecordingAutomationSystemInterfaceProxy(*m_spoManager, m_oLog));
            m_spoPresets.reset(new PresetLibrarySystemInterface::CRecordingPresetLibrarySystemInterfaceProxy(*m_spoManager, m_oLog));
            m_spoConsole.reset(new ConsoleInterface::CRecordingConsoleInterfaceProxy(*m_spoManager, m_oLog));
            m_spoControl.reset(new ControlManagerInterface::CRecordingControlManagerInterfaceProxy(*m_spoManager, m_oLog));
        }

        void TearDown() override
        {
            if (HasFailure())
                for (auto const& roLine : m_oLog.Lines())
                    std::printf("log %c %s\n", roLine.cLevel, roLine.oText.c_str());
            m_spoControl.reset();
            m_spoConsole.reset();
            m_spoPresets.reset();
            m_spoAutomation.reset();
            m_spoFiles.reset();
            m_spoManager.reset();
            m_oSimulator.Stop();
            if (!m_oFolder.empty())
            {
                std::string const oCommand = "rm -rf '" + m_oFolder + "'";
                EXPECT_EQ(0, std::system(oCommand.c_str()));
            }
        }

        testsupport::ShmScope m_oShm{false};
        testsupport::SimulatorProcess m_oSimulator;
        std::string m_oFolder;
        SystemInterfaceTesting::CRecordingLog m_oLog;
        Messaging::CClientSocketMCStream* m_poSocket = nullptr;
        std::unique_ptr<Messaging::CClientMessagingManager> m_spoManager;
        std::unique_ptr<FileSystemInterface::CRecordingFileSystemInterfaceProxy> m_spoFiles;
        std::unique_ptr<AutomationSystemInterface::CRecordingAutomationSystemInterfaceProxy> m_spoAutomation;
        std::unique_ptr<PresetLibrarySystemInterface::CRecordingPresetLibrarySystemInterfaceProxy> m_spoPresets;
        std::unique_ptr<ConsoleInterface::CRecordingConsoleInterfaceProxy> m_spoConsole;
        std::unique_ptr<ControlManagerInterface::CRecordingControlManagerInterfaceProxy> m_spoControl;
    };
}

TEST_F(ServicesEndToEnd, EveryInterfaceAnswersRefusesAndNotifies)
{
    // Automation (4).
    std::string oShowName;
    unsigned long ulErrorCode = 0;
    m_spoAutomation->SetOnMessage([&](Messaging::CMessage const& roMessage) {
        if (auto const* poState = dynamic_cast<AutomationSystemInterface::CAutomationStateResponse const*>(&roMessage))
            oShowName = poState->GetShowName();
        if (auto const* poNAK = dynamic_cast<Messaging::CNAK const*>(&roMessage))
            ulErrorCode = poNAK->GetErrorCode();
    });
    AutomationSystemInterface::CAutomationStateRequest oState;
    ASSERT_TRUE(Exchange(*m_spoAutomation, oState, "CAutomationStateResponse"));
    EXPECT_EQ("Demo.show", oShowName);

    // The subscriber gets what a fresh console pushes.
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoAutomation->Received(), "CAutomationStateUpdateNotification"); }));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoAutomation->Received(), "CPointSceneIndexUpdateNotification"); }));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoFiles->Received(), "CDeviceListUpdateNotification"); }));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoPresets->Received(), "CPresetLibraryStateUpdateNotification"); }));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoConsole->Received(), "COutputNotification"); }));
    AutomationSystemInterface::CRenamePointSceneRequest oRenameMissing(0x00630000UL, "Nowhere");
    ASSERT_TRUE(Exchange(*m_spoAutomation, oRenameMissing, "CRenamePointSceneNAK"));
    AutomationSystemInterface::CRenamePointSceneRequest oRename(0x00020000UL, "Verse 2");
    ASSERT_TRUE(Exchange(*m_spoAutomation, oRename, "CRenamePointSceneResponse"));
    // The console's own view of the show: scenes by number and name, groups with their member counts.
    EXPECT_EQ("AUTOMATION scenes [1.0 Opening, 2.0 Verse 2, 3.0 Chorus, 3.50 Bridge, 4.0 , 5.0 Finale] groups [1 Drums (8)] triggers [1 Go]",
              m_oSimulator.Ask("automation"));
    EXPECT_EQ(0x0402000DUL, ulErrorCode);
    AutomationSystemInterface::CSetSceneNotesRequest oNotes(0x00010000UL, "Cue the band");
    ASSERT_TRUE(Exchange(*m_spoAutomation, oNotes, "CSetSceneNotesResponse"));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoAutomation->Received(), "CSceneNotesUpdateNotification"); }));
    AutomationSystemInterface::CListPointSceneIndexRequest oIndex(true, true, true, true, true);
    ASSERT_TRUE(Exchange(*m_spoAutomation, oIndex, "CListPointSceneIndexResponse"));

    // File system (1): a file placed in the simulator's folder is listed beside the loaded show's
    // own file; a name that leaves the folder is refused.
    {
        std::ofstream oShow(m_oFolder + "/files/Shows/Tour.show");
        oShow << "show";
    }
    std::vector<std::string> oNames;
    m_spoFiles->SetOnMessage([&](Messaging::CMessage const& roMessage) {
        if (auto const* poList = dynamic_cast<FileSystemInterface::CListFilesResponse const*>(&roMessage))
            for (auto const& roFile : poList->GetFileList())
                oNames.push_back(roFile.GetFilename());
    });
    FileSystemInterface::CListFilesRequest oList(FileSystemInterface::g_ucFileTypeShow, 0, true);
    ASSERT_TRUE(Exchange(*m_spoFiles, oList, "CListFilesResponse"));
    EXPECT_EQ((std::vector<std::string>{"Demo.show", "Tour.show"}), oNames);
    FileSystemInterface::CDeleteFileRequest oEscape(FileSystemInterface::g_ucFileTypeShow, 0, "../../escape");
    ASSERT_TRUE(Exchange(*m_spoFiles, oEscape, "CDeleteFileNAK"));
    FileSystemInterface::CCopyFileRequest oCopy(FileSystemInterface::g_ucFileTypeShow, 0, "Tour.show", 0, "Tour2.show", true);
    ASSERT_TRUE(Exchange(*m_spoFiles, oCopy, "CCopyFileResponse"));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoFiles->Received(), "CFileListUpdateNotification"); }));
    std::ifstream oCopied(m_oFolder + "/files/Shows/Tour2.show");
    EXPECT_TRUE(oCopied.good());

    // Preset library (5).
    PresetLibrarySystemInterface::CRetrievePresetRequest oRetrieve(42, "Preset_Library");
    ASSERT_TRUE(Exchange(*m_spoPresets, oRetrieve, "CRetrievePresetNAK"));
    PresetLibrarySystemInterface::CStorePresetRequest oStore(42, "Preset_Library", PortableTypes::CData(), false, true);
    ASSERT_TRUE(Exchange(*m_spoPresets, oStore, "CStorePresetResponse"));
    EXPECT_TRUE(WaitFor([&] { return Has(m_spoPresets->Received(), "CPresetTypeListUpdateNotification"); }));
    ASSERT_TRUE(Exchange(*m_spoPresets, oRetrieve, "CRetrievePresetResponse"));

    // Console commands (16).
    ConsoleInterface::CCommandRequest oHelp("help");
    ASSERT_TRUE(Exchange(*m_spoConsole, oHelp, "CCommandResponse"));
    ConsoleInterface::CCommandRequest oBogus("no-such-command");
    ASSERT_TRUE(Exchange(*m_spoConsole, oBogus, "CCommandNAK"));

    // Control manager (17): one fader record is applied; a count that disagrees with the block is refused.
    unsigned char* pucRecord = new unsigned char[36]();
    int32_t const aiFields[4] = {4, 1, 0, 0};
    float const fLevel = 0.75f;
    std::memcpy(pucRecord, aiFields, sizeof(aiFields));
    std::memcpy(pucRecord + 16, &fLevel, sizeof(fLevel));
    PortableTypes::CDataPointer oPointer(pucRecord, 36, true);
    PortableTypes::CData oBlock(oPointer);
    ControlManagerInterface::CApplyPPCsRequest oApply("unknown", oBlock, 1, true);
    ASSERT_TRUE(Exchange(*m_spoControl, oApply, "CApplyPPCsResponse"));
    ControlManagerInterface::CApplyPPCsRequest oWrongCount("unknown", oBlock, 2, true);
    ASSERT_TRUE(Exchange(*m_spoControl, oWrongCount, "CApplyPPCsNAK"));

    // A MIDI message to box 3 is sent; one to box 0 is refused and not counted.
    unsigned char* pucMidi = new unsigned char[3]{0xB1, 0x07, 0x64};
    PortableTypes::CDataPointer oMidiPointer(pucMidi, 3, true);
    PortableTypes::CData oMidi(oMidiPointer);
    ControlManagerInterface::CTransmitMIDIRequest oTransmit(3, oMidi);
    ASSERT_TRUE(Exchange(*m_spoControl, oTransmit, "CTransmitMIDIResponse"));
    ControlManagerInterface::CTransmitMIDIRequest oNoBox(0, oMidi);
    ASSERT_TRUE(Exchange(*m_spoControl, oNoBox, "CTransmitMIDINAK"));

    std::string const oSummary = m_oSimulator.Ask("services");
    EXPECT_EQ(0u, oSummary.rfind("SERVICES services at 0.0.0.1", 0)) << oSummary;
    // The refused request is not counted.
    EXPECT_NE(std::string::npos, oSummary.find("control manager 1 applied, 1 records, 1 MIDI sent (last to box 3: B1 07 64)")) << oSummary;
}

// The show automation publishes its scene positions as console parameters after a recall and a jog,
// and expands and un-expands scenes of its own list.
TEST_F(ServicesEndToEnd, RecallJogAndExpandPublishThePositions)
{
    namespace AS = AutomationSystemInterface;
    auto print = [&](int iType, int iPathType, int iParameter) {
        return m_oSimulator.Ask("print " + std::to_string(iType) + " " + std::to_string(iPathType) + " 0 " + std::to_string(iParameter));
    };
    auto positions = [&] {
        std::string oOut;
        for (int iParameter : {10, 11, 12, 13})
            oOut += print(3, 33, iParameter) + ";";
        for (int iSwitch : {0, 1, 2, 3})
            oOut += print(2, 33, iSwitch) + ";";
        return oOut;
    };
    unsigned long const ulTwo = 2UL << 16, ulThree = 3UL << 16, ulBridge = ulThree | 50;
    auto value = [](unsigned long ulValue) { return "VALUE " + std::to_string(ulValue) + ";"; };
    // The demo show stands on scene 2: last 1, next 3.
    EXPECT_EQ(value(1UL << 16) + value(ulTwo) + value(ulThree) + value(ulTwo) + "VALUE 1;VALUE 1;VALUE 1;VALUE 1;", positions());
    AS::CRecallNextSceneRequest oNext;
    ASSERT_TRUE(Exchange(*m_spoAutomation, oNext, "CRecallNextSceneResponse"));
    EXPECT_EQ(value(ulTwo) + value(ulThree) + value(ulBridge) + value(ulThree) + "VALUE 1;VALUE 1;VALUE 1;VALUE 1;", positions());
    EXPECT_NE("VALUE 0", print(3, 0, 126));
    AS::CAdjustJogRequest oJog(1);
    ASSERT_TRUE(Exchange(*m_spoAutomation, oJog, "CAdjustJogResponse"));
    EXPECT_EQ(value(ulBridge), print(3, 33, 13) + ";");

    std::vector<unsigned long> oScenes;
    m_spoAutomation->SetOnMessage([&](Messaging::CMessage const& roMessage) {
        if (auto const* poIndex = dynamic_cast<AS::CListPointSceneIndexResponse const*>(&roMessage))
        {
            oScenes.clear();
            for (auto const& roNode : poIndex->GetSceneList())
                oScenes.push_back(roNode.GetSceneNumber());
        }
    });
    AS::CListPointSceneIndexRequest oIndex(true, true, true, true, true);
    AS::CExpandPointSceneRequest oExpand(ulBridge);
    ASSERT_TRUE(Exchange(*m_spoAutomation, oExpand, "CExpandPointSceneResponse"));
    ASSERT_TRUE(Exchange(*m_spoAutomation, oIndex, "CListPointSceneIndexResponse"));
    EXPECT_EQ(6u + 9u, oScenes.size());
    EXPECT_NE(oScenes.end(), std::find(oScenes.begin(), oScenes.end(), ulThree | 59));
    AS::CUnExpandPointSceneRequest oUnExpand(ulBridge);
    ASSERT_TRUE(Exchange(*m_spoAutomation, oUnExpand, "CUnExpandPointSceneResponse"));
    ASSERT_TRUE(Exchange(*m_spoAutomation, oIndex, "CListPointSceneIndexResponse"));
    EXPECT_EQ(6u, oScenes.size());
    AS::CExpandPointSceneRequest oExpandMissing(7UL << 16);
    ASSERT_TRUE(Exchange(*m_spoAutomation, oExpandMissing, "CExpandPointSceneNAK"));
}

// Reported skipped where no private network namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
