#include "ClientMsgHandler.h"

#include "PPCTrace.h"

#include <cstdio>
#include <ctime>

using namespace PPCWire;

#include "ZevSocketIO/SocketThread.h"

class CPPCSender : public ZevSocketIO::CSocketThread {
public:
    CPPCSender(int period, CClientMsgHandler* owner) : m_pOwner(owner)
    {
        SetIterationDelay(0, static_cast<unsigned long>(period) * 1000ul);
    }
    ~CPPCSender() override { Stop(); }
    void Do() override
    {
        if (m_pOwner)
            m_pOwner->SendAll();
    }

private:
    CClientMsgHandler* m_pOwner;
};

namespace {

// Multicast datagram socket (connection type 2).
constexpr int kMulticastDatagram = 2;

long ElapsedMicroseconds(const timeval& from, const timeval& to)
{
    // Computed in 32-bit arithmetic like the statistics it feeds.
    int32_t seconds = static_cast<int32_t>(to.tv_sec - from.tv_sec);
    int32_t micros = static_cast<int32_t>(to.tv_usec - from.tv_usec);
    return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(seconds) * 1000000u + static_cast<uint32_t>(micros)));
}

}  // namespace

CClientMsgHandler::CClientMsgHandler(bool sendOnly)
    : CMsgHandlerBase(), CPPCSocketBase(kMulticastDatagram, sendOnly, false)
{
    SetReportSender(true);
    ResetRemoteAddresses();
    m_uLocalPort = 0;
    for (Cache& c : m_aCaches) {
        c.pBuffer = new unsigned char[kCacheBufferSize];
        c.msg.SetShallowMode(true);
    }
    m_pLastSender = new ZevSocketIO::CIPString();
    m_pPacket = new UDP_PACKET;
}

CClientMsgHandler::~CClientMsgHandler()
{
    // The socket's receiver threads call OnReceivedData of this object: they stop before any of it
    // is taken apart (the socket base's own destructor would stop them only afterwards).
    TerminateAll();
    StopPPCSender();
    delete m_pSender;
    m_pSender = nullptr;
    for (Cache& c : m_aCaches) {
        delete[] c.pBuffer;
        c.pBuffer = nullptr;
    }
    delete m_pLastSender;
    delete m_pPacket;
}

bool CClientMsgHandler::InitialiseClient(unsigned int port, const char* group, const char* group2,
                                         const char* interfaceAddress)
{
    gettimeofday(&m_tvStart, nullptr);
    m_uLocalPort = port;
    bool a = InitialiseLocalSockets(port, group, interfaceAddress, 1);
    bool b = AddToGroup(group2);
    return a || b;
}

bool CClientMsgHandler::GenerateMultiplePPCPacket(const unsigned char* data, int length, UDP_PACKET* packet)
{
    if (!packet || length < 0 || static_cast<size_t>(length) > kMaxPayload || (length > 0 && !data))
        return false;
    packet->ulPacketType = 1;
    packet->ulMessageID = static_cast<uint32_t>(time(nullptr));
    packet->ulPacketNumber = 1;
    packet->ulPacketCount = 1;
    packet->ulDataLength = static_cast<uint32_t>(length);
    if (length > 0)
        std::memcpy(packet->abyData, data, static_cast<size_t>(length));
    return true;
}

bool CClientMsgHandler::SendPayload(const unsigned char* payload, size_t length, int& packetsSent)
{
    bool result = false;
    if (length > kMaxPayload) {
        PPCTrace("CClientMsgHandler::SendAll - data too large for packet");
        return false;
    }
    // The packet on the wire: explicit little-endian header, then the records.
    unsigned char* wire = reinterpret_cast<unsigned char*>(m_pPacket);
    std::memset(wire, 0, kPacketHeaderSize);
    PPCPacketHeader h;
    h.type = 1;
    h.messageID = static_cast<uint32_t>(time(nullptr));
    h.number = 1;
    h.count = 1;
    h.dataLength = static_cast<uint32_t>(length);
    h.Write(wire);
    std::memcpy(wire + kPacketHeaderSize, payload, length);
    const long total = static_cast<long>(kPacketHeaderSize + length);
    PPCTrace("CClientMsgHandler::SendAll - sending, size %d", static_cast<int>(total));
    for (int i = 0; i < m_nRemoteCount; ++i) {
        const RemoteAddress& r = m_aRemote[i];
        unsigned int port = r.nPort != 0 ? static_cast<unsigned int>(r.nPort) : m_uLocalPort;
        bool ok = Send(r.szAddress, port, reinterpret_cast<const char*>(wire), total);
        PPCConditionalTrace("CClientMsgHandler::SendAll - send packet", ok);
        result = ok;
        if (ok)
            ++packetsSent;
    }
    return result;
}

bool CClientMsgHandler::SendAll()
{
    int packetsSent = 0;
    int totalRecords = 0;
    bool result = false;

    pthread_mutex_lock(&m_QueueMutex);
    CRawPPCMsg* head = m_Queue.GetFrontMsg(false);
    pthread_mutex_unlock(&m_QueueMutex);

    unsigned char* payload = new unsigned char[kMaxPayload];
    while (head) {
        size_t used = 0;
        int records = 0;
        bool stop = false;
        while (head) {
            long size = head->GetTotalSize();
            unsigned char* record = nullptr;
            int code = 0;
            bool bad = size < static_cast<long>(kRecordHeaderSize) || size > static_cast<long>(kMaxPayload);
            if (!bad) {
                *head >> &record;
                bad = head->HaveError(&code) || !record;
            }
            if (bad) {
                // A message that cannot be serialised would block every later change: it is dropped
                // with one line and the drain goes on.
                std::fprintf(stderr, "CClientMsgHandler::SendAll - dropping PPC msg that failed to serialise: %d\n",
                             code);
                delete[] record;
                pthread_mutex_lock(&m_QueueMutex);
                if (!m_Queue.RemoveFront())
                    PPCTrace("CClientMsgHandler::GetPPCBufferSize - remove from queue failed");
                head = m_Queue.GetFrontMsg(false);
                pthread_mutex_unlock(&m_QueueMutex);
                continue;
            }
            if (used + static_cast<size_t>(size) > kMaxPayload) {
                delete[] record;
                break;  // the next packet starts with this message
            }
            std::memcpy(payload + used, record, static_cast<size_t>(size));
            used += static_cast<size_t>(size);
            ++records;
            delete[] record;
            pthread_mutex_lock(&m_QueueMutex);
            if (!m_Queue.RemoveFront())
                PPCTrace("CClientMsgHandler::GetPPCBufferSize - remove from queue failed");
            head = m_Queue.GetFrontMsg(false);
            pthread_mutex_unlock(&m_QueueMutex);
        }
        if (used > 0)
            result = SendPayload(payload, used, packetsSent);
        if (records > 0) {
            PPCTrace("CClientMsgHandler::SendAll - sent %d PPCs in this packet", records);
            totalRecords += records;
        }
        if (stop)
            break;
    }
    delete[] payload;
    if (packetsSent > 0)
        PPCTrace("CClientMsgHandler::SendAll - \n\n\t\tsent %d PPCs total in %d packets", totalRecords, packetsSent);
    return result;
}

void CClientMsgHandler::OnReceivedData(char* data, long length) { CMsgHandlerBase::OnReceivedData(data, length); }

void CClientMsgHandler::OnReceivedData(char* data, long length, const ZevSocketIO::CIPString& sender)
{
    PPCTrace("CClientMsgHandler::OnReceivedData length %d", static_cast<int>(length));
    Cache& cache = m_aCaches[m_nCurrentCache];
    int result;
    int size = kCacheBufferSize;
    {
        CMutexLocker lock(cache.lock);
        result = ValidatePacketSequence(data, length, cache.pBuffer, size);
    }
    if (result == -1) {
        PPCTrace("CClientMsgHandler::OnReceivedData - received partial packet");
        return;
    }
    if (result != 0) {
        PPCTrace("CClientMsgHandler::OnReceivedData - received incorrect packet type (should be zar update), ignoring");
        return;
    }
    ReceivedMCData(cache.pBuffer, size);
    if (cache.bNewUpdate && sender != *m_pLastSender) {
        CMutexLocker lock(m_SenderLock);
        *m_pLastSender = sender;
        m_bSenderChanged = true;
    }
    m_nCurrentCache = 1 - m_nCurrentCache;
}

void CClientMsgHandler::ReceivedMCData(const unsigned char* message, long length)
{
    PPCTrace("CClientMsgHandler::ReceivedMCData - called");
    if (!message || length < 0)
        return;
    Cache& cache = m_aCaches[m_nCurrentCache];
    if (!cache.msg.Parse(message, static_cast<size_t>(length))) {
        int code = 0;
        cache.msg.HaveError(&code);
        cache.bError = true;
        PPCTrace("CClientMsgHandler::ReceivedMCData - error with update msg parsing: %d, cache %d", code,
                 m_nCurrentCache);
        return;
    }
    timeval now;
    gettimeofday(&now, nullptr);
    int32_t type = cache.msg.GetUpdateType();
    if (type == enMCUpdateRotary) {
        m_fRotarySum += static_cast<float>(ElapsedMicroseconds(m_tvLastRotary, now)) * 0.001f;
        ++m_nRotaryCount;
        m_tvLastRotary = now;
    } else if (type == enMCUpdateSurface) {
        m_fSurfaceSum += static_cast<float>(ElapsedMicroseconds(m_tvLastSurface, now)) * 0.001f;
        ++m_nSurfaceCount;
        m_tvLastSurface = now;
    }
    cache.bNewUpdate = true;
}

int CClientMsgHandler::ProcessMCUpdate(const CMCUpdateMsg&)
{
    PPCTrace("CClientMsgHandler::ProcessMCUpdate - called");
    return 0;
}

int CClientMsgHandler::UpdateZAR()
{
    PPCTrace("CClientMsgHandler::UpdateZAR - called");
    int result = 1;
    bool anyNew = false;
    for (int i = 0; i < 2; ++i) {
        Cache& c = m_aCaches[i];
        PPCTrace("CClientMsgHandler::UpdateZAR - cache %d, Error: %s, New Update: %s", i, c.bError ? "Yes" : "No",
                 c.bNewUpdate ? "Yes" : "No");
        if (c.bNewUpdate)
            anyNew = true;
        if (c.bError) {
            result = 5;
        } else if (c.bNewUpdate) {
            CMutexLocker lock(c.lock);
            result = ProcessMCUpdate(c.msg);
            c.bNewUpdate = false;
        }
        if (!anyNew) {
            timeval now;
            gettimeofday(&now, nullptr);
            // Full-width difference: before the first surface update the last time is zero, and a
            // 32-bit difference would wrap to an arbitrary value instead of a time-out.
            const long long elapsed = (static_cast<long long>(now.tv_sec) - m_tvLastSurface.tv_sec) * 1000000LL +
                                      (static_cast<long long>(now.tv_usec) - m_tvLastSurface.tv_usec);
            if (elapsed > kMulticastTimeoutMs * 1000LL) {
                ++m_nMCTimeouts;
                result = 6;
            } else {
                result = 7;
            }
        }
    }
    return result;
}

bool CClientMsgHandler::StartPPCSender(int period)
{
    if (m_pSender) {
        PPCTrace("CClientMsgHandler::StartPPCSender - already have sender");
        return false;
    }
    PPCTrace("CClientMsgHandler::StartPPCSender - about to new!");
    m_pSender = new CPPCSender(period, this);
    PPCConditionalTrace("CClientMsgHandler::StartPPCSender - created sender", m_pSender != nullptr);
    bool started = m_pSender->Start(-1);
    PPCConditionalTrace("CClientMsgHandler::StartPPCSender start", started);
    return started;
}

void CClientMsgHandler::StopPPCSender()
{
    if (m_pSender)
        m_pSender->Stop();
}

float CClientMsgHandler::GetSurfUpdatePeriod()
{
    if (m_nSurfaceCount == 0)
        return -1.0f;
    float mean = m_fSurfaceSum / static_cast<float>(m_nSurfaceCount);
    m_fSurfaceSum = 0.0f;
    m_nSurfaceCount = 0;
    return mean;
}

float CClientMsgHandler::GetRotsUpdatePeriod()
{
    if (m_nRotaryCount == 0)
        return -1.0f;
    float mean = m_fRotarySum / static_cast<float>(m_nRotaryCount);
    m_fRotarySum = 0.0f;
    m_nRotaryCount = 0;
    return mean;
}

int CClientMsgHandler::GetMCTimeouts()
{
    int n = m_nMCTimeouts;
    m_nMCTimeouts = 0;
    return n;
}
