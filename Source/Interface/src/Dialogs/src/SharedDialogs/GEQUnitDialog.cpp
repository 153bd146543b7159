#include "GEQUnitDialog.h"

#include "BMAContainer.h"
#include "Button.h"
#include "DC.h"
#include "GlobalData.h"
#include "ListBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

#include <initializer_list>

namespace
{
constexpr int kLayout = 72;
constexpr long kAssignmentList = 2706;
constexpr long kFirstFader = 3000;
constexpr long kFirstTouch = 102150;
constexpr long kFilterTouches[4] = {102183, 102182, 102185, 102184};
constexpr long kFilterRotaries[4] = {3031, 3032, 3033, 3034};
constexpr long kSwitchButtons[11] = {3035, 3036, 3037, 3038, 3039, 3040, 3041, 3045, 3046, 3047, 3048};
constexpr int kUnitSwitches[11] = {0, 1, 2, 3, 5, 4, 6, 2, 3, 5, 4};
constexpr int kMonitorSwitchesA[11] = {49, 50, 51, 52, 54, 53, 48, 51, 52, 54, 53};
constexpr int kUnitRotaries[4] = {32, 31, 33, 34};
constexpr int kMonitorRotariesA[4] = {41, 40, 42, 43};
constexpr int kMonitorBOffset = 35;  // B's rotaries lie 35 above A's
constexpr int kMonitorSwitchBOffset = 7;
constexpr long kPresetAndCopy[4] = {15841, 15842, 7800, 7801};
constexpr unsigned long kRowColour = 0x96000000ul;
constexpr int kModeParameter = 46;

int ReadInt(tagenVirtualPathType pt, int path, int param, int preset)
{
    int value = preset;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pt, path, param, value);
    return value;
}

void WriteInt(tagenVirtualPathType pt, int path, int param, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pt, path, param, value, false, false);
}

// Binds a control to a parameter: path type and parameter on its binding, the path through the
// window's own path setter (which honours a button's forced path 0).
void Bind(CWnd* control, int pathType, int path, int parameter, bool setPath = true)
{
    if (control == nullptr)
        return;
    auto set = [&](auto* binding) {
        binding->m_nPathType = pathType;
        binding->m_nParameter = parameter;
    };
    if (auto* f = dynamic_cast<CGenericPPCInterface<float>*>(control))
        set(f);
    else if (auto* i = dynamic_cast<CGenericPPCInterface<int>*>(control))
        set(i);
    else if (auto* b = dynamic_cast<CGenericPPCInterface<unsigned char>*>(control))
        set(b);
    if (setPath)
        control->forwardshimSetPath(path);
}
}  // namespace

CGEQUnitDialog::CGEQUnitDialog() : m_PPCCopyArray(*m_cbaConsoleData) {}

int CGEQUnitDialog::KindToPathType(int kind)
{
    switch (kind)
    {
    case 0: return enVirtualSubMixes;
    case 1: return enVirtualMasters;
    case 2: return enVirtualMainOuts;
    default: return kind;
    }
}

void CGEQUnitDialog::OnPostCreate() { AddWndDynamicResources(kLayout); }

void CGEQUnitDialog::OnInit()
{
    if (auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kAssignmentList)))
    {
        if (CUTF8StringTable* table = GetUTFTable())
            list->SetFont(table->LookupFont(table->m_nLanguage, 6));
        list->AddItem("Unassigned", 0, kRowColour);
        CStdStr<char> text;
        for (int i = 1; i <= kAuxSends; ++i)
        {
            text.Format("Aux Send %d", i);
            list->AddItem(text, 0, kRowColour);
        }
        const int matrices = CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix();
        for (int i = 1; i <= matrices; ++i)
        {
            text.Format("Matrix %d", i);
            list->AddItem(text, 0, kRowColour);
        }
        for (const char* master : {"Master Left", "Master Right", "Master Mono"})
            list->AddItem(master, 0, kRowColour);
    }
    for (int n = 0; n < kBands; ++n)
        SetTouchControlToFader(kFirstTouch + n, kFirstFader + n);
    for (int p = 0; p <= 34; ++p)
        m_PPCCopyArray.AddTemplate(enVirtualGEQPool, p, enPPCRotaryMessage, 0);
    for (int p = 0; p <= 6; ++p)
        m_PPCCopyArray.AddTemplate(enVirtualGEQPool, p, enPPCSwitchMessage, 0);
    m_PPCCopyArray.AddTemplate(enVirtualGEQPool, 0, enPPCIntegerMessage, 0);
}

void CGEQUnitDialog::SetTouchControlToFader(long touchID, long faderID)
{
    CWnd* touch = GetDynamicResource(touchID);
    CWnd* fader = GetDynamicResource(faderID);
    if (touch == nullptr || fader == nullptr)
        return;
    CRect rect = fader->GetWindowPos();
    rect.left += 20;
    rect.right += 5;
    touch->SetWindowPos(rect);
}

void CGEQUnitDialog::SetControlParams(long id, int path, int pathType, int parameter)
{
    if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(id)))
    {
        button->SetPath(path);
        button->m_nPathType = pathType;
        button->m_nParameter = parameter;
    }
}

void CGEQUnitDialog::InitialiseWithPathTypeAndPath(int insertPathType, int insertPath, int pathType, int path,
                                                   bool geqB)
{
    m_nInsertPath = insertPath;
    m_nInsertPathType = insertPathType;
    m_nPath = path;
    m_nPathType = pathType;
    m_bGEQB = geqB;
    CWnd* titleA = GetDynamicResource(4054);
    CWnd* titleB = GetDynamicResource(4055);
    if (IsMonitorForm())
    {
        if (titleA && titleB)
        {
            titleA->SetVisible(!geqB);
            titleB->SetVisible(geqB);
        }
        WriteInt(enVX4MasterBayDetailArea, 0, 19, m_nPath);
    }
    else
    {
        const int selectedParam = g_nGlobalGUIBayNumber == 1 ? 19 : 21;
        if (ReadInt(enVX4MasterBayDetailArea, 0, selectedParam, 0) != m_nPath)
            WriteInt(enVX4MasterBayDetailArea, 0, selectedParam, m_nPath);
        if (titleA && titleB)
        {
            titleA->SetVisible(false);
            titleB->SetVisible(false);
        }
    }
    BindControls(true);
}

void CGEQUnitDialog::ReadInsert()
{
    m_nInsertPathType = KindToPathType(ReadInt(enVirtualGEQPool, m_nPath, 1, -1));
    m_nInsertPath = ReadInt(enVirtualGEQPool, m_nPath, 2, -1);
}

void CGEQUnitDialog::UpdateGEQControls()
{
    ReadInsert();
    CWnd* titleA = GetDynamicResource(4054);
    CWnd* titleB = GetDynamicResource(4055);
    if (titleA && titleB)
    {
        titleA->SetVisible(IsMonitorForm() && !m_bGEQB);
        titleB->SetVisible(IsMonitorForm() && m_bGEQB);
    }
    BindControls(false);
}

void CGEQUnitDialog::BindControls(bool opening)
{
    auto allExist = [this](std::initializer_list<long> ids) {
        for (long id : ids)
            if (GetDynamicResource(id) == nullptr)
                return false;
        return true;
    };
    const bool unit = IsUnitForm();
    const bool monitor = IsMonitorForm();
    if (!unit && !monitor)
    {
        for (long id : kFilterRotaries)
            if (CWnd* c = GetDynamicResource(id))
                c->forwardshimSetPath(m_nPath);
        for (long id : {3042L, 3043L, 3044L})
            if (CWnd* c = GetDynamicResource(id))
                c->forwardshimSetPath(m_nPath);
        if (CWnd* c = GetDynamicResource(3049))
            c->forwardshimSetPath(0);
        return;
    }
    const int pt = unit ? enVirtualGEQPool : enVirtualMonitors;
    const int path = unit ? m_nPath : (opening ? m_nPath : 0);
    const int bOffset = m_bGEQB ? kMonitorBOffset : 0;
    if (allExist({3031, 3032, 3033, 3034}))
        for (int k = 0; k < 4; ++k)
            Bind(GetDynamicResource(kFilterRotaries[k]), pt, path,
                 unit ? kUnitRotaries[k] : kMonitorRotariesA[k] + bOffset);
    if (!opening)
        for (int k = 0; k < 4; ++k)
            if (auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kFilterTouches[k])))
            {
                CGenericPPCInterface<float>& partner = touch->m_RotaryPartner;
                partner.m_nPathType = pt;
                if (unit && m_nPath != -1)
                {
                    partner.m_nPath = m_nPath;
                    partner.m_nParameter = kUnitRotaries[k];
                }
                else if (monitor)
                {
                    partner.m_nPath = 0;
                    partner.m_nParameter = kMonitorRotariesA[k] + bOffset;
                }
            }
    if (allExist({3042, 3043, 3044}))
    {
        const int display = unit ? 0 : (m_bGEQB ? 2 : 1);
        const int meter = unit ? 0 : (m_bGEQB ? 7 : 6);
        Bind(GetDynamicResource(3042), pt, path, display);
        Bind(GetDynamicResource(3043), pt, path, meter);
        Bind(GetDynamicResource(3044), pt, path, display);
    }
    if (CWnd* prePost = GetDynamicResource(3049))
        prePost->forwardshimSetPath(0);
    bool switchesExist = true;
    for (long id : kSwitchButtons)
        switchesExist &= GetDynamicResource(id) != nullptr;
    if (switchesExist)
        for (int k = 0; k < 11; ++k)
            Bind(GetDynamicResource(kSwitchButtons[k]), pt, path,
                 unit ? kUnitSwitches[k] : kMonitorSwitchesA[k] + (m_bGEQB ? kMonitorSwitchBOffset : 0));
    if (m_nPath == -1)
        return;
    for (int n = 1; n <= kBands; ++n)
    {
        const int parameter = unit ? n - 1 : n + (m_bGEQB ? 43 : 8);
        Bind(GetDynamicResource(kFirstFader + n - 1), pt, path, parameter);
        if (!opening)
            if (auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kFirstTouch + n - 1)))
                touch->m_RotaryPartner.SetBinding(enPPCRotaryMessage, pt, path, parameter);
    }
}

void CGEQUnitDialog::SetVisible(bool visible)
{
    if (g_nGlobalGUIBayNumber == 1)
    {
        if (visible && IsUnitForm())
            if (CWnd* main = AfxGetMainWindow())
                main->OnNotify(33, nullptr, nullptr);
        SetAssignableControlGlobalMode(visible);
    }
    CWnd::SetVisible(visible);
}

void CGEQUnitDialog::SetAssignableControlGlobalMode(bool on)
{
    const int wanted = on && IsMonitorForm() ? 6 : on && IsUnitForm() ? 3 : 1;
    if (ReadInt(enVirtualMonitors, 0, kModeParameter, -1) != wanted)
        WriteInt(enVirtualMonitors, 0, kModeParameter, wanted);
}

bool CGEQUnitDialog::OnUpdateControlWithGlobalData()
{
    const int selected = ReadInt(enVX4MasterBayDetailArea, 0, g_nGlobalGUIBayNumber == 1 ? 19 : 21, 0);
    if (selected != m_nPath)
    {
        m_nPath = selected;
        if (IsMonitorForm())
            m_bGEQB = selected != 0;
    }
    UpdateGEQControls();
    const int context = ReadInt(enVirtualGEQPool, m_nPath, 4, -1);
    if (context != -1)
        m_nContext = context;
    if (IsUnitForm())
    {
        UpdateAssignableControlsToContext(m_nContext);
        for (long id : kPresetAndCopy)
            if (CWnd* c = GetDynamicResource(id))
                c->SetVisible(true);
        ReadInsert();
        PathTypeAndPathToGEQSelection(m_nInsertPathType, m_nInsertPath);
    }
    else
    {
        m_nContext = ReadInt(enVirtualMonitors, 0, m_bGEQB ? 5 : 4, m_nContext);
        UpdateAssignableControlsToContext(m_nContext);
        for (long id : kPresetAndCopy)
            if (CWnd* c = GetDynamicResource(id))
                c->SetVisible(false);
        if (CWnd* list = GetDynamicResource(kAssignmentList))
            list->SetVisible(false);
    }
    auto* name = dynamic_cast<CTextBox*>(GetDynamicResource(109));
    auto* prefix = dynamic_cast<CTextBox*>(GetDynamicResource(110));
    if (m_nInsertPath == -1 || m_nInsertPathType == -1)
    {
        if (name && prefix)
        {
            CStdStr<char> text;
            text.Format("GEQ %d", selected + 1);
            name->SetWindowText(text);
            prefix->SetWindowText("");
            name->m_nParameter = prefix->m_nParameter = -1;
            name->SetBackGroundColour(0);
            prefix->SetBackGroundColour(0);
        }
    }
    else
    {
        int p1, p2, pc;
        if (GetNameColourPrefixParameters(m_nInsertPathType, p1, p2, pc))
            AdjustNameFontAndColour(m_nInsertPathType, m_nInsertPath, p1, p2, pc, false);
    }
    const bool result = CWnd::OnUpdateControlWithGlobalData();
    for (long id = 17; id <= 20; ++id)
        if (auto* scroll = dynamic_cast<CButton*>(GetDynamicResource(id)))
        {
            scroll->m_nPathType = enVX4MasterBayDetailArea;
            scroll->SetPath(0);
        }
    if (g_nGlobalGUIBayNumber == 1)
        SetAssignableControlGlobalMode(IsVisible());
    return result;
}

void CGEQUnitDialog::UpdateAssignableControlsToContext(int context)
{
    auto show = [this](long id, bool visible) {
        if (CWnd* c = GetDynamicResource(id))
            c->SetVisible(visible);
    };
    auto hideTouches = [&] {
        for (long id = kFirstTouch; id < kFirstTouch + kBands; ++id)
            show(id, false);
        for (long id : kFilterTouches)
            show(id, false);
    };
    hideTouches();
    const bool bay1 = g_nGlobalGUIBayNumber == 1;
    for (long id = 17; id <= 20; ++id)
        show(id, bay1);
    show(21, !bay1);
    for (long id = 1; id <= 16; ++id)
        show(id, bay1);
    if (!bay1)
        return;
    auto place = [&](long touch, int position) {
        show(touch, true);
        SetControlParams(touch, 0, enVirtualMonitors, 71 + position);
    };
    if (context == 0)
    {
        for (int k = 1; k <= kBands; ++k)
        {
            place(kFirstTouch + k - 1, (k - 1) / 4 + 1);
            if (auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kFirstTouch + k - 1)))
                touch->m_RotaryPartner.m_nPathType = -1;
        }
    }
    else if (context == 1)
    {
        for (int k = 1; k <= 6; ++k)
            place(kFirstTouch + k - 1, k + 2);
        show(1, false);
        show(2, false);
    }
    else if (context >= 2 && context <= 7)
    {
        for (int p = 1; p <= 8; ++p)
            place(kFirstTouch + (4 * context - 5 + p - 1) - 1, p);
    }
    else if (context == 8)
    {
        for (int p = 1; p <= 5; ++p)
            place(kFirstTouch + 26 + p - 1, p);
        for (long id : {6L, 7L, 8L})
            show(id, false);
    }
    else if (context == 9)
    {
        for (int p = 1; p <= 4; ++p)
            place(kFilterTouches[p - 1], p);
        for (long id : {5L, 6L, 7L, 8L})
            show(id, false);
    }
}

void CGEQUnitDialog::GEQPathAndPathTypeToSelection()
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kAssignmentList));
    if (!IsUnitForm() || list == nullptr)
        return;
    const int r = list->GetCurrentSel();
    const int m = CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix();
    int kind, path;
    if (r == 0)
        kind = path = -1;
    else if (r >= 1 && r <= kAuxSends)
        kind = 0, path = r - 1;
    else if (r >= 73 && r <= 72 + m)
        kind = 2, path = r - 73;
    else if (r >= 73 + m && r <= 75 + m)
        kind = 1, path = r - 73 - m;
    else
        return;
    WriteInt(enVirtualGEQPool, m_nPath, 1, kind);
    WriteInt(enVirtualGEQPool, m_nPath, 2, path);
}

void CGEQUnitDialog::PathTypeAndPathToGEQSelection(int pathType, int path)
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kAssignmentList));
    if (list == nullptr)
        return;
    const int m = CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix();
    int row;
    if (pathType == -1 || path == -1)
        row = 0;
    else if (pathType == enVirtualSubMixes)
        row = path + 1;
    else if (pathType == enVirtualMasters)
        row = 73 + m + path;
    else
        row = 73 + path;
    list->SetSel(row);
}

void CGEQUnitDialog::OnClickedCopyGEQSettings(int)
{
    if (!IsMonitorForm())
        m_PPCCopyArray.RefreshAll(m_nPath);
}

void CGEQUnitDialog::OnPasteGEQSettings(int)
{
    if (!IsMonitorForm())
        m_PPCCopyArray.ApplyAll(m_nPath);
}

void CGEQUnitDialog::FlatRotaryControls()
{
    if (g_nGlobalGUIBayNumber != 1)
        return;
    for (int p = 81; p <= 88; ++p)
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMonitors, 0, p, 0.5f, false, false);
}

void CGEQUnitDialog::OnFlatGEQSettings(int)
{
    auto flat = [](tagenVirtualPathType pt, int path, int firstBand, int firstSwitch) {
        for (int n = 0; n < kBands; ++n)
            m_cbaConsoleData->SetPPC(enPPCRotaryMessage, pt, path, firstBand + n, 0.5f, false, false);
        for (int s = firstSwitch; s < firstSwitch + 4; ++s)
        {
            int on = 0;
            m_cbaConsoleData->GetPPC(enPPCSwitchMessage, pt, path, s, on);
            if (on != 0)
            {
                m_cbaConsoleData->SetPPC(enPPCSwitchMessage, pt, path, s, 1, false, false);
                m_cbaConsoleData->SetPPC(enPPCSwitchMessage, pt, path, s, 0, false, false);
            }
        }
    };
    if (IsUnitForm())
    {
        FlatRotaryControls();
        flat(enVirtualGEQPool, m_nPath, 0, 2);
    }
    else if (IsMonitorForm())
        flat(enVirtualMonitors, 0, m_bGEQB ? 44 : 9, m_bGEQB ? 58 : 51);
}

void CGEQUnitDialog::RaisePreset(long kind)
{
    if (!IsUnitForm())
        return;
    long record[5] = {0, kind, 21, enVirtualGEQPool, m_nPath};
    if (CWnd* main = AfxGetMainWindow())
        main->OnNotify(4, record, nullptr);
}

void CGEQUnitDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
}

bool CGEQUnitDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (code == enNotifyItemChosen && id == kAssignmentList)
        GEQPathAndPathTypeToSelection();
    if (code != enNotifyRelease)
        return true;
    switch (id)
    {
    case 105: OnClickedOkUp(0); break;
    case 7800: OnClickedCopyGEQSettings(0); break;
    case 7801: OnPasteGEQSettings(0); break;
    case 15711: OnFlatGEQSettings(0); break;
    case 15841: OnClickedPresetRaiseSave(0); break;
    case 15842: OnClickedPresetRaiseLoad(0); break;
    default: break;
    }
    return true;
}

bool CGEQUnitDialog::OnPaint(CDC* dc)
{
    DrawBackGround(dc, 981);
    DrawBackGround(dc, g_nGlobalGUIBayNumber == 1 ? 954 + m_nContext : 954);
    return CWnd::OnPaint(dc);
}

void CGEQUnitDialog::SetChannelNumber(int)
{
    for (long id = kFirstTouch; id < kFirstTouch + kBands; ++id)
        if (auto* b = dynamic_cast<CButton*>(GetDynamicResource(id)))
            b->SetPath(0);
    for (long id : kFilterTouches)
        if (auto* b = dynamic_cast<CButton*>(GetDynamicResource(id)))
            b->SetPath(0);
}
