// The OSC kit under the remote-control server: messages and bundles with their OSC 1.0 encoding,
// a bounded reader for datagrams from the network, and the address space of containers and methods
// with its pattern matcher.
//
// Matching rules of the address space: an address is matched one segment at a time, containers for
// every segment but the last and methods for the last. A segment matches a registered name by OSC
// 1.0 pattern matching ("?", "*", "[a-z]" with "!" for negation, "{foo,bar}"), and a "*" or "?" in
// a registered name acts as a wildcard too, so a container named "*" matches any single segment.
// Within one container the candidates are tried from the last registered to the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

typedef std::string WOscString;

class WOscException : public std::runtime_error {
public:
    explicit WOscException(const std::string& what) : std::runtime_error(what) {}
};

// 64-bit OSC time tag; 1 is "immediately".
struct WOscTimeTag {
    uint64_t value = 1;
    static WOscTimeTag GetCurrentTime();
    static WOscTimeTag GetImmediateTime() { return WOscTimeTag(); }
};

typedef std::vector<uint8_t> WOscBlob;

// One OSC message. Arguments are kept in message order; the accessors by type read the n-th
// argument of a type by its index within that type.
class WOscMessage {
public:
    // Throws WOscException for an address that is empty or does not begin with "/".
    explicit WOscMessage(const std::string& address);

    void Add(int32_t value);
    void Add(float value);
    void Add(const std::string& value);
    void Add(const char* value) { Add(std::string(value)); }
    void Add(const WOscBlob& blob);
    void AddBlob(const uint8_t* data, size_t length);

    const std::string& GetOscAddress() const { return m_strAddress; }
    // The type-tag string, "," included.
    const std::string& GetTypeTags() const { return m_strTags; }

    int GetNumInts() const { return m_nInts; }
    int GetNumFloats() const { return m_nFloats; }
    int GetNumStrings() const { return static_cast<int>(m_astrStrings.size()); }
    int GetNumBlobs() const { return static_cast<int>(m_aBlobs.size()); }
    // Throw std::out_of_range for an index at or past the count, as the other accessors do.
    int32_t GetInt(int i) const { return Nth('i', i).value.i; }
    float GetFloat(int i) const { return Nth('f', i).value.f; }
    const std::string& GetString(int i) const { return m_astrStrings.at(static_cast<size_t>(i)); }
    const WOscBlob& GetBlob(int i) const { return m_aBlobs.at(static_cast<size_t>(i)); }

    // The encoded message.
    const char* GetBuffer() const;
    int GetBufferLen() const;

    // Reads one encoded message; false (with a reason) when it is malformed. Never reads outside
    // [data, data + length).
    static bool Parse(const uint8_t* data, size_t length, std::unique_ptr<WOscMessage>& out, std::string& error);

private:
    WOscMessage() = default;
    void Encode() const;
    void AddRaw(char tag, const uint8_t* data, size_t length);

    std::string m_strAddress;
    std::string m_strTags = ",";
    // Arguments in message order: the tag, the number for "i" and "f", else the index into the
    // list of its kind.
    struct Arg {
        char tag;
        union {
            int32_t i;
            float f;
            uint32_t index;
        } value;
    };
    const Arg& Nth(char tag, int n) const;
    std::vector<Arg> m_aArgs;
    int m_nInts = 0;
    int m_nFloats = 0;
    std::vector<std::string> m_astrStrings;
    std::vector<WOscBlob> m_aBlobs;
    // Arguments of the other OSC types, kept as their raw bytes so that re-encoding keeps them.
    std::vector<std::vector<uint8_t>> m_aRaw;
    mutable std::vector<char> m_aBuffer;
    mutable bool m_bEncoded = false;
};

// Appends OSC 1.0 encodings to a byte buffer, for code that writes messages without building them.
struct OscEncoder {
    static void PutString(std::vector<char>& out, const char* text, size_t length);
    static void PutInt(std::vector<char>& out, int32_t value);
    static void PutFloat(std::vector<char>& out, float value);
};

// A bundle of messages with the time tag "immediately".
class WOscBundle {
public:
    WOscBundle() = default;
    // Appends and takes ownership.
    void Add(WOscMessage* message);
    int GetBufferLen() const { return static_cast<int>(m_nLength); }
    const char* GetBuffer() const;
    size_t GetCount() const { return m_aMessages.size(); }

private:
    std::vector<std::unique_ptr<WOscMessage>> m_aMessages;
    size_t m_nLength = 16;
    mutable std::vector<char> m_aBuffer;
};

// Limits of the reader for untrusted datagrams.
struct WOscReaderLimits {
    static constexpr int kMaxBundleDepth = 8;
    static constexpr size_t kMaxMessagesPerPacket = 512;
    static constexpr size_t kMaxSegments = 32;
    // Longest address-pattern segment matched; no name of an address space comes near it.
    static constexpr size_t kMaxSegmentLength = 255;
    // Matching steps one incoming address may take; a pattern that needs more matches no further.
    static constexpr size_t kMatchStepBudget = 4000000;
};

// Splits a packet (message or bundle, nested bundles in order) into its messages. False with a
// reason when any part is malformed; then nothing is returned.
bool OscReadPacket(const uint8_t* data, size_t length, std::vector<std::unique_ptr<WOscMessage>>& messages,
                   std::string& error);

// OSC 1.0 pattern matching in time linear in the text for a given pattern (no backtracking).
class OscPattern {
public:
    explicit OscPattern(const std::string& pattern);
    bool Matches(const char* text, size_t length) const;
    bool Matches(const std::string& text) const { return Matches(text.data(), text.size()); }
    static bool HasWildcards(const std::string& text);
    // Upper bound of the steps one match against a text of that length takes.
    size_t Cost(size_t length) const { return m_aProgram.size() * (length + 1); }

private:
    enum Op : uint8_t { kChar, kAny, kSet, kStar, kSplit, kJump, kMatch };
    struct Inst {
        Op op;
        char c;
        uint32_t arg;                 // set index, jump target
        std::vector<uint32_t> targets;  // split targets
    };
    struct CharSet {
        bool negate = false;
        bool member[256] = {};
    };
    void AddClosure(std::vector<uint32_t>& list, std::vector<uint32_t>& mark, uint32_t generation,
                    uint32_t pc) const;

    std::vector<Inst> m_aProgram;
    std::vector<CharSet> m_aSets;
    size_t m_nMinLength = 0;
    bool m_bHasStar = false;
    size_t m_nMaxLength = 0;
};

class WOscContainer;
class WOscNetReturn;
class WOscMethod;

// Finds the methods that one address pattern matches, a piece at a time: each Advance spends at most
// the matching steps and finds at most the methods it is given, and the next one goes on where it
// stopped. The methods come in call order (depth first, last registered first in each container).
// The whole walk stops at `limit` methods or after WOscReaderLimits::kMatchStepBudget steps.
class WOscMatchCursor {
public:
    WOscMatchCursor(const WOscContainer& root, const std::string& address, size_t limit);
    ~WOscMatchCursor();
    WOscMatchCursor(const WOscMatchCursor&) = delete;
    WOscMatchCursor& operator=(const WOscMatchCursor&) = delete;

    // Appends further matching methods; returns the matching steps spent (at least 1 while not
    // done, so that a caller's budget always shrinks).
    size_t Advance(std::vector<WOscMethod*>& out, size_t maxMethods, size_t maxSteps);
    bool Done() const { return m_bDone; }
    // True when the limit or the step budget cut the matches short.
    bool Limited() const { return m_bLimited; }
    size_t Found() const { return m_nFound; }

private:
    struct Frame;
    void Push(const WOscContainer* container, size_t level);

    std::vector<std::string> m_aSegments;
    std::vector<std::unique_ptr<OscPattern>> m_aPatterns;
    std::vector<Frame> m_aStack;
    size_t m_nLimit;
    size_t m_nFound = 0;
    size_t m_nStepsLeft;
    bool m_bDone = false;
    bool m_bLimited = false;
};

// A method in the address space.
class WOscMethod {
public:
    WOscMethod(WOscContainer* parent, const char* name, const char* description);
    virtual ~WOscMethod() = default;
    WOscMethod(const WOscMethod&) = delete;
    WOscMethod& operator=(const WOscMethod&) = delete;

    virtual void Method(const WOscMessage* message, const WOscTimeTag& when, const WOscNetReturn* from) = 0;

    const std::string& GetName() const { return m_strName; }
    const char* GetDescription() const { return m_pchDescription; }
    // The full OSC address ("/a/b/name").
    std::string GetAddress() const;
    WOscContainer* GetParent() const { return m_pParent; }

private:
    WOscContainer* m_pParent;
    std::string m_strName;
    const char* m_pchDescription;
};

// A container of the address space; owns its child containers and methods.
class WOscContainer {
public:
    // The root container.
    WOscContainer();
    // A child of `parent`, which owns it.
    WOscContainer(WOscContainer* parent, const char* name);
    virtual ~WOscContainer();
    WOscContainer(const WOscContainer&) = delete;
    WOscContainer& operator=(const WOscContainer&) = delete;

    const std::string& GetName() const { return m_strName; }
    std::string GetAddress() const;
    WOscContainer* GetParent() const { return m_pParent; }

    // Collects the methods matching an address pattern, in call order, at most `limit` of them.
    // Returns false when the limit cut the list short.
    bool DispatchMessage(const std::string& address, std::vector<WOscMethod*>& methods, size_t limit) const;

    size_t CountMethods() const;
    size_t CountContainers() const;

private:
    friend class WOscMethod;
    friend class WOscMatchCursor;
    struct Child {
        bool isMethod;
        bool wildName;
        void* object;
        const std::string& Name() const;
    };
    void AddChild(bool isMethod, void* object, const std::string& name);
    // The children named exactly `segment`, or whose wildcard name matches it, last registered
    // first; the steps it took are added to `steps`.
    void ExactCandidates(const std::string& segment, bool wantMethod, std::vector<uint32_t>& out, size_t& steps) const;

    WOscContainer* m_pParent = nullptr;
    std::string m_strName;
    std::vector<Child> m_aChildren;  // registration order
    std::unordered_map<std::string, std::vector<uint32_t>> m_oIndex;
    std::vector<uint32_t> m_aWildNamed;
};

// The return address of a received datagram.
class WOscNetReturn {
public:
    virtual ~WOscNetReturn() = default;
};

// Parses datagrams and dispatches their messages into an address space.
class WOscReceiver {
public:
    WOscReceiver() = default;
    virtual ~WOscReceiver() = default;

    void SetAddressSpace(WOscContainer* root) { m_pRoot = root; }
    WOscContainer* GetAddressSpace() const { return m_pRoot; }

    // Parses a datagram and calls every matching method of every message in it.
    void NetworkReceive(const char* data, int length, const WOscNetReturn* from);

    virtual void NetworkSend(const char* data, int length, const WOscNetReturn* to) = 0;
    virtual void HandleOffendingPackets(const char* data, int length, const WOscException& error) = 0;
    virtual void HandleNonmatchedMessages(const WOscMessage* message, const WOscNetReturn* from) = 0;
    // Called once per message whose matches hit the cap.
    virtual void HandleMatchLimit(const WOscMessage* message) { (void)message; }

    // Most methods one incoming message may reach.
    static constexpr size_t kMaxMatchesPerMessage = 4096;

protected:
    // Dispatches one message; returns the number of methods called.
    size_t DispatchOne(const WOscMessage& message, const WOscNetReturn* from);

private:
    WOscContainer* m_pRoot = nullptr;
    std::vector<WOscMethod*> m_aScratch;
};
