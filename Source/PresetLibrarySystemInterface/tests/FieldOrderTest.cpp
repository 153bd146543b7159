// Every field of every message and record of the set, set by its name to a value no other field
// has (bools one at a time), lands at its own place on the wire: two fields of one type swapped
// in the set's order, or in a setter, fail here. The expected bytes are the wire encoding (lengths
// and numbers big-endian, a list as its byte length, its count and its elements, a record as its
// length and its fields).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PresetLibrarySystemInterfaceMessages.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace PresetLibrarySystemInterface;

namespace
{
    PortableTypes::CData Block(std::string const& roBytes)
    {
        unsigned char* pucBytes = new unsigned char[roBytes.size()];
        std::memcpy(pucBytes, roBytes.data(), roBytes.size());
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(roBytes.size()), true);
        return PortableTypes::CData(oPointer);
    }
}

TEST(PresetLibraryMessages, NamedSettersPlaceEachFieldInWireOrder)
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
        CPresetDescription o;
        o.m_oPresetName.assign(std::string("t1"));
        o.m_oFactoryDefault = false;
        Add("CPresetDescription", o, B({0, 0, 0, 7, 0, 0, 0, 2, 116, 49, 0}), true);
    }
    {
        CPresetDescription o;
        o.m_oPresetName.assign(std::string("t2"));
        o.m_oFactoryDefault = true;
        Add("CPresetDescription with FactoryDefault", o, B({0, 0, 0, 7, 0, 0, 0, 2, 116, 50, 1}), true);
    }
    {
        CPresetTypeDescription o;
        o.m_oPresetTypeID = 0x1030003UL;
        CPresetDescription e4;
        e4.m_oPresetName.assign(std::string("t5"));
        e4.m_oFactoryDefault = false;
        o.m_oPresetList.push_back(e4);
        Add("CPresetTypeDescription", o, B({0, 0, 0, 23, 1, 3, 0, 3, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 2, 116, 53, 0}), true);
    }
    {
        CPresetTypeDescription o;
        o.m_oPresetTypeID = 0x1060006UL;
        CPresetDescription e7;
        e7.m_oPresetName.assign(std::string("t8"));
        e7.m_oFactoryDefault = true;
        o.m_oPresetList.push_back(e7);
        Add("CPresetTypeDescription with FactoryDefault", o, B({0, 0, 0, 23, 1, 6, 0, 6, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 2, 116, 56, 1}), true);
    }
    {
        CCreatePresetLibraryRequest o;
        o.SetName(std::string("t9"));
        o.SetOverwrite(false);
        Add("CCreatePresetLibraryRequest", o, B({0, 0, 0, 2, 116, 57, 0}), false);
    }
    {
        CCreatePresetLibraryRequest o;
        o.SetName(std::string("t10"));
        o.SetOverwrite(true);
        Add("CCreatePresetLibraryRequest with Overwrite", o, B({0, 0, 0, 3, 116, 49, 48, 1}), false);
    }
    {
        CLoadPresetLibraryRequest o;
        o.SetName(std::string("t11"));
        Add("CLoadPresetLibraryRequest", o, B({0, 0, 0, 3, 116, 49, 49}), false);
    }
    {
        CSavePresetLibraryAsRequest o;
        o.SetNewName(std::string("t12"));
        o.SetOverwrite(false);
        Add("CSavePresetLibraryAsRequest", o, B({0, 0, 0, 3, 116, 49, 50, 0}), false);
    }
    {
        CSavePresetLibraryAsRequest o;
        o.SetNewName(std::string("t13"));
        o.SetOverwrite(true);
        Add("CSavePresetLibraryAsRequest with Overwrite", o, B({0, 0, 0, 3, 116, 49, 51, 1}), false);
    }
    {
        CPresetLibraryStateResponse o;
        o.SetPresetLibraryName(std::string("t14"));
        o.SetSaved(false);
        Add("CPresetLibraryStateResponse", o, B({0, 0, 0, 3, 116, 49, 52, 0}), false);
    }
    {
        CPresetLibraryStateResponse o;
        o.SetPresetLibraryName(std::string("t15"));
        o.SetSaved(true);
        Add("CPresetLibraryStateResponse with Saved", o, B({0, 0, 0, 3, 116, 49, 53, 1}), false);
    }
    {
        CListPresetTypesResponse o;
        CPresetTypeDescription e16;
        e16.m_oPresetTypeID = 0x1110011UL;
        CPresetDescription e18;
        e18.m_oPresetName.assign(std::string("t19"));
        e18.m_oFactoryDefault = false;
        e16.m_oPresetList.push_back(e18);
        o.GetPresetTypeList().push_back(e16);
        Add("CListPresetTypesResponse", o, B({0, 0, 0, 28, 0, 0, 0, 1, 0, 0, 0, 24, 1, 17, 0, 17, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 3, 116, 49, 57, 0}), false);
    }
    {
        CListPresetTypesResponse o;
        CPresetTypeDescription e20;
        e20.m_oPresetTypeID = 0x1150015UL;
        CPresetDescription e22;
        e22.m_oPresetName.assign(std::string("t23"));
        e22.m_oFactoryDefault = true;
        e20.m_oPresetList.push_back(e22);
        o.GetPresetTypeList().push_back(e20);
        Add("CListPresetTypesResponse with FactoryDefault", o, B({0, 0, 0, 28, 0, 0, 0, 1, 0, 0, 0, 24, 1, 21, 0, 21, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 3, 116, 50, 51, 1}), false);
    }
    {
        CRetrievePresetRequest o;
        o.SetPresetTypeID(0x1180018UL);
        o.SetPresetName(std::string("t25"));
        Add("CRetrievePresetRequest", o, B({1, 24, 0, 24, 0, 0, 0, 3, 116, 50, 53}), false);
    }
    {
        CRetrievePresetResponse o;
        o.SetPresetTypeID(0x11a001aUL);
        o.SetPresetName(std::string("t27"));
        o.SetPreset(Block("d28"));
        Add("CRetrievePresetResponse", o, B({1, 26, 0, 26, 0, 0, 0, 3, 116, 50, 55, 0, 0, 0, 3, 100, 50, 56}), false);
    }
    {
        CStorePresetRequest o;
        o.SetPresetTypeID(0x11d001dUL);
        o.SetPresetName(std::string("t30"));
        o.SetPreset(Block("d31"));
        o.SetFactoryDefault(false);
        o.SetOverwrite(false);
        Add("CStorePresetRequest", o, B({1, 29, 0, 29, 0, 0, 0, 3, 116, 51, 48, 0, 0, 0, 3, 100, 51, 49, 0, 0}), false);
    }
    {
        CStorePresetRequest o;
        o.SetPresetTypeID(0x1200020UL);
        o.SetPresetName(std::string("t33"));
        o.SetPreset(Block("d34"));
        o.SetFactoryDefault(true);
        o.SetOverwrite(false);
        Add("CStorePresetRequest with FactoryDefault", o, B({1, 32, 0, 32, 0, 0, 0, 3, 116, 51, 51, 0, 0, 0, 3, 100, 51, 52, 1, 0}), false);
    }
    {
        CStorePresetRequest o;
        o.SetPresetTypeID(0x1230023UL);
        o.SetPresetName(std::string("t36"));
        o.SetPreset(Block("d37"));
        o.SetFactoryDefault(false);
        o.SetOverwrite(true);
        Add("CStorePresetRequest with Overwrite", o, B({1, 35, 0, 35, 0, 0, 0, 3, 116, 51, 54, 0, 0, 0, 3, 100, 51, 55, 0, 1}), false);
    }
    {
        CRenamePresetRequest o;
        o.m_oPresetTypeID = 0x1260026UL;
        o.m_oPresetName.assign(std::string("t39"));
        o.m_oNewPresetName.assign(std::string("t40"));
        o.m_oFactoryDefault = false;
        o.m_oOverwrite = false;
        Add("CRenamePresetRequest", o, B({1, 38, 0, 38, 0, 0, 0, 3, 116, 51, 57, 0, 0, 0, 3, 116, 52, 48, 0, 0}), false);
    }
    {
        CRenamePresetRequest o;
        o.m_oPresetTypeID = 0x1290029UL;
        o.m_oPresetName.assign(std::string("t42"));
        o.m_oNewPresetName.assign(std::string("t43"));
        o.m_oFactoryDefault = true;
        o.m_oOverwrite = false;
        Add("CRenamePresetRequest with FactoryDefault", o, B({1, 41, 0, 41, 0, 0, 0, 3, 116, 52, 50, 0, 0, 0, 3, 116, 52, 51, 1, 0}), false);
    }
    {
        CRenamePresetRequest o;
        o.m_oPresetTypeID = 0x12c002cUL;
        o.m_oPresetName.assign(std::string("t45"));
        o.m_oNewPresetName.assign(std::string("t46"));
        o.m_oFactoryDefault = false;
        o.m_oOverwrite = true;
        Add("CRenamePresetRequest with Overwrite", o, B({1, 44, 0, 44, 0, 0, 0, 3, 116, 52, 53, 0, 0, 0, 3, 116, 52, 54, 0, 1}), false);
    }
    {
        CDeletePresetRequest o;
        o.SetPresetTypeID(0x12f002fUL);
        o.SetPresetName(std::string("t48"));
        o.SetOverrideFactoryDefault(false);
        Add("CDeletePresetRequest", o, B({1, 47, 0, 47, 0, 0, 0, 3, 116, 52, 56, 0}), false);
    }
    {
        CDeletePresetRequest o;
        o.SetPresetTypeID(0x1310031UL);
        o.SetPresetName(std::string("t50"));
        o.SetOverrideFactoryDefault(true);
        Add("CDeletePresetRequest with OverrideFactoryDefault", o, B({1, 49, 0, 49, 0, 0, 0, 3, 116, 53, 48, 1}), false);
    }
    {
        CDeletePresetTypeRequest o;
        o.SetPresetTypeID(0x1330033UL);
        o.SetOverrideFactoryDefault(false);
        Add("CDeletePresetTypeRequest", o, B({1, 51, 0, 51, 0}), false);
    }
    {
        CDeletePresetTypeRequest o;
        o.SetPresetTypeID(0x1340034UL);
        o.SetOverrideFactoryDefault(true);
        Add("CDeletePresetTypeRequest with OverrideFactoryDefault", o, B({1, 52, 0, 52, 1}), false);
    }
    {
        CDeleteAllPresetTypesRequest o;
        o.SetOverrideFactoryDefault(false);
        Add("CDeleteAllPresetTypesRequest", o, B({0}), false);
    }
    {
        CDeleteAllPresetTypesRequest o;
        o.SetOverrideFactoryDefault(true);
        Add("CDeleteAllPresetTypesRequest with OverrideFactoryDefault", o, B({1}), false);
    }
    {
        CQueryPresetTypesRequest o;
        o.SetDeviceID(0x1350035UL);
        o.SetFilename(std::string("t54"));
        Add("CQueryPresetTypesRequest", o, B({1, 53, 0, 53, 0, 0, 0, 3, 116, 53, 52}), false);
    }
    {
        CQueryPresetTypesResponse o;
        o.SetDeviceID(0x1370037UL);
        o.SetFilename(std::string("t56"));
        CPresetTypeDescription e57;
        e57.m_oPresetTypeID = 0x13a003aUL;
        CPresetDescription e59;
        e59.m_oPresetName.assign(std::string("t60"));
        e59.m_oFactoryDefault = false;
        e57.m_oPresetList.push_back(e59);
        o.GetPresetTypeList().push_back(e57);
        Add("CQueryPresetTypesResponse", o, B({1, 55, 0, 55, 0, 0, 0, 3, 116, 53, 54, 0, 0, 0, 28, 0, 0, 0, 1, 0, 0, 0, 24, 1, 58, 0, 58, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 3, 116, 54, 48, 0}), false);
    }
    {
        CQueryPresetTypesResponse o;
        o.SetDeviceID(0x13d003dUL);
        o.SetFilename(std::string("t62"));
        CPresetTypeDescription e63;
        e63.m_oPresetTypeID = 0x1400040UL;
        CPresetDescription e65;
        e65.m_oPresetName.assign(std::string("t66"));
        e65.m_oFactoryDefault = true;
        e63.m_oPresetList.push_back(e65);
        o.GetPresetTypeList().push_back(e63);
        Add("CQueryPresetTypesResponse with FactoryDefault", o, B({1, 61, 0, 61, 0, 0, 0, 3, 116, 54, 50, 0, 0, 0, 28, 0, 0, 0, 1, 0, 0, 0, 24, 1, 64, 0, 64, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 3, 116, 54, 54, 1}), false);
    }
    {
        CQueryPresetTypesNAK o;
        o.SetDeviceID(0x1430043UL);
        o.SetFilename(std::string("t68"));
        Add("CQueryPresetTypesNAK", o, B({0, 0, 0, 0, 1, 67, 0, 67, 0, 0, 0, 3, 116, 54, 56}), false);
    }
    {
        CImportPresetRequest o;
        o.SetSourceDeviceID(0x1450045UL);
        o.SetSourceFilename(std::string("t70"));
        o.SetPresetTypeID(0x1470047UL);
        o.SetSourcePresetName(std::string("t72"));
        o.SetTargetPresetName(std::string("t73"));
        o.SetTargetFactoryDefault(false);
        o.SetOverwrite(false);
        Add("CImportPresetRequest", o, B({1, 69, 0, 69, 0, 0, 0, 3, 116, 55, 48, 1, 71, 0, 71, 0, 0, 0, 3, 116, 55, 50, 0, 0, 0, 3, 116, 55, 51, 0, 0}), false);
    }
    {
        CImportPresetRequest o;
        o.SetSourceDeviceID(0x14a004aUL);
        o.SetSourceFilename(std::string("t75"));
        o.SetPresetTypeID(0x14c004cUL);
        o.SetSourcePresetName(std::string("t77"));
        o.SetTargetPresetName(std::string("t78"));
        o.SetTargetFactoryDefault(false);
        o.SetOverwrite(true);
        Add("CImportPresetRequest with Overwrite", o, B({1, 74, 0, 74, 0, 0, 0, 3, 116, 55, 53, 1, 76, 0, 76, 0, 0, 0, 3, 116, 55, 55, 0, 0, 0, 3, 116, 55, 56, 0, 1}), false);
    }
    {
        CImportPresetRequest o;
        o.SetSourceDeviceID(0x14f004fUL);
        o.SetSourceFilename(std::string("t80"));
        o.SetPresetTypeID(0x1510051UL);
        o.SetSourcePresetName(std::string("t82"));
        o.SetTargetPresetName(std::string("t83"));
        o.SetTargetFactoryDefault(true);
        o.SetOverwrite(false);
        Add("CImportPresetRequest with TargetFactoryDefault", o, B({1, 79, 0, 79, 0, 0, 0, 3, 116, 56, 48, 1, 81, 0, 81, 0, 0, 0, 3, 116, 56, 50, 0, 0, 0, 3, 116, 56, 51, 1, 0}), false);
    }
    {
        CMergePresetTypeRequest o;
        o.SetSourceDeviceID(0x1540054UL);
        o.SetSourceFilename(std::string("t85"));
        o.SetPresetTypeID(0x1560056UL);
        o.SetNamingConflictResolution(static_cast<ENameConflictResolution>(87));
        Add("CMergePresetTypeRequest", o, B({1, 84, 0, 84, 0, 0, 0, 3, 116, 56, 53, 1, 86, 0, 86, 0, 0, 0, 87}), false);
    }
    {
        CMergeAllPresetTypesRequest o;
        o.SetSourceDeviceID(0x1580058UL);
        o.SetSourceFilename(std::string("t89"));
        o.SetNamingConflictResolution(static_cast<ENameConflictResolution>(90));
        Add("CMergeAllPresetTypesRequest", o, B({1, 88, 0, 88, 0, 0, 0, 3, 116, 56, 57, 0, 0, 0, 90}), false);
    }
    {
        CPresetLibraryStateUpdateNotification o;
        o.SetPresetLibraryName(std::string("t91"));
        o.SetSaved(false);
        Add("CPresetLibraryStateUpdateNotification", o, B({0, 0, 0, 3, 116, 57, 49, 0}), false);
    }
    {
        CPresetLibraryStateUpdateNotification o;
        o.SetPresetLibraryName(std::string("t92"));
        o.SetSaved(true);
        Add("CPresetLibraryStateUpdateNotification with Saved", o, B({0, 0, 0, 3, 116, 57, 50, 1}), false);
    }
    {
        CPresetTypeListUpdateNotification o;
        CPresetTypeDescription e93;
        e93.m_oPresetTypeID = 0x15e005eUL;
        CPresetDescription e95;
        e95.m_oPresetName.assign(std::string("t96"));
        e95.m_oFactoryDefault = false;
        e93.m_oPresetList.push_back(e95);
        o.GetPresetTypeList().push_back(e93);
        Add("CPresetTypeListUpdateNotification", o, B({0, 0, 0, 28, 0, 0, 0, 1, 0, 0, 0, 24, 1, 94, 0, 94, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 3, 116, 57, 54, 0}), false);
    }
    {
        CPresetTypeListUpdateNotification o;
        CPresetTypeDescription e97;
        e97.m_oPresetTypeID = 0x1620062UL;
        CPresetDescription e99;
        e99.m_oPresetName.assign(std::string("t100"));
        e99.m_oFactoryDefault = true;
        e97.m_oPresetList.push_back(e99);
        o.GetPresetTypeList().push_back(e97);
        Add("CPresetTypeListUpdateNotification with FactoryDefault", o, B({0, 0, 0, 29, 0, 0, 0, 1, 0, 0, 0, 25, 1, 98, 0, 98, 0, 0, 0, 13, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 4, 116, 49, 48, 48, 1}), false);
    }
    for (SRow const& roRow : oRows)
        EXPECT_EQ(Hex(roRow.oExpected), Hex(roRow.oBytes)) << roRow.oName;
}
