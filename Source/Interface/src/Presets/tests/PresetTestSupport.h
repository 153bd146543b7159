// What the preset tests and the fuzz target share: a library's XML text and compressed form as
// strings, the text a library reads back as from its own compressed form, and a library whose
// compressed form has exactly a given size.
#pragma once

#include <cstdlib>
#include <random>
#include <string>

#include "PPCPreset.h"

namespace presettest {

inline std::string Document(CPPCPresetLibrary& library)
{
    char* text = nullptr;
    int size = 0;
    library.StoreLibrariesToXMLLib("", true, &text, size, false);
    std::string document(text != nullptr ? text : "", static_cast<size_t>(size > 0 ? size : 0));
    std::free(text);
    return document;
}

inline std::string Compressed(CPPCPresetLibrary& library)
{
    char* form = nullptr;
    int size = 0;
    library.CompressedStoreLibrariesToXMLLib(0, "", true, &form, size, false);
    std::string bytes(form != nullptr ? form : "", static_cast<size_t>(size > 0 ? size : 0));
    std::free(form);
    return bytes;
}

// The text of the library as any editor reads it back from its compressed form (positions pass
// through the control laws and six decimals, so this is what a retrieved library equals); empty
// when the form does not load.
inline std::string ReadBack(CPPCPresetLibrary& library)
{
    const std::string form = Compressed(library);
    CPPCPresetLibrary copy;
    if (!copy.LoadLibraryFromXML("", form.data(), true, static_cast<int>(form.size()), false))
        return std::string();
    return Document(copy);
}

// A library named "Big" of one preset whose notes zlib cannot shrink much, their length found by
// search so that the compressed form is exactly target bytes; a library of another size when no
// length gives it (the caller checks).
inline CPPCPresetLibrary LibraryOfCompressedSize(int target)
{
    std::mt19937 random(7);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !#$%()*+,-./:;=?@[]^_{|}~";
    std::string noise(static_cast<size_t>(target) * 2, ' ');
    for (char& c : noise)
        c = alphabet[random() % alphabet.size()];
    CPPCPresetLibrary library;
    const auto sizeFor = [&](size_t length) {
        library.CreateLibrary("Big", "owner", false);
        CPPCPreset preset;
        preset.SetPresetDescriptions("Gate", "enVirtualMicInputs", "", "Noise", noise.substr(0, length), "", "");
        library.AddPreset(preset);
        return static_cast<int>(Compressed(library).size());
    };
    size_t low = 0, high = noise.size();
    while (low < high) {  // the shortest notes whose form reaches the target
        const size_t middle = (low + high) / 2;
        if (sizeFor(middle) < target)
            low = middle + 1;
        else
            high = middle;
    }
    for (size_t length = low; length < low + 64; ++length)
        if (sizeFor(length) == target)
            break;
    return library;
}

}  // namespace presettest
