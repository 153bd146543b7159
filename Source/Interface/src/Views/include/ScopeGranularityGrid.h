#pragma once
// The per-send pop-up grid of the scope pages: a title row, an information row naming the send
// under the pointer, one overlay row of eight send cells per eight sends and a last row "All". Each
// send cell carries a switch binding to the send's safe switch (message type 2, the section's path
// type, the channel, the send's parameter) and shows its state while the grid is visible. The grid
// writes nothing: a press on a cell reports the cell's id (the send number over both blocks) to the
// owning page, which pulses the switch.
//
// The sends of a channel lie in at most two blocks of consecutive switch parameters: nFirstCount
// from nFirstParameter, then nSecondCount from nSecondParameter.

#include "AdvancedMenu.h"
#include "HorizontalOverlay.h"
#include "RoutingTextHelper.h"

template <int nPathType, int nUpImageID, int nDownImageID, int nFirstParameter, int nSecondParameter,
          int nFirstCount, int nSecondCount>
class CScopeGranularityGrid : public CAdvancedMenu
{
public:
    static constexpr int kSends = nFirstCount + nSecondCount;
    static constexpr int kSendRows = kSends / 8;
    // Item ids below the sends: the title and information rows, and "All".
    static constexpr int kTitleRowID = -2;
    static constexpr int kAllID = -3;

    static_assert(kSends % 8 == 0 && kSends > 0, "a grid shows whole rows of eight sends");

    CScopeGranularityGrid() = default;
    ~CScopeGranularityGrid() override = default;

    void OnPostCreate() override {}
    void OnInit() override
    {
        SetVisible(false);
        ADDScopeGrid("Individual Scope Settings", 0, 0);
    }
    bool OnLButtonDown(CPoint const& point) override { return CAdvancedMenu::OnLButtonDown(point); }
    bool OnLButtonUp(CPoint const& point) override { return CMenu::OnLButtonUp(point); }
    bool OnMouseMove(CPoint const& point) override
    {
        NameSendUnderPointer();
        return CMenu::OnMouseMove(point);
    }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long, long, long) override
    {
        if (code == enNotifyChosen && sender == this && m_pParentWnd != nullptr)
            m_pParentWnd->OnNotifyParent(this, enNotifyChosen, a, 0, 0, 0);
        return true;
    }

    // The switch parameter of send item k (from 0 over both blocks); -1 outside the grid.
    static int SwitchParameterOfItem(int k)
    {
        if (k < 0 || k >= kSends)
            return -1;
        return k < nFirstCount ? nFirstParameter + k : nSecondParameter + (k - nFirstCount);
    }

    void ADDScopeGrid(CStdStr<char> const& title, int idBase, int path)
    {
        AddTitle(title);
        AddAutoInfoTitle("");
        SetMenuItemDisabled(1, true);
        const CRect image = WndImageBounds(nUpImageID);
        const int w = image.Width();
        const int h = image.Height();
        for (int r = 0; r < kSendRows; ++r)
        {
            CHorizontalOverlay* overlay = new CHorizontalOverlay();
            overlay->m_nWidthMode = CHorizontalOverlay::kOwnWidths;
            overlay->SetOverlayWidth(8 * w);
            for (int j = 0; j < 8; ++j)
            {
                const int k = 8 * r + j;
                CStdStr<char> text;
                text.Format(" %d", k < nFirstCount ? k + 1 : k + 1 - nFirstCount);
                CExtraItemInfo* info = new CExtraItemInfo();
                info->m_nImageID = nUpImageID;
                info->m_nImageIDOn = nDownImageID;
                info->SetPathType(static_cast<tagenVirtualPathType>(nPathType));
                info->SetPath(path);
                info->m_nMeterParameter = -1;
                info->SetMuteParameter(SwitchParameterOfItem(k));
                info->m_nUnused1 = -1;
                info->m_nUnused2 = -1;
                overlay->AddHItem(text, idBase + k + 1, -1, CRect(0, 0, w, h), info);
            }
            const bool firstOfSecondBlock = nSecondCount > 0 && r == nFirstCount / 8;
            CAdvancedMenu::AddItem("   asdas ", 0, nullptr, -1, firstOfSecondBlock, CStdStr<char>(), overlay);
        }
        CAdvancedMenu::AddItem("All", kAllID, nullptr, -1, false, CStdStr<char>(), nullptr);
    }

    void AddTitle(CStdStr<char> const& text) { AddOneItemRow(text); }
    void AddAutoInfoTitle(CStdStr<char> const& text) { AddOneItemRow(text); }

    void ShowMenu(CPoint const& point)
    {
        SetVisible(true);
        InitMenu(CPoint(point), point);
        CWnd::SetFocus(true);
    }

    void SuperSetPath(int path)
    {
        m_nTitlePath = path;
        for (int i = 0; i < GetNumberOfMenuItems() && i < m_apOverlays.GetSize(); ++i)
            if (m_apOverlays[i] != nullptr)
                m_apOverlays[i]->SuperSetPath(path);
    }

    void SetPathType(int pathType)
    {
        m_nTitlePathType = pathType;
        if (m_apOverlays.GetSize() < 1 || m_apOverlays[0] == nullptr)
            return;
        CRoutingTextHelper helper;
        m_apOverlays[0]->ChangeItemName(
            0, helper.CreateText(true, m_nTitlePathType, m_nTitlePath, 0, false, CRoutingTextHelper::enUserName));
    }

    // The overlay of a menu item, or null.
    CHorizontalOverlay* Overlay(int index) const
    {
        return index >= 0 && index < m_apOverlays.GetSize() ? m_apOverlays[index] : nullptr;
    }

    int m_nTitlePathType = 0;
    int m_nTitlePath = 0;

private:
    void AddOneItemRow(CStdStr<char> const& text)
    {
        CHorizontalOverlay* overlay = new CHorizontalOverlay();
        overlay->AddHItem(text, 0, -1, CRect(0, 0, 0, 0), nullptr);
        CAdvancedMenu::AddItem("", kTitleRowID, nullptr, -1, false, CStdStr<char>(), overlay);
    }

    // The information row names the first send cell that the last paint found under the pointer.
    void NameSendUnderPointer()
    {
        int id = -1;
        for (int i = 0; i < GetNumberOfMenuItems(); ++i)
        {
            CHorizontalOverlay* overlay = Overlay(i);
            if (overlay == nullptr)
                continue;
            id = overlay->GetItemHighlightedID();
            if (id != -1)
                break;
        }
        if (id == -1 || id == 0 || m_apOverlays.GetSize() < 2 || m_apOverlays[1] == nullptr)
            return;
        CStdStr<char> text;
        if (nSecondCount > 0 && id <= nFirstCount)
            text.Format("Aux Send %d", id);
        else if (nSecondCount > 0)
            text.Format("Matrix Send %d", id - nFirstCount);
        else
            text.Format("Matrix Send %d", id);
        m_apOverlays[1]->ChangeItemName(0, text);
    }
};
