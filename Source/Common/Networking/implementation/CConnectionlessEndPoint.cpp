#include "CConnectionlessEndPoint.h"

#include <cerrno>

#include "CEndPointMonitor.h"
#include "CNBadPointerException.h"
#include "CNBadSocketException.h"
#include "CNCLibErrorException.h"
#include "CNPartialSendException.h"
#include "CNetworkingLog.h"
#include "NErrorText.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CConnectionlessEndPoint");
    }

    CConnectionlessEndPoint::CConnectionlessEndPoint(int iFamily, int iProtocol, IEndPointAddress const& roLocalAddress,
                                                     bool bReuseAddress)
        : CConnectionlessEndPoint(iFamily, SOCK_DGRAM, iProtocol, roLocalAddress, bReuseAddress)
    {
    }

    CConnectionlessEndPoint::CConnectionlessEndPoint(int iFamily, int iType, int iProtocol, IEndPointAddress const& roLocalAddress,
                                                     bool bReuseAddress)
        : CEndPoint(iFamily, iType, iProtocol), m_oPollingSema(roLocalAddress.GetStringRepresentation().c_str()),
          m_eEventPollingState(EEVENT_POLLING_NOT_REGISTERED)
    {
        SetAddressText(roLocalAddress.GetStringRepresentation());
        CNetworkingLog::LogDebug("[CConnectionlessEndPoint::CConnectionlessEndPoint] instantiating with endpoint address (%s).",
                                 roLocalAddress.GetStringRepresentation().c_str());
        WithContext("[CConnectionlessEndPoint::CConnectionlessEndPoint]", [&] { BindToLocalAddress(roLocalAddress, bReuseAddress); });
    }

    CConnectionlessEndPoint::~CConnectionlessEndPoint() = default;

    bool CConnectionlessEndPoint::Initialise()
    {
        return WithContext("[CConnectionlessEndPoint::Initialise]", [&] {
            CNetworkingLog::LogInformation("[CConnectionlessEndPoint::Initialise] instantiating with local endpoint address (%s).",
                                           GetAddressText().c_str());
            return StartPollingForEvents();
        });
    }

    void CConnectionlessEndPoint::Deinitialise()
    {
        WithContext("[CConnectionlessEndPoint::Deinitialise]", [&] {
            CNetworkingLog::LogInformation("[CConnectionlessEndPoint::Deinitialise] deinitialising with local endpoint address (%s).",
                                           GetAddressText().c_str());
            StopPollingForEvents();
        });
    }

    EEventPollingState CConnectionlessEndPoint::GetEventPollingState() const
    {
        CMutexLocker oLock(GetMutex());
        return m_eEventPollingState;
    }

    bool CConnectionlessEndPoint::StartPollingForEvents()
    {
        std::string const strAddress = GetAddressText();
        EEventPollingState eState;
        {
            // The state changes before the request is queued: the monitor may complete it at once.
            CMutexLocker oLock(GetMutex());
            eState = m_eEventPollingState;
            if (eState == EEVENT_POLLING_NOT_REGISTERED)
                m_eEventPollingState = EEVENT_POLLING_REGISTERING;
        }
        switch (eState)
        {
        case EEVENT_POLLING_NOT_REGISTERED:
            if (CEndPointMonitor::RegisterEndPoint(*this))
            {
                CNetworkingLog::LogInformation("[CConnectionlessEndPoint::StartPollingForEvents] (%s) scheduled for registration.", strAddress.c_str());
                return true;
            }
            {
                CMutexLocker oLock(GetMutex());
                m_eEventPollingState = EEVENT_POLLING_NOT_REGISTERED;
            }
            CNetworkingLog::LogCritical("[CConnectionlessEndPoint::StartPollingForEvents] (%s) failed to schedule registration.", strAddress.c_str());
            return false;
        case EEVENT_POLLING_REGISTERING:
        case EEVENT_POLLING_REGISTERED:
            LogPollingRequestInState("[CConnectionlessEndPoint::StartPollingForEvents]", strAddress, eState);
            return true;
        case EEVENT_POLLING_DEREGISTERING:
            LogPollingRequestInState("[CConnectionlessEndPoint::StartPollingForEvents]", strAddress, eState);
            return false;
        }
        LogPollingRequestInState("[CConnectionlessEndPoint::StartPollingForEvents]", strAddress, eState);
        return false;
    }

    void CConnectionlessEndPoint::StopPollingForEvents()
    {
        std::string const strAddress = GetAddressText();
        EEventPollingState eState;
        {
            CMutexLocker oLock(GetMutex());
            eState = m_eEventPollingState;
            if (eState == EEVENT_POLLING_REGISTERING || eState == EEVENT_POLLING_REGISTERED)
                m_eEventPollingState = EEVENT_POLLING_DEREGISTERING;
        }
        switch (eState)
        {
        case EEVENT_POLLING_REGISTERING:
        case EEVENT_POLLING_REGISTERED:
            CEndPointMonitor::DeregisterEndPoint(*this);
            CNetworkingLog::LogInformation("[CConnectionlessEndPoint::StopPollingForEvents] (%s) scheduled for deregistration.", strAddress.c_str());
            m_oPollingSema.Wait();
            return;
        case EEVENT_POLLING_DEREGISTERING:
            LogPollingRequestInState("[CConnectionlessEndPoint::StopPollingForEvents]", strAddress, eState);
            m_oPollingSema.Wait();
            return;
        case EEVENT_POLLING_NOT_REGISTERED:
            LogPollingRequestInState("[CConnectionlessEndPoint::StopPollingForEvents]", strAddress, eState);
            return;
        }
        LogPollingRequestInState("[CConnectionlessEndPoint::StopPollingForEvents]", strAddress, eState);
    }

    void CConnectionlessEndPoint::StartPollingForEventsComplete()
    {
        CNetworkingLog::LogInformation("[CConnectionlessEndPoint::StartPollingForEventsComplete] (%s)", GetAddressText().c_str());
        CMutexLocker oLock(GetMutex());
        m_eEventPollingState = EEVENT_POLLING_REGISTERED;
    }

    void CConnectionlessEndPoint::StopPollingForEventsComplete()
    {
        CNetworkingLog::LogInformation("[CConnectionlessEndPoint::StopPollingForEventsComplete] (%s)", GetAddressText().c_str());
        {
            CMutexLocker oLock(GetMutex());
            m_eEventPollingState = EEVENT_POLLING_NOT_REGISTERED;
        }
        m_oPollingSema.Post();
    }

    void CConnectionlessEndPoint::ServicePollEvents(short sEvents, timespec const& roNow)
    {
        CMutexLocker oLock(GetMutex());
        WithContextAndLog(
            "[CConnectionlessEndPoint::ServicePollEvents]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectionlessEndPoint::ServicePollEvents] (%s) caught unknown exception.",
                                            GetAddressText().c_str());
            },
            [&] {
                if (m_iSocket == -1)
                {
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::ServicePollEvents] (%s) invalid socket; m_iSocket (%d).",
                                                GetAddressText().c_str(), m_iSocket);
                    throw CNBadSocketException(g_strSource, __LINE__);
                }
                static void (CConnectionlessEndPoint::*const s_apfnHandlers[6])() = {
                    &CConnectionlessEndPoint::ServicePollIn,  &CConnectionlessEndPoint::ServicePollPri, &CConnectionlessEndPoint::ServicePollOut,
                    &CConnectionlessEndPoint::ServicePollErr, &CConnectionlessEndPoint::ServicePollHup, &CConnectionlessEndPoint::ServicePollNVal};
                iServicePollEvents("[CConnectionlessEndPoint::ServicePollEvents]", m_eEventPollingState, sEvents, roNow, *this, s_apfnHandlers);
            });
    }

    void CConnectionlessEndPoint::ServicePollIn()
    {
        OnReceivedData();
    }

    void CConnectionlessEndPoint::ServicePollPri()
    {
        OnReceivedUrgentData();
    }

    void CConnectionlessEndPoint::ServicePollOut()
    {
        CNetworkingLog::LogWarning("[CConnectionlessEndPoint::ServicePollOut] (%s) not handling event.", GetAddressText().c_str());
    }

    void CConnectionlessEndPoint::ServicePollErr()
    {
        CNetworkingLog::LogWarning("[CConnectionlessEndPoint::ServicePollErr] (%s) not handling event.", GetAddressText().c_str());
    }

    void CConnectionlessEndPoint::ServicePollHup()
    {
        CNetworkingLog::LogWarning("[CConnectionlessEndPoint::ServicePollHup] (%s) not handling event.", GetAddressText().c_str());
    }

    void CConnectionlessEndPoint::ServicePollNVal()
    {
        CNetworkingLog::LogWarning("[CConnectionlessEndPoint::ServicePollNVal] (%s) not handling event.", GetAddressText().c_str());
    }

    void CConnectionlessEndPoint::SetBroadcastEnabled(bool bEnabled)
    {
        CMutexLocker oLock(GetMutex());
        iSetBroadcastEnabled(bEnabled);
    }

    bool CConnectionlessEndPoint::GetBroadcastEnabled() const
    {
        CMutexLocker oLock(GetMutex());
        return iGetBroadcastEnabled();
    }

    void CConnectionlessEndPoint::iSetBroadcastEnabled(bool bEnabled)
    {
        WithContext("[CConnectionlessEndPoint::iSetBroadcastEnabled]", [&] {
            if (m_iSocket == -1)
            {
                CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iSetBroadcastEnabled] (%s) invalid socket; m_iSocket (%d).",
                                            GetAddressText().c_str(), m_iSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            int iValue = bEnabled ? 1 : 0;
            CEndPoint::SetSocketOption(SOL_SOCKET, SO_BROADCAST, &iValue, sizeof(iValue));
        });
    }

    bool CConnectionlessEndPoint::iGetBroadcastEnabled() const
    {
        return WithContext("[CConnectionlessEndPoint::iGetBroadcastEnabled]", [&] {
            if (m_iSocket == -1)
            {
                CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iGetBroadcastEnabled] (%s) invalid socket; m_iSocket (%d).",
                                            GetAddressText().c_str(), m_iSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            int iValue = 0;
            unsigned int uiLength = sizeof(iValue);
            CEndPoint::GetSocketOption(SOL_SOCKET, SO_BROADCAST, &iValue, &uiLength);
            return iValue != 0;
        });
    }

    long CConnectionlessEndPoint::iSend(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags, sockaddr const& roTo,
                                        unsigned int uiToSize)
    {
        return WithContextAndLog(
            "[CConnectionlessEndPoint::iSend]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iSend] (%s) caught unknown exception.",
                                            GetAddressText().c_str());
            },
            [&]() -> long {
                std::string const strAddress = GetAddressText();
                if (m_iSocket == -1)
                {
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iSend] (%s) invalid socket; m_iSocket (%d).", strAddress.c_str(), m_iSocket);
                    throw CNBadSocketException(g_strSource, __LINE__);
                }
                if (pvBuffer == nullptr)
                {
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iSend] (%s) supplied buffer is null (%08x), buffer size (%lu).",
                                                strAddress.c_str(), PointerBits(pvBuffer), ulSize);
                    throw CNBadPointerException(g_strSource, __LINE__, pvBuffer);
                }
                ssize_t const lSent = sendto(m_iSocket, pvBuffer, ulSize, eFlags, &roTo, uiToSize);
                if (lSent >= 0 && lSent < static_cast<ssize_t>(ulSize))
                {
                    CNetworkingLog::LogDebug("[CConnectionlessEndPoint::iSend] (%s) failed to send all bytes requested; requested (%lu), transmitted (%ld).",
                                             strAddress.c_str(), ulSize, static_cast<long>(lSent));
                    throw CNPartialSendException(g_strSource, __LINE__, ulSize, static_cast<unsigned long>(lSent));
                }
                if (lSent < 0)
                {
                    int const iError = errno;
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iSend] (%s) failed to send bytes; errno (%d - %s).", strAddress.c_str(),
                                                iError, ErrorText(iError).c_str());
                    throw CNCLibErrorException(g_strSource, __LINE__, "sendto", iError);
                }
                return static_cast<long>(lSent);
            });
    }

    long CConnectionlessEndPoint::iReceive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags, sockaddr& roFrom,
                                           unsigned int& ruiFromSize)
    {
        return WithContextAndLog(
            "[CConnectionlessEndPoint::iReceive]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iReceive] (%s) caught unknown exception.",
                                            GetAddressText().c_str());
            },
            [&]() -> long {
                if (m_iSocket == -1)
                {
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iReceive] (%s) invalid socket; m_iSocket (%d).",
                                                GetAddressText().c_str(), m_iSocket);
                    throw CNBadSocketException(g_strSource, __LINE__);
                }
                if (pvBuffer == nullptr)
                {
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iReceive] (%s) supplied buffer is null (%08x), buffer size (%lu).",
                                                GetAddressText().c_str(), PointerBits(pvBuffer), ulSize);
                    throw CNBadPointerException(g_strSource, __LINE__, pvBuffer);
                }
                if (ulSize == 0)
                    return 0;
                socklen_t uiFromSize = ruiFromSize;
                ssize_t const lReceived = recvfrom(m_iSocket, pvBuffer, ulSize, eFlags, &roFrom, &uiFromSize);
                if (lReceived < 0)
                {
                    int const iError = errno;
                    if (iError == EAGAIN || iError == EWOULDBLOCK)
                        return 0;
                    CNetworkingLog::LogCritical("[CConnectionlessEndPoint::iReceive] (%s) failed to receive bytes; errno (%d - %s).",
                                                GetAddressText().c_str(), iError, ErrorText(iError).c_str());
                    throw CNCLibErrorException(g_strSource, __LINE__, "recvfrom", iError);
                }
                ruiFromSize = uiFromSize;
                if ((eFlags & MSG_PEEK) == 0)
                {
                    if (eFlags & MSG_OOB)
                        ResumePollPri();
                    else
                        ResumePollIn();
                }
                return static_cast<long>(lReceived);
            });
    }

    // ---- concrete classes ----

#define NETWORKING_DEFINE_DATAGRAM_END_POINT(Class, Address, Family, Protocol, ModifierInitialisers)                   \
    Class::Class(Address const& roLocalAddress, bool bReuseAddress, EPollingStart ePollingStart)                       \
        : CConnectionlessEndPoint(Family, Protocol, roLocalAddress, bReuseAddress), ModifierInitialisers,             \
          m_oAddress(roLocalAddress)                                                                                   \
    {                                                                                                                  \
        if (ePollingStart == EPOLLING_START_AT_ONCE)                                                                   \
            Initialise();                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    Class::~Class()                                                                                                    \
    {                                                                                                                  \
        Deinitialise();                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
    long Class::Send(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address const& roTo)                 \
    {                                                                                                                  \
        CMutexLocker oLock(GetMutex());                                                                                \
        return WithContextAndLog(                                                                                      \
            "[" #Class "::Send]",                                                                                      \
            [&] {                                                                                                      \
                CNetworkingLog::LogCritical("[" #Class "::Send] (%s) caught unknown exception.",                      \
                                            GetAddressText().c_str());                           \
            },                                                                                                         \
            [&] { return iSend(pvBuffer, ulSize, eFlags, roTo); });                                                    \
    }                                                                                                                  \
                                                                                                                       \
    long Class::iSend(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address const& roTo)                \
    {                                                                                                                  \
        return WithContextAndLog(                                                                                      \
            "[" #Class "::iSend]",                                                                                     \
            [&] {                                                                                                      \
                CNetworkingLog::LogCritical("[" #Class "::iSend] (%s) caught unknown exception.",                     \
                                            GetAddressText().c_str());                           \
            },                                                                                                         \
            [&] {                                                                                                      \
                sockaddr const& roRecord = roTo;                                                                       \
                return CConnectionlessEndPoint::iSend(pvBuffer, ulSize, eFlags, roRecord, roTo.GetAddressSize());      \
            });                                                                                                        \
    }                                                                                                                  \
                                                                                                                       \
    long Class::Receive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address& roFrom)                        \
    {                                                                                                                  \
        CMutexLocker oLock(GetMutex());                                                                                \
        return WithContextAndLog(                                                                                      \
            "[" #Class "::Receive]",                                                                                   \
            [&] {                                                                                                      \
                CNetworkingLog::LogCritical("[" #Class "::Receive] (%s) caught unknown exception.",                   \
                                            GetAddressText().c_str());                           \
            },                                                                                                         \
            [&] { return iReceive(pvBuffer, ulSize, eFlags, roFrom); });                                               \
    }                                                                                                                  \
                                                                                                                       \
    long Class::iReceive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags, Address& roFrom)                       \
    {                                                                                                                  \
        return WithContextAndLog(                                                                                      \
            "[" #Class "::iReceive]",                                                                                  \
            [&] {                                                                                                      \
                CNetworkingLog::LogCritical("[" #Class "::iReceive] (%s) caught unknown exception.",                  \
                                            GetAddressText().c_str());                           \
            },                                                                                                         \
            [&] {                                                                                                      \
                unsigned int uiFromSize = roFrom.GetAddressSize();                                                     \
                sockaddr& roRecord = roFrom;                                                                           \
                long const lReceived = CConnectionlessEndPoint::iReceive(pvBuffer, ulSize, eFlags, roRecord, uiFromSize); \
                if (lReceived != 0)                                                                                    \
                    CNetworkingLog::LogDebug("[" #Class "::iReceive] (%s) received (%lu) bytes from (%s).",           \
                                             GetAddressText().c_str(),                           \
                                             static_cast<unsigned long>(lReceived),                                    \
                                             roFrom.GetStringRepresentation().c_str());                                \
                return lReceived;                                                                                      \
            });                                                                                                        \
    }

#define NETWORKING_COMMA ,
    NETWORKING_DEFINE_DATAGRAM_END_POINT(CUnixDatagramEndPoint, CUnixEndPointAddress, AF_UNIX, 0,
                                         CUnixEndPointModifier(m_iSocket, GetMutex()))
    NETWORKING_DEFINE_DATAGRAM_END_POINT(CIPv4_UDPEndPoint, CIPv4EndPointAddress, AF_INET, IPPROTO_UDP,
                                         CIPv4EndPointModifier(m_iSocket, GetMutex()) NETWORKING_COMMA
                                             CUDPEndPointModifier(m_iSocket, GetMutex()))
    NETWORKING_DEFINE_DATAGRAM_END_POINT(CIPv6_UDPEndPoint, CIPv6EndPointAddress, AF_INET6, IPPROTO_UDP,
                                         CIPv6EndPointModifier(m_iSocket, GetMutex()) NETWORKING_COMMA
                                             CUDPEndPointModifier(m_iSocket, GetMutex()))
#undef NETWORKING_COMMA
#undef NETWORKING_DEFINE_DATAGRAM_END_POINT
}
