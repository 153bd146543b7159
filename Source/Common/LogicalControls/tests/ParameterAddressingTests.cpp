#include "ParameterAddressing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ParameterAddressing;

TEST(ParameterAddressing, CellTotalsPerMessageType)
{
    struct Row { int type; int cells; };
    const Row rows[] = {
        {enPPCStringMessage, 3151}, {enPPCRotaryMessage, 65300}, {enPPCSwitchMessage, 138696},
        {enPPCIntegerMessage, 14856}, {enPPCFaderMessage, 2765}, {enPPCOtherMessage, 673},
        {enPPCMeterMessage, 15898},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CellCount(r.type), r.cells) << pchMessageTypeNames[r.type];
    int paths = 0, params = 0;
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        paths += canMaxPaths[pt];
        EXPECT_EQ(canMaxParams[pt][enPPCOtherMessage], 1) << pachPathTypeNames[pt];
        for (int m = 0; m < canNumMessageTypes; ++m) {
            EXPECT_GE(canMaxParams[pt][m], 1);
            params += canMaxParams[pt][m];
        }
    }
    EXPECT_EQ(paths, 673);
    EXPECT_EQ(params, 9481);
    EXPECT_EQ(CellCount(7), 0);
}

TEST(ParameterAddressing, OffsetsAndValidity)
{
    EXPECT_EQ(PathTypeOffset(enPPCRotaryMessage, enVirtualAuxReturns), 40327);
    EXPECT_EQ(PathTypeOffset(enPPCRotaryMessage, enVirtualAuxReturns) + 1 * canMaxParams[enVirtualAuxReturns][1], 40591);
    EXPECT_TRUE(IsValidAddress(enPPCRotaryMessage, enVirtualMicInputs, 143, 279));
    EXPECT_FALSE(IsValidAddress(enPPCRotaryMessage, enVirtualMicInputs, 144, 0));
    EXPECT_FALSE(IsValidAddress(enPPCRotaryMessage, enVirtualMicInputs, 0, 280));
    EXPECT_TRUE(IsValidAddress(enPPCRotaryMessage, enGlobals, 0, 6));
    EXPECT_FALSE(IsValidAddress(enPPCRotaryMessage, enGlobals, 1, 0));
    EXPECT_FALSE(IsValidAddress(enPPCRotaryMessage, 51, 0, 0));
    EXPECT_FALSE(IsValidAddress(enPPCRotaryMessage, -1, 0, 0));
    EXPECT_FALSE(IsValidAddress(7, 0, 0, 0));
}

TEST(ParameterAddressing, NamesAndCapacityRecord)
{
    std::set<std::string> names(pachPathTypeNames, pachPathTypeNames + canNumPathTypes);
    EXPECT_EQ(names.size(), 51u);
    EXPECT_STREQ(pachPathTypeNames[0], "enGlobals");
    EXPECT_STREQ(pachPathTypeNames[50], "enVirtualNB5PathType");
    EXPECT_STREQ(pchMessageTypeNames[6], "enPPCMeterMessage");
    CMaxPathParameterArray tables;
    EXPECT_EQ(tables.m_anMaxPaths[1], 144);
    EXPECT_EQ(tables.m_anMaxParams[enPPCRotaryMessage][enVirtualMicInputs], 280);
    EXPECT_EQ(tables.m_anMaxParams[enPPCMeterMessage][enMasterBayDetailArea], 442);
}

TEST(ParameterAddressing, CommonParameterIndicesAreInsideTheirPathTypes)
{
    for (int cp = 0; cp < canNumCommonParamTypes; ++cp) {
        int m = caCommonParamTypeToMessageType[cp];
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            int index = canCommonParamTypesTable[cp][pt];
            if (index == -1)
                continue;
            EXPECT_TRUE(IsValidAddress(m, pt, 0, index)) << "common " << cp << " path type " << pt;
        }
    }
    EXPECT_EQ(canCommonParamTypesTable[29][12], 0);
    EXPECT_EQ(canCommonParamTypesTable[2][3], -1);
    EXPECT_EQ(caCommonParamTypeToMessageType[35], enPPCStringMessage);
}
