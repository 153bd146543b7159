// The file manager page painted headless over the data folder's pictures: the removable list and
// buttons only while the medium is listed, the background by the medium's state and none for a
// state the client never sends. Skipped without a GL context.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CClientMessagingManager.h"
#include "ControlFactory.h"
#include "FilingSystemManager.h"
#include "HeadlessPool.h"
#include "MessagingTestSupport.h"
#include "PerformancesView.h"

namespace FS = FileSystemInterface;

namespace {

class PerformancesViewPaint : public RenderTest::HeadlessRenderTest {
protected:
    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        ControlFactoryCreator::Register();
        RenderTest::SetupConsoleProjection();
        m_spManager.reset(new Messaging::CClientMessagingManager(new MessagingTest::CScriptedSocket(m_oLog), m_oLog));
        ASSERT_TRUE(MessagingTest::WaitFor([&] { return m_spManager->ConnectionEstablished(); }));
        m_spClient.reset(new CFilingSystemManager(*m_spManager, m_oLog));
        FS::CListDevicesResponse devices;
        for (unsigned long id : {0ul, 1ul}) {
            FS::CDeviceDescription device;
            device.SetDeviceID(id);
            device.SetDeviceType(id == 0 ? 0 : 1);
            device.SetCapacity(1000);
            device.SetUsedCapacity(500);
            devices.GetDeviceList().push_back(device);
        }
        m_spClient->ServiceMessage(devices);
        m_spPage.reset(new CPerformancesView(m_spClient.get(), nullptr, m_oLog));
        m_spPage->CreateWindow(&m_oScreen, CRect(0, 38, 1024, 768), CStdStr<char>(), 0);
        m_oScreen.AddToMap(m_spPage.get());
        m_spPage->InitialiseFonts();
        m_spPage->OnInitDynamicResources();
        m_spPage->OnPostCreate();
        m_spPage->OnInit();
        m_spPage->SetVisible(true);
    }
    void TearDown() override
    {
        m_spPage.reset();
        m_spClient.reset();
        m_spManager.reset();
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }
    void Frame(int state)
    {
        m_spPage->OnNotify(CFilingSystemManager::cuViewNotifyRemovableState, reinterpret_cast<const long*>(&state), nullptr);
        RenderTest::ClearFrame(0, 0, 0);
        m_spPage->OnUpdateControlWithGlobalData();
        m_spPage->OnPaint(&m_oDC);
    }
    static int Brightness(int x, int y)
    {
        const RenderTest::Rgba c = RenderTest::ReadPixel(x, y);
        return (c.r + c.g + c.b) / 3;
    }

    MessagingTest::CRecordingLog m_oLog{false};
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CFilingSystemManager> m_spClient;
    ctltest::RecordingWnd m_oScreen{nullptr, "screen", false};
    std::unique_ptr<CPerformancesView> m_spPage;
    CDC m_oDC{nullptr};
};

}  // namespace

TEST_F(PerformancesViewPaint, RemovableSideShowsOnlyWhileListed)
{
    // A point inside the removable list (page (544, 118)-(984, 619)) and one of the page's
    // background away from every control.
    const int listX = 760, listY = 38 + 400, backX = 1000, backY = 38 + 700;
    Frame(2);
    EXPECT_TRUE(m_spPage->GetDynamicResource(CPerformancesView::kRemovableList)->IsVisible());
    EXPECT_GT(Brightness(listX, listY), 150) << "the list's light rows";
    EXPECT_GT(Brightness(backX, backY), 0) << "the background picture";
    for (int state : {0, 1}) {
        Frame(state);
        EXPECT_FALSE(m_spPage->GetDynamicResource(CPerformancesView::kRemovableList)->IsVisible()) << state;
        EXPECT_FALSE(m_spPage->GetDynamicResource(5311)->IsVisible()) << state;
        EXPECT_LT(Brightness(listX, listY), 100) << state;
        EXPECT_GT(Brightness(backX, backY), 0) << state;
    }
    // A state the client never sends: no background at all, the cleared frame stays black.
    Frame(9);
    EXPECT_EQ(Brightness(backX, backY), 0);
}
