#ifndef MULTICASTSTREAM_CMULTICASTSTREAMSERVER_H
#define MULTICASTSTREAM_CMULTICASTSTREAMSERVER_H

#include <list>
#include <string>

#include "CMulticastStreamBase.h"
#include "CMulticastStreamEndPoint.h"
#include "RWMutex.h"

namespace MulticastStream
{
    // The server end: keeps its subscribers, answers their subscriptions, names them in a keep-alive
    // once a second, drops the silent ones, and sends messages to all of them or to one. A class
    // that overrides a notification handler calls Close() and then Stop() at the start of its own
    // destructor.
    class CMulticastStreamServer : public CMulticastStreamBase
    {
    public:
        // The group and port where the server transmits, the group and port where it receives, and
        // its virtual IP address. It serves from the end of construction; a derived class that
        // overrides a handler passes false and calls Start() at the end of its own constructor.
        CMulticastStreamServer(CIPString const& roTxGroupIP, unsigned short usTxGroupPort, CIPString const& roRxGroupIP,
                               unsigned short usRxGroupPort, CIPString const& roVirtualIP, bool bStartServing = true);
        ~CMulticastStreamServer() override;

        void Close();
        bool Send(char* pcBuffer, unsigned int uiSize, bool bAsync);
        bool Send(CIPString const& roVirtualIP, char* pcBuffer, unsigned int uiSize, bool bAsync);
        int Recv(char* pcBuffer, unsigned int uiSize) { return ExtractRXMessages(pcBuffer, uiSize); }
        int RecvFrom(CIPString const& roVirtualIP, char* pcBuffer, unsigned int uiSize) { return ExtractRXMessages(roVirtualIP, pcBuffer, uiSize); }
        std::string GetSubscribers();
        void DumpState();
        void SendKeepAlivePacket();
        void PurgeDeadSubscribers();

        virtual void OnSubscribed(CIPString const& roVirtualIP);
        virtual void OnUnsubscribed(CIPString const& roVirtualIP);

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
        typedef std::list<CMulticastStreamEndPoint*> TSubscriberList;
        TSubscriberList::iterator FindSubscriber(CIPString const& roVirtualIP);
        TSubscriberList::iterator FindSubscriber(Networking::CIPv4EndPointAddress const& roAddress);
        // Removes a subscriber that asked to leave or refused a keep-alive, and tells the owner it
        // has gone. Expects the subscriber lock held for writing.
        void DropSubscriber(TSubscriberList::iterator it, CIPString const& roVIP);
        bool SendMessage(Networking::CIPv4EndPointAddress const* poTarget, CIPString const& roDestination, char* pcBuffer,
                         unsigned int uiSize, bool bAsync);

        TSubscriberList m_listSubscribers;
        CRWMutex m_oSubscriberLock;
        unsigned char m_aucKeepAlivePacket[CKeepAlivePayload::g_ulPacketSize];
        CKeepAlivePayload m_oKeepAlivePayload;
        CMutex m_oKeepAliveMutex;
        unsigned long m_ulSecondsSinceKeepAlive;
    };
}

#endif
