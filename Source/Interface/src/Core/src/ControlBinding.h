#pragma once
// Re-binding a control that a layout created: areas and sections point a control's parameter
// binding at another parameter (or path type) from their update and paint code, whatever kind of
// bound control the layout made.

#include <initializer_list>

class CWnd;

// Sets the parameter of the control's binding, and its path type unless -1 is given; false when the
// control is missing or has no binding.
bool SetBoundParameter(CWnd* control, int parameter, int pathType = -1);

// Shows or hides the parent's controls of the resource ids; a missing one is skipped.
void ShowDynamicResources(CWnd& parent, std::initializer_list<long> resourceIDs, bool show);
