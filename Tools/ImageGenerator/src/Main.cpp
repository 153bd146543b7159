// Writes the project's own user-interface pictures into the data folder:
//   peltoset_imagegen --data <folder> --styles <table> --font <regular.ttf> --bold-font <bold.ttf>
//                     [--stamp <file>]

#include "Generator.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    ImageGen::GenerateOptions options;
    std::string stylesPath, stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--data") {
            options.dataDir = value;
        } else if (key == "--styles") {
            stylesPath = value;
        } else if (key == "--font") {
            options.regularFont = value;
        } else if (key == "--bold-font") {
            options.boldFont = value;
        } else if (key == "--stamp") {
            stamp = value;
        } else {
            std::fprintf(stderr, "peltoset_imagegen: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.dataDir.empty() || stylesPath.empty() || options.regularFont.empty() || options.boldFont.empty()) {
        std::fprintf(stderr, "usage: peltoset_imagegen --data <folder> --styles <table> --font <ttf> "
                             "--bold-font <ttf> [--stamp <file>]\n");
        return 2;
    }
    ImageGen::StyleTable styles;
    std::string error;
    if (!styles.LoadFile(stylesPath, error)) {
        std::fprintf(stderr, "peltoset_imagegen: %s\n", error.c_str());
        return 1;
    }
    const auto jobs = ImageGen::CollectJobs();
    const int written = ImageGen::GenerateAll(jobs, styles, options, error);
    if (written < 0) {
        std::fprintf(stderr, "peltoset_imagegen: %s\n", error.c_str());
        return 1;
    }
    std::printf("peltoset_imagegen: %d pictures in %s\n", written, options.dataDir.c_str());
    if (!stamp.empty()) {
        std::ofstream(stamp) << written << "\n";
    }
    return 0;
}
