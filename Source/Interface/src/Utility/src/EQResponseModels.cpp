// EQ and filter response models: bands designed with CFilter, responses memoised per frequency.
#include "EQResponseModels.h"

#include <cmath>

#include "ControlLaws.h"

namespace {

// Exact comparison; a value that is not a number always counts as a change.
inline bool Differs(float a, float b) { return !(a == b); }

template <class Model>
float CachedResponse(Model& model, tResponseCache& cache, int band, float freq)
{
    const auto found = cache.find(freq);
    if (found != cache.end())
        return found->second;
    const float response = model.GetFilterResponse(band, freq);
    cache.emplace(freq, response);
    return response;
}

const biquad kBypass = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f};

// Stores value and marks the model changed, only when it differs from what is stored (exact
// comparison; a value that is not a number always counts as a change).
template <class Model, class T>
void StoreIfChanged(Model& model, T& stored, T value)
{
    if (!(value == stored)) {
        model.m_bResponsesChanged = model.m_bRecalculate = true;
        stored = value;
    }
}

// Takes a band's settings as given and redesigns it.
template <class Band>
void SetBandParams(Band& band, const params_wr_band_t* p)
{
    band.m_fGain = p->gain;
    band.m_fFreq = p->freq;
    band.m_fBandwidth = p->bandwidth;
    band.m_eMode = static_cast<decltype(band.m_eMode)>(p->mode);
    band.vRecalculate();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Banded models

template <class Model, class Band, int Bands>
float CBandedResponseModel<Model, Band, Bands>::GetCachedFilterResponse(int band, float freq)
{
    return CachedResponse(static_cast<Model&>(*this), m_aCaches[band], band, freq);
}

template <class Model, class Band, int Bands>
void CBandedResponseModel<Model, Band, Bands>::GeneralRecalculate()
{
    if (!m_bRecalculate)
        return;
    m_bRecalculate = false;
    // The cached responses were of the old design.
    for (int i = 0; i < Bands; ++i) {
        m_aBands[i].vRecalculate();
        m_aCaches[i].clear();
    }
}

template class CBandedResponseModel<CTavikEQ, CParametricEQ, 4>;
template class CBandedResponseModel<CTavik10BandEQ, CParametric10BandEQ, 12>;
template class CBandedResponseModel<CTavikOutputEQ, COutputParametricEQ, 6>;

// ---------------------------------------------------------------------------------------------
// Single bands

CParametricEQ::CParametricEQ()
    : m_fGain(0.0f), m_fFreq(1000.0f), m_fBandwidth(1.0f), m_eMode(enBell), m_biquad(kBypass), m_nBandIndex(0),
      m_bHighShelf(false)
{
}

void CParametricEQ::vSetParams(const params_wr_band_t* p) { SetBandParams(*this, p); }

void CParametricEQ::vRecalculate()
{
    switch (m_eMode) {
    case enFullRange:
        CalculateFullRangeFilter(m_fGain, m_biquad);
        break;
    case enBell:
        vCalcBellFilter(m_fGain, m_fFreq, m_fBandwidth, m_biquad);
        break;
    case enShelf1:
    case enShelf2:
    case enShelf3:
        vCalcShelfFilter(m_fGain, static_cast<int>(m_eMode), m_fFreq, m_bHighShelf, m_biquad);
        break;
    default:
        break;
    }
}

CParametric10BandEQ::CParametric10BandEQ()
    : m_fGain(0.0f), m_fFreq(1000.0f), m_fBandwidth(1.0f), m_eMode(enBell),
      m_biquads{kBypass, kBypass, kBypass, kBypass}, m_nBandIndex(0), m_bHighShelf(false)
{
}

void CParametric10BandEQ::vSetParams(const params_wr_band_t* p) { SetBandParams(*this, p); }

void CParametric10BandEQ::vRecalculate()
{
    static const FilterConst* const highPass[9] = {axHPF_BTW6dB,  axHPF_BTW12dB, axHPF_BTW18dB,
                                                   axHPF_BTW24dB, axHPF_LKR12dB, axHPF_LKR24dB,
                                                   axHPF_BSL12dB, axHPF_BSL18dB, axHPF_BSL24dB};
    static const FilterConst* const lowPass[9] = {axLPF_BTW6dB,  axLPF_BTW12dB, axLPF_BTW18dB,
                                                  axLPF_BTW24dB, axLPF_LKR12dB, axLPF_LKR24dB,
                                                  axLPF_BSL12dB, axLPF_BSL18dB, axLPF_BSL24dB};
    const int mode = static_cast<int>(m_eMode);
    const float shelfQ = 0.19767f * m_fBandwidth - 0.049615f;
    switch (mode) {
    case enBell:
        vCalcBellFilter(m_fGain, m_fFreq, m_fBandwidth, m_biquads[0]);
        break;
    case enBandPass:
        Calculate2ndOrderBP(m_fFreq, 2.5f - 2.4f * CControlLaws::KnobPosToEQBandwidth(m_fBandwidth, true),
                            m_biquads[0], 1.0f);
        break;
    case enHighPassVarQ:
        Calc2ndOrderFilterVarQ(m_fFreq, m_fBandwidth, 6, m_biquads[0]);
        break;
    case enLowPassVarQ:
        Calc2ndOrderFilterVarQ(m_fFreq, m_fBandwidth, 5, m_biquads[0]);
        break;
    case enNotch:
        CalculateNotchFilter(m_fFreq, 1.8f - 1.6f * CControlLaws::KnobPosToEQBandwidth(m_fBandwidth, true),
                             m_biquads[0]);
        break;
    case enBypass:
        vCalcBellFilter(0.0f, m_fFreq, m_fBandwidth, m_biquads[0]);
        break;
    case enHighShelf:
        vCalcShelfFilter(m_fGain, 3, m_fFreq, true, m_biquads[0]);
        break;
    case enLowShelf:
        vCalcShelfFilter(m_fGain, 3, m_fFreq, false, m_biquads[0]);
        break;
    case enHighShelfQ:
        vCalcShelfFilter(m_fGain, 7, m_fFreq, shelfQ, true, m_biquads[0]);
        break;
    case enLowShelfQ:
        vCalcShelfFilter(m_fGain, 8, m_fFreq, shelfQ, false, m_biquads[0]);
        break;
    default:
        if (mode >= enHPFFirst && mode < enLPFFirst)
            CalcPassFilterSections(m_fFreq, highPass[mode - enHPFFirst], m_biquads);
        else if (mode >= enLPFFirst && mode <= enLastMode)
            CalcPassFilterSections(m_fFreq, lowPass[mode - enLPFFirst], m_biquads);
        break;
    }
}

COutputParametricEQ::COutputParametricEQ()
    : m_fGain(0.0f), m_fFreq(1000.0f), m_fBandwidth(1.0f), m_eMode(enBell), m_biquad(kBypass),
      m_biquadUnused(kBypass), m_nBandIndex(0)
{
}

void COutputParametricEQ::vSetParams(const params_wr_band_t* p) { SetBandParams(*this, p); }

void COutputParametricEQ::vRecalculate()
{
    switch (m_eMode) {
    case enBell:
        vCalcBellFilter(m_fGain, m_fFreq, m_fBandwidth, m_biquad);
        break;
    case enShelf:
        vCalcShelfFilter(m_fGain, 3, m_fFreq, m_nBandIndex > 3, m_biquad);
        break;
    case enPassFirstOrder:
    case enPassSecondOrder: {
        const int order = m_eMode == enPassFirstOrder ? 0 : 1;
        const FilterConst* prototype =
            m_nBandIndex <= 1 ? HighPassButterFilterConst[order] : LowPassButterFilterConst[order];
        CalcPassFilter(prototype, m_fFreq, false, m_biquad);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Four-band channel EQ

CTavikEQ::CTavikEQ() = default;

CTavikEQ::~CTavikEQ() = default;

void CTavikEQ::Initialise()
{
    MarkChanged();
    for (int i = 0; i < canBands; ++i) {
        m_aBands[i].m_nBandIndex = i;
        m_aBands[i].SetHighShelfMode(false);
    }
    m_aBands[canBands - 1].SetHighShelfMode(true);
}

void CTavikEQ::SetGainValue(float gain, int band)
{
    StoreIfChanged(*this, m_aBands[band].m_fGain, gain);
}

void CTavikEQ::SetFreqValue(float freq, int band)
{
    StoreIfChanged(*this, m_aBands[band].m_fFreq, freq);
}

void CTavikEQ::SetBandwidthValue(float bandwidth, int band)
{
    StoreIfChanged(*this, m_aBands[band].m_fBandwidth, bandwidth);
}

void CTavikEQ::SetGainPos(float position, int band)
{
    SetGainValue(CControlLaws::KnobPosToEQGain(position, false), band);
}

void CTavikEQ::SetFreqPos(float position, int band)
{
    float freq;
    switch (band) {
    case 0:
        freq = CControlLaws::KnobPosToEQBassFreq(position, false);
        break;
    case 1:
        freq = CControlLaws::KnobPosToEQLowMidFreq(position, false);
        break;
    case 2:
        freq = CControlLaws::KnobPosToEQUpperMidFreq(position, false);
        break;
    default:
        freq = CControlLaws::KnobPosToEQTrebleFreq(position, false);
        break;
    }
    SetFreqValue(freq, band);
}

void CTavikEQ::SetBWPos(float position, int band)
{
    SetBandwidthValue(CControlLaws::KnobPosToEQBandwidth(position, false), band);
}

void CTavikEQ::SetEQMode(int band, int mode)
{
    if (mode != static_cast<int>(m_aBands[band].m_eMode))
        MarkChanged();
    m_aBands[band].vSetMode(mode);
}

void CTavikEQ::SetHighShelfMode(bool high, int band)
{
    StoreIfChanged(*this, m_aBands[band].m_bHighShelf, high);
}

CTavikEQ& CTavikEQ::GetFreqResponses()
{
    m_bResponsesChanged = false;
    return *this;
}

CTavikEQ& CTavikEQ::CalculateGeneralPixelResponse() { return GetFreqResponses(); }

// ---------------------------------------------------------------------------------------------
// Dynamic EQ

const float CDynamicEQFilter::det_bw_factors[4] = {2.6644f, -0.808f, -4.9598f, 3.3392f};
const float CDynamicEQFilter::cpfMaxGRTable[2][2] = {{-26.0f, -32.0f}, {17.0f, 14.0f}};
const float CDynamicEQFilter::cpfQScaleTables[2][4] = {{0.9379f, -0.01573f, 0.002635f, 0.0f},
                                                      {1.673f, -0.261f, 0.01798f, -0.0004825f}};

CDynamicEQFilter::CDynamicEQFilter(bool dynamic) : m_bDynamic(dynamic)
{
    for (int i = 0; i < canBands; ++i) {
        m_abAbove[i] = false;
        m_afRatioPos[i] = 0.5f;
        m_abRatioHigh[i] = true;
        m_afQScale[i] = 1.0f;
        m_afDetectionQ[i] = 1.0f;
    }
}

float CDynamicEQFilter::polynomial(float x, const float* c, int degree)
{
    float result = 0.0f;
    float power = 1.0f;
    for (int i = 0; i <= degree; ++i) {
        result += c[i] * power;
        power *= x;
    }
    return result;
}

double CDynamicEQFilter::asinh(double x)
{
    if (x > 0.0)
        return std::log(x + std::sqrt(x * x + 1.0));
    return -std::log(std::sqrt(x * x + 1.0) - x);
}

namespace {
// Bandwidth in octaves of a bell whose Q is q.
inline float BandwidthFromQ(double q) { return static_cast<float>(2.0 / std::log(2.0) * CDynamicEQFilter::asinh(1.0 / (2.0 * q))); }
}  // namespace

void CDynamicEQFilter::SetFreqPos(float position, int band)
{
    SetFreqValue(40.0f * std::exp(6.1092f * position), band);
}

void CDynamicEQFilter::SetBWPos(float position, int band)
{
    const float detectionQ = polynomial(position, det_bw_factors, 3);
    if (m_bDynamic) {
        m_afDetectionQ[band] = detectionQ;
        CalculateEffectiveBw(band);
        return;
    }
    const bool high = m_abRatioHigh[band];
    const float g = cpfMaxGRTable[high ? 1 : 0][m_abAbove[band] ? 1 : 0];
    const float s = polynomial(g, cpfQScaleTables[high ? 1 : 0], 3);
    SetBandwidthValue(BandwidthFromQ(static_cast<double>(s) * detectionQ), band);
}

void CDynamicEQFilter::CalculateEffectiveBw(int band)
{
    SetBandwidthValue(BandwidthFromQ(static_cast<double>(m_afQScale[band]) * m_afDetectionQ[band]), band);
}

void CDynamicEQFilter::SetRatioPos(float position, int band)
{
    m_afRatioPos[band] = position;
    m_abRatioHigh[band] = position >= 0.5f;
    if (!m_bDynamic)
        SetGainValue(cpfMaxGRTable[m_abRatioHigh[band] ? 1 : 0][m_abAbove[band] ? 1 : 0], band);
}

void CDynamicEQFilter::SetAboveBelow(bool above, int band)
{
    if (above == m_abAbove[band])
        return;
    m_abAbove[band] = above;
    SetRatioPos(m_afRatioPos[band], band);
    MarkChanged();
}

void CDynamicEQFilter::SetGRMeterIndB(float dB, int band)
{
    const float scale = polynomial(dB, cpfQScaleTables[m_abRatioHigh[band] ? 1 : 0], 3);
    if (Differs(scale, m_afQScale[band]))
        m_afQScale[band] = scale;
    CalculateEffectiveBw(band);
    if (m_bDynamic)
        SetGainValue(dB, band);
}

// ---------------------------------------------------------------------------------------------
// Ten-band EQ

CTavik10BandEQ::CTavik10BandEQ() : m_nLowPassMode(0), m_fLowPassFrequency(0.0f) {}

CTavik10BandEQ::~CTavik10BandEQ() = default;

void CTavik10BandEQ::Initialise()
{
    m_bResponsesChanged = m_bRecalculate = true;
    for (int i = 0; i < canBands; ++i)
        m_aBands[i].m_nBandIndex = i;
    m_nLowPassMode = 19;
    m_fLowPassFrequency = 20000.0f;
}

void CTavik10BandEQ::SetGainPos(float position, int band)
{
    const float gain = CControlLaws::KnobPosToEQGain(position, false);
    StoreIfChanged(*this, m_aBands[band].m_fGain, gain);
}

void CTavik10BandEQ::SetFreqPos(float position, int band)
{
    const float freq = band < 10 ? CControlLaws::KnobPosToConstrainedEQFreq(position, false)
                                 : CControlLaws::KnobPosToOutputEQFreq(position, false);
    StoreIfChanged(*this, m_aBands[band].m_fFreq, freq);
    if (band == 11)
        m_fLowPassFrequency = freq;
}

void CTavik10BandEQ::SetBWPos(float position, int band)
{
    const float bandwidth = CControlLaws::KnobPosToEQBandwidth(position, false);
    StoreIfChanged(*this, m_aBands[band].m_fBandwidth, bandwidth);
}

void CTavik10BandEQ::SetEQMode(int band, int mode)
{
    if (mode != static_cast<int>(m_aBands[band].m_eMode))
        m_bResponsesChanged = m_bRecalculate = true;
    m_aBands[band].vSetMode(mode);
}

void CTavik10BandEQ::SetHighShelfMode(bool high, int band)
{
    StoreIfChanged(*this, m_aBands[band].m_bHighShelf, high);
}

CTavik10BandEQ& CTavik10BandEQ::GetFreqResponses()
{
    m_bResponsesChanged = false;
    m_bRecalculate = false;
    return *this;
}

CTavik10BandEQ& CTavik10BandEQ::CalculateGeneralPixelResponse() { return GetFreqResponses(); }

// ---------------------------------------------------------------------------------------------
// Output EQ

CTavikOutputEQ::CTavikOutputEQ() : m_bSteepLowCut(false) {}

void CTavikOutputEQ::Initialise()
{
    m_bResponsesChanged = m_bRecalculate = true;
    m_bSteepLowCut = false;
    for (int i = 0; i < canBands; ++i)
        m_aBands[i].m_nBandIndex = i;
}

void CTavikOutputEQ::SetGainPos(float position, int band)
{
    const float gain = CControlLaws::KnobPosToEQGain(position, false);
    StoreIfChanged(*this, m_aBands[band].m_fGain, gain);
}

void CTavikOutputEQ::SetFreqPos(float position, int band)
{
    float freq = CControlLaws::KnobPosToOutputEQFreq(position, false);
    if (band == 0 && m_aBands[0].m_eMode == COutputParametricEQ::enShelf && freq > cfMaxShelfFrequency)
        freq = cfMaxShelfFrequency;
    StoreIfChanged(*this, m_aBands[band].m_fFreq, freq);
}

void CTavikOutputEQ::SetBWPos(float position, int band)
{
    const float bandwidth = CControlLaws::KnobPosToEQBandwidth(position, false);
    StoreIfChanged(*this, m_aBands[band].m_fBandwidth, bandwidth);
}

void CTavikOutputEQ::SetEQMode(int band, int mode)
{
    // The band stores the translated mode, so a translated band compares unequal on every call.
    if (mode == static_cast<int>(m_aBands[band].m_eMode))
        return;
    m_bResponsesChanged = m_bRecalculate = true;
    int translated = COutputParametricEQ::enBell;
    if (band == 0 || band == 5) {
        if (mode >= 1 && mode <= 3)
            translated = mode;
    } else if (band == 1) {
        m_bSteepLowCut = mode == 1;
        if (m_bSteepLowCut)
            translated = COutputParametricEQ::enPassSecondOrder;
    }
    m_aBands[band].vSetMode(translated);
}

float CTavikOutputEQ::GetFilterResponse(int band, float freq)
{
    if (m_bSteepLowCut) {
        // Band 1 becomes a 24 dB/octave high-pass (its 12 dB/octave section counted twice); band 0
        // is not drawn.
        if (band == 0)
            return 0.0f;
        if (band == 1)
            return 2.0f * m_aBands[1].fEvaluateFilter(freq);
    }
    return m_aBands[band].fEvaluateFilter(freq);
}

CTavikOutputEQ& CTavikOutputEQ::GetFreqResponses()
{
    m_bResponsesChanged = false;
    return *this;
}

CTavikOutputEQ& CTavikOutputEQ::CalculateGeneralPixelResponse() { return GetFreqResponses(); }

// ---------------------------------------------------------------------------------------------
// Pass filters

CTavikPassFilters::CTavikPassFilters()
    : m_bResponsesChanged(false), m_bRecalculate(false), m_abSlope{false, false}, m_abIn{false, false},
      m_afFrequency{10.0f, 20000.0f}, m_aBiquads{kBypass, kBypass}, m_secondHighPass(kBypass)
{
}

void CTavikPassFilters::Initialise()
{
    m_bResponsesChanged = m_bRecalculate = true;
    m_abSlope[0] = m_abSlope[1] = false;
}

void CTavikPassFilters::SetFrequencyValue(float freq, int filter)
{
    StoreIfChanged(*this, m_afFrequency[filter], freq);
}

void CTavikPassFilters::SetFreqPos(float position, int filter)
{
    SetFrequencyValue(filter == 0 ? CControlLaws::KnobPosToHPFreq(position, false)
                                  : CControlLaws::KnobPosToLPFreq(position, false),
                      filter);
}

void CTavikPassFilters::SetFreqPosFullRange(float position, int filter)
{
    SetFrequencyValue(CControlLaws::KnobPosToFullRangeFreq(position, false), filter);
}

void CTavikPassFilters::SetSlope(bool slope, int filter)
{
    StoreIfChanged(*this, m_abSlope[filter], slope);
}

void CTavikPassFilters::SetIn(bool in, int filter)
{
    StoreIfChanged(*this, m_abIn[filter], in);
}

void CTavikPassFilters::vRecalculate()
{
    for (int i = 0; i < 2; ++i) {
        if (m_abIn[i]) {
            CalcPassFilter(PassFilterConst[2 * i + (m_abSlope[i] ? 1 : 0)], m_afFrequency[i], false, m_aBiquads[i]);
            if (i == 0) {
                if (m_abSlope[0])
                    CalcPassFilter(&cxBesselHPFSecondSection, m_afFrequency[0], false, m_secondHighPass);
                else
                    m_secondHighPass = kBypass;
            }
        } else {
            m_aBiquads[i] = kBypass;
            if (i == 0)
                m_secondHighPass = kBypass;
        }
    }
}

float CTavikPassFilters::fEvaluateFilters(int filter, float freq)
{
    float response = fEvaluateFilter(freq, &m_aBiquads[filter]);
    if (filter == 0 && m_abSlope[0])
        response += fEvaluateFilter(freq, &m_secondHighPass);
    return response;
}

float CTavikPassFilters::GetCachedFilterResponse(int filter, float freq)
{
    return CachedResponse(*this, m_aCaches[filter], filter, freq);
}

void CTavikPassFilters::GeneralRecalculate()
{
    if (!m_bRecalculate)
        return;
    m_bRecalculate = false;
    vRecalculate();
    m_aCaches[0].clear();
    m_aCaches[1].clear();
}

CTavikPassFilters& CTavikPassFilters::GetFreqResponses()
{
    m_bResponsesChanged = false;
    return *this;
}

CTavikPassFilters& CTavikPassFilters::CalculateGeneralPixelResponse() { return GetFreqResponses(); }

// ---------------------------------------------------------------------------------------------
// Side-chain filter

const float CTavikSidechainFilters::fQValues[3] = {0.666667f, 1.4142f, 4.8f};

CTavikSidechainFilters::CTavikSidechainFilters()
    : m_bResponsesChanged(false), m_bRecalculate(false), m_bIn(false), m_fFrequency(100.0f), m_nWidth(0),
      m_biquad(kBypass)
{
}

void CTavikSidechainFilters::Initialise()
{
    m_bResponsesChanged = m_bRecalculate = true;
    m_bIn = false;
    m_fFrequency = 100.0f;
    m_nWidth = 0;
}

void CTavikSidechainFilters::SetIn(bool in)
{
    StoreIfChanged(*this, m_bIn, in);
}

void CTavikSidechainFilters::SetWidthPos(int width)
{
    // The width selects one of three Q values; anything else takes the nearest.
    if (width < 0)
        width = 0;
    if (width > 2)
        width = 2;
    StoreIfChanged(*this, m_nWidth, width);
}

void CTavikSidechainFilters::SetFreqPos(float position)
{
    const float freq = CControlLaws::KnobPosToSidechainFreq(position, false);
    StoreIfChanged(*this, m_fFrequency, freq);
}

void CTavikSidechainFilters::vRecalculate()
{
    if (m_bIn)
        Calculate2ndOrderBP(m_fFrequency, fQValues[m_nWidth], m_biquad, 0.6f);
    else
        m_biquad = kBypass;
}

float CTavikSidechainFilters::GetCachedFilterResponse(int band, float freq)
{
    return CachedResponse(*this, m_cache, band, freq);
}

void CTavikSidechainFilters::GeneralRecalculate()
{
    if (!m_bRecalculate)
        return;
    m_bRecalculate = false;
    vRecalculate();
    m_cache.clear();
}

CTavikSidechainFilters& CTavikSidechainFilters::GetFreqResponses()
{
    m_bResponsesChanged = false;
    return *this;
}

CTavikSidechainFilters& CTavikSidechainFilters::CalculateGeneralPixelResponse() { return GetFreqResponses(); }
