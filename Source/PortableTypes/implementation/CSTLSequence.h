#ifndef PORTABLETYPES_CSTLSEQUENCE_H
#define PORTABLETYPES_CSTLSEQUENCE_H

#include <list>

#include "CPortableType.h"
#include "CPortableTypeException.h"
#include "CPrimitiveType.h"

namespace PortableTypes
{
    // A list: a 32-bit length (the sum of the elements' wire sizes), a 32-bit count, then the
    // elements in list order. Reading appends to the elements already held.
    template <template <typename...> class TSTLSequence, typename TElement>
    class CSTLSequence : public CPortableType, public TSTLSequence<TElement>
    {
    public:
        CSTLSequence() : m_ulSequenceLength(0UL), m_ulSequenceCount(0UL) {}
        CSTLSequence(CSTLSequence const& roRHS) = default;
        CSTLSequence& operator=(CSTLSequence const& roRHS) = default;
        ~CSTLSequence() override = default;

        unsigned long GetSize() const override
        {
            m_ulSequenceLength = 0UL;
            m_ulSequenceCount = static_cast<unsigned long>(this->size());
            for (TElement const& roElement : *this)
                m_ulSequenceLength += CPrimitiveType<CWord32, unsigned long>(roElement.GetSize());
            return m_ulSequenceLength.GetSize() + m_ulSequenceCount.GetSize() + m_ulSequenceLength.GetValue();
        }

        void UpdateChecksum(IChecksumCalculator& roCalculator) const override
        {
            try
            {
                GetSize();
                m_ulSequenceLength.UpdateChecksum(roCalculator);
                m_ulSequenceCount.UpdateChecksum(roCalculator);
                for (TElement const& roElement : *this)
                    roElement.UpdateChecksum(roCalculator);
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CSTLSequence<TSTLSequence, TElement>::UpdateChecksum");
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
                    m_ulSequenceLength.Serialise(eDirection, roStream);
                    m_ulSequenceCount.Serialise(eDirection, roStream);
                    for (TElement& roElement : *this)
                        roElement.Serialise(eDirection, roStream);
                    return;
                }

                try
                {
                    m_ulSequenceLength.Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    roException.PushContext("calling CSTLSequence<TSTLSequence, TElement>::m_ulSequenceLength.Serialise ( )");
                    throw;
                }
                GuardDeserialise(roStream, m_ulSequenceLength.GetValue());
                try
                {
                    m_ulSequenceCount.Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    roException.PushContext("calling CSTLSequence<TSTLSequence, TElement>::m_ulSequenceCount.Serialise ( )");
                    throw;
                }
                // Every element consumes bytes or fails in its own guard, so the count cannot make
                // the list outgrow the stream.
                unsigned long const ulCount = m_ulSequenceCount.GetValue();
                for (unsigned long ulIndex = 0; ulIndex < ulCount; ++ulIndex)
                {
                    TElement oElement;
                    oElement.Serialise(eDirection, roStream);
                    this->push_back(oElement);
                }
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CSTLSequence<TSTLSequence, TElement>::Serialise");
                throw;
            }
        }

    private:
        mutable CPrimitiveType<CWord32, unsigned long> m_ulSequenceLength;
        mutable CPrimitiveType<CWord32, unsigned long> m_ulSequenceCount;
    };
}

#endif
