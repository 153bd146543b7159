// PPC arrays on a live store against the console simulator running as a separate process: changes
// made at the console are recorded as a change array, and an applied array reaches the console.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "BMAContainer.h"
#include "PPCArray.h"
#include "SharedMemoryComms.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

namespace {

void IgnoreUsr2(int) {}

using testsupport::WaitFor;

// The process's shared-memory objects carry the prefix of its environment (the global store attaches
// at start-up); the simulator uses the same prefix and everything is removed at the end.
class SimulatorFixture : public testing::Test {
protected:
    std::string prefix;
    testsupport::SimulatorProcess sim;
    struct sigaction oldAction;

    void SetUp() override
    {
        const char* env = std::getenv("PELTOSET_SHM_PREFIX");
        ASSERT_TRUE(env != nullptr && *env != '\0');
        prefix = env;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = IgnoreUsr2;
        sigaction(SIGUSR2, &sa, &oldAction);
        ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix));
    }
    void TearDown() override
    {
        sim.Stop();
        sigaction(SIGUSR2, &oldAction, nullptr);
        SharedMemoryComms::RemoveAllObjects(prefix);
        g_pPPCMainWindow = nullptr;
    }

};

TEST_F(SimulatorFixture, ConsoleChangesAreRecordedAndAppliedArraysReachTheConsole)
{
    CBMAContainer store;
    ASSERT_EQ(testsupport::ConnectToSimulator(store, sim), 0);

    CPPCArray recording(store);
    recording.AddTemplate(enVirtualMicInputs, 14, enPPCRotaryMessage, 5);   // bass gain
    recording.AddTemplate(enVirtualMicInputs, 16, enPPCIntegerMessage, 5);  // input source route
    recording.AddTemplate(enVirtualMicInputs, 1, enPPCStringMessage, 5);    // name
    recording.RefreshAll(-1);
    recording.StartRecord();

    EXPECT_EQ(sim.Ask("set 1 1 5 14 0.25"), "OK");
    EXPECT_EQ(sim.Ask("set 3 1 5 16 -2147483648"), "OK");  // route cleared from 0
    CPPCArray changes(store);
    EXPECT_TRUE(WaitFor([&] {
        store.UpdateZAR();
        recording.GenerateChangeArray(changes);
        return changes.GetSize() >= 2;
    }));
    ASSERT_EQ(changes.GetSize(), 2);
    EXPECT_EQ(changes[0].GetFloat(), 0.25f);
    EXPECT_EQ(changes[1].GetInt(), INT32_MIN);
    recording.StopRecord();

    // Apply the recorded values to another channel, one record at a time.
    g_bBulkPPCEnabled = false;
    changes.ApplyAll(9);
    g_bBulkPPCEnabled = true;
    ASSERT_TRUE(store.SendAll());
    EXPECT_TRUE(WaitFor([&] { return sim.Ask("print 1 1 9 14") == "VALUE 0.25"; }));
    EXPECT_EQ(sim.Ask("print 3 1 9 16"), "VALUE -2147483648");
}

}  // namespace
