#include "EditStringDialog.h"

#include "Button.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalResourcePool.h"
#include "PathPrefix.h"
#include "QueryDialogs.h"
#include "TextBox.h"

#include <dirent.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <set>

namespace
{
constexpr int kLayout = 99;
constexpr long kOk = 105;
constexpr long kClose = 106;
constexpr long kCancel = 112;
constexpr long kFirstBox = 43;
constexpr long kSecondBox = 45;
constexpr long kOverwrite = 5557;
constexpr unsigned kReturnClosed = 13;
constexpr unsigned kTabClosed = 16;

// Bytes a name must not carry into a file name.
const char kStripped[] = {'/', '\\', ':', ']', '[', ',', '~', '?', '@', '>', '<', '"', '%', '.',
                          '!', '$', '^', '&', '*', '(', ')', '|', char(0xAC), '+', '=', '-'};

void Log(const char* format, const char* text = nullptr)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, format, text);
}
}  // namespace

CEditStringDialog::CEditStringDialog() = default;

void CEditStringDialog::OnPostCreate() { AddWndDynamicResources(kLayout); }

void CEditStringDialog::OnInit()
{
    for (long id : {kFirstBox, kSecondBox})
        if (auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(id)))
            box->m_nMaxChars = 255;
}

void CEditStringDialog::SelectAllAndFocus(long id)
{
    if (auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(id)))
    {
        box->m_nAnchorPos = static_cast<int>(box->GetWindowText().size());
        box->m_nCaretPos = 0;
        box->SetFocus(true);
    }
}

void CEditStringDialog::SetBoxText(long id, CStdStr<char> const& text)
{
    auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(id));
    // An obscured box is a password entry: its text never reaches the log.
    const bool secret = box != nullptr && box->m_bObscured;
    Log("CEditStringDialog::SetMessageBoxText - called, %s\n", secret ? "(hidden)" : text.c_str());
    if (box == nullptr)
        return;
    Log("CEditStringDialog::SetMessageBoxText - setting text\n");
    box->SetWindowText(text);
    box->SetBackGroundColour(0xFFFFFFFFul);
    SelectAllAndFocus(id);
}

void CEditStringDialog::SetMessageBoxText(CStdStr<char> const& text) { SetBoxText(kFirstBox, text); }
void CEditStringDialog::SetMessageBoxText2(CStdStr<char> const& text) { SetBoxText(kSecondBox, text); }

CStdStr<char> CEditStringDialog::BoxText(long id, bool strip)
{
    CWnd* box = GetDynamicResource(id);
    if (box == nullptr)
        return CStdStr<char>();
    CStdStr<char> text = box->GetWindowText();
    if (strip)
    {
        for (char c : kStripped)
            text.Remove(c);
        box->SetWindowText(text);
    }
    return text;
}

CStdStr<char> CEditStringDialog::GetMessageBoxText(bool strip) { return BoxText(kFirstBox, strip); }
CStdStr<char> CEditStringDialog::GetMessageText2(bool strip) { return BoxText(kSecondBox, strip); }

void CEditStringDialog::SetStringLength(int length)
{
    if (auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(kFirstBox)))
        box->m_nMaxChars = length;
}

bool CEditStringDialog::GetIsOverwriteEnabled()
{
    auto* button = dynamic_cast<CButton*>(GetDynamicResource(kOverwrite));
    return button != nullptr && button->GetButtonState() == CButton::enButtonDown;
}

void CEditStringDialog::SetAsPasswordDialog()
{
    if (auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(kFirstBox)))
        box->SetObscured(true);
}

bool CEditStringDialog::IsPasswordCorrect()
{
    CWnd* box = GetDynamicResource(kFirstBox);
    if (box == nullptr)
        return false;
    const CAccessCodes& codes = m_pAccessCodes ? *m_pAccessCodes : CAccessCodes::Instance();
    const bool correct = codes.Check(AccessCode::AdministratorPassword, box->GetWindowText());
    box->SetWindowText("");
    return correct;
}

bool CEditStringDialog::CheckCode(AccessCode code)
{
    CWnd* box = GetDynamicResource(kFirstBox);
    if (box == nullptr)
        return false;
    const CAccessCodes& codes = m_pAccessCodes ? *m_pAccessCodes : CAccessCodes::Instance();
    if (!codes.Check(code, box->GetWindowText()))
        return false;
    box->SetWindowText("");
    return true;
}

std::string CEditStringDialog::ShowsFolder() { return MapConsolePath("/opt/tavik/var/shows"); }

int CEditStringDialog::FreeNewShowNumber(const std::string& folder)
{
    std::set<long> taken;
    if (DIR* dir = opendir(folder.c_str()))
    {
        static const char prefix[] = "newshow";
        static const char suffix[] = ".show";
        while (dirent* entry = readdir(dir))
        {
            std::string name = entry->d_name;
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const size_t p = sizeof prefix - 1, s = sizeof suffix - 1;
            if (name.size() <= p + s || name.compare(0, p, prefix) != 0 ||
                name.compare(name.size() - s, s, suffix) != 0)
                continue;
            const std::string digits = name.substr(p, name.size() - p - s);
            // NewShow%d writes no leading zero and no sign.
            if (digits.size() > 9 || digits[0] == '0')
                continue;
            bool allDigits = true;
            for (char c : digits)
                allDigits &= std::isdigit(static_cast<unsigned char>(c)) != 0;
            if (allDigits)
                taken.insert(std::stol(digits));
        }
        closedir(dir);
    }
    int n = 1;
    while (taken.count(n) != 0)
        ++n;
    return n;
}

void CEditStringDialog::SetTextFocus()
{
    CWnd* box = GetDynamicResource(kFirstBox);
    if (box != nullptr)
        box->SetFocus(true);
    CStdStr<char> proposal;
    proposal.Format("NewShow%d", FreeNewShowNumber(ShowsFolder()));
    if (box != nullptr)
        box->SetWindowText(proposal);
}

bool CEditStringDialog::CanLeave()
{
    CWnd* box = GetDynamicResource(kFirstBox);
    if (box == nullptr || !m_bValidate)
        return true;
    const CStdStr<char>& text = box->GetWindowText();
    bool hasLetterOrDigit = false;
    for (char c : text)
        hasLetterOrDigit |= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (hasLetterOrDigit)
        return true;
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 1, "Daft Name ?\n");
    (m_bTwoBoxes ? m_strLabel2 : m_strLabel) = "Please enter at least one character or number.";
    return false;
}

void CEditStringDialog::OnClickedOkUp(int)
{
    if (!CanLeave())
        return;
    SetVisible(false);
    SetFocus(false);
    if (m_pParentWnd != nullptr)
        m_pParentWnd->OnNotifyParent(this, kAccepted, m_nDialogFunction, 0, 0, 0);
}

void CEditStringDialog::OnClickedCancelUp(int)
{
    SetVisible(false);
    SetFocus(false);
}

void CEditStringDialog::OnTabClosedTextBox(int)
{
    if (m_bTwoBoxes)
        SelectAllAndFocus(kSecondBox);
}

void CEditStringDialog::OnTabClosedTextBox2(int)
{
    if (m_bTwoBoxes)
        SelectAllAndFocus(kFirstBox);
}

bool CEditStringDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (code == enNotifyRelease && id == kOk)
        OnClickedOkUp(0);
    else if (code == enNotifyRelease && (id == kClose || id == kCancel))
        OnClickedCancelUp(0);
    else if (code == kReturnClosed && id == kFirstBox)
        OnEnterClosedTextBox(0);
    else if (code == kTabClosed && id == kFirstBox)
        OnTabClosedTextBox(0);
    else if (code == kTabClosed && id == kSecondBox)
        OnTabClosedTextBox2(0);
    return true;
}

bool CEditStringDialog::OnPaint(CDC* dc)
{
    if (DrawMessagePanel(*this, dc))
    {
        CRect above = m_rcWindow;
        above.OffsetRect(0, -30);
        dc->DrawTextInRectCentre(above, m_strLabel, false);
        if (m_bTwoBoxes)
            dc->DrawTextInRectCentre(m_rcWindow, m_strLabel2, false);
    }
    return CWnd::OnPaint(dc);
}

bool CEditStringDialog::OnUpdateControlWithGlobalData()
{
    if (CWnd* second = GetDynamicResource(kSecondBox))
        second->SetVisible(m_bTwoBoxes);
    if (CWnd* overwrite = GetDynamicResource(kOverwrite))
        overwrite->SetVisible(m_bHasOverwrite);
    return CWnd::OnUpdateControlWithGlobalData();
}
