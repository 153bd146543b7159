#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <fstream>

#include "CSystemParameters.h"
#include "NetworkingTestSupport.h"

using namespace Networking;
using namespace NetworkingTest;

namespace
{
    // An end point of the base alone: a UDP socket that no monitor watches.
    class CBareEndPoint : public CEndPoint
    {
    public:
        CBareEndPoint() : CEndPoint(AF_INET, SOCK_DGRAM, IPPROTO_UDP), m_oAddress("127.0.0.1", 0) {}
        IEndPointAddress const& GetAddress() const override { return m_oAddress; }
        int Descriptor() const { return m_iSocket; }
        CIPv4EndPointAddress m_oAddress;
    };

    class CQuietUDPEndPoint : public CIPv4_UDPEndPoint
    {
    public:
        explicit CQuietUDPEndPoint(CIPv4EndPointAddress const& roAddress) : CIPv4_UDPEndPoint(roAddress, true) {}
        ~CQuietUDPEndPoint() override { Deinitialise(); }
        void OnError(int) override {}
        void OnReceivedData() override {}
        void OnReceivedUrgentData() override {}
        int Descriptor() const { return m_iSocket; }
    };

    typedef CRecordingStreamEndPoint<CIPv4_TCPEndPoint, CIPv4EndPointAddress> CTCPClient;

    timespec At(long lSeconds, long lNanoseconds) { return timespec{lSeconds, lNanoseconds}; }

    short const g_sAllSix = POLLIN | POLLPRI | POLLOUT | POLLERR | POLLHUP | POLLNVAL;
}

TEST(EndPointBase, SuspendedEventsComeBackAfterHalfASecondOrWhenTheClockGoesBack)
{
    CBareEndPoint oEndPoint;
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(100, 0)), g_sAllSix);

    oEndPoint.SuspendPollIn(At(100, 700000000));
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(101, 100000000)), g_sAllSix & ~POLLIN); // 0.4 s later
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(101, 200000000)), g_sAllSix);           // 0.5 s later, cleared
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(101, 200000000)), g_sAllSix);

    oEndPoint.SuspendPollOut(At(50, 0));
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(49, 0)), g_sAllSix); // clock set back: released at once
    oEndPoint.SuspendPollPri(At(50, 0));
    oEndPoint.ResumePollPri();
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(50, 1)), g_sAllSix);

    // A start of exactly zero means not suspended.
    oEndPoint.SuspendPollHup(At(0, 0));
    EXPECT_EQ(oEndPoint.GetActivePollEvents(At(0, 1)), g_sAllSix);
}

TEST(EndPointBase, OptionsOnARealSocketFollowLinuxRules)
{
    CScopedLog oLog;
    CBareEndPoint oEndPoint;

    // Linux doubles a requested buffer size to leave room for its own bookkeeping.
    oEndPoint.SetReceiveBufferSize(65536);
    oEndPoint.SetSendBufferSize(65536);
    EXPECT_EQ(oEndPoint.GetReceiveBufferSize(), 131072UL);
    EXPECT_EQ(oEndPoint.GetSendBufferSize(), 131072UL);

    oEndPoint.SetReuseAddressEnabled(true);
    oEndPoint.SetDontRouteEnabled(false);
    EXPECT_TRUE(oEndPoint.GetReuseAddressEnabled());
    EXPECT_FALSE(oEndPoint.GetDontRouteEnabled());
    oEndPoint.SetDontRouteEnabled(true);
    oEndPoint.SetReuseAddressEnabled(false);
    EXPECT_TRUE(oEndPoint.GetDontRouteEnabled());
    EXPECT_FALSE(oEndPoint.GetReuseAddressEnabled());

    oEndPoint.SetOutOfBandDataInlined(true);
    EXPECT_TRUE(oEndPoint.GetOutOfBandDataInlined());
    oEndPoint.SetReceiveTimeout(timeval{2, 500000});
    EXPECT_EQ(oEndPoint.GetReceiveTimeout().tv_sec, 2);
    EXPECT_EQ(oEndPoint.GetReceiveTimeout().tv_usec, 500000);
    oEndPoint.SetLingerConfiguration(linger{1, 7});
    EXPECT_EQ(oEndPoint.GetLingerConfiguration().l_onoff, 1);
    EXPECT_EQ(oEndPoint.GetLingerConfiguration().l_linger, 7);
    oEndPoint.SetReceiveLowWaterMark(10);
    EXPECT_EQ(oEndPoint.GetReceiveLowWaterMark(), 10UL);
    EXPECT_EQ(oEndPoint.GetPendingSocketError(), 0);

    // Linux does not let the send low-water mark be set.
    try
    {
        oEndPoint.SetSendLowWaterMark(10);
        FAIL();
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetFailedFunction(), "setsockopt");
        EXPECT_EQ(roException.GetErrorNumber(), ENOPROTOOPT);
        EXPECT_EQ(roException.GetContextList(),
                  (std::vector<std::string>{"[CEndPointModifier::SetSocketOption]", "[CEndPoint::iSetSendLowWaterMark]"}));
    }

    try
    {
        oEndPoint.SetPacketPriority(3);
        FAIL();
    }
    catch (CNNotImplementedException const& roException)
    {
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CEndPoint::iSetPacketPriority]"}));
    }
    EXPECT_THROW(oEndPoint.GetLastReceivedTimestamp(), CNNotImplementedException);

    try
    {
        oEndPoint.Initialise();
        FAIL();
    }
    catch (CNSocketNotClosedException const& roException)
    {
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"CEndPoint::iInitialise"}));
    }
}

TEST(EndPointBase, ClosedEndPointsRefuseEveryOption)
{
    CScopedLog oLog;
    CBareEndPoint oEndPoint;
    oEndPoint.Deinitialise();
    oEndPoint.Deinitialise();
    EXPECT_TRUE(oEndPoint.CompareSocketDescriptor(-1));
    try
    {
        oEndPoint.SetSendBufferSize(1024);
        FAIL();
    }
    catch (CNBadSocketException const& roException)
    {
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CEndPoint::iSetSendBufferSize]"}));
    }
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CEndPoint::iSetSendBufferSize] m_iSocket (-1)."));
    EXPECT_THROW(oEndPoint.GetDontRouteEnabled(), CNBadSocketException);
}

TEST(EndPointBase, BindingSetsReuseAsAskedAndReportsFailures)
{
    CScopedLog oLog;
    CBareEndPoint oFirst;
    oFirst.BindToLocalAddress(CIPv4EndPointAddress("127.0.0.1", 0), false);
    EXPECT_FALSE(oFirst.GetReuseAddressEnabled());
    unsigned short const usPort = BoundPort(oFirst.Descriptor());

    CBareEndPoint oSecond;
    oSecond.SetReuseAddressEnabled(true);
    CIPv4EndPointAddress const oTaken("127.0.0.1", static_cast<short>(usPort));
    try
    {
        oSecond.BindToLocalAddress(oTaken, false);
        FAIL();
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetFailedFunction(), "bind");
        EXPECT_EQ(roException.GetErrorNumber(), EADDRINUSE);
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CEndPoint::BindToLocalAddress]"}));
    }
    EXPECT_FALSE(oSecond.GetReuseAddressEnabled());
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CEndPoint::BindToLocalAddress] (" + oTaken.GetStringRepresentation() + ") failed to bind; errno (98 - "));

    CBareEndPoint oThird;
    oThird.BindToLocalAddress(CIPv4EndPointAddress("127.0.0.1", 0), true);
    EXPECT_TRUE(oThird.GetReuseAddressEnabled());
}

TEST(OptionModifiers, MulticastLoopbackAndMembershipOnLoopback)
{
    CScopedLog oLog;
    CQuietUDPEndPoint oEndPoint(CIPv4EndPointAddress("127.0.0.1", 0));
    oEndPoint.SetMulticastLoopbackEnabled(false);
    EXPECT_FALSE(oEndPoint.GetMulticastLoopbackEnabled());
    oEndPoint.SetMulticastLoopbackEnabled(true);
    EXPECT_TRUE(oEndPoint.GetMulticastLoopbackEnabled());

    // Joining on the loopback interface keeps the membership on this host; the join also sets the
    // multicast time-to-live to 0, which the leave keeps.
    CIPv4EndPointAddress const oGroup("239.255.42.99", 0);
    CIPv4EndPointAddress const oInterface("127.0.0.1", 0);
    oEndPoint.SubscribeToMulticastGroup(oGroup, oInterface);
    int iTimeToLive = -1;
    socklen_t uiLength = sizeof(iTimeToLive);
    ASSERT_EQ(getsockopt(oEndPoint.Descriptor(), IPPROTO_IP, IP_MULTICAST_TTL, &iTimeToLive, &uiLength), 0);
    EXPECT_EQ(iTimeToLive, 0);
    oEndPoint.UnsubscribeFromMulticastGroup(oGroup, oInterface);
    ASSERT_EQ(getsockopt(oEndPoint.Descriptor(), IPPROTO_IP, IP_MULTICAST_TTL, &iTimeToLive, &uiLength), 0);
    EXPECT_EQ(iTimeToLive, 0);

    // Leaving a group never joined is the system's refusal, with both contexts.
    try
    {
        oEndPoint.UnsubscribeFromMulticastGroup(oGroup, oInterface);
        FAIL();
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CEndPointModifier::SetSocketOption]",
                                                                          "[CIPv4EndPointModifier::iUnsubscribeFromMulticastGroup]"}));
    }
}

TEST(OptionModifiers, NoSocketAndNotImplementedAccessors)
{
    CScopedLog oLog;
    CTCPClient oClient(CIPv4EndPointAddress("127.0.0.1", 0), CIPv4EndPointAddress("127.0.0.1", 9), false);
    oClient.SetDisableNagleAlgorithm(true);
    EXPECT_TRUE(oClient.GetDisableNagleAlgorithm());
    oClient.SetKeepAlivePeriod(17);
    EXPECT_EQ(oClient.GetKeepAlivePeriod(), 17UL);
    oClient.SetKeepAliveEnabled(true);
    EXPECT_TRUE(oClient.GetKeepAliveEnabled());

    try
    {
        oClient.SetQuickAckMode(true);
        FAIL();
    }
    catch (CNNotImplementedException const& roException)
    {
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CTCPEndPointModifier::iSetQuickAckMode]"}));
    }
    EXPECT_FALSE(oLog.m_oLog.Has("C", "QuickAckMode"));
    EXPECT_THROW(oClient.GetWindowClamp(), CNNotImplementedException);

    CQuietUDPEndPoint oDatagram(CIPv4EndPointAddress("127.0.0.1", 0));
    EXPECT_THROW(oDatagram.GetBytesInSendQueue(), CNNotImplementedException);

    // Without a socket: the join logs its line with -1, the loopback option throws silently, and
    // the end point's mutex is free afterwards. The monitor lets go of the socket before it closes.
    oDatagram.Deinitialise();
    oDatagram.CEndPoint::Deinitialise();
    try
    {
        oDatagram.SubscribeToMulticastGroup(CIPv4EndPointAddress("239.255.42.99", 0), CIPv4EndPointAddress("127.0.0.1", 0));
        FAIL();
    }
    catch (CNBadSocketException const& roException)
    {
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CIPv4EndPointModifier::iSubscribeToMulticastGroup]"}));
    }
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CIPv4EndPointModifier::iSubscribeToMulticastGroup] m_riSocket (-1)."));
    EXPECT_THROW(oDatagram.SetMulticastLoopbackEnabled(true), CNBadSocketException);
    EXPECT_FALSE(oLog.m_oLog.Has("C", "iSetMulticastLoopbackEnabled"));
    EXPECT_TRUE(oDatagram.CompareSocketDescriptor(-1));
}

TEST(HostParameters, ParameterTextIsReadAsWrittenUpToTheCapacity)
{
    struct Row { char const* pszText; unsigned long ulMax; std::vector<int> oValues; };
    Row const aoRows[] = {
        {"7200\n", 16, {7200}},
        {"4096\t87380\t6291456\n", 16, {4096, 87380, 6291456}},
        {"  1 2\n3 ", 16, {1, 2, 3}},
        {"1 2 3\n", 2, {1, 2}},
        {"-3\n", 16, {-3}},
        {"5 x 6\n", 16, {5}},  // stops at the first word that is not a number
        {"x\n", 16, {}},
        {"", 16, {}},
    };
    for (Row const& roRow : aoRows)
        EXPECT_EQ(CSystemParameters::ParseValues(roRow.pszText, roRow.ulMax), roRow.oValues) << roRow.pszText;
    int const aiExtremes[] = {-2147483647 - 1, 0, 2147483647};
    std::string const strText = CSystemParameters::FormatValues(aiExtremes, 3);
    EXPECT_EQ(strText, "-2147483648\t0\t2147483647\n");
    EXPECT_EQ(CSystemParameters::ParseValues(strText, 16), std::vector<int>(aiExtremes, aiExtremes + 3));
}

TEST(HostParameters, LinuxNamesAreFilesUnderProcSysAndTheRestFailCleanly)
{
    CScopedLog oLog;
    // The real host value, read only.
    std::ifstream oHost("/proc/sys/net/ipv4/tcp_keepalive_intvl");
    unsigned long ulHost = 0;
    if (oHost >> ulHost)
    {
        EXPECT_EQ(CTCPEndPointModifier::GetSystemKeepAlivePeriod(), ulHost);
    }

    // Writes go to a folder of the test's own, never to the host.
    CTemporaryFolder oFolder;
    ASSERT_EQ(std::system(("mkdir -p '" + oFolder.Path() + "/net/ipv4'").c_str()), 0);
    std::ofstream(oFolder.Path() + "/net/ipv4/tcp_keepalive_time") << "7200\n";
    std::ofstream(oFolder.Path() + "/net/ipv4/tcp_timestamps") << "1\n";
    CSystemParameters::SetRoot(oFolder.Path());
    EXPECT_EQ(CTCPEndPointModifier::GetSystemKeepAliveIdleTimeout(), 7200UL);
    EXPECT_TRUE(CTCPEndPointModifier::GetRFC1323Timestamps());
    CTCPEndPointModifier::SetRFC1323Timestamps(false);
    EXPECT_FALSE(CTCPEndPointModifier::GetRFC1323Timestamps());
    CTCPEndPointModifier::SetSystemKeepAlivePeriod(30);
    EXPECT_EQ(CTCPEndPointModifier::GetSystemKeepAlivePeriod(), 30UL);
    CSystemParameters::SetRoot("/proc/sys");

    try
    {
        CTCPEndPointModifier::GetSynCookies();
        FAIL();
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetFailedFunction(), "sysctl (get)");
        EXPECT_EQ(roException.GetErrorNumber(), ENOENT);
        EXPECT_EQ(roException.GetContextList(), (std::vector<std::string>{"[CTCPEndPointModifier::GetSynCookies]"}));
    }
    int const aiTriple[3] = {1, 2, 3};
    try
    {
        CTCPEndPointModifier::SetMemoryUsageConfiguration(aiTriple);
        FAIL();
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetFailedFunction(), "sysctl (set)");
    }
    EXPECT_THROW(CEndPoint::GetMaximumPacketBacklog(), CNCLibErrorException);
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CEndPointModifier::GetSystemParameter]"));
}
