// Paints the patching page headless, built through the view factory as the main screen builds it,
// and writes one PNG per pair of tabs: the stage tabs (page 1 and page 2) and the FOH tabs. The
// store holds devices on stage and FOH ports (two of them on a redundant cable), one route from a
// mic split socket to a line I/O output, a selected source, and the pointer rests on the routed
// socket so that its route tool-tip shows.
//
//   patching_shot <data folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DC.h"
#include "HeadlessShots.h"
#include "PatchingPageSupport.h"
#include "StoreNames.h"

namespace {

using routingtest::SetName;

void SetInt(tagenVirtualPathType pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pathType, path, parameter, value, false, false);
}

// Two frames (element states show from the second), then the picture.
bool Shot(CPatchingPageView& page, CDC& dc, int toTab, int fromTab, int stage1, const std::string& path)
{
    page.m_nStagePageFrom = page.m_nStagePageTo = stage1;
    page.OnSelChangeTo(toTab);
    page.OnSelChangeFrom(fromTab);
    for (int frame = 0; frame < 2; ++frame) {
        page.OnUpdateControlWithGlobalData();
        GetInternalRoutingTable()->UpdateTableWithGlobalData();
        RenderTest::ClearFrame(40, 44, 52);
        page.OnPaint(&dc);
    }
    return ctltest::WriteShot(path, "patching_shot");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "patching_shot", output, 1); code != -1)
        return code;
    m_cbaConsoleData->SetWriteLocally(true);

    struct Device {
        int entry, kind, id, card1, card2, card3, port;
        const char* name;
    };
    for (Device d : {Device{0, 2, 0, 2, 4, 5, 10, "Stage left"}, {1, 1, 1, 1, 0, 1, 11, "Drum split"},
                     {2, 19, 2, 2, 3, 7, 12, "Band box"}, {3, 34, 3, 5, 4, 3, 13, "Monitor world"},
                     {4, 11, 0, 0, 0, 0, 14, "Spare D"}, {5, 2, 4, 1, 3, 0, 3, "Expansion"},
                     {6, 7, 5, 0, 0, 0, 20, "Recorder"}, {7, 6, 6, 0, 0, 0, 21, "FOH rack"},
                     {8, 31, 7, 0, 0, 0, 22, "Backup cable"}}) {
        SetInt(enVirtualSystemDevicesPathType, d.entry, 0,
               uAES50Device::Make(d.kind, d.id, d.card1, d.card2, d.card3).m_nValue);
        SetInt(enVirtualSystemDevicesPathType, d.entry, 1, d.port);
        SetName(enVirtualSystemDevicesPathType, d.entry, 1, d.name);
    }
    for (int e = 9; e < 28; ++e)
        SetInt(enVirtualSystemDevicesPathType, e, 1, 27);
    GetInternalRoutingTable()->InitialiseRoutingList();

    bool ok = false;
    {
        patchingtest::PagePtr page = patchingtest::BuildPage();
        if (page) {
            CDC dc(nullptr);
            page->OnUpdateControlWithGlobalData();
            // Mic split socket 3 to line I/O output 1, and mic split socket 4 selected.
            const uGeneralRoutingStruct routed = uGeneralRoutingStruct::Source(enVirtualMicSplitCPU, 1, 2, false);
            SetInt(enVirtualSystemDevicesPathType, 0, 2, routed.m_nValue);
            page->m_arrSourceList.Add(uGeneralRoutingStruct::Source(enVirtualMicSplitCPU, 1, 3, false));
            GetInternalRoutingTable()->UpdateTableWithGlobalData();
            page->OnSelChangeTo(0);
            page->OnSelChangeFrom(0);
            page->OnUpdateControlWithGlobalData();
            if (CRoutingElementBase* e = patchingtest::FindElement(*page, [&](CRoutingElementBase& el) {
                    return !el.GetIsDestination() && el.GetSourceCount() > 0 && el.GetSource(0) == routed &&
                           el.GetElementPointer()->IsVisible();
                })) {
                const CRect r = e->GetElementPointer()->GetWindowPos();
                page->m_ptMouse = CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            }
            ok = Shot(*page, dc, 0, 0, 1, output + "/patching-stage-page1.png");
            page->m_ptMouse = CPoint(1000, 760);
            ok = Shot(*page, dc, 0, 0, 0, output + "/patching-stage-page2.png") && ok;
            ok = Shot(*page, dc, 1, 1, 1, output + "/patching-foh.png") && ok;
        }
    }
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return ok ? 0 : 1;
}
