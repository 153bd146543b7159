#ifndef MULTICASTSTREAM_CDEFERREDNOTIFICATIONQUEUE_H
#define MULTICASTSTREAM_CDEFERREDNOTIFICATIONQUEUE_H

#include <cstdint>
#include <list>

#include "CIPString.h"
#include "Mutex.h"

namespace MulticastStream
{
    class CMulticastStreamBase;

    enum EDeferredNotification : uint16_t
    {
        EDEFERRED_NOTIFICATION_ON_SUBSCRIBED = 1,
        EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED = 2,
        EDEFFERED_NOTIFICATION_ON_PAYLOAD_RECEIVED = 3,
        EDEFFERED_NOTIFICATION_ON_SERVER_HOST_CHANGE = 4,
        EDEFFERED_NOTIFICATION_ON_REMOTE_DISCONNECT = 5
    };

    class CDeferredNotification
    {
    public:
        CDeferredNotification(EDeferredNotification eType, CIPString const& roAddress) : m_eType(eType), m_oAddress(roAddress) {}
        EDeferredNotification GetNotificationType() const { return m_eType; }
        CIPString const& GetVirtualIPAddress() const { return m_oAddress; }

    private:
        EDeferredNotification m_eType;
        CIPString m_oAddress;
    };

    struct CDeferredNotificationMetrics
    {
        CDeferredNotificationMetrics() { Reset(); }
        void Reset() { m_ullSubscribed = m_ullUnsubscribed = m_ullPayloadReceived = m_ullServerHostChange = m_ullRemoteDisconnect = m_ullUnknown = 0; }

        uint64_t m_ullSubscribed;
        uint64_t m_ullUnsubscribed;
        uint64_t m_ullPayloadReceived;
        uint64_t m_ullServerHostChange;
        uint64_t m_ullRemoteDisconnect;
        uint64_t m_ullUnknown;
    };

    // Events raised inside the receive path or under the stream's locks, delivered later, one at a
    // time and in order, by the stream thread.
    class CDeferredNotificationQueue
    {
    public:
        explicit CDeferredNotificationQueue(CMulticastStreamBase& roParent);
        virtual ~CDeferredNotificationQueue();

        void QueueNotification(EDeferredNotification eType, CIPString const& roAddress);
        void ProcessNotifications();
        CDeferredNotificationMetrics GetMetrics() const;
        void LogCurrentState() const;

    private:
        CMulticastStreamBase& m_roParentMulticastStream;
        std::list<CDeferredNotification> m_aoLists[2];
        std::list<CDeferredNotification>* m_poInput;
        mutable CMutex m_oQueueMutex;
        CMutex m_oDeliveryMutex;
        CDeferredNotificationMetrics m_oMetrics;
        mutable CMutex m_oMetricsMutex;
    };
}

#endif
