// Image files are outside input: the decoder must reject any malformed file
// with its warning line and never read or write out of bounds. The first byte
// chooses the mode: odd, the rest is laid over a valid small PNG so that the
// decoder gets past the header and into the chunks and rows; even, the rest
// is the file as it is. Inputs are decoded from memory.
#include "DFBImage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// Defined by libFuzzer itself; absent in the replay build.
extern "C" __attribute__((weak)) void __libfuzzer_is_present();

namespace
{
std::vector<uint8_t> g_template;

bool Prepare()
{
    // The decoder's warnings would flood the log of a replay run (libFuzzer
    // keeps stderr for its own reports, so it is left alone there).
    if (!__libfuzzer_is_present && !std::freopen("/dev/null", "w", stderr))
        return false;
    const char* tmp = std::getenv("TMPDIR");
    const std::string path =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/peltoset-png-fuzz-" + std::to_string(getpid()) + ".png";
    std::vector<uint8_t> pixels(6 * 5 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 37);
    const bool saved = save_png_libpng(path.c_str(), reinterpret_cast<char*>(pixels.data()), 6, 5) == 1;
    FILE* f = saved ? std::fopen(path.c_str(), "rb") : nullptr;
    if (f)
    {
        int c;
        while ((c = std::fgetc(f)) != EOF)
            g_template.push_back(uint8_t(c));
        std::fclose(f);
    }
    std::remove(path.c_str());
    return g_template.size() > 8;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = Prepare();
    if (!ready)
        return 0;
    std::vector<uint8_t> file;
    if (size > 0 && (data[0] & 1))
    {
        // Overlay the rest of the input on the template from a chosen offset.
        file = g_template;
        const size_t offset = size > 1 ? 8 + data[1] % (file.size() - 8) : 8;
        for (size_t i = 2; i < size; ++i)
        {
            const size_t at = offset + (i - 2);
            if (at < file.size())
                file[at] = data[i];
            else
                file.push_back(data[i]);
        }
    }
    else if (size > 0)
    {
        // The first byte only chooses the mode: the file itself may start with PNG's signature.
        file.assign(data + 1, data + size);
    }
    if (file.empty())
        file.push_back(0);
    FILE* stream = fmemopen(file.data(), file.size(), "rb");
    if (!stream)
        return 0;
    int w = 0, h = 0;
    unsigned char* pixels = load_png_stream(stream, "fuzz input", &w, &h);
    std::fclose(stream);
    if (pixels)
    {
        // Touch every decoded byte so that a short buffer shows up.
        unsigned sum = 0;
        for (size_t i = 0; i < size_t(w) * size_t(h) * 4; ++i)
            sum += pixels[i];
        std::free(pixels);
        return sum == 0xFFFFFFFFu ? 1 : 0;
    }
    return 0;
}
