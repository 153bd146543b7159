#include "VX4BusFaderAreas.h"

using VX4Frame::kOverviewButton;
using VX4Frame::Plain;
using VX4Frame::Touch;

// The matrix output has one fader area for every surround mode.
CVX4MatrixVisualFaderDetailArea::CVX4MatrixVisualFaderDetailArea()
    : CVX4MatrixFaderBase(enVirtualMainOuts, enMatrixFaderSection, -1, kBackground,
                          "CVX4MatrixVisualFaderDetailArea", {342},
                          {Touch(4384), Touch(4385), Plain(kOverviewButton)})
{
}
