#ifndef MESSAGING_CQUEUEDREQUEST_H
#define MESSAGING_CQUEUEDREQUEST_H

#include <cstdint>

#include "CMessage.h"
#include "OSLayer.h"

// The process-wide millisecond clock that stamps every queued request and received event.
CMonotonicTick& MillisecondCounter();

// One request that a service client has queued: the owned request message with the bookkeeping
// the queued adapter's worker needs to send it, time it out and retry it.
class CQueuedRequest
{
public:
    enum ERequestState
    {
        EREQUEST_STATE_NOT_QUEUED = 0,
        EREQUEST_STATE_QUEUED = 1,
        EREQUEST_STATE_AWAITING_RESPONSE = 2
    };

    static uint64_t const NOT_TRANSMITTED = ~uint64_t(0);

    // Takes ownership of the request (which may be null). The queued timeout starts equal to the
    // request timeout; both are in seconds.
    CQueuedRequest(Messaging::CRequest* poRequest, unsigned long ulRequestTimeout, unsigned long ulRetries, unsigned long ulSpecificData);
    // Copying transfers ownership: the source is left empty (null request, every field zero).
    CQueuedRequest(CQueuedRequest& roSource);
    CQueuedRequest& operator=(CQueuedRequest& roSource);
    virtual ~CQueuedRequest();

    void SetQueuedTimeout(unsigned long ulSeconds) { m_ulQueuedTimeout = static_cast<uint32_t>(ulSeconds); }
    // Entering EREQUEST_STATE_AWAITING_RESPONSE stamps the transmission time (every time).
    void SetRequestState(ERequestState eState);
    // Stays at zero.
    void DecrementRetries();

    Messaging::CRequest* GetRequest() const { return m_poRequest; }
    unsigned long GetRequestTimeout() const { return m_ulRequestTimeout; }
    uint8_t GetRemainingRetries() const { return static_cast<uint8_t>(m_ulRemainingRetries & 0xFFu); }
    unsigned long GetQueuedTimeout() const { return m_ulQueuedTimeout; }
    unsigned long GetSpecificData() const { return m_ulSpecificData; }
    uint64_t GetQueuedTime() const { return m_ullQueuedTime; }
    uint64_t GetTransmissionTime() const { return m_ullTransmissionTime; }
    ERequestState GetRequestState() const { return m_eRequestState; }
    uint8_t GetMessageID() const { return m_poRequest != nullptr ? m_poRequest->GetMessageID() : 0; }
    uint8_t GetMessageNumber() const { return m_poRequest != nullptr ? m_poRequest->GetMessageNumber() : 0; }

    // Milliseconds since the stamps; all ones when the clock reads earlier than the stamp (so a
    // request never sent has been awaiting a response "for ever").
    uint64_t GetTimeInQueue() const;
    uint64_t GetTimeAwaitingResponse() const;

private:
    void Take(CQueuedRequest& roSource);

    Messaging::CRequest* m_poRequest;
    uint32_t m_ulRequestTimeout;
    uint32_t m_ulRemainingRetries;
    uint32_t m_ulQueuedTimeout;
    uint32_t m_ulSpecificData;
    uint64_t m_ullQueuedTime;
    uint64_t m_ullTransmissionTime;
    ERequestState m_eRequestState;
};

// What reached a service client on the messaging threads, reduced to the header's message ID and
// message number, the kind of event, when it was made and one data word of the client's choice.
class CRxEvent
{
public:
    enum ERxEventType
    {
        ERXEVENT_RESPONSE = 0,
        ERXEVENT_NAK = 1,
        ERXEVENT_TIMEOUT = 2,
        ERXEVENT_NOTIFICATION = 3,
        ERXEVENT_SERVER_CHANGE = 4,
        ERXEVENT_SERVER_DISCONNECT = 5
    };

    CRxEvent(Messaging::CResponse const& roResponse, unsigned long ulAdditionalData);
    CRxEvent(Messaging::CNAK const& roNAK, unsigned long ulAdditionalData);
    CRxEvent(Messaging::CNotification const& roNotification, unsigned long ulAdditionalData);
    // For events without a message; the type is stored as given.
    CRxEvent(ERxEventType const& reType, unsigned long ulAdditionalData);
    CRxEvent(CRxEvent const& roOther) = default;
    CRxEvent& operator=(CRxEvent const& roOther) = default;
    ~CRxEvent() = default;

    ERxEventType GetType() const { return m_eType; }
    uint64_t GetQueuedTime() const { return m_ullQueuedTime; }
    uint8_t GetMessageID() const { return m_ucMessageID; }
    uint8_t GetMessageNumber() const { return m_ucMessageNumber; }
    unsigned long GetAdditionalData() const { return m_ulAdditionalData; }

    // A response or NAK with the request's message ID and message number.
    bool Matches(CQueuedRequest const& roRequest) const;

private:
    ERxEventType m_eType;
    uint64_t m_ullQueuedTime;
    uint8_t m_ucMessageID;
    uint8_t m_ucMessageNumber;
    uint32_t m_ulAdditionalData;
};

// The wake-up of the adapter's worker: a timed wait that a producer can cut short. A signal while
// nobody waits is not remembered; the worker's waits are bounded instead.
class CQueueEvent
{
public:
    CQueueEvent();
    ~CQueueEvent();

    // True when the time ran out, false when signalled (or when the condition is unusable).
    bool WaitForActivity(unsigned long ulSeconds, unsigned long ulNanoseconds);
    void SignalProcessingThread();

private:
    CMutex m_oMutex;
    CConditionVariable m_oCondition;
};

#endif
