#pragma once
// The scroll bar of lists, grids and pages: an integer position between a minimum and a maximum,
// shown by a thumb between an up (left) and a down (right) button; every change of position is
// reported to the parent with notification 6.

#include "BitmapButton.h"

class CScrollBar : public CWnd
{
public:
    CScrollBar();
    ~CScrollBar() override;

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;

    void SetRange(int min, int max)
    {
        m_nMin = min;
        m_nMax = max;
    }
    void SetPosition(int position);
    int GetPosition() const { return m_nPosition; }
    void AdjustPosition(int delta);
    void SetScrollIncrement(int step) { m_nScrollIncrement = step; }
    void SetScrollPageIncrement(int step) { m_nPageIncrement = step; }
    void UpdatePositionFromScreen();
    void OnClickedUpButton(CPoint const& point);
    void OnClickedDownButton(CPoint const& point);
    void OnClickedWheelButton(CPoint const& point);
    void OnReleaseUpButton(int) { m_bUpHeld = false; }
    void OnReleaseDownButton(int) { m_bDownHeld = false; }
    void OnReleaseWheelButton(int) { UpdatePositionFromScreen(); }
    void SetWindowPosResize(CRect const& rect);
    // One step of a held arrow once it has been held for half a second (run every frame).
    void AutoRepeat();

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPosition = 0;
    int m_nScrollIncrement = 1;
    int m_nPageIncrement = 10;
    CPoint m_ptGrabOffset;
    timeval m_tvLastClick;
    CBitmapButton m_UpButton;
    CBitmapButton m_DownButton;
    CBitmapButton m_WheelButton;
    bool m_bUpHeld = false;
    bool m_bDownHeld = false;
    bool m_bHorizontal = false;

protected:
    void CreateButton(CBitmapButton& button, CRect const& rect, const char* name);
    int Length(CRect const& r) const { return m_bHorizontal ? r.Width() : r.Height(); }
    int Travel() const;
    void PlaceThumb();
    void NotifyPosition();
};

// The scroll bar whose buttons are drawn from the pool's arrow and thumb images.
class CBitmapScrollBar : public CScrollBar
{
public:
    CBitmapScrollBar();
    void OnPostCreate() override;
    void OnInit() override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
};
