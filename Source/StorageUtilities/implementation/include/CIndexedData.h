#ifndef STORAGEUTILITIES_CINDEXEDDATA_H
#define STORAGEUTILITIES_CINDEXEDDATA_H

#include <map>
#include <string>

#include "PortableTypes.h"

namespace StorageUtilities
{
    // A table from a 32-bit key to an optional byte block. The table owns the blocks its entries
    // refer to: copies hold copies of the blocks, and every block is freed once, when its entry is
    // replaced or removed or the table is destroyed.
    typedef PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> TIndexedDataKey;
    typedef PortableTypes::CSTLMap<std::map, TIndexedDataKey, PortableTypes::CPointer<PortableTypes::CData>> TIndexedDataMap;

    class CIndexedData : public TIndexedDataMap
    {
    public:
        CIndexedData();
        CIndexedData(CIndexedData const& roRHS);
        CIndexedData& operator=(CIndexedData const& roRHS);
        ~CIndexedData() override;

        // Stores a copy of the block under the key, freeing the block it replaces.
        void SetData(unsigned long ulKey, PortableTypes::CData const& roData);
        // The block under the key, or nullptr when the key is missing or its block absent.
        PortableTypes::CData const* GetData(unsigned long ulKey) const;
        bool RemoveData(unsigned long ulKey);
        void ClearData();

    private:
        void CopyEntries(CIndexedData const& roRHS);
    };

    // A mixed value map: each key is (type code << 24) | attribute number, each block the portable
    // encoding of a value of that type.
    class CMixedValueTypeMap : public CIndexedData
    {
    public:
        enum EValueType : unsigned char
        {
            EVALUE_BOOL = 1,
            EVALUE_CHAR = 2,
            EVALUE_SIGNED_CHAR = 3,
            EVALUE_UNSIGNED_CHAR = 4,
            EVALUE_SHORT = 5,
            EVALUE_UNSIGNED_SHORT = 6,
            EVALUE_INT = 7,
            EVALUE_UNSIGNED_INT = 8,
            EVALUE_LONG = 9,
            EVALUE_UNSIGNED_LONG = 10,
            EVALUE_FLOAT = 13,
            EVALUE_DOUBLE = 14,
            EVALUE_STRING = 15,
            EVALUE_DATA = 16,
            EVALUE_MAP = 17
        };

        static unsigned long MakeKey(unsigned char ucType, unsigned long ulAttribute)
        {
            return (static_cast<unsigned long>(ucType) << 24) | (ulAttribute & 0x00FFFFFFUL);
        }

        CMixedValueTypeMap() = default;
        CMixedValueTypeMap(CMixedValueTypeMap const&) = default;
        CMixedValueTypeMap& operator=(CMixedValueTypeMap const&) = default;
        ~CMixedValueTypeMap() override = default;

        // Each setter stores the value's portable encoding; each getter returns false, leaving the
        // output alone, when the attribute is missing or its block is not a value of that type.
        bool SetBool(unsigned long ulAttribute, bool bValue);
        bool GetBool(unsigned long ulAttribute, bool& rbValue) const;
        bool SetUnsignedLong(unsigned long ulAttribute, unsigned long ulValue);
        bool GetUnsignedLong(unsigned long ulAttribute, unsigned long& rulValue) const;
        bool SetString(unsigned long ulAttribute, std::string const& roValue);
        bool GetString(unsigned long ulAttribute, std::string& roValue) const;

    private:
        bool SetValue(unsigned char ucType, unsigned long ulAttribute, PortableTypes::CPortableType& roValue);
        bool GetValue(unsigned char ucType, unsigned long ulAttribute, PortableTypes::CPortableType& roValue) const;
    };
}

#endif
