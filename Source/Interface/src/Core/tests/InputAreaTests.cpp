// The input-channel sections and detail areas: delay entry, the head amplifier behind a source,
// fader-flip binding, gate modes and the side-chain menu switch, the insert menus and routing tree,
// send pages and covers, EQ band selection and flatten, and areas built from the channel detail
// layout's records.

#include "Button.h"
#include "ChannelRouting.h"
#include "ChannelStripsTestSupport.h"
#include "ChannelVisualConfig.h"
#include "ChannelVisualDynamics.h"
#include "ChannelVisualEQFader.h"
#include "ChannelVisualInsert.h"
#include "ChannelVisualSends.h"
#include "Fader.h"
#include "RotaryPot.h"

#include <cmath>
#include <limits>

using striptest::AddControl;
using striptest::MainWindowRecorder;
using striptest::StripTest;
using testsupport::QueuedChange;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

constexpr int kInputDelay = 3;

TEST_F(StripTest, DelayIsTypedInMillisecondsOrMetres)
{
    CChannelVisualConfigDetailArea area;
    striptest::Start(area, CRect(816, 38, 1024, 768));
    area.CWnd::SetChannelNumber(5);
    const struct
    {
        const char* text;
        bool metres;
        float position;  // NaN: nothing is written
    } cases[] = {
        {"12.5", false, 0.25f}, {"75", false, 1.0f}, {"-3", false, 0.0f}, {"no number", false, 0.0f},
        {"3.439", true, 0.2f},  {"20", true, 1.0f},  {"nan", false, NAN},  {"inf", false, NAN},
        {"-inf", true, NAN},
    };
    for (const auto& c : cases)
    {
        CTextBox& box = c.metres ? area.m_DistanceBox : area.m_DelayBox;
        box.SetWindowText(c.text);
        const auto writes = Writes([&] {
            area.OnNotifyParent(&box, 13, 0, 0, 0, 0);  // Return
        });
        if (std::isnan(c.position))
        {
            EXPECT_TRUE(writes.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(writes.size(), 1u) << c.text;
        EXPECT_EQ(writes[0].path, 5);
        EXPECT_EQ(writes[0].parameter, kInputDelay);
        EXPECT_NEAR(writes[0].FloatValue(), c.position, 1e-6) << c.text;
    }
    EXPECT_EQ(CChannelVisualInputHeadDetailArea::DelayMillisecondsText(0.5f), "25.00");
    EXPECT_EQ(CChannelVisualInputHeadDetailArea::DelayMetresText(0.5f), "8.60");

    // The spinner steps 0.01 ms and stays inside the travel; its down button sends 0.
    CWnd spinner;
    spinner.SetResourceID(CChannelVisualInputHeadDetailArea::kDelaySpinner);
    const struct
    {
        float from;
        long delta;
        float to;
    } steps[] = {{0.5f, 1, 0.5002f}, {0.5f, 0, 0.4998f}, {1.0f, 1, 1.0f}, {0.0f, 0, 0.0f}};
    for (const auto& s : steps)
    {
        SetRotary(enVirtualMicInputs, 5, kInputDelay, s.from);
        const auto writes = Writes([&] { area.OnNotifyParent(&spinner, enNotifyValueChanged, s.delta, 0, 0, 0); });
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_NEAR(writes[0].FloatValue(), s.to, 1e-6);
    }
}

TEST_F(StripTest, BothHeadAreasBuildTheirSpinnerFromOneRecord)
{
    CChannelVisualConfigDetailArea config;
    CChannelVisualDirectDetailArea direct;
    striptest::Start(config, CRect(816, 38, 1024, 768));
    striptest::Start(direct, CRect(816, 38, 1024, 768));
    int records = 0;
    CGlobalResourceList& list = *GetGlobalResourceList();
    for (int i = 0; i < list.GetSize(); ++i)
        records += list[i].GetParentID() == 162;
    EXPECT_EQ(records, 1);
    for (CWnd* area : {static_cast<CWnd*>(&config), static_cast<CWnd*>(&direct)})
    {
        int spinners = 0;
        for (int i = 0; i < area->GetChildCount(); ++i)
            spinners += area->GetChild(i)->GetResourceID() == CChannelVisualInputHeadDetailArea::kDelaySpinner;
        EXPECT_EQ(spinners, 1);
    }
}

TEST_F(StripTest, TheHeadAmplifierFollowsTheSourcesRoutingWord)
{
    // Devices carry routing path type 14 (card in the channel's parameter) and 49; the other
    // routes find none.
    SChannelRoutingServices services;
    services.deviceOfRoute = [](int pathType, int, int) { return pathType == 14 || pathType == 49 ? 3 : -1; };
    services.cardOfChannel = [](int, int parameter) { return parameter; };
    InstallChannelRoutingServices(services);
    auto word = [](int pathType, int channel, int parameter) {
        return (pathType & 0xFF) | ((channel << 8) & 0xFFF00) | ((parameter << 20) & 0xFF00000);
    };
    const struct
    {
        int word;
        enHeadEndSourceType kind;
    } cases[] = {
        {-1, enHeadEndNone},
        {word(15, 4, 0), enHeadEndMicSplit},
        {word(35, 1, 0), enHeadEndLineIO},  // no device found
        {word(14, 1, 2), enHeadEndLineIO},
        {word(49, 1, 2), enHeadEndStageBoxMic},
        {word(14, 1, 3), enHeadEndLineIO},
        {word(14, 1, 4), enHeadEndLineIO},
        {word(14, 1, 5), enHeadEndNone},
        {word(14, 1, 6), enHeadEndStageBoxMic},
        {word(14, 1, 8), enHeadEndStageBoxMic},
        {word(14, 1, 9), enHeadEndLineIO},
        {word(1, 3, 0), enHeadEndNone},
    };
    for (const auto& c : cases)
    {
        SetInt(enVirtualMicInputs, 2, 16, c.word);
        EXPECT_EQ(GetSourceType(enVirtualMicInputs, 2, 16), c.kind) << std::hex << c.word;
    }
    EXPECT_EQ(GetSourceType(enVirtualMicInputs, -1, 16), enHeadEndNone);

    // The configuration area hides 7929-7934 for a mic-split channel of the SB71 (card type 7);
    // the direct-output area shows them.
    SetInt(enVirtualMicInputs, 2, 16, word(15, 4, 7));
    services.deviceOfRoute = [](int, int, int) { return 1; };
    InstallChannelRoutingServices(services);
    CChannelVisualConfigDetailArea config;
    EXPECT_FALSE(config._checkForSB71(enHeadEndLineIO, 16));
    config.CWnd::SetChannelNumber(2);
    EXPECT_TRUE(config._checkForSB71(enHeadEndMicSplit, 16));
    InstallChannelRoutingServices(SChannelRoutingServices());
}

class FaderFlipTest : public StripTest
{
protected:
    CChannelVisualFaderSection section;
    CFader fader;
    CButton pair;
    void SetUp() override
    {
        StripTest::SetUp();
        striptest::Start(section, CRect(0, 482, 102, 730));
        AddControl(section, fader, CChannelVisualFaderSection::kFader);
        AddControl(section, pair, CChannelVisualFaderSection::kPairButton);
        section.CWnd::SetChannelNumber(9);
        SetSwitch(enGlobals, 0, 86, 1);  // fader flip on
    }
    void ShowBus(int type, int bus)
    {
        SetInt(enOutputBayDetailArea, 0, 1, type);
        SetInt(enOutputBayDetailArea, 0, 0, bus);
    }
};

TEST_F(FaderFlipTest, TheFaderBecomesTheSendToTheShownBus)
{
    const struct
    {
        int busType, bus;
        bool pairShown;
        int faderType, faderParameter, pairParameter, cap;
    } cases[] = {
        {5, 6, true, enPPCRotaryMessage, 119, 175, 6216},   // a paired main output: blue
        {5, 6, false, enPPCRotaryMessage, 118, 175, 6216},
        {5, 1, false, enPPCRotaryMessage, 113, 172, 6213},  // red
        {3, 3, true, enPPCRotaryMessage, 43, 137, 6215},    // a paired sub-mix: green
        {3, 4, false, enPPCRotaryMessage, 44, 138, 6214},   // yellow
        {1, 2, true, enPPCStringMessage, -1, 138, 6215},    // no send: the fader is bound to nothing
        {2, 6, true, enPPCFaderMessage, 0, 5, 5969},        // aux returns and masters keep the fader
        {-1, 6, true, enPPCFaderMessage, 0, 5, 5969},
    };
    for (const auto& c : cases)
    {
        ShowBus(c.busType, c.bus);
        pair.SetVisible(c.pairShown);
        section.OnUpdateControlWithGlobalData();
        EXPECT_EQ(fader.m_nMessageType, c.faderType) << c.busType << "/" << c.bus;
        EXPECT_EQ(fader.m_nParameter, c.faderParameter) << c.busType << "/" << c.bus;
        EXPECT_EQ(pair.m_nParameter, c.pairParameter) << c.busType << "/" << c.bus;
        EXPECT_EQ(fader.m_anCapImageIDs[0], c.cap) << c.busType << "/" << c.bus;
    }
    // Flip off: the channel's own fader, the green cap for a linked channel.
    SetSwitch(enGlobals, 0, 86, 0);
    SetSwitch(enVirtualMicInputs, 9, 1, 1);
    section.OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader.m_nMessageType, enPPCFaderMessage);
    EXPECT_EQ(fader.m_anCapImageIDs[0], 6215);
    EXPECT_EQ(CChannelVisualFaderSection::BusGroup(-3), 0);
}

TEST_F(StripTest, GateModesAndTheSideChainMenuSwitch)
{
    MainWindowRecorder main;
    CChannelVisualGateDetailArea gate;
    striptest::Start(gate, CRect(816, 38, 1024, 768));
    CRotaryPot transient;
    CButton transientTouch;
    AddControl(gate, transient, CChannelVisualGateDetailArea::kTransientKnob);
    AddControl(gate, transientTouch, CChannelVisualGateDetailArea::kTransientTouch);
    gate.SetChannelNumber(4);
    const int modes[][2] = {{1, 842}, {2, 841}, {0, 840}, {7, 840}};
    for (const auto& m : modes)
    {
        SetInt(enVirtualMicInputs, 4, 10, m[0]);
        gate.OnUpdateControlWithGlobalData();
        EXPECT_EQ(transient.IsVisible(), m[0] == 1);
        EXPECT_EQ(transientTouch.IsVisible(), m[0] == 1);
        EXPECT_EQ(CChannelVisualGateDetailArea::GateModeBackground(m[0]), m[1]);
    }
    // Each change of the console's side-chain menu switch opens the patching page once; a channel
    // change alone opens nothing.
    main.notes.clear();
    SetSwitch(enVirtualMicInputs, 4, 143, 1);
    gate.OnUpdateControlWithGlobalData();
    gate.OnUpdateControlWithGlobalData();
    SetSwitch(enVirtualMicInputs, 4, 143, 0);
    gate.OnUpdateControlWithGlobalData();
    ASSERT_EQ(main.notes.size(), 2u);
    EXPECT_EQ(main.notes[0].type, 2u);
    EXPECT_EQ(main.notes[0].block, std::vector<long>{104});
    SetSwitch(enVirtualMicInputs, 6, 143, 1);
    gate.SetChannelNumber(6);
    gate.OnUpdateControlWithGlobalData();
    EXPECT_EQ(main.notes.size(), 2u);
}

TEST_F(StripTest, TheCompressorsKnobsTakeThePointersOfItsDetectorMode)
{
    CChannelVisualCompressorDetailArea area;
    striptest::Start(area, CRect(816, 38, 1024, 768));
    CRotaryPot threshold, frequency;
    AddControl(area, threshold, 5414);
    AddControl(area, frequency, 5401);
    area.CWnd::SetChannelNumber(1);
    const int modes[][3] = {{0, 7378, 1137}, {1, 9546, 1136}, {2, 9817, 1138}, {3, 10359, 1140}, {4, 10088, 1139},
                            {9, 7378, 1136}};
    for (const auto& m : modes)
    {
        SetInt(enVirtualMicInputs, 1, 6, m[0]);
        area.OnUpdateControlWithGlobalData();
        EXPECT_EQ(threshold.m_nPointerImageBase, m[1]) << m[0];
        EXPECT_EQ(frequency.m_nPointerImageBase, 7378) << m[0];
        EXPECT_EQ(CChannelVisualCompressorDetailArea::DetectorModeLabel(m[0]), m[2]) << m[0];
    }
}

TEST_F(StripTest, TheInsertAreaBuildsItsMenusAndRoutingTree)
{
    CChannelVisualInsertDetailArea area;
    striptest::Start(area, CRect(816, 38, 1024, 768));
    int menus = 0;
    for (int i = 0; i < area.GetChildCount(); ++i)
        if (CMenu* menu = dynamic_cast<CMenu*>(area.GetChild(i)))
        {
            ++menus;
            EXPECT_FALSE(menu->IsVisible());
        }
    EXPECT_EQ(menus, 43);
    EXPECT_EQ(area.m_menuInsertPoint.GetNumberOfMenuItems(), 2);
    ASSERT_EQ(area.m_menuInternal.GetNumberOfMenuItems(), 30);
    EXPECT_EQ(area.m_menuInternal.GetMenuSelString(6), "FX Input 4 (L)");
    EXPECT_EQ(area.m_menuInternal.GetMenuSelString(7), "FX Input 5 (R)");
    EXPECT_EQ(area.m_menuExternal.GetNumberOfMenuItems(), 10);
    EXPECT_EQ(area.m_menuExternal.GetMenuSelString(4), "LineIO 1");
    EXPECT_EQ(area.m_menuBox[9].GetMenuSelString(2), "AES/EBU In/Out ");
    const char* aes[8] = {"AES/EBU In 1 L",  "AES/EBU In 1 R",  "AES/EBU Out 2 L", "AES/EBU Out 2 R",
                          "AES/EBU In 3 L",  "AES/EBU In 3 R",  "AES/EBU Out 4 L", "AES/EBU Out 4 R"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(area.m_menuPort[3 * 9 + 2].GetMenuSelString(c), aes[c]);
    EXPECT_EQ(area.m_menuPort[1].GetMenuSelString(7), "Out 8");

    const CTree<CRoutingObject>& root = area.m_RoutingTree;
    EXPECT_EQ(root.m_Children.GetSize(), 2);
    EXPECT_EQ(root.m_MemberMap.size(), 34u);
    CTree<CRoutingObject>* external = root.m_Children[0];
    EXPECT_EQ(external->m_MemberMap.size(), 32u);
    EXPECT_EQ(external->m_Children.GetSize(), 8);
    EXPECT_EQ(external->m_Children[3]->m_Children.GetSize(), 3);
    EXPECT_DOUBLE_EQ(external->m_Children[3]->m_Children[2]->m_pData->m_dID, 1.32);
    EXPECT_EQ(external->m_Children[3]->m_pData->m_Rect, CRect(330, 530, 410, 570));
    EXPECT_EQ(external->m_Children[3]->m_Children[0]->m_pData->m_Rect, CRect(360, 590, 410, 610));
    EXPECT_EQ(root.m_Children[1]->m_pData->m_strName, "Int");

    // A destination chosen from the send list changes nothing.
    CWnd list;
    list.SetResourceID(CChannelVisualInsertDetailArea::kSendList);
    EXPECT_TRUE(Writes([&] { area.OnNotifyParent(&list, enNotifyItemChosen, 2, 0, 0, 0); }).empty());
}

class SendsAreaTest : public StripTest
{
protected:
    CChannelVisualSendsDetailArea area;
    CRotaryPot knobs[8];
    CButton on[8], preFade[8];
    CBitmapButton touch[8];
    CWnd covers[8], surroundCovers[3];
    void SetUp() override
    {
        StripTest::SetUp();
        striptest::Start(area, CRect(816, 38, 1024, 768));
        for (int r = 0; r < 8; ++r)
        {
            AddControl(area, knobs[r], 4000 + r);
            AddControl(area, on[r], 5457 + r);
            AddControl(area, preFade[r], 5473 + r);
            AddControl(area, touch[r], 4145 + r);
            AddControl(area, covers[r], 6300 + r);
        }
        for (int i = 0; i < 3; ++i)
            AddControl(area, surroundCovers[i], 6308 + i);
        area.CWnd::SetChannelNumber(2);
    }
    void ShowPage(int page) { SetInt(enInputBayDetailArea, 0, 20, page); }
};

TEST_F(SendsAreaTest, RowsAreBoundToTheSendsOfTheSendPage)
{
    ShowPage(1);
    SetSwitch(enVirtualSubMixes, 10, 0, 1);  // sub-mixes 11 and 12 are a pair
    SetSwitch(enVirtualSubMixes, 13, 0, 1);  // an odd bus never links its row
    SetInt(enVirtualSubMixes, 12, 13, 1);     // sub-mix 13 in mode 1: its on switch alone
    area.OnUpdateControlWithGlobalData();
    EXPECT_EQ(area.m_nCurrentSendPage, 1);
    EXPECT_EQ(knobs[0].m_nParameter, 48);
    EXPECT_EQ(knobs[2].m_nParameter, 141);  // the pair's pan: 140 + 2/2
    EXPECT_EQ(knobs[3].m_nParameter, 51);
    EXPECT_EQ(knobs[5].m_nParameter, 53);
    EXPECT_EQ(on[7].m_nParameter, 259);
    EXPECT_EQ(preFade[7].m_nParameter, 163);
    EXPECT_FALSE(knobs[4].IsVisible());
    EXPECT_FALSE(preFade[4].IsVisible());
    EXPECT_TRUE(covers[4].IsVisible());
    EXPECT_TRUE(on[4].IsVisible());

    // Page 4 in quad: the first six matrix rows hide behind the quad cover, with their touches.
    ShowPage(4);
    SetInt(enGlobals, 0, 107, 1);
    area.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(surroundCovers[0].IsVisible());
    EXPECT_FALSE(surroundCovers[1].IsVisible());
    for (int r = 0; r < 8; ++r)
    {
        EXPECT_EQ(knobs[r].IsVisible(), r >= 6) << r;
        EXPECT_EQ(on[r].IsVisible(), r >= 6) << r;
        EXPECT_EQ(touch[r].IsVisible(), r >= 6) << r;
    }
    EXPECT_EQ(knobs[7].m_nParameter, 119);
    SetInt(enGlobals, 0, 107, 0);
    area.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(surroundCovers[0].IsVisible());
    EXPECT_TRUE(knobs[0].IsVisible());

    // The touches and name boxes follow the page when the channel is next given.
    SetSwitch(enVirtualMainOuts, 0, 0, 1);
    area.SetChannelNumber(2);
    EXPECT_EQ(touch[0].m_RotaryPartner.m_nParameter, 172);  // the matrix pair's pan
    EXPECT_EQ(touch[1].m_RotaryPartner.m_nParameter, 113);
    EXPECT_EQ(touch[0].m_RotaryPartner.m_nPath, 2);
}

TEST_F(StripTest, EQBandsAreChosenWithTheMouseAndFlattened)
{
    CChannelVisualEQDetailArea area;
    striptest::Start(area, CRect(816, 38, 1024, 768));
    area.CWnd::SetChannelNumber(3);
    const struct
    {
        CPoint point;
        int band;  // -1: nothing written
    } clicks[] = {{{816, 38 + 149}, 3}, {{1024, 38 + 289 + 140}, 2}, {{900, 38 + 430}, 1},
                  {{900, 38 + 700}, 0}, {{900, 38 + 60}, -1}};
    for (const auto& c : clicks)
    {
        const auto writes = Writes([&] { area.OnLButtonDown(c.point); });
        if (c.band == -1)
        {
            EXPECT_TRUE(writes.empty());
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0], (QueuedChange{enPPCIntegerMessage, enInputBayDetailArea, 0, 5, c.band}));
    }
    CButton flatten;
    flatten.SetResourceID(CChannelVisualEQDetailArea::kFlattenButton);
    const auto writes = Writes([&] { area.OnNotifyParent(&flatten, enNotifyRelease, 0, 0, 0, 0); });
    ASSERT_EQ(writes.size(), 4u);
    const int gains[4] = {17, 15, 16, 14};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(writes[i].path, 3);
        EXPECT_EQ(writes[i].parameter, gains[i]);
        EXPECT_FLOAT_EQ(writes[i].FloatValue(), 0.5f);
    }
}

TEST_F(StripTest, AreasBuiltFromTheChannelDetailLayout)
{
    // A fader area in 5.1 asks for the common records and those of its mode.
    CChannelVisualFaderDetailArea fader;
    striptest::Start(fader, CRect(816, 38, 1024, 768));
    const int before = fader.GetChildCount();
    fader.AddWndDynamicResources(315);
    fader.AddWndDynamicResources(319);
    EXPECT_EQ(fader.GetChildCount() - before, 39);
    ASSERT_NE(fader.GetDynamicResource(15810), nullptr);
    ASSERT_NE(dynamic_cast<CFader*>(fader.GetDynamicResource(3000)), nullptr);

    // The EQ area's touch buttons read the bay's touch switches and show the channel's knobs.
    CChannelVisualEQDetailArea eq;
    striptest::Start(eq, CRect(816, 38, 1024, 768));
    eq.AddWndDynamicResources(309);
    g_vptGlobalGUIPathType = enInputBayDetailArea;
    g_nGlobalGUIBayNumber = 3;  // no bay of the store: bay 0
    eq.SetChannelNumber(11);
    CBitmapButton* touch = dynamic_cast<CBitmapButton*>(eq.GetDynamicResource(4176));
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->m_nPath, 0);
    EXPECT_EQ(touch->m_RotaryPartner.m_nPath, 11);
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 19);
    g_nGlobalGUIBayNumber = 1;
    eq.SetChannelNumber(12);
    EXPECT_EQ(touch->m_nPath, 1);
}

}  // namespace
