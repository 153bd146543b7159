#include "CIndexedData.h"

#include <cstring>
#include <memory>

namespace StorageUtilities
{
    using PortableTypes::CData;
    using PortableTypes::CPointer;
    using PortableTypes::CPortableTypeException;

    CIndexedData::CIndexedData() = default;

    CIndexedData::CIndexedData(CIndexedData const& roRHS) : TIndexedDataMap()
    {
        try
        {
            ImportCopyOf(roRHS);
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("[CIndexedData::CIndexedData]");
            throw;
        }
    }

    CIndexedData::CIndexedData(char const* pcBlob, unsigned long ulLength) : TIndexedDataMap()
    {
        try
        {
            ImportData(pcBlob, ulLength);
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("[CIndexedData::CIndexedData]");
            throw;
        }
    }

    CIndexedData& CIndexedData::operator=(CIndexedData const& roRHS)
    {
        if (this != &roRHS)
            ImportCopyOf(roRHS);
        return *this;
    }

    void CIndexedData::ImportCopyOf(CIndexedData const& roSource)
    {
        unsigned long ulLength = 0;
        std::unique_ptr<char[]> const spcBlob(roSource.GetOpaqueData(ulLength));
        ImportData(spcBlob.get(), ulLength);
    }

    CIndexedData::~CIndexedData()
    {
        FreeBlocks();
    }

    void CIndexedData::FreeBlocks()
    {
        while (!empty())
        {
            auto itFirst = begin();
            delete itFirst->second.Get();
            erase(itFirst);
        }
    }

    bool CIndexedData::SetData(unsigned long ulKey, char* pcBytes, unsigned long ulLength)
    {
        if (pcBytes == nullptr)
            return false;
        CData* poBlock = nullptr;
        try
        {
            PortableTypes::CDataPointer oPointer(pcBytes, ulLength, true);
            poBlock = new CData(oPointer);
        }
        catch (std::bad_alloc const&)
        {
            // The wrapper has freed the array already when the block could not take it over.
            return false;
        }
        TIndexedDataKey const oKey(ulKey);
        auto itFound = lower_bound(oKey);
        if (itFound != end() && !(oKey < itFound->first))
        {
            delete itFound->second.Get();
            itFound->second = CPointer<CData>(poBlock);
            return true;
        }
        try
        {
            insert(itFound, std::make_pair(oKey, CPointer<CData>(poBlock)));
        }
        catch (std::bad_alloc const&)
        {
            delete poBlock;
            return false;
        }
        return true;
    }

    char* CIndexedData::GetData(unsigned long ulKey, unsigned long& rulLength) const
    {
        auto itFound = find(TIndexedDataKey(ulKey));
        if (itFound == end() || itFound->second.IsNull())
        {
            rulLength = 0;
            return nullptr;
        }
        rulLength = itFound->second->GetNumberOfBytes();
        return reinterpret_cast<char*>(itFound->second->GetData());
    }

    void CIndexedData::Clear()
    {
        FreeBlocks();
    }

    char* CIndexedData::GetOpaqueData(unsigned long& rulLength) const
    {
        char* pcBlob = nullptr;
        try
        {
            unsigned long const ulTotal = GetSize();
            pcBlob = new char[ulTotal];
            // Writing changes nothing but the table's own length and count words.
            std::string const oBytes = Encode(const_cast<CIndexedData&>(*this));
            std::memcpy(pcBlob, oBytes.data(), ulTotal);
            rulLength = ulTotal;
            return pcBlob;
        }
        catch (CPortableTypeException& roException)
        {
            delete[] pcBlob;
            roException.PushContext("[CIndexedData::GetOpaqueData]");
            throw;
        }
        catch (...)
        {
            delete[] pcBlob;
            throw;
        }
    }

    void CIndexedData::ImportData(char const* pcBlob, unsigned long ulLength)
    {
        Clear();
        if (pcBlob == nullptr || ulLength == 0)
            return;
        try
        {
            Decode(pcBlob, ulLength, *this);
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("[CIndexedData::ImportData]");
            Clear();
            throw;
        }
        catch (...)
        {
            Clear();
            throw;
        }
    }

    std::string CIndexedData::Encode(PortableTypes::CPortableType& roValue)
    {
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << roValue;
        return oStream.str();
    }

    void CIndexedData::Decode(char const* pcBytes, unsigned long ulLength, PortableTypes::CPortableType& roValue)
    {
        std::istringstream oStream(std::string(pcBytes, ulLength), std::ios::in | std::ios::binary);
        oStream >> roValue;
    }

    // -------------------------------------------------------------------------------------------
    // Typed values

    namespace
    {
        typedef PortableTypes::CWord8 W8;
        typedef PortableTypes::CWord16 W16;
        typedef PortableTypes::CWord32 W32;
        typedef PortableTypes::CWord64 W64;
    }

    template <typename TWord, typename TNative>
    bool CMixedValueTypeMap::StoreWord(unsigned char ucType, unsigned long ulField, TNative tValue)
    {
        if (ulField > g_ulMaximumField)
            return false;
        return SetPrimitive(MakeKey(ucType, ulField), PortableTypes::CPrimitiveType<TWord, TNative>(tValue));
    }

    template <typename TWord, typename TStored, typename TNative>
    bool CMixedValueTypeMap::RecallWord(unsigned char ucType, unsigned long ulField, TNative& rtValue) const
    {
        if (ulField > g_ulMaximumField)
            return false;
        PortableTypes::CPrimitiveType<TWord, TStored> oValue;
        if (!GetPrimitive(MakeKey(ucType, ulField), oValue))
            return false;
        rtValue = static_cast<TNative>(oValue.GetValue());
        return true;
    }

    bool CMixedValueTypeMap::Store(unsigned long ulField, bool bValue) { return StoreWord<W8, bool>(EVALUE_BOOL, ulField, bValue); }
    bool CMixedValueTypeMap::Store(unsigned long ulField, char cValue) { return StoreWord<W8, char>(EVALUE_CHAR, ulField, cValue); }
    bool CMixedValueTypeMap::Store(unsigned long ulField, signed char cValue)
    {
        return StoreWord<W8, signed char>(EVALUE_SIGNED_CHAR, ulField, cValue);
    }
    bool CMixedValueTypeMap::Store(unsigned long ulField, unsigned char ucValue)
    {
        return StoreWord<W8, unsigned char>(EVALUE_UNSIGNED_CHAR, ulField, ucValue);
    }
    bool CMixedValueTypeMap::Store(unsigned long ulField, short sValue) { return StoreWord<W16, short>(EVALUE_SHORT, ulField, sValue); }
    bool CMixedValueTypeMap::Store(unsigned long ulField, unsigned short usValue)
    {
        return StoreWord<W16, unsigned short>(EVALUE_UNSIGNED_SHORT, ulField, usValue);
    }
    bool CMixedValueTypeMap::Store(unsigned long ulField, int iValue) { return StoreWord<W32, long>(EVALUE_INT, ulField, iValue); }
    bool CMixedValueTypeMap::Store(unsigned long ulField, unsigned int uiValue)
    {
        return StoreWord<W32, unsigned long>(EVALUE_UNSIGNED_INT, ulField, uiValue);
    }
    bool CMixedValueTypeMap::Store(unsigned long ulField, long lValue) { return StoreWord<W32, long>(EVALUE_LONG, ulField, lValue); }
    bool CMixedValueTypeMap::Store(unsigned long ulField, unsigned long ulValue)
    {
        return StoreWord<W32, unsigned long>(EVALUE_UNSIGNED_LONG, ulField, ulValue);
    }
    bool CMixedValueTypeMap::Store(unsigned long ulField, float fValue) { return StoreWord<W32, float>(EVALUE_FLOAT, ulField, fValue); }
    bool CMixedValueTypeMap::Store(unsigned long ulField, double dValue) { return StoreWord<W64, double>(EVALUE_DOUBLE, ulField, dValue); }

    bool CMixedValueTypeMap::Store(unsigned long ulField, std::string const& roValue)
    {
        if (ulField > g_ulMaximumField)
            return false;
        return SetPrimitive(MakeKey(EVALUE_STRING, ulField), PortableTypes::CString(roValue));
    }

    bool CMixedValueTypeMap::Store(unsigned long ulField, void const* pvBytes, unsigned long ulLength)
    {
        if (ulField > g_ulMaximumField || pvBytes == nullptr || ulLength == 0)
            return false;
        char* pcCopy = new char[ulLength];
        std::memcpy(pcCopy, pvBytes, ulLength);
        return SetData(MakeKey(EVALUE_DATA, ulField), pcCopy, ulLength);
    }

    bool CMixedValueTypeMap::Store(unsigned long ulField, CMixedValueTypeMap& roMap)
    {
        if (ulField > g_ulMaximumField)
            return false;
        unsigned long ulLength = 0;
        char* pcBlob = roMap.GetOpaqueData(ulLength);
        if (pcBlob == nullptr || ulLength == 0)
        {
            delete[] pcBlob;
            return false;
        }
        return SetData(MakeKey(EVALUE_MAP, ulField), pcBlob, ulLength);
    }

    bool CMixedValueTypeMap::Recall(unsigned long ulField, bool& rbValue) const { return RecallWord<W8, bool>(EVALUE_BOOL, ulField, rbValue); }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, char& rcValue) const { return RecallWord<W8, char>(EVALUE_CHAR, ulField, rcValue); }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, signed char& rcValue) const
    {
        return RecallWord<W8, signed char>(EVALUE_SIGNED_CHAR, ulField, rcValue);
    }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, unsigned char& rucValue) const
    {
        return RecallWord<W8, unsigned char>(EVALUE_UNSIGNED_CHAR, ulField, rucValue);
    }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, short& rsValue) const { return RecallWord<W16, short>(EVALUE_SHORT, ulField, rsValue); }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, unsigned short& rusValue) const
    {
        return RecallWord<W16, unsigned short>(EVALUE_UNSIGNED_SHORT, ulField, rusValue);
    }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, int& riValue) const { return RecallWord<W32, long>(EVALUE_INT, ulField, riValue); }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, unsigned int& ruiValue) const
    {
        return RecallWord<W32, unsigned long>(EVALUE_UNSIGNED_INT, ulField, ruiValue);
    }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, long& rlValue) const { return RecallWord<W32, long>(EVALUE_LONG, ulField, rlValue); }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, unsigned long& rulValue) const
    {
        return RecallWord<W32, unsigned long>(EVALUE_UNSIGNED_LONG, ulField, rulValue);
    }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, float& rfValue) const { return RecallWord<W32, float>(EVALUE_FLOAT, ulField, rfValue); }
    bool CMixedValueTypeMap::Recall(unsigned long ulField, double& rdValue) const { return RecallWord<W64, double>(EVALUE_DOUBLE, ulField, rdValue); }

    bool CMixedValueTypeMap::Recall(unsigned long ulField, std::string& roValue) const
    {
        if (ulField > g_ulMaximumField)
            return false;
        PortableTypes::CString oValue;
        if (!GetPrimitive(MakeKey(EVALUE_STRING, ulField), oValue))
            return false;
        roValue = oValue;
        return true;
    }

    bool CMixedValueTypeMap::Recall(unsigned long ulField, void** ppvBytes, unsigned long& rulLength) const
    {
        if (ulField > g_ulMaximumField)
            return false;
        unsigned long ulLength = 0;
        char const* pcBytes = GetData(MakeKey(EVALUE_DATA, ulField), ulLength);
        if (pcBytes == nullptr)
        {
            *ppvBytes = nullptr;
            rulLength = 0;
            return true;
        }
        if (ulLength == 0)
            return false;
        char* pcCopy = new char[ulLength];
        std::memcpy(pcCopy, pcBytes, ulLength);
        *ppvBytes = pcCopy;
        rulLength = ulLength;
        return true;
    }

    bool CMixedValueTypeMap::Recall(unsigned long ulField, CMixedValueTypeMap& roMap) const
    {
        if (ulField > g_ulMaximumField)
            return false;
        unsigned long ulLength = 0;
        char const* pcBytes = GetData(MakeKey(EVALUE_MAP, ulField), ulLength);
        if (pcBytes == nullptr || ulLength == 0)
            return false;
        try
        {
            roMap.ImportData(pcBytes, ulLength);
        }
        catch (...)
        {
            return false;
        }
        return true;
    }
}
