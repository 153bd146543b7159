#include "QrtEQConfigDialog.h"

#include "BMAContainer.h"
#include "DC.h"
#include "ListBox.h"
#include "PresetDialogs.h"
#include "PresetGrid.h"
#include "UTF8StringTable.h"

namespace
{
constexpr long kTypeList = 15849;
constexpr long kContextList = 15848;
constexpr long kAdd = 15846;
constexpr long kOk = 105;
constexpr unsigned kReleased = 4;
constexpr unsigned kSelected = 8;
constexpr int kFirstSlot = 109;
constexpr int kLastSlot = 123;
constexpr unsigned long kRowColour = 0x96000000ul;
}  // namespace

const CQrtEQConfigDialog::STypeEntry CQrtEQConfigDialog::caTypeList[28] = {
    {"Nothing", 0},           {"Whole Channel", 1},      {"Config", 2},         {"Input EQ", 3},
    {"Compressor", 4},        {"Gate", 5},               {"Bus Sends", 6},      {"Dynamics", 7},
    {"Output EQ", 8},         {"Fader", 9},              {"Fx Unit", 10},       {"Drop Down Preset", 11},
    {"Channel Name Sheet", 12}, {"Output Name Sheet", 13}, {"Group Name Sheet", 14}, {"Fader Macro", 15},
    {"Surround Macro", 16},   {"Preferences", 17},       {"Whole FX Rack", 18}, {"Exernal Routing", 24},
    {"System Setup", 25},     {"Store Scope", 26},       {"Recall Scope", 27},  {"GEQ Name Sheet", 19},
    {"Whole GEQ Rack", 20},   {"GEQ Unit", 21},          {"Midi Preset", 22},   {"GPIO Preset", 23},
};

CQrtEQConfigDialog::CQrtEQConfigDialog(CPPCArrayHelper& helper) : m_PPCArrayHelper(helper)
{
    SetObjectName("CQrtEQConfigDialog");
}

void CQrtEQConfigDialog::OnPostCreate() { AddWndDynamicResources(cnLayout); }

void CQrtEQConfigDialog::OnInit()
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kTypeList));
    if (list == nullptr)
        return;
    for (const STypeEntry& entry : caTypeList)
        list->AddItem(entry.text, entry.presetType, kRowColour);
    list->SetSel(0);
    if (CUTF8StringTable* table = GetUTFTable())
        list->SetFont(table->LookupFont(table->m_nLanguage, 1));
    list->SetSuppressCurrentSelection(false);
    list->FillCurrentSelection(true);
}

bool CQrtEQConfigDialog::OnUpdateControlWithGlobalData()
{
    if (auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kTypeList)))
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItemData(i) == m_enPresetType)
            {
                list->SetSel(i);
                break;
            }
    if (auto* contexts = dynamic_cast<CListBox*>(GetDynamicResource(kContextList)))
    {
        contexts->Clear();
        for (int parameter = kFirstSlot; parameter <= kLastSlot; ++parameter)
        {
            int type = 0;
            m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enGlobals, 0, parameter, type);
            if (type != 0)
                contexts->AddItem(CPPCArrayHelper::ContextToName(type), 0, kRowColour);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CQrtEQConfigDialog::OnSelChangeContextEvent(int)
{
    if (auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kTypeList)))
        if (list->GetCurrentSel() >= 0 && list->GetCurrentSel() < list->GetCount())
            m_enPresetType = list->GetItemData(list->GetCurrentSel());
}

void CQrtEQConfigDialog::OnClickedAddQrtEQ(int)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enGlobals, 0, kFirstSlot, m_enPresetType, false, false);
    if (GetDynamicResource(kTypeList) != nullptr)
    {
        CPPCArray array(*m_cbaConsoleData);
        m_PPCArrayHelper.GetArray(static_cast<CPPCArrayHelper::tagPresetType>(m_enPresetType),
                                  static_cast<tagenVirtualPathType>(m_enPathType), array);
        const bool keepPaths = PresetGrid::IsPathFree(m_enPresetType) && m_enPresetType != 37;
        array.RefreshAll(keepPaths ? -1 : m_nPath);
        m_Preset.InitialiseWithTemplateArray(array, -1, false);
        m_Preset.TimeStamp();
        m_Preset.SetPresetDescriptions(CPPCArrayHelper::ContextToName(m_enPresetType), "QrtContext", "ID", "QRT", "QRT",
                                       "QRT", "other");
        m_PresetLibrary.CreateLibrary(" ", " ", false);
        m_PresetLibrary.AddPreset(m_Preset);
    }
    PresetDialogs::Log("OnPositiveResponseFromQrtEQDialog addd \n");
}

void CQrtEQConfigDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
    PresetDialogs::Log("OnPositiveResponseFromQrtEQDialog exit  \n");
    if (CWnd* parent = GetUnsafeParentWnd())
        parent->OnNotifyParent(this, 11, 0, 0, 0, 0);
}

bool CQrtEQConfigDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr || sender->GetUnsafeParentWnd() != this)
        return true;
    const long id = sender->GetResourceID();
    if (code == kSelected && id == kTypeList)
        OnSelChangeContextEvent(0);
    else if (code == kReleased && id == kOk)
        OnClickedOkUp(0);
    else if (code == kReleased && id == kAdd)
        OnClickedAddQrtEQ(0);
    return true;
}

bool CQrtEQConfigDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
        dc->DrawAlphaLitSolidRect(GetWindowRect(), 249, 249, 249, 150);
    return CWnd::OnPaint(dc);
}
