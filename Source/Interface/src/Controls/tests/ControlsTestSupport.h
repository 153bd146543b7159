#pragma once
// Shared pieces of the window and control tests: a resource pool whose images are sizes only (no
// display), a window that records what reaches it, and removal of the test's shared-memory
// objects (the parameter store attaches them under the test's own prefix).

#include "DirectFBFont.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "RenderGlobals.h"
#include "SharedMemoryComms.h"
#include "Wnd.h"
#include "ShmPrefixCleanup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ctltest
{
struct FakeImages
{
    std::map<std::string, std::pair<int, int>> files;
    std::map<const DFBImage*, std::pair<int, int>> decoded;

    CGlobalResourcePool::SServices Services()
    {
        CGlobalResourcePool::SServices s;
        s.loadImage = [this](DFBImage& image, const std::string& path) {
            auto it = files.find(path);
            decoded[&image] = it == files.end() ? std::make_pair(0, 0) : it->second;
            return it != files.end();
        };
        s.currentSecond = [] { return 1000ul; };
        s.logLoadFailure = [](const std::string&) {};
        s.width = [this](const DFBImage& i) { return decoded.count(&i) ? decoded[&i].first : 0; };
        s.height = [this](const DFBImage& i) { return decoded.count(&i) ? decoded[&i].second : 0; };
        return s;
    }
};

// The process's pool, created once with stand-in images; the fail-safe picture is 32 x 32.
inline FakeImages& Images()
{
    static FakeImages* images = [] {
        auto* f = new FakeImages();
        f->files[".//FailSafeImage//blobtest.png"] = {32, 32};
        CreateGlobalResourcePool(f->Services());
        return f;
    }();
    return *images;
}

// Registers image `id` with the given size (before its first use).
inline void FakeImage(int id, int w, int h)
{
    FakeImages& images = Images();
    const std::string path = "fake/" + std::to_string(id) + ".png";
    images.files[path] = {w, h};
    CStdStr<char> p(path.c_str());
    GetGlobalResourcePool()->AddImage(false, p, id);
}

#ifdef PELTOSET_DATA_DIR
// A font of the data folder's Vera face that measures text without a GL context (pixmap glyphs);
// null when the font file is missing. One per size, kept for the whole program.
inline IDirectFBFont* MeasuringFont(int size = 12)
{
    static std::map<int, std::unique_ptr<CFont>> fonts;
    std::unique_ptr<CFont>& font = fonts[size];
    if (!font)
    {
        font = std::make_unique<CFont>();
        const uint8_t pixmap = g_DebugFlags.bUseFontPixMap;
        g_DebugFlags.bUseFontPixMap = 1;
        std::string path = std::string(PELTOSET_DATA_DIR) + "/Fonts/ttf-bitstream-vera-1.10/Vera.ttf";
        font->GetFont()->Create(&path[0], size);
        g_DebugFlags.bUseFontPixMap = pixmap;
    }
    return font->GetFont()->m_pFont ? font->GetFont() : nullptr;
}
#endif

struct Notification
{
    CWnd* sender;
    unsigned code;
    long a, b;
};

// A window that records the events offered to it and the notifications of its children.
class RecordingWnd : public CWnd
{
public:
    RecordingWnd(std::vector<std::string>* log, std::string name, bool consume, CRect rect = CRect(0, 0, 1024, 768))
        : CWnd(rect, nullptr), m_log(log), m_name(std::move(name)), m_consume(consume)
    {
    }
    bool OnLButtonDown(CPoint const& p) override { return Record("down", CWnd::OnLButtonDown(p)); }
    bool OnMouseMove(CPoint const& p) override { return Record("move", CWnd::OnMouseMove(p)); }
    bool OnLButtonUp(CPoint const& p) override { return Record("up", CWnd::OnLButtonUp(p)); }
    bool OnKeyDown(DFBInputDeviceKeySymbol k, int m) override { return Record("key", CWnd::OnKeyDown(k, m)); }
    bool OnUpdateControlWithGlobalData() override { return Record("update", CWnd::OnUpdateControlWithGlobalData()); }
    bool OnPaint(CDC* dc) override
    {
        if (m_log)
            m_log->push_back(m_name + ":paint");
        CWnd::OnPaint(dc);
        return m_paintResult;
    }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long) override
    {
        notes.push_back({sender, code, a, b});
        return true;
    }
    bool OnNotify(unsigned type, long const*, long* out) override
    {
        if (type == 31 && out)
            *reinterpret_cast<unsigned char*>(out) = m_effectsMode ? 1 : 0;
        return true;
    }
    void InitialiseHooksLogged() {}
    bool InitialiseFonts() override { return Hook("fonts"); }
    void OnInitDynamicResources() override { Hook("dynamic"); }
    void OnPostCreate() override { Hook("postcreate"); }
    void OnInit() override { Hook("init"); }

    std::vector<Notification> notes;
    bool m_paintResult = true;
    bool m_effectsMode = false;

private:
    bool Hook(const char* what)
    {
        if (m_log)
            m_log->push_back(m_name + ":" + what);
        return true;
    }
    bool Record(const char* what, bool childrenResult)
    {
        if (!childrenResult)
            return false;
        if (m_log)
            m_log->push_back(m_name + ":" + what);
        return !m_consume;
    }
    std::vector<std::string>* m_log;
    std::string m_name;
    bool m_consume;
};

// A wall clock that tests move by hand (installed with SetWndClock(&ctltest::ManualClock::Read)).
struct ManualClock
{
    static timeval& Now()
    {
        static timeval now{5000, 0};
        return now;
    }
    static void Read(timeval* tv) { *tv = Now(); }
    static void Advance(double seconds)
    {
        long long us = (long long)Now().tv_sec * 1000000 + Now().tv_usec + (long long)std::llround(seconds * 1e6);
        Now().tv_sec = time_t(us / 1000000);
        Now().tv_usec = suseconds_t(us % 1000000);
    }
};

// A layout record of a test page: control type, resource id, top-left, binding path type and path.
inline CGlobalResourceDescriptor LayoutRecord(int type, long parentID, int x, int y, int pathType = -1, int path = -1,
                                              int parameter = -1)
{
    CGlobalResourceDescriptor r;
    r.SetParentID(parentID);
    r.SetResourceType(type);
    r.SetResourceID(1000 + type);
    r.SetTopLeft(CPoint(x, y));
    r.SetPathType(pathType);
    r.SetPath(path);
    r.SetParameter(parameter);
    return r;
}

// Removes the shared-memory objects of the test's prefix when the program ends.
using ShmCleanup = testsupport::CShmPrefixCleanup;
}  // namespace ctltest
