#include "VX4AuxReturnEQ.h"
#include "VX4ChannelVisualEQ.h"

#include "DC.h"
#include "GlobalResourcePool.h"
#include "RotaryPot.h"

namespace
{
constexpr int kFlatPointers = 10630, kWhitePointers = 7378;

const SVX4FourBandEQ kInputEQ{enVirtualMicInputs, enEQSection, "CVX4ChannelVisualEQDetailArea", 309, 15, 2, 3,
                              {17, 15, 16, 14}};
const SVX4FourBandEQ kAuxReturnEQ{enVirtualAuxReturns, enAuxReturnEQSection, "CVX4AuxReturnEQDetailArea", 3370, 12, 0,
                                  1, {158, 156, 157, 155}};

bool Addressable(int pathType, int channel) { return channel >= 0 && channel < canMaxPaths[pathType]; }
}  // namespace

template <class Base>
CVX4FourBandEQArea<Base>::CVX4FourBandEQArea(const SVX4FourBandEQ& numbers) : m_Numbers(numbers)
{
    this->SetPathTypeType(numbers.pathType);
    this->SetSectionType(numbers.sectionType);
    this->SetBackGroundBitmapID(kBackground);
    this->SetObjectName(numbers.objectName);
}

template <class Base>
void CVX4FourBandEQArea<Base>::OnPostCreate()
{
    this->AddWndDynamicResources(m_Numbers.layoutParent);
    this->AddWndDynamicResources(22);
}

template <class Base>
void CVX4FourBandEQArea<Base>::OnInit()
{
    this->AllocateRenderBuffer(CGraphClassInterface::kRenderDataBytes);
    if (CButton* flat = dynamic_cast<CButton*>(this->GetDynamicResource(kFlattenButton)))
        flat->m_nPathType = -1;
    const CRect r = this->GetWindowRect();
    this->m_rectSpectrumGraph = CRect(r.left + 5, r.top + 53, r.left + 203, r.top + 144);
}

template <class Base>
void CVX4FourBandEQArea<Base>::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

template <class Base>
void CVX4FourBandEQArea<Base>::ForceControlAddresses()
{
    const int bay = VX4Frame::Bay();
    if (CWnd* overview = this->GetDynamicResource(VX4Frame::kOverviewButton))
        overview->SetChannelNumber(bay);
    for (int id = 4170; id <= 4181; ++id)
        this->template SetControlToBucketPartner<CBitmapButton>(id, bay, this->GetChannelNumber());
}

template <class Base>
bool CVX4FourBandEQArea<Base>::OnUpdateControlWithGlobalData()
{
    m_nBand = StripStore::Integer(enVX4InputBayDetailArea, VX4Frame::Bay(), kPEQContext, 0);
    if (Addressable(m_Numbers.pathType, this->GetChannelNumber()))
        this->AdjustPathNameFontAndColour(enPPCIntegerMessage, m_Numbers.pathType, m_Numbers.colourParameter);
    return CWnd::OnUpdateControlWithGlobalData();
}

template <class Base>
bool CVX4FourBandEQArea<Base>::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    const int channel = this->GetChannelNumber();
    const bool addressable = Addressable(m_Numbers.pathType, channel);
    const int bassShape = addressable ? StripStore::Integer(m_Numbers.pathType, channel, m_Numbers.bassShape, 0) : 0;
    const int trebleShape = addressable ? StripStore::Integer(m_Numbers.pathType, channel, m_Numbers.trebleShape, 0) : 0;
    for (int id = 5432; id <= 5443; ++id)
        this->template SetControlToPointerBase<CRotaryPot>(id, kFlatPointers);
    this->ShowControls({5434, 5443}, false);
    for (int id = 4170; id <= 4181; ++id)
        this->ShowControl(id, false);
    this->DrawBackGround(dc, kBackground);
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const int left = this->m_rcWindow.left, top = this->m_rcWindow.top;
    auto blit = [&](int image, int y) {
        if (dc && pool)
            dc->Blit(pool->GetImageFromID(image), left, top + y);
    };
    static const int trebleSelected[4] = {860, 856, 858, 862}, trebleIdle[4] = {859, 855, 857, 861};
    static const int bassSelected[4] = {849, 848, 846, 851}, bassIdle[4] = {850, 847, 845, 852};
    auto pointers = [this](int first) {
        for (int id = first; id < first + 3; ++id)
            this->template SetControlToPointerBase<CRotaryPot>(id, kWhitePointers);
    };
    auto outerBand = [&](int shape, const int (&images)[4], int y, long widthKnob) {
        if (shape < 0 || shape > 3)
            return;
        blit(images[shape], y);
        if (shape == 0)
            this->ShowControl(widthKnob, true);
    };
    switch (m_nBand)
    {
    case 1:
        blit(854, 429);
        pointers(5438);
        this->ShowControls({4176, 4177, 4178}, true);
        break;
    case 2:
        this->ShowControls({4173, 4174, 4175}, true);
        blit(853, 289);
        pointers(5435);
        break;
    case 3:
        this->ShowControls({4170, 4172}, true);
        outerBand(trebleShape, trebleSelected, 149, 5434);
        if (trebleShape == 0)
            this->ShowControl(4171, true);
        pointers(5432);
        break;
    default:
        this->ShowControls({4179, 4181}, true);
        outerBand(bassShape, bassSelected, 569, 5443);
        if (bassShape == 0)
            this->ShowControl(4180, true);
        pointers(5441);
        break;
    }
    if (m_nBand != 0)
        outerBand(bassShape, bassIdle, 569, 5443);
    if (m_nBand != 3)
        outerBand(trebleShape, trebleIdle, 149, 5434);
    this->m_nGraphSelected = 1;
    this->m_rcGraph = CRect(5, 53, 203, 144);
    this->OnDrawEQGraph(this, dc);
    // The analyser trace needs the effects' spectrum analyser utilities, which the editor does not
    // have yet: no analyser is found.
    this->m_bSpectrumGraphShown = false;
    return CGenericDetailArea::OnPaint(dc);
}

template <class Base>
bool CVX4FourBandEQArea<Base>::OnLButtonDown(CPoint const& point)
{
    const int bay = VX4Frame::Bay();
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect bounds = pool ? pool->GetImageBounds(856) : CRect(0, 0, 0, 0);
    for (int row = 0; row < 4; ++row)
    {
        CRect band = bounds;
        band.MoveToXY(this->m_rcWindow.left, this->m_rcWindow.top + kBandRowTop[row]);
        if (band.PtInRect(point))
        {
            StripStore::WriteInteger(enVX4InputBayDetailArea, bay, kPEQContext, 3 - row);
            break;
        }
    }
    StripStore::WriteSwitch(enVX4InputBayDetailArea, bay, kEQSectionPseudoTouch, 1);
    StripStore::WriteSwitch(enVX4InputBayDetailArea, bay, kEQSectionPseudoTouch, 0);
    return CWnd::OnLButtonDown(point);
}

template <class Base>
bool CVX4FourBandEQArea<Base>::OnNotifyParent(CWnd* child, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && child && child->GetResourceID() == kFlattenButton)
        OnClickedFlattenEQ(0);
    return true;
}

template <class Base>
void CVX4FourBandEQArea<Base>::OnClickedFlattenEQ(int)
{
    if (!Addressable(m_Numbers.pathType, this->GetChannelNumber()))
        return;
    for (int gain : m_Numbers.gains)
        StripStore::WriteRotary(m_Numbers.pathType, this->GetChannelNumber(), gain, 0.5f);
}

template class CVX4FourBandEQArea<CChannelVisualEQDetailArea>;
template class CVX4FourBandEQArea<CVX4GraphDetailArea>;

CVX4ChannelVisualEQDetailArea::CVX4ChannelVisualEQDetailArea() : CVX4FourBandEQArea(kInputEQ) {}
CVX4AuxReturnEQDetailArea::CVX4AuxReturnEQDetailArea() : CVX4FourBandEQArea(kAuxReturnEQ) {}
