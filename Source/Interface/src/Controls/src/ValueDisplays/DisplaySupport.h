#pragma once
// Small pieces shared by the display, meter, value, graph and routing controls: the channel rule of
// a parameter binding, parent notification, the drag cursor, clocks and rounding.

#include "GenericPPCInterface.h"
#include "Wnd.h"

#include <sys/time.h>

class CGlobalResourceDescriptor;

// Declares the creator of a control type: a struct whose _create builds the control from a layout
// record and whose CLASSID is the control type the factory registers it under.
#define PELTOSET_CONTROL_CREATOR(Name, Id)                                                    \
    struct Name                                                                               \
    {                                                                                         \
        static const int CLASSID = Id;                                                        \
        static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record); \
    }

namespace ctlsupport
{
// A channel change moves a binding only when its parameter and path type are both set.
template <typename T>
void SetChannelPath(CGenericPPCInterface<T>& binding, int channel)
{
    if (binding.m_nParameter != -1 && binding.m_nPathType != -1)
        binding.m_nPath = channel;
}

// Notifies the window's parent, when it has one, with the control as sender.
inline void Notify(CWnd* control, unsigned code, long a, long b, long c = 0, long d = 0)
{
    if (CWnd* parent = control->GetUnsafeParentWnd())
        parent->OnNotifyParent(control, code, a, b, c, d);
}

// Hides the pointer for a drag; the render loop puts it back where the press began.
void HideCursorForDrag();

// Seconds from `then` to `now`, from whole seconds and microseconds.
inline double ElapsedSeconds(const timeval& then, const timeval& now)
{
    return (double(now.tv_sec - then.tv_sec) * 1000000.0 + double(now.tv_usec - then.tv_usec)) / 1000000.0;
}

// Rounds a scaled value to an image index: halves up for positive values, toward zero below zero.
// Non-finite values give 0.
int RoundIndex(double s);

// An index held to 0 .. count - 1 (0 for an empty list).
inline int ClampIndex(int index, int count)
{
    if (index < 0 || count <= 0)
        return 0;
    return index >= count ? count - 1 : index;
}

// Reads a global parameter (path type globals, path 0) from the console store.
float ReadGlobalRotary(int parameter, float initial);
int ReadGlobalSwitch(int parameter, int initial);
}  // namespace ctlsupport
