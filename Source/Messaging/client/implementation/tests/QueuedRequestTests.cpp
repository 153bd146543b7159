#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CQueuedRequest.h"
#include "CSafeStatusBarInfoInterface.h"
#include "MessagingTestSupport.h"

using namespace MessagingTest;

namespace
{
    // Counts its own destruction, so ownership transfers can be checked.
    class CCountedRequest : public CTestRequest
    {
    public:
        CCountedRequest(int& riDestroyed, uint8_t ucMessageID) : CTestRequest(4, ucMessageID), m_riDestroyed(riDestroyed) {}
        ~CCountedRequest() override { ++m_riDestroyed; }
        int& m_riDestroyed;
    };
}

TEST(QueuedRequest, ConstructionAndRetries)
{
    CQueuedRequest oEmpty(nullptr, 5, 0, 0);
    EXPECT_EQ(oEmpty.GetMessageID(), 0);
    EXPECT_EQ(oEmpty.GetMessageNumber(), 0);
    EXPECT_EQ(oEmpty.GetQueuedTimeout(), 5u);
    EXPECT_EQ(oEmpty.GetRequestState(), CQueuedRequest::EREQUEST_STATE_NOT_QUEUED);
    EXPECT_EQ(oEmpty.GetTransmissionTime(), ~uint64_t(0));
    EXPECT_EQ(oEmpty.GetTimeAwaitingResponse(), ~uint64_t(0));
    oEmpty.DecrementRetries();
    EXPECT_EQ(oEmpty.GetRemainingRetries(), 0);

    CQueuedRequest oWide(nullptr, 5, 256, 0);
    EXPECT_EQ(oWide.GetRemainingRetries(), 0);
    CQueuedRequest oFive(nullptr, 5, 5, 42);
    oFive.DecrementRetries();
    EXPECT_EQ(oFive.GetRemainingRetries(), 4);
    EXPECT_EQ(oFive.GetSpecificData(), 42u);
}

TEST(QueuedRequest, TransmissionStampsAndTimeInQueue)
{
    CQueuedRequest oRequest(nullptr, 5, 0, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(oRequest.GetTimeInQueue(), 25u);
    oRequest.SetRequestState(CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE);
    uint64_t const ullFirst = oRequest.GetTransmissionTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    oRequest.SetRequestState(CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE);
    EXPECT_GE(oRequest.GetTransmissionTime(), ullFirst + 15);
    EXPECT_LT(oRequest.GetTimeAwaitingResponse(), 1000u);
}

TEST(QueuedRequest, CopyTransfersOwnership)
{
    int iDestroyed = 0;
    {
        CQueuedRequest oSource(new CCountedRequest(iDestroyed, 9), 5, 3, 1);
        oSource.SetRequestState(CQueuedRequest::EREQUEST_STATE_QUEUED);
        CQueuedRequest oTarget(oSource);
        EXPECT_EQ(oSource.GetRequest(), nullptr);
        EXPECT_EQ(oSource.GetRequestTimeout(), 0u);
        EXPECT_EQ(oSource.GetQueuedTime(), 0u);
        EXPECT_EQ(oSource.GetTransmissionTime(), 0u);
        EXPECT_EQ(oSource.GetRequestState(), CQueuedRequest::EREQUEST_STATE_NOT_QUEUED);
        EXPECT_EQ(oTarget.GetMessageID(), 9);
        EXPECT_EQ(oTarget.GetRequestState(), CQueuedRequest::EREQUEST_STATE_QUEUED);

        // Assignment releases what the target held and takes the source's request.
        CQueuedRequest oOther(new CCountedRequest(iDestroyed, 10), 5, 3, 1);
        oOther = oTarget;
        EXPECT_EQ(iDestroyed, 1);
        EXPECT_EQ(oOther.GetMessageID(), 9);
        CQueuedRequest& roSame = oOther;
        oOther = roSame;
        EXPECT_EQ(oOther.GetMessageID(), 9);
    }
    EXPECT_EQ(iDestroyed, 2);
}

TEST(RxEvent, MatchesOnlyAnswersWithIdAndNumber)
{
    CQueuedRequest oRequest(new CTestRequest(4, 7), 5, 0, 0);
    oRequest.GetRequest()->SetMessageNumber(0);
    CTestResponse oResponse(4, 7);
    oResponse.SetMessageNumber(0);
    CTestNAK oNAK(4, 7, 1);
    oNAK.SetMessageNumber(0);
    CTestNotification oNotification(4, 7);
    EXPECT_TRUE(CRxEvent(oResponse, 0).Matches(oRequest));
    EXPECT_TRUE(CRxEvent(oNAK, 12).Matches(oRequest));
    EXPECT_EQ(CRxEvent(oNAK, 12).GetAdditionalData(), 12u);
    EXPECT_FALSE(CRxEvent(oNotification, 0).Matches(oRequest));
    EXPECT_FALSE(CRxEvent(CRxEvent::ERXEVENT_TIMEOUT, 0).Matches(oRequest));
    EXPECT_FALSE(CRxEvent(CRxEvent::ERXEVENT_SERVER_CHANGE, 0).Matches(oRequest));
    oResponse.SetMessageNumber(255);
    EXPECT_FALSE(CRxEvent(oResponse, 0).Matches(oRequest));
    CTestResponse oOtherID(4, 8);
    EXPECT_FALSE(CRxEvent(oOtherID, 0).Matches(oRequest));
    CRxEvent const oOdd(static_cast<CRxEvent::ERxEventType>(6), 1);
    EXPECT_EQ(oOdd.GetType(), 6);
}

TEST(QueueEvent, TimedWaitAndSignal)
{
    CQueueEvent oEvent;
    auto const oStart = std::chrono::steady_clock::now();
    EXPECT_TRUE(oEvent.WaitForActivity(0, 300000000));
    EXPECT_GE(std::chrono::steady_clock::now() - oStart, std::chrono::milliseconds(290));

    std::atomic<bool> bWaiting{false};
    std::thread oSignaller([&] {
        while (!bWaiting)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        oEvent.SignalProcessingThread();
    });
    bWaiting = true;
    auto const oSignalStart = std::chrono::steady_clock::now();
    EXPECT_FALSE(oEvent.WaitForActivity(5, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - oSignalStart, std::chrono::seconds(2));
    oSignaller.join();
}

TEST(SafeStatusBarInfo, StartsWithDefaultsAndCopiesUnderItsLock)
{
    CSafeStatusBarInfoInterface oStatus;
    CStatusInfo oInfo = oStatus.GetStatusInfo();
    EXPECT_EQ(oInfo.m_strStatusRequestText, "one");
    EXPECT_EQ(oInfo.m_strStatusRequestText2, "two");
    EXPECT_EQ(oInfo.m_strProgressText, "Waiting");
    EXPECT_FLOAT_EQ(oInfo.m_fProgressPercentDone, 10.0f);
    EXPECT_TRUE(oInfo.m_bFlag);
    EXPECT_EQ(oInfo.m_iGeneralCommsState, 0);
    oStatus.SetStatusRequestText("Loading show");
    oStatus.SetStatusRequestText2("second");
    oStatus.SetProgressText("Half");
    oStatus.SetProgressPercentDone(50.0f);
    oStatus.SetGeneralCommsState(3);
    oInfo = oStatus.GetStatusInfo();
    EXPECT_EQ(oInfo.m_strStatusRequestText, "Loading show");
    EXPECT_EQ(oInfo.m_strStatusRequestText2, "second");
    EXPECT_EQ(oInfo.m_strProgressText, "Half");
    EXPECT_FLOAT_EQ(oInfo.m_fProgressPercentDone, 50.0f);
    EXPECT_EQ(oInfo.m_iGeneralCommsState, 3);
}
