#include "PresetManagerView.h"

#include "AutomationPresetManager.h"
#include "BitmapButton.h"
#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "GridControl.h"
#include "PresetGrid.h"
#include "ServiceFileNames.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
constexpr long kNew = 5555;
constexpr long kLoad = 5516;
constexpr long kClose = 5559;
constexpr long kSave = 5514;
constexpr long kSaveAs = 5515;
constexpr long kDelete = 5533;
constexpr long kImport = 5571;
constexpr long kNameBox = 15823;
constexpr long kAuthorBox = 15824;
constexpr long kGrid = 15820;
constexpr unsigned kReleased = 4;
constexpr unsigned kAnsweredOk = 11;
const char kNoLibrary[] = "<<none>>";
const char kLostComms[] = "Lost Comms ...";

struct SButtonRow
{
    long id;
    int x, y;
    int up, down;
    int label, toolTip;
    bool genericFace;
};
constexpr SButtonRow kButtons[] = {
    {kNew, 6, 5, 6378, 1661, 1410, 1411, true},      {kLoad, 62, 5, 6349, 6348, 1412, 1413, true},
    {kClose, 996, 6, 1446, 1445, 1414, 1415, false}, {kSave, 122, 5, 6351, 6350, 1416, 1417, false},
    {kSaveAs, 179, 5, 6354, 6353, 1418, 1419, true}, {kDelete, 6, 39, 6337, 6336, 1421, 1422, true},
    {kImport, 73, 39, 1425, 1425, 1423, 1424, true},
};

CGlobalResourceDescriptor Row(long id, long type, int x, int y)
{
    CGlobalResourceDescriptor r;
    r.SetResourceID(id);
    r.SetResourceType(type);
    r.SetParentID(CPresetManagerView::cnLayout);
    r.SetTopLeft(CPoint(x, y));
    r.SetPathType(-1);
    r.SetPath(-1);
    r.SetParameter(-1);
    r.SetText(CStdStr<char>(""));
    return r;
}

std::string TrimmedRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool Loaded(const CStdStr<char>& name) { return !name.empty() && name != kNoLibrary; }

void TextAttributes(CWnd& page, long id, int sizeIndex, bool bold, bool italic, unsigned long colour, bool fill,
                    int maxLength)
{
    auto* box = dynamic_cast<CTextBox*>(page.GetDynamicResource(id));
    if (box == nullptr)
        return;
    box->m_ulTextColour = colour;
    box->m_bUseTextColour = true;
    if (CUTF8StringTable* table = GetUTFTable())
        box->SetFont(table->LookupFont(table->m_nLanguage, sizeIndex, bold, italic));
    box->m_bDrawBackGround = fill;
    if (maxLength != -1)
        box->m_nMaxChars = maxLength;
}
}  // namespace

using PresetDialogs::Log;

CPresetManagerView::CPresetManagerView(CPPCPresetLibrary& library, CPPCArrayHelper& arrayHelper)
    : CWnd(nullptr), m_rPresetLibrary(library), m_PresetSaveDialog(arrayHelper)
{
    SetObjectName("PresetManagerView");
}

void CPresetManagerView::SetPresetManager(CAutomationPresetManager* client)
{
    m_pPresetManager = client;
    m_PresetSaveDialog.m_pPresetManager = client;
}

void CPresetManagerView::SetFilingSystemManager(CFilingSystemManager* filing)
{
    m_PresetLoadFileDialog.m_pFilingSystemManager = filing;
    m_PresetSaveAsDialog.m_pFilingSystemManager = filing;
}

void CPresetManagerView::SetVisible(bool visible)
{
    if (!IsVisible() && visible)
        m_bUpdateGrid = true;
    CWnd::SetVisible(visible);
}

void CPresetManagerView::OnInitDynamicResources()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    for (const SButtonRow& b : kButtons)
    {
        CGlobalResourceDescriptor r = Row(b.id, 43, b.x, b.y);
        r.SetFlags(0x23000002);
        r.SetUpBitmapID(b.up);
        r.SetDownBitmapID(b.down);
        r.SetColourParameter1(0xFFFFFFFFul);
        r.SetColourParameter2(0xFF000000ul);
        r.m_nUTF8StringID = b.label;
        r.m_nUTF8StringIDToolTip = b.toolTip;
        r.m_bDrawGenericFrame = b.genericFace;
        list.Add(r);
    }
    for (const auto& box : {std::make_pair(kNameBox, CRect(378, 7, 645, 27)), std::make_pair(kAuthorBox, CRect(799, 7, 986, 27))})
    {
        CGlobalResourceDescriptor r = Row(box.first, 5, box.second.left, box.second.top);
        r.SetRightBottom(CPoint(box.second.right, box.second.bottom));
        r.SetFlags(0x62);
        list.Add(r);
    }
    CGlobalResourceDescriptor grid = Row(kGrid, 27, 4, 72);
    grid.SetRightBottom(CPoint(1020, 692));
    list.Add(grid);
}

void CPresetManagerView::OnPostCreate()
{
    AddWndDynamicResources(cnLayout);
    auto sized = [](int image) {
        const CRect size = WndImageBounds(image);
        return CRect(20, 30, 20 + size.Width(), 30 + size.Height());
    };
    m_PresetLoadFileDialog.CreateAsChildOf(this, sized(1611), "", -1, CPresetLoadFileDialog::cnLayout);
    m_PresetSaveAsDialog.CreateAsChildOf(this, sized(1613), "", -1, -1);
    m_QueryDialog.CreateAsChildOf(this, CRect(10, 10, 400, 150), "O.k", 0, 98);
    m_EditStringDialog.CreateAsChildOf(this, CRect(10, 10, 400, 150), "O.k", 0, 99);
    m_PresetSaveDialog.CreateAsChildOf(this, sized(1423), "", -1, -1);
}

void CPresetManagerView::OnInit()
{
    if (auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kGrid)))
        PresetGrid::DeclareColumns(*grid, PresetGrid::EWindow::Library);
    TextAttributes(*this, kNameBox, 12, true, false, 0xFFFFFFFFul, false, 255);
    TextAttributes(*this, kAuthorBox, 12, true, false, 0xFFFFFFFFul, false, 255);
}

bool CPresetManagerView::OnUpdateControlWithGlobalData()
{
    CStdStr<char> loaded;
    bool unsaved = true;
    if (m_pPresetManager != nullptr)
    {
        unsaved = m_pPresetManager->GetIsDirty();
        loaded = m_pPresetManager->GetCurrentLoadedFiled();
    }
    if (auto* save = dynamic_cast<CBitmapButton*>(GetDynamicResource(kSave)))
    {
        if (unsaved && loaded != kNoLibrary)
            save->LoadButtonImages(6352, 6350, 6350, 6352);
        else
            save->LoadButtonImages(6351, 6350, 6350, 6351);
    }
    const bool showLibrary = loaded != kNoLibrary && m_rPresetLibrary.GetLibraryName() != kLostComms;
    CWnd* name = GetDynamicResource(kNameBox);
    if (name != nullptr && !name->GotFocus())
        name->SetWindowText(showLibrary ? loaded : CStdStr<char>(kNoLibrary));
    CWnd* author = GetDynamicResource(kAuthorBox);
    if (author != nullptr && !author->GotFocus())
        author->SetWindowText(showLibrary ? m_rPresetLibrary.GetLibraryOwner() : CStdStr<char>(kNoLibrary));
    if (m_bUpdateGrid)
        UpdateGrid();
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CPresetManagerView::OnPaint(CDC* dc)
{
    DrawPageString(dc, 1037);
    if (m_pPresetManager != nullptr)
    {
        if (Loaded(m_pPresetManager->GetCurrentLoadedFiled()))
        {
            ShowPresetControls(true);
            DrawBackGround(dc, 1422);
            if (dc != nullptr)
            {
                dc->Blit(WndImage(1430), 0, 699);
                dc->Blit(WndImage(1431), 0, 237);
                dc->Blit(WndImage(1432), 1019, 237);
            }
        }
        else
        {
            DrawBackGround(dc, 1443);
            ShowPresetControls(false);
        }
    }
    return CWnd::OnPaint(dc);
}

void CPresetManagerView::ShowPresetControls(bool show)
{
    for (long id : {kDelete, kImport, kGrid})
        if (CWnd* control = GetDynamicResource(id))
            control->SetVisible(show);
}

void CPresetManagerView::UpdateGrid()
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kGrid));
    if (grid == nullptr)
        return;
    PresetGrid::FillGrouped(*grid, m_rPresetLibrary);
    m_bUpdateGrid = false;
}

bool CPresetManagerView::OnNotifyParent(CWnd* child, unsigned code, long a, long, long, long)
{
    if (child == nullptr)
        return true;
    if (code == kAnsweredOk)
    {
        if (child == &m_PresetLoadFileDialog)
            OnPositiveResponseFromFilingLoadDialog(0);
        else if (child == &m_PresetSaveAsDialog)
            OnPositiveResponseFromFilingSaveDialog(0);
        else if (child == &m_QueryDialog)
            OnPositiveResponseFromQueryDialog(static_cast<int>(a));
        else if (child == &m_EditStringDialog)
            OnPositiveResponseFromFilingNewDialog(0);
        return true;
    }
    if (code != kReleased || child->GetUnsafeParentWnd() != this)
        return true;
    switch (child->GetResourceID())
    {
    case kNew: OnClickedFilingNew(0); break;
    case kLoad: OnClickedOpenFilingLoad(0); break;
    case kImport: OnClickedImport(0); break;
    case kSave: OnClickedFilingSave(0); break;
    case kSaveAs: OnClickedOpenFilingSaveAs(0); break;
    case kClose: OnClickedUnloadPresetLibraryButton(0); break;
    case kDelete: OnClickedDeleteButton(0); break;
    default: break;
    }
    return true;
}

void CPresetManagerView::Open(CDialog& dialog)
{
    dialog.CentreDialog();
    dialog.DoModal();
    dialog.SetFocus(true);
}

void CPresetManagerView::Ask(int function)
{
    static const char kUnsaved[] = "The Preset Library has not been saved";
    static const char kContinue[] = "Do you wish to continue?";
    switch (function)
    {
    case enAskDelete:
        PresetDialogs::AskQuestion(m_QueryDialog, function, "Are you sure you want to delete this preset?", "", false);
        break;
    case enNoticeTooLarge:
        PresetDialogs::AskQuestion(m_QueryDialog, function, "This Preset file is too large to save ",
                                   "and may cause performance issues, remove some presets", true);
        break;
    default: PresetDialogs::AskQuestion(m_QueryDialog, function, kUnsaved, kContinue, false); break;
    }
}

// ---- New -----------------------------------------------------------------------------------------

void CPresetManagerView::OnClickedFilingNew(int)
{
    m_EditStringDialog.SetLabel("Enter new Library name:");
    m_EditStringDialog.SetLabel2("");
    m_EditStringDialog.SetMessageBoxText("Libraryname");
    m_EditStringDialog.SetMessageBoxText2("Author");
    Open(m_EditStringDialog);
    m_EditStringDialog.SetTextFocus();
    m_EditStringDialog.m_bTwoBoxes = true;
    m_EditStringDialog.SetHasOverwrite(true);
    m_EditStringDialog.m_bValidate = true;
}

void CPresetManagerView::OnPositiveResponseFromFilingNewDialog(int)
{
    if (m_pPresetManager != nullptr && m_pPresetManager->GetIsDirty())
        Ask(enAskNew);
    else
        NewPresetLibrary(m_EditStringDialog.GetMessageBoxText(true), m_EditStringDialog.GetMessageText2(true), false);
    m_bUpdateGrid = true;
}

void CPresetManagerView::NewPresetLibrary(CStdStr<char> const& name, CStdStr<char> const& author, bool keepPresets)
{
    // The name becomes a library file on the console: one that is no plain file name changes nothing.
    const std::string fileName = TrimmedRight(name);
    if (!IsPlainServiceFileName(fileName))
    {
        Log("CPresetManagerView::NewPresetLibrary - \"%s\" is not a preset library file name\n", name.c_str());
        return;
    }
    m_rPresetLibrary.CreateLibrary(name, author, keepPresets);
    if (m_pPresetManager != nullptr)
    {
        m_pPresetManager->CreateNewPresetFile(CStdStr<char>(fileName.c_str()), m_EditStringDialog.GetIsOverwriteEnabled());
        m_bUpdateGrid = true;
    }
}

// ---- Load and Import -----------------------------------------------------------------------------

void CPresetManagerView::OnClickedOpenFilingLoad(int)
{
    Open(m_PresetLoadFileDialog);
    m_PresetLoadFileDialog.m_bImport = false;
}

void CPresetManagerView::OnClickedImport(int)
{
    Open(m_PresetLoadFileDialog);
    m_PresetLoadFileDialog.m_bImport = true;
}

void CPresetManagerView::OnPositiveResponseFromFilingLoadDialog(int)
{
    if (m_pPresetManager != nullptr && m_pPresetManager->GetIsDirty())
        Ask(enAskLoad);
    else
        LoadPresetLibrary(m_PresetLoadFileDialog.GetSelectedFilename(), m_PresetLoadFileDialog.m_bImport);
    m_bUpdateGrid = true;
}

void CPresetManagerView::LoadPresetLibrary(CStdStr<char> const& fileName, bool import)
{
    if (m_pPresetManager != nullptr)
    {
        if (import)
            m_pPresetManager->ImportPresetFile(fileName);
        else
            m_pPresetManager->LoadPresetFile(fileName);
    }
    m_bUpdateGrid = true;
}

// ---- Save, Save As, Close ------------------------------------------------------------------------

void CPresetManagerView::OnClickedFilingSave(int)
{
    if (m_pPresetManager != nullptr)
        m_pPresetManager->SaveLoadedPresetFile();
}

void CPresetManagerView::OnClickedOpenFilingSaveAs(int)
{
    if (m_pPresetManager != nullptr && Loaded(m_pPresetManager->GetCurrentLoadedFiled()))
        Open(m_PresetSaveAsDialog);
}

void CPresetManagerView::OnPositiveResponseFromFilingSaveDialog(int)
{
    SavePresetLibrary(m_PresetSaveAsDialog.GetSelectedFilename(), true, m_PresetSaveAsDialog.GetIsOverwriteEnabled());
}

void CPresetManagerView::SavePresetLibrary(CStdStr<char> const& fileName, bool saveAs, bool overwrite)
{
    if (m_pPresetManager == nullptr)
        return;
    if (saveAs)
        m_pPresetManager->SaveLoadedPresetFileAs(CStdStr<char>(TrimmedRight(fileName).c_str()), overwrite);
    else
        m_pPresetManager->SaveLoadedPresetFile();
}

void CPresetManagerView::OnClickedUnloadPresetLibraryButton(int)
{
    if (m_pPresetManager != nullptr)
    {
        if (m_pPresetManager->GetIsDirty())
            Ask(enAskClose);
        else
            m_pPresetManager->UnloadPresetFile();
    }
    m_bUpdateGrid = true;
}

// ---- Delete --------------------------------------------------------------------------------------

void CPresetManagerView::OnClickedDeleteButton(int)
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kGrid));
    if (grid == nullptr)
        return;
    const int row = grid->GetCurrentSel();
    if (row < 0 || row >= grid->GetCount())
        return;
    // The answer comes later, perhaps after the library was replaced: remember what is asked about.
    m_nDeleteIndex = -1;
    m_strDeleteName.clear();
    const unsigned long index = grid->GetItemData2UL(row);
    if (index != PresetGrid::culHeadingRow && index < static_cast<unsigned long>(m_rPresetLibrary.GetSize()))
    {
        m_nDeleteIndex = static_cast<int>(index);
        m_strDeleteName = m_rPresetLibrary[m_nDeleteIndex].GetPresetName();
    }
    Ask(enAskDelete);
}

void CPresetManagerView::OnPositiveResponseFromQueryDialog(int function)
{
    switch (function)
    {
    case enAskDelete: {
        auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kGrid));
        if (grid == nullptr)
            return;
        const int index = m_nDeleteIndex;
        m_nDeleteIndex = -1;
        if (index >= 0 && index < m_rPresetLibrary.GetSize() && m_rPresetLibrary[index].GetPresetName() == m_strDeleteName)
        {
            m_rPresetLibrary.RemovePreset(index);
            if (m_pPresetManager != nullptr && !m_pPresetManager->StorePreset(m_rPresetLibrary, true, true))
                Ask(enNoticeTooLarge);
        }
        else if (index >= 0)
            Log("CPresetManagerView - preset \"%s\" is no longer at %d: nothing deleted\n", m_strDeleteName.c_str(), index);
        grid->SetSel(-1);
        m_bUpdateGrid = true;
        break;
    }
    case enAskLoad:
        LoadPresetLibrary(m_PresetLoadFileDialog.GetSelectedFilename(), m_PresetLoadFileDialog.m_bImport);
        break;
    case enAskNew:
        NewPresetLibrary(m_EditStringDialog.GetMessageBoxText(true), m_EditStringDialog.GetMessageText2(true), false);
        m_bUpdateGrid = true;
        break;
    case enAskClose:
        if (m_pPresetManager != nullptr)
        {
            m_pPresetManager->UnloadPresetFile();
            m_bUpdateGrid = true;
        }
        break;
    default: break;
    }
}
