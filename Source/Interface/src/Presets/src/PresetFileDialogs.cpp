#include "PresetFileDialogs.h"

#include "Button.h"
#include "DC.h"
#include "DialogPanel.h"
#include "FileDialogParts.h"
#include "FilingSystemManager.h"
#include "ListBox.h"
#include "PresetDialogs.h"
#include "ServiceFileNames.h"

namespace
{
constexpr long kLoadName = 5526;
constexpr long kLoadList = 5527;
constexpr long kSaveName = 5528;
constexpr long kSaveList = 5529;
constexpr long kOverwrite = 5557;
constexpr unsigned char kPresetFileType = 1;
constexpr unsigned long kRowColour = 0x96000000ul;

using PresetDialogs::Log;

std::string TrimmedRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The preset library files of the internal storage, in the order the filing client lists them.
void FillList(CListBox& list, CFilingSystemManager* filing)
{
    if (filing == nullptr)
        return;
    list.Clear();
    for (const CFileInfo& file : filing->GetFiles(0, false))
        if (file.m_ucFileType == kPresetFileType)
            list.AddItem(file.m_strName, 0, kRowColour);
}

// A name may go to the owner as listed, or typed as one plain file name (its trailing blanks,
// which the owner removes, aside).
bool MaySend(const CStdStr<char>& text, CListBox* list, int listed)
{
    if (list != nullptr && listed >= 0 && listed < list->GetCount() && text == list->GetListSelString(listed))
        return true;
    return IsPlainServiceFileName(TrimmedRight(text));
}
}  // namespace

// ---- load and import ---------------------------------------------------------------------------

void CPresetLoadFileDialog::OnPostCreate() { AddWndDynamicResources(cnLayout); }

void CPresetLoadFileDialog::OnInit()
{
    Log("CPresetLoadFileDialog::OnInit\n");
    FileDialogParts::PrepareList(*this, kLoadList, kLoadName, true);
}

void CPresetLoadFileDialog::SetVisible(bool visible)
{
    Log("CPresetLoadFileDialog::SetVisible\n");
    if (visible && m_pFilingSystemManager == nullptr)
        Log("CPresetLoadFileDialog::SetVisible - NULL comms manager\n");
    CWnd::SetVisible(visible);
}

CStdStr<char> CPresetLoadFileDialog::GetSelectedFilename()
{
    CWnd* name = GetDynamicResource(kLoadName);
    if (name == nullptr)
        return CStdStr<char>();
    const CStdStr<char> text(name->GetWindowText().c_str());
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kLoadList));
    if (!MaySend(text, list, list != nullptr ? list->GetCurrentSel() : -1))
        return CStdStr<char>();
    return text;
}

void CPresetLoadFileDialog::OnClickedOkUp(int)
{
    if (GetSelectedFilename().empty())
    {
        Log("CPresetLoadFileDialog - not a preset library file name\n");
        return;
    }
    PresetDialogs::CloseWithOk(*this);
}

bool CPresetLoadFileDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    FileDialogParts::OnButtonReleased(*this, sender, code, [this] { OnClickedOkUp(0); });
    return true;
}

bool CPresetLoadFileDialog::OnUpdateControlWithGlobalData()
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kLoadList));
    CWnd* name = GetDynamicResource(kLoadName);
    if (list != nullptr && name != nullptr)
    {
        const int selection = list->GetCurrentSel();
        FillList(*list, m_pFilingSystemManager);
        if (selection >= 0)
        {
            list->SetSel(selection);
            name->SetWindowText(list->GetListSelString(selection));
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CPresetLoadFileDialog::OnPaint(CDC* dc)
{
    PaintDialogPanel(*this, dc, 1611);
    return CWnd::OnPaint(dc);
}

// ---- save as ----------------------------------------------------------------------------------

void CPresetSaveAsDialog::OnPostCreate() { AddWndDynamicResources(cnLayout); }

void CPresetSaveAsDialog::OnInit()
{
    Log("CPresetSaveAsDialog::OnInit\n");
    FileDialogParts::PrepareList(*this, kSaveList, kSaveName, false);
}

CStdStr<char> CPresetSaveAsDialog::GetSelectedFilename()
{
    CWnd* name = GetDynamicResource(kSaveName);
    if (name == nullptr)
        return CStdStr<char>();
    const CStdStr<char> text(name->GetWindowText().c_str());
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kSaveList));
    if (!MaySend(text, list, m_nLastSelection))
        return CStdStr<char>();
    return text;
}

bool CPresetSaveAsDialog::GetIsOverwriteEnabled()
{
    auto* box = dynamic_cast<CButton*>(GetDynamicResource(kOverwrite));
    return box != nullptr && box->GetButtonState() == CButton::enButtonDown;
}

void CPresetSaveAsDialog::OnClickedOkUp(int)
{
    if (GetSelectedFilename().empty())
    {
        Log("CPresetSaveAsDialog - not a preset library file name\n");
        return;
    }
    PresetDialogs::CloseWithOk(*this);
}

bool CPresetSaveAsDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    FileDialogParts::OnButtonReleased(*this, sender, code, [this] { OnClickedOkUp(0); });
    return true;
}

bool CPresetSaveAsDialog::OnUpdateControlWithGlobalData()
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kSaveList));
    CWnd* name = GetDynamicResource(kSaveName);
    if (list != nullptr && name != nullptr)
    {
        const int selection = list->GetCurrentSel();
        FillList(*list, m_pFilingSystemManager);
        if (selection >= 0 && selection != m_nLastSelection)
        {
            list->SetSel(selection);
            name->SetWindowText(list->GetListSelString(selection));
            m_nLastSelection = selection;
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CPresetSaveAsDialog::OnPaint(CDC* dc)
{
    PaintDialogPanel(*this, dc, 1613);
    return CWnd::OnPaint(dc);
}
