#include "ListsShared.h"

CRollUpList::CRollUpList(const char* objectName) : CWnd(nullptr)
{
    SetObjectName(objectName);
    m_ScrollBar.SetVisible(false);
    m_RollUpButton.SetVisible(false);
}

CRollUpList::~CRollUpList()
{
    // The children leave the global lists before the members are destroyed.
    m_RollUpButton.SetFocus(false);
    m_ScrollBar.SetFocus(false);
}

void CRollUpList::EnableDropDownList(bool on)
{
    m_bDropDownList = on;
    m_bRolledUp = true;
    m_RollUpButton.SetVisible(true);
}

void CRollUpList::IncrementListView()
{
    if (m_nTopIndex < GetCount() - 1)
        ++m_nTopIndex;
}

void CRollUpList::DecrementListView()
{
    if (m_nTopIndex > 0)
        --m_nTopIndex;
}

void CRollUpList::OnClickedRollUpButton(CPoint const&)
{
    const bool wasClosed = m_bRolledUp;
    m_bRolledUp = !m_bRolledUp;
    SetFocus(wasClosed);
}

CRect CRollUpList::DropDownScrollBarRect(bool flipUp) const
{
    const int w = WndImageBounds(Lists::kScrollBarTopButton).Width();
    const int x = m_rcWindow.left + m_ptScrollBarOrigin.x;
    const CRect below(x, m_rcWindow.top + m_ptScrollBarOrigin.y, x + w,
                      m_rcWindow.top + m_ptScrollBarOrigin.y + m_nDropDownHeight);
    if (flipUp && Lists::ReachesBelowScreen(below.bottom))
        return CRect(x, m_rcWindow.top - m_nDropDownHeight, x + w, m_rcWindow.top);
    return below;
}

void CRollUpList::CreateRollUpButtonAndScrollBar(CRect const& scrollBar)
{
    const int up = m_bDropArrow ? Lists::kDropButtonUp : Lists::kNameListButtonUp;
    const int down = m_bDropArrow ? Lists::kDropButtonDown : Lists::kNameListButtonDown;
    m_RollUpButton.AddButtonWithImagesAbsolute(this, m_ptRollUpOrigin.x, m_ptRollUpOrigin.y, up, down, up, up, 0);
    m_ScrollBar.CreateWindow(this, scrollBar, CStdStr<char>("notherview"), 0);
    AddToMap(&m_ScrollBar);
    m_ScrollBar.InitialiseFonts();
    m_ScrollBar.OnInitDynamicResources();
    m_ScrollBar.OnPostCreate();
    m_ScrollBar.OnInit();
}
