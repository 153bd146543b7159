#pragma once
// The strips of the input strip page: the input strip (nine sections of one input channel, top to
// bottom: configuration, direct output, compressor, gate, insert, name display, EQ, sends, fader)
// and the placeholder strips, which dim themselves while their strip row is not selected.

#include "GenericStripCollection.h"

// The alpha of the black overlay with which a blank strip dims itself.
extern const unsigned char g_byStripAlphaOpacity;

class CInputStripVisual : public CGenericStripCollection
{
public:
    static constexpr int kBackground = 121;
    CInputStripVisual();
    ~CInputStripVisual() override = default;

    // The sections are re-stacked every frame, then updated.
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* dc) override { return CGenericStripCollection::OnPaint(dc); }
    // A section's request for the highlight highlights it alone and passes the request on.
    bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override;
};

class CBlankStrip : public CGenericStripCollection
{
public:
    static constexpr int kBackground = 121;
    CBlankStrip();
    ~CBlankStrip() override = default;

    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override;
};

class CBlankStripHalf : public CGenericStripCollection
{
public:
    static constexpr int kBackground = 122;
    CBlankStripHalf();
    ~CBlankStripHalf() override = default;

    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override;
};
