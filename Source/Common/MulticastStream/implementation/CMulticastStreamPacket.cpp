#include "CMulticastStreamPacket.h"

#include <cstring>

namespace MulticastStream
{
    CMulticastStreamHeader::CMulticastStreamHeader() { std::memset(m_aucBytes, 0, sizeof(m_aucBytes)); }

    CMulticastStreamHeader::CMulticastStreamHeader(unsigned long ulPacketSize, unsigned long ulPacketType,
                                                   unsigned long ulMessageID, unsigned long ulMessageSize,
                                                   unsigned short usFragment, unsigned short usFragmentMax,
                                                   CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination)
        : CMulticastStreamHeader()
    {
        Write32(0, static_cast<uint32_t>(ulPacketSize));
        Write32(4, g_ulHeaderVersion);
        Write32(8, g_ulPacketHeaderSize);
        Write32(12, static_cast<uint32_t>(ulPacketType));
        Write32(16, static_cast<uint32_t>(ulMessageID));
        Write32(20, static_cast<uint32_t>(ulMessageSize));
        Write16(24, usFragment);
        Write16(26, usFragmentMax);
        roSource.WriteImage(m_aucBytes + 28);
        roDestination.WriteImage(m_aucBytes + 36);
    }

    CMulticastStreamHeader CMulticastStreamHeader::FromBytes(unsigned char const* pucBytes)
    {
        CMulticastStreamHeader oHeader;
        std::memcpy(oHeader.m_aucBytes, pucBytes, sizeof(oHeader.m_aucBytes));
        return oHeader;
    }

    void CMulticastStreamHeader::WriteTo(unsigned char* pucBuffer) const { std::memcpy(pucBuffer, m_aucBytes, sizeof(m_aucBytes)); }

    uint32_t CMulticastStreamHeader::Read32(unsigned uOffset) const
    {
        return (static_cast<uint32_t>(m_aucBytes[uOffset]) << 24) | (static_cast<uint32_t>(m_aucBytes[uOffset + 1]) << 16) |
               (static_cast<uint32_t>(m_aucBytes[uOffset + 2]) << 8) | static_cast<uint32_t>(m_aucBytes[uOffset + 3]);
    }

    uint16_t CMulticastStreamHeader::Read16(unsigned uOffset) const
    {
        return static_cast<uint16_t>((m_aucBytes[uOffset] << 8) | m_aucBytes[uOffset + 1]);
    }

    void CMulticastStreamHeader::Write32(unsigned uOffset, uint32_t ulValue)
    {
        m_aucBytes[uOffset] = static_cast<unsigned char>(ulValue >> 24);
        m_aucBytes[uOffset + 1] = static_cast<unsigned char>(ulValue >> 16);
        m_aucBytes[uOffset + 2] = static_cast<unsigned char>(ulValue >> 8);
        m_aucBytes[uOffset + 3] = static_cast<unsigned char>(ulValue);
    }

    void CMulticastStreamHeader::Write16(unsigned uOffset, uint16_t usValue)
    {
        m_aucBytes[uOffset] = static_cast<unsigned char>(usValue >> 8);
        m_aucBytes[uOffset + 1] = static_cast<unsigned char>(usValue);
    }

    CNAKPayload CNAKPayload::FromBytes(unsigned char const* pucBytes)
    {
        CNAKPayload oPayload;
        std::memcpy(oPayload.m_aucBytes, pucBytes, sizeof(oPayload.m_aucBytes));
        return oPayload;
    }

    void CNAKPayload::SetErrorCode(EMulticastStreamNAKCode const& reCode)
    {
        uint32_t const ulCode = reCode;
        m_aucBytes[0] = static_cast<unsigned char>(ulCode >> 24);
        m_aucBytes[1] = static_cast<unsigned char>(ulCode >> 16);
        m_aucBytes[2] = static_cast<unsigned char>(ulCode >> 8);
        m_aucBytes[3] = static_cast<unsigned char>(ulCode);
    }

    EMulticastStreamNAKCode CNAKPayload::GetErrorCode() const
    {
        return static_cast<EMulticastStreamNAKCode>((static_cast<uint32_t>(m_aucBytes[0]) << 24) | (static_cast<uint32_t>(m_aucBytes[1]) << 16) |
                                                    (static_cast<uint32_t>(m_aucBytes[2]) << 8) | m_aucBytes[3]);
    }

    CIPAddressOctets const CKeepAlivePayload::g_oBadIndexError("255.255.255.255");

    CKeepAlivePayload::CKeepAlivePayload() { std::memset(m_aucBytes, 0, sizeof(m_aucBytes)); }

    CKeepAlivePayload CKeepAlivePayload::FromBytes(unsigned char const* pucBytes)
    {
        CKeepAlivePayload oPayload;
        std::memcpy(oPayload.m_aucBytes, pucBytes, sizeof(oPayload.m_aucBytes));
        return oPayload;
    }

    void CKeepAlivePayload::Reset() { std::memset(m_aucBytes, 0, 4); }

    uint32_t CKeepAlivePayload::GetNumberOfSubscribers() const
    {
        return (static_cast<uint32_t>(m_aucBytes[0]) << 24) | (static_cast<uint32_t>(m_aucBytes[1]) << 16) |
               (static_cast<uint32_t>(m_aucBytes[2]) << 8) | m_aucBytes[3];
    }

    long CKeepAlivePayload::PushSubscriber(CIPAddressOctets const& roAddress)
    {
        uint32_t const ulCount = GetNumberOfSubscribers();
        if (ulCount >= g_ulMaxSubscribers)
            return -1;
        roAddress.WriteImage(m_aucBytes + 4 + 8 * ulCount);
        uint32_t const ulNew = ulCount + 1;
        m_aucBytes[0] = static_cast<unsigned char>(ulNew >> 24);
        m_aucBytes[1] = static_cast<unsigned char>(ulNew >> 16);
        m_aucBytes[2] = static_cast<unsigned char>(ulNew >> 8);
        m_aucBytes[3] = static_cast<unsigned char>(ulNew);
        return static_cast<long>(ulNew);
    }

    CIPAddressOctets CKeepAlivePayload::GetSubscriberAddress(unsigned long ulIndex) const
    {
        // A receiver reads at most the 200 entries the payload has, whatever the count says.
        if (ulIndex >= GetNumberOfSubscribers() || ulIndex >= g_ulMaxSubscribers)
            return g_oBadIndexError;
        return CIPAddressOctets::ReadImage(m_aucBytes + 4 + 8 * ulIndex);
    }

    EHeaderCheck CheckPacketHeader(unsigned char const* pucDatagram, unsigned long ulDatagramSize)
    {
        if (pucDatagram == nullptr || ulDatagramSize < CMulticastStreamHeader::g_ulPacketHeaderSize)
            return EHEADER_CHECK_SHORT_DATAGRAM;
        CMulticastStreamHeader const oHeader = CMulticastStreamHeader::FromBytes(pucDatagram);
        uint32_t const ulPacketSize = oHeader.GetPacketSize();
        if (ulPacketSize < CMulticastStreamHeader::g_ulPacketHeaderSize || ulPacketSize > CMulticastStreamHeader::g_ulMaxPacketSize)
            return EHEADER_CHECK_BAD_PACKET_SIZE;
        uint32_t const ulOffset = oHeader.GetOffsetToPayload();
        if (ulOffset < CMulticastStreamHeader::g_ulPacketHeaderSize || ulOffset > ulPacketSize)
            return EHEADER_CHECK_BAD_PAYLOAD_OFFSET;
        if (ulDatagramSize < ulPacketSize)
            return EHEADER_CHECK_INCOMPLETE;
        if (oHeader.GetSourceValidByte() != 1 || oHeader.GetDestinationValidByte() != 1)
            return EHEADER_CHECK_BAD_VALIDITY;
        return EHEADER_CHECK_OK;
    }
}
