// The I/O devices' wrappers on the patching page: ten per key, one per device slot of a side of the
// two I/O tabs (stage ports on tab 1, FOH ports on tab 2), in a grid of 2 columns by 5 rows.
#include "DeviceWrappers.h"
#include "SB73Wrapper.h"
#include "SB81Wrapper.h"
#include <vector>

#include "VisualWrapperCollection.h"

namespace {

constexpr int kSlotsPerKey = 10;

// The four keys of a class: From tab 1, From tab 2, To tab 1, To tab 2.
struct IOKeys {
    int from1, from2, to1, to2;
};

template <typename T>
void CreateClass(CVisualWrapperCollection& c, const IOKeys& keys)
{
    for (int key : {keys.from1, keys.from2, keys.to1, keys.to2})
        c.CreateWrapper<T>(key, kSlotsPerKey);
}

// The tab and side of an I/O key.
bool PlacementOf(int key, int& parentId, bool& sourceSide)
{
    static const IOKeys all[] = {{2, 0, 3, 1},     {5, 4, 17, 16},   {10, 8, 11, 9},   {14, 12, 15, 13},
                                 {20, 18, 21, 19}, {24, 22, 25, 23}, {28, 26, 29, 27}, {32, 30, 33, 31},
                                 {36, 34, 37, 35}, {40, 38, 41, 39}, {84, 82, 85, 83}, {88, 86, 89, 87},
                                 {92, 90, 93, 91}, {96, 94, 97, 95}};
    using namespace PatchingTabs;
    for (const IOKeys& k : all) {
        const int tabs[4] = {kFromTab1, kFromTab2, kToTab1, kToTab2};
        const int ids[4] = {k.from1, k.from2, k.to1, k.to2};
        for (int i = 0; i < 4; ++i)
            if (ids[i] == key) {
                parentId = tabs[i];
                sourceSide = i < 2;
                return true;
            }
    }
    return false;
}

}  // namespace

void CVisualWrapperCollection::CreateWrappersIO()
{
    CreateClass<CLineIOWrapper>(*this, {2, 0, 3, 1});
    CreateWrapper<CMicSplitWrapper>(4, kSlotsPerKey);
    CreateWrapper<CMicSplitWrapper>(5, kSlotsPerKey);
    CreateClass<CGenericAES50Wrapper>(*this, {10, 8, 11, 9});
    CreateClass<CMR33Wrapper>(*this, {14, 12, 15, 13});
    CreateWrapper<CMicSplitWrapper>(16, kSlotsPerKey);
    CreateWrapper<CMicSplitWrapper>(17, kSlotsPerKey);
    CreateClass<CSB81Wrapper<0>>(*this, {20, 18, 21, 19});
    CreateClass<CSB81Wrapper<1>>(*this, {24, 22, 25, 23});
    CreateClass<CSB81Wrapper<2>>(*this, {28, 26, 29, 27});
    CreateClass<CSB81Wrapper<3>>(*this, {32, 30, 33, 31});
    CreateClass<CSB73Wrapper<0>>(*this, {84, 82, 85, 83});
    CreateClass<CSB73Wrapper<1>>(*this, {88, 86, 89, 87});
    CreateClass<CSB73Wrapper<2>>(*this, {92, 90, 93, 91});
    CreateClass<CSB81MonitorWrapper>(*this, {36, 34, 37, 35});
    CreateClass<CSB73MonitorWrapper>(*this, {40, 38, 41, 39});
    CreateClass<CSB61Wrapper>(*this, {96, 94, 97, 95});
}

// The placement order fixes the control ids: the SB61 keys first (30001-32080).
void CVisualWrapperCollection::CreateResourcesIO()
{
    std::vector<int> order = {96, 97, 94, 95, 2, 3, 0, 1};
    for (int key = 82; key <= 93; ++key)
        order.push_back(key);
    for (int key = 18; key <= 41; ++key)
        order.push_back(key);
    for (int key : {5, 4, 16, 17, 10, 11, 8, 9, 14, 15, 12, 13})
        order.push_back(key);
    for (int key : order) {
        int parentId = -1;
        bool sourceSide = false;
        if (PlacementOf(key, parentId, sourceSide))
            CreateResource(key, parentId, sourceSide, sourceSide ? 85 : 591, 139, 249, 121, 2, -1, false, false);
    }
}
