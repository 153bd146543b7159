// The pages of this library built as the main screen builds them (from the view factory, on the
// rectangle (0, 38, 1024, 768), fonts, layout, set-up, OnInit), and taken down again with their
// layout records, so that the next page starts from the same global layout list.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "ControlFactory.h"
#include "DialogLayoutTable.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "PlaceholderViews.h"

namespace viewstest {

// The dialog layout rows (lock screen 128, scope key 293) as the resource pool appends them at
// start-up, unless a started pool has appended them already.
inline void EnsureDialogLayouts()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    const bool present = std::any_of(list.begin(), list.end(), [](const CGlobalResourceDescriptor& r) {
        return r.GetParentID() == kScopeKeyLayout;
    });
    if (!present)
        AppendDialogLayoutTable(list);
}

template <class T>
T* BuildPage(int viewID, const char* text = "Home")
{
    EnsureDialogLayouts();
    ControlFactoryCreator::Register();
    RegisterViewsPages();
    CWnd* view = ControlFactoryCreator::CreateView(viewID);
    T* page = dynamic_cast<T*>(view);
    if (page == nullptr) {
        delete view;
        return nullptr;
    }
    page->CreateWindow(nullptr, CRect(0, 38, 1024, 768), text, 0);
    page->InitialiseFonts();
    page->OnInitDynamicResources();
    page->OnPostCreate();
    page->OnInit();
    return page;
}

inline void RemoveLayoutRecords(std::initializer_list<long> parents)
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const CGlobalResourceDescriptor& r) {
                                  return std::find(parents.begin(), parents.end(), r.GetParentID()) != parents.end();
                              }),
               list.end());
}

// The runtime channel counts of the configuration, put back when the scope ends.
struct RuntimeCounts {
    CGlobalData& data = CGlobalDataSingleton::Instance();
    int inputs = data.m_nSystemRuntimeInputs, matrix = data.m_nSystemRuntimeMatrix,
        auxSends = data.m_nSystemRuntimeAuxSends, auxReturns = data.m_nSystemRuntimeAuxReturns;
    ~RuntimeCounts() { Set(inputs, auxReturns, matrix, auxSends); }
    void Set(int in, int ar, int mx, int as)
    {
        data.m_nSystemRuntimeInputs = in;
        data.m_nSystemRuntimeAuxReturns = ar;
        data.m_nSystemRuntimeMatrix = mx;
        data.m_nSystemRuntimeAuxSends = as;
    }
};

}  // namespace viewstest
