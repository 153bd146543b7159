// One external source of the input routing page: a small window with the source's editable name
// above a thumbnail of its box (a mic splitter or a line I/O block), framed in yellow while it is
// the page's selected source. A press on it asks the page to select it (notification 10); the item
// itself changes no parameter. The page names, sizes, places and selects its items.
#pragma once

#include "TextBox.h"
#include "Wnd.h"

class CExternalRoutingItem : public CWnd {
public:
    // What a press on an item tells its parent.
    static constexpr unsigned kNotifyClicked = 10;
    static constexpr int kMicSplitterThumbnail = 6746;
    static constexpr int kLineIOThumbnail = 6739;

    CExternalRoutingItem();
    ~CExternalRoutingItem() override;

    void OnPostCreate() override;
    void OnInit() override;
    // Moves the item and its name box together.
    void SetWindowPos(const CRect& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(const CPoint& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }

    CTextBox m_NameBox;
    // The page's selected source.
    bool m_bSelected = false;
    // 0: a mic split (mic-splitter thumbnail); any other value: a line I/O block.
    int m_nSourceKind = 0;
};
