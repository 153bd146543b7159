#include "ShowFileDialogs.h"

#include "DC.h"
#include "DeferredLogger.h"
#include "DialogPanel.h"
#include "FileDialogParts.h"
#include "FilingSystemManager.h"
#include "ListBox.h"
#include "ServiceFileNames.h"

namespace
{
constexpr int kLoadLayout = 131;
constexpr int kSaveLayout = 132;
constexpr int kQueryLayout = 98;
constexpr long kLoadName = 5526;
constexpr long kLoadList = 5527;
constexpr long kSaveName = 5528;
constexpr long kSaveList = 5529;
constexpr long kOverwrite = 5557;
constexpr unsigned kClosed = 11;
constexpr unsigned char kShowFileType = 2;
constexpr unsigned long kRowColour = 0x96000000ul;
const char kEnding[] = ".show";

void Log(const char* text)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, "%s", text);
}

bool RequestShowList(CFilingSystemManager& filing)
{
    return filing.AddRequest(CFilingSystemManager::RT_LIST_SHOW_FILES, kShowFileType, 0, 0, "", "", true,
                             CFilingSystemManager::GetDefaultRequestRetries(CFilingSystemManager::RT_LIST_SHOW_FILES),
                             CFilingSystemManager::GetDefaultResponseTimeout(CFilingSystemManager::RT_LIST_SHOW_FILES),
                             nullptr, nullptr, nullptr);
}

void Close(CDialog& dialog, int function)
{
    dialog.SetVisible(false);
    dialog.SetFocus(false);
    if (CWnd* parent = dialog.GetUnsafeParentWnd())
        parent->OnNotifyParent(&dialog, kClosed, function, 0, 0, 0);
}
}  // namespace

// ---- load ------------------------------------------------------------------------------------

void CAutoLoadFileDialog::OnPostCreate() { AddWndDynamicResources(kLoadLayout); }

void CAutoLoadFileDialog::OnInit()
{
    FileDialogParts::PrepareList(*this, kLoadList, kLoadName, true);
    Log("CAutoLoadFileDialog::OnInit\n");
}

void CAutoLoadFileDialog::SetVisible(bool visible)
{
    if (visible)
    {
        if (m_pFilingSystemManager == nullptr)
            Log("CAutoLoadFileDialog::SetVisible - NULL comms manager\n");
        else if (!m_bShowListRequested)
        {
            if (RequestShowList(*m_pFilingSystemManager))
            {
                Log("requested ********************** RT_LIST_SHOW_FILES!\n");
                m_bShowListRequested = true;
            }
            else
                Log("CAutoLoadFileDialog::SetVisible - Failed request RT_LIST_SHOW_FILES!\n");
        }
    }
    CWnd::SetVisible(visible);
}

CStdStr<char> CAutoLoadFileDialog::GetSelectedFilename()
{
    CWnd* name = GetDynamicResource(kLoadName);
    if (name == nullptr)
        return CStdStr<char>();
    const CStdStr<char>& text = name->GetWindowText();
    // A picked name goes on as the console listed it; a typed one only as one plain file name.
    if (text == m_strPickedName || IsPlainServiceFileName(text))
        return text;
    return CStdStr<char>();
}

bool CAutoLoadFileDialog::OnLButtonDown(CPoint const& point)
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kLoadList));
    if (list != nullptr && list->IsVisible() && !list->OnLButtonDown(point) && list->GetCurrentSel() >= 0)
    {
        const int row = list->GetCurrentSel();
        list->SetSel(row);
        m_strPickedName = list->GetListSelString(row);
        if (CWnd* name = GetDynamicResource(kLoadName))
            name->SetWindowText(m_strPickedName);
        return false;
    }
    return CDialog::OnLButtonDown(point);
}

void CAutoLoadFileDialog::OnClickedOkUp()
{
    // A typed name that is not one plain file name keeps the dialog open.
    if (GetSelectedFilename().empty())
        return;
    Close(*this, m_iDialogFunction);
}

bool CAutoLoadFileDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    FileDialogParts::OnButtonReleased(*this, sender, code, [this] { OnClickedOkUp(); });
    return true;
}

bool CAutoLoadFileDialog::OnUpdateControlWithGlobalData()
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kLoadList));
    if (list != nullptr && GetDynamicResource(kLoadName) != nullptr && m_pFilingSystemManager != nullptr)
    {
        list->Clear();
        for (const CFileInfo& file : m_pFilingSystemManager->GetFiles(0, false))
            if (file.m_ucFileType == kShowFileType)
                list->AddItem(file.m_strName, 0, kRowColour);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAutoLoadFileDialog::OnPaint(CDC* dc)
{
    PaintDialogPanel(*this, dc, 1611);
    return CWnd::OnPaint(dc);
}

// ---- save as ---------------------------------------------------------------------------------

void CAutoSaveAsDialog::OnPostCreate()
{
    AddWndDynamicResources(kSaveLayout);
    m_dlgOverwriteNotice.CreateWindow(this, CRect(10, 10, 400, 150), CStdStr<char>("O.k"), 0);
    AddToMap(&m_dlgOverwriteNotice);
    m_dlgOverwriteNotice.InitialiseFonts();
    m_dlgOverwriteNotice.OnInitDynamicResources();
    m_dlgOverwriteNotice.AddWndDynamicResources(kQueryLayout);
    m_dlgOverwriteNotice.OnInit();
}

void CAutoSaveAsDialog::OnInit()
{
    FileDialogParts::PrepareList(*this, kSaveList, kSaveName, true);
    Log("CAutoSaveAsDialog::OnInit\n");
}

void CAutoSaveAsDialog::SetVisible(bool visible)
{
    if (visible)
    {
        if (m_pFilingSystemManager == nullptr)
            Log("CAutoSaveAsDialog::SetVisible - NULL comms manager\n");
        else if (!RequestShowList(*m_pFilingSystemManager))
            Log("CAutoSaveAsDialog::SetVisible - Failed request RT_LIST_SHOW_FILES!\n");
    }
    m_iDialogFunction = 0;
    CWnd::SetVisible(visible);
}

CStdStr<char> CAutoSaveAsDialog::CleanName(CStdStr<char> const& typed)
{
    std::string text = typed;
    const size_t p = text.find(kEnding);
    const bool ending = p != std::string::npos && p >= 1;
    if (ending)
        text.erase(p, sizeof kEnding - 1);
    static const unsigned char removed[] = {0x2F, 0x5C, 0x3A, 0x5D, 0x5B, 0x2C, 0x7E, 0x3F, 0x40, 0x3E, 0x3C, 0x22, 0x25,
                                            0x2E, 0x21, 0x24, 0x5E, 0x26, 0x2A, 0x28, 0x29, 0x7C, 0xAC, 0x2B, 0x3D, 0x2D};
    std::string kept;
    for (char c : text)
    {
        bool drop = false;
        for (unsigned char r : removed)
            drop |= static_cast<unsigned char>(c) == r;
        if (!drop)
            kept += c;
    }
    if (ending)
        kept += kEnding;
    return CStdStr<char>(kept.c_str());
}

CStdStr<char> CAutoSaveAsDialog::GetSelectedFilename()
{
    CWnd* name = GetDynamicResource(kSaveName);
    if (name == nullptr)
        return CStdStr<char>();
    const CStdStr<char> text = name->GetWindowText();
    if (!m_strPickedName.empty() && text == m_strPickedName)
        return text;
    const CStdStr<char> cleaned = CleanName(text);
    name->SetWindowText(cleaned);
    return cleaned;
}

bool CAutoSaveAsDialog::GetIsOverwriteEnabled()
{
    auto* tick = dynamic_cast<CButton*>(GetDynamicResource(kOverwrite));
    return tick != nullptr && tick->GetButtonState() == CButton::enButtonDown;
}

void CAutoSaveAsDialog::FocusSaveAs()
{
    if (CWnd* name = GetDynamicResource(kSaveName))
        name->SetFocus(true);
}

bool CAutoSaveAsDialog::IsFilenameSameAsExisting()
{
    if (m_pFilingSystemManager == nullptr)
        return false;
    for (const CFileInfo& file : m_pFilingSystemManager->GetFiles(0, false))
        if (file.m_strName == GetSelectedFilename())
            return true;
    return false;
}

void CAutoSaveAsDialog::OnClickedOkUp()
{
    if (!GetIsOverwriteEnabled() && IsFilenameSameAsExisting())
    {
        m_dlgOverwriteNotice.ClearText();
        m_dlgOverwriteNotice.RemoveCancelButton(true);
        m_dlgOverwriteNotice.SetMessageBoxText("The filename you are trying to save already exists.", 1);
        m_dlgOverwriteNotice.SetMessageBoxText("If you wish to overwrite the existing file", 2);
        m_dlgOverwriteNotice.SetMessageBoxText("please tick 'Overwrite existing'.", 3);
        m_dlgOverwriteNotice.CentreDialog();
        m_dlgOverwriteNotice.DoModal();
        m_dlgOverwriteNotice.SetFocus(true);
        return;
    }
    // A typed name must leave one plain file name after cleaning: nothing empty or with control
    // characters reaches the owner.
    if (!IsPlainServiceFileName(GetSelectedFilename()))
        return;
    Close(*this, m_iDialogFunction);
}

bool CAutoSaveAsDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    FileDialogParts::OnButtonReleased(*this, sender, code, [this] { OnClickedOkUp(); });
    return true;
}

bool CAutoSaveAsDialog::OnUpdateControlWithGlobalData()
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kSaveList));
    CWnd* name = GetDynamicResource(kSaveName);
    if (list != nullptr && name != nullptr)
    {
        const int selection = list->GetCurrentSel();
        if (m_pFilingSystemManager != nullptr && m_pFilingSystemManager->HadFilesUpdate())
        {
            list->Clear();
            for (const CFileInfo& file : m_pFilingSystemManager->GetFiles(0, false))
                list->AddItem(file.m_strName, 0, kRowColour);
        }
        if (selection >= 0 && selection != m_iLastListSelection)
        {
            m_iLastListSelection = selection;
            list->SetSel(selection);
            m_strPickedName = list->GetListSelString(selection);
            name->SetWindowText(m_strPickedName);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAutoSaveAsDialog::OnPaint(CDC* dc)
{
    PaintDialogPanel(*this, dc, 1613);
    return CWnd::OnPaint(dc);
}
