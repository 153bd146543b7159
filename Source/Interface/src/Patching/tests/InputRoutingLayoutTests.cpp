// The input routing page's layout table: 98 records under parent 205 in family order, the grid's
// pitch, the touching text boxes and telling rows field by field. The reviewed golden dump
// (InputRoutingLayoutDumpGolden) pins every other field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalResourcePool.h"
#include "InputRoutingPageLayout.h"

namespace {

struct SBuiltTable {
    CGlobalResourceList list;
    int consoleLines = 0;
    SBuiltTable()
    {
        Layout::CLayoutTableBuilder table(list, [this](const char*, int) { ++consoleLines; });
        BuildInputRoutingPageLayout(table);
    }
};

TEST(InputRoutingLayout, NinetyEightRecordsInFamilyOrder)
{
    const SBuiltTable t;
    ASSERT_EQ(t.list.GetSize(), 98);
    EXPECT_EQ(t.consoleLines, 0);
    for (int i = 0; i < 98; ++i) {
        const CGlobalResourceDescriptor& r = t.list[i];
        EXPECT_EQ(r.GetParentID(), 205) << i;
        long id = 0, type = 0;
        if (i < 24) {
            id = i, type = 2;  // XLR buttons
        } else if (i < 48) {
            id = i, type = 2;  // route buttons 24-47
        } else if (i < 96) {
            const int k = (i - 48) / 2;  // name box, then label box, per cell
            id = (i % 2 == 0 ? 4013000 : 4013200) + k, type = 15;
            EXPECT_EQ(r.GetPathType(), 1) << i;
            EXPECT_EQ(r.GetPath(), k) << i;
            EXPECT_EQ(r.GetParameter(), i % 2 == 0 ? 1 : 0) << i;
        } else {
            id = 6400 + (i - 96), type = 13;
        }
        EXPECT_EQ(r.GetResourceID(), id) << i;
        EXPECT_EQ(r.GetResourceType(), type) << i;
    }
}

TEST(InputRoutingLayout, GridCellsAndTellingRows)
{
    const SBuiltTable t;
    ASSERT_EQ(t.list.GetSize(), 98);
    for (int k = 0; k < 24; ++k) {
        const int dx = 91 * (k % 8), dy = 106 * (k / 8);
        EXPECT_EQ(t.list[k].GetTopLeft(), CPoint(230 + dx, 116 + dy)) << k;
        EXPECT_EQ(t.list[24 + k].GetTopLeft(), CPoint(267 + dx, 166 + dy)) << k;
        const CGlobalResourceDescriptor& name = t.list[48 + 2 * k];
        const CGlobalResourceDescriptor& label = t.list[49 + 2 * k];
        EXPECT_EQ(label.GetRightBottom().x, name.GetTopLeft().x) << k;  // the boxes touch
        EXPECT_EQ(name.GetRightBottom() - name.GetTopLeft(), CPoint(50, 17)) << k;
        EXPECT_EQ(label.GetRightBottom() - label.GetTopLeft(), CPoint(35, 17)) << k;
    }

    struct Row {
        int index;
        long id = 0, type = 0;
        CPoint topLeft, rightBottom;
        long flags;
        long pathType, path, parameter, up, down;
    };
    const CGlobalResourceDescriptor fresh;
    const Row rows[] = {
        {0, 0, 2, {230, 116}, fresh.GetRightBottom(), 1, -1, fresh.GetPath(), -1, 6742, 6740},
        {23, 23, 2, {867, 328}, fresh.GetRightBottom(), 1, -1, fresh.GetPath(), -1, 6742, 6740},
        {24, 24, 2, {267, 166}, fresh.GetRightBottom(), 2, -1, fresh.GetPath(), -1, 6748, 6741},
        {47, 47, 2, {904, 378}, fresh.GetRightBottom(), 2, -1, fresh.GetPath(), -1, 6748, 6741},
        {32, 32, 2, {267, 272}, fresh.GetRightBottom(), 2, -1, fresh.GetPath(), -1, 6748, 6741},  // cell 8
        {8, 8, 2, {230, 222}, fresh.GetRightBottom(), 1, -1, fresh.GetPath(), -1, 6742, 6740},
        {48, 4013000, 15, {269, 122}, {319, 139}, 0, 1, 0, 1, fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
        {49, 4013200, 15, {234, 122}, {269, 139}, 2, 1, 0, 0, fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
        {64, 4013008, 15, {269, 228}, {319, 245}, 0, 1, 8, 1, fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
        {94, 4013023, 15, {906, 334}, {956, 351}, 0, 1, 23, 1, fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
        {95, 4013223, 15, {871, 334}, {906, 351}, 2, 1, 23, 0, fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
        {96, 6400, 13, {600, 553}, {801, 721}, fresh.GetFlags(), fresh.GetPathType(), fresh.GetPath(),
         fresh.GetParameter(), fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
        {97, 6401, 13, {800, 553}, {1001, 721}, fresh.GetFlags(), fresh.GetPathType(), fresh.GetPath(),
         fresh.GetParameter(), fresh.GetUpBitmapID(), fresh.GetDownBitmapID()},
    };
    for (const Row& row : rows) {
        const CGlobalResourceDescriptor& r = t.list[row.index];
        EXPECT_EQ(r.GetResourceID(), row.id) << row.index;
        EXPECT_EQ(r.GetResourceType(), row.type) << row.index;
        EXPECT_EQ(r.GetTopLeft(), row.topLeft) << row.index;
        EXPECT_EQ(r.GetRightBottom(), row.rightBottom) << row.index;
        EXPECT_EQ(static_cast<long>(r.GetFlags()), row.flags) << row.index;
        EXPECT_EQ(r.GetPathType(), row.pathType) << row.index;
        EXPECT_EQ(r.GetPath(), row.path) << row.index;
        EXPECT_EQ(r.GetParameter(), row.parameter) << row.index;
        EXPECT_EQ(r.GetUpBitmapID(), row.up) << row.index;
        EXPECT_EQ(r.GetDownBitmapID(), row.down) << row.index;
    }
}

}  // namespace
