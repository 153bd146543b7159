// The filing client against the console simulator in another process, inside a private network
// namespace of its own: the connection sequence fills the caches from the internal storage and a
// removable device, a show saved under a new name is listed, copies and refusals reach the
// simulator's folders as they should, and a pulled removable device leaves the caches.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "CRecordingAutomationSystemInterfaceProxy.h"
#include "DialogTestSupport.h"
#include "ListBox.h"
#include "FilingSystemManager.h"
#include "MessagingTestSupport.h"
#include "NotifyProbeWindow.h"
#include "PrivateNetworkGTest.h"
#include "ShmPrefixCleanup.h"
#include "ShowFileDialogs.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "UTF8StringTable.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
const char* const g_pszInsideMarker = "FILING_CLIENT_PRIVATE_NETNS";

bool IsListed(CFilingSystemManager& client, unsigned long device, const std::string& name)
{
    for (const CFileInfo& file : client.GetFiles(device, false))
        if (file.m_strName == name)
            return true;
    return false;
}

bool IsFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

class FilingEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        GetUTFTable()->CreateEnglishMap();
        m_strFolder = m_oFolder.Path();
        ASSERT_FALSE(m_strFolder.empty());
        ASSERT_EQ(0, ::mkdir((m_strFolder + "/usb").c_str(), 0755));
        ASSERT_EQ(0, ::mkdir((m_strFolder + "/usb/Shows").c_str(), 0755));
        std::ofstream(m_strFolder + "/usb/Shows/Festival.show") << "show";
        ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, m_oShm.prefix,
                                       {"--port", "0", "--services", "--files", m_strFolder + "/files", "--removable",
                                        m_strFolder + "/usb"}));
        MulticastStream::CMulticastStreamLog::Register(m_oLog);
        m_spManager.reset(new Messaging::CClientMessagingManager(new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", m_oLog),
                                                                 m_oLog));
        {
            // No message may reach the client while it is being built.
            Messaging::CClientMessagingManager::CRegistrationHold hold(*m_spManager);
            m_spClient.reset(new CFilingSystemManager(*m_spManager, m_oLog));
        }
        m_spClient->SetView(&m_oView);
        m_oView.m_fDecode = [](unsigned type, long const* data) -> std::string {
            return type == CFilingSystemManager::cuViewNotifyRemovableState ? std::to_string(*reinterpret_cast<const int*>(data))
                                                                            : std::string();
        };
        ASSERT_TRUE(m_spClient->StartWorker());
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : m_oLog.Lines())
                std::printf("log %s\n", line.c_str());
        if (m_spClient)
            m_spClient->SetView(nullptr);
        m_spAutomation.reset();
        m_spClient.reset();
        m_spManager.reset();
        MulticastStream::CMulticastStreamLog::Deregister();
        m_oSimulator.Stop();
    }

    testsupport::CTemporaryFolder m_oFolder{"filing-e2e"};
    testsupport::ShmScope m_oShm{false};
    testsupport::SimulatorProcess m_oSimulator;
    std::string m_strFolder;
    MessagingTest::CRecordingLog m_oLog{false};
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CFilingSystemManager> m_spClient;
    std::unique_ptr<AutomationSystemInterface::CRecordingAutomationSystemInterfaceProxy> m_spAutomation;
    testsupport::CNotifyProbeWindow m_oView;
};

}  // namespace

TEST_F(FilingEndToEnd, ShowsAreListedSavedCopiedAndRefused)
{
    using MessagingTest::WaitFor;
    // The sequence runs through the removable device's lists to the connected state.
    ASSERT_TRUE(WaitFor([&] { return m_spClient->GetConnectionState() == CFilingSystemManager::ECONNECTION_STATE_CONNECTED; },
                        20000));
    EXPECT_TRUE(IsListed(*m_spClient, 0, "Demo.show"));
    EXPECT_TRUE(IsListed(*m_spClient, 0, "Default.prs"));
    EXPECT_TRUE(IsListed(*m_spClient, 1, "Festival.show"));
    unsigned long removable = 0;
    EXPECT_TRUE(m_spClient->IsRemovableDeviceAvailable(&removable, nullptr));
    EXPECT_EQ(removable, 1u);

    // The loaded show saved under a new name is listed once the service announces it.
    m_spAutomation.reset(new AutomationSystemInterface::CRecordingAutomationSystemInterfaceProxy(*m_spManager, m_oLog));
    AutomationSystemInterface::CSaveShowAsRequest saveAs("Encore.show", false);
    ASSERT_EQ(m_spAutomation->Send(saveAs, 5), Messaging::ECLIENT_ERR_NO_ERROR);
    EXPECT_TRUE(WaitFor([&] { return IsListed(*m_spClient, 0, "Encore.show"); }));
    EXPECT_TRUE(IsFile(m_strFolder + "/files/Shows/Encore.show"));

    // A copy to the removable device; its answer completes the status bar.
    ASSERT_TRUE(m_spClient->AddRequest(CFilingSystemManager::RT_COPY_FILE, 2, 0, 1, "Encore.show", "Encore.show", false, -1, 0,
                                       nullptr, nullptr, nullptr));
    EXPECT_TRUE(WaitFor([&] { return IsListed(*m_spClient, 1, "Encore.show"); }));
    EXPECT_TRUE(IsFile(m_strFolder + "/usb/Shows/Encore.show"));
    EXPECT_TRUE(WaitFor([&] {
        const CStatusInfo status = m_spClient->GetStatusInfo();
        return status.m_strStatusRequestText == "Requested file copy" && status.m_strProgressText == "Done";
    }));

    // Names that would leave the folder never reach the service.
    EXPECT_FALSE(m_spClient->AddRequest(CFilingSystemManager::RT_RENAME_FILE, 2, 0, 0, "Encore.show", "../Encore.show", false, -1,
                                        0, nullptr, nullptr, nullptr));
    EXPECT_FALSE(m_spClient->AddRequest(CFilingSystemManager::RT_DELETE_FILE, 2, 0, 0, "../files/Shows/Demo.show", "", false, -1,
                                        0, nullptr, nullptr, nullptr));
    EXPECT_TRUE(IsFile(m_strFolder + "/files/Shows/Encore.show"));
    // A plain rename goes through.
    ASSERT_TRUE(m_spClient->AddRequest(CFilingSystemManager::RT_RENAME_FILE, 2, 0, 0, "Encore.show", "Encore 2.show", false, -1, 0,
                                       nullptr, nullptr, nullptr));
    EXPECT_TRUE(WaitFor([&] { return IsListed(*m_spClient, 0, "Encore 2.show") && !IsListed(*m_spClient, 0, "Encore.show"); }));

    // The removable device pulled out: its lists go, and the view hears that none is present.
    m_oView.Clear();
    EXPECT_EQ(m_oSimulator.Ask("removable out"), "OK");
    EXPECT_TRUE(WaitFor([&] { return !m_spClient->IsRemovableDeviceAvailable(nullptr, nullptr); }));
    EXPECT_TRUE(m_spClient->GetFiles(1, false).empty());
    EXPECT_TRUE(WaitFor([&] { return m_oView.Count(CFilingSystemManager::cuViewNotifyRemovableState) > 0; }));
    EXPECT_EQ(m_oView.Received().back().second, "0");
}

// The show dialogs over the connected client: the load dialog lists the console's shows, a picked
// show goes to the owner as listed, and the save-as dialog refuses an existing name until overwriting
// is ticked.
TEST_F(FilingEndToEnd, ShowDialogsListTheConsolesShows)
{
    using MessagingTest::WaitFor;
    dlgtest::PrepareDialogs();
    ASSERT_TRUE(WaitFor([&] { return m_spClient->GetConnectionState() == CFilingSystemManager::ECONNECTION_STATE_CONNECTED; },
                        20000));
    ctltest::RecordingWnd page(nullptr, "page", false);
    auto build = [&](CDialog& dialog) {
        dialog.CreateWindow(&page, CRect(20, 30, 500, 430), CStdStr<char>(), -1);
        page.AddToMap(&dialog);
        dialog.OnPostCreate();
        dialog.OnInit();
    };
    CAutoLoadFileDialog load(m_spClient.get());
    build(load);
    load.DoModal();
    EXPECT_TRUE(load.IsShowListRequested());
    auto* shows = dynamic_cast<CListBox*>(load.GetDynamicResource(5527));
    ASSERT_NE(shows, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        load.OnUpdateControlWithGlobalData();
        return shows->GetCount() > 0;
    }));
    bool demo = false;
    for (int i = 0; i < shows->GetCount(); ++i)
    {
        EXPECT_NE(shows->GetListSelString(i), "Default.prs");  // shows only
        demo |= shows->GetListSelString(i) == "Demo.show";
    }
    EXPECT_TRUE(demo);
    const CRect row = shows->GetListSelRect(0);
    load.OnLButtonDown(CPoint(row.left + 5, row.top + 3));
    load.OnNotifyParent(load.GetDynamicResource(105), 4, 0, 0, 0, 0);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(load.GetSelectedFilename(), shows->GetListSelString(0));

    CAutoSaveAsDialog save(m_spClient.get());
    build(save);
    save.DoModal();
    save.GetDynamicResource(5528)->SetWindowText("Demo.show");
    page.notes.clear();
    save.OnNotifyParent(save.GetDynamicResource(105), 4, 0, 0, 0, 0);
    EXPECT_TRUE(page.notes.empty());
    EXPECT_TRUE(save.IsVisible());
    EXPECT_TRUE(save.OverwriteNotice().IsVisible());
    EXPECT_EQ(save.OverwriteNotice().m_strMessage[1], "The filename you are trying to save already exists.");
    auto* tick = dynamic_cast<CButton*>(save.GetDynamicResource(5557));
    ASSERT_NE(tick, nullptr);
    tick->SetButtonState(CButton::enButtonDown);
    save.OnNotifyParent(save.GetDynamicResource(105), 4, 0, 0, 0, 0);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_TRUE(save.GetIsOverwriteEnabled());
    EXPECT_EQ(save.GetSelectedFilename(), "Demo.show");
}

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
