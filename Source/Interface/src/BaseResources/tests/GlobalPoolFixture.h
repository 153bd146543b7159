#pragma once
// The process's global pool, created once with stand-in services shared by every test here.

#include "PoolTestSupport.h"

inline FakeWorld& GlobalWorld()
{
    static FakeWorld* world = [] {
        auto* w = new FakeWorld();
        w->files[kFailSafe] = {32, 32};
        CreateGlobalResourcePool(w->Services());
        return w;
    }();
    return *world;
}
