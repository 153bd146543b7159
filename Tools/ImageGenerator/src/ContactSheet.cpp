// Draws a contact sheet of the generated pictures, one section per role (frame pieces, scroll
// arrows, knobs, buttons, meters, LEDs, bars, small symbols, backgrounds, fallback tiles), into one
// PNG, without a display:
//   peltoset_contactsheet --data <folder> --out <sheet.png> --font <ttf> --bold-font <ttf>
// Every cell shows the picture as the editor would load it from the data folder, with its image ID;
// small pictures are enlarged, and the long frame edges are shown by their first pixels.

#include "Canvas.h"
#include "ImageRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Section {
    std::string title;
    std::vector<int> ids;
    int cellWidth;
    int cellHeight;
};

void Add(std::vector<int>& ids, int first, int last, int step = 1)
{
    for (int id = first; id <= last; id += step) {
        ids.push_back(id);
    }
}

std::vector<Section> Sections(const std::map<int, std::string>& registry)
{
    std::vector<Section> sections;
    {
        Section s{"Frame pieces, enlarged: bevel up 5947-5954 and fill 5963, pressed 5955-5962 and 5964, "
                  "menu frame 4-11 (edges shown by their first pixels)",
                  {}, 56, 56};
        Add(s.ids, 5947, 5964);
        Add(s.ids, 4, 11);
        sections.push_back(s);
    }
    {
        Section s{"Scroll arrows and thumbs (idle, pressed), spinners, small arrow buttons", {}, 56, 60};
        Add(s.ids, 131, 142);
        Add(s.ids, 5965, 5968);
        Add(s.ids, 6450, 6457);
        sections.push_back(s);
    }
    {
        Section s{"Rotary pointer frames (every 27th degree): white, black, mini, LED ring, flanger, clock; "
                  "de-esser, tape, reference dial, switches",
                  {}, 56, 64};
        for (int base : {7378, 7649, 7920, 8191, 8462, 10901}) {
            Add(s.ids, base, base + 269, 27);
            s.ids.push_back(base + 269);
        }
        Add(s.ids, 4116, 4355, 60);
        Add(s.ids, 2900, 3139, 60);
        Add(s.ids, 11902, 11909, 2);
        Add(s.ids, 5069, 5080, 4);
        sections.push_back(s);
    }
    {
        Section s{"Buttons: up and down pictures (dialog OK and Cancel, close, navigation, function colours, "
                  "captioned by name, blank for layout captions)",
                  {}, 76, 44};
        for (int id : {6101, 6102, 6105, 6106, 1448, 1447, 6103, 6335, 6334, 18, 19, 21, 22, 34, 33, 926, 927, 928,
                       929, 964, 965, 6237, 6238}) {
            s.ids.push_back(id);
        }
        // Function colours and captioned buttons, found by their names.
        const char* wanted[] = {"InputMute_buttonup", "MatrixMixerMute_buttonup", "MatrixMixerMute_buttondown",
                                "3BCYellowSolo_buttonup", "3BCYellowSolo_buttondown", "MatrixMixerSelect_buttonup",
                                "MatrixMixerSelect_buttondown", "dark_mute_safe_up", "mute_safe_down",
                                "VCA", "SelectAllScope_buttonup", "SelectAllScope_buttondown", "tap_buttonup",
                                "tap_buttondown", "nav_1-8_buttonup", "nav_1-8_buttondown", "HWSafeRed_buttonup",
                                "HWSafeRed_buttondown", "SmallBlueNoLed_buttonup", "SmallBlueNoLed_buttondown"};
        for (const char* w : wanted) {
            for (const auto& [id, file] : registry) {
                if (file.find(w) != std::string::npos) {
                    s.ids.push_back(id);
                    break;
                }
            }
        }
        sections.push_back(s);
    }
    {
        Section s{"Meters: lit bars 1059 1062-1064 6586 7178, overview VU, zev meters, direct meter, effect meters",
                  {}, 28, 130};
        for (int id : {1062, 1063, 1064, 7178}) s.ids.push_back(id);
        Add(s.ids, 11172, 11261, 11);
        Add(s.ids, 11263, 11273, 2);
        Add(s.ids, 11275, 11285, 2);
        Add(s.ids, 7351, 7371, 4);
        Add(s.ids, 11623, 11643, 4);
        sections.push_back(s);
    }
    {
        Section s{"LEDs in the colour of their name or folder: SA22 blue and red sets, peak LEDs, DQ7 and "
                  "matrix lamps, router lamps, LED-meter frames; bars and pan strips with their pointers",
                  {}, 40, 44};
        Add(s.ids, 11788, 11805, 6);
        Add(s.ids, 11807, 11824, 6);
        Add(s.ids, 11845, 11862, 8);
        for (int id : {1726, 1727, 1730, 1731, 1732, 1733, 2005, 2006, 7348, 7349, 7350, 2898, 2899}) s.ids.push_back(id);
        Add(s.ids, 7373, 7376);
        sections.push_back(s);
    }
    {
        Section s{"Bars (cut from the right by the knob), pan strips and their pointers, group filler", {}, 130, 30};
        for (int id : {143, 144, 145, 146, 147, 148, 153, 154, 155, 156, 157, 159, 160, 2185, 7256, 7259, 7125, 7126,
                       7248, 1059, 6586}) {
            s.ids.push_back(id);
        }
        sections.push_back(s);
    }
    {
        Section s{"Tab strips of the patching page: one picture per selected tab", {}, 500, 44};
        for (const auto& [id, file] : registry) {
            if (file.find("/FromTab1.") != std::string::npos || file.find("/FromTab8.") != std::string::npos ||
                file.find("/ToTab4.") != std::string::npos) {
                s.ids.push_back(id);
            }
        }
        sections.push_back(s);
    }
    {
        Section s{"Check boxes, menu arrows, grid marks, colour picker, chips, rings, tab indicator, glows, "
                  "reticle, textures, digits, fader caps",
                  {}, 56, 60};
        Add(s.ids, 1513, 1516);
        Add(s.ids, 1525, 1530);
        for (int id : {1635, 1636, 6492, 6513, 1511, 1512, 934, 179, 181, 185, 189, 1033, 1040, 6622, 6037, 6039, 50,
                       51, 52, 53, 12, 13, 14, 1910, 1921, 982, 983, 5969, 6217, 6220, 1025, 1427, 1454}) {
            s.ids.push_back(id);
        }
        sections.push_back(s);
    }
    {
        Section s{"Backgrounds and dialogs (scaled down), the fader panel, the status bar and the splash", {}, 200, 160};
        for (int id : {0, 1617, 876, 981, 1029, 6916, 28, 1065}) s.ids.push_back(id);
        int backgrounds = 0;
        for (const auto& [id, file] : registry) {
            if (backgrounds < 6 && file.find("ScreenBackgrounds") != std::string::npos) {
                s.ids.push_back(id);
                ++backgrounds;
            }
        }
        sections.push_back(s);
    }
    {
        Section s{"Fallback tiles: pictures whose role no rule knows yet (they name their ID)", {}, 76, 44};
        for (int id : {20, 123, 238, 1500, 7120, 6108}) s.ids.push_back(id);
        sections.push_back(s);
    }
    return sections;
}

// The picture as a cell shows it: long thin frame edges cut to their first pixels.
ImageGen::Canvas CellPicture(const ImageGen::Canvas& picture)
{
    const int w = picture.Width(), h = picture.Height();
    if (std::max(w, h) < 400 || std::min(w, h) > 12) {
        return picture;
    }
    ImageGen::Canvas cut(std::min(w, 40), std::min(h, 40));
    for (int y = 0; y < cut.Height(); ++y) {
        for (int x = 0; x < cut.Width(); ++x) {
            cut.Set(x, y, picture.Get(x, y));
        }
    }
    return cut;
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
    const auto sections = Sections(registry);

    ImageGen::FontFace regular(fontPath), bold(boldPath);
    const int sheetWidth = 1400, margin = 10, titleHeight = 26;
    int height = margin;
    for (const auto& s : sections) {
        const int perRow = (sheetWidth - 2 * margin) / s.cellWidth;
        const int rows = (static_cast<int>(s.ids.size()) + perRow - 1) / perRow;
        height += titleHeight + rows * s.cellHeight + margin;
    }
    // A mid-dark grey ground, so that light and dark pictures both show their edges.
    ImageGen::Canvas sheet(sheetWidth, height, ImageGen::Rgb(92, 96, 104));
    int y = margin, shown = 0, missing = 0;
    for (const auto& s : sections) {
        sheet.Text(bold, s.title, 13, margin, y + 18, ImageGen::Rgb(245, 245, 250));
        y += titleHeight;
        const int perRow = (sheetWidth - 2 * margin) / s.cellWidth;
        for (std::size_t k = 0; k < s.ids.size(); ++k) {
            const int x0 = margin + static_cast<int>(k % static_cast<std::size_t>(perRow)) * s.cellWidth;
            const int y0 = y + static_cast<int>(k / static_cast<std::size_t>(perRow)) * s.cellHeight;
            const int boxW = s.cellWidth - 4, boxH = s.cellHeight - 14;
            sheet.FillRect(x0, y0, x0 + boxW, y0 + boxH, ImageGen::Rgb(72, 76, 84));
            const auto it = registry.find(s.ids[k]);
            ImageGen::Canvas loaded(1, 1);
            if (it == registry.end() || !ImageGen::ReadPng(dataDir + "/" + it->second, loaded)) {
                ++missing;
                sheet.TextInBox(bold, "missing", 10, x0, y0, x0 + boxW, y0 + boxH, ImageGen::Rgb(255, 80, 80));
            } else {
                const ImageGen::Canvas picture = CellPicture(loaded);
                // Fit inside the box; small pictures are enlarged by whole steps, up to four times.
                double scale = std::min(static_cast<double>(boxW) / picture.Width(),
                                        static_cast<double>(boxH) / picture.Height());
                scale = scale >= 1.0 ? std::min(4.0, std::floor(scale)) : scale;
                const int w = std::max(1, static_cast<int>(picture.Width() * scale));
                const int h = std::max(1, static_cast<int>(picture.Height() * scale));
                sheet.Draw(picture, x0 + (boxW - w) / 2, y0 + (boxH - h) / 2, w, h);
                ++shown;
            }
            sheet.TextInBox(regular, std::to_string(s.ids[k]), 10, x0, y0 + boxH, x0 + boxW, y0 + boxH + 13,
                            ImageGen::Rgb(230, 232, 238));
        }
        const int rows = (static_cast<int>(s.ids.size()) + perRow - 1) / perRow;
        y += rows * s.cellHeight + margin;
    }
    if (!ImageGen::WritePng(out, sheet)) {
        std::fprintf(stderr, "peltoset_contactsheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("peltoset_contactsheet: %d pictures (%d missing) in %s\n", shown, missing, out.c_str());
    return missing == 0 ? 0 : 1;
}
