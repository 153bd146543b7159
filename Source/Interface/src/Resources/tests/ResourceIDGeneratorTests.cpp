#include "ResourceIDGenerator.h"

#include <gtest/gtest.h>

TEST(ResourceIDGenerator, NewGeneratorStartsBeforeZero)
{
    CResourceIDGenerator g;
    EXPECT_EQ(g.GetLastID(), -1);
    EXPECT_EQ(g.GetNextID(), 0);
    EXPECT_EQ(g.GetLastID(), 0);
}

TEST(ResourceIDGenerator, CountsFromTheLastStartValue)
{
    CResourceIDGenerator g;
    g.Initialise(30000);
    EXPECT_EQ(g.GetLastID(), 30000);
    EXPECT_EQ(g.GetNextID(), 30001);
    EXPECT_EQ(g.GetNextID(), 30002);
    EXPECT_EQ(g.GetNextID(), 30003);
    EXPECT_EQ(g.GetLastID(), 30003);
    g.Initialise(30000);
    EXPECT_EQ(g.GetNextID(), 30001);
}

TEST(ResourceIDGenerator, AssignmentCopiesThePosition)
{
    CResourceIDGenerator a, b;
    a.Initialise(500);
    a.GetNextID();
    b = a;
    EXPECT_EQ(a.GetNextID(), 502);
    EXPECT_EQ(b.GetNextID(), 502);
}
