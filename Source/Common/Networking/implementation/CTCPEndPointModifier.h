#ifndef NETWORKING_CTCPENDPOINTMODIFIER_H
#define NETWORKING_CTCPENDPOINTMODIFIER_H

#include "CEndPointModifier.h"

namespace Networking
{
    // What GetTCPInformation would fill; the query is not provided, so nothing fills it.
    struct tcp_info
    {
        unsigned int uiState;
    };

// Host-wide TCP parameters: name, value type, and the parameter element of its system name.
#define NETWORKING_TCP_HOST_BOOL_PARAMETERS(X)                                                                         \
    X(AbortOnListenerOverflow, EnableAbortOnListenerOverflow, 0)                                                       \
    X(DuplicateSACKSupport, EnableDuplicateSACKSupport, 0)                                                             \
    X(CongestionNotifcation, EnableCongestionNotifcation, 0)                                                           \
    X(ForwardAcknowledgement, EnableForwardAcknowledgement, 0)                                                         \
    X(RetransmitFullPackets, RetransmitFullPackets, 0)                                                                 \
    X(RFC1337Behaviour, EnableRFC1337Behaviour, 0)                                                                     \
    X(RFC2018SelectiveAck, EnableRFC2018SelectiveAck, 0)                                                               \
    X(StrictUrgentPointerMode, EnableStrictUrgentPointerMode, 0)                                                       \
    X(SynCookies, EnableSynCookies, 0)                                                                                 \
    X(RFC1323Timestamps, EnableRFC1323Timestamps, 1)                                                                   \
    X(TWSocketFastRecycling, EnableTWSocketFastRecycling, 0)                                                           \
    X(RFC1323WindowScaling, EnableRFC1323WindowScaling, 0)

#define NETWORKING_TCP_HOST_NUMBER_PARAMETERS(X)                                                                       \
    X(CountBufferingOverhead, CountBufferingOverhead, 0)                                                               \
    X(BufferOverheadReservedSize, BufferOverheadReservedSize, 0)                                                       \
    X(FINTimeoutBeforeClose, FINTimeoutBeforeClose, 0)                                                                 \
    X(SystemKeepAlivePeriod, KeepAlivePeriod, 7)                                                                       \
    X(SystemMaxKeepAliveProbes, MaxKeepAliveProbes, 0)                                                                 \
    X(SystemKeepAliveIdleTimeout, KeepAliveIdleTimeout, 6)                                                             \
    X(MaxOrphanedSockets, MaxOrphanedSockets, 0)                                                                       \
    X(MaxQueuedConnectionAttempts, MaxQueuedConnectionAttempts, 0)                                                     \
    X(MaxTWSocketsAllowed, MaxTWSocketsAllowed, 0)                                                                     \
    X(MaxLocalCloseProbeRetries, MaxLocalCloseProbeRetries, 0)                                                         \
    X(MaxPacketReordering, MaxPacketReordering, 0)                                                                     \
    X(RetransitRetries1, RetransitRetries1, 0)                                                                         \
    X(RetransitRetries2, RetransitRetries2, 0)                                                                         \
    X(MaxSynAckRetries, MaxSynAckRetries, 0)                                                                           \
    X(MaxInitialSYNRetries, MaxInitialSYNRetries, 0)

#define NETWORKING_TCP_HOST_TRIPLE_PARAMETERS(X)                                                                       \
    X(MemoryUsageConfiguration, MemoryUsageConfiguration, 0)                                                           \
    X(ReceiveBufferConfiguration, ReceiveBufferConfiguration, 0)                                                       \
    X(SendBufferConfiguration, SendBufferConfiguration, 0)

    // TCP options of one socket, and the host-wide TCP parameters (which touch no socket and take no
    // lock). Options this platform does not provide report not implemented every time.
    class CTCPEndPointModifier : public CEndPointModifier
    {
    public:
        CTCPEndPointModifier(int& riSocket, CMutex& roMutex);
        ~CTCPEndPointModifier() override;

        void SetKeepAlivePeriod(unsigned long ulSeconds);
        unsigned long GetKeepAlivePeriod();
        void SetMaxSegmentSize(unsigned long ulBytes);
        unsigned long GetMaxSegmentSize();
        void SetDisableNagleAlgorithm(bool bDisabled);
        bool GetDisableNagleAlgorithm();
        void SetDontSendPartialFrames(bool bEnabled);
        bool GetDontSendPartialFrames();
        void SetDeferAccept(unsigned long ulValue);
        unsigned long GetDeferAccept();
        void SetMaxKeepAliveProbes(unsigned long ulValue);
        unsigned long GetMaxKeepAliveProbes();
        void SetKeepAliveIdleTimeout(unsigned long ulValue);
        unsigned long GetKeepAliveIdleTimeout();
        void SetLinger2Timeout(unsigned long ulValue);
        unsigned long GetLinger2Timeout();
        void SetQuickAckMode(bool bEnabled);
        bool GetQuickAckMode();
        void SetSYNRetries(unsigned long ulValue);
        unsigned long GetSYNRetries();
        void SetWindowClamp(unsigned long ulValue);
        unsigned long GetWindowClamp();
        void GetTCPInformation(tcp_info& roInformation);
        unsigned long GetReceivedUnreadData();
        unsigned long GetAllUrgentDataConsumed();
        unsigned long GetTransmittedUnsentData();

        void iSetKeepAlivePeriod(unsigned long ulSeconds);
        unsigned long iGetKeepAlivePeriod();
        void iSetMaxSegmentSize(unsigned long ulBytes);
        unsigned long iGetMaxSegmentSize();
        void iSetDisableNagleAlgorithm(bool bDisabled);
        bool iGetDisableNagleAlgorithm();
        void iSetDontSendPartialFrames(bool bEnabled);
        bool iGetDontSendPartialFrames();
        void iSetDeferAccept(unsigned long ulValue);
        unsigned long iGetDeferAccept();
        void iSetMaxKeepAliveProbes(unsigned long ulValue);
        unsigned long iGetMaxKeepAliveProbes();
        void iSetKeepAliveIdleTimeout(unsigned long ulValue);
        unsigned long iGetKeepAliveIdleTimeout();
        void iSetLinger2Timeout(unsigned long ulValue);
        unsigned long iGetLinger2Timeout();
        void iSetQuickAckMode(bool bEnabled);
        bool iGetQuickAckMode();
        void iSetSYNRetries(unsigned long ulValue);
        unsigned long iGetSYNRetries();
        void iSetWindowClamp(unsigned long ulValue);
        unsigned long iGetWindowClamp();
        void iGetTCPInformation(tcp_info& roInformation);
        unsigned long iGetReceivedUnreadData();
        unsigned long iGetAllUrgentDataConsumed();
        unsigned long iGetTransmittedUnsentData();

#define NETWORKING_DECLARE_BOOL(Name, Constant, Element)                                                               \
    static void Set##Name(bool bValue);                                                                                \
    static bool Get##Name();
#define NETWORKING_DECLARE_NUMBER(Name, Constant, Element)                                                             \
    static void Set##Name(unsigned long ulValue);                                                                      \
    static unsigned long Get##Name();
#define NETWORKING_DECLARE_TRIPLE(Name, Constant, Element)                                                             \
    static void Set##Name(int const (&raiValue)[3]);                                                                   \
    static void Get##Name(int (&raiValue)[3]);
        NETWORKING_TCP_HOST_BOOL_PARAMETERS(NETWORKING_DECLARE_BOOL)
        NETWORKING_TCP_HOST_NUMBER_PARAMETERS(NETWORKING_DECLARE_NUMBER)
        NETWORKING_TCP_HOST_TRIPLE_PARAMETERS(NETWORKING_DECLARE_TRIPLE)
#undef NETWORKING_DECLARE_BOOL
#undef NETWORKING_DECLARE_NUMBER
#undef NETWORKING_DECLARE_TRIPLE

    private:
        void CheckSocket(char const* pszContext) const;
        void iSetOption(char const* pszContext, int iOption, int iValue);
        int iGetOption(char const* pszContext, int iOption);
    };
}

#endif
