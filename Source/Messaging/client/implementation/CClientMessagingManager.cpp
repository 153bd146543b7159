#include "CClientMessagingManager.h"

#include <exception>
#include <sstream>
#include <string>

#include "CInterfaceProxy.h"
#include "CMemoryInputBuffer.h"
#include "CSubscriptionMessages.h"
#include "PortableTypeExceptionLog.h"
#include "PortableTypes.h"

namespace Messaging
{
    namespace
    {
        unsigned long Address(void const* pvObject)
        {
            return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvObject));
        }

        char const* BoolText(bool bValue)
        {
            return bValue ? "true" : "false";
        }

        char const* const g_pszEventProcessorName = "messaging event processor";

        // The manager whose map mutex this thread holds while a handler runs: registration from
        // inside a handler would lock that non-recursive mutex again and hang the receive side.
        thread_local CClientMessagingManager const* t_poRoutingManager = nullptr;

        class CRoutingScope
        {
        public:
            explicit CRoutingScope(CClientMessagingManager const* poManager) : m_poPrevious(t_poRoutingManager)
            {
                t_poRoutingManager = poManager;
            }
            ~CRoutingScope() { t_poRoutingManager = m_poPrevious; }

        private:
            CClientMessagingManager const* m_poPrevious;
        };

        char const* EventName(CClientMessagingManager::ECommunicationEvent eEvent)
        {
            switch (eEvent)
            {
            case CClientMessagingManager::ECOMMUNICATION_EVENT_RECEIVE_MESSAGE: return "ECOMMUNICATION_EVENT_RECEIVE_MESSAGE";
            case CClientMessagingManager::ECOMMUNICATION_EVENT_RECEIVE_SERVER_CHANGE: return "ECOMMUNICATION_EVENT_RECEIVE_SERVER_CHANGE";
            case CClientMessagingManager::ECOMMUNICATION_EVENT_RECEIVE_SERVER_DISCONNECT: return "ECOMMUNICATION_EVENT_RECEIVE_SERVER_DISCONNECT";
            }
            return "<<UNKNOWN>>";
        }

        std::string Bytes(std::initializer_list<unsigned> oValues)
        {
            std::ostringstream oText;
            bool bFirst = true;
            for (unsigned uValue : oValues)
            {
                if (!bFirst)
                    oText << ", ";
                oText << uValue;
                bFirst = false;
            }
            return oText.str();
        }
    }

    CClientMessagingManager::CClientMessagingManager(CClientSocketBase* poSocket, Logging::ILog& roLog)
        : m_mapInterfaces(),
          m_mapHeldInterfaces(),
          m_uiRegistrationHolds(0),
          m_spoSocket(poSocket),
          m_poAlarmManager(CAlarmManager::Create(roLog)),
          m_spcReceiveBuffer(new char[RECEIVE_BUFFER_SIZE]),
          m_ulReceiveBufferSize(RECEIVE_BUFFER_SIZE),
          m_roLog(roLog),
          m_oMapMutex(CMutex::enNormalMutex),
          m_oReceiveMutex(CMutex::enNormalMutex),
          m_oEventProcessor(g_pszEventProcessorName, *this, roLog)
    {
        if (m_spoSocket)
        {
            m_roLog.LogDebug("[CClientMessagingManager::CClientMessagingManager] CClientSocketBase implementation assigned.");
            m_spoSocket->RegisterManager(*this);
        }
        else
        {
            m_roLog.LogCritical("[CClientMessagingManager::CClientMessagingManager] failed to assign a CClientSocketBase implementation.");
        }
    }

    CClientMessagingManager::~CClientMessagingManager()
    {
        if (m_spoSocket)
            m_spoSocket->DeregisterManager();
        m_oEventProcessor.Shutdown();
        CAlarmManager::Destroy();
        m_poAlarmManager = nullptr;
        m_spoSocket.reset();
    }

    bool CClientMessagingManager::RegisterInterface(CInterfaceProxy& roProxy)
    {
        uint8_t const ucInterface = roProxy.GetInterface();
        if (t_poRoutingManager == this)
        {
            m_roLog.LogCritical("[CClientMessagingManager::RegisterInterface] interface (%hu) refused: called from a message handler.",
                                static_cast<unsigned short>(ucInterface));
            return false;
        }
        CMutexLocker oLock(m_oMapMutex);
        m_roLog.LogDebug("[CClientMessagingManager::RegisterInterface] registering interface (%hu).", static_cast<unsigned short>(ucInterface));
        bool bResult = true;
        std::map<uint8_t, CInterfaceProxy*>& rmapTarget = m_uiRegistrationHolds != 0 ? m_mapHeldInterfaces : m_mapInterfaces;
        if (m_mapInterfaces.find(ucInterface) != m_mapInterfaces.end() || m_mapHeldInterfaces.find(ucInterface) != m_mapHeldInterfaces.end())
        {
            m_roLog.LogInformation("[CClientMessagingManager::RegisterInterface] interface (%hu) is already registered.",
                                   static_cast<unsigned short>(ucInterface));
        }
        else if (!rmapTarget.insert(std::make_pair(ucInterface, &roProxy)).second)
        {
            m_roLog.LogCritical("[CClientMessagingManager::RegisterInterface] failed to insert interface (%hu) to map.",
                                static_cast<unsigned short>(ucInterface));
            bResult = false;
        }
        m_roLog.LogDebug("[CClientMessagingManager::RegisterInterface] registering interface (%hu) returning (%s).",
                         static_cast<unsigned short>(ucInterface), BoolText(bResult));
        return bResult;
    }

    bool CClientMessagingManager::DeregisterInterface(CInterfaceProxy& roProxy)
    {
        uint8_t const ucInterface = roProxy.GetInterface();
        if (t_poRoutingManager == this)
        {
            m_roLog.LogCritical("[CClientMessagingManager::DeregisterInterface] interface (%hu) refused: called from a message handler.",
                                static_cast<unsigned short>(ucInterface));
            return false;
        }
        CMutexLocker oLock(m_oMapMutex);
        m_roLog.LogDebug("[CClientMessagingManager::DeregisterInterface] deregistering interface (%hu).",
                         static_cast<unsigned short>(ucInterface));
        if (m_mapInterfaces.erase(ucInterface) + m_mapHeldInterfaces.erase(ucInterface) == 0)
            m_roLog.LogInformation("[CClientMessagingManager::DeregisterInterface] interface (%hu) is not currently registered.",
                                   static_cast<unsigned short>(ucInterface));
        m_roLog.LogDebug("[CClientMessagingManager::DeregisterInterface] deregistering interface (%hu) returning (%s).",
                         static_cast<unsigned short>(ucInterface), BoolText(true));
        return true;
    }

    CClientMessagingManager::CRegistrationHold::CRegistrationHold(CClientMessagingManager& roManager)
        : m_roManager(roManager), m_bHeld(t_poRoutingManager != &roManager)
    {
        if (!m_bHeld)
        {
            m_roManager.m_roLog.LogCritical("[CClientMessagingManager::CRegistrationHold] refused: taken in a message handler.");
            return;
        }
        CMutexLocker oLock(m_roManager.m_oMapMutex);
        ++m_roManager.m_uiRegistrationHolds;
    }

    CClientMessagingManager::CRegistrationHold::~CRegistrationHold()
    {
        if (!m_bHeld)
            return;
        CMutexLocker oLock(m_roManager.m_oMapMutex);
        if (--m_roManager.m_uiRegistrationHolds != 0)
            return;
        for (std::map<uint8_t, CInterfaceProxy*>::value_type const& roEntry : m_roManager.m_mapHeldInterfaces)
        {
            m_roManager.m_mapInterfaces.insert(roEntry);
            m_roManager.m_roLog.LogDebug("[CClientMessagingManager::CRegistrationHold] interface (%hu) now served.",
                                         static_cast<unsigned short>(roEntry.first));
        }
        m_roManager.m_mapHeldInterfaces.clear();
    }

    EClientMessagingError CClientMessagingManager::TransmitMessage(CMessage const& roMessage)
    {
        static CClientErrorReporter const oErrorString;
        if (!m_spoSocket)
        {
            m_roLog.LogCritical("[CClientMessagingManager::TransmitMessage] message not sent because the socket has not been allocated.");
            return ECLIENT_ERR_NO_SOCKET;
        }
#define MESSAGING_TRANSMIT_LOG(TEXT)                                                                           \
    {                                                                                                          \
        m_roLog.LogCritical("[CClientMessagingManager::TransmitMessage] %s", (TEXT).c_str());                  \
        return ECLIENT_ERR_SERIALISATION;                                                                      \
    }
        try
        {
            std::ostringstream oStream(std::ios_base::out | std::ios_base::binary);
            // Writing computes and stores the size field; the object is otherwise unchanged.
            oStream << const_cast<CMessage&>(roMessage);
            std::string const strBytes = oStream.str();
            EClientMessagingError const eResult = m_spoSocket->SendMessage(strBytes.data(), static_cast<unsigned long>(strBytes.size()));
            if (eResult != ECLIENT_ERR_NO_ERROR)
            {
                m_roLog.LogCritical(
                    "[CClientMessagingManager::TransmitMessage] failed to send message, CClientSocket::SendMessage() returned (%hu) - '%s'.",
                    static_cast<unsigned short>(eResult), oErrorString(eResult).c_str());
            }
            return eResult;
        }
        MESSAGING_CATCH_PORTABLE_TYPE_EXCEPTIONS(MESSAGING_TRANSMIT_LOG)
        catch (std::exception const& roException)
        {
            m_roLog.LogCritical("[CClientMessagingManager::TransmitMessage] EXCEPTION caught std::exception (%s); rethrowing.",
                                roException.what());
            throw;
        }
        catch (...)
        {
            m_roLog.LogCritical("[CClientMessagingManager::TransmitMessage] EXCEPTION caught unknown exception; rethrowing.");
            throw;
        }
#undef MESSAGING_TRANSMIT_LOG
    }

    bool CClientMessagingManager::ConnectionEstablished() const
    {
        if (!m_spoSocket)
        {
            m_roLog.LogCritical("[CClientMessagingManager::ConnectionEstablished] socket has not been instantiated, m_spoSocket (%08lx).",
                                Address(m_spoSocket.get()));
            return false;
        }
        bool const bReturnVal = m_spoSocket->GuardConnection();
        m_roLog.LogDebug("[CClientMessagingManager::ConnectionEstablished] bReturnVal (%s).", BoolText(bReturnVal));
        return bReturnVal;
    }

    void CClientMessagingManager::ServiceMessagesAsync()
    {
        m_roLog.LogDebug("[CClientMessagingManager::ServiceMessagesAsync]");
        m_oEventProcessor.SignalReceiveMessages();
    }

    void CClientMessagingManager::ServiceServerChangeAsync()
    {
        m_roLog.LogDebug("[CClientMessagingManager::ServiceServerChangeAsync]");
        m_oEventProcessor.SignalServerChange();
    }

    void CClientMessagingManager::ServiceServerDisconnectAsync()
    {
        m_roLog.LogDebug("[CClientMessagingManager::ServiceServerDisconnectAsync]");
        m_oEventProcessor.SignalServerDisconnect();
    }

    EClientMessagingError CClientMessagingManager::ServiceMessages()
    {
        static CClientErrorReporter const oErrorString;
        CMutexLocker oLock(m_oReceiveMutex);
        m_roLog.LogDebug("[CClientMessagingManager::ServiceMessages]");
        if (!m_spoSocket)
            return ECLIENT_ERR_NO_SOCKET;

        // A message larger than the buffer (a stored preset's retrieve response is) would be
        // dropped by the stream: grow the buffer to it first.
        unsigned long const ulNext = m_spoSocket->NextMessageSize();
        if (ulNext > m_ulReceiveBufferSize)
        {
            m_spcReceiveBuffer.reset(new char[ulNext]);
            m_ulReceiveBufferSize = ulNext;
        }

        unsigned long ulReceived = 0;
        EClientMessagingError eResult = m_spoSocket->ReceiveMessage(m_spcReceiveBuffer.get(), m_ulReceiveBufferSize, ulReceived);
        if (eResult != ECLIENT_ERR_NO_ERROR)
        {
            m_roLog.LogCritical(
                "[CClientMessagingManager::ServiceMessages] failed to retrieve message, CClientSocket::ReceiveMessage() returned (%hu) - '%s'.",
                static_cast<unsigned short>(eResult), oErrorString(eResult).c_str());
            return eResult;
        }
        if (ulReceived == 0)
        {
            m_roLog.LogDebug("[CClientMessagingManager::ServiceMessages] received zero bytes (%lu); ACK, NAK, SYN in layer below?", ulReceived);
            return ECLIENT_ERR_NO_ERROR;
        }
        if (ulReceived > m_ulReceiveBufferSize)
            ulReceived = m_ulReceiveBufferSize;
        if (ulReceived < CMessage::HEADER_SIZE)
        {
            m_roLog.LogCritical(
                "[CClientMessagingManager::ServiceMessages] retrieved (%lu) bytes from socket; message too small, i.e. less than (%lu) bytes.",
                ulReceived, CMessage::HEADER_SIZE);
            return ECLIENT_ERR_MESSAGE_TOO_SMALL;
        }

#define MESSAGING_RECEIVE_LOG(TEXT)                                                                            \
    {                                                                                                          \
        m_roLog.LogCritical("[CClientMessagingManager::ServiceMessages] %s", (TEXT).c_str());                  \
        return ECLIENT_ERR_DESERIALISATION;                                                                    \
    }
        try
        {
            CMemoryInputBuffer oBuffer(m_spcReceiveBuffer.get(), ulReceived);
            std::istream oStream(&oBuffer);
            unsigned long ulRemaining = ulReceived;
            EClientMessagingError eFirstRefusal = ECLIENT_ERR_NO_ERROR;
            while (eResult == ECLIENT_ERR_NO_ERROR && ulRemaining >= CMessage::HEADER_SIZE)
            {
                std::istream::pos_type const oStart = oStream.tellg();
                PortableTypes::CWord32 oSize;
                PortableTypes::CWord8 oVersionAndType, oMessageNumber, oInterface, oMessageID;
                try
                {
                    oStream >> oSize >> oVersionAndType >> oMessageNumber >> oInterface >> oMessageID;
                }
                catch (PortableTypes::CPortableTypeException& roException)
                {
                    roException.PushContext("CClientMessagingManager::ServiceMessages (deserialising header)");
                    throw;
                }
                unsigned long const ulSize = oSize.ConvertToNative();
                uint8_t const ucVersionAndType = oVersionAndType.ConvertToNative();
                uint8_t const ucMessageNumber = oMessageNumber.ConvertToNative();
                uint8_t const ucInterface = oInterface.ConvertToNative();
                uint8_t const ucMessageID = oMessageID.ConvertToNative();
                m_roLog.LogDebug(
                    "[CClientMessagingManager::ServiceMessages]\n\tMESSAGE HEADER (ulMessageSize: %lu, ucVersionAndType: %hu, ucMessageNumber: %hu, ucInterface: %hu, ucMessageID: %hu)",
                    ulSize, static_cast<unsigned short>(ucVersionAndType), static_cast<unsigned short>(ucMessageNumber),
                    static_cast<unsigned short>(ucInterface), static_cast<unsigned short>(ucMessageID));
                oStream.seekg(oStart);

                if (ulSize < CMessage::HEADER_SIZE || ulSize > ulRemaining)
                {
                    m_roLog.LogCritical(
                        "[CClientMessagingManager::ServiceMessages] deserialised message size is (%lu); however the minimum message size is (%lu) and the number of bytes remaining in the read buffer is (%lu).",
                        ulSize, CMessage::HEADER_SIZE, ulRemaining);
                    eResult = ECLIENT_ERR_BAD_MESSAGE_SIZE;
                    break;
                }

                // Each message is decoded from a stream of exactly its own bytes, so a decoder can
                // never read into the message behind it, and the next message always starts where
                // the size field says, however much the handler read.
                CMemoryInputBuffer oMessageBuffer(m_spcReceiveBuffer.get() + static_cast<std::streamoff>(oStart), ulSize);
                std::istream oMessageStream(&oMessageBuffer);
                EClientMessagingError eRouted = ECLIENT_ERR_NO_ERROR;
#define MESSAGING_MESSAGE_LOG(TEXT)                                                                           \
    {                                                                                                         \
        m_roLog.LogCritical("[CClientMessagingManager::ServiceMessages] %s", (TEXT).c_str());                 \
        eRouted = ECLIENT_ERR_DESERIALISATION;                                                                \
    }
                try
                {
                    eRouted = ucInterface != 0
                                  ? ServiceMessage(ucInterface, ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID, oMessageStream)
                                  : IngressEvent(ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID, oMessageStream);
                }
                MESSAGING_CATCH_PORTABLE_TYPE_EXCEPTIONS(MESSAGING_MESSAGE_LOG)
#undef MESSAGING_MESSAGE_LOG
                oStream.seekg(oStart + static_cast<std::streamoff>(ulSize));
                ulRemaining -= ulSize;
                if (eRouted != ECLIENT_ERR_NO_ERROR)
                {
                    // A message refused by its proxy (no proxy, wrong state, stale number, a
                    // payload that does not decode) costs that message only: the messages behind
                    // it in the same receive, which may be for other clients, are still delivered.
                    if (eFirstRefusal == ECLIENT_ERR_NO_ERROR)
                        eFirstRefusal = eRouted;
                    m_roLog.LogDebug("[CClientMessagingManager::ServiceMessages] message refused (%hu); continuing with the next message.",
                                     static_cast<unsigned short>(eRouted));
                    continue;
                }
                std::istream::pos_type const oEnd = oMessageStream.good() ? oMessageStream.tellg() : std::istream::pos_type(-1);
                unsigned long const ulProcessed =
                    oEnd == std::istream::pos_type(-1) ? ulSize : static_cast<unsigned long>(static_cast<long long>(oEnd));
                if (ulProcessed != ulSize)
                {
                    m_roLog.LogWarning(
                        "[CClientMessagingManager::ServiceMessages] bytes processed differs from message header size field; bytes in buffer (%lu), bytes processed this time (%lu), bytes remaining (%lu), message header size field (%lu)",
                        ulReceived, ulProcessed, ulRemaining, ulSize);
                }
            }
            if (eResult == ECLIENT_ERR_NO_ERROR && ulRemaining > 0)
            {
                m_roLog.LogWarning(
                    "[CClientMessagingManager::ServiceMessages] successfully finished parsing read buffer, however there are (%lu) bytes remaining.",
                    ulRemaining);
            }
            return eResult != ECLIENT_ERR_NO_ERROR ? eResult : eFirstRefusal;
        }
        MESSAGING_CATCH_PORTABLE_TYPE_EXCEPTIONS(MESSAGING_RECEIVE_LOG)
        catch (std::exception const& roException)
        {
            m_roLog.LogCritical("[CClientMessagingManager::ServiceMessages] EXCEPTION caught std::exception (%s); rethrowing.",
                                roException.what());
            throw;
        }
        catch (...)
        {
            m_roLog.LogCritical("[CClientMessagingManager::ServiceMessages] EXCEPTION caught unknown exception; rethrowing.");
            throw;
        }
#undef MESSAGING_RECEIVE_LOG
    }

    EClientMessagingError CClientMessagingManager::ServiceMessage(uint8_t ucTargetInterface, uint8_t ucVersionAndType,
                                                                  uint8_t ucMessageNumber, uint8_t ucInterface,
                                                                  uint8_t ucMessageID, std::istream& roStream)
    {
        CMutexLocker oLock(m_oMapMutex);
        CRoutingScope oScope(this);
        try
        {
            std::map<uint8_t, CInterfaceProxy*>::iterator itProxy = m_mapInterfaces.find(ucTargetInterface);
            if (itProxy == m_mapInterfaces.end())
            {
                m_roLog.LogDebug(
                    "[CClientMessagingManager::ServiceMessage] failed to forward message to interface proxy as it is not registered;\n\ttarget interface   (%hu)\n\tversion and type   (%hu)\n\tmessage number     (%hu)\n\tinterface          (%hu)\n\tmessage ID         (%hu)",
                    static_cast<unsigned short>(ucTargetInterface), static_cast<unsigned short>(ucVersionAndType),
                    static_cast<unsigned short>(ucMessageNumber), static_cast<unsigned short>(ucInterface),
                    static_cast<unsigned short>(ucMessageID));
                return ECLIENT_ERR_BAD_INTERFACE;
            }
            return itProxy->second->IngressEvent(ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID, roStream);
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("CClientMessagingManager::ServiceMessage(" +
                                    Bytes({ucTargetInterface, ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID}) + ")");
            throw;
        }
    }

    EClientMessagingError CClientMessagingManager::IngressEvent(uint8_t ucVersionAndType, uint8_t ucMessageNumber, uint8_t ucInterface,
                                                                uint8_t ucMessageID, std::istream& roStream)
    {
        try
        {
            std::istream::pos_type const oStart = roStream.tellg();
            uint8_t const ucType = CMessage::ExtractMessageType(ucVersionAndType);
            bool const bNAK = CResponse::ExtractNAKBit(ucVersionAndType) != 0;
            uint8_t ucTarget = 0;
            switch (ucType)
            {
            case CMessage::EMESSAGE_TYPE_INDICATION:
            case CMessage::EMESSAGE_TYPE_REQUEST: ucTarget = 0; break;
            case CMessage::EMESSAGE_TYPE_NOTIFICATION:
                m_roLog.LogWarning("[CClientMessagingManager::IngressEvent] interface <%hu> received unknown notification message (%hu).",
                                   static_cast<unsigned short>(ucInterface), static_cast<unsigned short>(ucMessageID));
                return ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE;
            case CMessage::EMESSAGE_TYPE_RESPONSE:
                if (ucMessageID == 1)
                {
                    if (bNAK)
                    {
                        CUnsubscribeNAK oMessage;
                        roStream >> oMessage;
                        ucTarget = oMessage.GetPublishedInterface();
                    }
                    else
                    {
                        CUnsubscribeResponse oMessage;
                        roStream >> oMessage;
                        ucTarget = oMessage.GetPublishedInterface();
                    }
                }
                else if (ucMessageID == 0)
                {
                    if (bNAK)
                    {
                        CSubscribeNAK oMessage;
                        roStream >> oMessage;
                        ucTarget = oMessage.GetPublishedInterface();
                    }
                    else
                    {
                        CSubscribeResponse oMessage;
                        roStream >> oMessage;
                        ucTarget = oMessage.GetPublishedInterface();
                    }
                }
                break;
            default:
                m_roLog.LogCritical("[CClientMessagingManager::IngressEvent] interface <%hu> received unknown message type (%hu).",
                                    static_cast<unsigned short>(ucInterface), static_cast<unsigned short>(ucType));
                return ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE;
            }
            roStream.seekg(oStart);
            return ServiceMessage(ucTarget, ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID, roStream);
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("CClientMessagingManager::IngressEvent(" +
                                    Bytes({ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID}) + ")");
            throw;
        }
    }

    void CClientMessagingManager::Reset(int eReason, char const* pszOperation)
    {
        CMutexLocker oLock(m_oMapMutex);
        CRoutingScope oScope(this);
        m_roLog.LogInformation("[CClientMessagingManager::%s (%08lx)] entered", pszOperation, Address(this));
        for (std::map<uint8_t, CInterfaceProxy*>::iterator itProxy = m_mapInterfaces.begin(); itProxy != m_mapInterfaces.end(); ++itProxy)
        {
            m_roLog.LogInformation("[CClientMessagingManager::%s (%08lx)] resetting interface <%hu> protocol.", pszOperation,
                                   Address(this), static_cast<unsigned short>(itProxy->first));
            itProxy->second->Reset(static_cast<CInterfaceProxy::EResetReason>(eReason));
        }
        m_roLog.LogInformation("[CClientMessagingManager::%s (%08lx)] exit", pszOperation, Address(this));
    }

    void CClientMessagingManager::ServiceServerChange()
    {
        Reset(CInterfaceProxy::ERESET_REASON_SERVER_CHANGE_EVENT, "ServiceServerChange");
    }

    void CClientMessagingManager::ServiceServerDisconnect()
    {
        Reset(CInterfaceProxy::ERESET_REASON_SERVER_DISCONNECT_EVENT, "ServiceServerDisconnect");
    }

    CClientMessagingManager::CEventProcessorThread::CEventProcessorThread(char const* pszName, CClientMessagingManager& roManager,
                                                                          Logging::ILog& roLog)
        : CThread(),
          m_roManager(roManager),
          m_roLog(roLog),
          m_listEventQueue(),
          m_oQueueMutex(CMutex::enNormalMutex),
          m_oWakeUp(pszName),
          m_bKill(false)
    {
        ThreadCreateNonRt(pszName, this);
    }

    CClientMessagingManager::CEventProcessorThread::~CEventProcessorThread()
    {
        m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::~CEventProcessorThread] thread (%08lx) entry.", Address(this));
        Shutdown();
        m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::~CEventProcessorThread] thread (%08lx) exit.", Address(this));
    }

    void CClientMessagingManager::CEventProcessorThread::Signal(ECommunicationEvent eEvent, char const* pszOperation, bool bInformation)
    {
        m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::%s] thread (%08lx).", pszOperation, Address(this));
        unsigned long ulEntries = 0;
        {
            CMutexLocker oLock(m_oQueueMutex);
            m_listEventQueue.push_back(eEvent);
            ulEntries = static_cast<unsigned long>(m_listEventQueue.size());
        }
        if (bInformation)
            m_roLog.LogInformation("[CClientMessagingManager::CEventProcessorThread::%s (%08lx)] m_listEventQueue (%lu) entries",
                                   pszOperation, Address(this), ulEntries);
        else
            m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::%s (%08lx)] m_listEventQueue (%lu) entries", pszOperation,
                             Address(this), ulEntries);
        m_oWakeUp.Post();
    }

    void CClientMessagingManager::CEventProcessorThread::SignalReceiveMessages()
    {
        Signal(ECOMMUNICATION_EVENT_RECEIVE_MESSAGE, "SignalReceiveMessages", false);
    }

    void CClientMessagingManager::CEventProcessorThread::SignalServerChange()
    {
        Signal(ECOMMUNICATION_EVENT_RECEIVE_SERVER_CHANGE, "SignalServerChange", true);
    }

    void CClientMessagingManager::CEventProcessorThread::SignalServerDisconnect()
    {
        Signal(ECOMMUNICATION_EVENT_RECEIVE_SERVER_DISCONNECT, "SignalServerDisconnect", true);
    }

    void CClientMessagingManager::CEventProcessorThread::ServiceUnknownException()
    {
        CThread::ServiceUnknownException();
        m_roLog.LogCritical("[CClientMessagingManager::CEventProcessorThread::ServiceUnknownException] thread (%08lx) caught an unknown exception.",
                            Address(this));
    }

    void CClientMessagingManager::CEventProcessorThread::Run()
    {
        m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::Run] thread (%08lx), started,", Address(this));
        while (!m_bKill)
        {
            m_oWakeUp.Wait();
            if (m_bKill)
                break;
            bool bHaveEvent = false;
            ECommunicationEvent eEvent = ECOMMUNICATION_EVENT_RECEIVE_MESSAGE;
            {
                CMutexLocker oLock(m_oQueueMutex);
                if (!m_listEventQueue.empty())
                {
                    eEvent = m_listEventQueue.front();
                    m_listEventQueue.pop_front();
                    bHaveEvent = true;
                }
            }
            if (!bHaveEvent)
                continue;
            m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::Run (%08lx)] %s <<IN>>", Address(this), EventName(eEvent));
            // A failure while handling one event is logged and costs that event only: the thread
            // must go on receiving for every service client.
            try
            {
                switch (eEvent)
                {
                case ECOMMUNICATION_EVENT_RECEIVE_SERVER_DISCONNECT: m_roManager.ServiceServerDisconnect(); break;
                case ECOMMUNICATION_EVENT_RECEIVE_SERVER_CHANGE: m_roManager.ServiceServerChange(); break;
                case ECOMMUNICATION_EVENT_RECEIVE_MESSAGE: m_roManager.ServiceMessages(); break;
                }
            }
            catch (std::exception const& roException)
            {
                m_roLog.LogCritical("[CClientMessagingManager::CEventProcessorThread::Run (%08lx)] %s dropped after std::exception (%s); continuing.",
                                    Address(this), EventName(eEvent), roException.what());
            }
            catch (...)
            {
                m_roLog.LogCritical("[CClientMessagingManager::CEventProcessorThread::Run (%08lx)] %s dropped after an unknown exception; continuing.",
                                    Address(this), EventName(eEvent));
            }
            m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::Run (%08lx)] %s <<OUT>>", Address(this), EventName(eEvent));
        }
        m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::Run] thread (%08lx), stopped,", Address(this));
    }

    void CClientMessagingManager::CEventProcessorThread::Kill()
    {
        m_roLog.LogDebug("[CClientMessagingManager::CEventProcessorThread::Kill] thread (%08lx).", Address(this));
        m_bKill = true;
        m_oWakeUp.Post();
    }

    void CClientMessagingManager::CEventProcessorThread::Shutdown()
    {
        if (!m_bKill)
            Kill();
        ThreadWait();
    }
}
