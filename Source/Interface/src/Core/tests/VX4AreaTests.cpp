// The console family's detail areas on their own layout rows, against the process's store: which
// rows each area builds, the controls it points at the console bay instead of the shown bus, and
// the group lamps it lights.

#include "ChannelStripsTestSupport.h"
#include "BitmapButton.h"
#include "Fader.h"
#include "AuxReturnDetailLayout.h"
#include "MastersDetailLayout.h"
#include "VX4AuxReturnVisualFader.h"
#include "VX4ChannelVisualDynamics.h"
#include "VX4ChannelVisualFader.h"
#include "VX4InsertAreas.h"
#include "VX4AuxReturnEQ.h"
#include "VX4AuxReturnVisualConfig.h"
#include "VX4ChannelVisualConfig.h"
#include "VX4ChannelVisualEQ.h"
#include "VX4SubMixVisual.h"
#include "VX4MatrixVisual.h"
#include "VX4MastersVisual.h"
#include "MatrixDetailLayout.h"
#include "SubMixDetailLayout.h"
#include "VX4BusConfigAreas.h"
#include "VX4BusDynamicsAreas.h"
#include "VX4BusEQAreas.h"
#include "RotaryPot.h"
#include "VX4BusFaderAreas.h"

#include <functional>
#include <memory>
#include <string>

using striptest::StripTest;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

void RegisterLayouts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (int id : {1188, 6916, 6917, 6918, 6919, 6932, 1130, 1352, 1355, 6921, 6931})
        ctltest::FakeImage(id, 208, 730);
    ctltest::FakeImage(7116, 40, 20);
    AppendSubMixDetailLayoutTable(*GetGlobalResourceList());
    AppendMastersDetailLayoutTable(*GetGlobalResourceList());
    AppendMatrixDetailLayoutTable(*GetGlobalResourceList());
    AppendAuxReturnDetailLayoutTable(*GetGlobalResourceList());
}

class VX4AreaTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        RegisterLayouts();
    }
    template <class Area>
    std::unique_ptr<Area> Make(int channel)
    {
        auto area = std::make_unique<Area>();
        striptest::Start(*area, CRect(816, 38, 1024, 768));
        area->SetChannelNumber(channel);
        return area;
    }
    // The path a bound control addresses (-1 for none).
    static int PathOf(CWnd* control)
    {
        if (CButton* button = dynamic_cast<CButton*>(control))
            return button->m_nPath;
        if (CFader* fader = dynamic_cast<CFader*>(control))
            return fader->m_nPath;
        return -2;
    }
    static CBitmapButton* Button(CWnd& area, long id) { return dynamic_cast<CBitmapButton*>(area.GetDynamicResource(id)); }
    // The number of controls the area built from the layout rows of a parent id.
    static int RowsOf(int parent)
    {
        int n = 0;
        const CGlobalResourceList& list = *GetGlobalResourceList();
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i].GetParentID() == parent)
                ++n;
        return n;
    }
};

struct SFaderRow
{
    std::function<CGenericDetailArea*()> make;
    const char* name;
    int pathType, section, surround, background;
    std::vector<int> parents;
};

const SFaderRow kFaderAreas[] = {
    {[] { return new CVX4SubMixVisualFaderDetailArea; }, "CVX4SubMixVisualFaderDetailArea", 3, 21, 0, 6916, {329, 330, 22}},
    {[] { return new CVX4SubMixVisualQuadFaderDetailArea; }, "CVX4SubMixVisualQuadFaderDetailArea", 3, 21, 1, 6919, {329, 331, 22}},
    {[] { return new CVX4SubMixVisualLCRSFaderDetailArea; }, "CVX4SubMixVisualLCRSFaderDetailArea", 3, 21, 2, 6918, {329, 332, 22}},
    {[] { return new CVX4SubMixVisual5_1FaderDetailArea; }, "CVX4SubMixVisual5_1FaderDetailArea", 3, 21, 3, 6917, {329, 333, 22}},
    {[] { return new CVX4MatrixVisualFaderDetailArea; }, "CVX4MatrixVisualFaderDetailArea", 5, 28, 0, 6932, {342}},
    {[] { return new CVX4MastersVisualFaderDetailArea; }, "CVX4MastersVisualFaderDetailArea", 4, 37, 0, 6932, {353, 354}},
    {[] { return new CVX4MastersVisualQuadFaderDetailArea; }, "CVX4MastersVisualQuadFaderDetailArea", 4, 37, 1, 6919, {353, 355}},
    {[] { return new CVX4MastersVisualLCRSFaderDetailArea; }, "CVX4MastersVisualLCRSFaderDetailArea", 4, 37, 2, 6918, {353, 356}},
    {[] { return new CVX4MastersVisual5_1FaderDetailArea; }, "CVX4MastersVisual5_1FaderDetailArea", 4, 37, 3, 6917, {353, 357}},
    {[] { return new CVX4AuxReturnVisualFaderDetailArea; }, "CVX4AuxReturnVisualFaderDetailArea", 2, 13, 0, 1188, {3571}},
    {[] { return new CVX4ChannelVisualFaderDetailArea; }, "CVX4ChannelVisualFaderDetailArea", 1, 7, 0, 6916, {315, 316}},
    {[] { return new CVX4ChannelVisualQuadFaderDetailArea; }, "CVX4ChannelVisualQuadFaderDetailArea", 1, 7, 1, 6919, {315, 317}},
    {[] { return new CVX4ChannelVisual5_1FaderDetailArea; }, "CVX4ChannelVisual5_1FaderDetailArea", 1, 7, 3, 6917, {315, 319}},
    {[] { return new CVX4AuxReturnVisualQuadFaderDetailArea; }, "CVX4AuxReturnVisualQuadFaderDetailArea", 2, 13, 1, 6919, {3571, 3573}},
    {[] { return new CVX4AuxReturnVisualLCRSFaderDetailArea; }, "CVX4AuxReturnVisualLCRSFaderDetailArea", 2, 13, 2, 6918, {3571, 3574}},
    {[] { return new CVX4AuxReturnVisual5_1FaderDetailArea; }, "CVX4AuxReturnVisual5_1FaderDetailArea", 2, 13, 3, 6917, {3571, 3575}},
};

// Each fader area's identity, and exactly the controls of its own layout parents (none of the
// shared area's layout).
TEST_F(VX4AreaTest, FaderAreasHaveTheirIdentityAndBuildOnlyTheirOwnRows)
{
    for (const SFaderRow& row : kFaderAreas)
    {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CGenericDetailArea> area(row.make());
        striptest::Start(*area, CRect(816, 38, 1024, 768));
        EXPECT_EQ(std::string(area->GetObjectName().c_str()), row.name);
        EXPECT_EQ(int(area->GetPathType()), row.pathType);
        EXPECT_EQ(area->GetSectionType(), row.section);
        EXPECT_EQ(int(area->GetSurroundMode()), row.surround);
        EXPECT_EQ(area->GetActualBackGroundBitmapID(), row.background);
        int expected = 0;
        for (int parent : row.parents)
            expected += RowsOf(parent);
        EXPECT_GT(expected, 20);
        EXPECT_EQ(area->GetChildCount(), expected);
        EXPECT_NE(area->GetDynamicResource(3000), nullptr);
    }
}

// The bay-state controls address the bay (any bay but 1 reading as 0); the touch buttons with a
// partner keep the shown bus as partner; bus controls keep the bus.
TEST_F(VX4AreaTest, BayStateControlsAddressTheClampedBayAndTouchPartnersTheBus)
{
    struct
    {
        int guiBay, bay;
    } const bays[] = {{0, 0}, {1, 1}, {2, 0}, {7, 0}, {-1, 0}};
    for (const auto& b : bays)
    {
        SCOPED_TRACE(b.guiBay);
        g_nGlobalGUIBayNumber = b.guiBay;
        auto stereo = Make<CVX4SubMixVisualFaderDetailArea>(5);
        ASSERT_NE(stereo->GetDynamicResource(100012), nullptr);
        EXPECT_EQ(PathOf(stereo->GetDynamicResource(100012)), b.bay);
        for (long id : {4125L, 4126L})
        {
            CBitmapButton* touch = Button(*stereo, id);
            ASSERT_NE(touch, nullptr) << id;
            EXPECT_EQ(PathOf(touch), b.bay) << id;
            EXPECT_EQ(touch->m_RotaryPartner.m_nPath, 5) << id;
        }
        for (long id : {4384L, 4385L})
        {
            CBitmapButton* touch = Button(*stereo, id);
            ASSERT_NE(touch, nullptr) << id;
            EXPECT_EQ(PathOf(touch), b.bay) << id;
        }
        EXPECT_EQ(PathOf(stereo->GetDynamicResource(3000)), 5);

        auto quad = Make<CVX4SubMixVisualQuadFaderDetailArea>(9);
        EXPECT_EQ(PathOf(quad->GetDynamicResource(100012)), b.bay);
        EXPECT_EQ(Button(*quad, 4126)->m_RotaryPartner.m_nPath, 9);

        auto masters = Make<CVX4MastersVisualLCRSFaderDetailArea>(2);
        EXPECT_EQ(PathOf(masters->GetDynamicResource(100012)), b.bay);
        for (long id : {4384L, 4385L})
        {
            ASSERT_NE(Button(*masters, id), nullptr) << id;
            EXPECT_EQ(PathOf(Button(*masters, id)), b.bay) << id;
        }
        EXPECT_EQ(PathOf(masters->GetDynamicResource(3000)), 2);

        auto aux = Make<CVX4AuxReturnVisual5_1FaderDetailArea>(4);
        EXPECT_EQ(PathOf(aux->GetDynamicResource(100012)), b.bay);
        for (long id : {4125L, 4126L})
        {
            ASSERT_NE(Button(*aux, id), nullptr) << id;
            EXPECT_EQ(PathOf(Button(*aux, id)), b.bay) << id;
            EXPECT_EQ(Button(*aux, id)->m_RotaryPartner.m_nPath, 4) << id;
        }
        EXPECT_EQ(PathOf(aux->GetDynamicResource(3000)), 4);

        auto matrix = Make<CVX4MatrixVisualFaderDetailArea>(11);
        EXPECT_EQ(PathOf(matrix->GetDynamicResource(100012)), b.bay);
        EXPECT_EQ(PathOf(matrix->GetDynamicResource(3000)), 11);
    }
}

// Group lamps follow the shown bus's membership in each VCA/CA group, in every surround form.
TEST_F(VX4AreaTest, GroupLampsFollowTheBusMembershipInEveryForm)
{
    struct
    {
        std::function<CGenericDetailArea*()> make;
        int channel, first;
    } const cases[] = {
        {[] { return new CVX4SubMixVisualFaderDetailArea; }, 5, 363},
        {[] { return new CVX4SubMixVisual5_1FaderDetailArea; }, 70, 363},
        {[] { return new CVX4MatrixVisualFaderDetailArea; }, 23, 435},
        {[] { return new CVX4MastersVisualFaderDetailArea; }, 2, 459},
        {[] { return new CVX4MastersVisualQuadFaderDetailArea; }, 0, 459},
        {[] { return new CVX4AuxReturnVisualFaderDetailArea; }, 3, 339},
        {[] { return new CVX4AuxReturnVisualLCRSFaderDetailArea; }, 7, 339},
        {[] { return new CVX4ChannelVisualFaderDetailArea; }, 5, 195},
        {[] { return new CVX4ChannelVisualLCRSFaderDetailArea; }, 40, 195},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CGenericDetailArea> area(c.make());
        SCOPED_TRACE(area->GetObjectName().c_str());
        striptest::Start(*area, CRect(816, 38, 1024, 768));
        area->SetChannelNumber(c.channel);
        ClearStore();
        // Member of groups 3 (lamp 29), 0 (lamp 26) and 17 (lamp 25); group 5 names the next bus.
        for (int g : {0, 3, 17})
            SetSwitch(enVirtualVCAGroups, g, c.first + c.channel, 1);
        SetSwitch(enVirtualVCAGroups, 5, c.first + c.channel + 1, 1);
        area->OnUpdateControlWithGlobalData();
        for (int g = 0; g < 18; ++g)
        {
            const long lamp = g < 10 ? 26 + g : 8 + g;
            CButton* button = dynamic_cast<CButton*>(area->GetDynamicResource(lamp));
            ASSERT_NE(button, nullptr) << lamp;
            const bool on = g == 0 || g == 3 || g == 17;
            EXPECT_EQ(button->GetButtonState() == CButton::enButtonDown, on) << "group " << g;
        }
        SetSwitch(enVirtualVCAGroups, 3, c.first + c.channel, 0);
        area->OnUpdateControlWithGlobalData();
        EXPECT_NE(dynamic_cast<CButton*>(area->GetDynamicResource(29))->GetButtonState(), CButton::enButtonDown);
    }
}

// The config areas: their own parent with one spin control record however many areas are made,
// the bay-bound buttons at the clamped bay, the pairing button at the even bus of a pair (matrix
// and masters on a channel change), and the delay shown and typed in milliseconds and metres.
TEST_F(VX4AreaTest, ConfigAreasBuildOwnRowsOneSpinnerAndAimBayAndPairingButtons)
{
    auto spinnerRecords = [](int parent, long id) {
        int n = 0;
        const CGlobalResourceList& list = *GetGlobalResourceList();
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i].GetParentID() == parent && list[i].GetResourceID() == id)
                ++n;
        return n;
    };
    for (int round = 0; round < 2; ++round)
    {
        auto subMix = Make<CVX4SubMixVisualConfigDetailArea>(5);
        auto matrix = Make<CVX4MatrixVisualConfigDetailArea>(5);
        auto masters = Make<CVX4MastersVisualConfigDetailArea>(1);
        EXPECT_EQ(spinnerRecords(321, 105341), 1);
        EXPECT_EQ(spinnerRecords(339, 105343), 1);
        EXPECT_EQ(spinnerRecords(345, 105343), 1);
        EXPECT_EQ(std::string(subMix->GetObjectName().c_str()), "CVX4SubMixVisualConfigDetailArea");
        EXPECT_EQ(std::string(matrix->GetObjectName().c_str()), "CVX4MatrixVisualConfigDetailArea");
        EXPECT_EQ(std::string(masters->GetObjectName().c_str()), "CVX4MastersVisualConfigDetailArea");
        EXPECT_NE(subMix->GetDynamicResource(105341), nullptr);
        EXPECT_NE(matrix->GetDynamicResource(105343), nullptr);
        EXPECT_EQ(masters->GetChildCount(), RowsOf(345) + 2);  // the layout rows and the two boxes
        // Pairing: bus 5 of a matrix and master 1 switch the pair's even bus.
        EXPECT_EQ(PathOf(matrix->GetDynamicResource(4204)), 4);
        EXPECT_EQ(PathOf(masters->GetDynamicResource(4204)), 0);
    }
    for (int guiBay : {1, 2})
    {
        g_nGlobalGUIBayNumber = guiBay;
        const int bay = guiBay == 1 ? 1 : 0;
        auto subMix = Make<CVX4SubMixVisualConfigDetailArea>(6);
        auto matrix = Make<CVX4MatrixVisualConfigDetailArea>(7);
        auto masters = Make<CVX4MastersVisualConfigDetailArea>(2);
        for (CWnd* area : {static_cast<CWnd*>(subMix.get()), static_cast<CWnd*>(matrix.get()),
                           static_cast<CWnd*>(masters.get())})
        {
            CWnd* overview = area->GetDynamicResource(100012);
            ASSERT_NE(overview, nullptr) << area->GetObjectName().c_str();
            EXPECT_EQ(PathOf(overview), bay) << area->GetObjectName().c_str();
        }
        EXPECT_EQ(PathOf(matrix->GetDynamicResource(4204)), 6);
    }
}

TEST_F(VX4AreaTest, ConfigAreasShowAndTakeTheDelayInMillisecondsAndMetres)
{
    auto subMix = Make<CVX4SubMixVisualConfigDetailArea>(3);
    struct
    {
        float position;
        const char *ms, *metres;
    } const shown[] = {{1.0f, "500.00", "171.95"}, {0.5f, "250.00", "85.97"}, {0.0f, "0.00", "0.00"}};
    for (const auto& c : shown)
    {
        SetRotary(enVirtualSubMixes, 3, 2, c.position);
        subMix->ShowStoredDelay();
        EXPECT_EQ(std::string(subMix->m_DelayTextBox.GetWindowText().c_str()), c.ms);
        EXPECT_EQ(std::string(subMix->m_DistanceTextBox.GetWindowText().c_str()), c.metres);
    }
    struct
    {
        bool distance;
        const char* typed;
        float position;
    } const typed[] = {{false, "12.345", 0.02469f}, {false, "600", 1.0f}, {false, "-3", 0.0f},
                       {false, "abc", 0.0f},       {true, "10", 0.058156f}, {true, "172", 1.0f}};
    for (const auto& c : typed)
    {
        SCOPED_TRACE(c.typed);
        CTextBox& box = c.distance ? subMix->m_DistanceTextBox : subMix->m_DelayTextBox;
        box.SetWindowText(CStdStr<char>(c.typed));
        const auto writes = Writes([&] { subMix->OnNotifyParent(&box, 13, 0, 0, 0, 0); });
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].pathType, enVirtualSubMixes);
        EXPECT_EQ(writes[0].path, 3);
        EXPECT_EQ(writes[0].parameter, 2);
        EXPECT_NEAR(writes[0].FloatValue(), c.position, 1e-6);
    }
}

// The dynamics areas on their own rows: the knobs take the style's pointers (the side-chain
// frequency always the white one), the touch buttons and overview button address the clamped bay
// with the bus as partner, each area has its own render buffer, and a change of the bus's
// side-chain menu switch (not a change of bus) shows the patching page once, as does a release of
// a side-chain repatch button.
TEST_F(VX4AreaTest, DynamicsAreasFollowStyleBayAndSideChainMenu)
{
    struct
    {
        std::function<CBusDynamicsDetailArea*()> make;
        int pathType, menuSwitch;
        std::vector<long> touch;
    } const areas[] = {
        {[] { return new CVX4SubMixVisualDynamicsDetailArea; }, 3, 113, {4140, 4138, 4142, 4136, 4143, 4361}},
        {[] { return new CVX4MatrixVisualDynamicsDetailArea; }, 5, 29, {4138, 4140, 4361, 4142, 4136, 4143}},
        {[] { return new CVX4MastersVisualDynamicsDetailArea; }, 4, 37, {4361, 4140, 4138, 4142, 4136, 4143}},
    };
    for (const auto& a : areas)
    {
        striptest::MainWindowRecorder main;
        g_nGlobalGUIBayNumber = 1;
        std::unique_ptr<CBusDynamicsDetailArea> area(a.make());
        SCOPED_TRACE(area->GetObjectName().c_str());
        striptest::Start(*area, CRect(816, 38, 1024, 768));
        EXPECT_EQ(area->GetActualBackGroundBitmapID(), 6921);
        EXPECT_EQ(area->GetChildCount(), RowsOf(area->LayoutParent()));
        EXPECT_NE(area->m_pRenderBuffer, nullptr);
        EXPECT_NE(area->m_pRenderBuffer, CGraphClassInterface::m_pRenderdata);  // its own, not the shared one

        SetSwitch(a.pathType, 1, a.menuSwitch, 1);
        area->SetChannelNumber(0);
        area->SetChannelNumber(1);  // another bus whose switch differs: no change of the switch
        EXPECT_EQ(PathOf(area->GetDynamicResource(100012)), 1);
        for (long id : a.touch)
        {
            CBitmapButton* touch = Button(*area, id);
            ASSERT_NE(touch, nullptr) << id;
            EXPECT_EQ(PathOf(touch), 1) << id;
            EXPECT_EQ(touch->m_RotaryPartner.m_nPath, 1) << id;
        }
        for (int style : {0, 1, 2, 3, 4, 7, -1})
        {
            SetInt(a.pathType, 1, 4, style);
            area->OnUpdateControlWithGlobalData();
            const int expected = style >= 0 && style <= 4 ? (const int[]){7378, 9546, 9817, 10359, 10088}[style] : 7378;
            for (long id : {5414L, 5405L, 5403L, 5408L, 5406L})
                EXPECT_EQ(dynamic_cast<CRotaryPot*>(area->GetDynamicResource(id))->m_nPointerImageBase, expected)
                    << id << " style " << style;
            EXPECT_EQ(dynamic_cast<CRotaryPot*>(area->GetDynamicResource(5401))->m_nPointerImageBase, 7378);
        }
        EXPECT_TRUE(main.notes.empty());
        SetSwitch(a.pathType, 1, a.menuSwitch, 0);
        area->OnUpdateControlWithGlobalData();
        area->OnUpdateControlWithGlobalData();
        ASSERT_EQ(main.notes.size(), 1u);
        EXPECT_EQ(main.notes[0].type, 2u);
        EXPECT_EQ(main.notes[0].block, std::vector<long>{104});
        CWnd* repatch = area->GetDynamicResource(15302);
        ASSERT_NE(repatch, nullptr);
        area->OnNotifyParent(repatch, enNotifyRelease, 0, 0, 0, 0);
        ASSERT_EQ(main.notes.size(), 2u);
        EXPECT_EQ(main.notes[1].block, std::vector<long>{104});
    }
}

// The EQ areas' touch buttons of the selected band: bound to its frequency, gain and width (the
// masters' width without a partner) and shown by the band's shape.
TEST_F(VX4AreaTest, EQTouchButtonsFollowTheSelectedBandAndItsShape)
{
    auto matrix = Make<CVX4MatrixVisualEQDetailArea>(3);
    auto partner = [&](CWnd& area, long id) {
        const CBitmapButton* b = Button(area, id);
        return std::vector<int>{b->m_RotaryPartner.m_nPathType, b->m_RotaryPartner.m_nPath, b->m_RotaryPartner.m_nParameter};
    };
    auto hideAll = [](CWnd& area) {
        for (long id = 4372; id <= 4383; ++id)
            area.GetDynamicResource(id)->SetVisible(false);
    };
    auto visible = [](CWnd& area) {
        std::vector<long> shown;
        for (long id = 4372; id <= 4383; ++id)
            if (area.GetDynamicResource(id)->IsVisible())
                shown.push_back(id);
        return shown;
    };
    hideAll(*matrix);
    matrix->BindTouchButtons(4, 0, 0, 0);
    EXPECT_EQ(visible(*matrix), (std::vector<long>{4375, 4376, 4377}));
    EXPECT_EQ(partner(*matrix, 4375), (std::vector<int>{5, 3, 12}));
    EXPECT_EQ(partner(*matrix, 4376), (std::vector<int>{5, 3, 6}));
    EXPECT_EQ(partner(*matrix, 4377), (std::vector<int>{5, 3, 18}));
    struct
    {
        int band, shape1, shape2, shape6;
        std::vector<long> shown;
    } const cases[] = {
        {1, 0, 1, 0, {}},           {1, 2, 0, 0, {4381}},       {1, 3, 0, 0, {4381}},
        {1, 1, 0, 0, {4381, 4382}}, {2, 0, 1, 0, {4381}},       {2, 2, 0, 0, {4381, 4382, 4383}},
        {3, 2, 1, 2, {4378, 4379, 4380}}, {5, 0, 0, 3, {4372, 4373, 4374}}, {6, 0, 0, 1, {4372, 4373}},
        {6, 0, 0, 2, {4372}},       {0, 0, 0, 0, {}},           {7, 0, 0, 0, {}},
    };
    for (const auto& c : cases)
    {
        hideAll(*matrix);
        matrix->BindTouchButtons(c.band, c.shape1, c.shape2, c.shape6);
        EXPECT_EQ(visible(*matrix), c.shown) << "band " << c.band << " shapes " << c.shape1 << c.shape2 << c.shape6;
    }
    auto masters = Make<CVX4MastersVisualEQDetailArea>(2);
    hideAll(*masters);
    masters->BindTouchButtons(3, 0, 0, 0);
    EXPECT_EQ(visible(*masters), (std::vector<long>{4378, 4379, 4380}));
    EXPECT_EQ(partner(*masters, 4378), (std::vector<int>{4, 2, 18}));
    EXPECT_EQ(partner(*masters, 4379), (std::vector<int>{4, 2, 12}));
    EXPECT_EQ(partner(*masters, 4380)[2], -1);  // the width button has no partner
}

// Addresses at the bay, the GEQ miniature at the assigned GEQ of the pool only, the flatten button
// bound to nothing, each area its own canvas, and the releases of flatten, assign/remove and the
// GEQ hot spot.
TEST_F(VX4AreaTest, EQAreasAddressTheBayTheAssignedGEQAndActOnReleases)
{
    striptest::MainWindowRecorder main;
    g_nGlobalGUIBayNumber = 2;  // reads bay 0
    SetInt(enVirtualSubMixes, 6, 10, 5);
    auto subMix = Make<CVX4SubMixVisualEQDetailArea>(6);
    auto masters = Make<CVX4MastersVisualEQDetailArea>(1);
    for (CBusEQDetailArea* area : {static_cast<CBusEQDetailArea*>(subMix.get()), static_cast<CBusEQDetailArea*>(masters.get())})
    {
        EXPECT_NE(area->m_pRenderBuffer, nullptr);
        EXPECT_NE(area->m_pRenderBuffer, CGraphClassInterface::m_pRenderdata);
        CButton* flat = dynamic_cast<CButton*>(area->GetDynamicResource(6113));
        ASSERT_NE(flat, nullptr);
        EXPECT_EQ(flat->m_nPathType, -1);
        for (long id : {100012L, 5597L, 5598L, 4372L, 4383L})
            EXPECT_EQ(PathOf(area->GetDynamicResource(id)), 0) << id;
    }
    EXPECT_EQ(Button(*subMix, 4372)->m_RotaryPartner.m_nPath, 6);
    EXPECT_EQ(subMix->GetAssignedGEQ(3, 10), 5);
    EXPECT_EQ(PathOf(subMix->GetDynamicResource(3000)), 5);
    EXPECT_EQ(PathOf(subMix->GetDynamicResource(3041)), 5);  // GEQ-in of the miniature
    SetInt(enVirtualSubMixes, 6, 10, 40);  // beyond the pool of 36: never an address
    subMix->SetChannelNumber(6);
    for (long id = 3000; id <= 3048; ++id)
        if (CWnd* control = subMix->GetDynamicResource(id))
        {
            EXPECT_NE(PathOf(control), 40) << id;
        }

    // Flatten writes the six gains and nothing else.
    CWnd* flat = subMix->GetDynamicResource(6113);
    auto writes = Writes([&] { subMix->OnNotifyParent(flat, enNotifyRelease, 0, 0, 0, 0); });
    ASSERT_EQ(writes.size(), 6u);
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(writes[b].parameter, 18 + b);

    // The hot spot opens the main screen's GEQ dialog on the assigned GEQ; a press does nothing.
    SetInt(enVirtualSubMixes, 6, 10, 5);
    CWnd* hotSpot = subMix->GetDynamicResource(5596);
    ASSERT_NE(hotSpot, nullptr);
    subMix->OnNotifyParent(hotSpot, enNotifyPress, 0, 0, 0, 0);
    EXPECT_TRUE(main.notes.empty());
    subMix->OnNotifyParent(hotSpot, enNotifyRelease, 0, 0, 0, 0);
    ASSERT_EQ(main.notes.size(), 1u);
    EXPECT_EQ(main.notes[0].type, 4u);

    // Assign/remove: an assigned GEQ is removed; with none, the first free one of the units.
    CWnd* assign = subMix->GetDynamicResource(5595);
    writes = Writes([&] { subMix->OnNotifyParent(assign, enNotifyRelease, 0, 0, 0, 0); });
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].parameter, 10);
    EXPECT_EQ(writes[0].value, -1);
}

// The input compressor's knobs follow its detector mode; the gate's transient knob shows in
// transient mode only; while the bay's side-chain menu switch is on, every update asks for the
// patching page.
TEST_F(VX4AreaTest, InputDynamicsFollowModesAndTheSideChainMenu)
{
    striptest::MainWindowRecorder main;
    auto compressor = Make<CVX4ChannelVisualCompressorDetailArea>(3);
    auto gate = Make<CVX4ChannelVisualGateDetailArea>(3);
    EXPECT_EQ(compressor->GetChildCount(), RowsOf(306));
    EXPECT_EQ(gate->GetChildCount(), RowsOf(307));
    const int pointers[][2] = {{0, 7378}, {1, 9546}, {2, 9817}, {3, 10359}, {4, 10088}, {7, 7378}, {-1, 7378}};
    for (const auto& p : pointers)
    {
        SetInt(enVirtualMicInputs, 3, 6, p[0]);
        compressor->OnUpdateControlWithGlobalData();
        EXPECT_EQ(dynamic_cast<CRotaryPot*>(compressor->GetDynamicResource(5414))->m_nPointerImageBase, p[1]) << p[0];
        EXPECT_EQ(dynamic_cast<CRotaryPot*>(compressor->GetDynamicResource(5401))->m_nPointerImageBase, 7378);
    }
    for (int mode : {0, 1, 2})
    {
        SetInt(enVirtualMicInputs, 3, 10, mode);
        gate->OnUpdateControlWithGlobalData();
        EXPECT_EQ(gate->GetDynamicResource(5426)->IsVisible(), mode == 1) << mode;
    }
    EXPECT_TRUE(main.notes.empty());
    SetSwitch(enVX4InputBayDetailArea, 0, 74, 1);
    compressor->OnUpdateControlWithGlobalData();
    compressor->OnUpdateControlWithGlobalData();
    gate->OnUpdateControlWithGlobalData();
    EXPECT_EQ(main.notes.size(), 3u);
    for (const auto& n : main.notes)
        EXPECT_EQ(n.block, std::vector<long>{104});
}

// The insert areas drop list selections and open the patching page on a repatch release.
TEST_F(VX4AreaTest, InsertAreasDropListSelectionsAndRepatchOnRelease)
{
    striptest::MainWindowRecorder main;
    // The layout rows and the area's own 43 hidden insert-point menus; the shared area's menus and
    // tree stay unbuilt.
    auto input = Make<CVX4ChannelVisualInsertDetailArea>(2);
    EXPECT_EQ(input->GetChildCount(), RowsOf(308) + 43);
    EXPECT_EQ(input->m_InsertMenus.m_RoutingTree.m_MemberMap.size(), 34u);
    EXPECT_EQ(input->m_InsertMenus.m_menuInternal.GetNumberOfMenuItems(), 30);
    EXPECT_FALSE(input->m_InsertMenus.m_menuInsertPoint.IsVisible());
    EXPECT_EQ(input->m_RoutingTree.m_MemberMap.size(), 0u);
    EXPECT_EQ(input->m_menuInternal.GetNumberOfMenuItems(), 0);
    auto aux = Make<CVX4AuxReturnVisualInsertDetailArea>(1);
    EXPECT_EQ(aux->GetChildCount(), RowsOf(3576) + 43);
    EXPECT_EQ(aux->m_InsertMenus.m_RoutingTree.m_Children.GetSize(), 2);
    EXPECT_EQ(aux->m_InsertMenus.m_menuPort[3 * 9 + 2].GetMenuSelString(2), "AES/EBU Out 2 L");
    for (CGenericDetailArea* area : {static_cast<CGenericDetailArea*>(input.get()), static_cast<CGenericDetailArea*>(aux.get())})
    {
        main.notes.clear();
        area->OnNotifyParent(area->GetDynamicResource(2700), enNotifyItemChosen, 0, 0, 0, 0);
        EXPECT_TRUE(main.notes.empty());
        area->OnNotifyParent(area->GetDynamicResource(15304), enNotifyRelease, 0, 0, 0, 0);
        ASSERT_EQ(main.notes.size(), 2u);
        EXPECT_EQ(main.notes[0].type, 12u);
        EXPECT_EQ(main.notes[0].block, (std::vector<long>{0, 15304, long(area->GetPathType()), area->GetChannelNumber()}));
        EXPECT_EQ(main.notes[1].block, std::vector<long>{104});
    }
}

// The EQ and config areas build exactly their own layout parents' rows (the bus EQ areas also the
// GEQ miniature's 199, and the sub-mix and matrix ones their GEQ unit dialog), plus the controls
// made by code.
TEST_F(VX4AreaTest, EQAndConfigAreasBuildTheirOwnParentsRows)
{
    struct
    {
        std::function<CGenericDetailArea*()> make;
        std::vector<int> parents;
        int byCode;
    } const cases[] = {
        {[] { return new CVX4SubMixVisualEQDetailArea; }, {323, 199}, 1},
        {[] { return new CVX4MatrixVisualEQDetailArea; }, {341, 199}, 1},
        {[] { return new CVX4MastersVisualEQDetailArea; }, {347, 199}, 0},
        {[] { return new CVX4ChannelVisualEQDetailArea; }, {309}, 0},
        {[] { return new CVX4AuxReturnEQDetailArea; }, {3370}, 0},
        {[] { return new CVX4ChannelVisualConfigDetailArea; }, {304}, 2},
        {[] { return new CVX4ChannelVisualDirectDetailArea; }, {305}, 0},
        {[] { return new CVX4AuxReturnVisualConfigDetailArea; }, {335}, 2},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CGenericDetailArea> area(c.make());
        SCOPED_TRACE(area->GetObjectName().c_str());
        striptest::Start(*area, CRect(816, 38, 1024, 768));
        int rows = 0;
        for (int parent : c.parents)
            rows += RowsOf(parent);
        EXPECT_GT(rows, 3);
        EXPECT_EQ(area->GetChildCount(), rows + c.byCode);
    }
}
}  // namespace
