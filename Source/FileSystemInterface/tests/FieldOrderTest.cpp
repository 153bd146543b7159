// Every field of every message and record of the set, set by its name to a value no other field
// has (bools one at a time), lands at its own place on the wire: two fields of one type swapped
// in the set's order, or in a setter, fail here. The expected bytes are the wire encoding (lengths
// and numbers big-endian, a list as its byte length, its count and its elements, a record as its
// length and its fields).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FileSystemInterfaceMessages.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace FileSystemInterface;

TEST(FileSystemMessages, NamedSettersPlaceEachFieldInWireOrder)
{
    struct SRow
    {
        std::string oName;
        std::string oBytes;
        std::string oExpected;
    };
    std::vector<SRow> oRows;
    auto Add = [&](char const* pszName, PortableTypes::CPortableType& roValue, std::string const& roExpected, bool bRecord) {
        std::string const oWritten = Write(roValue);
        oRows.push_back({pszName, bRecord ? oWritten : oWritten.substr(8), roExpected});
    };
    {
        CDeviceDescription o;
        o.SetDeviceID(0x1010001UL);
        o.SetDeviceName(std::string("t2"));
        o.SetDeviceType(3);
        o.SetValid(false);
        o.SetCapacity(0x1040004UL);
        o.SetUsedCapacity(0x1050005UL);
        o.SetDeviceValue(0x1060006UL);
        Add("CDeviceDescription", o, B({0, 0, 0, 24, 1, 1, 0, 1, 0, 0, 0, 2, 116, 50, 3, 0, 1, 4, 0, 4, 1, 5, 0, 5, 1, 6, 0, 6}), true);
    }
    {
        CDeviceDescription o;
        o.SetDeviceID(0x1070007UL);
        o.SetDeviceName(std::string("t8"));
        o.SetDeviceType(9);
        o.SetValid(true);
        o.SetCapacity(0x10a000aUL);
        o.SetUsedCapacity(0x10b000bUL);
        o.SetDeviceValue(0x10c000cUL);
        Add("CDeviceDescription with Valid", o, B({0, 0, 0, 24, 1, 7, 0, 7, 0, 0, 0, 2, 116, 56, 9, 1, 1, 10, 0, 10, 1, 11, 0, 11, 1, 12, 0, 12}), true);
    }
    {
        CFileDescription o;
        o.SetFilename(std::string("t13"));
        o.SetSize(0x10e000eUL);
        o.SetFileFlag(false);
        o.SetTimestamp(0x10f000fUL);
        Add("CFileDescription", o, B({0, 0, 0, 16, 0, 0, 0, 3, 116, 49, 51, 1, 14, 0, 14, 0, 1, 15, 0, 15}), true);
    }
    {
        CFileDescription o;
        o.SetFilename(std::string("t16"));
        o.SetSize(0x1110011UL);
        o.SetFileFlag(true);
        o.SetTimestamp(0x1120012UL);
        Add("CFileDescription with FileFlag", o, B({0, 0, 0, 16, 0, 0, 0, 3, 116, 49, 54, 1, 17, 0, 17, 1, 1, 18, 0, 18}), true);
    }
    {
        CFileDetailDescription o;
        o.SetFilename(std::string("t19"));
        o.SetDetailText(std::string("t20"));
        o.SetDetailValue1(0x1150015UL);
        o.SetSize(0x1160016UL);
        o.SetDetailValue2(0x1170017UL);
        o.SetDetailValue3(0x1180018UL);
        o.SetFileFlag(false);
        o.SetTimestamp(0x1190019UL);
        o.SetDetailValue4(0x11a001aUL);
        Add("CFileDetailDescription", o, B({0, 0, 0, 39, 0, 0, 0, 3, 116, 49, 57, 0, 0, 0, 3, 116, 50, 48, 1, 21, 0, 21, 1, 22, 0, 22, 1, 23, 0, 23, 1, 24, 0, 24, 0, 1, 25, 0, 25, 1, 26, 0, 26}), true);
    }
    {
        CFileDetailDescription o;
        o.SetFilename(std::string("t27"));
        o.SetDetailText(std::string("t28"));
        o.SetDetailValue1(0x11d001dUL);
        o.SetSize(0x11e001eUL);
        o.SetDetailValue2(0x11f001fUL);
        o.SetDetailValue3(0x1200020UL);
        o.SetFileFlag(true);
        o.SetTimestamp(0x1210021UL);
        o.SetDetailValue4(0x1220022UL);
        Add("CFileDetailDescription with FileFlag", o, B({0, 0, 0, 39, 0, 0, 0, 3, 116, 50, 55, 0, 0, 0, 3, 116, 50, 56, 1, 29, 0, 29, 1, 30, 0, 30, 1, 31, 0, 31, 1, 32, 0, 32, 1, 1, 33, 0, 33, 1, 34, 0, 34}), true);
    }
    {
        CFileOperationStatus o;
        o.SetFilename(std::string("t35"));
        o.SetStatus(0x1240024UL);
        Add("CFileOperationStatus", o, B({0, 0, 0, 11, 0, 0, 0, 3, 116, 51, 53, 1, 36, 0, 36}), true);
    }
    {
        CListDevicesResponse o;
        CDeviceDescription e37;
        e37.SetDeviceID(0x1260026UL);
        e37.SetDeviceName(std::string("t39"));
        e37.SetDeviceType(40);
        e37.SetValid(false);
        e37.SetCapacity(0x1290029UL);
        e37.SetUsedCapacity(0x12a002aUL);
        e37.SetDeviceValue(0x12b002bUL);
        o.GetDeviceList().push_back(e37);
        Add("CListDevicesResponse", o, B({0, 0, 0, 29, 0, 0, 0, 1, 0, 0, 0, 25, 1, 38, 0, 38, 0, 0, 0, 3, 116, 51, 57, 40, 0, 1, 41, 0, 41, 1, 42, 0, 42, 1, 43, 0, 43}), false);
    }
    {
        CListDevicesResponse o;
        CDeviceDescription e44;
        e44.SetDeviceID(0x12d002dUL);
        e44.SetDeviceName(std::string("t46"));
        e44.SetDeviceType(47);
        e44.SetValid(true);
        e44.SetCapacity(0x1300030UL);
        e44.SetUsedCapacity(0x1310031UL);
        e44.SetDeviceValue(0x1320032UL);
        o.GetDeviceList().push_back(e44);
        Add("CListDevicesResponse with Valid", o, B({0, 0, 0, 29, 0, 0, 0, 1, 0, 0, 0, 25, 1, 45, 0, 45, 0, 0, 0, 3, 116, 52, 54, 47, 1, 1, 48, 0, 48, 1, 49, 0, 49, 1, 50, 0, 50}), false);
    }
    {
        CAnalyseDeviceRequest o;
        o.SetDeviceID(0x1330033UL);
        Add("CAnalyseDeviceRequest", o, B({1, 51, 0, 51}), false);
    }
    {
        CAnalyseDeviceResponse o;
        o.SetDeviceID(0x1340034UL);
        CFileDetailDescription e53;
        e53.SetFilename(std::string("t54"));
        e53.SetDetailText(std::string("t55"));
        e53.SetDetailValue1(0x1380038UL);
        e53.SetSize(0x1390039UL);
        e53.SetDetailValue2(0x13a003aUL);
        e53.SetDetailValue3(0x13b003bUL);
        e53.SetFileFlag(false);
        e53.SetTimestamp(0x13c003cUL);
        e53.SetDetailValue4(0x13d003dUL);
        o.GetPreferencesList().push_back(e53);
        CFileDetailDescription e62;
        e62.SetFilename(std::string("t63"));
        e62.SetDetailText(std::string("t64"));
        e62.SetDetailValue1(0x1410041UL);
        e62.SetSize(0x1420042UL);
        e62.SetDetailValue2(0x1430043UL);
        e62.SetDetailValue3(0x1440044UL);
        e62.SetFileFlag(false);
        e62.SetTimestamp(0x1450045UL);
        e62.SetDetailValue4(0x1460046UL);
        o.GetPresetsList().push_back(e62);
        CFileDetailDescription e71;
        e71.SetFilename(std::string("t72"));
        e71.SetDetailText(std::string("t73"));
        e71.SetDetailValue1(0x14a004aUL);
        e71.SetSize(0x14b004bUL);
        e71.SetDetailValue2(0x14c004cUL);
        e71.SetDetailValue3(0x14d004dUL);
        e71.SetFileFlag(false);
        e71.SetTimestamp(0x14e004eUL);
        e71.SetDetailValue4(0x14f004fUL);
        o.GetShowList().push_back(e71);
        Add("CAnalyseDeviceResponse", o, B({1, 52, 0, 52, 0, 0, 0, 43, 0, 0, 0, 1, 0, 0, 0, 39, 0, 0, 0, 3, 116, 53, 52, 0, 0, 0, 3, 116, 53, 53, 1, 56, 0, 56, 1, 57, 0, 57, 1, 58, 0, 58, 1, 59, 0, 59, 0, 1, 60, 0, 60, 1, 61, 0, 61, 0, 0, 0, 43, 0, 0, 0, 1, 0, 0, 0, 39, 0, 0, 0, 3, 116, 54, 51, 0, 0, 0, 3, 116, 54, 52, 1, 65, 0, 65, 1, 66, 0, 66, 1, 67, 0, 67, 1, 68, 0, 68, 0, 1, 69, 0, 69, 1, 70, 0, 70, 0, 0, 0, 43, 0, 0, 0, 1, 0, 0, 0, 39, 0, 0, 0, 3, 116, 55, 50, 0, 0, 0, 3, 116, 55, 51, 1, 74, 0, 74, 1, 75, 0, 75, 1, 76, 0, 76, 1, 77, 0, 77, 0, 1, 78, 0, 78, 1, 79, 0, 79}), false);
    }
    {
        CAnalyseDeviceResponse o;
        o.SetDeviceID(0x1500050UL);
        CFileDetailDescription e81;
        e81.SetFilename(std::string("t82"));
        e81.SetDetailText(std::string("t83"));
        e81.SetDetailValue1(0x1540054UL);
        e81.SetSize(0x1550055UL);
        e81.SetDetailValue2(0x1560056UL);
        e81.SetDetailValue3(0x1570057UL);
        e81.SetFileFlag(true);
        e81.SetTimestamp(0x1580058UL);
        e81.SetDetailValue4(0x1590059UL);
        o.GetPreferencesList().push_back(e81);
        CFileDetailDescription e90;
        e90.SetFilename(std::string("t91"));
        e90.SetDetailText(std::string("t92"));
        e90.SetDetailValue1(0x15d005dUL);
        e90.SetSize(0x15e005eUL);
        e90.SetDetailValue2(0x15f005fUL);
        e90.SetDetailValue3(0x1600060UL);
        e90.SetFileFlag(true);
        e90.SetTimestamp(0x1610061UL);
        e90.SetDetailValue4(0x1620062UL);
        o.GetPresetsList().push_back(e90);
        CFileDetailDescription e99;
        e99.SetFilename(std::string("t100"));
        e99.SetDetailText(std::string("t101"));
        e99.SetDetailValue1(0x1660066UL);
        e99.SetSize(0x1670067UL);
        e99.SetDetailValue2(0x1680068UL);
        e99.SetDetailValue3(0x1690069UL);
        e99.SetFileFlag(true);
        e99.SetTimestamp(0x16a006aUL);
        e99.SetDetailValue4(0x16b006bUL);
        o.GetShowList().push_back(e99);
        Add("CAnalyseDeviceResponse with FileFlag", o, B({1, 80, 0, 80, 0, 0, 0, 43, 0, 0, 0, 1, 0, 0, 0, 39, 0, 0, 0, 3, 116, 56, 50, 0, 0, 0, 3, 116, 56, 51, 1, 84, 0, 84, 1, 85, 0, 85, 1, 86, 0, 86, 1, 87, 0, 87, 1, 1, 88, 0, 88, 1, 89, 0, 89, 0, 0, 0, 43, 0, 0, 0, 1, 0, 0, 0, 39, 0, 0, 0, 3, 116, 57, 49, 0, 0, 0, 3, 116, 57, 50, 1, 93, 0, 93, 1, 94, 0, 94, 1, 95, 0, 95, 1, 96, 0, 96, 1, 1, 97, 0, 97, 1, 98, 0, 98, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 49, 48, 48, 0, 0, 0, 4, 116, 49, 48, 49, 1, 102, 0, 102, 1, 103, 0, 103, 1, 104, 0, 104, 1, 105, 0, 105, 1, 1, 106, 0, 106, 1, 107, 0, 107}), false);
    }
    {
        CCorrectDeviceRequest o;
        o.SetDeviceID(0x16c006cUL);
        Add("CCorrectDeviceRequest", o, B({1, 108, 0, 108}), false);
    }
    {
        CListFilesRequest o;
        o.SetFileType(109);
        o.SetDeviceID(0x16e006eUL);
        o.SetListOption(false);
        Add("CListFilesRequest", o, B({109, 1, 110, 0, 110, 0}), false);
    }
    {
        CListFilesRequest o;
        o.SetFileType(111);
        o.SetDeviceID(0x1700070UL);
        o.SetListOption(true);
        Add("CListFilesRequest with ListOption", o, B({111, 1, 112, 0, 112, 1}), false);
    }
    {
        CListFilesResponse o;
        o.SetFileType(113);
        o.SetDeviceID(0x1720072UL);
        CFileDescription e115;
        e115.SetFilename(std::string("t116"));
        e115.SetSize(0x1750075UL);
        e115.SetFileFlag(false);
        e115.SetTimestamp(0x1760076UL);
        o.GetFileList().push_back(e115);
        Add("CListFilesResponse", o, B({113, 1, 114, 0, 114, 0, 0, 0, 21, 0, 0, 0, 1, 0, 0, 0, 17, 0, 0, 0, 4, 116, 49, 49, 54, 1, 117, 0, 117, 0, 1, 118, 0, 118}), false);
    }
    {
        CListFilesResponse o;
        o.SetFileType(119);
        o.SetDeviceID(0x1780078UL);
        CFileDescription e121;
        e121.SetFilename(std::string("t122"));
        e121.SetSize(0x17b007bUL);
        e121.SetFileFlag(true);
        e121.SetTimestamp(0x17c007cUL);
        o.GetFileList().push_back(e121);
        Add("CListFilesResponse with FileFlag", o, B({119, 1, 120, 0, 120, 0, 0, 0, 21, 0, 0, 0, 1, 0, 0, 0, 17, 0, 0, 0, 4, 116, 49, 50, 50, 1, 123, 0, 123, 1, 1, 124, 0, 124}), false);
    }
    {
        CCopyFileRequest o;
        o.SetFileType(125);
        o.SetSourceDeviceID(0x17e007eUL);
        o.SetSourceFilename(std::string("t127"));
        o.SetTargetDeviceID(0x1800080UL);
        o.SetTargetFilename(std::string("t129"));
        o.SetOverwrite(false);
        Add("CCopyFileRequest", o, B({125, 1, 126, 0, 126, 0, 0, 0, 4, 116, 49, 50, 55, 1, 128, 0, 128, 0, 0, 0, 4, 116, 49, 50, 57, 0}), false);
    }
    {
        CCopyFileRequest o;
        o.SetFileType(130);
        o.SetSourceDeviceID(0x1830083UL);
        o.SetSourceFilename(std::string("t132"));
        o.SetTargetDeviceID(0x1850085UL);
        o.SetTargetFilename(std::string("t134"));
        o.SetOverwrite(true);
        Add("CCopyFileRequest with Overwrite", o, B({130, 1, 131, 0, 131, 0, 0, 0, 4, 116, 49, 51, 50, 1, 133, 0, 133, 0, 0, 0, 4, 116, 49, 51, 52, 1}), false);
    }
    {
        CRenameFileRequest o;
        o.SetFileType(135);
        o.SetDeviceID(0x1880088UL);
        o.SetOldFilename(std::string("t137"));
        o.SetNewFilename(std::string("t138"));
        o.SetOverwrite(false);
        Add("CRenameFileRequest", o, B({135, 1, 136, 0, 136, 0, 0, 0, 4, 116, 49, 51, 55, 0, 0, 0, 4, 116, 49, 51, 56, 0}), false);
    }
    {
        CRenameFileRequest o;
        o.SetFileType(139);
        o.SetDeviceID(0x18c008cUL);
        o.SetOldFilename(std::string("t141"));
        o.SetNewFilename(std::string("t142"));
        o.SetOverwrite(true);
        Add("CRenameFileRequest with Overwrite", o, B({139, 1, 140, 0, 140, 0, 0, 0, 4, 116, 49, 52, 49, 0, 0, 0, 4, 116, 49, 52, 50, 1}), false);
    }
    {
        CDeleteFileRequest o;
        o.SetFileType(143);
        o.SetDeviceID(0x1900090UL);
        o.SetFilename(std::string("t145"));
        Add("CDeleteFileRequest", o, B({143, 1, 144, 0, 144, 0, 0, 0, 4, 116, 49, 52, 53}), false);
    }
    {
        CReplicateRequest o;
        { PortableTypes::CString v; v.assign(std::string("t146")); o.GetPreferencesList().push_back(v); }
        { PortableTypes::CString v; v.assign(std::string("t147")); o.GetPresetsList().push_back(v); }
        { PortableTypes::CString v; v.assign(std::string("t148")); o.GetShowList().push_back(v); }
        Add("CReplicateRequest", o, B({0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 4, 116, 49, 52, 54, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 4, 116, 49, 52, 55, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 4, 116, 49, 52, 56}), false);
    }
    {
        CMetaFileDataRequest o;
        o.SetFileType(149);
        o.SetDeviceID(0x1960096UL);
        o.SetFilename(std::string("t151"));
        Add("CMetaFileDataRequest", o, B({149, 1, 150, 0, 150, 0, 0, 0, 4, 116, 49, 53, 49}), false);
    }
    {
        CSetRemovableDeviceNameRequest o;
        o.SetDeviceID(0x1980098UL);
        o.SetDeviceName(std::string("t153"));
        Add("CSetRemovableDeviceNameRequest", o, B({1, 152, 0, 152, 0, 0, 0, 4, 116, 49, 53, 51}), false);
    }
    {
        CEraseRemovableDeviceRequest o;
        o.SetDeviceID(0x19a009aUL);
        Add("CEraseRemovableDeviceRequest", o, B({1, 154, 0, 154}), false);
    }
    {
        CInitialiseRemovableDeviceRequest o;
        o.SetDeviceID(0x19b009bUL);
        Add("CInitialiseRemovableDeviceRequest", o, B({1, 155, 0, 155}), false);
    }
    {
        CDeviceListUpdateNotification o;
        CDeviceDescription e156;
        e156.SetDeviceID(0x19d009dUL);
        e156.SetDeviceName(std::string("t158"));
        e156.SetDeviceType(159);
        e156.SetValid(false);
        e156.SetCapacity(0x1a000a0UL);
        e156.SetUsedCapacity(0x1a100a1UL);
        e156.SetDeviceValue(0x1a200a2UL);
        o.GetDeviceList().push_back(e156);
        Add("CDeviceListUpdateNotification", o, B({0, 0, 0, 30, 0, 0, 0, 1, 0, 0, 0, 26, 1, 157, 0, 157, 0, 0, 0, 4, 116, 49, 53, 56, 159, 0, 1, 160, 0, 160, 1, 161, 0, 161, 1, 162, 0, 162}), false);
    }
    {
        CDeviceListUpdateNotification o;
        CDeviceDescription e163;
        e163.SetDeviceID(0x1a400a4UL);
        e163.SetDeviceName(std::string("t165"));
        e163.SetDeviceType(166);
        e163.SetValid(true);
        e163.SetCapacity(0x1a700a7UL);
        e163.SetUsedCapacity(0x1a800a8UL);
        e163.SetDeviceValue(0x1a900a9UL);
        o.GetDeviceList().push_back(e163);
        Add("CDeviceListUpdateNotification with Valid", o, B({0, 0, 0, 30, 0, 0, 0, 1, 0, 0, 0, 26, 1, 164, 0, 164, 0, 0, 0, 4, 116, 49, 54, 53, 166, 1, 1, 167, 0, 167, 1, 168, 0, 168, 1, 169, 0, 169}), false);
    }
    {
        CFileListUpdateNotification o;
        o.SetDeviceID(0x1aa00aaUL);
        CFileDetailDescription e171;
        e171.SetFilename(std::string("t172"));
        e171.SetDetailText(std::string("t173"));
        e171.SetDetailValue1(0x1ae00aeUL);
        e171.SetSize(0x1af00afUL);
        e171.SetDetailValue2(0x1b000b0UL);
        e171.SetDetailValue3(0x1b100b1UL);
        e171.SetFileFlag(false);
        e171.SetTimestamp(0x1b200b2UL);
        e171.SetDetailValue4(0x1b300b3UL);
        o.GetPreferencesList().push_back(e171);
        CFileDetailDescription e180;
        e180.SetFilename(std::string("t181"));
        e180.SetDetailText(std::string("t182"));
        e180.SetDetailValue1(0x1b700b7UL);
        e180.SetSize(0x1b800b8UL);
        e180.SetDetailValue2(0x1b900b9UL);
        e180.SetDetailValue3(0x1ba00baUL);
        e180.SetFileFlag(false);
        e180.SetTimestamp(0x1bb00bbUL);
        e180.SetDetailValue4(0x1bc00bcUL);
        o.GetPresetsList().push_back(e180);
        CFileDetailDescription e189;
        e189.SetFilename(std::string("t190"));
        e189.SetDetailText(std::string("t191"));
        e189.SetDetailValue1(0x1c000c0UL);
        e189.SetSize(0x1c100c1UL);
        e189.SetDetailValue2(0x1c200c2UL);
        e189.SetDetailValue3(0x1c300c3UL);
        e189.SetFileFlag(false);
        e189.SetTimestamp(0x1c400c4UL);
        e189.SetDetailValue4(0x1c500c5UL);
        o.GetShowList().push_back(e189);
        Add("CFileListUpdateNotification", o, B({1, 170, 0, 170, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 49, 55, 50, 0, 0, 0, 4, 116, 49, 55, 51, 1, 174, 0, 174, 1, 175, 0, 175, 1, 176, 0, 176, 1, 177, 0, 177, 0, 1, 178, 0, 178, 1, 179, 0, 179, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 49, 56, 49, 0, 0, 0, 4, 116, 49, 56, 50, 1, 183, 0, 183, 1, 184, 0, 184, 1, 185, 0, 185, 1, 186, 0, 186, 0, 1, 187, 0, 187, 1, 188, 0, 188, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 49, 57, 48, 0, 0, 0, 4, 116, 49, 57, 49, 1, 192, 0, 192, 1, 193, 0, 193, 1, 194, 0, 194, 1, 195, 0, 195, 0, 1, 196, 0, 196, 1, 197, 0, 197}), false);
    }
    {
        CFileListUpdateNotification o;
        o.SetDeviceID(0x1c600c6UL);
        CFileDetailDescription e199;
        e199.SetFilename(std::string("t200"));
        e199.SetDetailText(std::string("t201"));
        e199.SetDetailValue1(0x1ca00caUL);
        e199.SetSize(0x1cb00cbUL);
        e199.SetDetailValue2(0x1cc00ccUL);
        e199.SetDetailValue3(0x1cd00cdUL);
        e199.SetFileFlag(true);
        e199.SetTimestamp(0x1ce00ceUL);
        e199.SetDetailValue4(0x1cf00cfUL);
        o.GetPreferencesList().push_back(e199);
        CFileDetailDescription e208;
        e208.SetFilename(std::string("t209"));
        e208.SetDetailText(std::string("t210"));
        e208.SetDetailValue1(0x1d300d3UL);
        e208.SetSize(0x1d400d4UL);
        e208.SetDetailValue2(0x1d500d5UL);
        e208.SetDetailValue3(0x1d600d6UL);
        e208.SetFileFlag(true);
        e208.SetTimestamp(0x1d700d7UL);
        e208.SetDetailValue4(0x1d800d8UL);
        o.GetPresetsList().push_back(e208);
        CFileDetailDescription e217;
        e217.SetFilename(std::string("t218"));
        e217.SetDetailText(std::string("t219"));
        e217.SetDetailValue1(0x1dc00dcUL);
        e217.SetSize(0x1dd00ddUL);
        e217.SetDetailValue2(0x1de00deUL);
        e217.SetDetailValue3(0x1df00dfUL);
        e217.SetFileFlag(true);
        e217.SetTimestamp(0x1e000e0UL);
        e217.SetDetailValue4(0x1e100e1UL);
        o.GetShowList().push_back(e217);
        Add("CFileListUpdateNotification with FileFlag", o, B({1, 198, 0, 198, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 50, 48, 48, 0, 0, 0, 4, 116, 50, 48, 49, 1, 202, 0, 202, 1, 203, 0, 203, 1, 204, 0, 204, 1, 205, 0, 205, 1, 1, 206, 0, 206, 1, 207, 0, 207, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 50, 48, 57, 0, 0, 0, 4, 116, 50, 49, 48, 1, 211, 0, 211, 1, 212, 0, 212, 1, 213, 0, 213, 1, 214, 0, 214, 1, 1, 215, 0, 215, 1, 216, 0, 216, 0, 0, 0, 45, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 4, 116, 50, 49, 56, 0, 0, 0, 4, 116, 50, 49, 57, 1, 220, 0, 220, 1, 221, 0, 221, 1, 222, 0, 222, 1, 223, 0, 223, 1, 1, 224, 0, 224, 1, 225, 0, 225}), false);
    }
    {
        CReplicationStatusNotification o;
        CFileOperationStatus e226;
        e226.SetFilename(std::string("t227"));
        e226.SetStatus(0x1e400e4UL);
        o.GetPreferencesList().push_back(e226);
        CFileOperationStatus e229;
        e229.SetFilename(std::string("t230"));
        e229.SetStatus(0x1e700e7UL);
        o.GetPresetsList().push_back(e229);
        CFileOperationStatus e232;
        e232.SetFilename(std::string("t233"));
        e232.SetStatus(0x1ea00eaUL);
        o.GetShowList().push_back(e232);
        Add("CReplicationStatusNotification", o, B({0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 4, 116, 50, 50, 55, 1, 228, 0, 228, 0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 4, 116, 50, 51, 48, 1, 231, 0, 231, 0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 4, 116, 50, 51, 51, 1, 234, 0, 234}), false);
    }
    for (SRow const& roRow : oRows)
        EXPECT_EQ(Hex(roRow.oExpected), Hex(roRow.oBytes)) << roRow.oName;
}
