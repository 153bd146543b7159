#include "Commands.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

bool ParseIndex(const std::string& text, const char* const* names, int count, int& out)
{
    for (int i = 0; i < count; ++i) {
        if (text == names[i]) {
            out = i;
            return true;
        }
    }
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseAddress(const std::vector<std::string>& a, size_t at, int& type, int& pt, int& path, int& param,
                  std::string& error)
{
    if (a.size() < at + 4) {
        error = "expected: TYPE PATHTYPE PATH PARAM";
        return false;
    }
    if (!ParseIndex(a[at], pchMessageTypeNames, canNumMessageTypes, type) ||
        !ParseIndex(a[at + 1], pachPathTypeNames, canNumPathTypes, pt)) {
        error = "unknown message type or path type";
        return false;
    }
    char* end = nullptr;
    path = static_cast<int>(std::strtol(a[at + 2].c_str(), &end, 10));
    if (end == a[at + 2].c_str() || *end) {
        error = "bad path";
        return false;
    }
    param = static_cast<int>(std::strtol(a[at + 3].c_str(), &end, 10));
    if (end == a[at + 3].c_str() || *end) {
        error = "bad parameter";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitCommand(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool RunSimulatorCommand(CConsoleSimulator& sim, const std::vector<std::string>& a)
{
    if (a.empty())
        return false;
    std::string error;
    int type, pt, path, param;
    if (a[0] == "set") {
        if (a.size() < 6) {
            std::printf("ERROR set needs TYPE PATHTYPE PATH PARAM VALUE\n");
        } else if (ParseAddress(a, 1, type, pt, path, param, error) && sim.Set(type, pt, path, param, a[5], error)) {
            std::printf("OK\n");
        } else {
            std::printf("ERROR %s\n", error.c_str());
        }
    } else if (a[0] == "print") {
        std::string value;
        if (ParseAddress(a, 1, type, pt, path, param, error) && sim.Get(type, pt, path, param, value, error))
            std::printf("VALUE %s\n", value.c_str());
        else
            std::printf("ERROR %s\n", error.c_str());
    } else if (a[0] == "device" && a.size() == 2) {
        std::string line;
        char* end = nullptr;
        const long entry = std::strtol(a[1].c_str(), &end, 10);
        if (*end != '\0' || end == a[1].c_str())
            std::printf("ERROR not an entry: %s\n", a[1].c_str());
        else if (sim.DescribeDevice(static_cast<int>(entry), line, error))
            std::printf("%s\n", line.c_str());
        else
            std::printf("ERROR %s\n", error.c_str());
    } else if (a[0] == "publish-generations" && a.size() == 3) {
        int published = sim.PublishGenerations(std::atoi(a[1].c_str()), std::atoi(a[2].c_str()));
        std::printf("PUBLISHED %d\n", published);
    } else if (a[0] == "stats") {
        std::printf("STATS datagrams %llu records %llu rejected %llu publishes %llu\n",
                    static_cast<unsigned long long>(sim.Datagrams()), static_cast<unsigned long long>(sim.Records()),
                    static_cast<unsigned long long>(sim.Rejected()), static_cast<unsigned long long>(sim.Publishes()));
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}
