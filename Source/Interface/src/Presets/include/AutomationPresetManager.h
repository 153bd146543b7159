#pragma once
// The editor's client of the console's preset library service. The service holds one library file
// at a time; the editor keeps its whole preset library there as one preset, the library preset
// (type 42, named "Preset_Library"), whose value is the library's compressed form. The client
// forwards the preset pages' file operations, stores the editor's library as the library preset,
// retrieves it whenever the service reports a change, parses it on its own worker thread and hands
// it to the editor's library on the next frame, and mirrors the service's library state.
//
// Threads: the GUI thread (the per-frame calls and the page operations), the messaging event
// thread (answers, notifications, time-outs and server events) and the client's worker (sending,
// the fail-safe and parsing). Lock order: m_oLibraryMutex, then the queue lock, then the status
// record's own lock; m_oReceivedMutex before the status record's lock.
#include <list>

#include "CPresetLibrarySystemInterfaceProxy.h"
#include "CSafeStatusBarInfoInterface.h"
#include "GenericAutomationQueueManager.h"
#include "Mutex.h"
#include "PPCPreset.h"
#include "CData.h"
#include "CDataPointer.h"
#include "StdStr.h"

class CAutomationPresetManager
    : public CGenericAutomationQueueManager<PresetLibrarySystemInterface::CPresetLibrarySystemInterfaceProxy, CPPCPresetLibrary>,
      public CSafeStatusBarInfoInterface
{
    typedef CGenericAutomationQueueManager<PresetLibrarySystemInterface::CPresetLibrarySystemInterfaceProxy, CPPCPresetLibrary>
        TQueueManager;

public:
    // The library preset.
    static constexpr unsigned long culLibraryPresetType = 42;
    static const char* const cpszLibraryPresetName;
    // The largest compressed library, header included, that is stored.
    static constexpr int cnMaxStoredBytes = 0x80000;

    // The library given is the editor's own; the client never reads it through this reference. The
    // worker starts at the end of construction; the owner builds the client under a registration
    // hold of the messaging manager.
    CAutomationPresetManager(CPPCPresetLibrary& library, Messaging::CClientMessagingManager& manager, Logging::ILog& log);
    ~CAutomationPresetManager() override;

    // Per frame on the GUI thread, in this order.
    void HandleInitialConnection();
    void UpdatePresetLib(CPPCPresetLibrary& editorLibrary);
    void CheckForceReloadPresets();

    // The preset and file manager pages' operations (GUI thread). A library file name typed or
    // chosen by the user is sent only when it is one plain file name; false when it is not.
    bool CreateNewPresetFile(const CStdStr<char>& name, bool overwrite);
    bool ImportPresetFile(const CStdStr<char>& fileName);
    bool LoadPresetFile(const CStdStr<char>& name);
    bool SaveLoadedPresetFileAs(const CStdStr<char>& name, bool overwrite);
    void SaveLoadedPresetFile();
    void UnloadPresetFile();
    void StateRequest(bool forceReload);
    // Stores the library as the library preset: true when queued, false when its compressed form is
    // larger than cnMaxStoredBytes (or could not be made). The two flags have no effect.
    bool StorePreset(CPPCPresetLibrary& library, bool, bool);

    // Stops the worker and withdraws the client from the messaging layer (the destructor does it at
    // the latest); afterwards nothing of the client runs but what its owner calls.
    using TQueueManager::StopService;

    void ForceReloadPresets();
    void SetCreateNewFlag(bool set);
    void SetImportFlag(bool set);
    void UpdatePresetLib(CStdStr<char> name, bool dirty);
    CStdStr<char> GetCurrentLoadedFiled();
    bool GetIsDirty();
    // Moves a buffer from the compressor's allocator into an array a byte block can own; null for
    // a null buffer or a size of 0 or less.
    static char* ConvertToCPPBuffer(char* buffer, int size);

    // Messaging event thread.
    Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType type) override;
    Messaging::EClientMessagingError ServerChangeEvent() override;
    Messaging::EClientMessagingError ServerDisconnectEvent() override;

#define PRESET_CLIENT_ANSWERS(X)                                                                          \
    X(CreatePresetLibrary) X(LoadPresetLibrary) X(SavePresetLibrary) X(SavePresetLibraryAs)                \
        X(UnloadPresetLibrary) X(PresetLibraryState) X(ListPresetTypes) X(RetrievePreset) X(StorePreset)   \
            X(RenamePreset) X(DeletePreset) X(DeletePresetType) X(DeleteAllPresetTypes) X(QueryPresetTypes) \
                X(ImportPreset) X(MergePresetType) X(MergeAllPresetTypes)
#define PRESET_CLIENT_DECLARE(Name)                                                                        \
    Messaging::EClientMessagingError ServiceMessage(PresetLibrarySystemInterface::C##Name##Response const&) override; \
    Messaging::EClientMessagingError ServiceMessage(PresetLibrarySystemInterface::C##Name##NAK const&) override;
    PRESET_CLIENT_ANSWERS(PRESET_CLIENT_DECLARE)
#undef PRESET_CLIENT_DECLARE
    Messaging::EClientMessagingError ServiceMessage(PresetLibrarySystemInterface::CPresetLibraryStateUpdateNotification const&) override;
    Messaging::EClientMessagingError ServiceMessage(PresetLibrarySystemInterface::CPresetTypeListUpdateNotification const&) override;
    using TQueueManager::ServiceMessage;

    void DoRequestProcessing(Messaging::CRequest* request, CPPCPresetLibrary* library) override;
    void ResetCachedState() override;
    // Worker pass: the queue, then the newest received library preset is parsed.
    void Do() override;

private:
    // Answers: the status record's texts and the retirement of the outstanding request.
    void Answered(const char* className, const char* requestText, const char* progressText, bool setPercent = true);
    void Refused(const char* className, const char* requestText, const CStdStr<char>& progressText);
    // Posts an error text for the main screen to show on the GUI thread (notices 1 and 30).
    static void PostErrorToMainScreen(long type, const CStdStr<char>& text);
    bool CompressLibrary(CPPCPresetLibrary& library, PortableTypes::CData& value);

    bool m_bLibraryParsed;
    bool m_bImportRequested;
    CPPCPresetLibrary m_oRetrievedLibrary;
    CMutex m_oLibraryMutex;
    bool m_bInitialConnectionPending;
    bool m_bLibraryStateKnown;
    CStdStr<char> m_strLoadedLibraryName;
    bool m_bLibraryDirty;
    bool m_bForceReload;
    bool m_bStorePending;
    bool m_bCreateNewRequested;
    std::list<PortableTypes::CData*> m_lstReceivedPresets;
    CMutex m_oReceivedMutex;
};
