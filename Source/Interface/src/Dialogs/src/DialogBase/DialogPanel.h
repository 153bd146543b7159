#pragma once
// The paint of a dialog laid out over a panel picture of its own.

#include "DC.h"
#include "Wnd.h"

// The dialog's panel picture `image`, then the frame of its window.
inline void PaintDialogPanel(CWnd& dialog, CDC* dc, int image)
{
    dialog.DrawBackGround(dc, image);
    if (dc != nullptr)
        dc->DrawGenericExternalBitmapRect(dialog.GetWindowRect());
}
