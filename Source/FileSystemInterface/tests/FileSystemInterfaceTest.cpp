#include <gtest/gtest.h>

#include "CClientMessagingManager.h"
#include "CRecordingFileSystemInterfaceProxy.h"
#include "FileSystemInterfaceTestSupport.h"
#include "FileSystemInterfaceTypeList.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace FileSystemInterface;

namespace
{
    struct FileSystemProxy : public ::testing::Test
    {
        CRecordingLog m_oLog;
        Messaging::CClientMessagingManager m_oManager{nullptr, m_oLog};
        CRecordingFileSystemInterfaceProxy m_oProxy{m_oManager, m_oLog};
    };

    template <typename TMessage>
    void RoundTrip(char const* pszName, int iType, int iNAK, int iID)
    {
        TMessage oDefault;
        CheckRoundTrip(oDefault, pszName, iType, iNAK, iID, 1);
        TMessage oSample;
        FillSample(oSample);
        CheckRoundTrip(oSample, pszName, iType, iNAK, iID, 1);
        if (Write(oDefault).size() > 8)
        {
            EXPECT_NE(Write(oDefault), Write(oSample)) << pszName;
        }
    }

    template <typename TRecord>
    void RecordRoundTrip(char const* pszName)
    {
        SCOPED_TRACE(pszName);
        TRecord oSample;
        FillSample(oSample);
        TRecord oRead;
        Read(Write(oSample), oRead);
        EXPECT_EQ(Write(oSample), Write(oRead));
        TRecord oCopy(oSample);
        TRecord oAssigned;
        oAssigned = oSample;
        oAssigned = oAssigned;
        EXPECT_EQ(Write(oSample), Write(oCopy));
        EXPECT_EQ(Write(oSample), Write(oAssigned));
        EXPECT_NE(Write(oSample), Write(*std::make_unique<TRecord>()));
    }
}

TEST(FileSystemRecords, GoldenBytes)
{
    CDeviceDescription oDevice;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x16}) + std::string(22, '\0')), Hex(Write(oDevice)));
    CFileDescription oFile;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0D}) + std::string(13, '\0')), Hex(Write(oFile)));
    CFileDetailDescription oDetail;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x21}) + std::string(33, '\0')), Hex(Write(oDetail)));
    // The file's size has its own getter: the record's wire size stays the portable type's.
    oDetail.SetSize(1000);
    EXPECT_EQ(1000UL, oDetail.GetFileSize());
    EXPECT_EQ(37UL, oDetail.GetSize());
    CFileOperationStatus oStatus("abc", 2);
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0B, 0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 2})), Hex(Write(oStatus)));
}

TEST(FileSystemRecords, CopiesAreIndependentAndEveryRecordRoundTrips)
{
#define X(C) RecordRoundTrip<C>(#C);
    FILESYSTEMINTERFACE_RECORD_TYPES(X)
#undef X
    CDeviceDescription* poSource = new CDeviceDescription();
    poSource->SetDeviceName("USB");
    poSource->SetCapacity(4194304);
    CDeviceDescription oCopy(*poSource);
    poSource->SetDeviceName("changed");
    delete poSource;
    EXPECT_EQ("USB", oCopy.GetDeviceName());
    EXPECT_EQ(4194304UL, oCopy.GetCapacity());
}

TEST(FileSystemMessages, GoldenBytes)
{
    CListDevicesRequest oListDevices;
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 0x01, 0, 0x01, 0x01})), Hex(Write(oListDevices)));
    CAnalyseDeviceRequest oAnalyse(0);
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0C, 0x01, 0, 0x01, 0x02, 0, 0, 0, 0})), Hex(Write(oAnalyse)));

    CListDevicesResponse oDevices;
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0, 0, 0, 0})), Hex(Payload(oDevices)));
    oDevices.GetDeviceList().push_back(CDeviceDescription());
    EXPECT_EQ(Hex(B({0, 0, 0, 0x2A, 0x02, 0, 0x01, 0x01, 0, 0, 0, 0x1A, 0, 0, 0, 1, 0, 0, 0, 0x16}) + std::string(22, '\0')),
              Hex(Write(oDevices)));
    oDevices.Reset();
    EXPECT_TRUE(oDevices.GetDeviceList().empty());

    CSetRemovableDeviceNameRequest oName(2, "abc");
    EXPECT_EQ(Hex(B({0, 0, 0, 2, 0, 0, 0, 3, 'a', 'b', 'c'})), Hex(Payload(oName)));
    CEraseRemovableDeviceNAK oErase(0x01020003UL);
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0C, 0x0A, 0, 0x01, 0x0B, 0x01, 0x02, 0, 0x03})), Hex(Write(oErase)));

    CListFilesRequest oListFiles(g_ucFileTypeShow, 0, true);
    EXPECT_EQ(Hex(B({0, 0, 0, 0x0E, 0x01, 0, 0x01, 0x04, 0x02, 0, 0, 0, 0, 0x01})), Hex(Write(oListFiles)));
    CCopyFileRequest oCopy;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x1A, 0x01, 0, 0x01, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), Hex(Write(oCopy)));
    CDeleteFileRequest oDelete(g_ucFileTypeShow, 0, "a.sho");
    EXPECT_EQ(Hex(B({0x02, 0, 0, 0, 0, 0, 0, 0, 5, 'a', '.', 's', 'h', 'o'})), Hex(Payload(oDelete)));

    CReplicateRequest oReplicate;
    oReplicate.GetPresetsList().push_back(PortableTypes::CString("p.pre"));
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 5, 'p', '.', 'p', 'r', 'e', 0, 0, 0, 0, 0, 0, 0, 0})),
              Hex(Payload(oReplicate)));
    oReplicate.Reset();
    EXPECT_EQ(Hex(std::string(24, '\0')), Hex(Payload(oReplicate)));

    CMetaFileDataResponse oMeta(g_ucFileTypePreset, 0, "x", "y", 1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(oMeta.GetFileDetail().GetFileFlag());
    EXPECT_EQ(2UL, oMeta.GetFileDetail().GetFileSize());
    EXPECT_EQ(5UL, oMeta.GetFileDetail().GetTimestamp());
    EXPECT_EQ(6UL, oMeta.GetFileDetail().GetDetailValue4());
    EXPECT_EQ(Hex(B({0x01, 0, 0, 0, 0, 0, 0, 0, 0x23, 0, 0, 0, 1, 'x', 0, 0, 0, 1, 'y', 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0,
                      0, 0, 0, 5, 0, 0, 0, 6})),
              Hex(Payload(oMeta)));
}

TEST(FileSystemMessages, DecodingAppendsUnlessReset)
{
    CFileListUpdateNotification oUpdate;
    oUpdate.SetDeviceID(4);
    oUpdate.GetShowList().push_back(CFileDetailDescription());
    std::string const oBytes = Write(oUpdate);
    CFileListUpdateNotification oRead;
    Read(oBytes, oRead);
    Read(oBytes, oRead);
    EXPECT_EQ(2u, oRead.GetShowList().size());
    oRead.Reset();
    EXPECT_EQ(0UL, oRead.GetDeviceID());
    EXPECT_TRUE(oRead.GetShowList().empty());
    Read(oBytes, oRead);
    EXPECT_EQ(1u, oRead.GetShowList().size());
}

TEST(FileSystemMessages, EveryClassRoundTrips)
{
#define X(C, T, N, I) RoundTrip<C>(#C, T, N, I);
    FILESYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
}

TEST_F(FileSystemProxy, CatalogueReachesTheTypedHandlers)
{
    TMessageBytes oBytes;
#define X(C, T, N, I) AddMessageBytes<C>(oBytes, T, N, I);
    FILESYSTEMINTERFACE_MESSAGE_TYPES(X)
#undef X
    std::vector<SCatalogueEntry> oCatalogue;
    char const* const apszStems[] = {"ListDevices", "AnalyseDevice", "CorrectDevice", "ListFiles", "CopyFile", "RenameFile",
                                     "DeleteFile", "Replicate", "MetaFileData", "SetRemovableDeviceName", "EraseRemovableDevice",
                                     "InitialiseRemovableDevice"};
    for (int iIndex = 0; iIndex < 12; ++iIndex)
    {
        oCatalogue.push_back({0x02, iIndex + 1, std::string("C") + apszStems[iIndex] + "Response"});
        oCatalogue.push_back({0x0A, iIndex + 1, std::string("C") + apszStems[iIndex] + "NAK"});
    }
    oCatalogue.push_back({0x03, 255, "CDeviceListUpdateNotification"});
    oCatalogue.push_back({0x03, 254, "CFileListUpdateNotification"});
    oCatalogue.push_back({0x03, 253, "CReplicationStatusNotification"});
    CheckCatalogue(m_oProxy, m_oLog, "CFileSystemInterfaceProxy", 1, oBytes, oCatalogue);
}

TEST_F(FileSystemProxy, ListFilesResponseReachesItsHandlerWithTheList)
{
    CListFilesResponse oResponse(g_ucFileTypeShow, 0);
    oResponse.GetFileList().push_back(CFileDescription());
    oResponse.GetFileList().back().SetFilename("a.show");
    std::istringstream oStream(Write(oResponse), std::ios::in | std::ios::binary);
    EXPECT_EQ(Messaging::ECLIENT_ERR_NO_ERROR, m_oProxy.ServiceMessage(0x02, 1, 4, oStream));
    ASSERT_EQ(1u, m_oProxy.m_oReceived.size());
    EXPECT_EQ("CListFilesResponse", m_oProxy.m_oReceived[0]);
}

TEST_F(FileSystemProxy, UnknownTypesAndIdsAreRefusedWithoutReading)
{
    for (int iID : {252, 16})
        CheckRefused(m_oProxy, m_oLog, 0x03, 1, iID, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                     "[CFileSystemInterfaceProxy::ServiceMessage] received unknown notification message, message id (" +
                         std::to_string(iID) + ").");
    for (int iType : {0x02, 0x0A})
        for (int iID : {0, 13})
            CheckRefused(m_oProxy, m_oLog, iType, 1, iID, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE,
                         "[CFileSystemInterfaceProxy::ServiceMessage] received unknown response message, message id (" +
                             std::to_string(iID) + ").");
    for (int iType : {0x01, 0x00})
        CheckRefused(m_oProxy, m_oLog, iType, 1, 1, Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE,
                     "[CFileSystemInterfaceProxy::ServiceMessage] received message type that we can't handle, type (" +
                         std::to_string(iType) + "), interface (1), message ID (1).");
    m_oProxy.ServiceTimeout(Messaging::CInterfaceProxy::ETIMEOUT_TYPE_RESPONSE);
    EXPECT_EQ("W [CFileSystemInterfaceProxy::ServiceTimeout] interface <1> timeout of type (0).", m_oLog.Last());
}

TEST_F(FileSystemProxy, ACountBeyondThePayloadFails)
{
    // A device list that announces two devices but carries one.
    CListDevicesResponse oResponse;
    oResponse.GetDeviceList().push_back(CDeviceDescription());
    std::string oBytes = Write(oResponse);
    oBytes[15] = 2;
    std::istringstream oStream(oBytes, std::ios::in | std::ios::binary);
    EXPECT_THROW(m_oProxy.ServiceMessage(0x02, 1, 1, oStream), PortableTypes::CPortableTypeException);
    EXPECT_TRUE(m_oProxy.m_oReceived.empty());
}
