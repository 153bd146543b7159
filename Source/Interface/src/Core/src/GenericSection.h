#pragma once
// A section of a channel strip: a window that shows one processing block of the channel its strip
// shows. The base gives every section its identity (section type and the path type of its
// channel's parameters), the stereo-pair state of its channel worked out each frame, the yellow
// highlight frame (left open towards the partner section of a linked pair), the click that asks the
// strip for the highlight, moving with its controls, and helpers of derived sections.
//
// CBlankSection and CBlankSectionHalf are the placeholder sections of the blank strips.

#include "ChannelStripTypes.h"
#include "RotaryPot.h"
#include "TextBox.h"
#include "Wnd.h"

#include <initializer_list>

class CDC;

// The kind of a bus send display and the pair type of a send (0-15).
typedef int enSendMode;
typedef int enSendPairType;

class CGenericSection : public CWnd
{
public:
    CGenericSection();
    ~CGenericSection() override = default;

    // Moves the section's controls with it.
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    // The highlight frame, then the children.
    bool OnPaint(CDC* dc) override;
    // A click that no control takes asks the strip for the highlight (code 10) and is consumed.
    bool OnLButtonDown(CPoint const& point) override;

    virtual void SetSectionType(int type) { m_nSectionType = type; }
    virtual int GetSectionType() const { return m_nSectionType; }
    virtual void SetCrossHairHighlight(bool on) { m_bCrossHairHighlight = on; }
    virtual void SetPathTypeType(tagenVirtualPathType pathType) { m_PathType = pathType; }
    virtual tagenVirtualPathType GetPathType() const { return m_PathType; }
    virtual void SetMinimised(bool minimised) { m_bMinimised = minimised; }
    virtual bool GetMinimised() const { return m_bMinimised; }
    // Boxes 109 and 110 take the colour read at (messageType, pathType, channel, parameter) as their
    // background; nothing unless both exist and the channel is not -1.
    virtual void AdjustPathNameFontAndColour(int messageType, int pathType, int parameter);

    // The stereo state of the section's channel from the pairing switch (pathType, parameter):
    // fixed pairs (0, 1), (2, 3) ..., or free pairing, where a channel's switch links it with the
    // next channel and no channel counts as linked while the bay shows a control group.
    void UpdateStereoChannelStatus(int pathType, int parameter, bool fixedPairs);

    // Background choosers of bus send sections by send-pair type (0-15).
    int GetAuxSendPairBitmapID(enSendPairType pair) const;
    int GetMixSendPairBitmapID(enSendPairType pair) const;
    int GetSubMixMixSendPairBitmapID(enSendPairType pair) const;
    int GetMainSendPairBitmapID(enSendPairType pair) const;
    int GetBackGroundBitmapID(enSendMode mode, enSendPairType pair);
    int GetSubMixBackGroundBitmapID(enSendPairType pair);

    void SetTextBoxWithParameter(CTextBox& box, int pathType, int path, int parameter);
    void SetTextBoxColourWithParameter(CTextBox& box, int pathType, int path, int parameter);

    // Backgrounds of output-bay and VX2-family strip sections by selection and stereo state; true
    // when the selected picture was drawn.
    bool DrawOutputBackGround(CDC* dc, int mono, int pairEven, int pairOdd, int monoSelected, int pairEvenSelected,
                              int pairOddSelected);
    bool VX2DrawBackGround(CDC* dc, int mono, int pairEven, int pairOdd, int monoSelected, int pairEvenSelected,
                           int pairOddSelected);

    template <class T>
    void SetControlToPointerBase(int resourceID, int imageBase)
    {
        if (T* control = dynamic_cast<T*>(GetDynamicResource(resourceID)))
            control->SetPointerImageBase(imageBase);
    }

    // Shows or hides a control by resource id; a missing one is skipped.
    void ShowControl(long resourceID, bool show);
    void ShowControls(std::initializer_list<long> resourceIDs, bool show);
    // The section's strip row: its slot, plus eight rows per bay on the input bay's own rows.
    int StripRow() const { return InputStripRow(GetSlotNumber()); }
    // Whether the section's strip counts as selected (its row, or its stereo partner's row).
    bool StripSelected() const { return StripRowSelected(StripRow(), m_bStereoLinked, m_bStereoFirst); }
    // Of a not-linked / first-half / second-half triple of pictures, the one for the stereo state.
    int ByStereoState(int notLinked, int firstHalf, int secondHalf) const
    {
        return !m_bStereoLinked ? notLinked : m_bStereoFirst ? firstHalf : secondHalf;
    }

    bool m_bMinimised = true;
    int m_nSectionType = -1;
    tagenVirtualPathType m_PathType = enVirtualMicInputs;
    bool m_bStereoLinked = false;
    bool m_bStereoFirst = false;
    bool m_bCrossHairHighlight = false;
};

// The one section of the blank strip: the strip template picture.
class CBlankSection : public CGenericSection
{
public:
    static constexpr int kBackground = 121;
    CBlankSection();
    void OnPostCreate() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
};

// The one section of the half-height blank strip.
class CBlankSectionHalf : public CGenericSection
{
public:
    static constexpr int kBackground = 738;
    CBlankSectionHalf();
    void OnPostCreate() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
};
