#ifndef NETWORKING_CCONNECTEDENDPOINT_H
#define NETWORKING_CCONNECTEDENDPOINT_H

#include <string>

#include "CEndPoint.h"
#include "CEndPointAddress.h"
#include "CEndPointModifiers.h"
#include "NetworkingTypes.h"
#include "Sema.h"

namespace Networking
{
    // One side of a stream connection watched by the monitor thread.
    //
    // Client side: creates and binds its own socket, connects without blocking with
    // ConnectToServer(), learns the outcome from the events, and after a disconnect connects again
    // on a fresh socket. Server side: wraps a descriptor that a listener accepted, polls at once
    // (or, built with EPOLLING_START_DEFERRED, once the derived class calls Initialise(false) at the
    // end of its constructor), and once it stops polling belongs to the monitor, which closes and
    // deletes it.
    //
    // Events run with the end point's mutex held and use only the internal forms (iSend, iReceive,
    // iIsServerSide, iScheduleDisconnect).
    class CConnectedEndPoint : public CEndPoint
    {
    public:
        enum EState
        {
            ESTATE_NOT_CONNECTED = 0,
            ESTATE_CONNECTING = 1,
            ESTATE_CONNECTED = 2
        };

        // Server side, on an accepted descriptor.
        CConnectedEndPoint(int iSocket, int iFamily, int iProtocol, std::string const& roSemaphoreName);
        // Client side.
        CConnectedEndPoint(int iFamily, int iProtocol, std::string const& roSemaphoreName);
        ~CConnectedEndPoint() override;

        virtual IEndPointAddress const& GetRemoteAddress() const = 0;
        virtual void OnServerError(int iError) = 0;
        virtual void OnClientError(int iError) = 0;
        virtual void OnServerConnecting() = 0;
        virtual void OnClientConnecting() = 0;
        virtual void OnServerConnected() = 0;
        virtual void OnClientConnected() = 0;
        virtual void OnServerConnectFailed(int iError) = 0;
        virtual void OnClientConnectFailed(int iError) = 0;
        virtual void OnServerReceivedData() = 0;
        virtual void OnClientReceivedData() = 0;
        virtual void OnServerReceivedUrgentData() = 0;
        virtual void OnClientReceivedUrgentData() = 0;
        virtual void OnServerDisconnected() = 0;
        virtual void OnClientDisconnected() = 0;
        virtual void OnSocketReinitialised() = 0;

        void Initialise(bool bReuseAddress);
        // Stops polling and, when it was registered, waits until the monitor has let go (the socket
        // is closed by then). Never call it on the monitor thread or from an event.
        void Deinitialise();
        void ConnectToServer();
        void Disconnect();

        bool IsServerSide() const;
        bool iIsServerSide() const { return m_bServerSide; }
        EState GetState() const;
        EEventPollingState GetEventPollingState() const;

        void SetKeepAliveEnabled(bool bEnabled);
        bool GetKeepAliveEnabled() const;
        void iSetKeepAliveEnabled(bool bEnabled);
        bool iGetKeepAliveEnabled() const;

        void Send(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags);
        long iSend(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags);
        long Receive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags);
        long iReceive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags);

        // Asks for deregistration without waiting; for events.
        void iScheduleDisconnect();

        bool StartPollingForEvents();
        bool StopPollingForEvents(bool bSignalOnCompletion);
        void StartPollingForEventsComplete();
        void StopPollingForEventsComplete();
        void ServicePollEvents(short sEvents, timespec const& roNow);

    protected:
        void ServicePollIn();
        void ServicePollPri();
        void ServicePollOut();
        void ServicePollErr();
        void ServicePollHup();
        void ServicePollNVal();

    private:
        bool iStopPolling(bool bSignalOnCompletion, bool bHandOverServerSide);
        // Takes the note that the monitor refused a deregistration while the mutex was held; the
        // caller then completes it once the mutex is released.
        bool iTakeCompletionDue();

        bool m_bSignalOnCompletion;
        CSema m_oPollingSema;
        bool m_bServerSide;
        EState m_eState;
        EEventPollingState m_eEventPollingState;
        bool m_bCompletionDue;
    };

#define NETWORKING_DECLARE_STREAM_END_POINT(Class, Address, Modifiers)                                                \
    class Class : public CConnectedEndPoint, Modifiers                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        Class(int iSocket, Address const& roLocalAddress, Address const& roRemoteAddress,                              \
              EPollingStart ePollingStart = EPOLLING_START_AT_ONCE);                                                   \
        Class(Address const& roLocalAddress, Address const& roRemoteAddress, bool bReuseAddress);                      \
        ~Class() override;                                                                                             \
                                                                                                                       \
        IEndPointAddress const& GetAddress() const override { return m_oAddress; }                                    \
        IEndPointAddress const& GetRemoteAddress() const override { return m_oRemoteAddress; }                        \
                                                                                                                       \
    private:                                                                                                           \
        Address m_oAddress;                                                                                            \
        Address m_oRemoteAddress;                                                                                      \
    };

#define NETWORKING_COMMA ,
    NETWORKING_DECLARE_STREAM_END_POINT(CUnixStreamEndPoint, CUnixEndPointAddress, public CUnixEndPointModifier)
    NETWORKING_DECLARE_STREAM_END_POINT(CIPv4_TCPEndPoint, CIPv4EndPointAddress,
                                        public CIPv4EndPointModifier NETWORKING_COMMA public CTCPEndPointModifier)
    NETWORKING_DECLARE_STREAM_END_POINT(CIPv6_TCPEndPoint, CIPv6EndPointAddress,
                                        public CIPv6EndPointModifier NETWORKING_COMMA public CTCPEndPointModifier)
#undef NETWORKING_COMMA
#undef NETWORKING_DECLARE_STREAM_END_POINT
}

#endif
