#ifndef STORAGEUTILITIES_CRECORDREFERENCE_H
#define STORAGEUTILITIES_CRECORDREFERENCE_H

#include "C8BitActionParameter.h"
#include "CIndexedData.h"

namespace StorageUtilities
{
    // The common frame of the typed views over trigger events and triggered actions: a pointer to
    // the viewed record (not owned) and whether the record was of the view's kind when the view
    // was made. The kind lives in kind 0, field 1 as an unsigned 32-bit value; a kind's parameters
    // in fields (kind << 16) | field. Every accessor is false, touching nothing, on an invalid view.
    template <typename TRecord, unsigned long KIND>
    class CRecordReference
    {
    public:
        explicit CRecordReference(TRecord& roRecord) : m_poRecord(&roRecord), m_bValid(IsOfKind(roRecord)) {}

        bool IsValidReference() const { return m_bValid; }
        operator TRecord&() { return *m_poRecord; }
        operator TRecord const&() const { return *m_poRecord; }

        // A record whose kind cannot be read (its block is cut short, as in a damaged file or a
        // peer's malformed record) is of no kind: the view is invalid rather than thrown at.
        static bool IsOfKind(TRecord const& roRecord)
        {
            unsigned long ulKind = 0;
            try
            {
                return roRecord.Recall(1UL, ulKind) && ulKind == KIND;
            }
            catch (PortableTypes::CPortableTypeException const&)
            {
                return false;
            }
        }

    protected:
        static constexpr unsigned long Field(unsigned long ulField) { return (KIND << 16) | ulField; }

        template <typename TValue>
        bool SetField(unsigned long ulField, TValue tValue)
        {
            return m_bValid && m_poRecord->Store(Field(ulField), tValue);
        }
        template <typename TValue>
        bool GetField(unsigned long ulField, TValue& rtValue) const
        {
            return m_bValid && m_poRecord->Recall(Field(ulField), rtValue);
        }
        // A parameter travels as its whole 16-bit word.
        bool SetParameter(unsigned long ulField, C8BitActionParameter const& roParameter)
        {
            return SetField(ulField, roParameter.GetValue());
        }
        bool GetParameter(unsigned long ulField, C8BitActionParameter& roParameter) const
        {
            unsigned short usWord = 0;
            if (!GetField(ulField, usWord))
                return false;
            roParameter = usWord;
            return true;
        }

        TRecord* m_poRecord;
        bool m_bValid;
    };

    // A typed record: a record created with its kind stored, which is also a view of itself.
    // Copies view themselves, never their source.
    template <typename TRecord, typename TReference, unsigned long KIND>
    class CTypedRecord : public TRecord, public TReference
    {
    public:
        CTypedRecord() : TRecord(static_cast<typename TRecord::EKind>(KIND)), TReference(static_cast<TRecord&>(*this)) {}
        CTypedRecord(CTypedRecord const& roRHS) : TRecord(static_cast<TRecord const&>(roRHS)), TReference(static_cast<TRecord&>(*this)) {}
        // A copy of the viewed record when the view is valid, else of the record class's bad record.
        explicit CTypedRecord(TReference const& roReference)
            : TRecord(roReference.IsValidReference() ? static_cast<TRecord const&>(roReference) : TRecord::BadRecord()),
              TReference(static_cast<TRecord&>(*this))
        {
        }
        CTypedRecord& operator=(CTypedRecord const& roRHS)
        {
            TRecord::operator=(roRHS);
            static_cast<TReference&>(*this) = TReference(static_cast<TRecord&>(*this));
            return *this;
        }
        ~CTypedRecord() override = default;
    };
}

// Declares the typed record Name over Record with its view NameReference, and the view's
// constructor that takes over the typed record's own view (same record, same validity).
#define STORAGEUTILITIES_TYPED_RECORD(Name, Record, Kind)                                     \
    class Name : public CTypedRecord<Record, Name##Reference, Kind>                           \
    {                                                                                         \
    public:                                                                                   \
        using CTypedRecord::CTypedRecord;                                                     \
    };                                                                                        \
    inline Name##Reference::Name##Reference(Name& roRecord)                                   \
        : Name##Reference(static_cast<Name##Reference const&>(roRecord))                      \
    {                                                                                         \
    }

#endif
