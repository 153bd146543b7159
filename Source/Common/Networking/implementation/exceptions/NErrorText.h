#ifndef NETWORKING_NERRORTEXT_H
#define NETWORKING_NERRORTEXT_H

#include <string>

namespace Networking
{
    // The system's text for an error number; safe to call from any thread.
    std::string ErrorText(int iErrorNumber);
}

#endif
