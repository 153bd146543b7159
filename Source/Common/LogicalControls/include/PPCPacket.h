// The parameter record: one console parameter's address and value in 36 bytes.
//
// The value area holds, by message type: a 13-byte console string (string), a float (rotary,
// fader), a signed 32-bit integer (switch, integer, other) or an unsigned byte (meter), each in the
// first bytes of the area and in host byte order. Records whose value has not been read (templates)
// hold zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ParameterAddressing.h"

struct tPPCPacket {
    tagenPPCMessageType m_enMessageType;
    tagenVirtualPathType m_enPathType;
    int32_t m_nPath;
    int32_t m_nParameter;
    uint8_t m_aucValue[20];

    // A zeroed record (message type string, path type globals, path 0, parameter 0, value 0).
    tPPCPacket() : m_enMessageType(enPPCStringMessage), m_enPathType(enGlobals), m_nPath(0), m_nParameter(0)
    {
        std::memset(m_aucValue, 0, sizeof m_aucValue);
    }
    tPPCPacket(tagenPPCMessageType type, tagenVirtualPathType pathType, int32_t path, int32_t parameter)
        : m_enMessageType(type), m_enPathType(pathType), m_nPath(path), m_nParameter(parameter)
    {
        std::memset(m_aucValue, 0, sizeof m_aucValue);
    }

    float GetFloat() const
    {
        float f;
        std::memcpy(&f, m_aucValue, sizeof f);
        return f;
    }
    void SetFloat(float f) { std::memcpy(m_aucValue, &f, sizeof f); }

    int32_t GetInt() const
    {
        int32_t n;
        std::memcpy(&n, m_aucValue, sizeof n);
        return n;
    }
    void SetInt(int32_t n) { std::memcpy(m_aucValue, &n, sizeof n); }

    uint8_t GetMeter() const { return m_aucValue[0]; }
    void SetMeter(uint8_t v) { m_aucValue[0] = v; }

    ZevGConsoleString GetString() const
    {
        ZevGConsoleString s;
        std::memcpy(s.m_szString, m_aucValue, sizeof s.m_szString);
        return s;
    }
    void SetString(const ZevGConsoleString& s) { std::memcpy(m_aucValue, s.m_szString, sizeof s.m_szString); }
};

static_assert(sizeof(tagenPPCMessageType) == 4, "message type field is 32 bits");
static_assert(sizeof(tagenVirtualPathType) == 4, "path type field is 32 bits");
static_assert(sizeof(tPPCPacket) == 36, "a parameter record is 36 bytes");
static_assert(offsetof(tPPCPacket, m_aucValue) == 16, "the value area starts at byte 16");
