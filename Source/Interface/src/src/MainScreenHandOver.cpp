#include "MainScreenHandOver.h"

#include <exception>

#include "DeferredLogger.h"
#include "MainScreenLinks.h"

void CMainScreenHandOver::Post(TWork oWork)
{
    std::lock_guard<std::mutex> oLock(m_oMutex);
    m_oPending.push_back(std::move(oWork));
}

size_t CMainScreenHandOver::Drain()
{
    if (m_bDraining)
        return 0;
    struct SDraining
    {
        bool& m_rbFlag;
        explicit SDraining(bool& rbFlag) : m_rbFlag(rbFlag) { m_rbFlag = true; }
        ~SDraining() { m_rbFlag = false; }
    } oDraining(m_bDraining);
    std::deque<TWork> oBatch;
    {
        std::lock_guard<std::mutex> oLock(m_oMutex);
        oBatch.swap(m_oPending);
    }
    for (TWork& roWork : oBatch)
    {
        try
        {
            roWork();
        }
        catch (std::exception const& roException)
        {
            GetLogger()->LogMessage(3, CDeferredLogger::enGeneral, "[CMainScreenHandOver::Drain] work ended by an exception (%s)\n",
                                    roException.what());
        }
        catch (...)
        {
            GetLogger()->LogMessage(3, CDeferredLogger::enGeneral, "[CMainScreenHandOver::Drain] work ended by an unknown exception\n");
        }
    }
    return oBatch.size();
}

size_t CMainScreenHandOver::GetPendingCount() const
{
    std::lock_guard<std::mutex> oLock(m_oMutex);
    return m_oPending.size();
}

CMainScreenHandOver& GetMainScreenHandOver()
{
    static CMainScreenHandOver s_oHandOver;
    return s_oHandOver;
}
