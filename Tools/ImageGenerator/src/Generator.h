#pragma once
// The image generator: one picture for every file that the image registry names, plus the
// cursor, drawn by the style table into the data folder.

#include "ImageStyles.h"

#include <map>
#include <string>
#include <vector>

namespace ImageGen {

// Every file to draw, once each, in registry order. A file that is a frame of a numbered set
// carries the frame number and frame count of that set, also when single registrations name it.
std::vector<ImageJob> CollectJobs();

struct GenerateOptions {
    std::string dataDir;
    std::string regularFont;
    std::string boldFont;
    int threads = 1;
};

// What a run drew: files per role, and the files that fell to the fallback tile.
struct GenerateReport {
    int written = 0;
    std::map<std::string, int> byRole;
    std::vector<ImageJob> fallbacks;
};

// Draws every job into the data folder, spread over the given number of threads (the pictures do
// not depend on it). Returns the number of files written; on failure -1 with a message.
int GenerateAll(const std::vector<ImageJob>& jobs, const StyleTable& styles, const GenerateOptions& options,
                std::string& error, GenerateReport* report = nullptr);

}  // namespace ImageGen
