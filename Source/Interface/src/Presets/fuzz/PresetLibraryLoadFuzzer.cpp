// The received preset library form: any bytes are read within their own length, and a form that
// loads writes back a form that loads to the same document.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DeferredLogger.h"
#include "PPCPreset.h"
#include "PresetTestSupport.h"

using presettest::Document;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        GetLogger()->m_bDisableAllLogging = true;
        return true;
    }();
    (void)quiet;
    if (size > 1u << 20)
        return 0;
    // A copy of exactly the bytes received, so that any read beyond them is caught.
    char* bytes = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
    if (size != 0)
        std::memcpy(bytes, data, size);

    CPPCPresetLibrary library;
    library.CreateLibrary("Before", "Owner", false);
    library.AddPreset();
    const std::string before = Document(library);
    const bool loaded = library.LoadLibraryFromXML("", bytes, true, static_cast<int>(size), false);
    if (!loaded && library.GetLibraryName() == "Before" && Document(library) != before)
        std::abort();  // a refused form changed the library
    if (loaded) {
        const std::string first = Document(library);
        char* form = nullptr;
        int formSize = 0;
        library.CompressedStoreLibrariesToXMLLib(0, "", true, &form, formSize, false);
        CPPCPresetLibrary again;
        if (!again.LoadLibraryFromXML("", form, true, formSize, false) || Document(again) != first)
            std::abort();
        std::free(form);
    }

    CPPCPresetLibrary appended;
    appended.CreateLibrary("Mine", "Me", false);
    appended.LoadLibraryFromXML("", bytes, true, static_cast<int>(size), true);
    std::free(bytes);
    return 0;
}
