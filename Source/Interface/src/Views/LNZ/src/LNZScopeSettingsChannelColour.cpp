#include "LNZScopeSettingsChannelColour.h"

#include "BMAContainer.h"
#include "DC.h"

namespace
{
// One swatch per path from `first` to end - 1, in rows of three blocks of perBlock swatches: 13
// pixels per swatch, 21 more after each block, rowStep pixels down per row.
void DrawPathColours(CDC* dc, CRect rect, _tPOINT origin, int rowStep, int perBlock, int end,
                     tagenVirtualPathType pathType, int colourParameter, int first)
{
    CRect swatch(0, 0, 12, 10);
    swatch.OffsetRect(rect.left, rect.top);
    swatch.OffsetRect(origin);
    const int x0 = rect.left + origin.x;
    if (first >= end)
        return;
    for (int rowStart = first; rowStart < end; rowStart += 3 * perBlock)
    {
        for (int b = 0; b < 3; ++b)
        {
            const int blockStart = rowStart + b * perBlock;
            if (perBlock >= 1 && blockStart < end)
            {
                const int n = std::min(perBlock, end - blockStart);
                for (int p = blockStart; p < blockStart + n; ++p)
                {
                    int value = 0;
                    if (m_cbaConsoleData != nullptr)
                        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pathType, p, colourParameter, value);
                    const unsigned word = static_cast<unsigned>(value);
                    dc->FillSolidRect(swatch, word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF, (word >> 24) & 0xFF);
                    swatch.OffsetRect(13, 0);
                }
            }
            swatch.OffsetRect(21, 0);
        }
        swatch.OffsetRect(0, rowStep);
        swatch.MoveToX(x0);
        if (perBlock < 1)
            break;  // a row of empty blocks never reaches the end
    }
}
}  // namespace

namespace LNZScopeSettingsChannelColour
{
void FillChannelColours(CDC* dc, CRect rect)
{
    DrawPathColours(dc, rect, _tPOINT{24, 53}, 144, 12, 144, enVirtualMicInputs, 15, 0);
    DrawPathColours(dc, rect, _tPOINT{586, 53}, 120, 8, 24, enVirtualMainOuts, 11, 0);
    DrawPathColours(dc, rect, _tPOINT{586, 198}, 130, 8, 72, enVirtualSubMixes, 11, 0);
    DrawPathColours(dc, rect, _tPOINT{586, 599}, 120, 12, 24, enVirtualAuxReturns, 12, 0);
    DrawPathColours(dc, rect, _tPOINT{961, 53}, 120, 3, 3, enVirtualMasters, 11, 0);
}

void FillFXGroupColours(CDC* dc, CRect rect)
{
    DrawPathColours(dc, rect, _tPOINT{357, 532}, 120, 8, 8, enVirtualMuteGroups, 0, 0);
    DrawPathColours(dc, rect, _tPOINT{519, 532}, 120, 10, 10, enVirtualVCAGroups, 0, 0);
    DrawPathColours(dc, rect, _tPOINT{357, 581}, 120, 8, 18, enVirtualVCAGroups, 0, 10);
}
}  // namespace LNZScopeSettingsChannelColour
