// The I/O box configuration dialog over the global store (local writes): the device rows of its
// kind, the module labels, the panel of each card, the bindings of the channel controls per
// (kind, module, channel), the names and the digital settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "ControlsTestSupport.h"
#include "DialogTestSupport.h"
#include "GenericPPCInterface.h"
#include "IOConfigBoxDialog.h"
#include "ListBox.h"
#include "StoreQueueProbe.h"

namespace {

::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

using namespace SystemDevices;
using testsupport::QueuedChange;

void SetInt(tagenVirtualPathType pt, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pt, path, parameter, value, false, false);
}
void SetEntry(int entry, int kind, int id, int port, int c1 = 0, int c2 = 0, int c3 = 0)
{
    SetInt(enVirtualSystemDevicesPathType, entry, 0, uAES50Device::Make(kind, id, c1, c2, c3).m_nValue);
    SetInt(enVirtualSystemDevicesPathType, entry, 1, port);
}
std::string StringParameter(int entry, int parameter)
{
    ZevGConsoleString value{};
    m_cbaConsoleData->GetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, entry, parameter, value);
    return std::string(value.m_szString, strnlen(value.m_szString, 13));
}
std::vector<std::string> Rows(CListBox* list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list->GetCount(); ++i)
        rows.push_back(list->GetListSelString(i).c_str());
    return rows;
}

struct Binding {
    int pathType, path, parameter;
    bool operator==(const Binding& o) const
    {
        return pathType == o.pathType && path == o.path && parameter == o.parameter;
    }
};
std::ostream& operator<<(std::ostream& os, const Binding& b)
{
    return os << "(" << b.pathType << ", " << b.path << ", " << b.parameter << ")";
}
Binding BindingOf(CWnd* w)
{
    if (auto* b = dynamic_cast<CGenericPPCInterface<int>*>(w))
        return {b->m_nPathType, b->m_nPath, b->m_nParameter};
    if (auto* b = dynamic_cast<CGenericPPCInterface<unsigned char>*>(w))
        return {b->m_nPathType, b->m_nPath, b->m_nParameter};
    return {-99, -99, -99};
}

class IOConfigBox : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dlgtest::PrepareDialogs();
        ctltest::FakeImage(CIOConfigBoxDialog::kFrameImage, 920, 470);
    }
    void SetUp() override
    {
        m_cbaConsoleData->SetWriteLocally(true);
        for (int e = 0; e < kEntries; ++e)
            SetEntry(e, 0, 0, -1);
        SetInt(enGlobals, 0, 98, 0);
        // A new page and dialog for every case.
        dialog.reset();
        page.reset(new CWnd);
        page->CreateWindow(nullptr, CRect(0, 0, 1024, 768), "page", 0);
        dialog.reset(new CIOConfigBoxDialog);
        dialog->CreateOnPage(*page);
    }
    void TearDown() override
    {
        dialog.reset();
        page.reset();
        m_cbaConsoleData->SetWriteLocally(true);
        CWnd::FlushFocusBuffer();
        g_apLastWndMouseDown.clear();
    }
    CListBox* List(int id) { return dynamic_cast<CListBox*>(dialog->GetDynamicResource(id)); }
    // Opens the dialog for a kind and id and runs a frame and a paint.
    void Open(int kind, int id, int module = 0)
    {
        dialog->OpenForDevice(kind, id);
        List(CIOConfigBoxDialog::kModuleList)->SetSel(module);
        dialog->OnUpdateControlWithGlobalData();
        dialog->ChoosePanel();
    }
    Binding At(int id) { return BindingOf(dialog->GetDynamicResource(id)); }
    bool Shown(int id) { return dialog->GetDynamicResource(id)->IsVisible(); }
    // '1' for each shown control of a group of eight.
    std::string Group(int first)
    {
        std::string s;
        for (int k = 0; k < 8; ++k)
            s += Shown(first + k) ? '1' : '0';
        return s;
    }
    void Choose(int listId, int row)
    {
        List(listId)->SetSel(row);
        dialog->OnNotifyParent(List(listId), enNotifyItemChosen, row, 0, 0, 0);
    }
    std::unique_ptr<CWnd> page;
    std::unique_ptr<CIOConfigBoxDialog> dialog;
};

TEST_F(IOConfigBox, ListsRowsOfTheTargetKindAndFollowsTheAttemptedId)
{
    EXPECT_EQ(dialog->GetObjectName(), "CIOConfigBoxDialog");
    EXPECT_EQ(dialog->GetTargetDevice(), 2);
    EXPECT_EQ(dialog->GetAttemptedDeviceSelection(), -1);
    EXPECT_EQ(Rows(List(15110)), (std::vector<std::string>{"SRC Out", "SRC In"}));
    EXPECT_EQ(Rows(List(15121)), (std::vector<std::string>{"16 Bit", "20 Bit", "24 Bit"}));
    EXPECT_EQ(Rows(List(15125)), (std::vector<std::string>{"Sync To Input", "48K", "96K"}));
    EXPECT_EQ(dialog->GetDynamicResource(15102)->GetWindowText(), "HoleName In");
    EXPECT_EQ(dialog->GetDynamicResource(105078)->GetWindowText(), "HoleName Out");
    EXPECT_EQ(At(15126).path, -1);

    SetEntry(2, 2, 0, 9, 2, 4, 0);
    SetEntry(4, 19, 1, 12);
    SetEntry(6, 2, 5, 19, 3, 0, 0);
    SetEntry(7, 2, 6, 23);
    WriteName(6, "Drum riser");
    Open(2, 5);
    CListBox* devices = List(CIOConfigBoxDialog::kDeviceList);
    EXPECT_EQ(Rows(devices), (std::vector<std::string>{"SB92 ID 1 IO Card Audio Port 2", "SB92 ID 6 Stage Port 10",
                                                       "SB92 ID 7 FOH Port 4"}));
    EXPECT_EQ(devices->GetCurrentSel(), 1);
    EXPECT_EQ(dialog->GetCurrentSystemDevicePath(), 6);
    EXPECT_EQ(dialog->GetDynamicResource(CIOConfigBoxDialog::kNameBox)->GetWindowText(), "Drum riser");
    EXPECT_EQ(Rows(List(CIOConfigBoxDialog::kModuleList)),
              (std::vector<std::string>{"Analogue Out Card", "Generic AES50 Card", "Generic AES50 Card"}));
    // The user's pick stands from then on.
    devices->SetSel(0);
    dialog->OnNotifyParent(devices, enNotifyItemChosen, 0, 0, 0, 0);
    dialog->OnUpdateControlWithGlobalData();
    EXPECT_EQ(devices->GetCurrentSel(), 0);
    EXPECT_EQ(dialog->GetCurrentSystemDevicePath(), 2);
    // A row that goes away leaves an index that names nothing: no entry, nothing written.
    devices->SetSel(2);
    SetEntry(7, 0, 6, 23);
    dialog->OnUpdateControlWithGlobalData();
    EXPECT_EQ(dialog->GetCurrentSystemDevicePath(), -1);

    // The close button hides the dialog.
    dialog->OnNotifyParent(dialog->GetDynamicResource(CIOConfigBoxDialog::kClose), enNotifyRelease, 0, 0, 0, 0);
    EXPECT_FALSE(dialog->IsVisible());
}

TEST_F(IOConfigBox, ModuleLabelsPerKindAndCard)
{
    struct Case {
        int kind, c1, c2, c3;
        std::vector<std::string> rows;
    } cases[] = {
        {24, 3, 7, 3, {"SB74 D (Analogue Out)", "SB74 E (Analogue IO)", "SB74 F (Analogue Out)"}},
        {19, 7, 8, 3, {"SB73 A (Analogue IO)", "SB73 B (Analogue In)", "SB73 C (Analogue Out)"}},
        {27, 0, 1, 8, {"Generic AES50 Card", "Mic In Card", "SB72 F (Analogue In)"}},
        {2, 2, 3, 7, {"Analogue In Card", "Analogue Out Card"}},
        {2, 8, 8, 8, {"Analogue I/O Card", "Analogue Input Card"}},
        {2, 4, 5, 6, {"AES/EBU Card", "JackIO Card", "Install (D-Type)"}},
        {1, 7, 7, 7, {"SB71 (Analogue IO)", "SB71 (Analogue IO)", "SB71 (Analogue IO)"}},
        {2, 12, 0, 31, {"uuhh 12", "Generic AES50 Card", "uuhh 31"}},
        {22, 4, 4, 0, {"Monitor IO"}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetEntry(3, c.kind, 0, 12, c.c1, c.c2, c.c3);
        Open(c.kind, 0);
        EXPECT_EQ(Rows(List(CIOConfigBoxDialog::kModuleList)), c.rows) << c.kind;
    }
    // An id above 18 leaves the module list empty.
    SetUp();
    SetEntry(3, 2, 19, 12, 2, 2, 2);
    Open(2, 19);
    EXPECT_EQ(List(CIOConfigBoxDialog::kModuleList)->GetCount(), 0);
}

TEST_F(IOConfigBox, ChannelBindingsPerKindModuleAndChannel)
{
    struct Case {
        const char* what;
        int kind, id, c1, module, side, k;
        int control;
        Binding expected;
    } cases[] = {
        // SB73 port B, module 2, channel 3.
        {"sb73b in", 20, 1, 8, 1, 0, 3, 15126 + 3, {42, 1, 35}},
        {"sb73b out", 20, 1, 8, 1, 0, 3, 15134 + 3, {42, 1, 83}},
        {"sb73b msgain", 20, 1, 8, 1, 0, 3, 15210 + 3, {42, 1, 77}},
        {"sb73b phantom", 20, 1, 8, 1, 0, 3, 15600 + 3, {42, 1, 76}},
        {"sb73b jack meter", 20, 1, 8, 1, 0, 3, 15911 + 3, {42, 1, 35}},
        {"sb73a filter", 19, 1, 7, 0, 0, 0, 15611, {42, 1, -1}},
        {"sb72b in", 27, 0, 7, 0, 0, 2, 15126 + 2, {42, 0, 26}},
        {"sb73c in", 21, 0, 0, 0, 0, 2, 15126 + 2, {42, 0, 2}},
        // SB81 port C, id 2, module 1, channel 0.
        {"sb81c gain", 10, 2, 2, 0, 0, 0, 15201, {34, 22, 5}},
        {"sb81c in", 10, 2, 2, 0, 0, 0, 15126, {35, 2, 48}},
        {"sb81c out", 10, 2, 2, 0, 0, 0, 15134, {35, 2, 112}},
        {"sb81c check", 10, 2, 2, 0, 0, 0, 15620, {34, 22, 0}},
        {"sb81b phantom", 9, 1, 2, 2, 0, 4, 15604, {34, 13, 12}},
        // SB71 on side B, module 3, channel 7.
        {"sb71 wide gain", 1, 3, 7, 2, 1, 7, 105091 + 7, {15, 3, 47}},
        {"sb71 wide in", 1, 3, 7, 2, 1, 7, 105041 + 7, {15, 3, 47}},
        {"sb71 wide out", 1, 3, 7, 2, 1, 7, 105051 + 7, {15, 3, 71}},
        {"sb71 wide button", 1, 3, 7, 2, 1, 7, 105081 + 7, {15, 3, 95}},
        {"sb71 filter", 1, 3, 7, 2, 1, 7, 15611 + 7, {15, 3, 143}},
        {"sb71 check", 1, 3, 7, 2, 1, 7, 15620 + 7, {15, 3, 47}},
        {"sb91 side A msgain", 1, 3, 1, 0, 0, 1, 15210 + 1, {15, 3, 1}},
        {"sb91 side A phantom", 1, 3, 1, 0, 0, 1, 15600 + 1, {15, 3, 49}},
        {"sb91 side A filter", 1, 3, 1, 0, 0, 1, 15611 + 1, {15, 3, 97}},
        // SB92 id 5, module 3, channel 2.
        {"sb92 gain", 2, 5, 2, 2, 0, 2, 15201 + 2, {13, 17, 7}},
        {"sb92 wide gain", 2, 5, 2, 2, 0, 2, 105091 + 2, {13, 17, 7}},
        {"sb92 in", 2, 5, 2, 2, 0, 2, 15951 + 2, {14, 5, 18}},
        {"sb92 out", 2, 5, 2, 2, 0, 2, 15921 + 2, {14, 5, 42}},
        {"sb92 phantom", 2, 5, 2, 2, 0, 2, 15600 + 2, {13, 17, 10}},
        {"sb92 check", 2, 5, 2, 2, 0, 2, 15620 + 2, {13, 17, 2}},
        // SB63 id 4, module 2, channel 1.
        {"sb63 gain", 34, 4, 2, 1, 0, 1, 15210 + 1, {49, 4, 25}},
        {"sb63 in", 34, 4, 2, 1, 0, 1, 15126 + 1, {49, 4, 9}},
        {"sb63 out", 34, 4, 2, 1, 0, 1, 15134 + 1, {49, 4, 33}},
        {"sb63 phantom", 34, 4, 2, 1, 0, 1, 15600 + 1, {49, 4, 18}},
        {"sb63 check", 34, 4, 2, 1, 0, 1, 15620 + 1, {49, 4, -1}},
        // Monitor I/O: the digital meters only.
        {"monitor in", 22, 0, 4, 0, 0, 5, 15951 + 5, {43, 0, 7}},
        {"monitor out", 22, 0, 4, 0, 0, 5, 15961 + 5, {43, 0, 15}},
        // A generic device: the meters take the id as path and keep the layout's parameter.
        {"generic in", 6, 3, 0, 0, 0, 4, 15126 + 4, {14, 3, 4}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetInt(enGlobals, 0, 98, c.side);
        SetEntry(5, c.kind, c.id, 14, c.c1, c.c1, c.c1);
        Open(c.kind, c.id, c.module);
        EXPECT_EQ(At(c.control), c.expected) << c.what;
    }
}

TEST_F(IOConfigBox, PanelsFollowTheCardOfTheModule)
{
    struct Case {
        int kind, code;
        int image;
        std::vector<int> shown;  // first ids of the groups shown (all eight)
    } cases[] = {
        {6, 0, 6578, {15102, 15152}},
        {2, 0, 6578, {}},
        {1, 1, 6584, {15500, 15210, 15600, 15611, 15620, 15126}},
        {2, 2, 6577, {15500, 15600, 15620, 15201, 15126}},
        {30, 2, 6584, {15500, 15600, 15126, 15210}},
        {2, 3, 6576, {15620, 15510, 15134}},
        {32, 3, 6576, {15510, 15134}},
        {8, 4, 6579, {15620, 15102, 15152, 15951, 15961, 15114, 15122}},
        {2, 5, 6581, {15620, 15901, 15931, 15911, 15921}},
        {2, 6, 6582, {105041, 105051, 105061, 105071, 105081, 105091}},
        {19, 7, 6583, {105041, 105051, 105061, 105071, 105081, 105091}},
        {20, 8, 6584, {15500, 15600, 15126, 15210}},
        {2, 12, 6578, {}},
    };
    const int groups[] = {15102, 15152, 15500, 15510, 15901, 15931, 15126, 15134, 15951, 15961, 15911, 15921,
                          15201, 15210, 15600, 15611, 15620, 105041, 105051, 105061, 105071, 105081, 105091};
    for (const Case& c : cases) {
        SetUp();
        SetEntry(5, c.kind, 0, 14, c.code, c.code, c.code);
        Open(c.kind, 0);
        EXPECT_EQ(dialog->GetPanelImage(), c.image) << c.kind << " " << c.code;
        for (int g : groups) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), g) != c.shown.end();
            EXPECT_EQ(Group(g), expected ? "11111111" : "00000000") << c.kind << " " << c.code << " group " << g;
        }
        for (int id = 15110; id <= 15125; ++id)
            EXPECT_EQ(Shown(id), c.code == 4) << c.kind << " " << c.code << " list " << id;
    }
    // Monitor I/O: four input and six output names, six digital meters each way, the lists of two
    // pairs, three word lengths and two clock sources.
    SetUp();
    SetEntry(5, 22, 0, 14, 4, 4, 4);
    Open(22, 0);
    EXPECT_EQ(dialog->GetPanelImage(), 6585);
    EXPECT_EQ(Group(15102), "11110000");
    EXPECT_EQ(Group(15152), "11111100");
    EXPECT_EQ(Group(15951), "11111100");
    EXPECT_EQ(Group(15961), "11111100");
    EXPECT_EQ(Group(15620), "00000000");
    EXPECT_EQ(Group(15110), "11001100");
    EXPECT_EQ(Group(15118), "11101100");
}

TEST_F(IOConfigBox, NamesAreStoredCutToTwelveCharacters)
{
    SetEntry(5, 2, 1, 14, 4, 4, 4);
    ZevGConsoleString stored{};
    std::memcpy(stored.m_szString, "Snare top 12", 12);
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, 5, 26 + 8 + 3, stored, false, false);
    Open(2, 1, 1);
    EXPECT_EQ(dialog->GetDynamicResource(15102 + 3)->GetWindowText(), "Snare top 12");
    EXPECT_EQ(dialog->GetDynamicResource(105061 + 3)->GetWindowText(), "Snare top 12");

    CWnd* name = dialog->GetDynamicResource(CIOConfigBoxDialog::kNameBox);
    name->SetWindowText("Fourteen chars");
    dialog->OnNotifyParent(name, 13, 0, 0, 0, 0);
    EXPECT_EQ(StringParameter(5, 1), "Fourteen cha");
    name->SetWindowText("%s%s%n");
    dialog->OnNotifyParent(name, 16, 0, 0, 0, 0);
    EXPECT_EQ(StringParameter(5, 1), "%s%s%n");

    CWnd* output = dialog->GetDynamicResource(15931 + 6);
    output->SetWindowText("Wedge");
    dialog->OnNotifyParent(output, 16, 0, 0, 0, 0);
    EXPECT_EQ(StringParameter(5, 2 + 8 + 6), "Wedge");
    CWnd* input = dialog->GetDynamicResource(15500);
    input->SetWindowText("Kick");
    dialog->OnNotifyParent(input, 7, 0, 0, 0, 0);  // typing does not store
    EXPECT_EQ(StringParameter(5, 26 + 8), "");
    dialog->OnNotifyParent(input, 13, 0, 0, 0, 0);
    EXPECT_EQ(StringParameter(5, 26 + 8), "Kick");
}

TEST_F(IOConfigBox, DigitalSettingsWriteTheirParameters)
{
    auto drain = [] { return testsupport::DrainQueuedChanges(*m_cbaConsoleData); };
    // Word length "24 Bit" on pair 4 of module 3 of an SB92 with id 5.
    SetEntry(5, 2, 5, 14, 4, 4, 4);
    Open(2, 5, 2);
    m_cbaConsoleData->SetWriteLocally(false);
    drain();
    Choose(15121, 2);
    EXPECT_EQ(drain(), (std::vector<QueuedChange>{{enPPCIntegerMessage, 13, 17, 18, 2}}));

    // "Sync To Input" for pair 2 with the input converter on and the output converter off.
    m_cbaConsoleData->SetWriteLocally(true);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualLineIOModule, 17, 17, 1, false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualLineIOModule, 17, 21, 0, false, false);
    dialog->OnUpdateControlWithGlobalData();
    EXPECT_EQ(List(15111)->GetCurrentSel(), 0);  // switch on: "SRC Out"
    EXPECT_EQ(List(15115)->GetCurrentSel(), 1);
    m_cbaConsoleData->SetWriteLocally(false);
    drain();
    Choose(15123, 0);
    EXPECT_EQ(drain(), (std::vector<QueuedChange>{{enPPCIntegerMessage, 13, 17, 20, 0},
                                                  {enPPCSwitchMessage, 13, 17, 17, 1},
                                                  {enPPCSwitchMessage, 13, 17, 17, 0}}));

    // A converter row already shown changes nothing; the other row presses and releases.
    Choose(15111, 0);
    EXPECT_EQ(drain(), std::vector<QueuedChange>{});
    Choose(15111, 1);
    EXPECT_EQ(drain(), (std::vector<QueuedChange>{{enPPCSwitchMessage, 13, 17, 17, 1},
                                                  {enPPCSwitchMessage, 13, 17, 17, 0}}));
    Choose(15115, 0);
    EXPECT_EQ(drain(), (std::vector<QueuedChange>{{enPPCSwitchMessage, 13, 17, 21, 1},
                                                  {enPPCSwitchMessage, 13, 17, 21, 0}}));
    m_cbaConsoleData->SetWriteLocally(true);

    // The same word length on an SB61 with id 5, whatever the module.
    SetUp();
    SetEntry(5, 30, 5, 14, 4, 4, 4);
    Open(30, 5, 1);
    m_cbaConsoleData->SetWriteLocally(false);
    drain();
    Choose(15121, 2);
    EXPECT_EQ(drain(), (std::vector<QueuedChange>{{enPPCIntegerMessage, 49, 5, 82, 2}}));
    // A kind without digital settings writes nothing.
    m_cbaConsoleData->SetWriteLocally(true);
    SetUp();
    SetEntry(5, 19, 1, 14, 4, 4, 4);
    Open(19, 1);
    m_cbaConsoleData->SetWriteLocally(false);
    drain();
    Choose(15121, 2);
    Choose(15110, 1);
    Choose(15122, 0);
    EXPECT_EQ(drain(), std::vector<QueuedChange>{});
    m_cbaConsoleData->SetWriteLocally(true);
}

TEST_F(IOConfigBox, MeterSourceOfAnSB71)
{
    CWnd* box = dialog->GetDynamicResource(CIOConfigBoxDialog::kMeterSourceBox);
    SetEntry(5, 1, 2, 14, 7, 7, 7);
    const std::pair<int, const char*> values[] = {
        {0, "AES A Input"}, {1, "AES B Input"}, {2, "Mic Amp A Input"}, {3, "Mic Amp B Input"}, {-1, "AES A Input"}};
    for (const auto& v : values) {
        SetInt(enVirtualMicSplitCPU, 2, 108, v.first);
        Open(1, 2);
        EXPECT_TRUE(box->IsVisible());
        EXPECT_EQ(box->GetWindowText(), std::string("Output Meter Source: ") + v.second);
    }
    SetEntry(5, 1, 2, 14, 1, 1, 1);  // an SB91
    Open(1, 2);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->GetWindowText(), "");
}

}  // namespace
