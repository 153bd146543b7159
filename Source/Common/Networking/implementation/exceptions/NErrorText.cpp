#include "NErrorText.h"

#include <cstring>

namespace Networking
{
    namespace
    {
        // strerror_r comes in two forms; both are handled so that either C library builds.
        [[maybe_unused]] char const* Pick(int iResult, char const* pszBuffer)
        {
            return iResult == 0 ? pszBuffer : "Unknown error";
        }
        [[maybe_unused]] char const* Pick(char const* pszResult, char const*)
        {
            return pszResult;
        }
    }

    std::string ErrorText(int iErrorNumber)
    {
        char acBuffer[256] = {0};
        return std::string(Pick(strerror_r(iErrorNumber, acBuffer, sizeof(acBuffer)), acBuffer));
    }
}
