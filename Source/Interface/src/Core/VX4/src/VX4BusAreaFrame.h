#pragma once
// What the console family's sub-mix, matrix and masters areas share: their identity over the shared
// bus area they stand on, the layout parent ids they build instead of the shared area's own, and
// the re-addressing of the controls that belong to the console bay's GUI state rather than to the
// shown bus (run after every channel change, since CWnd::SetChannelNumber hands the bus number to
// every visible child).

#include "BitmapButton.h"
#include "ChannelStripTypes.h"
#include "DC.h"
#include "GenericDetailArea.h"
#include "GlobalData.h"

#include <initializer_list>
#include <vector>

namespace VX4Frame
{
// One control re-addressed to the bay; a touch button also takes the shown bus as its rotary
// partner (kept only where its layout row gives it a partner).
struct SBayControl
{
    long id;
    bool touch;
};
constexpr SBayControl Plain(long id) { return {id, false}; }
constexpr SBayControl Touch(long id) { return {id, true}; }

constexpr long kOverviewButton = 100012;

// The bay the areas address: the GUI bay, any bay other than 1 counting as bay 0.
inline int Bay() { return GUIAddressingBay(); }

inline void ForceAddresses(CGenericDetailArea& area, const std::vector<SBayControl>& controls)
{
    const int bay = Bay();
    for (const SBayControl& c : controls)
    {
        if (c.touch)
            area.SetControlToBucketPartner<CBitmapButton>(static_cast<int>(c.id), bay, area.GetChannelNumber());
        else if (CWnd* control = area.GetDynamicResource(c.id))
            control->SetChannelNumber(bay);
    }
}

// The 18 VCA/CA group lamps: group g 0-9 on 26 + g, 10-17 on 8 + g, from the membership
// parameter first + channel of path g of the VCA groups.
inline void RefreshGroupLamps(CGenericDetailArea& area, int first)
{
    for (int g = 0; g < 18; ++g)
        area.UpdateButtonState(g < 10 ? 26 + g : 8 + g, g, first);
}
}  // namespace VX4Frame

// A console-family area over its shared base: identity, own layout parents, bay re-addressing,
// and a paint of its background under the children.
template <class Base>
class CVX4BusArea : public Base
{
public:
    CVX4BusArea(tagenVirtualPathType pathType, int sectionType, int surroundMode, int background,
                const char* objectName, std::vector<int> layoutParents,
                std::vector<VX4Frame::SBayControl> bayControls)
        : m_nBackground(background), m_aLayoutParents(std::move(layoutParents)),
          m_aBayControls(std::move(bayControls))
    {
        this->SetPathTypeType(pathType);
        this->SetSectionType(sectionType);
        this->SetBackGroundBitmapID(background);
        this->SetObjectName(objectName);
        if (surroundMode >= 0)
            this->SetSurroundMode(static_cast<enSurroundModes>(surroundMode));
    }

    // Builds only the area's own layout rows, never the shared area's.
    void OnPostCreate() override
    {
        for (int parent : m_aLayoutParents)
            this->AddWndDynamicResources(parent);
    }
    void SetChannelNumber(int channel) override
    {
        CWnd::SetChannelNumber(channel);
        ForceControlAddresses();
    }
    void ForceControlAddresses() { VX4Frame::ForceAddresses(*this, m_aBayControls); }
    bool OnPaint(CDC* dc) override
    {
        if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
            return true;
        this->DrawBackGround(dc, m_nBackground);
        return CGenericDetailArea::OnPaint(dc);
    }

    const std::vector<int>& LayoutParents() const { return m_aLayoutParents; }

protected:
    int m_nBackground;
    std::vector<int> m_aLayoutParents;
    std::vector<VX4Frame::SBayControl> m_aBayControls;
};
