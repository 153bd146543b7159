#pragma once
// The colours of the generated console surface, shared by every drawing so that one function has
// one colour everywhere: mute red, solo yellow, select blue, safe green, VCA violet, and amber for
// anything else that is lit.

#include "Canvas.h"

#include <string>

namespace ImageGen::Look {

// Idle control faces: dark slate with a light top edge and a near-black outline.
inline const Colour kInk = Rgb(12, 13, 16);
inline const Colour kFaceTop = Rgb(78, 83, 94);
inline const Colour kFaceBottom = Rgb(46, 49, 57);
inline const Colour kFaceEdge = Rgb(118, 124, 138);
inline const Colour kText = Rgb(236, 238, 242);
inline const Colour kDarkText = Rgb(20, 16, 10);

// Lit controls.
inline const Colour kAmber = Rgb(255, 166, 38);
inline const Colour kAmberDeep = Rgb(206, 112, 14);

// Dialog panels and the raised frame of generic buttons: steel grey, on which both the white and
// the black captions the controls draw stay legible.
inline const Colour kPanel = Rgb(120, 126, 136);
inline const Colour kPanelLight = Rgb(190, 196, 206);
inline const Colour kPanelShadow = Rgb(64, 68, 76);
// The pressed frame: deep amber with a bright rim, lit but dark enough for white captions.
inline const Colour kPressed = Rgb(122, 76, 18);
inline const Colour kPressedRim = Rgb(255, 176, 60);

// Page backgrounds.
inline const Colour kPageTop = Rgb(40, 45, 56);
inline const Colour kPageBottom = Rgb(22, 25, 31);

// The colour of a console function by its name ("mute", "solo", "select", "safe", "vca"), or of a
// colour word ("red", "blue", ...); amber when the word is none of them.
Colour FunctionColour(const std::string& word);
// The function a file name speaks of ("Images/.../InputMuteOn.png" gives "mute"), or "".
std::string FunctionOfFile(const std::string& file);
// A colour word found in a file name or folder ("Blue_LED_0003.png" gives "blue"), or "".
std::string ColourWordOfFile(const std::string& file);
// Black or white, whichever reads better on the colour.
Colour ContrastText(Colour background);

}  // namespace ImageGen::Look
