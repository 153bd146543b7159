// The output bank strip built from its layout over the process's store: which path it shows, the
// single and paired columns, the cap colour and the fader touch button.

#include "ChannelStripsTestSupport.h"
#include "Fader.h"
#include "ImageListDisplays.h"
#include "Meters.h"
#include "OutputOverviewLayout.h"
#include "TextBox.h"
#include "VX4OutputBankStrip.h"

#include <gtest/gtest.h>

namespace
{

class BankStripTest : public striptest::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        m_nListBefore = GetGlobalResourceList()->GetSize();
        AppendOutputOverviewLayoutTable(*GetGlobalResourceList());
        for (int id : {6213, 6214, 6215, 6216})
            ctltest::FakeImage(id, 30, 16);
        ctltest::FakeImage(5969, 30, 16);
        striptest::Start(strip, CRect(100, 50, 170, 230));
        strip.SetSlotNumber(3);
        strip.SetChannelNumber(3);
    }
    void TearDown() override
    {
        GetGlobalResourceList()->SetSize(m_nListBefore);
        StripTest::TearDown();
    }
    void Carry(int pathType, int path)
    {
        SetInt(enVX4OutputBayStripArea, 3, 0, path);
        SetInt(enVX4OutputBayStripArea, 3, 1, pathType);
        strip.OnUpdateControlWithGlobalData();
    }
    template <class T>
    T* Control(long id)
    {
        return dynamic_cast<T*>(strip.GetDynamicResource(id));
    }
    std::string Binding(long id)
    {
        CWnd* w = strip.GetDynamicResource(id);
        int pt = -9, path = -9, parameter = -9;
        if (auto* b = dynamic_cast<CButton*>(w))
            pt = b->m_nPathType, path = b->m_nPath, parameter = b->m_nParameter;
        else if (auto* m = dynamic_cast<CMeterBase*>(w))
            pt = m->m_nPathType, path = m->m_nPath, parameter = m->m_nParameter;
        else if (auto* f = dynamic_cast<CFader*>(w))
            pt = f->m_nPathType, path = f->m_nPath, parameter = f->m_nParameter;
        else if (auto* c = dynamic_cast<CColourDisplayControl*>(w))
            pt = c->m_nPathType, path = c->m_nPath, parameter = c->m_nParameter;
        else if (auto* t = dynamic_cast<CTextBox*>(w))
            pt = t->m_nPathType, path = t->m_nPath, parameter = t->m_nParameter;
        return std::to_string(pt) + "/" + std::to_string(path) + "/" + std::to_string(parameter) +
               (w && w->IsVisible() ? "" : " hidden");
    }

    VX4OutputBankStrip strip;
    int m_nListBefore = 0;
};

TEST_F(BankStripTest, AnAuxReturnIsShownSingleWithItsOwnParameters)
{
    SetInt(enVirtualAuxReturns, 5, 12, 0x123456);
    SetSwitch(enVirtualAuxReturns, 5, 0, 1);  // linked, but aux returns have no collapse switch
    Carry(enVirtualAuxReturns, 5);
    EXPECT_EQ(strip.GetPathType(), enVirtualAuxReturns);
    EXPECT_EQ(strip.GetChannelNumber(), 5);
    EXPECT_EQ(Binding(100036), "2/5/12");
    EXPECT_EQ(Binding(109), "2/5/1");
    EXPECT_EQ(Binding(110), "1/5/1 hidden");
    EXPECT_EQ(Binding(100111), "3/5/11 hidden");
    EXPECT_EQ(Control<CTextBox>(109)->m_ulBackGroundColour, 0x123456ul);
    EXPECT_EQ(Binding(100032), "2/5/6");
    EXPECT_EQ(Binding(100114), "2/5/6 hidden");
    EXPECT_EQ(Binding(100115), "2/6/6 hidden");
    EXPECT_EQ(Binding(100034), "2/5/7");
    EXPECT_EQ(Binding(100033), "2/5/8");
    EXPECT_EQ(Binding(100029), "2/5/0");
    EXPECT_EQ(Binding(100035), "2/5/0");
    EXPECT_EQ(Control<CFader>(100035)->m_anCapImageIDs[0], 6214);  // 5 mod 8: yellow
    auto* touch = Control<CButton>(100108);
    EXPECT_EQ(touch->m_nPath, 3);  // the bay strip's own touch switch
    EXPECT_EQ(touch->m_nParameter, 2);
    EXPECT_EQ(touch->m_RotaryPartner.m_nPathType, 2);
    EXPECT_EQ(touch->m_RotaryPartner.m_nPath, 5);
    EXPECT_EQ(touch->m_RotaryPartner.m_nParameter, 167);
    CRect expected = Control<CFader>(100035)->GetWindowRect();
    expected.left += 20;
    expected.right += 5;
    EXPECT_EQ(touch->GetWindowRect(), expected);
    EXPECT_TRUE(touch->IsVisible());
}

TEST_F(BankStripTest, ACollapsedSubMixPairShowsBothMembersSideBySide)
{
    SetSwitch(enVirtualSubMixes, 6, 211, 1);
    SetSwitch(enVirtualSubMixes, 6, 0, 1);
    SetInt(enVirtualSubMixes, 6, 11, 0x11);
    SetInt(enVirtualSubMixes, 7, 11, 0x22);
    Carry(enVirtualSubMixes, 6);
    EXPECT_EQ(Binding(100036), "3/6/11");
    EXPECT_EQ(Binding(100111), "3/7/11");
    EXPECT_EQ(Binding(110), "3/7/1");
    EXPECT_EQ(Control<CTextBox>(109)->m_ulBackGroundColour, 0x11ul);
    EXPECT_EQ(Control<CTextBox>(110)->m_ulBackGroundColour, 0x22ul);
    EXPECT_EQ(Binding(100032), "3/6/19 hidden");
    EXPECT_EQ(Binding(100114), "3/6/19");
    EXPECT_EQ(Binding(100115), "3/7/19");
    EXPECT_EQ(Binding(100118), "3/6/21");
    EXPECT_EQ(Binding(100117), "3/7/22");
    EXPECT_EQ(Binding(100112), "3/6/0");
    EXPECT_EQ(Binding(100113), "3/7/0");
    EXPECT_EQ(Binding(100029), "3/6/0 hidden");
    EXPECT_EQ(Control<CFader>(100035)->m_anCapImageIDs[0], 6216);  // blue
    EXPECT_EQ(Control<CButton>(100108)->m_RotaryPartner.m_nParameter, 77);

    // The bay strip empties: the bindings stay, the second row goes.
    Carry(-1, -1);
    EXPECT_EQ(strip.GetPathType(), static_cast<tagenVirtualPathType>(-1));
    EXPECT_EQ(Binding(100036), "3/6/11");
    EXPECT_EQ(Binding(110), "3/7/1 hidden");
    EXPECT_EQ(Control<CFader>(100035)->m_anCapImageIDs[0], 6216);
    EXPECT_TRUE(Control<CButton>(100108)->IsVisible());
}

TEST_F(BankStripTest, MainOutsAndCapColoursByPlaceInTheBank)
{
    const struct
    {
        int path, cap;
    } cases[] = {{0, 6213}, {1, 6213}, {2, 6215}, {9, 6213}, {12, 6214}, {23, 6216}};
    for (const auto& c : cases)
    {
        Carry(enVirtualMainOuts, c.path);
        EXPECT_EQ(Control<CFader>(100035)->m_anCapImageIDs[0], c.cap) << c.path;
        EXPECT_EQ(Binding(100032), "5/" + std::to_string(c.path) + "/15");
        EXPECT_EQ(Control<CButton>(100108)->m_RotaryPartner.m_nParameter, 34);
    }
}

TEST_F(BankStripTest, TheLastSubMixIsNeverAPairSoNothingReadsBeyondThePathType)
{
    SetSwitch(enVirtualSubMixes, 71, 211, 1);
    SetSwitch(enVirtualSubMixes, 71, 0, 1);
    testing::internal::CaptureStdout();
    Carry(enVirtualSubMixes, 71);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no refused read at sub-mix 72
    EXPECT_EQ(Binding(100032), "3/71/19");
    EXPECT_EQ(Binding(100115), "3/72/19 hidden");  // the right column stays hidden
    EXPECT_EQ(Binding(110), "1/71/1 hidden");
}

}  // namespace
