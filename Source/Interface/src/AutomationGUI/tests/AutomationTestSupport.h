#pragma once
// The automation client over the messaging client with a scripted transport: a service that
// answers each request the test scripts (by message id), the page and windows the client reports
// to, and a clock the test moves. The test thread stands in for the GUI thread: it drains the main
// screen's hand-over queue.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "AutoStoreSceneDialog.h"
#include "AutomationManager.h"
#include "AutomationSystemInterfaceMessages.h"
#include "DialogTestSupport.h"
#include "MIDIStorage.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "MessagingTestSupport.h"
#include "RecordedLines.h"
#include "UTF8StringTable.h"
#include "Wnd.h"

namespace AutomationTest
{
    namespace AS = AutomationSystemInterface;
    using MessagingTest::CScriptedSocket;
    using MessagingTest::ReadHeader;
    using MessagingTest::Serialise;
    using MessagingTest::WaitFor;

    // The client with its worker-thread slots and reports open to the tests.
    class CTestableAutomationManager : public CAutomationManager
    {
    public:
        using CAutomationManager::CAutomationManager;
        // The worker stops before this class's part goes, as in every most derived client.
        ~CTestableAutomationManager() override { StopService(); }
        using CAutomationManager::ConvertTriggerToGlobalEvent;
        using CAutomationManager::HandleFailedToSend;
        using CAutomationManager::HandleRequestTimeout;
        using CAutomationManager::HandleRequestTransmitted;
        using CAutomationManager::StatusBarUpdatePeriodicTick;
        using CAutomationManager::StatusBarUpdateProgress;
    };

    // A window that keeps what it was told, as text: "notify 1 error=1 Failed: ...", "notify 4 0 3",
    // "closed 1".
    class CRecordingWindow : public CWnd, public testsupport::CRecordedLines
    {
    public:
        CRecordingWindow() : CWnd(CRect(0, 0, 1024, 768), nullptr) {}
        bool OnNotify(unsigned uiType, long const* plRecord, long*) override
        {
            if (uiType == g_lMainScreenNotifyAutomationError)
            {
                auto const* poRecord = reinterpret_cast<tAutomationErrorRecord const*>(plRecord);
                Add("notify 1 error=" + std::to_string(poRecord->bError) + " " + poRecord->strText);
            }
            else
                Add("notify " + std::to_string(uiType) + " " + std::to_string(plRecord[0]) + " " + std::to_string(plRecord[1]));
            return true;
        }
        bool OnNotifyParent(CWnd*, unsigned uiCode, long lFirst, long, long, long) override
        {
            Add("closed " + std::to_string(uiCode) + " " + std::to_string(lFirst));
            return true;
        }
    };

    class CRecordingPage : public MAutomationResponseNotify
    {
    public:
        void OnSaveComplete(int) override { ++m_nSaveCompletions; }
        std::atomic<int> m_nSaveCompletions{0};
    };

    // The wall clock of the client, moved by the tests.
    inline std::atomic<long>& FakeSeconds()
    {
        static std::atomic<long> s_lSeconds{1000000};
        return s_lSeconds;
    }
    inline timeval FakeClock()
    {
        timeval tvNow{};
        tvNow.tv_sec = FakeSeconds().load();
        return tvNow;
    }

    template <typename TMessage>
    void Read(std::string const& roBytes, TMessage& roMessage)
    {
        std::istringstream oStream(roBytes, std::ios::in | std::ios::binary);
        oStream >> roMessage;
    }

    typedef std::function<std::unique_ptr<Messaging::CMessage>()> TAnswer;

    // A scene MIDI blob of messages {box, status, data 1, data 2, delay}, in the stored format.
    struct SMidiMessage
    {
        int nBox;
        uint8_t ucStatus, ucData1, ucData2;
        uint32_t ulDelay;
    };
    inline PortableTypes::CData MidiBlob(std::vector<SMidiMessage> const& roMessages)
    {
        CMIDIStorage oStorage;
        std::map<int, int> oCounts;
        for (SMidiMessage const& roMessage : roMessages)
            oStorage.AddMessage(roMessage.nBox, oCounts[roMessage.nBox]++, roMessage.ucStatus, roMessage.ucData1, roMessage.ucData2, roMessage.ulDelay);
        int const nLength = oStorage.GetSaveLength();
        unsigned char* pucBlob = new unsigned char[static_cast<size_t>(nLength)];
        oStorage.Save(pucBlob, nLength);
        PortableTypes::CDataPointer oPointer(pucBlob, static_cast<unsigned long>(nLength), true);
        return PortableTypes::CData(oPointer);
    }

    // The store dialog as the main screen makes it: its controls from the dialog layout table and
    // its own rows (the stand-in resource pool and the control factory ready first).
    inline void BuildStoreDialog(CAutoStoreSceneDialog& roDialog)
    {
        dlgtest::PrepareDialogs();
        roDialog.InitialiseFonts();
        roDialog.OnInitDynamicResources();
        roDialog.OnPostCreate();
        roDialog.OnInit();
    }

    // The end of a test with a client: after a failure the log's lines above debug level are
    // printed; the client goes, then the hand-over queue is run and the main window forgotten.
    inline void EndClient(bool bFailed, MessagingTest::CRecordingLog const& roLog, std::unique_ptr<CTestableAutomationManager>& rspoClient)
    {
        if (bFailed)
            for (std::string const& roLine : roLog.Lines())
                if (roLine.compare(0, 2, "D ") != 0)
                    std::printf("log %s\n", roLine.c_str());
        rspoClient.reset();
        GetMainScreenHandOver().Drain();
        AfxSetMainWindow(nullptr);
    }

    struct AutomationFixture : public ::testing::Test
    {
        AutomationFixture() : m_poSocket(new CScriptedSocket(m_oLog)), m_oManager(m_poSocket, m_oLog), m_oDialog(CRect(0, 0, 640, 480), &m_oParent)
        {
            if (GetUTFTable()->m_aTextMaps[0].empty())
                GetUTFTable()->CreateEnglishMap();
            BuildStoreDialog(m_oDialog);
            CAutomationManager::s_pfnClock = &FakeClock;
            m_poSocket->SetService([this](CScriptedSocket& roSocket, std::string const& roRequest) { Serve(roSocket, roRequest); });
            m_spoClient.reset(new CTestableAutomationManager(&m_oParent, m_oManager, m_oLog, &m_oDialog));
            m_spoClient->SetGeneralView(&m_oPage);
        }

        ~AutomationFixture() override { EndClient(HasFailure(), m_oLog, m_spoClient); }

        // Walks the connection sequence's events to the connected state before the worker runs, so
        // that the tests start from a quiet, connected client.
        void StartConnected()
        {
            for (CAutomationManager::EConnectionEvent eEvent : {3u, 4u, 6u, 10u, 12u, 14u, 16u, 18u, 20u, 22u, 26u, 27u, 33u, 34u})
                m_spoClient->ServiceConnectionEvent(eEvent);
            ASSERT_EQ(CAutomationManager::ECONNECTION_STATE_CONNECTED, m_spoClient->GetConnectionState());
            ASSERT_TRUE(m_spoClient->StartWorker());
        }

        // What the service answers to the requests of a message id from now on. Requests without
        // an answer are refused when RefuseEverything is set, else they wait.
        void Answer(uint8_t ucID, TAnswer oAnswer)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oAnswers[ucID] = oAnswer;
        }
        void ClearAnswers(uint8_t ucID)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oAnswers.erase(ucID);
        }
        void RefuseEverything(unsigned long ulCode)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_ulRefuseCode = ulCode;
        }

        std::vector<std::string> Sent(uint8_t ucID)
        {
            std::vector<std::string> oOut;
            for (std::string const& roBytes : m_poSocket->Sent())
                if (ReadHeader(roBytes).ucInterface == 4 && ReadHeader(roBytes).ucMessageID == ucID)
                    oOut.push_back(roBytes);
            return oOut;
        }
        size_t SentCount() { return m_poSocket->Sent().size(); }

        void Deliver(Messaging::CMessage& roMessage) { m_poSocket->Deliver(Serialise(roMessage)); }

        CStatusInfo Status() { return m_spoClient->GetStatusInfo(); }

        MessagingTest::CRecordingLog m_oLog{false};
        CScriptedSocket* m_poSocket;
        Messaging::CClientMessagingManager m_oManager;
        CRecordingWindow m_oParent;
        CAutoStoreSceneDialog m_oDialog;
        CRecordingPage m_oPage;
        std::unique_ptr<CTestableAutomationManager> m_spoClient;

    private:
        void Serve(CScriptedSocket& roSocket, std::string const& roRequest)
        {
            MessagingTest::SHeader const oHeader = ReadHeader(roRequest);
            if (oHeader.ucInterface != 4 || Messaging::CMessage::ExtractMessageType(oHeader.ucVersionAndType) != Messaging::CMessage::EMESSAGE_TYPE_REQUEST)
                return;
            TAnswer oAnswer;
            unsigned long ulRefuse = 0;
            {
                std::lock_guard<std::mutex> oLock(m_oMutex);
                auto itFound = m_oAnswers.find(oHeader.ucMessageID);
                if (itFound != m_oAnswers.end())
                    oAnswer = itFound->second;
                ulRefuse = m_ulRefuseCode;
            }
            std::unique_ptr<Messaging::CMessage> spoMessage;
            if (oAnswer)
                spoMessage = oAnswer();
            else if (ulRefuse != 0)
                spoMessage.reset(new Messaging::CNAK(4, oHeader.ucMessageID, static_cast<uint32_t>(ulRefuse)));
            if (!spoMessage)
                return;
            spoMessage->SetMessageNumber(oHeader.ucMessageNumber);
            roSocket.Deliver(Serialise(*spoMessage));
        }

        std::mutex m_oMutex;
        std::map<uint8_t, TAnswer> m_oAnswers;
        unsigned long m_ulRefuseCode = 0;
    };

    template <typename TMessage, typename... TArguments>
    TAnswer Reply(TArguments... oArguments)
    {
        return [oArguments...]() -> std::unique_ptr<Messaging::CMessage> { return std::unique_ptr<Messaging::CMessage>(new TMessage(oArguments...)); };
    }
}
