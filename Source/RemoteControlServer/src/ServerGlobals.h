// The process-wide objects of the server program, set by its entry and cleared at exit.
#pragma once

#include "ILog.h"

#include <ctime>

class PPCOscServer;

extern Logging::ILog* g_pLogger;
extern PPCOscServer* g_pOscServer;

// Logs through the server's log when there is one.
#define SERVER_LOG(level, ...)              \
    do {                                    \
        if (g_pLogger)                      \
            g_pLogger->level(__VA_ARGS__);  \
    } while (0)

// Calendar time in whole seconds; tests replace it to move time.
extern time_t (*g_pfnServerTime)();
inline time_t ServerTime() { return g_pfnServerTime(); }
