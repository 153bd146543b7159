// The shared parameter memory: a producer (the console control process) writes complete copies of
// the console state into one of five buffers of a buffer set and publishes the current buffer in a
// one-byte control segment; readers copy the published buffer under its shared lock.
//
// Named objects: "ActiveCBMA" (control byte: high nibble set id + 1, low nibble index + 1, 0 = none),
// "CBMA<set>_<index>" (buffer) and "CBMAMutex<set>_<index>" (its upgradable lock), sets 0-14,
// indices 0-4. Only the creator of a segment sizes it; every other participant maps the segment at
// the size it finds and reports that size, so a reader can never shrink the producer's mapping.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string>

namespace boost {
namespace interprocess {
class shared_memory_object;
class mapped_region;
class named_upgradable_mutex;
}  // namespace interprocess
}  // namespace boost

class SharedMemoryComms {
public:
    static constexpr int kBuffersPerSet = 5;
    static constexpr int kBufferSets = 15;
    static constexpr int kMaxSignalees = 5;

    // Process-wide instance. The first call with a non-zero size creates it; every call that returns
    // an instance counts one reference.
    static SharedMemoryComms* GetInstance(unsigned long bufferSize);
    static void FreeInstance(SharedMemoryComms* instance);

    // Names of the objects get this prefix (empty in the programs); tests and the console simulator
    // use it to keep their objects apart. Takes effect for instances created afterwards.
    static void SetObjectNamePrefix(const std::string& prefix);
    static std::string GetObjectNamePrefix();
    // Names of every object for a prefix (the control segment, 75 buffers, 75 locks), for clean-up.
    static void RemoveAllObjects(const std::string& prefix);
    // The start time of a process (field 22, clock ticks since boot) in the text of its
    // /proc/<pid>/stat file; 0 when the text has none.
    static unsigned long long StartTimeFromStat(const char* text);

    // Reader role.
    bool ReadLock(void*& address, unsigned long& length);
    // Writer role.
    bool WriteLock(void*& address, unsigned long& length);
    void Unlock();

    int SetBufferID(int id);
    void SyncSharedBufferID();
    void BroadcastSharedBufferID();
    void AddSignaleePID(int pid);

    int GetCurrentID() const { return m_nCurrentID; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    unsigned long GetBufferSize() const { return m_ulBufferSize; }
    bool HasControlSegment() const { return m_pControlByte != nullptr; }
    int GetSignaleeCount() const { return m_nSignalees; }
    int GetSignalee(int i) const { return (i >= 0 && i < m_nSignalees) ? m_anSignalees[i].pid : -1; }

private:
    explicit SharedMemoryComms(unsigned long bufferSize);
    ~SharedMemoryComms();
    SharedMemoryComms(const SharedMemoryComms&) = delete;
    SharedMemoryComms& operator=(const SharedMemoryComms&) = delete;

    bool OpenBuffer(int id, int index);
    void CloseBuffer(int index);
    unsigned char ReadControl() const;
    void WriteControl(unsigned char value);
    void SignalReaders();

    static void SpinLock();
    static void SpinUnlock();

    struct Signalee {
        int pid;
        unsigned long long startTime;  // process start time when registered; a changed value means
                                       // the id now belongs to another process
    };

    int m_nCurrentID = -1;
    int m_nCurrentIndex = -1;
    unsigned long m_ulBufferSize = 0;
    std::unique_ptr<boost::interprocess::shared_memory_object> m_pControl;
    std::unique_ptr<boost::interprocess::mapped_region> m_pControlRegion;
    volatile unsigned char* m_pControlByte = nullptr;
    int m_nWriteIndex = -1;
    int m_nWriteHolder = -1;  // index write-locked by this instance, -1 none
    int m_nReadHolder = -1;   // index read-locked by this instance, -1 none
    std::unique_ptr<boost::interprocess::named_upgradable_mutex> m_apLocks[kBuffersPerSet];
    std::unique_ptr<boost::interprocess::shared_memory_object> m_apBuffers[kBuffersPerSet];
    std::unique_ptr<boost::interprocess::mapped_region> m_apRegions[kBuffersPerSet];
    Signalee m_anSignalees[kMaxSignalees + 1] = {};
    int m_nSignalees = 0;
    std::string m_strPrefix;

    static SharedMemoryComms* st_pInstance;
    static int st_nReferenceCount;
    static std::atomic<int> st_singletonMutex;
};
