// The destination chooser of the input routing page: a full-screen window owning a tree of pop-up
// menus that list every place a source could be routed to. Internal destinations (talkback input,
// input channels, aux returns, aux sends, matrix outputs, the three master buses, the monitor AFL
// and PFL sources, the effects) and external ones (the mic inputs of four mic-split boxes and six
// line I/O boxes, as rows of numbered cells; the mic-split cells show a live input meter).
//
// The chooser presents only: every menu reports its choices here and each report is discarded, so
// choosing writes no routing parameter and tells the page nothing. The one text that changes after
// start-up is the information row of the input channels menu, which names the hovered cell.
#pragma once

#include "AdvancedMenu.h"
#include "Wnd.h"

class CMasterRoutingObject : public CWnd {
public:
    static constexpr int kMasterBuses = 3;
    static constexpr int kExternalBoxes = 10;
    static constexpr int kMicSplitBoxes = 4;
    // The cell background of the external boxes' cells and the icon of the external items.
    static constexpr int kBoxCellImage = 6526;
    static constexpr int kExternalItemIcon = 6511;
    static constexpr int kExternalItemCommand = 50;

    CMasterRoutingObject();
    ~CMasterRoutingObject() override;

    void OnPostCreate() override;
    void OnInit() override;
    bool OnMouseMove(const CPoint& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }

    // Opens the main menu with its top-left corner at the point and takes the focus, so that the
    // chooser is offered input first and drawn above the page.
    void ShowMenu(const CPoint& point);

    void InitialiseInternalDestinations(CAdvancedMenu& menu);
    void InitialiseExternalDestinations(CAdvancedMenu& menu);
    void InitialiseTalkBackDestinations(CAdvancedMenu& menu);
    void InitialiseInputChannelDestinations(CAdvancedMenu& menu);
    void InitialiseAuxReturnDestinations(CAdvancedMenu& menu);
    void InitialiseAuxSendDestinations(CAdvancedMenu& menu);
    void InitialiseMatrixDestinations(CAdvancedMenu& menu);
    void InitialiseMasterDestinations(CAdvancedMenu& menu);
    void InitialiseMonDestinations(CAdvancedMenu& menu);
    void InitialiseFXDestinations(CAdvancedMenu& menu);
    // Fill one box menu: title, information row, then 6 rows of 4 cells (mic split, with meters)
    // or 3 rows of 8 cells (line I/O); `box` counts the boxes of its kind from 0.
    void ADDExternalMicSplit(CAdvancedMenu& menu, const CStdStr<char>& title, int box);
    void ADDExternalLineIO(CAdvancedMenu& menu, const CStdStr<char>& title, int box);
    // A title row and an information row: one cell with the text, in a row of its own.
    void AddTitle(CAdvancedMenu& menu, const CStdStr<char>& text);
    void AddAutoInfoTitle(CAdvancedMenu& menu, const CStdStr<char>& text);
    // `rows` rows of `columns` cells " 1", " 2", ... (ids from 0, across the rows) in rows of
    // fixed width.
    void CreateRoutingGrid(CAdvancedMenu& menu, int rows, int columns, int width);

    CAdvancedMenu m_MainMenu;
    CAdvancedMenu m_InternalMenu;
    CAdvancedMenu m_InputChannelsMenu;
    CAdvancedMenu m_AuxReturnsMenu;
    CAdvancedMenu m_AuxSendsMenu;
    CAdvancedMenu m_MatrixMenu;
    CAdvancedMenu m_MasterDestinationsMenu;
    CAdvancedMenu m_MasterBusMenus[kMasterBuses];
    CAdvancedMenu m_FXMenu;
    CAdvancedMenu m_ExternalMenu;
    // 0-3 the mic-split boxes, 4-9 the line I/O boxes.
    CAdvancedMenu m_ExternalBoxMenus[kExternalBoxes];

private:
    void AddPlainItem(CAdvancedMenu& menu, const CStdStr<char>& text, CMenu* subMenu = nullptr);
    void AddGridMenu(CAdvancedMenu& menu, const CStdStr<char>& item, CAdvancedMenu& grid, const CStdStr<char>& title,
                     int rows);
    void AddBoxRows(CAdvancedMenu& menu, const CStdStr<char>& title, int box, int rows, int cellsPerRow,
                    bool meters);
    void CreateMenu(CAdvancedMenu& menu, const char* name);
};
