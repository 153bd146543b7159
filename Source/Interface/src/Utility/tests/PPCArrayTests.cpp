// PPC arrays against a real console parameter store: local mode shows written cells, live mode shows
// the queued parameter changes in the order they would leave for the console.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "PPCArray.h"
#include "RawPPCMsg.h"
#include "SharedMemoryComms.h"
#include "StoreQueueProbe.h"
#include "ShmPrefixCleanup.h"

namespace {

// The test process keeps its shared-memory objects under the prefix given in its environment and
// removes them when it ends.
const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

using testsupport::QueuedChange;

// A store whose queued changes the test can take out, oldest first.
class ProbeStore : public CBMAContainer {
public:
    std::vector<QueuedChange> Drain() { return testsupport::DrainQueuedChanges(*this); }
};

// The main window's end of bulk apply: records what each notification carried.
class MainWindowProbe : public CPPCMainWindowLink {
public:
    std::vector<int> types;
    std::vector<std::vector<tPPCPacket> > requests;
    int OnNotify(int type, void* lParam, void* out) override
    {
        types.push_back(type);
        const tPPCPacketArray* records = static_cast<const tPPCPacketArray*>(lParam);
        requests.emplace_back(records->begin(), records->end());
        EXPECT_EQ(out, nullptr);
        return 0;
    }
};

int32_t FloatBits(float f)
{
    int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

ZevGConsoleString Text(const char* s)
{
    ZevGConsoleString z;
    std::memset(z.m_szString, 0, sizeof z.m_szString);
    std::strncpy(z.m_szString, s, 12);
    return z;
}

class PPCArrayTest : public testing::Test {
protected:
    ProbeStore store;
    MainWindowProbe window;

    void SetUp() override
    {
        g_bBulkPPCEnabled = true;
        g_bSplitRequests = false;
        g_pPPCMainWindow = nullptr;
    }
    void TearDown() override
    {
        g_bBulkPPCEnabled = true;
        g_bSplitRequests = false;
        g_pPPCMainWindow = nullptr;
    }
};

TEST_F(PPCArrayTest, SwitchApplyPressesAndReleasesOnlyWhenDifferent)
{
    CPPCArray array(store);
    tPPCPacket sw(enPPCSwitchMessage, enVirtualMicInputs, 2, 108);
    sw.SetInt(1);
    array.AddPacket(sw);
    store.SetWriteLocally(false);

    array.Apply(0, -1);
    const std::vector<QueuedChange> press = store.Drain();
    ASSERT_EQ(press.size(), 2u);
    EXPECT_EQ(press[0], (QueuedChange{2, 1, 2, 108, 1}));
    EXPECT_EQ(press[1], (QueuedChange{2, 1, 2, 108, 0}));

    // Redirected to path 5; the record keeps its own path.
    array.Apply(0, 5);
    const std::vector<QueuedChange> redirected = store.Drain();
    ASSERT_EQ(redirected.size(), 2u);
    EXPECT_EQ(redirected[0].path, 5);
    EXPECT_EQ(array[0].m_nPath, 2);

    // Store already at the record's value: nothing is written.
    store.SetWriteLocally(true);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 2, 108, 1, false, false);
    store.SetWriteLocally(false);
    array.Apply(0, -1);
    EXPECT_TRUE(store.Drain().empty());
    array.ForceSwitchToValue(0, 1, -1);
    EXPECT_TRUE(store.Drain().empty());
    array.ForceSwitchToValue(0, 0, -1);
    EXPECT_EQ(store.Drain().size(), 2u);
    array.Apply(7, -1);  // past the end
    EXPECT_TRUE(store.Drain().empty());
}

TEST_F(PPCArrayTest, ApplyWritesEachTypeAtTheOverriddenPath)
{
    CPPCArray array(store);
    tPPCPacket rotary(enPPCRotaryMessage, enVirtualMicInputs, 1, 14);
    rotary.SetFloat(0.75f);
    tPPCPacket fader(enPPCFaderMessage, enVirtualSubMixes, 1, 0);
    fader.SetFloat(0.5f);
    tPPCPacket integer(enPPCIntegerMessage, enVirtualMicInputs, 1, 20);
    integer.SetInt(2);
    tPPCPacket text(enPPCStringMessage, enVirtualMicInputs, 1, 1);
    text.SetString(Text("Kick"));
    for (const tPPCPacket& p : {rotary, fader, integer, text})
        array.AddPacket(p);

    for (int i = 0; i < array.GetSize(); ++i)
        array.Apply(i, 9);  // local mode: written into the cells of path 9
    float f = 0;
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 9, 14, f);
    EXPECT_EQ(f, 0.75f);
    store.GetPPC(enPPCFaderMessage, enVirtualSubMixes, 9, 0, f);
    EXPECT_EQ(f, 0.5f);
    int n = 0;
    store.GetPPC(enPPCIntegerMessage, enVirtualMicInputs, 9, 20, n);
    EXPECT_EQ(n, 2);
    ZevGConsoleString s = Text("");
    store.GetPPC(enPPCStringMessage, enVirtualMicInputs, 9, 1, s);
    EXPECT_STREQ(s.m_szString, "Kick");
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 1, 14, f);
    EXPECT_EQ(f, 0.0f);  // the records' own path is untouched

    array.RemoveAndApply(0, 3);
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array[0].m_enMessageType, enPPCFaderMessage);
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 3, 14, f);
    EXPECT_EQ(f, 0.75f);
}

TEST_F(PPCArrayTest, RefreshReadsTheStoreAndMovesThePath)
{
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 5, 2, 0.3f, false, false);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 2, 2, 0.6f, false, false);
    CPPCArray array(store);
    array.AddTemplate(enVirtualMicInputs, 2, enPPCRotaryMessage, 2);
    EXPECT_FALSE(array.IsValid());
    EXPECT_EQ(array[0].GetFloat(), 0.0f);  // templates hold zero

    const tPPCPacket before = array.Refresh(0, 5);
    EXPECT_EQ(before.m_nPath, 5);
    EXPECT_EQ(before.GetFloat(), 0.0f);  // the value from before the refresh
    EXPECT_EQ(array[0].m_nPath, 5);
    EXPECT_EQ(array[0].GetFloat(), 0.3f);

    array.Refresh(0, -1);
    EXPECT_EQ(array[0].m_nPath, 5);
    const tPPCPacket outside = array.Refresh(3, 2);
    EXPECT_EQ(outside.m_nPath, 0);
    EXPECT_EQ(outside.GetInt(), 0);

    array.RefreshAll(2);
    EXPECT_TRUE(array.IsValid());
    EXPECT_EQ(array[0].GetFloat(), 0.6f);

    CPPCArray added(store);
    added.Add2(enVirtualMicInputs, 2, enPPCRotaryMessage, 5);
    EXPECT_TRUE(added.IsValid());
    EXPECT_EQ(added[0].GetFloat(), 0.3f);
}

TEST_F(PPCArrayTest, GenerateChangeArrayComparesByMessageType)
{
    static long long fakeMicroseconds = 0;
    auto previous = CPPCArray::s_pfnNow;
    CPPCArray::s_pfnNow = [](timeval& now) {
        now.tv_sec = static_cast<time_t>(fakeMicroseconds / 1000000);
        now.tv_usec = static_cast<suseconds_t>(fakeMicroseconds % 1000000);
    };

    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 14, 0.5f, false, false);
    ZevGConsoleString vocal1 = Text("Vocal 1");
    store.SetPPC(enPPCStringMessage, enVirtualMicInputs, 0, 1, vocal1, false, false);
    CPPCArray array(store);
    array.AddTemplate(enVirtualMicInputs, 14, enPPCRotaryMessage, 0);
    array.AddTemplate(enVirtualMicInputs, 16, enPPCIntegerMessage, 0);  // a route: 0 = unrouted
    array.AddTemplate(enVirtualMicInputs, 1, enPPCStringMessage, 0);
    array.AddTemplate(enVirtualMicInputs, 108, enPPCSwitchMessage, 0);
    array.RefreshAll(-1);

    fakeMicroseconds = 5000000;
    array.StartRecord();
    EXPECT_TRUE(array.IsInRecord());
    EXPECT_EQ(array.GetArrayTime(), 0);
    CPPCArray out(store);
    fakeMicroseconds = 7250000;
    EXPECT_EQ(array.GenerateChangeArray(out), 2250000);
    EXPECT_EQ(out.GetSize(), 0);

    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 14, 0.25f, false, false);
    EXPECT_GE(array.GenerateChangeArray(out), 0);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0].GetFloat(), 0.25f);
    EXPECT_TRUE(out.IsValid());

    // Changes that a comparison of the first four bytes as floats would lose: a route cleared from 0
    // to 0x80000000 (both zero as floats) and a string changed after its fourth byte.
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 16, static_cast<int>(INT32_MIN), false, false);
    ZevGConsoleString vocal2 = Text("Vocal 2");
    store.SetPPC(enPPCStringMessage, enVirtualMicInputs, 0, 1, vocal2, false, false);
    CPPCArray out2(store);
    array.GenerateChangeArray(out2);
    ASSERT_EQ(out2.GetSize(), 2);
    EXPECT_EQ(out2[0].GetInt(), INT32_MIN);
    EXPECT_STREQ(out2[1].GetString().m_szString, "Vocal 2");

    // A float that is not a number always counts as changed.
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 14, std::nanf(""), false, false);
    CPPCArray out3(store);
    array.GenerateChangeArray(out3);
    array.GenerateChangeArray(out3);
    EXPECT_EQ(out3.GetSize(), 2);

    array.SetArrayTime(1234);
    EXPECT_EQ(array.GetArrayTime(), 1234);
    fakeMicroseconds = 9000000;
    array.StopRecord();
    EXPECT_FALSE(array.IsInRecord());
    EXPECT_EQ(array.GetRecordStart().tv_sec, 9);
    CPPCArray::s_pfnNow = previous;
}

TEST_F(PPCArrayTest, ApplyAllRefusesAnInvalidArray)
{
    CPPCArray array(store);
    array.AddTemplate(enVirtualMicInputs, 14, enPPCRotaryMessage, 0);
    store.SetWriteLocally(false);
    g_bBulkPPCEnabled = false;
    array.ApplyAll(-1);
    EXPECT_TRUE(store.Drain().empty());
    tPPCPacketArray collected;
    array.ApplyAll(-1, collected);
    EXPECT_EQ(collected.GetSize(), 0);

    array.RefreshAll(-1);
    array.ApplyAll(-1);
    const std::vector<QueuedChange> changes = store.Drain();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (QueuedChange{1, 1, 0, 14, FloatBits(0.0f)}));
}

TEST_F(PPCArrayTest, BulkApplySendsOneRequestAndWritesNothing)
{
    g_pPPCMainWindow = &window;
    store.SetWriteLocally(false);
    CPPCArray array(store);
    for (int p = 0; p < 3; ++p) {
        tPPCPacket r(enPPCRotaryMessage, enVirtualMicInputs, p, 14);
        r.SetFloat(0.1f * static_cast<float>(p));
        array.AddPacket(r);
    }
    tPPCPacket bogus(static_cast<tagenPPCMessageType>(7), enVirtualMicInputs, 0, 0);
    array.AddPacket(bogus);  // not a message type: never sent
    array.ApplyAll(12);
    EXPECT_TRUE(store.Drain().empty());
    ASSERT_EQ(window.requests.size(), 1u);
    EXPECT_EQ(window.types[0], 9);
    ASSERT_EQ(window.requests[0].size(), 3u);
    for (const tPPCPacket& r : window.requests[0])
        EXPECT_EQ(r.m_nPath, 12);
    EXPECT_EQ(array[1].m_nPath, 1);

    // A valid array without records still sends its (empty) request.
    CPPCArray empty(store);
    empty.SetValid(true);
    empty.ApplyAll(-1);
    ASSERT_EQ(window.requests.size(), 2u);
    EXPECT_TRUE(window.requests[1].empty());

    // Collecting for the caller: no notification.
    tPPCPacketArray collected;
    array.ApplyAll(-1, collected);
    EXPECT_EQ(collected.GetSize(), 3);
    EXPECT_EQ(window.requests.size(), 2u);

    // Without a main window the records are applied one by one.
    g_pPPCMainWindow = nullptr;
    array.ApplyAll(-1);
    EXPECT_EQ(store.Drain().size(), 3u);
}

TEST_F(PPCArrayTest, SplitRequestsGoInChunksOf500)
{
    g_pPPCMainWindow = &window;
    g_bSplitRequests = true;
    CPPCArray array(store);
    for (int i = 0; i < 1201; ++i)
        array.AddPacket(tPPCPacket(enPPCRotaryMessage, enVirtualMicInputs, i % 144, 40 + i / 144));
    array.ApplyAll(-1);
    ASSERT_EQ(window.requests.size(), 3u);
    EXPECT_EQ(window.requests[0].size(), 500u);
    EXPECT_EQ(window.requests[1].size(), 500u);
    EXPECT_EQ(window.requests[2].size(), 201u);
    EXPECT_EQ(window.requests[2].back().m_nParameter, 40 + 1200 / 144);

    // 500 records (18,000 bytes) are not split.
    CPPCArray small(store);
    for (int i = 0; i < 500; ++i)
        small.AddPacket(tPPCPacket(enPPCRotaryMessage, enVirtualMicInputs, 0, 40));
    small.ApplyAll(-1);
    ASSERT_EQ(window.requests.size(), 4u);
    EXPECT_EQ(window.requests[3].size(), 500u);
}

TEST_F(PPCArrayTest, AssignmentAndAppend)
{
    CPPCArray a(store);
    a.AddPacket(tPPCPacket(enPPCRotaryMessage, enVirtualMicInputs, 1, 2));
    a.SetArrayTime(77);
    CPPCArray b(store);
    b.AddTemplate(enVirtualAuxReturns, 3, enPPCIntegerMessage, 4);
    b.AddTemplate(enVirtualAuxReturns, 4, enPPCIntegerMessage, 4);
    b = a;
    EXPECT_EQ(b.GetSize(), 1);
    EXPECT_TRUE(b.IsValid());
    EXPECT_EQ(b.GetArrayTime(), 77);
    EXPECT_EQ(b.GetStore(), &store);
    b = b;
    EXPECT_EQ(b.GetSize(), 1);

    CPPCArray templates(store);
    templates.AddTemplate(enVirtualAuxReturns, 3, enPPCIntegerMessage, 4);
    templates += templates;
    EXPECT_EQ(templates.GetSize(), 2);
    EXPECT_FALSE(templates.IsValid());
    templates += a;
    EXPECT_EQ(templates.GetSize(), 3);
    EXPECT_TRUE(templates.IsValid());
    EXPECT_EQ(templates[2].m_enMessageType, enPPCRotaryMessage);
}

TEST_F(PPCArrayTest, RoutingHelpers)
{
    CPPCArray routes(store);
    routes.AddTemplate(enVirtualMicInputs, 16, enPPCIntegerMessage, 3);
    routes.AddTemplate(enVirtualMicInputs, 16, enPPCIntegerMessage, 4);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 3, 16, 0x00100301, false, false);
    EXPECT_EQ(routes.GetRoutingStatus(0), 0x00100301);
    EXPECT_EQ(routes[0].GetInt(), 0x00100301);
    EXPECT_EQ(routes.GetRoutingStatus(2), -1);
    routes.ClearRoute(0);
    routes.ClearRoute(5);
    int value = 0;
    store.GetPPC(enPPCIntegerMessage, enVirtualMicInputs, 3, 16, value);
    EXPECT_EQ(value, INT32_MIN);
    routes.GetAllRouting();
    EXPECT_TRUE(routes.IsValid());
    EXPECT_EQ(routes[0].GetInt(), INT32_MIN);
}

TEST_F(PPCArrayTest, RegistryByPresetTypeAndPathType)
{
    CPPCArray eqA(store), eqB(store), other(store);
    eqA.AddTemplate(enVirtualMicInputs, 14, enPPCRotaryMessage, 0);
    eqB.AddTemplate(enVirtualMicInputs, 18, enPPCRotaryMessage, 0);
    eqB.AddTemplate(enVirtualMicInputs, 22, enPPCRotaryMessage, 0);
    other.AddTemplate(enVirtualAuxReturns, 0, enPPCRotaryMessage, 0);
    CPPCArrayHelper helper;
    helper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, &eqA);
    helper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, &eqB);
    helper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualAuxReturns, &other);
    EXPECT_EQ(CPPCArrayHelper::Key(3, 1), 0x30001);

    CPPCArray out(store);
    ASSERT_TRUE(helper.GetArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, out));
    ASSERT_EQ(out.GetSize(), 3);
    int params = 0;
    for (int i = 0; i < out.GetSize(); ++i)
        params += out[i].m_nParameter;
    EXPECT_EQ(params, 14 + 18 + 22);

    CPPCArray untouched(store);
    untouched.AddTemplate(enGlobals, 0, enPPCRotaryMessage, 0);
    EXPECT_FALSE(helper.GetArray(CPPCArrayHelper::enPresetGate, enVirtualMicInputs, untouched));
    EXPECT_EQ(untouched.GetSize(), 1);
    EXPECT_FALSE(helper.RefreshAll(CPPCArrayHelper::enPresetGate, enVirtualMicInputs, 0));
    EXPECT_FALSE(helper.ApplyAll(CPPCArrayHelper::enPresetGate, enVirtualMicInputs, 0));

    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 6, 18, 0.4f, false, false);
    EXPECT_TRUE(helper.RefreshAll(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, 6));
    EXPECT_TRUE(eqA.IsValid());
    EXPECT_EQ(eqB[0].m_nPath, 6);
    EXPECT_EQ(eqB[0].GetFloat(), 0.4f);
    EXPECT_FALSE(other.IsValid());

    tPPCPacketArray collected;
    EXPECT_TRUE(helper.ApplyAll(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, 9, collected));
    EXPECT_EQ(collected.GetSize(), 3);
    EXPECT_EQ(collected[0].m_nPath, 9);
    EXPECT_TRUE(helper.ApplyAll(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, 10));
    float f = 0;
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 10, 18, f);
    EXPECT_EQ(f, 0.4f);
}

TEST(PPCArrayHelper, NamesAndContexts)
{
    struct Name {
        int type;
        const char* name;
    };
    const Name names[] = {{0, "Nothing"},         {1, "Whole Channel"},        {11, "Drop Down Preset"},
                          {25, " - "},            {29, "enPresetCustom"},      {36, "Compensation Preferences"},
                          {37, "Insert Preset"},  {38, "Nothing"},             {-1, "Nothing"}};
    for (const Name& n : names)
        EXPECT_EQ(CPPCArrayHelper::ContextToName(n.type), n.name) << n.type;

    struct Vx4 {
        int context;
        tagenVirtualPathType pt;
        int preset;
    };
    const Vx4 vx4[] = {{0, enVirtualMicInputs, 1},  {2, enVirtualMicInputs, 2}, {3, enVirtualMicInputs, 0},
                       {6, enVirtualSubMixes, 7},   {7, enVirtualMainOuts, 0},  {7, enVirtualSubMixes, 6},
                       {8, enVirtualMicInputs, 3},  {13, enVirtualAuxReturns, 3}, {10, enVirtualMasters, 8},
                       {14, enVirtualMasters, 9},   {15, enVirtualMicInputs, 0}, {-1, enVirtualMicInputs, 0}};
    for (const Vx4& v : vx4)
        EXPECT_EQ(CPPCArrayHelper::VX4ContextToPresetContext(v.context, v.pt), v.preset) << v.context;

    const int kv2[34] = {0, 2, 3, 2, 0, 4, 5, 6, 9, 0, 2, 6, 9, 2, 7, 8, 6,
                         9, 2, 0, 2, 7, 8, 9, 2, 0, 9, 2, 7, 8, 9, 6, 0, 2};
    for (int context = -1; context <= 32; ++context)
        EXPECT_EQ(CPPCArrayHelper::KV2ContextToPresetContext(context, enVirtualSubMixes), kv2[context + 1])
            << context;
    EXPECT_EQ(CPPCArrayHelper::KV2ContextToPresetContext(33, enVirtualMicInputs), 0);
    EXPECT_EQ(CPPCArrayHelper::KV2ContextToPresetContext(-2, enVirtualMicInputs), 0);
}

}  // namespace
