// Label texts and label placement of the spectrum analyser display.
#pragma once

#include <string>
#include <vector>

// "%.1f" for a value with a fractional part, "%d" otherwise.
std::string FormatSpectrumLevelLabel(float value);
// "%.0fk" of f / 1000 from 1000 Hz up, "%d" below.
std::string FormatSpectrumFrequencyLabel(float frequency);

struct tSpectrumFrequencyLabel
{
    float frequency;
    int shift;  // pixels added to the label's x (+7 for the low end, -7 for the high end)
};
// The frequency labels drawn for a range: the inner label values, and the
// range ends too when there is at most one inner label.
std::vector<tSpectrumFrequencyLabel> SpectrumFrequencyLabels(float fmin, float fmax);
