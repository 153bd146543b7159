#include "NetworkIdentity.h"

#include "DeferredLogger.h"
#include "FastIniFileReader.h"
#include "PathPrefix.h"
#include "PlatformShims.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace
{
int HardwareBay() { return CHardwareUtilities::GetBayID(); }

}  // namespace

CServerVirtualIPCreator::CServerVirtualIPCreator(MulticastStream::CIPString& address) { address = "0.0.0.1"; }

CLocalVirtualIPCreator::CLocalVirtualIPCreator(MulticastStream::CIPString& address, BayQueryFn query,
                                               const char* settingsPath)
{
    const int bay = (query ? query : &HardwareBay)();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    int n = bay + 2;
    if (bay == -1 || bay == -2)
    {
        GetLogger()->LogMessage(1, 0, "CLocalVirtualIPCreator::CLocalVirtualIPCreator - bay query failed (%d)\n", bay);
        std::unique_ptr<CFastIniFileReader> reader(settingsPath ? new CFastIniFileReader(settingsPath)
                                                                : new CFastIniFileReader());
        n = reader->m_abyAddress[3];
    }
    char text[32];
    std::snprintf(text, sizeof text, "0.0.0.%d", n);
    address = text;
    GetLogger()->LogMessage(1, 0, "CLocalVirtualIPCreator::CLocalVirtualIPCreator - using virtual IP %s\n", text);
}

CBayIDConfiguredIPAddress::CBayIDConfiguredIPAddress(const char* network, BayQueryFn query)
{
    int bay = (query ? query : &HardwareBay)();
    if (bay == -1 || bay == -2)
    {
        GetLogger()->LogMessage(1, 0, "CBayIDConfiguredIPAddress - bay query failed (%d)\n", bay);
        bay = 1;
    }
    if (network)
        m_strAddress = std::string(network) + "." + std::to_string(bay);
}

const std::string& GUILogDirectory()
{
    if (g_strLogDir.empty())
    {
        std::unique_ptr<char[]> path(AddLogPathPrefix("/gui"));
        if (path)
            g_strLogDir = path.get();
    }
    return g_strLogDir;
}

// Made in this order when the program starts: the two addresses, then their creators, which
// rewrite them. The log folder is formed on first use: the user's folders are read from the
// environment only once the program runs.
std::string g_strLogDir;
MulticastStream::CIPString k_ipLocal("127.0.0.1");
MulticastStream::CIPString k_ipServer("127.0.0.1");
static CLocalVirtualIPCreator localIP(k_ipLocal);
static CServerVirtualIPCreator serverIP(k_ipServer);
const char* const g_cstrControlNetwork = "192.168.20";
CBayIDConfiguredIPAddress g_cstrControlAddress(g_cstrControlNetwork);
