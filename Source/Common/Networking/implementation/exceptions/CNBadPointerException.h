#ifndef NETWORKING_CNBADPOINTEREXCEPTION_H
#define NETWORKING_CNBADPOINTEREXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNBadPointerException : public CNetworkingException
    {
    public:
        CNBadPointerException(std::string const& roSource, unsigned long ulLineNumber, void const* apvPointer);
        CNBadPointerException(CNBadPointerException const& roRHS);
        ~CNBadPointerException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        void const* GetPointer() const { return m_pvPointer; }

    private:
        CNBadPointerException& operator=(CNBadPointerException const&) = delete;

        void const* m_pvPointer;
        std::string m_strDescription;
    };
}

#endif
