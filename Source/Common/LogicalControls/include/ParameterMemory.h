// Memory of the parameter arrays and scope masks: guard-band blocks of the OS layer.
#pragma once

#include "PlatformShims.h"

inline void* ParameterAlloc(long size) { return GBMalloc(size); }
inline void ParameterFree(void* block) { GBFree(block); }
