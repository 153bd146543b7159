// The automation client as a whole: construction and destruction, the request type defaults, the
// scene number texts, the view setters and the MIDI cache release.
#include "AutomationManager.h"

#include <cstdlib>

#include "AutomationManagerInternal.h"
#include "AutomationManagerTexts.h"
#include "DeferredLogger.h"

char const* const g_strDefaultNoShowLoaded = "<<none>>";

namespace
{
    // Default response time-out (seconds) and retries by request type.
    unsigned long const g_aulDefaultTimeouts[63] = {
        0,  5,  5,  5,  5,  10, 5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  10, 10, 300, 2,  2,
        2,  2,  5,  5,  20, 10, 10, 10, 10, 5,  5,  5,  5,  5,  10, 5,  5,  5,   5,  5,
        20, 20, 5,  5,  60, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  10, 10, 10, 5};
}

timeval (*CAutomationManager::s_pfnClock)() = &AutomationManagerInternal::SystemClock;

CAutomationManager::CAutomationManager(CWnd* poParentWnd, Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog,
                                       CAutoStoreSceneDialog* poDialog)
    : TAdapter("Automation System Proxy", roManager, roLog, 0, 500000000UL),
      CSafeStatusBarInfoInterface(),
      m_aoSceneDataBase(),
      m_oGlobalDataBase(),
      m_strNotifiedShowName(),
      m_strCurrentShowFile(),
      m_ucNavigationMode(0),
      m_bIsDirty(false),
      m_bSafeSceneErrorBoxRaised(false),
      m_bHideEmptyScenes(false),
      m_bFiredNotesChanged(false),
      m_hmControlGroupInclusions(100),
      m_oStateLock(CMutex::enNormalMutex),
      m_pGeneralView(nullptr),
      m_pStoreSceneDialog(poDialog),
      m_pParentWnd(poParentWnd),
      m_oSceneLock(CMutex::enNormalMutex),
      m_bHadUpdate(false),
      m_bListCompressed(false),
      m_strCurrentStringPos("1"),
      m_tvStoreInitiated(s_pfnClock()),
      m_oListLock(CMutex::enNormalMutex),
      m_hmMidiCache(100),
      m_oMidiLock(CMutex::enNormalMutex),
      m_bProgressActive(false),
      m_ulProgressStartTime(0),
      m_fProgressPercent(0.0f),
      m_ulProgressTimeout(0),
      m_oStatusBarLock(CMutex::enNormalMutex),
      m_eConnectionState(ECONNECTION_STATE_NO_CONNECTION),
      m_ulCacheInitialisationDeadline(0),
      m_ulWaitingTicks(0),
      m_tvLastKeepAlive(m_tvStoreInitiated),
      m_bForceLastNotesUpdate(false),
      m_bForceNowNotesUpdate(false),
      m_bForceNextNotesUpdate(false),
      m_oConnectionLock(CMutex::enNormalMutex)
{
    auto Slot = [](char const* pszText) {
        CStdStr<char> const strText(pszText);
        uint32_t const ulMajor = static_cast<uint32_t>(ExtractMajorFromFloatString(strText));
        uint32_t const ulMinor = static_cast<uint32_t>(ExtractMinorFromFloatString(strText));
        return _SCENE_NOTES{(ulMajor << 16) | (ulMinor & 0xFFFFu), std::string(), false};
    };
    m_oLastScene = Slot("00.00");
    m_oNowScene = Slot("01.00");
    m_oNextScene = Slot("02.00");
    SetStatusRequestText("");
    SetStatusRequestText2("");
}

CAutomationManager::~CAutomationManager()
{
    // The worker and the messaging threads go first: no handler runs while the members go.
    StopService();
    AutomationManagerInternal::Log(1, CDeferredLogger::enAutoNRT, "CAutomationManager::~CAutomationManager - called\n");
    ServiceConnectionEvent(36);
    {
        CMutexLocker oLock(m_oSceneLock);
        m_vSceneNotes.clear();
    }
    RemoveAllMidiCacheData();
}

unsigned long CAutomationManager::GetDefaultResponseTimeout(REQUEST_TYPE eType)
{
    return static_cast<unsigned>(eType) <= RT_ASSIGN_READ_ONLY_MODE ? g_aulDefaultTimeouts[eType] : 0;
}

unsigned long CAutomationManager::GetDefaultRequestRetries(REQUEST_TYPE eType)
{
    if (static_cast<unsigned>(eType) > RT_ASSIGN_READ_ONLY_MODE)
        return 0;
    return eType == RT_NONE ? 0 : 5;
}

int CAutomationManager::ExtractMajorFromFloatString(CStdStr<char> strText)
{
    if (strText.empty())
        return 0;
    std::string::size_type const uiPoint = strText.find('.');
    if (uiPoint == std::string::npos || uiPoint == 0)
        return std::atoi(strText.c_str());
    return std::atoi(strText.substr(0, uiPoint).c_str());
}

int CAutomationManager::ExtractMinorFromFloatString(CStdStr<char> strText)
{
    if (strText.empty())
        return 0;
    std::string::size_type const uiPoint = strText.find('.');
    if (uiPoint == std::string::npos || uiPoint == 0)
        return 0;
    std::string const strRest = strText.substr(uiPoint + 1);
    if (strRest.empty())
        return 0;
    int const nMinor = std::atoi(strRest.c_str());
    return strRest.size() == 1 ? nMinor * 10 : nMinor;
}

CStdStr<char> CAutomationManager::GetStringPosition(unsigned short usMajor, unsigned short usMinor)
{
    CStdStr<char> strText;
    if (usMinor == 0)
    {
        strText.Format("%hu", usMajor);
        return strText;
    }
    strText.Format("%hu.%02hu", usMajor, usMinor);
    if (!strText.empty() && strText[strText.size() - 1] == '0')
        strText.Format("%hu.%01d", usMajor, usMinor / 10);
    return strText;
}

unsigned long CAutomationManager::PackSceneNumber(CStdStr<char> const& roText)
{
    unsigned long const ulMajor = static_cast<unsigned long>(ExtractMajorFromFloatString(roText)) & 0xFFFFUL;
    unsigned long const ulMinor = static_cast<unsigned long>(ExtractMinorFromFloatString(roText)) & 0xFFFFUL;
    return (ulMajor << 16) | ulMinor;
}

void CAutomationManager::SetGeneralView(MAutomationResponseNotify* poView)
{
    CWriteLocker oLock(m_oViewLock);
    m_pGeneralView = poView;
}

void CAutomationManager::SetStoreSceneDialog(CAutoStoreSceneDialog* poDialog)
{
    CWriteLocker oLock(m_oViewLock);
    m_pStoreSceneDialog = poDialog;
}

void CAutomationManager::RemoveAllMidiCacheData()
{
    CMutexLocker oLock(m_oMidiLock);
    for (auto& roEntry : m_hmMidiCache)
        delete roEntry.second;
    m_hmMidiCache.clear();
}

bool compare_SceneEventNumbers(CGlobalEvent const& roA, CGlobalEvent const& roB)
{
    return roA.m_ulTriggerEventType < roB.m_ulTriggerEventType;
}

void CAutomationManager::TellSaveComplete()
{
    // The page's pointer is set once at start-up; the page clears its flag under its own lock.
    MAutomationResponseNotify* poView = nullptr;
    {
        CReadLocker oLock(m_oViewLock);
        poView = m_pGeneralView;
    }
    if (poView != nullptr)
        poView->OnSaveComplete(0);
}

CStdStr<char> CAutomationManager::Text(int nStringID) const
{
    return AutomationManagerTexts::SText{nStringID, nullptr}.Resolve();
}
