// The scope, hardware-safe and lock pages painted headless over the data folder's pictures: the
// colour swatches where the channels' colours put them, the safe buttons' pictures by the state of
// their switches, and the lock view's fill, prompt side and unlock button. Skipped without GL.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "BMAContainer.h"
#include "HeadlessPool.h"
#include "LNZSafeView.h"
#include "LNZScopeSettingsViews.h"
#include "LockView.h"
#include "ViewsTestSupport.h"

namespace {

using RenderTest::ReadPixel;
using RenderTest::Rgba;

void SetInteger(int pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
}

class ViewsPaint : public RenderTest::HeadlessRenderTest {
protected:
    CDC dc{nullptr};
    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        RenderTest::SetupConsoleProjection();
        RenderTest::ClearFrame(0, 0, 0);
        m_cbaConsoleData->SetWriteLocally(true);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }
    void Frame(CWnd& page)
    {
        RenderTest::ClearFrame(0, 0, 0);
        page.OnUpdateControlWithGlobalData();
        page.OnPaint(&dc);
    }
};

TEST_F(ViewsPaint, ScopeSwatchesLieWhereTheChannelColoursPutThem)
{
    SetInteger(1, 0, 15, 0x00FF0000);   // input 0 blue
    SetInteger(1, 12, 15, 0x000000FF);  // input 12 red
    SetInteger(1, 36, 15, 0x0000FF00);  // input 36 green
    SetInteger(1, 1, 15, static_cast<int>(0xFF000000u));  // alpha alone: black
    SetInteger(1, 2, 15, 0x00FFFFFF);
    SetInteger(4, 2, 11, 0x0000FF00);  // master 2 green
    SetInteger(12, 0, 0, 0x00FF0000);  // mute group 0 blue
    SetInteger(10, 17, 0, 0x000000FF);  // VCA group 17 red
    auto* page = viewstest::BuildPage<CLNZScopeSettingsStoreView>(CLNZScopeSettingsStoreView::kViewID);
    ASSERT_NE(page, nullptr);
    Frame(*page);
    // Input 0 covers x 24-35, y 91-100 of the screen; the next swatch starts at 37.
    for (const CPoint& p : {CPoint(24, 91), CPoint(35, 100), CPoint(30, 95)})
        EXPECT_EQ(ReadPixel(p.x, p.y), (Rgba{0, 0, 255, 255})) << p.x << "," << p.y;
    EXPECT_NE(ReadPixel(36, 95), (Rgba{0, 0, 255, 255}));
    EXPECT_NE(ReadPixel(24, 101), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(40, 95), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(55, 95), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(ReadPixel(201, 91), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(24, 197 + 38), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(ReadPixel(987, 53 + 38), (Rgba{0, 255, 0, 255}));

    // The second page shows the group swatches instead.
    page->OnClickedChangePage(CPoint(0, 0), 1);
    Frame(*page);
    EXPECT_EQ(ReadPixel(357, 532 + 38), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(357 + 7 * 13, 581 + 38), (Rgba{255, 0, 0, 255}));
    EXPECT_NE(ReadPixel(30, 95), (Rgba{0, 0, 255, 255}));
    for (int p : {0, 12, 36, 1, 2})
        SetInteger(1, p, 15, 0);
    SetInteger(4, 2, 11, 0);
    SetInteger(12, 0, 0, 0);
    SetInteger(10, 17, 0, 0);
    delete page;
    viewstest::RemoveLayoutRecords({362});
}

TEST_F(ViewsPaint, BlankingPlatesCoverTheChannelsTheConsoleLacks)
{
    viewstest::RuntimeCounts counts;
    // A point inside each plate that no swatch or control covers: (x + 60, y + 8) of its place.
    const CPoint plates[] = {{275 + 60, 236 + 38 + 8}, {408 + 60, 236 + 38 + 8}, {9 + 60, 420 + 38 + 8},
                             {142 + 60, 420 + 38 + 8}, {676 + 60, 220 + 38 + 8}};
    auto paint = [&](int inputs, int matrix) {
        counts.Set(inputs, 24, matrix, 72);
        auto* page = viewstest::BuildPage<CLNZScopeSettingsRecallView>(CLNZScopeSettingsRecallView::kViewID);
        EXPECT_NE(page, nullptr);
        std::vector<Rgba> pixels;
        if (page != nullptr) {
            Frame(*page);
            for (const CPoint& p : plates)
                pixels.push_back(ReadPixel(p.x, p.y));
        }
        delete page;
        viewstest::RemoveLayoutRecords({363});
        return pixels;
    };
    const std::vector<Rgba> full = paint(144, 24);
    const std::vector<Rgba> small = paint(48, 8);
    const std::vector<Rgba> some = paint(64, 24);
    ASSERT_EQ(full.size(), 5u);
    ASSERT_EQ(small.size(), 5u);
    ASSERT_EQ(some.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(small[i], full[i]) << "plate " << i << " with 48 inputs and 8 matrices";
        // 64 inputs and 24 matrices: only the two plates of the third row.
        EXPECT_EQ(some[i] != full[i], i == 2 || i == 3) << "plate " << i << " with 64 inputs";
    }
}

TEST_F(ViewsPaint, SafeButtonsShowTheirSwitchesAndTheLockViewCoversThePage)
{
    auto* page = viewstest::BuildPage<CLNZSafeView>(CLNZSafeView::kViewID);
    ASSERT_NE(page, nullptr);
    Frame(*page);
    // Input 0's automation safe at (23, 105) on the page: yellow when on.
    const Rgba off = ReadPixel(29, 105 + 38 + 7);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 359, 1, false, false);
    Frame(*page);
    const Rgba on = ReadPixel(29, 105 + 38 + 7);
    EXPECT_NE(on, off);
    EXPECT_GT(on.r, 150);
    EXPECT_GT(on.g, 150);
    EXPECT_LT(on.b, 120);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 359, 0, false, false);
    delete page;
    viewstest::RemoveLayoutRecords({CGenericSafeView::kLayoutParent});

    auto* lock = viewstest::BuildPage<CLockView>(CLockView::kViewID);
    ASSERT_NE(lock, nullptr);
    lock->FollowLockState(1);
    RenderTest::ClearFrame(0, 0, 0);
    lock->OnPaint(&dc);
    EXPECT_EQ(ReadPixel(900, 700), (Rgba{235, 235, 235, 255}));
    EXPECT_NE(ReadPixel(6 + 60, 608 + 20), (Rgba{235, 235, 235, 255}));  // the unlock button
    EXPECT_NE(ReadPixel(200, 200), (Rgba{235, 235, 235, 255}));          // the splash picture
    delete lock;
    CWnd::FlushFocusBuffer();
}

}  // namespace
