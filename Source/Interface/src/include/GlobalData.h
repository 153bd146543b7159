#pragma once
// The configuration singleton, as far as start-up and the resource pool need it so far: the byte
// total of the image cache and the four address octets of the settings file; and the GUI's bay
// number and path type that start-up takes from the settings file.

#include "ParameterAddressing.h"

#include <loki/Singleton.h>

#include <cstdint>

class CGlobalData
{
public:
    CGlobalData() = default;
    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // Bytes of decoded images in the resource pool's cache (width x height x 4 summed); the pool
    // writes it after each image load.
    int m_nImageCacheBytes = 0;
    // The four address octets kept in the settings file.
    uint8_t m_abyConsoleAddress[4] = {0, 0, 0, 86};
    // The left mouse button is held: the render loop sets it on a press and clears it on release;
    // held controls (spinners) repeat while it is set.
    bool m_bMouseButtonDown = false;
};

typedef Loki::SingletonHolder<CGlobalData, Loki::CreateUsingNew, Loki::DefaultLifetime, Loki::SingleThreaded>
    CGlobalDataSingleton;

// The bay this GUI runs on (0 or 1) and its virtual path type, from the settings file.
extern int g_nGlobalGUIBayNumber;
extern tagenVirtualPathType g_vptGlobalGUIPathType;
