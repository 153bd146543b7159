#pragma once
// Pooled message memory of the log: fixed-size messages in blocks that grow up to a maximum and
// are returned to the system only with the manager.
#include <cstddef>
#include <deque>
#include <vector>

#include "ConsoleNotice.h"
#include "Mutex.h"

namespace Logging
{
class CMemoryManager
{
public:
    CMemoryManager(unsigned short messageSize, unsigned short messagesPerBlock, unsigned char initialBlocks,
                   unsigned char maxBlocks);
    ~CMemoryManager();
    CMemoryManager(const CMemoryManager&) = delete;
    CMemoryManager& operator=(const CMemoryManager&) = delete;

    // A free message of GetMessageSize() bytes, or null when every block is in use and no more may
    // be made. The console lines about an exhausted pool are written after the locks are released,
    // at most once a second and only when the stream can take them at once.
    char* AllocateMessage();
    // Returns a message to the end of the free list; an unknown pointer is ignored.
    void ReleaseMessage(char* message);
    // The same for a batch of messages, under one hold of the lock.
    void ReleaseMessages(char* const* messages, size_t count);
    // One more block; false at the maximum (with its console line) or without memory.
    bool AllocateBlock();

    unsigned short GetMessageSize() const { return m_usMessageSize; }
    unsigned short GetBlockSize() const { return m_usMessagesPerBlock; }
    unsigned GetBlockCount();
    unsigned GetFreeCount();

private:
    unsigned short m_usMessageSize;
    unsigned short m_usMessagesPerBlock;
    unsigned char m_ucInitialBlocks;
    unsigned char m_ucMaxBlocks;
    // Locked by the caller: marks a message free again; false for a pointer that is not one of
    // this pool's messages in use.
    bool ReleaseLocked(char* message);
    enum EBlockResult
    {
        BLOCK_ADDED,
        BLOCK_AT_MAXIMUM,
        BLOCK_NO_MEMORY
    };
    // Adds a block under the block lock and writes nothing.
    EBlockResult AddBlock();
    void ReportMaximumReached();
    void ReportNoFreeMessages();

    std::vector<char*> m_oBlocks;
    std::deque<char*> m_oFree;
    // The in-use list as one flag per message (block by block), so a release needs no search.
    std::vector<std::vector<bool> > m_oInUse;
    CMutex m_oBlockMutex;
    CMutex m_oMessageMutex;
    CNoticeLimiter m_oExhaustedNotices;
};
}  // namespace Logging
