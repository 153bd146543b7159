// Replay driver for fuzz targets in ordinary builds: runs LLVMFuzzerTestOneInput over the files named
// on the command line, or, without files, over a deterministic series of pseudo-random inputs.
// A target that sends to the console's group (PELTOSET_REPLAY_PRIVATE_NETWORK) replays inside a
// private network namespace of its own, as its test programs run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef PELTOSET_REPLAY_PRIVATE_NETWORK
#include "PrivateNetwork.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
int Replay(int argc, char** argv)
{
    long iterations = 10000;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--iterations=", 13) == 0)
            iterations = std::strtol(argv[i] + 13, nullptr, 10);
        else
            files.emplace_back(argv[i]);
    }
    if (!files.empty()) {
        for (const auto& name : files) {
            std::ifstream in(name, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", name.c_str());
                return 2;
            }
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::printf("replayed %zu files\n", files.size());
        return 0;
    }
    std::mt19937 rng(20261217u);
    std::vector<uint8_t> buffer;
    for (long i = 0; i < iterations; ++i) {
        // Mostly short inputs, now and then long ones, with runs of bytes that look like lengths.
        size_t size = (i % 97 == 0) ? rng() % 70000 : rng() % 512;
        buffer.resize(size);
        for (auto& b : buffer)
            b = static_cast<uint8_t>(rng());
        if (size >= 8 && (i & 1))
            std::memset(buffer.data() + (rng() % (size - 4)), (i & 2) ? 0x00 : 0xFF, 4);
        LLVMFuzzerTestOneInput(buffer.data(), buffer.size());
    }
    std::printf("replayed %ld pseudo-random inputs\n", iterations);
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
#ifdef PELTOSET_REPLAY_PRIVATE_NETWORK
    return testsupport::PrivateNetworkTestMain(argc, argv, "PELTOSET_FUZZ_REPLAY_INSIDE", true, &Replay);
#else
    return Replay(argc, argv);
#endif
}
