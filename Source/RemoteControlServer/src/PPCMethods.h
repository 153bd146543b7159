// The parameter methods of the address tree: a value sent to a parameter's address leaves at once
// as one PPC packet for the console control process; a message without arguments asks for the
// current value once.
#pragma once

#include "OscServer.h"
#include "ParameterAddressing.h"

#include <cstdint>
#include <cstring>

class PPCMethodBase : public OscServerMethod {
public:
    // Where every packet goes: the console control process's multicast group.
    static constexpr const char* kDestinationHost = "225.0.0.20";
    static constexpr unsigned kDestinationPort = 7050;
    static constexpr int kHeaderBytes = 20;
    static constexpr int kRecordHeaderBytes = 25;

    PPCMethodBase(WOscContainer* container, OscServer* server, const char* name, const char* description,
                  tagenPPCMessageType messageType, tagenVirtualPathType virtualPathType, int parameter);

    template <typename T>
    void SendPPC(int channel, T value)
    {
        static_assert(sizeof(T) == 4, "numbers travel as 4 bytes");
        uint8_t bytes[4];
        std::memcpy(bytes, &value, 4);
        SendValue(channel, bytes, 4);
    }
    void SendStringPPC(int channel, const char* value) { SendValue(channel, reinterpret_cast<const uint8_t*>(value), 13); }
    static bool ConstructDestinationAddr(const char* host, unsigned int port, sockaddr_in& address);
    // Builds the datagram of one record (45 + value length bytes); exposed for tests.
    static int BuildPacket(uint8_t* out, uint32_t messageId, int32_t messageType, int32_t pathType, int32_t path,
                           int32_t parameter, const uint8_t* value, int32_t valueLength);

    tagenPPCMessageType GetMessageType() const { return m_enMessageType; }
    tagenVirtualPathType GetPathType() const { return m_enPathType; }
    int GetParameter() const { return m_nParameter; }
    int GetValueLength() const { return m_nValueLength; }

    // Packets handed to the network since start (for the benchmark).
    static uint64_t st_nPacketsSent;

protected:
    // The process id parameter that the console signals may be written only by the server itself.
    bool IsProtectedFrom(const OscNetAddress* from) const;
    void SendValue(int channel, const uint8_t* value, int length);

    tagenPPCMessageType m_enMessageType;
    tagenVirtualPathType m_enPathType;
    int32_t m_nValueLength;
    int32_t m_nParameter;
};

class PPCMethod : public PPCMethodBase {
public:
    PPCMethod(WOscContainer* container, OscServer* server, const char* name, const char* description,
              tagenPPCMessageType messageType, tagenVirtualPathType virtualPathType, int parameter, int channel);
    bool HasChannel() const { return m_nChannel >= 0; }
    int GetChannel() const { return m_nChannel; }
    using OscServerMethod::Method;
    void Method(const WOscMessage* message, const WOscTimeTag& when, const OscNetAddress* from) override;

private:
    int32_t m_nChannel;
};

class PPCLegacyMethod : public PPCMethodBase {
public:
    PPCLegacyMethod(WOscContainer* container, OscServer* server, const char* name, const char* description,
                    tagenPPCMessageType messageType, tagenVirtualPathType virtualPathType, int parameter);
    using OscServerMethod::Method;
    void Method(const WOscMessage* message, const WOscTimeTag& when, const OscNetAddress* from) override;
};

// Text to console string: 13 bytes, at most 12 characters, the rest zero.
void ToConsoleString(const std::string& text, char out[13]);
