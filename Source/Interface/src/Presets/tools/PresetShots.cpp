// Opens the preset library page with a small library, and the store preset dialog raised over an
// input for "Input EQ", headless over the build's data folder, writes one PNG of each and checks
// a few pixels: the page's heading row and preset rows in their colours, the store dialog's grid
// rows and the dialog's background in place.
//
//   preset_shots <data folder> <output folder>

#include "AutomationPresetManager.h"
#include "CClientMessagingManager.h"
#include "ControlFactory.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "DialogTestSupport.h"
#include "GridControl.h"
#include "HeadlessShots.h"
#include "MessagingTestSupport.h"
#include "PresetDialogs.h"
#include "PresetManagerView.h"
#include "SharedMemoryComms.h"

#include <cstdio>
#include <filesystem>

namespace
{
using ctltest::CEmptyScreen;

CPPCPreset Preset(const char* type, const char* context, const char* name, const char* notes,
                  std::vector<tPPCPacket> records = {})
{
    CPPCPreset preset;
    preset.SetPresetDescriptions(type, context, "ID", name, notes, "Ann", "other");
    preset.SetDateAndTime("18", "12", "26", "03", "25", "00");
    CPPCArray array;
    for (const tPPCPacket& r : records)
        array.AddPacket(r);
    preset.InitialiseWithTemplateArray(array, -1, false);
    return preset;
}

tPPCPacket FxRecord(int type)
{
    tPPCPacket r(enPPCIntegerMessage, enVirtualInternalFX, 0, 0);
    r.SetInt(type);
    return r;
}

int g_failures = 0;

void Expect(bool ok, const char* what)
{
    std::printf("  %-58s %s\n", what, ok ? "ok" : "FAILED");
    g_failures += ok ? 0 : 1;
}

bool Is(const RenderTest::Rgba& c, int r, int g, int b) { return RenderTest::Near(c, RenderTest::Rgba{uint8_t(r), uint8_t(g), uint8_t(b), 255}, 6); }

void Frames(CWnd& screen, CWnd* top)
{
    CDC dc(nullptr);
    for (int frame = 0; frame < 3; ++frame)
    {
        RenderTest::ClearFrame(0, 0, 0);
        screen.OnUpdateControlWithGlobalData();
        if (top != nullptr)
            top->OnUpdateControlWithGlobalData();
        screen.OnPaint(&dc);
        if (top != nullptr)
        {
            top->OnPaint(&dc);
            top->OnPaintAlpha(&dc);
        }
    }
}
}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "preset_shots", output, 77); code != -1)
        return code;  // 77: skipped
    const std::filesystem::path out(output);
    ControlFactoryCreator::Register();
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetWriteLocally(true);

    // A preset library client that is never connected: the page reads its cached library state.
    MessagingTest::CRecordingLog log(false);
    auto* socket = new MessagingTest::CScriptedSocket(log);
    Messaging::CClientMessagingManager manager(socket, log);
    CPPCPresetLibrary clientLibrary;
    CAutomationPresetManager client(clientLibrary, manager, log);
    client.StopService();
    client.UpdatePresetLib(CStdStr<char>("Tour2026.prs"), true);

    CPPCPresetLibrary library;
    library.CreateLibrary("Tour2026", "FOH crew", false);
    library.AddPreset(Preset("Input EQ", "enVirtualMicInputs", "Lead vocal", "warm, cut 300 Hz"));
    library.AddPreset(Preset("Whole Channel", "enVirtualMicInputs", "Kick in", "gate fast"));
    library.AddPreset(Preset("Input EQ", "enVirtualMicInputs", "Snare top", "bright"));
    library.AddPreset(Preset("Output EQ", "enVirtualMainOuts", "Fill L", "matrix fill"));
    library.AddPreset(Preset("Fx Unit", "enVirtualInternalFX", "Big plate", "2.4 s", {FxRecord(15)}));
    library.AddPreset(Preset("System Patching", "none", "Stage box A", ""));
    CPPCArrayHelper helper;
    CPPCArray eq;
    eq.AddTemplate(enVirtualMicInputs, 2, enPPCRotaryMessage, 0);
    eq.AddTemplate(enVirtualMicInputs, 5, enPPCRotaryMessage, 0);
    helper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, &eq);

    // The library page, as the main screen shows it after menu option 101.
    {
        CEmptyScreen screen;
        CPresetManagerView page(library, helper);
        dlgtest::CreateDialog(screen, page, CRect(0, 38, 1024, 768), "Home", 0);
        page.SetPresetManager(&client);
        page.SetVisible(true);
        Frames(screen, nullptr);
        const std::string path = (out / "preset-library-page.png").string();
        Expect(RenderTest::SaveFramePNG(path), "preset-library-page.png written");
        auto* grid = dynamic_cast<CGridControl*>(page.GetDynamicResource(15820));
        Expect(grid != nullptr && grid->GetCount() == 11, "grid: 6 presets under 5 headings");
        // Row r lies below the grid's header bar, 17 pixels a line; the grid paints colour words with
        // red in the low byte, as every colour word of the console.
        const int top = grid != nullptr ? grid->GetWindowRect().top : 0;
        const RenderTest::Rgba heading = RenderTest::ReadPixel(1000, top + 17 + 8);
        const RenderTest::Rgba preset = RenderTest::ReadPixel(1000, top + 2 * 17 + 8);
        const RenderTest::Rgba empty = RenderTest::ReadPixel(1000, top + 20 * 17 + 8);
        std::printf("  heading pixel %d,%d,%d  preset pixel %d,%d,%d  empty row pixel %d,%d,%d\n", heading.r, heading.g,
                    heading.b, preset.r, preset.g, preset.b, empty.r, empty.g, empty.b);
        Expect(Is(heading, 0x91, 0xB1, 0xD6), "heading row drawn in its colour word 0xFFD6B191");
        Expect(Is(preset, 0xE1, 0xEA, 0xF4), "first preset row (odd) drawn in its colour word 0xFFF4EAE1");
        CWnd::FlushFocusBuffer();
    }

    // The store dialog raised for "Input EQ" on input 5.
    {
        store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 5, 2, 0.4f, false, false);
        CEmptyScreen screen;
        CPresetSaveDialog dialog(helper);
        const CRect size = WndImageBounds(1423);
        dlgtest::CreateDialog(screen, dialog, CRect(20, 30, 20 + size.Width(), 30 + size.Height()), "", -1);
        dialog.m_pPresetManager = &client;
        dialog.Raise(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, 5, library);
        if (CWnd* notes = dialog.GetDynamicResource(15826))
            notes->SetWindowText("Captured at sound check");
        Frames(screen, &dialog);
        const std::string path = (out / "store-preset-dialog.png").string();
        Expect(RenderTest::SaveFramePNG(path), "store-preset-dialog.png written");
        auto* grid = dynamic_cast<CGridControl*>(dialog.GetDynamicResource(15833));
        Expect(grid != nullptr && grid->GetCount() == 2, "grid: the two input EQ presets");
        Expect(dialog.m_Preset.GetSize() == 2 && dialog.m_Preset[0].m_nPath == 5, "two records captured for input 5");
        const CRect r = dialog.GetWindowRect();
        const RenderTest::Rgba outside = RenderTest::ReadPixel(r.left - 30, r.top + 40);
        const RenderTest::Rgba inside = RenderTest::ReadPixel(r.left + 600, r.top + 120);
        std::printf("  outside %d,%d,%d inside %d,%d,%d\n", outside.r, outside.g, outside.b, inside.r, inside.g, inside.b);
        Expect(Is(outside, 24, 28, 34) && !Is(inside, 24, 28, 34), "dialog drawn over the screen, not outside it");
        CWnd::FlushFocusBuffer();
    }
    client.StopService();
    if (const char* prefix = std::getenv("PELTOSET_SHM_PREFIX"))
        SharedMemoryComms::RemoveAllObjects(prefix);
    return g_failures == 0 ? 0 : 1;
}
