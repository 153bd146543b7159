#pragma once
// The resource pool over the build's data folder, in the headless GL context: fonts, images and
// the string table's fonts as the editor has them at start-up. Settings and logs go to a folder
// of the process's own, removed by the caller.

#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DC.h"
#include "PrivateHome.h"
#include "GlobalResourcePool.h"
#include "PoolRenderResources.h"
#include "RenderTestHarness.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace ctltest
{
inline std::filesystem::path HeadlessPoolFolder()
{
    return std::filesystem::temp_directory_path() / ("peltoset-controls-" + std::to_string(getpid()));
}

// Makes the GL context current and starts the pool once; false (with a reason) without GL.
inline bool StartHeadlessPool(const std::string& dataDir, std::string* why)
{
    if (!RenderTest::EnsureContext(why))
        return false;
    RenderTest::SetupConsoleProjection();
    if (GetGlobalResourcePool() == nullptr)
    {
        testsupport::UsePrivateHome(HeadlessPoolFolder());
        std::filesystem::current_path(dataDir);
        CreateGlobalResourcePool()->Initialise(nullptr, nullptr);
        InstallPoolRenderResources();
    }
    return true;
}

#ifdef PELTOSET_DATA_DIR
// A paint test over the pool's own pictures and fonts: a page window, a drawing context, the frame
// cleared to black and the store writing its own cells. Skipped without a GL context.
class HeadlessPaintTest : public RenderTest::HeadlessRenderTest
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    CDC dc{nullptr};
    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        RenderTest::SetupConsoleProjection();
        RenderTest::ClearFrame(0, 0, 0);
        m_cbaConsoleData->SetWriteLocally(true);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(HeadlessPoolFolder()); }
};
#endif
}  // namespace ctltest
