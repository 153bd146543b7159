#ifndef NETWORKING_CNETWORKINGEXCEPTION_H
#define NETWORKING_CNETWORKINGEXCEPTION_H

#include <cstdint>
#include <string>
#include <vector>

namespace Networking
{
    // Base of every failure of the socket end point library. It records where it was raised and a
    // trail of context lines: every layer that passes it on appends its own line and rethrows the
    // same object.
    class CNetworkingException
    {
    public:
        CNetworkingException(std::string const& roSource, unsigned long ulLineNumber);
        // A copy keeps the origin and the class's own fields; its trail starts empty.
        CNetworkingException(CNetworkingException const& roRHS);
        virtual ~CNetworkingException();

        virtual std::string const& GetName() const = 0;
        virtual std::string const& GetDescription() const = 0;

        std::string const& GetSource() const { return m_strSource; }
        uint32_t GetLineNumber() const { return m_ulLineNumber; }
        std::vector<std::string> const& GetContextList() const { return m_oContextList; }

        void PushContext(std::string const& roContext);

    private:
        CNetworkingException& operator=(CNetworkingException const&) = delete;

        std::string m_strSource;
        uint32_t m_ulLineNumber;
        std::vector<std::string> m_oContextList;
    };
}

#endif
