#pragma once
// The base of the hardware-safe page: built on the store-scope base (its key dialog, mouse
// forwarding and per-frame update), it builds the page's controls from layout parent 106 and the
// key dialog with the hardware-safe key, answers the release of its key button (5572) and of its
// reset button (5574), and resets every hardware safe of the console in one bulk write.

#include "Array.h"
#include "ScopeSettingsViews.h"

class CGenericSafeView : public CScopeSettingsStoreView
{
public:
    static constexpr int kLayoutParent = 106;
    static constexpr int kResetButtonID = 5574;
    static constexpr int kPresetHardwareSafes = 28;
    // The path types whose hardware safes the reset clears, in the order it visits them.
    static constexpr int kResetPathTypes[8] = {1, 2, 3, 5, 4, 10, 12, 7};

    CGenericSafeView();
    ~CGenericSafeView() override = default;

    void OnPostCreate() override;
    // The base's own layout is never run by a page of this system; the concrete page supplies one.
    void OnInitDynamicResources() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long x, long y, long, long) override;

    // Switches every hardware safe of every path of the reset's path types off: one array of all the
    // template entries (preset kind 28) of every path, refreshed, set to 0 and applied as one bulk
    // request through the main window.
    void ResetHardwareSafes(int);
    // Appends the path word (path type in the low 16 bits, path in the high 16) of every path of the
    // path type, by the path type's maximum; nothing for a path type outside the table.
    void GetPathsForPathType(int pathType, CArray<unsigned long, unsigned long>& words);
};
