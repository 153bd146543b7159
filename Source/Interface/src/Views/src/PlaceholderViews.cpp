#include "PlaceholderViews.h"

#include "ControlFactory.h"
#include "LNZSafeView.h"
#include "LNZScopeSettingsViews.h"
#include "LockView.h"

namespace
{
const bool g_bRegistered = (ControlFactoryCreator::AddRegistrar(&RegisterViewsPages), true);
}  // namespace

void RegisterViewsPages()
{
    (void)g_bRegistered;
    RegisterLNZScopePages();
    ControlFactoryCreator::RegisterView(CLNZSafeView::kViewID, &OpNewCreator<CLNZSafeView>::Create);
    ControlFactoryCreator::RegisterView(CLockView::kViewID, &OpNewCreator<CLockView>::Create);
    ControlFactoryCreator::RegisterView(CMixPositionIOView::kViewID, &OpNewCreator<CMixPositionIOView>::Create);
    ControlFactoryCreator::RegisterView(COptimisedInputView::kViewID, &OpNewCreator<COptimisedInputView>::Create);
    ControlFactoryCreator::RegisterView(COutputRoutingPageView::kViewID, &OpNewCreator<COutputRoutingPageView>::Create);
}
