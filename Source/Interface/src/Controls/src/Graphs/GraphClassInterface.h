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

#include "DynamicsElement.h"
#include "EQResponseModels.h"
#include "Rect.h"

#include <cstddef>

class CDC;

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
    size_t m_nRenderBufferBytes = 0;
};
