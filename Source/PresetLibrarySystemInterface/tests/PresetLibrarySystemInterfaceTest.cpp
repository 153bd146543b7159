#include <gtest/gtest.h>

#include "CClientMessagingManager.h"
#include "CRecordingPresetLibrarySystemInterfaceProxy.h"
#include "PresetLibrarySystemInterfaceTestSupport.h"
#include "PresetLibrarySystemInterfaceTypeList.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace PresetLibrarySystemInterface;

namespace
{
    struct PresetLibraryProxy : public ::testing::Test
    {
        CRecordingLog m_oLog;
        Messaging::CClientMessagingManager m_oManager{nullptr, m_oLog};
        CRecordingPresetLibrarySystemInterfaceProxy m_oProxy{m_oManager, m_oLog};
    };

    template <typename TMessage>
    void RoundTrip(char const* pszName, int iType, int iNAK, int iID)
    {
        TMessage oDefault;
        CheckRoundTrip(oDefault, pszName, iType, iNAK, iID, 5);
        TMessage oSample;
        FillSample(oSample);
        CheckRoundTrip(oSample, pszName, iType, iNAK, iID, 5);
        if (Write(oDefault).size() > 8)
        {
            EXPECT_NE(Write(oDefault), Write(oSample)) << pszName;
        }
    }

    CPresetTypeDescription TypeWith(unsigned long ulType, std::vector<std::string> const& roNames)
    {
        CPresetTypeDescription oType(ulType);
        for (std::string const& roName : roNames)
            oType.m_oPresetList.push_back(CPresetDescription(roName, roName.size() % 2 == 0));
        return oType;
    }
}

TEST(PresetLibraryRecords, GoldenBytes)
{
    CPresetDescription oPreset("abc", false);
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 0, 0, 0, 3, 'a', 'b', 'c', 0})), Hex(Write(oPreset)));
    CPresetTypeDescription oEmpty(42);
    EXPECT_EQ(Hex(B({0, 0, 0, 12, 0, 0, 0, 42, 0, 0, 0, 0, 0, 0, 0, 0})), Hex(Write(oEmpty)));
    CPresetTypeDescription oRead;
    Read(Write(oEmpty), oRead);
    EXPECT_TRUE(oRead.m_oPresetList.empty());
    EXPECT_EQ(42UL, oRead.m_oPresetTypeID.GetValue());
}

TEST(PresetLibraryRecords, ListsKeepOrderAndAssignmentReplaces)
{
    CPresetTypeDescription oThree = TypeWith(7, {"one", "three", "ab"});
    CPresetTypeDescription oRead;
    Read(Write(oThree), oRead);
    ASSERT_EQ(3u, oRead.m_oPresetList.size());
    auto oIt = oRead.m_oPresetList.begin();
    EXPECT_EQ("one", static_cast<std::string const&>(oIt->m_oPresetName));
    EXPECT_FALSE(oIt->m_oFactoryDefault.GetValue());
    ++oIt;
    EXPECT_EQ("three", static_cast<std::string const&>(oIt->m_oPresetName));
    ++oIt;
    EXPECT_EQ("ab", static_cast<std::string const&>(oIt->m_oPresetName));
    EXPECT_TRUE(oIt->m_oFactoryDefault.GetValue());

    CPresetTypeDescription oFive = TypeWith(9, {"a", "b", "c", "d", "e"});
    CPresetTypeDescription const oTwo = TypeWith(3, {"x", "yy"});
    oFive = oTwo;
    EXPECT_EQ(2u, oFive.m_oPresetList.size());
    EXPECT_EQ(3UL, oFive.m_oPresetTypeID.GetValue());
    EXPECT_EQ(Write(*const_cast<CPresetTypeDescription*>(&oTwo)), Write(oFive));
    oFive = oFive;
    EXPECT_EQ(2u, oFive.m_oPresetList.size());
    CPresetDescription oSelf("s", true);
    oSelf = oSelf;
    EXPECT_EQ("s", static_cast<std::string const&>(oSelf.m_oPresetName));
}

TEST(PresetLibraryMessages, GoldenBytes)
{
    CCreatePresetLibraryRequest oDefault;
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0})), Hex(Payload(oDefault)));
    CCreatePresetLibraryRequest oNamed("abcd", true);
    EXPECT_EQ(Hex(B({0, 0, 0, 4, 'a', 'b', 'c', 'd', 1})), Hex(Payload(oNamed)));
    CSavePresetLibraryRequest oSave;
    CUnloadPresetLibraryRequest oUnload;
    CPresetLibraryStateRequest oState;
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 1, 0, 5, 19})), Hex(Write(oSave)));
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 1, 0, 5, 21})), Hex(Write(oUnload)));
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 1, 0, 5, 22})), Hex(Write(oState)));
    CMergeAllPresetTypesRequest oMergeAll;
    EXPECT_EQ(ENAME_CONFLICT_RESOLUTION_DEFAULT, oMergeAll.GetNamingConflictResolution());
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})), Hex(Payload(oMergeAll)));
    CMergePresetTypeRequest oMerge;
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})), Hex(Payload(oMerge)));
    CStorePresetRequest oStore(42, "Preset_Library", PortableTypes::CData(), false, true);
    EXPECT_EQ(Hex(B({0, 0, 0, 42, 0, 0, 0, 14}) + "Preset_Library" + B({0, 0, 0, 0, 0, 1})), Hex(Payload(oStore)));
    CQueryPresetTypesNAK oQueryNAK(0x05020008UL, 0, "lib");
    EXPECT_EQ(Hex(B({5, 2, 0, 8, 0, 0, 0, 0, 0, 0, 0, 3, 'l', 'i', 'b'})), Hex(Payload(oQueryNAK)));
    CRenamePresetRequest oRename(42, "a", "b", false, true);
    EXPECT_EQ("b", static_cast<std::string const&>(oRename.m_oNewPresetName));
    CPresetLibraryStateResponse oNone("<<none>>", true);
    CPresetLibraryStateResponse oNoneRead;
    Read(Write(oNone), oNoneRead);
    EXPECT_EQ("<<none>>", oNoneRead.GetPresetLibraryName());
    EXPECT_TRUE(oNoneRead.GetSaved());
}

TEST(PresetLibraryMessages, DecodingAppendsUnlessReset)
{
    CListPresetTypesResponse oResponse;
    oResponse.GetPresetTypeList().push_back(TypeWith(42, {"Preset_Library"}));
    oResponse.GetPresetTypeList().push_back(TypeWith(3, {}));
    std::string const oBytes = Write(oResponse);
    CListPresetTypesResponse oRead;
    Read(oBytes, oRead);
    Read(oBytes, oRead);
    EXPECT_EQ(4u, oRead.GetPresetTypeList().size());
    oRead.Reset();
    EXPECT_TRUE(oRead.GetPresetTypeList().empty());
}

TEST(PresetLibraryMessages, EveryClassRoundTrips)
{
#define X(C, T, N, I) RoundTrip<C>(#C, T, N, I);
    PRESETLIBRARYSYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
}

TEST_F(PresetLibraryProxy, CatalogueReachesTheTypedHandlers)
{
    TMessageBytes oBytes;
#define X(C, T, N, I) AddMessageBytes<C>(oBytes, T, N, I);
    PRESETLIBRARYSYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
    char const* const apszStems[] = {"CreatePresetLibrary", "LoadPresetLibrary", "SavePresetLibrary", "SavePresetLibraryAs",
                                     "UnloadPresetLibrary", "PresetLibraryState", "ListPresetTypes", "RetrievePreset",
                                     "StorePreset", "RenamePreset", "DeletePreset", "DeletePresetType", "DeleteAllPresetTypes",
                                     "QueryPresetTypes", "ImportPreset", "MergePresetType", "MergeAllPresetTypes"};
    std::vector<SCatalogueEntry> oCatalogue;
    for (int iIndex = 0; iIndex < 17; ++iIndex)
    {
        oCatalogue.push_back({0x02, 17 + iIndex, std::string("C") + apszStems[iIndex] + "Response"});
        oCatalogue.push_back({0x0A, 17 + iIndex, std::string("C") + apszStems[iIndex] + "NAK"});
    }
    oCatalogue.push_back({0x03, 255, "CPresetLibraryStateUpdateNotification"});
    oCatalogue.push_back({0x03, 254, "CPresetTypeListUpdateNotification"});
    CheckCatalogue(m_oProxy, m_oLog, "CPresetLibrarySystemInterfaceProxy", 5, oBytes, oCatalogue);
}

TEST_F(PresetLibraryProxy, UnknownTypesAndIdsAreRefusedWithoutReading)
{
    for (int iType : {0x02, 0x0A})
        for (int iID : {16, 34})
            CheckRefused(m_oProxy, m_oLog, iType, 5, iID, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                         "[CPresetLibrarySystemInterfaceProxy::ServiceMessage] received unknown response message, message id (" +
                             std::to_string(iID) + ").");
    CheckRefused(m_oProxy, m_oLog, 0x03, 5, 253, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                 "[CPresetLibrarySystemInterfaceProxy::ServiceMessage] received unknown notification message, message id (253).");
    CheckRefused(m_oProxy, m_oLog, 0x01, 5, 17, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE,
                 "[CPresetLibrarySystemInterfaceProxy::ServiceMessage] received message type that we can't handle, type (1), interface "
                 "(5), message ID (17).");
    m_oProxy.ServiceTimeout(Messaging::CInterfaceProxy::ETIMEOUT_TYPE_RESPONSE);
    EXPECT_EQ("W [CPresetLibrarySystemInterfaceProxy::ServiceTimeout] interface <5> timeout of type (0).", m_oLog.Last());
}

TEST_F(PresetLibraryProxy, DecodedFieldsReachTheHandlersAsSent)
{
    std::vector<std::string> oSeen;
    m_oProxy.m_fOnMessage = [&oSeen](Messaging::CMessage const& roMessage) {
        if (auto const* poNAK = dynamic_cast<CQueryPresetTypesNAK const*>(&roMessage))
            oSeen.push_back("nak " + std::to_string(poNAK->GetErrorCode()) + " " + std::to_string(poNAK->GetDeviceID()) + " " +
                            poNAK->GetFilename());
        else if (auto const* poState = dynamic_cast<CPresetLibraryStateUpdateNotification const*>(&roMessage))
            oSeen.push_back("state " + poState->GetPresetLibraryName() + (poState->GetSaved() ? " saved" : " unsaved"));
        else if (auto const* poTypes = dynamic_cast<CPresetTypeListUpdateNotification const*>(&roMessage))
        {
            std::string oText = "types";
            for (CPresetTypeDescription const& roType : poTypes->GetPresetTypeList())
            {
                oText += " " + std::to_string(roType.m_oPresetTypeID.GetValue()) + ":";
                for (CPresetDescription const& roPreset : roType.m_oPresetList)
                    oText += static_cast<std::string const&>(roPreset.m_oPresetName) + (roPreset.m_oFactoryDefault.GetValue() ? "*" : "");
            }
            oSeen.push_back(oText);
        }
    };
    struct SCase
    {
        int iTypeByte;
        int iID;
        std::string oBytes;
        std::string oExpected;
    };
    SCase const aCases[] = {
        // A query NAK: the error code, then the device and the file name that it repeats.
        {0x0A, 30, B({0, 0, 0, 0x17, 0x0A, 0, 5, 30, 0x05, 0x02, 0, 0x08, 0, 0, 0, 2, 0, 0, 0, 3}) + "lib", "nak 84017160 2 lib"},
        {0x03, 255, B({0, 0, 0, 0x15, 0x03, 0, 5, 0xFF, 0, 0, 0, 8}) + "<<none>>" + B({1}), "state <<none>> saved"},
        // Two preset types in the order sent, the first with two presets in the order sent.
        {0x03, 254,
         B({0, 0, 0, 0x44, 0x03, 0, 5, 0xFE, 0, 0, 0, 0x34, 0, 0, 0, 2, 0, 0, 0, 0x20, 0, 0, 0, 42, 0, 0, 0, 0x14, 0, 0, 0, 2, 0, 0, 0, 6, 0,
            0, 0, 1, 'b', 0, 0, 0, 0, 6, 0, 0, 0, 1, 'a', 1, 0, 0, 0, 0x0C, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}),
         "types 42:ba* 7:"},
        {0x03, 254, B({0, 0, 0, 0x10, 0x03, 0, 5, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0}), "types"},
    };
    for (SCase const& roCase : aCases)
    {
        SCOPED_TRACE(roCase.oExpected);
        oSeen.clear();
        std::istringstream oStream(roCase.oBytes, std::ios::in | std::ios::binary);
        EXPECT_EQ(Messaging::ECLIENT_ERR_NO_ERROR,
                  m_oProxy.ServiceMessage(static_cast<uint8_t>(roCase.iTypeByte), 5, static_cast<uint8_t>(roCase.iID), oStream));
        ASSERT_EQ(1u, oSeen.size());
        EXPECT_EQ(roCase.oExpected, oSeen[0]);
        EXPECT_EQ(static_cast<std::streamoff>(roCase.oBytes.size()), static_cast<std::streamoff>(oStream.tellg()));
    }
}
