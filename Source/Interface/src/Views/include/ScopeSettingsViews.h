#pragma once
// The two page bases of the scope pages: the store-scope base works on the store safes of the
// sends, the recall-scope base on the recall safes. Both hold the page's key dialog and the four
// per-section send grids (input channels, aux returns, sub-mixes, masters), refresh the per-path
// sends buttons from the send safes and show or hide the key. The pages built on them supply their
// layout, set-up, painting and notification dispatch. The safe page is built on the store base.

#include "ScopeGranularityGrid.h"
#include "ScopeKeyDialog.h"
#include "View.h"

// The send grids of the store-scope pages and of the recall-scope pages.
typedef CScopeGranularityGrid<1, 7063, 7064, 377, 521, 72, 24> CStoreInputsScopeGrid;
typedef CScopeGranularityGrid<2, 7063, 7064, 342, 486, 72, 24> CStoreAuxReturnsScopeGrid;
typedef CScopeGranularityGrid<3, 7063, 7064, 159, 159, 24, 0> CStoreSubMixesScopeGrid;
typedef CScopeGranularityGrid<4, 7063, 7064, 155, 155, 24, 0> CStoreMastersScopeGrid;
typedef CScopeGranularityGrid<1, 7063, 7064, 449, 545, 72, 24> CRecallInputsScopeGrid;
typedef CScopeGranularityGrid<2, 7063, 7064, 414, 510, 72, 24> CRecallAuxReturnsScopeGrid;
typedef CScopeGranularityGrid<3, 7063, 7064, 183, 183, 24, 0> CRecallSubMixesScopeGrid;
typedef CScopeGranularityGrid<4, 7063, 7064, 179, 179, 24, 0> CRecallMastersScopeGrid;

namespace ScopeViews
{
// Resource ids of the per-path sends buttons of path 0 of each section, and the key button.
constexpr int kInputSendsButtonID = 100200;
constexpr int kAuxReturnSendsButtonID = 100600;
constexpr int kSubMixSendsButtonID = 101000;
constexpr int kMasterSendsButtonID = 101400;
constexpr int kKeyButtonID = 5572;
// The sends button's images: up; down with every send safe on; down with some on.
constexpr int kSendsUpImage = 7311;
constexpr int kSendsAllDownImage = 7308;
constexpr int kSendsSomeDownImage = 7309;

// Refreshes the sends buttons of one section on `page` from the send safes of each path: the
// button of path i (resource id firstButtonID + i) is down when any safe is on, and shows 7308 when
// every one is (or the section has none), 7309 when only some are. Missing buttons are skipped.
void UpdateButtonState(CWnd& page, int paths, int pathType, int firstParameter, int firstCount,
                       int secondParameter, int secondCount, int firstButtonID);
// Shows the key centred, modal and focused, or hides it when it is shown.
void ToggleKeyDialog(CScopeKeyDialog& key);
// A press and a release of a switch: the value 1, then 0, queued on the live store.
void PulseSwitch(int pathType, int path, int parameter);
}  // namespace ScopeViews

class CScopeSettingsStoreView : public CView
{
public:
    CScopeSettingsStoreView();
    ~CScopeSettingsStoreView() override;

    void OnInit() override {}
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnLButtonUp(CPoint const& point) override { return CWnd::OnLButtonUp(point); }
    // Refreshes the sends buttons from the store safes of every section's full capacity, then
    // updates the children.
    bool OnUpdateControlWithGlobalData() override;

    int UpdateButtonState(int paths, int pathType, int firstParameter, int firstCount, int secondParameter,
                          int secondCount, int firstButtonID);
    void ToggleScopeDialog(int) { ScopeViews::ToggleKeyDialog(m_oScopeKeyDlg); }

    CScopeKeyDialog m_oScopeKeyDlg;
    CStoreInputsScopeGrid m_oInputsScopeGrid;
    CStoreAuxReturnsScopeGrid m_oAuxReturnsScopeGrid;
    CStoreSubMixesScopeGrid m_oSubMixesScopeGrid;
    CStoreMastersScopeGrid m_oMastersScopeGrid;
};

class CScopeSettingsRecallView : public CView
{
public:
    CScopeSettingsRecallView();
    ~CScopeSettingsRecallView() override;

    void OnInit() override {}

    int UpdateButtonState(int paths, int pathType, int firstParameter, int firstCount, int secondParameter,
                          int secondCount, int firstButtonID);
    void ToggleScopeDialog(int) { ScopeViews::ToggleKeyDialog(m_oScopeKeyDlg); }

    CScopeKeyDialog m_oScopeKeyDlg;
    CRecallInputsScopeGrid m_oInputsScopeGrid;
    CRecallAuxReturnsScopeGrid m_oAuxReturnsScopeGrid;
    CRecallSubMixesScopeGrid m_oSubMixesScopeGrid;
    CRecallMastersScopeGrid m_oMastersScopeGrid;
};
