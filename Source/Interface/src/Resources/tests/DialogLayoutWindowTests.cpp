// Windows built from the dialog layout table through the control factory: one control per record
// in table order, and a lookup of an id that several records share finds the first of them.

#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "DialogLayoutTable.h"

#include <gtest/gtest.h>

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class DialogWindows : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    void SetUp() override
    {
        ctltest::Images();
        // OK, small round close and Cancel, with sizes of their own.
        ctltest::FakeImage(6101, 46, 22);
        ctltest::FakeImage(1448, 18, 18);
        ctltest::FakeImage(6105, 48, 22);
        ControlFactoryCreator::Register();
        GetGlobalResourceList()->clear();
        testing::internal::CaptureStdout();
        AppendDialogLayoutTable(*GetGlobalResourceList());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "init DIALOGs\n");
    }
    void TearDown() override { GetGlobalResourceList()->clear(); }
};

TEST_F(DialogWindows, RepeatedIdFindsTheFirstControlAndEveryRecordBuildsOne)
{
    // The wide OK-Cancel frame: OK and the close button both carry 105.
    ctltest::RecordingWnd frame(&log, "frame", false, CRect(100, 50, 900, 500));
    frame.AddWndDynamicResources(kWideOkCancelLayout);
    ASSERT_EQ(frame.GetChildCount(), 3);
    EXPECT_EQ(frame.GetChild(0)->GetWindowRect(), CRect(403, 409, 449, 431));
    EXPECT_EQ(frame.GetChild(1)->GetWindowRect(), CRect(781, 50, 799, 68));
    EXPECT_EQ(frame.GetDynamicResource(105), frame.GetChild(0));
    EXPECT_EQ(frame.GetDynamicResource(106), frame.GetChild(2));

    // The query box: its three buttons, each findable.
    ctltest::RecordingWnd query(&log, "query", false, CRect(10, 10, 400, 150));
    query.AddWndDynamicResources(kQueryBoxLayout);
    ASSERT_EQ(query.GetChildCount(), 3);
    EXPECT_EQ(query.GetDynamicResource(105)->GetWindowRect().TopLeft(), CPoint(160, 120));
    EXPECT_EQ(query.GetDynamicResource(106)->GetWindowRect().TopLeft(), CPoint(379, 10));
    EXPECT_EQ(query.GetDynamicResource(112)->GetWindowRect().TopLeft(), CPoint(220, 120));

    // A parent id without records builds nothing.
    ctltest::RecordingWnd empty(&log, "empty", false);
    empty.AddWndDynamicResources(5);
    EXPECT_EQ(empty.GetChildCount(), 0);
}

}  // namespace
