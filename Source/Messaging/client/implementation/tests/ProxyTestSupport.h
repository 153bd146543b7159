#ifndef MESSAGING_TESTS_PROXYTESTSUPPORT_H
#define MESSAGING_TESTS_PROXYTESTSUPPORT_H

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MessagingTestSupport.h"

namespace MessagingTest
{
    // A proxy that records what its handlers receive, as "response 4/7 v=12" and the like.
    class CRecordingProxy : public CTestProxy
    {
    public:
        CRecordingProxy(uint8_t ucInterface, Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog)
            : CTestProxy(ucInterface, roManager, roLog)
        {
        }
        ~CRecordingProxy() override { Detach(); }

        using CTestProxy::ServiceMessage;
        Messaging::EClientMessagingError ServiceMessage(CTestResponse const& roMessage) override
        {
            Record("response " + Ids(roMessage) + " v=" + std::to_string(roMessage.GetValue()));
            if (m_oOnResponse)
                m_oOnResponse();
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServiceMessage(CTestNAK const& roMessage) override
        {
            Record("nak " + Ids(roMessage) + " e=" + std::to_string(roMessage.GetErrorCode()));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServiceMessage(CTestNotification const& roMessage) override
        {
            Record("notification " + Ids(roMessage) + " v=" + std::to_string(roMessage.GetValue()));
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServiceMessage(Messaging::CSubscribeResponse const& roMessage) override
        {
            Record("subscribe " + std::to_string(roMessage.GetPublishedInterface()) + "/" + std::to_string(roMessage.GetPublishedMessageID()));
            return CTestProxy::ServiceMessage(roMessage);
        }
        Messaging::EClientMessagingError ServiceTimeout(ETimeoutType) override
        {
            Record("timeout");
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServerChangeEvent() override
        {
            Record("server change");
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }
        Messaging::EClientMessagingError ServerDisconnectEvent() override
        {
            Record("server disconnect");
            return Messaging::ECLIENT_ERR_NO_ERROR;
        }

        std::vector<std::string> Events()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oEvents;
        }
        size_t EventCount() { return Events().size(); }

        std::function<void()> m_oOnResponse;

    private:
        static std::string Ids(Messaging::CMessage const& roMessage)
        {
            return std::to_string(roMessage.GetMessageID()) + "/" + std::to_string(roMessage.GetMessageNumber());
        }
        void Record(std::string const& roEvent)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oEvents.push_back(roEvent);
        }
        std::mutex m_oMutex;
        std::vector<std::string> m_oEvents;
    };

    // A messaging manager over a scripted socket.
    class MessagingFixture : public ::testing::Test
    {
    protected:
        MessagingFixture() : m_poSocket(new CScriptedSocket(m_oLog)), m_oManager(m_poSocket, m_oLog) {}

        // Serialises a message with the given header values.
        template <typename TMessage>
        std::string Bytes(TMessage& roMessage, uint8_t ucMessageNumber)
        {
            roMessage.SetMessageNumber(ucMessageNumber);
            return Serialise(roMessage);
        }

        CRecordingLog m_oLog;
        CScriptedSocket* m_poSocket;
        Messaging::CClientMessagingManager m_oManager;
    };
}

#endif
