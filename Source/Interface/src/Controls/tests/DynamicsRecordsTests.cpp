// The compressor's static response and its inverses, and the change mark.
#include "DynamicsElement.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Compressor, ResponseBelowAndAboveThreshold)
{
    CCompressor c;
    c.SetThreshold(-20.f);
    c.SetRatio(4.f);
    c.SetMakeup(1.f);
    // Offset -50: input 0..75 spans -50..+25 dB; the threshold sits at 30 on that scale.
    EXPECT_FLOAT_EQ(c.GetResponse(10.f, -50.f), 10.f);
    EXPECT_FLOAT_EQ(c.GetResponse(30.f, -50.f), 30.f);
    EXPECT_FLOAT_EQ(c.GetResponse(70.f, -50.f), 70.f / 4.f + 0.75f * 30.f);
    c.SetMakeup(2.f);
    EXPECT_FLOAT_EQ(c.GetResponse(10.f, -50.f), 20.f);

    // The inverses recover ratio and make-up from a point of the curve.
    const float y = c.GetResponse(70.f, -50.f);
    EXPECT_NEAR(c.GetRatioFromResponse(70.f, y, -50.f), 4.f, 1e-4);
    EXPECT_NEAR(c.GetMakeupFromResponse(70.f, y, -50.f), 2.f, 1e-4);
    EXPECT_FLOAT_EQ(c.GetRatioFromResponse(10.f, 20.f, -50.f), 1.f);
    EXPECT_FLOAT_EQ(c.GetMakeupFromResponse(10.f, 20.f, -50.f), 2.f);
}

TEST(Compressor, ChangeMarkFollowsRealChangesOnly)
{
    CCompressor c;
    EXPECT_TRUE(c.IsDirty());
    c.ResetDirty();
    c.SetRatio(1.f);
    c.SetMakeup(1.f);
    c.SetThreshold(0.f);
    c.SetRange(-40.f);
    EXPECT_FALSE(c.IsDirty());
    c.SetThreshold(-10.f);
    EXPECT_TRUE(c.IsDirty());
    c.ResetDirty();
    c.SetRatio(std::nanf(""));
    EXPECT_TRUE(c.IsDirty());
}
