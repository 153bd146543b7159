#include "CTCPEndPointModifier.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "CNBadSocketException.h"
#include "CNNotImplementedException.h"
#include "CNetworkingLog.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CTCPEndPointModifier");

#define NETWORKING_DEFINE_NAME(Name, Constant, Element) int g_iarr##Constant[4] = {4, 2, 6, Element};
        NETWORKING_TCP_HOST_BOOL_PARAMETERS(NETWORKING_DEFINE_NAME)
        NETWORKING_TCP_HOST_NUMBER_PARAMETERS(NETWORKING_DEFINE_NAME)
        NETWORKING_TCP_HOST_TRIPLE_PARAMETERS(NETWORKING_DEFINE_NAME)
#undef NETWORKING_DEFINE_NAME

        [[noreturn]] void NotImplemented(unsigned long ulLine)
        {
            throw CNNotImplementedException(g_strSource, ulLine);
        }
    }

    CTCPEndPointModifier::CTCPEndPointModifier(int& riSocket, CMutex& roMutex) : CEndPointModifier(riSocket, roMutex) {}
    CTCPEndPointModifier::~CTCPEndPointModifier() = default;

    void CTCPEndPointModifier::CheckSocket(char const* pszContext) const
    {
        if (m_riSocket == -1)
        {
            CNetworkingLog::LogCritical("%s m_riSocket (%d).", pszContext, m_riSocket);
            throw CNBadSocketException(g_strSource, __LINE__);
        }
    }

    void CTCPEndPointModifier::iSetOption(char const* pszContext, int iOption, int iValue)
    {
        WithContext(pszContext, [&] {
            CheckSocket(pszContext);
            SetSocketOption(IPPROTO_TCP, iOption, &iValue, sizeof(iValue));
        });
    }

    int CTCPEndPointModifier::iGetOption(char const* pszContext, int iOption)
    {
        return WithContext(pszContext, [&] {
            CheckSocket(pszContext);
            int iValue = 0;
            unsigned int uiLength = sizeof(iValue);
            GetSocketOption(IPPROTO_TCP, iOption, &iValue, &uiLength);
            return iValue;
        });
    }

#define NETWORKING_LOCKED(Call)                                                                                        \
    CMutexLocker oLock(GetModifierMutex());                                                                            \
    return Call

    void CTCPEndPointModifier::SetKeepAlivePeriod(unsigned long ulSeconds) { NETWORKING_LOCKED(iSetKeepAlivePeriod(ulSeconds)); }
    unsigned long CTCPEndPointModifier::GetKeepAlivePeriod() { NETWORKING_LOCKED(iGetKeepAlivePeriod()); }
    void CTCPEndPointModifier::SetMaxSegmentSize(unsigned long ulBytes) { NETWORKING_LOCKED(iSetMaxSegmentSize(ulBytes)); }
    unsigned long CTCPEndPointModifier::GetMaxSegmentSize() { NETWORKING_LOCKED(iGetMaxSegmentSize()); }
    void CTCPEndPointModifier::SetDisableNagleAlgorithm(bool bDisabled) { NETWORKING_LOCKED(iSetDisableNagleAlgorithm(bDisabled)); }
    bool CTCPEndPointModifier::GetDisableNagleAlgorithm() { NETWORKING_LOCKED(iGetDisableNagleAlgorithm()); }
    void CTCPEndPointModifier::SetDontSendPartialFrames(bool bEnabled) { NETWORKING_LOCKED(iSetDontSendPartialFrames(bEnabled)); }
    bool CTCPEndPointModifier::GetDontSendPartialFrames() { NETWORKING_LOCKED(iGetDontSendPartialFrames()); }
    void CTCPEndPointModifier::SetDeferAccept(unsigned long ulValue) { NETWORKING_LOCKED(iSetDeferAccept(ulValue)); }
    unsigned long CTCPEndPointModifier::GetDeferAccept() { NETWORKING_LOCKED(iGetDeferAccept()); }
    void CTCPEndPointModifier::SetMaxKeepAliveProbes(unsigned long ulValue) { NETWORKING_LOCKED(iSetMaxKeepAliveProbes(ulValue)); }
    unsigned long CTCPEndPointModifier::GetMaxKeepAliveProbes() { NETWORKING_LOCKED(iGetMaxKeepAliveProbes()); }
    void CTCPEndPointModifier::SetKeepAliveIdleTimeout(unsigned long ulValue) { NETWORKING_LOCKED(iSetKeepAliveIdleTimeout(ulValue)); }
    unsigned long CTCPEndPointModifier::GetKeepAliveIdleTimeout() { NETWORKING_LOCKED(iGetKeepAliveIdleTimeout()); }
    void CTCPEndPointModifier::SetLinger2Timeout(unsigned long ulValue) { NETWORKING_LOCKED(iSetLinger2Timeout(ulValue)); }
    unsigned long CTCPEndPointModifier::GetLinger2Timeout() { NETWORKING_LOCKED(iGetLinger2Timeout()); }
    void CTCPEndPointModifier::SetQuickAckMode(bool bEnabled) { NETWORKING_LOCKED(iSetQuickAckMode(bEnabled)); }
    bool CTCPEndPointModifier::GetQuickAckMode() { NETWORKING_LOCKED(iGetQuickAckMode()); }
    void CTCPEndPointModifier::SetSYNRetries(unsigned long ulValue) { NETWORKING_LOCKED(iSetSYNRetries(ulValue)); }
    unsigned long CTCPEndPointModifier::GetSYNRetries() { NETWORKING_LOCKED(iGetSYNRetries()); }
    void CTCPEndPointModifier::SetWindowClamp(unsigned long ulValue) { NETWORKING_LOCKED(iSetWindowClamp(ulValue)); }
    unsigned long CTCPEndPointModifier::GetWindowClamp() { NETWORKING_LOCKED(iGetWindowClamp()); }
    void CTCPEndPointModifier::GetTCPInformation(tcp_info& roInformation) { NETWORKING_LOCKED(iGetTCPInformation(roInformation)); }
    unsigned long CTCPEndPointModifier::GetReceivedUnreadData() { NETWORKING_LOCKED(iGetReceivedUnreadData()); }
    unsigned long CTCPEndPointModifier::GetAllUrgentDataConsumed() { NETWORKING_LOCKED(iGetAllUrgentDataConsumed()); }
    unsigned long CTCPEndPointModifier::GetTransmittedUnsentData() { NETWORKING_LOCKED(iGetTransmittedUnsentData()); }

#undef NETWORKING_LOCKED

    void CTCPEndPointModifier::iSetKeepAlivePeriod(unsigned long ulSeconds)
    {
        iSetOption("[CTCPEndPointModifier::iSetKeepAlivePeriod]", TCP_KEEPINTVL, static_cast<int>(ulSeconds));
    }
    unsigned long CTCPEndPointModifier::iGetKeepAlivePeriod()
    {
        return static_cast<unsigned long>(iGetOption("[CTCPEndPointModifier::iGetKeepAlivePeriod]", TCP_KEEPINTVL));
    }
    void CTCPEndPointModifier::iSetMaxSegmentSize(unsigned long ulBytes)
    {
        iSetOption("[CTCPEndPointModifier::iSetMaxSegmentSize]", TCP_MAXSEG, static_cast<int>(ulBytes));
    }
    unsigned long CTCPEndPointModifier::iGetMaxSegmentSize()
    {
        return static_cast<unsigned long>(iGetOption("[CTCPEndPointModifier::iGetMaxSegmentSize]", TCP_MAXSEG));
    }
    void CTCPEndPointModifier::iSetDisableNagleAlgorithm(bool bDisabled)
    {
        iSetOption("[CTCPEndPointModifier::iSetDisableNagleAlgorithm]", TCP_NODELAY, bDisabled ? 1 : 0);
    }
    bool CTCPEndPointModifier::iGetDisableNagleAlgorithm()
    {
        return iGetOption("[CTCPEndPointModifier::iGetDisableNagleAlgorithm]", TCP_NODELAY) != 0;
    }

#define NETWORKING_NOT_IMPLEMENTED(Result, Name, Parameters)                                                           \
    Result CTCPEndPointModifier::i##Name Parameters                                                                    \
    {                                                                                                                  \
        return WithContext("[CTCPEndPointModifier::i" #Name "]", [&]() -> Result { NotImplemented(__LINE__); });      \
    }

    NETWORKING_NOT_IMPLEMENTED(void, SetDontSendPartialFrames, (bool))
    NETWORKING_NOT_IMPLEMENTED(bool, GetDontSendPartialFrames, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetDeferAccept, (unsigned long))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetDeferAccept, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetMaxKeepAliveProbes, (unsigned long))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetMaxKeepAliveProbes, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetKeepAliveIdleTimeout, (unsigned long))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetKeepAliveIdleTimeout, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetLinger2Timeout, (unsigned long))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetLinger2Timeout, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetQuickAckMode, (bool))
    NETWORKING_NOT_IMPLEMENTED(bool, GetQuickAckMode, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetSYNRetries, (unsigned long))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetSYNRetries, ())
    NETWORKING_NOT_IMPLEMENTED(void, SetWindowClamp, (unsigned long))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetWindowClamp, ())
    NETWORKING_NOT_IMPLEMENTED(void, GetTCPInformation, (tcp_info&))
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetReceivedUnreadData, ())
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetAllUrgentDataConsumed, ())
    NETWORKING_NOT_IMPLEMENTED(unsigned long, GetTransmittedUnsentData, ())

#undef NETWORKING_NOT_IMPLEMENTED

#define NETWORKING_DEFINE_BOOL(Name, Constant, Element)                                                                \
    void CTCPEndPointModifier::Set##Name(bool bValue)                                                                  \
    {                                                                                                                  \
        WithContext("[CTCPEndPointModifier::Set" #Name "]", [&] {                                                      \
            int iValue = bValue ? 1 : 0;                                                                               \
            SetSystemParameter(g_iarr##Constant, 4, &iValue, sizeof(iValue));                                          \
        });                                                                                                            \
    }                                                                                                                  \
    bool CTCPEndPointModifier::Get##Name()                                                                             \
    {                                                                                                                  \
        return WithContext("[CTCPEndPointModifier::Get" #Name "]", [&] {                                               \
            int iValue = 0;                                                                                            \
            unsigned long ulLength = sizeof(iValue);                                                                   \
            GetSystemParameter(g_iarr##Constant, 4, &iValue, ulLength);                                                \
            return iValue != 0;                                                                                        \
        });                                                                                                            \
    }
#define NETWORKING_DEFINE_NUMBER(Name, Constant, Element)                                                              \
    void CTCPEndPointModifier::Set##Name(unsigned long ulValue)                                                        \
    {                                                                                                                  \
        WithContext("[CTCPEndPointModifier::Set" #Name "]", [&] {                                                      \
            int iValue = static_cast<int>(ulValue);                                                                    \
            SetSystemParameter(g_iarr##Constant, 4, &iValue, sizeof(iValue));                                          \
        });                                                                                                            \
    }                                                                                                                  \
    unsigned long CTCPEndPointModifier::Get##Name()                                                                    \
    {                                                                                                                  \
        return WithContext("[CTCPEndPointModifier::Get" #Name "]", [&] {                                               \
            int iValue = 0;                                                                                            \
            unsigned long ulLength = sizeof(iValue);                                                                   \
            GetSystemParameter(g_iarr##Constant, 4, &iValue, ulLength);                                                \
            return static_cast<unsigned long>(iValue);                                                                 \
        });                                                                                                            \
    }
#define NETWORKING_DEFINE_TRIPLE(Name, Constant, Element)                                                              \
    void CTCPEndPointModifier::Set##Name(int const (&raiValue)[3])                                                     \
    {                                                                                                                  \
        WithContext("[CTCPEndPointModifier::Set" #Name "]", [&] {                                                      \
            int aiValue[3] = {raiValue[0], raiValue[1], raiValue[2]};                                                  \
            SetSystemParameter(g_iarr##Constant, 4, aiValue, sizeof(aiValue));                                        \
        });                                                                                                            \
    }                                                                                                                  \
    void CTCPEndPointModifier::Get##Name(int (&raiValue)[3])                                                           \
    {                                                                                                                  \
        WithContext("[CTCPEndPointModifier::Get" #Name "]", [&] {                                                      \
            unsigned long ulLength = sizeof(raiValue);                                                                 \
            GetSystemParameter(g_iarr##Constant, 4, raiValue, ulLength);                                               \
        });                                                                                                            \
    }

    NETWORKING_TCP_HOST_BOOL_PARAMETERS(NETWORKING_DEFINE_BOOL)
    NETWORKING_TCP_HOST_NUMBER_PARAMETERS(NETWORKING_DEFINE_NUMBER)
    NETWORKING_TCP_HOST_TRIPLE_PARAMETERS(NETWORKING_DEFINE_TRIPLE)

#undef NETWORKING_DEFINE_BOOL
#undef NETWORKING_DEFINE_NUMBER
#undef NETWORKING_DEFINE_TRIPLE
}
