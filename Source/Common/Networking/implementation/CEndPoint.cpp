#include "CEndPoint.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "CNBadSocketException.h"
#include "CNCLibErrorException.h"
#include "CNNotImplementedException.h"
#include "CNSocketNotClosedException.h"
#include "CNetworkingLog.h"
#include "NErrorText.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CEndPoint");

        timespec const g_oSuspendPollInTimeout = {0, 500000000};
        timespec const g_oSuspendPollPriTimeout = {0, 500000000};
        timespec const g_oSuspendPollOutTimeout = {0, 500000000};
        timespec const g_oSuspendPollErrTimeout = {0, 500000000};
        timespec const g_oSuspendPollHupTimeout = {0, 500000000};
        timespec const g_oSuspendPollNValTimeout = {0, 500000000};

        int g_iarrDefaultReceiveBufferName[3] = {4, 0, 0};
        int g_iarrMaximumReceiveBufferName[3] = {4, 0, 0};
        int g_iarrDefaultSendBufferName[3] = {4, 0, 0};
        int g_iarrMaximumSendBufferName[3] = {4, 0, 0};
        int g_iarrMaximumPacketBacklogName[3] = {4, 0, 0};

        void SetHostValue(char const* pszContext, int* piName, unsigned long ulValue)
        {
            WithContext(pszContext, [&] {
                int iValue = static_cast<int>(ulValue);
                CEndPointModifier::SetSystemParameter(piName, 3, &iValue, sizeof(iValue));
            });
        }

        unsigned long GetHostValue(char const* pszContext, int* piName)
        {
            return WithContext(pszContext, [&] {
                int iValue = 0;
                unsigned long ulLength = sizeof(iValue);
                CEndPointModifier::GetSystemParameter(piName, 3, &iValue, ulLength);
                return static_cast<unsigned long>(iValue);
            });
        }
    }

    CEndPoint::CEndPoint(int iSocket, int iFamily, int iType, int iProtocol)
        : CEndPointModifier(m_iSocket, m_oMutex), m_aoSuspended(), m_iSocket(iSocket), m_iFamily(iFamily), m_iType(iType),
          m_iProtocol(iProtocol), m_bCreateSocket(false), m_oMutex(CMutex::enNormalMutex)
    {
        WithContext("[CEndPoint::CEndPoint]", [&] {
            if (m_iSocket == -1)
                throw CNBadSocketException(g_strSource, __LINE__);
            Initialise();
        });
    }

    CEndPoint::CEndPoint(int iFamily, int iType, int iProtocol)
        : CEndPointModifier(m_iSocket, m_oMutex), m_aoSuspended(), m_iSocket(-1), m_iFamily(iFamily), m_iType(iType),
          m_iProtocol(iProtocol), m_bCreateSocket(true), m_oMutex(CMutex::enNormalMutex)
    {
        try
        {
            WithContext("[CEndPoint::CEndPoint]", [&] { Initialise(); });
        }
        catch (...)
        {
            // No end point is left behind, and no descriptor either.
            Deinitialise();
            throw;
        }
    }

    CEndPoint::~CEndPoint()
    {
        Deinitialise();
    }

    void CEndPoint::Initialise()
    {
        WithContext("CEndPoint::iInitialise", [&] {
            if (m_bCreateSocket)
            {
                if (m_iSocket != -1)
                    throw CNSocketNotClosedException(g_strSource, __LINE__);
                m_iSocket = socket(m_iFamily, m_iType, m_iProtocol);
                if (m_iSocket == -1)
                    throw CNCLibErrorException(g_strSource, __LINE__, "socket", errno);
            }
            for (timespec& roSuspended : m_aoSuspended)
                roSuspended = timespec{0, 0};
            SocketControl(F_SETFL, static_cast<long>(O_NONBLOCK));
        });
    }

    void CEndPoint::Deinitialise()
    {
        if (m_iSocket != -1)
        {
            close(m_iSocket);
            m_iSocket = -1;
        }
    }

    void CEndPoint::BindToLocalAddress(IEndPointAddress const& roLocalAddress, bool bReuseAddress)
    {
        WithContext("[CEndPoint::BindToLocalAddress]", [&] {
            iSetReuseAddressEnabled(bReuseAddress);
            sockaddr const& roRecord = roLocalAddress;
            if (bind(m_iSocket, &roRecord, roLocalAddress.GetAddressSize()) != 0)
            {
                int const iError = errno;
                CNetworkingLog::LogCritical("[CEndPoint::BindToLocalAddress] (%s) failed to bind; errno (%d - %s).",
                                            roLocalAddress.GetStringRepresentation().c_str(), iError, ErrorText(iError).c_str());
                throw CNCLibErrorException(g_strSource, __LINE__, "bind", iError);
            }
        });
    }

    bool CEndPoint::CompareSocketDescriptor(int iSocket) const
    {
        CMutexLocker oLock(m_oMutex);
        return iSocket == m_iSocket;
    }

    short CEndPoint::GetActivePollEvents(timespec const& roNow)
    {
        static short const asBits[6] = {POLLIN, POLLPRI, POLLOUT, POLLERR, POLLHUP, POLLNVAL};
        timespec const* apoTimeouts[6] = {&g_oSuspendPollInTimeout,  &g_oSuspendPollPriTimeout, &g_oSuspendPollOutTimeout,
                                          &g_oSuspendPollErrTimeout, &g_oSuspendPollHupTimeout, &g_oSuspendPollNValTimeout};
        CMutexLocker oLock(m_oMutex);
        short sEvents = 0;
        for (unsigned i = 0; i < 6; ++i)
        {
            timespec& roStart = m_aoSuspended[i];
            if (roStart.tv_sec == 0 && roStart.tv_nsec == 0)
            {
                sEvents = static_cast<short>(sEvents | asBits[i]);
                continue;
            }
            bool const bEarlier = roNow.tv_sec < roStart.tv_sec ||
                                  (roNow.tv_sec == roStart.tv_sec && roNow.tv_nsec < roStart.tv_nsec);
            if (bEarlier)
            {
                roStart = timespec{0, 0};
                sEvents = static_cast<short>(sEvents | asBits[i]);
                continue;
            }
            time_t tSeconds = roNow.tv_sec - roStart.tv_sec;
            long lNanoseconds = roNow.tv_nsec - roStart.tv_nsec;
            if (lNanoseconds < 0)
            {
                lNanoseconds += 1000000000L;
                --tSeconds;
            }
            timespec const& roTimeout = *apoTimeouts[i];
            if (tSeconds > roTimeout.tv_sec || (tSeconds == roTimeout.tv_sec && lNanoseconds >= roTimeout.tv_nsec))
            {
                roStart = timespec{0, 0};
                sEvents = static_cast<short>(sEvents | asBits[i]);
            }
        }
        return sEvents;
    }

    // ---- options ----

    void CEndPoint::CheckSocket(char const* pszContext) const
    {
        if (m_iSocket == -1)
        {
            CNetworkingLog::LogCritical("%s m_iSocket (%d).", pszContext, m_iSocket);
            throw CNBadSocketException(g_strSource, __LINE__);
        }
    }

    bool CEndPoint::iPollingRegistered(char const* pszContext, EEventPollingState eState, unsigned int uiEvents) const
    {
        if (eState == EEVENT_POLLING_REGISTERED)
            return true;
        CNetworkingLog::LogWarning("%s m_iSocket (%d) received events (%08x) but is not in EEVENT_POLLING_REGISTERED polling state; m_eEventPollingState (%hu).",
                                   pszContext, m_iSocket, uiEvents, static_cast<unsigned short>(eState));
        return false;
    }

    void CEndPoint::LogPollingRequestInState(char const* pszContext, std::string const& roAddress, EEventPollingState eState) const
    {
        switch (eState)
        {
        case EEVENT_POLLING_NOT_REGISTERED:
            CNetworkingLog::LogWarning("%s (%s) invoked while in the EEVENT_POLLING_NOT_REGISTERED state.", pszContext, roAddress.c_str());
            return;
        case EEVENT_POLLING_REGISTERING:
            CNetworkingLog::LogWarning("%s (%s) invoked while in the EEVENT_POLLING_REGISTERING state.", pszContext, roAddress.c_str());
            return;
        case EEVENT_POLLING_REGISTERED:
            CNetworkingLog::LogWarning("%s (%s) invoked while in the EEVENT_POLLING_REGISTERED state.", pszContext, roAddress.c_str());
            return;
        case EEVENT_POLLING_DEREGISTERING:
            CNetworkingLog::LogCritical("%s (%s) invoked while in the EEVENT_POLLING_DEREGISTERING state.", pszContext, roAddress.c_str());
            return;
        }
        CNetworkingLog::LogCritical("%s (%s) invoked while in the <<unknown>> state.", pszContext, roAddress.c_str());
    }

    void CEndPoint::LogUnhandledPollEvents(char const* pszContext, unsigned int uiUnhandled) const
    {
        CNetworkingLog::LogWarning("%s (%s) unhandled events (%08x).", pszContext, GetAddressText().c_str(), uiUnhandled);
    }

    void CEndPoint::iSetIntOption(char const* pszContext, int iOption, int iValue)
    {
        WithContext(pszContext, [&] {
            CheckSocket(pszContext);
            SetSocketOption(SOL_SOCKET, iOption, &iValue, sizeof(iValue));
        });
    }

    int CEndPoint::iGetIntOption(char const* pszContext, int iOption) const
    {
        return WithContext(pszContext, [&] {
            CheckSocket(pszContext);
            int iValue = 0;
            unsigned int uiLength = sizeof(iValue);
            GetSocketOption(SOL_SOCKET, iOption, &iValue, &uiLength);
            return iValue;
        });
    }

#define NETWORKING_LOCKED(Call)                                                                                        \
    CMutexLocker oLock(m_oMutex);                                                                                      \
    return Call

    void CEndPoint::SetOutOfBandDataInlined(bool bEnabled) { NETWORKING_LOCKED(iSetOutOfBandDataInlined(bEnabled)); }
    bool CEndPoint::GetOutOfBandDataInlined() const { NETWORKING_LOCKED(iGetOutOfBandDataInlined()); }
    void CEndPoint::SetSendLowWaterMark(unsigned long ulBytes) { NETWORKING_LOCKED(iSetSendLowWaterMark(ulBytes)); }
    unsigned long CEndPoint::GetSendLowWaterMark() const { NETWORKING_LOCKED(iGetSendLowWaterMark()); }
    void CEndPoint::SetReceiveLowWaterMark(unsigned long ulBytes) { NETWORKING_LOCKED(iSetReceiveLowWaterMark(ulBytes)); }
    unsigned long CEndPoint::GetReceiveLowWaterMark() const { NETWORKING_LOCKED(iGetReceiveLowWaterMark()); }
    void CEndPoint::SetSendTimeout(timeval const& roTimeout) { NETWORKING_LOCKED(iSetSendTimeout(roTimeout)); }
    timeval CEndPoint::GetSendTimeout() const { NETWORKING_LOCKED(iGetSendTimeout()); }
    void CEndPoint::SetReceiveTimeout(timeval const& roTimeout) { NETWORKING_LOCKED(iSetReceiveTimeout(roTimeout)); }
    timeval CEndPoint::GetReceiveTimeout() const { NETWORKING_LOCKED(iGetReceiveTimeout()); }
    void CEndPoint::SetReuseAddressEnabled(bool bEnabled) { NETWORKING_LOCKED(iSetReuseAddressEnabled(bEnabled)); }
    bool CEndPoint::GetReuseAddressEnabled() const { NETWORKING_LOCKED(iGetReuseAddressEnabled()); }
    void CEndPoint::SetDontRouteEnabled(bool bEnabled) { NETWORKING_LOCKED(iSetDontRouteEnabled(bEnabled)); }
    bool CEndPoint::GetDontRouteEnabled() const { NETWORKING_LOCKED(iGetDontRouteEnabled()); }
    void CEndPoint::SetSendBufferSize(unsigned long ulBytes) { NETWORKING_LOCKED(iSetSendBufferSize(ulBytes)); }
    unsigned long CEndPoint::GetSendBufferSize() const { NETWORKING_LOCKED(iGetSendBufferSize()); }
    void CEndPoint::SetReceiveBufferSize(unsigned long ulBytes) { NETWORKING_LOCKED(iSetReceiveBufferSize(ulBytes)); }
    unsigned long CEndPoint::GetReceiveBufferSize() const { NETWORKING_LOCKED(iGetReceiveBufferSize()); }
    void CEndPoint::SetLingerConfiguration(linger const& roLinger) { NETWORKING_LOCKED(iSetLingerConfiguration(roLinger)); }
    linger CEndPoint::GetLingerConfiguration() const { NETWORKING_LOCKED(iGetLingerConfiguration()); }
    int CEndPoint::GetPendingSocketError() const { NETWORKING_LOCKED(iGetPendingSocketError()); }
    void CEndPoint::SetPacketPriority(unsigned long ulPriority) { NETWORKING_LOCKED(iSetPacketPriority(ulPriority)); }
    unsigned long CEndPoint::GetPacketPriority() const { NETWORKING_LOCKED(iGetPacketPriority()); }
    timeval CEndPoint::GetLastReceivedTimestamp() const { NETWORKING_LOCKED(iGetLastReceivedTimestamp()); }

#undef NETWORKING_LOCKED

    void CEndPoint::iSetOutOfBandDataInlined(bool bEnabled)
    {
        iSetIntOption("[CEndPoint::iSetOutOfBandDataInlined]", SO_OOBINLINE, bEnabled ? 1 : 0);
    }
    bool CEndPoint::iGetOutOfBandDataInlined() const
    {
        return iGetIntOption("[CEndPoint::iGetOutOfBandDataInlined]", SO_OOBINLINE) != 0;
    }
    void CEndPoint::iSetSendLowWaterMark(unsigned long ulBytes)
    {
        iSetIntOption("[CEndPoint::iSetSendLowWaterMark]", SO_SNDLOWAT, static_cast<int>(ulBytes));
    }
    unsigned long CEndPoint::iGetSendLowWaterMark() const
    {
        return static_cast<unsigned long>(iGetIntOption("[CEndPoint::iGetSendLowWaterMark]", SO_SNDLOWAT));
    }
    void CEndPoint::iSetReceiveLowWaterMark(unsigned long ulBytes)
    {
        iSetIntOption("[CEndPoint::iSetReceiveLowWaterMark]", SO_RCVLOWAT, static_cast<int>(ulBytes));
    }
    unsigned long CEndPoint::iGetReceiveLowWaterMark() const
    {
        return static_cast<unsigned long>(iGetIntOption("[CEndPoint::iGetReceiveLowWaterMark]", SO_RCVLOWAT));
    }
    void CEndPoint::iSetReuseAddressEnabled(bool bEnabled)
    {
        iSetIntOption("[CEndPoint::iSetReuseAddressEnabled]", SO_REUSEADDR, bEnabled ? 1 : 0);
    }
    bool CEndPoint::iGetReuseAddressEnabled() const
    {
        return iGetIntOption("[CEndPoint::iGetReuseAddressEnabled]", SO_REUSEADDR) != 0;
    }
    void CEndPoint::iSetDontRouteEnabled(bool bEnabled)
    {
        iSetIntOption("[CEndPoint::iSetDontRouteEnabled]", SO_DONTROUTE, bEnabled ? 1 : 0);
    }
    bool CEndPoint::iGetDontRouteEnabled() const
    {
        return iGetIntOption("[CEndPoint::iGetDontRouteEnabled]", SO_DONTROUTE) != 0;
    }
    void CEndPoint::iSetSendBufferSize(unsigned long ulBytes)
    {
        iSetIntOption("[CEndPoint::iSetSendBufferSize]", SO_SNDBUF, static_cast<int>(ulBytes));
    }
    unsigned long CEndPoint::iGetSendBufferSize() const
    {
        return static_cast<unsigned long>(iGetIntOption("[CEndPoint::iGetSendBufferSize]", SO_SNDBUF));
    }
    void CEndPoint::iSetReceiveBufferSize(unsigned long ulBytes)
    {
        iSetIntOption("[CEndPoint::iSetReceiveBufferSize]", SO_RCVBUF, static_cast<int>(ulBytes));
    }
    unsigned long CEndPoint::iGetReceiveBufferSize() const
    {
        return static_cast<unsigned long>(iGetIntOption("[CEndPoint::iGetReceiveBufferSize]", SO_RCVBUF));
    }
    int CEndPoint::iGetPendingSocketError() const
    {
        return iGetIntOption("[CEndPoint::iGetPendingSocketError]", SO_ERROR);
    }

    void CEndPoint::iSetSendTimeout(timeval const& roTimeout)
    {
        WithContext("[CEndPoint::iSetSendTimeout]", [&] {
            CheckSocket("[CEndPoint::iSetSendTimeout]");
            SetSocketOption(SOL_SOCKET, SO_SNDTIMEO, &roTimeout, sizeof(roTimeout));
        });
    }
    timeval CEndPoint::iGetSendTimeout() const
    {
        return WithContext("[CEndPoint::iGetSendTimeout]", [&] {
            CheckSocket("[CEndPoint::iGetSendTimeout]");
            timeval oValue = {0, 0};
            unsigned int uiLength = sizeof(oValue);
            GetSocketOption(SOL_SOCKET, SO_SNDTIMEO, &oValue, &uiLength);
            return oValue;
        });
    }
    void CEndPoint::iSetReceiveTimeout(timeval const& roTimeout)
    {
        WithContext("[CEndPoint::iSetReceiveTimeout]", [&] {
            CheckSocket("[CEndPoint::iSetReceiveTimeout]");
            SetSocketOption(SOL_SOCKET, SO_RCVTIMEO, &roTimeout, sizeof(roTimeout));
        });
    }
    timeval CEndPoint::iGetReceiveTimeout() const
    {
        return WithContext("[CEndPoint::iGetReceiveTimeout]", [&] {
            CheckSocket("[CEndPoint::iGetReceiveTimeout]");
            timeval oValue = {0, 0};
            unsigned int uiLength = sizeof(oValue);
            GetSocketOption(SOL_SOCKET, SO_RCVTIMEO, &oValue, &uiLength);
            return oValue;
        });
    }
    void CEndPoint::iSetLingerConfiguration(linger const& roLinger)
    {
        WithContext("[CEndPoint::iSetLingerConfiguration]", [&] {
            CheckSocket("[CEndPoint::iSetLingerConfiguration]");
            SetSocketOption(SOL_SOCKET, SO_LINGER, &roLinger, sizeof(roLinger));
        });
    }
    linger CEndPoint::iGetLingerConfiguration() const
    {
        return WithContext("[CEndPoint::iGetLingerConfiguration]", [&] {
            CheckSocket("[CEndPoint::iGetLingerConfiguration]");
            linger oValue = {0, 0};
            unsigned int uiLength = sizeof(oValue);
            GetSocketOption(SOL_SOCKET, SO_LINGER, &oValue, &uiLength);
            return oValue;
        });
    }

    void CEndPoint::iSetPacketPriority(unsigned long)
    {
        WithContext("[CEndPoint::iSetPacketPriority]", [&] { throw CNNotImplementedException(g_strSource, __LINE__); });
    }
    unsigned long CEndPoint::iGetPacketPriority() const
    {
        return WithContext("[CEndPoint::iGetPacketPriority]", [&]() -> unsigned long {
            throw CNNotImplementedException(g_strSource, __LINE__);
        });
    }
    timeval CEndPoint::iGetLastReceivedTimestamp() const
    {
        return WithContext("[CEndPoint::iGetLastReceivedTimestamp]", [&]() -> timeval {
            throw CNNotImplementedException(g_strSource, __LINE__);
        });
    }

    void CEndPoint::SetDefaultReceiveBufferSize(unsigned long ulBytes)
    {
        SetHostValue("[CEndPoint::SetDefaultReceiveBufferSize]", g_iarrDefaultReceiveBufferName, ulBytes);
    }
    void CEndPoint::SetMaximumReceiveBufferSize(unsigned long ulBytes)
    {
        SetHostValue("[CEndPoint::SetMaximumReceiveBufferSize]", g_iarrMaximumReceiveBufferName, ulBytes);
    }
    void CEndPoint::SetDefaultSendBufferSize(unsigned long ulBytes)
    {
        SetHostValue("[CEndPoint::SetDefaultSendBufferSize]", g_iarrDefaultSendBufferName, ulBytes);
    }
    void CEndPoint::SetMaximumSendBufferSize(unsigned long ulBytes)
    {
        SetHostValue("[CEndPoint::SetMaximumSendBufferSize]", g_iarrMaximumSendBufferName, ulBytes);
    }
    void CEndPoint::SetMaximumPacketBacklog(unsigned long ulPackets)
    {
        SetHostValue("[CEndPoint::SetMaximumPacketBacklog]", g_iarrMaximumPacketBacklogName, ulPackets);
    }
    unsigned long CEndPoint::GetDefaultReceiveBufferSize()
    {
        return GetHostValue("[CEndPoint::GetDefaultReceiveBufferSize]", g_iarrDefaultReceiveBufferName);
    }
    unsigned long CEndPoint::GetMaximumReceiveBufferSize()
    {
        return GetHostValue("[CEndPoint::GetMaximumReceiveBufferSize]", g_iarrMaximumReceiveBufferName);
    }
    unsigned long CEndPoint::GetDefaultSendBufferSize()
    {
        return GetHostValue("[CEndPoint::GetDefaultSendBufferSize]", g_iarrDefaultSendBufferName);
    }
    unsigned long CEndPoint::GetMaximumSendBufferSize()
    {
        return GetHostValue("[CEndPoint::GetMaximumSendBufferSize]", g_iarrMaximumSendBufferName);
    }
    unsigned long CEndPoint::GetMaximumPacketBacklog()
    {
        return GetHostValue("[CEndPoint::GetMaximumPacketBacklog]", g_iarrMaximumPacketBacklogName);
    }
}
