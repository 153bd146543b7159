// The editor's global store: created at start-up in local mode with the shared memory attached.
#include "BMAContainer.h"
#include "SharedMemoryComms.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(GlobalStore, CreatedAtStartUpInLocalMode)
{
    ASSERT_NE(m_cbaConsoleData, nullptr);
    EXPECT_TRUE(m_cbaConsoleData->IsWritingLocally());
    EXPECT_FALSE(m_cbaConsoleData->CommsStarted());
    ASSERT_NE(m_cbaConsoleData->GetSharedMemory(), nullptr);
    EXPECT_EQ(m_cbaConsoleData->GetSharedMemory()->GetBufferSize(), 408575u);
    EXPECT_EQ(m_cbaConsoleData->UpdateZAR(), 0);  // nothing published yet
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    ASSERT_NE(prefix, nullptr);
    SharedMemoryComms::RemoveAllObjects(prefix);
}
