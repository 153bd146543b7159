#include "VX4BusConfigAreas.h"

#include "GlobalResourcePool.h"

namespace
{
const CVX4BusConfigArea<CSubMixVisualConfigDetailArea>::SFamily kSubMix{
    CVX4SubMixVisualConfigDetailArea::kLayoutParent, "CVX4SubMixVisualConfigDetailArea", true, false};
}

CVX4SubMixVisualConfigDetailArea::CVX4SubMixVisualConfigDetailArea() : CVX4BusConfigArea(kSubMix) {}

void CVX4SubMixVisualConfigDetailArea::OnInit()
{
    for (CTextBox* box : {&m_DelayTextBox, &m_DistanceTextBox})
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            box->SetFont(pool->GetDorvTextBoxFont());
        box->SetTextCentred(true);
        box->SetTransparent(false);
    }
}
