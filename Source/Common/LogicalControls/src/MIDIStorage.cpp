// Scene MIDI storage: messages per I/O box, ordered by delay, and the block they travel in.
#include "MIDIStorage.h"

#include <cstdio>
#include <cstring>

const char cachMIDIIdentifier[7] = {'K', 'V', '2', 'M', 'I', 'D', 'I'};
const char cachMIDIDataMarker[8] = {'M', 'I', 'D', 'I', 'D', 'A', 'T', 'A'};
const char cachMIDIEOFMarker[7] = {'M', 'I', 'D', 'I', 'E', 'O', 'F'};

const uint8_t canMessageLengths[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x00
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x10
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x20
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x40
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x50
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x60
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x70
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x80
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x90
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0xA0
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0xB0
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 0xC0
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 0xD0
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0xE0
    9, 1, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0xF0
};
const uint8_t canMessageDecoding[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x00
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x10
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x20
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x40
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x50
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x60
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x70
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x80
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x90
    9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,  // 0xA0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 0xB0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 0xC0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 0xD0
    16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,  // 0xE0
    0, 0, 16, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0xF0
};
// Text forms by status byte (statuses without bit 7 have none).
const char* const cpachMessageFormatStrings[256] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "Ch 1, Note OFF, Pitch %d, Velocity %d",  // 0x80
    "Ch 2, Note OFF, Pitch %d, Velocity %d",  // 0x81
    "Ch 3, Note OFF, Pitch %d, Velocity %d",  // 0x82
    "Ch 4, Note OFF, Pitch %d, Velocity %d",  // 0x83
    "Ch 5, Note OFF, Pitch %d, Velocity %d",  // 0x84
    "Ch 6, Note OFF, Pitch %d, Velocity %d",  // 0x85
    "Ch 7, Note OFF, Pitch %d, Velocity %d",  // 0x86
    "Ch 8, Note OFF, Pitch %d, Velocity %d",  // 0x87
    "Ch 9, Note OFF, Pitch %d, Velocity %d",  // 0x88
    "Ch 10, Note OFF, Pitch %d, Velocity %d",  // 0x89
    "Ch 11, Note OFF, Pitch %d, Velocity %d",  // 0x8A
    "Ch 12, Note OFF, Pitch %d, Velocity %d",  // 0x8B
    "Ch 13, Note OFF, Pitch %d, Velocity %d",  // 0x8C
    "Ch 14, Note OFF, Pitch %d, Velocity %d",  // 0x8D
    "Ch 15, Note OFF, Pitch %d, Velocity %d",  // 0x8E
    "Ch 16, Note OFF, Pitch %d, Velocity %d",  // 0x8F
    "Ch 1, Note ON, Pitch %d, Velocity %d",  // 0x90
    "Ch 2, Note ON, Pitch %d, Velocity %d",  // 0x91
    "Ch 3, Note ON, Pitch %d, Velocity %d",  // 0x92
    "Ch 4, Note ON, Pitch %d, Velocity %d",  // 0x93
    "Ch 5, Note ON, Pitch %d, Velocity %d",  // 0x94
    "Ch 6, Note ON, Pitch %d, Velocity %d",  // 0x95
    "Ch 7, Note ON, Pitch %d, Velocity %d",  // 0x96
    "Ch 8, Note ON, Pitch %d, Velocity %d",  // 0x97
    "Ch 9, Note ON, Pitch %d, Velocity %d",  // 0x98
    "Ch 10, Note ON, Pitch %d, Velocity %d",  // 0x99
    "Ch 11, Note ON, Pitch %d, Velocity %d",  // 0x9A
    "Ch 12, Note ON, Pitch %d, Velocity %d",  // 0x9B
    "Ch 13, Note ON, Pitch %d, Velocity %d",  // 0x9C
    "Ch 14, Note ON, Pitch %d, Velocity %d",  // 0x9D
    "Ch 15, Note ON, Pitch %d, Velocity %d",  // 0x9E
    "Ch 16, Note ON, Pitch %d, Velocity %d",  // 0x9F
    "Ch 1, Key Pressure, Pitch %d, Pressure %d",  // 0xA0
    "Ch 2, Key Pressure, Pitch %d, Pressure %d",  // 0xA1
    "Ch 3, Key Pressure, Pitch %d, Pressure %d",  // 0xA2
    "Ch 4, Key Pressure, Pitch %d, Pressure %d",  // 0xA3
    "Ch 5, Key Pressure, Pitch %d, Pressure %d",  // 0xA4
    "Ch 6, Key Pressure, Pitch %d, Pressure %d",  // 0xA5
    "Ch 7, Key Pressure, Pitch %d, Pressure %d",  // 0xA6
    "Ch 8, Key Pressure, Pitch %d, Pressure %d",  // 0xA7
    "Ch 9, Key Pressure, Pitch %d, Pressure %d",  // 0xA8
    "Ch 10, Key Pressure, Pitch %d, Pressure %d",  // 0xA9
    "Ch 11, Key Pressure, Pitch %d, Pressure %d",  // 0xAA
    "Ch 12, Key Pressure, Pitch %d, Pressure %d",  // 0xAB
    "Ch 13, Key Pressure, Pitch %d, Pressure %d",  // 0xAC
    "Ch 14, Key Pressure, Pitch %d, Pressure %d",  // 0xAD
    "Ch 15, Key Pressure, Pitch %d, Pressure %d",  // 0xAE
    "Ch 16, Key Pressure, Pitch %d, Pressure %d",  // 0xAF
    "Ch 1, Parameter, Param %d, Setting %d",  // 0xB0
    "Ch 2, Parameter, Param %d, Setting %d",  // 0xB1
    "Ch 3, Parameter, Param %d, Setting %d",  // 0xB2
    "Ch 4, Parameter, Param %d, Setting %d",  // 0xB3
    "Ch 5, Parameter, Param %d, Setting %d",  // 0xB4
    "Ch 6, Parameter, Param %d, Setting %d",  // 0xB5
    "Ch 7, Parameter, Param %d, Setting %d",  // 0xB6
    "Ch 8, Parameter, Param %d, Setting %d",  // 0xB7
    "Ch 9, Parameter, Param %d, Setting %d",  // 0xB8
    "Ch 10, Parameter, Param %d, Setting %d",  // 0xB9
    "Ch 11, Parameter, Param %d, Setting %d",  // 0xBA
    "Ch 12, Parameter, Param %d, Setting %d",  // 0xBB
    "Ch 13, Parameter, Param %d, Setting %d",  // 0xBC
    "Ch 14, Parameter, Param %d, Setting %d",  // 0xBD
    "Ch 15, Parameter, Param %d, Setting %d",  // 0xBE
    "Ch 16, Parameter, Param %d, Setting %d",  // 0xBF
    "Ch 1, Program, Program #%d",  // 0xC0
    "Ch 2, Program, Program #%d",  // 0xC1
    "Ch 3, Program, Program #%d",  // 0xC2
    "Ch 4, Program, Program #%d",  // 0xC3
    "Ch 5, Program, Program #%d",  // 0xC4
    "Ch 6, Program, Program #%d",  // 0xC5
    "Ch 7, Program, Program #%d",  // 0xC6
    "Ch 8, Program, Program #%d",  // 0xC7
    "Ch 9, Program, Program #%d",  // 0xC8
    "Ch 10, Program, Program #%d",  // 0xC9
    "Ch 11, Program, Program #%d",  // 0xCA
    "Ch 12, Program, Program #%d",  // 0xCB
    "Ch 13, Program, Program #%d",  // 0xCC
    "Ch 14, Program, Program #%d",  // 0xCD
    "Ch 15, Program, Program #%d",  // 0xCE
    "Ch 16, Program, Program #%d",  // 0xCF
    "Ch 1, Chan Pressure, Pressure %d",  // 0xD0
    "Ch 2, Chan Pressure, Pressure %d",  // 0xD1
    "Ch 3, Chan Pressure, Pressure %d",  // 0xD2
    "Ch 4, Chan Pressure, Pressure %d",  // 0xD3
    "Ch 5, Chan Pressure, Pressure %d",  // 0xD4
    "Ch 6, Chan Pressure, Pressure %d",  // 0xD5
    "Ch 7, Chan Pressure, Pressure %d",  // 0xD6
    "Ch 8, Chan Pressure, Pressure %d",  // 0xD7
    "Ch 9, Chan Pressure, Pressure %d",  // 0xD8
    "Ch 10, Chan Pressure, Pressure %d",  // 0xD9
    "Ch 11, Chan Pressure, Pressure %d",  // 0xDA
    "Ch 12, Chan Pressure, Pressure %d",  // 0xDB
    "Ch 13, Chan Pressure, Pressure %d",  // 0xDC
    "Ch 14, Chan Pressure, Pressure %d",  // 0xDD
    "Ch 15, Chan Pressure, Pressure %d",  // 0xDE
    "Ch 16, Chan Pressure, Pressure %d",  // 0xDF
    "Ch 1, Pitch Wheel, Value %d",  // 0xE0
    "Ch 2, Pitch Wheel, Value %d",  // 0xE1
    "Ch 3, Pitch Wheel, Value %d",  // 0xE2
    "Ch 4, Pitch Wheel, Value %d",  // 0xE3
    "Ch 5, Pitch Wheel, Value %d",  // 0xE4
    "Ch 6, Pitch Wheel, Value %d",  // 0xE5
    "Ch 7, Pitch Wheel, Value %d",  // 0xE6
    "Ch 8, Pitch Wheel, Value %d",  // 0xE7
    "Ch 9, Pitch Wheel, Value %d",  // 0xE8
    "Ch 10, Pitch Wheel, Value %d",  // 0xE9
    "Ch 11, Pitch Wheel, Value %d",  // 0xEA
    "Ch 12, Pitch Wheel, Value %d",  // 0xEB
    "Ch 13, Pitch Wheel, Value %d",  // 0xEC
    "Ch 14, Pitch Wheel, Value %d",  // 0xED
    "Ch 15, Pitch Wheel, Value %d",  // 0xEE
    "Ch 16, Pitch Wheel, Value %d",  // 0xEF
    "System Exclusive",  // 0xF0
    "Undefined",  // 0xF1
    "Song Position, Value %d",  // 0xF2
    "Song Select, Song #%d",  // 0xF3
    "Undefined",  // 0xF4
    "Undefined",  // 0xF5
    "Tune Request",  // 0xF6
    "EOX",  // 0xF7
    "Timing Clock",  // 0xF8
    "Undefined",  // 0xF9
    "Start",  // 0xFA
    "Continue",  // 0xFB
    "Stop",  // 0xFC
    "Undefined",  // 0xFD
    "Active Sensing",  // 0xFE
    "Meta Event",  // 0xFF
};

namespace {

const int kIdentifierLength = 7;
const int kDataMarkerLength = 8;
const int kEOFMarkerLength = 7;
const int kMessageLength = 8;

void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t GetU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

CMIDIStorage::CMIDIStorage() : m_nTotal(0), m_vPackage(canPackageBufferSize, 0)
{
    std::memset(m_anCounts, 0, sizeof m_anCounts);
    std::memset(m_anOffsets, 0, sizeof m_anOffsets);
    std::memset(m_atMessages, 0, sizeof m_atMessages);
}

CMIDIStorage::~CMIDIStorage() = default;

void CMIDIStorage::OnPreStorageReOrder() {}
void CMIDIStorage::OnPostStorageReOrder() {}

void CMIDIStorage::Empty()
{
    std::memset(m_anCounts, 0, sizeof m_anCounts);
    std::memset(m_anOffsets, 0, sizeof m_anOffsets);
    m_nTotal = 0;
}

void CMIDIStorage::Initialise() { Empty(); }

bool CMIDIStorage::CreateBlankSlate()
{
    Empty();
    return true;
}

bool CMIDIStorage::CalcBoxOffets()
{
    m_anOffsets[0] = 0;
    for (int i = 0; i < MAX_IO_BOXES - 1; ++i)
        m_anOffsets[i + 1] = m_anOffsets[i] + m_anCounts[i];
    m_nTotal = m_anOffsets[MAX_IO_BOXES - 1] + m_anCounts[MAX_IO_BOXES - 1];
    return m_nTotal <= canMaxMessages;
}

bool CMIDIStorage::MakeRoomForMessage(int index, int box)
{
    if (m_nTotal >= canMaxMessages || box < 0 || box >= MAX_IO_BOXES || index < 0 || index > m_anCounts[box])
        return false;
    const int slot = m_anOffsets[box] + index;
    std::memmove(&m_atMessages[slot + 1], &m_atMessages[slot], sizeof(tMIDIMessage) * (m_nTotal - slot));
    ++m_anCounts[box];
    return CalcBoxOffets();
}

// Writes a message at a position of a box whose box and index the caller has checked.
bool CMIDIStorage::PlaceMessage(int box, int index, uint8_t status, uint8_t data1, uint8_t data2, uint32_t delay)
{
    const int slot = m_anOffsets[box] + index;
    // A message may only go where its delay keeps the box in order.
    if (index > 0 && m_atMessages[slot - 1].m_ulDelay > delay)
        return false;
    if (index < m_anCounts[box] && m_atMessages[slot].m_ulDelay < delay)
        return false;

    OnPreStorageReOrder();
    bool written = false;
    if (MakeRoomForMessage(index, box)) {
        tMIDIMessage& m = m_atMessages[slot];
        m.m_ulDelay = delay;
        m.m_ucStatus = status;
        m.m_ucData1 = data1;
        m.m_ucData2 = data2;
        m.m_ucLength = canMessageLengths[status];
        written = true;
    }
    OnPostStorageReOrder();
    return written;
}

bool CMIDIStorage::AddMessage(int box, int index, uint8_t status, uint8_t data1, uint8_t data2, uint32_t delay)
{
    if ((status & 0x80) == 0)
        return false;
    // Check the box and index before any message is read through them.
    if (box < 0 || box >= MAX_IO_BOXES || index < 0 || index > m_anCounts[box])
        return false;
    return PlaceMessage(box, index, status, data1, data2, delay);
}

bool CMIDIStorage::InsertMessage(unsigned long box, unsigned long delay, const uint8_t* bytes, unsigned long length)
{
    if (length > 3) {
        std::printf("[CMIDIStorage::InsertMessage] supplied MIDI message size (%lu); too big - ignoring.\n", length);
        return false;
    }
    if (box > MAX_IO_BOXES - 1) {
        std::printf("[CMIDIStorage::InsertMessage] supplied line IO box (%lu); out of range - MAX_IO_BOXES (%d).\n",
                    box, MAX_IO_BOXES);
        return false;
    }
    // Without a status byte there is no message.
    if (bytes == nullptr || length == 0)
        return false;
    const uint8_t status = bytes[0];
    if ((status & 0x80) == 0)
        return false;
    const uint8_t data1 = length > 1 ? bytes[1] : 0;
    const uint8_t data2 = length > 2 ? bytes[2] : 0;
    const uint32_t delay32 = static_cast<uint32_t>(delay);

    const int nBox = static_cast<int>(box);
    int index = 0;
    const int base = m_anOffsets[nBox];
    while (index < m_anCounts[nBox] && m_atMessages[base + index].m_ulDelay <= delay32)
        ++index;
    return PlaceMessage(nBox, index, status, data1, data2, delay32);
}

bool CMIDIStorage::DeleteMessage(int box, int index)
{
    if (m_nTotal == 0 || box < 0 || box >= MAX_IO_BOXES || index < 0 || index >= m_anCounts[box])
        return false;
    OnPreStorageReOrder();
    const int slot = m_anOffsets[box] + index;
    std::memmove(&m_atMessages[slot], &m_atMessages[slot + 1], sizeof(tMIDIMessage) * (m_nTotal - slot - 1));
    --m_anCounts[box];
    const bool ok = CalcBoxOffets();
    OnPostStorageReOrder();
    return ok;
}

int CMIDIStorage::GetMessageString(int box, int index, char* text) const
{
    if (text == nullptr)
        return 0;
    text[0] = '\0';
    if (box < 0 || box >= MAX_IO_BOXES || index < 0 || index >= m_anCounts[box])
        return 0;
    const tMIDIMessage& m = m_atMessages[m_anOffsets[box] + index];
    int n;
    if (m.m_ucStatus & 0x80) {
        int first = m.m_ucData1;
        if (canMessageDecoding[m.m_ucStatus] & 16)
            first = ((m.m_ucData2 & 0x7F) << 7) | (m.m_ucData1 & 0x7F);
        n = std::snprintf(text, canMessageStringSize, cpachMessageFormatStrings[m.m_ucStatus], first,
                          static_cast<int>(m.m_ucData2));
    } else {
        n = std::snprintf(text, canMessageStringSize, "?%d %d %d", static_cast<int>(m.m_ucStatus),
                          static_cast<int>(m.m_ucData1), static_cast<int>(m.m_ucData2));
    }
    return n < 0 ? 0 : n;
}

int CMIDIStorage::GetSaveLength() const
{
    return kIdentifierLength + 4 + 4 * MAX_IO_BOXES + kDataMarkerLength + kMessageLength * m_nTotal +
           kEOFMarkerLength;
}

bool CMIDIStorage::Save(uint8_t* buffer, int length) const
{
    if (buffer == nullptr || length < GetSaveLength())
        return false;
    uint8_t* p = buffer;
    std::memcpy(p, cachMIDIIdentifier, kIdentifierLength);
    p += kIdentifierLength;
    PutU32(p, MAX_IO_BOXES);
    p += 4;
    for (int i = 0; i < MAX_IO_BOXES; ++i, p += 4)
        PutU32(p, static_cast<uint32_t>(m_anCounts[i]));
    std::memcpy(p, cachMIDIDataMarker, kDataMarkerLength);
    p += kDataMarkerLength;
    for (int i = 0; i < m_nTotal; ++i, p += kMessageLength) {
        const tMIDIMessage& m = m_atMessages[i];
        PutU32(p, m.m_ulDelay);
        p[4] = m.m_ucStatus;
        p[5] = m.m_ucData1;
        p[6] = m.m_ucData2;
        p[7] = m.m_ucLength;
    }
    std::memcpy(p, cachMIDIEOFMarker, kEOFMarkerLength);
    return true;
}

bool CMIDIStorage::Load(const uint8_t* block, int length)
{
    if (block == nullptr || length > canPackageBufferSize)
        return false;

    // Every declared part must lie within the block; any fault empties the storage.
    const size_t size = length < 0 ? 0 : static_cast<size_t>(length);
    size_t pos = 0;
    auto fail = [this]() {
        Empty();
        return false;
    };

    if (size < pos + kIdentifierLength + 4 || std::memcmp(block, cachMIDIIdentifier, kIdentifierLength) != 0)
        return fail();
    pos += kIdentifierLength;
    const int32_t boxes = static_cast<int32_t>(GetU32(block + pos));
    pos += 4;
    if (boxes < 1 || boxes > MAX_IO_BOXES)
        return fail();
    if (size < pos + 4 * static_cast<size_t>(boxes))
        return fail();

    int32_t counts[MAX_IO_BOXES] = {};
    int64_t total = 0;
    for (int i = 0; i < boxes; ++i, pos += 4) {
        counts[i] = static_cast<int32_t>(GetU32(block + pos));
        if (counts[i] < 0 || counts[i] > canMaxMessages)
            return fail();
        total += counts[i];
    }
    if (total > canMaxMessages)
        return fail();

    if (size < pos + kDataMarkerLength || std::memcmp(block + pos, cachMIDIDataMarker, kDataMarkerLength) != 0)
        return fail();
    pos += kDataMarkerLength;
    const size_t dataLength = kMessageLength * static_cast<size_t>(total);
    if (size < pos + dataLength + kEOFMarkerLength)
        return fail();
    if (std::memcmp(block + pos + dataLength, cachMIDIEOFMarker, kEOFMarkerLength) != 0)
        return fail();

    std::memcpy(m_anCounts, counts, sizeof m_anCounts);
    CalcBoxOffets();
    for (int i = 0; i < m_nTotal; ++i, pos += kMessageLength) {
        tMIDIMessage& m = m_atMessages[i];
        m.m_ulDelay = GetU32(block + pos);
        m.m_ucStatus = block[pos + 4];
        m.m_ucData1 = block[pos + 5];
        m.m_ucData2 = block[pos + 6];
        m.m_ucLength = block[pos + 7];
    }
    return true;
}

int CMIDIStorage::PackageForNRTComms()
{
    if (m_vPackage.empty())
        return 0;
    if (!Save(m_vPackage.data(), static_cast<int>(m_vPackage.size())))
        return 0;
    return GetSaveLength();
}

bool CMIDIStorage::UnpackageFromNRTComms()
{
    if (m_vPackage.empty())
        return false;
    return Load(m_vPackage.data(), static_cast<int>(m_vPackage.size()));
}

void CMIDIStorage::DebugSave(const char* path)
{
    const int length = PackageForNRTComms();
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return;
    int written = 0;
    while (written < length) {
        const int chunk = length - written < 2048 ? length - written : 2048;
        if (std::fwrite(m_vPackage.data() + written, 1, static_cast<size_t>(chunk), file) != static_cast<size_t>(chunk))
            break;
        written += chunk;
    }
    std::fclose(file);
    std::printf("Saved\n");
}

int CMIDIStorage::DebugLoad(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return 0;
    std::memset(m_vPackage.data(), 0, m_vPackage.size());
    int bytes = 0;
    while (bytes < canPackageBufferSize) {
        const int want = canPackageBufferSize - bytes < 2048 ? canPackageBufferSize - bytes : 2048;
        const size_t got = std::fread(m_vPackage.data() + bytes, 1, static_cast<size_t>(want), file);
        bytes += static_cast<int>(got);
        if (got < static_cast<size_t>(want))
            break;
    }
    std::fclose(file);
    if (bytes > 0)
        UnpackageFromNRTComms();
    return bytes;
}

void CMIDIStorage::DebugPrintAll(bool onlyUsedBoxes) const
{
    char text[canMessageStringSize];
    std::printf("## MIDI STORAGE DUMP START ###########################################\n");
    for (int box = 0; box < MAX_IO_BOXES; ++box) {
        if (onlyUsedBoxes && m_anCounts[box] == 0)
            continue;
        std::printf("## IOBOX %d\n", box);
        for (int i = 0; i < m_anCounts[box]; ++i) {
            GetMessageString(box, i, text);
            std::printf("##   (%2d) Delay=%d %s\n", i, static_cast<int>(m_atMessages[m_anOffsets[box] + i].m_ulDelay),
                        text);
        }
    }
    std::printf("##\n");
    std::printf("## Total = %d messages\n", m_nTotal);
    std::printf("## MIDI STORAGE DUMP END #############################################\n");
}
