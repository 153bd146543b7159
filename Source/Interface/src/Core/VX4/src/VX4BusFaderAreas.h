#pragma once
// The console family's fader areas of the sub-mixes (one per surround mode), the matrix outputs
// and the masters (one per surround mode). Each builds the common fader rows of its bus type and
// those of its surround mode, points the bay-state controls at the bay and lights the VCA/CA group
// lamps of the shown bus every frame.

#include "BusVisualFader.h"
#include "VX4BusAreaFrame.h"

// The membership parameter of the first bus of each kind in the VCA groups.
constexpr int kVCAChildSubMix1 = 363;
constexpr int kVCAChildMain1 = 435;
constexpr int kVCAChildMasterL = 459;

template <class Base, int FirstMember>
class CVX4BusFaderArea : public CVX4BusArea<Base>
{
public:
    using CVX4BusArea<Base>::CVX4BusArea;
    // The group lamps, then the shared area's refresh (fader cap, name, children).
    bool OnUpdateControlWithGlobalData() override
    {
        VX4Frame::RefreshGroupLamps(*this, FirstMember);
        return Base::OnUpdateControlWithGlobalData();
    }
};

using CVX4SubMixFaderBase = CVX4BusFaderArea<CSubMixVisualFaderDetailArea, kVCAChildSubMix1>;
using CVX4MatrixFaderBase = CVX4BusFaderArea<CMatrixVisualFaderDetailArea, kVCAChildMain1>;
using CVX4MastersFaderBase = CVX4BusFaderArea<CMastersVisualFaderDetailArea, kVCAChildMasterL>;

class CVX4SubMixVisualFaderDetailArea : public CVX4SubMixFaderBase
{
public:
    static constexpr int kBackground = 6916;
    static constexpr int kZOZOffImage = 7116;
    CVX4SubMixVisualFaderDetailArea();
    void OnInit() override {}
    // The stereo background at the area's corner, the ZOZ overlay while ZOZ is off, the children.
    bool OnPaint(CDC* dc) override;
};

class CVX4SubMixVisualQuadFaderDetailArea : public CVX4SubMixFaderBase
{
public:
    static constexpr int kBackground = 6919;
    CVX4SubMixVisualQuadFaderDetailArea();
    void OnInit() override {}
};

class CVX4SubMixVisualLCRSFaderDetailArea : public CVX4SubMixFaderBase
{
public:
    static constexpr int kBackground = 6918;
    CVX4SubMixVisualLCRSFaderDetailArea();
    void OnInit() override {}
};

class CVX4SubMixVisual5_1FaderDetailArea : public CVX4SubMixFaderBase
{
public:
    static constexpr int kBackground = 6917;
    CVX4SubMixVisual5_1FaderDetailArea();
    void OnInit() override {}
};

class CVX4MatrixVisualFaderDetailArea : public CVX4MatrixFaderBase
{
public:
    static constexpr int kBackground = 6932;
    CVX4MatrixVisualFaderDetailArea();
};

class CVX4MastersVisualFaderDetailArea : public CVX4MastersFaderBase
{
public:
    static constexpr int kBackground = 6932;
    CVX4MastersVisualFaderDetailArea();
};

class CVX4MastersVisualQuadFaderDetailArea : public CVX4MastersFaderBase
{
public:
    static constexpr int kBackground = 6919;
    CVX4MastersVisualQuadFaderDetailArea();
};

class CVX4MastersVisualLCRSFaderDetailArea : public CVX4MastersFaderBase
{
public:
    static constexpr int kBackground = 6918;
    CVX4MastersVisualLCRSFaderDetailArea();
};

class CVX4MastersVisual5_1FaderDetailArea : public CVX4MastersFaderBase
{
public:
    static constexpr int kBackground = 6917;
    CVX4MastersVisual5_1FaderDetailArea();
};
