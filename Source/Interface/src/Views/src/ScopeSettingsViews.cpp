#include "ScopeSettingsViews.h"

#include "BMAContainer.h"
#include "BitmapButton.h"

#include <algorithm>

namespace ScopeViews
{
void UpdateButtonState(CWnd& page, int paths, int pathType, int firstParameter, int firstCount,
                       int secondParameter, int secondCount, int firstButtonID)
{
    const int n = firstCount + secondCount;
    // The store reads switches without a range check: a count from the configuration never takes the
    // walk beyond the paths of the path type.
    if (pathType < 0 || pathType >= canNumPathTypes)
        return;
    paths = std::min(paths, static_cast<int>(canMaxPaths[pathType]));
    for (int i = 0; i < paths; ++i)
    {
        bool any = false;
        bool every = true;
        for (int j = 0; j < n; ++j)
        {
            const int parameter = j < firstCount ? firstParameter + j : secondParameter + (j - firstCount);
            int value = 0;
            if (m_cbaConsoleData != nullptr)
                m_cbaConsoleData->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), i,
                                         parameter, value);
            any = any || value != 0;
            every = every && value != 0;
        }
        CBitmapButton* button = dynamic_cast<CBitmapButton*>(page.GetDynamicResource(firstButtonID + i));
        if (button == nullptr)
            continue;
        if (n >= 1 && !every)
            button->LoadButtonImages(kSendsUpImage, kSendsSomeDownImage, kSendsSomeDownImage, kSendsSomeDownImage);
        else
            button->LoadButtonImages(kSendsUpImage, kSendsAllDownImage, kSendsAllDownImage, kSendsAllDownImage);
        button->SetButtonState(any ? CButton::enButtonDown : CButton::enButtonUp);
    }
}

void ToggleKeyDialog(CScopeKeyDialog& key)
{
    if (key.IsVisible())
    {
        key.SetVisible(false);
        key.SetFocus(false);
        return;
    }
    key.CentreDialog();
    key.DoModal();
    key.SetFocus(true);
}

void PulseSwitch(int pathType, int path, int parameter)
{
    if (m_cbaConsoleData == nullptr)
        return;
    const tagenVirtualPathType type = static_cast<tagenVirtualPathType>(pathType);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, type, path, parameter, 1, false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, type, path, parameter, 0, false, false);
}
}  // namespace ScopeViews

// ---- store base ------------------------------------------------------------------------------

CScopeSettingsStoreView::CScopeSettingsStoreView() { SetObjectName("CScopeSettingsStoreView"); }

CScopeSettingsStoreView::~CScopeSettingsStoreView() = default;

int CScopeSettingsStoreView::UpdateButtonState(int paths, int pathType, int firstParameter, int firstCount,
                                               int secondParameter, int secondCount, int firstButtonID)
{
    ScopeViews::UpdateButtonState(*this, paths, pathType, firstParameter, firstCount, secondParameter, secondCount,
                                  firstButtonID);
    return 0;
}

bool CScopeSettingsStoreView::OnUpdateControlWithGlobalData()
{
    UpdateButtonState(144, 1, 377, 72, 521, 24, ScopeViews::kInputSendsButtonID);
    UpdateButtonState(24, 2, 342, 72, 486, 24, ScopeViews::kAuxReturnSendsButtonID);
    UpdateButtonState(72, 3, 159, 24, 159, 0, ScopeViews::kSubMixSendsButtonID);
    UpdateButtonState(3, 4, 155, 24, 155, 0, ScopeViews::kMasterSendsButtonID);
    return CWnd::OnUpdateControlWithGlobalData();
}

// ---- recall base -----------------------------------------------------------------------------

CScopeSettingsRecallView::CScopeSettingsRecallView() { SetObjectName("CScopeSettingsRecallView"); }

CScopeSettingsRecallView::~CScopeSettingsRecallView() = default;

int CScopeSettingsRecallView::UpdateButtonState(int paths, int pathType, int firstParameter, int firstCount,
                                                int secondParameter, int secondCount, int firstButtonID)
{
    ScopeViews::UpdateButtonState(*this, paths, pathType, firstParameter, firstCount, secondParameter, secondCount,
                                  firstButtonID);
    return 0;
}
