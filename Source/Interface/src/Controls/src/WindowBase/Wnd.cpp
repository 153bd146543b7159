#include "Wnd.h"

#include "BMAContainer.h"
#include "DC.h"
#include "DFBImage.h"
#include "DeferredLogger.h"
#include "GenericPPCInterface.h"
#include "GlobalResourcePool.h"
#include "LogicalControls/ParameterNames.h"
#include "UTF8StringTable.h"

namespace
{
CWnd* g_pMainWindow = nullptr;

void RealClock(timeval* tv) { gettimeofday(tv, nullptr); }
WndClockFn g_pfnClock = &RealClock;

void RemoveAll(CArray<CWnd*, CWnd*>& list, CWnd const* wnd)
{
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list[i] == wnd)
            list.RemoveAt(i);
}
}  // namespace

CArray<CWnd*, CWnd*> g_apFocusedObjectMap;
CArray<CWnd*, CWnd*> g_apLastWndMouseDown;
CArray<CStdStr<char>, CStdStr<char>> g_strDebugStrings;
CArray<CRect, CRect> g_rcDebugAreas;
int g_RenderDebug = 0;
bool g_bControlEditorDebug = false;
bool g_bValuePopUp = false;
CPoint g_ptMousePosition;

void SetWndClock(WndClockFn fn) { g_pfnClock = fn ? fn : &RealClock; }

timeval WndNow()
{
    timeval tv{};
    g_pfnClock(&tv);
    return tv;
}

double WndElapsedMicroseconds(const timeval& a, const timeval& b)
{
    return double(b.tv_sec - a.tv_sec) * 1000000.0 + double(b.tv_usec - a.tv_usec);
}

DFBImage* WndImage(int imageID)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageFromID(imageID) : nullptr;
}

CRect WndImageBounds(int imageID)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageBounds(imageID) : CRect(0, 0, 0, 0);
}

CWnd* AfxGetMainWindow() { return g_pMainWindow; }
void AfxSetMainWindow(CWnd* wnd) { g_pMainWindow = wnd; }

CWnd::CWnd(CWnd* parent) : CWnd(CRect(0, 0, 0, 0), parent) {}

CWnd::CWnd(CRect const& rect, CWnd* parent) : m_strObjectName("Wnd"), m_rcWindow(rect), m_pParentWnd(parent)
{
    m_mapResourceIDs.reserve(100);
    // The last step of construction; derived classes are not built yet, so this is the base's.
    SetDirty(true);
}

CWnd::~CWnd()
{
    // A destroyed window leaves the global lists so that nothing calls it afterwards.
    RemoveAll(g_apFocusedObjectMap, this);
    RemoveAll(g_apLastWndMouseDown, this);
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
    m_mapResourceIDs.clear();
    for (int i = 0; i < m_apDynamicResources.GetSize(); ++i)
    {
        CWnd* owned = m_apDynamicResources[i];
        m_apDynamicResources[i] = nullptr;
        delete owned;
    }
    m_apDynamicResources.clear();
    m_apChildWindows.clear();
}

bool CWnd::IsOnList(CArray<CWnd*, CWnd*> const& list, CWnd const* wnd)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == wnd)
            return true;
    return false;
}

CStdStr<char> CWnd::GetObjectData()
{
    return m_pParentWnd ? m_pParentWnd->GetObjectName() : CStdStr<char>();
}

bool CWnd::DebugSelected() const { return g_RenderDebug != 0 || g_bControlEditorDebug; }

void CWnd::DrawBackGround(CDC* dc, int imageID)
{
    if (g_RenderDebug != 0)
    {
        m_tvDebugPaintStart = WndNow();
        m_tvDebugPaintEnd = WndNow();
        CStdStr<char> text;
        text.Format(" Background drw %d usec",
                    static_cast<int>(WndElapsedMicroseconds(m_tvDebugPaintStart, m_tvDebugPaintEnd)));
        g_strDebugStrings.Add(text);
        g_rcDebugAreas.Add(m_rcWindow);
        return;
    }
    int id = imageID != -1 ? imageID : GetActualBackGroundBitmapID();
    if (id == -1 || dc == nullptr)
        return;
    if (DFBImage* image = WndImage(id))
        dc->Blit(image, m_rcWindow.left, m_rcWindow.top);
}

void CWnd::DrawAlphaBackGround(CDC* dc, int imageID)
{
    int id = imageID != -1 ? imageID : GetActualBackGroundBitmapID();
    if (id == -1 || dc == nullptr)
        return;
    if (DFBImage* image = WndImage(id))
        dc->AlphaBlend(image, m_rcWindow.left, m_rcWindow.top);
}

void CWnd::OffsetWindowAndChildren(CPoint const& offset)
{
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
    {
        CWnd* child = m_apChildWindows[i];
        CRect moved = child->GetWindowRect();
        moved.OffsetRect(offset);
        child->SetWindowPos(moved);
    }
}

void CWnd::SetFocus(bool focus)
{
    if (focus)
    {
        m_bFocus = true;
        // Take the focus from whoever holds it; each SetFocus(false) removes that window from
        // the list, so walk a copy.
        CArray<CWnd*, CWnd*> holders = g_apFocusedObjectMap;
        for (int i = 0; i < holders.GetSize(); ++i)
            if (IsOnList(g_apFocusedObjectMap, holders[i]))
                holders[i]->SetFocus(false);
        m_bFocus = true;
        g_apFocusedObjectMap.clear();
        g_apFocusedObjectMap.Add(this);
    }
    else
    {
        m_bFocus = false;
        for (int i = 0; i < g_apFocusedObjectMap.GetSize(); ++i)
            if (g_apFocusedObjectMap[i] == this)
            {
                g_apFocusedObjectMap.RemoveAt(i);
                break;
            }
    }
}

void CWnd::FlushFocusBuffer()
{
    CArray<CWnd*, CWnd*> holders = g_apFocusedObjectMap;
    for (int i = 0; i < holders.GetSize(); ++i)
        if (IsOnList(g_apFocusedObjectMap, holders[i]))
            holders[i]->SetFocus(false);
    g_apFocusedObjectMap.clear();
}

bool CWnd::OnPaint(CDC* dc)
{
    const bool debug = DebugSelected();
    // Index walk with the size read each step: a child's paint may add windows.
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
    {
        CWnd* child = m_apChildWindows[i];
        if (child->m_bFocus || !child->IsVisible())
            continue;
        if (!(debug ? child->OnDebugPaint(dc) : child->OnPaint(dc)))
            break;
    }
    return true;
}

bool CWnd::OnPaintAlpha(CDC* dc)
{
    const bool debug = DebugSelected();
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
    {
        CWnd* child = m_apChildWindows[i];
        if (child->m_bFocus || !child->IsVisible())
            continue;
        if (!(debug ? child->OnDebugPaintAlpha(dc) : child->OnPaintAlpha(dc)))
            break;
    }
    return true;
}

bool CWnd::OnDebugPaint(CDC* dc)
{
    m_tvDebugPaintStart = WndNow();
    OnPaint(dc);
    m_tvDebugPaintEnd = WndNow();
    CStdStr<char> text;
    text.Format("%s %s -t %d", m_strObjectName.c_str(), GetObjectData().c_str(),
                static_cast<int>(WndElapsedMicroseconds(m_tvDebugPaintStart, m_tvDebugPaintEnd)));
    g_strDebugStrings.Add(text);
    g_rcDebugAreas.Add(m_rcWindow);
    return true;
}

bool CWnd::OnDebugPaintAlpha(CDC* dc)
{
    m_tvDebugPaintStart = WndNow();
    OnPaintAlpha(dc);
    m_tvDebugPaintEnd = WndNow();
    CStdStr<char> text;
    text.Format("AL %s %s -t %d", m_strObjectName.c_str(), GetObjectData().c_str(),
                static_cast<int>(WndElapsedMicroseconds(m_tvDebugPaintStart, m_tvDebugPaintEnd)));
    g_strDebugStrings.Add(text);
    g_rcDebugAreas.Add(m_rcWindow);
    return true;
}

template <typename Fn>
bool CWnd::OfferToChildren(Fn fn)
{
    // Topmost (last added) first. The index is re-checked each step, so a handler that changes
    // the child list cannot make the walk read past its end.
    for (int i = m_apChildWindows.GetSize() - 1; i >= 0; --i)
    {
        if (i >= m_apChildWindows.GetSize())
            continue;
        CWnd* child = m_apChildWindows[i];
        if (!child->IsVisible())
            continue;
        if (!fn(child))
            return false;
    }
    return true;
}

bool CWnd::OnLButtonDown(CPoint const& p)
{
    return OfferToChildren([&](CWnd* c) { return c->OnLButtonDown(p); });
}
bool CWnd::OnMouseMove(CPoint const& p)
{
    return OfferToChildren([&](CWnd* c) { return c->OnMouseMove(p); });
}
bool CWnd::OnLButtonUp(CPoint const& p)
{
    return OfferToChildren([&](CWnd* c) { return c->OnLButtonUp(p); });
}
bool CWnd::OnRButtonDown(CPoint const& p)
{
    return OfferToChildren([&](CWnd* c) { return c->OnRButtonDown(p); });
}
bool CWnd::OnRButtonUp(CPoint const& p)
{
    return OfferToChildren([&](CWnd* c) { return c->OnRButtonUp(p); });
}
bool CWnd::OnMouseWheel(int delta)
{
    return OfferToChildren([&](CWnd* c) { return c->OnMouseWheel(delta); });
}
bool CWnd::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    return OfferToChildren([&](CWnd* c) { return c->OnKeyDown(key, modifiers); });
}
bool CWnd::OnUpdateControlWithGlobalData()
{
    return OfferToChildren([&](CWnd* c) { return c->OnUpdateControlWithGlobalData(); });
}

bool CWnd::ReInitialiseFonts()
{
    for (int i = m_apChildWindows.GetSize() - 1; i >= 0; --i)
        if (!m_apChildWindows[i]->ReInitialiseFonts())
            return false;
    return true;
}

bool CWnd::DestroyFonts()
{
    for (int i = m_apChildWindows.GetSize() - 1; i >= 0; --i)
        if (!m_apChildWindows[i]->DestroyFonts())
            return false;
    return true;
}

void CWnd::SetChannelNumber(int channel)
{
    m_nChannelNumber = channel;
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
        if (m_apChildWindows[i]->IsVisible())
            m_apChildWindows[i]->SetChannelNumber(channel);
}

void CWnd::CreateWindow(CWnd* parent, CRect const& rect, CStdStr<char> const& text, long style)
{
    m_rcWindow = rect;
    m_strWindowText = text;
    m_lStyle = style;
    m_pParentWnd = parent;
}

void CWnd::AddToMap(CWnd* child)
{
    m_apChildWindows.Add(child);
    const long id = child->GetResourceID();
    if (id != -1)
        m_mapResourceIDs.emplace(id, child);  // the first child with an id keeps it
}

void CWnd::AddObjectMapRelative(CWnd* child, CRect& rect, CStdStr<char>& text, int style)
{
    rect.OffsetRect(m_rcWindow.TopLeft());
    child->CreateWindow(this, rect, text, style);
    AddToMap(child);
    child->InitialiseFonts();
    child->OnInitDynamicResources();
    child->OnPostCreate();
    child->OnInit();
}

void CWnd::AddObjectMapRelativeP(CWnd* child, CRect& rect, CStdStr<char>& text, int style, CStdStr<char>& name)
{
    if (child == nullptr)
    {
        if (CDeferredLogger* logger = GetLogger())
            logger->LogMessage(1, 0, "DEBUG TRACE: Failed to add object map. NULL pointer for %s\n", name.c_str());
        return;
    }
    AddObjectMapRelative(child, rect, text, style);
}

void CWnd::AddStdMessageBoxP(CWnd* box, CStdStr<char>& name)
{
    CRect rect(347, 304, 842, 544);
    CStdStr<char> text("Message");
    AddObjectMapRelativeP(box, rect, text, 0, name);
}

void CWnd::AddObjectSizeToImage(CWnd* child, CPoint const& topLeft, int imageID, CStdStr<char>& text, int style)
{
    const CRect bounds = WndImageBounds(imageID);
    CRect rect(topLeft.x, topLeft.y, topLeft.x + bounds.Width(), topLeft.y + bounds.Height());
    CStdStr<char> copy(text);
    AddObjectMapRelative(child, rect, copy, style);
}

void CWnd::AddIntegerDisplayControlMap(CWnd* parent, int x, int y, DFBImage* image)
{
    const int w = image ? image->GetWidth() : 0;
    const int h = image ? image->GetHeight() : 0;
    CRect rect(x, y, x + w, y + h);
    CStdStr<char> name("fader");
    parent->AddObjectMapRelative(this, rect, name, 0);
}

CWnd* CWnd::GetDynamicResource(long id) const
{
    auto it = m_mapResourceIDs.find(id);
    return it == m_mapResourceIDs.end() ? nullptr : it->second;
}

CWnd* CWnd::GetDynamicResourceEx(long id, long parentID) const
{
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
    {
        CWnd* child = m_apChildWindows[i];
        if (child->GetResourceID() == id && child->m_lParentID == parentID)
            return child;
    }
    return nullptr;
}

void CWnd::ShowResource(bool show, long id, long parentID)
{
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
    {
        CWnd* child = m_apChildWindows[i];
        bool selected;
        if (id == -1 && parentID == -1)
            selected = true;
        else if (parentID == -1)
            selected = child->GetResourceID() == id;
        else if (id == -1)
            selected = child->m_lParentID == parentID;
        else
            selected = child->GetResourceID() == id && child->m_lParentID == parentID;
        if (selected)
            child->SetVisible(show);
    }
}

void CWnd::SetResourcePath(int path, long id, long parentID)
{
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
    {
        CWnd* child = m_apChildWindows[i];
        bool selected;
        if (parentID == -1)
            selected = true;
        else if (id == -1)
            selected = child->m_lParentID == parentID;
        else
            selected = child->GetResourceID() == id && child->m_lParentID == parentID;
        if (selected)
            child->forwardshimSetPath(path);
    }
}

void CWnd::SetVisibleByParentID(long parentID, bool visible)
{
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
        if (m_apChildWindows[i]->m_lParentID == parentID)
            m_apChildWindows[i]->SetVisible(visible);
}

void CWnd::SetVisibleByID(long id, bool visible)
{
    for (int i = 0; i < m_apChildWindows.GetSize(); ++i)
        if (m_apChildWindows[i]->GetResourceID() == id)
            m_apChildWindows[i]->SetVisible(visible);
}

CStdStr<char> DescribeBinding(int pathType, int path, int parameter, int nameMessageType, bool rotaryWords,
                              const CStdStr<char>& extra)
{
    static const struct {
        int pathType;
        const char* word;
    } words[] = {{1, " MicIn "},        {2, " Aux Ret "},     {3, " Submix "},      {4, " Master "},
                 {5, " Main Out "},     {6, " Monitor "},     {7, " Internal FX "}, {10, " VCA Groups "},
                 {12, " MuteGroup "},   {16, " InputStrip "}, {17, " InputDetail "}, {18, " OutputStrip "},
                 {19, " OutputDetail "}, {20, " MasterStrip "}, {21, " MasterBay "}};
    CStdStr<char> text(" (");
    text.AppendFormat(" %d ", path);
    for (const auto& w : words)
    {
        if (w.pathType != pathType)
            continue;
        text += (rotaryWords && pathType == 4) ? "Master " : w.word;
        if (nameMessageType >= 0 && nameMessageType < 7 && parameter >= 0 &&
            parameter < canControlNameCounts[pathType][nameMessageType] &&
            pachControlNames[pathType][nameMessageType] != nullptr)
        {
            const char* name = pachControlNames[pathType][nameMessageType][parameter];
            text += name ? name : "";
        }
        text += extra;
    }
    text += " )";
    return text;
}

CStdStr<char> CWnd::BuildPageInfoLine(const CStdStr<char> (&texts)[3],
                                      const std::function<int(const CStdStr<char>&)>& width)
{
    CStdStr<char> line;
    for (const CStdStr<char>& text : texts)
    {
        line += text;
        if (width(line) >= 208)
        {
            while (!line.empty() && width(line) >= 208)
                line.erase(line.size() - 1);
            line.erase(line.size() - std::min<size_t>(2, line.size()));
            line += "...";
        }
    }
    return line;
}

void CWnd::DrawPageString(CDC* dc, int stringID)
{
    CUTF8StringTable* table = GetUTFTable();
    const int language = table ? table->m_nLanguage : 0;
    dc->SetTextColour(255, 255, 255, 255);
    if (table)
        dc->SetFont(table->LookupFont(language, 5));
    if (stringID != -1 && table)
        dc->DrawStringAtPoint(table->LookupMapping(language, stringID), CPoint(128, 27));
    dc->SetTextColour(255, 255, 0, 255);
    if (table)
        dc->SetFont(table->LookupFont(language, 16, true, false));
    CStdStr<char> texts[3];
    for (int i = 0; i < 3; ++i)
    {
        ZevGConsoleString value{};
        if (m_cbaConsoleData)
            m_cbaConsoleData->GetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(33), 0, 5 + i, value);
        // Console strings are 13 bytes that need not end in a terminator.
        texts[i] = ConsoleStringText(value);
    }
    const CStdStr<char> line = BuildPageInfoLine(texts, [dc](const CStdStr<char>& t) { return dc->GetTextWidth(t); });
    dc->DrawStringAtPoint(line, CPoint(477, 27));
}

void CWnd::DragAlongTrack(CRect& box, CPoint const& point, CPoint const& grabOffset, bool horizontal, int length,
                          int low, int high)
{
    int32_t& start = horizontal ? box.left : box.top;
    int32_t& end = horizontal ? box.right : box.bottom;
    start = horizontal ? point.x - grabOffset.x : point.y - grabOffset.y;
    end = start + length;
    if (start < low)
        start = low, end = start + length;
    if (end > high)
        end = high, start = end - length;
}
