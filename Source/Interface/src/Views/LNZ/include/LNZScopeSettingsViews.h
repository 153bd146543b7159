#pragma once
// The console model's store-scope and recall-scope pages: per channel a sends button that opens
// the channel's send grid and shows whether none, some or all of its send safes are on, on two
// pages in one window (channels; effects and groups), with the channel and group colour swatches,
// blanking plates over absent channels, and the key. The two pages are one class template over
// their constants; the grids' choices pulse the send safes (1, then 0) of the channel whose grid
// was opened last.

#include "ScopeSettingsViews.h"

namespace LNZScope
{
struct StoreTraits
{
    static constexpr int kViewID = 98;
    static constexpr const char* kObjectName = "CLNZScopeSettingsStoreView";
    static constexpr int kLayoutParent = 362;
    static constexpr int kTitleStringID = 1034;
    static constexpr int kFirstSafeButtonID = 56000;
    static constexpr int kSecondPageFirstID = 60000;
    static constexpr int kSecondPageLastID = 60113;
    static constexpr int kFirstPageButtonID = 60400;
    static constexpr int kSecondPageButtonID = 60410;
    static constexpr int kPresetType = 26;
    static constexpr int kInputFirst = 377, kInputSecond = 521;
    static constexpr int kAuxReturnFirst = 342, kAuxReturnSecond = 486;
    static constexpr int kSubMixFirst = 159;
    static constexpr int kMasterFirst = 155;
    static constexpr const char* kGridText = " CLNZScopeSettingsStoreView grid option selected %d \n";
    static constexpr const char* kMastersGridText =
        " CLNZScopeSettingsStoreView grid option selected %d m_nPathSource = %d \n";
};

struct RecallTraits
{
    static constexpr int kViewID = 97;
    static constexpr const char* kObjectName = "CLNZScopeSettingsRecallView";
    static constexpr int kLayoutParent = 363;
    static constexpr int kTitleStringID = 1033;
    static constexpr int kFirstSafeButtonID = 58000;
    static constexpr int kSecondPageFirstID = 60200;
    static constexpr int kSecondPageLastID = 60313;
    static constexpr int kFirstPageButtonID = 60420;
    static constexpr int kSecondPageButtonID = 60430;
    static constexpr int kPresetType = 27;
    static constexpr int kInputFirst = 449, kInputSecond = 545;
    static constexpr int kAuxReturnFirst = 414, kAuxReturnSecond = 510;
    static constexpr int kSubMixFirst = 183;
    static constexpr int kMasterFirst = 179;
    static constexpr const char* kGridText = " CLNZScopeSettingsRecallView grid option selected %d \n";
    static constexpr const char* kMastersGridText =
        " CLNZScopeSettingsRecallView grid option selected %d m_nPathSource = %d \n";
};

// Images of the pages.
constexpr int kFirstPageBackground = 7301;
constexpr int kSecondPageBackground = 7302;
constexpr int kBlankInputsPlate = 6819;
constexpr int kBlankMatrixPlate = 6820;
constexpr int kPresetSaveButtonID = 15841;
constexpr int kPresetLoadButtonID = 15842;

// Appends the page's layout rows (the sends buttons of the channels present, the page buttons and
// the key button) under the page's parent id.
void AppendScopePageLayout(int parentID, int firstPageButtonID, int secondPageButtonID);
}  // namespace LNZScope

template <class TBase, class TTraits>
class CLNZScopeSettingsPage : public TBase
{
public:
    CLNZScopeSettingsPage();
    ~CLNZScopeSettingsPage() override = default;

    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long x, long y, long, long) override;
    bool OnUpdateControlWithGlobalData() override;

    void ShowFirstPage(bool show);
    void ShowSecondPage(bool show);
    void OnClickedChangePage(CPoint const&, int secondPage);
    void OnClickedPresetRaiseSave(int);
    void OnClickedPresetRaiseLoad(int);
    void OnMenuClickedPerSendsUp(CPoint const& point, int channel);
    void OnMenuClickedPerSendsUpAR(CPoint const& point, int channel);
    void OnMenuClickedPerSendsUpSM(CPoint const& point, int channel);
    void OnMenuClickedPerSendsUpMS(CPoint const& point, int channel);
    void OnSelectedGridOptionInputs(int option);
    void OnSelectedGridOptionAuxReturns(int option);
    void OnSelectedGridOptionAuxSends(int option);
    void OnSelectedGridOptionMasters(int option);
    void ToggleAllInputSends(int);
    void ToggleAllAuxReturnSends(int);
    void ToggleAllSubMixSends(int);
    void ToggleAllMasterSends(int);

    int m_bSecondPage = 0;
    int m_nPathType = -1;
    int m_nPathSource = -1;

private:
    // The switch parameter of send n (1-based over both blocks) of a section; -1 when n names no
    // send of the section.
    int InputSendParameter(int n) const;
    int AuxReturnSendParameter(int n) const;
    int SubMixSendParameter(int n) const;
    int MasterSendParameter(int n) const;
    // Pulses send n of the section at the current channel, when the channel and the send exist.
    void PulseSend(int pathType, int parameter);
    // Sets every listed send safe of the current channel to the opposite of the first one's state.
    void ToggleAll(int pathType, int (CLNZScopeSettingsPage::*parameterOf)(int) const, int sends);
    bool CurrentChannelIn(int pathType) const;
    void RequestPreset(long dialog);
    void SetVisibleByResourceID(long id, bool show);
};

class CLNZScopeSettingsStoreView : public CLNZScopeSettingsPage<CScopeSettingsStoreView, LNZScope::StoreTraits>
{
public:
    static constexpr int kViewID = LNZScope::StoreTraits::kViewID;
    bool OnMouseMove(CPoint const& point) override { return CWnd::OnMouseMove(point); }
};

class CLNZScopeSettingsRecallView : public CLNZScopeSettingsPage<CScopeSettingsRecallView, LNZScope::RecallTraits>
{
public:
    static constexpr int kViewID = LNZScope::RecallTraits::kViewID;
};

// Registers both pages in the view factory (98 store, 97 recall); run by ControlFactoryCreator::Register.
void RegisterLNZScopePages();
