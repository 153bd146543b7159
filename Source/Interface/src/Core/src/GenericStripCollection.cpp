#include "GenericStripCollection.h"

#include "GlobalResourcePool.h"

CGenericStripCollection::CGenericStripCollection() : CWnd(nullptr) { SetObjectName("CGenericStripCollection"); }

CGenericStripCollection::~CGenericStripCollection()
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
    {
        delete m_aSections[i];
        m_aSections[i] = nullptr;
    }
    m_aSections.clear();
}

void CGenericStripCollection::OnPostCreate()
{
    const int x = m_rcWindow.left;
    int y = m_rcWindow.top;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    for (int i = 0; i < m_aSections.GetSize(); ++i)
    {
        CGenericSection* section = m_aSections[i];
        if (section == nullptr)
            continue;
        const CRect image = pool ? pool->GetImageBounds(section->GetActualBackGroundBitmapID()) : CRect(0, 0, 0, 0);
        section->CreateWindow(this, CRect(x, y, x + image.Width(), y + image.Height()), CStdStr<char>(), 0);
        AddToMap(section);
        section->InitialiseFonts();
        section->OnInitDynamicResources();
        section->OnPostCreate();
        section->OnInit();
        // A section that changed its height while starting pushes the following ones down.
        y = section->GetWindowRect().bottom;
    }
}

void CGenericStripCollection::AdjustWindowSizes()
{
    const int x = m_rcWindow.left;
    int y = m_rcWindow.top;
    for (int i = 0; i < m_aSections.GetSize(); ++i)
    {
        CGenericSection* section = m_aSections[i];
        if (section == nullptr)
            continue;
        const CRect& r = section->GetWindowRect();
        section->SetWindowPos(CRect(x, y, x + r.Width(), y + r.Height()));
        y = section->GetWindowRect().bottom;
    }
}

void CGenericStripCollection::SetSlotNumber(int slot)
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i])
            m_aSections[i]->SetSlotNumber(slot);
    CWnd::SetSlotNumber(slot);
}

void CGenericStripCollection::SetChannelNumber(int channel)
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i])
            m_aSections[i]->SetChannelNumber(channel);
    CWnd::SetChannelNumber(channel);
}

void CGenericStripCollection::SetSectionMinimised(enChannelSectionTypes type, bool minimised)
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i] && m_aSections[i]->GetSectionType() == type)
            m_aSections[i]->SetMinimised(minimised);
}

void CGenericStripCollection::ClearSectionHighLight()
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i])
            m_aSections[i]->SetHighLight(false);
}

void CGenericStripCollection::SetSectionHighLight(int sectionType)
{
    ClearSectionHighLight();
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i] && m_aSections[i]->GetSectionType() == sectionType)
        {
            m_aSections[i]->SetHighLight(true);
            return;
        }
}

int CGenericStripCollection::HighlightedIndex() const
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i] && m_aSections[i]->GetHighLight())
            return i;
    return -1;
}

int CGenericStripCollection::GetSectionHighLight() const
{
    const int i = HighlightedIndex();
    return i < 0 ? -1 : m_aSections[i]->GetSectionType();
}

bool CGenericStripCollection::IsOwnSection(CWnd const* wnd) const
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i] == wnd)
            return true;
    return false;
}

void CGenericStripCollection::OnHighLight(CWnd* section)
{
    ClearSectionHighLight();
    if (section)
        section->SetHighLight(true);
    if (CWnd* page = GetUnsafeParentWnd())
        page->OnNotifyParent(this, kNotifyHighlightRequest, 0, 0, 0, 0);
}

void CGenericStripCollection::SetHighLight(bool on)
{
    if (!on)
        ClearSectionHighLight();
    CWnd::SetHighLight(on);
}

void CGenericStripCollection::SetCrossHairHighLight(int sectionType)
{
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i])
            m_aSections[i]->SetCrossHairHighlight(false);
    for (int i = 0; i < m_aSections.GetSize(); ++i)
        if (m_aSections[i] && m_aSections[i]->GetSectionType() == sectionType)
        {
            m_aSections[i]->SetCrossHairHighlight(true);
            return;
        }
}

bool CGenericStripCollection::IsNavigationKey(DFBInputDeviceKeySymbol key) const
{
    switch (key)
    {
    case DIKS_CURSOR_LEFT:
    case DIKS_CURSOR_RIGHT:
    case DIKS_CURSOR_UP:
    case DIKS_CURSOR_DOWN:
    case DIKS_BACKSPACE:
    case DIKS_RETURN: return true;
    default: return false;
    }
}

void CGenericStripCollection::MoveNavMap(int step)
{
    const int count = m_aSections.GetSize();
    if (count == 0)
        return;
    const int i = HighlightedIndex();
    if (i < 0)
    {
        m_aSections[0]->SetHighLight(true);
        return;
    }
    m_aSections[i]->SetHighLight(false);
    m_aSections[((i + step) % count + count) % count]->SetHighLight(true);
}

void CGenericStripCollection::MoveNavMapDown() { MoveNavMap(1); }

void CGenericStripCollection::MoveNavMapUp() { MoveNavMap(-1); }

void CGenericStripCollection::ForceNavMap()
{
    MoveNavMapDown();
    if (CWnd* page = GetUnsafeParentWnd())
        page->OnNotifyParent(this, kNotifyHighlightRequest, 0, 0, 0, 0);
}

void CGenericStripCollection::UpdateStereoChannelStatus(int pathType, int parameter, bool fixedPairs)
{
    WorkOutStereoPair(GetChannelNumber(), pathType, parameter, fixedPairs, m_bStereoLinked, m_bStereoFirst);
}
