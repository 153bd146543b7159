// The preset library client's own logic, with its worker stopped so that the test drives every
// step: the status texts of every answer, the size limit at its edge, and the flows that hand a
// retrieved library to the editor's library (reload after the first state, create, import, empty
// and damaged library presets, lost server).
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AutomationPresetManager.h"
#include "CClientMessagingManager.h"
#include "DeferredLogCapture.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "MessagingTestSupport.h"
#include "NotifyProbeWindow.h"
#include "PresetTestSupport.h"
#include "ShmPrefixCleanup.h"
#include "UTF8StringTable.h"

namespace PL = PresetLibrarySystemInterface;

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

// Message ids of the preset library requests.
constexpr unsigned char kCreate = 17, kLoad = 18, kUnload = 21, kState = 22, kRetrieve = 24, kStore = 25, kImport = 31;

PortableTypes::CData Value(const std::string& bytes)
{
    unsigned char* copy = new unsigned char[bytes.size() == 0 ? 1 : bytes.size()];
    std::memcpy(copy, bytes.data(), bytes.size());
    PortableTypes::CDataPointer pointer(copy, bytes.size(), true);
    return PortableTypes::CData(pointer);
}

CPPCPresetLibrary NamedLibrary(const char* name, std::vector<const char*> presets)
{
    CPPCPresetLibrary library;
    library.CreateLibrary(name, "owner", false);
    for (const char* presetName : presets) {
        CPPCPreset preset;
        preset.SetPresetDescriptions("Gate", "enVirtualMicInputs", "", presetName, "", "", "");
        library.AddPreset(preset);
    }
    return library;
}

class PresetLibraryClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        GetUTFTable()->CreateEnglishMap();
        m_oMain.m_fDecode = [](unsigned type, long const* data) -> std::string {
            if (type == g_lMainScreenNotifyAutomationError)
                return reinterpret_cast<const tAutomationErrorRecord*>(data)->strText;
            if (type == g_lMainScreenNotifyShowError)
                return reinterpret_cast<const tMainScreenErrorBoxRecord*>(data)->strText;
            return "";
        };
        AfxSetMainWindow(&m_oMain);
        m_poSocket = new MessagingTest::CScriptedSocket(m_oLog);
        m_spManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
        m_spClient.reset(new CAutomationPresetManager(m_oEditorLibrary, *m_spManager, m_oLog));
        // Stopped at once: worker passes the test runs (Do) then send nothing, and the queue keeps
        // what the client asked for.
        m_spClient->StopService();
        m_oEditorLibrary = NamedLibrary("Editor", {"Kick", "Snare"});
    }
    void TearDown() override
    {
        m_spClient.reset();
        m_spManager.reset();
        AfxSetMainWindow(nullptr);
    }

    // One GUI frame: first what other threads handed to it, then the client's calls.
    void Frame()
    {
        GetMainScreenHandOver().Drain();
        m_spClient->HandleInitialConnection();
        m_spClient->UpdatePresetLib(m_oEditorLibrary);
        m_spClient->CheckForceReloadPresets();
    }
    std::vector<unsigned char> Queued() { return m_spClient->GetPendingMessageIDs(); }
    void Retrieved(const std::string& bytes)
    {
        m_spClient->ServiceMessage(PL::CRetrievePresetResponse(42, "Preset_Library", Value(bytes)));
    }

    MessagingTest::CRecordingLog m_oLog;
    MessagingTest::CScriptedSocket* m_poSocket = nullptr;
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CAutomationPresetManager> m_spClient;
    CPPCPresetLibrary m_oEditorLibrary;
    testsupport::CNotifyProbeWindow m_oMain;
};

}  // namespace

TEST_F(PresetLibraryClientTest, AnswersWriteTheStatusRecord)
{
    struct Case {
        std::function<void(CAutomationPresetManager&)> answer;
        const char* request;   // null: left as it was
        const char* progress;
        bool percent;
    };
    const Case cases[] = {
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CCreatePresetLibraryResponse()); }, "Create Preset Library", "Done", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CSavePresetLibraryResponse()); }, nullptr, "save preset o.k", false},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CSavePresetLibraryAsResponse()); }, "Save Preset Library", "Done", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CUnloadPresetLibraryResponse()); }, "Unload Preset Library", "Done", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CStorePresetResponse()); }, "Store Preset Library", "Done", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CImportPresetResponse()); }, "Import All Preset", "Done", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CMergeAllPresetTypesResponse()); }, "Merge All Preset Types", "Done", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CCreatePresetLibraryNAK(0x05020021)); }, "Create Preset Failed", "This preset file already exists", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CCreatePresetLibraryNAK(0x05050022)); }, "Create Preset Failed", "Couldn't overwrite existing preset - new aborted", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CCreatePresetLibraryNAK(0x05020005)); }, "Create Preset Failed", "No default preset file exists", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CCreatePresetLibraryNAK(1)); }, "Create Preset Failed", "Failed", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CLoadPresetLibraryNAK(0x05020004)); }, "Load Preset", "File is already loaded", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CSavePresetLibraryAsNAK(1)); }, "Save Preset As", "Failed", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CRetrievePresetNAK(0x05020008)); }, "Retrieve Preset", "No file loaded", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CStorePresetNAK(0x05050022)); }, "Store Preset", "Failed 5050022", true},
        {[](CAutomationPresetManager& c) { c.ServiceMessage(PL::CImportPresetNAK(0x0502ABCD)); }, "Import Preset", "Failed 502abcd", true},
    };
    for (const Case& c : cases) {
        m_spClient->SetStatusRequestText("before");
        m_spClient->SetProgressPercentDone(12.0f);
        c.answer(*m_spClient);
        const CStatusInfo status = m_spClient->GetStatusInfo();
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(status.m_strStatusRequestText, c.request != nullptr ? c.request : "before");
        EXPECT_EQ(status.m_strProgressText, c.progress);
        EXPECT_EQ(status.m_fProgressPercentDone, c.percent ? 100.0f : 12.0f);
    }
    // Every create NAK also posts the same error text, shown on the GUI thread.
    GetMainScreenHandOver().Drain();
    EXPECT_EQ(m_oMain.Count(g_lMainScreenNotifyAutomationError), 4u);
    for (const auto& entry : m_oMain.Received())
        EXPECT_EQ(entry.second, "Couldn't overwrite existing preset - new aborted");
    // A store under way shows comms state 6 until its answer.
    m_spClient->StorePreset(m_oEditorLibrary, true, true);
    EXPECT_EQ(m_spClient->GetStatusInfo().m_iGeneralCommsState, 6);
    EXPECT_EQ(m_spClient->GetStatusInfo().m_strStatusRequestText, "store Preset");
    m_spClient->ServiceMessage(PL::CStorePresetNAK(1));
    EXPECT_EQ(m_spClient->GetStatusInfo().m_iGeneralCommsState, 0);
}

TEST_F(PresetLibraryClientTest, StoredFormIsLimitedAt524288Bytes)
{
    CPPCPresetLibrary atLimit = presettest::LibraryOfCompressedSize(0x80000);
    ASSERT_EQ(presettest::Compressed(atLimit).size(), 0x80000u);
    EXPECT_TRUE(m_spClient->StorePreset(atLimit, true, true));
    EXPECT_EQ(Queued(), std::vector<unsigned char>{kStore});

    CPPCPresetLibrary overLimit = presettest::LibraryOfCompressedSize(0x80001);
    ASSERT_EQ(presettest::Compressed(overLimit).size(), 0x80001u);
    EXPECT_FALSE(m_spClient->StorePreset(overLimit, true, true));
    EXPECT_EQ(m_spClient->GetStatusInfo().m_strStatusRequestText, "Preset too large");
    EXPECT_EQ(m_spClient->GetStatusInfo().m_iGeneralCommsState, 0);
    EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(PresetLibraryClientTest, ReloadWaitsForTheFirstStateAndAppliesTheNewestLibrary)
{
    // The first frame with a ready proxy asks for the state and a forced reload, which waits.
    Frame();
    EXPECT_EQ(Queued(), std::vector<unsigned char>{kState});
    Frame();
    EXPECT_EQ(Queued().size(), 1u);
    m_spClient->ServiceMessage(PL::CPresetLibraryStateResponse("Tour.prs", false));
    EXPECT_EQ(m_spClient->GetCurrentLoadedFiled(), "Tour.prs");
    EXPECT_TRUE(m_spClient->GetIsDirty());
    Frame();
    EXPECT_EQ(Queued(), (std::vector<unsigned char>{kState, kRetrieve}));

    // Two values arrive before the worker runs: only the newer one is applied.
    CPPCPresetLibrary older = NamedLibrary("Older", {"A"});
    CPPCPresetLibrary newer = NamedLibrary("Newer", {"B", "C"});
    Retrieved(presettest::Compressed(older));
    Retrieved(presettest::Compressed(newer));
    m_spClient->Do();
    EXPECT_EQ(m_spClient->GetStatusInfo().m_strProgressText, "Done");
    EXPECT_EQ(m_oEditorLibrary.GetLibraryName(), "Editor");
    Frame();
    EXPECT_EQ(presettest::Document(m_oEditorLibrary), presettest::Document(newer));
    EXPECT_EQ(m_oMain.Count(g_lMainScreenNotifyPresetsChanged), 1u);
    m_spClient->Do();
    Frame();
    EXPECT_EQ(m_oMain.Count(g_lMainScreenNotifyPresetsChanged), 1u);

    // No library loaded: a reload follows, and its "no file loaded" NAK leaves the library alone.
    m_spClient->ServiceMessage(PL::CPresetLibraryStateUpdateNotification("<<none>>", true));
    Frame();
    EXPECT_EQ(Queued().back(), kRetrieve);
    m_spClient->ServiceMessage(PL::CRetrievePresetNAK(0x05020008));
    Frame();
    EXPECT_EQ(presettest::Document(m_oEditorLibrary), presettest::Document(newer));

    // The service has no library preset: the editor's library becomes the empty library.
    m_spClient->ServiceMessage(PL::CRetrievePresetNAK(0x0505000F));
    EXPECT_EQ(m_spClient->GetStatusInfo().m_strProgressText, "Empty Library");
    Frame();
    EXPECT_EQ(m_oEditorLibrary.GetLibraryName(), "empty");
    EXPECT_EQ(m_oEditorLibrary.GetLibraryOwner(), "none");
    EXPECT_EQ(m_oEditorLibrary.GetSize(), 0);
}

TEST_F(PresetLibraryClientTest, CreateStoresOnceAndImportTooLargeIsUndone)
{
    Frame();  // the first state request
    m_spClient->ServiceMessage(PL::CPresetLibraryStateResponse("Tour.prs", true));
    Frame();  // its forced reload
    EXPECT_TRUE(m_spClient->CreateNewPresetFile("New.prs", false));
    EXPECT_EQ(Queued().back(), kCreate);
    EXPECT_EQ(m_spClient->GetStatusInfo().m_strStatusRequestText, "Requesting Preset Operation");
    // The state notification after a create stores the editor's library instead of updating.
    m_spClient->ServiceMessage(PL::CPresetLibraryStateUpdateNotification("New.prs", false));
    EXPECT_EQ(m_spClient->GetCurrentLoadedFiled(), "Tour.prs");
    EXPECT_FALSE(m_spClient->GetIsDirty());
    Frame();
    EXPECT_EQ(Queued().back(), kStore);
    const size_t queued = Queued().size();
    Frame();
    EXPECT_EQ(Queued().size(), queued);

    // An import whose merged library would be too large leaves the editor's library as it was.
    const std::string before = presettest::Document(m_oEditorLibrary);
    EXPECT_TRUE(m_spClient->ImportPresetFile("Other.prs"));
    EXPECT_EQ(Queued().back(), kImport);
    const size_t withImport = Queued().size();
    CPPCPresetLibrary big = presettest::LibraryOfCompressedSize(0x80000);
    Retrieved(presettest::Compressed(big));
    m_spClient->Do();
    Frame();
    EXPECT_EQ(presettest::Document(m_oEditorLibrary), before);
    EXPECT_EQ(m_spClient->GetStatusInfo().m_strProgressText, "Preset Library Too Large to Import");
    EXPECT_EQ(Queued().size(), withImport);

    // A small import is merged and stored back.
    CPPCPresetLibrary extra = NamedLibrary("Other", {"Tom"});
    EXPECT_TRUE(m_spClient->ImportPresetFile("Other.prs"));
    Retrieved(presettest::Compressed(extra));
    m_spClient->Do();
    Frame();
    ASSERT_EQ(m_oEditorLibrary.GetSize(), 3);
    EXPECT_EQ(m_oEditorLibrary[2].GetPresetName(), "Tom");
    EXPECT_EQ(m_oEditorLibrary.GetLibraryName(), "Editor");
    EXPECT_EQ(Queued().back(), kStore);
}

TEST_F(PresetLibraryClientTest, UnsafeNamesNeverReachARequest)
{
    testsupport::CDeferredLogCapture log;
    for (const char* name : {"", "../Tour.prs", "a/b.prs", "a\\b.prs", "..", "Tour\n.prs", "Tour\x7f.prs"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_spClient->CreateNewPresetFile(name, true));
        EXPECT_FALSE(m_spClient->LoadPresetFile(name));
        EXPECT_FALSE(m_spClient->SaveLoadedPresetFileAs(name, true));
        EXPECT_FALSE(m_spClient->ImportPresetFile(name));
    }
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(log.Count("refused name"), 28u);
    EXPECT_TRUE(m_spClient->LoadPresetFile("My Tour (2).prs"));
    EXPECT_EQ(Queued(), std::vector<unsigned char>{kLoad});
}

TEST_F(PresetLibraryClientTest, DamagedLibraryPresetIsRefusedAndLostServerEmptiesTheLibrary)
{
    Frame();  // the first state request
    const std::string before = presettest::Document(m_oEditorLibrary);
    CPPCPresetLibrary good = NamedLibrary("Good", {"X"});
    std::string damaged = presettest::Compressed(good);
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5A);
    for (const std::string& value : {std::string(), std::string(24, '\0'), damaged}) {
        m_oMain.Clear();
        Retrieved(value);
        m_spClient->Do();
        Frame();
        EXPECT_EQ(presettest::Document(m_oEditorLibrary), before);
        EXPECT_EQ(m_spClient->GetStatusInfo().m_strProgressText, "Could not parse preset library settings");
        ASSERT_EQ(m_oMain.Count(g_lMainScreenNotifyShowError), 1u);
        EXPECT_EQ(m_oMain.Received()[0].second, "Could not parse preset library settings");
        EXPECT_EQ(Queued().back(), kUnload);
    }

    // A lost server: the editor's library becomes the empty "Lost Comms ..." library and a state
    // request follows on the next ready frame.
    m_spClient->ServerDisconnectEvent();
    Frame();
    EXPECT_EQ(m_oEditorLibrary.GetLibraryName(), "Lost Comms ...");
    EXPECT_EQ(m_oEditorLibrary.GetLibraryOwner(), " - ");
    EXPECT_EQ(m_oEditorLibrary.GetSize(), 0);
    EXPECT_EQ(Queued().back(), kState);
    EXPECT_GE(m_oMain.Count(g_lMainScreenNotifyPresetsChanged), 1u);
}
