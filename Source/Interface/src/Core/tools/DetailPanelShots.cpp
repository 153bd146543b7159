// Renders the channel detail panel headless against the console simulator's state and writes one
// contact sheet per path kind:
//
//   detail_panel_shots <data folder> <consolesim> <output folder>
//
//   detail_panel_input.png     input channel 1 ("Kick")
//   detail_panel_submix.png    aux send (sub-mix) 3 ("Drums")
//   detail_panel_matrix.png    matrix output 2 ("Fill")
//   detail_panel_master.png    master 1 ("Main L")
//
// Each sheet holds 16 tiles of the 208 x 730 panel, two rows of eight: detail contexts 0-14 with
// the stereo surround mode, then context 14 (the fader) with surround mode 5.1. The simulator is
// told the GUI-state selection (path, path type, context) and the surround mode; the panel reads
// them back through the shared parameter memory, as it does from the console. Answers 77 without
// a GL context.

#include "ControlFactory.h"
#include "DC.h"
#include "HeadlessPool.h"
#include "SimulatorShots.h"
#include "LNZChannelDetailView.h"
#include "LNZOverviewAreas.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "WaitFor.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
bool Set(testsupport::SimulatorProcess& sim, const std::string& what)
{
    const std::string answer = sim.Ask("set " + what);
    if (answer != "OK")
        std::fprintf(stderr, "detail_panel_shots: set %s: %s\n", what.c_str(), answer.c_str());
    return answer == "OK";
}

// Reads the shared memory until the condition holds (the simulator publishes after each change).
template <class F>
bool WaitFor(F condition)
{
    return testsupport::WaitFor([&] {
        m_cbaConsoleData->UpdateZAR();
        return condition();
    }, 5000);
}

constexpr int kTileW = CLNZChannelDetailView::kWidth, kTileH = CLNZChannelDetailView::kHeight;
constexpr int kColumns = 8, kRows = 2, kGap = 4;

struct SSheet
{
    int width = kColumns * (kTileW + kGap) - kGap;
    int height = kRows * (kTileH + kGap) - kGap;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 40);
    // Copies the panel's screen rectangle into tile n.
    void Take(int n)
    {
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        const int x0 = (n % kColumns) * (kTileW + kGap), y0 = (n / kColumns) * (kTileH + kGap);
        for (int y = 0; y < kTileH; ++y)
            std::memcpy(&pixels[(size_t(y0 + y) * size_t(width) + size_t(x0)) * 4],
                        &frame[(size_t(CLNZChannelDetailView::kTop + y) * RenderTest::kScreenWidth +
                                size_t(CLNZChannelDetailView::kRightX)) *
                               4],
                        size_t(kTileW) * 4);
        // As on the screen: the frame's alpha is not shown.
        for (int y = 0; y < kTileH; ++y)
            for (int x = 0; x < kTileW; ++x)
                pixels[(size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 4 + 3] = 255;
    }
};

struct SPathKind
{
    const char* file;
    const char* pathTypeName;
    int pathType;
    int path;
};
}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path out;
    testsupport::SimulatorProcess sim;
    if (const int status = ctltest::StartSimulatorShots(argc, argv, "detail_panel_shots", out, sim); status >= 0)
        return status;
    CBMAContainer& store = *m_cbaConsoleData;

    // Names, colours and a few sends, so that the areas have something of their own to show.
    const char* settings[] = {
        "enPPCStringMessage enVirtualMicInputs 0 1 Kick",
        "enPPCIntegerMessage enVirtualMicInputs 0 15 3",
        "enPPCRotaryMessage enVirtualMicInputs 0 40 0.8",
        "enPPCRotaryMessage enVirtualMicInputs 0 41 0.5",
        "enPPCSwitchMessage enVirtualMicInputs 0 244 1",
        "enPPCStringMessage enVirtualSubMixes 2 1 Drums",
        "enPPCIntegerMessage enVirtualSubMixes 2 11 5",
        "enPPCRotaryMessage enVirtualSubMixes 2 36 0.7",
        "enPPCStringMessage enVirtualMainOuts 1 1 Fill",
        "enPPCIntegerMessage enVirtualMainOuts 1 11 2",
        "enPPCStringMessage enVirtualMasters 0 1 Main L",
        "enPPCIntegerMessage enVirtualMasters 0 11 1",
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 2 9",
        "enPPCSwitchMessage enVirtualMicInputs 0 126 1",
        "enPPCRotaryMessage enVirtualMicInputs 0 16 0.8",
        "enPPCRotaryMessage enVirtualMicInputs 0 20 0.5",
        "enPPCRotaryMessage enVirtualMicInputs 0 27 0.6",
        "enPPCRotaryMessage enVirtualMicInputs 0 28 0.4",
        "enPPCMeterMessage enVirtualMicInputs 0 5 200",
        "enPPCMeterMessage enVirtualMicInputs 0 1 70",
        "enPPCIntegerMessage enVirtualSubMixes 2 10 -1",
        "enPPCSwitchMessage enVirtualSubMixes 2 55 1",
        "enPPCRotaryMessage enVirtualSubMixes 2 19 0.85",
        "enPPCRotaryMessage enVirtualSubMixes 2 25 0.5",
        "enPPCIntegerMessage enVirtualMasters 0 10 -1",
        "enPPCSwitchMessage enVirtualMasters 0 27 1",
        "enPPCRotaryMessage enVirtualMasters 0 12 0.2",
        "enPPCRotaryMessage enVirtualMasters 0 18 0.6",
        "enPPCIntegerMessage enVirtualMainOuts 1 10 -1",
        "enPPCRotaryMessage enVirtualMainOuts 1 2 0.3",
        "enPPCRotaryMessage enVirtualSubMixes 2 2 0.1",
        "enPPCStringMessage enVirtualAuxReturns 3 1 Reverb",
        "enPPCIntegerMessage enVirtualAuxReturns 3 12 6",
        "enPPCSwitchMessage enVirtualAuxReturns 3 10 1",
        "enPPCRotaryMessage enVirtualAuxReturns 3 156 0.75",
        "enPPCRotaryMessage enVirtualAuxReturns 3 160 0.4",
        "enPPCRotaryMessage enVirtualAuxReturns 3 154 0.25",
        "enPPCRotaryMessage enVirtualAuxReturns 3 7 0.6",
        "enPPCSwitchMessage enVirtualAuxReturns 3 113 1",
    };
    for (const char* s : settings)
        if (!Set(sim, s))
            return 1;

    std::unique_ptr<CWnd> panel(ControlFactoryCreator::CreateView(CLNZChannelDetailView::kViewID));
    if (!panel)
    {
        std::fprintf(stderr, "detail_panel_shots: the view factory has no panel\n");
        return 1;
    }
    panel->CreateWindow(nullptr, CRect(816, 38, 1024, 768), CStdStr<char>(""), 0);
    panel->InitialiseFonts();
    panel->OnInitDynamicResources();
    panel->OnPostCreate();
    panel->OnInit();
    store.SetWriteLocally(false);

    const SPathKind kinds[] = {
        {"detail_panel_input.png", "enVirtualMicInputs", enVirtualMicInputs, 0},
        {"detail_panel_auxreturn.png", "enVirtualAuxReturns", enVirtualAuxReturns, 3},
        {"detail_panel_submix.png", "enVirtualSubMixes", enVirtualSubMixes, 2},
        {"detail_panel_matrix.png", "enVirtualMainOuts", enVirtualMainOuts, 1},
        {"detail_panel_master.png", "enVirtualMasters", enVirtualMasters, 0},
    };
    for (const SPathKind& kind : kinds)
    {
        SSheet sheet;
        for (int tile = 0; tile < 16; ++tile)
        {
            const int context = tile < 15 ? tile : 14;
            const int surround = tile < 15 ? 0 : 3;
            const std::string gui = "enPPCIntegerMessage enVX4InputBayDetailArea 0 ";
            if (!Set(sim, gui + "0 " + std::to_string(kind.path)) || !Set(sim, gui + "1 " + std::to_string(kind.pathType)) ||
                !Set(sim, gui + "8 " + std::to_string(context)) ||
                !Set(sim, "enPPCIntegerMessage enGlobals 0 107 " + std::to_string(surround)))
                return 1;
            if (!WaitFor([&] {
                    return StripStore::Integer(enVX4InputBayDetailArea, 0, DetailState::kGUIContext, -1) == context &&
                           StripStore::Integer(enVX4InputBayDetailArea, 0, DetailState::kDetailPathType, -1) ==
                               kind.pathType &&
                           StripStore::Integer(enGlobals, 0, DetailState::kGlobalSurroundMode, -1) == surround;
                }))
            {
                std::fprintf(stderr, "detail_panel_shots: the selection did not arrive\n");
                return 1;
            }
            for (int frame = 0; frame < 2; ++frame)
            {
                RenderTest::SetupConsoleProjection();
                RenderTest::ClearFrame(24, 26, 32);
                CDC dc(nullptr);
                panel->OnUpdateControlWithGlobalData();
                panel->OnPaint(&dc);
            }
            sheet.Take(tile);
        }
        const std::string path = (out / kind.file).string();
        if (!RenderTest::WriteTestPNG(path, sheet.width, sheet.height, sheet.pixels))
        {
            std::fprintf(stderr, "detail_panel_shots: could not write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("detail_panel_shots: wrote %s\n", out.c_str());
    store.SetWriteLocally(true);
    panel.reset();
    sim.Stop();
    return 0;
}
