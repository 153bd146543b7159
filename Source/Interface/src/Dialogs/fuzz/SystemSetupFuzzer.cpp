// The system device table comes from the console: any word, port and name can stand in an entry,
// and any value in a box's digital settings. The input fills the 28 entries (word and port, 8 bytes
// each, as far as it goes), then one byte picks the setup dialog's device row, two bytes a choice
// (which list, which row), one byte the I/O box dialog's kind, one its module, one its digital
// choice, and the rest fills the digital settings of the boxes with id 0. Each input runs frames
// of both dialogs and one choice in each.
#include <cstdint>
#include <cstring>

#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "IOConfigBoxDialog.h"
#include "ListBox.h"
#include "SystemSetupDlg.h"

namespace {

int32_t Take(const uint8_t* data, size_t size, size_t& at)
{
    int32_t value = 0;
    if (at + 4 <= size) {
        std::memcpy(&value, data + at, 4);
        at += 4;
    }
    return value;
}

uint8_t Byte(const uint8_t* data, size_t size, size_t& at) { return at < size ? data[at++] : 0; }

void SetInt(tagenVirtualPathType pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pathType, path, parameter, value, false, false);
}

void Choose(CWnd& dialog, int listId, int row)
{
    if (auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(listId))) {
        list->SetSel(row);
        dialog.OnNotifyParent(list, enNotifyItemChosen, row, 0, 0, 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CWnd* page = [] {
        dlgtest::PrepareDialogs();
        m_cbaConsoleData->SetWriteLocally(true);
        auto* p = new CWnd;
        p->CreateWindow(nullptr, CRect(0, 0, 1024, 768), "page", 0);
        return p;
    }();
    static CSystemSetupDlg* setup = [] {
        auto* d = new CSystemSetupDlg;
        d->CreateOnPage(*page);
        d->ToggleFromPage();
        return d;
    }();
    static CIOConfigBoxDialog* box = [] {
        auto* d = new CIOConfigBoxDialog;
        d->CreateOnPage(*page);
        return d;
    }();

    size_t at = 0;
    for (int entry = 0; entry < SystemDevices::kEntries; ++entry) {
        SetInt(enVirtualSystemDevicesPathType, entry, 0, Take(data, size, at));
        SetInt(enVirtualSystemDevicesPathType, entry, 1, Take(data, size, at));
    }
    const int deviceRow = Byte(data, size, at) % 24 - 1;
    const int list = Byte(data, size, at) % 6;
    const int row = Byte(data, size, at) - 8;
    const int kind = Byte(data, size, at) % 42;
    const int module = Byte(data, size, at) % 4 - 1;
    const int digital = Byte(data, size, at) % 16;
    for (tagenVirtualPathType pt : {enVirtualLineIOModule, enVirtualSB81Module, enVirtualSB61CPU})
        for (int parameter = 13; parameter < 24; ++parameter)
            SetInt(pt, 0, parameter, Take(data, size, at));

    auto* devices = dynamic_cast<CListBox*>(setup->GetDynamicResource(CSystemSetupDlg::kDeviceList));
    setup->OnUpdateControlWithGlobalData();
    devices->SetSel(deviceRow);
    setup->OnUpdateControlWithGlobalData();
    if (devices == nullptr || devices->GetCount() != 22)
        __builtin_trap();  // one row per listed port, whatever the table holds
    const int lists[6] = {15035, 15036, 15037, 15038, 15039, 15040};
    Choose(*setup, lists[list], row);
    setup->OnUpdateControlWithGlobalData();

    box->OpenForDevice(kind, 0);
    if (auto* modules = dynamic_cast<CListBox*>(box->GetDynamicResource(CIOConfigBoxDialog::kModuleList)))
        modules->SetSel(module);
    box->OnUpdateControlWithGlobalData();
    box->ChoosePanel();
    Choose(*box, 15110 + digital, (row + 8) % 3);  // a row the list has
    box->OnUpdateControlWithGlobalData();
    if (auto* modules = dynamic_cast<CListBox*>(box->GetDynamicResource(CIOConfigBoxDialog::kModuleList)))
        if (modules->GetCount() > 3)
            __builtin_trap();  // at most one row per card slot
    for (int id = 15110; id <= 15125; ++id)
        if (auto* settings = dynamic_cast<CListBox*>(box->GetDynamicResource(id)))
            if (settings->GetCurrentSel() < -1 || settings->GetCurrentSel() >= settings->GetCount())
                __builtin_trap();  // a setting the lists cannot show selects no row
    return 0;
}
