// Renders the console editor page headless against the console simulator's state:
//
//   console_editor_shots <data folder> <consolesim> <output folder>
//
//   console_editor.png        channel view: colours, meters, faders, a few mutes and solos,
//                             input 6 in the detail panel (yellow frame) with its compressor open
//   console_editor_flip.png   the same during a matrix fader flip to matrix output 2
//   output_overview.png       the output overview page: input bay strips 1-12, output bay strips
//                             1-24 (a collapsed sub-mix pair among them)
//   input_overview.png        the input overview page with input bay strips 13-16
//
// It also checks the page end to end: a fader level the simulator changes moves the fader of that
// block on the page. Answers 77 without a GL context.

#include "SimulatorProcess.h"
#include "ChannelStripTypes.h"
#include "ConsoleEditorLayout.h"
#include "ControlFactory.h"
#include "DC.h"
#include "Fader.h"
#include "HeadlessPool.h"
#include "SimulatorShots.h"
#include "LNZConsoleEditorView.h"
#include "NumberFormatHelper.h"
#include "TestSupport.h"
#include "VX4OverviewPages.h"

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
using namespace ConsoleEditorLayout;

constexpr int kLeft = 0, kTop = 38, kWidth = 816, kHeight = 730;

bool Set(testsupport::SimulatorProcess& sim, const std::string& what)
{
    const std::string answer = sim.Ask("set " + what);
    if (answer != "OK")
        std::fprintf(stderr, "console_editor_shots: set %s: %s\n", what.c_str(), answer.c_str());
    return answer == "OK";
}

template <class F>
bool WaitFor(F condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end)
    {
        m_cbaConsoleData->UpdateZAR();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void Render(CWnd& page)
{
    for (int frame = 0; frame < 2; ++frame)
    {
        RenderTest::SetupConsoleProjection();
        RenderTest::ClearFrame(24, 26, 32);
        CDC dc(nullptr);
        page.OnUpdateControlWithGlobalData();
        page.OnPaint(&dc);
    }
}

bool WritePage(const std::string& path)
{
    const std::vector<uint8_t> frame = RenderTest::ReadFrame();
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(&pixels[size_t(y) * kWidth * 4], &frame[(size_t(kTop + y) * RenderTest::kScreenWidth + kLeft) * 4],
                    size_t(kWidth) * 4);
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return RenderTest::WriteTestPNG(path, kWidth, kHeight, pixels);
}
}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path out;
    testsupport::SimulatorProcess sim;
    if (const int status = ctltest::StartSimulatorShots(argc, argv, "console_editor_shots", out, sim); status >= 0)
        return status;
    CBMAContainer& store = *m_cbaConsoleData;

    // Every block gets a colour, a meter level and a fader level that vary along the page; a few
    // channels are muted or soloed.
    CGlobalColourTranslator* colours = GetGlobalColourTranslator();
    for (const SKind& k : kKinds)
        for (int n = 0; n < k.paths; ++n)
        {
            const std::string at = std::to_string(k.pathType) + " " + std::to_string(n) + " ";
            const unsigned long colour = colours->FindBitmap((n / 4 + k.kind) % 16);
            const int meter = 40 + (n * 37 + k.kind * 11) % 200;
            const float level = 0.25f + 0.7f * float((n * 13 + k.kind * 5) % 17) / 16.0f;
            char fader[32];
            std::snprintf(fader, sizeof fader, "%.3f", double(level));
            if (!Set(sim, "enPPCIntegerMessage " + at + std::to_string(k.colourParameter) + " " + std::to_string(colour)) ||
                !Set(sim, "enPPCMeterMessage " + at + "0 " + std::to_string(meter)) ||
                !Set(sim, "enPPCFaderMessage " + at + "0 " + fader))
                return 1;
            if (n % 9 == 4 && !Set(sim, "enPPCSwitchMessage " + at + std::to_string(k.muteParameter) + " 1"))
                return 1;
            if (n % 23 == 7 && !Set(sim, "enPPCSwitchMessage " + at + std::to_string(k.soloParameter) + " 1"))
                return 1;
        }
    const char* settings[] = {
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 0 5",   // input 6 in the detail panel
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 1 1",
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 8 4",   // its compressor open
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 24 9",  // send bank: matrix 1-8
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 25 1",  // bus: matrix output 2
        "enPPCRotaryMessage enVirtualMicInputs 0 113 0.9",
        "enPPCRotaryMessage enVirtualMicInputs 1 113 0.2",
    };
    for (const char* s : settings)
        if (!Set(sim, s))
            return 1;
    if (!WaitFor([] { return StripStore::Integer(enVX4InputBayDetailArea, 0, 25, -1) == 1; }))
    {
        std::fprintf(stderr, "console_editor_shots: the state did not arrive\n");
        return 1;
    }

    std::unique_ptr<CWnd> window(ControlFactoryCreator::CreateView(CLNZConsoleEditorView::kViewID));
    auto* page = dynamic_cast<CLNZConsoleEditorView*>(window.get());
    if (!page)
    {
        std::fprintf(stderr, "console_editor_shots: the view factory has no console editor page\n");
        return 1;
    }
    page->CreateWindow(nullptr, CRect(kLeft, kTop, kLeft + kWidth, kTop + kHeight), CStdStr<char>("Home"), 0);
    page->InitialiseFonts();
    page->OnInitDynamicResources();
    page->OnPostCreate();
    page->OnInit();
    store.SetWriteLocally(false);

    // End to end: the simulator moves input 1's fader, the page's fader follows.
    Render(*page);
    auto* fader = dynamic_cast<CFader*>(page->GetDynamicResource(FaderID(kInputs, 0)));
    const int before = fader ? fader->GetPosition() : -1;
    if (!fader || !Set(sim, "enPPCFaderMessage enVirtualMicInputs 0 0 0.05") ||
        !WaitFor([&] {
            page->OnUpdateControlWithGlobalData();
            return fader->GetPosition() != before;
        }))
    {
        std::fprintf(stderr, "console_editor_shots: the fader did not follow the simulator (%d)\n", before);
        return 1;
    }
    std::printf("console_editor_shots: input 1 fader moved from %d to %d\n", before, fader->GetPosition());

    Render(*page);
    if (!WritePage((out / "console_editor.png").string()))
        return 1;
    if (!Set(sim, "enPPCSwitchMessage enVX4InputBayDetailArea 0 87 1") ||
        !WaitFor([] { return StripStore::Switch(enVX4InputBayDetailArea, 0, 87, 0) == 1; }))
        return 1;
    Render(*page);
    if (!WritePage((out / "console_editor_flip.png").string()))
        return 1;

    // The overview pages over input and output bay strips that carry paths.
    if (!Set(sim, "enPPCSwitchMessage enVX4InputBayDetailArea 0 87 0"))
        return 1;
    for (int s = 0; s < 16; ++s)
    {
        const int pathType = s % 6 == 5 ? enVirtualAuxReturns : enVirtualMicInputs;
        const std::string strip = "enPPCIntegerMessage enVX4InputBayStripArea " + std::to_string(s) + " ";
        if (!Set(sim, strip + "0 " + std::to_string(s)) || !Set(sim, strip + "1 " + std::to_string(pathType)))
            return 1;
    }
    for (int i = 0; i < 24; ++i)
    {
        const int pathType = i < 16 ? enVirtualSubMixes : i < 20 ? enVirtualMainOuts : i < 22 ? enVirtualAuxReturns : -1;
        const std::string strip = "enPPCIntegerMessage enVX4OutputBayStripArea " + std::to_string(i) + " ";
        if (!Set(sim, strip + "0 " + std::to_string(i)) || !Set(sim, strip + "1 " + std::to_string(pathType)))
            return 1;
    }
    const char* overviewSettings[] = {
        "enPPCSwitchMessage enVirtualSubMixes 2 211 1",  // sub-mixes 3 and 4 linked and collapsed
        "enPPCSwitchMessage enVirtualSubMixes 2 0 1",
        "enPPCStringMessage enVirtualMicInputs 0 1 Kick",
        "enPPCStringMessage enVirtualMicInputs 1 1 Snare",
        "enPPCStringMessage enVirtualMicInputs 13 1 Vox",
        "enPPCStringMessage enVirtualSubMixes 0 1 Drums",
        "enPPCStringMessage enVirtualSubMixes 2 1 Keys_L",
        "enPPCStringMessage enVirtualSubMixes 3 1 Keys_R",
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 23 0",  // gain trim shown
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 0 13",  // input 14 in bay 0's detail area
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 24 0",  // send bank: sub-mixes 1-8, bus 3
        "enPPCIntegerMessage enVX4InputBayDetailArea 0 25 2",
        "enPPCIntegerMessage enVirtualMicInputs 5 2 0",
    };
    for (const char* setting : overviewSettings)
        if (!Set(sim, setting))
            return 1;
    if (!WaitFor([] { return StripStore::Integer(enVX4OutputBayStripArea, 21, 1, -9) == enVirtualAuxReturns &&
                              StripStore::Integer(enVX4InputBayDetailArea, 0, 0, -1) == 13; }))
        return 1;
    page->SetVisible(false);
    auto showPage = [&](CWnd& overview, const char* file) {
        overview.CreateWindow(nullptr, CRect(kLeft, kTop, kLeft + kWidth, kTop + kHeight), CStdStr<char>("Home"), 0);
        overview.InitialiseFonts();
        overview.OnInitDynamicResources();
        overview.OnPostCreate();
        overview.OnInit();
        Render(overview);
        return WritePage((out / file).string());
    };
    auto output = std::make_unique<CLNZOutputOverview>();
    auto input = std::make_unique<CVX4InputOverview>();
    if (!showPage(*output, "output_overview.png") || !showPage(*input, "input_overview.png"))
        return 1;
    output.reset();
    input.reset();
    std::printf("console_editor_shots: wrote %s\n", out.c_str());
    store.SetWriteLocally(true);
    window.reset();
    sim.Stop();
    return 0;
}
