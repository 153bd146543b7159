#include <gtest/gtest.h>

#include "CClientMessagingManager.h"
#include "CConsoleInterfaceRequestHandler.h"
#include "CRecordingConsoleInterfaceProxy.h"
#include "ConsoleInterfaceTestSupport.h"
#include "ConsoleInterfaceTypeList.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace ConsoleInterface;

namespace
{
    struct ConsoleProxy : public ::testing::Test
    {
        CRecordingLog m_oLog;
        Messaging::CClientMessagingManager m_oManager{nullptr, m_oLog};
        CRecordingConsoleInterfaceProxy m_oProxy{m_oManager, m_oLog};
    };

    template <typename TMessage>
    void RoundTrip(char const* pszName, int iType, int iNAK, int iID)
    {
        TMessage oDefault;
        CheckRoundTrip(oDefault, pszName, iType, iNAK, iID, 16);
        TMessage oSample;
        FillSample(oSample);
        CheckRoundTrip(oSample, pszName, iType, iNAK, iID, 16);
        EXPECT_NE(Write(oDefault), Write(oSample)) << pszName;
    }
}

TEST(ConsoleMessages, GoldenBytes)
{
    CCommandRequest oHelp("help");
    EXPECT_EQ(Hex(B({0, 0, 0, 0x10, 0x01, 0, 0x10, 0x01, 0, 0, 0, 4, 'h', 'e', 'l', 'p'})), Hex(Write(oHelp)));
    CCommandNAK oNAK;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x10, 0x0A, 0, 0x10, 0x01, 0, 0, 0, 0, 0, 0, 0, 0})), Hex(Write(oNAK)));
    CCommandRequest oEmpty;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0C, 0x01, 0, 0x10, 0x01, 0, 0, 0, 0})), Hex(Write(oEmpty)));
    COutputNotification oOutput("a\nb");
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0F, 0x03, 0, 0x10, 0xFF, 0, 0, 0, 3, 'a', '\n', 'b'})), Hex(Write(oOutput)));
    CCommandNAK oRefused(0x10020003UL, "no");
    EXPECT_EQ(Hex(B({0x10, 0x02, 0, 0x03, 0, 0, 0, 2, 'n', 'o'})), Hex(Payload(oRefused)));
    // The fields are public members.
    oHelp.m_oCommand = "restart";
    EXPECT_EQ("restart", static_cast<std::string const&>(oHelp.m_oCommand));
}

TEST(ConsoleMessages, EveryClassRoundTrips)
{
#define X(C, T, N, I) RoundTrip<C>(#C, T, N, I);
    CONSOLEINTERFACE_MESSAGE_TYPES(X)
#undef X
}

TEST_F(ConsoleProxy, CatalogueReachesTheTypedHandlers)
{
    TMessageBytes oBytes;
#define X(C, T, N, I) AddMessageBytes<C>(oBytes, T, N, I);
    CONSOLEINTERFACE_MESSAGE_TYPES(X)
#undef X
    CheckCatalogue(m_oProxy, m_oLog, "CConsoleInterfaceProxy", 16, oBytes,
                   {{0x02, 1, "CCommandResponse"}, {0x0A, 1, "CCommandNAK"}, {0x03, 255, "COutputNotification"}});
}

TEST_F(ConsoleProxy, HandlerSeesTheDecodedFieldsAndItsResultIsPassedOn)
{
    // A NAK as the service writes it: the error code, then the text.
    std::istringstream oStream(B({0, 0, 0, 0x17, 0x0A, 0, 0x10, 0x01, 0x10, 0x03, 0, 0x01, 0, 0, 0, 7}) + "refused",
                               std::ios::in | std::ios::binary);
    std::string oSeen;
    m_oProxy.m_fOnMessage = [&oSeen](Messaging::CMessage const& roMessage) {
        if (auto const* poNAK = dynamic_cast<CCommandNAK const*>(&roMessage))
            oSeen = std::to_string(poNAK->GetErrorCode()) + " " + static_cast<std::string const&>(poNAK->m_oErrorText);
    };
    m_oProxy.m_eResult = Messaging::ECLIENT_ERR_BUSY_TRY_LATER;
    EXPECT_EQ(Messaging::ECLIENT_ERR_BUSY_TRY_LATER, m_oProxy.ServiceMessage(0x0A, 16, 1, oStream));
    ASSERT_EQ(1u, m_oProxy.m_oReceived.size());
    EXPECT_EQ(std::to_string(0x10030001UL) + " refused", oSeen);
}

TEST_F(ConsoleProxy, UnknownTypesAndIdsAreRefusedWithoutReading)
{
    CheckRefused(m_oProxy, m_oLog, 0x03, 16, 254, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                 "[CConsoleInterfaceProxy::ServiceMessage] received unknown notification message, message id (254).");
    CheckRefused(m_oProxy, m_oLog, 0x02, 16, 2, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                 "[CConsoleInterfaceProxy::ServiceMessage] received unknown response message, message id (2).");
    CheckRefused(m_oProxy, m_oLog, 0x0A, 16, 2, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                 "[CConsoleInterfaceProxy::ServiceMessage] received unknown response message, message id (2).");
    for (int iType : {1, 0, 5})
        CheckRefused(m_oProxy, m_oLog, iType, 16, 1, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE,
                     "[CConsoleInterfaceProxy::ServiceMessage] received message type that we can't handle, type (" +
                         std::to_string(iType) + "), interface (16), message ID (1).");
}

TEST_F(ConsoleProxy, ShortPayloadThrowsAfterTheInformationLine)
{
    // The length word promises ten bytes; the message holds two.
    std::istringstream oStream(B({0, 0, 0, 0x0E, 0x02, 0, 0x10, 0x01, 0, 0, 0, 10, 'o', 'k'}), std::ios::in | std::ios::binary);
    EXPECT_THROW(m_oProxy.ServiceMessage(0x02, 16, 1, oStream), PortableTypes::CPortableTypeException);
    EXPECT_TRUE(m_oProxy.m_oReceived.empty());
    EXPECT_EQ("I [CConsoleInterfaceProxy::ServiceMessage] CCommandResponse message received.", m_oLog.Last());
}

TEST_F(ConsoleProxy, ALengthWordCannotReachIntoTheNextMessage)
{
    // The first response's text claims 12 bytes: 2 of its own and 10 of the notification behind it.
    std::string const oFirst = B({0, 0, 0, 0x0E, 0x02, 0, 0x10, 0x01, 0, 0, 0, 12, 'o', 'k'});
    COutputNotification oSecond("0123456789");
    std::istringstream oStream(oFirst + Write(oSecond), std::ios::in | std::ios::binary);
    EXPECT_THROW(m_oProxy.ServiceMessage(0x02, 16, 1, oStream), PortableTypes::CPortableTypeException);
    EXPECT_TRUE(m_oProxy.m_oReceived.empty());
}

TEST_F(ConsoleProxy, TimeoutIsLogged)
{
    m_oProxy.ServiceTimeout(Messaging::CInterfaceProxy::ETIMEOUT_TYPE_RESPONSE);
    EXPECT_EQ("W [CConsoleInterfaceProxy::ServiceTimeout] interface <16> timeout of type (0).", m_oLog.Last());
}

TEST(ConsoleRequestHandler, DecodesRequestsAndAnswersWithTheResponse)
{
    struct CEcho : public CConsoleInterfaceRequestHandler
    {
        std::unique_ptr<Messaging::CMessage> Handle(CCommandRequest const& roRequest) override
        {
            return std::make_unique<CCommandResponse>("you said " + static_cast<std::string const&>(roRequest.m_oCommand));
        }
    } oHandler;
    CCommandRequest oRequest("help");
    std::istringstream oStream(Write(oRequest), std::ios::in | std::ios::binary);
    std::unique_ptr<Messaging::CMessage> spoAnswer = oHandler.DispatchRequest(1, oStream);
    ASSERT_NE(nullptr, spoAnswer);
    CCommandResponse oResponse;
    Read(Write(*spoAnswer), oResponse);
    EXPECT_EQ("you said help", static_cast<std::string const&>(oResponse.m_oResponse));
    std::istringstream oOther(Write(oRequest), std::ios::in | std::ios::binary);
    EXPECT_EQ(nullptr, oHandler.DispatchRequest(2, oOther));
    EXPECT_TRUE(CConsoleInterfaceRequestHandler::IsRequestID(1));
    EXPECT_FALSE(CConsoleInterfaceRequestHandler::IsRequestID(255));
}
