#pragma once
// The console family's configuration areas of the sub-mixes, matrix outputs and masters: the
// shared delay areas on the family's own layout rows (with the spin control's record under the
// same parent), re-addressing the bay-bound buttons to the GUI bay and, for matrix outputs and
// masters, the pairing button to the even bus of a pair whenever the shown bus changes.

#include "BusVisualConfig.h"
#include "VX4BusAreaFrame.h"

template <class Base>
class CVX4BusConfigArea : public Base
{
public:
    static constexpr long kBayPartnerControl = 4371;

    struct SFamily
    {
        int layoutParent;
        const char* objectName;
        bool bayPartnerControl;  // 4371 also takes the bay
        bool aimPairing;         // the pairing button follows a channel change
    };

    explicit CVX4BusConfigArea(const SFamily& family) : m_Family(family)
    {
        this->SetLayoutParent(family.layoutParent);
        this->SetObjectName(family.objectName);
    }

    void SetChannelNumber(int channel) override
    {
        CWnd::SetChannelNumber(channel);
        ForceControlAddresses();
    }
    void ForceControlAddresses()
    {
        const int bay = VX4Frame::Bay();
        if (CWnd* overview = this->GetDynamicResource(VX4Frame::kOverviewButton))
            overview->SetChannelNumber(bay);
        if (m_Family.bayPartnerControl)
            if (CWnd* control = this->GetDynamicResource(kBayPartnerControl))
                control->SetChannelNumber(bay);
        if (m_Family.aimPairing)
            this->AimPairingButton();
    }

private:
    const SFamily& m_Family;
};

class CVX4SubMixVisualConfigDetailArea : public CVX4BusConfigArea<CSubMixVisualConfigDetailArea>
{
public:
    static constexpr int kLayoutParent = 321;
    CVX4SubMixVisualConfigDetailArea();
    // Formats the delay and distance boxes only.
    void OnInit() override;
};

class CVX4MatrixVisualConfigDetailArea : public CVX4BusConfigArea<CMatrixVisualConfigDetailArea>
{
public:
    static constexpr int kLayoutParent = 339;
    CVX4MatrixVisualConfigDetailArea();
};

class CVX4MastersVisualConfigDetailArea : public CVX4BusConfigArea<CMastersVisualConfigDetailArea>
{
public:
    static constexpr int kLayoutParent = 345;
    CVX4MastersVisualConfigDetailArea();
    // Name colours and routing displays, then the children; the pairing button follows channel
    // changes only.
    bool OnUpdateControlWithGlobalData() override;
};
