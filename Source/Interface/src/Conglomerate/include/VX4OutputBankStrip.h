#pragma once
// The output bank strip of the output overview page: it mirrors one strip of the console's output
// bay. Each frame it reads which path (aux return, sub-mix or main out) that bay strip carries and
// re-points its controls (name, colour, mute, solo, solo B, meter, fader and fader touch) at that
// path; a linked and collapsed pair is shown in two narrow columns. Controls act through their own
// bindings; the strip ignores their notifications.

#include "ParameterAddressing.h"
#include "Wnd.h"

// A window that carries a path type.
class CVX4GenericStrip : public CWnd
{
public:
    CVX4GenericStrip();
    ~CVX4GenericStrip() override;
    // Moves the children with the window.
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override { return CWnd::OnPaint(dc); }

    virtual void SetPathTypeType(tagenVirtualPathType pathType) { m_vptPathType = pathType; }
    virtual tagenVirtualPathType GetPathType() const { return m_vptPathType; }
    // The integer (messageType, pathType, channel, parameter) becomes the background colour of the
    // two name boxes (109, 110); nothing without both or without a channel.
    virtual void AdjustPathNameFontAndColour(int messageType, int pathType, int parameter);

    tagenVirtualPathType m_vptPathType = static_cast<tagenVirtualPathType>(-1);
};

class VX4OutputBankStrip : public CVX4GenericStrip
{
public:
    static constexpr int kParentID = 492;
    // Resource ids of its controls.
    static constexpr long kColour = 100036, kColourRight = 100111, kName = 109, kNameRight = 110;
    static constexpr long kMute[3] = {100032, 100114, 100115};   // single, left, right
    static constexpr long kSoloB[3] = {100033, 100116, 100117};
    static constexpr long kSolo[3] = {100034, 100118, 100119};
    static constexpr long kMeter[3] = {100029, 100112, 100113};
    static constexpr long kFader = 100035, kFaderTouch = 100108;
    // Common parameter kinds used.
    static constexpr int kCommonMute = 0, kCommonSolo = 1, kCommonSoloB = 38, kCommonLevelMeter = 30,
                         kCommonPairCollapsed = 33, kCommonPairLinked = 34;

    VX4OutputBankStrip();
    ~VX4OutputBankStrip() override;

    void OnInitDynamicResources() override {}
    void OnPostCreate() override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;

    // Both the pair-collapsed and pair-linked switches of (pathType, path) are on.
    static bool IsPathLinkedAndCollapsed(tagenVirtualPathType pathType, int path);
    void DoButton(long id, tagenVirtualPathType pathType, int path, int commonKind, bool visible);
    void DoMeter(long id, tagenVirtualPathType pathType, int path, int commonKind, bool visible);
    // The fader takes the image as all four cap images.
    void SetFaderBitmap(int imageId);
    // The cap image of a path: red, green, yellow, blue by its place in its bank of eight.
    static int FaderCapImage(int path);
};
