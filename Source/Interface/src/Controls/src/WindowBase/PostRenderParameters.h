#pragma once
// One post-render effect that a control queues while it paints; the main screen draws the queue
// after the window tree and the render loop empties it.

#include "Array.h"
#include "Rect.h"
#include "StdStr.h"

class CPostRenderParameters
{
public:
    enum enRenderEffect : int {
        enDistortion = 1,
        enReticle = 2,
        enEdgeBrackets = 3,
        enAlphaBleed = 4,
        enToolTip = 5
    };

    CPostRenderParameters() = default;
    CPostRenderParameters(CRect rect, int value, double time, enRenderEffect kind, const CStdStr<char>& text)
        : m_rcArea(rect), m_nValue(value), m_dTime(time), m_eEffect(kind), m_strText(text)
    {
    }

    CRect m_rcArea;
    int m_nValue = 0;
    double m_dTime = 0.0;
    enRenderEffect m_eEffect = enDistortion;
    CStdStr<char> m_strText;
};

extern CArray<CPostRenderParameters, CPostRenderParameters> g_prpRenderEffects;
