#include "VX4OverviewPages.h"

#include "AutomationManager.h"
#include "ChannelStripTypes.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "GridControl.h"
#include "InputOverviewLayout.h"
#include "SceneGridRows.h"
#include "UTF8StringTable.h"

namespace
{
constexpr int kBayState = enVX4InputBayDetailArea;
constexpr int kDetailPath = 0, kDetailPathType = 1, kBayContext = 9;
constexpr int kStripPath = 0, kStripPathType = 1;
constexpr int kVCAGroups = 10, kPathname = 1;
constexpr unsigned kNotifyPress = 1;

CGlobalData& Config() { return CGlobalDataSingleton::Instance(); }

// Creates a child the way its owner does: window, map, fonts, layout, controls, start values.
void CreateChild(CWnd& parent, CWnd& child, const CRect& rect)
{
    child.CreateWindow(&parent, rect, CStdStr<char>(""), 0);
    parent.AddToMap(&child);
    child.InitialiseFonts();
    child.OnInitDynamicResources();
    child.OnPostCreate();
    child.OnInit();
}

// The context title in white, font size 5, at (128, 27), then the header's scene texts.
void DrawContextTitle(CWnd& page, CDC* dc, const CStdStr<char>& text)
{
    dc->EnableAlphaDrawing();
    dc->SetTextColour(255, 255, 255, 255);
    if (CUTF8StringTable* table = GetUTFTable())
        dc->SetFont(table->LookupFont(table->m_nLanguage, 5));
    dc->DrawStringAtPoint(text, CPoint(128, 27));
    page.DrawPageString(dc, -1);
    dc->DisableAlphaDrawing();
}

// A two-pixel frame: the rectangle and the rectangle shrunk by one.
void DrawFrame(CDC* dc, CRect r, unsigned char red, unsigned char green, unsigned char blue)
{
    dc->DrawRect(r, red, green, blue, 255);
    r.DeflateRect(1, 1);
    dc->DrawRect(r, red, green, blue, 255);
}

void DrawImage(CDC* dc, int id, int x, int y)
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        if (DFBImage* image = pool->GetImageFromID(id))
            dc->AlphaBlend(image, x, y);
}
}  // namespace

CStdStr<char> OverviewContextText(int context, const char* defaultText)
{
    int path = -1;
    if (context >= 1 && context <= 10)
        path = context - 1;
    else if (context >= 13 && context <= 20)
        path = context - 3;
    if (path < 0)
        return defaultText;
    CStdStr<char> text;
    text.Format("%s", StripStore::String(kVCAGroups, path, kPathname).c_str());
    return text;
}

// --- Input overview -------------------------------------------------------------------------------

CVX4InputOverview::CVX4InputOverview() { SetObjectName("CVX4InputOverview"); }

CVX4InputOverview::~CVX4InputOverview() = default;

void CVX4InputOverview::OnInitDynamicResources()
{
    Layout::CLayoutTableBuilder table(*GetGlobalResourceList());
    BuildInputOverviewLayout(table);
}

void CVX4InputOverview::OnPostCreate()
{
    // Only the top-left corner places a section; the right and bottom values are kept as given.
    for (int k = 0; k < 4; ++k)
    {
        const int x = 548 + 65 * k;
        CreateChild(*this, m_ConfigSections[k], CRect(x, 44, 66, 83));
        CreateChild(*this, m_MixSections[k], CRect(x, 126, 66, 70));
        CreateChild(*this, m_PanSections[k], CRect(x, 195, 66, 70));
        CreateChild(*this, m_FaderSections[k], CRect(x, 264, 66, 146));
    }
    AddWndDynamicResources(kParentID);
}

void CVX4InputOverview::OnInit()
{
    for (int k = 0; k < 4; ++k)
        for (CWnd* s : std::initializer_list<CWnd*>{&m_ConfigSections[k], &m_MixSections[k], &m_PanSections[k],
                                                   &m_FaderSections[k]})
        {
            s->SetSlotNumber(12 + k);
            s->SetChannelNumber(12 + k);
        }
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(InputOverviewLayout::kSceneGrid));
    if (!grid)
        return;
    grid->SetMultiSel(false);
    grid->m_nColumns = 8;
    const struct
    {
        const char* title;
        int width;
    } columns[8] = {{"No.", 50}, {"Summary", 210}, {"", 10}, {"", 215}, {"", 285}, {"", 100}, {"", 100}, {"", 100}};
    for (int c = 0; c < 8; ++c)
        grid->SetColumnNameAndWidth(columns[c].title, columns[c].width, c);
    // A display only: fixed widths, no scroll bar, presses ignored.
    grid->m_bFixedColumns = true;
    grid->m_bHideScrollBar = true;
    grid->m_bIgnorePresses = true;
}

int CVX4InputOverview::FramedColumn(int bay)
{
    if (StripStore::Integer(kBayState, bay, kDetailPathType, -1) != enVirtualMicInputs)
        return -1;
    const int path = StripStore::Integer(kBayState, bay, kDetailPath, -1);
    int column = -1;
    // The strip must carry an input: a strip showing aux return or bus number `path` is not it.
    for (int c = 0; c < 4; ++c)
        if (StripStore::Integer(enVX4InputBayStripArea, 12 + c, kStripPath, -1) == path &&
            StripStore::Integer(enVX4InputBayStripArea, 12 + c, kStripPathType, -1) == enVirtualMicInputs)
            column = c;
    return column;
}

std::vector<CPoint> CVX4InputOverview::CoverPoints(int inputs, int matrix)
{
    std::vector<CPoint> points;
    if (matrix <= 8)
        points.emplace_back(188, 498);
    if (inputs <= 79)
        points.emplace_back(11, 378);
    if (inputs <= 71)
    {
        points.emplace_back(187, 260);
        points.emplace_back(363, 260);
    }
    if (inputs <= 48)
        points.emplace_back(11, 260);
    return points;
}

bool CVX4InputOverview::OnPaint(CDC* dc)
{
    const CRect& w = m_rcWindow;
    dc->FillSolidRect(w, 0, 0, 0, 150);
    DrawContextTitle(*this, dc, GetContextText(StripStore::Integer(kBayState, g_nGlobalGUIBayNumber, kBayContext, 0)));
    if (m_pAutomationManager)
        if (CWnd* grid = GetDynamicResource(InputOverviewLayout::kSceneGrid))
        {
            const CStdStr<char> show = m_pAutomationManager->GetCurrentShowFile();
            grid->SetVisible(!show.empty() && show != "<<none>>");
        }
    const bool result = CWnd::OnPaint(dc);
    for (const CPoint& p : CoverPoints(Config().GetSystemRuntimeInputs(), Config().GetSystemRuntimeMatrix()))
        DrawImage(dc, kCoverImage, w.left + p.x, w.top + p.y);
    for (int bay = 0; bay <= 1; ++bay)
    {
        const int c = FramedColumn(bay);
        if (c < 0)
            continue;
        const CRect r(w.left + 548 + 65 * c, w.top + 7, w.left + 614 + 65 * c, w.top + 373);
        if (bay == 0)
            DrawFrame(dc, r, 255, 255, 0);
        else
            DrawFrame(dc, r, 0, 255, 0);
    }
    return result;
}

bool CVX4InputOverview::OnUpdateControlWithGlobalData()
{
    const SceneGridRows::SMarkers markers = SceneGridRows::SMarkers::Read();
    CArray<CAutomationDataBase, CAutomationDataBase> scenes;
    bool hideEmpty = false;
    if (m_pAutomationManager)
    {
        m_pAutomationManager->GetAutomationDataBaseCopy(scenes, false);
        hideEmpty = m_pAutomationManager->GetHideEmptyScenes();
    }
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(InputOverviewLayout::kSceneGrid));
    if (grid && grid->IsVisible())
        grid->ScrollRowToView(SceneGridRows::Fill(*grid, scenes, hideEmpty, markers, false));
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CVX4InputOverview::OnNotifyParent(CWnd* from, unsigned code, long x, long y, long, long)
{
    if (code == kNotifyPress && from && from->GetResourceID() == InputOverviewLayout::kResetPeaksButton)
        OnClickedMeterResetPeaks(CPoint(static_cast<int>(x), static_cast<int>(y)));
    return true;
}

bool CVX4InputOverview::OnClickedMeterResetPeaks(CPoint const&)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, "CVX4InputOverview::OnClickedResetPeaks()");
    for (int i = GetChildCount() - 1; i >= 0; --i)
    {
        CWnd* child = GetChild(i);
        if (child && child->IsVisible() && !child->OnNotifyChild(this, kNotifyResetPeaks, 0, 0, 0, 0))
            break;
    }
    return true;
}

// --- Output overview ------------------------------------------------------------------------------

CLNZOutputOverview::CLNZOutputOverview() { SetObjectName("CLNZOutputOverview"); }

CLNZOutputOverview::~CLNZOutputOverview() = default;

void CLNZOutputOverview::OnPostCreate()
{
    // Only the top-left corner places a section or strip; the right and bottom values are kept.
    for (int k = 0; k < 12; ++k)
    {
        const int x = ColumnX(k);
        CreateChild(*this, m_ConfigSections[k], CRect(x, 44, 66, 83));
        CreateChild(*this, m_MixSections[k], CRect(x, 126, 66, 70));
        CreateChild(*this, m_PanSections[k], CRect(x, 195, 66, 70));
    }
    AddWndDynamicResources(kParentID);
    for (int i = 0; i < 24; ++i)
    {
        const int top = i < 8 ? 266 : i < 16 ? 432 : 598;
        CreateChild(*this, m_BankStrips[i], CRect(43 + 91 * (i % 8), top, 67, 205));
    }
}

void CLNZOutputOverview::OnInit()
{
    for (int k = 0; k < 12; ++k)
        for (CWnd* s : std::initializer_list<CWnd*>{&m_ConfigSections[k], &m_MixSections[k], &m_PanSections[k]})
        {
            s->SetSlotNumber(k);
            s->SetChannelNumber(k);
        }
    for (int i = 0; i < 24; ++i)
    {
        m_BankStrips[i].SetSlotNumber(i);
        m_BankStrips[i].SetChannelNumber(i);
    }
}

bool CLNZOutputOverview::IsPathLinkedAndCollapsed(tagenVirtualPathType pathType, int path)
{
    if (static_cast<unsigned>(pathType) >= static_cast<unsigned>(canNumPathTypes) || path < 0 ||
        path >= canMaxPaths[pathType])
        return false;
    return m_cbaConsoleData->GetCommonParamTypePPC(pathType, path, static_cast<enCommonParamTypes>(33)) != 0 &&
           m_cbaConsoleData->GetCommonParamTypePPC(pathType, path, static_cast<enCommonParamTypes>(34)) != 0;
}

int CLNZOutputOverview::FramedColumn()
{
    const int pathType = StripStore::Integer(kBayState, 0, kDetailPathType, -1);
    const int path = StripStore::Integer(kBayState, 0, kDetailPath, -1);
    if (pathType != enVirtualMicInputs && pathType != enVirtualAuxReturns)
        return -1;
    int column = -1;
    for (int s = 0; s < 12; ++s)
        if (StripStore::Integer(enVX4InputBayStripArea, s, kStripPath, -1) == path &&
            StripStore::Integer(enVX4InputBayStripArea, s, kStripPathType, -1) == pathType)
            column = s;
    return column;
}

bool CLNZOutputOverview::OnPaint(CDC* dc)
{
    const CRect& w = m_rcWindow;
    DrawBackGround(dc, kBackground);
    const bool manyMatrix = Config().GetSystemRuntimeMatrix() > 23;
    SetVisibleByID(109, manyMatrix);
    SetVisibleByID(110, manyMatrix);
    DrawContextTitle(*this, dc, GetContextText(StripStore::Integer(kBayState, g_nGlobalGUIBayNumber, kBayContext, 0)));
    dc->EnableAlphaDrawing();
    for (int i = 0; i < 24; ++i)
    {
        VX4OutputBankStrip& strip = m_BankStrips[i];
        const int pathType = StripStore::Integer(enVX4OutputBayStripArea, i, kStripPathType, -1);
        if (pathType == -1 || pathType == enVirtualSB61CPU)
        {
            strip.SetVisible(false);
            continue;
        }
        strip.SetVisible(true);
        const bool stereo = IsPathLinkedAndCollapsed(strip.GetPathType(), strip.GetChannelNumber());
        DrawImage(dc, stereo ? kStereoStrip : kMonoStrip, w.left + 43 + 91 * (i % 8), w.top + 228 + 166 * (i / 8));
    }
    dc->DisableAlphaDrawing();
    const bool result = CWnd::OnPaint(dc);

    const int detailPathType = StripStore::Integer(kBayState, 0, kDetailPathType, -1);
    const int detailPath = StripStore::Integer(kBayState, 0, kDetailPath, -1);
    if (!manyMatrix)
    {
        DrawImage(dc, kTopPatch, w.left + 679, w.top + 489);
        DrawImage(dc, kBottomPatch, w.left + 679, w.top + 666);
    }
    const int s = FramedColumn();
    if (s >= 0)
    {
        const int offset = 2 * (s - s % 4);
        DrawFrame(dc, CRect(w.left + 9 + 65 * s + offset, w.top + 7, w.left + 74 + 65 * s + offset, w.top + 227), 255,
                  255, 0);
    }
    // Only bay 0's selection is framed on this page.
    for (int i = 0; i < 24; ++i)
    {
        VX4OutputBankStrip& strip = m_BankStrips[i];
        if (!strip.IsVisible() || strip.GetPathType() != detailPathType)
            continue;
        const int channel = strip.GetChannelNumber();
        if (detailPath == channel ||
            (IsPathLinkedAndCollapsed(strip.GetPathType(), channel) && detailPath == channel + 1))
            DrawFrame(dc,
                      CRect(w.left + 43 + 91 * (i % 8), w.top + 230 + 166 * (i / 8), w.left + 134 + 91 * (i % 8),
                            w.top + 396 + 166 * (i / 8)),
                      255, 255, 0);
    }
    return result;
}
