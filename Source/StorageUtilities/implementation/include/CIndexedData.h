#ifndef STORAGEUTILITIES_CINDEXEDDATA_H
#define STORAGEUTILITIES_CINDEXEDDATA_H

#include <map>
#include <new>
#include <sstream>
#include <string>

#include "PortableTypes.h"

namespace StorageUtilities
{
    typedef PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> TIndexedDataKey;
    typedef PortableTypes::CSTLMap<std::map, TIndexedDataKey, PortableTypes::CPointer<PortableTypes::CData>> TIndexedDataMap;

    // A table from a 32-bit key to a byte block that the table owns, with one flat byte form (the
    // opaque blob): u32 length of the pairs, u32 count, then per pair in ascending unsigned key
    // order the key, a null flag byte and, when the flag is 0, a u32 byte count and the bytes. The
    // blob is what travels inside the automation messages, so it binds byte for byte.
    //
    // Every block reachable from the entries belongs to the table; it is freed when its entry is
    // replaced or cleared and when the table goes. Copies go through the blob and share nothing.
    // An instance is used by one thread at a time.
    class CIndexedData : public TIndexedDataMap
    {
    public:
        CIndexedData();
        CIndexedData(CIndexedData const& roRHS);
        // An empty table filled from the blob (see ImportData).
        CIndexedData(char const* pcBlob, unsigned long ulLength);
        CIndexedData& operator=(CIndexedData const& roRHS);
        ~CIndexedData() override;

        // Takes over the array (allocated with new[]) and stores it under the key, freeing the
        // block it replaces. False, with nothing changed, for a null array.
        bool SetData(unsigned long ulKey, char* pcBytes, unsigned long ulLength);
        // The stored bytes (not a copy; valid until the entry changes) with their count; null and
        // 0 when the key is absent or holds no block.
        char* GetData(unsigned long ulKey, unsigned long& rulLength) const;
        void Clear();

        // A new array (the caller frees it with delete[]) holding the blob, its size in rulLength.
        char* GetOpaqueData(unsigned long& rulLength) const;
        // Replaces the whole content with the blob's. A null blob or length 0 leaves the table
        // empty. A blob that announces more bytes than it holds throws the stream-too-short
        // exception and leaves the table empty; bytes after the last pair are ignored; of two pairs
        // with one key the first wins.
        void ImportData(char const* pcBlob, unsigned long ulLength);

        // Stores one portable value (a primitive word or a CString) under an exact key in its own
        // encoding. False when memory runs out.
        template <typename TPortable>
        bool SetPrimitive(unsigned long ulKey, TPortable const& roValue)
        {
            char* pcBytes = nullptr;
            unsigned long ulLength = 0;
            try
            {
                TPortable oCopy(roValue);
                ulLength = oCopy.GetSize();
                pcBytes = new char[ulLength];
                std::string const oBytes = Encode(oCopy);
                oBytes.copy(pcBytes, ulLength);
            }
            catch (std::bad_alloc const&)
            {
                delete[] pcBytes;
                return false;
            }
            return SetData(ulKey, pcBytes, ulLength);
        }

        // Reads one portable value back from the key's block; false (value untouched) when the key
        // is absent or its block empty. A block shorter than the type throws stream-too-short.
        template <typename TPortable>
        bool GetPrimitive(unsigned long ulKey, TPortable& roValue) const
        {
            unsigned long ulLength = 0;
            char const* pcBytes = GetData(ulKey, ulLength);
            if (pcBytes == nullptr || ulLength == 0)
                return false;
            TPortable oRead;
            Decode(pcBytes, ulLength, oRead);
            roValue = oRead;
            return true;
        }

    protected:
        // Replaces the whole content with a copy of the other table's, through its blob.
        void ImportCopyOf(CIndexedData const& roSource);
        static std::string Encode(PortableTypes::CPortableType& roValue);
        static void Decode(char const* pcBytes, unsigned long ulLength, PortableTypes::CPortableType& roValue);

    private:
        void FreeBlocks();
    };

    // Typed values over an indexed table: each value lives under (type code << 24) | field, in the
    // portable encoding of its type, so one field number may hold a value of each type. Fields
    // use 24 bits; a larger field number is refused.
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

        static constexpr unsigned long g_ulMaximumField = 0x00FFFFFFUL;

        static unsigned long MakeKey(unsigned char ucType, unsigned long ulField)
        {
            return (static_cast<unsigned long>(ucType) << 24) | (ulField & g_ulMaximumField);
        }

        CMixedValueTypeMap() = default;
        CMixedValueTypeMap(CMixedValueTypeMap const& roRHS) = default;
        CMixedValueTypeMap(char const* pcBlob, unsigned long ulLength) : CIndexedData(pcBlob, ulLength) {}
        CMixedValueTypeMap& operator=(CMixedValueTypeMap const& roRHS) = default;
        ~CMixedValueTypeMap() override = default;

        bool Store(unsigned long ulField, bool bValue);
        bool Store(unsigned long ulField, char cValue);
        bool Store(unsigned long ulField, signed char cValue);
        bool Store(unsigned long ulField, unsigned char ucValue);
        bool Store(unsigned long ulField, short sValue);
        bool Store(unsigned long ulField, unsigned short usValue);
        bool Store(unsigned long ulField, int iValue);
        bool Store(unsigned long ulField, unsigned int uiValue);
        bool Store(unsigned long ulField, long lValue);
        bool Store(unsigned long ulField, unsigned long ulValue);
        bool Store(unsigned long ulField, float fValue);
        bool Store(unsigned long ulField, double dValue);
        bool Store(unsigned long ulField, std::string const& roValue);
        // A text literal would otherwise become a bool.
        bool Store(unsigned long ulField, char const* pszValue) = delete;
        // Raw bytes (a copy): false for a null pointer or a zero count, leaving an earlier value.
        bool Store(unsigned long ulField, void const* pvBytes, unsigned long ulLength);
        // A nested map, as its blob.
        bool Store(unsigned long ulField, CMixedValueTypeMap& roMap);

        bool Recall(unsigned long ulField, bool& rbValue) const;
        bool Recall(unsigned long ulField, char& rcValue) const;
        bool Recall(unsigned long ulField, signed char& rcValue) const;
        bool Recall(unsigned long ulField, unsigned char& rucValue) const;
        bool Recall(unsigned long ulField, short& rsValue) const;
        bool Recall(unsigned long ulField, unsigned short& rusValue) const;
        bool Recall(unsigned long ulField, int& riValue) const;
        bool Recall(unsigned long ulField, unsigned int& ruiValue) const;
        bool Recall(unsigned long ulField, long& rlValue) const;
        bool Recall(unsigned long ulField, unsigned long& rulValue) const;
        bool Recall(unsigned long ulField, float& rfValue) const;
        bool Recall(unsigned long ulField, double& rdValue) const;
        bool Recall(unsigned long ulField, std::string& roValue) const;
        // Raw bytes: a new array copy (the caller frees it with delete[]) and its count. A field
        // never stored gives null, 0 and true; a stored but empty block gives false.
        bool Recall(unsigned long ulField, void** ppvBytes, unsigned long& rulLength) const;
        // A nested map: false (and the map emptied) for anything that is not a readable blob.
        bool Recall(unsigned long ulField, CMixedValueTypeMap& roMap) const;

    private:
        template <typename TWord, typename TNative>
        bool StoreWord(unsigned char ucType, unsigned long ulField, TNative tValue);
        template <typename TWord, typename TStored, typename TNative>
        bool RecallWord(unsigned char ucType, unsigned long ulField, TNative& rtValue) const;
    };
}

#endif
