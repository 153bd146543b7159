#pragma once
// The editor's client of the console's file-system service. It keeps a cache of the console's
// storage devices and of the show, preset-library and preferences files on each device (ids 0-199),
// so that pages and dialogs list files without waiting, and it carries out copies, renames,
// deletions and replications for the user.
//
// Threads: the GUI thread (construction, SetView, the readers, AddRequest from pages and dialogs),
// the messaging event thread (the ServiceMessage handlers, which update the caches and notify the
// view, and the server events) and the adapter's worker (the connection sequence, the status bar
// and every Handle... hook). Lock order: m_connectionMutex first; under it m_listMutex,
// m_progressMutex (with the status record's lock inside) or the adapter's queue lock, each taken
// and released in turn. The handlers of the messaging thread never take m_connectionMutex.
//
// The view is notified synchronously on the messaging thread while m_listMutex is held: it must
// not call the readers from inside OnNotify.
#include <time.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Array.h"
#include "CFileSystemInterfaceProxy.h"
#include "CQueuedInterfaceProxyAdapter.h"
#include "CSafeStatusBarInfoInterface.h"
#include "Mutex.h"
#include "StdStr.h"

class CWnd;

// One file as the client hands it to pages and dialogs.
class CFileInfo
{
public:
    CFileInfo();
    CFileInfo(const CFileInfo& other);
    CFileInfo& operator=(const CFileInfo& other);
    ~CFileInfo();
    void Copy(const CFileInfo& other);
    // Name, second text, size, file type and the four detail values; not time, flag or status.
    bool operator==(const CFileInfo& other) const;

    uint32_t m_aulDetail[4];
    CStdStr<char> m_strName;
    CStdStr<char> m_strExtra;
    uint32_t m_ulSize;
    uint32_t m_ulTime;
    bool m_bFlag;
    unsigned char m_ucFileType;
    uint32_t m_ulStatus;
};

// The data of view notification 1: a request failed, with a two-line text.
struct tFilingErrorRecord
{
    bool bError;
    CStdStr<char> strText;
};

class CFilingSystemManager : public CQueuedInterfaceProxyAdapter<FileSystemInterface::CFileSystemInterfaceProxy>,
                             public CSafeStatusBarInfoInterface
{
    typedef CQueuedInterfaceProxyAdapter<FileSystemInterface::CFileSystemInterfaceProxy> TAdapter;

public:
    // Devices with cached file lists; file types.
    static constexpr int cnMaxDevices = 200;
    static constexpr unsigned char cucFileTypePreferences = 0;
    static constexpr unsigned char cucFileTypePresets = 1;
    static constexpr unsigned char cucFileTypeShow = 2;
    // View notifications: 1 an error record, 3 the removable-device display state (an int).
    static constexpr unsigned cuViewNotifyError = 1;
    static constexpr unsigned cuViewNotifyRemovableState = 3;
    enum ERemovableDisplayState
    {
        EREMOVABLE_NONE = 0,
        EREMOVABLE_ANALYSING = 1,
        EREMOVABLE_SHOW = 2
    };

    enum REQUEST_TYPE
    {
        RT_LIST_DEVICES = 1,
        RT_LIST_SHOW_FILES = 2,
        RT_LIST_PREFS_FILES = 3,
        RT_LIST_PRESETS_FILES = 4,
        RT_CORRECT_DEVICE = 5,
        RT_COPY_FILE = 6,
        RT_RENAME_FILE = 7,
        RT_DELETE_FILE = 8,
        RT_REPLICATE = 9,
        RT_ERASE_DEVICE = 10,
        RT_SET_DEVICE = 11,
        RT_INIT_DEVICE = 12,
        RT_ANALYSE_DEVICES = 13
    };

    enum EConnectionState
    {
        ECONNECTION_STATE_NO_CONNECTION = 0,
        ECONNECTION_STATE_SUBSCRIBING_TO_DEVICE_UPDATES = 1,
        ECONNECTION_STATE_SUBSCRIBING_TO_FILE_UPDATES = 2,
        ECONNECTION_STATE_SUBSCRIBING_TO_REPLICATION_UPDATES = 3,
        ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER = 4,
        ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER = 5,
        ECONNECTION_STATE_REQUESTING_DEVICE_LIST = 6,
        ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST = 7,
        ECONNECTION_STATE_REQUESTING_INTERNAL_PREFERENCES_FILE_LIST = 8,
        ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST = 9,
        ECONNECTION_STATE_REQUESTING_INTERNAL_PRESETS_FILE_LIST = 10,
        ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST = 11,
        ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST = 12,
        ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST = 13,
        ECONNECTION_STATE_REQUESTING_INTERNAL_DEVICE_ANALYSIS = 14,
        ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS = 15,
        ECONNECTION_STATE_REQUESTING_REMOVEABLE_PREFERENCES_FILE_LIST = 16,
        ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST = 17,
        ECONNECTION_STATE_REQUESTING_REMOVEABLE_PRESETS_FILE_LIST = 18,
        ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST = 19,
        ECONNECTION_STATE_REQUESTING_REMOVEABLE_SHOW_FILE_LIST = 20,
        ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST = 21,
        ECONNECTION_STATE_CONNECTED = 22,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_DEVICE_UPDATES = 23,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_FILE_UPDATES = 24,
        ECONNECTION_STATE_UNSUBSCRIBING_FROM_REPLICATION_UPDATES = 25,
        ECONNECTION_STATE_CLOSED = 26
    };

    enum EConnectionEvent
    {
        ECONNECTION_EVENT_CONNECTION_LOST = 1,
        ECONNECTION_EVENT_REQUEST_TIMEOUT = 2,
        ECONNECTION_EVENT_START = 3,
        ECONNECTION_EVENT_DEVICE_UPDATES_SUBSCRIBED = 4,
        ECONNECTION_EVENT_DEVICE_UPDATES_SUBSCRIBE_FAILED = 5,
        ECONNECTION_EVENT_FILE_UPDATES_SUBSCRIBED = 6,
        ECONNECTION_EVENT_FILE_UPDATES_SUBSCRIBE_FAILED = 7,
        ECONNECTION_EVENT_REPLICATION_UPDATES_SUBSCRIBED = 8,
        ECONNECTION_EVENT_REPLICATION_UPDATES_SUBSCRIBE_FAILED = 9,
        ECONNECTION_EVENT_CACHE_INITIALISATION_TIMER_STARTED = 10,
        ECONNECTION_EVENT_CACHE_INITIALISATION_TIMER_EXPIRED = 11,
        ECONNECTION_EVENT_DEVICE_LIST_REQUESTED = 12,
        ECONNECTION_EVENT_DEVICE_LIST_RECEIVED = 13,
        ECONNECTION_EVENT_DEVICE_LIST_FAILED = 14,
        ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_REQUESTED = 15,
        ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_RECEIVED = 16,
        ECONNECTION_EVENT_INTERNAL_PREFERENCES_FILE_LIST_FAILED = 17,
        ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_REQUESTED = 18,
        ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_RECEIVED = 19,
        ECONNECTION_EVENT_INTERNAL_PRESETS_FILE_LIST_FAILED = 20,
        ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_REQUESTED = 21,
        ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_RECEIVED = 22,
        ECONNECTION_EVENT_INTERNAL_SHOW_FILE_LIST_FAILED = 23,
        ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_REQUESTED = 24,
        ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_RECEIVED = 25,
        ECONNECTION_EVENT_INTERNAL_DEVICE_ANALYSIS_FAILED = 26,
        ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_REQUESTED = 27,
        ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_RECEIVED = 28,
        ECONNECTION_EVENT_REMOVEABLE_PREFERENCES_FILE_LIST_FAILED = 29,
        ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_REQUESTED = 30,
        ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_RECEIVED = 31,
        ECONNECTION_EVENT_REMOVEABLE_PRESETS_FILE_LIST_FAILED = 32,
        ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_REQUESTED = 33,
        ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_RECEIVED = 34,
        ECONNECTION_EVENT_REMOVEABLE_SHOW_FILE_LIST_FAILED = 35,
        ECONNECTION_EVENT_CLOSE = 36,
        ECONNECTION_EVENT_DEVICE_UPDATES_UNSUBSCRIBED = 37,
        ECONNECTION_EVENT_DEVICE_UPDATES_UNSUBSCRIBE_FAILED = 38,
        ECONNECTION_EVENT_FILE_UPDATES_UNSUBSCRIBED = 39,
        ECONNECTION_EVENT_FILE_UPDATES_UNSUBSCRIBE_FAILED = 40,
        ECONNECTION_EVENT_REPLICATION_UPDATES_UNSUBSCRIBED = 41,
        ECONNECTION_EVENT_REPLICATION_UPDATES_UNSUBSCRIBE_FAILED = 42
    };

    // The owner starts the worker (StartWorker) once the client is built.
    CFilingSystemManager(Messaging::CClientMessagingManager& manager, Logging::ILog& log);
    ~CFilingSystemManager() override;

    void SetView(CWnd* view);
    EConnectionState GetConnectionState();

    // Builds and queues one request; true when the adapter took it. Names reach a request only when
    // each is one plain file name (no path separator, "..", control character, nor empty).
    bool AddRequest(REQUEST_TYPE type, unsigned char fileType, unsigned long device, unsigned long destinationDevice,
                    std::string name, std::string secondName, bool flag, int retries, unsigned long timeoutSeconds,
                    CArray<CStdStr<char>, CStdStr<char> >* shows, CArray<CStdStr<char>, CStdStr<char> >* presets,
                    CArray<CStdStr<char>, CStdStr<char> >* preferences);
    static unsigned long GetDefaultResponseTimeout(REQUEST_TYPE type);
    static int GetDefaultRequestRetries(REQUEST_TYPE type);

    // The state an event leads to (removableAvailable answers for the end of the device analysis).
    static EConnectionState NextConnectionState(EConnectionState state, EConnectionEvent event, bool removableAvailable);

    void ResetCachedState();

    // Readers (any thread; each under m_listMutex).
    void GetDevices(std::list<FileSystemInterface::CDeviceDescription>& out);
    std::vector<CFileInfo> GetFiles(unsigned long device, bool detailed);
    bool HadDevicesUpdate();
    bool HadFilesUpdate();
    bool IsRemovableDeviceAvailable(unsigned long* device, bool* analysing);

    // The messaging thread.
    Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType type) override;
    Messaging::EClientMessagingError ServerChangeEvent() override;
    Messaging::EClientMessagingError ServerDisconnectEvent() override;
    using TAdapter::ServiceMessage;
#define FILING_CLIENT_MESSAGES(X)                                                                                       \
    X(CListDevicesResponse) X(CAnalyseDeviceResponse) X(CCorrectDeviceResponse) X(CListFilesResponse)                    \
        X(CCopyFileResponse) X(CRenameFileResponse) X(CDeleteFileResponse) X(CReplicateResponse) X(CMetaFileDataResponse) \
            X(CSetRemovableDeviceNameResponse) X(CEraseRemovableDeviceResponse) X(CInitialiseRemovableDeviceResponse)    \
                X(CListDevicesNAK) X(CAnalyseDeviceNAK) X(CCorrectDeviceNAK) X(CListFilesNAK) X(CCopyFileNAK)            \
                    X(CRenameFileNAK) X(CDeleteFileNAK) X(CReplicateNAK) X(CMetaFileDataNAK)                             \
                        X(CSetRemovableDeviceNameNAK) X(CEraseRemovableDeviceNAK) X(CInitialiseRemovableDeviceNAK)       \
                            X(CDeviceListUpdateNotification) X(CFileListUpdateNotification)                              \
                                X(CReplicationStatusNotification)
#define FILING_CLIENT_DECLARE(Class) \
    Messaging::EClientMessagingError ServiceMessage(FileSystemInterface::Class const& message) override;
    FILING_CLIENT_MESSAGES(FILING_CLIENT_DECLARE)
#undef FILING_CLIENT_DECLARE

    // The wall clock of the progress bar and the cache-initialisation wait; tests may replace it.
    static time_t (*s_pfnWallClock)();

protected:
    void HandlePeriodicTasks() override;
    void HandleRequestTransmitted(unsigned char messageID, unsigned long timeoutSeconds) override;
    void HandleFailedToSend(unsigned char messageID, Messaging::EClientMessagingError error) override;
    void HandleRequestResponse(unsigned char messageID, unsigned long data) override;
    void HandleRequestNAK(unsigned char messageID, unsigned long errorCode) override;
    void HandleRequestTimeout(unsigned char messageID) override;
    void HandleNotification(unsigned char messageID, unsigned long data) override;
    void HandleServerChange() override;
    void HandleServerDisconnect() override;

private:
    typedef std::list<FileSystemInterface::CFileDescription> TFiles;
    typedef std::list<FileSystemInterface::CFileDetailDescription> TDetails;

    // With m_connectionMutex held.
    void ServiceConnectionEvent(EConnectionEvent event);
    void AttemptSubscription(unsigned char notification);
    void AttemptUnsubscription(unsigned char notification);
    void ChangeSubscription(unsigned char notification, bool subscribe);
    void RequestInSequence(REQUEST_TYPE type, unsigned char fileType, bool removable, const char* okLine,
                           const char* failedLine, const char* noDeviceLine, EConnectionEvent requested);
    void StatusBarUpdatePeriodicTick();
    void StatusBarUpdateRequestTransmitted(const CStdStr<char>& text, unsigned long seconds);
    void StatusBarUpdateRequestNotConnected(const CStdStr<char>& text);
    void StatusBarUpdateRequestNotTransmitted(const CStdStr<char>& text);
    void StatusBarUpdateComplete(const CStdStr<char>& text);
    void StatusBarUpdateFailed(const CStdStr<char>& text, unsigned long errorCode);
    void StatusBarUpdateTimeout(const CStdStr<char>& text);
    void StatusBarFinished(const CStdStr<char>& text, const CStdStr<char>& progress);
    // The status-bar text of an answer to a message, by the connection state; false for none.
    bool RequestText(unsigned char messageID, bool transmitted, bool failedToSend, CStdStr<char>& text) const;
    // The event of a list answered (received) or refused in the present waiting state; 0 for none.
    EConnectionEvent ListOutcomeEvent(unsigned char messageID, bool received) const;

    // With m_listMutex held.
    void PurgeDeviceFileLists(unsigned long device);
    void SetErrorState(bool error, const CStdStr<char>& text);
    void NotifyRemovableState(int state);
    bool _IsRemovableDeviceAvailable(unsigned long* device, bool* analysing);
    void StoreDetails(unsigned long device, const TDetails& preferences, const TDetails& presets, const TDetails& shows);
    void ReplaceDevices(const std::list<FileSystemInterface::CDeviceDescription>& devices, bool fromResponse);
    void ErrorNAK(const char* className, const char* requestName, unsigned long errorCode);
    void Answered(const char* className, const CRxEvent& event);

    std::list<FileSystemInterface::CDeviceDescription> m_devices;
    TFiles m_fileShows[cnMaxDevices];
    TFiles m_filePrefs[cnMaxDevices];
    TFiles m_filePresets[cnMaxDevices];
    TDetails m_fileDetailShows[cnMaxDevices];
    TDetails m_fileDetailPrefs[cnMaxDevices];
    TDetails m_fileDetailPresets[cnMaxDevices];
    bool m_bDevicesUpdated;
    bool m_bFilesUpdated[cnMaxDevices];
    uint32_t m_ulDetailedFileLists[cnMaxDevices];
    CWnd* m_pView;
    CMutex m_listMutex;
    bool m_bProgressActive;
    int32_t m_progressStartTime;
    float m_progressPercent;
    uint32_t m_progressDuration;
    CMutex m_progressMutex;
    EConnectionState m_connectionState;
    int32_t m_cacheInitialisationTime;
    uint32_t m_waitingTickCount;
    CMutex m_connectionMutex;
};
