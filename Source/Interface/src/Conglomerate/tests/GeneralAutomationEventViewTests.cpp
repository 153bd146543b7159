// The show automation page built as the main screen builds it, over the editor's store in local mode
// and the automation client on a scripted transport: the client records every request it sends,
// and the service refuses each one so that the next goes out. The show the page lists is delivered
// to the client as the console's notifications.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <map>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "AutomationTestSupport.h"
#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "GeneralAutomationEventView.h"
#include "GlobalResourcePool.h"
#include "GridControl.h"
#include "LayoutRecordDump.h"
#include "MultiLineTextBox.h"
#include "ShmPrefixCleanup.h"
#include "CTriggerEvent.h"
#include "CTriggeredAction.h"

namespace
{
const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
namespace AS = AutomationSystemInterface;
using View = CGeneralAutomationEventView;
using AutomationTest::WaitFor;

unsigned long Scene(unsigned major, unsigned minor) { return static_cast<unsigned long>(major) << 16 | minor; }

void SetInteger(tagenVirtualPathType pathType, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pathType, 0, parameter, value, false, false);
}
void SetSwitch(int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, parameter, value, false, false);
}
// The scene positions: last, now, next and jog (packed), and the Last and Next switches.
void Positions(int last, int now, int next, int jog, int lastOn = 1, int nextOn = 1)
{
    SetInteger(enVX4MasterBayDetailArea, 10, last);
    SetInteger(enVX4MasterBayDetailArea, 11, now);
    SetInteger(enVX4MasterBayDetailArea, 12, next);
    SetInteger(enVX4MasterBayDetailArea, 13, jog);
    SetSwitch(0, lastOn);
    SetSwitch(2, nextOn);
}

StorageUtilities::CGlobalTrigger* NoteOnEntry(unsigned long id, char const* name)
{
    StorageUtilities::CInternalEvent entry;
    entry.SetEventMask(1);
    StorageUtilities::CInternalAutomationNoteAction note;
    note.SetNoteText(name);
    auto* trigger = new StorageUtilities::CGlobalTrigger(name, true, entry, note);
    trigger->SetID(id);
    return trigger;
}
StorageUtilities::CGlobalTrigger* MidiReceived(unsigned long id, char const* name)
{
    StorageUtilities::CRxMIDIEvent event;
    event.SetLineIOBoxMask(0x1);
    event.SetMidiChannelMask(0xFFFFFFFF);
    event.SetMidiStatusByte(9);
    StorageUtilities::CInternalAutomationNoteAction note;
    note.SetNoteText("cue");
    auto* trigger = new StorageUtilities::CGlobalTrigger(name, false, event, note);
    trigger->SetID(id);
    return trigger;
}
StorageUtilities::CSceneTrigger* MidiOnEntry(unsigned long id, char const* name, unsigned delay)
{
    StorageUtilities::CInternalEvent entry;
    entry.SetEventMask(1);
    StorageUtilities::CTxMIDIAction send;
    send.SetLineIOBox(1);
    send.SetDelay(delay);
    auto* trigger = new StorageUtilities::CSceneTrigger(name, true, entry, send);
    trigger->SetID(id);
    return trigger;
}

// The main window: the menu choices the page asks for, as "type value".
class MainWindow : public CWnd
{
public:
    MainWindow() : CWnd(CRect(0, 0, 1024, 768), nullptr) {}
    bool OnNotify(unsigned type, long const* data, long*) override
    {
        if (type == 8 && data != nullptr)
        {
            std::string scenes;
            for (CStdStr<char> const& scene : *reinterpret_cast<CArray<CStdStr<char>, CStdStr<char>> const*>(data))
                scenes += " " + std::string(scene);
            choices.push_back("8" + scenes);
            return true;
        }
        choices.push_back(std::to_string(type) + " " + (type == 2 && data != nullptr ? std::to_string(data[0]) : std::string()));
        return true;
    }
    std::vector<std::string> choices;
};

struct ShowPage : public AutomationTest::AutomationFixture
{
    static void SetUpTestSuite()
    {
        dlgtest::PrepareDialogs();
        GetUTFTable()->CreateEnglishMap();
        for (int id : {1611, 1613})
            ctltest::FakeImage(id, 600, 400);
        m_cbaConsoleData->SetWriteLocally(true);
    }

    void SetUp() override
    {
        StartConnected();
        RefuseEverything(0x04050004UL);
        AfxSetMainWindow(&m_oMain);
        m_oPage.SetAutomationManager(m_spoClient.get());
        dlgtest::CreateDialog(m_oScreen, m_oPage, CRect(0, 38, 816, 768), "", 0);
        Positions(-1, -1, -1, -1, 0, 0);
    }
    void TearDown() override
    {
        m_oPage.SetAutomationManager(nullptr);
        AfxSetMainWindow(nullptr);
    }

    // The fixture show: 1 "Opening" (notes of two lines, locked), 2 empty, 3 "Chorus" with the
    // scene trigger "Horns" (MIDI sent 2 s after entry) and "Early" (0.5 s), 3.5 "Bridge" (skipped);
    // the global triggers "Go" (note on entry) and "Cue" (on received MIDI, disabled).
    void LoadShow(char const* name = "Fixture.show", bool saved = true)
    {
        AS::CAutomationStateUpdateNotification state(name, saved, 0, 0);
        Deliver(state);
        AS::CPointSceneIndexUpdateNotification index;
        index.GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(1, 0), "Opening", true, "Intro\rMore", PortableTypes::CData(), 0));
        index.GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(2, 0), "", true, "", PortableTypes::CData(), 0xFFFFFFFF));
        AS::CPointSceneIndexNode chorus(Scene(3, 0), "Chorus", true, "Loud", PortableTypes::CData(), 0xFFFFFFFF);
        chorus.GetSceneTriggers().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(MidiOnEntry(1000, "Horns", 2000)));
        chorus.GetSceneTriggers().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(MidiOnEntry(1001, "Early", 500)));
        index.GetSceneList().push_back(chorus);
        index.GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(3, 50), "Bridge", false, "", PortableTypes::CData(), 0xFFFFFFFF));
        Deliver(index);
        AS::CGlobalTriggersUpdateNotification triggers;
        triggers.GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(NoteOnEntry(1, "Go")));
        triggers.GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(MidiReceived(2, "Cue")));
        Deliver(triggers);
        ASSERT_TRUE(WaitFor([&] {
            CArray<CAutomationDataBase, CAutomationDataBase> copy;
            m_spoClient->GetAutomationDataBaseCopy(copy, true);
            return m_spoClient->GetCurrentShowFile() == name && copy.GetSize() == 5 && copy[0].m_aGlobalEvents.GetSize() == 2 &&
                   copy[3].m_aGlobalEvents.GetSize() == 2;
        }));
    }

    CGridControl& Grid()
    {
        CGridControl* grid = m_oPage.Grid();
        EXPECT_NE(grid, nullptr);
        return *grid;
    }
    // One frame: the update, then the paint (no picture), as the frame loop runs them.
    void Frame()
    {
        GetMainScreenHandOver().Drain();
        m_oPage.OnUpdateControlWithGlobalData();
        m_oPage.OnPaint(nullptr);
    }
    // The rows as "No.|Name|kind|icon", one string a row.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        CGridControl& grid = Grid();
        for (int r = 0; r < grid.GetCount(); ++r)
            rows.push_back(std::string(grid.GetColumnString(0, r)) + "|" + std::string(grid.GetColumnString(5, r)) + "|" +
                           std::to_string(grid.GetItemDataType(r)) + "|" + std::to_string(grid.GetItemIcon(r)));
        return rows;
    }
    void Release(long id)
    {
        CWnd* control = m_oPage.GetDynamicResource(id);
        ASSERT_NE(control, nullptr) << id;
        m_oPage.OnNotifyParent(control, 4, 0, 0, 0, 0);
    }
    // The requests the client sent, by message id, once the queue is empty.
    std::vector<std::string> Requests(size_t expected)
    {
        if (expected == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(150));  // time for a request that should not come
        else
            WaitFor([&] { return m_poSocket->Sent().size() >= m_nSentBefore + expected; }, 3000);
        std::vector<std::string> out;
        std::vector<std::string> const sent = m_poSocket->Sent();
        for (size_t i = m_nSentBefore; i < sent.size(); ++i)
            if (AutomationTest::ReadHeader(sent[i]).ucInterface == 4)
                out.push_back(Name(AutomationTest::ReadHeader(sent[i]).ucMessageID));
        return out;
    }
    void MarkSent() { m_nSentBefore = m_poSocket->Sent().size(); }
    // The last request of this message sent since MarkSent, read into its message.
    template <typename TMessage>
    bool LastSent(TMessage& message)
    {
        std::vector<std::string> const sent = m_poSocket->Sent();
        for (size_t i = sent.size(); i > m_nSentBefore; --i)
            if (AutomationTest::ReadHeader(sent[i - 1]).ucInterface == 4 && AutomationTest::ReadHeader(sent[i - 1]).ucMessageID == message.GetMessageID())
            {
                AutomationTest::Read(sent[i - 1], message);
                return true;
            }
        return false;
    }
    // The grid row of this scene (packed) and kind, with this data index for a trigger row.
    int RowOf(unsigned long scene, int kind, int index = -1)
    {
        CGridControl& grid = Grid();
        for (int r = 0; r < grid.GetCount(); ++r)
            if (grid.GetItemData2UL(r) == scene && grid.GetItemDataType(r) == kind && (index < 0 || grid.GetItemDataNdx(r) == index))
                return r;
        return -1;
    }
    std::string QuestionLine(int line) { return std::string(m_oPage.m_QueryDialog.m_strMessage[line]); }
    static std::string Name(unsigned char id)
    {
        static std::map<unsigned char, std::string> const names = {
            {AS::CRecallLastSceneRequest().GetMessageID(), "last"},     {AS::CRecallNextSceneRequest().GetMessageID(), "next"},
            {AS::CRecallNowSceneRequest().GetMessageID(), "now"},       {AS::CAdjustJogRequest().GetMessageID(), "jog"},
            {AS::CExpandPointSceneRequest().GetMessageID(), "expand"},  {AS::CUnExpandPointSceneRequest().GetMessageID(), "unexpand"},
            {AS::CAssignSceneListModeRequest().GetMessageID(), "mode"}, {AS::CAssignNavigationModeRequest().GetMessageID(), "navigation"},
            {AS::CCreateShowRequest().GetMessageID(), "create"},        {AS::CLoadShowRequest().GetMessageID(), "load"},
            {AS::CSaveShowRequest().GetMessageID(), "save"},            {AS::CSaveShowAsRequest().GetMessageID(), "saveas"},
            {AS::CUnloadShowRequest().GetMessageID(), "unload"},        {AS::CListGlobalTriggersRequest().GetMessageID(), "triggers"},
            {AS::CListControlAreaGroupsRequest().GetMessageID(), "groups"},
            {AS::CInitiateStorePointSceneRequest().GetMessageID(), "initiate"},
            {AS::CStorePointSceneRequest().GetMessageID(), "store"},    {AS::CInsertPointSceneRequest().GetMessageID(), "insert"},
            {AS::CRemapPointSceneIndexRequest().GetMessageID(), "remap"}, {AS::CSetSceneNotesRequest().GetMessageID(), "notes"},
            {AS::CAddGlobalTriggerRequest().GetMessageID(), "addglobal"}, {AS::CAddSceneTriggerRequest().GetMessageID(), "addscene"},
            {AS::CUpdateGlobalTriggerRequest().GetMessageID(), "updglobal"}, {AS::CUpdateSceneTriggerRequest().GetMessageID(), "updscene"},
            {AS::CRemoveGlobalTriggerRequest().GetMessageID(), "rmglobal"}, {AS::CRemoveSceneTriggerRequest().GetMessageID(), "rmscene"},
            {AS::CCopyPointToPointRequest().GetMessageID(), "copy"},    {AS::CDeletePointSceneRequest().GetMessageID(), "delete"},
            {AS::CDeleteMultiplePointSceneRequest().GetMessageID(), "deletemany"}};
        auto found = names.find(id);
        return found == names.end() ? "id" + std::to_string(id) : found->second;
    }

    ctltest::RecordingWnd m_oScreen{nullptr, "screen", false};
    MainWindow m_oMain;
    View m_oPage;
    size_t m_nSentBefore = 0;
};

TEST_F(ShowPage, LayoutHoldsThirtySixRecordsOfTheirTypes)
{
    CGlobalResourceList list;
    AppendGeneralAutomationEventLayout(list);
    ASSERT_EQ(36, list.GetSize());
    std::map<long, int> types;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        EXPECT_EQ(358, list[i].GetParentID());
        ++types[list[i].GetResourceType()];
        if (list[i].GetResourceType() == 43)
        {
            EXPECT_EQ(list[i].GetResourceID() == View::kSave ? 0x23000003ul : 0x23000002ul, static_cast<unsigned long>(list[i].GetFlags()))
                << list[i].GetResourceID();
        }
    }
    EXPECT_EQ((std::map<long, int>{{5, 5}, {27, 1}, {31, 2}, {32, 1}, {43, 27}}), types);
    EXPECT_EQ(5530, list[0].GetResourceID());
    EXPECT_EQ(105344, list[35].GetResourceID());
    EXPECT_EQ(0x140, list[8].GetFlags());
    EXPECT_EQ(0x162, list[14].GetFlags());
    // Every record's control exists on the page.
    for (int i = 0; i < list.GetSize(); ++i)
        EXPECT_NE(nullptr, m_oPage.GetDynamicResource(list[i].GetResourceID())) << list[i].GetResourceID();
}

// Every field of every record, against the reviewed dump.
TEST_F(ShowPage, LayoutDumpMatchesTheReviewedDump)
{
    std::ostringstream dump;
    EXPECT_EQ(36, Layout::DumpLayoutTable(&AppendGeneralAutomationEventLayoutRows, dump));
    std::ifstream golden(GOLDEN_LAYOUT_DUMP);
    ASSERT_TRUE(golden.good()) << GOLDEN_LAYOUT_DUMP;
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(expected.str(), dump.str());
    if (std::getenv("WRITE_GOLDEN") != nullptr)
        std::ofstream(GOLDEN_LAYOUT_DUMP) << dump.str();
}

TEST_F(ShowPage, MenusAndGridColumnsInOrder)
{
    auto ids = [](CMenu& menu) {
        std::vector<int> out;
        for (int i = 0; i < menu.GetNumberOfMenuItems(); ++i)
            out.push_back(menu.GetItemID(i));
        return out;
    };
    EXPECT_EQ((std::vector<int>{4, 5, 6, 7, 8, 12, 10, 16, 24, 25, 11}), ids(m_oPage.m_ContextMenu));
    EXPECT_EQ((std::vector<int>{13, 15, 1, 2, 3, 26}), ids(m_oPage.m_AddMenu));
    EXPECT_EQ((std::vector<int>{18, 23}), ids(m_oPage.m_MultiEditMenu));
    EXPECT_EQ("Set List ", m_oPage.m_MultiEditMenu.GetMenuSelString(0));
    EXPECT_EQ(&m_oPage.m_AddMenu, m_oPage.m_ContextMenu.m_apSubMenus[1]);
    EXPECT_EQ(&m_oPage.m_ContextMenu, m_oPage.m_AddMenu.GetParentMenu());
    EXPECT_FALSE(m_oPage.m_ContextMenu.IsVisible());
    CGridControl& grid = Grid();
    std::vector<int> widths;
    std::vector<std::string> names;
    for (int c = 0; c < 8; ++c)
    {
        widths.push_back(grid.GetColumnWidth(c));
        names.push_back(grid.m_aColumnNames[c]);
    }
    EXPECT_EQ((std::vector<int>{50, 40, 60, 50, 100, 255, 285, 100}), widths);
    EXPECT_EQ((std::vector<std::string>{"No.", "Skip", "Lock", "Type", "Time", "Name", "Notes", "Edit"}), names);
}

TEST_F(ShowPage, SceneNumberTextsAndPackedNumbers)
{
    struct Case
    {
        unsigned long packed;
        char const* text;
    } const cases[] = {{Scene(3, 0), "3"}, {Scene(3, 50), "3.5"}, {Scene(3, 5), "3.05"}, {Scene(3, 12), "3.12"}, {Scene(3, 100), "3.10"},
                       {0xFFFFFFFFul, "65535.65535"}};
    for (Case const& c : cases)
        EXPECT_EQ(c.text, View::SceneNumberToText(c.packed));
    struct Pack
    {
        char const* text;
        int packed;
    } const packs[] = {{"12", 12 << 16}, {"12.5", 12 << 16 | 50}, {"12.50", 12 << 16 | 50}, {"12.05", 12 << 16 | 5}, {"N/A", 0}, {"", 0}};
    for (Pack const& p : packs)
        EXPECT_EQ(p.packed, View::SceneNumberTextToSceneNumber(CStdStr<char>(p.text))) << p.text;
    EXPECT_TRUE(View::IsSafeScene(CStdStr<char>("N/A")));
    EXPECT_FALSE(View::IsSafeScene(CStdStr<char>("0.1")));
}

TEST_F(ShowPage, ZoomStepsStayWithinTheirRange)
{
    for (int i = 0; i < 21; ++i)
        m_oPage.OnNMDeltaZoom(1, 0);
    EXPECT_EQ(61, m_oPage.m_nGridRowHeight);
    EXPECT_EQ(31, m_oPage.m_nGridBarFontSize);
    EXPECT_EQ(32, m_oPage.m_nGridCellFontSize);
    m_oPage.OnNMDeltaZoom(1, 0);
    EXPECT_EQ(61, m_oPage.m_nGridRowHeight);
    for (int i = 0; i < 30; ++i)
        m_oPage.OnNotifyParent(m_oPage.GetDynamicResource(View::kZoom), 6, 0, 0, 0, 0);
    EXPECT_EQ(11, m_oPage.m_nGridRowHeight);
    EXPECT_EQ(6, m_oPage.m_nGridBarFontSize);
}

TEST_F(ShowPage, TimeDelayAndProgressTexts)
{
    EXPECT_EQ("+ 00:00:01:500", View::DelayText(1500));
    EXPECT_EQ("+ 01:02:03:04", View::DelayText(3723004));
    EXPECT_EQ("+00 : 00 : 00", View::ElapsedText(-1));
    EXPECT_EQ("+100 : 00 : 01", View::ElapsedText(360001000));
    setenv("TZ", "UTC", 1);
    tzset();
    long const march5 = 1236211200 + 13 * 3600 + 4 * 60 + 5;  // 5 March 2009, 13:04:05
    EXPECT_EQ("05/03/09", View::DateText(march5));
    EXPECT_EQ("13:04:05", View::TimeText(march5, false));
    EXPECT_EQ("01:04:05 PM", View::TimeText(march5, true));
    struct Case
    {
        bool fired;
        int elapsed, stamp;
        unsigned delay;
        float progress;
    } const cases[] = {{true, 1250, 1000, 1000, 0.25f}, {true, 2000, 1000, 1000, 1.0f}, {false, 1250, 1000, 1000, 1.0f},
                       {true, 500, 1000, 1000, 0.0f},   {true, 500, 1000, 0, 1.0f}};
    for (Case const& c : cases)
        EXPECT_FLOAT_EQ(c.progress, View::Progress(c.fired, c.elapsed, c.stamp, c.delay)) << c.elapsed << " " << c.delay;
}

TEST_F(ShowPage, FixtureShowUnderFilterSetsGivesItsRows)
{
    LoadShow();
    Positions(Scene(1, 0), Scene(1, 0), Scene(3, 0), Scene(3, 50));
    struct Case
    {
        char const* name;
        bool scenes, midi, gpio, internal, globals;
        std::vector<std::string> rows;
    } const cases[] = {
        {"complex", true, true, true, true, true,
         {"N/A|GLOBAL|0|-1", "|    Go|4|6559", "|    Cue|4|6559", "1|Opening|0|6553", "2|<empty scene>|0|-1", "3|Chorus|0|6555",
          "|    Early|4|6559", "|    Horns|4|6559", "3.5|Bridge|0|6554"}},
        {"simple", true, false, false, false, false, {"1|Opening|0|6553", "2|<empty scene>|0|-1", "3|Chorus|0|6555", "3.5|Bridge|0|6554"}},
        {"events only", false, true, true, true, true, {"N/A|    Go|4|6559", "N/A|    Cue|4|6559", "3|    Early|4|6559", "3|    Horns|4|6559"}},
        {"internal globals", true, false, false, true, true,
         {"N/A|GLOBAL|0|-1", "|    Go|4|6559", "1|Opening|0|6553", "2|<empty scene>|0|-1", "3|Chorus|0|6555", "3.5|Bridge|0|6554"}},
    };
    for (Case const& c : cases)
    {
        m_oPage.SetFilterScenes(c.scenes);
        m_oPage.SetFilterSceneMidi(c.midi);
        m_oPage.SetFilterSceneGpio(c.gpio);
        m_oPage.SetFilterSceneInternal(c.internal);
        m_oPage.SetFilterGlobals(c.globals);
        Frame();
        EXPECT_EQ(c.rows, Rows()) << c.name;
    }
    // The complex view again: colours, marks, notes and times of single rows.
    m_oPage.OnClickedComplexView(0);
    Frame();
    CGridControl& grid = Grid();
    EXPECT_EQ(0, grid.GetEditDisplayed(0));                      // the global row has no edit cell
    EXPECT_EQ("Intro...", grid.GetColumnString(6, 3));          // notes cut at the carriage return
    EXPECT_TRUE(grid.GetReadOnlyEnabled(3));                     // Opening is locked
    EXPECT_TRUE(grid.GetSkipEnabled(8));                         // Bridge is skipped
    EXPECT_TRUE(grid.GetSkipEnabled(2));                         // Cue is disabled
    EXPECT_EQ(0xFF989898ul, grid.GetItemOverrideRowTextColour(4));  // the empty slot is grey
    EXPECT_EQ(0xFFEAD7C6ul, grid.GetItemColour(0));
    EXPECT_EQ(0xFFF4EAE1ul, grid.GetItemColour(3));
    EXPECT_EQ(0xFFF9F4EFul, grid.GetItemColour(6));
    EXPECT_EQ(0xFFFBFBFBul, grid.GetItemColour(7));
    EXPECT_EQ("+ 00:00:00:500", grid.GetColumnString(4, 6));
    EXPECT_EQ(6568, grid.GetItemRowIcon(2));  // received MIDI comes in
    EXPECT_EQ(6569, grid.GetItemRowIcon(1));
    EXPECT_EQ(1001, grid.GetItemDataNdx(6));
    // The jog and next scene display.
    EXPECT_EQ("3.5", m_oPage.GetDynamicResource(View::kNowNumber)->GetWindowText());
    EXPECT_EQ("Bridge", m_oPage.GetDynamicResource(View::kNowName)->GetWindowText());
    EXPECT_EQ("Chorus", m_oPage.GetDynamicResource(View::kNextName)->GetWindowText());
    EXPECT_EQ("Loud", m_oPage.GetDynamicResource(View::kNextNotes)->GetWindowText());
    EXPECT_EQ("Fixture.show", m_oPage.GetDynamicResource(View::kShowName)->GetWindowText());
    EXPECT_TRUE(m_oPage.GetDynamicResource(View::kNextName)->IsVisible());
}

TEST_F(ShowPage, HiddenEmptySlotsAndTheFaceWithoutAShow)
{
    Frame();
    EXPECT_FALSE(m_oPage.GetDynamicResource(View::kGrid)->IsVisible());
    EXPECT_FALSE(m_oPage.GetDynamicResource(View::kNext)->IsVisible());
    EXPECT_TRUE(m_oPage.GetDynamicResource(View::kNew)->IsVisible());
    EXPECT_FALSE(m_oPage.GetDynamicResource(View::kImport)->IsVisible());
    LoadShow();
    Frame();
    EXPECT_TRUE(m_oPage.GetDynamicResource(View::kGrid)->IsVisible());
    EXPECT_FALSE(m_oPage.GetDynamicResource(View::kImport)->IsVisible());
    EXPECT_FALSE(m_oPage.GetDynamicResource(View::kNextNotes)->IsVisible());  // no next scene
}

TEST_F(ShowPage, JogOffsetsCountTheListedScenes)
{
    LoadShow();
    Positions(-1, -1, -1, Scene(1, 0));
    Frame();
    struct Case
    {
        char const* target;
        int offset;  // 0: nothing sent
    } const cases[] = {{"3.5", 3}, {"1", 0}, {"7", 0}, {"2", 1}};
    for (Case const& c : cases)
    {
        MarkSent();
        m_oPage.m_bJogFromClick = false;
        m_oPage.JogToScene(CStdStr<char>(c.target));
        std::vector<std::string> const sent = Requests(c.offset != 0 ? 1 : 0);
        EXPECT_EQ(c.offset != 0 ? std::vector<std::string>{"jog"} : std::vector<std::string>{}, sent) << c.target;
        EXPECT_EQ(std::string(c.target) != "7", m_oPage.m_bJogFromClick) << c.target;
        if (c.offset != 0)
        {
            AS::CAdjustJogRequest request;
            AutomationTest::Read(m_poSocket->Sent().back(), request);
            EXPECT_EQ(c.offset, request.GetJogClicks()) << c.target;
        }
    }
}

TEST_F(ShowPage, ExpandAndUnExpandDecisions)
{
    LoadShow();
    struct Case
    {
        int jog;
        bool expand;
        std::vector<std::string> sent;
    } const cases[] = {
        {static_cast<int>(Scene(1, 0)), true, {"expand"}},  // next is 2
        {static_cast<int>(Scene(3, 50)), true, {"expand"}},  // the last scene: no next
        {static_cast<int>(Scene(3, 0)), false, {"unexpand"}},  // next is 3.5
        {static_cast<int>(Scene(1, 0)), false, {}},            // next is 2
        {static_cast<int>(Scene(3, 12)), true, {}},            // two minor digits
    };
    for (Case const& c : cases)
    {
        Positions(-1, -1, -1, c.jog);
        MarkSent();
        if (c.expand)
            m_oPage.OnClickedExpand(0);
        else
            m_oPage.OnClickedUnExpand(0);
        EXPECT_EQ(c.sent, Requests(c.sent.size())) << c.jog;
    }
}

TEST_F(ShowPage, ButtonsDispatchTheirRequests)
{
    LoadShow("Fixture.show", false);
    Positions(Scene(1, 0), Scene(2, 0), Scene(3, 0), Scene(3, 0), 0, 1);
    SetSwitch(3, 1);
    AutomationTest::FakeSeconds() += 10;  // no store begun within the last 5 seconds
    Frame();
    struct Case
    {
        long id;
        std::vector<std::string> sent;
    } const cases[] = {
        {View::kLast, {}},                       // Last not available
        {View::kNow, {"now"}},                   // the Now switch is not read
        {View::kNext, {"next"}},
        {View::kRehearsal, {"navigation"}},
        {View::kStoreScene, {"initiate"}},
        {View::kExpand, {"expand"}},
        {View::kSave, {"save"}},
        {View::kSave, {}},                       // a save is under way
    };
    for (Case const& c : cases)
    {
        MarkSent();
        Release(c.id);
        EXPECT_EQ(c.sent, Requests(c.sent.size())) << c.id;
    }
    // The client reports the end of the save: SAVE works again.
    m_oPage.OnSaveComplete(0);
    MarkSent();
    Release(View::kSave);
    EXPECT_EQ(std::vector<std::string>{"save"}, Requests(1));
    // Shown with a show: global triggers, then control groups.
    MarkSent();
    m_oPage.SetVisible(true);
    EXPECT_EQ((std::vector<std::string>{"triggers", "groups"}), Requests(2));
    // Scope and group pages go through the main screen's menu choices.
    for (long id : {View::kStoreScope, View::kRecallScope, View::kGroupEdit})
        Release(id);
    EXPECT_EQ((std::vector<std::string>{"2 13", "2 12", "2 88"}), m_oMain.choices);
}

TEST_F(ShowPage, MarksInSetListModeAndTheRemapList)
{
    LoadShow();
    Frame();
    Release(View::kReorder);
    ASSERT_TRUE(m_oPage.m_bSetListMode);
    Frame();
    CGridControl& grid = Grid();
    // Rows: 0 global, 1 Go, 2 Cue, 3 scene 1, 4 scene 2 (empty), 5 scene 3, 6-7 its events, 8 scene 3.5.
    for (int row : {8, 3, 5})
        m_oPage.OnClickedCell(row, 7);
    m_oPage.OnClickedCell(4, 7);  // an empty slot takes no mark
    m_oPage.OnClickedCell(6, 7);  // nor does an event row in set-list mode
    EXPECT_EQ((std::vector<int>{2, 0, 3, 0, 0, 1}), (std::vector<int>{grid.GetEditEnabled(3), grid.GetEditEnabled(4), grid.GetEditEnabled(5),
                                                                      grid.GetEditEnabled(6), grid.GetEditEnabled(7), grid.GetEditEnabled(8)}));
    m_oPage.OnClickedCell(3, 7);  // unmarking 1 closes the gap
    EXPECT_EQ(2, grid.GetEditEnabled(5));
    m_oPage.OnClickedCell(3, 7);
    Frame();  // marks survive the refill by row position
    EXPECT_EQ(3, grid.GetEditEnabled(3));
    MarkSent();
    Release(View::kReorder);
    EXPECT_EQ(View::enAskSetList, m_oPage.m_QueryDialog.GetDialogFunction());
    EXPECT_EQ("and select the safe scene?", m_oPage.m_QueryDialog.m_strMessage[2]);
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskSetList, 0, 0, 0);
    ASSERT_EQ(std::vector<std::string>{"remap"}, Requests(1));
    AS::CRemapPointSceneIndexRequest remap;
    AutomationTest::Read(m_poSocket->Sent().back(), remap);
    std::vector<unsigned long> targets;
    for (auto const& pair : remap.GetSceneRemappingList())
        targets.push_back(pair.GetSourceSceneNumber());
    EXPECT_EQ((std::vector<unsigned long>{Scene(3, 50), Scene(3, 0), Scene(1, 0)}), targets);
    EXPECT_FALSE(m_oPage.m_bSetListMode);
    EXPECT_EQ(0, grid.GetEditEnabled(3));
}

TEST_F(ShowPage, SetListAnswerChecksTheMarksItAskedAbout)
{
    LoadShow();
    Frame();
    Release(View::kReorder);
    Frame();
    m_oPage.OnClickedCell(3, 7);
    Release(View::kReorder);
    ASSERT_EQ(View::enAskSetList, m_oPage.m_QueryDialog.GetDialogFunction());
    m_oPage.OnClickedCell(5, 7);  // the marks change while the question is up
    MarkSent();
    m_oPage.OnPositiveResponseFromQueryDialog(View::enAskSetList);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    EXPECT_TRUE(m_oPage.m_bSetListMode);  // nothing done: REORDER SCENES asks again
    EXPECT_EQ(2, Grid().GetEditEnabled(5));
}

TEST_F(ShowPage, InvertClearAndEditList)
{
    LoadShow();
    Frame();
    CGridControl& grid = Grid();
    m_oPage.OnClickedCell(-1, 7);  // the Edit header inverts
    std::vector<int> marks;
    for (int r = 0; r < grid.GetCount(); ++r)
        marks.push_back(grid.GetEditEnabled(r));
    // Not the global row (safe), not the empty slot; events take marks outside set-list mode.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0, 4, 5, 6, 7}), marks);
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    m_oPage.GetEditList(scenes, notIn, eventScenes, events, true, false, false, nullptr);
    EXPECT_EQ(3, scenes.GetSize());
    ASSERT_EQ(4, events.GetSize());
    EXPECT_EQ("Go", events[0].m_strEventName);
    EXPECT_EQ("3", eventScenes[2]);
    m_oPage.OnSelectedMenuOption(25);
    for (int r = 0; r < grid.GetCount(); ++r)
        EXPECT_EQ(0, grid.GetEditEnabled(r));
    // With nothing marked the current item stands in.
    m_oPage.m_CurrentItem = View::SItem{static_cast<int>(Scene(3, 0)), 4, 1000};
    scenes.clear();
    events.clear();
    eventScenes.clear();
    m_oPage.GetEditList(scenes, notIn, eventScenes, events, true, false, false, nullptr);
    ASSERT_EQ(1, events.GetSize());
    EXPECT_EQ("Horns", events[0].m_strEventName);
    EXPECT_EQ(0, scenes.GetSize());
}

TEST_F(ShowPage, FilingQuestionsAndRequests)
{
    LoadShow("Fixture.show", false);
    Frame();
    // Unsaved: NEW and CLOSE ask first.
    Release(View::kNew);
    EXPECT_EQ(View::enAskNewShow, m_oPage.m_QueryDialog.GetDialogFunction());
    EXPECT_EQ("Are you sure you want to create a new show ?", m_oPage.m_QueryDialog.m_strMessage[1]);
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskNewShow, 0, 0, 0);
    EXPECT_EQ("Enter new show name:", m_oPage.m_NameDialog.GetLabel());
    m_oPage.m_NameDialog.SetMessageBoxText(CStdStr<char>("My.Show."));
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_NameDialog, 11, 0, 0, 0, 0);
    ASSERT_EQ((std::vector<std::string>{"mode", "create"}), Requests(2));
    AS::CCreateShowRequest create;
    AutomationTest::Read(m_poSocket->Sent().back(), create);
    EXPECT_EQ("MyShow.show", create.GetName());
    EXPECT_FALSE(create.GetOverwrite());

    Release(View::kClose);
    EXPECT_EQ(View::enAskUnload, m_oPage.m_QueryDialog.GetDialogFunction());
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 15, View::enAskUnload, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskUnload, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"unload"}, Requests(1));

    // The show holds no stored scene other than the safe scene? It does: SAVE AS opens the dialog;
    // an empty name sends nothing.
    MarkSent();
    m_oPage.OnPositiveResponseFromFilingSaveDialog(0);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    EXPECT_EQ("Tour.show", View::ShowFileName(CStdStr<char>("Tour.show")));
    EXPECT_EQ("Tour.show", View::ShowFileName(CStdStr<char>("Tour")));
    EXPECT_EQ(".show.show", View::ShowFileName(CStdStr<char>(".show")));
}

TEST_F(ShowPage, LoadAndSaveAsSendTheChosenNames)
{
    LoadShow();
    Frame();
    // The load dialog's chosen file (its name box 5526); the show is saved, so no question.
    CWnd* loadName = m_oPage.m_LoadDialog.GetDynamicResource(5526);
    ASSERT_NE(nullptr, loadName);
    loadName->SetWindowText(CStdStr<char>("Tour.show"));
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_LoadDialog, 11, 0, 0, 0, 0);
    ASSERT_EQ(std::vector<std::string>{"load"}, Requests(1));
    AS::CLoadShowRequest load;
    AutomationTest::Read(m_poSocket->Sent().back(), load);
    EXPECT_EQ("Tour.show", load.GetName());
    // Save as: the typed name gets its ending; the show holds stored scenes, so no question.
    Release(View::kSaveAs);
    EXPECT_TRUE(m_oPage.m_SaveAsDialog.IsVisible());
    CWnd* saveName = m_oPage.m_SaveAsDialog.GetDynamicResource(5528);
    ASSERT_NE(nullptr, saveName);
    saveName->SetWindowText(CStdStr<char>("Encore"));
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_SaveAsDialog, 11, 0, 0, 0, 0);
    ASSERT_EQ(std::vector<std::string>{"saveas"}, Requests(1));
    AS::CSaveShowAsRequest saveAs;
    AutomationTest::Read(m_poSocket->Sent().back(), saveAs);
    EXPECT_EQ("Encore.show", saveAs.GetNewName());
    EXPECT_FALSE(saveAs.GetOverwrite());
    // An empty name sends nothing.
    saveName->SetWindowText(CStdStr<char>(""));
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_SaveAsDialog, 11, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
}

TEST_F(ShowPage, ErrorReportsSplitIntoTheBoxLines)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"one\ntwo\nthree\nfour\nfive\nsix", {"six", "two", "three", "four"}},
        {"first\n\nthird", {"first", "", "", ""}},
        {std::string(150, 'x'), {std::string(99, 'x'), "", "", ""}},
        {"%s%n%s", {"%s%n%s", "", "", ""}},
    };
    for (Case const& c : cases)
    {
        tAutomationErrorRecord const record{0, true, CStdStr<char>(c.text)};
        EXPECT_FALSE(m_oPage.OnNotify(1, reinterpret_cast<long const*>(&record), nullptr));
        Frame();
        std::vector<std::string> lines(m_oPage.m_ErrorDialog.m_strMessage, m_oPage.m_ErrorDialog.m_strMessage + 4);
        EXPECT_EQ(c.lines, lines);
    }
    EXPECT_TRUE(m_oPage.OnNotify(3, nullptr, nullptr));
    // OK on the error box deletes nothing.
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_ErrorDialog, 11, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
}

TEST_F(ShowPage, NotesEditsReselectionAndTheShowEditorList)
{
    LoadShow();
    Positions(-1, -1, Scene(3, 50), Scene(3, 0));
    Frame();
    // An edit of the now-scene notes goes to the jog scene.
    auto* notes = dynamic_cast<CMultiLineTextBox*>(m_oPage.GetDynamicResource(View::kNowNotes));
    ASSERT_NE(nullptr, notes);
    EXPECT_EQ("Loud", notes->GetText());
    notes->SetWindowText(CStdStr<char>("Quiet"));
    MarkSent();
    m_oPage.OnNotifyParent(notes, 7, 0, 0, 0, 0);
    ASSERT_EQ(std::vector<std::string>{"notes"}, Requests(1));
    AS::CSetSceneNotesRequest request;
    AutomationTest::Read(m_poSocket->Sent().back(), request);
    EXPECT_EQ(Scene(3, 0), request.GetSceneNumber());
    EXPECT_EQ("Quiet", request.GetSceneNotes());
    // An edited trigger is selected again; scene rows (data index 1) never match.
    struct Case
    {
        int trigger;
        int row;  // -1: no row selected
    } const cases[] = {{1000, 7}, {1, 1}, {77, -1}};
    CGridControl& grid = Grid();
    for (Case const& c : cases)
    {
        grid.SetSel(-1);
        m_oPage.m_nEditedTriggerID = c.trigger;
        m_oPage.m_bEventEdited = true;
        Frame();
        EXPECT_EQ(c.row, grid.GetCurrentSel()) << c.trigger;
        EXPECT_FALSE(m_oPage.m_bEventEdited);
    }
    // SHOW EDITOR hands the marked scene rows only.
    m_oPage.OnClickedCell(3, 7);
    m_oPage.OnClickedCell(6, 7);
    m_oPage.OnClickedCell(8, 7);
    Release(View::kShowEditor);
    EXPECT_EQ(std::vector<std::string>{"8 1 3.5"}, m_oMain.choices);
}

// The client ends saves and reports errors from its own threads while the page runs its frames.
TEST_F(ShowPage, SaveEndsAndErrorsArriveFromOtherThreads)
{
    LoadShow();
    std::atomic<bool> stop{false};
    std::thread client([&] {
        tAutomationErrorRecord const record{0, true, CStdStr<char>("Failed: busy\nsecond line")};
        while (!stop)
        {
            m_oPage.OnSaveComplete(0);
            m_oPage.SetErrorState(reinterpret_cast<long const*>(&record), nullptr);
        }
    });
    for (int i = 0; i < 200; ++i)
    {
        m_oPage.OnClickedFilingSave(0);
        Frame();
    }
    stop = true;
    client.join();
    m_oPage.OnSaveComplete(0);
    EXPECT_FALSE(m_oPage.GetSaveInProgress());
    EXPECT_EQ("Failed: busy", m_oPage.m_ErrorDialog.m_strMessage[0]);
}

TEST_F(ShowPage, RightPressOpensTheMenuWhereItFellAndJogs)
{
    LoadShow();
    Positions(-1, -1, -1, Scene(1, 0));
    Frame();
    m_oPage.OnRButtonDown(CPoint(300, 420));
    MarkSent();
    m_oPage.OnNotifyParent(&Grid(), 14, 8, 0, 0, 0);  // the row of scene 3.5
    EXPECT_EQ(std::vector<std::string>{"jog"}, Requests(1));
    EXPECT_TRUE(m_oPage.m_ContextMenu.IsVisible());
    EXPECT_EQ(static_cast<int>(Scene(3, 50)), m_oPage.m_CurrentItem.nScene);
    EXPECT_EQ(0, m_oPage.m_CurrentItem.nKind);
    // "Exit" and the sub-menu holders do nothing.
    MarkSent();
    for (int option : {11, 5, 16, 9, 30})
        m_oPage.OnNotifyParent(&m_oPage.m_ContextMenu, 2, option, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
}

TEST_F(ShowPage, RehearsalIndicatorFollowsTheNavigationMode)
{
    LoadShow();
    Frame();
    auto* indicator = dynamic_cast<CButton*>(m_oPage.GetDynamicResource(View::kRehearsal));
    ASSERT_NE(nullptr, indicator);
    EXPECT_EQ(CButton::enButtonUp, indicator->GetButtonState());
    AS::CAutomationStateUpdateNotification rehearsal("Fixture.show", true, 1, 0);
    Deliver(rehearsal);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetNavigationMode() == 1; }));
    Frame();
    EXPECT_EQ(CButton::enButtonDown, indicator->GetButtonState());
    MarkSent();
    Release(View::kRehearsal);
    ASSERT_EQ(std::vector<std::string>{"navigation"}, Requests(1));
    AS::CAssignNavigationModeRequest request;
    AutomationTest::Read(m_poSocket->Sent().back(), request);
    EXPECT_EQ(0, request.GetNavigationMode());
}

TEST_F(ShowPage, OverwriteSceneAsksOnlyForANamedScene)
{
    LoadShow();
    Frame();
    Positions(-1, -1, -1, Scene(2, 0));
    MarkSent();
    m_oPage.OnSelectedMenuOption(13);
    ASSERT_EQ((std::vector<std::string>{"initiate", "store"}), Requests(2));
    AS::CStorePointSceneRequest store;
    AutomationTest::Read(m_poSocket->Sent().back(), store);
    EXPECT_EQ("Scene 2", store.GetSceneName());
    EXPECT_TRUE(m_spoClient->m_bSuppressStoreDialog.exchange(false));
    Positions(-1, -1, -1, Scene(3, 0));
    MarkSent();
    m_oPage.OnSelectedMenuOption(13);
    EXPECT_EQ(View::enAskOverwriteScene, m_oPage.m_QueryDialog.GetDialogFunction());
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskOverwriteScene, 0, 0, 0);
    ASSERT_EQ((std::vector<std::string>{"initiate", "store"}), Requests(2));
    AS::CStorePointSceneRequest over;
    AutomationTest::Read(m_poSocket->Sent().back(), over);
    EXPECT_EQ("Chorus", over.GetSceneName());
    EXPECT_EQ(".", over.GetSceneNotes());
}

}  // namespace

// --- Event and trigger editing; copy, paste and delete -------------------------------------------

TEST_F(ShowPage, DefaultTriggersCarryTheValuesOfTheirKind)
{
    CGlobalEvent shown;
    shown.m_ulDownFadeTime = 2500;
    shown.m_ulUpFadeTime = 1500;
    shown.m_dDownFadeCurveTimePercent = 30;
    shown.m_dUpFadeCurveTravelPercent = 80;
    struct Case
    {
        int kind;
        char const* name;
        uint32_t trigger, action;
    } const cases[] = {{0, "MIDI", 1, 7}, {1, "Event", 3, 7},     {2, "GPIO", 2, 7},      {3, "MIDI", 3, 1},  {4, "Event", 3, 7},
                       {5, "GPIO", 3, 2}, {6, "Crossfade", 3, 8}, {7, "Crossfade", 3, 8}, {42, "Event", 3, 7}};
    for (Case const& c : cases)
    {
        CGlobalEvent const event = View::DefaultTrigger(c.kind, shown);
        EXPECT_EQ(c.name, std::string(event.m_strEventName)) << c.kind;
        EXPECT_EQ(c.trigger, event.m_ulTriggerEventType) << c.kind;
        EXPECT_EQ(c.action, event.m_ulTriggeredEventType) << c.kind;
        EXPECT_EQ(0u, event.GetDelay());
        EXPECT_TRUE(event.m_bEnabled);
        EXPECT_EQ(0, event.m_nGlobalEventID);
        for (CMidiEventStorage const* midi : {&event.m_midiTriggerEventParams, &event.m_midiTriggeredEventParams})
        {
            EXPECT_EQ(0xC0u, midi->m_ulMidiStatusByte);
            EXPECT_EQ(0xFFFFFFFFu, midi->m_ulLineIOPort);  // -1
            EXPECT_EQ(0u, midi->m_ulLineIOBox);
            EXPECT_EQ(0u, midi->m_ulMidiChannel);
            ASSERT_EQ(2u, midi->m_ulMidiDataLength);
            EXPECT_EQ(0x17, midi->m_pMidiData[0]);
            EXPECT_EQ(0x17, midi->m_pMidiData[1]);
        }
        EXPECT_EQ(0xFFFFFFFFu, event.m_GPIOTriggerEventParams.m_ulLineIOPort);
        EXPECT_EQ(1u, event.m_GPIOTriggeredEventParams.m_ulGpioEventType);
        EXPECT_EQ(1u, event.m_ulInternalEventType);
        EXPECT_EQ("0.0", std::string(event.m_strSceneJump));
        EXPECT_EQ("Some notes to pop up", std::string(event.m_strNotesEventNotes));
        bool const crossfade = c.kind == 6 || c.kind == 7;
        EXPECT_EQ(crossfade ? 1u : 0u, event.m_ulControlAreaGroup) << c.kind;
        EXPECT_EQ(0u, event.m_ulControlType);
        EXPECT_EQ(crossfade ? 2500u : 0u, event.m_ulDownFadeTime) << c.kind;
        EXPECT_EQ(crossfade ? 1500u : 0u, event.m_ulUpFadeTime) << c.kind;
        EXPECT_EQ(crossfade ? 80.0 : 0.0, event.m_dUpFadeCurveTravelPercent) << c.kind;
    }
}

TEST_F(ShowPage, AddButtonsSendAGlobalOrAJogSceneTrigger)
{
    LoadShow();
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), Scene(3, 0));
    Frame();
    // The global row selected with global events shown: a global trigger.
    Grid().SetSel(0);
    MarkSent();
    Release(View::kAddGpio);
    EXPECT_EQ(std::vector<std::string>{"addglobal"}, Requests(1));
    AS::CAddGlobalTriggerRequest global;
    ASSERT_TRUE(LastSent(global));
    ASSERT_NE(nullptr, global.GetGlobalTrigger());
    std::string name;
    EXPECT_TRUE(global.GetGlobalTrigger()->GetName(name));
    EXPECT_EQ("GPIO", name);
    EXPECT_EQ(2u, StorageUtilities::CTriggerEvent(global.GetGlobalTrigger()->GetTriggerEvent()).GetEventType());
    EXPECT_EQ(7u, StorageUtilities::CTriggeredAction(global.GetGlobalTrigger()->GetTriggeredAction()).GetActionType());
    // Global events hidden: the jog scene's trigger, scene 3 packed.
    m_oPage.SetFilterGlobals(false);
    MarkSent();
    Release(View::kAddGpio);
    EXPECT_EQ(std::vector<std::string>{"addscene"}, Requests(1));
    AS::CAddSceneTriggerRequest scene;
    ASSERT_TRUE(LastSent(scene));
    EXPECT_EQ(Scene(3, 0), scene.GetSceneNumber());
    ASSERT_NE(nullptr, scene.GetSceneTrigger());
    EXPECT_EQ(3u, StorageUtilities::CTriggerEvent(scene.GetSceneTrigger()->GetTriggerEvent()).GetEventType());
    EXPECT_EQ(2u, StorageUtilities::CTriggeredAction(scene.GetSceneTrigger()->GetTriggeredAction()).GetActionType());
    EXPECT_TRUE(m_oPage.GetFilterSceneGpio());
    // The menu's ADD items and ADD MIDI / INTERNAL on the jog scene.
    struct Case
    {
        int option;
        std::string sent;
    } const cases[] = {{1, "addscene"}, {2, "addscene"}, {3, "addscene"}, {26, "addscene"}};
    for (Case const& c : cases)
    {
        MarkSent();
        m_oPage.OnSelectedMenuOption(c.option);
        EXPECT_EQ(std::vector<std::string>{c.sent}, Requests(1)) << c.option;
    }
    // A jog scene without a name gets nothing.
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), Scene(2, 0));
    MarkSent();
    Release(View::kAddMidi);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
}

TEST_F(ShowPage, ASecondCrossfadeOfTheSceneAndGroupTakesAFreeParameter)
{
    AS::CControlAreaGroupsUpdateNotification groups;
    for (unsigned long id : {1ul, 2ul})
    {
        auto* group = new StorageUtilities::CControlAreaGroup(id == 1 ? "Drums" : "Keys");
        group->SetID(id);
        group->SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, static_cast<unsigned short>(id), true);
        groups.GetControlAreaGroupList().push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(group));
    }
    Deliver(groups);
    LoadShow();
    // An existing Fader crossfade of group 1 in scene 3 and a global Fader crossfade of group 2.
    auto trigger = [&](CGlobalEvent event) {
        StorageUtilities::CTriggerEvent* stored = nullptr;
        StorageUtilities::CTriggeredAction* action = nullptr;
        m_spoClient->ConvertGlobalEventToTrigger(event, &stored, &action);
        std::unique_ptr<StorageUtilities::CTriggerEvent> ownEvent(stored);
        std::unique_ptr<StorageUtilities::CTriggeredAction> ownAction(action);
        return std::make_pair(std::move(ownEvent), std::move(ownAction));
    };
    CGlobalEvent fader = View::DefaultTrigger(7, CGlobalEvent());
    auto parts = trigger(fader);
    auto* sceneFader = new StorageUtilities::CSceneTrigger("Crossfade", true, *parts.first, *parts.second);
    sceneFader->SetID(1002);
    AS::CSceneTriggersUpdateNotification sceneTriggers(Scene(3, 0));
    sceneTriggers.GetSceneTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(sceneFader));
    Deliver(sceneTriggers);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetTriggersWithAction(8).size() == 1; }));
    TControlGroupInclusions inclusions;
    TControlGroupNames names;
    m_spoClient->GetControlGroups(inclusions, names);
    ASSERT_EQ(2u, names.size());

    CGlobalEvent added = View::DefaultTrigger(7, CGlobalEvent());
    m_oPage.ValidateCrossfadeSelectOptions(added, CStdStr<char>("3"));
    EXPECT_EQ(1u, added.m_ulControlType);  // Pan: no Pan crossfade overlaps group 1
    EXPECT_EQ(1u, added.m_ulControlAreaGroup);
    // Another scene: the scene's crossfade is out of scope, nothing changes.
    CGlobalEvent other = View::DefaultTrigger(7, CGlobalEvent());
    m_oPage.ValidateCrossfadeSelectOptions(other, CStdStr<char>("5"));
    EXPECT_EQ(0u, other.m_ulControlType);
    // A global Fader crossfade of group 1: no conflict for scene 5, a conflict for scope "0".
    auto* globalFader = new StorageUtilities::CGlobalTrigger("Crossfade", true, *parts.first, *parts.second);
    globalFader->SetID(5);
    AS::CGlobalTriggersUpdateNotification globals;
    globals.GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(globalFader));
    Deliver(globals);
    ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetTriggersWithAction(8).size() == 2; }));
    CGlobalEvent fifth = View::DefaultTrigger(7, CGlobalEvent());
    m_oPage.ValidateCrossfadeSelectOptions(fifth, CStdStr<char>("5"));
    EXPECT_EQ(0u, fifth.m_ulControlType);
    CGlobalEvent everywhere = View::DefaultTrigger(6, CGlobalEvent());
    m_oPage.ValidateCrossfadeSelectOptions(everywhere, CStdStr<char>("0"));
    EXPECT_EQ(1u, everywhere.m_ulControlType);
    // Without a show of groups the event stays as it was.
    m_oPage.SetAutomationManager(nullptr);
    CGlobalEvent alone = View::DefaultTrigger(7, CGlobalEvent());
    m_oPage.ValidateCrossfadeSelectOptions(alone, CStdStr<char>("3"));
    EXPECT_EQ(0u, alone.m_ulControlType);
    m_oPage.SetAutomationManager(m_spoClient.get());
}

TEST_F(ShowPage, EditOpensTheRightDialogAndEveryChangeIsSent)
{
    LoadShow();
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), Scene(3, 0));
    Frame();
    // A global trigger: the trigger dialog opens; its change goes as a global update.
    m_oPage.m_CurrentItem = View::SItem{0, 4, 1};
    Release(View::kEdit);
    EXPECT_TRUE(m_oPage.m_TriggerDialog.IsVisible());
    EXPECT_FALSE(m_oPage.m_FieldDialog.IsVisible());
    EXPECT_EQ("Go", std::string(m_oPage.m_TriggerDialog.GetWorkingEvent().m_strEventName));
    EXPECT_EQ(3, m_oPage.m_TriggerDialog.m_nTriggerKind);
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_TriggerDialog, 11, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"updglobal"}, Requests(1));
    EXPECT_TRUE(m_oPage.m_bEventEdited);
    EXPECT_EQ(1, m_oPage.m_nEditedTriggerID);
    // A click on a trigger of scene 3 moves it into the open dialog; the update names scene 3.
    int const horns = RowOf(Scene(3, 0), 4, 1000);
    ASSERT_GE(horns, 0);
    m_oPage.OnClickedCell(horns, 5);
    EXPECT_EQ("Horns", std::string(m_oPage.m_TriggerDialog.GetWorkingEvent().m_strEventName));
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_TriggerDialog, 11, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"updscene"}, Requests(1));
    AS::CUpdateSceneTriggerRequest update;
    ASSERT_TRUE(LastSent(update));
    EXPECT_EQ(Scene(3, 0), update.GetSceneNumber());
    // A click on a scene row swaps to the MIDI event dialog at the trigger dialog's place.
    CRect const at = m_oPage.m_TriggerDialog.GetWindowRect();
    m_oPage.OnClickedCell(RowOf(Scene(1, 0), 0), 5);
    EXPECT_FALSE(m_oPage.m_TriggerDialog.IsVisible());
    EXPECT_TRUE(m_oPage.m_FieldDialog.IsVisible());
    EXPECT_EQ(at.left, m_oPage.m_FieldDialog.GetWindowRect().left);
    EXPECT_EQ(std::max<int32_t>(at.top, 38), m_oPage.m_FieldDialog.GetWindowRect().top);
    // A trigger no longer known opens nothing; unloading hides the dialogs.
    m_oPage.OnClickedUnloadShowButton(0);
    EXPECT_FALSE(m_oPage.m_FieldDialog.IsVisible());
    m_oPage.m_CurrentItem = View::SItem{0, 4, 77};
    m_oPage.OnClickedEditEvent(0);
    EXPECT_FALSE(m_oPage.m_TriggerDialog.IsVisible());
}

TEST_F(ShowPage, DeleteQuestionsAndRequests)
{
    struct Case
    {
        int scenes, events;
        char const* line;
    } const cases[] = {{1, 0, "Are you sure you want to delete this Scene?"},
                       {0, 1, "Are you sure you want to delete this Event?"},
                       {2, 0, "Are you sure you want to delete these Scenes?"},
                       {0, 3, "Are you sure you want to delete these Events?"},
                       {1, 1, "Are you sure you want to delete this Scene and Event?"},
                       {1, 2, "Are you sure you want to delete these Scenes and Events?"},
                       {2, 1, "Are you sure you want to delete these Scenes and Events?"}};
    for (Case const& c : cases)
        EXPECT_STREQ(c.line, View::DeleteQuestion(c.scenes, c.events)) << c.scenes << " " << c.events;

    LoadShow();
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), Scene(3, 0));
    Frame();
    // One scene and two events (a global one and one of scene 3).
    for (int row : {RowOf(Scene(1, 0), 0), RowOf(0, 4, 2), RowOf(Scene(3, 0), 4, 1000)})
        m_oPage.OnClickedCell(row, 7);
    MarkSent();
    Release(View::kDelete);
    EXPECT_EQ("Are you sure you want to delete these Scenes and Events?", QuestionLine(0));
    EXPECT_EQ(View::enAskDelete, m_oPage.m_QueryDialog.GetDialogFunction());
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskDelete, 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"delete", "rmglobal", "rmscene"}), Requests(3));
    for (int r = 0; r < Grid().GetCount(); ++r)
        EXPECT_EQ(0, Grid().GetEditEnabled(r));
    // Two scenes go in one request.
    for (int row : {RowOf(Scene(1, 0), 0), RowOf(Scene(3, 0), 0)})
        m_oPage.OnClickedCell(row, 7);
    Release(View::kDelete);
    MarkSent();
    m_oPage.OnPositiveResponseFromQueryDialog(View::enAskDelete);
    EXPECT_EQ(std::vector<std::string>{"deletemany"}, Requests(1));
}

TEST_F(ShowPage, PasteAndDeleteAnswersActOnlyOnTheRowsTheyAskedAbout)
{
    LoadShow();
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), Scene(3, 0));
    Frame();
    m_oPage.OnClickedCell(RowOf(Scene(1, 0), 0), 7);
    Release(View::kDelete);
    m_oPage.OnClickedCell(RowOf(Scene(3, 0), 0), 7);  // another row marked while the question is up
    MarkSent();
    m_oPage.OnPositiveResponseFromQueryDialog(View::enAskDelete);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    EXPECT_EQ(1, Grid().GetEditEnabled(RowOf(Scene(1, 0), 0)));  // marks kept
    m_oPage.OnSelectedMenuOption(25);

    // Paste: before any copy nothing; the copied scene 1 onto the jog scene 3 with "(Copy)".
    m_oPage.OnClickedCell(RowOf(Scene(1, 0), 0), 7);
    Release(View::kPaste);
    EXPECT_NE(View::enAskPaste, m_oPage.m_QueryDialog.GetDialogFunction());
    m_oPage.OnSelectedMenuOption(25);
    m_oPage.m_CurrentItem = View::SItem{static_cast<int>(Scene(1, 0)), 0, 1};
    Release(View::kCopy);
    Release(View::kPaste);
    EXPECT_EQ(View::enAskPaste, m_oPage.m_QueryDialog.GetDialogFunction());
    EXPECT_EQ("Do you  want to copy the selected scene?", QuestionLine(0));
    EXPECT_EQ("Destination scenes will be overwritten", QuestionLine(1));
    // The show changes under the question: the copied scene is gone from the database.
    AS::CPointSceneIndexUpdateNotification index;
    index.GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(3, 0), "Chorus", true, "Loud", PortableTypes::CData(), 0xFFFFFFFF));
    Deliver(index);
    ASSERT_TRUE(WaitFor([&] {
        CArray<CAutomationDataBase, CAutomationDataBase> copy;
        m_spoClient->GetAutomationDataBaseCopy(copy, false);
        return copy.GetSize() == 1;
    }));
    Frame();
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskPaste, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{}, Requests(0));
    // Asked again on the show as it is: the paste goes out.
    LoadShow();
    Frame();
    Release(View::kPaste);
    MarkSent();
    m_oPage.OnNotifyParent(&m_oPage.m_QueryDialog, 11, View::enAskPaste, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"copy"}, Requests(1));
    AS::CCopyPointToPointRequest copy;
    ASSERT_TRUE(LastSent(copy));
    EXPECT_EQ(Scene(1, 0), copy.GetSourceSceneNumber());
    EXPECT_EQ(Scene(3, 0), copy.GetTargetSceneNumber());
    EXPECT_EQ("Opening(Copy)", copy.GetTargetSceneName());
}

TEST_F(ShowPage, PasteQuestionsAndEventPastes)
{
    LoadShow();
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), Scene(3, 0));
    Frame();
    // The copy source stands in for the kind of which no row is marked.
    View::SItem const sceneOne{static_cast<int>(Scene(1, 0)), 0, 1}, go{0, 4, 1};
    struct Case
    {
        View::SItem source;
        std::vector<int> rows;
        char const* line0;
        char const* line2;
    } const cases[] = {
        {sceneOne, {}, "Do you  want to copy the selected scene?", ""},
        {sceneOne, {RowOf(Scene(1, 0), 0), RowOf(Scene(3, 0), 0)}, "Do you  want to copy the selected scenes?", ""},
        {go, {}, "Do you  want to copy the selected event?", ""},
        {sceneOne, {RowOf(0, 4, 1)}, "You cannot mix scenes and events in a multi copy operation ", "Destination scenes will be overwritten"},
    };
    for (Case const& c : cases)
    {
        m_oPage.OnSelectedMenuOption(25);
        m_oPage.m_CurrentItem = c.source;
        m_oPage.OnSelectedMenuOption(7);
        for (int row : c.rows)
            m_oPage.OnClickedCell(row, 7);
        m_oPage.OnSelectedMenuOption(8);
        EXPECT_EQ(c.line0, QuestionLine(0));
        EXPECT_EQ(c.line2, QuestionLine(2));
    }
    // The mixed paste copies the scene only; an event pasted on scene 3 is added to it.
    MarkSent();
    m_oPage.OnPositiveResponseFromQueryDialog(View::enAskPaste);
    EXPECT_EQ(std::vector<std::string>{"copy"}, Requests(1));
    m_oPage.m_CurrentItem = go;
    m_oPage.OnSelectedMenuOption(7);
    m_oPage.OnClickedCell(RowOf(0, 4, 1), 7);
    m_oPage.OnSelectedMenuOption(8);
    MarkSent();
    m_oPage.OnPositiveResponseFromQueryDialog(View::enAskPaste);
    EXPECT_EQ(std::vector<std::string>{"addscene"}, Requests(1));
    // On the safe scene it becomes a global trigger.
    Positions(Scene(1, 0), Scene(3, 0), Scene(3, 50), 0);
    m_oPage.OnClickedCell(RowOf(0, 4, 1), 7);
    m_oPage.OnSelectedMenuOption(8);
    MarkSent();
    m_oPage.OnPositiveResponseFromQueryDialog(View::enAskPaste);
    EXPECT_EQ(std::vector<std::string>{"addglobal"}, Requests(1));
}
