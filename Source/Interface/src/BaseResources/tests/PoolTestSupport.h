#pragma once
// A resource pool whose image decoding, clock and log are stand-ins: files are a table of paths
// with sizes, time is a number the test sets, and load-failure lines are collected.

#include "GlobalResourcePool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct FakeWorld {
    std::map<std::string, std::pair<int, int>> files;  // path -> width, height
    std::map<const DFBImage*, std::pair<int, int>> decoded;
    std::vector<std::string> opened;
    std::vector<std::string> logged;
    unsigned long now = 1000;

    CGlobalResourcePool::SServices Services()
    {
        CGlobalResourcePool::SServices s;
        s.loadImage = [this](DFBImage& image, const std::string& path) {
            opened.push_back(path);
            const auto it = files.find(path);
            decoded[&image] = it == files.end() ? std::make_pair(0, 0) : it->second;
            return it != files.end();
        };
        s.currentSecond = [this] { return now; };
        s.logLoadFailure = [this](const std::string& path) {
            logged.push_back("Failed TO Load image " + path + " Loading Failsafe");
        };
        s.width = [this](const DFBImage& image) { return decoded.count(&image) ? decoded[&image].first : 0; };
        s.height = [this](const DFBImage& image) { return decoded.count(&image) ? decoded[&image].second : 0; };
        return s;
    }

    int Width(const DFBImage* image) { return decoded.count(image) ? decoded[image].first : -1; }
    int Height(const DFBImage* image) { return decoded.count(image) ? decoded[image].second : -1; }
    int Opens(const std::string& path)
    {
        int n = 0;
        for (const auto& p : opened) n += p == path ? 1 : 0;
        return n;
    }
};

inline const char* kFailSafe = ".//FailSafeImage//blobtest.png";
