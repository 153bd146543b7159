#pragma once
// The shared start of the headless picture programs painted from the console's state,
// `<program> <data folder> <consolesim> <output folder>`: the command line (--help, nothing
// unknown), shared memory of their own removed at the end, the output folder, the pool in the
// headless GL context, the console simulator and the parameter store's link to it.

#include "BMAContainer.h"
#include "ControlFactory.h"
#include "HeadlessPool.h"
#include "PictureTool.h"
#include "SimulatorProcess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ctltest
{
// Answers -1 when the program goes on, with `output` the absolute output folder and `sim` serving
// the store; else the code the program ends with: 0 after --help, 2 for a wrong command line, 77
// without GL, 1 when the simulator does not start.
inline int StartSimulatorShots(int argc, char** argv, const char* program, std::filesystem::path& output,
                               testsupport::SimulatorProcess& sim)
{
    // The store made its shared memory before main; this goes first at the program's end.
    static testsupport::CPrivateSharedMemory sharedMemory;
    const std::string usage = std::string("usage: ") + program + " <data folder> <consolesim> <output folder>";
    std::vector<std::string> arguments;
    if (const int status = testsupport::PictureToolArguments(argc, argv, usage.c_str(), 3, 3, arguments); status >= 0)
        return status;
    // The pool works from the data folder: the other paths are taken before it starts.
    output = std::filesystem::absolute(arguments[2]);
    const std::string simulator = std::filesystem::absolute(arguments[1]).string();
    std::filesystem::create_directories(output);
    std::string why;
    if (!StartHeadlessPool(arguments[0].c_str(), &why))
    {
        std::fprintf(stderr, "%s: no GL context: %s\n", program, why.c_str());
        return 77;
    }
    ControlFactoryCreator::Register();

    // The simulator serves the shared memory under the program's own prefix.
    const char* env = std::getenv("PELTOSET_SHM_PREFIX");
    if (!sim.Start(simulator, env ? env : ""))
    {
        std::fprintf(stderr, "%s: the console simulator did not start\n", program);
        return 1;
    }
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetInterfaceSelected(true);
    char loopback[] = "127.0.0.1";
    store.StartComms(false, loopback);
    store.ResetRemoteAddresses();
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(sim.port()));
    return -1;
}
}  // namespace ctltest
