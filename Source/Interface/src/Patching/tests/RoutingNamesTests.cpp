// Names of routing points: the device and socket names of the system device entries and the four
// text forms of the routing text helper, over the global store in local mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "StoreNames.h"
#include "RoutingTextHelper.h"
#include "TextHelpFn.h"

namespace {

typedef CRoutingTextHelper::enRoutingNameType Form;
const Form kFull = CRoutingTextHelper::enFullName;
const Form kShort = CRoutingTextHelper::enShortName;
const Form kUserFirst = CRoutingTextHelper::enUserFirstName;
const Form kUser = CRoutingTextHelper::enUserName;

using routingtest::SetName;

void SetEntry(int entry, uAES50Device device)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 0, device.m_nValue, false,
                             false);
}

// Every test starts from 28 empty entries.
class SystemDevices : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cbaConsoleData->IsWritingLocally());
        for (int entry = 0; entry < CTextHelpFn::kSystemDeviceEntries; ++entry)
            SetEntry(entry, uAES50Device::Make(0, 0, 0, 0, 0));
    }
};

TEST_F(SystemDevices, EntryFieldsCardsAndSocketKinds)
{
    SetEntry(5, uAES50Device::Make(7, 2, 0, 5, 7));
    EXPECT_EQ(CTextHelpFn::GetExpectedDeviceType(5), 7);
    EXPECT_EQ(CTextHelpFn::GetExpectedDeviceID(5), 2);
    EXPECT_EQ(CTextHelpFn::VirtualToPhysicalRoute(enVirtualMR33Device, 2, 0), 5);
    EXPECT_EQ(CTextHelpFn::VirtualToPhysicalRoute(enVirtualMR33Device, 3, 0), -1);

    struct Socket {
        int socket, card;
        const char* kind;
    };
    // The card of a socket is read from its folded index, the socket kind from the socket itself:
    // socket 33 folds to 9 (the jack block) but its kind comes from the block of 16-23.
    const Socket sockets[] = {{0, 0, "XLR"}, {3, 0, "XLR"}, {9, 5, "Jack"}, {20, 7, ""},
                              {33, 5, ""},   {50, 0, ""},   {56, 5, ""},    {-1, 0, "XLR"}};
    for (const Socket& s : sockets) {
        EXPECT_EQ(CTextHelpFn::GetCardOfChannel(5, s.socket), s.card) << s.socket;
        EXPECT_EQ(CTextHelpFn::GetDeviceHoleType(5, s.socket), s.kind) << s.socket;
    }

    // Entries outside 0-27 give the no-device answers.
    for (int entry : {-1, 28}) {
        EXPECT_EQ(CTextHelpFn::GetExpectedDeviceType(entry), 0);
        EXPECT_EQ(CTextHelpFn::GetExpectedDeviceID(entry), -1);
        EXPECT_EQ(CTextHelpFn::GetCardOfChannel(entry, 9), 0);
        EXPECT_EQ(CTextHelpFn::GetUserDeviceName(entry), "");
        EXPECT_EQ(CTextHelpFn::GetUserHoleName(entry, 0, true), "");
        EXPECT_EQ(CTextHelpFn::GetDeviceHoleType(entry, 0), "");
    }
}

TEST_F(SystemDevices, DeviceAndFoldedSocketNames)
{
    SetName(enVirtualSystemDevicesPathType, 9, 1, "StageLeft123");  // 12 characters, no terminator room used
    SetName(enVirtualSystemDevicesPathType, 9, 2 + 6, "Dest7");
    SetName(enVirtualSystemDevicesPathType, 9, 26 + 6, "Src7");
    SetName(enVirtualSystemDevicesPathType, 9, 2 + 15, "Dest16");
    EXPECT_EQ(CTextHelpFn::GetUserDeviceName(9), "StageLeft123");
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, 6, true), "Dest7");
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, 30, true), "Dest7");  // 30 folds to 6
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, 30, false), "Src7");
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, 63, true), "Dest16");  // 63 folds to 15
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, 64, true), "");
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, 64, false), "");
    EXPECT_EQ(CTextHelpFn::GetUserHoleName(9, -1, true), "");
}

TEST_F(SystemDevices, EntrySearchByExpectedKinds)
{
    // Path type, socket, and the kinds that may carry it; any other kind is not found.
    struct Case {
        int pathType, socket;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {enVirtualLineIOCPU, 0, {2}},
        {enVirtualMicSplitCPU, 40, {1}},
        {enVirtualGenericAES50Device, 0, {6}},
        {enVirtualMR33Device, 0, {7}},
        {enVirtualSB81CPU, 23, {8}},
        {enVirtualSB81CPU, 24, {9}},
        {enVirtualSB81CPU, 63, {10}},
        {enVirtualSB81CPU, 64, {11}},
        {enVirtualVX4SurfaceMonitorIO, 1, {12}},
        {enVirtualSB73CPU, 0, {19, 23, 26}},
        {enVirtualSB73CPU, 47, {20, 24, 27}},
        {enVirtualSB73CPU, 48, {21, 25, 28}},
        {enVirtualSB73CPU, 90, {21, 25, 28}},
        {enVirtualVX2SurfaceMonitorIO, 0, {22}},
        {enVirtualSB61CPU, 0, {30, 32, 34, 36, 38}},
        {enVirtualMicInputs, 0, {}},
        {enVirtualSystemDevicesPathType, 2, {}},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind <= 40; ++kind) {
            SetEntry(11, uAES50Device::Make(kind, 3, 0, 0, 0));
            const bool expected = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(CTextHelpFn::VirtualToPhysicalRoute(c.pathType, 3, c.socket), expected ? 11 : -1)
                << "path type " << c.pathType << " socket " << c.socket << " kind " << kind;
        }
        SetEntry(11, uAES50Device::Make(0, 0, 0, 0, 0));
    }

    // Of two entries with the same kind and id the lower one is found; the id must match.
    SetEntry(20, uAES50Device::Make(2, 4, 0, 0, 0));
    SetEntry(7, uAES50Device::Make(2, 4, 0, 0, 0));
    EXPECT_EQ(CTextHelpFn::VirtualToPhysicalRoute(enVirtualLineIOCPU, 4, 0), 7);
    EXPECT_EQ(CTextHelpFn::VirtualToPhysicalRoute(enVirtualLineIOCPU, 5, 0), -1);
}

TEST(DeviceKindNames, EveryKindAndCardCode)
{
    struct Case {
        int kind, card;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "Unused"},        {1, 1, "SB91"},           {1, 7, "SB71"},           {1, 0, "SB71"},
        {2, 0, "SB92"},          {3, 0, "default"},        {4, 0, "default"},        {5, 0, "DSP"},
        {6, 0, "AES50"},         {7, 0, "MR33"},           {8, 0, "SB81A"},          {9, 0, "SB81B"},
        {10, 0, "SB81C"},        {11, 0, "SB81D"},         {12, 0, "Monitor"},       {13, 0, "default"},
        {14, 0, "default"},      {15, 7, "SB71 Cable Red"}, {15, 1, "SB91 Cable Red"}, {16, 0, "SB92 Cable Red"},
        {17, 0, "default"},      {18, 0, "default"},       {19, 0, "SB73A"},         {20, 0, "SB73B"},
        {21, 0, "SB73C"},        {22, 0, "Monitor"},       {23, 0, "SB74A"},         {24, 0, "SB74B"},
        {25, 0, "SB74C"},        {26, 0, "SB72A"},         {27, 0, "SB72B"},         {28, 0, "SB72C"},
        {29, 0, "Monitor"},      {30, 0, "SB61"},          {31, 0, "SB61 Cable Red"}, {32, 0, "SB62"},
        {33, 0, "SB62 Cable Red"}, {34, 0, "SB63"},        {35, 0, "SB63 Cable Red"}, {36, 0, "SB64"},
        {37, 0, "SB64 Cable Red"}, {38, 0, "SB65"},        {39, 0, "SB65 Cable Red"}, {40, 0, "default"},
        {255, 0, "default"},     {-1, 0, "default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTextHelpFn::SysdevToDeviceString(static_cast<enAttachedDeviceType>(c.kind), c.card), c.name)
            << c.kind << "/" << c.card;
}

// The routing text helper over channel names and a few connected devices.
class RoutingTexts : public SystemDevices {
protected:
    void SetUp() override
    {
        SystemDevices::SetUp();
        SetName(enVirtualMicInputs, 2, 1, "Kick");
        SetName(enVirtualInternalFX, 1, 1, "Plate");
        SetName(enVirtualSubMixes, 0, 1, "Wedge");
        // Entry 0: line I/O 1 with a jack card in the middle block.
        SetEntry(0, uAES50Device::Make(enLineIOAttachedDevice, 0, 0, 5, 0));
        SetName(enVirtualSystemDevicesPathType, 0, 1, "FOH Rack");
        SetName(enVirtualSystemDevicesPathType, 0, 2 + 9, "Play L");
        SetName(enVirtualSystemDevicesPathType, 0, 26 + 9, "Rec L");
        // Entry 1: mic split 2 of the SB71 model; entry 2 its SB91 twin (id 2).
        SetEntry(1, uAES50Device::Make(enMicSplitAttachedDevice, 1, 7, 0, 0));
        SetName(enVirtualSystemDevicesPathType, 1, 1, "Split");
        SetName(enVirtualSystemDevicesPathType, 1, 2 + 4, "DestVox");
        SetName(enVirtualSystemDevicesPathType, 1, 26 + 4, "Vox");
        SetEntry(2, uAES50Device::Make(enMicSplitAttachedDevice, 2, 1, 0, 0));
        // Entry 3: the second unit of an SB74 box 1; entry 4 an SB62 (id 5); entry 5 an SB61 red
        // cable (id 6), a kind with no model name.
        SetEntry(3, uAES50Device::Make(24, 0, 0, 0, 0));
        SetEntry(4, uAES50Device::Make(enSB62AttachedDevice, 5, 0, 0, 0));
        SetEntry(5, uAES50Device::Make(31, 6, 0, 0, 0));
        // Entry 6: a monitor unit of kind 22; entry 7 one of kind 12 (id 1); entry 8 a generic
        // AES50 device (id 3) with a jack card first.
        SetEntry(6, uAES50Device::Make(22, 0, 0, 0, 0));
        SetEntry(7, uAES50Device::Make(enVX4MonitorIOAttachedDevice, 1, 0, 0, 0));
        SetName(enVirtualSystemDevicesPathType, 7, 1, "Mon");
        SetEntry(8, uAES50Device::Make(enUserAttachedDevice, 3, 5, 0, 0));
        SetName(enVirtualSystemDevicesPathType, 8, 1, "Recorder");
        SetName(enVirtualSystemDevicesPathType, 8, 2 + 0, "In1");
        SetName(enVirtualSystemDevicesPathType, 8, 26 + 0, "Out1");
    }
};

TEST_F(RoutingTexts, FourFormsOfEveryKindOfPoint)
{
    const bool kSource = true, kDestination = false;
    struct Case {
        bool source;
        int pathType, channel, parameter;
        bool tap;
        Form form;
        const char* text;
    };
    const Case cases[] = {
        // Console paths.
        {kSource, 1, 2, 0, false, kFull, "Input Channel 3 Direct Out  (Kick)"},
        {kSource, 1, 2, 0, false, kShort, "Input Channel 3 Direct Out"},
        {kSource, 1, 2, 0, false, kUserFirst, "Kick  (Direct Out )"},
        {kSource, 1, 2, 0, false, kUser, "Kick"},
        {kSource, 1, 2, 0, true, kShort, "Input Channel 3 Insert Send"},
        {kDestination, 1, 2, 16, false, kShort, "Input Channel 3 Source"},
        {kDestination, 1, 2, 16, false, kUserFirst, "Kick  (Source )"},
        {kDestination, 1, 2, 9, false, kShort, "Input Channel 3 UNK"},
        {kDestination, 1, 0, 0, false, kShort, "Input Channel 1 Ins Return"},
        {kDestination, 1, 0, 4, false, kShort, "Input Channel 1 S/C"},
        {kDestination, 1, 0, 5, false, kShort, "Input Channel 1 Key In"},
        {kDestination, 1, 0, 17, false, kShort, "Input Channel 1 Tape Ret"},
        {kSource, 2, 5, 0, false, kShort, "Aux Return 6 Direct Out"},
        {kDestination, 2, 5, 3, false, kShort, "Aux Return 6 Tape Ret"},
        {kDestination, 2, 5, 16, false, kShort, "Aux Return 6 Insert Return"},
        {kSource, 3, 0, 0, false, kFull, "Aux Send 1 Bus Out  (Wedge)"},
        {kSource, 3, 0, 0, true, kShort, "Aux Send 1 Insert Send"},
        {kDestination, 3, 0, 1, false, kShort, "Aux Send 1 Direct In"},
        {kDestination, 4, 2, 7, false, kShort, "Master 3 Insert Return"},
        {kSource, 4, 2, 0, false, kShort, "Master 3 Bus Out"},
        {kDestination, 5, 23, 8, false, kShort, "Matrix 24 Direct In"},
        {kDestination, 5, 23, 3, false, kShort, "Matrix 24 S/C"},
        {kDestination, 6, 0, 7, false, kShort, "Monitor 1 TalkBack In SRC"},
        {kDestination, 6, 0, 12, false, kShort, "Monitor 1 AFL DI R Src"},
        {kDestination, 6, 0, 5, false, kShort, "Monitor 1 UNK"},
        {kSource, 6, 0, 6, true, kShort, "Monitor 1 LFE Out"},  // no insert send here
        {kSource, 6, 0, 7, false, kShort, "Monitor 1 UNK"},
        {kDestination, 7, 1, 7, false, kShort, "Internal Fx 2 Source 3"},
        {kDestination, 7, 1, 12, false, kShort, "Internal Fx 2 Source 8"},
        {kDestination, 7, 1, 13, false, kShort, "Internal Fx 2 UNK"},
        {kSource, 7, 1, 3, false, kShort, "Internal Fx 2 Out 4"},
        {kSource, 7, 1, 3, false, kUserFirst, "Plate  (Out 4 )"},
        {kDestination, 50, 0, 5, false, kShort, "NB5 Slot 1 In 1"},
        {kSource, 50, 1, 63, false, kShort, "NB5 Slot 2 Out 64"},
        // Device points: the user-first form shows the socket name.
        {kSource, 14, 0, 9, false, kFull, "SB92 1 Jack 10 Rec L (FOH Rack)"},
        {kDestination, 14, 0, 9, false, kUserFirst, "FOH Rack  (Play L )"},
        {kSource, 14, 0, 2, false, kShort, "SB92 1 XLR 3"},
        {kSource, 14, 7, 2, false, kFull, "SB92 8 XLR 3  ()"},  // no such device: XLR, no names
        {kSource, 15, 1, 4, false, kFull, "SB71 2 XLR 5 Vox (Split)"},
        {kDestination, 15, 1, 4, false, kUserFirst, "Split  (Vox )"},  // always the source side
        {kSource, 15, 2, 0, false, kShort, "SB91 3 XLR 1"},
        {kSource, 15, 9, 0, false, kShort, "SB99 10 XLR 1"},
        {kSource, 26, 3, 0, false, kFull, "AES50 4 XLR 1 Out1 (Recorder)"},
        {kSource, 27, 0, 11, false, kShort, "MR33 1 XLR 12"},
        {kSource, 35, 0, 23, false, kShort, "SB81A 1 XLR 24"},
        {kSource, 35, 0, 24, false, kShort, "SB81B 1 XLR 1"},
        {kSource, 35, 0, 47, false, kShort, "SB81B 1 XLR 24"},
        {kSource, 35, 0, 48, false, kShort, "SB81C 1 XLR 1"},
        {kSource, 35, 0, 63, false, kShort, "SB81C 1 XLR 16"},
        {kSource, 35, 0, 64, false, kShort, "SB81A 1 XLR 65"},
        {kSource, 36, 1, 1, false, kShort, "Monitor  Talk In "},
        {kSource, 36, 1, 0, false, kShort, "Monitor  Talk Back In "},
        {kSource, 36, 1, 1, false, kUserFirst, "Mon  ( )"},
        {kSource, 42, 0, 30, false, kShort, "SB74B 1 XLR 7"},
        {kSource, 42, 0, 5, false, kShort, "SB73A 1 XLR 6"},  // no unit-1 entry: the default name
        {kSource, 42, 0, 50, false, kShort, "SB73A 1 XLR 51"},
        {kSource, 43, 0, 0, false, kShort, "Monitor  Talk In "},
        {kSource, 43, 0, 1, false, kShort, "Monitor  Talk Back In "},
        {kSource, 43, 0, 3, false, kShort, "Monitor  AES3 In 2 "},
        {kSource, 43, 0, 8, false, kShort, "Monitor  Unk"},
        {kSource, 49, 5, 2, false, kShort, "SB62 6 XLR 3"},
        {kSource, 49, 6, 2, false, kShort, " 7 XLR 3"},  // a red-cable entry does not carry the path type
        // The system devices path type: the channel is the entry.
        {kDestination, 25, 0, 11, false, kFull, "SB92 1 Jack 10 Play L (FOH Rack)"},
        {kSource, 25, 0, 11, false, kUserFirst, "FOH Rack  (Rec L )"},
        {kDestination, 25, 6, 18, false, kShort, "Monitor 1 m_nChannel 18"},
        {kDestination, 25, 6, 3, false, kShort, "Monitor 1 Master L"},
        {kDestination, 25, 7, 2, false, kFull, "Monitor 2 Out A Left  (Mon)"},
        {kDestination, 25, 7, 9, false, kShort, "Monitor 2 2"},
        {kDestination, 25, 1, 2, false, kShort, "SB71 2  1"},  // card code 7 is no socket kind
        {kDestination, 25, 27, 2, false, kShort, "Unused 1 XLR 1"},
        // Other path types.
        {kSource, 0, 0, 0, false, kFull, "Unassigned    (Unassigned)"},
        {kSource, 0, 0, 0, false, kShort, "Unassigned  "},
        {kSource, 0, 0, 0, false, kUserFirst, "Unassigned  ( )"},
        {kSource, 0, 0, 0, false, kUser, "Unassigned"},
        {kSource, 13, 4, 2, false, kShort, "Unassigned  "},
        {kSource, 51, 4, 2, false, kShort, "Unassigned  "},
        {kSource, 0x81, 4, 2, false, kShort, "Unassigned  "},  // reads as a negative path type
        {kSource, 1, 2, 0, false, static_cast<Form>(7), "Input Channel 3 Direct Out  (Kick)"},
    };
    CRoutingTextHelper helper;  // one helper for all: nothing of a request stays for the next
    for (const Case& c : cases) {
        EXPECT_EQ(helper.CreateText(c.source, c.pathType, c.channel, c.parameter, c.tap, c.form), c.text)
            << (c.source ? "source " : "destination ") << c.pathType << "/" << c.channel << "/" << c.parameter
            << " tap " << c.tap << " form " << c.form;
    }
}

TEST_F(RoutingTexts, NegativeWordsAreUnassignedInEveryForm)
{
    CRoutingTextHelper fresh;
    EXPECT_EQ(fresh.m_nPathType, -1);
    EXPECT_EQ(fresh.m_nChannel, -1);
    EXPECT_FALSE(fresh.m_bTap);
    EXPECT_EQ(fresh.m_strFullName, "");

    const uint32_t words[] = {0x80000000u, 0x80000000u | uGeneralRoutingStruct::Source(1, 2, 0, false).m_ulValue,
                              0xFFFFFFFFu};
    for (uint32_t word : words)
        for (bool source : {true, false})
            for (Form form : {kFull, kShort, kUserFirst, kUser})
                EXPECT_EQ(fresh.CreateText(source, uGeneralRoutingStruct::FromValue(static_cast<int32_t>(word)), form),
                          "Unassigned")
                    << std::hex << word;

    // The word's fields are decoded all the same.
    fresh.CreateText(true, uGeneralRoutingStruct::FromValue(static_cast<int32_t>(0xB0A03207u)), kFull);
    EXPECT_EQ(fresh.m_nPathType, 7);
    EXPECT_EQ(fresh.m_nPath, 0x032);
    EXPECT_EQ(fresh.m_nParameter, 0x0A);
    EXPECT_EQ(fresh.m_nChannel, 0x0A);
    EXPECT_TRUE(fresh.m_bTap);
}

}  // namespace
