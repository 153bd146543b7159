// The filing client's own logic with its worker not started, so that the test drives every pass
// and hook: the connection sequence and its status texts, the waits and retries, the request
// builder's refusals, and the device and file caches filled from answers and notifications.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CClientMessagingManager.h"
#include "DeferredLogCapture.h"
#include "FilingSystemManager.h"
#include "MessagingTestSupport.h"
#include "NRTInterfaceNAKDescription.h"
#include "NotifyProbeWindow.h"
#include "UTF8StringTable.h"

namespace FS = FileSystemInterface;
typedef CFilingSystemManager M;

namespace {

time_t g_now = 1000000;
time_t TestClock() { return g_now; }

class CTestFilingClient : public CFilingSystemManager {
public:
    using CFilingSystemManager::CFilingSystemManager;
    // No messaging thread may reach the client once its most derived part goes.
    ~CTestFilingClient() override { StopService(); }
    using CFilingSystemManager::HandleFailedToSend;
    using CFilingSystemManager::HandleNotification;
    using CFilingSystemManager::HandlePeriodicTasks;
    using CFilingSystemManager::HandleRequestNAK;
    using CFilingSystemManager::HandleRequestResponse;
    using CFilingSystemManager::HandleRequestTimeout;
    using CFilingSystemManager::HandleRequestTransmitted;
    using CFilingSystemManager::HandleServerDisconnect;
};

FS::CDeviceDescription Device(unsigned long id, unsigned char type, bool analysing = false)
{
    FS::CDeviceDescription device;
    device.SetDeviceID(id);
    device.SetDeviceName(id == 0 ? "Internal" : "USB");
    device.SetDeviceType(type);
    device.SetValid(analysing);
    return device;
}

FS::CFileDescription File(const char* name, unsigned long size)
{
    FS::CFileDescription file;
    file.SetFilename(name);
    file.SetSize(size);
    file.SetTimestamp(1234);
    file.SetFileFlag(true);
    return file;
}

FS::CFileDetailDescription Detail(const char* name, unsigned long size)
{
    FS::CFileDetailDescription file;
    file.SetFilename(name);
    file.SetDetailValue1(7);
    file.SetSize(size);
    file.SetTimestamp(99);
    return file;
}

std::vector<std::string> Names(const std::vector<CFileInfo>& files)
{
    std::vector<std::string> names;
    for (const CFileInfo& file : files)
        names.push_back(std::string(file.m_strName) + ":" + std::to_string(file.m_ucFileType));
    return names;
}

class FilingClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        GetUTFTable()->CreateEnglishMap();
        M::s_pfnWallClock = &TestClock;
        m_poSocket = new MessagingTest::CScriptedSocket(m_oLog);
        m_spManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
        ASSERT_TRUE(MessagingTest::WaitFor([&] { return m_spManager->ConnectionEstablished(); }));
        m_spClient.reset(new CTestFilingClient(*m_spManager, m_oLog));
        m_oView.m_fDecode = [](unsigned type, long const* data) -> std::string {
            if (type == M::cuViewNotifyError)
                return reinterpret_cast<const tFilingErrorRecord*>(data)->strText;
            if (type == M::cuViewNotifyRemovableState)
                return std::to_string(*reinterpret_cast<const int*>(data));
            return "";
        };
    }
    void TearDown() override
    {
        m_spClient.reset();
        m_spManager.reset();
        M::s_pfnWallClock = [] { return time(nullptr); };
    }

    M::EConnectionState State() { return m_spClient->GetConnectionState(); }
    std::string Request() { return m_spClient->GetStatusInfo().m_strStatusRequestText; }
    std::string Progress() { return m_spClient->GetStatusInfo().m_strProgressText; }
    float Percent() { return m_spClient->GetStatusInfo().m_fProgressPercentDone; }
    std::vector<std::string> Removable()
    {
        std::vector<std::string> states;
        for (const auto& entry : m_oView.Received())
            if (entry.first == M::cuViewNotifyRemovableState)
                states.push_back(entry.second);
        m_oView.Clear();
        return states;
    }
    // Passes until the state stops changing (at most n).
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            m_spClient->HandlePeriodicTasks();
    }

    MessagingTest::CRecordingLog m_oLog;
    MessagingTest::CScriptedSocket* m_poSocket = nullptr;
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CTestFilingClient> m_spClient;
    testsupport::CNotifyProbeWindow m_oView;
};

}  // namespace

TEST(FilingConnectionStates, EveryEventLeadsWhereItShould)
{
    struct Row {
        int from, event;
        bool removable;
        int to;
    };
    const Row rows[] = {
        {0, 3, false, 1},   {1, 4, false, 2},   {1, 5, false, 1},   {2, 6, false, 3},   {3, 8, false, 6},
        {3, 9, false, 3},   {4, 10, false, 5},  {5, 11, false, 6},  {6, 12, false, 7},  {7, 13, false, 8},
        {7, 14, false, 4},  {7, 2, false, 6},   {8, 15, false, 9},  {9, 16, false, 10}, {9, 17, false, 4},
        {9, 2, false, 8},   {10, 18, false, 11}, {11, 19, false, 12}, {11, 20, false, 4}, {11, 2, false, 10},
        {12, 21, false, 13}, {13, 22, false, 14}, {13, 23, false, 4}, {13, 2, false, 12}, {14, 24, false, 15},
        {15, 25, false, 22}, {15, 25, true, 16}, {15, 26, false, 4}, {15, 2, false, 12}, {16, 27, false, 17},
        {17, 28, false, 18}, {17, 29, false, 4}, {17, 2, false, 16}, {18, 30, false, 19}, {19, 31, false, 20},
        {19, 32, false, 4}, {19, 2, false, 18}, {20, 33, false, 21}, {21, 34, false, 22}, {21, 35, false, 4},
        {21, 2, false, 20}, {23, 37, false, 24}, {23, 38, false, 24}, {24, 39, false, 25}, {24, 40, false, 25},
        {25, 41, false, 26}, {25, 42, false, 26}, {22, 2, false, 22}, {22, 13, false, 22}, {6, 13, false, 6},
        {0, 36, false, 26}, {1, 36, false, 26}, {2, 36, false, 23}, {22, 36, false, 23}, {24, 36, false, 24},
        {26, 3, false, 26}, {26, 1, false, 26},
    };
    for (const Row& row : rows)
        EXPECT_EQ(M::NextConnectionState(static_cast<M::EConnectionState>(row.from), static_cast<M::EConnectionEvent>(row.event),
                                         row.removable),
                  row.to)
            << row.from << " + " << row.event;
    for (int state = 0; state <= 26; ++state)
        EXPECT_EQ(M::NextConnectionState(static_cast<M::EConnectionState>(state), M::ECONNECTION_EVENT_CONNECTION_LOST, false),
                  state <= 22 ? 0 : state);
}

TEST_F(FilingClientTest, AFillingRunsThroughTheSequenceWithItsStatusTexts)
{
    Passes(4);  // no connection, then the three subscriptions
    ASSERT_EQ(State(), M::ECONNECTION_STATE_REQUESTING_DEVICE_LIST);

    struct Step {
        unsigned char messageID;
        M::EConnectionState waiting;
        const char* transmitted;   // request text on transmission
        const char* answered;      // request text on the answer
        std::function<void(CFilingSystemManager&)> answer;
    };
    const Step steps[] = {
        {1, M::ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST, "Requesting device list", "Requested device list",
         [](CFilingSystemManager& c) {
             FS::CListDevicesResponse response;
             response.GetDeviceList().push_back(Device(0, 0));
             response.GetDeviceList().push_back(Device(3, 1));
             c.ServiceMessage(response);
         }},
        {4, M::ECONNECTION_STATE_WAITING_FOR_INTERNAL_PREFERENCES_FILE_LIST, "Requested console preferences list",
         "Requested console preferences list",
         [](CFilingSystemManager& c) {
             FS::CListFilesResponse response(0, 0);
             response.GetFileList().push_back(File("User.prefs", 10));
             c.ServiceMessage(response);
         }},
        {4, M::ECONNECTION_STATE_WAITING_FOR_INTERNAL_PRESETS_FILE_LIST, "Requested console preset library list",
         "Requested console preset library list", [](CFilingSystemManager& c) { c.ServiceMessage(FS::CListFilesResponse(1, 0)); }},
        {4, M::ECONNECTION_STATE_WAITING_FOR_INTERNAL_SHOW_FILE_LIST, "Requested console show list", "Requested console show list",
         [](CFilingSystemManager& c) {
             FS::CListFilesResponse response(2, 0);
             response.GetFileList().push_back(File("Demo.show", 20));
             c.ServiceMessage(response);
         }},
        {2, M::ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS, "Requested device analysis", "Requested device analysis",
         [](CFilingSystemManager& c) {
             FS::CAnalyseDeviceResponse response;
             response.SetDeviceID(0);
             response.GetShowList().push_back(Detail("Demo.show", 20));
             c.ServiceMessage(response);
         }},
        {4, M::ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PREFERENCES_FILE_LIST, "Requested USB preferences list",
         "Requested USB preferences list", [](CFilingSystemManager& c) { c.ServiceMessage(FS::CListFilesResponse(0, 3)); }},
        {4, M::ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_PRESETS_FILE_LIST, "Requested USB preset library list",
         "Requested USB preset library list", [](CFilingSystemManager& c) { c.ServiceMessage(FS::CListFilesResponse(1, 3)); }},
        {4, M::ECONNECTION_STATE_WAITING_FOR_REMOVEABLE_SHOW_FILE_LIST, "Requested USB show list", "Requested USB show list",
         [](CFilingSystemManager& c) {
             FS::CListFilesResponse response(2, 3);
             response.GetFileList().push_back(File("Gig.show", 30));
             c.ServiceMessage(response);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answered);
        Passes(1);  // the request is queued
        ASSERT_EQ(State(), step.waiting);
        m_spClient->HandleRequestTransmitted(step.messageID, 10);
        EXPECT_EQ(Request(), step.transmitted);
        EXPECT_EQ(Progress(), "Waiting for response...");
        EXPECT_EQ(Percent(), 0.0f);
        step.answer(*m_spClient);
        m_spClient->HandleRequestResponse(step.messageID, 0);
        EXPECT_EQ(Request(), step.answered);
        EXPECT_EQ(Progress(), "Done");
        EXPECT_EQ(Percent(), 100.0f);
    }
    EXPECT_EQ(State(), M::ECONNECTION_STATE_CONNECTED);
    EXPECT_EQ(Names(m_spClient->GetFiles(0, false)), std::vector<std::string>{"Demo.show:2"});  // the analysis is newer
    EXPECT_EQ(Names(m_spClient->GetFiles(3, false)), std::vector<std::string>{"Gig.show:2"});

    // Once connected, a list-files request touches neither the state nor the status bar.
    m_spClient->HandleRequestTransmitted(4, 10);
    m_spClient->HandleRequestResponse(4, 0);
    m_spClient->HandleRequestNAK(4, 0x01030002);
    EXPECT_EQ(Request(), "Requested USB show list");
    EXPECT_EQ(State(), M::ECONNECTION_STATE_CONNECTED);
    // A user's copy shows its own texts and its NAK the service's description.
    m_spClient->HandleRequestTransmitted(5, 120);
    EXPECT_EQ(Request(), "Requested file copy");
    m_spClient->HandleRequestNAK(5, 0x01030002);
    CStdStr<char> description;
    GetNRTInterfaceNAKDescription(0x01030002, description);
    EXPECT_EQ(Progress(), std::string(description));
    EXPECT_EQ(State(), M::ECONNECTION_STATE_CONNECTED);
}

TEST_F(FilingClientTest, RefusalsWaitTimeoutsRetryAndLostConnectionsResubscribe)
{
    Passes(5);
    ASSERT_EQ(State(), M::ECONNECTION_STATE_WAITING_FOR_DEVICE_LIST);
    // A refused list waits five seconds of wall-clock time, then asks again.
    m_spClient->HandleRequestNAK(1, 0x01020001);
    EXPECT_EQ(State(), M::ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER);
    Passes(1);
    EXPECT_EQ(State(), M::ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER);
    g_now += 4;
    Passes(3);
    EXPECT_EQ(State(), M::ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER);
    g_now += 1;
    Passes(1);
    EXPECT_EQ(State(), M::ECONNECTION_STATE_REQUESTING_DEVICE_LIST);

    // A time-out asks again at once; a timed-out analysis goes back to the show list.
    Passes(1);
    m_spClient->HandleRequestTimeout(1);
    EXPECT_EQ(Request(), "Requested device list");
    EXPECT_EQ(Progress(), "Request timed out");
    EXPECT_EQ(State(), M::ECONNECTION_STATE_REQUESTING_DEVICE_LIST);
    Passes(1);
    m_spClient->HandleRequestResponse(1, 0);
    for (int list = 0; list < 3; ++list) {
        Passes(1);
        m_spClient->HandleRequestResponse(4, 0);
    }
    Passes(1);
    ASSERT_EQ(State(), M::ECONNECTION_STATE_WAITING_FOR_INTERNAL_DEVICE_ANALYSIS);
    m_spClient->HandleRequestTimeout(5);  // whatever request timed out
    EXPECT_EQ(State(), M::ECONNECTION_STATE_REQUESTING_INTERNAL_SHOW_FILE_LIST);

    // A send that finds no connection: "Not connected", and the sequence starts again.
    Passes(1);
    m_spClient->HandleFailedToSend(4, Messaging::ECLIENT_ERR_NO_CONNECTION);
    EXPECT_EQ(Request(), "Requested console show list");
    EXPECT_EQ(Progress(), "Not connected");
    EXPECT_EQ(State(), M::ECONNECTION_STATE_NO_CONNECTION);
    // Without a connection the passes alternate between no connection and subscribing.
    m_poSocket->m_bCanConnect = false;
    m_poSocket->m_bConnected = false;
    m_poSocket->Disconnect();
    ASSERT_TRUE(MessagingTest::WaitFor([&] { return !m_spManager->ConnectionEstablished(); }));
    std::vector<int> states;
    for (int i = 0; i < 4; ++i) {
        Passes(1);
        states.push_back(State());
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1, 0}));

    // The server lost: its handler says so.
    m_spClient->HandleServerDisconnect();
    EXPECT_EQ(Request(), "Server link state");
    EXPECT_EQ(Progress(), "Not connected");
}

TEST_F(FilingClientTest, ProgressGrowsWithTheTimeoutAndOnlyUpwards)
{
    Passes(4);
    m_spClient->HandleRequestTransmitted(5, 120);
    EXPECT_EQ(Percent(), 0.0f);
    g_now += 60;
    Passes(1);
    EXPECT_NEAR(Percent(), 50.0f, 0.01);
    g_now -= 30;  // a clock stepped back never shrinks the bar
    Passes(1);
    EXPECT_NEAR(Percent(), 50.0f, 0.01);
    g_now += 150;
    Passes(1);
    EXPECT_NEAR(Percent(), 150.0f, 0.01);
    m_spClient->HandleRequestResponse(5, 0);
    EXPECT_EQ(Percent(), 100.0f);
}

TEST_F(FilingClientTest, RequestBuilderRefusesWhatItCannotSend)
{
    testsupport::CDeferredLogCapture log;
    struct Case {
        M::REQUEST_TYPE type;
        std::string name, secondName;
        bool queued;
        const char* line;
    };
    const Case cases[] = {
        {static_cast<M::REQUEST_TYPE>(0), "", "", false, "unknown request type (0)."},
        {static_cast<M::REQUEST_TYPE>(14), "", "", false, "unknown request type (14)."},
        {M::RT_CORRECT_DEVICE, "", "", false, "RT_CORRECT_DEVICE ignoring"},
        {M::RT_ERASE_DEVICE, "", "", false, "RT_ERASE_DEVICE ignoring"},
        {M::RT_RENAME_FILE, "Gig.show", "Gig.show", false, "RT_RENAME_FILE Same name"},
        {M::RT_RENAME_FILE, "Gig.show", "gig.show", true, "populated CRenameFileRequest"},
        {M::RT_RENAME_FILE, "Gig.show", "../Gig.show", false, "refused file name \"../Gig.show\""},
        {M::RT_COPY_FILE, "Gig.show", "sub/Gig.show", false, "refused file name \"sub/Gig.show\""},
        {M::RT_COPY_FILE, "Gig.show", "Gig\\2.show", false, "refused file name"},
        {M::RT_COPY_FILE, "Gig.show", "Gig (late).show", true, "populated CCopyFileRequest"},
        {M::RT_DELETE_FILE, "", "", false, "refused file name \"\""},
        {M::RT_DELETE_FILE, "Gig\t.show", "", false, "refused file name"},
        {M::RT_DELETE_FILE, "Gig.show", "", true, "files type 2 ID 0 file Gig.show"},
        {M::RT_LIST_SHOW_FILES, "", "", true, "files type 2 ID 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        EXPECT_EQ(m_spClient->AddRequest(c.type, 2, 0, 0, c.name, c.secondName, false, -1, 0, nullptr, nullptr, nullptr), c.queued);
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_EQ(log.Count("failed to allocate request type"), c.queued ? 0u : 1u);
    }
    CArray<CStdStr<char>, CStdStr<char> > shows;
    shows.Add("Gig.show");
    shows.Add("..");
    EXPECT_FALSE(m_spClient->AddRequest(M::RT_REPLICATE, 0, 0, 0, "", "", false, -1, 0, &shows, nullptr, nullptr));
    shows.RemoveAt(1);
    EXPECT_TRUE(m_spClient->AddRequest(M::RT_REPLICATE, 0, 0, 0, "", "", false, -1, 0, &shows, nullptr, nullptr));
    EXPECT_EQ(M::GetDefaultResponseTimeout(M::RT_COPY_FILE), 120u);
    EXPECT_EQ(M::GetDefaultRequestRetries(M::RT_COPY_FILE), 5);
    EXPECT_EQ(M::GetDefaultResponseTimeout(M::RT_ANALYSE_DEVICES), 30u);
    EXPECT_EQ(M::GetDefaultResponseTimeout(static_cast<M::REQUEST_TYPE>(14)), 0u);
}

TEST_F(FilingClientTest, CachesFollowAnswersAndNotifications)
{
    m_spClient->SetView(&m_oView);
    // Two removable devices: the first in list order is the removable device; the second, new and
    // not being analysed, is shown too.
    FS::CListDevicesResponse devices;
    devices.GetDeviceList().push_back(Device(0, 0));
    devices.GetDeviceList().push_back(Device(4, 1, true));
    devices.GetDeviceList().push_back(Device(5, 1, false));
    m_spClient->ServiceMessage(devices);
    unsigned long removable = 0;
    bool analysing = false;
    EXPECT_TRUE(m_spClient->IsRemovableDeviceAvailable(&removable, &analysing));
    EXPECT_EQ(removable, 4u);
    EXPECT_TRUE(analysing);
    EXPECT_EQ(Removable(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(m_spClient->HadDevicesUpdate());
    EXPECT_FALSE(m_spClient->HadDevicesUpdate());
    // The same removable device again in a response: shown; in a notification: nothing.
    m_spClient->ServiceMessage(devices);
    EXPECT_EQ(Removable(), std::vector<std::string>{"2"});
    FS::CDeviceListUpdateNotification same;
    same.GetDeviceList() = devices.GetDeviceList();
    m_spClient->ServiceMessage(same);
    EXPECT_TRUE(Removable().empty());

    // Plain and detailed lists live side by side; the newer kind is what GetFiles(id, false) gives.
    FS::CListFilesResponse shows(2, 4);
    shows.GetFileList().push_back(File("Gig.show", 30));
    m_spClient->ServiceMessage(shows);
    FS::CListFilesResponse prefs(0, 4);
    prefs.GetFileList().push_back(File("User.prefs", 3));
    m_spClient->ServiceMessage(prefs);
    EXPECT_EQ(Removable(), (std::vector<std::string>{"2", "2"}));
    FS::CFileListUpdateNotification update;
    update.SetDeviceID(4);
    update.GetPresetsList().push_back(Detail("Lib.prs", 5));
    m_spClient->ServiceMessage(update);
    EXPECT_TRUE(m_spClient->HadFilesUpdate());
    const std::vector<CFileInfo> detailed = m_spClient->GetFiles(4, false);
    EXPECT_EQ(Names(detailed), std::vector<std::string>{"Lib.prs:1"});
    EXPECT_EQ(detailed[0].m_aulDetail[0], 7u);
    EXPECT_EQ(detailed[0].m_aulDetail[1], 5u);
    EXPECT_EQ(detailed[0].m_ulTime, 99u);
    EXPECT_EQ(Names(m_spClient->GetFiles(4, true)), std::vector<std::string>{"Lib.prs:1"});
    // A file list of an unknown type still marks the device and makes the plain lists current.
    m_spClient->ServiceMessage(FS::CListFilesResponse(3, 4));
    EXPECT_TRUE(m_spClient->HadFilesUpdate());
    const std::vector<CFileInfo> plain = m_spClient->GetFiles(4, false);
    EXPECT_EQ(Names(plain), (std::vector<std::string>{"Gig.show:2", "User.prefs:0"}));
    EXPECT_EQ(plain[0].m_ulSize, 30u);
    EXPECT_TRUE(plain[0].m_bFlag);
    EXPECT_FALSE(m_spClient->HadFilesUpdate());

    // Device ids of 200 and more have no lists; their messages change nothing.
    FS::CAnalyseDeviceResponse far;
    far.SetDeviceID(200);
    far.GetShowList().push_back(Detail("Far.show", 1));
    m_spClient->ServiceMessage(far);
    EXPECT_FALSE(m_spClient->HadFilesUpdate());
    EXPECT_TRUE(m_spClient->GetFiles(200, true).empty());

    // A removable device that leaves loses its lists at once.
    FS::CDeviceListUpdateNotification gone;
    gone.GetDeviceList().push_back(Device(0, 0));
    m_spClient->ServiceMessage(gone);
    // (the detailed and the typeless list of the removable device each showed it first)
    EXPECT_EQ(Removable(), (std::vector<std::string>{"2", "2", "0"}));
    EXPECT_FALSE(m_spClient->IsRemovableDeviceAvailable(&removable, nullptr));
    EXPECT_EQ(removable, 0u);
    EXPECT_TRUE(m_spClient->GetFiles(4, true).empty());

    // A NAK with a view shows the request and the service's reason.
    m_spClient->ServiceMessage(FS::CRenameFileNAK(0x01030003));
    CStdStr<char> description;
    GetNRTInterfaceNAKDescription(0x01030003, description);
    ASSERT_EQ(m_oView.Count(M::cuViewNotifyError), 1u);
    EXPECT_EQ(m_oView.Received().back().second, "Rename file request\n" + std::string(description));

    // A lost server empties every list and marks it changed before the worker hears of it.
    m_spClient->ServiceMessage(shows);
    m_spClient->GetFiles(4, false);
    m_spClient->ServerDisconnectEvent();
    std::list<FS::CDeviceDescription> left;
    m_spClient->GetDevices(left);
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(m_spClient->HadFilesUpdate());
    EXPECT_TRUE(m_spClient->GetFiles(4, false).empty());
    m_spClient->SetView(nullptr);
}
