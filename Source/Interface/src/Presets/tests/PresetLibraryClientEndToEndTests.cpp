// The preset library client against the console simulator in another process, inside a private
// network namespace of its own: the editor's library stored as the library preset comes back
// unchanged to an editor started afresh, also at the largest size that is stored; a damaged library
// preset is refused with the user told why and the editor's library untouched; a library saved
// under a new name loads again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AutomationPresetManager.h"
#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "CRecordingPresetLibrarySystemInterfaceProxy.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "MessagingTestSupport.h"
#include "NotifyProbeWindow.h"
#include "PresetTestSupport.h"
#include "PrivateNetworkGTest.h"
#include "ShmPrefixCleanup.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "UTF8StringTable.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
const char* const g_pszInsideMarker = "PRESET_CLIENT_PRIVATE_NETNS";

using presettest::Document;
using presettest::ReadBack;

// A library with a few presets of real records.
CPPCPresetLibrary TourLibrary()
{
    CPPCPresetLibrary library;
    library.CreateLibrary("Tour", "FOH", false);
    const char* const names[] = {"Kick", "Snare", "Vocal"};
    for (int i = 0; i < 3; ++i) {
        CPPCPreset preset;
        preset.SetPresetDescriptions("Input EQ", "enVirtualMicInputs", "", names[i], "notes", "Ann", "");
        preset.SetDateAndTime("03", "02", "11", "04", "05", "06");
        tPPCPacket gain(enPPCRotaryMessage, enVirtualMicInputs, i, 2);
        gain.SetFloat(0.25f * static_cast<float>(i + 1));
        tPPCPacket mute(enPPCSwitchMessage, enVirtualMicInputs, i, 0);
        mute.SetInt(i % 2);
        CPPCArray records;
        records.AddPacket(gain);
        records.AddPacket(mute);
        preset.InitialiseWithTemplateArray(records, -1, false);
        library.AddPreset(preset);
    }
    return library;
}

// The editor: its preset library, its messaging client and the preset library client, driven
// frame by frame as the main screen drives them.
struct SEditor {
    CPPCPresetLibrary library;
    std::unique_ptr<Messaging::CClientMessagingManager> manager;
    std::unique_ptr<CAutomationPresetManager> client;

    SEditor(Logging::ILog& log)
    {
        manager.reset(new Messaging::CClientMessagingManager(new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", log), log));
        MakeClient(log);
    }
    // Built under a registration hold, so that no message reaches the client while it is built.
    void MakeClient(Logging::ILog& log)
    {
        Messaging::CClientMessagingManager::CRegistrationHold hold(*manager);
        client.reset(new CAutomationPresetManager(library, *manager, log));
    }
    ~SEditor()
    {
        client.reset();
        manager.reset();
    }
    void Frame()
    {
        GetMainScreenHandOver().Drain();
        client->HandleInitialConnection();
        client->UpdatePresetLib(library);
        client->CheckForceReloadPresets();
    }
    // The store has been answered: the service's library changed (it is no longer saved) and no
    // request waits or is under way. (The status texts are no sign: the reload that follows a
    // store writes its own.)
    bool Stored() { return client->GetIsDirty() && client->GetPendingCount() == 0 && client->GetOutstandingCount() == 0; }
    // Frames every 20 ms until the condition holds; by default long enough to outlast one lost
    // answer (the messaging layer's 20-second response alarm).
    bool FramesUntil(const std::function<bool()>& condition, int milliseconds = 45000)
    {
        return MessagingTest::WaitFor(
            [&] {
                Frame();
                return condition();
            },
            milliseconds);
    }
    // Frames every 20 ms for the given time, for what must not come.
    void FramesFor(int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

class PresetEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        GetUTFTable()->CreateEnglishMap();
        m_oMain.m_fDecode = [](unsigned type, long const* data) -> std::string {
            return type == g_lMainScreenNotifyShowError ? std::string(reinterpret_cast<const tMainScreenErrorBoxRecord*>(data)->strText)
                                                        : std::string();
        };
        AfxSetMainWindow(&m_oMain);
        m_strFolder = m_oFolder.Path();
        ASSERT_FALSE(m_strFolder.empty());
        ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, m_oShm.prefix, {"--port", "0", "--services", "--files", m_strFolder + "/files"}));
        MulticastStream::CMulticastStreamLog::Register(m_oLog);
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : m_oLog.Lines())
                std::printf("log %s\n", line.c_str());
        MulticastStream::CMulticastStreamLog::Deregister();
        AfxSetMainWindow(nullptr);
        m_oSimulator.Stop();
    }

    testsupport::CTemporaryFolder m_oFolder{"preset-e2e"};
    testsupport::ShmScope m_oShm{false};
    testsupport::SimulatorProcess m_oSimulator;
    std::string m_strFolder;
    MessagingTest::CRecordingLog m_oLog{false};
    testsupport::CNotifyProbeWindow m_oMain;
};

}  // namespace

TEST_F(PresetEndToEnd, StoredLibraryComesBackToARestartedEditor)
{
    const CPPCPresetLibrary tour = TourLibrary();
    CPPCPresetLibrary expected = tour;
    const std::string expectedDocument = ReadBack(expected);
    {
        SEditor editor(m_oLog);
        // The service's library has no library preset yet: the editor's library becomes empty.
        ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetLibraryName() == "empty"; }));
        EXPECT_EQ(editor.client->GetCurrentLoadedFiled(), "Default.prs");
        editor.library = tour;
        ASSERT_TRUE(editor.client->StorePreset(editor.library, true, true));
        ASSERT_TRUE(editor.FramesUntil([&] { return editor.Stored(); }));
    }
    // The editor starts again with a library of its own: the stored one replaces it.
    SEditor editor(m_oLog);
    editor.library.CreateLibrary("Local", "me", false);
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetLibraryName() == "Tour"; }));
    EXPECT_EQ(Document(editor.library), expectedDocument);

    // The largest library that is stored travels both ways unchanged; one byte more is refused.
    CPPCPresetLibrary big = presettest::LibraryOfCompressedSize(CAutomationPresetManager::cnMaxStoredBytes);
    ASSERT_EQ(presettest::Compressed(big).size(), static_cast<size_t>(CAutomationPresetManager::cnMaxStoredBytes));
    const std::string bigDocument = ReadBack(big);
    CPPCPresetLibrary tooBig = presettest::LibraryOfCompressedSize(CAutomationPresetManager::cnMaxStoredBytes + 1);
    ASSERT_EQ(presettest::Compressed(tooBig).size(), static_cast<size_t>(CAutomationPresetManager::cnMaxStoredBytes + 1));
    EXPECT_FALSE(editor.client->StorePreset(tooBig, true, true));
    EXPECT_EQ(editor.client->GetStatusInfo().m_strStatusRequestText, "Preset too large");
    ASSERT_TRUE(editor.client->StorePreset(big, true, true));
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetLibraryName() == "Big"; }, 60000));
    EXPECT_EQ(Document(editor.library), bigDocument);
}

TEST_F(PresetEndToEnd, DamagedLibraryPresetIsRefusedAndASavedLibraryLoadsAgain)
{
    SEditor editor(m_oLog);
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetLibraryName() == "empty"; }));
    editor.library = TourLibrary();
    const std::string before = ReadBack(editor.library);
    ASSERT_TRUE(editor.client->StorePreset(editor.library, true, true));
    // Stored, and read back as the service's library changed.
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.Stored() && Document(editor.library) == before; }));
    // Saved under a new name: the library file is written in the simulator's own folder.
    ASSERT_TRUE(editor.client->SaveLoadedPresetFileAs("Tour.prs", false));
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.client->GetCurrentLoadedFiled() == "Tour.prs" && !editor.client->GetIsDirty(); }));
    struct stat status;
    EXPECT_EQ(0, ::stat((m_strFolder + "/files/Presets/Tour.prs").c_str(), &status));
    // A name that would leave the folder is never sent.
    EXPECT_FALSE(editor.client->SaveLoadedPresetFileAs("../Tour.prs", true));

    // With the client gone, the library preset is overwritten with bytes that are no library; then
    // the client starts again.
    editor.client.reset();
    {
        PresetLibrarySystemInterface::CRecordingPresetLibrarySystemInterfaceProxy other(*editor.manager, m_oLog);
        unsigned char* garbage = new unsigned char[40];
        std::memset(garbage, 0x5A, 40);
        PortableTypes::CDataPointer pointer(garbage, 40, true);
        PresetLibrarySystemInterface::CStorePresetRequest store(42, "Preset_Library", PortableTypes::CData(pointer), false, true);
        ASSERT_TRUE(MessagingTest::WaitFor([&] { return other.Send(store, 5) == Messaging::ECLIENT_ERR_NO_ERROR; }));
        ASSERT_TRUE(MessagingTest::WaitFor([&] {
            const std::vector<std::string> received = other.Received();
            return std::find(received.begin(), received.end(), "CStorePresetResponse") != received.end();
        }));
    }
    editor.MakeClient(m_oLog);
    // The editor is told why, keeps its library, and the service's library is unloaded.
    ASSERT_TRUE(editor.FramesUntil([&] { return m_oMain.Count(g_lMainScreenNotifyShowError) > 0; }));
    EXPECT_EQ(m_oMain.Received().back().second, "Could not parse preset library settings");
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.client->GetCurrentLoadedFiled() == "<<none>>"; }));
    EXPECT_EQ(Document(editor.library), before);
    // Told once: neither the unload nor the frames after it bring a second error box.
    editor.FramesFor(1000);
    EXPECT_EQ(m_oMain.Count(g_lMainScreenNotifyShowError), 1u);

    // The saved library loads again, with the presets it was saved with.
    ASSERT_TRUE(editor.client->LoadPresetFile("Tour.prs"));
    editor.library.CreateLibrary("Scratch", "me", false);
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetLibraryName() == "Tour"; }));
    EXPECT_EQ(Document(editor.library), before);
}

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
