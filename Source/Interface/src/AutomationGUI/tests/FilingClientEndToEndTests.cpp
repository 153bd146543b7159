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
#include "FilingSystemManager.h"
#include "MessagingTestSupport.h"
#include "NotifyProbeWindow.h"
#include "PrivateNetworkGTest.h"
#include "ShmPrefixCleanup.h"
#include "TemporaryFolder.h"
#include "TestSupport.h"
#include "UTF8StringTable.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
const char* const g_pszInsideMarker = "FILING_CLIENT_PRIVATE_NETNS";

bool Lists(CFilingSystemManager& client, unsigned long device, const std::string& name)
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
    EXPECT_TRUE(Lists(*m_spClient, 0, "Demo.show"));
    EXPECT_TRUE(Lists(*m_spClient, 0, "Default.prs"));
    EXPECT_TRUE(Lists(*m_spClient, 1, "Festival.show"));
    unsigned long removable = 0;
    EXPECT_TRUE(m_spClient->IsRemovableDeviceAvailable(&removable, nullptr));
    EXPECT_EQ(removable, 1u);

    // The loaded show saved under a new name is listed once the service announces it.
    m_spAutomation.reset(new AutomationSystemInterface::CRecordingAutomationSystemInterfaceProxy(*m_spManager, m_oLog));
    AutomationSystemInterface::CSaveShowAsRequest saveAs("Encore.show", false);
    ASSERT_EQ(m_spAutomation->Send(saveAs, 5), Messaging::ECLIENT_ERR_NO_ERROR);
    EXPECT_TRUE(WaitFor([&] { return Lists(*m_spClient, 0, "Encore.show"); }));
    EXPECT_TRUE(IsFile(m_strFolder + "/files/Shows/Encore.show"));

    // A copy to the removable device; its answer completes the status bar.
    ASSERT_TRUE(m_spClient->AddRequest(CFilingSystemManager::RT_COPY_FILE, 2, 0, 1, "Encore.show", "Encore.show", false, -1, 0,
                                       nullptr, nullptr, nullptr));
    EXPECT_TRUE(WaitFor([&] { return Lists(*m_spClient, 1, "Encore.show"); }));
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
    EXPECT_TRUE(WaitFor([&] { return Lists(*m_spClient, 0, "Encore 2.show") && !Lists(*m_spClient, 0, "Encore.show"); }));

    // The removable device pulled out: its lists go, and the view hears that none is present.
    m_oView.Clear();
    EXPECT_EQ(m_oSimulator.Ask("removable out"), "OK");
    EXPECT_TRUE(WaitFor([&] { return !m_spClient->IsRemovableDeviceAvailable(nullptr, nullptr); }));
    EXPECT_TRUE(m_spClient->GetFiles(1, false).empty());
    EXPECT_TRUE(WaitFor([&] { return m_oView.Count(CFilingSystemManager::cuViewNotifyRemovableState) > 0; }));
    EXPECT_EQ(m_oView.Received().back().second, "0");
}

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
