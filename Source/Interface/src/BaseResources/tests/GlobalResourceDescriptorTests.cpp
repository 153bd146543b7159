#include "GlobalResourceDescriptor.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutRecord, NewRecordHoldsEveryStartValue)
{
    CGlobalResourceDescriptor r;
    const struct {
        const char* field;
        long value;
        long expected;
    } ints[] = {
        {"resource ID", r.GetResourceID(), 0},
        {"resource type", r.GetResourceType(), 0},
        {"parent ID", r.GetParentID(), 0},
        {"flags", r.GetFlags(), 0},
        {"up bitmap", r.GetUpBitmapID(), 0},
        {"down bitmap", r.GetDownBitmapID(), 0},
        {"highlight bitmap", r.GetHighLightBitmapID(), -1},
        {"up button fourth", r.m_nUpButtonFourthBitmapID, 0},
        {"down button down", r.m_nDownButtonDownBitmapID, 0},
        {"down button up", r.m_nDownButtonUpBitmapID, 0},
        {"down button fourth", r.m_nDownButtonFourthBitmapID, 0},
        {"down button highlight", r.m_nDownButtonHighLightBitmapID, 0},
        {"path type", r.GetPathType(), -1},
        {"parameter", r.GetParameter(), -1},
        {"path", r.GetPath(), -1},
        {"partner path type", r.GetRotaryPartnerPathType(), -1},
        {"partner parameter", r.GetRotaryPartnerParameter(), -1},
        {"upper range", r.GetUpperControlRange(), 0},
        {"lower range", r.GetLowerControlRange(), 0},
        {"drop-down height", r.GetDropDownHeight(), 0},
        {"meter base image", r.GetMeterBaseImageID(), 0},
        {"secondary parameter", r.GetSecondaryParameter(), -1},
        {"string ID", r.m_nUTF8StringID, -1},
        {"spare", r.m_nInternationalTextSpare, -1},
        {"font size", r.m_nFontSize, -1},
        {"highlight ID", r.GetHighlightID(), -1},
        {"highlight ID temp", r.GetHighlightIDTemp(), -1},
        {"tool-tip string ID", r.m_nUTF8StringIDToolTip, -1},
        {"number of strips", r.GetNumberOfStrips(), 0},
    };
    for (const auto& f : ints) {
        EXPECT_EQ(f.value, f.expected) << f.field;
    }
    for (const CPoint& p : {r.GetTopLeft(), r.GetRightBottom(), r.GetSBTopLeft(), r.GetRUTopLeft(), r.GetOffsetPoint()}) {
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
    EXPECT_EQ(r.GetColourParameter1(), 0xFFFFFFFFul);
    EXPECT_EQ(r.GetColourParameter2(), 0xFF000000ul);
    EXPECT_EQ(r.GetAnimationTime(), 0.0f);
    EXPECT_TRUE(r.GetMeterPeakDisplay());
    EXPECT_TRUE(r.GetPeakDecay());
    for (bool b : {r.GetMeterSize(), r.GetMeterStride(), r.GetForceUseBitmapID(), r.m_bInternationalText, r.GetOffset(),
                   r.GetSpecifyHighlight(), r.m_bDrawGenericFrame, r.GetHasFilmStrip()}) {
        EXPECT_FALSE(b);
    }
    EXPECT_TRUE(r.GetText().empty());
    CImageHelper images;
    images.AddImage(1);
    r.GetImageList(images);
    EXPECT_EQ(images.GetSize(), 0);
    EXPECT_TRUE(r.m_adScaleX.empty());
    EXPECT_TRUE(r.m_adScaleY.empty());
}

TEST(LayoutRecord, SettersStoreTheirArguments)
{
    CGlobalResourceDescriptor r;
    r.SetControlRange(0, 51);
    EXPECT_EQ(r.GetLowerControlRange(), 0);
    EXPECT_EQ(r.GetUpperControlRange(), 51);
    r.SetControlRange(-10, 5);
    EXPECT_EQ(r.GetLowerControlRange(), -10);
    r.SetText(CStdStr<char>(std::string("LEFT\0junk", 9)));
    EXPECT_EQ(r.GetText(), "LEFT");
    r.SetColourParameter1(0x12345678ul);
    EXPECT_EQ(r.GetColourParameter1(), 0x12345678ul);
    r.SetOffset(CPoint(3, -4));
    EXPECT_EQ(r.GetOffsetPoint().y, -4);
    EXPECT_FALSE(r.GetOffset());
}

TEST(LayoutRecord, ImageListKeepsOrderAndRepeats)
{
    CGlobalResourceDescriptor r;
    r.AddImageToList(7018);
    r.AddImageToList(7015);
    r.AddImageToList(7018);
    CImageHelper out;
    out.AddImage(1);
    out.AddImage(2);
    out.AddImage(3);
    out.AddImage(4);
    r.GetImageList(out);
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_EQ(out.GetImageID(0), 7018);
    EXPECT_EQ(out.GetImageID(1), 7015);
    EXPECT_EQ(out.GetImageID(2), 7018);
}

TEST(LayoutRecord, CopiesOwnTheirTextsAndLists)
{
    CGlobalResourceDescriptor r;
    r.SetText(CStdStr<char>("caption"));
    r.SetResourceID(42);
    r.AddImageToList(5);
    r.m_adScaleX.push_back(1.5);
    r.SetNumberOfStrips(64);
    r.SetMeterBaseImageID(11172);

    CGlobalResourceDescriptor copy(r);
    copy.SetText(CStdStr<char>("other"));
    copy.AddImageToList(6);
    copy.m_adScaleX[0] = 9.0;
    EXPECT_EQ(r.GetText(), "caption");
    EXPECT_EQ(r.m_adScaleX[0], 1.5);
    CImageHelper images;
    r.GetImageList(images);
    EXPECT_EQ(images.GetSize(), 1);
    EXPECT_EQ(copy.GetResourceID(), 42);
    EXPECT_EQ(copy.GetNumberOfStrips(), 64);
    EXPECT_EQ(copy.GetMeterBaseImageID(), 11172);

    CGlobalResourceDescriptor target;
    target.AddImageToList(100);
    target.AddImageToList(101);
    target.m_adScaleY.push_back(2.0);
    target = r;
    target.GetImageList(images);
    ASSERT_EQ(images.GetSize(), 1);
    EXPECT_EQ(images.GetImageID(0), 5);
    EXPECT_TRUE(target.m_adScaleY.empty());
    EXPECT_EQ(target.GetText(), "caption");
    target = target;
    EXPECT_EQ(target.GetText(), "caption");
}

TEST(LayoutRecord, GlobalListHasOneAddress)
{
    EXPECT_EQ(GetGlobalResourceList(), GetGlobalResourceList());
    EXPECT_EQ(GetGlobalResourceList(), &g_ardResourceDesc);
}

CGlobalResourceDescriptor Record(long parent, long id, long type)
{
    CGlobalResourceDescriptor r;
    r.SetParentID(parent);
    r.SetResourceID(id);
    r.SetResourceType(type);
    return r;
}

TEST(LayoutRecord, WindowsCreateTheirRecordsInOrderOfAppending)
{
    CGlobalResourceList list;
    for (const auto& r : {Record(7, 1, 2), Record(8, 2, 2), Record(7, 3, 47), Record(7, 4, 0), Record(7, 5, 60),
                          Record(7, 6, 59), Record(7, 6, 1), Record(7, 7, 48), Record(7, 8, -1), Record(7, 9, 46)}) {
        list.push_back(r);
    }
    std::vector<long> created;
    ForEachLayoutRecordOfParent(list, 7, [&](long type, CGlobalResourceDescriptor& record) {
        created.push_back(record.GetResourceID() * 100 + type);
    });
    EXPECT_EQ(created, (std::vector<long>{102, 659, 601, 748, 946}));
    EXPECT_TRUE(IsCreatableResourceType(1));
    EXPECT_FALSE(IsCreatableResourceType(47));
}

TEST(LayoutRecord, CreatorThatAppendsRecordsSeesItsOwnRecordIntact)
{
    // Creating a control may append records (a page building its own layout) and move the list;
    // the creator works on a copy, so its record stays valid.
    CGlobalResourceList list;
    list.shrink_to_fit();
    auto first = Record(7, 1, 2);
    first.SetText(CStdStr<char>("first control"));
    first.AddImageToList(6101);
    list.push_back(first);
    list.push_back(Record(7, 2, 2));
    std::vector<std::string> seen;
    ForEachLayoutRecordOfParent(list, 7, [&](long, CGlobalResourceDescriptor& record) {
        if (record.GetResourceID() == 1) {
            for (int i = 0; i < 200; ++i) {
                list.push_back(Record(9, 100 + i, 2));
            }
            list.push_back(Record(7, 3, 2));
        }
        CImageHelper images;
        record.GetImageList(images);
        seen.push_back(std::string(record.GetText()) + "/" + std::to_string(images.GetImageID(0)) + "/" +
                       std::to_string(record.GetResourceID()));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first control/6101/1", "/-1/2", "/-1/3"}));
}

}  // namespace
