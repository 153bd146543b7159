#include "ConsoleServiceDialogs.h"

#include "DC.h"
#include "DeferredLogger.h"
#include "ListBox.h"
#include "SuperBitmapButton.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
constexpr int kCommandLayout = 524;
constexpr int kLoggingLayout = 525;
constexpr long kCommandEntry = 102001;
constexpr long kCommandList = 102003;
constexpr long kSentList = 102005;
constexpr long kResponseList = 102006;
constexpr long kSend = 102007;
constexpr long kClear = 102120;
constexpr long kOk = 105;
constexpr long kCancel = 106;
constexpr unsigned kEntryClosed = 13;
constexpr unsigned kClosed = 11;
constexpr unsigned long kRowColour = 0x96000000ul;

constexpr long kFirstModule = 102100;
constexpr long kFirstOption = 102114;
constexpr long kFirstLevel = 102130;

void AppendAndShow(CListBox& list, CStdStr<char> const& text)
{
    list.AddItem(text, 0, kRowColour);
    list.SetSel(list.GetCount() - 1);
    list.ScrollSelToView();
}

bool CDeferredLogger::*const kOptions[6] = {&CDeferredLogger::m_bLogToFile,        &CDeferredLogger::m_bLogToStdErr,
                                           &CDeferredLogger::m_bLogToGUI,         &CDeferredLogger::m_bDisableAllLogging,
                                           &CDeferredLogger::m_bRestrictGUITo200, &CDeferredLogger::m_bGUIHasOwnLogFile};
}  // namespace

const char* const CConsoleInterfaceLoadDialog::kCommands[kCommandCount] = {
    "help", "restart", "exit", "log=debug", "log=information", "log=warning", "log=critical", "get_keys",
    "prepare_ame", "dump-sys-info", "com-debug=on", "com-debug=off", "ppc-debug=on", "ppc-debug=off",
    "meter-ppc-debug=on", "meter-ppc-debug=off", "cbma-checkpoint-debug=on", "cbma-checkpoint-debug=off",
    "cbma-checkpoint-dump-metrics", "cbma-checkpoint-trace-metrics=on", "cbma-checkpoint-trace-metrics=off",
    "role-debug=on", "role-debug=off", "dump-smib", "routing-debug=on", "routing-debug=off", "deskew-all",
    "ppc-float", "ppc-integer", "ppc-uchar", "ppc-double", "ppc-string", "clear-routing", "dump-dsp",
    "dump-dsp-to-file", "dump-sys", "route-all-to-matrix", "route-none-to-matrix", "route-all-to-masters",
    "route-none-to-masters", "nav-up", "nav-down", "nav-left", "nav-right", "nav-open", "check-interlink-state",
    "system-monitor=on", "system-monitor=off", "talk-to-all", "talk-to-none", "all-faders-open",
    "all-faders-closed", "start-soak", "stop-soak", "dsp-param-debug=on", "dsp-param-debug=off",
    "auto-cycle-effects=on", "auto-cycle-effects=off", "dsp-update=on", "dsp-update=off", "rot-update=on",
    "rot-update=off", "sw-update=on", "sw-update=off", "io-update=on", "io-update=off", "rap-update=on",
    "rap-update=off", "dsp-stats=on", "dsp-stats=off", "dsp-comms-debug=on", "dsp-comms-debug=off"};

CConsoleInterfaceLoadDialog::CConsoleInterfaceLoadDialog() { SetObjectName("CConsoleInterfaceLoadDialog"); }

CConsoleInterfaceLoadDialog::~CConsoleInterfaceLoadDialog()
{
    if (m_pConsoleInterface != nullptr)
        m_pConsoleInterface->DeregisterView();
}

void CConsoleInterfaceLoadDialog::SetConsoleInterface(CAutomationConsoleManager* client)
{
    m_pConsoleInterface = client;
    if (client != nullptr)
        client->RegisterView(this);
}

CStdStr<char> CConsoleInterfaceLoadDialog::ProcessString(CStdStr<char> const& text)
{
    CStdStr<char> line(text);
    line.Remove('\n');
    return line;
}

void CConsoleInterfaceLoadDialog::AddPending(CStdStr<char> const& line)
{
    CMutexLocker lock(m_mutList);
    m_aPendingLines.Add(line);
}

void CConsoleInterfaceLoadDialog::AddCommand(CStdStr<char> command)
{
    if (command.empty() || m_pConsoleInterface == nullptr)
        return;
    if (!m_pConsoleInterface->SendCommand(command))
        return;
    if (auto* sent = dynamic_cast<CListBox*>(GetDynamicResource(kSentList)))
        AppendAndShow(*sent, command);
}

void CConsoleInterfaceLoadDialog::InitList(int id)
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(id));
    if (list == nullptr)
        return;
    if (CUTF8StringTable* table = GetUTFTable())
        list->SetFont(table->LookupFont(table->m_nLanguage, 2));
    list->SetMultiSel(false);
    list->Clear();
}

void CConsoleInterfaceLoadDialog::OnPostCreate() { AddWndDynamicResources(kCommandLayout); }

void CConsoleInterfaceLoadDialog::OnInit()
{
    if (auto* commands = dynamic_cast<CListBox*>(GetDynamicResource(kCommandList)))
    {
        for (const char* command : kCommands)
            commands->AddItem(command, 0, kRowColour);
        commands->SetSel(0);
        if (CUTF8StringTable* table = GetUTFTable())
            commands->SetFont(table->LookupFont(table->m_nLanguage, 1));
        commands->SetSuppressCurrentSelection(false);
        commands->FillCurrentSelection(true);
    }
    InitList(kSentList);
    InitList(kResponseList);
    if (auto* entry = dynamic_cast<CTextBox*>(GetDynamicResource(kCommandEntry)))
        entry->m_nMaxChars = 255;
}

bool CConsoleInterfaceLoadDialog::OnUpdateControlWithGlobalData()
{
    {
        CMutexLocker lock(m_mutList);
        if (auto* responses = dynamic_cast<CListBox*>(GetDynamicResource(kResponseList)))
            for (int i = 0; i < m_aPendingLines.GetSize(); ++i)
                AppendAndShow(*responses, m_aPendingLines[i]);
        m_aPendingLines.clear();
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CConsoleInterfaceLoadDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (code == kEntryClosed && id == kCommandEntry)
        AddCommand(sender->GetWindowText());
    if (code != enNotifyRelease)
        return true;
    if (id == kClear)
    {
        if (auto* responses = dynamic_cast<CListBox*>(GetDynamicResource(kResponseList)))
            responses->Clear();
    }
    else if (id == kOk)
    {
        SetVisible(false);
        SetFocus(false);
        if (m_pParentWnd != nullptr)
            m_pParentWnd->OnNotifyParent(this, kClosed, 0, 0, 0, 0);
    }
    else if (id == kCancel)
    {
        SetVisible(false);
        SetFocus(false);
    }
    else if (id == kSend && m_pConsoleInterface != nullptr)
    {
        if (auto* commands = dynamic_cast<CListBox*>(GetDynamicResource(kCommandList)))
            AddCommand(commands->GetListSelString(commands->GetCurrentSel()));
    }
    return true;
}

bool CConsoleInterfaceLoadDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
    {
        dc->DrawAlphaLitSolidRect(m_rcWindow, 104, 64, 39, 155);
        dc->DrawGenericExternalBitmapRect(m_rcWindow);
    }
    return CWnd::OnPaint(dc);
}

bool CConsoleInterfaceLoadDialog::OnMouseMove(CPoint const& point)
{
    m_ptMousePos = point;
    return MouseMoveWithDrag(point, true);
}

CConsoleLoggingDialog::CConsoleLoggingDialog() { SetObjectName("CConsoleLoggingDialog"); }

void CConsoleLoggingDialog::InitList(int id)
{
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(id));
    if (list == nullptr)
        return;
    if (CUTF8StringTable* table = GetUTFTable())
        list->SetFont(table->LookupFont(table->m_nLanguage, 12, true, false));
    list->SetMultiSel(false);
    list->Clear();
}

void CConsoleLoggingDialog::OnPostCreate() { AddWndDynamicResources(kLoggingLayout); }

void CConsoleLoggingDialog::OnInit()
{
    InitList(kResponseList);
    // The option buttons show their captions beside the check box.
    for (long id = kFirstModule; id < kFirstOption + 6; ++id)
        if (auto* button = dynamic_cast<CBitmapButton*>(GetDynamicResource(id)))
            button->m_bShowText = true;
}

template <typename T>
void CConsoleLoggingDialog::SetButtonState(int id, bool on)
{
    if (auto* button = dynamic_cast<T*>(GetDynamicResource(id)))
        button->SetButtonState(on ? CButton::enButtonDown : CButton::enButtonUp);
}

bool CConsoleLoggingDialog::OnUpdateControlWithGlobalData()
{
    if (CDeferredLogger* logger = GetLogger())
    {
        for (int m = 0; m < CDeferredLogger::enNumLoggingModules; ++m)
            SetButtonState<CGenericSuperBitmapButton>(int(kFirstModule) + m, logger->GetEnableLogType(m));
        for (int k = 0; k < 6; ++k)
            SetButtonState<CGenericSuperBitmapButton>(int(kFirstOption) + k, logger->*kOptions[k]);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CConsoleLoggingDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    CDeferredLogger* logger = GetLogger();
    if (code != enNotifyRelease || sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (id == kCancel)
    {
        SetVisible(false);
        SetFocus(false);
    }
    else if (id >= kFirstModule && id < kFirstModule + CDeferredLogger::enNumLoggingModules && logger)
        logger->EnableLogType(int(id - kFirstModule), !logger->GetEnableLogType(int(id - kFirstModule)));
    else if (id >= kFirstOption && id < kFirstOption + 6 && logger)
        logger->*kOptions[id - kFirstOption] = !(logger->*kOptions[id - kFirstOption]);
    else if (id == kClear)
    {
        if (auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kResponseList)))
            list->Clear();
    }
    else if (id >= kFirstLevel && id < kFirstLevel + 4 && logger)
    {
        static const char* const names[4] = {"ELOG_LEVEL_DEBUG", "ELOG_LEVEL_INFORMATION", "ELOG_LEVEL_WARNING",
                                             "ELOG_LEVEL_CRITICAL"};
        // The layout gives the buttons in the order debug, information, warning, critical.
        const int level = int(id - kFirstLevel);
        logger->LogMessage(1, 0, "Setting Log Level To %s", names[level]);
        logger->SetLogLevel(level);
    }
    return true;
}

void CConsoleLoggingDialog::Wraptext(CStdStr<char> const& text, CListBox* list, int visibleWidth,
                                     std::function<int(std::string const&)> const& width)
{
    std::string rest = text;
    while (!rest.empty() && list != nullptr)
    {
        if (width(rest) < visibleWidth)
        {
            list->AddItem(CStdStr<char>(rest.c_str()), 0, kRowColour);
            return;
        }
        size_t i = 0;
        while (i <= rest.size() && width(rest.substr(0, i)) < visibleWidth)
            ++i;
        // A piece holds at least one character, so a list narrower than one character still shows
        // the whole text, one character per item.
        const size_t piece = i >= 2 ? i - 1 : 1;
        list->AddItem(CStdStr<char>(rest.substr(0, piece).c_str()), 0, kRowColour);
        rest.erase(0, piece);
    }
}

void CConsoleLoggingDialog::Wraptext(CDC* dc, CStdStr<char> text, CListBox* list)
{
    if (list == nullptr || text.empty())
        return;
    IDirectFBFont* font = dc != nullptr ? dc->GetFont() : nullptr;
    Wraptext(text, list, list->GetVisibleWidth(), [font](std::string const& s) {
        return font != nullptr ? font->GetStringWidth(s.c_str(), -1) : 0;
    });
}

void CConsoleLoggingDialog::TakeLogLines(CDC* dc)
{
    CDeferredLogger* logger = GetLogger();
    if (logger == nullptr)
        return;
    CArray<CStdStr<char>, CStdStr<char>> lines;
    logger->GetLogs(lines, true);
    auto* list = dynamic_cast<CListBox*>(GetDynamicResource(kResponseList));
    if (list == nullptr || lines.GetSize() == 0)
        return;
    if (dc != nullptr)
        if (CUTF8StringTable* table = GetUTFTable())
            dc->SetFont(table->LookupFont(0, 3));
    // With the restriction on, a large batch shows its newest lines only.
    int first = 0;
    if (logger->m_bRestrictGUITo200 && lines.GetSize() > kRestrictedLines)
        first = lines.GetSize() - kRestrictedLines;
    for (int i = first; i < lines.GetSize(); ++i)
        Wraptext(dc, ProcessString(lines[i]), list);
}

bool CConsoleLoggingDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
    {
        dc->DrawAlphaLitSolidRect(m_rcWindow, 92, 92, 92, 155);
        dc->DrawGenericExternalBitmapRect(m_rcWindow);
    }
    TakeLogLines(dc);
    return CWnd::OnPaint(dc);
}

bool CConsoleLoggingDialog::OnMouseMove(CPoint const& point)
{
    m_ptMousePos = point;
    return MouseMoveWithDrag(point, true);
}
