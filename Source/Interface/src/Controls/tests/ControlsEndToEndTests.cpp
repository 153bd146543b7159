// A knob, a fader and a switch button against the console simulator: in live mode each write
// only leaves as a PPC message, and the controls show the new value once the console has applied
// it and published it through the shared parameter memory.

#include "BMAContainer.h"
#include "Button.h"
#include "ControlsTestSupport.h"
#include "Fader.h"
#include "RotaryPot.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

using testsupport::WaitFor;

TEST(ControlsEndToEnd, ValuesComeBackOnlyThroughTheConsole)
{
    ctltest::Images();
    ctltest::FakeImage(7378, 40, 40);
    ctltest::FakeImage(20050, 16, 20);
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    ASSERT_NE(prefix, nullptr);
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix));

    // The editor's store: it sends to the simulator's port on loopback and reads the memory the
    // simulator publishes.
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetInterfaceSelected(true);
    char address[] = "127.0.0.1";
    store.StartComms(false, address);
    store.ResetRemoteAddresses();
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(sim.port()));
    ASSERT_EQ(store.UpdateZAR(), 0);
    store.SetWriteLocally(false);

    std::vector<std::string> log;
    ctltest::RecordingWnd page(&log, "page", false);
    CRotaryPot knob;
    knob.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 3, 2);
    knob.AddObjectMapRotary(&page, 0, 0, 0);
    CFader fader;
    fader.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 3, 1);
    fader.SetFaderBitmapIDs(20050, 20050, 20050, 20050);
    fader.SetRange(0, 70);
    fader.AddFaderMap(&page, 100, 0, 70);
    CButton button;
    button.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 3, 7);
    button.SetButtonProperties(CButton::enButtonToggle);
    button.SetIgnoreDataValue(false);
    CRect rect(200, 0, 240, 20);
    CStdStr<char> text("b");
    page.AddObjectMapRelative(&button, rect, text, 0);
    page.OnUpdateControlWithGlobalData();

    // Turn the knob 100 degrees, pull the fader to the top, press the button.
    page.OnLButtonDown(CPoint(20, 20));
    knob.OnMouseMove(CPoint(120, 20));
    knob.OnLButtonUp(CPoint(120, 20));
    fader.GetCap().OnLButtonDown(CPoint(105, 60));
    fader.OnMouseMove(CPoint(105, -100));
    fader.GetCap().OnLButtonUp(CPoint(105, -100));
    button.OnLButtonDown(CPoint(210, 10));

    // Nothing is stored before the console answers: the next frame shows the old values.
    page.OnUpdateControlWithGlobalData();
    EXPECT_EQ(knob.GetAngle(), 0);
    EXPECT_EQ(fader.GetCap().GetWindowRect().bottom, 70);

    ASSERT_TRUE(store.SendAll());
    EXPECT_TRUE(WaitFor([&] {
        store.UpdateZAR();
        page.OnUpdateControlWithGlobalData();
        return knob.GetAngle() == 100 && fader.GetCap().GetWindowRect().top == 0 &&
               button.GetButtonState() == CButton::enButtonDown;
    }));
    EXPECT_EQ(knob.GetAngle(), 100);
    EXPECT_EQ(fader.GetCap().GetWindowRect().top, 0);
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonDown);
    EXPECT_EQ(sim.Ask("print enPPCFaderMessage enVirtualMicInputs 3 1"), "VALUE 1");
    GetGlobalResourcePool()->SetCursorHidden(false);
    store.SetWriteLocally(true);
}
}  // namespace
