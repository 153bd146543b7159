#ifndef PORTABLETYPES_CAGGREGATE_H
#define PORTABLETYPES_CAGGREGATE_H

#include <vector>

#include "CPortableType.h"
#include "CPrimitiveType.h"

namespace PortableTypes
{
    // A record: a 32-bit length (the sum of the members' wire sizes), then the registered members in
    // registration order. A record class registers each member in each of its constructors, in wire
    // order; the member list is never copied, since it refers to the members of one object.
    class CAggregate : public CPortableType
    {
    public:
        CAggregate();
        // A copy starts with an empty member list: the record's own copy constructor registers its
        // copied members again.
        CAggregate(CAggregate const& roRHS);
        // Copies nothing: the record's assignment copies the member values.
        CAggregate& operator=(CAggregate const& roRHS);
        ~CAggregate() override;

        void RegisterAttribute(CPortableType& roAttribute);

        unsigned long GetSize() const override;
        void UpdateChecksum(IChecksumCalculator& roCalculator) const override;
        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override;

    private:
        mutable CPrimitiveType<CWord32, unsigned long> m_ulAggregateLength;
        std::vector<CPortableType*> m_oAttributes;
    };
}

#endif
