#include "SharedMemoryComms.h"

#include <boost/interprocess/exceptions.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <boost/interprocess/shared_memory_object.hpp>
#include <boost/interprocess/sync/named_upgradable_mutex.hpp>

#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace bip = boost::interprocess;

SharedMemoryComms* SharedMemoryComms::st_pInstance = nullptr;
int SharedMemoryComms::st_nReferenceCount = 0;
std::atomic<int> SharedMemoryComms::st_singletonMutex{0};

namespace {

std::mutex g_prefixMutex;
bool g_prefixSet = false;
std::string g_prefix;

std::string ControlName(const std::string& prefix) { return prefix + "ActiveCBMA"; }
std::string BufferName(const std::string& prefix, int id, int index)
{
    return prefix + "CBMA" + std::to_string(id) + "_" + std::to_string(index);
}
std::string LockName(const std::string& prefix, int id, int index)
{
    return prefix + "CBMAMutex" + std::to_string(id) + "_" + std::to_string(index);
}

// Start time of a process in clock ticks since boot (field 22 of its stat file), 0 when unknown.
unsigned long long ProcessStartTime(int pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE* f = std::fopen(path, "r");
    if (!f)
        return 0;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    return SharedMemoryComms::StartTimeFromStat(buf);
}

// True when pid is a live process of this user.
bool SameUserProcess(int pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d", pid);
    struct stat st;
    if (::stat(path, &st) != 0)
        return false;
    return st.st_uid == ::geteuid();
}

}  // namespace

unsigned long long SharedMemoryComms::StartTimeFromStat(const char* text)
{
    // The command name may hold blanks and parentheses: fields resume after the last ')'.
    const char* p = std::strrchr(text, ')');
    if (!p)
        return 0;
    ++p;
    unsigned long long value = 0;
    for (int field = 3; field <= 22; ++field) {
        while (*p == ' ')
            ++p;
        if (!*p)
            return 0;
        const char* end = p;
        while (*end && *end != ' ')
            ++end;
        if (field == 22)
            value = std::strtoull(p, nullptr, 10);
        p = end;
    }
    return value;
}

void SharedMemoryComms::SpinLock()
{
    int expected = 0;
    while (!st_singletonMutex.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
        expected = 0;
        sched_yield();
    }
}

void SharedMemoryComms::SpinUnlock() { st_singletonMutex.store(0, std::memory_order_release); }

void SharedMemoryComms::SetObjectNamePrefix(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(g_prefixMutex);
    g_prefix = prefix;
    g_prefixSet = true;
}

std::string SharedMemoryComms::GetObjectNamePrefix()
{
    std::lock_guard<std::mutex> lock(g_prefixMutex);
    if (!g_prefixSet) {
        // Test runs keep their objects apart with a prefix from the environment.
        const char* env = std::getenv("PELTOSET_SHM_PREFIX");
        return env ? std::string(env) : std::string();
    }
    return g_prefix;
}

void SharedMemoryComms::RemoveAllObjects(const std::string& prefix)
{
    bip::shared_memory_object::remove(ControlName(prefix).c_str());
    for (int id = 0; id < kBufferSets; ++id) {
        for (int index = 0; index < kBuffersPerSet; ++index) {
            bip::shared_memory_object::remove(BufferName(prefix, id, index).c_str());
            bip::named_upgradable_mutex::remove(LockName(prefix, id, index).c_str());
        }
    }
}

SharedMemoryComms* SharedMemoryComms::GetInstance(unsigned long bufferSize)
{
    SpinLock();
    if (!st_pInstance && bufferSize != 0) {
        try {
            st_pInstance = new SharedMemoryComms(bufferSize);
        } catch (...) {
            st_pInstance = nullptr;
        }
    }
    if (st_pInstance)
        ++st_nReferenceCount;
    SharedMemoryComms* instance = st_pInstance;
    SpinUnlock();
    return instance;
}

void SharedMemoryComms::FreeInstance(SharedMemoryComms* instance)
{
    SpinLock();
    if (instance && instance == st_pInstance) {
        if (--st_nReferenceCount <= 0) {
            st_nReferenceCount = 0;
            delete st_pInstance;
            st_pInstance = nullptr;
        }
    }
    SpinUnlock();
}

SharedMemoryComms::SharedMemoryComms(unsigned long bufferSize)
    : m_ulBufferSize(bufferSize), m_strPrefix(GetObjectNamePrefix())
{
    try {
        m_pControl.reset(new bip::shared_memory_object(bip::open_or_create, ControlName(m_strPrefix).c_str(),
                                                       bip::read_write));
        bip::offset_t size = 0;
        m_pControl->get_size(size);
        // Growing the control segment from 0 to its one byte is safe for every participant.
        if (size == 0)
            m_pControl->truncate(1);
        m_pControlRegion.reset(new bip::mapped_region(*m_pControl, bip::read_write, 0, 1));
        m_pControlByte = static_cast<volatile unsigned char*>(m_pControlRegion->get_address());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ERROR: SharedMemoryComms::SharedMemoryComms() cannot open the control segment: %s\n",
                     e.what());
        m_pControlRegion.reset();
        m_pControl.reset();
        m_pControlByte = nullptr;
    }
}

SharedMemoryComms::~SharedMemoryComms()
{
    if (m_nReadHolder >= 0 && m_apLocks[m_nReadHolder])
        m_apLocks[m_nReadHolder]->unlock_sharable();
    if (m_nWriteHolder >= 0 && m_apLocks[m_nWriteHolder])
        m_apLocks[m_nWriteHolder]->unlock();
    m_nReadHolder = m_nWriteHolder = -1;
    for (int i = 0; i < kBuffersPerSet; ++i)
        CloseBuffer(i);
    m_pControlRegion.reset();
    m_pControl.reset();
}

unsigned char SharedMemoryComms::ReadControl() const { return m_pControlByte ? *m_pControlByte : 0; }

void SharedMemoryComms::WriteControl(unsigned char value)
{
    if (m_pControlByte)
        *m_pControlByte = value;
}

void SharedMemoryComms::CloseBuffer(int index)
{
    if (m_apRegions[index])
        m_apRegions[index]->flush();
    m_apRegions[index].reset();
    m_apBuffers[index].reset();
    m_apLocks[index].reset();
}

bool SharedMemoryComms::OpenBuffer(int id, int index)
{
    m_apLocks[index].reset(new bip::named_upgradable_mutex(bip::open_or_create, LockName(m_strPrefix, id, index).c_str()));
    const std::string name = BufferName(m_strPrefix, id, index);
    bool creator = false;
    try {
        m_apBuffers[index].reset(new bip::shared_memory_object(bip::create_only, name.c_str(), bip::read_write));
        creator = true;
    } catch (const bip::interprocess_exception& e) {
        if (e.get_error_code() != bip::already_exists_error)
            throw;
        m_apBuffers[index].reset(new bip::shared_memory_object(bip::open_only, name.c_str(), bip::read_write));
    }
    if (creator) {
        m_apBuffers[index]->truncate(static_cast<bip::offset_t>(m_ulBufferSize));
    }
    bip::offset_t size = 0;
    m_apBuffers[index]->get_size(size);
    if (size <= 0) {
        // Created by another participant that has not sized it yet: not usable now.
        return false;
    }
    m_apRegions[index].reset(new bip::mapped_region(*m_apBuffers[index], bip::read_write, 0,
                                                    static_cast<std::size_t>(size)));
    return true;
}

int SharedMemoryComms::SetBufferID(int id)
{
    if (id == m_nCurrentID)
        return id;
    for (int index = 0; index < kBuffersPerSet; ++index)
        CloseBuffer(index);
    m_nCurrentID = -1;
    if (id < 0)
        return id;
    if (id >= kBufferSets)
        return m_nCurrentID;
    try {
        for (int index = 0; index < kBuffersPerSet; ++index) {
            if (!OpenBuffer(id, index)) {
                for (int i = 0; i < kBuffersPerSet; ++i)
                    CloseBuffer(i);
                return m_nCurrentID;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ERROR: SharedMemoryComms::SetBufferID() interprocess error for buffer id=%d: %s\n", id,
                     e.what());
        for (int i = 0; i < kBuffersPerSet; ++i)
            CloseBuffer(i);
        return m_nCurrentID;
    }
    m_nCurrentID = id;
    return id;
}

void SharedMemoryComms::SyncSharedBufferID()
{
    unsigned char control = ReadControl();
    SetBufferID((control >> 4) - 1);
    m_nCurrentIndex = (control & 0x0F) - 1;
}

void SharedMemoryComms::BroadcastSharedBufferID()
{
    unsigned char value = 0;
    if (m_nCurrentID >= 0)
        value = static_cast<unsigned char>((m_nCurrentID + 1) << 4);
    if (m_nCurrentID >= 0 && m_nCurrentIndex >= 0)
        value |= static_cast<unsigned char>(m_nCurrentIndex + 1);
    WriteControl(value);
}

bool SharedMemoryComms::ReadLock(void*& address, unsigned long& length)
{
    static int previousOffenderID = -1;
    static int previousOffenderIndex = -1;

    SpinLock();
    if (m_nReadHolder >= 0 || m_nWriteHolder >= 0) {
        std::fputs("ERROR: SharedMemoryComms::ReadLock() trying to get a second lock\n", stderr);
        SpinUnlock();
        return false;
    }
    if (!m_pControlByte) {
        SpinUnlock();
        return false;
    }
    unsigned char control = ReadControl();
    int id = (control >> 4) - 1;
    int index = (control & 0x0F) - 1;
    int previousID = m_nCurrentID;
    SetBufferID(id);
    if (m_nCurrentID != previousID)
        std::printf("INFO: SharedMemoryComms::ReadLock() switch to buffer id=%d\n", m_nCurrentID);
    m_nCurrentIndex = index;
    if (m_nCurrentID < 0 || m_nCurrentID != id || index < 0 || index >= kBuffersPerSet || !m_apLocks[index] ||
        !m_apRegions[index]) {
        SpinUnlock();
        return false;
    }
    bool locked = false;
    try {
        locked = m_apLocks[index]->try_lock_sharable();
    } catch (const std::exception&) {
        locked = false;
    }
    if (locked) {
        m_nReadHolder = index;
        address = m_apRegions[index]->get_address();
        length = static_cast<unsigned long>(m_apRegions[index]->get_size());
        SpinUnlock();
        return true;
    }
    if (id != previousOffenderID || index != previousOffenderIndex) {
        std::fprintf(stderr, "WARNING: SharedMemoryComms::ReadLock() failed to get read lock on buffer id=%d index=%d\n",
                     id, index);
        previousOffenderID = id;
        previousOffenderIndex = index;
    }
    SpinUnlock();
    return false;
}

bool SharedMemoryComms::WriteLock(void*& address, unsigned long& length)
{
    SpinLock();
    if (m_nReadHolder >= 0 || m_nWriteHolder >= 0) {
        std::fputs("ERROR: SharedMemoryComms::WriteLock() trying to get a second lock\n", stderr);
        SpinUnlock();
        return false;
    }
    if (m_nCurrentID < 0) {
        SpinUnlock();
        return false;
    }
    const int initialID = m_nCurrentID;
    for (;;) {
        for (int index = 0; index < kBuffersPerSet; ++index) {
            if (index == m_nCurrentIndex || !m_apLocks[index] || !m_apRegions[index])
                continue;
            bool locked = false;
            try {
                locked = m_apLocks[index]->try_lock();
            } catch (const std::exception&) {
                locked = false;
            }
            if (locked) {
                m_nWriteHolder = index;
                m_nWriteIndex = index;
                address = m_apRegions[index]->get_address();
                length = static_cast<unsigned long>(m_apRegions[index]->get_size());
                SpinUnlock();
                return true;
            }
        }
        int nextID = (m_nCurrentID + 1) % kBufferSets;
        std::printf("TRYING: %d, initial %d\n", nextID, initialID);
        std::fprintf(stderr,
                     "WARNING: SharedMemoryComms::WriteLock() failed to get lock on current shared mem, recreating "
                     "shared mem buffers with id=%d\n",
                     nextID);
        SetBufferID(-1);
        m_nCurrentIndex = -1;
        WriteControl(0);
        if (nextID == initialID) {
            std::fputs("ERROR: SharedMemoryComms::WriteLock() couldn't get write lock on any buffer, giving up\n",
                       stderr);
            SpinUnlock();
            return false;
        }
        SetBufferID(nextID);
        if (m_nCurrentID != nextID) {
            SpinUnlock();
            return false;
        }
        WriteControl(static_cast<unsigned char>((nextID + 1) << 4));
    }
}

void SharedMemoryComms::Unlock()
{
    SpinLock();
    if (m_nWriteHolder >= 0) {
        m_apLocks[m_nWriteHolder]->unlock();
        m_nWriteHolder = -1;
        m_nCurrentIndex = m_nWriteIndex;
        WriteControl(static_cast<unsigned char>(((m_nCurrentID + 1) << 4) | (m_nCurrentIndex + 1)));
        m_nWriteIndex = -1;
        SpinUnlock();
        SignalReaders();
        return;
    }
    if (m_nReadHolder >= 0) {
        if (m_apLocks[m_nReadHolder])
            m_apLocks[m_nReadHolder]->unlock_sharable();
        m_nReadHolder = -1;
        SpinUnlock();
        return;
    }
    std::fputs("WARNING: SharedMemoryComms::Unlock() no lock to release\n", stderr);
    SpinUnlock();
}

void SharedMemoryComms::SignalReaders()
{
    // A process id is signalled only while it still names the process that registered: SIGUSR2
    // ends a process that has no handler for it, so an id that was reused is dropped instead.
    int kept = 0;
    for (int i = 0; i < m_nSignalees; ++i) {
        const Signalee s = m_anSignalees[i];
        if (!SameUserProcess(s.pid) || ProcessStartTime(s.pid) != s.startTime)
            continue;
        ::kill(s.pid, SIGUSR2);
        m_anSignalees[kept++] = s;
    }
    m_nSignalees = kept;
}

void SharedMemoryComms::AddSignaleePID(int pid)
{
    if (pid < 2)
        return;
    // Only a live process of this user is ever signalled.
    if (!SameUserProcess(pid))
        return;
    unsigned long long start = ProcessStartTime(pid);
    if (start == 0)
        return;
    int kept = 0;
    for (int i = 0; i < m_nSignalees; ++i)
        if (m_anSignalees[i].pid != pid)
            m_anSignalees[kept++] = m_anSignalees[i];
    m_nSignalees = kept;
    m_anSignalees[m_nSignalees++] = Signalee{pid, start};
    if (m_nSignalees > kMaxSignalees) {
        for (int i = 1; i < m_nSignalees; ++i)
            m_anSignalees[i - 1] = m_anSignalees[i];
        --m_nSignalees;
    }
}
