#include "SystemDeviceTable.h"

#include <cstring>

#include "ParameterAddressing.h"

namespace SystemDevices {

namespace {

bool IsEntry(int entry) { return entry >= 0 && entry < kEntries; }

int ReadInteger(int entry, int parameter, int preset)
{
    int value = preset;
    if (m_cbaConsoleData != nullptr && IsEntry(entry))
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, parameter, value);
    return value;
}

void WriteInteger(int entry, int parameter, int value)
{
    if (m_cbaConsoleData != nullptr && IsEntry(entry))
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, parameter, value, false,
                                 false);
}

// The kinds whose ids collide with those of the kind asked for, besides the kind itself.
bool Collides(int asked, int other)
{
    if (other == asked)
        return true;
    auto in = [other](int lo, int hi) { return other >= lo && other <= hi; };
    if (asked >= 19 && asked <= 21)
        return in(23, 28);
    if (asked >= 23 && asked <= 25)
        return in(19, 21) || in(26, 28);
    if (asked >= 26 && asked <= 28)
        return in(19, 21) || in(23, 25);
    if (asked >= 30 && asked <= 39) {
        // One model (a box and its second cable) shares ids with itself only.
        const int model = (asked - 30) / 2;
        return in(30, 39) && (other - 30) / 2 != model;
    }
    return false;
}

// The group of kinds that draw ids from one space.
int IdGroup(int kind)
{
    switch (kind) {
    case 19: case 23: case 26: return 1019;
    case 20: case 24: case 27: return 1020;
    case 21: case 25: case 28: return 1021;
    case 30: case 32: case 34: case 36: case 38: return 1030;
    case 31: case 33: case 35: case 37: case 39: return 1031;
    default: return kind;
    }
}

const STypeRow kTypeRowTable[kTypeRows] = {
    {0, {0, 0, 0}, nullptr, false},
    {19, {7, 7, 8}, "SB73A ", true},
    {20, {8, 8, 8}, "SB73B ", true},
    {21, {0, 0, 0}, "SB73D ", true},
    {23, {7, 7, 3}, "SB74A ", true},
    {24, {3, 3, 3}, "SB74B ", true},
    {25, {0, 0, 0}, "SB74D ", true},
    {26, {7, 7, 0}, "SB72A ", true},
    {27, {7, 7, 0}, "SB72B ", true},
    {28, {0, 0, 0}, "SB72D ", true},
    {8, {2, 2, 2}, "SB81A ", true},
    {9, {2, 2, 2}, "SB81B ", true},
    {10, {2, 3, 0}, "SB81C ", true},
    {11, {0, 0, 0}, "SB81D ", true},
    {1, {7, 7, 7}, "SB71", false},
    {15, {7, 7, 7}, "SB71", false},
    {1, {1, 1, 1}, "SB91", false},
    {15, {0, 0, 0}, "SB91", false},
    {2, {0, 0, 0}, "SB92 ", true},
    {16, {0, 0, 0}, "LIORCD ", true},
    {30, {2, 2, 2}, "SB61 ", true},
    {31, {0, 0, 0}, nullptr, false},
    {32, {3, 3, 3}, "SB62 ", true},
    {33, {0, 0, 0}, nullptr, false},
    {34, {2, 2, 3}, "SB63 ", true},
    {35, {0, 0, 0}, nullptr, false},
    {36, {3, 3, 2}, "SB64 ", true},
    {37, {0, 0, 0}, nullptr, false},
    {38, {2, 3, 4}, "SB65 ", true},
    {39, {0, 0, 0}, nullptr, false},
    {7, {0, 0, 0}, "MR33 ", true},
    {6, {0, 0, 0}, "AES50 ", true},
};

std::string Cut(std::string text)
{
    if (text.size() > 12)
        text.resize(12);
    return text;
}

std::string Numbered(const char* prefix, int id) { return std::string(prefix) + std::to_string(id + 1) + " "; }

}  // namespace

const char* const kDeviceSelectionNameTable[kDeviceSelectionNames] = {
    "None-Unknown", "SB73A", "SB73B", "SB73C", "SB74A", "SB74B", "SB74C", "SB72A", "SB72B",
    "SB72C", "SB81A", "SB81B", "SB81C", "SB81D", "SB71", "SB71 Cable Red", "SB91", "SB91 Cable Red",
    "SB92", "SB92 Cable Red", "SB61", "SB61 Cable Red", "SB62", "SB62 Cable Red", "SB63", "SB63 Cable Red",
    "SB64", "SB64 Cable Red", "SB65", "SB65 Cable Red", "MR33", "Generic AES50", "SB81 Monitor", "SB73 Monitor",
};

uAES50Device ReadWord(int entry)
{
    uAES50Device word;
    word.m_nValue = ReadInteger(entry, kWordParameter, 0);
    return word;
}

int ReadPort(int entry) { return ReadInteger(entry, kPortParameter, -1); }

std::string ReadName(int entry)
{
    ZevGConsoleString name;
    std::memset(&name, 0, sizeof name);
    if (m_cbaConsoleData != nullptr && IsEntry(entry))
        m_cbaConsoleData->GetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, entry, kNameParameter, name);
    return std::string(name.m_szString, strnlen(name.m_szString, sizeof name.m_szString));
}

void WriteWord(int entry, uint32_t word) { WriteInteger(entry, kWordParameter, static_cast<int32_t>(word)); }

void WritePort(int entry, int port) { WriteInteger(entry, kPortParameter, port); }

ZevGConsoleString MakeConsoleString(const std::string& text)
{
    ZevGConsoleString value;
    std::memset(&value, 0, sizeof value);
    std::memcpy(value.m_szString, text.data(), text.size() < 12 ? text.size() : 12);
    return value;
}

void WriteName(int entry, const std::string& text)
{
    ZevGConsoleString value = MakeConsoleString(text);
    if (m_cbaConsoleData != nullptr && IsEntry(entry))
        m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, entry, kNameParameter, value,
                                 false, false);
}

bool IsIDInUse(int kind, int id)
{
    for (int i = 0; i < kEntries; ++i) {
        const uAES50Device word = ReadWord(i);
        if (Collides(kind, word.nDeviceType()) && word.nDeviceID() == id)
            return true;
    }
    return false;
}

int GetSysPathFromPort(int port)
{
    for (int i = 0; i < kEntries; ++i)
        if (ReadWord(i).nDeviceType() != 0 && ReadPort(i) == port)
            return i;
    return -1;
}

int GetFirstAvailableFreeSlot()
{
    for (int i = 0; i < kEntries; ++i)
        if (ReadWord(i).nDeviceType() == 0)
            return i;
    return -1;
}

int IdSpaceSize(int kind)
{
    switch (kind) {
    case 1: case 15: return canMaxPaths[enVirtualMicSplitCPU];
    case 2: case 16: return canMaxPaths[enVirtualLineIOCPU];
    case 6: return canMaxPaths[enVirtualGenericAES50Device];
    case 7: return canMaxPaths[enVirtualMR33Device];
    case 8: case 9: case 10: case 11: return canMaxPaths[enVirtualSB81CPU];
    case 19: case 23: case 26: return 18;
    case 20: case 24: case 27: case 21: case 25: case 28: return canMaxPaths[enVirtualSB73CPU];
    default: return kind >= 30 && kind <= 39 ? canMaxPaths[enVirtualSB61CPU] : 0;
    }
}

int GetNextAvailableDeviceID(int kind)
{
    const int size = IdSpaceSize(kind);
    if (size <= 0)
        return -1;
    std::vector<bool> used(static_cast<size_t>(size), false);
    for (int i = 0; i < kEntries; ++i) {
        const uAES50Device word = ReadWord(i);
        if (IdGroup(word.nDeviceType()) == IdGroup(kind) && word.nDeviceID() < size)
            used[static_cast<size_t>(word.nDeviceID())] = true;
    }
    for (int id = 0; id < size; ++id)
        if (!used[static_cast<size_t>(id)])
            return id;
    return -1;
}

int IdListRows(int kind)
{
    switch (kind) {
    case 2: case 6: case 7: case 12: case 16: case 22: case 29: return 18;
    case 1: case 15: return 8;
    case 8: case 9: case 10: case 11: case 19: case 20: case 21: return 4;
    default:
        if (kind >= 23 && kind <= 28)
            return 4;
        return kind >= 30 && kind <= 39 ? 18 : 0;
    }
}

const STypeRow& TypeRow(int row) { return kTypeRowTable[row >= 0 && row < kTypeRows ? row : 0]; }

bool TypeRowName(int row, int id, std::string& name)
{
    const STypeRow& r = TypeRow(row);
    if (r.namePrefix == nullptr)
        return false;
    if (r.kind == enLineIOAttachedDevice && id == 17)
        name = Cut("Integrated IO");
    else
        name = Cut(r.numbered ? Numbered(r.namePrefix, id) : std::string(r.namePrefix));
    return true;
}

bool DefaultName(uAES50Device word, std::string& name)
{
    const int kind = word.nDeviceType();
    const int id = word.nDeviceID();
    const char* prefix = nullptr;
    switch (kind) {
    case 0: case 11: case 12: case 22: case 29: return false;
    case 2:
        name = Cut(id == 17 ? std::string("Integrated IO") : Numbered("SB92 ", id));
        return true;
    case 6: prefix = "AES50 "; break;
    case 7: prefix = "MR33 "; break;
    case 8: prefix = "SB81A "; break;
    case 9: prefix = "SB81B "; break;
    case 10: prefix = "SB81C "; break;
    case 16: prefix = "LIORCD "; break;
    case 19: prefix = "SB73A "; break;
    case 20: prefix = "SB73B "; break;
    case 21: prefix = "SB73C "; break;
    case 23: prefix = "SB74A "; break;
    case 24: prefix = "SB74B "; break;
    case 25: prefix = "SB74C "; break;
    case 26: prefix = "SB72A "; break;
    case 27: prefix = "SB72B "; break;
    case 28: prefix = "SB72C "; break;
    case 30: prefix = "SB61 "; break;
    case 32: prefix = "SB62 "; break;
    case 34: prefix = "SB63 "; break;
    case 36: prefix = "SB64 "; break;
    case 38: prefix = "SB65 "; break;
    case 31: prefix = "SB61CRD "; break;
    case 33: prefix = "SB62CRD "; break;
    case 35: prefix = "SB63CRD "; break;
    case 37: prefix = "SB64CRD "; break;
    case 39: prefix = "SB65CRD "; break;
    default:
        // Kind 1 and every kind without a model name of its own.
        name = "SB71";
        return true;
    }
    name = Cut(Numbered(prefix, id));
    return true;
}

int TypeListRowOfWord(uAES50Device word)
{
    const int kind = word.nDeviceType();
    switch (kind) {
    case 1: return word.nCard1() == 7 && word.nCard2() == 7 && word.nCard3() == 7 ? 14 : 16;
    case 2: return 18;
    case 6: return 31;
    case 7: return 30;
    case 8: return 10;
    case 9: return 11;
    case 10: return 12;
    case 11: return 13;
    case 15: return word.nCard1() == 7 ? 15 : 17;
    case 16: return 19;
    case 12: case 22: case 29: return -1;
    default:
        if (kind >= 19 && kind <= 21)
            return kind - 18;
        if (kind >= 23 && kind <= 28)
            return kind - 19;
        if (kind >= 30 && kind <= 39)
            return kind - 10;
        return 0;
    }
}

int CardRowOfCode(int code)
{
    if (code == 0)
        return 0;
    return code >= 2 && code <= 6 ? code - 1 : -1;
}

int CardCodeOfRow(int row)
{
    if (row == 0)
        return 0;
    return row >= 1 && row <= 7 ? row + 1 : -1;
}

std::vector<int> ListedPorts()
{
    std::vector<int> ports;
    for (int p = 10; p <= 19; ++p)
        ports.push_back(p);
    for (int p = 0; p <= 9; ++p)
        ports.push_back(p);
    for (int p = 20; p <= 27; ++p)
        ports.push_back(p);
    std::vector<int> listed;
    for (int p : ports)
        if (p != 18 && p != 19 && (p < 24 || p > 27))
            listed.push_back(p);
    return listed;
}

std::string DeviceListRowText(int port, bool owned, uAES50Device word)
{
    if (port == kIntegratedPort)
        return "FOH Integrated IO";
    std::string place;
    if (port >= 0 && port <= 7)
        place = " IO Expansion Port " + std::to_string(port + 1);
    else if (port <= 9)
        place = " IO Card Audio Port " + std::to_string(port - 7);
    else if (port <= 17)
        place = " Stage Port " + std::to_string(port - 9);
    else
        place = " FOH Port " + std::to_string(port - 19);
    if (!owned)
        return place + " (unused)";
    const CStdStr<char> device =
        CTextHelpFn::SysdevToDeviceString(static_cast<enAttachedDeviceType>(word.nDeviceType()), word.nCard1());
    return place + " (" + device.c_str() + ", ID " + std::to_string(word.nDeviceID() + 1) + ")";
}

std::string PortSuffix(int port)
{
    if (port >= 20)
        return " FOH Port " + std::to_string(port - 19);
    if (port >= 10)
        return " Stage Port " + std::to_string(port - 9);
    if (port >= 8)
        return " IO Card Audio Port " + std::to_string(port - 7);
    return " IO Expansion Port " + std::to_string(port + 1);
}

}  // namespace SystemDevices
