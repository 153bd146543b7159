#pragma once
// The drawings of the roles, shared by the two files that hold them: framed pieces and small
// controls (Pieces.cpp), everything else (Drawings.cpp).

#include "Canvas.h"
#include "ImageStyles.h"

#include <string>

namespace ImageGen::Draw {

// The width of the frame pieces: bevel corners and edges, and the pieces of the menu frame.
constexpr int kPieceSize = 6;

// One piece of the raised (or, `down`, pressed) bevel that dialogs, generic buttons and self-sizing
// buttons are framed with: "tl", "tr", "bl", "br", "top", "left", "bottom", "right" or "fill". All
// pieces are cut from one frame, so that they join wherever they are drawn.
void BevelPiece(Canvas& c, const std::string& piece, bool down);
// One piece of the frame drawn around the outside of menus and message panels.
void FramePiece(Canvas& c, const std::string& piece);

// A scroll or spinner button with an arrow ("up", "down", "left", "right"), idle or pressed.
void ArrowButton(Canvas& c, const std::string& direction, bool pressed);
// A scroll bar thumb with a grip across its axis.
void Thumb(Canvas& c, bool horizontal, bool pressed);
// A check box (or, `radio`, a round one; `reorder`, a numbered box), on or off.
void CheckBox(Canvas& c, bool on, bool radio, bool reorder);
// One corner bracket of the touch reticle: "tl", "tr", "bl" or "br".
void Reticle(Canvas& c, const std::string& corner);
// A small symbol in the rectangle: "arrow", "skip", "padlock", "close", "plus", "back", "forward".
void Glyph(Canvas& c, const std::string& name, Colour colour, double x0, double y0, double x1, double y1);

// The face of a button: idle (dark slate) or lit in `lit`; round when asked.
void ButtonFace(Canvas& c, bool down, Colour lit, bool round);

}  // namespace ImageGen::Draw
