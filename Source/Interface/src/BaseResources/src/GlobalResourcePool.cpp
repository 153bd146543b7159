#include "GlobalResourcePool.h"

#include "FastIniFileReader.h"
#include "GLHeaders.h"
#include "GlobalData.h"
#include "ImageRegistry.h"
#include "UTF8StringTable.h"

#if defined(PELTOSET_HAVE_DEFERRED_LOGGER)
#include "DeferredLogger.h"
#endif

#include <FTGL/ftgl.h>
#include <sys/time.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

namespace {

CGlobalResourcePool* g_pResourcepool = nullptr;

const char* const kVeraFolder = ".//Fonts//ttf-bitstream-vera-1.10//";

unsigned long WallClockSecond()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<unsigned long>(now.tv_sec);
}

void LogLoadFailure(const std::string& path)
{
#if defined(PELTOSET_HAVE_DEFERRED_LOGGER)
    GetLogger()->LogMessage(1, 0, "Failed TO Load image %s Loading Failsafe", path.c_str());
#else
    std::fprintf(stderr, "Failed TO Load image %s Loading Failsafe\n", path.c_str());
#endif
}

IDirectFBFont* PoolFontLookup(int language, const CStdStr<char>& path, int size, bool bold, bool italic)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->LookupFont(language, path, size, bold, italic) : nullptr;
}

// Registers the registry's rows through the pool's own registration calls.
class PoolRegistrationSink : public ImageRegistry::IRegistrationSink {
public:
    explicit PoolRegistrationSink(CGlobalResourcePool& pool) : m_pool(pool) {}
    void RegisterImage(const char* path, int id) override
    {
        CStdStr<char> p(path);
        m_pool.AddImage(false, p, id);
    }
    void RegisterImageSet(const char* pattern, int count, int baseID, bool reverse) override
    {
        if (reverse) {
            m_pool.AddRevImageSet(CStdStr<char>(pattern), count, baseID);
        } else {
            m_pool.AddImageSet(CStdStr<char>(pattern), count, baseID);
        }
    }

private:
    CGlobalResourcePool& m_pool;
};

}  // namespace

CGlobalResourcePool::SServices CGlobalResourcePool::DefaultServices()
{
    SServices s;
    s.loadImage = [](DFBImage& image, const std::string& path) { return image.LoadImage(path, 0, 0) != 0; };
    s.currentSecond = &WallClockSecond;
    s.logLoadFailure = &LogLoadFailure;
    s.width = [](const DFBImage& image) { return image.GetWidth(); };
    s.height = [](const DFBImage& image) { return image.GetHeight(); };
    return s;
}

CGlobalResourcePool::CGlobalResourcePool() : CGlobalResourcePool(DefaultServices()) {}

CGlobalResourcePool::CGlobalResourcePool(SServices services) : m_services(std::move(services))
{
    const SServices defaults = DefaultServices();
    if (!m_services.loadImage) m_services.loadImage = defaults.loadImage;
    if (!m_services.currentSecond) m_services.currentSecond = defaults.currentSecond;
    if (!m_services.logLoadFailure) m_services.logLoadFailure = defaults.logLoadFailure;
    if (!m_services.width) m_services.width = defaults.width;
    if (!m_services.height) m_services.height = defaults.height;
}

CGlobalResourcePool::~CGlobalResourcePool()
{
    for (auto& entry : m_mapImageCache) {
        delete entry.second.second;
    }
    m_mapImageCache.clear();
    for (auto& entry : m_mapFontCache) {
        delete entry.second;
    }
    m_mapFontCache.clear();
    for (CFont* font : m_apRetiredFonts) {
        delete font;
    }
    m_apRetiredFonts.clear();
    delete m_pFailSafeImage;
    m_pFailSafeImage = nullptr;
    m_mapImagePaths.clear();
    m_mapImageFlags.clear();
    m_setFailedImageIDs.clear();
}

int CGlobalResourcePool::Width(const DFBImage* image) const
{
    return image ? m_services.width(*image) : 0;
}

int CGlobalResourcePool::Height(const DFBImage* image) const
{
    return image ? m_services.height(*image) : 0;
}

// ---- images ----

DFBImage* CGlobalResourcePool::GetImageFromID(int id)
{
    if (!m_pFailSafeImage) {
        m_pFailSafeImage = new DFBImage();
        m_services.loadImage(*m_pFailSafeImage, ImageRegistry::kFailSafeImagePath);
    }
    auto cached = m_mapImageCache.find(id);
    if (cached == m_mapImageCache.end()) {
        const auto path = m_mapImagePaths.find(id);
        if (path == m_mapImagePaths.end()) {
            return m_pFailSafeImage;
        }
        LoadImageToMap(path->second, id);
        cached = m_mapImageCache.find(id);
        if (cached == m_mapImageCache.end()) {
            return m_pFailSafeImage;
        }
    }
    cached->second.first = m_services.currentSecond();
    return cached->second.second;
}

CRect CGlobalResourcePool::GetImageBounds(int id)
{
    DFBImage* image = GetImageFromID(id);
    return CRect(0, 0, Width(image), Height(image));
}

int CGlobalResourcePool::GetPointerWidth(int id)
{
    return GetImageBounds(id).right;
}

int CGlobalResourcePool::GetPointerWidth(bool mini, bool ledRing)
{
    return GetPointerWidth(ledRing ? 8191 : mini ? 7920 : 7378);
}

DFBImage* CGlobalResourcePool::GetSplashScreen()
{
    return GetImageFromID(g_nGlobalGUIBayNumber != 0 ? 7235 : 7234);
}

void CGlobalResourcePool::ClearCache(bool onlyIdle)
{
    if (!onlyIdle) {
        for (auto& entry : m_mapImageCache) {
            delete entry.second.second;
        }
        m_mapImageCache.clear();
        m_nCacheImageNumber = 0;
        m_nCacheSize = 0;
        return;
    }
    const unsigned long now = m_services.currentSecond();
    for (auto it = m_mapImageCache.begin(); it != m_mapImageCache.end();) {
        // An image survives until two whole seconds have passed since its last use.
        if (it->second.first + 1 < now) {
            DFBImage* image = it->second.second;
            m_nCacheImageNumber -= 1;
            m_nCacheSize -= Width(image) * Height(image) * 4;
            delete image;
            it = m_mapImageCache.erase(it);
        } else {
            ++it;
        }
    }
}

void CGlobalResourcePool::AddImage(bool loadNow, CStdStr<char>& path, int id, DFBImage*)
{
    m_mapImageFlags.emplace(id, false);
    InsertImagePathToMap(path, id);
    if (loadNow) {
        LoadImageToMap(path, id);
    }
}

void CGlobalResourcePool::AddImageSet(CStdStr<char> pattern, int count, int baseID, DFBImage*)
{
    RegisterImageSet(pattern, count, baseID, false);
}

void CGlobalResourcePool::AddRevImageSet(CStdStr<char> pattern, int count, int baseID, DFBImage*)
{
    RegisterImageSet(pattern, count, baseID, true);
}

void CGlobalResourcePool::RegisterImageSet(const CStdStr<char>& pattern, int count, int baseID, bool reverse)
{
    std::string formatted;
    for (int i = 0; i < count; ++i) {
        // Bounded formatting of a pattern with exactly one integer conversion; anything else is
        // refused rather than handed to printf.
        if (!ImageRegistry::FormatImageSetPath(pattern, reverse ? count - 1 - i : i, formatted)) {
            std::fprintf(stderr, "image set %s: frame %d not registered (bad pattern or path too long)\n",
                         pattern.c_str(), i);
            continue;
        }
        CStdStr<char> path(formatted.c_str());
        AddImage(false, path, baseID + i);
    }
}

void CGlobalResourcePool::InsertImagePathToMap(const CStdStr<char>& path, int id, DFBImage*)
{
    m_mapImagePaths.emplace(id, path);
}

void CGlobalResourcePool::LoadImageToMap(const CStdStr<char>& path, int id, DFBImage*)
{
    if (m_setFailedImageIDs.count(id) != 0) {
        return;
    }
    DFBImage* image = new DFBImage();
    if (!m_services.loadImage(*image, path)) {
        m_services.logLoadFailure(path);
        m_services.loadImage(*image, ImageRegistry::kFailSafeImagePath);
        m_setFailedImageIDs.insert(id);
    }
    auto inserted = m_mapImageCache.emplace(id, std::make_pair(m_services.currentSecond(), image));
    if (!inserted.second) {
        // Only the lookup calls this, for an ID the cache lacks; keep the cache consistent anyway.
        delete image;
        return;
    }
    m_nCacheImageNumber += 1;
    m_nCacheSize += Width(image) * Height(image) * 4;
    CGlobalDataSingleton::Instance().m_nImageCacheBytes = m_nCacheSize;
}

const CStdStr<char>* CGlobalResourcePool::FindImagePath(int id) const
{
    const auto it = m_mapImagePaths.find(id);
    return it == m_mapImagePaths.end() ? nullptr : &it->second;
}

// ---- fonts ----

IDirectFBFont* CGlobalResourcePool::LookupFont(int language, const CStdStr<char>& fontFile, int size, bool bold,
                                               bool italic)
{
    CStdStr<char> key;
    key.Format("%d,%d,%d,%d", language, size, bold ? 1 : 0, italic ? 1 : 0);
    const auto it = m_mapFontCache.find(key);
    if (it != m_mapFontCache.end()) {
        return it->second->GetFont();
    }
    CFont* holder = new CFont();
    std::cerr << "Creating Point Font" << fontFile << size << "bold = " << (bold ? 1 : 0) << "Italic = "
              << (italic ? 1 : 0) << "\n";
    std::cerr.flush();
    try {
        CreateFontDFB(nullptr, fontFile, *holder, size);
    } catch (...) {
        // A face that cannot be loaded leaves the holder empty; it is cached all the same.
    }
    m_mapFontCache.emplace(key, holder);
    return holder->GetFont();
}

void CGlobalResourcePool::CreateFontDFB(IDirectFB* dfb, CStdStr<char> fontFile, CFont& holder, int size, int)
{
    if (dfb != nullptr || holder.GetFont() == nullptr) {
        return;
    }
    // The glyph library does not survive a face that failed to open, so an unreadable file is
    // reported here and leaves the holder without glyphs; start-up goes on.
    if (FILE* probe = std::fopen(fontFile.c_str(), "rb")) {
        std::fclose(probe);
    } else {
        std::fprintf(stderr, "font %s cannot be read\n", fontFile.c_str());
        return;
    }
    std::vector<char> path(fontFile.begin(), fontFile.end());
    path.push_back('\0');
    holder.GetFont()->Create(path.data(), size);
}

void CGlobalResourcePool::RegenerateFonts(IDirectFB* dfb)
{
    CFont* released[] = {&m_fntSmallPoint, &m_fntDorvTextBox, &m_fntTinyPoint, &m_fntMenu,
                         &m_fntLargePoint, &m_fntButton,     &m_fntEQScale,   &m_fntMultiLinePoint,
                         &m_fntMultiLineSmallPoint, &m_fntChannelName};
    for (CFont* holder : released) {
        if (IDirectFBFont* font = holder->GetFont()) {
            delete font->m_pFont;
            font->m_pFont = nullptr;
        }
    }
    const std::string folder = kVeraFolder;
    const struct {
        CFont* holder;
        const char* file;
        int size;
    } reload[] = {{&m_fntSmallPoint, "Vera.ttf", 12},        {&m_fntDorvTextBox, "VeraBd.ttf", 11},
                  {&m_fntTinyPoint, "VeraBd.ttf", 9},        {&m_fntEQScale, "VeraBd.ttf", 8},
                  {&m_fntMenu, "VeraBI.ttf", 12},            {&m_fntLargePoint, "VeraBd.ttf", 25},
                  {&m_fntButton, "VeraBd.ttf", 10},          {&m_fntMultiLinePoint, "VeraBd.ttf", 14},
                  {&m_fntMultiLineSmallPoint, "VeraBd.ttf", 10}, {&m_fntChannelName, "VeraBd.ttf", 18}};
    for (const auto& r : reload) {
        CreateFontDFB(dfb, CStdStr<char>((folder + r.file).c_str()), *r.holder, r.size);
    }
    // Fonts handed out earlier stay allocated: windows may still draw with them.
    for (auto& entry : m_mapFontCache) {
        m_apRetiredFonts.push_back(entry.second);
    }
    m_mapFontCache.clear();
}

// ---- start-up ----

void CGlobalResourcePool::Initialise(IDirectFB*, DFBImage*)
{
    // 1. The text maps, in this order.
    CUTF8StringTable& table = g_utf8StringTable;
    table.CreateEnglishMap();
    table.CreateRussianMap();
    table.CreateJapaneseMap();
    table.CreateSimplifiedChineseMap();
    table.CreateKoreanMap();
    table.CreateGermanMap();
    table.CreateSpanishMap();
    table.CreateArabicMap();

    // 2. The pool's fonts.
    const std::string folder = kVeraFolder;
    const struct {
        CFont* holder;
        const char* file;
        int size;
    } fonts[] = {{&m_fntSmallPoint, "Vera.ttf", 12},         {&m_fntMediumPoint, "VeraBd.ttf", 20},
                 {&m_fntDorvTextBox, "VeraBd.ttf", 11},      {&m_fntTinyPoint, "VeraBd.ttf", 9},
                 {&m_fntMenu, "VeraBI.ttf", 12},             {&m_fntLargePoint, "VeraBd.ttf", 25},
                 {&m_fntButton, "VeraBd.ttf", 10},           {&m_fntEQScale, "VeraBd.ttf", 8},
                 {&m_fntMultiLinePoint, "VeraBd.ttf", 14},   {&m_fntMultiLineSmallPoint, "VeraBd.ttf", 10},
                 {&m_fntChannelName, "VeraBd.ttf", 20}};
    for (const auto& f : fonts) {
        CreateFontDFB(nullptr, CStdStr<char>((folder + f.file).c_str()), *f.holder, f.size);
    }

    // 3. The settings file.
    {
        CFastIniFileReader reader;
        g_nGlobalGUIBayNumber = reader.m_nBayID;
        std::printf("GetBayID(): %i\n", g_nGlobalGUIBayNumber);
        std::fflush(stdout);
        g_vptGlobalGUIPathType = static_cast<tagenVirtualPathType>(reader.m_nPathType);
        CGlobalData& data = CGlobalDataSingleton::Instance();
        for (int i = 0; i < 4; ++i) {
            data.m_abyConsoleAddress[i] = reader.m_abyAddress[i];
        }
        table.m_nLanguage = reader.m_nLanguage;
        table.m_nTextEntryLanguage = reader.m_nTextEntryLanguage;
        table.m_nKeyboardLanguage = reader.m_nKeyboardLanguage;
    }

    // 4.-8. Cursor, start-up images and splash, then the registry. A failure here skips the
    // registrations not yet made; those IDs are then served as the fail-safe picture.
    try {
        m_services.loadImage(m_imgCursor, ImageRegistry::kCursorImagePath);
        PoolRegistrationSink sink(*this);
        ImageRegistry::RegisterStartupImages(sink, g_nGlobalGUIBayNumber);

        DFBImage* splash = GetImageFromID(0);
        if (splash && splash->GetTexture() != 0) {
            const int hw = static_cast<int>(Width(splash) * 0.5);
            const int hh = static_cast<int>(Height(splash) * 0.5);
            glColor3f(1.0f, 1.0f, 1.0f);
            glDisable(GL_DEPTH_TEST);
            glBindTexture(GL_TEXTURE_2D, splash->GetTexture());
            glPushMatrix();
            glTranslatef(0.0f, 0.0f, 0.0f);
            glBegin(GL_QUADS);
            glTexCoord2f(0.0f, 0.0f);
            glVertex3f(static_cast<float>(-hw), static_cast<float>(hh), 0.0f);
            glTexCoord2f(0.0f, 1.0f);
            glVertex3f(static_cast<float>(-hw), static_cast<float>(-hh), 0.0f);
            glTexCoord2f(1.0f, 1.0f);
            glVertex3f(static_cast<float>(hw), static_cast<float>(-hh), 0.0f);
            glTexCoord2f(1.0f, 0.0f);
            glVertex3f(static_cast<float>(hw), static_cast<float>(hh), 0.0f);
            glEnd();
            glPopMatrix();
        }

        ImageRegistry::RegisterRemainingImages(sink);
    } catch (...) {
        std::cerr << "\n" << "A bitmap Failed to load !" << "\n";
    }

    // 9. The layout tables.
    ResourceDescriptorInitialise();
}

void CGlobalResourcePool::ResourceDescriptorInitialise()
{
    RunLayoutTables(g_aStartupLayoutTables, g_nStartupLayoutTableCount, *GetGlobalResourceList());
}

void RunLayoutTables(const SLayoutTable* tables, int count, CGlobalResourceList& list)
{
    for (int i = 0; i < count; ++i) {
        if (tables[i].build) {
            tables[i].build(list);
        }
    }
}

CGlobalResourcePool* CreateGlobalResourcePool()
{
    return CreateGlobalResourcePool(CGlobalResourcePool::DefaultServices());
}

CGlobalResourcePool* CreateGlobalResourcePool(CGlobalResourcePool::SServices services)
{
    if (!g_pResourcepool) {
        g_pResourcepool = new CGlobalResourcePool(std::move(services));
        CUTF8StringTable::SetFontCacheLookup(&PoolFontLookup);
    }
    return g_pResourcepool;
}

CGlobalResourcePool* GetGlobalResourcePool()
{
    return g_pResourcepool;
}
