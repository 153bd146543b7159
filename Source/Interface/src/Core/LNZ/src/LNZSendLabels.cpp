#include "LNZSendLabels.h"

#include "DC.h"
#include "GlobalResourcePool.h"
#include "RotaryPot.h"

#include <cstdint>

void LNZSendDetailLabelDrawer::DrawNonMixLabel(CRotaryPot& pot, CWnd& anchor, CDC& dc, bool active,
                                               CGlobalResourcePool& pool)
{
    CRect box = anchor.GetWindowRect();
    box.InflateRect(1, 0);
    box.OffsetRect(box.Width(), 0);
    bool stereo = false;
    const CStdStr<char> name =
        pot.BusSendParameterToBusName(static_cast<tagenVirtualPathType>(pot.m_nPathType), pot.m_nParameter, stereo);
    if (active)
        dc.SetTextColour(255, 255, 255, 255);
    else
        dc.SetTextColour(127, 127, 127, 255);
    dc.SetFont(pool.GetTinyPointFont());
    dc.DrawTextInRectLeftDescender(box, name, true);
}

namespace
{
// Indexed by the surround mode; entry 0 (stereo) is never returned.
const int32_t kOverviewImages[4] = {0, 7142, 7143, 7141};
const int32_t kSendsImages[4] = {0, 7145, 7146, 7144};
}  // namespace

int LNZMatrixImageForSurround::OverviewImageIdForType(int surroundMode)
{
    return surroundMode >= 1 && surroundMode <= 3 ? kOverviewImages[surroundMode] : -1;
}

int LNZMatrixImageForSurround::SendsImageIdForType(int surroundMode)
{
    return surroundMode >= 1 && surroundMode <= 3 ? kSendsImages[surroundMode] : -1;
}
