#pragma once
// The window base of every page, dialog and control: a rectangle in console screen coordinates,
// a parent, the ordered child list with a map by resource id, the controls built from layout
// records (owned), and the tree's behaviour: paint first-added first, offer input last-added
// first until a child consumes it, the periodic update pass, the focus list and notifications.
//
// Handlers answer true when they did NOT consume the event and false when they did.

#include "Array.h"
#include "KeySymbols.h"
#include "Rect.h"
#include "StdStr.h"

#include <sys/time.h>

#include <functional>
#include <unordered_map>

class CDC;
class CWnd;
class DFBImage;
class CGlobalResourceDescriptor;

namespace Notifier
{
class MessageMediator
{
public:
    virtual bool OnNotify(unsigned, long const*, long*) { return true; }

protected:
    // Not virtual, so that OnNotify is the first operation of every window's virtual table and the
    // window's own destructor follows SetVisible; protected, so nothing deletes through this base.
    ~MessageMediator() = default;
};
}  // namespace Notifier

// The focus list: windows in it take input before the main screen and paint after the tree.
extern CArray<CWnd*, CWnd*> g_apFocusedObjectMap;
// Controls that took the current left press; the render loop empties it on release.
extern CArray<CWnd*, CWnd*> g_apLastWndMouseDown;
extern CArray<CStdStr<char>, CStdStr<char>> g_strDebugStrings;
extern CArray<CRect, CRect> g_rcDebugAreas;
extern int g_RenderDebug;
// The control-editor debug switch and the value pop-up toggle of the GUI configuration.
extern bool g_bControlEditorDebug;
extern bool g_bValuePopUp;
// The last mouse position in console coordinates, written by the render loop.
extern CPoint g_ptMousePosition;

// Wall clock of the windows (button on-times, auto-repeat, debug timing); tests set their own.
typedef void (*WndClockFn)(timeval*);
void SetWndClock(WndClockFn fn);
timeval WndNow();
// Microseconds from a to b.
double WndElapsedMicroseconds(const timeval& a, const timeval& b);

// Images from the resource pool (null / empty without a pool).
DFBImage* WndImage(int imageID);
CRect WndImageBounds(int imageID);

// The debug description of a parameter binding: " ( <path> <path-type word><parameter name> )";
// path types without a word give only " ( <path>  )". The rotary control spells the master word
// without its leading space. Names come from the parameter name tables, looked up within their bounds.
CStdStr<char> DescribeBinding(int pathType, int path, int parameter, int nameMessageType, bool rotaryWords,
                              const CStdStr<char>& extra = CStdStr<char>());

// Notification codes that controls send to their parents.
enum enWndNotification : unsigned {
    enNotifyPress = 1,
    enNotifyChosen = 2,
    enNotifyRelease = 4,
    enNotifyValueChanged = 6,
    enNotifyTextChanged = 7,
    enNotifyItemChosen = 8,
    enNotifyFocusLost = 9
};

class CWnd : public Notifier::MessageMediator
{
public:
    explicit CWnd(CWnd* parent = nullptr);
    CWnd(CRect const& rect, CWnd* parent);
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Virtual operations, in the order of the window base.
    virtual bool IsDirty() const { return m_bDirty; }
    virtual void SetDirty(bool dirty) { m_bDirty = dirty; }
    virtual void forwardshimSetPath(int) {}
    virtual void AddControlTabMap(CWnd*) {}
    virtual CStdStr<char> GetObjectData();
    virtual bool IsVisible() const { return m_bVisible; }
    virtual void SetVisible(bool visible) { m_bVisible = visible; }
    virtual ~CWnd();
    virtual void SetBackGroundBitmapID(int id) { m_nBackGroundBitmapID = id; }
    virtual int GetActualBackGroundBitmapID() const { return m_nBackGroundBitmapID; }
    virtual void DrawBackGround(CDC* dc, int imageID);
    virtual void DrawAlphaBackGround(CDC* dc, int imageID);
    virtual void OffsetWindowAndChildren(CPoint const& offset);
    virtual void SetCrossHairHighLight(int) {}
    virtual void SetHighLight(bool on) { m_bHighLight = on; }
    virtual bool GetHighLight() const { return m_bHighLight; }
    virtual void SetFocus(bool focus);
    virtual void OnPostCreate() {}
    virtual void OnInitDynamicResources() {}
    virtual void OnInit() {}
    virtual void SetWindowPos(CRect const& rect) { m_rcWindow = rect; }
    virtual void SetWindowPos(CPoint const& point) { m_rcWindow.MoveToXY(point); }
    virtual void SetWindowPos(int x, int y) { m_rcWindow.MoveToXY(x, y); }
    virtual void SetWindowText(CStdStr<char> const& text) { m_strWindowText = text; }
    virtual CStdStr<char> const& GetWindowText() const { return m_strWindowText; }
    virtual bool OnPaint(CDC* dc);
    virtual bool OnPaintAlpha(CDC* dc);
    virtual bool OnDebugPaint(CDC* dc);
    virtual bool OnDebugPaintAlpha(CDC* dc);
    virtual bool OnLButtonDown(CPoint const& point);
    virtual bool OnMouseMove(CPoint const& point);
    virtual bool OnLButtonUp(CPoint const& point);
    virtual bool OnRButtonDown(CPoint const& point);
    virtual bool OnRButtonUp(CPoint const& point);
    virtual bool OnMouseWheel(int delta);
    virtual bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers);
    virtual bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) { return true; }
    virtual bool OnNotifyChild(CWnd*, unsigned, long, long, long, long) { return true; }
    virtual bool InvalidateRect(CRect const&) { return true; }
    virtual bool OnDraw(CDC*) { return true; }
    virtual bool OnEraseBackGround(CDC*) { return true; }
    virtual bool OnUpdateControlWithGlobalData();
    virtual bool InitialiseFonts() { return true; }
    virtual bool ReInitialiseFonts();
    virtual bool DestroyFonts();
    virtual void SetSlotNumber(int slot) { m_nSlotNumber = slot; }
    virtual int GetSlotNumber() const { return m_nSlotNumber; }
    virtual void SetChannelNumber(int channel);
    virtual void SetParterChannelNumber(int) {}
    virtual int GetChannelNumber() const { return m_nChannelNumber; }
    virtual long GetResourceID() const { return m_lResourceID; }
    virtual void SetResourceID(long id) { m_lResourceID = id; }

    // Non-virtual operations.
    void CreateWindow(CWnd* parent, CRect const& rect, CStdStr<char> const& text, long style);
    void SetObjectName(CStdStr<char> name) { m_strObjectName = name; }
    CStdStr<char> const& GetObjectName() const { return m_strObjectName; }
    void SetParentID(long id) { m_lParentID = id; }
    long GetParentID() const { return m_lParentID; }
    CWnd* GetUnsafeParentWnd() const { return m_pParentWnd; }
    CRect const& GetWindowRect() const { return m_rcWindow; }
    CRect GetWindowPos() const { return m_rcWindow; }
    bool GotFocus() const { return m_bFocus; }
    long GetStyle() const { return m_lStyle; }

    void AddToMap(CWnd* child);
    void AddObjectMapRelative(CWnd* child, CRect& rect, CStdStr<char>& text, int style);
    void AddObjectMapRelativeP(CWnd* child, CRect& rect, CStdStr<char>& text, int style, CStdStr<char>& name);
    void AddStdMessageBoxP(CWnd* box, CStdStr<char>& name);
    void AddObjectSizeToImage(CWnd* child, CPoint const& topLeft, int imageID, CStdStr<char>& text, int style);
    void AddIntegerDisplayControlMap(CWnd* parent, int x, int y, DFBImage* image);
    // Builds the controls of the layout records filed under the parent id (control factory).
    void AddWndDynamicResources(int parentID);
    // Makes the window the owner of a control built from a layout record.
    void AddDynamicResource(CWnd* control) { m_apDynamicResources.Add(control); }

    CWnd* GetDynamicResource(long id) const;
    CWnd* GetDynamicResourceEx(long id, long parentID) const;
    void ShowResource(bool show, long id, long parentID);
    void SetResourcePath(int path, long id, long parentID);
    void SetVisibleByParentID(long parentID, bool visible);
    void SetVisibleByID(long id, bool visible);
    template <typename T>
    void SetControlY(int id, int y)
    {
        if (CWnd* child = GetDynamicResource(id))
            child->SetWindowPos(child->GetWindowRect().left, y);
    }

    int GetChildCount() const { return m_apChildWindows.GetSize(); }
    CWnd* GetChild(int index) const { return m_apChildWindows[index]; }
    int GetOwnedCount() const { return m_apDynamicResources.GetSize(); }

    // Page title line of full-screen pages: the string of the id (none for -1) and the
    // information line of the console's three name strings, cut to 208 pixels with "...".
    void DrawPageString(CDC* dc, int stringID);
    // The information line built from three texts, each appended and then cut to fit the width.
    static CStdStr<char> BuildPageInfoLine(const CStdStr<char> (&texts)[3],
                                           const std::function<int(const CStdStr<char>&)>& width);

    static void FlushFocusBuffer();
    // Calls fn on each window of the focus list as it stood at the call, skipping those that an
    // earlier call took off the list (or destroyed): handlers may change the list while it is
    // walked. The walk stops at the first false answer; the answer is returned.
    template <typename Fn>
    static bool ForEachFocusedWindow(Fn fn)
    {
        CArray<CWnd*, CWnd*> snapshot = g_apFocusedObjectMap;
        for (int i = 0; i < snapshot.GetSize(); ++i)
        {
            CWnd* wnd = snapshot[i];
            if (!IsOnList(g_apFocusedObjectMap, wnd))
                continue;
            if (!fn(wnd))
                return false;
        }
        return true;
    }
    static bool IsOnList(CArray<CWnd*, CWnd*> const& list, CWnd const* wnd);

protected:
    // Drags a box of the given length along one axis: its leading edge follows the pointer less the
    // grab offset, kept at or after low and its trailing edge at or before high (high wins when the
    // track is shorter than the box).
    static void DragAlongTrack(CRect& box, CPoint const& point, CPoint const& grabOffset, bool horizontal,
                               int length, int low, int high);

    CArray<CWnd*, CWnd*> m_apChildWindows;
    CArray<CWnd*, CWnd*> m_apDynamicResources;
    std::unordered_map<long, CWnd*> m_mapResourceIDs;
    timeval m_tvDebugPaintStart{};
    timeval m_tvDebugPaintEnd{};
    CStdStr<char> m_strObjectName;
    CRect m_rcWindow;
    CStdStr<char> m_strWindowText;
    long m_lStyle = 0;
    CWnd* m_pParentWnd = nullptr;
    bool m_bVisible = true;
    bool m_bFocus = false;
    bool m_bHighLight = false;
    int m_nBackGroundBitmapID = -1;
    int m_nChannelNumber = -1;
    int m_nSlotNumber = -1;
    long m_lResourceID = -1;
    long m_lParentID = -1;
    bool m_bDirty = false;

public:
    // A general-purpose switch that the window base never reads; each window class gives it its
    // own meaning (a menu: no icon column).
    bool m_bCompact = false;

private:
    template <typename Fn>
    bool OfferToChildren(Fn fn);
    bool DebugSelected() const;
};

// The main window that pages ask questions of (the main console screen); null until it is set.
CWnd* AfxGetMainWindow();
void AfxSetMainWindow(CWnd* wnd);
