#include "IPv4/IPAddress.h"

#include "Assertions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace IPv4 {

namespace {

uint32_t Swap(uint32_t v)
{
    return ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

uint32_t FromOctets(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    const unsigned char bytes[4] = {a, b, c, d};
    uint32_t v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

unsigned MinimumBuffer(Manipulator base)
{
    // Longest presentation of 255.255.255.255 in the base, with the terminator.
    if (base == static_cast<Manipulator>(std::hex))
        return 12;  // ff.ff.ff.ff
    return 16;      // 255.255.255.255 or 377.377.377.377
}

}  // namespace

uint32_t StrToAddress(const char* text)
{
    const char* str = text;
    OS_ASSERT(AssertFailStdErrAbort, str != 0, "");
    if (std::strcmp(text, "0") == 0)
        return 0;
    const size_t length = std::strlen(text);
    if (length < 7 || length > 19)
        throw std::runtime_error("bad ip address string length");

    std::string fields[4];
    int field = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '.') {
            if (++field > 3)
                throw std::runtime_error("bad ip address string");
            continue;
        }
        fields[field] += *p;
    }
    if (field != 3)
        throw std::runtime_error("bad ip address string");

    unsigned char octets[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& f = fields[i];
        // A field starts with a digit: no sign, no blank, not empty.
        if (f.empty() || f[0] < '0' || f[0] > '9')
            throw std::runtime_error("bad ip address string");
        char* end = nullptr;
        errno = 0;
        const unsigned long value = std::strtoul(f.c_str(), &end, 0);
        if (end == f.c_str() || *end != '\0')
            throw std::runtime_error("bad ip address string");
        if (value > 255 || errno == ERANGE)
            throw std::range_error("bad ip address string field");
        octets[i] = static_cast<unsigned char>(value);
    }
    return FromOctets(octets[0], octets[1], octets[2], octets[3]);
}

IPAddress::IPAddress(unsigned int value, Endian order)
    : m_ulAddress(order == NetworkOrder ? value : Swap(value))
{
}

IPAddress::IPAddress(const unsigned char* bytes, Endian order) : m_ulAddress(0)
{
    Set(bytes, order);
}

IPAddress::IPAddress(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
    : m_ulAddress(FromOctets(a, b, c, d))
{
}

IPAddress::IPAddress(const char* text) : m_ulAddress(StrToAddress(text)) {}

IPAddress::IPAddress(const std::string& text) : m_ulAddress(StrToAddress(text.c_str())) {}

IPAddress::IPAddress(const sockaddr& addr) : m_ulAddress(0)
{
    if (addr.sa_family != AF_INET)
        throw std::logic_error("IPAddress(const struct sockaddr& addr) addr is not IPv4\n");
    // The address part of an IPv4 socket address, read without reinterpreting the record.
    std::memcpy(&m_ulAddress, reinterpret_cast<const unsigned char*>(&addr) + offsetof(sockaddr_in, sin_addr),
                sizeof m_ulAddress);
}

IPAddress::IPAddress(const sockaddr_in& addr) : m_ulAddress(0)
{
    Set(addr);
}

IPAddress& IPAddress::operator=(const char* text)
{
    m_ulAddress = StrToAddress(text);
    return *this;
}

IPAddress& IPAddress::operator=(const std::string& text)
{
    m_ulAddress = StrToAddress(text.c_str());
    return *this;
}

void IPAddress::Set(const unsigned char* bytes, Endian order)
{
    uint32_t v;
    std::memcpy(&v, bytes, sizeof v);
    m_ulAddress = order == NetworkOrder ? v : Swap(v);
}

void IPAddress::Set(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    m_ulAddress = FromOctets(a, b, c, d);
}

void IPAddress::Set(const sockaddr_in& addr)
{
    if (addr.sin_family != AF_INET) {
        const std::string value = "addr.sin_family = " + std::to_string(addr.sin_family);
        OS_ASSERT(AssertFailStdErrAbort, addr.sin_family == AF_INET, value.c_str());
    }
    m_ulAddress = addr.sin_addr.s_addr;
}

IPAddress::operator in_addr() const
{
    in_addr a;
    a.s_addr = m_ulAddress;
    return a;
}

IPAddress::operator sockaddr_in() const
{
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = 0;
    a.sin_addr.s_addr = m_ulAddress;
    return a;
}

void IPAddress::SwapByteOrder()
{
    m_ulAddress = Swap(m_ulAddress);
}

uint32_t IPAddress::HostNumericForm() const
{
    return ntohl(m_ulAddress);
}

void IPAddress::GetPresentation(std::string& out, Manipulator base) const
{
    unsigned char bytes[4];
    std::memcpy(bytes, &m_ulAddress, sizeof bytes);
    std::ostringstream s;
    s << base;
    for (int i = 0; i < 4; ++i) {
        if (i)
            s << '.';
        s << static_cast<unsigned>(bytes[i]);
    }
    out += s.str();
}

void IPAddress::GetPresentation(char* buffer, unsigned long size, Manipulator base) const
{
    if (buffer == nullptr || size < MinimumBuffer(base))
        throw std::length_error("bad string length");
    std::string text;
    GetPresentation(text, base);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

std::ostream& operator<<(std::ostream& out, const IPAddress& address)
{
    std::string text;
    address.GetPresentation(text, std::dec);
    return out << text;
}

}  // namespace IPv4
