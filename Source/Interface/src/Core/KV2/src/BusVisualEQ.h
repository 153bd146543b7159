#pragma once
// The EQ areas of the buses, shared by the console families: the identity and graph base of the
// sub-mix's, matrix output's and master's EQ areas, the graphic EQ unit dialog, the flattening of
// the six bands and the binding of the four band slots to the bands they show.

#include "ChannelStripTypes.h"
#include "GEQUnitDialog.h"
#include "GenericDetailArea.h"
#include "GraphClassInterface.h"

class CBusEQDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    // The output EQ's first band parameters of the path type.
    struct SNumbers
    {
        int gain, frequency, width;
        int shape[3];  // the mode switches of bands 1, 2 and 6
    };
    static constexpr long kFlatButton = 6113;
    static constexpr long kGainPot = 5578, kFrequencyPot = 5582, kWidthPot = 5586, kShapeButton = 5590;

    explicit CBusEQDetailArea(const SNumbers& numbers);
    ~CBusEQDetailArea() override = default;

    // Every band gain to 0 dB (position 0.5); frequencies, widths and shapes stay.
    void OnClickedFlattenEQ(int);

    CGEQUnitDialog m_GEQUnitDialog;

protected:
    void BindSlotToBand(int slot, int band);
    const SNumbers& m_Numbers;
};

class CMastersVisualEQDetailArea : public CBusEQDetailArea
{
public:
    CMastersVisualEQDetailArea();
    void SetSlotParamToBand(int slot, int band, int shape, bool selected) override;
};

class CMatrixVisualEQDetailArea : public CBusEQDetailArea
{
public:
    CMatrixVisualEQDetailArea();
    void SetSlotParamToBand(int slot, int band, int shape, bool selected) override;
};

// The sub-mix area keeps the detail area's own slot binding, which is the sub-mix's.
class CSubMixVisualEQDetailArea : public CBusEQDetailArea
{
public:
    CSubMixVisualEQDetailArea();
};
