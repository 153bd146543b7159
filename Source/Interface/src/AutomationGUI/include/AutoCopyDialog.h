#pragma once
// The copy scene dialog of the show automation page: the name of the new scene and the destination
// scene, chosen from a drop-down list of the show's scenes that is rebuilt from the automation
// client every frame. OK (or Return in the name box) tells the owner code 11 with the dialog
// function; the owner then asks the client for the copy. Controls from the layout records of
// parent 204. GUI thread only.
#include "Dialog.h"
#include "StdStr.h"

class CAutomationManager;
class CListBox;

class CAutoCopyDialog : public CDialog
{
public:
    static constexpr int g_nLayoutID = 204;
    static constexpr long g_lNameBox = 46;
    static constexpr long g_lDestinationList = 47;
    static constexpr long g_lMirrorBox = 48;
    static constexpr long g_lOKButton = 105;
    static constexpr long g_lCloseButton = 106;
    static constexpr long g_lCancelButton = 112;
    static constexpr int g_nBackgroundImage = 1617;
    static constexpr unsigned long g_ulItemColour = 0x96000000ul;

    CAutoCopyDialog();
    ~CAutoCopyDialog() override;

    CStdStr<char> GetCopySceneName() const;
    CStdStr<char> GetCopySceneNumber() const;
    void SetDefaultName(CStdStr<char> const& roName);
    void ClearScenes();
    // Appends a destination (not for the scene "0"), then mirrors the list's first item.
    void AddScene(CStdStr<char> const& roPosition);
    int GetDialogFunction() const { return m_nDialogFunction; }

    void OnClickedOk(int) {}
    void OnClickedOkUp(int);
    void OnEnterClosedTextBox(int) { OnClickedOkUp(0); }
    void OnClickedCancelUp(int);
    void OnLoseFocus() {}

    // Window operations.
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* poDC) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol eKey, int nModifiers) override { return CWnd::OnKeyDown(eKey, nModifiers); }
    bool OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override;
    bool OnUpdateControlWithGlobalData() override;

    CStdStr<char> m_strPrompt;
    // The main screen's automation client; null until the service clients exist.
    void SetAutomationManager(CAutomationManager* poClient) { m_pAutomationManager = poClient; }
    CAutomationManager* m_pAutomationManager;

private:
    CListBox* DestinationList() const;
    void MirrorSelection();
    void Close(bool bConfirmed);

    int m_nDialogFunction;
};
