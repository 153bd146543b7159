// Pooled message memory.
#include "MemoryManager.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace Logging
{
CMemoryManager::CMemoryManager(unsigned short messageSize, unsigned short messagesPerBlock, unsigned char initialBlocks,
                               unsigned char maxBlocks)
    : m_usMessageSize(messageSize ? messageSize : 1),
      m_usMessagesPerBlock(messagesPerBlock ? messagesPerBlock : 1),
      m_ucInitialBlocks(initialBlocks),
      m_ucMaxBlocks(maxBlocks),
      m_oBlockMutex(CMutex::enNormalMutex),
      m_oMessageMutex(CMutex::enNormalMutex)
{
    size_t capacity = static_cast<size_t>(m_usMessagesPerBlock) * m_ucMaxBlocks;
    m_oInUse.reserve(capacity);
    CMutexLocker lock(m_oMessageMutex);
    for (unsigned i = 0; i < m_ucInitialBlocks; ++i)
        AllocateBlock();
}

CMemoryManager::~CMemoryManager()
{
    for (char* block : m_oBlocks)
        delete[] block;
}

bool CMemoryManager::AllocateBlock()
{
    CMutexLocker lock(m_oBlockMutex);
    if (m_oBlocks.size() >= m_ucMaxBlocks)
    {
        fprintf(stderr, "Logging::CMemoryManager::AllocateBlock: reached maximum number of blocks (maximum blocks = %u)\n",
                static_cast<unsigned>(m_ucMaxBlocks));
        return false;
    }
    char* block = new (std::nothrow) char[static_cast<size_t>(m_usMessageSize) * m_usMessagesPerBlock];
    if (!block)
        return false;
    m_oBlocks.push_back(block);
    for (unsigned i = 0; i < m_usMessagesPerBlock; ++i)
        m_oFree.push_back(block + static_cast<size_t>(i) * m_usMessageSize);
    return true;
}

char* CMemoryManager::AllocateMessage()
{
    {
        CMutexLocker lock(m_oMessageMutex);
        if (m_oFree.empty())
            AllocateBlock();
        if (!m_oFree.empty())
        {
            char* message = m_oFree.front();
            m_oFree.pop_front();
            m_oInUse.push_back(message);
            return message;
        }
    }
    // Reported outside the lock, so that other writers are not held up by the console.
    fprintf(stderr,
            "Logging::CMemoryManager::AllocateMessage: no free messages (message size = %u, block size = %u, "
            "maximum blocks = %u)\n",
            static_cast<unsigned>(m_usMessageSize), static_cast<unsigned>(m_usMessagesPerBlock),
            static_cast<unsigned>(m_ucMaxBlocks));
    return nullptr;
}

void CMemoryManager::ReleaseMessage(char* message)
{
    CMutexLocker lock(m_oMessageMutex);
    auto it = std::find(m_oInUse.begin(), m_oInUse.end(), message);
    if (it == m_oInUse.end())
        return;
    *it = m_oInUse.back();
    m_oInUse.pop_back();
    m_oFree.push_back(message);
}

unsigned CMemoryManager::GetBlockCount()
{
    CMutexLocker lock(m_oBlockMutex);
    return static_cast<unsigned>(m_oBlocks.size());
}

unsigned CMemoryManager::GetFreeCount()
{
    CMutexLocker lock(m_oMessageMutex);
    return static_cast<unsigned>(m_oFree.size());
}
}  // namespace Logging
