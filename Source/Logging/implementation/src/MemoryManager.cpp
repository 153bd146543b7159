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
    m_oBlocks.reserve(m_ucMaxBlocks);
    m_oInUse.reserve(m_ucMaxBlocks);
    CMutexLocker lock(m_oMessageMutex);
    for (unsigned i = 0; i < m_ucInitialBlocks; ++i)
        AddBlock();
}

CMemoryManager::~CMemoryManager()
{
    for (char* block : m_oBlocks)
        delete[] block;
}

CMemoryManager::EBlockResult CMemoryManager::AddBlock()
{
    CMutexLocker lock(m_oBlockMutex);
    if (m_oBlocks.size() >= m_ucMaxBlocks)
        return BLOCK_AT_MAXIMUM;
    char* block = new (std::nothrow) char[static_cast<size_t>(m_usMessageSize) * m_usMessagesPerBlock];
    if (!block)
        return BLOCK_NO_MEMORY;
    m_oBlocks.push_back(block);
    m_oInUse.push_back(std::vector<bool>(m_usMessagesPerBlock, false));
    for (unsigned i = 0; i < m_usMessagesPerBlock; ++i)
        m_oFree.push_back(block + static_cast<size_t>(i) * m_usMessageSize);
    return BLOCK_ADDED;
}

void CMemoryManager::ReportMaximumReached()
{
    char line[160];
    int n = snprintf(line, sizeof line,
                     "Logging::CMemoryManager::AllocateBlock: reached maximum number of blocks (maximum blocks = %u)\n",
                     static_cast<unsigned>(m_ucMaxBlocks));
    if (n > 0)
        WriteConsoleLine(2, line, std::min(static_cast<size_t>(n), sizeof line - 1));
}

void CMemoryManager::ReportNoFreeMessages()
{
    char line[200];
    int n = snprintf(line, sizeof line,
                     "Logging::CMemoryManager::AllocateMessage: no free messages (message size = %u, block size = %u, "
                     "maximum blocks = %u)\n",
                     static_cast<unsigned>(m_usMessageSize), static_cast<unsigned>(m_usMessagesPerBlock),
                     static_cast<unsigned>(m_ucMaxBlocks));
    if (n > 0)
        WriteConsoleLine(2, line, std::min(static_cast<size_t>(n), sizeof line - 1));
}

bool CMemoryManager::AllocateBlock()
{
    EBlockResult result;
    {
        CMutexLocker lock(m_oMessageMutex);
        result = AddBlock();
    }
    unsigned long heldBack = 0;
    if (result == BLOCK_AT_MAXIMUM && m_oExhaustedNotices.Admit(heldBack))
        ReportMaximumReached();
    return result == BLOCK_ADDED;
}

char* CMemoryManager::AllocateMessage()
{
    EBlockResult grown = BLOCK_ADDED;
    {
        CMutexLocker lock(m_oMessageMutex);
        if (m_oFree.empty())
            grown = AddBlock();
        if (!m_oFree.empty())
        {
            char* message = m_oFree.front();
            m_oFree.pop_front();
            for (size_t b = 0; b < m_oBlocks.size(); ++b)
            {
                size_t offset = static_cast<size_t>(message - m_oBlocks[b]);
                if (message >= m_oBlocks[b] && offset < static_cast<size_t>(m_usMessageSize) * m_usMessagesPerBlock)
                {
                    m_oInUse[b][offset / m_usMessageSize] = true;
                    break;
                }
            }
            return message;
        }
    }
    // Reported after the locks are released, so that the flush thread keeps returning messages
    // whatever the console does.
    unsigned long heldBack = 0;
    if (m_oExhaustedNotices.Admit(heldBack))
    {
        if (grown == BLOCK_AT_MAXIMUM)
            ReportMaximumReached();
        ReportNoFreeMessages();
    }
    return nullptr;
}

bool CMemoryManager::ReleaseLocked(char* message)
{
    const size_t blockBytes = static_cast<size_t>(m_usMessageSize) * m_usMessagesPerBlock;
    for (size_t b = 0; b < m_oBlocks.size(); ++b)
    {
        if (message < m_oBlocks[b] || message >= m_oBlocks[b] + blockBytes)
            continue;
        size_t offset = static_cast<size_t>(message - m_oBlocks[b]);
        if (offset % m_usMessageSize != 0 || !m_oInUse[b][offset / m_usMessageSize])
            return false;
        m_oInUse[b][offset / m_usMessageSize] = false;
        m_oFree.push_back(message);
        return true;
    }
    return false;
}

void CMemoryManager::ReleaseMessage(char* message)
{
    CMutexLocker lock(m_oMessageMutex);
    ReleaseLocked(message);
}

void CMemoryManager::ReleaseMessages(char* const* messages, size_t count)
{
    CMutexLocker lock(m_oMessageMutex);
    for (size_t i = 0; i < count; ++i)
        ReleaseLocked(messages[i]);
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
