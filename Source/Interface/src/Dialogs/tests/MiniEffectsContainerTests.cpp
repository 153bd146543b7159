// The effect-slot thumbnails of the rack: groups per effect type and slot, thumbnails, the special
// displays, presses and the bay placement.

#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "GenericMiniEffectsContainer.h"
#include "GlobalData.h"
#include "ImageListDisplays.h"
#include "ParameterAddressing.h"
#include "TextAndPictureControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ctltest::FakeImage;
using ctltest::LayoutRecord;
using ctltest::ManualClock;
using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

constexpr long kRack = 4600;

// One picture per group, and the special displays' controls, as the effect pages would add them.
void AddTestMiniViews()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].GetParentID() == 500)
            return;
    for (long group : CGenericMiniEffectsContainer::kGroups)
    {
        if (group == -1)
            continue;
        CGlobalResourceDescriptor r = LayoutRecord(19, group, 4, 4);
        r.SetResourceID(70000 + group % 10000);
        r.SetUpBitmapID(9500);
        list.Add(r);
    }
    for (int i = 0; i < 10; ++i)
        for (long id : {60554L + i, 60586L + i})
        {
            CGlobalResourceDescriptor m = LayoutRecord(52, 541, 10 + i, 10, enVirtualInternalFX, -1, 30 + i);
            m.SetResourceID(id);
            for (int f = 0; f < 8; ++f)
                m.AddImageToList(9500);
            m.SetControlRange(0, 255);
            list.Add(m);
        }
    for (long id : {63540L, 63541L})
    {
        CGlobalResourceDescriptor s = LayoutRecord(57, 553, 20, 20);
        s.SetResourceID(id);
        s.SetRightBottom(CPoint(60, 32));
        s.SetUpBitmapID(9500);
        s.SetDownBitmapID(9501);
        list.Add(s);
    }
    for (int k = 0; k < 4; ++k)
    {
        CGlobalResourceDescriptor led = LayoutRecord(19, 545, 30 + 8 * k, 40);
        led.SetResourceID(61490 + k);
        led.SetUpBitmapID(9500);
        list.Add(led);
    }
    CGlobalResourceDescriptor title = LayoutRecord(24, 563, 4, 50);
    title.SetResourceID(66182);
    title.SetRightBottom(CPoint(150, 66));
    list.Add(title);
}

const char* const kNames[3] = {"HRV6HD Large Hall", "Small Room", "A name longer than nineteen"};

class MiniContainers : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd rack{&log, "rack", false};
    CBMAContainer& store = *m_cbaConsoleData;
    CGenericMiniEffectsContainer* slots[8] = {};

    static void SetUpTestSuite()
    {
        ctltest::Images();
        FakeImage(9500, 8, 8);
        FakeImage(9501, 10, 100);
        FakeImage(1694, 200, 100);
        ControlFactoryCreator::Register();
        CGenericMiniEffectsContainer::RegisterMiniDialogControls(&AddTestMiniViews);
        CGenericMiniEffectsContainer::SetHRV6PresetNames(kNames, 3);
    }
    void SetUp() override
    {
        SetWndClock(&ManualClock::Read);
        store.SetWriteLocally(true);
        g_nGlobalGUIBayNumber = 1;
        for (int s = 0; s < 8; ++s)
        {
            CGlobalResourceDescriptor r = LayoutRecord(28, kRack, 10 + 210 * (s % 4), 10 + 110 * (s / 4), -1, s);
            r.SetResourceID(28000 + s);
            r.SetUpBitmapID(1694);
            slots[s] = dynamic_cast<CGenericMiniEffectsContainer*>(
                ControlFactoryCreator::CreateControl(28, &rack, kRack, r));
        }
    }
    void TearDown() override
    {
        SetWndClock(nullptr);
        g_apLastWndMouseDown.clear();
    }
    void SetEffect(int slot, int type)
    {
        store.SetPPC(enPPCIntegerMessage, enVirtualInternalFX, slot, 0, type, false, false);
    }
    void SetFX(int slot, int parameter, float v)
    {
        store.SetPPC(enPPCRotaryMessage, enVirtualInternalFX, slot, parameter, v, false, false);
    }
};

TEST_F(MiniContainers, EachSlotShowsTheGroupAndThumbnailOfItsEffectType)
{
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCIntegerMessage, enVirtualInternalFX, 7, 0));
    for (int s = 0; s < 8; ++s)
    {
        ASSERT_NE(slots[s], nullptr);
        EXPECT_EQ(slots[s]->GetWindowRect().Width(), 200);
        EXPECT_EQ(slots[s]->m_nPath, s);
        EXPECT_EQ(slots[s]->BackgroundImageOf(slots[s]->m_nEffectType), 1694);  // -1 before the first read
    }
    for (int type = -1; type <= 34; ++type)
        for (int s = 0; s < 8; ++s)
        {
            // Every slot holds a different effect in each round.
            const int effect = (type + s * 5) % 36 - 1;
            SetEffect(s, effect);
            CGenericMiniEffectsContainer& c = *slots[s];
            c.OnUpdateControlWithGlobalData();
            const long group = CGenericMiniEffectsContainer::GroupOf(effect);
            int shown = 0, wrong = 0;
            for (int i = 0; i < c.GetChildCount(); ++i)
            {
                CWnd* child = c.GetChild(i);
                if (!child->IsVisible())
                    continue;
                ++shown;
                wrong += child->GetParentID() != group;
            }
            EXPECT_EQ(wrong, 0) << "slot " << s << " effect " << effect;
            EXPECT_EQ(shown > 0, group != -1) << "slot " << s << " effect " << effect;
        }
    // Types without a mini view, and unknown types, show the blank thumbnail.
    for (int effect : {9, 23, -1, 33, 1000})
        EXPECT_EQ(slots[0]->BackgroundImageOf(effect), 1694) << effect;
    EXPECT_EQ(slots[5]->BackgroundImageOf(30), 5331);
    store.SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 13, 1, false, false);
    EXPECT_EQ(slots[0]->BackgroundImageOf(25), 3312);
    store.SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 13, 0, false, false);
    EXPECT_EQ(slots[0]->BackgroundImageOf(25), 3311);
}

TEST_F(MiniContainers, TapeSaturationAnimatesEveryFiftyMilliseconds)
{
    CGenericMiniEffectsContainer& c = *slots[2];
    SetEffect(2, 24);
    c.OnUpdateControlWithGlobalData();
    c.OnPaint(nullptr);
    const int first = c.m_nAnimationFrame;
    ManualClock::Advance(0.03);
    c.OnPaint(nullptr);
    EXPECT_EQ(c.m_nAnimationFrame, first);
    ManualClock::Advance(0.03);
    c.OnPaint(nullptr);
    EXPECT_EQ(c.m_nAnimationFrame, first + 1);
    c.m_nAnimationFrame = 29;
    ManualClock::Advance(0.06);
    c.OnPaint(nullptr);
    EXPECT_EQ(c.m_nAnimationFrame, 0);
}

TEST_F(MiniContainers, HRV6TitleIndexStaysWithinThePresets)
{
    struct Case
    {
        float x;
        int index;
    } cases[] = {{0.f, 0},       {0.5f, 24},     {48.f / 49.f, 48}, {1.f, 48},
                 {-0.3f, 0},     {std::nanf(""), 0}, {7.f, 48},     {-std::numeric_limits<float>::infinity(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CGenericMiniEffectsContainer::HRV6PresetIndex(c.x), c.index) << c.x;
    EXPECT_EQ(CGenericMiniEffectsContainer::HRV6PresetText(1), "Small Room         ");
    EXPECT_EQ(CGenericMiniEffectsContainer::HRV6PresetText(2), "A name longer than nineteen");
    EXPECT_EQ(CGenericMiniEffectsContainer::HRV6PresetText(48), "");

    SetEffect(4, 32);
    SetFX(4, 53, 1.f / 49.f + 0.001f);
    slots[4]->OnUpdateControlWithGlobalData();
    CWnd* title = slots[4]->GetDynamicResource(66182);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetWindowText(), "Small Room         ");
}

TEST_F(MiniContainers, SpecialDisplaysFollowTheirSlot)
{
    // Crossover numbers of the multiband distortion.
    SetEffect(1, 27);
    SetFX(1, 2, 0.f);
    SetFX(1, 3, 1.f);
    slots[1]->OnUpdateControlWithGlobalData();
    auto* low = dynamic_cast<NumberSprite*>(slots[1]->GetDynamicResource(63540));
    auto* high = dynamic_cast<NumberSprite*>(slots[1]->GetDynamicResource(63541));
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(low->ShownNumber(), 30);
    EXPECT_EQ(high->ShownNumber(), 9000);

    // Stereo-link lights of the variable phase: shown for a positive link value only.
    SetEffect(3, 22);
    for (int k = 0; k < 4; ++k)
        SetFX(3, 8 + 10 * k, k % 2 ? 0.5f : 0.f);
    slots[3]->OnUpdateControlWithGlobalData();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(slots[3]->GetDynamicResource(61490 + k)->IsVisible(), k % 2 == 1) << k;
}

TEST_F(MiniContainers, TwoAnalyserSlotsKeepEachOthersHeldPeaks)
{
    for (int s : {0, 1})
    {
        SetEffect(s, 21);
        SetFX(s, 3, 1.f);             // peak hold on
        SetFX(s, 6, s ? 0.7f : 0.2f);  // different reference levels
        SetFX(s, 4, 1.f);
    }
    for (int round = 0; round < 3; ++round)
        for (int s : {0, 1})
        {
            slots[s]->OnUpdateControlWithGlobalData();
            auto* meter = dynamic_cast<CCustomMeter<UniformRescaler>*>(slots[s]->GetDynamicResource(60554));
            ASSERT_NE(meter, nullptr);
            if (round > 0)
            {
                EXPECT_EQ(meter->m_nPeakValue, 77) << "slot " << s << " round " << round;
            }
            meter->m_nPeakValue = 77;
            EXPECT_TRUE(meter->m_bPeakDisplay);
            EXPECT_EQ(meter->m_dInputHigh, 255.0);
        }
    SetFX(0, 6, 0.9f);  // a change of slot 0's reference resets slot 0 only
    slots[0]->OnUpdateControlWithGlobalData();
    slots[1]->OnUpdateControlWithGlobalData();
    EXPECT_EQ(dynamic_cast<CCustomMeter<UniformRescaler>*>(slots[0]->GetDynamicResource(60554))->m_nPeakValue, 0);
    EXPECT_EQ(dynamic_cast<CCustomMeter<UniformRescaler>*>(slots[1]->GetDynamicResource(60554))->m_nPeakValue, 77);
    SetFX(0, 4, 0.f);
    slots[0]->OnUpdateControlWithGlobalData();
    EXPECT_EQ(dynamic_cast<CCustomMeter<UniformRescaler>*>(slots[0]->GetDynamicResource(60586))->m_dInputLow, 60.0);
}

TEST_F(MiniContainers, PressesReachTheRackAndTheBayMovesTheControlsOnce)
{
    CGenericMiniEffectsContainer& c = *slots[6];
    const CPoint in(c.GetWindowRect().left + 150, c.GetWindowRect().top + 80);
    EXPECT_TRUE(c.OnLButtonUp(in));  // no tracked press: nothing
    EXPECT_FALSE(c.OnLButtonDown(in));
    EXPECT_FALSE(c.OnLButtonUp(CPoint(900, 700)));
    ASSERT_EQ(rack.notes.size(), 2u);
    EXPECT_EQ(rack.notes[0].code, unsigned(enNotifyPress));
    EXPECT_EQ(rack.notes[1].code, unsigned(enNotifyRelease));
    EXPECT_EQ(rack.notes[1].a, 900);

    const int left = c.GetChild(0)->GetWindowRect().left;
    g_nGlobalGUIBayNumber = 0;
    c.OnUpdateControlWithGlobalData();
    c.OnUpdateControlWithGlobalData();
    EXPECT_EQ(c.GetChild(0)->GetWindowRect().left, left + 208);
    g_nGlobalGUIBayNumber = 1;
    c.OnUpdateControlWithGlobalData();
    EXPECT_EQ(c.GetChild(0)->GetWindowRect().left, left);
}
}  // namespace
