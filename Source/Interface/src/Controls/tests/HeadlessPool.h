#pragma once
// The resource pool over the build's data folder, in the headless GL context: fonts, images and
// the string table's fonts as the editor has them at start-up. Settings and logs go to a folder
// of the process's own, removed by the caller.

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
        const std::filesystem::path folder = HeadlessPoolFolder();
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        setenv("HOME", folder.c_str(), 1);
        std::filesystem::current_path(dataDir);
        CreateGlobalResourcePool()->Initialise(nullptr, nullptr);
        InstallPoolRenderResources();
    }
    return true;
}
}  // namespace ctltest
