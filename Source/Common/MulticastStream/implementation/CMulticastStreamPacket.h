#ifndef MULTICASTSTREAM_CMULTICASTSTREAMPACKET_H
#define MULTICASTSTREAM_CMULTICASTSTREAMPACKET_H

#include <cstdint>

#include "CIPString.h"

namespace MulticastStream
{
    enum EMulticastStreamPacketType : uint32_t
    {
        EPACKET_TYPE_SUBSCRIBE_REQUEST = 0,
        EPACKET_TYPE_SUBSCRIBE_ACK = 1,
        EPACKET_TYPE_SUBSCRIBE_NAK = 2,
        EPACKET_TYPE_UNSUBSCRIBE_REQUEST = 3,
        EPACKET_TYPE_UNSUBSCRIBE_ACK = 4,
        EPACKET_TYPE_UNSUBSCRIBE_NAK = 5,
        EPACKET_TYPE_KEEP_ALIVE = 6,
        EPACKET_TYPE_KEEP_ALIVE_ACK = 7,
        EPACKET_TYPE_KEEP_ALIVE_NAK = 8,
        EPACKET_TYPE_MESSAGE_FRAGMENT = 9,
        EPACKET_TYPE_MESSAGE_FRAGMENT_ACK = 10,
        EPACKET_TYPE_MESSAGE_FRAGMENT_NAK = 11
    };

    enum EMulticastStreamNAKCode : uint32_t
    {
        ENAK_CODE_NONE = 0,
        ENAK_CODE_BAD_HEADER_VERSION = 1,
        ENAK_CODE_UNKNOWN_PACKET_TYPE = 2,
        ENAK_CODE_VIRTUAL_IP_REGISTERED_ELSEWHERE = 3,
        ENAK_CODE_NOT_SUBSCRIBED = 4,
        ENAK_CODE_NOT_CONNECTED = 5,
        ENAK_CODE_FRAGMENT_REJECTED = 6,
        ENAK_CODE_NO_RESOURCES = 7,
        ENAK_CODE_RECEIVE_QUEUE_ERROR = 8
    };

    // The 44-byte big-endian header that starts every packet. It holds the wire bytes themselves;
    // the accessors convert to and from host order.
    class CMulticastStreamHeader
    {
    public:
        static constexpr uint32_t g_ulPacketHeaderSize = 44;
        static constexpr uint32_t g_ulHeaderVersion = 1;
        static constexpr uint32_t g_ulMaxPacketSize = 65000;
        static constexpr uint32_t g_ulMaxPayloadSize = g_ulMaxPacketSize - g_ulPacketHeaderSize;

        CMulticastStreamHeader();
        CMulticastStreamHeader(unsigned long ulPacketSize, unsigned long ulPacketType, unsigned long ulMessageID,
                               unsigned long ulMessageSize, unsigned short usFragment, unsigned short usFragmentMax,
                               CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination);

        // The header at the start of a buffer that holds at least 44 bytes.
        static CMulticastStreamHeader FromBytes(unsigned char const* pucBytes);

        uint32_t GetPacketSize() const { return Read32(0); }
        uint32_t GetHeaderVersion() const { return Read32(4); }
        uint32_t GetOffsetToPayload() const { return Read32(8); }
        uint32_t GetPacketType() const { return Read32(12); }
        uint32_t GetMessageID() const { return Read32(16); }
        uint32_t GetMessageSize() const { return Read32(20); }
        uint16_t GetFragment() const { return Read16(24); }
        uint16_t GetFragmentMax() const { return Read16(26); }
        CIPAddressOctets GetSourceVirtualIPAddress() const { return CIPAddressOctets::ReadImage(m_aucBytes + 28); }
        CIPAddressOctets GetDestinationVirtualIPAddress() const { return CIPAddressOctets::ReadImage(m_aucBytes + 36); }
        // The raw validity bytes as they arrived: the stream accepts only 1.
        unsigned char GetSourceValidByte() const { return m_aucBytes[32]; }
        unsigned char GetDestinationValidByte() const { return m_aucBytes[40]; }

        void SetPacketSize(uint32_t ulValue) { Write32(0, ulValue); }
        void SetHeaderVersion(uint32_t ulValue) { Write32(4, ulValue); }
        void SetOffsetToPayload(uint32_t ulValue) { Write32(8, ulValue); }
        void SetPacketType(uint32_t ulValue) { Write32(12, ulValue); }

        unsigned char const* GetBytes() const { return m_aucBytes; }
        void WriteTo(unsigned char* pucBuffer) const;

    private:
        uint32_t Read32(unsigned uOffset) const;
        uint16_t Read16(unsigned uOffset) const;
        void Write32(unsigned uOffset, uint32_t ulValue);
        void Write16(unsigned uOffset, uint16_t usValue);

        unsigned char m_aucBytes[44];
    };
    static_assert(sizeof(CMulticastStreamHeader) == 44, "the stream header is 44 bytes on the wire");

    // The four-byte payload of every NAK: the error code, big-endian, at offset 44 of the datagram.
    class CNAKPayload
    {
    public:
        static constexpr uint32_t g_ulPayloadSize = 4;
        static constexpr uint32_t g_ulPacketSize = 48;

        CNAKPayload() : m_aucBytes{0, 0, 0, 0} {}
        static CNAKPayload FromBytes(unsigned char const* pucBytes);
        void SetErrorCode(EMulticastStreamNAKCode const& reCode);
        EMulticastStreamNAKCode GetErrorCode() const;
        unsigned char const* GetBytes() const { return m_aucBytes; }

    private:
        unsigned char m_aucBytes[4];
    };
    static_assert(sizeof(CNAKPayload) == 4, "a NAK payload is 4 bytes on the wire");

    typedef CNAKPayload CSubscribeNAKPayload;
    typedef CNAKPayload CUnsubscribeNAKPayload;
    typedef CNAKPayload CKeepAliveNAKPayload;
    typedef CNAKPayload CMessageFragmentNAKPayload;

    // The keep-alive payload: the subscriber count and always all 200 entries.
    class CKeepAlivePayload
    {
    public:
        static constexpr uint32_t g_ulMaxSubscribers = 200;
        static constexpr uint32_t g_ulPayloadSize = 4 + g_ulMaxSubscribers * 8;
        static constexpr uint32_t g_ulPacketSize = CMulticastStreamHeader::g_ulPacketHeaderSize + g_ulPayloadSize;
        static CIPAddressOctets const g_oBadIndexError;

        CKeepAlivePayload();
        static CKeepAlivePayload FromBytes(unsigned char const* pucBytes);
        void Reset();
        long PushSubscriber(CIPAddressOctets const& roAddress);
        uint32_t GetNumberOfSubscribers() const;
        CIPAddressOctets GetSubscriberAddress(unsigned long ulIndex) const;
        unsigned char const* GetBytes() const { return m_aucBytes; }

    private:
        unsigned char m_aucBytes[g_ulPayloadSize];
    };
    static_assert(sizeof(CKeepAlivePayload) == 1604, "a keep-alive payload is 1,604 bytes on the wire");
    static_assert(CKeepAlivePayload::g_ulPacketSize == 1648, "a keep-alive packet is 1,648 bytes on the wire");

    // The header acceptance rules of a received datagram, in order; the first rule broken is the
    // result. Rules 5 to 7 (destination, version, type) are the stream's dispatch decisions.
    enum EHeaderCheck
    {
        EHEADER_CHECK_OK = 0,
        EHEADER_CHECK_SHORT_DATAGRAM,
        EHEADER_CHECK_BAD_PACKET_SIZE,
        EHEADER_CHECK_BAD_PAYLOAD_OFFSET,
        EHEADER_CHECK_INCOMPLETE,
        EHEADER_CHECK_BAD_VALIDITY
    };
    EHeaderCheck CheckPacketHeader(unsigned char const* pucDatagram, unsigned long ulDatagramSize);
}

#endif
