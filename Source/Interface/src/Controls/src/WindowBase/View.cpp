#include "View.h"

#include "BMAContainer.h"
#include "GlobalData.h"

CView::CView() : CWnd(nullptr) { SetObjectName("CView"); }

void CView::SetVisible(bool visible)
{
    if (g_nGlobalGUIBayNumber == 1 && visible && !IsVisible())
    {
        // The main window writes a one-byte answer; a whole long is handed over so that a wider
        // write cannot run past the answer.
        long answer = 0;
        if (CWnd* main = AfxGetMainWindow())
            main->OnNotify(kNotifyQueryEffectsMode, nullptr, &answer);
        const bool effectsMode = *reinterpret_cast<unsigned char*>(&answer) != 0;
        if (m_cbaConsoleData)
            m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 46, effectsMode ? 5 : 1, false,
                                     false);
    }
    CWnd::SetVisible(visible);
}
