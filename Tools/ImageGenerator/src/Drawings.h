#pragma once
// The drawings of the roles, shared by the files that hold them: framed pieces and small controls
// (Pieces.cpp), the pictures of the display, graph and effect-rack controls (ControlPictures.cpp),
// everything else (Drawings.cpp).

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
// A small symbol in the rectangle: "arrow", "skip", "padlock", "close", "plus", "back", "forward",
// "palette" (four colour chips, in their own colours).
void Glyph(Canvas& c, const std::string& name, Colour colour, double x0, double y0, double x1, double y1);

// The face of a button: idle (dark slate) or lit in `lit`; round when asked.
void ButtonFace(Canvas& c, bool down, Colour lit, bool round);

// The groove a circular slider's handle runs in ("lower", "upper" or "dial"), on the same circle
// as the control moves the handle.
void SliderTrack(Canvas& c, const std::string& kind);
// A puck or handle that is added to the screen as light: a glow and a ring in the colour, with a
// lit cap ("dot"), a cross-hair ("cross") or a centre point.
void Puck(Canvas& c, const std::string& shape, Colour colour);
// The surround pad: front at the top, the speakers at their places, a grid of quarters.
void SurroundPad(Canvas& c, FontFace& bold);
// A counter's digit strip: 0 to 9 stacked, each a tenth of the height; and the frame laid over
// the counter's four cells.
void DigitStrip(Canvas& c, FontFace& bold);
void CounterWindow(Canvas& c);
// A bar gauge's empty trough, or (`lit`) its fill.
void Gauge(Canvas& c, bool lit);
// A unit of the routing tree: a front panel with its name and a row of sockets.
void HardwareUnit(Canvas& c, const std::string& name, Colour tint, FontFace& bold);
// A slot of the effects rack with the effect's name; "blank" for an empty slot, "tape" for the
// frames of the tape machine, "numbered" for one picture per slot (frame 0 is slot 1).
void RackSlot(Canvas& c, const std::string& name, const std::string& mark, int frame, FontFace& bold);

}  // namespace ImageGen::Draw
