#include "ZevSocketIO/IPString.h"

#include "IPv4/IPAddress.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZevSocketIO {

CIPString::CIPString() : m_aucOctets{0, 0, 0, 0}, m_szText{}, m_bNull(true) {}

CIPString::CIPString(const char* text) : CIPString()
{
    if (text != nullptr)
        Parse(text);
}

CIPString::CIPString(const std::string& text) : CIPString()
{
    // Shorter than the shortest dotted address "0.0.0.0": stays null.
    if (text.size() >= 7)
        Parse(text.c_str());
}

CIPString::CIPString(const CIPString& other) : CIPString()
{
    Copy(other);
}

CIPString::CIPString(const _RAW_IP& raw) : CIPString()
{
    *this = raw;
}

CIPString::CIPString(const IPv4::IPAddress& address) : CIPString()
{
    *this = address;
}

CIPString& CIPString::operator=(const CIPString& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

CIPString& CIPString::operator=(const _RAW_IP& raw)
{
    std::memcpy(m_aucOctets, raw.m_aucOctets, sizeof m_aucOctets);
    m_bNull = false;
    return *this;
}

CIPString& CIPString::operator=(const IPv4::IPAddress& address)
{
    const uint32_t value = address.NetworkValue();
    std::memcpy(m_aucOctets, &value, sizeof m_aucOctets);
    m_bNull = false;
    return *this;
}

CIPString& CIPString::operator=(const char* text)
{
    if (text != nullptr)
        Parse(text);
    return *this;
}

void CIPString::Copy(const CIPString& other)
{
    std::memcpy(m_aucOctets, other.m_aucOctets, sizeof m_aucOctets);
    m_bNull = false;
}

void CIPString::Parse(const char* text)
{
    const char* p = text;
    for (int field = 0; field < 4 && p != nullptr && *p != '\0'; ++field) {
        char digits[4] = {0, 0, 0, 0};
        int n = 0;
        while (n < 3 && p[n] != '\0' && p[n] != '.') {
            digits[n] = p[n];
            ++n;
        }
        m_aucOctets[field] = static_cast<uint8_t>(std::atoi(digits) & 0xFF);
        // The next field starts one character after the stop: past the "." that ended this field,
        // or past the character after three taken ones. The end of the text is never stepped over.
        if (p[n] == '\0')
            p += n;
        else
            p += n + 1;
    }
    m_bNull = false;
}

const char* CIPString::c_str_helper() const
{
    if (m_bNull) {
        m_szText[0] = '\0';
        return m_szText;
    }
    std::snprintf(m_szText, sizeof m_szText, "%u.%u.%u.%u", unsigned(m_aucOctets[0]), unsigned(m_aucOctets[1]),
                  unsigned(m_aucOctets[2]), unsigned(m_aucOctets[3]));
    return m_szText;
}

const char* CIPString::c_str() const
{
    return c_str_helper();
}

CIPString::operator const char*() const
{
    return c_str_helper();
}

CIPString::operator int() const
{
    const uint32_t v = (uint32_t(m_aucOctets[0]) << 24) | (uint32_t(m_aucOctets[1]) << 16) |
                       (uint32_t(m_aucOctets[2]) << 8) | uint32_t(m_aucOctets[3]);
    return static_cast<int>(v);
}

CIPString::operator IPv4::IPAddress() const
{
    return IPv4::IPAddress(m_aucOctets[0], m_aucOctets[1], m_aucOctets[2], m_aucOctets[3]);
}

void CIPString::GetRawIP(_RAW_IP& raw) const
{
    std::memcpy(raw.m_aucOctets, m_aucOctets, sizeof m_aucOctets);
}

bool CIPString::operator==(const CIPString& other) const
{
    return m_bNull == other.m_bNull && std::memcmp(m_aucOctets, other.m_aucOctets, sizeof m_aucOctets) == 0;
}

}  // namespace ZevSocketIO
