#include "PerformancesView.h"

#include <time.h>

#include <cstdlib>
#include <limits>

#include "AutomationManager.h"
#include "AutomationPresetManager.h"
#include "BitmapButton.h"
#include "Button.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "FilingSystemManager.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "GridControl.h"
#include "LayoutTableBuilder.h"
#include "Meters.h"
#include "ServiceFileNames.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

using namespace Layout;

namespace
{
constexpr int kFileModule = 3;
constexpr int kQueryLayout = 98;
constexpr int kRenameLayout = 99;
constexpr int kPageTitle = 1005;
constexpr long kClose = 5299;
constexpr long kLoad = 5301;
constexpr long kConsoleCopy = 5302;
constexpr long kConsoleRename = 5303;
constexpr long kConsoleDelete = 5304;
constexpr long kUnused5305 = 5305;
constexpr long kRemovableLoad = 5306;
constexpr long kRemovableCopy = 5307;
constexpr long kRemovableRename = 5308;
constexpr long kRemovableDelete = 5309;
constexpr long kImport = 5310;
constexpr long kExport = 5311;
constexpr long kListShows = 5314;
constexpr long kListPresets = 5315;
constexpr long kListPrefs = 5316;
constexpr unsigned kAnswered = 11;
constexpr unsigned long kRowColour = 0x96f9f9f9ul;
constexpr unsigned long kRed = 0xff0000fful;
constexpr unsigned long kWhite = 0xfffffffful;
const char kNone[] = "<<none>>";
const char kValidCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
const CStdStr<char> strNULL;

constexpr SLayoutRow kFileButton =
    Control(kGenericSuperBitmapButton).Flags(0x23000002).Unbound().Colours(0xffffffffu, 0xff000000u).SizeToText(true);
constexpr SLayoutRow kNameBox = Control(kEditBoxControl).Flags(0x162).Text("None");
constexpr SLayoutRow kUseMeter = Control(kProgressBarControl).Images(1689, 1688);

constexpr SLayoutRow kPageRows[] = {
    kFileButton.Id(5300).At(7, 6).Images(6351, 6350).Label(1135).ToolTip(7029).SizeToText(false),
    kFileButton.Id(5301).At(38, 87).Images(6349, 6348).Label(1134).ToolTip(7001),
    kFileButton.Id(5302).At(283, 87).Images(6341, 6340).Label(1138).ToolTip(7025),
    kFileButton.Id(5303).At(342, 87).Images(6345, 6344).Label(1168).ToolTip(7026),
    kFileButton.Id(5304).At(415, 87).Images(6337, 6336).Label(1139).ToolTip(7009),
    kFileButton.Id(5299).At(66, 6).Images(1448, 1448).Label(1156).ToolTip(7031),
    kFileButton.Id(5307).At(788, 87).Images(6341, 6340).Label(1138).ToolTip(7025),
    kFileButton.Id(5308).At(847, 87).Images(6345, 6344).Label(1168).ToolTip(7026),
    kFileButton.Id(5309).At(920, 87).Images(6337, 6336).Label(1139).ToolTip(7009),
    kFileButton.Id(5310).At(437, 636).Images(6383, 6383).Label(2085).ToolTip(7027),
    kFileButton.Id(5311).At(518, 636).Images(6382, 6382).Label(2086).ToolTip(7028),
    Row(5312, kGridControl).Rect(40, 119, 480, 620),
    Row(5313, kGridControl).Rect(544, 118, 984, 619),
    kUseMeter.Id(7820).At(279, 47),
    kUseMeter.Id(7821).At(783, 47),
    kFileButton.Id(5318).At(38, 636).Images(6379, 6380).Label(2084).ToolTip(7030).SizeToText(false),
    kNameBox.Id(5525).Rect(234, 7, 499, 25),
    kNameBox.Id(15823).Rect(526, 7, 793, 27),
};

void Log(const char* format, const char* a = "", const char* b = "")
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, kFileModule, format, a, b);
}

void LogNumber(const char* format, long n, const char* text = "")
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, kFileModule, format, n, text);
}

void Trace(const char* format, const char* a = "")
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, format, a);
}

bool Loaded(const CStdStr<char>& name) { return !name.empty() && name != kNone; }

bool HasValidCharacter(const CStdStr<char>& text) { return text.find_first_of(kValidCharacters) != std::string::npos; }

void RemoveFirst(CStdStr<char>& text, const CStdStr<char>& part)
{
    if (part.empty())
        return;
    const size_t at = text.find(part);
    if (at != std::string::npos)
        text.erase(at, part.size());
}
}  // namespace

void CPerformancesView::BuildLayout(CLayoutTableBuilder& table) { table.Parent(kLayoutParent).Add(kPageRows); }

// ---- construction -------------------------------------------------------------------------------

CPerformancesView::CPerformancesView(CFilingSystemManager* filing, CFilingSystemManager* secondFiling, Logging::ILog&)
    : m_pFilingSystemManager(filing), m_pSecondFilingSystemManager(secondFiling)
{
    m_dlgReplication.m_pFilingSystemManager = filing;
    m_dlgReplication.m_pSecondFilingSystemManager = secondFiling;
    m_dlgMessage.RemoveCancelButton(true);
    Log("CPerformancesView::CPerformancesView: called\n");
    if (m_pFilingSystemManager != nullptr)
    {
        Log("CPerformancesView::CPerformancesView: setting view\n");
        m_pFilingSystemManager->SetView(this);
    }
    SetObjectName("CPerformancesView");
    for (int i = 1; i <= kRowItems; ++i)
    {
        CStdStr<char> item;
        item.Format("Item %d ", i);
        m_arrRowItems.Add(item);
        m_arrRenameItems.Add(item);
    }
    m_aFileTypes[EFILETYPE_SHOW] = {".show", "Show", CFilingSystemManager::cucFileTypeShow};
    m_aFileTypes[EFILETYPE_PREFS] = {".prefs", "Prefs", CFilingSystemManager::cucFileTypePreferences};
    m_aFileTypes[EFILETYPE_PRESET] = {"", "Preset", CFilingSystemManager::cucFileTypePresets};
}

CPerformancesView::~CPerformancesView()
{
    // The client calls OnNotify under its cache lock; SetView takes the same lock, so once it
    // returns no notification is running and none can start.
    if (m_pFilingSystemManager != nullptr)
        m_pFilingSystemManager->SetView(nullptr);
    m_pFilingSystemManager = nullptr;
}

// ---- notifications ------------------------------------------------------------------------------

bool CPerformancesView::OnNotify(unsigned type, long const* data, long* reply)
{
    if (type == CFilingSystemManager::cuViewNotifyRemovableState)
        SetDisplayState(data, reply);
    else if (type == CFilingSystemManager::cuViewNotifyError)
        SetErrorState(data, reply);
    return true;
}

long CPerformancesView::SetDisplayState(long const* data, long*)
{
    if (data == nullptr)
        return 0;
    // The window's dirty mark belongs to the GUI thread: the next update sets it.
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    m_nDisplayState = *reinterpret_cast<const int*>(data);
    m_bDisplayStateChanged = true;
    return 0;
}

long CPerformancesView::SetErrorState(long const* data, long*)
{
    if (data == nullptr)
        return 0;
    const auto* record = reinterpret_cast<const tFilingErrorRecord*>(data);
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, kFileModule, "CPerformancesView::SetErrorState: error flag %d, error %s\n",
                           record->bError ? 1 : 0, record->strText.c_str());
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    m_bErrorPending = record->bError;
    if (record->bError)
        m_strErrorText = record->strText;
    return 0;
}

int CPerformancesView::GetDisplayState()
{
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    return m_nDisplayState;
}

// ---- file types ---------------------------------------------------------------------------------

CStdStr<char> CPerformancesView::GetFileTypeDescription(EFileTypes type) const
{
    return type >= EFILETYPE_SHOW && type <= EFILETYPE_PRESET ? m_aFileTypes[type].m_strDescription : CStdStr<char>();
}

CStdStr<char> CPerformancesView::GetFileTypeExtension(EFileTypes type) const
{
    return type >= EFILETYPE_SHOW && type <= EFILETYPE_PRESET ? m_aFileTypes[type].m_strExtension : CStdStr<char>();
}

unsigned char CPerformancesView::GetFileTypeID(EFileTypes type) const
{
    return type >= EFILETYPE_SHOW && type <= EFILETYPE_PRESET ? m_aFileTypes[type].m_ucFileType : 255;
}

CPerformancesView::EFileTypes CPerformancesView::GetFileType(unsigned char code) const
{
    switch (code)
    {
    case 0: return EFILETYPE_PREFS;
    case 1: return EFILETYPE_PRESET;
    case 2: return EFILETYPE_SHOW;
    default: return EFILETYPE_UNKNOWN;
    }
}

unsigned char CPerformancesView::GetFileTypeIDFromDescription(CStdStr<char> const& description) const
{
    if (description.empty())
        return 255;
    for (const tFileTypeEntry& entry : m_aFileTypes)
        if (entry.m_strDescription == description)
            return entry.m_ucFileType;
    return 255;
}

const CStdStr<char>& CPerformancesView::GetFileTypeExtension(CStdStr<char> const& description) const
{
    if (!description.empty())
        for (const tFileTypeEntry& entry : m_aFileTypes)
            if (entry.m_strDescription == description)
                return entry.m_strExtension;
    return strNULL;
}

// ---- window -------------------------------------------------------------------------------------

void CPerformancesView::OnInitDynamicResources()
{
    CLayoutTableBuilder table(*GetGlobalResourceList());
    BuildLayout(table);
}

void CPerformancesView::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    struct
    {
        CDialog* dialog;
        int layout;
    } boxes[] = {{&m_dlgQuery, kQueryLayout}, {&m_dlgRename, kRenameLayout}, {&m_dlgMessage, kQueryLayout}};
    for (auto& box : boxes)
    {
        box.dialog->CreateWindow(this, CRect(10, 10, 400, 150), CStdStr<char>("O.k"), 0);
        AddToMap(box.dialog);
        box.dialog->InitialiseFonts();
        box.dialog->OnInitDynamicResources();
        box.dialog->AddWndDynamicResources(box.layout);
        box.dialog->OnInit();
    }
    const CRect size = WndImageBounds(CFileSystemReplicationDlg::kBackgroundImage);
    m_dlgReplication.CreateWindow(this, CRect(20, 30, 20 + size.Width(), 30 + size.Height()), CStdStr<char>(), -1);
    AddToMap(&m_dlgReplication);
    m_dlgReplication.InitialiseFonts();
    m_dlgReplication.OnInitDynamicResources();
    m_dlgReplication.OnPostCreate();
    m_dlgReplication.OnInit();
}

void CPerformancesView::OnInit()
{
    static const struct
    {
        const char* heading;
        int width;
    } columns[8] = {{"Name", 160}, {"Size(MB)", 80}, {"Date", 150}, {"Type", 55}, {".", 165}, {".", 165}, {".", 165}, {"", 165}};
    for (long id : {kConsoleList, kRemovableList})
    {
        CGridControl* grid = Grid(id);
        if (grid == nullptr)
            continue;
        grid->SetMultiSel(false);
        grid->m_nColumns = 8;
        for (int c = 0; c < 8; ++c)
        {
            grid->SetColumnNameAndWidth(columns[c].heading, columns[c].width, c);
            grid->m_aColumnAlign[c] = 0;
        }
    }
    if (auto* shows = dynamic_cast<CButton*>(GetDynamicResource(kListShows)))
        shows->ToggleButtonState();
    m_bRefreshLists = true;
}

void CPerformancesView::SetVisible(bool visible)
{
    if (visible && m_pFilingSystemManager != nullptr)
        m_bRefreshLists = true;
    CView::SetVisible(visible);
}

bool CPerformancesView::OnPaint(CDC* dc)
{
    if (dc != nullptr)
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->SetFont(pool->GetDorvTextBoxFont());
    const int state = GetDisplayState();
    if (state >= 0 && state <= 2)
        DrawBackGround(dc, 1685 + state);
    for (long id : {kRemovableList, kUnused5305, kRemovableLoad, kRemovableCopy, kRemovableRename, kRemovableDelete, kImport,
                    kExport})
        if (CWnd* control = GetDynamicResource(id))
            control->SetVisible(state == 2);
    if (dc != nullptr)
        DrawPageString(dc, kPageTitle);
    return CWnd::OnPaint(dc);
}

template <typename T>
void CPerformancesView::SetControlTextAttributes(int id, int size, bool bold, bool italic, unsigned long const& colour,
                                                 bool fill, int length, bool clip)
{
    auto* box = dynamic_cast<T*>(GetDynamicResource(id));
    if (box == nullptr)
        return;
    box->m_ulTextColour = colour;
    box->m_bUseTextColour = true;
    if (CUTF8StringTable* table = GetUTFTable())
        box->SetFont(table->LookupFont(table->m_nLanguage, size, bold, italic));
    box->m_bDrawBackGround = fill;
    box->SetClipTextFull(clip);
    if (length != -1)
        box->m_nMaxChars = length;
}

bool CPerformancesView::OnUpdateControlWithGlobalData()
{
    // 1. Unsaved marks (both clients are needed).
    bool unsaved = false;
    if (m_pAutomationManager != nullptr && m_pAutomationPresetManager != nullptr)
    {
        const bool showDirty = m_pAutomationManager->GetIsDirty();
        const bool presetDirty = m_pAutomationPresetManager->GetIsDirty();
        SetControlTextAttributes<CTextBox>(kShowName, 12, true, false, showDirty ? kRed : kWhite, false, 255, true);
        SetControlTextAttributes<CTextBox>(kPresetName, 12, true, false, presetDirty ? kRed : kWhite, false, 255, true);
        unsaved = showDirty || presetDirty;
    }
    // 2. The save button.
    if (auto* save = dynamic_cast<CBitmapButton*>(GetDynamicResource(kSaveButton)))
    {
        if (unsaved)
            save->LoadButtonImages(6352, 6350, 6350, 6352);
        else
            save->LoadButtonImages(6351, 6350, 6350, 6351);
    }
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        if (m_bDisplayStateChanged)
            SetDirty(true);
        m_bDisplayStateChanged = false;
    }
    // 3. A filing error waiting to be shown.
    if (m_pFilingSystemManager != nullptr &&
        m_pFilingSystemManager->GetConnectionState() == CFilingSystemManager::ECONNECTION_STATE_CONNECTED)
    {
        bool show = false;
        CStdStr<char> text;
        {
            std::lock_guard<std::mutex> lock(m_notifyMutex);
            show = m_bErrorPending;
            text = m_strErrorText;
            m_bErrorPending = false;
        }
        if (show)
        {
            // A fresh box: lines of an earlier message never show under this one.
            m_dlgMessage.ClearText();
            CStdStr<char> lines[4];
            SplitErrorText(text, lines);
            for (int line = 0; line < 4; ++line)
                m_dlgMessage.SetMessageBoxText(lines[line], line);
            Log("CPerformancesView::OnUpdateControlWithGlobalData - raising dialog\n");
            m_dlgMessage.CentreDialog();
            m_dlgMessage.DoModal();
            m_dlgMessage.SetFocus(true);
        }
    }
    // 4. Lists and meters (before the sync state, which clears the console's files-changed mark).
    UpdateLists();
    // 5. The file sync state.
    if (!(g_vptGlobalGUIPathType == 1 && g_nGlobalGUIBayNumber > 2))
    {
        CFileSystemReplicationDlg::TSyncMap first, second;
        CFileSystemReplicationDlg::TFileList firstPairs, secondPairs;
        const bool same = CFileSystemReplicationDlg::GenerateReplicationState(
            m_pFilingSystemManager, m_pSecondFilingSystemManager, first, second, firstPairs, secondPairs, false);
        auto* sync = dynamic_cast<CBitmapButton*>(GetDynamicResource(kFileSyncButton));
        if (sync != nullptr && m_pFilingSystemManager != nullptr)
        {
            const int image = same ? 6379 : 6381;
            sync->LoadButtonImages(image, image, image, image);
        }
    }
    // 6. Loaded file names.
    if (m_pAutomationManager != nullptr)
        if (CWnd* box = GetDynamicResource(kShowName))
            box->SetWindowText(CStdStr<char>("Show File: ") + m_pAutomationManager->GetCurrentShowFile());
    if (m_pAutomationPresetManager != nullptr)
        if (CWnd* box = GetDynamicResource(kPresetName))
            box->SetWindowText(CStdStr<char>("Preset File: ") + m_pAutomationPresetManager->GetCurrentLoadedFiled());
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CPerformancesView::OnNotifyParent(CWnd* sender, unsigned code, long a, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr)
    {
        switch (sender->GetResourceID())
        {
        case kClose: OnClickedConsoleUnload(0); break;
        case kSaveButton: OnClickedConsoleSave(0); break;
        case kLoad: OnClickedConsoleLoad(0); break;
        case kConsoleCopy: OnClickedConsoleClone(0); break;
        case kConsoleRename: OnClickedConsoleRename(0); break;
        case kConsoleDelete: OnClickedConsoleRemove(0); break;
        case kRemovableLoad: OnClickedRemoveableLoad(0); break;
        case kRemovableCopy: OnClickedRemoveableCopy(0); break;
        case kRemovableRename: OnClickedRemoveableMove(0); break;
        case kRemovableDelete: OnClickedRemoveableDelete(0); break;
        case kImport: OnClickedConsoleImport(0); break;
        case kExport: OnClickedConsoleExport(0); break;
        case kListShows: OnClickedListShows(0); break;
        case kListPresets: OnClickedListPresets(0); break;
        case kListPrefs: OnClickedListPrefs(0); break;
        case kFileSyncButton: OnClickedFileSync(0); break;
        default: break;
        }
    }
    else if (code == kAnswered && sender == &m_dlgQuery)
        OnPositiveResponseFromDialog(static_cast<int>(a));
    else if (code == kAnswered && sender == &m_dlgRename)
        OnPositiveResponseFromRenameDialog(static_cast<int>(a));
    return true;
}

void CPerformancesView::OnClickedListShows(int)
{
    Log("CPerformancesView::OnClickedListShows - CLICKED!\n");
    if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(kListShows)))
    {
        m_bListShows = button->GetButtonState() != 0;
        Log(m_bListShows ? "CPerformancesView::OnClickedListShows - DOWN!\n" : "CPerformancesView::OnClickedListShows - UP!\n");
    }
    m_bRefreshLists = true;
}

void CPerformancesView::OnClickedListPresets(int)
{
    Log("CPerformancesView::OnClickedListPresets - CLICKED!\n");
    if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(kListPresets)))
    {
        m_bListPresets = button->GetButtonState() != 0;
        Log(m_bListPresets ? "CPerformancesView::OnClickedListPresets - DOWN!\n"
                           : "CPerformancesView::OnClickedListPresets - UP!\n");
    }
    m_bRefreshLists = true;
}

void CPerformancesView::OnClickedListPrefs(int)
{
    Log("CPerformancesView::OnClickedListPrefs - CLICKED!\n");
    if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(kListPrefs)))
    {
        m_bListPrefs = button->GetButtonState() != 0;
        Log(m_bListPrefs ? "CPerformancesView::OnClickedListPrefs - DOWN!\n" : "CPerformancesView::OnClickedListPrefs - UP!\n");
    }
    m_bRefreshLists = true;
}

void CPerformancesView::OnClickedFileSync(int)
{
    if (g_vptGlobalGUIPathType == 1 && g_nGlobalGUIBayNumber > 2)
        return;
    m_dlgReplication.CentreDialog();
    m_dlgReplication.DoModal();
    m_dlgReplication.SetFocus(true);
}

void CPerformancesView::SplitErrorText(const CStdStr<char>& text, CStdStr<char> (&lines)[4])
{
    for (CStdStr<char>& line : lines)
        line.clear();
    size_t start = 0;
    for (int line = 0; start <= text.size(); ++line)
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        CStdStr<char> part = text.substr(start, end - start);
        if (part.empty())
            break;
        const bool cut = part.size() > 99;
        if (cut)
            part.resize(99);
        // The box has four lines: a fifth or later line takes the first one's place.
        lines[line < 4 ? line : 0] = part;
        if (cut || end == text.size())
            break;
        start = end + 1;
    }
}

// ---- lists and meters ---------------------------------------------------------------------------

CGridControl* CPerformancesView::Grid(long id) const { return dynamic_cast<CGridControl*>(GetDynamicResource(id)); }

void CPerformancesView::CopySelFromListToArray(CArray<int, int>& rows, CGridControl* grid)
{
    rows.RemoveAll();
    if (grid == nullptr)
        return;
    for (int r = 0; r < grid->GetMultiSelSize(); ++r)
        if (grid->GetMultiSelAt(r))
            rows.Add(r);
}

void CPerformancesView::CopySelFromArrayToList(CArray<int, int>& rows, CGridControl* grid)
{
    if (grid == nullptr)
        return;
    for (int i = 0; i < rows.GetSize(); ++i)
        if (rows[i] >= 0 && rows[i] < grid->GetMultiSelSize())
            grid->SetMultiSelAt(rows[i], true);
}

CStdStr<char> CPerformancesView::SizeText(uint32_t bytes)
{
    CStdStr<char> text;
    if (bytes >= 1024001u)
        text.Format("%.2f", static_cast<double>(static_cast<float>(bytes) / 1024000.0f));
    else
        text.Format("%.2fK", static_cast<double>(static_cast<float>(bytes) * (1.0f / 1024.0f)));
    return text;
}

CStdStr<char> CPerformancesView::DateText(uint32_t seconds)
{
    const time_t when = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&when, &local);
    CStdStr<char> text;
    text.Format("%02d:%02d:%02d - %02d/%02d/%04d ", local.tm_hour, local.tm_min, local.tm_sec, local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900);
    text.resize(text.size() - 1);
    return text;
}

CStdStr<char> CPerformancesView::GenerateCapacityText(const char* prefix, unsigned long kilobytes)
{
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    uint32_t size = static_cast<uint32_t>(kilobytes);
    int divisions = 0;
    while (size >= 1024 && divisions < 3)
    {
        size /= 1024;
        ++divisions;
    }
    CStdStr<char> text;
    if (prefix == nullptr)
        text.Format("%lu%s", static_cast<unsigned long>(size), units[divisions]);
    else
        text.Format("%s%lu%s", prefix, static_cast<unsigned long>(size), units[divisions]);
    return text;
}

float CPerformancesView::UsePercentage(uint32_t total, uint32_t used)
{
    // A device that reports no capacity is shown empty rather than divided by zero.
    if (total == 0)
        return 0.0f;
    return static_cast<float>(used) / static_cast<float>(total) * 100.0f;
}

void CPerformancesView::UpdateLists()
{
    if (m_pFilingSystemManager == nullptr)
        return;
    const bool devicesChanged = m_pFilingSystemManager->HadDevicesUpdate();
    std::list<FileSystemInterface::CDeviceDescription> devices;
    bool fetched = false;
    if (devicesChanged || m_bRefreshLists)
    {
        m_pFilingSystemManager->GetDevices(devices);
        fetched = true;
        bool console = false, removable = false;
        for (const FileSystemInterface::CDeviceDescription& device : devices)
        {
            const bool isConsole = device.GetDeviceID() == 0;
            (isConsole ? console : removable) = true;
            CWnd* wnd = GetDynamicResource(isConsole ? kConsoleMeter : kRemovableMeter);
            if (!isConsole && wnd != nullptr)
                wnd->SetVisible(true);
            if (auto* meter = dynamic_cast<CProgressBarControl*>(wnd))
            {
                const uint32_t total = static_cast<uint32_t>(device.GetCapacity());
                const uint32_t used = static_cast<uint32_t>(device.GetUsedCapacity());
                meter->SetPercentage(UsePercentage(total, used));
                meter->SetLeftText(GenerateCapacityText(nullptr, used));
                meter->SetRightText(GenerateCapacityText("/", total));
            }
        }
        if (!removable)
            if (auto* meter = dynamic_cast<CProgressBarControl*>(GetDynamicResource(kRemovableMeter)))
            {
                meter->SetPercentage(0.0f);
                meter->SetLeftText("N/A");
                meter->SetRightText("");
                meter->SetVisible(false);
            }
        if (!console)
            if (auto* meter = dynamic_cast<CProgressBarControl*>(GetDynamicResource(kConsoleMeter)))
            {
                meter->SetPercentage(0.0f);
                meter->SetLeftText("N/A");
                meter->SetRightText("");
            }
    }
    if (!(devicesChanged || m_pFilingSystemManager->HadFilesUpdate() || m_bRefreshLists))
        return;
    CGridControl* lists[2] = {Grid(kConsoleList), Grid(kRemovableList)};
    for (CGridControl* grid : lists)
        if (grid != nullptr)
        {
            grid->SaveGridControlState();
            grid->Clear();
            grid->RestoreControlState(false);
        }
    if (!fetched)
        m_pFilingSystemManager->GetDevices(devices);
    // The map holds the removable files of this refill only; each list counts its own rows.
    m_mapFileDevice.clear();
    int rows[2] = {0, 0};
    for (const FileSystemInterface::CDeviceDescription& device : devices)
    {
        const unsigned long id = device.GetDeviceID();
        const int list = id == 0 ? 0 : 1;
        const std::vector<CFileInfo> files = m_pFilingSystemManager->GetFiles(id, false);
        FillList(lists[list], files, id, rows[list]);
    }
    for (CGridControl* grid : lists)
        if (grid != nullptr)
            grid->CopySelFromArrayToList();
    m_bRefreshLists = false;
}

void CPerformancesView::FillList(CGridControl* grid, const std::vector<CFileInfo>& files, unsigned long device, int& row)
{
    for (const CFileInfo& file : files)
    {
        const unsigned char type = file.m_ucFileType;
        if ((type == CFilingSystemManager::cucFileTypeShow && !m_bListShows) ||
            (type == CFilingSystemManager::cucFileTypePreferences && !m_bListPrefs) ||
            (type == CFilingSystemManager::cucFileTypePresets && !m_bListPresets) || type > 2)
            continue;
        if (row >= m_arrRowItems.GetSize())
            continue;
        if (device != 0)
            m_mapFileDevice[file.m_strName] = static_cast<uint32_t>(device);
        if (grid == nullptr)
            continue;
        grid->AddItem(m_arrRowItems[row], 0, kRowColour, 0, 0, -1, -1, 1.0f, -1, false, false, 0xff000000ul, -1);
        grid->SetColumnString(file.m_strName, 0, row);
        grid->SetColumnString(DateText(file.m_ulTime), 2, row);
        grid->SetColumnString(SizeText(file.m_ulSize), 1, row);
        grid->SetItemData2UL(row, type);
        grid->SetColumnString(GetFileTypeDescription(GetFileType(type)), 3, row);
        ++row;
    }
}

unsigned long CPerformancesView::DeviceIDFromName(std::string name)
{
    Log("CPerformancesView::DeviceIDFromName - looking for %s\n", name.c_str());
    auto found = m_mapFileDevice.find(name);
    if (found == m_mapFileDevice.end())
        return 0;
    LogNumber("CPerformancesView::DeviceIDFromName - found %d\n", static_cast<long>(found->second));
    return found->second;
}

// ---- questions and answers ----------------------------------------------------------------------

void CPerformancesView::Ask(int function, std::initializer_list<const char*> lines)
{
    m_dlgQuery.ClearText();
    m_dlgQuery.SetDialogFunction(function);
    int line = 0;
    for (const char* text : lines)
        m_dlgQuery.SetMessageBoxText(text, line++);
    m_dlgQuery.CentreDialog();
    m_dlgQuery.DoModal();
    m_dlgQuery.SetFocus(true);
}

void CPerformancesView::Notice(const char* text, const char* second)
{
    m_dlgMessage.ClearText();
    m_dlgMessage.SetMessageBoxText(text, 0);
    if (second != nullptr)
        m_dlgMessage.SetMessageBoxText(second, 1);
    m_dlgMessage.CentreDialog();
    m_dlgMessage.DoModal();
    m_dlgMessage.SetFocus(true);
}

bool CPerformancesView::AcceptRemovableName(const CStdStr<char>& name)
{
    if (IsPlainServiceFileName(name))
        return true;
    Log("CPerformancesView - refused removable file name \"%s\"\n", name.c_str());
    Notice("This file name cannot be used.", "Names with / \\ .. or control characters are refused.");
    return false;
}

bool CPerformancesView::Select(long listID)
{
    CGridControl* grid = Grid(listID);
    if (grid != nullptr)
        m_nSelectedRow = grid->GetCurrentSel();
    if (m_nSelectedRow < 0)
        return false;
    m_strPendingName = grid != nullptr ? grid->GetColumnString(0, m_nSelectedRow) : CStdStr<char>();
    m_ucPendingType = grid != nullptr && m_nSelectedRow < grid->GetCount()
                          ? static_cast<unsigned char>(grid->GetItemData2UL(m_nSelectedRow) & 0xff)
                          : 255;
    return true;
}

bool CPerformancesView::StillSelected(long listID, CStdStr<char>& name, unsigned char& type, CStdStr<char>* description)
{
    CGridControl* grid = Grid(listID);
    if (grid == nullptr || m_nSelectedRow < 0 || m_nSelectedRow >= grid->GetCount())
        return false;
    name = grid->GetColumnString(0, m_nSelectedRow);
    type = static_cast<unsigned char>(grid->GetItemData2UL(m_nSelectedRow) & 0xff);
    if (name != m_strPendingName || type != m_ucPendingType)
    {
        Log("CPerformancesView - the row asked about changed; nothing sent\n");
        return false;
    }
    if (description != nullptr)
        *description = grid->GetColumnString(3, m_nSelectedRow);
    return true;
}

bool CPerformancesView::Send(int type, unsigned char fileType, unsigned long device, unsigned long device2,
                             const CStdStr<char>& name, const CStdStr<char>& name2, bool flag)
{
    if (fileType == 255)
    {
        Log("CPerformancesView::OnPositiveResponseFromDialog -  unknown file type\n");
        return false;
    }
    if (!m_pFilingSystemManager->AddRequest(static_cast<CFilingSystemManager::REQUEST_TYPE>(type), fileType, device, device2,
                                            name, name2, flag, -1, 0, nullptr, nullptr, nullptr))
    {
        Log("CPerformancesView::OnPositiveResponseFromDialog - add request failed\n");
        return false;
    }
    return true;
}

void CPerformancesView::OnClickedConsoleSave(int)
{
    if (m_pAutomationManager != nullptr && Loaded(m_pAutomationManager->GetCurrentShowFile()) &&
        !m_pAutomationManager->GetHasNonEmptyScenes())
    {
        Ask(enConsoleSaveNoScenes, {"Warning - Saving a Show with no scenes stored will ",
                                    "mean the loss of settings other than global preferences.",
                                    "To store the entire console settings, first Store a scene, ", "and then save the Show."});
        return;
    }
    ConsoleSave();
}

void CPerformancesView::ConsoleSave()
{
    const CStdStr<char> show = m_pAutomationManager != nullptr ? m_pAutomationManager->GetCurrentShowFile() : CStdStr<char>();
    const CStdStr<char> preset =
        m_pAutomationPresetManager != nullptr ? m_pAutomationPresetManager->GetCurrentLoadedFiled() : CStdStr<char>();
    if (Loaded(show) || Loaded(preset))
        Ask(enConsoleSave, {"Are you sure you want to save all loaded files?"});
    else
        Ask(enConsoleNewShow, {"Do you want to create a new show file?"});
}

void CPerformancesView::OnClickedConsoleLoad(int)
{
    CGridControl* grid = Grid(kConsoleList);
    if (grid == nullptr)
        return;
    if (grid->GetCurrentSel() < 0)
    {
        Notice("There is nothing selected to load");
        return;
    }
    Select(kConsoleList);
    if (m_ucPendingType == CFilingSystemManager::cucFileTypePresets)
    {
        if (m_pAutomationPresetManager != nullptr && m_pAutomationPresetManager->GetIsDirty())
            Ask(enConsoleLoad, {"The Preset library is unsaved.", "Are you sure you want to load this preset?"});
        else
            Ask(enConsoleLoad, {"Are you sure you want to load this preset?"});
    }
    else if (m_pAutomationManager != nullptr && m_pAutomationManager->GetIsDirty())
        Ask(enConsoleLoad, {"The Automation is unsaved.", "Are you sure you want to load this show?"});
    else
        Ask(enConsoleLoad, {"Are you sure you want to load this show?"});
}

void CPerformancesView::OnClickedConsoleClone(int)
{
    if (Select(kConsoleList))
        Ask(enConsoleClone, {"Are you sure you want to Copy?"});
}

void CPerformancesView::OnClickedConsoleRemove(int)
{
    Log("CPerformancesView::OnClickedConsoleRemove - called\n");
    if (Select(kConsoleList))
        Ask(enConsoleRemove, {"Are you sure you want to Remove?"});
}

void CPerformancesView::OnClickedRemoveableDelete(int)
{
    if (!Select(kRemovableList) || !AcceptRemovableName(m_strPendingName))
        return;
    CStdStr<char> line;
    line.Format("Are you sure you want to Delete %s", m_strPendingName.c_str());
    Ask(enRemoveableDelete, {line.c_str()});
}

void CPerformancesView::OnClickedConsoleUnload(int)
{
    if (m_pAutomationManager == nullptr || m_pAutomationPresetManager == nullptr)
        return;
    if (m_pAutomationManager->GetIsDirty() || m_pAutomationPresetManager->GetIsDirty())
        Ask(enConsoleUnload, {"Some files are unsaved.", "Are you sure you want to unload all?"});
    else
        Ask(enConsoleUnload, {"Are you sure you want to unload all?"});
}

void CPerformancesView::OnClickedRemoveableCopy(int)
{
    if (Select(kRemovableList) && AcceptRemovableName(m_strPendingName))
        Ask(enRemoveableCopy, {"Are you sure you want to Copy?"});
}

void CPerformancesView::OnClickedConsoleImport(int)
{
    m_nSelectedRow = -1;
    if (!Select(kRemovableList) || m_pFilingSystemManager == nullptr || !AcceptRemovableName(m_strPendingName))
        return;
    bool exists = false;
    for (const CFileInfo& file : m_pFilingSystemManager->GetFiles(0, false))
        exists |= file.m_strName == m_strPendingName;
    if (exists)
        Ask(enConsoleImport, {"This file already exists on the internal device", "Are you sure you want to Import?"});
    else
        Ask(enConsoleImport, {"Are you sure you want to Import?"});
}

void CPerformancesView::OnClickedConsoleExport(int)
{
    m_nSelectedRow = -1;
    if (!Select(kConsoleList) || m_pFilingSystemManager == nullptr)
        return;
    if (!m_pFilingSystemManager->IsRemovableDeviceAvailable(nullptr, nullptr))
    {
        Notice("There is no external device to export to");
        return;
    }
    auto found = m_mapFileDevice.find(m_strPendingName);
    const bool exists = found != m_mapFileDevice.end() && found->second != 0;
    bool unsaved = false;
    if (m_pAutomationManager != nullptr && m_pAutomationManager->GetCurrentShowFile() == m_strPendingName)
        unsaved = m_pAutomationManager->GetIsDirty();
    else if (m_pAutomationPresetManager != nullptr && m_pAutomationPresetManager->GetCurrentLoadedFiled() == m_strPendingName)
        unsaved = m_pAutomationPresetManager->GetIsDirty();
    if (exists && unsaved)
        Ask(enConsoleExport, {"The file you are about to export contains unsaved data",
                              "and this file already exists on an external device", "Are you sure you want to Export?"});
    else if (exists)
        Ask(enConsoleExport, {"This file already exists on an external device", "Are you sure you want to Export?"});
    else if (unsaved)
        Ask(enConsoleExport, {"The file you are about to export contains unsaved data.", "Are you sure you want to Export?"});
    else
        Ask(enConsoleExport, {"Are you sure you want to Export?"});
}

void CPerformancesView::OnPositiveResponseFromDialog(int function)
{
    LogNumber("CPerformancesView::OnPositiveResponseFromDialog - reason %d\n", function);
    CStdStr<char> name, description;
    unsigned char type = 255;
    switch (function)
    {
    case enConsoleSave:
        if (m_pAutomationManager != nullptr)
            m_pAutomationManager->AddRequest(CAutomationManager::RT_SAVE_SHOW);
        if (m_pAutomationPresetManager != nullptr)
            m_pAutomationPresetManager->SaveLoadedPresetFile();
        break;
    case enConsoleLoad:
        Trace("Console LOAD \n");
        if (!StillSelected(kConsoleList, name, type) || type == 255)
            break;
        if (type == CFilingSystemManager::cucFileTypePresets)
        {
            Trace("Console LOAD \n");
            if (m_pAutomationPresetManager != nullptr)
                m_pAutomationPresetManager->LoadPresetFile(name);
        }
        else
        {
            // Preferences files load through the show request too.
            Trace("Requesting LOAD Show \n");
            if (m_pAutomationManager != nullptr)
            {
                Trace("test m_pAutomationManager %s\n", name.c_str());
                if (!name.empty())
                {
                    Trace("Requesting LOAD Show pre reQ \n");
                    m_pAutomationManager->AddRequest(CAutomationManager::RT_LOAD_SHOW, 0, 0, name);
                }
            }
        }
        break;
    case enConsoleClone:
        LogNumber("Making request enConsoleClone, selection %d\n", m_nSelectedRow);
        if (m_pFilingSystemManager == nullptr || !StillSelected(kConsoleList, name, type, &description))
            break;
        {
            LogNumber("CPerformancesView::OnPositiveResponseFromDialog - list %d copying %s\n", m_nSelectedRow, name.c_str());
            const CStdStr<char>& extension = GetFileTypeExtension(description);
            Log("desc %s, ext %s\n", description.c_str(), extension.c_str());
            const CStdStr<char> copy = AddCopyFileAppend(0, name, extension);
            if (copy.empty())
                Log("CPerformancesView::OnPositiveResponseFromDialog - no name for the copy; nothing sent\n");
            else
                Send(CFilingSystemManager::RT_COPY_FILE, type, 0, 0, name, copy, true);
        }
        break;
    case enConsoleRemove:
        Log("Making request enConsoleRemove\n");
        if (m_pFilingSystemManager == nullptr || !StillSelected(kConsoleList, name, type))
            break;
        LogNumber("CPerformancesView::OnPositiveResponseFromDialog - list %d deleting %s\n", m_nSelectedRow, name.c_str());
        Send(CFilingSystemManager::RT_DELETE_FILE, type, 0, 0, name, "", true);
        break;
    case enRemoveableCopy:
        Log("Making request enRemoveableCopy\n");
        if (m_pFilingSystemManager == nullptr || !StillSelected(kRemovableList, name, type, &description))
            break;
        {
            LogNumber("CPerformancesView::OnPositiveResponseFromDialog - list %d copying %s\n", m_nSelectedRow, name.c_str());
            const unsigned long device = DeviceIDFromName(name);
            if (device == 0 || !AcceptRemovableName(name))
                break;
            const CStdStr<char> copy = AddCopyFileAppend(device, name, GetFileTypeExtension(description));
            if (copy.empty())
                Log("CPerformancesView::OnPositiveResponseFromDialog - no name for the copy; nothing sent\n");
            else
                Send(CFilingSystemManager::RT_COPY_FILE, type, device, device, name, copy, true);
        }
        break;
    case enRemoveableDelete:
        Log("Making request enRemoveableDelete\n");
        if (m_pFilingSystemManager == nullptr || !StillSelected(kRemovableList, name, type))
            break;
        {
            LogNumber("CPerformancesView::OnPositiveResponseFromDialog - list %d deleting %s\n", m_nSelectedRow, name.c_str());
            const unsigned long device = DeviceIDFromName(name);
            if (device != 0 && AcceptRemovableName(name))
                Send(CFilingSystemManager::RT_DELETE_FILE, type, device, device, name, "", true);
        }
        break;
    case enConsoleImport:
        Log("Making request enConsoleImport\n");
        if (m_pFilingSystemManager == nullptr || !StillSelected(kRemovableList, name, type))
            break;
        {
            LogNumber("CPerformancesView::OnPositiveResponseFromDialog - list %d copying %s\n", m_nSelectedRow, name.c_str());
            const unsigned long device = DeviceIDFromName(name);
            if (device != 0 && AcceptRemovableName(name))
                Send(CFilingSystemManager::RT_COPY_FILE, type, device, 0, name, name, true);
        }
        break;
    case enConsoleExport:
        Log("Making request enConsoleExport\n");
        if (m_pFilingSystemManager == nullptr || !StillSelected(kConsoleList, name, type))
            break;
        {
            LogNumber("CPerformancesView::OnPositiveResponseFromDialog - list %d copying %s\n", m_nSelectedRow, name.c_str());
            unsigned long device = 0;
            m_pFilingSystemManager->IsRemovableDeviceAvailable(&device, nullptr);
            // Never a copy of a file onto itself on the console's storage.
            if (device != 0)
                Send(CFilingSystemManager::RT_COPY_FILE, type, 0, device, name, name, true);
        }
        break;
    case enConsoleUnload:
        if (m_pAutomationManager != nullptr)
            m_pAutomationManager->AddRequest(CAutomationManager::RT_UNLOAD_SHOW);
        if (m_pAutomationPresetManager != nullptr)
            m_pAutomationPresetManager->UnloadPresetFile();
        break;
    case enConsoleNewShow:
        if (CWnd* main = AfxGetMainWindow())
        {
            const long parameter = 0;
            main->OnNotify(13, &parameter, nullptr);
        }
        break;
    case enConsoleSaveNoScenes:
        ConsoleSave();
        break;
    default:
        Log("Making request default\n");
        break;
    }
}

// ---- renaming and copies ------------------------------------------------------------------------

void CPerformancesView::OpenRename(long listID, int function)
{
    CGridControl* grid = Grid(listID);
    if (grid == nullptr || !Select(listID))
        return;
    if (listID == kRemovableList && !AcceptRemovableName(m_strPendingName))
        return;
    CStdStr<char> name = grid->GetListSelString(m_nSelectedRow);
    const CStdStr<char> description = grid->GetColumnString(3, m_nSelectedRow);
    if (listID == kConsoleList)
        m_dlgRename.SetStringLength(64);
    m_dlgRename.SetDialogFunction(function);
    m_dlgRename.CentreDialog();
    m_dlgRename.DoModal();
    m_dlgRename.SetFocus(true);
    m_dlgRename.SetTextFocus();
    m_dlgRename.m_bValidate = true;
    m_dlgRename.m_bTwoBoxes = false;
    m_dlgRename.SetHasOverwrite(true);
    m_strPendingExtension = GetFileTypeExtension(description);
    RemoveFirst(name, m_strPendingExtension);
    m_dlgRename.SetLabel("Enter a new filename:");
    m_dlgRename.SetMessageBoxText(name);
}

void CPerformancesView::OnClickedConsoleRename(int) { OpenRename(kConsoleList, enConsoleRename); }

void CPerformancesView::OnClickedRemoveableMove(int) { OpenRename(kRemovableList, enRemoveableMove); }

void CPerformancesView::OnPositiveResponseFromRenameDialog(int function)
{
    if (function != enConsoleRename && function != enRemoveableMove)
        return;
    if (m_nSelectedRow == -1 || m_nSelectedRow >= kRowItems)
        return;
    const long listID = function == enConsoleRename ? kConsoleList : kRemovableList;
    CStdStr<char> oldName;
    unsigned char type = 255;
    if (!StillSelected(listID, oldName, type))
        return;
    CStdStr<char>& stored = m_arrRenameItems[m_nSelectedRow];
    stored = m_dlgRename.GetMessageBoxText(true);
    const bool overwrite = m_dlgRename.GetIsOverwriteEnabled();
    if (function == enConsoleRename)
    {
        if (stored.empty() || !HasValidCharacter(stored))
            return;
        stored += m_strPendingExtension;
        if (m_pFilingSystemManager != nullptr)
        {
            Log("CPerformancesView::OnPositiveResponseFromRenameDialog - renaming %s to %s\n", oldName.c_str(), stored.c_str());
            CStdStr<char> newName = stored;
            newName.TrimRight();
            if (type != 255 && !m_pFilingSystemManager->AddRequest(CFilingSystemManager::RT_RENAME_FILE, type, 0, 0, oldName,
                                                                   newName, overwrite, -1, 0, nullptr, nullptr, nullptr))
                Log("CPerformancesView::OnPositiveResponseFromRenameDialog - add request failed\n");
        }
    }
    else
    {
        stored += m_strPendingExtension;
        const unsigned long device = DeviceIDFromName(oldName);
        if (device == 0 || !AcceptRemovableName(oldName))
            return;
        if (m_pFilingSystemManager != nullptr)
        {
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, kFileModule,
                                   "CPerformancesView::OnPositiveResponseFromRenameDialog - renaming %s to %s, device ID %d\n",
                                   oldName.c_str(), stored.c_str(), static_cast<int>(device));
            if (stored.empty() || !HasValidCharacter(stored))
                return;
            if (type != 255 && !m_pFilingSystemManager->AddRequest(CFilingSystemManager::RT_RENAME_FILE, type, device, device,
                                                                   oldName, stored, overwrite, -1, 0, nullptr, nullptr, nullptr))
                Log("CPerformancesView::OnPositiveResponseFromRenameDialog - add request failed\n");
        }
    }
    m_nSelectedRow = -1;
    m_strPendingExtension.clear();
}

CStdStr<char> CPerformancesView::AddCopyFileAppend(unsigned long device, const CStdStr<char>& name,
                                                   const CStdStr<char>& extension)
{
    const std::vector<CFileInfo> files =
        m_pFilingSystemManager != nullptr ? m_pFilingSystemManager->GetFiles(device, false) : std::vector<CFileInfo>();
    Log("CPerformancesView::AddCopyFileAppend - file type %s\n", extension.c_str());
    LogNumber("CPerformancesView::AddCopyFileAppend - size %d\n", static_cast<long>(files.size()));
    if (files.empty())
    {
        Log("CPerformancesView::AddCopyFileAppend - NO FILES!\n");
        return CStdStr<char>();
    }
    return CopyName(files, name, extension);
}

CStdStr<char> CPerformancesView::CopyName(const std::vector<CFileInfo>& files, const CStdStr<char>& name,
                                          const CStdStr<char>& extension)
{
    static const char kSuffix[] = "_copy";
    CStdStr<char> base = name;
    const size_t p = name.rfind(kSuffix);
    if (p != std::string::npos)
    {
        const size_t d = name.find('.');
        if (d != std::string::npos)
        {
            if (d > p)
                base.erase(p, d - p);
            else
                base.erase(p);
            RemoveFirst(base, extension);
        }
    }
    else
        RemoveFirst(base, extension);
    long highest = -1;
    for (const CFileInfo& file : files)
    {
        const std::string& other = file.m_strName;
        if (other.compare(0, base.size(), base) != 0)
            continue;
        if (file.m_ucFileType == CFilingSystemManager::cucFileTypePresets && !extension.empty())
            continue;
        long number = -1;
        const size_t k = other.rfind(kSuffix);
        if (k == std::string::npos)
            number = 0;
        else
        {
            size_t e = other.find('.');
            if (e == std::string::npos)
                e = other.size();
            const long digits = static_cast<long>(e) - static_cast<long>(k + 4);
            if (digits == 1)
                number = 0;
            else if (digits >= 2)
            {
                std::string collected;
                for (size_t i = k + 4; i < e; ++i)
                {
                    const char c = other[i];
                    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                        collected += c;
                }
                if (!collected.empty())
                    number = std::strtol(collected.c_str(), nullptr, 10);
            }
        }
        // A copy number too long to count (read as the largest long) has no next number: not counted.
        if (number > highest && number < std::numeric_limits<long>::max())
            highest = number;
    }
    CStdStr<char> suffix(kSuffix);
    if (highest >= 0)
        suffix.AppendFormat("%ld", highest + 1);
    return base + suffix + extension;
}
