#include "CEndPointModifier.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdarg>

#include "CNBadSocketException.h"
#include "CNCLibErrorException.h"
#include "CNetworkingLog.h"
#include "CSystemParameters.h"
#include "NErrorText.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CEndPointModifier");
    }

    CEndPointModifier::CEndPointModifier(int& riSocket, CMutex& roMutex) : m_riSocket(riSocket), m_roMutex(roMutex) {}

    CEndPointModifier::~CEndPointModifier() = default;

    int CEndPointModifier::SocketControl(int iCommand)
    {
        return WithContext("[CEndPointModifier::SocketControl]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CEndPointModifier::SocketControl] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            if (fcntl(m_riSocket, iCommand) != 0)
                throw CNCLibErrorException(g_strSource, __LINE__, "fcntl(fd,cmd)", errno);
            return 0;
        });
    }

    int CEndPointModifier::SocketControl(int iCommand, long lArgument)
    {
        return WithContext("[CEndPointModifier::SocketControl]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CEndPointModifier::SocketControl] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            if (fcntl(m_riSocket, iCommand, lArgument) != 0)
                throw CNCLibErrorException(g_strSource, __LINE__, "fcntl(fd,cmd,arg)", errno);
            return 0;
        });
    }

    int CEndPointModifier::SocketIOControl(int iRequest, ...)
    {
        va_list oArguments;
        va_start(oArguments, iRequest);
        void* pvArgument = va_arg(oArguments, void*);
        va_end(oArguments);
        return WithContext("[CEndPointModifier::SocketIOControl]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CEndPointModifier::SocketIOControl] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            if (ioctl(m_riSocket, static_cast<unsigned long>(iRequest), pvArgument) != 0)
                throw CNCLibErrorException(g_strSource, __LINE__, "ioctl(fd,req,...)", errno);
            return 0;
        });
    }

    int CEndPointModifier::SetSocketOption(int iLevel, int iOption, void const* pvValue, unsigned int uiLength)
    {
        return WithContext("[CEndPointModifier::SetSocketOption]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CEndPointModifier::SetSocketOption] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            if (setsockopt(m_riSocket, iLevel, iOption, pvValue, uiLength) != 0)
                throw CNCLibErrorException(g_strSource, __LINE__, "setsockopt", errno);
            return 0;
        });
    }

    int CEndPointModifier::GetSocketOption(int iLevel, int iOption, void* pvValue, unsigned int* puiLength) const
    {
        return WithContext("[CEndPointModifier::GetSocketOption]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CEndPointModifier::GetSocketOption] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            socklen_t uiLength = puiLength != nullptr ? *puiLength : 0;
            if (getsockopt(m_riSocket, iLevel, iOption, pvValue, &uiLength) != 0)
                throw CNCLibErrorException(g_strSource, __LINE__, "getsockopt", errno);
            if (puiLength != nullptr)
                *puiLength = uiLength;
            return 0;
        });
    }

    int CEndPointModifier::SetSystemParameter(int* piName, unsigned short usNameLength, void* pvValue, unsigned long ulLength)
    {
        if (CSystemParameters::Set(piName, usNameLength, pvValue, ulLength) != 0)
        {
            int const iError = errno;
            CNetworkingLog::LogCritical("[CEndPointModifier::SetSystemParameter] failed to set the system parameter; errno (%d - %s).",
                                        iError, ErrorText(iError).c_str());
            throw CNCLibErrorException(g_strSource, __LINE__, "sysctl (set)", iError);
        }
        return 0;
    }

    int CEndPointModifier::GetSystemParameter(int* piName, unsigned short usNameLength, void* pvValue, unsigned long& rulLength)
    {
        if (CSystemParameters::Get(piName, usNameLength, pvValue, rulLength) != 0)
        {
            int const iError = errno;
            CNetworkingLog::LogCritical("[CEndPointModifier::GetSystemParameter] failed to get the system parameter; errno (%d - %s).",
                                        iError, ErrorText(iError).c_str());
            throw CNCLibErrorException(g_strSource, __LINE__, "sysctl (get)", iError);
        }
        return 0;
    }
}
