#include "PresetDialogs.h"

#include "AutomationPresetManager.h"
#include "BMAContainer.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "DialogPanel.h"
#include "GridControl.h"
#include "InternalRoutingTable.h"
#include "MultiLineTextBox.h"
#include "ParameterAddressing.h"
#include "PresetGrid.h"
#include "TextBox.h"

#include <cstdarg>
#include <cstdio>

namespace
{
constexpr long kOk = 105;
constexpr long kCancel = 106;
constexpr long kTitle = 15825;
constexpr long kBrowserGrid = 15820;
constexpr long kStoreGrid = 15833;
constexpr long kNameBox = 15821;
constexpr long kAuthorBox = 15822;
constexpr long kNotesBox = 15826;
constexpr int kQueryLayout = 98;
constexpr int kInsertPreset = 37;
constexpr unsigned kReleased = 4;
constexpr unsigned kSelected = 8;
constexpr unsigned kAnsweredOk = 11;
constexpr unsigned long kBlack = 0xFF000000ul;
constexpr unsigned long kTitleColour = 0xFFA47C62ul;

long SenderID(CWnd& dialog, CWnd* sender)
{
    return sender != nullptr && sender->GetUnsafeParentWnd() == &dialog ? sender->GetResourceID() : -2;
}

// The dialogs never move: a move is offered to the children only.
bool MoveWithoutDrag(CDialog& dialog, CPoint const& point, CPoint& lastMouse)
{
    return DialogInput::Move(dialog, point, dialog.IsModal(), false, false, CPoint(0, 0), lastMouse);
}
}  // namespace

namespace PresetDialogs
{
void Log(const char* format, ...)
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

void CreateQueryBox(CWnd& owner, CQueryMessageBoxDialog& box)
{
    box.CreateWindow(&owner, CRect(10, 10, 400, 150), CStdStr<char>("O.k"), 0);
    owner.AddToMap(&box);
    box.InitialiseFonts();
    box.OnInitDynamicResources();
    box.AddWndDynamicResources(kQueryLayout);
    box.OnInit();
}

void AskQuestion(CQueryMessageBoxDialog& box, int function, const char* line1, const char* line2, bool hideCancel)
{
    for (int line = 0; line < 4; ++line)
        box.SetMessageBoxText(CStdStr<char>(""), line);
    box.SetDialogFunction(function);
    box.SetMessageBoxText(CStdStr<char>(line1), 0);
    box.SetMessageBoxText(CStdStr<char>(line2), 1);
    box.RemoveCancelButton(hideCancel);
    box.CentreDialog();
    box.DoModal();
    box.SetFocus(true);
}

void CloseWithOk(CDialog& dialog)
{
    dialog.SetVisible(false);
    dialog.SetFocus(false);
    if (CWnd* parent = dialog.GetUnsafeParentWnd())
        parent->OnNotifyParent(&dialog, kAnsweredOk, 0, 0, 0, 0);
}
}  // namespace PresetDialogs

using PresetDialogs::Log;

namespace
{
// The preset grid gridID of a dialog, filtered to the preset type and path, under the type's name.
void FillGridAndTitle(CWnd& dialog, long gridID, const CPPCPresetLibrary& library, int presetType, int pathType,
                      int path, PresetGrid::EWindow window)
{
    PresetGrid::FillFiltered(dialog, gridID, library, presetType, pathType, path, window);
    if (CWnd* title = dialog.GetDynamicResource(kTitle))
        title->SetWindowText(CPPCArrayHelper::ContextToName(presetType));
}

// The library's preset behind the selected row of grid gridID, or nullptr (no valid selection, or
// the row names no preset of the library, which is logged).
const CPPCPreset* SelectedPreset(CWnd& dialog, long gridID, const CPPCPresetLibrary& library)
{
    auto* grid = dynamic_cast<CGridControl*>(dialog.GetDynamicResource(gridID));
    if (grid == nullptr)
        return nullptr;
    const int row = grid->GetCurrentSel();
    if (row < 0 || row >= grid->GetCount())
        return nullptr;
    Log(" PRESET APPLY ********************** \n");
    Log(" selection is %d \n", row);
    const unsigned long index = grid->GetItemData2UL(row);
    if (index >= static_cast<unsigned long>(library.GetSize()))
    {
        Log("Preset ID could not be found!!!!!!!!!!!\n");
        return nullptr;
    }
    return &library[static_cast<int>(index)];
}
}  // namespace

// ---- preset browser ---------------------------------------------------------------------------

CPresetLoadDialog::CPresetLoadDialog() { SetObjectName("CPresetLoadDialog"); }

bool CPresetLoadDialog::Raise(int presetType, int pathType, int path, const CPPCPresetLibrary& library)
{
    if (presetType == 0 || !PresetDialogs::IsRaisablePathType(pathType))
        return false;
    m_enPresetType = presetType;
    m_enPathType = pathType;
    m_nPath = path;
    m_PresetLibrary = library;
    CentreDialog();
    DoModal();
    SetFocus(true);
    return true;
}

void CPresetLoadDialog::OnPostCreate()
{
    AddWndDynamicResources(cnLayout);
    PresetDialogs::CreateQueryBox(*this, m_QueryDialog);
}

void CPresetLoadDialog::OnInit()
{
    if (auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kBrowserGrid)))
        PresetGrid::DeclareColumns(*grid, PresetGrid::EWindow::Browser);
    for (long id : {15821L, 15822L, 15824L, 15823L})
        SetControlTextAttributes<CTextBox>(id, 12, true, false, kBlack, false, 255, false);
    SetControlTextAttributes<CTextBox>(kTitle, 12, true, false, kTitleColour, false, 255, false);
}

bool CPresetLoadDialog::OnUpdateControlWithGlobalData()
{
    FillGridAndTitle(*this, kBrowserGrid, m_PresetLibrary, m_enPresetType, m_enPathType, m_nPath,
                     PresetGrid::EWindow::Browser);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CPresetLoadDialog::OnPaint(CDC* dc)
{
    PaintDialogPanel(*this, dc, 1424);
    return CWnd::OnPaint(dc);
}

bool CPresetLoadDialog::OnMouseMove(CPoint const& point) { return MoveWithoutDrag(*this, point, m_ptLastMouse); }

bool CPresetLoadDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code != kReleased)
        return true;
    const long id = SenderID(*this, sender);
    if (id == kOk)
        OnClickedOkUp(0);
    else if (id == kCancel)
        OnClickedCancel(0);
    return true;
}

void CPresetLoadDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
    OnClickedPresetLoad(0);
    if (CWnd* parent = GetUnsafeParentWnd())
        parent->OnNotifyParent(this, kAnsweredOk, 0, 0, 0, 0);
}

void CPresetLoadDialog::OnClickedCancel(int)
{
    SetVisible(false);
    SetFocus(false);
}

void CPresetLoadDialog::OnClickedPresetLoad(int)
{
    const CPPCPreset* selected = SelectedPreset(*this, kBrowserGrid, m_PresetLibrary);
    if (selected == nullptr)
        return;
    CPPCPreset preset = *selected;
    if (!preset.IsValid())
        preset.GetPPCArray().SetValid(true);
    Log("applying preset of size - %d \n", preset.GetSize());
    if (!preset.IsTimed())
        preset.ApplyAll(PresetGrid::IsPathFree(m_enPresetType) ? -1 : m_nPath);
    Log(" new path is is %d \n", m_nPath);
    Log(" ppc size for application is %d \n", preset.GetSize());
}

// ---- store preset -----------------------------------------------------------------------------

CPresetSaveDialog::CPresetSaveDialog(CPPCArrayHelper& helper) : m_PPCArrayHelper(helper)
{
    SetObjectName("CPresetSaveDialog");
}

bool CPresetSaveDialog::Raise(int presetType, int pathType, int path, CPPCPresetLibrary& library)
{
    if (presetType == 0 || !PresetDialogs::IsRaisablePathType(pathType))
        return false;
    m_enPresetType = presetType;
    m_enPathType = pathType;
    m_nPath = path;
    SetLoadedPresetFile(library);
    CentreDialog();
    DoModal();
    SetFocus(true);
    return true;
}

void CPresetSaveDialog::SetLoadedPresetFile(CPPCPresetLibrary& library)
{
    m_PresetLibrary = library;
    if (CWnd* notes = GetDynamicResource(kNotesBox))
        notes->SetWindowText(CStdStr<char>(""));
    if (CWnd* name = GetDynamicResource(kNameBox))
        name->SetWindowText(CPPCArrayHelper::ContextToName(m_enPresetType));
    if (CWnd* author = GetDynamicResource(kAuthorBox))
        author->SetWindowText(m_PresetLibrary.GetLibraryOwner());
}

void CPresetSaveDialog::SetVisible(bool visible)
{
    if (visible)
    {
        CStdStr<char> name;
        m_PresetLibrary.SuggestName(static_cast<CPPCArrayHelper::tagPresetType>(m_enPresetType), name);
        if (CWnd* box = GetDynamicResource(kNameBox))
            box->SetWindowText(name);
        Capture();
    }
    CWnd::SetVisible(visible);
}

void CPresetSaveDialog::Capture()
{
    CPPCArray array(*m_cbaConsoleData);
    if (m_PPCArrayHelper.GetArray(static_cast<CPPCArrayHelper::tagPresetType>(m_enPresetType),
                                  static_cast<tagenVirtualPathType>(m_enPathType), array))
        Log("array was found \n");
    if (m_enPresetType == kInsertPreset)
    {
        if (CInternalRoutingTable* table = GetInternalRoutingTable())
            table->CreateInsertPreset(array);
        array.RefreshAll(-1);
    }
    else
        array.RefreshAll(PresetGrid::IsPathFree(m_enPresetType) ? -1 : m_nPath);
    m_Preset.InitialiseWithTemplateArray(array, -1, false);
    m_Preset.TimeStamp();
    Log("size is  = %d \n", array.GetSize());
    Log("m_enPathType = %d \n", m_enPathType);
}

CStdStr<char> CPresetSaveDialog::ContextText(int presetType, int pathType)
{
    if (pathType < 0 || pathType >= canNumPathTypes || PresetGrid::IsPathFree(presetType))
        return CStdStr<char>("none");
    return CStdStr<char>(pachPathTypeNames[pathType]);
}

void CPresetSaveDialog::OnPostCreate()
{
    AddWndDynamicResources(cnLayout);
    PresetDialogs::CreateQueryBox(*this, m_QueryDialog);
}

void CPresetSaveDialog::OnInit()
{
    if (auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kStoreGrid)))
        PresetGrid::DeclareColumns(*grid, PresetGrid::EWindow::Store);
    const struct
    {
        long id;
        const char* text;
    } texts[] = {{kNameBox, "Name"}, {kAuthorBox, "Author"}, {kTitle, "Type"}, {kNotesBox, ""}};
    for (const auto& t : texts)
        if (CWnd* box = GetDynamicResource(t.id))
            box->SetWindowText(CStdStr<char>(t.text));
    SetControlTextAttributes<CTextBox>(kNameBox, 12, true, false, kBlack, false, 255, false);
    SetControlTextAttributes<CTextBox>(kAuthorBox, 12, true, false, kBlack, false, 255, false);
    SetControlTextAttributes<CTextBox>(kTitle, 12, true, false, kTitleColour, false, 255, false);
    for (long id : {kNameBox, kAuthorBox})
        if (auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(id)))
            box->SetClipTextFull(true);
    SetControlTextAttributes<CMultiLineTextBox>(kNotesBox, 12, true, false, kBlack, false, -1, false);
}

bool CPresetSaveDialog::OnUpdateControlWithGlobalData()
{
    FillGridAndTitle(*this, kStoreGrid, m_PresetLibrary, m_enPresetType, m_enPathType, m_nPath,
                     PresetGrid::EWindow::Store);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CPresetSaveDialog::OnPaint(CDC* dc)
{
    PaintDialogPanel(*this, dc, 1423);
    return CWnd::OnPaint(dc);
}

bool CPresetSaveDialog::OnMouseMove(CPoint const& point) { return MoveWithoutDrag(*this, point, m_ptLastMouse); }

bool CPresetSaveDialog::OnNotifyParent(CWnd* sender, unsigned code, long a, long, long, long)
{
    if (sender == &m_QueryDialog)
    {
        if (code == kAnsweredOk)
            OnPositiveResponseFromQueryDialog(static_cast<int>(a));
        return true;
    }
    const long id = SenderID(*this, sender);
    if (code == kReleased && id == kOk)
        OnClickedOkUp(0);
    else if (code == kReleased && id == kCancel)
    {
        SetVisible(false);
        SetFocus(false);
    }
    else if (code == kSelected && id == kStoreGrid)
        OnSelChangePresetNameToSave(0);
    return true;
}

void CPresetSaveDialog::OnClickedOkUp(int)
{
    Log("CPresetSaveDialog::OnClickedOkUp");
    CStdStr<char> name, author, notes;
    GetControlText<CTextBox>(kNameBox, name);
    GetControlText<CTextBox>(kAuthorBox, author);
    GetControlText<CMultiLineTextBox>(kNotesBox, notes);
    const bool known = m_enPathType >= 0 && m_enPathType < canNumPathTypes;
    Log("saved context was %s", known ? pachPathTypeNames[m_enPathType] : "none");
    m_Preset.SetPresetDescriptions(CPPCArrayHelper::ContextToName(m_enPresetType),
                                   ContextText(m_enPresetType, m_enPathType), "ID", name, notes, author, "other");
    Log("adding preset \n");
    if (!AddOrReplacePreset(true))
        return;
    Close();
}

void CPresetSaveDialog::Close() { PresetDialogs::CloseWithOk(*this); }

void CPresetSaveDialog::Ask(int function, const char* line1, const char* line2, bool hideCancel)
{
    PresetDialogs::AskQuestion(m_QueryDialog, function, line1, line2, hideCancel);
}

bool CPresetSaveDialog::AddOrReplacePreset(bool store)
{
    const int index = m_PresetLibrary.FindPreset(m_Preset.GetPresetName());
    if (index != -1)
    {
        Log("start warning\n");
        Ask(cnOverwrite, "There is already an existing preset of that name", "Do you wish to overwrite ?", false);
        return false;
    }
    Log("normal op\n");
    m_PresetLibrary.AddPreset(m_Preset);
    if (m_pPresetManager == nullptr || !store)
        return true;
    if (m_pPresetManager->StorePreset(m_PresetLibrary, true, true))
        return true;
    Ask(cnTooLarge, "This Preset file is too large to save ", "and may cause performance issues, remove some presets",
        true);
    return false;
}

void CPresetSaveDialog::OnPositiveResponseFromQueryDialog(int function)
{
    if (function != cnOverwrite)
        return;
    const int index = m_PresetLibrary.FindPreset(m_Preset.GetPresetName());
    if (index != -1)
    {
        Log("overwrite\n");
        m_PresetLibrary[index] = m_Preset;
        m_PresetLibrary.SetModified(true);
    }
    else
        Log("We shouldn't be here, we existed a short time ago !!!!!!!!!!!\n");
    if (m_pPresetManager == nullptr || m_pPresetManager->StorePreset(m_PresetLibrary, true, true))
    {
        Close();
        return;
    }
    Ask(cnTooLarge, "This Preset file is to large to save ", "and may cause performance issues, remove some presets",
        true);
}

void CPresetSaveDialog::OnSelChangePresetNameToSave(int)
{
    const CPPCPreset* selected = SelectedPreset(*this, kStoreGrid, m_PresetLibrary);
    if (selected == nullptr)
        return;
    const CPPCPreset& preset = *selected;
    Log("applying preset of size - %d \n", preset.GetSize());
    if (CWnd* name = GetDynamicResource(kNameBox))
        name->SetWindowText(preset.GetPresetName());
}
