// Paints the page of composed drawings headless and writes it as a PNG:
//   composed_drawings <data folder> <output.png>
// Answers 77 when no GL context can be made.

#include "ComposedPage.h"
#include "HeadlessPool.h"
#include "SharedMemoryComms.h"
#include "PictureTool.h"

#include <vector>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    // Made before anything can return: the store made its shared memory before main.
    testsupport::CPrivateSharedMemory sharedMemory;
    std::vector<std::string> arguments;
    const int status = testsupport::PictureToolArguments(argc, argv, "usage: composed_drawings <data folder> <output.png>", 2, 2, arguments);
    if (status >= 0)
        return status;
    const std::string output = std::filesystem::absolute(argv[2]).string();
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why)) {
        std::fprintf(stderr, "composed_drawings: no GL context, nothing drawn: %s\n", why.c_str());
        return 77;
    }
    RenderTest::ClearFrame(0, 0, 0);
    Composed::PaintComposedPage();
    const bool saved = RenderTest::SaveFramePNG(output);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", output.c_str());
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return saved ? 0 : 1;
}
