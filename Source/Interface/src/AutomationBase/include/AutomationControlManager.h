#pragma once
// The client of the console's control manager service: applies parameter records to the console
// (in requests of at most 1500 records once a set is large) and transmits MIDI, one request at a
// time through the queue manager.
#include <string>

#include "Array.h"
#include "CControlManagerInterfaceProxy.h"
#include "GenericAutomationQueueManager.h"
#include "PPCPacket.h"

typedef CArray<tPPCPacket, tPPCPacket> tAutomationPPCArray;

class CAutomationControlManager
    : public CGenericAutomationQueueManager<ControlManagerInterface::CControlManagerInterfaceProxy, tAutomationPPCArray>
{
    typedef CGenericAutomationQueueManager<ControlManagerInterface::CControlManagerInterfaceProxy, tAutomationPPCArray> TQueue;

public:
    // Sets of this many records or more are split when bulk splitting is on.
    static constexpr int g_nBulkThresholdRecords = 501;
    static constexpr int g_nChunkRecords = 1500;
    static constexpr unsigned long g_ulRequestTimeout = 20;
    // How long one host's move may take before it is abandoned.
    static constexpr int g_nMoveTimeoutSeconds = 30;

    CAutomationControlManager(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog);
    ~CAutomationControlManager() override;

    // Queues one or more apply requests carrying the records, in order. GUI thread.
    void ApplyPPCs(tAutomationPPCArray const& roRecords);
    // Queues the transmission of a MIDI byte stream from a line I/O box; true.
    bool SendMidi(unsigned long ulBox, PortableTypes::CData const& roStream);

    // The console's two control hosts, and the ssh client that reaches them; settings of the
    // system. Nothing runs the move unless a MIDI mapping clear is outstanding.
    static void SetMappingMove(std::string const& roFirstHost, std::string const& roSecondHost, std::string const& roSshProgram = "ssh");

    using TQueue::ServiceMessage;
    Messaging::EClientMessagingError ServiceMessage(ControlManagerInterface::CApplyPPCsResponse const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ControlManagerInterface::CTransmitMIDIResponse const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ControlManagerInterface::CClearMIDIMappingResponse const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ControlManagerInterface::CApplyPPCsNAK const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ControlManagerInterface::CTransmitMIDINAK const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ControlManagerInterface::CClearMIDIMappingNAK const& roMessage) override;
    Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType) override;

    void DoRequestProcessing(Messaging::CRequest* poRequest, tAutomationPPCArray* poData) override;
    void Do() override;

    // Runs one host's move and returns the exit code of the ssh client (-1 when it could not be
    // run or was abandoned). Argument vector, no shell; batch mode, bounded connection time.
    static int RunMappingMove(std::string const& roHost);

private:
    // The two moves of a mapping clear, on the worker thread; then the request is finished.
    void MoveMidiMapping();

    std::atomic<bool> m_bMappingMovePending;
};

// Splits bulk parameter sets into several apply requests (on from the start).
extern bool g_bBreakupBulkPPCS;
