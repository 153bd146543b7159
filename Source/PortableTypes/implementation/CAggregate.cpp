#include "CAggregate.h"

#include "CPortableTypeException.h"

namespace PortableTypes
{
    CAggregate::CAggregate() : m_ulAggregateLength(0UL), m_oAttributes() {}

    CAggregate::CAggregate(CAggregate const&) : CPortableType(), m_ulAggregateLength(0UL), m_oAttributes() {}

    CAggregate& CAggregate::operator=(CAggregate const&)
    {
        return *this;
    }

    CAggregate::~CAggregate() = default;

    void CAggregate::RegisterAttribute(CPortableType& roAttribute)
    {
        m_oAttributes.push_back(&roAttribute);
    }

    unsigned long CAggregate::GetSize() const
    {
        m_ulAggregateLength = 0UL;
        for (CPortableType const* poAttribute : m_oAttributes)
            if (poAttribute != nullptr)
                m_ulAggregateLength += CPrimitiveType<CWord32, unsigned long>(poAttribute->GetSize());
        return m_ulAggregateLength.GetSize() + m_ulAggregateLength.GetValue();
    }

    void CAggregate::UpdateChecksum(IChecksumCalculator& roCalculator) const
    {
        try
        {
            GetSize();
            m_ulAggregateLength.UpdateChecksum(roCalculator);
            for (CPortableType const* poAttribute : m_oAttributes)
                if (poAttribute != nullptr)
                    poAttribute->UpdateChecksum(roCalculator);
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CAggregate::UpdateChecksum");
            throw;
        }
    }

    void CAggregate::Serialise(EDirection eDirection, std::basic_ios<char>& roStream)
    {
        try
        {
            if (eDirection == EDIRECTION_SERIALISE)
            {
                GetSize();
                GuardSerialise(roStream);
                m_ulAggregateLength.Serialise(eDirection, roStream);
            }
            else
            {
                try
                {
                    m_ulAggregateLength.Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    roException.PushContext("calling CAggregate::m_ulAggregateLength.Serialise ( )");
                    throw;
                }
                GuardDeserialise(roStream, m_ulAggregateLength.GetValue());
            }
            for (CPortableType* poAttribute : m_oAttributes)
                if (poAttribute != nullptr)
                    poAttribute->Serialise(eDirection, roStream);
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CAggregate::Serialise");
            throw;
        }
    }
}
