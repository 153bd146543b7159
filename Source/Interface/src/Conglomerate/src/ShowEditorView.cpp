#include "ShowEditorView.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <memory>

#include "AutomationManager.h"
#include "BMAContainer.h"
#include "CData.h"
#include "CDataPointer.h"
#include "Button.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "ListBox.h"
#include "PPCArray.h"
#include "UTF8StringTable.h"

namespace
{
constexpr unsigned kPressed = 1;
constexpr int kMasterCount = 3;
constexpr int kVCAs = 18;
constexpr int kMuteGroups = 8;

// The page's lines, formatted here so that the format stays a literal at each call.
__attribute__((format(printf, 1, 2))) void Info(const char* format, ...)
{
    CDeferredLogger* logger = GetLogger();
    if (logger == nullptr)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    logger->LogMessage(1, 0, "%s", line);
}

int ReadGlobalSwitch(int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enGlobals, 0, parameter, value);
    return value;
}
void WriteGlobalSwitch(int parameter, int value)
{
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enGlobals, 0, parameter, value, false, false);
}
// A press (1 then 0), on which the console toggles the switch, when it is not yet at the value.
void ForceGlobalSwitch(int parameter, bool on)
{
    if ((ReadGlobalSwitch(parameter) != 0) != on)
    {
        WriteGlobalSwitch(parameter, 1);
        WriteGlobalSwitch(parameter, 0);
    }
}
void PutWord(std::vector<unsigned char>& bytes, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((word >> shift) & 0xFFu));
}
}  // namespace

CShowEditorView::CShowEditorView(CPPCArrayHelper& templates) : m_pPPCArrayHelper(&templates) { SetObjectName("CShowEditorView"); }

CShowEditorView::~CShowEditorView() = default;

void CShowEditorView::OnInitDynamicResources()
{
    if (m_bLayoutAppended)
        return;
    m_bLayoutAppended = true;
    AppendShowEditorLayout(*GetGlobalResourceList());
}

void CShowEditorView::OnPostCreate()
{
    AddWndDynamicResources(cnLayout);
    m_QueryDialog.CreateWindow(this, CRect(10, 10, 400, 150), CStdStr<char>("O.k"), 0);
    AddToMap(&m_QueryDialog);
    m_QueryDialog.InitialiseFonts();
    m_QueryDialog.OnInitDynamicResources();
    m_QueryDialog.AddWndDynamicResources(98);
    m_QueryDialog.OnInit();
    m_QueryDialog.SetVisible(false);
}

void CShowEditorView::OnInit()
{
    std::vector<CListBox*> lists;
    for (long id : {kScenes, kInputs, kAuxReturns, kSubMixes, kMatrix, kMasters, kGEQs, kEffects, kGroups, kAssignables})
    {
        CListBox* list = List(id);
        if (list == nullptr)
            return;
        lists.push_back(list);
    }
    CUTF8StringTable* table = GetUTFTable();
    for (CListBox* list : lists)
    {
        list->SetMultiSel(true);
        if (table != nullptr)
            list->SetFont(table->LookupFont(table->m_nLanguage, 1));  // size index 1
    }
    List(kAssignables)->AddItem(CStdStr<char>("Assignables"), 0, cnItemColour);
}

CListBox* CShowEditorView::List(long id) { return dynamic_cast<CListBox*>(GetDynamicResource(id)); }

uint32_t CShowEditorView::SceneKey(const CStdStr<char>& text)
{
    uint32_t const major = static_cast<uint32_t>(CAutomationManager::ExtractMajorFromFloatString(text));
    uint32_t const minor = static_cast<uint32_t>(CAutomationManager::ExtractMinorFromFloatString(text));
    return major << 16 | (minor & 0xFFFFu);
}

// --- Lists ----------------------------------------------------------------------------------------

void CShowEditorView::AddSection(CListBox* list, int pathType, int count, int secondType, int secondCount)
{
    if (list == nullptr)
        return;
    std::vector<int> marked;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetMultiSelAt(i))
            marked.push_back(i);
    list->Clear();
    auto add = [&](int type, int path, int data) {
        ZevGConsoleString prefix{}, name{};
        if (m_cbaConsoleData != nullptr)
        {
            m_cbaConsoleData->GetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(type), path, 0, prefix);
            m_cbaConsoleData->GetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(type), path, 1, name);
        }
        prefix.m_szString[sizeof prefix.m_szString - 1] = '\0';
        name.m_szString[sizeof name.m_szString - 1] = '\0';
        list->AddItem(CStdStr<char>(std::string(prefix.m_szString) + " " + name.m_szString), data, cnItemColour);
    };
    for (int i = 0; i < count; ++i)
        add(pathType, i, i);
    for (int i = 0; i < secondCount; ++i)
        add(secondType, i, count + i);
    for (int i : marked)
        if (i < list->GetCount())
            list->SetMultiSelAt(i, true);
}

void CShowEditorView::AddMicInputs(CListBox* list) { AddSection(list, enVirtualMicInputs, CGlobalDataSingleton::Instance().GetSystemRuntimeInputs()); }
void CShowEditorView::AddAuxReturns(CListBox* list) { AddSection(list, enVirtualAuxReturns, CGlobalDataSingleton::Instance().GetSystemRuntimeAuxReturns()); }
void CShowEditorView::AddSubMixes(CListBox* list) { AddSection(list, enVirtualSubMixes, CGlobalDataSingleton::Instance().GetSystemRuntimeAuxSends()); }
void CShowEditorView::AddMainOuts(CListBox* list) { AddSection(list, enVirtualMainOuts, CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix()); }
void CShowEditorView::AddMasters(CListBox* list) { AddSection(list, enVirtualMasters, kMasterCount); }
void CShowEditorView::AddGEQs(CListBox* list) { AddSection(list, enVirtualGEQPool, CGlobalDataSingleton::Instance().GetSystemRuntimeFX() == 6 ? 28 : 36); }
void CShowEditorView::AddFX(CListBox* list) { AddSection(list, enVirtualInternalFX, CGlobalDataSingleton::Instance().GetSystemRuntimeFX()); }
void CShowEditorView::AddVCAs(CListBox* list) { AddSection(list, enVirtualVCAGroups, kVCAs, enVirtualMuteGroups, kMuteGroups); }

void CShowEditorView::UpdateLists()
{
    CListBox* list = List(kScenes);
    if (list == nullptr || m_pAutomationManager == nullptr)
        return;
    std::vector<int> marked;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetMultiSelAt(i))
            marked.push_back(i);
    list->Clear();
    for (auto const& scene : m_pAutomationManager->GetScenes())
    {
        // The safe scene (named "safe") and empty slots cannot be chosen.
        if (scene.m_strPointSceneName.empty() || scene.m_strPointSceneName == "safe")
            continue;
        list->AddItem(scene.m_strScenePosition + " " + scene.m_strPointSceneName, static_cast<int>(SceneKey(scene.m_strScenePosition)),
                      cnItemColour);
    }
    for (int i : marked)
        if (i < list->GetCount())
            list->SetMultiSelAt(i, true);
}

void CShowEditorView::InstantiateWithSceneList(const CArray<CStdStr<char>, CStdStr<char>>& scenes)
{
    UpdateLists();
    CListBox* list = List(kScenes);
    if (list == nullptr)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        list->SetMultiSelAt(i, false);
    for (CStdStr<char> const& text : scenes)
    {
        uint32_t const key = SceneKey(text);
        for (int i = 0; i < list->GetCount(); ++i)
            if (static_cast<uint32_t>(list->GetItemData(i)) == key)
                list->SetMultiSelAt(i, true);
    }
}

bool CShowEditorView::OnUpdateControlWithGlobalData()
{
    if (m_pAutomationManager != nullptr)
    {
        UpdateLists();
        AddMicInputs(List(kInputs));
        AddAuxReturns(List(kAuxReturns));
        AddMainOuts(List(kMatrix));
        AddSubMixes(List(kSubMixes));
        AddMasters(List(kMasters));
        AddGEQs(List(kGEQs));
        AddFX(List(kEffects));
        AddVCAs(List(kGroups));
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

// --- Selections and options -------------------------------------------------------------------

void CShowEditorView::ClickedSelectAll(int id)
{
    if (CListBox* list = List(id))
        for (int i = 0; i < list->GetCount(); ++i)
            list->SetMultiSelAt(i, true);
}
void CShowEditorView::OnClickedSelectNone(int id)
{
    if (CListBox* list = List(id))
        for (int i = 0; i < list->GetCount(); ++i)
            list->SetMultiSelAt(i, false);
}
void CShowEditorView::OnClickedSelectInvert(int id)
{
    if (CListBox* list = List(id))
        for (int i = 0; i < list->GetCount(); ++i)
            list->SetMultiSelAt(i, !list->GetMultiSelAt(i));
}

void CShowEditorView::ForceOptions(int value)
{
    CGlobalData const& data = CGlobalDataSingleton::Instance();
    std::vector<int> parameters = {enMicCopyMask, enDynamicsCopyMask, enGateCopyMask, enEQCopyMask};
    for (int i = 0; i < data.GetSystemRuntimeAuxSends(); ++i)
        parameters.push_back(enSubMixSendCopyMask1 + i);
    for (int i = 0; i < data.GetSystemRuntimeMatrix(); ++i)
        parameters.push_back(enMatrixSendCopyMask1 + i);
    for (int p : {enFaderCopyMask, enMuteCopyMask, enRecallScopeCopyMask, enStoreScopeCopyMask, enRoutingCopyMask})
        parameters.push_back(p);
    for (int p : parameters)
        ForceGlobalSwitch(p, value != 0);
    for (long id : {kRecallScope, kStoreScope})
        if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(id)))
            button->SetButtonState(value != 0 ? CButton::enButtonDown : CButton::enButtonUp);
}

void CShowEditorView::OnClickedSelectAllOptions(const CPoint&) { ForceOptions(1); }
void CShowEditorView::OnClickedSelectNoOptions(const CPoint&) { ForceOptions(0); }

void CShowEditorView::SelectSends(int first, int count, int how)
{
    // One written 1 a switch: the console toggles it.
    for (int p = first; p < first + count; ++p)
    {
        int const value = ReadGlobalSwitch(p);
        if (how == 2 || (how == 0 && value == 0) || (how == 1 && value != 0))
            WriteGlobalSwitch(p, 1);
    }
}

bool CShowEditorView::OnNotifyParent(CWnd* from, unsigned code, long, long, long, long)
{
    if (from == nullptr || code != kPressed)
        return true;
    long const id = from->GetResourceID();
    static const long lists[] = {kInputs, kSubMixes, kGEQs, kAuxReturns, kEffects, kMatrix, kGroups, kMasters};
    if (id >= 18001 && id <= 18024)
    {
        long const list = lists[(id - 18001) / 3];
        switch ((id - 18001) % 3)
        {
        case 0: ClickedSelectAll(static_cast<int>(list)); break;
        case 1: OnClickedSelectInvert(static_cast<int>(list)); break;
        default: OnClickedSelectNone(static_cast<int>(list)); break;
        }
        return true;
    }
    if (id >= 18025 && id <= 18030)
    {
        // all, invert, none of the sub-mix sends, then of the matrix sends.
        int const how[] = {0, 2, 1};
        bool const matrix = id >= 18028;
        SelectSends(matrix ? enMatrixSendCopyMask1 : enSubMixSendCopyMask1, matrix ? 24 : 72, how[(id - 18025) % 3]);
        return true;
    }
    switch (id)
    {
    case kPaste: OnClickedPasteThroughTime(CPoint(0, 0)); break;
    case kAllScenes: ClickedSelectAll(kScenes); break;
    case kNoScenes: OnClickedSelectNone(kScenes); break;
    case kAllOptions: OnClickedSelectAllOptions(CPoint(0, 0)); break;
    case kNoOptions: OnClickedSelectNoOptions(CPoint(0, 0)); break;
    default: break;
    }
    return true;
}

bool CShowEditorView::OnPaint(CDC* dc)
{
    DrawBackGround(dc, 1440);
    DrawPageString(dc, 1035);
    bool const result = CWnd::OnPaint(dc);
    if (dc != nullptr && CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix() <= 23)
    {
        CRect const& w = GetWindowRect();
        dc->DrawGenericInternalBitmapRect(CRect(w.left + 471, w.top + 318, w.left + 709, w.top + 360), true, 226, 235, 245, 150);
    }
    return result;
}

// --- Paste through time -----------------------------------------------------------------------------

void CShowEditorView::GetPathsFromList(int pathType, int listID, CArray<unsigned long, unsigned long>& paths)
{
    if (CListBox* list = List(listID))
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetMultiSelAt(i))
                paths.Add(static_cast<unsigned long>(i) << 16 | (static_cast<unsigned long>(pathType) & 0xFFFFu));
}

void CShowEditorView::GetPathsFromListDual(int firstType, int firstCount, int secondType, int listID, CArray<unsigned long, unsigned long>& paths)
{
    if (CListBox* list = List(listID))
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetMultiSelAt(i))
                paths.Add(i < firstCount ? static_cast<unsigned long>(i) << 16 | (static_cast<unsigned long>(firstType) & 0xFFFFu)
                                         : static_cast<unsigned long>(i - firstCount) << 16 | (static_cast<unsigned long>(secondType) & 0xFFFFu));
}

std::vector<unsigned char> CShowEditorView::SelectionBlock(const std::vector<uint32_t>& scenes, const std::vector<uint32_t>& paths)
{
    std::vector<unsigned char> bytes;
    PutWord(bytes, static_cast<uint32_t>(4 * (scenes.size() + paths.size()) + 12));
    PutWord(bytes, static_cast<uint32_t>(scenes.size()));
    for (uint32_t key : scenes)
        PutWord(bytes, key);
    PutWord(bytes, static_cast<uint32_t>(paths.size()));
    for (uint32_t word : paths)
        PutWord(bytes, word);
    return bytes;
}

namespace
{
const char* PathName(uint32_t word, bool check)
{
    switch (word & 0xFFFFu)
    {
    case 1: return check ? "( Mic Input %hu ), debug %u\n" : "( Mic Input %hu )\n";
    case 2: return check ? "( Aux Rtrn %hu ) , debug %u\n" : "( Aux Rtrn %hu )\n";
    case 3: return check ? "( Aux Send %hu ) , debug %u\n" : "( Aux Send %hu )\n";
    case 4: return check ? "( Master %hu ) , debug %u\n" : "( Master %hu )\n";
    case 5: return check ? "( Matrix %hu ) , debug %u\n" : "( Matrix %hu )\n";
    default: return check ? "( UNK %hu ) , debug %u\n" : "( UNK %hu )\n";
    }
}
}  // namespace

void CShowEditorView::OnClickedPasteThroughTime(const CPoint&)
{
    CListBox* scenesList = List(kScenes);
    if (scenesList == nullptr)
        return;
    std::vector<uint32_t> scenes;
    for (int i = 0; i < scenesList->GetCount(); ++i)
        if (scenesList->GetMultiSelAt(i))
            scenes.push_back(static_cast<uint32_t>(scenesList->GetItemData(i)));
    CArray<unsigned long, unsigned long> paths;
    CListBox* assignables = List(kAssignables);
    bool const assignablesMarked = assignables != nullptr && assignables->GetCount() > 0 && assignables->GetMultiSelAt(0);
    if (assignablesMarked)
        paths.Add(enVirtualMonitors);
    GetPathsFromList(enVirtualMicInputs, kInputs, paths);
    GetPathsFromList(enVirtualAuxReturns, kAuxReturns, paths);
    GetPathsFromList(enVirtualSubMixes, kSubMixes, paths);
    GetPathsFromList(enVirtualMainOuts, kMatrix, paths);
    GetPathsFromList(enVirtualMasters, kMasters, paths);
    int const channelCount = paths.GetSize();
    GetPathsFromList(enVirtualGEQPool, kGEQs, paths);
    GetPathsFromList(enVirtualInternalFX, kEffects, paths);
    int const beforeGroups = paths.GetSize();
    GetPathsFromListDual(enVirtualVCAGroups, kVCAs, enVirtualMuteGroups, kGroups, paths);
    uint32_t const P = static_cast<uint32_t>(paths.GetSize());
    uint32_t const S = static_cast<uint32_t>(scenes.size());
    Info("( %u Number of Channels)\n", P);
    Info("( %u Number of Scenes)\n", S);
    for (int i = 0, k = 0; i < scenesList->GetCount(); ++i)
        if (scenesList->GetMultiSelAt(i))
        {
            Info("%s -- ( %u %u )\n", scenesList->GetListSelString(i).c_str(), scenes[k] >> 16, scenes[k] & 0xFFFFu);
            ++k;
        }
    std::vector<uint32_t> words(paths.begin(), paths.end());
    for (uint32_t word : words)
        Info(PathName(word, false), static_cast<unsigned short>((word >> 16) + 1));
    std::vector<unsigned char> const block = SelectionBlock(scenes, words);
    Info("( **********Array Test************)\n");
    Info("( bytes %u )\n", static_cast<uint32_t>(block.size()));
    Info("( scenes %u )\n", S);
    for (uint32_t key : scenes)
        Info(" -- ( %u %u )\n", key >> 16, key & 0xFFFFu);
    Info("( channels %u )\n", P);
    for (uint32_t word : words)
        Info(PathName(word, true), static_cast<unsigned short>((word >> 16) + 1), word);
    Info("( last  ul = %u , calc = %u)\n", static_cast<uint32_t>(block.size() / 4), S + P + 3);
    Info("( **********Array Test************)\n");
    auto* owned = new unsigned char[block.size()];
    std::copy(block.begin(), block.end(), owned);
    PortableTypes::CDataPointer pointer(owned, static_cast<unsigned long>(block.size()), true);
    PortableTypes::CData data(pointer);

    CGlobalData const& global = CGlobalDataSingleton::Instance();
    bool anySend = false;
    for (int i = 0; i < global.GetSystemRuntimeAuxSends(); ++i)
        anySend = anySend || ReadGlobalSwitch(enSubMixSendCopyMask1 + i) != 0;
    for (int i = 0; i < global.GetSystemRuntimeMatrix(); ++i)
        anySend = anySend || ReadGlobalSwitch(enMatrixSendCopyMask1 + i) != 0;
    ForceGlobalSwitch(enSendsCopyMask, anySend);
    if (m_pAutomationManager == nullptr)
    {
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->FlushPPCs();
        return;
    }
    bool anyOption = false;
    for (int p : {enMicCopyMask, enEQCopyMask, enFaderCopyMask, enMuteCopyMask, enDynamicsCopyMask, enGateCopyMask})
        anyOption = anyOption || ReadGlobalSwitch(p) != 0;
    bool const routing = ReadGlobalSwitch(enRoutingCopyMask) != 0;
    bool const vcaBefore = ReadGlobalSwitch(enVCAMembershipCopyMask) != 0;
    ForceGlobalSwitch(enVCAMembershipCopyMask, beforeGroups != static_cast<int>(P));
    for (int p : {enRecallScopeCopyMask, enStoreScopeCopyMask})
        if (ReadGlobalSwitch(p) != 0)
        {
            WriteGlobalSwitch(p, 1);
            WriteGlobalSwitch(p, 0);
        }
    auto scopeOn = [this](long id) {
        auto* button = dynamic_cast<CButton*>(GetDynamicResource(id));
        return button != nullptr && button->GetButtonState() == CButton::enButtonDown;
    };
    bool const recallScope = scopeOn(kRecallScope);
    bool const storeScope = scopeOn(kStoreScope);
    // The masked overstores read the copy masks on the console: the switch writes leave now, before
    // any request is queued (the writes go by datagram, the requests by the stream).
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->FlushPPCs();
    bool sent = false;
    if (S > 0 && (((anyOption || routing || anySend) && P > 0) || static_cast<int>(P) > channelCount || vcaBefore || assignablesMarked))
    {
        m_pAutomationManager->AddRequest(CAutomationManager::RT_APPLY_SCENE_TRANSFORMATION_REQUEST, 0, 0, "", "", 0, 0, "", 1, -1, false, &data);
        sent = true;
    }
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 1, "%s", "Scope Check");
    bool scopeSent = false;
    if (recallScope || storeScope)
    {
        if (CDeferredLogger* logger = GetLogger())
            logger->LogMessage(1, 1, "%s", "Scope On");
        if (S > 0 && (P > 0 || vcaBefore))
        {
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 1, "%s", "Scope PathChecked");
            CPPCArray records;
            for (uint32_t word : words)
            {
                auto const type = static_cast<tagenVirtualPathType>(word & 0xFFFFu);
                int const channel = static_cast<int>(word >> 16);
                if (recallScope && m_pPPCArrayHelper != nullptr)
                {
                    CPPCArray scope;
                    if (m_pPPCArrayHelper->GetArray(CPPCArrayHelper::enPresetChannelRecallScope, type, scope))
                    {
                        scope.RefreshAll(channel);
                        records += scope;
                    }
                }
                if (storeScope && m_pPPCArrayHelper != nullptr)
                {
                    CPPCArray scope;
                    if (m_pPPCArrayHelper->GetArray(CPPCArrayHelper::enPresetChannelStoreScope, type, scope))
                    {
                        scope.RefreshAll(channel);
                        records += scope;
                    }
                }
            }
            CArray<unsigned long, unsigned long> keys;
            for (uint32_t key : scenes)
                keys.Add(key);
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 1, "Scope Transform %d scenes,%d ppcs", keys.GetSize(), records.GetSize());
            m_pAutomationManager->AddRequest(CAutomationManager::RT_APPLY_SCENE_TRANSFORMATION_REQUEST, 0, 0, "", "", 0, 0, "", 2, -1, false,
                                             nullptr, 0, nullptr, &keys, &records);
            scopeSent = true;
        }
    }
    if (!sent && !scopeSent)
    {
        for (int line = 0; line < 4; ++line)
            m_QueryDialog.SetMessageBoxText(CStdStr<char>(""), line);
        m_QueryDialog.RemoveCancelButton(true);
        m_QueryDialog.SetDialogFunction(0);
        m_QueryDialog.SetMessageBoxText(CStdStr<char>("You did not select anything to transform"), 0);
        m_QueryDialog.SetMessageBoxText(CStdStr<char>("Transform aborted"), 1);
        m_QueryDialog.CentreDialog();
        m_QueryDialog.DoModal();
        m_QueryDialog.SetFocus(true);
    }
}
