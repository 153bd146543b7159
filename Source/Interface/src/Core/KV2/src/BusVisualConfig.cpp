#include "BusVisualConfig.h"

#include "ChannelRouting.h"
#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
const CBusDelayConfigDetailArea::SNumbers kSubMixNumbers{178, 105341, 1130, 0, 1, false, false};
const CBusDelayConfigDetailArea::SNumbers kMatrixNumbers{186, 105343, 1352, 7, 8, true, true};
const CBusDelayConfigDetailArea::SNumbers kMastersNumbers{194, 105343, 1355, 7, 8, true, false};

constexpr long kInsertSendList = 2700, kInsertSendList2 = 2701, kInsertSendText = 2703;
constexpr long kInsertReturnText = 2704, kDirectInList = 2706, kDirectInText = 2707;
constexpr long kDestinationList = 2708, kDestinationText = 2709;
constexpr long kPairingButton = 4204;

bool EffectPageCovers() { return CGlobalDataSingleton::Instance().m_bEffectShownFull; }

// Shows the pairing button and aims an odd channel's at the even channel below.
void AimPairing(CWnd& area)
{
    CButton* pairing = dynamic_cast<CButton*>(area.GetDynamicResource(kPairingButton));
    if (pairing == nullptr)
        return;
    pairing->SetVisible(true);
    const int channel = area.GetChannelNumber();
    if (channel % 2 == 1)
        pairing->SetPath(channel - 1);
}

bool Addressable(int pathType, int channel)
{
    return pathType >= 0 && pathType < canNumPathTypes && channel >= 0 && channel < canMaxPaths[pathType];
}
}  // namespace

CBusDelayConfigDetailArea::CBusDelayConfigDetailArea(const SNumbers& numbers)
    : m_Numbers(numbers), m_nLayoutParent(numbers.layoutParent)
{
}

int CBusDelayConfigDetailArea::ConfigBay() const
{
    return g_vptGlobalGUIPathType == enOutputBayDetailArea ? g_nGlobalGUIBayNumber : 0;
}

void CBusDelayConfigDetailArea::OnInitDynamicResources()
{
    static std::set<int> appended;  // main thread only
    if (!appended.insert(m_nLayoutParent).second)
        return;
    CGlobalResourceDescriptor record;
    record.SetParentID(m_nLayoutParent);
    record.SetResourceID(m_Numbers.spinnerID);
    record.SetResourceType(32);
    record.SetTopLeft(CPoint(109, 554));
    record.SetFlags(0);
    record.SetPathType(-1);
    record.SetParameter(-1);
    GetGlobalResourceList()->push_back(record);
}

void CBusDelayConfigDetailArea::OnPostCreate()
{
    AddWndDynamicResources(m_nLayoutParent);
    const CRect area = GetWindowRect();
    const struct
    {
        CTextBox* box;
        int top;
    } boxes[] = {{&m_DistanceTextBox, 570}, {&m_DelayTextBox, 551}};
    for (const auto& b : boxes)
    {
        b.box->CreateWindow(this, CRect(area.left + 131, area.top + b.top, area.left + 174, area.top + b.top + 17),
                            CStdStr<char>("notherview"), 0);
        AddToMap(b.box);
        b.box->InitialiseFonts();
        b.box->OnInitDynamicResources();
        b.box->CTextBox::OnPostCreate();
        b.box->CTextBox::OnInit();
    }
    CGenericDetailArea::OnPostCreate();
}

void CBusDelayConfigDetailArea::OnInit()
{
    if (m_Numbers.aimPairingOnInit)
        AimPairing(*this);
    if (CWnd* control = GetDynamicResource(kBayControl))
        control->SetChannelNumber(ConfigBay());
    for (CTextBox* box : {&m_DelayTextBox, &m_DistanceTextBox})
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            box->SetFont(pool->GetDorvTextBoxFont());
        box->SetTextCentred(true);
        box->SetTransparent(false);
    }
}

CStdStr<char> CBusDelayConfigDetailArea::DelayText(float position)
{
    const float seconds = CControlLaws::KnobPosToBusDelay(position, false);
    CStdStr<char> text;
    text.Format("%.2f", static_cast<double>(1000.0f * seconds));
    return text;
}

CStdStr<char> CBusDelayConfigDetailArea::DistanceText(float position)
{
    const float seconds = CControlLaws::KnobPosToBusDelay(position, false);
    const float metres = static_cast<float>(double(seconds) * kSpeedOfSound);
    CStdStr<char> text;
    text.Format("%.2f", static_cast<double>(metres));
    return text;
}

void CBusDelayConfigDetailArea::ShowStoredDelay()
{
    float position = 0.0f;
    if (Addressable(GetPathType(), GetChannelNumber()))
        position = StripStore::Rotary(GetPathType(), GetChannelNumber(), kDelayParameter, 0.0f);
    if (!m_DelayTextBox.GotFocus())
        m_DelayTextBox.SetWindowText(DelayText(position));
    if (!m_DistanceTextBox.GotFocus())
        m_DistanceTextBox.SetWindowText(DistanceText(position));
}

bool CBusDelayConfigDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, m_Numbers.background);
    if (dc)
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->SetFont(pool->GetDorvTextBoxFont());
        dc->SetTextColour(255, 255, 255, 255);
    }
    ShowStoredDelay();
    return CGenericDetailArea::OnPaint(dc);
}

void CBusDelayConfigDetailArea::WriteDelayMilliseconds(double milliseconds)
{
    // "nan" and "inf" read as numbers but are no delay: the stored one stays.
    if (!std::isfinite(milliseconds) || !Addressable(GetPathType(), GetChannelNumber()))
        return;
    milliseconds = std::min(milliseconds, kMaxDelayMs);
    const float position = milliseconds < 0.0 ? 0.0f : static_cast<float>(milliseconds / kMaxDelayMs);
    StripStore::WriteRotary(GetPathType(), GetChannelNumber(), kDelayParameter, position);
}

void CBusDelayConfigDetailArea::OnEnterClosedTextBox(int)
{
    WriteDelayMilliseconds(std::atof(m_DelayTextBox.GetWindowText().c_str()));
}

void CBusDelayConfigDetailArea::OnEnterClosedTextBoxDistance(int)
{
    WriteDelayMilliseconds(std::atof(m_DistanceTextBox.GetWindowText().c_str()) / kSpeedOfSound * 1000.0);
}

void CBusDelayConfigDetailArea::OnNMDeltaPos(int delta, int)
{
    if (!Addressable(GetPathType(), GetChannelNumber()))
        return;
    const float position = StripStore::Rotary(GetPathType(), GetChannelNumber(), kDelayParameter, 0.0f);
    // A delta of 0 steps down, like a negative one.
    float stepped = static_cast<float>(delta > 0 ? double(position) + double(kSpinStep) : double(position) - double(kSpinStep));
    stepped = std::min(std::max(stepped, 0.0f), 1.0f);
    StripStore::WriteRotary(GetPathType(), GetChannelNumber(), kDelayParameter, stepped);
}

void CBusDelayConfigDetailArea::AimPairingButton() { AimPairing(*this); }

void CBusDelayConfigDetailArea::ForceControlAddresses()
{
    const int bay = ConfigBay();
    if (CWnd* control = GetDynamicResource(kBayPartnerControl))
        control->SetChannelNumber(bay);
    SetControlToBucketPartner<CBitmapButton>(kBayPartnerControl, bay, GetChannelNumber());
    if (m_Numbers.aimPairingOnChannelChange)
        AimPairing(*this);
}

void CBusDelayConfigDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

bool CBusDelayConfigDetailArea::OnUpdateControlWithGlobalData()
{
    AimPairing(*this);
    UpdateRoutingAndColour();
    return CWnd::OnUpdateControlWithGlobalData();
}

void CBusDelayConfigDetailArea::UpdateRoutingAndColour()
{
    const int pt = GetPathType(), channel = GetChannelNumber();
    if (Addressable(pt, channel))
    {
        AdjustPathNameFontAndColour(enPPCIntegerMessage, pt, 11);
        UpdateComboWithDestinations(this, kInsertSendList, kInsertSendText, pt, channel, 0, true);
        UpdateComboWithDestinations(this, kDestinationList, kDestinationText, pt, channel, 0, false);
        UpdateTextBoxWithSource(this, kInsertReturnText, pt, channel, m_Numbers.insertReturnSource, false);
        UpdateTextBoxWithSource(this, kDirectInText, pt, channel, m_Numbers.directInSource, false);
    }
}

namespace
{
// The notifications of the three delay areas.
template <class Area>
bool DelayAreaNotification(Area& area, CWnd* child, unsigned code, long a, long b, long c, long d)
{
    const long id = child ? child->GetResourceID() : -1;
    if (code == enNotifyValueChanged && id == area.m_Numbers.spinnerID)
        area.OnNMDeltaPos(static_cast<int>(a), static_cast<int>(b));
    else if (code == enNotifyItemChosen && (id == kInsertSendList || id == kInsertSendList2))
        area.OnSelChange(0);
    else if (code == enNotifyItemChosen && id == kDestinationList)
        area.OnSelChangeDestination(0);
    else if (code == enNotifyItemChosen && id == kDirectInList)
        area.OnSelChangeDirectIn(0);
    else if ((code == 13 || code == 16) && child == &area.m_DelayTextBox)
        area.OnEnterClosedTextBox(static_cast<int>(a));
    else if ((code == 13 || code == 16) && child == &area.m_DistanceTextBox)
        area.OnEnterClosedTextBoxDistance(static_cast<int>(a));
    area.CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}
}  // namespace

CSubMixVisualConfigDetailArea::CSubMixVisualConfigDetailArea() : CBusDelayConfigDetailArea(kSubMixNumbers)
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixConfigSection);
    SetBackGroundBitmapID(1130);
    SetObjectName("SubMixConfigDetailArea");
}

bool CSubMixVisualConfigDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    return DelayAreaNotification(*this, child, code, a, b, c, d);
}

CMatrixVisualConfigDetailArea::CMatrixVisualConfigDetailArea() : CBusDelayConfigDetailArea(kMatrixNumbers)
{
    SetPathTypeType(enVirtualMainOuts);
    SetSectionType(enMatrixConfigSection);
    SetBackGroundBitmapID(1352);
    SetObjectName("CMatrixVisualConfigDetailArea");
}

bool CMatrixVisualConfigDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    return DelayAreaNotification(*this, child, code, a, b, c, d);
}

CMastersVisualConfigDetailArea::CMastersVisualConfigDetailArea() : CBusDelayConfigDetailArea(kMastersNumbers)
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersConfigSection);
    SetBackGroundBitmapID(1355);
    SetObjectName("CMastersVisualConfigDetailArea");
}

bool CMastersVisualConfigDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    return DelayAreaNotification(*this, child, code, a, b, c, d);
}

CAuxReturnVisualConfigDetailArea::CAuxReturnVisualConfigDetailArea()
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnConfigSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CAuxReturnVisualConfigDetailArea");
}

void CAuxReturnVisualConfigDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    CGenericDetailArea::OnPostCreate();
}

bool CAuxReturnVisualConfigDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    if (dc)
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(kBackground), GetWindowRect().left, GetWindowRect().top);
    return CGenericDetailArea::OnPaint(dc);
}

bool CAuxReturnVisualConfigDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    const long id = child ? child->GetResourceID() : -1;
    if (code == enNotifyPress && id >= kFirstVCAButton && id < kFirstVCAButton + 10)
        OnClickedVCA(static_cast<int>(id - kFirstVCAButton) + 1);
    else if (code == enNotifyPress && id >= kFirstCAButton && id < kFirstCAButton + 8)
        OnClickedCA(static_cast<int>(id - kFirstCAButton) + 1);
    else if (code == enNotifyItemChosen && id == kDirectInList)
        OnSelChange(0);
    else
        CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

int CAuxReturnVisualConfigDetailArea::SourceParameter() const
{
    const int soundCheck = StripStore::Switch(enGlobals, 0, 4, 0);  // enVirtualSoundCheckActive
    if (soundCheck == 0 || !Addressable(enVirtualAuxReturns, GetChannelNumber()))
        return 2;  // enReturnSource
    return StripStore::Switch(enVirtualAuxReturns, GetChannelNumber(), 545, 0) != 0 ? 3 : 2;
}

bool CAuxReturnVisualConfigDetailArea::OnUpdateControlWithGlobalData()
{
    AimPairing(*this);
    const int channel = GetChannelNumber();
    if (Addressable(enVirtualAuxReturns, channel))
    {
        UpdateTextBoxWithSource(this, kSourceBox, enVirtualAuxReturns, channel, SourceParameter(), false);
        for (int i = 0; i < 10; ++i)
            UpdateButtonState(kFirstVCAButton + i, i, kMembershipBase);
        for (int j = 0; j < 8; ++j)
            UpdateButtonState(kFirstCAButton + j, 10 + j, kMembershipBase);
        CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNameBox));
        CTextBox* number = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNumberBox));
        if (name && number)
        {
            if (CGlobalResourcePool* pool = GetGlobalResourcePool())
                name->SetFont(pool->GetMediumPointFont());
            const unsigned long colour =
                static_cast<uint32_t>(StripStore::Integer(enVirtualAuxReturns, channel, 12, 0));
            name->SetBackGroundColour(colour);
            number->SetBackGroundColour(colour);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CAuxReturnVisualConfigDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    AimPairing(*this);
}
