// The OSC kit: encoding and the bounded reader, bundles, pattern matching and the address space's
// matching rules (wildcard names, last registered first, the match cap).
#include "Osc.h"

#include <gtest/gtest.h>

#include <ctime>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::unique_ptr<WOscMessage>> Read(const std::string& bytes, bool expectOk = true)
{
    std::vector<std::unique_ptr<WOscMessage>> messages;
    std::string error;
    bool ok = OscReadPacket(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), messages, error);
    EXPECT_EQ(ok, expectOk) << error;
    return messages;
}

std::string Bytes(const WOscMessage& m) { return std::string(m.GetBuffer(), static_cast<size_t>(m.GetBufferLen())); }

std::string BE32(uint32_t v)
{
    std::string s(4, '\0');
    s[0] = static_cast<char>(v >> 24);
    s[1] = static_cast<char>(v >> 16);
    s[2] = static_cast<char>(v >> 8);
    s[3] = static_cast<char>(v);
    return s;
}

std::string Bundle(const std::vector<std::string>& elements)
{
    std::string b("#bundle\0", 8);
    b += BE32(0) + BE32(1);
    for (const auto& e : elements)
        b += BE32(static_cast<uint32_t>(e.size())) + e;
    return b;
}

class Recorder : public WOscMethod {
public:
    Recorder(WOscContainer* parent, const char* name, std::vector<std::string>& log) : WOscMethod(parent, name, ""), m_log(log) {}
    void Method(const WOscMessage* m, const WOscTimeTag&, const WOscNetReturn*) override
    {
        m_log.push_back(GetAddress() + " " + m->GetOscAddress());
    }

private:
    std::vector<std::string>& m_log;
};

class TestReceiver : public WOscReceiver {
public:
    void NetworkSend(const char*, int, const WOscNetReturn*) override {}
    void HandleOffendingPackets(const char*, int, const WOscException&) override { ++offending; }
    void HandleNonmatchedMessages(const WOscMessage*, const WOscNetReturn*) override { ++unmatched; }
    int offending = 0;
    int unmatched = 0;
};

}  // namespace

TEST(OscMessage, EncodesAndReadsBackEveryArgumentType)
{
    WOscMessage m("/a/b");
    m.Add(int32_t(-5));
    m.Add(0.25f);
    m.Add("hello");
    const uint8_t blob[5] = {1, 2, 3, 4, 5};
    m.AddBlob(blob, 5);
    EXPECT_EQ(m.GetTypeTags(), ",ifsb");
    std::string bytes = Bytes(m);
    EXPECT_EQ(bytes.size(), 8u + 8u + 4u + 4u + 8u + 4u + 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("/a/b\0\0\0\0", 8));
    EXPECT_EQ(bytes.substr(16, 4), BE32(static_cast<uint32_t>(-5)));
    auto back = Read(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->GetOscAddress(), "/a/b");
    EXPECT_EQ(back[0]->GetInt(0), -5);
    EXPECT_EQ(back[0]->GetFloat(0), 0.25f);
    EXPECT_EQ(back[0]->GetString(0), "hello");
    EXPECT_EQ(back[0]->GetBlob(0), WOscBlob(blob, blob + 5));
    EXPECT_EQ(Bytes(*back[0]), bytes);
    EXPECT_THROW(WOscMessage(""), WOscException);
    EXPECT_THROW(WOscMessage("abc"), WOscException);
}

TEST(OscMessage, MalformedDatagramsAreRefused)
{
    WOscMessage good("/x");
    good.Add("text");
    good.Add(int32_t(1));
    std::string bytes = Bytes(good);
    // Every truncation of a valid message is refused with a reason (it cuts the address, the type
    // tags or an argument, or leaves the four-byte grid), but one: the address alone, which OSC
    // reads as a message without type tags, and so without arguments.
    const size_t addressOnly = 4;
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::unique_ptr<WOscMessage>> messages;
        std::string error;
        const bool ok = OscReadPacket(reinterpret_cast<const uint8_t*>(bytes.data()), n, messages, error);
        if (n == addressOnly) {
            ASSERT_TRUE(ok) << error;
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0]->GetOscAddress(), "/x");
            EXPECT_EQ(messages[0]->GetNumInts() + messages[0]->GetNumFloats() + messages[0]->GetNumStrings() + messages[0]->GetNumBlobs(), 0);
            continue;
        }
        EXPECT_FALSE(ok) << n << " of " << bytes.size() << " bytes accepted";
        EXPECT_TRUE(messages.empty()) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
    {
        std::vector<std::unique_ptr<WOscMessage>> messages;
        std::string error;
        ASSERT_TRUE(OscReadPacket(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), messages, error)) << error;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(Bytes(*messages[0]), bytes);
    }
    const std::vector<std::string> bad = {
        std::string("/x\0\0", 4) + std::string(",s\0\0", 4) + "abcd",            // unterminated string
        std::string("/x\0\0", 4) + std::string(",b\0\0", 4) + BE32(100) + "ab",  // blob past the end
        std::string("/x\0\0", 4) + std::string(",b\0\0", 4) + BE32(0xFFFFFFFF),  // blob size wraps
        std::string("/x\0\0", 4) + std::string(",z\0\0", 4),                     // unknown tag
        std::string("/x\0\0", 4) + std::string("s\0\0\0", 4),                   // no comma
        std::string("x\0\0\0", 4),                                               // no leading slash
        std::string("/x", 2),                                                    // no terminator
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.size());
        Read(b, false);
    }
}

TEST(OscBundle, ElementsInOrderWithBoundedNesting)
{
    WOscMessage a("/a"), b("/b"), c("/c");
    std::string packet = Bundle({Bytes(a), Bundle({Bytes(b)}), Bytes(c)});
    auto messages = Read(packet);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0]->GetOscAddress(), "/a");
    EXPECT_EQ(messages[1]->GetOscAddress(), "/b");
    EXPECT_EQ(messages[2]->GetOscAddress(), "/c");
    std::string nested = Bytes(a);
    for (int depth = 0; depth < WOscReaderLimits::kMaxBundleDepth; ++depth)
        nested = Bundle({nested});
    Read(nested, true);
    Read(Bundle({nested}), false);
    std::string zeroSize = Bundle({}) + BE32(0);
    Read(zeroSize, false);
    std::string oversize = Bundle({}) + BE32(1000) + Bytes(a);
    Read(oversize, false);
    // A bundle's length is 16 plus, per element, 4 and the element.
    WOscBundle bundle;
    bundle.Add(new WOscMessage("/a"));
    bundle.Add(new WOscMessage("/bb"));
    EXPECT_EQ(bundle.GetBufferLen(), 16 + 4 + 8 + 4 + 8);
    auto back = Read(std::string(bundle.GetBuffer(), static_cast<size_t>(bundle.GetBufferLen())));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->GetOscAddress(), "/bb");
}

TEST(OscPattern, MatchesLikeOsc10)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    const Case cases[] = {
        {"abc", "abc", true},        {"abc", "abd", false},      {"a?c", "abc", true},     {"a?c", "ac", false},
        {"*", "", true},             {"*", "anything", true},    {"a*", "a", true},        {"a*c", "abbbc", true},
        {"a*c", "abbbd", false},     {"*b*", "abc", true},       {"[a-c]x", "bx", true},   {"[a-c]x", "dx", false},
        {"[!a-c]x", "dx", true},     {"[!a-c]x", "ax", false},   {"[xyz]", "y", true},     {"{foo,bar}", "bar", true},
        {"{foo,bar}", "baz", false}, {"x{a,bc}y", "xbcy", true}, {"x{a,bc}y", "xay", true}, {"x{a,bc}y", "xy", false},
        {"{,a}b", "b", true},        {"[ab", "[ab", true},       {"1*3", "123", true},     {"*1", "143", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OscPattern(c.pattern).Matches(c.text), c.match) << c.pattern << " vs " << c.text;
}

TEST(OscPattern, HostilePatternsStayFast)
{
    // Patterns that make a backtracking matcher take exponential time, against names of the
    // length an address space holds, as often as one wildcard segment meets the candidates of a
    // large container.
    std::string stars;
    for (int i = 0; i < 30; ++i)
        stars += "*a";
    stars += "*b";
    std::string braces;
    for (int i = 0; i < 40; ++i)
        braces += "{a,aa,}";
    const OscPattern starPattern(stars), bracePattern(braces + "b");
    const std::string name(60, 'a');
    // The thread's processor time, so that a loaded machine does not count.
    auto cpuSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = cpuSeconds();
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(starPattern.Matches(name));
        EXPECT_FALSE(bracePattern.Matches(name));
    }
    const double seconds = cpuSeconds() - start;
    // About 12 ms in an optimised build (1.8 s unoptimised under the address sanitizer); a
    // backtracking matcher would take longer than the universe.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__OPTIMIZE__)
    const double limit = 10.0;
#else
    const double limit = 0.1;
#endif
    EXPECT_LT(seconds, limit);
    // Segments longer than any name are not matched at all.
    WOscContainer root;
    new WOscContainer(&root, "*");
    std::vector<WOscMethod*> methods;
    EXPECT_TRUE(root.DispatchMessage("/" + std::string(WOscReaderLimits::kMaxSegmentLength + 1, '*') + "/x", methods, 10));
    EXPECT_TRUE(methods.empty());
}

TEST(OscAddressSpace, WildcardNamesLastRegisteredFirstAndTheCap)
{
    std::vector<std::string> log;
    WOscContainer root;
    WOscContainer* a = new WOscContainer(&root, "a");
    new Recorder(a, "x", log);
    new Recorder(a, "y", log);
    new Recorder(a, "x", log);  // a second method of the same name, registered last
    WOscContainer* star = new WOscContainer(&root, "*");
    new Recorder(star, "x", log);
    TestReceiver receiver;
    receiver.SetAddressSpace(&root);
    WOscMessage m("/a/x");
    receiver.NetworkReceive(m.GetBuffer(), m.GetBufferLen(), nullptr);
    // The container "*" (registered after "a") matches "a" too and is searched first.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "/*/x /a/x");
    EXPECT_EQ(log[1], "/a/x /a/x");
    EXPECT_EQ(log[2], "/a/x /a/x");
    log.clear();
    WOscMessage any("/a/?");
    receiver.NetworkReceive(any.GetBuffer(), any.GetBufferLen(), nullptr);
    EXPECT_EQ(log.size(), 4u);
    WOscMessage none("/b/y");
    receiver.NetworkReceive(none.GetBuffer(), none.GetBufferLen(), nullptr);
    EXPECT_EQ(receiver.unmatched, 1);
    receiver.NetworkReceive("garbage", 7, nullptr);
    EXPECT_EQ(receiver.offending, 1);
    std::vector<WOscMethod*> methods;
    EXPECT_FALSE(root.DispatchMessage("/*/*", methods, 2));
    EXPECT_EQ(methods.size(), 2u);
    EXPECT_TRUE(root.DispatchMessage("/*/*", methods, 10));
    EXPECT_EQ(methods.size(), 4u);
}
