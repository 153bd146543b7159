#pragma once
// What a piece of code writes to standard output (the file descriptor, so printf, iostreams and
// child processes alike), kept in `file` while it runs and answered as text.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport
{
template <typename F>
std::string CaptureStdout(const std::filesystem::path& file, F&& run)
{
    std::fflush(stdout);
    const int saved = dup(1);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    close(fd);
    run();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace testsupport
