#include "RawPPCMsg.h"

#include "PPCTrace.h"

#include <cstdio>
#include <cstring>
#include <new>

using namespace PPCWire;

// ---------------------------------------------------------------------------------------------
// CRawPPCMsg

CRawPPCMsg::CRawPPCMsg() { std::memset(m_abyHeader, 0, sizeof m_abyHeader); }

CRawPPCMsg::CRawPPCMsg(const CRawPPCMsg& other) : CRawPPCMsg() { CopyToMe(other); }

CRawPPCMsg& CRawPPCMsg::operator=(const CRawPPCMsg& other)
{
    if (this != &other)
        CopyToMe(other);
    return *this;
}

CRawPPCMsg::~CRawPPCMsg()
{
    delete[] m_pValue;
    m_pValue = nullptr;
}

void CRawPPCMsg::Clear()
{
    delete[] m_pValue;
    m_pValue = nullptr;
}

void CRawPPCMsg::CopyToMe(const CRawPPCMsg& other)
{
    if (this == &other)
        return;
    Clear();
    std::memcpy(m_abyHeader, other.m_abyHeader, sizeof m_abyHeader);
    int32_t n = GetValueLength();
    if (n <= 0 || !other.m_pValue) {
        m_bError = true;
        m_nErrorCode = 2;
        std::printf("RAWPPCMSG instream error: failed to copy to local buffer\n");
        return;
    }
    m_pValue = new unsigned char[static_cast<size_t>(n)];
    std::memcpy(m_pValue, other.m_pValue, static_cast<size_t>(n));
}

bool CRawPPCMsg::HaveError(int* code) const
{
    if (code)
        *code = m_nErrorCode;
    return m_bError;
}

long CRawPPCMsg::GetTotalSize() const { return static_cast<long>(kRecordHeaderSize) + GetValueLength(); }

void CRawPPCMsg::operator>>(unsigned char** out)
{
    if (!out)
        return;
    *out = nullptr;
    try {
        long total = GetTotalSize();
        int32_t n = GetValueLength();
        if (total < static_cast<long>(kRecordHeaderSize) || (n > 0 && !m_pValue))
            throw std::bad_alloc();
        unsigned char* block = new unsigned char[static_cast<size_t>(total)]();
        *out = block;
        std::memcpy(block, m_abyHeader, kRecordHeaderSize);
        if (n > 0)
            std::memcpy(block + kRecordHeaderSize, m_pValue, static_cast<size_t>(n));
    } catch (...) {
        std::printf("RAWPPCMSG outstream EXCEPTION!!\n");
        delete[] *out;
        *out = nullptr;
        m_bError = true;
        m_nErrorCode = 1;
    }
}

void CRawPPCMsg::operator<<(unsigned char* in)
{
    if (!in)
        return;
    ReadFrom(in, static_cast<size_t>(-1));
}

bool CRawPPCMsg::ReadFrom(const unsigned char* in, size_t available)
{
    Clear();
    if (!in || available < kRecordHeaderSize) {
        m_bError = true;
        m_nErrorCode = 3;
        return false;
    }
    std::memcpy(m_abyHeader, in, kRecordHeaderSize);
    int32_t n = GetValueLength();
    if (n <= 0) {
        m_bError = true;
        m_nErrorCode = 2;
        std::printf("RAWPPCMSG instream error: failed to copy to local buffer\n");
        return false;
    }
    if (n > kMaxValueLength || static_cast<size_t>(n) > available - kRecordHeaderSize) {
        std::printf("RAWPPCMSG instream EXCEPTION!!\n");
        m_bError = true;
        m_nErrorCode = 3;
        return false;
    }
    m_pValue = new unsigned char[static_cast<size_t>(n)];
    std::memcpy(m_pValue, in + kRecordHeaderSize, static_cast<size_t>(n));
    return true;
}

bool CRawPPCMsg::ValidatePPC(const unsigned char* data) { return data && GetU32(data) == 1; }

bool CRawPPCMsg::AnalyseStream(const unsigned char* stream, unsigned long length, unsigned long& strings,
                               unsigned long& rotaries, unsigned long& switches, unsigned long& integers,
                               unsigned long& faders, unsigned long& others, unsigned long& meters)
{
    strings = rotaries = switches = integers = faders = others = meters = 0;
    unsigned long* counters[7] = {&strings, &rotaries, &switches, &integers, &faders, &others, &meters};
    unsigned long pos = 0;
    while (pos < length) {
        if (!stream || length - pos < kRecordHeaderSize)
            return false;
        const unsigned char* r = stream + pos;
        int32_t type = GetI32(r + 5);
        int32_t n = GetI32(r + 21);
        if (n <= 0 || static_cast<unsigned long>(n) > length - pos - kRecordHeaderSize)
            return false;
        if (type >= 0 && type <= 6)
            ++*counters[type];
        pos += kRecordHeaderSize + static_cast<unsigned long>(n);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// CRawPPCQueue

CRawPPCQueue::~CRawPPCQueue() { ClearQueue(); }

void CRawPPCQueue::AddMsgToTail(CRawPPCMsg* msg)
{
    if (msg)
        m_Queue.push_back(msg);
}

CRawPPCMsg* CRawPPCQueue::GetFrontMsg(bool remove)
{
    if (m_Queue.empty())
        return nullptr;
    CRawPPCMsg* msg = m_Queue.front();
    if (msg && remove)
        m_Queue.pop_front();
    return msg;
}

bool CRawPPCQueue::RemoveFront()
{
    if (m_Queue.empty())
        return false;
    CRawPPCMsg* msg = m_Queue.front();
    m_Queue.pop_front();
    delete[] msg;
    return true;
}

void CRawPPCQueue::ClearQueue()
{
    while (RemoveFront()) {
    }
}

// ---------------------------------------------------------------------------------------------
// CMCUpdateMsg

CMCUpdateMsg::CMCUpdateMsg() { std::memset(m_abyHeader, 0, sizeof m_abyHeader); }

CMCUpdateMsg::CMCUpdateMsg(const CMCUpdateMsg& other) : CMCUpdateMsg() { CopyToMe(other); }

CMCUpdateMsg& CMCUpdateMsg::operator=(const CMCUpdateMsg& other)
{
    if (this != &other)
        CopyToMe(other);
    return *this;
}

CMCUpdateMsg::~CMCUpdateMsg()
{
    for (auto& a : m_aArrays)
        delete[] a.storage;
}

void CMCUpdateMsg::Range(int32_t updateType, int& first, int& last)
{
    switch (updateType) {
    case 1: first = 2; last = 6; break;
    case 2: first = 0; last = 1; break;
    case 4:
    case 8: first = 2; last = 3; break;
    default: first = 0; last = 6; break;
    }
}

void CMCUpdateMsg::Clear()
{
    std::memset(m_abyHeader, 0, sizeof m_abyHeader);
    m_bHaveHeader = false;
    m_pHeader = nullptr;
    for (int i = 0; i < canNumMessageTypes; ++i) {
        m_aArrays[i].length = 0;
        m_anShallowLengths[i] = 0;
    }
}

void CMCUpdateMsg::Clear(bool full)
{
    Clear();
    if (full) {
        for (int i = 0; i < canNumMessageTypes; ++i) {
            if (m_aArrays[i].storage)
                std::memset(m_aArrays[i].storage, 0, kArrayStorage);
            m_apShallow[i] = nullptr;
        }
    }
}

void CMCUpdateMsg::CopyToMe(const CMCUpdateMsg& other)
{
    if (this == &other)
        return;
    Clear();
    if (other.m_pHeader)
        std::memcpy(m_abyHeader, other.m_pHeader, kUpdateHeaderSize);
    else
        std::memcpy(m_abyHeader, other.m_abyHeader, kUpdateHeaderSize);
    m_bHaveHeader = other.HasHeader();
    int first, last;
    Range(GetUpdateType(), first, last);
    for (int i = first; i <= last; ++i) {
        int32_t n = other.GetArrayLength(i);
        if (n >= 1 && n <= kMaxArrayLength && other.GetArrayData(i))
            SetArray(i, other.GetArrayData(i), n);
    }
}

bool CMCUpdateMsg::HaveError(int* code) const
{
    if (code)
        *code = m_nErrorCode;
    return m_bError;
}

int32_t CMCUpdateMsg::GetArrayLength(int i) const
{
    if (i < 0 || i >= canNumMessageTypes)
        return 0;
    return m_bShallow ? m_anShallowLengths[i] : m_aArrays[i].length;
}

const unsigned char* CMCUpdateMsg::GetArrayData(int i) const
{
    if (i < 0 || i >= canNumMessageTypes)
        return nullptr;
    return m_bShallow ? m_apShallow[i] : m_aArrays[i].storage;
}

bool CMCUpdateMsg::SetArray(int i, const unsigned char* data, int32_t length)
{
    if (i < 0 || i >= canNumMessageTypes || length < 0 || length > kMaxArrayLength || (length > 0 && !data))
        return false;
    if (!m_aArrays[i].storage)
        m_aArrays[i].storage = new unsigned char[kArrayStorage]();
    if (length > 0)
        std::memcpy(m_aArrays[i].storage, data, static_cast<size_t>(length));
    m_aArrays[i].length = length;
    m_bHaveHeader = true;
    return true;
}

long CMCUpdateMsg::GetTotalSize() const
{
    int first, last;
    Range(GetUpdateType(), first, last);
    long total = static_cast<long>(kUpdateHeaderSize);
    for (int i = first; i <= last; ++i) {
        int32_t n = GetArrayLength(i);
        total += 4 + (n > 0 ? n : 0);
    }
    return total;
}

void CMCUpdateMsg::operator>>(unsigned char** out)
{
    if (!out || !*out)
        return;
    long total = GetTotalSize();
    unsigned char* p = *out;
    std::memset(p, 0, static_cast<size_t>(total));
    PutI32(m_abyHeader + 13, static_cast<int32_t>(total - static_cast<long>(kUpdateHeaderSize)));
    if (GetU32(m_abyHeader) == 0)
        PutU32(m_abyHeader, 1);
    std::memcpy(p, m_abyHeader, kUpdateHeaderSize);
    size_t pos = kUpdateHeaderSize;
    int first, last;
    Range(GetUpdateType(), first, last);
    for (int i = first; i <= last; ++i) {
        int32_t n = GetArrayLength(i);
        PutI32(p + pos, n);
        pos += 4;
        if (n > 0) {
            std::memcpy(p + pos, GetArrayData(i), static_cast<size_t>(n));
            pos += static_cast<size_t>(n);
        }
    }
}

bool CMCUpdateMsg::ValidateUpdate(const unsigned char* data)
{
    return data && GetI32(data + 9) <= 30 && GetU32(data) == 1;
}

void CMCUpdateMsg::operator<<(unsigned char* in) { ParseBody(in, static_cast<size_t>(-1), false); }

bool CMCUpdateMsg::Parse(const unsigned char* in, size_t length) { return ParseBody(in, length, true); }

void CMCUpdateMsg::ShallowAssign(unsigned char* in)
{
    bool shallow = m_bShallow;
    m_bShallow = true;
    ParseBody(in, static_cast<size_t>(-1), false);
    m_bShallow = shallow;
}

bool CMCUpdateMsg::ParseBody(const unsigned char* in, size_t length, bool bounded)
{
    Clear();
    if (!in) {
        std::printf("CMCUpdateMsg operator<< - NULL data!\n");
        m_bError = true;
        m_nErrorCode = kErrorNoData;
        return false;
    }
    if (bounded && length < kUpdateHeaderSize) {
        std::printf("CMCUpdateMsg operator<< - error validating update data\n");
        m_bError = true;
        m_nErrorCode = kErrorInvalid;
        return false;
    }
    if (!ValidateUpdate(in)) {
        std::printf("CMCUpdateMsg operator<< - error validating update data\n");
        m_bError = true;
        m_nErrorCode = kErrorInvalid;
        return false;
    }
    if (m_bShallow)
        m_pHeader = in;
    std::memcpy(m_abyHeader, in, kUpdateHeaderSize);
    m_bHaveHeader = true;
    int first, last;
    Range(GetUpdateType(), first, last);
    size_t pos = kUpdateHeaderSize;
    bool ok = true;
    for (int i = first; i <= last; ++i) {
        if (bounded && length - pos < 4) {
            ok = false;
            break;
        }
        int32_t n = GetI32(in + pos);
        pos += 4;
        if (n <= 0) {
            if (m_bShallow)
                m_anShallowLengths[i] = n;
            else
                m_aArrays[i].length = n;
            continue;
        }
        if (bounded && static_cast<size_t>(n) > length - pos) {
            ok = false;
            break;
        }
        if (m_bShallow) {
            m_anShallowLengths[i] = n;
            m_apShallow[i] = in + pos;
        } else if (n > kMaxArrayLength) {
            std::printf("CMCUpdateMsg operator<< - zar array too large, array size %d\n", n);
            m_bError = true;
            m_nErrorCode = kErrorTooLarge;
            m_aArrays[i].length = n;
        } else {
            SetArray(i, in + pos, n);
        }
        pos += static_cast<size_t>(n);
    }
    if (!ok) {
        // The update claims more bytes than were received: keep nothing of it.
        std::printf("CMCUpdateMsg operator<< - update truncated, ignoring\n");
        Clear();
        m_bError = true;
        m_nErrorCode = kErrorTruncated;
        return false;
    }
    return !m_bError;
}

// ---------------------------------------------------------------------------------------------
// CMsgHandlerBase

CMsgHandlerBase::CMsgHandlerBase()
{
    pthread_mutex_init(&m_QueueMutex, nullptr);
    ResetRemoteAddresses();
    m_pRing = new UDP_PACKET[kRingSlots];
    for (int i = 0; i < kRingSlots; ++i) {
        std::memset(&m_pRing[i], 0, sizeof(UDP_PACKET));
        m_pRing[i].ulPacketType = 0xFFFFFFFFu;
    }
    m_nReceivedPackets = 0;
}

CMsgHandlerBase::~CMsgHandlerBase()
{
    pthread_mutex_lock(&m_QueueMutex);
    m_Queue.ClearQueue();
    pthread_mutex_unlock(&m_QueueMutex);
    pthread_mutex_destroy(&m_QueueMutex);
    delete[] m_pRing;
}

void CMsgHandlerBase::OnReceivedData(char*, long) { PPCTrace("CMsgHandlerBase::OnReceivedData - override me"); }

void CMsgHandlerBase::SetRemoteAddress(const char* address, int value, int port)
{
    if (m_nRemoteCount >= kMaxRemoteAddresses)
        return;
    RemoteAddress& entry = m_aRemote[m_nRemoteCount];
    std::memset(&entry, 0, sizeof entry);
    if (!address)
        return;
    size_t len = std::strlen(address);
    if (len > kRemoteAddressText - 1)
        return;
    std::memcpy(entry.szAddress, address, len);
    entry.nValue = value;
    if (port != -1)
        entry.nPort = port;
    ++m_nRemoteCount;
}

void CMsgHandlerBase::ResetRemoteAddresses()
{
    std::memset(m_aRemote, 0, sizeof m_aRemote);
    m_nRemoteCount = 0;
}

long CMsgHandlerBase::GetPPCBufferSize()
{
    pthread_mutex_lock(&m_QueueMutex);
    long n = m_Queue.GetQueueSize();
    pthread_mutex_unlock(&m_QueueMutex);
    return n;
}

void CMsgHandlerBase::ClearPPCBuffer()
{
    pthread_mutex_lock(&m_QueueMutex);
    m_Queue.ClearQueue();
    pthread_mutex_unlock(&m_QueueMutex);
}

bool CMsgHandlerBase::LocatePacketsOfMessage(const UDP_PACKET** fragments, long messageID, int count)
{
    if (!fragments || count < 1 || count > kMaxFragments)
        return false;
    auto complete = [&]() {
        for (int i = 0; i < count; ++i)
            if (!fragments[i])
                return false;
        return true;
    };
    int slot = m_nReceivedPackets;
    for (int visited = 0; visited < kRingSlots && !complete(); ++visited) {
        slot = (slot == 0) ? kRingSlots - 1 : slot - 1;
        const UDP_PACKET& p = m_pRing[slot];
        if (p.ulPacketType == 0xFFFFFFFFu)
            continue;
        if (p.ulMessageID != static_cast<uint32_t>(messageID))
            continue;
        if (p.ulPacketNumber < 1 || p.ulPacketNumber > static_cast<uint32_t>(count))
            continue;
        fragments[p.ulPacketNumber - 1] = &p;
    }
    return complete();
}

int CMsgHandlerBase::ValidatePacketSequence(const char* data, long length, unsigned char* buffer, int& size)
{
    PPCTrace("CMsgHandlerBase::ValidatePacketSequence - validating (lLength = %d) (m_nReceivedPackets = %d)",
             static_cast<int>(length), m_nReceivedPackets);
    if (!data || length < static_cast<long>(kPacketHeaderSize))
        return -1;
    PPCPacketHeader h;
    h.Read(reinterpret_cast<const unsigned char*>(data));
    if (h.type > kMaxPacketType || h.number == 0 || h.number > h.count) {
        PPCTrace("[CMsgHandlerBase::ValidatePacketSequence] invalid packet header: type (%d) sequence (%d) total (%d)",
                 static_cast<int>(h.type), static_cast<int>(h.number), static_cast<int>(h.count));
        return -1;
    }
    // A datagram never exceeds one packet buffer, and its data length never exceeds what arrived.
    if (length > static_cast<long>(kPacketBufferSize) || h.dataLength > kMaxPayload ||
        h.dataLength > static_cast<uint32_t>(length) - kPacketHeaderSize) {
        PPCTrace("[CMsgHandlerBase::ValidatePacketSequence] invalid packet length: datagram (%d) data (%d)",
                 static_cast<int>(length), static_cast<int>(h.dataLength));
        return -1;
    }
    const unsigned char* payload = reinterpret_cast<const unsigned char*>(data) + kPacketHeaderSize;
    if (h.number == 1 && h.count == 1) {
        if (size < 0 || h.dataLength > static_cast<uint32_t>(size) || !buffer) {
            PPCTrace("[CMsgHandlerBase::ValidatePacketSequence] supplied buffer is too small to hold the rx packet; "
                     "packet (%d) bytes, buffer (%d) bytes.",
                     static_cast<int>(h.dataLength), size);
            return -1;
        }
        std::memcpy(buffer, payload, h.dataLength);
        size = static_cast<int>(h.dataLength);
        return static_cast<int>(h.type);
    }
    if (h.count > static_cast<uint32_t>(kMaxFragments)) {
        PPCTrace("[CMsgHandlerBase::ValidatePacketSequence] invalid packet header: type (%d) sequence (%d) total (%d)",
                 static_cast<int>(h.type), static_cast<int>(h.number), static_cast<int>(h.count));
        return -1;
    }
    // The received fragment, copied so that the table can point at it like the stored ones.
    UDP_PACKET* current = new (std::nothrow) UDP_PACKET;
    if (!current)
        return -1;
    std::memset(current, 0, kPacketHeaderSize);
    current->ulPacketType = h.type;
    current->ulMessageID = h.messageID;
    current->ulPacketNumber = h.number;
    current->ulPacketCount = h.count;
    current->ulDataLength = h.dataLength;
    std::memcpy(current->abyData, payload, h.dataLength);

    const UDP_PACKET* fragments[kMaxFragments] = {};
    fragments[h.number - 1] = current;
    bool complete = LocatePacketsOfMessage(fragments, static_cast<long>(h.messageID), static_cast<int>(h.count));
    if (!complete) {
        std::memcpy(&m_pRing[m_nReceivedPackets], current, kPacketHeaderSize + h.dataLength);
        m_nReceivedPackets = (m_nReceivedPackets + 1) % kRingSlots;
        delete current;
        return -1;
    }
    const uint32_t count = fragments[0]->ulPacketCount;
    const uint32_t type = fragments[0]->ulPacketType;
    if (count < 1 || count > h.count) {
        // Fragment 1 disagrees about the count: it cannot name fragments this table holds.
        delete current;
        return -1;
    }
    long total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const UDP_PACKET* f = fragments[i];
        if (!f || f->ulDataLength > kMaxPayload || size < 0 ||
            total + static_cast<long>(f->ulDataLength) > static_cast<long>(size) || !buffer) {
            PPCTrace("[CMsgHandlerBase::ValidatePacketSequence] fragmented message was too big to fit in the supplied "
                     "buffer.");
            delete current;
            return -1;
        }
        std::memcpy(buffer + total, f->abyData, f->ulDataLength);
        total += static_cast<long>(f->ulDataLength);
    }
    size = static_cast<int>(total);
    delete current;
    return static_cast<int>(type);
}
