// Paints the input routing page headless with its destination menus open and writes the frames as
// PNGs: the input channels grid with the pointer on a cell, and a mic-split box with its meters.
//
//   input_routing_shot <data folder> <output folder>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "GlobalData.h"
#include "HeadlessShots.h"
#include "InputRoutingPageSupport.h"
#include "StoreNames.h"

namespace {

using routingtest::SetName;

// Paints the page and the menus above it on a cleared frame and writes it.
bool Save(CInputRoutingPageView& page, CDC& dc, const std::string& folder, const char* name)
{
    RenderTest::ClearFrame(0, 0, 0);
    irtest::PaintFrame(page, dc);
    const std::string path = folder + "/" + name;
    return ctltest::WriteShot(path, "input_routing_shot");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "input_routing_shot", output, 1); code != -1)
        return code;

    // Channel names and mic levels as a console might hold them.
    const char* const names[] = {"Kick", "Snare", "HiHat", "Tom 1", "Tom 2", "OH L", "OH R", "Bass",
                                 "Gtr 1", "Gtr 2", "Keys L", "Keys R", "Vox 1", "Vox 2", "Vox 3", "Sax"};
    for (int k = 0; k < 24; ++k) {
        char label[8];
        std::snprintf(label, sizeof label, "Ch%d", k + 1);
        SetName(enVirtualMicInputs, k, 0, label);
        if (k < 16)
            SetName(enVirtualMicInputs, k, 1, names[k]);
    }
    for (int input = 24; input < 48; ++input)
        m_cbaConsoleData->SetPPC(enPPCMeterMessage, enVirtualMicInputs, input, 0,
                                 static_cast<unsigned char>(40 + (input * 37) % 200), false, false);

    CInputRoutingPageView* page = irtest::BuildPage();
    if (page == nullptr) {
        std::fprintf(stderr, "input_routing_shot: view 113 is not the input routing page\n");
        return 1;
    }
    CGlobalDataSingleton::Instance().m_bSpecialEffects = true;
    CDC dc(nullptr);
    CMasterRoutingObject& m = page->m_DestinationMenus;

    // The rope hangs from a press on the grid's second cell; the menus open at route button 3.
    page->OnLButtonDown(CPoint(330, 200));
    page->OnLButtonUp(CPoint(330, 200));
    for (int i = 0; i < 30; ++i)
        irtest::FrameAt(*page, dc, CPoint(470, 330));
    CWnd* route = page->GetDynamicResource(kInputRoutingRouteButtonID + 2);
    if (route == nullptr)
        return 1;
    page->OnLButtonDown(route->GetWindowRect().TopLeft());
    page->OnLButtonUp(route->GetWindowRect().TopLeft());
    irtest::FrameAt(*page, dc, route->GetWindowRect().TopLeft());
    irtest::FrameAt(*page, dc, irtest::ArrowOf(m.m_MainMenu, 2));      // Internal
    irtest::FrameAt(*page, dc, irtest::ArrowOf(m.m_InternalMenu, 1));  // Input Channels
    irtest::FrameAt(*page, dc, irtest::CellCentre(m.m_InputChannelsMenu, 6, 4));
    bool ok = Save(*page, dc, output, "input-routing-input-channels.png");

    // The external side: a press on the page closes the menus, the route button opens them again,
    // and the second mic split's box shows its meters.
    irtest::FrameAt(*page, dc, CPoint(100, 700));
    page->OnLButtonDown(CPoint(100, 700));
    page->OnLButtonUp(CPoint(100, 700));
    page->OnLButtonDown(route->GetWindowRect().TopLeft());
    page->OnLButtonUp(route->GetWindowRect().TopLeft());
    irtest::FrameAt(*page, dc, route->GetWindowRect().TopLeft());
    irtest::FrameAt(*page, dc, irtest::ArrowOf(m.m_MainMenu, 3));      // External
    // Along the row to its arrow, so that the first box's menu, opened on the way, closes again.
    irtest::FrameAt(*page, dc, CPoint(m.m_ExternalMenu.GetWindowRect().left + 8, irtest::RowCentre(m.m_ExternalMenu, 1).y));
    irtest::FrameAt(*page, dc, irtest::ArrowOf(m.m_ExternalMenu, 1));  // MicSplit 2
    irtest::FrameAt(*page, dc, irtest::CellCentre(m.m_ExternalBoxMenus[1], 3, 2));
    ok = Save(*page, dc, output, "input-routing-mic-split.png") && ok;

    irtest::DestroyPage(page);
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return ok ? 0 : 1;
}
