// The patching page built as the main screen builds it: from the view factory (view 116), on the
// rectangle (0, 38, 1024, 768), fonts, layout, set-up and OnInit; taken down with its layout records
// so that the next page starts from the same global list.
#pragma once

#include <algorithm>
#include <memory>

#include "ControlFactory.h"
#include "DialogLayoutTable.h"
#include "GlobalResourceDescriptor.h"
#include "PatchingPageView.h"

namespace patchingtest {

inline bool IsPageGroup(long parent) { return (parent >= 240 && parent <= 255) || parent == 295 || parent == 296; }

inline void RemovePageRecords()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const CGlobalResourceDescriptor& r) { return IsPageGroup(r.GetParentID()); }),
               list.end());
}

inline void EnsureDialogLayouts()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    if (std::none_of(list.begin(), list.end(),
                     [](const CGlobalResourceDescriptor& r) { return r.GetParentID() == kRoutingHistoryLayout; }))
        AppendDialogLayoutTable(list);
}

struct PageDeleter {
    void operator()(CPatchingPageView* page) const
    {
        delete page;
        RemovePageRecords();
    }
};
typedef std::unique_ptr<CPatchingPageView, PageDeleter> PagePtr;

inline PagePtr BuildPage(PatchingSetupDialogs const& dialogs = PatchingSetupDialogs())
{
    RemovePageRecords();
    EnsureDialogLayouts();
    ControlFactoryCreator::Register();
    CWnd* view = ControlFactoryCreator::CreateView(kPatchingPageViewID);
    CPatchingPageView* page = dynamic_cast<CPatchingPageView*>(view);
    if (page == nullptr) {
        delete view;
        return PagePtr();
    }
    page->AttachSetupDialogs(dialogs);
    page->CreateWindow(nullptr, CRect(0, 38, 1024, 768), CStdStr<char>(), 0);
    page->InitialiseFonts();
    page->OnInitDynamicResources();
    page->OnPostCreate();
    page->OnInit();
    return PagePtr(page);
}

// The first routing element of the page's wrappers that the test accepts, with its control id.
template <class Accept>
CRoutingElementBase* FindElement(CPatchingPageView& page, Accept accept, int* id = nullptr)
{
    for (const auto& entry : page.m_oWrapperCollection.GetWrappers()) {
        CVisualWrapperBase* w = entry.second;
        for (int i = 0; i < w->GetResourceCount(); ++i) {
            CRoutingElementBase* e = w->SearchID(w->GetID(i));
            if (e != nullptr && e->GetElementPointer() != nullptr && accept(*e)) {
                if (id != nullptr)
                    *id = w->GetID(i);
                return e;
            }
        }
    }
    return nullptr;
}

// A release on the element's window, as the control reports it to the page.
inline void Click(CPatchingPageView& page, CRoutingElementBase* element)
{
    CWnd* window = element->GetElementPointer();
    const CRect r = window->GetWindowPos();
    page.OnNotifyParent(window, 4, r.left + 1, r.top + 1, 0, 0);
}

}  // namespace patchingtest
