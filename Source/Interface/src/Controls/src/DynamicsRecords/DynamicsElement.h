// Dynamics records that the graph drawers read: the compressor model with its
// static response, the per-band record of the dynamic-EQ graph, and the
// surround blob passed to the (empty) surround graph.
#pragma once

#include <cstdint>

class CDynamicsElement
{
public:
    virtual ~CDynamicsElement() = default;

    // Clears the change mark once a graph has drawn the present settings.
    virtual void ResetDirty() { m_bDirty = false; }
    virtual void SetRatio(float ratio);
    virtual void SetThreshold(float threshold);
    virtual void SetMakeup(float makeup);
    virtual void SetRange(float range);

    bool IsDirty() const { return m_bDirty; }
    float GetThreshold() const { return m_fThreshold; }
    float GetRatio() const { return m_fRatio; }
    float GetMakeup() const { return m_fMakeup; }
    float GetRange() const { return m_fRange; }

protected:
    float m_fThreshold = 0.f;
    float m_fRatio = 1.f;
    float m_fMakeup = 1.f;
    float m_fRange = 0.f;
    bool m_bDirty = true;
};

class CCompressor : public CDynamicsElement
{
public:
    void SetRange(float) override {}

    // Static output level for input `in` on a scale shifted by `offset`.
    virtual float GetResponse(float in, float offset);
    virtual float GetRatioFromResponse(float x, float y, float offset) const;
    virtual float GetMakeupFromResponse(float x, float y, float offset) const;
};

// One band of the dynamic-EQ graph control as last read: knob positions 0..1, the band switch,
// its filter shape 0..3 and whether it acts above its threshold.
struct CDynEQParams
{
    float m_fBandwidth = 0.f;
    float m_fFrequency = 0.f;
    float m_fRatio = 0.f;
    int32_t m_nBandActive = 0;
    int32_t m_nShape = 0;
    int32_t m_nAbove = 0;
};

// The surround panner's outline: radius, centre and second radius in pixels, the linear gain of
// each speaker (rear-left, or the single surround in LCRS; front-left; centre; front-right;
// rear-right) and the surround mode (0 stereo, 1 quad, 2 LCRS, 3 5.1).
struct SurroundBlob
{
    float m_fRadius = 56.f;
    float m_fCentreX = 0.f;
    float m_fCentreY = 0.f;
    float m_fRadius2 = 56.f;
    float m_fRearLeft = 0.5f;
    float m_fFrontLeft = 0.5f;
    float m_fCentre = 0.5f;
    float m_fFrontRight = 0.5f;
    float m_fRearRight = 0.5f;
    int32_t m_nMode = 0;
};
