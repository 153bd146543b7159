// The device wrappers' contracts, one table per class, driven as the page drives them: a device
// entry in the store (local writes), then frames with stage tab 1 shown on both sides. Each row says
// which controls show for the cards fitted, and which word and destination a button carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BMAContainer.h"
#include "DeviceWrappers.h"
#include "RoutingAndAnimationControls.h"
#include "TextAndPictureControls.h"
#include "TextEntryShared.h"
#include "WrapperTestSupport.h"

namespace {

using namespace PatchingTabs;

void SetInt(int entry, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, parameter, value, false,
                             false);
}

void ClearDevices()
{
    for (int entry = 0; entry < 28; ++entry) {
        SetInt(entry, 0, 0);
        SetInt(entry, 1, 0);
    }
}

CWnd* Window(CVisualWrapperBase* w, int index) { return w->SearchID(w->GetID(index))->GetElementPointer(); }

// '1' for each shown button, in control id list order after the four fixed controls.
std::string Buttons(CVisualWrapperBase* w)
{
    std::string s;
    for (int i = 4; i < w->GetResourceCount(); ++i)
        s += Window(w, i)->IsVisible() ? '1' : '0';
    return s;
}

bool HeaderShown(CVisualWrapperBase* w)
{
    return Window(w, 0)->IsVisible() && Window(w, 1)->IsVisible() && Window(w, 2)->IsVisible() &&
           Window(w, 3)->IsVisible();
}

// Runs of '1' over button ranges [first, last], 48 (or 24) buttons.
std::string Shown(int count, std::vector<std::pair<int, int>> ranges)
{
    std::string s(count, '0');
    for (auto r : ranges)
        for (int i = r.first; i <= r.second; ++i)
            s[i] = '1';
    return s;
}

struct DeviceContract {
    const char* name;
    int kind, card1, card2, card3;
    int sourceKey, destinationKey;
    std::string sourceButtons, destinationButtons;
};

class DeviceWrappers : public testing::Test {
protected:
    static wrappertest::Page* page;
    static void SetUpTestSuite()
    {
        m_cbaConsoleData->SetWriteLocally(true);
        ClearDevices();
        page = new wrappertest::Page;
    }
    static void TearDownTestSuite()
    {
        delete page;
        page = nullptr;
        ClearDevices();
    }
    void TearDown() override { ClearDevices(); }

    // One device of `kind` with id 3 in entry 5 on stage port 0, then n frames with stage tab 1 of
    // ports 0-9 shown on both sides.
    static void Attach(int kind, int card1, int card2, int card3, int frames = 1, int entry = 5, int id = 3)
    {
        SetInt(entry, 0, uAES50Device::Make(kind, id, card1, card2, card3).m_nValue);
        SetInt(entry, 1, 0);
        for (int f = 0; f < frames; ++f)
            page->Frame(kToTab1, kFromTab1, 1, 1, 1, 1, 0, 0, 0, 0);
    }
    static CVisualWrapperBase* At(int key) { return page->wrappers->WrapperAt(key, 0); }
    static CRoutingElementBase* Button(int key, int b) { return At(key)->SearchID(At(key)->GetID(4 + b)); }
};
wrappertest::Page* DeviceWrappers::page = nullptr;

TEST_F(DeviceWrappers, CardsChooseTheShownRows)
{
    const DeviceContract contracts[] = {
        {"line I/O", 2, 2, 4, 0, 2, 3, Shown(48, {{0, 7}, {24, 31}}), Shown(48, {{32, 39}})},
        {"line I/O", 2, 7, 5, 3, 2, 3, Shown(48, {{0, 7}, {24, 31}}), Shown(48, {{0, 7}, {32, 39}, {16, 23}})},
        {"mic split", 1, 1, 0, 1, 5, 17, Shown(24, {{0, 7}, {16, 23}}), Shown(24, {})},
        {"mic split", 1, 7, 0, 0, 5, 17, Shown(24, {{0, 23}}), Shown(24, {{0, 7}})},
        {"mic split", 1, 8, 2, 2, 5, 17, Shown(24, {}), Shown(24, {})},
        {"SB73 unit A", 19, 2, 3, 7, 84, 85, Shown(48, {{0, 7}, {16, 23}}), Shown(48, {{8, 23}})},
        {"SB74 unit B", 24, 8, 0, 4, 88, 89, Shown(48, {{0, 7}}), Shown(48, {})},
        {"SB81 A", 8, 2, 4, 0, 20, 21, Shown(48, {{0, 7}, {24, 31}}), Shown(48, {{32, 39}})},
        {"SB81 B", 9, 3, 4, 5, 24, 25, Shown(48, {{24, 31}, {40, 47}}), Shown(48, {{0, 7}, {32, 39}, {40, 47}})},
        {"SB81 C", 10, 2, 2, 2, 28, 29, Shown(48, {{0, 7}, {16, 23}}), Shown(48, {})},
        {"SB81 C", 10, 4, 3, 6, 28, 29, Shown(48, {{8, 15}}), Shown(48, {{8, 15}, {24, 31}})},
        {"monitor unit", 12, 2, 2, 0, 36, 37, Shown(48, {{0, 6}, {8, 9}}), Shown(48, {})},
        {"monitor unit", 12, 3, 0, 2, 36, 37, Shown(48, {}), Shown(48, {{0, 6}})},
        {"MR33", 7, 0, 0, 0, 14, 15, Shown(48, {{24, 47}}), Shown(48, {{24, 47}})},
        {"generic AES50", 6, 5, 5, 5, 10, 11, Shown(48, {{24, 47}}), Shown(48, {{24, 47}})},
        {"SB63", 34, 2, 4, 0, 96, 97, Shown(48, {{0, 7}, {24, 31}}), Shown(48, {{32, 39}})},
        {"SB61", 30, 3, 5, 7, 96, 97, Shown(48, {{24, 39}}), Shown(48, {{0, 7}, {32, 39}, {16, 23}})},
    };
    for (const DeviceContract& d : contracts) {
        SCOPED_TRACE(std::string(d.name) + " cards " + std::to_string(d.card1) + std::to_string(d.card2) +
                     std::to_string(d.card3));
        Attach(d.kind, d.card1, d.card2, d.card3);
        EXPECT_TRUE(HeaderShown(At(d.sourceKey)));
        EXPECT_TRUE(HeaderShown(At(d.destinationKey)));
        EXPECT_EQ(Buttons(At(d.sourceKey)), d.sourceButtons);
        EXPECT_EQ(Buttons(At(d.destinationKey)), d.destinationButtons);
        // Nothing shows on the other stage tab's page, nor of another slot.
        EXPECT_EQ(Buttons(page->wrappers->WrapperAt(d.sourceKey, 1)).find('1'), std::string::npos);
        page->Frame(kToTab2, kFromTab2, 1, 1, 1, 1, 0, 0, 0, 0);
        EXPECT_FALSE(HeaderShown(At(d.sourceKey)));
        EXPECT_EQ(Buttons(At(d.destinationKey)).find('1'), std::string::npos);
        ClearDevices();
    }
    // Units C of the SB73 family and module D of the SB81 are never shown.
    for (int kind : {21, 25, 28, 11}) {
        Attach(kind, 2, 2, 2);
        CArray<CRoutingElementBase*, CRoutingElementBase*> visible;
        page->wrappers->GetVisibleIDs(kFromTab1, visible);
        EXPECT_EQ(visible.GetSize(), 0) << kind;
        ClearDevices();
    }
}

struct Word {
    int key, button;
    int pathType, channel, parameter;
    int destPath, destParameter;  // -1: no destination
};

TEST_F(DeviceWrappers, ButtonsCarryTheirWordsAndDestinations)
{
    struct Case {
        const char* name;
        int kind, entry, id;
        std::vector<Word> words;
    };
    const Case cases[] = {
        {"line I/O", 2, 5, 3, {{2, 17, 14, 3, 9, -1, 0}, {3, 33, 14, 3, 9, 5, 11}, {2, 40, 14, 3, 16, -1, 0}}},
        {"mic split", 1, 7, 2, {{5, 5, 15, 2, 5, -1, 0}, {17, 5, 15, 2, 5, 7, 7}, {17, 23, 15, 2, 23, 7, 25}}},
        {"SB73 unit B", 20, 7, 3, {{88, 5, 42, 3, 29, -1, 0}, {89, 5, 42, 3, 5, 7, 7}, {88, 29, 42, 3, 29, -1, 0}}},
        {"MR33", 7, 5, 3, {{15, 23, 27, 3, 23, 5, 25}, {15, 47, 27, 3, 23, 5, 25}, {15, 0, 27, 3, 0, 5, 2}}},
        {"generic AES50", 6, 5, 3, {{11, 5, 26, 3, 5, 5, 7}, {11, 29, 26, 3, 5, 5, 7}, {10, 5, 26, 3, 5, -1, 0}}},
        {"monitor unit", 12, 5, 3, {{37, 7, 36, 3, 7, 5, 9}, {37, 15, 36, 3, 7, 5, 9}, {36, 40, 36, 3, 0, -1, 0}}},
        {"SB81 B", 9, 4, 6, {{24, 0, 35, 6, 24, -1, 0}, {24, 24, 35, 6, 32, -1, 0}, {25, 47, 35, 6, 23, 4, 25}}},
        {"SB62", 32, 4, 6, {{97, 23, 49, 6, 23, 4, 25}, {97, 24, 49, 6, 0, 4, 2}, {96, 8, 49, 6, 0, -1, 0}, {96, 16, 49, 6, 8, -1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attach(c.kind, 0, 0, 0, 3, c.entry, c.id);
        for (const Word& w : c.words) {
            CRoutingElementBase* e = Button(w.key, w.button);
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(e->GetSourceCount(), 1) << w.button;
            EXPECT_EQ(e->GetSource(0), uGeneralRoutingStruct::Source(w.pathType, w.channel, w.parameter, false))
                << "key " << w.key << " button " << w.button;
            if (w.destPath < 0) {
                EXPECT_EQ(e->GetDestinationCount(), 0);
                EXPECT_FALSE(e->GetIsDestination());
            } else {
                ASSERT_EQ(e->GetDestinationCount(), 1);
                EXPECT_TRUE(e->GetIsDestination());
                EXPECT_EQ(e->GetDestination(0), (DestinationDescType{25, w.destPath, w.destParameter}));
            }
        }
        ClearDevices();
    }
    Attach(2, 0, 0, 0, 1, 5, 3);
    EXPECT_EQ(Button(2, 17)->GetSource(0).m_nValue, 0x0090030E);
    // Module B's From-side buttons carry 24-47, each twice; the To side 0-23 with 2-25.
    Attach(9, 0, 0, 0, 1, 4, 6);
    std::vector<int> seen(96, 0);
    for (int b = 0; b < 48; ++b)
        ++seen[Button(24, b)->GetSource(0).Parameter()];
    for (int p = 0; p < 96; ++p)
        EXPECT_EQ(seen[p], p >= 24 && p < 48 ? 2 : 0) << p;
}

TEST_F(DeviceWrappers, HeadersNameTheDeviceAndItsSetUp)
{
    Attach(2, 0, 0, 0, 1, 5, 3);
    CVisualWrapperBase* w = At(2);
    EXPECT_EQ(std::string(Window(w, 2)->GetWindowText()), "4");
    auto* name = dynamic_cast<CTextEntryBox*>(Window(w, 1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_nPath, 5);
    CRoutingElementBase* setup = w->SearchID(w->GetID(3));
    EXPECT_TRUE(setup->GetIsInternalGUISignal());
    EXPECT_EQ(setup->GetInternalSignalPathType(), 14);
    EXPECT_EQ(setup->GetInternalSignalPath(), 3);
    // The SB81 module and the SB73 unit name themselves in the set-up signal's channel.
    Attach(9, 0, 0, 0, 1, 4, 0);
    CRoutingElementBase* module = At(24)->SearchID(At(24)->GetID(3));
    EXPECT_EQ(module->GetInternalSignalPathType(), 35);
    EXPECT_EQ(module->GetInternalSignalChannel(), 1);
    EXPECT_EQ(std::string(Window(At(24), 2)->GetWindowText()), "1");
    // Unconfigured wrappers show their slot position + 1 and point at that entry.
    CVisualWrapperBase* fifth = page->wrappers->WrapperAt(12, 4);
    EXPECT_EQ(std::string(Window(fifth, 2)->GetWindowText()), "5");
    EXPECT_EQ(dynamic_cast<CTextEntryBox*>(Window(fifth, 1))->m_nPath, 4);
}

int Picture(CVisualWrapperBase* w) { return dynamic_cast<CBitmapDisplayControl*>(Window(w, 0))->m_nImageID; }

std::vector<int> ButtonImages(CVisualWrapperBase* w, int b)
{
    auto* button = dynamic_cast<CRoutingDisplayControl*>(Window(w, 4 + b));
    std::vector<int> ids;
    for (int i = 0; i < button->m_images.GetSize(); ++i)
        ids.push_back(button->m_images.GetImageID(i));
    return ids;
}

TEST_F(DeviceWrappers, PicturesAndButtonImagesFollowTheDevice)
{
    const std::vector<int> jack = {6601, 6600, 6602}, female = {6604, 6603, 6605}, male = {6660, 6659, 6661};
    EXPECT_EQ(wrappertest::FindRecord(At(96)->GetID(0))->GetUpBitmapID(), 6624);
    Attach(34, 5, 0, 2);
    EXPECT_EQ(Picture(At(96)), 6626);
    EXPECT_EQ(Picture(At(97)), 6626);
    EXPECT_EQ(ButtonImages(At(96), 0), jack);
    EXPECT_EQ(ButtonImages(At(97), 0), jack);
    EXPECT_EQ(ButtonImages(At(96), 40), female);
    EXPECT_EQ(ButtonImages(At(97), 20), male);
    ClearDevices();
    Attach(2, 0, 5, 0);
    EXPECT_EQ(ButtonImages(At(2), 16), jack);  // card slot 2, plain row
    EXPECT_EQ(ButtonImages(At(3), 33), jack);
    EXPECT_EQ(ButtonImages(At(2), 0), female);
    EXPECT_EQ(ButtonImages(At(3), 0), male);
    ClearDevices();
    Attach(9, 5, 0, 0);
    EXPECT_EQ(ButtonImages(At(24), 8), jack);
    EXPECT_EQ(Picture(At(24)), 6643);
    EXPECT_EQ(Picture(At(28)), 6644);
    EXPECT_EQ(Picture(At(20)), 6642);
    EXPECT_EQ(Picture(At(32)), 6642);
    ClearDevices();
    Attach(23, 0, 0, 0);
    EXPECT_EQ(Picture(At(84)), 6632);
    EXPECT_EQ(Picture(At(85)), 6632);
    EXPECT_EQ(Picture(At(88)), 6630);  // unit B's wrapper finds no unit B entry: unchanged
    ClearDevices();
    Attach(1, 7, 0, 0);
    EXPECT_EQ(Picture(At(5)), 6638);
    EXPECT_EQ(Picture(At(17)), 6638);
    Attach(1, 1, 0, 0);
    EXPECT_EQ(Picture(At(17)), 6662);
}

TEST_F(DeviceWrappers, RefreshesKeepOneRoutingPerButton)
{
    Attach(7, 0, 0, 0, 1, 5, 3);
    Attach(7, 0, 0, 0, 4, 6, 9);
    for (int key : {14, 15})
        for (int b = 0; b < 48; ++b) {
            CRoutingElementBase* e = Button(key, b);
            ASSERT_EQ(e->GetSourceCount(), 1);
            EXPECT_EQ(e->GetSource(0).Channel(), 9);
            EXPECT_EQ(e->GetDestinationCount(), key == 15 ? 1 : 0);
        }
    EXPECT_EQ(Button(15, 0)->GetDestination(0).m_nPath, 6);
}

// The SB73 monitor unit is never given a device by the page; configured by hand it shows six inputs
// on the From side and, on the To side, slot 1 for an AES/EBU card and slot 2 (row 2) for an
// output card.
TEST_F(DeviceWrappers, SB73MonitorUnitByHand)
{
    CVisualWrapperBase* from = At(40);
    CVisualWrapperBase* to = At(41);
    const uAES50Device device = uAES50Device::Make(22, 1, 4, 3, 0);
    page->wrappers->HideAllWrappers();
    from->ConfigureWrapper(device, kToTab1, kFromTab1, 0);
    to->ConfigureWrapper(device, kToTab1, kFromTab1, 0);
    from->CreateRoutingLink(device, 1, 8, false);
    to->CreateRoutingLink(device, 1, 8, false);
    EXPECT_EQ(Buttons(from), Shown(48, {{0, 5}}));
    EXPECT_EQ(Buttons(to), Shown(48, {{0, 7}, {16, 23}}));
    EXPECT_EQ(Button(41, 16)->GetSource(0), uGeneralRoutingStruct::Source(43, 1, 8, false));
    EXPECT_EQ(Button(41, 16)->GetDestination(0), (DestinationDescType{25, 8, 10}));
    EXPECT_EQ(Picture(from), 6639);
    EXPECT_EQ(Picture(to), 6640);
}

TEST(DeviceCardType, ReadsTheSlotOfTheChannel)
{
    m_cbaConsoleData->SetWriteLocally(true);
    SetInt(5, 0, uAES50Device::Make(2, 1, 3, 4, 5).m_nValue);
    testing::internal::CaptureStderr();
    struct Case {
        int entry, channel, card;
    };
    for (Case c : {Case{5, 7, 3}, {5, -1, 3}, {5, 8, 4}, {5, 15, 4}, {5, 16, 5}, {5, 40, 5}, {28, 3, 0}, {-1, 3, 0}})
        EXPECT_EQ(CTextHelpFn::GetDeviceCardType(c.entry, c.channel), c.card) << c.entry << " " << c.channel;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    SetInt(5, 0, 0);
}

}  // namespace
