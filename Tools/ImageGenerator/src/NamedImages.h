#pragma once
// The list of image IDs that the program draws by number (NamedImages.txt): which drawing
// operation, control, dialog or page names which IDs.

#include <string>
#include <vector>

namespace ImageGen {

struct NamedImage {
    std::string user;  // the drawing operation, control, dialog or page that names the ID
    int id = 0;
};

// Reads the list; false with a message naming the line for a malformed one.
bool LoadNamedImages(const std::string& path, std::vector<NamedImage>& out, std::string& error);
bool ParseNamedImages(const std::string& text, std::vector<NamedImage>& out, std::string& error);

}  // namespace ImageGen
