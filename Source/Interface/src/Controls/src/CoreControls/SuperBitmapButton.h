#pragma once
// The labelled icon button (caption beside the icon, optionally in a bevelled frame sized to icon
// and caption each paint) and the two navigation buttons that take a press only inside their own
// hit region.

#include "BitmapButton.h"

class CGenericSuperBitmapButton : public CBitmapButton
{
public:
    CGenericSuperBitmapButton();
    explicit CGenericSuperBitmapButton(CWnd* parent);
    bool OnPaint(CDC* dc) override;
    // Mouse moves never change the state of a super button.
    bool OnMouseMove(CPoint const& point) override { return CWnd::OnMouseMove(point); }
    virtual CGenericSuperBitmapButton& operator=(const CImageHelper& images);
    virtual void AddTooltip();

protected:
    void QueueToolTip();
};

class BackwardNavigationButton : public CGenericSuperBitmapButton
{
public:
    BackwardNavigationButton();
    bool OnLButtonDown(CPoint const& point) override;
    void AddTooltip() override;
    bool _IsPointWithinRadius(CPoint const& point) const;
};

class ForwardNavigationButton : public CGenericSuperBitmapButton
{
public:
    ForwardNavigationButton();
    bool OnLButtonDown(CPoint const& point) override;
    void AddTooltip() override;
    bool _IsPointWithinSquareRegion(CPoint const& point) const;
};

struct GenericSuperBitmapButtonCreator
{
    static const int CLASSID = 43;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct BackwardNavigationButtonCreator
{
    static const int CLASSID = 48;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct ForwardNavigationButtonCreator
{
    static const int CLASSID = 49;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
