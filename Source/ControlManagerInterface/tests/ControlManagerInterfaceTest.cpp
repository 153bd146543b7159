#include <gtest/gtest.h>

#include <cstring>

#include "CClientMessagingManager.h"
#include "CRecordingControlManagerInterfaceProxy.h"
#include "ControlManagerInterfaceTestSupport.h"
#include "ControlManagerInterfaceTypeList.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace ControlManagerInterface;

namespace
{
    struct ControlManagerProxy : public ::testing::Test
    {
        CRecordingLog m_oLog;
        Messaging::CClientMessagingManager m_oManager{nullptr, m_oLog};
        CRecordingControlManagerInterfaceProxy m_oProxy{m_oManager, m_oLog};
    };

    template <typename TMessage>
    void RoundTrip(char const* pszName, int iType, int iNAK, int iID)
    {
        TMessage oDefault;
        CheckRoundTrip(oDefault, pszName, iType, iNAK, iID, 17);
        TMessage oSample;
        FillSample(oSample);
        CheckRoundTrip(oSample, pszName, iType, iNAK, iID, 17);
        if (Write(oDefault).size() > 8)
        {
            EXPECT_NE(Write(oDefault), Write(oSample)) << pszName;
        }
    }

    PortableTypes::CData Block(std::string const& roBytes)
    {
        unsigned char* pucBytes = new unsigned char[roBytes.size()];
        std::memcpy(pucBytes, roBytes.data(), roBytes.size());
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(roBytes.size()), true);
        return PortableTypes::CData(oPointer);
    }
}

TEST(ControlManagerMessages, GoldenBytes)
{
    CApplyPPCsRequest oDefault;
    EXPECT_TRUE(oDefault.GetApplyAtomically());
    EXPECT_EQ(Hex(B({0, 0, 0, 21, 0x01, 0, 17, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})), Hex(Write(oDefault)));

    CTransmitMIDIRequest oMIDI(1, Block(B({0x90, 0x3C, 0x7F})));
    EXPECT_EQ(Hex(B({0, 0, 0, 1, 0, 0, 0, 3, 0x90, 0x3C, 0x7F})), Hex(Payload(oMIDI)));

    CClearMIDIMappingRequest oClear;
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 0x01, 0, 17, 19})), Hex(Write(oClear)));
    CApplyPPCsNAK oNAK(0x10020001UL);
    EXPECT_EQ(Hex(B({0, 0, 0, 12, 0x0A, 0, 17, 17, 0x10, 0x02, 0, 1})), Hex(Write(oNAK)));
}

TEST(ControlManagerMessages, ParameterRecordsTravelInTheHostsByteOrder)
{
    // Two 36-byte records as they lie in memory: four 32-bit integers, then the value area.
    std::string oRecords(72, '\0');
    int32_t const aiFirst[4] = {1, 1, 3, 7};
    int32_t const aiSecond[4] = {4, 4, 0, 2};
    std::memcpy(&oRecords[0], aiFirst, sizeof(aiFirst));
    std::memcpy(&oRecords[36], aiSecond, sizeof(aiSecond));
    float const fValue = 0.5f;
    std::memcpy(&oRecords[16], &fValue, sizeof(fValue));
    CApplyPPCsRequest oRequest("unknown", Block(oRecords), 2, true);
    std::string const oPayload = Payload(oRequest);
    // "unknown", then the block's length 72 and the block unchanged, the count 2 and the flag.
    EXPECT_EQ(B({0, 0, 0, 7}) + "unknown" + B({0, 0, 0, 72}) + oRecords + B({0, 0, 0, 2, 1}), oPayload);
    EXPECT_EQ(1, oPayload[15]);  // the first integer's low byte comes first on a little-endian host

    CApplyPPCsRequest oRead;
    Read(Write(oRequest), oRead);
    EXPECT_EQ(2UL, oRead.GetNumberOfPPCs());
    EXPECT_EQ(72UL, oRead.GetPPCArray().GetNumberOfBytes());
    EXPECT_EQ("unknown", oRead.GetDescriptiveText());
}

TEST(ControlManagerMessages, EveryClassRoundTrips)
{
#define X(C, T, N, I) RoundTrip<C>(#C, T, N, I);
    CONTROLMANAGERINTERFACE_MESSAGE_TYPES(X)
#undef X
}

TEST_F(ControlManagerProxy, CatalogueReachesTheTypedHandlers)
{
    TMessageBytes oBytes;
#define X(C, T, N, I) AddMessageBytes<C>(oBytes, T, N, I);
    CONTROLMANAGERINTERFACE_MESSAGE_TYPES(X)
#undef X
    CheckCatalogue(m_oProxy, m_oLog, "CControlManagerInterfaceProxy", 17, oBytes,
                   {{0x02, 17, "CApplyPPCsResponse"}, {0x02, 18, "CTransmitMIDIResponse"}, {0x02, 19, "CClearMIDIMappingResponse"},
                    {0x0A, 17, "CApplyPPCsNAK"}, {0x0A, 18, "CTransmitMIDINAK"}, {0x0A, 19, "CClearMIDIMappingNAK"}});
}

TEST_F(ControlManagerProxy, UnknownTypesAndIdsAreRefusedWithoutReading)
{
    for (int iID : {255, 17, 0})
        CheckRefused(m_oProxy, m_oLog, 0x03, 17, iID, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                     "[CControlManagerInterfaceProxy::ServiceMessage] received unknown notification message, message id (" +
                         std::to_string(iID) + ").");
    CheckRefused(m_oProxy, m_oLog, 0x02, 17, 20, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                 "[CControlManagerInterfaceProxy::ServiceMessage] received unknown response message, message id (20).");
    CheckRefused(m_oProxy, m_oLog, 0x01, 17, 17, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE,
                 "[CControlManagerInterfaceProxy::ServiceMessage] received message type that we can't handle, type (1), interface (17), "
                 "message ID (17).");
    m_oProxy.ServiceTimeout(Messaging::CInterfaceProxy::ETIMEOUT_TYPE_RESPONSE);
    EXPECT_EQ("W [CControlManagerInterfaceProxy::ServiceTimeout] interface <17> timeout of type (0).", m_oLog.Last());
}
