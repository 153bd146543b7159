#ifndef MULTICASTSTREAM_CMULTICASTRXMESSAGE_H
#define MULTICASTSTREAM_CMULTICASTRXMESSAGE_H

#include <time.h>

#include <cstdint>
#include <list>

#include "CIPString.h"
#include "CMulticastPacketRecord.h"

namespace MulticastStream
{
    enum EAddPacketResult : uint16_t
    {
        EADD_PACKET_RESULT_PACKET_NONE = 0,
        EADD_PACKET_RESULT_PACKET_ADDED = 1,
        EADD_PACKET_RESULT_MESSAGE_COMPLETE = 2,
        EADD_PACKET_RESULT_PACKET_DUPLICATE = 3,
        EADD_PACKET_RESULT_PACKET_REJECTED = 4,
        EADD_PACKET_RESULT_NO_RESOURCES = 5
    };

    // A message being reassembled from its fragments, keyed by source and message id. Copying
    // moves the records.
    class CMulticastRXMessage
    {
    public:
        explicit CMulticastRXMessage(CMulticastRXPacketRecord* poFirst);
        CMulticastRXMessage(CMulticastRXMessage const& roRHS);
        CMulticastRXMessage& operator=(CMulticastRXMessage const&) = delete;
        ~CMulticastRXMessage();

        EAddPacketResult AddPacket(CMulticastStreamHeader const& roHeader, unsigned char const* pucPayload, unsigned long ulLength);
        bool IsComplete() const { return m_bComplete; }
        time_t GetTimestamp() const { return m_oTimestamp; }
        uint32_t GetMessageID() const { return m_ulMessageID; }
        uint16_t GetFragmentMax() const { return m_usFragmentMax; }
        // The packet records the message holds from the pool (one per fragment received).
        unsigned long GetRecordCount() const { return static_cast<unsigned long>(m_oPacketList.size()); }
        CIPAddressOctets GetSourceVirtualIPAddress() const { return m_oSource; }
        unsigned long GetMessageSize() const;
        unsigned long CopyMessageToBuffer(unsigned char* pucBuffer, unsigned long ulSize) const;

    private:
        time_t m_oTimestamp;
        uint32_t m_ulMessageID;
        uint16_t m_usFragmentMax;
        CIPAddressOctets m_oSource;
        std::list<CMulticastRXPacketRecord*> m_oPacketList;
        bool m_bComplete;
    };
}

#endif
