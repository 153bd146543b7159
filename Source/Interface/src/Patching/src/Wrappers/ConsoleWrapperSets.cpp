// The console's own blocks on the patching page, by console family: which wrappers each key holds,
// how many, and where each key stands. Only the counts of the internal-signal blocks follow the
// console's capacities, read afresh when the set is created.
#include <map>
#include <vector>

#include "EffectsWrapper.h"
#include "GlobalData.h"
#include "MonitorOutWrapper.h"
#include "NB5Wrapper.h"
#include "TemplWrapper.h"
#include "VisualWrapperCollection.h"

namespace {

using namespace PatchingTabs;

// Blocks by key: path type, destination parameter, spares, colour parameter, tap, buttons, images
// (up, down, highlight), colour chips.
using CW42 = CTemplWrapper<3, -1, 0, 1, 11, false, 8, 6594, 6593, 6595, true>;
using CW43 = CTemplWrapper<5, -1, 0, 1, 11, false, 8, 6594, 6593, 6595, true>;
using CW44 = CTemplWrapper<4, -1, 0, 1, 11, false, 3, 6594, 6593, 6595, true>;
using CW45 = CTemplWrapper<1, -1, 0, 1, 15, false, 8, 6594, 6593, 6595, true>;
using CW46 = CTemplWrapper<1, -1, 0, 1, 15, true, 8, 6651, 6650, 6652, true>;
using CW47 = CTemplWrapper<3, -1, 0, 1, 11, true, 8, 6651, 6650, 6652, true>;
using CW48 = CTemplWrapper<5, -1, 0, 1, 11, true, 8, 6651, 6650, 6652, true>;
using CW49 = CTemplWrapper<4, -1, 0, 1, 11, true, 3, 6651, 6650, 6652, true>;
using CW50 = CTemplWrapper<2, -1, 0, 1, 12, true, 8, 6651, 6650, 6652, true>;
using CW58 = CTemplWrapper<1, 16, 0, 1, 15, false, 8, 6591, 6590, 6592, true>;
using CW59 = CTemplWrapper<1, 17, 0, 1, 15, false, 8, 6588, 6587, 6589, false>;
using CW60 = CTemplWrapper<2, 2, 0, 1, 12, false, 8, 6591, 6590, 6592, true>;
using CW61 = CTemplWrapper<2, 3, 0, 1, 12, false, 8, 6588, 6587, 6589, false>;
using CW62 = CTemplWrapper<3, 1, 0, 1, 11, false, 8, 6591, 6590, 6592, true>;
using CW63 = CTemplWrapper<5, 8, 0, 1, 11, false, 8, 6591, 6590, 6592, true>;
using CW64 = CTemplWrapper<4, 8, 0, 1, 11, false, 3, 6591, 6590, 6592, true>;
using CW65 = CTemplWrapper<1, 0, 0, 1, 15, true, 8, 6648, 6647, 6649, true>;
using CW66 = CTemplWrapper<3, 0, 0, 1, 11, true, 8, 6648, 6647, 6649, true>;
using CW67 = CTemplWrapper<5, 7, 0, 1, 11, true, 8, 6648, 6647, 6649, true>;
using CW68 = CTemplWrapper<4, 7, 0, 1, 11, true, 3, 6648, 6647, 6649, true>;
using CW69 = CTemplWrapper<2, 16, 0, 1, 12, true, 8, 6648, 6647, 6649, true>;
using CW70 = CTemplWrapper<1, 4, 0, 1, 15, false, 8, 6657, 6656, 6658, true>;
using CW71 = CTemplWrapper<1, 5, 0, 1, 15, false, 8, 6654, 6653, 6655, true>;
using CW71Plain = CTemplWrapper<1, 5, 0, 1, 15, false, 8, 6654, 6653, 6655, false>;
using CW72 = CTemplWrapper<3, 3, 0, 1, 11, false, 8, 6657, 6656, 6658, true>;
using CW73 = CTemplWrapper<5, 3, 0, 1, 11, false, 8, 6657, 6656, 6658, true>;
using CW74 = CTemplWrapper<4, 3, 0, 1, 11, false, 3, 6657, 6656, 6658, true>;
template <int Parameter>
using CWMonitorIn = CTemplWrapper<6, Parameter, 0, 1, -1, false, 1, 6604, 6603, 6605, false>;

typedef std::map<int, int> Counts;

// Where a key stands: first cell, steps, and the grid (row-major on columns, or column-major on
// rows, alternating between two columns or not).
struct Placement {
    int key;
    int parentId;
    bool sourceSide;
    int x0, y0, dx, dy;
    int columns, rows;
    bool columnMajor, alternate;
};

Placement RowMajor(int key, int parent, bool source, int x0, int y0, int dx, int dy, int columns)
{
    return Placement{key, parent, source, x0, y0, dx, dy, columns, -1, false, false};
}

// The console model's table, in the order of its placement calls.
std::vector<Placement> LNZPlacements()
{
    std::vector<Placement> table = {
        RowMajor(42, kFromTab3, true, 19, 456, 162, 53, 3),   RowMajor(43, kFromTab3, true, 19, 615, 162, 53, 3),
        RowMajor(44, kFromTab3, true, 229, 668, 162, 53, 1),  RowMajor(45, kFromTab4, true, 19, 138, 162, 53, 3),
        RowMajor(46, kFromTab5, true, 19, 138, 162, 53, 3),   RowMajor(47, kFromTab5, true, 19, 456, 162, 53, 3),
        RowMajor(48, kFromTab5, true, 19, 615, 162, 53, 3),   RowMajor(49, kFromTab5, true, 229, 668, 162, 53, 1),
        RowMajor(50, kFromTab5, true, 19, 138, 162, 53, 3),   RowMajor(58, kToTab3, false, 525, 138, 162, 80, 3),
        RowMajor(59, kToTab3, false, 525, 156, 162, 80, 3),   RowMajor(60, kToTab3, false, 525, 138, 162, 80, 3),
        RowMajor(61, kToTab3, false, 525, 156, 162, 80, 3),   RowMajor(62, kToTab4, false, 525, 456, 162, 53, 3),
        RowMajor(63, kToTab4, false, 525, 615, 162, 53, 3),   RowMajor(64, kToTab4, false, 735, 668, 162, 53, 1),
        RowMajor(65, kToTab5, false, 525, 138, 162, 53, 3),   RowMajor(66, kToTab5, false, 525, 456, 162, 53, 3),
        RowMajor(67, kToTab5, false, 525, 615, 162, 53, 3),   RowMajor(68, kToTab5, false, 735, 668, 162, 53, 1),
        RowMajor(69, kToTab5, false, 525, 138, 162, 53, 3),   RowMajor(70, kToTab6, false, 525, 138, 162, 53, 3),
        RowMajor(71, kToTab6, false, 525, 138, 162, 53, 3),   RowMajor(72, kToTab6, false, 525, 456, 162, 53, 3),
        RowMajor(73, kToTab6, false, 525, 615, 162, 53, 3),   RowMajor(74, kToTab6, false, 735, 668, 162, 53, 1),
        Placement{6, kToTab7, false, 595, 132, 245, 75, 2, 8, true, true},
        Placement{7, kFromTab6, true, 88, 132, 245, 75, 2, 8, true, true},
        RowMajor(75, kToTab8, false, 846, 206, 162, 53, 1),   RowMajor(76, kToTab8, false, 846, 245, 162, 53, 1),
        RowMajor(77, kToTab8, false, 846, 284, 162, 53, 1),   RowMajor(78, kToTab8, false, 846, 308, 162, 53, 1),
        RowMajor(79, kToTab8, false, 846, 347, 162, 53, 1),   RowMajor(80, kToTab8, false, 846, 386, 162, 53, 1),
        RowMajor(81, kToTab8, false, 846, 410, 162, 53, 1),   RowMajor(51, kFromTab7, true, 336, 206, 50, 53, 1),
        RowMajor(52, kFromTab7, true, 336, 230, 162, 53, 1),  RowMajor(53, kFromTab7, true, 336, 268, 162, 53, 1),
        RowMajor(54, kFromTab7, true, 336, 292, 162, 53, 1),  RowMajor(55, kFromTab7, true, 336, 330, 162, 53, 1),
        RowMajor(56, kFromTab7, true, 336, 354, 162, 53, 1),  RowMajor(57, kFromTab7, true, 336, 400, 162, 53, 1),
        Placement{98, kFromTab8, true, 128, 142, 245, 225, 2, 2, true, true},
        Placement{99, kToTab9, false, 635, 142, 245, 225, 2, 2, true, true},
    };
    return table;
}

// The other families' placement: LNZ's keys with plain column-major effects, one-wrapper steps of
// 162, 80 (50, 80 for key 51) and the first cells below.
std::vector<Placement> VX4Placements()
{
    std::vector<Placement> table = LNZPlacements();
    struct Cell {
        int x0, y0, dx, dy, columns;
    };
    const std::map<int, Cell> cells = {
        {45, {19, 142, 162, 80, 3}},  {46, {19, 142, 162, 80, 3}},  {42, {98, 466, 162, 63, 2}},
        {47, {98, 466, 162, 63, 2}},  {43, {98, 592, 162, 80, 2}},  {48, {98, 592, 162, 80, 2}},
        {44, {229, 655, 162, 80, 1}}, {49, {229, 655, 162, 80, 1}}, {50, {181, 382, 162, 80, 1}},
        {58, {525, 142, 162, 80, 3}}, {65, {525, 142, 162, 80, 3}}, {70, {525, 142, 162, 80, 3}},
        {59, {525, 160, 162, 80, 3}}, {71, {525, 160, 162, 80, 3}}, {60, {687, 466, 162, 80, 1}},
        {61, {687, 484, 162, 80, 1}}, {62, {604, 466, 162, 63, 2}}, {66, {604, 466, 162, 63, 2}},
        {72, {604, 466, 162, 63, 2}}, {63, {604, 592, 162, 80, 2}}, {67, {604, 592, 162, 80, 2}},
        {73, {604, 592, 162, 80, 2}}, {64, {735, 655, 162, 80, 1}}, {68, {735, 655, 162, 80, 1}},
        {74, {735, 655, 162, 80, 1}}, {69, {687, 382, 162, 80, 1}},
    };
    std::vector<Placement> out;
    for (Placement p : table) {
        if (p.key == 98 || p.key == 99)
            continue;
        auto cell = cells.find(p.key);
        if (cell != cells.end()) {
            p.x0 = cell->second.x0;
            p.y0 = cell->second.y0;
            p.dx = cell->second.dx;
            p.dy = cell->second.dy;
            p.columns = cell->second.columns;
        } else if (p.key == 6 || p.key == 7) {
            p.alternate = false;
        } else {
            p.dx = p.key == 51 ? 50 : 162;
            p.dy = 80;
        }
        out.push_back(p);
    }
    return out;
}

// KV2 and VX2 stand as VX4 but for the aux return sources and tape returns.
std::vector<Placement> KV2Placements(bool vx2)
{
    std::vector<Placement> table = VX4Placements();
    for (Placement& p : table) {
        if (p.key == 60 || p.key == 61)
            p = RowMajor(p.key, p.parentId, p.sourceSide, 604, p.key == 60 ? 466 : 484, 162, 80, 3);
        if (vx2 && p.key == 56)
            p.y0 = 362;
    }
    return table;
}

Counts LNZCounts()
{
    const CGlobalData& data = CGlobalDataSingleton::Instance();
    Counts counts;
    for (int key : {45, 46, 58, 59, 65, 70, 71})
        counts[key] = data.GetSystemRuntimeInputs() / 8;
    for (int key : {42, 47, 62, 66, 72})
        counts[key] = data.GetSystemRuntimeAuxSends() / 8;
    for (int key : {43, 48, 63, 67, 73})
        counts[key] = data.GetSystemRuntimeMatrix() / 8;
    for (int key : {50, 60, 61, 69})
        counts[key] = data.GetSystemRuntimeAuxReturns() / 8;
    for (int key : {44, 49, 64, 68, 74, 75, 76, 77, 78, 79, 80, 81, 51, 52, 53, 54, 55, 56, 57})
        counts[key] = 1;
    counts[6] = counts[7] = data.GetSystemRuntimeFX();
    counts[98] = counts[99] = 2;
    return counts;
}

int CountOf(const Counts& counts, int key)
{
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

// One CreateWrapper call per key, in the console sets' order; a key with a count of 0 gets none.
static void CreateConsoleSet(CVisualWrapperCollection& c, const Counts& n, bool chipKeyInputs)
{
    c.CreateWrapper<CW45>(45, CountOf(n, 45));
    c.CreateWrapper<CW42>(42, CountOf(n, 42));
    c.CreateWrapper<CW43>(43, CountOf(n, 43));
    c.CreateWrapper<CW44>(44, CountOf(n, 44));
    c.CreateWrapper<CW46>(46, CountOf(n, 46));
    c.CreateWrapper<CW47>(47, CountOf(n, 47));
    c.CreateWrapper<CW48>(48, CountOf(n, 48));
    c.CreateWrapper<CW49>(49, CountOf(n, 49));
    c.CreateWrapper<CW50>(50, CountOf(n, 50));
    c.CreateWrapper<CW58>(58, CountOf(n, 58));
    c.CreateWrapper<CW59>(59, CountOf(n, 59));
    c.CreateWrapper<CW60>(60, CountOf(n, 60));
    c.CreateWrapper<CW61>(61, CountOf(n, 61));
    c.CreateWrapper<CW62>(62, CountOf(n, 62));
    c.CreateWrapper<CW63>(63, CountOf(n, 63));
    c.CreateWrapper<CW64>(64, CountOf(n, 64));
    c.CreateWrapper<CW65>(65, CountOf(n, 65));
    c.CreateWrapper<CW66>(66, CountOf(n, 66));
    c.CreateWrapper<CW67>(67, CountOf(n, 67));
    c.CreateWrapper<CW68>(68, CountOf(n, 68));
    c.CreateWrapper<CW69>(69, CountOf(n, 69));
    c.CreateWrapper<CW70>(70, CountOf(n, 70));
    if (chipKeyInputs)
        c.CreateWrapper<CW71>(71, CountOf(n, 71));
    else
        c.CreateWrapper<CW71Plain>(71, CountOf(n, 71));
    c.CreateWrapper<CW72>(72, CountOf(n, 72));
    c.CreateWrapper<CW73>(73, CountOf(n, 73));
    c.CreateWrapper<CW74>(74, CountOf(n, 74));
    c.CreateWrapper<CEffectsWrapper>(6, CountOf(n, 6));
    c.CreateWrapper<CEffectsWrapper>(7, CountOf(n, 7));
    c.CreateWrapper<CWMonitorIn<6>>(75, CountOf(n, 75));
    c.CreateWrapper<CWMonitorIn<7>>(76, CountOf(n, 76));
    c.CreateWrapper<CWMonitorIn<8>>(77, CountOf(n, 77));
    c.CreateWrapper<CWMonitorIn<9>>(78, CountOf(n, 78));
    c.CreateWrapper<CWMonitorIn<10>>(79, CountOf(n, 79));
    c.CreateWrapper<CWMonitorIn<11>>(80, CountOf(n, 80));
    c.CreateWrapper<CWMonitorIn<12>>(81, CountOf(n, 81));
    c.CreateWrapper<CMonitorOutWrapper<0>>(51, CountOf(n, 51));
    c.CreateWrapper<CMonitorOutWrapper<1>>(52, CountOf(n, 52));
    c.CreateWrapper<CMonitorOutWrapper<2>>(53, CountOf(n, 53));
    c.CreateWrapper<CMonitorOutWrapper<3>>(54, CountOf(n, 54));
    c.CreateWrapper<CMonitorOutWrapper<5>>(55, CountOf(n, 55));
    c.CreateWrapper<CMonitorOutWrapper<6>>(56, CountOf(n, 56));
    c.CreateWrapper<CMonitorOutWrapper<4>>(57, CountOf(n, 57));
    c.CreateWrapper<CNB5Wrapper>(98, CountOf(n, 98));
    c.CreateWrapper<CNB5Wrapper>(99, CountOf(n, 99));
}

static void PlaceConsoleSet(CVisualWrapperCollection& c, const std::vector<Placement>& table)
{
    for (const Placement& p : table)
        c.CreateResource(p.key, p.parentId, p.sourceSide, p.x0, p.y0, p.dx, p.dy, p.columns, p.rows, p.columnMajor,
                         p.alternate);
}

void CVisualWrapperCollection::CreateWrappersLNZ()
{
    CreateConsoleSet(*this, LNZCounts(), true);
}

void CVisualWrapperCollection::CreateResourcesLNZ()
{
    PlaceConsoleSet(*this, LNZPlacements());
}

void CVisualWrapperCollection::CreateWrappersVX4()
{
    const CGlobalData& data = CGlobalDataSingleton::Instance();
    Counts counts;
    for (int key : {45, 46, 58, 59, 65, 70, 71})
        counts[key] = 10;
    for (int key : {42, 43, 47, 48, 62, 63, 66, 67, 72, 73})
        counts[key] = 2;
    for (int key : {44, 49, 50, 60, 61, 64, 68, 69, 74, 51, 52, 53, 54, 55, 56, 57, 75, 76, 77, 78, 79, 80, 81})
        counts[key] = 1;
    counts[6] = counts[7] = data.GetSystemRuntimeFX();
    CreateConsoleSet(*this, counts, false);
}

void CVisualWrapperCollection::CreateResourcesVX4()
{
    PlaceConsoleSet(*this, VX4Placements());
}

void CVisualWrapperCollection::CreateWrappersKV2()
{
    Counts counts = LNZCounts();
    counts[6] = counts[7] = 16;
    for (int key : {50, 69, 55, 56, 98, 99})
        counts.erase(key);
    CreateConsoleSet(*this, counts, false);
}

void CVisualWrapperCollection::CreateResourcesKV2()
{
    std::vector<Placement> table;
    for (const Placement& p : KV2Placements(false))
        if (p.key != 50 && p.key != 69 && p.key != 55 && p.key != 56)
            table.push_back(p);
    PlaceConsoleSet(*this, table);
}

void CVisualWrapperCollection::CreateWrappersVX2()
{
    Counts counts = LNZCounts();
    counts[50] = counts[69] = 1;
    counts.erase(98);
    counts.erase(99);
    CreateConsoleSet(*this, counts, false);
}

void CVisualWrapperCollection::CreateResourcesVX2()
{
    PlaceConsoleSet(*this, KV2Placements(true));
}

void CVisualWrapperCollection::CreateWrappers()
{
    CreateWrappersIO();
    CreateWrappersLNZ();
}

void CVisualWrapperCollection::CreateResources()
{
    CreateResourcesIO();
    CreateResourcesLNZ();
}
