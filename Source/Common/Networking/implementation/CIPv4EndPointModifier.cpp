#include "CIPv4EndPointModifier.h"

#include <netinet/in.h>

#include "CNBadSocketException.h"
#include "CNetworkingLog.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CIPv4EndPointModifier");

        ip_mreq MembershipRequest(CIPv4EndPointAddress const& roGroup, CIPv4EndPointAddress const& roInterface)
        {
            sockaddr const& roGroupRecord = roGroup;
            sockaddr const& roInterfaceRecord = roInterface;
            ip_mreq oRequest;
            oRequest.imr_multiaddr = reinterpret_cast<sockaddr_in const&>(roGroupRecord).sin_addr;
            oRequest.imr_interface = reinterpret_cast<sockaddr_in const&>(roInterfaceRecord).sin_addr;
            return oRequest;
        }
    }

    CIPv4EndPointModifier::CIPv4EndPointModifier(int& riSocket, CMutex& roMutex) : CEndPointModifier(riSocket, roMutex) {}
    CIPv4EndPointModifier::~CIPv4EndPointModifier() = default;

    void CIPv4EndPointModifier::SetMulticastLoopbackEnabled(bool bEnabled)
    {
        CMutexLocker oLock(GetModifierMutex());
        iSetMulticastLoopbackEnabled(bEnabled);
    }

    bool CIPv4EndPointModifier::GetMulticastLoopbackEnabled() const
    {
        CMutexLocker oLock(GetModifierMutex());
        return iGetMulticastLoopbackEnabled();
    }

    void CIPv4EndPointModifier::SubscribeToMulticastGroup(CIPv4EndPointAddress const& roGroup, CIPv4EndPointAddress const& roInterface)
    {
        CMutexLocker oLock(GetModifierMutex());
        iSubscribeToMulticastGroup(roGroup, roInterface);
    }

    void CIPv4EndPointModifier::UnsubscribeFromMulticastGroup(CIPv4EndPointAddress const& roGroup,
                                                              CIPv4EndPointAddress const& roInterface)
    {
        CMutexLocker oLock(GetModifierMutex());
        iUnsubscribeFromMulticastGroup(roGroup, roInterface);
    }

    void CIPv4EndPointModifier::iSetMulticastLoopbackEnabled(bool bEnabled)
    {
        WithContext("[CIPv4EndPointModifier::iSetMulticastLoopbackEnabled]", [&] {
            if (m_riSocket == -1)
                throw CNBadSocketException(g_strSource, __LINE__);
            int iValue = bEnabled ? 1 : 0;
            SetSocketOption(IPPROTO_IP, IP_MULTICAST_LOOP, &iValue, sizeof(iValue));
        });
    }

    bool CIPv4EndPointModifier::iGetMulticastLoopbackEnabled() const
    {
        return WithContext("[CIPv4EndPointModifier::iGetMulticastLoopbackEnabled]", [&] {
            if (m_riSocket == -1)
                throw CNBadSocketException(g_strSource, __LINE__);
            int iValue = 0;
            unsigned int uiLength = sizeof(iValue);
            GetSocketOption(IPPROTO_IP, IP_MULTICAST_LOOP, &iValue, &uiLength);
            return iValue != 0;
        });
    }

    void CIPv4EndPointModifier::iSubscribeToMulticastGroup(CIPv4EndPointAddress const& roGroup,
                                                           CIPv4EndPointAddress const& roInterface)
    {
        WithContext("[CIPv4EndPointModifier::iSubscribeToMulticastGroup]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CIPv4EndPointModifier::iSubscribeToMulticastGroup] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            ip_mreq const oRequest = MembershipRequest(roGroup, roInterface);
            SetSocketOption(IPPROTO_IP, IP_ADD_MEMBERSHIP, &oRequest, sizeof(oRequest));
            unsigned char const ucTimeToLive = 0;
            SetSocketOption(IPPROTO_IP, IP_MULTICAST_TTL, &ucTimeToLive, sizeof(ucTimeToLive));
        });
    }

    void CIPv4EndPointModifier::iUnsubscribeFromMulticastGroup(CIPv4EndPointAddress const& roGroup,
                                                               CIPv4EndPointAddress const& roInterface)
    {
        WithContext("[CIPv4EndPointModifier::iUnsubscribeFromMulticastGroup]", [&] {
            if (m_riSocket == -1)
            {
                CNetworkingLog::LogCritical("[CIPv4EndPointModifier::iUnsubscribeFromMulticastGroup] m_riSocket (%d).", m_riSocket);
                throw CNBadSocketException(g_strSource, __LINE__);
            }
            ip_mreq const oRequest = MembershipRequest(roGroup, roInterface);
            SetSocketOption(IPPROTO_IP, IP_DROP_MEMBERSHIP, &oRequest, sizeof(oRequest));
        });
    }
}
