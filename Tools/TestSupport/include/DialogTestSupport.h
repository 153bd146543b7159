// What the dialog tests and the dialog pictures share: the process's stand-in resource pool with
// the dialog layout table and the control factory, and a dialog built as its owner builds it.
// Needs the control tests' ControlsTestSupport.h on the include path.
#pragma once

#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "GlobalResourcePool.h"

namespace dlgtest {

// The stand-in pool (sizes only) once, with the dialog layouts and every control creator.
inline void PrepareDialogs()
{
    ctltest::Images();
    static const bool prepared = [] {
        GetGlobalResourcePool()->InitialiseDynamicResourcesDialogs();
        ControlFactoryCreator::Register();
        return true;
    }();
    (void)prepared;
}

// The owners' sequence: create the window on its parent, add it to the parent's child map, then
// fonts, dynamic resources, post-creation (its controls) and initialisation.
inline void CreateDialog(CWnd& parent, CWnd& dialog, CRect const& rect, const char* text = "Home", long style = 0)
{
    dialog.CreateWindow(&parent, rect, CStdStr<char>(text), style);
    parent.AddToMap(&dialog);
    dialog.InitialiseFonts();
    dialog.OnInitDynamicResources();
    dialog.OnPostCreate();
    dialog.OnInit();
}

}  // namespace dlgtest
