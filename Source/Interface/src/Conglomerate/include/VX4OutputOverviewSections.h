#pragma once
// The compact strip-column sections of the overview pages. Each mirrors one strip of the
// console's input bay (its slot number): every frame it reads which path that bay strip carries and
// re-points its controls at it.
//
//   configuration  the head end: gain trim, input delay or stepped gain of an input (as the gain
//                  swap state selects), the bus trim of an output; name and colour
//   pan            the channel's pan, or during a fader flip the pan or level of its send
//   mix            on, pre-fade and AFL of the channel's send to the selected bus, the bus's name
//   fader          the channel fader, or during a fader flip the send level
//
// Each paints an image that tells its state (a send view in the bus's bank colour), then its
// controls; controls act through their bindings and the sections ignore their notifications.

#include "ParameterAddressing.h"
#include "Wnd.h"

namespace OverviewSections
{
// The send bus that the console's send bank and bus select.
struct SSendBus
{
    int busPathType;  // 3 sub-mixes, 5 main outs, -1 none
    int busIndex;
    int bankPosition;  // bus index modulo 8, with its sign
    bool valid;        // bank 0-11 and bus 0-7: a send to a real bus
};
SSendBus SendSelection(int bank, int bus);
// 'r', 'g', 'y', 'b' by place in the bank of eight; 'c' for any other place.
char ColourLetter(int bankPosition);
// The parameter index of a common parameter for a path type, -1 when it has none.
int Common(int commonKind, int pathType);
}  // namespace OverviewSections

// The base the four share: the path type member, moving children with the window, the state image.
class CVX4OverviewSection : public CWnd
{
public:
    CVX4OverviewSection(const char* name, int background, char imageMode);
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    void OnInit() override {}
    virtual void SetPathTypeType(tagenVirtualPathType pathType) { m_vptPathType = pathType; }

    // The image that the state letter paints; -1 for none.
    virtual int ImageOf(char mode) const = 0;

    tagenVirtualPathType m_vptPathType = enVX4InputBayStripArea;
    char m_cImageMode;

protected:
    // The path and path type that the section's input bay strip carries (-1 for none).
    void StripAssignment(int& path, int& pathType) const;
};

class VX4OutputOverviewInputStripConfigSection : public CVX4OverviewSection
{
public:
    static constexpr int kParentID = 491;
    VX4OutputOverviewInputStripConfigSection();
    void OnPostCreate() override { AddWndDynamicResources(kParentID); }
    bool OnLButtonDown(CPoint const& point) override;
    bool OnUpdateControlWithGlobalData() override;
    int ImageOf(char mode) const override;

    void SetAllNotVisible();
    void ShowGainTrim();
    void ShowInputDelay();
    // kind: the head-end source type (0 mic split, 1 line I/O, 2 none, 3 stage box).
    void ShowSteppedGain(int kind, int pathType);
    void ShowOutput(tagenVirtualPathType pathType, int path);
    static bool IsPathLinkedAndCollapsed(tagenVirtualPathType pathType, int path);
    void OnUpdateControlWithGlobalDataInputs();
    void OnUpdateControlWithGlobalDataOutputs();
    void SetControlToPointerBase(int id, int imageId);

private:
    void Show(std::initializer_list<long> ids, bool visible);
};

class VX4OutputOverviewInputStripPanSection : public CVX4OverviewSection
{
public:
    static constexpr int kParentID = 100003;
    VX4OutputOverviewInputStripPanSection();
    void OnPostCreate() override { AddWndDynamicResources(kParentID); }
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    int ImageOf(char mode) const override;
    void UpdateStereoChannelMembership(int busPathType, int parameter, int busIndex);

    bool m_bSendLinked = false;
    bool m_bSendLeftOfPair = false;
};

class VX4OutputOverviewInputStripMixSection : public CVX4OverviewSection
{
public:
    static constexpr int kParentID = 100008;
    VX4OutputOverviewInputStripMixSection();
    void OnPostCreate() override { AddWndDynamicResources(kParentID); }
    bool OnUpdateControlWithGlobalData() override;
    int ImageOf(char mode) const override;
};

class VX4OutputOverviewInputStripFaderSection : public CVX4OverviewSection
{
public:
    static constexpr int kParentID = 100005;
    VX4OutputOverviewInputStripFaderSection();
    void OnPostCreate() override { AddWndDynamicResources(kParentID); }
    bool OnUpdateControlWithGlobalData() override;
    int ImageOf(char mode) const override;
    void UpdateStereoChannelMembership(int busPathType, int parameter, int busIndex);

    bool m_bSendLinked = false;
    bool m_bSendLeftOfPair = false;
};
