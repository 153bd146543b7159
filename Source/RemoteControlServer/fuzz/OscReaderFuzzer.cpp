// Every OSC datagram is untrusted: the reader must take any bytes without reading outside them, and
// dispatching what it accepts into an address space with wildcard names must stay bounded, whether
// its methods are matched at once or a budget at a time.
#include "Osc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

class CountingMethod : public WOscMethod {
public:
    using WOscMethod::WOscMethod;
    void Method(const WOscMessage* message, const WOscTimeTag&, const WOscNetReturn*) override
    {
        calls += static_cast<size_t>(message->GetNumInts() + message->GetNumStrings());
    }
    size_t calls = 0;
};

class Receiver : public WOscReceiver {
public:
    Receiver()
    {
        WOscContainer* a = new WOscContainer(&root, "enPPCFaderMessage");
        WOscContainer* b = new WOscContainer(a, "enVirtualMicInputs");
        WOscContainer* c = new WOscContainer(b, "enFaderLevel");
        new CountingMethod(b, "enFaderLevel", "");
        for (int i = 0; i < 16; ++i)
            new CountingMethod(c, std::to_string(i).c_str(), "");
        WOscContainer* star = new WOscContainer(new WOscContainer(&root, "admin"), "*");
        new CountingMethod(star, "subscriptions", "");
        new CountingMethod(&root, "info", "");
        SetAddressSpace(&root);
    }
    void NetworkSend(const char*, int, const WOscNetReturn*) override {}
    void HandleOffendingPackets(const char*, int, const WOscException&) override {}
    void HandleNonmatchedMessages(const WOscMessage*, const WOscNetReturn*) override {}
    WOscContainer root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Receiver receiver;
    std::vector<std::unique_ptr<WOscMessage>> messages;
    std::string error;
    if (OscReadPacket(data, size, messages, error)) {
        for (const auto& m : messages) {
            // Re-encoding an accepted message must read back to the same message.
            std::vector<std::unique_ptr<WOscMessage>> again;
            std::string error2;
            if (!OscReadPacket(reinterpret_cast<const uint8_t*>(m->GetBuffer()), static_cast<size_t>(m->GetBufferLen()),
                               again, error2) ||
                again.size() != 1 || again[0]->GetOscAddress() != m->GetOscAddress())
                __builtin_trap();
            // Matching a little at a time, as the poll turn does, finds the same methods in the
            // same order as matching at once.
            std::vector<WOscMethod*> whole, sliced;
            const bool complete = receiver.root.DispatchMessage(m->GetOscAddress(), whole, 8);
            WOscMatchCursor cursor(receiver.root, m->GetOscAddress(), 8);
            for (int turn = 0; !cursor.Done() && turn < 100000; ++turn)
                cursor.Advance(sliced, 1 + turn % 3, 1 + turn % 40);
            if (!cursor.Done() || sliced != whole || cursor.Limited() == complete)
                __builtin_trap();
        }
    }
    receiver.NetworkReceive(reinterpret_cast<const char*>(data), static_cast<int>(size), nullptr);
    // Patterns against names: any bytes as a pattern and as a name.
    if (size > 1) {
        size_t half = size / 2;
        OscPattern pattern(std::string(reinterpret_cast<const char*>(data), half));
        (void)pattern.Matches(reinterpret_cast<const char*>(data) + half, size - half);
    }
    return 0;
}
