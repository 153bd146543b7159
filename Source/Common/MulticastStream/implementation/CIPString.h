#ifndef MULTICASTSTREAM_CIPSTRING_H
#define MULTICASTSTREAM_CIPSTRING_H

#include <cstdint>
#include <string>

namespace MulticastStream
{
    // A virtual IP address: four octets in network order and a validity flag. An invalid value is
    // neither equal nor unequal to anything, itself included.
    class CIPAddressOctets
    {
    public:
        CIPAddressOctets();
        explicit CIPAddressOctets(char const* pszAddress);
        explicit CIPAddressOctets(std::string const& roAddress);
        CIPAddressOctets(CIPAddressOctets const& roRHS);
        CIPAddressOctets& operator=(CIPAddressOctets const& roRHS);
        CIPAddressOctets& operator=(char const* pszAddress);
        CIPAddressOctets& operator=(std::string const& roAddress);

        bool IsValid() const { return m_bValid; }
        void Reset();

        bool operator==(CIPAddressOctets const& roRHS) const;
        bool operator!=(CIPAddressOctets const& roRHS) const;
        bool operator==(char const* pszAddress) const;
        bool operator!=(char const* pszAddress) const;
        bool operator==(std::string const& roAddress) const;
        bool operator!=(std::string const& roAddress) const;

        std::string GenerateStringRepresentation() const;

        // The 8-byte wire image: octets, validity byte, three zero bytes.
        void WriteImage(unsigned char* pucImage) const;
        static CIPAddressOctets ReadImage(unsigned char const* pucImage);
        unsigned char const* GetOctets() const { return m_aucOctets; }

    private:
        bool ParseCString(char const* pszAddress);

        unsigned char m_aucOctets[4];
        bool m_bValid;
    };

    // A virtual IP address with its canonical dotted-quad text (empty when invalid).
    class CIPString
    {
    public:
        CIPString();
        CIPString(char const* pszAddress);
        CIPString(std::string const& roAddress);
        CIPString(CIPAddressOctets const& roOctets);
        CIPString(CIPString const& roRHS);
        CIPString& operator=(char const* pszAddress);
        CIPString& operator=(std::string const& roAddress);
        CIPString& operator=(CIPAddressOctets const& roOctets);
        CIPString& operator=(CIPString const& roRHS);

        bool operator==(CIPString const& roRHS) const { return m_oOctets == roRHS.m_oOctets; }
        bool operator!=(CIPString const& roRHS) const { return m_oOctets != roRHS.m_oOctets; }
        operator CIPAddressOctets() const { return m_oOctets; }

        bool IsValid() const { return m_oOctets.IsValid(); }
        void Reset();
        char const* c_str() const { return m_strText.c_str(); }
        void GenerateStringRepresentation();

    private:
        CIPAddressOctets m_oOctets;
        std::string m_strText;
    };
}

#endif
