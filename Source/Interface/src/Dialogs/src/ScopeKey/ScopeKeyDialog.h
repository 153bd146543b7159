#pragma once
// The key of the scope and safe pages: a floating picture that explains the states of the pages'
// buttons, with one close button. One flag picks the picture: the scope key or the hardware-safe
// key. The owning page creates the window, shows it (centred, modal, focused) and hides it again;
// releasing the close button hides it too.

#include "Dialog.h"

class CScopeKeyDialog : public CDialog
{
public:
    static constexpr int kScopeKeyImage = 878;
    static constexpr int kSafeKeyImage = 879;
    static constexpr int kLayoutParent = 293;
    static constexpr int kCloseButtonID = 105;

    CScopeKeyDialog() = default;
    ~CScopeKeyDialog() override = default;

    // Builds the close button from the dialog layout rows of parent 293.
    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }

    // The picture shown: 879 with the safe key, else 878.
    int KeyImageID() const { return m_bShowSafeKey ? kSafeKeyImage : kScopeKeyImage; }
    // The owner's set-up: the window at (20, 30) sized to the picture, text "FloatyEQ", registered as
    // the page's child under the resource id, fonts, the close button (once) and OnInit.
    void CreateOnPage(CWnd& page, long resourceID);

    bool m_bShowSafeKey = false;
};
