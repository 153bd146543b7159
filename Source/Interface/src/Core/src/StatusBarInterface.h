#pragma once
// The status bar of the main screen: its layout record (control type 41, resource id 15712 along
// the bottom of the screen) and the copy of a service client's status record into the control.
#include "StatusInfo.h"
#include "StdStr.h"

class CWnd;

class CStatusBarInterface
{
public:
    static constexpr int kStatusBarID = 15712;

    // Appends the status bar's layout record, under the given parent id, to the global layout list.
    void AddNRTResources(int parentID);
    // Copies the record into the owner's status bar control and shows or hides the control;
    // nothing happens without an owner or without such a control.
    void UpdateNRTStatusBar(CWnd* owner, bool show, CStatusInfo& info);

protected:
    ~CStatusBarInterface() = default;

private:
    CStdStr<char> m_strUnused;
};
