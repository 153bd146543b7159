#include "FilingSystemManager.h"

#include <new>

#include "DeferredLogger.h"
#include "NRTInterfaceNAKDescription.h"
#include "ServiceFileNames.h"
#include "UTF8StringTable.h"
#include "Wnd.h"

namespace FS = FileSystemInterface;

namespace
{

constexpr int kFiles = CDeferredLogger::enFileNRT;
constexpr int kConnection = CDeferredLogger::enConnection;
constexpr int kCI = CDeferredLogger::enCI;
constexpr int kPlain = CDeferredLogger::enGeneral;

constexpr unsigned char kNotifyDevices = 255;
constexpr unsigned char kNotifyFiles = 254;
constexpr unsigned char kNotifyReplication = 253;

// File-system message ids of the requests the client sends.
constexpr unsigned char kListDevices = 1;
constexpr unsigned char kAnalyseDevice = 2;
constexpr unsigned char kListFiles = 4;
constexpr unsigned char kCopyFile = 5;
constexpr unsigned char kRenameFile = 6;
constexpr unsigned char kDeleteFile = 7;
constexpr unsigned char kReplicate = 8;

constexpr int32_t kCacheInitialisationSeconds = 5;
constexpr uint32_t kWaitingLogInterval = 500;

// Default response time-out (seconds) and retry count of each request type.
const unsigned long kDefaultTimeouts[14] = {0, 10, 10, 10, 10, 300, 120, 120, 120, 300, 120, 60, 60, 30};
const int kDefaultRetries[14] = {0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

time_t SystemWallClock() { return time(nullptr); }

template <typename... TArguments>
void Log(int module, const char* format, TArguments... arguments)
{
    GetLogger()->LogMessage(1, module, format, arguments...);
}

void Log(int module, const char* text) { GetLogger()->LogMessage(1, module, "%s", text); }

}  // namespace

time_t (*CFilingSystemManager::s_pfnWallClock)() = &SystemWallClock;

// ------------------------------------------------------------------------------------------------
// CFileInfo

CFileInfo::CFileInfo() : m_aulDetail{0, 0, 0, 0}, m_ulSize(0), m_ulTime(0), m_bFlag(false), m_ucFileType(0), m_ulStatus(0) {}

CFileInfo::CFileInfo(const CFileInfo& other) : CFileInfo() { Copy(other); }

CFileInfo& CFileInfo::operator=(const CFileInfo& other)
{
    Copy(other);
    return *this;
}

CFileInfo::~CFileInfo() = default;

void CFileInfo::Copy(const CFileInfo& other)
{
    if (this == &other)
        return;
    for (int i = 0; i < 4; ++i)
        m_aulDetail[i] = other.m_aulDetail[i];
    m_strName = other.m_strName;
    m_strExtra = other.m_strExtra;
    m_ulSize = other.m_ulSize;
    m_ulTime = other.m_ulTime;
    m_bFlag = other.m_bFlag;
    m_ucFileType = other.m_ucFileType;
    m_ulStatus = other.m_ulStatus;
}

bool CFileInfo::operator==(const CFileInfo& other) const
{
    for (int i = 0; i < 4; ++i)
        if (m_aulDetail[i] != other.m_aulDetail[i])
            return false;
    return m_strName == other.m_strName && m_strExtra == other.m_strExtra && m_ulSize == other.m_ulSize &&
           m_ucFileType == other.m_ucFileType;
}

// ------------------------------------------------------------------------------------------------
// Construction

CFilingSystemManager::CFilingSystemManager(Messaging::CClientMessagingManager& manager, Logging::ILog& log)
    : TAdapter("File System Proxy", manager, log, 0, 500000000),
      CSafeStatusBarInfoInterface(),
      m_bDevicesUpdated(false),
      m_pView(nullptr),
      m_listMutex(CMutex::enNormalMutex),
      m_bProgressActive(false),
      m_progressStartTime(0),
      m_progressPercent(0.0f),
      m_progressDuration(0),
      m_progressMutex(CMutex::enNormalMutex),
      m_connectionState(ECONNECTION_STATE_NO_CONNECTION),
      m_cacheInitialisationTime(0),
      m_waitingTickCount(0),
      m_connectionMutex(CMutex::enNormalMutex)
{
    for (int i = 0; i < cnMaxDevices; ++i) {
        m_bFilesUpdated[i] = false;
        m_ulDetailedFileLists[i] = 0;
    }
    SetStatusRequestText("");
    SetStatusRequestText2("");
}

CFilingSystemManager::~CFilingSystemManager()
{
    Log(kFiles, "CFilingSystemManager::~CFilingSystemManager - called\n");
    // Neither the worker nor a messaging thread may reach the client once its members go.
    StopService();
    CMutexLocker lock(m_connectionMutex);
    ServiceConnectionEvent(ECONNECTION_EVENT_CLOSE);
}

void CFilingSystemManager::SetView(CWnd* view)
{
    CMutexLocker lock(m_listMutex);
    m_pView = view;
}

CFilingSystemManager::EConnectionState CFilingSystemManager::GetConnectionState()
{
    CMutexLocker lock(m_connectionMutex);
    return m_connectionState;
}

unsigned long CFilingSystemManager::GetDefaultResponseTimeout(REQUEST_TYPE type)
{
    return type >= 0 && type <= 13 ? kDefaultTimeouts[type] : 0;
}

int CFilingSystemManager::GetDefaultRequestRetries(REQUEST_TYPE type)
{
    return type >= 0 && type <= 13 ? kDefaultRetries[type] : 0;
}

// ------------------------------------------------------------------------------------------------
// Requests

bool CFilingSystemManager::AddRequest(REQUEST_TYPE type, unsigned char fileType, unsigned long device,
                                      unsigned long destinationDevice, std::string name, std::string secondName, bool flag,
                                      int retries, unsigned long timeoutSeconds, CArray<CStdStr<char>, CStdStr<char> >* shows,
                                      CArray<CStdStr<char>, CStdStr<char> >* presets,
                                      CArray<CStdStr<char>, CStdStr<char> >* preferences)
{
    const auto failed = [type]() {
        Log(kCI, "CFilingSystemManager::AddRequest - failed to allocate request type (%hu)\n", static_cast<unsigned short>(type));
        return false;
    };
    // A name typed by the user must name one file of its folder: never a path, nothing empty.
    const auto refuse = [](const std::string& text) {
        if (IsPlainServiceFileName(text))
            return false;
        Log(kFiles, "CFilingSystemManager::AddRequest - refused file name \"%s\"\n", text.c_str());
        return true;
    };

    Messaging::CRequest* request = nullptr;
    switch (type) {
    case RT_LIST_DEVICES: {
        FS::CListDevicesRequest* list = new (std::nothrow) FS::CListDevicesRequest();
        if (list == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CListDevicesRequest\n");
            return failed();
        }
        Log(kFiles, "CFilingSystemManager::AddRequest (RT_LIST_DEVICES) - populated CListDevicesRequest\n");
        request = list;
        break;
    }
    case RT_LIST_SHOW_FILES:
    case RT_LIST_PREFS_FILES:
    case RT_LIST_PRESETS_FILES: {
        FS::CListFilesRequest* list = new (std::nothrow) FS::CListFilesRequest();
        if (list == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CListFilesRequest\n");
            return failed();
        }
        list->SetFileType(fileType);
        list->SetDeviceID(device);
        list->SetListOption(flag);
        Log(kFiles, type == RT_LIST_SHOW_FILES    ? "CFilingSystemManager::AddRequest (RT_LIST_SHOW_FILES) - populated CListFilesRequest\n"
                    : type == RT_LIST_PREFS_FILES ? "CFilingSystemManager::AddRequest (RT_LIST_PREFS_FILES) - populated CListFilesRequest\n"
                                                  : "CFilingSystemManager::AddRequest (RT_LIST_PRESETS_FILES) - populated CListFilesRequest\n");
        Log(kFiles, "CFilingSystemManager::AddRequest - files type %d ID %d\n", static_cast<int>(fileType), static_cast<int>(device));
        request = list;
        break;
    }
    case RT_COPY_FILE: {
        if (refuse(name) || refuse(secondName))
            return failed();
        FS::CCopyFileRequest* copy = new (std::nothrow) FS::CCopyFileRequest();
        if (copy == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CCopyFileRequest\n");
            return failed();
        }
        copy->SetFileType(fileType);
        copy->SetSourceDeviceID(device);
        copy->SetSourceFilename(name);
        copy->SetTargetDeviceID(destinationDevice);
        copy->SetTargetFilename(secondName);
        copy->SetOverwrite(true);
        Log(kFiles, "CFilingSystemManager::AddRequest (RT_COPY_FILE) - populated CCopyFileRequest\n");
        Log(kFiles, "CFilingSystemManager::AddRequest - files type %d ID %d old %s new %s\n", static_cast<int>(fileType),
            static_cast<int>(device), name.c_str(), secondName.c_str());
        request = copy;
        break;
    }
    case RT_RENAME_FILE: {
        if (refuse(name) || refuse(secondName))
            return failed();
        FS::CRenameFileRequest* rename = new (std::nothrow) FS::CRenameFileRequest();
        if (rename == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CRenameFileRequest\n");
            return failed();
        }
        rename->SetFileType(fileType);
        rename->SetDeviceID(device);
        rename->SetOldFilename(name);
        rename->SetNewFilename(secondName);
        rename->SetOverwrite(flag);
        if (name == secondName) {
            Log(kFiles, "CFilingSystemManager::RT_RENAME_FILE Same name\n");
            delete rename;
            return failed();
        }
        Log(kFiles, "CFilingSystemManager::AddRequest (RT_RENAME_FILE) - populated CRenameFileRequest\n");
        Log(kFiles, "CFilingSystemManager::AddRequest - files type %d ID %d old %s new %s\n", static_cast<int>(fileType),
            static_cast<int>(device), name.c_str(), secondName.c_str());
        request = rename;
        break;
    }
    case RT_DELETE_FILE: {
        if (refuse(name))
            return failed();
        FS::CDeleteFileRequest* remove = new (std::nothrow) FS::CDeleteFileRequest();
        if (remove == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CDeleteFileRequest\n");
            return failed();
        }
        remove->SetFileType(fileType);
        remove->SetDeviceID(device);
        remove->SetFilename(name);
        Log(kFiles, "CFilingSystemManager::AddRequest (RT_DELETE_FILE) - populated CDeleteFileRequest\n");
        Log(kFiles, "CFilingSystemManager::AddRequest - files type %d ID %d file %s\n", static_cast<int>(fileType),
            static_cast<int>(device), name.c_str());
        request = remove;
        break;
    }
    case RT_REPLICATE: {
        for (auto* names : {preferences, presets, shows})
            if (names != nullptr)
                for (int i = 0; i < names->GetSize(); ++i)
                    if (refuse((*names)[i]))
                        return failed();
        FS::CReplicateRequest* replicate = new (std::nothrow) FS::CReplicateRequest();
        if (replicate == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CReplicateRequest\n");
            return failed();
        }
        const auto fill = [](std::list<PortableTypes::CString>& list, CArray<CStdStr<char>, CStdStr<char> >* names,
                             bool logNames) {
            if (names == nullptr)
                return;
            for (int i = 0; i < names->GetSize(); ++i) {
                list.push_back(PortableTypes::CString((*names)[i]));
                if (logNames)
                    Log(kPlain, "%s \n", (*names)[i].c_str());
            }
        };
        fill(replicate->GetPreferencesList(), preferences, false);
        fill(replicate->GetPresetsList(), presets, false);
        fill(replicate->GetShowList(), shows, true);
        Log(kFiles, "CFilingSystemManager::AddRequest (RT_REPLICATE) - populated CReplicateRequest\n");
        request = replicate;
        break;
    }
    case RT_ANALYSE_DEVICES: {
        FS::CAnalyseDeviceRequest* analyse = new (std::nothrow) FS::CAnalyseDeviceRequest();
        if (analyse == nullptr) {
            Log(kFiles, "CFilingSystemManager::AddRequest - failed to allocate CAnalyseDeviceRequest\n");
            return failed();
        }
        analyse->SetDeviceID(device);
        Log(kFiles, "CFilingSystemManager::AddRequest (RT_ANALYSE_DEVICES) - populated CAnalyseDeviceRequest\n");
        request = analyse;
        break;
    }
    case RT_CORRECT_DEVICE:
        Log(kFiles, "CFilingSystemManager::AddRequest - RT_CORRECT_DEVICE ignoring\n");
        return failed();
    case RT_ERASE_DEVICE:
        Log(kFiles, "CFilingSystemManager::AddRequest - RT_ERASE_DEVICE ignoring\n");
        return failed();
    case RT_SET_DEVICE:
        Log(kFiles, "CFilingSystemManager::AddRequest - RT_SET_DEVICE ignoring\n");
        return failed();
    case RT_INIT_DEVICE:
        Log(kFiles, "CFilingSystemManager::AddRequest - RT_INIT_DEVICE ignoring\n");
        return failed();
    default:
        Log(kFiles, "CFilingSystemManager::AddRequest - unknown request type (%hu).\n", static_cast<unsigned short>(type));
        return failed();
    }

    const unsigned long timeout = timeoutSeconds == 0 ? GetDefaultResponseTimeout(type) : timeoutSeconds;
    const unsigned long retryCount = static_cast<unsigned long>(retries == -1 ? GetDefaultRequestRetries(type) : retries);
    if (!QueueRequest(request, timeout, retryCount, 0)) {
        Log(kCI, "CFilingSystemManager::AddRequest - failed to queue request type (%hu)\n", static_cast<unsigned short>(type));
        delete request;
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------------------
// The connection sequence

CFilingSystemManager::EConnectionState CFilingSystemManager::NextConnectionState(EConnectionState state,
                                                                                 EConnectionEvent event,
                                                                                 bool removableAvailable)
{
    if (event == ECONNECTION_EVENT_CLOSE) {
        if (state <= ECONNECTION_STATE_SUBSCRIBING_TO_DEVICE_UPDATES)
            return ECONNECTION_STATE_CLOSED;
        if (state <= ECONNECTION_STATE_CONNECTED)
            return ECONNECTION_STATE_UNSUBSCRIBING_FROM_DEVICE_UPDATES;
        return state;
    }
    if (event == ECONNECTION_EVENT_CONNECTION_LOST)
        return state <= ECONNECTION_STATE_CONNECTED ? ECONNECTION_STATE_NO_CONNECTION : state;

    struct STransition {
        EConnectionState from;
        EConnectionEvent event;
        EConnectionState to;
    };
    static const STransition transitions[] = {
        {ECONNECTION_STATE_NO_CONNECTION, ECONNECTION_EVENT_START, ECONNECTION_STATE_SUBSCRIBING_TO_DEVICE_UPDATES},
        {ECONNECTION_STATE_SUBSCRIBING_TO_DEVICE_UPDATES, ECONNECTION_EVENT_DEVICE_UPDATES_SUBSCRIBED,
         ECONNECTION_STATE_SUBSCRIBING_TO_FILE_UPDATES},
        {ECONNECTION_STATE_SUBSCRIBING_TO_FILE_UPDATES, ECONNECTION_EVENT_FILE_UPDATES_SUBSCRIBED,
         ECONNECTION_STATE_SUBSCRIBING_TO_REPLICATION_UPDATES},
        // The first filling after a (re)connection does not wait.
        {ECONNECTION_STATE_SUBSCRIBING_TO_REPLICATION_UPDATES, ECONNECTION_EVENT_REPLICATION_UPDATES_SUBSCRIBED,
         ECONNECTION_STATE_REQUESTING_DEVICE_LIST},
        {ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER, ECONNECTION_EVENT_CACHE_INITIALISATION_TIMER_STARTED,
         ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER, ECONNECTION_EVENT_CACHE_INITIALISATION_TIMER_EXPIRED,
         ECONNECTION_STATE_REQUESTING_DEVICE_LIST},
        {ECONNECTION_STATE_REQUESTING_DEVICE_LIST, ECONNECTION_EVENT_DEVICE_LIST_REQUESTED, ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST, ECONNECTION_EVENT_DEVICE_LIST_RECEIVED,
         ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST, ECONNECTION_EVENT_DEVICE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT, ECONNECTION_STATE_REQUESTING_DEVICE_LIST},
        {ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_RECEIVED,
         ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST},
        {ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST, ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST, ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_RECEIVED,
         ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST, ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST},
        {ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST, ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST, ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_RECEIVED,
         ECONNECTION_STATE_REQUESTING_INTERNAL_DEVICE_ANALYSIS},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST, ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST},
        {ECONNECTION_STATE_REQUESTING_INTERNAL_DEVICE_ANALYSIS, ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS},
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS, ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        // A timed-out analysis goes back to the internal show list.
        {ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST},
        {ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_RECEIVED,
         ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST},
        {ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_RECEIVED,
         ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST},
        {ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_REQUESTED,
         ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_RECEIVED,
         ECONNECTION_STATE_CONNECTED},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST, ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_FAILED,
         ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER},
        {ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST, ECONNECTION_EVENT_REQUEST_TIMEOUT,
         ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST},
        {ECONNECTION_STATE_UNSUBSCRIBING_FROM_DEVICE_UPDATES, ECONNECTION_EVENT_DEVICE_UPDATES_UNSUBSCRIBED,
         ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES},
        {ECONNECTION_STATE_UNSUBSCRIBING_FROM_DEVICE_UPDATES, ECONNECTION_EVENT_DEVICE_UPDATES_UNSUBSCRIBE_FAILED,
         ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES},
        {ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES, ECONNECTION_EVENT_FILE_UPDATES_UNSUBSCRIBED,
         ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES},
        {ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES, ECONNECTION_EVENT_FILE_UPDATES_UNSUBSCRIBE_FAILED,
         ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES},
        {ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES, ECONNECTION_EVENT_REPLICATION_UPDATES_UNSUBSCRIBED,
         ECONNECTION_STATE_CLOSED},
        {ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES, ECONNECTION_EVENT_REPLICATION_UPDATES_UNSUBSCRIBE_FAILED,
         ECONNECTION_STATE_CLOSED},
    };
    if (state == ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS && event == ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_RECEIVED)
        return removableAvailable ? ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST : ECONNECTION_STATE_CONNECTED;
    for (const STransition& transition : transitions)
        if (transition.from == state && transition.event == event)
            return transition.to;
    return state;
}

void CFilingSystemManager::ServiceConnectionEvent(EConnectionEvent event)
{
    m_roLog.LogInformation("[CFilingSystemManager::ServiceConnectionEvent] state (%lu) event (%lu)",
                           static_cast<unsigned long>(m_connectionState), static_cast<unsigned long>(event));
    bool removable = false;
    if (m_connectionState == ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS &&
        event == ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_RECEIVED) {
        bool analysing = false;
        removable = IsRemovableDeviceAvailable(nullptr, &analysing);
    }
    m_connectionState = NextConnectionState(m_connectionState, event, removable);
}

void CFilingSystemManager::AttemptSubscription(unsigned char notification) { ChangeSubscription(notification, true); }

void CFilingSystemManager::AttemptUnsubscription(unsigned char notification) { ChangeSubscription(notification, false); }

void CFilingSystemManager::ChangeSubscription(unsigned char notification, bool subscribe)
{
    if (GetState() != Messaging::CInterfaceProxy::ESTATE_READY_TO_SEND) {
        Log(kConnection, "FAILED (NOT READY TO SEND)\n");
        return;
    }
    const Messaging::EClientMessagingError result = subscribe ? Subscribe(notification) : Unsubscribe(notification);
    if (result == Messaging::ECLIENT_ERR_NO_SOCKET || result == Messaging::ECLIENT_ERR_NO_CONNECTION) {
        Log(kConnection, "FAILED (NO CONNECTION)\n");
        ServiceConnectionEvent(ECONNECTION_EVENT_CONNECTION_LOST);
        return;
    }
    const bool ok = result == Messaging::ECLIENT_ERR_NO_ERROR;
    Log(kConnection, ok ? "OK\n" : "FAILED\n");
    // Per notification: subscribed, subscribe failed, unsubscribed, unsubscribe failed.
    static const EConnectionEvent events[3][4] = {
        {ECONNECTION_EVENT_DEVICE_UPDATES_SUBSCRIBED, ECONNECTION_EVENT_DEVICE_UPDATES_SUBSCRIBE_FAILED,
         ECONNECTION_EVENT_DEVICE_UPDATES_UNSUBSCRIBED, ECONNECTION_EVENT_DEVICE_UPDATES_UNSUBSCRIBE_FAILED},
        {ECONNECTION_EVENT_FILE_UPDATES_SUBSCRIBED, ECONNECTION_EVENT_FILE_UPDATES_SUBSCRIBE_FAILED,
         ECONNECTION_EVENT_FILE_UPDATES_UNSUBSCRIBED, ECONNECTION_EVENT_FILE_UPDATES_UNSUBSCRIBE_FAILED},
        {ECONNECTION_EVENT_REPLICATION_UPDATES_SUBSCRIBED, ECONNECTION_EVENT_REPLICATION_UPDATES_SUBSCRIBE_FAILED,
         ECONNECTION_EVENT_REPLICATION_UPDATES_UNSUBSCRIBED, ECONNECTION_EVENT_REPLICATION_UPDATES_UNSUBSCRIBE_FAILED},
    };
    const int row = notification == kNotifyDevices ? 0 : notification == kNotifyFiles ? 1 : 2;
    ServiceConnectionEvent(events[row][(subscribe ? 0 : 2) + (ok ? 0 : 1)]);
}

void CFilingSystemManager::RequestInSequence(REQUEST_TYPE type, unsigned char fileType, bool removable, const char* okLine,
                                             const char* failedLine, const char* noDeviceLine, EConnectionEvent requested)
{
    unsigned long device = 0;
    if (removable && !IsRemovableDeviceAvailable(&device, nullptr)) {
        Log(kConnection, noDeviceLine);
        ServiceConnectionEvent(ECONNECTION_EVENT_CONNECTION_LOST);
        return;
    }
    if (AddRequest(type, fileType, device, 0, "", "", true, -1, 0, nullptr, nullptr, nullptr)) {
        Log(kConnection, okLine);
        m_waitingTickCount = 0;
        ServiceConnectionEvent(requested);
    } else {
        Log(kConnection, failedLine);
    }
}

void CFilingSystemManager::HandlePeriodicTasks()
{
    CMutexLocker lock(m_connectionMutex);
    switch (m_connectionState) {
    case ECONNECTION_STATE_NO_CONNECTION:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_NO_CONNECTION] reset request list\n\n");
        ServiceConnectionEvent(ECONNECTION_EVENT_START);
        break;
    case ECONNECTION_STATE_SUBSCRIBING_TO_DEVICE_UPDATES:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_SUBSCRIBING_TO_DEVICE_UPDATES] ");
        AttemptSubscription(kNotifyDevices);
        break;
    case ECONNECTION_STATE_SUBSCRIBING_TO_FILE_UPDATES:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_SUBSCRIBING_TO_FILE_UPDATES] ");
        AttemptSubscription(kNotifyFiles);
        break;
    case ECONNECTION_STATE_SUBSCRIBING_TO_REPLICATION_UPDATES:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_SUBSCRIBING_TO_REPLICATION_UPDATES] ");
        AttemptSubscription(kNotifyReplication);
        break;
    case ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER] ");
        m_cacheInitialisationTime = static_cast<int32_t>(s_pfnWallClock()) + kCacheInitialisationSeconds;
        ServiceConnectionEvent(ECONNECTION_EVENT_CACHE_INITIALISATION_TIMER_STARTED);
        break;
    case ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER:
        if (static_cast<int32_t>(s_pfnWallClock()) < m_cacheInitialisationTime) {
            Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER] NOT EXPIRED\n");
        } else {
            Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER] EXPIRED\n");
            m_cacheInitialisationTime = 0;
            ServiceConnectionEvent(ECONNECTION_EVENT_CACHE_INITIALISATION_TIMER_EXPIRED);
        }
        break;
    case ECONNECTION_STATE_REQUESTING_DEVICE_LIST:
        RequestInSequence(RT_LIST_DEVICES, 0, false, "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_DEVICE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_DEVICE_LIST] FAILED\n", nullptr,
                          ECONNECTION_EVENT_DEVICE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST:
        RequestInSequence(RT_LIST_PREFS_FILES, cucFileTypePreferences, false,
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST] FAILED\n", nullptr,
                          ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST:
        RequestInSequence(RT_LIST_PRESETS_FILES, cucFileTypePresets, false,
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST] FAILED\n", nullptr,
                          ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST:
        RequestInSequence(RT_LIST_SHOW_FILES, cucFileTypeShow, false,
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST] FAILED\n", nullptr,
                          ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_INTERNAL_DEVICE_ANALYSIS:
        RequestInSequence(RT_ANALYSE_DEVICES, 0, false, "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_DEVICE_ANALYSIS] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_INTERNAL_DEVICE_ANALYSIS] FAILED\n", nullptr,
                          ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST:
        RequestInSequence(RT_LIST_PREFS_FILES, cucFileTypePreferences, true,
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST] FAILED\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST] FAILED (NO REMOVABLE DEVICE)\n",
                          ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST:
        RequestInSequence(RT_LIST_PRESETS_FILES, cucFileTypePresets, true,
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST] FAILED\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST] FAILED (NO REMOVABLE DEVICE)\n",
                          ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST:
        RequestInSequence(RT_LIST_SHOW_FILES, cucFileTypeShow, true,
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST] OK\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST] FAILED\n",
                          "[FILE SYSTEM - ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST] FAILED (NO REMOVABLE DEVICE)\n",
                          ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_REQUESTED);
        break;
    case ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST:
    case ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST:
    case ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST:
    case ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST:
    case ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS:
    case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST:
    case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST:
    case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST:
        if (m_waitingTickCount % kWaitingLogInterval == 0)
            Log(kConnection, "[FILE SYSTEM - WAITING FOR RESPONSE]\n");
        ++m_waitingTickCount;
        break;
    case ECONNECTION_STATE_CONNECTED:
        Log(kConnection, "[FILE SYSTEM - CONNECTED]\n\n");
        break;
    case ECONNECTION_STATE_UNSUBSCRIBING_FROM_DEVICE_UPDATES:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_UNSUBSCRIBING_FROM_DEVICE_UPDATES] ");
        AttemptUnsubscription(kNotifyDevices);
        break;
    case ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES] ");
        AttemptUnsubscription(kNotifyFiles);
        break;
    case ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES] ");
        AttemptUnsubscription(kNotifyReplication);
        break;
    case ECONNECTION_STATE_CLOSED:
        Log(kConnection, "[FILE SYSTEM - ECONNECTION_STATE_CLOSED] reset request list\n");
        break;
    }
    StatusBarUpdatePeriodicTick();
}

// ------------------------------------------------------------------------------------------------
// Outcomes of requests (worker)

bool CFilingSystemManager::RequestText(unsigned char messageID, bool transmitted, bool failedToSend, CStdStr<char>& text) const
{
    int stringID = 0;
    switch (messageID) {
    case kListDevices: stringID = transmitted ? 4101 : 4102; break;
    case kAnalyseDevice: stringID = 4129; break;
    case kListFiles:
        switch (m_connectionState) {
        case ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST: stringID = 4108; break;
        case ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST: stringID = 4112; break;
        case ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST: stringID = 4104; break;
        case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST: stringID = 4110; break;
        case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST: stringID = 4114; break;
        case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST: stringID = 4106; break;
        default: return false;
        }
        break;
    case kCopyFile: stringID = 4116; break;
    case kRenameFile: stringID = 4118; break;
    case kDeleteFile: stringID = failedToSend ? 4119 : 4120; break;
    case kReplicate: stringID = failedToSend ? 4122 : 4123; break;
    default: return false;
    }
    text = LookupInCurrentLanguage(stringID);
    return true;
}

CFilingSystemManager::EConnectionEvent CFilingSystemManager::ListOutcomeEvent(unsigned char messageID, bool received) const
{
    const auto pick = [received](EConnectionEvent ok, EConnectionEvent failed) { return received ? ok : failed; };
    switch (messageID) {
    case kListDevices:
        if (m_connectionState == ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST)
            return pick(ECONNECTION_EVENT_DEVICE_LIST_RECEIVED, ECONNECTION_EVENT_DEVICE_LIST_FAILED);
        break;
    case kAnalyseDevice:
        if (m_connectionState == ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS)
            return pick(ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_RECEIVED, ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_FAILED);
        break;
    case kListFiles:
        switch (m_connectionState) {
        case ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST:
            return pick(ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_RECEIVED, ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_FAILED);
        case ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST:
            return pick(ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_RECEIVED, ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_FAILED);
        case ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST:
            return pick(ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_RECEIVED, ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_FAILED);
        case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST:
            return pick(ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_RECEIVED, ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_FAILED);
        case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST:
            return pick(ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_RECEIVED, ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_FAILED);
        case ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST:
            return pick(ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_RECEIVED, ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_FAILED);
        default: break;
        }
        break;
    default: break;
    }
    return static_cast<EConnectionEvent>(0);
}

void CFilingSystemManager::HandleRequestTransmitted(unsigned char messageID, unsigned long timeoutSeconds)
{
    CMutexLocker lock(m_connectionMutex);
    CStdStr<char> text;
    if (RequestText(messageID, true, false, text))
        StatusBarUpdateRequestTransmitted(text, timeoutSeconds);
}

void CFilingSystemManager::HandleRequestResponse(unsigned char messageID, unsigned long)
{
    CMutexLocker lock(m_connectionMutex);
    CStdStr<char> text;
    if (RequestText(messageID, false, false, text))
        StatusBarUpdateComplete(text);
    if (const EConnectionEvent event = ListOutcomeEvent(messageID, true))
        ServiceConnectionEvent(event);
}

void CFilingSystemManager::HandleRequestNAK(unsigned char messageID, unsigned long errorCode)
{
    CMutexLocker lock(m_connectionMutex);
    CStdStr<char> text;
    if (RequestText(messageID, false, false, text))
        StatusBarUpdateFailed(text, errorCode);
    if (const EConnectionEvent event = ListOutcomeEvent(messageID, false))
        ServiceConnectionEvent(event);
}

void CFilingSystemManager::HandleRequestTimeout(unsigned char messageID)
{
    CMutexLocker lock(m_connectionMutex);
    CStdStr<char> text;
    if (RequestText(messageID, false, false, text))
        StatusBarUpdateTimeout(text);
    ServiceConnectionEvent(ECONNECTION_EVENT_REQUEST_TIMEOUT);
}

void CFilingSystemManager::HandleFailedToSend(unsigned char messageID, Messaging::EClientMessagingError error)
{
    CMutexLocker lock(m_connectionMutex);
    const bool noConnection = error == Messaging::ECLIENT_ERR_NO_SOCKET || error == Messaging::ECLIENT_ERR_NO_CONNECTION;
    CStdStr<char> text;
    if (RequestText(messageID, false, true, text)) {
        if (noConnection)
            StatusBarUpdateRequestNotConnected(text);
        else
            StatusBarUpdateRequestNotTransmitted(text);
    }
    if (!noConnection)
        if (const EConnectionEvent event = ListOutcomeEvent(messageID, false))
            ServiceConnectionEvent(event);
    const char* line = nullptr;
    switch (messageID) {
    case kListDevices: line = "CFilingSystemManager::HandleFailedToSend: RT_LIST_DEVICES eError %d\n"; break;
    case kAnalyseDevice: line = "CFilingSystemManager::HandleFailedToSend: RT_ANALYSE_DEVICES eError %d\n"; break;
    case kListFiles: line = "CFilingSystemManager::HandleFailedToSend: RT_LIST_FILES eError %d\n"; break;
    case kCopyFile: line = "CFilingSystemManager::HandleFailedToSend: RT_COPY_FILE eError %d\n"; break;
    case kRenameFile: line = "CFilingSystemManager::HandleFailedToSend: RT_RENAME_FILE eError %d\n"; break;
    case kDeleteFile: line = "CFilingSystemManager::HandleFailedToSend: RT_DELETE_FILE eError %d\n"; break;
    case kReplicate: line = "CFilingSystemManager::HandleFailedToSend: RT_REPLICATE_FILE eError %d\n"; break;
    default: break;
    }
    if (line != nullptr)
        Log(kFiles, line, static_cast<int>(error));
    if (noConnection)
        ServiceConnectionEvent(ECONNECTION_EVENT_CONNECTION_LOST);
}

void CFilingSystemManager::HandleNotification(unsigned char, unsigned long)
{
    // The caches were updated by the message handler already.
    CMutexLocker lock(m_connectionMutex);
}

void CFilingSystemManager::HandleServerChange()
{
    CMutexLocker lock(m_connectionMutex);
    StatusBarUpdateRequestNotConnected("Server (changeover) link state");
    ServiceConnectionEvent(ECONNECTION_EVENT_CONNECTION_LOST);
}

void CFilingSystemManager::HandleServerDisconnect()
{
    CMutexLocker lock(m_connectionMutex);
    StatusBarUpdateRequestNotConnected("Server link state");
    ServiceConnectionEvent(ECONNECTION_EVENT_CONNECTION_LOST);
}

// ------------------------------------------------------------------------------------------------
// Status bar

void CFilingSystemManager::StatusBarUpdatePeriodicTick()
{
    if (!m_progressMutex.IsValid() || !m_progressMutex.TryLock())
        return;
    if (m_bProgressActive && m_progressDuration != 0) {
        const double elapsed = static_cast<double>(static_cast<int32_t>(s_pfnWallClock()) - m_progressStartTime);
        const float percent = static_cast<float>(elapsed * 100.0 / static_cast<double>(m_progressDuration));
        if (percent > m_progressPercent) {
            m_progressPercent = percent;
            SetProgressPercentDone(percent);
        }
    }
    m_progressMutex.Unlock();
}

void CFilingSystemManager::StatusBarUpdateRequestTransmitted(const CStdStr<char>& text, unsigned long seconds)
{
    CMutexLocker lock(m_progressMutex);
    SetStatusRequestText(text);
    SetProgressText("Waiting for response...");
    SetProgressPercentDone(0.0f);
    m_bProgressActive = true;
    m_progressStartTime = static_cast<int32_t>(s_pfnWallClock());
    m_progressPercent = 0.0f;
    m_progressDuration = static_cast<uint32_t>(seconds);
}

void CFilingSystemManager::StatusBarFinished(const CStdStr<char>& text, const CStdStr<char>& progress)
{
    CMutexLocker lock(m_progressMutex);
    SetStatusRequestText(text);
    SetProgressText(progress);
    SetProgressPercentDone(100.0f);
    m_bProgressActive = false;
    m_progressStartTime = 0;
    m_progressPercent = 100.0f;
    m_progressDuration = 0;
}

void CFilingSystemManager::StatusBarUpdateRequestNotConnected(const CStdStr<char>& text) { StatusBarFinished(text, "Not connected"); }

void CFilingSystemManager::StatusBarUpdateRequestNotTransmitted(const CStdStr<char>& text) { StatusBarFinished(text, "Failed to send"); }

void CFilingSystemManager::StatusBarUpdateComplete(const CStdStr<char>& text) { StatusBarFinished(text, "Done"); }

void CFilingSystemManager::StatusBarUpdateFailed(const CStdStr<char>& text, unsigned long errorCode)
{
    CStdStr<char> description;
    GetNRTInterfaceNAKDescription(errorCode, description);
    StatusBarFinished(text, description);
}

void CFilingSystemManager::StatusBarUpdateTimeout(const CStdStr<char>& text) { StatusBarFinished(text, "Request timed out"); }

// ------------------------------------------------------------------------------------------------
// Server events (messaging thread)

void CFilingSystemManager::ResetCachedState()
{
    CMutexLocker lock(m_listMutex);
    m_devices.clear();
    m_bDevicesUpdated = true;
    for (int i = 0; i < cnMaxDevices; ++i) {
        PurgeDeviceFileLists(static_cast<unsigned long>(i));
        m_bFilesUpdated[i] = true;
        m_ulDetailedFileLists[i] = 0;
    }
}

Messaging::EClientMessagingError CFilingSystemManager::ServerChangeEvent()
{
    ResetCachedState();
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_CHANGE, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServerDisconnectEvent()
{
    ResetCachedState();
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_DISCONNECT, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType type)
{
    TAdapter::ServiceTimeout(type);
    Log(kConnection, "[FILE SYSTEM - TIMEOUT]\n");
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_TIMEOUT, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

// ------------------------------------------------------------------------------------------------
// Caches and readers

void CFilingSystemManager::PurgeDeviceFileLists(unsigned long device)
{
    if (device >= static_cast<unsigned long>(cnMaxDevices))
        return;
    m_fileShows[device].clear();
    m_filePrefs[device].clear();
    m_filePresets[device].clear();
    m_fileDetailShows[device].clear();
    m_fileDetailPrefs[device].clear();
    m_fileDetailPresets[device].clear();
}

void CFilingSystemManager::SetErrorState(bool error, const CStdStr<char>& text)
{
    tFilingErrorRecord record{error, text};
    m_pView->OnNotify(cuViewNotifyError, reinterpret_cast<const long*>(&record), nullptr);
}

void CFilingSystemManager::NotifyRemovableState(int state)
{
    if (m_pView != nullptr)
        m_pView->OnNotify(cuViewNotifyRemovableState, reinterpret_cast<const long*>(&state), nullptr);
}

bool CFilingSystemManager::_IsRemovableDeviceAvailable(unsigned long* device, bool* analysing)
{
    for (const FS::CDeviceDescription& description : m_devices)
        if (description.GetDeviceType() == 1) {
            if (device != nullptr)
                *device = description.GetDeviceID();
            if (analysing != nullptr)
                *analysing = description.GetValid();
            return true;
        }
    if (device != nullptr)
        *device = 0;
    if (analysing != nullptr)
        *analysing = false;
    return false;
}

bool CFilingSystemManager::IsRemovableDeviceAvailable(unsigned long* device, bool* analysing)
{
    CMutexLocker lock(m_listMutex);
    return _IsRemovableDeviceAvailable(device, analysing);
}

void CFilingSystemManager::GetDevices(std::list<FS::CDeviceDescription>& out)
{
    CMutexLocker lock(m_listMutex);
    out = m_devices;
}

std::vector<CFileInfo> CFilingSystemManager::GetFiles(unsigned long device, bool detailed)
{
    std::vector<CFileInfo> files;
    if (device >= static_cast<unsigned long>(cnMaxDevices))
        return files;
    CMutexLocker lock(m_listMutex);
    if (detailed || m_ulDetailedFileLists[device] == 1) {
        const TDetails* lists[3] = {&m_fileDetailShows[device], &m_fileDetailPrefs[device], &m_fileDetailPresets[device]};
        const unsigned char types[3] = {cucFileTypeShow, cucFileTypePreferences, cucFileTypePresets};
        for (int i = 0; i < 3; ++i)
            for (const FS::CFileDetailDescription& description : *lists[i]) {
                CFileInfo info;
                info.m_strName = description.GetFilename();
                info.m_ulSize = static_cast<uint32_t>(description.GetFileSize());
                info.m_ulTime = static_cast<uint32_t>(description.GetTimestamp());
                info.m_bFlag = description.GetFileFlag();
                info.m_aulDetail[0] = static_cast<uint32_t>(description.GetDetailValue1());
                info.m_aulDetail[1] = static_cast<uint32_t>(description.GetFileSize());
                info.m_aulDetail[2] = static_cast<uint32_t>(description.GetDetailValue2());
                info.m_aulDetail[3] = static_cast<uint32_t>(description.GetDetailValue3());
                info.m_ucFileType = types[i];
                files.push_back(info);
            }
    } else if (m_ulDetailedFileLists[device] == 0) {
        const TFiles* lists[3] = {&m_fileShows[device], &m_filePrefs[device], &m_filePresets[device]};
        const unsigned char types[3] = {cucFileTypeShow, cucFileTypePreferences, cucFileTypePresets};
        for (int i = 0; i < 3; ++i)
            for (const FS::CFileDescription& description : *lists[i]) {
                CFileInfo info;
                info.m_strName = description.GetFilename();
                info.m_ulSize = static_cast<uint32_t>(description.GetFileSize());
                info.m_ulTime = static_cast<uint32_t>(description.GetTimestamp());
                info.m_bFlag = description.GetFileFlag();
                info.m_ucFileType = types[i];
                files.push_back(info);
            }
    }
    m_bFilesUpdated[device] = false;
    return files;
}

bool CFilingSystemManager::HadDevicesUpdate()
{
    CMutexLocker lock(m_listMutex);
    const bool updated = m_bDevicesUpdated;
    m_bDevicesUpdated = false;
    return updated;
}

bool CFilingSystemManager::HadFilesUpdate()
{
    CMutexLocker lock(m_listMutex);
    for (int i = 0; i < cnMaxDevices; ++i)
        if (m_bFilesUpdated[i])
            return true;
    return false;
}

// ------------------------------------------------------------------------------------------------
// Message handlers (messaging thread)

void CFilingSystemManager::ReplaceDevices(const std::list<FS::CDeviceDescription>& devices, bool fromResponse)
{
    const auto contains = [](const std::list<FS::CDeviceDescription>& list, unsigned long id) {
        for (const FS::CDeviceDescription& description : list)
            if (description.GetDeviceID() == id)
                return true;
        return false;
    };
    for (const FS::CDeviceDescription& old : m_devices)
        if (!contains(devices, old.GetDeviceID()))
            PurgeDeviceFileLists(old.GetDeviceID());
    std::vector<const FS::CDeviceDescription*> added;
    if (fromResponse)
        for (const FS::CDeviceDescription& description : devices)
            if (!contains(m_devices, description.GetDeviceID()))
                added.push_back(&description);
    unsigned long before = 0;
    const bool hadRemovable = _IsRemovableDeviceAvailable(&before, nullptr);
    m_devices = devices;
    unsigned long now = 0;
    bool analysing = false;
    const bool hasRemovable = _IsRemovableDeviceAvailable(&now, &analysing);
    if (m_pView == nullptr)
        return;
    if (fromResponse) {
        if (hasRemovable)
            NotifyRemovableState(hadRemovable && before == now ? EREMOVABLE_SHOW : EREMOVABLE_ANALYSING);
        else
            NotifyRemovableState(EREMOVABLE_NONE);
        // A newly found removable device that is not being analysed is shown at once.
        for (const FS::CDeviceDescription* description : added)
            if (description->GetDeviceType() == 1 && !description->GetValid())
                NotifyRemovableState(EREMOVABLE_SHOW);
    } else {
        if (now != 0 && now != before)
            NotifyRemovableState(analysing ? EREMOVABLE_ANALYSING : EREMOVABLE_SHOW);
        else if (now == 0)
            NotifyRemovableState(EREMOVABLE_NONE);
    }
}

void CFilingSystemManager::StoreDetails(unsigned long device, const TDetails& preferences, const TDetails& presets,
                                        const TDetails& shows)
{
    if (device >= static_cast<unsigned long>(cnMaxDevices))
        return;
    m_bFilesUpdated[device] = true;
    m_ulDetailedFileLists[device] = 1;
    m_fileDetailShows[device] = shows;
    m_fileDetailPrefs[device] = preferences;
    m_fileDetailPresets[device] = presets;
    unsigned long removable = 0;
    if (m_pView != nullptr && _IsRemovableDeviceAvailable(&removable, nullptr) && removable == device)
        NotifyRemovableState(EREMOVABLE_SHOW);
}

void CFilingSystemManager::ErrorNAK(const char* className, const char* requestName, unsigned long errorCode)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage %s Err=%x \n", className, static_cast<unsigned>(errorCode));
    CMutexLocker lock(m_listMutex);
    if (m_pView == nullptr) {
        if (std::string(className) == "CRenameFileNAK")
            Log(kFiles, "CFilingSystemManager::ServiceMessage - NULL view\n");
        return;
    }
    CStdStr<char> description;
    GetNRTInterfaceNAKDescription(errorCode, description);
    SetErrorState(true, CStdStr<char>(requestName) + "\n" + description);
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CListDevicesResponse const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CListDevicesResponse\n");
    {
        CMutexLocker lock(m_listMutex);
        m_bDevicesUpdated = true;
        ReplaceDevices(message.GetDeviceList(), true);
    }
    QueueRxEvent(CRxEvent(message, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CAnalyseDeviceResponse const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CAnalyseDeviceResponse\n");
    Log(kPlain, "analysed device %lu\n", message.GetDeviceID());
    {
        CMutexLocker lock(m_listMutex);
        StoreDetails(message.GetDeviceID(), message.GetPreferencesList(), message.GetPresetsList(), message.GetShowList());
    }
    QueueRxEvent(CRxEvent(message, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CListFilesResponse const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CListFilesResponse\n");
    {
        CMutexLocker lock(m_listMutex);
        const unsigned long device = message.GetDeviceID();
        if (device < static_cast<unsigned long>(cnMaxDevices)) {
            m_bFilesUpdated[device] = true;
            m_ulDetailedFileLists[device] = 0;
            switch (message.GetFileType()) {
            case cucFileTypeShow: m_fileShows[device] = message.GetFileList(); break;
            case cucFileTypePreferences: m_filePrefs[device] = message.GetFileList(); break;
            case cucFileTypePresets: m_filePresets[device] = message.GetFileList(); break;
            default: break;
            }
        }
        unsigned long removable = 0;
        if (m_pView != nullptr && _IsRemovableDeviceAvailable(&removable, nullptr) && removable == device)
            NotifyRemovableState(EREMOVABLE_SHOW);
    }
    QueueRxEvent(CRxEvent(message, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

#define FILING_CLIENT_PLAIN_RESPONSE(Class)                                                  \
    Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::Class const& message) \
    {                                                                                        \
        Log(kFiles, "CFilingSystemManager::ServiceMessage " #Class "\n");                    \
        {                                                                                    \
            CMutexLocker lock(m_listMutex);                                                  \
        }                                                                                    \
        QueueRxEvent(CRxEvent(message, 0));                                                  \
        return Messaging::ECLIENT_ERR_NO_ERROR;                                              \
    }
FILING_CLIENT_PLAIN_RESPONSE(CCorrectDeviceResponse)
FILING_CLIENT_PLAIN_RESPONSE(CCopyFileResponse)
FILING_CLIENT_PLAIN_RESPONSE(CRenameFileResponse)
FILING_CLIENT_PLAIN_RESPONSE(CDeleteFileResponse)
FILING_CLIENT_PLAIN_RESPONSE(CReplicateResponse)
FILING_CLIENT_PLAIN_RESPONSE(CMetaFileDataResponse)
FILING_CLIENT_PLAIN_RESPONSE(CSetRemovableDeviceNameResponse)
FILING_CLIENT_PLAIN_RESPONSE(CEraseRemovableDeviceResponse)
FILING_CLIENT_PLAIN_RESPONSE(CInitialiseRemovableDeviceResponse)
#undef FILING_CLIENT_PLAIN_RESPONSE

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CListDevicesNAK const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CListDevicesNAK Err=%x \n", static_cast<unsigned>(message.GetErrorCode()));
    {
        CMutexLocker lock(m_listMutex);
        NotifyRemovableState(EREMOVABLE_NONE);
    }
    QueueRxEvent(CRxEvent(message, message.GetErrorCode()));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CListFilesNAK const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CListFilesNAK Err=%x \n", static_cast<unsigned>(message.GetErrorCode()));
    QueueRxEvent(CRxEvent(message, message.GetErrorCode()));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CMetaFileDataNAK const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CMetaFileDataNAK Err=%x \n", static_cast<unsigned>(message.GetErrorCode()));
    QueueRxEvent(CRxEvent(message, message.GetErrorCode()));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

#define FILING_CLIENT_ERROR_NAK(Class, Name)                                                 \
    Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::Class const& message) \
    {                                                                                        \
        ErrorNAK(#Class, Name, message.GetErrorCode());                                      \
        QueueRxEvent(CRxEvent(message, message.GetErrorCode()));                             \
        return Messaging::ECLIENT_ERR_NO_ERROR;                                              \
    }
FILING_CLIENT_ERROR_NAK(CAnalyseDeviceNAK, "Analyse device request")
FILING_CLIENT_ERROR_NAK(CCorrectDeviceNAK, "Correct device request")
FILING_CLIENT_ERROR_NAK(CCopyFileNAK, "Copy file request")
FILING_CLIENT_ERROR_NAK(CRenameFileNAK, "Rename file request")
FILING_CLIENT_ERROR_NAK(CDeleteFileNAK, "Delete file request")
FILING_CLIENT_ERROR_NAK(CReplicateNAK, "Replicate file request")
FILING_CLIENT_ERROR_NAK(CSetRemovableDeviceNameNAK, "set removable device name request")
FILING_CLIENT_ERROR_NAK(CEraseRemovableDeviceNAK, "Erase removeable device request")
FILING_CLIENT_ERROR_NAK(CInitialiseRemovableDeviceNAK, "Initialise removable device request")
#undef FILING_CLIENT_ERROR_NAK

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CDeviceListUpdateNotification const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CDeviceListUpdateNotification\n");
    {
        CMutexLocker lock(m_listMutex);
        m_bDevicesUpdated = true;
        ReplaceDevices(message.GetDeviceList(), false);
    }
    QueueRxEvent(CRxEvent(message, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CFileListUpdateNotification const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CFileListUpdateNotification\n");
    Log(kPlain, "file list update of device %lu\n", message.GetDeviceID());
    {
        CMutexLocker lock(m_listMutex);
        StoreDetails(message.GetDeviceID(), message.GetPreferencesList(), message.GetPresetsList(), message.GetShowList());
    }
    QueueRxEvent(CRxEvent(message, message.GetDeviceID()));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CFilingSystemManager::ServiceMessage(FS::CReplicationStatusNotification const& message)
{
    Log(kFiles, "CFilingSystemManager::ServiceMessage CReplicationStatusNotification\n");
    QueueRxEvent(CRxEvent(message, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}
