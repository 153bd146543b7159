// Graph controls, the routing tree and display, the animation and the amplitude scroller: drag
// sequences with their writes and notifications, point arrays and canvas contents.

#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "DC.h"
#include "GraphControls.h"
#include "ParameterAddressing.h"
#include "RoutingAndAnimationControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using ctltest::FakeImage;
using ctltest::LayoutRecord;
using ctltest::ManualClock;
using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

constexpr long kPage = 4500;
constexpr int kSlot = 3;

class Graphs : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    CBMAContainer& store = *m_cbaConsoleData;

    void SetUp() override
    {
        ctltest::Images();
        SetWndClock(&ManualClock::Read);
        store.SetWriteLocally(true);
        ControlFactoryCreator::Register();
        FakeImage(3323, 200, 250);
        FakeImage(3324, 200, 250);
        FakeImage(3321, 20, 20);
        FakeImage(3327, 120, 120);
        FakeImage(3326, 24, 24);
        FakeImage(9400, 97, 97);
        FakeImage(9401, 16, 16);   // graph point
        FakeImage(9402, 100, 8);   // width bar
        FakeImage(9403, 6, 12);    // width bar ends
        FakeImage(9404, 172, 172);
        FakeImage(9405, 185, 185);
        FakeImage(9406, 739, 148);
        for (int i = 0; i < 10; ++i)
            FakeImage(9410 + i, 30, 20);
        FakeImage(6521, 80, 40);
        FakeImage(6522, 60, 30);
        FakeImage(6523, 50, 20);
    }
    void TearDown() override
    {
        SetWndClock(nullptr);
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }
    template <class T>
    T* Create(CGlobalResourceDescriptor r)
    {
        return dynamic_cast<T*>(ControlFactoryCreator::CreateControl(int(r.GetResourceType()), &page, kPage, r));
    }
    float FX(int parameter)
    {
        float v = -9.f;
        store.GetPPC(enPPCRotaryMessage, enVirtualInternalFX, kSlot, parameter, v);
        return v;
    }
    void SetFX(int parameter, float v) { store.SetPPC(enPPCRotaryMessage, enVirtualInternalFX, kSlot, parameter, v, false, false); }
};

TEST_F(Graphs, AddressesUsedByTheTestsExist)
{
    for (int p : {1, 2, 3, 4, 5, 7, 31, 37})
        ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCRotaryMessage, enVirtualInternalFX, kSlot, p)) << p;
    for (int p = 20; p < 24; ++p)
        ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCMeterMessage, enVirtualInternalFX, kSlot, p)) << p;
    for (int p = 5; p <= 11; ++p)
        ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCRotaryMessage, enVirtualMicInputs, 0, p)) << p;
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCIntegerMessage, enVirtualMicInputs, 0, 20));
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCIntegerMessage, enGlobals, 0, 107));
}

// ---- graph class interface ----

TEST_F(Graphs, GraphInterfaceStartsWithItsModelsAndWritesTheGridIntoItsCanvas)
{
    CGraphClassInterface graph;
    EXPECT_FLOAT_EQ(graph.m_Compressor.GetRatio(), 5.f);
    EXPECT_FLOAT_EQ(graph.m_Compressor.GetThreshold(), -30.f);
    EXPECT_FLOAT_EQ(graph.m_Compressor.GetMakeup(), 1.f);
    EXPECT_TRUE(graph.m_Compressor.IsDirty());
    EXPECT_EQ(graph.m_nGraphSelected, 1);
    EXPECT_EQ(graph.m_rcGraph, CRect(0, 0, 1, 1));
    EXPECT_TRUE(graph.m_bRedraw);
    EXPECT_EQ(graph.m_pRenderBuffer, nullptr);
    EXPECT_FLOAT_EQ(graph.m_Compressor.GetMakeupFromResponse(-40.f, -20.f, 0.f), 0.5f);  // below the knee: y / x
    graph.m_Compressor.ResetDirty();
    graph.m_Compressor.SetRatio(5.f);
    EXPECT_FALSE(graph.m_Compressor.IsDirty());

    // The grid of a 240 x 120 graph in its own canvas.
    graph.AllocateRenderBuffer(240 * 120 * 4);
    graph.RenderEQGraphScaleinMemory(CRect(100, 100, 340, 220), 4);
    auto pixel = [&](int x, int row) {
        uint32_t v = 0;
        std::memcpy(&v, graph.m_pRenderBuffer + (x + row * 240) * 4, 4);
        return v;
    };
    for (int row : {10, 30, 60, 80, 100})
        EXPECT_EQ(pixel(5, row), 0x00321212u) << row;
    EXPECT_EQ(pixel(5, 11), 0u);
    const int x1k = int(std::log(1000.0 / 20.0) / (std::log(2400.0) / 240));
    EXPECT_EQ(pixel(x1k, 45), 0x00321212u);
    EXPECT_EQ(pixel(x1k + 2, 45), 0u);

    // A region larger than the canvas writes nothing past it.
    graph.AllocateRenderBuffer(16);
    graph.RenderEQGraphScaleinMemory(CRect(0, 0, 500, 500), 4);
}

// ---- circular slider ----

TEST_F(Graphs, CircularSliderDragsAlongItsArcAndResyncsOnThePress)
{
    CGlobalResourceDescriptor r = LayoutRecord(56, kPage, 50, 40, enVirtualInternalFX, kSlot, 0);
    r.SetUpBitmapID(3323);
    auto* slider = Create<CCircularSliderControl>(r);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetWindowRect().Width(), 200);
    slider->OnUpdateControlWithGlobalData();
    SetFX(1, 0.f);
    const CPoint press(60, 60);
    slider->OnLButtonDown(press);
    ASSERT_TRUE(slider->m_bDragging);
    EXPECT_EQ(slider->m_nPosition, 0);  // the value has not changed since construction
    slider->OnMouseMove(CPoint(press.x + 300, press.y));
    EXPECT_FLOAT_EQ(FX(1), 1.f);
    SetFX(1, 0.3f);
    slider->OnMouseMove(CPoint(press.x + 310, press.y));  // at the stop: nothing sent
    EXPECT_FLOAT_EQ(FX(1), 0.3f);
    slider->OnMouseMove(CPoint(press.x + 160, press.y));  // back to 99
    slider->OnMouseMove(CPoint(press.x + 161, press.y));  // 100
    EXPECT_EQ(slider->m_nPosition, 100);
    EXPECT_FLOAT_EQ(FX(1), 100.f / 249.f);
    slider->OnLButtonUp(press);
    slider->OnLButtonDown(press);
    EXPECT_EQ(slider->m_nPosition, 101);
    slider->OnLButtonUp(press);

    SetFX(1, 1.f);
    slider->OnLButtonDown(press);
    EXPECT_EQ(slider->m_nPosition, 250);
    slider->OnMouseMove(CPoint(press.x - 1, press.y));
    EXPECT_EQ(slider->m_nPosition, 249);
    EXPECT_FLOAT_EQ(FX(1), 1.f);
    slider->OnLButtonUp(press);

    // The three-zone kind: the middle below its upper band starts nothing.
    CGlobalResourceDescriptor z = LayoutRecord(56, kPage, 300, 40, enVirtualInternalFX, kSlot, 0);
    z.SetUpBitmapID(3325);
    auto* zones = Create<CCircularSliderControl>(z);
    zones->OnLButtonDown(CPoint(300 + 100, 40 + 200));
    EXPECT_FALSE(zones->m_bDragging);
    zones->OnLButtonDown(CPoint(300 + 100, 40 + 10));
    EXPECT_TRUE(zones->m_bDragging);
}

// ---- crossfade graph ----

TEST_F(Graphs, CrossFadeSpansFollowTheFadeTimes)
{
    struct Case
    {
        unsigned out, in;
        int outSpan, inSpan;
    } cases[] = {{0, 0, 93, 93}, {10, 5, 93, 46}, {5, 10, 46, 93}, {7, 7, 93, 93}};
    for (const Case& c : cases)
    {
        CCrossFadeGraphControlClassInterface graph;
        graph.m_uOutTime = c.out;
        graph.m_uInTime = c.in;
        int m = 0, n = 0;
        graph.Spans(93, m, n);
        EXPECT_EQ(m, c.outSpan) << c.out << "/" << c.in;
        EXPECT_EQ(n, c.inSpan) << c.out << "/" << c.in;
    }
}

TEST_F(Graphs, CrossFadeKneesFollowTheDragsAndReportInPercent)
{
    CGlobalResourceDescriptor r = LayoutRecord(45, kPage, 100, 100);
    r.SetUpBitmapID(9400);
    auto* graph = Create<CCrossFadeGraphControl>(r);
    ASSERT_NE(graph, nullptr);
    graph->OnPaint(nullptr);  // sets the 97 x 97 graph
    EXPECT_FALSE(graph->OnLButtonDown(CPoint(110, 110)));
    graph->OnMouseMove(CPoint(400, 148));
    EXPECT_DOUBLE_EQ(graph->m_dOutKneeX, 1.0);
    ASSERT_FALSE(page.notes.empty());
    EXPECT_EQ(page.notes.back().code, kNotifyCrossFadeKnees);
    EXPECT_EQ(page.notes.back().a, 100);
    EXPECT_NEAR(graph->m_dOutKneeY, 48.0 / 97.0, 1e-6);
    graph->OnLButtonUp(CPoint(400, 148));
    EXPECT_EQ(page.notes.back().code, unsigned(enNotifyRelease));

    page.notes.clear();
    EXPECT_TRUE(graph->OnRButtonUp(CPoint(120, 120)));
    ASSERT_EQ(page.notes.size(), 1u);  // a right release reports even without a drag
    EXPECT_EQ(page.notes[0].code, unsigned(enNotifyRelease));

    EXPECT_FALSE(graph->OnRButtonDown(CPoint(120, 120)));
    graph->m_bRunning = true;
    page.notes.clear();
    graph->OnMouseMove(CPoint(110, 190));
    EXPECT_TRUE(page.notes.empty());
    EXPECT_DOUBLE_EQ(graph->m_dInKneeX, 1.0);
    graph->m_bRunning = false;
    graph->OnMouseMove(CPoint(100 + 48, 100 + 97));
    EXPECT_NEAR(graph->m_dInKneeX, 48.0 / 97.0, 1e-6);
    EXPECT_DOUBLE_EQ(graph->m_dInKneeY, 0.0);
}

// ---- graph point ----

TEST_F(Graphs, GraphPointMovesWithinItsBoundsAndReportsPositionAndWidth)
{
    CGlobalResourceDescriptor r = LayoutRecord(58, kPage, 0, 0);
    r.SetUpBitmapID(9401);
    auto* point = Create<GraphControlPoint>(r);
    ASSERT_NE(point, nullptr);
    point->setBounds(CRect(100, 100, 500, 300));
    EXPECT_EQ(point->m_rcBounds, CRect(94, 108, 494, 320));
    point->setWidthBarImage(9402);
    point->setWidthBarEdgeImage(9403);
    point->setBandIndex(2);
    point->setNumberOfBands(10);

    point->setPosition(0.f, 1.f);
    EXPECT_EQ(point->GetWindowRect().TopLeft(), CPoint(94, 108));
    EXPECT_FLOAT_EQ(point->getScaledPositionX(), 0.f);
    EXPECT_FLOAT_EQ(point->getScaledPositionY(), 1.f);
    point->setPosition(1000.f, -1.f);  // no clamping
    EXPECT_EQ(point->GetWindowRect().left, 1094);
    point->setPosition(200.f, 0.5f);
    EXPECT_EQ(point->GetWindowRect().TopLeft(), CPoint(294, 214));
    EXPECT_EQ(point->m_rcWidthBar, CRect(277, 218, 327, 226));  // width 0: half the bar, centred

    // A point drag keeps the grab offset, clamps, and reports every move.
    page.notes.clear();
    EXPECT_FALSE(point->OnLButtonDown(CPoint(300, 220)));
    EXPECT_TRUE(point->isEngaged());
    point->OnMouseMove(CPoint(310, 220));
    EXPECT_EQ(point->GetWindowRect().left, 304);
    point->OnMouseMove(CPoint(2000, 220));
    EXPECT_EQ(point->GetWindowRect().left, 494);
    point->OnMouseMove(CPoint(2100, 220));
    EXPECT_EQ(point->GetWindowRect().left, 494);
    ASSERT_EQ(page.notes.size(), 4u);
    EXPECT_EQ(page.notes[0].code, unsigned(enNotifyPress));
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(page.notes[i].code, unsigned(enNotifyValueChanged));
        EXPECT_EQ(page.notes[i].b, 2);
    }
    EXPECT_TRUE(point->OnLButtonUp(CPoint(0, 0)));
    EXPECT_FALSE(point->isEngaged());

    // A width drag: sideways only, 100 pixels for the whole range, reported after the bands.
    point->setPosition(200.f, 0.5f);
    page.notes.clear();
    const CRect bar = point->m_rcWidthBar;
    EXPECT_FALSE(point->OnLButtonDown(CPoint(bar.left + 1, bar.top + 1)));
    point->OnMouseMove(CPoint(bar.left + 1, bar.top + 40));
    EXPECT_EQ(page.notes.size(), 1u);
    point->OnMouseMove(CPoint(bar.left + 51, bar.top + 40));
    EXPECT_FLOAT_EQ(point->getWidthBarValue(), 0.5f);
    EXPECT_EQ(page.notes.back().b, 12);
    point->OnMouseMove(CPoint(bar.left + 400, bar.top));
    EXPECT_FLOAT_EQ(point->getWidthBarValue(), 1.f);
    EXPECT_EQ(point->m_rcWidthBar.Width(), 100);
    point->OnLButtonUp(CPoint(0, 0));

    // A press outside both gives up the focus and is not consumed; tiny bounds never divide by 0.
    EXPECT_TRUE(point->OnLButtonDown(CPoint(5, 5)));
    point->m_rcBounds = CRect(10, 10, 10, 10);
    EXPECT_TRUE(std::isfinite(point->getScaledPositionX()));
    EXPECT_TRUE(std::isfinite(point->getScaledPositionY()));
}

// ---- dynamic EQ graph ----

TEST_F(Graphs, DynamicEQGraphReadsBandsMetersAndShapes)
{
    CGlobalResourceDescriptor r = LayoutRecord(46, kPage, 0, 300);
    r.SetUpBitmapID(9406);
    auto* graph = Create<CDynamicEQGraphControl>(r);
    ASSERT_NE(graph, nullptr);
    graph->forwardshimSetPath(kSlot);
    struct Case
    {
        float shape;
        int expected;
    } shapes[] = {{1.0f, 3}, {0.74f, 2}, {0.3f, 1}, {0.f, 0}};
    for (const Case& c : shapes)
    {
        SetFX(10 + 5, c.shape);
        graph->OnUpdateControlWithGlobalData();
        EXPECT_EQ(graph->m_aBandParams[1].m_nShape, c.expected) << c.shape;
    }
    // Band 0 on at full ratio; meter 160 is 0 dB of gain change, 0 is -40 dB.
    SetFX(0, 1.f);
    SetFX(4, 1.f);
    store.SetPPC(enPPCMeterMessage, enVirtualInternalFX, kSlot, 20, static_cast<unsigned char>(160), false, false);
    graph->OnUpdateControlWithGlobalData();
    EXPECT_EQ(graph->m_aBandParams[0].m_nBandActive, 1);
    EXPECT_NEAR(graph->m_LiveModel.GetGain(0), 0.f, 1e-4);
    store.SetPPC(enPPCMeterMessage, enVirtualInternalFX, kSlot, 20, static_cast<unsigned char>(0), false, false);
    graph->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(graph->m_bRedraw);

    // A band that is off draws its outline flat at 0 dB.
    SetFX(10, 0.f);
    graph->OnUpdateControlWithGlobalData();
    graph->m_rcGraph = CRect(0, 0, 739, 148);
    CDC dc(nullptr);
    unsigned char* canvas = graph->Canvas();
    dc.BeginAGGMemoryRender(canvas, 739, 148, 4);
    graph->m_bRedraw = true;
    graph->RenderCrossFadeGraph(&dc);
    ASSERT_FALSE(graph->m_afOutlineY[1].empty());
    int raised = 0;  // only the band's centre point keeps its response
    for (float y : graph->m_afOutlineY[1])
        raised += y != 74.f;
    EXPECT_LE(raised, 1);
    EXPECT_LE(graph->m_afOutlineX[1].size(), size_t(CDynamicEQGraphControl::kMaxOutlinePoints));
    EXPECT_GE(graph->m_afOutlineX[1].back(), 739.f);

    // Right presses inside are swallowed; every right release tells the parent.
    EXPECT_FALSE(graph->OnRButtonDown(CPoint(10, 310)));
    page.notes.clear();
    graph->OnRButtonUp(CPoint(900, 900));
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, unsigned(enNotifyRelease));
}

// ---- surround panner and smart dynamics pad ----

TEST_F(Graphs, SurroundPannerWritesClampedPositionsOfItsPathType)
{
    CGlobalResourceDescriptor r = LayoutRecord(42, kPage, 200, 200, enVirtualMicInputs, 0, 5);
    r.SetUpBitmapID(9404);
    auto* panner = Create<CSurroundPanner>(r);
    ASSERT_NE(panner, nullptr);
    panner->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(panner->OnLButtonDown(CPoint(185, 200)));     // 15 pixels left: not taken
    EXPECT_FALSE(panner->OnLButtonDown(CPoint(190, 195)));    // 10 pixels out: taken
    panner->OnMouseMove(CPoint(190, 195));
    float x = -1, y = -1;
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 5, x);
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 6, y);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(y, 0.f);
    panner->OnMouseMove(CPoint(2000, 286));
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 5, x);
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 6, y);
    EXPECT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    panner->OnLButtonUp(CPoint(0, 0));
    panner->OnPaint(nullptr);
    EXPECT_EQ(panner->m_ptPuck, CPoint(200 + 172, 200 + 86));

    // A path type without pan controls: the puck at the corner, moves write nothing.
    panner->m_nPathType = 9;
    panner->OnUpdateControlWithGlobalData();
    panner->OnLButtonDown(CPoint(210, 210));
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 5, 0.25f, false, false);
    panner->OnMouseMove(CPoint(300, 300));
    store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 5, x);
    EXPECT_EQ(x, 0.25f);
    panner->OnPaint(nullptr);
    EXPECT_EQ(panner->m_ptPuck, CPoint(200, 200));

    CSurroundPanner unbound;
    unbound.SetChannelNumber(4);
    EXPECT_EQ(unbound.m_nPath, -1);
}

TEST_F(Graphs, SurroundOutlineFollowsTheModeAndSkipsModesTheLawDoesNotTake)
{
    CSurroundGraphClassInterface graph;
    graph.m_nPannedPathType = enVirtualMicInputs;
    graph.m_nPannedPath = 0;
    struct Case
    {
        int mode;
        bool outline;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {-1, false}, {1000, false}};
    for (const Case& c : cases)
    {
        store.SetPPC(enPPCIntegerMessage, enGlobals, 0, 107, c.mode, false, false);
        SurroundBlob blob;
        EXPECT_EQ(graph.GetSurroundBlobCoefficents(blob), c.outline) << c.mode;
        EXPECT_EQ(blob.m_nMode, c.mode);
        if (!c.outline)
        {
            EXPECT_FLOAT_EQ(blob.m_fCentre, 0.5f);
        }
    }
    // A panner painted in a mode outside the law still draws, without the outline.
    store.SetPPC(enPPCIntegerMessage, enGlobals, 0, 107, 9, false, false);
    CSurroundPanner panner;
    panner.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 0, 5);
    panner.OnUpdateControlWithGlobalData();
    panner.OnPaint(nullptr);
    store.SetPPC(enPPCIntegerMessage, enGlobals, 0, 107, 0, false, false);
}

TEST_F(Graphs, SmartDynamicsPadWritesBothAxesFromThePointer)
{
    CGlobalResourceDescriptor r = LayoutRecord(55, kPage, 400, 100, enVirtualInternalFX, kSlot, 0);
    r.SetUpBitmapID(9405);
    auto* pad = Create<CSmartDynamics2DControl>(r);
    ASSERT_NE(pad, nullptr);
    pad->OnUpdateControlWithGlobalData();
    EXPECT_FALSE(pad->OnLButtonDown(CPoint(395, 95)));
    struct Case
    {
        CPoint at;
        float x, y;
    } cases[] = {{{400, 100}, 0.f, 1.f}, {{585, 285}, 1.f, 0.f}, {{300, 900}, 0.f, 0.f}, {{492, 192}, 92.f / 185, 1 - 92.f / 185}};
    for (const Case& c : cases)
    {
        pad->OnMouseMove(c.at);
        EXPECT_FLOAT_EQ(FX(3), c.x);
        EXPECT_FLOAT_EQ(FX(4), c.y);
    }
    pad->OnLButtonUp(CPoint(0, 0));
    pad->m_nPathType = enVirtualMicInputs;
    pad->OnUpdateControlWithGlobalData();
    pad->OnLButtonDown(CPoint(410, 110));
    SetFX(3, 0.125f);
    pad->OnMouseMove(CPoint(500, 200));
    EXPECT_EQ(FX(3), 0.125f);
    pad->OnPaint(nullptr);
    EXPECT_EQ(pad->m_ptPuck, CPoint(400, 100));
}

// ---- routing tree and display ----

TEST_F(Graphs, RoutingTreeFoldsItsBoxesAndCards)
{
    CRoutingControlBase base(&page);
    EXPECT_EQ(base.m_nBackgroundImageID, -1);
    EXPECT_EQ(base.m_ExternalDevices.m_nBackgroundImageID, 6521);
    EXPECT_EQ(base.m_InternalDevices.m_nBackgroundImageID, 6521);
    for (CExternalBox& box : base.m_ExternalDevices.m_aBoxes)
    {
        EXPECT_EQ(box.m_nBackgroundImageID, 6522);
        for (CCard& card : box.m_aCards)
            EXPECT_EQ(card.m_nBackgroundImageID, 6523);
    }
    base.OnPostCreate();
    base.OnInit();
    int visible = 0;
    for (CExternalBox& box : base.m_ExternalDevices.m_aBoxes)
    {
        visible += box.IsVisible();
        for (CCard& card : box.m_aCards)
            visible += card.IsVisible();
    }
    EXPECT_EQ(visible, 0);
    EXPECT_TRUE(base.m_ExternalDevices.IsVisible());
    // The ninth box ends 10 pixels above the devices; cards stand 100 pixels right, a box step apart.
    const CRect& ninth = base.m_ExternalDevices.m_aBoxes[8].GetWindowRect();
    EXPECT_EQ(ninth.bottom, 700 - 10);
    const CRect& card1 = base.m_ExternalDevices.m_aBoxes[0].m_aCards[1].GetWindowRect();
    EXPECT_EQ(card1.left, base.m_ExternalDevices.m_aBoxes[0].GetWindowRect().left + 100);
    EXPECT_EQ(card1.top, base.m_ExternalDevices.m_aBoxes[0].GetWindowRect().top + 40);

    // Unfold: no notification; a press elsewhere folds again.
    std::vector<ctltest::Notification> seen;
    EXPECT_FALSE(base.OnLButtonDown(CPoint(310, 710)));
    EXPECT_TRUE(base.m_ExternalDevices.m_aBoxes[4].IsVisible());
    EXPECT_TRUE(page.notes.empty());
    EXPECT_FALSE(base.OnLButtonDown(CPoint(310, ninth.top + 5)));  // the ninth box shows its cards
    EXPECT_TRUE(base.m_ExternalDevices.m_aBoxes[8].m_aCards[0].IsVisible());
    EXPECT_TRUE(base.OnLButtonDown(CPoint(900, 100)));
    EXPECT_FALSE(base.m_ExternalDevices.m_aBoxes[4].IsVisible());

    // A press on the internal devices notifies the base with the point; the release anywhere once.
    RecordingWnd holder(&log, "holder", false);
    CInternalDevices devices(&holder);
    devices.CreateWindow(&holder, CRect(500, 700, 580, 740), CStdStr<char>(), 0);
    EXPECT_FALSE(devices.OnLButtonDown(CPoint(510, 710)));
    EXPECT_FALSE(devices.OnLButtonUp(CPoint(10, 10)));
    EXPECT_TRUE(devices.OnLButtonUp(CPoint(10, 10)));
    ASSERT_EQ(holder.notes.size(), 2u);
    EXPECT_EQ(holder.notes[0].code, unsigned(enNotifyPress));
    EXPECT_EQ(holder.notes[1].code, unsigned(enNotifyRelease));
    EXPECT_EQ(holder.notes[1].a, 10);
}

TEST_F(Graphs, RoutingDisplayShowsItsStateImage)
{
    CGlobalResourceDescriptor r = LayoutRecord(39, kPage, 20, 20);
    for (int i = 0; i < 3; ++i)
        r.AddImageToList(9410 + i);
    auto* point = Create<CRoutingDisplayControl>(r);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetWindowRect(), CRect(20, 20, 50, 40));
    struct Case
    {
        bool list;
        int state, image;
    } cases[] = {{true, 0, 9410}, {true, 2, 9412}, {true, 3, -1}, {true, -1, -1},
                 {false, 0, 6719}, {false, 1, 6718}, {false, 2, 6720}, {false, 3, -1}};
    for (const Case& c : cases)
    {
        point->m_bUseImageList = c.list;
        point->m_nState = c.state;
        EXPECT_EQ(point->ShownImageID(), c.image) << c.list << " " << c.state;
    }
    EXPECT_TRUE(point->OnLButtonDown(CPoint(5, 5)));
    EXPECT_TRUE(point->OnLButtonUp(CPoint(5, 5)));
    EXPECT_FALSE(point->OnLButtonDown(CPoint(25, 25)));
    EXPECT_FALSE(point->OnLButtonUp(CPoint(500, 5)));
    ASSERT_EQ(page.notes.size(), 2u);
    EXPECT_EQ(page.notes[1].a, 500);
}

// ---- animation ----

TEST_F(Graphs, AnimationStepsWithTimeReportsItsEndOnceAndRestartsOnEdges)
{
    CGlobalResourceDescriptor r = LayoutRecord(26, kPage, 0, 0, enVirtualMicInputs, 0, 3);
    for (int i = 0; i < 10; ++i)
        r.AddImageToList(9410 + i);
    r.SetAnimationTime(2.f);
    auto* animation = Create<CAnimationControl>(r);
    ASSERT_NE(animation, nullptr);
    struct Step
    {
        double advance;
        int frame;
        size_t ends;
    } steps[] = {{1.0, 5, 0}, {0.9, 9, 0}, {0.2, 9, 1}, {5.0, 9, 1}};
    for (const Step& s : steps)
    {
        ManualClock::Advance(s.advance);
        animation->OnPaint(nullptr);
        EXPECT_EQ(animation->m_nCurrentFrame, s.frame);
        size_t ends = 0;
        for (const auto& n : page.notes)
            ends += n.code == kNotifyAnimationEnded;
        EXPECT_EQ(ends, s.ends);
    }

    // Rising edges of the bound integer start runs; 3 -> 5 does not.
    animation->SetTriggeredFromParameter(true);
    struct Edge
    {
        int value;
        bool starts;
    } edges[] = {{0, false}, {3, true}, {5, false}, {0, false}};
    for (const Edge& e : edges)
    {
        ManualClock::Advance(3.0);
        animation->OnPaint(nullptr);  // the run ends
        store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, e.value, false, false);
        animation->OnUpdateControlWithGlobalData();
        EXPECT_EQ(animation->m_bEndNotified, !e.starts) << e.value;
    }
    animation->SetNegativeEdge(true);
    for (int from : {1, 2})
    {
        store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, from, false, false);
        animation->OnUpdateControlWithGlobalData();
        ManualClock::Advance(3.0);
        animation->OnPaint(nullptr);
        store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, 0, false, false);
        animation->OnUpdateControlWithGlobalData();
        EXPECT_EQ(animation->m_bEndNotified, from != 1) << from;
    }

    // No animation time: the last frame, once, without dividing by zero.
    CAnimationControl instant;
    CImageHelper images;
    for (int i = 0; i < 4; ++i)
        images.AddImage(9410 + i);
    instant.SetImageList(images);
    instant.OnPaint(nullptr);
    EXPECT_EQ(instant.m_nCurrentFrame, 3);
    instant.SetReadOnly(true);
    EXPECT_TRUE(instant.OnLButtonDown(CPoint(0, 0)));
}

// ---- amplitude scroller ----

TEST_F(Graphs, AmplitudeScrollerMovesOneStepPerPixelAndReanchorsAtTheEnds)
{
    CGlobalResourceDescriptor r = LayoutRecord(59, kPage, 64, 99);
    r.SetRightBottom(CPoint(796, 270));
    auto* scroller = Create<CSpectrumAmplitudeScroller>(r);
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->GetWindowRect(), CRect(64, 99, 860, 369));
    EXPECT_FLOAT_EQ(scroller->GetFloatValue(), 135.f / 269.f);
    struct Case
    {
        int start, pressY, moveY, angle;
    } cases[] = {{135, 150, 160, 145}, {135, 150, 140, 125}, {0, 150, 130, 0}, {260, 150, 180, 269}};
    for (const Case& c : cases)
    {
        scroller->SetAngle(c.start);
        EXPECT_FALSE(scroller->OnLButtonDown(CPoint(100, c.pressY)));
        EXPECT_TRUE(scroller->OnMouseMove(CPoint(100, c.moveY)));
        EXPECT_EQ(scroller->GetAngle(), c.angle);
        scroller->OnMouseMove(CPoint(100, c.moveY + (c.angle == 0 ? 1 : -1)));
        EXPECT_EQ(scroller->GetAngle(), c.angle == 0 ? 1 : c.angle - 1);
        EXPECT_TRUE(scroller->OnLButtonUp(CPoint(100, c.moveY)));
    }
    scroller->SetAngle(40);
    scroller->OnMouseMove(CPoint(100, 300));  // no press: nothing
    EXPECT_EQ(scroller->GetAngle(), 40);
    EXPECT_TRUE(scroller->OnLButtonDown(CPoint(10, 10)));
    scroller->OnLButtonDown(CPoint(100, 150));
    scroller->SetVisible(false);
    EXPECT_FALSE(scroller->GotFocus());
    EXPECT_TRUE(scroller->m_bDragging);
}
}  // namespace
