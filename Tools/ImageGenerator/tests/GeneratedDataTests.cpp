// The data folder that the build prepares: a decodable picture at every registered path and the
// fonts under the names the editor opens.

#include "Canvas.h"
#include "ImageRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string kData = PELTOSET_DATA_DIR;

TEST(GeneratedData, EveryRegisteredPathHoldsADecodablePicture)
{
    int checked = 0;
    std::vector<std::string> failures;
    for (int bay : {0, 1}) {
        ImageRegistry::ForEachRegisteredImage(
            [&](int id, const std::string& path) {
                if (bay == 1 && id != 0) {
                    return;
                }
                // The editor opens the path as registered, relative to the data folder.
                ImageGen::Canvas picture(1, 1);
                if (!ImageGen::ReadPng(kData + "/" + path, picture) || picture.Width() < 1) {
                    failures.push_back(std::to_string(id) + " " + path);
                }
                ++checked;
            },
            bay);
    }
    EXPECT_EQ(checked, 11437);
    EXPECT_TRUE(failures.empty()) << failures.size() << " unusable, first: " << failures.front();
    ImageGen::Canvas cursor(1, 1);
    EXPECT_TRUE(ImageGen::ReadPng(kData + "/" + ImageRegistry::kCursorImagePath, cursor));
}

TEST(GeneratedData, FontsSitWhereTheEditorLooks)
{
    for (const char* name : {"Fonts/ttf-bitstream-vera-1.10/Vera.ttf", "Fonts/ttf-bitstream-vera-1.10/VeraBd.ttf",
                             "Fonts/ttf-bitstream-vera-1.10/VeraIt.ttf", "Fonts/ttf-bitstream-vera-1.10/VeraBI.ttf",
                             "Fonts/Cyberbit.ttf"}) {
        const std::string path = kData + "/" + name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        ImageGen::FontFace face(path);
        EXPECT_TRUE(face.Valid()) << path;
        EXPECT_GT(face.Measure("Aa", 12), 0) << path;
    }
}

}  // namespace
