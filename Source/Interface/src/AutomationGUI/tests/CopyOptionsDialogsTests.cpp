// The copy scene dialog's destinations (kept by text, never "0") and Return, and the options
// dialog's eight flags through the views, a toggle, the button states and the compress request.
#include <gtest/gtest.h>

#include "AutoCopyDialog.h"
#include "AutomationOptionsDialog.h"
#include "BitmapButton.h"
#include "SceneEditorsTestSupport.h"

using namespace AutomationTest;
using namespace SceneEditorsTest;

TEST_F(SceneEditors, CopyDialogListsDestinationsAndKeepsTheChosenOne)
{
    CAutoCopyDialog oCopy;
    Make(oCopy, CRect(10, 10, 400, 150));
    oCopy.m_pAutomationManager = m_spoClient.get();
    StartConnected();
    DeliverScenes({{Scene(0, 0), "Safe", false, false}, {Scene(1, 0), "A", false, false}, {Scene(2, 0), "B", false, false}});
    oCopy.OnUpdateControlWithGlobalData();
    CListBox& roList = ListOf(oCopy, CAutoCopyDialog::g_lDestinationList);
    ASSERT_EQ(2, roList.GetCount());
    EXPECT_EQ("1", roList.GetListSelString(0));
    roList.SetSel(1);
    oCopy.OnNotifyParent(&roList, 8, 1, 0, 0, 0);
    EXPECT_EQ("2", oCopy.GetDynamicResource(CAutoCopyDialog::g_lMirrorBox)->GetWindowText());
    // A scene inserted before the chosen one does not move the choice.
    DeliverScenes({{Scene(0, 0), "Safe", false, false}, {Scene(1, 0), "A", false, false}, {Scene(1, 50), "C", false, false}, {Scene(2, 0), "B", false, false}});
    oCopy.OnUpdateControlWithGlobalData();
    EXPECT_EQ("2", oCopy.GetCopySceneNumber());
    // Return in the name box confirms like OK.
    oCopy.SetDefaultName("Copy");
    oCopy.SetVisible(true);
    oCopy.OnNotifyParent(oCopy.GetDynamicResource(CAutoCopyDialog::g_lNameBox), 13, 0, 0, 0, 0);
    EXPECT_FALSE(oCopy.IsVisible());
    ASSERT_FALSE(m_oOwner.notes.empty());
    EXPECT_EQ(11u, m_oOwner.notes.back().code);
    EXPECT_EQ("Copy", oCopy.GetCopySceneName());
    // Only the scene "0": no destination.
    DeliverScenes({{Scene(0, 0), "Safe", false, false}});
    oCopy.OnUpdateControlWithGlobalData();
    EXPECT_EQ(0, roList.GetCount());
    EXPECT_EQ("", oCopy.GetCopySceneNumber());
}

TEST_F(SceneEditors, OptionFlagsOfTheViewsAndToggles)
{
    CAutomationOptionsDialog oOptions;
    Make(oOptions, CRect(20, 30, 220, 300));
    auto const vector = [&] {
        std::vector<int> oFlags;
        for (bool b : oOptions.GetFilters())
            oFlags.push_back(b ? 1 : 0);
        return oFlags;
    };
    EXPECT_EQ(std::vector<int>(8, 1), vector());
    oOptions.OnNotifyParent(oOptions.GetDynamicResource(CAutomationOptionsDialog::g_lSimpleViewButton), 4, 0, 0, 0, 0);
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}), vector());
    oOptions.OnNotifyParent(oOptions.GetDynamicResource(CAutomationOptionsDialog::g_lComplexViewButton), 4, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<int>(8, 1), vector());
    size_t const uiBefore = m_oOwner.notes.size();
    oOptions.OnNotifyParent(oOptions.GetDynamicResource(CAutomationOptionsDialog::g_lSceneGpioButton), 4, 0, 0, 0, 0);
    EXPECT_FALSE(oOptions.GetFilterSceneGpio());
    EXPECT_TRUE(oOptions.GetFilterSceneMidi());
    EXPECT_EQ(uiBefore + 1, m_oOwner.notes.size());
    // The states follow the flags when shown; the top close button (105) confirms.
    oOptions.SetVisible(true);
    auto* poGpio = dynamic_cast<CBitmapButton*>(oOptions.GetDynamicResource(CAutomationOptionsDialog::g_lSceneGpioButton));
    ASSERT_NE(nullptr, poGpio);
    EXPECT_EQ(CButton::enButtonUp, poGpio->GetButtonState());
    oOptions.OnClickedOkUp(0);
    EXPECT_FALSE(oOptions.IsVisible());
    EXPECT_EQ(11u, m_oOwner.notes.back().code);

    // With empty scenes hidden, a view asks for the full list first; compress flips the mode.
    oOptions.m_pAutomationManager = m_spoClient.get();
    StartConnected();
    oOptions.OnNotifyParent(oOptions.GetDynamicResource(CAutomationOptionsDialog::g_lCompressButton), 4, 0, 0, 0, 0);
    AS::CAssignSceneListModeRequest oMode;
    Read(WaitSent(27, 1), oMode);
}
