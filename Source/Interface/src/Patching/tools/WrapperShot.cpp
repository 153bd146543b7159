// Paints the patching page's wrappers headless, as the page shows its tabs, and writes one PNG per
// pair of tabs: four devices and two loaded effects in the store; From tab 1 and To tab 1 (stage
// devices), then From tab 6 (effects outputs) and To tab 3 (channel sources and tape returns).
//
//   wrapper_shot <data folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DC.h"
#include "GlobalData.h"
#include "HeadlessShots.h"
#include "StoreNames.h"
#include "WrapperTestSupport.h"

namespace {

using routingtest::SetName;

void SetInt(tagenVirtualPathType pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pathType, path, parameter, value, false, false);
}

// One frame with the two tabs shown; every other tab group hidden, as the page hides them.
bool Shot(wrappertest::Page& page, CDC& dc, int to, int from, const std::string& path)
{
    page.Frame(to, from);
    for (int id : PatchingTabs::kFromTabs)
        if (id != from)
            page.window.SetVisibleByParentID(id, false);
    for (int id : PatchingTabs::kToTabs)
        if (id != to)
            page.window.SetVisibleByParentID(id, false);
    RenderTest::ClearFrame(40, 44, 52);
    page.window.OnPaint(&dc);
    return ctltest::WriteShot(path, "wrapper_shot");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "wrapper_shot", output, 1); code != -1)
        return code;
    m_cbaConsoleData->SetWriteLocally(true);

    // Stage ports 11-14: a line I/O unit, a mic split unit, unit A of an SB73 and an SB63.
    struct Device {
        int entry, kind, id, card1, card2, card3, port;
        const char* name;
    };
    for (Device d : {Device{0, 2, 0, 2, 4, 5, 10, "Stage left"}, {1, 1, 1, 1, 0, 1, 11, "Drum split"},
                     {2, 19, 2, 2, 3, 7, 12, "Band box"}, {3, 34, 3, 5, 4, 3, 13, "Monitor world"}}) {
        SetInt(enVirtualSystemDevicesPathType, d.entry, 0, uAES50Device::Make(d.kind, d.id, d.card1, d.card2, d.card3).m_nValue);
        SetInt(enVirtualSystemDevicesPathType, d.entry, 1, d.port);
        SetName(enVirtualSystemDevicesPathType, d.entry, 1, d.name);
    }
    // A stereo delay in slot 1 and a pitch shifter in slot 3.
    const int effects[][4] = {{0, 18, 2, 2}, {2, 8, 2, 1}};
    for (const auto& fx : effects) {
        SetInt(enVirtualInternalFX, fx[0], 0, fx[1]);
        SetInt(enVirtualInternalFX, fx[0], 2, fx[2]);
        SetInt(enVirtualInternalFX, fx[0], 3, fx[3]);
    }
    SetName(enVirtualInternalFX, 0, 1, "Vox delay");
    SetName(enVirtualInternalFX, 2, 1, "Doubler");

    bool ok;
    {
        wrappertest::Page page;
        CDC dc(nullptr);
        using namespace PatchingTabs;
        // Sources stand on the left half of the page, destinations on the right.
        ok = Shot(page, dc, kToTab1, kFromTab1, output + "/wrappers-from-1-to-1.png");
        ok = Shot(page, dc, kToTab3, kFromTab6, output + "/wrappers-from-6-to-3.png") && ok;
    }
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return ok ? 0 : 1;
}
