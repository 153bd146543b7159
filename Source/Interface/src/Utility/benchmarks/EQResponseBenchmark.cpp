// Cost of one full channel EQ response: the points a four-band EQ graph draws (every pixel column
// of the graph for each band, plus each band's centre point), from cold (redesign and empty caches)
// and from the memoised caches.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "EQResponseModels.h"

namespace {

// The graph samples x = 1 .. width - 1 on a logarithmic axis from 20 Hz over ln(2400).
std::vector<float> GraphFrequencies(int width)
{
    std::vector<float> freqs;
    const float scale = std::log(2400.0f) / static_cast<float>(width);
    for (int x = 1; x < width; ++x)
        freqs.push_back(20.0f * std::exp(static_cast<float>(x) * scale));
    return freqs;
}

void SetUpChannel(CTavikEQ& eq)
{
    eq.Initialise();
    const float gains[4] = {0.7f, 0.3f, 0.65f, 0.8f};
    for (int band = 0; band < 4; ++band) {
        eq.SetGainPos(gains[band], band);
        eq.SetFreqPos(0.5f, band);
        eq.SetBWPos(0.4f, band);
    }
    eq.SetEQMode(0, 3);  // bass shelf
    eq.SetEQMode(3, 3);  // treble shelf
}

float DrawAll(CTavikEQ& eq, const std::vector<float>& freqs)
{
    float sum = 0.0f;
    for (int band = 0; band < 4; ++band) {
        sum += eq.GetCachedFilterResponse(band, eq.GetFilterFrequency(band));
        for (float f : freqs)
            sum += eq.GetCachedFilterResponse(band, f);
    }
    return sum;
}

void BM_ChannelEQResponseCold(benchmark::State& state)
{
    const std::vector<float> freqs = GraphFrequencies(static_cast<int>(state.range(0)));
    CTavikEQ eq;
    SetUpChannel(eq);
    for (auto _ : state) {
        eq.m_bRecalculate = true;  // as after a knob change
        eq.GeneralRecalculate();
        eq.GetFreqResponses();
        benchmark::DoNotOptimize(DrawAll(eq, freqs));
    }
    state.counters["points"] = static_cast<double>(4 * (freqs.size() + 1));
}

void BM_ChannelEQResponseCached(benchmark::State& state)
{
    const std::vector<float> freqs = GraphFrequencies(static_cast<int>(state.range(0)));
    CTavikEQ eq;
    SetUpChannel(eq);
    eq.GeneralRecalculate();
    eq.GetFreqResponses();
    DrawAll(eq, freqs);
    for (auto _ : state) {
        eq.GeneralRecalculate();  // nothing pending: caches kept
        benchmark::DoNotOptimize(DrawAll(eq, freqs));
    }
    state.counters["points"] = static_cast<double>(4 * (freqs.size() + 1));
}

}  // namespace

BENCHMARK(BM_ChannelEQResponseCold)->Arg(400)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelEQResponseCached)->Arg(400)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
