#include "GeneralAutomationEventView.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "AutoStoreSceneDialog.h"
#include "AutomationManager.h"
#include "BMAContainer.h"
#include "BitmapButton.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalResourcePool.h"
#include "GridControl.h"
#include "MainScreenLinks.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"
#include "ValueControls.h"

namespace
{
// The crossfade option checks' lines, formatted here so that the format stays a literal at each call.
__attribute__((format(printf, 1, 2))) void LogCrossfadeOptions(char const* format, ...)
{
    CDeferredLogger* logger = GetLogger();
    if (logger == nullptr)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    logger->LogMessage(1, 1, "%s", line);
}
}  // namespace

// Shows the hidden IMPORT button of the show automation page; nothing sets it.
bool g_bShowHiddenImportButton = false;

namespace
{
constexpr unsigned kValueChanged = 6;
constexpr unsigned kReleased = 4;
constexpr unsigned kTextChanged = 7;
constexpr unsigned kCellPressed = 8;
constexpr unsigned kCellRightPressed = 14;
constexpr unsigned kMenuChosen = 2;
constexpr unsigned kAnsweredOk = 11;
constexpr unsigned kAnsweredCancel = 15;
constexpr unsigned long kBlack = 0xFF000000ul;
const char kNoShow[] = "<<none>>";
const char kEmptyScene[] = "<empty scene>";

// Image ids of the grid's markers and icons.
enum
{
    kIconLast = 6553, kIconJog = 6554, kIconNext = 6555, kIconEventRow = 6559, kIconMidi = 6560, kIconPPC = 6561,
    kIconInternal = 6562, kIconGpio = 6563, kIconIncoming = 6568, kIconOutgoing = 6569
};

int ReadInteger(tagenVirtualPathType pathType, int parameter, int fallback)
{
    int value = fallback;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pathType, 0, parameter, value);
    return value;
}

int ReadSwitch(int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, parameter, value);
    return value;
}

void Log(int module, char const* format, char const* text)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, module, format, text);
}

template <typename T>
void SetControlTextAttributes(CWnd& page, long id, int sizeIndex, bool bold, bool italic, unsigned long colour, bool fill)
{
    auto* box = dynamic_cast<T*>(page.GetDynamicResource(id));
    if (box == nullptr)
        return;
    box->m_ulTextColour = colour;
    box->m_bUseTextColour = true;
    if (CUTF8StringTable* table = GetUTFTable())
        box->SetFont(table->LookupFont(table->m_nLanguage, sizeIndex, bold, italic));
    box->m_bDrawBackGround = fill;
}

template <typename T>
void SetButtonState(CWnd& page, long id, int state)
{
    if (auto* button = dynamic_cast<T*>(page.GetDynamicResource(id)))
        button->SetButtonState(state != 0 ? CButton::enButtonDown : CButton::enButtonUp);
}

// The text after a scene number's first point, leading points removed; none (false) when the text
// has no point or begins with one.
bool MinorPart(CStdStr<char> const& text, std::string& minor)
{
    std::string const s = text;
    size_t const point = s.find('.');
    if (point == std::string::npos || point == 0)
        return false;
    minor = s.substr(point + 1);
    minor.erase(0, minor.find_first_not_of('.') == std::string::npos ? minor.size() : minor.find_first_not_of('.'));
    return true;
}

bool cmpautolist(CGenericAutoListEvent const* a, CGenericAutoListEvent const* b) { return a->GetDelay() < b->GetDelay(); }

// Whether a trigger event passes the display filters.
bool PassesFilters(CGlobalEvent const& event, bool midi, bool gpio, bool internal)
{
    switch (event.m_ulTriggerEventType)
    {
    case 2: return gpio;
    case 1: return midi;
    default: break;
    }
    uint32_t const action = event.m_ulTriggeredEventType;
    if (action >= 3 && action <= 8)
        return internal;
    if (action == 2)
        return gpio;
    if (action == 1)
        return midi;
    return false;
}
}  // namespace

CGeneralAutomationEventView::CGeneralAutomationEventView() : m_oSaveLock(CMutex::enNormalMutex)
{
    SetObjectName("GeneralAutomationEventView");
}

CGeneralAutomationEventView::~CGeneralAutomationEventView() = default;

void CGeneralAutomationEventView::SetFilingSystemManager(CFilingSystemManager* filing)
{
    m_LoadDialog.SetFilingSystemManager(filing);
    m_SaveAsDialog.SetFilingSystemManager(filing);
}

// --- Construction and start-up ----------------------------------------------------------------

void CGeneralAutomationEventView::OnInitDynamicResources() { AppendGeneralAutomationEventLayout(*GetGlobalResourceList()); }

void CGeneralAutomationEventView::OnPostCreate()
{
    AddWndDynamicResources(cnLayout);
    auto sized = [](int image) {
        CRect const size = WndImageBounds(image);
        return CRect(20, 30, 20 + size.Width(), 30 + size.Height());
    };
    m_LoadDialog.CreateAsChildOf(this, sized(1611), "", -1, 131);
    m_SaveAsDialog.CreateAsChildOf(this, sized(1613), "", -1, -1);
    m_ErrorDialog.CreateAsChildOf(this, CRect(10, 10, 400, 150), "O.k", 0, 98);
    m_QueryDialog.CreateAsChildOf(this, CRect(10, 10, 400, 150), "O.k", 0, 98);
    m_NameDialog.CreateAsChildOf(this, CRect(10, 10, 400, 150), "O.k", 0, 99);
    // The edit dialogs build their controls in their own OnPostCreate.
    m_TriggerDialog.CreateAsChildOf(this, sized(1629), "", -1, -1);
    m_FieldDialog.CreateAsChildOf(this, sized(1620), "", -1, -1);
    m_CopyDialog.CreateAsChildOf(this, CRect(10, 10, 400, 150), "", -1, -1);
    m_TriggerDialog.SetVisible(false);
    m_FieldDialog.SetVisible(false);
    m_CopyDialog.SetVisible(false);
    for (CMenu* menu : {&m_ContextMenu, &m_AddMenu, &m_MultiEditMenu})
    {
        menu->CreateWindow(this, CRect(20, 200, 210, 210), CStdStr<char>("menu"), 0);
        AddToMap(menu);
        menu->InitialiseFonts();
        menu->OnInitDynamicResources();
        menu->OnPostCreate();
        menu->OnInit();
    }
}

void CGeneralAutomationEventView::OnInit()
{
    m_bFilterScenes = m_bFilterSceneMidi = m_bFilterSceneGpio = m_bFilterSceneInternal = m_bFilterGlobals = true;
    if (CGridControl* grid = Grid())
    {
        grid->SetMultiSel(false);
        grid->m_nColumns = 8;
        grid->m_nRowHeight = m_nGridRowHeight;
        grid->m_nBarFontSize = m_nGridBarFontSize;
        grid->m_nCellFontSize = m_nGridCellFontSize;
        struct SColumn
        {
            char const* name;
            int width;
            int align;
        };
        static SColumn const columns[] = {{"No.", 50, 0},   {"Skip", 40, 0},   {"Lock", 60, 0},  {"Type", 50, 1},
                                          {"Time", 100, 1}, {"Name", 255, 0}, {"Notes", 285, 0}, {"Edit", 100, 1}};
        for (int c = 0; c < 8; ++c)
        {
            grid->SetColumnNameAndWidth(CStdStr<char>(columns[c].name), columns[c].width, c);
            grid->m_aColumnAlign[c] = columns[c].align;
        }
        grid->m_bShowSkipMarks = true;
        grid->m_bShowReadOnlyMarks = true;
        grid->m_bShowEditColumn = true;
    }
    struct SItemRow
    {
        CMenu* menu;
        char const* text;
        int id;
        CMenu* sub;
    };
    SItemRow const items[] = {
        {&m_MultiEditMenu, "Set List ", 18, nullptr}, {&m_MultiEditMenu, "Show Editor", 23, nullptr},
        {&m_AddMenu, "Overwrite Scene", 13, nullptr}, {&m_AddMenu, "Insert Scene", 15, nullptr},
        {&m_AddMenu, "Midi Event", 1, nullptr},       {&m_AddMenu, "Internal Event", 2, nullptr},
        {&m_AddMenu, "GPIO Event", 3, nullptr},       {&m_AddMenu, "Crossfade Event", 26, nullptr},
        {&m_ContextMenu, "Edit", 4, nullptr},         {&m_ContextMenu, "Add", 5, &m_AddMenu},
        {&m_ContextMenu, "Delete", 6, nullptr},       {&m_ContextMenu, "Copy", 7, nullptr},
        {&m_ContextMenu, "Paste", 8, nullptr},        {&m_ContextMenu, "Expand", 12, nullptr},
        {&m_ContextMenu, "Un-Expand", 10, nullptr},   {&m_ContextMenu, "Multi-Edit", 16, &m_MultiEditMenu},
        {&m_ContextMenu, "Invert Selection", 24, nullptr}, {&m_ContextMenu, "Clear Selection", 25, nullptr},
        {&m_ContextMenu, "Exit", 11, nullptr},
    };
    CMenu* previous = nullptr;
    auto finish = [this](CMenu* menu) {
        menu->SetVisible(false);
        menu->m_bCompact = true;
        if (menu != &m_ContextMenu)
            menu->SetParentMenu(&m_ContextMenu);
    };
    for (SItemRow const& item : items)
    {
        if (previous != nullptr && previous != item.menu)
            finish(previous);
        item.menu->AddItem(CStdStr<char>(item.text), item.id, item.sub, -1, false, CStdStr<char>(""), -1);
        previous = item.menu;
    }
    finish(previous);
}

// --- Visibility -------------------------------------------------------------------------------

bool CGeneralAutomationEventView::ShowLoaded()
{
    if (m_pAutomationManager == nullptr)
        return false;
    CStdStr<char> const name = m_pAutomationManager->GetCurrentShowFile();
    return !name.empty() && name != kNoShow;
}

void CGeneralAutomationEventView::SetVisible(bool visible)
{
    if (visible && ShowLoaded())
    {
        m_pAutomationManager->AddRequest(CAutomationManager::RT_LIST_GLOBAL_TRIGGER);
        m_pAutomationManager->AddRequest(CAutomationManager::RT_LIST_CONTROL_GROUPS_REQUEST, 0, 0, std::string(), std::string(), 0, 0,
                                         std::string(), 0, -1, false, nullptr, 5);
    }
    CView::SetVisible(visible);
}

void CGeneralAutomationEventView::ShowAutomationControls(bool show)
{
    if (auto* spinner = dynamic_cast<CSpinner*>(GetDynamicResource(kZoom)))
        spinner->SetVisible(show);
    for (long id : {kStoreScene, kLast, kNow, kNext, kGrid, kNowNotes, kNowNumber, kNowName, kAddGpio, kAddInternal, kAddMidi,
                    kAddCrossfade, kGroupEdit, kCopy, kDelete, kPaste, kExpand, kUnExpand, kEdit, kReorder, kShowEditor, kFilters})
        if (CWnd* control = GetDynamicResource(id))
            control->SetVisible(show);
    for (long id : {kNextNotes, kNextNumber, kNextName})
        if (CWnd* control = GetDynamicResource(id))
            control->SetVisible(GetNextSwitchOn() != 0 && GetNextSceneNumber() != 0);
    if (CWnd* import = GetDynamicResource(kImport))
        import->SetVisible(show && g_bShowHiddenImportButton);
}

// --- Painting and input -----------------------------------------------------------------------

CStdStr<char> CGeneralAutomationEventView::TimeText(long seconds, bool twelveHour)
{
    time_t const t = static_cast<time_t>(seconds);
    struct tm local = {};
    char buffer[12] = {};
    if (localtime_r(&t, &local) == nullptr || strftime(buffer, sizeof buffer, twelveHour ? "%I:%M:%S %p" : "%H:%M:%S", &local) == 0)
        buffer[0] = '\0';
    return CStdStr<char>(buffer);
}

CStdStr<char> CGeneralAutomationEventView::DateText(long seconds)
{
    time_t const t = static_cast<time_t>(seconds);
    struct tm local = {};
    if (localtime_r(&t, &local) == nullptr)
        return CStdStr<char>();
    char buffer[48];
    int const length = std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900 - 2000);
    if (length < 0 || length >= static_cast<int>(sizeof buffer))
        return CStdStr<char>();
    return CStdStr<char>(buffer);
}

CStdStr<char> CGeneralAutomationEventView::ElapsedText(int milliseconds)
{
    int const s = static_cast<int>(milliseconds * 0.001);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "+%.2d : %.2d : %.2d", s / 3600, (s / 60) % 60, s % 60);
    return CStdStr<char>(buffer);
}

bool CGeneralAutomationEventView::OnPaint(CDC* dc)
{
    int const elapsed = ReadInteger(enVirtualLineIOCPU, 32, -1);
    int const clock = ReadInteger(enGlobals, 126, 0);
    int const twelveHour = ReadInteger(enGlobals, 144, 0);
    CStdStr<char> const timeText = TimeText(clock, twelveHour != 0);
    CStdStr<char> const dateText = DateText(clock);
    CStdStr<char> const elapsedText = ElapsedText(elapsed);
    bool const loaded = ShowLoaded();
    if (m_pAutomationManager != nullptr)
    {
        if (dc != nullptr)
            dc->SetFontColour(0, 255, 255, 255);
        if (loaded)
        {
            ShowAutomationControls(true);
            DrawBackGround(dc, 1429);
            if (dc != nullptr)
            {
                dc->Blit(WndImage(1430), 0, 699);
                dc->Blit(WndImage(1431), 0, 237);
                dc->Blit(WndImage(1432), 1019, 237);
                if (ReadInteger(enVX4MasterBayDetailArea, 12, -1) == 0)
                    dc->Blit(WndImage(1433), 658, 77);
            }
        }
        else
        {
            HideEditDialogs();
            DrawBackGround(dc, 1444);
            ShowAutomationControls(false);
        }
    }
    // Without a device context the face is decided but nothing is drawn.
    if (dc == nullptr)
        return true;
    DrawPageString(dc, 1036);
    if (loaded)
    {
        CUTF8StringTable* table = GetUTFTable();
        struct SText
        {
            CStdStr<char> const& text;
            int size;
            CPoint normal, graph;
        };
        SText const texts[] = {{elapsedText, 12, CPoint(596, 183), CPoint(496, 159)},
                               {timeText, 30, CPoint(510, 144), CPoint(468, 144)},
                               {dateText, 11, CPoint(605, 100), CPoint(605, 92)}};
        for (SText const& text : texts)
        {
            dc->SetFontColour(0, 255, 255, 255);
            if (table != nullptr)
                dc->SetFont(table->LookupFont(table->m_nLanguage, text.size, true, false));
            dc->DrawStringCentredAtPoint(text.text, m_bCrossfadeGraphShown ? text.graph : text.normal, true);
        }
    }
    return CWnd::OnPaint(dc);
}

bool CGeneralAutomationEventView::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) { return CWnd::OnKeyDown(key, modifiers); }

bool CGeneralAutomationEventView::OnMouseMove(CPoint const& point)
{
    if (m_pStoreSceneDialog != nullptr && m_pStoreSceneDialog->IsVisible())
    {
        CRect const& r = m_pStoreSceneDialog->GetWindowRect();
        if (point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom)
            return m_pStoreSceneDialog->OnMouseMove(point);
    }
    return CWnd::OnMouseMove(point);
}

bool CGeneralAutomationEventView::OnLButtonDown(CPoint const& point) { return CWnd::OnLButtonDown(point); }

bool CGeneralAutomationEventView::OnRButtonDown(CPoint const& point)
{
    m_ptLastRightPress = point;
    return CWnd::OnRButtonDown(point);
}

void CGeneralAutomationEventView::OnNMDeltaZoom(int delta, int)
{
    if (delta > 0)
    {
        if (m_nGridRowHeight <= 59)
        {
            m_nGridRowHeight += 2;
            ++m_nGridBarFontSize;
            ++m_nGridCellFontSize;
        }
    }
    else if (m_nGridRowHeight >= 12)
    {
        m_nGridRowHeight -= 2;
        --m_nGridBarFontSize;
        --m_nGridCellFontSize;
    }
}

bool CGeneralAutomationEventView::OnNotify(unsigned type, long const* data, long* result)
{
    if (type != 1)
        return true;
    SetErrorState(data, result);
    return false;
}

void CGeneralAutomationEventView::MainMenuOption(long option)
{
    if (CWnd* main = AfxGetMainWindow())
    {
        long const record[1] = {option};
        main->OnNotify(2, record, nullptr);
    }
}

bool CGeneralAutomationEventView::OnNotifyParent(CWnd* from, unsigned code, long a, long b, long, long)
{
    if (from == nullptr)
        return true;
    if (code == kAnsweredOk)
    {
        if (from == &m_LoadDialog)
            OnPositiveResponseFromFilingLoadDialog(0);
        else if (from == &m_SaveAsDialog)
            OnPositiveResponseFromFilingSaveDialog(0);
        else if (from == &m_QueryDialog)
            OnPositiveResponseFromQueryDialog(static_cast<int>(a));
        else if (from == &m_NameDialog)
            OnPositiveResponseFromFilingNewDialog(0);
        else if (from == &m_TriggerDialog)
            OnPositiveResponseFromGPIOTriggerDialog(0);
        else if (from == &m_CopyDialog)
            OnPositiveResponseFromCopyDialog(0);
        return true;
    }
    if (code == kAnsweredCancel)
    {
        if (from == &m_QueryDialog)
            OnNegativeResponseFromQueryDialog(static_cast<int>(a));
        return true;
    }
    if (code == kMenuChosen)
    {
        if (from == &m_ContextMenu || from == &m_AddMenu || from == &m_MultiEditMenu)
            OnSelectedMenuOption(static_cast<int>(a));
        return true;
    }
    // The page's own controls are its direct children; the dialogs' controls tell their dialog.
    if (from->GetUnsafeParentWnd() != this)
        return true;
    long const id = from->GetResourceID();
    switch (code)
    {
    case kValueChanged:
        if (id == kZoom)
            OnNMDeltaZoom(static_cast<int>(a), 0);
        break;
    case kTextChanged:
        if (id == kNowNotes)
            OnSelChangeNowNotes(0);
        else if (id == kNextNotes)
            OnSelChangeNextNotes(0);
        break;
    case kCellPressed:
        if (id == kGrid)
            OnClickedCell(static_cast<int>(a), static_cast<int>(b));
        break;
    case kCellRightPressed:
        if (id == kGrid)
            OnClickedCellR(static_cast<int>(a));
        break;
    case kReleased:
        switch (id)
        {
        case kLast: OnClickedLastButton(0); break;
        case kNow: OnClickedNowButton(0); break;
        case kNext: OnClickedNextButton(0); break;
        case kGroupEdit: OnSelClickedGotoGroupEdit(0); break;
        case kEdit: OnClickedEditEvent(static_cast<int>(a)); break;
        case kAddMidi: OnAddMidiEventUp(0); break;
        case kAddInternal: OnAddInternalEventUp(0); break;
        case kAddGpio: OnAddGPIOEventUp(0); break;
        case kAddCrossfade: OnAddCrossfadeEventUp(0); break;
        case kCopy: OnClickedCopy(0); break;
        case kPaste: OnClickedPaste(0); break;
        case kDelete: OnClickedDeleteButton(0); break;
        case kImport: OnClickedCut(0); break;
        case kNew: OnClickedFilingNew(0); break;
        case kSave: OnClickedFilingSave(0); break;
        case kSaveAs: OnClickedOpenFilingSaveAs(0); break;
        case kLoad: OnClickedOpenFilingLoad(0); break;
        case kClose: OnClickedUnloadShowButton(0); break;
        case kRehearsal: OnClickedRehearsalIndicator(0); break;
        case kStoreScope: OnClickedStoreScopeSettings(0); break;
        case kRecallScope: OnClickedRecallScopeSettings(0); break;
        case kStoreScene: OnClickedOpenStoreDialog(0); break;
        case kReorder: OnClickedSetListButton(0); break;
        case kShowEditor: OnClickedShowEditorButton(0); break;
        case kFilters: OnClickedFiltersButton(0); break;
        case kExpand: OnClickedExpand(0); break;
        case kUnExpand: OnClickedUnExpand(0); break;
        default: break;
        }
        break;
    default:
        break;
    }
    return true;
}

// --- Console scene positions ------------------------------------------------------------------

int CGeneralAutomationEventView::GetLastSwitchOn() { return ReadSwitch(0); }
int CGeneralAutomationEventView::GetNowSwitchOn() { return ReadSwitch(1); }
int CGeneralAutomationEventView::GetNextSwitchOn() { return ReadSwitch(2); }
int CGeneralAutomationEventView::GetStoreSwitchOn() { return ReadSwitch(3); }
int CGeneralAutomationEventView::GetOKSwitchOn() { return ReadSwitch(4); }
int CGeneralAutomationEventView::GetCancelSwitchOn() { return ReadSwitch(5); }
int CGeneralAutomationEventView::GetLastSceneNumber() { return ReadInteger(enVX4MasterBayDetailArea, 10, -1); }
int CGeneralAutomationEventView::GetNowSceneNumber() { return ReadInteger(enVX4MasterBayDetailArea, 11, -1); }
int CGeneralAutomationEventView::GetNextSceneNumber() { return ReadInteger(enVX4MasterBayDetailArea, 12, -1); }
int CGeneralAutomationEventView::GetJogSceneNumber() { return ReadInteger(enVX4MasterBayDetailArea, 13, -1); }

CStdStr<char> CGeneralAutomationEventView::SceneNumberToText(unsigned long value)
{
    return CAutomationManager::GetStringPosition(static_cast<unsigned short>((value >> 16) & 0xFFFF), static_cast<unsigned short>(value & 0xFFFF));
}

CStdStr<char> CGeneralAutomationEventView::GetLastSceneNumberText() { return SceneNumberToText(static_cast<uint32_t>(GetLastSceneNumber())); }
CStdStr<char> CGeneralAutomationEventView::GetNowSceneNumberText() { return SceneNumberToText(static_cast<uint32_t>(GetNowSceneNumber())); }
CStdStr<char> CGeneralAutomationEventView::GetNextSceneNumberText() { return SceneNumberToText(static_cast<uint32_t>(GetNextSceneNumber())); }
CStdStr<char> CGeneralAutomationEventView::GetJogSceneNumberText() { return SceneNumberToText(static_cast<uint32_t>(GetJogSceneNumber())); }

int CGeneralAutomationEventView::SceneNumberTextToSceneNumber(CStdStr<char> const& text)
{
    unsigned const major = static_cast<unsigned>(CAutomationManager::ExtractMajorFromFloatString(text));
    unsigned const minor = static_cast<unsigned>(CAutomationManager::ExtractMinorFromFloatString(text));
    return static_cast<int>((major << 16) | (minor & 0xFFFF));
}

// --- Scene names and notes --------------------------------------------------------------------

CStdStr<char> CGeneralAutomationEventView::GetSceneNameFromNumber(CStdStr<char> const& text)
{
    if (m_pAutomationManager == nullptr)
        return CStdStr<char>("-");
    CStdStr<char> name;
    m_pAutomationManager->LookupSceneName(static_cast<uint32_t>(SceneNumberTextToSceneNumber(text)), name);
    return name;
}

CStdStr<char> CGeneralAutomationEventView::GetNowSceneName() { return GetSceneNameFromNumber(GetJogSceneNumberText()); }
CStdStr<char> CGeneralAutomationEventView::GetNextSceneName() { return GetSceneNameFromNumber(GetNextSceneNumberText()); }

CStdStr<char> CGeneralAutomationEventView::GetActualNextConsecutiveSceneNumber(CStdStr<char> const& text)
{
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    for (int k = 0; k < copy.GetSize(); ++k)
        if (copy[k].m_strScenePosition == text)
            return k + 1 < copy.GetSize() ? copy[k + 1].m_strScenePosition : CStdStr<char>();
    return CStdStr<char>();
}

CStdStr<char> CGeneralAutomationEventView::GetActualLastConsecutiveSceneNumber(CStdStr<char> const& text)
{
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    for (int k = 1; k < copy.GetSize(); ++k)
        if (copy[k].m_strScenePosition == text)
            return copy[k - 1].m_strScenePosition;
    return CStdStr<char>();
}

void CGeneralAutomationEventView::OnSelChangeNowNotes(int)
{
    auto* box = dynamic_cast<CMultiLineTextBox*>(GetDynamicResource(kNowNotes));
    if (box != nullptr && m_pAutomationManager != nullptr)
        m_pAutomationManager->AddUpdateNotesMsg(GetJogSceneNumberText(), box->GetText());
}

void CGeneralAutomationEventView::OnSelChangeNextNotes(int)
{
    auto* box = dynamic_cast<CMultiLineTextBox*>(GetDynamicResource(kNextNotes));
    if (box != nullptr && m_pAutomationManager != nullptr)
        m_pAutomationManager->AddUpdateNotesMsg(GetNextSceneNumberText(), box->GetText());
}

// --- The periodic update and the lists ----------------------------------------------------------

CGridControl* CGeneralAutomationEventView::Grid() { return dynamic_cast<CGridControl*>(GetDynamicResource(kGrid)); }

CStdStr<char> CGeneralAutomationEventView::DelayText(unsigned delay)
{
    int const d = static_cast<int>(delay);
    int const s = static_cast<int>(d * 0.001);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "+ %.2d:%.2d:%.2d:%.2d", s / 3600, (s / 60) % 60, s % 60, d % 1000);
    return CStdStr<char>(buffer);
}

float CGeneralAutomationEventView::Progress(bool fired, int elapsed, int firedStamp, unsigned delay)
{
    if (!fired || delay == 0)
        return 1.0f;
    int64_t const e = static_cast<int64_t>(elapsed) - firedStamp;
    if (e >= static_cast<int64_t>(delay))
        return 1.0f;
    if (e <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(e) / static_cast<double>(delay));
}

bool CGeneralAutomationEventView::OnUpdateControlWithGlobalData()
{
    CheckForAutomationError();
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->GetAutomationDataBaseCopy(copy, m_bFilterGlobals);
    CGridControl* grid = Grid();
    if (grid != nullptr && grid->IsVisible())
    {
        RefillGrid(*grid, copy);
        FollowJog(*grid, copy);
    }
    if (m_pAutomationManager != nullptr)
        if (CWnd* name = GetDynamicResource(kShowName))
            name->SetWindowText(m_pAutomationManager->GetCurrentShowFile());

    // The jog and next scene display.
    CStdStr<char> const jogText = GetJogSceneNumberText();
    CStdStr<char> const nextText = GetNextSceneNumberText();
    if (CWnd* box = GetDynamicResource(kNextNumber))
        box->SetWindowText(nextText);
    if (CWnd* box = GetDynamicResource(kNowNumber))
        box->SetWindowText(jogText);
    if (CWnd* box = GetDynamicResource(kNextName))
        box->SetWindowText(GetNextSceneName());
    if (CWnd* box = GetDynamicResource(kNowName))
        box->SetWindowText(GetNowSceneName());
    SetControlTextAttributes<CTextBox>(*this, kNextNumber, 20, true, false, 0xFFFFFFFFul, false);
    SetControlTextAttributes<CTextBox>(*this, kNowNumber, 20, true, false, 0xFF003333ul, false);
    SetControlTextAttributes<CTextBox>(*this, kNextName, 16, true, false, 0xFFFFFFFFul, false);
    SetControlTextAttributes<CTextBox>(*this, kNowName, 16, true, false, 0xFF003333ul, false);
    SetControlTextAttributes<CTextBox>(*this, kShowName, 12, false, false, 0xFF003300ul, false);
    SetControlTextAttributes<CMultiLineTextBox>(*this, kNowNotes, 12, false, false, 0xFF003333ul, false);
    SetControlTextAttributes<CMultiLineTextBox>(*this, kNextNotes, 12, false, false, 0xFF003300ul, false);
    bool jogFound = false, nextFound = false;
    for (int k = 0; k < copy.GetSize() && !(jogFound && nextFound); ++k)
    {
        CAutomationDataBase const& record = copy[k];
        if (!jogFound && record.m_strScenePosition == jogText)
        {
            jogFound = true;
            if (auto* box = dynamic_cast<CMultiLineTextBox*>(GetDynamicResource(kNowNotes)))
            {
                if (!box->GotFocus())
                    box->SetWindowText(record.m_strPointSceneNotes);
                box->SetReadOnly(IsSafeScene(jogText));
            }
        }
        if (!nextFound && record.m_strScenePosition == nextText)
        {
            nextFound = true;
            if (auto* box = dynamic_cast<CMultiLineTextBox*>(GetDynamicResource(kNextNotes)))
                if (!box->GotFocus())
                    box->SetWindowText(record.m_strPointSceneNotes);
        }
    }

    if (m_pAutomationManager != nullptr)
    {
        if (auto* save = dynamic_cast<CBitmapButton*>(GetDynamicResource(kSave)))
        {
            if (m_pAutomationManager->GetIsDirty())
                save->LoadButtonImages(6352, 6350, 6350, 6352);
            else
                save->LoadButtonImages(6351, 6350, 6350, 6351);
            SetButtonState<CButton>(*this, kSave, GetSaveInProgress() ? 1 : 0);
        }
        if (auto* rehearsal = dynamic_cast<CButton*>(GetDynamicResource(kRehearsal)))
        {
            int const s = rehearsal->GetButtonState();
            unsigned char const m = m_pAutomationManager->GetNavigationMode();
            if ((m == 0 && s == 1) || (m == 1 && s == 0))
                rehearsal->ToggleButtonState();
        }
    }
    if (auto* reorder = dynamic_cast<CBitmapButton*>(GetDynamicResource(kReorder)))
        reorder->LoadButtonImages(1607, 1607, 1607, 1607);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CGeneralAutomationEventView::RefillGrid(CGridControl& grid, CArray<CAutomationDataBase, CAutomationDataBase> const& copy)
{
    bool const lastOn = GetLastSwitchOn() != 0;
    bool const nextOn = GetNextSwitchOn() != 0;
    int const elapsed = ReadInteger(enVirtualLineIOCPU, 32, 0);
    int const nextScene = GetNextSceneNumber();
    CStdStr<char> const lastText = GetLastSceneNumberText();
    CStdStr<char> const nextText = GetNextSceneNumberText();
    CStdStr<char> const jogText = GetJogSceneNumberText();
    bool const hideEmpty = m_pAutomationManager != nullptr && m_pAutomationManager->GetHideEmptyScenes();

    grid.SaveGridControlState();
    grid.Clear();
    grid.RestoreControlState(false);
    grid.m_nRowHeight = m_nGridRowHeight;
    grid.m_nBarFontSize = m_nGridBarFontSize;
    grid.m_nCellFontSize = m_nGridCellFontSize;
    grid.m_bReorderStyle = m_bSetListMode;
    m_nJogRow = -1;
    int row = 0;
    for (int k = 0; k < copy.GetSize(); ++k)
    {
        CAutomationDataBase const& record = copy[k];
        CStdStr<char> const& text = record.m_strScenePosition;
        int marker = -1;
        if (lastOn && lastText == text)
            marker = kIconLast;
        if (nextOn && nextScene != 0 && nextText == text)
            marker = kIconNext;
        if (jogText == text)
        {
            m_nJogRow = row;
            marker = kIconJog;
        }
        bool const empty = record.m_strPointSceneName.empty();
        if (m_bFilterScenes && !(hideEmpty && empty))
        {
            unsigned long const colour = k % 2 == 0 ? 0xFFEAD7C6ul : 0xFFF4EAE1ul;
            grid.AddItem(text, static_cast<int>(record.m_ulPointSceneNumber), colour, record.m_ulPointSceneNumber, 0, marker, -1, 1.0f, 1,
                         false, false, kBlack, -1);
            if (row == 0 && m_bFilterGlobals)
                grid.SetEditDisplayed(row, 0);
            if (m_bSetListMode && IsSafeScene(text))
                grid.SetEditDisplayed(row, 0);
            grid.SetColumnString(text, 0, row);
            for (int column : {1, 2, 4})
                grid.SetColumnString(CStdStr<char>(""), column, row);
            grid.SetColumnString(record.m_strPointSceneName, 5, row);
            if (!empty)
            {
                grid.SetSkipEnabled(row, record.m_bRehearsalExcluded);
                grid.SetReadOnlyEnabled(row, record.m_bReadOnly);
                std::string const notes = record.m_strPointSceneNotes;
                size_t const cut = notes.find('\r');
                grid.SetColumnString(CStdStr<char>(cut == std::string::npos ? notes : notes.substr(0, cut) + "..."), 6, row);
            }
            else
            {
                grid.SetColumnString(CStdStr<char>(kEmptyScene), 5, row);
                grid.SetSkipEnabled(row, false);
                grid.SetReadOnlyEnabled(row, false);
                grid.SetItemOverrideRowTextColour(row, 0xFF989898ul);
                grid.SetItemLineTextColourOverride(row, true);
                grid.SetColumnString(CStdStr<char>(""), 6, row);
                grid.SetEditDisplayed(row, 0);
            }
            ++row;
        }
        if (!IsSafeScene(text) || m_bFilterGlobals)
        {
            CArray<CGenericAutoListEvent const*, CGenericAutoListEvent const*> events;
            for (int e = 0; e < record.m_aGlobalEvents.GetSize(); ++e)
                if (PassesFilters(record.m_aGlobalEvents[e], m_bFilterSceneMidi, m_bFilterSceneGpio, m_bFilterSceneInternal))
                    events.Add(&record.m_aGlobalEvents[e]);
            AddEvents(&grid, record, events, elapsed, row);
        }
    }
    grid.InitViewableItems();
    grid.CopySelFromArrayToList();

    // The global row stands for the safe scene while the jog is there or a global event is chosen.
    int const sel = grid.GetCurrentSel();
    if (m_bFilterScenes && grid.GetCount() > 0 && sel >= 0 && sel < grid.GetCount() && m_bFilterGlobals)
    {
        int safeRow = grid.GetCount();
        for (int r = 0; r < grid.GetCount(); ++r)
            if (grid.GetItemData2UL(r) == 0 && grid.GetColumnString(5, r) == "safe")
            {
                safeRow = r;
                break;
            }
        bool const jogOnSafe = GetJogSceneNumber() == 0 && sel == 0;
        bool const globalEvent = grid.GetItemData2UL(sel) == 0 && grid.GetItemDataType(sel) != 0;
        if (jogOnSafe || globalEvent)
        {
            grid.SetItemIcon(0, kIconJog);
            if (safeRow < grid.GetCount())
                grid.SetItemIcon(safeRow, -1);
            HideEditDialogs();
        }
    }
    ReselectEditedTrigger(grid);
}

void CGeneralAutomationEventView::ReselectEditedTrigger(CGridControl& grid)
{
    if (!m_bEventEdited)
        return;
    // Only trigger rows carry trigger ids; scene rows carry data index 1 and never match.
    for (int r = 0; r < grid.GetCount(); ++r)
    {
        grid.SetMultiSelAt(r, false);
        if (grid.GetItemDataType(r) == 4 && grid.GetItemDataNdx(r) == m_nEditedTriggerID)
        {
            grid.SetSel(r);
            grid.SetMultiSelAt(r, true);
        }
    }
    m_bEventEdited = false;
}

void CGeneralAutomationEventView::AddEvents(CGridControl* grid, CAutomationDataBase const& record,
                                            CArray<CGenericAutoListEvent const*, CGenericAutoListEvent const*> events, int elapsed, int& row)
{
    if (grid == nullptr)
        return;
    int counters[5] = {0, 0, 0, 0, 0};
    std::vector<CGenericAutoListEvent const*> sorted;
    std::vector<int> ordinals;
    for (int e = 0; e < events.GetSize(); ++e)
    {
        int const kind = events[e]->m_nEventType;
        const_cast<CGenericAutoListEvent*>(events[e])->m_nArrayndxID = kind >= 1 && kind <= 4 ? counters[kind]++ : 0;
        sorted.push_back(events[e]);
    }
    std::sort(sorted.begin(), sorted.end(), cmpautolist);
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        CGenericAutoListEvent const& event = *sorted[i];
        int const kind = event.m_nEventType;
        auto const* trigger = kind == 4 ? dynamic_cast<CGlobalEvent const*>(&event) : nullptr;
        bool const fired = m_pAutomationManager != nullptr && m_pAutomationManager->GetTriggerFired(static_cast<uint32_t>(event.m_nGlobalEventID));
        int icon = kIconPPC;
        bool incoming = false;
        switch (kind)
        {
        case 1: icon = kIconMidi; break;
        case 2: icon = kIconGpio; break;
        case 3: icon = kIconInternal; break;
        case 4:
            if (trigger != nullptr)
            {
                uint32_t const type = trigger->m_ulTriggerEventType;
                incoming = type == 1 || type == 2;
                if (type == 1)
                    icon = kIconMidi;
                else if (type == 2)
                    icon = kIconGpio;
                else
                    icon = trigger->m_ulTriggeredEventType == 1 ? kIconMidi : trigger->m_ulTriggeredEventType == 2 ? kIconGpio : kIconInternal;
            }
            else
                icon = kIconInternal;
            break;
        default: break;
        }
        float const progress = Progress(fired, elapsed, event.m_nSceneClockStamp, event.GetDelay());
        unsigned long const colour = i % 2 == 0 ? 0xFFF9F4EFul : 0xFFFBFBFBul;
        int const index = kind == 4 ? event.m_nGlobalEventID : event.m_nArrayndxID;
        grid->AddItem(record.m_strScenePosition, static_cast<int>(record.m_ulPointSceneNumber), colour, record.m_ulPointSceneNumber, kind,
                      kIconEventRow, icon, progress, index, false, kind == 4, kBlack, kind == 4 ? -1 : icon);
        grid->SetColumnString(m_bFilterScenes ? CStdStr<char>("") : record.m_strScenePosition, 0, row);
        grid->SetColumnString(CStdStr<char>(""), 1, row);
        grid->SetColumnString(CStdStr<char>(""), 2, row);
        grid->SetColumnString(DelayText(event.GetDelay()), 4, row);
        if (kind == 4)
        {
            grid->SetColumnString(CStdStr<char>("    ") + (trigger != nullptr ? trigger->m_strEventName : CStdStr<char>()), 5, row);
            grid->SetColumnString(event.GetEventDescription(), 6, row);
            grid->SetSkipEnabled(row, trigger != nullptr && !trigger->m_bEnabled);
            grid->SetReadOnlyEnabled(row, false);
            grid->SetSecondItemIcon(row, icon);
            grid->SetItemRowIcon(row, incoming ? kIconIncoming : kIconOutgoing);
            if (m_bSetListMode)
                grid->SetEditDisplayed(row, 0);
        }
        else
        {
            grid->SetColumnString(CStdStr<char>("    ") + event.GetEventDescription(), 5, row);
            grid->SetColumnString(CStdStr<char>(""), 6, row);
        }
        ++row;
    }
}

void CGeneralAutomationEventView::FollowJog(CGridControl& grid, CArray<CAutomationDataBase, CAutomationDataBase> const&)
{
    CStdStr<char> const jogText = GetJogSceneNumberText();
    if (jogText == m_strLastJogText)
        return;
    m_CurrentItem = SItem{SceneNumberTextToSceneNumber(jogText), 0, m_nJogRow};
    if (m_nJogRow != -1)
    {
        if (m_bJogFromClick)
            m_bJogFromClick = false;
        else
            grid.ScrollRowToView(m_nJogRow);
    }
    m_strLastJogText = jogText;
}

// --- Grid clicks, marks and edit lists -----------------------------------------------------------

void CGeneralAutomationEventView::OnClickedCell(int row, int column)
{
    CGridControl* grid = Grid();
    if (grid == nullptr)
        return;
    if (row == -1)
    {
        if (column == 7)
            InvertSelection(grid, true, -1);
        return;
    }
    if (row < 0 || row >= grid->GetCount())
        return;
    CStdStr<char> const text = SceneNumberToText(static_cast<uint32_t>(grid->GetItemData(row)));
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 1, "click %d nMenuOptionIndex1 = %d nMenuOptionIndex2 \n", row, column);
    m_CurrentItem = SItem{static_cast<int>(grid->GetItemData2UL(row)), grid->GetItemDataType(row), grid->GetItemDataNdx(row)};
    FollowEditing();
    if (column == 7)
    {
        int marked = 0;
        for (int r = 0; r < grid->GetCount(); ++r)
            if (grid->GetEditEnabled(r) != 0)
                ++marked;
        int const mark = grid->GetEditEnabled(row);
        if (m_bSetListMode)
        {
            if (grid->GetItemDataType(row) != 0 || grid->GetColumnString(5, row) == kEmptyScene)
                return;
            if (mark != 0)
            {
                grid->SetEditEnabled(row, 0);
                for (int r = 0; r < grid->GetCount(); ++r)
                    if (grid->GetEditEnabled(r) > mark)
                        grid->SetEditEnabled(r, grid->GetEditEnabled(r) - 1);
            }
            else
                grid->SetEditEnabled(row, marked + 1);
        }
        else
            grid->SetEditEnabled(row, mark != 0 ? 0 : 1);
        return;
    }
    Log(1, "pre jog ****************   %s  index \n", text.c_str());
    JogToScene(text);
}

void CGeneralAutomationEventView::OnClickedCellR(int row, int)
{
    CGridControl* grid = Grid();
    if (grid == nullptr || row < 0 || row >= grid->GetCount())
        return;
    m_CurrentItem = SItem{static_cast<int>(grid->GetItemData2UL(row)), grid->GetItemDataType(row), grid->GetItemDataNdx(row)};
    FollowEditing();
    JogToScene(SceneNumberToText(grid->GetItemData2UL(row)));
    m_ContextMenu.SetVisible(true);
    m_ContextMenu.InitMenu(m_ptLastRightPress, m_ptLastRightPress);
    m_ContextMenu.SetFocus(true);
}

void CGeneralAutomationEventView::InvertSelection(CGridControl* grid, bool withEvents, int)
{
    if (grid == nullptr)
        return;
    int k = 1;
    for (int r = 0; r < grid->GetCount(); ++r)
    {
        bool const empty = grid->GetColumnString(5, r) == kEmptyScene;
        if (grid->GetItemDataType(r) == 0)
        {
            if (IsSafeScene(SceneNumberToText(grid->GetItemData2UL(r))) || empty)
                continue;
        }
        else if (!withEvents || empty || m_bSetListMode)
            continue;
        if (grid->GetEditEnabled(r) != 0)
            grid->SetEditEnabled(r, 0);
        else
            grid->SetEditEnabled(r, k++);
    }
}

void CGeneralAutomationEventView::ClearSelection(CGridControl* grid)
{
    if (grid == nullptr)
        return;
    for (int r = 0; r < grid->GetCount(); ++r)
        grid->SetEditEnabled(r, 0);
}

void CGeneralAutomationEventView::GetEditList(CArray<CStdStr<char>, CStdStr<char>>& scenes, CArray<CStdStr<char>, CStdStr<char>>& notInSetList,
                                              CArray<CStdStr<char>, CStdStr<char>>& eventScenes, CArray<CGlobalEvent, CGlobalEvent>& events,
                                              bool fallBack, bool fromCopySource, bool clearMarks, CArray<int, int>* markNumbers)
{
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    if (CGridControl* grid = Grid())
    {
        for (int r = 0; r < grid->GetCount(); ++r)
        {
            int const kind = grid->GetItemDataType(r);
            int const mark = grid->GetEditEnabled(r);
            CStdStr<char> const text = SceneNumberToText(grid->GetItemData2UL(r));
            if ((kind == 0 || kind == 4) && mark != 0)
            {
                if (markNumbers != nullptr)
                    markNumbers->Add(mark);
                if (clearMarks)
                    grid->SetEditEnabled(r, 0);
                if (kind == 0)
                    scenes.Add(text);
                else
                {
                    CGlobalEvent event;
                    if (GetGlobalEvent(grid->GetItemDataNdx(r), event))
                    {
                        events.Add(event);
                        eventScenes.Add(text);
                    }
                }
            }
            else if (kind == 0 && grid->GetItemData2UL(r) != 0 && grid->GetColumnString(5, r) != kEmptyScene)
            {
                notInSetList.Add(text);
                Log(1, "aStrNotInSetListNames.Add %s \n", text.c_str());
            }
        }
    }
    SItem const item = fromCopySource ? m_CopySource : m_CurrentItem;
    if (fromCopySource)
        if (CDeferredLogger* logger = GetLogger())
            logger->LogMessage(1, 1, "bDoSingleCopy %d %d:%d %d \n", item.nIndex, (static_cast<unsigned>(item.nScene) >> 16) & 0xFFFF,
                               static_cast<unsigned>(item.nScene) & 0xFFFF, item.nKind);
    if (!fallBack)
        return;
    for (int k = 0; k < copy.GetSize(); ++k)
    {
        CAutomationDataBase const& record = copy[k];
        if (record.m_ulPointSceneNumber != static_cast<uint32_t>(item.nScene))
            continue;
        if (item.nKind == 4 && events.GetSize() == 0)
        {
            for (int e = 0; e < record.m_aGlobalEvents.GetSize(); ++e)
                if (record.m_aGlobalEvents[e].m_nGlobalEventID == item.nIndex)
                {
                    events.Add(record.m_aGlobalEvents[e]);
                    eventScenes.Add(record.m_strScenePosition);
                    break;
                }
        }
        else if (item.nKind == 0 && scenes.GetSize() == 0)
            scenes.Add(SceneNumberToText(static_cast<uint32_t>(item.nScene)));
        break;
    }
}

void CGeneralAutomationEventView::OnClickedFiltersButton(int)
{
    // The options dialog is not part of this page yet: its owner writes the flags through the
    // setters (GetFilter... / SetFilter...).
}

void CGeneralAutomationEventView::OnClickedComplexView(int)
{
    if (m_pAutomationManager != nullptr && m_pAutomationManager->GetHideEmptyScenes())
        m_pAutomationManager->AddCompressListMsg(false);
    m_bFilterScenes = m_bFilterSceneMidi = m_bFilterSceneGpio = m_bFilterSceneInternal = m_bFilterGlobals = true;
}

void CGeneralAutomationEventView::OnClickedSimpleView(int)
{
    if (m_pAutomationManager != nullptr && m_pAutomationManager->GetHideEmptyScenes())
        m_pAutomationManager->AddCompressListMsg(false);
    m_bFilterScenes = true;
    m_bFilterSceneMidi = m_bFilterSceneGpio = m_bFilterSceneInternal = m_bFilterGlobals = false;
}

// --- Scene recall navigation ------------------------------------------------------------------

void CGeneralAutomationEventView::OnClickedLastButton(int)
{
    if (m_pAutomationManager != nullptr && GetLastSwitchOn() != 0)
        m_pAutomationManager->AddRequest(CAutomationManager::RT_RECALL_LAST_SCENE);
}

void CGeneralAutomationEventView::OnClickedNowButton(int)
{
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->AddRequest(CAutomationManager::RT_RECALL_NOW_SCENE);
}

void CGeneralAutomationEventView::OnClickedNextButton(int)
{
    if (m_pAutomationManager != nullptr && GetNextSwitchOn() != 0)
        m_pAutomationManager->AddRequest(CAutomationManager::RT_RECALL_NEXT_SCENE);
}

void CGeneralAutomationEventView::JogToScene(CStdStr<char> const& text)
{
    CStdStr<char> const jogText = GetJogSceneNumberText();
    if (Grid() == nullptr)
        return;
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    bool hideEmpty = false;
    if (m_pAutomationManager != nullptr)
    {
        m_pAutomationManager->GetAutomationDataBaseCopy(copy, false);
        hideEmpty = m_pAutomationManager->GetHideEmptyScenes();
    }
    auto count = [&](CStdStr<char> const& target, bool& found) {
        int n = 0;
        found = false;
        for (int k = 0; k < copy.GetSize(); ++k)
        {
            if (copy[k].m_strScenePosition == target)
            {
                found = true;
                break;
            }
            if (!hideEmpty || !copy[k].m_strPointSceneName.empty())
                ++n;
        }
        return n;
    };
    bool foundJog = false, foundTarget = false;
    int const a = count(jogText, foundJog);
    int const b = count(text, foundTarget);
    if (!foundTarget)
        return;
    m_bJogFromClick = true;
    int const offset = b - a;
    if (offset == 0)
        return;
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 1, "setting ppc Jogs to Jogscene is %d \n", offset);
    m_pAutomationManager->AddRequest(CAutomationManager::RT_ADJUST_JOG, 0, 0, std::string(), std::string(), 0, 0, std::string(), offset);
}

void CGeneralAutomationEventView::OnClickedExpand(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    CStdStr<char> const jog = GetJogSceneNumberText();
    if (m_pAutomationManager->GetHideEmptyScenes())
        m_pAutomationManager->AddCompressListMsg(false);
    CStdStr<char> const next = GetActualNextConsecutiveSceneNumber(jog);
    Log(1, "this scene is %s \n", jog.c_str());
    Log(1, "next scene is %s \n", next.c_str());
    std::string minor;
    if (MinorPart(next, minor))
    {
        Log(1, "strMinor scene is %s \n", minor.c_str());
        if (minor.size() > 1)
            return;
    }
    if (MinorPart(jog, minor))
    {
        Log(1, "strSceneNumEdit scene is %s \n", minor.c_str());
        if (minor.size() > 1)
            return;
    }
    m_pAutomationManager->AddExpandRequest(jog);
}

void CGeneralAutomationEventView::OnClickedUnExpand(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    CStdStr<char> const jog = GetJogSceneNumberText();
    CStdStr<char> const next = GetActualNextConsecutiveSceneNumber(jog);
    std::string jogMinor, nextMinor;
    bool const jogHas = MinorPart(jog, jogMinor);
    bool const nextHas = MinorPart(next, nextMinor);
    if (jogHas && jogMinor.size() > 1)
        return;
    if (nextHas)
    {
        Log(1, "strMinor scene is %s \n", nextMinor.c_str());
        if (nextMinor.size() == jogMinor.size())
            return;
    }
    if (jogMinor.size() > nextMinor.size())
        return;
    if (!jogHas && !nextHas)
        return;
    m_pAutomationManager->AddUnxpandRequest(jog);
}

void CGeneralAutomationEventView::OnClickedCompress(int)
{
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->AddCompressListMsg(!m_pAutomationManager->GetListCompressed());
}

void CGeneralAutomationEventView::OnClickedRehearsalIndicator(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    unsigned char const mode = m_pAutomationManager->GetNavigationMode() == 1 ? 0 : 1;
    m_pAutomationManager->AddRequest(CAutomationManager::RT_ASSIGN_NAVIGATION_MODE, 0, 0, std::string(), std::string(), mode);
}

bool CGeneralAutomationEventView::IsSafeScene(CStdStr<char> const& text) { return SceneNumberTextToSceneNumber(text) == 0; }

bool CGeneralAutomationEventView::GetSceneName(CStdStr<char> const& text, CStdStr<char>& name)
{
    if (m_pAutomationManager == nullptr)
        return false;
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    for (int k = 0; k < copy.GetSize(); ++k)
        if (copy[k].m_strScenePosition == text)
        {
            name = copy[k].m_strPointSceneName;
            return true;
        }
    return false;
}

bool CGeneralAutomationEventView::GetGlobalEvent(int id, CGlobalEvent& event)
{
    if (m_pAutomationManager == nullptr)
        return false;
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    for (int k = 0; k < copy.GetSize(); ++k)
        for (int e = 0; e < copy[k].m_aGlobalEvents.GetSize(); ++e)
            if (copy[k].m_aGlobalEvents[e].m_nGlobalEventID == id)
            {
                event = copy[k].m_aGlobalEvents[e];
                return true;
            }
    return false;
}

// --- Show filing ------------------------------------------------------------------------------

CStdStr<char> CGeneralAutomationEventView::ShowFileName(CStdStr<char> const& typed)
{
    std::string const s = typed;
    size_t const at = s.find(".show");
    if (at != std::string::npos && at > 0)
        return typed;
    return CStdStr<char>(s + ".show");
}

void CGeneralAutomationEventView::Open(CDialog& dialog)
{
    dialog.CentreDialog();
    dialog.DoModal();
    dialog.SetFocus(true);
}

void CGeneralAutomationEventView::Ask(int function, std::initializer_list<char const*> lines)
{
    for (int line = 0; line < 4; ++line)
        m_QueryDialog.SetMessageBoxText(CStdStr<char>(""), line);
    m_QueryDialog.SetDialogFunction(function);
    int line = 0;
    for (char const* text : lines)
        m_QueryDialog.SetMessageBoxText(CStdStr<char>(text), line++);
    Open(m_QueryDialog);
}

namespace
{
char const* const kUnsaved = "The Show is not saved, you may lose data.";
char const* const kWarning[] = {"Warning - Saving a Show with no scenes stored will ",
                                "mean the loss of settings other than global preferences.",
                                "To store the entire console settings, first Store a scene, ", "and then save the Show."};
}  // namespace

void CGeneralAutomationEventView::OnClickedFilingNew(int)
{
    if (ShowLoaded() && m_pAutomationManager->GetIsDirty())
    {
        Ask(enAskNewShow, {kUnsaved, "Are you sure you want to create a new show ?"});
        return;
    }
    m_NameDialog.SetLabel(CStdStr<char>("Enter new show name:"));
    Open(m_NameDialog);
    m_NameDialog.SetTextFocus();
    m_NameDialog.m_bTwoBoxes = false;
    m_NameDialog.SetHasOverwrite(true);
    m_NameDialog.m_bValidate = true;
}

void CGeneralAutomationEventView::OnClickedOpenFilingLoad(int) { Open(m_LoadDialog); }

void CGeneralAutomationEventView::OnPositiveResponseFromFilingLoadDialog(int)
{
    if (ShowLoaded() && m_pAutomationManager->GetIsDirty())
    {
        Ask(enAskLoad, {"The Automation is unsaved.", "Are you sure you want to load a show?"});
        return;
    }
    if (m_pAutomationManager == nullptr)
        return;
    InitialiseADefaultState();
    CStdStr<char> const name = m_LoadDialog.GetSelectedFilename();
    if (!name.empty())
        m_pAutomationManager->AddRequest(CAutomationManager::RT_LOAD_SHOW, 0, 0, name);
}

bool CGeneralAutomationEventView::GetSaveInProgress()
{
    CMutexLocker lock(m_oSaveLock);
    return m_bSaveInProgress;
}

void CGeneralAutomationEventView::OnClickedFilingSave(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    if (m_pAutomationManager->GetHasNonEmptyScenes())
    {
        CMutexLocker lock(m_oSaveLock);
        if (!m_bSaveInProgress)
            m_bSaveInProgress = m_pAutomationManager->AddRequest(CAutomationManager::RT_SAVE_SHOW);
        return;
    }
    Ask(enAskSaveEmpty, {kWarning[0], kWarning[1], kWarning[2], kWarning[3]});
}

void CGeneralAutomationEventView::OnSaveComplete(int)
{
    CMutexLocker lock(m_oSaveLock);
    m_bSaveInProgress = false;
}

void CGeneralAutomationEventView::OnClickedOpenFilingSaveAs(int)
{
    if (m_pAutomationManager == nullptr || m_pAutomationManager->GetHasNonEmptyScenes())
        SaveAs();
    else
        Ask(enAskSaveAsEmpty, {kWarning[0], kWarning[1], kWarning[2], kWarning[3]});
}

void CGeneralAutomationEventView::SaveAs()
{
    Open(m_SaveAsDialog);
    m_SaveAsDialog.FocusSaveAs();
}

void CGeneralAutomationEventView::OnPositiveResponseFromFilingSaveDialog(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    CStdStr<char> const typed = m_SaveAsDialog.GetSelectedFilename();
    // An empty name would save the show as a file named only ".show".
    if (typed.empty())
        return;
    CStdStr<char> const name = ShowFileName(typed);
    m_pAutomationManager->AddRequest(m_SaveAsDialog.GetIsOverwriteEnabled() ? CAutomationManager::RT_SAVE_SHOW_AS_OVERWRITE
                                                                            : CAutomationManager::RT_SAVE_SHOW_AS_SAFE,
                                     0, 0, name);
}

void CGeneralAutomationEventView::OnPositiveResponseFromFilingNewDialog(int)
{
    CStdStr<char> const typed = m_NameDialog.GetMessageBoxText(true);
    if (typed.empty() || m_pAutomationManager == nullptr)
        return;
    m_pAutomationManager->AddCompressListMsg(false);
    CStdStr<char> const name = ShowFileName(typed);
    InitialiseADefaultState();
    m_pAutomationManager->AddRequest(m_NameDialog.GetIsOverwriteEnabled() ? CAutomationManager::RT_NEW_SHOW_OVERWRITE
                                                                           : CAutomationManager::RT_CREATE_SHOW,
                                     0, 0, name);
}

void CGeneralAutomationEventView::OnClickedUnloadShowButton(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    if (m_pAutomationManager->GetIsDirty())
    {
        Ask(enAskUnload, {kUnsaved, "Are you sure you want to unload the show ?"});
        return;
    }
    HideEditDialogs();
    m_pAutomationManager->AddRequest(CAutomationManager::RT_UNLOAD_SHOW);
}

void CGeneralAutomationEventView::OnClickedSetListButton(int)
{
    CGridControl* grid = Grid();
    if (grid == nullptr)
        return;
    if (!m_bSetListMode)
    {
        ClearSelection(grid);
        m_bSetListMode = true;
        return;
    }
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    CArray<int, int> marks;
    GetEditList(scenes, notIn, eventScenes, events, false, false, false, &marks);
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 1, "(aStrNames.GetSize() + aStrNotInSetListNames.GetSize() %d %d %d", scenes.GetSize(), notIn.GetSize(),
                           scenes.GetSize() + notIn.GetSize());
    if (scenes.GetSize() == 0)
    {
        InitialiseADefaultState();
        return;
    }
    m_aSetListQuestion.assign(scenes.begin(), scenes.end());
    m_aSetListQuestionMarks.assign(marks.begin(), marks.end());
    Ask(enAskSetList, {"Do you want to create a set list", "with these scenes. This will reorder ALL scenes", "and select the safe scene?"});
}

void CGeneralAutomationEventView::OnClickedShowEditorButton(int)
{
    CGridControl* grid = Grid();
    if (grid == nullptr)
        return;
    m_aShowEditorScenes.clear();
    for (int r = 0; r < grid->GetCount(); ++r)
        if (grid->GetItemDataType(r) == 0 && grid->GetEditEnabled(r) != 0)
            m_aShowEditorScenes.Add(SceneNumberToText(grid->GetItemData2UL(r)));
    // The record is the list of scene number texts; the main screen copies it at once.
    if (CWnd* main = AfxGetMainWindow())
        main->OnNotify(8, reinterpret_cast<long const*>(&m_aShowEditorScenes), nullptr);
}

void CGeneralAutomationEventView::InitialiseADefaultState()
{
    HideEditDialogs();
    m_bCopyDone = false;
    m_bSetListMode = false;
    if (CGridControl* grid = Grid())
        for (int r = 0; r < grid->GetCount(); ++r)
        {
            int const kind = grid->GetItemDataType(r);
            if ((kind == 0 || kind == 4) && grid->GetEditEnabled(r) != 0)
                grid->SetEditEnabled(r, 0);
        }
}

// --- Questions, menu, store, scope and errors -----------------------------------------------------

void CGeneralAutomationEventView::StoreWithSuppression(int type, CStdStr<char> const& name)
{
    if (m_pAutomationManager == nullptr)
        return;
    m_pAutomationManager->m_bSuppressStoreDialog = true;
    m_pAutomationManager->AddRequest(CAutomationManager::RT_INITIATE_STORE_REQUEST);
    m_pAutomationManager->AddRequest(static_cast<CAutomationManager::REQUEST_TYPE>(type), 0, 0, name, std::string(), 0, 0, std::string("."));
}

void CGeneralAutomationEventView::OnPositiveResponseFromQueryDialog(int function)
{
    switch (function)
    {
    case enAskDelete: DoEventDelete(); break;
    case enAskPaste: DoPaste(); break;
    case enAskUnload:
        InitialiseADefaultState();
        if (m_pAutomationManager != nullptr)
            m_pAutomationManager->AddRequest(CAutomationManager::RT_UNLOAD_SHOW);
        break;
    case enAskSetList:
    {
        // The marks must still name the scenes the question was asked about.
        CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
        CArray<CGlobalEvent, CGlobalEvent> events;
        CArray<int, int> marks;
        GetEditList(scenes, notIn, eventScenes, events, false, false, false, &marks);
        std::vector<CStdStr<char>> const nowScenes(scenes.begin(), scenes.end());
        std::vector<int> const nowMarks(marks.begin(), marks.end());
        if (nowScenes != m_aSetListQuestion || nowMarks != m_aSetListQuestionMarks)
            break;
        scenes.clear();
        notIn.clear();
        marks.clear();
        GetEditList(scenes, notIn, eventScenes, events, false, false, true, &marks);
        if (CDeferredLogger* logger = GetLogger())
        {
            logger->LogMessage(1, 1, "scene order size %d\n", scenes.GetSize());
            logger->LogMessage(1, 1, "\nscene order size %d\n", marks.GetSize());
        }
        std::vector<CStdStr<char>> ordered;
        for (int mark = 1; mark <= marks.GetSize(); ++mark)
            for (int i = 0; i < scenes.GetSize() && i < marks.GetSize(); ++i)
                if (marks[i] == mark)
                    ordered.push_back(scenes[i]);
        ordered.insert(ordered.end(), notIn.begin(), notIn.end());
        CArray<CGlobalEvent, CGlobalEvent> remap;
        for (CStdStr<char> const& text : ordered)
        {
            int const major = CAutomationManager::ExtractMajorFromFloatString(text);
            int const minor = CAutomationManager::ExtractMinorFromFloatString(text);
            if (major == 0 && minor == 0)
                continue;
            CGlobalEvent event;
            event.m_ulTriggerEventType = (static_cast<uint32_t>(major) << 16) | (static_cast<uint32_t>(minor) & 0xFFFF);
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 1, "adding pre remap - src %d:%d dest \n", major, minor);
            remap.Add(event);
        }
        if (m_pAutomationManager != nullptr)
            m_pAutomationManager->AddRequest(CAutomationManager::RT_REMAP_MULTIPLE_POINT_SCENE, 0, 0, std::string(), std::string(), 0, 0,
                                             std::string(), 0, -1, false, nullptr, 0, &remap);
        m_bSetListMode = false;
        break;
    }
    case enAskOverwriteScene:
        StoreWithSuppression(CAutomationManager::RT_STORE_POINT_SCENE_OVER, m_strStoreOverName);
        break;
    case enAskNewShow:
        m_NameDialog.SetLabel(CStdStr<char>("Enter new show name:"));
        Open(m_NameDialog);
        m_NameDialog.SetTextFocus();
        m_NameDialog.m_bTwoBoxes = false;
        m_NameDialog.SetHasOverwrite(true);
        m_NameDialog.m_bValidate = true;
        break;
    case enAskLoad:
        if (m_pAutomationManager != nullptr)
        {
            InitialiseADefaultState();
            CStdStr<char> const name = m_LoadDialog.GetSelectedFilename();
            if (!name.empty())
                m_pAutomationManager->AddRequest(CAutomationManager::RT_LOAD_SHOW, 0, 0, name);
        }
        break;
    case enAskSaveAsEmpty:
        SaveAs();
        break;
    case enAskSaveEmpty:
        if (m_pAutomationManager != nullptr)
            m_pAutomationManager->AddRequest(CAutomationManager::RT_SAVE_SHOW);
        break;
    default:
        break;
    }
}

void CGeneralAutomationEventView::OnNegativeResponseFromQueryDialog(int function)
{
    if (function == enAskSetList)
        m_bSetListMode = false;
}

void CGeneralAutomationEventView::OnSelectedMenuOption(int option)
{
    CGridControl* grid = Grid();
    if (grid == nullptr)
        return;
    auto jogName = [this](CStdStr<char> const& jog) {
        CArray<CAutomationDataBase, CAutomationDataBase> copy;
        if (m_pAutomationManager != nullptr)
            m_pAutomationManager->GetAutomationDataBaseCopy(copy, m_bFilterGlobals);
        for (int k = 0; k < copy.GetSize(); ++k)
            if (copy[k].m_strScenePosition == jog)
                return copy[k].m_strPointSceneName;
        return CStdStr<char>();
    };
    switch (option)
    {
    case 1: OnAddMidiEventUp(0); break;
    case 2: OnAddInternalEventUp(0); break;
    case 3: OnAddGPIOEventUp(0); break;
    case 26: OnAddCrossfadeEventUp(0); break;
    case 4: OnClickedEditEvent(1); break;
    case 6: OnClickedDeleteButton(0); break;
    case 7: OnClickedCopy(0); break;
    case 8: OnClickedPaste(0); break;
    case 12: OnClickedExpand(0); break;
    case 10: OnClickedUnExpand(0); break;
    case 24: InvertSelection(grid, true, -1); break;
    case 25: ClearSelection(grid); break;
    case 13:
    {
        CStdStr<char> const jog = GetJogSceneNumberText();
        CStdStr<char> const name = jogName(jog);
        if (name.empty())
            StoreWithSuppression(CAutomationManager::RT_STORE_POINT_SCENE_OVER, CStdStr<char>("Scene ") + jog);
        else
        {
            m_strStoreOverName = name;
            Ask(enAskOverwriteScene, {"Do you want to overwrite this scene?", ""});
        }
        break;
    }
    case 15: StoreWithSuppression(CAutomationManager::RT_INSERT_POINT_SCENE, CStdStr<char>(" inserted Scene")); break;
    case 14: StoreWithSuppression(CAutomationManager::RT_STORE_POINT_SCENE_TO_NEXT, CStdStr<char>(" Added Scene next")); break;
    case 18:
        Log(1, "%s", "Set List");
        OnClickedSetListButton(0);
        break;
    case 23:
        Log(1, "%s", "IDShowEdit");
        OnClickedShowEditorButton(0);
        break;
    default: break;
    }
}

long CGeneralAutomationEventView::SetErrorState(long const* report, long*)
{
    if (report == nullptr)
        return 0;
    auto const* record = reinterpret_cast<tAutomationErrorRecord const*>(report);
    std::lock_guard<std::mutex> lock(m_oErrorLock);
    m_bError = record->bError;
    if (record->bError)
        m_strError = record->strText;
    return 0;
}

void CGeneralAutomationEventView::SplitErrorText(std::string const& text, CStdStr<char> (&lines)[4])
{
    for (CStdStr<char>& line : lines)
        line = CStdStr<char>("");
    size_t start = 0;
    for (int k = 1; start < text.size(); ++k)
    {
        size_t const end = text.find('\n', start);
        std::string const whole = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (whole.empty())
            break;
        // Each line is read into a 100-byte buffer: at most 99 characters.
        lines[k <= 4 ? k - 1 : 0] = CStdStr<char>(whole.substr(0, 99));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void CGeneralAutomationEventView::CheckForAutomationError()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_oErrorLock);
        if (!m_bError)
            return;
        m_bError = false;
        text = m_strError;
    }
    CStdStr<char> lines[4];
    SplitErrorText(text, lines);
    for (int line = 0; line < 4; ++line)
        m_ErrorDialog.SetMessageBoxText(lines[line], line);
    Open(m_ErrorDialog);
}

void CGeneralAutomationEventView::OnClickedOpenStoreDialog(int)
{
    int const store = GetStoreSwitchOn();
    if (m_pAutomationManager != nullptr && store != 0 && !m_pAutomationManager->TestStoreNotification())
        m_pAutomationManager->AddRequest(CAutomationManager::RT_INITIATE_STORE_REQUEST);
}

void CGeneralAutomationEventView::OnClickedStoreScopeSettings(int) { MainMenuOption(13); }
void CGeneralAutomationEventView::OnClickedRecallScopeSettings(int) { MainMenuOption(12); }

// --- Event and trigger editing ------------------------------------------------------------------

void CGeneralAutomationEventView::FollowEditing()
{
    if (!m_TriggerDialog.IsVisible() && !m_FieldDialog.IsVisible())
        return;
    CDialog& other = m_CurrentItem.nKind == 4 ? static_cast<CDialog&>(m_FieldDialog) : static_cast<CDialog&>(m_TriggerDialog);
    other.SetFocus(false);
    other.SetVisible(false);
    OnClickedEditEvent(1);
}

void CGeneralAutomationEventView::HideEditDialogs()
{
    for (CDialog* dialog : {static_cast<CDialog*>(&m_TriggerDialog), static_cast<CDialog*>(&m_FieldDialog)})
    {
        dialog->SetFocus(false);
        dialog->SetVisible(false);
    }
}

namespace
{
// Places a dialog that is not shown yet at the top left of the other dialog, or centres it.
void PlaceEditor(CDialog& dialog, CDialog const& other, int position)
{
    if (position != 0)
    {
        CRect const at = other.GetWindowRect();
        CRect const own = dialog.GetWindowRect();
        dialog.SetWindowPos(CRect(at.left, at.top, at.left + own.Width(), at.top + own.Height()));
    }
    else
        dialog.CentreDialog();
}
}  // namespace

void CGeneralAutomationEventView::OnClickedEditEvent(int position)
{
    SItem const item = m_CurrentItem;
    if (item.nKind == 4)
    {
        if (m_pAutomationManager == nullptr)
            return;
        CArray<CAutomationDataBase, CAutomationDataBase> copy;
        m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
        CGlobalEvent const* found = nullptr;
        for (int k = 0; k < copy.GetSize() && found == nullptr; ++k)
        {
            if (copy[k].m_ulPointSceneNumber != static_cast<uint32_t>(item.nScene))
                continue;
            for (int e = 0; e < copy[k].m_aGlobalEvents.GetSize(); ++e)
                if (copy[k].m_aGlobalEvents[e].m_nGlobalEventID == item.nIndex)
                {
                    found = &copy[k].m_aGlobalEvents[e];
                    break;
                }
        }
        if (found == nullptr)
            return;
        CGlobalEvent event = *found;
        m_TriggerDialog.m_nTriggerKind = event.m_ulTriggerEventType == 1 || event.m_ulTriggerEventType == 2
                                             ? static_cast<int>(event.m_ulTriggerEventType)
                                             : 3;
        m_TriggerDialog.SetEventToEdit(static_cast<uint32_t>(item.nScene), item.nKind, item.nIndex, m_pAutomationManager, event);
        if (!m_TriggerDialog.IsVisible())
        {
            PlaceEditor(m_TriggerDialog, m_FieldDialog, position);
            m_TriggerDialog.SetVisible(true);
            m_TriggerDialog.SetFocus(true);
        }
        return;
    }
    m_FieldDialog.SetEventToEdit(static_cast<uint32_t>(item.nScene), item.nKind, item.nIndex, m_pAutomationManager);
    if (!m_FieldDialog.IsVisible())
    {
        PlaceEditor(m_FieldDialog, m_TriggerDialog, position);
        m_FieldDialog.SetVisible(true);
        m_FieldDialog.SetFocus(true);
        m_FieldDialog.FocusSceneName();
    }
}

void CGeneralAutomationEventView::OnPositiveResponseFromGPIOTriggerDialog(int)
{
    CArray<CGlobalEvent, CGlobalEvent> events;
    events.Add(m_TriggerDialog.GetWorkingEvent());
    if (m_pAutomationManager == nullptr)
        return;
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    CStdStr<char> const none("N/A");
    for (int k = 0; k < copy.GetSize(); ++k)
    {
        if (copy[k].m_ulPointSceneNumber != static_cast<uint32_t>(m_CurrentItem.nScene))
            continue;
        Log(1, "%s", "pos Resp Called\n");
        if (IsSafeScene(copy[k].m_strScenePosition))
            m_pAutomationManager->RequestGlobalEventSceneUpdate(none, none, events, true);
        else
            m_pAutomationManager->RequestGlobalEventPerSceneUpdate(copy[k].m_strScenePosition, none, events, true);
        m_bFilterGlobals = true;
        m_nEditedTriggerID = events[0].m_nGlobalEventID;
        m_bEventEdited = true;
    }
}

namespace
{
// The ADD buttons: the kind for a global trigger and for one of the jog scene.
struct SAddKinds
{
    int global;
    int scene;
};
}  // namespace

CGlobalEvent CGeneralAutomationEventView::DefaultTrigger(int kind, CGlobalEvent const& lastShown)
{
    CGlobalEvent event;
    event.SetDelay(0);
    event.m_nGlobalEventID = 0;
    event.m_bEnabled = true;
    char const data[2] = {0x17, 0x17};
    for (CMidiEventStorage* midi : {&event.m_midiTriggerEventParams, &event.m_midiTriggeredEventParams})
    {
        midi->m_ulLineIOBox = 0;
        midi->m_ulLineIOPort = 0xFFFFFFFFu;  // -1: any port
        midi->m_ulMidiChannel = 0;
        midi->m_ulMidiStatusByte = 0xC0;
        midi->SetMidiData(data, 2);
    }
    for (CGPIOEventStorage* gpio : {&event.m_GPIOTriggerEventParams, &event.m_GPIOTriggeredEventParams})
    {
        gpio->m_ulLineIOBox = 0;
        gpio->m_ulLineIOPort = 0xFFFFFFFFu;
        gpio->m_ulGpioContact = 0;
        gpio->m_ulGpioEventType = 1;
    }
    event.m_ulInternalEventType = 1;
    event.m_strSceneJump = "0.0";
    event.m_strNotesEventNotes = "Some notes to pop up";
    event.m_ulControlAreaGroup = 0;
    event.m_ulControlType = 0;
    event.m_ulDownFadeTime = event.m_ulUpFadeTime = 0;
    event.m_dDownFadeCurveTimePercent = event.m_dDownFadeCurveTravelPercent = 0;
    event.m_dUpFadeCurveTimePercent = event.m_dUpFadeCurveTravelPercent = 0;
    struct SKind
    {
        char const* name;
        uint32_t trigger;
        uint32_t action;
    };
    static SKind const kinds[8] = {{"MIDI", 1, 7},  {"Event", 3, 7}, {"GPIO", 2, 7},      {"MIDI", 3, 1},
                                   {"Event", 3, 7}, {"GPIO", 3, 2},  {"Crossfade", 3, 8}, {"Crossfade", 3, 8}};
    SKind const& chosen = kinds[kind >= 0 && kind < 8 ? kind : 1];
    event.m_strEventName = chosen.name;
    event.m_ulTriggerEventType = chosen.trigger;
    event.m_ulTriggeredEventType = chosen.action;
    if (kind == 6 || kind == 7)
    {
        event.m_ulControlAreaGroup = 1;
        event.m_ulControlType = 0;
        event.m_ulDownFadeTime = lastShown.m_ulDownFadeTime;
        event.m_ulUpFadeTime = lastShown.m_ulUpFadeTime;
        event.m_dDownFadeCurveTimePercent = lastShown.m_dDownFadeCurveTimePercent;
        event.m_dDownFadeCurveTravelPercent = lastShown.m_dDownFadeCurveTravelPercent;
        event.m_dUpFadeCurveTimePercent = lastShown.m_dUpFadeCurveTimePercent;
        event.m_dUpFadeCurveTravelPercent = lastShown.m_dUpFadeCurveTravelPercent;
    }
    return event;
}

void CGeneralAutomationEventView::AddDefaultGlobalTrigger(CStdStr<char> const& scene, int kind)
{
    if (GetSceneNameFromNumber(scene).empty())
        return;
    CGlobalEvent event = DefaultTrigger(kind, m_TriggerDialog.GetWorkingEvent());
    if (kind == 6 || kind == 7)
        ValidateCrossfadeSelectOptions(event, scene);
    bool const global = kind == 0 || kind == 1 || kind == 2 || kind == 6;
    if (global)
        m_bFilterGlobals = true;
    if (m_pAutomationManager == nullptr)
        return;
    CArray<CGlobalEvent, CGlobalEvent> events;
    events.Add(event);
    CStdStr<char> const none("N/A");
    if (global)
    {
        m_pAutomationManager->RequestGlobalEventSceneChange(none, none, events, true);
        m_bFilterGlobals = true;
        if (kind == 1 || kind == 6)
            m_bFilterSceneInternal = true;
        else if (kind == 2)
            m_bFilterSceneGpio = true;
        return;
    }
    m_pAutomationManager->RequestGlobalEventPerSceneChange(scene, none, events, true);
    if (kind == 3)
        m_bFilterSceneMidi = true;
    else if (kind == 5)
        m_bFilterSceneGpio = true;
    else
        m_bFilterSceneInternal = true;
}

namespace
{
void AddFromButton(CGeneralAutomationEventView& page, int globalKind, int sceneKind, bool& filter)
{
    CStdStr<char> const jog = CGeneralAutomationEventView::GetJogSceneNumberText();
    CGridControl* grid = page.Grid();
    if (grid == nullptr)
        return;
    bool const global = page.GetFilterGlobals() && (CGeneralAutomationEventView::IsSafeScene(jog) || grid->GetCurrentSel() == 0);
    page.AddDefaultGlobalTrigger(jog, global ? globalKind : sceneKind);
    filter = true;
    if (global)
        page.SetFilterGlobals(true);
}
}  // namespace

void CGeneralAutomationEventView::OnAddMidiEventUp(int) { AddFromButton(*this, 0, 3, m_bFilterSceneMidi); }
void CGeneralAutomationEventView::OnAddInternalEventUp(int) { AddFromButton(*this, 1, 4, m_bFilterSceneInternal); }
void CGeneralAutomationEventView::OnAddGPIOEventUp(int) { AddFromButton(*this, 2, 5, m_bFilterSceneGpio); }
void CGeneralAutomationEventView::OnAddCrossfadeEventUp(int) { AddFromButton(*this, 6, 7, m_bFilterSceneInternal); }

void CGeneralAutomationEventView::ValidateCrossfadeSelectOptions(CGlobalEvent& event, CStdStr<char> const& scene)
{
    if (m_pAutomationManager == nullptr)
        return;
    TControlGroupInclusions inclusions;
    TControlGroupNames names;
    m_pAutomationManager->GetControlGroups(inclusions, names);
    std::vector<CGlobalEvent> const existing = m_pAutomationManager->GetTriggersWithAction(8);
    bool const anyScope = scene == "0";
    auto inScope = [&](CGlobalEvent const& e) { return e.m_strSceneNumber == scene || anyScope || e.m_strSceneNumber.empty(); };

    bool conflict = false;
    for (CGlobalEvent const& e : existing)
    {
        if (!inScope(e) || e.m_ulControlType != event.m_ulControlType ||
            !m_pAutomationManager->CheckGroupOverlaps(e.m_ulControlAreaGroup, event.m_ulControlAreaGroup))
            continue;
        if (e.m_strSceneNumber == scene || e.m_ulControlAreaGroup != event.m_ulControlAreaGroup)
            conflict = true;
        else
        {
            LogCrossfadeOptions("Duplicate request for full overlap allowed, for add trigger");
            LogCrossfadeOptions("strScene = %s, eventscene = %s", scene.c_str(), e.m_strSceneNumber.c_str());
            if (anyScope && e.m_strSceneNumber.empty())
            {
                LogCrossfadeOptions("Duplicate request for full overlap not allowed at global level, for add trigger");
                conflict = true;
            }
        }
    }
    if (!conflict)
        return;
    LogCrossfadeOptions("Attempting Reselection..");
    for (uint32_t type = 0; type <= 8; ++type)
    {
        bool taken = false;
        for (CGlobalEvent const& e : existing)
        {
            if (!inScope(e))
                continue;
            LogCrossfadeOptions("checking event type %d and parm %d", static_cast<int>(e.m_ulControlType), static_cast<int>(type));
            if (e.m_ulControlType != type)
                continue;
            LogCrossfadeOptions("checking event ID %d", static_cast<int>(e.m_nGlobalEventID));
            if (m_pAutomationManager->CheckGroupOverlaps(event.m_ulControlAreaGroup, e.m_ulControlAreaGroup))
            {
                LogCrossfadeOptions("conflict newgroup %d evgroup ID %d eventid %d", static_cast<int>(event.m_ulControlAreaGroup),
                    static_cast<int>(e.m_ulControlAreaGroup), static_cast<int>(e.m_nGlobalEventID));
                taken = true;
            }
        }
        if (!taken)
        {
            event.m_ulControlType = type;
            LogCrossfadeOptions("found non conflict - setting default global parm to %d", static_cast<int>(type));
            return;
        }
    }
    LogCrossfadeOptions("atempting different group");
    std::vector<unsigned long> groups;
    for (auto const& member : inclusions)
        groups.push_back(member.first);
    std::sort(groups.begin(), groups.end());
    for (unsigned long group : groups)
    {
        bool clash = false;
        for (CGlobalEvent const& e : existing)
        {
            if (e.m_strSceneNumber != scene && !e.m_strSceneNumber.empty())
                continue;
            LogCrossfadeOptions("checking event type %d and parm %d", static_cast<int>(e.m_ulControlType), static_cast<int>(event.m_ulControlType));
            if (e.m_ulControlType != event.m_ulControlType)
                continue;
            LogCrossfadeOptions("checking event ID %d group %d , group2 %d", static_cast<int>(e.m_nGlobalEventID), static_cast<int>(group),
                static_cast<int>(e.m_ulControlAreaGroup));
            if (m_pAutomationManager->CheckGroupOverlaps(group, e.m_ulControlAreaGroup))
            {
                LogCrossfadeOptions("got a group conflict");
                clash = true;
            }
        }
        if (!clash)
        {
            event.m_ulControlAreaGroup = static_cast<uint32_t>(group);
            LogCrossfadeOptions("setting default global group to %d", static_cast<int>(group));
            return;
        }
    }
}

void CGeneralAutomationEventView::OnSelClickedGotoGroupEdit(int) { MainMenuOption(88); }

// --- Copy, paste, delete and MIDI import --------------------------------------------------------

std::vector<std::string> CGeneralAutomationEventView::CollectedRows(bool fromCopySource)
{
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    GetEditList(scenes, notIn, eventScenes, events, true, fromCopySource, false, nullptr);
    std::vector<std::string> rows;
    for (CStdStr<char> const& scene : scenes)
        rows.push_back(std::string(scene));
    for (int e = 0; e < events.GetSize(); ++e)
        rows.push_back(std::string(eventScenes[e]) + "#" + std::to_string(events[e].m_nGlobalEventID));
    return rows;
}

void CGeneralAutomationEventView::OnClickedCopy(int)
{
    if (Grid() == nullptr)
        return;
    m_CopySource = m_CurrentItem;
    m_bCopyDone = true;
    Log(1, "copy str name is %s \n ************************", GetJogSceneNumberText().c_str());
}

void CGeneralAutomationEventView::OnClickedPaste(int)
{
    if (!m_bCopyDone)
        return;
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    GetEditList(scenes, notIn, eventScenes, events, true, true, false, nullptr);
    if (scenes.GetSize() == 0 && events.GetSize() == 0)
        return;
    m_aQuestionRows = CollectedRows(true);
    if (scenes.GetSize() != 0 && events.GetSize() != 0)
        Ask(enAskPaste, {"You cannot mix scenes and events in a multi copy operation ", "only scenes will be copied, do you wish to continue?",
                         "Destination scenes will be overwritten"});
    else if (scenes.GetSize() == 1)
        Ask(enAskPaste, {"Do you  want to copy the selected scene?", "Destination scenes will be overwritten", ""});
    else if (scenes.GetSize() > 1)
        Ask(enAskPaste, {"Do you  want to copy the selected scenes?", "Destination scenes will be overwritten", ""});
    else
        Ask(enAskPaste, {"Do you  want to copy the selected event?", "", ""});
}

void CGeneralAutomationEventView::DoPaste()
{
    if (Grid() == nullptr || m_pAutomationManager == nullptr)
        return;
    // The rows may have moved since the question (the service changed the show): act only on
    // those the question named.
    if (CollectedRows(true) != m_aQuestionRows)
    {
        Log(1, "%s", "paste: the marked rows changed since the question; nothing pasted\n");
        return;
    }
    CStdStr<char> const jog = GetJogSceneNumberText();
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    m_pAutomationManager->GetAutomationDataBaseCopy(copy, true);
    bool const hideEmpty = m_pAutomationManager->GetHideEmptyScenes();
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    if (m_bSetListMode)
    {
        // The mark numbers come in row order for marked scene and event rows alike: pair each
        // scene with its own.
        std::vector<int> kinds;
        if (CGridControl* grid = Grid())
            for (int r = 0; r < grid->GetCount(); ++r)
            {
                int const kind = grid->GetItemDataType(r);
                if ((kind == 0 || kind == 4) && grid->GetEditEnabled(r) != 0)
                    kinds.push_back(kind);
            }
        CArray<int, int> marks;
        GetEditList(scenes, notIn, eventScenes, events, false, false, true, &marks);
        std::vector<std::pair<int, CStdStr<char>>> ordered;
        for (int m = 0, s = 0; m < marks.GetSize() && m < static_cast<int>(kinds.size()); ++m)
            if (kinds[m] == 0 && s < scenes.GetSize())
                ordered.emplace_back(marks[m], scenes[s++]);
        std::stable_sort(ordered.begin(), ordered.end(), [](auto const& a, auto const& b) { return a.first < b.first; });
        scenes.clear();
        for (auto const& entry : ordered)
            scenes.Add(entry.second);
        m_bSetListMode = false;
    }
    else
        GetEditList(scenes, notIn, eventScenes, events, true, true, true, nullptr);
    CStdStr<char> const none("N/A");
    if (scenes.GetSize() > 0)
    {
        int source = 0;
        bool started = false;
        for (int k = 0; k < copy.GetSize() && source < scenes.GetSize(); ++k)
        {
            if (!started && copy[k].m_strScenePosition != jog)
                continue;
            started = true;
            if (hideEmpty && copy[k].m_strPointSceneName.empty())
                continue;
            CStdStr<char> const& from = scenes[source++];
            CStdStr<char> name;
            if (!GetSceneName(from, name))
                continue;
            if (std::string(name).find("(Copy)") == std::string::npos)
                name += "(Copy)";
            if (!from.empty())
                m_pAutomationManager->AddCopySceneMsg(from, copy[k].m_strScenePosition, name);
        }
        return;
    }
    for (int e = 0; e < events.GetSize(); ++e)
    {
        CArray<CGlobalEvent, CGlobalEvent> one;
        one.Add(events[e]);
        if (IsSafeScene(jog))
        {
            Log(1, "%s", "safe scene object added asted");
            m_pAutomationManager->RequestGlobalEventSceneChange(none, none, one, true);
        }
        else
        {
            Log(1, "%s", "scene object pasted");
            if (!GetSceneNameFromNumber(jog).empty())
                m_pAutomationManager->RequestGlobalEventPerSceneChange(jog, none, one, true);
        }
    }
}

char const* CGeneralAutomationEventView::DeleteQuestion(int scenes, int events)
{
    if (scenes == 1 && events == 0)
        return "Are you sure you want to delete this Scene?";
    if (scenes == 0 && events == 1)
        return "Are you sure you want to delete this Event?";
    if (scenes >= 2 && events == 0)
        return "Are you sure you want to delete these Scenes?";
    if (scenes == 0 && events >= 2)
        return "Are you sure you want to delete these Events?";
    if (scenes == 1 && events == 1)
        return "Are you sure you want to delete this Scene and Event?";
    return "Are you sure you want to delete these Scenes and Events?";
}

void CGeneralAutomationEventView::OnClickedDeleteButton(int)
{
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    GetEditList(scenes, notIn, eventScenes, events, true, false, false, nullptr);
    if (scenes.GetSize() == 0 && events.GetSize() == 0)
        return;
    m_aQuestionRows = CollectedRows(false);
    Ask(enAskDelete, {DeleteQuestion(scenes.GetSize(), events.GetSize()), ""});
}

void CGeneralAutomationEventView::DoEventDelete()
{
    if (CollectedRows(false) != m_aQuestionRows)
    {
        Log(1, "%s", "delete: the marked rows changed since the question; nothing deleted\n");
        return;
    }
    CArray<CStdStr<char>, CStdStr<char>> scenes, notIn, eventScenes;
    CArray<CGlobalEvent, CGlobalEvent> events;
    GetEditList(scenes, notIn, eventScenes, events, true, false, true, nullptr);
    if (scenes.GetSize() == 0 && events.GetSize() == 0)
        return;
    HideEditDialogs();
    if (CGridControl* grid = Grid())
        grid->SetSel(-1);
    if (m_pAutomationManager == nullptr)
        return;
    if (scenes.GetSize() == 1)
        m_pAutomationManager->AddDeleteRequest(scenes[0]);
    else if (scenes.GetSize() > 1)
        m_pAutomationManager->AddDeleteRequest(scenes);
    CStdStr<char> const none("N/A");
    for (int e = 0; e < events.GetSize(); ++e)
    {
        Log(1, "%s", "request delete \n");
        CArray<CGlobalEvent, CGlobalEvent> one;
        one.Add(events[e]);
        if (IsSafeScene(eventScenes[e]))
            m_pAutomationManager->RequestGlobalEventRemove(none, none, one, true);
        else
            m_pAutomationManager->RequestGlobalEventPerSceneRemove(eventScenes[e], none, one, true);
    }
}

void CGeneralAutomationEventView::OnClickedCut(int)
{
    if (m_pAutomationManager == nullptr)
        return;
    CArray<CAutomationDataBase, CAutomationDataBase> copy;
    m_pAutomationManager->GetAutomationDataBaseCopy(copy, false);
    Log(1, "%s", "Importing Midi Event\n");
    CStdStr<char> const none("N/A");
    for (CAutomationDataBase const& record : copy)
        for (CMidiEvent const& midi : record.m_aMidiEvents)
        {
            Log(1, "%s", "Importing Midi Event\n");
            if (GetSceneNameFromNumber(record.m_strScenePosition).empty())
                continue;
            CGlobalEvent event = DefaultTrigger(1, CGlobalEvent());
            event.SetDelay(midi.GetDelay());
            event.m_nGlobalEventID = 0;
            event.m_bEnabled = true;
            event.m_strEventName = "Event";
            CMidiEventStorage storage;
            storage.m_ulLineIOBox = static_cast<uint32_t>(midi.GetBoxID());
            storage.m_ulLineIOPort = 1;
            storage.m_ulMidiChannel = midi.GetMidiChannel();
            storage.m_ulMidiStatusByte = midi.GetCommand();
            char const data[2] = {static_cast<char>(midi.GetData1()), static_cast<char>(midi.GetData2())};
            storage.SetMidiData(data, 2);
            event.m_midiTriggerEventParams = storage;
            event.m_midiTriggeredEventParams = storage;
            event.m_ulTriggerEventType = 3;
            event.m_ulInternalEventType = 5;
            event.m_ulTriggeredEventType = 1;
            event.m_strSceneJump = "0.0";
            event.m_strNotesEventNotes = "Some notes to pop up";
            CArray<CGlobalEvent, CGlobalEvent> one;
            one.Add(event);
            m_pAutomationManager->RequestGlobalEventPerSceneChange(record.m_strScenePosition, none, one, true);
            m_bFilterSceneMidi = true;
        }
}

void CGeneralAutomationEventView::OnPositiveResponseFromCopyDialog(int)
{
    CGridControl* grid = Grid();
    if (grid == nullptr || grid->GetCurrentSel() < 0 || grid->GetCurrentSel() >= grid->GetCount())
        return;
    CStdStr<char> const from = SceneNumberToText(static_cast<uint32_t>(grid->GetItemData(grid->GetCurrentSel())));
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->AddCopySceneMsg(from, m_CopyDialog.GetCopySceneNumber(), m_CopyDialog.GetCopySceneName());
}
