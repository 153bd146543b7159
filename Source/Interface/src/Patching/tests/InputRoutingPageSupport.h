// The input routing page as the main screen builds it (view 113 from the view factory, on the
// rectangle (0, 38, 1024, 768)), a frame painted as the render loop paints one (the page, then the
// focused windows above it), and the destination menus opened and placed by a paint.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "BMAContainer.h"
#include "ControlFactory.h"
#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "HorizontalOverlay.h"
#include "InputRoutingPageLayout.h"
#include "InputRoutingPageView.h"

namespace irtest {

inline CInputRoutingPageView* BuildPage()
{
    ControlFactoryCreator::Register();
    CWnd* view = ControlFactoryCreator::CreateView(kInputRoutingPageViewID);
    CInputRoutingPageView* page = dynamic_cast<CInputRoutingPageView*>(view);
    if (page == nullptr) {
        delete view;
        return nullptr;
    }
    page->CreateWindow(nullptr, CRect(0, 38, 1024, 768), "", 0);
    page->InitialiseFonts();
    page->OnInitDynamicResources();
    page->OnPostCreate();
    page->OnInit();
    return page;
}

// Deletes the page and takes its records out of the global layout list, so that the next page
// starts from the same list.
inline void DestroyPage(CInputRoutingPageView*& page)
{
    delete page;
    page = nullptr;
    CGlobalResourceList& list = *GetGlobalResourceList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const CGlobalResourceDescriptor& r) {
                                  return r.GetParentID() == kInputRoutingPageParentID;
                              }),
               list.end());
}

inline void PaintFrame(CWnd& page, CDC& dc)
{
    page.OnPaint(&dc);
    CWnd::ForEachFocusedWindow([&dc](CWnd* wnd) { return wnd->OnPaint(&dc); });
}

// Every value of the store, to show that nothing was written.
inline std::vector<unsigned char> StoreSnapshot()
{
    std::vector<unsigned char> all;
    for (int type = 0; type < 7; ++type) {
        void* memory = nullptr;
        long bytes = 0;
        m_cbaConsoleData->GetMessageMemory(static_cast<tagenPPCMessageType>(type), memory, bytes);
        const unsigned char* p = static_cast<const unsigned char*>(memory);
        if (p != nullptr && bytes > 0)
            all.insert(all.end(), p, p + bytes);
    }
    return all;
}

// Two frames as the render loop runs them with the pointer held at `pointer`: each a move, the
// frame update and the paint. The second move finds the cells that the first paint marked under
// the pointer, and the second paint shows what that changed.
inline void FrameAt(CInputRoutingPageView& page, CDC& dc, const CPoint& pointer)
{
    for (int frame = 0; frame < 2; ++frame) {
        page.OnMouseMove(pointer);
        page.OnUpdateControlWithGlobalData();
        PaintFrame(page, dc);
    }
}

// Places in a menu as its last paint laid it out: the centre of a row, the arrow box at the row's
// right end (pointing at it opens the row's sub-menu), the centre of a cell of an overlay row.
inline CPoint RowCentre(const CMenu& menu, int row)
{
    const CRect r = menu.GetMenuSelRect(row);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
inline CPoint ArrowOf(const CMenu& menu, int row)
{
    const CRect r = menu.GetMenuSelRect(row);
    return CPoint(r.right - 10, (r.top + r.bottom) / 2);
}
inline CPoint CellCentre(const CMenu& menu, int row, int cell)
{
    const CRect r = menu.m_apOverlays[row]->CellRect(menu.GetMenuSelRect(row), cell);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

}  // namespace irtest
