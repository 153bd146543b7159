// Message-level pieces of the PPC transport: one parameter change in wire form (CRawPPCMsg), the send
// queue (CRawPPCQueue), the console-state update message (CMCUpdateMsg) and the first base of the
// client transport (CMsgHandlerBase) with its remote-address table and the reassembly of multi-packet
// messages.
//
// Wire formats (all integers little-endian, no padding):
//   packet: type, message id, packet number (from 1), packet count, data length (u32 each), payload
//   record: leading word 1 (u32), flag (u8), message type, path type, path, parameter, value length
//           (i32 each), value bytes
//   update: leading word 1 (u32), 5 carried bytes, update type (i32), data length (i32), then for each
//           array of the update type's range a length (i32) and that many bytes
#pragma once

#include "ParameterAddressing.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <deque>

namespace ZevSocketIO {
class CIPString;
}

namespace PPCWire {

constexpr size_t kPacketBufferSize = 65000;
constexpr size_t kPacketHeaderSize = 20;
constexpr size_t kMaxPayload = kPacketBufferSize - kPacketHeaderSize;  // 64,980
constexpr size_t kRecordHeaderSize = 25;
constexpr size_t kUpdateHeaderSize = 17;
constexpr int32_t kArrayStorage = 261200;
constexpr int32_t kMaxArrayLength = kArrayStorage - 1;  // 261,199 bytes accepted per array
constexpr int kMaxFragments = 5;
constexpr int kRingSlots = 50;
constexpr uint32_t kMaxPacketType = 89;
constexpr int kMaxRemoteAddresses = 5;
constexpr size_t kRemoteAddressText = 50;

inline uint32_t GetU32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline int32_t GetI32(const unsigned char* p) { return static_cast<int32_t>(GetU32(p)); }
inline void PutU32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}
inline void PutI32(unsigned char* p, int32_t v) { PutU32(p, static_cast<uint32_t>(v)); }

}  // namespace PPCWire

// One PPC packet as it travels: the 20-byte header and the payload.
struct UDP_PACKET {
    uint32_t ulPacketType;
    uint32_t ulMessageID;
    uint32_t ulPacketNumber;
    uint32_t ulPacketCount;
    uint32_t ulDataLength;
    unsigned char abyData[PPCWire::kMaxPayload];
};
static_assert(sizeof(UDP_PACKET) == PPCWire::kPacketBufferSize, "a PPC packet buffer is 65,000 bytes");

// Header of a PPC packet read from or written to wire bytes.
struct PPCPacketHeader {
    uint32_t type = 0;
    uint32_t messageID = 0;
    uint32_t number = 0;
    uint32_t count = 0;
    uint32_t dataLength = 0;
    void Read(const unsigned char* p)
    {
        type = PPCWire::GetU32(p);
        messageID = PPCWire::GetU32(p + 4);
        number = PPCWire::GetU32(p + 8);
        count = PPCWire::GetU32(p + 12);
        dataLength = PPCWire::GetU32(p + 16);
    }
    void Write(unsigned char* p) const
    {
        PPCWire::PutU32(p, type);
        PPCWire::PutU32(p + 4, messageID);
        PPCWire::PutU32(p + 8, number);
        PPCWire::PutU32(p + 12, count);
        PPCWire::PutU32(p + 16, dataLength);
    }
};

class CRawPPCMsg {
public:
    CRawPPCMsg();
    CRawPPCMsg(const CRawPPCMsg& other);
    CRawPPCMsg& operator=(const CRawPPCMsg& other);
    virtual ~CRawPPCMsg();
    virtual void Clear();

    void CopyToMe(const CRawPPCMsg& other);
    bool HaveError(int* code) const;
    long GetTotalSize() const;

    // Writes the record into a new zero-filled block of GetTotalSize() bytes; the caller frees it
    // with delete[].
    void operator>>(unsigned char** out);
    // Reads a record whose bytes are trusted to be complete. Received data goes through ReadFrom.
    void operator<<(unsigned char* in);
    // Reads a record from at most `available` bytes; false (error code 3) when the record does not
    // fit or its value length is out of bounds.
    bool ReadFrom(const unsigned char* in, size_t available);

    static bool ValidatePPC(const unsigned char* data);
    // Counts the records of a payload per message type. Bounded by `length`: a record that runs past
    // the end stops the walk with false.
    static bool AnalyseStream(const unsigned char* stream, unsigned long length, unsigned long& strings,
                              unsigned long& rotaries, unsigned long& switches, unsigned long& integers,
                              unsigned long& faders, unsigned long& others, unsigned long& meters);

    // Header fields.
    uint32_t GetLeadingWord() const { return PPCWire::GetU32(m_abyHeader); }
    void SetLeadingWord(uint32_t v) { PPCWire::PutU32(m_abyHeader, v); }
    unsigned char GetFlag() const { return m_abyHeader[4]; }
    void SetFlag(unsigned char v) { m_abyHeader[4] = v; }
    int32_t GetMessageType() const { return PPCWire::GetI32(m_abyHeader + 5); }
    void SetMessageType(int32_t v) { PPCWire::PutI32(m_abyHeader + 5, v); }
    int32_t GetPathType() const { return PPCWire::GetI32(m_abyHeader + 9); }
    void SetPathType(int32_t v) { PPCWire::PutI32(m_abyHeader + 9, v); }
    int32_t GetPath() const { return PPCWire::GetI32(m_abyHeader + 13); }
    void SetPath(int32_t v) { PPCWire::PutI32(m_abyHeader + 13, v); }
    int32_t GetParameter() const { return PPCWire::GetI32(m_abyHeader + 17); }
    void SetParameter(int32_t v) { PPCWire::PutI32(m_abyHeader + 17, v); }
    int32_t GetValueLength() const { return PPCWire::GetI32(m_abyHeader + 21); }
    void SetValueLength(int32_t v) { PPCWire::PutI32(m_abyHeader + 21, v); }
    // The value block (value-length bytes, owned by the message).
    unsigned char* GetValue() const { return m_pValue; }
    void SetValue(unsigned char* block) { m_pValue = block; }
    // Testing aid: marks the message as failed.
    void SetError(int code)
    {
        m_bError = true;
        m_nErrorCode = code;
    }

    // Largest value a received record may carry: it must fit in one packet's payload.
    static constexpr int32_t kMaxValueLength = static_cast<int32_t>(PPCWire::kMaxPayload - PPCWire::kRecordHeaderSize);

private:
    unsigned char m_abyHeader[PPCWire::kRecordHeaderSize];
    unsigned char* m_pValue = nullptr;
    bool m_bError = false;
    int32_t m_nErrorCode = 0;
};

// One decoded record of a received payload.
struct PPCRecordView {
    unsigned char flag;
    int32_t messageType;
    int32_t pathType;
    int32_t path;
    int32_t parameter;
    int32_t valueLength;
    const unsigned char* value;
};

// Walks the records of a received payload of `length` bytes, calling `apply` for each well-formed
// one. Returns the number of records delivered; *malformed is set when the walk stopped at a record
// that does not fit, has a leading word other than 1 or a value length out of bounds (everything
// after it is dropped, nothing before it is lost).
template <typename F>
int ForEachPPCRecord(const unsigned char* payload, size_t length, F apply, bool* malformed = nullptr)
{
    int delivered = 0;
    size_t pos = 0;
    if (malformed)
        *malformed = false;
    while (pos < length) {
        if (!payload || length - pos < PPCWire::kRecordHeaderSize) {
            if (malformed)
                *malformed = true;
            break;
        }
        const unsigned char* r = payload + pos;
        PPCRecordView v;
        v.flag = r[4];
        v.messageType = PPCWire::GetI32(r + 5);
        v.pathType = PPCWire::GetI32(r + 9);
        v.path = PPCWire::GetI32(r + 13);
        v.parameter = PPCWire::GetI32(r + 17);
        v.valueLength = PPCWire::GetI32(r + 21);
        if (PPCWire::GetU32(r) != 1 || v.valueLength <= 0 ||
            static_cast<size_t>(v.valueLength) > length - pos - PPCWire::kRecordHeaderSize) {
            if (malformed)
                *malformed = true;
            break;
        }
        v.value = r + PPCWire::kRecordHeaderSize;
        apply(v);
        ++delivered;
        pos += PPCWire::kRecordHeaderSize + static_cast<size_t>(v.valueLength);
    }
    return delivered;
}

class CRawPPCQueue {
public:
    CRawPPCQueue() = default;
    virtual ~CRawPPCQueue();
    CRawPPCQueue(const CRawPPCQueue&) = delete;
    CRawPPCQueue& operator=(const CRawPPCQueue&) = delete;

    void AddMsgToTail(CRawPPCMsg* msg);
    CRawPPCMsg* GetFrontMsg(bool remove);
    bool RemoveFront();
    void ClearQueue();
    long GetQueueSize() const { return static_cast<long>(m_Queue.size()); }

private:
    std::deque<CRawPPCMsg*> m_Queue;
};

enum MCUpdateType : int32_t {
    enMCUpdateSurface = 1,
    enMCUpdateRotary = 2,
};

class CMCUpdateMsg {
public:
    CMCUpdateMsg();
    CMCUpdateMsg(const CMCUpdateMsg& other);
    CMCUpdateMsg& operator=(const CMCUpdateMsg& other);
    virtual ~CMCUpdateMsg();
    virtual void Clear();
    void Clear(bool full);
    void CopyToMe(const CMCUpdateMsg& other);

    void SetShallowMode(bool shallow) { m_bShallow = shallow; }
    void SetUpdateType(MCUpdateType type) { PPCWire::PutI32(m_abyHeader + 9, type); }
    bool HaveError(int* code) const;
    long GetTotalSize() const;

    // Writes the update into a caller's block of GetTotalSize() bytes.
    void operator>>(unsigned char** out);
    // Reads an update whose bytes are trusted to be complete. Received data goes through Parse.
    void operator<<(unsigned char* in);
    // Reads an update from exactly `length` received bytes: every length word and array is checked
    // against what was received; an update that runs past the end is refused (error code 105).
    bool Parse(const unsigned char* in, size_t length);
    void ShallowAssign(unsigned char* in);
    static bool ValidateUpdate(const unsigned char* data);

    // The arrays an update type carries: [first, last] message types.
    static void Range(int32_t updateType, int& first, int& last);

    int32_t GetUpdateType() const { return PPCWire::GetI32(m_abyHeader + 9); }
    int32_t GetDataLength() const { return PPCWire::GetI32(m_abyHeader + 13); }
    bool HasHeader() const { return m_pHeader != nullptr || m_bHaveHeader; }
    // Array i (message type i): its length and bytes, in whichever mode the message is.
    int32_t GetArrayLength(int i) const;
    const unsigned char* GetArrayData(int i) const;
    // Deep mode: sets array i (a copy of `length` bytes, at most the array storage).
    bool SetArray(int i, const unsigned char* data, int32_t length);

    static constexpr int32_t kErrorTooLarge = 102;
    static constexpr int32_t kErrorNoData = 103;
    static constexpr int32_t kErrorInvalid = 104;
    static constexpr int32_t kErrorTruncated = 105;

private:
    bool ParseBody(const unsigned char* in, size_t length, bool bounded);

    unsigned char m_abyHeader[PPCWire::kUpdateHeaderSize];
    bool m_bHaveHeader = false;
    struct ArraySlot {
        int32_t length = 0;
        unsigned char* storage = nullptr;  // kArrayStorage bytes, allocated on first deep use
    } m_aArrays[canNumMessageTypes];
    const unsigned char* m_pHeader = nullptr;
    int32_t m_anShallowLengths[canNumMessageTypes] = {};
    const unsigned char* m_apShallow[canNumMessageTypes] = {};
    bool m_bError = false;
    bool m_bShallow = false;
    int32_t m_nErrorCode = 0;
};

class CMsgHandlerBase {
public:
    CMsgHandlerBase();
    virtual ~CMsgHandlerBase();
    CMsgHandlerBase(const CMsgHandlerBase&) = delete;
    CMsgHandlerBase& operator=(const CMsgHandlerBase&) = delete;

    virtual void OnReceivedData(char* data, long length);
    virtual void OnReceivedData(char* data, long length, const ZevSocketIO::CIPString& sender) = 0;

    void SetRemoteAddress(const char* address, int value, int port);
    void ResetRemoteAddresses();
    // Validates one received datagram of `length` bytes. A complete message (a single packet, or the
    // last missing fragment of a multi-packet one) is copied into `buffer` (capacity `size` on entry,
    // the message length on return) and its packet type returned; -1 for anything else.
    int ValidatePacketSequence(const char* data, long length, unsigned char* buffer, int& size);
    bool LocatePacketsOfMessage(const UDP_PACKET** fragments, long messageID, int count);
    long GetPPCBufferSize();
    void ClearPPCBuffer();

    struct RemoteAddress {
        char szAddress[PPCWire::kRemoteAddressText];
        int32_t nPort;
        int32_t nValue;
    };

    int GetRemoteCount() const { return m_nRemoteCount; }
    const RemoteAddress& GetRemote(int i) const { return m_aRemote[i]; }
    unsigned int GetLocalPort() const { return m_uLocalPort; }

protected:
    CRawPPCQueue m_Queue;
    pthread_mutex_t m_QueueMutex;
    RemoteAddress m_aRemote[PPCWire::kMaxRemoteAddresses];
    int m_nRemoteCount = 0;
    unsigned int m_uLocalPort = 0;
    UDP_PACKET* m_pRing = nullptr;  // kRingSlots packets; a slot whose type is 0xFFFFFFFF is empty
    int m_nReceivedPackets = 0;
};
