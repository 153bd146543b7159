#pragma once
// The preset library page's two file dialogs: load (also used for import) and save-as. Each shows
// a name box and the console's preset library files, listed every frame through the filing client
// when it has one; without one the name is typed. OK hides the dialog and tells the owner code 11;
// the owner reads the name (and the overwrite tick of save-as) and does the work.
//
// A name reaches the owner only as one plain file name (not empty, no "/" or "\", no "..", no
// control character) or as a name of the list unchanged; otherwise OK keeps the dialog open.

#include "Dialog.h"

class CFilingSystemManager;

class CPresetLoadFileDialog : public CDialog
{
public:
    static constexpr int cnLayout = 131;

    CPresetLoadFileDialog() = default;
    explicit CPresetLoadFileDialog(CFilingSystemManager* filing) : m_pFilingSystemManager(filing) {}
    ~CPresetLoadFileDialog() override = default;

    // The name box's text; empty without a name box or for a name that may not be sent.
    CStdStr<char> GetSelectedFilename();

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void OnClickedOkUp(int);

    CFilingSystemManager* m_pFilingSystemManager = nullptr;
    // Load (false) or import (true); set and read back by the owner.
    bool m_bImport = false;
};

class CPresetSaveAsDialog : public CDialog
{
public:
    static constexpr int cnLayout = 132;

    CPresetSaveAsDialog() = default;
    explicit CPresetSaveAsDialog(CFilingSystemManager* filing) : m_pFilingSystemManager(filing) {}
    ~CPresetSaveAsDialog() override = default;

    CStdStr<char> GetSelectedFilename();
    bool GetIsOverwriteEnabled();

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInitDynamicResources() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void OnClickedOkUp(int);

    CFilingSystemManager* m_pFilingSystemManager = nullptr;

private:
    int m_nLastSelection = 0;
};
