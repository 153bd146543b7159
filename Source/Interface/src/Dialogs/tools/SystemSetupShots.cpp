// Paints the system setup dialog and the I/O box configuration dialog headless over an empty page,
// with a few devices in the device table, and writes one PNG of each: the setup dialog with the
// SB81 on stage port 3 selected, the I/O box dialog on the AES/EBU module of the SB92.
//
//   system_setup_shots <data folder> <output folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BMAContainer.h"
#include "ControlFactory.h"
#include "DC.h"
#include "HeadlessPool.h"
#include "IOConfigBoxDialog.h"
#include "ListBox.h"
#include "SharedMemoryComms.h"
#include "SystemSetupDlg.h"

namespace {

class CEmptyPage : public CWnd
{
public:
    CEmptyPage() : CWnd(CRect(0, 0, 1024, 768), nullptr) {}
    bool OnPaint(CDC* dc) override
    {
        dc->FillSolidRect(m_rcWindow, 24, 28, 34, 255);
        return CWnd::OnPaint(dc);
    }
};

void SetEntry(int entry, int kind, int id, int port, int c1, int c2, int c3, const char* name)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 0,
                             uAES50Device::Make(kind, id, c1, c2, c3).m_nValue, false, false);
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 1, port, false, false);
    SystemDevices::WriteName(entry, name);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: system_setup_shots <data folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out);
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why)) {
        std::fprintf(stderr, "system_setup_shots: no GL context: %s\n", why.c_str());
        return 77;  // skipped
    }
    ControlFactoryCreator::Register();
    m_cbaConsoleData->SetWriteLocally(true);
    for (int e = 0; e < SystemDevices::kEntries; ++e)
        SetEntry(e, 0, 0, -1, 0, 0, 0, "");
    SetEntry(0, 2, 0, 10, 2, 4, 0, "SB92 1 ");
    SetEntry(1, 19, 0, 11, 7, 7, 8, "SB73A 1 ");
    SetEntry(2, 9, 2, 12, 2, 3, 4, "SB81B 3 ");
    SetEntry(3, 34, 3, 13, 2, 2, 3, "SB63 4 ");
    SetEntry(4, 7, 0, 20, 0, 0, 0, "MR33 1 ");
    SetEntry(5, 2, 17, 23, 2, 3, 4, "Integrated I");

    bool saved = false;
    {
        CEmptyPage page;
        CSystemSetupDlg dialog;
        dialog.CreateOnPage(page);
        dialog.ToggleFromPage();
        CDC dc(nullptr);
        for (int frame = 0; frame < 3; ++frame) {
            if (frame == 2)
                if (auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(CSystemSetupDlg::kDeviceList)))
                    list->SetSel(2);  // stage port 3: the SB81 port B
            RenderTest::ClearFrame(0, 0, 0);
            page.OnUpdateControlWithGlobalData();
            g_strDebugStrings.clear();
            g_rcDebugAreas.clear();
            // The page, then the focused dialog over it, as the render loop paints them.
            page.OnPaint(&dc);
            dialog.OnPaint(&dc);
            dialog.OnPaintAlpha(&dc);
        }
        const std::string path = (out / "system-setup.png").string();
        saved = RenderTest::SaveFramePNG(path);
        std::printf("%s %s\n", path.c_str(), saved ? "written" : "NOT WRITTEN");
    }
    {
        ZevGConsoleString name{};
        const char* const sockets[] = {"Vox L", "Vox R", "Keys L", "Keys R", "Spare", "", "Talk", "Click"};
        for (int k = 0; k < 8; ++k) {
            name = SystemDevices::MakeConsoleString(sockets[k]);
            m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, 0, 26 + 8 + k, name, false,
                                     false);
            name = SystemDevices::MakeConsoleString(std::string("Out ") + std::to_string(9 + k));
            m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, 0, 2 + 8 + k, name, false,
                                     false);
        }
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualLineIOModule, 1, 15, 2, false, false);
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualLineIOModule, 1, 19, 1, false, false);
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualLineIOModule, 1, 16, 1, false, false);
        CEmptyPage page;
        CIOConfigBoxDialog box;
        box.CreateOnPage(page);
        box.OpenForDevice(2, 0);
        CDC dc(nullptr);
        for (int frame = 0; frame < 3; ++frame) {
            if (frame == 1)
                if (auto* modules = dynamic_cast<CListBox*>(box.GetDynamicResource(CIOConfigBoxDialog::kModuleList)))
                    modules->SetSel(1);
            RenderTest::ClearFrame(0, 0, 0);
            page.OnUpdateControlWithGlobalData();
            g_strDebugStrings.clear();
            g_rcDebugAreas.clear();
            page.OnPaint(&dc);
            box.OnPaint(&dc);
            box.OnPaintAlpha(&dc);
        }
        const std::string path = (out / "io-box-configuration.png").string();
        const bool boxSaved = RenderTest::SaveFramePNG(path);
        std::printf("%s %s\n", path.c_str(), boxSaved ? "written" : "NOT WRITTEN");
        saved = saved && boxSaved;
    }
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    if (const char* prefix = std::getenv("PELTOSET_SHM_PREFIX"))
        SharedMemoryComms::RemoveAllObjects(prefix);
    return saved ? 0 : 1;
}
