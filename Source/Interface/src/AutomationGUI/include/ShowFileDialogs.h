#pragma once
// The show automation page's two show file dialogs: load (a list of the console's shows and a name
// box; a click on a list item copies its name) and save-as (a name box cleaned of unsafe bytes, a
// list of the console's files, an overwrite tick box and a notice when the name exists). Both list
// files through a filing client when they are given one; without one the user types the name.
//
// A name the user typed reaches the owner only as one plain file name (not empty, no "/" or "\",
// no "..", no control character); a name picked from the list reaches it unchanged.

#include "Dialog.h"
#include "QueryDialogs.h"

class CFilingSystemManager;

class CAutoLoadFileDialog : public CDialog
{
public:
    CAutoLoadFileDialog() = default;
    explicit CAutoLoadFileDialog(CFilingSystemManager* filing) : m_pFilingSystemManager(filing) {}
    ~CAutoLoadFileDialog() override = default;

    CStdStr<char> GetSelectedFilename();
    void SetFilingSystemManager(CFilingSystemManager* filing) { m_pFilingSystemManager = filing; }
    int GetDialogFunction() const { return m_iDialogFunction; }
    bool IsShowListRequested() const { return m_bShowListRequested; }

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

private:
    void OnClickedOkUp();

    CFilingSystemManager* m_pFilingSystemManager = nullptr;
    bool m_bShowListRequested = false;
    int m_iDialogFunction = 0;
    // The name last copied from the list: it is passed on unchanged.
    CStdStr<char> m_strPickedName;
};

class CAutoSaveAsDialog : public CDialog
{
public:
    CAutoSaveAsDialog() = default;
    explicit CAutoSaveAsDialog(CFilingSystemManager* filing) : m_pFilingSystemManager(filing) {}
    ~CAutoSaveAsDialog() override = default;

    // The cleaned name (the first ".show" ending kept, the unsafe bytes removed), written back into
    // the box; a name picked from the list and left as it is comes back unchanged.
    CStdStr<char> GetSelectedFilename();
    // The cleaning of a typed name.
    static CStdStr<char> CleanName(CStdStr<char> const& typed);
    bool GetIsOverwriteEnabled();
    void SetFilingSystemManager(CFilingSystemManager* filing) { m_pFilingSystemManager = filing; }
    void FocusSaveAs();
    int GetDialogFunction() const { return m_iDialogFunction; }
    bool IsFilenameSameAsExisting();
    CQueryMessageBoxDialog& OverwriteNotice() { return m_dlgOverwriteNotice; }

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

private:
    void OnClickedOkUp();

    CFilingSystemManager* m_pFilingSystemManager = nullptr;
    int m_iDialogFunction = 0;
    CQueryMessageBoxDialog m_dlgOverwriteNotice;
    int m_iLastListSelection = 0;
    CStdStr<char> m_strPickedName;
};
