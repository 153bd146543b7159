#pragma once
// The page base of the full-screen console pages. Showing a hidden page on GUI bay 1 first puts
// the console's assignable controls into the global mode that matches the effects mode.

#include "Wnd.h"

template <class T>
struct OpNewCreator
{
    static CWnd* Create() { return new T(); }
};

// What the main window answers when asked (notification type 31) whether the effects mode is on.
constexpr unsigned kNotifyQueryEffectsMode = 31;

class CView : public CWnd, public OpNewCreator<CView>
{
public:
    CView();
    ~CView() override = default;
    void SetVisible(bool visible) override;
};
