// The channel-strip framework: stereo state, section stacking and the navigation map, the strip
// page's contexts, selection presses, keys, visibility and bank labels, the detail-area base's
// repatch notifications, GEQ assignment and VCA membership.

#include "ChannelStripsTestSupport.h"
#include "GenericDetailArea.h"
#include "GenericSection.h"
#include "InputStripCollectionView.h"
#include "InputStripVisual.h"
#include "MainWindowNotifications.h"

using striptest::MainWindowRecorder;
using striptest::StripTest;
using testsupport::QueuedChange;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

constexpr int kPairing = 1;  // switch enConfigPairingState of the input channels

TEST_F(StripTest, StereoStateFollowsThePairingSwitchAndTheBayContext)
{
    SetSwitch(enVirtualMicInputs, 4, kPairing, 1);
    const struct
    {
        int channel;
        int bayContext;
        bool fixedPairs;
        bool linked, first;
    } cases[] = {
        {4, 0, false, true, true},   {5, 0, false, true, false}, {3, 0, false, false, false},
        {6, 0, false, false, false}, {0, 0, false, false, true},  {-1, 0, false, false, true},
        {4, 22, false, false, true}, {5, 1, false, false, true},  {5, 23, false, true, false},
        {5, 0, true, true, false},   {4, 0, true, true, true},    {3, 0, true, false, false},
        {-1, 0, true, false, true},
    };
    for (const auto& c : cases)
    {
        SetInt(enInputBayDetailArea, 0, 11, c.bayContext);
        CGenericSection section;
        section.SetChannelNumber(c.channel);
        section.m_bStereoLinked = !c.linked;
        section.m_bStereoFirst = !c.first;
        section.UpdateStereoChannelStatus(enVirtualMicInputs, kPairing, c.fixedPairs);
        EXPECT_EQ(section.m_bStereoLinked, c.linked) << "channel " << c.channel << " context " << c.bayContext;
        if (c.linked)
        {
            EXPECT_EQ(section.m_bStereoFirst, c.first) << "channel " << c.channel;
        }
        CGenericStripCollection strip;
        strip.CWnd::SetChannelNumber(c.channel);
        strip.UpdateStereoChannelStatus(enVirtualMicInputs, kPairing, c.fixedPairs);
        EXPECT_EQ(strip.m_bStereoLinked, section.m_bStereoLinked);
        EXPECT_EQ(strip.m_bStereoFirst, section.m_bStereoFirst);
    }
}

TEST_F(StripTest, TheInputStripStacksItsNineSectionsByTheirPictures)
{
    CInputStripVisual strip;
    striptest::Start(strip, CRect(204, 38, 306, 768));
    const int types[9] = {1, 3, 5, 8, 4, 9, 2, 6, 7};
    const int heights[9] = {70, 40, 66, 66, 30, 40, 60, 110, 248};
    ASSERT_EQ(strip.GetSectionCount(), 9);
    int top = 38;
    for (int i = 0; i < 9; ++i)
    {
        CGenericSection* section = strip.GetSection(i);
        EXPECT_EQ(section->GetSectionType(), types[i]);
        EXPECT_EQ(section->GetWindowRect(), CRect(204, top, 306, top + heights[i])) << i;
        EXPECT_EQ(section->GetUnsafeParentWnd(), &strip);
        top += heights[i];
    }
    EXPECT_EQ(top, 768);

    // A section that grows is followed by the others in the next update, with its controls.
    CWnd knob;
    knob.SetResourceID(77);
    knob.CreateWindow(strip.GetSection(2), CRect(220, 150, 240, 170), CStdStr<char>(""), 0);
    strip.GetSection(2)->AddToMap(&knob);
    strip.GetSection(1)->CWnd::SetWindowPos(CRect(204, 108, 306, 158));  // 10 pixels taller
    strip.OnUpdateControlWithGlobalData();
    EXPECT_EQ(strip.GetSection(2)->GetWindowRect().top, 158);
    EXPECT_EQ(knob.GetWindowRect(), CRect(220, 160, 240, 180));
    EXPECT_EQ(strip.GetSection(8)->GetWindowRect().bottom, 778);
}

TEST_F(StripTest, TheNavigationMapWrapsAndTheHighlightIsOneSection)
{
    CInputStripVisual strip;
    striptest::Start(strip, CRect(0, 38, 102, 768));
    auto highlighted = [&] {
        std::vector<int> on;
        for (int i = 0; i < strip.GetSectionCount(); ++i)
            if (strip.GetSection(i)->GetHighLight())
                on.push_back(i);
        return on;
    };
    strip.MoveNavMapUp();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    strip.MoveNavMapUp();
    EXPECT_EQ(highlighted(), std::vector<int>{8});
    strip.MoveNavMapDown();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    strip.GetSection(5)->SetHighLight(true);
    strip.MoveNavMapDown();  // only the upper of two moves
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 5}));
    strip.SetSectionHighLight(8);
    EXPECT_EQ(strip.GetSectionHighLight(), 8);  // the gate
    EXPECT_EQ(highlighted(), std::vector<int>{3});
    strip.SetHighLight(true);
    EXPECT_EQ(strip.GetSectionHighLight(), 8);
    strip.SetHighLight(false);
    EXPECT_EQ(strip.GetSectionHighLight(), -1);

    // A click on a section outside its controls highlights it and tells the page.
    std::vector<std::string> log;
    ctltest::RecordingWnd page(&log, "page", false);
    CInputStripVisual clicked;
    striptest::Start(clicked, CRect(0, 38, 102, 768), &page);
    EXPECT_FALSE(clicked.OnLButtonDown(CPoint(50, 38 + 70 + 40 + 66 + 10)));  // inside the gate
    EXPECT_EQ(clicked.GetSectionHighLight(), 8);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, kNotifyHighlightRequest);
    EXPECT_EQ(page.notes[0].sender, &clicked);
    EXPECT_TRUE(clicked.OnLButtonDown(CPoint(500, 500)));  // outside: passed on
    EXPECT_EQ(page.notes.size(), 1u);
}

TEST_F(StripTest, ContextsAndSectionTypesConvertBothWays)
{
    const int toSection[][2] = {{0, 1},  {1, 2},  {2, 3},  {3, 4},  {4, 5},  {5, 8},  {6, 6},  {7, 7},
                                {8, -1}, {9, 11}, {11, 13}, {12, 17}, {16, 21}, {17, 23}, {22, 28}, {23, 31},
                                {32, 40}, {33, -1}, {-1, -1}, {40, -1}};
    for (const auto& c : toSection)
        EXPECT_EQ(CInputStripCollectionView::ContextToSectionType(c[0]), c[1]) << c[0];
    const int toContext[][2] = {{1, 0},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {8, 5},   {6, 6},   {7, 7},
                                {9, 7},   {11, 9},  {13, 11}, {17, 12}, {21, 16}, {23, 17}, {28, 22}, {31, 23},
                                {40, 32}, {-1, -1}, {0, -1},  {10, -1}, {14, -1}, {22, -1}, {29, -1}, {41, -1}};
    for (const auto& c : toContext)
        EXPECT_EQ(CInputStripCollectionView::SectionTypeToContext(c[0]), c[1]) << c[0];
}

class StripPageTest : public StripTest
{
protected:
    CInputStripCollectionView page;
    void SetUp() override
    {
        StripTest::SetUp();
        striptest::Start(page, CRect(0, 38, 816, 768));
        testsupport::DrainQueuedChanges(store);
    }
};

TEST_F(StripPageTest, StripsAndAreasStandWhereTheirPicturesPutThem)
{
    ASSERT_EQ(page.GetStripCount(0), 8);
    ASSERT_EQ(page.GetStripCount(1), 8);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(page.GetStrip(0, i)->GetWindowRect(), CRect(102 * i, 38, 102 * i + 102, 768));
        EXPECT_EQ(page.GetStrip(1, i)->GetWindowRect(), page.GetStrip(0, i)->GetWindowRect());
        EXPECT_EQ(page.GetStrip(0, i)->GetSlotNumber(), i);
    }
    ASSERT_EQ(page.GetDetailAreaCount(), 10);
    const int types[10] = {2, 1, 3, 4, 5, 8, 6, 7, 9, -1};
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(page.GetDetailArea(i)->GetSectionType(), types[i]);
        EXPECT_EQ(page.GetDetailArea(i)->GetWindowRect(), CRect(816, 38, 1024, 768));
    }
}

TEST_F(StripPageTest, SelectingASectionPressesItsSwitchOnTheStripRow)
{
    SetInt(enInputBayDetailArea, 0, 5, 2);  // the high-mid band
    const int expected[][2] = {{1, 17}, {2, 15}, {3, 12}, {4, 20}, {5, 11}, {6, 18}, {7, 19}, {8, 10}, {9, 0}, {-1, 0}};
    for (const auto& e : expected)
    {
        const auto writes = Writes([&] { page.SetSectionSelect(2, static_cast<enChannelSectionTypes>(e[0])); });
        ASSERT_EQ(writes.size(), 2u) << e[0];
        EXPECT_EQ(writes[0], (QueuedChange{enPPCSwitchMessage, enInputBayStripArea, 2, e[1], 1})) << e[0];
        EXPECT_EQ(writes[1], (QueuedChange{enPPCSwitchMessage, enInputBayStripArea, 2, e[1], 0})) << e[0];
    }
    SetInt(enInputBayDetailArea, 0, 5, 7);  // a band outside 0-3 selects the channel
    EXPECT_EQ(Writes([&] { page.SetSectionSelect(2, enEQSection); })[0].parameter, 0);
    EXPECT_TRUE(Writes([&] { page.SetSectionSelect(-1, enEQSection); }).empty());

    // On bay 1 of the input bay's own rows, slot 2 is row 10.
    g_vptGlobalGUIPathType = enInputBayDetailArea;
    g_nGlobalGUIBayNumber = 1;
    page.GetStrip(0, 2)->SetSectionHighLight(enSendsSection);
    const auto writes = Writes([&] { page.SetStripHighlight(2); });
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0], (QueuedChange{enPPCSwitchMessage, enInputBayStripArea, 10, 18, 1}));
    EXPECT_EQ(page.GetStrip(0, 2)->GetSectionHighLight(), -1);
}

TEST_F(StripPageTest, ScrollKeysAndShowingThePageOnBayOne)
{
    const struct
    {
        DFBInputDeviceKeySymbol key;
        int modifiers, parameter;
    } keys[] = {{DIKS_CURSOR_RIGHT, 4, 18}, {DIKS_CURSOR_RIGHT, 1, 65}, {DIKS_CURSOR_LEFT, 4, 17},
                {DIKS_CURSOR_LEFT, 0, 64}};
    for (const auto& k : keys)
    {
        const auto writes = Writes([&] { page.OnKeyDown(k.key, k.modifiers); });
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0], (QueuedChange{enPPCSwitchMessage, enInputBayDetailArea, 0, k.parameter, 1}));
    }
    EXPECT_TRUE(Writes([&] { page.OnKeyDown(DIKS_CURSOR_UP, 0); }).empty());

    page.SetVisible(false);
    EXPECT_TRUE(Writes([&] { page.SetVisible(true); }).empty());  // bay 0
    g_nGlobalGUIBayNumber = 1;
    page.SetVisible(false);
    const auto writes = Writes([&] {
        page.SetVisible(true);
        page.SetVisible(true);  // already visible: nothing more
    });
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], (QueuedChange{enPPCIntegerMessage, enVirtualMonitors, 0, 46, -1}));
}

TEST_F(StripPageTest, TheFrameFollowsTheConsolesStripAndDetailState)
{
    SetInt(enInputBayStripArea, 0, 0, 12);  // slot 0 shows channel 12
    SetInt(enInputBayStripArea, 0, 1, 2);   // an aux return: the blank strip
    SetInt(enInputBayDetailArea, 0, 6, 8);  // a context without an area
    page.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(page.GetStrip(0, 0)->IsVisible());
    EXPECT_TRUE(page.GetStrip(1, 0)->IsVisible());
    EXPECT_NE(page.GetStrip(0, 0)->GetChannelNumber(), 12);
    EXPECT_TRUE(page.GetDetailArea(9)->IsVisible());  // the blank area
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(page.GetDetailArea(i)->IsVisible());

    // Path type -1 gives both strips the channel; the gate context shows the gate area, which
    // takes the detail channel.
    SetInt(enInputBayStripArea, 0, 1, -1);
    SetInt(enInputBayDetailArea, 0, 6, 5);
    SetInt(enInputBayDetailArea, 0, 0, 12);
    SetInt(enInputBayDetailArea, 0, 1, 1);
    page.OnUpdateControlWithGlobalData();
    EXPECT_EQ(page.GetStrip(0, 0)->GetChannelNumber(), 12);
    EXPECT_EQ(page.GetStrip(1, 0)->GetChannelNumber(), 12);
    EXPECT_TRUE(page.GetDetailArea(5)->IsVisible());
    EXPECT_EQ(page.GetDetailArea(5)->GetChannelNumber(), 12);

    // The detail channel's strip shows the section of the context highlighted, also as the second
    // half of a linked pair.
    SetInt(enInputBayStripArea, 0, 1, 1);
    SetSwitch(enVirtualMicInputs, 11, kPairing, 1);
    page.OnUpdateControlWithGlobalData();
    EXPECT_EQ(page.GetStrip(0, 0)->GetSectionHighLight(), enGateSection);
    EXPECT_TRUE(page.GetStrip(0, 0)->m_bStereoLinked);
    EXPECT_FALSE(page.GetStrip(0, 0)->m_bStereoFirst);
    EXPECT_EQ(page.GetStrip(0, 1)->GetSectionHighLight(), -1);
}

TEST_F(StripPageTest, BankLabels)
{
    ZevGConsoleString name{};
    std::strcpy(name.m_szString, "Drums");
    store.SetPPC(enPPCStringMessage, enVirtualVCAGroups, 4, 1, name, false, false);
    const struct
    {
        int context;
        const char* label;
    } labels[] = {{23, "Channels 1 - 8"}, {34, "Channels 89 - 96"}, {0, ""}, {35, ""}, {5, "Drums"}};
    for (const auto& l : labels)
        EXPECT_EQ(page.GetContextText(l.context), l.label) << l.context;
}

TEST_F(StripTest, RepatchButtonsTellTheMainWindowWhereToOpen)
{
    MainWindowRecorder main;
    CBlankDetailArea area;
    area.SetPathTypeType(enVirtualAuxReturns);
    area.CWnd::SetChannelNumber(7);
    CWnd button;
    const long ids[] = {15300, 15301, 15302, 15303, 15304, 15305, 15306, 15307};
    for (long id : ids)
    {
        main.notes.clear();
        button.SetResourceID(id);
        EXPECT_TRUE(area.CGenericDetailArea::OnNotifyParent(&button, enNotifyRelease, 5, 6, 0, 0));
        const bool focused = id != 15302 && id != 15306;
        ASSERT_EQ(main.notes.size(), focused ? 2u : 1u) << id;
        if (focused)
        {
            EXPECT_EQ(main.notes[0].type, 12u);
            const SRepatchRequest request = SRepatchRequest::FromBlock(main.notes[0].block.data());
            EXPECT_EQ(request.Kind(), id);
            EXPECT_EQ(request.PathType(), enVirtualAuxReturns);
            EXPECT_EQ(request.Channel(), 7);
        }
        EXPECT_EQ(main.notes.back().type, 2u);
        EXPECT_EQ(main.notes.back().block, std::vector<long>{104});
    }
    main.notes.clear();
    button.SetResourceID(15300);
    EXPECT_TRUE(area.CGenericDetailArea::OnNotifyParent(&button, 1, 0, 0, 0, 0));  // a press: nothing
    button.SetResourceID(1234);
    EXPECT_TRUE(area.CGenericDetailArea::OnNotifyParent(&button, enNotifyRelease, 0, 0, 0, 0));
    EXPECT_TRUE(main.notes.empty());
}

TEST_F(StripTest, GEQAssignmentScansThePoolOnly)
{
    CBlankDetailArea area;
    area.CWnd::SetChannelNumber(3);
    for (int i = 0; i < 36; ++i)
        SetInt(enVirtualGEQPool, i, 1, i < 6 ? 3 : -1);
    int free = 99;
    SetInt(enGlobals, 0, 106, 0);
    EXPECT_FALSE(area.CanEQBeAssigned(free));
    EXPECT_EQ(free, -1);
    SetInt(enGlobals, 0, 106, 2);
    EXPECT_TRUE(area.CanEQBeAssigned(free));
    EXPECT_EQ(free, 6);
    SetInt(enVirtualGEQPool, 6, 1, 3);
    SetInt(enVirtualGEQPool, 7, 1, 4);
    EXPECT_FALSE(area.CanEQBeAssigned(free));
    EXPECT_EQ(free, -1);
    // More units than the pool holds: the scan stops at its 36 GEQs, and a GEQ beyond them, whose
    // state the store does not deliver, never looks free.
    for (int i = 0; i < 36; ++i)
        SetInt(enVirtualGEQPool, i, 1, 5);
    SetInt(enGlobals, 0, 106, 12);
    EXPECT_FALSE(area.CanEQBeAssigned(free));
    SetInt(enVirtualGEQPool, 35, 1, -1);
    EXPECT_TRUE(area.CanEQBeAssigned(free));
    EXPECT_EQ(free, 35);

    SetInt(enVirtualSubMixes, 3, 10, -1);
    EXPECT_FALSE(area.IsThisOutputGEQAssigned(enVirtualSubMixes, 10));
    const auto writes = Writes([&] { area.AssignGEQ(35, enVirtualSubMixes, 10); });
    EXPECT_EQ(writes, (std::vector<QueuedChange>{{enPPCIntegerMessage, enVirtualSubMixes, 3, 10, 35}}));

    // VCA membership is only ever set.
    const auto vca = Writes([&] { area.SetVCA(2, 195); });
    EXPECT_EQ(vca, (std::vector<QueuedChange>{{enPPCSwitchMessage, enVirtualVCAGroups, 2, 198, 1}}));
}

TEST_F(StripTest, AnAreaPaintsNothingWhileAnEffectPageCoversTheScreen)
{
    std::vector<std::string> log;
    CBlankDetailArea area;
    ctltest::RecordingWnd child(&log, "child", false);
    area.AddToMap(&child);
    CGlobalDataSingleton::Instance().m_bEffectShownFull = true;
    EXPECT_TRUE(area.OnPaint(nullptr));
    EXPECT_TRUE(log.empty());
    CGlobalDataSingleton::Instance().m_bEffectShownFull = false;
    area.OnPaint(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"child:paint"});
}

TEST_F(StripTest, SendPairChoosers)
{
    CGenericSection section;
    EXPECT_EQ(section.GetAuxSendPairBitmapID(0), 747);
    EXPECT_EQ(section.GetAuxSendPairBitmapID(15), 762);
    EXPECT_EQ(section.GetAuxSendPairBitmapID(16), 758);
    EXPECT_EQ(section.GetAuxSendPairBitmapID(-1), 758);
    EXPECT_EQ(section.GetMixSendPairBitmapID(16), 792);
    EXPECT_EQ(section.GetBackGroundBitmapID(2, 3), 750);
    EXPECT_EQ(section.GetBackGroundBitmapID(1, 0), 764);
    EXPECT_EQ(section.GetSubMixBackGroundBitmapID(1), 782);
    EXPECT_TRUE(section.GetMinimised());
    EXPECT_EQ(section.GetSectionType(), -1);
}

}  // namespace
