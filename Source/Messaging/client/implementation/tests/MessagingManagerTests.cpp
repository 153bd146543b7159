#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ProxyTestSupport.h"

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    class MessagingManager : public MessagingFixture
    {
    protected:
        // Sends a request on the proxy so that it awaits the answer numbered by the proxy.
        uint8_t Await(CRecordingProxy& roProxy, uint8_t ucMessageID)
        {
            CTestRequest oRequest(roProxy.GetInterface(), ucMessageID);
            EXPECT_EQ(roProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
            return oRequest.GetMessageNumber();
        }
    };
}

TEST_F(MessagingManager, SeveralMessagesInOneReceiveAreSplitBySizeAndRouted)
{
    CRecordingProxy oProxy1(1, m_oManager, m_oLog), oProxy4(4, m_oManager, m_oLog), oProxy16(16, m_oManager, m_oLog);
    uint8_t const uc1 = Await(oProxy1, 3);
    uint8_t const uc4 = Await(oProxy4, 9);
    CTestResponse oResponse1(1, 3, 111);
    CTestNotification oNotification(16, 250, 7);
    CTestResponse oResponse4(4, 9, 444);
    m_poSocket->Deliver(Bytes(oResponse1, uc1) + Bytes(oNotification, 0) + Bytes(oResponse4, uc4));
    ASSERT_TRUE(WaitFor([&] { return oProxy4.EventCount() == 1; }));
    EXPECT_EQ(oProxy1.Events(), (std::vector<std::string>{"response 3/1 v=111"}));
    EXPECT_EQ(oProxy16.Events(), (std::vector<std::string>{"notification 250/0 v=7"}));
    EXPECT_EQ(oProxy4.Events(), (std::vector<std::string>{"response 9/1 v=444"}));
    EXPECT_EQ(oProxy1.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);
}

TEST_F(MessagingManager, RefusedMessageCostsOnlyItselfAndABadSizeEndsTheReceive)
{
    CRecordingProxy oProxy(4, m_oManager, m_oLog);
    // The second message has no proxy, the third is a response nobody awaits: both are refused,
    // and the messages behind them in the same receive are still delivered.
    CTestNotification oFirst(4, 251, 1), oUnrouted(9, 251, 2), oThird(4, 252, 3);
    CTestResponse oUnasked(4, 7, 1);
    m_poSocket->Deliver(Bytes(oFirst, 0) + Bytes(oUnrouted, 0) + Bytes(oUnasked, 3) + Bytes(oThird, 0));
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() == 2; }));
    EXPECT_TRUE(m_oLog.Has("D", "failed to forward message to interface proxy as it is not registered"));
    EXPECT_TRUE(m_oLog.Has("W", "received response but interface not in the ESTATE_AWAITING_RESPONSE state"));
    EXPECT_EQ(oProxy.Events(), (std::vector<std::string>{"notification 251/0 v=1", "notification 252/0 v=3"}));
    oProxy.Reset();

    // A size field of 7, and one larger than the bytes left, end the receive with 5.
    std::string strBad = Bytes(oFirst, 0);
    strBad[3] = 7;
    EXPECT_EQ(strBad.size(), 12u);
    m_poSocket->Deliver(strBad);
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Count("C", "deserialised message size is") == 1; }));
    std::string strLong = Bytes(oThird, 0);
    strLong[3] = 40;
    m_poSocket->Deliver(strLong);
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Count("C", "deserialised message size is") == 2; }));
    EXPECT_TRUE(m_oLog.Has("C", "deserialised message size is (7)"));
    EXPECT_EQ(oProxy.EventCount(), 2u);
}

TEST_F(MessagingManager, ShortReceivesAndTrailingBytes)
{
    CRecordingProxy oProxy(4, m_oManager, m_oLog);
    m_poSocket->Deliver(std::string("\x00\x00\x00", 3));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("C", "retrieved (3) bytes from socket; message too small"); }));

    // A message of 8 bytes and one byte more: handled, then a warning about the byte left.
    CTestNotification oNotification(4, 255, 5);
    std::string strBytes = Bytes(oNotification, 0) + "\x01";
    m_poSocket->Deliver(strBytes);
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("W", "successfully finished parsing read buffer, however there are (1) bytes remaining."); }));
    EXPECT_EQ(oProxy.Events(), (std::vector<std::string>{"notification 255/0 v=5"}));
}

TEST_F(MessagingManager, DecodeFailureIsReportedAndTheThreadGoesOn)
{
    CRecordingProxy oProxy(4, m_oManager, m_oLog);
    // A notification whose payload is cut short: its own size says 10, the decoder wants 12.
    CTestNotification oNotification(4, 255, 5);
    std::string strCut = Bytes(oNotification, 0).substr(0, 10);
    strCut[3] = 10;
    m_poSocket->Deliver(strCut);
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("C", "[CClientMessagingManager::ServiceMessages] "); }));
    CTestNotification oNext(4, 254, 6);
    m_poSocket->Deliver(Bytes(oNext, 0));
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() == 1; }));
    EXPECT_EQ(oProxy.Events()[0], "notification 254/0 v=6");
}

TEST_F(MessagingManager, SubscriptionAnswersReachThePublishingInterface)
{
    CRecordingProxy oProxy(4, m_oManager, m_oLog);
    uint8_t const ucNumber = Await(oProxy, 1);
    CSubscribeResponse oAnswer(4, 255);
    m_poSocket->Deliver(Bytes(oAnswer, ucNumber));
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() == 1; }));
    EXPECT_EQ(oProxy.Events()[0], "subscribe 4/255");
    EXPECT_EQ(oProxy.GetSubscriptions(), (std::list<uint8_t>{255}));

    // For a publishing interface without proxy the result is 6 (logged at debug level only).
    CSubscribeResponse oElsewhere(9, 1);
    m_poSocket->Deliver(Bytes(oElsewhere, 1));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("D", "target interface   (9)"); }));

    // A notification on interface 0 gives 19, a message of type 5 gives 18.
    std::string strNotification = Bytes(oElsewhere, 0);
    strNotification[4] = 0x03;
    EXPECT_EQ(m_oManager.ServiceMessages(), ECLIENT_ERR_NO_ERROR);  // nothing waiting
    m_poSocket->Deliver(strNotification);
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("W", "received unknown notification message (0)"); }));
    std::string strType5 = strNotification;
    strType5[4] = 0x05;
    m_poSocket->Deliver(strType5);
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("C", "[CClientMessagingManager::IngressEvent] interface <0> received unknown message type (5)."); }));
}

TEST_F(MessagingManager, RegistrationKeepsTheFirstProxyAndRemovesByNumber)
{
    CRecordingProxy oFirst(4, m_oManager, m_oLog);
    {
        CRecordingProxy oSecond(4, m_oManager, m_oLog);
        EXPECT_TRUE(m_oLog.Has("I", "interface (4) is already registered."));
        CTestNotification oNotification(4, 255, 1);
        m_poSocket->Deliver(Bytes(oNotification, 0));
        ASSERT_TRUE(WaitFor([&] { return oFirst.EventCount() == 1; }));
        EXPECT_EQ(oSecond.EventCount(), 0u);
    }
    // The second proxy's destruction removed the entry of interface 4.
    CTestNotification oLater(4, 255, 2);
    m_poSocket->Deliver(Bytes(oLater, 0));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("D", "target interface   (4)"); }));
    EXPECT_EQ(oFirst.EventCount(), 1u);
}

TEST_F(MessagingManager, ProxiesRegisteredUnderAHoldAreServedOnlyOnceTheLastHoldEnds)
{
    CRecordingProxy oServed(5, m_oManager, m_oLog);
    std::unique_ptr<CRecordingProxy> spoHeld;
    {
        CClientMessagingManager::CRegistrationHold oOuter(m_oManager);
        {
            CClientMessagingManager::CRegistrationHold oInner(m_oManager);
            spoHeld.reset(new CRecordingProxy(4, m_oManager, m_oLog));
            // A proxy that registers and goes while held leaves nothing behind.
            CRecordingProxy oGone(6, m_oManager, m_oLog);
        }
        // Still held by the outer hold: neither a message nor a server change reaches the proxy.
        CTestNotification oEarly(4, 255, 1);
        m_poSocket->Deliver(Bytes(oEarly, 0));
        ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("D", "target interface   (4)"); }));
        m_poSocket->OnServerHostChange();
        ASSERT_TRUE(WaitFor([&] { return oServed.EventCount() == 1; }));
        EXPECT_EQ(spoHeld->EventCount(), 0u);
    }
    CTestNotification oLater(4, 255, 2), oGone(6, 255, 3);
    m_poSocket->Deliver(Bytes(oLater, 0) + Bytes(oGone, 0));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("D", "target interface   (6)"); }));
    EXPECT_EQ(spoHeld->Events(), (std::vector<std::string>{"notification 255/0 v=2"}));
    EXPECT_TRUE(m_oLog.Has("D", "interface (4) now served."));
}

TEST_F(MessagingManager, ServerChangeAndDisconnectResetEveryProxy)
{
    CRecordingProxy oProxy1(1, m_oManager, m_oLog), oProxy5(5, m_oManager, m_oLog);
    Await(oProxy1, 2);
    m_poSocket->OnServerHostChange();
    ASSERT_TRUE(WaitFor([&] { return oProxy5.EventCount() == 1; }));
    EXPECT_EQ(oProxy1.Events(), (std::vector<std::string>{"server change"}));
    EXPECT_EQ(oProxy1.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);
    m_poSocket->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return oProxy5.EventCount() == 2; }));
    EXPECT_EQ(oProxy5.Events()[1], "server disconnect");
    EXPECT_TRUE(m_oLog.Has("I", "resetting interface <1> protocol."));
}

TEST_F(MessagingManager, TransmitAndSocketResults)
{
    CRecordingProxy oProxy(4, m_oManager, m_oLog);
    CTestRequest oRequest(4, 22, 0x01020304);
    m_poSocket->m_bRefuseSends = true;
    EXPECT_EQ(m_oManager.TransmitMessage(oRequest), ECLIENT_ERR_SOCKET_WRITE);
    m_poSocket->m_bRefuseSends = false;
    m_poSocket->m_bConnected = false;
    m_poSocket->m_bCanConnect = false;
    EXPECT_EQ(m_oManager.TransmitMessage(oRequest), ECLIENT_ERR_NO_CONNECTION);
    EXPECT_FALSE(m_oManager.ConnectionEstablished());
    EXPECT_EQ(oProxy.Subscribe(3), ECLIENT_ERR_NO_CONNECTION);
    // The connection is guarded before the buffer is looked at; once connected a null buffer is 3.
    EXPECT_EQ(m_poSocket->SendMessage(nullptr, 0), ECLIENT_ERR_NO_CONNECTION);
    m_poSocket->m_bCanConnect = true;
    EXPECT_EQ(m_poSocket->SendMessage(nullptr, 0), ECLIENT_ERR_BAD_BUFFER);
    EXPECT_EQ(oProxy.Subscribe(3), ECLIENT_ERR_NO_ERROR);
    EXPECT_EQ(m_oManager.TransmitMessage(oRequest), ECLIENT_ERR_NO_ERROR);
    std::vector<std::string> const oSent = m_poSocket->Sent();
    ASSERT_EQ(oSent.size(), 1u);
    EXPECT_EQ(oSent[0], std::string("\x00\x00\x00\x0C\x01\x00\x04\x16\x01\x02\x03\x04", 12));

    unsigned long ulCount = 99;
    EXPECT_EQ(m_poSocket->ReceiveMessage(nullptr, 10, ulCount), ECLIENT_ERR_BAD_BUFFER);
}

TEST(MessagingManagerWithoutSocket, SendsAndReceivesNothing)
{
    CRecordingLog oLog;
    CClientMessagingManager oManager(nullptr, oLog);
    EXPECT_TRUE(oLog.Has("C", "failed to assign a CClientSocketBase implementation."));
    CTestRequest oRequest(4, 1);
    EXPECT_EQ(oManager.TransmitMessage(oRequest), ECLIENT_ERR_NO_SOCKET);
    EXPECT_FALSE(oManager.ConnectionEstablished());
}

TEST(ClientSocket, EventsWithoutManagerAreDropped)
{
    CRecordingLog oLog;
    CScriptedSocket oSocket(oLog);
    oSocket.Deliver("12345678");
    EXPECT_TRUE(oLog.Has("I", "[CClientSocketBase::ServiceInboundData] event not forwarded to messaging manager because it is not registered (00000000)."));
}

namespace
{
    // A handler that misbehaves: registers a proxy from inside a message handler.
    class CRegisteringProxy : public CRecordingProxy
    {
    public:
        using CRecordingProxy::CRecordingProxy;
        using CRecordingProxy::ServiceMessage;
        EClientMessagingError ServiceMessage(CTestNotification const& roMessage) override
        {
            m_bRegistered = m_poManager->RegisterInterface(*m_poOther);
            CClientMessagingManager::CRegistrationHold oRefused(*m_poManager);
            return CRecordingProxy::ServiceMessage(roMessage);
        }
        CClientMessagingManager* m_poManager = nullptr;
        CInterfaceProxy* m_poOther = nullptr;
        std::atomic<bool> m_bRegistered{true};
    };
}

TEST_F(MessagingManager, RegistrationFromAHandlerIsRefusedInsteadOfHanging)
{
    CRegisteringProxy oProxy(4, m_oManager, m_oLog);
    CRecordingProxy oOther(5, m_oManager, m_oLog);
    oProxy.m_poManager = &m_oManager;
    oProxy.m_poOther = &oOther;
    CTestNotification oNotification(4, 255, 1);
    m_poSocket->Deliver(Bytes(oNotification, 0));
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() == 1; }));
    EXPECT_FALSE(oProxy.m_bRegistered);
    EXPECT_TRUE(m_oLog.Has("C", "refused: called from a message handler"));
    EXPECT_TRUE(m_oLog.Has("C", "[CClientMessagingManager::CRegistrationHold] refused: taken in a message handler."));
}

namespace
{
    // A handler that fails with a standard exception on its first notification.
    class CThrowingProxy : public CRecordingProxy
    {
    public:
        using CRecordingProxy::CRecordingProxy;
        using CRecordingProxy::ServiceMessage;
        EClientMessagingError ServiceMessage(CTestNotification const& roMessage) override
        {
            if (m_iThrows++ == 0)
                throw std::runtime_error("handler failure");
            return CRecordingProxy::ServiceMessage(roMessage);
        }
        std::atomic<int> m_iThrows{0};
    };
}

TEST_F(MessagingManager, HandlerExceptionCostsOneReceiveNotTheThread)
{
    CThrowingProxy oProxy(4, m_oManager, m_oLog);
    CTestNotification oFirst(4, 255, 1), oSecond(4, 254, 2);
    m_poSocket->Deliver(Bytes(oFirst, 0));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("C", "EXCEPTION caught std::exception (handler failure); rethrowing."); }));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("C", "dropped after std::exception (handler failure); continuing."); }));
    m_poSocket->Deliver(Bytes(oSecond, 0));
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() == 1; }));
    EXPECT_EQ(oProxy.Events()[0], "notification 254/0 v=2");
    // The proxy's lock was released on the way out: a send is not refused as busy.
    CTestRequest oRequest(4, 1);
    EXPECT_EQ(oProxy.Send(oRequest, 30), ECLIENT_ERR_NO_ERROR);
}

TEST_F(MessagingManager, EachMessageIsDecodedWithinItsOwnSize)
{
    CRecordingProxy oProxy(4, m_oManager, m_oLog);
    CTestNotification oCut(4, 255, 1), oLong(4, 254, 2), oGood(4, 253, 3);
    // A payload shorter than its class: refused without reading into the next message.
    std::string strCut = Bytes(oCut, 0).substr(0, 10);
    strCut[3] = 10;
    // A payload longer than its class: the handler reads 12 of 14 bytes; the rest is skipped.
    std::string strLong = Bytes(oLong, 0) + std::string("\xEE\xEE", 2);
    strLong[3] = 14;
    m_poSocket->Deliver(strCut + strLong + Bytes(oGood, 0));
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() == 2; }));
    EXPECT_EQ(oProxy.Events(), (std::vector<std::string>{"notification 254/0 v=2", "notification 253/0 v=3"}));
    EXPECT_TRUE(m_oLog.Has("C", "[CClientMessagingManager::ServiceMessages] "));
    EXPECT_TRUE(m_oLog.Has("W", "bytes processed this time (12), bytes remaining (12), message header size field (14)"));
}
