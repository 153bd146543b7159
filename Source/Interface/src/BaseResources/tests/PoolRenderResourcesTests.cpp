// The drawing layer reaches the pool's images, bounds and fonts by id.
#include "PoolRenderResources.h"

#include "GlobalResourcePool.h"
#include "PoolTestSupport.h"

#include <gtest/gtest.h>

// Runs first: before the pool exists the drawing layer gets nothing, safely.
TEST(PoolRenderResources, WithoutAPoolNothingIsServed)
{
    if (GetGlobalResourcePool())
        GTEST_SKIP() << "a pool exists already in this process";
    InstallPoolRenderResources();
    IRenderResourceProvider* provider = GetRenderResourceProvider();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetImageFromID(4), nullptr);
    EXPECT_TRUE(provider->GetImageBounds(4).IsRectNull());
    EXPECT_EQ(provider->GetEQScaleFont(), nullptr);
    EXPECT_EQ(provider->GetMediumPointFont(), nullptr);
}

TEST(PoolRenderResources, ImagesAndBoundsComeFromThePool)
{
    static FakeWorld world;
    world.files["Images/probe.png"] = {24, 10};
    CGlobalResourcePool* pool = CreateGlobalResourcePool(world.Services());
    ASSERT_NE(pool, nullptr);
    CStdStr<char> path("Images/probe.png");
    pool->AddImage(false, path, 990001);
    InstallPoolRenderResources();
    InstallPoolRenderResources();
    IRenderResourceProvider* provider = GetRenderResourceProvider();
    DFBImage* image = provider->GetImageFromID(990001);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image, pool->GetImageFromID(990001));
    const CRect bounds = provider->GetImageBounds(990001);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 0);
    EXPECT_EQ(bounds.right, 24);
    EXPECT_EQ(bounds.bottom, 10);
    EXPECT_EQ(provider->GetEQScaleFont(), pool->GetEQScaleFont());
    EXPECT_EQ(provider->GetMediumPointFont(), pool->GetMediumPointFont());
}
