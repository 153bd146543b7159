// Biquad designs at 96 kHz: bell, shelves, band-pass, notch, pass filters from analogue prototypes.
#include "FilterDesign.h"

#include <cmath>

// Prototype tables. Each slot: order, then den0, den1, den2, num0, num1, num2. Empty slots are zero.
#define SLOT1(d0, d1, d2, n0, n1, n2) {1, {d0, d1, d2, n0, n1, n2}}
#define SLOT2(d0, d1, d2, n0, n1, n2) {2, {d0, d1, d2, n0, n1, n2}}
#define EMPTY {0, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}

const FilterConst axHPF_BTW6dB[4] = {SLOT1(1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f), EMPTY, EMPTY, EMPTY};
const FilterConst axHPF_BTW12dB[4] = {SLOT2(1.0f, 1.41421f, 1.0f, 0.0f, 0.0f, 1.0f), EMPTY, EMPTY, EMPTY};
const FilterConst axHPF_BTW18dB[4] = {SLOT2(1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f),
                                      SLOT1(1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axHPF_BTW24dB[4] = {SLOT2(1.0f, 0.76536f, 1.0f, 0.0f, 0.0f, 1.0f),
                                      SLOT2(1.0f, 1.84775f, 1.0f, 0.0f, 0.0f, 1.0f), EMPTY, EMPTY};
const FilterConst axHPF_LKR12dB[4] = {SLOT1(1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f),
                                      SLOT1(1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axHPF_LKR24dB[4] = {SLOT2(1.0f, 1.41421f, 1.0f, 0.0f, 0.0f, 1.0f),
                                      SLOT2(1.0f, 1.41421f, 1.0f, 0.0f, 0.0f, 1.0f), EMPTY, EMPTY};
const FilterConst axHPF_BSL12dB[4] = {SLOT2(1.0f, 2.2032f, 1.61803f, 0.0f, 0.0f, 1.61803f), EMPTY, EMPTY, EMPTY};
const FilterConst axHPF_BSL18dB[4] = {SLOT2(1.0f, 2.09482f, 2.09559f, 0.0f, 0.0f, 2.09559f),
                                      SLOT1(1.0f, 1.32268f, 0.0f, 0.0f, 1.32268f, 0.0f), EMPTY, EMPTY};
const FilterConst axHPF_BSL24dB[4] = {SLOT2(1.0f, 1.99042f, 2.57076f, 0.0f, 0.0f, 2.57076f),
                                      SLOT2(1.0f, 2.74014f, 2.04539f, 0.0f, 0.0f, 2.04539f), EMPTY, EMPTY};

const FilterConst axLPF_BTW6dB[4] = {SLOT1(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f), EMPTY, EMPTY, EMPTY};
const FilterConst axLPF_BTW12dB[4] = {SLOT2(1.0f, 1.41421f, 1.0f, 1.0f, 0.0f, 0.0f), EMPTY, EMPTY, EMPTY};
const FilterConst axLPF_BTW18dB[4] = {SLOT2(1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f),
                                      SLOT1(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axLPF_BTW24dB[4] = {SLOT2(1.0f, 0.76536f, 1.0f, 1.0f, 0.0f, 0.0f),
                                      SLOT2(1.0f, 1.84775f, 1.0f, 1.0f, 0.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axLPF_LKR12dB[4] = {SLOT1(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f),
                                      SLOT1(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axLPF_LKR24dB[4] = {SLOT2(1.0f, 1.41421f, 1.0f, 1.0f, 0.0f, 0.0f),
                                      SLOT2(1.0f, 1.41421f, 1.0f, 1.0f, 0.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axLPF_BSL12dB[4] = {SLOT2(1.61803f, 2.2032f, 1.0f, 1.61803f, 0.0f, 0.0f), EMPTY, EMPTY, EMPTY};
const FilterConst axLPF_BSL18dB[4] = {SLOT2(2.09559f, 2.09482f, 1.0f, 2.09559f, 0.0f, 0.0f),
                                      SLOT1(1.32268f, 1.0f, 0.0f, 1.32268f, 0.0f, 0.0f), EMPTY, EMPTY};
const FilterConst axLPF_BSL24dB[4] = {SLOT2(2.57076f, 1.99042f, 1.0f, 2.57076f, 0.0f, 0.0f),
                                      SLOT2(2.04539f, 2.74014f, 1.0f, 2.04539f, 0.0f, 0.0f), EMPTY, EMPTY};

namespace {
const FilterConst cxPassHPFButter12 = SLOT2(1.0f, 1.41421f, 1.0f, 0.0f, 0.0f, 1.0f);
// First section of the fourth-order Bessel high-pass (den2 and num2 differ in the last digit).
const FilterConst cxPassHPFBessel24 = SLOT2(1.0f, 1.99042f, 2.57075f, 0.0f, 0.0f, 2.57076f);
const FilterConst cxPassLPFButter6 = SLOT1(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
const FilterConst cxPassLPFButter12 = SLOT2(1.0f, 1.41421f, 1.0f, 1.0f, 0.0f, 0.0f);

const FilterConst cxHPFButter6 = SLOT1(1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f);
const FilterConst cxHPFButter12 = SLOT2(1.0f, 1.41421f, 1.0f, 0.0f, 0.0f, 1.0f);
const FilterConst cxLPFButter6 = SLOT1(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
const FilterConst cxLPFButter12 = SLOT2(1.0f, 1.41421f, 1.0f, 1.0f, 0.0f, 0.0f);
}  // namespace

const FilterConst cxBesselHPFSecondSection = SLOT2(1.0f, 2.74014f, 2.04539f, 0.0f, 0.0f, 2.04539f);
const FilterConst* const PassFilterConst[4] = {&cxPassHPFButter12, &cxPassHPFBessel24, &cxPassLPFButter6,
                                               &cxPassLPFButter12};
const FilterConst* const HighPassButterFilterConst[2] = {&cxHPFButter6, &cxHPFButter12};
const FilterConst* const LowPassButterFilterConst[2] = {&cxLPFButter6, &cxLPFButter12};

#undef SLOT1
#undef SLOT2
#undef EMPTY

namespace {

const float kPi = 3.14159265358979f;
const float kFs = CFilter::cfSampleRate;
const float kSqrt2 = 1.41421356f;

// 10^(0.05 gain) in single precision.
inline float GainToLinear(float gain) { return std::pow(10.0f, 0.05f * gain); }

// Gains within about 0.01 dB of 0 dB are drawn as a bypassed section.
inline bool IsFlat(float G) { return G > 0.998849f && G < 1.001152f; }

}  // namespace

CFilter::CFilter() : m_bypass{1.0f, 0.0f, 0.0f, 0.0f, 0.0f} {}

CFilter::~CFilter() = default;

float CFilter::fEvaluateFilter(float freq, const biquad* s)
{
    const double w = static_cast<double>(freq) * 6.544984694978735e-05;
    const double cw = std::cos(w), c2w = std::cos(2.0 * w);
    const double sw = std::sin(w), s2w = std::sin(2.0 * w);
    const double nr = s->b0 + s->b1 * cw + s->b2 * c2w;
    const double ni = -(s->b1 * sw + s->b2 * s2w);
    const double dr = 1.0 + s->a1 * cw + s->a2 * c2w;
    const double di = -(s->a1 * sw + s->a2 * s2w);
    double ratio = (nr * nr + ni * ni) / (dr * dr + di * di);
    // A zero or pole on the unit circle (a pass filter at Nyquist) would give an infinite level;
    // keep the drawn curve finite at -200 .. +200 dB.
    if (!(ratio > 1e-20))
        ratio = 1e-20;
    else if (ratio > 1e20)
        ratio = 1e20;
    return static_cast<float>(20.0 * std::log10(std::sqrt(ratio)));
}

void CFilter::CalculateBypassedBiquadCoeffs(biquad* out) { *out = biquad{1.0f, 0.0f, 0.0f, 0.0f, 0.0f}; }

void CFilter::CalculateFullRangeFilter(float gain, biquad& out)
{
    out = biquad{GainToLinear(gain), 0.0f, 0.0f, 0.0f, 0.0f};
}

void CFilter::vCalcBellFilter(float gain, float freq, float bandwidthOctaves, biquad& out)
{
    const float G = GainToLinear(gain);
    if (IsFlat(G)) {
        out = m_bypass;
        return;
    }
    const float gb = std::pow(10.0f, gain / 40.0f);
    float GB2 = gb * gb;
    const float G2 = G * G;
    const float w0 = 2.0f * kPi * freq / kFs;
    float bw = bandwidthOctaves;
    const float r = std::pow(2.0f, bw / 2.0f);

    // When the upper band edge reaches Nyquist, the edge moves to halfway between the centre and
    // Nyquist, with the analogue bell's gain there as the new edge gain.
    if (w0 * r >= kPi / 2.0f) {
        const float wt = (kPi + w0) / 2.0f;
        const float dw0 = (r - 1.0f / r) * w0 * std::sqrt((GB2 - 1.0f) / (G2 - GB2));
        const float T = wt * wt;
        const float A = (T - w0 * w0) * (T - w0 * w0);
        GB2 = ((G * dw0) * (G * dw0) * T + A) / (dw0 * dw0 * T + A);
        bw = std::log2(T / (w0 * w0));
    }

    const float dw = w0 * (std::pow(2.0f, bw) - 1.0f) / std::pow(2.0f, bw / 2.0f);

    const float F = 1.0f / std::fabs(G2 - GB2);
    const float F00 = std::fabs(GB2 - 1.0f);
    const float pi2 = kPi * kPi;
    const float wn = (w0 * w0 - pi2) * (w0 * w0 - pi2);
    const float G1 = std::sqrt((G2 * F00 * pi2 * dw * dw * F + wn) / (F00 * pi2 * dw * dw * F + wn));

    const float G11 = std::fabs(G2 - G1 * G1);
    const float G00 = std::fabs(G2 - 1.0f);
    const float t0 = std::tan(w0 / 2.0f);
    const float W2 = std::sqrt(G11 / G00) * t0 * t0;
    const float F11 = std::fabs(GB2 - G1 * G1);
    const float DW = (1.0f + std::sqrt(F00 / F11) * W2) * std::tan(dw / 2.0f);

    const float Pn = F11 * DW * DW - 2.0f * W2 * (std::fabs(GB2 - G1) - std::sqrt(F00 * F11));
    const float Qn = 2.0f * W2 * (std::fabs(G2 - G1) - std::sqrt(G00 * G11));

    const float Bq = std::sqrt((G2 * Pn + GB2 * Qn) * F);
    const float Aq = std::sqrt((Pn + Qn) * F);
    const float norm = 1.0f / (1.0f + W2 + Aq);

    out.b0 = (G1 + W2 + Bq) * norm;
    out.b1 = -2.0f * (G1 - W2) * norm;
    out.b2 = (G1 - Bq + W2) * norm;
    out.a1 = -2.0f * (1.0f - W2) * norm;
    out.a2 = (1.0f + W2 - Aq) * norm;
}

void CFilter::ShelfFromShape(float gain, float G, float h, float fd, float qp, float qz, bool high, biquad& out)
{
    const float K = std::tan(kPi * fd / kFs - kPi / 4.0f);
    const float u = qp * qp;
    const float v = qz * qz;
    const float W = G * G;

    const float A = h * h * u * u + W * v * v +
                    4.0f * (W * h + h * G * v * (1.0f - u / 2.0f) - 2.0f * G * h + G * h * u - W * v - h * h * u + h);

    float c;
    if (G > 1.0f)
        c = 0.707106781f * std::sqrt(std::sqrt(A) + 2.0f * (G - h) - G * v + u * h) / std::sqrt(W - h);
    else
        c = 0.707106781f * std::sqrt(std::fabs(h * (u - 2.0f) + (2.0f - v) * G - std::sqrt(std::fabs(A)))) /
            std::sqrt(h - W);

    const float B = c * c;
    const float Cp = 1.0f - qp * c + B;
    const float Tp = 1.0f + qp * c + B;
    const float cz = c * std::sqrt(G);
    const float D = cz * cz;
    const float Ez = 1.0f + qz * cz + D;
    const float Az = 1.0f - qz * cz + D;
    float k0 = 2.0f * D - 2.0f;
    float k1 = 2.0f * B - 2.0f;
    if (high) {
        k0 = -k0;
        k1 = -k1;
    }

    const float I = K * K;
    const float J = 1.0f / (I * Cp + Tp + K * k1);
    out.a1 = (k1 * (I + 1.0f) + 2.0f * K * (Tp + Cp)) * J;
    out.a2 = (Tp * I + K * k1 + Cp) * J;
    out.b0 = (I * Az + Ez + K * k0) * J;
    out.b1 = (k0 * (I + 1.0f) + 2.0f * K * (Ez + Az)) * J;
    out.b2 = (I * Ez + K * k0 + Az) * J;
    (void)gain;
}

void CFilter::vCalcShelfFilter(float gain, int type, float freq, bool high, biquad& out)
{
    const float G = GainToLinear(gain);
    if (IsFlat(G)) {
        out = m_bypass;
        return;
    }
    const float e = std::fabs(gain);
    float h = G;
    float lo, mo, fd;
    const float r = 0.175f * e * freq / 16.2f;
    switch (type) {
    case 2:
        if (!high) {
            fd = 2.442f * freq;
            lo = 2.555f - 0.1465f * e + 0.0036f * e * e;
            mo = 2.6f;
        } else {
            h = 1.0f;
            mo = 2.23554f + 0.0204598f * e + 0.00578251f * e * e;
            lo = 0.9856f * mo * std::pow(std::pow(10.0f, e / 20.0f), -0.4979f);
            fd = 0.10717f * freq;
        }
        break;
    case 3:
        fd = high ? 0.275f * 0.7f * freq + r : 2.442f * 1.4f * freq;
        lo = mo = 1.5386643f;
        break;
    case 1:
        if (!high) {
            lo = 1.3237039f * (1.764f - 0.02291f * e);
            mo = lo * (0.9947f - 0.04645f * e + 0.001418f * e * e);
            fd = 2.442f * 0.7f * freq;
        } else {
            lo = 1.3774440f * (1.747f - 0.1006f * e + 0.002605f * e * e);
            mo = 1.3774440f * (1.775f - 0.02363f * e);
            fd = 0.3f * 1.3f * freq + r;
        }
        break;
    default:
        return;
    }
    const float qp = kSqrt2 * (gain >= 0.0f ? mo : lo);
    const float qz = kSqrt2 * (gain >= 0.0f ? lo : mo);
    ShelfFromShape(gain, G, h, fd, qp, qz, high, out);
}

void CFilter::vCalcShelfFilter(float gain, int type, float freq, float q, bool high, biquad& out)
{
    if (type == 7)
        high = true;
    else if (type != 8)
        return;
    const float G = GainToLinear(gain);
    if (IsFlat(G)) {
        out = m_bypass;
        return;
    }
    float Gc;
    if (gain > -6.0f && gain < 6.0f)
        Gc = std::sqrt(G);
    else if (gain >= 6.0f)
        Gc = G / kSqrt2;
    else
        Gc = kSqrt2 * G;
    const float h = Gc * Gc;
    const float c0 = std::fabs(gain) / 12.0f * (q - 0.5f) * 0.72f;
    const float qp = kSqrt2 * (gain >= 0.0f ? 1.0f - c0 : 1.0f + c0);
    const float qz = kSqrt2 * (gain >= 0.0f ? 1.0f + c0 : 1.0f - c0);
    ShelfFromShape(gain, G, h, freq, qp, qz, high, out);
}

void CFilter::Calculate2ndOrderBP(float freq, float q, biquad& out, float gainExponent)
{
    const float w = 2.0f * kPi * freq / kFs;
    const float sw = std::sin(w);
    const float alpha = sw / (2.0f * q);
    const float peak = std::pow(10.0f, 0.05f * gainExponent * 20.0f * std::log10(q));
    const float norm = 1.0f / (1.0f + alpha);
    out.b0 = sw / (2.0f * peak) * norm;
    out.b1 = 0.0f;
    out.b2 = -out.b0;
    out.a1 = -2.0f * std::cos(w) * norm;
    out.a2 = (1.0f - alpha) * norm;
}

void CFilter::CalculateNotchFilter(float freq, float q, biquad& out)
{
    const float w = 2.0f * kPi * freq / kFs;
    const float alpha = std::sin(w) / (2.0f * q);
    const float norm = 1.0f / (1.0f + alpha);
    out.b0 = out.b2 = norm;
    out.b1 = out.a1 = -2.0f * std::cos(w) * norm;
    out.a2 = (1.0f - alpha) * norm;
}

void CFilter::Calc2ndOrderFilterVarQ(float freq, float q, int type, biquad& out)
{
    if (type != 5 && type != 6)
        return;
    const float w = 2.0f * kPi * freq / kFs;
    const float cw = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q);
    const float norm = 1.0f / (1.0f + alpha);
    if (type == 6) {
        out.b0 = out.b2 = (1.0f + cw) / 2.0f * norm;
        out.b1 = -(1.0f + cw) * norm;
    } else {
        out.b0 = out.b2 = (1.0f - cw) / 2.0f * norm;
        out.b1 = (1.0f - cw) * norm;
    }
    out.a1 = -2.0f * cw * norm;
    out.a2 = (1.0f - alpha) * norm;
}

void CFilter::CalculateSecondOrderBiquadCoeffs(float kNum, float kDen, const AnalogueFilter* p, biquad* out)
{
    const float kn2 = kNum * kNum;
    const float kd2 = kDen * kDen;
    const float norm = 1.0f / (p->den2 + p->den1 * kDen + p->den0 * kd2);
    out->b0 = (p->num0 * kn2 + p->num1 * kNum + p->num2) * norm;
    out->b1 = 2.0f * (p->num0 * kn2 - p->num2) * norm;
    out->b2 = (p->num0 * kn2 - p->num1 * kNum + p->num2) * norm;
    out->a1 = 2.0f * (p->den0 * kd2 - p->den2) * norm;
    out->a2 = (p->den0 * kd2 - p->den1 * kDen + p->den2) * norm;
}

void CFilter::CalculateFirstOrderBiquadCoeffs(float kNum, float kDen, const AnalogueFilter* p, biquad* out)
{
    const float norm = 1.0f / (p->den0 * kDen + p->den1);
    out->b0 = (p->num0 * kNum + p->num1) * norm;
    out->b1 = (p->num0 * kNum - p->num1) * norm;
    out->b2 = 0.0f;
    out->a1 = (p->den0 * kDen - p->den1) * norm;
    out->a2 = 0.0f;
}

void CFilter::CalcPassFilter(const FilterConst* prototype, float freq, bool, biquad& out)
{
    const float K = std::tan(kPi * freq / kFs);
    if (prototype->order == 1)
        CalculateFirstOrderBiquadCoeffs(K, K, &prototype->coeffs, &out);
    else
        CalculateSecondOrderBiquadCoeffs(K, K, &prototype->coeffs, &out);
}

void CFilter::CalcPassFilterSections(float freq, const FilterConst* prototypes, biquad* out)
{
    const float K = std::tan(kPi * freq / kFs);
    for (int i = 0; i < 4; ++i) {
        // An empty slot has no prototype to transform: it is drawn as a bypassed section.
        if (prototypes[i].order == 0)
            CalculateBypassedBiquadCoeffs(&out[i]);
        else
            CalculateSecondOrderBiquadCoeffs(K, K, &prototypes[i].coeffs, &out[i]);
    }
}
