#include "AdvancedMenu.h"

#include "DC.h"
#include "DeferredLogger.h"

namespace
{
const ColourStruct kHighlightColour{43, 83, 147, 255};
const ColourStruct kWhite{255, 255, 255, 255};
constexpr int kArrowImage = 6492;
constexpr int kWhiteArrowImage = 6513;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
}  // namespace

int CAdvancedMenu::AddItem(CStdStr<char> const& name, int value, CMenu* subMenu, int imageID, bool flag,
                           CStdStr<char> const& secondText, CHorizontalOverlay* overlay)
{
    const int index = AppendItem(name, value, subMenu, imageID, flag, secondText, overlay, -1);
    if (subMenu)
        subMenu->SetParentMenu(this);
    return index;
}

void CAdvancedMenu::ShowSubMenu(int index)
{
    CMenu* sub = SubMenuOf(index);
    if (!sub || sub->IsVisible())
        return;
    const CRect r = GetMenuSelRect(index);
    sub->InitMenu(CPoint(r.right - r.Width() / 2, r.top), CPoint(r.right, r.top));
    sub->SetVisible(true);
}

bool CAdvancedMenu::OnUpdateControlWithGlobalData()
{
    if (IsVisible())
        for (CHorizontalOverlay* overlay : m_apOverlays)
            if (overlay)
                overlay->OnUpdateControlWithGlobalData();
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAdvancedMenu::OnLButtonDown(CPoint const& point)
{
    CDeferredLogger* logger = GetLogger();
    for (CHorizontalOverlay* overlay : m_apOverlays)
    {
        if (!overlay)
            continue;
        const int id = overlay->GetItemHighlightedID();
        if (logger)
            logger->LogMessage(1, 0, "in overlay ID = %d \n", id);
        if (id == -1)
            continue;
        if (logger)
            logger->LogMessage(1, 0, "in overlay\n");
        if (m_pParentWnd)
            m_pParentWnd->OnNotifyParent(this, enNotifyChosen, id, 0, 0, 0);
        return false;
    }
    return CMenu::OnLButtonDown(point);
}

int CAdvancedMenu::LayoutForPaint(CDC* dc, bool& secondTexts)
{
    const int count = GetNumberOfMenuItems();
    if (m_pFont)
        dc->SetFont(m_pFont);
    int contentWidth = 0;
    size_t longest = 0;
    secondTexts = false;
    for (int i = 0; i < count; ++i)
    {
        if (m_aItems[i].size() > longest)
        {
            longest = m_aItems[i].size();
            contentWidth = std::max(contentWidth, dc->GetTextWidth(m_aItems[i]));
            if (!m_aPrefixes[i].empty())
                secondTexts = true;
        }
        // The last overlay row decides the width; later texts enlarge it only by the rule above.
        if (m_apOverlays[i])
            contentWidth = m_apOverlays[i]->GetMaxHWidth();
    }
    const int height = count * kRowHeight;
    m_rcWindow = CRect(m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + contentWidth, m_rcWindow.top + height);
    if (m_rcWindow.bottom > kScreenHeight)
        m_rcWindow.OffsetRect(0, kScreenHeight - m_rcWindow.bottom);
    if (m_rcWindow.right > kScreenWidth)
        m_rcWindow.OffsetRect(kScreenWidth - m_rcWindow.right, 0);
    return contentWidth;
}

bool CAdvancedMenu::OnPaint(CDC* dc)
{
    m_nItemHeight = kRowHeight;
    const int count = GetNumberOfMenuItems();
    if (count == 0)
        return true;
    bool secondTexts = false;
    const int contentWidth = LayoutForPaint(dc, secondTexts);
    dc->FillSolidRect(m_rcWindow, 249, 249, 249, 150);

    for (int i = 0; i < count; ++i)
    {
        const CRect row(m_rcWindow.left, m_rcWindow.top + kRowHeight * i, m_rcWindow.left + contentWidth,
                        m_rcWindow.top + kRowHeight * (i + 1));
        CRect text = row;
        text.OffsetRect(0, m_nTextOffset);
        const bool disabled = m_aDisabled[i] != 0;
        const ColourStruct& colour = m_aBackGroundColours[i];
        auto greyIfDisabled = [&] {
            if (disabled)
                dc->SetTextColour(127, 127, 127, 255);
        };
        auto drawSecondText = [&] {
            greyIfDisabled();
            dc->DrawTextInRectCentre(text, m_aPrefixes[i], false);
            dc->FillSolidRect(row, colour.r, colour.g, colour.b, colour.a);
        };
        DFBImage* image = m_aIconIDs[i] != -1 ? WndImage(m_aIconIDs[i]) : nullptr;
        if (i == m_nCurrentSel && m_apOverlays[i] == nullptr)
        {
            dc->FillSolidRect(row, kHighlightColour.r, kHighlightColour.g, kHighlightColour.b, kHighlightColour.a);
            if (image)
                dc->Blit(image, row.left, row.top);
            if (secondTexts)
                drawSecondText();
            AutoColourChange(dc, secondTexts ? colour : kHighlightColour);
            greyIfDisabled();
            dc->DrawTextInRectCentre(text, m_aItems[i], false);
            if (m_apSubMenus[i])
            {
                const CRect arrowBox(row.right - m_nArrowWidth, row.top + 1, row.right - 1, row.bottom - 1);
                if (arrowBox.PtInRect(m_ptLastPointer))
                {
                    dc->SetTextColour(0, 0, 0, 150);
                    dc->DrawRectAlpha(arrowBox);
                }
                if (DFBImage* arrow = WndImage(kWhiteArrowImage))
                    dc->AlphaBlend(arrow, row.right - m_nArrowWidth, row.top + 1);
            }
            continue;
        }
        if (image)
            dc->Blit(image, row.left, row.top);
        if (secondTexts)
        {
            AutoColourChange(dc, kWhite);
            drawSecondText();
        }
        AutoColourChange(dc, colour);
        if (m_apOverlays[i])
        {
            m_apOverlays[i]->OnPaint(dc, row, m_ptLastPointer);
        }
        else
        {
            greyIfDisabled();
            dc->DrawTextInRectCentre(text, m_aItems[i], false);
        }
        if (m_apSubMenus[i])
            if (DFBImage* arrow = WndImage(kArrowImage))
                dc->AlphaBlend(arrow, row.right - m_nArrowWidth, row.top + 1);
    }
    dc->DrawGenericExternalBitmapRect(m_rcWindow);
    return true;
}
