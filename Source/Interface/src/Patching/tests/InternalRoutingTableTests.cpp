#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "BMAContainer.h"
#include "InternalRoutingTable.h"
#include "SharedMemoryComms.h"
#include "ShmPrefixCleanup.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

// A table of the console's destinations over a store of the test's own (local mode: writes land in
// the store's cells at once).
struct TableOnStore {
    CBMAContainer store;
    CInternalRoutingTable table{&store};
    TableOnStore()
    {
        testing::internal::CaptureStdout();
        table.InitialiseRoutingList();
        testing::internal::GetCapturedStdout();
    }
    void Route(tagenVirtualPathType pathType, int path, int parameter, int32_t source)
    {
        store.SetPPC(enPPCIntegerMessage, pathType, path, parameter, static_cast<int>(source), false, false);
    }
};

uGeneralRoutingStruct Word(int32_t value) { return uGeneralRoutingStruct::FromValue(value); }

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
    // Every destination appears once.
    std::set<int32_t> words;
    for (int i = 0; i < table.GetSize(); ++i)
        words.insert(uGeneralRoutingStruct::Destination(table[i].m_enPathType, table[i].m_nPath, table[i].m_nParameter).m_nValue);
    EXPECT_EQ(words.size(), 2088u);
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

TEST(InternalRoutingTable, QueriesAnswerFromTheLastRebuild)
{
    TableOnStore t;
    CInternalRoutingTable& table = t.table;
    const uGeneralRoutingStruct fx1In2 = uGeneralRoutingStruct::Destination(enVirtualInternalFX, 0, 6);
    const uGeneralRoutingStruct kick = uGeneralRoutingStruct::Source(enVirtualMicInputs, 0, 0, false);
    const uGeneralRoutingStruct kickInsert = uGeneralRoutingStruct::Source(enVirtualMicInputs, 0, 0, true);

    // Before the first rebuild nothing is routed.
    EXPECT_FALSE(table.IsInSourceMap(kick));
    t.Route(enVirtualInternalFX, 0, 6, kick.m_nValue);
    t.Route(enVirtualAuxReturns, 1, 2, kick.m_nValue);
    t.Route(enVirtualSubMixes, 3, 0, kickInsert.m_nValue);
    t.Route(enVirtualMicInputs, 5, 16, 0);  // 0 is not a route
    table.UpdateTableWithGlobalData();

    EXPECT_TRUE(table.IsInDestMap(fx1In2));
    EXPECT_EQ(table.SearchDestMap(fx1In2), kick.m_nValue);
    const uGeneralRoutingStruct unrouted[] = {
        uGeneralRoutingStruct::Destination(enVirtualMicInputs, 5, 16),              // value 0
        uGeneralRoutingStruct::Destination(enVirtualMicInputs, 6, 16),              // never written
        Word(fx1In2.m_nValue | static_cast<int32_t>(uGeneralRoutingStruct::kInsertTap)),  // destinations have tap 0
    };
    for (const uGeneralRoutingStruct& word : unrouted) {
        EXPECT_FALSE(table.IsInDestMap(word)) << std::hex << word.m_nValue;
        EXPECT_EQ(table.SearchDestMap(word), 0) << std::hex << word.m_nValue;
    }

    // The direct out feeds two destinations, the insert send of the same channel one.
    CRoutingWordArray found;
    ASSERT_TRUE(table.SearchSourceMap(kick, found));
    std::set<int32_t> fed;
    for (int i = 0; i < found.GetSize(); ++i)
        fed.insert(found[i].m_nValue);
    EXPECT_EQ(fed, (std::set<int32_t>{fx1In2.m_nValue, uGeneralRoutingStruct::Destination(2, 1, 2).m_nValue}));
    ASSERT_TRUE(table.SearchSourceMap(kickInsert, found));  // replaces what the array held
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(found[0], uGeneralRoutingStruct::Destination(enVirtualSubMixes, 3, 0));

    // A source feeding nothing leaves the caller's array as it was.
    const uGeneralRoutingStruct snare = uGeneralRoutingStruct::Source(enVirtualMicInputs, 1, 0, false);
    EXPECT_FALSE(table.IsInSourceMap(snare));
    EXPECT_FALSE(table.SearchSourceMap(snare, found));
    ASSERT_EQ(found.GetSize(), 1);

    // Between rebuilds the maps keep what the store held at the last one.
    t.Route(enVirtualInternalFX, 0, 6, CInternalRoutingTable::canUnrouted);
    EXPECT_TRUE(table.IsInDestMap(fx1In2));
    table.UpdateTableWithGlobalData();
    EXPECT_FALSE(table.IsInDestMap(fx1In2));
    EXPECT_TRUE(table.IsInSourceMap(kick));
}

TEST(InternalRoutingTable, FirstInsertedSourceOfADestinationStays)
{
    // Two templates of one destination: the destination map holds it once, the source map once
    // per template.
    CBMAContainer store;
    CInternalRoutingTable table(&store);
    table.AddTemplate(enVirtualMicInputs, 16, enPPCIntegerMessage, 7);
    table.AddTemplate(enVirtualMicInputs, 16, enPPCIntegerMessage, 7);
    const int32_t source = uGeneralRoutingStruct::Destination(enVirtualLineIOCPU, 1, 4).m_nValue;
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 7, 16, static_cast<int>(source), false, false);
    table.UpdateTableWithGlobalData();
    EXPECT_EQ(table.GetDestinationMap().size(), 1u);
    EXPECT_EQ(table.GetSourceMap().count(source), 2u);
}

TEST(InternalRoutingTable, InsertPresetHoldsInsertReturnsThenRoutedInsertSends)
{
    TableOnStore t;
    const int32_t auxSendInsert = uGeneralRoutingStruct::Source(enVirtualSubMixes, 2, 0, true).m_nValue;
    const int32_t matrixInsert = uGeneralRoutingStruct::Source(enVirtualMainOuts, 0, 0, true).m_nValue;
    const int32_t deviceWithTap = static_cast<int32_t>(
        uGeneralRoutingStruct::Destination(enVirtualLineIOCPU, 0, 3).m_ulValue | uGeneralRoutingStruct::kInsertTap);
    t.Route(enVirtualMicInputs, 9, 0, auxSendInsert);                                // insert return 10
    t.Route(enVirtualSubMixes, 4, 0, matrixInsert);                                  // aux send insert return
    t.Route(enVirtualMicInputs, 2, 16, uGeneralRoutingStruct::Source(1, 0, 0, false).m_nValue);  // direct out
    t.Route(enVirtualMicInputs, 3, 16, deviceWithTap);                               // not a console path

    CPPCArray preset(t.store);
    preset.AddTemplate(enVirtualMasters, 1, enPPCFaderMessage, 0);  // discarded
    t.table.CreateInsertPreset(preset);
    ASSERT_EQ(preset.GetSize(), CInternalRoutingTable::canInsertReturnTemplates + 2);

    struct Expect {
        int index, pathType, parameter, path;
    };
    const Expect expects[] = {{0, 1, 0, 0},     {143, 1, 0, 143}, {144, 2, 16, 0}, {168, 5, 7, 0},
                              {192, 4, 7, 0},   {195, 3, 0, 0},   {266, 3, 0, 71}, {267, 1, 0, 9},
                              {268, 3, 0, 4}};
    for (const Expect& e : expects) {
        EXPECT_EQ(preset[e.index].m_enMessageType, enPPCIntegerMessage) << e.index;
        EXPECT_EQ(preset[e.index].m_enPathType, e.pathType) << e.index;
        EXPECT_EQ(preset[e.index].m_nParameter, e.parameter) << e.index;
        EXPECT_EQ(preset[e.index].m_nPath, e.path) << e.index;
    }
    EXPECT_EQ(preset[0].GetInt(), 0);  // templates carry no value
    EXPECT_EQ(preset[267].GetInt(), auxSendInsert);
    EXPECT_EQ(preset[268].GetInt(), matrixInsert);
}

TEST(InternalRoutingTable, TheEditorsTableUsesTheGlobalStore)
{
    CInternalRoutingTable* table = GetInternalRoutingTable();
    ASSERT_EQ(table, GetInternalRoutingTable());
    EXPECT_EQ(table->GetStore(), m_cbaConsoleData);
    EXPECT_EQ(table->GetSize(), 0);  // filled by the render loop at start-up
    table->ClearAllRoutes();          // nothing to clear yet
    CRoutingWordArray found;
    EXPECT_FALSE(table->SearchSourceMap(uGeneralRoutingStruct::Source(1, 0, 0, false), found));
}

}  // namespace
