#pragma once
// What each generated picture looks like: a table of rules, read from a text file, that gives an
// image (chosen by image ID range or by a pattern on its file path) a size and a drawing style.
// Pages add the sizes their layouts need by adding rules; the first matching rule wins.
//
// File format, one rule a line ('#' starts a comment):
//   id   <first>[-<last>]  <width> <height> <style>
//   path <glob>            <width> <height> <style>
// The glob is matched against the file path below the data folder with single slashes
// ("Images/general/buttons/OK_buttonup.png"); '*' matches any run of characters, '?' one character
// (write '?' for a blank inside a folder name).

#include "Canvas.h"

#include <string>
#include <vector>

namespace ImageGen {

struct StyleRule {
    bool byId = false;
    int firstID = 0;
    int lastID = 0;
    std::string glob;
    int width = 0;
    int height = 0;
    std::string style;
    int line = 0;
};

class StyleTable {
public:
    // Appends the rules of a file; false with a message naming the line for a malformed rule.
    bool LoadFile(const std::string& path, std::string& error);
    bool LoadText(const std::string& text, std::string& error);
    // The first rule that matches the image, or null.
    const StyleRule* Match(int id, const std::string& file) const;
    std::size_t Size() const { return m_rules.size(); }

private:
    std::vector<StyleRule> m_rules;
};

// One picture to draw: its file below the data folder, the first ID that names it, and for a frame
// of a numbered set its frame number and the set's frame count.
struct ImageJob {
    std::string file;
    int id = -1;
    int frame = 0;
    int frames = 0;
};

// The styles a rule can name.
bool IsKnownStyle(const std::string& style);

// The human-readable caption of a file: its name without folder, extension and state suffix.
std::string CaptionFromFile(const std::string& file);

// Draws the picture of a job in the size and style of its rule.
Canvas DrawImage(const ImageJob& job, const StyleRule& rule, FontFace& regular, FontFace& bold);

}  // namespace ImageGen
