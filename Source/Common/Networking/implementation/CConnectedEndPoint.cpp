#include "CConnectedEndPoint.h"

#include <cerrno>

#include "CEndPointMonitor.h"
#include "CNBadPointerException.h"
#include "CNBadSocketException.h"
#include "CNCLibErrorException.h"
#include "CNNotConnectedException.h"
#include "CNNotImplementedException.h"
#include "CNPartialSendException.h"
#include "CNetworkingLog.h"
#include "NErrorText.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CConnectedEndPoint");
    }

    CConnectedEndPoint::CConnectedEndPoint(int iSocket, int iFamily, int iProtocol, std::string const& roSemaphoreName)
        : CEndPoint(iSocket, iFamily, SOCK_STREAM, iProtocol), m_bSignalOnCompletion(false), m_oPollingSema(roSemaphoreName.c_str()),
          m_bServerSide(true), m_eState(ESTATE_CONNECTING), m_eEventPollingState(EEVENT_POLLING_NOT_REGISTERED), m_bCompletionDue(false)
    {
    }

    CConnectedEndPoint::CConnectedEndPoint(int iFamily, int iProtocol, std::string const& roSemaphoreName)
        : CEndPoint(iFamily, SOCK_STREAM, iProtocol), m_bSignalOnCompletion(false), m_oPollingSema(roSemaphoreName.c_str()),
          m_bServerSide(false), m_eState(ESTATE_NOT_CONNECTED), m_eEventPollingState(EEVENT_POLLING_NOT_REGISTERED),
          m_bCompletionDue(false)
    {
    }

    CConnectedEndPoint::~CConnectedEndPoint() = default;

    void CConnectedEndPoint::Initialise(bool bReuseAddress)
    {
        WithContext("[CConnectedEndPoint::Initialise]", [&] {
            CNetworkingLog::LogInformation("[CConnectedEndPoint::Initialise] instantiating with local endpoint address (%s), remote endpoint address (%s).",
                                           GetAddressText().c_str(),
                                           GetRemoteAddress().GetStringRepresentation().c_str());
            CMutexLocker oLock(GetMutex());
            if (m_bServerSide)
                StartPollingForEvents();
            else
                BindToLocalAddress(GetAddress(), bReuseAddress);
        });
    }

    void CConnectedEndPoint::Deinitialise()
    {
        WithContext("[CConnectedEndPoint::Deinitialise]", [&] {
            CNetworkingLog::LogInformation("[CConnectedEndPoint::Deinitialise] deinitialising with local endpoint address (%s), remote endpoint address (%s).",
                                           GetAddressText().c_str(),
                                           GetRemoteAddress().GetStringRepresentation().c_str());
            bool bWait;
            bool bCompleteNow;
            {
                CMutexLocker oLock(GetMutex());
                // The owner lets go of the end point here, so a server-side end point is deregistered
                // rather than handed to the monitor for deletion.
                bWait = iStopPolling(true, false);
                bCompleteNow = iTakeCompletionDue();
            }
            if (bCompleteNow)
                StopPollingForEventsComplete();
            if (bWait)
                m_oPollingSema.Wait();
        });
    }

    bool CConnectedEndPoint::IsServerSide() const
    {
        CMutexLocker oLock(GetMutex());
        return m_bServerSide;
    }

    CConnectedEndPoint::EState CConnectedEndPoint::GetState() const
    {
        CMutexLocker oLock(GetMutex());
        return m_eState;
    }

    EEventPollingState CConnectedEndPoint::GetEventPollingState() const
    {
        CMutexLocker oLock(GetMutex());
        return m_eEventPollingState;
    }

    void CConnectedEndPoint::ConnectToServer()
    {
        CMutexLocker oLock(GetMutex());
        WithContext("[CConnectedEndPoint::ConnectToServer]", [&] {
            std::string const strLocal = GetAddressText();
            if (m_bServerSide)
            {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::ConnectToServer] (%s) not allowed to connect from the server side.", strLocal.c_str());
                throw CNNotImplementedException(g_strSource, __LINE__);
            }
            if (m_eState != ESTATE_NOT_CONNECTED)
            {
                CNetworkingLog::LogWarning("[CConnectedEndPoint::ConnectToServer] (%s) not attempting connect as already in state (%08x).",
                                           strLocal.c_str(), static_cast<unsigned int>(m_eState));
                return;
            }
            if (m_eEventPollingState != EEVENT_POLLING_NOT_REGISTERED)
            {
                // The previous connection is still being released by the monitor; connecting on
                // its socket now would race with the completion that closes it.
                CNetworkingLog::LogWarning("[CConnectedEndPoint::ConnectToServer] (%s) not attempting connect as the previous connection is still being released; m_eEventPollingState (%hu).",
                                           strLocal.c_str(), static_cast<unsigned short>(m_eEventPollingState));
                return;
            }
            if (m_iSocket == -1)
            {
                CNetworkingLog::LogInformation("[CConnectedEndPoint::ConnectToServer] (%s) reintialising.", strLocal.c_str());
                CEndPoint::Initialise();
                BindToLocalAddress(GetAddress(), true);
                OnSocketReinitialised();
            }

            sockaddr const& roRemote = GetRemoteAddress();
            int const iResult = connect(m_iSocket, &roRemote, GetRemoteAddress().GetAddressSize());
            int const iError = errno;
            if (iResult == 0 || (iResult == -1 && iError == EISCONN))
            {
                if (iResult == 0)
                    CNetworkingLog::LogInformation("[CConnectedEndPoint::ConnectToServer] (%s) entered connected state.", strLocal.c_str());
                else
                    CNetworkingLog::LogWarning("[CConnectedEndPoint::ConnectToServer] (%s) attempted connection failed since the socket is already connected.",
                                               strLocal.c_str());
                m_eState = ESTATE_CONNECTING;
                OnClientConnecting();
                m_eState = ESTATE_CONNECTED;
                OnClientConnected();
            }
            else if (iResult == -1 && iError == EINPROGRESS)
            {
                CNetworkingLog::LogInformation("[CConnectedEndPoint::ConnectToServer] (%s) entered connecting state.", strLocal.c_str());
                m_eState = ESTATE_CONNECTING;
                OnClientConnecting();
            }
            else if (iResult == -1)
            {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::ConnectToServer] (%s) failed to connect to (%s); errno (%d - %s).", strLocal.c_str(),
                                            GetRemoteAddress().GetStringRepresentation().c_str(), iError, ErrorText(iError).c_str());
                throw CNCLibErrorException(g_strSource, __LINE__, "connect", iError);
            }
            else
            {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::ConnectToServer] (%s) 'connect' system call returned undefined response while attempting to coneect to (%s); iRetCode (%d), errno (%d - %s).",
                                            strLocal.c_str(), GetRemoteAddress().GetStringRepresentation().c_str(), iResult, iError,
                                            ErrorText(iError).c_str());
                throw CNCLibErrorException(g_strSource, __LINE__, "connect", iError);
            }
            StartPollingForEvents();
        });
    }

    void CConnectedEndPoint::Disconnect()
    {
        try
        {
            WithContext("[CConnectedEndPoint::Disconnect]", [&] {
                CNetworkingLog::LogInformation("[CConnectedEndPoint::Disconnect] local endpoint address (%s), remote endpoint address (%s).",
                                               GetAddressText().c_str(),
                                               GetRemoteAddress().GetStringRepresentation().c_str());
                bool bWait;
                bool bServerSide;
                bool bCompleteNow;
                {
                    CMutexLocker oLock(GetMutex());
                    bWait = StopPollingForEvents(true);
                    bServerSide = m_bServerSide;
                    bCompleteNow = iTakeCompletionDue();
                }
                // A server-side end point handed to the monitor may already be gone: it is touched
                // again only when the monitor refused it.
                if (bCompleteNow)
                    StopPollingForEventsComplete();
                if (!bWait || bServerSide)
                    return;
                m_oPollingSema.Wait();
                CMutexLocker oLock(GetMutex());
                OnClientDisconnected();
            });
        }
        catch (CNetworkingException&)
        {
            throw;
        }
        catch (...)
        {
            CNetworkingLog::LogCritical("[CConnectedEndPoint::Disconnect] (%s) unexpected exception", GetAddressText().c_str());
            throw;
        }
    }

    void CConnectedEndPoint::SetKeepAliveEnabled(bool bEnabled)
    {
        CMutexLocker oLock(GetMutex());
        iSetKeepAliveEnabled(bEnabled);
    }

    bool CConnectedEndPoint::GetKeepAliveEnabled() const
    {
        CMutexLocker oLock(GetMutex());
        return iGetKeepAliveEnabled();
    }

    void CConnectedEndPoint::iSetKeepAliveEnabled(bool bEnabled)
    {
        WithContext("[CConnectedEndPoint::iSetKeepAliveEnabled]", [&] {
            if (m_iSocket == -1)
                throw CNBadSocketException(g_strSource, __LINE__);
            int iValue = bEnabled ? 1 : 0;
            CEndPoint::SetSocketOption(SOL_SOCKET, SO_KEEPALIVE, &iValue, sizeof(iValue));
        });
    }

    bool CConnectedEndPoint::iGetKeepAliveEnabled() const
    {
        return WithContext("[CConnectedEndPoint::iGetKeepAliveEnabled]", [&] {
            if (m_iSocket == -1)
                throw CNBadSocketException(g_strSource, __LINE__);
            int iValue = 0;
            unsigned int uiLength = sizeof(iValue);
            CEndPoint::GetSocketOption(SOL_SOCKET, SO_KEEPALIVE, &iValue, &uiLength);
            return iValue != 0;
        });
    }

    void CConnectedEndPoint::Send(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags)
    {
        CMutexLocker oLock(GetMutex());
        WithContextAndLog(
            "[CConnectedEndPoint::Send]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::Send] (%s) caught unknown exception.", GetAddressText().c_str());
            },
            [&] { iSend(pvBuffer, ulSize, eFlags); });
    }

    long CConnectedEndPoint::iSend(void const* pvBuffer, unsigned long ulSize, EIOFlags eFlags)
    {
        return WithContextAndLog(
            "[CConnectedEndPoint::iSend]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::iSend] (%s) caught unknown exception.", GetAddressText().c_str());
            },
            [&]() -> long {
                std::string const strAddress = GetAddressText();
                if (m_iSocket == -1)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iSend] (%s) invalid socket; m_iSocket (%d).", strAddress.c_str(), m_iSocket);
                    throw CNBadSocketException(g_strSource, __LINE__);
                }
                if (m_eState != ESTATE_CONNECTED)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iSend] (%s) is not connected; m_eState (%d).", strAddress.c_str(),
                                                static_cast<int>(m_eState));
                    throw CNNotConnectedException(g_strSource, __LINE__);
                }
                if (pvBuffer == nullptr)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iSend] (%s) supplied buffer is null (%08x), buffer size (%lu).", strAddress.c_str(),
                                                PointerBits(pvBuffer), ulSize);
                    throw CNBadPointerException(g_strSource, __LINE__, pvBuffer);
                }
                // A peer that has gone must give an error, not a signal that ends the process.
                ssize_t const lSent = send(m_iSocket, pvBuffer, ulSize, eFlags | MSG_NOSIGNAL);
                if (lSent >= 0 && lSent < static_cast<ssize_t>(ulSize))
                {
                    CNetworkingLog::LogDebug("[CConnectedEndPoint::iSend] (%s) failed to send all bytes requested; requested (%lu), transmitted (%ld).",
                                             strAddress.c_str(), ulSize, static_cast<long>(lSent));
                    throw CNPartialSendException(g_strSource, __LINE__, ulSize, static_cast<unsigned long>(lSent));
                }
                if (lSent < 0)
                {
                    int const iError = errno;
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iSend] (%s) failed to send bytes; errno (%d - %s).", strAddress.c_str(), iError,
                                                ErrorText(iError).c_str());
                    throw CNCLibErrorException(g_strSource, __LINE__, "send", iError);
                }
                return static_cast<long>(lSent);
            });
    }

    long CConnectedEndPoint::Receive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags)
    {
        CMutexLocker oLock(GetMutex());
        return WithContextAndLog(
            "[CConnectedEndPoint::Receive]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::Receive] (%s) caught unknown exception.",
                                            GetAddressText().c_str());
            },
            [&] { return iReceive(pvBuffer, ulSize, eFlags); });
    }

    long CConnectedEndPoint::iReceive(void* pvBuffer, unsigned long ulSize, EIOFlags eFlags)
    {
        return WithContextAndLog(
            "[CConnectedEndPoint::iReceive]",
            [&] {
                CNetworkingLog::LogCritical("[CConnectedEndPoint::iReceive] (%s) caught unknown exception.",
                                            GetAddressText().c_str());
            },
            [&]() -> long {
                std::string const strAddress = GetAddressText();
                if (m_iSocket == -1)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iReceive] (%s) invalid socket; m_iSocket (%d).", strAddress.c_str(), m_iSocket);
                    throw CNBadSocketException(g_strSource, __LINE__);
                }
                if (m_eState != ESTATE_CONNECTED)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iReceive] (%s) is not connected; m_eState (%d).", strAddress.c_str(),
                                                static_cast<int>(m_eState));
                    throw CNNotConnectedException(g_strSource, __LINE__);
                }
                if (pvBuffer == nullptr)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iReceive] (%s) supplied buffer is null (%08x), buffer size (%lu).",
                                                strAddress.c_str(), PointerBits(pvBuffer), ulSize);
                    throw CNBadPointerException(g_strSource, __LINE__, pvBuffer);
                }
                if (ulSize == 0)
                    return 0;
                ssize_t const lReceived = recv(m_iSocket, pvBuffer, ulSize, eFlags);
                if (lReceived < 0)
                {
                    int const iError = errno;
                    if (iError == EAGAIN || iError == EWOULDBLOCK)
                        return 0;
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::iReceive] (%s) failed to receive bytes; errno (%d - %s).", strAddress.c_str(),
                                                iError, ErrorText(iError).c_str());
                    throw CNCLibErrorException(g_strSource, __LINE__, "recv", iError);
                }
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

    void CConnectedEndPoint::iScheduleDisconnect()
    {
        StopPollingForEvents(false);
    }

    bool CConnectedEndPoint::iTakeCompletionDue()
    {
        bool const bDue = m_bCompletionDue;
        m_bCompletionDue = false;
        return bDue;
    }

    bool CConnectedEndPoint::StartPollingForEvents()
    {
        std::string const strAddress = GetAddressText();
        switch (m_eEventPollingState)
        {
        case EEVENT_POLLING_NOT_REGISTERED:
            m_eEventPollingState = EEVENT_POLLING_REGISTERING;
            if (CEndPointMonitor::RegisterEndPoint(*this))
            {
                CNetworkingLog::LogInformation("[CConnectedEndPoint::StartPollingForEvents] (%s) scheduled for registration.", strAddress.c_str());
                return true;
            }
            m_eEventPollingState = EEVENT_POLLING_NOT_REGISTERED;
            CNetworkingLog::LogCritical("[CConnectedEndPoint::StartPollingForEvents] (%s) failed to schedule registration.", strAddress.c_str());
            return false;
        case EEVENT_POLLING_REGISTERING:
        case EEVENT_POLLING_REGISTERED:
            LogPollingRequestInState("[CConnectedEndPoint::StartPollingForEvents]", strAddress, m_eEventPollingState);
            return true;
        case EEVENT_POLLING_DEREGISTERING:
            LogPollingRequestInState("[CConnectedEndPoint::StartPollingForEvents]", strAddress, m_eEventPollingState);
            return false;
        }
        LogPollingRequestInState("[CConnectedEndPoint::StartPollingForEvents]", strAddress, m_eEventPollingState);
        return false;
    }

    bool CConnectedEndPoint::StopPollingForEvents(bool bSignalOnCompletion)
    {
        return iStopPolling(bSignalOnCompletion, true);
    }

    bool CConnectedEndPoint::iStopPolling(bool bSignalOnCompletion, bool bHandOverServerSide)
    {
        std::string const strAddress = GetAddressText();
        switch (m_eEventPollingState)
        {
        case EEVENT_POLLING_REGISTERING:
        case EEVENT_POLLING_REGISTERED:
            m_eEventPollingState = EEVENT_POLLING_DEREGISTERING;
            m_bSignalOnCompletion = bSignalOnCompletion;
            if (m_bServerSide && bHandOverServerSide)
            {
                if (CEndPointMonitor::ScheduleDestruction(*this))
                    CNetworkingLog::LogInformation("[CConnectedEndPoint::StopPollingForEvents] (%s) scheduled for destruction.", strAddress.c_str());
                else
                    m_bCompletionDue = true; // shutting down: completed once the mutex is released
            }
            else
            {
                // Queued only: the completion takes this end point's mutex, which the caller holds,
                // so while the monitor shuts down it is completed after the mutex is released.
                if (CEndPointMonitor::QueueDeregistration(*this))
                    CNetworkingLog::LogInformation("[CConnectedEndPoint::StopPollingForEvents] (%s) scheduled for deregistration.", strAddress.c_str());
                else
                    m_bCompletionDue = true;
            }
            return true;
        case EEVENT_POLLING_DEREGISTERING:
            LogPollingRequestInState("[CConnectedEndPoint::StopPollingForEvents]", strAddress, m_eEventPollingState);
            if (bSignalOnCompletion && !m_bSignalOnCompletion)
            {
                m_bSignalOnCompletion = true;
                CNetworkingLog::LogWarning("[CConnectedEndPoint::StopPollingForEvents] (%s) second request to deregister is waiting for event; modifying to signal on completion.",
                                           strAddress.c_str());
            }
            return true;
        case EEVENT_POLLING_NOT_REGISTERED:
            LogPollingRequestInState("[CConnectedEndPoint::StopPollingForEvents]", strAddress, m_eEventPollingState);
            return false;
        }
        LogPollingRequestInState("[CConnectedEndPoint::StopPollingForEvents]", strAddress, m_eEventPollingState);
        return false;
    }

    void CConnectedEndPoint::StartPollingForEventsComplete()
    {
        CNetworkingLog::LogInformation("[CConnectedEndPoint::StartPollingForEventsComplete] (%s)", GetAddressText().c_str());
        CMutexLocker oLock(GetMutex());
        m_eEventPollingState = EEVENT_POLLING_REGISTERED;
    }

    void CConnectedEndPoint::StopPollingForEventsComplete()
    {
        CNetworkingLog::LogInformation("[CConnectedEndPoint::StopPollingForEventsComplete] (%s)", GetAddressText().c_str());
        bool bSignal;
        {
            CMutexLocker oLock(GetMutex());
            CEndPoint::Deinitialise();
            m_eState = ESTATE_NOT_CONNECTED;
            m_eEventPollingState = EEVENT_POLLING_NOT_REGISTERED;
            bSignal = m_bSignalOnCompletion;
            m_bSignalOnCompletion = false;
        }
        if (bSignal)
            m_oPollingSema.Post();
    }

    void CConnectedEndPoint::ServicePollEvents(short sEvents, timespec const& roNow)
    {
        bool bCompleteNow = false;
        {
            CMutexLocker oLock(GetMutex());
            WithContext("[CConnectedEndPoint::ServicePollEvents]", [&] {
                if (m_iSocket == -1)
                {
                    CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollEvents] (%s) invalid socket; m_iSocket (%d).",
                                                GetAddressText().c_str(), m_iSocket);
                    throw CNBadSocketException(g_strSource, __LINE__);
                }
                static void (CConnectedEndPoint::*const s_apfnHandlers[6])() = {
                    &CConnectedEndPoint::ServicePollIn,  &CConnectedEndPoint::ServicePollPri, &CConnectedEndPoint::ServicePollOut,
                    &CConnectedEndPoint::ServicePollErr, &CConnectedEndPoint::ServicePollHup, &CConnectedEndPoint::ServicePollNVal};
                iServicePollEvents("[CConnectedEndPoint::ServicePollEvents]", m_eEventPollingState, sEvents, roNow, *this, s_apfnHandlers);
            });
            bCompleteNow = iTakeCompletionDue();
        }
        if (bCompleteNow)
            StopPollingForEventsComplete();
    }

    void CConnectedEndPoint::ServicePollIn()
    {
        std::string const strAddress = GetAddressText();
        if (m_eState == ESTATE_CONNECTING || m_eState == ESTATE_CONNECTED)
        {
            char cByte;
            ssize_t const lPeeked = recv(m_iSocket, &cByte, 1, MSG_PEEK);
            int const iError = errno;
            if (lPeeked == 1)
            {
                if (m_bServerSide)
                    OnServerReceivedData();
                else
                    OnClientReceivedData();
                return;
            }
            if (lPeeked < 0)
            {
                if (m_bServerSide)
                {
                    OnServerError(iError);
                    return;
                }
                OnClientError(iError);
                if (iError != ECONNREFUSED)
                    return;
                CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollIn] Connection refused, forcing disconnect.");
            }
            // The peer has closed (or refused) the connection.
            m_eState = ESTATE_NOT_CONNECTED;
            if (m_bServerSide)
                OnServerDisconnected();
            else
                OnClientDisconnected();
            StopPollingForEvents(false);
        }
        else if (m_eState == ESTATE_NOT_CONNECTED)
            CNetworkingLog::LogWarning("[CConnectedEndPoint::ServicePollIn] (%s) received POLLIN in the ESTATE_NOT_CONNECTED state.", strAddress.c_str());
        else
            CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollIn] (%s) unknown state (%lu).", strAddress.c_str(),
                                        static_cast<unsigned long>(m_eState));
    }

    void CConnectedEndPoint::ServicePollPri()
    {
        std::string const strAddress = GetAddressText();
        if (m_eState == ESTATE_CONNECTING || m_eState == ESTATE_CONNECTED)
        {
            char cByte;
            ssize_t const lPeeked = recv(m_iSocket, &cByte, 1, MSG_PEEK | MSG_OOB);
            int const iError = errno;
            if (lPeeked == 1)
            {
                if (m_bServerSide)
                    OnServerReceivedUrgentData();
                else
                    OnClientReceivedUrgentData();
            }
            else if (lPeeked < 0)
            {
                if (m_bServerSide)
                    OnServerError(iError);
                else
                    OnClientError(iError);
            }
            else
                CNetworkingLog::LogWarning("[CConnectedEndPoint::ServicePollPri] (%s) received POLLPRI but no data to read.", strAddress.c_str());
        }
        else if (m_eState == ESTATE_NOT_CONNECTED)
            CNetworkingLog::LogWarning("[CConnectedEndPoint::ServicePollPri] (%s) received POLLPRI in the ESTATE_NOT_CONNECTED state.", strAddress.c_str());
        else
            CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollPri] (%s) unknown state (%lu).", strAddress.c_str(),
                                        static_cast<unsigned long>(m_eState));
    }

    void CConnectedEndPoint::ServicePollOut()
    {
        if (m_eState == ESTATE_CONNECTING)
        {
            CNetworkingLog::LogInformation("[CConnectedEndPoint::ServicePollOut] (%s) connection established.", GetAddressText().c_str());
            m_eState = ESTATE_CONNECTED;
            if (m_bServerSide)
                OnServerConnected();
            else
                OnClientConnected();
        }
        else if (m_eState != ESTATE_NOT_CONNECTED && m_eState != ESTATE_CONNECTED)
            CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollOut] (%s) unknown state (%lu).", GetAddressText().c_str(),
                                        static_cast<unsigned long>(m_eState));
    }

    void CConnectedEndPoint::ServicePollErr()
    {
        std::string const strAddress = GetAddressText();
        int const iError = iGetPendingSocketError();
        CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollErr] (%s) errno (%d - %s).", strAddress.c_str(), iError, ErrorText(iError).c_str());
        if (m_eState == ESTATE_NOT_CONNECTED || m_eState == ESTATE_CONNECTED)
        {
            if (m_bServerSide)
                OnServerError(iError);
            else
                OnClientError(iError);
        }
        else if (m_eState == ESTATE_CONNECTING)
        {
            CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollErr] (%s) transitioning from CONNECTING state to NOT CONNECTED.", strAddress.c_str());
            m_eState = ESTATE_NOT_CONNECTED;
            if (m_bServerSide)
                OnServerConnectFailed(iError);
            else
                OnClientConnectFailed(iError);
            StopPollingForEvents(false);
        }
        else
            CNetworkingLog::LogCritical("[CConnectedEndPoint::ServicePollErr] (%s) unknown state (%lu).", strAddress.c_str(),
                                        static_cast<unsigned long>(m_eState));
    }

    void CConnectedEndPoint::ServicePollHup()
    {
        if (m_bServerSide)
            CNetworkingLog::LogDebug("[CConnectedEndPoint::ServicePollHup] (%s) not handling event.", GetAddressText().c_str());
        else
            CNetworkingLog::LogWarning("[CConnectedEndPoint::ServicePollHup] (%s) not handling event.", GetAddressText().c_str());
    }

    void CConnectedEndPoint::ServicePollNVal()
    {
        CNetworkingLog::LogWarning("[CConnectedEndPoint::ServicePollNVal] (%s) not handling event.", GetAddressText().c_str());
    }

    // ---- concrete classes ----

#define NETWORKING_DEFINE_STREAM_END_POINT(Class, Address, Family, Protocol, ModifierInitialisers)                     \
    Class::Class(int iSocket, Address const& roLocalAddress, Address const& roRemoteAddress, EPollingStart ePollingStart) \
        : CConnectedEndPoint(iSocket, Family, Protocol, roLocalAddress.GetStringRepresentation()), ModifierInitialisers, \
          m_oAddress(roLocalAddress), m_oRemoteAddress(roRemoteAddress)                                                \
    {                                                                                                                  \
        SetAddressText(m_oAddress.GetStringRepresentation());                                                         \
        WithContext("[" #Class "::" #Class " (server)]", [&] {                                                         \
            CNetworkingLog::LogInformation("[" #Class "::" #Class " (server)] instantiating with local endpoint address (%s), remote endpoint address (%s).", \
                                           m_oAddress.GetStringRepresentation().c_str(),                               \
                                           m_oRemoteAddress.GetStringRepresentation().c_str());                        \
            if (ePollingStart == EPOLLING_START_AT_ONCE)                                                               \
                Initialise(false);                                                                                     \
        });                                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
    Class::Class(Address const& roLocalAddress, Address const& roRemoteAddress, bool bReuseAddress)                    \
        : CConnectedEndPoint(Family, Protocol, roLocalAddress.GetStringRepresentation()), ModifierInitialisers,       \
          m_oAddress(roLocalAddress), m_oRemoteAddress(roRemoteAddress)                                                \
    {                                                                                                                  \
        SetAddressText(m_oAddress.GetStringRepresentation());                                                         \
        WithContext("[" #Class "::" #Class " (client)]", [&] {                                                         \
            CNetworkingLog::LogInformation("[" #Class "::" #Class " (client)] instantiating with local endpoint address (%s), remote endpoint address (%s).", \
                                           m_oAddress.GetStringRepresentation().c_str(),                               \
                                           m_oRemoteAddress.GetStringRepresentation().c_str());                        \
            Initialise(bReuseAddress);                                                                                 \
        });                                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
    Class::~Class()                                                                                                    \
    {                                                                                                                  \
        try                                                                                                            \
        {                                                                                                              \
            Deinitialise();                                                                                            \
        }                                                                                                              \
        catch (...)                                                                                                    \
        {                                                                                                              \
        }                                                                                                              \
        CNetworkingLog::LogInformation("[" #Class "::~" #Class "] (%s).", m_oAddress.GetStringRepresentation().c_str()); \
    }

#define NETWORKING_COMMA ,
    NETWORKING_DEFINE_STREAM_END_POINT(CUnixStreamEndPoint, CUnixEndPointAddress, AF_UNIX, 0,
                                       CUnixEndPointModifier(m_iSocket, GetMutex()))
    NETWORKING_DEFINE_STREAM_END_POINT(CIPv4_TCPEndPoint, CIPv4EndPointAddress, AF_INET, IPPROTO_TCP,
                                       CIPv4EndPointModifier(m_iSocket, GetMutex()) NETWORKING_COMMA
                                           CTCPEndPointModifier(m_iSocket, GetMutex()))
    NETWORKING_DEFINE_STREAM_END_POINT(CIPv6_TCPEndPoint, CIPv6EndPointAddress, AF_INET6, IPPROTO_TCP,
                                       CIPv6EndPointModifier(m_iSocket, GetMutex()) NETWORKING_COMMA
                                           CTCPEndPointModifier(m_iSocket, GetMutex()))
#undef NETWORKING_COMMA
#undef NETWORKING_DEFINE_STREAM_END_POINT
}
