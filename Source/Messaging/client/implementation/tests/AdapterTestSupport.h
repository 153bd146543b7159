#ifndef MESSAGING_TESTS_ADAPTERTESTSUPPORT_H
#define MESSAGING_TESTS_ADAPTERTESTSUPPORT_H

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "CQueuedInterfaceProxyAdapter.h"
#include "MessagingTestSupport.h"

namespace MessagingTest
{
    // The proxy of test interface N, constructed as the system-interface proxies are.
    template <uint8_t N>
    class CNumberedProxy : public CTestProxy
    {
    public:
        CNumberedProxy(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog) : CTestProxy(N, roManager, roLog) {}
    };

    // A queued service client as the editor's clients are built: its handlers only queue received
    // events; its hooks (on the worker) record what they learn.
    template <uint8_t N>
    class CTestClient : public CQueuedInterfaceProxyAdapter<CNumberedProxy<N>>
    {
        typedef CQueuedInterfaceProxyAdapter<CNumberedProxy<N>> TAdapter;

    public:
        CTestClient(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog, unsigned long ulWaitSeconds = 0,
                    unsigned long ulWaitNanoseconds = 200000000)
            : TAdapter("Test Client", roManager, roLog, ulWaitSeconds, ulWaitNanoseconds)
        {
        }
        // The worker and the messaging threads are stopped before this client's members go.
        ~CTestClient() override { this->StopService(); }

        using TAdapter::GetState;
        using TAdapter::GetThreadHandle;

        Messaging::EClientMessagingError ServiceMessage(CTestResponse const& roMessage) override
        {
            this->QueueRxEvent(CRxEvent(roMessage, roMessage.GetValue()));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServiceMessage(CTestNAK const& roMessage) override
        {
            this->QueueRxEvent(CRxEvent(roMessage, roMessage.GetErrorCode()));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServiceMessage(CTestNotification const& roMessage) override
        {
            // Holding the proxy's lock for a while makes the worker's sends meet a busy proxy.
            ++m_iNotificationsEntered;
            int const iHold = m_iHoldMilliseconds;
            if (iHold > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(iHold));
            this->QueueRxEvent(CRxEvent(roMessage, roMessage.GetValue()));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType) override
        {
            // A lost timeout record leaves the adapter's own backstop to end the request.
            if (m_bDropTimeouts)
                return Messaging::ECLIENT_ERR_NO_ERROR;
            this->QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_TIMEOUT, 0));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServerChangeEvent() override
        {
            this->QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_CHANGE, 0));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServerDisconnectEvent() override
        {
            this->QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_DISCONNECT, 0));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }

        std::vector<std::string> Outcomes()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oOutcomes;
        }
        // Outcomes that end a request (everything but "transmitted" and notifications).
        size_t Ended()
        {
            size_t n = 0;
            for (std::string const& roOutcome : Outcomes())
                if (roOutcome.compare(0, 11, "transmitted") != 0 && roOutcome.compare(0, 12, "notification") != 0 &&
                    roOutcome.compare(0, 6, "server") != 0)
                    ++n;
            return n;
        }
        size_t Count(std::string const& roPrefix)
        {
            size_t n = 0;
            for (std::string const& roOutcome : Outcomes())
                if (roOutcome.compare(0, roPrefix.size(), roPrefix) == 0)
                    ++n;
            return n;
        }

        std::atomic<int> m_iHoldMilliseconds{0};
        std::atomic<int> m_iNotificationsEntered{0};
        std::atomic<int> m_iOffWorker{0};
        std::atomic<int> m_iThrowOnResponses{0};
        std::atomic<bool> m_bDropTimeouts{false};

    protected:
        void HandleRequestTransmitted(unsigned char ucMessageID, unsigned long ulTimeout) override
        {
            Record("transmitted " + std::to_string(ucMessageID) + " t=" + std::to_string(ulTimeout));
        }
        void HandleFailedToSend(unsigned char ucMessageID, Messaging::EClientMessagingError eError) override
        {
            Record("failed " + std::to_string(ucMessageID) + " e=" + std::to_string(eError));
        }
        void HandleRequestResponse(unsigned char ucMessageID, unsigned long ulData) override
        {
            Record("response " + std::to_string(ucMessageID) + " d=" + std::to_string(ulData));
            if (m_iThrowOnResponses > 0)
            {
                --m_iThrowOnResponses;
                throw std::runtime_error("client hook failure");
            }
        }
        void HandleRequestNAK(unsigned char ucMessageID, unsigned long ulData) override
        {
            Record("nak " + std::to_string(ucMessageID) + " d=" + std::to_string(ulData));
        }
        void HandleRequestTimeout(unsigned char ucMessageID) override { Record("timeout " + std::to_string(ucMessageID)); }
        void HandleNotification(unsigned char ucMessageID, unsigned long ulData) override
        {
            Record("notification " + std::to_string(ucMessageID) + " d=" + std::to_string(ulData));
        }
        void HandleServerChange() override { Record("server change"); }
        void HandleServerDisconnect() override { Record("server disconnect"); }

    private:
        void Record(std::string const& roOutcome)
        {
            if (!pthread_equal(pthread_self(), this->GetThreadHandle()))
                ++m_iOffWorker;
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oOutcomes.push_back(roOutcome);
        }

        std::mutex m_oMutex;
        std::vector<std::string> m_oOutcomes;
    };

    // What a scripted service does with a request, by the request's payload value.
    enum EScript : uint32_t
    {
        ESCRIPT_RESPOND = 0,  // a response carrying value + 1
        ESCRIPT_NAK = 1,      // a NAK with error code 0x04020008
        ESCRIPT_IGNORE = 2,   // no answer: the request times out
        ESCRIPT_LARGE = 3     // (stream service only) a response carrying value + 1, padded to
                              // more than the manager's first receive buffer
    };

    // Answers every request on the transport's sending thread, as a console service would.
    inline void ScriptedService(CScriptedSocket& roSocket, std::string const& roRequest)
    {
        SHeader const oHeader = ReadHeader(roRequest);
        if (Messaging::CMessage::ExtractMessageType(oHeader.ucVersionAndType) != Messaging::CMessage::EMESSAGE_TYPE_REQUEST ||
            roRequest.size() < 12)
            return;
        unsigned char const* p = reinterpret_cast<unsigned char const*>(roRequest.data()) + 8;
        uint32_t const ulValue = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        uint32_t const ulScript = ulValue >> 24;
        if (ulScript == ESCRIPT_IGNORE)
            return;
        if (ulScript == ESCRIPT_NAK)
        {
            CTestNAK oNAK(oHeader.ucInterface, oHeader.ucMessageID, 0x04020008);
            oNAK.SetMessageNumber(oHeader.ucMessageNumber);
            roSocket.Deliver(Serialise(oNAK));
            return;
        }
        CTestResponse oResponse(oHeader.ucInterface, oHeader.ucMessageID, (ulValue & 0xFFFFFFu) + 1);
        oResponse.SetMessageNumber(oHeader.ucMessageNumber);
        roSocket.Deliver(Serialise(oResponse));
    }

    inline uint32_t Value(EScript eScript, uint32_t ulValue)
    {
        return (static_cast<uint32_t>(eScript) << 24) | (ulValue & 0xFFFFFFu);
    }
}

#endif
