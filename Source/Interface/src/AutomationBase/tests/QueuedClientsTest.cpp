// The control manager client and the console command client over the messaging client with a
// scripted transport: what they send, in which order, and what they make of the answers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "AutomationConsoleManager.h"
#include "AutomationControlManager.h"
#include "ControlManagerInterfaceMessages.h"
#include "ConsoleInterfaceMessages.h"
#include "GlobalData.h"
#include "MessagingTestSupport.h"
#include "RecordedLines.h"

namespace
{
    using MessagingTest::CScriptedSocket;
    using MessagingTest::ReadHeader;
    using MessagingTest::Serialise;
    using MessagingTest::WaitFor;

    template <typename TMessage>
    void Read(std::string const& roBytes, TMessage& roMessage)
    {
        std::istringstream oStream(roBytes, std::ios::in | std::ios::binary);
        oStream >> roMessage;
    }

    template <typename TAnswer>
    void Answer(CScriptedSocket& roSocket, std::string const& roRequest, TAnswer& roAnswer)
    {
        roAnswer.SetMessageNumber(ReadHeader(roRequest).ucMessageNumber);
        roSocket.Deliver(Serialise(roAnswer));
    }

    // The fail-safe's clock, moved by the tests.
    std::atomic<uint64_t> g_ullFakeMicroseconds{1000000};
    uint64_t FakeNow() { return g_ullFakeMicroseconds.load(); }

    typedef CGenericAutomationQueueManager<ControlManagerInterface::CControlManagerInterfaceProxy, tAutomationPPCArray> TControlQueue;

    struct ControlManagerFixture : public ::testing::Test
    {
        ControlManagerFixture() : m_poSocket(new CScriptedSocket(m_oLog)), m_oManager(m_poSocket, m_oLog)
        {
            CGlobalDataSingleton::Instance();
            TControlQueue::s_pfnNow = &FakeNow;
        }
        ~ControlManagerFixture() override
        {
            if (HasFailure())
                for (std::string const& roLine : m_oLog.Lines())
                    std::printf("log %s\n", roLine.c_str());
            m_spoClient.reset();
            TControlQueue::s_pfnNow = s_pfnRealNow;
        }

        // Answers apply and MIDI requests unless told to keep quiet.
        void AnswerEverything()
        {
            m_poSocket->SetService([this](CScriptedSocket& roSocket, std::string const& roRequest) {
                if (m_bQuiet)
                    return;
                switch (ReadHeader(roRequest).ucMessageID)
                {
                case 17:
                {
                    ControlManagerInterface::CApplyPPCsResponse oAnswer;
                    Answer(roSocket, roRequest, oAnswer);
                    break;
                }
                case 18:
                {
                    ControlManagerInterface::CTransmitMIDINAK oAnswer(0x10030001UL);
                    Answer(roSocket, roRequest, oAnswer);
                    break;
                }
                default:
                {
                    ControlManagerInterface::CClearMIDIMappingResponse oAnswer;
                    Answer(roSocket, roRequest, oAnswer);
                    break;
                }
                }
            });
        }

        std::vector<std::string> SentOf(unsigned char ucID)
        {
            std::vector<std::string> oOut;
            for (std::string const& roBytes : m_poSocket->Sent())
                if (ReadHeader(roBytes).ucInterface == 17 && ReadHeader(roBytes).ucMessageID == ucID)
                    oOut.push_back(roBytes);
            return oOut;
        }

        static uint64_t (*const s_pfnRealNow)();
        MessagingTest::CRecordingLog m_oLog;
        CScriptedSocket* m_poSocket;
        Messaging::CClientMessagingManager m_oManager;
        std::unique_ptr<CAutomationControlManager> m_spoClient;
        std::atomic<bool> m_bQuiet{false};
    };
    uint64_t (*const ControlManagerFixture::s_pfnRealNow)() = TControlQueue::s_pfnNow;

    tAutomationPPCArray Records(int nCount)
    {
        tAutomationPPCArray aoRecords;
        for (int n = 0; n < nCount; ++n)
            aoRecords.Add(tPPCPacket(enPPCIntegerMessage, enGlobals, 0, n));
        return aoRecords;
    }
}

TEST_F(ControlManagerFixture, LargeSetsTravelInChunksOfFifteenHundredRecords)
{
    AnswerEverything();
    m_spoClient.reset(new CAutomationControlManager(m_oManager, m_oLog));
    struct SCase
    {
        int nRecords;
        std::vector<unsigned long> oChunks;
    };
    for (SCase const& roCase : std::vector<SCase>{{0, {0}}, {500, {500}}, {501, {501}}, {3000, {1500, 1500}}, {3001, {1500, 1500, 1}}})
    {
        m_poSocket->ClearSent();
        m_spoClient->ApplyPPCs(Records(roCase.nRecords));
        ASSERT_TRUE(WaitFor([&] { return SentOf(17).size() == roCase.oChunks.size() && m_spoClient->GetOutstandingCount() == 0; }))
            << roCase.nRecords;
        std::vector<std::string> const oSent = SentOf(17);
        unsigned long ulFirst = 0;
        for (size_t i = 0; i < oSent.size(); ++i)
        {
            ControlManagerInterface::CApplyPPCsRequest oRequest;
            Read(oSent[i], oRequest);
            EXPECT_EQ(roCase.oChunks[i], oRequest.GetNumberOfPPCs());
            EXPECT_EQ("unknown", oRequest.GetDescriptiveText());
            EXPECT_TRUE(oRequest.GetApplyAtomically());
            // The records go back to back, in order, as packed on the worker just before sending.
            ASSERT_EQ(roCase.oChunks[i] * 36, oRequest.GetPPCArray().GetNumberOfBytes());
            if (roCase.oChunks[i] > 0)
            {
                tPPCPacket oFirstRecord;
                std::memcpy(&oFirstRecord, oRequest.GetPPCArray().GetData(), sizeof(oFirstRecord));
                EXPECT_EQ(static_cast<int32_t>(ulFirst), oFirstRecord.m_nParameter);
            }
            ulFirst += roCase.oChunks[i];
        }
    }
}

TEST_F(ControlManagerFixture, OneRequestAtATimeAndAFailedSendWaitsForTheFailsafe)
{
    m_bQuiet = true;
    AnswerEverything();
    m_spoClient.reset(new CAutomationControlManager(m_oManager, m_oLog));
    m_spoClient->ApplyPPCs(Records(1));
    unsigned char* pucMidi = new unsigned char[3]{0x90, 60, 100};
    PortableTypes::CDataPointer oPointer(pucMidi, 3, true);
    PortableTypes::CData oStream(oPointer);
    EXPECT_TRUE(m_spoClient->SendMidi(3, oStream));
    ASSERT_TRUE(WaitFor([&] { return SentOf(17).size() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(SentOf(18).empty());
    // The answer finishes the first request; then the second goes.
    ControlManagerInterface::CApplyPPCsResponse oApplied;
    Answer(*m_poSocket, SentOf(17)[0], oApplied);
    ASSERT_TRUE(WaitFor([&] { return SentOf(18).size() == 1; }));
    ControlManagerInterface::CTransmitMIDIRequest oMidi;
    Read(SentOf(18)[0], oMidi);
    EXPECT_EQ(3UL, oMidi.GetLineIOBox());
    EXPECT_EQ(3UL, oMidi.GetMIDIStream().GetNumberOfBytes());
    ControlManagerInterface::CTransmitMIDINAK oRefused(0x10030001UL);
    Answer(*m_poSocket, SentOf(18)[0], oRefused);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetOutstandingCount() == 0; }));

    // A request whose send fails stays outstanding until its time-out plus 5 seconds have passed.
    m_poSocket->m_bRefuseSends = true;
    m_spoClient->ApplyPPCs(Records(2));
    m_spoClient->ApplyPPCs(Records(3));
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetOutstandingCount() == 1 && m_spoClient->GetPendingCount() == 1; }));
    m_poSocket->m_bRefuseSends = false;
    g_ullFakeMicroseconds += 25000000;
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(1u, m_spoClient->GetPendingCount());
    g_ullFakeMicroseconds += 1;
    ASSERT_TRUE(WaitFor([&] { return SentOf(17).size() == 2; }, 3000));
    ControlManagerInterface::CApplyPPCsRequest oThird;
    Read(SentOf(17)[1], oThird);
    EXPECT_EQ(3UL, oThird.GetNumberOfPPCs());
}

TEST_F(ControlManagerFixture, MidiMappingMoveRunsWithoutAShellOnlyForAnOutstandingClear)
{
    char acFolder[] = "/tmp/automation-ssh-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(acFolder));
    std::string const strFolder = acFolder;
    std::string const strRecord = strFolder + "/calls";
    std::string const strProgram = strFolder + "/fake-ssh";
    {
        // Records its arguments one a line; the host named "refuse" fails.
        std::ofstream oScript(strProgram);
        oScript << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << strRecord << "'\necho -- >> '" << strRecord
                << "'\nfor a in \"$@\"; do [ \"$a\" = refuse ] && exit 3; done\nexit 0\n";
    }
    ASSERT_EQ(0, ::chmod(strProgram.c_str(), 0700));
    auto ReadCalls = [&] {
        std::ifstream oFile(strRecord);
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    };
    auto State = [] {
        CMutexLocker oLock(g_mutCurrentUpdateSync);
        return CGlobalDataSingleton::Instance().m_nCurrentUpdateState;
    };

    AnswerEverything();
    m_spoClient.reset(new CAutomationControlManager(m_oManager, m_oLog));
    CAutomationControlManager::SetMappingMove("first;touch /tmp/x", "second", strProgram);
    m_spoClient->QueueRequest(new ControlManagerInterface::CClearMIDIMappingRequest(), 20, nullptr);
    ASSERT_TRUE(WaitFor([&] { return State() == 4; }, 10000));
    std::string const strMove = "-o\nBatchMode=yes\n-o\nConnectTimeout=5\n--\n";
    std::string const strRemote = "mv -f /opt/tavik/var/midi/MIDIMappingNew.xml /opt/tavik/var/midi/MIDIMapping.xml\n--\n";
    EXPECT_EQ(strMove + "first;touch /tmp/x\n" + strRemote + strMove + "second\n" + strRemote, ReadCalls());

    // A failing first host leaves the second alone.
    ::unlink(strRecord.c_str());
    CAutomationControlManager::SetMappingMove("refuse", "second", strProgram);
    m_spoClient->QueueRequest(new ControlManagerInterface::CClearMIDIMappingRequest(), 20, nullptr);
    ASSERT_TRUE(WaitFor([&] { return State() == 7; }, 10000));
    EXPECT_EQ(strMove + "refuse\n" + strRemote, ReadCalls());
    CAutomationControlManager::SetMappingMove("a", "b", strFolder + "/missing-ssh");
    EXPECT_EQ(-1, CAutomationControlManager::RunMappingMove("a"));
    ::unlink(strRecord.c_str());
    ::unlink(strProgram.c_str());
    ::rmdir(strFolder.c_str());
    CAutomationControlManager::SetMappingMove("192.168.1.1", "192.168.1.2", "ssh");
}

namespace
{
    class CRecordingView : public MConsoleInterfaceView, public testsupport::CRecordedLines
    {
    public:
        void ProcessCommandResponse(CStdStr<char> const& roResult) override { Add("response " + roResult); }
        void ProcessCommandNAK(CStdStr<char> const& roText) override { Add("nak " + roText); }
        void ProcessOutput(CStdStr<char> const& roOutput) override { Add("output " + roOutput); }
        void ProcessTimeout() override { Add("timeout"); }
    };
}

TEST(ConsoleCommandClient, CommandsGoOneAtATimeAndReachTheRegisteredViewOnly)
{
    MessagingTest::CRecordingLog oLog;
    auto* poSocket = new CScriptedSocket(oLog);
    Messaging::CClientMessagingManager oManager(poSocket, oLog);
    std::vector<std::string> oHeld;
    std::mutex oHeldMutex;
    poSocket->SetService([&](CScriptedSocket&, std::string const& roRequest) {
        std::lock_guard<std::mutex> oLock(oHeldMutex);
        oHeld.push_back(roRequest);
    });
    auto Held = [&] {
        std::lock_guard<std::mutex> oLock(oHeldMutex);
        return oHeld;
    };
    CRecordingView oView;
    CAutomationConsoleManager oClient(oManager, oLog);
    oClient.RegisterView(&oView);
    ASSERT_TRUE(oClient.StartWorker());

    ConsoleInterface::COutputNotification oOutput("booted");
    poSocket->Deliver(Serialise(oOutput));
    ASSERT_TRUE(WaitFor([&] { return oView.Lines().size() == 1; }));

    CStdStr<char> strHelp("help"), strBad("bogus");
    ASSERT_TRUE(oClient.SendCommand(strHelp));
    ASSERT_TRUE(oClient.SendCommand(strBad));
    ASSERT_TRUE(WaitFor([&] { return Held().size() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(1u, Held().size());
    ConsoleInterface::CCommandRequest oFirst;
    Read(Held()[0], oFirst);
    EXPECT_EQ("help", static_cast<std::string const&>(oFirst.m_oCommand));
    ConsoleInterface::CCommandResponse oResponse("commands: help");
    Answer(*poSocket, Held()[0], oResponse);
    ASSERT_TRUE(WaitFor([&] { return Held().size() == 2; }));
    ConsoleInterface::CCommandNAK oNAK(0x10030001UL, "unknown command bogus");
    Answer(*poSocket, Held()[1], oNAK);
    ASSERT_TRUE(WaitFor([&] { return oView.Lines().size() == 3; }));
    EXPECT_EQ((std::vector<std::string>{"output booted", "response commands: help", "nak unknown command bogus"}), oView.Lines());

    // After deregistering the view is never called again.
    oClient.DeregisterView();
    poSocket->Deliver(Serialise(oOutput));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(3u, oView.Lines().size());
}
