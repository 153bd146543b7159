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

CLNZConsoleEditorView::CLNZConsoleEditorView() { SetObjectName("CLNZConsoleEditorView"); }

bool CLNZConsoleEditorView::OnNotify(unsigned type, long const* args, long* out)
{
    if (type == 5 && args)
    {
        m_pAutomationManager = reinterpret_cast<CAutomationManager*>(args[0]);
        return false;
    }
    return CWnd::OnNotify(type, args, out);
}

CVX4InputOverview::CVX4InputOverview() { SetObjectName("CVX4InputOverview"); }

void RegisterConsoleEditorView()
{
    ControlFactoryCreator::RegisterView(CLNZConsoleEditorView::kViewID, &OpNewCreator<CLNZConsoleEditorView>::Create);
}
