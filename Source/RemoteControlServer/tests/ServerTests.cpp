// The server in this process: the address tree, the PPC packets of the parameter methods, the
// parameter arrays and reader against the console simulator, subscriptions and their updates, and
// the service methods. Runs inside the private network namespace of NamespaceMain.cpp.
#include "ServerSupport.h"
#include "ServiceMethods.h"
#include "LogicalControls/ParameterNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace servertest;

namespace {

const char* const kFader3 = "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3";
const char* const kFader = "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel";

time_t g_now = 1000000;
time_t FakeTime() { return g_now; }

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pfnServerTime = FakeTime;
        g_now = 1000000;
        server.reset(new CaptureServer());
    }
    void TearDown() override
    {
        server.reset();
        g_pfnServerTime = [] { return ::time(nullptr); };
    }
    bool StartSimulator()
    {
        return sim.Start(CONSOLESIM_PATH, shm.prefix, {"--group", "225.0.0.20", "--port", "7050"});
    }
    std::string Set(const std::string& what) { return sim.Ask("set " + what); }

    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    std::unique_ptr<CaptureServer> server;
};

WOscMessage Msg(const std::string& address) { return WOscMessage(address); }

}  // namespace

TEST_F(ServerTest, AddressTreeHoldsEveryParameterOfEveryPath)
{
    WOscContainer& root = server->GetRootContainer();
    EXPECT_EQ(root.CountMethods(), 241339u + 9481u + 12u);
    EXPECT_EQ(root.CountContainers(), 9848u);
    std::vector<WOscMethod*> methods;
    root.DispatchMessage("/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/143", methods, 100);
    ASSERT_EQ(methods.size(), 1u);
    auto* m = dynamic_cast<PPCMethod*>(methods[0]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetChannel(), 143);
    EXPECT_EQ(m->GetAddress(), "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/143");
    root.DispatchMessage("/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/144", methods, 100);
    EXPECT_TRUE(methods.empty());
    // Two methods at one single-path address: the per-path method (registered last) first.
    root.DispatchMessage("/enPPCIntegerMessage/enGlobals/enSharedMemClientPID", methods, 100);
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_NE(dynamic_cast<PPCMethod*>(methods[0]), nullptr);
    EXPECT_NE(dynamic_cast<PPCLegacyMethod*>(methods[1]), nullptr);
    // A wildcard under a multi-path parameter reaches every path.
    root.DispatchMessage("/enPPCSwitchMessage/enVirtualMicInputs/enMuteStatus/*", methods, 1000);
    EXPECT_EQ(methods.size(), 144u);
    // The client container "*" matches any segment.
    root.DispatchMessage("/admin/client/10.0.0.5:49152/subscriptions", methods, 10);
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_NE(dynamic_cast<ClientSubscriptionsMethod*>(methods[0]), nullptr);
}

TEST_F(ServerTest, ValuesLeaveAsExactPPCRecords)
{
    GroupReceiver console;
    ASSERT_TRUE(console.bound && console.joined);
    OscNetAddress main = Client("127.0.0.1", 7777), legacy = Client("127.0.0.1", 24001);
    struct Case {
        const char* address;
        std::function<void(WOscMessage&)> args;
        OscNetAddress from;
        int type, pathType, path, parameter, length;
        std::string value;
    };
    auto le = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    float f = 0.75f;
    uint32_t fbits;
    std::memcpy(&fbits, &f, 4);
    std::vector<Case> cases = {
        {"/enPPCSwitchMessage/enVirtualMicInputs/enMuteStatus/3", [](WOscMessage& m) { m.Add(int32_t(5)); }, main, 2, 1, 3,
         -1, 4, le(5)},
        {kFader3, [&](WOscMessage& m) { m.Add(f); }, main, 4, 1, 3, 0, 4, le(fbits)},
        {"/enPPCStringMessage/enVirtualMicInputs/enPathname/7", [](WOscMessage& m) { m.Add("twenty characters!!!"); },
         main, 0, 1, 7, -1, 13, std::string("twenty chara\0", 13)},
        {"/enPPCStringMessage/enVirtualMicInputs/enPathname/7", [](WOscMessage& m) { m.Add(""); }, main, 0, 1, 7, -1, 13,
         std::string(13, '\0')},
        // Legacy form: the channel as the first integer, only for the legacy reply port.
        {"/enPPCIntegerMessage/enVirtualMicInputs/enChannelColour", [](WOscMessage& m) { m.Add(int32_t(2)); m.Add(int32_t(7)); },
         legacy, 3, 1, 2, -1, 4, le(7)},
        {kFader, [&](WOscMessage& m) { m.Add(f); m.Add(int32_t(9)); }, legacy, 4, 1, 9, 0, 4, le(fbits)},
    };
    PPCSubscriptionManager& reader = server->GetReader();
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::vector<std::string> parts;
        Subscription dummy(main, "", 0);
        dummy.ExtractPath(c.address, parts);
        PPCSubscriptionManager::PPCHashKey key;
        ASSERT_TRUE(reader.LookupPPC(parts[0], parts[1], parts[2], key));
        int parameter = key.Parameter();
        WOscMessage m(c.address);
        c.args(m);
        console.Drain();
        server->Send(m, c.from);
        std::string packet = console.Next();
        ASSERT_EQ(packet.size(), 45u + static_cast<size_t>(c.length));
        EXPECT_EQ(LE32(packet, 0), 1u);
        EXPECT_NEAR(static_cast<double>(LE32(packet, 4)), static_cast<double>(::time(nullptr)), 2.0);
        EXPECT_EQ(LE32(packet, 8), 1u);
        EXPECT_EQ(LE32(packet, 12), 1u);
        EXPECT_EQ(LE32(packet, 16), 25u + static_cast<uint32_t>(c.length));
        EXPECT_EQ(LE32(packet, 20), 1u);
        EXPECT_EQ(packet[24], 0);
        EXPECT_EQ(LE32(packet, 25), static_cast<uint32_t>(c.type));
        EXPECT_EQ(LE32(packet, 29), static_cast<uint32_t>(c.pathType));
        EXPECT_EQ(LE32(packet, 33), static_cast<uint32_t>(c.path));
        EXPECT_EQ(LE32(packet, 37), static_cast<uint32_t>(parameter));
        EXPECT_EQ(LE32(packet, 41), static_cast<uint32_t>(c.length));
        EXPECT_EQ(packet.substr(45), c.value);
    }
}

TEST_F(ServerTest, RefusedValuesSendNothing)
{
    GroupReceiver console;
    ASSERT_TRUE(console.bound && console.joined);
    OscNetAddress main = Client("127.0.0.1", 7777);
    std::vector<std::pair<std::string, std::function<void(WOscMessage&)>>> refused = {
        {"/enPPCIntegerMessage/enVirtualMicInputs/enChannelColour/1", [](WOscMessage& m) { m.Add(1.0f); }},
        {kFader3, [](WOscMessage& m) { m.Add(int32_t(1)); }},
        {kFader3, [](WOscMessage& m) { m.Add(int32_t(1)); m.Add(int32_t(2)); }},
        {kFader3, [](WOscMessage& m) { m.Add(1.0f); m.Add(int32_t(2)); m.Add("x"); }},
        {"/enPPCMeterMessage/enVirtualMicInputs/enMeter/1", [](WOscMessage& m) { m.Add(1.0f); }},
        // The process id the console signals is written only by the server itself.
        {"/enPPCIntegerMessage/enGlobals/enSharedMemClientPID", [](WOscMessage& m) { m.Add(int32_t(1)); }},
    };
    console.Drain();
    for (auto& r : refused) {
        WOscMessage m(r.first);
        r.second(m);
        server->Send(m, main);
    }
    // Per-path requests from the legacy reply port, and the legacy form from the main port.
    WOscMessage perPath(kFader3);
    perPath.Add(0.5f);
    server->Send(perPath, Client("127.0.0.1", 24001));
    WOscMessage pid("/enPPCIntegerMessage/enGlobals/enSharedMemClientPID");
    pid.Add(int32_t(0));
    pid.Add(int32_t(1));
    server->Send(pid, Client("127.0.0.1", 24001));
    WOscMessage legacyForm(kFader);
    legacyForm.Add(0.5f);
    legacyForm.Add(int32_t(1));
    server->Send(legacyForm, main);
    EXPECT_EQ(console.Next(), "");
}

TEST_F(ServerTest, ReaderAnnouncesItselfAndCopiesOnTheConsoleSignal)
{
    ASSERT_TRUE(StartSimulator());
    OscServerPorts ports = TestPorts();
    server.reset();
    server.reset(new CaptureServer(ports));
    ASSERT_EQ(server->Init(OscServer::NetworkMode::Static, ""), 0);
    PPCSubscriptionManager& reader = server->GetReader();
    EXPECT_TRUE(reader.IsSyncModeEnabled());
    EXPECT_FALSE(reader.IsRunning());
    server->Run();  // announces the process id at once
    bool registered = false;
    std::string line;
    for (int i = 0; i < 100 && !registered; ++i) {
        registered = sim.Ask("stats").find("records 1 ") != std::string::npos;
        if (!registered)
            SleepMs(10);
    }
    ASSERT_TRUE(registered);
    ASSERT_EQ(Set("enPPCFaderMessage enVirtualMicInputs 3 0 0.5"), "OK");
    bool copied = false;
    for (int i = 0; i < 200 && !copied; ++i) {
        SleepMs(5);
        copied = reader.GetNewData();
    }
    ASSERT_TRUE(copied);
    reader.UpdateSubscribers();
    EXPECT_TRUE(reader.IsRunning());
    PPCSubscriptionManager::PPCHashKey key;
    ASSERT_TRUE(reader.LookupPPC("enPPCFaderMessage", "enVirtualMicInputs", "enFaderLevel", key));
    float value = 0;
    ASSERT_TRUE(reader.GetPPC(key, 3, 4, reinterpret_cast<unsigned char*>(&value)));
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(reader.GetNewData());  // no signal since
    server->Stop();
}

TEST_F(ServerTest, ReaderReadsEveryTypeAndRefusesBadReads)
{
    ASSERT_TRUE(StartSimulator());
    server.reset(new CaptureServer());
    ASSERT_EQ(Set("enPPCSwitchMessage enVirtualMicInputs 5 3 1"), "OK");
    ASSERT_EQ(Set("enPPCMeterMessage enVirtualMicInputs 2 0 200"), "OK");
    ASSERT_EQ(Set("enPPCStringMessage enVirtualMicInputs 1 0 twelve_chars"), "OK");
    ASSERT_EQ(Set("enPPCIntegerMessage enVirtualMicInputs 4 0 -42"), "OK");
    PPCSubscriptionManager& reader = server->GetReader();
    ASSERT_TRUE(reader.ProcessMCUpdate());
    PPCSubscriptionManager::PPCHashKey sw, meter, str, in;
    ASSERT_TRUE(reader.LookupPPC("enPPCSwitchMessage", "enVirtualMicInputs", pachControlNames[1][2][3], sw));
    ASSERT_TRUE(reader.LookupPPC("enPPCMeterMessage", "enVirtualMicInputs", pachControlNames[1][6][0], meter));
    ASSERT_TRUE(reader.LookupPPC("enPPCStringMessage", "enVirtualMicInputs", pachControlNames[1][0][0], str));
    ASSERT_TRUE(reader.LookupPPC("enPPCIntegerMessage", "enVirtualMicInputs", pachControlNames[1][3][0], in));
    EXPECT_FALSE(reader.LookupPPC("enppcintegermessage", "enVirtualMicInputs", pachControlNames[1][3][0], in));
    int32_t v = 0;
    ASSERT_TRUE(reader.GetPPC(sw, 5, 4, reinterpret_cast<unsigned char*>(&v)));
    EXPECT_EQ(v, 1);
    unsigned char m = 0;
    ASSERT_TRUE(reader.GetPPC(meter, 2, 1, &m));
    EXPECT_EQ(m, 200);
    char s[13];
    EXPECT_FALSE(reader.GetPPC(str, 1, 4, reinterpret_cast<unsigned char*>(s)));
    ASSERT_TRUE(reader.GetPPC(str, 1, 13, reinterpret_cast<unsigned char*>(s)));
    EXPECT_EQ(std::string(s, strnlen(s, 13)), "twelve_chars");
    ASSERT_TRUE(reader.GetPPC(in, 4, 4, reinterpret_cast<unsigned char*>(&v)));
    EXPECT_EQ(v, -42);
    // Outside the arrays: nothing written, still true.
    v = 77;
    EXPECT_TRUE(reader.GetPPC(sw, -1, 4, reinterpret_cast<unsigned char*>(&v)));
    EXPECT_TRUE(reader.GetPPC(sw, 144, 4, reinterpret_cast<unsigned char*>(&v)));
    EXPECT_EQ(v, 77);
    EXPECT_EQ(reader.GetPPCSize(str), 13u);
    EXPECT_EQ(reader.GetPPCSize(meter), 1u);
    EXPECT_EQ(reader.GetPPCSize(sw), 4u);
    EXPECT_EQ(reader.GetPPCSize(PPCSubscriptionManager::PPCHashKey()), 0u);
    EXPECT_EQ(reader.GetTotalSize(), 408575ul);
}

TEST(ServerArrays, LayoutMatchesTheSharedSections)
{
    ServerArrays::CParameterArray<float, 1, false> rotary;
    ServerArrays::CParameterArray<int32_t, 2, true> switches;
    ServerArrays::CParameterArray<unsigned char, 6, false> meters;
    EXPECT_EQ(rotary.GetByteCount(), 261200);
    EXPECT_EQ(switches.GetElementCount(), 138696);
    EXPECT_EQ(switches.GetByteCount(), 17338);
    EXPECT_EQ(meters.GetMaxPaths(1) * meters.GetParams(1), 1296);
    EXPECT_EQ(rotary.GetPathTypeOffset(1), 7);
    EXPECT_TRUE(rotary.RangeCheck(1, 143, 0));
    EXPECT_FALSE(rotary.RangeCheck(1, 144, 0));
    EXPECT_FALSE(rotary.RangeCheck(1, -1, 0));
    EXPECT_FALSE(rotary.RangeCheck(51, 0, 0));
    EXPECT_FALSE(rotary.RangeCheck(-1, 0, 0));
    EXPECT_FALSE(rotary.RangeCheck(1, 0, rotary.GetParams(1)));
    EXPECT_TRUE(rotary.RangeCheck(1, 0, rotary.GetParams(1) - 1));
    float value = 3.0f;
    rotary.GetPPC(51, 0, 0, value, ServerArrays::Int2Type<0>());
    EXPECT_EQ(value, 3.0f);
    rotary.GetPPC(1, 0, 0, value, ServerArrays::Int2Type<0>());
    EXPECT_EQ(value, 0.0f);
}

TEST_F(ServerTest, SingleSubscriptionUpdatesCarryTheCurrentValue)
{
    ASSERT_TRUE(StartSimulator());
    server.reset(new CaptureServer());
    OscNetAddress client = Client("127.0.0.5", 9000);
    WOscMessage plain("/subscribe");
    plain.Add(kFader);
    plain.Add(int32_t(3));
    server->Send(plain, client);
    WOscMessage named("/subscribe");
    named.Add("lvl");
    named.Add(kFader3);
    named.Add(int32_t(1));
    named.Add(int32_t(7));
    server->Send(named, client);
    ASSERT_EQ(Set("enPPCFaderMessage enVirtualMicInputs 3 0 0.25"), "OK");
    server->sent.clear();
    ASSERT_TRUE(server->Update());
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_EQ(server->sent[0].to.GetPort(), 9000);
    auto messages = CaptureServer::Decode(server->sent[0].bytes);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(server->sent[0].bytes.compare(0, 8, std::string("#bundle\0", 8)), 0);
    // Newest first: the id form, channel from the address (3), then the client data.
    EXPECT_EQ(messages[0]->GetOscAddress(), "/lvl");
    EXPECT_EQ(messages[0]->GetTypeTags(), ",fi");
    EXPECT_EQ(messages[0]->GetFloat(0), 0.25f);
    EXPECT_EQ(messages[0]->GetInt(0), 7);
    EXPECT_EQ(messages[1]->GetOscAddress(), kFader);
    EXPECT_EQ(messages[1]->GetTypeTags(), ",if");
    EXPECT_EQ(messages[1]->GetInt(0), 3);
    EXPECT_EQ(messages[1]->GetFloat(0), 0.25f);

    // A single live subscription goes out as a plain message.
    WOscMessage off("/unsubscribe");
    off.Add("lvl");
    server->Send(off, client);
    server->sent.clear();
    ASSERT_TRUE(server->Update());
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_EQ(server->sent[0].bytes[0], '/');
}

TEST_F(ServerTest, ValueQueryAnswersOnce)
{
    ASSERT_TRUE(StartSimulator());
    server.reset(new CaptureServer());
    ASSERT_EQ(Set("enPPCMeterMessage enVirtualMicInputs 2 0 200"), "OK");
    OscNetAddress client = Client("127.0.0.6", 9000);
    WOscMessage query("/enPPCMeterMessage/enVirtualMicInputs/enMeter/2");
    server->Send(query, client);
    server->Send(query, client);
    EXPECT_EQ(server->GetSubscriptionManager().GetSubscriptionCount(client), 1u);
    server->sent.clear();
    ASSERT_TRUE(server->Update());
    ASSERT_EQ(server->sent.size(), 1u);
    auto messages = CaptureServer::Decode(server->sent[0].bytes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->GetOscAddress(), "/enPPCMeterMessage/enVirtualMicInputs/enMeter/2");
    EXPECT_EQ(messages[0]->GetTypeTags(), ",i");
    EXPECT_EQ(messages[0]->GetInt(0), 200);
    server->sent.clear();
    ASSERT_TRUE(server->Update());
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(ServerTest, RenewUnsubscribeAndExpiry)
{
    server.reset(new CaptureServer());
    SubscriptionManager& manager = server->GetSubscriptionManager();
    OscNetAddress client = Client("127.0.0.7", 9000);
    auto send = [&](const std::string& address, std::vector<std::string> strings, std::vector<int> ints) {
        WOscMessage m(address);
        for (auto& s : strings)
            m.Add(s);
        for (int i : ints)
            m.Add(static_cast<int32_t>(i));
        server->Send(m, client);
    };
    send("/subscribe", {"a", kFader3}, {});
    send("/subscribe", {kFader}, {});                 // channel -1, no id
    send("/subscribe", {kFader}, {5});                // channel 5, no id
    EXPECT_EQ(manager.GetSubscriptionCount(client), 3u);
    g_now += 20;
    send("/renew", {"a"}, {});                        // renews /a only
    g_now += 15;                                      // /a at 15 s, the others at 35 s
    server->GetReader().UpdateSubscribers();
    EXPECT_EQ(manager.GetSubscriptionCount(client), 1u);
    ASSERT_NE(manager.GetSubscription(client, "a"), nullptr);
    send("/subscribe", {kFader}, {5});
    g_now += 25;
    send("/renew", {kFader}, {5});                    // the parameter form with its channel
    g_now += 10;                                      // /a at 35 s: expires; the channel-5 one at 10 s
    server->GetReader().UpdateSubscribers();
    EXPECT_EQ(manager.GetSubscriptionCount(client), 1u);
    EXPECT_EQ(manager.GetSubscription(client, "a"), nullptr);
    send("/unsubscribe", {kFader}, {5});
    EXPECT_EQ(manager.GetSubscriptionCount(client), 0u);
    // Exactly 30 s old is still live; 31 s is gone.
    send("/subscribe", {"b", kFader3}, {});
    g_now += 30;
    server->GetReader().UpdateSubscribers();
    EXPECT_EQ(manager.GetSubscriptionCount(client), 1u);
    g_now += 1;
    server->GetReader().UpdateSubscribers();
    EXPECT_EQ(manager.GetSubscriptionCount(client), 0u);
    // Renew-all reports success without an entry; remove-all does not.
    EXPECT_TRUE(manager.RenewAllSubscriptions(client));
    EXPECT_FALSE(manager.RemoveAllSubscriptions(client));
}

TEST_F(ServerTest, BundlesFlushAtTheLimit)
{
    server.reset(new CaptureServer());
    SubscriptionManager& manager = server->GetSubscriptionManager();
    OscNetAddress client = Client("127.0.0.8", 9000);
    // Plain subscriptions whose updates are exactly 100 bytes: a 96-byte address, ",i" and the int.
    for (int i = 0; i < 30; ++i) {
        std::string id = "/" + std::string(88, 'x') + (i < 10 ? "0" : "") + std::to_string(i);
        Subscription* s = new Subscription(client, id, static_cast<unsigned long>(g_now));
        s->SetClientData(i);
        ASSERT_EQ(std::unique_ptr<WOscMessage>(s->GetUpdate())->GetBufferLen(), 100);
        manager.AddSubscription(s);
    }
    server->sent.clear();
    server->GetReader().UpdateSubscribers();
    ASSERT_EQ(server->sent.size(), 3u);
    EXPECT_EQ(server->sent[0].bytes.size(), 1472u);
    EXPECT_EQ(server->sent[1].bytes.size(), 1472u);
    EXPECT_EQ(server->sent[2].bytes.size(), 224u);
    EXPECT_EQ(CaptureServer::Decode(server->sent[0].bytes).size(), 14u);
    EXPECT_EQ(CaptureServer::Decode(server->sent[2].bytes).size(), 2u);
}

TEST_F(ServerTest, QuickAndBatchBlobsByteForByte)
{
    ASSERT_TRUE(StartSimulator());
    // The quick subscription is taken only from the legacy receive port number.
    OscServerPorts ports = TestPorts();
    ports.inLegacy = 24000;
    server.reset(new CaptureServer(ports));
    PPCSubscriptionManager& reader = server->GetReader();
    auto index = [&](const char* type, const char* pt, const char* name) {
        PPCSubscriptionManager::PPCHashKey key;
        EXPECT_TRUE(reader.LookupPPC(type, pt, name, key));
        return std::to_string(key.Parameter());
    };
    const std::string mute = index("enPPCSwitchMessage", "enVirtualMicInputs", "enMuteStatus");
    ASSERT_EQ(Set("enPPCSwitchMessage enVirtualMicInputs 5 " + mute + " 1"), "OK");
    ASSERT_EQ(Set("enPPCIntegerMessage enVirtualMicInputs 2 " + index("enPPCIntegerMessage", "enVirtualMicInputs", "enChannelColour") + " 6"), "OK");
    const std::string fader = index("enPPCFaderMessage", "enVirtualMicInputs", "enFaderLevel");
    ASSERT_EQ(Set("enPPCFaderMessage enVirtualMicInputs 3 " + fader + " 0.5"), "OK");
    const std::string meter = index("enPPCMeterMessage", "enVirtualMicInputs", "enMeter");
    ASSERT_EQ(Set("enPPCMeterMessage enVirtualMicInputs 3 " + meter + " 200"), "OK");
    ASSERT_EQ(Set("enPPCStringMessage enVirtualMicInputs 4 " + index("enPPCStringMessage", "enVirtualMicInputs", "enPathname") + " abcdefghijkl"), "OK");

    OscNetAddress quickClient = Client("127.0.0.9", 24000);
    WOscMessage strip("/quicksubscribe");
    strip.Add("strip");
    strip.Add("st");
    strip.Add(int32_t(5));
    strip.Add(int32_t(2));
    strip.Add("enVirtualMicInputs");
    server->Send(strip, quickClient);
    server->Send(strip, Client("127.0.0.10", 24001));  // refused: not the legacy receive port
    EXPECT_EQ(reader.GetAllSubscriptionsCount(), 1u);
    server->sent.clear();
    ASSERT_TRUE(server->Update());
    ASSERT_EQ(server->sent.size(), 1u);
    auto messages = CaptureServer::Decode(server->sent[0].bytes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->GetOscAddress(), "/st");
    ASSERT_EQ(messages[0]->GetTypeTags(), ",b");
    const WOscBlob& blob = messages[0]->GetBlob(0);
    std::vector<uint8_t> expected(160, 0);
    float half = 0.5f;
    expected[40 * 1 + 0] = 200;                               // path 3: meter
    std::memcpy(&expected[40 * 1 + 4], &half, 4);             // path 3: fader
    std::memcpy(&expected[40 * 2 + 24], "abcdefghijkl", 12);  // path 4: name
    expected[40 * 3 + 12] = 1;                                // path 5: mute
    expected[40 * 0 + 20] = 6;                                // path 2: colour
    EXPECT_EQ(std::vector<uint8_t>(blob.begin(), blob.end()), expected);

    // Batch: fader, mute switch and meter over channels 6..4 (ordered to 4..6), client data 11.
    OscNetAddress batchClient = Client("127.0.0.11", 9000);
    WOscMessage batch("/batchsubscribe");
    batch.Add("bt");
    batch.Add(kFader);
    batch.Add("/enPPCSwitchMessage/enVirtualMicInputs/enMuteStatus");
    batch.Add("/enPPCMeterMessage/enVirtualMicInputs/enMeter");
    batch.Add(int32_t(6));
    batch.Add(int32_t(4));
    batch.Add(int32_t(11));
    server->Send(batch, batchClient);
    ASSERT_EQ(Set("enPPCFaderMessage enVirtualMicInputs 4 " + fader + " 0.5"), "OK");
    ASSERT_EQ(Set("enPPCMeterMessage enVirtualMicInputs 6 " + meter + " 7"), "OK");
    server->sent.clear();
    ASSERT_TRUE(server->Update());
    const CaptureServer::Datagram* toBatch = nullptr;
    for (auto& d : server->sent)
        if (d.to == batchClient)
            toBatch = &d;
    ASSERT_NE(toBatch, nullptr);
    messages = CaptureServer::Decode(toBatch->bytes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->GetOscAddress(), "/bt");
    ASSERT_EQ(messages[0]->GetTypeTags(), ",bi");
    EXPECT_EQ(messages[0]->GetInt(0), 11);
    std::vector<uint8_t> b(27, 0);
    std::memcpy(&b[0], &half, 4);  // channel 4 fader
    b[9 + 4] = 1;                  // channel 5 mute, at offset 13
    b[18 + 8] = 7;                 // channel 6 meter
    const WOscBlob& got = messages[0]->GetBlob(0);
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()), b);

    // The client methods describe it.
    WOscMessage describe("/admin/client/127.0.0.11:1/subscription");
    describe.Add("bt");
    server->sent.clear();
    server->Send(describe, Client("127.0.0.1", 5555));
    ASSERT_EQ(server->sent.size(), 1u);
    messages = CaptureServer::Decode(server->sent[0].bytes);
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(messages[0]->GetNumStrings(), 8);
    EXPECT_EQ(messages[0]->GetString(0), std::string("address=") + kFader +
                                             ":/enPPCSwitchMessage/enVirtualMicInputs/enMuteStatus:/enPPCMeterMessage/enVirtualMicInputs/enMeter");
    EXPECT_EQ(messages[0]->GetString(1), "blob_size=27");
    EXPECT_EQ(messages[0]->GetString(2), "blob_types=fic");
    EXPECT_EQ(messages[0]->GetString(3), "end_channel=6");
    EXPECT_EQ(messages[0]->GetString(4), "id=/bt");
    EXPECT_EQ(messages[0]->GetString(5).rfind("last_renewed=", 0), 0u);
    EXPECT_EQ(messages[0]->GetString(6), "start_channel=4");
    EXPECT_EQ(messages[0]->GetString(7), "user_data=11");
}

TEST_F(ServerTest, HostileRangesAndPatternsAreBounded)
{
    server.reset(new CaptureServer());
    SubscriptionManager& manager = server->GetSubscriptionManager();
    OscNetAddress client = Client("127.0.0.12", 24000);
    // A range that would wrap a 32-bit length, a range past the path type, an empty id.
    WOscMessage huge("/batchsubscribe");
    huge.Add("x");
    huge.Add(kFader);
    huge.Add(int32_t(0));
    huge.Add(int32_t(-1));
    server->Send(huge, client);
    WOscMessage past("/batchsubscribe");
    past.Add("x");
    past.Add(kFader);
    past.Add(int32_t(0));
    past.Add(int32_t(144));
    server->Send(past, client);
    WOscMessage noId("/batchsubscribe");
    noId.Add("");
    noId.Add(kFader);
    noId.Add(int32_t(0));
    noId.Add(int32_t(1));
    server->Send(noId, client);
    // A subscription whose update address would not begin with "/".
    WOscMessage bad("/subscribe");
    bad.Add("a");
    bad.Add("/b");
    bad.Add("c");
    server->Send(bad, client);
    EXPECT_EQ(manager.GetAllSubscriptionsCount(), 0u);
    WOscMessage fits("/batchsubscribe");
    fits.Add("x");
    fits.Add(kFader);
    fits.Add(int32_t(0));
    fits.Add(int32_t(143));
    server->Send(fits, client);
    EXPECT_EQ(manager.GetAllSubscriptionsCount(), 1u);

    // One query to every parameter: its matches are capped, and the one-shot answers share one id.
    auto start = std::chrono::steady_clock::now();
    OscNetAddress greedy = Client("127.0.0.13", 9000);
    server->Send(Msg("/*/*/*/*"), greedy);
    server->Send(Msg("/*/*/*"), greedy);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(manager.GetSubscriptionCount(greedy), 2u);
    EXPECT_LT(seconds, 2.0);
    std::vector<WOscMethod*> methods;
    EXPECT_FALSE(server->GetRootContainer().DispatchMessage("/*/*/*/*", methods, WOscReceiver::kMaxMatchesPerMessage));
    EXPECT_EQ(methods.size(), WOscReceiver::kMaxMatchesPerMessage);
    // Subscriptions per client are capped.
    for (size_t i = 0; i < SubscriptionManager::kMaxSubscriptionsPerClient + 10; ++i) {
        WOscMessage more("/subscribe");
        more.Add("id" + std::to_string(i));
        more.Add(kFader3);
        server->Send(more, greedy);
    }
    EXPECT_EQ(manager.GetSubscriptionCount(greedy), SubscriptionManager::kMaxSubscriptionsPerClient);
    server->GetReader().UpdateSubscribers();  // the one-shot answers go once
    EXPECT_EQ(manager.GetSubscriptionCount(greedy), SubscriptionManager::kMaxSubscriptionsPerClient - 2);
}

TEST_F(ServerTest, ServiceAnswers)
{
    server.reset(new CaptureServer());
    OscNetAddress client = Client("127.0.0.14", 7777);
    auto ask = [&](WOscMessage m) {
        server->sent.clear();
        server->Send(m, client);
        std::vector<std::unique_ptr<WOscMessage>> out;
        if (server->sent.size() == 1)
            out = CaptureServer::Decode(server->sent[0].bytes);
        return out;
    };
    auto info = ask(Msg("/info"));
    ASSERT_EQ(info.size(), 1u);
    ASSERT_EQ(info[0]->GetNumStrings(), 5);
    EXPECT_EQ(info[0]->GetString(0), "server_version=2.0");
    EXPECT_EQ(info[0]->GetString(1), "server_name=");
    EXPECT_EQ(info[0]->GetString(2), "console_model=LNZ Offline Editor");
    auto status = ask(Msg("/status"));
    ASSERT_EQ(status.size(), 1u);
    ASSERT_EQ(status[0]->GetNumStrings(), 4);
    EXPECT_EQ(status[0]->GetString(0), "standby");
    EXPECT_EQ(status[0]->GetString(1), "");
    WOscMessage pref("/preference");
    pref.Add("sync");
    auto p = ask(pref);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->GetTypeTags(), ",si");
    EXPECT_EQ(p[0]->GetInt(0), 1);
    WOscMessage setOff("/preference");
    setOff.Add("sync");
    setOff.Add(int32_t(0));
    p = ask(setOff);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->GetTypeTags(), ",s");
    EXPECT_FALSE(server->GetReader().IsSyncModeEnabled());
    WOscMessage caps("/preference");
    caps.Add("SYNC");
    p = ask(caps);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->GetTypeTags(), ",s");
    EXPECT_TRUE(ask(Msg("/preference")).empty());
    // Debug answers only in debug mode.
    EXPECT_TRUE(ask(Msg("/debug")).empty());
    WOscMessage enable("/debug");
    enable.Add("enable");
    auto d = ask(enable);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->GetString(0), "0 subscriptions for ip: 127.0.0.14, 0 subscriptions in total");
    WOscMessage disable("/debug");
    disable.Add("disable");
    EXPECT_TRUE(ask(disable).empty());
    // Clients and their subscriptions.
    WOscMessage sub("/subscribe");
    sub.Add("a");
    sub.Add(kFader3);
    server->Send(sub, Client("10.0.0.5", 49152));
    WOscMessage sub2("/subscribe");
    sub2.Add("b");
    sub2.Add(kFader3);
    server->Send(sub2, Client("10.0.0.5", 49153));
    auto clients = ask(Msg("/admin/clients"));
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]->GetTypeTags(), ",si");
    EXPECT_EQ(clients[0]->GetString(0), "10.0.0.5:49152");
    EXPECT_EQ(clients[0]->GetInt(0), 2);
    for (const char* address : {"/admin/client/10.0.0.5:49152/subscriptions", "/admin/client/10.0.0.5/subscriptions"}) {
        auto list = ask(Msg(address));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->GetOscAddress(), address);
        ASSERT_EQ(list[0]->GetNumStrings(), 2);
        EXPECT_EQ(list[0]->GetString(0), "/b");
        EXPECT_EQ(list[0]->GetString(1), "/a");
    }
    auto none = ask(Msg("/admin/client/*/subscriptions"));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]->GetTypeTags(), ",");
    WOscMessage one("/admin/client/10.0.0.5:1/subscription");
    one.Add("a");
    auto details = ask(one);
    ASSERT_EQ(details.size(), 1u);
    ASSERT_EQ(details[0]->GetNumStrings(), 4);
    EXPECT_EQ(details[0]->GetString(0), std::string("address=") + kFader3);
    EXPECT_EQ(details[0]->GetString(1), "id=/a");
    EXPECT_EQ(details[0]->GetString(3), "user_data=0");
    // Legacy requesters are answered at the legacy reply port.
    server->sent.clear();
    server->Send(Msg("/info"), Client("127.0.0.1", 24001));
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_EQ(server->sent[0].to.GetPort(), 24001);
}

TEST_F(ServerTest, EncodedUpdatesEqualTheBuiltMessages)
{
    PPCSubscriptionManager& reader = server->GetReader();
    OscNetAddress client = Client("127.0.0.15", 9000);
    const char* addresses[] = {kFader3, kFader, "/enPPCStringMessage/enVirtualMicInputs/enPathname/2",
                               "/enPPCSwitchMessage/enVirtualMicInputs/enMuteStatus/1",
                               "/enPPCMeterMessage/enVirtualMicInputs/enMeter/0", "/enPPCIntegerMessage/enGlobals/enSharedMemClientPID",
                               "/no/such/parameter", "/short"};
    for (const char* address : addresses) {
        for (const char* id : {"", "named"}) {
            for (bool data : {false, true}) {
                SCOPED_TRACE(std::string(address) + " " + id + (data ? " with data" : ""));
                PPCSingleSubscription s(reader, client, address, id, 3, 0);
                if (data)
                    s.SetClientData(-9);
                std::unique_ptr<WOscMessage> built(s.GetUpdate());
                std::vector<char> encoded;
                s.EncodeUpdate(encoded);
                EXPECT_EQ(std::string(encoded.begin(), encoded.end()),
                          std::string(built->GetBuffer(), static_cast<size_t>(built->GetBufferLen())));
            }
        }
    }
    PPCSingleSubscription bad(reader, client, "no-slash", "", 0, 0);
    std::vector<char> out;
    EXPECT_THROW(bad.EncodeUpdate(out), WOscException);
}

TEST_F(ServerTest, PollingModeCopiesAtItsIntervalWithoutAnnouncing)
{
    ASSERT_TRUE(StartSimulator());
    server.reset(new CaptureServer());
    PPCSubscriptionManager& reader = server->GetReader();
    reader.SetSyncModeEnabled(false);
    const std::string before = sim.Ask("stats");
    ASSERT_TRUE(reader.GetNewData());
    uint64_t copies = reader.CopyCount();
    SleepMs(10);
    reader.GetNewData();
    EXPECT_LE(reader.CopyCount(), copies + 1);
    SleepMs(35);
    EXPECT_TRUE(reader.GetNewData());
    SleepMs(100);
    EXPECT_EQ(sim.Ask("stats"), before);  // no process id announcement reached the console
    EXPECT_FALSE(reader.IsSyncModeEnabled());
}

TEST_F(ServerTest, QuickSetsHaveTheirSizesAndBounds)
{
    OscServerPorts ports = TestPorts();
    ports.inLegacy = 24000;
    server.reset(new CaptureServer(ports));
    PPCSubscriptionManager& reader = server->GetReader();
    OscNetAddress client = Client("127.0.0.16", 24000);
    struct Case {
        const char* kind;
        int first, last;
        const char* pathType;
        size_t blob;  // 0: refused
    };
    const Case cases[] = {
        {"meter", 0, 0, nullptr, 91},
        {"geq", 0, 35, nullptr, 5040},
        {"geq", 36, 36, nullptr, 0},
        {"strip", 3, 3, "enVirtualMicInputs", 40},
        {"strip", 0, -1, "enVirtualMicInputs", 0},
        {"strip", 0, 23, "enVirtualMonitors", 0},
        {"strip", 0, 0, "enVirtualMonitors", 40},
        {"bogus", 0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.first) + ".." + std::to_string(c.last));
        WOscString pathType = c.pathType ? c.pathType : "";
        PPCQuickSubscription s(reader, client, "q", c.kind, static_cast<unsigned>(c.first), static_cast<unsigned>(c.last),
                               c.pathType ? &pathType : nullptr);
        EXPECT_EQ(s.IsValid(), c.blob != 0);
        if (c.blob) {
            std::unique_ptr<WOscMessage> m(s.GetUpdate());
            ASSERT_EQ(m->GetNumBlobs(), 1);
            EXPECT_EQ(m->GetBlob(0).size(), c.blob);
        }
    }
    PPCQuickSubscription noId(reader, client, "", "meter", 0, 0, nullptr);
    EXPECT_FALSE(noId.IsValid());
}

namespace {

// Keeps the lines the server logs.
class CaptureLog : public Logging::ILog {
public:
    std::vector<std::string> lines;
    void Keep(const char* format, va_list arguments)
    {
        char text[2048];
        std::vsnprintf(text, sizeof text, format, arguments);
        lines.push_back(text);
    }
#define CAPTURE(name)                               \
    void name(const char* format, ...) override     \
    {                                               \
        va_list a;                                  \
        va_start(a, format);                        \
        Keep(format, a);                            \
        va_end(a);                                  \
    }
    CAPTURE(LogDebug)
    CAPTURE(LogInformation)
    CAPTURE(LogWarning)
    CAPTURE(LogCritical)
    CAPTURE(LogRaw)
#undef CAPTURE
    void va_LogDebug(const char* f, va_list a) override { Keep(f, a); }
    void va_LogInformation(const char* f, va_list a) override { Keep(f, a); }
    void va_LogWarning(const char* f, va_list a) override { Keep(f, a); }
    void va_LogCritical(const char* f, va_list a) override { Keep(f, a); }
};

}  // namespace

TEST(ServerReader, ShortSegmentIsSkippedWithOneLogLine)
{
    testsupport::ShmScope shm;
    // A producer whose buffers are shorter than the layout.
    SharedMemoryComms* writer = SharedMemoryComms::GetInstance(1000);
    ASSERT_NE(writer, nullptr);
    writer->SetBufferID(0);
    writer->BroadcastSharedBufferID();
    void* address = nullptr;
    unsigned long length = 0;
    ASSERT_TRUE(writer->WriteLock(address, length));
    writer->Unlock();
    CaptureLog log;
    {
        CaptureServer server;
        g_pLogger = &log;
        EXPECT_FALSE(server.GetReader().ProcessMCUpdate());
        EXPECT_FALSE(server.GetReader().ProcessMCUpdate());
        EXPECT_EQ(server.GetReader().CopyCount(), 0u);
    }
    g_pLogger = nullptr;
    size_t notices = 0;
    for (const auto& line : log.lines)
        notices += line.find("fewer than the 408575 of the layout") != std::string::npos;
    EXPECT_EQ(notices, 1u) << (log.lines.empty() ? std::string("no lines") : log.lines[0]);
    SharedMemoryComms::FreeInstance(writer);
}

TEST_F(ServerTest, MethodsWriteTheirDebugLines)
{
    CaptureLog log;
    g_pLogger = &log;
    WOscContainer root;
    WOscContainer* type = new WOscContainer(&root, "enPPCFaderMessage");
    WOscContainer* pathType = new WOscContainer(type, "enVirtualMicInputs");
    auto* legacy = new PPCLegacyMethod(pathType, server.get(), "enFaderLevel", "", enPPCFaderMessage,
                                       enVirtualMicInputs, 1);
    WOscContainer* parameter = new WOscContainer(pathType, "enFaderLevel");
    auto* perPath = new PPCMethod(parameter, server.get(), "3", "", enPPCFaderMessage, enVirtualMicInputs, 1, 3);
    WOscMessage twoInts(kFader3);
    twoInts.Add(int32_t(1));
    twoInts.Add(int32_t(2));
    OscNetAddress main = Client("127.0.0.1", 7777);
    perPath->Method(&twoInts, WOscTimeTag(), &main);
    OscNetAddress legacyClient = Client("127.0.0.1", 24001);
    legacy->Method(&twoInts, WOscTimeTag(), &legacyClient);
    g_pLogger = nullptr;
    const std::vector<std::string> expected = {
        "creating PPCLegacyMethod: /enPPCFaderMessage/enVirtualMicInputs/enFaderLevel messageType=4 "
        "virtualPathType=1 parameterType=1",
        "created PPCMethod: /enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3 messageType=4 virtualPathType=1 "
        "parameterType=1 channel=3",
        "too many args: ,ii",
        "legacy: /enPPCFaderMessage/enVirtualMicInputs/enFaderLevel with tags ,ii",
    };
    EXPECT_EQ(log.lines, expected);

    // The console's destination: dotted text, or a host name resolved to its first IPv4 address.
    sockaddr_in address;
    ASSERT_TRUE(PPCMethodBase::ConstructDestinationAddr("localhost", 7050, address));
    EXPECT_EQ(address.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(ntohs(address.sin_port), 7050);
    ASSERT_TRUE(PPCMethodBase::ConstructDestinationAddr(nullptr, 7050, address));
    EXPECT_EQ(address.sin_addr.s_addr, htonl(INADDR_ANY));
}

namespace {
double g_clock = 5000.0;
double FakeClock() { return g_clock; }
}  // namespace

TEST_F(ServerTest, RunningWindowFollowsTheLastUpdateRun)
{
    PPCSubscriptionManager& reader = server->GetReader();
    double (*saved)() = PPCSubscriptionManager::st_pfnTime;
    PPCSubscriptionManager::st_pfnTime = FakeClock;
    EXPECT_FALSE(reader.IsRunning());
    reader.UpdateSubscribers();
    g_clock += 0.1;
    EXPECT_TRUE(reader.IsRunning());
    g_clock += 0.15;
    EXPECT_FALSE(reader.IsRunning());
    // The status answer follows it.
    reader.UpdateSubscribers();
    server->sent.clear();
    server->Send(Msg("/status"), Client("127.0.0.17", 7777));
    ASSERT_EQ(server->sent.size(), 1u);
    auto status = CaptureServer::Decode(server->sent[0].bytes);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]->GetString(0), "active");
    PPCSubscriptionManager::st_pfnTime = saved;
}

TEST_F(ServerTest, SubscriptionsOfAllClientsAreCappedWithOneLogLine)
{
    CaptureLog log;
    g_pLogger = &log;
    SubscriptionManager& manager = server->GetSubscriptionManager();
    const size_t perClient = 2000, clients = SubscriptionManager::kMaxSubscriptionsTotal / perClient + 5;
    auto subscribe = [&](const OscNetAddress& client, const std::string& id) {
        WOscMessage m("/subscribe");
        m.Add(id);
        m.Add(kFader3);
        server->Send(m, client);
    };
    auto client = [](size_t c) { return Client(("127.0.1." + std::to_string(c + 1)).c_str(), 9000); };
    for (size_t c = 0; c < clients; ++c)
        for (size_t i = 0; i < perClient; ++i)
            subscribe(client(c), "id" + std::to_string(i));
    EXPECT_EQ(manager.GetAllSubscriptionsCount(), SubscriptionManager::kMaxSubscriptionsTotal);
    EXPECT_EQ(manager.GetSubscriptionCount(client(clients - 1)), 0u);
    size_t notices = 0;
    for (const auto& line : log.lines)
        notices += line.find("subscriptions in all; further subscriptions are refused") != std::string::npos;
    EXPECT_EQ(notices, 1u);
    // At the cap an equal subscription still replaces its twin; a removal makes room for one more.
    subscribe(client(0), "id0");
    EXPECT_EQ(manager.GetSubscriptionCount(client(0)), perClient);
    ASSERT_NE(manager.GetSubscription(client(0), "id0"), nullptr);
    WOscMessage unsubscribe("/unsubscribe");
    unsubscribe.Add("id1");
    server->Send(unsubscribe, client(0));
    subscribe(client(clients - 1), "late");
    EXPECT_EQ(manager.GetSubscriptionCount(client(clients - 1)), 1u);
    EXPECT_EQ(manager.GetAllSubscriptionsCount(), SubscriptionManager::kMaxSubscriptionsTotal);
    manager.RemoveAllSubscriptions(client(1));
    EXPECT_EQ(manager.GetAllSubscriptionsCount(), SubscriptionManager::kMaxSubscriptionsTotal - perClient);
    g_pLogger = nullptr;
}

TEST_F(ServerTest, ListingsStopWhereOneDatagramEnds)
{
    // 2,000 subscriptions with 60-character ids would list in 128 kB, more than a datagram can carry.
    OscNetAddress client = Client("127.0.0.31", 9000);
    for (int i = 0; i < 2000; ++i) {
        WOscMessage m("/subscribe");
        char id[64];
        std::snprintf(id, sizeof id, "/%059d", i);
        m.Add(std::string(id));
        m.Add(kFader3);
        server->Send(m, client);
    }
    server->sent.clear();
    server->Send(Msg("/admin/client/127.0.0.31:9000/subscriptions"), Client("127.0.0.32", 7777));
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_LE(server->sent[0].bytes.size(), SubscriptionManager::kMaxUpdateBytes);
    EXPECT_EQ(server->SendFailures(), 0u);
    auto reply = CaptureServer::Decode(server->sent[0].bytes);
    ASSERT_EQ(reply.size(), 1u);
    const int listed = reply[0]->GetNumStrings();
    EXPECT_GT(listed, 800);
    EXPECT_LT(listed, 2000);
    char newest[64];
    std::snprintf(newest, sizeof newest, "/%059d", 1999);
    EXPECT_EQ(reply[0]->GetString(0), newest);
}
