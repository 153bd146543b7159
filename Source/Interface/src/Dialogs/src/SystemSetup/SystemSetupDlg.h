#pragma once
// The system setup dialog of the patching page: one row per network port of the console on the
// left, and for the selected port the device type, device id and the cards of its three slots on
// the right; an automatic configuration from the detected devices, a remove-all action behind a
// warning, and two close buttons. The dialog keeps no copy of the system device table: while it is
// shown it rebuilds its lists from the store every frame, and every choice is written at once.
//
// Entry points for the patching page: CreateOnPage() once after the page's own controls exist, and
// ToggleFromPage() from its default-routing button.

#include "Array.h"
#include "Dialog.h"
#include "QueryDialogs.h"
#include "SystemDeviceTable.h"

class CListBox;

class CSystemSetupDlg : public CDialog
{
public:
    enum : int {
        kClose = 105,
        kDeviceList = 15034,
        kTypeList = 15035,
        kCard1List = 15036,
        kCard2List = 15037,
        kCard3List = 15038,
        kPortList = 15039,
        kIdList = 15040,
        kAutoConfigure = 105130,
        kRemoveAll = 105131,
        kLayout = 260,
        kBackgroundImage = 6580,
    };
    static constexpr unsigned long kRowColour = 0x96000000ul;
    // The names of the device type choices (the type list shows the first 32).
    static const char* const* const DeviceSelectionNames;

    CSystemSetupDlg();
    ~CSystemSetupDlg() override;

    // The page's set-up: the window at (20, 30) with the size of the background image, in the
    // page's child map, with its controls, query box and lists.
    void CreateOnPage(CWnd& page);
    // The page's default-routing button: centre, make modal, then show with the focus when hidden
    // or hide without it when shown; the configuration buttons are hidden either way.
    void ToggleFromPage();

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    // The table.
    bool IsIDInUse(enAttachedDeviceType kind, int id) const { return SystemDevices::IsIDInUse(kind, id); }
    static void DerouteSystemDevice(int, int entry) { SystemDevices::DerouteSystemDevice(entry); }
    static bool UnsafeRouteFromSource(uGeneralRoutingStruct const& destination)
    {
        return SystemDevices::UnsafeRouteFromSource(destination);
    }

    // The device list and the lists of the selected entry.
    void InitList(int id);
    void SetDeviceSelections(uAES50Device const& word, int row);

    // Choosing.
    int GetSystemPathSelected();
    int GetSysPathFromPort(int port) const { return SystemDevices::GetSysPathFromPort(port); }
    int GetFirstAvailableFreeSlot() const { return SystemDevices::GetFirstAvailableFreeSlot(); }
    int GetNextAvailableDeviceID(enAttachedDeviceType kind) const
    {
        return SystemDevices::GetNextAvailableDeviceID(kind);
    }
    void OnSelChangeDeviceType(int);
    void OnSelChangeCard1Type(int) { OnSelChangeCardType(0, kCard1List); }
    void OnSelChangeCard2Type(int) { OnSelChangeCardType(1, kCard2List); }
    void OnSelChangeCard3Type(int) { OnSelChangeCardType(2, kCard3List); }
    void OnSelAttachedPort(int);
    void OnSelAttachedPortID(int);

    // Applying, naming and clearing.
    void OnClickedOkUp(int);
    void HideAutoConfigure();
    void OnClickedMakeItSo(int);
    void CheckForRedundantDeviceCardAnomoly(CArray<int, int>& words, CArray<int, int>& unused);
    int FindDeviceByIDAndType(CArray<int, int>& words, uAES50Device word);
    void SetDeviceName(uAES50Device word, int entry);
    void OnClickedRemoveAllIO(int);
    void OnPositiveResponseFromDialog(int);

    CQueryMessageBoxDialog& GetQueryBox() { return m_QueryBox; }

private:
    CListBox* List(int id) const;
    void OnSelChangeCardType(int slot, int listId);

    CQueryMessageBoxDialog m_QueryBox;
};
