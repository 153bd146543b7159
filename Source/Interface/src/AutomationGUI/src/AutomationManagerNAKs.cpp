// Refusals of the automation service: on the messaging thread the error goes to the parent window
// (or the scene caches are emptied for a refused scene list); on the worker the refused request is
// reported on the status record and the connection sequence moves.
#include "AutomationManager.h"

#include "AutomationManagerInternal.h"
#include "AutomationManagerTexts.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "NRTInterfaceNAKDescription.h"
#include "Wnd.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::Log;
namespace AS = AutomationSystemInterface;

// The error box belongs to the GUI thread: the record is handed over and shown there.
void CAutomationManager::SetErrorState(bool bError, CStdStr<char> const& roText)
{
    CWnd* poParent = m_pParentWnd;
    GetMainScreenHandOver().Post([poParent, bError, roText] {
        tAutomationErrorRecord const oRecord{0, bError, roText};
        poParent->OnNotify(g_lMainScreenNotifyAutomationError, reinterpret_cast<long const*>(&oRecord), nullptr);
    });
}

Messaging::EClientMessagingError CAutomationManager::NAKReceived(Messaging::CNAK const& roMessage, char const* pszClass)
{
    unsigned char const ucID = roMessage.GetMessageID();
    unsigned long const ulCode = roMessage.GetErrorCode();
    switch (ucID)
    {
    case 45: Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CStorePointSceneNAK\n"); break;
    case 54: Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - set scene notes NAK\n"); break;
    case 55: Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - get scene notes NAK\n"); break;
    default: Log(1, g_nAutomation, "%s Err=%x \n", pszClass, static_cast<unsigned>(ulCode)); break;
    }
    AutomationManagerTexts::SMessage const* poTexts = AutomationManagerTexts::Find(ucID);
    AutomationManagerTexts::ENAKKind const eKind = poTexts != nullptr ? poTexts->eNAKKind : AutomationManagerTexts::ENAK_LOG;
    if (eKind == AutomationManagerTexts::ENAK_RESET)
    {
        {
            CMutexLocker oLock(m_oListLock);
            m_lPointSceneIndex.clear();
            m_bHadUpdate = true;
        }
        CMutexLocker oLock(m_oStateLock);
        m_aoSceneDataBase.clear();
        m_mSceneNames.clear();
        m_mEventsPerIDSceneNames.clear();
        m_mEventsPerSceneNumber.clear();
        m_hmControlGroupInclusions.clear();
        m_mControlGroupNames.clear();
        m_mControlGroups.clear();
    }
    else
    {
        CReadLocker oLock(m_oViewLock);
        if (m_pParentWnd != nullptr && (eKind == AutomationManagerTexts::ENAK_WINDOW || eKind == AutomationManagerTexts::ENAK_WINDOW_SUFFIX))
        {
            CStdStr<char> strText;
            GetNRTInterfaceNAKDescription(ulCode, strText);
            if (eKind == AutomationManagerTexts::ENAK_WINDOW_SUFFIX)
                strText += " ('safe' or 'current')";
            SetErrorState(true, strText);
        }
    }
    QueueRxEvent(CRxEvent(roMessage, ulCode));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

#define AUTOMATIONMANAGER_NAK_2_1(C) AUTOMATIONMANAGER_NAK_DEFINE(C)
#define AUTOMATIONMANAGER_NAK_DEFINE(C)                                                      \
    Messaging::EClientMessagingError CAutomationManager::ServiceMessage(C const& roMessage) \
    {                                                                                        \
        return NAKReceived(roMessage, ClassName(#C));                                        \
    }
#define AUTOMATIONMANAGER_NAK_2_0(C)
#define AUTOMATIONMANAGER_NAK_3_0(C)
#define AUTOMATIONMANAGER_NAK_1_0(C)
#define AUTOMATIONMANAGER_NAK_0_0(C)
#define AUTOMATIONMANAGER_NAK_SELECT(C, T, N, I) AUTOMATIONMANAGER_NAK_##T##_##N(C)

namespace
{
    // "AutomationSystemInterface::CCreateShowNAK" gives "CCreateShowNAK".
    char const* ClassName(char const* pszQualified)
    {
        char const* pszLast = pszQualified;
        for (char const* p = pszQualified; *p != '\0'; ++p)
            if (*p == ':')
                pszLast = p + 1;
        return pszLast;
    }
}

AUTOMATIONSYSTEMINTERFACE_MESSAGE_TYPES(AUTOMATIONMANAGER_NAK_SELECT)

#undef AUTOMATIONMANAGER_NAK_SELECT
#undef AUTOMATIONMANAGER_NAK_0_0
#undef AUTOMATIONMANAGER_NAK_1_0
#undef AUTOMATIONMANAGER_NAK_3_0
#undef AUTOMATIONMANAGER_NAK_2_0
#undef AUTOMATIONMANAGER_NAK_DEFINE
#undef AUTOMATIONMANAGER_NAK_2_1

void CAutomationManager::HandleRequestNAK(unsigned char ucMessageID, unsigned long ulData)
{
    CMutexLocker oLock(m_oConnectionLock);
    AutomationManagerTexts::SMessage const* poTexts = AutomationManagerTexts::Find(ucMessageID);
    if (poTexts == nullptr || !poTexts->oRefused.IsSet())
        return;
    if (ucMessageID == 19)
        TellSaveComplete();
    StatusBarUpdateFailed(poTexts->oRefused.Resolve(), ulData);
    switch (ucMessageID)
    {
    case 22: ServiceConnectionEvent(29); break;
    case 33: ServiceConnectionEvent(32); break;
    case 40: ServiceConnectionEvent(35); break;
    default: break;
    }
}
