#pragma once
// The aux return's EQ area.

#include "VX4FourBandEQAreas.h"

class CVX4AuxReturnEQDetailArea : public CVX4FourBandEQArea<CVX4GraphDetailArea>
{
public:
    CVX4AuxReturnEQDetailArea();
};
