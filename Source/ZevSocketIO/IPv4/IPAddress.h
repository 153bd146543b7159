// A strict IPv4 address value: four octets in network order, parsed with exceptions on malformed
// text and printable in decimal, hexadecimal or octal.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <ios>
#include <ostream>
#include <string>

namespace IPv4 {

// How a 32-bit value or a four-byte array handed to a constructor is ordered: network order is
// stored unchanged, any other value means the bytes are reversed.
enum Endian { ReverseOrder = 0, NetworkOrder = 1 };

using Manipulator = std::ios_base& (*)(std::ios_base&);

// Parses dotted text ("0" alone means 0.0.0.0); each field may be decimal, octal (leading 0) or
// hexadecimal (leading 0x). Returns the address in network order.
// Throws std::runtime_error("bad ip address string length") for a text shorter than 7 or longer than
// 19 characters, std::runtime_error("bad ip address string") for a malformed text and
// std::range_error("bad ip address string field") for a field above 255.
uint32_t StrToAddress(const char* text);

class IPAddress {
public:
    IPAddress(unsigned int value, Endian order);
    IPAddress(const unsigned char* bytes, Endian order);
    IPAddress(unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    explicit IPAddress(const char* text);
    explicit IPAddress(const std::string& text);
    explicit IPAddress(const sockaddr& addr);
    explicit IPAddress(const sockaddr_in& addr);

    IPAddress& operator=(const char* text);
    IPAddress& operator=(const std::string& text);

    void Set(const unsigned char* bytes, Endian order);
    void Set(unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    void Set(const sockaddr_in& addr);

    operator in_addr() const;
    operator sockaddr_in() const;

    void SwapByteOrder();
    // The address as a host-order integer: first octet most significant.
    uint32_t HostNumericForm() const;
    // The raw stored value (network order).
    uint32_t NetworkValue() const { return m_ulAddress; }

    // Appends the octets, "." between them, each in the base that the manipulator selects.
    void GetPresentation(std::string& out, Manipulator base = std::dec) const;
    // The same into a caller's buffer; throws std::length_error("bad string length") when the buffer
    // cannot hold the longest text of that base (16 bytes for decimal and octal, 12 for hexadecimal).
    void GetPresentation(char* buffer, unsigned long size, Manipulator base = std::dec) const;

    bool operator==(const IPAddress& other) const { return m_ulAddress == other.m_ulAddress; }
    bool operator!=(const IPAddress& other) const { return m_ulAddress != other.m_ulAddress; }

private:
    uint32_t m_ulAddress;  // first octet at the lowest address
};

std::ostream& operator<<(std::ostream& out, const IPAddress& address);

}  // namespace IPv4
