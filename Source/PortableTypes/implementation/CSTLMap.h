#ifndef PORTABLETYPES_CSTLMAP_H
#define PORTABLETYPES_CSTLMAP_H

#include <map>
#include <utility>

#include "CPointer.h"
#include "CPortableType.h"
#include "CPortableTypeException.h"
#include "CPrimitiveType.h"

namespace PortableTypes
{
    // A keyed table: a 32-bit length (the sum of the keys' and values' wire sizes), a 32-bit count,
    // then key and value of each entry in ascending key order. Reading adds to the entries already
    // held; an entry whose key is already present is dropped, and what its value's read created with
    // it, so the entry first present keeps its value.
    template <template <typename...> class TSTLMap, typename TFirst, typename TSecond>
    class CSTLMap : public CPortableType, public TSTLMap<TFirst, TSecond>
    {
    public:
        CSTLMap() : m_ulMapLength(0UL), m_ulMapCount(0UL) {}
        CSTLMap(CSTLMap const& roRHS) = default;
        CSTLMap& operator=(CSTLMap const& roRHS) = default;
        ~CSTLMap() override = default;

        unsigned long GetSize() const override
        {
            m_ulMapLength = 0UL;
            m_ulMapCount = static_cast<unsigned long>(this->size());
            for (auto const& roEntry : *this)
            {
                m_ulMapLength += CPrimitiveType<CWord32, unsigned long>(roEntry.first.GetSize());
                m_ulMapLength += CPrimitiveType<CWord32, unsigned long>(roEntry.second.GetSize());
            }
            return m_ulMapLength.GetSize() + m_ulMapCount.GetSize() + m_ulMapLength.GetValue();
        }

        void UpdateChecksum(IChecksumCalculator& roCalculator) const override
        {
            try
            {
                GetSize();
                m_ulMapLength.UpdateChecksum(roCalculator);
                m_ulMapCount.UpdateChecksum(roCalculator);
                for (auto const& roEntry : *this)
                {
                    roEntry.first.UpdateChecksum(roCalculator);
                    roEntry.second.UpdateChecksum(roCalculator);
                }
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CSTLMap<TSTLMap, TFirst, TSecond>::UpdateChecksum");
                throw;
            }
        }

        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override
        {
            try
            {
                if (eDirection == EDIRECTION_SERIALISE)
                {
                    GetSize();
                    GuardSerialise(roStream);
                    m_ulMapLength.Serialise(eDirection, roStream);
                    m_ulMapCount.Serialise(eDirection, roStream);
                    for (auto& roEntry : *this)
                    {
                        // Keys are written through a copy: the map's own keys are constant.
                        TFirst oKey(roEntry.first);
                        oKey.Serialise(eDirection, roStream);
                        roEntry.second.Serialise(eDirection, roStream);
                    }
                    return;
                }

                try
                {
                    m_ulMapLength.Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    roException.PushContext("calling CSTLMap<TSTLMap, TFirst, TSecond>::m_ulMapLength.Serialise ( )");
                    throw;
                }
                GuardDeserialise(roStream, m_ulMapLength.GetValue());
                try
                {
                    m_ulMapCount.Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    roException.PushContext("calling CSTLMap<TSTLMap, TFirst, TSecond>::m_ulMapCount.Serialise ( )");
                    throw;
                }
                unsigned long const ulCount = m_ulMapCount.GetValue();
                for (unsigned long ulIndex = 0; ulIndex < ulCount; ++ulIndex)
                {
                    TFirst oKey;
                    TSecond oValue;
                    oKey.Serialise(eDirection, roStream);
                    oValue.Serialise(eDirection, roStream);
                    if (!this->insert(std::make_pair(oKey, oValue)).second)
                        DiscardReadValue(oValue);
                }
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CSTLMap<TSTLMap, TFirst, TSecond>::Serialise");
                throw;
            }
        }

    private:
        mutable CPrimitiveType<CWord32, unsigned long> m_ulMapLength;
        mutable CPrimitiveType<CWord32, unsigned long> m_ulMapCount;
    };
}

#endif
