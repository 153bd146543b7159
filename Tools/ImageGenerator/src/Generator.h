#pragma once
// The image generator: one picture for every file that the image registry names, plus the
// cursor, drawn by the style table into the data folder.

#include "ImageStyles.h"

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
};

// Draws every job into the data folder. Returns the number of files written; on failure -1 with
// a message.
int GenerateAll(const std::vector<ImageJob>& jobs, const StyleTable& styles, const GenerateOptions& options,
                std::string& error);

}  // namespace ImageGen
