#ifndef MESSAGING_CALARMMANAGER_H
#define MESSAGING_CALARMMANAGER_H

#include <atomic>
#include <cstdint>

#include "ILog.h"
#include "OSLayer.h"

namespace Messaging
{
    // Called back by the alarm manager with the instance ID it was scheduled with.
    class IAlarmHandler
    {
    public:
        virtual ~IAlarmHandler() {}
        virtual void ServiceAlarm(unsigned long ulInstanceID) = 0;
    };

    // The messaging client's time-out service: one shared, reference-counted instance with one
    // thread, "Messaging timeout", that calls a handler back once a number of whole seconds has
    // passed. Pending alarms are kept in one list for the whole program, ordered by due second.
    // Each pass of the thread (about once a second) fires the handlers of the earliest overdue
    // second, in the order they were scheduled, outside the list lock.
    class CAlarmManager : public CThread
    {
    public:
        // Takes a reference to the single instance, building it (and starting its thread) first
        // if there is none. A later call with another log gets the instance of the first log.
        static CAlarmManager* Create(Logging::ILog& roLog);
        // Gives one reference back; the last one deletes the instance and stops its thread.
        static void Destroy();

        // Always true. The same pair may be scheduled any number of times.
        bool ScheduleAlarm(unsigned short usSeconds, IAlarmHandler& roHandler, unsigned long ulInstanceID);
        // Removes the first pending entry of the pair; false (with a warning) when none is pending,
        // including one that a pass has already taken for firing.
        bool DescheduleAlarm(IAlarmHandler& roHandler, unsigned long ulInstanceID);

        // For a handler that is about to be destroyed: removes every entry of the handler, those
        // a pass has taken for firing included, and waits until a call of the handler in progress
        // on the alarm thread has returned. Afterwards the handler is never called again. Must
        // not be called with a lock held that the handler takes. Static: works with or without
        // an instance.
        static unsigned long DescheduleAll(IAlarmHandler& roHandler);

        void Run() override;
        void Kill() override;

        ~CAlarmManager() override;

    private:
        explicit CAlarmManager(Logging::ILog& roLog);

        CMonotonicTick m_oTick;
        Logging::ILog& m_roLog;
        std::atomic<bool> m_bStopRequested;
        // The one-second pause between passes, cut short when the instance is destroyed.
        CMutex m_oPauseMutex;
        CConditionVariable m_oPause;

        static CAlarmManager* m_spoInstance;
        static unsigned long m_ulNumberOfCreators;
        // Built on first use and never destroyed, so references can be given back during exit.
        static CMutex& m_oInstanceLifetimeMutex();
        // Deletes an instance still alive at program exit (its thread stopped and joined).
        friend struct CAlarmManagerExitGuard;
        std::atomic<bool> m_bExiting;
    };
}

#endif
