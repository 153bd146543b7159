// Fuzz target for the scene MIDI block reader. The first byte chooses the mode: with it even, the
// rest of the input is the block as it is (so a block may start with the identifier and be cut
// anywhere, the box-count table included); with it odd, the rest is shaped into a block with a valid
// identifier and (mostly) valid markers, so that the count, length and marker checks behind the
// identifier are reached too, and, with flag 0x20, cut short at a chosen length.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MIDIStorage.h"

namespace {

std::vector<uint8_t> Shape(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> block;
    size_t pos = 1;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    const uint8_t flags = next();
    block.insert(block.end(), cachMIDIIdentifier, cachMIDIIdentifier + 7);
    const int32_t boxes = static_cast<int32_t>(next() % 21) - 1;  // -1 .. 19
    for (int i = 0; i < 4; ++i)
        block.push_back(static_cast<uint8_t>(static_cast<uint32_t>(boxes) >> (8 * i)));
    int32_t total = 0;
    for (int b = 0; b < (boxes > 0 ? boxes : 0) && b < 20; ++b) {
        int32_t count = static_cast<int8_t>(next());  // small, sometimes negative
        if (flags & 0x10)
            count *= 16;
        total += count;
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i)));
    }
    if (!(flags & 0x01))
        block.insert(block.end(), cachMIDIDataMarker, cachMIDIDataMarker + 8);
    const int32_t messages = total < 0 ? 0 : (total > 1100 ? 1100 : total);
    for (int32_t m = 0; m < messages * 8 && !(flags & 0x02 && m > messages * 4); ++m)
        block.push_back(next());
    if (!(flags & 0x04))
        block.insert(block.end(), cachMIDIEOFMarker, cachMIDIEOFMarker + 7);
    while (pos < size && (flags & 0x08))
        block.push_back(next());
    if (flags & 0x20) {
        // Cut short anywhere behind the identifier: inside the box counts, a marker or the data.
        const size_t cut = 7 + ((static_cast<size_t>(next()) << 8) | next()) % (block.size() - 6);
        block.resize(cut);
    }
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> block;
    if (size > 0 && (data[0] & 1))
        block = Shape(data, size);
    else if (size > 0)
        block.assign(data + 1, data + size);

    CMIDIStorage storage;
    const bool loaded = storage.Load(block.data(), static_cast<int>(block.size()));
    if (!loaded) {
        if (storage.GetTotal() != 0)
            std::abort();
        return 0;
    }
    int sum = 0;
    for (int box = 0; box < MAX_IO_BOXES; ++box) {
        if (storage.ItemsForThisIOBox(box) < 0 || storage.GetOffset(box) != sum)
            std::abort();
        sum += storage.ItemsForThisIOBox(box);
    }
    if (sum != storage.GetTotal() || sum > CMIDIStorage::canMaxMessages)
        std::abort();
    // A loaded storage saves and reloads to the same content.
    std::vector<uint8_t> saved(static_cast<size_t>(storage.GetSaveLength()));
    if (!storage.Save(saved.data(), static_cast<int>(saved.size())))
        std::abort();
    CMIDIStorage again;
    if (!again.Load(saved.data(), static_cast<int>(saved.size())) || again.GetTotal() != storage.GetTotal())
        std::abort();
    char text[CMIDIStorage::canMessageStringSize];
    for (int box = 0; box < MAX_IO_BOXES; ++box)
        for (int i = 0; i < storage.ItemsForThisIOBox(box); ++i)
            storage.GetMessageString(box, i, text);
    return 0;
}
