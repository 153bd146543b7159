// The preset pages against the editor's own store in local mode and a preset library client with
// its worker stopped (its queue shows what the pages asked for): the Type column per window, the
// grouped and filtered fills, applying and capturing presets, the store dialog's questions, the QRT
// EQ type list, the file dialogs' names and the library page's requests and Delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AutomationPresetManager.h"
#include "BMAContainer.h"
#include "CClientMessagingManager.h"
#include "ControlFactory.h"
#include "DC.h"
#include "ControlsTestSupport.h"
#include "DeferredLogCapture.h"
#include "DialogTestSupport.h"
#include "GridControl.h"
#include "ListBox.h"
#include "MessagingTestSupport.h"
#include "MultiLineTextBox.h"
#include "PresetDialogs.h"
#include "PresetFileDialogs.h"
#include "PresetGrid.h"
#include "PresetManagerView.h"
#include "PresetTestSupport.h"
#include "QrtEQConfigDialog.h"
#include "ShmPrefixCleanup.h"
#include "UTF8StringTable.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

using ctltest::RecordingWnd;
using PresetGrid::EWindow;

constexpr unsigned char kCreate = 17, kLoad = 18, kUnload = 21, kStore = 25, kImport = 31;

CPPCPreset MakePreset(const char* type, const char* context, const char* name, std::vector<tPPCPacket> records = {})
{
    CPPCPreset preset;
    preset.SetPresetDescriptions(type, context, "ID", name, "notes", "Ann", "other");
    preset.SetDateAndTime("03", "02", "11", "04", "05", "06");
    CPPCArray array;
    for (const tPPCPacket& r : records)
        array.AddPacket(r);
    preset.InitialiseWithTemplateArray(array, -1, false);
    return preset;
}

tPPCPacket IntRecord(tagenVirtualPathType pt, int path, int parameter, int value)
{
    tPPCPacket r(enPPCIntegerMessage, pt, path, parameter);
    r.SetInt(value);
    return r;
}

tPPCPacket RotaryRecord(tagenVirtualPathType pt, int path, int parameter, float value)
{
    tPPCPacket r(enPPCRotaryMessage, pt, path, parameter);
    r.SetFloat(value);
    return r;
}

float Rotary(tagenVirtualPathType pt, int path, int parameter)
{
    float value = -1;
    m_cbaConsoleData->GetPPC(enPPCRotaryMessage, pt, path, parameter, value);
    return value;
}

class PresetPages : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dlgtest::PrepareDialogs();
        GetUTFTable()->CreateEnglishMap();
        for (int id : {1422, 1423, 1424, 1443, 1611, 1613})
            ctltest::FakeImage(id, 712, 530);
        m_cbaConsoleData->SetWriteLocally(true);
    }
    void SetUp() override
    {
        m_poSocket = new MessagingTest::CScriptedSocket(m_oLog);
        m_spManager.reset(new Messaging::CClientMessagingManager(m_poSocket, m_oLog));
        m_spClient.reset(new CAutomationPresetManager(m_oClientLibrary, *m_spManager, m_oLog));
        m_spClient->StopService();
    }
    void TearDown() override
    {
        m_spClient.reset();
        m_spManager.reset();
    }
    std::vector<unsigned char> Queued() { return m_spClient->GetPendingMessageIDs(); }
    size_t QueuedCount(unsigned char id)
    {
        const std::vector<unsigned char> q = Queued();
        return static_cast<size_t>(std::count(q.begin(), q.end(), id));
    }
    static void Release(CWnd& window, long id)
    {
        CWnd* child = window.GetDynamicResource(id);
        ASSERT_NE(child, nullptr) << id;
        window.OnNotifyParent(child, 4, 0, 0, 0, 0);
    }
    static CGridControl& Grid(CWnd& window, long id)
    {
        auto* grid = dynamic_cast<CGridControl*>(window.GetDynamicResource(id));
        EXPECT_NE(grid, nullptr);
        return *grid;
    }

    MessagingTest::CRecordingLog m_oLog{false};
    MessagingTest::CScriptedSocket* m_poSocket = nullptr;
    std::unique_ptr<Messaging::CClientMessagingManager> m_spManager;
    std::unique_ptr<CAutomationPresetManager> m_spClient;
    CPPCPresetLibrary m_oClientLibrary;
    RecordingWnd m_oScreen{nullptr, "screen", false};
    CPPCArrayHelper m_oHelper;
};

}  // namespace

TEST_F(PresetPages, TypeColumnPerContextAndEffectNamesPerWindow)
{
    struct Case {
        const char* context;
        const char* type;
        const char* text;
    } cases[] = {{"none", "System Patching", "System Patching"},  {"enGlobals", "Preferences", "Global Preferences"},
                 {"enVirtualMicInputs", "Gate", "Input Gate"},    {"enVirtualAuxReturns", "Fader", "Aux Return Fader"},
                 {"enVirtualSubMixes", "Fader", "Aux Send Fader"}, {"enVirtualMasters", "Fader", "Master Fader"},
                 {"enVirtualMainOuts", "Output EQ", "Matrix Output EQ"}, {"enVirtualMonitors", "Fader", "Monitor Fader"},
                 {"enVirtualGEQPool", "GEQ Unit", "GEQ GEQ Unit"}, {"enVirtualVCAGroups", "Fader", "VCA Fader"},
                 {"enSomethingElse", "Fader", " Fader"}};
    for (const Case& c : cases)
        for (EWindow w : {EWindow::Browser, EWindow::Store, EWindow::Library})
            EXPECT_EQ(PresetGrid::TypeText(MakePreset(c.type, c.context, "x"), w), c.text) << c.context;

    struct Fx {
        int type;
        const char *browser, *store, *library;
    } fx[] = {{0, "FX - AutoPan", "FX - AutoPan", "FX - AutoPan"},
              {9, "FX - Unknown", "FX - Unknown", "FX - Unknown"},
              {23, "FX - Unknown", "FX - Unknown", "FX - Unknown"},
              {28, "FX - Tavik Spectrum Analyzer", "FX - Tavik Spectrum Analyzer", "FX - Tavik Spectrum Analyser"},
              {29, "FX - Loudspeaker Processor", "FX - Loudspeaker Processor", "FX - Unknown"},
              {31, "FX - 620Reverb", "FX - 620Reverb", "FX - Korvan N620x Reverb"},
              {32, "FX - HRV6Reverb", "FX - Unknown", "FX - HRV6Reverb"},
              {33, "FX - Unknown", "FX - Unknown", "FX - Unknown"},
              {-1, "FX - Unknown", "FX - Unknown", "FX - Unknown"}};
    for (const Fx& f : fx) {
        const CPPCPreset preset = MakePreset("Fx Unit", "enVirtualInternalFX", "x",
                                             {RotaryRecord(enVirtualInternalFX, 0, 3, 0.5f), IntRecord(enVirtualInternalFX, 0, 0, f.type),
                                              IntRecord(enVirtualInternalFX, 0, 0, 4)});
        EXPECT_EQ(PresetGrid::TypeText(preset, EWindow::Browser), f.browser) << f.type;
        EXPECT_EQ(PresetGrid::TypeText(preset, EWindow::Store), f.store) << f.type;
        EXPECT_EQ(PresetGrid::TypeText(preset, EWindow::Library), std::string(f.library) + " Fx Unit") << f.type;
    }
    EXPECT_EQ(PresetGrid::TypeText(MakePreset("Fx Unit", "enVirtualInternalFX", "x"), EWindow::Library),
              "FX - Unknown Fx Unit");
}

TEST_F(PresetPages, LibraryPageGroupsByTypeUnderColouredHeadings)
{
    CPPCPresetLibrary library;
    library.CreateLibrary("Tour", "FOH", false);
    library.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "G1"));                   // 0
    library.AddPreset(MakePreset("Whole Channel", "enVirtualMicInputs", "W1"));          // 1
    library.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "G2"));                   // 2
    library.AddPreset(MakePreset("Nothing", "none", "N"));                               // 3: no row
    library.AddPreset(MakePreset("Fx Unit", "enVirtualInternalFX", "F"));                // 4
    library.AddPreset(MakePreset("Insert Preset", "none", "I"));                          // 5
    CPresetManagerView page(library, m_oHelper);
    dlgtest::CreateDialog(m_oScreen, page, CRect(0, 38, 1024, 768), "Home", 0);
    page.OnUpdateControlWithGlobalData();
    CGridControl& grid = Grid(page, 15820);
    EXPECT_FALSE(page.m_bUpdateGrid);
    EXPECT_EQ(grid.GetColumnWidth(1), 150);
    EXPECT_EQ(grid.GetColumnWidth(2), 275);
    struct Row {
        const char* type;
        const char* name;
        unsigned long data2;
        unsigned long colour;
    } rows[] = {{"Whole Channel", "", 0x5A5A5A, 0xFFD6B191}, {"Input Whole Channel", "W1", 1, 0xFFF4EAE1},
                {"Gate", "", 0x5A5A5A, 0xFFD6B191},          {"Input Gate", "G1", 0, 0xFFF4EAE1},
                {"Input Gate", "G2", 2, 0xFFEAD7C6},         {"Fx Unit", "", 0x5A5A5A, 0xFFD6B191},
                {"FX - Unknown Fx Unit", "F", 4, 0xFFEAD7C6}, {"Insert Preset", "", 0x5A5A5A, 0xFFD6B191},
                {"Insert Preset", "I", 5, 0xFFEAD7C6}};
    ASSERT_EQ(grid.GetCount(), 9);
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(grid.GetColumnString(0, r), rows[r].type) << r;
        EXPECT_EQ(grid.GetColumnString(1, r), rows[r].name) << r;
        EXPECT_EQ(grid.GetItemData2UL(r), rows[r].data2) << r;
        EXPECT_EQ(grid.GetItemColour(r), rows[r].colour) << r;
        EXPECT_EQ(grid.GetItemLineTextColourOverride(r), rows[r].data2 == 0x5A5A5A) << r;
    }
    EXPECT_EQ(grid.GetColumnString(4, 1), "03/02/11 04:05:06 ");
    // The grid is rebuilt only when marked: a new preset shows after the page is shown again.
    library.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "G3"));
    page.OnUpdateControlWithGlobalData();
    EXPECT_EQ(grid.GetCount(), 9);
    page.SetVisible(false);
    page.SetVisible(true);
    page.OnUpdateControlWithGlobalData();
    EXPECT_EQ(grid.GetCount(), 10);
}

TEST_F(PresetPages, BrowserListsFittingPresetsAndAppliesPathBoundOrFree)
{
    CPresetLoadDialog dialog;
    const CRect size(0, 0, 712, 300);
    dlgtest::CreateDialog(m_oScreen, dialog, size, "", -1);
    CPPCPresetLibrary library;
    library.CreateLibrary("Tour", "FOH", false);
    // Input EQ from input 2 and from an aux return; a patching preset of its own paths.
    library.AddPreset(MakePreset("Input EQ", "enVirtualMicInputs", "EQ in",
                                 {RotaryRecord(enVirtualMicInputs, 2, 2, 0.25f), RotaryRecord(enVirtualMicInputs, 2, 3, 0.75f)}));
    library.AddPreset(MakePreset("Input EQ", "enVirtualAuxReturns", "EQ ret", {RotaryRecord(enVirtualAuxReturns, 1, 2, 0.5f)}));
    library.AddPreset(MakePreset("System Patching", "none", "Patch",
                                 {RotaryRecord(enVirtualMicInputs, 9, 4, 0.125f), RotaryRecord(enVirtualMicInputs, 11, 4, 0.375f),
                                  RotaryRecord(enVirtualMicInputs, 200, 4, 0.5f)}));
    CPPCPreset timed = MakePreset("Input EQ", "enVirtualMicInputs", "Timed", {RotaryRecord(enVirtualMicInputs, 2, 2, 0.625f)});
    timed.SetTimed(true);
    library.AddPreset(timed);

    // Path-bound: only input EQ presets of inputs; applied to input 5.
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 5, library));
    dialog.OnUpdateControlWithGlobalData();
    CGridControl& grid = Grid(dialog, 15820);
    ASSERT_EQ(grid.GetCount(), 2);
    EXPECT_EQ(grid.GetColumnString(0, 0), "Input Input EQ");
    EXPECT_EQ(grid.GetItemData2UL(1), 3u);
    EXPECT_EQ(dialog.GetDynamicResource(15825)->GetWindowText(), "Input EQ");
    grid.SetSel(0);
    m_oScreen.notes.clear();
    Release(dialog, 105);
    EXPECT_FALSE(dialog.IsVisible());
    ASSERT_EQ(m_oScreen.notes.size(), 1u);
    EXPECT_EQ(m_oScreen.notes[0].code, 11u);
    EXPECT_EQ(Rotary(enVirtualMicInputs, 5, 2), 0.25f);
    EXPECT_EQ(Rotary(enVirtualMicInputs, 5, 3), 0.75f);
    EXPECT_NE(Rotary(enVirtualMicInputs, 2, 2), 0.25f);

    // A timed preset is not applied; OK still reports.
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 6, library));
    dialog.OnUpdateControlWithGlobalData();
    grid.SetSel(1);
    Release(dialog, 105);
    EXPECT_NE(Rotary(enVirtualMicInputs, 6, 2), 0.625f);

    // With path type -1 the presets of every context show.
    ASSERT_TRUE(dialog.Raise(3, -1, 7, library));
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_EQ(grid.GetCount(), 3);

    // Path-free types apply each record to its own path; a record outside the console is dropped
    // and the logged count stays the preset's.
    for (int type : {11, 12, 20, 22, 24, 27, 29, 32, 37}) {
        CPPCPresetLibrary one;
        CPPCPreset p = MakePreset(CPPCArrayHelper::ContextToName(type).c_str(), "none", "P",
                                  {RotaryRecord(enVirtualMicInputs, 9, 4, 0.125f + type), RotaryRecord(enVirtualMicInputs, 300, 4, 1.0f)});
        one.AddPreset(p);
        testsupport::CDeferredLogCapture log;
        ASSERT_TRUE(dialog.Raise(type, enVirtualMicInputs, 40, one));
        dialog.OnUpdateControlWithGlobalData();
        ASSERT_EQ(grid.GetCount(), 1) << type;
        grid.SetSel(0);
        Release(dialog, 105);
        EXPECT_EQ(Rotary(enVirtualMicInputs, 9, 4), 0.125f + type) << type;
        EXPECT_NE(Rotary(enVirtualMicInputs, 40, 4), 0.125f + type) << type;
        EXPECT_EQ(log.Count(" ppc size for application is 2"), 1u) << type;
        EXPECT_EQ(log.Count("1 records outside the console's parameters dropped"), 1u) << type;
    }
    // Path-bound types apply to the dialog's path.
    for (int type : {1, 2, 4, 9, 10, 21, 28, 30, 31}) {
        CPPCPresetLibrary one;
        one.AddPreset(MakePreset(CPPCArrayHelper::ContextToName(type).c_str(), "enVirtualMicInputs", "P",
                                 {RotaryRecord(enVirtualMicInputs, 9, 5, 0.5f + type)}));
        ASSERT_TRUE(dialog.Raise(type, enVirtualMicInputs, 41, one));
        dialog.OnUpdateControlWithGlobalData();
        ASSERT_EQ(grid.GetCount(), 1) << type;
        grid.SetSel(0);
        Release(dialog, 105);
        EXPECT_EQ(Rotary(enVirtualMicInputs, 41, 5), 0.5f + type) << type;
    }

    // Nothing selected, or a selection past the last row: nothing applied, still reported.
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 8, library));
    dialog.OnUpdateControlWithGlobalData();
    grid.SetSel(5);
    m_oScreen.notes.clear();
    Release(dialog, 105);
    EXPECT_EQ(m_oScreen.notes.size(), 1u);
    EXPECT_NE(Rotary(enVirtualMicInputs, 8, 2), 0.25f);
    // Cancel reports nothing; type 0 and path types outside -1..50 do not raise.
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 8, library));
    m_oScreen.notes.clear();
    Release(dialog, 106);
    EXPECT_TRUE(m_oScreen.notes.empty());
    EXPECT_FALSE(dialog.Raise(0, enVirtualMicInputs, 8, library));
    EXPECT_FALSE(dialog.Raise(3, 51, 8, library));
    EXPECT_FALSE(dialog.Raise(3, -2, 8, library));
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(PresetPages, BrowserFxFilterFollowsTheSlotsEffect)
{
    CPresetLoadDialog dialog;
    dlgtest::CreateDialog(m_oScreen, dialog, CRect(0, 0, 712, 300), "", -1);
    CPPCPresetLibrary library;
    library.AddPreset(MakePreset("Fx Unit", "enVirtualInternalFX", "Flanger", {IntRecord(enVirtualInternalFX, 0, 0, 4)}));
    library.AddPreset(MakePreset("Fx Unit", "enVirtualInternalFX", "Plate", {IntRecord(enVirtualInternalFX, 0, 0, 15)}));
    library.AddPreset(MakePreset("Fx Unit", "enVirtualInternalFX", "No type"));
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualInternalFX, 2, 0, 15, false, false);
    auto* filter = dynamic_cast<CButton*>(dialog.GetDynamicResource(5526));
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(dialog.Raise(10, enVirtualInternalFX, 2, library));
    dialog.OnUpdateControlWithGlobalData();
    CGridControl& grid = Grid(dialog, 15820);
    EXPECT_TRUE(filter->IsVisible());
    ASSERT_EQ(grid.GetCount(), 2);
    EXPECT_EQ(grid.GetColumnString(0, 0), "FX - Flanger");
    filter->SetButtonState(CButton::enButtonDown);
    dialog.OnUpdateControlWithGlobalData();
    ASSERT_EQ(grid.GetCount(), 1);
    EXPECT_EQ(grid.GetColumnString(1, 0), "Plate");
    // Empty library: the filter stays hidden.
    ASSERT_TRUE(dialog.Raise(10, enVirtualInternalFX, 2, CPPCPresetLibrary()));
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(filter->IsVisible());
}

TEST_F(PresetPages, StoreDialogCapturesAddsOverwritesAndRefusesTooLarge)
{
    CPresetSaveDialog dialog(m_oHelper);
    dialog.m_pPresetManager = m_spClient.get();
    dlgtest::CreateDialog(m_oScreen, dialog, CRect(0, 0, 712, 530), "", -1);
    // Templates of "Input EQ" for inputs: two records of input 0.
    CPPCArray templates;
    templates.AddTemplate(enVirtualMicInputs, 2, enPPCRotaryMessage, 0);
    templates.AddTemplate(enVirtualMicInputs, 3, enPPCRotaryMessage, 0);
    m_oHelper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, &templates);
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 5, 2, 0.3f, false, false);
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 5, 3, 0.6f, false, false);

    CPPCPresetLibrary editor;
    editor.CreateLibrary("Tour", "FOH", false);
    editor.AddPreset(MakePreset("Input EQ", "enVirtualMicInputs", "Input EQ"));
    editor.AddPreset(MakePreset("Input EQ", "enVirtualMicInputs", "Input EQ1"));
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 5, editor));
    CWnd* name = dialog.GetDynamicResource(15821);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetWindowText(), "Input EQ2");
    EXPECT_EQ(dialog.GetDynamicResource(15822)->GetWindowText(), "FOH");
    // Captured at the raise: later changes do not reach the preset.
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 5, 2, 0.9f, false, false);
    ASSERT_EQ(dialog.m_Preset.GetSize(), 2);
    EXPECT_EQ(dialog.m_Preset[0].m_nPath, 5);
    EXPECT_EQ(dialog.m_Preset[0].GetFloat(), 0.3f);
    EXPECT_EQ(dialog.m_Preset[1].GetFloat(), 0.6f);
    dialog.OnUpdateControlWithGlobalData();
    EXPECT_EQ(Grid(dialog, 15833).GetCount(), 2);

    // A new name: added, stored, closed with code 11.
    m_oScreen.notes.clear();
    Release(dialog, 105);
    EXPECT_FALSE(dialog.IsVisible());
    ASSERT_EQ(m_oScreen.notes.size(), 1u);
    EXPECT_EQ(m_oScreen.notes[0].code, 11u);
    ASSERT_EQ(dialog.m_PresetLibrary.GetSize(), 3);
    EXPECT_EQ(dialog.m_PresetLibrary[2].GetPresetContext(), "enVirtualMicInputs");
    EXPECT_EQ(dialog.m_PresetLibrary[2].GetPresetType(), "Input EQ");
    EXPECT_EQ(dialog.m_PresetLibrary[2].GetAuthor(), "FOH");
    EXPECT_EQ(QueuedCount(kStore), 1u);

    // A listed name: the overwrite question; Cancel keeps everything, OK replaces and stores.
    editor = dialog.m_PresetLibrary;
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 5, editor));
    dialog.OnUpdateControlWithGlobalData();
    Grid(dialog, 15833).SetSel(0);
    dialog.OnNotifyParent(dialog.GetDynamicResource(15833), 8, 0, 0, 0, 0);
    EXPECT_EQ(name->GetWindowText(), "Input EQ");
    m_oScreen.notes.clear();
    Release(dialog, 105);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(dialog.m_QueryDialog.IsVisible());
    EXPECT_EQ(dialog.m_QueryDialog.GetDialogFunction(), 1);
    EXPECT_EQ(dialog.m_QueryDialog.m_strMessage[1], "Do you wish to overwrite ?");
    dialog.m_QueryDialog.OnClickedCancelUp(0);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.m_PresetLibrary.GetSize(), 3);
    Release(dialog, 105);
    dialog.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_FALSE(dialog.IsVisible());
    ASSERT_EQ(m_oScreen.notes.size(), 1u);
    EXPECT_EQ(dialog.m_PresetLibrary.GetSize(), 3);
    EXPECT_EQ(dialog.m_PresetLibrary[0].GetSize(), 2);
    EXPECT_EQ(dialog.m_PresetLibrary[0].GetPresetNotes(), "");
    EXPECT_EQ(QueuedCount(kStore), 2u);

    // Too large: the first box from OK ("too"), the second after an overwrite ("to"); both with OK
    // only, the dialog stays open and the refused preset stays in the working copy.
    CPPCPresetLibrary big = presettest::LibraryOfCompressedSize(CAutomationPresetManager::cnMaxStoredBytes + 64);
    ASSERT_TRUE(dialog.Raise(3, enVirtualMicInputs, 5, big));
    Release(dialog, 105);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.m_QueryDialog.m_strMessage[0], "This Preset file is too large to save ");
    EXPECT_EQ(dialog.m_QueryDialog.m_strMessage[1], "and may cause performance issues, remove some presets");
    EXPECT_EQ(dialog.m_QueryDialog.GetDialogFunction(), -1);
    EXPECT_EQ(dialog.m_PresetLibrary.GetSize(), 2);
    dialog.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_TRUE(dialog.IsVisible());
    Release(dialog, 105);
    EXPECT_EQ(dialog.m_QueryDialog.GetDialogFunction(), 1);
    dialog.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.m_QueryDialog.m_strMessage[0], "This Preset file is to large to save ");
    EXPECT_EQ(QueuedCount(kStore), 2u);
}

TEST_F(PresetPages, StoreDialogContextsAndCaptureRules)
{
    CPresetSaveDialog dialog(m_oHelper);
    dlgtest::CreateDialog(m_oScreen, dialog, CRect(0, 0, 712, 530), "", -1);
    struct Case {
        int type, pathType;
        const char* context;
    } cases[] = {{3, 1, "enVirtualMicInputs"}, {3, -1, "none"},   {12, 1, "none"},  {37, 5, "none"},
                 {2, 5, "enVirtualMainOuts"},  {28, 7, "enVirtualInternalFX"}, {3, 51, "none"}, {3, 400, "none"}};
    for (const Case& c : cases)
        EXPECT_EQ(CPresetSaveDialog::ContextText(c.type, c.pathType), c.context) << c.type << " " << c.pathType;

    // A path-free type keeps the templates' paths; without a client OK adds and closes.
    CPPCArray names;
    names.AddTemplate(enVirtualMicInputs, 4, enPPCRotaryMessage, 9);
    m_oHelper.AddArray(CPPCArrayHelper::enPresetChannelNameSheet, enVirtualMicInputs, &names);
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 9, 4, 0.4f, false, false);
    CPPCPresetLibrary editor;
    ASSERT_TRUE(dialog.Raise(12, enVirtualMicInputs, 3, editor));
    ASSERT_EQ(dialog.m_Preset.GetSize(), 1);
    EXPECT_EQ(dialog.m_Preset[0].m_nPath, 9);
    EXPECT_EQ(dialog.m_Preset[0].GetFloat(), 0.4f);
    EXPECT_EQ(dialog.GetDynamicResource(15821)->GetWindowText(), "Channel Name Sheet");
    Release(dialog, 105);
    EXPECT_FALSE(dialog.IsVisible());
    ASSERT_EQ(dialog.m_PresetLibrary.GetSize(), 1);
    EXPECT_EQ(dialog.m_PresetLibrary[0].GetPresetContext(), "none");
    // A type without templates stores an empty, valid preset; a type above 37 is "Nothing".
    ASSERT_TRUE(dialog.Raise(40, enVirtualMicInputs, 3, editor));
    EXPECT_EQ(dialog.m_Preset.GetSize(), 0);
    EXPECT_TRUE(dialog.m_Preset.IsValid());
    EXPECT_EQ(dialog.GetDynamicResource(15821)->GetWindowText(), "Nothing");
    // Path types outside -1..50 are not raised.
    EXPECT_FALSE(dialog.Raise(3, 77, 3, editor));
    EXPECT_FALSE(dialog.Raise(3, -5, 3, editor));
}

TEST_F(PresetPages, QrtEQTypeListAndAdd)
{
    CQrtEQConfigDialog dialog(m_oHelper);
    dlgtest::CreateDialog(m_oScreen, dialog, CRect(20, 30, 560, 560), "", -1);
    auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(15849));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 28);
    EXPECT_EQ(list->GetCurrentSel(), 0);
    EXPECT_EQ(list->GetListSelString(19), "Exernal Routing");
    EXPECT_EQ(list->GetItemData(19), 24);
    EXPECT_EQ(list->GetListSelString(20), "System Setup");
    EXPECT_EQ(list->GetItemData(20), 25);
    EXPECT_EQ(list->GetListSelString(23), "GEQ Name Sheet");
    EXPECT_EQ(list->GetItemData(23), 19);
    list->SetSel(19);
    dialog.OnNotifyParent(list, 8, 19, 0, 0, 0);
    EXPECT_EQ(dialog.m_enPresetType, 24);

    for (int p = 109; p <= 123; ++p)
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enGlobals, 0, p, 0, false, false);
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enGlobals, 0, 112, 25, false, false);
    CPPCArray eq;
    eq.AddTemplate(enVirtualMicInputs, 2, enPPCRotaryMessage, 0);
    m_oHelper.AddArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, &eq);
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 5, 2, 0.7f, false, false);
    dialog.m_enPresetType = 3;
    dialog.m_enPathType = enVirtualMicInputs;
    dialog.m_nPath = 5;
    Release(dialog, 15846);
    Release(dialog, 15846);
    ASSERT_EQ(dialog.m_PresetLibrary.GetSize(), 1);
    EXPECT_EQ(dialog.m_PresetLibrary.GetLibraryName(), " ");
    EXPECT_EQ(dialog.m_PresetLibrary[0].GetPresetContext(), "QrtContext");
    EXPECT_EQ(dialog.m_PresetLibrary[0][0].m_nPath, 5);
    EXPECT_EQ(dialog.m_PresetLibrary[0][0].GetFloat(), 0.7f);
    int written = 0;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enGlobals, 0, 109, written);
    EXPECT_EQ(written, 3);
    dialog.OnUpdateControlWithGlobalData();
    auto* contexts = dynamic_cast<CListBox*>(dialog.GetDynamicResource(15848));
    ASSERT_NE(contexts, nullptr);
    ASSERT_EQ(contexts->GetCount(), 2);
    EXPECT_EQ(contexts->GetListSelString(0), "Input EQ");
    EXPECT_EQ(contexts->GetListSelString(1), " - ");
    EXPECT_EQ(list->GetCurrentSel(), 3);
    m_oScreen.notes.clear();
    Release(dialog, 105);
    ASSERT_EQ(m_oScreen.notes.size(), 1u);
    EXPECT_EQ(m_oScreen.notes[0].code, 11u);
}

TEST_F(PresetPages, FileDialogsPassPlainOrListedNamesOnly)
{
    CPresetLoadFileDialog load;
    dlgtest::CreateDialog(m_oScreen, load, CRect(20, 30, 500, 430), "", -1);
    CPresetSaveAsDialog save;
    dlgtest::CreateDialog(m_oScreen, save, CRect(20, 30, 500, 430), "", -1);
    struct Case {
        const char* typed;
        bool closes;
    } cases[] = {{"Tour.prs", true}, {"Tour two", true}, {"", false}, {"../x.prs", false}, {"a/b", false},
                 {"a\\b", false},   {"x\ty", false},   {"..", false}, {"Late  ", true},   {"  ", false}};
    for (CDialog* dialog : {static_cast<CDialog*>(&load), static_cast<CDialog*>(&save)}) {
        CWnd* name = dialog->GetDynamicResource(dialog == &load ? 5526 : 5528);
        ASSERT_NE(name, nullptr);
        for (const Case& c : cases) {
            m_oScreen.notes.clear();
            dialog->DoModal();
            name->SetWindowText(c.typed);
            Release(*dialog, 105);
            EXPECT_EQ(m_oScreen.notes.size(), c.closes ? 1u : 0u) << c.typed;
            EXPECT_EQ(dialog->IsVisible(), !c.closes) << c.typed;
        }
        Release(*dialog, 106);
        EXPECT_FALSE(dialog->IsVisible());
    }
    // A listed name goes unchanged; the load dialog copies the selected entry every frame, the
    // save-as dialog only when the selection moves (and starts at 0).
    auto* loadList = dynamic_cast<CListBox*>(load.GetDynamicResource(5527));
    auto* saveList = dynamic_cast<CListBox*>(save.GetDynamicResource(5529));
    ASSERT_TRUE(loadList && saveList);
    for (CListBox* list : {loadList, saveList}) {
        list->AddItem("Festival..prs", 0, 0x96000000ul);
        list->AddItem("Gig.prs", 0, 0x96000000ul);
    }
    loadList->SetSel(0);
    load.OnUpdateControlWithGlobalData();
    EXPECT_EQ(load.GetSelectedFilename(), "Festival..prs");
    save.GetDynamicResource(5528)->SetWindowText("typed");
    saveList->SetSel(0);
    save.OnUpdateControlWithGlobalData();
    EXPECT_EQ(save.GetSelectedFilename(), "typed");
    saveList->SetSel(1);
    save.OnUpdateControlWithGlobalData();
    EXPECT_EQ(save.GetSelectedFilename(), "Gig.prs");
    EXPECT_FALSE(save.GetIsOverwriteEnabled());
    auto* overwrite = dynamic_cast<CButton*>(save.GetDynamicResource(5557));
    ASSERT_NE(overwrite, nullptr);
    overwrite->SetButtonState(CButton::enButtonDown);
    EXPECT_TRUE(save.GetIsOverwriteEnabled());
}

TEST_F(PresetPages, LibraryPageRequestsQuestionsAndDeleteOfAReplacedLibrary)
{
    CPPCPresetLibrary library;
    library.CreateLibrary("Tour", "FOH", false);
    library.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "G1"));
    library.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "G2"));
    CPresetManagerView page(library, m_oHelper);
    dlgtest::CreateDialog(m_oScreen, page, CRect(0, 38, 1024, 768), "Home", 0);
    page.SetPresetManager(m_spClient.get());
    EXPECT_EQ(page.m_PresetSaveDialog.m_pPresetManager, m_spClient.get());
    m_spClient->UpdatePresetLib(CStdStr<char>("Tour.prs"), false);
    page.OnUpdateControlWithGlobalData();
    EXPECT_EQ(page.GetDynamicResource(15823)->GetWindowText(), "Tour.prs");
    EXPECT_EQ(page.GetDynamicResource(15824)->GetWindowText(), "FOH");
    CGridControl& grid = Grid(page, 15820);
    ASSERT_EQ(grid.GetCount(), 3);

    // Delete asks about the selected preset; the library is replaced before the answer: the preset
    // at the remembered index is another one and stays.
    grid.SetSel(2);  // G2, index 1
    Release(page, 5533);
    EXPECT_EQ(page.m_QueryDialog.GetDialogFunction(), 0);
    EXPECT_EQ(page.m_QueryDialog.m_strMessage[0], "Are you sure you want to delete this preset?");
    CPPCPresetLibrary replaced;
    replaced.CreateLibrary("Other", "FOH", false);
    replaced.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "A"));
    replaced.AddPreset(MakePreset("Gate", "enVirtualMicInputs", "B"));
    library = replaced;
    page.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_EQ(library.GetSize(), 2);
    EXPECT_EQ(grid.GetCurrentSel(), -1);
    EXPECT_EQ(QueuedCount(kStore), 0u);
    // Unchanged library: the preset is removed and the library stored.
    page.OnUpdateControlWithGlobalData();
    grid.SetSel(1);  // A, index 0
    Release(page, 5533);
    page.m_QueryDialog.OnClickedOkUp(0);
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library[0].GetPresetName(), "B");
    EXPECT_EQ(QueuedCount(kStore), 1u);
    // A heading row asks, and removes nothing; a selection past the last row asks nothing.
    page.OnUpdateControlWithGlobalData();
    grid.SetSel(0);
    Release(page, 5533);
    EXPECT_TRUE(page.m_QueryDialog.IsVisible());
    page.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_EQ(library.GetSize(), 1);
    page.OnUpdateControlWithGlobalData();
    grid.SetSel(7);
    Release(page, 5533);
    EXPECT_FALSE(page.m_QueryDialog.IsVisible());

    // Load and Import share the dialog; a clean library loads at once, a dirty one asks first.
    Release(page, 5516);
    EXPECT_TRUE(page.m_PresetLoadFileDialog.IsVisible());
    EXPECT_FALSE(page.m_PresetLoadFileDialog.m_bImport);
    page.m_PresetLoadFileDialog.GetDynamicResource(5526)->SetWindowText("Gig.prs");
    Release(page.m_PresetLoadFileDialog, 105);
    EXPECT_EQ(QueuedCount(kLoad), 1u);
    Release(page, 5571);
    EXPECT_TRUE(page.m_PresetLoadFileDialog.m_bImport);
    m_spClient->UpdatePresetLib(CStdStr<char>("Tour.prs"), true);
    Release(page.m_PresetLoadFileDialog, 105);
    EXPECT_EQ(QueuedCount(kImport), 0u);
    EXPECT_EQ(page.m_QueryDialog.GetDialogFunction(), 3);
    EXPECT_EQ(page.m_QueryDialog.m_strMessage[0], "The Preset Library has not been saved");
    EXPECT_EQ(page.m_QueryDialog.m_strMessage[1], "Do you wish to continue?");
    page.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_EQ(QueuedCount(kImport), 1u);

    // Close with unsaved changes asks; Cancel does nothing, OK unloads.
    Release(page, 5559);
    EXPECT_EQ(page.m_QueryDialog.GetDialogFunction(), 6);
    page.m_QueryDialog.OnClickedCancelUp(0);
    EXPECT_EQ(QueuedCount(kUnload), 0u);
    Release(page, 5559);
    page.m_QueryDialog.OnClickedOkUp(0);
    EXPECT_EQ(QueuedCount(kUnload), 1u);

    // New: the entered name (cleaned, trailing blanks removed for the request) and author.
    m_spClient->UpdatePresetLib(CStdStr<char>("Tour.prs"), false);
    Release(page, 5555);
    EXPECT_TRUE(page.m_EditStringDialog.IsVisible());
    EXPECT_EQ(page.m_EditStringDialog.GetLabel(), "Enter new Library name:");
    page.m_EditStringDialog.SetMessageBoxText("Winter Tour  ");
    page.m_EditStringDialog.SetMessageBoxText2("Bo");
    page.OnNotifyParent(&page.m_EditStringDialog, 11, 0, 0, 0, 0);
    EXPECT_EQ(library.GetLibraryName(), "Winter Tour  ");
    EXPECT_EQ(library.GetLibraryOwner(), "Bo");
    EXPECT_EQ(library.GetSize(), 0);
    EXPECT_EQ(QueuedCount(kCreate), 1u);
    // A name that is no plain file name changes nothing and sends nothing.
    page.NewPresetLibrary("a\tb", "Bo", false);
    EXPECT_EQ(library.GetLibraryName(), "Winter Tour  ");
    EXPECT_EQ(QueuedCount(kCreate), 1u);

    // No library loaded: the preset controls hide and both boxes show "<<none>>"; Save As opens nothing.
    m_spClient->UpdatePresetLib(CStdStr<char>("<<none>>"), false);
    page.OnUpdateControlWithGlobalData();
    CDC dc(nullptr);  // no context: the drawing itself does nothing
    page.OnPaint(&dc);
    EXPECT_FALSE(page.GetDynamicResource(5533)->IsVisible());
    EXPECT_FALSE(page.GetDynamicResource(15820)->IsVisible());
    EXPECT_EQ(page.GetDynamicResource(15823)->GetWindowText(), "<<none>>");
    EXPECT_EQ(page.GetDynamicResource(15824)->GetWindowText(), "<<none>>");
    Release(page, 5515);
    EXPECT_FALSE(page.m_PresetSaveAsDialog.IsVisible());
}
