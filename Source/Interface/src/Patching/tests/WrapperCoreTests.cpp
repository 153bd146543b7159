// Routing elements, the wrapper base's button grids, groups and walks, and the collection's keys,
// grids and look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalResourceDescriptor.h"
#include "ResourceIDGenerator.h"
#include "VisualWrapperCollection.h"
#include "WrapperTestSupport.h"

namespace {

// ----- Routing element -----

TEST(RoutingElement, StartsEmpty)
{
    CRoutingElementBase e;
    EXPECT_EQ(e.GetElementPointer(), nullptr);
    EXPECT_EQ(e.GetGUIID(), -1);
    EXPECT_FALSE(e.GetIsDestination());
    EXPECT_EQ(e.GetSourceCount(), 0);
    EXPECT_EQ(e.GetDestinationCount(), 0);
    EXPECT_EQ(e.GetInternalSignalPathType(), -1);
    EXPECT_EQ(e.GetInternalSignalPath(), -1);
    EXPECT_EQ(e.GetInternalSignalChannel(), 0);
    EXPECT_FALSE(e.GetIsInternalGUISignal());
}

TEST(RoutingElement, MarkFollowsTheLastAddedKind)
{
    const uGeneralRoutingStruct w = uGeneralRoutingStruct::Source(14, 3, 5, false);
    CRoutingElementBase dest;
    dest.AddSource(w);
    dest.AddDestination(25, 4, 2);
    EXPECT_TRUE(dest.GetIsDestination());
    EXPECT_EQ(dest.GetSource(0), w);
    EXPECT_EQ(dest.GetDestination(0), (DestinationDescType{25, 4, 2}));

    CRoutingElementBase src;
    src.AddDestination(25, 4, 2);
    src.AddSource(w);
    src.AddSource(w);
    EXPECT_FALSE(src.GetIsDestination());
    EXPECT_EQ(src.GetSourceCount(), 2);

    dest.RemoveAllRouting();
    EXPECT_TRUE(dest.GetIsDestination());
    EXPECT_EQ(dest.GetSourceCount(), 0);
    EXPECT_EQ(dest.GetDestinationCount(), 0);
}

TEST(RoutingElement, ReadPastTheCountPrintsTheRangeLineAndAnswersZero)
{
    CRoutingElementBase e;
    e.AddSource(uGeneralRoutingStruct::FromValue(0x1234));
    testing::internal::CaptureStdout();
    const uGeneralRoutingStruct past = e.GetSource(1);
    const DestinationDescType none = e.GetDestination(0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "size = 1, max = 0 \nsize = 0, max = -1 \n");
    EXPECT_EQ(past.m_nValue, 0);
    EXPECT_EQ(none, DestinationDescType());
}

// ----- Wrapper base -----

// The smallest concrete wrapper: its layout is whatever the test asks of the base.
class CPlainWrapper : public CVisualWrapperBase
{
public:
    CPlainWrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
    {
        ResetLayoutState();
    }
    void ConfigureWrapper(uAES50Device, int, int, int) override {}
    void CreateResources(int x, int y, int parentId, bool sourceSide) override
    {
        StorePlacement(x, y, parentId, sourceSide);
        ++s_nPlaced;
    }
    void CreateRoutingLink(uAES50Device const&, int nDeviceID, int, bool) override { m_nDeviceID = nDeviceID; }
    ~CPlainWrapper() override { ++s_nDeleted; }
    using CVisualWrapperBase::m_anControlIDs;

    static int s_nPlaced;
    static int s_nDeleted;
};
int CPlainWrapper::s_nPlaced = 0;
int CPlainWrapper::s_nDeleted = 0;

class WrapperBase : public testing::Test {
protected:
    CResourceIDGenerator generator;
    CWnd owner;
    void SetUp() override
    {
        wrappertest::RemoveTabRecords();
        generator.Initialise(30000);
    }
    void TearDown() override { wrappertest::RemoveTabRecords(); }

    std::vector<CPoint> Points(const CVisualWrapperBase& w)
    {
        std::vector<CPoint> points;
        for (int i = 0; i < w.GetResourceCount(); ++i) {
            const CGlobalResourceDescriptor* r = wrappertest::FindRecord(w.GetID(i));
            if (r == nullptr)
                ADD_FAILURE() << "no record for id " << w.GetID(i);
            else
                points.push_back(r->GetTopLeft());
        }
        return points;
    }
};

TEST_F(WrapperBase, ButtonGridsPlaceSingleAndPairedRows)
{
    const int single[8] = {100, 121, 142, 163, 184, 205, 226, 247};
    const int paired[8] = {101, 120, 143, 162, 185, 204, 227, 246};
    for (bool isPaired : {false, true}) {
        CPlainWrapper w(&owner, &generator);
        w.AddButtonArray(249, 100, 200, 21, 26, 3, 8, 0, 11, 12, 13, isPaired);
        ASSERT_EQ(w.GetResourceCount(), 24);
        const std::vector<CPoint> p = Points(w);
        const int* expected = isPaired ? paired : single;
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(p[i].x, expected[i % 8]) << i;
            EXPECT_EQ(p[i].y, 200 + 26 * (i / 8)) << i;
            EXPECT_EQ(w.GetID(i), w.GetID(0) + i);
        }
    }
    CPlainWrapper w(&owner, &generator);
    w.AddButtonArray(249, 0, 0, 1, 1, 0, 8, 0, 1, 2, 3, false);
    w.AddButtonArray(249, 0, 0, 1, 1, 2, -1, 0, 1, 2, 3, false);
    EXPECT_EQ(w.GetResourceCount(), 0);
}

TEST_F(WrapperBase, ExtendedGridInterleavesSingleAndPairedRows)
{
    CPlainWrapper w(&owner, &generator);
    w.AddButtonArrayEx(249, 100, 200, 21, 26, 3, 8, 0, 6604, 6603, 6605);
    ASSERT_EQ(w.GetResourceCount(), 48);
    EXPECT_EQ(w.GetID(0), 30001);
    const std::vector<CPoint> p = Points(w);
    EXPECT_EQ(p[7].x, 247);   // single row 0
    EXPECT_EQ(p[8].x, 101);   // paired row 0
    EXPECT_EQ(p[9].x, 120);
    EXPECT_EQ(p[16].x, 100);  // single row 1
    EXPECT_EQ(p[16].y, 226);
    EXPECT_EQ(p[47].y, 252);
    const CGlobalResourceDescriptor* r = wrappertest::FindRecord(w.GetID(5));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetResourceType(), 39);
    EXPECT_EQ(r->GetFlags(), 0L);
    EXPECT_EQ(r->GetParentID(), 249);
    EXPECT_EQ(wrappertest::Images(w.GetID(5)), (std::vector<int>{6604, 6603, 6605}));
    EXPECT_EQ(r->GetRightBottom(), CGlobalResourceDescriptor().GetRightBottom());
}

// Eight windows filed in group 1 under ids 10..17 and one element without a window in group 2.
struct Grouped {
    CWnd windows[8];
    CPlainWrapper wrapper;
    Grouped(CWnd* owner, CResourceIDGenerator* generator) : wrapper(owner, generator)
    {
        for (int i = 0; i < 8; ++i) {
            auto* e = new CRoutingElementBase;
            e->SetElementPointer(&windows[i]);
            e->SetGUIID(10 + i);
            EXPECT_TRUE(wrapper.Add(10 + i, e, 1));
        }
        EXPECT_TRUE(wrapper.Add(99, new CRoutingElementBase, 2));
    }
    std::string Shown()
    {
        std::string s;
        for (CWnd& w : windows)
            s += w.IsVisible() ? '1' : '0';
        return s;
    }
};

TEST_F(WrapperBase, ShowByCardTypePatterns)
{
    struct Case {
        int group, count;
        bool show;
        const char* expected;
    };
    const Case cases[] = {
        {1, 7, true, "11111110"}, {1, -1, true, "11111111"}, {-1, 2, true, "11111111"},
        {1, 0, true, "00000000"}, {1, -1, false, "00000000"}, {2, -1, false, "11111111"},
    };
    for (const Case& c : cases) {
        Grouped g(&owner, &generator);
        for (CWnd& w : g.windows)
            w.SetVisible(c.group == 2);
        g.wrapper.ShowByCardType(c.group, c.show, c.count);
        EXPECT_EQ(g.Shown(), c.expected) << c.group << " " << c.count;
    }
    // A group that does not exist is reported and touches nothing.
    Grouped g(&owner, &generator);
    testing::internal::CaptureStdout();
    g.wrapper.ShowByCardType(7, false, -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size = 7, max =  6 \n");
}

TEST_F(WrapperBase, AddRefusesDuplicatesAndMissingGroups)
{
    Grouped g(&owner, &generator);
    CRoutingElementBase second;
    EXPECT_FALSE(g.wrapper.Add(10, &second, 1));
    EXPECT_EQ(g.wrapper.SearchID(10)->GetElementPointer(), &g.windows[0]);
    CRoutingElementBase nowhere;
    EXPECT_FALSE(g.wrapper.Add(500, &nowhere, 7));
    EXPECT_EQ(g.wrapper.SearchID(500), nullptr);
    // The same id in a lower group wins the search.
    auto* lower = new CRoutingElementBase;
    EXPECT_TRUE(g.wrapper.Add(11, lower, 0));
    EXPECT_EQ(g.wrapper.SearchID(11), lower);
}

TEST_F(WrapperBase, VisibleElementsOnlyForTheWrappersTab)
{
    Grouped g(&owner, &generator);
    g.wrapper.CreateResources(0, 0, 253, true);
    g.wrapper.ShowByCardType(1, true, 3);
    CArray<CRoutingElementBase*, CRoutingElementBase*> out;
    g.wrapper.GetVisibleIDs(254, out);
    EXPECT_EQ(out.GetSize(), 0);
    g.wrapper.GetVisibleIDs(253, out);
    g.wrapper.GetVisibleIDs(253, out);
    ASSERT_EQ(out.GetSize(), 6);
    EXPECT_EQ(out[2]->GetGUIID(), 12);
    EXPECT_EQ(out[3]->GetGUIID(), 10);
}

TEST_F(WrapperBase, EmptyWrapperAnswersNothing)
{
    CPlainWrapper w(&owner, &generator);
    EXPECT_EQ(w.SearchID(30001), nullptr);
    EXPECT_EQ(w.GetResourceCount(), 0);
    EXPECT_EQ(w.GetID(0), -1);
    EXPECT_EQ(w.GetID(-1), -1);
    EXPECT_EQ(w.GetGroupCount(), 7);
    w.ShowAll(true);
    w.AutoUpdateItems();
}

// ----- Collection -----

TEST_F(WrapperBase, CollectionKeysGridsAndLinks)
{
    CPlainWrapper::s_nDeleted = 0;
    {
        CVisualWrapperCollection c(&owner);
        c.Initialise(&generator);
        c.CreateWrapper<CPlainWrapper>(2, 6);
        c.CreateWrapper<CPlainWrapper>(2, 4);
        c.CreateWrapper<CPlainWrapper>(7, 24);
        c.CreateWrapper<CPlainWrapper>(6, 10);
        c.CreateWrapper<CPlainWrapper>(5, 0);
        c.CreateWrapper<CPlainWrapper>(120, 1);
        EXPECT_EQ(c.CountOf(2), 10);
        EXPECT_EQ(c.CountOf(5), 0);

        c.CreateResource(2, 249, true, 85, 139, 249, 121, 2, -1, false, false);
        c.CreateResource(6, 241, false, 10, 20, 100, 30, 2, 8, true, false);
        c.CreateResource(7, 254, true, 88, 132, 245, 75, 2, 8, true, true);
        c.CreateResource(5, 249, true, 0, 0, 1, 1, 1, -1, false, false);
        struct Cell {
            int key, slot, x, y;
        };
        for (const Cell& cell : {Cell{2, 0, 85, 139}, Cell{2, 9, 334, 623}, Cell{2, 6, 85, 502}, Cell{6, 7, 10, 230},
                                 Cell{6, 8, 110, 20}, Cell{6, 9, 110, 50}, Cell{7, 8, 333, 132}, Cell{7, 16, 88, 132},
                                 Cell{7, 23, 88, 657}}) {
            CVisualWrapperBase* w = c.WrapperAt(cell.key, cell.slot);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->GetPosition(), CPoint(cell.x, cell.y)) << cell.key << "/" << cell.slot;
        }
        EXPECT_TRUE(c.WrapperAt(7, 8)->IsSourceSide());
        EXPECT_EQ(c.WrapperAt(6, 0)->GetParentID(), 241);

        c.CreateRoutingObjects();
        EXPECT_EQ(c.WrapperAt(2, 7)->GetDeviceID(), 7);   // the second call's wrappers follow the first's
        EXPECT_EQ(c.WrapperAt(7, 23)->GetDeviceID(), 23);
        EXPECT_EQ(c.WrapperAt(120, 0)->GetDeviceID(), -1);  // keys from 100 are never linked
        EXPECT_EQ(c.WrapperAt(2, 10), nullptr);
    }
    EXPECT_EQ(CPlainWrapper::s_nDeleted, 45);
}

TEST_F(WrapperBase, CollectionSearchesInKeyOrder)
{
    CVisualWrapperCollection c(&owner);
    c.Initialise(&generator);
    c.CreateWrapper<CPlainWrapper>(9, 1);
    c.CreateWrapper<CPlainWrapper>(5, 1);
    auto* early = new CRoutingElementBase;
    auto* late = new CRoutingElementBase;
    c.WrapperAt(5, 0)->Add(40000, early, 0);
    c.WrapperAt(9, 0)->Add(40000, late, 0);
    EXPECT_EQ(c.SearchID(40000), early);
    EXPECT_EQ(c.SearchID(40001), nullptr);
    CArray<CRoutingElementBase*, CRoutingElementBase*> out;
    c.GetVisibleIDs(-1, out);
    EXPECT_EQ(out.GetSize(), 0);
}

}  // namespace
