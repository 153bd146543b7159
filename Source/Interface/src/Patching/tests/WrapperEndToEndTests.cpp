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
#include "SpecialControls.h"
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

TEST(DeviceWrapperEndToEnd, LoadingAnEffectChangesTheRowPictureAndTheAvailableButtons)
{
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    ASSERT_TRUE(prefix != nullptr && *prefix != '\0');
    struct sigaction ignore, old;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = IgnoreUsr2;
    sigaction(SIGUSR2, &ignore, &old);
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix));

    CBMAContainer store;
    ASSERT_EQ(testsupport::ConnectToSimulator(store, sim), 0);
    CBMAContainer* const global = m_cbaConsoleData;
    m_cbaConsoleData = &store;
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
    m_cbaConsoleData = global;
    sim.Stop();
    sigaction(SIGUSR2, &old, nullptr);
    SharedMemoryComms::RemoveAllObjects(prefix);
}

}  // namespace
