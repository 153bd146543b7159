// The control and view factories: creation from layout records by control type with the
// placement rule, the records a window builds and those it skips, "Unknown Type", and
// registration by later subsystems.

#include "BitmapButton.h"
#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "Fader.h"
#include "GlobalResourceDescriptor.h"
#include "GridControl.h"
#include "ListBox.h"
#include "Menu.h"
#include "MultiLineTextBox.h"
#include "RotaryPot.h"
#include "SuperBitmapButton.h"
#include "TextBox.h"
#include "View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using ctltest::FakeImage;
using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

CGlobalResourceDescriptor Record(int parent, int type, int id, CPoint topLeft)
{
    CGlobalResourceDescriptor r;
    r.SetParentID(parent);
    r.SetResourceType(type);
    r.SetResourceID(id);
    r.SetTopLeft(topLeft);
    return r;
}

class Factories : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    void SetUp() override
    {
        ctltest::Images();
        FakeImage(30001, 34, 96);
        FakeImage(30002, 34, 96);
        FakeImage(30003, 20, 12);
        ControlFactoryCreator::Register();
        GetGlobalResourceList()->clear();
    }
    void TearDown() override { GetGlobalResourceList()->clear(); }
};

TEST_F(Factories, ButtonIsPlacedRelativeToItsParentWithItsImageSize)
{
    CGlobalResourceDescriptor r = Record(4000, 12, 77, CPoint(10, 20));
    r.SetUpBitmapID(30001);
    r.SetDownBitmapID(30002);
    r.SetPathType(enVirtualMicInputs);
    r.SetParameter(3);
    r.SetPath(5);
    GetGlobalResourceList()->Add(r);

    RecordingWnd page(&log, "page", false, CRect(100, 200, 600, 700));
    page.AddWndDynamicResources(4000);
    auto* button = dynamic_cast<CBitmapButton*>(page.GetDynamicResource(77));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetWindowRect(), CRect(110, 220, 144, 316));
    EXPECT_EQ(button->GetParentID(), 4000);
    EXPECT_EQ(button->m_nMessageType, enPPCSwitchMessage);
    EXPECT_EQ(button->m_nPath, 5);  // type 12 takes the record's path
    EXPECT_EQ(button->m_images.GetImageID(1), 30002);
    EXPECT_EQ(page.GetOwnedCount(), 1);
}

TEST_F(Factories, OnlyRecordsOfTheParentAndOfCreatableTypesAreBuilt)
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    for (int type : {47, 0, 60})
        list.Add(Record(4001, type, 1, CPoint(0, 0)));
    CGlobalResourceDescriptor first = Record(4001, 2, 9, CPoint(0, 0));
    first.SetUpBitmapID(30001);
    CGlobalResourceDescriptor foreign = Record(4002, 2, 10, CPoint(0, 0));
    foreign.SetUpBitmapID(30001);
    CGlobalResourceDescriptor second = Record(4001, 2, 9, CPoint(50, 0));
    second.SetUpBitmapID(30003);
    list.Add(first);
    list.Add(foreign);
    list.Add(second);

    RecordingWnd page(&log, "page", false, CRect(0, 0, 1024, 768));
    page.AddWndDynamicResources(4001);
    EXPECT_EQ(page.GetChildCount(), 2);
    EXPECT_EQ(page.GetOwnedCount(), 2);
    EXPECT_EQ(page.GetDynamicResource(10), nullptr);
    // Two records with one id both build; the id finds the first.
    EXPECT_EQ(page.GetDynamicResource(9)->GetWindowRect().left, 0);
    EXPECT_EQ(page.GetChild(1)->GetWindowRect(), CRect(50, 0, 70, 12));
}

TEST_F(Factories, EachCoreControlTypeBuildsItsClassWithItsBinding)
{
    FakeImage(7378, 40, 40);
    struct Case
    {
        int type;
        const char* name;
        int messageType;
    } cases[] = {{1, "CRotaryPot", enPPCRotaryMessage},
                 {2, "CBitmapButton", enPPCSwitchMessage},
                 {4, "CFader", enPPCFaderMessage},
                 {8, "CBitmapButton", enPPCIntegerMessage},
                 {9, "CFader", enPPCFaderMessage},
                 {12, "CBitmapButton", enPPCSwitchMessage},
                 {14, "CBitmapButton", enPPCSwitchMessage},
                 {22, "CFader", enPPCRotaryMessage},
                 {43, "CGenericSuperBitmapButton", enPPCSwitchMessage},
                 {48, "BackwardNavigationButton", enPPCSwitchMessage},
                 {49, "ForwardNavigationButton", enPPCSwitchMessage}};
    CGlobalResourceList& list = *GetGlobalResourceList();
    int id = 1;
    for (const Case& c : cases)
    {
        CGlobalResourceDescriptor r = Record(4003, c.type, id++, CPoint(10, 10));
        r.SetUpBitmapID(30003);
        r.SetDownBitmapID(30003);
        r.SetPathType(enVirtualMicInputs);
        r.SetParameter(1);
        r.SetPath(0);
        r.SetControlRange(0, 70);
        r.m_bDrawGenericFrame = true;  // only the super and navigation buttons take it
        list.Add(r);
    }
    RecordingWnd page(&log, "page", false);
    page.AddWndDynamicResources(4003);
    ASSERT_EQ(page.GetOwnedCount(), int(sizeof cases / sizeof cases[0]));
    id = 1;
    for (const Case& c : cases)
    {
        CWnd* w = page.GetDynamicResource(id++);
        ASSERT_NE(w, nullptr) << c.type;
        EXPECT_EQ(w->GetObjectName(), c.name) << c.type;
        int messageType = -1;
        if (auto* b = dynamic_cast<CButton*>(w))
            messageType = b->m_nMessageType;
        if (auto* b = dynamic_cast<CBitmapButton*>(w))
            EXPECT_EQ(b->m_bAutoSize, c.type >= 43) << c.type;
        else if (auto* k = dynamic_cast<CRotaryPot*>(w))
            messageType = k->m_nMessageType;
        else if (auto* f = dynamic_cast<CFader*>(w))
        {
            messageType = f->m_nMessageType;
            EXPECT_EQ(f->GetWindowRect().Height(), 70) << c.type;
        }
        EXPECT_EQ(messageType, c.messageType) << c.type;
    }
}

TEST_F(Factories, ListGridMenuAndTextControlTypesBuildTheirClasses)
{
    const std::pair<int, const char*> cases[] = {{3, "CListBox"},   {5, "CTextBox"},          {6, "CListBox"},
                                                 {13, "CListBox"},  {15, "CTextBox"},         {21, "CListBox"},
                                                 {27, "CGridControl"}, {31, "CMultiLineTextBox"}, {44, "CListBox"}};
    CGlobalResourceList& list = *GetGlobalResourceList();
    for (const auto& c : cases)
    {
        CGlobalResourceDescriptor r = Record(4005, c.first, 100 + c.first, CPoint(10, 20));
        r.SetRightBottom(CPoint(110, 60));
        list.Add(r);
    }
    list.Add(Record(4005, 47, 147, CPoint(0, 0)));  // menus never come from a layout
    RecordingWnd page(&log, "page", false, CRect(100, 100, 900, 700));
    page.AddWndDynamicResources(4005);
    EXPECT_EQ(page.GetOwnedCount(), int(sizeof cases / sizeof cases[0]));
    for (const auto& c : cases)
    {
        CWnd* w = page.GetDynamicResource(100 + c.first);
        ASSERT_NE(w, nullptr) << c.first;
        EXPECT_EQ(w->GetObjectName(), c.second) << c.first;
        EXPECT_EQ(w->GetWindowRect(), CRect(110, 120, 210, 160)) << c.first;
        EXPECT_EQ(w->GetParentID(), 4005) << c.first;
    }
    EXPECT_EQ(page.GetDynamicResource(147), nullptr);

    // The menu's creator makes a bare menu and attaches it nowhere.
    CGlobalResourceDescriptor r = Record(4005, 47, 148, CPoint(0, 0));
    std::unique_ptr<CWnd> menu(ControlFactoryCreator::CreateControl(47, &page, 4005, r));
    ASSERT_NE(dynamic_cast<CMenu*>(menu.get()), nullptr);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(menu->GetUnsafeParentWnd(), nullptr);
    EXPECT_EQ(page.GetOwnedCount(), int(sizeof cases / sizeof cases[0]));
    g_apFocusedObjectMap.clear();
}

CWnd* ThrowingCreator(CWnd*, int, CGlobalResourceDescriptor&) { throw std::runtime_error("creator failed"); }

struct LaterView : CView
{
    LaterView() { SetObjectName("LaterView"); }
};
void LaterRegistrar()
{
    ControlFactoryCreator::RegisterView(9001, &OpNewCreator<LaterView>::Create);
}

TEST_F(Factories, UnknownKeysFailAndLaterSubsystemsRegisterTheirOwn)
{
    try
    {
        ControlFactoryCreator::CreateView(134);
        ADD_FAILURE() << "view 134 has no creator";
    }
    catch (const std::exception& e)
    {
        EXPECT_STREQ(e.what(), "Unknown Type");
    }

    ControlFactoryCreator::AddRegistrar(&LaterRegistrar);  // runs at once: Register() has run
    CWnd* a = ControlFactoryCreator::CreateView(9001);
    CWnd* b = ControlFactoryCreator::CreateView(9001);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetObjectName(), "LaterView");
    delete a;
    delete b;
    // Two creatable control types that no subsystem has taken yet: one for a creator that throws,
    // one left without a creator.
    std::vector<int> free;
    const std::vector<int> taken = ControlFactorySingleton::Instance().RegisteredIds();
    for (int type = 1; type <= 59 && free.size() < 2; ++type)
        if (IsCreatableResourceType(type) && std::find(taken.begin(), taken.end(), type) == taken.end())
            free.push_back(type);
    if (free.size() < 2)
        GTEST_SKIP() << "every creatable control type has a creator";
    EXPECT_TRUE(ControlFactoryCreator::RegisterControl(free[0], &ThrowingCreator));
    EXPECT_FALSE(ControlFactoryCreator::RegisterControl(free[0], &ThrowingCreator));  // first one stays

    // A creator that throws, and a creatable type without a creator, are reported; the other
    // records are still built.
    CGlobalResourceList& list = *GetGlobalResourceList();
    list.Add(Record(4004, free[0], 1, CPoint(0, 0)));
    list.Add(Record(4004, free[1], 2, CPoint(0, 0)));
    CGlobalResourceDescriptor ok = Record(4004, 2, 3, CPoint(0, 0));
    ok.SetUpBitmapID(30003);
    list.Add(ok);
    RecordingWnd page(&log, "page", false);
    testing::internal::CaptureStdout();
    page.AddWndDynamicResources(4004);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "\ncreator failed\n\nUnknown Type\n");
    EXPECT_NE(page.GetDynamicResource(3), nullptr);
}
}  // namespace
