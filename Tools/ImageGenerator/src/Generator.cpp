#include "Generator.h"

#include "ImageRegistry.h"

#include <map>

namespace ImageGen {

namespace {

class JobSink : public ImageRegistry::IRegistrationSink {
public:
    std::vector<ImageJob> jobs;
    std::map<std::string, std::size_t> index;

    void Add(const std::string& path, int id, int frame, int frames)
    {
        const std::string file = ImageRegistry::NormalisePath(path);
        const auto it = index.find(file);
        if (it == index.end()) {
            index.emplace(file, jobs.size());
            jobs.push_back(ImageJob{file, id, frame, frames});
        } else if (frames > 0 && jobs[it->second].frames == 0) {
            jobs[it->second].frame = frame;
            jobs[it->second].frames = frames;
        }
    }

    void RegisterImage(const char* path, int id) override { Add(path, id, 0, 0); }

    void RegisterImageSet(const char* pattern, int count, int baseID, bool reverse) override
    {
        std::string path;
        for (int i = 0; i < count; ++i) {
            const int frame = reverse ? count - 1 - i : i;
            if (ImageRegistry::FormatImageSetPath(pattern, frame, path)) {
                Add(path, baseID + i, frame, count);
            }
        }
    }
};

}  // namespace

std::vector<ImageJob> CollectJobs()
{
    JobSink sink;
    ImageRegistry::RegisterStartupImages(sink, 0);
    ImageRegistry::RegisterStartupImages(sink, 1);
    ImageRegistry::RegisterRemainingImages(sink);
    sink.Add(ImageRegistry::kCursorImagePath, -1, 0, 0);
    return sink.jobs;
}

int GenerateAll(const std::vector<ImageJob>& jobs, const StyleTable& styles, const GenerateOptions& options,
                std::string& error)
{
    FontFace regular(options.regularFont);
    FontFace bold(options.boldFont);
    if (!regular.Valid() || !bold.Valid()) {
        error = "cannot load the label fonts " + options.regularFont + " and " + options.boldFont;
        return -1;
    }
    int written = 0;
    for (const auto& job : jobs) {
        const StyleRule* rule = styles.Match(job.id, job.file);
        if (!rule) {
            error = "no style rule matches " + job.file + " (ID " + std::to_string(job.id) + ")";
            return -1;
        }
        const Canvas canvas = DrawImage(job, *rule, regular, bold);
        const std::string path = options.dataDir + "/" + job.file;
        if (!WritePng(path, canvas)) {
            error = "cannot write " + path;
            return -1;
        }
        ++written;
    }
    return written;
}

}  // namespace ImageGen
