#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "NetworkingTestSupport.h"

using namespace Networking;
using namespace NetworkingTest;

namespace
{
    std::string const g_strSource("Source/Common/Networking/implementation/CConnectedEndPoint");

    template <typename TException>
    std::string Print(TException const& roException)
    {
        std::ostringstream oText;
        AppendException(roException, oText);
        return oText.str();
    }
}

TEST(NetworkingExceptions, NamesAndDescriptionsOfTheWholeFamily)
{
    std::vector<std::unique_ptr<CNetworkingException>> oFamily;
    oFamily.emplace_back(new CNBadPointerException(g_strSource, 1, nullptr));
    oFamily.emplace_back(new CNBadSocketException(g_strSource, 1));
    oFamily.emplace_back(new CNCLibErrorException(g_strSource, 1, "socket", 24));
    oFamily.emplace_back(new CNIPAddressStringException(g_strSource, 1, "1.2.3"));
    oFamily.emplace_back(new CNNotConnectedException(g_strSource, 1));
    oFamily.emplace_back(new CNNotImplementedException(g_strSource, 1));
    oFamily.emplace_back(new CNPartialSendException(g_strSource, 1, 10, 4));
    oFamily.emplace_back(new CNSocketNotClosedException(g_strSource, 1));
    oFamily.emplace_back(new CNUnixPathTooLongException(g_strSource, 1, "/x"));
    std::vector<std::pair<std::string, std::string>> const oExpected = {
        {"CNBadPointerException", "null pointer supplied '0'"},
        {"CNBadSocketException", "invalid socket file descriptor"},
        {"CNCLibErrorException", "standard library function 'socket' failed with error code 24 (Too many open files)"},
        {"CNIPAddressStringException", "a string supplied as the IPv4 or IPv6 address is incorrect"},
        {"CNNotConnectedException", "the socket is not connected"},
        {"CNNotImplementedException", "the requested operation has not been implemented yet"},
        {"CNPartialSendException", "partial send, requested bytes '10' transmitted bytes '4'."},
        {"CNSocketNotClosedException", "valid socket file descriptor when not excepted"},
        {"CNUnixPathTooLongException",
         "a string supplied as the 'path' variable to a UNIX protocol address is greater than UNIX_PATH_MAX"},
    };
    ASSERT_EQ(oFamily.size(), oExpected.size());
    for (size_t i = 0; i < oFamily.size(); ++i)
    {
        EXPECT_EQ(oFamily[i]->GetName(), oExpected[i].first);
        EXPECT_EQ(oFamily[i]->GetDescription(), oExpected[i].second);
    }
}

TEST(NetworkingExceptions, PrintedFormsWithTheirPropertyLinesAndTrail)
{
    CNCLibErrorException oError(g_strSource, 88, "socket", 24);
    oError.PushContext("[CEndPoint::iInitialise]");
    oError.PushContext("[CEndPoint::CEndPoint]");
    oError.PushContext("[CIPv4_TCPEndPoint::CIPv4_TCPEndPoint (client)]");
    EXPECT_EQ(Print(oError),
              "EXCEPTION CNCLibErrorException[standard library function 'socket' failed with error code 24 (Too many open files)]\n"
              "\traised in                : Source/Common/Networking/implementation/CConnectedEndPoint\n"
              "\tline number              : 88\n"
              "\tfailed function          : socket\n"
              "\terror number             : 24\n"
              "\tcontext                  : \n"
              "\t\t[CEndPoint::iInitialise]\n"
              "\t\t[CEndPoint::CEndPoint]\n"
              "\t\t[CIPv4_TCPEndPoint::CIPv4_TCPEndPoint (client)]\n");

    std::string const strPointer = Print(CNBadPointerException(g_strSource, 5, nullptr));
    EXPECT_NE(strPointer.find("\tpointer                  : 0\n"), std::string::npos);
    EXPECT_NE(strPointer.find("\t\t<empty>\n"), std::string::npos);

    EXPECT_NE(Print(CNPartialSendException(g_strSource, 5, 10, 4))
                  .find("\trequested bytes          : 10\n\ttransmitted bytes        : 4\n"),
              std::string::npos);
    EXPECT_NE(Print(CNIPAddressStringException(g_strSource, 5, "1.2.3")).find("\tip address               : 1.2.3\n"),
              std::string::npos);
}

TEST(NetworkingExceptions, UnixPathOutlivesTheStringItCameFrom)
{
    std::unique_ptr<CNUnixPathTooLongException> poException;
    {
        std::string strPath(120, 'p');
        poException.reset(new CNUnixPathTooLongException(g_strSource, 3, strPath));
        strPath.assign(120, 'x');
    }
    EXPECT_NE(Print(*poException).find("\tpath                     : " + std::string(120, 'p') + "\n"), std::string::npos);
}

TEST(NetworkingLog, ForwardsOnlyWhileRegistered)
{
    CRecordingLog oLog;
    CNetworkingLog::LogWarning("before %d", 1);
    CNetworkingLog::Deregister();
    EXPECT_TRUE(oLog.Lines().empty());

    CNetworkingLog::Register(oLog);
    CNetworkingLog::LogDebug("debug %s", "line");
    CNetworkingLog::LogInformation("info %d", 2);
    CNetworkingLog::LogWarning("warning %u", 3u);
    CNetworkingLog::LogCritical("critical %08x", 0xabcu);
    CNetworkingLog::Deregister();
    CNetworkingLog::LogCritical("after %d", 4);
    EXPECT_EQ(oLog.Lines(), (std::vector<std::string>{"I [CNetworkingLog::Register]", "D debug line", "I info 2", "W warning 3",
                                                      "C critical 00000abc", "I [CNetworkingLog::Deregister]"}));

    // A second registration replaces the first without writing through it.
    CRecordingLog oFirst;
    CRecordingLog oSecond;
    CNetworkingLog::Register(oFirst);
    CNetworkingLog::Register(oSecond);
    CNetworkingLog::Deregister();
    EXPECT_EQ(oFirst.Lines(), (std::vector<std::string>{"I [CNetworkingLog::Register]"}));
    EXPECT_EQ(oSecond.Lines(), (std::vector<std::string>{"I [CNetworkingLog::Register]", "I [CNetworkingLog::Deregister]"}));
}
