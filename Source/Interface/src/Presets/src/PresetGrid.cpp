#include "PresetGrid.h"

#include "BMAContainer.h"
#include "Button.h"
#include "GridControl.h"
#include "ParameterAddressing.h"
#include "Wnd.h"

#include <cstring>

namespace PresetGrid
{
namespace
{
constexpr long kFxFilterButton = 5526;
constexpr int kFxUnit = 10;
constexpr int kColumns = 8;

struct SColumn
{
    const char* name;
    int dialogWidth;
    int libraryWidth;
};
constexpr SColumn kColumnTable[kColumns] = {{"Type", 240, 240}, {"Name", 175, 150}, {"Notes", 375, 275},
                                            {"Author", 120, 120}, {"Time", 140, 140}, {" ", 165, 165},
                                            {" ", 165, 165},      {" ", 165, 165}};

struct SPrefix
{
    const char* context;
    const char* prefix;
};
constexpr SPrefix kPrefixes[] = {{"enGlobals", "Global"},
                                 {"enVirtualMicInputs", "Input"},
                                 {"enVirtualAuxReturns", "Aux Return"},
                                 {"enVirtualSubMixes", "Aux Send"},
                                 {"enVirtualMasters", "Master"},
                                 {"enVirtualMainOuts", "Matrix"},
                                 {"enVirtualMonitors", "Monitor"},
                                 {"enVirtualGEQPool", "GEQ"},
                                 {"enVirtualVCAGroups", "VCA"}};
const char kFxContext[] = "enVirtualInternalFX";

// Effect names shared by every window (null: no name); types 28, 29, 31 and 32 differ per window.
const char* const kFxNames[33] = {"FX - AutoPan",
                                  "FX - Dual Stereo Chorus",
                                  "FX - Digital Delay",
                                  "FX - RV17",
                                  "FX - Flanger",
                                  "FX - Phaser",
                                  "FX - Stereo Reverb",
                                  "FX - Stereo GEQ",
                                  "FX - Pitch Shift",
                                  nullptr,
                                  "FX - Valdor Dynamics",
                                  "FX - 3 Band Compressor",
                                  "FX - Dynamic EQ",
                                  "FX - Chamber Reverb",
                                  "FX - Hall Reverb",
                                  "FX - Plate Reverb",
                                  "FX - Vintage Room Reverb",
                                  "FX - Ambience Reverb",
                                  "FX - Dual Stereo Delay",
                                  "FX - Matrix Mixer",
                                  "FX - Bassgrim",
                                  "FX - SA22",
                                  "FX - Variable Phase",
                                  nullptr,
                                  "FX - Tape Saturation",
                                  "FX - Smart Dynamics",
                                  "FX - DeEsser",
                                  "FX - Multiband Distortion",
                                  nullptr,
                                  nullptr,
                                  "FX - Automixer",
                                  nullptr,
                                  nullptr};

const char* WindowFxName(int fxType, EWindow window)
{
    const bool library = window == EWindow::Library;
    switch (fxType)
    {
    case 28: return library ? "FX - Tavik Spectrum Analyser" : "FX - Tavik Spectrum Analyzer";
    case 29: return library ? nullptr : "FX - Loudspeaker Processor";
    case 31: return library ? "FX - Korvan N620x Reverb" : "FX - 620Reverb";
    case 32: return window == EWindow::Store ? nullptr : "FX - HRV6Reverb";
    default: return fxType >= 0 && fxType <= 32 ? kFxNames[fxType] : nullptr;
    }
}

// A plain text row at the end of the grid; returns its row index.
int AddRow(CGridControl& grid, const CStdStr<char>& first, const CStdStr<char> (&columns)[5], unsigned long index)
{
    grid.AddItem(first, 0, culPlainRowColour, 0, 0, -1, -1, 1.0f, -1, false, false, 0xFF000000ul, -1);
    const int row = grid.GetCount() - 1;
    grid.SetColumnString(first, 0, row);
    for (int c = 0; c < 5; ++c)
        grid.SetColumnString(columns[c], c + 1, row);
    grid.SetItemData2UL(row, index);
    return row;
}

void PresetColumns(const CPPCPreset& preset, CStdStr<char> (&columns)[5])
{
    columns[0] = preset.GetPresetName();
    columns[1] = preset.GetPresetNotes();
    columns[2] = preset.GetAuthor();
    columns[3] = preset.GetDateAndTime();
    columns[4] = CStdStr<char>("");
}
}  // namespace

bool IsPathFree(int t)
{
    return (t >= 11 && t <= 20) || (t >= 22 && t <= 27) || t == 29 || (t >= 32 && t <= 37);
}

void DeclareColumns(CGridControl& grid, EWindow window)
{
    grid.SetMultiSel(false);
    grid.m_bHighlightSelection = true;
    grid.m_nColumns = kColumns;
    for (int c = 0; c < kColumns; ++c)
    {
        const SColumn& column = kColumnTable[c];
        grid.SetColumnNameAndWidth(column.name, window == EWindow::Library ? column.libraryWidth : column.dialogWidth,
                                   c);
        grid.m_aColumnAlign[c] = 0;
    }
}

bool FindFxType(const CPPCPreset& preset, int& fxType)
{
    for (int i = 0; i < preset.GetSize(); ++i)
    {
        const tPPCPacket& record = preset[i];
        if (record.m_enMessageType == enPPCIntegerMessage && record.m_enPathType == enVirtualInternalFX &&
            record.m_nParameter == 0)
        {
            fxType = record.GetInt();
            return true;
        }
    }
    return false;
}

CStdStr<char> FxName(int fxType, EWindow window)
{
    const char* name = WindowFxName(fxType, window);
    return CStdStr<char>(name != nullptr ? name : "FX - Unknown");
}

CStdStr<char> TypeText(const CPPCPreset& preset, EWindow window)
{
    const CStdStr<char> context = preset.GetPresetContext();
    const CStdStr<char> type = preset.GetPresetType();
    if (context == "none")
        return type;
    if (context == kFxContext)
    {
        int fxType = -1;
        const CStdStr<char> name = FindFxType(preset, fxType) ? FxName(fxType, window) : CStdStr<char>("FX - Unknown");
        if (window != EWindow::Library)
            return name;
        return name + " " + type;
    }
    const char* prefix = "";
    for (const SPrefix& p : kPrefixes)
        if (context == p.context)
            prefix = p.prefix;
    return CStdStr<char>(prefix) + " " + type;
}

void FillFiltered(CWnd& dialog, long gridID, const CPPCPresetLibrary& library, int presetType, int pathType, int path,
                  EWindow window)
{
    CWnd* filter = dialog.GetDynamicResource(kFxFilterButton);
    bool filterFx = false;
    if (auto* button = dynamic_cast<CButton*>(filter))
    {
        button->SetVisible(false);
        filterFx = button->GetButtonState() == 1;
    }
    auto* grid = dynamic_cast<CGridControl*>(dialog.GetDynamicResource(gridID));
    if (grid == nullptr)
        return;
    grid->SaveGridControlState();
    grid->Clear();
    grid->RestoreControlState(false);
    const CStdStr<char> typeName = CPPCArrayHelper::ContextToName(presetType);
    const bool pathFree = IsPathFree(presetType);
    for (int i = 0; i < library.GetSize(); ++i)
    {
        const CPPCPreset preset = library[i];
        if (!pathFree)
        {
            if (presetType == kFxUnit && filter != nullptr)
                filter->SetVisible(true);
            if (pathType != -1 &&
                (pathType < 0 || pathType >= canNumPathTypes || preset.GetPresetContext() != pachPathTypeNames[pathType]))
                continue;
        }
        if (preset.GetPresetType() != typeName)
            continue;
        if (preset.GetPresetContext() == kFxContext)
        {
            int fxType = -1;
            if (!FindFxType(preset, fxType))
                continue;
            if (filterFx)
            {
                int loaded = -1;
                m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualInternalFX, path, 0, loaded);
                if (fxType != loaded)
                    continue;
            }
        }
        CStdStr<char> columns[5];
        PresetColumns(preset, columns);
        AddRow(*grid, TypeText(preset, window), columns, static_cast<unsigned long>(i));
    }
    grid->InitViewableItems();
    grid->CopySelFromArrayToList();
}

void FillGrouped(CGridControl& grid, const CPPCPresetLibrary& library)
{
    grid.SaveGridControlState();
    grid.Clear();
    grid.RestoreControlState(false);
    for (int t = 1; t <= 37; ++t)
    {
        const CStdStr<char> typeName = CPPCArrayHelper::ContextToName(t);
        bool headed = false;
        for (int i = 0; i < library.GetSize(); ++i)
        {
            const CPPCPreset& preset = library[i];
            if (preset.GetPresetType() != typeName)
                continue;
            if (!headed)
            {
                const CStdStr<char> empty[5] = {"", "", "", "", ""};
                const int row = AddRow(grid, typeName, empty, culHeadingRow);
                grid.SetItemColour(row, culHeadingColour);
                grid.SetItemOverrideRowTextColour(row, 0xFF000000ul);
                grid.SetItemLineTextColourOverride(row, true);
                headed = true;
            }
            CStdStr<char> columns[5];
            PresetColumns(preset, columns);
            const int row = AddRow(grid, TypeText(preset, EWindow::Library), columns, static_cast<unsigned long>(i));
            grid.SetItemColour(row, row % 2 == 1 ? culOddRowColour : culEvenRowColour);
        }
    }
    grid.InitViewableItems();
    grid.CopySelFromArrayToList();
}
}  // namespace PresetGrid
