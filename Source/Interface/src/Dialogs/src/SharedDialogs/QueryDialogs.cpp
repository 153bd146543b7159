#include "QueryDialogs.h"

#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalResourcePool.h"

namespace
{
constexpr int kQueryLayout = 98;
constexpr int kInformationLayout = 359;
constexpr long kOk = 105;
constexpr long kClose = 106;
constexpr long kCancel = 112;
constexpr long kInformationText = 5513;
constexpr int kPanelImage = 1617;
}  // namespace

CStdStr<char> CQueryMessageBoxDialog::s_strMakerName("Tavik");

CQueryMessageBoxDialog::CQueryMessageBoxDialog() = default;

void CQueryMessageBoxDialog::ClearText()
{
    for (CStdStr<char>& line : m_strMessage)
        line = "";
}

void CQueryMessageBoxDialog::SetMessageBoxText(CStdStr<char> const& text, int line)
{
    m_strMessage[line >= 0 && line <= 3 ? line : 0] = text;
}

void CQueryMessageBoxDialog::PrintDebug()
{
    bool damaged = false;
    for (unsigned char b : m_abGuardBefore)
        damaged |= b != 0;
    for (unsigned char b : m_abGuardAfter)
        damaged |= b != 0;
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 13, damaged ? " Corrupted memory in query message" : "Memory in query message was ok");
}

void CQueryMessageBoxDialog::OnPostCreate() { AddWndDynamicResources(kQueryLayout); }

void CQueryMessageBoxDialog::OnInit()
{
    if (CWnd* ok = GetDynamicResource(kOk))
        m_rcOK = ok->GetWindowRect();
}

bool DrawMessagePanel(CWnd& box, CDC* dc)
{
    box.DrawBackGround(dc, kPanelImage);
    if (dc == nullptr)
        return false;
    dc->DrawGenericExternalBitmapRect(box.GetWindowRect());
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        dc->SetFont(pool->GetDorvTextBoxFont());
    dc->SetFontColour(103, 128, 167, 0);
    return true;
}

bool CQueryMessageBoxDialog::OnPaint(CDC* dc)
{
    if (DrawMessagePanel(*this, dc))
    {
        if (!m_bShowDisclaimer)
        {
            CRect rect = m_rcWindow;
            rect.top += 20;
            for (const CStdStr<char>& line : m_strMessage)
                if (!line.empty())
                    rect.OffsetRect(0, -12);
            for (const CStdStr<char>& line : m_strMessage)
                if (!line.empty())
                {
                    dc->DrawTextInRectCentre(rect, line, false);
                    rect.OffsetRect(0, 12);
                }
        }
        else
        {
            const CStdStr<char> lines[7] = {
                "", "", "You should not use showfiles created with this ", "software on any live show,",
                CStdStr<char>("and ") + s_strMakerName + " will not be responsible for any damage",
                "or loss howsoever caused as a result of using this software.", "Do you agree to these terms?"};
            for (int i = 0; i < 7; ++i)
            {
                const int top = m_rcWindow.top + 18 + 13 * i;
                dc->DrawTextInRectCentre(CRect(m_rcWindow.left, top, m_rcWindow.right, top + 18), lines[i], false);
            }
        }
    }
    PlaceCancelButton();
    return CWnd::OnPaint(dc);
}

// The Cancel button and the OK button's place follow the flag at the first paint after it changed.
void CQueryMessageBoxDialog::PlaceCancelButton()
{
    CWnd* ok = GetDynamicResource(kOk);
    if (CWnd* cancel = GetDynamicResource(kCancel))
    {
        const int dx = m_bShowCancel ? -20 : 20;
        if (m_bShowCancel != cancel->IsVisible())
        {
            if (ok != nullptr)
            {
                CRect moved = m_rcOK;
                moved.OffsetRect(m_rcWindow.left + dx, m_rcWindow.top - 10);
                ok->SetWindowPos(moved);
            }
            cancel->SetVisible(m_bShowCancel);
        }
    }
}

void CQueryMessageBoxDialog::Answer(unsigned code)
{
    SetVisible(false);
    SetFocus(false);
    if (m_pParentWnd != nullptr)
        m_pParentWnd->OnNotifyParent(this, code, m_nDialogFunction, 0, 0, 0);
}

void CQueryMessageBoxDialog::OnClickedOkUp(int) { Answer(kAnsweredOk); }
void CQueryMessageBoxDialog::OnClickedCancelUp(int) { Answer(kAnsweredCancel); }

bool CQueryMessageBoxDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code != enNotifyRelease || sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (id == kOk)
        OnClickedOkUp(0);
    else if (id == kClose || id == kCancel)
        OnClickedCancelUp(0);
    return true;
}

CGenericInformationDialog::CGenericInformationDialog() { SetObjectName("CPagingControlsDialog"); }

void CGenericInformationDialog::SetGenericInformation(CStdStr<char> const& text)
{
    if (CWnd* box = GetDynamicResource(kInformationText))
        box->SetWindowText(text);
}

void CGenericInformationDialog::OnPostCreate() { AddWndDynamicResources(kInformationLayout); }

bool CGenericInformationDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
        dc->DrawAlphaLitSolidRect(m_rcWindow, 39, 64, 104, 128);
    return CWnd::OnPaint(dc);
}

void CGenericInformationDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
}

bool CGenericInformationDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr && sender->GetResourceID() == kOk)
        OnClickedOkUp(0);
    return true;
}
