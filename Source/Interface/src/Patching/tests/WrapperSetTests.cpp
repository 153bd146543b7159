// The console's own blocks built as the patching page builds them, on real controls over a store of
// the test's own (local writes): counts and control ids by capacity, the blocks' records, words and
// destinations, the per-frame configuration of the shown tabs, and the device pass.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BMAContainer.h"
#include "GlobalData.h"
#include "InternalRoutingTable.h"
#include "PPCPacket.h"
#include "RoutingAndAnimationControls.h"
#include "TextAndPictureControls.h"
#include "TextEntryShared.h"
#include "WrapperTestSupport.h"

namespace {

using namespace PatchingTabs;
using wrappertest::Page;

int TotalWrappers(const CVisualWrapperCollection& c) { return static_cast<int>(c.GetWrappers().size()); }

// The console's capacities for one test, put back afterwards.
struct Capacities {
    CGlobalData& data = CGlobalDataSingleton::Instance();
    int inputs = data.m_nSystemRuntimeInputs, aux = data.m_nSystemRuntimeAuxSends,
        matrix = data.m_nSystemRuntimeMatrix, returns = data.m_nSystemRuntimeAuxReturns, fx = data.m_nSystemRuntimeFX;
    ~Capacities()
    {
        data.m_nSystemRuntimeInputs = inputs;
        data.m_nSystemRuntimeAuxSends = aux;
        data.m_nSystemRuntimeMatrix = matrix;
        data.m_nSystemRuntimeAuxReturns = returns;
        data.m_nSystemRuntimeFX = fx;
    }
};

class WrapperSet : public testing::Test {
protected:
    void SetUp() override { m_cbaConsoleData->SetWriteLocally(true); }
    static void SetInt(tagenVirtualPathType pt, int path, int parameter, int value)
    {
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pt, path, parameter, value, false, false);
    }
};

TEST_F(WrapperSet, DefaultCapacitiesGiveTheConsoleSet)
{
    Page page;
    CVisualWrapperCollection& c = *page.wrappers;
    EXPECT_EQ(TotalWrappers(c), 829);
    struct KeyCount {
        int key, count;
    };
    for (KeyCount k : {KeyCount{45, 18}, {46, 18}, {58, 18}, {71, 18}, {42, 9}, {62, 9}, {43, 3}, {50, 3}, {61, 3},
                       {44, 1}, {64, 1}, {6, 24}, {7, 24}, {51, 1}, {57, 1}, {75, 1}, {81, 1}, {98, 2}, {99, 2}})
        EXPECT_EQ(c.CountOf(k.key), k.count) << k.key;
    // Placement order fixes the ids: the SB61 keys first, the console set after the 560 device
    // wrappers (520 of 52 controls, the 40 mic split units of 28), key 42 first among them.
    EXPECT_EQ(c.WrapperAt(96, 0)->GetID(0), 30001);
    EXPECT_EQ(c.WrapperAt(95, 9)->GetID(51), 32080);
    EXPECT_EQ(c.WrapperAt(2, 0)->GetID(0), 32081);
    EXPECT_EQ(c.WrapperAt(42, 0)->GetID(0), 58161);
    int last = 0;
    for (const auto& entry : c.GetWrappers())
        for (int i = 0; i < entry.second->GetResourceCount(); ++i)
            last = std::max(last, entry.second->GetID(i));
    EXPECT_EQ(last, page.generator.GetLastID());
    // Option-module slots, effects grid, 48-input geometry below.
    EXPECT_EQ(c.WrapperAt(98, 1)->GetPosition(), CPoint(128, 367));
    EXPECT_EQ(c.WrapperAt(99, 1)->GetPosition(), CPoint(635, 367));
    EXPECT_EQ(c.WrapperAt(7, 16)->GetPosition(), CPoint(88, 132));
    EXPECT_EQ(c.WrapperAt(6, 9)->GetPosition(), CPoint(840, 207));
    EXPECT_EQ(c.WrapperAt(55, 0)->GetPosition(), CPoint(336, 330));
}

TEST_F(WrapperSet, CountsFollowTheCapacitiesAtCreation)
{
    Capacities keep;
    keep.data.m_nSystemRuntimeInputs = 48;
    keep.data.m_nSystemRuntimeAuxSends = 7;
    keep.data.m_nSystemRuntimeAuxReturns = 20;
    Page page;
    CVisualWrapperCollection& c = *page.wrappers;
    for (int key : {45, 46, 58, 59, 65, 70, 71})
        EXPECT_EQ(c.CountOf(key), 6) << key;
    for (int key : {42, 47, 62, 66, 72})
        EXPECT_EQ(c.CountOf(key), 0) << key;
    EXPECT_EQ(c.CountOf(60), 2);
    struct Cell {
        int key, slot, x, y;
    };
    for (Cell cell : {Cell{45, 0, 19, 138}, {45, 2, 343, 138}, {45, 4, 181, 191}, {58, 5, 849, 218}, {59, 3, 525, 236}})
        EXPECT_EQ(c.WrapperAt(cell.key, cell.slot)->GetPosition(), CPoint(cell.x, cell.y)) << cell.key;
}

// One row per block: its key in the set, path type, destination parameter (-1 source block), tap,
// buttons, up/down/highlight images, chips.
struct Block {
    int key, pathType, destParameter;
    bool tap;
    int buttons, up, down, highlight;
    bool chips;
};
const Block kBlocks[] = {
    {45, 1, -1, false, 8, 6594, 6593, 6595, true},  {42, 3, -1, false, 8, 6594, 6593, 6595, true},
    {43, 5, -1, false, 8, 6594, 6593, 6595, true},  {44, 4, -1, false, 3, 6594, 6593, 6595, true},
    {46, 1, -1, true, 8, 6651, 6650, 6652, true},   {50, 2, -1, true, 8, 6651, 6650, 6652, true},
    {47, 3, -1, true, 8, 6651, 6650, 6652, true},   {48, 5, -1, true, 8, 6651, 6650, 6652, true},
    {49, 4, -1, true, 3, 6651, 6650, 6652, true},   {58, 1, 16, false, 8, 6591, 6590, 6592, true},
    {60, 2, 2, false, 8, 6591, 6590, 6592, true},   {62, 3, 1, false, 8, 6591, 6590, 6592, true},
    {63, 5, 8, false, 8, 6591, 6590, 6592, true},   {64, 4, 8, false, 3, 6591, 6590, 6592, true},
    {59, 1, 17, false, 8, 6588, 6587, 6589, false}, {61, 2, 3, false, 8, 6588, 6587, 6589, false},
    {65, 1, 0, true, 8, 6648, 6647, 6649, true},    {69, 2, 16, true, 8, 6648, 6647, 6649, true},
    {66, 3, 0, true, 8, 6648, 6647, 6649, true},    {67, 5, 7, true, 8, 6648, 6647, 6649, true},
    {68, 4, 7, true, 3, 6648, 6647, 6649, true},    {70, 1, 4, false, 8, 6657, 6656, 6658, true},
    {72, 3, 3, false, 8, 6657, 6656, 6658, true},   {73, 5, 3, false, 8, 6657, 6656, 6658, true},
    {74, 4, 3, false, 3, 6657, 6656, 6658, true},   {71, 1, 5, false, 8, 6654, 6653, 6655, true},
    {75, 6, 6, false, 1, 6604, 6603, 6605, false},  {76, 6, 7, false, 1, 6604, 6603, 6605, false},
    {77, 6, 8, false, 1, 6604, 6603, 6605, false},  {78, 6, 9, false, 1, 6604, 6603, 6605, false},
    {79, 6, 10, false, 1, 6604, 6603, 6605, false}, {80, 6, 11, false, 1, 6604, 6603, 6605, false},
    {81, 6, 12, false, 1, 6604, 6603, 6605, false},
};
// The plain key-input block of the other families (key 71 of their sets).
const Block kPlainKeyInputs = {71, 1, 5, false, 8, 6654, 6653, 6655, false};

void CheckBlock(CVisualWrapperCollection& c, const Block& b)
{
    SCOPED_TRACE("key " + std::to_string(b.key));
    const int slot = c.CountOf(b.key) > 1 ? 1 : 0;
    CVisualWrapperBase* w = c.WrapperAt(b.key, slot);
    ASSERT_NE(w, nullptr);
    const int chips = b.chips ? b.buttons : 0;
    ASSERT_EQ(w->GetResourceCount(), chips + b.buttons);
    EXPECT_EQ(w->GetAutoUpdateIDs().GetSize(), chips);
    EXPECT_EQ(w->IsSourceSide(), b.destParameter == -1);
    const CPoint origin = w->GetPosition();
    for (int n = 0; n < w->GetResourceCount(); ++n) {
        const int id = w->GetID(n);
        const CGlobalResourceDescriptor* r = wrappertest::FindRecord(id);
        ASSERT_NE(r, nullptr);
        CRoutingElementBase* e = w->SearchID(id);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->GetElementPointer(), nullptr);
        EXPECT_EQ(w->GetGroup(0).count(id), 1u);
        if (n < chips) {
            EXPECT_EQ(r->GetResourceType(), 40);
            EXPECT_EQ(r->GetTopLeft(), CPoint(origin.x + 19 * n, origin.y - 13));
            EXPECT_EQ(r->GetPath(), -1);
            EXPECT_EQ(r->GetPathType(), b.pathType);
            const std::vector<int> images = wrappertest::Images(id);
            ASSERT_EQ(images.size(), 16u);
            EXPECT_EQ(images.front(), 6721);
            EXPECT_EQ(images.back(), 6736);
            EXPECT_EQ(e->GetSourceCount() + e->GetDestinationCount(), 0);
            EXPECT_EQ(e->GetInternalSignalPath(), slot * 8);
            auto* chip = dynamic_cast<CGenericPPCInterface<int>*>(e->GetElementPointer());
            ASSERT_NE(chip, nullptr);
            EXPECT_EQ(chip->m_nPath, slot * 8 + n);
            continue;
        }
        const int i = n - chips;
        const int channel = slot * 8 + i;
        EXPECT_EQ(r->GetResourceType(), 39);
        EXPECT_EQ(r->GetTopLeft(), CPoint(origin.x + 19 * i, origin.y));
        EXPECT_EQ(wrappertest::Images(id), (std::vector<int>{b.up, b.down, b.highlight}));
        ASSERT_EQ(e->GetSourceCount(), 1);
        EXPECT_EQ(e->GetSource(0), uGeneralRoutingStruct::Source(b.pathType, channel, 0, b.tap));
        EXPECT_EQ(e->GetInternalSignalPath(), channel);
        EXPECT_EQ(e->GetInternalSignalPathType(), b.pathType);
        if (b.destParameter == -1) {
            EXPECT_EQ(e->GetDestinationCount(), 0);
            EXPECT_FALSE(e->GetIsDestination());
        } else {
            ASSERT_EQ(e->GetDestinationCount(), 1);
            EXPECT_TRUE(e->GetIsDestination());
            EXPECT_EQ(e->GetDestination(0), (DestinationDescType{b.pathType, channel, b.destParameter}));
        }
    }
}

TEST_F(WrapperSet, EveryInternalBlockHasItsRecordsWordsAndDestinations)
{
    {
        Page page;
        for (const Block& b : kBlocks)
            CheckBlock(*page.wrappers, b);
        // Input 9's insert send; slot 3 output 2 and input 2 of the effects rack.
        EXPECT_EQ(page.wrappers->WrapperAt(46, 1)->SearchID(page.wrappers->WrapperAt(46, 1)->GetID(8))->GetSource(0).m_nValue,
                  0x10000801);
        CVisualWrapperBase* fxOut = page.wrappers->WrapperAt(7, 2);
        EXPECT_EQ(fxOut->SearchID(fxOut->GetID(3))->GetSource(0).m_nValue, 0x00100207);
        CVisualWrapperBase* fxIn = page.wrappers->WrapperAt(6, 2);
        EXPECT_EQ(fxIn->SearchID(fxIn->GetID(3))->GetDestination(0), (DestinationDescType{7, 2, 6}));
        CVisualWrapperBase* nb5 = page.wrappers->WrapperAt(99, 1);
        EXPECT_EQ(nb5->SearchID(nb5->GetID(2))->GetDestination(0), (DestinationDescType{50, 1, 5}));
        EXPECT_EQ(wrappertest::FindRecord(nb5->GetID(2 + 24))->GetTopLeft(), CPoint(635 + 117, 367));
        EXPECT_EQ(wrappertest::FindRecord(nb5->GetID(2 + 63))->GetTopLeft(), CPoint(635 + 234 + 54, 367 + 54));
        // The monitor outputs carry their output number; key 57 is the external talk output.
        CVisualWrapperBase* talk = page.wrappers->WrapperAt(57, 0);
        EXPECT_EQ(talk->SearchID(talk->GetID(0))->GetSource(0).m_nValue, 6 + (4 << 20));
        EXPECT_EQ(wrappertest::Images(talk->GetID(0)), (std::vector<int>{6604, 6603, 6605}));
    }
    Page other(&CVisualWrapperCollection::CreateWrappersVX4, &CVisualWrapperCollection::CreateResourcesVX4);
    CheckBlock(*other.wrappers, kPlainKeyInputs);
    EXPECT_EQ(TotalWrappers(*other.wrappers), 7 * 10 + 10 * 2 + 23 + 48);
}

// Every destination that any element offers is a routing parameter that the routing table keeps.
TEST_F(WrapperSet, EveryDestinationIsARoutingTableTemplate)
{
    CInternalRoutingTable table(nullptr);
    testing::internal::CaptureStdout();
    table.InitialiseRoutingList();
    testing::internal::GetCapturedStdout();
    std::set<std::tuple<int, int, int>> templates;
    for (int i = 0; i < table.GetSize(); ++i)
        templates.emplace(table[i].m_enPathType, table[i].m_nPath, table[i].m_nParameter);

    Page page;
    int destinations = 0;
    for (const auto& entry : page.wrappers->GetWrappers())
        for (int g = 0; g < entry.second->GetGroupCount(); ++g)
            for (const auto& element : entry.second->GetGroup(g))
                for (int d = 0; d < element.second->GetDestinationCount(); ++d) {
                    const DestinationDescType dest = element.second->GetDestination(d);
                    ++destinations;
                    EXPECT_EQ(templates.count(std::make_tuple(dest.m_nPathType, dest.m_nPath, dest.m_nParameter)), 1u)
                        << "key " << entry.first << ": " << dest.m_nPathType << " " << dest.m_nPath << " "
                        << dest.m_nParameter;
                }
    // Inputs 5 x 144, aux returns 3 x 24, aux sends 3 x 72, matrices 3 x 24, masters 3 x 3, the monitor
    // section 7, effects 24 x 8, option modules 2 x 64; 20 To-side wrappers of each device class, 48
    // buttons each (mic split 24).
    EXPECT_EQ(destinations, 1416 + 13 * 20 * 48 + 20 * 24);
}

bool ButtonShown(CVisualWrapperCollection& c, int key, int slot, int button)
{
    CVisualWrapperBase* w = c.WrapperAt(key, slot);
    const int chips = w->GetResourceCount() > 8 ? 8 : 0;
    return w->SearchID(w->GetID(chips + button))->GetElementPointer()->IsVisible();
}

TEST_F(WrapperSet, ShownTabsFollowThePageSettings)
{
    Page page;
    CVisualWrapperCollection& c = *page.wrappers;
    struct Case {
        int to, from, keyIns, tapeReturns, insertSends;
        std::vector<int> shown, hidden;
    };
    const Case cases[] = {
        {kToTab3, -1, 1, 1, 1, {58, 59}, {60, 61}},
        {kToTab3, -1, 1, 0, 1, {60, 61}, {58, 59}},
        {kToTab6, -1, 1, 1, 1, {71}, {70, 72, 73}},
        {kToTab6, -1, 0, 1, 1, {70, 72, 73}, {71}},
        {-1, kFromTab5, 1, 1, 1, {46, 47, 48}, {50}},
        {-1, kFromTab5, 1, 1, 0, {50}, {46, 47, 48}},
    };
    for (const Case& k : cases) {
        page.Frame(k.to, k.from, k.keyIns, k.insertSends, 1, k.tapeReturns);
        for (int key : k.shown)
            EXPECT_TRUE(ButtonShown(c, key, 0, 0)) << "key " << key << " to " << k.to;
        for (int key : k.hidden)
            EXPECT_FALSE(ButtonShown(c, key, 0, 0)) << "key " << key << " to " << k.to;
    }
    // Hiding all wrappers leaves the console's blocks as they are.
    c.HideAllWrappers();
    EXPECT_TRUE(ButtonShown(c, 50, 0, 0));
    CVisualWrapperBase* monitor = c.WrapperAt(51, 0);
    EXPECT_TRUE(monitor->SearchID(monitor->GetID(0))->GetElementPointer()->IsVisible());
}

TEST_F(WrapperSet, ButtonsShowWithinTheCurrentCapacity)
{
    Page page;
    Capacities keep;
    keep.data.m_nSystemRuntimeInputs = 20;
    page.Frame(-1, kFromTab4);
    CVisualWrapperCollection& c = *page.wrappers;
    std::string slot2, slot3;
    for (int b = 0; b < 8; ++b) {
        slot2 += ButtonShown(c, 45, 2, b) ? '1' : '0';
        slot3 += ButtonShown(c, 45, 3, b) ? '1' : '0';
    }
    EXPECT_EQ(slot2, "11110000");
    EXPECT_EQ(slot3, "00000000");
    CVisualWrapperBase* w = c.WrapperAt(45, 2);
    for (int d = 0; d < 8; ++d)
        EXPECT_TRUE(w->SearchID(w->GetID(d))->GetElementPointer()->IsVisible()) << "chip " << d;
}

int ImageOf(CVisualWrapperBase* w) { return dynamic_cast<CBitmapDisplayControl*>(w->SearchID(w->GetID(0))->GetElementPointer())->m_nImageID; }

std::string Available(CVisualWrapperBase* w)
{
    std::string s;
    for (int n = 2; n < w->GetResourceCount(); ++n)
        s += dynamic_cast<CRoutingDisplayControl*>(w->SearchID(w->GetID(n))->GetElementPointer())->m_bUseImageList ? '1'
                                                                                                                 : '0';
    return s;
}

TEST_F(WrapperSet, EffectsAndOptionModulesFollowTheStore)
{
    Page page;
    CVisualWrapperCollection& c = *page.wrappers;
    EXPECT_EQ(Available(c.WrapperAt(6, 2)), "11111111");  // before the first configuration
    SetInt(enVirtualInternalFX, 2, 0, 3);
    SetInt(enVirtualInternalFX, 2, 2, 2);
    SetInt(enVirtualInternalFX, 2, 3, 1);
    SetInt(enVirtualInternalFX, 0, 0, 6);
    SetInt(enVirtualNB5PathType, 1, 0, 2);
    SetInt(enVirtualNB5PathType, 1, 1, 32);
    SetInt(enVirtualNB5PathType, 1, 2, 0);
    page.Frame(kToTab7, kFromTab6);
    EXPECT_EQ(ImageOf(c.WrapperAt(6, 2)), 6686);
    EXPECT_EQ(ImageOf(c.WrapperAt(6, 0)), 6664);
    EXPECT_EQ(Available(c.WrapperAt(6, 2)), "11000000");
    EXPECT_EQ(Available(c.WrapperAt(7, 2)), "10000000");
    EXPECT_TRUE(ButtonShown(c, 6, 15, 0));
    EXPECT_FALSE(ButtonShown(c, 6, 16, 0));
    page.Frame(kToTab7, kFromTab6, 1, 1, 1, 1, 0, 1);
    EXPECT_FALSE(ButtonShown(c, 6, 0, 0));
    EXPECT_TRUE(ButtonShown(c, 6, 16, 0));
    EXPECT_TRUE(ButtonShown(c, 7, 0, 0));  // the From side keeps page 1

    page.Frame(kToTab9, kFromTab8);
    EXPECT_EQ(ImageOf(c.WrapperAt(99, 1)), 6715);
    EXPECT_EQ(Available(c.WrapperAt(99, 1)), std::string(32, '1') + std::string(32, '0'));
    EXPECT_EQ(Available(c.WrapperAt(98, 1)), std::string(64, '0'));
    SetInt(enVirtualNB5PathType, 1, 0, 0);
    page.Frame(kToTab9, kFromTab8);
    EXPECT_EQ(ImageOf(c.WrapperAt(98, 1)), 6712);

    // Name boxes point at their own slot after the link; their records keep path -1.
    CVisualWrapperBase* fx = c.WrapperAt(7, 5);
    EXPECT_EQ(wrappertest::FindRecord(fx->GetID(1))->GetPath(), -1);
    auto* name = dynamic_cast<CTextEntryBox*>(fx->SearchID(fx->GetID(1))->GetElementPointer());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_nPath, 5);
    EXPECT_EQ(name->m_nPathType, 7);
    EXPECT_EQ(name->m_nParameter, 1);

    // A re-link keeps one source (and one destination) per button.
    for (int n = 0; n < 3; ++n)
        c.WrapperAt(6, 2)->CreateRoutingLink(uAES50Device(), 2, 2, false);
    CRoutingElementBase* in1 = c.WrapperAt(6, 2)->SearchID(c.WrapperAt(6, 2)->GetID(2));
    EXPECT_EQ(in1->GetSourceCount(), 1);
    EXPECT_EQ(in1->GetDestinationCount(), 1);
    for (int slot = 0; slot < 3; ++slot)
        for (int p : {0, 2, 3})
            SetInt(enVirtualInternalFX, slot, p, 0);
}

// ----- Device pass -----

// Records what the device pass asks of a wrapper.
class CSpyWrapper : public CVisualWrapperBase
{
public:
    CSpyWrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
    {
        ResetLayoutState();
    }
    void ConfigureWrapper(uAES50Device device, int to, int from, int fourth) override
    {
        configured.push_back({static_cast<int>(device.m_ulValue), to, from, fourth});
    }
    void CreateResources(int, int, int, bool) override {}
    void CreateRoutingLink(uAES50Device const& device, int id, int entry, bool create) override
    {
        if (!create)
            linked.push_back({static_cast<int>(device.m_ulValue), id, entry, 0});
    }
    std::vector<std::vector<int>> configured, linked;
};

TEST_F(WrapperSet, DevicesGoToTheWrapperOfTheirKindAndPort)
{
    CWnd owner;
    CResourceIDGenerator generator;
    for (int entry = 0; entry < 28; ++entry) {
        SetInt(enVirtualSystemDevicesPathType, entry, 0, 0);
        SetInt(enVirtualSystemDevicesPathType, entry, 1, 0);
    }
    struct Case {
        int kind, port, fromStage1, toStage1;
        int sourceKey, sourceSlot, destinationKey, destinationSlot;  // key -1: not shown
    };
    const Case cases[] = {
        {2, 3, 0, 0, 2, 3, 3, 3},        {2, 3, 1, 1, -1, 0, -1, 0},     {2, 13, 1, 1, 2, 3, 3, 3},
        {2, 13, 1, 0, 2, 3, -1, 0},      {1, 20, 0, 0, 4, 0, 16, 0},     {1, 27, 1, 1, 4, 7, 16, 7},
        {23, 5, 0, 0, 84, 5, 85, 5},     {19, 5, 0, 0, 84, 5, 85, 5},    {27, 21, 0, 0, 86, 1, 87, 1},
        {34, 12, 1, 1, 96, 2, 97, 2},    {12, 0, 0, 0, 36, 0, 37, 0},    {7, 9, 0, 0, 14, 9, 15, 9},
        {2, 28, 0, 0, -1, 0, -1, 0},     {2, -1, 0, 0, -1, 0, -1, 0},    {11, 3, 0, 0, -1, 0, -1, 0},
        {21, 3, 0, 0, -1, 0, -1, 0},     {31, 3, 0, 0, -1, 0, -1, 0},    {29, 3, 0, 0, -1, 0, -1, 0},
    };
    const int deviceKeys[] = {0,  1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                              22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 82, 83, 84, 85, 86, 87, 88, 89,
                              94, 95, 96, 97};
    for (const Case& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + " port " + std::to_string(k.port));
        CVisualWrapperCollection c(&owner);
        c.Initialise(&generator);
        for (int key : deviceKeys)
            c.CreateWrapper<CSpyWrapper>(key, 10);
        const uAES50Device word = uAES50Device::Make(k.kind, 3, 5, 0, 2);
        SetInt(enVirtualSystemDevicesPathType, 6, 0, word.m_nValue);
        SetInt(enVirtualSystemDevicesPathType, 6, 1, k.port);
        c.ConfigureDevices(kToTab1, kFromTab1, 1, 1, 1, 1, 0, 0, k.fromStage1, k.toStage1);
        int touched = 0;
        for (const auto& entry : c.GetWrappers()) {
            auto* spy = static_cast<CSpyWrapper*>(entry.second);
            if (spy->configured.empty())
                continue;
            ++touched;
            const bool source = entry.first == k.sourceKey && spy == c.WrapperAt(k.sourceKey, k.sourceSlot);
            const bool destination =
                entry.first == k.destinationKey && spy == c.WrapperAt(k.destinationKey, k.destinationSlot);
            EXPECT_TRUE(source || destination) << "key " << entry.first;
            EXPECT_EQ(spy->configured.at(0), (std::vector<int>{word.m_nValue, kToTab1, kFromTab1, 0}));
            EXPECT_EQ(spy->linked.at(0), (std::vector<int>{word.m_nValue, 3, 6, 0}));
        }
        EXPECT_EQ(touched, (k.sourceKey != -1) + (k.destinationKey != -1));
    }
    SetInt(enVirtualSystemDevicesPathType, 6, 0, 0);
    SetInt(enVirtualSystemDevicesPathType, 6, 1, 0);
}

TEST_F(WrapperSet, PackedPlacementCountsDevicesInPortOrder)
{
    CWnd owner;
    CResourceIDGenerator generator;
    CVisualWrapperCollection c(&owner);
    c.Initialise(&generator);
    for (int key : {2, 3, 5, 17})
        c.CreateWrapper<CSpyWrapper>(key, 10);
    const uAES50Device line = uAES50Device::Make(2, 4, 0, 0, 0);
    const uAES50Device split = uAES50Device::Make(1, 9, 0, 0, 0);
    c.AddDevice(5, split, 1, 241, 249, 7);
    c.AddDevice(17, split, 1, 241, 249, 7);
    c.AddDevice(2, line, 0, 241, 249, 3);
    c.AddDevice(3, line, 0, 241, 249, 3);
    c._ConfigureAndCreateDevices(0, 0, 0, 0);
    EXPECT_EQ(static_cast<CSpyWrapper*>(c.WrapperAt(2, 0))->linked.size(), 1u);
    EXPECT_EQ(static_cast<CSpyWrapper*>(c.WrapperAt(3, 0))->linked.size(), 1u);
    EXPECT_EQ(static_cast<CSpyWrapper*>(c.WrapperAt(5, 1))->linked.at(0)[1], 9);
    EXPECT_EQ(static_cast<CSpyWrapper*>(c.WrapperAt(17, 1))->linked.size(), 1u);
    // The next frame empties the records.
    c.ConfigureDevices(-1, -1, 1, 1, 1, 1, 0, 0, 1, 1);
    EXPECT_TRUE(c.m_mDeviceInfo.empty());
}

}  // namespace
