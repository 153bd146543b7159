#include "CDeferredNotificationQueue.h"

#include "CMulticastStreamClient.h"
#include "CMulticastStreamLog.h"
#include "CMulticastStreamServer.h"

namespace MulticastStream
{
    CDeferredNotificationQueue::CDeferredNotificationQueue(CMulticastStreamBase& roParent)
        : m_roParentMulticastStream(roParent), m_poInput(&m_aoLists[0])
    {
    }

    CDeferredNotificationQueue::~CDeferredNotificationQueue()
    {
        CMutexLocker oLock(m_oQueueMutex);
        m_aoLists[0].clear();
        m_aoLists[1].clear();
    }

    void CDeferredNotificationQueue::QueueNotification(EDeferredNotification eType, CIPString const& roAddress)
    {
        CMutexLocker oLock(m_oQueueMutex);
        m_poInput->push_back(CDeferredNotification(eType, roAddress));
    }

    void CDeferredNotificationQueue::ProcessNotifications()
    {
        CMutexLocker oDelivery(m_oDeliveryMutex);
        std::list<CDeferredNotification>* poDeliver;
        {
            CMutexLocker oLock(m_oQueueMutex);
            poDeliver = m_poInput;
            m_poInput = (m_poInput == &m_aoLists[0]) ? &m_aoLists[1] : &m_aoLists[0];
        }
        if (poDeliver->empty())
            return;
        CMulticastStreamClient* poClient = dynamic_cast<CMulticastStreamClient*>(&m_roParentMulticastStream);
        CMulticastStreamServer* poServer = dynamic_cast<CMulticastStreamServer*>(&m_roParentMulticastStream);
        if (poClient == nullptr && poServer == nullptr)
        {
            CMulticastStreamLog::LogCritical("[CDeferredNotificationQueue::ProcessNotifications] failed to process notifications as the 'm_roParentMulticastStream' attribute is not a known subsclass of CMulticastStreamBase.");
            poDeliver->clear();
            return;
        }
        for (CDeferredNotification const& roNotification : *poDeliver)
        {
            CIPString const& roAddress = roNotification.GetVirtualIPAddress();
            CDeferredNotificationMetrics oDelta;
            switch (roNotification.GetNotificationType())
            {
            case EDEFERRED_NOTIFICATION_ON_SUBSCRIBED:
                if (poClient != nullptr)
                    CMulticastStreamLog::LogWarning("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFERRED_NOTIFICATION_ON_SUBSCRIBED not supported in client side.");
                else
                {
                    CMulticastStreamLog::LogDebug("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFERRED_NOTIFICATION_ON_SUBSCRIBED originating from (%s).", roAddress.c_str());
                    poServer->OnSubscribed(roAddress);
                }
                oDelta.m_ullSubscribed = 1;
                break;
            case EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED:
                if (poClient != nullptr)
                    CMulticastStreamLog::LogWarning("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED not supported in client side.");
                else
                {
                    CMulticastStreamLog::LogDebug("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED originating from (%s).", roAddress.c_str());
                    poServer->OnUnsubscribed(roAddress);
                }
                oDelta.m_ullUnsubscribed = 1;
                break;
            case EDEFFERED_NOTIFICATION_ON_PAYLOAD_RECEIVED:
                CMulticastStreamLog::LogDebug("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_PAYLOAD_RECEIVED originating from (%s).", roAddress.c_str());
                m_roParentMulticastStream.OnPayloadReceived(roAddress);
                oDelta.m_ullPayloadReceived = 1;
                break;
            case EDEFFERED_NOTIFICATION_ON_SERVER_HOST_CHANGE:
                if (poClient != nullptr)
                {
                    CMulticastStreamLog::LogDebug("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_SERVER_HOST_CHANGE originating from (%s).", roAddress.c_str());
                    poClient->OnServerHostChange();
                    oDelta.m_ullServerHostChange = 1;
                }
                else
                    CMulticastStreamLog::LogWarning("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_SERVER_HOST_CHANGE not supported in server side.");
                break;
            case EDEFFERED_NOTIFICATION_ON_REMOTE_DISCONNECT:
                if (poClient != nullptr)
                {
                    CMulticastStreamLog::LogDebug("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_REMOTE_DISCONNECT originating from (%s).", roAddress.c_str());
                    poClient->OnRemoteDisconnect();
                }
                else
                    CMulticastStreamLog::LogWarning("[CDeferredNotificationQueue::ProcessNotifications] notification EDEFFERED_NOTIFICATION_ON_REMOTE_DISCONNECT not supported in server side.");
                oDelta.m_ullRemoteDisconnect = 1;
                break;
            default:
                CMulticastStreamLog::LogCritical("[CDeferredNotificationQueue::ProcessNotifications] unknown notification type (%hu).",
                                                 static_cast<unsigned short>(roNotification.GetNotificationType()));
                oDelta.m_ullUnknown = 1;
                break;
            }
            CMutexLocker oMetricsLock(m_oMetricsMutex);
            m_oMetrics.m_ullSubscribed += oDelta.m_ullSubscribed;
            m_oMetrics.m_ullUnsubscribed += oDelta.m_ullUnsubscribed;
            m_oMetrics.m_ullPayloadReceived += oDelta.m_ullPayloadReceived;
            m_oMetrics.m_ullServerHostChange += oDelta.m_ullServerHostChange;
            m_oMetrics.m_ullRemoteDisconnect += oDelta.m_ullRemoteDisconnect;
            m_oMetrics.m_ullUnknown += oDelta.m_ullUnknown;
        }
        poDeliver->clear();
    }

    CDeferredNotificationMetrics CDeferredNotificationQueue::GetMetrics() const
    {
        CMutexLocker oLock(m_oMetricsMutex);
        return m_oMetrics;
    }

    void CDeferredNotificationQueue::LogCurrentState() const
    {
        CDeferredNotificationMetrics const oMetrics = GetMetrics();
        unsigned long long aullQueued[6] = {0, 0, 0, 0, 0, 0};
        unsigned long ulTotal = 0;
        {
            CMutexLocker oLock(m_oQueueMutex);
            for (CDeferredNotification const& roNotification : *m_poInput)
            {
                unsigned const uType = roNotification.GetNotificationType();
                ++aullQueued[(uType >= 1 && uType <= 5) ? uType - 1 : 5];
                ++ulTotal;
            }
        }
        typedef unsigned long long ULL;
        CMulticastStreamLog::LogInformation("[CDeferredNotificationQueue::LogCurrentState]\n\tnotifications in queue               (%lu)\n\tsubscribed                           (%llu) queued (%llu)\n\tunsubscribed                         (%llu) queued (%llu)\n\tpayload received                     (%llu) queued (%llu)\n\tserver host change                   (%llu) queued (%llu)\n\tremote disconnect                    (%llu) queued (%llu)\n\tunknown                              (%llu) queued (%llu)\n",
                                            ulTotal, ULL(oMetrics.m_ullSubscribed), aullQueued[0], ULL(oMetrics.m_ullUnsubscribed), aullQueued[1],
                                            ULL(oMetrics.m_ullPayloadReceived), aullQueued[2], ULL(oMetrics.m_ullServerHostChange), aullQueued[3],
                                            ULL(oMetrics.m_ullRemoteDisconnect), aullQueued[4], ULL(oMetrics.m_ullUnknown), aullQueued[5]);
    }
}
