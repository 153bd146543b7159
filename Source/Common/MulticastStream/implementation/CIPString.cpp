#include "CIPString.h"

#include <arpa/inet.h>

#include <cstring>

namespace MulticastStream
{
    CIPAddressOctets::CIPAddressOctets() : m_aucOctets{0, 0, 0, 0}, m_bValid(true) {}

    CIPAddressOctets::CIPAddressOctets(char const* pszAddress) : CIPAddressOctets() { m_bValid = ParseCString(pszAddress); }

    CIPAddressOctets::CIPAddressOctets(std::string const& roAddress) : CIPAddressOctets(roAddress.c_str()) {}

    CIPAddressOctets::CIPAddressOctets(CIPAddressOctets const& roRHS) : m_bValid(roRHS.m_bValid)
    {
        std::memcpy(m_aucOctets, roRHS.m_aucOctets, sizeof(m_aucOctets));
    }

    CIPAddressOctets& CIPAddressOctets::operator=(CIPAddressOctets const& roRHS)
    {
        if (this != &roRHS)
        {
            std::memcpy(m_aucOctets, roRHS.m_aucOctets, sizeof(m_aucOctets));
            m_bValid = roRHS.m_bValid;
        }
        return *this;
    }

    CIPAddressOctets& CIPAddressOctets::operator=(char const* pszAddress)
    {
        m_bValid = ParseCString(pszAddress);
        return *this;
    }

    CIPAddressOctets& CIPAddressOctets::operator=(std::string const& roAddress) { return *this = roAddress.c_str(); }

    void CIPAddressOctets::Reset()
    {
        std::memset(m_aucOctets, 0, sizeof(m_aucOctets));
        m_bValid = true;
    }

    bool CIPAddressOctets::ParseCString(char const* pszAddress)
    {
        // inet_pton writes the octets only on success, so a failed parse keeps the old ones.
        return pszAddress != nullptr && inet_pton(AF_INET, pszAddress, m_aucOctets) > 0;
    }

    bool CIPAddressOctets::operator==(CIPAddressOctets const& roRHS) const
    {
        return m_bValid && roRHS.m_bValid && std::memcmp(m_aucOctets, roRHS.m_aucOctets, sizeof(m_aucOctets)) == 0;
    }

    bool CIPAddressOctets::operator!=(CIPAddressOctets const& roRHS) const
    {
        return m_bValid && roRHS.m_bValid && std::memcmp(m_aucOctets, roRHS.m_aucOctets, sizeof(m_aucOctets)) != 0;
    }

    bool CIPAddressOctets::operator==(char const* pszAddress) const
    {
        CIPAddressOctets const oOther(pszAddress);
        return oOther.IsValid() && *this == oOther;
    }

    bool CIPAddressOctets::operator!=(char const* pszAddress) const
    {
        CIPAddressOctets const oOther(pszAddress);
        return oOther.IsValid() && *this != oOther;
    }

    bool CIPAddressOctets::operator==(std::string const& roAddress) const { return *this == roAddress.c_str(); }
    bool CIPAddressOctets::operator!=(std::string const& roAddress) const { return *this != roAddress.c_str(); }

    std::string CIPAddressOctets::GenerateStringRepresentation() const
    {
        if (!m_bValid)
            return std::string();
        char acText[16];
        if (inet_ntop(AF_INET, m_aucOctets, acText, sizeof(acText)) == nullptr)
            return std::string();
        return std::string(acText);
    }

    void CIPAddressOctets::WriteImage(unsigned char* pucImage) const
    {
        std::memcpy(pucImage, m_aucOctets, 4);
        pucImage[4] = m_bValid ? 1 : 0;
        pucImage[5] = pucImage[6] = pucImage[7] = 0;
    }

    CIPAddressOctets CIPAddressOctets::ReadImage(unsigned char const* pucImage)
    {
        CIPAddressOctets oResult;
        std::memcpy(oResult.m_aucOctets, pucImage, 4);
        // Any byte but 1 counts as not valid: such an address matches no peer.
        oResult.m_bValid = pucImage[4] == 1;
        return oResult;
    }

    CIPString::CIPString() : m_strText("0.0.0.0") {}
    CIPString::CIPString(char const* pszAddress) : m_oOctets(pszAddress) { GenerateStringRepresentation(); }
    CIPString::CIPString(std::string const& roAddress) : m_oOctets(roAddress) { GenerateStringRepresentation(); }
    CIPString::CIPString(CIPAddressOctets const& roOctets) : m_oOctets(roOctets) { GenerateStringRepresentation(); }
    CIPString::CIPString(CIPString const& roRHS) = default;

    CIPString& CIPString::operator=(char const* pszAddress)
    {
        m_oOctets = pszAddress;
        GenerateStringRepresentation();
        return *this;
    }

    CIPString& CIPString::operator=(std::string const& roAddress) { return *this = roAddress.c_str(); }

    CIPString& CIPString::operator=(CIPAddressOctets const& roOctets)
    {
        if (&roOctets != &m_oOctets)
            m_oOctets = roOctets;
        GenerateStringRepresentation();
        return *this;
    }

    CIPString& CIPString::operator=(CIPString const& roRHS)
    {
        if (this != &roRHS)
        {
            m_oOctets = roRHS.m_oOctets;
            m_strText = roRHS.m_strText;
        }
        return *this;
    }

    void CIPString::Reset()
    {
        m_oOctets.Reset();
        GenerateStringRepresentation();
    }

    void CIPString::GenerateStringRepresentation() { m_strText = m_oOctets.GenerateStringRepresentation(); }
}
