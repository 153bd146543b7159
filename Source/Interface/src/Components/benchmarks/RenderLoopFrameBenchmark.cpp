// The render loop on the software renderer (Mesa llvmpipe, headless EGL), against the editor's
// 30 ms tick: the start-up to the first painted frame (once, printed before the table), and the
// frame time of three states measured in the same run:
//   bare  - the frame's own duties with a main screen that paints nothing (the baseline);
//   busy  - a stand-in for the main screen's busiest state: a full-screen background and 32
//           channel strips of 4 rotary controls, 3 switch buttons, a fader and a name each
//           (256 controls built from layout records), every one re-reading its parameter;
//   status- the busy state with the status line drawn.
// Each frame ends with glFinish, so the time is the whole frame. Counters: ms per frame, the
// share of the 30 ms tick, and the ratio to the bare frame. The busy frame is saved as a PNG.
#include "ControlFactory.h"
#include "DC.h"
#include "GLHeaders.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "MainScreenInterface.h"
#include "PostRenderParameters.h"
#include "RenderLoop.h"
#include "RenderTestHarness.h"
#include "View.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr int kStandInBlock = 9800;
constexpr int kStrips = 32;
constexpr double kTickMs = 30.0;

class CBusyStandIn : public CView, public IMainConsoleScreen
{
public:
    CBusyStandIn() { CreateWindow(nullptr, CRect(0, 0, 1024, 768), CStdStr<char>("Busy"), 0); }
    bool busy = false;

    void OnPostCreate() override { AddWndDynamicResources(kStandInBlock); }
    bool OnUpdateControlWithGlobalData() override { return busy ? CView::OnUpdateControlWithGlobalData() : true; }
    bool OnPaint(CDC* dc) override
    {
        if (!busy)
            return true;
        dc->FillSolidRect(m_rcWindow, 40, 44, 52, 255);
        CWnd::OnPaint(dc);
        CWnd::OnPaintAlpha(dc);
        dc->SetFont(GetGlobalResourcePool()->GetSmallPointFont());
        dc->SetTextColour(230, 230, 230, 255);
        for (int i = 0; i < kStrips; ++i)
        {
            CStdStr<char> name;
            name.Format("In %d", i + 1);
            dc->DrawString(name, CPoint(6 + i * 32, 700), 0);
        }
        return true;
    }
    bool getIsShowSaved() override { return true; }
    bool getIsPresetSaved() override { return true; }
    void RenderEffects(CDC*, CArray<CPostRenderParameters, CPostRenderParameters>&) override {}
};

CBusyStandIn* g_pScreen = nullptr;
CWnd* CreateStandIn()
{
    g_pScreen = new CBusyStandIn();
    return g_pScreen;
}

void AddRecords()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    long id = 1;
    auto record = [&](int type, int x, int y, int parameter) {
        CGlobalResourceDescriptor r;
        r.SetParentID(kStandInBlock);
        r.SetResourceType(type);
        r.SetResourceID(id++);
        r.SetTopLeft(CPoint(x, y));
        r.SetPathType(enVirtualMicInputs);
        r.SetParameter(parameter);
        return r;
    };
    for (int strip = 0; strip < kStrips; ++strip)
    {
        const int x = 4 + strip * 32;
        for (int k = 0; k < 4; ++k)
        {
            CGlobalResourceDescriptor r = record(1, x, 30 + k * 50, 2 + k);
            r.SetPath(strip);
            list.Add(r);
        }
        for (int k = 0; k < 3; ++k)
        {
            CGlobalResourceDescriptor r = record(2, x, 240 + k * 30, 10 + k);
            r.SetPath(strip);
            r.SetUpBitmapID(40);
            r.SetDownBitmapID(39);
            list.Add(r);
        }
        CGlobalResourceDescriptor fader = record(9, x, 350, 1);
        fader.SetPath(strip);
        fader.SetUpBitmapID(982);
        fader.SetControlRange(0, 300);
        list.Add(fader);
    }
}

RenderLoop* g_pLoop = nullptr;
double g_dBareMs = 0.0;

void Frame(benchmark::State& state, bool busy, bool statusLine)
{
    if (!g_pLoop || !g_pScreen)
    {
        state.SkipWithError("no render loop (no headless GL context)");
        return;
    }
    g_pScreen->busy = busy;
    CGlobalDataSingleton::Instance().m_bDebugMenuEnabled = statusLine;
    double total = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        g_pLoop->drawScene();
        glFinish();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = total / double(state.iterations());
    if (!busy)
        g_dBareMs = ms;
    state.counters["ms_per_frame"] = ms;
    state.counters["share_of_30ms_tick"] = ms / kTickMs;
    if (g_dBareMs > 0.0)
        state.counters["ratio_to_bare"] = ms / g_dBareMs;
    CGlobalDataSingleton::Instance().m_bDebugMenuEnabled = false;
}

void BM_FrameBare(benchmark::State& state) { Frame(state, false, false); }
void BM_FrameBusy(benchmark::State& state) { Frame(state, true, false); }
void BM_FrameBusyWithStatusLine(benchmark::State& state) { Frame(state, true, true); }
BENCHMARK(BM_FrameBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameBusy)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameBusyWithStatusLine)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace

int main(int argc, char** argv)
{
    std::string why;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("peltoset-rlbench-" + std::to_string(getpid()));
    if (RenderTest::EnsureContext(&why))
    {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        std::filesystem::current_path(PELTOSET_DATA_DIR);
        ControlFactoryCreator::RegisterView(kMainConsoleScreenViewID, &CreateStandIn);
        AddRecords();
        const auto start = std::chrono::steady_clock::now();
        g_pLoop = new RenderLoop(".");
        g_pLoop->init(1024, 768, true, true);
        g_pLoop->drawScene();
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("start-up to the first painted frame: %.1f ms (%.1f ticks of 30 ms); %d controls in the stand-in\n",
                    ms, ms / kTickMs, g_pScreen ? g_pScreen->GetOwnedCount() : 0);
        std::fflush(stdout);
    }
    else
    {
        std::printf("no headless GL context: %s\n", why.c_str());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_pLoop && g_pScreen)
    {
        // The busy frame as a picture, to see what was measured.
        g_pScreen->busy = true;
        g_pLoop->drawScene();
        const std::string picture = RenderTest::OutputDirectory() + "/RenderLoopBusyFrame.png";
        if (RenderTest::SaveFramePNG(picture))
            std::printf("busy frame: %s\n", picture.c_str());
    }
    delete g_pLoop;
    std::filesystem::remove_all(folder);
    return 0;
}
