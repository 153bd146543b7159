#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CMessage.h"
#include "CPTStreamTooShortException.h"
#include "CString.h"
#include "CSubscriptionMessages.h"

using namespace Messaging;

namespace
{
    std::vector<unsigned> Write(CMessage& roMessage)
    {
        std::ostringstream oStream(std::ios_base::out | std::ios_base::binary);
        oStream << roMessage;
        std::string const strBytes = oStream.str();
        std::vector<unsigned> oBytes;
        for (char c : strBytes)
            oBytes.push_back(static_cast<unsigned char>(c));
        return oBytes;
    }

    std::string Bytes(std::vector<unsigned> const& roBytes)
    {
        std::string strBytes;
        for (unsigned u : roBytes)
            strBytes.push_back(static_cast<char>(u));
        return strBytes;
    }

    // A message with a string payload, as the system interfaces build them.
    class CNamedRequest : public CRequest
    {
    public:
        CNamedRequest() : CRequest(4, 22) { RegisterField(m_oName); }
        PortableTypes::CString m_oName;
    };
}

TEST(MessageHeader, WorkedExamplesByteForByte)
{
    CSubscribeResponse oResponse(4, 255);
    oResponse.SetMessageNumber(7);
    EXPECT_EQ(Write(oResponse), (std::vector<unsigned>{0x00, 0x00, 0x00, 0x0A, 0x02, 0x07, 0x00, 0x00, 0x04, 0xFF}));

    CUnsubscribeNAK oNAK(1, 254, 1);
    oNAK.SetMessageNumber(3);
    EXPECT_EQ(Write(oNAK),
              (std::vector<unsigned>{0x00, 0x00, 0x00, 0x0E, 0x0A, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0xFE}));

    CRequest oRequest(4, 22);
    oRequest.SetMessageNumber(1);
    EXPECT_EQ(Write(oRequest), (std::vector<unsigned>{0x00, 0x00, 0x00, 0x08, 0x01, 0x01, 0x04, 0x16}));
    EXPECT_EQ(oRequest.GetSize(), 8u);
}

TEST(MessageHeader, KindsAndVersionAndTypeByte)
{
    struct SCase
    {
        char const* pszName;
        uint8_t ucByte;
        uint8_t ucType;
        uint8_t ucNAK;
    };
    CIndication oIndication(5, 1);
    CRequest oRequest(5, 1);
    CResponse oResponse(5, 1, false);
    CResponse oNAKResponse(5, 1, true);
    CNAK oNAK(5, 1, 99);
    CNotification oNotification(5, 255);
    CMessage const* apoMessages[] = {&oIndication, &oRequest, &oResponse, &oNAKResponse, &oNAK, &oNotification};
    SCase const aoCases[] = {{"indication", 0x00, 0, 0}, {"request", 0x01, 1, 0}, {"response", 0x02, 2, 0},
                             {"NAK response", 0x0A, 2, 1}, {"CNAK", 0x0A, 2, 1},  {"notification", 0x03, 3, 0}};
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(aoCases[i].pszName);
        EXPECT_EQ(apoMessages[i]->GetVersionAndType(), aoCases[i].ucByte);
        EXPECT_EQ(apoMessages[i]->GetType(), aoCases[i].ucType);
        EXPECT_EQ(apoMessages[i]->GetVersion(), 0);
        EXPECT_EQ(CResponse::ExtractNAKBit(apoMessages[i]->GetVersionAndType()), aoCases[i].ucNAK);
    }
    EXPECT_EQ(CMessage::ExtractVersion(0x12), 1);
    EXPECT_EQ(CMessage::ExtractMessageType(0x12), 2);
    EXPECT_EQ(CResponse::ExtractNAKBit(0x12), 0);
    EXPECT_EQ(CMessage::ExtractMessageType(0x07), 7);
    // Only the low four bits of the type argument are kept: the version is always 0.
    CMessage oMasked(0xF3, 1, 2);
    EXPECT_EQ(oMasked.GetVersionAndType(), 0x03);
    EXPECT_EQ(CMessage::ProtocolVersion(), 0);
}

TEST(MessageHeader, SizeFollowsPayloadLength)
{
    CNamedRequest oRequest;
    oRequest.m_oName = "ab";
    EXPECT_EQ(Write(oRequest)[3], 8u + 4u + 2u);
    oRequest.m_oName = "a longer name";
    std::vector<unsigned> const oBytes = Write(oRequest);
    EXPECT_EQ(oBytes[3], 8u + 4u + 13u);
    EXPECT_EQ(oBytes.size(), 25u);

    CNamedRequest oRead;
    std::istringstream oStream(Bytes(oBytes));
    oStream >> oRead;
    EXPECT_EQ(std::string(oRead.m_oName.c_str()), "a longer name");
    EXPECT_EQ(oRead.GetInterface(), 4);
    EXPECT_EQ(oRead.GetMessageID(), 22);
}

TEST(MessageHeader, DecodingReplacesTheHeaderAndReadsPayloadInOrder)
{
    CSubscribeNAK oWritten(16, 250, 0x01020304);
    oWritten.SetMessageNumber(9);
    std::istringstream oStream(Bytes(Write(oWritten)));
    CSubscribeNAK oRead;
    oStream >> oRead;
    EXPECT_EQ(oRead.GetErrorCode(), 0x01020304u);
    EXPECT_EQ(oRead.GetPublishedInterface(), 16);
    EXPECT_EQ(oRead.GetPublishedMessageID(), 250);
    EXPECT_EQ(oRead.GetMessageNumber(), 9);
    EXPECT_EQ(oRead.GetVersionAndType(), 0x0A);
    EXPECT_EQ(oRead.GetSize(), 14u);
}

TEST(MessageHeader, ShortStreamFailsWithContext)
{
    // The size field claims 20 bytes, but only 12 follow it.
    std::vector<unsigned> oBytes = {0x00, 0x00, 0x00, 0x14, 0x02, 0x01, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8};
    std::istringstream oStream(Bytes(oBytes));
    CSubscribeResponse oRead;
    try
    {
        oStream >> oRead;
        FAIL() << "a short stream must fail";
    }
    catch (PortableTypes::CPTStreamTooShortException const& roException)
    {
        std::vector<std::string> const& roContext = roException.GetContextList();
        ASSERT_FALSE(roContext.empty());
        EXPECT_EQ(roContext.back(), "CMessage::Serialise");
    }

    // A size field below the size field's own width is refused the same way, never wrapped.
    std::vector<unsigned> oTiny = {0x00, 0x00, 0x00, 0x02, 0x02, 0x01, 0x00, 0x00, 0x04, 0x05};
    std::istringstream oTinyStream(Bytes(oTiny));
    EXPECT_THROW(oTinyStream >> oRead, PortableTypes::CPTStreamTooShortException);
}
