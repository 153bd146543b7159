#include "Dialog.h"

#include "BMAContainer.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
// The status bar picture: its height is the smallest top edge a dialog may have.
constexpr int kStatusBarImage = 28;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr long kNameBox = 109;
constexpr long kPrefixBox = 110;
}  // namespace

namespace DialogInput
{
bool Press(CWnd& wnd, CPoint const& point, bool modal, bool& dragging, CPoint& dragOffset, CPoint& lastMouse)
{
    if (!wnd.GetWindowRect().PtInRect(point))
        return !modal;
    if (!wnd.CWnd::OnLButtonDown(point))
        return false;
    // No child took it: the press starts a drag (and is taken even when the window cannot move).
    dragging = true;
    dragOffset = point - wnd.GetWindowRect().TopLeft();
    lastMouse = point;
    return false;
}

bool Move(CWnd& wnd, CPoint const& point, bool modal, bool dragging, bool allowMove, CPoint const& dragOffset,
          CPoint& lastMouse)
{
    if (dragging && allowMove)
    {
        lastMouse = point;
        const CRect& current = wnd.GetWindowRect();
        CRect moved(point.x - dragOffset.x, point.y - dragOffset.y, 0, 0);
        moved.right = moved.left + current.Width();
        moved.bottom = moved.top + current.Height();
        wnd.SetWindowPos(moved);
        return false;
    }
    wnd.CWnd::OnMouseMove(point);
    return !modal;
}

bool Release(CWnd& wnd, CPoint const& point, bool& dragging, CButton const& okButton)
{
    dragging = false;
    const CButton::enButtonState before = okButton.GetButtonState();
    wnd.CWnd::OnLButtonUp(point);
    return before == CButton::enButtonDown && okButton.GetButtonState() == CButton::enButtonUp;
}
}  // namespace DialogInput

CDialog::CDialog() : CWnd(nullptr), m_nMinTop(WndImageBounds(kStatusBarImage).Height())
{
    m_bVisible = false;
    SetObjectName("CDialog");
}

CDialog::~CDialog() = default;

void CDialog::DoModal()
{
    m_bModal = true;
    SetVisible(true);
}

void CDialog::CreateAsChildOf(CWnd* parent, CRect const& rect, char const* text, long id, int layout)
{
    CreateWindow(parent, rect, CStdStr<char>(text), id);
    parent->AddToMap(this);
    InitialiseFonts();
    OnInitDynamicResources();
    if (layout >= 0)
        AddWndDynamicResources(layout);
    else
        OnPostCreate();
    OnInit();
}

void CDialog::CentreDialog()
{
    CRect rect = m_rcWindow;
    const int w = rect.Width();
    const int h = rect.Height();
    if (w <= kScreenWidth - 1)
    {
        rect.left = kScreenWidth / 2 - w / 2;
        rect.right = rect.left + w;
    }
    if (h <= kScreenHeight - 1)
    {
        rect.top = kScreenHeight / 2 - h / 2;
        rect.bottom = rect.top + h;
    }
    SetWindowPos(rect);
}

void CDialog::CentreDialogWithOffset(int offset)
{
    const int w = m_rcWindow.Width();
    const int h = m_rcWindow.Height();
    if (w >= kScreenWidth || h >= kScreenHeight)
        return;
    CRect rect;
    rect.top = kScreenHeight / 2 - h / 2 + offset;
    rect.bottom = rect.top + h;
    rect.left = kScreenWidth / 2 - w / 2;
    rect.right = rect.left + w;
    SetWindowPos(rect);
}

void CDialog::SetWindowPos(CRect const& rect)
{
    CRect placed = rect;
    if (placed.top < m_nMinTop)
    {
        const int h = placed.Height();
        placed.top = m_nMinTop;
        placed.bottom = m_nMinTop + h;
    }
    OffsetWindowAndChildren(placed.TopLeft() - m_rcWindow.TopLeft());
    CWnd::SetWindowPos(placed);
}

bool CDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
    {
        dc->EnableAlphaDrawing();
        if (!m_rcWindow.IsRectEmpty())
        {
            dc->SetTextColour(0, 0, 0, 150);
            if (CGlobalResourcePool* pool = GetGlobalResourcePool())
                dc->SetFont(pool->GetTinyPointFont());
            dc->DrawGenericInternalBitmapRect(m_rcWindow, true, 249, 249, 249, 150);
        }
        dc->DisableAlphaDrawing();
    }
    CWnd::OnPaint(dc);
    return true;
}

bool CDialog::OnLButtonDown(CPoint const& point)
{
    return DialogInput::Press(*this, point, m_bModal, m_bDragging, m_ptDragOffset, m_ptLastMouse);
}

bool CDialog::MouseMoveWithDrag(CPoint const& point, bool dragAlways)
{
    return DialogInput::Move(*this, point, m_bModal, m_bDragging, dragAlways || m_bAllowDialogMovement,
                             m_ptDragOffset, m_ptLastMouse);
}

bool CDialog::OnMouseMove(CPoint const& point) { return MouseMoveWithDrag(point, false); }

bool CDialog::OnLButtonUp(CPoint const& point)
{
    if (DialogInput::Release(*this, point, m_bDragging, m_btnOK))
    {
        m_bModal = false;
        SetVisible(false);
    }
    return !m_bModal;
}

bool CDialog::GetNameColourPrefixParameters(int pathType, int& nameParameter1, int& nameParameter2,
                                            int& colourParameter)
{
    int colour = -1;
    switch (pathType)
    {
    case enVirtualMicInputs: colour = 15; break;
    case enVirtualAuxReturns: colour = 12; break;
    case enVirtualSubMixes:
    case enVirtualMasters:
    case enVirtualMainOuts: colour = 11; break;
    case enVirtualInternalFX: colour = 29; break;
    default:
        nameParameter1 = nameParameter2 = colourParameter = -1;
        return false;
    }
    nameParameter1 = 1;
    nameParameter2 = 0;
    colourParameter = colour;
    return true;
}

void CDialog::AdjustNameFontAndColour(int pathType, int path, int nameParameter1, int nameParameter2,
                                      int colourParameter, bool mediumFont)
{
    auto* name = dynamic_cast<CTextBox*>(GetDynamicResource(kNameBox));
    auto* prefix = dynamic_cast<CTextBox*>(GetDynamicResource(kPrefixBox));
    if (name == nullptr || prefix == nullptr || path == -1)
        return;
    if (mediumFont)
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            name->SetFont(pool->GetMediumPointFont());
    const auto pt = static_cast<tagenVirtualPathType>(pathType);
    int colour = 0;
    ZevGConsoleString first{};
    ZevGConsoleString second{};
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pt, path, colourParameter, colour);
    m_cbaConsoleData->GetPPC(enPPCStringMessage, pt, path, nameParameter1, first);
    m_cbaConsoleData->GetPPC(enPPCStringMessage, pt, path, nameParameter2, second);
    name->SetWindowText(ConsoleStringText(first));
    name->SetBinding(enPPCStringMessage, pathType, path, nameParameter1);
    prefix->SetWindowText(ConsoleStringText(second));
    prefix->SetBinding(enPPCStringMessage, pathType, path, nameParameter2);
    // The stored colour is a colour word as it stands; the boxes pick their text colour by contrast.
    const unsigned long word = static_cast<uint32_t>(colour);
    name->SetBackGroundColour(word);
    prefix->SetBackGroundColour(word);
}

template <typename T>
void CDialog::SetControlTextAttributes(int resourceID, int fontSizeIndex, bool bold, bool italic,
                                       unsigned long const& textColour, bool drawBackground, int maxLength, bool)
{
    auto* box = dynamic_cast<T*>(GetDynamicResource(resourceID));
    if (box == nullptr)
        return;
    box->m_ulTextColour = textColour;
    box->m_bUseTextColour = true;
    if (CUTF8StringTable* table = GetUTFTable())
        box->SetFont(table->LookupFont(table->m_nLanguage, fontSizeIndex, bold, italic));
    box->m_bDrawBackGround = drawBackground;
    if (maxLength != -1)
        box->m_nMaxChars = maxLength;
}

template <typename T>
void CDialog::GetControlText(int resourceID, CStdStr<char>& text)
{
    if (auto* box = dynamic_cast<T*>(GetDynamicResource(resourceID)))
        text = box->GetWindowText();
}

template void CDialog::SetControlTextAttributes<CTextBox>(int, int, bool, bool, unsigned long const&, bool, int, bool);
template void CDialog::SetControlTextAttributes<CMultiLineTextBox>(int, int, bool, bool, unsigned long const&, bool,
                                                                   int, bool);
template void CDialog::GetControlText<CTextBox>(int, CStdStr<char>&);
template void CDialog::GetControlText<CMultiLineTextBox>(int, CStdStr<char>&);
