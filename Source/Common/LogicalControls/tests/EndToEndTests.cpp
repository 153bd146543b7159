// The store against the console simulator running as a separate process.
#include "BMAContainer.h"
#include "SharedMemoryComms.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include "WaitFor.h"

namespace {

volatile sig_atomic_t g_signals = 0;
void OnUsr2(int) { g_signals = g_signals + 1; }

using testsupport::WaitFor;

}  // namespace

TEST(EndToEnd, LiveRotaryChangeComesBackThroughTheSimulator)
{
    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, shm.prefix));

    CBMAContainer store;
    store.SetInterfaceSelected(true);  // "--localmc": loopback destination
    char address[] = "127.0.0.1";
    store.StartComms(false, address);
    store.StartComms(false, address);  // the set-up happens once
    ASSERT_EQ(store.GetRemoteCount(), 1);
    EXPECT_STREQ(store.GetRemote(0).szAddress, "127.0.0.1");
    EXPECT_EQ(store.GetRemote(0).nPort, 7050);
    // The test's own simulator listens on a free port instead of 7050.
    store.ResetRemoteAddresses();
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(sim.port()));

    ASSERT_EQ(store.UpdateZAR(), 0);
    store.SetWriteLocally(false);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, 0.625f, false, false);
    float before = -1;
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, before);
    EXPECT_EQ(before, 0.0f);
    EXPECT_TRUE(store.SendAll());

    float value = 0;
    EXPECT_TRUE(WaitFor([&] {
        EXPECT_EQ(store.UpdateZAR(), 0);
        store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, value);
        return value == 0.625f;
    }));
    EXPECT_EQ(value, 0.625f);
    EXPECT_EQ(sim.Ask("print enPPCRotaryMessage enVirtualMicInputs 17 2"), "VALUE 0.625");

    // And the other way: a change made at the console reaches the store.
    EXPECT_EQ(sim.Ask("set 0 0 0 74 FOH-Left"), "OK");
    ZevGConsoleString name{};
    EXPECT_TRUE(WaitFor([&] {
        store.UpdateZAR();
        store.GetPPC(enPPCStringMessage, enGlobals, 0, 74, name);
        return std::strcmp(name.m_szString, "FOH-Left") == 0;
    }));
}

TEST(EndToEnd, RegisteredReaderIsSignalledAndAForeignPidIsRefused)
{
    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, shm.prefix));
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnUsr2;
    struct sigaction old;
    sigaction(SIGUSR2, &sa, &old);
    g_signals = 0;

    CBMAContainer store;
    store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, nullptr, nullptr, nullptr);
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(sim.port()));
    store.SetWriteLocally(false);
    // pid 1 is not a process of this test's user (or is init): never registered.
    store.SetPPC(enPPCIntegerMessage, enGlobals, 0, canSharedMemClientPIDInteger, 1, false, false);
    store.SetPPC(enPPCIntegerMessage, enGlobals, 0, canSharedMemClientPIDInteger, static_cast<int>(getpid()), false,
                 false);
    ASSERT_TRUE(store.SendAll());
    EXPECT_TRUE(WaitFor([&] { return g_signals > 0; }));
    int before = g_signals;
    EXPECT_EQ(sim.Ask("set 1 0 0 0 1.5"), "OK");
    EXPECT_TRUE(WaitFor([&] { return g_signals > before; }));
    sigaction(SIGUSR2, &old, nullptr);
}

TEST(EndToEnd, AThousandPublishedBuffersAreNeverSeenTorn)
{
    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, shm.prefix));
    SharedMemoryComms* reader = SharedMemoryComms::GetInstance(408575);
    ASSERT_NE(reader, nullptr);

    std::atomic<bool> done{false};
    long copies = 0, torn = 0;
    std::atomic<int> lastGeneration{0};
    std::vector<unsigned char> copy(408575);
    std::thread readerThread([&] {
        while (!done) {
            void* address;
            unsigned long length;
            if (!reader->ReadLock(address, length))
                continue;
            std::memcpy(copy.data(), address, std::min<unsigned long>(length, copy.size()));
            reader->Unlock();
            ++copies;
            // Every rotary (floats from offset 0) and integer cell holds the same generation.
            float first;
            std::memcpy(&first, copy.data(), 4);
            bool consistent = true;
            for (size_t i = 0; i < 65300 && consistent; ++i) {
                float f;
                std::memcpy(&f, copy.data() + i * 4, 4);
                consistent = f == first;
            }
            for (size_t i = 0; i < 14856 && consistent; ++i) {
                int32_t n;
                std::memcpy(&n, copy.data() + 278538 + i * 4, 4);
                consistent = static_cast<float>(n) == first;
            }
            if (!consistent)
                ++torn;
            else
                lastGeneration = static_cast<int>(first);
        }
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(sim.Ask("publish-generations 1 1000", 60000), "PUBLISHED 1000");
    EXPECT_TRUE(WaitFor([&] { return lastGeneration.load() == 1000; }));
    done = true;
    readerThread.join();
    testing::internal::GetCapturedStderr();
    SharedMemoryComms::FreeInstance(reader);
    RecordProperty("copies", static_cast<int>(copies));
    std::printf("reader copied %ld published buffers\n", copies);
    EXPECT_GT(copies, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(lastGeneration.load(), 1000);
}
