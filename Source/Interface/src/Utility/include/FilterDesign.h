// Biquad design of the console's equalisers and filters at 96 kHz, and their magnitude responses.
//
// The editor only draws these curves; the console processes the audio. Every design writes one
// second-order section H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
#pragma once

#include <cstdint>

struct biquad {
    float b0;
    float b1;
    float b2;
    float a1;
    float a2;
};
static_assert(sizeof(biquad) == 20, "a section is five floats");

// Analogue prototype section: H(s) = (num2 s^2 + num1 s + num0) / (den2 s^2 + den1 s + den0), s
// normalised to the corner frequency.
struct AnalogueFilter {
    float den0;
    float den1;
    float den2;
    float num0;
    float num1;
    float num2;
};

// One prototype slot: order 1 or 2, or 0 for an empty slot.
struct FilterConst {
    uint8_t order;
    AnalogueFilter coeffs;
};

// Four-slot prototypes of the ten-band EQ's pass modes.
extern const FilterConst axHPF_BTW6dB[4];
extern const FilterConst axHPF_BTW12dB[4];
extern const FilterConst axHPF_BTW18dB[4];
extern const FilterConst axHPF_BTW24dB[4];
extern const FilterConst axHPF_LKR12dB[4];
extern const FilterConst axHPF_LKR24dB[4];
extern const FilterConst axHPF_BSL12dB[4];
extern const FilterConst axHPF_BSL18dB[4];
extern const FilterConst axHPF_BSL24dB[4];
extern const FilterConst axLPF_BTW6dB[4];
extern const FilterConst axLPF_BTW12dB[4];
extern const FilterConst axLPF_BTW18dB[4];
extern const FilterConst axLPF_BTW24dB[4];
extern const FilterConst axLPF_LKR12dB[4];
extern const FilterConst axLPF_LKR24dB[4];
extern const FilterConst axLPF_BSL12dB[4];
extern const FilterConst axLPF_BSL18dB[4];
extern const FilterConst axLPF_BSL24dB[4];

// Channel pass filters, by 2 x filter (0 high-pass, 1 low-pass) + slope, and the second section of
// the fourth-order Bessel high-pass.
extern const FilterConst* const PassFilterConst[4];
extern const FilterConst cxBesselHPFSecondSection;
// First-order [0] and second-order [1] Butterworth sections of the output EQ.
extern const FilterConst* const HighPassButterFilterConst[2];
extern const FilterConst* const LowPassButterFilterConst[2];

class CFilter {
public:
    enum mode_e : int {
        enBell = 0,
        enShelf1 = 1,
        enShelf2 = 2,
        enShelf3 = 3,
        enFullRange = 4,
    };

    static constexpr float cfSampleRate = 96000.0f;

    CFilter();
    virtual ~CFilter();

    // Magnitude response of one section in dB.
    virtual float fEvaluateFilter(float freq, const biquad* section);

    void vCalcBellFilter(float gain, float freq, float bandwidthOctaves, biquad& out);
    void vCalcShelfFilter(float gain, int type, float freq, bool high, biquad& out);
    void vCalcShelfFilter(float gain, int type, float freq, float q, bool high, biquad& out);
    void Calculate2ndOrderBP(float freq, float q, biquad& out, float gainExponent);
    void CalculateNotchFilter(float freq, float q, biquad& out);
    void Calc2ndOrderFilterVarQ(float freq, float q, int type, biquad& out);
    void CalculateFullRangeFilter(float gain, biquad& out);
    void CalcPassFilter(const FilterConst* prototype, float freq, bool unused, biquad& out);
    void CalcPassFilterSections(float freq, const FilterConst* prototypes, biquad* out);
    void CalculateSecondOrderBiquadCoeffs(float kNum, float kDen, const AnalogueFilter* prototype, biquad* out);
    void CalculateFirstOrderBiquadCoeffs(float kNum, float kDen, const AnalogueFilter* prototype, biquad* out);
    void CalculateBypassedBiquadCoeffs(biquad* out);

protected:
    biquad m_bypass;

private:
    // The shared second half of both shelf designs.
    void ShelfFromShape(float gain, float G, float h, float fd, float qp, float qz, bool high, biquad& out);
};
