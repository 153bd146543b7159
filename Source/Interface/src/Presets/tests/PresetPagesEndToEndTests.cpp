// The preset pages against the console simulator in another process, inside a private network
// namespace of the test's own: the store dialog captures an input's EQ settings from the console's
// parameter memory and stores the library on the preset library service; an editor started afresh
// reads the library back, and the browser applies the preset, which puts the captured values back
// on the console.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "AutomationPresetManager.h"
#include "BMAContainer.h"
#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "GridControl.h"
#include "MainScreenHandOver.h"
#include "MessagingTestSupport.h"
#include "PresetDialogs.h"
#include "PrivateNetworkGTest.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "UTF8StringTable.h"

namespace {

const char* const g_pszInsideMarker = "PRESET_PAGES_PRIVATE_NETNS";

// The editor's library, messaging client and preset library client, driven frame by frame.
struct SEditor {
    CPPCPresetLibrary library;
    std::unique_ptr<Messaging::CClientMessagingManager> manager;
    std::unique_ptr<CAutomationPresetManager> client;

    explicit SEditor(Logging::ILog& log)
    {
        manager.reset(new Messaging::CClientMessagingManager(new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", log), log));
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
        m_cbaConsoleData->UpdateZAR();
    }
    bool FramesUntil(const std::function<bool()>& condition, int milliseconds = 45000)
    {
        return MessagingTest::WaitFor(
            [&] {
                Frame();
                return condition();
            },
            milliseconds);
    }
};

float Rotary(int path, int parameter)
{
    float value = -1;
    m_cbaConsoleData->GetPPC(enPPCRotaryMessage, enVirtualMicInputs, path, parameter, value);
    return value;
}

class PresetPagesEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        dlgtest::PrepareDialogs();
        GetUTFTable()->CreateEnglishMap();
        ctltest::FakeImage(1423, 712, 530);
        ctltest::FakeImage(1424, 712, 300);
        const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
        ASSERT_NE(prefix, nullptr);
        ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, prefix, {"--port", "0", "--services", "--files", m_oFolder.Path() + "/files"}));
        MulticastStream::CMulticastStreamLog::Register(m_oLog);
        ASSERT_EQ(testsupport::ConnectToSimulator(*m_cbaConsoleData, m_oSimulator), 0);
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : m_oLog.Lines())
                std::printf("log %s\n", line.c_str());
        MulticastStream::CMulticastStreamLog::Deregister();
        m_cbaConsoleData->SetWriteLocally(true);
        m_oSimulator.Stop();
    }
    void Set(int path, int parameter, const char* value)
    {
        m_oSimulator.Ask("set enPPCRotaryMessage enVirtualMicInputs " + std::to_string(path) + " " + std::to_string(parameter) +
                         " " + value);
    }
    std::string Print(int path, int parameter)
    {
        return m_oSimulator.Ask("print enPPCRotaryMessage enVirtualMicInputs " + std::to_string(path) + " " +
                                std::to_string(parameter));
    }

    testsupport::CTemporaryFolder m_oFolder{"preset-pages-e2e"};
    testsupport::SimulatorProcess m_oSimulator;
    MessagingTest::CRecordingLog m_oLog{false};
    ctltest::RecordingWnd m_oScreen{nullptr, "screen", false};
};

}  // namespace

TEST_F(PresetPagesEndToEnd, StoredPresetReloadsAndAppliesTheCapturedValues)
{
    // The input EQ of an input: two rotaries of its own path.
    CPPCArrayHelper helper;
    CPPCArray templates;
    templates.AddTemplate(enVirtualMicInputs, 2, enPPCRotaryMessage, 0);
    templates.AddTemplate(enVirtualMicInputs, 5, enPPCRotaryMessage, 0);
    helper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, &templates);
    Set(5, 2, "0.25");
    Set(5, 5, "0.75");

    {
        SEditor editor(m_oLog);
        ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetLibraryName() == "empty" && Rotary(5, 5) == 0.75f; }));
        CPresetSaveDialog store(helper);
        dlgtest::CreateDialog(m_oScreen, store, CRect(0, 0, 712, 530), "", -1);
        store.m_pPresetManager = editor.client.get();
        ASSERT_TRUE(store.Raise(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, 5, editor.library));
        store.GetDynamicResource(15821)->SetWindowText("Lead vocal");
        store.OnNotifyParent(store.GetDynamicResource(105), 4, 0, 0, 0, 0);
        ASSERT_EQ(m_oScreen.notes.size(), 1u);
        ASSERT_EQ(m_oScreen.notes[0].code, 11u);
        editor.library = store.m_PresetLibrary;  // what the main screen does on code 11
        ASSERT_TRUE(editor.FramesUntil([&] {
            return editor.client->GetIsDirty() && editor.client->GetPendingCount() == 0 &&
                   editor.client->GetOutstandingCount() == 0;
        }));
    }
    // The console moves on.
    Set(5, 2, "0.5");
    Set(5, 5, "0.125");

    // An editor started afresh reads the stored library back.
    SEditor editor(m_oLog);
    ASSERT_TRUE(editor.FramesUntil([&] { return editor.library.GetSize() == 1 && Rotary(5, 5) == 0.125f; }));
    EXPECT_EQ(editor.library[0].GetPresetName(), "Lead vocal");
    EXPECT_EQ(editor.library[0].GetPresetContext(), "enVirtualMicInputs");

    CPresetLoadDialog browser;
    dlgtest::CreateDialog(m_oScreen, browser, CRect(0, 0, 712, 300), "", -1);
    ASSERT_TRUE(browser.Raise(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, 5, editor.library));
    browser.OnUpdateControlWithGlobalData();
    auto* grid = dynamic_cast<CGridControl*>(browser.GetDynamicResource(15820));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetCount(), 1);
    EXPECT_EQ(grid->GetColumnString(1, 0), "Lead vocal");
    grid->SetSel(0);
    browser.OnNotifyParent(browser.GetDynamicResource(105), 4, 0, 0, 0, 0);
    ASSERT_TRUE(m_cbaConsoleData->SendAll());
    ASSERT_TRUE(editor.FramesUntil([&] { return Rotary(5, 2) == 0.25f && Rotary(5, 5) == 0.75f; }, 10000));
    EXPECT_EQ(Print(5, 2), "VALUE 0.25");
    EXPECT_EQ(Print(5, 5), "VALUE 0.75");
}

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
