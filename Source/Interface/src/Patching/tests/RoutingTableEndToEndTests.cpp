// Clearing every route against the console simulator: the table only queues the unrouted value for
// each destination; its maps show the cleared routes once the console has applied them and
// published its state again.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "BMAContainer.h"
#include "InternalRoutingTable.h"
#include "SharedMemoryComms.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

namespace {

void IgnoreUsr2(int) {}

TEST(RoutingTableEndToEnd, ClearAllRoutesReachesTheConsoleAndTheNextRebuild)
{
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    ASSERT_TRUE(prefix != nullptr && *prefix != '\0');
    struct sigaction ignore, old;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = IgnoreUsr2;
    sigaction(SIGUSR2, &ignore, &old);
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix));

    // Three routes made at the console.
    const int32_t mic = uGeneralRoutingStruct::Source(enVirtualMicSplitCPU, 0, 4, false).m_nValue;
    const int32_t insert = uGeneralRoutingStruct::Source(enVirtualMicInputs, 1, 0, true).m_nValue;
    EXPECT_EQ(sim.Ask("set 3 1 0 16 " + std::to_string(mic)), "OK");
    EXPECT_EQ(sim.Ask("set 3 1 143 16 " + std::to_string(mic)), "OK");
    EXPECT_EQ(sim.Ask("set 3 3 71 0 " + std::to_string(insert)), "OK");

    CBMAContainer store;
    ASSERT_EQ(testsupport::ConnectToSimulator(store, sim), 0);
    CInternalRoutingTable table(&store);
    testing::internal::CaptureStdout();
    table.InitialiseRoutingList();
    testing::internal::GetCapturedStdout();
    table.UpdateTableWithGlobalData();
    ASSERT_EQ(table.GetDestinationMap().size(), 3u);

    // On a live store the clear only leaves as parameter changes: the maps still show the routes.
    table.ClearAllRoutes();
    table.UpdateTableWithGlobalData();
    EXPECT_EQ(table.GetDestinationMap().size(), 3u);

    ASSERT_TRUE(store.SendAll());
    EXPECT_TRUE(testsupport::WaitFor([&] { return sim.Ask("stats").find(" records 2088 ") != std::string::npos; }))
        << sim.Ask("stats");
    for (const char* address : {"3 1 0 16", "3 3 71 0", "3 25 27 25", "3 6 0 12", "3 50 1 68"})
        EXPECT_EQ(sim.Ask(std::string("print ") + address), "VALUE -2147483648") << address;

    EXPECT_TRUE(testsupport::WaitFor([&] {
        store.UpdateZAR();
        table.UpdateTableWithGlobalData();
        return table.GetDestinationMap().empty();
    }));
    EXPECT_TRUE(table.GetSourceMap().empty());

    sim.Stop();
    sigaction(SIGUSR2, &old, nullptr);
    SharedMemoryComms::RemoveAllObjects(prefix);
}

}  // namespace
