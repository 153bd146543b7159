#include "Look.h"

#include <algorithm>
#include <cctype>

namespace ImageGen::Look {

namespace {

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Contains(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

}  // namespace

Colour FunctionColour(const std::string& word)
{
    const struct {
        const char* word;
        Colour colour;
    } table[] = {
        {"mute", Rgb(232, 48, 40)},     {"solo", Rgb(250, 212, 40)},    {"select", Rgb(56, 150, 255)},
        {"safe", Rgb(60, 200, 96)},     {"vca", Rgb(168, 104, 240)},    {"red", Rgb(232, 48, 40)},
        {"green", Rgb(60, 210, 80)},    {"blue", Rgb(56, 150, 255)},    {"yellow", Rgb(250, 212, 40)},
        {"orange", Rgb(255, 130, 30)},  {"amber", kAmber},              {"purple", Rgb(168, 104, 240)},
        {"white", Rgb(240, 242, 246)},  {"grey", Rgb(150, 156, 168)},   {"black", Rgb(40, 42, 48)},
    };
    for (const auto& entry : table) {
        if (word == entry.word) {
            return entry.colour;
        }
    }
    return kAmber;
}

std::string FunctionOfFile(const std::string& file)
{
    const std::string name = Lower(file.substr(file.find_last_of('/') + 1));
    // A mute safe is a safe: the function that names what the button guards comes first.
    if (Contains(name, "safe")) return "safe";
    if (Contains(name, "mute")) return "mute";
    if (Contains(name, "solo")) return "solo";
    if (Contains(name, "vca")) return "vca";
    if (Contains(name, "select")) return "select";
    return "";
}

std::string ColourWordOfFile(const std::string& file)
{
    // The file name first, then its folders, nearest first: "SA22/LED/Blue/pk/Blue_LED_Peak" is blue.
    std::string rest = Lower(file);
    while (!rest.empty()) {
        const auto slash = rest.find_last_of('/');
        const std::string part = slash == std::string::npos ? rest : rest.substr(slash + 1);
        for (const char* word : {"blue", "red", "green", "yellow", "orange", "amber", "purple", "white", "grey"}) {
            if (Contains(part, word)) {
                return word;
            }
        }
        if (slash == std::string::npos) {
            break;
        }
        rest.erase(slash);
    }
    return "";
}

Colour ContrastText(Colour background)
{
    const double luma = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
    return luma > 150 ? kDarkText : kText;
}

}  // namespace ImageGen::Look
