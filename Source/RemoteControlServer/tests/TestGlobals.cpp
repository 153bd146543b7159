// The program's globals, for test and benchmark binaries that link the server without its entry.
#include "ServerGlobals.h"

Logging::ILog* g_pLogger = nullptr;
PPCOscServer* g_pOscServer = nullptr;
