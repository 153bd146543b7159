// Helpers of the response graphs that graph controls and tests use directly.
#pragma once

class CCompressor;

// The ten-band graph's own point arrays: twelve band curves and the total
// curve (index 12), 1000 points each.
extern float g_f10BandPointsX[13000];
extern float g_f10BandPointsY[13000];
extern int g_n10BandPoints[13];

// The most points one curve of the shared arrays holds.
constexpr int kGraphCurvePoints = 1000;

// EQ graph axes: 20 Hz at the left edge, 48 kHz at the right; 0 dB at
// mid-height with 48 dB over the height.
float EQGraphFrequencyAtX(float x, int width);
float EQGraphXOfFrequency(float frequency, int width);
float EQGraphYOfLevel(float dB, int height);

// Knee width in dB of the compressor graph: 4, 12 or 40 for knee 0, 1, 2; other settings are
// clamped into 0-2.
float CompressorGraphKneeWidth(int knee);
// The compressor graph's output level (0..75 dB axis) for input `in` with
// threshold T on that axis, ratio R and knee width K.
float CompressorGraphOutput(CCompressor& compressor, float in, float T, float R, float K);
// Output level of the expander graph for input `in` (0..75 dB axis).
float ExpanderGraphOutput(float in, float thresholdIn, float rangeDb);
