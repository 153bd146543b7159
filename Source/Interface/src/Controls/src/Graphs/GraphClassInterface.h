#pragma once
// The drawing companion of graph-style controls and detail areas: it owns the response models that
// graphs are computed from (the compressor and the four EQ models), four GL buffer names for the
// shader renderers and an optional render buffer (the canvas of off-screen graphs).
//
// Detail areas and strip sections take it as their second base and add their graph drawing as
// member templates of this class (compressor, expander and gate, side-chain bell, EQ, pass-filter,
// output EQ graphs). The members go by one name each here; in their descriptions they are also
// called:
//   m_nGraphSelected  - draw mode, highlight word, graph-selected flag
//   m_bRedraw         - redraw flag, re-render flag, side-chain-changed flag, curve-dirty flag
//   m_nSelectedBand   - further int, selected band, bell style
//   m_pRenderBuffer   - render buffer, own render buffer, graph buffer, cached render data
//   m_auBufferIDs     - buffer objects, buffer ids, vertex buffers
//   m_rcGraph         - graph rectangle

#include "DC.h"
#include "DynamicsElement.h"
#include "EQResponseModels.h"
#include "Rect.h"

#include <agg_array.h>
#include <agg_color_rgba.h>

#include <cstddef>
#include <cstdint>

// What a graph needs of the window it is drawn for: the window's rectangle (the graph rectangle is
// relative to its top-left corner), the channel and the path type of the parameters it shows.
struct SGraphOwner
{
    CRect window;
    int channel = -1;
    int pathType = -1;
};

// The gradient that fills a band or filter shape: per pixel column the canvas row of the drawn
// curve (columns 0-254), the graph's height and width, and whether the shape lies below the 0 dB
// line (a cut), which turns the fill downwards. Positions are in sixteenths of a pixel.
class gradient_special_kivra : public gradient_special_kivra_base
{
public:
    int m_anCurveHeights[256] = {};
    int m_nHeight = 0;
    int m_nWidth = 0;
    bool m_bCut = false;

    int calculate(int x, int y, int d) const override;
};

class CGraphClassInterface
{
public:
    // The canvas shared by every graph that has no render buffer of its own (1,000,000 bytes:
    // 250,000 pixels of four bytes).
    static constexpr int kRenderDataBytes = 1000000;
    static unsigned char m_pRenderdata[kRenderDataBytes];

    CGraphClassInterface();
    ~CGraphClassInterface();
    CGraphClassInterface(const CGraphClassInterface&) = delete;
    CGraphClassInterface& operator=(const CGraphClassInterface&) = delete;

    // Gives the interface a render buffer of `bytes` bytes (replacing and freeing any earlier one);
    // it frees it when destroyed.
    void AllocateRenderBuffer(size_t bytes);
    size_t RenderBufferBytes() const { return m_nRenderBufferBytes; }
    // The canvas graphs draw into: the own buffer, else the shared one.
    unsigned char* Canvas() { return m_pRenderBuffer ? m_pRenderBuffer : m_pRenderdata; }
    size_t CanvasBytes() const { return m_pRenderBuffer ? m_nRenderBufferBytes : size_t(kRenderDataBytes); }

    // Graph drawing, member templates over the owner window class T (which offers GetWindowRect,
    // GetChannelNumber and GetPathType). The owner sets m_rcGraph and m_nGraphSelected before each
    // call. Every drawing operation draws nothing while an effect page covers the screen, and uses
    // the shader renderer instead of the memory canvas while the renderer's graph switch is on.
    //
    // The four-band EQ graph with the pass-filter curve, "OFF" over it while the EQ is out.
    template <class T>
    bool OnDrawEQGraph(T* owner, CDC* dc)
    {
        return DrawEQGraph(GraphOwnerOf(owner), dc, false);
    }
    // The six-band output EQ graph of a sub-mix, master or matrix output, "OFF" over it while the
    // EQ is out (always on other path types).
    template <class T>
    bool OnDrawOutputEQGraph(T* owner, CDC* dc)
    {
        return DrawOutputEQGraph(GraphOwnerOf(owner), dc);
    }
    // Feeds the output EQ model from the owner's path type at the channel; eqIn becomes true when
    // the EQ is in (callers set it false first) and false on a path type without an output EQ.
    template <class T>
    void UpdateOutputEQParameters(T* owner, int channel, bool& eqIn)
    {
        ReadOutputEQParameters(static_cast<int>(owner->GetPathType()), channel, eqIn);
    }
    // The pass-filter curve alone.
    template <class T>
    bool OnDrawFiltersOnlyGraph(T* owner, CDC* dc)
    {
        return DrawEQGraph(GraphOwnerOf(owner), dc, true);
    }
    // The compressor's transfer curve, lit up to the detector level in the gain reduction's colour.
    template <class T>
    bool OnDrawCompressorGraph(T* owner, CDC* dc)
    {
        return DrawCompressorGraph(GraphOwnerOf(owner), dc);
    }
    // The expander/gate transfer curve of the owner's input channel with its detector level.
    template <class T>
    bool OnDrawExpanderGraph(T* owner, CDC* dc)
    {
        return DrawExpanderGraph(GraphOwnerOf(owner), dc);
    }
    // The side-chain filter's response: the compressor's (true) or the gate's key filter (false).
    template <class T>
    bool OnDrawSCBellGraph(T* owner, CDC* dc, bool compressor)
    {
        return DrawSCBellGraph(GraphOwnerOf(owner), dc, compressor);
    }
    template <class T>
    void UpdateSCBellParameters(T* owner, bool compressor)
    {
        UpdateSCBell(GraphOwnerOf(owner), compressor);
    }
    // Ratio and threshold knob positions (0..1) and knee setting of the owner's compressor; values
    // of a path type without a compressor stay as the caller set them.
    template <class T>
    void UpdateDynamicsParameters(T* owner, float& ratio, float& threshold, int& knee)
    {
        ReadDynamicsParameters(GraphOwnerOf(owner), ratio, threshold, knee);
    }
    template <class T>
    void GetCompAudioLevels(T* owner, unsigned char& detector, unsigned char& gainReduction)
    {
        ReadCompressorLevels(GraphOwnerOf(owner), detector, gainReduction);
    }
    template <class T>
    void GetExpGateAudioLevels(T* owner, unsigned char& detector, unsigned char& gainReduction,
                               unsigned char& gateState)
    {
        ReadGateLevels(GraphOwnerOf(owner), detector, gainReduction, gateState);
    }
    // The combined high- and low-pass response into the current canvas (dots: as points straight on
    // the screen).
    template <class T>
    bool RenderFilters(CDC* dc, T* owner, bool open, bool dots)
    {
        return RenderFilterCurve(dc, GraphOwnerOf(owner), open, dots);
    }

    // Loads the EQ and pass-filter models from the store (aux returns: their own EQ, no filters),
    // clears m_bRedraw and sets it again on any change, and keeps the selected band. Returns whether
    // a pass filter is in; eqIn says whether the EQ is in.
    bool UpdateEQParameters(int pathType, int channel, bool& eqIn);
    // The band shapes of the four-band EQ into the current canvas: every band but the selected one,
    // or the selected band alone.
    bool RenderFourBandEQ(CDC* dc, bool selectedOnly);
    // The side-chain filter's response curve into the current canvas.
    bool RenderSCBellCurve(CDC* dc);
    // The band shapes of the six-band output EQ into the current canvas: every band but the
    // selected one (enPEQContext 1-6 selects band 0-5), or the selected band alone.
    bool RenderOutputSixBandEQ(CDC* dc, bool selectedOnly);

    // A 256-entry colour ramp: entries 0-75 from c1 to c2, 76-127 from c2 to c3, 128-255 from c3 to c4.
    template <class TArray>
    static void fill_color_array_kivra(TArray& colours, agg::rgba8 c1, agg::rgba8 c2, agg::rgba8 c3, agg::rgba8 c4)
    {
        for (unsigned i = 0; i < 76; ++i)
            colours[i] = c1.gradient(c2, double(i) / 76.0);
        for (unsigned j = 0; j < 52; ++j)
            colours[76 + j] = c2.gradient(c3, double(j) / 52.0);
        for (unsigned k = 0; k < 128; ++k)
            colours[128 + k] = c3.gradient(c4, double(k) * 0.0078125);
    }

    // Frequency of canvas column x of a graph w pixels wide: 20 Hz at 0, 48 kHz at w.
    static double GraphFrequencyAtColumn(double x, int w);
    // Canvas row of a response of `dB` in a graph h pixels high: 0 dB at h/2, +-20 dB at the edges.
    static double GraphRowOfLevel(double dB, int h);
    // Knee width (dB) of the compressor graph for a knee setting; settings outside 0-2 count as the
    // nearest of them.
    static float CompressorKneeWidth(int knee);

    // The expander graph of a w x h canvas (y up, -50 dB at 0, +25 dB at the far edge) for the
    // threshold and range knob positions: the filled polygon, from (0, 0) round to (w, 0), and the
    // side of the square clip box of the level trace for a detector level (0: no trace).
    struct SExpanderShape
    {
        float points[6][2] = {};
        int count = 0;
        int traceClip = 0;
    };
    static SExpanderShape ExpanderShape(float thresholdPosition, float rangePosition, unsigned char detector, int w,
                                        int h);

    // Writes the EQ grid straight into the canvas for a graph of the region's size: full rows at
    // h/12, h/4, h/2, 2h/3 and 5h/6 and, on every row, the columns of 20 Hz .. 20 kHz on the
    // logarithmic axis from 20 Hz to 48 kHz; grid pixels are red 18, green 18, blue 50, alpha 0.
    // Nothing is written past the canvas.
    void RenderEQGraphScaleinMemory(CRect const& region, int pixelSize);

    unsigned int m_auBufferIDs[4] = {0, 0, 0, 0};
    unsigned char* m_pRenderBuffer = nullptr;
    CCompressor m_Compressor;
    CTavikEQ m_EQ;
    CTavikPassFilters m_PassFilters;
    CTavikSidechainFilters m_SidechainFilters;
    CTavikOutputEQ m_OutputEQ;
    int m_nGraphSelected = 1;
    CRect m_rcGraph{0, 0, 1, 1};
    bool m_bRedraw = true;
    int m_nSelectedBand = 0;

private:
    template <class T>
    static SGraphOwner GraphOwnerOf(T* owner)
    {
        SGraphOwner o;
        o.window = owner->GetWindowRect();
        o.channel = owner->GetChannelNumber();
        o.pathType = static_cast<int>(owner->GetPathType());
        return o;
    }

    bool DrawEQGraph(const SGraphOwner& owner, CDC* dc, bool filtersOnly);
    bool DrawOutputEQGraph(const SGraphOwner& owner, CDC* dc);
    void ReadOutputEQParameters(int pathType, int channel, bool& eqIn);
    bool DrawCompressorGraph(const SGraphOwner& owner, CDC* dc);
    bool DrawExpanderGraph(const SGraphOwner& owner, CDC* dc);
    bool DrawSCBellGraph(const SGraphOwner& owner, CDC* dc, bool compressor);
    void UpdateSCBell(const SGraphOwner& owner, bool compressor);
    void ReadDynamicsParameters(const SGraphOwner& owner, float& ratio, float& threshold, int& knee);
    void ReadCompressorLevels(const SGraphOwner& owner, unsigned char& detector, unsigned char& gainReduction);
    void ReadGateLevels(const SGraphOwner& owner, unsigned char& detector, unsigned char& gainReduction,
                        unsigned char& gateState);
    bool RenderFilterCurve(CDC* dc, const SGraphOwner& owner, bool open, bool dots);
    // The screen rectangle of the graph; false when it does not fit the canvas it would draw into.
    bool GraphRects(const SGraphOwner& owner, CRect& screen, bool ownCanvas) const;

    size_t m_nRenderBufferBytes = 0;
};
