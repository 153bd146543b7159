// The event editors' lists on windows made from layouts 371 and 360: how many lists and items each
// editor holds, the items that the editors read by index and data, the preparation of every list,
// the trigger editor's fade boxes and crossfade graph, and lists that a window lacks.
#include <gtest/gtest.h>

#include <map>

#include "AutomationEditorLayouts.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "EventEditorLists.h"
#include "GraphControls.h"
#include "ListBox.h"
#include "TextBox.h"

namespace
{
class EditorLists : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dlgtest::PrepareDialogs();
        AppendAutomationEditorLayout(*GetGlobalResourceList(), kTriggerEventEditorLayout);
        AppendAutomationEditorLayout(*GetGlobalResourceList(), kSceneMidiEditorLayout);
    }
    void Make(CWnd& editor, int layout)
    {
        editor.CreateWindow(&screen, CRect(0, 0, 300, 600), CStdStr<char>(), 0);
        editor.AddWndDynamicResources(layout);
    }
    static std::map<long, CListBox*> Lists(CWnd& editor)
    {
        std::map<long, CListBox*> lists;
        for (int i = 0; i < editor.GetChildCount(); ++i)
            if (auto* list = dynamic_cast<CListBox*>(editor.GetChild(i)))
                lists[list->GetResourceID()] = list;
        return lists;
    }
    static int Items(const std::map<long, CListBox*>& lists)
    {
        int n = 0;
        for (const auto& list : lists)
            n += list.second->GetCount();
        return n;
    }

    ctltest::RecordingWnd screen{nullptr, "screen", false};
};

struct SItemCase
{
    long id;
    int index;
    const char* text;
    int data;
};

void ExpectItems(const std::map<long, CListBox*>& lists, std::initializer_list<SItemCase> cases)
{
    for (const SItemCase& c : cases)
    {
        auto found = lists.find(c.id);
        ASSERT_NE(found, lists.end()) << c.id;
        EXPECT_EQ(found->second->GetListSelString(c.index), c.text) << c.id << " #" << c.index;
        EXPECT_EQ(found->second->GetItemData(c.index), c.data) << c.id << " #" << c.index;
    }
}

TEST_F(EditorLists, TriggerEditorHoldsItsListsWithoutASelection)
{
    CWnd editor;
    Make(editor, kTriggerEventEditorLayout);
    ::EventEditorLists::InitTriggerEventEditorLists(editor);
    const std::map<long, CListBox*> lists = Lists(editor);
    EXPECT_EQ(lists.size(), 33u);
    EXPECT_EQ(Items(lists), 1130);
    const std::map<long, int> counts = {
        {7936, 7},   {7937, 17},  {7938, 19},  {7941, 128}, {7942, 88},  {7943, 128}, {7944, 1},  {7945, 2},
        {7946, 1},   {7947, 128}, {7948, 19},  {7949, 9},   {7950, 2},   {7951, 5},   {7952, 6},  {7960, 8},
        {7975, 4},   {7969, 6},   {7970, 16},  {7968, 18},  {7962, 128}, {7961, 88},  {7963, 128}, {7964, 1},
        {7965, 2},   {7966, 1},   {7967, 128}, {7971, 18},  {7972, 8},   {7973, 2},   {7974, 5},  {18102, 9},
        {18101, 0}};
    for (const auto& count : counts)
    {
        ASSERT_EQ(lists.count(count.first), 1u) << count.first;
        CListBox& list = *lists.at(count.first);
        EXPECT_EQ(list.GetCount(), count.second) << count.first;
        EXPECT_EQ(list.GetCurrentSel(), -1) << count.first;  // prepared while still empty
        EXPECT_TRUE(list.m_bFillSelectionBox) << count.first;
        EXPECT_FALSE(list.m_bSuppressCurrentSelection) << count.first;
        EXPECT_FALSE(list.m_bAlphaText) << count.first;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            unsigned long colour = 0;
            ASSERT_TRUE(list.GetItemColour(i, colour));
            EXPECT_EQ(colour, 0x96000000ul) << count.first << " #" << i;
        }
    }
    ExpectItems(lists, {
        {7960, 0, "Midi TX ", 1},        {7960, 7, "Crossfade", 8},          {7975, 2, "Scene 3 ", 2},
        {7975, 3, "Scene 4 ", 3},        {7936, 3, "Pressure", 0xD0},        {7936, 6, "Pitch Wheel", 0xE0},
        {7937, 0, "Any Midi Channel", 0x5A5A5A}, {7937, 1, "Channel 1", 0}, {7937, 16, "Channel 16", 15},
        {7938, 0, "Any IO Box", 5921370}, {7938, 1, "IO ID 1", 0},         {7938, 17, "IO ID 17", 16},
        {7938, 18, "FOH MIDI PORT", 17}, {7941, 0, "Velocity 0", 0},       {7941, 127, "Velocity 127", 127},
        {7942, 0, "A0", 21},             {7942, 3, "C0", 24},               {7942, 39, "C3", 60},
        {7942, 40, "C#/Db3", 61},        {7942, 87, "C7", 108},             {7943, 0, "Program 1", 0},
        {7943, 127, "Program 128", 127}, {7944, 0, "Pitch", 0},             {7945, 0, "All Notes Off", 123},
        {7945, 1, "Reset All", 121},     {7946, 0, "Zero", 0},              {7947, 5, "Pressure 5", 5},
        {7948, 0, "Any IO Box", 0x5A5A5A}, {7949, 0, "Any Contact", 0x5A5A5A}, {7949, 8, "Closure 8", 7},
        {7950, 1, "Static Low", 1},      {7951, 4, "10 s", 4},              {7952, 5, "Scene Entry,Exit And Recall", 5},
        {7969, 5, "Program Change", 0xC0}, {7970, 0, "Channel 1", 0},       {7968, 0, "IO ID 1", 0},
        {7968, 17, "FOH MIDI PORT", 17}, {7961, 87, "C7", 108},             {7963, 0, "Program 1", 0},
        {7971, 17, "FOH MIDI PORT", 17}, {7972, 0, "Closure 1", 0},         {7972, 7, "Closure 8", 7},
        {7973, 0, "Static High", 0},     {7974, 2, "100 ms", 2},            {18102, 2, "image/front back", 2},
        {18102, 8, "Mute", 8},
    });
}

TEST_F(EditorLists, TriggerEditorFadeBoxesAndGraphShowTheDefaultCrossfade)
{
    CWnd editor;
    Make(editor, kTriggerEventEditorLayout);
    ::EventEditorLists::InitTriggerEventEditorLists(editor);
    struct SBox
    {
        long id;
        const char* text;
        unsigned long colour;
    } const boxes[] = {
        {18103, "1000", 0xFF28EBF7ul},      {18105, "50.000000", 0xFF28EBF7ul}, {18106, "20.000000", 0xFF28EBF7ul},
        {18104, "1000", 0xFFB29F0Bul},      {18107, "50.000000", 0xFFB29F0Bul}, {18108, "80.000000", 0xFFB29F0Bul},
    };
    for (const SBox& b : boxes)
    {
        auto* box = dynamic_cast<CTextBox*>(editor.GetDynamicResource(b.id));
        ASSERT_NE(box, nullptr) << b.id;
        EXPECT_EQ(box->GetWindowText(), b.text) << b.id;
        EXPECT_EQ(box->m_ulTextColour, b.colour) << b.id;
        EXPECT_TRUE(box->m_bUseTextColour) << b.id;
        EXPECT_EQ(box->m_ulBackGroundColour, 0xFF010101ul) << b.id;
        EXPECT_TRUE(box->m_bDrawBackGround) << b.id;
        EXPECT_FALSE(box->m_bTransparent) << b.id;
        EXPECT_FALSE(box->m_bAutoContrastText) << b.id;
        EXPECT_EQ(box->m_nMaxChars, 255) << b.id;
    }
    auto* name = dynamic_cast<CTextBox*>(editor.GetDynamicResource(7955));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_nMaxChars, 255);
    auto* graph = dynamic_cast<CCrossFadeGraphControl*>(editor.GetDynamicResource(18100));
    ASSERT_NE(graph, nullptr);
    EXPECT_DOUBLE_EQ(graph->m_dOutKneeX, 0.5);
    EXPECT_DOUBLE_EQ(graph->m_dOutKneeY, 0.2);
    EXPECT_DOUBLE_EQ(graph->m_dInKneeX, 0.5);
    EXPECT_DOUBLE_EQ(graph->m_dInKneeY, 0.8);
    EXPECT_EQ(graph->m_uOutTime, 1000u);
    EXPECT_EQ(graph->m_uInTime, 1000u);
}

TEST_F(EditorLists, SceneMidiEditorListsStartOnTheirFirstItem)
{
    CWnd editor;
    Make(editor, kSceneMidiEditorLayout);
    ::EventEditorLists::InitSceneMidiEditorLists(editor);
    const std::map<long, CListBox*> lists = Lists(editor);
    EXPECT_EQ(lists.size(), 16u);
    EXPECT_EQ(Items(lists), 557);
    for (const auto& list : lists)
    {
        EXPECT_EQ(list.second->GetCurrentSel(), 0) << list.first;
        EXPECT_TRUE(list.second->m_bFillSelectionBox) << list.first;
    }
    EXPECT_EQ(lists.at(7936)->GetCount(), 6);  // no pitch wheel
    EXPECT_EQ(lists.at(7942)->GetCount(), 88);
    ExpectItems(lists, {
        {7936, 0, "Note Off", 0x80},  {7937, 0, "Channel 1", 0},     {7937, 15, "Channel 16", 15},
        {7938, 0, "SB92 1", 0},       {7938, 17, "SB92 18", 17},     {7943, 0, "Program 0", 0},
        {7943, 127, "Program 127", 127}, {7942, 39, "C3", 60},       {7948, 17, "SB92 18", 17},
        {7949, 0, "Closure 1", 0},    {7952, 0, "Autonext", 0},      {7952, 1, "Scene Jump", 1},
        {7952, 2, "Notes Event", 2},  {7953, 0, "Scene XX", 0},      {7953, 4, "Scene XX", 0},
    });
    auto* name = dynamic_cast<CTextBox*>(editor.GetDynamicResource(7955));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_nMaxChars, 255);
}

// The trigger editor's filling on a window that lacks most of its lists: those it has are filled,
// the others are passed over.
TEST_F(EditorLists, ListsAWindowLacksAreSkipped)
{
    CWnd editor;
    Make(editor, kSceneMidiEditorLayout);
    ::EventEditorLists::InitTriggerEventEditorLists(editor);
    const std::map<long, CListBox*> lists = Lists(editor);
    EXPECT_EQ(lists.at(7936)->GetCount(), 7);
    EXPECT_EQ(lists.at(7938)->GetCount(), 19);
    EXPECT_EQ(lists.at(7953)->GetCount(), 0);
    EXPECT_EQ(editor.GetDynamicResource(7960), nullptr);
    EXPECT_EQ(editor.GetDynamicResource(18103), nullptr);
}
}  // namespace
