#pragma once
// The two service dialogs of the console: the command dialog (send a known or typed command to the
// console's control process, see its answers, refusals, time-outs and output) and the logging
// dialog (the module logger's lines for the GUI, wrapped to the list, with the module, output and
// level switches).

#include "AutomationConsoleManager.h"
#include "Dialog.h"
#include "Mutex.h"

#include <functional>

class CDC;
class CListBox;

class CConsoleInterfaceLoadDialog : public CDialog, public MConsoleInterfaceView
{
public:
    static constexpr int kCommandCount = 72;
    static const char* const kCommands[kCommandCount];

    CConsoleInterfaceLoadDialog();
    ~CConsoleInterfaceLoadDialog() override;

    void SetConsoleInterface(CAutomationConsoleManager* client);
    void AddCommand(CStdStr<char> command);
    void InitList(int id);
    static CStdStr<char> ProcessString(CStdStr<char> const& text);

    // The client's calls, on its thread with its view lock held.
    void ProcessCommandResponse(CStdStr<char> const& text) override { AddPending(ProcessString(text)); }
    void ProcessCommandNAK(CStdStr<char> const& text) override { AddPending(ProcessString(text)); }
    void ProcessOutput(CStdStr<char> const& text) override { AddPending(ProcessString(text)); }
    void ProcessTimeout() override { AddPending("(TIMEOUT)"); }

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

private:
    void AddPending(CStdStr<char> const& line);

    CMutex m_mutList;
    CArray<CStdStr<char>, CStdStr<char>> m_aPendingLines;
    CAutomationConsoleManager* m_pConsoleInterface = nullptr;
};

class CConsoleLoggingDialog : public CDialog
{
public:
    static constexpr int kRestrictedLines = 200;

    CConsoleLoggingDialog();
    ~CConsoleLoggingDialog() override = default;

    void InitList(int id);
    // Appends the text to the list as items each narrower than the list's visible width (breaks
    // between characters); `width` measures a text.
    static void Wraptext(CStdStr<char> const& text, CListBox* list, int visibleWidth,
                         std::function<int(std::string const&)> const& width);
    void Wraptext(CDC* dc, CStdStr<char> text, CListBox* list);
    static CStdStr<char> ProcessString(CStdStr<char> const& text) { return CConsoleInterfaceLoadDialog::ProcessString(text); }
    template <typename T>
    void SetButtonState(int id, bool on);
    // Takes the logger's collected lines into the list (the painting step without drawing).
    void TakeLogLines(CDC* dc);

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
};
