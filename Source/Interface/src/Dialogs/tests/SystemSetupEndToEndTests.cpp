// The system setup dialog against the console simulator: a stage box chosen for a stage port, then
// "None-Unknown" for the same port, change the simulator's device table and its routes.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "ListBox.h"
#include "SharedMemoryComms.h"
#include "SystemSetupDlg.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

namespace {

void IgnoreUsr2(int) {}

TEST(SystemSetupEndToEnd, ChoosingAStageBoxThenNoneChangesTheConsolesTable)
{
    struct sigaction ignore, old;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = IgnoreUsr2;
    sigaction(SIGUSR2, &ignore, &old);
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    ASSERT_TRUE(prefix != nullptr && *prefix != '\0');
    dlgtest::PrepareDialogs();
    GetInternalRoutingTable()->InitialiseRoutingList();

    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix));
    CBMAContainer* global = m_cbaConsoleData;
    {
        CBMAContainer store;
        ASSERT_EQ(testsupport::ConnectToSimulator(store, sim), 0);
        m_cbaConsoleData = &store;

        // A console with nothing attached; input 1 is fed by socket 1 of an SB81 B port with id 0
        // (path type 35, channel 0, parameter 24), input 2 by a console path.
        for (int e = 0; e < 28; ++e)
            ASSERT_EQ(sim.Ask("set 3 25 " + std::to_string(e) + " 1 -1"), "OK");
        const int sb81Socket = uGeneralRoutingStruct::Destination(35, 0, 24).m_nValue;
        const int otherSource = uGeneralRoutingStruct::Destination(2, 3, 0).m_nValue;
        ASSERT_EQ(sim.Ask("set 3 1 0 16 " + std::to_string(sb81Socket)), "OK");
        ASSERT_EQ(sim.Ask("set 3 1 1 16 " + std::to_string(otherSource)), "OK");
        ASSERT_TRUE(testsupport::WaitFor([&] {
            store.UpdateZAR();
            return SystemDevices::ReadPort(27) == -1;
        }));

        CWnd page;
        page.CreateWindow(nullptr, CRect(0, 0, 1024, 768), "page", 0);
        CSystemSetupDlg dlg;
        dlg.CreateOnPage(page);
        dlg.ToggleFromPage();
        auto* devices = dynamic_cast<CListBox*>(dlg.GetDynamicResource(CSystemSetupDlg::kDeviceList));
        auto* types = dynamic_cast<CListBox*>(dlg.GetDynamicResource(CSystemSetupDlg::kTypeList));
        ASSERT_NE(devices, nullptr);
        ASSERT_NE(types, nullptr);
        auto frame = [&] {
            store.UpdateZAR();
            GetInternalRoutingTable()->UpdateTableWithGlobalData();
            page.OnUpdateControlWithGlobalData();
        };
        frame();
        frame();
        ASSERT_EQ(devices->GetCount(), 22);
        EXPECT_EQ(std::string(devices->GetListSelString(2).c_str()), " Stage Port 3 (unused)");

        // Stage port 3, "SB81B".
        devices->SetSel(2);
        types->SetSel(11);
        dlg.OnNotifyParent(types, enNotifyItemChosen, 11, 0, 0, 0);
        ASSERT_TRUE(store.SendAll());
        EXPECT_TRUE(testsupport::WaitFor(
            [&] { return sim.Ask("device 0") == "DEVICE 0 word 0x08420009 port 12 name \"SB81B 1 \""; }))
            << sim.Ask("device 0");
        EXPECT_TRUE(testsupport::WaitFor([&] {
            frame();
            return std::string(devices->GetListSelString(2).c_str()) == " Stage Port 3 (SB81B, ID 1)";
        }));
        EXPECT_EQ(types->GetCurrentSel(), 11);

        // "None-Unknown" for the same port: derouted, kind and cards cleared, id and name kept, port
        // given up.
        types->SetSel(0);
        dlg.OnNotifyParent(types, enNotifyItemChosen, 0, 0, 0, 0);
        ASSERT_TRUE(store.SendAll());
        EXPECT_TRUE(testsupport::WaitFor(
            [&] { return sim.Ask("device 0") == "DEVICE 0 word 0x00000000 port -1 name \"SB81B 1 \""; }))
            << sim.Ask("device 0");
        EXPECT_EQ(sim.Ask("print 3 1 0 16"), "VALUE -2147483648");
        EXPECT_EQ(sim.Ask("print 3 1 1 16"), "VALUE " + std::to_string(otherSource));
        EXPECT_EQ(sim.Ask("print 3 25 0 2"), "VALUE -2147483648");
        EXPECT_TRUE(testsupport::WaitFor([&] {
            frame();
            return std::string(devices->GetListSelString(2).c_str()) == " Stage Port 3 (unused)";
        }));
        m_cbaConsoleData = global;
    }
    sim.Stop();
    sigaction(SIGUSR2, &old, nullptr);
    SharedMemoryComms::RemoveAllObjects(prefix);
}

}  // namespace
