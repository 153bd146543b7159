#include "CMulticastStreamLog.h"

#include <cstdarg>
#include <sstream>

#include "ILog.h"
#include "NExceptionUtilities.h"

namespace MulticastStream
{
    Logging::ILog* CMulticastStreamLog::m_poLog = nullptr;
    CRWMutex CMulticastStreamLog::m_oLogMutex;

    void CMulticastStreamLog::Register(Logging::ILog& roLog)
    {
        m_oLogMutex.WriteLock();
        m_poLog = &roLog;
        m_poLog->LogInformation("[CMulticastStreamLog::Register]");
        m_oLogMutex.Unlock();
    }

    void CMulticastStreamLog::Deregister()
    {
        m_oLogMutex.WriteLock();
        if (m_poLog != nullptr)
        {
            m_poLog->LogInformation("[CMulticastStreamLog::Deregister]");
            m_poLog = nullptr;
        }
        m_oLogMutex.Unlock();
    }

#define MULTICASTSTREAM_LOG_FORWARD(Level)                                                                             \
    void CMulticastStreamLog::Log##Level(char const* pszFormat, ...)                                                   \
    {                                                                                                                  \
        m_oLogMutex.ReadLock();                                                                                        \
        if (m_poLog != nullptr)                                                                                        \
        {                                                                                                              \
            va_list oArguments;                                                                                        \
            va_start(oArguments, pszFormat);                                                                           \
            m_poLog->va_Log##Level(pszFormat, oArguments);                                                             \
            va_end(oArguments);                                                                                        \
        }                                                                                                              \
        m_oLogMutex.Unlock();                                                                                          \
    }

    MULTICASTSTREAM_LOG_FORWARD(Debug)
    MULTICASTSTREAM_LOG_FORWARD(Information)
    MULTICASTSTREAM_LOG_FORWARD(Warning)
    MULTICASTSTREAM_LOG_FORWARD(Critical)

#undef MULTICASTSTREAM_LOG_FORWARD

    namespace
    {
        template <typename T>
        bool AppendAs(Networking::CNetworkingException const& roException, std::ostream& roStream)
        {
            T const* poDerived = dynamic_cast<T const*>(&roException);
            if (poDerived == nullptr)
                return false;
            Networking::AppendException(*poDerived, roStream);
            return true;
        }
    }

    void CMulticastStreamLog::LogException(char const* pszContext, Networking::CNetworkingException const& roException)
    {
        using namespace Networking;
        std::ostringstream oText;
        if (!AppendAs<CNBadPointerException>(roException, oText) && !AppendAs<CNBadSocketException>(roException, oText) &&
            !AppendAs<CNCLibErrorException>(roException, oText) && !AppendAs<CNIPAddressStringException>(roException, oText) &&
            !AppendAs<CNNotConnectedException>(roException, oText) && !AppendAs<CNNotImplementedException>(roException, oText) &&
            !AppendAs<CNPartialSendException>(roException, oText) && !AppendAs<CNSocketNotClosedException>(roException, oText) &&
            !AppendAs<CNUnixPathTooLongException>(roException, oText))
            AppendException(roException, oText);
        LogCritical("%s %s", pszContext, oText.str().c_str());
    }
}
