#include "SceneGridRows.h"

#include "GeneralAutomationEventView.h"

namespace SceneGridRows
{
namespace
{
constexpr unsigned long kEvenRowColour = 0xFFEAD7C6, kOddRowColour = 0xFFF4EAE1;
constexpr unsigned long kEmptySceneTextColour = 0xFF989898;
}  // namespace

CStdStr<char> PositionText(int packed) { return CGeneralAutomationEventView::SceneNumberToText(static_cast<uint32_t>(packed)); }

SMarkers SMarkers::Read()
{
    SMarkers m;
    m.lastOn = CGeneralAutomationEventView::GetLastSwitchOn() != 0;
    m.nextOn = CGeneralAutomationEventView::GetNextSwitchOn() != 0;
    m.last = CGeneralAutomationEventView::GetLastSceneNumberText();
    m.next = CGeneralAutomationEventView::GetNextSceneNumberText();
    m.jog = CGeneralAutomationEventView::GetJogSceneNumberText();
    m.nextScene = CGeneralAutomationEventView::GetNextSceneNumber();
    return m;
}

int Fill(CGridControl& grid, const CArray<CAutomationDataBase, CAutomationDataBase>& scenes, bool hideEmpty,
         const SMarkers& m, bool editorMarks)
{
    grid.SaveGridControlState();
    grid.Clear();
    grid.RestoreControlState(false);
    int jogRow = -1;
    for (int i = 0; i < scenes.GetSize(); ++i)
    {
        const CAutomationDataBase& scene = scenes[i];
        const int row = grid.GetCount();
        int icon = -1;
        if (scene.m_strScenePosition == m.jog)
        {
            icon = kJogMarker;
            jogRow = row;
        }
        else if (scene.m_strScenePosition == m.last)
            icon = m.lastOn ? kLastMarker : -1;
        else if (scene.m_strScenePosition == m.next && m.nextOn && m.nextScene != 0)
            icon = kNextMarker;
        const bool empty = scene.m_strPointSceneName.empty();
        if (hideEmpty && empty)
            continue;
        grid.AddItem(scene.m_strScenePosition, static_cast<int>(scene.m_ulPointSceneNumber),
                     (i % 2) == 0 ? kEvenRowColour : kOddRowColour, scene.m_ulPointSceneNumber, 0, icon, -1, 1.0f, 1,
                     false, false, 0xFF000000, -1);
        grid.SetColumnString(scene.m_strScenePosition, 0, row);
        if (!empty)
        {
            grid.SetColumnString(scene.m_strPointSceneName, 1, row);
            if (editorMarks)
                grid.SetSkipEnabled(row, scene.m_bRehearsalExcluded);
        }
        else
        {
            grid.SetColumnString("<empty scene>", 1, row);
            if (editorMarks)
                grid.SetColumnString("", 2, row);
            grid.SetItemOverrideRowTextColour(row, kEmptySceneTextColour);
            grid.SetItemLineTextColourOverride(row, true);
        }
    }
    grid.InitViewableItems();
    grid.CopySelFromArrayToList();
    return jogRow;
}
}  // namespace SceneGridRows
