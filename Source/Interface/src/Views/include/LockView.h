#pragma once
// The console lock screen (view 109): a modal page below the top strip that covers the console
// screen while the console's lock parameter (integer 20 of path type 29, path 0) is non-zero, with
// a prompt, the splash picture and one unlock button (5510). The unlock button writes the lock
// parameter as 0 and hides the view at once; the main screen shows it again in any frame that
// still reads the console locked. It is a lock of the screen: it reads and checks no typed text.

#include "Dialog.h"
#include "View.h"

class CLockView : public CDialog, public OpNewCreator<CLockView>
{
public:
    static constexpr int kViewID = 109;
    static constexpr int kLayoutParent = 128;
    static constexpr int kUnlockButtonID = 5510;
    // The lock parameter.
    static constexpr tagenVirtualPathType kLockPathType = static_cast<tagenVirtualPathType>(29);
    static constexpr int kLockParameter = 20;

    CLockView();
    ~CLockView() override = default;

    void SetVisible(bool show) override { CWnd::SetVisible(show); }
    void OnPostCreate() override { AddWndDynamicResources(kLayoutParent); }
    void OnInitDynamicResources() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override;

    void OnClickedUnlock(int);

    // The main screen's duty in every frame: the lock parameter as the store last read it (0 when
    // there is no store), and the view shown modal and focused while it is non-zero, hidden and
    // unfocused while it is 0.
    static int ReadLockParameter();
    void FollowLockState(int lockValue);
};
