#ifndef PORTABLETYPES_TESTS_TESTHELPERS_H
#define PORTABLETYPES_TESTS_TESTHELPERS_H

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "PortableTypes.h"

namespace PortableTypesTest
{
    // The wire bytes of a value as upper-case hex pairs separated by spaces.
    inline std::string Hex(std::string const& roBytes)
    {
        std::string strText;
        char acPair[4];
        for (unsigned char ucByte : roBytes)
        {
            std::snprintf(acPair, sizeof(acPair), "%02X ", ucByte);
            strText += acPair;
        }
        if (!strText.empty())
            strText.pop_back();
        return strText;
    }

    inline std::string Bytes(std::string const& roHex)
    {
        std::string strBytes;
        std::istringstream oInput(roHex);
        unsigned int uiByte;
        while (oInput >> std::hex >> uiByte)
            strBytes.push_back(static_cast<char>(uiByte));
        return strBytes;
    }

    inline std::string Write(PortableTypes::CPortableType& roValue)
    {
        std::ostringstream oStream;
        oStream << roValue;
        return oStream.str();
    }

    class CCollectingChecksum : public PortableTypes::IChecksumCalculator
    {
    public:
        void AddBytes(void const* pvBytes, unsigned long ulNumberOfBytes) override
        {
            m_strBytes.append(static_cast<char const*>(pvBytes), ulNumberOfBytes);
        }
        std::string m_strBytes;
    };
}

#endif
