// The rope of the input routing page: one mass step, one spring, the ground, the head floor, the
// held tail, and the rope the page builds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RopeSimulation.h"

namespace {

void ExpectVector(const CVector3D& v, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// The rope of the page, with its ground level as the page's constructor leaves it.
std::unique_ptr<CRopeSimulation, void (*)(CRopeSimulation*)> PageRope()
{
    auto* rope = new CRopeSimulation(80, 0.25f, 10000.0f, 0.02f, 5.02f, CVector3D(0, -39.81f, 0), 1.24f, 100.0f, 0.2f,
                                     2.0f, -1.5f);
    rope->m_fGroundLevel = -0.1f;
    return {rope, [](CRopeSimulation* r) {
                r->release();
                delete r;
            }};
}

// A rope of one mass with no gravity and no air damping, so that only the ground acts on it.
std::unique_ptr<CRopeSimulation, void (*)(CRopeSimulation*)> GroundProbe()
{
    return {new CRopeSimulation(1, 0.25f, 0, 0, 0, CVector3D(), 0, 100.0f, 0.2f, 2.0f, -1.5f),
            [](CRopeSimulation* r) {
                r->release();
                delete r;
            }};
}

TEST(RopeSimulation, MassStepIsSemiImplicitEuler)
{
    CMass mass(0.25f);
    mass.m_vPosition = CVector3D(1, 2, 3);
    mass.m_vForce = CVector3D(0, -9.9525f, 0);
    mass.simulate(0.002f);
    ExpectVector(mass.m_vVelocity, 0, -0.07962f, 0);
    ExpectVector(mass.m_vPosition, 1, 2 - 0.07962f * 0.002f, 3, 1e-7f);
}

TEST(RopeSimulation, SpringPullsBothMassesTowardsItsRestLength)
{
    CMass a(1), b(1);
    b.m_vPosition = CVector3D(0.03f, 0, 0);
    CSpring spring(&a, &b, 10000.0f, 0.02f, 5.0f);
    spring.solve();
    ExpectVector(a.m_vForce, 100, 0, 0, 1e-2f);
    ExpectVector(b.m_vForce, -100, 0, 0, 1e-2f);

    // Two masses at one place: only the damping of their relative velocity.
    CMass c(1), d(1);
    c.m_vVelocity = CVector3D(1, 0, 0);
    d.m_vVelocity = CVector3D(0, 2, 0);
    CSpring together(&c, &d, 10000.0f, 0.02f, 5.0f);
    together.solve();
    ExpectVector(c.m_vForce, -5, 10, 0);
    ExpectVector(d.m_vForce, 5, -10, 0);
}

TEST(RopeSimulation, GroundPushesUpDampsAndSlows)
{
    auto rope = GroundProbe();
    CMass& mass = *rope->m_ppMasses[0];
    rope->m_fGroundLevel = 0.0f;
    struct Case {
        float y, vx, vy;
        float fx, fy;
    };
    const Case cases[] = {
        {-0.5f, 1, -2, -0.2f, 54},  // friction -0.2, damping 4, stiffness 50
        {-0.5f, 1, 2, -0.2f, 50},   // moving up: no damping
        {0.0f, 1, -2, 0, 0},        // exactly at the ground: nothing
        {0.5f, 1, -2, 0, 0},        // above it
    };
    for (const Case& c : cases) {
        mass.m_vPosition = CVector3D(0, c.y, 0);
        mass.m_vVelocity = CVector3D(c.vx, c.vy, 0);
        rope->init();
        rope->solve();
        ExpectVector(mass.m_vForce, c.fx, c.fy, 0, 1e-4f);
    }
}

TEST(RopeSimulation, PageRopeStartsAsAStraightChain)
{
    auto rope = PageRope();
    ASSERT_EQ(rope->m_nMassCount, 80);
    for (int i = 0; i < 80; ++i) {
        ExpectVector(rope->m_ppMasses[i]->m_vPosition, 0.02f * i, 1.0f, 0);
        ExpectVector(rope->m_ppMasses[i]->m_vVelocity, 0, 0, 0);
    }
    for (int i = 0; i < 79; ++i) {
        EXPECT_EQ(rope->m_ppSprings[i]->m_pMassA, rope->m_ppMasses[i]);
        EXPECT_EQ(rope->m_ppSprings[i]->m_pMassB, rope->m_ppMasses[i + 1]);
        EXPECT_FLOAT_EQ(rope->m_ppSprings[i]->m_fRestLength, 0.02f);
    }
    EXPECT_TRUE(rope->m_bTailFree);
}

TEST(RopeSimulation, HeadFollowsTargetAboveTheFloorAndTailHoldsWhileHeld)
{
    auto rope = PageRope();
    CMass& head = *rope->m_ppMasses[0];
    CMass& tail = *rope->m_ppMasses[79];

    rope->m_vHeadTarget = CVector3D(1.0f, 0.5f, 0);
    rope->m_bTailFree = false;
    rope->m_vTailAnchor = CVector3D(-0.5f, 0.25f, 0);
    for (int step = 0; step < 20; ++step) {
        rope->operate(0.002f);
        ExpectVector(head.m_vPosition, 1.0f, 0.5f, 0);
        ExpectVector(head.m_vVelocity, 1.0f, 0.5f, 0);  // the target itself
        ExpectVector(tail.m_vPosition, -0.5f, 0.25f, 0);
        ExpectVector(tail.m_vVelocity, 0, 0, 0);
    }

    // Below the floor the head stays on it, and the target's height is reset.
    rope->m_vHeadTarget = CVector3D(0.3f, -2.0f, 0);
    rope->operate(0.002f);
    ExpectVector(head.m_vPosition, 0.3f, -1.5f, 0);
    ExpectVector(rope->m_vHeadTarget, 0.3f, 0, 0);
    rope->operate(0.002f);
    ExpectVector(head.m_vPosition, 0.3f, 0, 0);

    // Freed, the tail falls and swings; the rope stays finite.
    rope->m_bTailFree = true;
    for (int step = 0; step < 200; ++step)
        rope->operate(0.002f);
    EXPECT_LT(tail.m_vPosition.y, 0.25f);
    for (int i = 0; i < 80; ++i)
        EXPECT_TRUE(std::isfinite(rope->m_ppMasses[i]->m_vPosition.length())) << i;
}

TEST(RopeSimulation, OneMassIsHeadAndTail)
{
    for (int count : {1, 0, -3}) {  // fewer than one is held to one
        CRopeSimulation rope(count, 1.0f, 1, 0.02f, 1, CVector3D(0, -10, 0), 0, 0, 0, 0, -1.5f);
        ASSERT_EQ(rope.m_nMassCount, 1);
        rope.m_vHeadTarget = CVector3D(0.5f, 0.5f, 0);
        rope.m_vTailAnchor = CVector3D(-1, -1, 0);
        rope.m_bTailFree = false;
        rope.operate(0.002f);
        ExpectVector(rope.m_ppMasses[0]->m_vPosition, -1, -1, 0);  // the tail is placed last
        rope.release();
        EXPECT_EQ(rope.m_ppMasses, nullptr);
        EXPECT_EQ(rope.m_ppSprings, nullptr);
    }
}

}  // namespace
