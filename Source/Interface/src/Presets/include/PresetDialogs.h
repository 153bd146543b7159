#pragma once
// The main screen's two preset dialogs. The browser (CPresetLoadDialog) lists the presets of its
// copy of the editor's library that fit a channel or effect slot and applies the chosen one; the
// store dialog (CPresetSaveDialog) captures the settings that a preset type covers for a channel,
// adds or replaces the preset in its copy of the library and stores the library on the preset
// library service. Both report OK to their owner with code 11; the owner then copies the dialog's
// library back into the editor's.

#include "Dialog.h"
#include "PPCArray.h"
#include "PPCPreset.h"
#include "QueryDialogs.h"

class CAutomationPresetManager;

class CPresetLoadDialog : public CDialog
{
public:
    static constexpr int cnLayout = 286;

    CPresetLoadDialog();
    ~CPresetLoadDialog() override = default;

    // The owner's raise: false (nothing shown) for preset type 0 or a path type outside -1..50;
    // otherwise the type, path type and path are set, the library copied in and the dialog opened
    // modal with the focus.
    bool Raise(int presetType, int pathType, int path, const CPPCPresetLibrary& library);

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    void OnClickedOkUp(int);
    void OnClickedCancel(int);
    // Applies the preset of the selected row (nothing for no row or a row past the last).
    void OnClickedPresetLoad(int);

    CQueryMessageBoxDialog m_QueryDialog;
    CPPCPresetLibrary m_PresetLibrary;
    int m_enPresetType = 0;
    int m_enPathType = -1;
    int m_nPath = -1;
};

class CPresetSaveDialog : public CDialog
{
public:
    static constexpr int cnLayout = 287;
    // Dialog functions of the query box.
    static constexpr int cnOverwrite = 1;
    static constexpr int cnTooLarge = -1;

    explicit CPresetSaveDialog(CPPCArrayHelper& helper);
    ~CPresetSaveDialog() override = default;

    // The owner's raise: false (nothing shown) for preset type 0 or a path type outside -1..50;
    // otherwise the type, path type and path are set, the library loaded (SetLoadedPresetFile) and
    // the dialog opened modal with the focus, which captures the preset.
    bool Raise(int presetType, int pathType, int path, CPPCPresetLibrary& library);
    // Working copy of the library; notes emptied, name = type name, author = library owner.
    void SetLoadedPresetFile(CPPCPresetLibrary& library);

    // Showing proposes a name and captures the preset, then shows the window.
    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    void OnClickedOkUp(int);
    // True when the dialog may close (the preset added and stored, or no client).
    bool AddOrReplacePreset(bool store);
    void OnPositiveResponseFromQueryDialog(int function);
    void OnSelChangePresetNameToSave(int);

    // The context text stored with a preset: the path type's name, "none" for -1, for a path type
    // outside 0..50 and for the path-free types.
    static CStdStr<char> ContextText(int presetType, int pathType);

    CAutomationPresetManager* m_pPresetManager = nullptr;
    CQueryMessageBoxDialog m_QueryDialog;
    CPPCPresetLibrary m_PresetLibrary;
    CPPCPreset m_Preset;
    CPPCArrayHelper& m_PPCArrayHelper;
    int m_enPresetType = 0;
    int m_enPathType = -1;
    int m_nPath = -1;

private:
    void Capture();
    void Ask(int function, const char* line1, const char* line2, bool hideCancel);
    void Close();
};

namespace PresetDialogs
{
// A path type a preset dialog may be raised for: -1 (none) or one of the console's 51.
inline bool IsRaisablePathType(int pathType) { return pathType >= -1 && pathType <= 50; }
// Creates a query box as a child of a preset window: (10,10)-(400,150), "O.k", id 0, layout 98.
void CreateQueryBox(CWnd& owner, CQueryMessageBoxDialog& box);
// Clears the box, sets function, lines 1 and 2 and the Cancel button, and opens it modal.
void AskQuestion(CQueryMessageBoxDialog& box, int function, const char* line1, const char* line2, bool hideCancel);
// Hides a dialog, drops its focus and tells its parent code 11.
void CloseWithOk(CDialog& dialog);
// Writes to the log at information level, general module.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace PresetDialogs
