// Helpers shared by the drawing-layer tests: temporary folders, solid and
// patterned test images, and a resource provider that serves them by id.
#pragma once

#include "DFBImage.h"
#include "RenderGeometry.h"
#include "RenderGlobals.h"
#include "RenderTestHarness.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace RenderTest
{
// A private folder under TMPDIR, removed with its files when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/peltoset-render-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            m_path = buffer.data();
    }
    ~TempFolder()
    {
        if (!m_path.empty())
        {
            std::string command = "rm -rf '" + m_path + "'";
            int rc = std::system(command.c_str());
            (void)rc;
        }
    }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::vector<uint8_t> SolidPixels(int w, int h, Rgba c)
{
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < p.size(); i += 4)
    {
        p[i] = c.r;
        p[i + 1] = c.g;
        p[i + 2] = c.b;
        p[i + 3] = c.a;
    }
    return p;
}

// Four quadrants (top-down picture): top-left red, top-right green,
// bottom-left blue, bottom-right white.
inline std::vector<uint8_t> QuadrantPixels(int w, int h)
{
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            Rgba c = y < h / 2 ? (x < w / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                               : (x < w / 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255});
            uint8_t* q = &p[(size_t(y) * size_t(w) + size_t(x)) * 4];
            q[0] = c.r;
            q[1] = c.g;
            q[2] = c.b;
            q[3] = c.a;
        }
    return p;
}

// Loads a picture (top row first) as a DFBImage through a PNG file.
inline std::unique_ptr<DFBImage> MakeImage(const TempFolder& folder, const std::string& name, int w, int h,
                                           const std::vector<uint8_t>& topDown)
{
    const std::string path = folder.File(name);
    if (!WriteTestPNG(path, w, h, topDown))
        return nullptr;
    auto image = std::make_unique<DFBImage>();
    if (!image->LoadImage(path, 0, 0))
        return nullptr;
    return image;
}

// Serves images and fonts by id, and remembers which ids were asked for.
class TestResourceProvider : public IRenderResourceProvider
{
public:
    TestResourceProvider() { SetRenderResourceProvider(this); }
    ~TestResourceProvider() override { SetRenderResourceProvider(nullptr); }

    void Add(int id, std::unique_ptr<DFBImage> image) { m_images[id] = std::move(image); }
    DFBImage* GetImageFromID(int id) override
    {
        m_requested.push_back(id);
        auto it = m_images.find(id);
        return it == m_images.end() ? nullptr : it->second.get();
    }
    CRect GetImageBounds(int id) override
    {
        auto it = m_images.find(id);
        if (it == m_images.end())
            return CRect(0, 0, 0, 0);
        return CRect(0, 0, it->second->GetWidth(), it->second->GetHeight());
    }
    IDirectFBFont* GetEQScaleFont() override { return m_pScaleFont; }
    IDirectFBFont* GetMediumPointFont() override { return m_pMediumFont; }

    std::vector<int> m_requested;
    IDirectFBFont* m_pScaleFont = nullptr;
    IDirectFBFont* m_pMediumFont = nullptr;

private:
    std::map<int, std::unique_ptr<DFBImage>> m_images;
};

// Changes to the data folder (where the shader sources are) for the test's life.
class InDataFolder
{
public:
    InDataFolder()
    {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer))
            m_previous = buffer;
        m_ok = chdir(PELTOSET_DATA_DIR) == 0;
    }
    ~InDataFolder()
    {
        if (!m_previous.empty())
        {
            int rc = chdir(m_previous.c_str());
            (void)rc;
        }
    }
    bool Ok() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};

constexpr const char* kVeraPath = "/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf";
}  // namespace RenderTest
