#include "AutomationControlManager.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "AutomationLog.h"
#include "GlobalData.h"

extern char** environ;

bool g_bBreakupBulkPPCS = true;

namespace
{
    char const* const g_pszMappingFrom = "/opt/tavik/var/midi/MIDIMappingNew.xml";
    char const* const g_pszMappingTo = "/opt/tavik/var/midi/MIDIMapping.xml";

    std::mutex g_oMoveSettingsMutex;
    std::string g_strFirstHost = "192.168.1.1";
    std::string g_strSecondHost = "192.168.1.2";
    std::string g_strSshProgram = "ssh";

    void SetUpdateState(int nState)
    {
        CMutexLocker oLock(g_mutCurrentUpdateSync);
        CGlobalDataSingleton::Instance().m_nCurrentUpdateState = nState;
    }
}

CAutomationControlManager::CAutomationControlManager(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog)
    : TQueue(roManager, roLog), m_bMappingMovePending(false)
{
    StartWorker();
}

CAutomationControlManager::~CAutomationControlManager()
{
    StopService();
}

void CAutomationControlManager::SetMappingMove(std::string const& roFirstHost, std::string const& roSecondHost, std::string const& roSshProgram)
{
    std::lock_guard<std::mutex> oLock(g_oMoveSettingsMutex);
    g_strFirstHost = roFirstHost;
    g_strSecondHost = roSecondHost;
    g_strSshProgram = roSshProgram;
}

void CAutomationControlManager::ApplyPPCs(tAutomationPPCArray const& roRecords)
{
    int const nRecords = roRecords.GetSize();
    int nChunk = nRecords;
    if (nRecords >= g_nBulkThresholdRecords && g_bBreakupBulkPPCS)
        nChunk = g_nChunkRecords;
    int nStart = 0;
    do
    {
        int const nCount = std::min(nChunk, nRecords - nStart);
        AutomationLog::Log(1, CDeferredLogger::enCI, "making request for %d ppcs\n", nCount);
        auto* poRequest = new ControlManagerInterface::CApplyPPCsRequest();
        poRequest->SetDescriptiveText("unknown");
        poRequest->SetNumberOfPPCs(static_cast<unsigned long>(nCount));
        poRequest->SetApplyAtomically(true);
        auto* poPayload = new tAutomationPPCArray();
        poPayload->insert(poPayload->end(), roRecords.begin() + nStart, roRecords.begin() + nStart + nCount);
        QueueRequest(poRequest, g_ulRequestTimeout, poPayload);
        nStart += nCount;
    } while (nStart < nRecords);
}

bool CAutomationControlManager::SendMidi(unsigned long ulBox, PortableTypes::CData const& roStream)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "making request midi TX box %d \n", static_cast<int>(ulBox));
    auto* poRequest = new ControlManagerInterface::CTransmitMIDIRequest();
    poRequest->SetLineIOBox(ulBox);
    poRequest->SetMIDIStream(roStream);
    QueueRequest(poRequest, g_ulRequestTimeout, nullptr);
    return true;
}

void CAutomationControlManager::DoRequestProcessing(Messaging::CRequest* poRequest, tAutomationPPCArray* poData)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "in DoRequestProcessing\n");
    auto* poApply = dynamic_cast<ControlManagerInterface::CApplyPPCsRequest*>(poRequest);
    if (poApply == nullptr || poData == nullptr)
        return;
    unsigned long const ulBytes = static_cast<unsigned long>(poData->size() * sizeof(tPPCPacket));
    unsigned char* pucBlock = new unsigned char[ulBytes == 0 ? 1 : ulBytes];
    if (ulBytes != 0)
        std::memcpy(pucBlock, poData->data(), ulBytes);
    PortableTypes::CDataPointer oPointer(pucBlock, ulBytes, true);
    poApply->SetPPCArray(PortableTypes::CData(oPointer));
}

Messaging::EClientMessagingError CAutomationControlManager::ServiceMessage(ControlManagerInterface::CApplyPPCsResponse const&)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "RESPONSE [CApplyPPCsResponse]");
    HandleResponses();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationControlManager::ServiceMessage(ControlManagerInterface::CTransmitMIDIResponse const&)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "RESPONSE [CTransmitMIDIResponse]");
    HandleResponses();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationControlManager::ServiceMessage(ControlManagerInterface::CApplyPPCsNAK const& roMessage)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "NAK [CApplyPPCsNAK]%x", static_cast<unsigned>(roMessage.GetErrorCode()));
    HandleResponses();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationControlManager::ServiceMessage(ControlManagerInterface::CTransmitMIDINAK const& roMessage)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "NAK [CTransmitMIDINAK]  %x ", static_cast<unsigned>(roMessage.GetErrorCode()));
    HandleResponses();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationControlManager::ServiceMessage(ControlManagerInterface::CClearMIDIMappingNAK const&)
{
    AutomationLog::Log(2, CDeferredLogger::enCI, "Received CClearMIDIMappingNAK");
    SetUpdateState(7);
    HandleResponses();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

// The moves run commands on the console's hosts: they are made only for the answer to a mapping
// clear that is outstanding, and on the worker thread, never on the messaging thread.
Messaging::EClientMessagingError CAutomationControlManager::ServiceMessage(ControlManagerInterface::CClearMIDIMappingResponse const&)
{
    bool bOutstanding = false;
    WithOutstandingRequest([&bOutstanding](Messaging::CRequest* poRequest) {
        bOutstanding = dynamic_cast<ControlManagerInterface::CClearMIDIMappingRequest*>(poRequest) != nullptr;
    });
    if (!bOutstanding)
    {
        AutomationLog::Log(2, CDeferredLogger::enCI, "CClearMIDIMappingResponse handler: no MIDI mapping clear is outstanding; ignored\n");
        HandleResponses();
        return Messaging::ECLIENT_ERR_NO_ERROR;
    }
    m_bMappingMovePending = true;
    WakeWorker();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationControlManager::ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType)
{
    AutomationLog::Log(1, CDeferredLogger::enCI, "TIMEOUT - no response received for last message.");
    {
        CMutexLocker oLock(g_mutCurrentUpdateSync);
        int& rnState = CGlobalDataSingleton::Instance().m_nCurrentUpdateState;
        if (rnState == 3)
            rnState = 6;
    }
    HandleResponses();
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

void CAutomationControlManager::Do()
{
    if (m_bMappingMovePending.exchange(false))
        MoveMidiMapping();
    TQueue::Do();
}

void CAutomationControlManager::MoveMidiMapping()
{
    std::string strFirst, strSecond;
    {
        std::lock_guard<std::mutex> oLock(g_oMoveSettingsMutex);
        strFirst = g_strFirstHost;
        strSecond = g_strSecondHost;
    }
    int nFailure = 0;
    bool bMoved = true;
    for (std::string const* poHost : {&strFirst, &strSecond})
    {
        int const nResult = RunMappingMove(*poHost);
        bool const bHostMoved = nResult == 0;
        AutomationLog::Log(bHostMoved ? 1 : 2, CDeferredLogger::enCI, "CClearMIDIMappingResponse handler %s %s to %s on %s\n",
                           bHostMoved ? "successfully moved" : "failed to move", g_pszMappingFrom, g_pszMappingTo, poHost->c_str());
        if (!bHostMoved)
        {
            bMoved = false;
            nFailure = nResult;
            break;
        }
    }
    if (bMoved)
        SetUpdateState(4);
    else
    {
        SetUpdateState(7);
        AutomationLog::Log(2, CDeferredLogger::enCI, "Failed with error:%d", nFailure);
        char const* pszText = nFailure > 0 ? std::strerror(nFailure) : nullptr;
        AutomationLog::Log(2, CDeferredLogger::enCI, "%s", pszText != nullptr ? pszText : "Unknown error message");
    }
    HandleResponses();
}

int CAutomationControlManager::RunMappingMove(std::string const& roHost)
{
    std::string strProgram;
    {
        std::lock_guard<std::mutex> oLock(g_oMoveSettingsMutex);
        strProgram = g_strSshProgram;
    }
    std::string const strRemote = std::string("mv -f ") + g_pszMappingFrom + " " + g_pszMappingTo;
    std::vector<std::string> aoArguments = {strProgram, "-o", "BatchMode=yes", "-o", "ConnectTimeout=5", "--", roHost, strRemote};
    std::vector<char*> apcArguments;
    for (std::string& roArgument : aoArguments)
        apcArguments.push_back(&roArgument[0]);
    apcArguments.push_back(nullptr);

    pid_t nChild = 0;
    if (posix_spawnp(&nChild, strProgram.c_str(), nullptr, nullptr, apcArguments.data(), environ) != 0)
        return -1;
    for (int nTick = 0; nTick < g_nMoveTimeoutSeconds * 10; ++nTick)
    {
        int nStatus = 0;
        pid_t const nDone = waitpid(nChild, &nStatus, WNOHANG);
        if (nDone == nChild)
            return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        if (nDone < 0 && errno != EINTR)
            return -1;
        timespec const oPause = {0, 100000000L};
        nanosleep(&oPause, nullptr);
    }
    kill(nChild, SIGKILL);
    int nStatus = 0;
    while (waitpid(nChild, &nStatus, 0) < 0 && errno == EINTR)
    {
    }
    return -1;
}
