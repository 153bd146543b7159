// The overview strip-column sections built from their layout over the process's store: the
// configuration section's display states, the pan, mix and fader sections' channel and send views.

#include "ChannelRouting.h"
#include "ChannelStripsTestSupport.h"
#include "Fader.h"
#include "OutputOverviewLayout.h"
#include "RotaryPot.h"
#include "TextBox.h"
#include "VX4OutputOverviewSections.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

class SectionsTest : public striptest::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        m_nListBefore = GetGlobalResourceList()->GetSize();
        AppendOutputOverviewLayoutTable(*GetGlobalResourceList());
        for (CWnd* s : std::initializer_list<CWnd*>{&config, &pan, &mix, &fader})
        {
            striptest::Start(*s, CRect(20, 40, 86, 200));
            s->SetSlotNumber(2);
            s->SetChannelNumber(2);
        }
    }
    void TearDown() override
    {
        InstallChannelRoutingServices(SChannelRoutingServices{});
        GetGlobalResourceList()->SetSize(m_nListBefore);
        StripTest::TearDown();
    }
    void Carry(int pathType, int path)
    {
        SetInt(enVX4InputBayStripArea, 2, 0, path);
        SetInt(enVX4InputBayStripArea, 2, 1, pathType);
    }
    void Send(int flip, int mode, int bank, int bus, int statePath = 0)
    {
        SetSwitch(enVX4InputBayDetailArea, 0, 87, flip);
        SetInt(enGlobals, 0, 108, mode);
        SetInt(enVX4InputBayDetailArea, statePath, 24, bank);
        SetInt(enVX4InputBayDetailArea, statePath, 25, bus);
    }
    // The visible controls of a section, by resource id.
    static std::set<long> Visible(CWnd& section)
    {
        std::set<long> ids;
        for (int i = 0; i < section.GetChildCount(); ++i)
            if (section.GetChild(i)->IsVisible())
                ids.insert(section.GetChild(i)->GetResourceID());
        return ids;
    }
    template <class T>
    static T* Get(CWnd& section, long id)
    {
        return dynamic_cast<T*>(section.GetDynamicResource(id));
    }

    VX4OutputOverviewInputStripConfigSection config;
    VX4OutputOverviewInputStripPanSection pan;
    VX4OutputOverviewInputStripMixSection mix;
    VX4OutputOverviewInputStripFaderSection fader;
    int m_nListBefore = 0;
};

TEST(OverviewSendSelection, BanksBusesPositionsAndColours)
{
    struct SCase
    {
        int bank, bus, pathType, index, position;
        bool valid;
        char colour;
    };
    const SCase cases[] = {
        {0, 0, 3, 0, 0, true, 'r'},    {1, 3, 3, 11, 3, true, 'g'},    {8, 7, 3, 71, 7, true, 'b'},
        {9, 6, 5, 6, 6, true, 'b'},    {11, 4, 5, 20, 4, true, 'y'},   {12, 0, -1, 0, 0, false, 'r'},
        {-1, 3, -1, 3, 3, false, 'g'}, {0, -1, 3, -1, -1, false, 'c'}, {2, 8, 3, 24, 0, false, 'r'},
    };
    for (const SCase& c : cases)
    {
        const OverviewSections::SSendBus s = OverviewSections::SendSelection(c.bank, c.bus);
        EXPECT_EQ(s.busPathType, c.pathType) << c.bank << " " << c.bus;
        EXPECT_EQ(s.busIndex, c.index) << c.bank << " " << c.bus;
        EXPECT_EQ(s.bankPosition, c.position) << c.bank << " " << c.bus;
        EXPECT_EQ(s.valid, c.valid) << c.bank << " " << c.bus;
        EXPECT_EQ(OverviewSections::ColourLetter(s.bankPosition), c.colour) << c.bank << " " << c.bus;
    }
}

// The nine display states of the configuration section.
TEST_F(SectionsTest, ConfigurationSectionDisplayStates)
{
    bool aes = false;
    SChannelRoutingServices services;
    services.sourceIsAES = [&aes](int, int, int) { return aes; };
    InstallChannelRoutingServices(services);
    struct SCase
    {
        const char* what;
        int pathType, path, swap, sourcePathType;
        bool isAES, pair;
        std::set<long> visible;
        char letter;
    };
    const SCase cases[] = {
        {"empty", -1, -1, 0, 0, false, false, {}, 'v'},
        {"no path (49)", 49, 0, 0, 0, false, false, {}, 'v'},
        {"gain trim", 1, 4, 0, 0, false, false, {4120, 109, 100007, 7924, 5546}, 'g'},
        {"input delay", 1, 4, 2, 0, false, false, {4120, 109, 100007, 5558, 7927}, 'b'},
        {"twenty steps", 1, 4, 1, 15, false, false, {4120, 109, 100007, 5547, 5548}, 's'},
        {"ten steps", 1, 4, 1, 14, false, false, {4120, 109, 100007, 5547, 7926}, 's'},
        {"AES head end", 2, 3, 1, 14, true, false, {4120, 109, 100007}, 'b'},
        {"unrouted", 1, 4, 1, 0, false, false, {109, 100007}, 'b'},
        {"bus trim, mono", 3, 6, 0, 0, false, false, {109, 100007, 5399, 4120, 7984}, 'b'},
        {"bus trim, pair", 5, 6, 0, 0, false, true, {109, 110, 100007, 99999, 5399, 4120, 7985}, 'b'},
    };
    for (const SCase& c : cases)
    {
        ClearStore();
        Carry(c.pathType, c.path);
        SetInt(enVX4InputBayDetailArea, 0, 23, c.swap);
        if (c.pathType == 1 || c.pathType == 2)
            SetInt(c.pathType, c.path, c.pathType == 2 ? 2 : 16, c.sourcePathType);
        aes = c.isAES;
        if (c.pair)
        {
            SetSwitch(c.pathType, c.path, 91, 1);
            SetSwitch(c.pathType, c.path, 0, 1);
        }
        config.OnUpdateControlWithGlobalData();
        EXPECT_EQ(Visible(config), c.visible) << c.what;
        EXPECT_EQ(config.m_cImageMode, c.letter) << c.what;
    }
}

TEST_F(SectionsTest, ConfigurationSectionBindsTheShownControlAndItsTouch)
{
    // Ten steps on an aux return during a virtual sound check with the channel enabled: the tape
    // return's step gain.
    Carry(2, 5);
    SetInt(enVX4InputBayDetailArea, 0, 23, 1);
    SetSwitch(enGlobals, 0, 4, 1);
    SetSwitch(2, 5, 545, 1);
    SetInt(2, 5, 3, 14);  // the tape-return routing word: a line input
    config.OnUpdateControlWithGlobalData();
    auto* steps = Get<CRotaryPot>(config, 5547);
    EXPECT_EQ(steps->m_nPathType, 2);
    EXPECT_EQ(steps->m_nPath, 5);
    EXPECT_EQ(steps->m_nParameter, 152);
    auto* touch = Get<CBitmapButton>(config, 4120);
    EXPECT_TRUE(touch->m_bSteppedFormat);
    EXPECT_EQ(touch->m_nPath, 2);
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 152);
    EXPECT_EQ(config.GetChannelNumber(), 5);

    // A collapsed sub-mix pair: both names, the second on the first path's colour.
    ClearStore();
    Carry(3, 6);
    SetSwitch(3, 6, 211, 1);
    SetSwitch(3, 6, 0, 1);
    SetInt(3, 6, 11, 0x44);
    SetInt(3, 7, 11, 0x55);
    config.OnUpdateControlWithGlobalData();
    auto* name2 = Get<CTextBox>(config, 110);
    EXPECT_EQ(name2->m_nPath, 7);
    EXPECT_EQ(name2->m_ulBackGroundColour, 0x44ul);
    EXPECT_EQ(Get<CRotaryPot>(config, 5399)->m_nParameter, 0);
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 0);
    EXPECT_EQ(touch->m_RotaryPartner.m_nPathType, 3);
}

TEST_F(SectionsTest, FaderSectionChannelAndSendViews)
{
    struct SCase
    {
        const char* what;
        int pathType, flip, mode, bank, bus;
        int pairedSubMix, pairedMainOut;  // even member whose pairing switch is on, -1 none
        int type, parameter;
        char letter;
    };
    constexpr int F = enPPCFaderMessage, R = enPPCRotaryMessage;
    const SCase cases[] = {
        {"flip off", 1, 0, 0, 1, 3, -1, -1, F, 0, 'c'},
        {"flip mode 1", 1, 1, 1, 1, 3, -1, -1, F, 0, 'c'},
        {"sub-mix bank 1 bus 3", 1, 1, 0, 1, 3, 10, -1, R, 51, 'g'},
        {"left member of a pair", 1, 1, 0, 1, 2, 10, -1, R, 51, 'g'},
        {"aux return to sub-mix 0", 2, 1, 0, 0, 0, -1, -1, R, 7, 'r'},
        {"main out 6, paired", 1, 1, 0, 9, 6, -1, 6, R, 119, 'b'},
        {"aux return to main out 21", 2, 1, 0, 11, 5, -1, -1, R, 100, 'y'},
        {"bank outside 0-11", 1, 1, 0, 12, 0, -1, -1, F, 0, 'c'},
        {"unread bus", 1, 1, 0, 0, -1, -1, -1, F, 0, 'c'},
        {"bus outside 0-7", 1, 1, 0, 0, 8, -1, -1, F, 0, 'c'},
    };
    for (const SCase& c : cases)
    {
        ClearStore();
        Carry(c.pathType, 4);
        Send(c.flip, c.mode, c.bank, c.bus);
        if (c.pairedSubMix >= 0)
            SetSwitch(3, c.pairedSubMix, 0, 1);
        if (c.pairedMainOut >= 0)
            SetSwitch(5, c.pairedMainOut, 0, 1);
        fader.OnUpdateControlWithGlobalData();
        auto* f = Get<CFader>(fader, 100006);
        EXPECT_EQ(f->m_nMessageType, c.type) << c.what;
        EXPECT_EQ(f->m_nParameter, c.parameter) << c.what;
        EXPECT_EQ(f->m_nPathType, c.pathType) << c.what;
        EXPECT_EQ(f->m_nPath, 4) << c.what;
        EXPECT_EQ(fader.m_cImageMode, c.letter) << c.what;
        EXPECT_TRUE(f->IsVisible());
    }
    // The bank and bus are read at the GUI bay's path.
    ClearStore();
    g_nGlobalGUIBayNumber = 1;
    Carry(1, 4);
    Send(1, 0, 1, 3, 0);
    SetInt(enVX4InputBayDetailArea, 1, 24, 12);  // bay 1's bank names no bus
    fader.OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader.m_cImageMode, 'c');
    Send(1, 0, 1, 3, 1);
    fader.OnUpdateControlWithGlobalData();
    EXPECT_EQ(Get<CFader>(fader, 100006)->m_nParameter, 51);
    // No path: hidden.
    Carry(-1, -1);
    fader.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(Get<CFader>(fader, 100006)->IsVisible());
    EXPECT_EQ(fader.m_cImageMode, 'v');
}

TEST_F(SectionsTest, PanSectionChannelAndSendViews)
{
    struct SCase
    {
        const char* what;
        int pathType, flip, mode, bank, bus, pairedSubMix;
        int parameter;
        char letter;
        bool shown;
    };
    const SCase cases[] = {
        {"mic pan", 1, 0, 0, 0, 0, -1, 5, 'c', true},
        {"sub-mix pan", 3, 0, 0, 1, 3, -1, 3, 'c', true},
        {"main out has no pan", 5, 0, 0, 0, 0, -1, -1, 'v', false},
        {"send pan, linked", 1, 1, 0, 1, 3, 10, 141, 'G', true},
        {"send pan, unlinked", 1, 1, 0, 1, 3, -1, 141, 'g', false},
        {"send level, flip mode 1", 1, 1, 1, 9, 3, -1, 115, 'h', true},
        {"aux return send level", 2, 1, 1, 0, 1, -1, 8, 't', true},
        {"sub-mix to sub-mix", 3, 1, 0, 1, 3, -1, -1, 'v', false},
        {"bank outside 0-11", 1, 1, 0, 12, 3, -1, 5, 'c', true},
    };
    for (const SCase& c : cases)
    {
        ClearStore();
        Carry(c.pathType, 4);
        Send(c.flip, c.mode, c.bank, c.bus);
        if (c.pairedSubMix >= 0)
            SetSwitch(3, c.pairedSubMix, 0, 1);
        pan.OnUpdateControlWithGlobalData();
        pan.OnPaint(nullptr);
        auto* pot = Get<CRotaryPot>(pan, 100004);
        auto* touch = Get<CButton>(pan, 4126);
        if (c.pathType != 5)  // a main out keeps the binding it had
        {
            EXPECT_EQ(pot->m_nParameter, c.parameter) << c.what;
        }
        EXPECT_EQ(pan.m_cImageMode, c.letter) << c.what;
        EXPECT_EQ(pot->IsVisible(), c.shown) << c.what;
        EXPECT_EQ(touch->IsVisible(), c.shown) << c.what;
        EXPECT_EQ(touch->m_nPath, 2) << c.what;
        EXPECT_EQ(touch->m_RotaryPartner.m_nPath, 4) << c.what;
    }
}

TEST_F(SectionsTest, MixSectionShowsTheSendToTheSelectedBus)
{
    Carry(1, 4);
    Send(0, 0, 9, 6);
    mix.OnUpdateControlWithGlobalData();
    auto* on = Get<CButton>(mix, 100009);
    auto* pre = Get<CButton>(mix, 100010);
    auto* afl = Get<CButton>(mix, 100011);
    auto* name = Get<CTextBox>(mix, 109);
    EXPECT_EQ(on->m_nParameter, 322);
    EXPECT_EQ(pre->m_nParameter, 226);
    EXPECT_EQ(afl->m_nParameter, 82);
    EXPECT_EQ(on->m_nPath, 4);
    EXPECT_EQ(name->m_nPathType, 5);
    EXPECT_EQ(name->m_nPath, 6);
    EXPECT_FALSE(afl->IsVisible());  // main out 6 is not paired
    EXPECT_TRUE(pre->IsVisible());
    EXPECT_EQ(mix.m_cImageMode, 'b');
    SetSwitch(5, 6, 0, 1);
    mix.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(afl->IsVisible());

    // An odd sub-mix in mode 1: no AFL binding, no pre-fade button.
    Send(0, 0, 0, 3);
    SetInt(3, 3, 13, 1);
    mix.OnUpdateControlWithGlobalData();
    EXPECT_EQ(on->m_nParameter, 247);
    EXPECT_EQ(afl->m_nParameter, -1);
    EXPECT_EQ(afl->m_nPathType, -1);
    EXPECT_FALSE(pre->IsVisible());
    EXPECT_EQ(mix.m_cImageMode, 'g');

    // No bus selected: nothing is shown and nothing bound to send 0 minus one.
    for (const auto& [bank, bus] : {std::pair<int, int>{0, -1}, {12, 0}, {-1, 2}, {3, 9}})
    {
        Send(0, 0, bank, bus);
        mix.OnUpdateControlWithGlobalData();
        EXPECT_EQ(mix.m_cImageMode, 'v') << bank << " " << bus;
        EXPECT_FALSE(on->IsVisible());
        EXPECT_NE(on->m_nParameter, 243);
        EXPECT_NE(pre->m_nParameter, 147);
    }
    // A main out strip has no sends.
    Carry(5, 0);
    Send(0, 0, 0, 1);
    mix.OnUpdateControlWithGlobalData();
    EXPECT_EQ(mix.m_cImageMode, 'v');
    EXPECT_FALSE(on->IsVisible());
}

}  // namespace
