#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "MIDIStorage.h"

namespace {

std::vector<uint8_t> SaveBlock(const CMIDIStorage& storage)
{
    std::vector<uint8_t> block(static_cast<size_t>(storage.GetSaveLength()));
    EXPECT_TRUE(storage.Save(block.data(), static_cast<int>(block.size())));
    return block;
}

std::vector<uint32_t> Delays(const CMIDIStorage& storage, int box)
{
    std::vector<uint32_t> out;
    for (int i = 0; i < storage.ItemsForThisIOBox(box); ++i)
        out.push_back(storage.GetMessageData(box, i)->m_ulDelay);
    return out;
}

void PutU32(std::vector<uint8_t>& block, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        block[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(MIDIStorage, EmptyBlockIsExactly98Bytes)
{
    CMIDIStorage storage;
    const std::vector<uint8_t> block = SaveBlock(storage);
    ASSERT_EQ(block.size(), 98u);
    std::vector<uint8_t> expected;
    const std::string id = "KV2MIDI";
    expected.insert(expected.end(), id.begin(), id.end());
    expected.insert(expected.end(), {18, 0, 0, 0});
    expected.insert(expected.end(), 18 * 4, 0);
    const std::string data = "MIDIDATA", eof = "MIDIEOF";
    expected.insert(expected.end(), data.begin(), data.end());
    expected.insert(expected.end(), eof.begin(), eof.end());
    EXPECT_EQ(block, expected);
    EXPECT_FALSE(storage.Save(std::vector<uint8_t>(97).data(), 97));
    EXPECT_FALSE(storage.Save(nullptr, 98));
}

TEST(MIDIStorage, AddMessageChecksStatusAndStoresLength)
{
    CMIDIStorage storage;
    EXPECT_FALSE(storage.AddMessage(0, 0, 0x40, 1, 2, 0));
    ASSERT_TRUE(storage.AddMessage(0, 0, 0x90, 60, 100, 5));
    ASSERT_TRUE(storage.AddMessage(0, 1, 0xC0, 3, 0, 6));
    ASSERT_TRUE(storage.AddMessage(0, 2, 0xF0, 0, 0, 7));
    EXPECT_EQ(storage.GetMessageData(0, 0)->m_ucLength, 3);
    EXPECT_EQ(storage.GetMessageData(0, 1)->m_ucLength, 2);
    EXPECT_EQ(storage.GetMessageData(0, 2)->m_ucLength, 9);
    EXPECT_EQ(storage.GetMessageData(0, 0)->m_ucData1, 60);
}

TEST(MIDIStorage, AddMessageKeepsDelaysInOrder)
{
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(3, 0, 0x90, 1, 1, 10));
    ASSERT_TRUE(storage.AddMessage(3, 1, 0x90, 2, 2, 20));
    EXPECT_FALSE(storage.AddMessage(3, 1, 0x90, 3, 3, 25));  // would come before 20
    EXPECT_FALSE(storage.AddMessage(3, 1, 0x90, 3, 3, 5));   // would come after 10
    EXPECT_TRUE(storage.AddMessage(3, 1, 0x90, 3, 3, 15));
    EXPECT_EQ(Delays(storage, 3), (std::vector<uint32_t>{10, 15, 20}));
}

TEST(MIDIStorage, AddMessageRejectsBadBoxAndIndexBeforeReading)
{
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(0, 0, 0x90, 1, 1, 10));
    const int cases[][2] = {{-1, 0}, {18, 0}, {1000000, 0}, {0, -1}, {0, 2}, {0, -100000}, {1, 1}};
    for (const auto& c : cases)
        EXPECT_FALSE(storage.AddMessage(c[0], c[1], 0x90, 1, 1, 10)) << c[0] << "," << c[1];
    EXPECT_EQ(storage.GetTotal(), 1);
}

TEST(MIDIStorage, InsertMessageOrdersByDelay)
{
    CMIDIStorage storage;
    const uint8_t a[] = {0x90, 1, 1}, b[] = {0x90, 2, 2}, c[] = {0x90, 3, 3}, n[] = {0x80, 9, 9};
    ASSERT_TRUE(storage.InsertMessage(2, 30, c, 3));
    ASSERT_TRUE(storage.InsertMessage(2, 10, a, 3));
    ASSERT_TRUE(storage.InsertMessage(2, 20, b, 3));
    ASSERT_TRUE(storage.InsertMessage(2, 20, n, 3));
    EXPECT_EQ(Delays(storage, 2), (std::vector<uint32_t>{10, 20, 20, 30}));
    EXPECT_EQ(storage.GetMessageData(2, 2)->m_ucStatus, 0x80);  // after the existing 20

    const uint8_t prog[] = {0xC5};
    ASSERT_TRUE(storage.InsertMessage(2, 40, prog, 1));
    EXPECT_EQ(storage.GetMessageData(2, 4)->m_ucData1, 0);
    EXPECT_EQ(storage.GetMessageData(2, 4)->m_ucData2, 0);
}

TEST(MIDIStorage, InsertMessageRefusals)
{
    CMIDIStorage storage;
    const uint8_t big[] = {0x90, 1, 2, 3};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(storage.InsertMessage(0, 0, big, 4));
    EXPECT_FALSE(storage.InsertMessage(18, 0, big, 3));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "[CMIDIStorage::InsertMessage] supplied MIDI message size (4); too big - ignoring.\n"
              "[CMIDIStorage::InsertMessage] supplied line IO box (18); out of range - MAX_IO_BOXES (18).\n");
    const uint8_t data[] = {0x40, 1, 1};
    EXPECT_FALSE(storage.InsertMessage(0, 0, data, 3));
    EXPECT_FALSE(storage.InsertMessage(0, 0, data, 0));  // no status byte
    EXPECT_FALSE(storage.InsertMessage(0, 0, nullptr, 2));
    EXPECT_EQ(storage.GetTotal(), 0);
}

TEST(MIDIStorage, CapacityAndDeletion)
{
    CMIDIStorage storage;
    for (int i = 0; i < 1024; ++i)
        ASSERT_TRUE(storage.AddMessage(i % MAX_IO_BOXES, storage.ItemsForThisIOBox(i % MAX_IO_BOXES), 0xB0,
                                       static_cast<uint8_t>(i & 0x7F), 0, static_cast<uint32_t>(i)));
    EXPECT_EQ(storage.GetTotal(), 1024);
    EXPECT_FALSE(storage.AddMessage(0, storage.ItemsForThisIOBox(0), 0xB0, 0, 0, 5000));  // the 1,025th
    EXPECT_EQ(storage.GetSaveLength(), 98 + 8 * 1024);
    EXPECT_LE(storage.GetSaveLength(), CMIDIStorage::canPackageBufferSize);

    // Delete the last message of box 4: later boxes keep their messages, one slot lower.
    const int last4 = storage.ItemsForThisIOBox(4) - 1;
    const int offset5 = storage.GetOffset(5);
    const tMIDIMessage first5 = *storage.GetMessageData(5, 0);
    ASSERT_TRUE(storage.DeleteMessage(4, last4));
    EXPECT_EQ(storage.GetOffset(5), offset5 - 1);
    EXPECT_EQ(0, std::memcmp(storage.GetMessageData(5, 0), &first5, sizeof first5));
    EXPECT_EQ(storage.GetTotal(), 1023);
    EXPECT_FALSE(storage.DeleteMessage(4, last4));
    EXPECT_FALSE(storage.DeleteMessage(18, 0));
    EXPECT_FALSE(storage.DeleteMessage(0, -1));
}

TEST(MIDIStorage, SaveLoadRoundTripAndPackage)
{
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(0, 0, 0x90, 60, 100, 5));
    ASSERT_TRUE(storage.AddMessage(17, 0, 0xE1, 0x00, 0x40, 0xFFFFFFF0u));
    ASSERT_TRUE(storage.AddMessage(9, 0, 0xC3, 7, 0, 1));
    const std::vector<uint8_t> block = SaveBlock(storage);
    EXPECT_EQ(block.size(), 98u + 24u);

    CMIDIStorage loaded;
    ASSERT_TRUE(loaded.Load(block.data(), static_cast<int>(block.size())));
    EXPECT_EQ(SaveBlock(loaded), block);
    EXPECT_EQ(loaded.GetMessageData(17, 0)->m_ulDelay, 0xFFFFFFF0u);

    const int length = storage.PackageForNRTComms();
    EXPECT_EQ(length, static_cast<int>(block.size()));
    CMIDIStorage unpacked;
    std::memcpy(unpacked.GetPackageBuffer(), storage.GetPackageBuffer(), CMIDIStorage::canPackageBufferSize);
    ASSERT_TRUE(unpacked.UnpackageFromNRTComms());
    EXPECT_EQ(SaveBlock(unpacked), block);
}

TEST(MIDIStorage, LoadOfFewerBoxes)
{
    std::vector<uint8_t> block = {'K', 'V', '2', 'M', 'I', 'D', 'I', 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const std::string data = "MIDIDATA", eof = "MIDIEOF";
    block.insert(block.end(), data.begin(), data.end());
    block.insert(block.end(), {1, 0, 0, 0, 0x90, 1, 2, 3});
    block.insert(block.end(), {2, 0, 0, 0, 0x91, 4, 5, 3});
    block.insert(block.end(), eof.begin(), eof.end());
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(5, 0, 0x90, 1, 1, 1));  // replaced by the load
    ASSERT_TRUE(storage.Load(block.data(), static_cast<int>(block.size())));
    EXPECT_EQ(storage.ItemsForThisIOBox(0), 1);
    EXPECT_EQ(storage.ItemsForThisIOBox(1), 1);
    for (int box = 2; box < MAX_IO_BOXES; ++box)
        EXPECT_EQ(storage.ItemsForThisIOBox(box), 0);
    EXPECT_EQ(storage.GetMessageData(1, 0)->m_ucStatus, 0x91);
}

// Damaged blocks load as an empty storage and report false.
TEST(MIDIStorage, DamagedBlocksLoadEmpty)
{
    CMIDIStorage source;
    ASSERT_TRUE(source.AddMessage(0, 0, 0x90, 60, 100, 5));
    ASSERT_TRUE(source.AddMessage(1, 0, 0x90, 61, 100, 6));
    const std::vector<uint8_t> good = SaveBlock(source);  // 98 + 16 bytes

    struct Damage {
        const char* what;
        void (*apply)(std::vector<uint8_t>&);
    };
    const Damage damages[] = {
        {"identifier", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"no boxes", [](std::vector<uint8_t>& b) { PutU32(b, 7, 0); }},
        {"19 boxes", [](std::vector<uint8_t>& b) { PutU32(b, 7, 19); }},
        {"negative box count", [](std::vector<uint8_t>& b) { PutU32(b, 7, 0xFFFFFFFFu); }},
        {"negative count", [](std::vector<uint8_t>& b) {
             PutU32(b, 11, 0xFFFFFFFFu);
             PutU32(b, 15, 3);
         }},
        {"counts over 1024", [](std::vector<uint8_t>& b) {
             PutU32(b, 11, 0x7FFFFFFFu);
             PutU32(b, 15, 0x7FFFFFFFu);
         }},
        {"data marker", [](std::vector<uint8_t>& b) { b[11 + 72] = 'm'; }},
        {"end marker", [](std::vector<uint8_t>& b) { b[b.size() - 1] = 'G'; }},
        {"count beyond the data", [](std::vector<uint8_t>& b) { PutU32(b, 11, 2); }},
        {"truncated", [](std::vector<uint8_t>& b) { b.resize(b.size() - 3); }},
        {"only the identifier", [](std::vector<uint8_t>& b) { b.resize(9); }},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> block = good;
        d.apply(block);
        CMIDIStorage storage;
        ASSERT_TRUE(storage.AddMessage(4, 0, 0x90, 1, 1, 1));
        EXPECT_FALSE(storage.Load(block.data(), static_cast<int>(block.size()))) << d.what;
        EXPECT_EQ(storage.GetTotal(), 0) << d.what;
        for (int box = 0; box < MAX_IO_BOXES; ++box)
            EXPECT_EQ(storage.ItemsForThisIOBox(box), 0) << d.what;
    }

    // A block longer than the package buffer is refused and changes nothing; trailing bytes within it
    // are ignored.
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(4, 0, 0x90, 1, 1, 1));
    std::vector<uint8_t> tooLong = good;
    tooLong.resize(8293);
    EXPECT_FALSE(storage.Load(tooLong.data(), 8293));
    EXPECT_EQ(storage.GetTotal(), 1);
    EXPECT_FALSE(storage.Load(nullptr, 10));
    EXPECT_EQ(storage.GetTotal(), 1);
    tooLong.resize(8292);
    EXPECT_TRUE(storage.Load(tooLong.data(), 8292));
    EXPECT_EQ(storage.GetTotal(), 2);
}

TEST(MIDIStorage, MessageText)
{
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(0, 0, 0xE1, 0x00, 0x40, 0));
    ASSERT_TRUE(storage.AddMessage(0, 1, 0x9F, 60, 100, 0));
    ASSERT_TRUE(storage.AddMessage(0, 2, 0xC0, 12, 0, 0));
    ASSERT_TRUE(storage.AddMessage(0, 3, 0xF3, 4, 0, 0));
    ASSERT_TRUE(storage.AddMessage(0, 4, 0xFE, 0, 0, 0));
    ASSERT_TRUE(storage.AddMessage(0, 5, 0xF2, 0x7F, 0x7F, 0));
    const char* expected[] = {"Ch 2, Pitch Wheel, Value 8192", "Ch 16, Note ON, Pitch 60, Velocity 100",
                              "Ch 1, Program, Program #12",    "Song Select, Song #4",
                              "Active Sensing",                "Song Position, Value 16383"};
    char text[CMIDIStorage::canMessageStringSize];
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(storage.GetMessageString(0, i, text), 0);
        EXPECT_STREQ(text, expected[i]);
    }
    EXPECT_EQ(storage.GetMessageString(0, 0, nullptr), 0);
    // A loaded message without bit 7 shows its raw bytes.
    std::vector<uint8_t> block = SaveBlock(storage);
    block[11 + 72 + 8 + 4] = 0x12;  // status of message 0
    ASSERT_TRUE(storage.Load(block.data(), static_cast<int>(block.size())));
    storage.GetMessageString(0, 0, text);
    EXPECT_STREQ(text, "?18 0 64");
}

TEST(MIDIStorage, DumpAndDebugFile)
{
    CMIDIStorage storage;
    ASSERT_TRUE(storage.AddMessage(2, 0, 0x90, 60, 100, 5));
    testing::internal::CaptureStdout();
    storage.DebugPrintAll(true);
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dump,
              "## MIDI STORAGE DUMP START ###########################################\n"
              "## IOBOX 2\n"
              "##   ( 0) Delay=5 Ch 1, Note ON, Pitch 60, Velocity 100\n"
              "##\n"
              "## Total = 1 messages\n"
              "## MIDI STORAGE DUMP END #############################################\n");

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/midistorageXXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    testing::internal::CaptureStdout();
    storage.DebugSave(path.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Saved\n");
    CMIDIStorage loaded;
    EXPECT_EQ(loaded.DebugLoad(path.data()), 98 + 8);
    EXPECT_EQ(loaded.ItemsForThisIOBox(2), 1);
    std::remove(path.data());
    EXPECT_EQ(loaded.DebugLoad(path.data()), 0);
}

// The reorder hooks run around every change that moves messages.
TEST(MIDIStorage, ReorderHooks)
{
    struct Counting : CMIDIStorage {
        int pre = 0, post = 0;
        void OnPreStorageReOrder() override { ++pre; }
        void OnPostStorageReOrder() override { ++post; }
    } storage;
    ASSERT_TRUE(storage.AddMessage(0, 0, 0x90, 1, 1, 1));
    ASSERT_TRUE(storage.DeleteMessage(0, 0));
    EXPECT_EQ(storage.pre, 2);
    EXPECT_EQ(storage.post, 2);
}

}  // namespace
