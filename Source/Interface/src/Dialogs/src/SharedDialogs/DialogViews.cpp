#include "DialogViews.h"

#include "AssignableControlDialog.h"
#include "ControlFactory.h"
#include "DiagnosticDialogs.h"
#include "EditStringDialog.h"
#include "GEQUnitDialog.h"

namespace
{
template <typename T>
CWnd* Create()
{
    return new T();
}
}  // namespace

void InstallDialogViews()
{
    ControlFactoryCreator::RegisterView(117, &Create<CGUISettingsDialog>);
    ControlFactoryCreator::RegisterView(118, &Create<COutputChannelControlDialog>);
    ControlFactoryCreator::RegisterView(119, &Create<COutputPagingControlDialog>);
    ControlFactoryCreator::RegisterView(121, &Create<CVCAControlDialog>);
    ControlFactoryCreator::RegisterView(122, &Create<CMuteSelectDialog>);
    ControlFactoryCreator::RegisterView(123, &Create<CSystemMonitorDialog>);
    ControlFactoryCreator::RegisterView(124, &Create<CEditStringDialog>);
    ControlFactoryCreator::RegisterView(125, &Create<CGEQUnitDialog>);
}
