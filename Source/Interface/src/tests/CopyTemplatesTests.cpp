// The copy and preset templates: every entry names a parameter the console has, the sizes of the
// templates, and what the registry answers by preset type and path type.
#include "CopyTemplates.h"

#include "InternalRoutingTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
typedef CPPCArrayHelper H;

struct Filled
{
    CCopyTemplates templates;
    CPPCArrayHelper helper;
    Filled()
    {
        templates.Fill();
        templates.Register(helper);
    }
};

Filled& Templates()
{
    static Filled* filled = new Filled;
    return *filled;
}

int Size(H::tagPresetType type, int pathType)
{
    CPPCArray out;
    if (!Templates().helper.GetArray(type, static_cast<tagenVirtualPathType>(pathType), out))
        return -1;
    return out.GetSize();
}

TEST(CopyTemplates, SeventyOfTheSeventyThreeTemplatesHoldTheirEntries)
{
    CCopyTemplates& t = Templates().templates;
    for (const std::string& name : t.GetUnknownNames())
        ADD_FAILURE() << "unknown parameter " << name;
    int filled = 0;
    for (int i = 0; i < CCopyTemplates::Count; ++i)
        filled += t[i].GetSize() > 0;
    EXPECT_EQ(CCopyTemplates::Count, 73);
    EXPECT_EQ(filled, 70);
    EXPECT_EQ(t.GetTotalEntries(), 56164);
    struct Case
    {
        int index;
        int entries;
    };
    const Case cases[] = {
        {CCopyTemplates::ConfigIn, 24},          {CCopyTemplates::BusSendsIn, 336},
        {CCopyTemplates::SubSendsAR, 252},       {CCopyTemplates::ConfigSub, 25},
        {CCopyTemplates::FaderMaster, 11},       {CCopyTemplates::FxUnit, 368},
        {CCopyTemplates::GEQUnit, 43},           {CCopyTemplates::RecallScopeFirst, 103},
        {CCopyTemplates::RecallScope, 19723},    {CCopyTemplates::StoreScope, 19723},
        {CCopyTemplates::WholeFXRack, 8832},     {CCopyTemplates::SystemPatching, 2128},
        {CCopyTemplates::UserPreferences, 34},   {CCopyTemplates::LinkingPreferences, 58},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t[c.index].GetSize(), c.entries) << "template " << c.index;
    // Section templates use path 0; whole-console templates name every path.
    EXPECT_EQ(t[CCopyTemplates::FaderIn][12].m_nPath, 0);
    EXPECT_EQ(t[CCopyTemplates::FaderMacro][143].m_nPath, 143);
    EXPECT_EQ(t[CCopyTemplates::FaderMacro][143].m_enMessageType, enPPCFaderMessage);
}

TEST(CopyTemplates, TheRegistryAnswersByPresetTypeAndPathType)
{
    struct Case
    {
        H::tagPresetType type;
        int pathType;
        int entries;  // -1: nothing registered
    };
    const Case cases[] = {
        {H::enPresetDynamics, enVirtualSubMixes, 30},   // the sub-mix dynamics twice
        {H::enPresetDynamics, enVirtualMicInputs, 25},  // compressor, then gate
        {H::enPresetBusSends, enVirtualMainOuts, -1},
        {H::enPresetInputEQ, enVirtualSubMixes, -1},
        {H::enPresetOutputEQ, enVirtualMicInputs, -1},
        {H::enPresetWholeChannel, enVirtualMicInputs, 419},
        {H::enPresetWholeChannel, enVirtualAuxReturns, 386},
        {H::enPresetWholeChannel, enVirtualSubMixes, 159},
        {H::enPresetWholeChannel, enVirtualMainOuts, 64},
        {H::enPresetWholeChannel, enVirtualMasters, 156},
        {H::enPresetChannelNameSheet, 0, 336},
        {H::enPresetChannelNameSheet, 50, 336},
        {H::enPresetMidi, enVirtualMicInputs, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Size(c.type, c.pathType), c.entries) << c.type << "/" << c.pathType;

    CPPCArray dynamics;
    Templates().helper.GetArray(H::enPresetDynamics, enVirtualMicInputs, dynamics);
    ASSERT_EQ(dynamics.GetSize(), 25);
    CCopyTemplates& t = Templates().templates;
    EXPECT_EQ(dynamics[0].m_nParameter, t[CCopyTemplates::CompressorIn][0].m_nParameter);
    EXPECT_EQ(dynamics[13].m_nParameter, t[CCopyTemplates::GateIn][0].m_nParameter);

    // The GEQ entries of the whole-console scopes are the Auto safes, those of the channel scope the EQ safe.
    const CPPCArray& scope = t[CCopyTemplates::RecallScope];
    const CPPCArray& geqChannel = t[CCopyTemplates::RecallScopeFirst + 8];
    ASSERT_EQ(geqChannel.GetSize(), 1);
    EXPECT_NE(scope[scope.GetSize() - 1].m_nParameter, geqChannel[0].m_nParameter);
    EXPECT_EQ(scope[scope.GetSize() - 1].m_nPath, 35);
}
}  // namespace
