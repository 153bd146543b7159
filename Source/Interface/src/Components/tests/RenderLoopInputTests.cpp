// The render loop's input side without a GL context: window coordinates into console points, the
// mouse-button rules, keys into key symbols, and the focus list walked while handlers change it.
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "Log.h"
#include "RecordingWindow.h"
#include "RenderLoop.h"
#include "RenderLoopGlobals.h"
#include "TextBox.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_calls;

class RenderLoopInput : public ::testing::Test
{
protected:
    RenderLoop loop{"."};
    CRecordingWnd main{g_calls, "main"};

    void SetUp() override
    {
        g_calls.clear();
        g_apFocusedObjectMap.RemoveAll();
        g_bLMouseDown = g_bRMouseDown = false;
        g_nMouseXOffset = g_nMouseYOffset = 0;
        CGlobalData& d = CGlobalDataSingleton::Instance();
        d.m_nVisibleHeight = 768;
        d.m_bMouseButtonDown = false;
        AfxSetMainWindow(&main);
    }
    void TearDown() override
    {
        AfxSetMainWindow(nullptr);
        g_apFocusedObjectMap.RemoveAll();
    }
};

struct MouseCase
{
    const char* what;
    int button, state, x, y;
    int xOffset, yOffset, visibleHeight;
    bool leftHeld, rightHeld;
    const char* expected;  // the main screen's record, or "" for none
    bool buttonDownAfter;
};

const MouseCase kMouseCases[] = {
    {"left press flips y against 768", 0, 0, 10, 10, 0, 0, 768, false, false, "main ldown 10,758", true},
    {"offsets: x added, y subtracted", 0, 0, 10, 10, 5, 3, 768, false, false, "main ldown 15,755", true},
    {"x taken as a 16-bit value", 0, 0, 70000, 10, 0, 0, 768, false, false, "main ldown 4464,758", true},
    {"flipped y taken as a 16-bit value", 0, 0, 10, -40000, 0, 0, 768, false, false, "main ldown 10,-24768", true},
    {"second left press without a release", 0, 0, 10, 10, 0, 0, 768, true, false, "", true},
    {"left release", 0, 1, 10, 10, 5, 3, 768, true, false, "main lup 15,755", false},
    {"left release without a press", 0, 1, 10, 10, 0, 0, 768, false, false, "", false},
    {"right press flips against the visible height", 2, 0, 10, 10, 5, 3, 600, false, false, "main rdown 15,587", true},
    {"second right press without a release", 2, 0, 10, 10, 0, 0, 768, false, true, "", true},
    {"right release has no offsets", 2, 1, 10, 10, 5, 3, 600, false, true, "main rup 10,590", false},
    {"right release without a press", 2, 1, 10, 10, 0, 0, 768, false, false, "", false},
    {"other buttons only set the button flag", 1, 0, 10, 10, 0, 0, 768, false, false, "", true},
    {"other states change nothing", 0, 2, 10, 10, 0, 0, 768, false, false, "", false},
};

TEST_F(RenderLoopInput, MouseClicksBecomeConsolePointsByTheButtonRules)
{
    for (const MouseCase& c : kMouseCases)
    {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        g_nMouseXOffset = c.xOffset;
        g_nMouseYOffset = c.yOffset;
        CGlobalDataSingleton::Instance().m_nVisibleHeight = c.visibleHeight;
        CGlobalDataSingleton::Instance().m_bMouseButtonDown = false;
        g_bLMouseDown = c.leftHeld;
        g_bRMouseDown = c.rightHeld;
        loop.processMouseClick(c.button, c.state, c.x, c.y);
        EXPECT_EQ(g_calls, std::string(c.expected).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.expected});
        EXPECT_EQ(CGlobalDataSingleton::Instance().m_bMouseButtonDown, c.buttonDownAfter);
    }
}

TEST_F(RenderLoopInput, PressAndReleaseKeepTheirStateAndThePressedControls)
{
    loop.processMouseClick(0, 0, 100, 700);
    EXPECT_TRUE(g_bLMouseDown);
    EXPECT_EQ(ptMouseDown, CPoint(100, 68));
    CRecordingWnd control(g_calls, "control");
    g_apLastWndMouseDown.Add(&control);
    loop.processMouseMove(120, 690);
    loop.processMouseClick(0, 1, 120, 690);
    EXPECT_FALSE(g_bLMouseDown);
    EXPECT_EQ(g_apLastWndMouseDown.GetSize(), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"main ldown 100,68", "main move 120,78", "main lup 120,78"}));
}

TEST_F(RenderLoopInput, AConsumingFocusedWindowHidesThePressFromTheMainScreenOnly)
{
    CRecordingWnd dialog(g_calls, "dialog"), other(g_calls, "other");
    dialog.consume = true;
    g_apFocusedObjectMap.Add(&dialog);
    g_apFocusedObjectMap.Add(&other);
    loop.processMouseClick(0, 0, 10, 10);
    loop.processKeyDown('x', 0);
    other.consume = true;
    dialog.consume = false;
    loop.processMouseMove(1, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"dialog ldown 10,758", "other ldown 10,758", "dialog key 120 0",
                                                 "other key 120 0", "dialog move 1,766", "other move 1,766"}));
    g_calls.clear();
    g_apFocusedObjectMap.RemoveAll();
    loop.processMouseMove(1, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"main move 1,766"}));
}

struct ListChange
{
    const char* what;
    // Runs inside the first window's handler: a, b focused in that order, c not.
    std::function<void(CRecordingWnd*& a, CRecordingWnd*& b, CRecordingWnd& c)> change;
    std::vector<std::string> expected;
};

TEST_F(RenderLoopInput, TheFocusListIsWalkedSafelyWhileHandlersChangeIt)
{
    const ListChange cases[] = {
        {"the later window leaves the list", [](auto&, auto& b, auto&) { b->SetFocus(false); },
         {"a ldown 5,763", "main ldown 5,763"}},
        {"the later window is destroyed", [](auto&, auto& b, auto&) { delete b; b = nullptr; },
         {"a ldown 5,763", "main ldown 5,763"}},
        {"the window takes itself off", [](auto& a, auto&, auto&) { a->SetFocus(false); },
         {"a ldown 5,763", "b ldown 5,763", "main ldown 5,763"}},
        {"a new window takes the focus", [](auto&, auto&, auto& c) { c.SetFocus(true); },
         {"a ldown 5,763", "main ldown 5,763"}},
        {"a window is added behind", [](auto&, auto&, auto& c) { g_apFocusedObjectMap.Add(&c); },
         {"a ldown 5,763", "b ldown 5,763", "main ldown 5,763"}},
        {"the list is flushed", [](auto&, auto&, auto&) { CWnd::FlushFocusBuffer(); },
         {"a ldown 5,763", "main ldown 5,763"}},
    };
    for (const ListChange& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        g_bLMouseDown = false;
        g_apFocusedObjectMap.RemoveAll();
        CRecordingWnd* a = new CRecordingWnd(g_calls, "a");
        CRecordingWnd* b = new CRecordingWnd(g_calls, "b");
        CRecordingWnd later(g_calls, "c");
        g_apFocusedObjectMap.Add(a);
        g_apFocusedObjectMap.Add(b);
        a->action = [&] {
            a->action = nullptr;
            c.change(a, b, later);
        };
        loop.processMouseClick(0, 0, 5, 5);
        EXPECT_EQ(g_calls, c.expected);
        g_apFocusedObjectMap.RemoveAll();
        delete a;
        delete b;
    }
}

struct KeyCase
{
    const char* what;
    bool special;
    unsigned code;
    unsigned flags;
    const char* expected;  // "" when no key reaches a window
};

const KeyCase kKeyCases[] = {
    {"a letter", false, 'a', 0, "main key 97 0"},
    {"backspace key (127) is the backspace symbol", false, 127, 0, "main key 8 0"},
    {"character 8 is the delete symbol", false, 8, 0, "main key 127 0"},
    {"line feed is no key", false, 10, 0, "main key 0 0"},
    {"return", false, 13, 0, "main key 13 0"},
    {"above ASCII is no key", false, 200, 0, "main key 0 0"},
    {"shift", false, 'A', 1u << 17, "main key 65 1"},
    {"control and option", false, 'b', (1u << 18) | (1u << 19), "main key 98 6"},
    {"caps lock and command are not console modifiers", false, 'c', (1u << 16) | (1u << 20), "main key 99 0"},
    {"page up", true, 116, 0, "main key 61447 0"},
    {"page down with shift", true, 121, 1u << 17, "main key 61448 1"},
    {"left", true, 123, 0, "main key 61440 0"},
    {"right", true, 124, 0, "main key 61441 0"},
    {"down", true, 125, 0, "main key 61443 0"},
    {"up", true, 126, 0, "main key 61442 0"},
    {"a modifier change sends no key", true, 0xFFFF, 1u << 18, ""},
    {"another key code sends no key", true, 51, 0, ""},
};

TEST_F(RenderLoopInput, KeysBecomeKeySymbolsWithTheModifierBits)
{
    bool single = false, multi = false;
    SetTextCaretFlags(&single, &multi);
    for (const KeyCase& c : kKeyCases)
    {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        single = false;
        if (c.special)
            loop.processSpecialKeyDown(static_cast<unsigned short>(c.code), c.flags);
        else
            loop.processKeyDown(static_cast<unsigned char>(c.code), c.flags);
        EXPECT_EQ(g_calls, std::string(c.expected).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.expected});
        EXPECT_TRUE(single) << "every key shows the caret";
        EXPECT_FALSE(multi);
    }
    SetTextCaretFlags(nullptr, nullptr);
}

// Typed characters, as the shell hands them over, reach a focused text box as the keys it edits by.
TEST_F(RenderLoopInput, TypedCharactersEditAFocusedTextBox)
{
    const unsigned kShift = 1u << 17, kControl = 1u << 18;
    struct Case
    {
        const char* what;
        unsigned char character;
        unsigned flags;
        const char* textAfter;
        int caretAfter;
        const char* clipboardAfter;
        bool mainGetsIt;
    } cases[] = {
        {"the backspace key (127) deletes before the caret", 127, 0, "abd", 2, "", false},
        {"character 8 deletes at the caret", 8, 0, "abc", 3, "", false},
        {"a letter is typed", 'x', 0, "abcxd", 4, "", false},
        {"control c copies and is passed on", 'c', kControl, "abcd", 3, "bc", true},
        {"control shift C copies and is taken", 'C', kControl | kShift, "abcd", 3, "bc", false},
        {"a character above ASCII types a question mark", 200, 0, "abc?d", 4, "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTextBox box;
        box.SetWindowPos(CRect(0, 0, 300, 20));
        box.m_nMaxChars = 12;
        box.SetWindowText("abcd");
        box.m_nAnchorPos = c.clipboardAfter[0] ? 1 : 3;
        box.m_nCaretPos = 3;
        box.SetFocus(true);
        g_strClipBoard = "";
        g_calls.clear();
        loop.processKeyDown(c.character, c.flags);
        EXPECT_EQ(box.GetWindowText(), c.textAfter);
        EXPECT_EQ(box.m_nCaretPos, c.caretAfter);
        EXPECT_EQ(g_strClipBoard, c.clipboardAfter);
        EXPECT_EQ(!g_calls.empty(), c.mainGetsIt);
        box.SetFocus(false);
    }
}

TEST_F(RenderLoopInput, SpecialKeysRecordTheModifierState)
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    loop.processSpecialKeyDown(0xFFFF, (1u << 17) | (1u << 19));
    EXPECT_TRUE(d.m_bShiftDown);
    EXPECT_FALSE(d.m_bControlDown);
    EXPECT_TRUE(d.m_bAlternateDown);
    loop.processSpecialKeyDown(126, 1u << 18);
    EXPECT_FALSE(d.m_bShiftDown);
    EXPECT_TRUE(d.m_bControlDown);
    EXPECT_FALSE(d.m_bAlternateDown);
    loop.processKeyDown('q', 0);  // typed keys leave the recorded state alone
    EXPECT_TRUE(d.m_bControlDown);
}

TEST(RenderLoopKeys, DFBKeyMapCoversEveryCharacter)
{
    for (int c = -1; c <= 300; ++c)
    {
        int expected = 0;
        if (c == 8)
            expected = 127;
        else if (c == 127)
            expected = 8;
        else if (c == 9 || c == 13 || c == 24 || c == 27 || (c >= 32 && c <= 126))
            expected = c;
        EXPECT_EQ(DFBKeyMap(c), expected) << "character " << c;
    }
}

TEST(RenderLoopKeys, TypedCharactersNeverReachTheLog)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("peltoset-rlkeys-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        Logging::CLog log(folder.string(), "keys");
        log.SetLogLevel(Logging::CLog::ELOG_LEVEL_CRITICAL);  // keeps lines of every severity
        CDeferredLogger* logger = GetLogger();
        logger->SetLogClasses(&log, nullptr);
        logger->m_bLogToGUI = true;
        logger->EnableLogType(CDeferredLogger::enGeneral, true);
        RenderLoop loop(".");
        AfxSetMainWindow(nullptr);
        for (char c : std::string("Secret#7"))
            loop.processKeyDown(static_cast<unsigned char>(c), 0);
        loop.processSpecialKeyDown(123, 0);
        CArray<CStdStr<char>, CStdStr<char>> lines;
        logger->GetLogs(lines, true);
        logger->SetLogClasses(nullptr, nullptr);
        logger->m_bLogToGUI = false;
        logger->EnableLogType(CDeferredLogger::enGeneral, false);
        ASSERT_EQ(lines.GetSize(), 1);
        EXPECT_EQ(lines[0], "special key trace ( 7b )");
    }
    std::filesystem::remove_all(folder);
}

TEST(RenderLoopExtensions, OnlyWholeNamesInTheListCount)
{
    struct Case
    {
        const char* name;
        const char* list;
        int expected;
    } cases[] = {
        {"GL_EXT_framebuffer_object", "GL_ARB_multitexture GL_EXT_framebuffer_object GL_ARB_vertex_buffer_object", 1},
        {"GL_EXT_framebuffer", "GL_EXT_framebuffer_object", 0},
        {"GL_EXT_framebuffer", "GL_EXT_framebuffer_object GL_EXT_framebuffer", 1},
        {"GL_ARB_vertex_buffer_object", "GL_ARB_vertex_buffer_object", 1},
        {"buffer_object", "GL_ARB_vertex_buffer_object", 0},
        {"GL_A", "GL_AB GL_A", 1},
        {"GL_ARB vertex", "GL_ARB vertex", 0},
        {"", "GL_A", 0},
        {nullptr, "GL_A", 0},
        {"GL_A", nullptr, 0},
        {"GL_A", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsExtensionInList(c.name, c.list), c.expected)
            << (c.name ? c.name : "(null)") << " in " << (c.list ? c.list : "(null)");
}
}  // namespace
