// The graphs' canvases, rendered into memory without a screen: the frequency and level axes, the
// EQ band shapes that follow the console's gains, the filter fill, the side-chain curve and the
// compressor's knee widths.

#include "ChannelStripsTestSupport.h"
#include "DC.h"
#include "GraphClassInterface.h"
#include "ResponseGraphs.h"

#include <cmath>
#include <utility>
#include <vector>

using striptest::StripTest;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

// A window that a graph is drawn for.
struct GraphOwner
{
    CRect rect{816, 38, 1024, 768};
    int channel = 2;
    tagenVirtualPathType pathType = enVirtualMicInputs;
    const CRect& GetWindowRect() const { return rect; }
    int GetChannelNumber() const { return channel; }
    tagenVirtualPathType GetPathType() const { return pathType; }
};

class GraphCanvasTest : public StripTest
{
protected:
    CGraphClassInterface graph;
    CDC dc{nullptr};
    static constexpr int kW = 198, kH = 91;  // the EQ area's graph

    void SetUp() override
    {
        StripTest::SetUp();
        graph.AllocateRenderBuffer(CGraphClassInterface::kRenderDataBytes);
        graph.m_rcGraph = CRect(5, 53, 5 + kW, 53 + kH);
    }
    // The canvas of the EQ bands, as the EQ graph renders it.
    void RenderBands()
    {
        dc.BeginAGGMemoryRender(graph.Canvas(), kW, kH, 4);
        dc.AGGClearBuffer(0, 0, 0, 0);
        graph.RenderFourBandEQ(&dc, false);
        graph.RenderFourBandEQ(&dc, true);
    }
    int Alpha(int x, int y) const
    {
        return const_cast<CGraphClassInterface&>(graph).Canvas()[(size_t(y) * kW + size_t(x)) * 4 + 3];
    }
    // The highest canvas row (y up) of column x that the fill reaches, -1 for none.
    int TopOfFill(int x) const
    {
        for (int y = kH - 1; y >= 0; --y)
            if (Alpha(x, y) > 40)
                return y;
        return -1;
    }
    int ColumnOf(double frequency) const { return int(std::log(frequency / 20.0) / (std::log(2400.0) / kW)); }
};

TEST_F(GraphCanvasTest, AxesSpanTwentyHertzToFortyEightKilohertzAndTwentyDecibels)
{
    EXPECT_NEAR(CGraphClassInterface::GraphFrequencyAtColumn(0, kW), 20.0, 1e-9);
    EXPECT_NEAR(CGraphClassInterface::GraphFrequencyAtColumn(kW, kW), 48000.0, 1e-6);
    EXPECT_NEAR(CGraphClassInterface::GraphFrequencyAtColumn(kW / 2.0, kW), 20.0 * std::sqrt(2400.0), 1e-6);
    EXPECT_DOUBLE_EQ(CGraphClassInterface::GraphRowOfLevel(0, kH), kH / 2.0);
    EXPECT_DOUBLE_EQ(CGraphClassInterface::GraphRowOfLevel(20, kH), kH);
    EXPECT_DOUBLE_EQ(CGraphClassInterface::GraphRowOfLevel(-20, kH), 0);
    const float knees[][2] = {{0, 4}, {1, 12}, {2, 40}, {3, 40}, {-1, 4}};
    for (const auto& k : knees)
        EXPECT_EQ(CGraphClassInterface::CompressorKneeWidth(int(k[0])), k[1]);
    // The shader renderer draws the same knee for every setting.
    for (int knee = -3; knee <= 6; ++knee)
        EXPECT_EQ(CompressorGraphKneeWidth(knee), CGraphClassInterface::CompressorKneeWidth(knee)) << knee;

    // The grid's 1 kHz column and its 0 dB row, straight into the canvas.
    std::memset(graph.Canvas(), 0, graph.CanvasBytes());
    graph.RenderEQGraphScaleinMemory(CRect(0, 0, kW, kH), 4);
    const unsigned char* c = graph.Canvas();
    const size_t at = (size_t(kH / 2) * kW + 7) * 4;
    EXPECT_EQ(c[at], 18);
    EXPECT_EQ(c[at + 2], 50);
    EXPECT_EQ(c[(size_t(3) * kW + ColumnOf(1000)) * 4], 18);
    EXPECT_EQ(c[(size_t(3) * kW + ColumnOf(1000) + 2) * 4], 0);
}

TEST_F(GraphCanvasTest, TheEQCurveFollowsTheConsolesGain)
{
    SetSwitch(enVirtualMicInputs, 2, 126, 1);
    for (int b = 0; b < 4; ++b)
    {
        SetRotary(enVirtualMicInputs, 2, 14 + b, 0.5f);   // flat
        SetRotary(enVirtualMicInputs, 2, 18 + b, 0.55f);  // about 1 kHz
        SetRotary(enVirtualMicInputs, 2, 22 + b, 0.5f);
    }
    SetInt(enVX4InputBayDetailArea, 0, 7, 2);  // the high-mid band is selected
    bool eqIn = false;
    EXPECT_FALSE(graph.UpdateEQParameters(enVirtualMicInputs, 2, eqIn));
    EXPECT_TRUE(eqIn);
    EXPECT_TRUE(graph.m_bRedraw);
    EXPECT_EQ(graph.m_nSelectedBand, 2);
    graph.UpdateEQParameters(enVirtualMicInputs, 2, eqIn);
    EXPECT_FALSE(graph.m_bRedraw);  // nothing changed: no new picture

    const int centre = ColumnOf(graph.m_EQ.GetFilterFrequency(2));
    RenderBands();
    const int flat = TopOfFill(centre);
    EXPECT_LE(flat, kH / 2 + 1);

    SetRotary(enVirtualMicInputs, 2, 16, 0.9f);  // the high-mid gain turned up
    graph.UpdateEQParameters(enVirtualMicInputs, 2, eqIn);
    EXPECT_TRUE(graph.m_bRedraw);
    RenderBands();
    const double expected =
        CGraphClassInterface::GraphRowOfLevel(graph.m_EQ.GetCachedFilterResponse(2, graph.m_EQ.GetFilterFrequency(2)), kH);
    EXPECT_GT(graph.m_EQ.GetGain(2), 6.0f);
    EXPECT_NEAR(TopOfFill(centre), std::min(expected, double(kH)), 2.0);
    EXPECT_GT(TopOfFill(centre), flat + 10);
    // Far below the band the curve is back at 0 dB.
    EXPECT_LE(TopOfFill(3), kH / 2 + 1);

    // A change of the selected band alone renders the picture again.
    SetInt(enVX4InputBayDetailArea, 0, 7, 1);
    graph.UpdateEQParameters(enVirtualMicInputs, 2, eqIn);
    EXPECT_TRUE(graph.m_bRedraw);
}

TEST_F(GraphCanvasTest, PassFiltersFillTheirResponseFromTheBottomEdge)
{
    SetSwitch(enVirtualMicInputs, 2, 114, 1);     // high-pass in
    SetRotary(enVirtualMicInputs, 2, 12, 0.5f);
    SetRotary(enVirtualMicInputs, 2, 13, 1.0f);
    bool eqIn = false;
    EXPECT_TRUE(graph.UpdateEQParameters(enVirtualMicInputs, 2, eqIn));
    GraphOwner owner;
    dc.BeginAGGMemoryRender(graph.Canvas(), kW, kH, 4);
    dc.AGGClearBuffer(0, 0, 0, 0);
    graph.RenderFilters(&dc, &owner, false, false);
    // Filled up to the 0 dB line in the pass band, below it where the high-pass cuts.
    EXPECT_NEAR(TopOfFill(kW - 20), kH / 2, 2);
    EXPECT_LT(TopOfFill(2), kH / 2 - 5);
    EXPECT_GT(Alpha(kW - 20, 2), 40);

    // Aux returns have no filters: their EQ reads no filter parameters.
    EXPECT_FALSE(graph.UpdateEQParameters(enVirtualAuxReturns, 2, eqIn));
}

TEST_F(GraphCanvasTest, TheSideChainCurveIsRedrawnOnlyWhenTheFilterChanges)
{
    GraphOwner owner;
    graph.m_rcGraph = CRect(8, 359, 200, 407);
    SetSwitch(enVirtualMicInputs, 2, 134, 1);
    SetInt(enVirtualMicInputs, 2, 8, 2);
    SetRotary(enVirtualMicInputs, 2, 31, 0.5f);
    graph.UpdateSCBellParameters(&owner, true);
    EXPECT_TRUE(graph.m_bRedraw);
    graph.UpdateSCBellParameters(&owner, true);
    EXPECT_FALSE(graph.m_bRedraw);
    SetRotary(enVirtualMicInputs, 2, 38, 0.2f);  // the gate's key filter: another filter
    graph.UpdateSCBellParameters(&owner, false);
    EXPECT_TRUE(graph.m_bRedraw);
    owner.pathType = enVirtualAuxReturns;  // no side-chain: nothing read, nothing changed
    graph.m_bRedraw = true;
    graph.UpdateSCBellParameters(&owner, true);
    EXPECT_TRUE(graph.m_bRedraw);

    owner.pathType = enVirtualMicInputs;
    graph.UpdateSCBellParameters(&owner, true);
    const int w = 192, h = 48;
    dc.BeginAGGMemoryRender(graph.Canvas(), w, h, 4);
    dc.AGGClearBuffer(0, 0, 0, 0);
    graph.RenderSCBellCurve(&dc);
    const int xc = int(std::log(graph.m_SidechainFilters.GetFilterFrequency(0) / 20.0) / (std::log(2400.0) / w));
    const unsigned char* c = graph.Canvas();
    auto alpha = [&](int x, int y) { return c[(size_t(y) * w + size_t(x)) * 4 + 3]; };
    // The centre column reaches the filter's own response at its centre frequency (the polyline
    // takes that point exactly), and no further; far off the centre the area between the cut and
    // the 0 dB line is filled and nothing lies below that line.
    const double fc = graph.m_SidechainFilters.GetFilterFrequency(0);
    const double yc = h / 2.0 + graph.m_SidechainFilters.GetCachedFilterResponse(0, float(fc)) * (h / 2.0) / 20.0;
    ASSERT_GT(yc, h / 2.0 + 2);
    EXPECT_GT(alpha(xc, int(yc) - 2), 100);
    EXPECT_EQ(alpha(xc, int(yc) + 2), 0);
    EXPECT_EQ(alpha(2, h / 2 + 4), 0);
    EXPECT_GT(alpha(2, h / 2 - 8), 40);
}

TEST(ExpanderGraph, PolygonAndTraceClipOfTheKnobsAndTheDetector)
{
    using Shape = CGraphClassInterface::SExpanderShape;
    struct Case
    {
        const char* what;
        float threshold, range;
        unsigned char detector;
        std::vector<std::pair<float, float>> polygon;
        int clip;
    };
    const float k = 0.6f * 196;  // 117.6
    const Case cases[] = {
        {"-5 dB threshold, -30 dB range", 0.6f, 1.0f / 3, 102,
         {{0, 0}, {78.4f, 0}, {k, 39.2f}, {k, k}, {196, 196}, {196, 0}}, 78},
        {"-50 dB threshold: the triangle under the diagonal", 0.0f, 0.5f, 255,
         {{0, 0}, {0, 0}, {0, 0}, {196, 196}, {196, 0}}, 196},
        {"+25 dB threshold, -100 dB range: no area", 1.0f, 0.0f, 0,
         {{0, 0}, {196, 0}, {196, 196}, {196, 196}, {196, 0}}, 0},
        {"0 dB range: (0, 0) repeats", 0.6f, 1.0f, 0, {{0, 0}, {0, 0}, {k, k}, {k, k}, {196, 196}, {196, 0}}, 0},
    };
    for (const Case& c : cases)
    {
        const Shape shape = CGraphClassInterface::ExpanderShape(c.threshold, c.range, c.detector, 196, 196);
        ASSERT_EQ(shape.count, int(c.polygon.size())) << c.what;
        for (int i = 0; i < shape.count; ++i)
        {
            EXPECT_NEAR(shape.points[i][0], c.polygon[i].first, 0.01) << c.what << " point " << i;
            EXPECT_NEAR(shape.points[i][1], c.polygon[i].second, 0.01) << c.what << " point " << i;
        }
        EXPECT_EQ(shape.traceClip, c.clip) << c.what;
    }
}

TEST_F(GraphCanvasTest, NothingIsReadOrDrawnWhileAnEffectPageCoversTheScreen)
{
    GraphOwner owner;
    CGlobalDataSingleton::Instance().m_bSuppressDetailGraphs = true;
    SetSwitch(enVirtualMicInputs, 2, 134, 1);
    graph.m_bRedraw = false;
    EXPECT_TRUE(graph.OnDrawSCBellGraph(&owner, &dc, true));
    EXPECT_TRUE(graph.OnDrawEQGraph(&owner, &dc));
    EXPECT_FALSE(graph.m_bRedraw);
    CGlobalDataSingleton::Instance().m_bSuppressDetailGraphs = false;
}

}  // namespace
