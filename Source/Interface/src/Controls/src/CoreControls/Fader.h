#pragma once
// The linear fader: a cap (a bitmap button child) dragged along a track that is the fader window
// itself. Vertical: 1.0 at the top, 0.0 at the bottom; horizontal: 0.0 left, 1.0 right. Each
// frame the stored value is read back and the cap moved to it.

#include "BitmapButton.h"
#include "GenericPPCInterface.h"
#include "Wnd.h"

class CFader : public CWnd, public CGenericPPCInterface<float>
{
public:
    CFader();
    ~CFader() override;

    void forwardshimSetPath(int path) override { m_nPath = path; }
    CStdStr<char> GetObjectData() override;
    void OnPostCreate() override;
    void OnInit() override;
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override { return CWnd::OnPaint(dc); }
    bool OnMouseMove(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    void AddFaderMap(CWnd* parent, int x, int y, int length);
    void AddBitmapFaderMap(CWnd* parent, int x, int y, int length, int a, int b, int c, int d);
    void SetFaderBitmapIDs(int a, int b, int c, int d);
    void SetRange(int lower, int upper)
    {
        m_nLower = lower;
        m_nUpper = upper;
    }
    void SetFaderSize(CRect const& rect) { m_rcCap = rect; }
    void SetHorizontalMode(bool on) { m_bHorizontal = on; }
    void SetParametersFromFlags(long flags)
    {
        if (flags & 1)
            m_bHorizontal = true;
    }
    void SetPositionFloat(float f, bool notify);
    void AdjustPosition(int delta);
    void AdjustWheelFromPosition();
    bool UpdateVerticalPositionFromScreen();
    bool UpdateHorizontalPositionFromScreen();
    void OnClickedWheelButton(CPoint const& point);
    void OnReleaseWheelButton(int);
    int GetPosition() const { return m_nPosition; }
    CBitmapButton& GetCap() { return m_Cap; }

    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPosition = 0;
    bool m_bHasBitmap = false;
    CPoint m_ptGrabOffset;
    CRect m_rcCap{0, 0, 3, 5};
    int m_anCapImageIDs[4] = {-1, -1, -1, -1};
    float m_fScale = 1.0f;
    bool m_bHorizontal = false;
    CBitmapButton m_Cap;

private:
    int Travel() const;
    int PositionFromCap() const;
};

struct SmallFaderControlCreator
{
    static const int CLASSID = 4;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct BitmapFaderControlCreator
{
    static const int CLASSID = 9;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct BitmapFaderRotaryControlCreator
{
    static const int CLASSID = 22;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
