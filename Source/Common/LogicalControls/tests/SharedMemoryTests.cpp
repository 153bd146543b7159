#include "SharedMemoryComms.h"
#include "TestSupport.h"

#include <boost/interprocess/mapped_region.hpp>
#include <boost/interprocess/shared_memory_object.hpp>
#include <boost/interprocess/sync/named_upgradable_mutex.hpp>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bip = boost::interprocess;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Plays the producer with the raw named objects: a buffer set of a given size and the control byte.
struct Producer {
    std::string prefix;
    std::vector<std::unique_ptr<bip::shared_memory_object>> buffers;
    std::unique_ptr<bip::shared_memory_object> control;
    std::unique_ptr<bip::mapped_region> controlRegion;

    explicit Producer(const std::string& p) : prefix(p)
    {
        control.reset(new bip::shared_memory_object(bip::open_or_create, (prefix + "ActiveCBMA").c_str(),
                                                    bip::read_write));
        control->truncate(1);
        controlRegion.reset(new bip::mapped_region(*control, bip::read_write));
    }
    void CreateSet(int id, long size)
    {
        for (int i = 0; i < 5; ++i) {
            std::string name = prefix + "CBMA" + std::to_string(id) + "_" + std::to_string(i);
            buffers.emplace_back(new bip::shared_memory_object(bip::create_only, name.c_str(), bip::read_write));
            buffers.back()->truncate(size);
        }
    }
    void Publish(unsigned char value) { *static_cast<unsigned char*>(controlRegion->get_address()) = value; }
};

struct Instance {
    SharedMemoryComms* p;
    explicit Instance(unsigned long size) : p(SharedMemoryComms::GetInstance(size)) {}
    ~Instance() { SharedMemoryComms::FreeInstance(p); }
    SharedMemoryComms* operator->() { return p; }
};

}  // namespace

TEST(SharedMemoryComms, ReaderOfAFreshControlByteReadsNothingSilently)
{
    testsupport::ShmScope shm;
    EXPECT_EQ(SharedMemoryComms::GetInstance(0), nullptr);
    Instance sm(4096);
    ASSERT_NE(sm.p, nullptr);
    EXPECT_TRUE(sm->HasControlSegment());
    void* address = nullptr;
    unsigned long length = 0;
    CaptureStderr();
    CaptureStdout();
    EXPECT_FALSE(sm->ReadLock(address, length));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(GetCapturedStderr(), "");
    CaptureStderr();
    sm->Unlock();
    EXPECT_EQ(GetCapturedStderr(), "WARNING: SharedMemoryComms::Unlock() no lock to release\n");
}

TEST(SharedMemoryComms, ReaderFollowsTheControlByteAndNeverResizes)
{
    testsupport::ShmScope shm;
    Producer producer(shm.prefix);
    producer.CreateSet(2, 1000);
    producer.Publish(0x31);  // set 2, buffer 0
    Instance sm(408575);
    void* address = nullptr;
    unsigned long length = 0;
    CaptureStdout();
    ASSERT_TRUE(sm->ReadLock(address, length));
    EXPECT_EQ(GetCapturedStdout(), "INFO: SharedMemoryComms::ReadLock() switch to buffer id=2\n");
    EXPECT_EQ(length, 1000u);  // the size the creator gave, not the reader's
    EXPECT_EQ(sm->GetCurrentID(), 2);
    EXPECT_EQ(sm->GetCurrentIndex(), 0);

    CaptureStderr();
    void* a2;
    unsigned long l2;
    EXPECT_FALSE(sm->ReadLock(a2, l2));
    EXPECT_EQ(GetCapturedStderr(), "ERROR: SharedMemoryComms::ReadLock() trying to get a second lock\n");
    sm->Unlock();
    for (auto& b : producer.buffers) {
        bip::offset_t size = 0;
        b->get_size(size);
        EXPECT_EQ(size, 1000);
    }
}

TEST(SharedMemoryComms, ReadLockBlockedByAWriterWarnsOncePerBuffer)
{
    testsupport::ShmScope shm;
    Producer producer(shm.prefix);
    producer.CreateSet(1, 64);
    producer.Publish(0x23);  // set 1, buffer 2
    bip::named_upgradable_mutex lock(bip::open_or_create, (shm.prefix + "CBMAMutex1_2").c_str());
    lock.lock();
    Instance sm(64);
    void* address;
    unsigned long length;
    CaptureStderr();
    CaptureStdout();
    EXPECT_FALSE(sm->ReadLock(address, length));
    EXPECT_FALSE(sm->ReadLock(address, length));
    GetCapturedStdout();
    std::string err = GetCapturedStderr();
    EXPECT_EQ(err, "WARNING: SharedMemoryComms::ReadLock() failed to get read lock on buffer id=1 index=2\n");
    lock.unlock();
    EXPECT_TRUE(sm->ReadLock(address, length));
    sm->Unlock();
}

TEST(SharedMemoryComms, WriterPublishesAndMovesToTheNextSetWhenAllBuffersAreTaken)
{
    testsupport::ShmScope shm;
    Instance sm(128);
    CaptureStdout();
    EXPECT_EQ(sm->SetBufferID(14), 14);
    void* address;
    unsigned long length;
    ASSERT_TRUE(sm->WriteLock(address, length));
    EXPECT_EQ(length, 128u);
    static_cast<unsigned char*>(address)[0] = 0x5A;
    sm->Unlock();
    Producer view(shm.prefix);
    unsigned char control = *static_cast<unsigned char*>(view.controlRegion->get_address());
    EXPECT_EQ(control >> 4, 15);
    int published = (control & 0x0F) - 1;
    ASSERT_GE(published, 0);

    // Another writer holds the four other buffers of set 14.
    std::vector<std::unique_ptr<bip::named_upgradable_mutex>> held;
    for (int i = 0; i < 5; ++i) {
        if (i == published)
            continue;
        held.emplace_back(new bip::named_upgradable_mutex(bip::open_or_create,
                                                          (shm.prefix + "CBMAMutex14_" + std::to_string(i)).c_str()));
        held.back()->lock();
    }
    CaptureStderr();
    ASSERT_TRUE(sm->WriteLock(address, length));
    std::string err = GetCapturedStderr();
    std::string out = GetCapturedStdout();
    EXPECT_EQ(sm->GetCurrentID(), 0);
    EXPECT_NE(out.find("TRYING: 0, initial 14\n"), std::string::npos);
    EXPECT_NE(err.find("WARNING: SharedMemoryComms::WriteLock() failed to get lock on current shared mem, recreating "
                       "shared mem buffers with id=0\n"),
              std::string::npos);
    sm->Unlock();
    for (auto& h : held)
        h->unlock();
}

TEST(SharedMemoryComms, SignaleesAreLiveProcessesOfThisUserOnly)
{
    testsupport::ShmScope shm;
    Instance sm(64);
    sm->AddSignaleePID(1);
    sm->AddSignaleePID(0);
    sm->AddSignaleePID(999999999);  // no such process
    EXPECT_EQ(sm->GetSignaleeCount(), 0);

    // Seven children that wait for SIGUSR2 and exit 0 on it. The signal is blocked before the fork,
    // so a child signalled before it reaches sigwait keeps the signal pending instead of dying.
    sigset_t set, previous;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &set, &previous);
    std::vector<pid_t> children;
    for (int i = 0; i < 7; ++i) {
        pid_t pid = ::fork();
        if (pid == 0) {
            int sig = 0;
            alarm(20);
            sigwait(&set, &sig);
            _exit(sig == SIGUSR2 ? 0 : 1);
        }
        children.push_back(pid);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    for (pid_t pid : children)
        sm->AddSignaleePID(pid);
    ASSERT_EQ(sm->GetSignaleeCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sm->GetSignalee(i), children[static_cast<size_t>(i) + 2]);

    // Child 6 ends before the publication: its id is dropped instead of signalled.
    ::kill(children[6], SIGKILL);
    int status = 0;
    ::waitpid(children[6], &status, 0);
    ::usleep(1000);
    sm->SetBufferID(0);
    void* address;
    unsigned long length;
    ASSERT_TRUE(sm->WriteLock(address, length));
    sm->Unlock();
    EXPECT_EQ(sm->GetSignaleeCount(), 4);
    for (int i = 2; i < 6; ++i) {
        ::waitpid(children[static_cast<size_t>(i)], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << i;
    }
    // The first two were dropped from the list and never signalled.
    for (int i = 0; i < 2; ++i) {
        ::kill(children[static_cast<size_t>(i)], SIGKILL);
        ::waitpid(children[static_cast<size_t>(i)], &status, 0);
    }
}

TEST(SharedMemoryComms, StartTimeIsFieldTwentyTwoAfterTheLastParenthesis)
{
    const std::string fields3to21 = " S 1 2 3 0 -1 4194560 1523 0 0 0 42 17 0 0 20 0 9 0";
    struct Row { std::string text; unsigned long long start; };
    const Row rows[] = {
        {"12345 (peltoset)" + fields3to21 + " 987654 123456789 2345", 987654ULL},
        {"12345 (a) b (c) d)" + fields3to21 + " 77 1", 77ULL},
        {"12345 (peltoset)" + fields3to21, 0ULL},  // cut before field 22
        {"12345 peltoset S 1 2 3", 0ULL},          // no command field
        {"", 0ULL},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SharedMemoryComms::StartTimeFromStat(row.text.c_str()), row.start) << row.text;
}
