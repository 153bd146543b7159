// The patching page against the console simulator: input channel 3's direct out is clicked as the
// source and a sub-mix input as the destination; the console applies exactly one parameter, the
// destination, and the UNDO button puts its old value back, again as exactly one parameter.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "BMAContainer.h"
#include "PatchingPageSupport.h"
#include "SharedMemoryComms.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

namespace {

void IgnoreUsr2(int) {}

unsigned long long Records(testsupport::SimulatorProcess& sim)
{
    std::istringstream in(sim.Ask("stats"));
    std::string word;
    while (in >> word)
        if (word == "records") {
            unsigned long long n = 0;
            in >> n;
            return n;
        }
    return 0;
}

std::string Print(testsupport::SimulatorProcess& sim, int pathType, int path, int parameter)
{
    return sim.Ask("print 3 " + std::to_string(pathType) + " " + std::to_string(path) + " " + std::to_string(parameter));
}

TEST(PatchingPageEndToEnd, RoutingInputThreeAndUndoingItChangeOnlyTheDestination)
{
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    ASSERT_TRUE(prefix != nullptr && *prefix != '\0');
    struct sigaction ignore, old;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = IgnoreUsr2;
    sigaction(SIGUSR2, &ignore, &old);
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix));
    CBMAContainer* global = m_cbaConsoleData;
    {
        CBMAContainer store;
        ASSERT_EQ(testsupport::ConnectToSimulator(store, sim), 0);
        m_cbaConsoleData = &store;
        {
            patchingtest::PagePtr page = patchingtest::BuildPage();
            ASSERT_TRUE(page);
            page->OnNotifyParent(page->GetDynamicResource(7513), 7, 3, 0, 0, 0);  // source tab 3
            page->OnNotifyParent(page->GetDynamicResource(7514), 7, 4, 0, 0, 0);  // destination tab 4
            page->OnUpdateControlWithGlobalData();

            const uGeneralRoutingStruct input3 = uGeneralRoutingStruct::Source(enVirtualMicInputs, 2, 0, false);
            CRoutingElementBase* source = patchingtest::FindElement(*page, [&](CRoutingElementBase& e) {
                return !e.GetIsDestination() && e.GetSourceCount() > 0 && e.GetSource(0) == input3 &&
                       e.GetElementPointer()->IsVisible();
            });
            CRoutingElementBase* destination = patchingtest::FindElement(*page, [](CRoutingElementBase& e) {
                return e.GetIsDestination() && e.GetDestinationCount() > 0 && e.GetDestination(0).m_nPathType == 3 &&
                       e.GetDestination(0).m_nPath == 5 && e.GetDestination(0).m_nParameter == 0;
            });
            ASSERT_TRUE(source != nullptr && destination != nullptr);
            const std::string before = Print(sim, 3, 5, 0);
            const std::string neighbour = Print(sim, 3, 6, 0);
            ASSERT_EQ(before.rfind("VALUE ", 0), 0u) << before;
            const unsigned long long records = Records(sim);

            patchingtest::Click(*page, source);
            patchingtest::Click(*page, destination);
            ASSERT_EQ(page->m_arrUndoList.GetSize(), 1);
            ASSERT_TRUE(store.SendAll());
            EXPECT_TRUE(testsupport::WaitFor([&] { return Records(sim) == records + 1; })) << sim.Ask("stats");
            EXPECT_EQ(Print(sim, 3, 5, 0), "VALUE " + std::to_string(input3.m_nValue));
            EXPECT_EQ(Print(sim, 3, 6, 0), neighbour);
            EXPECT_TRUE(testsupport::WaitFor([&] {
                store.UpdateZAR();
                int value = 0;
                store.GetPPC(enPPCIntegerMessage, enVirtualSubMixes, 5, 0, value);
                return value == input3.m_nValue;
            }));

            page->OnNotifyParent(page->GetDynamicResource(15020), 4, 0, 0, 0, 0);  // UNDO
            EXPECT_TRUE(page->m_arrUndoList.IsEmpty());
            ASSERT_EQ(page->m_arrRedoList.GetSize(), 1);
            EXPECT_EQ(page->m_arrRedoList[0].m_uPreviousSource, input3);
            ASSERT_TRUE(store.SendAll());
            EXPECT_TRUE(testsupport::WaitFor([&] { return Records(sim) == records + 2; })) << sim.Ask("stats");
            EXPECT_EQ(Print(sim, 3, 5, 0), before);
            EXPECT_EQ(Print(sim, 3, 6, 0), neighbour);
            EXPECT_EQ(Records(sim), records + 2);
        }
        m_cbaConsoleData = global;
    }
    sim.Stop();
    sigaction(SIGUSR2, &old, nullptr);
    SharedMemoryComms::RemoveAllObjects(prefix);
}

}  // namespace
