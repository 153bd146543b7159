#include "LNZSafeView.h"

#include "GlobalResourcePool.h"
#include "LNZSafeViewLayout.h"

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

int AppendLNZSafeLayout()
{
    Layout::CLayoutTableBuilder table(*GetGlobalResourceList());
    const int before = table.RecordCount();
    BuildLNZSafeLayout(table);
    return table.RecordCount() - before;
}
