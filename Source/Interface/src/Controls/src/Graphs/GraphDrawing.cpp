// The graph drawing of CGraphClassInterface: the four-band EQ and pass-filter graphs, the
// compressor and expander transfer curves and the side-chain filter's response, drawn with the
// drawing context's vector paths into a memory canvas and copied to the screen, or handed to the
// shader renderer while its graph switch is on.
//
// Canvases have their origin at the bottom-left corner, y growing upwards (the copy to the screen
// puts the first row at the bottom of the rectangle). Frequency graphs show 20 x 2400^(x/w) Hz in
// column x and +-20 dB over the height; the transfer graphs span -50 to +25 dB on both axes.

#include "GraphClassInterface.h"

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "RenderGlobals.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kLn2400 = std::log(2400.0);

bool GraphsSuppressed() { return CGlobalDataSingleton::Instance().m_bSuppressDetailGraphs; }
bool ShaderGraphs() { return g_DebugFlags.bPSGraph != 0; }

int ReadInt(int pathType, int path, int parameter, int preset)
{
    int value = preset;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

int ReadSwitch(int pathType, int path, int parameter, int preset)
{
    int value = preset;
    m_cbaConsoleData->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

float ReadRotary(int pathType, int path, int parameter, float preset)
{
    float value = preset;
    m_cbaConsoleData->GetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

unsigned char ReadMeter(int pathType, int path, int parameter, unsigned char preset)
{
    unsigned char value = preset;
    m_cbaConsoleData->GetPPC(enPPCMeterMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

// The compressor's parameter and meter numbers by the path type of the area.
struct SDynamicsNumbers
{
    int pathType, threshold, ratio, knee, detector, gainReduction, filterIn, filterWidth, filterFrequency;
};
const SDynamicsNumbers kDynamicsNumbers[] = {
    {1, 27, 28, 7, 5, 1, 134, 8, 31},   // input channels
    {3, 11, 12, 5, 4, 1, 114, 6, 15},   // sub-mixes
    {4, 29, 30, 5, 5, 2, 38, 6, 33},    // masters
    {5, 22, 23, 5, 4, 1, 30, 6, 26},    // main outputs
};

const SDynamicsNumbers* DynamicsNumbersOf(int pathType)
{
    for (const SDynamicsNumbers& n : kDynamicsNumbers)
        if (n.pathType == pathType)
            return &n;
    return nullptr;
}

// The fill colours of the four bands (bright when selected, dim otherwise) and of the filter curve.
struct SBandColours
{
    agg::rgba8 brightC1, brightC2, dimC1, dimC2, c3, c4;
};
const SBandColours kFourBandColours[4] = {
    {{100, 0, 0, 175}, {120, 35, 0, 200}, {50, 0, 0, 105}, {120, 35, 0, 155}, {255, 50, 20, 255}, {255, 0, 255, 0}},
    {{100, 100, 0, 175}, {120, 120, 0, 200}, {50, 50, 0, 105}, {120, 120, 0, 155}, {255, 255, 0, 255}, {255, 255, 255, 0}},
    {{0, 100, 0, 175}, {35, 120, 0, 200}, {0, 50, 0, 60}, {35, 120, 0, 155}, {0, 255, 0, 255}, {255, 0, 255, 0}},
    {{0, 0, 100, 175}, {0, 35, 120, 200}, {0, 0, 50, 105}, {0, 35, 120, 155}, {0, 0, 255, 255}, {255, 0, 255, 0}},
};
// The six-band output EQ's bands 0-5.
const SBandColours kSixBandColours[6] = {
    {{100, 0, 0, 175}, {120, 35, 0, 200}, {50, 0, 0, 105}, {120, 35, 0, 155}, {255, 50, 20, 255}, {255, 0, 255, 0}},
    {{70, 30, 0, 175}, {120, 70, 0, 155}, {50, 20, 0, 105}, {120, 70, 0, 155}, {255, 127, 0, 255}, {255, 127, 0, 0}},
    {{100, 100, 0, 175}, {120, 120, 0, 200}, {50, 50, 0, 105}, {120, 120, 0, 155}, {255, 255, 0, 255}, {255, 255, 255, 0}},
    {{0, 100, 0, 175}, {35, 120, 0, 200}, {0, 50, 0, 60}, {35, 120, 0, 155}, {0, 255, 0, 255}, {255, 0, 255, 0}},
    {{0, 0, 100, 175}, {0, 35, 120, 200}, {0, 0, 50, 105}, {0, 35, 120, 155}, {0, 0, 255, 255}, {255, 0, 255, 0}},
    {{60, 0, 60, 155}, {100, 0, 120, 155}, {50, 0, 50, 105}, {100, 0, 120, 155}, {191, 0, 255, 255}, {255, 0, 255, 0}},
};

// The output EQ's parameter numbers by path type: EQ in (switch, -1 not read), gain, frequency and
// width bases, the shape integers of bands 0, 1 and 5.
struct SOutputEQNumbers
{
    int eqIn, gain, frequency, width, shape[3];
};
const SOutputEQNumbers& OutputEQNumbersOf(int pathType)
{
    static const SOutputEQNumbers subMix{55, 18, 24, 30, {7, 8, 9}};
    static const SOutputEQNumbers masters{27, 10, 16, 22, {0, 1, 2}};
    static const SOutputEQNumbers matrix{19, 3, 9, 15, {0, 1, 2}};
    static const SOutputEQNumbers other{-1, 3, 9, 15, {0, 1, 2}};
    switch (pathType)
    {
    case enVirtualSubMixes: return subMix;
    case enVirtualMasters: return masters;
    case enVirtualMainOuts: return matrix;
    default: return other;
    }
}

const SBandColours kFilterColours = {{0, 0, 155, 75}, {0, 35, 94, 150}, {0, 0, 155, 75},
                                     {0, 35, 94, 150}, {0, 0, 255, 255}, {255, 0, 255, 0}};

double Clamp(double v, double low, double high) { return std::min(std::max(v, low), high); }

// The position of a level L dB above -50 dB on a transfer graph w x h: L / (75 / w) x (h / w).
float TransferPosition(double level, int w, int h)
{
    return static_cast<float>(level / (75.0 / w) * (double(h) / w));
}

// Starts the memory render of a transfer graph (compressor, expander): the background, dark blue
// or, when the graph is selected, brighter and opaque; then the grid, -40 to +20 dB in 10 dB steps
// on both axes.
void BeginTransferGraph(CDC* dc, unsigned char* canvas, int w, int h, bool selected, double idleAlpha)
{
    dc->BeginAGGMemoryRender(canvas, w, h, dc->GetSurfacePixelSize());
    if (selected)
        dc->AGGClearBuffer(0.1, 0.1, 0.3, 1.0);
    else
        dc->AGGClearBuffer(0.05, 0.05, 0.15, idleAlpha);
    dc->AGGBeginPath();
    dc->AGGChangeRenderColour(0.1, 0.1, 0.4, 1.0);
    for (int i = 1; i <= 7; ++i)
    {
        const float p = TransferPosition(i * 10.0, w, h);
        dc->AGGMoveTo(0, p);
        dc->AGGLineTo(w, p);
        dc->AGGMoveTo(p, 0);
        dc->AGGLineTo(p, h);
    }
    dc->AGGRenderPath(false, 1.0, false, false, false, false);
    dc->AGGEndPath();
}

// Recomputes the responses of a model whose settings changed; true when it did, and the graph
// then redraws.
template <class Model>
bool RecalculateIfChanged(Model& model)
{
    if (!model.m_bResponsesChanged && !model.m_bRecalculate)
        return false;
    model.GeneralRecalculate();
    model.GetFreqResponses();
    return true;
}

// The selected EQ band follows the GUI state of this bay (enPEQContext), at the bay the GUI
// addresses (0 or 1); a new band redraws the graph.
void FollowSelectedBand(int& selectedBand, bool& redraw)
{
    const int selected = ReadInt(enVX4InputBayDetailArea, GUIAddressingBay(), 7, selectedBand);
    if (selected != selectedBand)
        redraw = true;
    selectedBand = selected;
}

// Fills one EQ band's response as a gradient under its curve on a w x h canvas: from the middle
// row up the response at 20 Hz, across the columns (with a point at the band's centre frequency),
// and back down to the middle row at the right edge. Serves the four-band and the six-band EQ.
template <class EQ>
void RenderBandFill(CDC* dc, int w, int h, EQ& eq, int b, bool selected, const SBandColours& c, bool cut)
{
    const double r = std::pow(2.0, std::log2(2400.0) / w);
    auto row = [h](double dB) { return Clamp(CGraphClassInterface::GraphRowOfLevel(dB, h), 0.0, h); };
    gradient_special_kivra gradient;
    dc->AGGBeginPath();
    dc->AGGMoveTo(0, h / 2.0);
    const double y0 = row(eq.GetCachedFilterResponse(b, static_cast<float>(std::log2(2400.0) / w)));
    dc->AGGLineTo(0, y0);
    gradient.m_anCurveHeights[0] = static_cast<int>(y0);
    const double fc = eq.GetFilterFrequency(b);
    const double xc = std::log(fc / 20.0) / (kLn2400 / w);
    const double yc = row(eq.GetCachedFilterResponse(b, static_cast<float>(fc)));
    bool centreAdded = false;
    for (int i = 1; w >= 2 && i < w; ++i)
    {
        const double y = row(eq.GetCachedFilterResponse(b, static_cast<float>(20.0 * std::pow(r, i))));
        if (!centreAdded && i > xc)
        {
            dc->AGGLineTo(xc, yc);
            centreAdded = true;
        }
        if (i <= 254)
            gradient.m_anCurveHeights[i] = static_cast<int>(y);
        dc->AGGLineTo(i, y);
    }
    const int xe = w < 2 ? 1 : w;
    dc->AGGLineTo(xe, row(eq.GetCachedFilterResponse(b, static_cast<float>(20.0 * std::pow(r, w)))));
    dc->AGGLineTo(xe, h / 2.0);
    agg::pod_auto_array<agg::rgba8, 256> ramp;
    CGraphClassInterface::fill_color_array_kivra(ramp, selected ? c.brightC1 : c.dimC1,
                                                 selected ? c.brightC2 : c.dimC2, c.c3, c.c4);
    gradient.m_nHeight = h;
    gradient.m_nWidth = w;
    gradient.m_bCut = cut;
    dc->AGGRenderGradient(gradient, ramp);
}

// The faint "OFF" over an EQ graph whose EQ is switched out.
void DrawOffLabel(CDC* dc, const CRect& screen)
{
    dc->EnableAlphaDrawing();
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        dc->SetFont(pool->GetLargePointFont());
    dc->SetTextColour(255, 255, 255, 92);
    dc->DrawTextInRectCentre(screen, "OFF", false);
    dc->DisableAlphaDrawing();
}

void BlitCanvas(CDC* dc, unsigned char* canvas, const CRect& screen)
{
    dc->BlitMemoryToSurface(canvas, dc->GetSurfacePixelSize(), screen);
}
}  // namespace

int gradient_special_kivra::calculate(int x, int y, int) const
{
    if (x > 4079)
        return 0;
    const int col = std::max(x, 0) / 16;
    int v = m_bCut ? 16 * m_anCurveHeights[col] - y : y - 16 * m_anCurveHeights[col];
    v += 8 * m_nHeight;
    return std::min(v, 16 * m_nHeight);
}

double CGraphClassInterface::GraphFrequencyAtColumn(double x, int w)
{
    return 20.0 * std::pow(2.0, x * (std::log2(2400.0) / w));
}

double CGraphClassInterface::GraphRowOfLevel(double dB, int h) { return h / 2.0 + dB * h / 40.0; }

float CGraphClassInterface::CompressorKneeWidth(int knee)
{
    static const float widths[3] = {4.0f, 12.0f, 40.0f};
    return widths[std::min(std::max(knee, 0), 2)];
}

bool CGraphClassInterface::GraphRects(const SGraphOwner& owner, CRect& screen, bool ownCanvas) const
{
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    if (w <= 0 || h <= 0)
        return false;
    const size_t bytes = ownCanvas && m_pRenderBuffer ? m_nRenderBufferBytes : size_t(kRenderDataBytes);
    if (size_t(w) * size_t(h) * 4u > bytes)
        return false;
    screen = CRect(owner.window.left + m_rcGraph.left, owner.window.top + m_rcGraph.top,
                   owner.window.left + m_rcGraph.left + w, owner.window.top + m_rcGraph.top + h);
    return true;
}

// ---- EQ graphs ----------------------------------------------------------------------------------

bool CGraphClassInterface::UpdateEQParameters(int pathType, int channel, bool& eqIn)
{
    eqIn = false;
    m_bRedraw = false;
    const bool auxReturn = pathType == enVirtualAuxReturns;
    const int pt = pathType;
    eqIn = ReadSwitch(pt, channel, auxReturn ? 10 : 126, 0) != 0;  // enPEQIn

    int lowIn = 0, lowSlope = 0, highIn = 0, highSlope = 0;
    float lowPosition = 1.0f, highPosition = 1.0f;
    if (!auxReturn)
    {
        lowIn = ReadSwitch(pt, channel, 116, 0);                // enInputLowPassFltIn
        lowSlope = ReadSwitch(pt, channel, 115, 0);             // enInputLowPassFltSlope
        lowPosition = ReadRotary(pt, channel, 13, 1.0f);        // enInputLowPassFltFrequency
        highIn = ReadSwitch(pt, channel, 114, 0);               // enInputHighPassFltIn
        highSlope = ReadSwitch(pt, channel, 113, 0);            // enInputHighPassFltSlope
        highPosition = ReadRotary(pt, channel, 12, 1.0f);       // enInputHighPassFltFrequency
    }
    m_PassFilters.SetIn(lowIn != 0, 1);
    m_PassFilters.SetSlope(lowSlope != 0, 1);
    m_PassFilters.SetFreqPos(lowPosition, 1);
    m_PassFilters.SetIn(highIn != 0, 0);
    m_PassFilters.SetSlope(highSlope != 0, 0);
    m_PassFilters.SetFreqPos(highPosition, 0);

    const int gainBase = auxReturn ? 155 : 14, frequencyBase = auxReturn ? 159 : 18, widthBase = auxReturn ? 163 : 22;
    for (int b = 0; b < 4; ++b)
    {
        m_EQ.SetGainPos(ReadRotary(pt, channel, gainBase + b, 0.0f), b);
        m_EQ.SetFreqPos(ReadRotary(pt, channel, frequencyBase + b, 0.0f), b);
        m_EQ.SetBWPos(ReadRotary(pt, channel, widthBase + b, 0.0f), b);
    }
    const int trebleShape = ReadInt(pt, channel, auxReturn ? 1 : 3, 0);  // enPEQTrebleShape
    const int bassShape = ReadInt(pt, channel, auxReturn ? 0 : 2, 0);    // enPEQBassShape
    m_EQ.SetEQMode(0, bassShape);
    m_EQ.SetEQMode(3, trebleShape);

    if (RecalculateIfChanged(m_EQ))
        m_bRedraw = true;
    if (RecalculateIfChanged(m_PassFilters))
        m_bRedraw = true;
    FollowSelectedBand(m_nSelectedBand, m_bRedraw);
    return lowIn != 0 || highIn != 0;
}

bool CGraphClassInterface::DrawEQGraph(const SGraphOwner& owner, CDC* dc, bool filtersOnly)
{
    if (GraphsSuppressed() || dc == nullptr)
        return true;
    bool eqIn = false;
    const bool filterIn = UpdateEQParameters(owner.pathType, owner.channel, eqIn);
    CRect screen;
    if (!GraphRects(owner, screen, true))
        return true;
    if (ShaderGraphs())
    {
        if (filtersOnly || filterIn)
            dc->PSDrawFilterEQGraph(screen, m_PassFilters, m_auBufferIDs[0], m_auBufferIDs[1], m_auBufferIDs[2],
                                    m_auBufferIDs[3], m_bRedraw);
        if (filtersOnly)
            return true;
        dc->PSDrawEQGraph(screen, m_PassFilters, m_EQ, m_auBufferIDs[0], m_auBufferIDs[1], m_auBufferIDs[2],
                          m_auBufferIDs[3], m_bRedraw, m_nSelectedBand);
    }
    else
    {
        unsigned char* canvas = Canvas();
        // A graph without a canvas of its own finds another graph's picture in the shared one, so it
        // renders on every paint.
        if (m_bRedraw || m_pRenderBuffer == nullptr)
        {
            const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
            dc->BeginAGGMemoryRender(canvas, w, h, dc->GetSurfacePixelSize());
            dc->AGGClearBuffer(0, 0, 0, 0);
            RenderEQGraphScaleinMemory(screen, dc->GetSurfacePixelSize());
            if (filtersOnly)
            {
                // The translucent fill is laid down twice.
                RenderFilterCurve(dc, owner, false, false);
                RenderFilterCurve(dc, owner, false, false);
            }
            else
            {
                if (filterIn)
                    RenderFilterCurve(dc, owner, false, false);
                RenderFourBandEQ(dc, false);
                RenderFourBandEQ(dc, true);
            }
            dc->EndAGGMemoryRender();
        }
        BlitCanvas(dc, canvas, screen);
    }
    if (!filtersOnly && !eqIn)
        DrawOffLabel(dc, screen);
    return true;
}

void CGraphClassInterface::ReadOutputEQParameters(int pathType, int channel, bool& eqIn)
{
    const SOutputEQNumbers& n = OutputEQNumbersOf(pathType);
    if (n.eqIn == -1)
        eqIn = false;
    else if (ReadSwitch(pathType, channel, n.eqIn, 0) != 0)
        eqIn = true;
    m_bRedraw = false;
    for (int b = 0; b < 6; ++b)
    {
        const int shapeSlot = b == 0 ? 0 : b == 1 ? 1 : b == 5 ? 2 : -1;
        m_OutputEQ.SetEQMode(b, shapeSlot == -1 ? 0 : ReadInt(pathType, channel, n.shape[shapeSlot], 0));
        m_OutputEQ.SetGainPos(ReadRotary(pathType, channel, n.gain + b, 0.0f), b);
        m_OutputEQ.SetFreqPos(ReadRotary(pathType, channel, n.frequency + b, 0.0f), b);
        m_OutputEQ.SetBWPos(ReadRotary(pathType, channel, n.width + b, 0.0f), b);
    }
    if (RecalculateIfChanged(m_OutputEQ))
        m_bRedraw = true;
    FollowSelectedBand(m_nSelectedBand, m_bRedraw);
}

bool CGraphClassInterface::DrawOutputEQGraph(const SGraphOwner& owner, CDC* dc)
{
    if (GraphsSuppressed() || dc == nullptr)
        return true;
    bool eqIn = false;
    ReadOutputEQParameters(owner.pathType, owner.channel, eqIn);
    CRect screen;
    if (!GraphRects(owner, screen, true))
        return true;
    if (ShaderGraphs())
        dc->PSDrawOutputEQGraph(screen, m_OutputEQ, m_auBufferIDs[0], m_auBufferIDs[1], m_auBufferIDs[2],
                                m_auBufferIDs[3], m_bRedraw, m_nSelectedBand);
    else
    {
        unsigned char* canvas = Canvas();
        if (m_bRedraw)
        {
            const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
            dc->BeginAGGMemoryRender(canvas, w, h, dc->GetSurfacePixelSize());
            dc->AGGClearBuffer(0, 0, 0, 0);
            RenderEQGraphScaleinMemory(CRect(0, 0, w, h), dc->GetSurfacePixelSize());
            RenderOutputSixBandEQ(dc, false);
            RenderOutputSixBandEQ(dc, true);
            dc->EndAGGMemoryRender();
        }
        BlitCanvas(dc, canvas, screen);
    }
    if (!eqIn)
        DrawOffLabel(dc, screen);
    return true;
}

bool CGraphClassInterface::RenderOutputSixBandEQ(CDC* dc, bool selectedOnly)
{
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    if (dc == nullptr || w <= 0 || h <= 0)
        return true;
    for (int b = 0; b < 6; ++b)
    {
        const bool selected = b + 1 == m_nSelectedBand;
        if (selected == selectedOnly)
            RenderBandFill(dc, w, h, m_OutputEQ, b, selected, kSixBandColours[b],
                           m_OutputEQ.m_aBands[b].m_fGain <= 0.0f);
    }
    return true;
}

bool CGraphClassInterface::RenderFourBandEQ(CDC* dc, bool selectedOnly)
{
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    if (dc == nullptr || w <= 0 || h <= 0)
        return true;
    for (int b = 0; b < 4; ++b)
    {
        const bool selected = b == m_nSelectedBand;
        if (selected == selectedOnly)
            RenderBandFill(dc, w, h, m_EQ, b, selected, kFourBandColours[b], m_EQ.GetGain(b) <= 0.0f);
    }
    return true;
}

bool CGraphClassInterface::RenderFilterCurve(CDC* dc, const SGraphOwner& owner, bool open, bool dots)
{
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    if (dc == nullptr || w <= 0 || h <= 0)
        return true;
    auto level = [this](double f) {
        return double(m_PassFilters.GetCachedFilterResponse(0, static_cast<float>(f))) +
               double(m_PassFilters.GetCachedFilterResponse(1, static_cast<float>(f)));
    };
    auto row = [h](double dB) { return Clamp(GraphRowOfLevel(dB, h), 0.0, h); };
    if (dots)
    {
        CGlobalResourcePool* pool = GetGlobalResourcePool();
        DFBImage* dot = pool ? pool->GetImageFromID(1) : nullptr;
        for (int x = 0; dot && x < w; ++x)
        {
            const double y = row(level(GraphFrequencyAtColumn(x, w)));
            dc->AlphaBlend(dot, owner.window.left + m_rcGraph.left + x,
                           owner.window.top + m_rcGraph.top + h - static_cast<int>(y));
        }
        return true;
    }
    gradient_special_kivra gradient;
    dc->AGGBeginPath();
    if (!open)
        dc->AGGMoveTo(0, 0);
    const double y20 = GraphRowOfLevel(level(20.0), h);
    if (y20 >= 0 && y20 <= h)
        dc->AGGLineTo(0, y20);
    for (int x = 0; x < w; ++x)
    {
        const double y = row(level(GraphFrequencyAtColumn(x, w)));
        if (x <= 254)
            gradient.m_anCurveHeights[x] = static_cast<int>(y);
        dc->AGGLineTo(x, y);
    }
    dc->AGGLineTo(w, row(level(48000.0)));
    if (!open)
    {
        dc->AGGLineTo(w, h / 2.0);
        dc->AGGLineTo(w, 0);
    }
    dc->AGGChangeRenderColour(0, 0.6, 184.0 / 255.0, 0.8);
    agg::pod_auto_array<agg::rgba8, 256> ramp;
    fill_color_array_kivra(ramp, kFilterColours.brightC1, kFilterColours.brightC2, kFilterColours.c3, kFilterColours.c4);
    gradient.m_nHeight = h;
    gradient.m_nWidth = w;
    gradient.m_bCut = false;
    dc->AGGRenderGradient(gradient, ramp);
    return true;
}

// ---- Dynamics graphs ----------------------------------------------------------------------------

void CGraphClassInterface::ReadDynamicsParameters(const SGraphOwner& owner, float& ratio, float& threshold, int& knee)
{
    const SDynamicsNumbers* n = DynamicsNumbersOf(owner.pathType);
    if (n == nullptr)
        return;
    threshold = ReadRotary(n->pathType, owner.channel, n->threshold, threshold);
    ratio = ReadRotary(n->pathType, owner.channel, n->ratio, ratio);
    knee = ReadInt(n->pathType, owner.channel, n->knee, knee);
}

void CGraphClassInterface::ReadCompressorLevels(const SGraphOwner& owner, unsigned char& detector,
                                                unsigned char& gainReduction)
{
    const SDynamicsNumbers* n = DynamicsNumbersOf(owner.pathType);
    if (n == nullptr)
        return;
    detector = ReadMeter(n->pathType, owner.channel, n->detector, detector);
    gainReduction = ReadMeter(n->pathType, owner.channel, n->gainReduction, gainReduction);
}

void CGraphClassInterface::ReadGateLevels(const SGraphOwner& owner, unsigned char& detector,
                                          unsigned char& gainReduction, unsigned char& gateState)
{
    if (owner.pathType != enVirtualMicInputs)
        return;
    gateState = ReadMeter(enVirtualMicInputs, owner.channel, 4, gateState);        // enGateState
    detector = ReadMeter(enVirtualMicInputs, owner.channel, 6, detector);          // enGateDetMeter
    gainReduction = ReadMeter(enVirtualMicInputs, owner.channel, 2, gainReduction);  // enExpGRMeter
}

bool CGraphClassInterface::DrawCompressorGraph(const SGraphOwner& owner, CDC* dc)
{
    if (GraphsSuppressed() || dc == nullptr)
        return true;
    CRect screen;
    if (!GraphRects(owner, screen, false))
        return true;
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    float ratioPosition = 0.0f, thresholdPosition = 0.0f;
    int knee = 0;
    ReadDynamicsParameters(owner, ratioPosition, thresholdPosition, knee);
    m_Compressor.SetThreshold(CControlLaws::KnobPosToCompThreshold(thresholdPosition, false));
    m_Compressor.SetRatio(CControlLaws::KnobPosToRatio(ratioPosition, false));
    unsigned char detector = 0, gainReduction = 0;
    ReadCompressorLevels(owner, detector, gainReduction);
    if (ShaderGraphs())
    {
        dc->PSDrawCompressorGraph(screen, m_Compressor, gainReduction > detector ? 0 : detector, gainReduction,
                                  thresholdPosition, knee, ratioPosition, m_nGraphSelected != 0, m_auBufferIDs[0],
                                  m_auBufferIDs[1], m_auBufferIDs[2], m_auBufferIDs[3]);
        return true;
    }
    BeginTransferGraph(dc, m_pRenderdata, w, h, m_nGraphSelected != 0, 1.0);

    // The knee: the quadratic (1 - 1/R)(x - t + K)^2 / 4K under the hard-knee curve over t - K .. t + K.
    const double K = CompressorKneeWidth(knee);
    const double R = m_Compressor.GetRatio();
    const double t = m_Compressor.GetThreshold() + 50.0;
    const double s = double(h) / 75.0;
    const double xT = w * double(thresholdPosition);
    const double c = (1.0 - 1.0 / R) / (4.0 * K);
    auto response = [this](double x) { return double(m_Compressor.GetResponse(static_cast<float>(x), -50.0f)); };
    const double p0y = response(0) * s;
    const double p1x = xT - K * s, p1y = response(t - K) * s;
    const double p2x = xT - K / 2 * s, p2y = (response(t - K / 2) - c * (K / 2) * (K / 2)) * s;
    const double p3x = xT, p3y = (response(t) - c * K * K) * s;
    const double p4x = xT + K / 2 * s, p4y = (response(t + K / 2) - c * (K / 2) * (K / 2)) * s;
    const double p5x = xT + K * s, p5y = response(t + K) * s;
    const double p6y = response(75) * s;

    dc->AGGBeginPath();
    dc->AGGMoveTo(0, 0);
    dc->AGGLineTo(p1x, p1y);
    dc->AGGLineTo(p2x, p2y);
    dc->AGGLineTo(p3x, p3y);
    dc->AGGLineTo(p4x, p4y);
    dc->AGGLineTo(p5x, p5y);
    dc->AGGLineTo(w, p6y);
    dc->AGGLineTo(w, 0);
    dc->AGGClosePolygon();
    dc->AGGChangeRenderColour(191.0 / 255.0, 209.0 / 255.0, 229.0 / 255.0, 0.3);
    dc->AGGRenderPath(true, 0.0, true, false, false, false);
    dc->AGGEndPath();

    // The curve lit up to the detector level, coloured by the gain reduction.
    const double levelDb = detector / 255.0 * 75.0;
    const double reductionDb = gainReduction / 255.0 * 63.75;
    dc->AGGBeginPath();
    dc->AGGMoveTo(0, p0y);
    dc->AGGLineTo(p1x, p1y);
    dc->AGGLineTo(p3x, p3y);
    dc->AGGLineTo(p5x, p5y);
    dc->AGGLineTo(w, p6y);
    double red = 1.0, green = 0.0;
    if (reductionDb < 15.0)
    {
        red = reductionDb / 15.0;
        green = 1.0;
    }
    else if (reductionDb <= 20.0)
        green = 1.0 - reductionDb / 20.0;
    if (levelDb > 0.0)
    {
        const int n = static_cast<int>(levelDb * s);
        dc->AGGRasteriserManualClipBox(0, 0, n, n);
        dc->AGGChangeRenderColour(red, green, 0.0, 0.8);
        dc->AGGRenderPath(false, 3.0, true, false, false, false);
        dc->AGGRasteriserResetClipBox(true);
    }
    dc->AGGEndPath();
    dc->EndAGGMemoryRender();
    BlitCanvas(dc, m_pRenderdata, screen);
    return true;
}

CGraphClassInterface::SExpanderShape CGraphClassInterface::ExpanderShape(float thresholdPosition, float rangePosition,
                                                                        unsigned char detector, int w, int h)
{
    // Below the threshold the curve runs G dB under the unity diagonal and rests on the bottom edge
    // where that line falls under -50 dB; at the threshold it rises to the diagonal.
    SExpanderShape shape;
    const float T = CControlLaws::KnobPosToGateThreshold(thresholdPosition, false);
    const float G = CControlLaws::KnobPosToRange(rangePosition, false);
    const float xt = static_cast<float>(w) * thresholdPosition;
    const float xr = static_cast<float>(w) * (G / -75.0f);
    const float yt = TransferPosition(T + 50.0, w, h);
    const float yb = TransferPosition(std::max(0.0, double(T) + 50.0 + G), w, h);
    auto add = [&](float x, float y) {
        shape.points[shape.count][0] = x;
        shape.points[shape.count][1] = y;
        ++shape.count;
    };
    add(0, 0);
    if (xt > xr)
        add(xr, 0);
    add(xt, yb);
    add(xt, yt);
    add(static_cast<float>(w), static_cast<float>(h));
    add(static_cast<float>(w), 0);
    const double levelDb = detector / 255.0 * 75.0;
    if (levelDb > 0.0)
        shape.traceClip = static_cast<int>(TransferPosition(levelDb, w, h));
    return shape;
}

bool CGraphClassInterface::DrawExpanderGraph(const SGraphOwner& owner, CDC* dc)
{
    if (GraphsSuppressed() || dc == nullptr)
        return true;
    CRect screen;
    if (!GraphRects(owner, screen, false))
        return true;
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    const float thresholdPosition = ReadRotary(enVirtualMicInputs, owner.channel, 33, 0.0f);  // enExpanderGateThreshold
    const float rangePosition = ReadRotary(enVirtualMicInputs, owner.channel, 37, 0.0f);      // enExpanderGateRange
    unsigned char detector = 0, gainReduction = 0, gateState = 0;
    ReadGateLevels(owner, detector, gainReduction, gateState);
    if (ShaderGraphs())
    {
        dc->PSDrawExpanderGraph(screen, detector, gainReduction, gateState, thresholdPosition, rangePosition,
                                m_nGraphSelected != 0);
        return true;
    }
    BeginTransferGraph(dc, m_pRenderdata, w, h, m_nGraphSelected != 0, 0.0);

    const SExpanderShape shape = ExpanderShape(thresholdPosition, rangePosition, detector, w, h);
    dc->AGGBeginPath();
    dc->AGGMoveTo(shape.points[0][0], shape.points[0][1]);
    for (int i = 1; i < shape.count; ++i)
        dc->AGGLineTo(shape.points[i][0], shape.points[i][1]);
    dc->AGGClosePolygon();
    dc->AGGChangeRenderColour(191.0 / 255.0, 209.0 / 255.0, 229.0 / 255.0, 0.3);
    dc->AGGRenderPath(true, 0.0, true, false, false, false);
    dc->AGGEndPath();

    // The level trace: the polygon's curve up to (w, h) while the gate state is 0, else the unity
    // diagonal.
    dc->AGGBeginPath();
    dc->AGGMoveTo(0, 0);
    if (gateState == 0)
        for (int i = 1; i < shape.count - 1; ++i)
            dc->AGGLineTo(shape.points[i][0], shape.points[i][1]);
    else
        dc->AGGLineTo(w, h);
    if (shape.traceClip > 0)
    {
        dc->AGGRasteriserManualClipBox(0, 0, shape.traceClip, shape.traceClip);
        dc->AGGChangeRenderColour(0.0, 1.0, 0.0, 0.8);
        dc->AGGRenderPath(false, 3.0, false, false, false, false);
        dc->AGGRasteriserResetClipBox(true);
    }
    dc->AGGEndPath();
    dc->EndAGGMemoryRender();
    BlitCanvas(dc, m_pRenderdata, screen);
    return true;
}

// ---- Side-chain graph ---------------------------------------------------------------------------

void CGraphClassInterface::UpdateSCBell(const SGraphOwner& owner, bool compressor)
{
    const SDynamicsNumbers* n = DynamicsNumbersOf(owner.pathType);
    if (n == nullptr)
        return;
    m_bRedraw = false;
    int in = 0, width = 0;
    float frequency = 1.0f;
    if (compressor)
    {
        in = ReadSwitch(n->pathType, owner.channel, n->filterIn, in);
        width = ReadInt(n->pathType, owner.channel, n->filterWidth, width);
        frequency = ReadRotary(n->pathType, owner.channel, n->filterFrequency, frequency);
    }
    else
    {
        in = ReadSwitch(enVirtualMicInputs, owner.channel, 138, in);            // enExpGateFiltersIn
        width = ReadInt(enVirtualMicInputs, owner.channel, 9, width);           // enExpanderGateFilterBandwidthCycle
        frequency = ReadRotary(enVirtualMicInputs, owner.channel, 38, frequency);  // enExpanderGateFilterFrequency
    }
    m_SidechainFilters.SetIn(in != 0);
    m_SidechainFilters.SetWidthPos(width);
    m_SidechainFilters.SetFreqPos(frequency);
    if (RecalculateIfChanged(m_SidechainFilters))
        m_bRedraw = true;
}

bool CGraphClassInterface::DrawSCBellGraph(const SGraphOwner& owner, CDC* dc, bool compressor)
{
    if (GraphsSuppressed() || dc == nullptr)
        return true;
    UpdateSCBell(owner, compressor);
    CRect screen;
    if (!GraphRects(owner, screen, true))
        return true;
    if (ShaderGraphs())
    {
        dc->PSDrawSCBellGraph(screen, m_SidechainFilters, m_auBufferIDs[0], m_auBufferIDs[1], m_auBufferIDs[2],
                              m_auBufferIDs[3], m_bRedraw);
        return true;
    }
    unsigned char* canvas = Canvas();
    if (m_bRedraw || m_pRenderBuffer == nullptr)
    {
        dc->BeginAGGMemoryRender(canvas, m_rcGraph.Width(), m_rcGraph.Height(), dc->GetSurfacePixelSize());
        dc->AGGClearBuffer(0, 0, 0, 0);
        RenderEQGraphScaleinMemory(screen, dc->GetSurfacePixelSize());
        RenderSCBellCurve(dc);
        dc->EndAGGMemoryRender();
    }
    BlitCanvas(dc, canvas, screen);
    return true;
}

bool CGraphClassInterface::RenderSCBellCurve(CDC* dc)
{
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    if (dc == nullptr || w <= 0 || h <= 0)
        return true;
    const double m = h / 2.0;
    const double k = (h / 2.0) / 20.0;
    auto y = [&](double f) { return m + double(m_SidechainFilters.GetCachedFilterResponse(0, static_cast<float>(f))) * k; };
    auto clamped = [&](double f) { return Clamp(y(f), 0.0, h); };
    const double b = std::pow(2.0, kLn2400 / (std::log(2.0) * w));
    const double fc = m_SidechainFilters.GetFilterFrequency(0);
    const double xc = std::log(fc / 20.0) / (kLn2400 / w);
    const double yc = y(fc);
    dc->AGGBeginPath();
    dc->AGGMoveTo(0, m);
    dc->AGGLineTo(0, clamped(std::log2(2400.0) / w));
    bool centreAdded = false;
    if (w >= 2)
    {
        for (int x = 1; x < w; x += 5)
        {
            if (!centreAdded && x > xc)
            {
                dc->AGGLineTo(xc, yc);
                centreAdded = true;
            }
            dc->AGGLineTo(x, clamped(20.0 * std::pow(b, x)));
        }
    }
    const int xEnd = w >= 2 ? ((w - 2) / 5) * 5 + 6 : 1;
    dc->AGGLineTo(xEnd, y(48000.0));
    dc->AGGLineTo(xEnd, m);
    if (m_nSelectedBand != 0)
        dc->AGGChangeRenderColour(0.3, 0.3, 0.7, 0.7);
    else
        dc->AGGChangeRenderColour(49.0 / 255.0, 99.0 / 255.0, 184.0 / 255.0, 0.7);
    dc->AGGRenderPath(true, 0.0, true, false, false, false);
    dc->AGGChangeRenderColour(0.3, 0.3, 0.7, 0.7);
    dc->AGGRenderPath(false, 1.0, true, false, false, false);
    return true;
}
