#pragma once
// What the pages of the headless control gallery share: a layout record at a point, a full-screen
// page that builds the controls of its layout records over a dark background, and finding a
// control of a page by its resource id.

#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "ParameterAddressing.h"
#include "View.h"

#include <functional>

namespace gallery
{
inline CGlobalResourceDescriptor Record(int page, int type, int id, int x, int y, int pathType = enVirtualMicInputs,
                                        int path = 0, int parameter = 0)
{
    CGlobalResourceDescriptor r;
    r.SetParentID(page);
    r.SetResourceType(type);
    r.SetResourceID(id);
    r.SetTopLeft(CPoint(x, y));
    r.SetPathType(pathType);
    r.SetPath(path);
    r.SetParameter(parameter);
    return r;
}

class CGalleryPage : public CView
{
public:
    explicit CGalleryPage(int layout) : m_nLayout(layout) {}
    void OnPostCreate() override { AddWndDynamicResources(m_nLayout); }
    bool OnPaint(CDC* dc) override
    {
        dc->FillSolidRect(m_rcWindow, 40, 44, 52, 255);
        const bool result = CWnd::OnPaint(dc);
        if (m_fnAfterPaint)
            m_fnAfterPaint(dc);
        return result;
    }
    std::function<void(CDC*)> m_fnAfterPaint;

private:
    int m_nLayout;
};

// Creates the page on the whole screen; its layout records become its controls.
inline void Build(CGalleryPage& page)
{
    CRect screen(0, 0, 1024, 768);
    page.CreateWindow(nullptr, screen, CStdStr<char>("Gallery"), 0);
    page.InitialiseFonts();
    page.OnInitDynamicResources();
    page.OnPostCreate();
    page.OnInit();
}

template <class T>
T* Find(CWnd& page, long id)
{
    return dynamic_cast<T*>(page.GetDynamicResource(id));
}
}  // namespace gallery
