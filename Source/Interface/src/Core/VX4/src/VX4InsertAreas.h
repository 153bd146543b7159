#pragma once
// The insert areas of input channels and aux returns: their own layout rows over background 6922,
// the insert send's destinations and the insert return's source, the overview button at the
// clamped GUI bay; the repatch buttons open the patching page through the detail area base.

#include "ChannelVisualInsert.h"
#include "VX4BusAreaFrame.h"

struct SVX4Insert
{
    tagenVirtualPathType pathType;
    int sectionType;
    const char* objectName;
    int layoutParent;
    int colourParameter;      // integer enChannelColour
    int insertReturnSource;   // integer enInsertReturnSource
};

template <class Base>
class CVX4InsertArea : public Base
{
public:
    static constexpr int kBackground = 6922;
    explicit CVX4InsertArea(const SVX4Insert& numbers);
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnRButtonDown(CPoint const& point) override { return CWnd::OnRButtonDown(point); }
    // A list selection of 2700/2701 is dropped; everything else reaches the detail area base.
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();

    // The area's own insert-point menus and device tree, built once and kept hidden.
    CInsertPointMenus m_InsertMenus;

private:
    const SVX4Insert& m_Numbers;
};

class CVX4ChannelVisualInsertDetailArea : public CVX4InsertArea<CChannelVisualInsertDetailArea>
{
public:
    CVX4ChannelVisualInsertDetailArea();
};

class CVX4AuxReturnVisualInsertDetailArea : public CVX4InsertArea<CGenericDetailArea>
{
public:
    CVX4AuxReturnVisualInsertDetailArea();
};
