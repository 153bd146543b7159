// Fuzz target of the console simulator's system interface services: the input is the bytes of one
// read from a client, served as the stream server serves them (split into messages by their size
// words, each request decoded by its service and answered). The answers and notifications are kept
// instead of sent, and each must be one whole message whose size word is its length; answers go to
// the client that asked.
//
// Every input gets a service set of its own over folders made fresh in the target's temporary folder
// (created once in /dev/shm, removed at exit), so no input sees another's files, show or library.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ServiceSetSupport.h"
#include "TemporaryFolder.h"

namespace
{
    char const* const g_pszClient = "0.0.0.2";

    void Check(bool bHolds, char const* pszWhat)
    {
        if (!bHolds)
        {
            std::fprintf(stderr, "ConsoleSimulatorServicesFuzzer: %s\n", pszWhat);
            std::abort();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t uiSize)
{
    // In memory: every input makes and removes a dozen folders and files.
    static testsupport::CTemporaryFolder s_oFolder("consolesim-services-fuzz", "/dev/shm");
    Check(!s_oFolder.Path().empty(), "no temporary folder");
    consolesim_testing::CFreshServices oFresh(s_oFolder.Path());
    Check(oFresh.Prepared(), "the services did not start");
    oFresh.Services().ServeBuffer(g_pszClient, std::string(reinterpret_cast<char const*>(pucData), uiSize));
    for (consolesim_testing::SSent const& roSent : oFresh.Sink().m_oSent)
    {
        consolesim_testing::SHeader const oHeader = consolesim_testing::HeaderOf(roSent.oBytes);
        Check(roSent.oBytes.size() >= 8 && oHeader.ulSize == roSent.oBytes.size(), "a message sent with a wrong size word");
        Check(oHeader.uiType != 2 || roSent.oClient == g_pszClient, "an answer sent to another client");
    }
    return 0;
}
