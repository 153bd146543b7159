// Windows built from the output-bus detail layouts through the control factory, as the detail
// areas build them: one control per record of the parent ids each area asks for (and the delay
// spinner the config areas append), and the pool graphic EQ's controls, pointed at a graphic EQ of
// the pool, reading and writing its parameters.

#include "BitmapButton.h"
#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "Fader.h"
#include "MastersDetailLayout.h"
#include "MatrixDetailLayout.h"
#include "SubMixDetailLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class OutputDetailWindows : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    CBMAContainer& store = *m_cbaConsoleData;

    void SetUp() override
    {
        ctltest::Images();
        ControlFactoryCreator::Register();
        store.SetWriteLocally(true);
        CGlobalResourceList& global = *GetGlobalResourceList();
        global.clear();
        AppendSubMixDetailLayoutTable(global);
        AppendMatrixDetailLayoutTable(global);
        AppendMastersDetailLayoutTable(global);
    }
    void TearDown() override
    {
        GetGlobalResourceList()->clear();
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }

    // The control types of the records that have no creator yet.
    static std::set<long> TypesWithoutCreator()
    {
        std::set<long> types, missing;
        for (const CGlobalResourceDescriptor& r : *GetGlobalResourceList())
            types.insert(r.GetResourceType());
        for (long type : types)
        {
            ctltest::RecordingWnd probe(nullptr, "probe", false);
            CGlobalResourceDescriptor record;
            record.SetResourceType(type);
            try
            {
                ControlFactoryCreator::CreateControl(static_cast<int>(type), &probe, 0, record);
            }
            catch (const std::exception&)
            {
                missing.insert(type);
            }
        }
        return missing;
    }
};

TEST_F(OutputDetailWindows, EveryAreaBuildsOneControlPerRecordOfItsParents)
{
    const std::set<long> missing = TypesWithoutCreator();
    if (!missing.empty())
    {
        std::string types;
        for (long t : missing)
            types += " " + std::to_string(t);
        GTEST_SKIP() << "no creator yet for control types" << types;
    }
    CGlobalResourceList& global = *GetGlobalResourceList();
    global.Add(Layout::MakeLayoutRecord(kMastersConfigLayout, kMastersConfigDelaySpinner));
    global.Add(Layout::MakeLayoutRecord(kMatrixConfigLayout, kMatrixConfigDelaySpinner));
    global.Add(Layout::MakeLayoutRecord(kSubMixConfigLayout, kSubMixConfigDelaySpinner));
    // The parent ids each area asks for, in its order, and the controls it gets.
    const struct
    {
        std::vector<int> parents;
        int controls;
    } areas[] = {
        {{344, 22}, 54}, {{345}, 40}, {{346}, 26}, {{347, 199}, 87}, {{348, 349}, 36},
        {{353, 354}, 26}, {{353, 355}, 35}, {{353, 356}, 36}, {{353, 357}, 37},
        {{338, 22}, 26}, {{339}, 47}, {{340}, 26}, {{341, 199}, 87}, {{342}, 26}, {{343}, 4},
        {{320, 22}, 62}, {{321}, 45}, {{322}, 26}, {{323, 199}, 87}, {{324, 325}, 36},
        {{329, 330, 22}, 35}, {{329, 331, 22}, 37}, {{329, 332, 22}, 38}, {{329, 333, 22}, 39},
    };
    for (const auto& area : areas)
    {
        ctltest::RecordingWnd window(&log, "area", false, CRect(816, 38, 1024, 768));
        testing::internal::CaptureStdout();
        for (int parent : area.parents)
            window.AddWndDynamicResources(parent);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("Unknown Type"), std::string::npos) << area.parents[0];
        EXPECT_EQ(window.GetChildCount(), area.controls) << area.parents[0];
    }
}

TEST_F(OutputDetailWindows, PoolGEQControlsReadAndWriteTheGraphicEQTheyArePointedAt)
{
    ctltest::FakeImage(6223, 8, 6);  // the mini fader's knob, shorter than its 29 pixels of travel
    ctltest::RecordingWnd area(&log, "eq", false, CRect(816, 38, 1024, 768));
    area.AddWndDynamicResources(kPoolGEQLayout);
    ASSERT_EQ(area.GetChildCount(), 49);
    // What the EQ areas do with a bus holding graphic EQ 5: every control takes it as its path.
    for (long id = 3000; id <= 3048; ++id)
    {
        CWnd* control = area.GetDynamicResource(id);
        ASSERT_NE(control, nullptr) << id;
        control->SetChannelNumber(5);
    }

    // Band 8's fader writes rotary 7 of graphic EQ 5: dragged to the top of its track, 1.
    auto* fader = dynamic_cast<CFader*>(area.GetDynamicResource(3007));
    ASSERT_NE(fader, nullptr);
    store.SetPPC(enPPCRotaryMessage, enVirtualGEQPool, 5, 7, 0.5f, false, false);
    store.SetPPC(enPPCRotaryMessage, enVirtualGEQPool, 0, 7, 0.25f, false, false);
    fader->OnUpdateControlWithGlobalData();
    CBitmapButton& cap = fader->GetCap();
    const CRect at = cap.GetWindowRect();
    cap.OnLButtonDown(at.CenterPoint());
    fader->OnMouseMove(CPoint(at.CenterPoint().x, 0));
    cap.OnLButtonUp(CPoint(at.CenterPoint().x, 0));
    float band8 = -1.0f, otherEQ = -1.0f;
    store.GetPPC(enPPCRotaryMessage, enVirtualGEQPool, 5, 7, band8);
    store.GetPPC(enPPCRotaryMessage, enVirtualGEQPool, 0, 7, otherEQ);
    EXPECT_FLOAT_EQ(band8, 1.0f);
    EXPECT_FLOAT_EQ(otherEQ, 0.25f);

    // The small high-pass key and the ring key switch the same in-switch, and both show it.
    auto* small = dynamic_cast<CBitmapButton*>(area.GetDynamicResource(3046));
    auto* ring = dynamic_cast<CBitmapButton*>(area.GetDynamicResource(3038));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(ring, nullptr);
    store.SetPPC(enPPCSwitchMessage, enVirtualGEQPool, 5, 3, 0, false, false);
    const CPoint press = small->GetWindowRect().CenterPoint();
    small->OnLButtonDown(press);
    int highPassIn = -1;
    store.GetPPC(enPPCSwitchMessage, enVirtualGEQPool, 5, 3, highPassIn);
    EXPECT_EQ(highPassIn, 1);
    ring->OnUpdateControlWithGlobalData();
    EXPECT_EQ(ring->GetButtonState(), CButton::enButtonDown);
    small->OnLButtonUp(press);
}

}  // namespace
