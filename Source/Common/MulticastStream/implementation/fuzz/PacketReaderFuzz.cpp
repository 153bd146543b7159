// Fuzz target of the stream's packet reader: every datagram a peer can send goes through the
// header acceptance rules, and the accepted ones through what the receive path does with them:
// fragments into reassembly and out through the reader, keep-alive subscriber lists and NAK codes.
//
// The input is a series of datagrams, each a two-byte length and its bytes. A datagram whose first
// byte is odd is first given a header that passes the acceptance rules (sizes, offset, validity)
// with small message ids and fragment numbers taken from the input, so that reassembly is reached
// often; an even one is taken as it stands.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CMulticastRXMessageQueue.h"
#include "CMulticastStreamPacket.h"

using namespace MulticastStream;

namespace
{
    void ReadDatagram(CMulticastRXMessageQueue& roQueue, std::vector<unsigned char>& roDatagram)
    {
        if (!roDatagram.empty() && (roDatagram[0] & 1) && roDatagram.size() >= 44)
        {
            unsigned char const ucType = roDatagram[1] % 12;
            uint32_t const ulID = roDatagram[2] % 4;
            uint16_t const usMax = static_cast<uint16_t>(roDatagram[3] % 4);
            uint16_t const usFragment = static_cast<uint16_t>(roDatagram[4] % 5);
            uint32_t const ulSize = static_cast<uint32_t>(roDatagram.size() > 65000 ? 65000 : roDatagram.size());
            CMulticastStreamHeader const oHeader(ulSize, ucType, ulID, roDatagram[5], usFragment, usMax, CIPAddressOctets(roDatagram[6] & 1 ? "0.0.0.2" : "0.0.0.3"),
                                                 CIPAddressOctets("0.0.0.1"));
            oHeader.WriteTo(roDatagram.data());
        }
        if (CheckPacketHeader(roDatagram.data(), roDatagram.size()) != EHEADER_CHECK_OK)
            return;
        CMulticastStreamHeader const oHeader = CMulticastStreamHeader::FromBytes(roDatagram.data());
        uint32_t const ulOffset = oHeader.GetOffsetToPayload();
        unsigned char const* pucPayload = roDatagram.data() + ulOffset;
        switch (oHeader.GetPacketType())
        {
        case EPACKET_TYPE_MESSAGE_FRAGMENT:
            roQueue.AddPacket(oHeader, pucPayload, oHeader.GetPacketSize() - ulOffset);
            break;
        case EPACKET_TYPE_KEEP_ALIVE:
        {
            // As the client reads it: at most the entries the datagram holds, and at most 200.
            unsigned long const ulAvailable = roDatagram.size() - ulOffset;
            if (ulAvailable < 4)
                break;
            unsigned char aucBytes[CKeepAlivePayload::g_ulPayloadSize] = {};
            unsigned long const ulCopy = ulAvailable < sizeof(aucBytes) ? ulAvailable : sizeof(aucBytes);
            std::memcpy(aucBytes, pucPayload, ulCopy);
            CKeepAlivePayload const oPayload = CKeepAlivePayload::FromBytes(aucBytes);
            unsigned long const ulEntries = (ulCopy - 4) / 8;
            for (unsigned long i = 0; i < ulEntries && i < oPayload.GetNumberOfSubscribers(); ++i)
                (void)oPayload.GetSubscriberAddress(i).GenerateStringRepresentation();
            break;
        }
        default:
            if (roDatagram.size() >= ulOffset + CNAKPayload::g_ulPayloadSize)
                (void)CNAKPayload::FromBytes(pucPayload).GetErrorCode();
            break;
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t uSize)
{
    CMulticastRXMessageQueue oQueue;
    size_t uOffset = 0;
    while (uOffset + 2 <= uSize)
    {
        size_t const uLength = (static_cast<size_t>(pucData[uOffset]) << 8) | pucData[uOffset + 1];
        uOffset += 2;
        size_t const uTake = uLength < uSize - uOffset ? uLength : uSize - uOffset;
        std::vector<unsigned char> oDatagram(pucData + uOffset, pucData + uOffset + uTake);
        uOffset += uTake;
        ReadDatagram(oQueue, oDatagram);
    }
    // The reader takes every complete message, with a buffer sized from what waits, and must end.
    for (int iRound = 0; iRound < 64; ++iRound)
    {
        CRXMessageDetail const oDetail = oQueue.GetNextMessageDetail();
        if (!oDetail.m_bComplete)
            break;
        std::vector<unsigned char> oBuffer(oDetail.m_ulMessageSize);
        oQueue.ConsumeMessage(oDetail, oBuffer.data(), oBuffer.size());
    }
    oQueue.PurgeExpired();
    return 0;
}
