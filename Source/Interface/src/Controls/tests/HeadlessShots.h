#pragma once
// The shared frame of the headless picture programs, `<program> <data folder> <output folder>`:
// command line (--help, nothing unknown), shared memory of their own removed at the end, output
// folder, the pool in the headless GL context, the screen the pictures are painted over and the
// writing of each picture.

#include "HeadlessPool.h"
#include "PictureTool.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace ctltest
{
// Reads the command line (--help prints the usage and answers 0; an unknown option or a wrong
// count prints it and answers 2), makes the output folder (its absolute path in `output`) and
// starts the pool (a line saying why and `noContextCode` without GL). Answers -1 when the program
// goes on, else the code it ends with. The program's shared memory is removed when it ends.
inline int StartShots(int argc, char** argv, const char* program, std::string& output, int noContextCode)
{
    // The store made its shared memory before main; this goes first at the program's end.
    static testsupport::CPrivateSharedMemory sharedMemory;
    const std::string usage = std::string("usage: ") + program + " <data folder> <output folder>";
    std::vector<std::string> arguments;
    if (const int status = testsupport::PictureToolArguments(argc, argv, usage.c_str(), 2, 2, arguments); status >= 0)
        return status;
    output = std::filesystem::absolute(arguments[1]).string();
    std::filesystem::create_directories(output);
    std::string why;
    if (!StartHeadlessPool(arguments[0].c_str(), &why))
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
