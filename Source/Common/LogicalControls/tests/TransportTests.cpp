#include "BMAContainer.h"
#include "RawPPCMsg.h"
#include "TestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace PPCWire;

namespace {

// A loopback UDP socket that collects what the transport sends.
struct Collector {
    int fd = -1;
    unsigned port = 0;
    Collector()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        int size = 4 * 1024 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Collector() { ::close(fd); }
    std::vector<std::vector<unsigned char>> Drain(int timeoutMs = 500)
    {
        std::vector<std::vector<unsigned char>> out;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                return out;
            std::vector<unsigned char> d(70000);
            ssize_t n = ::recv(fd, d.data(), d.size(), 0);
            if (n < 0)
                return out;
            d.resize(static_cast<size_t>(n));
            out.push_back(std::move(d));
            timeoutMs = 100;
        }
    }
};

std::vector<unsigned char> Packet(uint32_t type, uint32_t id, uint32_t number, uint32_t count,
                                  const std::vector<unsigned char>& payload, long claimed = -1)
{
    std::vector<unsigned char> p(20 + payload.size());
    PPCPacketHeader h;
    h.type = type;
    h.messageID = id;
    h.number = number;
    h.count = count;
    h.dataLength = claimed < 0 ? static_cast<uint32_t>(payload.size()) : static_cast<uint32_t>(claimed);
    h.Write(p.data());
    std::memcpy(p.data() + 20, payload.data(), payload.size());
    return p;
}

struct Handler : CMsgHandlerBase {
    using CMsgHandlerBase::OnReceivedData;
    void OnReceivedData(char*, long, const ZevSocketIO::CIPString&) override {}
    int Validate(const std::vector<unsigned char>& d, std::vector<unsigned char>& buffer, int& size)
    {
        return ValidatePacketSequence(reinterpret_cast<const char*>(d.data()), static_cast<long>(d.size()),
                                      buffer.data(), size);
    }
};

}  // namespace

TEST(Transport, SendAllPacks2600FloatChangesIntoTwoDatagrams)
{
    testsupport::ShmScope shm;
    Collector collector;
    CBMAContainer store;
    store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, "227.0.0.32", "225.0.0.34", "127.0.0.1");
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(collector.port));
    store.SetWriteLocally(false);
    for (int i = 0; i < 2600; ++i)
        store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, i / 280, i % 280, static_cast<float>(i), false, false);
    EXPECT_TRUE(store.SendAll());
    EXPECT_EQ(store.GetPPCBufferSize(), 0);
    auto datagrams = collector.Drain();
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_EQ(datagrams[0].size(), 64980u);
    EXPECT_EQ(datagrams[1].size(), 10460u);
    int next = 0;
    for (const auto& d : datagrams) {
        PPCPacketHeader h;
        h.Read(d.data());
        EXPECT_EQ(h.type, 1u);
        EXPECT_EQ(h.number, 1u);
        EXPECT_EQ(h.count, 1u);
        EXPECT_EQ(h.dataLength, d.size() - 20);
        ForEachPPCRecord(d.data() + 20, h.dataLength, [&](const PPCRecordView& r) {
            EXPECT_EQ(r.messageType, enPPCRotaryMessage);
            EXPECT_EQ(r.path * 280 + r.parameter, next);
            uint32_t bits = GetU32(r.value);
            float f;
            std::memcpy(&f, &bits, 4);
            EXPECT_EQ(f, static_cast<float>(next));
            ++next;
        });
    }
    EXPECT_EQ(next, 2600);
    // An empty queue sends nothing.
    EXPECT_FALSE(store.SendAll());
    EXPECT_TRUE(collector.Drain(100).empty());
}

TEST(Transport, StringChangeIsA38ByteRecord)
{
    testsupport::ShmScope shm;
    Collector collector;
    CBMAContainer store;
    store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, nullptr, nullptr, nullptr);
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(collector.port));
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(collector.port));  // every packet goes twice
    store.SetWriteLocally(false);
    ZevGConsoleString name{};
    std::memcpy(name.m_szString, "Stage", 5);
    name.m_szString[8] = 'x';  // bytes after the terminator travel too
    store.SetPPC(enPPCStringMessage, enGlobals, 0, 74, name, false, false);
    EXPECT_TRUE(store.SendAll());
    auto got = collector.Drain();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_EQ(got[0].size(), 20u + 38u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(GetI32(got[0].data() + 20 + 21), 13);
    EXPECT_EQ(std::memcmp(got[0].data() + 20 + 25, name.m_szString, 13), 0);
}

TEST(Transport, FailedSerialisationDoesNotBlockTheQueue)
{
    testsupport::ShmScope shm;
    Collector collector;
    struct Store : CBMAContainer {
        void Append(CRawPPCMsg* m)
        {
            pthread_mutex_lock(&m_QueueMutex);
            m_Queue.AddMsgToTail(m);
            pthread_mutex_unlock(&m_QueueMutex);
        }
    } store;
    store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, nullptr, nullptr, nullptr);
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(collector.port));
    CPPCEventBase<int> event{enPPCIntegerMessage, enGlobals, 0, 2, 22, 0, 0};
    CRawPPCMsg* broken = store.CreateRawMsg(event, false);
    delete[] broken->GetValue();
    broken->SetValue(nullptr);
    store.Append(broken);
    event.nParameter = 3;
    store.Append(store.CreateRawMsg(event, false));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.SendAll());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("dropping PPC msg that failed to serialise"), std::string::npos);
    EXPECT_EQ(store.GetPPCBufferSize(), 0);
    auto got = collector.Drain();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 20u + 29u);
    EXPECT_EQ(GetI32(got[0].data() + 20 + 17), 3);
}

TEST(Transport, PacketSequenceValidation)
{
    Handler h;
    std::vector<unsigned char> buffer(100);
    std::vector<unsigned char> ten(10, 0xAB);
    struct Case { const char* what; std::vector<unsigned char> datagram; int size; int result; };
    std::vector<unsigned char> nineteen(19, 0);
    const Case cases[] = {
        {"19 bytes", nineteen, 100, -1},
        {"number 0", Packet(1, 7, 0, 1, ten), 100, -1},
        {"number above count", Packet(1, 7, 3, 2, ten), 100, -1},
        {"type 90", Packet(90, 7, 1, 1, ten), 100, -1},
        {"single packet", Packet(1, 7, 1, 1, ten), 100, 1},
        {"type 3 complete", Packet(3, 7, 1, 1, ten), 100, 3},
        {"exactly the buffer", Packet(0, 7, 1, 1, ten), 10, 0},
        {"one byte too big", Packet(0, 7, 1, 1, ten), 9, -1},
        {"claims more than received", Packet(1, 7, 1, 1, ten, 11), 100, -1},
        {"count above five", Packet(1, 8, 1, 6, ten), 100, -1},
    };
    for (const Case& c : cases) {
        int size = c.size;
        EXPECT_EQ(h.Validate(c.datagram, buffer, size), c.result) << c.what;
        if (c.result >= 0) {
            EXPECT_EQ(size, 10) << c.what;
        }
    }

    // Fragments 2 of 2 then 1 of 2: the second completes the message, fragment 1's payload first.
    std::vector<unsigned char> one(5, 1), two(3, 2);
    int size = 100;
    EXPECT_EQ(h.Validate(Packet(0, 42, 2, 2, two), buffer, size), -1);
    size = 100;
    EXPECT_EQ(h.Validate(Packet(0, 43, 1, 2, one), buffer, size), -1);  // another message id
    size = 100;
    EXPECT_EQ(h.Validate(Packet(0, 42, 1, 2, one), buffer, size), 0);
    ASSERT_EQ(size, 8);
    EXPECT_EQ(std::vector<unsigned char>(buffer.begin(), buffer.begin() + 8),
              (std::vector<unsigned char>{1, 1, 1, 1, 1, 2, 2, 2}));
    // A reassembled message that does not fit the buffer is refused.
    size = 7;
    EXPECT_EQ(h.Validate(Packet(0, 42, 1, 2, one), buffer, size), -1);
}

TEST(Transport, UpdateMessagesAreParsedWithinTheReceivedBytes)
{
    // Type 2 carries string then rotary; an empty string array still has its length word.
    CMCUpdateMsg out;
    out.SetUpdateType(enMCUpdateRotary);
    unsigned char rot[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    out.SetArray(enPPCRotaryMessage, rot, 8);
    std::vector<unsigned char> wire(static_cast<size_t>(out.GetTotalSize()));
    unsigned char* p = wire.data();
    out >> &p;
    ASSERT_EQ(wire.size(), 17u + 4u + 4u + 8u);
    EXPECT_EQ(GetI32(wire.data() + 13), static_cast<int32_t>(wire.size() - 17));

    CMCUpdateMsg in;
    in.SetShallowMode(true);
    ASSERT_TRUE(in.Parse(wire.data(), wire.size()));
    EXPECT_EQ(in.GetArrayLength(enPPCStringMessage), 0);
    ASSERT_EQ(in.GetArrayLength(enPPCRotaryMessage), 8);
    EXPECT_EQ(std::memcmp(in.GetArrayData(enPPCRotaryMessage), rot, 8), 0);

    testing::internal::CaptureStdout();
    for (size_t cut = 0; cut < wire.size(); ++cut) {
        CMCUpdateMsg t;
        EXPECT_FALSE(t.Parse(wire.data(), cut)) << cut;
    }
    testing::internal::GetCapturedStdout();

    // Counting records: two floats and one string.
    std::vector<unsigned char> stream;
    auto add = [&](int type, int n) {
        std::vector<unsigned char> r(25 + static_cast<size_t>(n), 0);
        PutU32(r.data(), 1);
        PutI32(r.data() + 5, type);
        PutI32(r.data() + 21, n);
        stream.insert(stream.end(), r.begin(), r.end());
    };
    add(1, 4);
    add(1, 4);
    add(0, 13);
    unsigned long c[7];
    EXPECT_TRUE(CRawPPCMsg::AnalyseStream(stream.data(), stream.size(), c[0], c[1], c[2], c[3], c[4], c[5], c[6]));
    EXPECT_EQ(c[0], 1u);
    EXPECT_EQ(c[1], 2u);
    EXPECT_FALSE(CRawPPCMsg::AnalyseStream(stream.data(), stream.size() - 1, c[0], c[1], c[2], c[3], c[4], c[5], c[6]));
}

TEST(Transport, RemoteAddressTable)
{
    Handler h;
    std::string fifty(50, '1');
    h.SetRemoteAddress(fifty.c_str(), 0, 7050);
    EXPECT_EQ(h.GetRemoteCount(), 0);
    for (int i = 0; i < 7; ++i)
        h.SetRemoteAddress("127.0.0.1", 0, i == 0 ? -1 : 7050);
    EXPECT_EQ(h.GetRemoteCount(), 5);
    EXPECT_EQ(h.GetRemote(0).nPort, 0);
    EXPECT_EQ(h.GetRemote(1).nPort, 7050);
}

TEST(Transport, SenderThreadDrainsTheQueue)
{
    testsupport::ShmScope shm;
    Collector collector;
    CBMAContainer store;
    store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, nullptr, nullptr, nullptr);
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(collector.port));
    store.SetWriteLocally(false);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(store.StartPPCSender(30));
    EXPECT_FALSE(store.StartPPCSender(30));  // one sender only
    store.SetPPC(enPPCFaderMessage, enVirtualMasters, 2, 0, 0.75f, false, false);
    auto got = collector.Drain(2000);
    store.StopPPCSender();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 20u + 29u);
    EXPECT_EQ(store.GetPPCBufferSize(), 0);
}

// The sender thread calls into the store: a store destroyed while its sender runs stops the sender
// before any of its own parts go (the thread-sanitizer build reports the call otherwise).
TEST(Transport, StoreDestroyedWhileItsSenderRunsStopsTheSenderFirst)
{
    testsupport::ShmScope shm;
    Collector collector;
    testing::internal::CaptureStdout();
    size_t sent = 0;
    {
        CBMAContainer store;
        store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, nullptr, nullptr, nullptr);
        store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(collector.port));
        store.SetWriteLocally(false);
        store.StartPPCSender(30);
        store.SetPPC(enPPCFaderMessage, enVirtualMasters, 2, 0, 0.75f, false, false);
        sent = collector.Drain(2000).size();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(sent, 1u);
}

TEST(Transport, ReceiveSideCachesCompleteUpdatesOnly)
{
    CClientMsgHandler handler(false);
    EXPECT_EQ(handler.GetSurfUpdatePeriod(), -1.0f);
    EXPECT_EQ(handler.GetRotsUpdatePeriod(), -1.0f);
    // No surface update ever: each of the two caches counts a time-out.
    EXPECT_EQ(handler.UpdateZAR(), 6);
    EXPECT_EQ(handler.GetMCTimeouts(), 2);
    EXPECT_EQ(handler.GetMCTimeouts(), 0);
    ZevSocketIO::CIPString sender("127.0.0.1");

    // A complete message of another packet type is ignored and keeps the cache.
    std::vector<unsigned char> ten(10, 0);
    auto other = Packet(3, 1, 1, 1, ten);
    handler.OnReceivedData(reinterpret_cast<char*>(other.data()), static_cast<long>(other.size()), sender);
    EXPECT_EQ(handler.GetCurrentCacheIndex(), 0);
    EXPECT_FALSE(handler.CacheHasNewUpdate(0));

    // A surface update (type 1: switch, integer, fader, other, meter) in two fragments.
    std::vector<unsigned char> update(17, 0);
    PutU32(update.data(), 1);
    PutI32(update.data() + 9, enMCUpdateSurface);
    for (int i = 0; i < 5; ++i) {
        unsigned char len[4];
        PutI32(len, 3);
        update.insert(update.end(), len, len + 4);
        update.insert(update.end(), {1, 2, 3});
    }
    PutI32(update.data() + 13, static_cast<int32_t>(update.size() - 17));
    std::vector<unsigned char> first(update.begin(), update.begin() + 20), second(update.begin() + 20, update.end());
    auto p1 = Packet(0, 9, 1, 2, first), p2 = Packet(0, 9, 2, 2, second);
    handler.OnReceivedData(reinterpret_cast<char*>(p1.data()), static_cast<long>(p1.size()), sender);
    EXPECT_EQ(handler.GetCurrentCacheIndex(), 0);
    handler.OnReceivedData(reinterpret_cast<char*>(p2.data()), static_cast<long>(p2.size()), sender);
    EXPECT_EQ(handler.GetCurrentCacheIndex(), 1);
    EXPECT_TRUE(handler.CacheHasNewUpdate(0));
    EXPECT_EQ(handler.UpdateZAR(), 0);  // the base's ProcessMCUpdate
    EXPECT_FALSE(handler.CacheHasNewUpdate(0));
    handler.GetSurfUpdatePeriod();  // the first interval counts from time zero: reset it
    EXPECT_EQ(handler.GetSurfUpdatePeriod(), -1.0f);
    int result = handler.UpdateZAR();
    EXPECT_TRUE(result == 6 || result == 7) << result;

    // An update that claims more than arrived marks its cache as failed for good.
    std::vector<unsigned char> cut(update.begin(), update.end() - 2);
    PutI32(cut.data() + 13, static_cast<int32_t>(update.size() - 17));
    auto p3 = Packet(0, 10, 1, 1, cut);
    testing::internal::CaptureStdout();
    handler.OnReceivedData(reinterpret_cast<char*>(p3.data()), static_cast<long>(p3.size()), sender);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(handler.CacheHasError(1));
    result = handler.UpdateZAR();  // the time-out check replaces the error result of the cache
    EXPECT_TRUE(result == 6 || result == 7) << result;
    EXPECT_TRUE(handler.CacheHasError(1));
}
