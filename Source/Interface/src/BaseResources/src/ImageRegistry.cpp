#include "ImageRegistry.h"

#include <cstdio>
#include <map>

namespace ImageRegistry {

void RegisterStartupImages(IRegistrationSink& sink, int bayNumber)
{
    sink.RegisterImage(bayNumber != 0 ? kSplashRightPath : kSplashLeftPath, 0);
    sink.RegisterImage(".//Images//progress3.png", 1);
    sink.RegisterImage(".//Images//progress4.png", 2);
    sink.RegisterImage(kFailSafeImagePath, 3);
}

namespace {

enum class RowKind { Single, Set, ReverseSet };

struct RegistrationRow {
    RowKind kind;
    int id;     // the image ID, or the base ID of a set
    int count;  // frames of a set; 0 for a single image
    const char* path;
};

#define IMAGE(id, path) {RowKind::Single, id, 0, path},
#define IMAGE_SET(pattern, count, base) {RowKind::Set, base, count, pattern},
#define IMAGE_SET_REVERSE(pattern, count, base) {RowKind::ReverseSet, base, count, pattern},
const RegistrationRow kRows[] = {
#include "ImageRegistryTable.inc"
};
#undef IMAGE
#undef IMAGE_SET
#undef IMAGE_SET_REVERSE

}  // namespace

void RegisterRemainingImages(IRegistrationSink& sink)
{
    for (const auto& row : kRows) {
        if (row.kind == RowKind::Single) {
            sink.RegisterImage(row.path, row.id);
        } else {
            sink.RegisterImageSet(row.path, row.count, row.id, row.kind == RowKind::ReverseSet);
        }
    }
}

bool IsSafeImageSetPattern(const std::string& pattern)
{
    int conversions = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            continue;
        }
        ++i;
        if (i < pattern.size() && pattern[i] == '%') {
            continue;
        }
        // Flags, width and precision, then the conversion letter, which must be d or i.
        while (i < pattern.size() && std::string("-+ #0").find(pattern[i]) != std::string::npos) {
            ++i;
        }
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
            ++i;
        }
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
                ++i;
            }
        }
        if (i >= pattern.size() || (pattern[i] != 'd' && pattern[i] != 'i')) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

bool FormatImageSetPath(const std::string& pattern, int frame, std::string& out)
{
    out.clear();
    if (!IsSafeImageSetPattern(pattern)) {
        return false;
    }
    char buffer[kMaxImagePathBytes];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int written = std::snprintf(buffer, sizeof buffer, pattern.c_str(), frame);
#pragma GCC diagnostic pop
    if (written < 0 || written >= static_cast<int>(sizeof buffer)) {
        return false;
    }
    out.assign(buffer, static_cast<std::size_t>(written));
    return true;
}

namespace {

class FirstWinsSink : public IRegistrationSink {
public:
    std::map<int, std::string> paths;

    void RegisterImage(const char* path, int id) override { paths.emplace(id, path); }

    void RegisterImageSet(const char* pattern, int count, int baseID, bool reverse) override
    {
        std::string path;
        for (int i = 0; i < count; ++i) {
            if (FormatImageSetPath(pattern, reverse ? count - 1 - i : i, path)) {
                paths.emplace(baseID + i, path);
            }
        }
    }
};

}  // namespace

void ForEachRegisteredImage(const std::function<void(int, const std::string&)>& visit, int bayNumber)
{
    FirstWinsSink sink;
    RegisterStartupImages(sink, bayNumber);
    RegisterRemainingImages(sink);
    // The splash pair under its own IDs is part of the table; nothing further to add here.
    for (const auto& [id, path] : sink.paths) {
        visit(id, path);
    }
}

std::string NormalisePath(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') {
            continue;
        }
        out.push_back(c);
    }
    while (out.compare(0, 2, "./") == 0) {
        out.erase(0, 2);
    }
    return out;
}

}  // namespace ImageRegistry
