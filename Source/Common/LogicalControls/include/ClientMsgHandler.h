// The client end of the PPC transport: packs queued parameter changes into PPC packets and sends
// them over UDP (SendAll); optionally receives console-state update messages into two alternating
// caches.
#pragma once

#include "Mutex.h"
#include "ParameterAddressing.h"
#include "PPCSocketBase.h"
#include "RawPPCMsg.h"

#include <sys/time.h>

#include <cstring>
#include <new>
#include <type_traits>

// One parameter change as the store describes it to CreateRawMsg.
template <typename T>
struct CPPCEventBase {
    int32_t nMessageType;
    int32_t nPathType;
    int32_t nPath;
    int32_t nParameter;
    T value;
    T value2;
    int32_t nSpare;
};

class CClientMsgHandler;

// Sender thread: calls the owner's SendAll every period.
class CPPCSender;

class CClientMsgHandler : public CMsgHandlerBase, public CPPCSocketBase {
public:
    static constexpr int kCacheBufferSize = 1048576;
    static constexpr unsigned int kEditorLocalPort = 7000;
    static constexpr int kMulticastTimeoutMs = 60;

    explicit CClientMsgHandler(bool sendOnly);
    ~CClientMsgHandler() override;

    void OnReceivedData(char* data, long length) override;
    void OnReceivedData(char* data, long length, const ZevSocketIO::CIPString& sender) override;
    virtual bool SendAll();
    virtual int ProcessMCUpdate(const CMCUpdateMsg& msg);
    virtual int UpdateZAR();

    bool InitialiseClient(unsigned int port, const char* group, const char* group2, const char* interfaceAddress);
    bool GenerateMultiplePPCPacket(const unsigned char* data, int length, UDP_PACKET* packet);
    // Parses one reassembled update of `length` bytes into the current cache.
    void ReceivedMCData(const unsigned char* message, long length);
    bool StartPPCSender(int period);
    void StopPPCSender();
    float GetSurfUpdatePeriod();
    float GetRotsUpdatePeriod();
    int GetMCTimeouts();

    template <typename T>
    CRawPPCMsg* CreateRawMsg(const CPPCEventBase<T>& event, bool flag);

    // Receive side observers.
    int GetCurrentCacheIndex() const { return m_nCurrentCache; }
    bool CacheHasNewUpdate(int i) const { return m_aCaches[i].bNewUpdate; }
    bool CacheHasError(int i) const { return m_aCaches[i].bError; }

    // Sends one packet's payload to every remote entry; exposed for the queue drain only.
protected:
    bool SendPayload(const unsigned char* payload, size_t length, int& packetsSent);

    struct Cache {
        bool bNewUpdate = false;
        bool bError = false;
        CMCUpdateMsg msg;
        unsigned char* pBuffer = nullptr;
        CMutex lock;
    };

    CPPCSender* m_pSender = nullptr;
    Cache m_aCaches[2];
    timeval m_tvStart{};
    timeval m_tvLastSurface{};
    timeval m_tvLastRotary{};
    float m_fSurfaceSum = 0.0f;
    float m_fRotarySum = 0.0f;
    int m_nMCTimeouts = 0;
    int m_nSurfaceCount = 0;
    int m_nRotaryCount = 0;
    int m_nCurrentCache = 0;
    ZevSocketIO::CIPString* m_pLastSender = nullptr;
    bool m_bSenderChanged = false;
    CMutex m_SenderLock;
    UDP_PACKET* m_pPacket = nullptr;  // send buffer, 65,000 bytes
};

template <typename T>
CRawPPCMsg* CClientMsgHandler::CreateRawMsg(const CPPCEventBase<T>& event, bool flag)
{
    CRawPPCMsg* msg = new CRawPPCMsg[1];
    msg->SetLeadingWord(1);
    msg->SetFlag(flag ? 1 : 0);
    msg->SetMessageType(event.nMessageType);
    msg->SetPathType(event.nPathType);
    msg->SetPath(event.nPath);
    msg->SetParameter(event.nParameter);
    constexpr int32_t n = std::is_same<T, ZevGConsoleString>::value ? 13
                          : std::is_same<T, unsigned char>::value   ? 1
                                                                    : 4;
    static_assert(sizeof(T) == static_cast<size_t>(n), "value width matches the wire");
    msg->SetValueLength(n);
    unsigned char* block = new unsigned char[n];
    if (n == 4) {
        // Integers and floats travel as little-endian 32-bit words.
        uint32_t bits;
        std::memcpy(&bits, &event.value, 4);
        PPCWire::PutU32(block, bits);
    } else {
        std::memcpy(block, &event.value, n);
    }
    msg->SetValue(block);
    return msg;
}
