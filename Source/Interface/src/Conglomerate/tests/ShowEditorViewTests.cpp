// The show editor page built as the main screen builds it, over the editor's store in local mode and
// the automation client on a scripted transport (the requests it sends are the record of the paste).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <map>
#include <set>
#include <sstream>

#include "AutomationTestSupport.h"
#include "BMAContainer.h"
#include "Button.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "LayoutRecordDump.h"
#include "LayoutTableBuilder.h"
#include "ListBox.h"
#include "PPCArray.h"
#include "ShmPrefixCleanup.h"
#include "ShowEditorView.h"

namespace
{
const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
namespace AS = AutomationSystemInterface;
using Page = CShowEditorView;
using AutomationTest::WaitFor;

uint32_t Scene(unsigned major, unsigned minor) { return static_cast<uint32_t>(major) << 16 | minor; }
int Switch(int parameter)
{
    int value = 0;
    m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enGlobals, 0, parameter, value);
    return value;
}
void SetSwitch(int parameter, int value) { m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enGlobals, 0, parameter, value, false, false); }
uint32_t Word(std::string const& bytes, size_t index)
{
    uint32_t word = 0;
    for (int b = 3; b >= 0; --b)
        word = word << 8 | static_cast<unsigned char>(bytes[4 * index + static_cast<size_t>(b)]);
    return word;
}

struct ShowEditor : public AutomationTest::AutomationFixture
{
    static void SetUpTestSuite()
    {
        dlgtest::PrepareDialogs();
        GetUTFTable()->CreateEnglishMap();
        m_cbaConsoleData->SetWriteLocally(true);
    }
    void SetUp() override
    {
        StartConnected();
        RefuseEverything(0x04050004UL);
        dlgtest::CreateDialog(m_oScreen, m_oPage, CRect(0, 38, 1024, 768), "", 0);
        for (int p = 100; p <= 250; ++p)
            SetSwitch(p, 0);
        m_aSaved = Capacities();
    }
    void TearDown() override
    {
        m_oPage.SetAutomationManager(nullptr);
        CGlobalData& global = CGlobalDataSingleton::Instance();
        global.m_nSystemRuntimeInputs = m_aSaved[0];
        global.m_nSystemRuntimeMatrix = m_aSaved[1];
        global.m_nSystemRuntimeFX = m_aSaved[2];
    }
    // Scenes 1 "Opening", 2 "" (empty), 3 "safe", 4 "Safe", 12.5 "Late", 12.05 "Early" and a second
    // 12.5 "Twin".
    void LoadScenes()
    {
        AS::CPointSceneIndexUpdateNotification index;
        for (auto const& scene : std::vector<std::pair<uint32_t, char const*>>{
                 {Scene(1, 0), "Opening"}, {Scene(2, 0), ""}, {Scene(3, 0), "safe"}, {Scene(4, 0), "Safe"}, {Scene(12, 5), "Early"},
                 {Scene(12, 50), "Late"}, {Scene(12, 50), "Twin"}})
            index.GetSceneList().push_back(AS::CPointSceneIndexNode(scene.first, scene.second, true, "", PortableTypes::CData(), 0));
        Deliver(index);
        ASSERT_TRUE(WaitFor([&] { return m_spoClient->GetScenes().size() == 7; }));
        m_oPage.SetAutomationManager(m_spoClient.get());
    }
    CListBox& List(long id)
    {
        CListBox* list = m_oPage.List(id);
        EXPECT_NE(list, nullptr) << id;
        return *list;
    }
    std::vector<std::string> Texts(long id)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < List(id).GetCount(); ++i)
            texts.push_back(std::string(List(id).GetListSelString(i)));
        return texts;
    }
    void Press(long id)
    {
        CWnd* control = m_oPage.GetDynamicResource(id);
        ASSERT_NE(control, nullptr) << id;
        m_oPage.OnNotifyParent(control, 1, 0, 0, 0, 0);
    }
    // A transformation request as sent: type, scene keys, control data bytes.
    struct STransform
    {
        unsigned long type;
        std::vector<uint32_t> scenes;
        std::string data;
    };
    // The transformation requests sent since the mark.
    std::vector<STransform> Transforms(size_t expected)
    {
        if (expected == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        else
            WaitFor([&] { return Sent(AS::CApplySceneTransformationRequest().GetMessageID()).size() >= m_nBefore + expected; }, 3000);
        std::vector<STransform> out;
        std::vector<std::string> const sent = Sent(AS::CApplySceneTransformationRequest().GetMessageID());
        for (size_t i = m_nBefore; i < sent.size(); ++i)
        {
            AS::CApplySceneTransformationRequest request;
            AutomationTest::Read(sent[i], request);
            STransform t{request.GetSceneTransformationType(), {}, {}};
            for (auto const& scene : request.GetSceneList())
                t.scenes.push_back(static_cast<uint32_t>(scene.GetValue()));
            PortableTypes::CData const& data = request.GetTransformationControlData();
            if (data.GetData() != nullptr)
                t.data.assign(reinterpret_cast<char const*>(data.GetData()), data.GetNumberOfBytes());
            out.push_back(t);
        }
        return out;
    }
    void Mark() { m_nBefore = Sent(AS::CApplySceneTransformationRequest().GetMessageID()).size(); }

    ctltest::RecordingWnd m_oScreen{nullptr, "screen", false};
    Page m_oPage{m_GlobalPPCHelper};
    static std::vector<int> Capacities()
    {
        CGlobalData const& global = CGlobalDataSingleton::Instance();
        return {global.m_nSystemRuntimeInputs, global.m_nSystemRuntimeMatrix, global.m_nSystemRuntimeFX};
    }
    std::vector<int> m_aSaved;
    size_t m_nBefore = 0;
};
}  // namespace

TEST_F(ShowEditor, LayoutHoldsItsRecordsAndTheSendGrids)
{
    CGlobalResourceList list;
    AppendShowEditorLayout(list);
    ASSERT_EQ(151, list.GetSize());
    std::map<long, int> types;
    std::set<long> columns;
    std::map<int, CPoint> sendBoxes;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        EXPECT_EQ(272, list[i].GetParentID());
        ++types[list[i].GetResourceType()];
        if (list[i].GetResourceType() == 12)
        {
            EXPECT_EQ(0, list[i].GetPathType());
            EXPECT_EQ(2, list[i].GetFlags());
            if (list[i].GetParameter() >= 119 && list[i].GetParameter() <= 214)
            {
                columns.insert(list[i].GetTopLeft().x);
                sendBoxes[list[i].GetParameter()] = list[i].GetTopLeft();
            }
        }
    }
    EXPECT_EQ((std::map<long, int>{{2, 7}, {12, 103}, {13, 10}, {19, 1}, {43, 30}}), types);
    EXPECT_EQ((std::set<long>{475, 513, 552, 590, 629, 667}), columns);
    EXPECT_EQ(96u, sendBoxes.size());
    struct Case
    {
        int parameter;
        long x, y;
    } const cases[] = {{119, 475, 131}, {125, 475, 155}, {190, 667, 400}, {191, 475, 450}, {214, 667, 523}, {200, 590, 474}};
    for (Case const& c : cases)
    {
        EXPECT_EQ(c.x, sendBoxes[c.parameter].x) << c.parameter;
        EXPECT_EQ(c.y, sendBoxes[c.parameter].y) << c.parameter;
    }
    // Every control with an id exists on the page.
    for (int i = 0; i < list.GetSize(); ++i)
    {
        if (list[i].GetResourceID() != -1)
        {
            EXPECT_NE(nullptr, m_oPage.GetDynamicResource(list[i].GetResourceID())) << list[i].GetResourceID();
        }
    }
}

TEST_F(ShowEditor, LayoutDumpMatchesTheReviewedDump)
{
    std::ostringstream dump;
    EXPECT_EQ(151, Layout::DumpLayoutTable(&AppendShowEditorLayoutRows, dump));
    if (std::getenv("WRITE_GOLDEN") != nullptr)
        std::ofstream(SHOW_EDITOR_GOLDEN) << dump.str();
    std::ifstream golden(SHOW_EDITOR_GOLDEN);
    ASSERT_TRUE(golden.good()) << SHOW_EDITOR_GOLDEN;
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(expected.str(), dump.str());
}

TEST_F(ShowEditor, ListsFollowTheScenesAndTheConsolesCapacities)
{
    // Before the client: only the assignables entry.
    m_oPage.OnUpdateControlWithGlobalData();
    EXPECT_EQ(0, List(Page::kInputs).GetCount());
    EXPECT_EQ((std::vector<std::string>{"Assignables"}), Texts(Page::kAssignables));
    ZevGConsoleString prefix{}, name{};
    std::snprintf(prefix.m_szString, sizeof prefix.m_szString, "%s", "Ch");
    std::snprintf(name.m_szString, sizeof name.m_szString, "%s", "Kick");
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualMicInputs, 0, 0, prefix, false, false);
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualMicInputs, 0, 1, name, false, false);
    LoadScenes();
    m_oPage.OnUpdateControlWithGlobalData();
    EXPECT_EQ((std::vector<std::string>{"1 Opening", "4 Safe", "12.05 Early", "12.5 Late", "12.5 Twin"}), Texts(Page::kScenes));
    EXPECT_EQ("Ch Kick", Texts(Page::kInputs)[0]);
    int entries = 0;
    for (long id : {Page::kInputs, Page::kAuxReturns, Page::kSubMixes, Page::kMatrix, Page::kMasters, Page::kGEQs, Page::kEffects, Page::kGroups})
        entries += List(id).GetCount();
    EXPECT_EQ(353, entries);
    EXPECT_EQ(26, List(Page::kGroups).GetCount());
    EXPECT_EQ(20, List(Page::kGroups).GetItemData(20));
    // Preselection by scene key: "12.50" marks both scenes 12.5; "12.05" marks Early; "7" nothing.
    CArray<CStdStr<char>, CStdStr<char>> chosen;
    for (char const* text : {"12.50", "7", "1"})
        chosen.Add(CStdStr<char>(text));
    m_oPage.InstantiateWithSceneList(chosen);
    std::vector<bool> marks;
    for (int i = 0; i < List(Page::kScenes).GetCount(); ++i)
        marks.push_back(List(Page::kScenes).GetMultiSelAt(i));
    EXPECT_EQ((std::vector<bool>{true, false, false, true, true}), marks);
    // The smaller console: marks beyond the new counts go, the others stay by position.
    List(Page::kInputs).SetMultiSelAt(3, true);
    List(Page::kInputs).SetMultiSelAt(100, true);
    CGlobalData& global = CGlobalDataSingleton::Instance();
    global.m_nSystemRuntimeInputs = 48;
    global.m_nSystemRuntimeMatrix = 8;
    global.m_nSystemRuntimeFX = 6;
    m_oPage.OnUpdateControlWithGlobalData();
    EXPECT_EQ(48, List(Page::kInputs).GetCount());
    EXPECT_TRUE(List(Page::kInputs).GetMultiSelAt(3));
    EXPECT_EQ(28, List(Page::kGEQs).GetCount());
    EXPECT_EQ(3, List(Page::kMasters).GetCount());
}

TEST_F(ShowEditor, OptionsAndSendSwitches)
{
    // All options on with 8 matrix outputs: only sends within the capacities, and both scope buttons.
    CGlobalDataSingleton::Instance().m_nSystemRuntimeMatrix = 8;
    // (Which switches are pressed is checked against the simulator, which toggles them.)
    Press(Page::kAllOptions);
    auto* recall = dynamic_cast<CButton*>(m_oPage.GetDynamicResource(Page::kRecallScope));
    ASSERT_NE(nullptr, recall);
    EXPECT_EQ(CButton::enButtonDown, recall->GetButtonState());
    Press(Page::kNoOptions);
    EXPECT_EQ(CButton::enButtonUp, recall->GetButtonState());
    // Matrix sends all: one written 1 to every switch that is off (the console toggles it).
    for (int p = 191; p <= 214; ++p)
        SetSwitch(p, p == 200 ? 1 : 0);
    Press(18028);
    for (int p = 191; p <= 214; ++p)
        EXPECT_EQ(1, Switch(p)) << p;
}

TEST_F(ShowEditor, SelectionBlockWordsAreLittleEndian)
{
    struct Case
    {
        std::vector<uint32_t> scenes, paths;
    } const cases[] = {{{}, {}}, {{Scene(1, 0)}, {6}}, {{Scene(1, 0), Scene(12, 50)}, {1, (3u << 16) | 1, (2u << 16) | 12}}};
    for (Case const& c : cases)
    {
        std::vector<unsigned char> const block = Page::SelectionBlock(c.scenes, c.paths);
        std::string const bytes(block.begin(), block.end());
        size_t const S = c.scenes.size(), P = c.paths.size();
        ASSERT_EQ(4 * (S + P + 3), bytes.size());
        EXPECT_EQ(4 * (S + P) + 12, Word(bytes, 0));
        EXPECT_EQ(S, Word(bytes, 1));
        for (size_t i = 0; i < S; ++i)
            EXPECT_EQ(c.scenes[i], Word(bytes, 2 + i));
        EXPECT_EQ(P, Word(bytes, S + 2));
        for (size_t i = 0; i < P; ++i)
            EXPECT_EQ(c.paths[i], Word(bytes, S + 3 + i));
    }
    // The least significant byte first, whatever the host.
    std::vector<unsigned char> const one = Page::SelectionBlock({0x00010002u}, {});
    EXPECT_EQ((std::vector<unsigned char>{16, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0}), one);
}

TEST_F(ShowEditor, PasteSendsTheChosenScenesAndPaths)
{
    LoadScenes();
    m_oPage.OnUpdateControlWithGlobalData();
    List(Page::kScenes).SetMultiSelAt(0, true);  // 1 Opening
    List(Page::kScenes).SetMultiSelAt(3, true);  // 12.5 Late
    List(Page::kGEQs).SetMultiSelAt(0, true);
    List(Page::kGroups).SetMultiSelAt(20, true);  // mute group 2
    Mark();
    Press(Page::kPaste);
    std::vector<STransform> sent = Transforms(1);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(AS::g_ulSceneTransformationMaskedParameterOverstore, sent[0].type);
    EXPECT_EQ((std::vector<uint32_t>{Scene(1, 0), Scene(12, 50)}), sent[0].scenes);
    std::string const& bytes = sent[0].data;
    ASSERT_EQ(16u, bytes.size());
    EXPECT_EQ(16u, Word(bytes, 0));
    EXPECT_EQ(2u, Word(bytes, 1));
    EXPECT_EQ(8u, Word(bytes, 2));                 // graphic EQ 0
    EXPECT_EQ((2u << 16) | 12u, Word(bytes, 3));   // VCA list entry 20: mute group 2
    EXPECT_EQ(0, m_oPage.m_QueryDialog.IsVisible() ? 1 : 0);

    // Only scenes: nothing to transform, the message box says so (also with a scope button on).
    List(Page::kGEQs).SetMultiSelAt(0, false);
    List(Page::kGroups).SetMultiSelAt(20, false);
    SetSwitch(112, 1);
    dynamic_cast<CButton*>(m_oPage.GetDynamicResource(Page::kStoreScope))->SetButtonState(CButton::enButtonDown);
    Mark();
    Press(Page::kPaste);
    EXPECT_TRUE(Transforms(0).empty());
    EXPECT_TRUE(m_oPage.m_QueryDialog.IsVisible());
    EXPECT_EQ("You did not select anything to transform", std::string(m_oPage.m_QueryDialog.m_strMessage[0]));
    EXPECT_EQ("Transform aborted", std::string(m_oPage.m_QueryDialog.m_strMessage[1]));

    // Only the assignables and one scene, a scope button on: path word 6, then an empty scope paste.
    List(Page::kScenes).SetMultiSelAt(3, false);
    List(Page::kAssignables).SetMultiSelAt(0, true);
    Mark();
    Press(Page::kPaste);
    sent = Transforms(2);
    ASSERT_EQ(2u, sent.size());
    ASSERT_EQ(12u, sent[0].data.size());
    EXPECT_EQ(6u, Word(sent[0].data, 2));
    EXPECT_EQ(AS::g_ulSceneTransformationMaskedScopeMaskedOverstore, sent[1].type);
    EXPECT_TRUE(sent[1].scenes.empty());
    EXPECT_TRUE(sent[1].data.empty());
}

TEST_F(ShowEditor, SelectButtonsWorkOnTheirOwnList)
{
    LoadScenes();
    m_oPage.OnUpdateControlWithGlobalData();
    struct Case
    {
        long firstButton, list;
    } const cases[] = {{18001, Page::kInputs},  {18004, Page::kSubMixes}, {18007, Page::kGEQs},   {18010, Page::kAuxReturns},
                       {18013, Page::kEffects}, {18016, Page::kMatrix},   {18019, Page::kGroups}, {18022, Page::kMasters},
                       {109, Page::kScenes}};
    auto markedCounts = [&] {
        std::map<long, int> counts;
        for (Case const& c : cases)
            for (int i = 0; i < List(c.list).GetCount(); ++i)
                counts[c.list] += List(c.list).GetMultiSelAt(i) ? 1 : 0;
        return counts;
    };
    for (Case const& c : cases)
    {
        std::map<long, int> expected = markedCounts();
        List(c.list).SetMultiSelAt(1, true);
        Press(c.firstButton);  // all
        expected[c.list] = List(c.list).GetCount();
        EXPECT_EQ(expected, markedCounts()) << c.firstButton;
        if (c.list == Page::kScenes)
        {
            Press(Page::kNoScenes);
            expected[c.list] = 0;
            EXPECT_EQ(expected, markedCounts());
            continue;
        }
        List(c.list).SetMultiSelAt(0, false);
        Press(c.firstButton + 1);  // invert
        expected[c.list] = 1;
        EXPECT_EQ(expected, markedCounts()) << c.firstButton + 1;
        EXPECT_TRUE(List(c.list).GetMultiSelAt(0));
        Press(c.firstButton + 2);  // none
        expected[c.list] = 0;
        EXPECT_EQ(expected, markedCounts()) << c.firstButton + 2;
    }
    // Other codes than a press do nothing.
    m_oPage.OnNotifyParent(m_oPage.GetDynamicResource(18001), 4, 0, 0, 0, 0);
    EXPECT_EQ(0, markedCounts()[Page::kInputs]);
}
