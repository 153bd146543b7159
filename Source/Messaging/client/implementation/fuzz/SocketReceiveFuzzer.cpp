// Fuzz target of the messaging socket's own receive step (CStreamClientSocket, the step the real
// socket over the multicast stream runs): arrivals, server changes and losses reported by the
// stream reach the socket's event handlers, and each read runs as the messaging manager's thread
// runs it: the size of the next message, the manager's buffer sized to it, the read of as many
// whole messages as the buffer holds, and the hand-over of what was read to the proxies of
// interfaces 1, 4 and 16 (and 0 for subscription answers).
//
// The stream under the socket is a queue of whole messages with the stream's read contract: the
// size of the first message; a read copies whole messages while they fit and drops a first message
// larger than the buffer. Nothing opens a socket and no stream thread runs; the manager's event
// thread is idle, because the socket's events are handled here, on this thread, in its place.
//
// Checked on every input: a read that finds a message waiting takes at least one (no message is
// stuck in front of the others), no message the stream can carry is ever dropped for want of
// buffer, the buffer never grows beyond the largest message the stream carries, and once the
// events have been handled nothing is left waiting.
//
// The input: a flag byte (bit 0: messages get a consistent header, so the proxies decode them;
// bit 1: the proxies await an answer numbered by the second byte), then operations, each a control
// byte whose low three bits choose: 0-2 a message arrives (its length is the next byte + 1, or with
// bit 3 set the next three bytes, big-endian, modulo a little more than the largest message the
// stream carries, + 1; its bytes a pattern from the input) and its arrival is reported; 3 the
// server host changed; 4 the server went away; 5 a message arrives whose report comes with the next
// one; 6 a report with nothing new; 7 a read with no report.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "../tests/ProxyTestSupport.h"
#include "CMulticastStreamBase.h"
#include "CStreamClientSocket.h"
#include "SilentLog.h"

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    unsigned long const g_ulMaxMessageSize = MulticastStream::CMulticastStreamBase::g_ulMaxMessageSize;
    // Just beyond the largest message the stream carries, so that the bound can be crossed.
    size_t const g_uLargestMessage = g_ulMaxMessageSize + (64UL << 10);
    size_t const g_uMessagesPerInput = 64;
    // Large messages cost time: one per input reaches either bound (the manager's first buffer, or
    // the stream's largest message).
    size_t const g_uLargeMessage = 64UL << 10;
    size_t const g_uLargeMessagesPerInput = 1;

    [[noreturn]] void Fail(char const* pszWhat, unsigned long ulValue)
    {
        std::fprintf(stderr, "MessagingSocketReceiveFuzzer: %s (%lu)\n", pszWhat, ulValue);
        std::abort();
    }

    // The stream's queue of complete received messages, read the way the stream client reads it.
    class CMessageQueue
    {
    public:
        void Add(std::string&& roMessage) { m_oMessages.push_back(std::move(roMessage)); }
        size_t Waiting() const { return m_oMessages.size(); }

        unsigned long NextSize() const { return m_oMessages.empty() ? 0 : m_oMessages.front().size(); }

        int Read(char* pcBuffer, unsigned int uiBufferSize)
        {
            // The buffer grows to the size the socket announces: never beyond the largest message
            // the stream carries, whatever size a message claims.
            if (uiBufferSize > std::max(g_ulMaxMessageSize, CClientMessagingManager::RECEIVE_BUFFER_SIZE))
                Fail("the reader's buffer grew beyond the largest message; size", uiBufferSize);
            if (pcBuffer == nullptr || uiBufferSize == 0 || m_oMessages.empty())
                return 0;
            if (m_oMessages.front().size() > uiBufferSize)
            {
                // A reader that cannot take the first message loses it (the stream logs and drops it).
                if (m_oMessages.front().size() <= g_ulMaxMessageSize)
                    Fail("a message the stream carries was dropped for want of buffer; size", m_oMessages.front().size());
                m_oMessages.pop_front();
                return 0;
            }
            unsigned int uiCopied = 0;
            while (!m_oMessages.empty() && m_oMessages.front().size() <= uiBufferSize - uiCopied)
            {
                std::copy(m_oMessages.front().begin(), m_oMessages.front().end(), pcBuffer + uiCopied);
                uiCopied += static_cast<unsigned int>(m_oMessages.front().size());
                m_oMessages.pop_front();
            }
            return static_cast<int>(uiCopied);
        }

    private:
        std::deque<std::string> m_oMessages;
    };

    // The socket's receive step over the queue; connecting and sending always succeed.
    class CQueueSocket : public CStreamClientSocket
    {
    public:
        CQueueSocket(Logging::ILog& roLog, CMessageQueue& roQueue) : CStreamClientSocket(roLog, g_ulMaxMessageSize), m_roQueue(roQueue) {}

        bool IsConnected() override { return m_bConnected; }
        bool ConnectToServer() override { return m_bConnected = true; }
        bool DisconnectFromServer() override
        {
            m_bConnected = false;
            return true;
        }
        bool SendToServer(char const*, unsigned long) override { return m_bConnected; }
        void OnServerHostChange() override { StreamServerHostChange(); }

        void OnArrival() { StreamPayloadReceived("10.0.0.1"); }
        void OnLoss()
        {
            m_bConnected = false;
            StreamRemoteDisconnect();
        }

    protected:
        unsigned long StreamNextMessageSize() override { return m_roQueue.NextSize(); }
        int StreamRead(char* pcBuffer, unsigned int uiBufferSize) override { return m_roQueue.Read(pcBuffer, uiBufferSize); }

    private:
        CMessageQueue& m_roQueue;
        bool m_bConnected = true;
    };

    struct SHarness
    {
        SHarness()
            : poSocket(new CQueueSocket(oLog, oQueue)), oManager(poSocket, oLog), oProxy1(1, oManager, oLog), oProxy4(4, oManager, oLog),
              oProxy16(16, oManager, oLog)
        {
            // The events are handled on the fuzzing thread: the manager's own thread stays idle.
            poSocket->DeregisterManager();
        }
        testsupport::CSilentLog oLog;
        CMessageQueue oQueue;
        CQueueSocket* poSocket;
        CClientMessagingManager oManager;
        CRecordingProxy oProxy1, oProxy4, oProxy16;
    };

    // One read as the manager's thread makes it when told that something arrived.
    void Read(SHarness& roHarness)
    {
        size_t const uBefore = roHarness.oQueue.Waiting();
        (void)roHarness.oManager.ServiceMessages();
        if (uBefore > 0 && roHarness.oQueue.Waiting() >= uBefore)
            Fail("a read took nothing although messages waited; waiting", static_cast<unsigned long>(uBefore));
    }

    std::string Message(uint8_t const* pucPattern, size_t uPattern, size_t uLength, bool bShape)
    {
        std::string strMessage;
        strMessage.reserve(uLength);
        strMessage.assign(reinterpret_cast<char const*>(pucPattern), uPattern);
        if (strMessage.empty())
            strMessage.push_back('\0');
        while (strMessage.size() < uLength)
            strMessage.append(strMessage, 0, std::min(strMessage.size(), uLength - strMessage.size()));
        strMessage.resize(uLength);
        if (bShape && uLength >= CMessage::HEADER_SIZE)
        {
            static uint8_t const aucInterfaces[] = {0, 1, 4, 16, 9};
            strMessage[0] = static_cast<char>(uLength >> 24);
            strMessage[1] = static_cast<char>(uLength >> 16);
            strMessage[2] = static_cast<char>(uLength >> 8);
            strMessage[3] = static_cast<char>(uLength);
            strMessage[4] = static_cast<char>(strMessage[4] & 0x0F);
            strMessage[6] = static_cast<char>(aucInterfaces[static_cast<uint8_t>(strMessage[6]) % 5]);
        }
        return strMessage;
    }
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t uSize)
{
    if (uSize < 2)
        return 0;
    // A socket, manager and proxies of this input only: nothing carries over to the next input.
    SHarness oHarness;
    bool const bShape = (pucData[0] & 0x01) != 0;
    if (pucData[0] & 0x02)
        for (CRecordingProxy* poProxy : {&oHarness.oProxy1, &oHarness.oProxy4, &oHarness.oProxy16})
        {
            CTestRequest oRequest(poProxy->GetInterface(), static_cast<uint8_t>(pucData[1] % 100));
            poProxy->Send(oRequest, 60);
        }

    size_t uOffset = 2;
    size_t uMessages = 0;
    size_t uLarge = 0;
    size_t uUnreported = 0;
    while (uOffset < uSize)
    {
        uint8_t const ucControl = pucData[uOffset++];
        unsigned const uOperation = ucControl & 7;
        if (uOperation <= 2 || uOperation == 5)
        {
            size_t uLength = 0;
            if (ucControl & 0x08)
            {
                for (int i = 0; i < 3 && uOffset < uSize; ++i)
                    uLength = (uLength << 8) | pucData[uOffset++];
                uLength %= g_uLargestMessage;
            }
            else if (uOffset < uSize)
                uLength = pucData[uOffset++];
            uLength += 1;
            size_t const uPattern = std::min<size_t>(uSize - uOffset, std::min<size_t>(uLength, 64));
            bool const bLarge = uLength > g_uLargeMessage;
            if (uMessages < g_uMessagesPerInput && (!bLarge || uLarge < g_uLargeMessagesPerInput))
            {
                oHarness.oQueue.Add(Message(pucData + uOffset, uPattern, uLength, bShape));
                ++uMessages;
                uLarge += bLarge ? 1 : 0;
                ++uUnreported;
            }
            uOffset += uPattern;
            if (uOperation == 5)
                continue;
        }
        switch (uOperation)
        {
        case 3:
            oHarness.poSocket->OnServerHostChange();
            oHarness.oManager.ServiceServerChange();
            break;
        case 4:
            oHarness.poSocket->OnLoss();
            oHarness.oManager.ServiceServerDisconnect();
            break;
        case 7: Read(oHarness); break;
        default:
            // One report per arrival, each followed by the read it causes.
            for (size_t uReport = std::max<size_t>(uUnreported, 1); uReport > 0; --uReport)
            {
                oHarness.poSocket->OnArrival();
                Read(oHarness);
            }
            uUnreported = 0;
            break;
        }
    }
    // The reports of arrivals not yet reported, then nothing may be left.
    for (; uUnreported > 0; --uUnreported)
    {
        oHarness.poSocket->OnArrival();
        Read(oHarness);
    }
    if (oHarness.oQueue.Waiting() != 0)
        Fail("messages were left waiting after every arrival was reported and read", static_cast<unsigned long>(oHarness.oQueue.Waiting()));
    return 0;
}
