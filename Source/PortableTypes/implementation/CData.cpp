#include "CData.h"

#include <cstring>

#include "CPTNullPointerException.h"
#include "CPTStreamReadException.h"

namespace PortableTypes
{
    namespace
    {
        std::string const g_strSource("Source/PortableTypes/implementation/CData");
    }

    CDataPointer::CDataPointer(void* const pucData, unsigned long const ulNumberOfBytes, bool bArray)
        : m_pucData(static_cast<unsigned char*>(pucData)), m_ulNumberOfBytes(ulNumberOfBytes), m_bArray(bArray)
    {
        if (ulNumberOfBytes != 0 && pucData == nullptr)
        {
            // Thrown and caught here so that the context joins the thrown object itself.
            try
            {
                throw CPTNullPointerException(g_strSource, __LINE__);
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CDataPointer::CDataPointer (void * const pucData, unsigned long const ulNumberOfBytes)");
                throw;
            }
        }
    }

    CDataPointer::~CDataPointer()
    {
        Free();
    }

    void CDataPointer::Free()
    {
        if (m_bArray)
            delete[] m_pucData;
        else
            delete m_pucData;
        m_pucData = nullptr;
        m_ulNumberOfBytes = 0;
    }

    CData::CData() : m_pucData(nullptr), m_ulDataSize(0UL), m_bArray(true) {}

    CData::CData(CData const& roRHS) : CPortableType(), m_pucData(nullptr), m_ulDataSize(0UL), m_bArray(true)
    {
        CopyFrom(roRHS, "CData::CData ( CData const & roRHS )");
    }

    CData::CData(CDataPointer& roPointer)
        : m_pucData(roPointer.m_pucData), m_ulDataSize(roPointer.m_ulNumberOfBytes), m_bArray(roPointer.m_bArray)
    {
        roPointer.m_pucData = nullptr;
        roPointer.m_ulNumberOfBytes = 0;
    }

    CData::~CData()
    {
        Free();
    }

    CData& CData::operator=(CData const& roRHS)
    {
        if (this != &roRHS)
        {
            Free();
            CopyFrom(roRHS, "CData & CData::operator= ( CData const & roRHS )");
        }
        return *this;
    }

    CData& CData::operator=(CDataPointer const& roPointer)
    {
        Free();
        m_pucData = roPointer.m_pucData;
        m_ulDataSize = roPointer.m_ulNumberOfBytes;
        m_bArray = roPointer.m_bArray;
        roPointer.m_pucData = nullptr;
        roPointer.m_ulNumberOfBytes = 0;
        return *this;
    }

    void CData::CopyFrom(CData const& roRHS, char const* pszContext)
    {
        unsigned long const ulSize = roRHS.GetNumberOfBytes();
        if (ulSize != 0 && roRHS.m_pucData == nullptr)
        {
            Free();
            try
            {
                throw CPTNullPointerException(g_strSource, __LINE__);
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext(pszContext);
                throw;
            }
        }
        if (ulSize != 0)
        {
            m_pucData = new unsigned char[ulSize];
            std::memcpy(m_pucData, roRHS.m_pucData, ulSize);
        }
        m_ulDataSize = ulSize;
        m_bArray = true;
    }

    void CData::Free()
    {
        if (m_bArray)
            delete[] m_pucData;
        else
            delete m_pucData;
        m_pucData = nullptr;
        m_ulDataSize = 0UL;
        m_bArray = true;
    }

    unsigned char* CData::ReleaseData()
    {
        unsigned char* pucData = m_pucData;
        m_pucData = nullptr;
        m_ulDataSize = 0UL;
        return pucData;
    }

    unsigned long CData::GetSize() const
    {
        return m_ulDataSize.GetSize() + m_ulDataSize.GetValue();
    }

    void CData::UpdateChecksum(IChecksumCalculator& roCalculator) const
    {
        try
        {
            m_ulDataSize.UpdateChecksum(roCalculator);
            if (m_ulDataSize.GetValue() > 0)
                roCalculator.AddBytes(m_pucData, m_ulDataSize.GetValue());
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CData::UpdateChecksum");
            throw;
        }
    }

    void CData::Serialise(EDirection eDirection, std::basic_ios<char>& roStream)
    {
        try
        {
            if (eDirection == EDIRECTION_SERIALISE)
            {
                std::ostream& roOutput = GuardSerialise(roStream);
                m_ulDataSize.Serialise(eDirection, roStream);
                if (m_ulDataSize.GetValue() > 0)
                    roOutput.write(reinterpret_cast<char const*>(m_pucData),
                                   static_cast<std::streamsize>(m_ulDataSize.GetValue()));
                return;
            }

            Free();
            try
            {
                m_ulDataSize.Serialise(eDirection, roStream);
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("calling CData::m_ulDataSize.Serialise ( )");
                throw;
            }
            unsigned long const ulSize = m_ulDataSize.GetValue();
            // The guard bounds the allocation by the bytes that are really there. A block whose bytes
            // are missing is left empty: a size without a buffer would later be written from nowhere.
            std::istream* poInput = nullptr;
            try
            {
                poInput = &GuardDeserialise(roStream, ulSize);
            }
            catch (CPortableTypeException&)
            {
                m_ulDataSize = 0UL;
                throw;
            }
            std::istream& roInput = *poInput;
            if (ulSize > 0)
            {
                // Zeroed, so that a short read leaves no undefined bytes behind.
                m_pucData = new unsigned char[ulSize]();
                m_bArray = true;
                roInput.read(reinterpret_cast<char*>(m_pucData), static_cast<std::streamsize>(ulSize));
                unsigned long const ulRead = static_cast<unsigned long>(roInput.gcount());
                if (ulRead < ulSize)
                    throw CPTStreamReadException(g_strSource, __LINE__, ulSize, ulRead, roInput.rdstate());
            }
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CData::Serialise");
            throw;
        }
    }
}
