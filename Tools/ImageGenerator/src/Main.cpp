// Writes the project's own user-interface pictures into the data folder:
//   peltoset_imagegen --data <folder> --styles <table> --font <regular.ttf> --bold-font <bold.ttf>
//                     [--threads <n>] [--stamp <file>] [--list-fallbacks]

#include "Generator.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    ImageGen::GenerateOptions options;
    std::string stylesPath, stamp;
    bool listFallbacks = false;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key == "--list-fallbacks") {
            listFallbacks = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "peltoset_imagegen: %s needs a value\n", key.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        if (key == "--data") {
            options.dataDir = value;
        } else if (key == "--styles") {
            stylesPath = value;
        } else if (key == "--font") {
            options.regularFont = value;
        } else if (key == "--bold-font") {
            options.boldFont = value;
        } else if (key == "--threads") {
            options.threads = std::atoi(value.c_str());
        } else if (key == "--stamp") {
            stamp = value;
        } else {
            std::fprintf(stderr, "peltoset_imagegen: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.dataDir.empty() || stylesPath.empty() || options.regularFont.empty() || options.boldFont.empty()) {
        std::fprintf(stderr, "usage: peltoset_imagegen --data <folder> --styles <table> --font <ttf> "
                             "--bold-font <ttf> [--threads <n>] [--stamp <file>] [--list-fallbacks]\n");
        return 2;
    }
    ImageGen::StyleTable styles;
    std::string error;
    if (!styles.LoadFile(stylesPath, error)) {
        std::fprintf(stderr, "peltoset_imagegen: %s\n", error.c_str());
        return 1;
    }
    const auto jobs = ImageGen::CollectJobs();
    ImageGen::GenerateReport report;
    const int written = ImageGen::GenerateAll(jobs, styles, options, error, &report);
    if (written < 0) {
        std::fprintf(stderr, "peltoset_imagegen: %s\n", error.c_str());
        return 1;
    }
    std::printf("peltoset_imagegen: %d pictures in %s, %zu of them on the fallback tile (no role known yet)\n",
                written, options.dataDir.c_str(), report.fallbacks.size());
    if (listFallbacks) {
        for (const auto& [role, count] : report.byRole) {
            std::printf("  %-14s %d\n", role.c_str(), count);
        }
        for (const auto& job : report.fallbacks) {
            std::printf("fallback %d %s\n", job.id, job.file.c_str());
        }
    }
    if (!stamp.empty()) {
        std::ofstream(stamp) << written << "\n";
    }
    return 0;
}
