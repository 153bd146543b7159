#include <gtest/gtest.h>

#include "AutomationSystemInterfaceTestSupport.h"
#include "AutomationSystemInterfaceTypeList.h"
#include "CClientMessagingManager.h"
#include "CRecordingAutomationSystemInterfaceProxy.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace AutomationSystemInterface;

namespace
{
    struct AutomationProxy : public ::testing::Test
    {
        CRecordingLog m_oLog;
        Messaging::CClientMessagingManager m_oManager{nullptr, m_oLog};
        CRecordingAutomationSystemInterfaceProxy m_oProxy{m_oManager, m_oLog};
    };

    template <typename TMessage>
    void RoundTrip(char const* pszName, int iType, int iNAK, int iID)
    {
        TMessage oDefault;
        CheckRoundTrip(oDefault, pszName, iType, iNAK, iID, 4);
        TMessage oSample;
        FillSample(oSample);
        CheckRoundTrip(oSample, pszName, iType, iNAK, iID, 4);
        if (Write(oDefault).size() > 8)
        {
            EXPECT_NE(Write(oDefault), Write(oSample)) << pszName;
        }
    }
}

TEST(AutomationMessages, EveryClassRoundTripsWithDefaultAndOtherValues)
{
#define X(C, T, N, I) RoundTrip<C>(#C, T, N, I);
    AUTOMATIONSYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
}

TEST_F(AutomationProxy, CatalogueReachesTheTypedHandlers)
{
    TMessageBytes oBytes;
#define X(C, T, N, I) AddMessageBytes<C>(oBytes, T, N, I);
    AUTOMATIONSYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
    struct SRequest
    {
        int iID;
        char const* pszStem;
    };
    SRequest const aRequests[] = {
        {17, "CreateShow"},
        {18, "LoadShow"},
        {19, "SaveShow"},
        {20, "SaveShowAs"},
        {21, "UnloadShow"},
        {22, "AutomationState"},
        {23, "AssignNavigationMode"},
        {24, "AssignRehearsalModeStatus"},
        {25, "AssignDefaultStoreOption"},
        {26, "AssignRehearsalModeStatusAll"},
        {27, "AssignSceneListMode"},
        {28, "MidiNavigation"},
        {29, "EnableMidiNavigationOut"},
        {30, "DisableMidiNavigationOut"},
        {31, "EnableMidiNavigationIn"},
        {32, "DisableMidiNavigationIn"},
        {33, "ListFastSceneIndex"},
        {34, "RecallFastScene"},
        {35, "StoreFastScene"},
        {36, "RenameFastScene"},
        {37, "DeleteFastScene"},
        {38, "CopyFastToFast"},
        {39, "CopyPointToFast"},
        {40, "ListPointSceneIndex"},
        {41, "RecallLastScene"},
        {42, "RecallNowScene"},
        {43, "RecallNextScene"},
        {44, "InitiateStorePointScene"},
        {45, "StorePointScene"},
        {46, "InsertPointScene"},
        {47, "RenamePointScene"},
        {48, "DeletePointScene"},
        {49, "DeleteMultiplePointScene"},
        {50, "CopyPointToPoint"},
        {51, "CopyFastToPoint"},
        {52, "ExpandPointScene"},
        {53, "UnExpandPointScene"},
        {54, "SetSceneNotes"},
        {55, "GetSceneNotes"},
        {56, "SetSceneMidi"},
        {57, "GetSceneMidi"},
        {58, "SetSceneMutability"},
        {59, "GetSceneMutability"},
        {60, "ApplySceneTransformation"},
        {80, "AdjustJog"},
        {61, "AddControlAreaGroup"},
        {62, "UpdateControlAreaGroup"},
        {63, "RemoveControlAreaGroup"},
        {64, "ListControlAreaGroups"},
        {65, "AddGlobalTrigger"},
        {66, "UpdateGlobalTrigger"},
        {67, "RemoveGlobalTrigger"},
        {68, "ListGlobalTriggers"},
        {69, "AddSceneGlobalTriggerExclude"},
        {70, "RemoveSceneGlobalTriggerExclude"},
        {71, "ListSceneGlobalTriggerExcludes"},
        {72, "AddSceneTrigger"},
        {73, "UpdateSceneTrigger"},
        {74, "RemoveSceneTrigger"},
        {75, "ListSceneTriggers"},
        {76, "RemapPointSceneIndex"},
    };
    char const* const apszNotifications[] = {
        "CShowConversionUpdateNotification", "CAutomationStateUpdateNotification", "CFastSceneIndexUpdateNotification",
        "CPointSceneIndexUpdateNotification", "CMidiNavigationUpdateNotification", "CSceneNotesUpdateNotification",
        "CSceneMidiUpdateNotification", "CSceneMutabilityUpdateNotification", "CSceneTransformationUpdateNotification",
        "CStoreInitiatedNotification", "CPPCRedirectionNotification", "CControlAreaGroupsUpdateNotification",
        "CGlobalTriggersUpdateNotification", "CSceneGlobalTriggerExcludesUpdateNotification", "CSceneTriggersUpdateNotification",
        "CFiredTriggersNotification", "CNoteActionExecuteNotification", "CUserConfirmDenyStatusNotification",
        "CAccessAttemptedNoShowLoadedNotification"};
    std::vector<SCatalogueEntry> oCatalogue;
    for (SRequest const& roRequest : aRequests)
        oCatalogue.push_back({0x02, roRequest.iID, std::string("C") + roRequest.pszStem + "Response"});
    for (SRequest const& roRequest : aRequests)
        oCatalogue.push_back({0x0A, roRequest.iID, std::string("C") + roRequest.pszStem + "NAK"});
    for (int iIndex = 0; iIndex < 19; ++iIndex)
        oCatalogue.push_back({0x03, 255 - iIndex, apszNotifications[iIndex]});
    EXPECT_EQ(141u, oCatalogue.size());
    CheckCatalogue(m_oProxy, m_oLog, "CAutomationSystemInterfaceProxy", 4, oBytes, oCatalogue);
}

TEST_F(AutomationProxy, UnknownTypesAndIdsAreRefusedWithoutReading)
{
    for (int iType : {0x02, 0x0A})
        for (int iID : {77, 78, 79, 16, 81})
            CheckRefused(m_oProxy, m_oLog, iType, 4, iID, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                         "[CAutomationSystemInterfaceProxy::ServiceMessage] received unknown response message, message id (" +
                             std::to_string(iID) + ").");
    CheckRefused(m_oProxy, m_oLog, 0x03, 4, 236, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                 "[CAutomationSystemInterfaceProxy::ServiceMessage] received unknown notification message, message id (236).");
    CheckRefused(m_oProxy, m_oLog, 0x00, 4, 1, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE,
                 "[CAutomationSystemInterfaceProxy::ServiceMessage] received message type that we can't handle, type (0), interface (4), "
                 "message ID (1).");
    m_oProxy.ServiceTimeout(Messaging::CInterfaceProxy::ETIMEOUT_TYPE_RESPONSE);
    EXPECT_EQ("W [CAutomationSystemInterfaceProxy::ServiceTimeout] interface <4> timeout of type (0).", m_oLog.Last());
}
