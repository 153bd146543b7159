#ifndef NETWORKING_CCONNECTIONLESSENDPOINT_H
#define NETWORKING_CCONNECTIONLESSENDPOINT_H

#include "CEndPoint.h"
#include "CEndPointAddress.h"
#include "CEndPointModifiers.h"
#include "NetworkingTypes.h"
#include "Sema.h"

namespace Networking
{
    // A bound, non-blocking datagram socket watched by the monitor thread. The events arrive on the
    // monitor thread with the end point's mutex held: a handler uses iSend and iReceive, never the
    // locking forms. A derived class built with EPOLLING_START_DEFERRED starts event delivery with
    // Initialise() at the end of its own constructor; every derived class stops it with
    // Deinitialise() at the start of its own destructor.
    class CConnectionlessEndPoint : public CEndPoint
    {
    public:
        CConnectionlessEndPoint(int iFamily, int iProtocol, IEndPointAddress const& roLocalAddress, bool bReuseAddress);
        CConnectionlessEndPoint(int iFamily, int iType, int iProtocol, IEndPointAddress const& roLocalAddress,
                                bool bReuseAddress);
        ~CConnectionlessEndPoint() override;

        virtual void OnError(int iError) = 0;
        virtual void OnReceivedData() = 0;
        virtual void OnReceivedUrgentData() = 0;

        // Registers with the monitor; false when the monitor refused.
        bool Initialise();
        // Deregisters and returns once the monitor has let go of the end point. Never call it on the
        // monitor thread, from an event handler or while holding the end point's mutex.
        void Deinitialise();

        bool StartPollingForEvents();
        void StopPollingForEvents();
        void StartPollingForEventsComplete();
        void StopPollingForEventsComplete();
        void ServicePollEvents(short sEvents, timespec const& roNow);

        EEventPollingState GetEventPollingState() const;

        void SetBroadcastEnabled(bool bEnabled);
        bool GetBroadcastEnabled() const;
        void iSetBroadcastEnabled(bool bEnabled);
        bool iGetBroadcastEnabled() const;

        long iSend(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags, sockaddr const& roTo, unsigned int uiToSize);
        long iReceive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags, sockaddr& roFrom, unsigned int& ruiFromSize);

    protected:
        void ServicePollIn();
        void ServicePollPri();
        void ServicePollOut();
        void ServicePollErr();
        void ServicePollHup();
        void ServicePollNVal();

    private:
        CSema m_oPollingSema;
        EEventPollingState m_eEventPollingState;
    };

#define NETWORKING_DECLARE_DATAGRAM_END_POINT(Class, Address, Modifiers)                                              \
    class Class : public CConnectionlessEndPoint, Modifiers                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        Class(Address const& roLocalAddress, bool bReuseAddress,                                                       \
              EPollingStart ePollingStart = EPOLLING_START_AT_ONCE);                                                   \
        ~Class() override;                                                                                             \
                                                                                                                       \
        IEndPointAddress const& GetAddress() const override { return m_oAddress; }                                    \
                                                                                                                       \
        long Send(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address const& roTo);                   \
        long iSend(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address const& roTo);                  \
        long Receive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address& roFrom);                          \
        long iReceive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address& roFrom);                         \
                                                                                                                       \
    private:                                                                                                           \
        Address m_oAddress;                                                                                            \
    };

#define NETWORKING_COMMA ,
    NETWORKING_DECLARE_DATAGRAM_END_POINT(CUnixDatagramEndPoint, CUnixEndPointAddress, public CUnixEndPointModifier)
    NETWORKING_DECLARE_DATAGRAM_END_POINT(CIPv4_UDPEndPoint, CIPv4EndPointAddress,
                                          public CIPv4EndPointModifier NETWORKING_COMMA public CUDPEndPointModifier)
    NETWORKING_DECLARE_DATAGRAM_END_POINT(CIPv6_UDPEndPoint, CIPv6EndPointAddress,
                                          public CIPv6EndPointModifier NETWORKING_COMMA public CUDPEndPointModifier)
#undef NETWORKING_COMMA
#undef NETWORKING_DECLARE_DATAGRAM_END_POINT
}

#endif
