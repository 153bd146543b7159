#pragma once
// The preset grid shared by the preset pages: the column declaration, the Type column text, the
// filtered fill of the browser and store dialogs (the presets that fit a channel or effect slot)
// and the grouped fill of the preset library page (every preset under a heading row of its type).
// Rows are rebuilt from a library; each preset row carries its library index as second item data.

#include "PPCPreset.h"
#include "StdStr.h"

class CGridControl;
class CWnd;

namespace PresetGrid
{
// Which window fills the grid: the effect names and the Type column differ between them.
enum class EWindow
{
    Browser,
    Store,
    Library
};

// Second item data of a heading row on the library page.
constexpr unsigned long culHeadingRow = 0x5A5A5A;
constexpr unsigned long culPlainRowColour = 0x96F9F9F9;
constexpr unsigned long culHeadingColour = 0xFFD6B191;
constexpr unsigned long culOddRowColour = 0xFFF4EAE1;
constexpr unsigned long culEvenRowColour = 0xFFEAD7C6;

// Types 11-20, 22-27, 29 and 32-37 keep their records' own paths.
bool IsPathFree(int presetType);
// Single selection, selection bar, eight left-aligned columns with the window's widths.
void DeclareColumns(CGridControl& grid, EWindow window);
// The effect type of a preset: its first integer record of path type 7, parameter 0.
bool FindFxType(const CPPCPreset& preset, int& fxType);
// The effect name of a type in a window; "FX - Unknown" where the window has none.
CStdStr<char> FxName(int fxType, EWindow window);
// The Type column of a preset (FX presets without an effect record: "FX - Unknown").
CStdStr<char> TypeText(const CPPCPreset& preset, EWindow window);

// The filtered fill of a dialog's grid; the FX filter button 5526 of the dialog is hidden first
// and shown only while presets are examined for type 10.
void FillFiltered(CWnd& dialog, long gridID, const CPPCPresetLibrary& library, int presetType, int pathType, int path,
                  EWindow window);
// The grouped fill of the library page's grid.
void FillGrouped(CGridControl& grid, const CPPCPresetLibrary& library);
}  // namespace PresetGrid
