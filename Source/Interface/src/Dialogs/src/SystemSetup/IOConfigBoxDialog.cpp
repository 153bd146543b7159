#include "IOConfigBoxDialog.h"

#include <cstring>
#include <string>

#include "BMAContainer.h"
#include "DC.h"
#include "GenericPPCInterface.h"
#include "ListBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

using namespace SystemDevices;

namespace {

IDirectFBFont* TableFont()
{
    if (CUTF8StringTable* table = GetUTFTable())
        return table->LookupFont(table->m_nLanguage, 1);
    return nullptr;
}

// Sets the parameter binding of a bound control, whatever the type of its value; the message type
// stays the layout's.
template <typename F>
bool WithBinding(CWnd* w, F f)
{
    if (auto* b = dynamic_cast<CGenericPPCInterface<int>*>(w)) {
        f(b->m_nPathType, b->m_nPath, b->m_nParameter);
        return true;
    }
    if (auto* b = dynamic_cast<CGenericPPCInterface<unsigned char>*>(w)) {
        f(b->m_nPathType, b->m_nPath, b->m_nParameter);
        return true;
    }
    if (auto* b = dynamic_cast<CGenericPPCInterface<float>*>(w)) {
        f(b->m_nPathType, b->m_nPath, b->m_nParameter);
        return true;
    }
    return false;
}

void Bind(CWnd* w, int pathType, int path, int parameter)
{
    WithBinding(w, [&](int32_t& t, int32_t& p, int32_t& n) {
        t = pathType;
        p = path;
        n = parameter;
    });
}

void BindPath(CWnd* w, int path)
{
    WithBinding(w, [&](int32_t&, int32_t& p, int32_t&) { p = path; });
}

bool IsSB61Family(int kind) { return kind == 30 || kind == 32 || kind == 34 || kind == 36 || kind == 38; }

bool IsBoxPort(int kind)
{
    return kind == 19 || kind == 20 || kind == 23 || kind == 24 || kind == 26 || kind == 27;
}

int ReadSwitch(const CIOConfigBoxDialog::SAddressSet& set, int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(set.pathType), set.path,
                                 parameter, value);
    return value;
}

int ReadInt(const CIOConfigBoxDialog::SAddressSet& set, int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(set.pathType), set.path,
                                 parameter, value);
    return value;
}

void WriteInt(const CIOConfigBoxDialog::SAddressSet& set, int parameter, int value)
{
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(set.pathType), set.path,
                                 parameter, value, false, false);
}

}  // namespace

bool CIOConfigBoxDialog::AddressSet(int kind, int id, int module, SAddressSet& set)
{
    if (kind == 2) {
        set = {enVirtualLineIOModule, id * 3 + module, 16, 20, 15, 19};
        return true;
    }
    if (kind >= 8 && kind <= 11) {
        set = {enVirtualSB81Module, id * 8 + module + (kind == 9 ? 3 : kind == 10 ? 6 : 0), 16, 20, 13, 17};
        return true;
    }
    if (kind == 22 || kind == 29) {
        set = {enVirtualVX2SurfaceMonitorIO, id * 3 + module, 0, 2, 0, 3};
        return true;
    }
    if (IsSB61Family(kind)) {
        set = {enVirtualSB61CPU, id, 43, 55, 79, 91};
        return true;
    }
    return false;
}

CIOConfigBoxDialog::CIOConfigBoxDialog() { SetObjectName("CIOConfigBoxDialog"); }

void CIOConfigBoxDialog::CreateOnPage(CWnd& page)
{
    const CRect image = WndImageBounds(kFrameImage);
    CreateWindow(&page, CRect(20, 30, 20 + image.Width(), 30 + image.Height()), CStdStr<char>(""), -1);
    page.AddToMap(this);
    InitialiseFonts();
    OnInitDynamicResources();
    OnPostCreate();
    OnInit();
}

void CIOConfigBoxDialog::OpenForDevice(int kind, int id)
{
    SetTargetDevice(kind);
    SetAttemptedDeviceSelection(id);
    CentreDialog();
    DoModal();
    SetFocus(true);
}

CListBox* CIOConfigBoxDialog::List(int id) const { return dynamic_cast<CListBox*>(GetDynamicResource(id)); }

void CIOConfigBoxDialog::SetVisible(bool show)
{
    if (show && !IsVisible())
        if (CListBox* modules = List(kModuleList))
            modules->SetSel(0);
    CWnd::SetVisible(show);
}

void CIOConfigBoxDialog::OnPostCreate()
{
    // Only the frame's layout has records; the others are added as the page adds them.
    for (int parent : {261, 273, 274, 275, 275, 276, 277, 278})
        AddWndDynamicResources(parent);
}

void CIOConfigBoxDialog::SetListDefaults(CListBox* list)
{
    if (list == nullptr)
        return;
    list->SetFont(TableFont());
    list->SetSuppressCurrentSelection(false);
    list->FillCurrentSelection(true);
    list->Clear();
}

void CIOConfigBoxDialog::OnInit()
{
    m_anCardType[0] = m_anCardType[1] = m_anCardType[2] = 0;
    if (auto* name = dynamic_cast<CTextEntryBox*>(GetDynamicResource(kNameBox))) {
        name->SetFont(TableFont());
        name->m_nMaxChars = 12;
    }
    if (auto* source = dynamic_cast<CTextEntryBox*>(GetDynamicResource(kMeterSourceBox)))
        source->SetFont(TableFont());
    for (int id : {kModuleList, kDeviceList})
        if (CListBox* list = List(id)) {
            SetListDefaults(list);
            for (const char* row : {"Module 1", "Module 2", "Module 3"})
                list->AddItem(row, 0, kRowColour);
        }
    for (int k = 0; k < 8; ++k) {
        for (bool inputs : {true, false}) {
            const int firsts[4] = {inputs ? int(kInputNames) : int(kOutputNames),
                                   inputs ? int(kSingleInputNames) : int(kSingleOutputNames),
                                   inputs ? int(kJackInputNames) : int(kJackOutputNames),
                                   inputs ? int(kWideInputNames) : int(kWideOutputNames)};
            CTextEntryBox* boxes[4];
            bool all = true;
            for (int g = 0; g < 4; ++g) {
                boxes[g] = dynamic_cast<CTextEntryBox*>(GetDynamicResource(firsts[g] + k));
                all = all && boxes[g] != nullptr;
            }
            if (!all)
                continue;
            for (CTextEntryBox* box : boxes) {
                box->SetFont(TableFont());
                box->SetWindowText(inputs ? "HoleName In" : "HoleName Out");
            }
        }
    }
    for (int n = 0; n < 8; ++n)
        if (CListBox* list = List(kFirstInputConverter + n)) {
            SetListDefaults(list);
            list->AddItem("SRC Out", 0, kRowColour);
            list->AddItem("SRC In", 0, kRowColour);
        }
    for (int n = 0; n < 4; ++n) {
        if (CListBox* list = List(kFirstWordLength + n)) {
            SetListDefaults(list);
            for (const char* row : {"16 Bit", "20 Bit", "24 Bit"})
                list->AddItem(row, 0, kRowColour);
        }
        if (CListBox* list = List(kFirstClockSource + n)) {
            SetListDefaults(list);
            for (const char* row : {"Sync To Input", "48K", "96K"})
                list->AddItem(row, 0, kRowColour);
        }
    }
    for (int k = 0; k < 8; ++k) {
        const int ids[7] = {kInputMeters + k,   kOutputMeters + k,  kGains + k,      kMicSplitGains + k,
                            kPhantomButtons + k, kFilterButtons + k, kCheckButtons + k};
        bool all = true;
        for (int id : ids)
            all = all && GetDynamicResource(id) != nullptr;
        if (all)
            for (int id : ids)
                BindPath(GetDynamicResource(id), -1);
    }
}

// ---- The frame refresh ------------------------------------------------------------------------

bool CIOConfigBoxDialog::OnUpdateControlWithGlobalData()
{
    if (CListBox* list = List(kDeviceList)) {
        int selected = list->GetCurrentSel();
        if (selected < 0) {
            list->SetSel(0);
            selected = 0;
        }
        list->Clear();
        for (int entry = 0; entry < kEntries; ++entry) {
            const uAES50Device word = ReadWord(entry);
            const int port = ReadPort(entry);
            if (word.nDeviceType() != m_nTargetDevice)
                continue;
            const std::string text =
                std::string(CTextHelpFn::SysdevToDeviceString(static_cast<enAttachedDeviceType>(word.nDeviceType()),
                                                              word.nCard1())
                                .c_str()) +
                " ID " + std::to_string(word.nDeviceID() + 1) + PortSuffix(port);
            list->AddItem(text.c_str(), entry, kRowColour);
            const int row = list->GetCount() - 1;
            const int wanted =
                m_nAttemptedDeviceSelection != -1 && m_nAttemptedDeviceSelection == word.nDeviceID() ? row : selected;
            if (wanted == row) {
                SetDeviceSelections(word, 0, entry);
                _UpdateSB71MeterSrcText(static_cast<enAttachedDeviceType>(word.nDeviceType()), word.nCard1(),
                                        word.nDeviceID());
            }
            selected = wanted;
        }
        list->SetSel(selected);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CIOConfigBoxDialog::SetDeviceSelections(uAES50Device const& word, int, int entry)
{
    int micSplitSide = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enGlobals, 0, 98, micSplitSide);
    CListBox* modules = List(kModuleList);
    int module = 0;
    if (modules != nullptr) {
        if (modules->GetCurrentSel() < 0)
            modules->SetSel(0);
        // A module list that never had a selection counts as module 1.
        module = modules->GetCurrentSel() < 0 ? 0 : modules->GetCurrentSel();
        modules->Clear();
    }
    m_anCardType[0] = word.nCard1();
    m_anCardType[1] = word.nCard2();
    m_anCardType[2] = word.nCard3();
    const int kind = word.nDeviceType();
    const int id = word.nDeviceID();
    if (id > 18)
        return;
    if (modules != nullptr) {
        if (kind == 22 || kind == 29) {
            modules->AddItem("Monitor IO", 0, kRowColour);
        } else {
            _AddItemCardSlot1(m_anCardType[0], modules, id);
            _AddItemCardSlot2(m_anCardType[1], modules, id);
            _AddItemCardSlot3(m_anCardType[2], modules, id);
        }
    }
    _SetBoxName(entry);
    _SetHoleName(module, entry, true);
    _SetHoleName(module, entry, false);
    RefreshDigitalSettings(kind, id, module);
    BindChannels(kind, id, module, m_anCardType[0], micSplitSide);
}

void CIOConfigBoxDialog::_SetBoxName(int entry)
{
    CWnd* box = GetDynamicResource(kNameBox);
    if (box != nullptr && !box->GotFocus())
        box->SetWindowText(ReadName(entry).c_str());
}

void CIOConfigBoxDialog::_SetHoleName(int module, int entry, bool inputs)
{
    ZevGConsoleString value;
    for (int k = 0; k < 8; ++k) {
        const int parameter = (inputs ? 26 : 2) + 8 * module + k;
        std::memset(&value, 0, sizeof value);
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->GetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, entry, parameter, value);
        const CStdStr<char> text = ConsoleStringText(value);
        const int firsts[4] = {inputs ? int(kInputNames) : int(kOutputNames),
                               inputs ? int(kSingleInputNames) : int(kSingleOutputNames),
                               inputs ? int(kJackInputNames) : int(kJackOutputNames),
                               inputs ? int(kWideInputNames) : int(kWideOutputNames)};
        for (int first : firsts)
            if (CWnd* box = GetDynamicResource(first + k))
                if (!box->GotFocus())
                    box->SetWindowText(text);
    }
}

void CIOConfigBoxDialog::RefreshDigitalSettings(int kind, int id, int module)
{
    SAddressSet set;
    if (!AddressSet(kind, id, module, set))
        return;
    const bool monitor = kind == 22 || kind == 29;
    auto converter = [&](int listId, int parameter) {
        if (CListBox* list = List(listId))
            list->SetSel(ReadSwitch(set, parameter) != 0 ? 0 : 1);
    };
    // A value that names no row of the list (the console may hold any) selects none.
    auto integer = [&](int listId, int parameter) {
        if (CListBox* list = List(listId)) {
            const int value = ReadInt(set, parameter);
            list->SetSel(value >= 0 && value < list->GetCount() ? value : -1);
        }
    };
    for (int n = 0; n < 4; ++n) {
        if (!monitor || n < 2) {
            converter(kFirstInputConverter + n, set.inputConverter + n);
            converter(kFirstInputConverter + 4 + n, set.outputConverter + n);
        }
        if (!monitor || n < 3)
            integer(kFirstWordLength + n, set.wordLength + n);
        if (!monitor || n < 2)
            integer(kFirstClockSource + n, set.clockSource + n);
    }
}

void CIOConfigBoxDialog::_UpdateSB71MeterSrcText(enAttachedDeviceType kind, int card, int id)
{
    CWnd* box = GetDynamicResource(kMeterSourceBox);
    if (box == nullptr)
        return;
    if (kind == enMicSplitAttachedDevice && card == 7) {
        int value = -1;
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualMicSplitCPU, id, 108, value);
        const char* source = value == 1   ? "AES B Input"
                             : value == 2 ? "Mic Amp A Input"
                             : value == 3 ? "Mic Amp B Input"
                                          : "AES A Input";
        box->SetWindowText((std::string("Output Meter Source: ") + source).c_str());
        box->SetVisible(true);
    } else {
        box->SetWindowText("");
        box->SetVisible(false);
    }
}

// ---- Selections and handlers ------------------------------------------------------------------

int CIOConfigBoxDialog::GetCurrentSystemDevicePath()
{
    CListBox* list = List(kDeviceList);
    if (list == nullptr)
        return -1;
    const int row = list->GetCurrentSel();
    return row >= 0 && row < list->GetCount() ? list->GetItemData(row) : -1;
}

int CIOConfigBoxDialog::GetCurrentModule()
{
    CListBox* list = List(kModuleList);
    if (list == nullptr)
        return -1;
    const int row = list->GetCurrentSel();
    return row >= 0 ? row : -1;
}

void CIOConfigBoxDialog::OnEnterClosedTextBoxName(int)
{
    const int entry = GetCurrentSystemDevicePath();
    CWnd* box = GetDynamicResource(kNameBox);
    if (entry == -1 || GetCurrentModule() == -1 || box == nullptr)
        return;
    WriteName(entry, box->GetWindowText().c_str());
}

void CIOConfigBoxDialog::StoreHoleName(int firstBox, int n, bool inputs)
{
    const int entry = GetCurrentSystemDevicePath();
    const int module = GetCurrentModule();
    CWnd* box = GetDynamicResource(firstBox + n);
    if (entry == -1 || module == -1 || box == nullptr || n < 0 || n > 7)
        return;
    ZevGConsoleString value = MakeConsoleString(box->GetWindowText().c_str());
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, entry,
                                 (inputs ? 26 : 2) + 8 * module + n, value, false, false);
}

void CIOConfigBoxDialog::Pulse(SAddressSet const& set, int parameter)
{
    if (m_cbaConsoleData == nullptr)
        return;
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(set.pathType), set.path,
                             parameter, 1, false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(set.pathType), set.path,
                             parameter, 0, false, false);
}

void CIOConfigBoxDialog::OnSelChangeSrc(int n)
{
    const int entry = GetCurrentSystemDevicePath();
    const int id = CTextHelpFn::GetExpectedDeviceID(entry);
    const int module = GetCurrentModule();
    CListBox* list = List(kFirstInputConverter + n);
    SAddressSet set;
    if (entry == -1 || id == -1 || module == -1 || list == nullptr || n < 0 || n > 7 ||
        !AddressSet(m_nTargetDevice, id, module, set))
        return;
    const int parameter = n < 4 ? set.inputConverter + n : set.outputConverter + n - 4;
    const int chosen = list->GetCurrentSel();
    const int shown = ReadSwitch(set, parameter) != 0 ? 0 : 1;
    // The switch flips the converter: pulse it only when the row chosen is not the one it shows.
    if ((chosen == 0 || chosen == 1) && chosen != shown)
        Pulse(set, parameter);
}

void CIOConfigBoxDialog::OnSelWordLen(int n)
{
    const int entry = GetCurrentSystemDevicePath();
    const int id = CTextHelpFn::GetExpectedDeviceID(entry);
    const int module = GetCurrentModule();
    CListBox* list = List(kFirstWordLength + n);
    SAddressSet set;
    if (entry == -1 || id == -1 || module == -1 || list == nullptr || list->GetCurrentSel() < 0 ||
        !AddressSet(m_nTargetDevice, id, module, set))
        return;
    WriteInt(set, set.wordLength + n, list->GetCurrentSel());
}

void CIOConfigBoxDialog::OnSelClockSource(int n)
{
    const int entry = GetCurrentSystemDevicePath();
    const int id = CTextHelpFn::GetExpectedDeviceID(entry);
    const int module = GetCurrentModule();
    CListBox* list = List(kFirstClockSource + n);
    SAddressSet set;
    if (entry == -1 || id == -1 || module == -1 || list == nullptr || list->GetCurrentSel() < 0 ||
        !AddressSet(m_nTargetDevice, id, module, set))
        return;
    const int row = list->GetCurrentSel();
    WriteInt(set, set.clockSource + n, row);
    if (row == 1) {
        if (ReadSwitch(set, set.outputConverter + n) != 0)
            Pulse(set, set.outputConverter + n);
    } else if (row == 0) {
        if (ReadSwitch(set, set.inputConverter + n) != 0)
            Pulse(set, set.inputConverter + n);
        if (ReadSwitch(set, set.outputConverter + n) != 0)
            Pulse(set, set.outputConverter + n);
    }
}

bool CIOConfigBoxDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (code == enNotifyRelease && id == kClose) {
        SetVisible(false);
        SetFocus(false);
    } else if (code == enNotifyItemChosen) {
        if (id >= 15110 && id <= 15117)
            OnSelChangeSrc(int(id - 15110));
        else if (id >= 15118 && id <= 15121)
            OnSelWordLen(int(id - 15118));
        else if (id >= 15122 && id <= 15125)
            OnSelClockSource(int(id - 15122));
        else if (id == kDeviceList)
            m_nAttemptedDeviceSelection = -1;
    } else if (code == 13 || code == 16) {
        auto in = [id](long first) { return id >= first && id < first + 8; };
        if (id == kNameBox)
            OnEnterClosedTextBoxName(0);
        else if (in(kInputNames))
            OnEnterClosedTextBoxInputs(int(id - kInputNames));
        else if (in(kSingleInputNames))
            OnEnterClosedTextBoxSingleInputs(int(id - kSingleInputNames));
        else if (in(kJackInputNames))
            OnEnterClosedTextBoxInputsJack(int(id - kJackInputNames));
        else if (in(kWideInputNames))
            OnEnterClosedTextBox16WayInputs(int(id - kWideInputNames));
        else if (in(kOutputNames))
            OnEnterClosedTextBoxOutputs(int(id - kOutputNames));
        else if (in(kSingleOutputNames))
            OnEnterClosedTextBoxSingleOutputs(int(id - kSingleOutputNames));
        else if (in(kJackOutputNames))
            OnEnterClosedTextBoxOutputsJack(int(id - kJackOutputNames));
        else if (in(kWideOutputNames))
            OnEnterClosedTextBox16WayOutputs(int(id - kWideOutputNames));
    }
    return true;
}

bool CIOConfigBoxDialog::OnMouseMove(CPoint const& point)
{
    // Children first, topmost first; a press that no child took holds the dialog where it is.
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        CWnd* child = GetChild(i);
        if (child != nullptr && child->IsVisible() && !child->OnMouseMove(point))
            return false;
    }
    if (m_bDragging)
        return false;
    return !m_bModal;
}

// ---- Module labels, panels and bindings -------------------------------------------------------

void CIOConfigBoxDialog::AddCardLabel(int slot, int code, CListBox* list)
{
    if (list == nullptr)
        return;
    const int kind = m_nTargetDevice;
    auto boxLabel = [&]() {
        const char* model = kind == 19 || kind == 20 ? "SB73" : kind == 23 || kind == 24 ? "SB74" : "SB72";
        const bool secondPort = kind == 20 || kind == 24 || kind == 27;
        const char letter = static_cast<char>('A' + slot + (secondPort ? 3 : 0));
        const char* part = code == 3 ? "(Analogue Out)" : code == 7 ? "(Analogue IO)" : "(Analogue In)";
        return std::string(model) + " " + letter + " " + part;
    };
    std::string label;
    switch (code) {
    case 0: label = "Generic AES50 Card"; break;
    case 1: label = "Mic In Card"; break;
    case 2: label = "Analogue In Card"; break;
    case 3: label = IsBoxPort(kind) ? boxLabel() : "Analogue Out Card"; break;
    case 4: label = "AES/EBU Card"; break;
    case 5: label = "JackIO Card"; break;
    case 6: label = "Install (D-Type)"; break;
    case 7:
        if (kind == 1)
            label = "SB71 (Analogue IO)";
        else if (IsBoxPort(kind))
            label = boxLabel();
        else if (slot < 2)
            label = "Analogue I/O Card";
        else
            return;
        break;
    case 8:
        if (IsBoxPort(kind))
            label = boxLabel();
        else if (slot == 0)
            label = "Analogue I/O Card";
        else if (slot == 1)
            label = "Analogue Input Card";
        else
            return;
        break;
    default: label = "uuhh " + std::to_string(code); break;
    }
    list->AddItem(label.c_str(), 0, kRowColour);
}

void CIOConfigBoxDialog::ShowGroup(int first, bool show, int monitorCount)
{
    const int count = show && IsMonitorTarget() ? monitorCount : 8;
    for (int k = 0; k < count; ++k)
        if (CWnd* w = GetDynamicResource(first + k))
            w->SetVisible(show);
}

void CIOConfigBoxDialog::SetIOButtonsVisible(bool phantom, bool filter, bool check)
{
    ShowGroup(kPhantomButtons, phantom, 6);
    ShowGroup(kFilterButtons, phantom && filter, 6);
    ShowGroup(kCheckButtons, phantom && check, 6);
}

void CIOConfigBoxDialog::Set16WayControlsVisible(bool show)
{
    for (int first : {kWideInputMeters, kWideOutputMeters, kWideInputNames, kWideOutputNames, kWideButtons, kWideGains})
        ShowGroup(first, show, 6);
}

void CIOConfigBoxDialog::SetMeterCheckButtonsVisible(bool show)
{
    if (show && IsMonitorTarget())
        return;
    ShowGroup(kCheckButtons, show, 6);
}

void CIOConfigBoxDialog::SetDigiControlsVisible(bool show)
{
    if (show && IsMonitorTarget()) {
        for (int id : {15110, 15111, 15114, 15115, 15118, 15119, 15120, 15122, 15123})
            if (CWnd* w = GetDynamicResource(id))
                w->SetVisible(true);
        return;
    }
    for (int id = kFirstInputConverter; id <= 15125; ++id)
        if (CWnd* w = GetDynamicResource(id))
            w->SetVisible(show);
}

void CIOConfigBoxDialog::ChoosePanel()
{
    SetDigitInputMetersVisible(false);
    SetDigitOutputMetersVisible(false);
    SetJackInputNamesVisible(false);
    SetJackOutputNamesVisible(false);
    SetJackInputMetersVisible(false);
    SetJackOutputMetersVisible(false);
    SetIOButtonsVisible(false, false, false);
    SetInputNamesVisible(false);
    SetOutputNamesVisible(false);
    SetSingleInputNamesVisible(false);
    SetSingleOutputNamesVisible(false);
    SetGainVisible(false);
    SetMSGainVisible(false);
    SetDigiControlsVisible(false);
    SetInputMetersVisible(false);
    SetOutputMetersVisible(false);
    Set16WayControlsVisible(false);

    const int kind = m_nTargetDevice;
    if (IsMonitorTarget()) {
        SetInputNamesVisible(true);
        SetOutputNamesVisible(true);
        SetDigiControlsVisible(true);
        SetDigitInputMetersVisible(true);
        SetDigitOutputMetersVisible(true);
        m_nPanelImage = 6585;
        return;
    }
    const int module = GetCurrentModule();
    if (module < 0 || module > 2) {
        m_nPanelImage = 6578;
        return;
    }
    const bool sb61 = IsSB61Family(kind);
    switch (m_anCardType[module]) {
    case 0:
        if (kind == 6) {
            SetInputNamesVisible(true);
            SetOutputNamesVisible(true);
        }
        m_nPanelImage = 6578;
        break;
    case 1:
        if (kind == 1) {
            SetSingleInputNamesVisible(true);
            SetMSGainVisible(true);
            SetIOButtonsVisible(true, true, true);
            SetInputMetersVisible(true);
        }
        m_nPanelImage = 6584;
        break;
    case 2:
        SetSingleInputNamesVisible(true);
        SetIOButtonsVisible(true, false, true);
        SetGainVisible(true);
        SetInputMetersVisible(true);
        if (sb61) {
            SetMeterCheckButtonsVisible(false);
            SetGainVisible(false);
            SetMSGainVisible(true);
        }
        m_nPanelImage = sb61 ? 6584 : 6577;
        break;
    case 3:
        SetMeterCheckButtonsVisible(true);
        SetSingleOutputNamesVisible(true);
        SetOutputMetersVisible(true);
        if (sb61)
            SetMeterCheckButtonsVisible(false);
        m_nPanelImage = 6576;
        break;
    case 4:
        SetMeterCheckButtonsVisible(true);
        SetInputNamesVisible(true);
        SetOutputNamesVisible(true);
        SetDigiControlsVisible(true);
        SetDigitInputMetersVisible(true);
        SetDigitOutputMetersVisible(true);
        m_nPanelImage = 6579;
        break;
    case 5:
        SetMeterCheckButtonsVisible(true);
        SetJackInputNamesVisible(true);
        SetJackOutputNamesVisible(true);
        SetJackInputMetersVisible(true);
        SetJackOutputMetersVisible(true);
        m_nPanelImage = 6581;
        break;
    case 6:
        Set16WayControlsVisible(true);
        m_nPanelImage = 6582;
        break;
    case 7:
        Set16WayControlsVisible(true);
        m_nPanelImage = 6583;
        break;
    case 8:
        SetSingleInputNamesVisible(true);
        SetIOButtonsVisible(true, false, false);
        SetInputMetersVisible(true);
        SetMSGainVisible(true);
        m_nPanelImage = 6584;
        break;
    default: m_nPanelImage = 6578; break;
    }
}

bool CIOConfigBoxDialog::OnPaint(CDC* dc)
{
    ChoosePanel();
    DrawBackGround(dc, m_nPanelImage);
    return CWnd::OnPaint(dc);
}

void CIOConfigBoxDialog::BindChannels(int kind, int id, int module, int card1, int micSplitSide)
{
    SAddressSet set{};
    const int row = AddressSet(kind, id, module, set) ? set.path : -1;
    const int M = 8 * module;
    for (int k = 0; k < 8; ++k) {
        const int inputMeters[4] = {kInputMeters + k, kDigitInputMeters + k, kJackInputMeters + k, kWideInputMeters + k};
        const int outputMeters[4] = {kOutputMeters + k, kDigitOutputMeters + k, kJackOutputMeters + k,
                                     kWideOutputMeters + k};
        const int others[7] = {kGains + k,        kMicSplitGains + k, kPhantomButtons + k, kFilterButtons + k,
                               kCheckButtons + k, kWideButtons + k,   kWideGains + k};
        bool all = true;
        for (int i = 0; i < 4; ++i)
            all = all && GetDynamicResource(inputMeters[i]) != nullptr && GetDynamicResource(outputMeters[i]) != nullptr;
        for (int other : others)
            all = all && GetDynamicResource(other) != nullptr;
        if (!all)
            continue;
        auto w = [this](int resourceId) { return GetDynamicResource(resourceId); };
        for (int i = 0; i < 4; ++i) {
            BindPath(w(inputMeters[i]), id);
            BindPath(w(outputMeters[i]), id);
        }
        auto meters = [&](int pathType, int input, int output) {
            for (int i = 0; i < 4; ++i) {
                Bind(w(inputMeters[i]), pathType, id, input);
                Bind(w(outputMeters[i]), pathType, id, output);
            }
        };
        if (kind == 2) {
            for (int g : {kGains, kMicSplitGains, kWideGains})
                Bind(w(g + k), enVirtualLineIOModule, row, 5 + k);
            meters(enVirtualLineIOCPU, M + k, M + k + 24);
            Bind(w(kPhantomButtons + k), enVirtualLineIOModule, row, 8 + k);
            Bind(w(kWideButtons + k), enVirtualLineIOModule, row, 8 + k);
            Bind(w(kFilterButtons + k), enVirtualLineIOModule, row, -1);
            Bind(w(kCheckButtons + k), enVirtualLineIOModule, row, k);
        } else if (IsSB61Family(kind)) {
            for (int g : {kGains, kMicSplitGains, kWideGains})
                Bind(w(g + k), enVirtualSB61CPU, id, M + k + 16);
            meters(enVirtualSB61CPU, M + k, M + k + 24);
            Bind(w(kPhantomButtons + k), enVirtualSB61CPU, id, M + k + 9);
            Bind(w(kWideButtons + k), enVirtualSB61CPU, id, M + k + 9);
            Bind(w(kFilterButtons + k), enVirtualSB61CPU, id, -1);
            Bind(w(kCheckButtons + k), enVirtualSB61CPU, id, -1);
        } else if (kind == 22 || kind == 29) {
            Bind(w(kDigitInputMeters + k), enVirtualVX2SurfaceMonitorIO, id, k + 2);
            Bind(w(kDigitOutputMeters + k), enVirtualVX2SurfaceMonitorIO, id, k + 10);
        } else if (kind >= 19 && kind <= 28 && kind != 22) {
            // Second ports (B) address the box's channels 24-47; first and third ports 0-23.
            const bool secondPort = kind == 20 || kind == 24 || kind == 27;
            const int P = M + k + (secondPort ? 24 : 0);
            Bind(w(kMicSplitGains + k), enVirtualSB73CPU, id, P + 42);
            Bind(w(kWideGains + k), enVirtualSB73CPU, id, P + 42);
            meters(enVirtualSB73CPU, P, P + 48);
            Bind(w(kPhantomButtons + k), enVirtualSB73CPU, id, P + 41);
            Bind(w(kWideButtons + k), enVirtualSB73CPU, id, P + 41);
            Bind(w(kFilterButtons + k), enVirtualSB73CPU, id, -1);
            Bind(w(kCheckButtons + k), enVirtualSB73CPU, id, -1);
        } else if (kind >= 8 && kind <= 11) {
            const int Q = M + k + (kind == 9 ? 24 : kind == 10 ? 48 : 0);
            Bind(w(kGains + k), enVirtualSB81Module, row, 5 + k);
            Bind(w(kWideGains + k), enVirtualSB81Module, row, 5 + k);
            meters(enVirtualSB81CPU, Q, Q + 64);
            Bind(w(kPhantomButtons + k), enVirtualSB81Module, row, 8 + k);
            Bind(w(kWideButtons + k), enVirtualSB81Module, row, 8 + k);
            Bind(w(kFilterButtons + k), enVirtualSB81Module, row, -1);
            Bind(w(kCheckButtons + k), enVirtualSB81Module, row, k);
        } else if (kind == 1) {
            const bool sb71 = card1 == 7;
            const bool sideB = micSplitSide != 0;
            const int S = M + k + (sideB ? 24 : 0);
            const int pt = enVirtualMicSplitCPU;
            Bind(w((sb71 ? kWideGains : kMicSplitGains) + k), pt, id, S);
            Bind(w((sb71 ? kWideInputMeters : kInputMeters) + k), pt, id, S);
            Bind(w((sb71 ? kWideOutputMeters : kOutputMeters) + k), pt, id, M + k + 48);
            Bind(w((sb71 ? kWideButtons : kPhantomButtons) + k), pt, id, M + k + (sideB ? 72 : 48));
            Bind(w(kFilterButtons + k), pt, id, M + k + (sideB ? 120 : 96));
            Bind(w(kCheckButtons + k), pt, id, S);
        }
    }
}
