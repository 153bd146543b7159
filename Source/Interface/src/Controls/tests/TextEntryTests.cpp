// The single-line and multi-line text boxes: key-symbol tables as the render loop delivers them,
// the clipboard and the context menu, focus with the bound string parameter and its 13-byte write,
// the keyboard character maps, the multi-line layout and hit-testing measured with the real font,
// and text that is not valid UTF-8.

#include "ControlsTestSupport.h"
#include "GlobalResourceDescriptor.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <utf8.h>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);


const int kShift = DIMM_SHIFT, kControl = DIMM_CONTROL;

std::vector<unsigned> Codes(const RecordingWnd& page)
{
    std::vector<unsigned> codes;
    for (const auto& n : page.notes)
        codes.push_back(n.code);
    return codes;
}

CStdStr<char> StoredName(int path, int parameter)
{
    ZevGConsoleString value{};
    m_cbaConsoleData->GetPPC(enPPCStringMessage, enVirtualMicInputs, path, parameter, value);
    return ConsoleStringText(value);
}

void StoreName(int path, int parameter, const char* text)
{
    ZevGConsoleString value{};
    std::memcpy(value.m_szString, text, std::min<size_t>(std::strlen(text), 13));
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualMicInputs, path, parameter, value, false, false);
}

template <typename Box>
class TextBoxFixture : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    Box box;

    void SetUp() override
    {
        SetWndClock(&ctltest::ManualClock::Read);
        m_cbaConsoleData->SetWriteLocally(true);
        CStdStr<char> name("box");
        CRect rect(100, 100, 400, 124);
        page.AddObjectMapRelative(&box, rect, name, 0);
        g_strClipBoard = "";
    }
    void TearDown() override
    {
        SetWndClock(nullptr);
        GetUTFTable()->m_nKeyboardLanguage = 0;
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }
    void Edit(const char* text, int anchor, int caret)
    {
        box.SetWindowText(text);
        box.m_nAnchorPos = anchor;
        box.m_nCaretPos = caret;
        if (!box.GotFocus())
            box.SetFocus(true);
        page.notes.clear();
    }
};

// ---- single-line text box --------------------------------------------------------------------

using TextBoxes = TextBoxFixture<CTextBox>;

TEST_F(TextBoxes, KeySymbolTable)
{
    struct Case
    {
        const char* name;
        int key, modifiers;
        const char* text;
        int anchor, caret;
        const char* clipboardBefore;
        const char* textAfter;
        int anchorAfter, caretAfter;
        bool result;
        std::vector<unsigned> codes;
        const char* clipboardAfter;
    } cases[] = {
        {"letter", 'a', 0, "xy", 1, 1, "", "xay", 2, 2, false, {7}, ""},
        {"letter with control", 'a', kControl, "xy", 2, 2, "", "xya", 3, 3, false, {7}, ""},
        {"seventh character", 'g', 0, "abcdef", 6, 6, "", "abcdef", 6, 6, false, {7}, ""},
        {"typing replaces the selection", 'Z', kShift, "abcdef", 1, 4, "", "aZef", 2, 2, false, {7}, ""},
        {"unmapped character (sent as 0)", 0, 0, "ab", 2, 2, "", "ab?", 3, 3, false, {7}, ""},
        {"cancel", DIKS_CANCEL, 0, "ab", 2, 2, "", "ab?", 3, 3, false, {7}, ""},
        {"escape", DIKS_ESCAPE, 0, "ab", 2, 2, "", "ab?", 3, 3, false, {7}, ""},
        {"page up", DIKS_PAGE_UP, 0, "ab", 0, 0, "", "?ab", 1, 1, false, {7}, ""},
        {"page down", DIKS_PAGE_DOWN, 0, "ab", 2, 2, "", "ab?", 3, 3, false, {7}, ""},
        {"cursor up", DIKS_CURSOR_UP, 0, "ab", 1, 1, "", "ab", 1, 1, true, {}, ""},
        {"cursor down", DIKS_CURSOR_DOWN, 0, "ab", 1, 1, "", "ab", 1, 1, true, {}, ""},
        {"backspace (8) before the caret", DIKS_BACKSPACE, 0, "abcd", 3, 3, "", "abd", 2, 2, false, {7}, ""},
        {"backspace in an empty box", DIKS_BACKSPACE, 0, "", 0, 0, "", "", 0, 0, false, {7}, ""},
        {"backspace deletes the selection", DIKS_BACKSPACE, 0, "abcd", 3, 1, "", "ad", 1, 1, false, {7}, ""},
        {"delete (127) at the caret", DIKS_DELETE, 0, "abcd", 1, 1, "", "acd", 1, 1, false, {7}, ""},
        {"delete at the end", DIKS_DELETE, 0, "abcd", 4, 4, "", "abcd", 4, 4, false, {7}, ""},
        {"control C copies and is taken", 'C', kControl | kShift, "abcd", 1, 3, "", "abcd", 1, 3, false, {}, "bc"},
        {"control c copies and is passed on", 'c', kControl, "abcd", 3, 1, "", "abcd", 3, 1, true, {}, "bc"},
        {"control v pastes over the selection", 'v', kControl, "abcd", 1, 3, "XY", "aXYd", 3, 3, false, {7}, "XY"},
        {"paste that does not fit", 'V', kControl, "abcd", 1, 2, "12345", "acd", 1, 1, false, {7}, "12345"},
        {"control x cuts", 'x', kControl, "abcd", 3, 1, "", "ad", 1, 1, false, {7}, "bc"},
        {"shift left selects one back", DIKS_CURSOR_LEFT, kShift, "abcd", 3, 3, "", "abcd", 3, 2, false, {}, ""},
        {"left moves both", DIKS_CURSOR_LEFT, 0, "abcd", 1, 3, "", "abcd", 2, 2, false, {}, ""},
        {"control shift left selects to the start", DIKS_CURSOR_LEFT, kControl | kShift, "abcd", 3, 3, "", "abcd", 3, 0,
         false, {}, ""},
        {"control shift right selects to the end", DIKS_CURSOR_RIGHT, kControl | kShift, "abcd", 1, 1, "", "abcd", 1, 4,
         false, {}, ""},
        {"right at the end", DIKS_CURSOR_RIGHT, 0, "abcd", 4, 4, "", "abcd", 4, 4, false, {}, ""},
        {"a caret past the end counts as the end", DIKS_BACKSPACE, 0, "abcd", 9, 9, "", "abc", 3, 3, false, {7}, ""},
    };
    for (const Case& c : cases)
    {
        Edit(c.text, c.anchor, c.caret);
        g_strClipBoard = c.clipboardBefore;
        EXPECT_EQ(box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(c.key), c.modifiers), c.result) << c.name;
        EXPECT_EQ(box.GetWindowText(), c.textAfter) << c.name;
        EXPECT_EQ(box.m_nAnchorPos, c.anchorAfter) << c.name;
        EXPECT_EQ(box.m_nCaretPos, c.caretAfter) << c.name;
        EXPECT_EQ(Codes(page), c.codes) << c.name;
        EXPECT_EQ(g_strClipBoard, c.clipboardAfter) << c.name;
    }
    box.SetFocus(false);
    page.notes.clear();
    EXPECT_TRUE(box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>('a'), 0));  // no focus: passed on
    EXPECT_TRUE(page.notes.empty());
}

TEST_F(TextBoxes, ReturnAndTabCloseTheEntryAndWriteTheParameter)
{
    box.m_nMessageType = enPPCStringMessage;
    box.m_nPathType = enVirtualMicInputs;
    box.m_nParameter = 1;
    box.SetChannelNumber(3);
    box.m_nMaxChars = 64;
    Edit("Lead vocal microphone", 0, 0);
    EXPECT_FALSE(box.OnKeyDown(DIKS_RETURN, 0));
    EXPECT_EQ(Codes(page), std::vector<unsigned>({7, 9, 13}));
    EXPECT_EQ(page.notes[1].a, 3);
    EXPECT_EQ(StoredName(3, 1), "Lead vocal m");
    EXPECT_FALSE(box.GotFocus());

    Edit("Bass", 0, 0);
    EXPECT_FALSE(box.OnKeyDown(DIKS_TAB, 0));
    EXPECT_EQ(Codes(page), std::vector<unsigned>({9, 16}));
    EXPECT_EQ(StoredName(3, 1), "Bass");

    // While the box has the focus, the parameter does not overwrite the typed text.
    Edit("Typed", 5, 5);
    StoreName(3, 1, "Console");
    box.OnUpdateControlWithGlobalData();
    EXPECT_EQ(box.GetWindowText(), "Typed");
    // A press outside loses the focus (code 9) and writes; the next frame shows the parameter.
    EXPECT_TRUE(box.OnLButtonDown(CPoint(10, 10)));
    EXPECT_EQ(Codes(page), std::vector<unsigned>({9}));
    EXPECT_EQ(StoredName(3, 1), "Typed");
    StoreName(3, 1, "Console");
    box.OnUpdateControlWithGlobalData();
    EXPECT_EQ(box.GetWindowText(), "Console");
    // Without the focus a press outside still reports code 9.
    page.notes.clear();
    box.OnLButtonDown(CPoint(10, 10));
    EXPECT_EQ(Codes(page), std::vector<unsigned>({9}));
}

TEST_F(TextBoxes, TheTwelveByteNameNeverEndsInsideACharacter)
{
    struct Case
    {
        std::string text;
        std::string written;
    } cases[] = {
        {"Overhead left", "Overhead lef"},
        {"abcdefghijk\xc3\xa9xyz", "abcdefghijk"},                // é would span bytes 12 and 13
        {"abcdefghij\xc3\xa9xyz", "abcdefghij\xc3\xa9"},         // é ends at byte 12
        {"abcdefghi\xe3\x82\xbfxyz", "abcdefghi\xe3\x82\xbf"},   // katakana ends at byte 12
        {"abcdefghij\xe3\x82\xbf", "abcdefghij"},                // ... or would not
        {"abcdefghijk\xc3", "abcdefghijk\xc3"},                   // a lone lead byte counts alone
        {std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases)
    {
        const ZevGConsoleString value = TextEntry::ConsoleStringFromText(CStdStr<char>(c.text.data(), c.text.size()));
        EXPECT_EQ(std::string(value.m_szString, strnlen(value.m_szString, 13)), c.written) << c.text;
        EXPECT_EQ(value.m_szString[12], '\0');
    }
}

TEST_F(TextBoxes, PressesPlaceTheCaretByTheFontAndWidthLimitsInsertion)
{
    IDirectFBFont* font = ctltest::MeasuringFont(12);
    if (!font)
        GTEST_SKIP() << "no font file";
    box.SetFont(font);
    box.m_nMaxChars = 64;
    box.SetWindowText("MWMW");
    const int left = box.GetWindowRect().left + 2;
    const int w1 = font->GetStringWidth("M", -1), w2 = font->GetStringWidth("MW", -1);
    const int w3 = font->GetStringWidth("MWM", -1), w4 = font->GetStringWidth("MWMW", -1);
    struct Case
    {
        int x, position;
    } cases[] = {{left - 30, 0}, {left + w4 + 40, 4}, {left + w1 + 1, 1}, {left + (w1 + w2) / 2 + 1, 2},
                 {left + w3 + 1, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(box.GetEditPositionFromPoint(CPoint(c.x, 110)), c.position) << c.x;

    // A character that keeps the length within the maximum but makes the text too wide is dropped.
    box.SetWindowPos(CRect(100, 100, 100 + w4 + 4, 124));
    Edit("MWMW", 4, 4);
    EXPECT_FALSE(box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>('i'), 0));
    EXPECT_EQ(box.GetWindowText(), "MWMW");
    EXPECT_EQ(Codes(page), std::vector<unsigned>({7}));

    // A press inside a focused box takes the focus away first (code 9), then gives it back.
    page.notes.clear();
    EXPECT_FALSE(box.OnLButtonDown(CPoint(left + w1 + 1, 110)));
    EXPECT_EQ(Codes(page), std::vector<unsigned>({9}));
    EXPECT_TRUE(box.GotFocus());
    EXPECT_EQ(box.m_nCaretPos, 1);
    EXPECT_TRUE(box.m_bMouseSelecting);
    box.OnMouseMove(CPoint(left + w4 + 10, 110));
    EXPECT_EQ(box.m_nAnchorPos, 1);
    EXPECT_EQ(box.m_nCaretPos, 4);
}

TEST_F(TextBoxes, ReadOnlyBoxesAndTheDisplayText)
{
    box.SetReadOnly(true);
    box.m_bNotifyOnPress = true;
    box.SetFocus(true);
    EXPECT_FALSE(box.GotFocus());
    EXPECT_TRUE(box.OnLButtonDown(CPoint(150, 110)));
    EXPECT_EQ(Codes(page), std::vector<unsigned>({1}));
    EXPECT_EQ(page.notes[0].a, 150);
    box.OnRButtonDown(CPoint(150, 110));
    EXPECT_FALSE(box.GetContextMenu().IsVisible());

    box.SetWindowText("AB\rCD");
    EXPECT_EQ(box.GetDisplayText(), "AB...");
    box.SetObscured(true);
    EXPECT_EQ(box.GetDisplayText(), "*****");
}

TEST_F(TextBoxes, TheContextMenuCutsCopiesAndPastes)
{
    box.m_nMaxChars = 64;
    Edit("one two", 4, 7);
    box.OnRButtonDown(CPoint(150, 110));
    CMenu& menu = box.GetContextMenu();
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_TRUE(box.GotFocus());
    ASSERT_EQ(menu.GetNumberOfMenuItems(), 3);
    EXPECT_EQ(menu.GetMenuSelString(2), "Paste");
    page.notes.clear();
    box.OnNotifyParent(&menu, 2, TextEntry::kCopy, 0, 0, 0);
    EXPECT_EQ(g_strClipBoard, "two");
    EXPECT_TRUE(page.notes.empty());
    box.OnNotifyParent(&menu, 2, TextEntry::kCut, 0, 0, 0);
    EXPECT_EQ(box.GetWindowText(), "one ");
    box.m_nAnchorPos = box.m_nCaretPos = 0;
    box.OnNotifyParent(&menu, 2, TextEntry::kPaste, 0, 0, 0);
    EXPECT_EQ(box.GetWindowText(), "twoone ");
    EXPECT_EQ(box.m_nCaretPos, 3);
    EXPECT_EQ(Codes(page), std::vector<unsigned>({7, 7}));
    box.OnNotifyParent(&page, 2, TextEntry::kCut, 0, 0, 0);  // not from its menu: nothing
    EXPECT_EQ(box.GetWindowText(), "twoone ");

    // Cutting leftwards and rightwards removes the same bytes; cutting everything empties it.
    for (auto sel : {std::make_pair(1, 4), std::make_pair(4, 1)})
    {
        Edit("abcdef", sel.first, sel.second);
        box.CutSelToClipBoard();
        EXPECT_EQ(box.GetWindowText(), "aef");
        EXPECT_EQ(box.m_nAnchorPos, 1);
        EXPECT_EQ(box.m_nCaretPos, 1);
    }
    Edit("abcdef", 6, 0);
    box.CutSelToClipBoard();
    EXPECT_EQ(box.GetWindowText(), "");
    EXPECT_EQ(box.m_nCaretPos, 0);
}

TEST_F(TextBoxes, CreatorsApplyTheLayoutFlagsAndBindings)
{
    StoreName(2, 1, "Snare");
    struct Case
    {
        int type;
        long flags;
        bool transparent, readOnly, centred, obscured, background;
        unsigned long colour;
        int maxChars;
        const char* windowText;
    } cases[] = {
        {5, 0x01 | 0x08, true, false, true, false, true, 0xFF000000ul, 6, ""},
        {5, 0x02 | 0x10 | 0x20 | 0x100 | 0x200, false, true, false, true, false, 0xFFFFFFFFul, 12, ""},
        {15, 0x20, false, false, false, false, true, 0xFF000000ul, 6, "Snare"},
    };
    for (const Case& c : cases)
    {
        CGlobalResourceDescriptor r;
        r.SetResourceType(c.type);
        r.SetResourceID(40 + c.type);
        r.SetTopLeft(CPoint(10, 10));
        r.SetRightBottom(CPoint(110, 30));
        r.SetFlags(c.flags);
        r.SetPathType(enVirtualMicInputs);
        r.SetParameter(1);
        r.SetPath(2);
        r.SetText("Name");
        CWnd* made = c.type == 5 ? EditBoxControlCreator::_create(&page, 9, r)
                                 : EditBoxPathForcedControlCreator::_create(&page, 9, r);
        auto* created = dynamic_cast<CTextBox*>(made);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetObjectName(), "CTextBox");
        EXPECT_EQ(created->m_bTransparent, c.transparent) << c.flags;
        EXPECT_EQ(created->m_bReadOnly, c.readOnly) << c.flags;
        EXPECT_EQ(created->m_bTextCentred, c.centred) << c.flags;
        EXPECT_EQ(created->m_bObscured, c.obscured) << c.flags;
        EXPECT_EQ(created->m_bDrawBackGround, c.background) << c.flags;
        EXPECT_EQ(created->m_ulBackGroundColour, c.colour) << c.flags;
        EXPECT_EQ(created->m_nMaxChars, c.maxChars) << c.flags;
        EXPECT_EQ(created->m_nMessageType, enPPCStringMessage);
        EXPECT_EQ(created->GetContextMenu().GetNumberOfMenuItems(), 3);
        created->SetWindowText("");
        created->OnUpdateControlWithGlobalData();
        // A path-forced box reads its parameter at once; the other waits for its channel.
        EXPECT_EQ(created->GetWindowText(), c.windowText) << c.type;
        created->SetChannelNumber(2);
        created->OnUpdateControlWithGlobalData();
        EXPECT_EQ(created->GetWindowText(), "Snare") << c.type;
    }
}

// ---- keyboard character maps -----------------------------------------------------------------

TEST(KeyMaps, EachLanguageTypesItsOwnCharacters)
{
    CMultiLineTextBox box;
    EXPECT_EQ(box.m_KeyMaps[0].size(), 105u);
    EXPECT_EQ(box.m_KeyMaps[1].size(), 101u);
    EXPECT_EQ(box.m_KeyMaps[2].size(), 101u);
    for (int map = 3; map < 8; ++map)
        EXPECT_TRUE(box.m_KeyMaps[map].empty());
    for (int key = 32; key <= 126; ++key)
        EXPECT_EQ(box.LookupMapping(0, key), CStdStr<char>(1, char(key)));
    struct Case
    {
        int map, key;
        const char* text;
    } cases[] = {
        {0, 124, "|"},    {0, 163, "£"},     {0, 172, "¬"},    {0, DIKS_TAB, ""},   {0, DIKS_ESCAPE, "\t"},
        {0, DIKS_META, ""}, {1, 'q', "й"},   {1, 'Q', "Й"},    {1, 'Z', "Я"},       {1, '`', "ё"},
        {1, '#', "\\"},   {1, '~', "\\"},    {1, '/', "."},    {1, '1', "1"},       {1, DIKS_TAB, "\t"},
        {1, DIKS_ESCAPE, "\t"}, {1, 163, "0xa3"}, {1, DIKS_META, "0xf210"}, {1, '|', "|"}, {2, 'f', "ハ"},
        {2, 'F', "ハ"},   {2, 'p', "セ"},    {2, 'P', "セ"},   {2, '1', "ヌ"},      {2, '?', "ロ"},
        {2, '`', "`"},    {2, '{', "゜"},    {2, DIKS_ESCAPE, "\t"}, {2, DIKS_PAGE_UP, ""}, {2, '!', "!"},
        {4, 'a', "0x61"}, {7, 124, "0x7c"},
        // A keyboard language outside the eight maps (a bad settings value) is a map without keys.
        {8, 'a', "0x61"}, {-1, 0xF101, "0xf101"}, {1000, '/', "0x2f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.LookupMapping(c.map, c.key), c.text) << c.map << " " << c.key;
    // Every text of the two foreign maps is one character.
    for (int map = 1; map <= 2; ++map)
        for (const auto& row : box.m_KeyMaps[map])
        {
            if (row.second.empty())
                continue;
            EXPECT_EQ(utf8::distance(row.second.begin(), row.second.end()), 1) << map << " " << row.first;
        }
}

// ---- multi-line text box ---------------------------------------------------------------------

using MultiLineBoxes = TextBoxFixture<CMultiLineTextBox>;

TEST_F(MultiLineBoxes, KeySymbolTable)
{
    struct Case
    {
        const char* name;
        int language, key, modifiers;
        const char* text;
        int anchor, caret;
        const char* textAfter;
        int anchorAfter, caretAfter;
        bool result;
        std::vector<unsigned> codes;
    } cases[] = {
        {"english letter", 0, 'q', 0, "ab", 2, 2, "abq", 3, 3, false, {7}},
        {"russian letter", 1, 'q', 0, "ab", 2, 2, "abй", 4, 4, false, {7}},
        {"japanese letter", 2, 'Q', 0, "", 0, 0, "タ", 3, 3, false, {7}},
        {"return is a line break", 0, DIKS_RETURN, 0, "ab", 1, 1, "a\rb", 2, 2, false, {7}},
        {"english tab types nothing", 0, DIKS_TAB, 0, "abc", 1, 2, "ac", 1, 1, false, {7}},
        {"escape types a tab", 0, DIKS_ESCAPE, 0, "ab", 2, 2, "ab\t", 3, 3, false, {7}},
        {"unmapped function key", 0, 0xF101, 0, "", 0, 0, "0xf101", 6, 6, false, {7}},
        {"symbol 0", 0, 0, 0, "ab", 1, 1, "ab", 1, 1, true, {}},
        {"backspace over a two-byte character", 0, DIKS_BACKSPACE, 0, "a\xc3\xa9", 3, 3, "a", 1, 1, false, {7}},
        {"backspace at the start", 0, DIKS_BACKSPACE, 0, "ab", 0, 0, "ab", 0, 0, false, {7}},
        {"delete a katakana", 0, DIKS_DELETE, 0, "\xe3\x82\xbfx", 0, 0, "x", 0, 0, false, {7}},
        {"delete at the end", 0, DIKS_DELETE, 0, "ab", 2, 2, "ab", 2, 2, false, {7}},
        {"left over a character", 0, DIKS_CURSOR_LEFT, 0, "a\xc3\xa9", 3, 3, "a\xc3\xa9", 1, 1, false, {}},
        {"right over a character", 0, DIKS_CURSOR_RIGHT, 0, "a\xc3\xa9", 1, 1, "a\xc3\xa9", 3, 3, false, {}},
        {"shift home selects to the start", 0, DIKS_HOME, kShift, "ab\rcd", 4, 4, "ab\rcd", 4, 0, false, {}},
        {"end", 0, DIKS_END, 0, "ab\rcd", 1, 1, "ab\rcd", 5, 5, false, {}},
        {"print", 0, DIKS_PRINT, 0, "", 0, 0, "Print", 5, 5, false, {7}},
        {"shift key", 0, DIKS_SHIFT, kShift, "ab", 1, 1, "ab", 1, 1, false, {}},
        {"control C copies and is taken", 0, 'C', kControl | kShift, "abc", 0, 2, "abc", 0, 2, false, {}},
        {"control c copies and is passed on", 0, 'c', kControl, "abc", 0, 2, "abc", 0, 2, true, {}},
        {"control a types the letter", 0, 'a', kControl, "b", 1, 1, "ba", 2, 2, false, {7}},
        {"control x with nothing selected", 0, 'x', kControl, "ab", 1, 1, "ab", 1, 1, false, {7}},
        {"paste has no length limit", 0, 'v', kControl, "ab", 1, 1, "a0123456789ABCDEFb", 17, 17, false, {7}},
    };
    for (const Case& c : cases)
    {
        GetUTFTable()->m_nKeyboardLanguage = c.language;
        g_strClipBoard = "0123456789ABCDEF";
        Edit(c.text, c.anchor, c.caret);
        EXPECT_EQ(box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(c.key), c.modifiers), c.result) << c.name;
        EXPECT_EQ(box.GetText(), c.textAfter) << c.name;
        EXPECT_EQ(box.GetWindowText(), c.textAfter) << c.name;
        EXPECT_EQ(box.m_nAnchorPos, c.anchorAfter) << c.name;
        EXPECT_EQ(box.m_nCaretPos, c.caretAfter) << c.name;
        EXPECT_EQ(Codes(page), c.codes) << c.name;
    }
    EXPECT_EQ(g_strClipBoard, "0123456789ABCDEF");
    Edit("ab", 0, 2);
    box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>('c'), kControl);
    EXPECT_EQ(g_strClipBoard, "ab");

    // A keyboard language out of range types the hexadecimal text.
    GetUTFTable()->m_nKeyboardLanguage = 12;
    Edit("", 0, 0);
    box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>('k'), 0);
    EXPECT_EQ(box.GetText(), "0x6b");
}

TEST_F(MultiLineBoxes, LinesWrapAtSpacesAndBreakAtCarriageReturns)
{
    IDirectFBFont* font = ctltest::MeasuringFont(12);
    if (!font)
        GTEST_SKIP() << "no font file";
    box.SetFont(font);
    const int limit = box.GetWindowRect().Width() - 6;
    auto lines = [&](const char* text) {
        box.SetWindowText(text);
        std::vector<std::string> out;
        for (auto line : box.Lines())
            out.push_back(box.GetText().substr(size_t(line.first), size_t(line.second)));
        return out;
    };
    EXPECT_EQ(lines("Short"), std::vector<std::string>({"Short"}));
    EXPECT_EQ(lines("ab\rcd"), std::vector<std::string>({"ab", "\rcd"}));  // drawn as a space
    EXPECT_EQ(lines("\rab"), std::vector<std::string>({"\rab"}));          // a first return does not break

    // A text that reaches the limit inside a word breaks before the space in front of it.
    std::string first = "Start";
    while (font->GetStringWidth((first + " w").c_str(), -1) < limit)
        first += " w";
    const std::vector<std::string> wrapped = lines((first + " wxyz tail").c_str());
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0], first);
    EXPECT_EQ(wrapped[1], " wxyz tail");

    // A word longer than the line is cut after the character that reached the limit.
    std::string word(100, 'm');
    const std::vector<std::string> cut = lines(word.c_str());
    ASSERT_GE(cut.size(), 2u);
    EXPECT_GE(font->GetStringWidth(cut[0].c_str(), -1), limit);
    EXPECT_LT(font->GetStringWidth(cut[0].substr(0, cut[0].size() - 1).c_str(), -1), limit);
}

TEST_F(MultiLineBoxes, PressesDragsAndLineMovesFindTheLinesDrawn)
{
    IDirectFBFont* font = ctltest::MeasuringFont(12);
    if (!font)
        GTEST_SKIP() << "no font file";
    box.SetFont(font);
    box.SetWindowPos(CRect(100, 100, 400, 300));
    const int h = box.HitTestLineHeight();
    ASSERT_GT(h, 12);
    box.SetWindowText("first line\rsecond line\rthird line");
    const int top = box.GetWindowRect().top, left = box.GetWindowRect().left;
    const int x = left + 2 + font->GetStringWidth(" thi", -1) + 1;

    EXPECT_FALSE(box.OnLButtonDown(CPoint(x, top + 2 * h + h / 2)));
    EXPECT_TRUE(box.GotFocus());
    EXPECT_EQ(box.m_nCaretLine, 2);
    EXPECT_EQ(box.m_nCaretPos, 22 + 4);  // after " thi" of the third line
    EXPECT_EQ(box.m_nAnchorPos, box.m_nCaretPos);
    // A drag below the box is held to its bottom; there is no such line: the end of the text.
    box.OnMouseMove(CPoint(x, top + 10 * h));
    EXPECT_EQ(box.m_nCaretPos, box.GetText().GetLength());
    EXPECT_EQ(box.m_nAnchorPos, 26);
    box.OnLButtonUp(CPoint(x, top + 10 * h));
    // A press on the left edge goes to the start of the text, whatever the line.
    box.OnLButtonDown(CPoint(left, top + h + 2));
    EXPECT_EQ(box.m_nCaretPos, 0);
    box.OnLButtonUp(CPoint(left, top + h + 2));

    // Line moves aim at the remembered caret x (the caret's x on its line, from the last paint):
    // here the boundary after " sec" of the second line.
    box.m_nCaretLine = 0;
    box.m_nCaretX = font->GetStringWidth(" sec", -1) + 4;
    box.m_nCaretPos = box.m_nAnchorPos = 4;
    box.OnKeyDown(DIKS_CURSOR_DOWN, 0);
    EXPECT_EQ(box.m_nCaretLine, 1);
    EXPECT_EQ(box.m_nCaretPos, 10 + 4);
    EXPECT_EQ(box.m_nAnchorPos, 14);
    box.OnKeyDown(DIKS_CURSOR_DOWN, kShift);
    EXPECT_EQ(box.m_nCaretLine, 2);
    EXPECT_EQ(box.m_nAnchorPos, 14);
    EXPECT_GT(box.m_nCaretPos, 22);
    box.OnKeyDown(DIKS_CURSOR_DOWN, 0);  // no fourth line: the end of the text
    EXPECT_EQ(box.m_nCaretPos, box.GetText().GetLength());
    box.m_nCaretLine = 0;
    box.m_nCaretPos = 4;
    box.OnKeyDown(DIKS_CURSOR_UP, 0);  // the first line stays the first line
    EXPECT_EQ(box.m_nCaretLine, 0);
    EXPECT_LE(box.m_nCaretPos, 10);
}

TEST_F(MultiLineBoxes, FocusAndTheBoundParameter)
{
    box.m_nMessageType = enPPCStringMessage;
    box.m_nPathType = enVirtualMicInputs;
    box.m_nParameter = 1;
    box.forwardshimSetPath(4);
    Edit("Notes\rwith two lines", 0, 0);
    box.OnRButtonDown(CPoint(150, 110));
    EXPECT_TRUE(box.GetContextMenu().IsVisible());
    EXPECT_TRUE(box.GotFocus());
    EXPECT_EQ(Codes(page), std::vector<unsigned>({9}));  // the focus passed through the window base
    page.notes.clear();
    StoreName(4, 1, "Console");
    box.OnUpdateControlWithGlobalData();
    EXPECT_EQ(box.GetText(), "Notes\rwith two lines");
    box.OnLButtonDown(CPoint(10, 10));
    EXPECT_FALSE(box.GotFocus());
    EXPECT_FALSE(box.GetContextMenu().IsVisible());
    EXPECT_EQ(Codes(page), std::vector<unsigned>({9}));
    EXPECT_EQ(StoredName(4, 1), "Notes\rwith t");
    box.OnUpdateControlWithGlobalData();
    EXPECT_EQ(box.GetText(), "Notes\rwith t");

    box.SetReadOnly(true);
    box.SetFocus(true);
    EXPECT_FALSE(box.GotFocus());
    EXPECT_TRUE(box.OnLButtonDown(CPoint(150, 110)));
}

// Text that is not valid UTF-8: every walk steps one byte over a bad byte and stays in the text.
TEST_F(MultiLineBoxes, MalformedTextIsWalkedByteByByte)
{
    IDirectFBFont* font = ctltest::MeasuringFont(12);
    const std::string inputs[] = {
        "\xff",
        "a\xc3",
        "\xc3\xa9\xa9z",
        "\xe3\x82",
        "\xe3\x82 word",
        "\xf0\x9f\x98",
        "\xc0\xaf overlong",
        "\xed\xa0\x80 surrogate",
        "\x80\x80\x80\x80",
        std::string("nul\0in", 6),
        "\xf4\x90\x80\x80 beyond",
        std::string(40, '\xe3') + "\r\r" + std::string(30, '\xa9'),
    };
    for (const std::string& input : inputs)
    {
        // Stepping forward and back meets the same boundaries.
        std::vector<int> forward{0};
        for (int at = 0; at < int(input.size());)
            forward.push_back(at = TextEntry::StepOn(input, at));
        std::vector<int> backward{int(input.size())};
        for (int at = int(input.size()); at > 0;)
            backward.insert(backward.begin(), at = TextEntry::StepBack(input, at));
        EXPECT_EQ(forward, backward) << testing::PrintToString(input);

        const std::string drawn = MultiLineLayout::DisplayForm(input);
        EXPECT_TRUE(utf8::is_valid(drawn.begin(), drawn.end())) << testing::PrintToString(input);

        box.SetFont(font);
        box.SetWindowText(CStdStr<char>(input.data(), input.size()));
        int covered = 0;
        for (auto line : box.Lines())
        {
            EXPECT_EQ(line.first, covered);
            EXPECT_GT(line.second, 0);
            covered += line.second;
        }
        EXPECT_EQ(covered, box.GetText().GetLength());

        // Backspace from the end removes one character at a time and never leaves the text.
        Edit(box.GetText().c_str(), box.GetText().GetLength(), box.GetText().GetLength());
        for (int guard = 0; !box.GetText().empty() && guard < 100; ++guard)
        {
            const int before = box.GetText().GetLength();
            box.OnKeyDown(DIKS_BACKSPACE, 0);
            EXPECT_LT(box.GetText().GetLength(), before);
            EXPECT_EQ(box.m_nCaretPos, box.GetText().GetLength());
        }
        for (int y = 100; font && y < 130; y += 7)
        {
            box.SetWindowText(CStdStr<char>(input.data(), input.size()));
            box.OnLButtonDown(CPoint(160, y));
            EXPECT_GE(box.m_nCaretPos, 0);
            EXPECT_LE(box.m_nCaretPos, box.GetText().GetLength());
            box.OnLButtonUp(CPoint(160, y));
        }
    }
    EXPECT_EQ(MultiLineLayout::DisplayForm("\xc3\xa9\xa9z"), "\xc3\xa9?z");
}

TEST(MultiLineConversion, TransliterationDoesNotDependOnTheProcessLocale)
{
    struct Case
    {
        const char* utf8;
        const char* latin1;
    } cases[] = {{"Caf\xc3\xa9", "Caf\xe9"}, {"\xe2\x82\xac 5", "EUR 5"}, {"\xe2\x80\x9cq\xe2\x80\x9d", "\"q\""}};
    const std::string numericBefore = std::setlocale(LC_NUMERIC, nullptr);
    std::vector<std::string> first;
    for (const char* locale : {"C", "C.UTF-8"})
    {
        if (!std::setlocale(LC_CTYPE, locale))
            continue;
        std::vector<std::string> results;
        for (const Case& c : cases)
        {
            EXPECT_EQ(MultiLineLayout::ConvertToLatin1(c.utf8), c.latin1) << locale;
            results.push_back(MultiLineLayout::ConvertToLatin1("\xd0\xb9\xd1\x86 \xe3\x82\xbf"));
        }
        if (first.empty())
            first = results;
        EXPECT_EQ(results, first) << locale;
    }
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numericBefore);
    // Drawn forms: Latin-1 letters stay, the rest transliterated, bad bytes as "?", all UTF-8.
    EXPECT_EQ(MultiLineLayout::DisplayForm("Caf\xc3\xa9 \xe2\x82\xac\xff"), "Caf\xc3\xa9 EUR?");
}
}  // namespace
