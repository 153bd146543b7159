#pragma once
// The colour swatches of the scope pages: one 12 x 10 swatch per channel or group in the colour
// the user gave it, drawn over the page's controls, relative to the page's window rectangle.

#include "Rect.h"

class CDC;

namespace LNZScopeSettingsChannelColour
{
// The first page: 144 inputs, 24 matrices, 72 sub-mixes, 24 aux returns and 3 masters (267).
void FillChannelColours(CDC* dc, CRect rect);
// The second page: 8 mute groups and 18 VCA groups (26).
void FillFXGroupColours(CDC* dc, CRect rect);
}  // namespace LNZScopeSettingsChannelColour
