#include "CQueuedRequest.h"

CMonotonicTick& MillisecondCounter()
{
    // Never destroyed: stamps may be taken while other statics are torn down.
    static CMonotonicTick* s_poCounter = new CMonotonicTick(1000);
    return *s_poCounter;
}

namespace
{
    uint64_t Elapsed(uint64_t ullStamp)
    {
        uint64_t const ullNow = MillisecondCounter().TickCount();
        return ullNow < ullStamp ? ~uint64_t(0) : ullNow - ullStamp;
    }
}

CQueuedRequest::CQueuedRequest(Messaging::CRequest* poRequest, unsigned long ulRequestTimeout, unsigned long ulRetries,
                               unsigned long ulSpecificData)
    : m_poRequest(poRequest),
      m_ulRequestTimeout(static_cast<uint32_t>(ulRequestTimeout)),
      m_ulRemainingRetries(static_cast<uint32_t>(ulRetries)),
      m_ulQueuedTimeout(static_cast<uint32_t>(ulRequestTimeout)),
      m_ulSpecificData(static_cast<uint32_t>(ulSpecificData)),
      m_ullQueuedTime(MillisecondCounter().TickCount()),
      m_ullTransmissionTime(NOT_TRANSMITTED),
      m_eRequestState(EREQUEST_STATE_NOT_QUEUED)
{
}

CQueuedRequest::CQueuedRequest(CQueuedRequest& roSource)
    : m_poRequest(nullptr),
      m_ulRequestTimeout(0),
      m_ulRemainingRetries(0),
      m_ulQueuedTimeout(0),
      m_ulSpecificData(0),
      m_ullQueuedTime(0),
      m_ullTransmissionTime(0),
      m_eRequestState(EREQUEST_STATE_NOT_QUEUED)
{
    Take(roSource);
}

CQueuedRequest& CQueuedRequest::operator=(CQueuedRequest& roSource)
{
    if (this != &roSource)
    {
        // The request held so far is released: exactly one record owns each request.
        delete m_poRequest;
        m_poRequest = nullptr;
        Take(roSource);
    }
    return *this;
}

CQueuedRequest::~CQueuedRequest()
{
    delete m_poRequest;
    m_poRequest = nullptr;
}

void CQueuedRequest::Take(CQueuedRequest& roSource)
{
    m_poRequest = roSource.m_poRequest;
    m_ulRequestTimeout = roSource.m_ulRequestTimeout;
    m_ulRemainingRetries = roSource.m_ulRemainingRetries;
    m_ulQueuedTimeout = roSource.m_ulQueuedTimeout;
    m_ulSpecificData = roSource.m_ulSpecificData;
    m_ullQueuedTime = roSource.m_ullQueuedTime;
    m_ullTransmissionTime = roSource.m_ullTransmissionTime;
    m_eRequestState = roSource.m_eRequestState;
    roSource.m_poRequest = nullptr;
    roSource.m_ulRequestTimeout = 0;
    roSource.m_ulRemainingRetries = 0;
    roSource.m_ulQueuedTimeout = 0;
    roSource.m_ulSpecificData = 0;
    roSource.m_ullQueuedTime = 0;
    roSource.m_ullTransmissionTime = 0;
    roSource.m_eRequestState = EREQUEST_STATE_NOT_QUEUED;
}

void CQueuedRequest::SetRequestState(ERequestState eState)
{
    m_eRequestState = eState;
    if (eState == EREQUEST_STATE_AWAITING_RESPONSE)
        m_ullTransmissionTime = MillisecondCounter().TickCount();
}

void CQueuedRequest::DecrementRetries()
{
    if (m_ulRemainingRetries > 0)
        --m_ulRemainingRetries;
}

uint64_t CQueuedRequest::GetTimeInQueue() const
{
    return Elapsed(m_ullQueuedTime);
}

uint64_t CQueuedRequest::GetTimeAwaitingResponse() const
{
    return Elapsed(m_ullTransmissionTime);
}

CRxEvent::CRxEvent(Messaging::CResponse const& roResponse, unsigned long ulAdditionalData)
    : m_eType(ERXEVENT_RESPONSE),
      m_ullQueuedTime(MillisecondCounter().TickCount()),
      m_ucMessageID(roResponse.GetMessageID()),
      m_ucMessageNumber(roResponse.GetMessageNumber()),
      m_ulAdditionalData(static_cast<uint32_t>(ulAdditionalData))
{
}

CRxEvent::CRxEvent(Messaging::CNAK const& roNAK, unsigned long ulAdditionalData)
    : m_eType(ERXEVENT_NAK),
      m_ullQueuedTime(MillisecondCounter().TickCount()),
      m_ucMessageID(roNAK.GetMessageID()),
      m_ucMessageNumber(roNAK.GetMessageNumber()),
      m_ulAdditionalData(static_cast<uint32_t>(ulAdditionalData))
{
}

CRxEvent::CRxEvent(Messaging::CNotification const& roNotification, unsigned long ulAdditionalData)
    : m_eType(ERXEVENT_NOTIFICATION),
      m_ullQueuedTime(MillisecondCounter().TickCount()),
      m_ucMessageID(roNotification.GetMessageID()),
      m_ucMessageNumber(roNotification.GetMessageNumber()),
      m_ulAdditionalData(static_cast<uint32_t>(ulAdditionalData))
{
}

CRxEvent::CRxEvent(ERxEventType const& reType, unsigned long ulAdditionalData)
    : m_eType(reType),
      m_ullQueuedTime(MillisecondCounter().TickCount()),
      m_ucMessageID(0),
      m_ucMessageNumber(0),
      m_ulAdditionalData(static_cast<uint32_t>(ulAdditionalData))
{
}

bool CRxEvent::Matches(CQueuedRequest const& roRequest) const
{
    if (m_eType != ERXEVENT_RESPONSE && m_eType != ERXEVENT_NAK)
        return false;
    if (m_ucMessageID != roRequest.GetMessageID())
        return false;
    return m_ucMessageNumber == roRequest.GetMessageNumber();
}

CQueueEvent::CQueueEvent() : m_oMutex(CMutex::enNormalMutex), m_oCondition(m_oMutex) {}

CQueueEvent::~CQueueEvent() = default;

bool CQueueEvent::WaitForActivity(unsigned long ulSeconds, unsigned long ulNanoseconds)
{
    if (!m_oCondition.IsValid())
        return false;
    CMutexLocker oLock(m_oMutex);
    bool bTimedOut = false;
    m_oCondition.Wait(ulSeconds, ulNanoseconds, bTimedOut);
    return bTimedOut;
}

void CQueueEvent::SignalProcessingThread()
{
    if (!m_oCondition.IsValid())
        return;
    CMutexLocker oLock(m_oMutex);
    m_oCondition.Signal();
}
