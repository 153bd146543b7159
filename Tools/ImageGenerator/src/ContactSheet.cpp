// Draws a contact sheet of generated pictures (knob frames, buttons, meters, LEDs, colour chips,
// backgrounds) into one PNG, without a display:
//   peltoset_contactsheet --data <folder> --out <sheet.png> --font <ttf> --bold-font <ttf>
// Every cell shows the picture as the editor would load it from the data folder, with its image ID.

#include "Canvas.h"
#include "ImageRegistry.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Cell {
    int id;
    std::string file;
};

struct Section {
    std::string title;
    std::vector<Cell> cells;
    int cellWidth;
    int cellHeight;
};

bool Contains(const std::string& s, const std::string& part)
{
    return s.find(part) != std::string::npos;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string dataDir, out, fontPath, boldPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--data") dataDir = value;
        else if (key == "--out") out = value;
        else if (key == "--font") fontPath = value;
        else if (key == "--bold-font") boldPath = value;
    }
    if (dataDir.empty() || out.empty() || fontPath.empty() || boldPath.empty()) {
        std::fprintf(stderr, "usage: peltoset_contactsheet --data <folder> --out <png> --font <ttf> --bold-font <ttf>\n");
        return 2;
    }
    std::map<int, std::string> registry;
    ImageRegistry::ForEachRegisteredImage(
        [&](int id, const std::string& path) { registry[id] = ImageRegistry::NormalisePath(path); });

    auto every = [&](int first, int count, int step) {
        std::vector<Cell> cells;
        for (int i = 0; i < count; i += step) {
            cells.push_back({first + i, registry[first + i]});
        }
        return cells;
    };
    std::vector<Section> sections;
    {
        Section knobs{"Rotary pointer frames (every 27th degree)", {}, 64, 72};
        for (int base : {7378, 7649, 7920, 8191, 8462, 9546, 10630, 10901}) {
            for (auto& c : every(base, 270, 27)) knobs.cells.push_back(c);
            knobs.cells.push_back({base + 269, registry[base + 269]});
        }
        for (auto& c : every(4116, 240, 24)) knobs.cells.push_back(c);
        sections.push_back(knobs);
    }
    {
        Section buttons{"Buttons: up (off) and down (on) pictures", {}, 80, 40};
        for (const auto& [id, file] : registry) {
            if (buttons.cells.size() >= 120) break;
            if (Contains(file, "_buttonup.png")) {
                const std::string down = file.substr(0, file.size() - 6) + "down.png";
                for (const auto& [id2, file2] : registry) {
                    if (file2 == down) {
                        buttons.cells.push_back({id, file});
                        buttons.cells.push_back({id2, file2});
                        break;
                    }
                }
            }
        }
        sections.push_back(buttons);
    }
    {
        Section meters{"Meter frames: overview VU, large and small meters, direct meter, effect meters", {}, 28, 132};
        for (auto& c : every(11172, 90, 9)) meters.cells.push_back(c);
        for (auto& c : every(11263, 11, 1)) meters.cells.push_back(c);
        for (auto& c : every(11275, 11, 1)) meters.cells.push_back(c);
        for (auto& c : every(7351, 21, 2)) meters.cells.push_back(c);
        for (auto& c : every(11623, 21, 2)) meters.cells.push_back(c);
        for (auto& c : every(11710, 21, 2)) meters.cells.push_back(c);
        sections.push_back(meters);
    }
    {
        Section misc{"LEDs, needle meter, colour chips, textures, fail-safe picture", {}, 64, 80};
        for (auto& c : every(11788, 18, 2)) misc.cells.push_back(c);
        for (auto& c : every(3142, 91, 15)) misc.cells.push_back(c);
        for (auto& c : every(179, 16, 1)) misc.cells.push_back(c);
        for (auto& c : every(12, 3, 1)) misc.cells.push_back(c);
        misc.cells.push_back({3, registry[3]});
        misc.cells.push_back({-1, "FailSafeImage/cursor.png"});
        sections.push_back(misc);
    }
    {
        Section backgrounds{"Backgrounds (scaled down) and the splash", {}, 256, 200};
        backgrounds.cells.push_back({0, registry[0]});
        for (const auto& [id, file] : registry) {
            if (backgrounds.cells.size() >= 15) break;
            if (Contains(file, "Background") && !Contains(file, "Blank")) backgrounds.cells.push_back({id, file});
        }
        sections.push_back(backgrounds);
    }

    ImageGen::FontFace regular(fontPath), bold(boldPath);
    const int sheetWidth = 1400, margin = 10, titleHeight = 26;
    int height = margin;
    for (const auto& s : sections) {
        const int perRow = (sheetWidth - 2 * margin) / s.cellWidth;
        const int rows = (static_cast<int>(s.cells.size()) + perRow - 1) / perRow;
        height += titleHeight + rows * s.cellHeight + margin;
    }
    ImageGen::Canvas sheet(sheetWidth, height, ImageGen::Rgb(236, 236, 240));
    int y = margin, shown = 0, missing = 0;
    for (const auto& s : sections) {
        sheet.Text(bold, s.title, 15, margin, y + 18, ImageGen::Rgb(20, 20, 30));
        y += titleHeight;
        const int perRow = (sheetWidth - 2 * margin) / s.cellWidth;
        for (std::size_t k = 0; k < s.cells.size(); ++k) {
            const int x0 = margin + static_cast<int>(k % static_cast<std::size_t>(perRow)) * s.cellWidth;
            const int y0 = y + static_cast<int>(k / static_cast<std::size_t>(perRow)) * s.cellHeight;
            const int boxW = s.cellWidth - 4, boxH = s.cellHeight - 16;
            sheet.FillRect(x0, y0, x0 + boxW, y0 + boxH, ImageGen::Rgb(200, 200, 208));
            ImageGen::Canvas picture(1, 1);
            if (!ImageGen::ReadPng(dataDir + "/" + s.cells[k].file, picture)) {
                ++missing;
                sheet.TextInBox(bold, "missing", 10, x0, y0, x0 + boxW, y0 + boxH, ImageGen::Rgb(200, 0, 0));
            } else {
                // Fit inside the box, never enlarged.
                double scale = std::min(1.0, std::min(static_cast<double>(boxW) / picture.Width(),
                                                      static_cast<double>(boxH) / picture.Height()));
                const int w = std::max(1, static_cast<int>(picture.Width() * scale));
                const int h = std::max(1, static_cast<int>(picture.Height() * scale));
                sheet.Draw(picture, x0 + (boxW - w) / 2, y0 + (boxH - h) / 2, w, h);
                ++shown;
            }
            sheet.TextInBox(regular, s.cells[k].id >= 0 ? std::to_string(s.cells[k].id) : "cursor", 10, x0,
                            y0 + boxH, x0 + boxW, y0 + boxH + 14, ImageGen::Rgb(40, 40, 50));
        }
        const int rows = (static_cast<int>(s.cells.size()) + perRow - 1) / perRow;
        y += rows * s.cellHeight + margin;
    }
    if (!ImageGen::WritePng(out, sheet)) {
        std::fprintf(stderr, "peltoset_contactsheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("peltoset_contactsheet: %d pictures (%d missing) in %s\n", shown, missing, out.c_str());
    return missing == 0 ? 0 : 1;
}
