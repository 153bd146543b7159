// Paints the scope and hardware-safe pages headless and writes the frames as PNGs: the store-scope
// page's channels page with some channel colours and send safes set, the same page with an input's
// send grid open, and the hardware-safe page with some safes on.
//
//   views_shot <data folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BMAContainer.h"
#include "HeadlessShots.h"
#include "LNZSafeView.h"
#include "LNZScopeSettingsViews.h"
#include "ViewsTestSupport.h"

namespace {

bool Save(CWnd& page, CDC& dc, const std::string& folder, const char* name)
{
    RenderTest::ClearFrame(0, 0, 0);
    page.OnUpdateControlWithGlobalData();
    page.OnPaint(&dc);
    CWnd::ForEachFocusedWindow([&dc](CWnd* wnd) { return wnd->OnPaint(&dc); });
    const std::string path = folder + "/" + name;
    return ctltest::WriteShot(path, "views_shot");
}

void Set(tagenPPCMessageType type, int pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(type, static_cast<tagenVirtualPathType>(pathType), path, parameter, value, false, false);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "views_shot", output, 1); code != -1)
        return code;
    m_cbaConsoleData->SetWriteLocally(true);
    // Channel colours: inputs in a rainbow of eight, the outputs in two colours, the groups in one.
    const unsigned colours[] = {0x003030E0, 0x0030A0F0, 0x0030E0E0, 0x0040D040,
                                0x00E0C040, 0x00E06040, 0x00C050C0, 0x00808080};
    for (int c = 0; c < 144; ++c)
        Set(enPPCIntegerMessage, 1, c, 15, static_cast<int>(colours[(c / 4) % 8]));
    for (int m = 0; m < 24; ++m)
        Set(enPPCIntegerMessage, 5, m, 11, 0x00E0A040);
    for (int s = 0; s < 72; ++s)
        Set(enPPCIntegerMessage, 3, s, 11, 0x0040A0E0);
    for (int r = 0; r < 24; ++r)
        Set(enPPCIntegerMessage, 2, r, 12, 0x0060C060);
    for (int m = 0; m < 3; ++m)
        Set(enPPCIntegerMessage, 4, m, 11, 0x00F0F0F0);
    // Store safes of sends: input 0 all 96, input 1 some, sub-mix 3 all 24.
    for (int k = 0; k < 72; ++k)
        Set(enPPCSwitchMessage, 1, 0, 377 + k, 1);
    for (int k = 0; k < 24; ++k)
        Set(enPPCSwitchMessage, 1, 0, 521 + k, 1);
    Set(enPPCSwitchMessage, 1, 1, 379, 1);
    Set(enPPCSwitchMessage, 1, 5, 379, 1);
    Set(enPPCSwitchMessage, 1, 5, 528, 1);
    for (int k = 0; k < 24; ++k)
        Set(enPPCSwitchMessage, 3, 3, 159 + k, 1);

    CDC dc(nullptr);
    auto* scope = viewstest::BuildPage<CLNZScopeSettingsStoreView>(CLNZScopeSettingsStoreView::kViewID);
    if (scope == nullptr)
        return 1;
    bool ok = Save(*scope, dc, output, "scope_first_page.png");
    // Input 5's grid, opened where its sends button was released; the pointer on send 3.
    CWnd* sends = scope->GetDynamicResource(100205);
    if (sends != nullptr) {
        const CRect r = sends->GetWindowRect();
        scope->OnNotifyParent(sends, 4, r.left, r.bottom, 0, 0);
        for (int frame = 0; frame < 2; ++frame) {
            scope->m_oInputsScopeGrid.OnMouseMove(CPoint(r.left + 2 * 32 + 10, r.bottom + 2 * 42 + 10));
            ok = Save(*scope, dc, output, "scope_grid_open.png") && ok;
        }
    }
    delete scope;
    CWnd::FlushFocusBuffer();
    viewstest::RemoveLayoutRecords({362});

    // Hardware safes: input 0's six, the fader safes of inputs 10-19, every mute safe of the matrices,
    // master 1's automation safe, VCA group 4's three safes, effects unit 12.
    for (int p = 356; p <= 361; ++p)
        Set(enPPCSwitchMessage, 1, 0, p, 1);
    for (int c = 10; c < 20; ++c)
        Set(enPPCSwitchMessage, 1, c, 361, 1);
    for (int m = 0; m < 24; ++m)
        Set(enPPCSwitchMessage, 5, m, 58, 1);
    Set(enPPCSwitchMessage, 4, 1, 65, 1);
    for (int p = 462; p <= 464; ++p)
        Set(enPPCSwitchMessage, 10, 4, p, 1);
    Set(enPPCSwitchMessage, 7, 12, 4, 1);
    auto* safe = viewstest::BuildPage<CLNZSafeView>(CLNZSafeView::kViewID);
    if (safe == nullptr)
        return 1;
    ok = Save(*safe, dc, output, "safe_page.png") && ok;
    delete safe;
    return ok ? 0 : 1;
}
