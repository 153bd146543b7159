// The registry of running threads and its diagnostic dumps.
#include "ThreadRegistry.h"

#include <errno.h>
#include <string.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <new>

CThreadRegistry* CThreadRegistry::m_poInstance = nullptr;
unsigned long CThreadRegistry::m_ulRefCount = 0;

namespace
{
// Make the singleton lock exist from program start.
struct CSingletonLockInit
{
    CSingletonLockInit() { CThreadRegistry::GetSingletonMutex(); }
} g_oSingletonLockInit;
}  // namespace

CRWMutex& CThreadRegistry::GetSingletonMutex()
{
    // Never destroyed: threads that still end while the process exits may take it.
    static CRWMutex* oSingletonMutex = new CRWMutex;
    return *oSingletonMutex;
}

CThreadRegistry* CThreadRegistry::GetInstance()
{
    CWriteLocker lock(GetSingletonMutex());
    if (!m_poInstance)
        m_poInstance = new (std::nothrow) CThreadRegistry();
    if (m_poInstance)
        ++m_ulRefCount;
    return m_poInstance;
}

void CThreadRegistry::FreeInstance(CThreadRegistry* instance)
{
    CWriteLocker lock(GetSingletonMutex());
    if (!instance || instance != m_poInstance || m_ulRefCount == 0)
        return;
    if (--m_ulRefCount == 0)
    {
        delete m_poInstance;
        m_poInstance = nullptr;
    }
}

bool CThreadRegistry::RegisterThread(CThread& thread)
{
    CWriteLocker lock(m_oLock);
    m_oThreads.push_back(CThreadDetail(CThreadID(pthread_self()), &thread));
    return true;
}

bool CThreadRegistry::DeregisterThread(CThread& thread)
{
    CWriteLocker lock(m_oLock);
    auto it = std::find_if(m_oThreads.begin(), m_oThreads.end(),
                           [&thread](const CThreadDetail& detail) { return detail == &thread; });
    if (it == m_oThreads.end())
    {
        std::cerr << "[CThreadRegistry::DeregisterThread] failed to locate thread ("
                  << reinterpret_cast<uintptr_t>(&thread) << ")" << std::endl;
        return false;
    }
    m_oThreads.erase(it);
    return true;
}

const char* CThreadRegistry::GetThreadName(pthread_t thread)
{
    CReadLocker singleton(GetSingletonMutex());
    if (!m_poInstance)
        return nullptr;
    CReadLocker lock(m_poInstance->m_oLock);
    CThreadID id(thread);
    for (const CThreadDetail& detail : m_poInstance->m_oThreads)
    {
        if (detail == id && detail.GetThreadInstance())
            return detail.GetThreadInstance()->GetThreadName();
    }
    return nullptr;
}

unsigned long CThreadRegistry::GetThreadCount()
{
    CReadLocker singleton(GetSingletonMutex());
    if (!m_poInstance)
        return 0;
    CReadLocker lock(m_poInstance->m_oLock);
    return m_poInstance->m_oThreads.size();
}

bool CThreadRegistry::GetAllThreadStatistics(CThreadStatistics* out, unsigned long capacity, unsigned long& count)
{
    CReadLocker singleton(GetSingletonMutex());
    if (!m_poInstance)
        return false;
    CReadLocker lock(m_poInstance->m_oLock);
    count = m_poInstance->m_oThreads.size();
    if (!out || capacity == 0)
        return false;
    unsigned long filled = std::min(count, capacity);
    for (unsigned long i = 0; i < filled; ++i)
    {
        memset(&out[i], 0, sizeof out[i]);
        CThread* thread = m_poInstance->m_oThreads[i].GetThreadInstance();
        if (thread)
            thread->GetStatistics(out[i]);
        else
            out[i].error = 1;
    }
    return true;
}

void CThreadRegistry::DumpActiveStackInformation(std::ostream& stream)
{
    int localMarker = 0;
    stream << "# ACTIVE STACK INFORMATION START ###############################################" << std::endl;
    {
        CReadLocker singleton(GetSingletonMutex());
        if (!m_poInstance)
        {
            stream << " - failed to locate active thread - no thread registry." << std::endl;
        }
        else
        {
            CReadLocker lock(m_poInstance->m_oLock);
            CThreadID self(pthread_self());
            auto it = std::find_if(m_poInstance->m_oThreads.begin(), m_poInstance->m_oThreads.end(),
                                   [&self](const CThreadDetail& detail) { return detail == self; });
            if (it == m_poInstance->m_oThreads.end())
            {
                stream << " - failed to locate active thread." << std::endl;
            }
            else if (!it->GetThreadInstance())
            {
                stream << " - located active thread but contains bad reference." << std::endl;
            }
            else
            {
                CThread* thread = it->GetThreadInstance();
                char* base = static_cast<char*>(thread->GetStackBaseAddress());
                char* local = reinterpret_cast<char*>(&localMarker);
                unsigned long depth = base > local ? static_cast<unsigned long>(base - local)
                                                   : static_cast<unsigned long>(local - base);
                stream << " - THREAD NAME   : (" << thread->GetThreadName() << ")" << std::endl;
                stream << " - STACK ADDRESS : (" << static_cast<void*>(base) << ")" << std::endl;
                stream << " - LOCAL ADDRESS : (" << static_cast<void*>(local) << ")" << std::endl;
                stream << " - STACK DEPTH   : (" << depth << ")" << std::endl;
                unsigned long guard = 0;
                if (thread->GetGuardSize(guard))
                    stream << " - GUARD SIZE    : (" << guard << ")" << std::endl;
                else
                    stream << " - GUARD SIZE    : not available." << std::endl;
            }
        }
    }
    stream << "# ACTIVE STACK INFORMATION END #################################################" << std::endl;
    stream << std::endl;
}

bool CThreadRegistry::DumpRegistryInformation(std::ostream& stream)
{
    bool result = true;
    stream << "# THREAD REGISTRY INFORMATION START ############################################" << std::endl;
    {
        CReadLocker singleton(GetSingletonMutex());
        if (!m_poInstance)
        {
            stream << " - no thread registry." << std::endl;
            result = false;
        }
        else
        {
            CReadLocker lock(m_poInstance->m_oLock);
            for (const CThreadDetail& detail : m_poInstance->m_oThreads)
            {
                CThread* thread = detail.GetThreadInstance();
                if (!thread)
                {
                    stream << " - located thread that contains bad reference." << std::endl;
                    continue;
                }
                stream << std::setw(31) << std::right << thread->GetThreadName() << std::setw(0) << "@ "
                       << thread->GetStackBaseAddress() << std::endl;
            }
        }
    }
    stream << "# THREAD REGISTRY INFORMATION END ##############################################" << std::endl;
    stream << std::endl;
    return result;
}

bool CThreadRegistry::DumpSystemInformation(std::ostream& stream)
{
    static const unsigned long kMaxRows = 50;
    CThreadStatistics records[kMaxRows];
    memset(records, 0, sizeof records);
    unsigned long count = 0;
    bool statisticsOk = GetAllThreadStatistics(records, kMaxRows, count);
    struct sysinfo info;
    memset(&info, 0, sizeof info);
    int memoryResult = sysinfo(&info);
    int memoryErrno = errno;

    stream << "# SYSTEM INFORMATION START #####################################################" << std::endl;
    if (memoryResult != 0)
    {
        stream << "  failed to get system information: errno (" << memoryErrno << " - " << strerror(memoryErrno) << ")"
               << std::endl;
    }
    else
    {
        uint64_t unit = info.mem_unit ? info.mem_unit : 1;
        const struct
        {
            const char* label;
            uint64_t count;
        } lines[] = {{"  total RAM  : ", info.totalram},
                     {"  free RAM   : ", info.freeram},
                     {"  shared RAM : ", info.sharedram},
                     {"  buffer RAM : ", info.bufferram}};
        for (const auto& line : lines)
        {
            uint64_t bytes = line.count * unit;
            stream << line.label << (bytes / 1024u) << "k (" << (bytes / (1024u * 1024u)) << "M)" << std::endl;
        }
    }
    stream << std::endl;
    stream << "Thread Statistics\n" << std::endl;
    if (!statisticsOk)
    {
        stream << "  not available" << std::endl;
    }
    else
    {
        stream << "              thread            running error core   minor    major            CPU" << std::endl;
        unsigned long rows = std::min(count, kMaxRows);
        for (unsigned long i = 0; i < rows; ++i)
        {
            const CThreadStatistics& r = records[i];
            stream << "  " << std::setw(30) << std::setfill(' ') << std::right << r.name << " "
                   << (r.running ? " true" : "false") << " " << std::setw(4) << r.error << "     " << r.core << "  "
                   << std::setw(8) << std::setfill('0') << r.minorFaults << " " << std::setw(8) << r.majorFaults
                   << std::setfill(' ') << " user (" << std::setw(5) << std::setprecision(2) << r.userCPU
                   << "%) system (" << std::setw(5) << std::setprecision(2) << r.systemCPU << "%)" << std::endl;
        }
        stream << std::setprecision(6);
    }
    stream << "# SYSTEM INFORMATION END #######################################################" << std::endl;
    stream << std::endl;
    return true;
}
