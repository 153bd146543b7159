#pragma once
// What each generated picture looks like: a table of rules, read from a text file, that gives an
// image (chosen by image ID range or by a pattern on its file path) a size and a role to be drawn
// in. Rules keyed by ID say what the program does with an image (a bevel corner, a pressed scroll
// arrow, a blue LED); path rules guess the role from the file name. The first matching rule wins,
// so ID rules come first; the last rules are the fallback tile, which names the image's ID so that
// nothing unknown looks finished.
//
// File format, one rule a line ('#' starts a comment):
//   id   <first>[-<last>]  <width> <height> <role>[:<option>...]
//   path <glob>            <width> <height> <role>[:<option>...]
// The glob is matched against the file path below the data folder with single slashes
// ("Images/general/buttons/OK_buttonup.png"); '*' matches any run of characters, '?' one character
// (write '?' for a blank inside a folder name). An option is a word ("down", "pressed", "blue") or
// a setting "key=value"; in a value '_' stands for a blank ("text=Skip_all").

#include "Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace ImageGen {

struct StyleRule {
    bool byId = false;
    int firstID = 0;
    int lastID = 0;
    std::string glob;
    int width = 0;
    int height = 0;
    std::string style;                                         // the role
    std::vector<std::string> options;                          // plain words
    std::vector<std::pair<std::string, std::string>> values;   // key=value settings
    int line = 0;

    bool Has(const std::string& option) const;
    // The value of a setting, or `otherwise` when the rule has none.
    std::string Value(const std::string& key, const std::string& otherwise = "") const;
    // The catch-all tiles at the end of the table: the image's role is not known.
    bool IsFallback() const { return style == "fallback"; }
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

// The whole text of a file; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text);

// The roles a rule can name, and whether a role takes an option word; false with the reason when
// it does not.
bool IsKnownStyle(const std::string& style);
bool IsKnownOption(const std::string& style, const std::string& option, std::string& why);

// The human-readable caption of a file: its name without folder, extension and state suffix.
std::string CaptionFromFile(const std::string& file);

// Draws the picture of a job in the size and role of its rule.
Canvas DrawImage(const ImageJob& job, const StyleRule& rule, FontFace& regular, FontFace& bold);

}  // namespace ImageGen
