// Paints the file manager page headless, as the main screen shows it, over a filing client whose
// caches hold a console and a removable medium as the file-system service would report them (its
// worker not started: nothing leaves the process), and writes the frames as PNGs: the page with the
// medium listed, the page without a medium, and the replication dialog opened from FILE SYNC.
//
//   file_manager_shots <data folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CClientMessagingManager.h"
#include "ControlFactory.h"
#include "FilingSystemManager.h"
#include "GridControl.h"
#include "HeadlessShots.h"
#include "MessagingTestSupport.h"
#include "PerformancesView.h"
#include "SharedMemoryComms.h"

namespace FS = FileSystemInterface;

namespace {

FS::CDeviceDescription Device(unsigned long id, unsigned long total, unsigned long used)
{
    FS::CDeviceDescription device;
    device.SetDeviceID(id);
    device.SetDeviceName(id == 0 ? "Internal" : "USB");
    device.SetDeviceType(id == 0 ? 0 : 1);
    device.SetValid(true);
    device.SetCapacity(total);
    device.SetUsedCapacity(used);
    return device;
}

void AddFile(FS::CListFilesResponse& list, const char* name, unsigned long size, unsigned long time)
{
    FS::CFileDescription file;
    file.SetFilename(name);
    file.SetSize(size);
    file.SetTimestamp(time);
    list.GetFileList().push_back(file);
}

void AddDetail(std::list<FS::CFileDetailDescription>& list, const char* name, unsigned long size, unsigned long detail)
{
    FS::CFileDetailDescription file;
    file.SetFilename(name);
    file.SetSize(size);
    file.SetDetailValue1(detail);
    file.SetTimestamp(1765000000);
    list.push_back(file);
}

bool Save(CPerformancesView& page, CDC& dc, const std::string& folder, const char* name)
{
    for (int frame = 0; frame < 3; ++frame) {
        RenderTest::ClearFrame(0, 0, 0);
        page.OnUpdateControlWithGlobalData();
        page.OnPaint(&dc);
        // The render loop paints the focused modal dialog last, above the page.
        for (CDialog* dialog : {static_cast<CDialog*>(&page.GetReplicationDialog()), static_cast<CDialog*>(&page.GetQueryBox()),
                                static_cast<CDialog*>(&page.GetMessageBox())})
            if (dialog->IsVisible()) {
                dialog->OnUpdateControlWithGlobalData();
                dialog->OnPaint(&dc);
            }
    }
    const std::string path = folder + "/" + name;
    return ctltest::WriteShot(path, "file_manager_shots");
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("TZ", "UTC", 1);
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "file_manager_shots", output, 77); code != -1)
        return code;
    ControlFactoryCreator::Register();

    MessagingTest::CRecordingLog log(false);
    auto* socket = new MessagingTest::CScriptedSocket(log);
    Messaging::CClientMessagingManager manager(socket, log);
    MessagingTest::WaitFor([&] { return manager.ConnectionEstablished(); });
    CFilingSystemManager client(manager, log);

    // A console of 4 GB with a quarter in use and a 1 GB medium.
    FS::CListDevicesResponse devices;
    devices.GetDeviceList().push_back(Device(0, 4194304, 1048576));
    devices.GetDeviceList().push_back(Device(1, 1048576, 786432));
    client.ServiceMessage(devices);
    // The detailed lists of the console, which the replication dialog compares (before the
    // plain lists, which the page then lists).
    FS::CAnalyseDeviceResponse analysis;
    analysis.SetDeviceID(0);
    AddDetail(analysis.GetShowList(), "Demo.show", 48213, 1);
    AddDetail(analysis.GetShowList(), "Festival.show", 2048000, 2);
    AddDetail(analysis.GetPreferencesList(), "FOH.prefs", 20480, 3);
    AddDetail(analysis.GetPresetsList(), "Vocals", 4096, 4);
    client.ServiceMessage(analysis);
    FS::CListFilesResponse shows(2, 0), prefs(0, 0), presets(1, 0), usbShows(2, 1), usbPresets(1, 1);
    AddFile(shows, "Demo.show", 48213, 1765000000);
    AddFile(shows, "Festival.show", 2048000, 1765100000);
    AddFile(shows, "Festival_copy1.show", 2048000, 1765200000);
    AddFile(shows, "Matinee.show", 512, 1765300000);
    AddFile(prefs, "FOH.prefs", 20480, 1765000500);
    AddFile(presets, "Default.prs", 3072, 1765000900);
    AddFile(presets, "Vocals", 4096, 1765001900);
    AddFile(usbShows, "Festival.show", 2048000, 1760000000);
    AddFile(usbShows, "Tour 2025.show", 1300000, 1760500000);
    AddFile(usbPresets, "Drums", 8192, 1760600000);
    for (FS::CListFilesResponse* list : {&shows, &prefs, &presets, &usbShows, &usbPresets})
        client.ServiceMessage(*list);

    auto page = std::make_unique<CPerformancesView>(&client, nullptr, log);
    ctltest::RecordingWnd screen(nullptr, "screen", false);
    AfxSetMainWindow(&screen);
    page->CreateWindow(&screen, CRect(0, 38, 1024, 768), CStdStr<char>(), 0);
    screen.AddToMap(page.get());
    page->InitialiseFonts();
    page->OnInitDynamicResources();
    page->OnPostCreate();
    page->OnInit();
    page->SetVisible(true);
    CDC dc(nullptr);

    int state = 2;
    page->OnNotify(CFilingSystemManager::cuViewNotifyRemovableState, reinterpret_cast<const long*>(&state), nullptr);
    page->OnUpdateControlWithGlobalData();
    dynamic_cast<CGridControl*>(page->GetDynamicResource(CPerformancesView::kConsoleList))->SetSel(1);
    bool ok = Save(*page, dc, output, "file-manager.png");

    // Delete asked about on the console's second row.
    page->OnNotifyParent(page->GetDynamicResource(5304), 4, 0, 0, 0, 0);
    ok &= Save(*page, dc, output, "file-manager-question.png");
    page->GetQueryBox().SetVisible(false);
    CWnd::FlushFocusBuffer();

    page->OnNotifyParent(page->GetDynamicResource(CPerformancesView::kFileSyncButton), 4, 0, 0, 0, 0);
    ok &= Save(*page, dc, output, "replication-dialog.png");
    page->GetReplicationDialog().SetVisible(false);
    CWnd::FlushFocusBuffer();

    // A medium that lists a name leading out of its folder: DELETE on it is refused with a notice.
    FS::CListFilesResponse stray(2, 1);
    AddFile(stray, "Festival.show", 2048000, 1760000000);
    AddFile(stray, "../../Shows/Demo.show", 1, 1760000000);
    client.ServiceMessage(stray);
    page->OnUpdateControlWithGlobalData();
    dynamic_cast<CGridControl*>(page->GetDynamicResource(CPerformancesView::kRemovableList))->SetSel(1);
    page->OnNotifyParent(page->GetDynamicResource(5309), 4, 0, 0, 0, 0);
    ok &= Save(*page, dc, output, "file-manager-refused-name.png");
    page->GetMessageBox().SetVisible(false);
    CWnd::FlushFocusBuffer();

    // The medium pulled out.
    state = 0;
    FS::CListDevicesResponse console;
    console.GetDeviceList().push_back(Device(0, 4194304, 1048576));
    client.ServiceMessage(console);
    page->OnNotify(CFilingSystemManager::cuViewNotifyRemovableState, reinterpret_cast<const long*>(&state), nullptr);
    ok &= Save(*page, dc, output, "file-manager-no-medium.png");

    page.reset();
    AfxSetMainWindow(nullptr);
    if (const char* prefix = std::getenv("PELTOSET_SHM_PREFIX"))
        SharedMemoryComms::RemoveAllObjects(prefix);
    return ok ? 0 : 1;
}
