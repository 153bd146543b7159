// The patching page built through the view factory over the store's own cells (writes applied
// locally): iteration table, routing rules and limits, the iteration sort, route history, repatch
// requests, tabs and categories, the layout table, port boxes, tool-tip boxes, card channel counts,
// the route meter and the tool dialogs' fade.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "DeferredLogCapture.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "LayoutTableBuilder.h"
#include "PatchingPageLayout.h"
#include "PatchingPageSupport.h"
#include "Menu.h"
#include "NotifyProbeWindow.h"
#include "TextAndPictureControls.h"

namespace {

using patchingtest::BuildPage;
using patchingtest::PagePtr;

uGeneralRoutingStruct W(int pathType, int channel, int parameter = 0, bool tap = false)
{
    return uGeneralRoutingStruct::Source(pathType, channel, parameter, tap);
}

int Read(int pathType, int path, int parameter)
{
    int value = 0;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

void Write(int pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
}

class PatchingPage : public testing::Test {
protected:
    void SetUp() override
    {
        m_cbaConsoleData->SetWriteLocally(true);
        for (int e = 0; e < 28; ++e) {
            Write(25, e, 0, 0);
            Write(25, e, 1, 0);
        }
        page = BuildPage();
        ASSERT_TRUE(page);
    }
    void TearDown() override { page.reset(); }

    // Sets the selection list and the clicked destination, then routes.
    void Route(std::vector<uGeneralRoutingStruct> sources, int pathType, int path, int parameter)
    {
        page->m_arrSourceList.assign(sources.begin(), sources.end());
        page->m_nDestPathType = pathType;
        page->m_nDestPath = path;
        page->m_nDestParam = parameter;
        page->RouteItems();
    }

    PagePtr page;
};

TEST_F(PatchingPage, StartsInSingleSelectionWithTheIterationTable)
{
    EXPECT_EQ(page->m_bMultiSelect, 0);
    EXPECT_EQ(page->m_bBufferMode, 1);
    EXPECT_EQ(page->m_bIterationMode, 0);
    EXPECT_TRUE(page->m_arrSourceList.IsEmpty());
    EXPECT_TRUE(page->m_arrDragSourceList.IsEmpty());
    EXPECT_EQ(page->m_nDestPathType + page->m_nDestPath + page->m_nDestParam, 0);
    EXPECT_EQ(page->m_mIterationInfo.size(), 120u);

    struct Row {
        int pathType, parameter;
        bool found, paths;
        int limit;
    } rows[] = {{25, 2, true, false, 23}, {1, 0, true, true, 144}, {1, 1, false, false, 0}, {7, 5, true, false, 7},
                {7, 12, true, false, 0},  {50, 5, true, false, 63}, {6, 12, true, true, 1},  {3, 3, true, true, 72},
                {4, 8, true, true, 3},    {25, 26, false, false, 0}};
    for (const Row& r : rows) {
        stRoutingIterateInfo info;
        info.m_bIteratePaths = true;
        info.m_nLimit = 99;
        EXPECT_EQ(page->GetIterationInfo(r.pathType, r.parameter, info), r.found) << r.pathType << "/" << r.parameter;
        EXPECT_EQ(info.m_bIteratePaths, r.paths) << r.pathType << "/" << r.parameter;
        EXPECT_EQ(info.m_nLimit, r.limit) << r.pathType << "/" << r.parameter;
    }
    page->AdditerationEntry(1, 0, 5, false);  // a present key keeps its row
    stRoutingIterateInfo info;
    ASSERT_TRUE(page->GetIterationInfo(1, 0, info));
    EXPECT_TRUE(info.m_bIteratePaths);
    EXPECT_EQ(info.m_nLimit, 144);
    EXPECT_EQ(NB5::OffsetResIdForPath(105105, 1), 105117);
}

TEST(PatchingSort, StableMergeOrderWithPathTypeFour)
{
    struct Case {
        std::vector<uint32_t> in, out;
    } cases[] = {
        {{0x00000501u, 0x00000201u, 0x00000002u}, {0x00000201u, 0x00000501u, 0x00000002u}},
        {{0x00000004u, 0x00000001u}, {0x00000001u, 0x00000004u}},
        {{0x00000005u, 0x00000004u, 0x00000001u}, {0x00000001u, 0x00000005u, 0x00000004u}},
        {{0x00000004u, 0x00000005u, 0x00000001u}, {0x00000001u, 0x00000004u, 0x00000005u}},
        {{0x00000005u, 0x00000004u, 0x00000003u}, {0x00000003u, 0x00000005u, 0x00000004u}},
        {{0x00000207u, 0x00000004u, 0x00000107u, 0x00100004u}, {0x00000107u, 0x00000207u, 0x00000004u, 0x00100004u}},
        {{0x00200301u, 0x10100301u, 0x00000301u}, {0x00000301u, 0x10100301u, 0x00200301u}},
    };
    for (const Case& c : cases) {
        CRoutingWordArray words;
        for (uint32_t v : c.in) {
            uGeneralRoutingStruct w;
            w.m_ulValue = v;
            words.Add(w);
        }
        StableSortRoutingWords(words);
        std::vector<uint32_t> got;
        for (const uGeneralRoutingStruct& w : words)
            got.push_back(w.m_ulValue);
        EXPECT_EQ(got, c.out);
    }
}

TEST_F(PatchingPage, SingleSelectionRoutesAndDeroutes)
{
    const uGeneralRoutingStruct s = W(1, 2);
    Write(3, 4, 0, s.m_nValue);
    Route({s}, 3, 4, 0);  // fed by the selected source: deroute
    EXPECT_EQ(Read(3, 4, 0), CInternalRoutingTable::canUnrouted);
    ASSERT_EQ(page->m_arrUndoList.GetSize(), 1);
    EXPECT_EQ(page->m_arrUndoList[0].m_strDescription.substr(0, 7), "Deroute");
    EXPECT_EQ(page->m_arrUndoList[0].m_uPreviousSource, s);
    Route({s}, 3, 4, 0);  // routes it again
    EXPECT_EQ(Read(3, 4, 0), s.m_nValue);
    ASSERT_EQ(page->m_arrUndoList.GetSize(), 2);
    EXPECT_EQ(page->m_arrUndoList[1].m_strDescription.substr(0, 5), "Route");
    EXPECT_EQ(page->m_arrSourceList.GetSize(), 1);  // the selection stays

    Route({}, 3, 5, 0);  // nothing selected: deroute even when unrouted, recorded
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 3);
    EXPECT_TRUE(page->m_arrRedoList.IsEmpty());
}

TEST_F(PatchingPage, BufferModeTakesTheOldestSourcePerClick)
{
    page->OnBufferToggle(CPoint(0, 0), 0);
    const uGeneralRoutingStruct s1 = W(1, 1), s2 = W(1, 2), s3 = W(2, 0);
    page->m_arrSourceList.assign({s1, s2, s3});
    for (int p = 0; p < 4; ++p) {
        Write(3, p, 0, 0);
        page->m_nDestPathType = 3;
        page->m_nDestPath = p;
        page->m_nDestParam = 0;
        page->RouteItems();
    }
    EXPECT_EQ(Read(3, 0, 0), s1.m_nValue);
    EXPECT_EQ(Read(3, 1, 0), s2.m_nValue);
    EXPECT_EQ(Read(3, 2, 0), s3.m_nValue);
    EXPECT_EQ(Read(3, 3, 0), CInternalRoutingTable::canUnrouted);
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 4);

    // A destination fed by one of the selected sources is derouted and nothing else is routed.
    page->m_arrSourceList.assign({s1, s2});
    Write(3, 5, 0, s2.m_nValue);
    page->m_nDestPath = 5;
    page->RouteItems();
    EXPECT_EQ(Read(3, 5, 0), CInternalRoutingTable::canUnrouted);
    EXPECT_EQ(page->m_arrSourceList.GetSize(), 2);
}

TEST_F(PatchingPage, IterationLimitsAndTheirLogLines)
{
    testsupport::CDeferredLogCapture log;
    page->OnIterationToggle(CPoint(0, 0), 0);
    const std::vector<uGeneralRoutingStruct> four = {W(1, 9), W(1, 8), W(1, 7), W(1, 6)};
    Route(four, 1, 142, 0);
    EXPECT_EQ(Read(1, 142, 0), W(1, 6).m_nValue);  // sorted: the lowest channel first
    EXPECT_EQ(Read(1, 143, 0), W(1, 7).m_nValue);
    EXPECT_EQ(page->m_arrDragSourceList.GetSize(), 2);
    EXPECT_TRUE(page->m_arrSourceList.IsEmpty());
    EXPECT_EQ(log.Count("over path limit \n"), 1u);

    Route({W(1, 1), W(1, 2), W(1, 3)}, 7, 0, 11);  // effect input 11, limit 1
    EXPECT_EQ(Read(7, 0, 11), W(1, 1).m_nValue);
    EXPECT_EQ(Read(7, 0, 12), W(1, 2).m_nValue);
    EXPECT_EQ(log.Count("over param limit \n"), 1u);

    // A kind-2 device with an output card (3) in slot 1 and an input card (2) in slot 2.
    page->m_arrDragSourceList.clear();
    Write(25, 4, 0, static_cast<int>(uAES50Device::Make(2, 0, 3, 2, 0).m_ulValue));
    Route({W(1, 10), W(1, 11), W(1, 12), W(1, 13), W(1, 14)}, 25, 4, 6);
    for (int p = 6; p <= 9; ++p)
        EXPECT_EQ(Read(25, 4, p), W(1, 10 + p - 6).m_nValue) << p;
    EXPECT_NE(Read(25, 4, 10), W(1, 14).m_nValue);
    EXPECT_EQ(page->m_arrDragSourceList.GetSize(), 1);
    EXPECT_EQ(log.Count("hit max iter \n"), 1u);
    EXPECT_EQ(log.Count("over param limit \n"), 2u);
    EXPECT_EQ(log.Count("card 1 \n"), 1u);

    // The last output (limit 0) on an input card is tested too: nothing is routed.
    page->m_arrDragSourceList.clear();
    Write(25, 5, 0, static_cast<int>(uAES50Device::Make(2, 1, 3, 3, 1).m_ulValue));
    Write(25, 5, 25, 0);
    Route({W(1, 20)}, 25, 5, 25);
    EXPECT_EQ(Read(25, 5, 25), 0);
    EXPECT_EQ(log.Count("cannot route at all \n"), 1u);
    EXPECT_EQ(log.Count("not output card \n"), 2u);

    // A generic AES50 device (kind 6): every output passes, up to 24.
    page->m_arrDragSourceList.clear();
    Write(25, 6, 0, static_cast<int>(uAES50Device::Make(6, 2, 0, 0, 0).m_ulValue));
    std::vector<uGeneralRoutingStruct> many;
    for (int c = 0; c < 30; ++c)
        many.push_back(W(1, c));
    Route(many, 25, 6, 2);
    EXPECT_EQ(Read(25, 6, 25), W(1, 23).m_nValue);
    EXPECT_EQ(page->m_arrDragSourceList.GetSize(), 6);

    // No row for the destination: nothing at all.
    const size_t lines = log.Lines().size();
    Route({W(1, 1)}, 1, 0, 1);
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(PatchingPage, UndoRedoKeepBothLists)
{
    const uGeneralRoutingStruct a = W(1, 3), old = W(2, 1);
    Write(3, 7, 0, old.m_nValue);
    Route({a}, 3, 7, 0);
    ASSERT_EQ(Read(3, 7, 0), a.m_nValue);
    page->OnUndo(CPoint(0, 0), 0);
    EXPECT_EQ(Read(3, 7, 0), old.m_nValue);
    EXPECT_TRUE(page->m_arrUndoList.IsEmpty());
    ASSERT_EQ(page->m_arrRedoList.GetSize(), 1);
    EXPECT_EQ(page->m_arrRedoList[0].m_uPreviousSource, a);
    page->OnRedo(CPoint(0, 0), 0);
    EXPECT_EQ(Read(3, 7, 0), a.m_nValue);
    ASSERT_EQ(page->m_arrUndoList.GetSize(), 1);
    EXPECT_EQ(page->m_arrUndoList[0].m_uPreviousSource, old);
    EXPECT_TRUE(page->m_arrRedoList.IsEmpty());
    page->OnRedo(CPoint(0, 0), 0);  // nothing to redo
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 1);

    // RESTORE: three records for one destination; the oldest previous word wins, records stay.
    page->m_arrUndoList.clear();
    Write(3, 8, 0, old.m_nValue);
    for (int c : {4, 5, 6})
        Route({W(1, c)}, 3, 8, 0);
    page->OnUndoAll(CPoint(0, 0), 0);
    EXPECT_EQ(Read(3, 8, 0), old.m_nValue);
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 3);
    EXPECT_EQ(page->m_arrRedoList.GetSize(), 3);

    // An identical write is recorded like any other.
    page->DoSafeRoute(3, 8, 0, old.m_nValue, true, false);
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 4);
    page->DoSafeRoute(3, 8, 0, a.m_nValue, false, false);
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 4);
    EXPECT_EQ(Read(3, 8, 0), a.m_nValue);

    page->OnSelectedMenuOption(2);
    EXPECT_TRUE(page->m_arrUndoList.IsEmpty());
    page->OnSelectedMenuOption(3);
    EXPECT_TRUE(page->m_arrRedoList.IsEmpty());
}

TEST_F(PatchingPage, ClearSelectedRoutingDeroutesWhatTheSelectionFeeds)
{
    GetInternalRoutingTable()->InitialiseRoutingList();
    const uGeneralRoutingStruct s = W(1, 120);
    Write(3, 10, 0, s.m_nValue);
    Write(5, 2, 3, s.m_nValue);
    GetInternalRoutingTable()->UpdateTableWithGlobalData();
    page->m_arrSourceList.assign({s, W(1, 100)});  // the second feeds nothing
    page->OnClearSelectedRouting(CPoint(0, 0), 0);
    EXPECT_EQ(Read(3, 10, 0), CInternalRoutingTable::canUnrouted);
    EXPECT_EQ(Read(5, 2, 3), CInternalRoutingTable::canUnrouted);
    ASSERT_EQ(page->m_arrUndoList.GetSize(), 2);
    for (const CDestinationDescription& d : page->m_arrUndoList)
        EXPECT_EQ(d.m_strDescription.substr(0, 7), "Deroute");
    EXPECT_EQ(page->m_arrSourceList.GetSize(), 2);
    page->OnUndo(CPoint(0, 0), 0);
    page->OnUndo(CPoint(0, 0), 0);
    EXPECT_EQ(Read(3, 10, 0), s.m_nValue);
    EXPECT_EQ(Read(5, 2, 3), s.m_nValue);
    Write(3, 10, 0, CInternalRoutingTable::canUnrouted);
    Write(5, 2, 3, CInternalRoutingTable::canUnrouted);
    GetInternalRoutingTable()->UpdateTableWithGlobalData();
}

TEST_F(PatchingPage, CategoriesLightTheTabsOfRoutesAndSources)
{
    GetInternalRoutingTable()->InitialiseRoutingList();
    const uGeneralRoutingStruct s = W(1, 121);
    Write(3, 11, 0, s.m_nValue);
    Write(4, 1, 8, s.m_nValue);
    GetInternalRoutingTable()->UpdateTableWithGlobalData();
    CTabControl* to = dynamic_cast<CTabControl*>(page->GetDynamicResource(7514));
    CTabControl* from = dynamic_cast<CTabControl*>(page->GetDynamicResource(7513));
    ASSERT_TRUE(to != nullptr && from != nullptr);
    ASSERT_EQ(to->m_anIndicators.GetSize(), 9);
    ASSERT_EQ(from->m_anIndicators.GetSize(), 8);
    page->ClearTabHighlights(true);
    page->CategoriseRoute(s);
    std::vector<int> lit(to->m_anIndicators.begin(), to->m_anIndicators.end());
    EXPECT_EQ(lit, (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0, 0}));
    CRoutingWordArray sources;
    sources.assign({W(2, 4, 0, true), W(2, 4)});
    page->ClearTabHighlights(false);
    page->CategoriseFromRoute(sources);
    lit.assign(from->m_anIndicators.begin(), from->m_anIndicators.end());
    EXPECT_EQ(lit, (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0}));
    page->HighLightTabCategory(true, 9);  // past the flags: nothing
    Write(3, 11, 0, CInternalRoutingTable::canUnrouted);
    Write(4, 1, 8, CInternalRoutingTable::canUnrouted);
    GetInternalRoutingTable()->UpdateTableWithGlobalData();
}

TEST_F(PatchingPage, RepatchRequestsSelectAndShowTabs)
{
    page->OnBufferToggle(CPoint(0, 0), 0);
    long data[4] = {0, 15304, 1, 3};
    long out = 0;
    EXPECT_FALSE(page->OnNotify(12, data, &out));
    EXPECT_EQ(page->m_bMultiSelect, 0);
    ASSERT_EQ(page->m_arrSourceList.GetSize(), 1);
    EXPECT_EQ(page->m_arrSourceList[0].m_ulValue, 0x10000301u);
    EXPECT_EQ(page->m_nCurrentFromTab, 4);
    long effect[4] = {0, 15318, 7, 2};
    page->OnNotify(12, effect, &out);
    EXPECT_EQ(page->m_arrSourceList[0].m_ulValue, 0x00200207u);
    EXPECT_EQ(page->m_nCurrentFromTab, 5);
    long other[4] = {0, 15324, 1, 3};
    page->m_bMultiSelect = 1;
    page->OnNotify(12, other, &out);
    EXPECT_EQ(page->m_bMultiSelect, 0);
    EXPECT_EQ(page->m_arrSourceList[0].m_ulValue, 0x00200207u);
    EXPECT_TRUE(page->OnNotify(4, data, &out));
}

TEST_F(PatchingPage, TabsShowTheirGroupsPagingButtonsAndCaptions)
{
    struct Counts {
        int& inputs = CGlobalDataSingleton::Instance().m_nSystemRuntimeInputs;
        int saved = inputs;
        ~Counts() { inputs = saved; }
    } counts;
    counts.inputs = 48;
    for (int tab : {2, 3, 4, 5}) {
        page->m_nShowInputsInsertReturns = tab % 2;
        page->OnSelChangeTo(tab);
        for (int id = 105022; id <= 105039; ++id)
            EXPECT_FALSE(page->GetDynamicResource(id)->IsVisible()) << tab << " " << id;
    }
    counts.inputs = 80;
    page->m_nShowInputsInsertReturns = 1;
    page->m_nShowInputTapeReturns = 1;
    page->OnSelChangeTo(2);
    EXPECT_TRUE(page->GetDynamicResource(105025)->IsVisible());
    EXPECT_FALSE(page->GetDynamicResource(105026)->IsVisible());
    EXPECT_TRUE(page->GetDynamicResource(18229)->IsVisible());

    page->OnSelChangeTo(8);
    EXPECT_EQ(page->m_nCurrentToTab, 8);
    for (int id : {18223, 18224, 18227, 18228, 18229, 18230, 18233, 18234, 18242, 18243})
        EXPECT_FALSE(page->GetDynamicResource(id)->IsVisible()) << id;
    page->OnSelChangeTo(9);
    EXPECT_EQ(page->m_nCurrentToTab, 8);
    EXPECT_EQ(dynamic_cast<CTabControl*>(page->GetDynamicResource(7514))->m_nSelectedTab, 9);

    // A page arrow re-shows its own side only.
    page->OnSelChangeFrom(5);
    page->OnSelChangeTo(6);
    page->OnNotifyParent(page->GetDynamicResource(18232), 4, 0, 0, 0, 0);
    EXPECT_EQ(page->m_nEffectsPageFrom, 1);
    EXPECT_EQ(page->m_nCurrentFromTab, 5);
    EXPECT_EQ(page->m_nCurrentToTab, 6);
    EXPECT_TRUE(page->GetDynamicResource(18233)->IsVisible());
}

TEST_F(PatchingPage, ClicksSelectSourcesAndRouteToDestinations)
{
    page->OnSelChangeFrom(3);
    page->OnSelChangeTo(4);
    page->OnUpdateControlWithGlobalData();
    CRoutingElementBase* source = patchingtest::FindElement(*page, [](CRoutingElementBase& e) {
        return !e.GetIsDestination() && e.GetSourceCount() > 0 && e.GetSource(0) == W(1, 2);
    });
    CRoutingElementBase* destination = patchingtest::FindElement(*page, [](CRoutingElementBase& e) {
        return e.GetIsDestination() && e.GetDestinationCount() > 0 && e.GetDestination(0).m_nPathType == 3 &&
               e.GetDestination(0).m_nParameter == 0;
    });
    ASSERT_TRUE(source != nullptr && destination != nullptr);
    const DestinationDescType d = destination->GetDestination(0);
    Write(3, d.m_nPath, 0, 0);

    patchingtest::Click(*page, source);
    ASSERT_EQ(page->m_arrSourceList.GetSize(), 1);
    EXPECT_EQ(page->m_arrSourceList[0], W(1, 2));
    patchingtest::Click(*page, destination);
    EXPECT_EQ(Read(3, d.m_nPath, 0), W(1, 2).m_nValue);
    EXPECT_EQ(page->m_nDestPathType, 3);
    patchingtest::Click(*page, source);  // the same source again deselects
    EXPECT_TRUE(page->m_arrSourceList.IsEmpty());
    Write(3, d.m_nPath, 0, CInternalRoutingTable::canUnrouted);
}

TEST_F(PatchingPage, ButtonsAndDialogCommands)
{
    page->m_arrSourceList.assign({W(1, 1)});
    page->m_arrDragSourceList.assign({W(1, 2)});
    page->m_arrUndoList.Add(CDestinationDescription());
    page->OnNotifyParent(&page->m_oBufferToolsDlg, 2, 1, 0, 0, 0);
    EXPECT_EQ(page->m_arrSourceList.GetSize(), 1);
    page->OnNotifyParent(page->GetDynamicResource(15012), 4, 0, 0, 0, 0);  // NONE
    EXPECT_TRUE(page->m_arrSourceList.IsEmpty());
    EXPECT_TRUE(page->m_arrDragSourceList.IsEmpty());
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 1);

    // Mode buttons: SEQ. empties, SEQ. again keeps; AUTO then SINGLE keeps iteration on.
    page->m_arrSourceList.assign({W(1, 1)});
    page->OnNotifyParent(page->GetDynamicResource(15004), 4, 0, 0, 0, 0);
    EXPECT_TRUE(page->m_arrSourceList.IsEmpty());
    page->m_arrSourceList.assign({W(1, 1)});
    page->OnBufferToggle(CPoint(0, 0), 0);
    EXPECT_EQ(page->m_arrSourceList.GetSize(), 1);
    page->OnIterationToggle(CPoint(0, 0), 0);
    EXPECT_EQ(page->m_bBufferMode, 0);
    page->OnMultiSelToggle(CPoint(0, 0), 0);
    EXPECT_EQ(page->m_bIterationMode, 1);
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(dynamic_cast<CButton*>(page->GetDynamicResource(15003))->GetButtonState(), CButton::enButtonDown);
    EXPECT_EQ(dynamic_cast<CButton*>(page->GetDynamicResource(15005))->GetButtonState(), CButton::enButtonUp);

    // Clear all asks first; its four lines.
    page->OnNotifyParent(page->GetDynamicResource(15001), 4, 0, 0, 0, 0);
    EXPECT_TRUE(page->m_oQueryDlg.IsVisible());
    EXPECT_EQ(page->m_oQueryDlg.m_strMessage[0], "WARNING : Do you want to Clear All Routing (not undo-able)? ");
    EXPECT_EQ(page->m_oQueryDlg.m_strMessage[3], "and driving away.");

    // OK clears every route without a record; Cancel and an OK from another child change nothing.
    GetInternalRoutingTable()->InitialiseRoutingList();
    Write(3, 30, 0, W(1, 122).m_nValue);
    page->OnNotifyParent(&page->m_oQueryDlg, 15, 0, 0, 0, 0);
    page->OnNotifyParent(&page->m_oBufferToolsDlg, 11, 0, 0, 0, 0);
    EXPECT_EQ(Read(3, 30, 0), W(1, 122).m_nValue);
    page->OnNotifyParent(&page->m_oQueryDlg, 11, 0, 0, 0, 0);
    EXPECT_EQ(Read(3, 30, 0), CInternalRoutingTable::canUnrouted);
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 1);
    EXPECT_TRUE(page->m_arrRedoList.IsEmpty());

    // A list's choice writes its own slot: the sample rate list of slot 1.
    CListBox* rate = dynamic_cast<CListBox*>(page->GetDynamicResource(105118));
    ASSERT_TRUE(rate != nullptr);
    ASSERT_EQ(rate->GetCount(), 2);
    Write(50, 0, 3, 0);
    rate->SetSel(1);
    page->OnNotifyParent(rate, 8, 1, 0, 0, 0);
    EXPECT_EQ(Read(50, 1, 3), 1);
    EXPECT_EQ(Read(50, 0, 3), 0);
    Write(50, 1, 3, 0);
}

TEST_F(PatchingPage, HistoryDialogKeepsMarksOnRowNumbers)
{
    for (int c = 0; c < 6; ++c)
        Route({W(1, c)}, 3, 20 + c, 0);
    page->m_oHistoryToolsDlg.UpdateFromUndoBuffer(page->m_arrUndoList);
    CListBox* list = page->m_oHistoryToolsDlg.List();
    ASSERT_TRUE(list != nullptr);
    ASSERT_EQ(list->GetMultiSelSize(), 6);
    list->SetMultiSelAt(2, true);
    list->SetMultiSelAt(5, true);
    page->OnNotifyParent(&page->m_oHistoryToolsDlg, 2, 0, 0, 0, 0);  // Undo
    page->m_oHistoryToolsDlg.UpdateFromUndoBuffer(page->m_arrUndoList);
    ASSERT_EQ(list->GetMultiSelSize(), 5);
    EXPECT_TRUE(list->GetMultiSelAt(2));
    CArray<int, int> rows;
    page->m_oHistoryToolsDlg.GetMultiSelected(rows);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), std::vector<int>{2});
    // Undo selected writes back row 2's previous word and keeps the entry.
    page->OnSelectedMenuOption(6);
    EXPECT_EQ(page->m_arrUndoList.GetSize(), 5);
    EXPECT_EQ(page->m_arrRedoList.GetSize(), 2);
}

TEST_F(PatchingPage, SetupButtonsOpenTheConfigurationDialogByKind)
{
    CDialog box, setup;
    std::vector<std::pair<int, int>> targets;
    int hides = 0;
    PatchingSetupDialogs dialogs;
    dialogs.pIOConfigBox = &box;
    dialogs.fnSetTarget = [&](int kind, int id) { targets.emplace_back(kind, id); };
    dialogs.pSystemSetup = &setup;
    dialogs.fnHideAutoConfigure = [&] { ++hides; };
    page.reset();
    page = BuildPage(dialogs);
    ASSERT_TRUE(page);

    CVisualWrapperBase* wrapper = page->m_oWrapperCollection.WrapperAt(18, 0);
    ASSERT_TRUE(wrapper != nullptr);
    CWnd window;
    struct Case {
        int id, pathType, path, channel, kind;
    } cases[] = {{99901, enVirtualSB81CPU, 3, 1, 9}, {99902, enVirtualSB81CPU, 3, 7, 8}, {99903, enVirtualLineIOCPU, 2, 0, 2},
                 {99904, enVirtualMicSplitCPU, 1, 0, 1}, {99905, enVirtualSB61CPU, 4, 0, 34}};
    Write(25, 9, 0, static_cast<int>(uAES50Device::Make(34, 4, 0, 0, 0).m_ulValue));
    testsupport::CDeferredLogCapture log;
    for (const Case& c : cases) {
        CRoutingElementBase* e = new CRoutingElementBase;
        e->SetElementPointer(&window);
        e->SetInternalGUISignal(true);
        e->SetInternalSignalPathType(c.pathType);
        e->SetInternalSignalPath(c.path);
        e->SetInternalSignalChannel(c.channel);
        ASSERT_TRUE(wrapper->Add(c.id, e, 0));
        page->OnClickedGenericID(CPoint(0, 0), c.id);
        ASSERT_FALSE(targets.empty());
        EXPECT_EQ(targets.back(), std::make_pair(c.kind, c.path)) << c.id;
        EXPECT_TRUE(box.IsVisible());
        EXPECT_TRUE(box.IsModal());
        box.SetVisible(false);
    }
    // The channel is logged for the SB81, SB73 and SB61 kinds only.
    EXPECT_EQ(log.Count("p->GetInternalSignalChannel() is 1 \n"), 1u);
    EXPECT_EQ(log.Count("p->GetInternalSignalChannel() is 7 \n"), 1u);
    EXPECT_EQ(log.Count("p->GetInternalSignalChannel() is 0 \n"), 1u);
    // CONFIG opens the system setup dialog, a second CONFIG closes it; the automatic set-up is hidden.
    page->OnNotifyParent(page->GetDynamicResource(15002), 4, 0, 0, 0, 0);
    EXPECT_TRUE(setup.IsVisible());
    page->OnNotifyParent(page->GetDynamicResource(15002), 4, 0, 0, 0, 0);
    EXPECT_FALSE(setup.IsVisible());
    EXPECT_EQ(hides, 2);
}

TEST_F(PatchingPage, PresetRequestsGoToTheMainWindow)
{
    testsupport::CNotifyProbeWindow main;
    main.m_fDecode = [](unsigned, long const* data) {
        return std::to_string(data[1]) + "," + std::to_string(data[2]) + "," + std::to_string(data[3]) + "," +
               std::to_string(data[4]);
    };
    AfxSetMainWindow(&main);
    page->OnNotifyParent(page->GetDynamicResource(15841), 4, 0, 0, 0, 0);
    page->OnNotifyParent(page->GetDynamicResource(15842), 4, 0, 0, 0, 0);
    page->OnNotifyParent(page->m_pmenuCopyCutPaste, 2, 1, 0, 0, 0);
    page->OnNotifyParent(page->m_pmenuCopyCutPaste, 2, 2, 0, 0, 0);  // not a store command
    page->OnNotifyParent(page->m_pmenuCopyCutPaste2, 2, 3, 0, 0, 0);
    AfxSetMainWindow(nullptr);
    const std::vector<std::pair<unsigned, std::string>> expected = {
        {4, "0,24,0,0"}, {4, "1,24,0,0"}, {4, "0,37,0,0"}, {4, "1,37,0,0"}};
    EXPECT_EQ(main.Received(), expected);
    EXPECT_EQ(page->m_pmenuCopyCutPaste->GetNumberOfMenuItems(), 2);
    EXPECT_FALSE(page->m_pmenuCopyCutPaste->IsVisible());
}

TEST_F(PatchingPage, DefaultDeviceSetAndMouseHandling)
{
    page->OnSetupRouting(CPoint(0, 0), 0);
    struct Row {
        int entry;
        uint32_t word;
    } rows[] = {{0, 0x5u}, {9, 0x905u}, {10, 0x4210001u}, {13, 0x4210301u}, {14, 0x10620302u}, {17, 0x10620602u},
                {18, 0u}, {20, 0xC820A02u}, {21, 0xC820B02u}, {25, 0x4210F01u}, {26, 0x4211001u}, {27, 0u}};
    for (const Row& r : rows)
        EXPECT_EQ(static_cast<uint32_t>(Read(25, r.entry, 0)), r.word) << r.entry;

    // A press on empty page area starts a rectangle; hiding the page ends it.
    EXPECT_FALSE(page->OnLButtonDown(CPoint(300, 720)));
    EXPECT_TRUE(page->m_bDragging);
    page->SetVisible(false);
    EXPECT_FALSE(page->m_bDragging);
    page->SetVisible(true);
    // A right press on the hidden store button opens nothing.
    page->GetDynamicResource(15841)->SetVisible(false);
    page->OnRButtonDown(CPoint(830, 50));
    EXPECT_FALSE(page->m_pmenuCopyCutPaste->IsVisible());
}

TEST(PatchingLayout, TheTableHoldsItsRecordsAndTheWrappersBetween)
{
    CGlobalResourceList list;
    Layout::CLayoutTableBuilder table(list, [](const char*, int) {});
    size_t marker = 0;
    AppendPatchingPageLayout(table, [&] { marker = list.size(); });
    ASSERT_EQ(list.size(), 198u);
    EXPECT_EQ(marker, 168u);
    std::map<int, int> types;
    std::map<int, int> groups;
    int positive = 0, minusOne = 0, zero = 0;
    for (const CGlobalResourceDescriptor& r : list) {
        ++types[r.GetResourceType()];
        ++groups[r.GetParentID()];
        positive += r.GetResourceID() > 0;
        minusOne += r.GetResourceID() == -1;
        zero += r.GetResourceID() == 0;
    }
    EXPECT_EQ(types, (std::map<int, int>{{5, 10}, {12, 20}, {19, 7}, {21, 6}, {35, 139}, {36, 2}, {43, 14}}));
    EXPECT_EQ(groups[240], 39);
    EXPECT_EQ(groups[295], 22);
    EXPECT_EQ(groups[253], 25);
    EXPECT_EQ(positive, 160);
    EXPECT_EQ(minusOne, 31);
    EXPECT_EQ(zero, 7);
    EXPECT_EQ(list[166].GetResourceID(), 7514);
    EXPECT_EQ(list[167].GetResourceID(), 7513);
    EXPECT_EQ(list[168].GetResourceID(), 15003);
    // Slot 1 of the NB5 block: 225 pixels lower, lists 12 higher, check boxes on path 1.
    EXPECT_EQ(list[43].GetResourceID(), 105117);
    EXPECT_EQ(list[43].GetTopLeft().y, list[32].GetTopLeft().y + 225);
    EXPECT_EQ(list[49].GetResourceID(), 105301);
    EXPECT_EQ(list[49].GetPath(), 1);
}

TEST_F(PatchingPage, WrapperRecordsFollowTheTabStripsFrom30001)
{
    const CGlobalResourceList& list = *GetGlobalResourceList();
    size_t strip = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].GetResourceID() == 7513 && list[i].GetParentID() == 240)
            strip = i;
    ASSERT_GT(strip, 0u);
    EXPECT_EQ(list[strip + 1].GetResourceID(), 30001);
    EXPECT_EQ(list[strip + 2].GetResourceID(), 30002);
    EXPECT_EQ(page->m_IDGenerator.GetLastID(), 61948);
}

TEST(PatchingGeometry, PortBoxesToolTipsAndMagazine)
{
    EXPECT_EQ(CPatchingPageView::PortBox(false, 0), CRect(11, 137, 259, 257));
    EXPECT_EQ(CPatchingPageView::PortBox(true, 9), CRect(766, 621, 1014, 741));
    EXPECT_EQ(CPatchingPageView::PortBox(false, 9).Width(), 248);
    EXPECT_EQ(CPatchingPageView::PortBox(false, 9).Height(), 120);
    EXPECT_EQ(CPatchingPageView::PortBoxCount(0, 1), 8);
    EXPECT_EQ(CPatchingPageView::PortBoxCount(0, 0), 10);
    EXPECT_EQ(CPatchingPageView::PortBoxCount(1, 0), 5);
    EXPECT_EQ(CPatchingPageView::PortBoxCount(2, 1), 0);
    struct Label {
        int tab, stage1, box, port;
        const char* text;
    } labels[] = {{0, 1, 0, 10, "Ostrel Port 1"},        {0, 1, 7, 17, "Ostrel Port 8"},
                  {0, 0, 3, 3, "Expansion Port 4"},      {0, 0, 8, 8, "IO Card Audio Port 1"},
                  {0, 0, 9, 9, "IO Card Audio Port 2"}, {1, 1, 4, 24, "FOH Port 5"}};
    for (const Label& l : labels) {
        CStdStr<char> text;
        EXPECT_EQ(CPatchingPageView::PortOfBox(l.tab, l.stage1, l.box, text), l.port);
        EXPECT_EQ(text, l.text);
    }
    EXPECT_EQ(CPatchingPageView::ToolTipBox(CPoint(700, 300), 3), CRect(689, 310, 1024, 460));
    EXPECT_EQ(CPatchingPageView::ToolTipBox(CPoint(100, 700), 2), CRect(110, 550, 445, 690));
    EXPECT_EQ(CPatchingPageView::ToolTipBox(CPoint(100, 100), 15), CRect(110, 110, 445, 440));
    EXPECT_EQ(CPatchingPageView::MagazineBox(CPoint(400, 60), 3), CRect(120, 38, 390, 138));
    EXPECT_EQ(CPatchingPageView::MagazineBox(CPoint(500, 400), 7), CRect(220, 250, 490, 390));
}

TEST_F(PatchingPage, RedundantConnectionTexts)
{
    Write(25, 3, 0, static_cast<int>(uAES50Device::Make(15, 0, 7, 0, 0).m_ulValue));
    Write(25, 3, 1, 12);
    CStdStr<char> text("unchanged");
    EXPECT_TRUE(page->GetRedundantDeviceText(12, text));
    EXPECT_EQ(text, "SB71 Cable Red Device");
    Write(25, 3, 0, static_cast<int>(uAES50Device::Make(15, 0, 6, 0, 0).m_ulValue));
    EXPECT_TRUE(page->GetRedundantDeviceText(12, text));
    EXPECT_EQ(text, "SB91 Cable Red Device");
    // The lower entry at the port decides, even when it has no text.
    Write(25, 1, 0, static_cast<int>(uAES50Device::Make(2, 0, 1, 0, 0).m_ulValue));
    Write(25, 1, 1, 12);
    text = "unchanged";
    EXPECT_FALSE(page->GetRedundantDeviceText(12, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(page->GetRedundantDeviceText(13, text));
}

TEST_F(PatchingPage, CardChannelCountsAndClockSource)
{
    struct Row {
        int type, rate, count;
    } rows[] = {{4, 1, 32}, {4, 0, 64}, {3, 0, 48}, {3, 1, 48}, {0, 0, 0}, {1, 1, 24}, {1, 0, 48}, {2, 1, 32}, {2, 0, 64}};
    for (const Row& r : rows) {
        Write(50, 1, 0, r.type);
        Write(50, 1, 3, r.rate);
        page->VerifyNumberOfCardInputsAndOutputs(1);
        EXPECT_EQ(Read(50, 1, 1), r.count) << r.type << "/" << r.rate;
        EXPECT_EQ(Read(50, 1, 2), r.count) << r.type << "/" << r.rate;
    }
    struct Clock {
        int type, before, after;
    } clocks[] = {{1, 1, 0}, {2, 1, 1}, {3, 2, 0}, {4, 2, 2}, {0, 2, 0}};
    for (const Clock& c : clocks) {
        Write(50, 0, 4, c.before);
        NB5::FixClockSource(*m_cbaConsoleData, c.type, 0);
        EXPECT_EQ(Read(50, 0, 4), c.after) << c.type;
    }
    // Tab 7 with a MADI card shows its switches; another tab hides them.
    Write(50, 0, 0, 4);
    Write(50, 0, 4, 2);
    page->OnSelChangeFrom(7);
    page->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(page->GetDynamicResource(105300)->IsVisible());
    EXPECT_EQ(page->GetDynamicResource(105113)->GetWindowText(), "Master");
    page->OnSelChangeFrom(3);
    page->OnUpdateControlWithGlobalData();
    EXPECT_FALSE(page->GetDynamicResource(105300)->IsVisible());
    Write(50, 0, 0, 0);
    Write(50, 1, 0, 0);
}

TEST_F(PatchingPage, RouteMeterReadings)
{
    Write(25, 2, 0, static_cast<int>(uAES50Device::Make(30, 7, 0, 0, 0).m_ulValue));
    Write(25, 3, 0, static_cast<int>(uAES50Device::Make(31, 7, 0, 0, 0).m_ulValue));
    Write(25, 4, 0, static_cast<int>(uAES50Device::Make(8, 1, 0, 0, 0).m_ulValue));
    Write(25, 5, 0, static_cast<int>(uAES50Device::Make(9, 2, 0, 0, 0).m_ulValue));
    Write(25, 6, 0, static_cast<int>(uAES50Device::Make(1, 3, 0, 0, 0).m_ulValue));
    Write(0, 0, 98, 1);
    struct Row {
        uGeneralRoutingStruct word;
        int pathType, path, parameter;
    } rows[] = {
        {W(1, 4, 0, true), 1, 4, 7},  {W(1, 4), 1, 4, 8},   {W(7, 2, 3), 7, 2, 11}, {W(6, 0, 4), 6, 0, 14},
        {W(6, 0, 7), 6, 0, -1},       {W(3, 1, 0, true), 3, 1, 6}, {W(50, 1, 0), 50, 1, 0}, {W(50, 1, 2), 50, 1, -1},
        {W(43, 0, 9), 43, 0, -1},     {W(25, 2, 5), 49, 7, 5}, {W(25, 3, 5), 25, 3, -1}, {W(14, 2, 6), 14, 2, 6},
        {W(25, 4, 5), 35, 1, 5},      {W(25, 5, 5), 35, 2, 5}, {W(25, 6, 5), 15, 3, 29}, {W(15, 3, 5), 15, 3, 29},
    };
    for (const Row& r : rows) {
        CGenericMeter meter;
        CMeterHelper().SetMeterParams(true, r.word, meter);
        EXPECT_EQ(meter.m_nMessageType, enPPCMeterMessage);
        EXPECT_EQ(meter.m_nPathType, r.pathType) << std::hex << r.word.m_ulValue;
        EXPECT_EQ(meter.m_nPath, r.path) << std::hex << r.word.m_ulValue;
        EXPECT_EQ(meter.m_nParameter, r.parameter) << std::hex << r.word.m_ulValue;
    }
    Write(0, 0, 98, 0);
}

TEST(PatchingToolDialogs, FadeAlphaFollowsTheClock)
{
    EXPECT_EQ(CPatchingToolDialog::FadeAlpha(5000000.0, false), 180);
    EXPECT_EQ(CPatchingToolDialog::FadeAlpha(5500000.0, false), 115);
    EXPECT_EQ(CPatchingToolDialog::FadeAlpha(6000000.0, false), 50);
    EXPECT_EQ(CPatchingToolDialog::FadeAlpha(9000000.0, false), 50);
    EXPECT_EQ(CPatchingToolDialog::FadeAlpha(9000000.0, true), 180);
    EXPECT_EQ(CPatchingToolDialog::FadeAlpha(-3.0, false), 180);

    // Through a dialog and an injected clock.
    timeval now{1000, 0};
    CPatchingToolDialog::s_fnNow = [&now] { return now; };
    CRoutingHistoryToolsDlg dialog;
    dialog.CreateWindow(nullptr, CRect(400, 100, 910, 424), CStdStr<char>("Home"), 0);
    const struct {
        timeval at;
        int alpha;
    } steps[] = {{{1005, 0}, 180}, {{1005, 500000}, 115}, {{1006, 0}, 50}, {{1010, 0}, 50}};
    for (const auto& s : steps) {
        now = s.at;
        EXPECT_EQ(CPatchingToolDialog::FadeAlpha(
                      (now.tv_sec - dialog.m_tvActivity.tv_sec) * 1e6 + (now.tv_usec - dialog.m_tvActivity.tv_usec), false),
                  s.alpha);
    }
    dialog.SetVisible(true);  // activity restarts the five seconds
    EXPECT_EQ(dialog.m_tvActivity.tv_sec, 1010);
    CPatchingToolDialog::s_fnNow = [] {
        timeval t;
        gettimeofday(&t, nullptr);
        return t;
    };
}

}  // namespace
