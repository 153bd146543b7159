#include "AssignableControlDialog.h"

#include "BMAContainer.h"
#include "BitmapButton.h"
#include "DC.h"
#include "GlobalControlFormatMap.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "ListBox.h"
#include "LogicalControls/ParameterNames.h"
#include "RotaryPot.h"

#include <cstdio>

namespace
{
constexpr int kLayout = 257;
constexpr long kCategoryList = 100;
constexpr long kParameterList = 101;
constexpr long kChannelList = 102;
constexpr long kOk = 105;
constexpr long kSetup = 106;
constexpr long kFirstGroup = 99001;
constexpr long kFirstTouch = 7811;
constexpr int kModeParameter = 46;
constexpr int kFirstWord = 47;
constexpr unsigned long kRowColour = 0x96000000ul;

int ReadInt(tagenVirtualPathType pt, int path, int param, int preset)
{
    int value = preset;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pt, path, param, value);
    return value;
}

int ColourParameter(int pathType)
{
    switch (pathType)
    {
    case 1: return 15;
    case 2: return 12;
    case 7: return 29;
    default: return 11;
    }
}

int RingImage(int colour)
{
    static const int images[11] = {1041, 1040, 1039, 1038, 1037, 1036, 1035, 1034, 1033, 1036, 1036};
    return colour >= 0 && colour <= 10 ? images[colour] : 1037;
}
}  // namespace

const char* const CAssignableControlDialog::kCategoryTexts[kCategories] = {
    "Unassigned", "Inputs", "Aux Sends", "Matrix", "Aux Returns", "Masters", "Effects"};

CAssignableControlDialog::CAssignableControlDialog()
{
    SetObjectName("CAssignableControlDialog");
    for (int i = 0; i < kControls; ++i)
        m_anAssignedPathType[i] = m_anAssignedPath[i] = m_anAssignedParameter[i] = m_anRingImageID[i] = -1;
    const struct
    {
        int pathType, first;
    } compGEQ[] = {{3, 16}, {5, 27}, {4, 34}};
    for (const auto& r : compGEQ)
        for (int k = 0; k < 7; ++k)
            AddToBlackList(r.pathType, r.first + k);
    if (CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix() <= 15)
    {
        const struct
        {
            int pathType, levels, pans;
        } sends[] = {{3, 44, 64}, {1, 120, 176}, {2, 87, 143}, {4, 49, 69}};
        for (const auto& s : sends)
        {
            for (int k = 0; k < 8; ++k)
                AddToBlackList(s.pathType, s.levels + k);
            for (int k = 0; k < 4; ++k)
                AddToBlackList(s.pathType, s.pans + k);
        }
    }
    for (int k = 184; k <= 215; ++k)
        AddToBlackList(1, k);
    for (int k = 168; k <= 199; ++k)
        AddToBlackList(2, k);
    for (int k = 78; k <= 101; ++k)
        AddToBlackList(3, k);
    for (int k = 77; k <= 100; ++k)
        AddToBlackList(4, k);
    AddToFXBlackList(2, 22);
    AddToFXBlackList(2, 23);
    for (int i = 0; i < kControls; ++i)
        UpdateRotary(i);
}

template <typename T>
void CAssignableControlDialog::SetControlPath(int resourceID, int path)
{
    if (auto* control = dynamic_cast<T*>(GetDynamicResource(resourceID)))
        if (path != -1)
            control->SetPath(path);
}

void CAssignableControlDialog::OnInitDynamicResources()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    const struct
    {
        long id;
        CPoint tl, br;
    } lists[] = {{kCategoryList, {10, 188}, {210, 288}},
                 {kParameterList, {317, 188}, {594, 288}},
                 {kChannelList, {212, 188}, {315, 288}}};
    for (const auto& l : lists)
    {
        CGlobalResourceDescriptor r;
        r.SetParentID(kLayout);
        r.SetResourceID(l.id);
        r.SetResourceType(13);
        r.SetTopLeft(l.tl);
        r.SetRightBottom(l.br);
        list.Add(r);
    }
}

void CAssignableControlDialog::OnPostCreate() { AddWndDynamicResources(kLayout); }

void CAssignableControlDialog::OnInit()
{
    if (auto* categories = dynamic_cast<CListBox*>(GetDynamicResource(kCategoryList)))
    {
        for (const char* text : kCategoryTexts)
            categories->AddItem(text, 0, kRowColour);
        categories->SetSel(0);
        m_nListPathType = m_anCategoryPathType[0];
    }
    CentreDialog();
    ShowSetupControls(m_bSetupControlsVisible);
}

void CAssignableControlDialog::ShowSetupControls(bool show)
{
    CWnd* lists[] = {GetDynamicResource(kCategoryList), GetDynamicResource(kParameterList),
                     GetDynamicResource(kChannelList)};
    if (lists[0] && lists[1] && lists[2])
        for (CWnd* l : lists)
            l->SetVisible(show);
    for (long id = 2; id <= 9; ++id)
        if (CWnd* button = GetDynamicResource(id))
            button->SetVisible(show);
    m_rcWindow.bottom += show ? 147 : -147;
}

void CAssignableControlDialog::OnClickedSetupUp(int)
{
    ShowSetupControls(!m_bSetupControlsVisible);
    m_bSetupControlsVisible = !m_bSetupControlsVisible;
}

void CAssignableControlDialog::SetVisible(bool visible)
{
    if (g_nGlobalGUIBayNumber == 1 && visible && !IsVisible())
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, kModeParameter, 1, false, false);
    CWnd::SetVisible(visible);
}

void CAssignableControlDialog::OnClickedOkUp(int)
{
    if (g_nGlobalGUIBayNumber == 1)
    {
        m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, 21, 1, false, false);
        return;
    }
    SetVisible(false);
    SetFocus(false);
}

void CAssignableControlDialog::RebuildLists(int category, int fx, int quads)
{
    auto* parameters = dynamic_cast<CListBox*>(GetDynamicResource(kParameterList));
    auto* channels = dynamic_cast<CListBox*>(GetDynamicResource(kChannelList));
    const int oldCategory = m_nListPathType;
    const int oldQuads = m_nListGEQQuads;
    m_nListPathType = category;
    m_nListFXType = fx;
    m_nListGEQQuads = quads;
    parameters->Clear();
    channels->Clear();
    if (category != -1)
    {
        const int count = m_MaxPathParameters.m_anMaxParams[enPPCRotaryMessage][category];
        for (int i = 0; i < count; ++i)
        {
            CStdStr<char> text;
            if (category == enVirtualInternalFX)
            {
                CControlFormatHelper* row = ControlFormatMap.GetFXFormatHelper(fx, i);
                if (row == nullptr || IsOnFXBlackList(fx, i))
                    continue;
                text = row->GetToolTip();
            }
            else
            {
                if (IsOnBlackList(category, i))
                    continue;
                if (CControlFormatHelper* row = ControlFormatMap.GetControlFormatHelper(1, category, i))
                    text = row->GetToolTip();
                else if (const char* const* names = pachControlNames[category][enPPCRotaryMessage])
                    text = names[i] ? names[i] : "";
            }
            parameters->AddItem(text, i, kRowColour);
        }
        const CGlobalData& data = CGlobalDataSingleton::Instance();
        int n = 0;
        switch (category)
        {
        case enVirtualInternalFX:
        {
            int q = ReadInt(enGlobals, 0, 106, -1);
            if (q >= 8 && data.GetSystemRuntimeFX() < data.GetSystemMaxFX())
                q = 7;
            n = data.GetSystemRuntimeFX() - q;
            break;
        }
        case enVirtualMicInputs: n = data.GetSystemRuntimeInputs(); break;
        case enVirtualMainOuts: n = data.GetSystemRuntimeMatrix(); break;
        case enVirtualSubMixes: n = data.GetSystemRuntimeAuxSends(); break;
        case enVirtualAuxReturns: n = data.GetSystemRuntimeAuxReturns(); break;
        default: n = m_MaxPathParameters.m_anMaxPaths[category]; break;
        }
        for (int path = 0; path < n; ++path)
        {
            ZevGConsoleString prefix{}, name{};
            const auto pt = static_cast<tagenVirtualPathType>(category);
            m_cbaConsoleData->GetPPC(enPPCStringMessage, pt, path, 0, prefix);
            m_cbaConsoleData->GetPPC(enPPCStringMessage, pt, path, 1, name);
            CStdStr<char> text;
            text.Format("%s %s", ConsoleStringText(prefix).c_str(), ConsoleStringText(name).c_str());
            channels->AddItem(text, 0, kRowColour);
        }
        if (category != oldCategory || (category == enVirtualInternalFX && quads != oldQuads))
        {
            parameters->SetSel(0);
            parameters->ScrollSelToView();
            channels->SetSel(0);
            channels->ScrollSelToView();
        }
    }
    m_bListsBuilt = true;
}

bool CAssignableControlDialog::OnUpdateControlWithGlobalData()
{
    auto* categories = dynamic_cast<CListBox*>(GetDynamicResource(kCategoryList));
    auto* parameters = dynamic_cast<CListBox*>(GetDynamicResource(kParameterList));
    auto* channels = dynamic_cast<CListBox*>(GetDynamicResource(kChannelList));
    if (ReadInt(enVirtualMonitors, 0, kModeParameter, -1) != 1)
        OnClickedOkUp(0);
    if (categories && parameters && channels && m_bSetupControlsVisible)
    {
        const int row = categories->GetCurrentSel();
        const int category = row >= 0 && row < kCategories ? m_anCategoryPathType[row] : -1;
        const int channelRow = channels->GetCurrentSel();
        int fx = -1;
        const int quads = ReadInt(enGlobals, 0, 106, -1);
        if (channelRow == -1 || category != enVirtualInternalFX)
            m_nListFXType = m_nListGEQQuads = -1;
        else
            fx = ReadInt(enVirtualInternalFX, channelRow, 0, -1);
        if (category != m_nListPathType ||
            (category == enVirtualInternalFX && (fx != m_nListFXType || quads != m_nListGEQQuads)) || !m_bListsBuilt)
            RebuildLists(category, fx, quads);
    }
    for (int i = 0; i < kControls; ++i)
    {
        UpdateRotary(i);
        SetControlPath<CBitmapButton>(int(kFirstTouch + i), 0);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CAssignableControlDialog::UpdateRotary(int index)
{
    if (index < 0 || index >= kControls)
        return;
    const int g = int(kFirstGroup) + 12 * index;
    const uint32_t word = static_cast<uint32_t>(ReadInt(enVirtualMonitors, 0, kFirstWord + index, 0));
    const int pt = static_cast<int8_t>(word & 0xFF);
    const int path = int(word >> 8 & 0xFF);
    const int param = int(word >> 20 & 0xFFF);
    if (pt == m_anAssignedPathType[index] && path == m_anAssignedPath[index] &&
        param == m_anAssignedParameter[index] && pt >= 0 && pt != enVirtualInternalFX)
        return;
    if (auto* rotary = dynamic_cast<CRotaryPot*>(GetDynamicResource(g + 11)))
    {
        if (pt != -1)
            rotary->m_nPathType = pt;
        rotary->m_nParameter = param;
    }
    SetControlPath<CRotaryPot>(g + 11, path);
    if (auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kFirstTouch + index)))
        touch->m_RotaryPartner.SetBinding(enPPCRotaryMessage, pt, path, param);
    auto show = [this, g](bool visible) {
        for (int id : {g + 1, g, g + 11})
            if (CWnd* c = GetDynamicResource(id))
                c->SetVisible(visible);
    };
    if ((pt >= 1 && pt <= 5) || pt == enVirtualInternalFX)
    {
        show(true);
        if (auto* name = dynamic_cast<CGenericPPCInterface<ZevGConsoleString>*>(GetDynamicResource(g + 1)))
            name->SetBinding(enPPCStringMessage, pt, path, 1);
        if (auto* chip = dynamic_cast<CGenericPPCInterface<int>*>(GetDynamicResource(g)))
            chip->SetBinding(enPPCIntegerMessage, pt, path, ColourParameter(pt));
        if (pt == enVirtualInternalFX)
            AssignFxFormat(g + 2, ReadInt(enVirtualInternalFX, path, 0, -1), param, index);
        else
            AssignFormat(g + 2, pt, param, index);
    }
    else
    {
        show(false);
        AssignFormat(g + 2, -1, -1, -1);
        m_anRingImageID[index] = -1;
    }
    m_anAssignedPathType[index] = pt;
    m_anAssignedPath[index] = path;
    m_anAssignedParameter[index] = param;
}

namespace
{
void FillTexts(CWnd& dialog, int first, CControlFormatHelper* row)
{
    for (int k = 0; k < 9; ++k)
    {
        CWnd* text = dialog.GetDynamicResource(first + k);
        if (text == nullptr)
            continue;
        CStdStr<char> value;
        if (row != nullptr)
        {
            if (k == 0)
                value = row->GetSection();
            else if (k == 1)
                value = row->GetSubSection();
            else if (k <= 6)
                value = row->GetScale(k - 2);
            else if (k == 7)
                value = row->GetUnitString();
            else
                value = row->GetControlName();
        }
        text->SetWindowText(value);
    }
}
}  // namespace

void CAssignableControlDialog::AssignFormat(int firstTextID, int pathType, int param, int index)
{
    CControlFormatHelper* row = ControlFormatMap.GetControlFormatHelper(1, pathType, param);
    if (row == nullptr && pathType != -1 && param != -1)
        std::printf("WARNING: no format helper found for current selection (pt: %i,parm: %i)!\n", pathType, param);
    FillTexts(*this, firstTextID, row);
    if (index >= 0 && index < kControls)
        m_anRingImageID[index] = row ? RingImage(int(row->GetColor())) : -1;
}

void CAssignableControlDialog::AssignFxFormat(int firstTextID, int fxType, int param, int index)
{
    CControlFormatHelper* row = ControlFormatMap.GetFXFormatHelper(fxType, param);
    if (row == nullptr && fxType != -1 && param != -1)
        std::printf("WARNING: no format helper found (fxType: %i,param: %i)!\n", fxType, param);
    FillTexts(*this, firstTextID, row);
    if (index >= 0 && index < kControls)
        m_anRingImageID[index] = row ? 1037 : -1;
}

void CAssignableControlDialog::OnClickedAssignButton(CPoint const&, int index)
{
    auto* categories = dynamic_cast<CListBox*>(GetDynamicResource(kCategoryList));
    auto* parameters = dynamic_cast<CListBox*>(GetDynamicResource(kParameterList));
    auto* channels = dynamic_cast<CListBox*>(GetDynamicResource(kChannelList));
    if (!categories || !parameters || !channels || index < 0 || index >= kControls)
        return;
    int word = -1;
    const int categoryRow = categories->GetCurrentSel();
    const int channelRow = channels->GetCurrentSel();
    const int parameterRow = parameters->GetCurrentSel();
    const int category = categoryRow >= 0 && categoryRow < kCategories ? m_anCategoryPathType[categoryRow] : -2;
    // "Unassigned" has no channel or parameter to choose: it always writes the unassigned word.
    if (category == -1)
        word = 0xFF;
    else if (category != -2 && channelRow != -1 && parameterRow != -1 && parameters->GetCount() > 0)
        word = int(uint32_t(parameters->GetItemData(parameterRow)) << 20 | 1u << 16 | uint32_t(channelRow & 0xFF) << 8 |
                   uint32_t(category & 0xFF));
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, kFirstWord + index, word, false, false);
}

bool CAssignableControlDialog::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (code != enNotifyRelease || sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (id == kOk)
        OnClickedOkUp(0);
    else if (id == kSetup)
        OnClickedSetupUp(0);
    else if (id >= 2 && id <= 9)
        OnClickedAssignButton(CPoint(int(a), int(b)), int(id - 2));
    return true;
}

bool CAssignableControlDialog::OnPaint(CDC* dc)
{
    DrawBackGround(dc, m_bSetupControlsVisible ? 1030 : 1029);
    if (dc != nullptr)
        for (int i = 0; i < kControls; ++i)
            if (m_anRingImageID[i] != -1)
                if (DFBImage* ring = WndImage(m_anRingImageID[i]))
                    dc->AlphaBlend(ring, m_rcWindow.left + 24 + 75 * i, m_rcWindow.top + 66);
    return CWnd::OnPaint(dc);
}
