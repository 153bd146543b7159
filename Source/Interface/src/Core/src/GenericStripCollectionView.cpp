#include "GenericStripCollectionView.h"

namespace
{
constexpr int kScrollLeft = 10;   // switches of the output bay's detail state (path type 19)
constexpr int kScrollRight = 11;
}  // namespace

CGenericStripCollectionView::CGenericStripCollectionView() : CWnd(nullptr)
{
    SetObjectName("CGenericStripCollectionView");
}

CGenericStripCollectionView::~CGenericStripCollectionView()
{
    for (int a = 0; a < m_nStripArrayCount; ++a)
    {
        for (int i = 0; i < m_apStripArrays[a].GetSize(); ++i)
        {
            delete m_apStripArrays[a][i];
            m_apStripArrays[a][i] = nullptr;
        }
        m_apStripArrays[a].clear();
    }
    for (int i = 0; i < m_apDetailAreas.GetSize(); ++i)
    {
        delete m_apDetailAreas[i];
        m_apDetailAreas[i] = nullptr;
    }
    m_apDetailAreas.clear();
}

void CGenericStripCollectionView::AddStrip(int array, CGenericStripCollection* strip)
{
    if (array < 0 || array >= kStripArrays)
        array = 0;
    m_apStripArrays[array].Add(strip);
    const int count = m_apStripArrays[array].GetSize();
    if (CGenericStripCollection* last = m_apStripArrays[array][count - 1])
        last->SetSlotNumber(count - 1);
}

void CGenericStripCollectionView::ShowDetailArea(enChannelSectionTypes type)
{
    for (int i = 0; i < m_apDetailAreas.GetSize(); ++i)
        if (m_apDetailAreas[i])
            m_apDetailAreas[i]->SetVisible(false);
    for (int i = 0; i < m_apDetailAreas.GetSize(); ++i)
        if (m_apDetailAreas[i] && m_apDetailAreas[i]->GetSectionType() == type)
        {
            m_apDetailAreas[i]->SetVisible(true);
            return;
        }
}

void CGenericStripCollectionView::SetDetailPathNumber(int pathType, int channel)
{
    if (pathType == -1)
        ShowDetailArea(enNoSection);
    for (int i = 0; i < m_apDetailAreas.GetSize(); ++i)
        if (m_apDetailAreas[i] && m_apDetailAreas[i]->GetPathType() == pathType)
            m_apDetailAreas[i]->SetChannelNumber(channel);
}

void CGenericStripCollectionView::OnInit()
{
    for (int i = 0; i < m_apStripArrays[0].GetSize(); ++i)
        if (m_apStripArrays[0][i])
            m_apStripArrays[0][i]->SetChannelNumber(i);
    if (m_apStripArrays[0].GetSize() > 0 && m_apStripArrays[0][0])
        m_apStripArrays[0][0]->ForceNavMap();
    SetDetailPathNumber(enVirtualMicInputs, 0);
    SetStripHighlight(0);
}

int CGenericStripCollectionView::PositionIn(int array, CWnd const* strip) const
{
    for (int i = 0; i < m_apStripArrays[array].GetSize(); ++i)
        if (m_apStripArrays[array][i] == strip)
            return i;
    return -1;
}

bool CGenericStripCollectionView::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code != kNotifyHighlightRequest)
        return true;
    const int blank = PositionIn(1, sender);
    if (blank >= 0)
        OnHighLightArray(sender, blank);
    const int input = PositionIn(0, sender);
    if (input >= 0)
        OnHighLightArray(sender, input);
    return true;
}

bool CGenericStripCollectionView::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (key == DIKS_CURSOR_RIGHT)
        StripStore::Press(enOutputBayDetailArea, GUIAddressingBay(), kScrollRight);
    else if (key == DIKS_CURSOR_LEFT)
        StripStore::Press(enOutputBayDetailArea, GUIAddressingBay(), kScrollLeft);
    return CWnd::OnKeyDown(key, modifiers);
}

bool CGenericStripCollectionView::IsNavigationKey(DFBInputDeviceKeySymbol key) const
{
    switch (key)
    {
    case DIKS_BACKSPACE:
    case DIKS_RETURN:
    case DIKS_CURSOR_LEFT:
    case DIKS_CURSOR_RIGHT:
    case DIKS_CURSOR_UP:
    case DIKS_CURSOR_DOWN:
    case DIKS_HOME: return true;
    default: return false;
    }
}
