#include "BMAContainer.h"

// The editor's console parameter store. It lives in its own unit so that only programs that use it
// create it (and attach the shared parameter memory) at start-up.
CBMAContainer* m_cbaConsoleData = new CBMAContainer();
