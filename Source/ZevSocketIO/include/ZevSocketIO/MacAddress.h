// A six-byte hardware address with its text form.
#pragma once

#include <cstdint>

namespace ZevSocketIO {

class CMacAddress {
public:
    CMacAddress();
    explicit CMacAddress(const uint8_t (&octets)[6]);
    CMacAddress(const CMacAddress& other);
    CMacAddress& operator=(const CMacAddress& other);
    void Copy(const CMacAddress& other);

    // "%02x:%02x:%02x:%02x:%02x:%02x", lower-case hexadecimal.
    const char* GetString();
    operator const char*();

    const uint8_t* GetOctets() const { return m_aucAddress; }

private:
    uint8_t m_aucAddress[6];
    char m_szText[18];
};

}  // namespace ZevSocketIO
