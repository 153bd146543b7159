// The system setup dialog over the global store (local writes): its lists, the device list of 22
// ports and the selection display, the choices of type, card and id, the automatic configuration,
// remove-all behind its question, and the close buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DeferredLogCapture.h"
#include "DialogTestSupport.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "StoreQueueProbe.h"
#include "SystemSetupDlg.h"

namespace {

::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

using namespace SystemDevices;

void SetInt(tagenVirtualPathType pt, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pt, path, parameter, value, false, false);
}
int GetInt(tagenVirtualPathType pt, int path, int parameter)
{
    int value = 12345;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pt, path, parameter, value);
    return value;
}
void SetEntry(int entry, int kind, int id, int port, int c1 = 0, int c2 = 0, int c3 = 0)
{
    SetInt(enVirtualSystemDevicesPathType, entry, 0, uAES50Device::Make(kind, id, c1, c2, c3).m_nValue);
    SetInt(enVirtualSystemDevicesPathType, entry, 1, port);
}
uint32_t Word(int entry) { return static_cast<uint32_t>(GetInt(enVirtualSystemDevicesPathType, entry, 0)); }
int Port(int entry) { return GetInt(enVirtualSystemDevicesPathType, entry, 1); }

std::vector<std::string> Rows(CListBox* list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list->GetCount(); ++i)
        rows.push_back(list->GetListSelString(i).c_str());
    return rows;
}

class SystemSetup : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dlgtest::PrepareDialogs();
        ctltest::FakeImage(CSystemSetupDlg::kBackgroundImage, 570, 505);
    }
    void SetUp() override
    {
        m_cbaConsoleData->SetWriteLocally(true);
        ClearTable();
        page.CreateWindow(nullptr, CRect(0, 0, 1024, 768), "page", 0);
        dlg.CreateOnPage(page);
    }
    void TearDown() override
    {
        CWnd::FlushFocusBuffer();
        g_apLastWndMouseDown.clear();
    }
    static void ClearTable()
    {
        for (int e = 0; e < kEntries; ++e) {
            SetEntry(e, 0, 0, -1);
            WriteName(e, "");
            for (int p = 2; p < 26; ++p)
                SetInt(enVirtualSystemDevicesPathType, e, p, kSilence);
        }
    }
    CListBox* List(int id) { return dynamic_cast<CListBox*>(dlg.GetDynamicResource(id)); }
    // Two frames, as the dialog sees them while shown: the first rebuild selects nothing.
    void Frames()
    {
        dlg.OnUpdateControlWithGlobalData();
        dlg.OnUpdateControlWithGlobalData();
    }
    // Selects the device list row of a port, as a click does.
    void SelectPort(int port)
    {
        Frames();
        CListBox* list = List(CSystemSetupDlg::kDeviceList);
        for (int row = 0; row < list->GetCount(); ++row)
            if (list->GetItemData(row) == port)
                list->SetSel(row);
        dlg.OnUpdateControlWithGlobalData();
    }
    void Choose(int listId, int row)
    {
        CListBox* list = List(listId);
        ASSERT_NE(list, nullptr);
        list->SetSel(row);
        dlg.OnNotifyParent(list, enNotifyItemChosen, row, 0, 0, 0);
    }
    CWnd page;
    CSystemSetupDlg dlg;
};

TEST_F(SystemSetup, ListsOfTheFrame)
{
    EXPECT_EQ(dlg.GetObjectName(), "CSystemSetupDlg");
    EXPECT_EQ(std::string(CSystemSetupDlg::DeviceSelectionNames[33]), "SB73 Monitor");
    const std::vector<std::string> types = Rows(List(CSystemSetupDlg::kTypeList));
    ASSERT_EQ(types.size(), 32u);
    EXPECT_EQ(types[0], "None-Unknown");
    EXPECT_EQ(types[15], "SB71 Cable Red");
    EXPECT_EQ(types[31], "Generic AES50");
    for (int id : {15036, 15037, 15038})
        EXPECT_EQ(Rows(List(id)), (std::vector<std::string>{"None", "Analogue 8 Input", "Analogue 8 Output",
                                                            "AES - EBU (In-Out)", "Line - Jack (In-Out)",
                                                            "Install (D-Type)"}));
    const std::vector<std::string> ids = Rows(List(CSystemSetupDlg::kIdList));
    ASSERT_EQ(ids.size(), 99u);
    EXPECT_EQ(ids[0], " ID 1");
    EXPECT_EQ(ids[98], " ID 99");

    // The attached port list counts the ports of all 28 entries at start-up only.
    SetEntry(3, 19, 0, 5);
    SetEntry(7, 0, 0, 5);
    CSystemSetupDlg second;
    second.CreateOnPage(page);
    const std::vector<std::string> ports = Rows(dynamic_cast<CListBox*>(second.GetDynamicResource(15039)));
    ASSERT_EQ(ports.size(), 28u);
    EXPECT_EQ(ports[5], " 20 Port Stage 6 (used 2 time(s))");
    EXPECT_EQ(ports[0], " 20 Port Stage 1 (unused)");
    EXPECT_EQ(ports[20], " 8 Port FOH 1 (unused)");
    EXPECT_EQ(ports[27], " 8 Port FOH 8 (unused)");
}

TEST_F(SystemSetup, TwentyTwoDeviceRowsAndTheSelectedEntry)
{
    SetEntry(2, 9, 2, 12, 2, 3, 4);
    SetEntry(4, 30, 5, 13);
    SetEntry(5, 2, 17, 23, 2, 4, 5);  // the integrated I/O
    SetEntry(6, 19, 0, 5);
    SetEntry(8, 23, 1, 5);
    CListBox* list = List(CSystemSetupDlg::kDeviceList);
    dlg.OnUpdateControlWithGlobalData();
    EXPECT_EQ(list->GetCurrentSel(), -1);
    dlg.OnUpdateControlWithGlobalData();
    EXPECT_EQ(list->GetCurrentSel(), 0);
    const std::vector<std::string> rows = Rows(list);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], " Stage Port 1 (unused)");
    EXPECT_EQ(rows[2], " Stage Port 3 (SB81B, ID 3)");
    EXPECT_EQ(rows[3], " Stage Port 4 (SB61, ID 6)");
    EXPECT_EQ(rows[8 + 5], " IO Expansion Port 6 (SB73A, ID 1)");
    EXPECT_EQ(rows[16], " IO Card Audio Port 1 (unused)");
    EXPECT_EQ(rows[18], " FOH Port 1 (unused)");
    EXPECT_EQ(rows[21], "FOH Integrated IO");
    EXPECT_EQ(list->GetItemData(21), 23);
    EXPECT_EQ(list->GetItemData(8), 0);

    CListBox* type = List(CSystemSetupDlg::kTypeList);
    CListBox* ids = List(CSystemSetupDlg::kIdList);
    CListBox* cards[3] = {List(15036), List(15037), List(15038)};
    // SB81 port B with id 2 and cards 2, 3, 4.
    SelectPort(12);
    EXPECT_EQ(type->GetCurrentSel(), 11);
    EXPECT_EQ(Rows(ids), (std::vector<std::string>{" ID 1", " ID 2", " ID 3 (In Use)", " ID 4"}));
    EXPECT_EQ(ids->GetCurrentSel(), 2);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(cards[s]->IsVisible()) << s;
        EXPECT_EQ(cards[s]->GetCurrentSel(), s + 1) << s;
    }
    EXPECT_TRUE(ids->IsVisible());
    EXPECT_FALSE(List(15039)->IsVisible());
    // SB61: 18 ids, no cards.
    SelectPort(13);
    EXPECT_EQ(type->GetCurrentSel(), 20);
    EXPECT_EQ(ids->GetCount(), 18);
    EXPECT_EQ(ids->GetCurrentSel(), 5);
    EXPECT_FALSE(cards[0]->IsVisible());
    // The integrated I/O: neither type nor id can change; its cards show.
    SelectPort(23);
    EXPECT_FALSE(type->IsVisible());
    EXPECT_FALSE(ids->IsVisible());
    EXPECT_TRUE(cards[2]->IsVisible());
    EXPECT_EQ(cards[1]->GetCurrentSel(), 3);
    // A port with no entry shows the word 0.
    SelectPort(20);
    EXPECT_TRUE(type->IsVisible());
    EXPECT_EQ(type->GetCurrentSel(), 0);
    EXPECT_FALSE(ids->IsVisible());
    EXPECT_FALSE(cards[0]->IsVisible());
}

TEST_F(SystemSetup, DeviceTypeRowsWriteWordPortAndName)
{
    struct Case {
        int row;
        uint32_t word;
        const char* name;  // null: the name stays "Old"
    } cases[] = {
        {11, 0x08420009u, "SB81B 1 "}, {1, 0x20E70013u, "SB73A 1 "}, {3, 0x00000015u, "SB73D 1 "},
        {12, 0x0062000Au, "SB81C 1 "}, {14, 0x1CE70001u, "SB71"},     {16, 0x04210001u, "SB91"},
        {18, 0x00000002u, "SB92 1 "},  {21, 0x0000001Fu, nullptr},    {28, 0x10620026u, "SB65 1 "},
        {30, 0x00000007u, "MR33 1 "},  {31, 0x00000006u, "AES50 1 "},
    };
    for (const Case& c : cases) {
        ClearTable();
        WriteName(0, "Old");
        SelectPort(12);
        Choose(CSystemSetupDlg::kTypeList, c.row);
        EXPECT_EQ(Word(0), c.word) << c.row;
        EXPECT_EQ(Port(0), 12) << c.row;
        EXPECT_EQ(ReadName(0), c.name != nullptr ? c.name : "Old") << c.row;
    }

    // The order of the writes: port, word, name.
    ClearTable();
    SelectPort(12);
    m_cbaConsoleData->SetWriteLocally(false);
    testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    Choose(CSystemSetupDlg::kTypeList, 11);
    const auto writes = testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    m_cbaConsoleData->SetWriteLocally(true);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], (testsupport::QueuedChange{enPPCIntegerMessage, 25, 0, 1, 12}));
    EXPECT_EQ(writes[1], (testsupport::QueuedChange{enPPCIntegerMessage, 25, 0, 0, 0x08420009}));
    EXPECT_EQ(writes[2], (testsupport::QueuedChange{enPPCStringMessage, 25, 0, 1, 'S'}));
}

TEST_F(SystemSetup, NoneUnknownSameTypeAgainAndFullIdSpaces)
{
    testsupport::CDeferredLogCapture log;
    // An SB73A (id 0, bit 31 set) on stage port 3, fed on output 4.
    SetInt(enVirtualSystemDevicesPathType, 6, 0, static_cast<int>(0x80000000u | 0x20E70013u));
    SetInt(enVirtualSystemDevicesPathType, 6, 1, 12);
    SetInt(enVirtualSystemDevicesPathType, 6, 5, uGeneralRoutingStruct::Destination(1, 0, 16).m_nValue);
    WriteName(6, "SB73A 1 ");
    SelectPort(12);
    // The same type again: no deroute, default cards, the lowest id not in use (its own counts).
    Choose(CSystemSetupDlg::kTypeList, 1);
    EXPECT_EQ(Word(6), 0x80000000u | 0x20E70113u);
    EXPECT_EQ(ReadName(6), "SB73A 2 ");
    EXPECT_EQ(log.Count("clearing down device routes"), 0u);
    Choose(CSystemSetupDlg::kTypeList, 1);
    EXPECT_EQ(Word(6), 0x80000000u | 0x20E70013u);

    Choose(CSystemSetupDlg::kTypeList, 0);
    EXPECT_EQ(Word(6), 0x80000000u);  // id byte and bit 31 kept, kind and cards cleared
    EXPECT_EQ(Port(6), -1);
    EXPECT_EQ(ReadName(6), "SB73A 1 ");
    EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 6, 5), kSilence);
    EXPECT_EQ(log.Count("clearing down device routes for sys dev 6 \n"), 1u);
    EXPECT_EQ(GetFirstAvailableFreeSlot(), 0);

    // Eight kind-1 entries hold ids 0-7: a ninth draws nothing, though its old kind is derouted.
    ClearTable();
    for (int e = 0; e < 8; ++e)
        SetEntry(e, 1, e, e, 7, 7, 7);
    SetEntry(8, 2, 3, 15);
    SelectPort(15);
    log.Clear();
    Choose(CSystemSetupDlg::kTypeList, 16);
    EXPECT_EQ(Word(8), uAES50Device::Make(2, 3, 0, 0, 0).m_ulValue);
    EXPECT_EQ(log.Count("clearing down device routes for sys dev 8 \n"), 1u);

    // With all 28 entries used and none on the port, nothing is written.
    for (int e = 0; e < kEntries; ++e)
        SetEntry(e, 6, e, 0);
    SelectPort(13);
    Choose(CSystemSetupDlg::kTypeList, 30);
    for (int e = 0; e < kEntries; ++e)
        EXPECT_EQ(Word(e), uAES50Device::Make(6, e, 0, 0, 0).m_ulValue);
}

TEST_F(SystemSetup, CardAndIdChoices)
{
    testsupport::CDeferredLogCapture log;
    SetEntry(3, 2, 4, 10, 2, 3, 4);
    SetEntry(9, 2, 6, 11);
    WriteName(3, "Front of");
    SelectPort(10);
    // The same card again: the same word, no deroute.
    Choose(15037, 2);
    EXPECT_EQ(Word(3), uAES50Device::Make(2, 4, 2, 3, 4).m_ulValue);
    EXPECT_EQ(log.Count("clearing down"), 0u);
    Choose(15038, 4);
    EXPECT_EQ(Word(3), uAES50Device::Make(2, 4, 2, 3, 5).m_ulValue);
    EXPECT_EQ(log.Count("clearing down device routes for sys dev 3 \n"), 1u);
    Choose(15036, 0);
    EXPECT_EQ(Word(3), uAES50Device::Make(2, 4, 0, 3, 5).m_ulValue);

    // Ids: in use (its own, another SB92's) change nothing; a free one deroutes and keeps the name.
    log.Clear();
    SelectPort(10);
    Choose(CSystemSetupDlg::kIdList, 4);
    Choose(CSystemSetupDlg::kIdList, 6);
    EXPECT_EQ(Word(3), uAES50Device::Make(2, 4, 0, 3, 5).m_ulValue);
    EXPECT_EQ(log.Count("clearing down"), 0u);
    Choose(CSystemSetupDlg::kIdList, 9);
    EXPECT_EQ(Word(3), uAES50Device::Make(2, 9, 0, 3, 5).m_ulValue);
    EXPECT_EQ(ReadName(3), "Front of");
    EXPECT_EQ(log.Count("clearing down device routes for sys dev 3 \n"), 1u);

    // The hidden attached port list writes its row as the port.
    Choose(CSystemSetupDlg::kPortList, 21);
    EXPECT_EQ(Port(3), 21);
    Choose(CSystemSetupDlg::kPortList, -1);
    EXPECT_EQ(Port(3), 21);
}

TEST_F(SystemSetup, AutoConfigurationTakesTheNextFreeEntriesAndStops)
{
    CGlobalData& global = CGlobalDataSingleton::Instance();
    for (auto& r : global.m_aDetectedDevices)
        r = CGlobalData::SDetectedDevice();
    testing::internal::CaptureStdout();
    dlg.OnClickedMakeItSo(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Two generic devices (records 3 and 7), an SB92 with a blank slot 1 and its second cable.
    global.m_aDetectedDevices[3] = {1, static_cast<int32_t>(uAES50Device::Make(6, 9, 0, 0, 0).m_ulValue), 20};
    global.m_aDetectedDevices[7] = {1, static_cast<int32_t>(uAES50Device::Make(6, 9, 0, 0, 0).m_ulValue), 21};
    global.m_aDetectedDevices[8] = {1, static_cast<int32_t>(uAES50Device::Make(2, 4, 0, 5, 0).m_ulValue), 10};
    global.m_aDetectedDevices[9] = {1, static_cast<int32_t>(uAES50Device::Make(16, 4, 2, 3, 4).m_ulValue), 11};
    global.m_aDetectedDevices[10] = {1, static_cast<int32_t>(uAES50Device::Make(7, 0, 0, 0, 0).m_ulValue), 12};
    global.m_aDetectedDevices[11] = {1, static_cast<int32_t>(uAES50Device::Make(19, 0, 7, 7, 8).m_ulValue), 13};
    // Entry 0 already holds the MR33 id 0 (another port); entry 1 holds port 13. Entries 2-4 are
    // taken; entry 5 is free but still describes a device; then only 21 and 22 are free.
    SetEntry(0, 7, 0, 16);
    SetEntry(1, 30, 0, 13);
    for (int e = 2; e < kConfigurableEntries; ++e)
        SetEntry(e, 32, e, 0);
    SetEntry(5, 34, 1, -1);
    SetInt(enVirtualSystemDevicesPathType, 5, 2, uGeneralRoutingStruct::Destination(1, 0, 16).m_nValue);
    SetEntry(21, 0, 0, -1);
    SetEntry(22, 0, 0, -1);
    SetEntry(23, 0, 0, -1);  // beyond 22: never used
    WriteName(22, "keep");

    testing::internal::CaptureStdout();
    dlg.OnClickedMakeItSo(0);
    const std::string out = testing::internal::GetCapturedStdout();

    uAES50Device first;
    first.m_nValue = global.m_aDetectedDevices[3].m_nDevice;
    EXPECT_EQ(first.nDeviceID(), 1);
    uAES50Device second;
    second.m_nValue = global.m_aDetectedDevices[7].m_nDevice;
    EXPECT_EQ(second.nDeviceID(), 2);
    // Scheduled: AES50 id 1, AES50 id 2, SB92, its cable (the MR33 exists, the SB73's port is taken).
    EXPECT_EQ(Word(5), uAES50Device::Make(6, 1, 0, 0, 0).m_ulValue);
    EXPECT_EQ(Port(5), 20);
    EXPECT_EQ(ReadName(5), "AES50 2 ");
    EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, 5, 2), kSilence);  // derouted before reuse
    EXPECT_EQ(Word(21), uAES50Device::Make(6, 2, 0, 0, 0).m_ulValue);
    EXPECT_EQ(ReadName(21), "AES50 3 ");
    EXPECT_EQ(Word(22), uAES50Device::Make(2, 4, 2, 3, 4).m_ulValue);  // the cable's cards
    EXPECT_EQ(ReadName(22), "SB92 5 ");
    EXPECT_EQ(Port(22), 10);
    EXPECT_EQ(Word(23), 0u);  // no free entry left for the cable: the adding stopped
    EXPECT_EQ(Port(23), -1);
    const std::string expected =
        "found device \nfound device \nfound device \nfound device \nfound device \nfound device \n"
        "device scheduled for adding \ndevice scheduled for adding \ndevice scheduled for adding \n"
        "device scheduled for adding \ndevice already exists \nport already exists \n"
        "first free table entry is 5 is \n"
        "enLineIORedundantAttachedDevice Found ----- \nFound matching Lneio device \nreplacing blank cards----- \n"
        "renaming dev sys path 5\nadded device \nrenaming dev sys path 21\nadded device \n"
        "renaming dev sys path 22\nrenamed SB92 \nadded device \n";
    EXPECT_EQ(out, expected);
    for (auto& r : global.m_aDetectedDevices)
        r = CGlobalData::SDetectedDevice();
}

TEST_F(SystemSetup, RemoveAllAsksThenClearsEntriesUpTo22)
{
    for (int e = 0; e < kEntries; ++e) {
        SetEntry(e, 30, e % 18, e, 2, 2, 2);
        WriteName(e, "Box");
    }
    dlg.OnNotifyParent(dlg.GetDynamicResource(CSystemSetupDlg::kRemoveAll), enNotifyRelease, 0, 0, 0, 0);
    CQueryMessageBoxDialog& box = dlg.GetQueryBox();
    EXPECT_TRUE(box.IsVisible());
    EXPECT_TRUE(box.IsModal());
    EXPECT_EQ(box.m_strMessage[0], "WARNING : Do you want to Clear All IO (not undo-able)? ");
    EXPECT_EQ(box.m_strMessage[3], "and driving away.");
    box.OnClickedCancelUp(0);
    EXPECT_EQ(Word(4), uAES50Device::Make(30, 4, 2, 2, 2).m_ulValue);

    testing::internal::CaptureStdout();
    dlg.OnClickedRemoveAllIO(0);
    box.OnClickedOkUp(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "removing system table. almost.. device \n");
    EXPECT_FALSE(box.IsVisible());
    for (int e = 0; e < kEntries; ++e) {
        EXPECT_EQ(Word(e), e < 23 ? 0u : uAES50Device::Make(30, e % 18, 2, 2, 2).m_ulValue) << e;
        EXPECT_EQ(Port(e), e < 23 ? -1 : e) << e;
        EXPECT_EQ(ReadName(e), "Box") << e;
        EXPECT_EQ(GetInt(enVirtualSystemDevicesPathType, e, 2), kSilence) << e;
    }
}

TEST_F(SystemSetup, PageOpensAndClosesAndTheDialogDragsFreely)
{
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_EQ(dlg.GetWindowRect().TopLeft(), CPoint(20, 30));
    EXPECT_EQ(dlg.GetWindowRect().Width(), 570);
    EXPECT_EQ(dlg.GetWindowRect().Height(), 505);
    EXPECT_TRUE(dlg.GetDynamicResource(CSystemSetupDlg::kAutoConfigure)->IsVisible());
    dlg.ToggleFromPage();
    EXPECT_TRUE(dlg.IsVisible());
    EXPECT_TRUE(dlg.IsModal());
    EXPECT_FALSE(dlg.GetDynamicResource(CSystemSetupDlg::kAutoConfigure)->IsVisible());
    EXPECT_FALSE(dlg.GetDynamicResource(CSystemSetupDlg::kRemoveAll)->IsVisible());
    dlg.ToggleFromPage();
    EXPECT_FALSE(dlg.IsVisible());

    // Both close buttons (one id) hide it; other codes from them do nothing.
    int closeButtons = 0;
    for (int i = 0; i < dlg.GetChildCount(); ++i)
        if (CWnd* child = dlg.GetChild(i); child->GetResourceID() == CSystemSetupDlg::kClose) {
            ++closeButtons;
            dlg.ToggleFromPage();
            dlg.OnNotifyParent(child, enNotifyPress, 0, 0, 0, 0);
            EXPECT_TRUE(dlg.IsVisible());
            dlg.OnNotifyParent(child, enNotifyRelease, 0, 0, 0, 0);
            EXPECT_FALSE(dlg.IsVisible());
        }
    EXPECT_EQ(closeButtons, 2);

    // A press where no child is starts a drag, movement permission or not.
    dlg.ToggleFromPage();
    dlg.SetAllowDialogMovement(false);
    const CPoint origin = dlg.GetWindowRect().TopLeft();
    const CPoint grab = origin + CPoint(560, 300);
    dlg.OnLButtonDown(grab);
    dlg.OnMouseMove(grab + CPoint(-30, 20));
    dlg.OnLButtonUp(grab + CPoint(-30, 20));
    EXPECT_EQ(dlg.GetWindowRect().TopLeft(), origin + CPoint(-30, 20));
}

}  // namespace
