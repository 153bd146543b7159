// The patching page's three small tool dialogs: the source buffer (the two source selection lists
// as routing texts, with a button that empties both), the route history (the undo list by its texts,
// rows that can be marked, and eight buttons that the page turns into undo and redo commands) and a
// stopwatch list. They share a frame: a translucent brown background, an OK button (105) that
// closes them, dragging by a press that no control takes, an activity time stamp, and the two
// routing dialogs fade while left alone with the mouse elsewhere.
#pragma once

#include <sys/time.h>

#include <functional>

#include "Dialog.h"
#include "PatchingRecords.h"

class CListBox;

class CPatchingToolDialog : public CDialog {
public:
    // The clock the dialogs read (the system clock unless a test gives its own).
    static std::function<timeval()> s_fnNow;
    static timeval Now();
    // Alpha of a routing dialog's background `elapsed` microseconds after its last activity: 180
    // while the mouse is inside or up to 5 s, then down by 130 per second, 50 from 6 s on.
    static int FadeAlpha(double elapsed, bool mouseInside);

    CPatchingToolDialog(const char* name, int layoutParent, int listId);
    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
    // Sets up the list with resource id `id`: font, multi-selection, alpha drawing, no rows.
    void InitList(int id);
    CListBox* List() const;

    timeval m_tvActivity;

protected:
    // Whether the background fades (the two routing dialogs).
    bool m_bFades = true;
    int m_nLayoutParent;
    int m_nListId;
};

class CRoutingBufferToolsDlg : public CPatchingToolDialog {
public:
    CRoutingBufferToolsDlg() : CPatchingToolDialog("CRoutingBufferToolsDlg", 259, 15032) {}
    bool OnNotifyParent(CWnd* child, unsigned code, long x, long y, long c, long d) override;
    void UpdateFromSourceBuffers(CRoutingWordArray& selection, CRoutingWordArray& buffer);
    void OnClearBuffer(CPoint const&, int);
    void GetMultiSelected(CArray<int, int>&, CArray<int, int>&) {}
};

class CRoutingHistoryToolsDlg : public CPatchingToolDialog {
public:
    CRoutingHistoryToolsDlg() : CPatchingToolDialog("CRoutingHistoryToolsDlg", 258, 15032) {}
    bool OnNotifyParent(CWnd* child, unsigned code, long x, long y, long c, long d) override;
    void UpdateFromUndoBuffer(CDestinationArray& undo);
    // Appends the marked rows of the history list, ascending.
    void GetMultiSelected(CArray<int, int>& rows);
    void OnToggleRoutingTools(CPoint const&, int) {}
};

class CProfileToolsDlg : public CPatchingToolDialog {
public:
    CProfileToolsDlg();
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void StartTimer() { m_tvActivity = Now(); }
    void FinishTimer(CStdStr<char> const& text);

    CStdStr<char> m_strLine;
    double m_dFrameTotal = 0.0;
    double m_dLastFrameTotal = 0.0;
};
