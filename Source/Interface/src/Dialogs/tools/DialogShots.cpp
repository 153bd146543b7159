// Opens each shared dialog, as its owner raises it, over an empty 1024 x 768 screen, paints the
// frame headless and writes one PNG per dialog; prints each dialog's control count.
//
//   dialog_shots <data folder> <output folder>

#include "AssignableControlDialog.h"
#include "ConsoleDialogs.h"
#include "ControlFactory.h"
#include "DC.h"
#include "ConsoleServiceDialogs.h"
#include "ListBox.h"
#include "ShowFileDialogs.h"
#include "DiagnosticDialogs.h"
#include "DeferredLogger.h"
#include "DialogTestSupport.h"
#include "EditStringDialog.h"
#include "GEQUnitDialog.h"
#include "GlobalData.h"
#include "HeadlessShots.h"
#include "MessageBox.h"
#include "QueryDialogs.h"
#include "SharedMemoryComms.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace
{
using ctltest::CEmptyScreen;

void Build(CWnd& screen, CWnd& dialog, CRect rect) { dlgtest::CreateDialog(screen, dialog, rect); }

void SetName(tagenVirtualPathType pt, int path, const char* prefix, const char* name, int colour, int colourParam)
{
    ZevGConsoleString p{}, n{};
    std::strncpy(p.m_szString, prefix, 12);
    std::strncpy(n.m_szString, name, 12);
    m_cbaConsoleData->SetPPC(enPPCStringMessage, pt, path, 0, p, false, false);
    m_cbaConsoleData->SetPPC(enPPCStringMessage, pt, path, 1, n, false, false);
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pt, path, colourParam, colour, false, false);
}
}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    if (const int code = ctltest::StartShots(argc, argv, "dialog_shots", output, 77); code != -1)
        return code;  // 77: skipped
    const std::filesystem::path out(output);
    ControlFactoryCreator::Register();
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetWriteLocally(true);
    g_nGlobalGUIBayNumber = 1;
    // Console state the dialogs show.
    store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 6, 120.0f, false, false);  // the tempo as the console reports it
    SetName(enVirtualSubMixes, 4, "Aux", "Drums", int(0xFF3050A0u), 11);
    SetName(enVirtualMicInputs, 0, "In", "Kick", int(0xFF2080F0u), 15);
    store.SetPPC(enPPCIntegerMessage, enVirtualGEQPool, 3, 1, 0, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualGEQPool, 3, 2, 4, false, false);
    store.SetPPC(enPPCIntegerMessage, enVX4MasterBayDetailArea, 0, 19, 3, false, false);
    for (int n = 0; n < 31; ++n)
        store.SetPPC(enPPCRotaryMessage, enVirtualGEQPool, 3, n, 0.5f + 0.3f * float((n % 7) - 3) / 3.0f, false, false);
    store.SetPPC(enPPCSwitchMessage, enVirtualGEQPool, 3, 6, 1, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 46, 1, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 47, int(0u << 20 | 1u << 16 | 0u << 8 | 1u), false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 21, 2, false, false);

    struct SShot
    {
        const char* file;
        std::function<CWnd*(CWnd&)> open;
    };
    CQueryMessageBoxDialog query;
    CGenericInformationDialog information;
    CEditStringDialog entry;
    CMessageBox message;
    CGUISettingsDialog settings;
    CAssignableControlDialog assignable;
    CGEQUnitDialog geq;
    CStereoLinkingDialog stereo;
    CTapTempoDialog tempo;
    CVCAControlDialog vca;
    CMuteSelectDialog mute;
    COutputChannelControlDialog outputChannels;
    COutputPagingControlDialog outputPaging;
    CVX4PagingTestDialog pagingTest;
    CGUIOptimisationDialog optimisation;
    CSystemMonitorDialog monitor;
    CConsoleInterfaceLoadDialog console;
    CConsoleLoggingDialog logging;
    CAutoLoadFileDialog showLoad;
    CAutoSaveAsDialog showSave;
    auto fillList = [](CWnd& dialog, long id) {
        if (auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(id)))
            for (const char* name : {"Demo.show", "Festival.show", "Encore.show", "NewShow1.show"})
                list->AddItem(name, 0, 0x96000000ul);
    };

    const SShot shots[] = {
        {"query-box.png",
         [&](CWnd& s) {
             Build(s, query, CRect(10, 10, 400, 150));
             query.ClearText();
             query.SetDialogFunction(6);
             query.SetMessageBoxText("The Show is not saved, you may lose data.", 0);
             query.SetMessageBoxText("Are you sure you want to create a new show ?", 1);
             query.RemoveCancelButton(false);
             query.CentreDialog();
             query.DoModal();
             return &query;
         }},
        {"information-dialog.png",
         [&](CWnd& s) {
             Build(s, information, CRect(20, 30, 20 + 940, 30 + 680));
             information.SetGenericInformation("Scene 12 recalled.\rSafes: inputs 1-8.\rRecall scope: all.");
             information.SetVisible(true);
             return &information;
         }},
        {"string-entry.png",
         [&](CWnd& s) {
             Build(s, entry, CRect(10, 10, 400, 150));
             entry.SetLabel("Enter new show name:");
             entry.CentreDialog();
             entry.DoModal();
             entry.SetTextFocus();
             entry.SetHasOverwrite(true);
             entry.m_bValidate = true;
             return &entry;
         }},
        {"message-box.png",
         [&](CWnd& s) {
             CStdStr<char> name("m_pMessageBox");
             s.AddStdMessageBoxP(&message, name);
             message.DoModal();
             return &message;
         }},
        {"gui-settings.png",
         [&](CWnd& s) {
             Build(s, settings, CRect(100, 100, 710, 610));
             settings.SetVisible(true);
             return &settings;
         }},
        {"assignable-control.png",
         [&](CWnd& s) {
             Build(s, assignable, CRect(50, 500, 653, 653));
             assignable.SetVisible(true);
             return &assignable;
         }},
        {"geq-unit.png",
         [&](CWnd& s) {
             const CRect size = WndImageBounds(981);
             Build(s, geq, CRect(20, 30, 20 + size.Width(), 30 + size.Height()));
             geq.InitialiseWithPathTypeAndPath(enVirtualSubMixes, 4, enVirtualGEQPool, 3, false);
             geq.CentreDialog();
             geq.DoModal();
             return &geq;
         }},
        {"stereo-linking.png",
         [&](CWnd& s) {
             const CRect size = WndImageBounds(876);
             Build(s, stereo, CRect(20, 30, 20 + size.Width(), 30 + size.Height()));
             stereo.SetPathAndPathType(enVirtualMicInputs, 0);
             stereo.CentreDialog();
             stereo.DoModal();
             return &stereo;
         }},
        {"tap-tempo.png",
         [&](CWnd& s) {
             Build(s, tempo, CRect(0, 0, 260, 213));
             tempo.CentreDialog();
             tempo.DoModal();
             return &tempo;
         }},
        {"vca-controls.png", [&](CWnd& s) { Build(s, vca, CRect(400, 100, 566, 266)); vca.SetVisible(true); return &vca; }},
        {"mute-select.png", [&](CWnd& s) { Build(s, mute, CRect(400, 100, 566, 266)); mute.SetVisible(true); return &mute; }},
        {"output-channel-controls.png",
         [&](CWnd& s) {
             Build(s, outputChannels, CRect(50, 500, 750, 666));
             outputChannels.SetVisible(true);
             return &outputChannels;
         }},
        {"output-paging-controls.png",
         [&](CWnd& s) {
             Build(s, outputPaging, CRect(50, 500, 170, 710));
             outputPaging.SetVisible(true);
             return &outputPaging;
         }},
        {"paging-controls.png",
         [&](CWnd& s) {
             Build(s, pagingTest, CRect(100, 100, 400, 650));
             pagingTest.SetVisible(true);
             return &pagingTest;
         }},
        {"renderer-options.png",
         [&](CWnd& s) {
             Build(s, optimisation, CRect(0, 0, 740, 580));
             optimisation.CentreDialog();
             optimisation.SetVisible(true);
             return &optimisation;
         }},
        {"system-monitor.png",
         [&](CWnd& s) {
             Build(s, monitor, CRect(10, 10, 370, 150));
             monitor.CentreDialog();
             monitor.SetVisible(true);
             monitor.Monitor().SetPollRate(timeval{0, 0});  // re-read at every frame of this picture
             return &monitor;
         }},
        {"console-command.png",
         [&](CWnd& s) {
             Build(s, console, CRect(0, 0, 640, 480));
             console.ProcessOutput("Console control process started");
             console.ProcessCommandResponse("commands: help restart exit\nlog=debug log=information");
             console.ProcessCommandNAK("unknown command bogus");
             console.ProcessTimeout();
             console.CentreDialog();
             console.SetVisible(true);
             return &console;
         }},
        {"console-logging.png",
         [&](CWnd& s) {
             Build(s, logging, CRect(0, 0, 740, 580));
             logging.CentreDialog();
             logging.SetVisible(true);
             return &logging;
         }},
        {"show-load.png",
         [&](CWnd& s) {
             const CRect size = WndImageBounds(1611);
             Build(s, showLoad, CRect(20, 30, 20 + size.Width(), 30 + size.Height()));
             fillList(showLoad, 5527);
             showLoad.CentreDialog();
             showLoad.DoModal();
             const CRect row = dynamic_cast<CListBox*>(showLoad.GetDynamicResource(5527))->GetListSelRect(1);
             showLoad.OnLButtonDown(CPoint(row.left + 5, row.top + 3));
             return &showLoad;
         }},
        {"show-save-as.png",
         [&](CWnd& s) {
             const CRect size = WndImageBounds(1613);
             Build(s, showSave, CRect(20, 30, 20 + size.Width(), 30 + size.Height()));
             fillList(showSave, 5529);
             showSave.CentreDialog();
             showSave.DoModal();
             showSave.GetDynamicResource(5528)->SetWindowText("Late-Show (2).show");
             showSave.GetSelectedFilename();
             return &showSave;
         }},
    };

    CDC dc(nullptr);
    int failures = 0;
    for (const SShot& shot : shots)
    {
        CEmptyScreen screen;
        CWnd* dialog = shot.open(screen);
        dialog->SetFocus(true);
        // A few frames, as the render loop runs them: update, the screen, then the focused dialog.
        for (int frame = 0; frame < 3; ++frame)
        {
            RenderTest::ClearFrame(0, 0, 0);
            screen.OnUpdateControlWithGlobalData();
            dialog->OnUpdateControlWithGlobalData();
            g_strDebugStrings.clear();
            g_rcDebugAreas.clear();
            screen.OnPaint(&dc);
            dialog->OnPaint(&dc);
            dialog->OnPaintAlpha(&dc);
        }
        const std::string path = (out / shot.file).string();
        const bool saved = RenderTest::SaveFramePNG(path);
        std::printf("%-30s %3d controls %s\n", shot.file, dialog->GetChildCount(), saved ? "written" : "NOT WRITTEN");
        failures += saved ? 0 : 1;
        CWnd::FlushFocusBuffer();
        dialog->SetVisible(false);
    }
    g_RenderDebug = 0;
    if (const char* prefix = std::getenv("PELTOSET_SHM_PREFIX"))
        SharedMemoryComms::RemoveAllObjects(prefix);
    return failures == 0 ? 0 : 1;
}
