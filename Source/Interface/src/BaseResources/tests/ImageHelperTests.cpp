#include "GlobalPoolFixture.h"
#include "ImageHelper.h"

#include <gtest/gtest.h>

namespace {

class ImageList : public ::testing::Test {
protected:
    FakeWorld& world = GlobalWorld();
    CGlobalResourcePool& pool = *GetGlobalResourcePool();

    void Register(int id, const char* path, int w, int h)
    {
        world.files[path] = {w, h};
        CStdStr<char> p(path);
        pool.AddImage(false, p, id);
    }
};

TEST_F(ImageList, EmptyList)
{
    CImageHelper list;
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_FALSE(list.ValidImages());
    EXPECT_EQ(list.GetImageID(0), -1);
}

TEST_F(ImageList, EntriesByIdResolveThroughThePool)
{
    Register(5, "list5.png", 5, 5);
    Register(7, "list7.png", 7, 7);
    CImageHelper list;
    list.AddImage(5);
    list.AddImage(7);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetImageID(1), 7);
    EXPECT_EQ(list.GetImageID(2), -1);
    EXPECT_FALSE(list.ValidImages());
    EXPECT_EQ(world.Width(list[1]), 7);
    EXPECT_EQ(list.GetImage(0), pool.GetImageFromID(5));
    // An ID the registry lacks gives the fail-safe picture.
    list.AddImage(7648);
    EXPECT_EQ(list[2], pool.GetImageFromID(-1));
}

TEST_F(ImageList, IndexPastTheEndIsReportedAndGivesTheFailSafeImage)
{
    Register(0, "list0.png", 3, 3);  // what a stray read of ID 0 would wrongly show
    CImageHelper list;
    list.AddImage(7);
    list.AddImage(5);
    testing::internal::CaptureStdout();
    DFBImage* image = list[2];
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "size = 2, max =  1 \n");
    EXPECT_EQ(image, pool.GetImageFromID(-1));
    testing::internal::CaptureStdout();
    EXPECT_EQ(list.GetImage(40), pool.GetImageFromID(-1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size = 40, max =  1 \n");
}

TEST_F(ImageList, ValidOnlyWhenEveryEntryHasAnImage)
{
    DFBImage a, b;
    CImageHelper list;
    list.AddImage(&a);
    list.AddImage(&b);
    EXPECT_TRUE(list.ValidImages());
    EXPECT_EQ(list.GetImageID(0), -1);
    list.AddImage(static_cast<DFBImage*>(nullptr));
    EXPECT_FALSE(list.ValidImages());
}

TEST_F(ImageList, CopiesAreIndependentValues)
{
    DFBImage slot;
    CImageHelper source;
    source.AddImage(1);
    source.AddImage(&slot);
    source.AddImage(3);
    CImageHelper copy(source);
    ASSERT_EQ(copy.GetSize(), 3);
    EXPECT_EQ(copy.GetImageID(0), 1);
    EXPECT_EQ(copy.m_apImages[1], &slot);
    EXPECT_EQ(copy.GetImageID(2), 3);

    CImageHelper target;
    target.AddImage(99);
    target = source;
    source.Clear();
    EXPECT_EQ(source.GetSize(), 0);
    ASSERT_EQ(target.GetSize(), 3);
    EXPECT_EQ(target.GetImageID(0), 1);
    target = target;
    EXPECT_EQ(target.GetSize(), 3);
}

TEST_F(ImageList, LoadImageArrayAppendsAndReportsAShortIdArray)
{
    CArray<DFBImage*, DFBImage*> images;
    CArray<int, int> ids;
    images.push_back(nullptr);
    images.push_back(nullptr);
    ids.push_back(11);
    CImageHelper list;
    list.AddImage(10);
    testing::internal::CaptureStdout();
    list.LoadImageArray(images, ids);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("size = 1, max ="), std::string::npos);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetImageID(0), 10);
    EXPECT_EQ(list.GetImageID(1), 11);
    EXPECT_EQ(list.GetImageID(2), -1);
    // Appending a list to itself doubles it without reading moved storage.
    list.LoadImageArray(list.m_apImages, list.m_anImageIDs);
    EXPECT_EQ(list.GetSize(), 6);
    EXPECT_EQ(list.GetImageID(4), 11);
}

}  // namespace
