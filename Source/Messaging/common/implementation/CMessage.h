#ifndef MESSAGING_CMESSAGE_H
#define MESSAGING_CMESSAGE_H

#include <cstdint>
#include <vector>

#include "CPortableType.h"
#include "CWords.h"

namespace Messaging
{
    // Every message between the service clients and the console's services: an 8-byte header
    // (size, version and type, message number, interface, message ID) followed by the payload
    // fields that a derived class registers, all in their portable (big-endian) encoding.
    //
    //   offset 0  size (4)             the whole message in bytes, header included
    //   offset 4  version and type (1) bits 7-4 version, bit 3 NAK bit, bits 2-0 message type
    //   offset 5  message number (1)   set by the sending proxy, echoed in the answer
    //   offset 6  interface (1)        0 is the subscription interface
    //   offset 7  message ID (1)
    //
    // The field list refers to members of the object itself, so a message is neither copied nor
    // assigned: a copy would write the other object's fields.
    class CMessage : public PortableTypes::CPortableType
    {
    public:
        enum EMessageType
        {
            EMESSAGE_TYPE_INDICATION = 0,
            EMESSAGE_TYPE_REQUEST = 1,
            EMESSAGE_TYPE_RESPONSE = 2,
            EMESSAGE_TYPE_NOTIFICATION = 3
        };

        static unsigned long const HEADER_SIZE = 8;

        // Only the low four bits of the type argument are kept (the NAK bit and the type), so
        // every message built here carries the protocol version 0.
        CMessage(unsigned char ucType, uint8_t ucInterface, uint8_t ucMessageID);
        ~CMessage() override;

        CMessage(CMessage const&) = delete;
        CMessage& operator=(CMessage const&) = delete;

        // Appends one payload field; derived classes call it from their constructors in wire order.
        void RegisterField(PortableTypes::CPortableType& roField);

        unsigned long GetSize() const override;
        void UpdateChecksum(PortableTypes::IChecksumCalculator& roCalculator) const override;
        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override;

        uint8_t GetVersion() const { return ExtractVersion(m_oVersionAndType.ConvertToNative()); }
        uint8_t GetType() const { return ExtractMessageType(m_oVersionAndType.ConvertToNative()); }
        uint8_t GetVersionAndType() const { return m_oVersionAndType.ConvertToNative(); }
        uint8_t GetInterface() const { return m_oInterface.ConvertToNative(); }
        uint8_t GetMessageID() const { return m_oMessageID.ConvertToNative(); }
        uint8_t GetMessageNumber() const { return m_oMessageNumber.ConvertToNative(); }
        void SetMessageNumber(uint8_t ucMessageNumber) const;

        static uint8_t ExtractVersion(uint8_t ucVersionAndType) { return static_cast<uint8_t>(ucVersionAndType >> 4); }
        static uint8_t ExtractMessageType(uint8_t ucVersionAndType) { return static_cast<uint8_t>(ucVersionAndType & 0x07u); }
        static uint8_t ProtocolVersion() { return 0; }

    private:
        std::vector<PortableTypes::CPortableType*> m_oFields;
        mutable PortableTypes::CWord32 m_oSize;
        PortableTypes::CWord8 m_oVersionAndType;
        mutable PortableTypes::CWord8 m_oMessageNumber;
        PortableTypes::CWord8 m_oInterface;
        PortableTypes::CWord8 m_oMessageID;
    };

    // Client to server, answered by nothing.
    class CIndication : public CMessage
    {
    public:
        CIndication(uint8_t ucInterface, uint8_t ucMessageID) : CMessage(EMESSAGE_TYPE_INDICATION, ucInterface, ucMessageID) {}
    };

    // Client to server, answered by a response or a NAK with the same interface, message ID and
    // message number.
    class CRequest : public CMessage
    {
    public:
        CRequest(uint8_t ucInterface, uint8_t ucMessageID) : CMessage(EMESSAGE_TYPE_REQUEST, ucInterface, ucMessageID) {}
    };

    // Server to client: the answer to a request; with the NAK flag the version-and-type byte is 0x0A.
    class CResponse : public CMessage
    {
    public:
        CResponse(uint8_t ucInterface, uint8_t ucMessageID, bool bNAK)
            : CMessage(static_cast<unsigned char>(EMESSAGE_TYPE_RESPONSE + (bNAK ? 8 : 0)), ucInterface, ucMessageID)
        {
        }

        static uint8_t ExtractNAKBit(uint8_t ucVersionAndType) { return static_cast<uint8_t>((ucVersionAndType >> 3) & 0x01u); }
    };

    // A refused request: a response with the NAK bit and a 32-bit error code as its first field.
    class CNAK : public CResponse
    {
    public:
        CNAK(uint8_t ucInterface, uint8_t ucMessageID, uint32_t ulErrorCode);

        void SetErrorCode(uint32_t ulErrorCode) { m_oErrorCode = PortableTypes::CWord32(ulErrorCode); }
        uint32_t GetErrorCode() const { return m_oErrorCode.ConvertToNative(); }

    private:
        PortableTypes::CWord32 m_oErrorCode;
    };

    // Server to client, unsolicited.
    class CNotification : public CMessage
    {
    public:
        CNotification(uint8_t ucInterface, uint8_t ucMessageID) : CMessage(EMESSAGE_TYPE_NOTIFICATION, ucInterface, ucMessageID) {}
    };
}

#endif
