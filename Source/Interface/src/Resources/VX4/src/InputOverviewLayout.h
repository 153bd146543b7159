#pragma once
// The input overview page's generated layout (parent 300): eight background pieces, one narrow
// strip of meters, mute and solo indicators, fader-open indicator, colour chip and number label
// for each of the first 80 inputs, 8 aux returns, 16 sub-mixes and matrix outputs and the 3
// masters, the meter peak reset button, six monitor meter cells and the scene list grid. The page
// appends it from its OnInitDynamicResources and creates the controls with
// CWnd::AddWndDynamicResources(300).

#include "LayoutTableBuilder.h"

namespace InputOverviewLayout
{
constexpr int kParentID = 300;
constexpr int kRecords = 1207;
constexpr int kResetPeaksButton = 105099;
constexpr int kSceneGrid = 5317;

enum EStripKind
{
    kInputStrip,
    kAuxReturnStrip,
    kSubMixStrip,
    kMatrixStrip,
    kMasterStrip,
};
struct SOrigin
{
    int x;
    int y;
};
// The top-left of strip i's background on the page.
SOrigin StripOrigin(EStripKind kind, int i);
}  // namespace InputOverviewLayout

// Appends the 1,207 records to `table`.
void BuildInputOverviewLayout(Layout::CLayoutTableBuilder& table);
