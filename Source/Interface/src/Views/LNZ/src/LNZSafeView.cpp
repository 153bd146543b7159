#include "LNZSafeView.h"

void CLNZSafeView::OnInitDynamicResources()
{
    AppendLNZSafeLayout();
}

bool CLNZSafeView::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackgroundImage);
    DrawPageString(dc, 1067);
    return CWnd::OnPaint(dc);
}
