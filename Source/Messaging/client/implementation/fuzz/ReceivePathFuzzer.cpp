// The receive side of the messaging client over bytes from outside: one receive of arbitrary bytes
// is split into messages, routed to the proxies of interfaces 1, 4 and 16 (and through interface 0
// for subscription answers) and decoded. With the first byte's low bit set, the input is shaped
// into messages with consistent size fields, so the decoders see plausible headers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tests/ProxyTestSupport.h"
#include "SilentLog.h"

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    struct SHarness
    {
        SHarness()
            : poSocket(new CScriptedSocket(oLog)), oManager(poSocket, oLog), oProxy1(1, oManager, oLog), oProxy4(4, oManager, oLog),
              oProxy16(16, oManager, oLog)
        {
        }
        testsupport::CSilentLog oLog;
        CScriptedSocket* poSocket;
        CClientMessagingManager oManager;
        CRecordingProxy oProxy1, oProxy4, oProxy16;
    };

    std::string Shape(uint8_t const* pucData, size_t ulSize)
    {
        static uint8_t const aucInterfaces[] = {0, 1, 4, 16, 9};
        std::string strOut;
        size_t ulOffset = 0;
        while (ulOffset + 9 <= ulSize)
        {
            size_t ulLength = 8 + pucData[ulOffset] % 24;
            if (ulOffset + 1 + ulLength > ulSize)
                ulLength = ulSize - ulOffset - 1;
            std::string strMessage(reinterpret_cast<char const*>(pucData + ulOffset + 1), ulLength);
            strMessage[0] = 0;
            strMessage[1] = 0;
            strMessage[2] = 0;
            strMessage[3] = static_cast<char>(ulLength);
            strMessage[4] = static_cast<char>(strMessage[4] & 0x0F);
            strMessage[6] = static_cast<char>(aucInterfaces[static_cast<uint8_t>(strMessage[6]) % 5]);
            strOut += strMessage;
            ulOffset += 1 + ulLength;
        }
        return strOut;
    }
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t ulSize)
{
    if (ulSize < 2)
        return 0;
    // A manager and its proxies of this input only: nothing carries over to the next input.
    SHarness oHarness;
    SHarness* const s_poHarness = &oHarness;
    // Some inputs meet proxies that await an answer numbered 1.
    for (CRecordingProxy* poProxy : {&s_poHarness->oProxy1, &s_poHarness->oProxy4, &s_poHarness->oProxy16})
    {
        poProxy->Reset();
        if (pucData[0] & 0x02)
        {
            CTestRequest oRequest(poProxy->GetInterface(), pucData[1] % 100);
            poProxy->Send(oRequest, 60);
        }
    }
    std::string const strBytes = (pucData[0] & 0x01) ? Shape(pucData + 2, ulSize - 2) : std::string(reinterpret_cast<char const*>(pucData + 2), ulSize - 2);
    s_poHarness->poSocket->ClearSent();
    s_poHarness->poSocket->Stage(strBytes);
    s_poHarness->oManager.ServiceMessages();
    return 0;
}
