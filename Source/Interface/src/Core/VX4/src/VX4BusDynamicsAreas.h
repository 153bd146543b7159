#pragma once
// The console family's dynamics areas of the sub-mixes, matrix outputs and masters: the shared
// compressor areas on the family's own layout rows and background, with the family's style
// pictures, and the touch buttons and the overview button addressed at the clamped GUI bay (the
// touch buttons with the shown bus as partner).

#include "BusVisualDynamics.h"
#include "VX4BusAreaFrame.h"

namespace VX4Dynamics
{
constexpr int kBackground = 6921;
// Header pictures of the compressor styles 0-4 (Corrective, Adaptive, Creative, Vintage,
// Shimmer); any other style shows Adaptive's.
constexpr int kStyleHeaders[5] = {1142, 1141, 1143, 1145, 1144};
constexpr int kOtherStyleHeader = 1141;
constexpr int kHeaderFor(int style) { return style >= 0 && style <= 4 ? kStyleHeaders[style] : kOtherStyleHeader; }

}  // namespace VX4Dynamics

template <class Base>
class CVX4BusDynamicsArea : public Base
{
public:
    CVX4BusDynamicsArea(int layoutParent, const char* objectName, std::vector<long> touchButtons)
    {
        this->m_Numbers.layoutParent = layoutParent;
        this->m_Numbers.background = VX4Dynamics::kBackground;
        this->m_pStyleLabels = VX4Dynamics::kStyleHeaders;
        this->m_nOtherStyleLabel = VX4Dynamics::kOtherStyleHeader;
        this->m_aTouchButtons = std::move(touchButtons);
        this->m_bBayOfInputGUI = true;
        this->SetBackGroundBitmapID(VX4Dynamics::kBackground);
        this->SetObjectName(objectName);
    }
};

class CVX4SubMixVisualDynamicsDetailArea : public CVX4BusDynamicsArea<CSubMixVisualDynamicsDetailArea>
{
public:
    static constexpr int kLayoutParent = 322;
    CVX4SubMixVisualDynamicsDetailArea();
};

class CVX4MatrixVisualDynamicsDetailArea : public CVX4BusDynamicsArea<CMatrixVisualDynamicsDetailArea>
{
public:
    static constexpr int kLayoutParent = 340;
    CVX4MatrixVisualDynamicsDetailArea();
};

class CVX4MastersVisualDynamicsDetailArea : public CVX4BusDynamicsArea<CMastersVisualDynamicsDetailArea>
{
public:
    static constexpr int kLayoutParent = 346;
    CVX4MastersVisualDynamicsDetailArea();
};
