#include "LNZScopeSettingsViews.h"

#include <algorithm>

#include "BMAContainer.h"
#include "BitmapButton.h"
#include "ControlFactory.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "LNZScopeSettingsChannelColour.h"

namespace
{
CGlobalData& Config() { return CGlobalDataSingleton::Instance(); }
// The matrix count as far as the sends of a channel reach: at most the 24 matrix sends.
int RuntimeMatrixSends() { return std::clamp(Config().GetSystemRuntimeMatrix(), 0, 24); }
}  // namespace

void RegisterLNZScopePages()
{
    ControlFactoryCreator::RegisterView(CLNZScopeSettingsStoreView::kViewID, &OpNewCreator<CLNZScopeSettingsStoreView>::Create);
    ControlFactoryCreator::RegisterView(CLNZScopeSettingsRecallView::kViewID, &OpNewCreator<CLNZScopeSettingsRecallView>::Create);
}

template <class TBase, class TTraits>
CLNZScopeSettingsPage<TBase, TTraits>::CLNZScopeSettingsPage()
{
    this->SetObjectName(TTraits::kObjectName);
    this->m_oScopeKeyDlg.m_bShowSafeKey = false;
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnInitDynamicResources()
{
    LNZScope::AppendScopePageLayout(TTraits::kLayoutParent, TTraits::kFirstPageButtonID, TTraits::kSecondPageButtonID);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnPostCreate()
{
    this->AddWndDynamicResources(TTraits::kLayoutParent);
    CWnd* grids[] = {&this->m_oInputsScopeGrid, &this->m_oAuxReturnsScopeGrid, &this->m_oSubMixesScopeGrid,
                     &this->m_oMastersScopeGrid};
    for (CWnd* grid : grids)
    {
        grid->CreateWindow(this, CRect(0, 0, 1024, 768), "notherview", 0);
        this->AddToMap(grid);
        grid->InitialiseFonts();
        grid->OnInitDynamicResources();
        grid->OnInit();
    }
    this->m_oScopeKeyDlg.CreateOnPage(*this, 0);
}

template <class TBase, class TTraits>
bool CLNZScopeSettingsPage<TBase, TTraits>::OnPaint(CDC* dc)
{
    this->DrawBackGround(dc, m_bSecondPage != 0 ? LNZScope::kSecondPageBackground : LNZScope::kFirstPageBackground);
    const int l = this->GetWindowRect().left;
    const int t = this->GetWindowRect().top;
    struct SPlate
    {
        bool draw;
        int image, x, y;
    };
    const int inputs = Config().GetSystemRuntimeInputs();
    const SPlate plates[] = {
        {inputs <= 48, LNZScope::kBlankInputsPlate, l + 275, t + 236},
        {inputs <= 63, LNZScope::kBlankInputsPlate, l + 408, t + 236},
        {inputs <= 71, LNZScope::kBlankInputsPlate, l + 9, t + 420},
        {inputs <= 79, LNZScope::kBlankInputsPlate, l + 142, t + 420},
        {Config().GetSystemRuntimeMatrix() <= 8, LNZScope::kBlankMatrixPlate, l + 676, t + 220},
    };
    for (const SPlate& plate : plates)
        if (plate.draw)
            if (DFBImage* image = WndImage(plate.image))
                dc->Blit(image, plate.x, plate.y);
    this->DrawPageString(dc, TTraits::kTitleStringID);
    if (!CWnd::OnPaint(dc))
        return false;
    const CRect rect = this->GetWindowRect();
    if (m_bSecondPage != 0)
        LNZScopeSettingsChannelColour::FillFXGroupColours(dc, rect);
    else
        LNZScopeSettingsChannelColour::FillChannelColours(dc, rect);
    return true;
}

template <class TBase, class TTraits>
bool CLNZScopeSettingsPage<TBase, TTraits>::OnUpdateControlWithGlobalData()
{
    const int matrices = RuntimeMatrixSends();
    this->UpdateButtonState(Config().GetSystemRuntimeInputs(), 1, TTraits::kInputFirst, 72, TTraits::kInputSecond,
                            matrices, ScopeViews::kInputSendsButtonID);
    this->UpdateButtonState(24, 2, TTraits::kAuxReturnFirst, 72, TTraits::kAuxReturnSecond, matrices,
                            ScopeViews::kAuxReturnSendsButtonID);
    this->UpdateButtonState(72, 3, TTraits::kSubMixFirst, matrices, TTraits::kSubMixFirst, 0,
                            ScopeViews::kSubMixSendsButtonID);
    this->UpdateButtonState(3, 4, TTraits::kMasterFirst, matrices, TTraits::kMasterFirst, 0,
                            ScopeViews::kMasterSendsButtonID);
    CButton* first = dynamic_cast<CButton*>(this->GetDynamicResource(TTraits::kFirstPageButtonID));
    CButton* second = dynamic_cast<CButton*>(this->GetDynamicResource(TTraits::kSecondPageButtonID));
    const bool secondPage = m_bSecondPage != 0;
    ShowFirstPage(!secondPage);
    ShowSecondPage(secondPage);
    if (first != nullptr && second != nullptr)
    {
        first->SetButtonState(secondPage ? CButton::enButtonUp : CButton::enButtonDown);
        second->SetButtonState(secondPage ? CButton::enButtonDown : CButton::enButtonUp);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::SetVisibleByResourceID(long id, bool show)
{
    if (CWnd* control = this->GetDynamicResource(id))
        control->SetVisible(show);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ShowFirstPage(bool show)
{
    const int b = TTraits::kFirstSafeButtonID;
    int u = 0;
    auto safes = [&](int count) {
        for (int i = 0; i < count; ++i)
            SetVisibleByResourceID(b + u + i, show);
        u += count;
    };
    for (int c = 0; c < 144; ++c)
    {
        if (c >= Config().GetSystemRuntimeInputs())
            continue;
        SetVisibleByResourceID(ScopeViews::kInputSendsButtonID + c, show);
        safes(8);
    }
    for (int r = 0; r < 24; ++r)
    {
        SetVisibleByResourceID(ScopeViews::kAuxReturnSendsButtonID + r, show);
        safes(7);
    }
    for (int s = 0; s < 96; ++s)
    {
        if (s >= Config().GetSystemRuntimeAuxSends())
            continue;
        SetVisibleByResourceID(ScopeViews::kSubMixSendsButtonID + s, show);
        safes(6);
    }
    for (int i = 0; i < 120; ++i)
        SetVisibleByResourceID(b + u + i, show);
    for (int m = 0; m < 3; ++m)
        SetVisibleByResourceID(ScopeViews::kMasterSendsButtonID + m, show);
    for (int i = 120; i < 138; ++i)
        SetVisibleByResourceID(b + u + i, show);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ShowSecondPage(bool show)
{
    for (long id = TTraits::kSecondPageFirstID; id <= TTraits::kSecondPageLastID; ++id)
        SetVisibleByResourceID(id, show);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnClickedChangePage(CPoint const&, int secondPage)
{
    m_bSecondPage = secondPage != 0 ? 1 : 0;
    ShowFirstPage(secondPage == 0);
    ShowSecondPage(secondPage != 0);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::RequestPreset(long dialog)
{
    CWnd* main = AfxGetMainWindow();
    if (main == nullptr)
        return;
    const long record[5] = {0, dialog, TTraits::kPresetType, 0, 0};
    main->OnNotify(4, record, nullptr);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnClickedPresetRaiseSave(int)
{
    RequestPreset(0);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnClickedPresetRaiseLoad(int)
{
    RequestPreset(1);
}

template <class TBase, class TTraits>
bool CLNZScopeSettingsPage<TBase, TTraits>::OnNotifyParent(CWnd* sender, unsigned code, long x, long y, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    const CPoint point(static_cast<int>(x), static_cast<int>(y));
    if (code == enNotifyRelease)
    {
        for (int c = 0; c < Config().GetSystemRuntimeInputs(); ++c)
            if (id == ScopeViews::kInputSendsButtonID + c)
                OnMenuClickedPerSendsUp(point, c);
        for (int r = 0; r < 24; ++r)
            if (id == ScopeViews::kAuxReturnSendsButtonID + r)
                OnMenuClickedPerSendsUpAR(point, r);
        for (int s = 0; s < 72; ++s)
            if (id == ScopeViews::kSubMixSendsButtonID + s)
                OnMenuClickedPerSendsUpSM(point, s);
        for (int m = 0; m < 3; ++m)
            if (id == ScopeViews::kMasterSendsButtonID + m)
                OnMenuClickedPerSendsUpMS(point, m);
        if (id == LNZScope::kPresetSaveButtonID)
            OnClickedPresetRaiseSave(0);
        else if (id == LNZScope::kPresetLoadButtonID)
            OnClickedPresetRaiseLoad(0);
        else if (id == TTraits::kFirstPageButtonID)
            OnClickedChangePage(point, 0);
        else if (id == TTraits::kSecondPageButtonID)
            OnClickedChangePage(point, 1);
        else if (id == ScopeViews::kKeyButtonID)
            this->ToggleScopeDialog(0);
    }
    else if (code == enNotifyChosen)
    {
        if (sender == &this->m_oInputsScopeGrid)
            OnSelectedGridOptionInputs(static_cast<int>(x));
        else if (sender == &this->m_oAuxReturnsScopeGrid)
            OnSelectedGridOptionAuxReturns(static_cast<int>(x));
        else if (sender == &this->m_oSubMixesScopeGrid)
            OnSelectedGridOptionAuxSends(static_cast<int>(x));
        else if (sender == &this->m_oMastersScopeGrid)
            OnSelectedGridOptionMasters(static_cast<int>(x));
    }
    return true;
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnMenuClickedPerSendsUp(CPoint const& point, int channel)
{
    m_nPathType = 1;
    m_nPathSource = channel;
    this->m_oInputsScopeGrid.ShowMenu(point);
    this->m_oInputsScopeGrid.SuperSetPath(m_nPathSource);
    this->m_oInputsScopeGrid.SetPathType(m_nPathType);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnMenuClickedPerSendsUpAR(CPoint const& point, int channel)
{
    m_nPathType = 2;
    m_nPathSource = channel;
    this->m_oAuxReturnsScopeGrid.ShowMenu(point);
    this->m_oAuxReturnsScopeGrid.SuperSetPath(m_nPathSource);
    this->m_oAuxReturnsScopeGrid.SetPathType(m_nPathType);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnMenuClickedPerSendsUpSM(CPoint const& point, int channel)
{
    m_nPathType = 3;
    m_nPathSource = channel;
    this->m_oSubMixesScopeGrid.ShowMenu(point);
    this->m_oSubMixesScopeGrid.SuperSetPath(m_nPathSource);
    this->m_oSubMixesScopeGrid.SetPathType(m_nPathType);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnMenuClickedPerSendsUpMS(CPoint const& point, int channel)
{
    m_nPathType = 4;
    m_nPathSource = channel;
    this->m_oMastersScopeGrid.ShowMenu(point);
    this->m_oMastersScopeGrid.SuperSetPath(m_nPathSource);
    this->m_oMastersScopeGrid.SetPathType(m_nPathType);
}

// ---- send parameters and pulses ------------------------------------------------------------------

template <class TBase, class TTraits>
int CLNZScopeSettingsPage<TBase, TTraits>::InputSendParameter(int n) const
{
    if (n < 1 || n > 96)
        return -1;
    return n <= 72 ? TTraits::kInputFirst - 1 + n : TTraits::kInputSecond - 73 + n;
}

template <class TBase, class TTraits>
int CLNZScopeSettingsPage<TBase, TTraits>::AuxReturnSendParameter(int n) const
{
    if (n < 1 || n > 96)
        return -1;
    return n <= 72 ? TTraits::kAuxReturnFirst - 1 + n : TTraits::kAuxReturnSecond - 73 + n;
}

template <class TBase, class TTraits>
int CLNZScopeSettingsPage<TBase, TTraits>::SubMixSendParameter(int n) const
{
    if (n < 1 || n > RuntimeMatrixSends())
        return -1;
    return TTraits::kSubMixFirst - 1 + n;
}

template <class TBase, class TTraits>
int CLNZScopeSettingsPage<TBase, TTraits>::MasterSendParameter(int n) const
{
    if (n < 1 || n > 24)
        return -1;
    return TTraits::kMasterFirst - 1 + n;
}

template <class TBase, class TTraits>
bool CLNZScopeSettingsPage<TBase, TTraits>::CurrentChannelIn(int pathType) const
{
    return m_nPathSource >= 0 && pathType > 0 && pathType < canNumPathTypes && m_nPathSource < canMaxPaths[pathType];
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::PulseSend(int pathType, int parameter)
{
    if (parameter < 0 || !CurrentChannelIn(pathType))
        return;
    ScopeViews::PulseSwitch(pathType, m_nPathSource, parameter);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ToggleAll(int pathType, int (CLNZScopeSettingsPage::*parameterOf)(int) const,
                                                     int sends)
{
    if (!CurrentChannelIn(pathType) || sends < 1 || m_cbaConsoleData == nullptr)
        return;
    const tagenVirtualPathType type = static_cast<tagenVirtualPathType>(pathType);
    int first = 0;
    m_cbaConsoleData->GetPPC(enPPCSwitchMessage, type, m_nPathSource, (this->*parameterOf)(1), first);
    const int target = first == 1 ? 0 : 1;
    for (int n = 1; n <= sends; ++n)
    {
        const int parameter = (this->*parameterOf)(n);
        int value = 0;
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, type, m_nPathSource, parameter, value);
        if (value != target)
            ScopeViews::PulseSwitch(pathType, m_nPathSource, parameter);
    }
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ToggleAllInputSends(int)
{
    ToggleAll(1, &CLNZScopeSettingsPage::InputSendParameter, 96);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ToggleAllAuxReturnSends(int)
{
    ToggleAll(2, &CLNZScopeSettingsPage::AuxReturnSendParameter, 96);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ToggleAllSubMixSends(int)
{
    ToggleAll(3, &CLNZScopeSettingsPage::SubMixSendParameter, RuntimeMatrixSends());
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::ToggleAllMasterSends(int)
{
    ToggleAll(4, &CLNZScopeSettingsPage::MasterSendParameter, 24);
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnSelectedGridOptionInputs(int option)
{
    GetLogger()->LogMessage(1, 0, TTraits::kGridText, option);
    if (option == CStoreInputsScopeGrid::kAllID)
        ToggleAllInputSends(option);
    else
        PulseSend(1, InputSendParameter(option));
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnSelectedGridOptionAuxReturns(int option)
{
    GetLogger()->LogMessage(1, 0, TTraits::kGridText, option);
    if (option == CStoreInputsScopeGrid::kAllID)
        ToggleAllAuxReturnSends(option);
    else
        PulseSend(2, AuxReturnSendParameter(option));
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnSelectedGridOptionAuxSends(int option)
{
    GetLogger()->LogMessage(1, 0, TTraits::kGridText, option);
    if (option == CStoreInputsScopeGrid::kAllID)
        ToggleAllSubMixSends(option);
    else
        PulseSend(3, SubMixSendParameter(option));
}

template <class TBase, class TTraits>
void CLNZScopeSettingsPage<TBase, TTraits>::OnSelectedGridOptionMasters(int option)
{
    GetLogger()->LogMessage(1, 0, TTraits::kMastersGridText, option, m_nPathSource);
    if (option == CStoreInputsScopeGrid::kAllID)
        ToggleAllMasterSends(option);
    else
        PulseSend(4, MasterSendParameter(option));
}

template class CLNZScopeSettingsPage<CScopeSettingsStoreView, LNZScope::StoreTraits>;
template class CLNZScopeSettingsPage<CScopeSettingsRecallView, LNZScope::RecallTraits>;
