#include "VX4InsertAreas.h"

#include "ChannelRouting.h"

namespace
{
const SVX4Insert kInputInsert{enVirtualMicInputs, enInsertSection, "CVX4ChannelVisualInsertDetailArea", 308, 15, 0};
const SVX4Insert kAuxReturnInsert{enVirtualAuxReturns, enAuxReturnInsertSection, "CVX4AuxReturnInsertDetailArea",
                                  3576, 12, 16};
}  // namespace

template <class Base>
CVX4InsertArea<Base>::CVX4InsertArea(const SVX4Insert& numbers) : m_Numbers(numbers)
{
    this->SetPathTypeType(numbers.pathType);
    this->SetSectionType(numbers.sectionType);
    this->SetBackGroundBitmapID(kBackground);
    this->SetObjectName(numbers.objectName);
}

template <class Base>
void CVX4InsertArea<Base>::OnPostCreate()
{
    this->AddWndDynamicResources(m_Numbers.layoutParent);
    this->AddWndDynamicResources(22);
    m_InsertMenus.CreateMenuWindows(*this);
}

template <class Base>
void CVX4InsertArea<Base>::OnInit()
{
    m_InsertMenus.BuildRoutingTree();
    m_InsertMenus.BuildMenus();
}

template <class Base>
void CVX4InsertArea<Base>::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

template <class Base>
void CVX4InsertArea<Base>::ForceControlAddresses()
{
    if (CWnd* overview = this->GetDynamicResource(VX4Frame::kOverviewButton))
        overview->SetChannelNumber(VX4Frame::Bay());
}

template <class Base>
bool CVX4InsertArea<Base>::OnUpdateControlWithGlobalData()
{
    const int pt = m_Numbers.pathType, channel = this->GetChannelNumber();
    if (channel >= 0 && channel < canMaxPaths[pt])
    {
        this->AdjustPathNameFontAndColour(enPPCIntegerMessage, pt, m_Numbers.colourParameter);
        UpdateComboWithDestinations(this, 2700, 2703, pt, channel, 0, true);
        UpdateTextBoxWithSource(this, 2704, pt, channel, m_Numbers.insertReturnSource, false);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

template <class Base>
bool CVX4InsertArea<Base>::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    const long id = child ? child->GetResourceID() : -1;
    if (code == enNotifyItemChosen && (id == 2700 || id == 2701))
        return true;
    CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

template <class Base>
bool CVX4InsertArea<Base>::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    this->DrawBackGround(dc, kBackground);
    return CGenericDetailArea::OnPaint(dc);
}

template class CVX4InsertArea<CChannelVisualInsertDetailArea>;
template class CVX4InsertArea<CGenericDetailArea>;

CVX4ChannelVisualInsertDetailArea::CVX4ChannelVisualInsertDetailArea() : CVX4InsertArea(kInputInsert) {}
CVX4AuxReturnVisualInsertDetailArea::CVX4AuxReturnVisualInsertDetailArea() : CVX4InsertArea(kAuxReturnInsert) {}
