#include "CAlarmManager.h"

#include <pthread.h>
#include <unistd.h>

#include <exception>
#include <list>
#include <utility>

namespace Messaging
{
    namespace
    {
        typedef std::pair<IAlarmHandler*, unsigned long> TAlarmEntry;

        // One due second and everything due then, in the order it was scheduled.
        struct CAlarmNode
        {
            uint64_t ullDueTick;
            std::list<TAlarmEntry> listHandlers;
        };

        // The program's pending alarms, ascending by due second, one node per second; the entries
        // a pass has taken for firing; the handler being called; and the lock and condition that
        // guard them. They outlive every instance (and static destruction), so alarms scheduled
        // before an instance goes away are fired by the next one.
        struct CAlarmState
        {
            CAlarmState() : oMutex(CMutex::enNormalMutex), oFiringDone(oMutex), poFiring(nullptr), bFiringThreadValid(false) {}
            CMutex oMutex;
            CConditionVariable oFiringDone;
            std::list<CAlarmNode> listAlarms;
            std::list<TAlarmEntry> listFiring;
            IAlarmHandler* poFiring;
            pthread_t oFiringThread;
            bool bFiringThreadValid;
        };

        CAlarmState& State()
        {
            static CAlarmState* s_poState = new CAlarmState();
            return *s_poState;
        }

        uintptr_t Address(void const* pvObject)
        {
            return reinterpret_cast<uintptr_t>(pvObject);
        }
    }

    CAlarmManager* CAlarmManager::m_spoInstance = nullptr;
    unsigned long CAlarmManager::m_ulNumberOfCreators = 0;
    CMutex& CAlarmManager::m_oInstanceLifetimeMutex()
    {
        static CMutex* s_poMutex = new CMutex(CMutex::enNormalMutex);
        return *s_poMutex;
    }

    // At exit, an instance that was never given back is deleted, so its thread is stopped before
    // the rest of the program is torn down. The log it was given may be gone by then: the thread
    // writes no closing line.
    struct CAlarmManagerExitGuard
    {
        ~CAlarmManagerExitGuard()
        {
            CAlarmManager* poInstance = nullptr;
            {
                CMutexLocker oLock(CAlarmManager::m_oInstanceLifetimeMutex());
                poInstance = CAlarmManager::m_spoInstance;
                CAlarmManager::m_spoInstance = nullptr;
                CAlarmManager::m_ulNumberOfCreators = 0;
            }
            if (poInstance != nullptr)
            {
                poInstance->m_bExiting = true;
                delete poInstance;
            }
        }
    };
    static CAlarmManagerExitGuard g_oAlarmManagerExitGuard;

    CAlarmManager* CAlarmManager::Create(Logging::ILog& roLog)
    {
        CMutexLocker oLock(m_oInstanceLifetimeMutex());
        if (m_spoInstance == nullptr)
        {
            m_spoInstance = new CAlarmManager(roLog);
            roLog.LogInformation("[CAlarmManager::Create] instantiated singleton at (%08lx).",
                                 static_cast<unsigned long>(Address(m_spoInstance)));
        }
        ++m_ulNumberOfCreators;
        return m_spoInstance;
    }

    void CAlarmManager::Destroy()
    {
        CAlarmManager* poRelease = nullptr;
        {
            CMutexLocker oLock(m_oInstanceLifetimeMutex());
            if (m_spoInstance == nullptr)
                return;
            if (m_ulNumberOfCreators > 0)
                --m_ulNumberOfCreators;
            if (m_ulNumberOfCreators == 0)
            {
                m_spoInstance->m_roLog.LogInformation("[CAlarmManager::Destroy] releasing singleton at (%08lx).",
                                                      static_cast<unsigned long>(Address(m_spoInstance)));
                poRelease = m_spoInstance;
                m_spoInstance = nullptr;
            }
        }
        // Deleted outside the lifetime lock: the destructor waits for the pass under way, whose
        // handlers may create or destroy references themselves.
        delete poRelease;
    }

    CAlarmManager::CAlarmManager(Logging::ILog& roLog) : CThread(), m_oTick(1), m_roLog(roLog), m_bStopRequested(false),
          m_oPauseMutex(CMutex::enNormalMutex), m_oPause(m_oPauseMutex), m_bExiting(false)
    {
        ThreadCreateNonRt("Messaging timeout", this);
    }

    CAlarmManager::~CAlarmManager()
    {
        // The own flag also stops a thread that has not yet marked itself running, which the
        // thread framework's kill request would miss.
        {
            CMutexLocker oLock(m_oPauseMutex);
            m_bStopRequested = true;
            m_oPause.Broadcast();
        }
        ThreadKill();
        ThreadWait();
    }

    bool CAlarmManager::ScheduleAlarm(unsigned short usSeconds, IAlarmHandler& roHandler, unsigned long ulInstanceID)
    {
        CAlarmState& roState = State();
        CMutexLocker oLock(roState.oMutex);
        uint64_t const ullNow = m_oTick.TickCount();
        m_roLog.LogDebug(
            "[CAlarmManager::ScheduleAlarm] attempting to schedule alarm in (%hu) seconds with handler (%08lx) for instance ID (%lu).",
            usSeconds, static_cast<unsigned long>(Address(&roHandler)), ulInstanceID);
        uint64_t const ullDue = ullNow + usSeconds;
        std::list<CAlarmNode>::iterator itNode = roState.listAlarms.begin();
        while (itNode != roState.listAlarms.end() && itNode->ullDueTick < ullDue)
            ++itNode;
        if (itNode != roState.listAlarms.end() && itNode->ullDueTick == ullDue)
        {
            itNode->listHandlers.push_back(TAlarmEntry(&roHandler, ulInstanceID));
        }
        else
        {
            CAlarmNode oNode;
            oNode.ullDueTick = ullDue;
            oNode.listHandlers.push_back(TAlarmEntry(&roHandler, ulInstanceID));
            roState.listAlarms.insert(itNode, oNode);
        }
        return true;
    }

    bool CAlarmManager::DescheduleAlarm(IAlarmHandler& roHandler, unsigned long ulInstanceID)
    {
        CAlarmState& roState = State();
        CMutexLocker oLock(roState.oMutex);
        m_roLog.LogDebug("[CAlarmManager::DescheduleAlarm] attempting to deschedule handler (%08lx) for instance ID (%lu).",
                         static_cast<unsigned long>(Address(&roHandler)), ulInstanceID);
        for (std::list<CAlarmNode>::iterator itNode = roState.listAlarms.begin(); itNode != roState.listAlarms.end(); ++itNode)
        {
            for (std::list<TAlarmEntry>::iterator itEntry = itNode->listHandlers.begin(); itEntry != itNode->listHandlers.end(); ++itEntry)
            {
                if (itEntry->first == &roHandler && itEntry->second == ulInstanceID)
                {
                    itNode->listHandlers.erase(itEntry);
                    if (itNode->listHandlers.empty())
                        roState.listAlarms.erase(itNode);
                    return true;
                }
            }
        }
        m_roLog.LogWarning("[CAlarmManager::DescheduleAlarm] failed to locate handler (%08lx), instance ID (%lu).",
                           static_cast<unsigned long>(Address(&roHandler)), ulInstanceID);
        return false;
    }

    unsigned long CAlarmManager::DescheduleAll(IAlarmHandler& roHandler)
    {
        CAlarmState& roState = State();
        CMutexLocker oLock(roState.oMutex);
        unsigned long ulRemoved = 0;
        for (std::list<CAlarmNode>::iterator itNode = roState.listAlarms.begin(); itNode != roState.listAlarms.end();)
        {
            for (std::list<TAlarmEntry>::iterator itEntry = itNode->listHandlers.begin(); itEntry != itNode->listHandlers.end();)
            {
                if (itEntry->first == &roHandler)
                {
                    itEntry = itNode->listHandlers.erase(itEntry);
                    ++ulRemoved;
                }
                else
                    ++itEntry;
            }
            if (itNode->listHandlers.empty())
                itNode = roState.listAlarms.erase(itNode);
            else
                ++itNode;
        }
        for (std::list<TAlarmEntry>::iterator itEntry = roState.listFiring.begin(); itEntry != roState.listFiring.end();)
        {
            if (itEntry->first == &roHandler)
            {
                itEntry = roState.listFiring.erase(itEntry);
                ++ulRemoved;
            }
            else
                ++itEntry;
        }
        // A handler cannot wait for its own call to end (it is being destroyed from inside it).
        while (roState.poFiring == &roHandler &&
               !(roState.bFiringThreadValid && pthread_equal(roState.oFiringThread, pthread_self())))
        {
            if (!roState.oFiringDone.Wait())
                break;
        }
        return ulRemoved;
    }

    void CAlarmManager::Run()
    {
        m_roLog.LogInformation("[CAlarmManager::Run] started.");
        CAlarmState& roState = State();
        for (;;)
        {
            uint64_t const ullNow = m_oTick.TickCount();
            {
                CMutexLocker oLock(roState.oMutex);
                if (!roState.listAlarms.empty() && roState.listAlarms.front().ullDueTick <= ullNow)
                {
                    roState.listFiring.splice(roState.listFiring.end(), roState.listAlarms.front().listHandlers);
                    roState.listAlarms.pop_front();
                }
            }

            // The taken entries are fired one by one; each is removed under the lock just before
            // its call, so a handler being destroyed can still withdraw the ones not yet called.
            for (;;)
            {
                TAlarmEntry oEntry;
                {
                    CMutexLocker oLock(roState.oMutex);
                    if (roState.listFiring.empty())
                        break;
                    oEntry = roState.listFiring.front();
                    roState.listFiring.pop_front();
                    roState.poFiring = oEntry.first;
                    roState.oFiringThread = pthread_self();
                    roState.bFiringThreadValid = true;
                }
                // A failing handler costs its own alarm only: the clock goes on for everyone else.
                try
                {
                    oEntry.first->ServiceAlarm(oEntry.second);
                }
                catch (std::exception const& roException)
                {
                    m_roLog.LogCritical("[CAlarmManager::Run] handler (%08lx) threw std::exception (%s); continuing.",
                                        static_cast<unsigned long>(Address(oEntry.first)), roException.what());
                }
                catch (...)
                {
                    m_roLog.LogCritical("[CAlarmManager::Run] handler (%08lx) threw an unknown exception; continuing.",
                                        static_cast<unsigned long>(Address(oEntry.first)));
                }
                {
                    CMutexLocker oLock(roState.oMutex);
                    roState.poFiring = nullptr;
                    roState.bFiringThreadValid = false;
                    roState.oFiringDone.Broadcast();
                }
            }

            {
                CMutexLocker oLock(m_oPauseMutex);
                if (m_bStopRequested || IsKillRequested())
                    break;
                bool bTimedOut = false;
                if (!m_oPause.Wait(1, 0, bTimedOut))
                    sleep(1);
                if (m_bStopRequested || IsKillRequested())
                    break;
            }
        }
        if (!m_bExiting)
            m_roLog.LogInformation("[CAlarmManager::Run] stopped.");
    }

    void CAlarmManager::Kill() {}
}
