#include "CIndexedData.h"

#include <sstream>

namespace StorageUtilities
{
    using PortableTypes::CData;
    using PortableTypes::CPointer;

    CIndexedData::CIndexedData() = default;

    CIndexedData::CIndexedData(CIndexedData const& roRHS) : TIndexedDataMap()
    {
        CopyEntries(roRHS);
    }

    CIndexedData& CIndexedData::operator=(CIndexedData const& roRHS)
    {
        if (this != &roRHS)
        {
            ClearData();
            CopyEntries(roRHS);
        }
        return *this;
    }

    CIndexedData::~CIndexedData()
    {
        ClearData();
    }

    void CIndexedData::CopyEntries(CIndexedData const& roRHS)
    {
        for (auto const& roEntry : roRHS)
        {
            CData* poCopy = roEntry.second.IsNull() ? nullptr : new CData(*roEntry.second);
            (*this)[roEntry.first] = CPointer<CData>(poCopy);
        }
    }

    void CIndexedData::SetData(unsigned long ulKey, CData const& roData)
    {
        CData* poCopy = new CData(roData);
        CPointer<CData>& roSlot = (*this)[TIndexedDataKey(ulKey)];
        delete roSlot.Get();
        roSlot = CPointer<CData>(poCopy);
    }

    CData const* CIndexedData::GetData(unsigned long ulKey) const
    {
        auto oFound = find(TIndexedDataKey(ulKey));
        return oFound == end() ? nullptr : oFound->second.Get();
    }

    bool CIndexedData::RemoveData(unsigned long ulKey)
    {
        auto oFound = find(TIndexedDataKey(ulKey));
        if (oFound == end())
            return false;
        delete oFound->second.Get();
        erase(oFound);
        return true;
    }

    void CIndexedData::ClearData()
    {
        for (auto& roEntry : *this)
        {
            delete roEntry.second.Get();
            roEntry.second.Set(nullptr);
        }
        clear();
    }

    bool CMixedValueTypeMap::SetValue(unsigned char ucType, unsigned long ulAttribute, PortableTypes::CPortableType& roValue)
    {
        if (ulAttribute > 0x00FFFFFFUL)
            return false;
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << roValue;
        std::string const oBytes = oStream.str();
        unsigned char* pucBytes = new unsigned char[oBytes.size()];
        std::copy(oBytes.begin(), oBytes.end(), pucBytes);
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(oBytes.size()), true);
        CData oData(oPointer);
        SetData(MakeKey(ucType, ulAttribute), oData);
        return true;
    }

    bool CMixedValueTypeMap::GetValue(unsigned char ucType, unsigned long ulAttribute, PortableTypes::CPortableType& roValue) const
    {
        CData const* poData = GetData(MakeKey(ucType, ulAttribute));
        if (poData == nullptr)
            return false;
        std::string const oBytes(reinterpret_cast<char const*>(poData->GetData()), poData->GetNumberOfBytes());
        std::istringstream oStream(oBytes, std::ios::in | std::ios::binary);
        try
        {
            oStream >> roValue;
        }
        catch (PortableTypes::CPortableTypeException&)
        {
            return false;
        }
        // The block must hold exactly one value of the type.
        return oStream.peek() == std::char_traits<char>::eof();
    }

    bool CMixedValueTypeMap::SetBool(unsigned long ulAttribute, bool bValue)
    {
        PortableTypes::CPrimitiveType<PortableTypes::CWord8, bool> oValue(bValue);
        return SetValue(EVALUE_BOOL, ulAttribute, oValue);
    }

    bool CMixedValueTypeMap::GetBool(unsigned long ulAttribute, bool& rbValue) const
    {
        PortableTypes::CPrimitiveType<PortableTypes::CWord8, bool> oValue;
        if (!GetValue(EVALUE_BOOL, ulAttribute, oValue))
            return false;
        rbValue = oValue.GetValue();
        return true;
    }

    bool CMixedValueTypeMap::SetUnsignedLong(unsigned long ulAttribute, unsigned long ulValue)
    {
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> oValue(ulValue);
        return SetValue(EVALUE_UNSIGNED_LONG, ulAttribute, oValue);
    }

    bool CMixedValueTypeMap::GetUnsignedLong(unsigned long ulAttribute, unsigned long& rulValue) const
    {
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> oValue;
        if (!GetValue(EVALUE_UNSIGNED_LONG, ulAttribute, oValue))
            return false;
        rulValue = oValue.GetValue();
        return true;
    }

    bool CMixedValueTypeMap::SetString(unsigned long ulAttribute, std::string const& roValue)
    {
        PortableTypes::CString oValue(roValue);
        return SetValue(EVALUE_STRING, ulAttribute, oValue);
    }

    bool CMixedValueTypeMap::GetString(unsigned long ulAttribute, std::string& roValue) const
    {
        PortableTypes::CString oValue;
        if (!GetValue(EVALUE_STRING, ulAttribute, oValue))
            return false;
        roValue = oValue;
        return true;
    }
}
