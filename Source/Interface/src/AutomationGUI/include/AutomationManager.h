#pragma once
// The editor's client of the console's show automation service (interface 4). It mirrors the
// loaded show in caches that pages read as copies (show state, the point scene list with notes,
// MIDI and mutability, global and scene triggers, control area groups), turns the pages' wishes
// into typed requests that it queues and sends one at a time, follows a connection and
// subscription sequence, and reports every request on its status record.
//
// Threads: pages call it on the GUI thread; the messaging event thread runs the receipt of every
// response, NAK and notification (cache work, then a received event for the worker); the alarm
// thread runs response time-outs; the worker (the queued adapter's thread) runs every completion,
// the periodic task and the server-change handling. Work on windows that those threads ask for is
// handed over to the main screen's queue and runs on the GUI thread, in order. The console sends
// its notifications to every connected client, so the owner builds the client under a
// Messaging::CClientMessagingManager::CRegistrationHold: none reaches it before all its
// constructors have run.
//
// Lock order: the connection lock (held by every worker handler) before the state, scene, list and
// MIDI locks (one at a time) and before the status-bar lock; the view lock guards the pointers to
// the page, the store dialog and the parent window.
#include <sys/time.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Array.h"
#include "AutoListEvents.h"
#include "AutomationDataBase.h"
#include "AutomationResponseNotify.h"
#include "AutomationSystemInterfaceTypeList.h"
#include "CAutomationSystemInterfaceProxy.h"
#include "CControlAreaGroup.h"
#include "CQueuedInterfaceProxyAdapter.h"
#include "CSafeStatusBarInfoInterface.h"
#include "CTriggerRecords.h"
#include "OSLayer.h"
#include "StdStr.h"

class CAutoStoreSceneDialog;
class CMIDIStorage;
class CPPCArray;
class CWnd;

typedef std::unordered_multimap<unsigned long, int> TControlGroupInclusions;
typedef std::map<unsigned long, CStdStr<char>> TControlGroupNames;

// The name that stands for no loaded show.
extern char const* const g_strDefaultNoShowLoaded;

class CAutomationManager : public CQueuedInterfaceProxyAdapter<AutomationSystemInterface::CAutomationSystemInterfaceProxy>,
                           public CSafeStatusBarInfoInterface
{
    typedef CQueuedInterfaceProxyAdapter<AutomationSystemInterface::CAutomationSystemInterfaceProxy> TAdapter;

public:
    enum REQUEST_TYPE
    {
        RT_NONE = 0,
        RT_COPY_FAST_TO_FAST = 1,
        RT_COPY_FAST_TO_POINT = 2,
        RT_COPY_POINT_TO_FAST = 3,
        RT_COPY_POINT_TO_POINT = 4,
        RT_CREATE_SHOW = 5,
        RT_DELETE_FAST_SCENE = 6,
        RT_REMAP_MULTIPLE_POINT_SCENE = 7,
        RT_DELETE_POINT_SCENE = 8,
        RT_DELETE_MULTIPLE_POINT_SCENE = 9,
        RT_ENABLE_MIDI_NAVIGATION_IN = 10,
        RT_ENABLE_MIDI_NAVIGATION_OUT = 11,
        RT_DISABLE_MIDI_NAVIGATION_IN = 12,
        RT_DISABLE_MIDI_NAVIGATION_OUT = 13,
        RT_EXPAND_POINT_SCENE = 14,
        RT_INSERT_POINT_SCENE = 15,
        RT_LIST_FAST_SCENE_INDEX = 16,
        RT_LIST_POINT_SCENE_INDEX = 17,
        RT_LOAD_SHOW = 18,
        RT_RECALL_FAST_SCENE = 19,
        RT_RECALL_LAST_SCENE = 20,
        RT_RECALL_NEXT_SCENE = 21,
        RT_RECALL_NOW_SCENE = 22,
        RT_RENAME_FAST_SCENE = 23,
        RT_RENAME_POINT_SCENE = 24,
        RT_SAVE_SHOW = 25,
        RT_STORE_FAST_SCENE = 26,
        RT_STORE_POINT_SCENE = 27,
        RT_STORE_POINT_SCENE_TO_NEXT = 28,
        RT_STORE_POINT_SCENE_OVER = 29,
        RT_UNEXPAND_POINT_SCENE = 30,
        RT_UNLOAD_SHOW = 31,
        RT_GET_SCENE_NOTES = 32,
        RT_SET_SCENE_NOTES = 33,
        RT_ADJUST_JOG = 34,
        RT_GET_AUTOMATION_STATE = 35,
        RT_ASSIGN_NAVIGATION_MODE = 36,
        RT_ASSIGN_REHEARSAL_MODE = 37,
        RT_SET_SCENE_LIST_MODE = 38,
        RT_INITIATE_STORE_REQUEST = 39,
        RT_ASSIGN_DEFAULT_STORE_OPTION = 40,
        RT_SAVE_SHOW_AS_SAFE = 41,
        RT_SAVE_SHOW_AS_OVERWRITE = 42,
        RT_SET_SCENE_MIDI = 43,
        RT_GET_SCENE_MIDI = 44,
        RT_APPLY_SCENE_TRANSFORMATION_REQUEST = 45,
        RT_UPDATE_GLOBAL_TRIGGER_REQUEST = 46,
        RT_ADD_GLOBAL_TRIGGER = 47,
        RT_REMOVE_GLOBAL_TRIGGER = 48,
        RT_LIST_GLOBAL_TRIGGER = 49,
        RT_ADD_GLOBAL_TRIGGER_EXCLUSION = 50,
        RT_REMOVE_GLOBAL_TRIGGER_EXCLUSION = 51,
        RT_LIST_GLOBAL_TRIGGER_EXCLUSION = 52,
        RT_NEW_SHOW_OVERWRITE = 53,
        RT_UPDATE_PER_SCENE_GLOBAL_TRIGGER_REQUEST = 54,
        RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER = 55,
        RT_ADD_PER_SCENE_GLOBAL_TRIGGER = 56,
        RT_LIST_PER_SCENE_GLOBAL_TRIGGER = 57,
        RT_LIST_CONTROL_GROUPS_REQUEST = 58,
        RT_REMOVE_CONTROL_GROUPS_REQUEST = 59,
        RT_UPDATE_CONTROL_GROUPS_REQUEST = 60,
        RT_ADD_CONTROL_GROUPS_REQUEST = 61,
        RT_ASSIGN_READ_ONLY_MODE = 62
    };

    enum EConnectionState : uint32_t
    {
        ECONNECTION_STATE_NO_CONNECTION = 0,
        ECONNECTION_STATE_SUBSCRIBING_TO_CONVERSION_UPDATES = 1,
        ECONNECTION_STATE_SUBSCRIBING_TO_AUTOMATION_STATE_UPDATE = 2,
        ECONNECTION_STATE_SUBSCRIBING_TO_FAST_SCENE_INDEX_UPDATE = 3,
        ECONNECTION_STATE_SUBSCRIBING_TO_POINT_SCENE_INDEX_UPDATE = 4,
        ECONNECTION_STATE_SUBSCRIBING_TO_MIDI_NAVIGATION_UPDATE = 5,
        ECONNECTION_STATE_SUBSCRIBING_TO_SCENE_NOTES_UPDATE = 6,
        ECONNECTION_STATE_SUBSCRIBING_TO_SCENE_MIDI_UPDATE = 7,
        ECONNECTION_STATE_SUBSCRIBING_TO_SCENE_TRANSFORMATION_UPDATE = 8,
        ECONNECTION_STATE_SUBSCRIBING_TO_STORE_INITIATED_UPDATE = 9,
        ECONNECTION_STATE_SUBSCRIBING_TO_PPC_REDIRECTION_UPDATE = 10,
        ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER = 11,
        ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER = 12,
        ECONNECTION_STATE_REQUESTING_AUTOMATION_STATE = 13,
        ECONNECTION_STATE_WAITING_FOR_AUTOMATION_STATE = 14,
        ECONNECTION_STATE_REQUESTING_FAST_SCENE_LIST = 15,
        ECONNECTION_STATE_WAITING_FOR_FAST_SCENE_LIST = 16,
        ECONNECTION_STATE_REQUESTING_POINT_SCENE_LIST = 17,
        ECONNECTION_STATE_WAITING_FOR_POINT_SCENE_LIST = 18,
        ECONNECTION_STATE_CONNECTED = 19,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_CONVERSION_UPDATES = 20,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_AUTOMATION_STATE_UPDATE = 21,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_FAST_SCENE_INDEX_UPDATE = 22,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_POINT_SCENE_INDEX_UPDATE = 23,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_MIDI_NAVIGATION_UPDATE = 24,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_SCENE_NOTES_UPDATE = 25,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_SCENE_MIDI_UPDATE = 26,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_SCENE_TRANSFORMATION_UPDATE = 27,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_STORE_INITIATED_UPDATE = 28,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_PPC_REDIRECTION_UPDATE = 29,
        ECONNECTION_STATE_CLOSED = 30
    };

    // Events of the connection state machine, by number: 1 connection lost, 2 a request of the
    // sequence timed out, 3 start, 4 + 2k / 5 + 2k subscription k succeeded / failed, 24 cache timer
    // started, 25 expired, 26 automation state requested, 27 / 28 received with / without a show,
    // 29 its request refused or unsendable, 30 to 32 the fast scene list likewise, 33 point scene
    // list requested, 34 received, 35 refused or unsendable, 36 close, 37 + 2k / 38 + 2k
    // unsubscription k succeeded / failed.
    typedef uint32_t EConnectionEvent;

    struct _SCENE_NOTES
    {
        uint32_t m_ulSceneNumber;
        std::string m_strNotes;
        bool m_bNotesChanged;
    };

    CAutomationManager(CWnd* poParentWnd, Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog, CAutoStoreSceneDialog* poDialog);
    ~CAutomationManager() override;

    // --- Core ---------------------------------------------------------------------------------
    static unsigned long GetDefaultResponseTimeout(REQUEST_TYPE eType);
    static unsigned long GetDefaultRequestRetries(REQUEST_TYPE eType);
    static int ExtractMajorFromFloatString(CStdStr<char> strText);
    static int ExtractMinorFromFloatString(CStdStr<char> strText);
    static CStdStr<char> GetStringPosition(unsigned short usMajor, unsigned short usMinor);
    static unsigned long PackSceneNumber(CStdStr<char> const& roText);
    // The wall clock of the time-outs, progress and stamps; tests may replace it.
    static timeval (*s_pfnClock)();
    void SetGeneralView(MAutomationResponseNotify* poView);
    void SetStoreSceneDialog(CAutoStoreSceneDialog* poDialog);
    void RemoveAllMidiCacheData();

    // --- Requests -----------------------------------------------------------------------------
    // Builds the request of the type and queues it; true when queued. Any thread. Arguments a type
    // does not use are ignored; 0 timeout and -1 retries mean the type's defaults.
    bool AddRequest(REQUEST_TYPE eType, unsigned long ulSceneNumber = 0, unsigned long ulTargetSceneNumber = 0, std::string strName = std::string(),
                    std::string strTargetName = std::string(), unsigned char ucMode = 0, unsigned char ucReserved = 0,
                    std::string strNotes = std::string(), int nValue = 0, int nRetries = -1, bool bReserved = false,
                    PortableTypes::CData* pData = nullptr, unsigned long ulTimeout = 0, CArray<CGlobalEvent, CGlobalEvent>* paEvents = nullptr,
                    CArray<unsigned long, unsigned long>* paScenes = nullptr, CPPCArray* paPPCs = nullptr,
                    TControlGroupInclusions* phmInclusions = nullptr, TControlGroupNames* pmGroups = nullptr);
    // A new trigger event and triggered action for the GUI trigger; the caller owns both.
    void ConvertGlobalEventToTrigger(CGlobalEvent& roEvent, StorageUtilities::CTriggerEvent** ppoEvent, StorageUtilities::CTriggeredAction** ppoAction);

    void RequestGlobalEventSceneChange(CStdStr<char> const& roScene, CStdStr<char> const& roName, CArray<CGlobalEvent, CGlobalEvent> const& roEvents, bool);
    void RequestGlobalEventSceneUpdate(CStdStr<char> const& roScene, CStdStr<char> const& roName, CArray<CGlobalEvent, CGlobalEvent> const& roEvents, bool);
    void RequestGlobalEventRemove(CStdStr<char> const& roScene, CStdStr<char> const& roName, CArray<CGlobalEvent, CGlobalEvent> const& roEvents, bool);
    void RequestGlobalEventPerSceneChange(CStdStr<char> const& roScene, CStdStr<char> const& roName, CArray<CGlobalEvent, CGlobalEvent> const& roEvents,
                                          bool);
    void RequestGlobalEventPerSceneUpdate(CStdStr<char> const& roScene, CStdStr<char> const& roName, CArray<CGlobalEvent, CGlobalEvent> const& roEvents,
                                          bool);
    void RequestGlobalEventPerSceneRemove(CStdStr<char> const& roScene, CStdStr<char> const& roName, CArray<CGlobalEvent, CGlobalEvent> const& roEvents,
                                          bool);

    // --- Connection ---------------------------------------------------------------------------
    EConnectionState GetConnectionState() const;
    EConnectionState ServiceConnectionEvent(EConnectionEvent eEvent);

    // --- Scene list and caches ----------------------------------------------------------------
    bool AddExpandRequest(CStdStr<char> const& roScene);
    bool AddUnxpandRequest(CStdStr<char> const& roScene);
    bool AddCopySceneMsg(CStdStr<char> const& roSource, CStdStr<char> const& roDestination, CStdStr<char> const& roName);
    bool AddSceneReadOnlyRequest(CStdStr<char> const& roScene, bool bReadOnly);
    bool AddSkipRequest(CStdStr<char> const& roScene, bool bSkip);
    bool AddDeleteRequest(CStdStr<char> const& roScene);
    bool AddDeleteRequest(CArray<CStdStr<char>, CStdStr<char>>& roScenes);
    bool AddUpdateNotesMsg(CStdStr<char> const& roScene, CStdStr<char> const& roNotes);
    bool AddRenameMsg(CStdStr<char> const& roScene, CStdStr<char> const& roName);
    bool AddCompressListMsg(bool bCompressed);

    unsigned long GetLastSceneNumber();
    unsigned long GetNowSceneNumber();
    unsigned long GetNextSceneNumber();
    void SetLastSceneNumber(CStdStr<char> strScene);
    void SetNowSceneNumber(CStdStr<char> strScene);
    void SetNextSceneNumber(CStdStr<char> strScene);
    bool GetLastSceneNotesChanged();
    bool GetNowSceneNotesChanged();
    bool GetNextSceneNotesChanged();
    std::string GetLastSceneNotes();
    std::string GetNowSceneNotes();
    std::string GetNextSceneNotes();
    CStdStr<char> GetNotesForScene(CStdStr<char> const& roScene);
    void UpdateCache(unsigned long ulScene, std::string const& roNotes);
    void AddMidiToCache(unsigned long ulScene, CStdStr<char> const& roSceneName, PortableTypes::CData& roMidi);
    bool GetMidiForScene(CStdStr<char> strScene, CArray<CMidiEvent, CMidiEvent>& roOut);
    bool HadUpdate();
    bool GetListCompressed();
    CStdStr<char> GetCurrentStringPos();
    std::vector<CAutomationDataBase> GetScenes();
    static void CalculateExpandLevels(std::vector<CAutomationDataBase>& roScenes);
    bool GetHasNonEmptyScenes();

    // --- Notifications ------------------------------------------------------------------------
    // True while a store begun on another client is less than 5 seconds old.
    bool TestStoreNotification();

    // --- Automation database ------------------------------------------------------------------
    void GetAutomationDataBaseCopy(CArray<CAutomationDataBase, CAutomationDataBase>& roOut, bool bIncludeGlobal);
    CStdStr<char> GetCurrentShowFile();
    unsigned char GetNavigationMode();
    bool GetIsDirty();
    bool GetHideEmptyScenes();
    bool GetIsAutomationSafeSceneErrorBoxRaised();
    bool GetCurrentFiredNotes(CStdStr<char>& roOut, bool bClear);
    // The name of a point scene (packed number) in the scene-name table; false when it has none.
    bool LookupSceneName(unsigned long ulScene, CStdStr<char>& roName);
    // Whether the trigger of this id is known and has fired.
    bool GetTriggerFired(unsigned long ulTriggerID);
    // Copies of every known trigger (global and of the scenes) with this action type, in
    // ascending trigger id order, taken under the state lock.
    std::vector<CGlobalEvent> GetTriggersWithAction(uint32_t ulActionType);

    // --- Fired triggers (GUI thread, the frame's scene event timing) ---------------------------
    // Copies of the fired triggers of the trigger index, keyed by trigger id, taken under the
    // state lock.
    std::map<unsigned long, CGlobalEvent> GetFiredTriggersCopy();
    // Clears the fired mark of the trigger in the index and in the first scene-index entry
    // carrying its id, under the state lock; an unknown id changes nothing.
    void ResetFiredTrigger(unsigned long ulTriggerID);
    // The console clock restarted: under the state lock, clears the fired mark of every trigger
    // of the index that is not a crossfade, belongs to a scene other than roNow and is not an
    // on-exit trigger of roLast (those still run their course).
    void ResetFiredTriggersAfterClockRestart(CStdStr<char> const& roLast, CStdStr<char> const& roNow);

    // Set by the show automation page when it begins a store itself, so that the console's
    // store-initiated notification opens no store dialog; the main screen reads and clears it.
    std::atomic<bool> m_bSuppressStoreDialog{false};

    // --- Control area groups ------------------------------------------------------------------
    bool CheckGroupOverlaps(unsigned long ulFirst, unsigned long ulSecond);
    void GetControlGroups(TControlGroupInclusions& roInclusions, TControlGroupNames& roNames);
    void GetControlGroupNames(TControlGroupNames& roNames);

    // --- Console clock ------------------------------------------------------------------------
    // GUI thread, once per frame after the parameter store followed the console: publishes the
    // console's scene clock for the fired-trigger marks made on the messaging thread.
    static void PublishConsoleClock();
    static int GetPublishedConsoleClock();

    // --- Messages -----------------------------------------------------------------------------
    using TAdapter::ServiceMessage;
#define AUTOMATIONMANAGER_DECLARE_2_0(C) Messaging::EClientMessagingError ServiceMessage(C const& roMessage) override;
#define AUTOMATIONMANAGER_DECLARE_2_1(C) Messaging::EClientMessagingError ServiceMessage(C const& roMessage) override;
#define AUTOMATIONMANAGER_DECLARE_3_0(C) Messaging::EClientMessagingError ServiceMessage(C const& roMessage) override;
#define AUTOMATIONMANAGER_DECLARE_1_0(C)
#define AUTOMATIONMANAGER_DECLARE_0_0(C)
#define AUTOMATIONMANAGER_DECLARE(C, T, N, I) AUTOMATIONMANAGER_DECLARE_##T##_##N(C)
    AUTOMATIONSYSTEMINTERFACE_MESSAGE_TYPES(AUTOMATIONMANAGER_DECLARE)
#undef AUTOMATIONMANAGER_DECLARE
#undef AUTOMATIONMANAGER_DECLARE_0_0
#undef AUTOMATIONMANAGER_DECLARE_1_0
#undef AUTOMATIONMANAGER_DECLARE_3_0
#undef AUTOMATIONMANAGER_DECLARE_2_1
#undef AUTOMATIONMANAGER_DECLARE_2_0
    Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType) override;
    Messaging::EClientMessagingError ServerChangeEvent() override;
    Messaging::EClientMessagingError ServerDisconnectEvent() override;

    // Passes the error record to the parent window (on the GUI thread).
    void SetErrorState(bool bError, CStdStr<char> const& roText);

protected:
    void HandlePeriodicTasks() override;
    void HandleRequestTransmitted(unsigned char ucMessageID, unsigned long ulTimeout) override;
    void HandleFailedToSend(unsigned char ucMessageID, Messaging::EClientMessagingError eError) override;
    void HandleRequestResponse(unsigned char ucMessageID, unsigned long ulData) override;
    void HandleRequestNAK(unsigned char ucMessageID, unsigned long ulData) override;
    void HandleRequestTimeout(unsigned char ucMessageID) override;
    void HandleNotification(unsigned char ucMessageID, unsigned long ulData) override;
    void HandleServerChange() override;
    void HandleServerDisconnect() override;

    // --- Status bar ---------------------------------------------------------------------------
    void StatusBarUpdateRequestTransmitted(CStdStr<char> const& roRequest, unsigned long ulTimeout);
    void StatusBarUpdateRequestNotTransmitted(CStdStr<char> const& roRequest);
    void StatusBarUpdateRequestNotConnected(CStdStr<char> const& roRequest);
    void StatusBarUpdateComplete(CStdStr<char> const& roRequest);
    void StatusBarUpdateFailed(CStdStr<char> const& roRequest, unsigned long ulNAKCode);
    void StatusBarUpdateFailed(CStdStr<char> const& roRequest, CStdStr<char> const& roReason);
    void StatusBarUpdateTimeout(CStdStr<char> const& roRequest);
    void StatusBarUpdatePeriodicTick();
    void StatusBarUpdateProgress(float fPercent, CStdStr<char> const& roText2);
    void EndReport(CStdStr<char> const& roRequest, CStdStr<char> const& roProgress);

    // --- Connection steps ---------------------------------------------------------------------
    void AttemptSubscription(unsigned char ucID);
    void AttemptUnsubscription(unsigned char ucID);

    // --- Caches -------------------------------------------------------------------------------
    void ResetCachedState();
    // The dialog calls of a store configuration, run later on the GUI thread.
    typedef std::vector<std::function<void(CAutoStoreSceneDialog&)>> TDialogSteps;
    TDialogSteps ConfigureSceneStoreDialog(unsigned char ucPreviousOption, unsigned char ucDefaultOption,
                                           AutomationSystemInterface::CStoreOperationInformation const& roInsertBefore,
                                           AutomationSystemInterface::CStoreOperationInformation const& roStoreToEmpty,
                                           AutomationSystemInterface::COverstoreOperationInformation const& roOverstore,
                                           AutomationSystemInterface::CStoreOperationInformation const& roStoreToNext);
    void UpdateAutomationDataBase(std::list<AutomationSystemInterface::CPointSceneIndexNode> const& roList);
    void UpdateAutomationDataBase(StorageUtilities::CSceneTrigger const& roTrigger, unsigned long ulScene);
    void UpdateAutomationDataBase(StorageUtilities::CGlobalTrigger const& roTrigger);
    void UpdateAutomationDataBaseCompress(bool bCompressed);
    void UpdateAutomationDataBase(bool bDirty, unsigned char ucNavigationMode, CStdStr<char> const& roShow);
    void UpdateAutomationDataBase(unsigned long ulScene, unsigned long ulMutability);
    void UpdateAutomationDataBase(unsigned long ulScene, CStdStr<char> const&, PortableTypes::CData& roMidi);
    void UpdateAutomationDataBase(unsigned long ulScene, CStdStr<char> const&, CStdStr<char> const& roNotes);
    void UpdateAutomationDataBase(StorageUtilities::CControlAreaGroup const& roGroup);
    // The reading direction of the trigger conversion.
    CGlobalEvent ConvertTriggerToGlobalEvent(StorageUtilities::CTriggerBase const& roTrigger, CStdStr<char> const& roScenePosition, bool bSceneTrigger);

private:
    template <typename TResponse>
    Messaging::EClientMessagingError ResponseReceived(TResponse const& roMessage, char const* pszLog);
    Messaging::EClientMessagingError NAKReceived(Messaging::CNAK const& roMessage, char const* pszClass);
    template <typename TNotification>
    Messaging::EClientMessagingError NotificationReceived(TNotification const& roMessage, unsigned long ulData = 0);
    void ReceiveSceneList(std::list<AutomationSystemInterface::CPointSceneIndexNode> const& roList, unsigned char ucMode, bool bTriggers,
                          bool bNotification);
    // A scene's notes or MIDI, as a response or a notification gives them: into the caches and the
    // show database.
    void ReceiveSceneNotes(unsigned long ulScene, std::string const& roNotes);
    void ReceiveSceneMidi(unsigned long ulScene, PortableTypes::CData const& roMidi);
    void ReceiveControlGroups(std::list<PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>> const& roList);
    void ReceiveGlobalTriggers(std::list<PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>> const& roList);
    template <typename TOptions>
    void StoreOptionsReceived(TOptions const& roOptions, bool bOpenDialog);
    void IndexEvent(CGlobalEvent const& roEvent, unsigned long ulScene);
    // Under the state lock: the event indexes keep the global triggers' events only.
    void IndexGlobalEventsOnly();
    // Under the state lock: the scene's record drops its trigger events (with bUnindex their ids
    // leave the index too) and takes the list's.
    void ReplaceSceneTriggers(unsigned long ulScene, std::list<PortableTypes::CPointer<StorageUtilities::CSceneTrigger>> const& roList,
                              bool bUnindex);
    void ClearGlobalEvents();
    void ForceNotesUpdate(bool& rbFlag);
    void SetSceneSlot(_SCENE_NOTES& roSlot, bool& rbForceFlag, CStdStr<char> const& strScene, bool bNow);
    static bool LoadSceneMidi(PortableTypes::CData const& roBlob, CMIDIStorage& roStorage);
    void DecodeSceneMidi(CMIDIStorage const& roStorage, CStdStr<char> const& roPosition, CStdStr<char> const& roName, bool bMarkValid,
                         std::function<void(CMidiEvent const&)> const& rfAdd, bool bLogEach);
    CStdStr<char> Text(int nStringID) const;
    void TellSaveComplete();
    void PostToMainWindow(long lType, long lFirst, long lSecond);

    // Show state and database (state lock).
    CArray<CAutomationDataBase, CAutomationDataBase> m_aoSceneDataBase;
    CAutomationDataBase m_oGlobalDataBase;
    CStdStr<char> m_strNotifiedShowName;
    std::map<unsigned long, CStdStr<char>> m_mSceneNames;
    std::map<unsigned long, CGlobalEvent> m_mEventsPerIDSceneNames;
    std::multimap<unsigned long, CGlobalEvent> m_mEventsPerSceneNumber;
    CStdStr<char> m_strCurrentShowFile;
    unsigned char m_ucNavigationMode;
    bool m_bIsDirty;
    bool m_bSafeSceneErrorBoxRaised;
    bool m_bHideEmptyScenes;
    CStdStr<char> m_strCurrentFiredNotes;
    bool m_bFiredNotesChanged;
    TControlGroupInclusions m_hmControlGroupInclusions;
    TControlGroupNames m_mControlGroupNames;
    std::map<unsigned long, StorageUtilities::CControlAreaGroup> m_mControlGroups;
    PortableTypes::CString m_strOverstoreSceneName;
    PortableTypes::CString m_strOverstoreSceneNotes;
    PortableTypes::CData m_oOverstoreSceneMidi;
    mutable CMutex m_oStateLock;

    // Views (view lock).
    MAutomationResponseNotify* m_pGeneralView;
    CAutoStoreSceneDialog* m_pStoreSceneDialog;
    CWnd* m_pParentWnd;
    mutable CRWMutex m_oViewLock;

    // Scene slots and notes (scene lock).
    _SCENE_NOTES m_oLastScene;
    _SCENE_NOTES m_oNowScene;
    _SCENE_NOTES m_oNextScene;
    std::vector<_SCENE_NOTES> m_vSceneNotes;
    mutable CMutex m_oSceneLock;

    // Point scene list (list lock).
    bool m_bHadUpdate;
    bool m_bListCompressed;
    std::list<AutomationSystemInterface::CPointSceneIndexNode> m_lPointSceneIndex;
    CStdStr<char> m_strCurrentStringPos;
    timeval m_tvStoreInitiated;
    mutable CMutex m_oListLock;

    // Scene MIDI (MIDI lock).
    std::unordered_map<unsigned long, CArray<CMidiEvent, CMidiEvent>*> m_hmMidiCache;
    mutable CMutex m_oMidiLock;

    // Request progress (status-bar lock).
    bool m_bProgressActive;
    uint32_t m_ulProgressStartTime;
    float m_fProgressPercent;
    uint32_t m_ulProgressTimeout;
    CMutex m_oStatusBarLock;

    // Connection (connection lock).
    EConnectionState m_eConnectionState;
    uint32_t m_ulCacheInitialisationDeadline;
    uint32_t m_ulWaitingTicks;
    timeval m_tvLastKeepAlive;
    bool m_bForceLastNotesUpdate;
    bool m_bForceNowNotesUpdate;
    bool m_bForceNextNotesUpdate;
    mutable CMutex m_oConnectionLock;
};

bool compare_SceneEventNumbers(CGlobalEvent const& roA, CGlobalEvent const& roB);
