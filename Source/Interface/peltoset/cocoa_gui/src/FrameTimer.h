#pragma once
// The repeating frame timer of the view: it fires every interval on the main thread's loop. A
// fire that comes late is not made up for: the missed fires coalesce into the late one and the
// next fire stays on the grid of intervals counted from the first one.

class CFrameTimer
{
public:
    // Seconds on a monotonic clock; tests give their own.
    typedef double (*ClockFn)();
    static double MonotonicSeconds();

    explicit CFrameTimer(double interval, ClockFn clock = &MonotonicSeconds);

    // Starts the timer: the first fire is one interval from now.
    void Schedule();
    // Stops the timer for good.
    void Invalidate();
    bool IsValid() const { return m_bValid; }

    // Whole milliseconds until the next fire, rounded up; 0 when due, -1 when not scheduled.
    int MillisecondsUntilFire() const;
    // When the fire date has come: moves it past now by whole intervals and returns true.
    bool FireIfDue();
    // Fires that were missed and coalesced into a later one.
    unsigned long CoalescedFires() const { return m_ulCoalesced; }
    double Interval() const { return m_dInterval; }

private:
    double m_dInterval;
    ClockFn m_pfnClock;
    double m_dNextFire = 0.0;
    bool m_bValid = false;
    unsigned long m_ulCoalesced = 0;
};
