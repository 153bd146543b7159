#include "BMAContainer.h"
#include "PPCPacket.h"
#include "SharedMemoryComms.h"
#include "SharedParameterLayout.h"
#include "TestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <boost/interprocess/mapped_region.hpp>
#include <boost/interprocess/shared_memory_object.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace bip = boost::interprocess;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

struct StoreFixture : testing::Test {
    testsupport::ShmScope shm;
    std::unique_ptr<CBMAContainer> store{new CBMAContainer()};
};

}  // namespace

TEST(SharedParameterLayout, SectionOffsetsAndTotalFollowTheTables)
{
    using namespace SharedParameterLayout;
    struct Row { tagenPPCMessageType type; long offset; long bytes; };
    const Row rows[] = {
        {enPPCRotaryMessage, kRotaryOffset, 261200}, {enPPCSwitchMessage, kSwitchOffset, 17338},
        {enPPCIntegerMessage, kIntegerOffset, 59424}, {enPPCFaderMessage, kFaderOffset, 11060},
        {enPPCStringMessage, kStringOffset, 40963},   {enPPCMeterMessage, kMeterOffset, 15898},
        {enPPCOtherMessage, kOtherOffset, 2692},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SectionOffset(r.type), r.offset) << pchMessageTypeNames[r.type];
        EXPECT_EQ(SectionBytes(r.type), r.bytes) << pchMessageTypeNames[r.type];
    }
    EXPECT_EQ(TotalSize(), 408575);
    EXPECT_EQ(kTotalSize, 408575);
    EXPECT_EQ(kOtherOffset + SectionBytes(enPPCOtherMessage), kTotalSize);
}

TEST(ParameterArray, SizesAndRangeCheckMessages)
{
    CParameterArray<float, enPPCRotaryMessage, false> rotary;
    CParameterArray<ZevGConsoleString, enPPCStringMessage, false> strings;
    CParameterArray<unsigned char, enPPCMeterMessage, false> meters;
    CParameterArray<int, enPPCSwitchMessage, true> switches;
    EXPECT_EQ(rotary.Cells(), 65300);
    EXPECT_EQ(rotary.Bytes(), 261200);
    EXPECT_EQ(strings.Cells(), 3151);
    EXPECT_EQ(strings.Bytes(), 40963);
    EXPECT_EQ(meters.Bytes(), 15898);
    EXPECT_EQ(switches.Cells(), 138696);
    EXPECT_EQ(switches.Bytes(), 554784);
    EXPECT_EQ(switches.MemoryBytes(), 17338);

    struct Case { int pt, path, param; const char* text; };
    const Case cases[] = {
        {enVirtualMicInputs, 150, 0,
         "Range Check failed, n Path > max path of type  expected  - 144 got - 150 \n pt 1, p 150, param 0, \n"},
        {51, 0, 0, "Range Check failed, pt > maxpath types  \n "},
        {-1, 0, 0, "Range Check failed, pt > maxpath types  \n "},
        {enGlobals, 0, 7, "Range Check failed, parameter >  pt params\n "},
        {enGlobals, 0, -1, "Range Check failed, parameter >  pt params\n "},
    };
    for (const Case& c : cases) {
        CaptureStderr();
        EXPECT_FALSE(rotary.RangeCheck(static_cast<tagenVirtualPathType>(c.pt), c.path, c.param));
        EXPECT_EQ(GetCapturedStderr(), c.text);
    }
    CaptureStderr();
    EXPECT_TRUE(rotary.RangeCheck(enVirtualMicInputs, 143, 279));
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(StoreFixture, LocalModeWritesCellsAndClearsGlobalScope)
{
    ASSERT_TRUE(store->IsWritingLocally());
    store->SetPPCGlobalScope(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, 1);
    store->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, 0.25f, false, false);
    float f = -1;
    store->GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, f);
    EXPECT_EQ(f, 0.25f);
    int bit = -1;
    store->GetPPCGlobalScope(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, bit);
    EXPECT_EQ(bit, 0);

    // Switches: any non-zero value reads back as 1; an address outside the limits is ignored silently.
    for (int value : {5, -3, 0}) {
        store->SetPPCGlobalScope(enPPCSwitchMessage, enGlobals, 0, 9, 1);
        store->SetPPC(enPPCSwitchMessage, enGlobals, 0, 9, value, false, false);
        int v = -1;
        store->GetPPC(enPPCSwitchMessage, enGlobals, 0, 9, v);
        EXPECT_EQ(v, value != 0 ? 1 : 0);
        store->GetPPCGlobalScope(enPPCSwitchMessage, enGlobals, 0, 9, bit);
        EXPECT_EQ(bit, 0);
    }
    void* memory;
    long bytes;
    store->GetSwitchMemory(memory, bytes);
    EXPECT_EQ(bytes, 17338);
    EXPECT_EQ(static_cast<unsigned char*>(memory)[1] & 0x02, 0);
    store->SetPPC(enPPCSwitchMessage, enGlobals, 0, 9, 1, false, false);
    EXPECT_EQ(static_cast<unsigned char*>(memory)[1], 0x02);  // bit 1 of byte 1 of the section

    CaptureStderr();
    store->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 5000, 0, 1, false, false);
    store->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(77), 0, 0, 1, false, false);
    int untouched = 42;
    store->GetPPC(enPPCSwitchMessage, enVirtualMicInputs, -1, 0, untouched);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(untouched, 42);

    store->GetMessageMemory(static_cast<tagenPPCMessageType>(7), memory, bytes);
    EXPECT_EQ(memory, nullptr);
    EXPECT_EQ(bytes, 0);
}

TEST_F(StoreFixture, LocalModeRangeFailurePrintsAndChangesNothing)
{
    store->SetPPCGlobalScope(enPPCRotaryMessage, enVirtualMicInputs, 0, 279, 1);
    CaptureStderr();
    store->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 280, 0.5f, false, false);
    EXPECT_EQ(GetCapturedStderr(),
              "Range Check failed, parameter >  pt params\n "
              "CParameterArray::SetPPC(pt = 1, nPath=0, nParam=280 ) ### RANGE CHECK FAILED - IGNORING\n");
    int bit = 0;
    store->GetPPCGlobalScope(enPPCRotaryMessage, enVirtualMicInputs, 0, 279, bit);
    EXPECT_EQ(bit, 1);
    void* memory;
    long bytes;
    store->GetRotaryMemory(memory, bytes);
    std::vector<unsigned char> zero(static_cast<size_t>(bytes), 0);
    EXPECT_EQ(std::memcmp(memory, zero.data(), zero.size()), 0);

    // bLite: the value is never written but the Global bit is cleared.
    store->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 279, 0.75f, true, false);
    float f = -1;
    store->GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 279, f);
    EXPECT_EQ(f, 0.0f);
    store->GetPPCGlobalScope(enPPCRotaryMessage, enVirtualMicInputs, 0, 279, bit);
    EXPECT_EQ(bit, 0);

    // A value type that does not match the message type is ignored.
    CaptureStderr();
    store->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 1, 7, false, false);
    EXPECT_EQ(GetCapturedStderr(), "");
    store->GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 1, f);
    EXPECT_EQ(f, 0.0f);
}

TEST_F(StoreFixture, LiveModeOnlyQueues)
{
    store->SetWriteLocally(false);
    CaptureStderr();
    store->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 200, 3, 0.5f, false, false);
    store->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 1, 3, 0.5f, false, false);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(store->GetPPCBufferSize(), 2);
    float f = -1;
    store->GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 1, 3, f);
    EXPECT_EQ(f, 0.0f);  // the old value until the console publishes the change
    CaptureStderr();
    store->GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 200, 3, f);
    std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("CParameterArray::GetPPC(pt = 1, nPath=200, nParam=3 ) ### RANGE CHECK FAILED - IGNORING\n"),
              std::string::npos);
    EXPECT_EQ(f, 0.0f);
    store->ClearPPCBuffer();
    EXPECT_EQ(store->GetPPCBufferSize(), 0);
}

TEST_F(StoreFixture, CommonParameters)
{
    // enChannelColour (integer) of enVirtualMuteGroups is parameter 0.
    store->SetPPC(enPPCIntegerMessage, enVirtualMuteGroups, 2, 0, 9, false, false);
    EXPECT_EQ(store->GetCommonParamTypePPC(enVirtualMuteGroups, 2, static_cast<enCommonParamTypes>(29)), 9);
    // Missing in the path type, out of range, or not an int-read type: 0.
    EXPECT_EQ(store->GetCommonParamTypePPC(enVirtualSubMixes, 0, static_cast<enCommonParamTypes>(2)), 0);
    EXPECT_EQ(store->GetCommonParamTypePPC(enVirtualMicInputs, 0, static_cast<enCommonParamTypes>(41)), 0);
    EXPECT_EQ(store->GetCommonParamTypePPC(enVirtualMicInputs, 0, static_cast<enCommonParamTypes>(-1)), 0);
    store->SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 0, 0.9f, false, false);
    EXPECT_EQ(store->GetCommonParamTypePPC(enVirtualMicInputs, 0, static_cast<enCommonParamTypes>(28)), 0);
}

TEST(ScopeMask, BlockAssignSetsExactlyTheValidBits)
{
    CCBMAContainerScopeMask mask;
    mask.BlockAssign(1);
    const int expected[7] = {3151, 65300, 138696, 14856, 2765, 673, 15898};
    for (int m = 0; m < 7; ++m) {
        const unsigned char* bits = mask.Bits(m);
        long set = 0;
        for (long i = 0; i < mask.BitBytes(m); ++i)
            set += __builtin_popcount(bits[i]);
        EXPECT_EQ(set, expected[m]) << pchMessageTypeNames[m];
    }
    mask.Reset();
    for (int m = 0; m < 7; ++m)
        for (long i = 0; i < mask.BitBytes(m); ++i)
            ASSERT_EQ(mask.Bits(m)[i], 0);

    stPPCWithSI records[4] = {};
    for (int i = 0; i < 3; ++i) {
        records[i] = stPPCWithSI{enPPCIntegerMessage, enVirtualSubMixes, 4, i, {}, 1, 0};
    }
    records[3] = stPPCWithSI{7, enVirtualSubMixes, 4, 0, {}, 1, 0};
    mask.BlockWrite(records, 4);
    int bit = 0, count = 0;
    for (int p = 0; p < 16; ++p) {
        mask.GetBit(enPPCIntegerMessage, enVirtualSubMixes, 4, p, bit);
        count += bit;
    }
    EXPECT_EQ(count, 3);
}

TEST_F(StoreFixture, ScopedExportAndImport)
{
    std::unique_ptr<CBMAContainer> other(new CBMAContainer());
    store->SetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 5, 1);
    store->SetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 6, 1);
    CCBMAContainerScopeMask filter;
    filter.SetBit(enPPCIntegerMessage, enGlobals, 0, 5, true);
    store->ExportStoreScope(*other, &filter);
    int a = 0, b = 0;
    other->GetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 5, a);
    other->GetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 6, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // Import under Recall AND Safe; meters never take part.
    other->SetPPC(enPPCIntegerMessage, enGlobals, 0, 5, 77, false, false);
    other->SetPPC(enPPCMeterMessage, enGlobals, 0, 1, static_cast<unsigned char>(9), false, false);
    store->SetPPCRecallScope(enPPCIntegerMessage, enGlobals, 0, 5, 1);
    store->ImportScopedParameters(*other, false, false);
    int v = -1;
    store->GetPPC(enPPCIntegerMessage, enGlobals, 0, 5, v);
    EXPECT_EQ(v, 0);
    store->SetPPCSafeScope(enPPCIntegerMessage, enGlobals, 0, 5, 1);
    store->SetPPCRecallScope(enPPCMeterMessage, enGlobals, 0, 1, 1);
    store->SetPPCSafeScope(enPPCMeterMessage, enGlobals, 0, 1, 1);
    store->ImportScopedParameters(*other, false, false);
    store->GetPPC(enPPCIntegerMessage, enGlobals, 0, 5, v);
    EXPECT_EQ(v, 77);
    unsigned char meter = 1;
    store->GetPPC(enPPCMeterMessage, enGlobals, 0, 1, meter);
    EXPECT_EQ(meter, 0);
}

TEST(StoreSharedMemory, UpdateZARWithoutPublishedBufferKeepsValues)
{
    testsupport::ShmScope shm;
    CBMAContainer store;
    store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 1, 0.5f, false, false);
    EXPECT_EQ(store.UpdateZAR(), 0);
    float f = 0;
    store.GetPPC(enPPCRotaryMessage, enGlobals, 0, 1, f);
    EXPECT_EQ(f, 0.5f);
}

TEST(StoreSharedMemory, ShortSegmentIsACommunicationFailureAndNeverResized)
{
    testsupport::ShmScope shm;
    // Another participant created set 0 with 1,000-byte buffers and published buffer 0.
    std::vector<std::unique_ptr<bip::shared_memory_object>> segments;
    for (int i = 0; i < 5; ++i) {
        std::string name = shm.prefix + "CBMA0_" + std::to_string(i);
        segments.emplace_back(new bip::shared_memory_object(bip::create_only, name.c_str(), bip::read_write));
        segments.back()->truncate(1000);
    }
    bip::shared_memory_object control(bip::create_only, (shm.prefix + "ActiveCBMA").c_str(), bip::read_write);
    control.truncate(1);
    bip::mapped_region controlRegion(control, bip::read_write);
    *static_cast<unsigned char*>(controlRegion.get_address()) = 0x11;

    CBMAContainer store;
    store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 1, 0.5f, false, false);
    CaptureStderr();
    EXPECT_EQ(store.UpdateZAR(), CBMAContainer::kUpdateShortSegment);
    std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("shared buffer is 1000 bytes"), std::string::npos) << err;
    float f = 0;
    store.GetPPC(enPPCRotaryMessage, enGlobals, 0, 1, f);
    EXPECT_EQ(f, 0.5f);
    for (auto& s : segments) {
        bip::offset_t size = 0;
        s->get_size(size);
        EXPECT_EQ(size, 1000);
    }
}

TEST_F(StoreFixture, ProcessMCUpdateCopiesTheArraysOfItsType)
{
    void* memory;
    long rotaryBytes, stringBytes, integerBytes;
    store->GetRotaryMemory(memory, rotaryBytes);
    store->GetStringMemory(memory, stringBytes);
    store->GetIntegerMemory(memory, integerBytes);
    std::vector<unsigned char> rotary(static_cast<size_t>(rotaryBytes), 0);
    std::vector<unsigned char> strings(static_cast<size_t>(stringBytes), 0);
    float half = 0.5f;
    std::memcpy(rotary.data() + 4, &half, 4);  // rotary 1 of enGlobals
    std::memcpy(strings.data(), "Main", 4);

    // Update messages as they arrive: parsed in shallow mode over the received bytes.
    auto wire = [](int32_t type, const std::vector<std::vector<unsigned char>>& arrays) {
        std::vector<unsigned char> w(17, 0);
        PPCWire::PutU32(w.data(), 1);
        PPCWire::PutI32(w.data() + 9, type);
        for (const auto& a : arrays) {
            unsigned char len[4];
            PPCWire::PutI32(len, static_cast<int32_t>(a.size()));
            w.insert(w.end(), len, len + 4);
            w.insert(w.end(), a.begin(), a.end());
        }
        PPCWire::PutI32(w.data() + 13, static_cast<int32_t>(w.size() - 17));
        return w;
    };
    CMCUpdateMsg empty;
    EXPECT_EQ(store->ProcessMCUpdate(empty), 4);  // no header

    std::vector<unsigned char> w = wire(enMCUpdateRotary, {strings, rotary});
    CMCUpdateMsg update;
    update.SetShallowMode(true);
    ASSERT_TRUE(update.Parse(w.data(), w.size()));
    EXPECT_EQ(store->ProcessMCUpdate(update), 0);
    float f = 0;
    store->GetPPC(enPPCRotaryMessage, enGlobals, 0, 1, f);
    EXPECT_EQ(f, 0.5f);
    ZevGConsoleString s{};
    store->GetPPC(enPPCStringMessage, enGlobals, 0, 0, s);
    EXPECT_STREQ(s.m_szString, "Main");

    // A size mismatch on one array leaves it alone, copies the others and reports 3.
    float quarter = 0.25f;
    std::memcpy(rotary.data() + 8, &quarter, 4);
    std::vector<unsigned char> shortStrings(100, 'x');
    w = wire(enMCUpdateRotary, {shortStrings, rotary});
    CMCUpdateMsg mismatch;
    mismatch.SetShallowMode(true);
    ASSERT_TRUE(mismatch.Parse(w.data(), w.size()));
    EXPECT_EQ(store->ProcessMCUpdate(mismatch), 3);
    store->GetPPC(enPPCRotaryMessage, enGlobals, 0, 2, f);
    EXPECT_EQ(f, 0.25f);
    store->GetPPC(enPPCStringMessage, enGlobals, 0, 0, s);
    EXPECT_STREQ(s.m_szString, "Main");
    (void)integerBytes;
}

TEST_F(StoreFixture, ScopedExportFollowsStoreSafedChannelsAndGlobalCopiesTheirMask)
{
    // Integer 5 of enGlobals is in the Store scope but not Safe; integer 6 is in both.
    auto prepare = [&](CBMAContainer& to) {
        for (int param : {5, 6}) {
            store->SetPPC(enPPCIntegerMessage, enGlobals, 0, param, 50 + param, false, false);
            to.SetPPC(enPPCIntegerMessage, enGlobals, 0, param, 0, false, false);
        }
        store->SetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 5, 1);
        store->SetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 6, 1);
        store->SetPPCSafeScope(enPPCIntegerMessage, enGlobals, 0, 6, 1);
    };
    auto values = [](CBMAContainer& s) {
        int a = -1, b = -1;
        s.GetPPC(enPPCIntegerMessage, enGlobals, 0, 5, a);
        s.GetPPC(enPPCIntegerMessage, enGlobals, 0, 6, b);
        return std::make_pair(a, b);
    };
    for (int safed : {0, 1}) {
        std::unique_ptr<CBMAContainer> other(new CBMAContainer());
        prepare(*other);
        store->SetPPC(enPPCSwitchMessage, enGlobals, 0, canStoreSafedChannelsSwitch, safed, false, false);
        store->ExportScopedParameters(*other, true, false, nullptr);
        // On: every parameter of the Store scope, Safe or not; off: Store AND Safe.
        EXPECT_EQ(values(*other), std::make_pair(safed ? 55 : 0, 56)) << "enStoreSafedChannels " << safed;
        int bit = 0;
        other->GetPPCStoreScope(enPPCIntegerMessage, enGlobals, 0, 5, bit);
        EXPECT_EQ(bit, 1);
    }

    // The global copies go under this store's Global AND Safe masks, in either direction.
    std::unique_ptr<CBMAContainer> other(new CBMAContainer());
    prepare(*other);
    store->SetPPCGlobalScope(enPPCIntegerMessage, enGlobals, 0, 5, 1);
    store->SetPPCGlobalScope(enPPCIntegerMessage, enGlobals, 0, 6, 1);
    store->ExportGlobalParameters(*other);
    EXPECT_EQ(values(*other), std::make_pair(0, 56));
    other->SetPPC(enPPCIntegerMessage, enGlobals, 0, 5, 7, false, false);
    other->SetPPC(enPPCIntegerMessage, enGlobals, 0, 6, 8, false, false);
    store->ImportGlobalParameters(*other);
    EXPECT_EQ(values(*store), std::make_pair(55, 8));
}

TEST_F(StoreFixture, ScopeDumps)
{
    testing::internal::CaptureStdout();
    store->DumpStoreScopeParams(nullptr, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[CBMAContainer::DumpStoreScopeParams] START\n[CBMAContainer::DumpStoreScopeParams] END\n\n");
    store->SetPPCSafeScope(enPPCSwitchMessage, enVirtualMicInputs, 3, 10, 1);
    tPPCPacket list[3];
    list[0] = tPPCPacket(enPPCSwitchMessage, enVirtualMicInputs, 0, 10);
    list[1] = tPPCPacket(enPPCSwitchMessage, enVirtualMicInputs, 0, 11);
    list[2].m_enMessageType = static_cast<tagenPPCMessageType>(-1);
    testing::internal::CaptureStdout();
    store->DumpSafeScopeParams(list, 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[CBMAContainer::DumpSafeScopeParams] START\n"
              " -> msg type (2), path type ( 1), path (  3), parameter ( 10), value (  1)\n"
              " -> msg type (2), path type ( 1), path (  3), parameter ( 11), value (  0)\n");
}

TEST(StoreDeathTest, DoubleValuesAreAProgrammingError)
{
    testsupport::ShmScope shm;
    CBMAContainer store;
    EXPECT_DEATH(store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 0, 0.5, false, false), "Assertion Failed");
    double d = 0;
    EXPECT_DEATH(store.GetPPC(enPPCRotaryMessage, enGlobals, 0, 0, d), "Assertion Failed");
}

TEST(ScopeMask, DumpWritesSixMasksInLinesOfTwenty)
{
    CCBMAContainerScopeMask mask;
    mask.SetBit(enPPCRotaryMessage, enGlobals, 0, 0, true);
    mask.SetBit(enPPCRotaryMessage, enGlobals, 0, 4, true);
    testing::internal::CaptureStdout();
    mask.DumpMasks();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("[CCBMAContainerScopeMask::DumpMasks] START\n  Rotaries\n\t  11    0 ", 0), 0u) << out.substr(0, 80);
    EXPECT_EQ(out.find("  Switch"), std::string::npos);
    for (const char* heading : {"\n  Integer\n", "\n  Fader\n", "\n  String\n", "\n  Meter\n", "\n  Other\n"})
        EXPECT_NE(out.find(heading), std::string::npos) << heading;
    // Other: 673 bits in 85 bytes, four full lines and one of five.
    size_t other = out.find("\n  Other\n");
    std::string tail = out.substr(other + 9);
    EXPECT_EQ(tail.substr(tail.size() - 43), "\n\n[CCBMAContainerScopeMask::DumpMasks] END\n");
    size_t lines = 0;
    for (char c : tail.substr(0, tail.size() - 43))
        lines += c == '\t';
    EXPECT_EQ(lines, 5u);
}
