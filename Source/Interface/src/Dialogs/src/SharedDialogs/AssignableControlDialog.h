#pragma once
// What the console's eight assignable rotaries are assigned to, and (in the setup form) three
// lists to choose a category, a channel and a parameter, with one assign button per control. Each
// assignment is one integer console parameter (bits 0-7 path type, 8-15 path, 16 set, 20-31
// parameter); the dialog rebuilds a column whenever its word changes and writes a word only when
// an assign button is pressed.

#include "Dialog.h"
#include "ParameterAddressing.h"

#include <set>

class CAssignableControlDialog : public CDialog
{
public:
    static constexpr int kControls = 8;
    static constexpr int kCategories = 7;

    CAssignableControlDialog();
    ~CAssignableControlDialog() override = default;

    void AddToBlackList(int pathType, int param) { m_setBlackList.insert(Key(pathType, param)); }
    void AddToFXBlackList(int fxType, int param) { m_setFXBlackList.insert(Key(fxType, param)); }
    bool IsOnBlackList(int pathType, int param) const { return m_setBlackList.count(Key(pathType, param)) != 0; }
    bool IsOnFXBlackList(int fxType, int param) const { return m_setFXBlackList.count(Key(fxType, param)) != 0; }

    void UpdateRotary(int index);
    void AssignFormat(int firstTextID, int pathType, int param, int index);
    void AssignFxFormat(int firstTextID, int fxType, int param, int index);
    void OnClickedAssignButton(CPoint const& point, int index);
    void OnClickedOkUp(int);
    void OnClickedSetupUp(int);
    void ShowSetupControls(bool show);

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    int GetRingImageID(int index) const { return index >= 0 && index < kControls ? m_anRingImageID[index] : -1; }
    bool SetupControlsVisible() const { return m_bSetupControlsVisible; }
    static const char* const kCategoryTexts[kCategories];

private:
    static int Key(int type, int param) { return param << 16 | (type & 0xFFFF); }
    template <typename T>
    void SetControlPath(int resourceID, int path);
    void RebuildLists(int category, int fx, int quads);

    bool m_bSetupControlsVisible = true;
    int m_nListPathType = -1;
    int m_nListFXType = -1;
    int m_nListGEQQuads = -1;
    int m_anAssignedPathType[kControls];
    int m_anAssignedPath[kControls];
    int m_anAssignedParameter[kControls];
    int m_anRingImageID[kControls];
    int m_anCategoryPathType[kCategories] = {-1, 1, 3, 5, 2, 4, 7};
    std::set<int> m_setBlackList;
    std::set<int> m_setFXBlackList;
    bool m_bListsBuilt = false;
    CMaxPathParameterArray m_MaxPathParameters;
};
