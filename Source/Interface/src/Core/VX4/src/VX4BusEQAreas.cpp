// The shared steps of the console family's three bus EQ areas; each area's own values are in its
// own file.
#include "VX4BusEQAreas.h"

#include "GlobalResourcePool.h"
#include "MainWindowNotifications.h"

long CVX4BusEQAreaBase::TouchRowOf(int band)
{
    switch (band)
    {
    case 1:
    case 2: return 4381;
    case 3: return 4378;
    case 4: return 4375;
    case 5:
    case 6: return 4372;
    default: return -1;
    }
}

template <class Base>
void CVX4BusEQArea<Base>::OnPostCreate()
{
    this->AddWndDynamicResources(m_Family.layoutParent);
    this->AddWndDynamicResources(kGEQLayoutParent);
    if (!m_Family.createGEQDialog)
        return;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect image = pool ? pool->GetImageBounds(kGEQDialogBackground) : CRect(0, 0, 0, 0);
    CGEQUnitDialog& dialog = this->m_GEQUnitDialog;
    dialog.CreateWindow(this, CRect(20, 30, 20 + image.Width(), 30 + image.Height()), CStdStr<char>("FloatyEQ"), 0);
    this->AddToMap(&dialog);
    dialog.InitialiseFonts();
    dialog.OnInitDynamicResources();
    dialog.AddWndDynamicResources(kGEQDialogLayoutParent);
    dialog.OnInit();
    dialog.SetVisible(false);
}

template <class Base>
void CVX4BusEQArea<Base>::OnInit()
{
    const CRect r = this->GetWindowRect();
    this->m_rectSpectrumGraph = CRect(r.left + 5, r.top + 53, r.left + 203, r.top + 144);
    // Its own canvas: the response is kept between frames, which the shared canvas cannot do.
    this->AllocateRenderBuffer(CGraphClassInterface::kRenderDataBytes);
    if (CButton* flat = dynamic_cast<CButton*>(this->GetDynamicResource(CBusEQDetailArea::kFlatButton)))
        flat->m_nPathType = -1;
}

template <class Base>
void CVX4BusEQArea<Base>::ForceControlAddresses()
{
    const int bay = VX4Frame::Bay();
    for (long id : {VX4Frame::kOverviewButton, kAssignGEQButton, kBandUp, kBandDown})
        if (CWnd* control = this->GetDynamicResource(id))
            control->SetChannelNumber(bay);
    for (long id = kFirstTouch; id <= kLastTouch; ++id)
        if (CWnd* control = this->GetDynamicResource(id))
            control->SetChannelNumber(bay);
    if (m_Family.touchPartnersOnChange)
        for (long id = kFirstTouch; id <= kLastTouch; ++id)
            this->template SetControlToBucketPartner<CBitmapButton>(static_cast<int>(id), bay, this->GetChannelNumber());
    // The miniature follows the assigned GEQ, only for a GEQ the pool has.
    const int geq = this->GetAssignedGEQ(this->GetPathType(), kGEQSendDestination);
    if (geq < 0 || geq >= kGEQPoolSize)
        return;
    for (long id = kFirstMiniature; id <= kLastMiniature; ++id)
        if (CWnd* control = this->GetDynamicResource(id))
            control->SetChannelNumber(geq);
}

template <class Base>
int CVX4BusEQArea<Base>::SelectedBand() const
{
    return StripStore::Integer(enVX4InputBayDetailArea, VX4Frame::Bay(), kPEQContext, 0);
}

template <class Base>
void CVX4BusEQArea<Base>::ReadShapes(int& band, int& shape1, int& shape2, int& shape6) const
{
    band = SelectedBand();
    shape1 = shape2 = shape6 = 0;
    const int pt = this->GetPathType(), channel = this->GetChannelNumber();
    if (channel < 0 || channel >= canMaxPaths[pt])
        return;
    shape1 = StripStore::Integer(pt, channel, m_Family.shapeIntegers[0], 0);
    shape2 = StripStore::Integer(pt, channel, m_Family.shapeIntegers[1], 0);
    shape6 = StripStore::Integer(pt, channel, m_Family.shapeIntegers[2], 0);
}

template <class Base>
void CVX4BusEQArea<Base>::BindTouchButtons(int band, int shape1, int shape2, int shape6)
{
    const long row = TouchRowOf(band);
    if (row < 0)
        return;
    const int pt = this->GetPathType(), channel = this->GetChannelNumber();
    const int parameters[3] = {m_Family.firstFrequency + band - 1, m_Family.firstGain + band - 1,
                               m_Family.widthPartner ? m_Family.firstWidth + band - 1 : -1};
    for (int i = 0; i < 3; ++i)
        if (CBitmapButton* button = dynamic_cast<CBitmapButton*>(this->GetDynamicResource(row + i)))
            if (parameters[i] != -1)
            {
                button->m_RotaryPartner.m_nPathType = pt;
                button->m_RotaryPartner.m_nPath = channel;
                button->m_RotaryPartner.m_nParameter = parameters[i];
            }
    const long F = row, G = row + 1, W = row + 2;
    switch (band)
    {
    case 1:
        if (shape2 != 1)
            this->ShowControls({F, G, W}, true);
        if (shape1 == 2 || shape1 == 3)
            this->ShowControls({G, W}, false);
        if (shape1 == 1)
            this->ShowControl(W, false);
        break;
    case 2:
        this->ShowControls({F, G, W}, true);
        if (shape2 == 1)
            this->ShowControls({G, W}, false);
        break;
    case 6:
        this->ShowControls({F, G, W}, true);
        if (shape6 == 2 || shape6 == 3)
            this->ShowControls({G, W}, false);
        if (shape6 == 1)
            this->ShowControl(W, false);
        break;
    default: this->ShowControls({F, G, W}, true); break;
    }
}

template <class Base>
bool CVX4BusEQArea<Base>::OnUpdateControlWithGlobalData()
{
    const int pt = this->GetPathType(), channel = this->GetChannelNumber();
    if (channel >= 0 && channel < canMaxPaths[pt])
        this->AdjustPathNameFontAndColour(enPPCIntegerMessage, pt, 11);
    int band, shape1, shape2, shape6;
    ReadShapes(band, shape1, shape2, shape6);
    this->SetPEQControls(band, shape1, shape2, shape6);
    if (m_Family.bindTouchInUpdate)
        BindTouchButtons(band, shape1, shape2, shape6);
    this->ShowPEQControls(!this->IsThisOutputGEQAssigned(pt, kGEQSendDestination));
    return CWnd::OnUpdateControlWithGlobalData();
}

template <class Base>
bool CVX4BusEQArea<Base>::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    const CRect r = this->GetWindowRect();
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    int band, shape1, shape2, shape6;
    ReadShapes(band, shape1, shape2, shape6);
    this->ShowControls({kAssignGEQButton, kBandUp, kBandDown}, false);
    for (long id = kFirstTouch; id <= kLastTouch; ++id)
        this->ShowControl(id, false);
    if (this->IsThisOutputGEQAssigned(this->GetPathType(), kGEQSendDestination))
    {
        if (dc && pool)
            dc->Blit(pool->GetImageFromID(kGEQFaceBackground), r.left, r.top);
        this->ShowPEQControls(false);
        this->ShowControl(kAssignGEQButton, true);
        // No analyser is drawn here, so a click where the graph was opens nothing.
        this->m_bSpectrumGraphShown = false;
        return CGenericDetailArea::OnPaint(dc);
    }
    if (dc && pool)
        dc->Blit(pool->GetImageFromID(kBackground), r.left, r.top);
    this->m_nGraphSelected = 1;
    this->m_rcGraph = CRect(6, 54, 201, 143);
    this->OnDrawOutputEQGraph(this, dc);
    // The analyser overlay needs the effects' spectrum analyser utilities, which the editor does
    // not have yet: no analyser is found.
    this->m_bSpectrumGraphShown = false;
    if (m_Family.bindTouchInUpdate)
    {
        const long row = TouchRowOf(band);
        if (row >= 0)
            this->ShowControls({row, row + 1, row + 2}, true);
    }
    else
        BindTouchButtons(band, shape1, shape2, shape6);
    this->DrawSixBandOutputEQ(dc, band, shape1, shape2, shape6, r.left + 168, r.top + 149);
    return CGenericDetailArea::OnPaint(dc);
}

template <class Base>
bool CVX4BusEQArea<Base>::OnLButtonDown(CPoint const& point)
{
    // With an analyser shown over the graph a click on it would open the effects page on the
    // analyser; no analyser is found yet (see OnPaint).
    this->HandleOutputEQBandSelectFromMouse(point);
    return CWnd::OnLButtonDown(point);
}

template <class Base>
bool CVX4BusEQArea<Base>::OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long)
{
    if (code != enNotifyRelease || child == nullptr)
        return true;
    const long id = child->GetResourceID();
    if (id == CBusEQDetailArea::kFlatButton)
        this->OnClickedFlattenEQ(static_cast<int>(x));
    else if (id == kGEQHotSpot)
        OnClickedGEQLarge(CPoint(x, y), 0);
    else if (id == kAssignGEQButton)
        OnAssignGEQ(CPoint(x, y), 0);
    return true;
}

template <class Base>
void CVX4BusEQArea<Base>::OnAssignGEQ(const CPoint&, int)
{
    const int pt = this->GetPathType(), channel = this->GetChannelNumber();
    if (channel < 0 || channel >= canMaxPaths[pt])
        return;
    if (this->IsThisOutputGEQAssigned(pt, kGEQSendDestination))
    {
        StripStore::WriteInteger(pt, channel, kGEQSendDestination, -1);
        return;
    }
    int free = -1;
    if (this->CanEQBeAssigned(free))
        this->AssignGEQ(free, pt, kGEQSendDestination);
}

template <class Base>
void CVX4BusEQArea<Base>::OnClickedGEQLarge(const CPoint&, int)
{
    const int geq = this->GetAssignedGEQ(this->GetPathType(), kGEQSendDestination);
    if (geq == -1)
        return;
    if (CWnd* main = AfxGetMainWindow())
    {
        const long record[6] = {0, 2, static_cast<long>(this->GetPathType()), this->GetChannelNumber(), 8, geq};
        main->OnNotify(enMainNotifyOpenDialog, record, nullptr);
    }
}

template class CVX4BusEQArea<CSubMixVisualEQDetailArea>;
template class CVX4BusEQArea<CMatrixVisualEQDetailArea>;
template class CVX4BusEQArea<CMastersVisualEQDetailArea>;
