#pragma once
// The scene list of the console editor and input overview pages: the scene markers that the
// console's show state gives (path type 33) and the rows that the show's scenes make in a grid.

#include "AutomationDataBase.h"
#include "GridControl.h"

namespace SceneGridRows
{
// Marker icons: red, yellow and green row images.
constexpr int kLastMarker = 6553, kJogMarker = 6554, kNextMarker = 6555;

struct SMarkers
{
    bool lastOn = false;
    bool nextOn = false;
    CStdStr<char> last, next, jog;  // "65535.65535" while unread
    int nextScene = -1;
    // Reads the Last and Next switches and the last, next and jog scene positions.
    static SMarkers Read();
};

// A scene position (major << 16 | minor) as its number text.
CStdStr<char> PositionText(int packed);

// Rebuilds the grid's rows from the scenes (columns and marks kept by position) and returns the
// row of the jog scene, -1 when it has none. With hideEmpty an empty-named scene gets no row; row
// colours alternate by place in the list. `editorMarks`: named scenes carry their skip mark and
// empty ones clear column 2 (the console editor's grid).
int Fill(CGridControl& grid, const CArray<CAutomationDataBase, CAutomationDataBase>& scenes, bool hideEmpty,
         const SMarkers& markers, bool editorMarks);
}  // namespace SceneGridRows
