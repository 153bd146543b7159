// A patching page stand-in for the wrapper tests: a window that builds the controls of every tab
// group from the wrappers' layout records, as the page does after its layout table, and takes the
// records out of the global list again when it goes.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "ControlFactory.h"
#include "GlobalResourceDescriptor.h"
#include "ResourceIDGenerator.h"
#include "VisualWrapperCollection.h"
#include "Wnd.h"

namespace wrappertest {

inline bool IsTabGroup(int parentId)
{
    for (int id : PatchingTabs::kFromTabs)
        if (id == parentId)
            return true;
    for (int id : PatchingTabs::kToTabs)
        if (id == parentId)
            return true;
    return false;
}

inline void RemoveTabRecords()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const CGlobalResourceDescriptor& r) { return IsTabGroup(r.GetParentID()); }),
               list.end());
}

inline const CGlobalResourceDescriptor* FindRecord(int id)
{
    for (const CGlobalResourceDescriptor& r : *GetGlobalResourceList())
        if (r.GetResourceID() == id && IsTabGroup(r.GetParentID()))
            return &r;
    return nullptr;
}

// The image ids of a record's image list, in order.
inline std::vector<int> Images(int id)
{
    std::vector<int> ids;
    const CGlobalResourceDescriptor* found = FindRecord(id);
    if (found == nullptr)
        return ids;
    CGlobalResourceDescriptor copy(*found);
    CImageHelper images;
    copy.GetImageList(images);
    for (int i = 0; i < images.GetSize(); ++i)
        ids.push_back(images.GetImageID(i));
    return ids;
}

// The page's order: wrappers made, generator set to 30000, records made, controls built for every
// tab group, elements linked.
struct Page {
    CWnd window;
    CResourceIDGenerator generator;
    std::unique_ptr<CVisualWrapperCollection> wrappers;

    explicit Page(void (CVisualWrapperCollection::*create)() = &CVisualWrapperCollection::CreateWrappers,
                  void (CVisualWrapperCollection::*place)() = &CVisualWrapperCollection::CreateResources)
    {
        RemoveTabRecords();
        ControlFactoryCreator::Register();
        window.CreateWindow(nullptr, CRect(0, 0, 1024, 768), "", 0);
        wrappers.reset(new CVisualWrapperCollection(&window));
        wrappers->Initialise(&generator);
        (wrappers.get()->*create)();
        generator.Initialise(30000);
        (wrappers.get()->*place)();
        for (int id : PatchingTabs::kFromTabs)
            window.AddWndDynamicResources(id);
        for (int id : PatchingTabs::kToTabs)
            window.AddWndDynamicResources(id);
        wrappers->CreateRoutingObjects();
    }
    ~Page()
    {
        wrappers.reset();
        RemoveTabRecords();
    }
    // One frame as the page runs it, with the page's default settings unless given.
    void Frame(int toParentId, int fromParentId, int keyIns = 1, int insertSends = 1, int insertReturns = 1,
               int tapeReturns = 1, int fromFx2 = 0, int toFx2 = 0, int fromStage1 = 1, int toStage1 = 1)
    {
        wrappers->HideAllWrappers();
        wrappers->AutoUpdateItems();
        wrappers->ConfigureDevices(toParentId, fromParentId, keyIns, insertSends, insertReturns, tapeReturns,
                                   fromFx2, toFx2, fromStage1, toStage1);
    }
};

}  // namespace wrappertest
