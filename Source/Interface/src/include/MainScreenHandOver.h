#pragma once
// Work for the GUI thread that other threads ask for. The messaging and worker threads of the
// service clients never touch windows themselves: they post the work here, and the main screen
// runs everything posted, in the order it was posted, once per frame on the GUI thread.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

class CMainScreenHandOver
{
public:
    typedef std::function<void()> TWork;

    // Any thread.
    void Post(TWork oWork);
    // GUI thread: runs the work posted so far, in order; work posted meanwhile waits for the next
    // call. A piece of work that throws is logged and the rest still runs. Returns how many ran.
    // A call from inside a piece of work runs nothing: the rest of the outer batch, posted earlier,
    // must not be overtaken by work posted after it.
    size_t Drain();
    size_t GetPendingCount() const;

private:
    mutable std::mutex m_oMutex;
    std::deque<TWork> m_oPending;
    bool m_bDraining = false; // GUI thread only
};

// The program's one hand-over queue.
CMainScreenHandOver& GetMainScreenHandOver();
