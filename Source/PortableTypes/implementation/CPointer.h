#ifndef PORTABLETYPES_CPOINTER_H
#define PORTABLETYPES_CPOINTER_H

#include "CPortableType.h"
#include "CPortableTypeException.h"
#include "CPrimitiveType.h"

namespace PortableTypes
{
    // An optional value: one flag byte (1 when absent, 0 when present), then the value's own encoding
    // when it is present. The CPointer never owns what it refers to; copying it copies the pointer.
    // Reading a present value creates it with new; whoever owns the enclosing structure frees it.
    template <typename TReferenced>
    class CPointer : public CPortableType
    {
    public:
        CPointer() : m_bNullPointer(true), m_poReferenced(nullptr) {}
        CPointer(TReferenced* poReferenced) : m_bNullPointer(poReferenced == nullptr), m_poReferenced(poReferenced) {}
        CPointer(CPointer const& roRHS) = default;
        CPointer& operator=(CPointer const& roRHS) = default;
        ~CPointer() override = default;

        TReferenced* Get() const { return m_poReferenced; }
        void Set(TReferenced* poReferenced) { m_poReferenced = poReferenced; }
        TReferenced* operator->() const { return m_poReferenced; }
        TReferenced& operator*() const { return *m_poReferenced; }
        bool IsNull() const { return m_poReferenced == nullptr; }

        unsigned long GetSize() const override
        {
            UpdateFlag();
            unsigned long ulSize = m_bNullPointer.GetSize();
            if (m_poReferenced != nullptr)
                ulSize += m_poReferenced->GetSize();
            return ulSize;
        }

        void UpdateChecksum(IChecksumCalculator& roCalculator) const override
        {
            try
            {
                UpdateFlag();
                m_bNullPointer.UpdateChecksum(roCalculator);
                if (m_poReferenced != nullptr)
                    m_poReferenced->UpdateChecksum(roCalculator);
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CPointer<TReferenced>::UpdateChecksum");
                throw;
            }
        }

        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override
        {
            try
            {
                if (eDirection == EDIRECTION_SERIALISE)
                {
                    GuardSerialise(roStream);
                    UpdateFlag();
                    m_bNullPointer.Serialise(eDirection, roStream);
                    if (m_poReferenced != nullptr)
                        m_poReferenced->Serialise(eDirection, roStream);
                    return;
                }

                try
                {
                    m_bNullPointer.Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    roException.PushContext("calling CPointer<TReferenced>::m_bNullPointer.Serialise ( )");
                    throw;
                }
                if (m_bNullPointer.GetValue())
                {
                    m_poReferenced = nullptr;
                    return;
                }
                // The object referred to before belongs to whoever created it and is left alone. The
                // new one is freed again when its own read fails, so a failed read leaks nothing and
                // the reference stays as it was.
                TReferenced* poCreated = new TReferenced();
                try
                {
                    poCreated->Serialise(eDirection, roStream);
                }
                catch (CPortableTypeException& roException)
                {
                    delete poCreated;
                    roException.PushContext("calling CPointer<TReferenced>::m_poReferenced->Serialise ( )");
                    throw;
                }
                catch (...)
                {
                    delete poCreated;
                    throw;
                }
                m_poReferenced = poCreated;
            }
            catch (CPortableTypeException& roException)
            {
                roException.PushContext("CPointer<TReferenced>::Serialise");
                throw;
            }
        }

    private:
        void UpdateFlag() const { m_bNullPointer = (m_poReferenced == nullptr); }

        mutable CPrimitiveType<CWord8, bool> m_bNullPointer;
        TReferenced* m_poReferenced;
    };

    // Frees what reading created inside a value that a container then drops. Plain values own
    // nothing of that kind; an optional value owns the object its read created.
    template <typename TValue>
    inline void DiscardReadValue(TValue&)
    {
    }

    template <typename TReferenced>
    inline void DiscardReadValue(CPointer<TReferenced>& roValue)
    {
        delete roValue.Get();
        roValue.Set(nullptr);
    }
}

#endif
