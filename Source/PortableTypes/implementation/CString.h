#ifndef PORTABLETYPES_CSTRING_H
#define PORTABLETYPES_CSTRING_H

#include <string>

#include "CPortableType.h"
#include "CPrimitiveType.h"

namespace PortableTypes
{
    // A standard string with a wire form: a 32-bit length, then the characters without terminator.
    // Only the characters before the first zero byte count as the text on the wire.
    class CString : public CPortableType, public std::string
    {
    public:
        CString();
        CString(CString const& roRHS);
        CString(std::string const& roRHS);
        CString(char const* pszRHS);
        ~CString() override;

        CString& operator=(CString const& roRHS);
        CString& operator=(char const* pszRHS);
        CString& operator=(char cRHS);
        CString& operator+=(CString const& roRHS);
        CString& operator+=(char const* pszRHS);
        CString& operator+=(char cRHS);

        char const& operator[](size_type uiIndex) const { return std::string::operator[](uiIndex); }
        char& operator[](size_type uiIndex) { return std::string::operator[](uiIndex); }

        unsigned long GetSize() const override;
        void UpdateChecksum(IChecksumCalculator& roCalculator) const override;
        // Reading appends the received characters to the text already held.
        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override;

    private:
        void UpdateStringSize() const;

        mutable CPrimitiveType<CWord32, unsigned long> m_ulStringSize;
    };

    bool operator==(CString const& roLHS, CString const& roRHS);
    bool operator!=(CString const& roLHS, CString const& roRHS);
    bool operator<(CString const& roLHS, CString const& roRHS);
    bool operator<=(CString const& roLHS, CString const& roRHS);
    bool operator>(CString const& roLHS, CString const& roRHS);
    bool operator>=(CString const& roLHS, CString const& roRHS);
}

#endif
