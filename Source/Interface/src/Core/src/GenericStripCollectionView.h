#pragma once
// The page base of the channel-strip framework: a window that owns a row of channel strips and a
// set of detail areas, shows at most one detail area at a time chosen by section type, passes a
// channel number to the detail areas of one path type and turns a strip's request for the
// highlight into a strip highlight. Strips of one screen column stand in several parallel arrays
// (array index = kind of strip, position = slot), so that different kinds of strip can stand in one
// column and be swapped by visibility.

#include "Array.h"
#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"
#include "GenericStripCollection.h"
#include "Wnd.h"

class CGenericStripCollectionView : public CWnd
{
public:
    static constexpr int kStripArrays = 6;

    CGenericStripCollectionView();
    // Deletes every strip and every detail area it was given.
    ~CGenericStripCollectionView() override;

    void SetCrossHairHighLight(int) override {}
    void OnPostCreate() override {}
    // Numbers the strips of array 0 by position, moves the first strip's navigation map, gives every
    // input-channel detail area channel 0 and highlights slot 0.
    void OnInit() override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    // Cursor right and left press the output bay's scroll buttons.
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    // A strip's request for the highlight (code 10) highlights its slot.
    bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override;

    virtual void SetSlotStripVisibility(int, int) {}
    virtual void SetDetailPathNumber(int pathType, int channel);
    virtual void SetStripHighlight(int) {}
    virtual void SelectDetailArea(enChannelSectionTypes) {}
    virtual void SetInputChannelPage(int) {}

    // The page owns the strip from now on; an array index outside 0-5 selects array 0. The strip's
    // slot number becomes its position in the array.
    void AddStrip(int array, CGenericStripCollection* strip);
    void AddDetail(CGenericDetailArea* area) { m_apDetailAreas.Add(area); }
    // Hides every detail area, then shows the first of the section type.
    void ShowDetailArea(enChannelSectionTypes type);
    void OnHighLightArray(CWnd*, int slot) { SetStripHighlight(slot); }
    bool IsNavigationKey(DFBInputDeviceKeySymbol key) const;

    int GetStripCount(int array) const { return m_apStripArrays[array].GetSize(); }
    CGenericStripCollection* GetStrip(int array, int slot) const { return m_apStripArrays[array][slot]; }
    int GetDetailAreaCount() const { return m_apDetailAreas.GetSize(); }
    CGenericDetailArea* GetDetailArea(int index) const { return m_apDetailAreas[index]; }

    int m_nStripArrayCount = kStripArrays;
    CArray<CGenericStripCollection*, CGenericStripCollection*> m_apStripArrays[kStripArrays];
    CArray<CGenericDetailArea*, CGenericDetailArea*> m_apDetailAreas;

protected:
    // The position of the window in a strip array, -1 when it is not there.
    int PositionIn(int array, CWnd const* strip) const;
};
