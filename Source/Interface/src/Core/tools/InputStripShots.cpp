// Renders the input strip page and the input-channel detail areas headless against the console
// simulator's state and writes the frames as PNGs:
//
//   input_strip_shots <data folder> <consolesim> <output folder>
//
//   input_strip_page.png        the input strip page (view 105) with its detail area
//   input_detail_areas.png      the configuration, compressor, gate and EQ areas with the controls
//                               of the channel detail layout (parents 304, 306, 307, 309)
//   input_detail_areas_2.png    the insert, sends and fader areas (308, 311, 315 and 316) and the
//                               EQ area again after a gain was turned on the console
//
// Every value shown comes from the simulator: it is set there and read back through the shared
// parameter memory; the gain change goes out as a PPC packet and returns the same way. Answers 77
// without a GL context.

#include "ChannelVisualConfig.h"
#include "ChannelVisualDynamics.h"
#include "ChannelVisualEQFader.h"
#include "ChannelVisualInsert.h"
#include "ChannelVisualSends.h"
#include "ControlFactory.h"
#include "DC.h"
#include "HeadlessPool.h"
#include "SimulatorShots.h"
#include "InputStripCollectionView.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// A shared input-channel area with the controls of the channel detail layout's parents, as the
// console family's areas have them.
template <class Area>
class CWithLayout : public Area
{
public:
    explicit CWithLayout(std::vector<int> parents) : m_aParents(std::move(parents)) {}
    void OnPostCreate() override
    {
        Area::OnPostCreate();
        for (int parent : m_aParents)
            this->AddWndDynamicResources(parent);
    }

private:
    std::vector<int> m_aParents;
};

void Start(CWnd& window, const CRect& rect)
{
    window.CreateWindow(nullptr, rect, CStdStr<char>("shot"), 0);
    window.InitialiseFonts();
    window.OnInitDynamicResources();
    window.OnPostCreate();
    window.OnInit();
}

bool Set(testsupport::SimulatorProcess& sim, const std::string& what)
{
    const std::string answer = sim.Ask("set " + what);
    if (answer != "OK")
        std::fprintf(stderr, "input_strip_shots: set %s: %s\n", what.c_str(), answer.c_str());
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

void Frame(const std::vector<CWnd*>& windows)
{
    RenderTest::SetupConsoleProjection();
    RenderTest::ClearFrame(24, 26, 32);
    CDC dc(nullptr);
    for (CWnd* w : windows)
        w->OnUpdateControlWithGlobalData();
    for (CWnd* w : windows)
        w->OnPaint(&dc);
}
}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path out;
    testsupport::SimulatorProcess sim;
    if (const int status = ctltest::StartSimulatorShots(argc, argv, "input_strip_shots", out, sim); status >= 0)
        return status;
    CBMAContainer& store = *m_cbaConsoleData;

    // The console's state: channel 0 "Kick" linked with channel 1 "Snare"; its strip row selected
    // and shown in the EQ detail area with the high-mid band; bank "Channels 1 - 8".
    const char* settings[] = {
        "enPPCStringMessage enVirtualMicInputs 0 1 Kick", "enPPCStringMessage enVirtualMicInputs 0 0 1",
        "enPPCStringMessage enVirtualMicInputs 1 1 Snare", "enPPCIntegerMessage enVirtualMicInputs 0 15 3",
        "enPPCSwitchMessage enVirtualMicInputs 0 1 1", "enPPCSwitchMessage enVirtualMicInputs 0 126 1",
        "enPPCRotaryMessage enVirtualMicInputs 0 14 0.70", "enPPCRotaryMessage enVirtualMicInputs 0 15 0.35",
        "enPPCRotaryMessage enVirtualMicInputs 0 16 0.50", "enPPCRotaryMessage enVirtualMicInputs 0 17 0.62",
        "enPPCRotaryMessage enVirtualMicInputs 0 18 0.20", "enPPCRotaryMessage enVirtualMicInputs 0 19 0.40",
        "enPPCRotaryMessage enVirtualMicInputs 0 20 0.60", "enPPCRotaryMessage enVirtualMicInputs 0 21 0.85",
        "enPPCRotaryMessage enVirtualMicInputs 0 22 0.5", "enPPCRotaryMessage enVirtualMicInputs 0 23 0.3",
        "enPPCRotaryMessage enVirtualMicInputs 0 24 0.5", "enPPCRotaryMessage enVirtualMicInputs 0 25 0.5",
        "enPPCSwitchMessage enVirtualMicInputs 0 114 1", "enPPCRotaryMessage enVirtualMicInputs 0 12 0.25",
        "enPPCRotaryMessage enVirtualMicInputs 0 27 0.45", "enPPCRotaryMessage enVirtualMicInputs 0 28 0.55",
        "enPPCMeterMessage enVirtualMicInputs 0 5 190", "enPPCMeterMessage enVirtualMicInputs 0 1 52",
        "enPPCSwitchMessage enVirtualMicInputs 0 134 1", "enPPCRotaryMessage enVirtualMicInputs 0 31 0.45",
        "enPPCRotaryMessage enVirtualMicInputs 0 33 0.6", "enPPCRotaryMessage enVirtualMicInputs 0 37 0.33",
        "enPPCMeterMessage enVirtualMicInputs 0 6 150", "enPPCSwitchMessage enVirtualMicInputs 0 138 1",
        "enPPCRotaryMessage enVirtualMicInputs 0 38 0.35", "enPPCIntegerMessage enVirtualMicInputs 0 9 2",
        "enPPCFaderMessage enVirtualMicInputs 0 0 0.75", "enPPCMeterMessage enVirtualMicInputs 0 8 200",
        "enPPCMeterMessage enVirtualMicInputs 0 2 90", "enPPCRotaryMessage enVirtualMicInputs 0 2 0.6",
        "enPPCRotaryMessage enVirtualMicInputs 0 3 0.25", "enPPCRotaryMessage enVirtualMicInputs 0 4 0.8",
        "enPPCRotaryMessage enVirtualMicInputs 0 40 0.9", "enPPCRotaryMessage enVirtualMicInputs 0 41 0.5",
        "enPPCRotaryMessage enVirtualMicInputs 0 5 0.3", "enPPCIntegerMessage enInputBayStripArea 0 0 0",
        "enPPCIntegerMessage enInputBayStripArea 0 1 1", "enPPCSwitchMessage enInputBayStripArea 0 0 1",
        "enPPCIntegerMessage enInputBayDetailArea 0 0 0", "enPPCIntegerMessage enInputBayDetailArea 0 1 1",
        "enPPCIntegerMessage enInputBayDetailArea 0 6 1", "enPPCIntegerMessage enInputBayDetailArea 0 5 2",
        "enPPCIntegerMessage enInputBayDetailArea 0 11 23", "enPPCIntegerMessage enVX4InputBayDetailArea 0 7 2",
    };
    for (const char* s : settings)
        if (!Set(sim, s))
            return 1;
    if (!WaitFor([] { return StripStore::String(enVirtualMicInputs, 0, 1) == "Kick" &&
                             StripStore::Integer(enVX4InputBayDetailArea, 0, 7) == 2; }))
    {
        std::fprintf(stderr, "input_strip_shots: the simulator's state did not arrive\n");
        return 1;
    }
    store.SetWriteLocally(false);

    // The input strip page, as the main screen creates it.
    std::unique_ptr<CWnd> page(ControlFactoryCreator::CreateView(CInputStripCollectionView::kViewID));
    page->CreateWindow(nullptr, CRect(0, 38, 816, 768), CStdStr<char>("chanview"), 0);
    page->InitialiseFonts();
    page->OnInitDynamicResources();
    page->OnPostCreate();
    page->OnInit();
    store.SendAll();  // the start-up presses of the page's first highlight
    Frame({page.get()});
    Frame({page.get()});
    RenderTest::SaveFramePNG((out / "input_strip_page.png").string());

    // The detail areas with the controls of the channel detail layout.
    CWithLayout<CChannelVisualConfigDetailArea> config({304});
    CWithLayout<CChannelVisualCompressorDetailArea> compressor({306});
    CWithLayout<CChannelVisualGateDetailArea> gate({307});
    CWithLayout<CChannelVisualEQDetailArea> eq({309});
    CWithLayout<CChannelVisualInsertDetailArea> insert({308});
    CWithLayout<CChannelVisualSendsDetailArea> sends({311});
    CWithLayout<CChannelVisualFaderDetailArea> fader({315, 316});
    const std::vector<std::pair<CWnd*, int>> first = {{&config, 0}, {&compressor, 208}, {&gate, 416}, {&eq, 624}};
    const std::vector<std::pair<CWnd*, int>> second = {{&insert, 0}, {&sends, 208}, {&fader, 416}, {&eq, 624}};
    for (const auto& list : {first, second})
        for (const auto& [area, x] : list)
            if (area->GetWindowRect().IsRectNull())
            {
                Start(*area, CRect(x, 38, x + 208, 768));
                area->SetChannelNumber(0);
            }
    Frame({&config, &compressor, &gate, &eq});
    Frame({&config, &compressor, &gate, &eq});
    RenderTest::SaveFramePNG((out / "input_detail_areas.png").string());

    // The high-mid gain turned up on the console: the change leaves as a PPC packet and the EQ
    // curve follows once the console's update comes back.
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 16, 0.95f, false, false);
    store.SendAll();
    if (!WaitFor([] { return StripStore::Rotary(enVirtualMicInputs, 0, 16) > 0.9f; }))
    {
        std::fprintf(stderr, "input_strip_shots: the gain change did not come back\n");
        return 1;
    }
    Frame({&insert, &sends, &fader, &eq});
    RenderTest::SaveFramePNG((out / "input_detail_areas_2.png").string());
    std::printf("input_strip_shots: wrote %s\n", out.c_str());
    store.SetWriteLocally(true);
    sim.Stop();
    return 0;
}
