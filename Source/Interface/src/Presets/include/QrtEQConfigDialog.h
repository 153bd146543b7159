#pragma once
// The QRT EQ dialog: captures the console settings of one preset type for the detail channel into
// a library of its own that holds exactly that preset. A type list chooses the preset type; the
// context list shows the preset types the console keeps in global integers 109 to 123. Add captures
// (and writes the type into global integer 109); OK hands the library to the owner with code 11.

#include "Dialog.h"
#include "PPCArray.h"
#include "PPCPreset.h"

class CQrtEQConfigDialog : public CDialog
{
public:
    static constexpr int cnLayout = 289;
    // The type list: its texts and the preset type each stands for.
    struct STypeEntry
    {
        const char* text;
        int presetType;
    };
    static const STypeEntry caTypeList[28];

    explicit CQrtEQConfigDialog(CPPCArrayHelper& helper);
    ~CQrtEQConfigDialog() override = default;

    void SetLoadedPresetFile(CPPCPresetLibrary& library) { m_PresetLibrary = library; }

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    void OnClickedAddQrtEQ(int);
    void OnSelChangeContextEvent(int);
    void OnClickedOkUp(int);

    CPPCPresetLibrary m_PresetLibrary;
    CPPCPreset m_Preset;
    CPPCArrayHelper& m_PPCArrayHelper;
    int m_enPresetType = 0;
    int m_enPathType = -1;
    int m_nPath = -1;
};
