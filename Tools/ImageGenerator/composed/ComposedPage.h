#pragma once
// A page of drawings composed from the generated pictures the way the program composes them: a
// message panel with its bevel, OK and Cancel buttons, bevelled generic and self-sizing buttons, a
// menu inside its frame, scroll bars idle and pressed, a fader on its panel, a knob, pan strips and
// bars with their pointers, LEDs, meters and small symbols. Built from the real controls and drawing
// operations, painted into the current GL frame; the pixel probes and the picture a person looks at
// come from the same page.

#include "Rect.h"

namespace Composed {

// Where the page put the things the probes look at, in console coordinates.
struct Places {
    CRect panel;              // message panel (raised bevel, filled)
    CRect genericUp;          // bevelled generic button, up
    CRect genericDown;        // bevelled generic button, pressed
    CRect superPressed;       // self-sizing button drawn in the pressed bevel
    CRect menu;               // menu body; its frame lies outside
    CRect menuHighlight;      // the highlighted row
    CRect scrollIdleDown;     // idle down arrow of the first bar
    CRect scrollPressedDown;  // pressed down arrow of the second bar
    CRect faderPanel;         // the fader's panel with its slot
    CRect faderCap;           // the fader's cap
    CRect pan;                // red pan strip
    int panPointerX = 0;      // where its pointer stands
    CRect bar;                // red bar, cut to the knob's value
    int barCut = 0;           // pixels of the bar image shown
    CRect blueLed;
    CRect redLed;
};

// Builds the page, paints it once and returns where things are. The resource pool and the GL
// context must be ready.
Places PaintComposedPage();

}  // namespace Composed
