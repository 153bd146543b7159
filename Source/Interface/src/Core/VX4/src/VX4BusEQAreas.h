#pragma once
// The console family's EQ areas of the sub-mixes, matrix outputs and masters. Each shows one of
// two faces, chosen every frame from the bus's GEQ assignment: the six-band output EQ (response
// graph, four rows of band knobs, the selected band's touch buttons bound to its parameters) or,
// with a graphic EQ of the pool assigned, that GEQ's miniature with its remove button and the hot
// spot that opens the GEQ unit dialog.

#include "BusVisualEQ.h"
#include "VX4BusAreaFrame.h"

#include <array>

struct SVX4EQFamily
{
    int layoutParent;
    const char* objectName;  // nullptr keeps the shared area's
    bool createGEQDialog;
    std::array<int, 3> shapeIntegers;  // enPEQShapeBand1, 2, 6
    int firstGain, firstFrequency, firstWidth;
    bool widthPartner;            // the width touch button carries the band's width
    bool bindTouchInUpdate;       // the sub-mix binds in its update and only shows the row in paint
    bool touchPartnersOnChange;   // the touch buttons' partners follow the shown bus on a change
};

class CVX4BusEQAreaBase
{
public:
    static constexpr int kBackground = 6931;
    static constexpr int kGEQFaceBackground = 1348;
    static constexpr int kGEQDialogBackground = 981;
    static constexpr int kGEQLayoutParent = 199;
    static constexpr int kGEQDialogLayoutParent = 72;
    static constexpr int kGEQSendDestination = 10;  // integer enGEQSendDestinationPath
    static constexpr int kGEQPoolSize = 36;
    static constexpr long kAssignGEQButton = 5595, kGEQHotSpot = 5596, kBandUp = 5597, kBandDown = 5598;
    static constexpr long kFirstTouch = 4372, kLastTouch = 4383;
    static constexpr long kFirstMiniature = 3000, kLastMiniature = 3048;
    static constexpr int kPEQContext = 7;  // integer of the bay state: the selected band 1-6
    // The first touch button (frequency, gain, width) of a band's row; -1 outside 1-6.
    static long TouchRowOf(int band);
};

template <class Base>
class CVX4BusEQArea : public Base, public CVX4BusEQAreaBase
{
public:
    explicit CVX4BusEQArea(const SVX4EQFamily& family) : m_Family(family)
    {
        this->SetBackGroundBitmapID(kBackground);
        if (family.objectName)
            this->SetObjectName(family.objectName);
    }

    void OnPostCreate() override;
    // The analyser's rectangle, the area's own graph canvas, and the flatten button unbound so that
    // flattening never also switches the EQ in or out.
    void OnInit() override;
    void SetChannelNumber(int channel) override
    {
        CWnd::SetChannelNumber(channel);
        ForceControlAddresses();
    }
    void ForceControlAddresses();
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    // Releases only: flatten, GEQ hot spot, GEQ assign/remove.
    bool OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long) override;

    void OnAssignGEQ(const CPoint&, int);
    void OnClickedGEQLarge(const CPoint&, int);
    // Binds the touch buttons of the band's row to its frequency, gain and width and shows them by
    // the band's shape; nothing for a band outside 1-6.
    void BindTouchButtons(int band, int shape1, int shape2, int shape6);
    int SelectedBand() const;

private:
    void ReadShapes(int& band, int& shape1, int& shape2, int& shape6) const;
    const SVX4EQFamily& m_Family;
};

class CVX4SubMixVisualEQDetailArea : public CVX4BusEQArea<CSubMixVisualEQDetailArea>
{
public:
    CVX4SubMixVisualEQDetailArea();
};

class CVX4MatrixVisualEQDetailArea : public CVX4BusEQArea<CMatrixVisualEQDetailArea>
{
public:
    CVX4MatrixVisualEQDetailArea();
};

class CVX4MastersVisualEQDetailArea : public CVX4BusEQArea<CMastersVisualEQDetailArea>
{
public:
    CVX4MastersVisualEQDetailArea();
};
