// A small physical model of a cable: point masses joined by damped springs, stepped with
// semi-implicit Euler. The rope adds gravity, air damping and a ground plane; its first mass follows
// a head target and its last mass can be held at an anchor. Space is y-up.
//
// Masses and springs are allocated once, at construction; stepping allocates nothing. The owner
// calls release() before deleting a simulation (the destructors free nothing).
#pragma once

#include <cmath>

class CVector3D {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;

    CVector3D() = default;
    CVector3D(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    CVector3D operator+(const CVector3D& v) const { return {x + v.x, y + v.y, z + v.z}; }
    CVector3D operator-(const CVector3D& v) const { return {x - v.x, y - v.y, z - v.z}; }
    CVector3D operator-() const { return {-x, -y, -z}; }
    CVector3D operator*(float f) const { return {x * f, y * f, z * f}; }
    CVector3D operator/(float f) const { return {x / f, y / f, z / f}; }
    CVector3D& operator+=(const CVector3D& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    CVector3D& operator-=(const CVector3D& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

class CMass {
public:
    explicit CMass(float mass) : m_fMass(mass) {}

    // One step: velocity from the accumulated force, then position from the new velocity.
    void simulate(float dt)
    {
        m_vVelocity += (m_vForce / m_fMass) * dt;
        m_vPosition += m_vVelocity * dt;
    }

    float m_fMass;
    CVector3D m_vPosition;
    CVector3D m_vVelocity;
    CVector3D m_vForce;
};

class CSpring {
public:
    CSpring(CMass* a, CMass* b, float stiffness, float restLength, float damping)
        : m_pMassA(a), m_pMassB(b), m_fStiffness(stiffness), m_fRestLength(restLength), m_fDamping(damping)
    {
    }

    // Adds the spring's force to mass A and its opposite to mass B.
    void solve();

    CMass* m_pMassA;
    CMass* m_pMassB;
    float m_fStiffness;
    float m_fRestLength;
    float m_fDamping;
};

class CSimulation {
public:
    // `count` masses of `mass` each, all at rest at the origin; the count is at least 1.
    CSimulation(int count, float mass);
    virtual ~CSimulation() {}
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;

    // Frees the masses.
    virtual void release();
    // Clears the force of every mass.
    virtual void init();
    // Accumulates forces (none here).
    virtual void solve() {}
    // Moves every mass, in index order.
    virtual void simulate(float dt);
    // One time step: init, solve, simulate, each through the virtual table.
    virtual void operate(float dt);

    int m_nMassCount;
    CMass** m_ppMasses;
};

class CRopeSimulation : public CSimulation {
public:
    // Masses at (i x rest length, 1, 0): a straight chain one unit above the origin, every spring at
    // its rest length. The owner sets the ground level before the first step.
    CRopeSimulation(int count, float mass, float springStiffness, float springRestLength, float springDamping,
                    CVector3D gravity, float airDamping, float groundStiffness, float groundSlideFriction,
                    float groundDamping, float headFloor);

    void release() override;
    // Spring forces, then gravity, air damping and the ground on every mass.
    void solve() override;
    // Moves the masses, then puts the first at the head target (kept above the head floor) and,
    // while the tail is held, the last at the tail anchor.
    void simulate(float dt) override;

    CSpring** m_ppSprings;
    CVector3D m_vGravity;
    CVector3D m_vHeadPos;
    CVector3D m_vHeadTarget;
    CVector3D m_vTailVel;
    CVector3D m_vTailAnchor;
    float m_fGroundStiffness;
    float m_fGroundSlideFriction;
    float m_fGroundDamping;
    float m_fHeadFloor;
    float m_fAirDamping;
    float m_fGroundLevel = 0.0f;
    bool m_bTailFree;
};
