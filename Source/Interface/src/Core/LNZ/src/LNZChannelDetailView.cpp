#include "LNZChannelDetailView.h"

#include "ConsoleDialogs.h"
#include "ControlFactory.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "LNZOverviewAreas.h"
#include "LNZSendsAreas.h"
#include "VX4AuxReturnEQ.h"
#include "VX4AuxReturnVisualConfig.h"
#include "VX4AuxReturnVisualFader.h"
#include "VX4ChannelVisualConfig.h"
#include "VX4ChannelVisualDynamics.h"
#include "VX4ChannelVisualEQ.h"
#include "VX4ChannelVisualFader.h"
#include "VX4InsertAreas.h"
#include "VX4MastersVisual.h"
#include "VX4MatrixVisual.h"
#include "VX4SubMixVisual.h"

namespace
{
// Section type by detail context (rows) and path type 1-5 (columns); -1 where none is shown.
constexpr int kSectionOfContext[15][5] = {
    {enInputOverviewSection, enAuxReturnOverviewSection, enSubMixOverviewSection, enMastersOverviewSection,
     enMatrixOverviewSection},
    {enConfigSection, enAuxReturnConfigSection, enSubMixConfigSection, enMastersConfigSection, enMatrixConfigSection},
    {enDirectOutSection, -1, -1, -1, -1},
    {enInsertSection, enAuxReturnInsertSection, enSubMixConfigSection, enMastersConfigSection, enMatrixConfigSection},
    {enCompressorSection, enAuxReturnConfigSection, enSubMixDynamicsSection, enMastersDynamicsSection,
     enMatrixDynamicsSection},
    {enGateSection, enAuxReturnConfigSection, enSubMixConfigSection, enMastersDynamicsSection, enMatrixConfigSection},
    {-1, -1, -1, -1, -1},
    {enSendsSection, enAuxReturnMatrixSendsSection, enSubMixMatrixSendsSection, enMastersMatrixSendsSection,
     enMatrixSendsSection},
    {enEQSection, enAuxReturnEQSection, enSubMixEQSection, enMastersEQSection, enMatrixEQSection},
    {enEQSection, enAuxReturnEQSection, enSubMixEQSection, enMastersEQSection, enMatrixEQSection},
    {enEQSection, enAuxReturnEQSection, enSubMixEQSection, enMastersEQSection, enMatrixEQSection},
    {enEQSection, enAuxReturnEQSection, enSubMixEQSection, enMastersEQSection, enMatrixEQSection},
    {-1, enAuxReturnEQSection, enSubMixEQSection, enMastersEQSection, enMatrixEQSection},
    {-1, enAuxReturnEQSection, enSubMixEQSection, enMastersEQSection, enMatrixEQSection},
    {enFaderSection, enAuxReturnFaderSection, enSubMixFaderSection, enMastersFaderSection, enMatrixFaderSection},
};
constexpr int kFaderContext = 14;
}  // namespace

void RegisterChannelDetailPanel()
{
    ControlFactoryCreator::RegisterView(CLNZChannelDetailView::kViewID, &OpNewCreator<CLNZChannelDetailView>::Create);
}

CLNZChannelDetailView::CLNZChannelDetailView()
{
    SetObjectName("CLNZChannelDetailView");
    // Every detail area made from now on carries its stereo-linking dialog.
    CGenericDetailArea::InstallStereoLinkingDialogServices(
        {[] { return std::unique_ptr<CWnd>(new CStereoLinkingDialog); },
         [](CWnd& window, int pathType, int channel) {
             CStereoLinkingDialog& dialog = static_cast<CStereoLinkingDialog&>(window);
             dialog.SetPathAndPathType(pathType, channel);
             dialog.CentreDialog();
             dialog.DoModal();
             dialog.SetFocus(true);
         }});
    // The order decides which area wins when two match.
    m_apDetailAreas = {
        new CVX4ChannelVisualCompressorDetailArea,
        new CVX4ChannelVisualConfigDetailArea,
        new CVX4ChannelVisualDirectDetailArea,
        new CVX4ChannelVisualEQDetailArea,
        new CVX4ChannelVisualFaderDetailArea,
        new CVX4ChannelVisualQuadFaderDetailArea,
        new CVX4ChannelVisualLCRSFaderDetailArea,
        new CVX4ChannelVisual5_1FaderDetailArea,
        new CVX4ChannelVisualGateDetailArea,
        new CVX4ChannelVisualInsertDetailArea,
        new CLNZChannelVisualSendsDetailArea,
        new CLNZChannelVisualOverviewDetailArea,
        new CLNZSubMixVisualOverviewDetailArea,
        new CVX4SubMixVisualConfigDetailArea,
        new CVX4SubMixVisualDynamicsDetailArea,
        new CVX4SubMixVisualEQDetailArea,
        new CVX4SubMixVisualFaderDetailArea,
        new CVX4SubMixVisual5_1FaderDetailArea,
        new CVX4SubMixVisualQuadFaderDetailArea,
        new CVX4SubMixVisualLCRSFaderDetailArea,
        new CLNZSubMixVisualMatrixDetailArea,
        new CLNZAuxReturnVisualOverviewDetailArea,
        new CVX4AuxReturnVisualConfigDetailArea,
        new CVX4AuxReturnVisualFaderDetailArea,
        new CVX4AuxReturnVisual5_1FaderDetailArea,
        new CVX4AuxReturnVisualQuadFaderDetailArea,
        new CVX4AuxReturnVisualLCRSFaderDetailArea,
        new CLNZAuxReturnVisualMatrixDetailArea,
        new CVX4AuxReturnVisualInsertDetailArea,
        new CVX4AuxReturnEQDetailArea,
        new CLNZMatrixVisualOverviewDetailArea,
        new CVX4MatrixVisualConfigDetailArea,
        new CVX4MatrixVisualDynamicsDetailArea,
        new CVX4MatrixVisualEQDetailArea,
        new CVX4MatrixVisualFaderDetailArea,
        new CLNZMatrixVisualSendsDetailArea,
        new CLNZMastersVisualOverviewDetailArea,
        new CVX4MastersVisualConfigDetailArea,
        new CVX4MastersVisualDynamicsDetailArea,
        new CVX4MastersVisualEQDetailArea,
        new CVX4MastersVisualFaderDetailArea,
        new CVX4MastersVisualQuadFaderDetailArea,
        new CVX4MastersVisualLCRSFaderDetailArea,
        new CVX4MastersVisual5_1FaderDetailArea,
        new CLNZMastersVisualMatrixDetailArea,
    };
}

CLNZChannelDetailView::~CLNZChannelDetailView()
{
    // The window base deletes only the controls that the control factory made; the areas are the
    // panel's own.
    for (CGenericDetailArea* area : m_apDetailAreas)
        delete area;
    m_apDetailAreas.clear();
}

bool CLNZChannelDetailView::OnNotify(unsigned type, long const* data, long*)
{
    if (type == kNotifyDrawLeft && data)
        DrawLeft((data[0] & 0xff) != 0);
    return true;
}

void CLNZChannelDetailView::OnPostCreate()
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    for (CGenericDetailArea* area : m_apDetailAreas)
    {
        const CRect image = pool ? pool->GetImageBounds(area->GetActualBackGroundBitmapID()) : CRect(0, 0, 0, 0);
        area->CreateWindow(this, CRect(kRightX, kTop, kRightX + image.Width(), kTop + image.Height()),
                           CStdStr<char>(""), 0);
        AddToMap(area);
        area->InitialiseFonts();
        area->OnInitDynamicResources();
        area->OnPostCreate();
        area->OnInit();
    }
}

void CLNZChannelDetailView::OnInit() { ShowDetailArea(-1, enSurroundModeNormal); }

bool CLNZChannelDetailView::OnPaint(CDC* dc)
{
    if (m_bNoAreaShown)
        DrawBackGround(dc, kBlankBackground);
    return CWnd::OnPaint(dc);
}

CLNZChannelDetailView::SSelection CLNZChannelDetailView::SelectionFor(int pathType, int context, int globalSurroundMode)
{
    if (pathType < enVirtualMicInputs || pathType > enVirtualMainOuts || context < 0 || context > kFaderContext)
        return {-1, enSurroundModeNormal};
    const bool followsSurround = context == kFaderContext && pathType != enVirtualMainOuts;
    return {kSectionOfContext[context][pathType - 1],
            followsSurround ? static_cast<enSurroundModes>(globalSurroundMode) : enSurroundModeNormal};
}

bool CLNZChannelDetailView::OnUpdateControlWithGlobalData()
{
    const int bay = DetailState::Bay();
    const int surround = StripStore::Integer(enGlobals, 0, DetailState::kGlobalSurroundMode, 0);
    const int path = StripStore::Integer(enVX4InputBayDetailArea, bay, DetailState::kDetailPath, 0);
    const int pathType = StripStore::Integer(enVX4InputBayDetailArea, bay, DetailState::kDetailPathType, 0);
    const int context = StripStore::Integer(enVX4InputBayDetailArea, bay, DetailState::kGUIContext, 0);
    if (path != m_nDetailPath || pathType != m_nDetailPathType || context != m_nGUIContext)
        HideStereoLink();
    m_nDetailPath = path;
    m_nDetailPathType = pathType;
    m_nGUIContext = context;
    SetDetailPathNumber(pathType, path);
    const SSelection shown = SelectionFor(pathType, context, surround);
    ShowDetailArea(shown.sectionType, shown.surroundMode);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CLNZChannelDetailView::SetDetailPathNumber(int pathType, int path)
{
    for (CGenericDetailArea* area : m_apDetailAreas)
        if (area && area->GetPathType() == pathType)
            area->SetChannelNumber(path);
}

void CLNZChannelDetailView::ShowDetailArea(int sectionType, enSurroundModes surroundMode)
{
    m_bNoAreaShown = true;
    for (CGenericDetailArea* area : m_apDetailAreas)
        if (area)
            area->SetVisible(false);
    if (sectionType == -1)
        return;
    for (CGenericDetailArea* area : m_apDetailAreas)
        if (area && area->GetSectionType() == sectionType && area->GetSurroundMode() == surroundMode)
        {
            area->SetVisible(true);
            m_bNoAreaShown = false;
            return;
        }
}

CGenericDetailArea* CLNZChannelDetailView::ShownArea() const
{
    for (CGenericDetailArea* area : m_apDetailAreas)
        if (area && area->IsVisible())
            return area;
    return nullptr;
}

void CLNZChannelDetailView::DrawLeft(bool left)
{
    if (left == m_bDrawLeft)
        return;
    m_bDrawLeft = left;
    const int x = left ? 0 : kRightX;
    const int dx = left ? -kRightX : kRightX;
    for (CGenericDetailArea* area : m_apDetailAreas)
    {
        if (area == nullptr)
            continue;
        SetWindowPos(x, kTop);
        area->SetWindowPos(x, kTop);
        area->OffsetWindowAndChildren(CPoint(dx, 0));
    }
}

void CLNZChannelDetailView::HideStereoLink()
{
    for (CGenericDetailArea* area : m_apDetailAreas)
        if (area)
            area->HideStereoLinkingDialog();
}
