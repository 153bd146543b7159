#pragma once
// The whole OS layer: threads, locks, clocks, timers, shims and path prefixes.
#include "Assertions.h"
#include "ConditionVariable.h"
#include "MonotonicTick.h"
#include "Mutex.h"
#include "PathPrefix.h"
#include "PlatformShims.h"
#include "RWMutex.h"
#include "Sema.h"
#include "Thread.h"
#include "ThreadRegistry.h"
#include "Timer.h"
