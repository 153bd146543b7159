#include "RoutingAndAnimationControls.h"

#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "ImageListDisplays.h"

using ctlsupport::Notify;

namespace
{
constexpr int kLineIO = 6521;
constexpr int kMicSplit = 6522;
constexpr int kAnalogueCard = 6523;
}  // namespace

// ---- routing tree ----

CRoutingControlElement::CRoutingControlElement() : CRoutingControlElement(nullptr) {}

CRoutingControlElement::CRoutingControlElement(CWnd* parent) : CWnd(parent)
{
    SetObjectName("CRoutingControlElement");
}

void CRoutingControlElement::CreateChild(CWnd* child, const CPoint& topLeft, int imageID, bool runInit)
{
    const CRect b = WndImageBounds(imageID);
    CStdStr<char> none;
    child->CreateWindow(this, CRect(topLeft.x, topLeft.y, topLeft.x + b.Width(), topLeft.y + b.Height()), none, 0);
    AddToMap(child);
    child->InitialiseFonts();
    child->OnInitDynamicResources();
    child->OnPostCreate();
    if (runInit)
        child->OnInit();
}

bool CRoutingControlElement::OnPaint(CDC* dc)
{
    if (m_nBackgroundImageID != -1)
    {
        if (m_bAlphaBackground)
            DrawAlphaBackGround(dc, m_nBackgroundImageID);
        else
            DrawBackGround(dc, m_nBackgroundImageID);
    }
    return CWnd::OnPaint(dc);
}

bool CRoutingControlElement::OnLButtonDown(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point))
    {
        m_bPressed = true;
        Notify(this, enNotifyPress, point.x, point.y);
        return false;
    }
    return CWnd::OnLButtonDown(point);
}

bool CRoutingControlElement::OnLButtonUp(CPoint const& point)
{
    if (!m_bPressed)
        return true;
    m_bPressed = false;
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

CCard::CCard() { m_nBackgroundImageID = kAnalogueCard; }
CCard::CCard(CWnd* parent) : CRoutingControlElement(parent) {}

CExternalBox::CExternalBox() { m_nBackgroundImageID = kMicSplit; }
CExternalBox::CExternalBox(CWnd* parent) : CRoutingControlElement(parent) {}

void CExternalBox::OnPostCreate()
{
    const int step = WndImageBounds(kMicSplit).Height() + 10;
    for (int i = 0; i < 3; ++i)
        CreateChild(&m_aCards[i], CPoint(m_rcWindow.left + 100, m_rcWindow.top + i * step), kAnalogueCard, true);
}

void CExternalBox::OnInit()
{
    for (CCard& card : m_aCards)
        card.SetVisible(false);
}

bool CExternalBox::OnLButtonDown(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point))
    {
        for (CCard& card : m_aCards)
            card.SetVisible(true);
        return false;
    }
    return CRoutingControlElement::OnLButtonDown(point);
}

CExternalDevices::CExternalDevices() { m_nBackgroundImageID = kLineIO; }
CExternalDevices::CExternalDevices(CWnd* parent) : CRoutingControlElement(parent) {}

void CExternalDevices::OnPostCreate()
{
    const int step = WndImageBounds(kMicSplit).Height() + 10;
    for (int i = 0; i < 9; ++i)
        CreateChild(&m_aBoxes[i], CPoint(m_rcWindow.left, m_rcWindow.top - 9 * step + i * step), kMicSplit, true);
}

void CExternalDevices::OnInit()
{
    for (CExternalBox& box : m_aBoxes)
        box.SetVisible(false);
}

bool CExternalDevices::OnLButtonDown(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point))
    {
        for (CExternalBox& box : m_aBoxes)
            box.SetVisible(true);
        return false;
    }
    // The unfolded boxes (and their cards) take their press first; any other press folds them.
    if (!CWnd::OnLButtonDown(point))
        return false;
    for (CExternalBox& box : m_aBoxes)
        box.SetVisible(false);
    return true;
}

CInternalDevices::CInternalDevices() { m_nBackgroundImageID = kLineIO; }
CInternalDevices::CInternalDevices(CWnd* parent) : CRoutingControlElement(parent) {}

CRoutingControlBase::CRoutingControlBase() : CRoutingControlBase(nullptr) {}

CRoutingControlBase::CRoutingControlBase(CWnd* parent) : CRoutingControlElement(parent)
{
    SetObjectName("CRoutingControlBase");
}

void CRoutingControlBase::OnPostCreate()
{
    CreateChild(&m_ExternalDevices, CPoint(300, 700), kLineIO, false);
    for (CExternalBox& box : m_ExternalDevices.m_aBoxes)
        box.SetVisible(false);
    CreateChild(&m_InternalDevices, CPoint(500, 700), kLineIO, false);
}

void CRoutingControlBase::OnInit()
{
    m_ExternalDevices.m_nBackgroundImageID = kLineIO;
    m_InternalDevices.m_nBackgroundImageID = kLineIO;
    m_ExternalDevices.SetVisible(true);
    m_InternalDevices.SetVisible(true);
}

// ---- routing display ----

CRoutingDisplayControl::CRoutingDisplayControl() : CRoutingDisplayControl(nullptr) {}

CRoutingDisplayControl::CRoutingDisplayControl(CWnd* parent) : CWnd(parent)
{
    SetObjectName("CRoutingDisplayControl");
}

int CRoutingDisplayControl::ShownImageID()
{
    if (m_images.GetSize() == 0 || m_nState < 0 || m_nState >= m_images.GetSize())
        return -1;
    if (m_bUseImageList)
        return m_images.GetImageID(m_nState);
    static const int fixed[3] = {6719, 6718, 6720};
    return m_nState < 3 ? fixed[m_nState] : -1;
}

bool CRoutingDisplayControl::OnPaint(CDC* dc)
{
    if (dc == nullptr || m_images.GetSize() == 0 || m_nState < 0 || m_nState >= m_images.GetSize())
        return true;
    DFBImage* image = nullptr;
    if (m_bUseImageList)
        image = m_images.GetImage(m_nState);
    else if (ShownImageID() != -1)
        image = WndImage(ShownImageID());
    if (image)
        dc->AlphaBlend(image, m_rcWindow.left, m_rcWindow.top);
    return true;
}

bool CRoutingDisplayControl::OnLButtonDown(CPoint const& point)
{
    if (!m_rcWindow.PtInRect(point))
        return true;
    m_bPressed = true;
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool CRoutingDisplayControl::OnLButtonUp(CPoint const& point)
{
    if (!m_bPressed)
        return true;
    m_bPressed = false;
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

CWnd* RoutingDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* display = new CRoutingDisplayControl();
    display->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    display->SetResourceID(record.GetResourceID());
    CImageHelper images;
    record.GetImageList(images);
    if (images.GetSize() == 0)
    {
        delete display;
        return nullptr;
    }
    parent->AddDynamicResource(display);
    CStdStr<char> none;
    parent->AddObjectSizeToImage(display, topLeft, images.GetImageID(0), none, 0);
    display->SetImageList(images);
    parent->AddControlTabMap(display);
    return display;
}

// ---- animation ----

CAnimationControl::CAnimationControl() : CAnimationControl(nullptr) {}

CAnimationControl::CAnimationControl(CWnd* parent) : CWnd(parent), m_tvStart(WndNow())
{
    SetObjectName("CAnimationControl");
}

void CAnimationControl::AddAnimationControlMap(CWnd* parent, int x, int y, DFBImage* image)
{
    const int w = image ? image->GetWidth() : 0, h = image ? image->GetHeight() : 0;
    CRect rect(x, y, x + w, y + h);
    CStdStr<char> name("Animation");
    parent->AddObjectMapRelative(this, rect, name, 0);
}

void CAnimationControl::TriggerAnimation()
{
    m_tvStart = WndNow();
    m_nCurrentFrame = 0;
    m_bEndNotified = false;
}

double CAnimationControl::Progress() const
{
    const timeval now = WndNow();
    const double elapsed = double((long long)(now.tv_sec - m_tvStart.tv_sec) * 1000000LL +
                                  (long long)(now.tv_usec - m_tvStart.tv_usec)) /
                           1000000.0;
    if (!(m_fAnimationTime > 0.f))
        return 1.0;
    return elapsed / double(m_fAnimationTime);
}

bool CAnimationControl::OnPaint(CDC* dc)
{
    const double p = Progress();
    const int n = m_images.GetSize();
    const double scaled = double(n) * p;
    int frame = scaled >= double(n) ? n - 1 : (scaled < 0.0 ? 0 : int(scaled));
    m_nCurrentFrame = frame < 0 ? 0 : frame;
    if (!m_bNotDrawn && dc && n > 0 && m_nCurrentFrame < n)
        if (DFBImage* image = m_images.GetImage(m_nCurrentFrame))
            dc->AlphaBlend(image, m_rcWindow.left, m_rcWindow.top);
    if (!m_bEndNotified && p >= 1.0)
    {
        m_bEndNotified = true;
        Notify(this, kNotifyAnimationEnded, 0, 0);
    }
    if (p >= 1.0 && m_bRepeatAnimation && (!m_bTriggeredFromParameter || m_nLastValue != 0))
        TriggerAnimation();
    return true;
}

bool CAnimationControl::OnUpdateControlWithGlobalData()
{
    int v = 0;
    GetObjectValue(v);
    if (m_bTriggeredFromParameter)
    {
        if (m_bNegativeEdge ? (v == 0 && m_nLastValue == 1) : (v != 0 && m_nLastValue == 0))
            TriggerAnimation();
    }
    m_nLastValue = v;
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAnimationControl::OnLButtonDown(CPoint const& point)
{
    if (m_bReadOnly || !m_rcWindow.PtInRect(point))
        return true;
    m_bPressed = true;
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool CAnimationControl::OnLButtonUp(CPoint const& point)
{
    if (m_bReadOnly || !m_bPressed)
        return true;
    m_bPressed = false;
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

CWnd* AnimationControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* animation = new CAnimationControl();
    animation->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const uint32_t flags = static_cast<uint32_t>(record.GetFlags());
    animation->m_nPathType = record.GetPathType();
    animation->m_nPath = record.GetPath();
    animation->m_nParameter = record.GetParameter();
    animation->m_nMessageType = (flags & 1u) ? enPPCSwitchMessage : enPPCIntegerMessage;
    animation->SetResourceID(record.GetResourceID());
    animation->SetRepeatAnimation(flags & 0x4u);
    animation->SetTriggeredFromParameter(flags & 0x10u);
    animation->SetNegativeEdge(flags & 0x40u);
    animation->SetReadOnly(flags & 0x80u);
    animation->SetNotDrawn(flags & 0x100u);
    animation->SetStartNotDrawn(flags & 0x200u);
    animation->SetEndNotDrawn(flags & 0x400u);
    animation->SetTriggerIsSwitch(flags & 1u);
    animation->SetAnimationTime(record.GetAnimationTime());
    CImageHelper images;
    record.GetImageList(images);
    if (images.GetSize() == 0)
    {
        delete animation;
        return nullptr;
    }
    parent->AddDynamicResource(animation);
    const CRect bounds = WndImageBounds(images.GetImageID(0));
    CRect rect(topLeft.x, topLeft.y, topLeft.x + bounds.Width(), topLeft.y + bounds.Height());
    CStdStr<char> name("Animation");
    parent->AddObjectMapRelative(animation, rect, name, 0);
    animation->SetImageList(images);
    parent->AddControlTabMap(animation);
    return animation;
}

// ---- amplitude scroller ----

CSpectrumAmplitudeScroller::CSpectrumAmplitudeScroller()
{
    SetPointerImageBase(-1);
    SetObjectName("CSpectrumAmplitudeScroller");
}

void CSpectrumAmplitudeScroller::SetPointerImageBase(int id)
{
    m_nPointerImageBase = id;
    DFBImage* image = WndImage(id);
    m_rcWindow.right = m_rcWindow.left + (image ? image->GetWidth() : 0);
    m_rcWindow.bottom = m_rcWindow.top + (image ? image->GetHeight() : 0);
}

void CSpectrumAmplitudeScroller::SetVisible(bool visible)
{
    if (!visible)
        SetFocus(false);
    CWnd::SetVisible(visible);
}

void CSpectrumAmplitudeScroller::AddObjectMapAmplitudeScroller(CWnd* parent, int x, int y, int width, int height, long)
{
    CRect rect(x, y, x + width, y + height);
    CStdStr<char> name("yu");
    parent->AddObjectMapRelative(this, rect, name, 0);
}

bool CSpectrumAmplitudeScroller::OnLButtonDown(CPoint const& point)
{
    if (!m_rcWindow.PtInRect(point))
    {
        SetFocus(false);
        return true;
    }
    m_bDragging = true;
    g_apLastWndMouseDown.Add(this);
    m_ptPress = point;
    m_nAngleAtPress = m_nAngle;
    SetFocus(true);
    ctlsupport::HideCursorForDrag();
    return false;
}

bool CSpectrumAmplitudeScroller::OnMouseMove(CPoint const& point)
{
    if (!m_bDragging)
        return true;
    m_nAngle = point.y - m_ptPress.y + m_nAngleAtPress;
    if (m_nAngle <= 0)
    {
        m_nAngle = 0;
        m_ptPress.y = point.y;
        m_nAngleAtPress = 0;
    }
    else if (m_nAngle >= 270)
    {
        m_nAngle = 269;
        m_ptPress.y = point.y;
        m_nAngleAtPress = 269;
    }
    return true;
}

bool CSpectrumAmplitudeScroller::OnLButtonUp(CPoint const&)
{
    SetFocus(false);
    m_bDragging = false;
    return true;
}

CWnd* SpectrumAmplitudeScrollerCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* scroller = new CSpectrumAmplitudeScroller();
    scroller->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const CPoint size = record.GetRightBottom();
    const long flags = record.GetFlags();
    scroller->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(scroller);
    scroller->AddObjectMapAmplitudeScroller(parent, topLeft.x, topLeft.y, size.x, size.y, flags);
    parent->AddControlTabMap(scroller);
    return scroller;
}
