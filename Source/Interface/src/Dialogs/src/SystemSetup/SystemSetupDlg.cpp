#include "SystemSetupDlg.h"

#include <cstdio>
#include <map>
#include <string>

#include "BMAContainer.h"
#include "DC.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "UTF8StringTable.h"

using namespace SystemDevices;

namespace {

void SetListFont(CListBox* list)
{
    if (CUTF8StringTable* table = GetUTFTable())
        list->SetFont(table->LookupFont(table->m_nLanguage, 1));
}

void PrepareList(CListBox* list)
{
    SetListFont(list);
    list->SetSuppressCurrentSelection(false);
    list->FillCurrentSelection(true);
    list->Clear();
}

// One line of the configuration's console texts (the dialog's own fixed texts, never user data as
// a format).
void Say(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

const char* const* const CSystemSetupDlg::DeviceSelectionNames = SystemDevices::kDeviceSelectionNameTable;

CSystemSetupDlg::CSystemSetupDlg() { SetObjectName("CSystemSetupDlg"); }

CSystemSetupDlg::~CSystemSetupDlg() = default;

void CSystemSetupDlg::CreateOnPage(CWnd& page)
{
    const CRect image = WndImageBounds(kBackgroundImage);
    CreateWindow(&page, CRect(20, 30, 20 + image.Width(), 30 + image.Height()), CStdStr<char>(""), -1);
    page.AddToMap(this);
    InitialiseFonts();
    OnInitDynamicResources();
    OnPostCreate();
    OnInit();
}

void CSystemSetupDlg::ToggleFromPage()
{
    CentreDialog();
    const bool wasVisible = IsVisible();
    DoModal();
    SetVisible(!wasVisible);
    SetFocus(!wasVisible);
    HideAutoConfigure();
}

void CSystemSetupDlg::OnPostCreate()
{
    AddWndDynamicResources(kLayout);
    m_QueryBox.CreateWindow(this, CRect(10, 10, 400, 150), CStdStr<char>("OK"), 0);
    AddToMap(&m_QueryBox);
    m_QueryBox.InitialiseFonts();
    m_QueryBox.OnInitDynamicResources();
    m_QueryBox.OnPostCreate();
    m_QueryBox.OnInit();
}

CListBox* CSystemSetupDlg::List(int id) const { return dynamic_cast<CListBox*>(GetDynamicResource(id)); }

void CSystemSetupDlg::OnInit()
{
    const int lists[] = {kTypeList, kCard1List, kCard2List, kCard3List, kPortList};
    for (int id : lists)
        if (CListBox* list = List(id))
            PrepareList(list);
    if (CListBox* type = List(kTypeList))
        for (int row = 0; row < kTypeRows; ++row)
            type->AddItem(DeviceSelectionNames[row], 0, kRowColour);
    static const char* const kCardRows[6] = {"None",
                                             "Analogue 8 Input",
                                             "Analogue 8 Output",
                                             "AES - EBU (In-Out)",
                                             "Line - Jack (In-Out)",
                                             "Install (D-Type)"};
    for (int id : {kCard1List, kCard2List, kCard3List})
        if (CListBox* card = List(id))
            for (const char* text : kCardRows)
                card->AddItem(text, 0, kRowColour);
    if (CListBox* ports = List(kPortList)) {
        int used[kEntries] = {};
        for (int e = 0; e < kEntries; ++e) {
            const int port = ReadPort(e);
            if (port >= 0 && port < kEntries)
                ++used[port];
        }
        for (int p = 0; p < kEntries; ++p) {
            const bool stage = p < 20;
            const std::string place =
                stage ? " 20 Port Stage " + std::to_string(p + 1) : " 8 Port FOH " + std::to_string(p - 19);
            const std::string text = used[p] == 0
                                         ? place + " (unused)"
                                         : place + " (used " + std::to_string(used[p]) + " time(s))";
            ports->AddItem(text.c_str(), 0, kRowColour);
        }
    }
    if (CListBox* ids = List(kIdList)) {
        PrepareList(ids);
        for (int i = 1; i <= 99; ++i)
            ids->AddItem((" ID " + std::to_string(i)).c_str(), 0, kRowColour);
    }
}

bool CSystemSetupDlg::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackgroundImage);
    if (dc != nullptr)
        dc->DrawGenericExternalBitmapRect(m_rcWindow);
    return CWnd::OnPaint(dc);
}

bool CSystemSetupDlg::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr)
        return true;
    if (sender == &m_QueryBox) {
        if (code == CQueryMessageBoxDialog::kAnsweredOk)
            OnPositiveResponseFromDialog(0);
        return true;
    }
    const long id = sender->GetResourceID();
    if (code == enNotifyItemChosen) {
        switch (id) {
        case kTypeList: OnSelChangeDeviceType(0); break;
        case kCard1List: OnSelChangeCard1Type(0); break;
        case kCard2List: OnSelChangeCard2Type(0); break;
        case kCard3List: OnSelChangeCard3Type(0); break;
        case kPortList: OnSelAttachedPort(0); break;
        case kIdList: OnSelAttachedPortID(0); break;
        default: break;
        }
    } else if (code == enNotifyRelease) {
        if (id == kClose)
            OnClickedOkUp(0);
        else if (id == kAutoConfigure)
            OnClickedMakeItSo(0);
        else if (id == kRemoveAll)
            OnClickedRemoveAllIO(0);
    }
    return true;
}

bool CSystemSetupDlg::OnUpdateControlWithGlobalData()
{
    InitList(kDeviceList);
    return CWnd::OnUpdateControlWithGlobalData();
}

// ---- The device list and the lists of the selected entry -------------------------------------

void CSystemSetupDlg::InitList(int id)
{
    CListBox* list = List(id);
    if (list == nullptr)
        return;
    SetListFont(list);
    if (list->GetCurrentSel() < 0)
        list->SetSel(0);
    const int selected = list->GetCurrentSel();
    const int previousPort = selected == -1 ? 0 : list->GetItemData(selected);
    list->SetMultiSel(false);
    list->Clear();

    std::map<int, uAES50Device> owners;
    for (int e = 0; e < kEntries; ++e)
        owners.emplace(ReadPort(e), ReadWord(e));
    for (int port : ListedPorts()) {
        const auto found = owners.find(port);
        const bool owned = found != owners.end();
        uAES50Device word;
        word.m_nValue = owned ? found->second.m_nValue : 0;
        list->AddItem(DeviceListRowText(port, owned, word).c_str(), 0, kRowColour);
        const int row = list->GetCount() - 1;
        list->SetItemData(row, port);
        if (port == previousPort)
            SetDeviceSelections(word, row);
    }
    list->SetSel(selected);
}

void CSystemSetupDlg::SetDeviceSelections(uAES50Device const& word, int row)
{
    CListBox* type = List(kTypeList);
    CListBox* cards[3] = {List(kCard1List), List(kCard2List), List(kCard3List)};
    CListBox* ports = List(kPortList);
    CListBox* ids = List(kIdList);
    if (type == nullptr || cards[0] == nullptr || cards[1] == nullptr || cards[2] == nullptr || ports == nullptr ||
        ids == nullptr)
        return;
    const int kind = word.nDeviceType();
    ports->SetVisible(false);
    ids->Clear();
    type->SetVisible(true);

    const int idRows = IdListRows(kind);
    for (int i = 0; i < idRows; ++i) {
        const std::string text = " ID " + std::to_string(i + 1) + (IsIDInUse(static_cast<enAttachedDeviceType>(kind), i)
                                                                      ? " (In Use)"
                                                                      : "");
        ids->AddItem(text.c_str(), 0, kRowColour);
    }

    const int typeRow = TypeListRowOfWord(word);
    if (typeRow >= 0) {
        type->SetSel(typeRow);
        const bool known = typeRow != 0;
        ids->SetVisible(known);
        const bool cardsShown = kind == 2 || kind == 8 || kind == 9 || kind == 10;
        cards[0]->SetVisible(cardsShown);
        cards[1]->SetVisible(cardsShown);
        cards[2]->SetVisible(cardsShown && kind != 10);
    }
    const bool withCards = kind == 2 || (kind >= 8 && kind <= 12) || kind == 15 || kind == 16 || kind == 22 || kind == 29;
    if (withCards) {
        if ((word.m_ulValue & 0xFFFFu) == kIntegratedIOWord) {
            type->SetVisible(false);
            ids->SetVisible(false);
        }
        const int codes[3] = {word.nCard1(), word.nCard2(), word.nCard3()};
        for (int s = 0; s < 3; ++s) {
            const int cardRow = CardRowOfCode(codes[s]);
            if (cardRow >= 0)
                cards[s]->SetSel(cardRow);
        }
    }
    ports->SetSel(row);
    if (word.nDeviceID() < idRows)
        ids->SetSel(word.nDeviceID());
}

// ---- Choosing --------------------------------------------------------------------------------

int CSystemSetupDlg::GetSystemPathSelected()
{
    CListBox* list = List(kDeviceList);
    if (list == nullptr)
        return -1;
    const int row = list->GetCurrentSel();
    // A selection index that names no row (the list was rebuilt shorter) is no selection.
    if (row < 0 || row >= list->GetCount())
        return -1;
    const int port = list->GetItemData(row);
    if (port == -1)
        return -1;
    const int entry = GetSysPathFromPort(port);
    return entry != -1 ? entry : GetFirstAvailableFreeSlot();
}

void CSystemSetupDlg::OnSelChangeDeviceType(int)
{
    const int entry = GetSystemPathSelected();
    if (entry == -1)
        return;
    CListBox* type = List(kTypeList);
    if (type == nullptr)
        return;
    const int row = type->GetCurrentSel();
    const uAES50Device old = ReadWord(entry);
    if (row < 0 || row >= kTypeRows)
        return;
    if (row == 0) {
        if (old.nDeviceType() != 0)
            DerouteSystemDevice(0, entry);
        const uint32_t word = old.m_ulValue & 0x8000FF00u;  // the id byte and bit 31 stay
        WritePort(entry, -1);
        WriteWord(entry, word);
        return;
    }
    const STypeRow& choice = TypeRow(row);
    if (old.nDeviceType() != choice.kind)
        DerouteSystemDevice(0, entry);
    const int id = GetNextAvailableDeviceID(static_cast<enAttachedDeviceType>(choice.kind));
    if (id == -1)
        return;
    const uint32_t word = (old.m_ulValue & 0x80000000u) |
                          (uAES50Device::Make(choice.kind, id, choice.cards[0], choice.cards[1], choice.cards[2])
                               .m_ulValue & 0x7FFFFFFFu);
    CListBox* devices = List(kDeviceList);
    if (devices == nullptr)
        return;
    const int deviceRow = devices->GetCurrentSel();
    if (deviceRow < 0 || deviceRow >= devices->GetCount())
        return;
    const int port = devices->GetItemData(deviceRow);
    if (port == -1)
        return;
    WritePort(entry, port);
    WriteWord(entry, word);
    std::string name;
    if (TypeRowName(row, id, name))
        WriteName(entry, name);
}

void CSystemSetupDlg::OnSelChangeCardType(int slot, int listId)
{
    const int entry = GetSystemPathSelected();
    if (entry == -1)
        return;
    CListBox* list = List(listId);
    if (list == nullptr)
        return;
    const int code = CardCodeOfRow(list->GetCurrentSel());
    const uAES50Device old = ReadWord(entry);
    if (code < 0)
        return;
    const int shift = 16 + 5 * slot;
    const int oldCode = static_cast<int>((old.m_ulValue >> shift) & 0x1Fu);
    if (oldCode != code)
        DerouteSystemDevice(0, entry);
    const uint32_t word = (old.m_ulValue & ~(0x1Fu << shift)) | (static_cast<uint32_t>(code) << shift);
    WriteWord(entry, word);
}

void CSystemSetupDlg::OnSelAttachedPort(int)
{
    const int entry = GetSystemPathSelected();
    if (entry == -1)
        return;
    // No selection (or an index that names no row) is no port.
    if (CListBox* list = List(kPortList))
        if (list->GetCurrentSel() >= 0 && list->GetCurrentSel() < list->GetCount())
            WritePort(entry, list->GetCurrentSel());
}

void CSystemSetupDlg::OnSelAttachedPortID(int)
{
    const int entry = GetSystemPathSelected();
    if (entry == -1)
        return;
    CListBox* list = List(kIdList);
    if (list == nullptr)
        return;
    const int id = list->GetCurrentSel();
    const uAES50Device old = ReadWord(entry);
    // No selection is no id; an id above the byte's range would spill into the card fields.
    if (id < 0 || id > 0xFF)
        return;
    const int kind = old.nDeviceType();
    if (IsIDInUse(static_cast<enAttachedDeviceType>(kind), id))
        return;
    if (id != old.nDeviceID())
        DerouteSystemDevice(0, entry);
    const std::string name = ReadName(entry);
    WriteWord(entry, (old.m_ulValue & ~0xFF00u) | (static_cast<uint32_t>(id) << 8));
    const bool secondCable = kind == 16 || kind == 31 || kind == 33 || kind == 35 || kind == 37 || kind == 39;
    if (!secondCable)
        WriteName(entry, name);
}

// ---- Applying, naming and clearing -----------------------------------------------------------

void CSystemSetupDlg::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
}

void CSystemSetupDlg::HideAutoConfigure()
{
    for (int id : {kAutoConfigure, kRemoveAll})
        if (CWnd* button = GetDynamicResource(id))
            button->SetVisible(false);
}

void CSystemSetupDlg::OnClickedMakeItSo(int)
{
    CGlobalData& global = CGlobalDataSingleton::Instance();
    bool any = false;
    for (int r = 0; r < kConfigurableEntries; ++r)
        any = any || global.m_aDetectedDevices[r].m_byPresent != 0;
    if (!any)
        return;

    CArray<int, int> detectedWords, detectedPorts, scheduledWords, scheduledPorts;
    int counter = 1;
    for (int r = 0; r < kConfigurableEntries; ++r) {
        CGlobalData::SDetectedDevice& record = global.m_aDetectedDevices[r];
        if (record.m_byPresent == 0)
            continue;
        uAES50Device word;
        word.m_nValue = record.m_nDevice;
        if (word.nDeviceType() == enUserAttachedDevice) {
            word.m_ulValue = (word.m_ulValue & ~0xFF00u) | ((static_cast<uint32_t>(counter) & 0xFFu) << 8);
            record.m_nDevice = word.m_nValue;
            ++counter;
        }
        detectedWords.Add(word.m_nValue);
        detectedPorts.Add(record.m_nPort);
        Say("found device ");
    }

    for (int n = 0; n < detectedWords.GetSize(); ++n) {
        const uint32_t detected = static_cast<uint32_t>(detectedWords[n]);
        bool matched = false;
        for (int e = 0; e < kConfigurableEntries && !matched; ++e) {
            const uAES50Device entryWord = ReadWord(e);
            const int port = ReadPort(e);
            if ((entryWord.m_ulValue & 0xFFFFu) == (detected & 0xFFFFu)) {
                Say("device already exists ");
                matched = true;
            } else if (port == detectedPorts[n]) {
                Say("port already exists ");
                matched = true;
            }
        }
        if (!matched) {
            scheduledWords.Add(detectedWords[n]);
            scheduledPorts.Add(detectedPorts[n]);
            Say("device scheduled for adding ");
        }
    }

    // The free entries (port -1) among 0-22, lowest first; each scheduled device takes the next one,
    // and the adding stops when none is left.
    CArray<int, int> freeEntries;
    for (int e = 0; e < kConfigurableEntries; ++e)
        if (ReadPort(e) == -1)
            freeEntries.Add(e);
    if (freeEntries.GetSize() > 0)
        std::printf("first free table entry is %d is \n", freeEntries[0]);
    std::fflush(stdout);

    CheckForRedundantDeviceCardAnomoly(scheduledWords, scheduledPorts);

    for (int j = 0; j < scheduledWords.GetSize() && j < freeEntries.GetSize(); ++j) {
        const int entry = freeEntries[j];
        // A free entry may still describe a device (its port was taken away): clear its routes
        // before it describes another.
        if (ReadWord(entry).nDeviceType() != 0)
            DerouteSystemDevice(0, entry);
        WritePort(entry, scheduledPorts[j]);
        WriteWord(entry, static_cast<uint32_t>(scheduledWords[j]));
        std::printf("renaming dev sys path %d\n", entry);
        std::fflush(stdout);
        uAES50Device word;
        word.m_nValue = scheduledWords[j];
        SetDeviceName(word, entry);
        Say("added device ");
    }
}

void CSystemSetupDlg::CheckForRedundantDeviceCardAnomoly(CArray<int, int>& words, CArray<int, int>&)
{
    for (int i = 0; i < words.GetSize(); ++i) {
        uAES50Device w;
        w.m_nValue = words[i];
        if (w.nDeviceType() != 16)
            continue;
        Say("enLineIORedundantAttachedDevice Found ----- ");
        uAES50Device lineIO;
        lineIO.m_ulValue = (w.m_ulValue & ~0xFFu) | 2u;
        const int found = FindDeviceByIDAndType(words, lineIO);
        if (found == -1)
            continue;
        uAES50Device partner;
        partner.m_nValue = words[found];
        if (partner.nCard1() == 0) {
            Say("replacing blank cards----- ");
            partner.m_ulValue = (partner.m_ulValue & ~0x7FFF0000u) | (w.m_ulValue & 0x7FFF0000u);
            words[found] = partner.m_nValue;
        }
        if (w.nCard1() == 0)
            Say(" blank cards in red dev----- ");
    }
}

int CSystemSetupDlg::FindDeviceByIDAndType(CArray<int, int>& words, uAES50Device word)
{
    for (int i = 0; i < words.GetSize(); ++i)
        if ((static_cast<uint32_t>(words[i]) & 0xFFFFu) == (word.m_ulValue & 0xFFFFu)) {
            Say("Found matching Lneio device ");
            return i;
        }
    return -1;
}

void CSystemSetupDlg::SetDeviceName(uAES50Device word, int entry)
{
    std::string name;
    if (!DefaultName(word, name))
        return;
    WriteName(entry, name);
    if (word.nDeviceType() == 1 || word.nDeviceType() == 2)
        Say("renamed SB92 ");
}

void CSystemSetupDlg::OnClickedRemoveAllIO(int)
{
    m_QueryBox.SetMessageBoxText("WARNING : Do you want to Clear All IO (not undo-able)? ", 0);
    m_QueryBox.SetMessageBoxText("This is the same as unplugging all cables in the system,", 1);
    m_QueryBox.SetMessageBoxText("packing them in flight cases, putting them in the truck", 2);
    m_QueryBox.SetMessageBoxText("and driving away.", 3);
    m_QueryBox.CentreDialog();
    m_QueryBox.DoModal();
    m_QueryBox.SetFocus(true);
}

void CSystemSetupDlg::OnPositiveResponseFromDialog(int)
{
    Say("removing system table. almost.. device ");
    for (int e = 0; e < kConfigurableEntries; ++e) {
        DerouteSystemDevice(0, e);
        WritePort(e, -1);
        WriteWord(e, 0);
    }
}
