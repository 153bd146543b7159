// Two pages of the control gallery for lists, grids, menus and text entry, written as PNGs: a list
// with a selection, a grid with its header and coloured rows, text boxes and a multi-line box; and
// an open menu with its sub-menu, a menu with a prefix column, an advanced menu with overlay rows,
// and drop-down lists opened below and above their boxes.
//
//   controls_showcase_lists <data folder> <lists.png> <menus.png>

#include "AdvancedMenu.h"
#include "ControlFactory.h"
#include "GalleryPage.h"
#include "GridControl.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "Menu.h"
#include "MultiLineTextBox.h"
#include "SharedMemoryComms.h"
#include "TextBox.h"
#include "UTF8StringTable.h"
#include "PictureTool.h"

#include <vector>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace
{
using gallery::Build;
using gallery::CGalleryPage;
using gallery::Find;
using gallery::Record;

const int kListsPage = 9740;
const int kMenusPage = 9750;
const unsigned long kRowText = 0x96000000ul;

CGlobalResourceDescriptor Box(int page, int type, int id, CRect r, long flags = 0, const char* text = "")
{
    CGlobalResourceDescriptor d = Record(page, type, id, r.left, r.top, -1, -1, -1);
    d.SetRightBottom(CPoint(r.right, r.bottom));
    d.SetFlags(flags);
    d.SetText(text);
    return d;
}

// Captions over the controls, in the pool's medium font.
void Caption(CDC* dc, int x, int y, const char* text)
{
    dc->SetFont(GetGlobalResourcePool()->GetMediumPointFont());
    dc->SetTextColour(230, 230, 230, 255);
    dc->DrawTextInRectLeft(CRect(x, y, x + 400, y + 18), text, false);
}

void PaintFocused(CDC* dc)
{
    CArray<CWnd*, CWnd*> focused = g_apFocusedObjectMap;
    for (CWnd* w : focused)
        w->OnPaint(dc);
}

bool Save(CGalleryPage& page, const std::string& path)
{
    CDC dc(nullptr);
    RenderTest::ClearFrame(0, 0, 0);
    page.OnUpdateControlWithGlobalData();
    page.OnPaint(&dc);
    PaintFocused(&dc);
    const bool saved = RenderTest::SaveFramePNG(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.c_str());
    return saved;
}

// ---- lists page ------------------------------------------------------------------------------

void ListsLayout(CGlobalResourceList& list)
{
    list.Add(Box(kListsPage, 13, 1, CRect(30, 60, 250, 300)));                       // plain list
    list.Add(Box(kListsPage, 27, 2, CRect(280, 60, 990, 330)));                      // grid
    list.Add(Box(kListsPage, 5, 3, CRect(280, 380, 480, 400), 0x20 | 0x200, "box")); // text box, white
    list.Add(Box(kListsPage, 5, 4, CRect(500, 380, 700, 400), 0x200, "box"));        // black box, selection
    list.Add(Box(kListsPage, 5, 5, CRect(720, 380, 920, 400), 0x20 | 0x10, "box"));  // obscured
    list.Add(Box(kListsPage, 31, 6, CRect(280, 450, 640, 590), 0, "notes"));         // multi-line box
    list.Add(Box(kListsPage, 6, 7, CRect(30, 340, 200, 362)));                       // drop-down, closed
}

void FillLists(CGalleryPage& page)
{
    if (auto* list = Find<CListBox>(page, 1))
    {
        const char* names[] = {"Kick In", "Kick Out", "Snare Top", "Snare Bottom", "Hihat", "Tom 1", "Tom 2",
                               "Overhead L", "Overhead R", "Bass DI", "Bass Mic", "Guitar 1", "Guitar 2", "Keys L"};
        for (const char* name : names)
            list->AddItem(name, 0, kRowText);
        list->SetSel(2);
        list->SetDisabledAt(4, true);
        unsigned long red = ColourWord(190, 0, 0, 255);
        list->AddItem("Talkback", 0, red);
    }
    if (auto* grid = Find<CGridControl>(page, 2))
    {
        grid->Clear();
        const std::pair<const char*, int> columns[] = {{"No.", 50},        {"", 28},   {"", 28},
                                                       {"", 46},           {"Time", 150}, {"Scene", 190},
                                                       {"Notes", 170},     {"Use", 44}};
        for (int k = 0; k < 8; ++k)
            grid->SetColumnNameAndWidth(columns[k].first, columns[k].second, k);
        grid->m_nColumns = 8;
        grid->m_aColumnAlign[5] = 0;
        grid->m_aColumnAlign[6] = 0;
        grid->m_bShowSkipMarks = grid->m_bShowReadOnlyMarks = grid->m_bShowEditColumn = true;
        grid->m_bHighlightSelection = true;
        struct Row
        {
            const char* scene;
            const char* notes;
            unsigned long colour;
            int dataType, icon;
            float done;
        } rows[] = {
            {"Walk-in music", "house lights up", ColourWord(249, 249, 249, 255), 0, -1, 0.0f},
            {"Opening", "band on stage", ColourWord(220, 235, 255, 255), 0, -1, 0.0f},
            {"Song 1", "vocal reverb on", ColourWord(249, 249, 249, 255), 1, -1, 0.35f},
            {"Song 2", "acoustic guitar", ColourWord(255, 248, 220, 255), 0, 6554, 0.0f},
            {"Speech", "lectern mic only", ColourWord(249, 249, 249, 255), 0, 6555, 0.0f},
            {"Song 3", "full band", ColourWord(220, 255, 230, 255), 0, -1, 0.0f},
            {"Encore", "wireless swap", ColourWord(249, 249, 249, 255), 0, 6553, 0.0f},
            {"Walk-out", "playback", ColourWord(235, 235, 235, 255), 0, -1, 0.0f},
        };
        int r = 0;
        for (const Row& row : rows)
        {
            grid->AddItem(CStdStr<char>(std::to_string(r + 1).c_str()), r, row.colour, 0, row.dataType, row.icon, -1,
                          row.done, r, r == 5, false, 0, -1);
            grid->SetColumnString(row.dataType ? "00:42" : "", 4, r);
            grid->SetColumnString(row.scene, 5, r);
            grid->SetColumnString(row.notes, 6, r);
            grid->SetEditEnabled(r, r % 3 == 0 ? 1 : 0);
            ++r;
        }
        grid->SetSkipEnabled(3, true);
        grid->SetReadOnlyEnabled(6, true);
        grid->SetSel(1);
        grid->InitViewableItems();
    }
    if (auto* box = Find<CTextBox>(page, 3))
        box->SetWindowText("Lead Vocal");
    if (auto* box = Find<CTextBox>(page, 5))
        box->SetWindowText("secret");
    if (auto* box = Find<CMultiLineTextBox>(page, 6))
        box->SetWindowText("Scene notes: kick and snare mics moved for the second set.\rCaf\xc3\xa9 crew: swap the "
                           "vocal radio mic.\r\xe2\x82\xac budget; \xd0\xa0\xd0\xbe\xd1\x81\xd1\x81\xd0\xb8\xd1\x8f; "
                           "\xe3\x82\xbf\xe3\x82\xa4\xe3\x83\x88\xe3\x83\xab; bad \xff byte");
    if (auto* list = Find<CListBox>(page, 7))
        list->SetSel(1);
    if (auto* box = Find<CTextBox>(page, 4))
    {
        box->SetWindowText("Overhead left");
        box->SetFocus(true);
        box->m_nAnchorPos = 0;
        box->m_nCaretPos = 8;
    }
}

// ---- menus page ------------------------------------------------------------------------------

struct MenusPage
{
    CMenu home, recent, groups;
    CAdvancedMenu routing;
    CMenu inserts;
    CListBox below, above;
};

void BuildMenus(CGalleryPage& page, MenusPage& m)
{
    CStdStr<char> none;
    CRect r(0, 0, 10, 10);
    for (CWnd* w : {static_cast<CWnd*>(&m.below), static_cast<CWnd*>(&m.above)})
    {
        auto* list = static_cast<CListBox*>(w);
        list->EnableDropDownList(true);
        list->FillCurrentSelection(true);
    }
    CRect belowRect(560, 470, 740, 492), aboveRect(780, 690, 960, 712);
    page.AddObjectMapRelative(&m.below, belowRect, none, 0);
    page.AddObjectMapRelative(&m.above, aboveRect, none, 0);
    const char* inserts[] = {"None", "GEQ 1", "GEQ 2", "Compressor", "De-esser", "Reverb send"};
    for (CListBox* list : {&m.below, &m.above})
    {
        for (const char* text : inserts)
            list->AddItem(text, 0, kRowText);
        list->SetSel(3);
        list->m_bRolledUp = false;  // both shown open for the picture
    }

    for (CMenu* menu : {&m.recent, &m.groups, &m.home, &m.inserts})
        page.AddObjectMapRelative(menu, r, none, 0);
    page.AddObjectMapRelative(&m.routing, r, none, 0);

    m.home.AddItem("Open Show", 1);
    m.home.AddItem("Save Show", 2);
    m.home.AddItem("Recent Shows", 3, &m.recent, -1, true);
    m.home.AddItem("Preferences", 4);
    m.home.AddItem("Lock Console", 5, nullptr, -1, true);
    m.home.SetMenuItemDisabled(4, true);
    m.recent.AddItem("Festival Day 1", 31);
    m.recent.AddItem("Festival Day 2", 32);
    m.recent.AddItem("Rehearsal", 33);
    m.recent.SetParentMenu(&m.home);
    m.home.InitMenu(CPoint(40, 60), CPoint(60, 60 + 2 * 32 + 16));
    m.home.SetVisible(true);
    m.home.SetCurrentSel(2);
    // Sized as its first paint sizes it, the menu opens the sub-menu beside the row.
    CDC dc(nullptr);
    bool prefixColumn = false;
    m.home.LayoutForPaint(&dc, prefixColumn);
    m.home.ShowSubMenu(2);
    m.recent.SetCurrentSel(1);

    const struct
    {
        const char* prefix;
        const char* name;
        ColourStruct colour;
    } groups[] = {{"VCA 1", "Drums", {200, 40, 40, 255}},
                  {"VCA 2", "Bass", {240, 200, 40, 255}},
                  {"VCA 3", "Guitars", {60, 160, 60, 255}},
                  {"VCA 4", "Vocals", {40, 90, 200, 255}}};
    int id = 50;
    for (const auto& g : groups)
    {
        const int i = m.groups.AddItem(g.name, id++, nullptr, -1, false, g.prefix);
        m.groups.SetMenuItemBackGroundColour(i, g.colour);
    }
    m.groups.m_bCompact = true;
    m.groups.InitMenu(CPoint(40, 330), CPoint(50, 340));
    m.groups.CWnd::SetVisible(true);
    m.groups.SetCurrentSel(3);

    // The routing menu: a title row, two rows of numbered outputs, four mic-split cells with their
    // level meters, a row of switch cells and an ordinary row with a sub-menu.
    auto* title = new CHorizontalOverlay();
    title->AddHItem("Destination", 900, -1, CRect(), nullptr);
    m.routing.AddItem("", 0, nullptr, -1, false, "", title);
    for (int row = 0; row < 2; ++row)
    {
        auto* numbers = new CHorizontalOverlay();
        numbers->m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
        numbers->SetOverlayWidth(400);
        for (int i = 1; i <= 8; ++i)
        {
            CStdStr<char> text;
            text.Format(" %d", row * 8 + i);
            numbers->AddHItem(text, 100 + row * 8 + i, -1, CRect(), nullptr);
        }
        m.routing.AddItem("", 0, nullptr, -1, false, "", numbers);
    }
    auto* split = new CHorizontalOverlay();
    split->m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
    split->SetOverlayWidth(400);
    const unsigned char levels[4] = {210, 160, 90, 40};
    for (int i = 0; i < 4; ++i)
    {
        auto* info = new CExtraItemInfo();
        info->SetPathType(enVirtualMicInputs);
        info->SetPath(i);
        info->SetMeterParameter(0);
        m_cbaConsoleData->SetPPC(enPPCMeterMessage, enVirtualMicInputs, i, 0, levels[i], false, false);
        CStdStr<char> text;
        text.Format("Split %c", 'A' + i);
        split->AddHItem(text, 200 + i, -1, CRect(), info);
    }
    m.routing.AddItem("", 0, nullptr, -1, false, "", split);
    auto* switches = new CHorizontalOverlay();
    switches->m_nWidthMode = CHorizontalOverlay::kOwnWidths;
    for (int i = 0; i < 8; ++i)
    {
        auto* info = new CExtraItemInfo();
        info->m_nImageID = 36;
        info->m_nImageIDOn = 35;
        info->SetPathType(enVirtualMicInputs);
        info->SetPath(i);
        info->SetMuteParameter(10);
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, i, 10, i % 3 == 0 ? 1 : 0, false, false);
        switches->AddHItem("", 300 + i, -1, CRect(0, 0, 50, 40), info);
    }
    switches->SetOverlayWidth(400);
    m.routing.AddItem("", 0, nullptr, -1, false, "", switches);
    m.inserts.AddItem("Insert A", 61);
    m.inserts.AddItem("Insert B", 62);
    m.routing.AddItem("Inserts", 60, &m.inserts, -1, false, "", nullptr);
    m.routing.InitMenu(CPoint(560, 60), CPoint(560, 60));
    m.routing.CWnd::SetVisible(true);
    m.routing.SetCurrentSel(5);
    m.routing.m_ptLastPointer = CPoint(560 + 5 * 50 + 20, 60 + 42 + 20);  // over output 6
}
}  // namespace

int main(int argc, char** argv)
{
    // Made before anything can return: the store made its shared memory before main.
    testsupport::CPrivateSharedMemory sharedMemory;
    std::vector<std::string> arguments;
    const int status = testsupport::PictureToolArguments(argc, argv, "usage: controls_showcase_lists <data folder> <lists.png> <menus.png>", 3, 3, arguments);
    if (status >= 0)
        return status;
    const std::string listsPng = std::filesystem::absolute(argv[2]).string();
    const std::string menusPng = std::filesystem::absolute(argv[3]).string();
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why))
    {
        std::fprintf(stderr, "controls_showcase_lists: no GL context: %s\n", why.c_str());
        return 1;
    }
    ControlFactoryCreator::Register();
    CGlobalResourceList& records = *GetGlobalResourceList();
    bool saved = true;

    ListsLayout(records);
    {
        CGalleryPage page(kListsPage);
        Build(page);
        FillLists(page);
        page.m_fnAfterPaint = [](CDC* dc) {
            Caption(dc, 30, 38, "List box (13)");
            Caption(dc, 280, 38, "Grid (27): header, coloured rows, marks, countdown");
            Caption(dc, 30, 318, "Drop-down list (6), closed");
            Caption(dc, 280, 358, "Text boxes (5): plain, focused with a selection, obscured");
            Caption(dc, 280, 428, "Multi-line text box (31)");
        };
        CTextBox::m_bFlashCaret = true;
        saved = Save(page, listsPng) && saved;
        g_apFocusedObjectMap.clear();
    }
    {
        CGalleryPage page(kMenusPage);
        Build(page);
        MenusPage menus;
        BuildMenus(page, menus);
        page.m_fnAfterPaint = [](CDC* dc) {
            Caption(dc, 40, 38, "Menu with a sub-menu");
            Caption(dc, 40, 308, "Compact menu with prefixes and colours");
            Caption(dc, 560, 38, "Advanced menu with overlay rows");
            Caption(dc, 560, 448, "Drop-down, below");
            Caption(dc, 780, 448, "Drop-down, above");
        };
        saved = Save(page, menusPng) && saved;
        g_apFocusedObjectMap.clear();
    }
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return saved ? 0 : 1;
}
