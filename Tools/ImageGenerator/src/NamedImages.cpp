#include "NamedImages.h"

#include "ImageStyles.h"

#include <algorithm>
#include <sstream>

namespace ImageGen {

bool LoadNamedImages(const std::string& path, std::vector<NamedImage>& out, std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot open " + path;
        return false;
    }
    if (!ParseNamedImages(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ParseNamedImages(const std::string& text, std::vector<NamedImage>& out, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line.erase(std::min(line.find('#'), line.size()));
        std::istringstream fields(line);
        std::string user, range;
        if (!(fields >> user)) {
            continue;
        }
        bool any = false;
        while (fields >> range) {
            int first = 0, last = 0;
            char dash = 0;
            std::istringstream r(range);
            if (!(r >> first) || first < 0) {
                error = "line " + std::to_string(number) + ": bad ID '" + range + "'";
                return false;
            }
            last = first;
            if (r >> dash) {
                if (dash != '-' || !(r >> last) || last < first) {
                    error = "line " + std::to_string(number) + ": bad ID range '" + range + "'";
                    return false;
                }
            }
            for (int id = first; id <= last; ++id) {
                out.push_back({user, id});
            }
            any = true;
        }
        if (!any) {
            error = "line " + std::to_string(number) + ": " + user + " names no ID";
            return false;
        }
    }
    return true;
}

}  // namespace ImageGen
