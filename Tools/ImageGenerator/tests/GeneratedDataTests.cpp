// The data folder that the build prepares: a decodable picture at every registered path, drawn the
// same byte for byte whenever it is drawn again, and the fonts under the names the editor opens.

#include "Canvas.h"
#include "Generator.h"
#include "ImageRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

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

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GeneratedData, DrawingAgainGivesTheSameFilesByteForByte)
{
    ImageGen::StyleTable styles;
    std::string error;
    ASSERT_TRUE(styles.LoadFile(PELTOSET_IMAGE_STYLES, error)) << error;
    // A spread of every role: each 37th job, drawn on two threads into a folder of its own, against
    // the build's data folder.
    std::vector<ImageGen::ImageJob> sample;
    const auto jobs = ImageGen::CollectJobs();
    for (std::size_t i = 0; i < jobs.size(); i += 37) {
        sample.push_back(jobs[i]);
    }
    const std::filesystem::path again =
        std::filesystem::temp_directory_path() / ("peltoset-images-again-" + std::to_string(getpid()));
    ImageGen::GenerateOptions options;
    options.dataDir = again.string();
    options.regularFont = PELTOSET_VERA_DIR "/Vera.ttf";
    options.boldFont = PELTOSET_VERA_DIR "/VeraBd.ttf";
    options.threads = 2;
    ASSERT_EQ(ImageGen::GenerateAll(sample, styles, options, error), static_cast<int>(sample.size())) << error;
    int differing = 0;
    for (const auto& job : sample) {
        const std::string built = Bytes(kData + "/" + job.file);
        EXPECT_FALSE(built.empty()) << job.file;
        if (built != Bytes(options.dataDir + "/" + job.file) && ++differing < 5) {
            ADD_FAILURE() << "drawn differently: " << job.file;
        }
    }
    EXPECT_EQ(differing, 0);
    std::filesystem::remove_all(again);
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
