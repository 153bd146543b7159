#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "EClientMessagingError.h"
#include "NRTInterfaceNAKDescription.h"

using namespace Messaging;

TEST(ClientErrorTexts, ReporterTextsAreStableAndUnknownCodesHaveOne)
{
    CClientErrorReporter const oReporter;
    EXPECT_EQ(oReporter(ECLIENT_ERR_NO_ERROR), "<<ECLIENT_ERR_NO_ERROR - operation successful>>");
    EXPECT_EQ(oReporter(ECLIENT_ERR_BUSY_TRY_LATER), "<<ECLIENT_ERR_BUSY_TRY_LATER - resource currenly in use attempt operation later>>");
    EXPECT_EQ(oReporter(ECLIENT_ERR_RECEIVED_BAD_MSG_NUMBER),
              "<<ECLIENT_ERR_RECEIVED_BAD_MSG_NUMBER - received a response message whose message number doesn't correspond to that of the last request that was transmitted>>");
    EXPECT_EQ(&oReporter(5), &oReporter(5));
    EXPECT_EQ(oReporter(22), "<<unknown error code>>");
    EXPECT_EQ(oReporter(0xFFFFFFFFUL), "<<unknown error code>>");

    // Concurrent first calls build each text once.
    std::vector<std::thread> oThreads;
    std::vector<std::string const*> oSeen(8);
    for (int i = 0; i < 8; ++i)
        oThreads.emplace_back([&, i] { oSeen[i] = &CClientErrorReporter()(ECLIENT_ERR_SOCKET_WRITE); });
    for (std::thread& roThread : oThreads)
        roThread.join();
    for (std::string const* poText : oSeen)
        EXPECT_EQ(poText, oSeen[0]);
}

TEST(ClientErrorTexts, ConstructClientErrorMessage)
{
    struct SCase
    {
        unsigned long ulCode;
        bool bIncludeCode;
        char const* pszExpected;
    };
    SCase const aoCases[] = {
        {0, false, "before\nerror: success"},
        {5, true, "before\nerror code (0x00000005): size of a received message does not match the the deserailise size field value"},
        {20, false, "before\nerror: unknown exception while receiving message"},
        {21, false, "before\nerror: code (0x00000015) - unknown error category"},
        {21, true, "before\nerror code (0x00000015): unknown error category"},
        {22, false, "before\nerror: code (0x00000016) - unknown error category"},
    };
    for (SCase const& roCase : aoCases)
    {
        std::string strText = "before";
        ConstructClientErrorMessage(strText, roCase.ulCode, roCase.bIncludeCode);
        EXPECT_EQ(strText, roCase.pszExpected) << roCase.ulCode;
    }
}

namespace
{
    uint32_t Code(uint32_t ulService, uint32_t ulCategory, uint32_t ulDetail)
    {
        return (ulService << 24) | (ulCategory << 16) | ulDetail;
    }

    std::string Describe(unsigned long ulCode)
    {
        CStdStr<char> strText("previous text");
        GetNRTInterfaceNAKDescription(ulCode, strText);
        return strText;
    }
}

TEST(NAKDescriptions, Table)
{
    struct SCase
    {
        uint32_t ulCode;
        char const* pszText;  // null: the fall-back with the code
    };
    SCase const aoCases[] = {
        {0, nullptr},
        {Code(0x04, 0x02, 1), "Failed: Automation manger not available"},
        {Code(0x01, 0x02, 1), "Failed: File manger not available"},
        {Code(0x10, 0x02, 1), "Failed: Control manger not available"},
        {Code(0x05, 0x02, 1), nullptr},
        {Code(0x05, 0x02, 2), "Failed: Specified device is locked"},
        {Code(0x10, 0x02, 7), "Failed: Functionality is not available"},
        {Code(0x04, 0x03, 1), "Failed: Unable to convert show enum version"},
        {Code(0x01, 0x02, 8), nullptr},
        {Code(0x04, 0x02, 8), "Failed: No show currently loaded"},
        {Code(0x05, 0x02, 8), "Failed: No show currently loaded"},
        {Code(0x10, 0x02, 8), "Failed: No show currently loaded"},
        {Code(0x05, 0x02, 12), "Failed: Failed: The preset library manager is busy"},
        {Code(0x05, 0x02, 13), "Failed: The preset library manager does not have the specified preset library open"},
        {Code(0x04, 0x02, 26), "Failed: The automation manager does not have the specified show open"},
        {Code(0x01, 0x03, 5), "Failed: Failed to create temporary lock transfer"},
        {Code(0x10, 0x03, 1), "Failed: Unable to allocate memory"},
        {Code(0x10, 0x03, 2), nullptr},
        {Code(0x10, 0x05, 2), nullptr},
        {Code(0x01, 0x05, 2), "Failed: Failed to add preset"},
        {Code(0x05, 0x05, 60), "Failed: This filename already exists."},
        {Code(0x04, 0x05, 5), nullptr},
        {Code(0x10, 0x06, 2), "Failed: No free memory available"},
        {Code(0x10, 0x06, 1), nullptr},
        {Code(0x01, 0x04, 2), nullptr},
        {Code(0x04, 0x04, 1), nullptr},
        {Code(0x04, 0x02, 0x0101), nullptr},
        {Code(0x04, 0x03, 0x0101), nullptr},
        {Code(0x84, 0x02, 1), nullptr},
        {Code(0x02, 0x02, 2), nullptr},
    };
    for (SCase const& roCase : aoCases)
    {
        char acFallBack[64];
        std::snprintf(acFallBack, sizeof(acFallBack), "Failed: Critical error - code (%08x)", static_cast<unsigned>(roCase.ulCode));
        EXPECT_EQ(Describe(roCase.ulCode), roCase.pszText ? roCase.pszText : acFallBack) << std::hex << roCase.ulCode;
    }
    EXPECT_EQ(Describe(0), "Failed: Critical error - code (00000000)");
}
