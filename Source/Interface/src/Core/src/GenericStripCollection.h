#pragma once
// One channel strip of a strip page: a vertical stack of sections (CGenericSection), one per
// processing block of a channel. The strip creates its sections as child windows stacked from its
// top-left corner, owns them, passes its slot and channel numbers on to them, keeps one of them
// highlighted as the cursor of its navigation map and works out its channel's stereo pairing for
// its page.

#include "Array.h"
#include "ChannelStripTypes.h"
#include "GenericSection.h"
#include "Wnd.h"

class CGenericStripCollection : public CWnd
{
public:
    CGenericStripCollection();
    // Deletes the sections, which it owns.
    ~CGenericStripCollection() override;

    void SetCrossHairHighLight(int sectionType) override;
    // Clearing the strip's highlight clears its sections' too.
    void SetHighLight(bool on) override;
    // Creates and stacks the sections.
    void OnPostCreate() override;
    bool OnPaint(CDC* dc) override { return CWnd::OnPaint(dc); }
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    void SetSlotNumber(int slot) override;
    void SetChannelNumber(int channel) override;

    virtual void SetStripType(int type) { m_nStripType = type; }
    // Highlights the first section of the type alone; no notification.
    virtual void SetSectionHighLight(int sectionType);
    virtual bool IsNavigationKey(DFBInputDeviceKeySymbol key) const;
    virtual void MoveNavMapDown();
    virtual void MoveNavMapUp();
    // Re-stacks the sections with their present sizes, moving their controls with them.
    virtual void AdjustWindowSizes();
    virtual void SetSectionMinimised(enChannelSectionTypes type, bool minimised);
    virtual void SetStripOpacity(bool enabled, unsigned char opacity)
    {
        m_bStripOpacityEnabled = enabled;
        m_byStripOpacity = opacity;
    }
    virtual void SetStripVerticalScrollOffset() {}

    // The strip owns the section from now on; all sections are added before OnPostCreate.
    void AddSection(CGenericSection* section) { m_aSections.Add(section); }
    void UpdateStereoChannelStatus(int pathType, int parameter, bool fixedPairs);
    // Highlights the given section alone (none for null) and asks the page for the highlight.
    void OnHighLight(CWnd* section);
    // The type of the first highlighted section, -1 when none is.
    int GetSectionHighLight() const;
    void ClearSectionHighLight();
    // Moves the navigation map down and asks the page for the highlight.
    void ForceNavMap();

    int GetSectionCount() const { return m_aSections.GetSize(); }
    CGenericSection* GetSection(int index) const { return m_aSections[index]; }
    int GetStripType() const { return m_nStripType; }

    bool m_bStripOpacityEnabled = false;
    unsigned char m_byStripOpacity = 255;
    int m_nStripType = 0;
    CArray<CGenericSection*, CGenericSection*> m_aSections;
    bool m_bStereoLinked = false;
    bool m_bStereoFirst = false;

protected:
    // The index of the first highlighted section, -1 when none is.
    int HighlightedIndex() const;
    // Moves the highlight from the first highlighted section by `step` sections, wrapping round;
    // with none highlighted, highlights the first.
    void MoveNavMap(int step);
    // Whether the window is one of the strip's sections.
    bool IsOwnSection(CWnd const* wnd) const;
};

// A plain window that no page creates.
class CGenericStrip : public CWnd
{
public:
    CGenericStrip() { SetObjectName("CGenericStrip"); }
};
