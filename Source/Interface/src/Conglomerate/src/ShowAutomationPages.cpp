#include "ShowAutomationPages.h"

#include "AutomationManager.h"
#include "ControlFactory.h"
#include "View.h"

CShowEditorView::CShowEditorView(CPPCArrayHelper& templates) : m_rTemplates(templates)
{
    SetObjectName("CShowEditorView");
}

void CShowEditorView::InstantiateWithSceneList(const CArray<CStdStr<char>, CStdStr<char>>& scenes)
{
    m_astrScenes = scenes;
}
