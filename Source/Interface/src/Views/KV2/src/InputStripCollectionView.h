#pragma once
// The input strip page (view 105): eight columns of input-channel strips and, to their right, the
// detail area of the selected channel and section. The console keeps the page's state in
// parameters: one row of strip parameters per slot (path type 16) and one set of detail-panel
// parameters per bay (path type 17). Every frame the page makes its strips and areas follow that
// state; every selection is sent back as a momentary press and shows once the console has taken it.
// Paging through banks of eight inputs is the console's: the page shows the bank's label and offers
// the scroll keys.

#include "GenericStripCollectionView.h"
#include "View.h"

class CInputStripCollectionView : public CGenericStripCollectionView, public OpNewCreator<CInputStripCollectionView>
{
public:
    static constexpr int kViewID = 105;
    static constexpr int kSlots = 8;
    static constexpr int kDefaultStride = 102;

    CInputStripCollectionView();
    ~CInputStripCollectionView() override = default;

    // Showing the hidden page on bay 1 first puts the assignable controls in their global mode.
    void SetVisible(bool show) override;
    // Places and creates the strips and the detail areas.
    void OnPostCreate() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetStripHighlight(int slot) override;
    void SelectDetailArea(enChannelSectionTypes type) override;

    using CGenericStripCollectionView::SetSlotStripVisibility;
    // Of the strips of a slot, shows the one of the array (or, with hideAll, none).
    virtual void SetSlotStripVisibility(int slot, int array, bool hideAll);

    // Presses the select switch of a section type on a strip row (the EQ's by the selected band).
    void SetSectionSelect(int row, enChannelSectionTypes type);
    // The section type of the detail area the console's GUI context names, -1 for none.
    enChannelSectionTypes GetCurrentGUIContext() const;
    // The bank label: a control group's name, or "Channels" and the bank's inputs.
    CStdStr<char> GetContextText(int context);
    // Closes the detail areas' stereo-linking dialogs.
    void HideStereoLink();

    // Between GUI contexts and section types.
    static int ContextToSectionType(int context);
    static int SectionTypeToContext(int sectionType);

    int m_nSelectedChannel = 0;
    int m_nBayContext = 0;
};

// Registers the page under its view id in the view factory.
void RegisterInputStripPage();
