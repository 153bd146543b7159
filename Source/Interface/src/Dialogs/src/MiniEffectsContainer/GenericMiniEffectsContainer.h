#pragma once
// The thumbnail of one effect slot on the effects rack: the effect's thumbnail picture and the
// small controls of its mini view, all bound to the slot. It follows the slot's effect type every
// frame (showing that effect's group of controls), drives the special displays of six effects and
// tells the rack page about presses and releases on it.

#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "Wnd.h"

#include <sys/time.h>

class CGenericMiniEffectsContainer : public CWnd, public CGenericPPCInterface<int>
{
public:
    // The mini-view groups of every effect type, in the order the container builds them.
    static const long kGroups[33];
    // Adds one effect page's mini-view layout records to the global list (once for the program).
    typedef void (*MiniDialogControlsAdder)();
    // The effect pages register their adders, in the order the container is to run them.
    static void RegisterMiniDialogControls(MiniDialogControlsAdder adder);
    // The HRV6 page's preset names (entries 0-48 name presets).
    static void SetHRV6PresetNames(const char* const* names, int count);

    CGenericMiniEffectsContainer();
    explicit CGenericMiniEffectsContainer(CWnd* parent);
    ~CGenericMiniEffectsContainer() override = default;

    void forwardshimSetPath(int slot) override { m_nPath = slot; }
    void SetChannelNumber(int slot) override { m_nPath = slot; }
    void OnInitDynamicResources() override;
    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;

    // The group and the thumbnail picture of an effect type (-1 group: none).
    static long GroupOf(int effectType);
    int BackgroundImageOf(int effectType) const;
    // The preset index of the HRV6 title for the stored position x: 0..48 (not a number counts as 0).
    static int HRV6PresetIndex(float x);
    // The preset name in a field of 19 characters (longer names whole); empty without a name.
    static CStdStr<char> HRV6PresetText(int index);

    void _DoTapeSaturationAnimation(CDC* dc);
    void _DoSA22Metering();
    void _DoVariablePhaseStereoLinkLED();
    void _DoMultibandDistortionXoverMiniDisplays();
    void _DoHRV6PresetDisplay();
    void _DoSpectrumAnalyserGraph(CDC* dc);

    int m_nUpBitmapID = -1;
    bool m_bPressed = false;
    int m_nEffectType = -1;
    bool m_bBay1Position = true;
    int m_nAnimationFrame = 0;
    timeval m_tvLastFrame{};
    // What the SA22 meters saw last, per container, so that two slots never reset each other's
    // held peaks.
    float m_fPreviousReferenceLevel = 0.f;
    float m_fPreviousCompareMode = 0.f;
    float m_fPreviousResolution = 0.f;

private:
    float SlotRotary(int parameter) const;
};

// Control type 28.
PELTOSET_CONTROL_CREATOR(GenericMiniEffectsContainerControlCreator, 28);
