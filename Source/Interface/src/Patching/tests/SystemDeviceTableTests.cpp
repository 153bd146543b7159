// The system device table over the global store (local writes): id spaces, lookups, names, texts
// and the derouting of one entry with its trace lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BMAContainer.h"
#include "DeferredLogCapture.h"
#include "SystemDeviceTable.h"

namespace {

using namespace SystemDevices;

void SetInt(tagenVirtualPathType pt, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pt, path, parameter, value, false, false);
}
int GetInt(tagenVirtualPathType pt, int path, int parameter)
{
    int value = 12345;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pt, path, parameter, value);
    return value;
}
void SetEntry(int entry, int kind, int id, int port, int c1 = 0, int c2 = 0, int c3 = 0)
{
    SetInt(enVirtualSystemDevicesPathType, entry, 0, uAES50Device::Make(kind, id, c1, c2, c3).m_nValue);
    SetInt(enVirtualSystemDevicesPathType, entry, 1, port);
}

class SystemDeviceTable : public testing::Test {
protected:
    void SetUp() override
    {
        m_cbaConsoleData->SetWriteLocally(true);
        for (int e = 0; e < kEntries; ++e) {
            SetEntry(e, 0, 0, -1);
            for (int p = 2; p < 26; ++p)
                SetInt(enVirtualSystemDevicesPathType, e, p, kSilence);
        }
    }
};

TEST_F(SystemDeviceTable, IdCollisionsFollowTheIdSpaces)
{
    struct Case {
        int otherKind, askedKind;
        bool inUse;
    } cases[] = {
        {20, 19, false}, {23, 19, true}, {19, 19, true},  {28, 19, true},  {19, 23, true},  {25, 26, true},
        {31, 30, false}, {32, 30, true}, {30, 30, true},  {33, 32, false}, {31, 32, true},  {39, 38, false},
        {37, 38, true},  {0, 2, false},  {0, 0, true},    {16, 2, false},  {2, 2, true},    {15, 1, false},
        {9, 8, false},   {6, 6, true},   {24, 20, true},  {21, 20, false}, {35, 31, true},  {30, 31, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SetEntry(5, c.otherKind, 2, 3);
        EXPECT_EQ(IsIDInUse(c.askedKind, 2), c.inUse) << c.otherKind << " asked " << c.askedKind;
        EXPECT_FALSE(IsIDInUse(c.askedKind, 1) && c.askedKind != 0) << c.otherKind << " asked " << c.askedKind;
    }
    // A kind-0 entry keeps its id byte, and collides with nothing but kind 0.
    SetUp();
    SetEntry(4, 0, 7, -1, 2, 2, 2);
    EXPECT_FALSE(IsIDInUse(19, 7));
    EXPECT_TRUE(IsIDInUse(0, 7));
}

TEST_F(SystemDeviceTable, NextIdsPerGroupAndCapacity)
{
    struct Case {
        std::vector<std::vector<int>> entries;  // kind, id
        int kind, next;
    } cases[] = {
        {{}, 19, 0},
        {{{19, 0}}, 19, 1},
        {{{19, 0}, {23, 1}, {26, 2}}, 23, 3},
        {{{20, 0}}, 19, 0},
        {{{20, 0}, {24, 1}, {27, 2}, {20, 3}}, 24, -1},  // group of 4 full
        {{{20, 0}, {24, 1}, {27, 2}, {20, 3}}, 21, 0},
        {{{19, 0}, {19, 1}, {19, 2}, {19, 3}}, 23, 4},  // the A ports draw from 18
        {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}, 1, -1},
        {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}, 15, 0},
        {{{30, 0}, {34, 1}}, 38, 2},
        {{{30, 0}, {31, 1}}, 33, 0},
        {{{31, 0}, {31, 1}}, 35, 2},
        {{{2, 40}}, 2, 0},  // an id beyond the space is ignored
        {{{8, 0}, {8, 1}, {8, 2}, {8, 3}}, 8, -1},
        {{{8, 0}, {8, 1}, {8, 2}, {8, 3}}, 9, 0},
        {{}, 3, -1},
        {{}, 12, -1},
        {{}, 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        int e = 0;
        for (const auto& d : c.entries) {
            SetEntry(e, d[0], d[1], e);
            ++e;
        }
        EXPECT_EQ(GetNextAvailableDeviceID(c.kind), c.next) << "kind " << c.kind << " with " << c.entries.size();
    }
    EXPECT_EQ(IdSpaceSize(2), 18);
    EXPECT_EQ(IdSpaceSize(8), 4);
    EXPECT_EQ(IdSpaceSize(21), 4);
    EXPECT_EQ(IdSpaceSize(1), 8);
}

TEST_F(SystemDeviceTable, PortAndFreeEntryLookups)
{
    EXPECT_EQ(GetSysPathFromPort(5), -1);
    EXPECT_EQ(GetFirstAvailableFreeSlot(), 0);
    SetEntry(0, 0, 3, 5);  // unused, though it carries the port
    SetEntry(3, 19, 0, 5);
    SetEntry(9, 23, 1, 5);
    EXPECT_EQ(GetSysPathFromPort(5), 3);
    EXPECT_EQ(GetFirstAvailableFreeSlot(), 0);
    for (int e = 0; e < kEntries; ++e)
        SetEntry(e, 6, e, 30);
    EXPECT_EQ(GetFirstAvailableFreeSlot(), -1);
}

TEST_F(SystemDeviceTable, NamesAreCutToTwelveCharactersIntoZeroedValues)
{
    struct Case {
        int row, id;
        const char* name;  // null: none
    } rows[] = {
        {0, 0, nullptr},        {1, 0, "SB73A 1 "},      {3, 1, "SB73D 2 "},    {6, 0, "SB74D 1 "},
        {9, 3, "SB72D 4 "},     {11, 0, "SB81B 1 "},     {14, 2, "SB71"},       {16, 0, "SB91"},
        {17, 0, "SB91"},        {18, 17, "Integrated"},  {18, 4, "SB92 5 "},    {19, 9, "LIORCD 10 "},
        {21, 0, nullptr},       {28, 11, "SB65 12 "},    {30, 0, "MR33 1 "},    {31, 2, "AES50 3 "},
    };
    for (const Case& c : rows) {
        std::string name;
        const bool named = TypeRowName(c.row, c.id, name);
        EXPECT_EQ(named, c.name != nullptr) << c.row;
        if (c.name != nullptr) {
            EXPECT_EQ(name, std::string(c.name) == "Integrated" ? "Integrated I" : c.name) << c.row;
        }
    }
    struct Default {
        int kind, id;
        const char* name;
    } defaults[] = {
        {0, 0, nullptr},       {11, 0, nullptr},       {12, 0, nullptr},      {22, 1, nullptr},
        {1, 3, "SB71"},        {2, 17, "Integrated I"}, {2, 0, "SB92 1 "},     {6, 1, "AES50 2 "},
        {8, 0, "SB81A 1 "},    {15, 0, "SB71"},        {16, 2, "LIORCD 3 "},  {21, 0, "SB73C 1 "},
        {25, 1, "SB74C 2 "},   {28, 2, "SB72C 3 "},    {33, 4, "SB62CRD 5 "}, {3, 0, "SB71"},
        {45, 0, "SB71"},       {37, 99, "SB64CRD 100 "},
    };
    for (const Default& d : defaults) {
        std::string name;
        EXPECT_EQ(DefaultName(uAES50Device::Make(d.kind, d.id, 0, 0, 0), name), d.name != nullptr) << d.kind;
        if (d.name != nullptr) {
            EXPECT_EQ(name, d.name) << d.kind;
        }
    }

    // The value: 12 characters and a zero, the rest zero; a format character is only a character.
    const ZevGConsoleString value = MakeConsoleString("%s%n%d-abcdefghij");
    EXPECT_EQ(std::string(value.m_szString, 12), "%s%n%d-abcde");
    EXPECT_EQ(value.m_szString[12], '\0');
    const ZevGConsoleString shortValue = MakeConsoleString("ab");
    for (int i = 2; i < 13; ++i)
        EXPECT_EQ(shortValue.m_szString[i], '\0');
    WriteName(4, "%x%x%x%x%x%x%x");
    EXPECT_EQ(ReadName(4), "%x%x%x%x%x%x");
}

TEST_F(SystemDeviceTable, TwentyTwoListedPortsWithTheirTexts)
{
    const std::vector<int> ports = ListedPorts();
    const std::vector<int> expected = {10, 11, 12, 13, 14, 15, 16, 17, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23};
    EXPECT_EQ(ports, expected);
    const uAES50Device sb81 = uAES50Device::Make(9, 2, 2, 3, 4);
    EXPECT_EQ(DeviceListRowText(12, true, sb81), " Stage Port 3 (SB81B, ID 3)");
    EXPECT_EQ(DeviceListRowText(12, false, sb81), " Stage Port 3 (unused)");
    EXPECT_EQ(DeviceListRowText(5, true, uAES50Device::Make(0, 0, 0, 0, 0)), " IO Expansion Port 6 (Unused, ID 1)");
    EXPECT_EQ(DeviceListRowText(9, false, sb81), " IO Card Audio Port 2 (unused)");
    EXPECT_EQ(DeviceListRowText(22, true, uAES50Device::Make(1, 0, 1, 1, 1)), " FOH Port 3 (SB91, ID 1)");
    EXPECT_EQ(DeviceListRowText(23, true, sb81), "FOH Integrated IO");
    EXPECT_EQ(DeviceListRowText(23, false, sb81), "FOH Integrated IO");
    EXPECT_EQ(PortSuffix(9), " IO Card Audio Port 2");
    EXPECT_EQ(PortSuffix(19), " Stage Port 10");
    EXPECT_EQ(PortSuffix(23), " FOH Port 4");
    EXPECT_EQ(PortSuffix(0), " IO Expansion Port 1");

    // Type rows and card rows of words.
    EXPECT_EQ(TypeListRowOfWord(sb81), 11);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(1, 0, 7, 7, 7)), 14);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(1, 0, 7, 7, 1)), 16);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(15, 0, 7, 0, 0)), 15);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(25, 0, 0, 0, 0)), 6);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(39, 0, 0, 0, 0)), 29);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(22, 0, 0, 0, 0)), -1);
    EXPECT_EQ(TypeListRowOfWord(uAES50Device::Make(44, 0, 0, 0, 0)), 0);
    const int cardRows[9] = {0, -1, 1, 2, 3, 4, 5, -1, -1};
    for (int code = 0; code < 9; ++code)
        EXPECT_EQ(CardRowOfCode(code), cardRows[code]) << code;
}

// A table of routes for the deroute tests: three inputs fed by socket 24 of SB81 id 3, one output
// of another device fed by socket 30, and an option-module input (path type 50) fed by socket 25.
class SystemDeviceDeroute : public SystemDeviceTable {
protected:
    void SetUp() override
    {
        SystemDeviceTable::SetUp();
        static bool listed = [] {
            GetInternalRoutingTable()->InitialiseRoutingList();
            return true;
        }();
        (void)listed;
        for (int path = 0; path < 144; ++path)
            SetInt(enVirtualMicInputs, path, 16, kSilence);
    }
    static int Word(int pt, int channel, int parameter)
    {
        return uGeneralRoutingStruct::Destination(pt, channel, parameter).m_nValue;
    }
};

TEST_F(SystemDeviceDeroute, SB81PortBClearsItsOutputsAndEveryDestinationOfItsInputs)
{
    testsupport::CDeferredLogCapture log;
    SetEntry(6, 9, 3, 12, 2, 2, 2);
    SetEntry(11, 2, 0, 10);  // a line I/O whose output 5 is fed by the SB81
    for (int p = 2; p < 26; ++p)
        SetInt(enVirtualSystemDevicesPathType, 6, p, Word(1, 0, 16));  // its outputs are fed
    SetInt(enVirtualMicInputs, 0, 16, Word(35, 3, 24));
    SetInt(enVirtualMicInputs, 1, 16, Word(35, 3, 24));
    SetInt(enVirtualMicInputs, 2, 16, Word(35, 3, 24));
    SetInt(enVirtualMicInputs, 9, 16, Word(35, 3, 47));
    SetInt(enVirtualMicInputs, 10, 16, Word(35, 3, 0));  // port A's socket: not this entry's
    SetInt(enVirtualSystemDevicesPathType, 11, 6, Word(35, 3, 30));
    GetInternalRoutingTable()->UpdateTableWithGlobalData();
    log.Clear();

    DerouteSystemDevice(6);

    for (int p = 2; p < 26; ++p)
        EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 6, p), kSilence) << p;
    for (int path : {0, 1, 2, 9})
        EXPECT_EQ(GetInt(enVirtualMicInputs, path, 16), kSilence) << path;
    EXPECT_EQ(GetInt(enVirtualMicInputs, 10, 16), Word(35, 3, 0));
    EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 11, 6), kSilence);
    EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 6, 0), uAES50Device::Make(9, 3, 2, 2, 2).m_nValue);

    const std::vector<std::string> lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "clearing down device routes for sys dev 6 \n");
    EXPECT_EQ(lines.back(), "end clearing down device routes \n");
    EXPECT_EQ(log.Count("(enSB81BAttachedDevice),\tID 4 port 12  aes chan "), 24u);
    EXPECT_EQ(log.Count("setting silence on sys dev 6\t(enSB81BAttachedDevice),\tID 4 port 12  aes chan 0 \n"), 1u);
    EXPECT_EQ(log.Count("found *********** source clearing down "), 5u);
    EXPECT_EQ(log.Count("setting silence fomr source  down device  \n"), 5u);
    EXPECT_EQ(log.Count("No dest found for this devices chan "), 24u - 3u);
}

TEST_F(SystemDeviceDeroute, KindsWithoutSourcesSilenceAllTwentyFourOutputsAndClose)
{
    struct Case {
        int kind;
        const char* line;
    } cases[] = {
        {3, "setting silence on sys dev  4(enRouter20PortAttachedDevice),ID 2 port 7  aes chan "},
        {5, "setting silence on sys dev  4(enAMUAttachedDevice),ID 2 port 7  aes chan "},
        {11, "setting silence on sys dev 4\t(enSB81DAttachedDevice),\tID 2 port 7  aes chan "},
        {31, "setting silence on sys dev 4\t(enSB81DAttachedDevice),\tID 2 port 7  aes chan "},
        {44, "setting silence on sys dev  4(NO_IDEA),ID 2 port 7  aes chan "},
    };
    for (const Case& c : cases) {
        SetUp();
        testsupport::CDeferredLogCapture log;
        SetEntry(4, c.kind, 1, 7);
        for (int p = 2; p < 26; ++p)
            SetInt(enVirtualSystemDevicesPathType, 4, p, Word(1, p, 16));
        DerouteSystemDevice(4);
        for (int p = 2; p < 26; ++p)
            EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 4, p), kSilence) << c.kind << " " << p;
        EXPECT_EQ(log.Count(c.line), 24u) << c.kind;
        EXPECT_EQ(log.Count("end clearing down device routes \n"), 1u) << c.kind;
        EXPECT_EQ(log.Count("(NO_IDEA)\n"), 0u);
    }
}

TEST_F(SystemDeviceDeroute, UnusedAndMissingEntriesAndUnmappedDestinations)
{
    {
        testsupport::CDeferredLogCapture log;
        SetEntry(2, 0, 1, 3);
        SetInt(enVirtualSystemDevicesPathType, 2, 5, Word(1, 0, 16));
        DerouteSystemDevice(2);
        EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 2, 5), Word(1, 0, 16));
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"clearing down device routes for sys dev 2 \n"});
    }
    {
        testsupport::CDeferredLogCapture log;
        DerouteSystemDevice(-1);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"clearing down device routes for sys dev -1 \n",
                                                         "end clearing down device routes \n"}));
    }
    // Console paths and device outputs are written; device-side words go to their entry; the rest
    // is refused.
    SetEntry(8, 2, 4, 11);
    EXPECT_TRUE(UnsafeRouteFromSource(uGeneralRoutingStruct::Destination(1, 7, 16)));
    EXPECT_EQ(GetInt(enVirtualMicInputs, 7, 16), kSilence);
    SetInt(enVirtualSystemDevicesPathType, 8, 9, 5);
    EXPECT_TRUE(UnsafeRouteFromSource(uGeneralRoutingStruct::Destination(14, 4, 9)));
    EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 8, 9), kSilence);
    EXPECT_FALSE(UnsafeRouteFromSource(uGeneralRoutingStruct::Destination(14, 5, 9)));  // no such device
    EXPECT_FALSE(UnsafeRouteFromSource(uGeneralRoutingStruct::Destination(50, 0, 2)));
    EXPECT_FALSE(UnsafeRouteFromSource(uGeneralRoutingStruct::Destination(42, 0, 2)));
}

}  // namespace
