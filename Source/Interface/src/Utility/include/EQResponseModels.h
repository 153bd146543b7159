// Response models of the console's equalisers and filters, for drawing only.
//
// A model holds one processing block's bands as the screen knows them (gain in dB, frequency in Hz,
// bandwidth in octaves, mode). Owners set positions (0..1) through the setters, which convert them
// with the control laws and mark the model changed only when the converted value really differs;
// then call GeneralRecalculate() (redesign every band, empty every cache), GetFreqResponses()
// (acknowledge the change) and draw with GetCachedFilterResponse(), which memoises the response of
// each band per frequency.
#pragma once

#include <map>

#include "FilterDesign.h"

typedef std::map<float, float> tResponseCache;

struct params_wr_band_t {
    float gain;
    float freq;
    float bandwidth;
    int mode;
};

// One band of the four-band channel EQ and of the dynamic EQ.
class CParametricEQ : public CFilter {
public:
    CParametricEQ();

    void vSetParams(const params_wr_band_t* params);
    void vSetGain(float gain) { m_fGain = gain; }
    void vSetFreq(float freq) { m_fFreq = freq; }
    void vSetBandwidth(float bandwidth) { m_fBandwidth = bandwidth; }
    void vSetMode(int mode) { m_eMode = static_cast<mode_e>(mode); }
    void SetHighShelfMode(bool high) { m_bHighShelf = high; }
    void vRecalculate();

    using CFilter::fEvaluateFilter;
    float fEvaluateFilter(float freq) { return fEvaluateFilter(freq, &m_biquad); }

    float m_fGain;
    float m_fFreq;
    float m_fBandwidth;
    mode_e m_eMode;
    biquad m_biquad;
    int m_nBandIndex;
    bool m_bHighShelf;
};

// One band of the ten-band EQ: ten parametric modes and eighteen pass-filter modes.
class CParametric10BandEQ : public CFilter {
public:
    enum mode_e : int {
        enBell = 0,
        enBandPass = 1,
        enHighPassVarQ = 2,
        enLowPassVarQ = 3,
        enNotch = 4,
        enBypass = 5,
        enHighShelf = 6,
        enLowShelf = 7,
        enHighShelfQ = 8,
        enLowShelfQ = 9,
        enHPFFirst = 10,  // 10-18: high-pass prototypes
        enLPFFirst = 19,  // 19-27: low-pass prototypes
        enLastMode = 27,
    };

    CParametric10BandEQ();

    void vSetParams(const params_wr_band_t* params);
    void vSetGain(float gain) { m_fGain = gain; }
    void vSetFreq(float freq) { m_fFreq = freq; }
    void vSetBandwidth(float bandwidth) { m_fBandwidth = bandwidth; }
    void vSetMode(int mode) { m_eMode = static_cast<mode_e>(mode); }
    void SetHighShelfMode(bool high) { m_bHighShelf = high; }
    void vRecalculate();

    using CFilter::fEvaluateFilter;
    // The response of the first section only.
    float fEvaluateFilter(float freq) { return fEvaluateFilter(freq, &m_biquads[0]); }

    float m_fGain;
    float m_fFreq;
    float m_fBandwidth;
    mode_e m_eMode;
    biquad m_biquads[4];
    int m_nBandIndex;
    bool m_bHighShelf;
};

// One band of the output (bus) EQ.
class COutputParametricEQ : public CFilter {
public:
    enum mode_e : int {
        enBell = 0,
        enShelf = 1,
        enPassFirstOrder = 2,
        enPassSecondOrder = 3,
    };

    COutputParametricEQ();

    void vSetParams(const params_wr_band_t* params);
    void vSetGain(float gain) { m_fGain = gain; }
    void vSetFreq(float freq) { m_fFreq = freq; }
    void vSetBandwidth(float bandwidth) { m_fBandwidth = bandwidth; }
    void vSetMode(int mode) { m_eMode = static_cast<mode_e>(mode); }
    void vRecalculate();

    using CFilter::fEvaluateFilter;
    float fEvaluateFilter(float freq) { return fEvaluateFilter(freq, &m_biquad); }

    float m_fGain;
    float m_fFreq;
    float m_fBandwidth;
    mode_e m_eMode;
    biquad m_biquad;
    biquad m_biquadUnused;
    int m_nBandIndex;
};

// What the banded models share: the change flags, the bands, one response cache per band, and the
// band accessors. Model is the model itself (for its GetFilterResponse), Band its band class.
template <class Model, class Band, int Bands>
class CBandedResponseModel {
public:
    static constexpr int canBands = Bands;

    float GetFilterFrequency(int band) const { return m_aBands[band].m_fFreq; }
    float GetBandwidth(int band) const { return m_aBands[band].m_fBandwidth; }

    float GetFilterResponse(int band, float freq) { return m_aBands[band].fEvaluateFilter(freq); }
    float GetCachedFilterResponse(int band, float freq);

    // Once per change: redesigns every band and empties every cache.
    void GeneralRecalculate();
    int GetPixelResponse(int, int) const { return 0; }

    bool m_bResponsesChanged = false;
    bool m_bRecalculate = false;
    Band m_aBands[Bands];
    tResponseCache m_aCaches[Bands];
};

// The four-band channel EQ (bass, low-mid, upper-mid, treble).
class CTavikEQ : public CBandedResponseModel<CTavikEQ, CParametricEQ, 4> {
public:
    CTavikEQ();
    virtual ~CTavikEQ();

    virtual void SetBWPos(float position, int band);
    virtual void SetGainPos(float position, int band);
    virtual void SetFreqPos(float position, int band);

    void Initialise();
    void SetEQMode(int band, int mode);
    void SetHighShelfMode(bool high, int band);

    float GetGain(int band) const { return m_aBands[band].m_fGain; }

    CTavikEQ& GetFreqResponses();
    CTavikEQ& CalculateGeneralPixelResponse();

protected:
    void MarkChanged() { m_bResponsesChanged = m_bRecalculate = true; }
    // Setter rule: store and mark changed only when the value differs (unordered counts as different).
    void SetGainValue(float gain, int band);
    void SetFreqValue(float freq, int band);
    void SetBandwidthValue(float bandwidth, int band);
};

// The dynamic EQ. The static instance draws each band at its maximum gain change, the dynamic one at
// its present gain change.
class CDynamicEQFilter : public CTavikEQ {
public:
    static const float det_bw_factors[4];
    static const float cpfMaxGRTable[2][2];
    static const float cpfQScaleTables[2][4];

    explicit CDynamicEQFilter(bool dynamic);

    void SetBWPos(float position, int band) override;
    void SetFreqPos(float position, int band) override;

    void SetRatioPos(float position, int band);
    void SetAboveBelow(bool above, int band);
    void SetGRMeterIndB(float dB, int band);
    void CalculateEffectiveBw(int band);

    static float polynomial(float x, const float* coefficients, int degree);
    static double asinh(double x);

    bool m_abAbove[canBands];
    float m_afRatioPos[canBands];
    bool m_abRatioHigh[canBands];
    float m_afQScale[canBands];
    float m_afDetectionQ[canBands];
    bool m_bDynamic;
};

// The ten-band EQ: bands 0-9 parametric, 10 and 11 the pass filters.
class CTavik10BandEQ : public CBandedResponseModel<CTavik10BandEQ, CParametric10BandEQ, 12> {
public:
    CTavik10BandEQ();
    virtual ~CTavik10BandEQ();

    virtual void SetBWPos(float position, int band);
    virtual void SetGainPos(float position, int band);
    virtual void SetFreqPos(float position, int band);

    void Initialise();
    void SetEQMode(int band, int mode);
    void SetHighShelfMode(bool high, int band);

    float GetGain(int band) const { return m_aBands[band].m_fGain; }

    CTavik10BandEQ& GetFreqResponses();
    CTavik10BandEQ& CalculateGeneralPixelResponse();

    int m_nLowPassMode;
    float m_fLowPassFrequency;
};

// The six-band output (bus) EQ.
class CTavikOutputEQ : public CBandedResponseModel<CTavikOutputEQ, COutputParametricEQ, 6> {
public:
    static constexpr float cfMaxShelfFrequency = 13000.0f;

    CTavikOutputEQ();

    void Initialise();
    void SetGainPos(float position, int band);
    void SetFreqPos(float position, int band);
    void SetBWPos(float position, int band);
    void SetEQMode(int band, int mode);

    // Hides the plain band response: the steep low cut draws bands 0 and 1 differently.
    float GetFilterResponse(int band, float freq);

    CTavikOutputEQ& GetFreqResponses();
    CTavikOutputEQ& CalculateGeneralPixelResponse();

    bool m_bSteepLowCut;
};

// The channel's high-pass (0) and low-pass (1) filter pair.
class CTavikPassFilters : public CFilter {
public:
    CTavikPassFilters();

    void Initialise();
    void SetFreqPos(float position, int filter);
    void SetFreqPosFullRange(float position, int filter);
    void SetSlope(bool slope, int filter);
    void SetIn(bool in, int filter);

    float GetFilterFrequency(int filter) const { return m_afFrequency[filter]; }
    float GetFilterResponse(int filter, float freq) { return fEvaluateFilters(filter, freq); }
    float GetCachedFilterResponse(int filter, float freq);

    void vRecalculate();
    float fEvaluateFilters(int filter, float freq);

    void GeneralRecalculate();
    CTavikPassFilters& GetFreqResponses();
    CTavikPassFilters& CalculateGeneralPixelResponse();
    int GetPixelResponse(int, int) const { return 0; }

    bool m_bResponsesChanged;
    bool m_bRecalculate;
    bool m_abSlope[2];
    bool m_abIn[2];
    float m_afFrequency[2];
    tResponseCache m_aCaches[2];
    biquad m_aBiquads[2];
    biquad m_secondHighPass;

private:
    void SetFrequencyValue(float freq, int filter);
};

// The compressor's side-chain filter.
class CTavikSidechainFilters : public CFilter {
public:
    static const float fQValues[3];

    CTavikSidechainFilters();

    void Initialise();
    void SetIn(bool in);
    void SetWidthPos(int width);
    void SetFreqPos(float position);

    float GetFilterFrequency(int = 0) const { return m_fFrequency; }
    float GetFilterResponse(int, float freq) { return fEvaluateFilters(0, freq); }
    float GetCachedFilterResponse(int band, float freq);

    void vRecalculate();
    float fEvaluateFilters(int, float freq) { return fEvaluateFilter(freq, &m_biquad); }

    void GeneralRecalculate();
    CTavikSidechainFilters& GetFreqResponses();
    CTavikSidechainFilters& CalculateGeneralPixelResponse();
    int GetPixelResponse(int, int) const { return 0; }

    bool m_bResponsesChanged;
    bool m_bRecalculate;
    bool m_bIn;
    float m_fFrequency;
    int m_nWidth;
    tResponseCache m_cache;
    biquad m_biquad;
};
