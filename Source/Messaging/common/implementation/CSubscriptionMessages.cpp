#include "CSubscriptionMessages.h"

namespace Messaging
{
    CSubscribeResponse::CSubscribeResponse() : CSubscribeResponse(0, 0) {}

    CSubscribeResponse::CSubscribeResponse(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID)
        : CResponse(0, 0, false), m_oPublishedInterface(ucPublishedInterface), m_oPublishedMessageID(ucPublishedMessageID)
    {
        RegisterField(m_oPublishedInterface);
        RegisterField(m_oPublishedMessageID);
    }

    CSubscribeNAK::CSubscribeNAK() : CSubscribeNAK(0, 0, 0) {}

    CSubscribeNAK::CSubscribeNAK(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID, uint32_t ulErrorCode)
        : CNAK(0, 0, ulErrorCode), m_oPublishedInterface(ucPublishedInterface), m_oPublishedMessageID(ucPublishedMessageID)
    {
        RegisterField(m_oPublishedInterface);
        RegisterField(m_oPublishedMessageID);
    }

    CUnsubscribeResponse::CUnsubscribeResponse() : CUnsubscribeResponse(0, 0) {}

    CUnsubscribeResponse::CUnsubscribeResponse(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID)
        : CResponse(0, 1, false), m_oPublishedInterface(ucPublishedInterface), m_oPublishedMessageID(ucPublishedMessageID)
    {
        RegisterField(m_oPublishedInterface);
        RegisterField(m_oPublishedMessageID);
    }

    CUnsubscribeNAK::CUnsubscribeNAK() : CUnsubscribeNAK(0, 0, 0) {}

    CUnsubscribeNAK::CUnsubscribeNAK(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID, uint32_t ulErrorCode)
        : CNAK(0, 1, ulErrorCode), m_oPublishedInterface(ucPublishedInterface), m_oPublishedMessageID(ucPublishedMessageID)
    {
        RegisterField(m_oPublishedInterface);
        RegisterField(m_oPublishedMessageID);
    }
}
