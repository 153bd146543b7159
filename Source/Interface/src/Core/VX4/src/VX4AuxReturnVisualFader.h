#pragma once
// The aux return's fader areas, one per surround mode: the common fader rows and those of the
// mode, the overview button and the image and pan touch buttons at the clamped GUI bay (the touch
// buttons with the shown return as partner), and the VCA/CA group lamps in every form.

#include "BusVisualFader.h"
#include "VX4BusFaderAreas.h"

constexpr int kVCAChildAuxReturn1 = 339;

using CVX4AuxReturnFaderBase = CVX4BusFaderArea<CAuxReturnVisualFaderDetailAreaColour, kVCAChildAuxReturn1>;

class CVX4AuxReturnVisualFaderDetailArea : public CVX4AuxReturnFaderBase
{
public:
    static constexpr int kBackground = 1188;  // sizes the window; the area paints 6916
    static constexpr int kPaintedBackground = 6916;
    static constexpr int kZOZOffImage = 7116;
    CVX4AuxReturnVisualFaderDetailArea();
    bool OnPaint(CDC* dc) override;
};

class CVX4AuxReturnVisualQuadFaderDetailArea : public CVX4AuxReturnFaderBase
{
public:
    static constexpr int kBackground = 6919;
    CVX4AuxReturnVisualQuadFaderDetailArea();
};

class CVX4AuxReturnVisualLCRSFaderDetailArea : public CVX4AuxReturnFaderBase
{
public:
    static constexpr int kBackground = 6918;
    CVX4AuxReturnVisualLCRSFaderDetailArea();
};

class CVX4AuxReturnVisual5_1FaderDetailArea : public CVX4AuxReturnFaderBase
{
public:
    static constexpr int kBackground = 6917;
    CVX4AuxReturnVisual5_1FaderDetailArea();
};
