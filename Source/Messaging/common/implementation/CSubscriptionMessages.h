#ifndef MESSAGING_CSUBSCRIPTIONMESSAGES_H
#define MESSAGING_CSUBSCRIPTIONMESSAGES_H

#include "CMessage.h"

namespace Messaging
{
    // The subscription error code that means success; other codes are the service's own.
    uint32_t const ESUBSCRIPTION_ERR_NO_ERROR = 0;

    // The server's answers on interface 0 to a subscription (message ID 0) or unsubscription
    // (message ID 1). The published interface and message ID name the notification concerned.
    // The default constructors set every field to 0, ready to decode a received message.
    class CSubscribeResponse : public CResponse
    {
    public:
        CSubscribeResponse();
        CSubscribeResponse(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID);
        uint8_t GetPublishedInterface() const { return m_oPublishedInterface.ConvertToNative(); }
        uint8_t GetPublishedMessageID() const { return m_oPublishedMessageID.ConvertToNative(); }

    private:
        PortableTypes::CWord8 m_oPublishedInterface;
        PortableTypes::CWord8 m_oPublishedMessageID;
    };

    class CSubscribeNAK : public CNAK
    {
    public:
        CSubscribeNAK();
        CSubscribeNAK(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID, uint32_t ulErrorCode);
        uint8_t GetPublishedInterface() const { return m_oPublishedInterface.ConvertToNative(); }
        uint8_t GetPublishedMessageID() const { return m_oPublishedMessageID.ConvertToNative(); }

    private:
        PortableTypes::CWord8 m_oPublishedInterface;
        PortableTypes::CWord8 m_oPublishedMessageID;
    };

    class CUnsubscribeResponse : public CResponse
    {
    public:
        CUnsubscribeResponse();
        CUnsubscribeResponse(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID);
        uint8_t GetPublishedInterface() const { return m_oPublishedInterface.ConvertToNative(); }
        uint8_t GetPublishedMessageID() const { return m_oPublishedMessageID.ConvertToNative(); }

    private:
        PortableTypes::CWord8 m_oPublishedInterface;
        PortableTypes::CWord8 m_oPublishedMessageID;
    };

    class CUnsubscribeNAK : public CNAK
    {
    public:
        CUnsubscribeNAK();
        CUnsubscribeNAK(uint8_t ucPublishedInterface, uint8_t ucPublishedMessageID, uint32_t ulErrorCode);
        uint8_t GetPublishedInterface() const { return m_oPublishedInterface.ConvertToNative(); }
        uint8_t GetPublishedMessageID() const { return m_oPublishedMessageID.ConvertToNative(); }

    private:
        PortableTypes::CWord8 m_oPublishedInterface;
        PortableTypes::CWord8 m_oPublishedMessageID;
    };
}

#endif
