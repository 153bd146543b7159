#include "ImageStyles.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace ImageGen {

namespace {

// Every role with the option words it understands. Settings ("key=value") are checked apart.
const struct RoleInfo {
    const char* name;
    const char* words;
} kRoles[] = {
    {"bevel", "tl tr bl br top left bottom right fill down"},
    {"frame", "tl tr bl br top left bottom right"},
    {"arrow", "up down left right pressed"},
    {"thumb", "v h pressed"},
    {"spinner", "up down pressed"},
    {"knob", "black mini ring clock dial switch"},
    {"meter", "h v lit"},
    {"needle", ""},
    {"led", "red green blue yellow amber orange white purple on off"},
    {"button", "up down nocaption round numbered hollow"},
    {"checkbox", "on off mini reorder radio"},
    {"bar", ""},
    {"pan", ""},
    {"pan-pointer", ""},
    {"filler", ""},
    {"fader-cap", ""},
    {"fader-panel", ""},
    {"glow", ""},
    {"reticle", "tl tr bl br"},
    {"texture", "bubble cloud circle"},
    {"icon", "arrow skip padlock close plus back forward none palette"},
    {"badge", ""},
    {"ring", ""},
    {"scale", ""},
    {"palette", ""},
    {"tabs", ""},
    {"chip", ""},
    {"background", "dialog strip"},
    {"tab-indicator", ""},
    {"digit", "dp"},
    {"sequence", ""},
    {"splash", ""},
    {"progress", ""},
    {"failsafe", ""},
    {"cursor", ""},
    {"slider-track", "lower upper dial"},
    {"puck", "dot cross"},
    {"surround-pad", ""},
    {"digit-strip", ""},
    {"counter-window", ""},
    {"gauge", "lit"},
    {"unit", ""},
    {"rack-slot", "blank tape numbered"},
    {"strip-section", "selected left right"},
    {"fallback", ""},
};

const char* const kSettings[] = {"text", "colour", "fn", "glyph", "widths"};

const RoleInfo* FindRole(const std::string& style)
{
    for (const auto& role : kRoles) {
        if (style == role.name) {
            return &role;
        }
    }
    return nullptr;
}

bool ParseInt(const std::string& s, int& out)
{
    if (s.empty() || s.size() > 9) {
        return false;
    }
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    out = std::stoi(s);
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> Split(const std::string& s, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

bool StyleRule::Has(const std::string& option) const
{
    return std::find(options.begin(), options.end(), option) != options.end();
}

std::string StyleRule::Value(const std::string& key, const std::string& otherwise) const
{
    for (const auto& [k, v] : values) {
        if (k == key) {
            return v;
        }
    }
    return otherwise;
}

bool IsKnownStyle(const std::string& style)
{
    return FindRole(style) != nullptr;
}

bool IsKnownOption(const std::string& style, const std::string& option, std::string& why)
{
    const RoleInfo* role = FindRole(style);
    if (!role) {
        why = "unknown role '" + style + "'";
        return false;
    }
    std::istringstream words(role->words);
    for (std::string w; words >> w;) {
        if (w == option) {
            return true;
        }
    }
    why = "role '" + style + "' has no option '" + option + "'";
    return false;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool StyleTable::LoadFile(const std::string& path, std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot open style table " + path;
        return false;
    }
    if (!LoadText(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool StyleTable::LoadText(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) {
            f.push_back(w);
        }
        if (f.empty()) {
            continue;
        }
        StyleRule rule;
        rule.line = number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (f.size() != 5) {
            error = where + "expected five fields: kind, match, width, height, role";
            return false;
        }
        if (f[0] == "id") {
            rule.byId = true;
            const auto dash = f[1].find('-');
            const std::string a = f[1].substr(0, dash);
            const std::string b = dash == std::string::npos ? a : f[1].substr(dash + 1);
            if (!ParseInt(a, rule.firstID) || !ParseInt(b, rule.lastID) || rule.lastID < rule.firstID) {
                error = where + "bad ID range '" + f[1] + "'";
                return false;
            }
        } else if (f[0] == "path") {
            rule.glob = f[1];
        } else {
            error = where + "unknown kind '" + f[0] + "'";
            return false;
        }
        if (!ParseInt(f[2], rule.width) || !ParseInt(f[3], rule.height) || rule.width < 1 || rule.height < 1 ||
            rule.width > 4096 || rule.height > 4096) {
            error = where + "bad size " + f[2] + " x " + f[3];
            return false;
        }
        const auto parts = Split(f[4], ':');
        rule.style = parts.empty() ? std::string() : parts[0];
        if (!IsKnownStyle(rule.style)) {
            error = where + "unknown role '" + rule.style + "'";
            return false;
        }
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto eq = parts[i].find('=');
            if (eq == std::string::npos) {
                std::string why;
                if (!IsKnownOption(rule.style, parts[i], why)) {
                    error = where + why;
                    return false;
                }
                rule.options.push_back(parts[i]);
                continue;
            }
            const std::string key = parts[i].substr(0, eq);
            std::string value = parts[i].substr(eq + 1);
            if (std::find(std::begin(kSettings), std::end(kSettings), key) == std::end(kSettings) || value.empty()) {
                error = where + "bad setting '" + parts[i] + "'";
                return false;
            }
            std::string why;
            if (key == "glyph" && !IsKnownOption("icon", value, why)) {
                error = where + "unknown glyph '" + value + "'";
                return false;
            }
            if (key == "widths" && value.find_first_not_of("0123456789,") != std::string::npos) {
                error = where + "bad widths '" + value + "'";
                return false;
            }
            std::replace(value.begin(), value.end(), '_', ' ');
            rule.values.emplace_back(key, value);
        }
        m_rules.push_back(std::move(rule));
    }
    return true;
}

const StyleRule* StyleTable::Match(int id, const std::string& file) const
{
    for (const auto& rule : m_rules) {
        if (rule.byId ? (id >= rule.firstID && id <= rule.lastID) : fnmatch(rule.glob.c_str(), file.c_str(), 0) == 0) {
            return &rule;
        }
    }
    return nullptr;
}

std::string CaptionFromFile(const std::string& file)
{
    std::string name = file.substr(file.find_last_of('/') + 1);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (EndsWith(lower, ".png")) {
        name.resize(name.size() - 4);
        lower.resize(lower.size() - 4);
    }
    // State suffixes, longest first, compared without regard to case.
    for (const char* suffix : {"_buttondown", "_button_down", "_buttonup", "_button_up", "buttondown", "buttonup",
                               "downstate", "upstate", "_down", "_up", "_on", "_off"}) {
        const std::string s(suffix);
        if (EndsWith(lower, s) && name.size() > s.size()) {
            name.resize(name.size() - s.size());
            break;
        }
    }
    std::replace(name.begin(), name.end(), '_', ' ');
    // A dash between digits is a range ("nav_1-8" gives "nav 1-8"); any other dash is a blank.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '-' && !(i > 0 && i + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[i - 1])) &&
                                std::isdigit(static_cast<unsigned char>(name[i + 1])))) {
            name[i] = ' ';
        }
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

}  // namespace ImageGen
