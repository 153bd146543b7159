// The per-paint cost of a value text's parts: the row lookup and the printing of a row format.
#include <benchmark/benchmark.h>

#include "GlobalControlFormatMap.h"

static void BM_ChannelRowLookup(benchmark::State& state)
{
    int param = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ControlFormatMap.GetControlFormatHelper(1, 1, param));
        param = (param + 1) % 56;
    }
}
BENCHMARK(BM_ChannelRowLookup);

static void BM_EffectRowLookup(benchmark::State& state)
{
    int param = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ControlFormatMap.GetFXFormatHelper(19, 160 + param));
        param = (param + 1) % 22;
    }
}
BENCHMARK(BM_EffectRowLookup);

static void BM_PrintRowFormat(benchmark::State& state)
{
    const CStdStr<char> format(state.range(0) == 0 ? "%.1f dB" : "%.0f %");
    double value = -6.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatRowValue(format, value));
        value += 0.5;
    }
}
BENCHMARK(BM_PrintRowFormat)->Arg(0)->Arg(1);

static void BM_BuildWholeMap(benchmark::State& state)
{
    for (auto _ : state) {
        CGlobalControlFormatMap map;
        benchmark::DoNotOptimize(map.GetFXMapEntryCount());
    }
}
BENCHMARK(BM_BuildWholeMap);

BENCHMARK_MAIN();
