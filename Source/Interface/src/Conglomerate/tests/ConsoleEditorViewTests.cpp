// The console editor page built as the main screen builds it (view factory, layout, controls), over
// the process's store: keypad dials, cursor navigation, section keys and highlights, the fader
// flip's re-binding, the jog offsets and the peak reset.

#include "AutomationManager.h"
#include "ChannelStripsTestSupport.h"
#include "ConsoleEditorLayout.h"
#include "Fader.h"
#include "GridControl.h"
#include "LNZConsoleEditorView.h"
#include "MainWindowNotifications.h"
#include "Meters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ConsoleEditorLayout;

// The main window: keeps every keypad dial it is sent, decoded through the shared record.
class DialRecorder : public CWnd
{
public:
    DialRecorder() { AfxSetMainWindow(this); }
    ~DialRecorder() override { AfxSetMainWindow(nullptr); }
    bool OnNotify(unsigned type, long const* block, long*) override
    {
        if (type == enMainNotifyKeyPadDial)
        {
            const SKeyPadDialRequest r = SKeyPadDialRequest::FromBlock(block);
            dials.push_back(std::string(1, r.Letter()) + std::to_string(r.Number()) + "@" + std::to_string(r.Bay()));
        }
        return false;
    }
    std::vector<std::string> dials;
};

class ConsoleEditorTest : public striptest::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        for (int id : {kSelectUp, kSelectDown, 7218, 7217, 7216, 7215, 7220, 7219, 7214, 7213})
            ctltest::FakeImage(id, 11, 11);
        for (int id : {7151, 7155, 7148, 7156, 7154})
            ctltest::FakeImage(id, 9, 12);
        m_nListBefore = GetGlobalResourceList()->GetSize();
        page.reset(dynamic_cast<CLNZConsoleEditorView*>(ControlFactoryCreator::CreateView(CLNZConsoleEditorView::kViewID)));
        ASSERT_NE(page, nullptr);
        striptest::Start(*page, CRect(0, 38, 816, 768));
    }
    void TearDown() override
    {
        page.reset();
        GetGlobalResourceList()->SetSize(m_nListBefore);
        StripTest::TearDown();
    }
    CFader* Fader(EKind kind, int path) { return dynamic_cast<CFader*>(page->GetDynamicResource(FaderID(kind, path))); }
    CBitmapButton* Select(EKind kind, int path)
    {
        return dynamic_cast<CBitmapButton*>(page->GetDynamicResource(SelectID(kind, path)));
    }
    CButton* Section(int place) { return dynamic_cast<CButton*>(page->GetDynamicResource(kSectionButtons[place])); }
    std::vector<int> Presses(const std::function<void()>& action)
    {
        std::vector<int> keys;
        for (const testsupport::QueuedChange& c : Writes(action))
        {
            EXPECT_EQ(c.pathType, enVX4InputBayDetailArea);
            EXPECT_EQ(c.path, g_nGlobalGUIBayNumber);
            if (c.value == 1)
                keys.push_back(c.parameter);
        }
        return keys;
    }

    std::unique_ptr<CLNZConsoleEditorView> page;
    int m_nListBefore = 0;
};

TEST_F(ConsoleEditorTest, TheViewFactoryMakesThePageWithEveryBlockAndItsOwnControls)
{
    EXPECT_EQ(GetGlobalResourceList()->GetSize(), m_nListBefore + kRecords);
    for (const SKind& k : kKinds)
        for (int n = 0; n < k.paths; ++n)
        {
            ASSERT_NE(Select(k.kind, n), nullptr) << k.kind << " " << n;
            ASSERT_NE(Fader(k.kind, n), nullptr) << k.kind << " " << n;
        }
    for (int id : kSectionButtons)
        EXPECT_NE(page->GetDynamicResource(id), nullptr) << id;
    EXPECT_NE(dynamic_cast<CGridControl*>(page->GetDynamicResource(kSceneGrid)), nullptr);
    EXPECT_NE(page->GetDynamicResource(kResetPeaksButton), nullptr);
    EXPECT_EQ(page->GetOwnedCount(), kRecords);
    auto* grid = dynamic_cast<CGridControl*>(page->GetDynamicResource(kSceneGrid));
    const int widths[8] = {50, 215, 50, 100, 100, 100, 100, 100};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grid->GetColumnWidth(c), widths[c]);

    // Notification 5 hands over the automation client; others change nothing.
    long marker = 0;
    const long block[2] = {reinterpret_cast<long>(&marker), 0};
    EXPECT_FALSE(page->OnNotify(5, block, nullptr));
    EXPECT_EQ(reinterpret_cast<long*>(page->GetAutomationManager()), &marker);
    EXPECT_TRUE(page->OnNotify(6, nullptr, nullptr));
    EXPECT_FALSE(page->OnNotify(5, nullptr, nullptr));
    EXPECT_EQ(page->GetAutomationManager(), nullptr);
}

TEST(KeyPadDialRecord, SenderAndMainScreenReadTheSameWords)
{
    for (char letter : {'i', 'r', 's', 'x', 'm'})
        for (int number : {1, 72, 144})
            for (int bay : {0, 1})
            {
                const SKeyPadDialRequest sent = SKeyPadDialRequest::Make(letter, number, bay, 77);
                long copy[4];
                for (int i = 0; i < 4; ++i)
                    copy[i] = sent.Block()[i];
                const SKeyPadDialRequest got = SKeyPadDialRequest::FromBlock(copy);
                EXPECT_EQ(got.Letter(), letter);
                EXPECT_EQ(got.Number(), number);
                EXPECT_EQ(got.Bay(), bay);
                EXPECT_EQ(copy[0], 77);
            }
}

TEST_F(ConsoleEditorTest, SelectReleasesDialTheirChannelOnTheBaysKeypad)
{
    DialRecorder main;
    g_nGlobalGUIBayNumber = 1;
    page->OnNotifyParent(Select(kInputs, 0), 4, 0, 0, 0, 0);
    page->OnNotifyParent(Select(kMasters, 2), 4, 0, 0, 0, 0);
    page->OnNotifyParent(Select(kSubMixes, 71), 4, 0, 0, 0, 0);
    page->OnNotifyParent(Select(kMatrixOutputs, 23), 4, 0, 0, 0, 0);
    page->OnNotifyParent(Select(kAuxReturns, 5), 4, 0, 0, 0, 0);
    page->OnNotifyParent(Select(kInputs, 143), 1, 0, 0, 0, 0);  // a press dials nothing
    EXPECT_EQ(main.dials, (std::vector<std::string>{"i1@1", "m3@1", "s72@1", "x24@1", "r6@1"}));
}

TEST(ConsoleEditorRules, CursorKeysWalkTheChannelChain)
{
    enum
    {
        L = 0xF000,
        R = 0xF001,
        U = 0xF002,
        D = 0xF003
    };
    struct SCase
    {
        int pathType, path, key;
        const char* target;  // letter and 0-based path, "" none
    };
    const SCase cases[] = {
        {1, 0, L, "r23"},   {1, 5, L, "i4"},    {1, 143, R, ""},    {1, 142, R, "i143"}, {1, 40, U, "i0"},
        {1, 39, U, "r7"},   {1, 32, U, "r0"},   {1, 16, U, "s0"},   {1, 31, U, "s15"},   {1, 15, U, "x15"},
        {1, 0, U, "x0"},    {1, 39, D, "i79"},  {1, 40, D, ""},     {2, 0, L, "s71"},    {2, 23, R, "i0"},
        {2, 4, R, "r5"},    {2, 3, U, ""},      {2, 3, D, "i35"},   {3, 0, L, "x23"},    {3, 71, R, "r0"},
        {3, 9, U, ""},      {3, 9, D, "i25"},   {4, 0, L, ""},      {4, 2, R, "x0"},     {4, 1, R, "m2"},
        {4, 1, U, ""},      {4, 1, D, "x1"},    {5, 0, L, "m2"},    {5, 23, R, "s0"},    {5, 2, U, "m2"},
        {5, 3, U, ""},      {5, 7, D, "i7"},    {-1, 0, R, ""},     {6, 0, R, ""},       {1, 0, 0xF004, ""},
        {1, -1, R, ""},     {1, 144, L, ""},
    };
    for (const SCase& c : cases)
    {
        const auto target = CLNZConsoleEditorView::NavigationTarget(c.pathType, c.path, c.key);
        const std::string got = target ? std::string(1, target->letter) + std::to_string(target->path) : "";
        EXPECT_EQ(got, c.target) << c.pathType << " " << c.path << " " << std::hex << c.key;
    }
}

TEST_F(ConsoleEditorTest, CursorKeysDialFromTheBaysDetailChannel)
{
    DialRecorder main;
    SetInt(enVX4InputBayDetailArea, 0, 1, 1);
    SetInt(enVX4InputBayDetailArea, 0, 0, 16);
    page->OnKeyDown(DIKS_CURSOR_UP, 0);
    SetInt(enVX4InputBayDetailArea, 0, 0, 143);
    page->OnKeyDown(DIKS_CURSOR_RIGHT, 0);
    page->OnKeyDown(static_cast<DFBInputDeviceKeySymbol>('a'), 0);
    EXPECT_EQ(main.dials, (std::vector<std::string>{"s1@0"}));
}

TEST(ConsoleEditorRules, SectionHighlightByContextAndSendBusGroup)
{
    // Place: 0 overview, 1 config, 2 insert, 3 compressor, 4 gate, 5 EQ, 6 sends, 7 fader; -1 none.
    const int byContext[] = {0, 1, -1, 2, 3, 4, 0, -1, 5, 5, 5, 5, 5, 5, 7};
    for (int context = 0; context <= 14; ++context)
        EXPECT_EQ(CLNZConsoleEditorView::HighlightedSection(context, 0), byContext[context]) << context;
    EXPECT_EQ(CLNZConsoleEditorView::HighlightedSection(7, 3), 6);
    EXPECT_EQ(CLNZConsoleEditorView::HighlightedSection(-1, 3), -1);
    EXPECT_EQ(CLNZConsoleEditorView::HighlightedSection(15, 0), 0);
    EXPECT_EQ(CLNZConsoleEditorView::HighlightedSection(-5, 0), 0);
}

TEST(ConsoleEditorRules, SectionButtonsPressTheConsoleKeys)
{
    struct SCase
    {
        int button, context, sendBusType;
        std::vector<int> keys;
    };
    const SCase cases[] = {
        {0, 0, 0, {}},  {0, 6, 0, {}},  {0, -1, 0, {}}, {0, 15, 0, {}}, {0, 1, 0, {1}},   {0, 2, 0, {10}},
        {0, 3, 0, {11}}, {0, 4, 0, {2}}, {0, 5, 0, {2}}, {0, 7, 0, {9}}, {0, 8, 0, {3}},  {0, 13, 0, {3}},
        {0, 14, 0, {4}}, {1, 1, 0, {}},  {1, 0, 0, {1}}, {3, 3, 0, {}},  {3, 0, 0, {11}}, {4, 4, 0, {}},
        {4, 5, 0, {5}},  {4, 0, 0, {2, 5}}, {5, 5, 0, {}}, {5, 4, 0, {6}}, {5, 1, 0, {2, 6}}, {6, 8, 0, {3}},
        {10, 7, 3, {}},  {10, 7, 1, {9, 81}}, {10, 1, 3, {81}}, {11, 14, 0, {}}, {11, 0, 0, {4}}, {2, 0, 0, {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CLNZConsoleEditorView::SectionKeys(c.button, c.context, c.sendBusType), c.keys)
            << c.button << " " << c.context << " " << c.sendBusType;
}

TEST_F(ConsoleEditorTest, SectionButtonsPressAndReleaseKeysAtTheBayAndShowTheOpenSection)
{
    g_nGlobalGUIBayNumber = 1;
    SetInt(enVX4InputBayDetailArea, 1, 8, 5);  // gate open
    const auto writes = Writes([&] { page->OnNotifyParent(Section(3), 4, 0, 0, 0, 0); });
    ASSERT_EQ(writes.size(), 2u);  // enDynUp pressed and released
    EXPECT_EQ(writes[0].parameter, 5);
    EXPECT_EQ(writes[0].value, 1);
    EXPECT_EQ(writes[1].value, 0);
    EXPECT_EQ(Presses([&] { page->OnNotifyParent(Section(0), 4, 0, 0, 0, 0); }), (std::vector<int>{2}));

    page->OnUpdateControlWithGlobalData();
    for (int place = 0; place < 8; ++place)
        EXPECT_EQ(Section(place)->m_eButtonState, place == 4 ? CButton::enButtonDown : CButton::enButtonUp) << place;
}

TEST_F(ConsoleEditorTest, GateAndCompressorButtonsFollowTheDetailPathType)
{
    const struct
    {
        int pathType;
        bool compressor, gate;
    } cases[] = {{1, true, true}, {2, false, false}, {3, true, false}, {4, true, false}, {5, true, false}, {-1, true, true}};
    for (const auto& c : cases)
    {
        SetInt(enVX4InputBayDetailArea, 0, 1, c.pathType);
        page->OnUpdateControlWithGlobalData();
        EXPECT_EQ(Section(3)->IsVisible(), c.compressor) << c.pathType;
        EXPECT_EQ(Section(4)->IsVisible(), c.gate) << c.pathType;
        EXPECT_TRUE(Section(5)->IsVisible());
    }
}

// The fader flip: which parameter each kind's fader shows and how its select button is coloured.
TEST_F(ConsoleEditorTest, FaderFlipRebindsFadersAndColoursSelectButtons)
{
    struct SBlock
    {
        EKind kind;
        int path;
        int type, parameter;  // the fader's binding
        bool visible;
        int selectUp;
    };
    struct SCase
    {
        const char* what;
        int flip, bank, bus;
        bool pairMains01, pairSubs23, auxReturnInputMode;
        std::vector<SBlock> blocks;
    };
    constexpr int F = enPPCFaderMessage, Rt = enPPCRotaryMessage;
    const SCase cases[] = {
        {"flip off", 0, 9, 0, true, false, false,
         {{kInputs, 3, F, 0, true, 7212}, {kAuxReturns, 1, F, 0, true, 7212}, {kMasters, 0, F, 0, true, 7212}}},
        {"matrix flip, bank 9 bus 0, mains 0-1 paired", 1, 9, 0, true, false, false,
         {{kInputs, 3, Rt, 113, true, 7218}, {kAuxReturns, 1, Rt, 80, true, 7218}, {kSubMixes, 5, Rt, 37, true, 7218},
          {kMasters, 0, Rt, 42, true, 7218}, {kMatrixOutputs, 4, F, 0, true, 7212}}},
        {"matrix flip, bank 11 bus 3 (matrix 19)", 1, 11, 3, false, false, false,
         {{kInputs, 0, Rt, 131, true, 7216}, {kMasters, 2, Rt, 60, true, 7216}}},
        {"aux flip, bank 0 bus 2, subs 2-3 paired", 1, 0, 2, false, true, true,
         {{kInputs, 7, Rt, 43, true, 7216}, {kAuxReturns, 0, Rt, 10, true, 7216}, {kSubMixes, 2, F, 0, true, 7212},
          {kMasters, 1, F, 0, true, 7212}, {kMatrixOutputs, 0, F, 0, true, 7212}}},
        {"aux flip, bank 8 bus 7 (sub-mix 71)", 1, 8, 7, false, false, true,
         {{kInputs, 143, Rt, 111, true, 7214}, {kAuxReturns, 23, Rt, 78, true, 7214}}},
        {"aux flip, aux return not in input mode", 1, 1, 0, false, false, false,
         {{kAuxReturns, 4, F, 0, false, 7218}, {kInputs, 0, Rt, 48, true, 7218}}},
        {"bank outside 0-11", 1, 12, 0, false, false, true,
         {{kInputs, 3, F, 0, true, 7212}, {kAuxReturns, 1, F, 0, true, 7212}, {kMasters, 0, F, 0, true, 7212}}},
        {"unread bank", 1, -1, 0, false, false, true, {{kInputs, 3, F, 0, true, 7212}, {kMasters, 0, F, 0, true, 7212}}},
        {"bus outside 0-7", 1, 9, 8, false, false, true,
         {{kInputs, 3, F, 0, true, 7212}, {kSubMixes, 1, F, 0, true, 7212}}},
    };
    for (const SCase& c : cases)
    {
        ClearStore();
        SetSwitch(enVX4InputBayDetailArea, 0, 87, c.flip);
        SetInt(enVX4InputBayDetailArea, 0, 24, c.bank);
        SetInt(enVX4InputBayDetailArea, 0, 25, c.bus);
        SetSwitch(enVirtualMainOuts, 0, 0, c.pairMains01);
        SetSwitch(enVirtualSubMixes, 2, 0, c.pairSubs23);
        for (int n = 0; n < 24; ++n)
            SetSwitch(enVirtualAuxReturns, n, 9, c.auxReturnInputMode);
        page->OnUpdateControlWithGlobalData();
        for (const SBlock& b : c.blocks)
        {
            const CFader* fader = Fader(b.kind, b.path);
            const int pathTypes[5] = {1, 2, 3, 5, 4};
            EXPECT_EQ(fader->m_nMessageType, b.type) << c.what << ": " << b.kind << " " << b.path;
            EXPECT_EQ(fader->m_nParameter, b.parameter) << c.what << ": " << b.kind << " " << b.path;
            EXPECT_EQ(fader->m_nPathType, pathTypes[b.kind]);
            EXPECT_EQ(fader->m_nPath, b.path);
            EXPECT_EQ(fader->IsVisible(), b.visible) << c.what << ": " << b.kind << " " << b.path;
            EXPECT_EQ(Select(b.kind, b.path)->m_images.GetImageID(0), b.selectUp) << c.what << ": " << b.kind;
        }
    }
    // Turning the flip off shows the hidden fader again on its level.
    ClearStore();
    page->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(Fader(kAuxReturns, 4)->IsVisible());
    EXPECT_EQ(Fader(kAuxReturns, 4)->m_nMessageType, enPPCFaderMessage);
}

TEST(ConsoleEditorRules, StereoMembershipReadsNoPathBeyondThePathType)
{
    bool paired = true, even = false;
    CLNZConsoleEditorView::UpdateStereoChannelMembership(enVirtualSubMixes, 0, -1, &paired, &even);
    EXPECT_FALSE(paired);
    CLNZConsoleEditorView::UpdateStereoChannelMembership(enVirtualMainOuts, 0, 500, &paired, &even);
    EXPECT_FALSE(paired);
    EXPECT_TRUE(even);
}

CAutomationDataBase Scene(unsigned major, unsigned minor, const char* name)
{
    CAutomationDataBase s;
    s.m_ulPointSceneNumber = major << 16 | minor;
    s.m_strScenePosition = CAutomationManager::GetStringPosition(static_cast<unsigned short>(major),
                                                                 static_cast<unsigned short>(minor));
    s.m_strPointSceneName = name;
    return s;
}

TEST(ConsoleEditorRules, JogOffsetsCountTheListedRows)
{
    CArray<CAutomationDataBase, CAutomationDataBase> scenes;
    scenes.Add(Scene(1, 0, "Intro"));
    scenes.Add(Scene(2, 0, "Verse"));
    scenes.Add(Scene(3, 0, "Chorus"));
    scenes.Add(Scene(3, 50, "Bridge"));
    scenes.Add(Scene(4, 0, ""));
    scenes.Add(Scene(5, 0, "Outro"));
    struct SCase
    {
        bool hideEmpty;
        const char *jog, *target;
        bool found;
        int offset;
    };
    const SCase cases[] = {
        {false, "1", "5", true, 5},  {true, "1", "5", true, 4},    {false, "5", "1", true, -5},
        {false, "3.5", "3.5", true, 0}, {false, "9", "2", true, -5}, {true, "9", "2", true, -4},
        {false, "1", "7", false, 0},  {false, "65535.65535", "3", true, -4},
    };
    for (const SCase& c : cases)
    {
        const auto offset = CLNZConsoleEditorView::JogOffset(scenes, c.hideEmpty, c.jog, c.target);
        ASSERT_EQ(offset.has_value(), c.found) << c.jog << " -> " << c.target;
        if (offset)
        {
            EXPECT_EQ(*offset, c.offset) << c.jog << " -> " << c.target;
        }
    }
}

TEST_F(ConsoleEditorTest, WithoutAClientTheGridIsEmptyAndClicksDoNothing)
{
    SetInt(enVX4MasterBayDetailArea, 0, 13, 3 << 16);
    page->OnUpdateControlWithGlobalData();
    auto* grid = dynamic_cast<CGridControl*>(page->GetDynamicResource(kSceneGrid));
    EXPECT_EQ(grid->GetCount(), 0);
    EXPECT_EQ(grid->GetColumnCount(), 8);  // the columns survive the rebuild
    EXPECT_EQ(CLNZConsoleEditorView::GetJogSceneNumberText(), "3");
    page->OnNotifyParent(grid, 8, 0, 0, 0, 0);
    EXPECT_FALSE(page->m_bJogFromGrid);
}

TEST_F(ConsoleEditorTest, PeakResetReachesEveryVisibleMeterLastChildFirst)
{
    auto* meter = dynamic_cast<CGenericMeter*>(page->GetChild(4));  // master 0's meter
    ASSERT_NE(meter, nullptr);
    auto* hidden = dynamic_cast<CGenericMeter*>(page->GetChild(10));
    ASSERT_NE(hidden, nullptr);
    hidden->SetVisible(false);
    meter->m_nPeakHold = 200;
    hidden->m_nPeakHold = 150;
    page->OnNotifyParent(page->GetDynamicResource(kResetPeaksButton), 1, 0, 0, 0, 0);
    EXPECT_EQ(meter->m_nPeakHold, 0);
    EXPECT_EQ(hidden->m_nPeakHold, 150);
}

}  // namespace
