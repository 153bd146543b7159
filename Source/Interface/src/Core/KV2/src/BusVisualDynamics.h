#pragma once
// The dynamics areas of the buses, shared by the console families: the compressor of a sub-mix,
// matrix output or master with its style label, its transfer graph and its side-chain filter
// graph. The knobs follow the compressor style's pointer; a change of the side-chain menu switch
// opens the patching page once.

#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"
#include "GraphClassInterface.h"

#include <vector>

class CBusDynamicsDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    struct SNumbers
    {
        int layoutParent;
        int background;
        bool blitBackground;  // the sub-mix blits its background, the others draw it
        int sideChainMenu;    // switch enCompLimSideChainMenu
    };
    static constexpr int kCompStyle = 4;         // integer enCompStyle
    static constexpr int kSideChainSource = 3;   // integer enCompLimSideChainSource
    static constexpr long kSideChainSourceBox = 40;

    explicit CBusDynamicsDetailArea(const SNumbers& numbers);
    ~CBusDynamicsDetailArea() override = default;

    void SetVisible(bool show) override { CWnd::SetVisible(show); }
    void OnPostCreate() override { AddWndDynamicResources(m_Numbers.layoutParent); }
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    // A release of a side-chain repatch button shows the patching page.
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();

    // The label picture and the knobs' pointer strip of a compressor style.
    static int StyleLabel(int style);
    static int StylePointers(int style);

    int m_nLastSideChainMenu = 0;
    int LayoutParent() const { return m_Numbers.layoutParent; }

protected:
    int SideChainMenu(int channel) const;
    // The console families build their own layout parent over their own background, label their
    // styles with their own pictures and re-address their own touch buttons to the bay.
    SNumbers m_Numbers;
    const int* m_pStyleLabels = nullptr;  // five pictures, style 0-4; the shared ones without
    int m_nOtherStyleLabel = 1146;
    std::vector<long> m_aTouchButtons = {4364, 4365, 4366, 4367, 4368, 4369, 4370, 4386};
    bool m_bBayOfInputGUI = false;  // the bay of any GUI path type (clamped), not only the output bay's
};

class CSubMixVisualDynamicsDetailArea : public CBusDynamicsDetailArea
{
public:
    CSubMixVisualDynamicsDetailArea();
};
class CMatrixVisualDynamicsDetailArea : public CBusDynamicsDetailArea
{
public:
    CMatrixVisualDynamicsDetailArea();
};
class CMastersVisualDynamicsDetailArea : public CBusDynamicsDetailArea
{
public:
    CMastersVisualDynamicsDetailArea();
};
