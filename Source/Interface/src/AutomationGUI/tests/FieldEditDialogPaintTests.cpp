// The scene MIDI event editor painted headless over the data folder's pictures: the window takes
// the size of its mode's background and stays below the status bar and left of x 743; the event
// time is drawn in modes 1-3 only. Skipped without a GL context.
// PELTOSET_FIELD_EDITOR_SHOT=<file> also writes the MIDI event frame as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "AutomationFieldEditDialog.h"
#include "ControlFactory.h"
#include "DFBImage.h"
#include "GlobalResourcePool.h"
#include "HeadlessPool.h"

namespace
{
using E = CAutomationFieldEditDialog;

class FieldEditorPaint : public RenderTest::HeadlessRenderTest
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
        editor.CreateWindow(&screen, CRect(20, 30, 120, 130), CStdStr<char>(), 0);
        screen.AddToMap(&editor);
        editor.InitialiseFonts();
        editor.OnInitDynamicResources();
        editor.OnPostCreate();
        editor.OnInit();
    }
    void TearDown() override
    {
        CWnd::FlushFocusBuffer();
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    void Load(int mode, unsigned delay)
    {
        E::TDataBase copy;
        CAutomationDataBase scene;
        scene.m_ulPointSceneNumber = 2u << 16;
        scene.m_strScenePosition = "2";
        scene.m_strPointSceneName = "Verse";
        CMidiEvent midi;
        midi.SetEvent(0, 0, 144, 60, 100, 0, "2", "Verse", delay);
        scene.AddMidiEvent(midi);
        copy.Add(scene);
        editor.SetEventToEditFromCopy(2u << 16, mode, 0, copy);
    }
    void Frame()
    {
        RenderTest::ClearFrame(0, 0, 0);
        editor.OnUpdateControlWithGlobalData();
        editor.OnPaint(&dc);
    }
    std::vector<uint8_t> TimeStrip()
    {
        const CRect r = editor.GetWindowRect();
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        std::vector<uint8_t> pixels;
        for (int y = r.top + 108; y < r.top + 126; ++y)
            for (int x = r.left + 27; x < r.left + 235; ++x)
            {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * RenderTest::kScreenWidth + x) * 4];
                pixels.insert(pixels.end(), {p[0], p[1], p[2]});
            }
        return pixels;
    }

    ctltest::RecordingWnd screen{nullptr, "screen", false};
    CAutomationFieldEditDialog editor;
    CDC dc{nullptr};
};

TEST_F(FieldEditorPaint, SizedByItsBackgroundAndShowsTheEventTime)
{
    DFBImage* background = GetGlobalResourcePool()->GetImageFromID(1620);
    ASSERT_NE(nullptr, background);
    Load(1, 3723004);  // 01:02:03.004
    Frame();
    CRect rect = editor.GetWindowRect();
    EXPECT_EQ(20, rect.left);
    EXPECT_EQ(38, rect.top);  // not above the status bar's edge
    EXPECT_EQ(background->GetWidth(), rect.Width());
    EXPECT_EQ(background->GetHeight(), rect.Height());
    const std::vector<uint8_t> oneHour = TimeStrip();
    if (const char* shot = std::getenv("PELTOSET_FIELD_EDITOR_SHOT"))
    {
        EXPECT_TRUE(RenderTest::SaveFramePNG(shot));
    }
    Load(1, 0);
    Frame();
    EXPECT_NE(TimeStrip(), oneHour);
    // Mode 0 draws no time: the strip does not change with the event's delay.
    Load(0, 3723004);
    Frame();
    const std::vector<uint8_t> sceneA = TimeStrip();
    Load(0, 0);
    Frame();
    EXPECT_EQ(TimeStrip(), sceneA);
    // A window placed beyond x 743 is moved back.
    editor.SetWindowPos(CRect(900, 200, 1000, 300));
    Frame();
    EXPECT_EQ(743, editor.GetWindowRect().left);
    EXPECT_EQ(200, editor.GetWindowRect().top);
}
}  // namespace
