// The desktop shell: what the view forwards to the render loop (console points, drags, keys), real
// SDL events through the dispatcher on SDL's offscreen driver, the quit question and the
// start-up refusal through a panel of the test's own, the frame timer, the user defaults, the
// data folder, and the view's frames in the headless GL context.
#include "AlertPanel.h"
#include "AppDelegate.h"
#include "DataFolder.h"
#include "FrameTimer.h"
#include "GlobalData.h"
#include "PeltosetOpenGLView.h"
#include "RecordingWindow.h"
#include "RenderLoop.h"
#include "RenderLoopGlobals.h"
#include "RenderTestHarness.h"
#include "SDLShell.h"
#include "UserDefaults.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_calls;

class CRecordingPointer : public IPointerControl
{
public:
    void HideCursor() override { g_calls.push_back("cursor hidden"); }
    void ShowCursor() override { g_calls.push_back("cursor shown"); }
    void DecouplePointer() override { g_calls.push_back("decoupled"); }
    void CouplePointer() override { g_calls.push_back("coupled"); }
};

class CRecordingPanel : public IAlertPanel
{
public:
    int answer = 0;
    std::vector<tAlert> shown;
    int Run(const tAlert& alert) override
    {
        shown.push_back(alert);
        return answer;
    }
};

class CTestWindow : public IShellWindow
{
public:
    int width = 1024;
    int height = 768;
    int flushes = 0;
    std::string title;
    void SetTitle(const char* t) override { title = t; }
    void MakeFirstResponder() override {}
    void InnerSize(int& w, int& h) override
    {
        w = width;
        h = height;
    }
    void FlushBuffer() override { ++flushes; }
};

CUserDefaults DefaultsFrom(const std::string& text)
{
    CUserDefaults defaults;
    defaults.Parse(text.data(), text.size());
    return defaults;
}
CUserDefaults NoDefaults() { return CUserDefaults(); }

// A view with a render loop (no GL start-up) whose events reach a recording main window.
class ShellView : public ::testing::Test
{
protected:
    CTestWindow window;
    CRecordingPointer pointer;
    CRecordingPanel panel;
    CRecordingWnd main{g_calls, "main"};
    PeltosetOpenGLView view{window, pointer, panel};

    void SetUp() override
    {
        g_calls.clear();
        g_bLMouseDown = g_bRMouseDown = false;
        g_nMouseXOffset = g_nMouseYOffset = 0;
        g_apFocusedObjectMap.RemoveAll();
        ASSERT_TRUE(view.awakeFromNib(".", NoDefaults()));
        AfxSetMainWindow(&main);
    }
    void TearDown() override { AfxSetMainWindow(nullptr); }
};

TEST_F(ShellView, MouseEventsReachTheConsoleAsTheDesktopViewSentThem)
{
    // Window coordinates have their origin at the bottom left: (10, 10) is near the bottom.
    view.mouseDown(10, 10);
    view.mouseDragged(5, 3);    // right and down
    view.mouseDragged(-2, -10);  // left and up
    view.mouseUp(10, 10);        // the pointer stayed where it was pressed
    view.mouseMoved(30, 700);
    view.rightMouseDown(40, 600);
    view.rightMouseUp(40, 600);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"cursor hidden", "main ldown 10,758", "decoupled",
                                                 "main move 15,761", "decoupled", "main move 13,751", "cursor shown",
                                                 "main lup 10,758", "coupled", "main move 30,68", "cursor hidden",
                                                 "main rdown 40,168", "cursor shown", "main rup 40,168"}));
}

struct ViewKeyCase
{
    const char* what;
    unsigned short keyCode;
    std::u32string characters;
    unsigned int flags;
    const char* expected;  // "" for nothing
};

TEST_F(ShellView, KeysReachTheConsoleWithTheirCodesAndCharacters)
{
    const ViewKeyCase cases[] = {
        {"page up by its code", 116, U"\uF72C", 0, "main key 61447 0"},
        {"down arrow by its code", 125, U"\uF701", 1u << 17, "main key 61443 1"},
        {"backspace types 127", 51, U"\x7f", 0, "main key 8 0"},
        {"a letter", 0, U"q", 1u << 18, "main key 113 2"},
        {"only the first character counts", 0, U"xy", 0, "main key 120 0"},
        {"a Latin-1 letter reaches the console as no key", 0, U"\u00e9", 0, "main key 0 0"},
        {"a wider letter is not truncated into another", 0, U"\u0431", 0, ""},
        {"forward delete is not typed as '('", 117, U"\uF728", 0, ""},
        {"home is not typed as ')'", 115, U"\uF729", 0, ""},
        {"an empty text types nothing", 0, U"", 0, ""},
    };
    for (const ViewKeyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        view.keyDown(c.keyCode, c.characters, c.flags);
        EXPECT_EQ(g_calls, std::string(c.expected).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.expected});
    }
    g_calls.clear();
    view.flagsChanged((1u << 17) | (1u << 18));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(CGlobalDataSingleton::Instance().m_bShiftDown);
    EXPECT_TRUE(CGlobalDataSingleton::Instance().m_bControlDown);
    view.flagsChanged(0);
    EXPECT_FALSE(CGlobalDataSingleton::Instance().m_bShiftDown);
}

TEST(ShellLaunch, TheTwoFlagsTakeEffectAnywhereAndAnythingElseIsIgnored)
{
    struct Case
    {
        std::vector<const char*> argv;
        bool editor, localMC;
    } cases[] = {
        {{"Peltoset"}, false, false},
        {{"Peltoset", "--editor", "--localmc"}, true, true},
        {{"Peltoset", "--localmc", "-psn_0_12345", "--editor", "--editor"}, true, true},
        {{"Peltoset", "--localmc=yes", "--EDITOR", "editor"}, false, false},
        {{"--localmc"}, false, true},
    };
    for (const Case& c : cases)
    {
        bool editor = true, localMC = false;
        PeltosetOpenGLView::ReadLaunchFlags(static_cast<int>(c.argv.size()), c.argv.data(), editor, localMC);
        EXPECT_EQ(editor, c.editor);
        EXPECT_EQ(localMC, c.localMC);
    }
}

TEST(ShellStartUp, TheDualInstanceDefaultRefusesASecondEditor)
{
    CTestWindow window;
    CRecordingPointer pointer;
    CRecordingPanel panel;
    PeltosetOpenGLView view(window, pointer, panel);
    EXPECT_FALSE(view.awakeFromNib(".", DefaultsFrom("DualInstance = YES\n")));
    EXPECT_EQ(view.renderLoop(), nullptr);
    ASSERT_EQ(panel.shown.size(), 1u);
    EXPECT_EQ(panel.shown[0].style, tAlert::enInformational);
    EXPECT_EQ(panel.shown[0].title, "Another Editor is already running ");
    EXPECT_EQ(panel.shown[0].message, "Only one Editor can be active at a time");
    EXPECT_EQ(panel.shown[0].buttons, std::vector<std::string>{"OK"});

    PeltosetOpenGLView second(window, pointer, panel);
    EXPECT_TRUE(second.awakeFromNib(".", DefaultsFrom("DualInstance = NO\n")));
    EXPECT_NE(second.renderLoop(), nullptr);
    EXPECT_EQ(panel.shown.size(), 1u);
}

TEST(ShellQuit, UnsavedWorkIsLostOnlyByTheExplicitChoice)
{
    struct Case
    {
        const char* what;
        bool showSaved, presetSaved;
        int answer;
        bool asked;
        cocoa_guiAppDelegate::enTerminateReply reply;
    } cases[] = {
        {"all saved: quits without asking", true, true, 0, false, cocoa_guiAppDelegate::NSTerminateNow},
        {"show unsaved, 'Do not quit'", false, true, 0, true, cocoa_guiAppDelegate::NSTerminateCancel},
        {"show unsaved, 'Quit without saving'", false, true, 1, true, cocoa_guiAppDelegate::NSTerminateNow},
        {"preset library unsaved: the same question", true, false, 0, true, cocoa_guiAppDelegate::NSTerminateCancel},
        {"panel closed without a choice", false, false, -1, true, cocoa_guiAppDelegate::NSTerminateCancel},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CRecordingPanel panel;
        panel.answer = c.answer;
        cocoa_guiAppDelegate delegate(panel);
        g_bIsShowFileSaved = c.showSaved;
        g_bIsPresetFileSaved = c.presetSaved;
        EXPECT_EQ(delegate.applicationShouldTerminate(), c.reply);
        ASSERT_EQ(panel.shown.size(), c.asked ? 1u : 0u);
        if (c.asked)
        {
            const tAlert& alert = panel.shown[0];
            EXPECT_EQ(alert.style, tAlert::enCritical);
            EXPECT_EQ(alert.title, "The current show file is not saved");
            EXPECT_EQ(alert.message,
                      "If you choose to quit without saving, all changes since the last save to the current show "
                      "will be lost. Choose 'Do not quit' to return to the Offline Editor and save your changes.");
            EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Do not quit", "Quit without saving"}));
            EXPECT_EQ(alert.cancelButton, 0) << "Escape does not quit";
        }
    }
    g_bIsShowFileSaved = g_bIsPresetFileSaved = true;
}

double g_now = 0.0;
double FakeClock() { return g_now; }

TEST(ShellFrameTimer, LateTicksCoalesceAndTheGridStays)
{
    g_now = 100.0;
    CFrameTimer timer(0.03, &FakeClock);
    EXPECT_EQ(timer.MillisecondsUntilFire(), -1);
    EXPECT_FALSE(timer.FireIfDue());
    timer.Schedule();
    EXPECT_EQ(timer.MillisecondsUntilFire(), 30);
    g_now = 100.029;
    EXPECT_FALSE(timer.FireIfDue());
    EXPECT_EQ(timer.MillisecondsUntilFire(), 1);
    g_now = 100.0301;
    EXPECT_TRUE(timer.FireIfDue());
    EXPECT_FALSE(timer.FireIfDue()) << "one fire per tick";
    g_now = 100.2;  // a frame that took 170 ms: the ticks at .06 .09 .12 .15 .18 are missed
    EXPECT_TRUE(timer.FireIfDue());
    EXPECT_FALSE(timer.FireIfDue());
    EXPECT_EQ(timer.CoalescedFires(), 4u);
    EXPECT_EQ(timer.MillisecondsUntilFire(), 10) << "the next tick stays on the 30 ms grid";
    timer.Invalidate();
    g_now = 200.0;
    EXPECT_FALSE(timer.FireIfDue());
}

TEST(ShellUserDefaults, KeysAndValuesAreReadWithBounds)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool dualInstance;
        size_t problems;
    } cases[] = {
        {"YES", "DualInstance = YES\n", true, 0},
        {"true, no final line end, CR LF", "# mine\r\n\r\nDualInstance=true", true, 0},
        {"a number other than 0", "DualInstance = 2\n", true, 0},
        {"0", "DualInstance = 0\n", false, 0},
        {"NO", "DualInstance = NO\n", false, 0},
        {"absent", "Other = YES\n", false, 0},
        {"the later line wins", "DualInstance = YES\nDualInstance = NO\n", false, 0},
        {"a line without '='", "DualInstance YES\n", false, 1},
        {"a key with a blank", "Dual Instance = YES\n", false, 1},
        {"a control character in the value", std::string("DualInstance = YE\x01S\n"), false, 1},
        {"a value too long", "DualInstance = " + std::string(2000, '1') + "\n", false, 1},
        {"bad lines are dropped alone", "x\nDualInstance = YES\n=1\n", true, 2},
        {"a huge file is read up to its bound", "DualInstance = YES\n" + std::string(70000, '#'), true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CUserDefaults defaults;
        defaults.Parse(c.text.data(), c.text.size());
        EXPECT_EQ(defaults.BoolForKey("DualInstance"), c.dualInstance);
        EXPECT_EQ(defaults.Problems().size(), c.problems);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("peltoset-defaults-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    CUserDefaults fromFile;
    EXPECT_TRUE(fromFile.Load((folder / "absent").string(), false)) << "no file: no defaults";
    EXPECT_EQ(fromFile.Count(), 0u);
    std::ofstream(folder / "defaults") << "# written by hand\nDualInstance = YES\n";
    EXPECT_TRUE(fromFile.Load((folder / "defaults").string(), false));
    EXPECT_TRUE(fromFile.BoolForKey("DualInstance"));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(CUserDefaults::DefaultPath().substr(CUserDefaults::DefaultPath().rfind('/')), "/Peltoset.defaults");
}

TEST(ShellDataFolder, TheProgramWorksFromTheDataFolderBesideItsExecutable)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::string why;
    const std::string found = FindDataFolderBeside(std::string(PELTOSET_BINARY_DIR) + "/bin", &why);
    EXPECT_EQ(found, std::filesystem::canonical(PELTOSET_DATA_DIR).string()) << why;
    EXPECT_EQ(std::filesystem::current_path().string(), found);
    EXPECT_TRUE(std::filesystem::exists("Images/pipe.vert")) << "shader sources are found from here";
    std::filesystem::current_path(before);

    EXPECT_TRUE(FindDataFolderBeside("/nonexistent/bin", &why).empty());
    EXPECT_NE(why.find("/nonexistent/bin/../data"), std::string::npos) << why;
    EXPECT_EQ(std::filesystem::current_path(), before);
}

// Real SDL events, as the offscreen driver delivers them, through the dispatcher and the view to
// the console.
class ShellSDLEvents : public ::testing::Test
{
protected:
    SDL_Window* window = nullptr;
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "SDL's offscreen video driver is not available: " << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
        if (!window)
            GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
        g_calls.clear();
        g_bLMouseDown = g_bRMouseDown = false;
        g_nMouseXOffset = g_nMouseYOffset = 0;
        g_apFocusedObjectMap.RemoveAll();
    }
    void TearDown() override
    {
        AfxSetMainWindow(nullptr);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

TEST_F(ShellSDLEvents, MouseAndKeysArriveAsTheConsoleExpectsThem)
{
    CTestWindow shellWindow;
    CSDLPointerControl pointer(window);
    CRecordingPanel panel;
    PeltosetOpenGLView view(shellWindow, pointer, panel);
    ASSERT_TRUE(view.awakeFromNib(".", NoDefaults()));
    CRecordingWnd main{g_calls, "main"};
    AfxSetMainWindow(&main);
    cocoa_guiAppDelegate delegate(panel, "/bin/true");
    CShellEventDispatcher dispatcher(view, delegate, &pointer, window);

    auto button = [&](Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    auto motion = [&](Uint32 state, int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.state = state;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
    };
    auto key = [&](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    auto text = [&](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window);
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        SDL_PushEvent(&e);
    };

    // Window pixels (origin top left) are console pixels.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 758);
    motion(SDL_BUTTON_LMASK, 14, 760, 4, 2);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 14, 760);
    motion(0, 500, 20, 0, 0);
    motion(SDL_BUTTON_RMASK, 501, 21, 1, 1);  // right-button drags are not forwarded
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 300);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 600, 300);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1);
    key(SDLK_PAGEUP, KMOD_NONE);
    key(SDLK_LEFT, KMOD_LSHIFT);
    key(SDLK_BACKSPACE, KMOD_NONE);
    key(SDLK_RETURN, KMOD_NONE);
    key(SDLK_TAB, KMOD_LSHIFT);  // back tab: no console key
    key(SDLK_DELETE, KMOD_NONE);
    key(SDLK_F5, KMOD_NONE);
    key(SDLK_a, KMOD_LCTRL);     // a control character: no console key
    key(SDLK_a, KMOD_NONE);      // printable keys come as text
    text("a");
    text("\xc3\xa9");            // e acute
    text("\xd0\xb1");            // Cyrillic be
    key(SDLK_LSHIFT, KMOD_LSHIFT);
    int quits = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        quits += dispatcher.Dispatch(event);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"main ldown 10,758", "main move 14,760", "main lup 10,758",
                                                 "main move 500,20", "main rdown 600,300", "main rup 600,300",
                                                 "main key 61447 0", "main key 61440 1", "main key 8 0", "main key 13 0",
                                                 "main key 0 1", "main key 0 2", "main key 97 0", "main key 0 0"}));
    EXPECT_TRUE(CGlobalDataSingleton::Instance().m_bShiftDown) << "the shift key alone records the modifier";

    // Ctrl+Alt+M is the dock menu's item: it starts the server (here a program that ends at once).
    EXPECT_FALSE(delegate.peltoserver().Started());
    key(SDLK_m, KMOD_LCTRL | KMOD_LALT);
    while (SDL_PollEvent(&event))
        dispatcher.Dispatch(event);
    EXPECT_TRUE(delegate.peltoserver().Started());
    EXPECT_TRUE(delegate.peltoserver().WaitForExit(5000));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(SDL_PollEvent(&event));
    EXPECT_TRUE(dispatcher.Dispatch(event));
}

TEST(ShellFirstCharacter, Utf8IsDecodedOrRefused)
{
    EXPECT_EQ(FirstCharacter("a"), U"a");
    EXPECT_EQ(FirstCharacter("\xc3\xa9x"), U"\u00e9");
    EXPECT_EQ(FirstCharacter("\xe2\x82\xac"), U"\u20ac");
    EXPECT_EQ(FirstCharacter("\xf0\x9f\x8e\xb9"), U"\U0001F3B9");
    EXPECT_EQ(FirstCharacter(""), U"");
    EXPECT_EQ(FirstCharacter("\xc3"), U"");
    EXPECT_EQ(FirstCharacter("\x80"), U"");
    EXPECT_EQ(ModifierFlagsFromSDL(KMOD_RSHIFT | KMOD_LCTRL | KMOD_RALT | KMOD_LGUI | KMOD_CAPS),
              (1u << 16) | (1u << 17) | (1u << 18) | (1u << 19) | (1u << 20));
}

// The view's frames in the headless GL context: the start-up without a main screen, the notice
// it paints, the buffer flushed after every frame and the resize test.
TEST(ShellViewFrames, TheViewStartsPaintsAndResizesWithoutAMainScreen)
{
    std::string why;
    if (!RenderTest::EnsureContext(&why))
        GTEST_SKIP() << "no headless GL context: " << why;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("peltoset-shellview-" + std::to_string(getpid()));
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(PELTOSET_DATA_DIR);
    {
        CTestWindow window;
        CRecordingPointer pointer;
        CRecordingPanel panel;
        PeltosetOpenGLView view(window, pointer, panel);
        ASSERT_TRUE(view.awakeFromNib(".", NoDefaults()));
        const char* argv[] = {"Peltoset", "--editor", "--localmc"};
        view.prepareOpenGL(3, argv);
        EXPECT_EQ(window.title, "LNZ Offline Editor G3.4.6");
        EXPECT_TRUE(view.renderTimer().IsValid());
        EXPECT_EQ(AfxGetMainWindow(), nullptr) << "no main screen is registered in this program";
        EXPECT_TRUE(CGlobalDataSingleton::Instance().m_bEditorMode);
        EXPECT_TRUE(CGlobalDataSingleton::Instance().m_bLocalMulticast);

        view.animationTimerFired();
        EXPECT_TRUE(view.needsDisplay());
        view.displayIfNeeded();
        EXPECT_FALSE(view.needsDisplay());
        EXPECT_EQ(window.flushes, 1);
        const int notice = RenderTest::CountPixels(200, 350, 824, 420, [](RenderTest::Rgba c) { return c.r > 100; });
        EXPECT_GT(notice, 500) << "the notice in place of the main screen";
        EXPECT_TRUE(g_bIsShowFileSaved && g_bIsPresetFileSaved);

        // A drawing area other than the console's size re-places the screen before every frame.
        g_nMouseXOffset = 7;
        view.drawRect();
        EXPECT_EQ(g_nMouseXOffset, 7) << "1024x768: no resize";
        window.width = 800;
        window.height = 600;
        view.drawRect();
        EXPECT_EQ(g_nMouseXOffset, 0);
        g_nMouseXOffset = 7;
        view.drawRect();
        EXPECT_EQ(g_nMouseXOffset, 0) << "and again on the next frame";
        EXPECT_EQ(window.flushes, 4);
    }
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
}
}  // namespace
