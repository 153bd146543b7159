// The multicast path of the socket library: group membership, sends to a group and dropping a group.
// Multicast is exercised only inside a private network namespace that the program starts itself in, whose
// only interface is its own loop-back: nothing can leave the machine.
#include "PrivateNetworkGTest.h"
#include "ZevSocketIO/Socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace ZevSocketIO;
using namespace std::chrono_literals;

namespace {

constexpr const char* kInsideMarker = "ZEVSOCKETIO_PRIVATE_NETNS";
constexpr unsigned kGroupPort = 23200;

class GroupReceiver : public CSocket {
public:
    GroupReceiver() : CSocket(MULTICAST_CONNECTION, false, false) {}
    ~GroupReceiver() override { TerminateAll(); }
    void OnReceivedData(char* data, long length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.emplace_back(data, size_t(length));
        m_changed.notify_all();
    }
    bool WaitFor(const std::string& text, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] {
            for (const auto& r : m_received)
                if (r == text)
                    return true;
            return false;
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_received;
};

TEST(CSocketMulticast, GroupMembersReceiveUntilTheyDropTheGroup)
{
    ASSERT_TRUE(testsupport::OnlyLoopbackInterfaces()) << "refusing to send multicast outside a private namespace";

    GroupReceiver receiver;
    receiver.InitialiseLocalSockets(kGroupPort, "239.255.0.1", nullptr, 1);
    ASSERT_TRUE(receiver.AddToGroup("239.255.0.2"));
    EXPECT_EQ(receiver.GetGroups().size(), 2u);
    unsigned char loop = 1;
    socklen_t length = sizeof loop;
    getsockopt(receiver.GetReceiverSocket(), IPPROTO_IP, IP_MULTICAST_LOOP, &loop, &length);
    EXPECT_EQ(loop, 0);  // turned off after a join

    CSocket sender(MULTICAST_CONNECTION, true, false);
    sender.InitialiseLocalSockets(7000, nullptr, nullptr, 0);
    ASSERT_TRUE(sender.Send("239.255.0.1", kGroupPort, "to group one", 12));
    ASSERT_TRUE(sender.Send("239.255.0.2", kGroupPort, "to group two", 12));
    EXPECT_TRUE(receiver.WaitFor("to group one", 2000ms));
    EXPECT_TRUE(receiver.WaitFor("to group two", 2000ms));

    // An interface-selected sender picks its output interface by address.
    CSocket selected(MULTICAST_CONNECTION, true, false);
    selected.SetInterfaceSelected(true);
    selected.InitialiseLocalSockets(7000, nullptr, "127.0.0.1", 0);
    ASSERT_TRUE(selected.Send("239.255.0.1", kGroupPort, "selected", 8));
    EXPECT_TRUE(receiver.WaitFor("selected", 2000ms));

    receiver.DropGroup("239.255.0.2", true);
    EXPECT_EQ(receiver.GetGroups().size(), 1u);
    ASSERT_TRUE(sender.Send("239.255.0.2", kGroupPort, "after drop", 10));
    ASSERT_TRUE(sender.Send("239.255.0.1", kGroupPort, "still member", 12));
    EXPECT_TRUE(receiver.WaitFor("still member", 2000ms));
    EXPECT_FALSE(receiver.WaitFor("after drop", 300ms));
}

}  // namespace

// The whole program runs inside a new network namespace with only its loopback up and a multicast
// route on it; it is reported skipped where no such namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, kInsideMarker, true, &testsupport::RunGoogleTests);
}
