#pragma once
// The four-band EQ areas of the console family: the input channel's and the aux return's. Each
// shows the band pictures (lit for the selected band, bass and treble by their shape), bright
// pointers on the selected band's knobs, the bass and treble width knobs only for shape 0, the
// selected band's touch buttons at the clamped GUI bay with the path as partner, and the EQ
// response; a click on a band picture selects the band and every click pulses the EQ section's
// pseudo touch.

#include "ChannelVisualEQFader.h"
#include "GenericDetailArea.h"
#include "GraphClassInterface.h"
#include "VX4BusAreaFrame.h"

struct SVX4FourBandEQ
{
    tagenVirtualPathType pathType;
    int sectionType;
    const char* objectName;
    int layoutParent;
    int colourParameter;   // integer enChannelColour
    int bassShape, trebleShape;          // integers enPEQBassShape, enPEQTrebleShape
    int gains[4];          // treble, low-mid, high-mid, bass: the order FLAT writes them
};

// The graph-drawing area the aux return's EQ stands on.
class CVX4GraphDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
};

template <class Base>
class CVX4FourBandEQArea : public Base
{
public:
    static constexpr int kBackground = 6923;
    static constexpr long kFlattenButton = 6113;
    static constexpr int kPEQContext = 7;          // integer of the bay state: 0 bass .. 3 treble
    static constexpr int kEQSectionPseudoTouch = 70;
    static constexpr int kBandRowTop[4] = {149, 289, 429, 569};  // treble, high-mid, low-mid, bass

    explicit CVX4FourBandEQArea(const SVX4FourBandEQ& numbers);

    void OnPostCreate() override;
    // Its own graph canvas, the flatten button unbound (it only reports clicks) and the analyser's
    // rectangle.
    void OnInit() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    // A release of FLAT flattens; nothing else is handled.
    bool OnNotifyParent(CWnd* child, unsigned code, long, long, long, long) override;
    void OnClickedFlattenEQ(int);

    int SelectedBand() const { return m_nBand; }

private:
    const SVX4FourBandEQ& m_Numbers;
    int m_nBand = 0;
};

class CVX4ChannelVisualEQDetailArea : public CVX4FourBandEQArea<CChannelVisualEQDetailArea>
{
public:
    CVX4ChannelVisualEQDetailArea();
};
