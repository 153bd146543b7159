#pragma once
// The editor keeps its settings under XDG_CONFIG_HOME and its logs and files under XDG_STATE_HOME,
// and falls back on HOME: a test or picture program points all three into a folder of its own,
// so nothing it writes reaches the user's folders.

#include <cstdlib>
#include <filesystem>

namespace testsupport
{
inline void UsePrivateHome(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
}
}  // namespace testsupport
