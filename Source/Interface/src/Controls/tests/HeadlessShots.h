#pragma once
// The shared frame of the headless picture programs, `<program> <data folder> <output folder>`:
// argument check, output folder, the pool in the headless GL context, the screen the pictures are
// painted over and the writing of each picture.

#include "HeadlessPool.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace ctltest
{
// Checks the arguments (a usage line and 2 when wrong), makes the output folder (its absolute path
// in `output`) and starts the pool (a line saying why and `noContextCode` without GL). Answers -1
// when the program goes on, else the code it ends with.
inline int StartShots(int argc, char** argv, const char* program, std::string& output, int noContextCode)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <data folder> <output folder>\n", program);
        return 2;
    }
    output = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(output);
    std::string why;
    if (!StartHeadlessPool(argv[1], &why))
    {
        std::fprintf(stderr, "%s: no GL context: %s\n", program, why.c_str());
        return noContextCode;
    }
    return -1;
}

// Writes the frame to `path` and prints the path; false (said on stderr) when it cannot.
inline bool WriteShot(const std::string& path, const char* program)
{
    if (!RenderTest::SaveFramePNG(path))
    {
        std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// The empty 1024 x 768 screen that pages and dialogs are raised over: a dark body.
class CEmptyScreen : public CWnd
{
public:
    CEmptyScreen() : CWnd(CRect(0, 0, 1024, 768), nullptr) {}
    bool OnPaint(CDC* dc) override
    {
        dc->FillSolidRect(m_rcWindow, 24, 28, 34, 255);
        return CWnd::OnPaint(dc);
    }
};
}  // namespace ctltest
