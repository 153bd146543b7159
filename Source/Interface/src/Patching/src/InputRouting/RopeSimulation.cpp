#include "RopeSimulation.h"

void CSpring::solve()
{
    const CVector3D d = m_pMassA->m_vPosition - m_pMassB->m_vPosition;
    const float r = d.length();
    CVector3D force;
    if (r != 0.0f)
        force = (d / r) * (r - m_fRestLength) * (-m_fStiffness);
    force += -(m_pMassA->m_vVelocity - m_pMassB->m_vVelocity) * m_fDamping;
    m_pMassA->m_vForce += force;
    m_pMassB->m_vForce -= force;
}

// A rope needs a first and a last mass: a smaller count is held to one.
CSimulation::CSimulation(int count, float mass) : m_nMassCount(count < 1 ? 1 : count), m_ppMasses(nullptr)
{
    m_ppMasses = new CMass*[m_nMassCount];
    for (int i = 0; i < m_nMassCount; ++i)
        m_ppMasses[i] = new CMass(mass);
}

void CSimulation::release()
{
    if (m_ppMasses == nullptr)
        return;
    for (int i = 0; i < m_nMassCount; ++i) {
        delete m_ppMasses[i];
        m_ppMasses[i] = nullptr;
    }
    delete[] m_ppMasses;
    m_ppMasses = nullptr;
}

void CSimulation::init()
{
    for (int i = 0; i < m_nMassCount; ++i)
        m_ppMasses[i]->m_vForce = CVector3D();
}

void CSimulation::simulate(float dt)
{
    for (int i = 0; i < m_nMassCount; ++i)
        m_ppMasses[i]->simulate(dt);
}

void CSimulation::operate(float dt)
{
    init();
    solve();
    simulate(dt);
}

CRopeSimulation::CRopeSimulation(int count, float mass, float springStiffness, float springRestLength,
                                 float springDamping, CVector3D gravity, float airDamping, float groundStiffness,
                                 float groundSlideFriction, float groundDamping, float headFloor)
    : CSimulation(count, mass),
      m_ppSprings(nullptr),
      m_vGravity(gravity),
      m_fGroundStiffness(groundStiffness),
      m_fGroundSlideFriction(groundSlideFriction),
      m_fGroundDamping(groundDamping),
      m_fHeadFloor(headFloor),
      m_fAirDamping(airDamping),
      m_bTailFree(true)
{
    for (int i = 0; i < m_nMassCount; ++i)
        m_ppMasses[i]->m_vPosition = CVector3D(static_cast<float>(i) * springRestLength, 1.0f, 0.0f);
    m_ppSprings = new CSpring*[m_nMassCount - 1 > 0 ? m_nMassCount - 1 : 1];
    for (int i = 0; i < m_nMassCount - 1; ++i)
        m_ppSprings[i] = new CSpring(m_ppMasses[i], m_ppMasses[i + 1], springStiffness, springRestLength, springDamping);
}

void CRopeSimulation::release()
{
    CSimulation::release();
    if (m_ppSprings == nullptr)
        return;
    for (int i = 0; i < m_nMassCount - 1; ++i)
        delete m_ppSprings[i];
    delete[] m_ppSprings;
    m_ppSprings = nullptr;
}

void CRopeSimulation::solve()
{
    for (int i = 0; i < m_nMassCount - 1; ++i)
        m_ppSprings[i]->solve();
    for (int i = 0; i < m_nMassCount; ++i) {
        CMass& mass = *m_ppMasses[i];
        mass.m_vForce += m_vGravity * mass.m_fMass;
        mass.m_vForce += -mass.m_vVelocity * m_fAirDamping;
        if (m_fGroundLevel > mass.m_vPosition.y) {
            mass.m_vForce.x += -mass.m_vVelocity.x * m_fGroundSlideFriction;
            mass.m_vForce.z += -mass.m_vVelocity.z * m_fGroundSlideFriction;
            if (mass.m_vVelocity.y < 0.0f)
                mass.m_vForce.y += -mass.m_vVelocity.y * m_fGroundDamping;
            mass.m_vForce.y += (m_fGroundLevel - mass.m_vPosition.y) * m_fGroundStiffness;
        }
    }
}

void CRopeSimulation::simulate(float dt)
{
    CSimulation::simulate(dt);
    m_vHeadPos = m_vHeadTarget;
    if (m_fHeadFloor > m_vHeadPos.y) {
        m_vHeadPos.y = m_fHeadFloor;
        m_vHeadTarget.y = 0.0f;
    }
    // The head's velocity is the target point itself, not a difference of positions.
    m_ppMasses[0]->m_vPosition = m_vHeadPos;
    m_ppMasses[0]->m_vVelocity = m_vHeadTarget;
    if (!m_bTailFree) {
        CMass& tail = *m_ppMasses[m_nMassCount - 1];
        tail.m_vPosition = m_vTailAnchor;
        tail.m_vVelocity = m_vTailVel;
    }
}
