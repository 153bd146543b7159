#include "ZevSocketIO/StaticMutex.h"

namespace ZevSocketIO {

void CStaticMutex::Lock()
{
    pthread_mutex_lock(&m_mutex);
}

void CStaticMutex::Unlock()
{
    pthread_mutex_unlock(&m_mutex);
}

}  // namespace ZevSocketIO
