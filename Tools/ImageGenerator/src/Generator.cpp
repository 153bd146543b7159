#include "Generator.h"

#include "ImageRegistry.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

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
                std::string& error, GenerateReport* report)
{
    // Every job needs a rule before anything is drawn.
    std::vector<const StyleRule*> rules(jobs.size());
    GenerateReport local;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        rules[i] = styles.Match(jobs[i].id, jobs[i].file);
        if (!rules[i]) {
            error = "no style rule matches " + jobs[i].file + " (ID " + std::to_string(jobs[i].id) + ")";
            return -1;
        }
        local.byRole[rules[i]->style]++;
        if (rules[i]->IsFallback()) {
            local.fallbacks.push_back(jobs[i]);
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<int> written{0};
    std::mutex failure;
    std::string firstError;
    const auto work = [&] {
        // FreeType faces are not shared between threads: each worker loads its own.
        FontFace regular(options.regularFont);
        FontFace bold(options.boldFont);
        if (!regular.Valid() || !bold.Valid()) {
            std::lock_guard<std::mutex> lock(failure);
            firstError = "cannot load the label fonts " + options.regularFont + " and " + options.boldFont;
            return;
        }
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Canvas canvas = DrawImage(jobs[i], *rules[i], regular, bold);
            const std::string path = options.dataDir + "/" + jobs[i].file;
            if (!WritePng(path, canvas)) {
                std::lock_guard<std::mutex> lock(failure);
                firstError = "cannot write " + path;
                next = jobs.size();
                return;
            }
            ++written;
        }
    };
    const int threads = std::clamp(options.threads, 1, 16);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (auto& t : pool) {
        t.join();
    }
    if (!firstError.empty()) {
        error = firstError;
        return -1;
    }
    local.written = written;
    if (report) {
        *report = std::move(local);
    }
    return written;
}

}  // namespace ImageGen
