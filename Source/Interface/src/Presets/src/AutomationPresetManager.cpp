#include "AutomationPresetManager.h"

#include <sys/time.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "DeferredLogger.h"
#include "Log.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "ServiceFileNames.h"
#include "UTF8StringTable.h"
#include "Wnd.h"

namespace PL = PresetLibrarySystemInterface;

const char* const CAutomationPresetManager::cpszLibraryPresetName = "Preset_Library";

namespace
{

constexpr int kPreset = CDeferredLogger::enPreset;
constexpr int kPresetOperationText = 4150;  // "Requesting Preset Operation"
constexpr unsigned long kRequestTimeout = 10;
constexpr unsigned long kCreateTimeout = 20;
constexpr unsigned long kRetrieveTimeout = 30;
constexpr unsigned long kStoreTimeout = 200;
constexpr int kCommsStoring = 6;
constexpr int kCommsIdle = 0;

constexpr unsigned long kFileExists = 0x05020021UL;
constexpr unsigned long kFileAlreadyLoaded = 0x05020004UL;
constexpr unsigned long kNoDefaultFile = 0x05020005UL;
constexpr unsigned long kCouldNotOverwrite = 0x05050022UL;
constexpr unsigned long kEmptyLibrary = 0x0505000FUL;
constexpr unsigned long kNoFileLoaded = 0x05020008UL;

const char* const kNoLibraryLoaded = "<<none>>";
const char* const kCouldNotParse = "Could not parse preset library settings";
const char* const kCreateAborted = "Couldn't overwrite existing preset - new aborted";

// Measures a span of wall-clock time into the caller's millisecond count.
template <typename T>
class CGenericStopwatch
{
public:
    explicit CGenericStopwatch(T* count) : m_pCount(count) { gettimeofday(&m_tvStart, nullptr); }
    void Delta()
    {
        timeval now{};
        gettimeofday(&now, nullptr);
        long seconds = now.tv_sec - m_tvStart.tv_sec;
        long microseconds = now.tv_usec - m_tvStart.tv_usec;
        while (microseconds < 0) {
            microseconds += 1000000;
            --seconds;
        }
        while (microseconds > 999999) {
            microseconds -= 1000000;
            ++seconds;
        }
        *m_pCount = seconds < 0 ? static_cast<T>(~T(0)) : static_cast<T>(seconds * 1000 + microseconds / 1000);
    }

private:
    T* m_pCount;
    timeval m_tvStart;
};

void LogInformation(const char* format, unsigned long value)
{
    if (Logging::CLog* log = GetLogger()->GetLog())
        log->LogInformation(format, value);
}

// A library name may go to the service only as one plain file name; a refused one is logged
// under the asking function's name.
bool IsSendableName(const char* function, const CStdStr<char>& name)
{
    if (IsPlainServiceFileName(name))
        return true;
    GetLogger()->LogMessage(1, kPreset, "%s - refused name \"%s\"\n", function, name.c_str());
    return false;
}
}  // namespace

CAutomationPresetManager::CAutomationPresetManager(CPPCPresetLibrary&, Messaging::CClientMessagingManager& manager,
                                                   Logging::ILog& log)
    : TQueueManager(manager, log),
      CSafeStatusBarInfoInterface(),
      m_bLibraryParsed(false),
      m_bImportRequested(false),
      m_oRetrievedLibrary(),
      m_oLibraryMutex(CMutex::enNormalMutex),
      m_bInitialConnectionPending(true),
      m_bLibraryStateKnown(false),
      m_strLoadedLibraryName(),
      m_bLibraryDirty(false),
      m_bForceReload(false),
      m_bStorePending(false),
      m_bCreateNewRequested(false),
      m_lstReceivedPresets(),
      m_oReceivedMutex(CMutex::enNormalMutex)
{
    // Last: the worker runs only once every member exists.
    StartWorker();
}

CAutomationPresetManager::~CAutomationPresetManager()
{
    StopService();
    for (PortableTypes::CData* value : m_lstReceivedPresets)
        delete value;
    m_lstReceivedPresets.clear();
}

// ------------------------------------------------------------------------------------------------
// Per frame

void CAutomationPresetManager::HandleInitialConnection()
{
    bool pending;
    {
        CMutexLocker lock(m_oLibraryMutex);
        pending = m_bInitialConnectionPending;
    }
    if (!pending || GetState() != Messaging::CInterfaceProxy::ESTATE_READY_TO_SEND)
        return;
    StateRequest(true);
    CMutexLocker lock(m_oLibraryMutex);
    m_bInitialConnectionPending = false;
}

void CAutomationPresetManager::UpdatePresetLib(CPPCPresetLibrary& editorLibrary)
{
    bool applied = false;
    bool importTooLarge = false;
    {
        CMutexLocker lock(m_oLibraryMutex);
        CPPCPresetLibrary before;
        bool imported = false;
        if (m_bLibraryParsed) {
            applied = true;
            GetLogger()->LogMessage(1, kPreset, "Updating loaded Preset Library\n");
            if (m_bImportRequested) {
                GetLogger()->LogMessage(1, kPreset, "Importing loaded Preset Library\n");
                before = editorLibrary;
                editorLibrary += m_oRetrievedLibrary;
                m_bStorePending = true;
                imported = true;
            } else {
                GetLogger()->LogMessage(1, kPreset, " copying over Preset Library %s %s \n",
                                        m_oRetrievedLibrary.GetLibraryName().c_str(),
                                        m_oRetrievedLibrary.GetLibraryOwner().c_str());
                editorLibrary = m_oRetrievedLibrary;
                GetLogger()->LogMessage(1, kPreset, " copied over Preset Library %s %s \n",
                                        editorLibrary.GetLibraryName().c_str(), editorLibrary.GetLibraryOwner().c_str());
            }
            m_bLibraryParsed = false;
            m_bImportRequested = false;
        }
        if (m_bStorePending) {
            m_bStorePending = false;
            if (!StorePreset(editorLibrary, false, false) && imported) {
                editorLibrary = before;
                importTooLarge = true;
            }
        }
    }
    // The main screen may ask this client for its state while it handles the notice: it is sent
    // only once the library lock is free again.
    if (applied)
        if (CWnd* main = AfxGetMainWindow())
            main->OnNotify(g_lMainScreenNotifyPresetsChanged, nullptr, nullptr);
    if (importTooLarge)
        SetProgressText("Preset Library Too Large to Import");
}

void CAutomationPresetManager::CheckForceReloadPresets()
{
    {
        CMutexLocker lock(m_oLibraryMutex);
        if (!m_bLibraryStateKnown || !m_bForceReload)
            return;
        m_bForceReload = false;
        m_bStorePending = false;
    }
    PL::CRetrievePresetRequest* request = new (std::nothrow) PL::CRetrievePresetRequest();
    if (request == nullptr)
        return;
    request->SetPresetTypeID(culLibraryPresetType);
    request->SetPresetName(cpszLibraryPresetName);
    QueueRequest(request, kRetrieveTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "Auto Requesting retrieve PRESET \n");
}

// ------------------------------------------------------------------------------------------------
// Page operations

bool CAutomationPresetManager::CreateNewPresetFile(const CStdStr<char>& name, bool overwrite)
{
    if (!IsSendableName("CAutomationPresetManager::CreateNewPresetFile", name))
        return false;
    SetCreateNewFlag(true);
    PL::CCreatePresetLibraryRequest* request = new (std::nothrow) PL::CCreatePresetLibraryRequest();
    if (request == nullptr) {
        SetCreateNewFlag(false);
        return false;
    }
    request->SetName(name);
    request->SetOverwrite(overwrite);
    QueueRequest(request, kCreateTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "Sending create Library Request *************\n");
    SetStatusRequestText(LookupInCurrentLanguage(kPresetOperationText));
    return true;
}

bool CAutomationPresetManager::ImportPresetFile(const CStdStr<char>& fileName)
{
    if (!IsSendableName("CAutomationPresetManager::ImportPresetFile", fileName))
        return false;
    PL::CImportPresetRequest* request = new (std::nothrow) PL::CImportPresetRequest();
    if (request == nullptr)
        return false;
    SetImportFlag(true);
    request->SetSourceDeviceID(0);
    request->SetSourceFilename(fileName);
    request->SetPresetTypeID(culLibraryPresetType);
    request->SetSourcePresetName(cpszLibraryPresetName);
    request->SetTargetPresetName(cpszLibraryPresetName);
    request->SetTargetFactoryDefault(false);
    request->SetOverwrite(true);
    QueueRequest(request, kRequestTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "Requesting Import PRESET \n");
    SetStatusRequestText(LookupInCurrentLanguage(kPresetOperationText));
    return true;
}

bool CAutomationPresetManager::LoadPresetFile(const CStdStr<char>& name)
{
    if (!IsSendableName("CAutomationPresetManager::LoadPresetFile", name))
        return false;
    PL::CLoadPresetLibraryRequest* request = new (std::nothrow) PL::CLoadPresetLibraryRequest();
    if (request == nullptr)
        return false;
    request->SetName(name);
    QueueRequest(request, kRequestTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "Requesting LOAD PRESET \n");
    SetStatusRequestText(LookupInCurrentLanguage(kPresetOperationText));
    return true;
}

bool CAutomationPresetManager::SaveLoadedPresetFileAs(const CStdStr<char>& name, bool overwrite)
{
    if (!IsSendableName("CAutomationPresetManager::SaveLoadedPresetFileAs", name))
        return false;
    PL::CSavePresetLibraryAsRequest* request = new (std::nothrow) PL::CSavePresetLibraryAsRequest();
    if (request == nullptr)
        return false;
    request->SetNewName(name);
    request->SetOverwrite(overwrite);
    QueueRequest(request, kRequestTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "saveas\n");
    SetStatusRequestText("Save As request");
    return true;
}

void CAutomationPresetManager::SaveLoadedPresetFile()
{
    PL::CSavePresetLibraryRequest* request = new (std::nothrow) PL::CSavePresetLibraryRequest();
    if (request == nullptr)
        return;
    QueueRequest(request, kRequestTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "save\n");
    SetStatusRequestText("Save request");
}

void CAutomationPresetManager::UnloadPresetFile()
{
    PL::CUnloadPresetLibraryRequest* request = new (std::nothrow) PL::CUnloadPresetLibraryRequest();
    if (request == nullptr)
        return;
    QueueRequest(request, kRequestTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "Requesting UNLOAD PRESET \n");
    SetStatusRequestText(LookupInCurrentLanguage(kPresetOperationText));
}

void CAutomationPresetManager::StateRequest(bool forceReload)
{
    PL::CPresetLibraryStateRequest* request = new (std::nothrow) PL::CPresetLibraryStateRequest();
    if (request == nullptr)
        return;
    QueueRequest(request, kRequestTimeout, nullptr);
    GetLogger()->LogMessage(1, kPreset, "state request\n");
    SetStatusRequestText("Request State");
    SetStatusRequestText2("");
    if (forceReload)
        ForceReloadPresets();
}

bool CAutomationPresetManager::CompressLibrary(CPPCPresetLibrary& library, PortableTypes::CData& value)
{
    char* form = nullptr;
    int size = 0;
    library.CompressedStoreLibrariesToXMLLib(0, library.GetLibraryName(), true, &form, size, false);
    char* owned = ConvertToCPPBuffer(form, size);
    if (owned == nullptr)
        return false;
    PortableTypes::CDataPointer pointer(owned, static_cast<unsigned long>(size), true);
    value = pointer;
    return true;
}

bool CAutomationPresetManager::StorePreset(CPPCPresetLibrary& library, bool, bool)
{
    SetGeneralCommsState(kCommsStoring);
    GetLogger()->LogMessage(1, kPreset, "Requesting Store PRESET \n");
    PortableTypes::CData value;
    if (!CompressLibrary(library, value)) {
        SetGeneralCommsState(kCommsIdle);
        SetStatusRequestText("store Preset");
        SetProgressText("Failed to process library");
        return false;
    }
    const unsigned long size = value.GetNumberOfBytes();
    if (size > static_cast<unsigned long>(cnMaxStoredBytes)) {
        // Nothing is sent, so no store is under way.
        SetGeneralCommsState(kCommsIdle);
        SetStatusRequestText("Preset too large");
        return false;
    }
    PL::CStorePresetRequest* request = new (std::nothrow) PL::CStorePresetRequest();
    if (request == nullptr) {
        SetGeneralCommsState(kCommsIdle);
        return false;
    }
    request->SetPresetTypeID(culLibraryPresetType);
    request->SetPresetName(cpszLibraryPresetName);
    request->SetPreset(value);
    request->SetFactoryDefault(false);
    request->SetOverwrite(true);
    GetLogger()->LogMessage(1, kPreset, "Streaming %d preset bytes\n", static_cast<int>(size));
    QueueRequest(request, kStoreTimeout, nullptr);
    SetStatusRequestText("store Preset");
    return true;
}

void CAutomationPresetManager::ForceReloadPresets()
{
    CMutexLocker lock(m_oLibraryMutex);
    m_bForceReload = true;
}

void CAutomationPresetManager::SetCreateNewFlag(bool set)
{
    CMutexLocker lock(m_oLibraryMutex);
    m_bCreateNewRequested = set;
}

void CAutomationPresetManager::SetImportFlag(bool set)
{
    CMutexLocker lock(m_oLibraryMutex);
    m_bImportRequested = set;
}

void CAutomationPresetManager::UpdatePresetLib(CStdStr<char> name, bool dirty)
{
    CMutexLocker lock(m_oLibraryMutex);
    m_bLibraryStateKnown = true;
    m_strLoadedLibraryName = name;
    m_bLibraryDirty = dirty;
}

CStdStr<char> CAutomationPresetManager::GetCurrentLoadedFiled()
{
    CMutexLocker lock(m_oLibraryMutex);
    return m_strLoadedLibraryName;
}

bool CAutomationPresetManager::GetIsDirty()
{
    CMutexLocker lock(m_oLibraryMutex);
    return m_bLibraryDirty;
}

char* CAutomationPresetManager::ConvertToCPPBuffer(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0) {
        std::free(buffer);
        return nullptr;
    }
    char* owned = new (std::nothrow) char[static_cast<size_t>(size)];
    if (owned != nullptr)
        std::memcpy(owned, buffer, static_cast<size_t>(size));
    std::free(buffer);
    return owned;
}

void CAutomationPresetManager::DoRequestProcessing(Messaging::CRequest* request, CPPCPresetLibrary* library)
{
    PL::CStorePresetRequest* store = dynamic_cast<PL::CStorePresetRequest*>(request);
    if (store == nullptr || library == nullptr)
        return;
    PortableTypes::CData value;
    if (CompressLibrary(*library, value))
        store->SetPreset(value);
}

// ------------------------------------------------------------------------------------------------
// Worker

void CAutomationPresetManager::Do()
{
    static time_t s_lastCheckpoint = 0;
    const time_t now = time(nullptr);
    if (now < s_lastCheckpoint || now - s_lastCheckpoint >= 60) {
        LogInformation("[CAutomationPresetManager::Do] still alive", 0);
        s_lastCheckpoint = now;
    }

    TQueueManager::Do();

    PortableTypes::CData* value = nullptr;
    {
        CMutexLocker lock(m_oReceivedMutex);
        if (!m_lstReceivedPresets.empty()) {
            value = m_lstReceivedPresets.front();
            m_lstReceivedPresets.pop_front();
            for (PortableTypes::CData* older : m_lstReceivedPresets)
                delete older;
            m_lstReceivedPresets.clear();
        }
    }
    if (value == nullptr)
        return;

    unsigned long milliseconds = 0;
    CGenericStopwatch<unsigned long> stopwatch(&milliseconds);
    bool parsed = false;
    {
        CMutexLocker lock(m_oLibraryMutex);
        SetStatusRequestText("Parsing preset library");
        // Parsed into a library of its own: a library preset that cannot be read leaves the
        // client's copy, and so the editor's library, as it was.
        CPPCPresetLibrary received;
        parsed = received.LoadLibraryFromXML("", reinterpret_cast<const char*>(value->GetData()), true,
                                             static_cast<int>(value->GetNumberOfBytes()), false);
        if (parsed) {
            m_oRetrievedLibrary = received;
            m_bLibraryParsed = true;
        }
    }
    if (!parsed) {
        SetProgressText(kCouldNotParse);
        PostErrorToMainScreen(g_lMainScreenNotifyShowError, kCouldNotParse);
        UnloadPresetFile();
    } else {
        SetProgressText("Done");
    }
    delete value;
    stopwatch.Delta();
    LogInformation("[CAutomationPresetManager::Do] parsed preset library in (%lu) milliseconds.", milliseconds);
}

// ------------------------------------------------------------------------------------------------
// Messaging event thread

Messaging::EClientMessagingError CAutomationPresetManager::ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType)
{
    SetGeneralCommsState(kCommsIdle);
    GetLogger()->LogMessage(1, kPreset, "CAutomationPresetManager timeout \n");
    HandleResponses();
    CMutexLocker lock(m_oLibraryMutex);
    m_bForceReload = false;
    m_bStorePending = false;
    m_bCreateNewRequested = false;
    m_bInitialConnectionPending = true;
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServerChangeEvent()
{
    GetLogger()->LogMessage(1, kPreset, "ServerChangeEvent DUMPING Library contents\n");
    ResetCachedState();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServerDisconnectEvent()
{
    GetLogger()->LogMessage(1, kPreset, "ServerDisconnectEvent DUMPING Library contents\n");
    ResetCachedState();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

void CAutomationPresetManager::ResetCachedState()
{
    {
        CMutexLocker lock(m_oLibraryMutex);
        m_bForceReload = false;
        m_bStorePending = false;
        m_bCreateNewRequested = false;
        m_oRetrievedLibrary.CreateLibrary("Lost Comms ...", " - ", false);
        m_bLibraryParsed = true;
        m_bInitialConnectionPending = true;
    }
    HandleResponses();
}

void CAutomationPresetManager::Answered(const char* className, const char* requestText, const char* progressText,
                                        bool setPercent)
{
    GetLogger()->LogMessage(1, kPreset, "%s\n", className);
    if (requestText != nullptr)
        SetStatusRequestText(requestText);
    SetProgressText(progressText);
    if (setPercent)
        SetProgressPercentDone(100.0f);
    HandleResponses();
}

void CAutomationPresetManager::Refused(const char* className, const char* requestText, const CStdStr<char>& progressText)
{
    GetLogger()->LogMessage(1, kPreset, "%s\n", className);
    SetStatusRequestText(requestText);
    SetProgressText(progressText);
    SetProgressPercentDone(100.0f);
    HandleResponses();
}

void CAutomationPresetManager::PostErrorToMainScreen(long type, const CStdStr<char>& text)
{
    // The worker and the messaging thread never touch windows: the main screen runs this on the
    // GUI thread.
    GetMainScreenHandOver().Post([type, text] {
        CWnd* main = AfxGetMainWindow();
        if (main == nullptr)
            return;
        if (type == g_lMainScreenNotifyShowError) {
            const tMainScreenErrorBoxRecord record{0, text};
            main->OnNotify(static_cast<unsigned>(type), reinterpret_cast<const long*>(&record), nullptr);
        } else {
            const tAutomationErrorRecord record{0, true, text};
            main->OnNotify(static_cast<unsigned>(type), reinterpret_cast<const long*>(&record), nullptr);
        }
    });
}

// Responses.

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CLoadPresetLibraryResponse const&)
{
    GetLogger()->LogMessage(1, kPreset, "Got Preset System library LOAD response \n");
    ForceReloadPresets();
    Answered("CLoadPresetLibraryResponse", "Load Preset Library", "Done");
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CSavePresetLibraryResponse const&)
{
    Answered("CSavePresetLibraryResponse", nullptr, "save preset o.k", false);
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CPresetLibraryStateResponse const& response)
{
    const CStdStr<char> name(response.GetPresetLibraryName());
    if (name == kNoLibraryLoaded)
        ForceReloadPresets();
    UpdatePresetLib(name, !response.GetSaved());
    GetLogger()->LogMessage(1, kPreset,
                            response.GetSaved() ? "Got Preset System library state Clean roResponse %s is  \n"
                                                : "Got Preset System library state Dirty roResponse %s is  \n",
                            name.c_str());
    Answered("CPresetLibraryStateResponse", "Update Preset Library", "Done");
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CRetrievePresetResponse const& response)
{
    const PortableTypes::CData value(response.GetPreset());
    GetLogger()->LogMessage(1, kPreset, "pre lock Got Preset data %d bytes\n", static_cast<int>(value.GetNumberOfBytes()));
    PortableTypes::CData* copy = new (std::nothrow) PortableTypes::CData(value);
    const char* progress = "Done";
    if (copy == nullptr) {
        progress = "Failed to process library";
    } else {
        CMutexLocker lock(m_oReceivedMutex);
        m_lstReceivedPresets.push_front(copy);
    }
    Answered("CRetrievePresetResponse", nullptr, progress);
    WakeWorker();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CStorePresetResponse const&)
{
    SetGeneralCommsState(kCommsIdle);
    Answered("CStorePresetResponse", "Store Preset Library", "Done");
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CImportPresetResponse const&)
{
    ForceReloadPresets();
    Answered("CImportPresetResponse", "Import All Preset", "Done");
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

// NAKs.

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CCreatePresetLibraryNAK const& nak)
{
    GetLogger()->LogMessage(1, kPreset, "Got Preset System library NAK %x\n", static_cast<unsigned>(nak.GetErrorCode()));
    const char* progress = "Failed";
    switch (nak.GetErrorCode()) {
    case kFileExists: progress = "This preset file already exists"; break;
    case kFileAlreadyLoaded: progress = "File is already loaded"; break;
    case kNoDefaultFile: progress = "No default preset file exists"; break;
    case kCouldNotOverwrite:
        progress = kCreateAborted;
        GetLogger()->LogMessage(1, kPreset, "%s\n", kCreateAborted);
        break;
    default: break;
    }
    Refused("CCreatePresetLibraryNAK", "Create Preset Failed", progress);
    PostErrorToMainScreen(g_lMainScreenNotifyAutomationError, kCreateAborted);
    SetCreateNewFlag(false);
    ForceReloadPresets();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CLoadPresetLibraryNAK const& nak)
{
    Refused("CLoadPresetLibraryNAK", "Load Preset", nak.GetErrorCode() == kFileAlreadyLoaded ? "File is already loaded" : "Failed");
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CRetrievePresetNAK const& nak)
{
    const char* progress = "Failed";
    if (nak.GetErrorCode() == kEmptyLibrary) {
        progress = "Empty Library";
        CMutexLocker lock(m_oLibraryMutex);
        GetLogger()->LogMessage(1, kPreset, "Empty Library\n");
        m_oRetrievedLibrary.CreateLibrary("empty", "none", false);
        m_bLibraryParsed = true;
    } else if (nak.GetErrorCode() == kNoFileLoaded) {
        progress = "No file loaded";
    }
    Refused("CRetrievePresetNAK", "Retrieve Preset", progress);
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

namespace
{
CStdStr<char> FailedCode(const Messaging::CNAK& nak)
{
    CStdStr<char> text;
    text.Format("Failed %x", static_cast<unsigned>(nak.GetErrorCode()));
    return text;
}
}  // namespace

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CStorePresetNAK const& nak)
{
    SetGeneralCommsState(kCommsIdle);
    Refused("CStorePresetNAK", "Store Preset", FailedCode(nak));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CImportPresetNAK const& nak)
{
    Refused("CImportPresetNAK", "Import Preset", FailedCode(nak));
    SetImportFlag(false);
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

// The answers that only write the status record and retire the outstanding request.
#define PRESET_CLIENT_DONE(Class, Request)                                                              \
    Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::Class const&)          \
    {                                                                                               \
        Answered(#Class, Request, "Done");                                                         \
        return Messaging::ECLIENT_ERR_NO_ERROR;                                                     \
    }
PRESET_CLIENT_DONE(CCreatePresetLibraryResponse, "Create Preset Library")
PRESET_CLIENT_DONE(CSavePresetLibraryAsResponse, "Save Preset Library")
PRESET_CLIENT_DONE(CUnloadPresetLibraryResponse, "Unload Preset Library")
PRESET_CLIENT_DONE(CListPresetTypesResponse, "Query Preset Library")
PRESET_CLIENT_DONE(CRenamePresetResponse, "Rename Preset")
PRESET_CLIENT_DONE(CDeletePresetResponse, "Delete Preset")
PRESET_CLIENT_DONE(CDeletePresetTypeResponse, "Delete Preset Type")
PRESET_CLIENT_DONE(CDeleteAllPresetTypesResponse, "Delete All Preset Types")
PRESET_CLIENT_DONE(CQueryPresetTypesResponse, "Query All Preset Types")
PRESET_CLIENT_DONE(CMergePresetTypeResponse, "Merge Preset Types")
PRESET_CLIENT_DONE(CMergeAllPresetTypesResponse, "Merge All Preset Types")
#undef PRESET_CLIENT_DONE

#define PRESET_CLIENT_FAILED(Class, Request)                                                            \
    Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::Class const&)          \
    {                                                                                               \
        Refused(#Class, Request, "Failed");                                                        \
        return Messaging::ECLIENT_ERR_NO_ERROR;                                                     \
    }
PRESET_CLIENT_FAILED(CSavePresetLibraryNAK, "Save Preset")
PRESET_CLIENT_FAILED(CSavePresetLibraryAsNAK, "Save Preset As")
PRESET_CLIENT_FAILED(CUnloadPresetLibraryNAK, "Unload Preset")
PRESET_CLIENT_FAILED(CPresetLibraryStateNAK, "Preset State")
PRESET_CLIENT_FAILED(CListPresetTypesNAK, "List Presets")
#undef PRESET_CLIENT_FAILED

// "Failed %x" with the error code.
#define PRESET_CLIENT_FAILED_CODE(Class, Request)                                                       \
    Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::Class const& nak)      \
    {                                                                                               \
        Refused(#Class, Request, FailedCode(nak));                                                  \
        return Messaging::ECLIENT_ERR_NO_ERROR;                                                     \
    }
PRESET_CLIENT_FAILED_CODE(CRenamePresetNAK, "Rename Preset")
PRESET_CLIENT_FAILED_CODE(CDeletePresetNAK, "Delete Preset")
PRESET_CLIENT_FAILED_CODE(CDeletePresetTypeNAK, "Delete Preset Type")
PRESET_CLIENT_FAILED_CODE(CDeleteAllPresetTypesNAK, "Delete All Preset Types")
PRESET_CLIENT_FAILED_CODE(CQueryPresetTypesNAK, "Query Preset Types")
PRESET_CLIENT_FAILED_CODE(CMergePresetTypeNAK, "Merge Preset")
PRESET_CLIENT_FAILED_CODE(CMergeAllPresetTypesNAK, "Merge All Presets")
#undef PRESET_CLIENT_FAILED_CODE

// Notifications.

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CPresetLibraryStateUpdateNotification const& update)
{
    const CStdStr<char> name(update.GetPresetLibraryName());
    GetLogger()->LogMessage(1, kPreset, "CPresetLibraryStateUpdateNotification\n");
    GetLogger()->LogMessage(1, kPreset, "Got Preset System library state  update \n");
    GetLogger()->LogMessage(1, kPreset,
                            update.GetSaved() ? "Got Preset System library state Clean update %s is  \n"
                                              : "Got Preset System library state Dirty update %s is  \n",
                            name.c_str());
    CMutexLocker lock(m_oLibraryMutex);
    if (m_bCreateNewRequested) {
        m_bStorePending = true;
        m_bCreateNewRequested = false;
        GetLogger()->LogMessage(1, kPreset, "Got Preset System library create, forcing store.");
        return Messaging::ECLIENT_ERR_NO_ERROR;
    }
    if (name == kNoLibraryLoaded)
        m_bForceReload = true;
    m_bLibraryStateKnown = true;
    m_strLoadedLibraryName = name;
    m_bLibraryDirty = !update.GetSaved();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationPresetManager::ServiceMessage(PL::CPresetTypeListUpdateNotification const& update)
{
    GetLogger()->LogMessage(1, kPreset, "CPresetTypeListUpdateNotification\n");
    GetLogger()->LogMessage(1, kPreset, "Got Preset System library list update \n");
    for (const PL::CPresetTypeDescription& type : update.GetPresetTypeList())
        if (type.m_oPresetTypeID.GetValue() == culLibraryPresetType) {
            ForceReloadPresets();
            break;
        }
    return Messaging::ECLIENT_ERR_NO_ERROR;
}
