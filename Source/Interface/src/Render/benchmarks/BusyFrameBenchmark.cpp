// A synthetic busy frame on the headless software renderer, against the
// editor's 30 ms frame budget: one full-screen blit, 400 blended 64x64 images
// and 150 text strings, finished with glFinish so the time is the whole frame.
#include "DC.h"
#include "DirectFBFont.h"
#include "GLHeaders.h"
#include "RenderGlobals.h"
#include "RenderTestHarness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* kVera = "/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf";

std::unique_ptr<DFBImage> Image(const std::string& folder, const char* name, int w, int h, bool translucent)
{
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = uint8_t((x ^ y) & 0xFF);
            p[3] = translucent ? uint8_t(64 + ((x + y) & 0x7F)) : 255;
        }
    const std::string path = folder + "/" + name;
    if (!RenderTest::WriteTestPNG(path, w, h, px))
        return nullptr;
    auto image = std::make_unique<DFBImage>();
    if (!image->LoadImage(path, 0, 0))
        return nullptr;
    return image;
}

void BusyFrame(benchmark::State& state)
{
    std::string why;
    if (!RenderTest::EnsureContext(&why))
    {
        state.SkipWithError(("no headless GL context: " + why).c_str());
        return;
    }
    const bool vbo = state.range(0) != 0;
    g_bVBOSupported = vbo;
    g_DebugFlags.bUseVBO = vbo;
    RenderTest::SetupConsoleProjection();

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/peltoset-bench-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = name.data();
    auto background = Image(folder, "background.png", 1024, 768, false);
    auto sprite = Image(folder, "sprite.png", 64, 64, true);
    CFont font;
    font.GetFont()->Create(const_cast<char*>(kVera), 12);
    std::remove((folder + "/background.png").c_str());
    std::remove((folder + "/sprite.png").c_str());
    rmdir(folder.c_str());
    if (!background || !sprite || !font.GetFont()->m_pFont)
    {
        state.SkipWithError("could not prepare the frame's images and font");
        return;
    }
    const std::string texts[3] = {"Input 12  -18.5 dB", "AUX 3 Pre", "Compressor 4:1"};

    double totalMs = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        RenderTest::ClearFrame(0, 0, 0);
        CDC dc(nullptr);
        dc.Blit(background.get(), 0, 0);
        for (int i = 0; i < 400; ++i)
            dc.AlphaBlend(sprite.get(), (i * 37) % (1024 - 64), (i * 53) % (768 - 64));
        dc.SetFont(&font);
        dc.SetTextColour(255, 255, 255, 255);
        for (int i = 0; i < 150; ++i)
            dc.DrawTextInRectLeft(CRect((i % 6) * 170, (i / 6) * 30, (i % 6) * 170 + 160, (i / 6) * 30 + 24),
                                  texts[i % 3], false);
        glFinish();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double msPerFrame = state.iterations() ? totalMs / double(state.iterations()) : 0.0;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["share_of_30ms_budget"] = msPerFrame / 30.0;
}
}  // namespace

BENCHMARK(BusyFrame)->Arg(0)->Arg(1)->ArgName("vbo")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_MAIN();
