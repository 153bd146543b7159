#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "ProxyTestSupport.h"

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    class InterfaceProxy : public MessagingFixture
    {
    protected:
        InterfaceProxy() : m_oProxy(4, m_oManager, m_oLog) {}

        // Hands a serialised message to the proxy as the manager's router does.
        EClientMessagingError Ingress(std::string const& roBytes)
        {
            SHeader const oHeader = ReadHeader(roBytes);
            std::istringstream oStream(roBytes);
            return m_oProxy.IngressEvent(oHeader.ucVersionAndType, oHeader.ucMessageNumber, oHeader.ucInterface, oHeader.ucMessageID, oStream);
        }

        CRecordingProxy m_oProxy;
    };
}

TEST_F(InterfaceProxy, MessageNumbersWrapWithoutSkipping)
{
    std::vector<int> oNumbers;
    for (int i = 0; i < 257; ++i)
    {
        CTestRequest oRequest(4, 1);
        ASSERT_EQ(m_oProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
        oNumbers.push_back(oRequest.GetMessageNumber());
        m_oProxy.Reset();
    }
    EXPECT_EQ(oNumbers[0], 1);
    EXPECT_EQ(oNumbers[254], 255);
    EXPECT_EQ(oNumbers[255], 0);
    EXPECT_EQ(oNumbers[256], 1);
    // The sent bytes carry the numbers.
    EXPECT_EQ(ReadHeader(m_poSocket->Sent()[255]).ucMessageNumber, 0);
}

TEST_F(InterfaceProxy, StateTableForSends)
{
    // One request in flight: a second gives 7; an indication still goes out.
    CTestRequest oFirst(4, 1), oSecond(4, 2);
    EXPECT_EQ(m_oProxy.Send(oFirst, 30), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_AWAITING_RESPONSE);
    EXPECT_EQ(m_oProxy.Send(oSecond, 30), ECLIENT_ERR_WRONG_STATE);
    CIndication oIndication(4, 40);
    EXPECT_EQ(m_oProxy.Send(oIndication), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_AWAITING_RESPONSE);
    EXPECT_EQ(ReadHeader(m_poSocket->Sent().back()).ucMessageNumber, 0);
    m_oProxy.Reset();

    // A failed transmission leaves the proxy ready but consumes the number.
    m_poSocket->m_bRefuseSends = true;
    CTestRequest oRefused(4, 3);
    EXPECT_EQ(m_oProxy.Send(oRefused, 30), ECLIENT_ERR_SOCKET_WRITE);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);
    m_poSocket->m_bRefuseSends = false;
    CTestRequest oNext(4, 3);
    EXPECT_EQ(m_oProxy.Send(oNext, 30), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(oNext.GetMessageNumber(), oRefused.GetMessageNumber() + 1);
    m_oProxy.Reset();

    // Interface 0 passes the interface test; another interface gives 6 and consumes no number.
    CTestRequest oZero(0, 5), oForeign(7, 5), oAfter(4, 5);
    EXPECT_EQ(m_oProxy.Send(oZero, 30), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(ReadHeader(m_poSocket->Sent().back()).ucInterface, 0);
    m_oProxy.Reset();
    EXPECT_EQ(m_oProxy.Send(oForeign, 30), ECLIENT_ERR_BAD_INTERFACE);
    EXPECT_EQ(m_oProxy.Send(oAfter, 30), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(oAfter.GetMessageNumber(), oZero.GetMessageNumber() + 1);
}

TEST_F(InterfaceProxy, StateTableForReceipts)
{
    CTestResponse oUnasked(4, 1, 5);
    EXPECT_EQ(Ingress(Bytes(oUnasked, 1)), ECLIENT_ERR_WRONG_STATE);

    CTestRequest oRequest(4, 1);
    ASSERT_EQ(m_oProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
    uint8_t const ucNumber = oRequest.GetMessageNumber();
    CTestResponse oStale(4, 1, 5);
    EXPECT_EQ(Ingress(Bytes(oStale, static_cast<uint8_t>(ucNumber + 1))), ECLIENT_ERR_RECEIVED_BAD_MSG_NUMBER);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_AWAITING_RESPONSE);

    CTestNotification oNotification(4, 200, 9);
    EXPECT_EQ(Ingress(Bytes(oNotification, 0)), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_AWAITING_RESPONSE);

    CTestNAK oNAK(4, 1, 77);
    EXPECT_EQ(Ingress(Bytes(oNAK, ucNumber)), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);
    EXPECT_EQ(m_oProxy.Events(), (std::vector<std::string>{"notification 200/0 v=9", "nak 1/1 e=77"}));

    // Requests and indications are not for a client.
    CTestRequest oIncoming(4, 1);
    CIndication oIndication(4, 1);
    EXPECT_EQ(Ingress(Bytes(oIncoming, 0)), ECLIENT_ERR_RECEIVED_REQUEST);
    EXPECT_EQ(Ingress(Bytes(oIndication, 0)), ECLIENT_ERR_RECEIVED_INDICATION);
    std::string strType6 = Bytes(oIndication, 0);
    strType6[4] = 0x06;
    EXPECT_EQ(Ingress(strType6), ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE);

    // A response with the current number but another interface ends the wait with 6.
    CTestRequest oAgain(4, 2);
    ASSERT_EQ(m_oProxy.Send(oAgain, 30), ECLIENT_ERR_NO_ERROR);
    CTestResponse oForeign(9, 2, 1);
    EXPECT_EQ(Ingress(Bytes(oForeign, oAgain.GetMessageNumber())), ECLIENT_ERR_BAD_INTERFACE);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);
    EXPECT_FALSE(m_oLog.Has("W", "[CAlarmManager::DescheduleAlarm] failed to locate handler"));
}

TEST_F(InterfaceProxy, BadVersionLocksTheProxyUntilReset)
{
    CTestNotification oNotification(4, 200, 1);
    std::string strVersion1 = Bytes(oNotification, 0);
    strVersion1[4] = 0x13;
    EXPECT_EQ(Ingress(strVersion1), ECLIENT_ERR_RECEIVED_BAD_VERSION);
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_PROTOCOL_ERROR);
    CTestRequest oRequest(4, 1);
    CIndication oIndication(4, 1);
    EXPECT_EQ(m_oProxy.Send(oRequest, 30), ECLIENT_ERR_PROTOCOL_ERROR);
    EXPECT_EQ(m_oProxy.Send(oIndication), ECLIENT_ERR_PROTOCOL_ERROR);
    EXPECT_EQ(Ingress(Bytes(oNotification, 0)), ECLIENT_ERR_PROTOCOL_ERROR);
    EXPECT_EQ(Ingress(strVersion1), ECLIENT_ERR_RECEIVED_BAD_VERSION);
    m_oProxy.Reset();
    EXPECT_TRUE(m_oLog.Has("I", "[CInterfaceProxy::Reset (ERESET_REASON_APPLICATION_INITIATED)] interface <4> resetting protocol state to ESTATE_READY_TO_SEND from (4)."));
    EXPECT_EQ(m_oProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
}

TEST_F(InterfaceProxy, ResetWhileReadyDeschedulesNothing)
{
    m_oProxy.Reset();
    EXPECT_TRUE(m_oLog.Has("I", "resetting protocol state to ESTATE_READY_TO_SEND from (1)."));
    EXPECT_FALSE(m_oLog.Has("D", "[CAlarmManager::DescheduleAlarm]"));
}

TEST_F(InterfaceProxy, SubscriptionListFollowsTheAnswers)
{
    auto answer = [&](CMessage& roMessage) {
        CTestRequest oRequest(4, 1);
        EXPECT_EQ(m_oProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
        return Ingress(Bytes(roMessage, oRequest.GetMessageNumber()));
    };
    CSubscribeResponse oSubscribe(4, 250), oAgain(4, 250), oOther(4, 251);
    CUnsubscribeResponse oUnsubscribe(4, 250);
    CSubscribeNAK oNAK(4, 252, 3);
    EXPECT_EQ(answer(oSubscribe), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(answer(oAgain), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(answer(oOther), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oProxy.GetSubscriptions(), (std::list<uint8_t>{250, 251}));
    EXPECT_EQ(answer(oNAK), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(answer(oUnsubscribe), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oProxy.GetSubscriptions(), (std::list<uint8_t>{251}));
    EXPECT_TRUE(m_oLog.Has("I", "handling CSubscribeNAK - published interface (4), published message ID (252), error code (0x000003)."));
}

TEST_F(InterfaceProxy, TimeoutThroughTheAlarmThread)
{
    CTestRequest oRequest(4, 1);
    ASSERT_EQ(m_oProxy.Send(oRequest, 1), ECLIENT_ERR_NO_ERROR);
    ASSERT_TRUE(WaitFor([&] { return m_oProxy.EventCount() == 1; }, 4000));
    EXPECT_EQ(m_oProxy.Events()[0], "timeout");
    EXPECT_EQ(m_oProxy.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);

    // The response that comes after its timeout finds the proxy ready: 7.
    CTestResponse oLate(4, 1, 0);
    EXPECT_EQ(Ingress(Bytes(oLate, oRequest.GetMessageNumber())), ECLIENT_ERR_WRONG_STATE);

    // An alarm of an earlier request calls no handler.
    CTestRequest oNext(4, 2);
    ASSERT_EQ(m_oProxy.Send(oNext, 30), ECLIENT_ERR_NO_ERROR);
    m_oProxy.TimeoutEvent(CInterfaceProxy::ETIMEOUT_TYPE_RESPONSE, oRequest.GetMessageNumber());
    EXPECT_TRUE(m_oLog.Has("W", "does not match m_ucCurrentMessageNumber"));
    EXPECT_EQ(m_oProxy.EventCount(), 1u);
}

TEST_F(InterfaceProxy, HandlerThatSendsOnItsOwnProxyGetsBusy)
{
    std::atomic<int> iResult{-1};
    m_oProxy.m_oOnResponse = [&] {
        CTestRequest oFollowUp(4, 2);
        iResult = m_oProxy.Send(oFollowUp, 30);
    };
    CTestRequest oRequest(4, 1);
    ASSERT_EQ(m_oProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
    CTestResponse oResponse(4, 1, 3);
    m_poSocket->Deliver(Bytes(oResponse, oRequest.GetMessageNumber()));
    ASSERT_TRUE(WaitFor([&] { return iResult != -1; }));
    EXPECT_EQ(iResult, ECLIENT_ERR_BUSY_TRY_LATER);
}

TEST_F(InterfaceProxy, DestroyedProxyIsNeverCalledByItsAlarm)
{
    std::unique_ptr<CRecordingProxy> spoProxy(new CRecordingProxy(5, m_oManager, m_oLog));
    CTestRequest oRequest(5, 1);
    ASSERT_EQ(spoProxy->Send(oRequest, 1), ECLIENT_ERR_NO_ERROR);
    spoProxy.reset();
    // Another proxy's alarm of the same second shows the pass ran.
    CTestRequest oOther(4, 1);
    ASSERT_EQ(m_oProxy.Send(oOther, 1), ECLIENT_ERR_NO_ERROR);
    ASSERT_TRUE(WaitFor([&] { return m_oProxy.EventCount() == 1; }, 4000));
    EXPECT_FALSE(m_oLog.Has("W", "[CInterfaceProxy::TimeoutEvent] interface <5>"));
}
