#include "GenericSection.h"

#include "ControlBinding.h"
#include "DC.h"
#include "GenericPPCInterface.h"

namespace
{
constexpr int kChannelSelect = 0;       // switch of a strip row: the row's channel is selected
constexpr int kBayContext = 11;         // integer of the input bay's detail state: bank or control group
constexpr int kStripPathType = 1;       // integer of an output-bay strip row: the path type it shows

// The bay shows the members of a control group (contexts 1-22): neighbouring strips are then not
// neighbouring channels, and no channel counts as linked.
bool BayShowsControlGroup(int context) { return context >= 1 && context <= 22; }

// A send-pair type 0-15 picks an image of a row of sixteen; any other value (negative ones too)
// gives the default.
int PairImage(enSendPairType pair, int first, int fallback)
{
    return static_cast<unsigned>(pair) <= 15u ? first + pair : fallback;
}
}  // namespace

bool StripRowSelected(int row, bool stereoLinked, bool stereoFirst)
{
    if (StripStore::Switch(enInputBayStripArea, row, kChannelSelect) != 0)
        return true;
    if (!stereoLinked)
        return false;
    if (stereoFirst)
        return row + 1 <= kLastStripRow && StripStore::Switch(enInputBayStripArea, row + 1, kChannelSelect) != 0;
    return row >= 1 && StripStore::Switch(enInputBayStripArea, row - 1, kChannelSelect) != 0;
}

CGenericSection::CGenericSection() : CWnd(nullptr) {}

void CGenericSection::SetWindowPos(CRect const& rect)
{
    const CPoint offset(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top);
    OffsetWindowAndChildren(offset);
    CWnd::SetWindowPos(rect);
}

bool CGenericSection::OnPaint(CDC* dc)
{
    const int slot = GetSlotNumber();
    const int outputPathType = StripStore::Integer(enOutputBayStripArea, slot, kStripPathType);
    if (dc && GetHighLight() && m_nSectionType != -1)
    {
        const CRect& R = m_rcWindow;
        const unsigned char r = 255, g = 255, b = 0, a = 255;
        if ((outputPathType == enVirtualMasters && slot == 2) || !m_bStereoLinked)
        {
            CRect inner = R;
            inner.DeflateRect(1, 1, 1, 1);
            dc->DrawRect(R, r, g, b, a);
            dc->DrawRect(inner, r, g, b, a);
        }
        else if (m_bStereoFirst)
        {
            // The left half of a pair: open on the right, towards the partner.
            CRect R1 = R;
            R1.DeflateRect(1, 1, 1, 1);
            dc->Drawline(CPoint(R.left, R.bottom), CPoint(R.left, R.top), r, g, b, a);
            dc->Drawline(CPoint(R.left, R.top), CPoint(R.right, R.top), r, g, b, a);
            dc->Drawline(CPoint(R.left, R.bottom - 1), CPoint(R.right, R.bottom - 1), r, g, b, a);
            dc->Drawline(CPoint(R1.left, R1.bottom), CPoint(R1.left, R1.top), r, g, b, a);
            dc->Drawline(CPoint(R1.left, R1.top), CPoint(R1.right, R1.top), r, g, b, a);
            dc->Drawline(CPoint(R1.left, R1.bottom - 1), CPoint(R1.right, R1.bottom - 1), r, g, b, a);
        }
        else
        {
            // The right half: open on the left.
            CRect R2 = R;
            R2.DeflateRect(0, 1, 1, 1);
            dc->Drawline(CPoint(R.right - 1, R.bottom), CPoint(R.right - 1, R.top), r, g, b, a);
            dc->Drawline(CPoint(R.left, R.top), CPoint(R.right, R.top), r, g, b, a);
            dc->Drawline(CPoint(R.left, R.bottom - 1), CPoint(R.right, R.bottom - 1), r, g, b, a);
            dc->Drawline(CPoint(R2.right - 1, R2.bottom), CPoint(R2.right - 1, R2.top), r, g, b, a);
            dc->Drawline(CPoint(R2.left, R2.top), CPoint(R2.right, R2.top), r, g, b, a);
            dc->Drawline(CPoint(R2.left, R2.bottom - 1), CPoint(R2.right, R2.bottom - 1), r, g, b, a);
        }
    }
    return CWnd::OnPaint(dc);
}

bool CGenericSection::OnLButtonDown(CPoint const& point)
{
    if (!CWnd::OnLButtonDown(point))
        return false;
    if (!m_rcWindow.PtInRect(point))
        return true;
    if (CWnd* strip = GetUnsafeParentWnd())
        strip->OnNotifyParent(this, kNotifyHighlightRequest, 0, 0, 0, 0);
    return false;
}

void CGenericSection::AdjustPathNameFontAndColour(int messageType, int pathType, int parameter)
{
    CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(109));
    CTextBox* number = dynamic_cast<CTextBox*>(GetDynamicResource(110));
    if (name == nullptr || number == nullptr || GetChannelNumber() == -1)
        return;
    int colour = 0;
    m_cbaConsoleData->GetPPC(static_cast<tagenPPCMessageType>(messageType), static_cast<tagenVirtualPathType>(pathType),
                             GetChannelNumber(), parameter, colour);
    const unsigned long word = static_cast<uint32_t>(colour);
    name->SetBackGroundColour(word);
    number->SetBackGroundColour(word);
}

void WorkOutStereoPair(int channel, int pathType, int parameter, bool fixedPairs, bool& linked, bool& first)
{
    auto linkedAt = [&](int path) { return StripStore::Switch(pathType, path, parameter) != 0; };
    if (fixedPairs)
    {
        // Channels pair as (0, 1), (2, 3) ...; a channel of -1 is not linked.
        if (channel < 0)
        {
            linked = false;
            first = true;
        }
        else
        {
            first = channel % 2 == 0;
            linked = linkedAt(first ? channel : channel - 1);
        }
        return;
    }
    const int context = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kBayContext);
    if (BayShowsControlGroup(context))
    {
        linked = false;
        first = true;
    }
    else if (channel >= 0 && linkedAt(channel))
    {
        linked = true;
        first = true;
    }
    else if (channel >= 1)
    {
        linked = linkedAt(channel - 1);
        first = false;
    }
    else
    {
        linked = false;
        first = true;
    }
}

void CGenericSection::UpdateStereoChannelStatus(int pathType, int parameter, bool fixedPairs)
{
    WorkOutStereoPair(GetChannelNumber(), pathType, parameter, fixedPairs, m_bStereoLinked, m_bStereoFirst);
}

int CGenericSection::GetAuxSendPairBitmapID(enSendPairType pair) const { return PairImage(pair, 747, 758); }
int CGenericSection::GetMixSendPairBitmapID(enSendPairType pair) const { return PairImage(pair, 797, 792); }
int CGenericSection::GetSubMixMixSendPairBitmapID(enSendPairType pair) const { return PairImage(pair, 781, 792); }
int CGenericSection::GetMainSendPairBitmapID(enSendPairType pair) const { return PairImage(pair, 764, 775); }

int CGenericSection::GetBackGroundBitmapID(enSendMode mode, enSendPairType pair)
{
    if (mode == 1)
        return GetMainSendPairBitmapID(pair);
    if (mode == 0)
        return GetMixSendPairBitmapID(pair);
    return GetAuxSendPairBitmapID(pair);
}

int CGenericSection::GetSubMixBackGroundBitmapID(enSendPairType pair) { return GetSubMixMixSendPairBitmapID(pair); }

void CGenericSection::SetTextBoxWithParameter(CTextBox& box, int pathType, int path, int parameter)
{
    box.SetWindowText(CStdStr<char>(StripStore::String(pathType, path, parameter).c_str()));
}

void CGenericSection::SetTextBoxColourWithParameter(CTextBox& box, int pathType, int path, int parameter)
{
    box.SetBackGroundColour(static_cast<uint32_t>(StripStore::Integer(pathType, path, parameter)));
}

bool CGenericSection::DrawOutputBackGround(CDC* dc, int mono, int pairEven, int pairOdd, int monoSelected,
                                           int pairEvenSelected, int pairOddSelected)
{
    const int context = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kBayContext);
    int s = GetSlotNumber();
    if (g_vptGlobalGUIPathType == enOutputBayDetailArea)
        s += 16 * GUIAddressingBay();
    const int k = StripStore::Integer(enOutputBayStripArea, s, kStripPathType);
    // Masters and main outputs keep their selection in the master bay's strip rows.
    const bool masterRows = k == enVirtualMasters || k == enVirtualMainOuts;
    auto selectedAt = [&](int path) {
        return masterRows ? StripStore::Switch(enMasterBayStripArea, path, 1) != 0
                          : StripStore::Switch(enOutputBayStripArea, path, kChannelSelect) != 0;
    };
    bool selected = false;
    if (k == enVirtualMasters)
        selected = s <= 2 && selectedAt(s + 16);
    else
        selected = selectedAt(s);
    if (m_bStereoLinked)
    {
        if (k == enVirtualMasters)
        {
            if (s <= 2)
            {
                if (m_bStereoFirst ? s + 1 <= kLastStripRow && selectedAt(s + 17) : s > 0 && selectedAt(s + 15))
                    selected = true;
            }
        }
        else if (m_bStereoFirst ? s + 1 <= kLastStripRow && selectedAt(s + 1) : s > 0 && selectedAt(s - 1))
            selected = true;
    }
    if (BayShowsControlGroup(context))
        selected = false;
    const bool single = k == enVirtualMasters && s == 2;
    int image;
    if (selected)
        image = single || !m_bStereoLinked ? monoSelected : (s % 2 ? pairOddSelected : pairEvenSelected);
    else
        image = single || !m_bStereoLinked ? mono : (s % 2 ? pairOdd : pairEven);
    DrawBackGround(dc, image);
    return selected;
}

bool CGenericSection::VX2DrawBackGround(CDC* dc, int mono, int pairEven, int pairOdd, int monoSelected,
                                        int pairEvenSelected, int pairOddSelected)
{
    const int context = StripStore::Integer(enVX2DetailArea, 0, 9);
    const int p = GetSlotNumber() + 8;
    bool selected = StripStore::Switch(enVX2ChannelStripArea, p, kChannelSelect) != 0;
    if (m_bStereoLinked)
    {
        if (m_bStereoFirst ? p + 1 <= kLastStripRow && StripStore::Switch(enVX2ChannelStripArea, p + 1, kChannelSelect)
                           : p - 1 >= 0 && StripStore::Switch(enVX2ChannelStripArea, p - 1, kChannelSelect))
            selected = true;
    }
    if (BayShowsControlGroup(context))
        selected = false;
    if (m_bCrossHairHighlight)
        selected = true;
    int image;
    if (m_bStereoLinked)
        image = selected ? (p % 2 ? pairOddSelected : pairEvenSelected) : (p % 2 ? pairOdd : pairEven);
    else
        image = selected ? monoSelected : mono;
    DrawBackGround(dc, image);
    return selected;
}

void CGenericSection::ShowControl(long resourceID, bool show) { ShowDynamicResources(*this, {resourceID}, show); }

void CGenericSection::ShowControls(std::initializer_list<long> resourceIDs, bool show)
{
    ShowDynamicResources(*this, resourceIDs, show);
}

CBlankSection::CBlankSection()
{
    SetSectionType(enNoSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CBlankSection");
}

bool CBlankSection::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    return CGenericSection::OnPaint(dc);
}

CBlankSectionHalf::CBlankSectionHalf()
{
    SetSectionType(enNoSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelConfigSectionHalf");
}

bool CBlankSectionHalf::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    return CGenericSection::OnPaint(dc);
}
