// The render loop: start-up of the console user interface, the frame, and the conversion of the
// shell's mouse and key events into console events.
#include "RenderLoop.h"

#include "BMAContainer.h"
#include "CIPString.h"
#include "ControlFactory.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GLHeaders.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "InternalRoutingTable.h"
#include "MainScreenInterface.h"
#include "MultiLineTextBox.h"
#include "PoolRenderResources.h"
#include "PostRenderParameters.h"
#include "RenderGlobals.h"
#include "RenderLoopGlobals.h"
#include "Shaders.h"
#include "TextBox.h"
#include "Wnd.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>

// The editor's own address on the message stream, defined with the main screen's network
// identity. Until that is part of the program the reference stays null and the status line shows
// no address.
extern MulticastStream::CIPString k_ipLocal __attribute__((weak));

const char* const kNoMainScreenNotice = "The main console screen is not part of this build";

namespace
{
constexpr int kConsoleWidth = 1024;
constexpr int kConsoleHeight = 768;

CStdStr<char> g_strStatusLine;
bool g_bStatusLoggedThisMinute = false;

CGlobalData& Data() { return CGlobalDataSingleton::Instance(); }

CWnd* MainScreen() { return AfxGetMainWindow(); }

IMainConsoleScreen* MainScreenServices()
{
    return dynamic_cast<IMainConsoleScreen*>(MainScreen());
}

long ElapsedMicroseconds(const timeval& from, const timeval& to)
{
    return static_cast<long>(WndElapsedMicroseconds(from, to));
}

// Places the console screen in the window along one axis: the letterbox range is what a smaller
// window leaves out, and the visible part runs to the console's end while the scroll is within it.
void PlaceAxis(int console, int window, int scroll, int& range, int& visible)
{
    if (window < console)
    {
        range = console - window;
        visible = scroll < range ? console - scroll : window;
    }
    else
    {
        range = 0;
        visible = window;
    }
}

// The geometry shared by init and resizeScene; init leaves the scroll offsets alone and sets the
// mouse offsets from them instead.
void PlaceConsoleScreen(bool atInit)
{
    CGlobalData& d = Data();
    PlaceAxis(kConsoleHeight, d.m_nViewHeight, d.m_nVerticalScrollOffset, d.m_nVerticalScrollRange,
              d.m_nVisibleHeight);
    const int visibleWidth = d.m_nVisibleWidth;
    PlaceAxis(kConsoleWidth, d.m_nViewWidth, d.m_nHorizontalScrollOffset, d.m_nHorizontalScrollRange,
              d.m_nVisibleWidth);
    if (atInit)
    {
        if (d.m_nViewHeight < kConsoleHeight)
            g_nMouseYOffset = d.m_nVerticalScrollRange - d.m_nVerticalScrollOffset;
        if (d.m_nViewWidth < kConsoleWidth)
        {
            g_nMouseXOffset = d.m_nHorizontalScrollOffset;
            d.m_nVisibleWidth = visibleWidth;
        }
    }
    tRenderScreenState& screen = RenderScreenState();
    screen.nVisibleWidth = d.m_nVisibleWidth;
    screen.nVisibleHeight = d.m_nVisibleHeight;
    screen.nHorizontalScroll = d.m_nHorizontalScrollOffset;
    screen.nVerticalScroll = d.m_nVerticalScrollOffset;
}

void OrthographicConsoleProjection(int viewportX, int viewportY, int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(viewportX, viewportY, width, height);
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Left button and moves: y flipped against the console height, both taken as 16-bit values.
CPoint ConsolePoint(int x, int y)
{
    return CPoint(static_cast<int16_t>(x) + g_nMouseXOffset,
                  static_cast<int16_t>(kConsoleHeight - y) - g_nMouseYOffset);
}

// Offers an event to every window of the focus list as it stood when the event arrived, while
// `more` holds. Handlers may take windows off the list (or destroy them) and add others: a window
// no longer on the list is passed over. True when some window consumed the event.
template <typename Offer, typename More>
bool OfferToFocusedWindows(Offer offer, More more)
{
    const CArray<CWnd*, CWnd*> snapshot = g_apFocusedObjectMap;
    bool consumed = false;
    for (int i = 0; i < snapshot.GetSize() && more(); ++i)
    {
        CWnd* wnd = snapshot[i];
        if (!CWnd::IsOnList(g_apFocusedObjectMap, wnd))
            continue;
        if (!offer(wnd))
            consumed = true;
    }
    return consumed;
}

template <typename Offer>
bool OfferToFocusedWindows(Offer offer)
{
    return OfferToFocusedWindows(offer, [] { return true; });
}

// The focused windows first while `delivering` holds; then the main screen when none of them
// consumed the event and `delivering` still holds.
template <typename Offer, typename More>
void OfferToFocusedThenMain(Offer offer, More delivering)
{
    if (!OfferToFocusedWindows(offer, delivering) && delivering())
        if (CWnd* main = MainScreen())
            offer(main);
}

template <typename Offer>
void OfferToFocusedThenMain(Offer offer)
{
    OfferToFocusedThenMain(offer, [] { return true; });
}

void RestorePointer()
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    if (pool && pool->IsCursorHidden())
    {
        WarpPointerTo(ptMouseDown.x, ptMouseDown.y);
        pool->SetCursorHidden(false);
    }
    g_bLMouseDown = false;
}

void PaintWindow(CWnd* wnd, CDC& dc)
{
    if (g_RenderDebug != 0)
        wnd->OnDebugPaint(&dc);
    else
        wnd->OnPaint(&dc);
}

void PaintNoMainScreenNotice(CDC& dc)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    if (!pool)
        return;
    dc.SetFont(pool->GetMediumPointFont());
    dc.SetTextColour(200, 200, 200, 255);
    dc.DrawTextInRectCentre(CRect(0, 0, kConsoleWidth, kConsoleHeight), kNoMainScreenNotice, false);
}

// The main screen paints, then the focused windows on top of it. A focused window whose parent
// has been hidden leaves the list instead of painting; when that empties the list the pointer
// comes back to the last left press.
void PaintWindows(CDC& dc)
{
    if (CWnd* main = MainScreen())
        PaintWindow(main, dc);
    else
        PaintNoMainScreenNotice(dc);
    for (int i = 0; i < g_apFocusedObjectMap.GetSize();)
    {
        CWnd* wnd = g_apFocusedObjectMap[i];
        CWnd* parent = wnd->GetUnsafeParentWnd();
        if (parent && !parent->IsVisible())
        {
            wnd->SetFocus(false);
            if (g_apFocusedObjectMap.GetSize() == 0)
            {
                RestorePointer();
                break;
            }
            // A window that stays where it was is passed over, so the walk always ends.
            if (i < g_apFocusedObjectMap.GetSize() && g_apFocusedObjectMap[i] == wnd)
                ++i;
            continue;
        }
        PaintWindow(wnd, dc);
        ++i;
    }
}

void DrawStatusLine(CDC& dc, const timeval& frameTime)
{
    CGlobalData& d = Data();
    struct sysinfo memory;
    std::memset(&memory, 0, sizeof memory);
    sysinfo(&memory);
    const double freeMegabytes = double(memory.freeram) * double(memory.mem_unit) / 1048576.0;
    const double blitRatio = g_dBlitArea / 786432.0;
    const char* address = &k_ipLocal != nullptr ? k_ipLocal.c_str() : "";
    unsigned char r, g, b, a;
    if (d.m_bFrameDelayTest)
    {
        r = 255, g = 0, b = 0, a = 255;
        g_strStatusLine.Format("%f.3@%d,RAM = %5.8f MB, OD =%f VIP = %s", double(float(g_nFrameRate * 7.6)),
                               d.m_nFrameDelayMs, freeMegabytes, blitRatio, address);
    }
    else
    {
        r = 255, g = 170, b = 0, a = 255;
        g_strStatusLine.Format("%d fps,RAM = %5.8f MB, OD =%f VIP = %s", g_nFrameRate, freeMegabytes, blitRatio,
                               address);
    }
    g_dBlitArea = 0.0;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    dc.SetFont(pool ? pool->GetSmallPointFont() : nullptr);
    if (d.m_bDebugMenuEnabled)
    {
        dc.SetTextColour(r, g, b, a);
        dc.StringDirectRender(g_strStatusLine, CPoint(500, 10));
    }
    else
    {
        dc.SetFont(pool ? pool->GetMediumPointFont() : nullptr);
        dc.SetTextColour(255, 255, 255, 255);
    }

    // Once a minute, in the first frame of a whole minute, the line goes to the log.
    if (frameTime.tv_sec % 60 == 0)
    {
        if (!g_bStatusLoggedThisMinute)
        {
            GetLogger()->LogMessage(1, CDeferredLogger::enDFB, "%s", g_strStatusLine.c_str());
            g_bStatusLoggedThisMinute = true;
        }
    }
    else
    {
        g_bStatusLoggedThisMinute = false;
    }
}

void CreateMainScreen()
{
    try
    {
        CWnd* screen = ControlFactoryCreator::CreateView(kMainConsoleScreenViewID);
        AfxSetMainWindow(screen);
    }
    catch (const std::exception& e)
    {
        std::printf("[RenderLoop::init] no main console screen is registered (%s)\n", e.what());
        std::fflush(stdout);
        AfxSetMainWindow(nullptr);
    }
}

void StartTransport()
{
    CBMAContainer* store = m_cbaConsoleData;
    if (Data().m_bLocalMulticast)
    {
        // Packets go to the local host instead of the console's multicast group.
        store->SetInterfaceSelected(true);
        store->SetConnectionType(1);
        char loopback[] = "127.0.0.1";
        store->StartComms(false, loopback);
    }
    else
    {
        store->StartComms(false, nullptr);
    }
}
}  // namespace

const CStdStr<char>& GetLastStatusLine() { return g_strStatusLine; }

int IsExtensionInList(const char* name, const char* extensions)
{
    if (!name || !*name || std::strchr(name, ' ') || !extensions)
        return 0;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name))
    {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends)
            return 1;
    }
    return 0;
}

int IsExtensionSupported(const char* name)
{
    return IsExtensionInList(name, reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
}

void ReSizeGLScene(int, int) {}

int DFBKeyMap(int character)
{
    // Typed characters are never logged: passwords are typed into the editor.
    switch (character)
    {
    case 8: return 127;
    case 9:
    case 13:
    case 24:
    case 27: return character;
    case 127: return 8;
    default: break;
    }
    return character >= 32 && character <= 126 ? character : 0;
}

int ConsoleModifiers(unsigned int modifierFlags) { return static_cast<int>((modifierFlags >> 17) & 7u); }

RenderLoop::RenderLoop(const char*) {}

RenderLoop::~RenderLoop() { DeleteFrameBuffers(); }

void RenderLoop::init(int width, int height, bool editor, bool localMC)
{
    CGlobalData& d = Data();
    d.m_bEditorMode = editor;
    d.m_bLocalMulticast = localMC;

    timeStart = WndNow();
    timeFlashStart = timeStart;

    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    CDeferredLogger* logger = GetLogger();
    g_bVBOSupported = IsExtensionSupported("GL_ARB_vertex_buffer_object") != 0;
    logger->LogMessage(1, CDeferredLogger::enGeneral, g_bVBOSupported ? "Graphics Card Supports VBOs" : "NO VBO Support");
    g_bFBOSupported = IsExtensionSupported("GL_EXT_framebuffer_object") != 0;
    logger->LogMessage(1, CDeferredLogger::enGeneral,
                       g_bFBOSupported ? "Graphics card Supports FBOs"
                                       : "NO FBO Support on this graphics hardware i'm afraid");

    d.m_nViewWidth = width;
    d.m_nViewHeight = height == 0 ? 1 : height;
    PlaceConsoleScreen(true);
    OrthographicConsoleProjection(-d.m_nHorizontalScrollOffset, 0, d.m_nVisibleWidth, d.m_nVisibleHeight);

    InitialiseFrameBuffers();
    setShaders();
    setShadersFFReplace();
    setGraphShaders();

    CreateGlobalResourcePool();
    GetGlobalResourcePool()->Initialise(nullptr, nullptr);
    InstallPoolRenderResources();

    ControlFactoryCreator::Register();
    // The text boxes' caret blink phases are the ones the frame inverts.
    SetTextCaretFlags(&CTextBox::m_bFlashCaret, &CMultiLineTextBox::m_bFlashCaret);

    CreateMainScreen();
    if (CWnd* main = MainScreen())
    {
        main->InitialiseFonts();
        main->OnInitDynamicResources();
        main->OnPostCreate();
        main->OnInit();
    }

    GetInternalRoutingTable()->InitialiseRoutingList();
    StartTransport();
}

void RenderLoop::resizeScene(int x, int y, int width, int height)
{
    CGlobalData& d = Data();
    d.m_nViewWidth = width;
    d.m_nViewHeight = height;
    d.m_nHorizontalScrollOffset = x;
    d.m_nVerticalScrollOffset = y;
    g_nMouseXOffset = x;
    g_nMouseYOffset = y;
    PlaceConsoleScreen(false);
    OrthographicConsoleProjection(-x, -y, kConsoleWidth, kConsoleHeight);
}

void RenderLoop::drawScene()
{
    CGlobalData& d = Data();

    // 1. The store sends the queued changes and follows the console.
    CClientMsgHandler* transport = m_cbaConsoleData;
    transport->SendAll();
    const int update = transport->UpdateZAR();
    d.m_bCommsFault = update != 0 && update != 7;

    // 2.-5. Frame time, caret flash, frame rate, frame pause.
    timeFrameRateStart = WndNow();
    if (ElapsedMicroseconds(timeFlashStart, timeFrameRateStart) > 500000)
    {
        timeFlashStart = timeFrameRateStart;
        bool* single = GetSingleLineCaretFlag();
        bool* multi = GetMultiLineCaretFlag();
        *single = !*single;
        *multi = !*multi;
    }
    ++nLocalFrameRate;
    const long sinceWindowStart = ElapsedMicroseconds(timeStart, timeFrameRateStart);
    if (d.m_bFrameDelayTest && d.m_nFrameDelayMs != 0)
        usleep(static_cast<useconds_t>(d.m_nFrameDelayMs) * 1000u);
    if (sinceWindowStart > 1500000)
    {
        g_nFrameRate = static_cast<int>(nLocalFrameRate / 1.5);
        nLocalFrameRate = 0;
        timeStart = WndNow();
    }

    // 6. Pulse.
    const double seconds = double(timeFrameRateStart.tv_sec) + double(timeFrameRateStart.tv_usec) / 1000000.0;
    const double pulse = std::fabs(std::sin(seconds));
    d.m_byPulse = static_cast<uint8_t>(pulse * 150.0);
    d.m_byPulseFull = static_cast<uint8_t>(pulse * 255.0);
    d.m_dFrameSecondFraction = double(timeFrameRateStart.tv_usec) / 1000000.0;
    RenderScreenState().dFractionOfSecond = d.m_dFrameSecondFraction;

    // 7.-8. A clear screen and a drawing context on it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CDC dc(nullptr);

    // 9.-11. The window tree and the routing table follow the store.
    if (CWnd* main = MainScreen())
        main->OnUpdateControlWithGlobalData();
    GetInternalRoutingTable()->UpdateTableWithGlobalData();
    g_strDebugStrings.RemoveAll();
    g_rcDebugAreas.RemoveAll();

    // 12.-13. Paint, then the post-render effects.
    PaintWindows(dc);
    if (IMainConsoleScreen* services = MainScreenServices())
        services->RenderEffects(&dc, g_prpRenderEffects);
    g_prpRenderEffects.RemoveAll();

    // 14.-15. Status line.
    DrawStatusLine(dc, timeFrameRateStart);
}

bool RenderLoop::getIsShowSaved()
{
    IMainConsoleScreen* services = MainScreenServices();
    return services ? services->getIsShowSaved() : true;
}

bool RenderLoop::getIsPresetSaved()
{
    IMainConsoleScreen* services = MainScreenServices();
    return services ? services->getIsPresetSaved() : true;
}

void RenderLoop::processMouseClick(int button, int state, int x, int y)
{
    CGlobalData& d = Data();
    if (state == 0)
        d.m_bMouseButtonDown = true;
    else if (state == 1)
        d.m_bMouseButtonDown = false;

    // A press reaches the windows only while its button is not held already, a release only
    // while it is.
    if (button == 0 && state == 0)
    {
        const CPoint p = ConsolePoint(x, y);
        ptMouseDown = p;
        OfferToFocusedThenMain([&](CWnd* w) { return w->OnLButtonDown(p); }, [] { return !g_bLMouseDown; });
        g_bLMouseDown = true;
    }
    else if (button == 0 && state == 1)
    {
        g_apLastWndMouseDown.RemoveAll();
        const CPoint p = ConsolePoint(x, y);
        OfferToFocusedThenMain([&](CWnd* w) { return w->OnLButtonUp(p); }, [] { return g_bLMouseDown; });
        g_bLMouseDown = false;
    }
    else if (button == 2 && state == 0)
    {
        const CPoint p(x + g_nMouseXOffset, (d.m_nVisibleHeight - y) - g_nMouseYOffset);
        OfferToFocusedThenMain([&](CWnd* w) { return w->OnRButtonDown(p); }, [] { return !g_bRMouseDown; });
        g_bRMouseDown = true;
    }
    else if (button == 2 && state == 1 && g_bRMouseDown)
    {
        const CPoint p(x, d.m_nVisibleHeight - y);
        OfferToFocusedThenMain([&](CWnd* w) { return w->OnRButtonUp(p); });
        g_bRMouseDown = false;
    }
}

void RenderLoop::processMouseMove(int x, int y)
{
    const CPoint p = ConsolePoint(x, y);
    OfferToFocusedThenMain([&](CWnd* w) { return w->OnMouseMove(p); });
}

void RenderLoop::processSpecialKeyDown(unsigned short keyCode, unsigned int modifierFlags)
{
    CGlobalData& d = Data();
    d.m_bShiftDown = (modifierFlags & (1u << 17)) != 0;
    d.m_bControlDown = (modifierFlags & (1u << 18)) != 0;
    d.m_bAlternateDown = (modifierFlags & (1u << 19)) != 0;
    GetLogger()->LogMessage(1, CDeferredLogger::enGeneral, "special key trace ( %x )", static_cast<unsigned>(keyCode));
    usleep(100);
    *GetSingleLineCaretFlag() = true;

    int symbol = 0;
    switch (keyCode)
    {
    case 116: symbol = DIKS_PAGE_UP; break;
    case 121: symbol = DIKS_PAGE_DOWN; break;
    case 123: symbol = DIKS_CURSOR_LEFT; break;
    case 124: symbol = DIKS_CURSOR_RIGHT; break;
    case 125: symbol = DIKS_CURSOR_DOWN; break;
    case 126: symbol = DIKS_CURSOR_UP; break;
    default: return;
    }
    const int modifiers = ConsoleModifiers(modifierFlags);
    const DFBInputDeviceKeySymbol key = static_cast<DFBInputDeviceKeySymbol>(symbol);
    OfferToFocusedThenMain([&](CWnd* w) { return w->OnKeyDown(key, modifiers); });
}

void RenderLoop::processKeyDown(unsigned char character, unsigned int modifierFlags)
{
    usleep(100);
    *GetSingleLineCaretFlag() = true;
    const int modifiers = ConsoleModifiers(modifierFlags);
    const DFBInputDeviceKeySymbol key = static_cast<DFBInputDeviceKeySymbol>(DFBKeyMap(character));
    OfferToFocusedThenMain([&](CWnd* w) { return w->OnKeyDown(key, modifiers); });
}
