// Peltoset, the offline editor: finds its data folder, opens the 1024x768 window with an OpenGL
// compatibility-profile context, builds the view and the application delegate, and runs the main
// loop: events as they come, a frame on every 0.03 s tick, until the delegate lets the program
// quit (closing the window, SIGINT or SIGTERM ask it).
#include "AlertPanel.h"
#include "AppDelegate.h"
#include "DataFolder.h"
#include "PeltosetOpenGLView.h"
#include "RenderLoopGlobals.h"
#include "SDLShell.h"
#include "UserDefaults.h"

#include "GlobalData.h"
#include "MainDigitalConsoleScreen.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
volatile sig_atomic_t g_nQuitSignal = 0;
void OnQuitSignal(int signal) { g_nQuitSignal = signal; }

CSDLPointerControl* g_pPointer = nullptr;

// The render loop's pointer restore: a console position as a window pixel.
void WarpToConsolePoint(int consoleX, int consoleY)
{
    if (g_pPointer)
        g_pPointer->WarpTo(consoleX - g_nMouseXOffset, consoleY + g_nMouseYOffset);
}

void InstallQuitSignals()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnQuitSignal;
    // Calls in progress (the X connection of a modal alert among them) carry on after the signal.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

struct SDLSession
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~SDLSession()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool OpenWindow(SDLSession& session)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "Peltoset: no display to open the editor's window on (%s)\n", SDL_GetError());
        return false;
    }
    // The drawing layer uses the fixed-function pipeline: never a core profile.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    session.window = SDL_CreateWindow("Peltoset", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!session.window)
    {
        std::fprintf(stderr, "Peltoset: the editor's window could not be opened (%s)\n", SDL_GetError());
        return false;
    }
    session.context = SDL_GL_CreateContext(session.window);
    if (!session.context || SDL_GL_MakeCurrent(session.window, session.context) != 0)
    {
        std::fprintf(stderr, "Peltoset: no OpenGL compatibility-profile context (%s)\n", SDL_GetError());
        return false;
    }
    // The timer paces the frames.
    SDL_GL_SetSwapInterval(0);
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string why;
    const std::string dataFolder = FindDataFolder(&why);
    if (dataFolder.empty())
    {
        std::fprintf(stderr, "Peltoset: %s\n", why.c_str());
        return 1;
    }

    InstallQuitSignals();
    SDLSession session;
    if (!OpenWindow(session))
        return 1;

    CSDLAlertPanel alerts(session.window);
    CSDLShellWindow window(session.window);
    CSDLPointerControl pointer(session.window);
    g_pPointer = &pointer;
    SetPointerWarpHook(&WarpToConsolePoint);

    cocoa_guiAppDelegate delegate(alerts);
    int exitStatus = 0;
    InstallMainConsoleScreen();
    {
        PeltosetOpenGLView view(window, pointer, alerts);
        CUserDefaults defaults;
        defaults.Load(CUserDefaults::DefaultPath());
        if (!view.awakeFromNib(dataFolder.c_str(), defaults))
        {
            // Another editor is said to be active: the alert has told the user.
            g_pPointer = nullptr;
            return 0;
        }
        view.prepareOpenGL(argc, argv);
        SDL_ShowWindow(session.window);
        delegate.applicationDidFinishLaunching();

        CShellEventDispatcher dispatcher(view, delegate, &pointer, session.window);
        bool running = true;
        while (running && !ProgramExitRequested(&exitStatus))
        {
            bool quitAsked = false;
            SDL_Event event;
            const int wait = std::max(0, view.renderTimer().MillisecondsUntilFire());
            if (SDL_WaitEventTimeout(&event, wait))
            {
                quitAsked = dispatcher.Dispatch(event) || quitAsked;
                while (SDL_PollEvent(&event))
                    quitAsked = dispatcher.Dispatch(event) || quitAsked;
            }
            if (g_nQuitSignal != 0)
            {
                g_nQuitSignal = 0;
                quitAsked = true;
            }
            if (quitAsked && delegate.applicationShouldTerminate() == cocoa_guiAppDelegate::NSTerminateNow)
                break;
            delegate.PollServer();
            if (view.renderTimer().FireIfDue())
                view.animationTimerFired();
            view.displayIfNeeded();
            // The main screen asked the program to end (the forced-exit marker): no question asked.
            if (ProgramExitRequested(&exitStatus))
                break;
        }
        delegate.applicationWillTerminate();
        // The main screen's service clients stop their threads (and the log is flushed) before the
        // program's statics are taken apart; the GL context is still current here.
        delete AfxGetMainWindow();
    }
    SetPointerWarpHook(nullptr);
    g_pPointer = nullptr;
    delegate.FinishServer();
    return exitStatus;
}
