#pragma once
// Running resource IDs for controls whose layout records are made by code at run time.

#include <cstdint>

class CResourceIDGenerator
{
public:
    CResourceIDGenerator() = default;
    CResourceIDGenerator(const CResourceIDGenerator&) = default;
    CResourceIDGenerator& operator=(const CResourceIDGenerator& other);

    // Restarts the count: the next GetNextID() returns startID + 1.
    void Initialise(int startID);
    // Advances first, then answers the new ID.
    int GetNextID();
    int GetLastID();

private:
    int32_t m_nStartID = -1;
    int32_t m_nLastID = -1;
};
