// The store scene dialog painted headless over the data folder's pictures: its background picture
// and frame within its rectangle only, the option list's rows once options are added, and the OK
// and Cancel buttons only while the console's switches are on. Skipped without a GL context.
// PELTOSET_STORE_DIALOG_SHOT=<file> also writes the last frame as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "AutoStoreSceneDialog.h"
#include "ControlFactory.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "ParameterAddressing.h"

namespace
{
using RenderTest::ReadPixel;
using RenderTest::Rgba;

class StoreSceneDialogPaint : public RenderTest::HeadlessRenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        static const bool registered = [] {
            ControlFactoryCreator::Register();
            return true;
        }();
        (void)registered;
        m_cbaConsoleData->SetWriteLocally(true);
        Switches(0, 0);
        dialog.CreateWindow(&screen, CRect(0, 0, 390, 350), CStdStr<char>(), 0);
        screen.AddToMap(&dialog);
        dialog.InitialiseFonts();
        dialog.OnInitDynamicResources();
        dialog.OnPostCreate();
        dialog.OnInit();
        dialog.Open();
    }
    void TearDown() override
    {
        Switches(0, 0);
        CWnd::FlushFocusBuffer();
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    static void Switches(int ok, int cancel)
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 4, ok, false, false);
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 5, cancel, false, false);
    }
    // One frame as the render loop draws it: the per-frame update, the dialog over the screen,
    // then the windows with the focus (the scene name box once the dialog is open) above it.
    void Frame()
    {
        RenderTest::ClearFrame(0, 0, 0);
        dialog.OnUpdateControlWithGlobalData();
        dialog.OnPaint(&dc);
        const CArray<CWnd*, CWnd*> focused = g_apFocusedObjectMap;
        for (int i = 0; i < focused.GetSize(); ++i)
            focused[i]->OnPaint(&dc);
    }
    static std::vector<uint8_t> Strip(const CRect& r)
    {
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        std::vector<uint8_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
            {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * RenderTest::kScreenWidth + x) * 4];
                pixels.insert(pixels.end(), {p[0], p[1], p[2]});
            }
        return pixels;
    }
    static int Lit(const CRect& r)
    {
        return RenderTest::CountPixels(r.left, r.top, r.right, r.bottom,
                                       [](const Rgba& c) { return c.r != 0 || c.g != 0 || c.b != 0; });
    }
    void Configure()
    {
        dialog.ClearStoreOptions();
        dialog.UpdateStoreOptions(8, "Scene2", 2);
        dialog.UpdateStoreOptions(1, "", 1);
        dialog.UpdateStoreOptions(4, "Scene6", 2);
        dialog.UpdateStoreOptions(2, "Verse", 2 | 8 | 0x10);
        dialog.SetOverwriteData("Verse", "Band on stage");
    }

    ctltest::RecordingWnd screen{nullptr, "screen", false};
    CAutoStoreSceneDialog dialog;
    CDC dc{nullptr};
};

TEST_F(StoreSceneDialogPaint, BackgroundAndFrameStayWithinTheDialog)
{
    Frame();
    const CRect rect = dialog.GetWindowRect();
    ASSERT_EQ(rect.left + rect.Width() / 2, 512);
    // Inside: the background picture covers the middle; outside, a margin away, nothing is drawn.
    const CRect middle(rect.left + 150, rect.top + 165, rect.left + 250, rect.top + 180);
    EXPECT_EQ(Lit(middle), middle.Width() * middle.Height());
    EXPECT_EQ(Lit(CRect(0, 0, rect.left - 12, 768)), 0);
    EXPECT_EQ(Lit(CRect(rect.right + 12, 0, 1024, 768)), 0);
}

TEST_F(StoreSceneDialogPaint, OptionRowsAppearInTheList)
{
    CListBox* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(164));
    ASSERT_NE(list, nullptr);
    const CRect rows = list->GetWindowRect();
    Frame();
    const std::vector<uint8_t> empty = Strip(rows);
    Configure();
    Frame();
    EXPECT_NE(Strip(rows), empty);
    EXPECT_EQ(dialog.GetSelectedOption(), "Overwrite scene");
    // The proposed name shows in the focused name box: the box is painted, and "Verse" lights it.
    const CRect name = dialog.GetDynamicResource(153)->GetWindowRect();
    const std::vector<uint8_t> withName = Strip(name);
    dialog.GetDynamicResource(153)->SetWindowText("");
    Frame();
    EXPECT_NE(Strip(name), withName);
}

TEST_F(StoreSceneDialogPaint, OkAndCancelShowOnlyWhileTheirSwitchesAreOn)
{
    Configure();
    CWnd* ok = dialog.GetDynamicResource(105);
    CWnd* close = dialog.GetDynamicResource(106);
    ASSERT_TRUE(ok != nullptr && close != nullptr);
    // The buttons size themselves from their pictures.
    const CRect okRect = ok->GetWindowRect();
    const CRect closeRect = close->GetWindowRect();
    ASSERT_GT(okRect.Width(), 0);
    ASSERT_GT(closeRect.Width(), 0);
    Frame();
    const std::vector<uint8_t> okHidden = Strip(okRect), closeHidden = Strip(closeRect);
    EXPECT_FALSE(ok->IsVisible());
    Switches(1, 0);
    Frame();
    EXPECT_NE(Strip(okRect), okHidden);
    EXPECT_EQ(Strip(closeRect), closeHidden);
    Switches(1, 1);
    Frame();
    EXPECT_NE(Strip(closeRect), closeHidden);
    if (const char* shot = std::getenv("PELTOSET_STORE_DIALOG_SHOT"))
    {
        EXPECT_TRUE(RenderTest::SaveFramePNG(shot));
    }
    Switches(0, 0);
    Frame();
    EXPECT_EQ(Strip(okRect), okHidden);
}
}  // namespace
