// Scene MIDI messages grouped by I/O box and ordered by delay, and their marker-framed block.
//
// Block layout (32-bit integers little-endian):
//   "KV2MIDI" | box count n | n message counts | "MIDIDATA" | 8-byte messages | "MIDIEOF"
// A saved block has n = 18 and is 98 + 8 * total bytes long.
#pragma once

#include <cstdint>
#include <vector>

#define MAX_IO_BOXES 18

struct tMIDIMessage {
    uint32_t m_ulDelay;     // never decreases within a box
    uint8_t m_ucStatus;     // bit 7 always set
    uint8_t m_ucData1;
    uint8_t m_ucData2;
    uint8_t m_ucLength;     // from the status when the message was added
};
static_assert(sizeof(tMIDIMessage) == 8, "a stored MIDI message is 8 bytes");

extern const char cachMIDIIdentifier[7];
extern const char cachMIDIDataMarker[8];
extern const char cachMIDIEOFMarker[7];
extern const uint8_t canMessageLengths[256];
extern const uint8_t canMessageDecoding[256];

class CMIDIStorage {
public:
    static constexpr int canMaxMessages = 1024;
    static constexpr int canPackageBufferSize = 8292;
    static constexpr int canEmptyBlockLength = 98;
    // Enough for the longest text GetMessageString produces, terminator included.
    static constexpr int canMessageStringSize = 64;

    CMIDIStorage();
    CMIDIStorage(const CMIDIStorage&) = default;
    CMIDIStorage& operator=(const CMIDIStorage&) = default;
    virtual ~CMIDIStorage();

    void Initialise();
    bool CreateBlankSlate();

    bool AddMessage(int box, int index, uint8_t status, uint8_t data1, uint8_t data2, uint32_t delay);
    bool InsertMessage(unsigned long box, unsigned long delay, const uint8_t* bytes, unsigned long length);
    bool DeleteMessage(int box, int index);
    bool MakeRoomForMessage(int index, int box);
    bool CalcBoxOffets();

    int ItemsForThisIOBox(int box) const { return m_anCounts[box]; }
    tMIDIMessage* GetMessageData(int box, int index) { return &m_atMessages[m_anOffsets[box] + index]; }
    const tMIDIMessage* GetMessageData(int box, int index) const { return &m_atMessages[m_anOffsets[box] + index]; }
    int GetTotal() const { return m_nTotal; }
    int GetOffset(int box) const { return m_anOffsets[box]; }

    // Writes the text form into text (at least canMessageStringSize bytes); returns its length, or 0
    // when text is null or the message does not exist.
    int GetMessageString(int box, int index, char* text) const;

    int GetSaveLength() const;
    bool Save(uint8_t* buffer, int length) const;
    bool Load(const uint8_t* block, int length);

    int PackageForNRTComms();
    bool UnpackageFromNRTComms();
    const uint8_t* GetPackageBuffer() const { return m_vPackage.data(); }
    uint8_t* GetPackageBuffer() { return m_vPackage.data(); }

    void DebugSave(const char* path);
    int DebugLoad(const char* path);
    void DebugPrintAll(bool onlyUsedBoxes) const;

    virtual void OnPreStorageReOrder();
    virtual void OnPostStorageReOrder();

private:
    bool PlaceMessage(int box, int index, uint8_t status, uint8_t data1, uint8_t data2, uint32_t delay);
    void Empty();

    int32_t m_anCounts[MAX_IO_BOXES];
    int32_t m_anOffsets[MAX_IO_BOXES];
    int32_t m_nTotal;
    tMIDIMessage m_atMessages[canMaxMessages];
    std::vector<uint8_t> m_vPackage;  // the package block, canPackageBufferSize bytes
};
