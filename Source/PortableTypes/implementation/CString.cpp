#include "CString.h"

#include <cstring>

#include "CPTStreamReadException.h"

namespace PortableTypes
{
    namespace
    {
        std::string const g_strSource("Source/PortableTypes/implementation/CString");

        // Characters are taken through a buffer in steps of this many.
        unsigned long const g_ulReadStep = 50;

        std::string ZeroTerminated(std::string const& roText)
        {
            return std::string(roText.c_str());
        }
    }

    CString::CString() : CPortableType(), std::string(), m_ulStringSize(0UL) {}

    CString::CString(CString const& roRHS) : CPortableType(), std::string(roRHS.c_str()), m_ulStringSize(0UL)
    {
        UpdateStringSize();
    }

    CString::CString(std::string const& roRHS) : CPortableType(), std::string(ZeroTerminated(roRHS)), m_ulStringSize(0UL)
    {
        UpdateStringSize();
    }

    CString::CString(char const* pszRHS) : CPortableType(), std::string(pszRHS != nullptr ? pszRHS : ""), m_ulStringSize(0UL)
    {
        UpdateStringSize();
    }

    CString::~CString() = default;

    CString& CString::operator=(CString const& roRHS)
    {
        if (this != &roRHS)
            std::string::operator=(roRHS.c_str());
        UpdateStringSize();
        return *this;
    }

    CString& CString::operator=(char const* pszRHS)
    {
        std::string::operator=(pszRHS != nullptr ? pszRHS : "");
        UpdateStringSize();
        return *this;
    }

    CString& CString::operator=(char cRHS)
    {
        std::string::operator=(cRHS);
        UpdateStringSize();
        return *this;
    }

    CString& CString::operator+=(CString const& roRHS)
    {
        std::string::operator+=(roRHS.c_str());
        UpdateStringSize();
        return *this;
    }

    CString& CString::operator+=(char const* pszRHS)
    {
        if (pszRHS != nullptr)
            std::string::operator+=(pszRHS);
        UpdateStringSize();
        return *this;
    }

    CString& CString::operator+=(char cRHS)
    {
        std::string::operator+=(cRHS);
        UpdateStringSize();
        return *this;
    }

    void CString::UpdateStringSize() const
    {
        m_ulStringSize = static_cast<unsigned long>(std::strlen(c_str()));
    }

    unsigned long CString::GetSize() const
    {
        UpdateStringSize();
        return m_ulStringSize.GetSize() + m_ulStringSize.GetValue();
    }

    void CString::UpdateChecksum(IChecksumCalculator& roCalculator) const
    {
        try
        {
            UpdateStringSize();
            m_ulStringSize.UpdateChecksum(roCalculator);
            roCalculator.AddBytes(c_str(), m_ulStringSize.GetValue());
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CString::UpdateChecksum");
            throw;
        }
    }

    void CString::Serialise(EDirection eDirection, std::basic_ios<char>& roStream)
    {
        try
        {
            if (eDirection == EDIRECTION_SERIALISE)
            {
                UpdateStringSize();
                std::ostream& roOutput = GuardSerialise(roStream);
                m_ulStringSize.Serialise(eDirection, roStream);
                roOutput.write(c_str(), static_cast<std::streamsize>(m_ulStringSize.GetValue()));
                return;
            }

            try
            {
                m_ulStringSize.Serialise(eDirection, roStream);
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("calling CString::m_ulStringSize.Serialise ( )");
                throw;
            }
            unsigned long ulRemaining = m_ulStringSize.GetValue();
            std::istream& roInput = GuardDeserialise(roStream, ulRemaining);

            char acBuffer[g_ulReadStep + 1];
            std::memset(acBuffer, 0, sizeof(acBuffer));
            do
            {
                unsigned long const ulStep = ulRemaining < g_ulReadStep ? ulRemaining : g_ulReadStep;
                roInput.read(acBuffer, static_cast<std::streamsize>(ulStep));
                unsigned long const ulRead = static_cast<unsigned long>(roInput.gcount());
                if (ulRead < ulStep)
                    throw CPTStreamReadException(g_strSource, __LINE__, ulStep, ulRead, roInput.rdstate());
                acBuffer[ulStep] = '\0';
                *this += acBuffer;
                ulRemaining -= ulStep;
            } while (ulRemaining > 0);
            UpdateStringSize();
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CString::Serialise");
            throw;
        }
    }

    bool operator==(CString const& roLHS, CString const& roRHS)
    {
        return static_cast<std::string const&>(roLHS) == static_cast<std::string const&>(roRHS);
    }
    bool operator!=(CString const& roLHS, CString const& roRHS) { return !(roLHS == roRHS); }
    bool operator<(CString const& roLHS, CString const& roRHS)
    {
        return static_cast<std::string const&>(roLHS) < static_cast<std::string const&>(roRHS);
    }
    bool operator<=(CString const& roLHS, CString const& roRHS) { return !(roRHS < roLHS); }
    bool operator>(CString const& roLHS, CString const& roRHS) { return roRHS < roLHS; }
    bool operator>=(CString const& roLHS, CString const& roRHS) { return !(roLHS < roRHS); }
}
