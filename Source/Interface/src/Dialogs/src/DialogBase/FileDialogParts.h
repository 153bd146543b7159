#pragma once
// Parts shared by the load and save dialogs of the file pages (show files, preset library files):
// the name box over the file list and the OK / Cancel buttons.

#include "Dialog.h"
#include "ListBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace FileDialogParts
{
constexpr long kOkButton = 105;
constexpr long kCancelButton = 106;
// The cancel button of the notice box laid over a file dialog.
constexpr long kQueryCancelButton = 112;

// The file list listID in the string table's list font (one row at a time when single), and the
// name box nameID above it open for typing up to 255 characters.
inline void PrepareList(CWnd& dialog, long listID, long nameID, bool single)
{
    if (auto* list = dynamic_cast<CListBox*>(dialog.GetDynamicResource(listID)))
    {
        if (CUTF8StringTable* table = GetUTFTable())
            list->SetFont(table->LookupFont(table->m_nLanguage, 4));
        if (single)
            list->SetMultiSel(false);
    }
    if (auto* name = dynamic_cast<CTextBox*>(dialog.GetDynamicResource(nameID)))
    {
        name->SetReadOnly(false);
        name->m_nMaxChars = 255;
    }
}

// A release of one of the dialog's own buttons: OK runs `ok`; Cancel and the notice box's cancel
// hide the dialog without telling the owner; every other code and sender is ignored.
template <typename Ok>
void OnButtonReleased(CDialog& dialog, CWnd* sender, unsigned code, Ok ok)
{
    if (code != enNotifyRelease || sender == nullptr || sender->GetUnsafeParentWnd() != &dialog)
        return;
    const long id = sender->GetResourceID();
    if (id == kOkButton)
        ok();
    else if (id == kCancelButton || id == kQueryCancelButton)
    {
        dialog.SetVisible(false);
        dialog.SetFocus(false);
    }
}
}  // namespace FileDialogParts
