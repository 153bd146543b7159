// The channel detail panel against the process's store: its 45 areas in their order and sizes, the
// selection of the shown area from the GUI state, its move to the left screen edge, and the
// overview areas' bank buttons.

#include "ChannelStripsTestSupport.h"
#include "LNZChannelDetailView.h"
#include "BusVisualConfig.h"
#include "ConsoleDialogs.h"
#include "BusVisualDynamics.h"
#include "BusVisualEQ.h"
#include "BusVisualFader.h"
#include "RotaryPot.h"
#include "Fader.h"
#include "LNZOverviewAreas.h"
#include "MastersDetailLayout.h"
#include "MatrixDetailLayout.h"
#include "SubMixDetailLayout.h"
#include "ValueControls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using striptest::StripTest;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

struct SAreaRow
{
    const char* name;
    int section, surround, pathType, background;
};
// The panel's areas in creation order, by the object names they give themselves.
const SAreaRow kAreas[45] = {
    {"CVX4ChannelVisualCompressorDetailArea", 5, 0, 1, 6921},
    {"CVX4ChannelVisualConfigDetailArea", 1, 0, 1, 835},
    {"CVX4ChannelVisualDirectDetailArea", 3, 0, 1, 835},
    {"CVX4ChannelVisualEQDetailArea", 2, 0, 1, 6923},
    {"CVX4ChannelVisualFaderDetailArea", 7, 0, 1, 6916},
    {"CVX4ChannelVisualQuadFaderDetailArea", 7, 1, 1, 6919},
    {"CVX4ChannelVisualLCRSFaderDetailArea", 7, 2, 1, 6918},
    {"CVX4ChannelVisual5_1FaderDetailArea", 7, 3, 1, 6917},
    {"CChannelVisualGateDetailArea", 8, 0, 1, 840},  // the gate keeps the shared area's name
    {"CVX4ChannelVisualInsertDetailArea", 4, 0, 1, 6922},
    {"CLNZChannelVisualSendsDetailArea", 6, 0, 1, 7245},
    {"CLNZChannelVisualOverviewDetailArea", 10, 0, 1, 7123},
    {"CLNZSubMixVisualOverviewDetailArea", 22, 0, 3, 7122},
    {"CVX4SubMixVisualConfigDetailArea", 17, 0, 3, 1130},
    {"CVX4SubMixVisualDynamicsDetailArea", 18, 0, 3, 6921},
    {"CGenericDetailArea", 19, 0, 3, 6931},  // the sub-mix EQ area sets no name of its own
    {"CVX4SubMixVisualFaderDetailArea", 21, 0, 3, 6916},
    {"CVX4SubMixVisual5_1FaderDetailArea", 21, 3, 3, 6917},
    {"CVX4SubMixVisualQuadFaderDetailArea", 21, 1, 3, 6919},
    {"CVX4SubMixVisualLCRSFaderDetailArea", 21, 2, 3, 6918},
    {"CLNZSubMixVisualMatrixDetailArea", 20, 0, 3, 7244},
    {"CLNZAuxReturnVisualOverviewDetailArea", 15, 0, 2, 7121},
    {"CVX4AuxReturnVisualConfigDetailArea", 11, 0, 2, 6933},
    {"CVX4AuxReturnVisualFaderDetailArea", 13, 0, 2, 1188},
    {"CVX4AuxReturnVisual5_1FaderDetailArea", 13, 3, 2, 6917},
    {"CVX4AuxReturnVisualQuadFaderDetailArea", 13, 1, 2, 6919},
    {"CVX4AuxReturnVisualLCRSFaderDetailArea", 13, 2, 2, 6918},
    {"CLNZAuxReturnVisualMatrixDetailArea", 12, 0, 2, 7245},
    {"CVX4AuxReturnInsertDetailArea", 16, 0, 2, 6922},
    {"CVX4AuxReturnEQDetailArea", 14, 0, 2, 6923},
    {"CLNZMatrixVisualOverviewDetailArea", 30, 0, 5, 7003},
    {"CVX4MatrixVisualConfigDetailArea", 25, 0, 5, 1352},
    {"CVX4MatrixVisualDynamicsDetailArea", 26, 0, 5, 6921},
    {"CVX4MatrixVisualEQDetailArea", 27, 0, 5, 6931},
    {"CVX4MatrixVisualFaderDetailArea", 28, 0, 5, 6932},
    {"CLNZMatrixVisualSendsDetailArea", 29, 0, 5, 7246},
    {"CLNZMastersVisualOverviewDetailArea", 41, 0, 4, 7124},
    {"CVX4MastersVisualConfigDetailArea", 34, 0, 4, 1355},
    {"CVX4MastersVisualDynamicsDetailArea", 35, 0, 4, 6921},
    {"CVX4MastersVisualEQDetailArea", 36, 0, 4, 6931},
    {"CVX4MastersVisualFaderDetailArea", 37, 0, 4, 6932},
    {"CVX4MastersVisualQuadFaderDetailArea", 37, 1, 4, 6919},
    {"CVX4MastersVisualLCRSFaderDetailArea", 37, 2, 4, 6918},
    {"CVX4MastersVisual5_1FaderDetailArea", 37, 3, 4, 6917},
    {"CLNZMastersVisualMatrixDetailArea", 38, 0, 4, 7244},
};

// Sizes of their own for a few backgrounds, so that each area's size is seen to come from its
// picture; every other background is 208 x 730.
int HeightOf(int background)
{
    switch (background)
    {
    case 7003: return 600;
    case 1188: return 700;
    case 7246: return 512;
    default: return 730;
    }
}

void RegisterBackgrounds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const SAreaRow& row : kAreas)
        ctltest::FakeImage(row.background, 208, HeightOf(row.background));
    ctltest::FakeImage(834, 208, 730);
    AppendSubMixDetailLayoutTable(*GetGlobalResourceList());
    AppendMastersDetailLayoutTable(*GetGlobalResourceList());
    AppendMatrixDetailLayoutTable(*GetGlobalResourceList());
}

class DetailPanelTest : public StripTest
{
protected:
    std::unique_ptr<CLNZChannelDetailView> panel;

    void SetUp() override
    {
        StripTest::SetUp();
        RegisterBackgrounds();
        panel.reset(static_cast<CLNZChannelDetailView*>(ControlFactoryCreator::CreateView(CLNZChannelDetailView::kViewID)));
        ASSERT_NE(panel, nullptr);
        striptest::Start(*panel, CRect(816, 38, 1024, 768));
    }
    void Select(int pathType, int path, int context, int surround, int bay = 0)
    {
        SetInt(enVX4InputBayDetailArea, bay, DetailState::kDetailPathType, pathType);
        SetInt(enVX4InputBayDetailArea, bay, DetailState::kDetailPath, path);
        SetInt(enVX4InputBayDetailArea, bay, DetailState::kGUIContext, context);
        SetInt(enGlobals, 0, DetailState::kGlobalSurroundMode, surround);
        panel->OnUpdateControlWithGlobalData();
    }
    // The 1-based number of the shown area, 0 for none; fails when more than one is visible.
    int Shown() const
    {
        int shown = 0, visible = 0;
        const auto& areas = panel->Areas();
        for (size_t i = 0; i < areas.size(); ++i)
            if (areas[i]->IsVisible())
            {
                ++visible;
                shown = int(i) + 1;
            }
        EXPECT_LE(visible, 1);
        EXPECT_EQ(panel->NoAreaShown(), visible == 0);
        return shown;
    }
};

TEST_F(DetailPanelTest, CreatesItsFortyFiveAreasInOrderOnTheirBackgroundsSize)
{
    ASSERT_EQ(panel->Areas().size(), 45u);
    EXPECT_EQ(std::string(panel->GetObjectName().c_str()), "CLNZChannelDetailView");
    for (size_t i = 0; i < 45; ++i)
    {
        SCOPED_TRACE(kAreas[i].name);
        const CGenericDetailArea* area = panel->Areas()[i];
        EXPECT_EQ(std::string(area->GetObjectName().c_str()), kAreas[i].name);
        EXPECT_EQ(area->GetSectionType(), kAreas[i].section);
        EXPECT_EQ(int(area->GetSurroundMode()), kAreas[i].surround);
        EXPECT_EQ(int(area->GetPathType()), kAreas[i].pathType);
        EXPECT_EQ(area->GetActualBackGroundBitmapID(), kAreas[i].background);
        const CRect r = area->GetWindowRect();
        EXPECT_EQ(r, CRect(816, 38, 816 + 208, 38 + HeightOf(kAreas[i].background)));
        EXPECT_FALSE(area->IsVisible());
    }
    EXPECT_TRUE(panel->NoAreaShown());
}

// Every path type, context and surround mode against the area the console's selection shows:
// the first area in creation order with the section type and surround mode of the selection.
TEST_F(DetailPanelTest, SelectionTableShowsTheFirstMatchingAreaOrNone)
{
    // Area numbers by context (rows) and path type 1-5; 0 none. Context 14 depends on the surround
    // mode below.
    const int byContext[14][5] = {
        {12, 22, 13, 37, 31}, {2, 23, 14, 38, 32}, {3, 0, 0, 0, 0},      {10, 29, 14, 38, 32},
        {1, 23, 15, 39, 33},  {9, 23, 14, 39, 32}, {0, 0, 0, 0, 0},      {11, 28, 21, 45, 36},
        {4, 30, 16, 40, 34},  {4, 30, 16, 40, 34}, {4, 30, 16, 40, 34},  {4, 30, 16, 40, 34},
        {0, 30, 16, 40, 34},  {0, 30, 16, 40, 34},
    };
    // The fader context by surround mode 0-3 (rows) and path type.
    const int fader[4][5] = {
        {5, 24, 17, 41, 35}, {6, 26, 19, 42, 35}, {7, 27, 20, 43, 35}, {8, 25, 18, 44, 35}};
    int checked = 0;
    for (int pathType = -1; pathType <= 6; ++pathType)
        for (int context = -1; context <= 15; ++context)
            for (int surround = -1; surround <= 5; ++surround)
            {
                int expected = 0;
                const bool known = pathType >= 1 && pathType <= 5 && context >= 0 && context <= 14;
                if (known && context < 14)
                    expected = byContext[context][pathType - 1];
                else if (known && pathType == 5)
                    expected = 35;  // the matrix fader ignores the surround mode
                else if (known && surround >= 0 && surround <= 3)
                    expected = fader[surround][pathType - 1];
                Select(pathType, 1, context, surround);
                ASSERT_EQ(Shown(), expected) << "path type " << pathType << " context " << context << " surround "
                                             << surround;
                ++checked;
            }
    EXPECT_EQ(checked, 8 * 17 * 7);
}

TEST_F(DetailPanelTest, SelectedPathReachesOnlyTheAreasOfItsPathTypeAndBayAboveOneReadsBayZero)
{
    g_nGlobalGUIBayNumber = 2;
    Select(enVirtualMasters, 2, 0, 0);
    EXPECT_EQ(Shown(), 37);
    for (size_t i = 0; i < 45; ++i)
        if (kAreas[i].pathType == enVirtualMasters)
            EXPECT_EQ(panel->Areas()[i]->GetChannelNumber(), 2) << kAreas[i].name;
        else
            EXPECT_NE(panel->Areas()[i]->GetChannelNumber(), 2) << kAreas[i].name;
    // Bay 1 has its own selection.
    g_nGlobalGUIBayNumber = 1;
    Select(enVirtualMainOuts, 2, 7, 0, 1);
    EXPECT_EQ(Shown(), 36);
    EXPECT_EQ(panel->Areas()[35]->GetChannelNumber(), 2);
}

// The areas that build the detail-area base's step (the config areas) carry a hidden
// stereo-linking dialog; the stereo-link step points it at the path and shows it, and a new
// selection of the panel hides it again. Areas that skip the step have none.
TEST_F(DetailPanelTest, ConfigAreasCarryTheStereoLinkingDialogThatASelectionChangeHides)
{
    CGenericDetailArea* masters = panel->Areas()[37];
    ASSERT_EQ(std::string(masters->GetObjectName().c_str()), "CVX4MastersVisualConfigDetailArea");
    CStereoLinkingDialog* dialog = dynamic_cast<CStereoLinkingDialog*>(masters->StereoLinkingDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(dialog->GetWindowRect().TopLeft(), CPoint(20, 30));
    EXPECT_EQ(panel->Areas()[40]->StereoLinkingDialog(), nullptr);  // the masters fader area
    Select(enVirtualMasters, 1, 1, 0);
    masters->InitialiseAndInvokeStereoLinkWithPathAndPathType(enVirtualMasters, 1);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(dialog->GetPathType(), int(enVirtualMasters));
    EXPECT_EQ(dialog->GetPath(), 1);
    Select(enVirtualMasters, 2, 1, 0);
    EXPECT_FALSE(dialog->IsVisible());
}

TEST_F(DetailPanelTest, DrawLeftMovesPanelAreasAndTheirControlsOncePerChange)
{
    Select(enVirtualMicInputs, 0, 7, 0);  // the sends area, with the controls of its layout
    CGenericDetailArea* sends = panel->Areas()[10];
    CWnd* pot = sends->GetDynamicResource(4020400);
    ASSERT_NE(pot, nullptr);
    const CRect potAtRight = pot->GetWindowRect();
    const long left[] = {1}, right[] = {0};

    panel->OnNotify(7, left, nullptr);
    EXPECT_TRUE(panel->IsDrawnLeft());
    EXPECT_EQ(panel->GetWindowRect().left, 0);
    EXPECT_EQ(panel->GetWindowRect().Width(), 208);
    for (CGenericDetailArea* area : panel->Areas())
        EXPECT_EQ(area->GetWindowRect().TopLeft(), CPoint(0, 38));
    EXPECT_EQ(pot->GetWindowRect().left, potAtRight.left - 816);

    panel->OnNotify(7, left, nullptr);  // the same flag again: no second move
    EXPECT_EQ(pot->GetWindowRect().left, potAtRight.left - 816);

    panel->OnNotify(7, right, nullptr);
    EXPECT_FALSE(panel->IsDrawnLeft());
    EXPECT_EQ(panel->GetWindowRect().left, 816);
    for (CGenericDetailArea* area : panel->Areas())
        EXPECT_EQ(area->GetWindowRect().TopLeft(), CPoint(816, 38));
    EXPECT_EQ(pot->GetWindowRect(), potAtRight);

    panel->OnNotify(3, left, nullptr);  // other notifications are ignored
    EXPECT_FALSE(panel->IsDrawnLeft());
}

// A bank button press steps the console's bank with one surface-button press per bank.
TEST_F(DetailPanelTest, OverviewBankButtonsPressTheScrollButtonsOncePerBank)
{
    auto* input = dynamic_cast<CLNZGenericOverviewDetailArea*>(panel->Areas()[11]);
    auto* subMix = dynamic_cast<CLNZGenericOverviewDetailArea*>(panel->Areas()[12]);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(subMix, nullptr);
    Select(enVirtualMicInputs, 0, 0, 0);
    ASSERT_NE(input->GetDynamicResource(4022010), nullptr);
    auto pressesOf = [](const std::vector<testsupport::QueuedChange>& writes, int parameter) {
        int presses = 0;
        for (size_t i = 0; i + 1 < writes.size(); ++i)
            if (writes[i].pathType == enVX4InputBayDetailArea && writes[i].parameter == parameter &&
                writes[i].value == 1 && writes[i + 1].parameter == parameter && writes[i + 1].value == 0)
                ++presses;
        return presses;
    };
    const struct
    {
        CLNZGenericOverviewDetailArea* area;
        int current, button;
        int up, down;  // presses of enMixScrollByEightUp (38) and enMixScrollByEightDown (39)
    } cases[] = {
        {input, 11, 0, 11, 0}, {input, 0, 11, 0, 11}, {input, 4, 4, 0, 0},  {input, 2, 9, 0, 7},
        {subMix, 9, 11, 0, 2}, {subMix, 0, 3, 0, 0},  {subMix, 11, 9, 2, 0},
    };
    for (const auto& c : cases)
    {
        SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailSendBusType, c.current);
        CWnd* button = c.area->GetDynamicResource(4022010 + c.button);
        CButton stand_in;  // a bank the area has no button for
        stand_in.SetResourceID(4022010 + c.button);
        const auto writes = Writes([&] { c.area->OnNotifyParent(button ? button : &stand_in, enNotifyPress, 5, 5, 0, 0); });
        EXPECT_EQ(pressesOf(writes, 38), c.up) << c.current << " -> " << c.button;
        EXPECT_EQ(pressesOf(writes, 39), c.down) << c.current << " -> " << c.button;
        EXPECT_EQ(writes.size(), size_t(2 * (c.up + c.down)));
    }
    // A release does not step.
    SetInt(enVX4InputBayDetailArea, 0, DetailState::kDetailSendBusType, 0);
    EXPECT_TRUE(Writes([&] { input->OnNotifyParent(input->GetDynamicResource(4022013), enNotifyRelease, 0, 0, 0, 0); })
                    .empty());
}

TEST_F(DetailPanelTest, OverviewLightsTheSelectedBankAndAddressesPairsThroughTheEvenChannel)
{
    auto* subMix = dynamic_cast<CLNZGenericOverviewDetailArea*>(panel->Areas()[12]);
    Select(enVirtualSubMixes, 7, 0, 0);
    ASSERT_EQ(Shown(), 13);
    subMix->UpdateBankButtons(10);
    for (long id = 4022019; id <= 4022021; ++id)
    {
        auto* button = dynamic_cast<CButton*>(subMix->GetDynamicResource(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetButtonState(), id == 4022020 ? CButton::enButtonDown : CButton::enButtonUp);
    }
    auto* pairing = dynamic_cast<CButton*>(subMix->GetDynamicResource(CLNZGenericOverviewDetailArea::kPairingButton));
    ASSERT_NE(pairing, nullptr);
    EXPECT_EQ(pairing->m_nPath, 6);
    // The navigation buttons follow the GUI bay, not the channel.
    auto* nav = dynamic_cast<CButton*>(subMix->GetDynamicResource(100024));
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->m_nPath, 0);
    EXPECT_EQ(nav->m_nPathType, enVX4InputBayDetailArea);
}

// The bus delay areas: milliseconds and metres typed, spin steps and the texts shown.
class BusDelayTest : public StripTest
{
protected:
    template <class Area>
    std::unique_ptr<Area> Make(int channel)
    {
        auto area = std::make_unique<Area>();
        striptest::Start(*area, CRect(816, 38, 1024, 768));
        area->SetChannelNumber(channel);
        return area;
    }
    // The delay positions written by an action (none when it writes nothing).
    std::vector<float> Written(int pathType, const std::function<void()>& action)
    {
        std::vector<float> positions;
        for (const auto& w : Writes(action))
        {
            EXPECT_EQ(w.pathType, pathType);
            EXPECT_EQ(w.parameter, CBusDelayConfigDetailArea::kDelayParameter);
            EXPECT_EQ(w.type, enPPCRotaryMessage);
            positions.push_back(w.FloatValue());
        }
        return positions;
    }
};

TEST_F(BusDelayTest, TypedDelaysAreLimitedToFiveHundredMillisecondsAndNonFiniteOnesAreNotWritten)
{
    auto subMix = Make<CSubMixVisualConfigDetailArea>(3);
    const struct
    {
        const char* text;
        bool metres;
        bool written;
        float position;
    } cases[] = {
        {"600", false, true, 1.0f},        {"-3", false, true, 0.0f},    {"12.5", false, true, 0.025f},
        {"letters", false, true, 0.0f},    {"12.5ms", false, true, 0.025f}, {"500", false, true, 1.0f},
        {"nan", false, false, 0.0f},       {"inf", false, false, 0.0f},  {"-inf", false, false, 0.0f},
        {"10", true, true, 0.0581564f},    {"200", true, true, 1.0f},    {"-5", true, true, 0.0f},
        {"171.95", true, true, 1.0f},      {"nan", true, false, 0.0f},   {"inf", true, false, 0.0f},
    };
    for (const auto& c : cases)
    {
        CTextBox& box = c.metres ? subMix->m_DistanceTextBox : subMix->m_DelayTextBox;
        box.SetWindowText(CStdStr<char>(c.text));
        const auto positions = Written(enVirtualSubMixes, [&] {
            subMix->OnNotifyParent(&box, 13, 0, 0, 0, 0);  // Return
        });
        ASSERT_EQ(positions.size(), c.written ? 1u : 0u) << c.text << (c.metres ? " m" : " ms");
        if (c.written)
        {
            EXPECT_NEAR(positions[0], c.position, 1e-6) << c.text << (c.metres ? " m" : " ms");
        }
    }
    // Tab ends an entry too; other codes do not.
    subMix->m_DelayTextBox.SetWindowText(CStdStr<char>("250"));
    EXPECT_EQ(Written(enVirtualSubMixes, [&] { subMix->OnNotifyParent(&subMix->m_DelayTextBox, 16, 0, 0, 0, 0); }),
              std::vector<float>{0.5f});
    EXPECT_TRUE(Written(enVirtualSubMixes, [&] { subMix->OnNotifyParent(&subMix->m_DelayTextBox, 7, 0, 0, 0, 0); })
                    .empty());
}

TEST_F(BusDelayTest, SpinStepsAreOneHundredthOfAMillisecondAndZeroStepsDown)
{
    const struct
    {
        float stored;
        int delta;
        float written;
    } cases[] = {{1.0f, 1, 1.0f}, {0.0f, 0, 0.0f}, {0.5f, 1, 0.50002f}, {0.5f, -3, 0.49998f}, {0.5f, 0, 0.49998f},
                 {0.00001f, -1, 0.0f}};
    auto matrix = Make<CMatrixVisualConfigDetailArea>(2);
    auto masters = Make<CMastersVisualConfigDetailArea>(1);
    CSpinner spinner;
    spinner.SetResourceID(105343);
    for (const auto& c : cases)
    {
        SetRotary(enVirtualMainOuts, 2, 2, c.stored);
        EXPECT_EQ(Written(enVirtualMainOuts, [&] { matrix->OnNotifyParent(&spinner, enNotifyValueChanged, c.delta, 0, 0, 0); }),
                  std::vector<float>{c.written})
            << c.stored << " " << c.delta;
        SetRotary(enVirtualMasters, 1, 2, c.stored);
        EXPECT_EQ(Written(enVirtualMasters, [&] { masters->OnNMDeltaPos(c.delta, 0); }), std::vector<float>{c.written});
    }
    // The selection lists change nothing.
    CWnd list;
    for (long id : {2700L, 2701L, 2706L, 2708L})
    {
        list.SetResourceID(id);
        EXPECT_TRUE(Writes([&] { matrix->OnNotifyParent(&list, enNotifyItemChosen, 0, 0, 0, 0); }).empty()) << id;
    }
}

TEST_F(BusDelayTest, BoxesShowTheStoredDelayUnlessBeingTypedInto)
{
    const struct
    {
        float position;
        const char* ms;
        const char* metres;
    } cases[] = {{0.5f, "250.00", "85.97"}, {1.0f, "500.00", "171.95"}, {0.0f, "0.00", "0.00"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(std::string(CBusDelayConfigDetailArea::DelayText(c.position).c_str()), c.ms);
        EXPECT_EQ(std::string(CBusDelayConfigDetailArea::DistanceText(c.position).c_str()), c.metres);
    }
    auto subMix = Make<CSubMixVisualConfigDetailArea>(3);
    SetRotary(enVirtualSubMixes, 3, 2, 0.5f);
    subMix->ShowStoredDelay();
    EXPECT_EQ(std::string(subMix->m_DelayTextBox.GetWindowText().c_str()), "250.00");
    subMix->m_DelayTextBox.SetFocus(true);
    subMix->m_DelayTextBox.SetWindowText(CStdStr<char>("12"));
    SetRotary(enVirtualSubMixes, 3, 2, 1.0f);
    subMix->ShowStoredDelay();
    EXPECT_EQ(std::string(subMix->m_DelayTextBox.GetWindowText().c_str()), "12");
    EXPECT_EQ(std::string(subMix->m_DistanceTextBox.GetWindowText().c_str()), "171.95");
    subMix->m_DelayTextBox.SetFocus(false);
}

TEST_F(BusDelayTest, PairingButtonSwitchesTheEvenMemberOfAPair)
{
    auto masters = Make<CMastersVisualConfigDetailArea>(0);
    CButton pairing;
    striptest::AddControl(*masters, pairing, 4204);
    pairing.m_nPathType = enVirtualMasters;
    pairing.m_nParameter = 0;
    pairing.SetVisible(false);
    masters->SetChannelNumber(3);
    EXPECT_TRUE(pairing.IsVisible());
    EXPECT_EQ(pairing.m_nPath, 2);
    masters->SetChannelNumber(2);
    EXPECT_EQ(pairing.m_nPath, 2);
    masters->SetChannelNumber(1);
    EXPECT_EQ(pairing.m_nPath, 0);
}

TEST_F(BusDelayTest, AuxReturnVCAAndCAButtonsOnlyAssign)
{
    auto aux = Make<CAuxReturnVisualConfigDetailArea>(3);
    CWnd button;
    const struct
    {
        long id;
        int group;
    } cases[] = {{27, 1}, {26, 0}, {35, 9}, {18, 10}, {25, 17}};
    for (const auto& c : cases)
    {
        button.SetResourceID(c.id);
        const auto writes = Writes([&] { aux->OnNotifyParent(&button, enNotifyPress, 0, 0, 0, 0); });
        ASSERT_EQ(writes.size(), 1u) << c.id;
        EXPECT_EQ(writes[0].pathType, enVirtualVCAGroups);
        EXPECT_EQ(writes[0].path, c.group);
        EXPECT_EQ(writes[0].parameter, 339 + 3);
        EXPECT_EQ(writes[0].value, 1);
    }
    button.SetResourceID(26);
    EXPECT_TRUE(Writes([&] { aux->OnNotifyParent(&button, enNotifyRelease, 0, 0, 0, 0); }).empty());
    // The source: the tape return source only while the sound check is on and the return takes part.
    const int cases2[][3] = {{0, 0, 2}, {0, 1, 2}, {1, 0, 2}, {1, 1, 3}};
    for (const auto& c : cases2)
    {
        SetSwitch(enGlobals, 0, 4, c[0]);
        SetSwitch(enVirtualAuxReturns, 3, 545, c[1]);
        EXPECT_EQ(aux->SourceParameter(), c[2]);
    }
}

// The bus fader areas: the cap of a bus by its place in its bank, up to each kind's limit, and the
// surround controls of the console's surround mode.
TEST_F(BusDelayTest, FaderCapsFollowTheBusPlaceUpToEachKindsLimit)
{
    enum Kind { Aux, AuxColour, SubMix, Matrix, Masters };
    const struct
    {
        Kind kind;
        int channel;
        int cap;  // -1: the fader keeps its cap
    } cases[] = {
        {Aux, 9, 6217},        {Aux, 10, 6219},       {Aux, 15, 6220},    {Aux, 16, -1},     {AuxColour, 16, 6217},
        {AuxColour, 23, 6220}, {SubMix, 70, 6220},    {SubMix, 4, 6218},  {SubMix, 72, -1},  {Matrix, 23, 6220},
        {Matrix, 24, -1},      {Masters, 0, 6217},    {Masters, 1, 6217}, {Masters, 2, 6218}, {Masters, 3, -1},
        {SubMix, -1, -1},
    };
    for (const auto& c : cases)
    {
        CFader fader;  // outlives the area, which does not own it
        std::unique_ptr<CBusFaderDetailArea> area;
        switch (c.kind)
        {
        case Aux: area = Make<CAuxReturnVisualFaderDetailArea>(0); break;
        case AuxColour: area = Make<CAuxReturnVisualFaderDetailAreaColour>(0); break;
        case SubMix: area = Make<CSubMixVisualFaderDetailArea>(0); break;
        case Matrix: area = Make<CMatrixVisualFaderDetailArea>(0); break;
        case Masters: area = Make<CMastersVisualFaderDetailArea>(0); break;
        }
        striptest::AddControl(*area, fader, CBusFaderDetailArea::kFader);
        fader.SetFaderBitmapIDs(6140, 6140, 6140, 6140);
        area->SetChannelNumber(c.channel);
        area->OnUpdateControlWithGlobalData();
        EXPECT_EQ(fader.m_anCapImageIDs[0], c.cap == -1 ? 6140 : c.cap) << c.kind << " " << c.channel;
        EXPECT_EQ(fader.m_anCapImageIDs[3], fader.m_anCapImageIDs[0]);
    }
}

TEST_F(BusDelayTest, SurroundControlsFollowTheSurroundMode)
{
    std::vector<std::unique_ptr<CWnd>> controls;  // outlive the areas
    auto aux = Make<CAuxReturnVisualFaderDetailArea>(3);
    auto masters = Make<CMastersVisualFaderDetailArea>(1);
    auto add = [&](CWnd& area, long id) {
        controls.push_back(std::make_unique<CWnd>());
        striptest::AddControl(area, *controls.back(), id);
    };
    const long ids[] = {15810, 15811, 15812, 15813, 15814, 15815, 15816, 15817, 15818, 4384, 4385};
    for (long id : ids)
    {
        add(*aux, id);
        add(*masters, id);
    }
    const struct
    {
        int mode;
        std::vector<long> auxShown, mastersShown;
    } cases[] = {
        {0, {}, {}},
        {1, {15810, 15811, 15812, 15813}, {15810, 15811, 15812, 15813, 15816, 15817, 15818, 4384, 4385}},
        {2, {15810, 15811, 15812, 15813, 15814}, {15810, 15811, 15812, 15813, 15814, 15816, 15817, 15818, 4384, 4385}},
        {3, {15810, 15811, 15812, 15813, 15814, 15815},
         {15810, 15811, 15812, 15813, 15814, 15815, 15816, 15817, 15818, 4384, 4385}},
        {5, {}, {}},
    };
    for (const auto& c : cases)
    {
        aux->ShowSurroundControls(c.mode);
        masters->ShowMastersSurroundControls(c.mode);
        for (long id : {15810L, 15811L, 15812L, 15813L, 15814L, 15815L})
            EXPECT_EQ(aux->GetDynamicResource(id)->IsVisible(),
                      std::find(c.auxShown.begin(), c.auxShown.end(), id) != c.auxShown.end())
                << c.mode << " " << id;
        for (long id : ids)
            EXPECT_EQ(masters->GetDynamicResource(id)->IsVisible(),
                      std::find(c.mastersShown.begin(), c.mastersShown.end(), id) != c.mastersShown.end())
                << c.mode << " " << id;
        EXPECT_EQ(CBusFaderDetailArea::SurroundBackground(c.mode, 1188),
                  c.mode == 1 ? 6919 : c.mode == 2 ? 6918 : c.mode == 3 ? 6917 : 1188);
    }
}

TEST_F(BusDelayTest, DynamicsKnobsFollowTheStyleAndTheSideChainMenuOpensPatchingOnce)
{
    const int styles[][3] = {{0, 1147, 7378}, {1, 1146, 9546}, {2, 1148, 9817}, {3, 1150, 10359},
                             {4, 1149, 10088}, {5, 1146, 7378}, {-1, 1146, 7378}};
    for (const auto& st : styles)
    {
        EXPECT_EQ(CBusDynamicsDetailArea::StyleLabel(st[0]), st[1]) << st[0];
        EXPECT_EQ(CBusDynamicsDetailArea::StylePointers(st[0]), st[2]) << st[0];
    }
    striptest::MainWindowRecorder main;
    CRotaryPot threshold, sideChainFrequency;
    auto masters = Make<CMastersVisualDynamicsDetailArea>(0);
    striptest::AddControl(*masters, threshold, 5414);
    striptest::AddControl(*masters, sideChainFrequency, 5401);
    SetInt(enVirtualMasters, 2, 4, 3);       // style Vintage
    SetSwitch(enVirtualMasters, 2, 37, 1);   // the side-chain menu already on
    masters->SetChannelNumber(2);
    masters->OnUpdateControlWithGlobalData();
    EXPECT_EQ(threshold.m_nPointerImageBase, 10359);
    EXPECT_EQ(sideChainFrequency.m_nPointerImageBase, 7378);
    EXPECT_TRUE(main.notes.empty());  // a new channel's switch is no change
    SetSwitch(enVirtualMasters, 2, 37, 0);
    masters->OnUpdateControlWithGlobalData();
    masters->OnUpdateControlWithGlobalData();
    ASSERT_EQ(main.notes.size(), 1u);
    EXPECT_EQ(main.notes[0].type, 2u);
    EXPECT_EQ(main.notes[0].block, std::vector<long>{104});
    // A release of the side-chain repatch button shows the patching page; a press does not.
    CWnd repatch;
    repatch.SetResourceID(15302);
    masters->OnNotifyParent(&repatch, enNotifyPress, 0, 0, 0, 0);
    EXPECT_EQ(main.notes.size(), 1u);
    masters->OnNotifyParent(&repatch, enNotifyRelease, 0, 0, 0, 0);
    ASSERT_EQ(main.notes.size(), 2u);
    EXPECT_EQ(main.notes[1].block, std::vector<long>{104});
}

TEST_F(BusDelayTest, BusEQFlattensEveryBandAndBindsSlotsToBands)
{
    auto masters = Make<CMastersVisualEQDetailArea>(1);
    SetRotary(enVirtualMasters, 1, 10, 0.8f);
    const auto writes = Writes([&] { masters->OnClickedFlattenEQ(0); });
    ASSERT_EQ(writes.size(), 6u);
    for (int b = 0; b < 6; ++b)
    {
        EXPECT_EQ(writes[b].pathType, enVirtualMasters);
        EXPECT_EQ(writes[b].path, 1);
        EXPECT_EQ(writes[b].parameter, 10 + b);
        EXPECT_EQ(writes[b].FloatValue(), 0.5f);
    }

    // (area, slot, band) -> gain, frequency, width parameters and the shape button's switch (-1 kept).
    auto matrix = Make<CMatrixVisualEQDetailArea>(0);
    auto subMix = Make<CSubMixVisualEQDetailArea>(0);
    const struct
    {
        CGenericDetailArea* area;
        int pathType, slot, band, gain, frequency, width, shape;
    } cases[] = {
        {matrix.get(), 5, 4, 3, 5, 11, 17, -1},
        {masters.get(), 4, 1, 6, 15, 21, 27, 30},
        {subMix.get(), 3, 2, 2, 19, 25, 31, 57},
    };
    for (const auto& c : cases)
    {
        CRotaryPot gain, frequency, width;
        CButton shape;
        shape.m_nPathType = 9;
        shape.m_nParameter = 99;
        for (auto* pot : {&gain, &frequency, &width})
            pot->m_nPathType = pot->m_nParameter = 0;
        striptest::AddControl(*c.area, gain, 5578 + c.slot);
        striptest::AddControl(*c.area, frequency, 5582 + c.slot);
        striptest::AddControl(*c.area, width, 5586 + c.slot);
        striptest::AddControl(*c.area, shape, 5590 + c.slot);
        c.area->SetSlotParamToBand(c.slot, c.band, 0, false);
        EXPECT_EQ(gain.m_nParameter, c.gain);
        EXPECT_EQ(frequency.m_nParameter, c.frequency);
        EXPECT_EQ(width.m_nParameter, c.width);
        EXPECT_EQ(gain.m_nPathType, c.pathType);
        EXPECT_EQ(width.m_nPathType, c.pathType);
        EXPECT_EQ(shape.m_nParameter, c.shape == -1 ? 99 : c.shape);
        EXPECT_EQ(shape.m_nPathType, c.shape == -1 ? 9 : c.pathType);
        c.area->SetVisible(false);
    }
}
}  // namespace
