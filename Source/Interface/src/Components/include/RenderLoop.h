#pragma once
// The driver between the desktop shell and the console user interface. It initialises OpenGL and
// the whole console user interface once, runs one frame per timer tick (the store sends and
// follows the console, the window tree updates and paints, the focused windows paint on top, the
// post-render effects are drawn), and turns the shell's mouse and key events into console events
// on the virtual 1024x768 screen. It keeps no state of its own: everything it touches is global
// (RenderLoopGlobals.h), so the shell's one instance is only a handle. Main thread only.

class RenderLoop
{
public:
    // The path of the application's folder; nothing in the loop depends on it.
    explicit RenderLoop(const char* bundlePath);
    // Deletes the frame buffers (the GL context must still be current).
    ~RenderLoop();
    RenderLoop(const RenderLoop&) = delete;
    RenderLoop& operator=(const RenderLoop&) = delete;

    // Once, with the GL context current: flags, GL state, extension tests, screen placement,
    // frame buffers and shaders, resource pool, factories, main screen, routing list, transport.
    void init(int width, int height, bool editor, bool localMC);
    // The window shows the console screen from (x, y) with the given size.
    void resizeScene(int x, int y, int width, int height);
    // One frame.
    void drawScene();
    // The main screen's answers; true while there is none.
    bool getIsShowSaved();
    bool getIsPresetSaved();

    // Window coordinates, origin bottom left. button 0 left, 2 right; state 0 press, 1 release.
    void processMouseClick(int button, int state, int x, int y);
    void processMouseMove(int x, int y);
    // keyCode: the desktop's virtual key code (116, 121, 123-126 are the paging and cursor keys;
    // 0xFFFF a modifier change). modifierFlags: shift bit 17, control bit 18, option bit 19.
    void processSpecialKeyDown(unsigned short keyCode, unsigned int modifierFlags);
    void processKeyDown(unsigned char character, unsigned int modifierFlags);
};

// 1 when the current GL context lists the extension: the whole name, delimited by blanks or the
// ends of the list. Names that are empty or contain a blank are never supported.
int IsExtensionSupported(const char* name);
// The same test against a given extension list (null: none).
int IsExtensionInList(const char* name, const char* extensions);
// Kept for callers that re-size the scene after a scroll; the shell's resize test does the work.
void ReSizeGLScene(int width, int height);
// A typed character as a console key symbol (DirectFB values).
int DFBKeyMap(int character);
// The modifier bits of a key event for the windows: 1 shift, 2 control, 4 option.
int ConsoleModifiers(unsigned int modifierFlags);
