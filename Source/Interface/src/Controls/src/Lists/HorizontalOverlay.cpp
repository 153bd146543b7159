#include "HorizontalOverlay.h"

#include "BitmapButton.h"
#include "DC.h"
#include "Meters.h"

namespace
{
// The menu-item meter: small, without stride, peak line or peak decay, full scale at 244.
constexpr int kMeterUpperRange = 244;
}  // namespace

// ---- extra information of a cell -------------------------------------------------------------

CExtraItemInfo::~CExtraItemInfo()
{
    delete m_pMeter;
    delete m_pButton1;
    delete m_pButton2;
    delete m_pMuteButton;
}

void CExtraItemInfo::SetPathType(tagenVirtualPathType type)
{
    m_nPathType = type;
    if (m_pMeter)
        m_pMeter->m_nPathType = type;
    for (CButton* button : {m_pButton1, m_pButton2, m_pMuteButton})
        if (button)
            button->m_nPathType = type;
}

void CExtraItemInfo::SetPath(int path)
{
    m_nPath = path;
    if (m_pMeter)
        m_pMeter->m_nPath = path;
    for (CButton* button : {m_pButton1, m_pButton2, m_pMuteButton})
        if (button)
            button->SetPath(path);
}

void CExtraItemInfo::SetMuteParameter(int parameter)
{
    m_nMuteParameter = parameter;
    if (parameter == -1)
        return;
    if (m_pMuteButton)
    {
        m_pMuteButton->m_nParameter = parameter;
        return;
    }
    CBitmapButton* button = new CBitmapButton();
    button->SetPath(m_nPath);
    button->m_nPathType = m_nPathType;
    button->m_nParameter = parameter;
    button->m_nMessageType = enPPCSwitchMessage;
    m_pMuteButton = button;
}

void CExtraItemInfo::SetMeterParameter(int parameter)
{
    m_nMeterParameter = parameter;
    if (parameter == -1)
        return;
    if (m_pMeter)
    {
        m_pMeter->m_nParameter = parameter;
        return;
    }
    CTavikMeter* meter = new CTavikMeter();
    meter->SetBinding(enPPCMeterMessage, m_nPathType, m_nPath, parameter);
    meter->SetMeterSize(true);
    meter->SetMeterStride(false);
    meter->SetPeakDisplay(false);
    meter->SetPeakDecay(false);
    meter->m_nUpperRange = kMeterUpperRange;
    m_pMeter = meter;
}

void CExtraItemInfo::SetMeterPosition(CPoint const& point)
{
    if (m_pMeter)
        m_pMeter->SetWindowPos(point.x, point.y + m_pMeter->GetMeterHeight());
}

bool CExtraItemInfo::IsSwitchedOn() const
{
    return m_pMuteButton && m_pMuteButton->GetButtonState() == CButton::enButtonDown;
}

bool CExtraItemInfo::OnPaint(CDC* dc)
{
    if (m_pMeter)
        m_pMeter->OnPaint(dc);
    if (m_pButton1)
        m_pButton1->OnPaint(dc);
    if (m_pButton2)
        m_pButton2->OnPaint(dc);
    return true;
}

bool CExtraItemInfo::OnUpdateControlWithGlobalData()
{
    if (m_pMeter)
        m_pMeter->OnUpdateControlWithGlobalData();
    for (CButton* button : {m_pButton1, m_pButton2, m_pMuteButton})
        if (button)
            button->OnUpdateControlWithGlobalData();
    return true;
}

// ---- overlay row -----------------------------------------------------------------------------

CHorizontalOverlay::~CHorizontalOverlay() { RemoveAllItems(); }

void CHorizontalOverlay::AddHItem(CStdStr<char> const& name, int id, int second, CRect const& rect,
                                  CExtraItemInfo* info)
{
    m_aNames.Add(name);
    m_aIDs.Add(id);
    m_aSeconds.Add(second);
    m_aRects.Add(rect);
    m_apInfo.Add(info);
    m_aHover.Add(0);
}

void CHorizontalOverlay::RemoveItem(int index)
{
    if (index < 0 || index >= GetNumberOfHMenuItems())
        return;
    CExtraItemInfo* info = m_apInfo[index];
    m_aNames.RemoveAt(index);
    m_aIDs.RemoveAt(index);
    m_aSeconds.RemoveAt(index);
    m_aRects.RemoveAt(index);
    m_apInfo.RemoveAt(index);
    m_aHover.RemoveAt(index);
    delete info;
}

void CHorizontalOverlay::RemoveAllItems()
{
    CArray<CExtraItemInfo*, CExtraItemInfo*> infos;
    infos.swap(m_apInfo);
    m_aNames.clear();
    m_aIDs.clear();
    m_aSeconds.clear();
    m_aRects.clear();
    m_aHover.clear();
    for (CExtraItemInfo* info : infos)
        delete info;
}

int CHorizontalOverlay::GetMaxHWidth() const
{
    if (m_nWidthMode == kEqualWidthsInFixedRow)
        return m_nOverlayWidth;
    if (m_nWidthMode != kOwnWidths)
        return 0;
    int width = 0;
    for (const CRect& rect : m_aRects)
        width += rect.Width();
    return width;
}

int CHorizontalOverlay::GetItemHighlightedID() const
{
    for (int i = 0; i < m_aHover.GetSize(); ++i)
        if (m_aHover[i])
            return m_aIDs[i];
    return -1;
}

void CHorizontalOverlay::ChangeItemName(int index, CStdStr<char> const& name)
{
    if (index >= 0 && index < GetNumberOfHMenuItems())
        m_aNames[index] = name;
}

CStdStr<char> CHorizontalOverlay::GetItemName(int index) const
{
    return index >= 0 && index < GetNumberOfHMenuItems() ? m_aNames[index] : CStdStr<char>();
}

void CHorizontalOverlay::SuperSetPath(int path)
{
    for (CExtraItemInfo* info : m_apInfo)
        if (info)
            info->SetPath(path);
}

bool CHorizontalOverlay::OnUpdateControlWithGlobalData()
{
    for (CExtraItemInfo* info : m_apInfo)
        if (info)
            info->OnUpdateControlWithGlobalData();
    return true;
}

CRect CHorizontalOverlay::CellRect(CRect const& row, int index) const
{
    const int count = GetNumberOfHMenuItems();
    if (index < 0 || index >= count)
        return CRect(0, 0, 0, 0);
    int width, offset = 0;
    if (m_nWidthMode == kOwnWidths)
    {
        width = m_aRects[index].Width();
        for (int i = 0; i < index; ++i)
            offset += m_aRects[i].Width();
    }
    else
    {
        width = row.Width() / count;
        offset = index * width;
    }
    return CRect(row.left + offset + 1, row.top, row.left + offset + width, row.bottom - 1);
}

bool CHorizontalOverlay::OnPaint(CDC* dc, CRect row, CPoint& mouse)
{
    dc->SetTextColour(0, 0, 0, 255);
    const int count = GetNumberOfHMenuItems();
    if (count == 0)
        return true;
    const bool mouseInRow = row.PtInRect(mouse);
    for (int i = 0; i < count; ++i)
    {
        const unsigned long before = dc->GetFontColour();
        const CRect cell = CellRect(row, i);
        m_aHover[i] = mouseInRow && cell.PtInRect(mouse) ? 1 : 0;
        CExtraItemInfo* info = m_apInfo[i];
        if (info && info->m_nImageID != -1 && info->m_nImageIDOn != -1)
            if (DFBImage* image = WndImage(info->IsSwitchedOn() ? info->m_nImageIDOn : info->m_nImageID))
                dc->AlphaBlend(image, cell.left, cell.top);
        dc->SetTextColour(0, 0, 0, 255);
        CRect text = cell;
        if (count != 1)
            text.OffsetRect(0, 20);
        dc->DrawTextInRectCentre(text, m_aNames[i], false);
        if (info)
        {
            info->SetMeterPosition(CPoint(cell.left + 2, cell.top + 2));
            info->OnPaint(dc);
        }
        if (mouseInRow)
            dc->SetFontColour(before);
    }
    return true;
}
