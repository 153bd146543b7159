#pragma once
// The resource pool: every user-interface image by image ID (registered at start-up, decoded on
// first use, kept in a cache stamped with the second of its last use, replaced by the fail-safe
// picture when its file cannot be had), the pool's fonts and the cursor image. One pool exists;
// it is created during start-up and used on the main thread only.

#include "DFBImage.h"
#include "DirectFBFont.h"
#include "GlobalResourceDescriptor.h"
#include "ImageHelper.h"
#include "Rect.h"
#include "StdStr.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CGlobalResourcePool
{
public:
    // What the pool needs of the world, replaceable so that the cache can be tested without a
    // display or a real clock. The defaults decode with DFBImage::LoadImage, read the wall clock's
    // seconds and write load failures to the deferred logger.
    struct SServices {
        std::function<bool(DFBImage& image, const std::string& path)> loadImage;
        std::function<unsigned long()> currentSecond;
        std::function<void(const std::string& path)> logLoadFailure;
        // Image size as decoded; replaceable for images that a test loader stands in for.
        std::function<int(const DFBImage& image)> width;
        std::function<int(const DFBImage& image)> height;
    };
    static SServices DefaultServices();

    CGlobalResourcePool();
    explicit CGlobalResourcePool(SServices services);
    virtual ~CGlobalResourcePool();
    CGlobalResourcePool(const CGlobalResourcePool&) = delete;
    CGlobalResourcePool& operator=(const CGlobalResourcePool&) = delete;

    // Start-up: string maps, fonts, settings file, cursor, start-up images and splash, the image
    // registry, then the layout tables. Both arguments are unused.
    void Initialise(IDirectFB*, DFBImage*);
    void ResourceDescriptorInitialise();
    // The generic layout table: fetches the global list and leaves it unchanged.
    void InitialiseDynamicResources();
    // The sub-mix, matrix and masters detail layouts, appended to the global list
    // (SubMixDetailLayout.h, MatrixDetailLayout.h, MastersDetailLayout.h).
    void InitialiseDynamicResourcesLNZSubMixDetail();
    void InitialiseDynamicResourcesLNZAuxReturnDetail();
    void InitialiseDynamicResourcesLNZMatrixDetail();
    void InitialiseDynamicResourcesLNZMastersDetail();
    // The input-channel detail layout, appended to the global list (InputChannelDetailLayout.h).
    void InitialiseDynamicResourcesLNZInputChannelDetail();
    // The output overview layout, appended to the global list (OutputOverviewLayout.h).
    void InitialiseDynamicResourcesLNZOutputOverview();
    // The dialog layout table, appended to the global list (DialogLayoutTable.h).
    void InitialiseDynamicResourcesDialogs();

    // Images.
    DFBImage* GetImageFromID(int id);
    CRect GetImageBounds(int id);
    int GetPointerWidth(int id);
    int GetPointerWidth(bool mini, bool ledRing);
    DFBImage* GetSplashScreen();
    DFBImage* GetWindowsCursor() { return &m_imgCursor; }
    DFBImage* GetMenuBottomRightCorner() { return GetImageFromID(4); }
    DFBImage* GetMenuTopRightCorner() { return GetImageFromID(5); }
    DFBImage* GetMenuBottomLeftCorner() { return GetImageFromID(6); }
    DFBImage* GetMenuTopLeftCorner() { return GetImageFromID(7); }
    DFBImage* GetMenuTop() { return GetImageFromID(8); }
    DFBImage* GetMenuLeft() { return GetImageFromID(9); }
    DFBImage* GetMenuBottom() { return GetImageFromID(10); }
    DFBImage* GetMenuRight() { return GetImageFromID(11); }
    // true: frees the images idle for more than one whole second; false: frees every image.
    void ClearCache(bool onlyIdle);
    void SetReloadFlags() { ClearCache(false); }
    int ReportCacheImageNumber() { return m_nCacheImageNumber; }
    int ReportCacheSize() { return m_nCacheSize; }

    // Registration. A second registration of an ID keeps the first path.
    void AddImage(bool loadNow, CStdStr<char>& path, int id, DFBImage* = nullptr);
    void AddImageSet(CStdStr<char> pattern, int count, int baseID, DFBImage* = nullptr);
    void AddRevImageSet(CStdStr<char> pattern, int count, int baseID, DFBImage* = nullptr);
    void InsertImagePathToMap(const CStdStr<char>& path, int id, DFBImage* = nullptr);
    void LoadImageToMap(const CStdStr<char>& path, int id, DFBImage* = nullptr);

    bool IsCursorHidden() const { return m_bCursorHidden; }
    void SetCursorHidden(bool hidden) { m_bCursorHidden = hidden; }
    bool IsCursorHand() const { return m_bCursorHand; }

    // Fonts.
    IDirectFBFont* LookupFont(int language, const CStdStr<char>& fontFile, int size, bool bold, bool italic);
    void CreateFontDFB(IDirectFB* dfb, CStdStr<char> fontFile, CFont& holder, int size, int = 0);
    void RegenerateFonts(IDirectFB* dfb);
    void FreeSmallPointFont() { m_fntSmallPoint.DestroyFont(); }
    IDirectFBFont* GetSmallPointFont() { return m_fntSmallPoint.GetFont(); }
    IDirectFBFont* GetMediumPointFont() { return m_fntMediumPoint.GetFont(); }
    IDirectFBFont* GetLargePointFont() { return m_fntLargePoint.GetFont(); }
    IDirectFBFont* GetButtonFont() { return m_fntButton.GetFont(); }
    IDirectFBFont* GetMenuFont() { return m_fntMenu.GetFont(); }
    IDirectFBFont* GetDorvTextBoxFont() { return m_fntDorvTextBox.GetFont(); }
    IDirectFBFont* GetTinyPointFont() { return m_fntTinyPoint.GetFont(); }
    IDirectFBFont* GetEQScaleFont() { return m_fntEQScale.GetFont(); }
    IDirectFBFont* GetMultiLinePointFont() { return m_fntMultiLinePoint.GetFont(); }
    IDirectFBFont* GetMultiLineSmallPointFont() { return m_fntMultiLineSmallPoint.GetFont(); }
    IDirectFBFont* GetChannelNameFont() { return m_fntChannelName.GetFont(); }

    // The registered path of an ID, or null; for diagnostics and tests.
    const CStdStr<char>* FindImagePath(int id) const;
    int RegisteredImageCount() const { return static_cast<int>(m_mapImagePaths.size()); }

private:
    void RegisterImageSet(const CStdStr<char>& pattern, int count, int baseID, bool reverse);
    int Width(const DFBImage* image) const;
    int Height(const DFBImage* image) const;

    CFont m_fntSmallPoint;
    CFont m_fntMediumPoint;
    CFont m_fntLargePoint;
    CFont m_fntButton;
    CFont m_fntMenu;
    CFont m_fntDorvTextBox;
    CFont m_fntTinyPoint;
    CFont m_fntEQScale;
    CFont m_fntMultiLinePoint;
    CFont m_fntMultiLineSmallPoint;
    CFont m_fntChannelName;
    DFBImage m_imgCursor;
    DFBImage m_imgUnused;
    bool m_bCursorHidden = false;
    bool m_bCursorHand = false;
    int m_nCacheImageNumber = 0;
    int m_nCacheSize = 0;
    std::map<int, std::pair<unsigned long, DFBImage*>> m_mapImageCache;
    std::set<int> m_setFailedImageIDs;
    DFBImage* m_pFailSafeImage = nullptr;
    std::map<int, CStdStr<char>> m_mapImagePaths;
    std::map<std::string, CFont*> m_mapFontCache;
    std::map<int, bool> m_mapImageFlags;
    // Cache fonts that a regeneration took out of the cache: windows may still draw with them, so
    // they live as long as the pool.
    std::vector<CFont*> m_apRetiredFonts;
    SServices m_services;
};

// Creates the one pool (once, during start-up) and returns it.
CGlobalResourcePool* CreateGlobalResourcePool();
// The same with stand-in services (tests without a display); a pool that exists already stays.
CGlobalResourcePool* CreateGlobalResourcePool(CGlobalResourcePool::SServices services);
// The pool; null before CreateGlobalResourcePool.
CGlobalResourcePool* GetGlobalResourcePool();

// The layout tables that start-up runs, in their fixed order. A table appends its control layout
// records to the list it is given.
typedef void (*LayoutTableBuilder)(CGlobalResourceList& list);
struct SLayoutTable {
    const char* name;
    LayoutTableBuilder build;  // null until the table's subsystem is built
};
// The start-up order of the layout tables.
extern const SLayoutTable g_aStartupLayoutTables[];
extern const int g_nStartupLayoutTableCount;
// Runs every table that exists, in order, into `list`.
void RunLayoutTables(const SLayoutTable* tables, int count, CGlobalResourceList& list);
