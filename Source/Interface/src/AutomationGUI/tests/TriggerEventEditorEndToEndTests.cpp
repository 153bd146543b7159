// The trigger event editor's MIDI test against the console simulator in another process: the test
// button of a loaded MIDI action reaches the simulated console's control manager as one MIDI
// transmission with the chosen box and bytes. The program runs itself again in a private network
// namespace whose only interface is its loopback.
#include <memory>
#include <string>

#include "AutomationControlManager.h"
#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "DialogTestSupport.h"
#include "MessagingTestSupport.h"
#include "PrivateNetworkGTest.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "TriggerEventEditDialog.h"

namespace
{
char const* const g_pszInsideMarker = "TRIGGER_EDITOR_PRIVATE_NETNS";
using D = CGPIOTriggerEventEditDialog;

TEST(TriggerEditorEndToEnd, TheMidiTestReachesTheConsolesControlManager)
{
    testsupport::ShmScope oShm{false};
    testsupport::SimulatorProcess oSimulator;
    testsupport::CTemporaryFolder oFolder("trigger-editor-e2e");
    ASSERT_TRUE(oSimulator.Start(CONSOLESIM_PATH, oShm.prefix, {"--port", "0", "--services", "--files", oFolder.Path() + "/files"}));
    MessagingTest::CRecordingLog oLog{false};
    MulticastStream::CMulticastStreamLog::Register(oLog);
    {
        Messaging::CClientMessagingManager oManager(new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", oLog), oLog);
        ASSERT_TRUE(MessagingTest::WaitFor([&] { return oManager.ConnectionEstablished(); }, 10000));
        std::unique_ptr<CAutomationControlManager> spoControl;
        {
            Messaging::CClientMessagingManager::CRegistrationHold oHold(oManager);
            spoControl.reset(new CAutomationControlManager(oManager, oLog));
        }

        dlgtest::PrepareDialogs();
        CWnd oScreen(CRect(0, 0, 1024, 768), nullptr);
        D oEditor;
        dlgtest::CreateDialog(oScreen, oEditor, CRect(100, 100, 400, 700));
        oEditor.m_poControlManager = spoControl.get();
        // A scene entry that sends Note On C3, velocity 100, on channel 1 of IO box 1.
        CGlobalEvent oEvent;
        oEvent.m_ulTriggerEventType = 3;
        oEvent.m_ulInternalEventType = 1;
        oEvent.m_ulTriggeredEventType = 1;
        oEvent.m_midiTriggeredEventParams.m_ulLineIOPort = 1;
        oEvent.m_midiTriggeredEventParams.m_ulMidiStatusByte = 0x90;
        unsigned char const aucBytes[2] = {0x3C, 0x64};
        oEvent.m_midiTriggeredEventParams.SetMidiData(reinterpret_cast<char const*>(aucBytes), 2);
        oEditor.m_nTriggerKind = 3;
        oEditor.SetEventToEdit(0, 4, 0, nullptr, oEvent);
        oEditor.OnNotifyParent(oEditor.GetDynamicResource(D::ID_TEST), enNotifyRelease, 0, 0, 0, 0);

        std::string const strExpected = "1 MIDI sent (last to box 1: 90 3C 64)";
        EXPECT_TRUE(MessagingTest::WaitFor([&] { return oSimulator.Ask("services").find(strExpected) != std::string::npos; }, 10000))
            << oSimulator.Ask("services");
        EXPECT_TRUE(MessagingTest::WaitFor([&] { return spoControl->GetOutstandingCount() == 0 && spoControl->GetPendingCount() == 0; }));
        spoControl.reset();
    }
    MulticastStream::CMulticastStreamLog::Deregister();
    oSimulator.Stop();
}
}  // namespace

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
