#include "DynamicsElement.h"

#include <cmath>

namespace
{
// A change counts when the values differ or either is not a number.
bool Differs(float a, float b) { return std::isnan(a) || std::isnan(b) || a != b; }
}  // namespace

void CDynamicsElement::SetRatio(float ratio)
{
    if (Differs(ratio, m_fRatio))
        m_bDirty = true;
    m_fRatio = ratio;
}

void CDynamicsElement::SetThreshold(float threshold)
{
    if (Differs(threshold, m_fThreshold))
        m_bDirty = true;
    m_fThreshold = threshold;
}

void CDynamicsElement::SetMakeup(float makeup)
{
    if (Differs(makeup, m_fMakeup))
        m_bDirty = true;
    m_fMakeup = makeup;
}

void CDynamicsElement::SetRange(float range) { m_fRange = range; }

float CCompressor::GetResponse(float in, float offset)
{
    if (m_fThreshold > in + offset)
        return in * m_fMakeup;
    return m_fMakeup * (in / m_fRatio + (1.f - 1.f / m_fRatio) * (m_fThreshold - offset));
}

float CCompressor::GetRatioFromResponse(float x, float y, float offset) const
{
    if (m_fThreshold > x + offset)
        return 1.f;
    return (x - (m_fThreshold - offset)) * m_fMakeup / (y - (m_fThreshold - offset) * m_fMakeup);
}

float CCompressor::GetMakeupFromResponse(float x, float y, float offset) const
{
    if (m_fThreshold > x + offset)
        return y / x;
    return y * m_fRatio / ((1.f - 1.f / m_fRatio) * (m_fThreshold - offset) * m_fRatio + x);
}
