// Opens the show automation page against the console simulator's demo show, headless over the
// build's data folder, inside a private network namespace of its own; writes one PNG of the page
// and checks a few pixels: the global row and a scene row in their colours, the scene markers, and
// the cyan clock text.
//
//   show_automation_shots <data folder> <output folder>

#include <cstdio>
#include <filesystem>

#include "ControlFactory.h"
#include "DC.h"
#include "HeadlessPool.h"
#include "PrivateNetwork.h"
#include "ShowAutomationEditor.h"

namespace
{
const char* const g_pszInsideMarker = "SHOW_AUTOMATION_SHOTS_PRIVATE_NETNS";
int g_failures = 0;

void Expect(bool ok, const char* what)
{
    std::printf("  %-58s %s\n", what, ok ? "ok" : "FAILED");
    g_failures += ok ? 0 : 1;
}

bool Is(const RenderTest::Rgba& c, int r, int g, int b) { return RenderTest::Near(c, RenderTest::Rgba{uint8_t(r), uint8_t(g), uint8_t(b), 255}, 6); }

void Paint(showauto::CSimulatedEditor& editor)
{
    CDC dc(nullptr);
    for (int frame = 0; frame < 3; ++frame)
    {
        RenderTest::ClearFrame(0, 0, 0);
        editor.Frame(nullptr);
        editor.m_oScreen.OnPaint(&dc);
        editor.m_oScreen.OnPaintAlpha(&dc);
    }
}

int Run(int argc, char** argv)
{
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out);
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why))
    {
        std::fprintf(stderr, "show_automation_shots: no GL context: %s\n", why.c_str());
        return testsupport::kSkipExitCode;
    }
    (void)argc;
    ControlFactoryCreator::Register();
    showauto::CSimulatedEditor editor;
    if (!editor.Start(CONSOLESIM_PATH, why, false))
    {
        std::fprintf(stderr, "show_automation_shots: %s\n", why.c_str());
        return 1;
    }
    if (!editor.WaitForDemoShow())
    {
        std::fprintf(stderr, "show_automation_shots: the demo show did not arrive\n");
        return 1;
    }
    // One NEXT: the console recalls scene 3, so that last, jog and next markers all show.
    editor.Release(CGeneralAutomationEventView::kNext);
    editor.FramesUntil([&] { return editor.Marker("3") == 6554; });
    Paint(editor);
    const std::string path = (out / "show-automation-page.png").string();
    Expect(RenderTest::SaveFramePNG(path), "show-automation-page.png written");

    CGridControl* grid = editor.Grid();
    const int top = grid != nullptr ? grid->GetWindowRect().top : 0;
    const int height = grid != nullptr ? grid->GetRowHeight() : 19;
    auto rowPixel = [&](int row, int x) { return RenderTest::ReadPixel(x, top + height * (row + 1) + height / 2); };
    const RenderTest::Rgba global = rowPixel(0, 990);
    const RenderTest::Rgba scene1 = rowPixel(editor.SceneRow("1"), 990);
    std::printf("  global row pixel %d,%d,%d  scene 1 row pixel %d,%d,%d\n", global.r, global.g, global.b, scene1.r, scene1.g, scene1.b);
    Expect(Is(global, 0xC6, 0xD7, 0xEA), "global row drawn in its colour word 0xFFEAD7C6");
    Expect(Is(scene1, 0xE1, 0xEA, 0xF4), "scene 1 row (copy position 1) drawn in 0xFFF4EAE1");
    Expect(editor.Marker("2") == 6553 && editor.Marker("3") == 6554 && editor.Marker("3.5") == 6555,
           "markers: last on 2, jog on 3, next on 3.5");
    const int cyan = RenderTest::CountPixels(380, 120, 640, 200, [](const RenderTest::Rgba& c) { return c.r < 90 && c.g > 180 && c.b > 180; });
    std::printf("  cyan pixels around the clock: %d\n", cyan);
    Expect(cyan > 40, "clock, date and elapsed time drawn in cyan");
    editor.Stop();
    return g_failures == 0 ? 0 : 1;
}
}  // namespace

bool showauto::CScreen::OnPaint(CDC* dc)
{
    dc->FillSolidRect(m_rcWindow, 24, 28, 34, 255);
    return CWnd::OnPaint(dc);
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: show_automation_shots <data folder> <output folder>\n");
        return 2;
    }
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &Run);
}
