#include "ControlBinding.h"

#include "Button.h"
#include "Fader.h"
#include "ImageListDisplays.h"
#include "RotaryPot.h"
#include "TextBox.h"

namespace
{
template <class T>
bool Rebind(CGenericPPCInterface<T>* binding, int parameter, int pathType)
{
    if (pathType != -1)
        binding->m_nPathType = pathType;
    binding->m_nParameter = parameter;
    return true;
}
}  // namespace

bool SetBoundParameter(CWnd* control, int parameter, int pathType)
{
    if (CButton* button = dynamic_cast<CButton*>(control))
        return Rebind<int>(button, parameter, pathType);
    if (CRotaryPot* knob = dynamic_cast<CRotaryPot*>(control))
        return Rebind<float>(knob, parameter, pathType);
    if (CFader* fader = dynamic_cast<CFader*>(control))
        return Rebind<float>(fader, parameter, pathType);
    if (CFloatDisplayControl* display = dynamic_cast<CFloatDisplayControl*>(control))
        return Rebind<float>(display, parameter, pathType);
    if (CIntegerDisplayControl* display = dynamic_cast<CIntegerDisplayControl*>(control))
        return Rebind<int>(display, parameter, pathType);
    if (CTextBox* box = dynamic_cast<CTextBox*>(control))
        return Rebind<ZevGConsoleString>(box, parameter, pathType);
    return false;
}

void ShowDynamicResources(CWnd& parent, std::initializer_list<long> resourceIDs, bool show)
{
    for (long id : resourceIDs)
        if (CWnd* control = parent.GetDynamicResource(id))
            control->SetVisible(show);
}
