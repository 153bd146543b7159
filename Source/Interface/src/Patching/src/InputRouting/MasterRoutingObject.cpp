#include "MasterRoutingObject.h"

#include "HorizontalOverlay.h"

namespace {

typedef CStdStr<char> Text;

const char* const kInformation = "Information About xxxx";

Text Number(int n)
{
    Text text;
    text.Format(" %d", n);
    return text;
}

}  // namespace

CMasterRoutingObject::CMasterRoutingObject() : CWnd(nullptr) {}

CMasterRoutingObject::~CMasterRoutingObject() = default;

void CMasterRoutingObject::CreateMenu(CAdvancedMenu& menu, const char* name)
{
    menu.CreateWindow(this, CRect(20, 200, 210, 210), name, 0);
    AddToMap(&menu);
    menu.InitialiseFonts();
    menu.OnInitDynamicResources();
    menu.OnPostCreate();
    menu.OnInit();
}

void CMasterRoutingObject::OnPostCreate()
{
    // Every sub-menu comes later in the child order than the menus that open it.
    for (CAdvancedMenu* menu : {&m_MainMenu, &m_InternalMenu, &m_InputChannelsMenu, &m_AuxReturnsMenu, &m_AuxSendsMenu,
                                &m_MatrixMenu, &m_FXMenu, &m_MasterDestinationsMenu})
        CreateMenu(*menu, "menu");
    for (CAdvancedMenu& menu : m_MasterBusMenus)
        CreateMenu(menu, "submen");
    CreateMenu(m_ExternalMenu, "menu");
    for (CAdvancedMenu& menu : m_ExternalBoxMenus)
        CreateMenu(menu, "submen");
}

void CMasterRoutingObject::OnInit()
{
    m_MainMenu.SetVisible(false);
    AddPlainItem(m_MainMenu, "Select Destination");
    AddPlainItem(m_MainMenu, "For Line IO 1 In0");
    AddPlainItem(m_MainMenu, "Internal", &m_InternalMenu);
    AddPlainItem(m_MainMenu, "External", &m_ExternalMenu);
    InitialiseInternalDestinations(m_InternalMenu);
    InitialiseExternalDestinations(m_ExternalMenu);
}

void CMasterRoutingObject::ShowMenu(const CPoint& point)
{
    m_MainMenu.SetVisible(true);
    m_MainMenu.InitMenu(point, point);
    SetFocus(true);
}

bool CMasterRoutingObject::OnMouseMove(const CPoint& point)
{
    // The information row of the input channels menu names the cell the pointer was over at the
    // last paint (a title or information row counts as cell 0); the text stays afterwards.
    int hovered = -1;
    for (int row = 0; row < m_InputChannelsMenu.GetNumberOfMenuItems() && hovered == -1; ++row)
        if (CHorizontalOverlay* overlay = m_InputChannelsMenu.m_apOverlays[row])
            hovered = overlay->GetItemHighlightedID();
    if (hovered != -1 && m_InputChannelsMenu.GetNumberOfMenuItems() > 1)
        if (CHorizontalOverlay* information = m_InputChannelsMenu.m_apOverlays[1]) {
            Text text;
            text.Format("Input Channel %d", hovered + 1);
            information->ChangeItemName(0, text);
        }
    return CWnd::OnMouseMove(point);
}

void CMasterRoutingObject::AddPlainItem(CAdvancedMenu& menu, const Text& text, CMenu* subMenu)
{
    menu.AddItem(text, 0, subMenu, -1, false, Text(), nullptr);
}

void CMasterRoutingObject::AddTitle(CAdvancedMenu& menu, const Text& text)
{
    CHorizontalOverlay* overlay = new CHorizontalOverlay();
    overlay->AddHItem(text, 0, -1, CRect(0, 0, 0, 0), nullptr);
    menu.AddItem(Text(), 0, nullptr, -1, false, Text(), overlay);
}

void CMasterRoutingObject::AddAutoInfoTitle(CAdvancedMenu& menu, const Text& text) { AddTitle(menu, text); }

void CMasterRoutingObject::CreateRoutingGrid(CAdvancedMenu& menu, int rows, int columns, int width)
{
    int n = 1;
    for (int row = 0; row < rows; ++row) {
        CHorizontalOverlay* overlay = new CHorizontalOverlay();
        overlay->m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
        overlay->SetOverlayWidth(width);
        for (int column = 0; column < columns; ++column, ++n)
            overlay->AddHItem(Number(n), n - 1, -1, CRect(0, 0, 0, 0), nullptr);
        menu.AddItem(Text(), 0, nullptr, -1, false, Text(), overlay);
    }
}

void CMasterRoutingObject::InitialiseInternalDestinations(CAdvancedMenu& menu)
{
    InitialiseTalkBackDestinations(menu);
    InitialiseInputChannelDestinations(menu);
    InitialiseAuxReturnDestinations(menu);
    InitialiseAuxSendDestinations(menu);
    InitialiseMatrixDestinations(menu);
    InitialiseMasterDestinations(menu);
    InitialiseMonDestinations(menu);
    InitialiseFXDestinations(menu);
}

void CMasterRoutingObject::InitialiseTalkBackDestinations(CAdvancedMenu& menu)
{
    AddPlainItem(menu, "TalkBack Mic Input");
}

void CMasterRoutingObject::AddGridMenu(CAdvancedMenu& menu, const Text& item, CAdvancedMenu& grid, const Text& title,
                                       int rows)
{
    AddPlainItem(menu, item, &grid);
    AddTitle(grid, title);
    AddAutoInfoTitle(grid, kInformation);
    CreateRoutingGrid(grid, rows, 8, 340);
}

void CMasterRoutingObject::InitialiseInputChannelDestinations(CAdvancedMenu& menu)
{
    AddGridMenu(menu, "Input Channels", m_InputChannelsMenu, "Inputs 1 - 96", 12);
}

void CMasterRoutingObject::InitialiseAuxReturnDestinations(CAdvancedMenu& menu)
{
    AddGridMenu(menu, "Aux Returns", m_AuxReturnsMenu, "Aux Returns 1-16", 2);
}

void CMasterRoutingObject::InitialiseAuxSendDestinations(CAdvancedMenu& menu)
{
    AddGridMenu(menu, "Aux Sends", m_AuxSendsMenu, "Aux Sends 1-32", 4);
}

void CMasterRoutingObject::InitialiseMatrixDestinations(CAdvancedMenu& menu)
{
    AddGridMenu(menu, "Matrix", m_MatrixMenu, "Matrix 1-16", 2);
}

void CMasterRoutingObject::InitialiseMasterDestinations(CAdvancedMenu& menu)
{
    AddPlainItem(menu, "Master Destinations", &m_MasterDestinationsMenu);
    const char* const buses[kMasterBuses] = {"Master L", "Master R", "Master M"};
    for (int bus = 0; bus < kMasterBuses; ++bus) {
        AddPlainItem(m_MasterDestinationsMenu, buses[bus], &m_MasterBusMenus[bus]);
        for (const char* point : {"Direct In", "Insert Return", "Side Chain"})
            AddPlainItem(m_MasterBusMenus[bus], point);
    }
}

void CMasterRoutingObject::InitialiseMonDestinations(CAdvancedMenu& menu)
{
    AddPlainItem(menu, "Monitor AFL DI Source");
    AddPlainItem(menu, "Monitor PFL DI Source");
}

void CMasterRoutingObject::InitialiseFXDestinations(CAdvancedMenu& menu)
{
    // Four rows of eight under a title that says 16.
    AddGridMenu(menu, "FX Destinations", m_FXMenu, "FX 1-16", 4);
}

void CMasterRoutingObject::InitialiseExternalDestinations(CAdvancedMenu& menu)
{
    for (int box = 0; box < kExternalBoxes; ++box) {
        Text text;
        if (box < kMicSplitBoxes)
            text.Format("MicSplit %d", box + 1);
        else
            text.Format("SB92 %d", box - kMicSplitBoxes + 1);
        menu.AddItem(text, kExternalItemCommand, &m_ExternalBoxMenus[box], kExternalItemIcon, false, Text(), nullptr);
    }
    for (int box = 0; box < kMicSplitBoxes; ++box) {
        Text title;
        title.Format("Mic Inputs %d-%d", 24 * box + 1, 24 * box + 24);
        ADDExternalMicSplit(m_ExternalBoxMenus[box], title, box);
    }
    for (int box = 0; box < kExternalBoxes - kMicSplitBoxes; ++box) {
        Text title;
        title.Format("SB92  %d-%d", 24 * box + 1, 24 * box + 24);
        ADDExternalLineIO(m_ExternalBoxMenus[kMicSplitBoxes + box], title, box);
    }
}

void CMasterRoutingObject::ADDExternalMicSplit(CAdvancedMenu& menu, const Text& title, int box)
{
    AddBoxRows(menu, title, box, 6, 4, true);
}

void CMasterRoutingObject::ADDExternalLineIO(CAdvancedMenu& menu, const Text& title, int box)
{
    AddBoxRows(menu, title, box, 3, 8, false);
}

void CMasterRoutingObject::AddBoxRows(CAdvancedMenu& menu, const Text& title, int box, int rows, int cellsPerRow,
                                      bool meters)
{
    AddTitle(menu, title);
    AddAutoInfoTitle(menu, kInformation);
    for (int row = 0; row < rows; ++row) {
        CHorizontalOverlay* overlay = new CHorizontalOverlay();
        overlay->m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
        overlay->SetOverlayWidth(400);
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            // Cells count the mic inputs across the boxes; the row texts count within the box.
            const int input = 24 * box + cellsPerRow * row + cell;
            CExtraItemInfo* info = new CExtraItemInfo();
            info->m_nImageID = kBoxCellImage;
            info->m_nImageIDOn = kBoxCellImage;
            info->m_nMuteParameter = -1;
            info->m_nUnused1 = -1;
            info->m_nUnused2 = -1;
            info->SetPathType(enVirtualMicInputs);
            info->SetPath(input);
            if (meters)
                info->SetMeterParameter(0);
            overlay->AddHItem(Number(input + 1), input, -1, CRect(0, 0, 0, 0), info);
        }
        Text text;
        text.Format("    Inputs %d - %d and a bit more", cellsPerRow * row + 1, cellsPerRow * row + cellsPerRow);
        menu.AddItem(text, 0, nullptr, -1, false, Text(), overlay);
    }
}
