#pragma once
// Three full-screen pages that exist as empty pages: shown, they draw nothing of their own and
// consume no input. The mix position I/O page (view 103, menu option 9) and the output routing
// page (112, option 100) are pages; the optimised input page (111, option 65) is a plain window.

#include "View.h"

class CMixPositionIOView : public CView, public OpNewCreator<CMixPositionIOView>
{
public:
    static constexpr int kViewID = 103;
    CMixPositionIOView() { SetObjectName("CMixPositionIOView"); }
    ~CMixPositionIOView() override = default;
    void OnPostCreate() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override { return CWnd::OnPaint(dc); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
};

class COptimisedInputView : public CWnd, public OpNewCreator<COptimisedInputView>
{
public:
    static constexpr int kViewID = 111;
    COptimisedInputView() : CWnd(nullptr) {}
    ~COptimisedInputView() override = default;
    void OnPostCreate() override {}
    void OnInitDynamicResources() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override { return CWnd::OnPaint(dc); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
};

class COutputRoutingPageView : public CView, public OpNewCreator<COutputRoutingPageView>
{
public:
    static constexpr int kViewID = 112;
    COutputRoutingPageView() = default;
    ~COutputRoutingPageView() override = default;
    void OnPostCreate() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override { return CWnd::OnPaint(dc); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
};

// Registers every page of this library in the view factory: the scope pages (98, 97), the
// hardware-safe page (131), the lock screen (109) and the placeholder pages (103, 111, 112). The
// main screen runs it before it creates its pages (ControlFactoryCreator::Register runs it too once
// this file is linked).
void RegisterViewsPages();
