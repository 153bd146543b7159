// The file manager page and the replication dialog, built as the main screen builds them, over a
// filing client whose caches the test fills with the service's answers (its worker not started, so
// nothing leaves the process): the layouts, the texts of the lists and meters, copy names, the
// rename cleaning, the file types, the comparison of the two controllers, and the answers that must
// send nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CClientMessagingManager.h"
#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "DeferredLogCapture.h"
#include "DialogTestSupport.h"
#include "FileSystemReplicationDlg.h"
#include "FilingSystemManager.h"
#include "GridControl.h"
#include "LayoutRecordDump.h"
#include "LayoutTableBuilder.h"
#include "Meters.h"
#include "MessagingTestSupport.h"
#include "PerformancesView.h"
#include "UTF8StringTable.h"

namespace FS = FileSystemInterface;
typedef CFileSystemReplicationDlg D;

namespace {

::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

const char kPopulatedCopy[] = "populated CCopyFileRequest";
const char kPopulatedDelete[] = "populated CDeleteFileRequest";

FS::CDeviceDescription Device(unsigned long id, unsigned long total, unsigned long used)
{
    FS::CDeviceDescription device;
    device.SetDeviceID(id);
    device.SetDeviceName(id == 0 ? "Internal" : "USB");
    device.SetDeviceType(id == 0 ? 0 : 1);
    device.SetCapacity(total);
    device.SetUsedCapacity(used);
    return device;
}

FS::CFileDescription File(const std::string& name, unsigned long size)
{
    FS::CFileDescription file;
    file.SetFilename(name);
    file.SetSize(size);
    file.SetTimestamp(1234);
    return file;
}

CFileInfo Info(const char* name, uint32_t size, unsigned char type, uint32_t detail = 0, uint32_t time = 0)
{
    CFileInfo info;
    info.m_strName = name;
    info.m_ulSize = size;
    info.m_ucFileType = type;
    info.m_aulDetail[0] = detail;
    info.m_ulTime = time;
    return info;
}

class PerformancesViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { dlgtest::PrepareDialogs(); }
    void SetUp() override
    {
        GetUTFTable()->CreateEnglishMap();
        m_poSocket = new MessagingTest::CScriptedSocket(m_oLog);
        m_spManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
        ASSERT_TRUE(MessagingTest::WaitFor([&] { return m_spManager->ConnectionEstablished(); }));
        m_spClient.reset(new CFilingSystemManager(*m_spManager, m_oLog));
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
    }
    void TearDown() override
    {
        m_spPage.reset();
        m_spClient.reset();
        m_spManager.reset();
    }
    // The console with Gig.show, User.prefs and Vocals, and a removable device 1 with the given shows.
    void Fill(const std::vector<std::string>& removableShows)
    {
        FS::CListDevicesResponse devices;
        devices.GetDeviceList().push_back(Device(0, 16777216, 1048576));
        devices.GetDeviceList().push_back(Device(1, 0, 0));
        m_spClient->ServiceMessage(devices);
        FS::CListFilesResponse shows(2, 0), prefs(0, 0), presets(1, 0), usb(2, 1);
        shows.GetFileList().push_back(File("Gig.show", 512));
        prefs.GetFileList().push_back(File("User.prefs", 2048000));
        presets.GetFileList().push_back(File("Vocals", 10));
        for (const std::string& name : removableShows)
            usb.GetFileList().push_back(File(name, 1));
        for (FS::CListFilesResponse* list : {&shows, &prefs, &presets, &usb})
            m_spClient->ServiceMessage(*list);
        m_spPage->OnUpdateControlWithGlobalData();
    }
    CGridControl& Grid(long id) { return *dynamic_cast<CGridControl*>(m_spPage->GetDynamicResource(id)); }
    void Release(long id) { m_spPage->OnNotifyParent(m_spPage->GetDynamicResource(id), 4, 0, 0, 0, 0); }
    void Answer(CDialog& box, int function) { m_spPage->OnNotifyParent(&box, 11, function, 0, 0, 0); }

    MessagingTest::CRecordingLog m_oLog{false};
    MessagingTest::CScriptedSocket* m_poSocket = nullptr;
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CFilingSystemManager> m_spClient;
    ctltest::RecordingWnd m_oScreen{nullptr, "screen", false};
    std::unique_ptr<CPerformancesView> m_spPage;
    testsupport::CDeferredLogCapture m_oCapture;
};

}  // namespace

TEST(PerformancesViewLayout, PageAndDialogRecords)
{
    std::ostringstream page;
    EXPECT_EQ(Layout::DumpLayoutTable(&CPerformancesView::BuildLayout, page, 97), 18);
    for (const char* absent : {"ResourceID=5305 ", "ResourceID=5306 ", "ResourceID=5314 ", "ResourceID=5315 ", "ResourceID=5316 "})
        EXPECT_EQ(page.str().find(absent), std::string::npos) << absent;
    for (const char* present : {"ResourceID=5300 ", "ResourceID=5313 ", "ResourceID=7821 ", "ResourceID=15823 "})
        EXPECT_NE(page.str().find(present), std::string::npos) << present;

    dlgtest::PrepareDialogs();
    int dialogRows = 0;
    for (const CGlobalResourceDescriptor& record : *GetGlobalResourceList())
        dialogRows += record.GetParentID() == 279 ? 1 : 0;
    EXPECT_EQ(dialogRows, 14);
}

TEST(PerformancesViewTexts, SizesCapacitiesAndMeters)
{
    struct {
        uint32_t bytes;
        const char* page;
        const char* dialog;
    } sizes[] = {{512, "0.50K", "0.00"}, {1024000, "1000.00K", "1.00"}, {1024001, "1.00", "1.00"}, {2048000, "2.00", "2.00"}};
    for (const auto& s : sizes) {
        EXPECT_EQ(CPerformancesView::SizeText(s.bytes), s.page) << s.bytes;
        EXPECT_EQ(D::SizeText(s.bytes), s.dialog) << s.bytes;
    }
    struct {
        const char* prefix;
        unsigned long kb;
        const char* text;
    } capacities[] = {{nullptr, 0, "0KB"},          {nullptr, 1023, "1023KB"}, {nullptr, 1024, "1MB"},
                      {nullptr, 1536, "1MB"},       {"/", 15000000, "/14GB"},  {nullptr, 4294967295ul, "3TB"},
                      {nullptr, 1048576, "1GB"},    {"/", 16777216, "/16GB"}};
    for (const auto& c : capacities)
        EXPECT_EQ(CPerformancesView::GenerateCapacityText(c.prefix, c.kb), c.text) << c.kb;
    EXPECT_FLOAT_EQ(CPerformancesView::UsePercentage(16777216, 1048576), 6.25f);
    EXPECT_FLOAT_EQ(CPerformancesView::UsePercentage(0, 5), 0.0f);

    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(CPerformancesView::DateText(1351933507), "09:05:07 - 03/11/2012");
    EXPECT_EQ(D::DateText(1235916300), "01/03/09 14:05");
}

TEST(PerformancesViewTexts, FilingErrorLines)
{
    const std::string longLine(120, 'x');
    struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {{"a\nb\nc\nd\ne", {"e", "b", "c", "d"}},
                 {"first\n\nthird", {"first", "", "", ""}},
                 {"Copy file\nFile exists", {"Copy file", "File exists", "", ""}},
                 {longLine + "\nnext", {std::string(99, 'x'), "", "", ""}},
                 {"", {"", "", "", ""}}};
    for (const auto& c : cases) {
        CStdStr<char> lines[4] = {"stale", "stale", "stale", "stale"};
        CPerformancesView::SplitErrorText(c.text, lines);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << c.text << " line " << i;
    }
}

TEST(PerformancesViewTexts, CopyNames)
{
    const std::vector<CFileInfo> gig = {Info("Gig.show", 1, 2)};
    const std::vector<CFileInfo> copies = {Info("Gig.show", 1, 2), Info("Gig_copy1.show", 1, 2), Info("Gig_copy4.show", 1, 2)};
    const std::vector<CFileInfo> huge = {Info("Gig.show", 1, 2), Info("Gig_copy88888888888888888888888.show", 1, 2)};
    const std::vector<CFileInfo> mixed = {Info("Gig_copy2.show", 1, 2), Info("Gig.show", 1, 2), Info("Gig_copy1.show", 1, 2),
                                          Info("Gig_copy9", 1, 1)};
    struct {
        const std::vector<CFileInfo>* files;
        const char* name;
        const char* extension;
        const char* copy;
    } cases[] = {{&gig, "Gig.show", ".show", "Gig_copy1.show"},
                 {&copies, "Gig.show", ".show", "Gig_copy5.show"},
                 {&copies, "Gig_copy1.show", ".show", "Gig_copy5.show"},
                 {&copies, "Gig_copy4.show", ".show", "Gig_copy5.show"},
                 // Presets are not counted for a show; every type is counted for a preset.
                 {&mixed, "Gig_copy2.show", ".show", "Gig_copy3.show"},
                 {&mixed, "Gig_copy9", "", "Gig_copy9_copy10"},
                 // A number beyond any count (found by the fuzzer: its next number overflowed) is not counted.
                 {&huge, "Gig.show", ".show", "Gig_copy1.show"}};
    for (const auto& c : cases)
        EXPECT_EQ(CPerformancesView::CopyName(*c.files, c.name, c.extension), c.copy) << c.name;
    const std::vector<CFileInfo> vocals = {Info("Vocals", 1, 1), Info("Vocals_copy1", 1, 1)};
    EXPECT_EQ(CPerformancesView::CopyName(vocals, "Vocals", ""), "Vocals_copy2");
    EXPECT_EQ(CPerformancesView::CopyName({Info("Vocals_copy1", 1, 1)}, "Vocals_copy1", ""), "Vocals_copy1_copy2");
}

TEST(ReplicationDialogState, ComparisonTableColoursAndLabels)
{
    GetUTFTable()->CreateEnglishMap();
    const std::vector<CFileInfo> mc1 = {Info("Same.show", 10, 2, 1, 100), Info("Sized.show", 10, 2), Info("Detail.show", 10, 2, 1),
                                        Info("Only1.show", 5, 2), Info("Zed.prefs", 3, 0)};
    const std::vector<CFileInfo> mc2 = {Info("Same.show", 10, 2, 1, 999), Info("Sized.show", 11, 2), Info("Detail.show", 10, 2, 2),
                                        Info("Only2", 5, 1), Info("Zed.prefs", 3, 0), Info("apple.show", 1, 2)};
    D::TSyncMap first, second;
    D::TFileList firstPairs, secondPairs;
    EXPECT_FALSE(D::CompareFileLists(mc1, mc2, first, second, firstPairs, secondPairs, false));
    auto state = [](D::TSyncMap& map, const char* name) { return map.count(name) ? int(map[name].m_ulStatus) : -1; };
    EXPECT_EQ(state(first, "Same.show"), -1);  // the time alone differs: equal
    EXPECT_EQ(state(first, "Sized.show"), D::ERS_SIZE);
    EXPECT_EQ(state(second, "Sized.show"), D::ERS_SIZE);
    EXPECT_EQ(state(first, "Detail.show"), D::ERS_DIFF);
    EXPECT_EQ(state(first, "Only1.show"), D::ERS_MISSING);
    EXPECT_EQ(state(second, "Only1.show"), -1);
    EXPECT_EQ(state(second, "Only2"), D::ERS_MISSING);
    EXPECT_EQ(firstPairs.GetSize(), 2);
    EXPECT_TRUE(D::CompareFileLists(mc1, mc1, first, second, firstPairs, secondPairs, false));

    struct {
        int state;
        const char* text;
        unsigned long colour;
    } table[] = {{0, "O.k", 0xff525252}, {1, "Time", 0xffff0000}, {2, "Size", 0xffff0000}, {3, "Diff", 0xff00ff00},
                 {4, "O.k", 0xff8e8e8e}, {5, "Missing", 0xff0000ff}, {6, "", 0}};
    for (const auto& row : table) {
        EXPECT_STREQ(D::StateText(row.state), row.text);
        EXPECT_EQ(D::StateColour(row.state), row.colour);
    }
    unsigned long colour = 0;
    EXPECT_EQ(D::ControllerLabel(1, "MC1", colour), "Active (MC1)");
    EXPECT_EQ(colour, 0xff00ff00ul);
    EXPECT_EQ(D::ControllerLabel(0, "MC2", colour), "Standby (MC2)");
    EXPECT_EQ(colour, 0xff7f7f7ful);
    EXPECT_EQ(D::ControllerLabel(-1, "MC1", colour), "Unknown (MC1)");
    EXPECT_EQ(colour, 0xff0000fful);
    EXPECT_EQ(D::ControllerLabel(7, "MC1", colour), "");
}

TEST_F(PerformancesViewTest, FileTypes)
{
    CPerformancesView& p = *m_spPage;
    EXPECT_EQ(p.GetFileTypeIDFromDescription("show"), 255);
    EXPECT_EQ(p.GetFileTypeIDFromDescription("Show"), 2);
    EXPECT_EQ(p.GetFileTypeIDFromDescription("Prefs"), 0);
    EXPECT_EQ(p.GetFileTypeIDFromDescription("Preset"), 1);
    EXPECT_EQ(p.GetFileTypeIDFromDescription(""), 255);
    EXPECT_EQ(p.GetFileType(7), CPerformancesView::EFILETYPE_UNKNOWN);
    EXPECT_EQ(p.GetFileType(0), CPerformancesView::EFILETYPE_PREFS);
    EXPECT_EQ(p.GetFileTypeExtension(CPerformancesView::EFILETYPE_PRESET), "");
    EXPECT_EQ(p.GetFileTypeExtension(CPerformancesView::EFILETYPE_SHOW), ".show");
    EXPECT_EQ(p.GetFileTypeExtension(CStdStr<char>("Prefs")), ".prefs");
    EXPECT_EQ(p.GetFileTypeID(CPerformancesView::EFILETYPE_UNKNOWN), 255);
    EXPECT_EQ(p.GetFileTypeDescription(CPerformancesView::EFileTypes(9)), "");
}

TEST_F(PerformancesViewTest, ListsMetersAndDisplayStates)
{
    EXPECT_EQ(m_spPage->GetChildCount(), 22);  // 18 controls, three boxes and the replication dialog
    Fill({"Festival.show"});
    CGridControl& console = Grid(5312);
    ASSERT_EQ(console.GetCount(), 3);
    EXPECT_EQ(console.GetColumnString(0, 0), "Gig.show");
    EXPECT_EQ(console.GetColumnString(1, 0), "0.50K");
    EXPECT_EQ(console.GetColumnString(3, 0), "Show");
    EXPECT_EQ(console.GetColumnString(0, 1), "User.prefs");
    EXPECT_EQ(console.GetColumnString(1, 1), "2.00");
    EXPECT_EQ(console.GetColumnString(3, 2), "Preset");
    EXPECT_EQ(console.GetItemData2UL(2), 1ul);
    EXPECT_EQ(Grid(5313).GetCount(), 1);
    EXPECT_EQ(m_spPage->DeviceIDFromName("Festival.show"), 1ul);
    EXPECT_EQ(m_spPage->DeviceIDFromName("Gig.show"), 0ul);  // the map holds removable files only

    auto* meter = dynamic_cast<CProgressBarControl*>(m_spPage->GetDynamicResource(7820));
    auto* usb = dynamic_cast<CProgressBarControl*>(m_spPage->GetDynamicResource(7821));
    ASSERT_TRUE(meter && usb);
    EXPECT_FLOAT_EQ(meter->GetPercentage(), 6.25f);
    EXPECT_EQ(meter->GetLeftText(), "1GB");
    EXPECT_EQ(meter->GetRightText(), "/16GB");
    EXPECT_FLOAT_EQ(usb->GetPercentage(), 0.0f);  // a device of no capacity
    EXPECT_TRUE(usb->IsVisible());

    // The filing client's notifications arrive on its thread (the paint test shows their effect).
    for (int state : {2, 1, 0, 2}) {
        m_spPage->OnNotify(3, reinterpret_cast<const long*>(&state), nullptr);
        EXPECT_EQ(m_spPage->GetDisplayState(), state);
    }
    // The device list without the removable device: its meter reads N/A and hides.
    FS::CListDevicesResponse devices;
    devices.GetDeviceList().push_back(Device(0, 16777216, 1048576));
    m_spClient->ServiceMessage(devices);
    m_spPage->OnUpdateControlWithGlobalData();
    EXPECT_EQ(usb->GetLeftText(), "N/A");
    EXPECT_EQ(usb->GetRightText(), "");
    EXPECT_FALSE(usb->IsVisible());
    EXPECT_EQ(Grid(5313).GetCount(), 0);
}

TEST_F(PerformancesViewTest, TwoRemovableDevicesShareTheRightList)
{
    FS::CListDevicesResponse devices;
    devices.GetDeviceList().push_back(Device(0, 1, 1));
    devices.GetDeviceList().push_back(Device(1, 1, 1));
    devices.GetDeviceList().push_back(Device(2, 1, 1));
    m_spClient->ServiceMessage(devices);
    FS::CListFilesResponse first(2, 1), second(2, 2), console(2, 0);
    first.GetFileList().push_back(File("A.show", 1));
    first.GetFileList().push_back(File("B.show", 1));
    second.GetFileList().push_back(File("C.show", 1));
    console.GetFileList().push_back(File("Gig.show", 1));
    for (FS::CListFilesResponse* list : {&first, &second, &console})
        m_spClient->ServiceMessage(*list);
    m_spPage->OnUpdateControlWithGlobalData();
    // Each list counts its own rows, so the second device's file has a row of its own.
    CGridControl& usb = Grid(5313);
    ASSERT_EQ(usb.GetCount(), 3);
    EXPECT_EQ(usb.GetColumnString(0, 0), "A.show");
    EXPECT_EQ(usb.GetColumnString(0, 1), "B.show");
    EXPECT_EQ(usb.GetColumnString(0, 2), "C.show");
    EXPECT_EQ(usb.GetColumnString(3, 2), "Show");
    EXPECT_EQ(Grid(5312).GetColumnString(0, 0), "Gig.show");
    // The name map holds every removable device's files, not just the last one's.
    EXPECT_EQ(m_spPage->DeviceIDFromName("A.show"), 1ul);
    EXPECT_EQ(m_spPage->DeviceIDFromName("C.show"), 2ul);
    EXPECT_EQ(m_spPage->DeviceIDFromName("Gig.show"), 0ul);
}

TEST_F(PerformancesViewTest, TheClientOutlivesThePage)
{
    Fill({"Festival.show"});
    m_spPage.reset();
    // Notifications after the page went reach nobody (a page still registered would be used after
    // it was freed).
    FS::CListDevicesResponse devices;
    devices.GetDeviceList().push_back(Device(0, 1, 1));
    devices.GetDeviceList().push_back(Device(2, 1, 1));
    m_spClient->ServiceMessage(devices);
    m_spClient->ServiceMessage(FS::CDeleteFileNAK());
    EXPECT_TRUE(m_spClient->IsRemovableDeviceAvailable(nullptr, nullptr));
}

TEST_F(PerformancesViewTest, RemovableNamesThatLeaveTheirFolderAreRefused)
{
    for (const char* bad : {"Gig/Old.show", "..show", "a\\b.show", "Tab\t.show"}) {
        SCOPED_TRACE(bad);
        Fill({bad});
        CGridControl& usb = Grid(5313);
        ASSERT_EQ(usb.GetCount(), 1);
        usb.SetSel(0);
        for (long button : {5307L, 5308L, 5309L, 5310L}) {
            m_spPage->GetQueryBox().SetVisible(false);
            m_spPage->GetRenameDialog().SetVisible(false);
            m_spPage->GetMessageBox().SetVisible(false);
            Release(button);
            EXPECT_FALSE(m_spPage->GetQueryBox().IsVisible()) << button;
            EXPECT_FALSE(m_spPage->GetRenameDialog().IsVisible()) << button;
            EXPECT_TRUE(m_spPage->GetMessageBox().IsVisible()) << button;
            EXPECT_EQ(m_spPage->GetMessageBox().m_strMessage[0], "This file name cannot be used.") << button;
            EXPECT_EQ(m_spPage->GetMessageBox().m_strMessage[2], "") << button;
        }
    }
    EXPECT_EQ(m_oCapture.Count("populated C"), 0u);
}

TEST_F(PerformancesViewTest, AnswersActOnlyOnTheRowAskedAbout)
{
    Fill({"Festival.show"});
    CGridControl& console = Grid(5312);
    console.SetSel(0);
    Release(5304);  // DELETE Gig.show?
    ASSERT_TRUE(m_spPage->GetQueryBox().IsVisible());
    EXPECT_EQ(m_spPage->GetQueryBox().m_strMessage[0], "Are you sure you want to Remove?");
    // Before the answer the console's list changes: row 0 now holds another file.
    FS::CListFilesResponse shows(2, 0);
    shows.GetFileList().push_back(File("Encore.show", 1));
    shows.GetFileList().push_back(File("Gig.show", 512));
    m_spClient->ServiceMessage(shows);
    m_spPage->OnUpdateControlWithGlobalData();
    Answer(m_spPage->GetQueryBox(), CPerformancesView::enConsoleRemove);
    EXPECT_EQ(m_oCapture.Count(kPopulatedDelete), 0u);

    // Asked again on the same row: the answer goes out.
    console.SetSel(0);
    Release(5304);
    Answer(m_spPage->GetQueryBox(), CPerformancesView::enConsoleRemove);
    EXPECT_EQ(m_oCapture.Count(kPopulatedDelete), 1u);

    // Import of the removable show: device 1 to device 0.
    Grid(5313).SetSel(0);
    Release(5310);
    EXPECT_EQ(m_spPage->GetQueryBox().m_strMessage[0], "Are you sure you want to Import?");
    Answer(m_spPage->GetQueryBox(), CPerformancesView::enConsoleImport);
    EXPECT_EQ(m_oCapture.Count(kPopulatedCopy), 1u);
}

TEST_F(PerformancesViewTest, NoticesStartFromAnEmptyBox)
{
    Fill({});
    // A filing error of five lines, then a notice: no line of the error shows under the notice.
    m_spPage->GetMessageBox().SetMessageBoxText("stale", 3);
    tFilingErrorRecord error{true, "a\nb\nc\nd\ne"};
    m_spPage->OnNotify(1, reinterpret_cast<const long*>(&error), nullptr);
    // Shown only once the client is connected; the page is not, so the error waits.
    m_spPage->OnUpdateControlWithGlobalData();
    EXPECT_FALSE(m_spPage->GetMessageBox().IsVisible());
    Grid(5312).SetSel(-1);
    Release(5301);  // LOAD with nothing selected
    CQueryMessageBoxDialog& box = m_spPage->GetMessageBox();
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(box.m_strMessage[0], "There is nothing selected to load");
    for (int line = 1; line < 4; ++line)
        EXPECT_EQ(box.m_strMessage[line], "") << line;
}

TEST_F(PerformancesViewTest, RenameCleansTheTypedName)
{
    Fill({});
    struct {
        const char* typed;
        const char* sent;
    } cases[] = {{"Tour", "Tour.show"}, {"Tour.show", "Tourshow.show"}, {"Tour-2", "Tour2.show"}};
    CEditStringDialog& rename = m_spPage->GetRenameDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_oCapture.Clear();
        Grid(5312).SetSel(0);
        Release(5303);
        ASSERT_TRUE(rename.IsVisible());
        EXPECT_EQ(rename.GetMessageBoxText(false), "Gig");
        rename.SetMessageBoxText(c.typed);
        Answer(rename, CPerformancesView::enConsoleRename);
        bool found = false;
        for (const std::string& line : m_oCapture.Lines())
            found |= line.find(std::string("renaming Gig.show to ") + c.sent) != std::string::npos;
        EXPECT_TRUE(found);
        EXPECT_EQ(m_oCapture.Count("populated CRenameFileRequest"), 1u);
    }
}

TEST_F(PerformancesViewTest, ReplicationDialogWithOneClientListsEverythingMissing)
{
    Fill({});
    FS::CAnalyseDeviceResponse analysis;
    analysis.SetDeviceID(0);
    FS::CFileDetailDescription show;
    show.SetFilename("Gig.show");
    show.SetSize(2048000);
    analysis.GetShowList().push_back(show);
    m_spClient->ServiceMessage(analysis);
    ctltest::RecordingWnd main(nullptr, "main", false);
    AfxSetMainWindow(&main);
    Release(5318);
    D& dialog = m_spPage->GetReplicationDialog();
    ASSERT_TRUE(dialog.IsVisible());
    dialog.OnUpdateControlWithGlobalData();
    auto* right = dynamic_cast<CGridControl*>(dialog.GetDynamicResource(5320));
    auto* left = dynamic_cast<CGridControl*>(dialog.GetDynamicResource(5319));
    ASSERT_TRUE(right && left);
    ASSERT_EQ(right->GetCount(), 1);
    EXPECT_EQ(right->GetColumnString(1, 0), "Missing");
    EXPECT_EQ(right->GetColumnString(2, 0), "2.00");
    EXPECT_EQ(right->GetItemOverrideRowTextColour(0), 0xff0000fful);
    EXPECT_EQ(left->GetCount(), 0);
    EXPECT_EQ(dialog.GetDynamicResource(5327)->GetWindowText(), "Unknown (Temporary)");
    EXPECT_EQ(dialog.GetDynamicResource(5325)->GetWindowText(), "Unknown (MC1)");
    // Replicate all of the right list goes through the console's client; of the left list (no
    // client) it sends nothing.
    m_oCapture.Clear();
    dialog.OnNotifyParent(dialog.GetDynamicResource(5330), 4, 0, 0, 0, 0);
    dialog.OnNotifyParent(&dialog.GetQueryBox(), 11, 4, 0, 0, 0);
    EXPECT_EQ(m_oCapture.Count("populated CReplicateRequest"), 0u);
    dialog.OnNotifyParent(dialog.GetDynamicResource(5331), 4, 0, 0, 0, 0);
    dialog.OnNotifyParent(&dialog.GetQueryBox(), 11, 5, 0, 0, 0);
    EXPECT_EQ(m_oCapture.Count("populated CReplicateRequest"), 1u);
    AfxSetMainWindow(nullptr);
}
