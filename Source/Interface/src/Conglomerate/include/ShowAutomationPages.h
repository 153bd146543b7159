#pragma once
// The pages of the show editor and the input overview, as far as the main screen builds them,
// hands them their service clients and calls them (the console editor page is its own header's). Their own
// controls, painting and behaviour belong to their pages' work and are not here yet: each page is an
// empty page of the screen until then.
#include "Array.h"
#include "LNZConsoleEditorView.h"
#include "StdStr.h"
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

// The input overview page.
class CVX4InputOverview : public CWnd
{
public:
    CVX4InputOverview();
    void SetAutomationManager(CAutomationManager* automation) { m_pAutomationManager = automation; }

    CAutomationManager* m_pAutomationManager = nullptr;
};
