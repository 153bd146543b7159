#include "InputStripCollectionView.h"

#include "ChannelVisualConfig.h"
#include "ChannelVisualDynamics.h"
#include "ChannelVisualEQFader.h"
#include "ChannelVisualInsert.h"
#include "ChannelVisualSends.h"
#include "ControlFactory.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "InputStripVisual.h"
#include "UTF8StringTable.h"

namespace
{
// Strip rows (path type 16).
constexpr int kStripPath = 0;          // integer: the channel the slot shows
constexpr int kStripPathType = 1;      // integer: its path type; 1 shows the input strip
constexpr int kChannelSelect = 0;      // switch
// The input bay's detail state (path type 17).
constexpr int kDetailPath = 0;         // integer: the channel the detail areas show
constexpr int kDetailPathType = 1;     // integer
constexpr int kPEQContext = 5;         // integer: the selected EQ band
constexpr int kGUIContext = 6;         // integer: which detail area is shown
constexpr int kBayContext = 11;        // integer: the bank or control group
constexpr int kScrollBayLeft = 17, kScrollBayRight = 18;          // switches
constexpr int kDetailScrollBy1Left = 64, kDetailScrollBy1Right = 65;
// The monitors' assignable control mode (path type 6, path 0).
constexpr int kAssignableControlGlobalMode = 46;

constexpr int kPageTop = 38;
constexpr int kAltModifier = 4;

CRect ImageBounds(int id)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageBounds(id) : CRect(0, 0, 0, 0);
}

void Start(CWnd& parent, CWnd& child, const CRect& rect)
{
    child.CreateWindow(&parent, rect, CStdStr<char>(""), 0);
    parent.AddToMap(&child);
    child.InitialiseFonts();
    child.OnInitDynamicResources();
    child.OnPostCreate();
    child.OnInit();
}
}  // namespace

void RegisterInputStripPage()
{
    ControlFactoryCreator::RegisterView(CInputStripCollectionView::kViewID, &OpNewCreator<CInputStripCollectionView>::Create);
}

CInputStripCollectionView::CInputStripCollectionView()
{
    SetObjectName("CInputStripCollectionView");
    for (int i = 0; i < kSlots; ++i)
        AddStrip(0, new CInputStripVisual);
    for (int i = 0; i < kSlots; ++i)
        AddStrip(1, new CBlankStrip);
    // The order decides which area wins a shared section type, and the painting and input order.
    AddDetail(new CChannelVisualEQDetailArea);
    AddDetail(new CChannelVisualConfigDetailArea);
    AddDetail(new CChannelVisualDirectDetailArea);
    AddDetail(new CChannelVisualInsertDetailArea);
    AddDetail(new CChannelVisualCompressorDetailArea);
    AddDetail(new CChannelVisualGateDetailArea);
    AddDetail(new CChannelVisualSendsDetailArea);
    AddDetail(new CChannelVisualFaderDetailArea);
    AddDetail(new CChannelVisualLCDDetailArea);
    AddDetail(new CBlankDetailArea);
}

int CInputStripCollectionView::ContextToSectionType(int context)
{
    static const int kInputContexts[9] = {1, 2, 3, 4, 5, 8, 6, 7, -1};
    if (context >= 0 && context <= 8)
        return kInputContexts[context];
    if (context >= 9 && context <= 11)
        return context + 2;
    if (context >= 12 && context <= 16)
        return context + 5;
    if (context >= 17 && context <= 22)
        return context + 6;
    if (context >= 23 && context <= 32)
        return context + 8;
    return -1;
}

int CInputStripCollectionView::SectionTypeToContext(int sectionType)
{
    switch (sectionType)
    {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 8: return 5;
    case 6: return 6;
    case 7: return 7;
    case 9: return 7;  // the name display shows the fader's area
    default: break;
    }
    if (sectionType >= 11 && sectionType <= 13)
        return sectionType - 2;
    if (sectionType >= 17 && sectionType <= 21)
        return sectionType - 5;
    if (sectionType >= 23 && sectionType <= 28)
        return sectionType - 6;
    if (sectionType >= 31 && sectionType <= 40)
        return sectionType - 8;
    return -1;
}

enChannelSectionTypes CInputStripCollectionView::GetCurrentGUIContext() const
{
    const int context = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kGUIContext);
    return static_cast<enChannelSectionTypes>(ContextToSectionType(context));
}

void CInputStripCollectionView::SelectDetailArea(enChannelSectionTypes type)
{
    StripStore::WriteInteger(enInputBayDetailArea, InputBayDetailPath(), kGUIContext, SectionTypeToContext(type));
}

CStdStr<char> CInputStripCollectionView::GetContextText(int context)
{
    CStdStr<char> label;
    if (context >= 1 && context <= 22)
    {
        // A control group's name.
        label.Format("%s", StripStore::String(enVirtualVCAGroups, context - 1, 1).c_str());
    }
    else if (context >= 23 && context <= 34)
    {
        const int first = 8 * (context - 23) + 1;
        CUTF8StringTable* table = GetUTFTable();
        const CStdStr<char> channels = table ? table->LookupMapping(table->m_nLanguage, 1001) : CStdStr<char>("Channels");
        label.Format("%s %d - %d", channels.c_str(), first, first + 7);
    }
    return label;
}

void CInputStripCollectionView::HideStereoLink()
{
    for (int i = 0; i < m_apDetailAreas.GetSize(); ++i)
        if (m_apDetailAreas[i])
            m_apDetailAreas[i]->HideStereoLinkingDialog();
}

void CInputStripCollectionView::SetVisible(bool show)
{
    if (g_nGlobalGUIBayNumber == 1 && show && !IsVisible())
        StripStore::WriteInteger(enVirtualMonitors, 0, kAssignableControlGlobalMode, -1);
    CWnd::SetVisible(show);
}

void CInputStripCollectionView::OnPostCreate()
{
    int stride = kDefaultStride;
    if (m_apStripArrays[0].GetSize() > 0 && m_apStripArrays[0][0])
        stride = ImageBounds(m_apStripArrays[0][0]->GetActualBackGroundBitmapID()).Width();
    for (int array = 0; array < 2; ++array)
        for (int i = 0; i < m_apStripArrays[array].GetSize(); ++i)
        {
            CGenericStripCollection* strip = m_apStripArrays[array][i];
            if (strip == nullptr)
                continue;
            const CRect size = ImageBounds(strip->GetActualBackGroundBitmapID());
            const int x = i * stride;
            Start(*this, *strip, CRect(x, kPageTop, x + size.Width(), kPageTop + size.Height()));
        }
    // The detail areas stand right of the strips, all at one place.
    const int left = m_apStripArrays[1].GetSize() * stride;
    for (int i = 0; i < m_apDetailAreas.GetSize(); ++i)
    {
        CGenericDetailArea* area = m_apDetailAreas[i];
        if (area == nullptr)
            continue;
        const CRect size = ImageBounds(area->GetActualBackGroundBitmapID());
        Start(*this, *area, CRect(left, kPageTop, left + size.Width(), kPageTop + size.Height()));
    }
}

void CInputStripCollectionView::SetSlotStripVisibility(int slot, int array, bool hideAll)
{
    for (int a = 0; a < m_nStripArrayCount; ++a)
    {
        if (slot < 0 || slot >= m_apStripArrays[a].GetSize() || m_apStripArrays[a][slot] == nullptr)
            continue;
        CGenericStripCollection* strip = m_apStripArrays[a][slot];
        strip->SetVisible(a == array);
        if (hideAll)
            strip->SetVisible(false);
    }
}

bool CInputStripCollectionView::OnUpdateControlWithGlobalData()
{
    const enChannelSectionTypes section = GetCurrentGUIContext();
    ShowDetailArea(section);

    int selectedChannel = 0, selectedSlot = -1;
    for (int s = 0; s < kSlots; ++s)
    {
        const int row = InputStripRow(s);
        const int channel = StripStore::Integer(enInputBayStripArea, row, kStripPath, 0);
        const int pathType = StripStore::Integer(enInputBayStripArea, row, kStripPathType, 1);
        if (StripStore::Switch(enInputBayStripArea, row, kChannelSelect) != 0)
        {
            selectedChannel = channel;
            selectedSlot = s;
        }
        // An input channel shows its input strip; anything else (and -1, no channel) the blank one.
        SetSlotStripVisibility(s, pathType == enVirtualMicInputs ? 0 : 1, false);
        for (int a = 0; a < m_nStripArrayCount; ++a)
        {
            if (s >= m_apStripArrays[a].GetSize() || m_apStripArrays[a][s] == nullptr)
                continue;
            CGenericStripCollection* strip = m_apStripArrays[a][s];
            if (pathType == -1 || pathType == strip->GetStripType())
                strip->SetChannelNumber(channel);
        }
    }
    if (selectedChannel != m_nSelectedChannel)
    {
        m_nSelectedChannel = selectedChannel;
        CWnd::FlushFocusBuffer();
        HideStereoLink();
    }
    const int bayContext = StripStore::Integer(enInputBayDetailArea, GUIAddressingBay(), kBayContext);
    if (bayContext != m_nBayContext)
    {
        m_nBayContext = bayContext;
        CWnd::FlushFocusBuffer();
        HideStereoLink();
    }

    const int detailPath = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kDetailPath);
    const int detailPathType = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kDetailPathType);
    for (int a = 0; a < m_nStripArrayCount; ++a)
    {
        int partner = -1;
        for (int i = 0; i < m_apStripArrays[a].GetSize(); ++i)
        {
            CGenericStripCollection* strip = m_apStripArrays[a][i];
            if (strip == nullptr)
                continue;
            if (strip->GetStripType() != detailPathType)
            {
                strip->ClearSectionHighLight();
                continue;
            }
            if (detailPath == -1)
            {
                if (i == selectedSlot)
                    strip->SetSectionHighLight(section);
                else
                    strip->ClearSectionHighLight();
                continue;
            }
            const int channel = strip->GetChannelNumber();
            if (channel == detailPath || (partner != -1 && channel == partner))
            {
                strip->UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
                strip->SetSectionHighLight(section);
                if (strip->m_bStereoLinked && strip->m_bStereoFirst)
                    partner = detailPath + 1;  // the second half that follows is highlighted too
                else if (strip->m_bStereoLinked)
                {
                    partner = -1;
                    if (i > 0 && m_apStripArrays[a][i - 1])
                        m_apStripArrays[a][i - 1]->SetSectionHighLight(section);
                }
            }
            else
                strip->ClearSectionHighLight();
        }
    }
    SetDetailPathNumber(detailPathType, detailPath);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CInputStripCollectionView::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d)
{
    return CGenericStripCollectionView::OnNotifyParent(sender, code, a, b, c, d);
}

void CInputStripCollectionView::SetStripHighlight(int slot)
{
    for (int a = 0; a < m_nStripArrayCount; ++a)
    {
        CArray<CGenericStripCollection*, CGenericStripCollection*>& strips = m_apStripArrays[a];
        if (strips.GetSize() == 0 || slot < 0 || slot >= strips.GetSize() || strips[slot] == nullptr ||
            !strips[slot]->IsVisible())
            continue;
        const int section = strips[slot]->GetSectionHighLight();
        for (int i = 0; i < strips.GetSize(); ++i)
            if (strips[i])
                strips[i]->ClearSectionHighLight();
        SetSectionSelect(InputStripRow(slot), static_cast<enChannelSectionTypes>(section));
    }
}

void CInputStripCollectionView::SetSectionSelect(int row, enChannelSectionTypes type)
{
    const int band = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kPEQContext);
    int parameter = kChannelSelect;
    switch (type)
    {
    case enConfigSection: parameter = 17; break;        // enPreampSelect
    case enEQSection:
        if (band >= 0 && band <= 3)
            parameter = 13 + band;                      // enBassEQSelect ... enTrebleEQSelect
        break;
    case enDirectOutSection: parameter = 12; break;     // enDirectOutputSelect
    case enInsertSection: parameter = 20; break;        // enInsertMenuSelect
    case enCompressorSection: parameter = 11; break;    // enCompressorLimiterSelect
    case enSendsSection: parameter = 18; break;         // enBusSendSelect
    case enFaderSection: parameter = 19; break;         // enFaderSectionSelect
    case enGateSection: parameter = 10; break;          // enExpanderGateSelect
    default: break;
    }
    if (row == -1)
        return;
    StripStore::Press(enInputBayStripArea, row, parameter);
}

bool CInputStripCollectionView::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    const int bay = GUIAddressingBay();
    if (key == DIKS_CURSOR_RIGHT)
        StripStore::Press(enInputBayDetailArea, bay, modifiers == kAltModifier ? kScrollBayRight : kDetailScrollBy1Right);
    else if (key == DIKS_CURSOR_LEFT)
        StripStore::Press(enInputBayDetailArea, bay, modifiers == kAltModifier ? kScrollBayLeft : kDetailScrollBy1Left);
    return CWnd::OnKeyDown(key, modifiers);
}

bool CInputStripCollectionView::OnPaint(CDC* dc)
{
    const bool result = CWnd::OnPaint(dc);
    if (dc == nullptr)
        return result;
    const CStdStr<char> label = GetContextText(StripStore::Integer(enInputBayDetailArea, GUIAddressingBay(), kBayContext));
    dc->EnableAlphaDrawing();
    dc->SetTextColour(255, 255, 255, 255);
    if (CUTF8StringTable* table = GetUTFTable())
        dc->SetFont(table->LookupFont(table->m_nLanguage, 5));
    dc->DrawStringAtPoint(label, CPoint(128, 27));
    DrawPageString(dc, -1);
    dc->DisableAlphaDrawing();

    // Selection shadows: a selected stereo pair is framed as one wide strip.
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    for (int a = 0; a < m_nStripArrayCount; ++a)
        for (int i = 0; i < m_apStripArrays[a].GetSize(); ++i)
        {
            CGenericStripCollection* strip = m_apStripArrays[a][i];
            if (strip == nullptr || !strip->IsVisible())
                continue;
            if (StripStore::Switch(enInputBayStripArea, InputStripRow(strip->GetSlotNumber()), kChannelSelect) == 0)
                continue;
            strip->UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
            const CRect& r = strip->GetWindowRect();
            if (pool && (!strip->m_bStereoLinked || strip->m_bStereoFirst))
                dc->AlphaBlend(pool->GetImageFromID(728), r.left - 20, r.top);
            if (pool && (!strip->m_bStereoLinked || !strip->m_bStereoFirst))
                dc->AlphaBlend(pool->GetImageFromID(729), r.right, r.top);
        }
    return result;
}
