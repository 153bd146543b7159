#pragma once
// The channel detail panel: the 208-pixel column beside the input strip page, the output overview
// page or the effects rack page (view id 133). It owns one detail area per section of every path
// kind (input channel, aux return, sub-mix, matrix output, master) and one fader area per surround
// mode where the fader differs, and shows at most one of them.
//
// The panel never decides the selection: each frame it reads the GUI-state integers that the
// console keeps per GUI bay (selected path, its path type and the detail context) and the global
// surround mode, maps them to a section type and surround mode and shows the first area that has
// both. Pages and areas change the selection only by pressing the console's surface buttons.
//
// The main screen creates it through the view factory, creates its window on (816, 38)-(1024, 768),
// adds it to its children and runs InitialiseFonts, OnInitDynamicResources, OnPostCreate and OnInit;
// notification 7 with the flag true puts it at the left screen edge, false at the right.

#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"
#include "View.h"

#include <vector>

// Registers the panel's creator with the view factory under view id 133.
void RegisterChannelDetailPanel();

class CLNZChannelDetailView : public CWnd, public OpNewCreator<CLNZChannelDetailView>
{
public:
    static constexpr int kViewID = 133;
    // The blank background painted while no area is shown.
    static constexpr int kBlankBackground = 834;
    // The panel's place on the console screen and its left-edge place.
    static constexpr int kRightX = 816;
    static constexpr int kTop = 38;
    static constexpr int kWidth = 208;
    static constexpr int kHeight = 730;
    static constexpr unsigned kNotifyDrawLeft = 7;
    static constexpr int kAreaCount = 45;

    CLNZChannelDetailView();
    ~CLNZChannelDetailView() override;
    CLNZChannelDetailView(const CLNZChannelDetailView&) = delete;
    CLNZChannelDetailView& operator=(const CLNZChannelDetailView&) = delete;

    // Type 7 moves the panel (the first data word is the left flag); others are ignored.
    bool OnNotify(unsigned type, long const* data, long* out) override;
    // Creates every area's window on its background's size, as a child of the panel.
    void OnPostCreate() override;
    void OnInitDynamicResources() override {}
    void OnInit() override;
    // The shown area, or the blank background when none is shown.
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    // The per-frame selection, then the shown area's update.
    bool OnUpdateControlWithGlobalData() override;

    // Every area of the path type shows the path.
    virtual void SetDetailPathNumber(int pathType, int path);

    // Hides every area and shows the first whose section type and surround mode are both the given
    // ones; none for section type -1.
    void ShowDetailArea(int sectionType, enSurroundModes surroundMode);
    // Moves the panel and every area to the left screen edge (true) or back to the right.
    void DrawLeft(bool left);
    // Hides every area's stereo-linking dialog.
    void HideStereoLink();

    // The section type and surround mode shown for a path type (1-5) and detail context (0-14):
    // the global surround mode counts only on the fader context of path types 1-4. Anything else
    // gives section type -1.
    struct SSelection
    {
        int sectionType;
        enSurroundModes surroundMode;
    };
    static SSelection SelectionFor(int pathType, int context, int globalSurroundMode);

    // The areas in creation order, and the shown one (null when none is).
    const std::vector<CGenericDetailArea*>& Areas() const { return m_apDetailAreas; }
    CGenericDetailArea* ShownArea() const;
    bool IsDrawnLeft() const { return m_bDrawLeft; }
    bool NoAreaShown() const { return m_bNoAreaShown; }

private:
    int m_nDetailPath = -1;
    int m_nDetailPathType = -1;
    int m_nGUIContext = -1;
    std::vector<CGenericDetailArea*> m_apDetailAreas;
    bool m_bDrawLeft = false;
    bool m_bNoAreaShown = true;
};
