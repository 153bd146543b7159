#pragma once
// The project's style table and jobs, as the tests look at them: the rule and the picture that each
// registered image ID gets. An ID shares the picture (and so the rule) of the first registration of
// its file.

#include "Generator.h"
#include "ImageRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace imagetest {

class ProjectImages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (s_table.Size() > 0) {
            return;
        }
        std::string error;
        ASSERT_TRUE(s_table.LoadFile(PELTOSET_IMAGE_STYLES, error)) << error;
        for (const auto& job : ImageGen::CollectJobs()) {
            s_jobByFile[job.file] = job;
        }
        ImageRegistry::ForEachRegisteredImage(
            [](int id, const std::string& path) { s_fileOfId[id] = ImageRegistry::NormalisePath(path); });
    }

    static const ImageGen::ImageJob* JobOf(int id)
    {
        const auto file = s_fileOfId.find(id);
        return file == s_fileOfId.end() ? nullptr : &s_jobByFile.at(file->second);
    }
    static const ImageGen::StyleRule* RuleOf(int id)
    {
        const ImageGen::ImageJob* job = JobOf(id);
        return job ? s_table.Match(job->id, job->file) : nullptr;
    }
    static std::string FileOf(int id) { return s_fileOfId.count(id) ? s_fileOfId.at(id) : std::string(); }
    ImageGen::Canvas Picture(int id) { return ImageGen::DrawImage(*JobOf(id), *RuleOf(id), regular, bold); }
    static int Brightness(ImageGen::Colour c) { return c.r + c.g + c.b; }

    inline static ImageGen::StyleTable s_table;
    inline static std::map<std::string, ImageGen::ImageJob> s_jobByFile;
    inline static std::map<int, std::string> s_fileOfId;
    ImageGen::FontFace regular{PELTOSET_VERA_DIR "/Vera.ttf"};
    ImageGen::FontFace bold{PELTOSET_VERA_DIR "/VeraBd.ttf"};
};

}  // namespace imagetest
