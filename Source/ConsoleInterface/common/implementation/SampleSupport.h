#ifndef SYSTEMINTERFACES_SAMPLESUPPORT_H
#define SYSTEMINTERFACES_SAMPLESUPPORT_H

#include <cstring>

#include "PortableTypes.h"

namespace SystemInterfaces
{
    // A byte block of a few bytes whose contents depend on the seed, for the generic tests.
    inline PortableTypes::CData SampleData(int iSeed)
    {
        unsigned char* pucBytes = new unsigned char[3];
        pucBytes[0] = static_cast<unsigned char>(iSeed);
        pucBytes[1] = 0x00;
        pucBytes[2] = 0xFF;
        PortableTypes::CDataPointer oPointer(pucBytes, 3, true);
        return PortableTypes::CData(oPointer);
    }
}

#endif
