// Opens the show editor page against the console simulator's demo show, headless over the build's
// data folder, inside a private network namespace of its own; writes a PNG of the page (24 matrix
// outputs) and one of the smaller console (8), and checks that the veil over the matrix sends
// (471,356)-(709,398) on the screen is painted only with 23 matrix outputs or fewer.
//
//   show_editor_shots <data folder> <output folder>

#include <cstdio>
#include <filesystem>

#include "ControlFactory.h"
#include "DC.h"
#include "GlobalData.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "PPCArray.h"
#include "PrivateNetwork.h"
#include "ShowAutomationEditor.h"
#include "ShowEditorView.h"

namespace
{
const char* const g_pszInsideMarker = "SHOW_EDITOR_SHOTS_PRIVATE_NETNS";
int g_failures = 0;

void Expect(bool ok, const char* what)
{
    std::printf("  %-58s %s\n", what, ok ? "ok" : "FAILED");
    g_failures += ok ? 0 : 1;
}

void Paint(showauto::CSimulatedEditor& editor, CShowEditorView& page)
{
    CDC dc(nullptr);
    for (int frame = 0; frame < 3; ++frame)
    {
        RenderTest::ClearFrame(0, 0, 0);
        editor.Frame(nullptr);
        page.OnUpdateControlWithGlobalData();
        editor.m_oScreen.OnPaint(&dc);
        editor.m_oScreen.OnPaintAlpha(&dc);
    }
}

// Pixels that differ between two frames inside and outside the veil's rectangle.
struct SDiff
{
    int inside = 0, outside = 0;
};

int Run(int argc, char** argv)
{
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out);
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why))
    {
        std::fprintf(stderr, "show_editor_shots: no GL context: %s\n", why.c_str());
        return testsupport::kSkipExitCode;
    }
    (void)argc;
    ControlFactoryCreator::Register();
    showauto::CSimulatedEditor editor;
    if (!editor.Start(CONSOLESIM_PATH, why, false) || !editor.WaitForDemoShow())
    {
        std::fprintf(stderr, "show_editor_shots: %s\n", why.empty() ? "the demo show did not arrive" : why.c_str());
        return 1;
    }
    editor.m_oPage.SetVisible(false);
    CShowEditorView page(m_GlobalPPCHelper);
    dlgtest::CreateDialog(editor.m_oScreen, page, CRect(0, 38, 1024, 768), "Home", 0);
    page.SetAutomationManager(editor.m_spoClient.get());
    page.SetVisible(true);
    CArray<CStdStr<char>, CStdStr<char>> chosen;
    chosen.Add(CStdStr<char>("2"));
    chosen.Add(CStdStr<char>("3.5"));
    page.InstantiateWithSceneList(chosen);
    page.OnUpdateControlWithGlobalData();
    if (CListBox* inputs = page.List(CShowEditorView::kInputs))
        for (int i : {0, 2, 3})
            inputs->SetMultiSelAt(i, true);
    // Some options on: the console toggles the pressed switches, the store follows.
    page.OnClickedSelectAllOptions(CPoint(0, 0));
    m_cbaConsoleData->FlushPPCs();
    editor.FramesUntil([&] {
        int value = 0;
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enGlobals, 0, 109, value);
        return value == 1;
    }, 5000);

    Paint(editor, page);
    Expect(RenderTest::SaveFramePNG((out / "show-editor-page.png").string()), "show-editor-page.png written");
    std::vector<RenderTest::Rgba> full;
    for (int y = 38; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            full.push_back(RenderTest::ReadPixel(x, y));
    CGlobalData& global = CGlobalDataSingleton::Instance();
    int const matrix = global.m_nSystemRuntimeMatrix;
    global.m_nSystemRuntimeMatrix = 23;
    Paint(editor, page);
    SDiff diff;
    for (int y = 38; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            RenderTest::Rgba const now = RenderTest::ReadPixel(x, y);
            RenderTest::Rgba const before = full[static_cast<size_t>((y - 38) * 1024 + x)];
            if (!RenderTest::Near(now, before, 3))
                (x >= 471 && x < 709 && y >= 356 && y < 398 ? diff.inside : diff.outside)++;
        }
    std::printf("  with 23 matrix outputs: %d pixels changed inside the veil, %d outside (the matrix list)\n", diff.inside, diff.outside);
    Expect(diff.inside > 238 * 42 / 2, "veil painted over (471,356)-(709,398) with 23 outputs");
    global.m_nSystemRuntimeMatrix = 8;
    Paint(editor, page);
    Expect(RenderTest::SaveFramePNG((out / "show-editor-page-8-matrix.png").string()), "show-editor-page-8-matrix.png written");
    global.m_nSystemRuntimeMatrix = matrix;
    page.SetAutomationManager(nullptr);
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
        std::fprintf(stderr, "usage: show_editor_shots <data folder> <output folder>\n");
        return 2;
    }
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &Run);
}
