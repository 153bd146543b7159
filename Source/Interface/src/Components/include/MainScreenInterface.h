#pragma once
// What the render loop needs of the main console screen besides the window operations. The main
// screen derives from this interface next to CWnd and registers its creator in the view factory
// under kMainConsoleScreenViewID; the creator builds it on (0, 0, 1024, 768) without a parent.
// While no creator is registered the render loop runs without a main screen: it paints a one-line
// notice, and every event reaches only the focused windows.

#include "Array.h"

class CDC;
class CPostRenderParameters;

// The view id of the main screen: its own layout block id.
constexpr int kMainConsoleScreenViewID = 256;

class IMainConsoleScreen
{
public:
    // The show (automation client) and the preset library are saved.
    virtual bool getIsShowSaved() = 0;
    virtual bool getIsPresetSaved() = 0;
    // Draws the effects queued during the paint; the render loop empties the list afterwards.
    virtual void RenderEffects(CDC* dc, CArray<CPostRenderParameters, CPostRenderParameters>& effects) = 0;

protected:
    ~IMainConsoleScreen() = default;
};

// The notice painted while there is no main screen.
extern const char* const kNoMainScreenNotice;
