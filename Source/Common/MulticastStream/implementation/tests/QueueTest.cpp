// Packet records and their pool, the transmit timeline under an injected clock, the transmit queue,
// and reassembly in the receive queue.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "CMulticastPacketRecord.h"
#include "CMulticastRXMessageQueue.h"
#include "CMulticastTXMessageQueue.h"
#include "StreamTestSupport.h"

using namespace MulticastStream;
using StreamTest::CFakeClock;
using StreamTest::CScopedLog;

namespace
{
    unsigned long const g_ulMax = CMulticastStreamHeader::g_ulMaxPayloadSize;

    // The stream side of a transmit message: records every datagram, or refuses them.
    class CRecordingSender : public IMulticastPacketSender
    {
    public:
        bool SendMulticast(unsigned char const* pucBuffer, unsigned int uiSize) override { return Record(pucBuffer, uiSize); }
        bool SendTargetted(Networking::CIPv4EndPointAddress const&, unsigned char const* pucBuffer, unsigned int uiSize) override
        {
            return Record(pucBuffer, uiSize);
        }
        std::vector<CMulticastStreamHeader> m_oSent;
        bool m_bFail = false;

    private:
        bool Record(unsigned char const* pucBuffer, unsigned int uiSize)
        {
            if (m_bFail)
                return false;
            EXPECT_GE(uiSize, 44u);
            m_oSent.push_back(CMulticastStreamHeader::FromBytes(pucBuffer));
            return true;
        }
    };

    CMulticastStreamHeader Answer(CMulticastStreamHeader const& roFragment, char const* pszFrom, bool bACK)
    {
        return CMulticastStreamHeader(44, bACK ? EPACKET_TYPE_MESSAGE_FRAGMENT_ACK : EPACKET_TYPE_MESSAGE_FRAGMENT_NAK, roFragment.GetMessageID(), 0,
                                      roFragment.GetFragment(), roFragment.GetFragmentMax(), CIPAddressOctets(pszFrom),
                                      roFragment.GetSourceVirtualIPAddress());
    }

    CMulticastStreamHeader Fragment(char const* pszSource, uint32_t ulID, uint32_t ulMessageSize, uint16_t usFragment, uint16_t usMax, size_t uPayload)
    {
        return CMulticastStreamHeader(44 + uPayload, EPACKET_TYPE_MESSAGE_FRAGMENT, ulID, ulMessageSize, usFragment, usMax, CIPAddressOctets(pszSource),
                                      CIPAddressOctets("0.0.0.1"));
    }

    std::list<CIPAddressOctets> const g_oNoHosts;
    Networking::CIPv4EndPointAddress const g_oTarget("127.0.0.1", 25999);
}

TEST(PacketPool, GrowsInBlocksToFiftyAndRefusesBeyond)
{
    CScopedLog oLog;
    std::vector<CMulticastTXPacketRecord*> oHeld;
    CMulticastPacketRecordPool::SStatistics const oStart = CMulticastPacketRecordPool::GetStatistics();
    EXPECT_EQ(0u, oStart.ulAllocated % 5);
    for (;;)
    {
        CMulticastTXPacketRecord* poRecord = CMulticastPacketRecordPool::AllocateTXPacketRecord();
        if (poRecord == nullptr)
            break;
        oHeld.push_back(poRecord);
        ASSERT_LE(oHeld.size(), 50u);
    }
    CMulticastPacketRecordPool::SStatistics const oFull = CMulticastPacketRecordPool::GetStatistics();
    EXPECT_EQ(50u, oFull.ulAllocated);
    EXPECT_EQ(0u, oFull.ulFree);
    EXPECT_EQ(50u, oFull.ulBusy);
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CPacketRecordPool::AllocateTXPacketRecord] failed, no free packets."));
    EXPECT_TRUE(oLog.m_oLog.Has("I", "packet records allocated (50)"));

    CMulticastTXPacketRecord* poFirst = oHeld.front();
    for (CMulticastTXPacketRecord* poRecord : oHeld)
        CMulticastPacketRecordPool::ReleaseTXPacketRecord(poRecord);
    CMulticastPacketRecordPool::ReleaseTXPacketRecord(poFirst);
    EXPECT_TRUE(oLog.m_oLog.Has("C", "failed to locate specified address"));
    CMulticastPacketRecordPool::SStatistics const oEnd = CMulticastPacketRecordPool::GetStatistics();
    EXPECT_EQ(50u, oEnd.ulFree);
    EXPECT_EQ(0u, oEnd.ulTXInUse);
}

TEST(PacketPool, RecordsAcceptPacketsUpToTheBuffer)
{
    CMulticastTXPacketRecord* poRecord = CMulticastPacketRecordPool::AllocateTXPacketRecord();
    ASSERT_NE(nullptr, poRecord);
    std::vector<unsigned char> oPayload(g_ulMax + 1, 0x5A);
    EXPECT_TRUE(poRecord->PopulatePacket(Fragment("0.0.0.2", 1, g_ulMax, 1, 1, g_ulMax), oPayload.data(), g_ulMax));
    EXPECT_FALSE(poRecord->PopulatePacket(Fragment("0.0.0.2", 1, g_ulMax + 1, 1, 1, g_ulMax + 1), oPayload.data(), g_ulMax + 1));
    EXPECT_FALSE(poRecord->PopulatePacket(Fragment("0.0.0.2", 1, 10, 1, 1, 11), oPayload.data(), 10));
    poRecord->Reset();
    unsigned long ulSize = 99;
    EXPECT_EQ(nullptr, poRecord->GetPacketHeader());
    EXPECT_EQ(nullptr, poRecord->GetPacketPayload(ulSize));
    EXPECT_EQ(0u, ulSize);

    CIPAddressOctets const oA("0.0.0.2"), oB("0.0.0.3");
    EXPECT_TRUE(poRecord->AddACK(oA));
    EXPECT_FALSE(poRecord->AddACK(oA));
    EXPECT_FALSE(poRecord->HostResponsesComplete({oA, oB}));
    EXPECT_TRUE(poRecord->AddNAK(oB));
    EXPECT_TRUE(poRecord->HostResponsesComplete({oA, oB}));
    EXPECT_TRUE(poRecord->HostResponsesComplete({}));
    CMulticastPacketRecordPool::ReleaseTXPacketRecord(poRecord);
}

TEST(TransmitMessage, CutsMessagesIntoFragments)
{
    std::vector<unsigned char> oData(g_ulMax + 1, 1);
    struct SCase
    {
        unsigned long ulSize;
        bool bComplete;
        unsigned long ulFragments;
    } const aoCases[] = {{g_ulMax, true, 1}, {g_ulMax + 1, true, 2}, {0, false, 0}};
    for (SCase const& roCase : aoCases)
    {
        CMulticastTXMessage const oMessage(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 9, oData.data(), roCase.ulSize, nullptr);
        EXPECT_EQ(roCase.bComplete, oMessage.IsComplete()) << roCase.ulSize;
        EXPECT_EQ(roCase.ulFragments, oMessage.GetPacketCount()) << roCase.ulSize;
    }
    CMulticastTXMessage const oNull(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 9, nullptr, 10, nullptr);
    EXPECT_FALSE(oNull.IsComplete());

    // More fragments than the pool can give: not complete, and nothing held afterwards.
    std::vector<unsigned char> oHuge(51 * g_ulMax, 2);
    CMulticastPacketRecordPool::SStatistics const oBefore = CMulticastPacketRecordPool::GetStatistics();
    {
        CMulticastTXMessage const oTooBig(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 9, oHuge.data(), oHuge.size(), nullptr);
        EXPECT_FALSE(oTooBig.IsComplete());
        EXPECT_EQ(0u, oTooBig.GetPacketCount());
    }
    EXPECT_EQ(oBefore.ulTXInUse, CMulticastPacketRecordPool::GetStatistics().ulTXInUse);
}

// The whole life of a two-fragment targetted message on an injected clock.
TEST(TransmitMessage, TimelineOfSendsResendsAndSuccess)
{
    CFakeClock oClock(5000, 0);
    CRecordingSender oSender;
    std::vector<unsigned char> oData(g_ulMax + 10, 3);
    CTXMessageCompletionEvent oEvent;
    CMulticastTXMessage oMessage(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 42, oData.data(), oData.size(), &oEvent);
    ASSERT_TRUE(oMessage.IsComplete());

    // First pass: fragment 1 goes out once, fragment 2 waits for it.
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
    ASSERT_EQ(1u, oSender.m_oSent.size());
    EXPECT_EQ(1, oSender.m_oSent[0].GetFragment());
    // Half a second exactly is still within the answer period: nothing is resent.
    CFakeClock::Advance(500000);
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
    EXPECT_EQ(1u, oSender.m_oSent.size());
    // Past it: the fragment is sent again.
    CFakeClock::Advance(1);
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
    ASSERT_EQ(2u, oSender.m_oSent.size());
    EXPECT_EQ(1, oSender.m_oSent[1].GetFragment());

    // Its ACK moves the message on to fragment 2 in the next pass; a second ACK is not recorded twice.
    EXPECT_TRUE(oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(Answer(oSender.m_oSent[0], "0.0.0.1", true))));
    EXPECT_FALSE(oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(Answer(oSender.m_oSent[0], "0.0.0.1", true))));
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
    ASSERT_EQ(3u, oSender.m_oSent.size());
    EXPECT_EQ(2, oSender.m_oSent[2].GetFragment());
    EXPECT_TRUE(oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(Answer(oSender.m_oSent[2], "0.0.0.1", true))));
    EXPECT_EQ(ETX_COMPLETION_STATUS_SUCCESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
    bool bTimedOut = true;
    EXPECT_EQ(ETX_COMPLETION_STATUS_SUCCESS, oEvent.WaitForCompletion(0, 0, bTimedOut));
    EXPECT_FALSE(bTimedOut);
}

TEST(TransmitMessage, TimesOutAtTheFifthExpiry)
{
    CFakeClock oClock(6000, 900000);
    CRecordingSender oSender;
    unsigned char aucData[100] = {};
    CTXMessageCompletionEvent oEvent;
    CMulticastTXMessage oMessage(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 7, aucData, sizeof(aucData), &oEvent);
    ETXCompletionStatus eStatus = oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts);
    int iPasses = 0;
    while (eStatus == ETX_COMPLETION_STATUS_IN_PROGRESS && iPasses++ < 100)
    {
        CFakeClock::Advance(100000);
        eStatus = oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts);
    }
    EXPECT_EQ(ETX_COMPLETION_STATUS_TIMEOUT, eStatus);
    // Five sends, the last expiring about 2.5 s after the first.
    EXPECT_EQ(5u, oSender.m_oSent.size());
    EXPECT_GE(iPasses, 25);
    EXPECT_LE(iPasses, 30);
    bool bTimedOut = false;
    EXPECT_EQ(ETX_COMPLETION_STATUS_TIMEOUT, oEvent.WaitForCompletion(0, 0, bTimedOut));
}

TEST(TransmitMessage, FailedSendsRefusalsAndOldAge)
{
    CFakeClock oClock(7000, 0);
    unsigned char aucData[100] = {};
    {
        // Three failed sends of a fragment fail the message; a failed send is retried at once.
        CRecordingSender oSender;
        oSender.m_bFail = true;
        CMulticastTXMessage oMessage(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 1, aucData, sizeof(aucData), nullptr);
        EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
        EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
        EXPECT_EQ(ETX_COMPLETION_STATUS_FAILED_TO_SEND, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
    }
    {
        // A targetted fragment that is refused fails the whole message, even after an ACK of another.
        CRecordingSender oSender;
        std::vector<unsigned char> oData(g_ulMax + 1, 4);
        CMulticastTXMessage oMessage(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 2, oData.data(), oData.size(), nullptr);
        oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts);
        oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(Answer(oSender.m_oSent[0], "0.0.0.1", true)));
        oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts);
        oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(Answer(oSender.m_oSent[1], "0.0.0.1", false)));
        EXPECT_EQ(ETX_COMPLETION_STATUS_FAILED_TO_SEND, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
        // Answers with a wrong fragment count or number are not recorded.
        CMulticastStreamHeader oWrong(44, EPACKET_TYPE_MESSAGE_FRAGMENT_ACK, 2, 0, 3, 2, CIPAddressOctets("0.0.0.1"), CIPAddressOctets("0.0.0.2"));
        EXPECT_FALSE(oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(oWrong)));
        CMulticastStreamHeader oWrongMax(44, EPACKET_TYPE_MESSAGE_FRAGMENT_ACK, 2, 0, 1, 3, CIPAddressOctets("0.0.0.1"), CIPAddressOctets("0.0.0.2"));
        EXPECT_FALSE(oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(oWrongMax)));
    }
    {
        // A message still unanswered 22 s after it was built is purged, whatever its retries.
        CRecordingSender oSender;
        CTXMessageCompletionEvent oEvent;
        CMulticastTXMessage oMessage(g_oTarget, CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.1"), 3, aucData, sizeof(aucData), &oEvent);
        oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts);
        CFakeClock::Advance(21000000);
        EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
        CFakeClock::Advance(1000000);
        EXPECT_EQ(ETX_COMPLETION_STATUS_PURGED, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), g_oNoHosts));
        bool bTimedOut = false;
        EXPECT_EQ(ETX_COMPLETION_STATUS_PURGED, oEvent.WaitForCompletion(0, 0, bTimedOut));
    }
}

TEST(TransmitMessage, MulticastNeedsEveryKnownHost)
{
    CFakeClock oClock(8000, 0);
    CRecordingSender oSender;
    unsigned char aucData[10] = {};
    std::list<CIPAddressOctets> oHosts{CIPAddressOctets("0.0.0.2"), CIPAddressOctets("0.0.0.3")};
    CMulticastTXMessage oMessage(CIPAddressOctets("0.0.0.1"), CIPAddressOctets("255.255.255.255"), 5, aucData, sizeof(aucData), nullptr);
    oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), oHosts);
    oMessage.CatalogFragmentResponse(CMulticastTXResponseRecord(Answer(oSender.m_oSent[0], "0.0.0.2", true)));
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), oHosts));
    // With the silent host gone from the known hosts, the fragment counts as answered.
    oHosts.pop_back();
    EXPECT_EQ(ETX_COMPLETION_STATUS_SUCCESS, oMessage.UpdateMessageStatus(oSender, CFakeClock::Now(), oHosts));
}

TEST(TransmitQueue, IdsHostsAnswersAndOutcomes)
{
    CScopedLog oLog;
    CFakeClock oClock(9000, 0);
    CMulticastTXMessageQueue oQueue;
    unsigned char aucData[10] = {};
    CIPAddressOctets const oA("0.0.0.2"), oB("0.0.0.3"), oMe("0.0.0.1");

    // A message that cannot be built uses up its id.
    EXPECT_EQ(ETX_COMPLETION_STATUS_FAILED_TO_QUEUE, oQueue.QueueMessage(oMe, oA, nullptr, 10, nullptr));
    EXPECT_EQ(2u, oQueue.GenerateNextMessageID());
    EXPECT_EQ(1u, oQueue.GetMetrics().m_ullMessagesDroppedIncomplete);

    // Host scheduling: removals before additions; a reset drops what came before it.
    oQueue.ScheduleAddKnownRemoteHost(oA);
    oQueue.ScheduleRemoveKnownRemoteHost(oA);
    oQueue.UpdateKnownRemoteHosts();
    EXPECT_TRUE(oLog.m_oLog.Has("W", "attempting to remove host VIP (0.0.0.2)"));
    ASSERT_EQ(1u, oQueue.GetKnownRemoteHosts().size());
    oQueue.ScheduleAddKnownRemoteHost(oB);
    oQueue.ScheduleResetKnownRemoteHosts();
    oQueue.ScheduleAddKnownRemoteHost(oB);
    oQueue.UpdateKnownRemoteHosts();
    ASSERT_EQ(1u, oQueue.GetKnownRemoteHosts().size());
    EXPECT_TRUE(oQueue.GetKnownRemoteHosts().front() == oB);

    // Two messages: the answered one leaves, the other stays; an answer for no message is dropped.
    CRecordingSender oSender;
    CTXMessageCompletionEvent oEvent;
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oQueue.QueueMessage(g_oTarget, oMe, oA, aucData, sizeof(aucData), &oEvent));
    EXPECT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS, oQueue.QueueMessage(g_oTarget, oMe, oA, aucData, sizeof(aucData), nullptr));
    oQueue.UpdateQueueStatus(oSender);
    ASSERT_EQ(2u, oSender.m_oSent.size());
    oQueue.QueueFragmentACK(Answer(oSender.m_oSent[0], "0.0.0.2", true));
    CMulticastStreamHeader oStray(44, EPACKET_TYPE_MESSAGE_FRAGMENT_ACK, 999, 0, 1, 1, oA, oMe);
    oQueue.QueueFragmentACK(oStray);
    oQueue.ProcessQueuedResponses();
    oQueue.UpdateQueueStatus(oSender);
    EXPECT_EQ(1u, oQueue.GetMessageQueueSize());
    CTXMessageQueueMetrics const oMetrics = oQueue.GetMetrics();
    EXPECT_EQ(1u, oMetrics.m_ullStatusSuccess);
    EXPECT_EQ(1u, oMetrics.m_ullResponsesDropped);
    EXPECT_EQ(2u, oMetrics.m_ullResponsesACK);
    bool bTimedOut = false;
    EXPECT_EQ(ETX_COMPLETION_STATUS_SUCCESS, oEvent.WaitForCompletion(0, 0, bTimedOut));
}

TEST(TransmitQueue, IdsWrapWithoutTheAllOnesValue)
{
    CMulticastTXMessageQueue oQueue;
    for (uint32_t i = 1; i < 10; ++i)
        EXPECT_EQ(i, oQueue.GenerateNextMessageID());
}

TEST(TransmitQueue, DestroyingTheQueueWakesAWaitingSender)
{
    CTXMessageCompletionEvent oEvent;
    ETXCompletionStatus eSeen = ETX_COMPLETION_STATUS_NOT_AVAILABLE;
    std::thread oWaiter;
    {
        CMulticastTXMessageQueue oQueue;
        unsigned char aucData[10] = {};
        ASSERT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS,
                  oQueue.QueueMessage(CIPAddressOctets("0.0.0.1"), CIPAddressOctets("0.0.0.2"), aucData, sizeof(aucData), &oEvent));
        oWaiter = std::thread([&] { eSeen = oEvent.WaitForCompletion(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    oWaiter.join();
    EXPECT_EQ(ETX_COMPLETION_STATUS_DESTROYED, eSeen);
}

TEST(TransmitQueue, ASenderThatStopsWaitingTakesItsEventBack)
{
    CMulticastTXMessageQueue oQueue;
    unsigned char aucData[10] = {};
    {
        CTXMessageCompletionEvent oEvent;
        ASSERT_EQ(ETX_COMPLETION_STATUS_IN_PROGRESS,
                  oQueue.QueueMessage(CIPAddressOctets("0.0.0.1"), CIPAddressOctets("0.0.0.2"), aucData, sizeof(aucData), &oEvent));
        bool bTimedOut = false;
        EXPECT_EQ(ETX_COMPLETION_STATUS_NOT_AVAILABLE, oEvent.WaitForCompletion(0, 20000000, bTimedOut));
        EXPECT_TRUE(bTimedOut);
        oQueue.DetachCompletionEvent(&oEvent);
    }
    // The queue's later outcome no longer reaches the event that is gone (checked by the sanitizers).
    CRecordingSender oSender;
    oQueue.UpdateQueueStatus(oSender);
}

TEST(ReceiveQueue, ReassemblesOutOfOrderAndRefusesWhatDoesNotFit)
{
    CScopedLog oLog;
    CFakeClock oClock(10000, 0);
    CMulticastRXMessageQueue oQueue;
    std::vector<unsigned char> aoPayloads[3] = {std::vector<unsigned char>(g_ulMax, 'a'), std::vector<unsigned char>(g_ulMax, 'b'),
                                                std::vector<unsigned char>(7, 'c')};
    uint32_t const ulSize = 2 * g_ulMax + 7;
    auto Offer = [&](uint16_t usFragment, uint16_t usMax = 3, char const* pszSource = "0.0.0.2", uint32_t ulID = 11) {
        std::vector<unsigned char> const& roPayload = aoPayloads[(usFragment >= 1 && usFragment <= 3) ? usFragment - 1 : 2];
        return oQueue.AddPacket(Fragment(pszSource, ulID, ulSize, usFragment, usMax, roPayload.size()), roPayload.data(), roPayload.size());
    };
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_REJECTED, Offer(2));  // no message starts with fragment 2
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer(1));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer(3));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_DUPLICATE, Offer(3));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_REJECTED, Offer(0));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_REJECTED, Offer(4));
    EXPECT_FALSE(oQueue.GetNextMessageDetail().m_bComplete);
    EXPECT_EQ(EADD_PACKET_RESULT_MESSAGE_COMPLETE, Offer(2));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_DUPLICATE, Offer(2));
    // The same id from another source is another message.
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer(1, 3, "0.0.0.3"));

    CRXMessageDetail const oDetail = oQueue.GetNextMessageDetail();
    ASSERT_TRUE(oDetail.m_bComplete);
    EXPECT_EQ(ulSize, oDetail.m_ulMessageSize);
    std::vector<unsigned char> oBuffer(ulSize);
    EXPECT_EQ(ulSize, oQueue.ConsumeMessage(oDetail, oBuffer.data(), oBuffer.size()));
    EXPECT_EQ('a', oBuffer[0]);
    EXPECT_EQ('b', oBuffer[g_ulMax]);
    EXPECT_EQ('c', oBuffer[ulSize - 1]);

    // A fragment resent after the message was taken is acknowledged again, not delivered twice.
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_DUPLICATE, Offer(1));
    EXPECT_EQ(1u, oQueue.GetMessageQueueSize());
    // Until the sender subscribes anew and numbers its messages from the start again.
    oQueue.ForgetSource(CIPAddressOctets("0.0.0.2"));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer(1));

    // Incomplete messages expire after 20 s; a complete one stays however old.
    unsigned char ucOne = 'z';
    EXPECT_EQ(EADD_PACKET_RESULT_MESSAGE_COMPLETE, oQueue.AddPacket(Fragment("0.0.0.4", 1, 1, 1, 1, 1), &ucOne, 1));
    CFakeClock::Advance(20000000);
    oQueue.PurgeExpired();
    EXPECT_EQ(3u, oQueue.GetMessageQueueSize());
    CFakeClock::Advance(1000000);
    oQueue.PurgeExpired();
    EXPECT_EQ(1u, oQueue.GetMessageQueueSize());
    EXPECT_EQ(2u, oQueue.GetMetrics().m_ullMessagesPurged);

    // A buffer too small still takes the message out of the queue, counted as too big.
    CRXMessageDetail const oSmall = oQueue.GetNextMessageDetail();
    ASSERT_TRUE(oSmall.m_bComplete);
    EXPECT_EQ(0u, oQueue.ConsumeMessage(oSmall, nullptr, 0));
    EXPECT_EQ(0u, oQueue.GetMessageQueueSize());
    EXPECT_EQ(1u, oQueue.GetMetrics().m_ullMessagesDroppedTooBig);
    oQueue.EraseMessage(oSmall);
    EXPECT_TRUE(oLog.m_oLog.Has("W", "[CMulticastRXMessageQueue::EraseMessage] failed to locate specified message"));
}

TEST(ReceiveQueue, AFullPoolRefusesNewMessages)
{
    std::vector<CMulticastTXPacketRecord*> oHeld;
    while (CMulticastTXPacketRecord* poRecord = CMulticastPacketRecordPool::AllocateTXPacketRecord())
        oHeld.push_back(poRecord);
    CMulticastRXMessageQueue oQueue;
    unsigned char ucOne = 1;
    EXPECT_EQ(EADD_PACKET_RESULT_NO_RESOURCES, oQueue.AddPacket(Fragment("0.0.0.2", 1, 1, 1, 1, 1), &ucOne, 1));
    EXPECT_EQ(1u, oQueue.GetMetrics().m_ullPacketsDroppedFailedToAllocate);
    for (CMulticastTXPacketRecord* poRecord : oHeld)
        CMulticastPacketRecordPool::ReleaseTXPacketRecord(poRecord);
}

TEST(ReceiveQueue, OneSourceHoldsAtMostItsShareOfThePool)
{
    CScopedLog oLog;
    CMulticastRXMessageQueue oQueue;
    unsigned long const ulShare = CMulticastRXMessageQueue::g_ulMaximumIncompleteRecordsPerSource;
    ASSERT_LT(ulShare, CMulticastPacketRecordPool::g_ulMaximumRecords);
    unsigned long const ulInUseBefore = CMulticastPacketRecordPool::GetStatistics().ulRXInUse;
    unsigned char aucPayload[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto Offer = [&](char const* pszSource, uint32_t ulID, uint16_t usFragment, uint16_t usMax) {
        return oQueue.AddPacket(Fragment(pszSource, ulID, 8u * usMax, usFragment, usMax, 8), aucPayload, 8);
    };
    // A peer starts forty messages and finishes none: its oldest go, it never holds more than its share.
    for (uint32_t ulID = 1; ulID <= 40; ++ulID)
        ASSERT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer("0.0.0.2", ulID, 1, 2)) << ulID;
    EXPECT_EQ(ulShare, CMulticastPacketRecordPool::GetStatistics().ulRXInUse - ulInUseBefore);
    EXPECT_EQ(40u - ulShare, oQueue.GetMetrics().m_ullMessagesDroppedOverShare);
    EXPECT_EQ(ulShare, oQueue.GetMessageQueueSize());
    // Its newest messages are the ones kept: the last can still be finished.
    EXPECT_EQ(EADD_PACKET_RESULT_MESSAGE_COMPLETE, Offer("0.0.0.2", 40, 2, 2));

    // Every other peer still gets records for its messages.
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer("0.0.0.3", 1, 1, 3));
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer("0.0.0.3", 1, 2, 3));
    EXPECT_EQ(EADD_PACKET_RESULT_MESSAGE_COMPLETE, Offer("0.0.0.3", 1, 3, 3));
    CRXMessageDetail const oDetail = oQueue.GetNextMessageDetail(CIPAddressOctets("0.0.0.3"));
    ASSERT_TRUE(oDetail.m_bComplete);
    std::vector<unsigned char> oBuffer(oDetail.m_ulMessageSize);
    EXPECT_EQ(24u, oQueue.ConsumeMessage(oDetail, oBuffer.data(), oBuffer.size()));

    // One message alone may not grow past the share either.
    for (uint16_t usFragment = 1; usFragment <= ulShare; ++usFragment)
        ASSERT_EQ(EADD_PACKET_RESULT_PACKET_ADDED, Offer("0.0.0.4", 9, usFragment, 40)) << usFragment;
    EXPECT_EQ(EADD_PACKET_RESULT_NO_RESOURCES, Offer("0.0.0.4", 9, static_cast<uint16_t>(ulShare + 1), 40));
    EXPECT_EQ(1u, oQueue.GetMetrics().m_ullPacketsDroppedOverShare);
    // Sixteen warnings about the peer, at most ten of them written in a second.
    EXPECT_GE(oLog.m_oLog.Count("W", "share of packet records"), 1u);
    EXPECT_LE(oLog.m_oLog.Count("W", "share of packet records"), 10u);
}

TEST(ReceiveQueue, RemembersTakenMessagesOnlyForAWhile)
{
    CFakeClock oClock(50000, 0);
    CMulticastRXMessageQueue oQueue;
    unsigned char ucOne = 'q';
    CMulticastStreamHeader const oFragment = Fragment("0.0.0.2", 5, 1, 1, 1, 1);
    ASSERT_EQ(EADD_PACKET_RESULT_MESSAGE_COMPLETE, oQueue.AddPacket(oFragment, &ucOne, 1));
    unsigned char ucOut = 0;
    ASSERT_EQ(1u, oQueue.ConsumeMessage(oQueue.GetNextMessageDetail(), &ucOut, 1));
    CFakeClock::Advance(25000000);
    oQueue.PurgeExpired();
    EXPECT_EQ(EADD_PACKET_RESULT_PACKET_DUPLICATE, oQueue.AddPacket(oFragment, &ucOne, 1));
    CFakeClock::Advance(1000000);
    oQueue.PurgeExpired();
    EXPECT_EQ(EADD_PACKET_RESULT_MESSAGE_COMPLETE, oQueue.AddPacket(oFragment, &ucOne, 1));
}
