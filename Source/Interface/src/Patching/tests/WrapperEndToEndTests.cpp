// An effect loaded into a rack at the console simulator: at the next frame the effects wrappers of
// that slot show the effect's row picture, and as many available buttons as it has inputs (To tab)
// and outputs (From tab).
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "BMAContainer.h"
#include "SharedMemoryComms.h"
#include "RoutingAndAnimationControls.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "TextAndPictureControls.h"
#include "WrapperTestSupport.h"

namespace {

void IgnoreUsr2(int) {}

int RowImage(CVisualWrapperBase* w)
{
    return dynamic_cast<CBitmapDisplayControl*>(w->SearchID(w->GetID(0))->GetElementPointer())->m_nImageID;
}

std::string Available(CVisualWrapperBase* w)
{
    std::string s;
    for (int n = 2; n < w->GetResourceCount(); ++n)
        s += dynamic_cast<CRoutingDisplayControl*>(w->SearchID(w->GetID(n))->GetElementPointer())->m_bUseImageList
                 ? '1'
                 : '0';
    return s;
}

// One simulator and one store connected to it for the whole suite (the store's shared memory is
// attached once per process); the wrappers read it as the global store.
class DeviceWrapperEndToEnd : public testing::Test {
protected:
    static testsupport::SimulatorProcess* sim;
    static CBMAContainer* store;
    static CBMAContainer* global;
    static struct sigaction old;

    static void SetUpTestSuite()
    {
        struct sigaction ignore;
        std::memset(&ignore, 0, sizeof ignore);
        ignore.sa_handler = IgnoreUsr2;
        sigaction(SIGUSR2, &ignore, &old);
        sim = new testsupport::SimulatorProcess;
        store = new CBMAContainer;
        global = m_cbaConsoleData;
    }
    static void TearDownTestSuite()
    {
        m_cbaConsoleData = global;
        delete store;
        sim->Stop();
        delete sim;
        sigaction(SIGUSR2, &old, nullptr);
        SharedMemoryComms::RemoveAllObjects(std::getenv("PELTOSET_SHM_PREFIX"));
    }
    void SetUp() override
    {
        const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
        ASSERT_TRUE(prefix != nullptr && *prefix != '\0');
        if (sim->port() == 0) {
            ASSERT_TRUE(sim->Start(CONSOLESIM_PATH, prefix));
            ASSERT_EQ(testsupport::ConnectToSimulator(*store, *sim), 0);
        }
        m_cbaConsoleData = store;
    }
    void TearDown() override { m_cbaConsoleData = global; }
};
testsupport::SimulatorProcess* DeviceWrapperEndToEnd::sim = nullptr;
CBMAContainer* DeviceWrapperEndToEnd::store = nullptr;
CBMAContainer* DeviceWrapperEndToEnd::global = nullptr;
struct sigaction DeviceWrapperEndToEnd::old;

TEST_F(DeviceWrapperEndToEnd, LoadingAnEffectChangesTheRowPictureAndTheAvailableButtons)
{
    testsupport::SimulatorProcess& sim = *DeviceWrapperEndToEnd::sim;
    CBMAContainer& store = *DeviceWrapperEndToEnd::store;
    {
        wrappertest::Page page;
        CVisualWrapperBase* inputs = page.wrappers->WrapperAt(6, 2);   // slot 3, To tab 7
        CVisualWrapperBase* outputs = page.wrappers->WrapperAt(7, 2);  // slot 3, From tab 6
        page.Frame(PatchingTabs::kToTab7, PatchingTabs::kFromTab6);
        EXPECT_EQ(RowImage(inputs), 6664);
        EXPECT_EQ(Available(inputs), "00000000");

        // A stereo delay with two inputs and two outputs, then a pitch shifter with one output.
        EXPECT_EQ(sim.Ask("set 3 7 2 2 2"), "OK");
        EXPECT_EQ(sim.Ask("set 3 7 2 3 2"), "OK");
        EXPECT_EQ(sim.Ask("set 3 7 2 0 18"), "OK");
        EXPECT_TRUE(testsupport::WaitFor([&] {
            store.UpdateZAR();
            page.Frame(PatchingTabs::kToTab7, PatchingTabs::kFromTab6);
            return RowImage(inputs) == 6694 && Available(outputs) == "11000000";
        }));
        EXPECT_EQ(RowImage(outputs), 6694);
        EXPECT_EQ(Available(inputs), "11000000");

        EXPECT_EQ(sim.Ask("set 3 7 2 3 1"), "OK");
        EXPECT_EQ(sim.Ask("set 3 7 2 0 8"), "OK");
        EXPECT_TRUE(testsupport::WaitFor([&] {
            store.UpdateZAR();
            page.Frame(PatchingTabs::kToTab7, PatchingTabs::kFromTab6);
            return RowImage(outputs) == 6688 && Available(outputs) == "10000000";
        }));
        EXPECT_EQ(Available(inputs), "11000000");
        // Other slots keep the blank row.
        EXPECT_EQ(RowImage(page.wrappers->WrapperAt(6, 1)), 6664);
    }
}

int VisibleOn(CVisualWrapperCollection& c, int parentId)
{
    CArray<CRoutingElementBase*, CRoutingElementBase*> visible;
    c.GetVisibleIDs(parentId, visible);
    return visible.GetSize();
}

// Four devices in the console's device table: each tab shows the header and the socket rows that
// the device's cards call for.
TEST_F(DeviceWrapperEndToEnd, DevicesInTheConsolesTableShowOnTheirTabs)
{
    testsupport::SimulatorProcess& sim = *DeviceWrapperEndToEnd::sim;
    CBMAContainer& store = *DeviceWrapperEndToEnd::store;
    {
        wrappertest::Page page;
        using namespace PatchingTabs;
        page.Frame(kToTab1, kFromTab1);
        EXPECT_EQ(VisibleOn(*page.wrappers, kFromTab1), 0);

        // Line I/O (analogue in, AES/EBU, none) on stage port 11; mic split (split, none, split) on
        // stage port 12; SB73 unit A (in, out, in/out analogue) on stage port 13; MR33 on FOH port 1.
        struct Device {
            int entry, kind, id, card1, card2, card3, port;
        };
        for (Device d : {Device{0, 2, 0, 2, 4, 0, 10}, {3, 1, 1, 1, 0, 1, 11}, {8, 19, 2, 2, 3, 7, 12},
                         {27, 7, 0, 0, 0, 0, 20}}) {
            const int word = uAES50Device::Make(d.kind, d.id, d.card1, d.card2, d.card3).m_nValue;
            EXPECT_EQ(sim.Ask("set 3 25 " + std::to_string(d.entry) + " 0 " + std::to_string(word)), "OK");
            EXPECT_EQ(sim.Ask("set 3 25 " + std::to_string(d.entry) + " 1 " + std::to_string(d.port)), "OK");
        }
        // From tab 1: three headers of 4 controls; line I/O 8 + 8, mic split 8 + 8, SB73 8 + 8.
        // To tab 1: line I/O 8 (the AES/EBU card's paired row), mic split none, SB73 8 + 8.
        // Tab 2: the recorder's 4 + 24 paired buttons on either side.
        EXPECT_TRUE(testsupport::WaitFor([&] {
            store.UpdateZAR();
            page.Frame(kToTab1, kFromTab1);
            return VisibleOn(*page.wrappers, kFromTab1) == 60;
        })) << VisibleOn(*page.wrappers, kFromTab1);
        EXPECT_EQ(VisibleOn(*page.wrappers, kToTab1), 12 + 4 + 20);
        EXPECT_EQ(page.wrappers->WrapperAt(5, 1)->GetDeviceID(), 1);  // mic split in the cell of port 12
        page.Frame(kToTab2, kFromTab2);
        EXPECT_EQ(VisibleOn(*page.wrappers, kFromTab2), 28);
        EXPECT_EQ(VisibleOn(*page.wrappers, kToTab2), 28);
        EXPECT_EQ(VisibleOn(*page.wrappers, kFromTab1), 0);

        // The unit leaves the table: its wrappers hide at the next frame.
        EXPECT_EQ(sim.Ask("set 3 25 27 0 0"), "OK");
        EXPECT_TRUE(testsupport::WaitFor([&] {
            store.UpdateZAR();
            page.Frame(kToTab2, kFromTab2);
            return VisibleOn(*page.wrappers, kFromTab2) == 0;
        }));
    }
}

}  // namespace
