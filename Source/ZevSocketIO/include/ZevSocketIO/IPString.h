// An IPv4 address kept both as four octets and as dotted text. Never fails: malformed text gives some
// address, and an address that was never set prints as the empty text.
#pragma once

#include <cstdint>
#include <string>

namespace IPv4 {
class IPAddress;
}

namespace ZevSocketIO {

// Four octets, first octet first (network order).
struct _RAW_IP {
    uint8_t m_aucOctets[4];
};
static_assert(sizeof(_RAW_IP) == 4, "raw address is four octets");

class CIPString {
public:
    CIPString();
    CIPString(const char* text);
    CIPString(const std::string& text);
    CIPString(const CIPString& other);
    CIPString(const _RAW_IP& raw);
    CIPString(const IPv4::IPAddress& address);

    CIPString& operator=(const CIPString& other);
    CIPString& operator=(const _RAW_IP& raw);
    CIPString& operator=(const IPv4::IPAddress& address);
    CIPString& operator=(const char* text);

    void Copy(const CIPString& other);
    // Reads up to four fields of at most three characters each; fields missing from the text keep
    // their octets. Clears the null flag in every case.
    void Parse(const char* text);

    // Dotted decimal without leading zeros; the empty text for a null address.
    const char* c_str() const;
    operator const char*() const;
    // (octet 1 << 24) | (octet 2 << 16) | (octet 3 << 8) | octet 4.
    operator int() const;
    operator IPv4::IPAddress() const;

    void GetRawIP(_RAW_IP& raw) const;
    bool IsNull() const { return m_bNull; }

    // Same octets and same null state.
    bool operator==(const CIPString& other) const;
    bool operator!=(const CIPString& other) const { return !(*this == other); }

private:
    const char* c_str_helper() const;

    uint8_t m_aucOctets[4];
    mutable char m_szText[16];
    bool m_bNull;
};

}  // namespace ZevSocketIO
