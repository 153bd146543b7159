#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BMAContainer.h"
#include "InternalRoutingTable.h"
#include "SharedMemoryComms.h"

namespace {

class ShmCleanup : public testing::Environment {
public:
    void TearDown() override
    {
        const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
        if (prefix != nullptr && *prefix != '\0')
            SharedMemoryComms::RemoveAllObjects(prefix);
    }
};
const testing::Environment* const g_cleanup = testing::AddGlobalTestEnvironment(new ShmCleanup);

TEST(InternalRoutingTable, ListsEveryDestinationOnce)
{
    CBMAContainer store;
    CInternalRoutingTable table(&store);
    EXPECT_EQ(table.GetSize(), 0);
    testing::internal::CaptureStdout();
    table.InitialiseRoutingList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " ROUTING TABLE\n ROUTING TABLE\n");
    ASSERT_EQ(table.GetSize(), 2088);

    struct Expect {
        int index, pathType, parameter, path;
    };
    const Expect expects[] = {
        {0, 1, 16, 0},       {143, 1, 16, 143}, {144, 1, 5, 0},     {720, 2, 2, 0},     {792, 7, 5, 0},
        {984, 50, 5, 0},     {985, 50, 5, 1},   {1112, 25, 2, 0},   {1784, 5, 3, 0},    {1856, 4, 3, 0},
        {1865, 6, 6, 0},     {1871, 6, 12, 0},  {1872, 3, 0, 0},    {2087, 3, 3, 71},
    };
    for (const Expect& e : expects) {
        EXPECT_EQ(table[e.index].m_enMessageType, enPPCIntegerMessage) << e.index;
        EXPECT_EQ(table[e.index].m_enPathType, e.pathType) << e.index;
        EXPECT_EQ(table[e.index].m_nParameter, e.parameter) << e.index;
        EXPECT_EQ(table[e.index].m_nPath, e.path) << e.index;
    }
}

TEST(InternalRoutingTable, RebuildMapsRoutedDestinations)
{
    CBMAContainer store;
    CInternalRoutingTable table(&store);
    testing::internal::CaptureStdout();
    table.InitialiseRoutingList();
    testing::internal::GetCapturedStdout();

    // One source (a device socket) feeds three input sources; the insert send of input 4 feeds an
    // aux insert return; other destinations are unrouted (0 or 0x80000000).
    const int32_t source = uGeneralRoutingStruct::Destination(25, 3, 7).m_nValue;
    const int32_t insertSend = static_cast<int32_t>(uGeneralRoutingStruct::Destination(1, 4, 0).m_ulValue | 0x10000000u);
    for (int path : {0, 1, 2})
        store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, path, 16, source, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualAuxReturns, 5, 16, insertSend, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 3, 16, static_cast<int>(CInternalRoutingTable::canUnrouted),
                 false, false);
    table.UpdateTableWithGlobalData();

    const auto& destinations = table.GetDestinationMap();
    const auto& sources = table.GetSourceMap();
    EXPECT_EQ(destinations.size(), 4u);
    EXPECT_EQ(sources.count(source), 3u);
    EXPECT_EQ(sources.count(insertSend), 1u);
    EXPECT_EQ(sources.count(insertSend & 0x0FFFFFFF), 0u);  // the direct out is another source
    for (int path : {0, 1, 2})
        EXPECT_EQ(destinations.at(uGeneralRoutingStruct::Destination(1, path, 16).m_nValue), source);
    EXPECT_EQ(destinations.count(uGeneralRoutingStruct::Destination(1, 3, 16).m_nValue), 0u);
    EXPECT_EQ(table[3].GetInt(), INT32_MIN);  // read into the template

    uGeneralRoutingStruct word;
    word.m_nValue = insertSend;
    EXPECT_EQ(word.PathType(), 1);
    EXPECT_EQ(word.Channel(), 4);
    EXPECT_EQ(word.Tap(), 1);
    EXPECT_TRUE(word.IsRouted());

    // Clearing the routes through the store empties the maps at the next rebuild.
    for (int i = 0; i < table.GetSize(); ++i)
        table.ClearRoute(i);
    table.UpdateTableWithGlobalData();
    EXPECT_TRUE(table.GetDestinationMap().empty());
    EXPECT_TRUE(table.GetSourceMap().empty());
}

}  // namespace
