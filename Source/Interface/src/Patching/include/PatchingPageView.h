// The patching page (view 116, menu option 104): sources on the left under eight source tabs,
// destinations on the right under nine destination tabs, a top bar of commands. Every routable point
// is a routing element of a device wrapper; a route is an integer routing parameter of the store
// whose value is the routing word of its source. The page writes routes in one place only,
// DoSafeRoute, which can record the change for undo or redo.
//
// The system setup dialog and the I/O box configuration dialog belong to another part of the
// editor: the page opens them through the hooks of PatchingSetupDialogs (AttachSetupDialogs), and
// does nothing but record the request while none is attached.
#pragma once

#include <sys/time.h>

#include <functional>
#include <unordered_map>

#include "ControlFactory.h"
#include "Meters.h"
#include "PatchingRecords.h"
#include "QueryDialogs.h"
#include "ResourceIDGenerator.h"
#include "RoutingToolDialogs.h"
#include "View.h"
#include "VisualWrapperCollection.h"

class CMenu;

constexpr int kPatchingPageViewID = 116;
constexpr int kPatchingPageMenuOption = 104;

// The two setup dialogs the page opens. Each is optional; the page creates the windows of those
// given before its OnPostCreate (at (20, 30), sized by images 6580 and 6737).
struct PatchingSetupDialogs {
    CDialog* pSystemSetup = nullptr;
    // CSystemSetupDlg::HideAutoConfigure.
    std::function<void()> fnHideAutoConfigure;
    CDialog* pIOConfigBox = nullptr;
    // CIOConfigBoxDialog::SetTargetDevice(kind), then SetAttemptedDeviceSelection(device id).
    std::function<void(int kind, int deviceID)> fnSetTarget;
};

// Binds a level meter to the meter parameter of a source routing word (the route tool-tip's meter).
struct CMeterHelper {
    int m_nPathType = -1;
    int m_nChannel = -1;
    int m_nParameter = -1;
    int m_nMeterParameter = -1;
    bool m_bTap = false;

    void SetMeterParams(bool bSource, uGeneralRoutingStruct word, CGenericMeter& meter);
};

namespace NB5 {
// The control id of slot `slot` for the slot-0 id `id`.
inline int OffsetResIdForPath(int id, int slot) { return id + 12 * slot; }
// Corrects a slot's clock source after its module type changed.
void FixClockSource(CBMAContainer& store, int moduleType, int slot);
}  // namespace NB5

class CPatchingPageView : public CView, public OpNewCreator<CPatchingPageView> {
public:
    // Clock of the page's tool-tip timing (the system clock unless a test gives its own).
    static std::function<timeval()> s_fnNow;

    CPatchingPageView();
    ~CPatchingPageView() override;

    // The setup dialogs' hooks; before OnPostCreate to have their windows made by the page.
    void AttachSetupDialogs(PatchingSetupDialogs const& dialogs) { m_SetupDialogs = dialogs; }

    // Window operations.
    bool OnNotify(unsigned type, long const* data, long* out) override;
    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    // The generated layout table: 198 records, the wrappers' records between records 168 and 169.
    void OnInitDynamicResourcesLNZ();

    // Iteration table.
    void InitialiseIterationData();
    void AdditerationEntry(int pathType, int parameter, int limit, bool bIteratePaths);
    bool GetIterationInfo(int pathType, int parameter, stRoutingIterateInfo& info) const;

    // Routing.
    void DoSafeRoute(int pathType, int path, int parameter, int word, bool bUndo, bool bRedo);
    int RouteItems();
    bool GetIsOutput(int pathType, int path, int parameter);

    // Tabs, categories and selection.
    void OnSelChangeTo(int tab);
    void OnSelChangeFrom(int tab);
    void HighLightTabCategory(bool toSide, int tab);
    void ClearTabHighlights(bool toSide);
    void CategoriseRoute(uGeneralRoutingStruct const& source);
    void CategoriseFromRoute(CRoutingWordArray& sources);
    void OnClickedGenericID(CPoint const& point, int id);
    bool IsInSourceList(uGeneralRoutingStruct word, bool alsoBuffer) const;
    bool RemoveFromSourceList(uGeneralRoutingStruct word, bool alsoBuffer);
    bool IsMultiSource() const { return m_arrSourceList.GetSize() + m_arrDragSourceList.GetSize() > 1; }
    bool IsAnySource(bool alsoBuffer) const
    {
        return !m_arrSourceList.IsEmpty() || (alsoBuffer && !m_arrDragSourceList.IsEmpty());
    }
    // The destination tab of a destination word, the source tab of a source word; -1 for none.
    int DestinationTabOf(uGeneralRoutingStruct destination) const;
    int SourceTabOf(uGeneralRoutingStruct source) const;

    // Editing commands.
    void OnMultiSelToggle(CPoint const&, int);
    void OnBufferToggle(CPoint const&, int);
    void OnIterationToggle(CPoint const&, int);
    void OnClearSelected(CPoint const&, int);
    void OnSelectedMenuOptionBuffer(int command);
    void OnClearSelectedRouting(CPoint const&, int);
    bool ClearRouteFromSource(uGeneralRoutingStruct const& destination);
    void OnUndo(CPoint const&, int);
    void OnRedo(CPoint const&, int);
    void OnClearUndo(CPoint const&, int) { m_arrUndoList.RemoveAll(); }
    void OnClearRedo(CPoint const&, int) { m_arrRedoList.RemoveAll(); }
    void OnUndoAll(CPoint const&, int);
    void OnRedoAll(CPoint const&, int);
    void OnUndoSelected(CPoint const&, int);
    void OnRedoSelected(CPoint const&, int) {}
    void OnSelectedMenuOption(int option);
    void OnToggleRoutingTools(CPoint const&, int);
    void OnToggleBufferTools(CPoint const&, int) {}
    void OnClearRouting(CPoint const&, int);
    void OnPositiveResponseFromQueryDialog(int);
    void OnDefaultRouting(CPoint const&, int);
    void OnSetupIOConfig(CPoint const&, int) {}
    void OnSetupRouting(CPoint const&, int);
    void OnOnesSel(CPoint const&, int) {}
    void OnTwoSel(CPoint const&, int) {}
    void OnEightsSel(CPoint const&, int) {}
    void OnSixteensSel(CPoint const&, int) {}
    void OnTwentyFoursSel(CPoint const&, int) {}
    void SummonFromChannelSide(int kind, int pathType, int channel);
    int OnSummonFromChannelSide(long const* data, long* out);

    // Tabs, devices and clipboard.
    void OnShowSideChains(CPoint const&, int);
    void OnShowKeysIns(CPoint const&, int);
    void OnShowAuxReturnsInsertSends(CPoint const&, int);
    void OnShowInputsInsertSends(CPoint const&, int);
    void OnShowAuxReturnsInsertReturns(CPoint const&, int);
    void OnShowInputsInsertReturns(CPoint const&, int);
    void OnShowAuxReturnTapeReturns(CPoint const&, int);
    void OnShowInputTapeReturns(CPoint const&, int);
    void OnShowEffectsPage1From(CPoint const&, int);
    void OnShowEffectsPage2From(CPoint const&, int);
    void OnShowEffectsPage1To(CPoint const&, int);
    void OnShowEffectsPage2To(CPoint const&, int);
    void OnShowStagePage1From(CPoint const&, int);
    void OnShowStagePage2From(CPoint const&, int);
    void OnShowStagePage1To(CPoint const&, int);
    void OnShowStagePage2To(CPoint const&, int);
    void OnSelChangeDeviceType1(int slot) { SelChangeDeviceType(slot); }
    void OnSelChangeSampleRate1(int slot) { SelChangeSlotList(slot, 105106, 3); }
    void OnSelChangeClockSource1(int slot) { SelChangeSlotList(slot, 105107, 4); }
    void OnSelChangeDeviceType2(int slot) { SelChangeDeviceType(slot); }
    void OnSelChangeSampleRate2(int slot) { SelChangeSlotList(slot, 105106, 3); }
    void OnSelChangeClockSource2(int slot) { SelChangeSlotList(slot, 105107, 4); }
    void VerifyNumberOfCardInputsAndOutputs(int slot);
    // Channels of a card type at a sample rate (1 = 96k).
    static int CardChannelCount(int cardType, int sampleRate);
    void OnClickedPresetRaiseSave(int);
    void OnClickedPresetRaiseLoad(int);
    void OnSelectedCopyPasteMenuOption(int command);
    void OnSelectedCopyPasteMenuOption2(int command);

    // Drawing.
    bool GetRedundantDeviceText(int port, CStdStr<char>& text);
    int GetCurrentToTabId() const { return PatchingTabs::ToTabParentID(m_nCurrentToTab); }
    int GetCurrentFromTabID() const { return PatchingTabs::FromTabParentID(m_nCurrentFromTab); }
    // Port box n of a side (0 source, 1 destination) and the number of boxes a tab shows.
    static CRect PortBox(bool toSide, int box);
    static int PortBoxCount(int tab, int stagePage1);
    // Port number and label of box n on a tab.
    static int PortOfBox(int tab, int stagePage1, int box, CStdStr<char>& label);
    void DrawMultiToolTipInfo(CDC* dc, CPoint point, CStdStr<char> const& title, CStdStr<char> const& name,
                              unsigned long const& colour, bool listedAreSources, CRoutingWordArray list);
    void DrawMultiItemListMagazine(CDC* dc, CPoint point, CStdStr<char> const& title, CStdStr<char> const& heading,
                                   unsigned long const& colour, bool listedAreSources, CRoutingWordArray list);
    // Boxes of the two drawings for a point and a list length.
    static CRect ToolTipBox(CPoint point, int count);
    static CRect MagazineBox(CPoint point, int count);

    // Members, in the page's order.
    int m_nShowKeysIns = 1;
    int m_nShowInputsInsertSends = 1;
    int m_nShowInputsInsertReturns = 1;
    int m_nShowInputTapeReturns = 1;
    int m_nEffectsPageFrom = 0;
    int m_nEffectsPageTo = 0;
    int m_nStagePageFrom = 1;
    int m_nStagePageTo = 1;
    int m_nToolTipState = 0;
    int m_nEngineInputUsage = 0;
    int m_nEngineOutputUsage = 0;
    timeval m_tvLastToolTip;
    timeval m_tvHoverStart;
    bool m_bHovering = false;
    CQueryMessageBoxDialog m_oQueryDlg;
    CRoutingWordArray m_arrSourceList;
    CRoutingWordArray m_arrDragSourceList;
    CDestinationArray m_arrUndoList;
    CDestinationArray m_arrRedoList;
    int m_nDestPathType = 0;
    int m_nDestPath = 0;
    int m_nDestParam = 0;
    CVisualWrapperCollection m_oWrapperCollection;
    CResourceIDGenerator m_IDGenerator;
    CRoutingBufferToolsDlg m_oBufferToolsDlg;
    CRoutingHistoryToolsDlg m_oHistoryToolsDlg;
    CProfileToolsDlg m_oProfileToolsDlg;
    PatchingSetupDialogs m_SetupDialogs;
    CGenericMeter m_oRouteMeter;
    CPoint m_ptDragStart{0, 0};
    CPoint m_ptMouse{0, 0};
    bool m_bDragging = false;
    int m_nCurrentFromTab = 0;
    int m_nCurrentToTab = 0;
    int m_bBufferMode = 1;
    int m_bIterationMode = 0;
    int m_bMultiSelect = 0;
    CMenu* m_pmenuCopyCutPaste = nullptr;
    CMenu* m_pmenuCopyCutPaste2 = nullptr;
    std::unordered_map<int, stRoutingIterateInfo> m_mIterationInfo;

    // What the page last asked of the setup dialogs (kept also without dialogs attached).
    int m_nLastTargetDevice = -1;
    int m_nLastTargetDeviceID = -1;

private:
    void SelChangeDeviceType(int slot);
    void SelChangeSlotList(int slot, int slot0ListID, int parameter);
    void SendPresetRequest(int dialog, int presetType);
    void ToggleDialog(CDialog& dialog);
    void ShowGroupTab(bool toSide, int tab);
    void PaintPortBoxes(CDC* dc, bool toSide, int tab, int stagePage1);
    void ToolTipForElement(CDC* dc, CRoutingElementBase* element);
};

// Registers view 116 with the view factory.
void RegisterPatchingPageView();
