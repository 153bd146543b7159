// The patching page: its members and lifecycle, the iteration table, the one route writer and the
// routing of the selection, tabs and categories, source selection, the editing commands, the tab,
// option-card and preset handlers, set-up and notification dispatch, and the per-frame update.
#include "PatchingPageView.h"

#include <list>

#include "BMAContainer.h"
#include "BitmapButton.h"
#include "Button.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"
#include "ListBox.h"
#include "Menu.h"
#include "PatchingPageLayout.h"
#include "RoutingTextHelper.h"
#include "TextAndPictureControls.h"
#include "TextBox.h"
#include "TextHelpFn.h"

namespace {

const bool g_bRegistered = (ControlFactoryCreator::AddRegistrar(&RegisterPatchingPageView), true);

constexpr int32_t kUnrouted = CInternalRoutingTable::canUnrouted;

timeval SystemNow()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return now;
}

void Log(const char* format)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, "%s", format);
}

int ReadInt(tagenVirtualPathType pathType, int path, int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pathType, path, parameter, value);
    return value;
}

void WriteInt(tagenVirtualPathType pathType, int path, int parameter, int value)
{
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, pathType, path, parameter, value, false, false);
}

// The port of a system device entry (integer parameter 1).
int PortOfEntry(int entry) { return ReadInt(enVirtualSystemDevicesPathType, entry, 1); }

void EmptyList(CRoutingWordArray& list) { list.clear(); }

void BlackText(CTextBox* box)
{
    if (box == nullptr)
        return;
    box->m_bAutoContrastText = false;
    box->m_ulTextColour = 0xFF000000ul;
    box->m_bUseTextColour = true;
}

}  // namespace

std::function<timeval()> CPatchingPageView::s_fnNow = &SystemNow;

void RegisterPatchingPageView()
{
    (void)g_bRegistered;
    ControlFactoryCreator::RegisterView(kPatchingPageViewID, &OpNewCreator<CPatchingPageView>::Create);
}

// ---------------------------------------------------------------------------------------------
// Records and the iteration sort.

bool compare_BoxIdAndChannelFordrag2(uGeneralRoutingStruct first, uGeneralRoutingStruct second)
{
    const int a = first.PathType(), b = second.PathType();
    if (a != b)
        return a < b && a != enVirtualMasters;
    if (first.Channel() != second.Channel())
        return first.Channel() < second.Channel();
    return first.Parameter() < second.Parameter();
}

namespace {

typedef std::list<uGeneralRoutingStruct> WordList;

// Merges two sorted runs, taking from the left run unless the right word goes strictly before.
WordList MergeRuns(WordList& left, WordList& right)
{
    WordList out;
    while (!left.empty() && !right.empty()) {
        if (compare_BoxIdAndChannelFordrag2(right.front(), left.front()))
            out.splice(out.end(), right, right.begin());
        else
            out.splice(out.end(), left, left.begin());
    }
    out.splice(out.end(), left);
    out.splice(out.end(), right);
    return out;
}

WordList MergeSort(WordList& words)
{
    if (words.size() < 2)
        return std::move(words);
    WordList right;
    auto middle = words.begin();
    std::advance(middle, static_cast<long>(words.size() / 2));
    right.splice(right.begin(), words, middle, words.end());
    WordList left = MergeSort(words);
    WordList sortedRight = MergeSort(right);
    return MergeRuns(left, sortedRight);
}

}  // namespace

void StableSortRoutingWords(CRoutingWordArray& words)
{
    WordList list(words.begin(), words.end());
    WordList sorted = MergeSort(list);
    words.assign(sorted.begin(), sorted.end());
}

void NB5::FixClockSource(CBMAContainer& store, int moduleType, int slot)
{
    if (moduleType == 0 || moduleType == 1) {
        store.SetPPC(enPPCIntegerMessage, enVirtualNB5PathType, slot, 4, 0, false, false);
        return;
    }
    if (moduleType == 4)
        return;
    int clock = 0;
    store.GetPPC(enPPCIntegerMessage, enVirtualNB5PathType, slot, 4, clock);
    if (clock == 2)
        store.SetPPC(enPPCIntegerMessage, enVirtualNB5PathType, slot, 4, 0, false, false);
}

// ---------------------------------------------------------------------------------------------
// Construction and set-up.

CPatchingPageView::CPatchingPageView()
    : m_oWrapperCollection(this), m_mIterationInfo(100)
{
    m_tvLastToolTip = s_fnNow();
    m_tvHoverStart = m_tvLastToolTip;
    m_pmenuCopyCutPaste = new CMenu;
    m_pmenuCopyCutPaste2 = new CMenu;
    m_oWrapperCollection.Initialise(&m_IDGenerator);
    m_oWrapperCollection.CreateWrappers();
    m_mIterationInfo.clear();
    InitialiseIterationData();
}

CPatchingPageView::~CPatchingPageView()
{
    m_mIterationInfo.clear();
    m_arrUndoList.RemoveAll();
    m_arrRedoList.RemoveAll();
    delete m_pmenuCopyCutPaste;
    delete m_pmenuCopyCutPaste2;
    m_pmenuCopyCutPaste = nullptr;
    m_pmenuCopyCutPaste2 = nullptr;
}

void CPatchingPageView::InitialiseIterationData()
{
    for (int p : {16, 5, 0, 4, 17})
        AdditerationEntry(enVirtualMicInputs, p, 144, true);
    for (int p : {2, 16, 3})
        AdditerationEntry(enVirtualAuxReturns, p, 24, true);
    for (int p = 5; p <= 12; ++p)
        AdditerationEntry(enVirtualInternalFX, p, 12 - p, false);
    for (int p = 5; p <= 68; ++p)
        AdditerationEntry(enVirtualNB5PathType, p, 68 - p, false);
    for (int p = 2; p <= 25; ++p)
        AdditerationEntry(enVirtualSystemDevicesPathType, p, 25 - p, false);
    for (int p : {3, 7, 8})
        AdditerationEntry(enVirtualMainOuts, p, 24, true);
    for (int p : {3, 7, 8})
        AdditerationEntry(enVirtualMasters, p, 3, true);
    for (int p = 6; p <= 12; ++p)
        AdditerationEntry(enVirtualMonitors, p, 1, true);
    for (int p : {0, 1, 3})
        AdditerationEntry(enVirtualSubMixes, p, 72, true);
}

void CPatchingPageView::AdditerationEntry(int pathType, int parameter, int limit, bool bIteratePaths)
{
    const int key = static_cast<int>((static_cast<uint32_t>(parameter) << 16) | (static_cast<uint32_t>(pathType) & 0xFFFFu));
    m_mIterationInfo.reserve(m_mIterationInfo.size() + 1);
    stRoutingIterateInfo info;
    info.m_bIteratePaths = bIteratePaths;
    info.m_nLimit = limit;
    m_mIterationInfo.emplace(key, info);
}

bool CPatchingPageView::GetIterationInfo(int pathType, int parameter, stRoutingIterateInfo& info) const
{
    const int key = static_cast<int>((static_cast<uint32_t>(parameter) << 16) | (static_cast<uint32_t>(pathType) & 0xFFFFu));
    auto found = m_mIterationInfo.find(key);
    if (found == m_mIterationInfo.end()) {
        info = stRoutingIterateInfo();
        return false;
    }
    info = found->second;
    return true;
}

void CPatchingPageView::OnInitDynamicResources() { OnInitDynamicResourcesLNZ(); }

void CPatchingPageView::OnInitDynamicResourcesLNZ()
{
    Layout::CLayoutTableBuilder table(*GetGlobalResourceList());
    AppendPatchingPageLayout(table, [this] {
        m_IDGenerator.Initialise(30000);
        m_oWrapperCollection.CreateResources();
    });
}

namespace {

void SetUpChild(CWnd& page, CWnd& child, CRect const& rect, const char* text, long style)
{
    child.CreateWindow(&page, rect, CStdStr<char>(text), style);
    page.AddToMap(&child);
    child.InitialiseFonts();
    child.OnInitDynamicResources();
}

CRect ImageRect(int imageID)
{
    const CRect size = WndImageBounds(imageID);
    return CRect(20, 30, 20 + size.Width(), 30 + size.Height());
}

}  // namespace

void CPatchingPageView::OnPostCreate()
{
    for (int id = 240; id <= 255; ++id)
        AddWndDynamicResources(id);
    AddWndDynamicResources(295);
    AddWndDynamicResources(296);

    SetUpChild(*this, m_oHistoryToolsDlg, CRect(400, 100, 910, 424), "Home", 0);
    m_oHistoryToolsDlg.OnPostCreate();
    m_oHistoryToolsDlg.OnInit();
    SetUpChild(*this, m_oBufferToolsDlg, CRect(200, 300, 510, 524), "Home", 0);
    m_oBufferToolsDlg.OnPostCreate();
    m_oBufferToolsDlg.OnInit();
    for (CDialog* dialog : {m_SetupDialogs.pSystemSetup, m_SetupDialogs.pIOConfigBox}) {
        if (dialog == nullptr)
            continue;
        SetUpChild(*this, *dialog, ImageRect(dialog == m_SetupDialogs.pSystemSetup ? 6580 : 6737), "", -1);
        dialog->OnPostCreate();
        dialog->OnInit();
    }
    SetUpChild(*this, m_oProfileToolsDlg, CRect(200, 300, 510, 624), "Home", 0);
    m_oProfileToolsDlg.OnPostCreate();
    m_oProfileToolsDlg.OnInit();
    SetUpChild(*this, m_oQueryDlg, CRect(10, 10, 400, 150), "O.k", 0);
    m_oQueryDlg.AddWndDynamicResources(98);
    m_oQueryDlg.OnInit();

    const struct {
        CMenu* menu;
        const char* name;
    } menus[] = {{m_pmenuCopyCutPaste, "m_pmenuCopyCutPaste"}, {m_pmenuCopyCutPaste2, "m_pmenuCopyCutPaste2"}};
    for (const auto& m : menus) {
        if (m.menu == nullptr) {
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 0, "DEBUG TRACE: Failed to add object map. NULL pointer for %s\n", m.name);
            continue;
        }
        SetUpChild(*this, *m.menu, CRect(20, 200, 210, 210), "menu", 0);
        m.menu->OnPostCreate();
        m.menu->OnInit();
    }
}

void CPatchingPageView::OnInit()
{
    OnSelChangeTo(0);
    OnSelChangeFrom(0);
    m_oWrapperCollection.CreateRoutingObjects();

    static const int kFromTabs[8][2] = {{0, 70}, {70, 67}, {137, 58}, {195, 64}, {259, 77}, {336, 63}, {399, 45}, {444, 40}};
    static const int kToTabs[9][2] = {{0, 65},   {65, 59},   {124, 52}, {176, 45}, {221, 59},
                                      {280, 79}, {359, 55}, {414, 39}, {453, 40}};
    if (CTabControl* tabs = dynamic_cast<CTabControl*>(GetDynamicResource(7513))) {
        for (int t = 0; t < 8; ++t)
            tabs->SetElementTabWidth(t, kFromTabs[t][0], kFromTabs[t][1]);
        for (int t = 0; t < 8 && t < tabs->m_anIndicators.GetSize(); ++t)
            tabs->m_anIndicators[t] = 0;
    }
    if (CTabControl* tabs = dynamic_cast<CTabControl*>(GetDynamicResource(7514))) {
        for (int t = 0; t < 9; ++t)
            tabs->SetElementTabWidth(t, kToTabs[t][0], kToTabs[t][1]);
        for (int t = 0; t < 9 && t < tabs->m_anIndicators.GetSize(); ++t)
            tabs->m_anIndicators[t] = 0;
    }
    if (CButton* list = dynamic_cast<CButton*>(GetDynamicResource(15031)))
        list->SetButtonState(CButton::enButtonDown);

    for (int s = 0; s < 2; ++s) {
        const struct {
            int id;
            std::initializer_list<const char*> items;
        } lists[] = {{105105, {"No Card", "USB", "Dante", "AES50", "MADI"}},
                     {105106, {"48k", "96k"}},
                     {105107, {"Internal", "External"}}};
        for (const auto& l : lists)
            if (CListBox* box = dynamic_cast<CListBox*>(GetDynamicResource(NB5::OffsetResIdForPath(l.id, s))))
                for (const char* item : l.items)
                    box->AddItem(CStdStr<char>(item), 0, 0x96000000ul);
    }
    const struct {
        CMenu* menu;
        const char* first;
        const char* second;
        int firstCommand;
    } menus[] = {{m_pmenuCopyCutPaste, "Store System Patching", "Store Insert Send/Return", 0},
                 {m_pmenuCopyCutPaste2, "Load System Patching", "Load Insert Send/Return", 2}};
    for (const auto& m : menus) {
        if (m.menu == nullptr)
            continue;
        m.menu->AddItem(CStdStr<char>(m.first), m.firstCommand);
        m.menu->AddItem(CStdStr<char>(m.second), m.firstCommand + 1);
        m.menu->SetVisible(false);
        m.menu->m_bCompact = true;
    }
}

void CPatchingPageView::SetVisible(bool visible)
{
    if (!visible)
        m_bDragging = false;
    CView::SetVisible(visible);
}

bool CPatchingPageView::OnLButtonDown(CPoint const& point)
{
    for (CMenu* menu : {m_pmenuCopyCutPaste, m_pmenuCopyCutPaste2})
        if (menu != nullptr && menu->IsVisible() && !menu->IsAnyPtInAnyMenuRect(point))
            menu->SetVisible(false);
    if (CWnd::OnLButtonDown(point)) {
        m_bDragging = true;
        m_ptDragStart = point;
        return false;
    }
    return true;
}

bool CPatchingPageView::OnMouseMove(CPoint const& point)
{
    m_ptMouse = point;
    return CWnd::OnMouseMove(point);
}

bool CPatchingPageView::OnLButtonUp(CPoint const& point)
{
    m_bDragging = false;
    return CWnd::OnLButtonUp(point);
}

bool CPatchingPageView::OnRButtonDown(CPoint const& point)
{
    const struct {
        int id;
        CMenu* menu;
    } buttons[] = {{15841, m_pmenuCopyCutPaste}, {15842, m_pmenuCopyCutPaste2}};
    for (const auto& b : buttons) {
        CWnd* button = GetDynamicResource(b.id);
        if (button == nullptr || !button->IsVisible() || !button->GetWindowPos().PtInRect(point))
            continue;
        if (b.menu != nullptr) {
            b.menu->SetVisible(true);
            const CRect r = button->GetWindowPos();
            b.menu->InitMenu(CPoint(r.left, r.bottom), point);
            b.menu->SetFocus(true);
        }
        break;
    }
    return CWnd::OnRButtonDown(point);
}

// ---------------------------------------------------------------------------------------------
// Routing.

void CPatchingPageView::DoSafeRoute(int pathType, int path, int parameter, int word, bool bUndo, bool bRedo)
{
    const int current = ReadInt(static_cast<tagenVirtualPathType>(pathType), path, parameter);
    if (bUndo || bRedo) {
        CStdStr<char> text;
        CStdStr<char> destination =
            CRoutingTextHelper().CreateText(false, pathType, path, parameter, false, CRoutingTextHelper::enUserFirstName);
        if (word < 0) {
            text = CStdStr<char>("Deroute") + destination;
        } else {
            CStdStr<char> source = CRoutingTextHelper().CreateText(true, uGeneralRoutingStruct::FromValue(word),
                                                                    CRoutingTextHelper::enUserFirstName);
            text = CStdStr<char>("Route") + destination + " " + source;
        }
        CDestinationDescription entry(pathType, path, parameter, current, word, text);
        if (bUndo)
            m_arrUndoList.Add(entry);
        else
            m_arrRedoList.Add(entry);
    }
    WriteInt(static_cast<tagenVirtualPathType>(pathType), path, parameter, word);
}

bool CPatchingPageView::GetIsOutput(int pathType, int path, int parameter)
{
    CDeferredLogger* logger = GetLogger();
    if (pathType != enVirtualSystemDevicesPathType) {
        Log("not sys dev \n");
        return false;
    }
    const int card = (parameter - 2) / 8;
    if (logger != nullptr)
        logger->LogMessage(1, 0, "card %d \n", card);
    const uint32_t word = static_cast<uint32_t>(ReadInt(enVirtualSystemDevicesPathType, path, 0));
    const int kind = static_cast<int>(word & 0xFFu);
    switch (kind) {
    case 6: case 7: case 12: case 22: case 29: case 40: return true;
    case 1: case 2: case 8: case 9: case 10: case 19: case 20: case 21: case 23: case 24: case 25: case 26: case 27:
    case 28: case 30: case 32: case 34: case 36: case 38:
        Log("valid dev \n");
        break;
    default: return false;
    }
    int cardType;
    switch (card) {
    case 0: cardType = static_cast<int>((word >> 16) & 0x1Fu); break;
    case 1: cardType = static_cast<int>((word >> 21) & 0x1Fu); break;
    case 2: cardType = static_cast<int>((word >> 26) & 0x1Fu); break;
    default: return false;
    }
    if (cardType >= 3 && cardType <= 7) {
        Log("output card \n");
        return true;
    }
    if (cardType <= 2 || cardType == 8) {
        Log("not output card \n");
        return false;
    }
    Log("error \n");
    return false;
}

int CPatchingPageView::RouteItems()
{
    const tagenVirtualPathType destType = static_cast<tagenVirtualPathType>(m_nDestPathType);
    if (m_bMultiSelect && !m_bBufferMode) {
        CRoutingWordArray merged(m_arrDragSourceList);
        merged.Append(m_arrSourceList);
        StableSortRoutingWords(merged);
        m_arrDragSourceList = merged;
        EmptyList(m_arrSourceList);
    }
    const int current = ReadInt(destType, m_nDestPath, m_nDestParam);
    if (!m_bMultiSelect && m_arrSourceList.GetSize() + m_arrDragSourceList.GetSize() <= 1) {
        if (m_arrSourceList.IsEmpty() || m_arrSourceList[0].m_nValue == current)
            DoSafeRoute(m_nDestPathType, m_nDestPath, m_nDestParam, kUnrouted, true, false);
        else
            DoSafeRoute(m_nDestPathType, m_nDestPath, m_nDestParam, m_arrSourceList[0].m_nValue, true, false);
        return 1;
    }

    if (IsAnySource(true) && IsInSourceList(uGeneralRoutingStruct::FromValue(current), true)) {
        DoSafeRoute(m_nDestPathType, m_nDestPath, m_nDestParam, kUnrouted, true, false);
        return 1;
    }
    CRoutingWordArray& chosen = m_arrSourceList.IsEmpty() ? m_arrDragSourceList : m_arrSourceList;
    if (chosen.IsEmpty()) {
        DoSafeRoute(m_nDestPathType, m_nDestPath, m_nDestParam, kUnrouted, true, false);
        return 1;
    }

    if (m_bIterationMode) {
        stRoutingIterateInfo info;
        if (!GetIterationInfo(m_nDestPathType, m_nDestParam, info))
            return 1;
        int limit = info.m_nLimit;
        // Every output from the clicked one up to the limit is tested, the clicked one included even
        // when it is the last (limit 0): an input-card socket is never routed to.
        if (m_nDestPathType == enVirtualSystemDevicesPathType && limit >= 0) {
            for (int i = 0; i <= limit; ++i) {
                if (!GetIsOutput(enVirtualSystemDevicesPathType, m_nDestPath, m_nDestParam + i)) {
                    Log("hit max iter \n");
                    limit = i - 1;
                    break;
                }
            }
        }
        if (!IsAnySource(true))
            return 1;
        for (int a = 0;; ++a) {
            if (limit < 0) {
                Log("cannot route at all \n");
                break;
            }
            if (info.m_bIteratePaths && m_nDestPath + a >= limit) {
                Log("over path limit \n");
                break;
            }
            if (a > limit) {
                Log("over param limit \n");
                break;
            }
            CRoutingWordArray& from = m_arrSourceList.IsEmpty() ? m_arrDragSourceList : m_arrSourceList;
            if (from.IsEmpty())
                break;
            const int word = from[0].m_nValue;
            if (info.m_bIteratePaths)
                DoSafeRoute(m_nDestPathType, m_nDestPath + a, m_nDestParam, word, true, false);
            else
                DoSafeRoute(m_nDestPathType, m_nDestPath, m_nDestParam + a, word, true, false);
            from.RemoveAt(0);
            if (!IsAnySource(true))
                break;
        }
        return 1;
    }
    if (m_bBufferMode) {
        const bool fromBuffer = &chosen == &m_arrDragSourceList;
        DoSafeRoute(m_nDestPathType, m_nDestPath, m_nDestParam, chosen[0].m_nValue, true, false);
        chosen.RemoveAt(0);
        if (fromBuffer && !m_bMultiSelect && m_arrDragSourceList.GetSize() == 1) {
            m_arrSourceList.Add(m_arrDragSourceList[0]);
            EmptyList(m_arrDragSourceList);
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Tabs, categories and selection.

void CPatchingPageView::OnSelChangeTo(int tab)
{
    for (int id = 241; id <= 248; ++id)
        SetVisibleByParentID(id, false);
    SetVisibleByParentID(296, false);
    for (int id : {18223, 18224, 18227, 18228, 18229, 18230, 18233, 18234, 18242, 18243})
        SetVisibleByID(id, false);
    if (CTabControl* tabs = dynamic_cast<CTabControl*>(GetDynamicResource(7514)))
        tabs->m_nSelectedTab = tab;
    if (tab < 0 || tab > 8)
        return;
    SetVisibleByParentID(PatchingTabs::ToTabParentID(tab), true);
    static const int kPaging[9][2] = {{18242, 18243}, {0, 0},         {18229, 18230}, {0, 0},      {18227, 18228},
                                      {18223, 18224}, {18233, 18234}, {0, 0},         {0, 0}};
    if (kPaging[tab][0] != 0) {
        SetVisibleByID(kPaging[tab][0], true);
        SetVisibleByID(kPaging[tab][1], true);
    }
    m_nCurrentToTab = tab;

    if (m_nShowKeysIns == 1)
        for (int id : {105426, 105427, 105428, 105429, 105098})
            SetVisibleByID(id, false);
    if (m_nShowInputsInsertReturns != 0) {
        SetVisibleByID(105094, false);
    } else {
        for (int id : {105422, 105423, 105424, 105425, 105097, 105101})
            SetVisibleByID(id, false);
        for (int id = 105080; id <= 105085; ++id)
            SetVisibleByID(id, false);
        for (int id = 105028; id <= 105033; ++id)
            SetVisibleByID(id, false);
        for (int id = 105448; id <= 105453; ++id)
            SetVisibleByID(id, false);
    }
    if (m_nShowInputTapeReturns != 0) {
        SetVisibleByID(105093, false);
    } else {
        SetVisibleByID(105100, false);
        for (int id = 105074; id <= 105079; ++id)
            SetVisibleByID(id, false);
        for (int id = 105022; id <= 105027; ++id)
            SetVisibleByID(id, false);
        for (int id = 105442; id <= 105447; ++id)
            SetVisibleByID(id, false);
    }
    const int inputs = CGlobalDataSingleton::Instance().GetSystemRuntimeInputs();
    // Each step of eight channels fewer hides one more caption of each of the three rows.
    static const int kRows[6][3] = {{105026, 105032, 105038}, {105027, 105033, 105039}, {105025, 105031, 105037},
                                    {105024, 105030, 105036}, {105023, 105029, 105035}, {105022, 105028, 105034}};
    const int limits[6] = {80, 80, 72, 64, 56, 48};
    for (int r = 0; r < 6; ++r)
        if (inputs <= limits[r])
            for (int id : kRows[r])
                SetVisibleByID(id, false);
}

void CPatchingPageView::OnSelChangeFrom(int tab)
{
    for (int id : {18231, 18232, 18240, 18241, 18225, 18226})
        SetVisibleByID(id, false);
    for (int id = 249; id <= 255; ++id)
        SetVisibleByParentID(id, false);
    SetVisibleByParentID(295, false);
    if (CTabControl* tabs = dynamic_cast<CTabControl*>(GetDynamicResource(7513)))
        tabs->m_nSelectedTab = tab;
    if (tab < 0 || tab > 7)
        return;
    SetVisibleByParentID(PatchingTabs::FromTabParentID(tab), true);
    static const int kPaging[8][2] = {{18240, 18241}, {0, 0}, {0, 0}, {0, 0}, {18225, 18226}, {18231, 18232}, {0, 0}, {0, 0}};
    if (kPaging[tab][0] != 0) {
        SetVisibleByID(kPaging[tab][0], true);
        SetVisibleByID(kPaging[tab][1], true);
    }
    m_nCurrentFromTab = tab;

    if (m_nShowKeysIns == 1)
        for (int id : {105426, 105427, 105428, 105429, 105098})
            SetVisibleByID(id, false);
    if (m_nShowInputsInsertSends == 1) {
        SetVisibleByID(105092, false);
    } else {
        for (int id : {105414, 105415, 105416, 105417, 105095, 105099, 105067, 105068, 105069, 105070, 105072, 105073})
            SetVisibleByID(id, false);
        for (int id = 105016; id <= 105021; ++id)
            SetVisibleByID(id, false);
        for (int id = 105436; id <= 105441; ++id)
            SetVisibleByID(id, false);
    }
    const int inputs = CGlobalDataSingleton::Instance().GetSystemRuntimeInputs();
    const struct {
        int limit;
        int id;
    } rows[] = {{80, 105020}, {80, 105021}, {72, 105019}, {64, 105018}, {56, 105017}, {48, 105016}};
    for (const auto& r : rows)
        if (inputs <= r.limit)
            SetVisibleByID(r.id, false);
}

void CPatchingPageView::HighLightTabCategory(bool toSide, int tab)
{
    CTabControl* tabs = dynamic_cast<CTabControl*>(GetDynamicResource(toSide ? 7514 : 7513));
    if (tabs != nullptr && tab >= 0 && tab < tabs->m_anIndicators.GetSize())
        tabs->m_anIndicators[tab] = 1;
}

void CPatchingPageView::ClearTabHighlights(bool toSide)
{
    if (CTabControl* tabs = dynamic_cast<CTabControl*>(GetDynamicResource(toSide ? 7514 : 7513)))
        for (int t = 0; t < tabs->m_anIndicators.GetSize(); ++t)
            tabs->m_anIndicators[t] = 0;
}

int CPatchingPageView::DestinationTabOf(uGeneralRoutingStruct d) const
{
    const int p = d.Parameter();
    switch (d.PathType()) {
    case enVirtualSystemDevicesPathType: return PortOfEntry(d.Channel()) < 20 ? 0 : 1;
    case enVirtualMicInputs: return p == 0 ? 4 : (p == 4 || p == 5) ? 5 : 2;
    case enVirtualAuxReturns: return p == 16 ? 4 : 2;
    case enVirtualSubMixes: return p == 1 ? 3 : p == 0 ? 4 : 5;
    case enVirtualMasters:
    case enVirtualMainOuts: return p == 8 ? 3 : p == 7 ? 4 : 5;
    case enVirtualInternalFX: return 6;
    case enVirtualMonitors: return 7;
    case enVirtualNB5PathType: return 8;
    default: return -1;
    }
}

int CPatchingPageView::SourceTabOf(uGeneralRoutingStruct s) const
{
    const bool tap = s.Tap() != 0;
    switch (s.PathType()) {
    case enVirtualLineIOCPU:
    case enVirtualMicSplitCPU:
    case enVirtualGenericAES50Device:
    case enVirtualMR33Device:
    case enVirtualSB81CPU:
    case enVirtualVX4SurfaceMonitorIO:
    case enVirtualVX2SurfaceMonitorIO: {
        const int entry = CTextHelpFn::VirtualToPhysicalRoute(s.PathType(), s.Channel(), s.Parameter());
        if (entry == -1)
            return -1;
        return PortOfEntry(entry) < 20 ? 0 : 1;
    }
    case enVirtualSystemDevicesPathType: return PortOfEntry(s.Channel()) < 20 ? 0 : 1;
    case enVirtualMicInputs:
    case enVirtualAuxReturns: return tap ? 4 : 3;
    case enVirtualSubMixes:
    case enVirtualMasters:
    case enVirtualMainOuts: return tap ? 4 : 2;
    case enVirtualInternalFX: return 5;
    case enVirtualMonitors: return 6;
    case enVirtualNB5PathType: return 7;
    default: return -1;
    }
}

void CPatchingPageView::CategoriseRoute(uGeneralRoutingStruct const& source)
{
    CRoutingWordArray destinations;  // fresh for every source: the search leaves it alone when unrouted
    GetInternalRoutingTable()->SearchSourceMap(source, destinations);
    for (int i = 0; i < destinations.GetSize(); ++i) {
        const int tab = DestinationTabOf(destinations[i]);
        if (tab >= 0)
            HighLightTabCategory(true, tab);
    }
}

void CPatchingPageView::CategoriseFromRoute(CRoutingWordArray& sources)
{
    for (int i = 0; i < sources.GetSize(); ++i) {
        const int tab = SourceTabOf(sources[i]);
        if (tab >= 0)
            HighLightTabCategory(false, tab);
    }
}

bool CPatchingPageView::IsInSourceList(uGeneralRoutingStruct word, bool alsoBuffer) const
{
    for (const uGeneralRoutingStruct& w : m_arrSourceList)
        if (w == word)
            return true;
    if (alsoBuffer)
        for (const uGeneralRoutingStruct& w : m_arrDragSourceList)
            if (w == word)
                return true;
    return false;
}

bool CPatchingPageView::RemoveFromSourceList(uGeneralRoutingStruct word, bool alsoBuffer)
{
    for (int i = 0; i < m_arrSourceList.GetSize(); ++i)
        if (m_arrSourceList[i] == word) {
            m_arrSourceList.RemoveAt(i);
            return true;
        }
    if (alsoBuffer)
        for (int i = 0; i < m_arrDragSourceList.GetSize(); ++i)
            if (m_arrDragSourceList[i] == word) {
                m_arrDragSourceList.RemoveAt(i);
                return true;
            }
    return false;
}

void CPatchingPageView::OnClickedGenericID(CPoint const&, int id)
{
    CRoutingElementBase* element = m_oWrapperCollection.SearchID(id);
    if (element == nullptr)
        return;
    if (element->GetIsInternalGUISignal()) {
        const int pathType = element->GetInternalSignalPathType();
        const int channel = element->GetInternalSignalChannel();
        int kind;
        switch (pathType) {
        case enVirtualLineIOCPU: kind = 2; break;
        case enVirtualMicSplitCPU: kind = 1; break;
        case enVirtualGenericAES50Device: kind = 6; break;
        case enVirtualVX2SurfaceMonitorIO: kind = 22; break;
        case enVirtualSB81CPU: kind = channel >= 0 && channel <= 3 ? 8 + channel : 8; break;
        case enVirtualSB73CPU:
        case enVirtualSB61CPU: {
            const int p = channel == 1 ? 25 : channel == 2 ? 49 : 0;
            kind = CTextHelpFn::GetExpectedDeviceType(
                CTextHelpFn::VirtualToPhysicalRoute(pathType, element->GetInternalSignalPath(), p));
            break;
        }
        default: return;
        }
        if (pathType == enVirtualSB81CPU || pathType == enVirtualSB73CPU || pathType == enVirtualSB61CPU)
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 0, "p->GetInternalSignalChannel() is %d \n", channel);
        m_nLastTargetDevice = kind;
        m_nLastTargetDeviceID = element->GetInternalSignalPath();
        if (m_SetupDialogs.fnSetTarget)
            m_SetupDialogs.fnSetTarget(kind, element->GetInternalSignalPath());
        if (CDialog* dialog = m_SetupDialogs.pIOConfigBox) {
            dialog->CentreDialog();
            dialog->DoModal();
            dialog->SetVisible(true);
            dialog->SetFocus(true);
        }
        return;
    }
    if (element->GetIsDestination()) {
        if (element->GetDestinationCount() < 1)
            return;
        const DestinationDescType d = element->GetDestination(0);
        m_nDestPathType = d.m_nPathType;
        m_nDestPath = d.m_nPath;
        m_nDestParam = d.m_nParameter;
        RouteItems();
        return;
    }
    if (element->GetSourceCount() < 1)
        return;
    const uGeneralRoutingStruct w = element->GetSource(0);
    if (m_bMultiSelect) {
        if (IsInSourceList(w, true))
            RemoveFromSourceList(w, true);
        else
            m_arrSourceList.Add(w);
    } else if (IsInSourceList(w, true)) {
        EmptyList(m_arrDragSourceList);
        EmptyList(m_arrSourceList);
    } else {
        EmptyList(m_arrSourceList);
        m_arrSourceList.Add(w);
    }
}

// ---------------------------------------------------------------------------------------------
// Editing commands.

void CPatchingPageView::OnMultiSelToggle(CPoint const&, int)
{
    if (m_bMultiSelect) {
        EmptyList(m_arrSourceList);
        EmptyList(m_arrDragSourceList);
    }
    m_bMultiSelect = 0;
}

void CPatchingPageView::OnBufferToggle(CPoint const&, int)
{
    if (!(m_bMultiSelect && m_bBufferMode && !m_bIterationMode)) {
        EmptyList(m_arrSourceList);
        EmptyList(m_arrDragSourceList);
    }
    m_bMultiSelect = 1;
    m_bBufferMode = 1;
    m_bIterationMode = 0;
}

void CPatchingPageView::OnIterationToggle(CPoint const&, int)
{
    if (!(m_bMultiSelect && !m_bBufferMode && m_bIterationMode)) {
        EmptyList(m_arrSourceList);
        EmptyList(m_arrDragSourceList);
    }
    m_bMultiSelect = 1;
    m_bBufferMode = 0;
    m_bIterationMode = 1;
}

void CPatchingPageView::OnClearSelected(CPoint const&, int)
{
    EmptyList(m_arrSourceList);
    EmptyList(m_arrDragSourceList);
}

void CPatchingPageView::OnSelectedMenuOptionBuffer(int command)
{
    if (command == 0)
        OnClearSelected(CPoint(0, 0), 0);
}

void CPatchingPageView::OnClearSelectedRouting(CPoint const&, int)
{
    for (CRoutingWordArray* list : {&m_arrSourceList, &m_arrDragSourceList}) {
        const CRoutingWordArray sources(*list);
        for (const uGeneralRoutingStruct& s : sources) {
            CRoutingWordArray destinations;  // fresh per source
            GetInternalRoutingTable()->SearchSourceMap(s, destinations);
            for (const uGeneralRoutingStruct& d : destinations)
                ClearRouteFromSource(d);
        }
    }
}

bool CPatchingPageView::ClearRouteFromSource(uGeneralRoutingStruct const& d)
{
    const int pathType = d.PathType();
    int path = d.Channel();
    const int parameter = d.Parameter();
    int writeType = pathType;
    if ((pathType >= 1 && pathType <= 7) || pathType == enVirtualSystemDevicesPathType ||
        pathType == enVirtualNB5PathType) {
    } else if (pathType == enVirtualLineIOCPU || pathType == enVirtualMicSplitCPU ||
               pathType == enVirtualGenericAES50Device || pathType == enVirtualMR33Device) {
        writeType = enVirtualSystemDevicesPathType;
        path = CTextHelpFn::VirtualToPhysicalRoute(pathType, path, parameter);
    } else {
        return false;
    }
    if (path == -1)
        return false;
    DoSafeRoute(writeType, path, parameter, kUnrouted, true, false);
    return true;
}

void CPatchingPageView::OnUndo(CPoint const&, int)
{
    if (m_arrUndoList.IsEmpty())
        return;
    const CDestinationDescription r = m_arrUndoList[m_arrUndoList.GetUpperBound()];
    DoSafeRoute(r.m_nPathType, r.m_nPath, r.m_nParameter, r.m_uPreviousSource.m_nValue, false, true);
    m_arrUndoList.RemoveAt(m_arrUndoList.GetUpperBound());
}

void CPatchingPageView::OnRedo(CPoint const&, int)
{
    if (m_arrRedoList.IsEmpty())
        return;
    const CDestinationDescription r = m_arrRedoList[m_arrRedoList.GetUpperBound()];
    DoSafeRoute(r.m_nPathType, r.m_nPath, r.m_nParameter, r.m_uPreviousSource.m_nValue, true, false);
    m_arrRedoList.RemoveAt(m_arrRedoList.GetUpperBound());
}

void CPatchingPageView::OnUndoAll(CPoint const&, int)
{
    for (int i = m_arrUndoList.GetUpperBound(); i >= 0; --i) {
        const CDestinationDescription r = m_arrUndoList[i];
        DoSafeRoute(r.m_nPathType, r.m_nPath, r.m_nParameter, r.m_uPreviousSource.m_nValue, false, true);
    }
}

void CPatchingPageView::OnRedoAll(CPoint const&, int)
{
    for (int i = m_arrRedoList.GetUpperBound(); i >= 0; --i) {
        const CDestinationDescription r = m_arrRedoList[i];
        DoSafeRoute(r.m_nPathType, r.m_nPath, r.m_nParameter, r.m_uPreviousSource.m_nValue, true, false);
    }
}

void CPatchingPageView::OnUndoSelected(CPoint const&, int)
{
    CArray<int, int> rows;
    m_oHistoryToolsDlg.GetMultiSelected(rows);
    for (int k : rows) {
        if (k < 0 || k >= m_arrUndoList.GetSize())
            continue;
        const CDestinationDescription r = m_arrUndoList[k];
        DoSafeRoute(r.m_nPathType, r.m_nPath, r.m_nParameter, r.m_uPreviousSource.m_nValue, false, true);
    }
}

void CPatchingPageView::OnSelectedMenuOption(int option)
{
    const CPoint none(0, 0);
    switch (option) {
    case 0: OnUndo(none, 0); break;
    case 1: OnRedo(none, 0); break;
    case 2: OnClearUndo(none, 0); break;
    case 3: OnClearRedo(none, 0); break;
    case 4: OnUndoAll(none, 0); break;
    case 5: OnRedoAll(none, 0); break;
    case 6: OnUndoSelected(none, 0); break;
    default: break;
    }
}

void CPatchingPageView::ToggleDialog(CDialog& dialog)
{
    if (dialog.IsVisible()) {
        dialog.SetVisible(false);
        dialog.SetFocus(false);
    } else {
        dialog.SetVisible(true);
        dialog.SetFocus(true);
    }
}

void CPatchingPageView::OnToggleRoutingTools(CPoint const&, int) { ToggleDialog(m_oHistoryToolsDlg); }

void CPatchingPageView::OnClearRouting(CPoint const&, int)
{
    m_oQueryDlg.SetMessageBoxText(CStdStr<char>("WARNING : Do you want to Clear All Routing (not undo-able)? "), 0);
    m_oQueryDlg.SetMessageBoxText(CStdStr<char>("This is the same as unplugging all cables in the system,"), 1);
    m_oQueryDlg.SetMessageBoxText(CStdStr<char>("packing them in flight cases, putting them in the truck"), 2);
    m_oQueryDlg.SetMessageBoxText(CStdStr<char>("and driving away."), 3);
    m_oQueryDlg.CentreDialog();
    m_oQueryDlg.DoModal();
    m_oQueryDlg.SetFocus(true);
}

void CPatchingPageView::OnPositiveResponseFromQueryDialog(int) { GetInternalRoutingTable()->ClearAllRoutes(); }

void CPatchingPageView::OnDefaultRouting(CPoint const&, int)
{
    CDialog* dialog = m_SetupDialogs.pSystemSetup;
    if (dialog == nullptr)
        return;
    const bool wasVisible = dialog->IsVisible();
    dialog->CentreDialog();
    dialog->DoModal();
    if (wasVisible) {
        dialog->SetVisible(false);
        dialog->SetFocus(false);
    } else {
        dialog->SetVisible(true);
        dialog->SetFocus(true);
    }
    if (m_SetupDialogs.fnHideAutoConfigure)
        m_SetupDialogs.fnHideAutoConfigure();
}

void CPatchingPageView::OnSetupRouting(CPoint const&, int)
{
    for (int n = 0; n < 28; ++n) {
        uint32_t word = 0;
        if (n <= 9)
            word = (static_cast<uint32_t>(n) << 8) | 5u;
        else if (n <= 13)
            word = 0x4210001u | (static_cast<uint32_t>(n - 10) << 8);
        else if (n <= 17)
            word = 0x10620002u | (static_cast<uint32_t>(n - 11) << 8);
        else if (n == 20 || n == 21)
            word = 0xC820002u | (static_cast<uint32_t>(n - 10) << 8);
        else if (n == 25 || n == 26)
            word = 0x4210001u | (static_cast<uint32_t>(n - 10) << 8);
        WriteInt(enVirtualSystemDevicesPathType, n, 0, static_cast<int>(word));
    }
}

void CPatchingPageView::SummonFromChannelSide(int kind, int pathType, int channel)
{
    m_bMultiSelect = 0;
    const uint32_t w = ((static_cast<uint32_t>(channel) << 8) & 0xFFF00u) | (static_cast<uint32_t>(pathType) & 0xFFu);
    auto select = [this](uint32_t word) {
        EmptyList(m_arrSourceList);
        uGeneralRoutingStruct x;
        x.m_ulValue = word;
        m_arrSourceList.Add(x);
    };
    if (kind == 15300) {
        OnSelChangeTo(2);
    } else if (kind == 15301) {
        OnSelChangeFrom(3);
        select(w);
    } else if (kind == 15302 || kind == 15306) {
        OnSelChangeTo(5);
    } else if (kind == 15303) {
        OnSelChangeTo(3);
    } else if (kind == 15304) {
        OnSelChangeFrom(4);
        select(w | 0x10000000u);
    } else if (kind == 15305) {
        OnSelChangeTo(4);
    } else if (kind == 15307) {
        OnSelChangeFrom(2);
        select(w);
    } else if (kind >= 15308 && kind <= 15315) {
        OnSelChangeTo(6);
    } else if (kind >= 15316 && kind <= 15323) {
        OnSelChangeFrom(5);
        select(w | (static_cast<uint32_t>(kind - 15316) << 20));
    } else if (kind >= 15374 && kind <= 15380) {
        OnSelChangeTo(7);
    } else if (kind >= 15382 && kind <= 15386) {
        OnSelChangeFrom(6);
        select(w | (static_cast<uint32_t>(kind - 15382) << 20));
    }
}

int CPatchingPageView::OnSummonFromChannelSide(long const* data, long*)
{
    SummonFromChannelSide(static_cast<int>(data[1]), static_cast<int>(data[2]), static_cast<int>(data[3]));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Tabs, devices and clipboard.

#define PATCHING_PAGE_ARROW(handler, flag, value, toSide)                                   \
    void CPatchingPageView::handler(CPoint const&, int)                                    \
    {                                                                                      \
        flag = value;                                                                      \
        if (toSide)                                                                        \
            OnSelChangeTo(m_nCurrentToTab);                                                \
        else                                                                               \
            OnSelChangeFrom(m_nCurrentFromTab);                                            \
    }
PATCHING_PAGE_ARROW(OnShowSideChains, m_nShowKeysIns, 0, true)
PATCHING_PAGE_ARROW(OnShowKeysIns, m_nShowKeysIns, 1, true)
PATCHING_PAGE_ARROW(OnShowAuxReturnsInsertSends, m_nShowInputsInsertSends, 0, false)
PATCHING_PAGE_ARROW(OnShowInputsInsertSends, m_nShowInputsInsertSends, 1, false)
PATCHING_PAGE_ARROW(OnShowAuxReturnsInsertReturns, m_nShowInputsInsertReturns, 0, true)
PATCHING_PAGE_ARROW(OnShowInputsInsertReturns, m_nShowInputsInsertReturns, 1, true)
PATCHING_PAGE_ARROW(OnShowAuxReturnTapeReturns, m_nShowInputTapeReturns, 0, true)
PATCHING_PAGE_ARROW(OnShowInputTapeReturns, m_nShowInputTapeReturns, 1, true)
PATCHING_PAGE_ARROW(OnShowEffectsPage1From, m_nEffectsPageFrom, 0, false)
PATCHING_PAGE_ARROW(OnShowEffectsPage2From, m_nEffectsPageFrom, 1, false)
PATCHING_PAGE_ARROW(OnShowEffectsPage1To, m_nEffectsPageTo, 0, true)
PATCHING_PAGE_ARROW(OnShowEffectsPage2To, m_nEffectsPageTo, 1, true)
PATCHING_PAGE_ARROW(OnShowStagePage1From, m_nStagePageFrom, 1, false)
PATCHING_PAGE_ARROW(OnShowStagePage2From, m_nStagePageFrom, 0, false)
PATCHING_PAGE_ARROW(OnShowStagePage1To, m_nStagePageTo, 1, true)
PATCHING_PAGE_ARROW(OnShowStagePage2To, m_nStagePageTo, 0, true)
#undef PATCHING_PAGE_ARROW

void CPatchingPageView::SelChangeDeviceType(int slot)
{
    CListBox* list = dynamic_cast<CListBox*>(GetDynamicResource(NB5::OffsetResIdForPath(105105, slot)));
    if (list == nullptr)
        return;
    const int type = list->GetCurrentSel();
    WriteInt(enVirtualNB5PathType, slot, 0, type);
    if (m_cbaConsoleData != nullptr)
        NB5::FixClockSource(*m_cbaConsoleData, type, slot);
}

void CPatchingPageView::SelChangeSlotList(int slot, int slot0ListID, int parameter)
{
    if (CListBox* list = dynamic_cast<CListBox*>(GetDynamicResource(NB5::OffsetResIdForPath(slot0ListID, slot))))
        WriteInt(enVirtualNB5PathType, slot, parameter, list->GetCurrentSel());
}

int CPatchingPageView::CardChannelCount(int cardType, int sampleRate)
{
    const bool high = sampleRate == 1;
    switch (cardType) {
    case 1: return high ? 24 : 48;
    case 2: return high ? 32 : 64;
    case 3: return 48;
    case 4: return high ? 32 : 64;
    default: return 0;
    }
}

void CPatchingPageView::VerifyNumberOfCardInputsAndOutputs(int slot)
{
    const int count = CardChannelCount(ReadInt(enVirtualNB5PathType, slot, 0), ReadInt(enVirtualNB5PathType, slot, 3));
    if (ReadInt(enVirtualNB5PathType, slot, 1) != count)
        WriteInt(enVirtualNB5PathType, slot, 1, count);
    if (ReadInt(enVirtualNB5PathType, slot, 2) != count)
        WriteInt(enVirtualNB5PathType, slot, 2, count);
}

void CPatchingPageView::SendPresetRequest(int dialog, int presetType)
{
    long data[5] = {0, dialog, presetType, 0, 0};
    long out = 0;
    if (CWnd* main = AfxGetMainWindow())
        main->OnNotify(4, data, &out);
}

void CPatchingPageView::OnClickedPresetRaiseSave(int) { SendPresetRequest(0, 24); }
void CPatchingPageView::OnClickedPresetRaiseLoad(int) { SendPresetRequest(1, 24); }

void CPatchingPageView::OnSelectedCopyPasteMenuOption(int command)
{
    if (command == 0)
        SendPresetRequest(0, 24);
    else if (command == 1)
        SendPresetRequest(0, 37);
}

void CPatchingPageView::OnSelectedCopyPasteMenuOption2(int command)
{
    if (command == 2)
        SendPresetRequest(1, 24);
    else if (command == 3)
        SendPresetRequest(1, 37);
}

// ---------------------------------------------------------------------------------------------
// Dispatch.

bool CPatchingPageView::OnNotify(unsigned type, long const* data, long* out)
{
    if (type != 12 || data == nullptr)
        return true;
    OnSummonFromChannelSide(data, out);
    return false;
}

bool CPatchingPageView::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    const long id = sender != nullptr ? sender->GetResourceID() : -1;
    const CPoint point(static_cast<int>(a), static_cast<int>(b));
    switch (code) {
    case 4: {
        if (id == 15003) OnMultiSelToggle(point, 0);
        if (id == 15004) OnBufferToggle(point, 0);
        if (id == 15005) OnIterationToggle(point, 0);
        if (id == 15000) OnSetupRouting(point, 0);
        if (id == 15001) OnClearRouting(point, 0);
        if (id == 15002) OnDefaultRouting(point, 0);
        if (id == 15020) OnUndo(point, 0);
        if (id == 15021) OnRedo(point, 0);
        if (id == 15022) OnClearUndo(point, 0);
        if (id == 15023) OnClearRedo(point, 0);
        if (id == 15024) OnUndoAll(point, 0);
        if (id == 15025) OnRedoAll(point, 0);
        if (id == 15026) OnUndoSelected(point, 0);
        if (id == 15028) OnToggleRoutingTools(point, 0);
        switch (id) {
        case 18223: OnShowSideChains(point, 0); break;
        case 18224: OnShowKeysIns(point, 0); break;
        case 18225: OnShowAuxReturnsInsertSends(point, 0); break;
        case 18226: OnShowInputsInsertSends(point, 0); break;
        case 18227: OnShowAuxReturnsInsertReturns(point, 0); break;
        case 18228: OnShowInputsInsertReturns(point, 0); break;
        case 18229: OnShowAuxReturnTapeReturns(point, 0); break;
        case 18230: OnShowInputTapeReturns(point, 0); break;
        case 18231: OnShowEffectsPage1From(point, 0); break;
        case 18232: OnShowEffectsPage2From(point, 0); break;
        case 18233: OnShowEffectsPage1To(point, 0); break;
        case 18234: OnShowEffectsPage2To(point, 0); break;
        case 18240: OnShowStagePage1From(point, 0); break;
        case 18241: OnShowStagePage2From(point, 0); break;
        case 18242: OnShowStagePage1To(point, 0); break;
        case 18243: OnShowStagePage2To(point, 0); break;
        default: break;
        }
        if (id == 15029) OnClearSelectedRouting(point, 0);
        if (id == 15012) OnClearSelected(point, 0);
        if (id == 15841) OnClickedPresetRaiseSave(0);
        if (id == 15842) OnClickedPresetRaiseLoad(0);
        for (const auto& entry : m_oWrapperCollection.GetWrappers()) {
            CVisualWrapperBase* wrapper = entry.second;
            for (int i = 0; i < wrapper->GetResourceCount(); ++i)
                if (wrapper->GetID(i) == id)
                    OnClickedGenericID(point, wrapper->GetID(i));
        }
        break;
    }
    case 7:
        if (id == 7514)
            OnSelChangeTo(static_cast<int>(a));
        else if (id == 7513)
            OnSelChangeFrom(static_cast<int>(a));
        break;
    case 8:
        switch (id) {
        case 105105: OnSelChangeDeviceType1(0); break;
        case 105106: OnSelChangeSampleRate1(0); break;
        case 105107: OnSelChangeClockSource1(0); break;
        case 105117: OnSelChangeDeviceType2(1); break;
        case 105118: OnSelChangeSampleRate2(1); break;
        case 105119: OnSelChangeClockSource2(1); break;
        default: break;
        }
        break;
    case 2:
        if (sender == &m_oBufferToolsDlg)
            OnSelectedMenuOptionBuffer(static_cast<int>(a));
        else if (sender == &m_oHistoryToolsDlg)
            OnSelectedMenuOption(static_cast<int>(a));
        else if (sender != nullptr && sender == m_pmenuCopyCutPaste)
            OnSelectedCopyPasteMenuOption(static_cast<int>(a));
        else if (sender != nullptr && sender == m_pmenuCopyCutPaste2)
            OnSelectedCopyPasteMenuOption2(static_cast<int>(a));
        break;
    case 11:
        if (sender == &m_oQueryDlg)
            GetInternalRoutingTable()->ClearAllRoutes();
        break;
    default: break;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The per-frame update.

bool CPatchingPageView::OnUpdateControlWithGlobalData()
{
    CButton* modes[3] = {dynamic_cast<CButton*>(GetDynamicResource(15003)),
                         dynamic_cast<CButton*>(GetDynamicResource(15004)),
                         dynamic_cast<CButton*>(GetDynamicResource(15005))};
    if (modes[0] != nullptr && modes[1] != nullptr && modes[2] != nullptr) {
        for (CButton* b : modes)
            b->SetButtonState(CButton::enButtonUp);
        const int lit = !m_bMultiSelect ? 0 : m_bBufferMode ? 1 : 2;
        modes[lit]->SetButtonState(CButton::enButtonDown);
    }
    if (m_oHistoryToolsDlg.IsVisible())
        m_oHistoryToolsDlg.UpdateFromUndoBuffer(m_arrUndoList);
    if (m_oBufferToolsDlg.IsVisible())
        m_oBufferToolsDlg.UpdateFromSourceBuffers(m_arrSourceList, m_arrDragSourceList);

    m_oWrapperCollection.HideAllWrappers();
    m_oWrapperCollection.AutoUpdateItems();
    m_oWrapperCollection.ConfigureDevices(GetCurrentToTabId(), GetCurrentFromTabID(), m_nShowKeysIns,
                                          m_nShowInputsInsertSends, m_nShowInputsInsertReturns, m_nShowInputTapeReturns,
                                          m_nEffectsPageFrom, m_nEffectsPageTo, m_nStagePageFrom, m_nStagePageTo);

    for (int id = 105300; id <= 105307; ++id)
        SetVisibleByID(id, false);
    if (m_nCurrentFromTab == 7)
        for (int s = 0; s < 2; ++s)
            for (int id : {105113, 105107, 105112, 105106})
                SetVisibleByID(NB5::OffsetResIdForPath(id, s), true);
    for (int s = 0; s < 2; ++s) {
        const int type = ReadInt(enVirtualNB5PathType, s, 0);
        const int rate = ReadInt(enVirtualNB5PathType, s, 3);
        const int clock = ReadInt(enVirtualNB5PathType, s, 4);
        CTextBox* typeBox = dynamic_cast<CTextBox*>(GetDynamicResource(NB5::OffsetResIdForPath(105111, s)));
        CTextBox* rateBox = dynamic_cast<CTextBox*>(GetDynamicResource(NB5::OffsetResIdForPath(105112, s)));
        CTextBox* clockBox = dynamic_cast<CTextBox*>(GetDynamicResource(NB5::OffsetResIdForPath(105113, s)));
        CListBox* clockList = dynamic_cast<CListBox*>(GetDynamicResource(NB5::OffsetResIdForPath(105107, s)));
        auto hide = [this, s](int id) { SetVisibleByID(NB5::OffsetResIdForPath(id, s), false); };
        if (typeBox != nullptr) {
            BlackText(typeBox);
            if (clockList != nullptr) {
                clockList->Clear();
                clockList->SetSel(-1);
            }
            static const char* const kDante[] = {"Dante", "Ostrel"};
            static const char* const kAES50[] = {"Internal", "External"};
            static const char* const kMADI[] = {"Ostrel", "Slave", "Master"};
            const char* const* items = nullptr;
            int itemCount = 0;
            switch (type) {
            case 0:
                typeBox->SetWindowText(CStdStr<char>("No Card"));
                for (int id : {105113, 105107, 105112, 105106})
                    hide(id);
                break;
            case 1:
                typeBox->SetWindowText(CStdStr<char>("USB"));
                hide(105113);
                hide(105107);
                break;
            case 2:
                typeBox->SetWindowText(CStdStr<char>("Dante "));
                items = kDante;
                itemCount = 2;
                break;
            case 3:
                typeBox->SetWindowText(CStdStr<char>("AES50"));
                items = kAES50;
                itemCount = 2;
                break;
            case 4:
                typeBox->SetWindowText(CStdStr<char>("MADI"));
                items = kMADI;
                itemCount = 3;
                break;
            default: break;
            }
            if (clockList != nullptr)
                for (int i = 0; i < itemCount; ++i)
                    clockList->AddItem(CStdStr<char>(items[i]), 0, 0x96000000ul);
            if (type >= 2 && type <= 4 && clockBox != nullptr && clock >= 0 && clock <= 2) {
                static const char* const kClockTexts[3][3] = {
                    {"Dante", "Ostrel", "-"}, {"Internal", "External", "-"}, {"Ostrel", "Slave", "Master"}};
                clockBox->SetWindowText(CStdStr<char>(kClockTexts[type - 2][clock]));
                const bool selects = type == 4 || clock < 2;
                if (clockList != nullptr && selects)
                    clockList->SetSel(clock);
            }
        }
        if (type == 4 && m_nCurrentFromTab == 7) {
            for (int id : {105300, 105302, 105304, 105306})
                SetVisibleByID(id + s, true);
            BlackText(dynamic_cast<CTextBox*>(GetDynamicResource(105304 + s)));
            BlackText(dynamic_cast<CTextBox*>(GetDynamicResource(105306 + s)));
        }
        if (rateBox != nullptr) {
            BlackText(rateBox);
            if (rate == 0)
                rateBox->SetWindowText(CStdStr<char>("48Khz"));
            else if (rate == 1)
                rateBox->SetWindowText(CStdStr<char>("96Khz"));
        }
        BlackText(clockBox);
    }
    VerifyNumberOfCardInputsAndOutputs(0);
    VerifyNumberOfCardInputsAndOutputs(1);
    return CWnd::OnUpdateControlWithGlobalData();
}

// ---------------------------------------------------------------------------------------------
// The route tool-tip's meter.

void CMeterHelper::SetMeterParams(bool bSource, uGeneralRoutingStruct word, CGenericMeter& meter)
{
    m_nPathType = word.PathType();
    m_nChannel = word.Channel();
    m_nParameter = word.Parameter();
    m_nMeterParameter = m_nParameter;
    m_bTap = word.Tap() != 0;
    meter.m_nMessageType = enPPCMeterMessage;
    meter.m_nPathType = m_nPathType;
    meter.m_nPath = m_nChannel;
    meter.m_nParameter = -1;
    if (!bSource)
        return;
    const int a = m_nMeterParameter;
    const bool tap = m_bTap;
    auto micSplit = [a] { return a + (ReadInt(enGlobals, 0, 98) != 0 ? 24 : 0); };
    int parameter = -1;
    switch (m_nPathType) {
    case enVirtualMicInputs: parameter = tap ? 7 : 8; break;
    case enVirtualAuxReturns: parameter = 0; break;
    case enVirtualSubMixes: parameter = tap ? 6 : 0; break;
    case enVirtualMasters: parameter = tap ? 7 : 0; break;
    case enVirtualMainOuts: parameter = tap ? 6 : 0; break;
    case enVirtualMonitors: {
        static const int kMonitor[7] = {0, 1, 2, 3, 14, 4, 5};
        if (a >= 0 && a <= 6)
            parameter = kMonitor[a];
        break;
    }
    case enVirtualInternalFX: parameter = a >= 0 && a <= 7 ? 8 + a : -1; break;
    case enVirtualLineIOCPU:
    case enVirtualSB81CPU:
    case enVirtualSB73CPU:
    case enVirtualSB61CPU: parameter = a; break;
    case enVirtualMicSplitCPU: parameter = micSplit(); break;
    case enVirtualVX2SurfaceMonitorIO: parameter = a >= 0 && a <= 7 ? a : -1; break;
    case enVirtualNB5PathType: parameter = a == 0 ? 0 : -1; break;
    case enVirtualSystemDevicesPathType: {
        const int kind = CTextHelpFn::GetExpectedDeviceType(m_nChannel);
        int pathType = -1;
        switch (kind) {
        case 30: case 32: case 34: case 36: case 38: pathType = enVirtualSB61CPU; parameter = a; break;
        case 2: pathType = enVirtualLineIOCPU; parameter = a; break;
        // Every routable SB81 module meters on the SB81's own path type.
        case 8: case 9: case 10: pathType = enVirtualSB81CPU; parameter = a; break;
        case 19: case 20: case 23: case 24: case 26: case 27: pathType = enVirtualSB73CPU; parameter = a; break;
        case 1: pathType = enVirtualMicSplitCPU; parameter = micSplit(); break;
        default: break;
        }
        if (pathType != -1) {
            meter.m_nPathType = pathType;
            meter.m_nPath = CTextHelpFn::GetExpectedDeviceID(m_nChannel);
        }
        break;
    }
    default: break;
    }
    meter.m_nParameter = parameter;
}
