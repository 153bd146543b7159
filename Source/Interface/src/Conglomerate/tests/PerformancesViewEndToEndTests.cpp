// The file manager page over a filing client connected to the console simulator in another process
// (internal storage and a removable folder of the test's own), inside a private network namespace:
// every operation is asked and answered as the user would, and the simulator's folders change as
// the page says; a name on the removable medium that would leave its folder is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "DialogTestSupport.h"
#include "FilingSystemManager.h"
#include "GridControl.h"
#include "MessagingTestSupport.h"
#include "PerformancesView.h"
#include "PrivateNetworkGTest.h"
#include "ShmPrefixCleanup.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "UTF8StringTable.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
const char* const g_pszInsideMarker = "FILE_MANAGER_PRIVATE_NETNS";

bool IsFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

class FileManagerEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        GetUTFTable()->CreateEnglishMap();
        dlgtest::PrepareDialogs();
        m_strFolder = m_oFolder.Path();
        ASSERT_FALSE(m_strFolder.empty());
        ASSERT_EQ(0, ::mkdir((m_strFolder + "/usb").c_str(), 0755));
        ASSERT_EQ(0, ::mkdir((m_strFolder + "/usb/Shows").c_str(), 0755));
        std::ofstream(m_strFolder + "/usb/Shows/Festival.show") << "festival";
        ASSERT_TRUE(m_oSimulator.Start(CONSOLESIM_PATH, m_oShm.prefix,
                                       {"--port", "0", "--services", "--files", m_strFolder + "/files", "--removable",
                                        m_strFolder + "/usb"}));
        MulticastStream::CMulticastStreamLog::Register(m_oLog);
        m_spManager.reset(new Messaging::CClientMessagingManager(new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", m_oLog),
                                                                 m_oLog));
        {
            Messaging::CClientMessagingManager::CRegistrationHold hold(*m_spManager);
            m_spClient.reset(new CFilingSystemManager(*m_spManager, m_oLog));
        }
        m_spPage.reset(new CPerformancesView(m_spClient.get(), nullptr, m_oLog));
        // As the main screen builds it; the page's records go into the list once per process.
        CPerformancesView& page = *m_spPage;
        page.CreateWindow(&m_oScreen, CRect(0, 38, 1024, 768), CStdStr<char>(), 0);
        m_oScreen.AddToMap(&page);
        page.InitialiseFonts();
        static bool s_bRecords = false;
        if (!s_bRecords)
            page.OnInitDynamicResources();
        s_bRecords = true;
        page.OnPostCreate();
        page.OnInit();
        m_spPage->SetVisible(true);
        ASSERT_TRUE(m_spClient->StartWorker());
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : m_oLog.Lines())
                std::printf("log %s\n", line.c_str());
        // The page goes first and takes itself off the client, which is still running.
        m_spPage.reset();
        m_spClient.reset();
        m_spManager.reset();
        MulticastStream::CMulticastStreamLog::Deregister();
        m_oSimulator.Stop();
    }

    CGridControl& Grid(long id) { return *dynamic_cast<CGridControl*>(m_spPage->GetDynamicResource(id)); }
    // Frames until the list shows the name (or not); the row is selected when shown.
    bool Listed(long list, const std::string& name, bool wanted = true)
    {
        return MessagingTest::WaitFor([&] {
            m_spPage->OnUpdateControlWithGlobalData();
            CGridControl& grid = Grid(list);
            for (int r = 0; r < grid.GetCount(); ++r)
                if (grid.GetColumnString(0, r) == name) {
                    grid.SetSel(r);
                    return wanted;
                }
            return !wanted;
        });
    }
    void Release(long id) { m_spPage->OnNotifyParent(m_spPage->GetDynamicResource(id), 4, 0, 0, 0, 0); }
    // Presses the button and answers its question with OK.
    void Confirm(long button, int function)
    {
        Release(button);
        ASSERT_TRUE(m_spPage->GetQueryBox().IsVisible());
        m_spPage->GetQueryBox().SetVisible(false);
        m_spPage->OnNotifyParent(&m_spPage->GetQueryBox(), 11, function, 0, 0, 0);
    }
    void Rename(long button, int function, const char* typed)
    {
        Release(button);
        CEditStringDialog& rename = m_spPage->GetRenameDialog();
        ASSERT_TRUE(rename.IsVisible());
        rename.SetMessageBoxText(typed);
        rename.SetVisible(false);
        m_spPage->OnNotifyParent(&rename, 11, function, 0, 0, 0);
    }
    bool Appears(const std::string& path, bool wanted = true)
    {
        return MessagingTest::WaitFor([&] { return IsFile(m_strFolder + path) == wanted; }, 10000);
    }

    testsupport::CTemporaryFolder m_oFolder{"file-manager-e2e"};
    testsupport::ShmScope m_oShm{false};
    testsupport::SimulatorProcess m_oSimulator;
    std::string m_strFolder;
    MessagingTest::CRecordingLog m_oLog{false};
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CFilingSystemManager> m_spClient;
    ctltest::RecordingWnd m_oScreen{nullptr, "screen", false};
    std::unique_ptr<CPerformancesView> m_spPage;
};

}  // namespace

TEST_F(FileManagerEndToEnd, OperationsChangeTheFoldersAsThePageSays)
{
    typedef CPerformancesView P;
    ASSERT_TRUE(MessagingTest::WaitFor(
        [&] { return m_spClient->GetConnectionState() == CFilingSystemManager::ECONNECTION_STATE_CONNECTED; }, 20000));
    EXPECT_TRUE(MessagingTest::WaitFor([&] { return m_spPage->GetDisplayState() == 2; }));

    // Copy on the console: the copy takes the next free number.
    ASSERT_TRUE(Listed(P::kConsoleList, "Demo.show"));
    Confirm(5302, P::enConsoleClone);
    EXPECT_TRUE(Appears("/files/Shows/Demo_copy1.show"));

    // Rename: the typed name is cleaned and the show's extension put back.
    ASSERT_TRUE(Listed(P::kConsoleList, "Demo_copy1.show"));
    Rename(5303, P::enConsoleRename, "En-core");
    EXPECT_TRUE(Appears("/files/Shows/Encore.show"));
    EXPECT_TRUE(Appears("/files/Shows/Demo_copy1.show", false));

    // Export to the removable medium, under the same name.
    ASSERT_TRUE(Listed(P::kConsoleList, "Encore.show"));
    Confirm(5311, P::enConsoleExport);
    EXPECT_TRUE(Appears("/usb/Shows/Encore.show"));

    // Copy on the removable medium, then import its show to the console.
    ASSERT_TRUE(Listed(P::kRemovableList, "Festival.show"));
    Confirm(5307, P::enRemoveableCopy);
    EXPECT_TRUE(Appears("/usb/Shows/Festival_copy1.show"));
    ASSERT_TRUE(Listed(P::kRemovableList, "Festival.show"));
    Confirm(5310, P::enConsoleImport);
    EXPECT_TRUE(Appears("/files/Shows/Festival.show"));

    // Rename and delete on the removable medium.
    ASSERT_TRUE(Listed(P::kRemovableList, "Festival_copy1.show"));
    Rename(5308, P::enRemoveableMove, "Late");
    EXPECT_TRUE(Appears("/usb/Shows/Late.show"));
    ASSERT_TRUE(Listed(P::kRemovableList, "Late.show"));
    Confirm(5309, P::enRemoveableDelete);
    EXPECT_TRUE(Appears("/usb/Shows/Late.show", false));

    // A rename onto an existing show without overwriting is refused by the service: its error
    // reaches the page's message box, and the show keeps its name.
    ASSERT_TRUE(Listed(P::kConsoleList, "Demo.show"));
    m_spPage->GetMessageBox().SetVisible(false);
    Rename(5303, P::enConsoleRename, "Festival");
    EXPECT_TRUE(MessagingTest::WaitFor([&] {
        m_spPage->OnUpdateControlWithGlobalData();
        return m_spPage->GetMessageBox().IsVisible();
    }));
    EXPECT_FALSE(m_spPage->GetMessageBox().m_strMessage[0].empty());
    EXPECT_TRUE(IsFile(m_strFolder + "/files/Shows/Demo.show"));

    // Delete on the console.
    ASSERT_TRUE(Listed(P::kConsoleList, "Encore.show"));
    Confirm(5304, P::enConsoleRemove);
    EXPECT_TRUE(Appears("/files/Shows/Encore.show", false));
    EXPECT_TRUE(IsFile(m_strFolder + "/usb/Shows/Encore.show"));
}

TEST_F(FileManagerEndToEnd, ARemovableNameWithASlashIsRefused)
{
    typedef CPerformancesView P;
    ASSERT_TRUE(MessagingTest::WaitFor(
        [&] { return m_spClient->GetConnectionState() == CFilingSystemManager::ECONNECTION_STATE_CONNECTED; }, 20000));
    std::ofstream(m_strFolder + "/files/Shows/Gig.show") << "console";
    EXPECT_EQ(m_oSimulator.Ask("removable stray ../../files/Shows/Gig.show"), "OK");
    for (long button : {5307L, 5308L, 5309L, 5310L}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Listed(P::kRemovableList, "../../files/Shows/Gig.show"));
        m_spPage->GetMessageBox().SetVisible(false);
        Release(button);
        EXPECT_FALSE(m_spPage->GetQueryBox().IsVisible());
        EXPECT_FALSE(m_spPage->GetRenameDialog().IsVisible());
        EXPECT_TRUE(m_spPage->GetMessageBox().IsVisible());
        // Even an answer to an earlier question about that row sends nothing.
        m_spPage->OnNotifyParent(&m_spPage->GetQueryBox(), 11, P::enRemoveableDelete, 0, 0, 0);
    }
    EXPECT_TRUE(IsFile(m_strFolder + "/files/Shows/Gig.show"));
    EXPECT_TRUE(IsFile(m_strFolder + "/usb/Shows/Festival.show"));
    EXPECT_EQ(m_oSimulator.Ask("services").find("ERROR"), std::string::npos);
}

int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
