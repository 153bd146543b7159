#pragma once
// The bytes of stored records, for the tests and the fuzz target of the stored records.
#include <sstream>
#include <string>
#include <vector>

#include "CIndexedData.h"
#include "PortableTypes.h"

namespace StoredBytes
{
    // Bytes written as numbers: B({0, 0, 0, 12}).
    inline std::string B(std::vector<int> const& roBytes)
    {
        std::string oText;
        for (int iByte : roBytes)
            oText.push_back(static_cast<char>(iByte));
        return oText;
    }

    // A value's portable encoding.
    inline std::string Write(PortableTypes::CPortableType& roValue)
    {
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << roValue;
        return oStream.str();
    }

    // Reads a value from bytes (throws what the value's reader throws).
    template <typename T>
    void ReadFrom(std::string const& roBytes, T& roValue)
    {
        std::istringstream oStream(roBytes, std::ios::in | std::ios::binary);
        oStream >> roValue;
    }

    // A table's whole blob.
    inline std::string Blob(StorageUtilities::CIndexedData const& roRecord)
    {
        unsigned long ulLength = 0;
        char* pcBlob = roRecord.GetOpaqueData(ulLength);
        std::string const oBytes(pcBlob, ulLength);
        delete[] pcBlob;
        return oBytes;
    }

    // The block stored under one key, or "<absent>".
    inline std::string Block(StorageUtilities::CIndexedData const& roRecord, unsigned long ulKey)
    {
        unsigned long ulLength = 0;
        char const* pcBytes = roRecord.GetData(ulKey, ulLength);
        return pcBytes == nullptr ? std::string("<absent>") : std::string(pcBytes, ulLength);
    }
}
