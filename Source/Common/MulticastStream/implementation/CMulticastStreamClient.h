#ifndef MULTICASTSTREAM_CMULTICASTSTREAMCLIENT_H
#define MULTICASTSTREAM_CMULTICASTSTREAMCLIENT_H

#include "CMulticastStreamBase.h"

namespace MulticastStream
{
    // The client end: subscribes to one server, answers its keep-alives, notices its loss, and sends
    // and receives whole messages. A class that overrides a notification handler calls Close() and then Stop() at
    // the start of its own destructor, so that no handler runs while it is being destroyed.
    class CMulticastStreamClient : public CMulticastStreamBase
    {
    public:
        enum EConnectionState : uint32_t
        {
            ECONNECTION_STATE_NOT_CONNECTED = 0,
            ECONNECTION_STATE_CONNECTING = 1,
            ECONNECTION_STATE_CONNECTED = 2,
            ECONNECTION_STATE_DISCONNECTING = 3,
            ECONNECTION_STATE_REMOTE_DISCONNECTING = 4
        };

        class CConnectionState
        {
        public:
            CConnectionState();
            EConnectionState GetCurrentState();
            EConnectionState GetCurrentState(Networking::CIPv4EndPointAddress& roServerAddress);
            EConnectionState GetCurrentState(CIPString& roServerVirtualIP, Networking::CIPv4EndPointAddress& roServerAddress);
            EConnectionState GetCurrentState(CIPString& roServerVirtualIP, Networking::CIPv4EndPointAddress& roServerAddress, long& rlLastKeepAlive);
            void TransitionToConnecting(CIPString const& roServerVirtualIP);
            void TransitionToConnected(Networking::CIPv4EndPointAddress const& roServerAddress);
            void TransitionToDisconnecting();
            void TransitionToNotConnected();
            void ActionKeepAliveEvent();
            void ActionServerChangeEvent(Networking::CIPv4EndPointAddress const& roServerAddress);
            // Waits at most the given time while the state is eWhile; returns the state read without
            // the silence check.
            EConnectionState WaitWhileState(EConnectionState eWhile, unsigned long ulNanoseconds);

        private:
            EConnectionState iCheckedState();

            CMutex m_oMutex;
            CConditionVariable m_oCondition;
            EConnectionState m_eState;
            CIPString m_oServerVirtualIP;
            Networking::CIPv4EndPointAddress m_oServerAddress;
            long m_lLastKeepAlive;
        };

        CMulticastStreamClient(CIPString const& roServerRxGroupIP, unsigned short usServerRxGroupPort, CIPString const& roServerTxGroupIP,
                               unsigned short usServerTxGroupPort, CIPString const& roLocalVirtualIP);
        ~CMulticastStreamClient() override;

        bool Connect(CIPString const& roServerVirtualIP);
        void Close();
        bool IsConnected();
        bool Send(char* pcData, unsigned int uiLength, bool bAsync);
        int Recv(char* pcBuffer, unsigned int uiSize) { return ExtractRXMessages(pcBuffer, uiSize); }
        void DumpState();
        EConnectionState GetConnectionState() { return m_oConnectionState.GetCurrentState(); }

        virtual void OnServerHostChange();
        virtual void OnRemoteDisconnect();

        void OnSubscribeRequest(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnSubscribeACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnSubscribeNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnUnsubscribeRequest(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnUnsubscribeACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnUnsubscribeNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnKeepAlive(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnKeepAliveACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnKeepAliveNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;
        void OnPeriodicTick(unsigned long ulElapsedSeconds) override;

    protected:
        bool IsAcceptedFragmentSource(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) override;

    private:
        bool FromServerVirtualIP(char const* pszHandler, CMulticastStreamHeader const& roHeader, EConnectionState& reState,
                                 Networking::CIPv4EndPointAddress& roServerAddress);

        CConnectionState m_oConnectionState;
        CMutex m_oOperationMutex;
    };
}

#endif
