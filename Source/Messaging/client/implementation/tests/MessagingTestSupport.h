#ifndef MESSAGING_TESTS_MESSAGINGTESTSUPPORT_H
#define MESSAGING_TESTS_MESSAGINGTESTSUPPORT_H

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CClientMessagingManager.h"
#include "CClientSocketBase.h"
#include "CInterfaceProxy.h"
#include "CMessage.h"
#include "ILog.h"
#include "PortableTypes.h"
#include "RecordingLog.h"
#include "WaitFor.h"

namespace MessagingTest
{

    using CRecordingLog = testsupport::CRecordingLog;

    using testsupport::WaitFor;

    inline std::string Serialise(Messaging::CMessage& roMessage)
    {
        std::ostringstream oStream(std::ios_base::out | std::ios_base::binary);
        oStream << roMessage;
        return oStream.str();
    }

    // Messages of a test interface, built the way the system interfaces build theirs: one class
    // per kind with a 32-bit payload value; the message ID comes with the header when decoding.
    class CTestRequest : public Messaging::CRequest
    {
    public:
        CTestRequest(uint8_t ucInterface, uint8_t ucMessageID, uint32_t ulValue = 0) : CRequest(ucInterface, ucMessageID), m_oValue(ulValue)
        {
            RegisterField(m_oValue);
        }
        uint32_t GetValue() const { return m_oValue.ConvertToNative(); }
        PortableTypes::CWord32 m_oValue;
    };

    class CTestResponse : public Messaging::CResponse
    {
    public:
        CTestResponse(uint8_t ucInterface = 0, uint8_t ucMessageID = 0, uint32_t ulValue = 0)
            : CResponse(ucInterface, ucMessageID, false), m_oValue(ulValue)
        {
            RegisterField(m_oValue);
        }
        uint32_t GetValue() const { return m_oValue.ConvertToNative(); }
        PortableTypes::CWord32 m_oValue;
    };

    class CTestNAK : public Messaging::CNAK
    {
    public:
        CTestNAK(uint8_t ucInterface = 0, uint8_t ucMessageID = 0, uint32_t ulError = 0) : CNAK(ucInterface, ucMessageID, ulError) {}
    };

    class CTestNotification : public Messaging::CNotification
    {
    public:
        CTestNotification(uint8_t ucInterface = 0, uint8_t ucMessageID = 255, uint32_t ulValue = 0)
            : CNotification(ucInterface, ucMessageID), m_oValue(ulValue)
        {
            RegisterField(m_oValue);
        }
        uint32_t GetValue() const { return m_oValue.ConvertToNative(); }
        PortableTypes::CWord32 m_oValue;
    };

    // The proxy of a test interface: request IDs 1 to 99 have responses and NAKs, notification
    // IDs 200 to 255 exist; every other ID is unknown (19), every type but 2 and 3 is refused (18).
    class CTestProxy : public Messaging::CInterfaceProxy
    {
    public:
        CTestProxy(uint8_t ucInterface, Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog)
            : CInterfaceProxy(ucInterface, roManager, roLog)
        {
        }

        using CInterfaceProxy::ServiceMessage;
        Messaging::EClientMessagingError ServiceMessage(uint8_t ucVersionAndType, uint8_t, uint8_t ucMessageID, std::istream& roStream) override
        {
            uint8_t const ucType = Messaging::CMessage::ExtractMessageType(ucVersionAndType);
            if (ucType == Messaging::CMessage::EMESSAGE_TYPE_RESPONSE)
            {
                if (ucMessageID < 1 || ucMessageID > 99)
                    return Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE;
                if (Messaging::CResponse::ExtractNAKBit(ucVersionAndType))
                {
                    CTestNAK oMessage;
                    roStream >> oMessage;
                    return ServiceMessage(oMessage);
                }
                CTestResponse oMessage;
                roStream >> oMessage;
                return ServiceMessage(oMessage);
            }
            if (ucType == Messaging::CMessage::EMESSAGE_TYPE_NOTIFICATION)
            {
                if (ucMessageID < 200)
                    return Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE;
                CTestNotification oMessage;
                roStream >> oMessage;
                return ServiceMessage(oMessage);
            }
            m_roLog.LogWarning("[CTestProxy::ServiceMessage] unknown type (%hu).", static_cast<unsigned short>(ucType));
            return Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE;
        }

        virtual Messaging::EClientMessagingError ServiceMessage(CTestResponse const& roMessage) = 0;
        virtual Messaging::EClientMessagingError ServiceMessage(CTestNAK const& roMessage) = 0;
        virtual Messaging::EClientMessagingError ServiceMessage(CTestNotification const& roMessage) = 0;
    };

    // The transport seam of the messaging client: what is sent is kept (and handed to a scripted
    // service, if one is set), what the test or the service delivers is read back by the manager
    // in whole messages, as the stream client delivers them.
    class CScriptedSocket : public Messaging::CClientSocketBase
    {
    public:
        typedef std::function<void(CScriptedSocket&, std::string const&)> TService;

        explicit CScriptedSocket(Logging::ILog& roLog) : CClientSocketBase(roLog) {}

        bool IsConnected() override { return m_bConnected; }
        bool ConnectToServer() override
        {
            ++m_iConnectAttempts;
            m_bConnected = m_bCanConnect.load();
            return m_bConnected;
        }
        bool DisconnectFromServer() override
        {
            m_bConnected = false;
            return true;
        }
        bool SendToServer(char const* pcBuffer, unsigned long ulNumberOfBytes) override
        {
            if (m_bRefuseSends)
                return false;
            std::string const strMessage(pcBuffer, ulNumberOfBytes);
            TService oService;
            {
                std::lock_guard<std::mutex> oLock(m_oMutex);
                m_oSent.push_back(strMessage);
                oService = m_oService;
            }
            if (oService)
                oService(*this, strMessage);
            return true;
        }
        unsigned long ReceiveFromServer(char* pcBuffer, unsigned long ulNumberOfBytes) override
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            unsigned long ulCopied = 0;
            while (!m_oInbox.empty() && ulCopied + m_oInbox.front().size() <= ulNumberOfBytes)
            {
                std::copy(m_oInbox.front().begin(), m_oInbox.front().end(), pcBuffer + ulCopied);
                ulCopied += static_cast<unsigned long>(m_oInbox.front().size());
                m_oInbox.erase(m_oInbox.begin());
            }
            return ulCopied;
        }
        void OnServerHostChange() override { ServiceServerHostChange(); }

        // Hands bytes to the manager as one delivery (one receive may hold several messages).
        void Deliver(std::string const& roBytes)
        {
            {
                std::lock_guard<std::mutex> oLock(m_oMutex);
                m_oInbox.push_back(roBytes);
            }
            ServiceInboundData();
        }
        // Leaves bytes for the next receive without waking the manager.
        void Stage(std::string const& roBytes)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oInbox.push_back(roBytes);
        }
        void Disconnect() { ServiceRemoteDisconnect(); }

        void SetService(TService oService)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oService = oService;
        }
        void ClearSent()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oSent.clear();
        }
        std::vector<std::string> Sent() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oSent;
        }

        std::atomic<bool> m_bConnected{true};
        std::atomic<bool> m_bCanConnect{true};
        std::atomic<bool> m_bRefuseSends{false};
        std::atomic<int> m_iConnectAttempts{0};

    private:
        mutable std::mutex m_oMutex;
        std::vector<std::string> m_oSent;
        std::vector<std::string> m_oInbox;
        TService m_oService;
    };

    // Header fields of a serialised message.
    struct SHeader
    {
        uint32_t ulSize;
        uint8_t ucVersionAndType, ucMessageNumber, ucInterface, ucMessageID;
    };
    inline SHeader ReadHeader(std::string const& roBytes)
    {
        SHeader oHeader{};
        if (roBytes.size() < 8)
            return oHeader;
        unsigned char const* p = reinterpret_cast<unsigned char const*>(roBytes.data());
        oHeader.ulSize = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        oHeader.ucVersionAndType = p[4];
        oHeader.ucMessageNumber = p[5];
        oHeader.ucInterface = p[6];
        oHeader.ucMessageID = p[7];
        return oHeader;
    }
}

#endif
