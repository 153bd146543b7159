#ifndef NETWORKING_CENDPOINT_H
#define NETWORKING_CENDPOINT_H

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>

#include <string>

#include "CEndPointModifier.h"
#include "IEndPointAddress.h"
#include "Mutex.h"
#include "NetworkingTypes.h"

namespace Networking
{
    class CEndPointMonitorThread;

    // Base of every socket end point: owns one non-blocking socket and the mutex that guards it,
    // binds it, offers the options every socket family has and keeps, per poll event kind, when the
    // delivery of that kind was suspended.
    //
    // Public operations take the mutex and call the internal form of the same name prefixed "i",
    // which expects the mutex held. The mutex is not recursive: code that holds it (event handlers)
    // uses the internal forms only.
    class CEndPoint : public CEndPointModifier
    {
    public:
        // Adopts a descriptor that already exists.
        CEndPoint(int iSocket, int iFamily, int iType, int iProtocol);
        // Creates its own socket.
        CEndPoint(int iFamily, int iType, int iProtocol);
        ~CEndPoint() override;

        virtual IEndPointAddress const& GetAddress() const = 0;
        // The text form of the local address, kept when the end point is built, so that the monitor
        // thread can name the end point without a virtual call while a derived class is still
        // being constructed or destroyed.
        std::string const& GetAddressText() const { return m_strAddressText; }

        void Initialise();
        void Deinitialise();
        void BindToLocalAddress(IEndPointAddress const& roLocalAddress, bool bReuseAddress);
        bool CompareSocketDescriptor(int iSocket) const;

        void SuspendPollIn(timespec const& roNow) { m_aoSuspended[0] = roNow; }
        void SuspendPollPri(timespec const& roNow) { m_aoSuspended[1] = roNow; }
        void SuspendPollOut(timespec const& roNow) { m_aoSuspended[2] = roNow; }
        void SuspendPollErr(timespec const& roNow) { m_aoSuspended[3] = roNow; }
        void SuspendPollHup(timespec const& roNow) { m_aoSuspended[4] = roNow; }
        void SuspendPollNVal(timespec const& roNow) { m_aoSuspended[5] = roNow; }
        void ResumePollIn() { m_aoSuspended[0] = timespec{0, 0}; }
        void ResumePollPri() { m_aoSuspended[1] = timespec{0, 0}; }
        void ResumePollOut() { m_aoSuspended[2] = timespec{0, 0}; }
        void ResumePollErr() { m_aoSuspended[3] = timespec{0, 0}; }
        void ResumePollHup() { m_aoSuspended[4] = timespec{0, 0}; }
        void ResumePollNVal() { m_aoSuspended[5] = timespec{0, 0}; }

        // The poll events the monitor should ask for at the given time: every kind that is not
        // suspended, or whose suspension has run out (or lies in the future of a clock set back).
        short GetActivePollEvents(timespec const& roNow);

        void SetOutOfBandDataInlined(bool bEnabled);
        bool GetOutOfBandDataInlined() const;
        void SetSendLowWaterMark(unsigned long ulBytes);
        unsigned long GetSendLowWaterMark() const;
        void SetReceiveLowWaterMark(unsigned long ulBytes);
        unsigned long GetReceiveLowWaterMark() const;
        void SetSendTimeout(timeval const& roTimeout);
        timeval GetSendTimeout() const;
        void SetReceiveTimeout(timeval const& roTimeout);
        timeval GetReceiveTimeout() const;
        void SetReuseAddressEnabled(bool bEnabled);
        bool GetReuseAddressEnabled() const;
        void SetDontRouteEnabled(bool bEnabled);
        bool GetDontRouteEnabled() const;
        void SetSendBufferSize(unsigned long ulBytes);
        unsigned long GetSendBufferSize() const;
        void SetReceiveBufferSize(unsigned long ulBytes);
        unsigned long GetReceiveBufferSize() const;
        void SetLingerConfiguration(linger const& roLinger);
        linger GetLingerConfiguration() const;
        int GetPendingSocketError() const;
        void SetPacketPriority(unsigned long ulPriority);
        unsigned long GetPacketPriority() const;
        timeval GetLastReceivedTimestamp() const;

        void iSetOutOfBandDataInlined(bool bEnabled);
        bool iGetOutOfBandDataInlined() const;
        void iSetSendLowWaterMark(unsigned long ulBytes);
        unsigned long iGetSendLowWaterMark() const;
        void iSetReceiveLowWaterMark(unsigned long ulBytes);
        unsigned long iGetReceiveLowWaterMark() const;
        void iSetSendTimeout(timeval const& roTimeout);
        timeval iGetSendTimeout() const;
        void iSetReceiveTimeout(timeval const& roTimeout);
        timeval iGetReceiveTimeout() const;
        void iSetReuseAddressEnabled(bool bEnabled);
        bool iGetReuseAddressEnabled() const;
        void iSetDontRouteEnabled(bool bEnabled);
        bool iGetDontRouteEnabled() const;
        void iSetSendBufferSize(unsigned long ulBytes);
        unsigned long iGetSendBufferSize() const;
        void iSetReceiveBufferSize(unsigned long ulBytes);
        unsigned long iGetReceiveBufferSize() const;
        void iSetLingerConfiguration(linger const& roLinger);
        linger iGetLingerConfiguration() const;
        int iGetPendingSocketError() const;
        void iSetPacketPriority(unsigned long ulPriority);
        unsigned long iGetPacketPriority() const;
        timeval iGetLastReceivedTimestamp() const;

        // Host-wide buffer parameters. Their names address no parameter of this host, so they
        // fail as a missing parameter does; nothing in the system calls them.
        static void SetDefaultReceiveBufferSize(unsigned long ulBytes);
        static void SetMaximumReceiveBufferSize(unsigned long ulBytes);
        static void SetDefaultSendBufferSize(unsigned long ulBytes);
        static void SetMaximumSendBufferSize(unsigned long ulBytes);
        static void SetMaximumPacketBacklog(unsigned long ulPackets);
        static unsigned long GetDefaultReceiveBufferSize();
        static unsigned long GetMaximumReceiveBufferSize();
        static unsigned long GetDefaultSendBufferSize();
        static unsigned long GetMaximumSendBufferSize();
        static unsigned long GetMaximumPacketBacklog();

    protected:
        CMutex& GetMutex() const { return m_oMutex; }
        void SetAddressText(std::string const& roText) { m_strAddressText = roText; }

        // Logs a request to start or stop polling that found the end point in the given state, as
        // "<context> (<address>) invoked while in the <state> state.": a warning where the state
        // is harmless, critical while deregistering or in a state unknown.
        void LogPollingRequestInState(char const* pszContext, std::string const& roAddress, EEventPollingState eState) const;

        // The body of a derived end point's ServicePollEvents, with the mutex held and the socket
        // checked: unless the end point is registered it warns and does nothing; otherwise each
        // reported kind is suspended and handed to its handler in the order in, pri, out, err, hup,
        // nval, and kinds left over are warned of. pszContext is the caller's log prefix. The
        // handlers are the derived class's own members, called without a virtual call.
        template <typename TEndPoint>
        void iServicePollEvents(char const* pszContext, EEventPollingState eState, short sEvents, timespec const& roNow,
                                TEndPoint& roEndPoint, void (TEndPoint::*const (&rapfnHandlers)[6])())
        {
            static short const s_asKinds[6] = {POLLIN, POLLPRI, POLLOUT, POLLERR, POLLHUP, POLLNVAL};
            unsigned int const uiEvents = static_cast<unsigned short>(sEvents);
            if (!iPollingRegistered(pszContext, eState, uiEvents))
                return;
            unsigned int uiHandled = 0;
            for (unsigned int uiKind = 0; uiKind < 6; ++uiKind)
            {
                unsigned int const uiKindBit = static_cast<unsigned short>(s_asKinds[uiKind]);
                if (uiEvents & uiKindBit)
                {
                    m_aoSuspended[uiKind] = roNow;
                    void (TEndPoint::*const pfnHandler)() = rapfnHandlers[uiKind];
                    (roEndPoint.*pfnHandler)();
                    uiHandled |= uiKindBit;
                }
            }
            if (uiHandled != uiEvents)
                LogUnhandledPollEvents(pszContext, uiEvents & ~uiHandled);
        }

    private:
        friend class CEndPointMonitorThread;

        void CheckSocket(char const* pszContext) const;
        bool iPollingRegistered(char const* pszContext, EEventPollingState eState, unsigned int uiEvents) const;
        void LogUnhandledPollEvents(char const* pszContext, unsigned int uiUnhandled) const;
        void iSetIntOption(char const* pszContext, int iOption, int iValue);
        int iGetIntOption(char const* pszContext, int iOption) const;

        timespec m_aoSuspended[6];

    protected:
        int m_iSocket;

    private:
        int m_iFamily;
        int m_iType;
        int m_iProtocol;
        bool m_bCreateSocket;
        mutable CMutex m_oMutex;
        std::string m_strAddressText;
    };
}

#endif
