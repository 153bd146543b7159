#include "ResourceIDGenerator.h"

CResourceIDGenerator& CResourceIDGenerator::operator=(const CResourceIDGenerator& other)
{
    m_nStartID = other.m_nStartID;
    m_nLastID = other.m_nLastID;
    return *this;
}

void CResourceIDGenerator::Initialise(int startID)
{
    m_nStartID = startID;
    m_nLastID = startID;
}

int CResourceIDGenerator::GetNextID()
{
    return ++m_nLastID;
}

int CResourceIDGenerator::GetLastID()
{
    return m_nLastID;
}
