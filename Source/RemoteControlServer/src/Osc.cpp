#include "Osc.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

void PutU32(std::vector<char>& out, uint32_t v)
{
    const char bytes[4] = {static_cast<char>((v >> 24) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                           static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
    out.insert(out.end(), bytes, bytes + 4);
}

uint32_t GetU32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

void PutPaddedString(std::vector<char>& out, const std::string& s)
{
    static const char zeros[4] = {0, 0, 0, 0};
    out.insert(out.end(), s.begin(), s.end());
    size_t pad = 4 - (s.size() % 4);
    out.insert(out.end(), zeros, zeros + pad);
}

size_t Padded(size_t n) { return (n + 3) & ~static_cast<size_t>(3); }

// Reads a NUL-terminated, padded string at `pos`; false when it runs past the end.
bool ReadString(const uint8_t* data, size_t length, size_t& pos, std::string& out)
{
    if (pos >= length)
        return false;
    const void* nul = std::memchr(data + pos, 0, length - pos);
    if (!nul)
        return false;
    size_t n = static_cast<size_t>(static_cast<const uint8_t*>(nul) - (data + pos));
    size_t next = pos + Padded(n + 1);
    if (next > length)
        return false;
    out.assign(reinterpret_cast<const char*>(data + pos), n);
    pos = next;
    return true;
}

}  // namespace

void OscEncoder::PutString(std::vector<char>& out, const char* text, size_t length)
{
    static const char zeros[4] = {0, 0, 0, 0};
    out.insert(out.end(), text, text + length);
    out.insert(out.end(), zeros, zeros + (4 - length % 4));
}

void OscEncoder::PutInt(std::vector<char>& out, int32_t value) { PutU32(out, static_cast<uint32_t>(value)); }

void OscEncoder::PutFloat(std::vector<char>& out, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    PutU32(out, bits);
}

WOscTimeTag WOscTimeTag::GetCurrentTime()
{
    WOscTimeTag t;
    // NTP era: seconds since 1900 in the upper word.
    t.value = (static_cast<uint64_t>(static_cast<uint32_t>(::time(nullptr)) + 2208988800u) << 32);
    return t;
}

WOscMessage::WOscMessage(const std::string& address) : m_strAddress(address)
{
    m_aArgs.reserve(4);
    if (address.empty() || address[0] != '/')
        throw WOscException("OSC address must begin with '/'");
}

const WOscMessage::Arg& WOscMessage::Nth(char tag, int n) const
{
    for (const Arg& a : m_aArgs)
        if (a.tag == tag && n-- == 0)
            return a;
    throw std::out_of_range("no such argument");
}

void WOscMessage::Add(int32_t value)
{
    Arg a;
    a.tag = 'i';
    a.value.i = value;
    m_aArgs.push_back(a);
    ++m_nInts;
    m_strTags += 'i';
    m_bEncoded = false;
}

void WOscMessage::Add(float value)
{
    Arg a;
    a.tag = 'f';
    a.value.f = value;
    m_aArgs.push_back(a);
    ++m_nFloats;
    m_strTags += 'f';
    m_bEncoded = false;
}

void WOscMessage::Add(const std::string& value)
{
    // A string argument ends at its first NUL on the wire.
    std::string s = value.substr(0, std::min(value.size(), std::strlen(value.c_str())));
    Arg a;
    a.tag = 's';
    a.value.index = static_cast<uint32_t>(m_astrStrings.size());
    m_aArgs.push_back(a);
    m_astrStrings.push_back(s);
    m_strTags += 's';
    m_bEncoded = false;
}

void WOscMessage::Add(const WOscBlob& blob)
{
    Arg a;
    a.tag = 'b';
    a.value.index = static_cast<uint32_t>(m_aBlobs.size());
    m_aArgs.push_back(a);
    m_aBlobs.push_back(blob);
    m_strTags += 'b';
    m_bEncoded = false;
}

void WOscMessage::AddRaw(char tag, const uint8_t* data, size_t length)
{
    Arg a;
    a.tag = tag;
    a.value.index = static_cast<uint32_t>(m_aRaw.size());
    m_aArgs.push_back(a);
    m_aRaw.emplace_back(data, data + length);
    m_strTags += tag;
    m_bEncoded = false;
}

void WOscMessage::AddBlob(const uint8_t* data, size_t length) { Add(WOscBlob(data, data + length)); }

void WOscMessage::Encode() const
{
    m_aBuffer.clear();
    size_t size = Padded(m_strAddress.size() + 1) + Padded(m_strTags.size() + 1) +
                  4 * static_cast<size_t>(m_nInts + m_nFloats);
    for (const auto& s : m_astrStrings)
        size += Padded(s.size() + 1);
    for (const auto& b : m_aBlobs)
        size += 4 + Padded(b.size());
    for (const auto& r : m_aRaw)
        size += r.size();
    m_aBuffer.reserve(size);
    PutPaddedString(m_aBuffer, m_strAddress);
    PutPaddedString(m_aBuffer, m_strTags);
    for (const auto& a : m_aArgs) {
        switch (a.tag) {
        case 'i':
            PutU32(m_aBuffer, static_cast<uint32_t>(a.value.i));
            break;
        case 'f': {
            uint32_t bits;
            std::memcpy(&bits, &a.value.f, 4);
            PutU32(m_aBuffer, bits);
            break;
        }
        case 's':
            PutPaddedString(m_aBuffer, m_astrStrings[a.value.index]);
            break;
        case 'b': {
            const WOscBlob& b = m_aBlobs[a.value.index];
            PutU32(m_aBuffer, static_cast<uint32_t>(b.size()));
            m_aBuffer.insert(m_aBuffer.end(), b.begin(), b.end());
            m_aBuffer.insert(m_aBuffer.end(), Padded(b.size()) - b.size(), '\0');
            break;
        }
        default: {
            const std::vector<uint8_t>& raw = m_aRaw[a.value.index];
            m_aBuffer.insert(m_aBuffer.end(), raw.begin(), raw.end());
            break;
        }
        }
    }
    m_bEncoded = true;
}

const char* WOscMessage::GetBuffer() const
{
    if (!m_bEncoded)
        Encode();
    return m_aBuffer.data();
}

int WOscMessage::GetBufferLen() const
{
    if (!m_bEncoded)
        Encode();
    return static_cast<int>(m_aBuffer.size());
}

bool WOscMessage::Parse(const uint8_t* data, size_t length, std::unique_ptr<WOscMessage>& out, std::string& error)
{
    std::unique_ptr<WOscMessage> m(new WOscMessage());
    size_t pos = 0;
    if (!ReadString(data, length, pos, m->m_strAddress) || m->m_strAddress.empty() || m->m_strAddress[0] != '/') {
        error = "bad address";
        return false;
    }
    std::string tags;
    if (pos < length) {
        if (data[pos] != ',') {
            error = "missing type tags";
            return false;
        }
        if (!ReadString(data, length, pos, tags)) {
            error = "bad type tags";
            return false;
        }
    } else {
        tags = ",";
    }
    for (size_t t = 1; t < tags.size(); ++t) {
        char tag = tags[t];
        switch (tag) {
        case 'i':
        case 'f':
        case 'c':
        case 'r':
        case 'm': {
            if (length - pos < 4) {
                error = "argument past the end";
                return false;
            }
            uint32_t v = GetU32(data + pos);
            pos += 4;
            if (tag == 'i') {
                m->Add(static_cast<int32_t>(v));
            } else if (tag == 'f') {
                float f;
                std::memcpy(&f, &v, 4);
                m->Add(f);
            } else {
                m->AddRaw(tag, data + pos - 4, 4);
            }
            break;
        }
        case 'h':
        case 't':
        case 'd':
            if (length - pos < 8) {
                error = "argument past the end";
                return false;
            }
            m->AddRaw(tag, data + pos, 8);
            pos += 8;
            break;
        case 's':
        case 'S': {
            std::string s;
            if (!ReadString(data, length, pos, s)) {
                error = "string past the end";
                return false;
            }
            m->Add(s);
            break;
        }
        case 'b': {
            if (length - pos < 4) {
                error = "blob past the end";
                return false;
            }
            uint32_t n = GetU32(data + pos);
            pos += 4;
            if (n > length - pos || Padded(n) > length - pos) {
                error = "blob past the end";
                return false;
            }
            m->AddBlob(data + pos, n);
            pos += Padded(n);
            break;
        }
        case 'T':
        case 'F':
        case 'N':
        case 'I':
        case '[':
        case ']':
            m->AddRaw(tag, data + pos, 0);
            break;
        default:
            error = "unknown type tag";
            return false;
        }
    }
    out = std::move(m);
    return true;
}

void WOscBundle::Add(WOscMessage* message)
{
    if (!message)
        return;
    m_nLength += 4 + static_cast<size_t>(message->GetBufferLen());
    m_aMessages.emplace_back(message);
}

const char* WOscBundle::GetBuffer() const
{
    m_aBuffer.clear();
    static const char head[8] = {'#', 'b', 'u', 'n', 'd', 'l', 'e', 0};
    m_aBuffer.insert(m_aBuffer.end(), head, head + 8);
    PutU32(m_aBuffer, 0);
    PutU32(m_aBuffer, 1);
    for (const auto& m : m_aMessages) {
        PutU32(m_aBuffer, static_cast<uint32_t>(m->GetBufferLen()));
        m_aBuffer.insert(m_aBuffer.end(), m->GetBuffer(), m->GetBuffer() + m->GetBufferLen());
    }
    return m_aBuffer.data();
}

namespace {

bool ReadElement(const uint8_t* data, size_t length, int depth, std::vector<std::unique_ptr<WOscMessage>>& out,
                 std::string& error)
{
    if (length == 0) {
        error = "empty element";
        return false;
    }
    if (data[0] != '#') {
        if (out.size() >= WOscReaderLimits::kMaxMessagesPerPacket) {
            error = "too many messages";
            return false;
        }
        std::unique_ptr<WOscMessage> m;
        if (!WOscMessage::Parse(data, length, m, error))
            return false;
        out.push_back(std::move(m));
        return true;
    }
    if (depth >= WOscReaderLimits::kMaxBundleDepth) {
        error = "bundles nested too deeply";
        return false;
    }
    if (length < 16 || std::memcmp(data, "#bundle\0", 8) != 0) {
        error = "bad bundle header";
        return false;
    }
    size_t pos = 16;
    while (pos < length) {
        if (length - pos < 4) {
            error = "bundle element size past the end";
            return false;
        }
        uint32_t n = GetU32(data + pos);
        pos += 4;
        if (n == 0 || n > length - pos) {
            error = "bad bundle element size";
            return false;
        }
        if (!ReadElement(data + pos, n, depth + 1, out, error))
            return false;
        pos += n;
    }
    return true;
}

}  // namespace

bool OscReadPacket(const uint8_t* data, size_t length, std::vector<std::unique_ptr<WOscMessage>>& messages,
                   std::string& error)
{
    messages.clear();
    if (!data) {
        error = "no data";
        return false;
    }
    if (!ReadElement(data, length, 0, messages, error)) {
        messages.clear();
        return false;
    }
    return true;
}

// ---- pattern matching ------------------------------------------------------------------------

bool OscPattern::HasWildcards(const std::string& text)
{
    return text.find_first_of("*?[]{}") != std::string::npos;
}

OscPattern::OscPattern(const std::string& p)
{
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        if (c == '*') {
            m_bHasStar = true;
            while (i < p.size() && p[i] == '*')
                ++i;
            m_aProgram.push_back({kStar, 0, 0, {}});
            continue;
        }
        if (c == '?') {
            m_aProgram.push_back({kAny, 0, 0, {}});
            ++m_nMinLength;
            ++m_nMaxLength;
            ++i;
            continue;
        }
        if (c == '[') {
            size_t close = p.find(']', i + 1);
            if (close != std::string::npos) {
                CharSet set;
                size_t j = i + 1;
                if (j < close && p[j] == '!') {
                    set.negate = true;
                    ++j;
                }
                while (j < close) {
                    unsigned char a = static_cast<unsigned char>(p[j]);
                    if (j + 2 < close && p[j + 1] == '-') {
                        unsigned char b = static_cast<unsigned char>(p[j + 2]);
                        if (a > b)
                            std::swap(a, b);
                        for (unsigned v = a; v <= b; ++v)
                            set.member[v] = true;
                        j += 3;
                    } else {
                        set.member[a] = true;
                        ++j;
                    }
                }
                m_aSets.push_back(set);
                m_aProgram.push_back({kSet, 0, static_cast<uint32_t>(m_aSets.size() - 1), {}});
                ++m_nMinLength;
                ++m_nMaxLength;
                i = close + 1;
                continue;
            }
        }
        if (c == '{') {
            size_t close = p.find('}', i + 1);
            if (close != std::string::npos) {
                std::vector<std::string> alts;
                size_t start = i + 1;
                for (size_t j = i + 1; j <= close; ++j) {
                    if (j == close || p[j] == ',') {
                        alts.push_back(p.substr(start, j - start));
                        start = j + 1;
                    }
                }
                size_t minLen = SIZE_MAX, maxLen = 0;
                uint32_t split = static_cast<uint32_t>(m_aProgram.size());
                m_aProgram.push_back({kSplit, 0, 0, {}});
                std::vector<uint32_t> jumps;
                for (size_t a = 0; a < alts.size(); ++a) {
                    m_aProgram[split].targets.push_back(static_cast<uint32_t>(m_aProgram.size()));
                    for (char ch : alts[a])
                        m_aProgram.push_back({kChar, ch, 0, {}});
                    jumps.push_back(static_cast<uint32_t>(m_aProgram.size()));
                    m_aProgram.push_back({kJump, 0, 0, {}});
                    minLen = std::min(minLen, alts[a].size());
                    maxLen = std::max(maxLen, alts[a].size());
                }
                uint32_t end = static_cast<uint32_t>(m_aProgram.size());
                for (uint32_t j : jumps)
                    m_aProgram[j].arg = end;
                m_nMinLength += minLen;
                m_nMaxLength += maxLen;
                i = close + 1;
                continue;
            }
        }
        m_aProgram.push_back({kChar, c, 0, {}});
        ++m_nMinLength;
        ++m_nMaxLength;
        ++i;
    }
    m_aProgram.push_back({kMatch, 0, 0, {}});
}

void OscPattern::AddClosure(std::vector<uint32_t>& list, std::vector<uint32_t>& mark, uint32_t generation,
                            uint32_t pc) const
{
    // Iterative depth-first walk over the epsilon edges.
    std::vector<uint32_t> stack(1, pc);
    while (!stack.empty()) {
        uint32_t at = stack.back();
        stack.pop_back();
        if (mark[at] == generation)
            continue;
        mark[at] = generation;
        const Inst& inst = m_aProgram[at];
        if (inst.op == kSplit) {
            for (auto it = inst.targets.rbegin(); it != inst.targets.rend(); ++it)
                stack.push_back(*it);
        } else if (inst.op == kJump) {
            stack.push_back(inst.arg);
        } else {
            list.push_back(at);
            if (inst.op == kStar)
                stack.push_back(at + 1);
        }
    }
}

bool OscPattern::Matches(const char* text, size_t length) const
{
    if (length < m_nMinLength || (!m_bHasStar && length > m_nMaxLength))
        return false;
    const size_t n = m_aProgram.size();
    std::vector<uint32_t> mark(n, 0);
    std::vector<uint32_t> current, next;
    uint32_t generation = 1;
    AddClosure(current, mark, generation, 0);
    for (size_t k = 0; k < length && !current.empty(); ++k) {
        unsigned char c = static_cast<unsigned char>(text[k]);
        ++generation;
        next.clear();
        for (uint32_t pc : current) {
            const Inst& inst = m_aProgram[pc];
            bool ok = false;
            switch (inst.op) {
            case kChar:
                ok = static_cast<unsigned char>(inst.c) == c;
                break;
            case kAny:
                ok = true;
                break;
            case kSet:
                ok = m_aSets[inst.arg].member[c] != m_aSets[inst.arg].negate;
                break;
            case kStar:
                AddClosure(next, mark, generation, pc);
                continue;
            default:
                break;
            }
            if (ok)
                AddClosure(next, mark, generation, pc + 1);
        }
        current.swap(next);
    }
    for (uint32_t pc : current)
        if (m_aProgram[pc].op == kMatch)
            return true;
    return false;
}

// ---- address space ---------------------------------------------------------------------------

WOscMethod::WOscMethod(WOscContainer* parent, const char* name, const char* description)
    : m_pParent(parent), m_strName(name ? name : ""), m_pchDescription(description ? description : "")
{
    if (parent)
        parent->AddChild(true, this, m_strName);
}

std::string WOscMethod::GetAddress() const
{
    std::string prefix = m_pParent ? m_pParent->GetAddress() : std::string();
    return prefix + "/" + m_strName;
}

WOscContainer::WOscContainer() = default;

WOscContainer::WOscContainer(WOscContainer* parent, const char* name) : m_pParent(parent), m_strName(name ? name : "")
{
    if (parent)
        parent->AddChild(false, this, m_strName);
}

WOscContainer::~WOscContainer()
{
    for (auto it = m_aChildren.rbegin(); it != m_aChildren.rend(); ++it) {
        if (it->isMethod)
            delete static_cast<WOscMethod*>(it->object);
        else
            delete static_cast<WOscContainer*>(it->object);
    }
}

const std::string& WOscContainer::Child::Name() const
{
    return isMethod ? static_cast<const WOscMethod*>(object)->GetName()
                    : static_cast<const WOscContainer*>(object)->GetName();
}

std::string WOscContainer::GetAddress() const
{
    if (!m_pParent)
        return std::string();
    return m_pParent->GetAddress() + "/" + m_strName;
}

void WOscContainer::AddChild(bool isMethod, void* object, const std::string& name)
{
    uint32_t index = static_cast<uint32_t>(m_aChildren.size());
    bool wild = name.find_first_of("*?") != std::string::npos;
    m_aChildren.push_back({isMethod, wild, object});
    m_oIndex[name].push_back(index);
    if (wild)
        m_aWildNamed.push_back(index);
}

size_t WOscContainer::CountMethods() const
{
    size_t n = 0;
    for (const auto& c : m_aChildren)
        n += c.isMethod ? 1 : static_cast<const WOscContainer*>(c.object)->CountMethods();
    return n;
}

size_t WOscContainer::CountContainers() const
{
    size_t n = 0;
    for (const auto& c : m_aChildren)
        if (!c.isMethod)
            n += 1 + static_cast<const WOscContainer*>(c.object)->CountContainers();
    return n;
}

void WOscContainer::ExactCandidates(const std::string& segment, bool wantMethod, std::vector<uint32_t>& out,
                                    size_t& steps) const
{
    out.clear();
    auto it = m_oIndex.find(segment);
    if (it != m_oIndex.end())
        for (uint32_t i : it->second)
            if (m_aChildren[i].isMethod == wantMethod)
                out.push_back(i);
    steps += 1 + out.size();
    for (uint32_t i : m_aWildNamed) {
        const Child& c = m_aChildren[i];
        if (c.isMethod != wantMethod || c.Name() == segment)
            continue;
        steps += (c.Name().size() + 2) * (segment.size() + 1);
        if (OscPattern(c.Name()).Matches(segment))
            out.push_back(i);
    }
    std::sort(out.begin(), out.end(), [](uint32_t a, uint32_t b) { return a > b; });
}

bool WOscContainer::DispatchMessage(const std::string& address, std::vector<WOscMethod*>& methods,
                                    size_t limit) const
{
    methods.clear();
    WOscMatchCursor cursor(*this, address, limit);
    while (!cursor.Done())
        cursor.Advance(methods, SIZE_MAX, SIZE_MAX);
    return !cursor.Limited();
}

// ---- match cursor ----------------------------------------------------------------------------

// One container being searched at one level of the address: its children are tried from the last
// registered down (a wildcard segment), or its exact candidates in their order.
struct WOscMatchCursor::Frame {
    const WOscContainer* container;
    size_t level;
    size_t next;                     // children left to try (wildcard), or next candidate (exact)
    std::vector<uint32_t> candidates;  // exact segments only
};

WOscMatchCursor::WOscMatchCursor(const WOscContainer& root, const std::string& address, size_t limit)
    : m_nLimit(limit), m_nStepsLeft(WOscReaderLimits::kMatchStepBudget)
{
    m_bDone = true;
    if (address.empty() || address[0] != '/')
        return;
    size_t start = 1;
    for (;;) {
        size_t slash = address.find('/', start);
        m_aSegments.push_back(address.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (m_aSegments.size() > WOscReaderLimits::kMaxSegments ||
            m_aSegments.back().size() > WOscReaderLimits::kMaxSegmentLength)
            return;  // deeper or longer than any address of the space
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    for (const auto& segment : m_aSegments)
        m_aPatterns.emplace_back(OscPattern::HasWildcards(segment) ? new OscPattern(segment) : nullptr);
    m_bDone = false;
    Push(&root, 0);
}

WOscMatchCursor::~WOscMatchCursor() = default;

void WOscMatchCursor::Push(const WOscContainer* container, size_t level)
{
    Frame frame{container, level, 0, {}};
    if (m_aPatterns[level]) {
        frame.next = container->m_aChildren.size();
    } else {
        size_t steps = 0;
        container->ExactCandidates(m_aSegments[level], level + 1 == m_aSegments.size(), frame.candidates, steps);
        m_nStepsLeft -= std::min(steps, m_nStepsLeft);
    }
    m_aStack.push_back(std::move(frame));
}

size_t WOscMatchCursor::Advance(std::vector<WOscMethod*>& out, size_t maxMethods, size_t maxSteps)
{
    size_t spent = 0, added = 0;
    while (!m_bDone && added < maxMethods && spent < maxSteps) {
        if (m_aStack.empty()) {
            m_bDone = true;
            break;
        }
        Frame& frame = m_aStack.back();
        const WOscContainer& container = *frame.container;
        const size_t level = frame.level;
        const bool last = level + 1 == m_aSegments.size();
        uint32_t index;
        if (const OscPattern* pattern = m_aPatterns[level].get()) {
            if (frame.next == 0) {
                m_aStack.pop_back();
                continue;
            }
            index = static_cast<uint32_t>(--frame.next);
            const WOscContainer::Child& child = container.m_aChildren[index];
            if (child.isMethod != last)
                continue;
            const std::string& name = child.Name();
            const std::string& segment = m_aSegments[level];
            const size_t cost =
                pattern->Cost(name.size()) + (child.wildName ? (name.size() + 2) * (segment.size() + 1) : 0);
            if (cost > m_nStepsLeft) {
                m_bLimited = true;
                m_bDone = true;
                break;
            }
            m_nStepsLeft -= cost;
            spent += cost;
            if (!pattern->Matches(name) && !(child.wildName && OscPattern(name).Matches(segment)))
                continue;
        } else {
            if (frame.next >= frame.candidates.size()) {
                m_aStack.pop_back();
                continue;
            }
            index = frame.candidates[frame.next++];
            ++spent;
        }
        const WOscContainer::Child& child = container.m_aChildren[index];
        if (last) {
            if (m_nFound >= m_nLimit) {
                m_bLimited = true;
                m_bDone = true;
                break;
            }
            out.push_back(static_cast<WOscMethod*>(child.object));
            ++m_nFound;
            ++added;
        } else {
            Push(static_cast<const WOscContainer*>(child.object), level + 1);  // `frame` is not used after this
        }
    }
    if (!m_bDone && m_aStack.empty())
        m_bDone = true;
    return std::max<size_t>(spent, m_bDone ? spent : 1);
}

// ---- receiver --------------------------------------------------------------------------------

size_t WOscReceiver::DispatchOne(const WOscMessage& message, const WOscNetReturn* from)
{
    if (!m_pRoot)
        return 0;
    std::vector<WOscMethod*> methods;
    bool complete = m_pRoot->DispatchMessage(message.GetOscAddress(), methods, kMaxMatchesPerMessage);
    if (!complete)
        HandleMatchLimit(&message);
    if (methods.empty()) {
        HandleNonmatchedMessages(&message, from);
        return 0;
    }
    WOscTimeTag now = WOscTimeTag::GetCurrentTime();
    for (WOscMethod* m : methods)
        m->Method(&message, now, from);
    return methods.size();
}

void WOscReceiver::NetworkReceive(const char* data, int length, const WOscNetReturn* from)
{
    std::vector<std::unique_ptr<WOscMessage>> messages;
    std::string error;
    if (length < 0 || !OscReadPacket(reinterpret_cast<const uint8_t*>(data), static_cast<size_t>(length), messages, error)) {
        HandleOffendingPackets(data, length, WOscException(error));
        return;
    }
    for (const auto& m : messages)
        DispatchOne(*m, from);
}
