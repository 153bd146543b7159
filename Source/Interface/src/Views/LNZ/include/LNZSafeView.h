#pragma once
// The console model's hardware-safe page (view 131): the generic safe page with the model's
// background and its generated layout of safe buttons, one column of switches per channel, cut to
// the runtime channel counts at set-up.

#include "GenericSafeView.h"
#include "View.h"

class CLNZSafeView : public CGenericSafeView, public OpNewCreator<CLNZSafeView>
{
public:
    static constexpr int kViewID = 131;
    static constexpr int kBackgroundImage = 7290;
    static constexpr int kKeyButtonID = 5572;
    static constexpr int kResetButtonID = 5574;

    CLNZSafeView() = default;
    ~CLNZSafeView() override = default;

    void OnPostCreate() override { CGenericSafeView::OnPostCreate(); }
    void OnInitDynamicResources() override;
    bool OnPaint(CDC* dc) override;
};

// Appends the page's layout records (parent 106) to the global layout list; returns how many.
int AppendLNZSafeLayout();
