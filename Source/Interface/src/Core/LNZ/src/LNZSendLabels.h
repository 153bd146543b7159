#pragma once
// Two small helpers of the send areas: the grey name of a send's destination bus written beside
// the on/off button that stands in for the level pot when the destination sub-mix is not a mix
// bus, and the pictures that stand in for the sends to the surround master channels (matrix
// outputs 1-6) while the console runs in a surround mode.

class CDC;
class CGlobalResourcePool;
class CRotaryPot;
class CWnd;

namespace LNZSendDetailLabelDrawer
{
// Writes the name of the bus that the pot's send feeds in the box just right of the anchor (one
// pixel beyond its right edge, two pixels wider, the anchor's height): white when active, else
// grey, in the pool's tiny font.
void DrawNonMixLabel(CRotaryPot& pot, CWnd& anchor, CDC& dc, bool active, CGlobalResourcePool& pool);
}  // namespace LNZSendDetailLabelDrawer

namespace LNZMatrixImageForSurround
{
// The picture of the overview areas for a surround mode 1-3 (quad, LCRS, 5.1); -1 otherwise.
int OverviewImageIdForType(int surroundMode);
// The picture of the send areas for a surround mode 1-3; -1 otherwise.
int SendsImageIdForType(int surroundMode);
}  // namespace LNZMatrixImageForSurround
