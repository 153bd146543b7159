#ifndef PORTABLETYPES_CPORTABLETYPEEXCEPTION_H
#define PORTABLETYPES_CPORTABLETYPEEXCEPTION_H

#include <cstdint>
#include <string>
#include <vector>

namespace PortableTypes
{
    // Base of every failure of the serialisation layer. It records where it was raised and a trail of
    // context lines: every layer that passes it on appends one line and rethrows the same object.
    class CPortableTypeException
    {
    public:
        CPortableTypeException(std::string const& roSource, unsigned long ulLineNumber);
        // A copy keeps the origin and the class's own fields; its trail starts empty.
        CPortableTypeException(CPortableTypeException const& roRHS);
        virtual ~CPortableTypeException();

        virtual std::string const& GetName() const = 0;
        virtual std::string const& GetDescription() const = 0;

        std::string const& GetSource() const { return m_strSource; }
        uint32_t GetLineNumber() const { return m_ulLineNumber; }
        std::vector<std::string> const& GetContextList() const { return m_oContextList; }

        void PushContext(std::string const& roContext);

    private:
        CPortableTypeException& operator=(CPortableTypeException const&) = delete;

        std::string m_strSource;
        uint32_t m_ulLineNumber;
        std::vector<std::string> m_oContextList;
    };
}

#endif
