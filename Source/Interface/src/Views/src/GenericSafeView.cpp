#include "GenericSafeView.h"

#include "BMAContainer.h"
#include "DC.h"
#include "PPCArray.h"

constexpr int CGenericSafeView::kResetPathTypes[8];

CGenericSafeView::CGenericSafeView()
{
    m_oScopeKeyDlg.m_bShowSafeKey = true;
    SetObjectName("CGenericSafeView");
}

void CGenericSafeView::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    m_oScopeKeyDlg.CreateOnPage(*this, -1);
}

bool CGenericSafeView::OnPaint(CDC* dc)
{
    DrawBackGround(dc, 1400);
    DrawPageString(dc, 1067);
    return CWnd::OnPaint(dc);
}

bool CGenericSafeView::OnNotifyParent(CWnd* sender, unsigned code, long x, long, long, long)
{
    if (code != enNotifyRelease || sender == nullptr)
        return true;
    if (sender->GetResourceID() == ScopeViews::kKeyButtonID)
        ToggleScopeDialog(static_cast<int>(x));
    else if (sender->GetResourceID() == kResetButtonID)
        ResetHardwareSafes(static_cast<int>(x));
    return true;
}

void CGenericSafeView::GetPathsForPathType(int pathType, CArray<unsigned long, unsigned long>& words)
{
    if (pathType < 0 || pathType >= canNumPathTypes)
        return;
    const int paths = canMaxPaths[pathType];
    for (int path = 0; path < paths; ++path)
        words.Add((static_cast<unsigned long>(pathType) & 0xFFFFul) | (static_cast<unsigned long>(path) << 16));
}

void CGenericSafeView::ResetHardwareSafes(int)
{
    CArray<unsigned long, unsigned long> words;
    for (int pathType : kResetPathTypes)
        GetPathsForPathType(pathType, words);
    CPPCArray collection;
    for (unsigned long word : words)
    {
        CPPCArray channel;
        const tagenVirtualPathType pathType = static_cast<tagenVirtualPathType>(static_cast<int16_t>(word & 0xFFFF));
        m_GlobalPPCHelper.GetArray(static_cast<CPPCArrayHelper::tagPresetType>(kPresetHardwareSafes), pathType, channel);
        channel.RefreshAll(static_cast<int>(word >> 16));
        collection += channel;
    }
    for (int i = 0; i < collection.GetSize(); ++i)
        collection[i].SetInt(0);
    collection.ApplyAll(-1);
}
