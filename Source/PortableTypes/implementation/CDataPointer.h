#ifndef PORTABLETYPES_CDATAPOINTER_H
#define PORTABLETYPES_CDATAPOINTER_H

namespace PortableTypes
{
    class CData;

    // Hands a caller's buffer to a CData without copying. It owns the memory until a CData takes it
    // over; whatever it still holds is freed by its destructor (array delete when the array flag is
    // set, plain delete otherwise). Callers wrap memory from array new and pass true.
    class CDataPointer
    {
    public:
        CDataPointer(void* const pucData, unsigned long const ulNumberOfBytes, bool bArray);
        virtual ~CDataPointer();

        void* GetData() const { return m_pucData; }
        unsigned long GetNumberOfBytes() const { return m_ulNumberOfBytes; }
        bool IsArray() const { return m_bArray; }

    private:
        friend class CData;
        CDataPointer(CDataPointer const&) = delete;
        CDataPointer& operator=(CDataPointer const&) = delete;

        void Free();

        // Mutable: a CData empties the wrapper it takes the buffer from, also through a const reference.
        mutable unsigned char* m_pucData;
        mutable unsigned long m_ulNumberOfBytes;
        mutable bool m_bArray;
    };
}

#endif
