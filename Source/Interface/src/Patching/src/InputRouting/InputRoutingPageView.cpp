#include "InputRoutingPageView.h"

#include "BitmapButton.h"
#include "ControlFactory.h"
#include "DC.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "InputRoutingPageLayout.h"
#include "LayoutTableBuilder.h"
#include "ListBox.h"

namespace {

constexpr int kMicSplitRowImage = 6522;  // a visible source row
constexpr int kPageBackground = 6747;
constexpr int kSourcePageBackground = 6750;
constexpr int kScrollBarImage = 131;
// Up and down images of the grid's buttons: line I/O (or nothing) selected, then mic split.
constexpr int kOutputXLR[2] = {6742, 6740};
constexpr int kInputXLR[2] = {6744, 6738};
constexpr int kRouteIn[2] = {6748, 6741};
constexpr int kRouteOut[2] = {6749, 6745};

const bool g_bRegistered = (ControlFactoryCreator::AddRegistrar(&RegisterInputRoutingPageView), true);

CRect SourceRow(const CRect& page, int row, int imageID)
{
    const CRect image = WndImageBounds(imageID);
    const int top = page.top + 5 + row * (image.Height() + 27);
    return CRect(page.left + 5, top, page.left + 5 + image.Width(), top + image.Height() + 27);
}

void LoadImages(CWnd* child, const int (&images)[2])
{
    if (CBitmapButton* button = dynamic_cast<CBitmapButton*>(child))
        button->LoadButtonImages(images[0], images[1], images[1], images[1]);
}

}  // namespace

void RegisterInputRoutingPageView()
{
    (void)g_bRegistered;
    ControlFactoryCreator::RegisterView(kInputRoutingPageViewID, &OpNewCreator<CInputRoutingPageView>::Create);
}

CInputRoutingPageView::CInputRoutingPageView() : CWnd(nullptr), m_ptPress(0, 0), m_ptMouse(0, 0)
{
    m_pRope = new CRopeSimulation(80, 0.25f, 10000.0f, 0.02f, 5.02f, CVector3D(0, -39.81f, 0), 1.24f, 100.0f, 0.2f,
                                  2.0f, -1.5f);
    m_pRope->m_fGroundLevel = -0.1f;
}

CInputRoutingPageView::~CInputRoutingPageView()
{
    m_pRope->release();
    delete m_pRope;
}

CVector3D CInputRoutingPageView::PageToRope(const CPoint& point)
{
    return CVector3D((point.x - 200) / 100.0f, -(point.y - 200) / 100.0f, 0.0f);
}

CPoint CInputRoutingPageView::RopeToPage(const CVector3D& position)
{
    return CPoint(static_cast<int>(position.x * 100.0f + 200.0f), static_cast<int>(200.0f - position.y * 100.0f));
}

void CInputRoutingPageView::OnInitDynamicResources()
{
    Layout::CLayoutTableBuilder table(*GetGlobalResourceList());
    BuildInputRoutingPageLayout(table);
}

void CInputRoutingPageView::OnPostCreate()
{
    const CRect& r = m_rcWindow;
    AddWndDynamicResources(kInputRoutingPageParentID);

    m_ScrollBar.CreateWindow(this, CRect(r.left + 171, r.top, r.left + 171 + WndImageBounds(kScrollBarImage).Width(), r.bottom),
                             "notherview", 0);
    AddToMap(&m_ScrollBar);
    m_ScrollBar.InitialiseFonts();
    m_ScrollBar.OnInitDynamicResources();
    m_ScrollBar.CBitmapScrollBar::OnPostCreate();
    m_ScrollBar.CBitmapScrollBar::OnInit();

    for (int k = 0; k < kSources; ++k) {
        CExternalRoutingItem& source = m_Sources[k];
        source.CreateWindow(this, SourceRow(r, k, CExternalRoutingItem::kMicSplitterThumbnail), "notherview", 0);
        AddToMap(&source);
        source.InitialiseFonts();
        source.OnInitDynamicResources();
        source.OnPostCreate();
        source.OnInit();
    }

    m_DestinationMenus.CreateWindow(this, CRect(0, 0, 1024, 768), "notherview", 0);
    AddToMap(&m_DestinationMenus);
    m_DestinationMenus.InitialiseFonts();
    m_DestinationMenus.OnInitDynamicResources();
    m_DestinationMenus.CMasterRoutingObject::OnPostCreate();
    m_DestinationMenus.CMasterRoutingObject::OnInit();
}

void CInputRoutingPageView::OnInit()
{
    m_nFirstVisible = 0;
    m_nVisibleRows = 6;
    m_ScrollBar.SetRange(0, kSources - m_nVisibleRows);
    OnHighLight(nullptr, 0);
    for (int i = 0; i < kSources; ++i) {
        CStdStr<char> name;
        if (i < kMicSplitSources)
            name.Format("Mic Split %d", i + 1);
        else
            name.Format("Line IO %d", i - kMicSplitSources + 1);
        m_Sources[i].m_NameBox.SetWindowText(name);
        m_Sources[i].m_nSourceKind = i < kMicSplitSources ? kMicSplitKind : kLineIOKind;
    }
}

void CInputRoutingPageView::OnHighLight(CWnd*, int index)
{
    for (CExternalRoutingItem& source : m_Sources)
        source.m_bSelected = false;
    if (index >= 0 && index < kSources)
        m_Sources[index].m_bSelected = true;
}

int CInputRoutingPageView::GetSelectedItem() const
{
    for (int i = 0; i < kSources; ++i)
        if (m_Sources[i].m_bSelected)
            return i;
    return -1;
}

bool CInputRoutingPageView::LineImages() const
{
    bool line = true;
    for (const CExternalRoutingItem& source : m_Sources)
        if (source.m_bSelected) {
            if (source.m_nSourceKind == kLineIOKind)
                line = true;
            else if (source.m_nSourceKind == kMicSplitKind)
                line = false;
        }
    return line;
}

void CInputRoutingPageView::OnClickedApplyChangesID(const CPoint&, int index)
{
    if (CWnd* button = GetDynamicResource(kInputRoutingRouteButtonID + index))
        m_DestinationMenus.ShowMenu(button->GetWindowPos().TopLeft());
}

bool CInputRoutingPageView::OnUpdateControlWithGlobalData()
{
    m_pRope->m_bTailFree = !m_bButtonHeld;
    m_pRope->m_vTailAnchor = PageToRope(m_ptPress);
    m_pRope->m_vHeadTarget = PageToRope(m_ptMouse);
    for (int step = 0; step < kRopeSteps; ++step)
        m_pRope->operate(kRopeStep);

    const bool line = LineImages();
    for (int k = 0; k < kInputRoutingCells; ++k) {
        LoadImages(GetDynamicResource(kInputRoutingXLRButtonID + k), line ? kOutputXLR : kInputXLR);
        LoadImages(GetDynamicResource(kInputRoutingRouteButtonID + k), line ? kRouteIn : kRouteOut);
    }

    CListBox* sources = dynamic_cast<CListBox*>(GetDynamicResource(kInputRoutingSourcesListID));
    CListBox* destinations = dynamic_cast<CListBox*>(GetDynamicResource(kInputRoutingDestinationsListID));
    if (sources && destinations) {
        sources->Clear();
        destinations->Clear();
        if (GetSelectedItem() != -1) {
            for (int i = 0; i < 14; ++i)
                sources->AddItem("Sources", 0, 0x96000000ul);
            for (int i = 0; i < 18; ++i)
                destinations->AddItem("Destinations", 0, 0x96000000ul);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CInputRoutingPageView::OnPaint(CDC* dc)
{
    const CRect& r = m_rcWindow;
    m_pRope->m_fGroundLevel = (r.top - 250) / 100.0f;

    int row = 0;
    for (int i = 0; i < kSources; ++i) {
        const bool shown = i >= m_nFirstVisible && i < m_nFirstVisible + m_nVisibleRows;
        m_Sources[i].SetVisible(shown);
        if (shown)
            m_Sources[i].SetWindowPos(SourceRow(r, row++, kMicSplitRowImage));
    }

    bool sourceSelected = false;
    for (const CExternalRoutingItem& source : m_Sources)
        if (source.m_bSelected && (source.m_nSourceKind == kMicSplitKind || source.m_nSourceKind == kLineIOKind))
            sourceSelected = true;
    DrawBackGround(dc, sourceSelected ? kSourcePageBackground : kPageBackground);

    const bool result = CWnd::OnPaint(dc);

    if (CGlobalDataSingleton::Instance().m_bSpecialEffects) {
        // The cable: a translucent red line through the masses.
        CPoint previous;
        for (int i = 0; i < m_pRope->m_nMassCount; ++i) {
            const CPoint current = RopeToPage(m_pRope->m_ppMasses[i]->m_vPosition);
            if (i > 0)
                dc->Drawline(previous, current, 255, 0, 0, 128);
            previous = current;
        }
    }
    return result;
}

bool CInputRoutingPageView::OnLButtonDown(const CPoint& point)
{
    m_bButtonHeld = true;
    m_ptPress = point;
    return CWnd::OnLButtonDown(point);
}

bool CInputRoutingPageView::OnMouseMove(const CPoint& point)
{
    m_ptMouse = point;
    return CWnd::OnMouseMove(point);
}

bool CInputRoutingPageView::OnLButtonUp(const CPoint& point)
{
    m_bButtonHeld = false;
    return CWnd::OnLButtonUp(point);
}

bool CInputRoutingPageView::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (code == enNotifyValueChanged && sender == &m_ScrollBar) {
        OnVScrollabar(static_cast<int>(a));
    } else if (code == enNotifyPress && sender != nullptr) {
        const long id = sender->GetResourceID();
        if (id >= kInputRoutingXLRButtonID && id < kInputRoutingXLRButtonID + kInputRoutingCells)
            OnClickedXLR(CPoint(static_cast<int>(a), static_cast<int>(b)), static_cast<int>(id));
        else if (id >= kInputRoutingRouteButtonID && id < kInputRoutingRouteButtonID + kInputRoutingCells)
            OnClickedApplyChangesID(CPoint(static_cast<int>(a), static_cast<int>(b)),
                                    static_cast<int>(id - kInputRoutingRouteButtonID));
    } else if (code == CExternalRoutingItem::kNotifyClicked) {
        for (int i = 0; i < kSources; ++i)
            if (sender == &m_Sources[i])
                OnHighLight(sender, i);
    }
    return true;
}
