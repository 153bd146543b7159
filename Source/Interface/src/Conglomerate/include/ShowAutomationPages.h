#pragma once
// The show editor page, as far as the main screen builds it, hands it its service clients and
// calls it (its own controls, painting and behaviour are not here yet). The console editor and
// overview pages, which the main screen builds beside it, come with this header.
#include "Array.h"
#include "LNZConsoleEditorView.h"
#include "StdStr.h"
#include "VX4OverviewPages.h"
#include "Wnd.h"

class CAutomationManager;
class CPPCArrayHelper;

// The show editor page.
class CShowEditorView : public CWnd
{
public:
    explicit CShowEditorView(CPPCArrayHelper& templates);
    void SetAutomationManager(CAutomationManager* automation) { m_pAutomationManager = automation; }
    // Fills the editor with the given scenes.
    void InstantiateWithSceneList(const CArray<CStdStr<char>, CStdStr<char>>& scenes);

    CPPCArrayHelper& m_rTemplates;
    CAutomationManager* m_pAutomationManager = nullptr;
    CArray<CStdStr<char>, CStdStr<char>> m_astrScenes;
};
